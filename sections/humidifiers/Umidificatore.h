#pragma once
// CUmidificatore: the common base of the three humidifier kinds, the steam
// humidifier (type 17), the evaporative pack (18) and the spray nozzles (19).
// It is never made on its own: each kind passes its type id.
//
// What the kinds share: the inlet and outlet air state and the moisture
// figures; the adiabatic calculation (pack, nozzles and the steam kind's
// atomiser) and the steam (isothermal) outlet; the pack's saturation
// efficiency curves; the inlet state taken from upstream; the row of
// SEZIONE_UMIDVAPORE (one row table for the three kinds: the steam kind
// stores all its columns, the pack and nozzle kinds eight of them, some
// columns holding another member by kind); machine change, module split,
// connections and margins, module drawing, tender text and the two points
// of the psychrometric chart.
//
// The safety percentage f (`FattoreSicurezza`) has one meaning in both
// calculations: the air receives `DeltaX` x (1 - f / 100) g/kg. The
// adiabatic calculation from the increase also divides the increase by
// (1 - f / 100) for the efficiency that it asks of the chamber.
//
// Files: Umidificatore.cpp (calculations, inlet, machine, geometry,
// drawing, chart points, tender text), UmidificatoreRiga.cpp (the stored row).
#include "offer/OfferTreatment.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/KindRows.h"

#include <QString>

namespace zan {

class CUmidificatore : public CBaseSectGrid, public IUmidificatoreTrattamento {
public:
    explicit CUmidificatore(int type);
    ~CUmidificatore() override = default;
    const char* GetRuntimeClass() const override { return "CUmidificatore"; }

    // ---- Non-virtual operations ------------------------------------------------
    // The adiabatic outlet state: from the increase `DeltaX` (fromIncrease,
    // the efficiency follows) or from `RendimentoSaturazione` (`DeltaX`
    // follows). False, outlet as described by the rules, when the inlet is
    // not set (0 / 0), unusable (above 10000 °C, at or below -10 °C), the
    // safety percentage leaves nothing (100 % or more) or the outlet would
    // lie beyond saturation.
    bool CalcUmidificazione(bool fromIncrease);
    // The steam outlet: the inlet temperature with the humidity ratio raised
    // by `DeltaX` x (1 - f / 100). False with the outlet set to 0 / 0 when
    // the result lies outside 0..100 %.
    bool CalcUmidificazioneIsoterma();
    // Takes the inlet state from upstream: the first qualifying coil before
    // the section on its line, else the unit's state by the section's place.
    void LeggiCondizioniIngresso();
    // The largest coil attribute over the valid coil sections of the unit
    // (0 when there is none).
    double GetAttributoMaxBatterieValide() const;

    // ---- Own virtual operations, in slot order ---------------------------------
    // Reads the row stored under the key (the offer's connection); false
    // when there is no row or it cannot be read. The members keep their values then.
    virtual bool LoadDatiUmidificazione(int idSezOfferta);
    // Length in mm that the kind's own equipment needs inside the section.
    virtual double GetLunghezzaCamera() { return 0.0; }
    virtual double GetValoreAusiliario() const { return 100.0; }
    // Loads the steam kind's producer rows of the machine (product line 2).
    virtual void CaricaProduttori(int /*idMacchina*/) {}
    // Called last by the module drawing.
    virtual void CompletaDisegnoModulo(infoPannelliSezione* /*module*/) {}
    // Position of the droplet separator in the module drawing.
    virtual double GetPosizioneSeparatore(infoPannelliSezione* module);
    // The section carries its own drain pan (the one before it has none).
    virtual bool HasBacinellaPropria() const;
    virtual double GetQuotaEsecutivaIngresso(double /*kind*/) { return 0.0; }
    virtual double GetQuotaEsecutivaUscita(double /*kind*/, infoPannelliSezione* /*module*/) { return 0.0; }
    virtual double GetOffsetQuotaA() const { return 0.0; }
    virtual double GetOffsetQuotaB() const { return 0.0; }
    virtual double GetOffsetQuotaC() const { return 0.0; }
    virtual double GetOffsetQuotaD() const { return 0.0; }
    // Saturation efficiency (fraction, 2 decimals) at the face velocity v (m/s).
    virtual double GetRendimentoSaturazione(double v);
    // The kind adds its door objects itself after the module drawing of
    // the base (the base then adds none).
    virtual bool HasPortaPropria() const { return false; }

