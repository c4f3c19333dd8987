#pragma once
// CBatteriaRecuperoSect: the run-around heat-recovery coil pair (type 29).
// Two finned coils, one in the outdoor air and one in the return air, are
// joined by a glycol loop. The section is the coil base with the pair's
// second coil, its role in the pair and the loop's fields.
//
// A unit holds a pair in one of two ways:
//   - one section: it holds both coils, its own coil in the coil base's
//     fields and the other in the ...Rec fields;
//   - two sections, one per air stream: each holds its own coil, the other
//     is its partner (TrovaPartner) and the ...Rec fields mirror it.
//
//   BatteriaRecuperoSect.cpp       construction, partner, validity, machine
//                                  change, variables, efficiency, Eurovent
//                                  scaling, the figures of the energy class
//   BatteriaRecuperoRows.cpp       the SEZIONE_BATTERIERECUPERO row
//   BatteriaRecuperoTesti.cpp      short description, value tokens, data sheet
//   BatteriaRecuperoRichiesta.cpp  the pair's request to the coil component
//   BatteriaErP.cpp                the two sides' efficiencies of the unit's
//                                  figures
#include "casing/ErpData.h"
#include "casing/EuroventClass.h"
#include "components/coilcalc/CoilComponent.h"
#include "sections/coils/BatteriaSect.h"

#include <array>
#include <memory>
#include <optional>

