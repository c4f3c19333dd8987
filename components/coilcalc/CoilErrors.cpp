/*
 * Turns a code of the coil component into the text a user sees, and shows it. Each caller picks a
 * RegoleErrori from the functions at the top; MessaggioDelCodice applies it in a fixed order:
 * unknown maker, silent codes, code table, category, prefix. MostraErroreCalcolo puts the result
 * in a box. Nothing is kept between calls.
 */
#include "components/coilcalc/CoilErrors.h"

#include "components/coilcalc/CoilBlocks.h"
#include "foundation/text/Language.h"
#include "platform/ui/Notifier.h"

namespace zan::coilcalc {

RegoleErrori RegoleBatteriaAcqua() {
    return {};
}

RegoleErrori RegoleBatteriaVapore() {
    // Its code 101 shows text 47400, which is what its category (0) shows.
    RegoleErrori r;
    r.codiceMuto = 200;
    return r;
}

RegoleErrori RegoleEvaporatore() {
    return {};
}

RegoleErrori RegolePaginaVerifica() {
    RegoleErrori r;
    r.tabella = false;
    r.testoCategoria11 = kTestoCategoria11Verifica;
    r.prefissoVerifica = true;
    return r;
}

RegoleErrori RegoleRecuperoRigenerativo() {
    RegoleErrori r;
    r.testoAltraCategoria = kTestoCategoria1;
    r.codiceMuto = kCodiceFineSilenziosa;
    return r;
}

RegoleErrori RegoleCoppia(int marca, int flagCatalogo) {
    RegoleErrori r;
    if (marca != 1) {
        // Tested before the other rules, so the code and the remaining fields no longer matter.
        r.sconosciuto = true;
    } else if (flagCatalogo == 1) {
        r.rigaCoppia = true;
    } else {
        r.tabella = false;
        r.testoCategoria11 = kTestoCategoria11Coppia;
    }
    return r;
}

namespace {

int TestoDellaCategoria(int categoria, const RegoleErrori& regole) {
    switch (categoria) {
    case 1:
        return kTestoCategoria1;
    case 2:
        return kTestoCategoria2;
    case 3:
    case 7:
        return kTestoCategoria3;
    case 4:
        return kTestoCategoria4;
    case 5:
        return kTestoCategoria5;
    case 6:
        return kTestoCategoria6;
    case 11:
        // 0 means category 11 has no text of its own and shares the one for other categories.
        return regole.testoCategoria11 != 0 ? regole.testoCategoria11 : regole.testoAltraCategoria;
    case 15:
        return kTestoCategoria15;
    default:
        return regole.testoAltraCategoria;
    }
}

} // namespace

MessaggioErrore MessaggioDelCodice(int codice, const RegoleErrori& regole, const TestiPerId& testi) {
    const auto testo = [&testi](int id) { return testi ? testi(id) : theTextTable.Text(id); };
    MessaggioErrore m;
    if (regole.sconosciuto) {
        m.mostrato = true;
        m.testo = QStringLiteral("UNKNOWN ERROR");
        return m;
    }
    const int categoria = Categoria(codice);
    // A silent code returns with mostrato false and no text, before any lookup.
    if (categoria == 8 || (regole.codiceMuto && *regole.codiceMuto == codice)) return m;
    m.mostrato = true;
    // idTesto stays 0 when the table is off or answers 0, which sends the code to its category
    // below.
    if (regole.tabella) m.idTesto = TestoDelCodice(codice, regole.rigaCoppia);
    if (m.idTesto != 0) {
        m.testo = testo(m.idTesto);
    } else {
        m.idTesto = TestoDellaCategoria(categoria, regole);
        m.testo = testo(m.idTesto);
        if (categoria == 7) m.testo = QStringLiteral("%1. \n MIN=0.2 m/s MAX=3.0 m/s").arg(m.testo);
    }
    // Added last, so it precedes table and category texts alike. The three-argument arg fills its
    // places in one pass, so a %1 inside a text stays as it is.
    if (regole.prefissoVerifica)
        m.testo = QStringLiteral("%1 %2 : %3")
                      .arg(testo(kTestoPrefissoVerifica1), testo(kTestoPrefissoVerifica2), m.testo);
    return m;
}

bool MostraErroreCalcolo(int codice, const RegoleErrori& regole, bool modoTest, const TestiPerId& testi) {
    if (modoTest) return false;
    const MessaggioErrore m = MessaggioDelCodice(codice, regole, testi);
    if (!m.mostrato) return false;
    MessageBox(m.testo, {}, MsgButtons::Ok, MsgIcon::Warning);
    return true;
}

} // namespace zan::coilcalc
