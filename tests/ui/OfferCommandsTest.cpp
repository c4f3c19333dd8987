// The offer and unit commands of the main window: save, open, new offer,
// new unit and delete unit, with their enabling rules.
#include "foundation/options/views/ConfigSheet.h"
#include "foundation/options/views/FolderEdit.h"
#include "foundation/text/Language.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "platform/ui/MessageCodes.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/ui/DemoUnitFrame.h"
#include "ui/StartWizard.h"
#include "ui/ZanDoc.h"
#include "ui/views/CommandTable.h"
#include "ui/views/DialogRunner.h"
#include "ui/views/ImportOffer.h"
#include "ui/views/MainFrame.h"
#include "ui/views/PriceDialog.h"
#include "ui/views/SelAhuWizard.h"

#include "foundation/controls/views/DAOCombo.h"
#include "foundation/controls/views/EditH.h"
#include "ui/views/Grid1.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace zan;
using zantest::FrameFixture;
namespace demo = zantest::demo;

namespace {

// Runs the main window's offer commands on a demo unit and checks three things after each: the
// offer in memory, the rows in the offers database and the messages told. Commands are started
// through the frame's handlers, its command table or the message bus, and they block while a
// dialog is up. So dialog scripts, scripted answers and timers have to be in place before the
// command starts. Failures are provoked by dropping a table or by bracketing a command with
// refuseWrites and allowWrites, and count then reads the database back.
class OfferCommands : public zantest::DemoUnitFrameFixture {
public:
    // Compares whole texts, so a message with details added to it does not count, and one told
    // twice fails as well.
    bool saidOnce(const QString& text) { return program.messages->texts().count(text) == 1; }
    // Gives the first column of the first row, not the number of rows, so it also reads single
    // values such as IDCOMPANY. A query that fails or finds no row gives -1, which cannot pass for
    // an expected 0 or 1.
    int count(const QString& sql) {
        CDBOfferte& db = program.app->m_dbOfferte;
        if (!db.OpenQuery(sql) || !db.HasRow()) return -1;
        const int n = db.GetInt(1);
        db.CloseQuery();
        return n;
    }
    // The offers database refuses every write from now on, as a read-only
    // file does, until allowWrites.
    void refuseWrites() {
        // SQLite keeps this setting for the connection, not in the file: writes fail but reads
        // still work, and the schema stays whole.
        ASSERT_TRUE(program.app->m_dbOfferte.ExecuteSql(QStringLiteral("PRAGMA query_only = 1")));
    }
    void allowWrites() { program.app->m_dbOfferte.ExecuteSql(QStringLiteral("PRAGMA query_only = 0")); }
    // Saves the unit and loads it back into the frame, so that it has its
    // section views.
    void saveAndReload() {
        // The save has to come first because it gives the offer the id that the load needs; -1
        // means not saved. The sections are read back before LoadInfoSezioni makes the views, one
        // for each of the twelve. A failed ASSERT leaves this helper only, not the test that
        // called it.
        frame->OnSaveOffer();
        ASSERT_NE(offer().IDOffer, -1) << said().toStdString();
        ASSERT_TRUE(offer().LoadOfferta(offer().IDOffer, -1, true));
        ASSERT_TRUE(frame->LoadInfoSezioni(nullptr));
        ASSERT_EQ(frame->m_nViews, 12);
    }
};

TEST_F(OfferCommands, ASavedOfferReopensThroughTheOfferDialogWithItsUnit) {
    EXPECT_FALSE(enabled(32833)) << "no offer id yet";
    frame->OnSaveOffer();
    const int idOffer = offer().IDOffer;
    ASSERT_NE(idOffer, -1) << program.messages->texts().join(u'\n').toStdString();
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(enabled(32833));
    EXPECT_TRUE(enabled(32834));

    // Empties the offer in memory, so the twelve sections found after reopening must have come
    // from the database.
    frame->OnNewOffer();
    EXPECT_EQ(offer().IDOffer, -1);
    EXPECT_EQ(offer().GetNumSezioni(), 0);

    // The dialog is accepted on its preselected row: the offer of message 1121.
    ScopedDialogScript script([&](QDialog&, const QString& name) {
        EXPECT_EQ(name, QStringLiteral("SelOfferDlg"));
        return int(QDialog::Accepted);
    });
    // The id travels in the message and is held in m_nOpenOfferId while the dialog is up. The
    // script picks no row itself, so getting idOffer back proves that the preselection worked.
    EXPECT_EQ(messageBus().send(msg::OpenOfferById, WParam(idOffer), 0), 1);
    EXPECT_EQ(offer().IDOffer, idOffer);
    EXPECT_EQ(offer().GetNumSezioni(), 12);
    EXPECT_EQ(frame->m_nOpenOfferId, -1) << "the preselection is reset afterwards";
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(OfferCommands, ARefusedSaveIsReportedAndKeepsTheUnitModified) {
    // The failures are told in the program's language.
    for (int id : {220402, 220403})
        ASSERT_FALSE(theTextTable.Text(id).trimmed().isEmpty()) << id;
    // Without this table the save cannot store the unit row. The loop above makes sure that the
    // texts for a refused save and a refused delete exist, as a blank text would prove little when
    // compared with what was told.
    ASSERT_TRUE(program.app->m_dbOfferte.ExecuteSql(QStringLiteral("DROP TABLE OFFERTE_RIGHE"), {}));
    frame->OnSaveOffer();
    EXPECT_TRUE(saidOnce(theTextTable.Text(220402))) << program.messages->texts().join(u'\n').toStdString();
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(offer().GetNumSezioni(), 12);
}

TEST_F(OfferCommands, DeletingTheOnlyUnitAsksAboutItAndStartsANewOffer) {
    frame->OnSaveOffer();
    const int idOffer = offer().IDOffer;
    ASSERT_NE(idOffer, -1);
    // No: nothing changes.
    program.messages->scriptAnswer(IDNO);
    frame->OnDeleteMachine();
    EXPECT_EQ(offer().IDOffer, idOffer);
    // Only the beginning and the end of the question are compared; what stands between them is
    // left open.
    EXPECT_TRUE(program.messages->texts().last().startsWith(theTextTable.Text(25130) + u'\n'));
    EXPECT_TRUE(program.messages->texts().last().endsWith(QStringLiteral(" ?")));

    program.messages->scriptAnswer(IDYES);
    // Once its last unit is gone the offer is not kept open: the id falls back to -1 and delete is
    // disabled. With a second unit left, the frame stays in the same offer instead.
    frame->OnDeleteMachine();
    EXPECT_EQ(offer().IDOffer, -1);
    EXPECT_TRUE(offer().RigheOfferta.empty());
    EXPECT_FALSE(enabled(32834));
}

TEST_F(OfferCommands, ARefusedDeleteIsReportedAndKeepsTheUnit) {
    frame->OnSaveOffer();
    const int idOffer = offer().IDOffer;
    ASSERT_NE(idOffer, -1);
    // The unit's row table is still there, so here the delete fails on the sections. The unit in
    // memory must not be cleared before the database has agreed.
    ASSERT_TRUE(program.app->m_dbOfferte.ExecuteSql(QStringLiteral("DROP TABLE offerta_sezioni"), {}));
    program.messages->scriptAnswer(IDYES);
    frame->OnDeleteMachine();
    EXPECT_TRUE(saidOnce(theTextTable.Text(220403))) << program.messages->texts().join(u'\n').toStdString();
    EXPECT_EQ(offer().IDOffer, idOffer);
    EXPECT_EQ(offer().GetNumSezioni(), 12);
}

TEST_F(OfferCommands, ThePriceCommandPricesTheUnitInThePriceDialog) {
    // Takes away any price the unit has, so that HasPrezzo afterwards can only be due to this
    // command.
    offer().ResetPrezzo();
    ASSERT_FALSE(offer().HasPrezzo());
    ASSERT_TRUE(enabled(32778));
    QStringList names;
    {
        // The inner block limits the script to this one command. The list of names must match
        // exactly, so a second dialog would fail the test as well.
        ScopedDialogScript script([&](QDialog&, const QString& name) {
            names << name;
            return int(QDialog::Accepted);
        });
        frame->Commands().Execute(32778);
    }
    EXPECT_EQ(names, QStringList{QStringLiteral("CDlgPrezziSheet")});
    EXPECT_TRUE(offer().HasPrezzo()) << offer().MotivoPrezzo.toStdString();
    EXPECT_GE(offer().GetNumSezioni(), 12) << "the check runs first and may add sections";
}

TEST_F(OfferCommands, ThePaletteSizeRequestTakesTheChosenSizeThroughTheWizard) {
    // The size command needs section views, which the unit has only after being loaded back into
    // the frame.
    saveAndReload();
    EXPECT_TRUE(enabled(32774));
    const int machine = offer().IDMacchina;
    // OK without a row changes nothing.
    {
        ScopedDialogScript script([](QDialog&, const QString& name) {
            EXPECT_EQ(name, QStringLiteral("CSelAHUDlgSheet"));
            return int(QDialog::Accepted);
        });
        // The bus answers 1 even though no size was chosen, so the result says nothing about the
        // choice; the unchanged machine id does.
        EXPECT_EQ(messageBus().send(msg::SizeSelection, 0, 0), 1);
    }
    EXPECT_EQ(offer().IDMacchina, machine);
    // A search for 10000 m³/h, the third row (machine 17) chosen.
    {
        ScopedDialogScript script([](QDialog& d, const QString&) {
            CSelAHUDlgPage1& p = *static_cast<CSelAHUDlgSheet&>(d).Pagina1();
            auto* flow = qobject_cast<controls::CEditHNum*>(p.Controllo(1009));
            // Setting the text from code emits neither textEdited nor editingFinished, so both are
            // sent by hand, as typing and leaving the field would do.
            flow->setText(QStringLiteral("10000"));
            Q_EMIT flow->textEdited(flow->text());
            Q_EMIT flow->editingFinished();
            // Selecting an entry from code does not emit activated either, and the page would not
            // hear of the choice without it.
            for (auto [id, value] : {std::pair{1211, 1}, std::pair{1212, 0}}) {
                auto* c = qobject_cast<QComboBox*>(p.Controllo(id));
                controls::CDAOCombo::SelectById(c, value);
                Q_EMIT c->activated(c->currentIndex());
            }
            // The search comes after all entries are made and before a row is chosen: row 3 means
            // the third hit of this search.
            static_cast<QPushButton*>(p.Controllo(1080))->click();
            p.Griglia()->OnSelezioneRiga(3, 1);
            return int(QDialog::Accepted);
        });
        EXPECT_EQ(messageBus().send(msg::SizeSelection, 0, 0), 1);
    }
    EXPECT_EQ(offer().IDMacchina, 17);
    EXPECT_EQ(offer().Base1, 1840);
    EXPECT_GE(offer().GetNumSezioni(), 12);
    EXPECT_FALSE(offer().DimensioniModificate[18]) << "the new size is the reference";
    EXPECT_TRUE(doc->IsModified());
    // Template mode: the command is off and does nothing.
    offer().ModoTemplate = true;
    EXPECT_FALSE(enabled(32774));
}

TEST_F(OfferCommands, SaveAndDeleteRefusedByAReadOnlyDatabaseChangeNothing) {
    const int offers = count(QStringLiteral("SELECT COUNT(*) FROM OFFERTE"));
    // Unlike a dropped table, this refuses the very first write. The number of offers must stay as
    // it was, so a refused save may not leave an offer without its unit.
    refuseWrites();
    frame->OnSaveOffer();
    allowWrites();
    EXPECT_TRUE(saidOnce(theTextTable.Text(220402))) << said().toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OFFERTE")), offers);
    EXPECT_EQ(offer().IDOffer, -1);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(offer().GetNumSezioni(), 12);

    // The same save now succeeds, which shows that the refused one left the unit in a state that
    // can still be saved.
    frame->OnSaveOffer();
    const int idOffer = offer().IDOffer, idRiga = offer().IDOfferRighe;
    ASSERT_NE(idOffer, -1) << said().toStdString();
    refuseWrites();
    program.messages->scriptAnswer(IDYES);
    frame->OnDeleteMachine();
    allowWrites();
    EXPECT_TRUE(saidOnce(theTextTable.Text(220403))) << said().toStdString();
    // The row is looked up by the id noted before the delete, so the stored unit is checked
    // independently of the offer in memory.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OFFERTE_RIGHE WHERE IDOFFERRIGHE = %1").arg(idRiga)),
              1);
    EXPECT_EQ(offer().IDOffer, idOffer);
    EXPECT_EQ(offer().GetNumSezioni(), 12);
}

TEST_F(OfferCommands, AnExportedOfferImportsAsANewOfferAndARefusedImportAddsNothing) {
    frame->OnSaveOffer();
    ASSERT_NE(offer().IDOffer, -1);
    QTemporaryDir folder;
    // Points the export at a temporary folder that is removed with the test. It is set before the
    // export file name is asked for, as that name includes the folder.
    program.app->profile().WriteProfileString(QStringLiteral("Path"), QStringLiteral("ExportPath"),
                                              folder.path());
    EXPECT_TRUE(enabled(32838));
    const QString file = offer().GetFileEsportazione();
    // The export runs under its wait dialog; its Cancel stops it and leaves no file.
    bool cancelled = false;
    // The command below does not return until the export ends, so Cancel has to be pressed from
    // inside it. A zero timer started beforehand fires as soon as the export lets events through,
    // when the wait dialog is already visible.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog*>(w) && w->isVisible())
                for (QLabel* l : w->findChildren<QLabel*>())
                    if (l->text() == QStringLiteral("Exporting OFFERTE...") && !cancelled) {
                        // Set before the click, so that no further matching label leads to a
                        // second one. The click goes to the first push button found in the dialog.
                        cancelled = true;
                        w->findChild<QPushButton*>()->click();
                    }
    });
    program.messages->clear();
    frame->Commands().Execute(32838);
    EXPECT_TRUE(cancelled) << "the wait dialog was up";
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(program.messages->texts().isEmpty()) << "a cancel is not told: " << said().toStdString();

    // The same command with no timer waiting runs to its end and writes the file that the imports
    // below read.
    frame->Commands().Execute(32838);
    ASSERT_TRUE(QFile::exists(file)) << file.toStdString() << said().toStdString();

    const auto importWith = [&](short number) {
        ScopedDialogScript script([&](QDialog& d, const QString& name) {
            EXPECT_EQ(name, QStringLiteral("ImportOfferta"));
            auto& dlg = static_cast<CDlgImportOfferta&>(d);
            dlg.Control<QLineEdit>(1018)->setText(file);
            dlg.Control<QLineEdit>(1010)->setText(QString::number(number));
            // OnOK is expected to give true in both imports, also in the one whose writes are
            // refused. The refusal therefore shows in the row count and the messages, not here.
            // OnOK has set the dialog's result by then, and the script just passes it on.
            EXPECT_TRUE(dlg.OnOK()) << said().toStdString();
            return d.result();
        });
        frame->Commands().Execute(32839);
    };
    const int offers = count(QStringLiteral("SELECT COUNT(*) FROM OFFERTE"));
    refuseWrites();
    importWith(4321);
    allowWrites();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OFFERTE")), offers);
    EXPECT_FALSE(program.messages->texts().isEmpty()) << "the refused import is reported";

    // Uses the same number again: the refused import must not have left a row that holds 4321, and
    // the count further down finds exactly one.
    importWith(4321);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OFFERTE")), offers + 1) << said().toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OFFERTE WHERE PROGR = 4321")), 1);
    EXPECT_EQ(offer().GetNumSezioni(), 12) << "the offer being edited stays";
}

