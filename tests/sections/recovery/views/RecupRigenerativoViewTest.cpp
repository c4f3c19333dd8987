// The run-around form offscreen on a run-around section at the head of the
// demo unit of line 2: its controls with their ids, texts and styles, the
// fixed combos, the coil lists from the catalogue, the calculation through
// the button and the result rows, the combos and edits that drop the
// results, the red notice, hints 4 and 5, line 1's empty form, the caption.
// Pictures of the calculated form (summer check and limit warnings), of the
// red notice and of line 1 go to the folder ZAN_SCREENSHOTS names (run
// with QT_SCALE_FACTOR=1.5 for 144 dpi).
#include "sections/recovery/views/RecupRigenerativoView.h"

#include "foundation/controls/views/ClrButton.h"
#include "foundation/controls/views/DAOCombo.h"
#include "foundation/controls/views/EditH.h"
#include "foundation/controls/views/Label.h"
#include "foundation/text/Language.h"
#include "platform/profile/Profile.h"
#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "sections/framework/StartupTables.h"
#include "sections/framework/views/SectionViewFactory.h"
#include "sections/recovery/runaround/calcolo/RisultatiRigenerativo.h"
#include "tests/sections/recovery/runaround/calcolo/RigenerativoFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace zan {
// Builds the form on the section and offer held by the inherited fixture, drives it through its
// control ids and then checks both the widgets and the section's fields. SetUp points the text
// table, the profile and a prepared coil catalogue at test data, and pagina() opens a form on
// whatever the section holds at that moment. Tests therefore set section, offer and product line
// first and open the form afterwards. The text archive folder, the form's profile pointer, the
// catalogue, the product line and the coil component are shared by the process, so whatever a test
// swaps has to be put back.
void RegistraViste_recovery(CRegistroViste& registro);
} // namespace zan

using namespace zan;
using namespace zantest;

