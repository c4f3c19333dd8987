// Data sheets of the sections: the layouts of the demo kinds filled by base
// sections (golden), labels of grid sections, accessory lines, noise rows.
#include "airprops/charts/FanGraphControl.h"
#include "foundation/grid/CoreGrid.h"
#include "foundation/grid/GridTokens.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/ReportSheet.h"

#include "tests/sections/ModelFixture.h"
#include "tests/support/TestSupport.h"

#include <QFileInfo>
#include <QTextStream>
#include <gtest/gtest.h>
#include <set>

using namespace zan;
using zantest::ModelFixture;

namespace {

class Sheets : public ::testing::Test {
protected:
    void SetUp() override {
        report_ = theCartellaReport();
        theCartellaReport() = zantest::stage(QStringLiteral("rpt")) + QLatin1Char('/');
        text::SetArchiveFolder(zantest::stage(QStringLiteral("archivi")));
        ASSERT_TRUE(thePrintTextTable.Open(QStringLiteral("English"), 0));
    }
    void TearDown() override {
        thePrintTextTable.Close();
        text::SetArchiveFolder(QString());
        theCartellaReport() = report_;
    }
    QString report_;
};

// Every cell with a value, row by row, with its control when it has one.
QString dump(const CCoreGrid& g) {
    QString out;
    QTextStream s(&out);
    s << "rows " << g.GetRowCount() << "\n";
    for (int r = 1; r <= g.GetRowCount(); ++r)
        for (int c = 1; c <= g.GetColCount(); ++c) {
            const QString v = g.GetValueRowCol(r, c);
            const auto control = g.GetStyleRowCol(r, c).control;
            if (v.isEmpty() && !control) continue;
            s << r << "," << c << ": \"" << v << "\"";
            if (control) s << " control " << *control;
            s << "\n";
        }
    return out;
}

} // namespace

TEST_F(Sheets, TheDemoKindsSheetsFilledByBaseSections) {
    struct Kind {
        int tipo;
        const char* layout;
        int nome; // text id of the kind's name, -1 none
    } kinds[] = {
        {SezPlenumVuoto, "plenum.ogl", 10350},
        {SezCameraMiscela, "CamereMiscela.ogl", 10250},
        {SezFiltroCella, "FiltroGenerico.ogl", 10290},
        {SezFiltroTasca, "FiltroGenerico.ogl", 10310},
        {SezBatteriaFredda, "bRaffreddamento.ogl", 10220},
        {SezVentilatore, "ventilatore.ogl", -1},
        {SezVentilatore, "skventilatore.ogl", -1},
        {SezPlenum, "plenum.ogl", 10350},
    };
    QString all;
    int pos = 1;
    for (const Kind& k : kinds) {
        CBaseSect s;
        s.IdSezione = k.tipo;
        s.Posizione = pos++;
        s.IdDescrizione = k.nome;
        s.NomeSezione = QStringLiteral("Section %1").arg(k.tipo);
        s.NomeFileGriglia = QString::fromLatin1(k.layout);
        ASSERT_TRUE(s.LoadGriglia()) << k.layout;
        s.FillGriglia(nullptr);
        all += QStringLiteral("== type %1, %2\n").arg(k.tipo).arg(QString::fromLatin1(k.layout)) +
               dump(*s.Griglia);
    }
    EXPECT_TRUE(zantest::matchesGolden(all.toUtf8(),
                                       QStringLiteral("tests/sections/framework/golden/datasheets.txt")));
}

TEST_F(Sheets, AMissingLayoutLeavesTheSheetAsItWas) {
    CBaseSect s;
    EXPECT_FALSE(s.LoadGriglia()) << "no layout name";
    s.NomeFileGriglia = QStringLiteral("plenum.ogl");
    ASSERT_TRUE(s.LoadGriglia());
    const CCoreGrid* before = s.Griglia.get();
    s.NomeFileGriglia = QStringLiteral("missing.ogl");
    EXPECT_FALSE(s.LoadGriglia());
    EXPECT_EQ(s.Griglia.get(), before);
}

