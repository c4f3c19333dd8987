/*
 * Two functions write fixed values straight into a CVentilSelezione, one into its controls' state
 * and the other into its result grid. Neither touches a widget: a test calls them first, then the
 * page's MostraControlli and RidisegnaGriglia to bring the values on screen. They don't depend on
 * each other and can be called again to restore the state after other operations changed it. The
 * page's tests compare against these literals, so a value changed here has to be changed there
 * too.
 */
#pragma once
// What the fan selection would show after a search, filled by hand: the
// controls' state and a result grid of four fans (the page's tests).
#include "foundation/text/Language.h"
#include "platform/grid/GridModel.h"
#include "sections/fans/VentilSelezione.h"

#include <QColor>
#include <QStringList>

namespace zantest {

using namespace zan;

inline const QColor kArancio(255, 123, 33);

// What the selection would have shown after a search: the requirements,
// the selections, the chosen fan's texts.
inline void riempiControlli(CVentilSelezione& s) {
    ControlliVentil& c = s.controlli;
    // Emptied before filling, so that a second call doesn't double the entries.
    c.produttore.Svuota();
    c.produttore.Aggiungi(QStringLiteral("COMEFRI"), 0);
    c.produttore.Aggiungi(QStringLiteral("ZIEHL-ABEGG"), 3);
    // An index into the entries, not the item data: index 1 would be the entry with data 3.
    c.produttore.scelta = 0;
    c.serie.Svuota();
    c.serie.Aggiungi(theTextTable.Text(156850), 0);
    c.serie.scelta = 0;
    c.tipoMotore.Svuota();
    // Pairs of text number and item data; here the data equal the index.
    const int motori[][2] = {{14055, 0}, {14050, 1}, {14065, 2}, {14060, 3},
                             {14070, 4}, {14072, 5}, {14075, 6}};
    for (const auto& m : motori)
        c.tipoMotore.Aggiungi(theTextTable.Text(m[0]), m[1]);
    c.tipoMotore.scelta = 1;
    c.zWall.Svuota();
    // The data start at 1, so they run one ahead of the index: index 0 holds 1, index 2 holds 3.
    const int wall[][2] = {{18110, 1}, {18111, 2}, {18112, 3}, {18113, 4}};
    for (const auto& w : wall)
        c.zWall.Aggiungi(theTextTable.Text(w[0]), w[1]);
    c.zWall.scelta = 0;
    c.SetTesto(ctlvent::Portata, QStringLiteral("12500"));
    c.SetTesto(ctlvent::StaticaUtile, QStringLiteral("350.5"));
    c.SetTesto(ctlvent::PressioneExtra, QStringLiteral("50"));
    c.SetTesto(ctlvent::MargineMotore, QStringLiteral("10"));
    c.SetTesto(ctlvent::Percentuale, QStringLiteral("100"));
    c.SetTesto(ctlvent::PerditeInterne, QStringLiteral("212"));
    c.SetTesto(ctlvent::TestoMotore, QStringLiteral("MEC 132M 4P 7.5kW"));
    c.SetTesto(ctlvent::Testo1012, QStringLiteral("Trasmissione SPA 2 x 1250"));
    c.SetTesto(ctlvent::Velocita, QStringLiteral("Velocità bocca 9.81 m/s"));
    c.SetTesto(ctlvent::Energia,
               QStringLiteral("SFP unità 1.85 W/l/s - SFPv ventilatore 1.12 W/l/s - ERP 2015"));
    c.SetTesto(ctlvent::Avviso1, QStringLiteral("Velocità del ventilatore sotto 600 giri/min"));
    c.SetTesto(ctlvent::Avviso2, QString());
    // A test that uses these three controls has to show them first.
    c.Mostra(ctlvent::TitoloZWall, false);
    c.Mostra(ctlvent::ZWall, false);
    c.Mostra(ctlvent::PMBlue, false);
    // Disabled yet ticked, so that the two states can be told apart; a click does nothing until a
    // test enables it.
    c.Abilita(ctlvent::Inverti, false);
    c[ctlvent::Inverti].spuntato = true;
    c[ctlvent::Energia].colore = QColor(0, 0, 128);
}

// A result grid of four fans: row 2 chosen, rows 3 and 4 above the
// recommended outlet velocity (orange and bold).
inline void riempiGriglia(CVentilSelezione& s) {
    grid::GridParam& g = s.griglia;
    g.SetColCount(CVentilSelezione::kColonneGriglia);
    // Counts the fans only; the headings go into row 0.
    g.SetRowCount(4);
    const QStringList titoli = {QStringLiteral("X"),       QStringLiteral("Ventilatore"),
                                QStringLiteral("kW"),      QStringLiteral("giri/min"),
                                QStringLiteral("Pt [Pa]"), QStringLiteral("Lw [dB]"),
                                QStringLiteral("η")};
    // Grid columns start at 1, the list at 0: titoli[6], "η", lands in column 7.
    for (int c = 1; c <= titoli.size(); ++c)
        g.SetValue(0, c, titoli[c - 1]);
    g.SetValue(0, 14, QStringLiteral("Trasmissione"));
    struct Riga {
        const char* nome;
        double kw;
        int giri, pt;
        double lw, eta;
        const char* trasmissione;
    };
    const Riga righe[] = {{"TLZ 400", 4.91, 1712, 912, 86.4, 78.31, "Cinghia"},
                          {"TLZ 450", 4.62, 1388, 905, 84.9, 80.12, "Cinghia"},
                          {"THLZ 355", 5.38, 2230, 920, 89.2, 74.05, "Diretta"},
                          {"NPL 315", 5.61, 2605, 930, 90.7, 72.66, "Diretta"}};
    grid::CellStyle casella;
    casella.control = grid::kControlCheckBox;
    casella.choiceList = QString();
    grid::CellStyle arancio;
    arancio.textColor = kArancio;
    arancio.fontWeight = 700;
    for (int r = 1; r <= 4; ++r) {
        const Riga& x = righe[r - 1];
        g.SetStyle(r, 1, casella);
        g.SetValue(r, 1, r == 2 ? QStringLiteral("1") : QStringLiteral("0"));
        g.SetValue(r, 2, QString::fromLatin1(x.nome));
        g.SetValue(r, 3, QString::number(x.kw, 'f', 2));
        g.SetValue(r, 4, QString::number(x.giri));
        g.SetValue(r, 5, QString::number(x.pt));
        g.SetValue(r, 6, QString::number(x.lw, 'f', 1));
        g.SetValue(r, 7, QString::number(x.eta, 'f', 2));
        // Counts from 0 where the rows count from 1: row 4 holds "3".
        g.SetValue(r, 8, QString::number(r - 1));
        g.SetValue(r, 14, QString::fromLatin1(x.trasmissione));
        // Gives 9.50, 10.50, 11.50 and 12.50 for rows 1 to 4; against the 11.00 in column 36 only
        // rows 3 and 4 lie above, which matches the rows coloured below.
        g.SetValue(r, 29, QString::number(8.5 + r, 'f', 2));
        g.SetValue(r, 36, QStringLiteral("11.00"));
        // Starts at column 2, leaving the check box cell its own style.
        if (r >= 3) g.SetStyleRange(r, 2, r, 36, arancio);
    }
    const int larghezze[][2] = {{1, 24}, {2, 140}, {3, 60}, {4, 70}, {5, 70}, {6, 70}, {7, 60}, {14, 110}};
    for (const auto& l : larghezze)
        g.SetColWidth(l[0], l[1]);
}

} // namespace zantest