namespace {

// Two names differ by one underscore: vista is the form opened by pagina(), while vista_, whose
// messaggi one test prints, is inherited. s_, offer_, macchine_, prezzi_, limiti_, comp_ and
// previous_ are inherited too.
class VistaRigenerativo : public RigenerativoFixture {
protected:
    void SetUp() override {
        RigenerativoFixture::SetUp();
        // An ASSERT that fails in the base SetUp returns only from that function, so the failure
        // has to be checked here before its objects are used.
        if (HasFatalFailure()) return;
        // The folder is set before the table is opened, so that Open finds the staged texts.
        text::SetArchiveFolder(stage("archivi"));
        ::theTextTable.Open(QStringLiteral("English"), 0);
        ASSERT_TRUE(cartella.isValid());
        profilo = std::make_unique<Profile>(cartella.filePath(QStringLiteral("Zan.ini")));
        CRecupRigenerativoView::SetProfilo(profilo.get());
        // Coils of section type 32 for the unit's machine in the catalogue.
        macchina = offer_.GetNumeroMacchina(99);
        theCatalogoSezioni().Svuota();
        // The read-only connection is closed while the rows are written. The inner block then
        // closes the writing connection before macchine_ is opened again and the catalogue loaded
        // from it.
        macchine_.close();
        {
            db::Database d;
            ASSERT_TRUE(d.open(path("macchine.mdb"), db::Access::ReadWrite));
            // Each tuple is id, role, rows, geometry, height. Role 2 feeds combo 1300, role 1
            // combo 1301 and role 3 combo 1310, so the RE list gets two coils (10 and 11) and the
            // other two lists one each.
            for (const auto& [id, ruolo, ranghi, geometria, altezza] :
                 std::vector<std::tuple<int, int, int, int, int>>{
                     {11, 2, 8, 94, 1000}, {10, 2, 6, 94, 1000}, {20, 1, 8, 94, 1000}, {30, 3, 6, 1, 960}})
                ASSERT_NO_FATAL_FAILURE(inserisci(d, id, ruolo, ranghi, geometria, altezza));
        }
        ASSERT_TRUE(macchine_.open(path("macchine.mdb"), db::Access::ReadOnly));
        QString error;
        ASSERT_TRUE(theCatalogoSezioni().Carica(macchine_, prezzi_, &error)) << error.toStdString();
        // Empties the three coils the base fixture may have filled, so that a form opened without
        // stored ids has to take its coils from the catalogue.
        s_->BattRE = s_->BattRM = s_->BattFR = {};
        // Counts the redraw requests sent over the bus. The lambda captures the fixture, so the
        // connection is kept as a member beside the counter.
        ridisegni = messageBus().listen(msg::RefreshUnitView, [this](unsigned, WParam, LParam) {
            ++ridisegnate;
            return 0;
        });
    }
    // A coil row of section type 32 for the unit's machine, with its run-around values.
    void inserisci(db::Database& d, int id, int ruolo, int ranghi, int geometria, int altezza) {
        // The DELETE before each INSERT lets an id be written again without a duplicate. The
        // arguments are not in parameter order: ruolo comes last, as %6, for TIPOBATTRECUPERO. For
        // id 10 with 6 rows the description becomes "JOV 6R 10", the text the list test expects.
        // The second INSERT names no columns, so its five values depend on the table's column
        // order.
        ASSERT_TRUE(d.execScript(
            QStringLiteral(
                "DELETE FROM [SEZIONE BATTERIA] WHERE IDBATTERIA = %1; INSERT INTO [SEZIONE BATTERIA] "
                "(IDBATTERIA, SECTTYPE, IDMACCHINA, DESCRBATT, GEOMETRIA, TUBO, ALETTA, PASSO, NRANGHI, "
                "NCIRCUITI, RISERVA10, ALTEZZA, LARGHEZZA, RANGHI, CIRCUITI, MATALETTA, PASSOALETTE, "
                "MATTUBI, "
                "TIPOBATTRECUPERO) VALUES (%1, 32, %2, 'JOV %3R %1', %4, 0, 1, 2.5, %3, 12, 1, %5, 1500, %3, "
                "12, 1, 2.5, 0, %6); DELETE FROM [SEZIONE BATTERIA RIGENERATIVO] WHERE IDBATTERIA = %1; "
                "INSERT INTO [SEZIONE BATTERIA RIGENERATIVO] VALUES (%1, 0.12, 0.4, 0, -1, -1);")
                .arg(id)
                .arg(macchina)
                .arg(ranghi)
                .arg(geometria)
                .arg(altezza)
                .arg(ruolo)))
            << d.lastError().message.toStdString();
    }
    // The form goes first, while its profile and the text table still exist. The static profile
    // pointer is cleared next, because the profile itself is freed only when the fixture is
    // destroyed.
    void TearDown() override {
        vista.reset();
        CRecupRigenerativoView::SetProfilo(nullptr);
        ::theTextTable.Close();
        text::SetArchiveFolder(QString());
        RigenerativoFixture::TearDown();
    }

