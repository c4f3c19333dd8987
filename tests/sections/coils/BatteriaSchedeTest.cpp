// The data sheets of the steam coil, the direct-expansion coil and the
// electric heater as the offer prints them: the demo unit with one of each,
// rated by the coil stand-in and the heater solver and priced, each sheet
// filled from its layout; and the layouts' labels in both languages.
#include "foundation/grid/CoreGrid.h"
#include "foundation/text/Language.h"
#include "offer/DemoUnit.h"
#include "sections/coils/BatteriaElettricaSect.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionTypes.h"
#include "tests/sections/ModelFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTextStream>
#include <gtest/gtest.h>

using namespace zan;

namespace {

class CoilSheets : public zantest::ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        if (HasFatalFailure()) return;
        cartellaReport_ = theCartellaReport();
        theCartellaReport() = zantest::stage(QStringLiteral("rpt")) + QLatin1Char('/');
        text::SetArchiveFolder(zantest::stage(QStringLiteral("archivi")));
        offer_.SetDatabases(&offerte_, nullptr, nullptr);
        offer_.TestMode = true;
    }
    void TearDown() override {
        theTextTable.Close();
        thePrintTextTable.Close();
        text::SetArchiveFolder(QString());
        theCartellaReport() = cartellaReport_;
        ModelFixture::TearDown();
    }
    CBatteriaSect* coil(int tipo) {
        for (CBaseSect* s : offer_.ListaSezioni)
            if (s->IdSezione == tipo) return dynamic_cast<CBatteriaSect*>(s);
        return nullptr;
    }

    QString cartellaReport_;
    COffer offer_;
};

// The layouts of these kinds' sheets and of the recovery pair's, with their
// copies for product line 2.
const char* const kLayouts[] = {"BattElet.ogl", "BattRiscCondensaz.ogl",
                                "BatteriaRaffreddamentoEspDiretta.ogl", "BRaffreddamentoDatiFinaliED.ogl",
                                "BRecupero.ogl"};

QJsonObject Layout(const QString& relative) {
    return QJsonDocument::fromJson(
               zantest::readAll(zantest::source(QStringLiteral("data/layouts/") + relative)))
        .object();
}

// The cells' texts, "row,column: text", in the layout's order.
QStringList Celle(const QJsonObject& layout) {
    QStringList out;
    for (const QJsonValue& c : layout.value(QLatin1String("cells")).toArray()) {
        const QJsonObject o = c.toObject();
        out << QStringLiteral("%1,%2: %3")
                   .arg(o.value(QLatin1String("r")).toInt())
                   .arg(o.value(QLatin1String("c")).toInt())
                   .arg(o.value(QLatin1String("value")).toString());
    }
    return out;
}

// A filled grid as text, one line a row, its cells' texts joined by " | ";
// a row that gives a figure without a label in its first cell is counted.
int Scrivi(QTextStream& t, const CCoreGrid& g) {
    int senzaEtichetta = 0;
    for (int r = 1; r <= g.GetRowCount(); ++r) {
        QStringList celle;
        bool primaVuota = true;
        for (int c = 1; c <= g.GetColCount(); ++c) {
            if (const auto range = g.GetCoveredCellsRowCol(r, c);
                range && (range->top != r || range->left != c))
                continue;
            const QString v = g.GetValueRowCol(r, c).trimmed();
            if (v.isEmpty()) continue;
            if (c == 1) primaVuota = false;
            celle << v;
        }
        if (primaVuota && !celle.isEmpty()) ++senzaEtichetta;
        t << r << ": " << celle.join(QStringLiteral(" | ")) << "\n";
    }
    return senzaEtichetta;
}

// Each kind's sheet after its calculation and the price run (which sets the
// weight and the drain pan): every figure on a row of its own label, with
// its unit in the label; the optional notes only where they apply (then the
// heater with an isolator switch and a spacer, the evaporator with a
// droplet separator).
TEST_F(CoilSheets, EachKindsSheetLabelsItsFigures) {
    ASSERT_TRUE(thePrintTextTable.Open(QStringLiteral("English"), 0));
    ASSERT_TRUE(theTextTable.Open(QStringLiteral("English"), 0));
    QString why;
    ASSERT_TRUE(BuildDemoUnitBatterie(offer_, 1, &why)) << why.toStdString();
    ComputeDemoFigure(offer_);
    QString out;
    QTextStream t(&out);
    const auto scheda = [&](int tipo) {
        CBatteriaSect* b = coil(tipo);
        ASSERT_TRUE(b) << tipo;
        ASSERT_TRUE(b->LoadGriglia(false, 0)) << tipo;
        b->FillGriglia(nullptr);
        t << "== " << b->GetNomeSezione(0) << " (" << b->NomeFileGriglia << ")\n";
        int senzaEtichetta = Scrivi(t, *b->Griglia);
        if (b->GrigliaDati) senzaEtichetta += Scrivi(t, *b->GrigliaDati);
        if (b->GrigliaDati2) {
            t << "-- final data\n";
            senzaEtichetta += Scrivi(t, *b->GrigliaDati2);
        }
        EXPECT_EQ(senzaEtichetta, 0) << b->NomeFileGriglia.toStdString();
    };
    for (const int tipo : {SezBatteriaCond, SezBatteriaEvap, SezBatteriaElettrica})
        scheda(tipo);

    auto* resistenza = dynamic_cast<CBatteriaElettricaSect*>(coil(SezBatteriaElettrica));
    ASSERT_TRUE(resistenza);
    resistenza->ConSezionatore = 1;
    resistenza->Sezionatore.IdDescrInverter = 40151;
    resistenza->ConDistanziale = 1;
    resistenza->LunghezzaDistanziale = 100;
    coil(SezBatteriaEvap)->Separatore = 2;
    t << "== with their options\n";
    for (const int tipo : {SezBatteriaEvap, SezBatteriaElettrica})
        scheda(tipo);
    t.flush();
    EXPECT_TRUE(zantest::matchesGolden(out.toUtf8(),
                                       QStringLiteral("tests/sections/coils/golden/schede_batterie.txt")));
}

// Every label of these layouts has its text in both languages, and the copy
// of product line 2 holds the same cells.
TEST_F(CoilSheets, TheLayoutsLabelsExistInBothLanguagesAndLine2HasTheSameCells) {
    static const QRegularExpression etichetta(QStringLiteral("/d(\\d+)"));
    for (const char* lingua : {"Italiano", "English"}) {
        ASSERT_TRUE(thePrintTextTable.Open(QString::fromLatin1(lingua), 0)) << lingua;
        for (const char* nome : kLayouts) {
            const QStringList celle = Celle(Layout(QString::fromLatin1(nome)));
            ASSERT_FALSE(celle.isEmpty()) << nome;
            for (const QString& c : celle)
                for (auto it = etichetta.globalMatch(c); it.hasNext();) {
                    const int id = it.next().captured(1).toInt();
                    if (id <= 1) continue; // the section's position and number
                    QString testo;
                    thePrintTextTable.GetText(id, testo);
                    EXPECT_FALSE(testo.trimmed().isEmpty())
                        << lingua << ": " << nome << " " << c.toStdString();
                }
        }
        thePrintTextTable.Close();
    }
    for (const char* nome : kLayouts)
        EXPECT_EQ(Celle(Layout(QString::fromLatin1(nome))),
                  Celle(Layout(QStringLiteral("Jov/") + QString::fromLatin1(nome))))
            << nome;
}

} // namespace
