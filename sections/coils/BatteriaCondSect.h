#pragma once
// CBatteriaCondSect: the steam coil (type 2), a heating coil fed with
// condensing steam given by its pressure (bar absolute) or, without one, by
// its temperature. It is the coil base with a few steam-side fields, its own
// row (SEZIONE_BATTERIECOND), short description, value tokens, data sheet
// and symbol; everything else (validity, length, prices, formula variables,
// machine change, treatment chain) is the coil base's.
//
//   BatteriaCondSect.cpp      construction, row, descriptions, tokens, sheet, symbol
//   BatteriaCondCalcolo.cpp   its calculation (BatteriaCondCalcolo.h)
//   BatteriaCondListe.cpp     the list, fin and tube rules of its page
#include "sections/coils/BatteriaSect.h"

namespace zan {

template <class S> class KindRowTable;

class CBatteriaCondSect : public CBatteriaSect {
public:
    CBatteriaCondSect();
    const char* GetRuntimeClass() const override { return "CBatteriaCondSect"; }

    // ---- Row -------------------------------------------------------------------
    // The SEZIONE_BATTERIECOND row, written at every save (Ranghi 0 is the
    // not-calculated state). The load reads the row into a fresh steam coil:
    // a failed query or a stored number that does not fit is a failed load
    // (reported, the section as it was); no row keeps the section's own
    // values.
    bool LoadSezione(db::Recordset& rowset, int ignored, int sectionRowId) override;
    bool SaveSezione(int unitRowId, int sectionRowId, int index, CDBCmdBase& command) override;
    static const KindRowTable<CBatteriaCondSect>& TabellaRigaCond();

    // ---- Texts and symbol --------------------------------------------------------
    void GetDescrizioneBreve(QStringList& lines) override;
    void GetDescrizioneTecnica(int id, const QString& cell, QString& out) override;
    bool FillSchedaTecnica(CDocumentoCapitolato* documento, CDocumentoWord* word, int tipo) override;
    int DrawSimbolo(CDC* dc, int l, int t, int r, int b, bool draw) override;
    // The coil line of token 35 ("P40 2R 30T(1200) 1600A p.a.2.5 8C ...").
    QString RigaCodiceVapore() const;

    // ---- Steam-side fields ---------------------------------------------------------
    short NCimp = 0;            // circuits asked for; a negative value is sent as 0
    double TempCond = 0;        // condensing temperature, C (a result)
    double PressioneVapore = 0; // steam pressure, bar absolute (stored in column Tlout)
    double Surrisc = 0;         // superheating of the steam, K
    double Sottoraff = 0;       // subcooling of the condensate, K
    double Dpliqc = 0;          // condensate-side pressure drop, kPa (a result)

    // The marker of the rows written with the current tube codes.
    static constexpr int kMarcaturaRiga = 1000;
    // What the load read of the marker column (null, or below the marker:
    // an older row, whose tube codes were others).
    int AggBattLetto = 0;
    bool AggBattNullo = true;
};

} // namespace zan