TEST_F(OfferCommands, ARefusedCompanyUpdateIsReportedAndChangesNoOffer) {
    frame->OnSaveOffer();
    const int idOffer = offer().IDOffer;
    ASSERT_NE(idOffer, -1);
    // Zero is a known starting value: it must still be there after the refused update and be
    // replaced by the one that succeeds.
    ASSERT_TRUE(program.app->m_dbOfferte.ExecuteSql(
        QStringLiteral("UPDATE OFFERTE SET IDCOMPANY = 0 WHERE IDOFFER = ?"), {idOffer}));
    refuseWrites();
    program.messages->clear();
    frame->Commands().Execute(32893);
    allowWrites();
    EXPECT_TRUE(saidOnce(theTextTable.Text(168610))) << said().toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT IDCOMPANY FROM OFFERTE WHERE IDOFFER = %1").arg(idOffer)), 0);
    // The messages need no clearing here, because success and refusal have different texts and
    // each is counted by itself.
    frame->Commands().Execute(32893);
    EXPECT_TRUE(saidOnce(theTextTable.Text(168600))) << said().toStdString();
    EXPECT_NE(count(QStringLiteral("SELECT IDCOMPANY FROM OFFERTE WHERE IDOFFER = %1").arg(idOffer)), 0);
}

TEST_F(OfferCommands, TheOfferCommandsFollowTheirEnablingRules) {
    saveAndReload();
    offer().ModoTemplate = false;
    for (int id : {32775, 32777, 32833, 32774, 32834})
        EXPECT_TRUE(enabled(id)) << id;
    // The save wants a price or a glossary item (the loaded unit is not priced).
    offer().ResetPrezzo();
    EXPECT_FALSE(enabled(32776));
    // The price is still missing, so the glossary item alone enables the save. It stays in the
    // offer, so when 32776 is disabled below, the production drawing is the reason.
    offer().VociGlossario.push_back(VoceGlossario{QStringLiteral("Voce"), {}, 0, 1, QStringLiteral("Testo")});
    EXPECT_TRUE(enabled(32776));
    // The production drawing in place of the unit view: neither opening,
    // starting, sizing nor saving; deleting still is.
    frame->m_bProduzione = true;
    for (int id : {32775, 32777, 32833, 32774, 32776})
        EXPECT_FALSE(enabled(id)) << id;
    EXPECT_TRUE(enabled(32834));
    // Switched back first, so that the template rules below are seen by themselves; both modes
    // disable 32833 and 32774.
    frame->m_bProduzione = false;
    // Template mode: no new unit in the offer, no size selection.
    offer().ModoTemplate = true;
    EXPECT_FALSE(enabled(32833));
    EXPECT_FALSE(enabled(32774));
    EXPECT_TRUE(enabled(32775));
}