    // Section, document and type are set before the initial update, which fills the controls. A
    // second call replaces the form, so pointers to the earlier form or its controls must not be
    // used after it. The fixture keeps ownership.
    CRecupRigenerativoView* pagina() {
        vista = std::make_unique<CRecupRigenerativoView>();
        vista->section = s_;
        vista->documento = &offer_;
        vista->tipoSezione = SezRecuperatoreRigenerativo;
        vista->resize(1100, 820);
        vista->InviaInitialUpdate();
        return vista.get();
    }
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. A missing id
    // or a control of another class is reported with its id, and null is returned.
    template <class W> W* ctl(int id) {
        W* w = qobject_cast<W*>(vista->Control(id));
        EXPECT_NE(w, nullptr) << id;
        return w;
    }
    QString testo(int id) { return ctl<QLabel>(id)->text(); }
    // Selecting all first makes the keys replace the old value instead of adding to it. Real key
    // events also raise the edit signals of user input, which setText would not.
    void digita(int id, const QString& t) {
        auto* e = ctl<QLineEdit>(id);
        e->selectAll();
        QTest::keyClicks(e, t);
    }
    // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the
    // signal is emitted by hand to reach handlers connected to it.
    static void scegliIndice(QComboBox* c, int i) {
        c->setCurrentIndex(i);
        Q_EMIT c->activated(i);
    }
    // The form is shown and grabbed even when no folder is set, so the drawing is exercised in
    // every run and only the saving is optional. A failed ASSERT here leaves this helper, not the
    // calling test.
    void foto(const QString& nome) {
        vista->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(vista.get()));
        QApplication::processEvents();
        const QImage img = vista->grab().toImage();
        ASSERT_FALSE(img.isNull());
        const QString folder = qEnvironmentVariable("ZAN_SCREENSHOTS");
        if (folder.isEmpty()) return;
        QDir().mkpath(folder);
        // The name carries the effective resolution: a pixel ratio of 1.5 gives 96 * 1.5 = 144, as
        // in "rigenerativo-linea1-144dpi.png".
        img.save(QDir(folder).filePath(
            QStringLiteral("%1-%2dpi.png").arg(nome).arg(qRound(96 * vista->devicePixelRatioF()))));
    }

    // Members are destroyed in reverse order, so the folder declared here outlives the profile
    // whose ini file lies in it.
    QTemporaryDir cartella;
    std::unique_ptr<Profile> profilo;
    std::unique_ptr<CRecupRigenerativoView> vista;
    Connection ridisegni;
    int ridisegnate = 0;
    int macchina = 0;
    // Declared before notifier_, which is initialised by dereferencing it.
    ScopedRecordingNotifier notifierScope_;
    RecordingNotifier& notifier_ = *notifierScope_;
};

