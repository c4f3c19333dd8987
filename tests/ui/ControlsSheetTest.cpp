// The controls sheet on a scratch copy of the template control tables: the
// lists of product lines 1 and 2 with their default rows, the stored
// options (seven list records, then the fixed ones), a refused combination,
// the options shown again, the apply box and the roof, Cancel, the picture
// and the extra accessories page.
#include "ui/ControlsSheet.h"
#include "foundation/text/Language.h"
#include "offer/DemoUnit.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/views/SectionGridView.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/ui/FrameFixture.h"
#include "ui/views/ControlsSheet.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTabWidget>

namespace zantest {
namespace {

using zan::CDlgRegolazioneSheet;

// Each test gets a demo unit on template row 5 and a small controls database built from scratch,
// so the ids and values expected below can be traced to the rows inserted in SetUp. A test sets
// the offer's fields first and calls sheet() afterwards, because the sheet reads them while it is
// initialised.
class ControlsSheet : public FrameFixture {
public:
    void SetUp() override {
        FrameFixture::SetUp();
        ASSERT_TRUE(controls.open(QDir(program.programFolder()).filePath(QStringLiteral("regolazione.db")),
                                  zan::db::Access::Create));
        // Template 5 has accessories for lists 1, 2 and 4 only; its two rows with a NULL accessory
        // are the fixed options. Template 6 has one fixed option and no list. Accessory 202
        // carries the combination value -1, which OK has to refuse.
        ASSERT_TRUE(controls.execScript(QStringLiteral(R"(
CREATE TABLE REGOLAZIONE_TEMPLATE (IDTEMPLATERIGA INTEGER, IDCOMBOSELEZIONE INTEGER, IDACCCOMBO INTEGER,
    DEFAULTACC INTEGER, VALCOMBINAZIONE INTEGER, DISEGNAACC TEXT, ORDERACC INTEGER);
CREATE TABLE REGOLAZIONE_TEMPLATE_ACCESSORI (IDREGACC INTEGER PRIMARY KEY, IDDESCRACC INTEGER);
INSERT INTO REGOLAZIONE_TEMPLATE VALUES
    (5, 1, 101, 0, 10, 'T1', 1), (5, 1, 103, 1, 12, 'T3', 3), (5, 1, 102, 1, 11, 'T2', 2),
    (5, 2, 201, 0, 20, NULL, 1), (5, 2, 202, 0, -1, NULL, 2),
    (5, 4, 401, 1, 40, 'VM', 1),
    (5, 120, NULL, 0, 7, NULL, 0), (5, 105, NULL, 0, 3, NULL, 0),
    (6, 120, NULL, 0, 9, NULL, 0);
INSERT INTO REGOLAZIONE_TEMPLATE_ACCESSORI VALUES
    (101, 17250), (102, 17260), (103, 17280), (201, 90770), (202, 17240), (401, 17210);
)")));
        QString why;
        ASSERT_TRUE(zan::BuildDemoUnit(offer(), demo::kTaglio050, 7, &why)) << why.toStdString();
        // The template row is set after the unit is built, so that the sheet looks up the rows
        // inserted above.
        offer().IDTEMPLATERIGA = 5;
        // Some tests expect an exact number of messages, so whatever was said during the build is
        // dropped here.
        program.messages->clear();
    }
    // Returns a sheet that is already initialised. The picture callback is taken from the fixture
    // at this moment, so a test that wants a picture assigns disegno before the call; otherwise
    // the context carries an empty function.
    std::unique_ptr<CDlgRegolazioneSheet> sheet(int line = 2) {
        zan::RegolazioneContesto ctx;
        ctx.productLine = line;
        ctx.macchineLinea2 = &controls;
        ctx.disegno = disegno;
        auto s = std::make_unique<CDlgRegolazioneSheet>(QStringLiteral("Regolazione"), *doc, ctx);
        s->Inizializza();
        return s;
    }
    // Saves a picture of the dialog under the working directory, at least 640 x 420 pixels. The
    // events are processed after show() so that layout and painting are done before the grab.
    static void picture(QDialog& d, const QString& name) {
        d.resize(d.sizeHint().expandedTo(QSize(640, 420)));
        d.show();
        QApplication::processEvents();
        const QString dir = QDir::currentPath() + QStringLiteral("/pictures");
        QDir().mkpath(dir);
        EXPECT_TRUE(d.grab().save(dir + u'/' + name));
    }
    zan::db::Database controls;
    std::function<QString()> disegno;
};

TEST_F(ControlsSheet, LineTwoListsStartOnTheirDefaultsAndOkStoresSevenRecordsThenTheFixedOnes) {
    auto s = sheet();
    auto* p = s->Page1();
    // Accessories 102 and 103 are both marked as default. 103 is inserted earlier, but 102 has the
    // lower ORDERACC (2 against 3) and wins; 101 comes first in that order but is not marked.
    EXPECT_EQ(p->Lista(1)->GetSelectedId(), 102); // the first marked one in ORDERACC order
    EXPECT_EQ(p->Lista(1)->currentText(), ::theTextTable.Text(17260));
    EXPECT_EQ(p->Lista(2)->GetSelectedId(), 201); // none marked: the first
    // Template 5 has no row for list 3, so the list is disabled as well as empty.
    EXPECT_FALSE(p->Lista(3)->isEnabled());
    EXPECT_EQ(p->Lista(3)->count(), 0);
    EXPECT_TRUE(p->Applica()->isEnabled());
    EXPECT_EQ(s->windowTitle(), ::theTextTable.Text(29900));
    ASSERT_EQ(s->Tabs()->count(), 2);

    p->Lista(1)->SelectById(103);
    ASSERT_TRUE(s->OnOK());
    const auto& o = offer().OpzioniRegolazione;
    // Seven list records plus the two fixed options of template 5.
    ASSERT_EQ(o.size(), 9u);
    struct Expected {
        int combo, acc, val;
        const char* disegno;
    };
    // The record at index n - 1 belongs to list n, and a list without rows still takes its place
    // with -1 in all three numbers. The fixed options follow with 105 before 120, although 120 is
    // inserted first; their NULL accessory is stored as -1. The NULL drawing of accessory 201
    // becomes an empty text.
    const Expected attesi[] = {{1, 103, 12, "T3"}, {2, 201, 20, ""}, {-1, -1, -1, ""},
                               {4, 401, 40, "VM"}, {-1, -1, -1, ""}, {-1, -1, -1, ""},
                               {-1, -1, -1, ""},   {105, -1, 3, ""}, {120, -1, 7, ""}};
    for (size_t i = 0; i < o.size(); ++i) {
        EXPECT_EQ(o[i].idComboSelezione, attesi[i].combo) << i;
        EXPECT_EQ(o[i].idAccCombo, attesi[i].acc) << i;
        EXPECT_EQ(o[i].valCombinazione, attesi[i].val) << i;
        EXPECT_EQ(o[i].disegno, QString::fromUtf8(attesi[i].disegno)) << i;
    }

    // Opened again: each stored accessory is chosen again, only in enabled lists.
    offer().OpzioniRegolazione[2] = {3, 999, 1, {}};
    // The record for list 3 now names accessory 999, and the list must stay disabled and empty all
    // the same. List 1 showing 103 proves that the stored choice wins over the default 102.
    auto t = sheet();
    EXPECT_EQ(t->Page1()->Lista(1)->GetSelectedId(), 103);
    EXPECT_FALSE(t->Page1()->Lista(3)->isEnabled());
    EXPECT_EQ(t->Page1()->Lista(3)->count(), 0);
}

TEST_F(ControlsSheet, LineOneKeepsTheListsEmptyAndStoresResetRecords) {
    auto s = sheet(1);
    for (int n = 1; n <= zan::kListeRegolazione; ++n) {
        EXPECT_FALSE(s->Page1()->Lista(n)->isEnabled()) << n;
        EXPECT_EQ(s->Page1()->Lista(n)->count(), 0) << n;
    }
    ASSERT_TRUE(s->OnOK());
    ASSERT_EQ(offer().OpzioniRegolazione.size(), 9u);
    for (int i = 0; i < zan::kListeRegolazione; ++i)
        EXPECT_EQ(offer().OpzioniRegolazione[size_t(i)].idComboSelezione, -1) << i;
    // Index 7 is the first place after the seven list records, so the reset records must not be
    // left out or the fixed options would move forward.
    EXPECT_EQ(offer().OpzioniRegolazione[7].idComboSelezione, 105);
}

// Line 1 with a template row without fixed options: the sheet stores only
// the seven unset list records. Saved and opened again, the unit keeps its
// controls and the sheet shows the box ticked again.
TEST_F(ControlsSheet, LineOneControlsChosenInTheSheetComeBackWhenTheUnitIsOpenedAgain) {
    // Saving and loading below go through the program's own databases, so the offer has to be
    // connected to them first.
    auto& app = *program.app;
    offer().SetDatabases(&app.m_dbOfferte, &app.m_dbTemplateEdition, &app.m_dbOfferteTest);
    offer().TestMode = true; // no offer-number dialog
    // No row of the table belongs to template 7, so there are neither lists nor fixed options.
    offer().IDTEMPLATERIGA = 7;
    // The box starts cleared, so the single click below turns it on.
    offer().REGOLAZIONE = 0;
    {
        auto s = sheet(1);
        ASSERT_TRUE(s->Page1()->Applica()->isEnabled());
        s->Page1()->Applica()->click();
        ASSERT_TRUE(s->OnOK());
    }
    ASSERT_EQ(offer().REGOLAZIONE, 1);
    ASSERT_EQ(offer().OpzioniRegolazione.size(), size_t(zan::kListeRegolazione));
    ASSERT_TRUE(offer().SaveOfferta()) << program.messages->texts().join(u'\n').toStdString();
    // Cleared between saving and loading, so that the check below speaks for the load alone.
    program.messages->clear();
    ASSERT_TRUE(offer().LoadOfferta(offer().IDOffer, offer().IDOfferRighe, true));
    EXPECT_TRUE(program.messages->texts().isEmpty()) << program.messages->texts().join(u'\n').toStdString();
    EXPECT_EQ(offer().REGOLAZIONE, 1);
    EXPECT_EQ(offer().IDTEMPLATERIGA, 7);
    ASSERT_EQ(offer().OpzioniRegolazione.size(), size_t(zan::kListeRegolazione));
    // The unset records must come back as seven records with -1, not be dropped because they hold
    // no choice.
    for (const zan::opzioniRegolazione& r : offer().OpzioniRegolazione)
        EXPECT_EQ(r.idComboSelezione, -1);
    // A new sheet takes the tick from the reloaded REGOLAZIONE, since the first sheet was
    // destroyed before the save.
    auto t = sheet(1);
    EXPECT_TRUE(t->Page1()->Applica()->isChecked());
}

TEST_F(ControlsSheet, ACombinationWithoutValueIsRefusedAndTheOfferKeepsItsOptions) {
    // One recognisable record: an accepted OK would replace it with nine, so its survival shows
    // that nothing was written.
    offer().OpzioniRegolazione = {{1, 101, 10, {}}};
    auto s = sheet();
    // 202 is the accessory with the combination value -1. The refusal must give exactly one
    // message and leave the dialog unaccepted.
    s->Page1()->Lista(2)->SelectById(202);
    EXPECT_FALSE(s->OnOK());
    EXPECT_EQ(s->result(), QDialog::Rejected);
    ASSERT_EQ(program.messages->texts().size(), 1);
    EXPECT_EQ(program.messages->texts().first(), ::theTextTable.Text(29907));
    ASSERT_EQ(offer().OpzioniRegolazione.size(), 1u);
    EXPECT_EQ(offer().OpzioniRegolazione[0].idAccCombo, 101);
}

// The box acts on the offer at once, not at OK: the click changes the roof fields together with
// REGOLAZIONE, and Cancel has to restore all four.
TEST_F(ControlsSheet, TheApplyBoxAndItsRoofRuleAndCancel) {
    offer().REGOLAZIONE = 0;
    offer().Costruzione = 2;
    offer().VanoTecnico = 0;
    offer().ESECVANOTECNICO = 3;
    {
        auto s = sheet();
        // click() does nothing on a disabled box, so the expectations below also depend on the box
        // being enabled for template 5.
        s->Page1()->Applica()->click();
        EXPECT_EQ(offer().REGOLAZIONE, 1);
        EXPECT_EQ(offer().Costruzione, 1);
        EXPECT_EQ(offer().VanoTecnico, 1);
        EXPECT_EQ(offer().ESECVANOTECNICO, 2);
        s->reject();
    }
    EXPECT_EQ(offer().REGOLAZIONE, 0);
    EXPECT_EQ(offer().Costruzione, 2);
    EXPECT_EQ(offer().VanoTecnico, 0);
    EXPECT_EQ(offer().ESECVANOTECNICO, 3);

    // No roof, or a compartment already: nothing else changes.
    struct Case {
        short costruzione, vano;
    };
    // ESECVANOTECNICO is set to 3 each time because the rule, when it applies, turns it into 2; a
    // 3 afterwards shows that the rule did not act.
    for (const Case& c : {Case{0, 0}, Case{2, 1}}) {
        offer().REGOLAZIONE = 1;
        offer().Costruzione = c.costruzione;
        offer().VanoTecnico = c.vano;
        offer().ESECVANOTECNICO = 3;
        zan::ApplicaRegolazioneTetto(offer(), 2);
        EXPECT_EQ(offer().Costruzione, c.costruzione);
        EXPECT_EQ(offer().VanoTecnico, c.vano);
        EXPECT_EQ(offer().ESECVANOTECNICO, 3);
    }
    // Line 1 never.
    offer().Costruzione = 2;
    offer().VanoTecnico = 0;
    zan::ApplicaRegolazioneTetto(offer(), 1);
    EXPECT_EQ(offer().VanoTecnico, 0);

    // A template row without lists: the box is cleared and disabled.
    offer().IDTEMPLATERIGA = 6;
    // REGOLAZIONE is still 1 from the loop above. Initialising the sheet is enough to set it to 0;
    // no click or OK is needed.
    auto s = sheet();
    EXPECT_FALSE(s->Page1()->Applica()->isEnabled());
    EXPECT_FALSE(s->Page1()->Applica()->isChecked());
    EXPECT_EQ(offer().REGOLAZIONE, 0);
}

TEST_F(ControlsSheet, ThePictureIsShownAndDeletedAndTheAccessoriesPageStoresItsQuantities) {
    const QString file = QDir(program.programFolder()).filePath(QStringLiteral("disegnoReg-1.bmp"));
    // The path is captured by value because disegno is a fixture member and outlives the local
    // variable.
    disegno = [file] {
        QImage img(300, 200, QImage::Format_RGB32);
        img.fill(QColor(200, 220, 255));
        EXPECT_TRUE(img.save(file, "BMP"));
        return file;
    };
    auto s = sheet();
    EXPECT_FALSE(s->Page1()->Disegno()->pixmap().isNull());
    // The sheet deletes the file once it is loaded, so the label has to keep the pixels itself.
    EXPECT_FALSE(QFile::exists(file));
    picture(*s, QStringLiteral("controls-sheet.png"));

    zan::CBaseSect* extra = offer().RegolazioneExtra.get();
    ASSERT_NE(extra, nullptr);
    s->Tabs()->setCurrentIndex(1);
    auto* acc = s->Page2();
    ASSERT_TRUE(acc->Inizializzata());
    EXPECT_EQ(acc->Titolo()->text(), ::theTextTable.Text(29914));
    const auto& g = acc->Grid()->param();
    ASSERT_GE(g.rowCount(), 1);
    const int id = acc->Grid()->model().GetValoreCella(1, zan::CSectionGridModel::ColAccessorio);
    // Checked before the lookups below, since indexing the map with a missing id would insert an
    // empty entry and hide the error.
    ASSERT_TRUE(extra->Accessori.contains(id));
    // A quantity below 1 is expected as "0" in the grid; from 1 upwards the number itself is
    // shown.
    EXPECT_EQ(g.value(1, zan::CSectionGridModel::ColLibera),
              extra->Accessori[id].quantita >= 1 ? QString::number(extra->Accessori[id].quantita)
                                                 : QStringLiteral("0"));
    picture(*s, QStringLiteral("controls-accessories.png"));
    acc->Grid()->param().SetValue(1, zan::CSectionGridModel::ColLibera, QStringLiteral("3"));
    s->Tabs()->setCurrentIndex(0); // leaving the page stores it
    EXPECT_DOUBLE_EQ(extra->Accessori[id].quantita, 3);
    ASSERT_TRUE(s->OnOK());
    // Read through the offer again, so the check holds even if OK had replaced the section behind
    // the pointer.
    EXPECT_DOUBLE_EQ(offer().RegolazioneExtra->Accessori[id].quantita, 3);
}

// Leaving the page has already written the 7 into the section when Cancel comes, so Cancel must
// restore the old quantity and not merely skip the storing. It must do so in the same section
// object, which the test goes on reading through its pointer.
TEST_F(ControlsSheet, CancelPutsTheAccessoriesBack) {
    zan::CBaseSect* extra = offer().RegolazioneExtra.get();
    auto s = sheet();
    s->Tabs()->setCurrentIndex(1);
    ASSERT_GE(s->Page2()->Grid()->param().rowCount(), 1);
    const int id = s->Page2()->Grid()->model().GetValoreCella(1, zan::CSectionGridModel::ColAccessorio);
    const double prima = extra->Accessori[id].quantita;
    s->Page2()->Grid()->param().SetValue(1, zan::CSectionGridModel::ColLibera, QStringLiteral("7"));
    s->Tabs()->setCurrentIndex(0);
    EXPECT_DOUBLE_EQ(extra->Accessori[id].quantita, 7);
    s->reject();
    EXPECT_DOUBLE_EQ(extra->Accessori[id].quantita, prima);

    // The script answers in place of a user and takes only the dialog's name and result into
    // account; the nine records at the end show that an accepted answer stores the options as OnOK
    // does.
    zan::ScopedDialogScript script([](QDialog&, const QString& name) {
        EXPECT_EQ(name, QStringLiteral("CDlgRegolazioneSheet"));
        return int(QDialog::Accepted);
    });
    zan::RegolazioneContesto ctx;
    ctx.productLine = 2;
    ctx.macchineLinea2 = &controls;
    EXPECT_EQ(zan::RunControlsSheet(*doc, ctx), QDialog::Accepted);
    EXPECT_EQ(offer().OpzioniRegolazione.size(), 9u);
}

} // namespace
} // namespace zantest