TEST_F(OfferCommands, TheToolCommandsFollowTheirEnablingRules) {
    EXPECT_FALSE(enabled(32838)) << "no offer id";
    EXPECT_FALSE(enabled(32774)) << "no section views";
    for (int id : {32839, 32773, 32828, 32835, 32893, 32780})
        EXPECT_TRUE(enabled(id)) << id;
    // The command is a switch that starts checked. Running it twice turns the recalculation off
    // and on again and leaves the frame as it was.
    EXPECT_TRUE(frame->Commands().Action(32780)->isChecked());
    frame->Commands().Execute(32780);
    EXPECT_FALSE(frame->m_bAutoRecalc);
    frame->Commands().Execute(32780);
    EXPECT_TRUE(frame->m_bAutoRecalc);
}

TEST_F(OfferCommands, TheOptionsArchivesAndGlossaryCommandsOpenTheirDialogs) {
    QStringList names, captions;
    // One script serves all three commands and notes the dialogs in the order they open. Rejecting
    // each one closes it without taking over any entry.
    ScopedDialogScript script([&](QDialog& d, const QString& name) {
        names << name;
        captions << d.windowTitle();
        return int(QDialog::Rejected);
    });
    for (int id : {32773, 32828, 32835})
        frame->Commands().Execute(id);
    EXPECT_EQ(names, (QStringList{QStringLiteral("CConfigSheet"), QStringLiteral("CArchiviSheet"),
                                  QStringLiteral("CDlgSelGlossario")}))
        << said().toStdString();
    EXPECT_EQ(captions.value(1), QStringLiteral("Gestione archivi"));
}

