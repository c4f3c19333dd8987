/*
 * Finds the structural characteristics that belong to the unit's casing and supplies the codes and
 * sizes for drawing its modules in 3D. Profile series and panel thickness give a casing code;
 * together with an insulation id it selects one row among those the section catalogue holds. The
 * table reader delivers either all rows or none, with a reason. If the catalogue has no fitting
 * row, the unit's characteristics stay reset. The 3D part works per module and depends on the
 * module's starting profile and, in vertical units, on the return section.
 */
#include "casing/StructuralCharacteristics.h"

#include "offer/Offer.h"
#include "platform/db/ErrorInfo.h"
#include "platform/db/Recordset.h"
#include "platform/db/StoredNumber.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTypes.h"

namespace zan {

// Both arguments count from 1 and are moved down by one for the table: series 4 with thickness 4
// reads kCodici[3][3] and gives 6. A combination without a code and an argument out of range both
// give -1.
int GetCodiceCassa(int serie, int spessore) {
    // Rows: profile series 1 to 7; columns: panel-thickness codes 1 to 6.
    static constexpr int kCodici[7][6] = {{1, 2, -1, -1, -1, -1},   // 1
                                          {-1, 3, -1, -1, -1, -1},  // 2
                                          {-1, -1, -1, -1, -1, -1}, // 3
                                          {-1, -1, 4, 6, 13, 14},   // 4
                                          {-1, -1, -1, 9, -1, 15},  // 5
                                          {-1, -1, 5, 7, 10, 11},   // 6
                                          {-1, -1, -1, 12, -1, 8}}; // 7
    if (serie < 1 || serie > 7 || spessore < 1 || spessore > 6) return -1;
    return kCodici[serie - 1][spessore - 1];
}

// On failure the list is empty and `why`, if given, names the table or the value that was refused.
// A caller never receives part of the table.
bool LeggiCaratteristichePann(const db::Database& macchine, std::vector<infoCfgCaratteristichePann>& righe,
                              QString* why) {
    righe.clear();
    const QString tabella = QStringLiteral("CARATTERISTICHE STRUTTURALI");
    db::Recordset rs;
    if (!rs.open(macchine, QStringLiteral("SELECT * FROM [CARATTERISTICHE STRUTTURALI]"))) {
        // Here the database's error records are kept and only the table is named; a refused value
        // clears them, since its own text says what is wrong.
        if (why) *why = tabella;
        return false;
    }
    auto rifiuta = [&](int colonna, const QString& motivo) {
        db::clearErrorInfo(); // the reason below names it
        if (why)
            *why = QStringLiteral("%1 (the stored value %2 of column %3 %4)")
                       .arg(tabella, db::storedText(rs.value(colonna)), rs.fieldName(colonna), motivo);
        righe.clear();
        return false;
    };
    for (bool ok = rs.moveFirst(); ok && rs.hasRow(); ok = rs.moveNext()) {
        infoCfgCaratteristichePann r;
        // Only an overflow rejects the table; any other status lets the row through.
        if (rs.read(2, r.IdIsolamento) == db::ColumnStatus::DataOverflow)
            return rifiuta(2, QStringLiteral("is out of range"));
        if (rs.read(3, r.CodiceCassa) == db::ColumnStatus::DataOverflow)
            return rifiuta(3, QStringLiteral("is out of range"));
        // The nine texts are columns 4 to 12, directly before the code in column 13.
        for (int i = 0; i < 9; ++i)
            r.Testi[size_t(i)] = rs.toText(4 + i);
        r.Codice = rs.toText(13);
        // A code that is too long is refused rather than cut, as a shortened code could pass for
        // another one.
        if (r.Codice.size() > infoCfgCaratteristichePann::kMaxCodice)
            return rifiuta(
                13,
                QStringLiteral("is longer than %1 characters").arg(infoCfgCaratteristichePann::kMaxCodice));
        righe.push_back(r);
    }
    return true;
}

// The reset comes first, so a unit without a casing code or a fitting row does not keep the
// characteristics of its previous setting. The first row that fits is taken.
void COffer::SetCaratteristichePannelli() {
    CaratteristicheStrutturali.Reset();
    const int codice = GetCodiceCassa(Serie, SpessorePannelli);
    if (codice == -1) return;
    // The table knows two insulation ids: Isolante 2 is id 1, every other value is id 0.
    const int isolamento = Isolante == 2 ? 1 : 0;
    for (const infoCfgCaratteristichePann& r : theCatalogoSezioni().CaratteristichePann())
        if (r.IdIsolamento == isolamento && r.CodiceCassa == codice) {
            CaratteristicheStrutturali = r;
            return;
        }
}

bool COffer::CheckMiscelaRipresaVerticale() const {
    if (PosRipresa == -1 || !Verticale) return false;
    const CBaseSect* s = GetSezione(PosRipresa);
    // The machine must be strictly higher than the monobloc limit; at equal height the answer is
    // false.
    return s && s->IdSezione == SezCameraMiscela3 && AltezzaMaxMonoblocco < AltezzaMacchina;
}

// Looks up the drawing codes by profile size. `info` stays as it was when the module does not
// exist or its profile is not one of 40, 35, 70 and 60, so the caller has to set its defaults
// first.
void COffer::GetCodiciPannelli3D(CModuleInfo& info, int modulo) const {
    if (modulo < 0 || size_t(modulo) >= Moduli.size()) return;
    double profilo = Moduli[size_t(modulo)].ProfiloIniziale;
    if (profilo == -1) profilo = GetProfiloSerie(-1);
    struct Serie3D {
        int profilo;
        const char *angolo, *profilo1, *profilo2, *pannello, *porta1, *porta2;
        double telaio, misura, g, h, i;
    };
    static constexpr Serie3D kSerie[] = {
        {40, "AC430-2500", "P140-2500", "P240-2500", "PANN40", "DOOR140", "DOOR240", 60, 40, 40, 25, 27},
        {35, "AC430-2500", "P140-2500", "P240-2500", "PANN35", "DOOR135", "DOOR235", 60, 40, 35, 50, 27},
        {70, "ADP730-500", "P170-5000", "P270-5000", "PANN70", "DOOR170", "DOOR270", 90, 70, 70, 50, 53.8},
        {60, "ADP730-500", "P160-6300", "P260-6300", "PANN60", "DOOR160", "DOOR260", 80, 60, 60, 63, 53.8}};
    for (const Serie3D& s : kSerie) {
        if (profilo != s.profilo) continue;
        info.cornerCode = QString::fromLatin1(s.angolo);
        info.profileCode1 = QString::fromLatin1(s.profilo1);
        info.profileCode2 = QString::fromLatin1(s.profilo2);
        info.panelTemplate = QString::fromLatin1(s.pannello);
        info.doorTemplate1 = QString::fromLatin1(s.porta1);
        info.doorTemplate2 = QString::fromLatin1(s.porta2);
        info.frameSizes = {s.telaio, s.telaio, s.telaio};
        info.profileSizes = {s.misura, s.misura, s.misura};
        info.codeProfile = s.g;
        info.sizeA = s.h;
        info.sizeB = s.i;
        // This is the profile of the series, even when the lookup above used a different starting
        // profile of the module.
        info.seriesProfile = GetProfiloSerie(-1);
        return;
    }
}

// True for a module of a vertical unit that stands on top or is on the return side. If it contains
// the return section, it must also have sections and pass CheckMiscelaRipresaVerticale.
bool COffer::GetInfoModulo3D(int modulo) const {
    if (!Verticale || modulo < 0 || size_t(modulo) >= Moduli.size()) return false;
    const infoPannelliSezione& m = Moduli[size_t(modulo)];
    if (!m.OnTopModulo && !m.LatoRipresa) return false;
    return !(m.ConSezioneRipresa && (m.Sezioni.empty() || !CheckMiscelaRipresaVerticale()));
}

} // namespace zan
