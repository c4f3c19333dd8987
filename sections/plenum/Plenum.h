#pragma once
// CPlenum: the empty casing section of two types that share this class.
// Type 16 is the plenum the user inserts ("Plenum"), its length chosen
// through option 210 (the value's first number is its length in mm); the
// inspection and junction check also places it in front of fans, with
// Aspirazione set (the suction plenum of the fan after it). Type 24 is the
// fan's own plenum: its length follows from the fan before it, the section
// after it and the unit's layout, 0 (absent) where the layout needs none.
//
// Both keep one SEZIONE_PLENUM row (Aspirazione). The length is computed
// again at every GetLunghezza; a type-16 plenum without Aspirazione may
// lengthen itself to the shortest option-210 value its fan needs. When no
// value is long enough the plenum is not valid (warning text 45162) and
// keeps its length and option: a 99999 mm plenum would run into every
// unit length, split, weight and price.
#include "sections/framework/BaseSect.h"
#include "sections/framework/KindRows.h"
#include "sections/framework/ViewServices.h"

namespace zan {

// Option and value ids the plenum rules compare.
namespace opzplenum {
inline constexpr int Lunghezza = 210; // type-16 length: the value's first number, mm
inline constexpr int Finitura = 161;  // description: 415 none, 416 and others texts
inline constexpr int Pannello = 162;  // 419: a special panel
inline constexpr int PannelloSpeciale = 419;
// The bound of the search for a long enough option-210 value, mm.
inline constexpr int kNessunaLunghezza = 99999;
} // namespace opzplenum

class CPlenum : public CBaseSectGrid, public IServiziVista {
public:
    CPlenum();
    const char* GetRuntimeClass() const override { return "CPlenum"; }
    // Makes a new section the type-16 plenum (right after construction).
    void InitTipo16();

    // ---- Overrides, in the order of the base's operations -------------------------
    bool CanSplitModulo(double length, int level) override;
    bool BuildDisegnoModulo(infoPannelliSezione* module) override;
    int DrawSimbolo(CDC* dc, int l, int t, int r, int b, bool draw) override;
    void SetMacchina(int machineId) override;
    bool LoadGriglia(bool sopra = false, int tipoModulo = 0) override;
    void GetDescrizioneBreve(QStringList& lines) override;
    void GetDescrizioneTecnica(int id, const QString& cell, QString& out) override;
    void FillDatiComponenti(CCoreGrid* grid) override;
    int GetLunghezza() override;
    bool IsValida() override;
    bool LoadSezione(db::Recordset& rowset, int ignored, int sectionRowId) override;
    bool SaveSezione(int unitRowId, int sectionRowId, int index, CDBCmdBase& command) override;
    bool HasPorta() override;
    double GetVariabile(const QString& name) override;
    bool IsPortaRichiesta(bool flag) override;
    int BuildPannelli(infoPannelliSezione* module) override;
    double GetQuotaPorta(infoPannelliSezione* module) override;
    bool HasPannelloSpeciale(bool) const override;
    void BuildComponentiStruttura(infoPannelliSezione* module) override;
    bool FillSchedaTecnica(CDocumentoCapitolato* documento, CDocumentoWord* word, int tipo) override;
    void BuildPrezzi() override;

    // ---- Page services --------------------------------------------------------------
    // The page locks option 210 while the check's flag is set.
    bool GetFlagIspezione() const override { return Aspirazione != 0; }

    // ---- Own operations ---------------------------------------------------------------
    // The length the neighbouring fan asks for, mm; 0 when none.
    int GetLunghezzaVentilatore();
    // The door position a type-16 plenum longer than 600 mm with a door keeps.
    double GetQuotaPortaVentilatore();
    // The shortest option-210 value at least `minimo` mm long: its value id
    // and length; -1 and kNessunaLunghezza when none is.
    struct ValoreLunghezza {
        int valore = -1;
        int lunghezza = opzplenum::kNessunaLunghezza;
    };
    ValoreLunghezza CercaLunghezza(int minimo) const;
    // The option-210 length chosen, mm (0 when none is chosen).
    int GetLunghezzaOpzione() const;

    static const KindRowTable<CPlenum>& TabellaRiga();

    int TipoPlenum = 2;             // 1 type 16, 2 type 24
    unsigned char Disegnato = 0;    // the symbol was drawn
    bool LunghezzaMancante = false; // no option-210 value is long enough for the fan

private:
    int lunghezzaTipo16();
    int lunghezzaTipo24();
    // The section before (after) the plenum on its deck, a junction skipped.
    CBaseSect* prima() const { return GetSezionePrecedente(1, true); }
    CBaseSect* dopo() const { return GetSezioneSuccessiva(1, true); }
    bool latoVariabili() const;
    // Widens the module to the fans of `vicina` when they are twin fans wider
    // than the casing; true when it did.
    bool allargaPerVentilatore(infoPannelliSezione& module, CBaseSect* vicina);
    // The missing-length failure and its warning text, set and cleared.
    void segnalaMancante(int richiesta);
    void azzeraMancante();
    QString testoMancante_; // the warning this plenum set, empty when none
};

// The plenum kind value of a section (1 a type-16 plenum, 2 a type-24 one,
// 0 other sections), which the fan's jet-breaker variables read.
int TipoPlenumDi(const CBaseSect* s);

} // namespace zan