// "/d": 0 the position, 1 the number; in a grid section ids below 2000 the
// option-value label, 2000 and above the short texts.
TEST_F(Sheets, LabelsOfBaseAndGridSections) {
    CBaseSectGrid g(SezFiltroCella);
    g.Posizione = 4;
    g.Numero = 9;
    CAccessorioInfo opt;
    opt.valore = 801;
    opt.valoreDefault = 802;
    g.Accessori.insert(1999, opt);
    g.DescrizioniValori.insert(801, 801);
    CAccessorioInfo atDefault;
    atDefault.valore = atDefault.valoreDefault = 622;
    g.Accessori.insert(212, atDefault);
    CAccessorioInfo noDescr;
    noDescr.valore = 700;
    g.Accessori.insert(5, noDescr);
    CAccessorioInfo unset;
    g.Accessori.insert(6, unset);
    CAccessorioInfo hidden = opt;
    hidden.flag = 0;
    g.Accessori.insert(7, hidden);
    struct Caso {
        int id;
        const char* atteso;
    } casi[] = {
        {0, "4"},
        {1, "9"},
        {1999, "ISO coarse 60% (G4)"},
        {212, ""}, // still at its default, flag byte clear
        {5, "#Err 02"},
        {6, "Err#3"},
        {7, ""},
        {2000, " "}, // the short text 2000: the text table answers a blank for an id it lacks
        {10290, "Panel filter"},
    };
    for (const Caso& c : casi) {
        QString out = QStringLiteral("x");
        g.GetEtichetta(c.id, QString(), out);
        EXPECT_EQ(out, QString::fromUtf8(c.atteso)) << c.id;
    }
    CBaseSect b;
    QString out;
    b.GetEtichetta(1999, QString(), out);
    EXPECT_EQ(out, QStringLiteral(" ")) << "a base section reads the short text, not the option";
}

TEST_F(Sheets, AccessoryLinesAndNoiseRows) {
    CBaseSect s;
    s.NomeFileGriglia = QStringLiteral("plenum.ogl");
    ASSERT_TRUE(s.LoadGriglia());
    const int rows = s.Griglia->GetRowCount();
    s.FillGrigliaAccessori(10290, 0);
    s.FillGrigliaAccessori(10290, 3);
    EXPECT_EQ(s.Griglia->GetValueRowCol(rows + 1, 1), QStringLiteral("Panel filter"))
        << "a count of 0: the text alone";
    EXPECT_EQ(s.Griglia->GetValueRowCol(rows + 2, 1), QStringLiteral("N° 3 Panel filter"));
    EXPECT_EQ(s.RigheGriglia, (std::vector<int>{rows + 1, rows + 2}));

    CCoreGrid noise;
    noise.SetParam(std::make_unique<grid::GridParam>(1, 40));
    s.IdDescrizione = 10350;
    s.Attenuazioni = {-1.25, 2, 3, 4, 5, 6, 7, -80.04};
    int row = 1;
    s.FillRigaRumore(&noise, row, false);
    s.FillRigaRumore(&noise, row, true);
    EXPECT_EQ(row, 3);
    EXPECT_EQ(noise.GetValueRowCol(2, 3), QStringLiteral("Plenum - attenuation"));
    EXPECT_EQ(noise.GetValueRowCol(3, 3), QStringLiteral("Plenum - attenuation (upper deck)"));
    EXPECT_EQ(noise.GetValueRowCol(2, 16), QStringLiteral("dB"));
    EXPECT_EQ(noise.GetValueRowCol(2, 18), QStringLiteral("1.2")) << "%.1f of the absolute value";
    EXPECT_EQ(noise.GetValueRowCol(2, 39), QStringLiteral("80.0"));
}

// The sheet goes to the report after a page break when the page would pass
// 53 rows; accessory rows of several lines are refitted and counted.
TEST_F(Sheets, TheSheetIsAppendedToTheReportWithThe53RowBreak) {
    CBaseSect s;
    s.NomeFileGriglia = QStringLiteral("plenum.ogl");
    ASSERT_TRUE(s.LoadGriglia());
    const int rows = s.Griglia->GetRowCount();
    CStampaGriglia report;
    for (int i = 0; i < 6; ++i)
        s.AddToStampa(&report);
    EXPECT_EQ(report.GetRowCount(), 6 * rows);
    // 8 rows a sheet: six fill 48 rows, the seventh would pass 53.
    s.AddToStampa(&report);
    EXPECT_EQ(report.griglia().GetParam()->print().rowBreaks, (std::set<int>{6 * rows + 1}));
    EXPECT_EQ(report.griglia().GetValueRowCol(6 * rows + 1, 1), s.Griglia->GetValueRowCol(1, 1));

    // A one-line accessory row gets its height back (at least 18); one of
    // three lines is refitted and its lines counted.
    s.FillGrigliaAccessori(10290, 0);
    s.Griglia->SetValueRange(rows + 1, 1, QStringLiteral("one\ntwo\nthree"));
    s.FillGrigliaAccessori(10290, 2);
    CStampaGriglia fresh;
    s.AddToStampa(&fresh);
    EXPECT_TRUE(s.RigheGriglia.empty());
    const int h = fresh.griglia().GetParam()->defaultRowHeight();
    EXPECT_EQ(fresh.GetRowHeight(rows + 1), 3 * h);
    EXPECT_EQ(fresh.RigheCorrenti(), 3);
    EXPECT_EQ(fresh.GetRowHeight(rows + 2), std::max(18, s.Griglia->GetRowHeight(rows + 2)));
}