TEST_F(OfferCommands, RecalculateAllChecksTheUnitPricesItAndPreviewsThePriceDetail) {
    // No section, nothing calculated: the command is off.
    doc->SetModifiedFlag(false);
    // The modified flag is cleared beforehand, so the new offer starts with nothing left to save
    // and the unit ends with no sections.
    frame->Commands().Execute(32777);
    ASSERT_EQ(offer().GetNumSezioni(), 0);
    EXPECT_FALSE(enabled(32825));

    QString why;
    // Builds the sections directly in the offer, without saving or loading; that is enough to
    // enable the command.
    ASSERT_TRUE(BuildDemoUnitDodiciSezioni(offer(), demo::kTaglio050, &why)) << why.toStdString();
    ASSERT_TRUE(enabled(32825));
    offer().ResetPrezzo();
    // Takes the place of the real price detail view: it counts the calls and keeps the last
    // preview flag, so nothing has to be drawn.
    struct Vista : COffer::IVistaDettaglioPrezzi {
        int volte = 0;
        bool anteprima = false;
        bool Mostra(COffer&, grid::GridParam&, bool a) override {
            ++volte;
            anteprima = a;
            return true;
        }
    };
    // The view is registered for the class, not for one offer, so it is taken out again right
    // after the command and cannot reach later tests. Holding it here as well keeps it alive for
    // the checks that follow.
    auto vista = std::make_shared<Vista>();
    COffer::SetVistaDettaglioPrezzi(vista);
    frame->m_nPrintMode = 0;
    program.messages->clear();
    frame->Commands().Execute(32825);
    COffer::SetVistaDettaglioPrezzi(nullptr);
    EXPECT_EQ(vista->volte, 1) << said().toStdString();
    EXPECT_TRUE(vista->anteprima) << "the price detail is previewed";
    EXPECT_EQ(frame->m_nPrintMode, 1);
    EXPECT_TRUE(offer().HasPrezzo()) << offer().MotivoPrezzo.toStdString();
    EXPECT_GE(offer().GetNumSezioni(), 12) << "the check runs first and may add sections";
    EXPECT_TRUE(program.messages->texts().isEmpty()) << said().toStdString();
}