    // ---- Overrides of CBaseSect, in slot order ---------------------------------
    bool CanSplitModulo(double length, int reason) override;                                          // 20
    bool BuildDisegnoModulo(infoPannelliSezione* module) override;                                    // 34
    void SetMacchina(int idMacchina) override;                                                        // 45
    void GetEtichetta(int id, const QString& cell, QString& out) override;                            // 54
    void SalvaStato() override;                                                                       // 73
    void SetFlagCalcolo(bool on) override;                                                            // 74
    int GetAttributoMaxBatterie() override;                                                           // 81
    bool LoadSezione(db::Recordset& rowset, int ignored, int sectionRowId) override;                  // 88
    bool SaveSezione(int unitRowId, int sectionRowId, int index, CDBCmdBase& command) override;       // 89
    double GetVariabile(const QString& name) override;                                                // 95
    bool IsPortaRichiesta(bool) override { return true; }                                             // 115
    short GetTipoPiega() const override { return 1; }                                                 // 131
    double GetMargineLaterale() const override;                                                       // 136
    double GetQuotaAttacchi() override;                                                               // 148
    bool HasPannelloSpeciale(bool) const override;                                                    // 217
    void BuildComponentiStruttura(infoPannelliSezione* module) override;                              // 254
    bool FillSchedaTecnica(CDocumentoCapitolato* documento, CDocumentoWord* word, int tipo) override; // 256
    void BuildPrezzi() override = 0;                                                                  // 264

    // The air leaving the humidifier (the coil after it reads it).
    StatoAria GetUscitaUmidificatore() const override { return {TempUscita, UmRelUscita}; }

    // The stored row of the three kinds (SEZIONE_UMIDVAPORE): 24 columns;
    // the pack and nozzle kinds write the eight of their form and leave the
    // others null.
    static const KindRowTable<CUmidificatore>& TabellaRiga();
    // The row is the steam kind's form (type 17).
    bool IsFormaVapore() const { return IdSezione == SezUmidifVapore; }

    // ---- Fields (defaults of the constructor) ----------------------------------
    int NumeroLanciaRete = 0;       // article number of the network-steam lance ("LANCIAPROD_%d")
    int NumeroLanciaProduttore = 0; // article number of a producer's lances
    int LunghezzaMaxLancia = 0;     // longest lance that fits, mm
    unsigned char CalcoloOk = 0;    // the selection or sizing succeeded
    QString DescrPompa;             // pump in use (pack and nozzle kinds)
    double DatoPompa1 = 0, DatoPompa2 = 0;
    double DatoUgello1 = 0, DatoUgello2 = 0;
    QString Testo1, Testo2, Testo3, Testo4; // text buffers of the pack and nozzle data grids
    int DatoPompa3 = 0;                     // nozzle pump figure; the atomiser's output 5
    QString Testo5;                         // a further text buffer of the pack and nozzle kinds
    double TempIngresso = 30;               // inlet, °C
    double UmRelIngresso = 10;              // inlet, %
    double TempUscita = 0;                  // outlet, °C (result)
    double UmRelUscita = 0;                 // outlet, % (result)
    int StampaTrattamenti = 0;              // print the section's air treatment
    double DeltaX = 5;                      // moisture increase, g/kg
    double FattoreSicurezza = 0;            // safety percentage, %
    double RendimentoSaturazione = 0;       // saturation efficiency, fraction 0..1
    unsigned char CalcoloAdiabatico = 1;    // 0: the adiabatic calculation does nothing

protected:
    // The machine id of the last SetMacchina (-1: none yet).
    int m_idMacchina = -1;
};

// Pressure of the humidifier calculations, bar.
inline constexpr double kPressioneUmidificatore = 1.013;

// The pack efficiency curves of option 118's values (in %, before rounding):
// A(v) for 308 and its offsets, B(v) for 309.
double CurvaRendimentoA(double v);
double CurvaRendimentoB(double v);

} // namespace zan
