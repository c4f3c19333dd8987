// The damper size sheet on the demo unit's mixing box: the classes and the
// size check (the 50 mm allowance, the count), the record shown and written
// back under the width x height convention, a position change that keeps
// the length, a refused size put back, Cancel, and one to three pages.
#include "ui/DamperSheet.h"
#include "offer/DemoUnit.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionTypes.h"
#include "tests/sections/recovery/RecuperatoreProva.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/ui/FrameFixture.h"
#include "ui/views/DamperSheet.h"

#include "foundation/controls/views/DAOCombo.h"
#include "foundation/text/Language.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>

namespace zantest {
namespace {

using zan::CDlgDimSerrandeSheet;

// The classes hang on exact values. Among the negative ones only the number of nines differs: five
// give class 4, six give class 2 and seven give class 3. In the last group 60 and 230 lie right
// beside 61 and 229, and still give 0.
TEST(DamperRules, ClassesOfTheArrangementValues) {
    for (int d : {61, 93, 9998, 9999, -99999})
        EXPECT_EQ(zan::ClasseSerranda(d), 4) << d;
    for (int d : {62, 94, 473, 474, -9999999})
        EXPECT_EQ(zan::ClasseSerranda(d), 3) << d;
    for (int d : {63, 229, -999999})
        EXPECT_EQ(zan::ClasseSerranda(d), 2) << d;
    for (int d : {0, -1, 60, 230})
        EXPECT_EQ(zan::ClasseSerranda(d), 0) << d;
}

// Class 2 compares count times width with the unit's width plus 50, and the height with the unit's
// height plus 50. Class 4 has no allowance on the width: 2 x 1000 passes and 2 x 1000.5 = 2001 is
// refused. Class 3 compares the damper's width with the unit's height, so 1550 passes even with a
// height of 3000; when rotated, the damper's height is compared instead. Class 0 has no size
// limit.
TEST(DamperRules, TheSizeCheckAgainstTheUnit) {
    struct Case {
        int classe, n;
        double W, H;
        bool ruotata, rifiutata;
    };
    // External size 2000 x 1500.
    for (const Case& c : {Case{2, 2, 1025, 800, false, false}, // 2050: exactly 50 over
                          {2, 2, 1025.5, 800, false, true},
                          {2, 1, 900, 1550, false, false},
                          {2, 1, 900, 1551, false, true},
                          {4, 2, 1000, 800, false, false},
                          {4, 2, 1000.5, 800, false, true},
                          {3, 1, 1550, 3000, false, false},
                          {3, 1, 1551, 100, false, true},
                          {3, 1, 100, 1551, true, true},
                          {0, 2, 5000, 5000, false, false}}) {
        EXPECT_EQ(zan::DimensioniRifiutate(c.classe, c.n, c.W, c.H, 2000, 1500, c.ruotata), c.rifiutata)
            << c.classe << " " << c.n << " " << c.W << " " << c.H;
    }
    // A count of 0 or 3 is refused in each class, even class 0, at a size that would fit easily.
    for (int classe : {0, 2, 3, 4})
        for (int n : {0, 3})
            EXPECT_TRUE(zan::DimensioniRifiutate(classe, n, 100, 100, 2000, 1500, false))
                << classe << " " << n;
    // 7200 m³/h are 2 m³/s, which through 1 m² give 2 m/s. A width of zero gives 0 instead of a
    // division by zero.
    EXPECT_DOUBLE_EQ(zan::VelocitaSerranda(7200, 1000, 1000), 2.0);
    EXPECT_DOUBLE_EQ(zan::VelocitaSerranda(7200, 0, 1000), 0.0);
}

// The tests work on the damper record of the demo unit's mixing box. The offer owns that section;
// box only points to it and is valid as long as the section stays in the unit.
class DamperSheet : public FrameFixture {
public:
    void SetUp() override {
        FrameFixture::SetUp();
        QString why;
        ASSERT_TRUE(zan::BuildDemoUnit(offer(), demo::kTaglio050, 7, &why)) << why.toStdString();
        for (int i = 0; i < offer().GetNumSezioni(); ++i)
            if (offer().GetSezione(i)->IdSezione == zan::SezCameraMiscela) box = offer().GetSezione(i);
        // Stops the test here if the demo unit has no mixing box, since every test of this fixture
        // may use the pointer.
        ASSERT_NE(box, nullptr);
        program.messages->clear();
    }
    // Finds a field by its control id: 12530 is the width, 12520 the height, 12531 the number of
    // dampers, 10110 the velocity and 10100 the horizontal distance. The page is counted by
    // damper, not by tab.
    static QLineEdit* edit(CDlgDimSerrandeSheet& s, int id, int page = 0) {
        return s.Page(page)->Control<QLineEdit>(id);
    }
    zan::CBaseSect* box = nullptr;
};

TEST_F(DamperSheet, ShowsTheRecordAndWritesItBackAsWidthByHeight) {
    zan::infoSerranda& r = box->Serranda;
    r.B = 800;
    r.H = 600;
    r.NSERR = 1;
    // Left at zero so that the sheet has to fetch the flow itself.
    r.flusso = 0;
    r.PORTATA = 0;
    CDlgDimSerrandeSheet s(*box, *box);
    s.Inizializza();
    ASSERT_EQ(s.Tabs()->count(), 1);
    // The box's kind names the tab in the screen language.
    EXPECT_EQ(s.Tabs()->tabText(0), ::theTextTable.Text(10250).trimmed());
    EXPECT_EQ(edit(s, 12530)->text(), QStringLiteral("800"));
    EXPECT_EQ(edit(s, 12520)->text(), QStringLiteral("600"));
    EXPECT_FALSE(edit(s, 12531)->isEnabled());
    // A record without flow takes the unit's.
    EXPECT_EQ(r.flusso, offer().GetPortata(box->Posizione));
    // Guards the velocity check that follows: with a flow of 0 it would compare two zeros and
    // prove nothing.
    EXPECT_GT(r.flusso, 0);
    // The text is built with the same ten-digit format that the field is expected to use, so that
    // rounding cannot make them differ.
    EXPECT_EQ(edit(s, 10110)->text(), QString::number(zan::VelocitaSerranda(r.flusso, 800, 600), 'g', 10));

    edit(s, 12530)->setText(QStringLiteral("700"));
    edit(s, 12520)->setText(QStringLiteral("500"));
    ASSERT_TRUE(s.OnOK());
    EXPECT_EQ(r.B, 700);
    EXPECT_EQ(r.H, 500);
    // OK also rebuilds the text from the new sizes, width first.
    EXPECT_EQ(r.testo, QStringLiteral("700x500"));
    // The parser reads an outside text height first into the same fields.
    zan::infoSerranda letto(QStringLiteral("500x700"));
    EXPECT_EQ(letto.B, 700);
    EXPECT_EQ(letto.H, 500);
    // Reading "500x700" gives width 700 and height 500, and the parser rewrites its own text as
    // "700x500". The text that was passed in is therefore not what the record keeps.
    EXPECT_EQ(letto.testo, r.testo);
}

TEST_F(DamperSheet, APositionChangeKeepsTheLengthAndARefusedSizeIsPutBack) {
    zan::infoSerranda& r = box->Serranda;
    r.B = 800;
    r.H = 600;
    r.NSERR = 1;
    r.TIPOX = 4;
    r.TIPOY = 1;
    {
        CDlgDimSerrandeSheet s(*box, *box);
        s.Inizializza();
        auto* orizzontale = s.Page(0)->Control<zan::controls::CDAOCombo>(10150);
        orizzontale->SelectById(7);
        // The handler is called directly after the selection, so the test does not depend on the
        // combo sending a signal when it is set from code. Position 7 must leave the distance
        // field enabled.
        s.Page(0)->OnPosizioneOrizzontale();
        EXPECT_TRUE(edit(s, 10100)->isEnabled());
        edit(s, 10100)->setText(QStringLiteral("35"));
        ASSERT_TRUE(s.OnOK());
        // Moving the damper from position 4 to 7 and entering a distance must not report a changed
        // length.
        EXPECT_FALSE(s.IsLunghezzaModificata());
        EXPECT_EQ(r.TIPOX, 7);
        EXPECT_DOUBLE_EQ(r.POSX[0], 35);
    }
    // Three dampers are refused whatever the class; the size is put back.
    CDlgDimSerrandeSheet s(*box, *box);
    // The second sheet starts from the record as the first one left it, with the size still 800 x
    // 600 and one damper.
    s.Inizializza();
    // setText() reaches a line edit even when it is disabled, as the count field is in the test
    // above.
    edit(s, 12531)->setText(QStringLiteral("3"));
    edit(s, 12530)->setText(QStringLiteral("650"));
    EXPECT_FALSE(s.OnOK());
    EXPECT_EQ(s.result(), QDialog::Rejected);
    // The fields go back to what the record holds, the width included, although the count of 3
    // alone is enough for the refusal.
    EXPECT_EQ(edit(s, 12531)->text(), QStringLiteral("1"));
    EXPECT_EQ(edit(s, 12530)->text(), QStringLiteral("800"));
    ASSERT_EQ(program.messages->texts().size(), 1);
    EXPECT_EQ(program.messages->texts().first(), ::theTextTable.Text(110085));
    EXPECT_EQ(r.NSERR, 1);
}

// The record is written while the sheet is still open, so Cancel must put the old values back.
TEST_F(DamperSheet, CancelLeavesTheRecordsAndEachDamperHasItsPage) {
    zan::CBaseSect* altro = nullptr;
    for (int i = 0; i < offer().GetNumSezioni(); ++i)
        if (offer().GetSezione(i) != box) altro = offer().GetSezione(i);
    box->Serranda.B = 800;
    box->Serranda.H = 600;
    box->Serranda.NSERR = 1;
    // A copy, not a reference: the sheet changes the record itself.
    const zan::infoSerranda prima = box->Serranda;
    {
        // The last three sections are the dampers of pages 0, 1 and 2. With the second one null
        // there are two tabs, and tab 1 belongs to page 2. Any other section of the unit will do
        // as the third damper, as only its record is needed.
        CDlgDimSerrandeSheet s(*box, *box, nullptr, altro);
        // Titles are indexed by damper and must be set before Inizializza() builds the tabs.
        s.m_strTitoli[2] = QStringLiteral("Terza");
        s.Inizializza();
        ASSERT_EQ(s.Tabs()->count(), 2);
        EXPECT_EQ(s.Tabs()->tabText(1), QStringLiteral("Terza"));
        // A page is not initialised until it is needed: the third damper already has its tab here,
        // but its page has not been filled.
        EXPECT_FALSE(s.Page(2)->Inizializzata());
        s.Page(0)->Control<zan::controls::CDAOCombo>(10140)->SelectById(8);
        s.Page(0)->OnPosizioneVerticale();
        edit(s, 12530)->setText(QStringLiteral("500"));
        // Updating the velocity reads the fields into the record, so the width is 500 there before
        // any OK.
        s.Page(0)->AggiornaVelocita();
        EXPECT_EQ(box->Serranda.B, 500);
        s.resize(s.sizeHint().expandedTo(QSize(420, 380)));
        s.show();
        QApplication::processEvents();
        const QString dir = QDir::currentPath() + QStringLiteral("/pictures");
        QDir().mkpath(dir);
        EXPECT_TRUE(s.grab().save(dir + QStringLiteral("/damper-sheet.png")));
        s.reject();
    }
    EXPECT_EQ(box->Serranda.B, prima.B);
    EXPECT_EQ(box->Serranda.TIPOY, prima.TIPOY);

    // Through the dialog runner.
    zan::ScopedDialogScript script([](QDialog& dlg, const QString& name) {
        EXPECT_EQ(name, QStringLiteral("CDlgDimSerrandeSheet"));
        // The script types into the sheet the runner has opened; the record changes from 600 to
        // 550 only if the runner handles the accepted answer like an OK.
        static_cast<CDlgDimSerrandeSheet&>(dlg).Page(0)->Control<QLineEdit>(12520)->setText(
            QStringLiteral("550"));
        return int(QDialog::Accepted);
    });
    bool lunghezza = true;
    EXPECT_EQ(zan::RunDamperSheet(*box, *box, nullptr, nullptr, lunghezza), QDialog::Accepted);
    EXPECT_EQ(box->Serranda.H, 550);
}

// The image has to follow the damper and not the tab: the third damper sits on tab 1, yet must
// show the third image, black, and not the blue one.
TEST_F(DamperSheet, TheThirdDamperKeepsItsOwnTabImageWithoutASecond) {
    // A strip of three 16-pixel images: red, blue, black.
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    QImage strip(48, 16, QImage::Format_RGB32);
    const QColor colori[] = {Qt::red, Qt::blue, Qt::black};
    for (int i = 0; i < 3; ++i)
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                strip.setPixelColor(16 * i + x, y, colori[i]);
    ASSERT_TRUE(strip.save(cartella.filePath(QStringLiteral("bitmap10123.bmp")), "BMP"));
    const QString prima = zan::theCartellaBmp();
    // The folder is a global setting, and the file name is appended to it, hence the closing
    // slash.
    zan::theCartellaBmp() = cartella.path() + u'/';
    zan::CBaseSect* altro = nullptr;
    for (int i = 0; i < offer().GetNumSezioni(); ++i)
        if (offer().GetSezione(i) != box) altro = offer().GetSezione(i);
    CDlgDimSerrandeSheet s(*box, *box, nullptr, altro);
    s.Inizializza();
    // Put back as soon as the tabs are built and before the next assertion, since a failed ASSERT
    // leaves the test at once and the other tests would inherit the temporary folder.
    zan::theCartellaBmp() = prima;
    ASSERT_EQ(s.Tabs()->count(), 2);
    const auto colore = [&](int tab) {
        // Takes the pixel near the middle of the icon, away from its edges.
        return s.Tabs()->tabIcon(tab).pixmap(16, 16).toImage().pixelColor(8, 8);
    };
    EXPECT_EQ(colore(0), QColor(Qt::red));
    EXPECT_EQ(colore(1), QColor(Qt::black));
}

// A heat exchanger's three dampers, which the exchanger owns: the sheet of the
// production view opens them through the section (one page each, the
// recirculation damper's only when it is fitted) and writes the sizes back
// into the dampers themselves, width by height.
TEST_F(DamperSheet, AnExchangersOwnDampersAreEditedThroughTheSection) {
    auto owned = std::make_unique<RecuperatoreProva>(zan::SezRecuperatoreRotativo);
    // The plain pointer is taken before the move, because owned is empty afterwards and the unit
    // holds the section.
    RecuperatoreProva* rec = owned.get();
    ASSERT_TRUE(offer().InsertSezione(0, std::move(owned)));
    for (int n : {1, 2, 3}) {
        zan::infoSerranda& r = rec->GetSerranda(n)->Serranda;
        r.B = 900;
        r.H = 400;
        r.NSERR = 1;
    }
    // Both ways of asking must give the same object; otherwise the sheet could edit one damper
    // while the checks below read another.
    ASSERT_EQ(rec->GetOffsetDisegno(1), rec->GetSerranda(1));
    ASSERT_EQ(rec->GetOffsetDisegno(3), rec->GetSerranda(3));
    zan::ScopedDialogScript script([](QDialog& dlg, const QString&) {
        auto& sheet = static_cast<CDlgDimSerrandeSheet&>(dlg);
        // One tab for each damper, the third included, since all three were given a size and a
        // count above.
        EXPECT_EQ(sheet.Tabs()->count(), 3);
        sheet.Page(0)->Control<QLineEdit>(12530)->setText(QStringLiteral("800"));
        sheet.Page(0)->Control<QLineEdit>(12520)->setText(QStringLiteral("500"));
        return int(QDialog::Accepted);
    });
    const zan::EsitoSerrandeProduzione esito = zan::ApriSerrandeProduzione(*rec, nullptr);
    EXPECT_TRUE(esito.aperto);
    EXPECT_TRUE(esito.accettato);
    EXPECT_EQ(rec->GetSerranda(1)->Serranda.B, 800);
    EXPECT_EQ(rec->GetSerranda(1)->Serranda.H, 500);
    // The third damper's page was not edited, so OK must leave its width at 900.
    EXPECT_EQ(rec->GetSerranda(3)->Serranda.B, 900);
}

} // namespace
} // namespace zantest