TEST_F(OfferCommands, ATemplateTakenInTheStartWizardIsLoadedUnderTheWaitDialog) {
    program.app->m_nProductLine = 2; // the line whose start wizard offers templates
    // A template unit of twelve sections, then an offer of its own.
    frame->m_templateSheet = [](CMainFrame& f) {
        f.Offer()->NuovaOfferta = true;
        return true;
    };
    frame->Commands().Execute(32959);
    const SceltaTemplate scelta{offer().IDOffer, offer().IDOfferRighe};
    ASSERT_GT(scelta.idRiga, 0) << said().toStdString();
    // The same sections are saved once more as an ordinary offer. Its id must differ from the
    // template's, or the checks below could not tell the two apart.
    offer().ModoTemplate = false;
    offer().NuovaOfferta = true;
    frame->OnSaveOffer();
    const int idOffer = offer().IDOffer, pos = offer().POSMACCHINA;
    ASSERT_NE(idOffer, -1) << said().toStdString();
    ASSERT_NE(idOffer, scelta.idOfferta);

    // The wizard takes the template; whether a wait dialog with text 12700
    // is up is looked at when the frame first lets events through.
    bool waitShown = false;
    // Replaces the start wizard: it loads the template into the offer and returns the code that
    // tells the frame so. It stays set for both commands below.
    frame->m_startWizard = [&](CMainFrame& f, bool reset) {
        EXPECT_TRUE(ApplicaTemplate(*f.Offer(), scelta, true, reset).caricato);
        // Started inside the wizard, the timer can fire only when events are next handled. If the
        // frame handled none while its wait dialog was up, waitShown would stay false.
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (qobject_cast<QDialog*>(w) && w->isVisible())
                    for (QLabel* l : w->findChildren<QLabel*>())
                        if (l->text() == theTextTable.Text(12700)) waitShown = true;
        });
        return int(StartTemplateCaricato);
    };
    // New unit in the offer: the template's sections, as a new unit row of
    // the same offer.
    frame->Commands().Execute(32833);
    EXPECT_TRUE(waitShown);
    EXPECT_EQ(offer().IDOffer, idOffer);
    // The new unit has no row id until it is saved, so the list two lines below holds just the one
    // row already stored.
    EXPECT_EQ(offer().IDOfferRighe, -1);
    EXPECT_EQ(offer().POSMACCHINA, pos);
    EXPECT_EQ(offer().RigheOfferta.size(), 1u) << "the offer's unit rows read back";
    EXPECT_EQ(offer().GetNumSezioni(), 12);
    EXPECT_EQ(frame->m_nViews, 12);
    EXPECT_FALSE(offer().ModoTemplate);
    EXPECT_FALSE(offer().InCaricamento);

    // New offer: the same, in no offer yet.
    waitShown = false;
    doc->SetModifiedFlag(false);
    // Unlike the new unit command, this one leaves the old offer, so the id must be -1 although
    // the wizard does the same work. The modified flag is cleared first because the unit just
    // loaded was never saved.
    frame->Commands().Execute(32777);
    EXPECT_TRUE(waitShown);
    EXPECT_EQ(offer().IDOffer, -1);
    EXPECT_EQ(offer().GetNumSezioni(), 12);
    EXPECT_EQ(frame->m_nViews, 12);
    EXPECT_FALSE(offer().ModoTemplate);
    EXPECT_FALSE(offer().InCaricamento);
}