namespace zan {

template <class S> class KindRowTable;

class CBatteriaRecuperoSect : public CBatteriaSect,
                              public IDatiEuroventBatteriaRecupero,
                              public IBatteriaRecuperoErP {
public:
    CBatteriaRecuperoSect();
    ~CBatteriaRecuperoSect() override;
    const char* GetRuntimeClass() const override { return "CBatteriaRecuperoSect"; }

    // Roles of TipoRecupero.
    static constexpr int kRuoloEsterna = 0;   // the coil in the outdoor air ("H")
    static constexpr int kRuoloRipresa = 1;   // the coil in the return air ("C")
    static constexpr int kRuoloNonScelto = 2; // not chosen yet: never valid

    // ---- Partner --------------------------------------------------------------------
    // The first other type-29 section of the unit (walked from the first);
    // null in a one-section pair.
    CBatteriaRecuperoSect* TrovaPartner() const;

    // ---- Validity, machine change ---------------------------------------------------
    bool IsValida() override;
    // The rules of the pair besides the machine, the calculation and the
    // role: the liquid drop limit (per-coil circuits only), the face
    // velocity, rows 1 to 14 and a geometry in both coils.
    bool ControlloCoppia();
    // The liquid pressure drop limit, kPa: CIRCUITIDPMAX x (1 + p / 100),
    // p the brand number PERCLIMITEDPMAXCOILREC (-1 without it).
    double LimiteDpLiq() const;
    void SetMacchina(int machineId) override;

    // ---- Recovery figures -------------------------------------------------------------
    // The coil component's version as a number ("2.0.0.2" 2002; "N.A." 0).
    static int VersioneComponente();
    // The recovery efficiency, %, as the descriptions and the view show it:
    // values from 67.5 to 68 are shown as 68.
    double GetEfficienzaRecupero() override;
    // The same without that rounding: the Ecodesign minimum is compared with
    // the efficiency as calculated (a pair of 67.5 % does not reach 68 %).
    double GetEfficienzaRecupero() const override;
    double EfficienzaRecuperoEsatta() const;
    // The efficiency corrected for unequal air flows: estate the summer
    // check's, tipo 1 the summer efficiency.
    double GetFattoreEfficienza(bool estate, int tipo) const;
    double GetDpAirCorretto() const { return DpAirCorretto; }
    // The second coil's drop as the component gave it, referred to the
    // standard air density.
    double GetDpAirCorrettoRec() const;
    // An air pressure drop referred to standard density at the mean of the
    // two temperatures, the humidity and the unit's air pressure.
    double DpAriaCorretta(double dp, double tIn, double tOut, double umidita) const;
    QString GetSiglaRec() const { return SiglaRec; }
    // The unit's Ecodesign flag.
    bool IsErP() const;
    static double GetMoltiplicatoreDbm() { return FattorePrezzoBatteria(); }
    double GetPerditaRecuperoLato(int lato) const override;
    // The design case's efficiency (fraction) of the supply air (lato 0) and
    // of the return air (lato 1), and no heating power: the pair's heat is
    // recovered heat (BatteriaErP.cpp).
    double GetEfficienzaLato(int lato) const override;
    double GetPotenzaRiscaldamento() const override { return 0; }
    // The unit layout lets the coil recover heat (a return line, no plate
    // or wheel exchanger at the split, a split mixing box between two
    // pair sections) and its role is chosen.
    bool IsRecuperoCalore() const override;
    bool ControlloDisposizione() const;
    // Scales the last results of the given sections (the pair's first and
    // second; either may be null) by the unit's recovery-coil coefficients;
    // the flag is not used. False without a coefficient row.
    bool ApplyCoeffEurovent(bool flag, CBaseSect* prima, CBaseSect* seconda) override;

    // ---- IDatiEuroventBatteriaRecupero ------------------------------------------------
    int GetTipoRecupero() const override { return TipoRecupero; }
    double GetPerditaAria() const override { return DpAir; }
    // The other coil's drop (one-section pair), density corrected.
    double GetPerditaAriaCorretta() const override { return GetDpAirCorrettoRec(); }
    double GetRendimento() const override { return GetFattoreEfficienza(false, 0); }
    // Side 0 as a fraction, side 1 in %.
    double GetRendimentoStagione(int stagione, int lato) const override;
    double GetPortataAria() const override { return PortataAria; }

    // ---- Formula variables --------------------------------------------------------------
    double GetVariabile(const QString& name) override;
    // The tube class of the formulas for a tube code (geometry 2: 1 up to
    // 3, else 2; others 1 up to 3, 2 to 6, 3 for 7, 4 to 9, 5 above).
    static int ClasseTubo(int tipoTubo, int tipoBatt);

    // ---- Legacy tube codes --------------------------------------------------------------
    // Rows without tube and fin items name the stainless and steel tubes by
    // older codes (4 -> 7, 5 -> 9, 6 -> 11) in catalogue mode.
    void CorreggiTuboLegacy();
    void CorreggiTuboLegacyRec();

    // ---- Row (BatteriaRecuperoRows.cpp) -----------------------------------------------
    // The SEZIONE_BATTERIERECUPERO row, written at every save (Ranghi 0
    // is the not-calculated state, and a pair keeps its coils, role and
    // loop). The load reads the row into a fresh pair and applies the
    // pair's rules of defaults and catalogue pitches.
    bool LoadSezione(db::Recordset& rowset, int ignored, int sectionRowId) override;
    bool SaveSezione(int unitRowId, int sectionRowId, int index, CDBCmdBase& command) override;
    static const KindRowTable<CBatteriaRecuperoSect>& TabellaRigaRecupero();
    // The load's rules on the scratch pair read from a row (defaults of a
    // row without second coil, catalogue pitches and fins, limits).
    void ApplicaRegoleCaricamento(const CBatteriaRecuperoSect& letta);
    // The stored values a load read into a scratch pair, by column ordinal
    // (no value: null); numbers as doubles, the two texts as texts.
    struct ValoriRiga {
        std::array<std::optional<double>, 57> numeri{};
        std::array<QString, 57> testi{};
        bool has(int ordinale) const { return numeri[ordinale].has_value(); }
        double operator[](int ordinale) const { return numeri[ordinale].value_or(0); }
    };
    std::unique_ptr<ValoriRiga> RigaLetta;

    // ---- Texts (BatteriaRecuperoTesti.cpp) ----------------------------------------------
    // The pair's page is its own layout, both coils side by side with their
    // construction data; neither coil takes the cooling coil's check and
    // final-data grids, whose tokens mean other figures to the pair.
    bool LoadGriglia(bool sopra = false, int tipoModulo = 0) override;
    void GetDescrizioneBreve(QStringList& lines) override;
    void GetDescrizioneTecnica(int id, const QString& cell, QString& out) override;
    bool FillSchedaTecnica(CDocumentoCapitolato* documento, CDocumentoWord* word, int tipo) override;
    // The coil line of token 35 (first coil).
    QString RigaCodice();

    // ---- Fields ------------------------------------------------------------------------
    int TipoRecupero = kRuoloNonScelto;
    int CalcoloValido = 0;
    coilcalc::RisultatiCoppia RisultatiVerifica{}; // the summer check's block
    // Second coil
    short TipoBattRec = 1;
    double PassoAletteRec = 2.5;
    short TipoTuboRec = 1;
    short TipoAlettaRec = 0;
    short RanghiRec = 0;
    double TginRec = 0, UmginRec = 0;
    double TginRecEstate = 0, UmginRecEstate = 0;
    double TginEstate = 0, UmginEstate = 0;
    double PortataRec = 0;
    double BaseRec = 0, AltezzaRec = 0;
    short NCMANDATA = 0, NCRIPRESA = 0;
    double TgoutPartner = 0;
    double PotenzaRecupero = 0;              // kcal/h, not truncated
    std::array<double, 4> RisultatiEstivi{}; // other coil's summer outlet t, rh; this coil's t, rh
    int CONVASCA = 1;
    double EFFMIN = 68;
    QString SiglaRec;
    unsigned int SELALETTAREC = 0xFFFFFFFFu; // fin material << 16 | thickness x 1000; -1 none
    unsigned int SELTUBOREC = 0xFFFFFFFFu;
    double DpAirRec = 0;
    double ValoreARec = -99, ValoreBRec = -99, SpessoreRec = -99, VolumeRec = -99, PortataLiqRec = -99,
           VelliqRec = -99, CondensaRec = -99;
    QString CollinRec, ColloutRec;
    double Efficienza = 0;         // fraction
    double EfficienzaEstiva = 0;   // fraction, the summer check's efficiency
    double EfficienzaVerifica = 0; // the summer check's efficiency, stored negated
    double EfficienzaErP = 0, DpAirLato0 = 0, DpAirLato1 = 0;
    double DpAirCorretto = 0;
    double EfficienzaPartner = 0;
    int telaioRec = 1;
    QString APPSPEC, APPSPEC1;
    int CollMandata = 0, CollRipresa = 0;
    int SELAHU = -1;
    int SELBATTABELLA = -1, SELBATTABELLAREC = -1;
    double VelocitaMax = 1000;
    double DpMaxDefault = 80;
    int RanghiDefault = 8;
    int PercGlicoleDefault = 25;
    QString Messaggi;
    int VelocitaForzata = 0;
    double PortataVisualizzata = 0, PortataRecVisualizzata = 0;
    double TgoutRec = -99, UmgoutRec = -99;
    double DpAirStdRec = -99, DpLiqRec = -99;
    // The second coil's circuits of a one-section pair, as its calculation
    // gave them; not stored with the row (a loaded unit recalculates its
    // pairs). -99 while that coil is not calculated.
    double CircuitiRec = -99;
    int TermostatoRec = 0;
    // The coil follows the unit's overall size (the section's setting).
    int Fuoritutto = 0;
    // The exclusion from the Eurovent selection is the base section's
    // NOEUROVENT, stored with the section row.

private:
    void Azzera();
};

// The tube pitch the pair's calculation rounds face heights to: 60 for P60,
// 30 for P3012 and P30, 40 for every other code.
int PassoTubiRecupero(int tipoBatt);

} // namespace zan