TEST_F(VistaRigenerativo, ControlsTextsStylesAndFixedCombos) {
    CRecupRigenerativoView* p = pagina();
    EXPECT_EQ(p->objectName(), QStringLiteral("CRecupRigenerativoView"));
    for (int id :
         {1300, 1301, 1310, 1047, 1014, 1048, 1015, 1044, 1020, 1027, 1034, 1039, 1050, 1161, 1309, 1303})
        EXPECT_TRUE(qobject_cast<QComboBox*>(p->Control(id))) << id;
    for (int id : {1010, 1012, 1011, 1021, 1302, 1017, 1026, 1032, 1009, 1013, 1018, 1019, 1022, 1023,
                   1024, 1029, 1036, 1037, 1042, 1043, 1028, 1025, 1035, 1030, 1040, 1038, 1051, 1049})
        EXPECT_TRUE(qobject_cast<controls::CEditHNum*>(p->Control(id))) << id;
    EXPECT_EQ(p->Control(1300)->objectName(), QStringLiteral("ctl1300"));
    EXPECT_EQ(testo(10641), ::theTextTable.Text(148250));
    EXPECT_EQ(testo(1314), ::theTextTable.Text(148220));
    EXPECT_EQ(testo(1330), ::theTextTable.Text(148700));
    EXPECT_EQ(ctl<QPushButton>(1045)->text(), ::theTextTable.Text(148470));
    EXPECT_EQ(ctl<QCheckBox>(1311)->text(), ::theTextTable.Text(148320));
    EXPECT_EQ(ctl<controls::CClrButton>(1045)->BackgroundColor(), QColor(255, 0, 0));
    EXPECT_EQ(ctl<controls::CClrButton>(1045)->TextColor(), QColor(Qt::white));
    EXPECT_EQ(ctl<QLabel>(1376)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_TRUE(ctl<QLabel>(1376)->font().bold());
    EXPECT_EQ(ctl<QLabel>(1297)->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    // isHidden looks at the control's own flag. isVisible would be false for all of them, as the
    // form has not been shown.
    EXPECT_TRUE(p->Control(1227)->isHidden());
    EXPECT_TRUE(p->Control(1161)->isHidden());
    EXPECT_FALSE(p->Control(1302)->isEnabled());
    // The fixed lists: text -> data in insertion order.
    auto* glicole = ctl<QComboBox>(1015);
    ASSERT_EQ(glicole->count(), 4);
    EXPECT_EQ(glicole->itemText(2), ::theTextTable.Text(148510));
    EXPECT_EQ(glicole->itemData(3).toInt(), 3);
    EXPECT_EQ(ctl<QComboBox>(1044)->count(), 1);
    EXPECT_EQ(ctl<QComboBox>(1047)->count(), 1);
    EXPECT_EQ(ctl<QComboBox>(1050)->count(), 5);
    auto* sep = ctl<QComboBox>(1161);
    ASSERT_EQ(sep->count(), 3); // line 2
    EXPECT_EQ(sep->itemData(2).toInt(), 2);
    EXPECT_EQ(ctl<QComboBox>(1303)->itemText(1), ::theTextTable.Text(148720));
    // The calculation kind is hidden below FF 4, and shows the stored kind.
    EXPECT_TRUE(p->Control(1309)->isHidden());
    // The index is the stored kind itself: choosing index 2 in CombosAndEditsDropTheResults leaves
    // Tolleranza at 2.
    EXPECT_EQ(ctl<QComboBox>(1309)->currentIndex(), 1);
    profilo->WriteProfileInt(QStringLiteral("Options"), QStringLiteral("FF"), 4);
    // The option is written first and a new form opened after it. The first form is gone from here
    // on, so p has to be taken again before the result rows are read.
    pagina();
    EXPECT_FALSE(vista->Control(1309)->isHidden());
    // The results start at "0".
    EXPECT_EQ(p = vista.get(), vista.get());
    for (int r = 0; r < kRigheRigenerativo; ++r)
        EXPECT_EQ(p->TestoRisultato(r, 0), QStringLiteral("0"));
    EXPECT_EQ(testo(1324), QStringLiteral("0"));
}

TEST_F(VistaRigenerativo, OpeningANewSectionFillsTheListsWithTheirFirstRows) {
    CRecupRigenerativoView* p = pagina();
    auto* re = ctl<QComboBox>(1300);
    // Coils 10 and 11 are the two rows of role 2. The 6-row coil 10 leads, although 11 was
    // inserted first.
    ASSERT_EQ(re->count(), 2);
    EXPECT_EQ(re->itemText(0), QStringLiteral("JOV 6R 10"));
    EXPECT_EQ(re->currentIndex(), 0);
    // Opening the form also writes to the section: the first row of each list becomes the stored
    // coil when none was stored.
    EXPECT_EQ(s_->selectedBattTabella, 10);
    EXPECT_EQ(s_->selectedBattRecTabella, 20);
    EXPECT_EQ(s_->selectedBattFreddaTabella, 30);
    EXPECT_TRUE(s_->BattFR.Scelta);
    // Choosing the other RE row loads it.
    scegliIndice(re, 1);
    // Activating the row stores its id, loads its data (coil 11 has 8 rows, coil 10 has 6) and
    // marks the section as not calculated.
    EXPECT_EQ(s_->selectedBattTabella, 11);
    EXPECT_EQ(s_->BattRE.Riga.Ranghi, 8);
    EXPECT_FALSE(s_->Calcolata);
    (void)p;
}

TEST_F(VistaRigenerativo, CalculateShowsTheResultRows) {
    CRecupRigenerativoView* p = pagina();
    limiti_.clear();
    QTest::mouseClick(ctl<QPushButton>(1045), Qt::LeftButton);
    ASSERT_TRUE(s_->Calcolata) << vista_.messaggi.join('|').toStdString();
    EXPECT_EQ(p->TestoRisultato(RigaRE, 0), QStringLiteral("22.6")); // the scripted pair's RE outlet
    EXPECT_EQ(p->TestoRisultato(RigaRM, 3), QStringLiteral("99/89"));
    EXPECT_EQ(p->TestoRisultato(RigaFR, 6), QStringLiteral("50.00"));
    EXPECT_EQ(testo(1324), QStringLiteral("56"));
    EXPECT_EQ(testo(1046), QStringLiteral("CR: BF P40 8R A"));
    EXPECT_EQ(testo(1342), QStringLiteral("HR: BC P40 8R B"));
    EXPECT_EQ(testo(1345), QStringLiteral("CW: BF P40 6R"));
    // Without the summer check the check rows stay at "0"; the box runs them.
    EXPECT_EQ(p->TestoRisultato(RigaPre, 0), QStringLiteral("0"));
    // No second press of the button follows: the click alone stores the flag and recalculates,
    // which fills the check rows.
    ctl<QCheckBox>(1311)->click();
    EXPECT_EQ(s_->Verifica, 1);
    EXPECT_EQ(p->TestoRisultato(RigaPre, 0), QStringLiteral("5.0"));
    EXPECT_EQ(p->TestoRisultato(RigaPostEst, 0), QStringLiteral("23.3"));
    EXPECT_GT(ridisegnate, 0);
}

TEST_F(VistaRigenerativo, CombosAndEditsDropTheResults) {
    pagina();
    // One user action and the state Calcolata must have after it. The actions are stored as
    // functions, so they run inside the loop and not while the table is built.
    struct Caso {
        const char* nome;
        std::function<void()> cambia;
        bool calcolata;
    };
    const std::vector<Caso> casi = {
        {"loop glycol 1048", [this] { scegliIndice(ctl<QComboBox>(1048), 1); }, false},
        {"cold-coil glycol 1015", [this] { scegliIndice(ctl<QComboBox>(1015), 2); }, false},
        {"second value kind 1020", [this] { scegliIndice(ctl<QComboBox>(1020), 1); }, false},
        {"duty kind 1050", [this] { scegliIndice(ctl<QComboBox>(1050), 3); }, false},
        {"edit 1010", [this] { digita(1010, QStringLiteral("25")); }, false},
        {"edit 1049", [this] { digita(1049, QStringLiteral("41")); }, false},
        // The calculation kind and the pack recalculate.
        {"calculation kind 1309", [this] { scegliIndice(ctl<QComboBox>(1309), 2); }, true},
        {"pack 1303", [this] { scegliIndice(ctl<QComboBox>(1303), 1); }, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Set by hand so that each case starts from a calculated section, whatever the case before
        // it left.
        s_->Calcolata = true;
        c.cambia();
        EXPECT_EQ(s_->Calcolata, c.calcolata) << notifier_.texts().join('|').toStdString();
    }
    // Read after the whole list has run, so these also show that the later cases, including the
    // two that recalculate, leave the earlier entries alone. Combos store the chosen index (1015
    // at index 2 gives tipoglicFredda 2) and edits the typed number.
    EXPECT_EQ(s_->Tolleranza, 2);
    EXPECT_EQ(s_->UmidPacco, 1);
    EXPECT_EQ(s_->tipoglicFredda, 2);
    EXPECT_EQ(s_->tipoPortLPostEst, 3);
    EXPECT_EQ(s_->tgin, 25);
    EXPECT_EQ(s_->tloutPostEst, 41);
}

TEST_F(VistaRigenerativo, MachineRefusedShowsTheRedNotice) {
    offer_.IDMacchina = 140;
    pagina();
    QTest::mouseClick(ctl<QPushButton>(1045), Qt::LeftButton);
    EXPECT_FALSE(s_->Calcolata);
    EXPECT_EQ(testo(1376), ::theTextTable.Text(30168));
    foto(QStringLiteral("rigenerativo-macchina"));
    // The machine is put back before REGOLAZIONE is cleared, so the second press is refused for
    // the regulation and not the machine. The same form then replaces the first notice with the
    // second.
    offer_.IDMacchina = 1;
    offer_.REGOLAZIONE = 0;
    QTest::mouseClick(ctl<QPushButton>(1045), Qt::LeftButton);
    EXPECT_EQ(testo(1376), ::theTextTable.Text(30169));
    foto(QStringLiteral("rigenerativo-regolazione"));
}

TEST_F(VistaRigenerativo, HintsFourAndFive) {
    // A loaded section (its stored coils, not calculated): hint 4 keeps them.
    s_->selectedBattTabella = 11;
    s_->selectedBattRecTabella = 20;
    s_->selectedBattFreddaTabella = 30;
    pagina();
    // Coil 11 is the second row of its list, so a form that fell back to the first row would show
    // 10 here.
    EXPECT_EQ(ctl<QComboBox>(1300)->currentData().toInt(), 11);
    // Hint 5 is sent before hint 4, and neither may replace the stored coil or calculate while
    // TestMode is off.
    updateHints().UpdateAllViews(nullptr, hint::SectionsLoaded);
    updateHints().UpdateAllViews(nullptr, hint::UnitRecalculated);
    EXPECT_EQ(s_->selectedBattTabella, 11);
    EXPECT_FALSE(s_->Calcolata); // outside the regression test
    // In the regression test hint 4 calculates.
    offer_.TestMode = true;
    updateHints().UpdateAllViews(nullptr, hint::UnitRecalculated);
    EXPECT_TRUE(s_->Calcolata);
    EXPECT_EQ(vista->TestoRisultato(RigaRE, 0), QStringLiteral("22.6"));
    // A form opened on a calculated section shows its stored coils.
    pagina();
    EXPECT_EQ(ctl<QComboBox>(1300)->currentData().toInt(), 11);
    EXPECT_EQ(ctl<QComboBox>(1310)->currentData().toInt(), 30);
    EXPECT_EQ(vista->TestoRisultato(RigaRE, 0), QStringLiteral("22.6"));
    // Hint 1090, the test run, calculates.
    s_->Calcolata = false;
    // TestMode is still on from above. Calcolata was cleared just before, so only a new
    // calculation can set it again.
    updateHints().UpdateAllViews(nullptr, hint::TestRun);
    EXPECT_TRUE(s_->Calcolata);
}

TEST_F(VistaRigenerativo, OpeningAReloadedSectionKeepsEachStoredCoil) {
    // Each list gets a first row that is not the stored one.
    {
        db::Database d;
        ASSERT_TRUE(d.open(path("macchine.mdb"), db::Access::ReadWrite));
        // Coil 21 has 6 rows against the 8 of stored coil 20, and coil 31 has 4 against the 6 of
        // coil 30, so both newcomers come first in their lists. List 1300 needs no extra row, as
        // coil 10 already precedes 11. The catalogue is not loaded again, yet the form lists the
        // new rows.
        ASSERT_NO_FATAL_FAILURE(inserisci(d, 21, 1, 6, 94, 1000));
        ASSERT_NO_FATAL_FAILURE(inserisci(d, 31, 3, 4, 1, 960));
    }
    s_->selectedBattTabella = 11;
    s_->selectedBattRecTabella = 20;
    s_->selectedBattFreddaTabella = 30;
    pagina();
    ASSERT_EQ(ctl<QComboBox>(1301)->count(), 2);
    EXPECT_EQ(ctl<QComboBox>(1301)->itemData(0).toInt(), 21);
    for (const auto& [combo, id] : {std::pair{1300, 11}, {1301, 20}, {1310, 30}})
        EXPECT_EQ(ctl<QComboBox>(combo)->currentData().toInt(), id) << combo;
    EXPECT_EQ(s_->selectedBattTabella, 11);
    EXPECT_EQ(s_->selectedBattRecTabella, 20);
    EXPECT_EQ(s_->selectedBattFreddaTabella, 30);
    // The row counts tell the coils apart: 8 means coil 20 was loaded and not 21, and 6 means coil
    // 30 and not 31.
    EXPECT_EQ(s_->BattRM.Riga.Ranghi, 8);
    EXPECT_EQ(s_->BattFR.Riga.Ranghi, 6);
    // Hint 4 refills them the same way.
    updateHints().UpdateAllViews(nullptr, hint::UnitRecalculated);
    // Refilling a combo can move its current row to the first entry, so the stored ids are checked
    // again after the hint.
    EXPECT_EQ(s_->selectedBattRecTabella, 20);
    EXPECT_EQ(s_->selectedBattFreddaTabella, 30);
}

TEST_F(VistaRigenerativo, LineOneHasEmptyListsAndOnlyRedraws) {
    SetLineaProdotto(1);
    pagina();
    EXPECT_EQ(ctl<QComboBox>(1300)->count(), 0);
    EXPECT_EQ(ctl<QComboBox>(1161)->count(), 9);
    // Opening the form may already have asked for redraws, so the press is measured against this
    // count and not against zero.
    const int prima = ridisegnate;
    QTest::mouseClick(ctl<QPushButton>(1045), Qt::LeftButton);
    EXPECT_FALSE(s_->Calcolata);
    EXPECT_GT(ridisegnate, prima);
    // The scripted component recorded no pair, so the press ended without asking for a coil
    // calculation.
    EXPECT_TRUE(comp_->coppie.empty());
    foto(QStringLiteral("rigenerativo-linea1"));
}

TEST_F(VistaRigenerativo, CaptionAndRegistration) {
    pagina();
    QLabel didascalia;
    // The label's address travels in the WParam. The form writes the caption into it and answers
    // 1.
    EXPECT_EQ(SendMessage(vista.get(), msg::SectionCaption, WParam(&didascalia), 0), 1);
    EXPECT_FALSE(didascalia.text().isEmpty());
    CRegistroViste registro;
    RegistraViste_recovery(registro);
    // CreaPagina hands over a raw pointer, which is owned here. The cast then shows which form was
    // registered for the section type.
    std::unique_ptr<CPaginaSezione> pg(registro.CreaPagina(SezRecuperatoreRigenerativo));
    EXPECT_TRUE(dynamic_cast<CRecupRigenerativoView*>(pg.get()));
}

// The form after a calculation through the staged coil component, with the
// summer check and coil-limit warnings, as a sales engineer sees it.
TEST_F(VistaRigenerativo, CalculatedThroughTheStandIn) {
    // SetCoilComponent returns the component it replaces. The one kept in previous_ becomes active
    // and the scripted one waits in finto, which keeps it alive until the swap back.
    auto finto = coilcalc::SetCoilComponent(std::move(previous_));
    s_->Verifica = 1;
    s_->portata = 9000;
    s_->tgin = -5;
    s_->umgin = 80;
    s_->tginRec = 22;
    s_->umginRec = 45;
    // The shipped limit rows are start-up's; this form's come from the test.
    std::vector<infoCfgLimiteCoil>& limiti =
        const_cast<std::vector<infoCfgLimiteCoil>&>(theTabelleAvvio().LimitiCoil());
    // The limit table is shared by the process, so a full copy is kept for putting it back. The
    // test's rows must be in place before the button is pressed.
    const std::vector<infoCfgLimiteCoil> prima = limiti;
    limiti = {Limite(1, -4, 40, 30, 60), Limite(2, 10, 40, 30, 49), Limite(3, 20, 35, 5, 15)};
    pagina();
    QTest::mouseClick(ctl<QPushButton>(1045), Qt::LeftButton);
    // From the swap to the end only EXPECT is used in this body. An ASSERT would return early and
    // leave the test's limits and the other component in place for the tests that follow.
    EXPECT_TRUE(s_->Calcolata);
    EXPECT_FALSE(testo(1380).isEmpty());
    EXPECT_NE(vista->TestoRisultato(RigaPostPr, 0), QStringLiteral("0"))
        << coilcalc::CodiceErrore(s_->RisultatiPostPr) << " " << s_->MessaggioLimiti.toStdString() << " "
        << notifier_.texts().join('|').toStdString();
    foto(QStringLiteral("rigenerativo-calcolato"));
    limiti = prima;
    // Puts the scripted component back and refills previous_, so the base TearDown finds both as
    // its SetUp left them.
    previous_ = coilcalc::SetCoilComponent(std::move(finto));
}

} // namespace