// The section's block of the price-detail sheet: position and name, then
// length, dimensions, weight, hours and pressure drop, the numbers with two
// decimals in column 13.
TEST_F(ModelFixture, ThePriceDetailBlockOfADemoSection) {
    text::SetArchiveFolder(zantest::stage(QStringLiteral("archivi")));
    ASSERT_TRUE(theTextTable.Open(QStringLiteral("English"), 0));
    COffer o;
    o.TestMode = true;
    QString error;
    ASSERT_TRUE(BuildDemoUnit(o, 2, 7, &error)) << error.toStdString();
    ComputeDemoFigure(o);
    CBaseSect* fan = o.GetSezione(5);
    ASSERT_EQ(fan->IdSezione, SezVentilatore);
    CCoreGrid detail;
    detail.SetParam(std::make_unique<grid::GridParam>(0, 40));
    fan->FillGrigliaDimensioni(&detail);
    ASSERT_EQ(detail.GetRowCount(), 6);
    EXPECT_EQ(detail.GetValueRowCol(1, 1), QStringLiteral("6"));
    EXPECT_EQ(detail.GetStyleRowCol(1, 1).fontWeight, 700);
    EXPECT_EQ(detail.GetValueRowCol(1, 13), QString()) << "a lower-deck section: no \"Top\"";
    EXPECT_EQ(detail.GetValueRowCol(2, 3), QStringLiteral("Length"));
    EXPECT_EQ(detail.GetValueRowCol(2, 13), FormatNumber(fan->GetLunghezza(), 2));
    EXPECT_EQ(detail.GetValueRowCol(3, 3), QStringLiteral("Dimensions"));
    EXPECT_EQ(detail.GetValueRowCol(3, 13),
              QStringLiteral("%1 x %2").arg(int(o.GetBaseConPareti(99))).arg(fan->GetAltezza()));
    EXPECT_EQ(detail.GetValueRowCol(4, 13), FormatNumber(RoundTo(fan->GetPeso(), 1), 2));
    EXPECT_EQ(detail.GetValueRowCol(5, 13), FormatNumber(fan->MinutiTotali / 60.0, 2));
    EXPECT_EQ(detail.GetValueRowCol(6, 3), QStringLiteral("Pressure drop"));
    theTextTable.Close();
    text::SetArchiveFolder(QString());
}

// The component rows pair the options with their price items in the order
// the price job makes them: plain options, sheet-metal parts, handles,
// hinges, formula options.
TEST_F(Sheets, ComponentRowsPairOptionsWithTheirPriceItems) {
    ASSERT_TRUE(theTextTable.Open(QStringLiteral("English"), 0));
    CBaseSect s;
    const auto opzione = [&](int id, const char* prezzo, int valore, int descr) {
        CAccessorioInfo o;
        o.prezzo = QString::fromLatin1(prezzo);
        o.valore = valore;
        s.Accessori.insert(id, o);
        if (descr >= 0) s.DescrizioniValori.insert(valore, descr);
    };
    opzione(10, "P-10", 100, 10290);
    opzione(20, "=LUNGHEZZA*2", 200, 10310);
    opzione(30, "-1", 300, 10220);
    opzione(40, "", 400, 10220);
    opzione(50, "P-50", 500, -1); // no description: no row, no item
    CQuotaLamiera on, off, panel;
    on.abilitata = true; // a part starts disabled; the price job enables those it prices
    off.abilitata = false;
    panel.tipo = 2;
    s.Lamiere = {on, off, panel};
    s.Maniglie = s.Cerniere = 1;
    s.NumeroManiglie = 2;
    s.NumeroCerniere = 3;
    for (int i = 0; i < 5; ++i) {
        priceInfo p;
        p.codice = QStringLiteral("ART%1").arg(i);
        p.prezzoUnitario = COleCurrency(10 * (i + 1), 0);
        s.PrezziOpzioni.push_back(p);
    }
    CCoreGrid grid;
    grid.SetParam(std::make_unique<grid::GridParam>(0, 40));
    s.FillDatiComponentiBase(&grid);
    const std::vector<std::pair<QString, QString>> atteso = {
        {QStringLiteral("Panel filter"), QStringLiteral("ART0")},
        {QStringLiteral("Bag filter"), QStringLiteral("ART4")},
        {QStringLiteral("3 hinges"), QStringLiteral("ART3")},
        {QStringLiteral("2 handles"), QStringLiteral("ART2")},
    };
    ASSERT_EQ(grid.GetRowCount(), int(atteso.size()));
    for (int r = 1; r <= grid.GetRowCount(); ++r) {
        EXPECT_EQ(grid.GetValueRowCol(r, 3), atteso[size_t(r - 1)].first) << r;
        EXPECT_EQ(grid.GetValueRowCol(r, 40), atteso[size_t(r - 1)].second) << r;
        EXPECT_TRUE(grid.GetValueRowCol(r, 18).startsWith(QStringLiteral("€ "))) << r;
    }
    CBaseSect none;
    none.FillDatiComponentiBase(&grid);
    EXPECT_EQ(grid.GetRowCount(), int(atteso.size())) << "no price items: no rows";
    theTextTable.Close();
}

