// The damper sheet on a three-damper box of a sized unit: the sizes typed
// on each page (width x height) go back into the record of the box that
// carries the damper, the others keep theirs, and the sheet opened again
// shows them. The production view's click that opens the sheet.
#include "foundation/text/Language.h"
#include "sections/mixing/CamereMiscela.h"
#include "tests/ui/FrameFixture.h"
#include "tests/ui/PaletteUnit.h"
#include "ui/views/DamperSheet.h"

#include <QLineEdit>
#include <QTabWidget>

namespace zantest {
namespace {

using namespace zan;

class MixingBoxDampers : public ShownFrameFixture {};

TEST_F(MixingBoxDampers, SizesTypedOnEachPageComeBackToTheirOwnRecord) {
    BuildFromPalette(*frame, {1090, 1092, 1094});
    const int at = IndiceDelTipo(offer(), SezCameraMiscela3);
    ASSERT_GE(at, 0);
    auto* box = dynamic_cast<CCamereMiscela*>(offer().GetSezione(at));
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->Camera2 && box->Camera3);
    // The unit brought into line as its price does it: the dampers are sized.
    ASSERT_TRUE(offer().PreparaSezioni());
    CCamereMiscela* camere[] = {box, box->Camera2.get(), box->Camera3.get()};
    const infoSerranda prima[] = {box->Serranda, box->Camera2->Serranda, box->Camera3->Serranda};
    const int lunghezza = box->Lunghezza;

    struct Scelta {
        int pagina, B, H;
    };
    // The recirculation damper (page 2) and the outdoor-air damper (page 3).
    const Scelta scelte[] = {{1, 710, 420}, {2, 640, 390}};
    ScopedDialogScript script([&](QDialog& d, const QString& name) {
        EXPECT_EQ(name, QStringLiteral("CDlgDimSerrandeSheet"));
        auto& sheet = static_cast<CDlgDimSerrandeSheet&>(d);
        for (const Scelta& s : scelte) {
            sheet.Tabs()->setCurrentIndex(s.pagina); // the user opens the damper's page
            sheet.Page(s.pagina)->Control<QLineEdit>(12530)->setText(QString::number(s.B));
            sheet.Page(s.pagina)->Control<QLineEdit>(12520)->setText(QString::number(s.H));
        }
        return int(QDialog::Accepted);
    });
    bool lunghezzaModificata = true;
    ASSERT_EQ(RunDamperSheet(*box, *box, box->Camera2.get(), box->Camera3.get(), lunghezzaModificata),
              QDialog::Accepted)
        << said().toStdString();
    // The heights change the box's length: the sheet says so and leaves the
    // length the box computes from its new dampers.
    EXPECT_EQ(lunghezzaModificata, box->Lunghezza != lunghezza);
    const int dopo = box->Lunghezza;
    EXPECT_EQ(box->GetLunghezza(), dopo);
    EXPECT_EQ(box->Serranda.B, prima[0].B) << "the box's own damper is left alone";
    EXPECT_EQ(box->Serranda.H, prima[0].H);
    for (const Scelta& s : scelte) {
        SCOPED_TRACE(s.pagina);
        const infoSerranda& r = camere[s.pagina]->Serranda;
        EXPECT_EQ(r.B, s.B);
        EXPECT_EQ(r.H, s.H);
        EXPECT_EQ(r.testo, QStringLiteral("%1x%2").arg(s.B).arg(s.H));
        EXPECT_EQ(r.NSERR, prima[s.pagina].NSERR);
        EXPECT_EQ(r.TIPOY, prima[s.pagina].TIPOY) << "the position is kept";
    }

    // Opened again, each page shows its record.
    CDlgDimSerrandeSheet again(*box, *box, box->Camera2.get(), box->Camera3.get());
    again.Inizializza();
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(p);
        ASSERT_NE(again.Page(p), nullptr);
        again.Tabs()->setCurrentIndex(p);
        EXPECT_EQ(again.Page(p)->Control<QLineEdit>(12530)->text(), QString::number(camere[p]->Serranda.B));
        EXPECT_EQ(again.Page(p)->Control<QLineEdit>(12520)->text(), QString::number(camere[p]->Serranda.H));
    }
    EXPECT_TRUE(unscripted.isEmpty());
}

