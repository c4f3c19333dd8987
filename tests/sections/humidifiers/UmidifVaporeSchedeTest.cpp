// The steam humidifier's data sheets, one layout per variant group: the
// figures every section has (length, size, weight, drop) come from the
// base, the provision sheet says what it leaves out, the atomiser sheet
// carries the sizing's figures and the model. Golden dump of the four.
#include "foundation/grid/CoreGrid.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "tests/sections/humidifiers/UmidificatoreFixture.h"
#include "tests/support/TestSupport.h"

#include <QTextStream>

namespace zantest {
namespace {

using namespace zan;

class UmidifVaporeSchede : public UmidificatoreFixture {
protected:
    void SetUp() override {
        UmidificatoreFixture::SetUp();
        if (HasFatalFailure()) return;
        report_ = theCartellaReport();
        theCartellaReport() = stage(QStringLiteral("rpt")) + QLatin1Char('/');
    }
    void TearDown() override {
        theCartellaReport() = report_;
        UmidificatoreFixture::TearDown();
    }
    QString report_;
};

// The sheet's non-empty cells, row by row.
QStringList celle(const CCoreGrid& g) {
    QStringList out;
    for (int r = 1; r <= g.GetRowCount(); ++r) {
        QStringList riga;
        for (int c = 1; c <= g.GetColCount(); ++c) {
            const QString v = g.GetValueRowCol(r, c);
            if (!v.trimmed().isEmpty()) riga << v;
        }
        if (!riga.isEmpty()) out << riga.join(QStringLiteral(" | "));
    }
    return out;
}

TEST_F(UmidifVaporeSchede, EachVariantsSheetCarriesItsFigures) {
    QByteArray dump;
    QTextStream t(&dump);
    for (int variante : {VaporePredisposizione, VaporeRete, VaporeProduttore, VaporeAtomizzatore}) {
        SCOPED_TRACE(variante);
        o_.RemoveAllSezioni();
        CUmidifVapore* s = vapore({{78, variante}});
        ASSERT_NE(s, nullptr);
        s->TempIngresso = 22;
        s->UmRelIngresso = 30;
        if (variante == VaporeAtomizzatore) {
            // Dry warm air: 4 g/kg lie well inside its saturation margin.
            s->TempIngresso = 30;
            s->UmRelIngresso = 10;
            s->DeltaX = 4;
            ASSERT_TRUE(s->CalcolaUmidificazioneAtomizzatore());
        } else if (variante != VaporePredisposizione) {
            s->PortataVapore = 24;
            s->Seleziona();
        }
        ASSERT_TRUE(s->IsValida());
        ASSERT_TRUE(s->LoadGriglia());
        ASSERT_TRUE(s->Griglia);
        s->FillGriglia(nullptr);
        const QStringList righe = celle(*s->Griglia);
        const QString tutto = righe.join(QLatin1Char('\n'));
        // The base's figures.
        EXPECT_TRUE(tutto.contains(QStringLiteral("%1 mm").arg(s->GetLunghezza()))) << tutto.toStdString();
        EXPECT_TRUE(tutto.contains(FormatNumber(s->GetPerditaCarico(0), 1) + QStringLiteral(" Pa")));
        // The heading: a provision is not headed as a steam humidifier.
        ASSERT_FALSE(righe.isEmpty());
        EXPECT_EQ(righe.first(),
                  variante == VaporePredisposizione ? thePrintTextTable.Text(102230) : s->GetNomeSezione(0));
        if (variante == VaporePredisposizione) {
            EXPECT_TRUE(righe.contains(thePrintTextTable.Text(104720))) << "the humidifier is not supplied";
            EXPECT_TRUE(tutto.contains(QStringLiteral("900 mm"))) << "its chamber";
        } else {
            EXPECT_TRUE(tutto.contains(FormatNumber(s->TempUscita, 2))) << "the outlet";
            EXPECT_TRUE(tutto.contains(FormatNumber(s->UmRelUscita, 2)));
        }
        if (variante == VaporeAtomizzatore) {
            const QString modello = s->CalcoloAtomizzatore[120].toString();
            ASSERT_FALSE(modello.isEmpty());
            EXPECT_TRUE(righe.contains(thePrintTextTable.Text(156670) + QLatin1Char(' ') + modello));
            const double rendimento = s->CalcoloAtomizzatore[0].toDouble();
            EXPECT_TRUE(tutto.contains(FormatNumber(RoundTo(rendimento * 100, 1), 2))) << "its efficiency";
            EXPECT_TRUE(tutto.contains(thePrintTextTable.Text(156440 + 10 * (s->NumeroCircuiti - 1))))
                << "its circuits";
            QString separatore;
            s->GetDescrizioneTecnica(3, QStringLiteral("/v3"), separatore);
            EXPECT_TRUE(righe.contains(separatore)) << "its separator";
            // Its nozzles are counted in whole numbers.
            ASSERT_GT(s->DatoPompa3, 0);
            EXPECT_TRUE(
                righe.contains(thePrintTextTable.Text(148158) + QStringLiteral(" | %1").arg(s->DatoPompa3)))
                << tutto.toStdString();
        }
        t << "== variant " << variante << " (" << s->GetNomeFileGriglia() << " -> " << s->NomeFileGriglia
          << ")\n";
        for (const QString& r : righe)
            t << "  " << r << "\n";
    }
    t.flush();
    EXPECT_FALSE(dump.contains("nan"));
    EXPECT_TRUE(matchesGolden(dump, QStringLiteral("tests/sections/humidifiers/golden/schede_vapore.txt")));
}

} // namespace
} // namespace zantest