// The sheet-metal and labour rows of the price-detail sheet: parts without
// price code by size, material and thickness (the placeholders resolved),
// priced parts by code when enabled, the section price, the minutes per
// phase and the time rows with their "%2f" minutes; every number in the C
// library's format.
TEST_F(Sheets, SheetMetalPartsPriceAndLabourPhasesOfThePriceDetail) {
    ASSERT_TRUE(theTextTable.Open(QStringLiteral("English"), 0));
    COffer o;
    o.Viteria = 1;
    o.matBacinella = 2;
    CBaseSect s;
    s.Offerta = &o;
    const auto parte = [](const char* codice, const char* mat, double spessore, double quantita) {
        CQuotaLamiera l;
        l.codice = QString::fromLatin1(codice);
        l.formulaMateriale = QString::fromLatin1(mat);
        l.spessore = spessore;
        l.valori[14] = quantita;
        l.baseSviluppo = 1000.04;
        l.altezzaSviluppo = 500.55;
        l.area = 1.5;
        l.peso = 12.25;
        return l;
    };
    CQuotaLamiera priced = parte("PR1", "1", 1.5, 3);
    priced.codicePrezzo = QStringLiteral("PC-9");
    priced.abilitata = true;
    priced.prezzo = COleCurrency(42, 5000);
    CQuotaLamiera off = priced; // a priced part that is not enabled: no row
    off.abilitata = false;
    s.Lamiere = {parte("CAS", "-1", -1, 2),
                 parte("PAN", "-2", -1, 1),
                 parte("ALU", "2", 1.2, 1),
                 parte("ZERO", "1", 1, 0),
                 priced,
                 off};
    s.Prezzo = COleCurrency(1234, 5000);
    const auto tempo = [](const char* testo, double minuti, int fase) {
        tempi t;
        t.testo = QString::fromLatin1(testo);
        t.minuti = minuti;
        t.centroCosto = fase;
        t.testo9 = QStringLiteral("X");
        return t;
    };
    s.Tempi = {tempo("Cutting", 30, 1), tempo("Idle", 0, 2), tempo("Bending", 15.5, 1),
               tempo("Nowhere", 5, -1)};
    s.TempiOpzioni = {tempo("", 12, 3), tempo("", 0, 4)};
    CAccessorioInfo a;
    a.minuti = 6;
    s.Accessori.insert(7, a);
    CCoreGrid grid;
    grid.SetParam(std::make_unique<grid::GridParam>(0, 40));
    s.GetTestoLamiere(&grid);
    const std::vector<std::pair<QString, QString>> atteso = {
        {QStringLiteral("CAS 1000x500.6 mm"),
         QStringLiteral("N°2.00 - mq 1.50 Mat:1 Thick 1.50 mm 12.25 kg")},
        {QStringLiteral("PAN 1000x500.6 mm"),
         QStringLiteral("N°1.00 - mq 1.50 Mat:2 Thick 2.00 mm 12.25 kg")},
        {QStringLiteral("ALU 1000x500.6 mm"),
         QStringLiteral("N°1.00 - mq 1.50 Mat:2 Thick 2.00 mm 12.25 kg")},
        {QStringLiteral("PR1"), QStringLiteral("€ ") + FormatCurrency(COleCurrency(42, 5000)) +
                                    QStringLiteral(" - Qty 3.00 PRICECOD:PC-9 12.25 kg")},
        {QStringLiteral("Section price"), QStringLiteral("€ ") + FormatCurrency(COleCurrency(1234, 5000))},
        {QStringLiteral("Production phase 1"), QStringLiteral("FASE:1 - 45.50 min")},
        {QStringLiteral("Production phase 3"), QStringLiteral("FASE:3 - 12.00 min")},
        {QStringLiteral("Production phase 10"), QStringLiteral("FASE:10 - 6.00 min")},
        {QStringLiteral("Cutting"), QStringLiteral("30.000000 \t ID: 1 X")},
        {QStringLiteral("Bending"), QStringLiteral("15.500000 \t ID: 1 X")},
        {QStringLiteral("Nowhere"), QStringLiteral("5.000000 \t ID: -1 X")},
    };
    ASSERT_EQ(grid.GetRowCount(), int(atteso.size()));
    for (int r = 1; r <= grid.GetRowCount(); ++r) {
        EXPECT_EQ(grid.GetValueRowCol(r, 3), atteso[size_t(r - 1)].first) << r;
        EXPECT_EQ(grid.GetValueRowCol(r, 13), atteso[size_t(r - 1)].second) << r;
    }
    theTextTable.Close();
}