TEST_F(OfferCommands, DeletingOneOfTwoUnitsStartsANewUnitInTheSameOffer) {
    frame->OnSaveOffer();
    const int idOffer = offer().IDOffer, first = offer().IDOfferRighe;
    ASSERT_NE(idOffer, -1) << said().toStdString();
    // The same unit again, as a second unit of the offer.
    offer().NuovaOfferta = false;
    // With NuovaOfferta off and NuovaRiga on, the save adds a unit row under the same offer id
    // instead of writing a second offer.
    offer().NuovaRiga = true;
    frame->OnSaveOffer();
    const int second = offer().IDOfferRighe;
    ASSERT_EQ(offer().IDOffer, idOffer);
    ASSERT_NE(second, first);
    ASSERT_EQ(offer().RigheOfferta.size(), 2u);

    program.messages->scriptAnswer(IDYES);
    frame->OnDeleteMachine();
    // The unit saved last is the current one, so the second row goes and the first stays. The
    // frame does not load that remaining unit but starts an empty one.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OFFERTE_RIGHE WHERE IDOFFER = %1").arg(idOffer)), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OFFERTE_RIGHE WHERE IDOFFERRIGHE = %1").arg(second)),
              0);
    EXPECT_EQ(offer().IDOffer, idOffer) << "still in the offer";
    EXPECT_EQ(offer().RigheOfferta.size(), 1u);
    EXPECT_EQ(offer().GetNumSezioni(), 0) << "a new, empty unit";
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(enabled(32833));
}

