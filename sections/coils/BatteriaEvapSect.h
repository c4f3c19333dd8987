#pragma once
// CBatteriaEvapSect: the direct-expansion evaporator (type 1), a cooling
// coil in which a refrigerant evaporates. It is the coil base with the
// refrigerant side's fields, its own row (SEZIONE_BATTERIEEVAP), short
// description, value tokens and symbol; everything else (validity, length,
// prices, formula variables, machine change, treatment chain) is the coil
// base's.
//
//   BatteriaEvapSect.cpp      construction, row, descriptions, tokens, symbol
//   BatteriaEvapCalcolo.cpp   its calculation (BatteriaEvapCalcolo.h)
//   BatteriaEvapListe.cpp     the list, fin and tube rules of its page
//
// The evaporator keeps its own ratio, design target and condensing
// temperature; the base's RappST, ValoreRichiesto and Tlout are not its.
// The base's Tlin is the evaporating temperature, TipoLiq the refrigerant
// code, PortataLiq the refrigerant mass flow (kg/h).
#include "sections/coils/BatteriaSect.h"

namespace zan {

template <class S> class KindRowTable;
struct RegolaRigaEvap;

class CBatteriaEvapSect : public CBatteriaSect {
public:
    CBatteriaEvapSect();
    const char* GetRuntimeClass() const override { return "CBatteriaEvapSect"; }

    // Options "Uso interno" of the profile (0 for ordinary users), which
    // the constructor's defaults and the page's limits follow. The main
    // window sets it as it is made.
    static void SetUsoInterno(int value);
    static int UsoInterno();

    // ---- Row -------------------------------------------------------------------
    // The SEZIONE_BATTERIEEVAP row, written at every save (Ranghi 0 is the
    // not-calculated state). The load reads the row into a fresh evaporator
    // and takes it only when it reads whole: a failed query or a stored
    // number that does not fit is a failed load (reported, false, the
    // section as it was); no row keeps the section's own values.
    bool LoadSezione(db::Recordset& rowset, int ignored, int sectionRowId) override;
    bool SaveSezione(int unitRowId, int sectionRowId, int index, CDBCmdBase& command) override;
    static const KindRowTable<CBatteriaEvapSect>& TabellaRigaEvap();

    // ---- Texts and symbol --------------------------------------------------------
    void GetDescrizioneBreve(QStringList& lines) override;
    void GetDescrizioneTecnica(int id, const QString& cell, QString& out) override;
    int DrawSimbolo(CDC* dc, int l, int t, int r, int b, bool draw) override;
    // "edsep.emf" with a drop eliminator, else "ed.emf".
    QString NomeSimboloEvap() const;

    // The design target read back from a row by its kind: 1 Potenza, 2
    // Potenza / 860 to 2 decimals, 3 Tgout, 4 Ranghi; any other kind keeps it.
    void RicostruisciValoreRichiesto();

    // ---- Refrigerant-side fields ---------------------------------------------------
    double RappSTEvap = 0;          // sensible-to-total ratio of the last calculation
    QString NomeRefrigerante;       // display name of the refrigerant chosen ("R410a")
    double TempCondensazione = 0;   // condensing temperature, C (stored in column Tlout)
    double PresCond = 0;            // condensing pressure, bar
    double PresEvap = 0;            // evaporating pressure, bar
    double Surrisc = 0;             // superheat, K
    double Sottoraff = 0;           // subcooling, K
    double DiametroDistr = 0;       // distributor body, mm
    double DPLIQC = 0;              // refrigerant drop of nozzle and feeder tubes, kPa
    double ValoreRichiestoEvap = 0; // design target in the unit of TipoPotenza
    int NFRIGO = 0;                 // refrigerant circuits minus one (0..3)

private:
    static const std::vector<RegolaRigaEvap>& RegoleRigaEvap();
    QString m_simboloEvap; // the picture DrawSimbolo loaded last
};

// The refrigerants of the page's list, in list order: code and name.
struct VoceRefrigerante {
    int codice;
    const char* nome;
};
const std::vector<VoceRefrigerante>& RefrigerantiEvap();
// The name of a refrigerant code; empty for a code the list lacks.
QString NomeRefrigeranteDiCodice(int codice);

} // namespace zan