namespace {
// A section whose chart is one curve, or a picture file when it names one.
class SezioneGrafico : public CBaseSect {
public:
    QString picture;
    void DrawGrafico(CGXFanGraphControl* chart) override {
        if (!chart) return;
        if (!picture.isEmpty()) {
            chart->m_strPicture = picture;
            return;
        }
        linea l;
        l.value = 1200;
        l.points = {{1000, 300}, {2000, 250}};
        chart->AddCurve(l);
    }
};

std::unique_ptr<CCoreGrid> grigliaGrafico() {
    auto g = std::make_unique<CCoreGrid>();
    g->SetParam(std::make_unique<grid::GridParam>(1, 2));
    g->SetValueRange(1, 2, QStringLiteral("/G"));
    return g;
}
} // namespace

// The chart cell: a fan chart control registered on the sheet and drawn by
// the section; a picture-file chart becomes a drawing cell of that file, or
// of no file when it is missing; a section that draws nothing leaves the
// chart cell empty.
TEST_F(Sheets, TheChartCellGetsTheSectionsChart) {
    {
        SezioneGrafico s;
        auto gp = grigliaGrafico();
        CCoreGrid& g = *gp;
        s.FillGriglia(&g);
        EXPECT_EQ(g.GetStyleRowCol(1, 2).control, kControlloGrafico);
        auto* chart = dynamic_cast<CGXFanGraphControl*>(g.GetParam()->control(kControlloGrafico));
        ASSERT_NE(chart, nullptr) << "the chart control is registered on the grid";
        ASSERT_EQ(chart->Curves().size(), 1u);
        EXPECT_EQ(g.GetValueRowCol(1, 2), chart->FormatCellValue());
        CGXFanGraphControl back;
        EXPECT_TRUE(back.ParseCellValue(g.GetValueRowCol(1, 2)));
        EXPECT_EQ(back.Curves().size(), 1u);
    }
    const QString present = zantest::stage(QStringLiteral("rpt/skventilatore.ogl"));
    ASSERT_TRUE(QFileInfo::exists(present));
    struct Caso {
        int tipoGrafico;
        QString picture;
        int control;
        QString value;
    } casi[] = {
        {3, present, kControlloDisegno, present},
        {3, present + QStringLiteral(".missing"), kControlloDisegno, QString()},
        {0, present, kControlloGrafico, QString()}, // not a picture-file chart
    };
    for (const Caso& c : casi) {
        SezioneGrafico s;
        s.TipoGrafico = c.tipoGrafico;
        s.picture = c.picture;
        auto gp = grigliaGrafico();
        CCoreGrid& g = *gp;
        s.FillGriglia(&g);
        EXPECT_EQ(g.GetStyleRowCol(1, 2).control, c.control)
            << c.tipoGrafico << " " << c.picture.toStdString();
        EXPECT_EQ(g.GetValueRowCol(1, 2), c.value) << c.tipoGrafico << " " << c.picture.toStdString();
    }
    CBaseSect base;
    auto gp = grigliaGrafico();
    CCoreGrid& g = *gp;
    base.FillGriglia(&g);
    EXPECT_EQ(g.GetStyleRowCol(1, 2).control, kControlloGrafico);
    EXPECT_EQ(g.GetValueRowCol(1, 2), QString()) << "the base section draws no chart";
}