TEST_F(OfferCommands, AnotherLanguageChosenInTheOptionsRetranslatesTheMenus) {
    // The pointers are kept across the language change, so the menus have to be renamed in place
    // and not built anew.
    const QList<QMenu*> menus = frame->TopMenus();
    ASSERT_GE(menus.size(), 6);
    // The Machine menu, its title without the accelerator mark.
    const auto machineMenu = [&] { return menus.at(1)->title().remove(u'&'); };
    const QString before = machineMenu();
    ASSERT_EQ(before, QString(theTextTable.Text(12580)).remove(u'&'));
    ASSERT_EQ(program.app->m_optionsContext.language(), QStringLiteral("Italiano"));
    const auto chooseLanguage = [&](const QString& language) {
        ScopedDialogScript script([&](QDialog& d, const QString& name) {
            EXPECT_EQ(name, QStringLiteral("CConfigSheet"));
            auto& sheet = static_cast<options::CConfigSheet&>(d);
            auto* combo = sheet.GeneralPage()->findChild<controls::CDAOCombo*>(options::ControlName(1014));
            EXPECT_NE(combo, nullptr);
            // An ASSERT cannot be used in a lambda that returns a value, so a missing list is
            // reported above and skipped here.
            if (combo) combo->SelectByText(language);
            sheet.Buttons()->button(QDialogButtonBox::Ok)->click();
            return d.result();
        });
        frame->Commands().Execute(32773);
    };
    chooseLanguage(QStringLiteral("English"));
    EXPECT_EQ(program.app->m_optionsContext.language(), QStringLiteral("English")) << said().toStdString();
    // The text is looked up again, now in the new language, while before still holds the Italian
    // title.
    EXPECT_EQ(machineMenu(), QString(theTextTable.Text(12580)).remove(u'&'));
    EXPECT_NE(machineMenu(), before) << "the menus are in English now";
    // Checks the way back too, and leaves the program in the language it started with.
    chooseLanguage(QStringLiteral("Italiano"));
    EXPECT_EQ(machineMenu(), before);
}

} // namespace