// The production view's click on a box's damper cell: the sheet on the
// box's damper holders, each page titled with its damper's caption; a new
// height tells the user the length is computed again, and gives the new
// length, unless the box's length does not follow its dampers (a damper on
// the end wall).
struct CasoProduzione {
    const char* nome;
    int pulsante, tipo;
    int opzione26; // -1 keeps the default (63, the end wall)
    int pagina;    // the damper whose height the user types
    bool avviso;
};

class MixingBoxDampersProduction : public ShownFrameFixture,
                                   public ::testing::WithParamInterface<CasoProduzione> {};

const CasoProduzione kCasiProduzione[] = {
    {"Type7LinkedDamperOnTheRoof", 1153, SezCameraMiscela2, -1, 1, true},
    {"Type6OnTheEndWall", 1089, SezCameraMiscela, -1, 0, false},
    {"Type6OnTheRoof", 1089, SezCameraMiscela, 61, 0, true},
};

TEST_P(MixingBoxDampersProduction, TheClickSizesTheDampersAndTellsWhenTheLengthFollows) {
    const CasoProduzione& c = GetParam();
    BuildFromPalette(*frame, {c.pulsante, 1092, 1094});
    const int at = IndiceDelTipo(offer(), c.tipo);
    ASSERT_GE(at, 0);
    auto* box = dynamic_cast<CCamereMiscela*>(offer().GetSezione(at));
    ASSERT_NE(box, nullptr);
    if (c.opzione26 > 0) {
        ASSERT_TRUE(box->SetValoreAccessorio(26, c.opzione26));
    }
    ASSERT_TRUE(offer().PreparaSezioni()) << said().toStdString();
    CBaseSect* portatrice = box->GetOffsetDisegno(c.pagina + 1);
    ASSERT_NE(portatrice, nullptr);
    const int altezza = int(portatrice->Serranda.H) + 100;
    QStringList titoli;
    ScopedDialogScript script([&](QDialog& d, const QString&) {
        auto& sheet = static_cast<CDlgDimSerrandeSheet&>(d);
        for (int i = 0; i < sheet.Tabs()->count(); ++i)
            titoli << sheet.Tabs()->tabText(i);
        sheet.Tabs()->setCurrentIndex(c.pagina);
        sheet.Page(c.pagina)->Control<QLineEdit>(12520)->setText(QString::number(altezza));
        return int(QDialog::Accepted);
    });
    program.messages->clear();
    const EsitoSerrandeProduzione esito = ApriSerrandeProduzione(*box, frame);
    EXPECT_TRUE(esito.aperto);
    EXPECT_TRUE(esito.accettato);
    QStringList attesi;
    for (int n = 1; n <= 3 && box->GetOffsetDisegno(n); ++n)
        attesi << box->GetCodiceExtra(n);
    EXPECT_EQ(titoli, attesi);
    EXPECT_EQ(portatrice->Serranda.H, altezza);
    EXPECT_EQ(esito.lunghezzaNuova, c.avviso);
    EXPECT_EQ(program.messages->texts().size(), c.avviso ? 1 : 0) << said().toStdString();
    if (c.avviso) {
        EXPECT_EQ(program.messages->texts().value(0), thePrintTextTable.Text(710110));
        EXPECT_FALSE(thePrintTextTable.Text(710110).trimmed().isEmpty());
        EXPECT_EQ(esito.lunghezza, box->GetLunghezza());
    }
    // A section without dampers to size opens nothing.
    const int filtro = IndiceDelTipo(offer(), SezFiltroCella);
    ASSERT_GE(filtro, 0);
    EXPECT_FALSE(ApriSerrandeProduzione(*offer().GetSezione(filtro), frame).aperto);
    EXPECT_TRUE(unscripted.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Casi, MixingBoxDampersProduction, ::testing::ValuesIn(kCasiProduzione),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace
} // namespace zantest
