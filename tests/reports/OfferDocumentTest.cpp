// The demo offer as the customer reads it, in each language of the document:
// every section page names its section and gives its figures, a module
// weighs the same on every page, the texts and amounts are those of the
// document's language, every text fits its cell, and the unit drawing shows
// no status marks.
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/DemoOffer.h"
#include "offer/Offer.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/grid/GridPrinter.h"
#include "platform/ui/Clock.h"
#include "reports/PrnGridView.h"
#include "reports/ReportDriver.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionKinds.h"
#include "sections/framework/StartupTables.h"
#include "tests/casing/ShippedConfiguration.h"
#include "tests/reports/DemoReportSettings.h"
#include "tests/reports/ReportFixture.h"
#include "tests/sections/ModelFixture.h"
#include "tests/support/TestSupport.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace zan;

namespace {

class OfferDocument : public zantest::ReportFixture, public ::testing::WithParamInterface<const char*> {
protected:
    const char* LinguaStampa() const override { return GetParam(); }
    bool italiano() const { return QLatin1String(GetParam()) == QLatin1String("Italiano"); }
    ReportSettings settings() const { return zantest::DemoReportSettings(docs_.path()); }
    // The demo offer of three units, with or without prices.
    std::unique_ptr<CPrnGridView> build(bool prezzi) {
        return CReportDriver::Build(
            o_, zantest::DemoOfferJob(o_, prezzi, [this] { pesi_.push_back(pesiModuli()); }), settings());
    }
    // The printed weight of each module of the current unit (all, those in
    // air-flow order, the compartment's together), and the unit's.
    struct Pesi {
        std::multiset<int> moduli, flusso;
        int vano = -1;
        int unita = 0;
    };
    Pesi pesiModuli() const {
        Pesi p;
        for (const infoPannelliSezione& m : o_.Moduli)
            p.moduli.insert(int(o_.PesoModuloStampato(m)));
        for (const infoPannelliSezione& m : o_.ModuliFlusso)
            p.flusso.insert(int(o_.PesoModuloStampato(m)));
        if (o_.VanoTecnico != 0 && o_.NumModuliVanoTecnico > 0) {
            p.vano = 0;
            const int n = int(o_.Moduli.size());
            for (int k = n - o_.NumModuliVanoTecnico; k < n; ++k)
                p.vano += int(o_.PesoModuloStampato(o_.Moduli[size_t(k)]));
        }
        p.unita = int(RoundTo(o_.PESO_UTA, 0));
        return p;
    }
    QString testo(int id) const { return thePrintTextTable.Text(id).trimmed(); }
    COffer o_;
    std::vector<Pesi> pesi_; // of each unit as it was built
};

// The value of a cell, trimmed.
QString valore(const grid::GridParam& g, int r, int c) {
    const grid::Cell* cell = g.cell(r, c);
    return cell ? cell->value.trimmed() : QString();
}

// The units' parts of the report: the first row of each unit (its cover's title).
std::vector<int> inizioUnita(const grid::GridParam& g, const QString& titolo) {
    std::vector<int> righe;
    for (int r = 1; r <= g.rowCount(); ++r)
        if (valore(g, r, 1) == titolo) righe.push_back(r);
    return righe;
}

TEST_P(OfferDocument, EverySectionPageNamesItsSectionAndGivesItsFigures) {
    auto view = build(false);
    const grid::GridParam& g = *view->Report().GetParam();
    // The names of the kinds, in the document's language.
    std::set<QString> nomi;
    for (const TrattiSezione& t : TabellaTratti())
        if (t.testoNome >= 0) nomi.insert(testo(t.testoNome));
    // A fan names itself by its side.
    nomi.insert(testo(10403));
    nomi.insert(testo(10407));
    // A humidifier provision names itself as the provision.
    nomi.insert(testo(102230));
    const QRegularExpression lunghezza(QStringLiteral("^\\d+ mm$"));
    const QRegularExpression dimensioni(QStringLiteral("^\\d+ x \\d+ mm$"));
    int pagine = 0;
    for (int r = 2; r <= g.rowCount(); ++r) {
        if (valore(g, r, 1) != testo(70730)) continue; // the sheet's position row
        ++pagine;
        const QString nome = valore(g, r - 1, 1);
        EXPECT_TRUE(nomi.count(nome)) << "row " << r - 1 << ": \"" << nome.toStdString() << "\"";
        EXPECT_FALSE(nome.contains(QStringLiteral("Section"))) << nome.toStdString();
        EXPECT_EQ(valore(g, r + 1, 1), testo(70000)) << nome.toStdString();
        EXPECT_TRUE(lunghezza.match(valore(g, r + 1, 21)).hasMatch())
            << nome.toStdString() << ": " << valore(g, r + 1, 21).toStdString();
        EXPECT_EQ(valore(g, r + 2, 1), testo(70010)) << nome.toStdString();
        EXPECT_TRUE(dimensioni.match(valore(g, r + 2, 21)).hasMatch())
            << nome.toStdString() << ": " << valore(g, r + 2, 21).toStdString();
    }
    // Every section of the three units has its page (the sections of 7, 8 and 6).
    EXPECT_EQ(pagine, 7 + 8 + 6);
}

// The module table on the first page, the module's page head and the module
// list print each module's one weight, and they add up to the unit's.
TEST_P(OfferDocument, AModuleWeighsTheSameOnEveryPage) {
    auto view = build(true);
    const grid::GridParam& g = *view->Report().GetParam();
    const std::vector<int> inizi = inizioUnita(g, testo(210400));
    ASSERT_EQ(inizi.size(), 3u);
    ASSERT_EQ(pesi_.size(), 3u);
    const QRegularExpression kg(QStringLiteral("^(\\d+) kg$"));
    const QRegularExpression elenco(QStringLiteral("^") + QRegularExpression::escape(testo(89999)) +
                                    QStringLiteral(" (\\d+)$"));
    for (size_t u = 0; u < inizi.size(); ++u) {
        const int fine = u + 1 < inizi.size() ? inizi[u + 1] : g.rowCount() + 1;
        std::multiset<int> nellaTabella, nelleTeste, nellElenco;
        for (int r = inizi[u]; r < fine; ++r) {
            // The module table: its heads ("Mod. 1" ...), lengths, weights.
            if (valore(g, r, 1) == testo(90998) + QStringLiteral(" 1"))
                for (int c = 1; c <= g.colCount(); ++c)
                    if (const auto m = kg.match(valore(g, r + 2, c)); m.hasMatch())
                        nellaTabella.insert(m.captured(1).toInt());
            // A module page head: "Modulo" and its number, then its length and weight.
            if (valore(g, r, 1) == testo(210460) && valore(g, r + 1, 21) == testo(210421))
                nelleTeste.insert(valore(g, r + 1, 31).toInt());
            for (int c = 1; c <= g.colCount(); ++c)
                if (const auto m = elenco.match(valore(g, r, c)); m.hasMatch())
                    nellElenco.insert(m.captured(1).toInt());
        }
        const Pesi& p = pesi_[u];
        std::multiset<int> tabella = p.flusso;
        if (p.vano >= 0) tabella.insert(p.vano);
        EXPECT_EQ(nellaTabella, tabella) << "unit " << u + 1 << ": the module table";
        EXPECT_EQ(nelleTeste, p.flusso) << "unit " << u + 1 << ": the module pages";
        EXPECT_EQ(nellElenco, p.moduli) << "unit " << u + 1 << ": the module list";
        int somma = 0;
        for (int w : p.moduli)
            somma += w;
        EXPECT_EQ(somma, p.unita) << "unit " << u + 1;
    }
}

// A transport module weighs its sections with its casing: priced once, the
// modules carry the weight of the sections they hold.
TEST_P(OfferDocument, APricedModuleCarriesItsSections) {
    QString why;
    ASSERT_TRUE(BuildDemoOffertaUnita(o_, 0, 3, &why)) << why.toStdString();
    ASSERT_FALSE(o_.Moduli.empty());
    for (infoPannelliSezione& m : o_.Moduli) {
        double sezioni = 0;
        for (CBaseSect* s : m.Sezioni)
            if (s) sezioni += std::max(0.0, s->GetPeso());
        EXPECT_GT(sezioni, 0);
        EXPECT_NEAR(m.PesoSezioniDaSplit(), sezioni, 0.01);
    }
    // What the modules leave of the unit's weight is no more than the casing
    // parts no module holds: a few kilograms.
    double moduli = 0;
    for (const infoPannelliSezione& m : o_.Moduli)
        moduli += m.PesoModulo;
    EXPECT_LT(std::abs(o_.PESO_UTA - moduli), 5.0) << o_.PESO_UTA << " " << moduli;
}

TEST_P(OfferDocument, TextsAndAmountsAreInTheDocumentsLanguage) {
    auto view = build(true);
    const grid::GridParam& g = *view->Report().GetParam();
    QStringList valori;
    for (int r = 1; r <= g.rowCount(); ++r)
        for (int c = 1; c <= g.colCount(); ++c)
            if (const QString v = valore(g, r, c); !v.isEmpty()) valori << v;
    const QString tutto = valori.join(u'\n');
    // Amounts: the symbol, a blank, the amount with the language's separators.
    const QRegularExpression importo(italiano() ? QStringLiteral("€ \\d{1,3}(\\.\\d{3})*,\\d{2}")
                                                : QStringLiteral("€ \\d{1,3}(,\\d{3})*\\.\\d{2}"));
    const QRegularExpression qualsiasi(QStringLiteral("€ [\\d.,]+"));
    int importi = 0;
    for (auto it = qualsiasi.globalMatch(tutto); it.hasNext();) {
        const QString a = it.next().captured(0);
        ++importi;
        EXPECT_TRUE(importo.match(a).hasMatch() && importo.match(a).captured(0) == a) << a.toStdString();
    }
    EXPECT_GE(importi, 10);
    // The first unit's row: its machines at the unit's list price.
    ASSERT_FALSE(o_.RighePrezzo.empty());
    const cip1& prima = o_.RighePrezzo.front();
    ASSERT_GT(prima.NMACCHINE, 1);
    const double riga = CurrencyToDouble(prima.PREZZO_LISTINO) * prima.NMACCHINE;
    ASSERT_GT(riga, 0);
    const QLocale lingua(italiano() ? QLocale::Italian : QLocale::English);
    EXPECT_TRUE(tutto.contains(QStringLiteral("€ ") + lingua.toString(riga, 'f', 2))) << riga;
    // The terms of supply and the references of the demo offer.
    for (const int id : {25060, 25090, 25100, 37411, 37412, 37413, 37414, 37415, 37416})
        EXPECT_TRUE(valori.contains(testo(id))) << id << " " << testo(id).toStdString();
    // The Ecodesign typology and the compartment module's place.
    EXPECT_TRUE(valori.contains(italiano() ? QStringLiteral("UVNR;UVU") : QStringLiteral("NRVU;UVU")));
    EXPECT_TRUE(tutto.contains(testo(89991) + testo(89993))) << "the compartment module's place";
    EXPECT_TRUE(tutto.contains(italiano() ? QStringLiteral("Lato ripresa, piano superiore")
                                          : QStringLiteral("Return-air side, upper deck")));
    // The casing's characteristics follow their labels without repeating them.
    EXPECT_TRUE(valori.contains(QStringLiteral("CS01-40-25-MW")));
    for (const int id : {210498, 210499, 210500, 210501, 210502})
        for (const QString& v : valori)
            EXPECT_FALSE(v != testo(id) && v.startsWith(testo(id))) << v.toStdString();
    // Nothing of the other language.
    const QStringList altra = italiano() ? QStringList{QStringLiteral("AHU 0"), QStringLiteral("days"),
                                                       QStringLiteral("Bank transfer"), QStringLiteral("Yes")}
                                         : QStringList{QStringLiteral("UTA 0"), QStringLiteral("giorni"),
                                                       QStringLiteral("Bonifico"), QStringLiteral("Sì")};
    for (const QString& a : altra)
        EXPECT_FALSE(tutto.contains(a)) << a.toStdString();
}

// Every text of the document fits its cell (its covered block) as it
// stands, wrapped or a little smaller: nothing is cut at the cell's edge.
TEST_P(OfferDocument, EveryTextFitsItsCell) {
    for (const bool prezzi : {false, true}) {
        o_.RighePrezzo.clear();
        auto view = build(prezzi);
        const grid::GridParam& g = *view->Report().GetParam();
        std::map<std::pair<int, int>, grid::CoveredRange> blocchi;
        for (const grid::CoveredRange& k : g.coveredRanges())
            blocchi[{k.top, k.left}] = k;
        const auto x = [&](int c) {
            int v = 0;
            for (int k = 1; k < c; ++k)
                v += g.colWidth(k);
            return v;
        };
        const auto y = [&](int r) {
            int v = 0;
            for (int k = 1; k < r; ++k)
                v += g.rowHeight(k);
            return v;
        };
        for (int r = 1; r <= g.rowCount(); ++r)
            for (int c = 1; c <= g.colCount(); ++c) {
                const grid::Cell* cell = g.cell(r, c);
                if (!cell || cell->value.trimmed().isEmpty()) continue;
                const grid::CellStyle s = g.composedStyle(r, c);
                if (s.control.value_or(0) != 0) continue;
                int bottom = r, right = c;
                if (const auto it = blocchi.find({r, c}); it != blocchi.end()) {
                    bottom = it->second.bottom;
                    right = it->second.right;
                }
                const QRect rect(QPoint(x(c), y(r)), QPoint(x(right + 1) - 1, y(bottom + 1) - 1));
                if (rect.height() <= 1) continue;
                const grid::TextFit fit = grid::FitCellText(cell->value, rect, s);
                EXPECT_TRUE(fit.fits && fit.scale >= 0.85)
                    << (prezzi ? "priced" : "technical") << " row " << r << " col " << c << " "
                    << rect.width() << "x" << rect.height() << " scale " << fit.scale << ": \""
                    << cell->value.toStdString() << "\"";
            }
    }
}

// The printed unit drawing is the customer's: without the green, amber and
// red marks that tell the user on screen which sections are calculated.
TEST_P(OfferDocument, TheUnitDrawingShowsNoStatusMarks) {
    auto view = build(false);
    ASSERT_EQ(view->UnitDrawings().size(), 3u);
    for (const auto& [name, picture] : view->UnitDrawings()) {
        QImage img(1000, 700, QImage::Format_RGB32);
        img.fill(Qt::white);
        {
            QPainter p(&img);
            CDC dc(&p, DcKind::Image, 96);
            view->DrawUnitDrawing(dc, QRect(10, 10, 980, 680), name);
        }
        int marchi = 0, disegno = 0;
        for (int yy = 0; yy < img.height(); ++yy)
            for (int xx = 0; xx < img.width(); ++xx) {
                const QColor c = img.pixelColor(xx, yy);
                if (c.green() > c.red() + 60 && c.green() > c.blue() + 60) ++marchi;
                if (qGray(c.rgb()) < 100) ++disegno;
            }
        EXPECT_GT(disegno, 100) << name.toStdString();
        EXPECT_EQ(marchi, 0) << name.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, OfferDocument, ::testing::Values("Italiano", "English"),
                         [](const ::testing::TestParamInfo<const char*>& p) { return std::string(p.param); });

} // namespace
