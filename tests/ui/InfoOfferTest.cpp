// The offer information sheet in its four modes: what each mode shows, the
// save choice, the print results, the terms of a language, the template
// kinds, the drawing settings, and the offer left as it was on Cancel.
#include "ui/InfoOffer.h"
#include "foundation/controls/views/DAOCombo.h"
#include "foundation/controls/views/EditH.h"
#include "foundation/options/views/Themes.h"
#include "foundation/text/Language.h"
#include "offer/DemoUnit.h"
#include "platform/ui/Clock.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionTypes.h"
#include "tests/ui/FrameFixture.h"
#include "ui/views/InfoOfferSheet.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>

namespace zantest {
namespace {

using zan::CInfoOfferSheet;
using zan::InfoOfferMode;

// Opens the offer sheet over the fixture document's offer, without a modal loop in most tests,
// sets its controls by numeric id and then checks the offer. The sheet writes many changes to the
// offer as they are made, so OnOK completes and keeps them while reject has to put the old values
// back. Modes and context values must be in place before Inizializza, which the pages depend on.
// The fixture also points the global drawings folder at the staged program and fixes the clock,
// since both feed what the sheet shows.
class InfoOffer : public FrameFixture {
public:
    // The context comes from the real profile and product line, then the PDF and internal-use
    // values are replaced so that a test does not depend on the profile. The mode is set between
    // the constructor and Inizializza because the tabs and visible controls follow from it.
    std::unique_ptr<CInfoOfferSheet> sheet(InfoOfferMode mode, bool pdf = false, int usoInterno = 0) {
        zan::InfoOfferContesto ctx =
            zan::ContestoInfoOfferta(&program.app->profile(), program.app->ProductLine());
        ctx.pdfPronto = pdf;
        ctx.usoInterno = usoInterno;
        auto s = std::make_unique<CInfoOfferSheet>(QStringLiteral("Offerta"), *doc, ctx);
        s->m_nMode = mode;
        s->Inizializza();
        return s;
    }
    // Looks on page 1 only. Ids repeat between pages: 1010 is the customer on page 1, the validity
    // term on page 2 and the ratio text on page 3, so a check must name the right page.
    static QWidget* c1(const CInfoOfferSheet& s, int id) { return s.Page1()->Control(id); }
    static bool checked(const CInfoOfferSheet& s, int id) {
        return s.Page1()->Control<QAbstractButton>(id)->isChecked();
    }
    // Visible in the sheet once shown (isVisible needs a shown window).
    static bool shown(const CInfoOfferSheet& s, int id) { return !c1(s, id)->isHidden(); }
    // The folder is made under the working directory of the test run; mkpath also succeeds when it
    // already exists.
    static QString outDir() {
        const QString dir = QDir::currentPath() + QStringLiteral("/pictures");
        QDir().mkpath(dir);
        return dir;
    }
    // Grows the sheet to at least 560 x 480 and lets pending layout and paint events run before
    // grabbing it. The sheet is hidden again afterwards, which leaves the controls' own hidden
    // flags alone, so shown() still works. It can be called after OnOK too, as it shows the sheet
    // itself.
    static void picture(CInfoOfferSheet& s, const QString& name) {
        s.resize(s.sizeHint().expandedTo(QSize(560, 480)));
        s.show();
        QApplication::processEvents();
        EXPECT_TRUE(s.grab().save(outDir() + u'/' + name));
        s.hide();
    }
    void SetUp() override {
        FrameFixture::SetUp();
        // The section pictures of the staged program, for the preview.
        drawings = zan::theCartellaDisegni();
        // The function returns a reference to a global, so this assignment affects all later
        // drawing in the process until TearDown undoes it.
        zan::theCartellaDisegni() = program.programFolder() + QStringLiteral("/disegni/");
    }
    void TearDown() override {
        // Put back so that a later test in the same process does not look for pictures in this
        // test's staged folder.
        zan::theCartellaDisegni() = drawings;
        FrameFixture::TearDown();
    }
    // Being a member, the clock is fixed before SetUp runs, so whatever the base creates there
    // already sees 12 March 2026. The date checks below rely on that day.
    zan::ScopedFixedClock clock{QDateTime(QDate(2026, 3, 12), QTime(9, 30))};
    QString drawings;
};

TEST_F(InfoOffer, SavingALaterUnitLocksTheOfferFieldsUntilNewOfferIsChosen) {
    offer().NuovaOfferta = false;
    offer().IDOffer = 4;
    offer().IDOfferRighe = 9;
    // Position 2 makes this a later unit of a stored offer. The customer fields belong to the
    // whole offer, so they start locked, while the unit's own fields such as the quantity (1032)
    // stay open.
    offer().POSMACCHINA = 2;
    auto s = sheet(InfoOfferMode::Salva);
    ASSERT_EQ(s->Tabs()->count(), 2);
    EXPECT_TRUE(checked(*s, 1157));
    for (int id : {1010, 1011, 1012, 1293})
        EXPECT_FALSE(c1(*s, id)->isEnabled()) << id;
    EXPECT_TRUE(c1(*s, 1016)->isEnabled());
    // These belong to printing: the exports, the print language and the diagram choice stay hidden
    // when saving.
    for (int id : {1230, 1023, 1169, 1176, 1228, 1229, 1170})
        EXPECT_FALSE(shown(*s, id)) << id;
    EXPECT_TRUE(shown(*s, 1156));
    EXPECT_TRUE(c1(*s, 1032)->isEnabled());

    s->Page1()->Control<QRadioButton>(1156)->setChecked(true);
    for (int id : {1010, 1011, 1012, 1293})
        EXPECT_TRUE(c1(*s, id)->isEnabled()) << id;
    // Choosing 1158 keeps the existing offer, so the customer fields lock again. OnOK then turns
    // the choice into the flags: no new offer, but a new row.
    s->Page1()->Control<QRadioButton>(1158)->setChecked(true);
    EXPECT_FALSE(c1(*s, 1010)->isEnabled());
    ASSERT_TRUE(s->OnOK());
    EXPECT_FALSE(offer().NuovaOfferta);
    EXPECT_TRUE(offer().NuovaRiga);
    picture(*s, QStringLiteral("info-offer-save.png"));
}

TEST_F(InfoOffer, TheSaveChoiceFollowsTheOfferAndSetsTheTwoFlags) {
    struct Case {
        bool nuovaOfferta;
        int idRiga;
        int checkedRadio;
        bool modificaEnabled;
    };
    // The preselected choice follows the stored state: a new offer gives 1156, a stored offer
    // without a row gives 1158, and a stored row gives 1157. Row id -1 means there is no row to
    // modify, so 1157 is disabled in the first two cases.
    for (const Case& c :
         {Case{true, -1, 1156, false}, Case{false, -1, 1158, false}, Case{false, 12, 1157, true}}) {
        offer().NuovaOfferta = c.nuovaOfferta;
        offer().IDOfferRighe = c.idRiga;
        auto s = sheet(InfoOfferMode::Salva);
        EXPECT_EQ(s->Page1()->SceltaSalvataggio(), c.checkedRadio) << c.idRiga;
        EXPECT_EQ(c1(*s, 1157)->isEnabled(), c.modificaEnabled) << c.idRiga;
        // Closed as Cancel before the next case, so that nothing this sheet wrote to the offer
        // carries over.
        s->reject();
    }
    struct Flags {
        int scelta;
        bool nuovaOfferta, nuovaRiga;
    };
    // A new offer implies a new row (1156), modifying sets neither flag (1157), and adding to the
    // offer sets only the row flag (1158).
    for (const Flags& f : {Flags{1156, true, true}, Flags{1157, false, false}, Flags{1158, false, true}}) {
        zan::ApplicaSceltaSalvataggio(offer(), f.scelta);
        EXPECT_EQ(offer().NuovaOfferta, f.nuovaOfferta) << f.scelta;
        EXPECT_EQ(offer().NuovaRiga, f.nuovaRiga) << f.scelta;
    }
}

TEST_F(InfoOffer, NewOfferNotAllowedDisablesItsChoice) {
    offer().NuovaOfferta = false;
    offer().IDOfferRighe = 3;
    {
        zan::InfoOfferContesto ctx;
        CInfoOfferSheet s(QStringLiteral("Offerta"), *doc, ctx);
        // Like the mode, this must be set before Inizializza, which disables the choice.
        s.m_bNuovaOffertaNonAmmessa = true;
        s.Inizializza();
        EXPECT_FALSE(c1(s, 1156)->isEnabled());
    }
    // The document's save path: mode 2 with the caller's value.
    zan::InstallInfoOfferSheet(*doc, &program.app->profile());
    ASSERT_TRUE(doc->m_saveSheet);
    QStringList seen;
    // The script takes the place of the user in the modal loop, and its return value becomes the
    // dialog's result. The cast relies on the sheet being the only dialog opened, which the list
    // of names confirms afterwards.
    zan::ScopedDialogScript script([&](QDialog& d, const QString& name) {
        auto& s = static_cast<CInfoOfferSheet&>(d);
        seen << name;
        EXPECT_EQ(s.m_nMode, InfoOfferMode::Salva);
        EXPECT_FALSE(c1(s, 1156)->isEnabled());
        return int(QDialog::Accepted);
    });
    // The 1 is the caller's value that rules out a new offer; accepting the sheet makes the save
    // path return true.
    EXPECT_TRUE(doc->m_saveSheet(*doc, 1));
    EXPECT_EQ(seen, QStringList{QStringLiteral("InfoOfferSheet")});
}

TEST_F(InfoOffer, PrintingShowsTheExportsTheLanguageAndTheDrawingPage) {
    // With the treatments not calculated there is no diagram to print: the box stays visible but
    // disabled and unchecked, and StampaDiagramma falls from 1 to 0 on opening, before any OK.
    offer().CALCOLATRATTAMENTI = 0;
    offer().StampaDiagramma = 1;
    auto s = sheet(InfoOfferMode::Stampa, /*pdf*/ true, /*usoInterno*/ 10);
    ASSERT_EQ(s->Tabs()->count(), 3);
    EXPECT_FALSE(c1(*s, 1230)->isEnabled());
    EXPECT_FALSE(checked(*s, 1230));
    EXPECT_EQ(offer().StampaDiagramma, 0);
    for (int id : {1169, 1176, 1228, 1229, 1170, 1171, 1172, 1230, 1023})
        EXPECT_TRUE(shown(*s, id)) << id;
    for (int id : {1156, 1157, 1158, 1105, 1168, 1013})
        EXPECT_FALSE(shown(*s, id)) << id;
    EXPECT_FALSE(c1(*s, 1032)->isEnabled());
    auto* lingua = s->Page1()->Control<zan::controls::CDAOCombo>(1023);
    EXPECT_EQ(lingua->count(), 2);
    EXPECT_EQ(lingua->GetSelectedText(), QStringLiteral("Italiano"));

    // The offer-document choice enables its "only" companion.
    EXPECT_FALSE(c1(*s, 1229)->isEnabled());
    s->Page1()->Control<QCheckBox>(1228)->setChecked(true);
    EXPECT_TRUE(c1(*s, 1229)->isEnabled());
    // Ticked after 1228, because this box is disabled until the offer document is chosen.
    s->Page1()->Control<QCheckBox>(1229)->setChecked(true);
    s->Page1()->Control<QCheckBox>(1169)->setChecked(true);
    s->Page1()->Control<QCheckBox>(1170)->setChecked(false);
    picture(*s, QStringLiteral("info-offer-print.png"));
    ASSERT_TRUE(s->OnOK());
    // The print choices come back in m_risultati, which the caller reads after OK, and not through
    // the offer. The detail export was never ticked, so pdfDettaglio stays false.
    EXPECT_EQ(s->m_risultati.lingua, QStringLiteral("Italiano"));
    EXPECT_TRUE(s->m_risultati.esportaPdf);
    EXPECT_TRUE(s->m_risultati.stampaWord);
    EXPECT_TRUE(s->m_risultati.soloWord);
    EXPECT_FALSE(s->m_risultati.pdfDettaglio);
    EXPECT_EQ(offer().StampaPrezzi, 0);
}

TEST_F(InfoOffer, WithoutThePdfPrinterOrInPreviewTheExportsAreHidden) {
    // Two separate reasons hide the exports: printing without the PDF printer, which still has
    // three pages, and preview, which has no drawing page and hides them even with the printer
    // ready.
    for (auto [mode, pdf, pages] :
         {std::tuple{InfoOfferMode::Stampa, false, 3}, {InfoOfferMode::Anteprima, true, 2}}) {
        auto s = sheet(mode, pdf, 10);
        EXPECT_EQ(s->Tabs()->count(), pages);
        EXPECT_FALSE(shown(*s, 1169));
        EXPECT_FALSE(shown(*s, 1176));
        EXPECT_EQ(shown(*s, 1228), mode == InfoOfferMode::Stampa);
        s->reject();
    }
    // The price-detail export is for internal use.
    auto s = sheet(InfoOfferMode::Stampa, true, 9);
    EXPECT_TRUE(shown(*s, 1169));
    EXPECT_FALSE(shown(*s, 1176));
}

TEST_F(InfoOffer, AnotherPrintLanguageGivesItsDefaultTermsOnlyWhileTheTermsAreTheDefaults) {
    // The language change replaces only default terms, so the test is meaningless unless the offer
    // starts with them and with a text that is not blank.
    ASSERT_TRUE(offer().CondizioniDefault);
    const QString validita = offer().VALIDITA;
    ASSERT_FALSE(validita.trimmed().isEmpty());
    auto s = sheet(InfoOfferMode::Anteprima);
    // Selecting a language rewrites the terms in the offer at once, without waiting for OK, and
    // page 2 shows them too. That is why Cancel has something to restore later.
    s->Page1()->Control<zan::controls::CDAOCombo>(1023)->SelectByText(QStringLiteral("English"));
    EXPECT_EQ(offer().VALIDITA, QStringLiteral("30 days from the offer date"));
    EXPECT_EQ(offer().PAGAMENTO, QStringLiteral("Bank transfer 60 days from invoice date"));
    EXPECT_EQ(s->Page2()->Control<QLineEdit>(1010)->text(), offer().VALIDITA);
    // The notes typed on page 2 are not terms: a language change keeps them.
    s->Tabs()->setCurrentIndex(1);
    s->Page2()->Control<QPlainTextEdit>(1017)->setPlainText(QStringLiteral("Consegna al piano"));
    s->Page1()->Control<zan::controls::CDAOCombo>(1023)->SelectByText(QStringLiteral("Italiano"));
    EXPECT_EQ(s->Page2()->Control<QPlainTextEdit>(1017)->toPlainText(), QStringLiteral("Consegna al piano"));
    EXPECT_EQ(s->Page2()->Control<QLineEdit>(1010)->text(), validita);
    // Cancel: the terms as they were.
    s->reject();
    EXPECT_EQ(offer().VALIDITA, validita);

    // Terms agreed with the customer are not defaults, so the language change must leave them
    // alone. The chosen language is still reported in the results.
    offer().CondizioniDefault = false;
    offer().VALIDITA = QStringLiteral("Agreed on the phone");
    auto t = sheet(InfoOfferMode::Anteprima);
    t->Page1()->Control<zan::controls::CDAOCombo>(1023)->SelectByText(QStringLiteral("English"));
    EXPECT_EQ(offer().VALIDITA, QStringLiteral("Agreed on the phone"));
    ASSERT_TRUE(t->OnOK());
    EXPECT_EQ(t->m_risultati.lingua, QStringLiteral("English"));
}

TEST_F(InfoOffer, CancelLeavesTheOfferAsItWas) {
    // The values differ from what the sheet itself sets: opening it for printing clears both scale
    // flags, and the sliders below move the other two. A missing restore therefore shows up.
    offer().PrintScaledPrn = true;
    offer().DrawXScaledPrn = true;
    offer().Zoomfactor = 80;
    offer().Rappyx = 2.0;
    offer().CLIENTE = QStringLiteral("Rossi");
    offer().StampaDiagramma = 1;
    offer().NuovaOfferta = true;
    zan::ScopedDialogScript script([&](QDialog& d, const QString&) {
        auto& s = static_cast<CInfoOfferSheet&>(d);
        s.Tabs()->setCurrentIndex(2);
        s.Page3()->Control<QSlider>(1143)->setValue(40);
        // The ratio slider counts in tenths, so 0 would mean a ratio of zero; the offer gets 0.01
        // instead.
        s.Page3()->Control<QSlider>(1145)->setValue(0);
        s.Page1()->Control<QLineEdit>(1010)->setText(QStringLiteral("Bianchi"));
        s.Tabs()->setCurrentIndex(1);
        s.Page2()->Control<QLineEdit>(1011)->setText(QStringLiteral("24 mesi"));
        // The edits have already reached the offer while the dialog is open, so Rejected has to
        // undo them and not merely skip a final write.
        EXPECT_EQ(s.Offer().Zoomfactor, 40);
        EXPECT_DOUBLE_EQ(s.Offer().Rappyx, 0.01);
        return int(QDialog::Rejected);
    });
    zan::InfoOfferContesto ctx;
    CInfoOfferSheet s(QStringLiteral("Offerta"), *doc, ctx);
    s.m_nMode = InfoOfferMode::Stampa;
    // Inizializza is not called here: DoModal has the pages built by the time the script touches
    // them.
    EXPECT_EQ(s.DoModal(), QDialog::Rejected);
    EXPECT_TRUE(offer().PrintScaledPrn);
    EXPECT_TRUE(offer().DrawXScaledPrn);
    EXPECT_EQ(offer().Zoomfactor, 80);
    EXPECT_DOUBLE_EQ(offer().Rappyx, 2.0);
    EXPECT_EQ(offer().CLIENTE, QStringLiteral("Rossi"));
    EXPECT_EQ(offer().StampaDiagramma, 1);
    EXPECT_TRUE(offer().NuovaOfferta);
}

TEST_F(InfoOffer, OkWritesTheCleanedFieldsTheTermsAndTheDate) {
    offer().NMACCHINE = 1;
    auto s = sheet(InfoOfferMode::Salva);
    EXPECT_EQ(s->Page1()->Control<zan::controls::CDateEdit>(1009)->GetDate(), QDate(2026, 3, 12));
    auto* cliente = s->Page1()->Control<QLineEdit>(1010);
    cliente->setText(QStringLiteral("Impianti*Nord; s.r.l."));
    // In Qt, setText does not emit editingFinished, so the signal is sent by hand to trigger the
    // cleaning that a user gets on leaving the field.
    Q_EMIT cliente->editingFinished();
    // Each of the characters *, ; and . becomes one space and nothing is trimmed: the semicolon
    // plus the space after it leave two spaces, and the last full stop leaves a trailing one.
    EXPECT_EQ(cliente->text(), QStringLiteral("Impianti Nord  s r l "));
    // No editingFinished is sent for this field, so its bar is replaced by a space during OnOK.
    s->Page1()->Control<QLineEdit>(1014)->setText(QStringLiteral("UTA 1|2"));
    s->Page1()->Control<QLineEdit>(1032)->setText(QStringLiteral("3"));
    s->Page1()->Control<zan::controls::CDateEdit>(1009)->SetDate(QDate(2026, 2, 28));
    s->Tabs()->setCurrentIndex(1);
    s->Page2()->Control<QPlainTextEdit>(1017)->setPlainText(QStringLiteral("Prima riga\nSeconda riga"));
    // Changing a term by hand makes the terms the offer's own: after OK CondizioniDefault is
    // false, and a later language change will not overwrite them.
    s->Page2()->Control<QLineEdit>(1011)->setText(QStringLiteral("24 mesi"));
    picture(*s, QStringLiteral("info-offer-terms.png"));
    ASSERT_TRUE(s->OnOK());
    EXPECT_EQ(offer().CLIENTE, QStringLiteral("Impianti Nord  s r l "));
    EXPECT_EQ(offer().RIFERIMENTO, QStringLiteral("UTA 1 2"));
    EXPECT_EQ(offer().NMACCHINE, 3);
    EXPECT_EQ(offer().DataOfferta.date(), QDate(2026, 2, 28));
    EXPECT_EQ(offer().NOTE, QStringLiteral("Prima riga\nSeconda riga"));
    EXPECT_EQ(offer().GARANZIA, QStringLiteral("24 mesi"));
    EXPECT_FALSE(offer().CondizioniDefault);
}

TEST_F(InfoOffer, AnInvalidDateOrQuantityKeepsTheSheetOpen) {
    // One fault per case: a day that does not exist, an empty quantity, and a quantity of zero.
    // Each must stop OnOK with exactly one message.
    for (auto [date, quantity] : {std::pair{QStringLiteral("31/02/2026"), QStringLiteral("1")},
                                  {QStringLiteral("12/03/2026"), QStringLiteral("")},
                                  {QStringLiteral("12/03/2026"), QStringLiteral("0")}}) {
        // Cleared for each case, so the count of one below refers to this case only.
        program.messages->clear();
        const short before = offer().NMACCHINE;
        auto s = sheet(InfoOfferMode::Salva);
        s->Page1()->Control<QLineEdit>(1009)->setText(date);
        s->Page1()->Control<QLineEdit>(1032)->setText(quantity);
        EXPECT_FALSE(s->OnOK()) << date.toStdString() << " " << quantity.toStdString();
        EXPECT_NE(s->result(), QDialog::Accepted);
        EXPECT_EQ(program.messages->texts().size(), 1);
        // A refused OK must not have written the quantity; with "0" a write before the check would
        // show here.
        EXPECT_EQ(offer().NMACCHINE, before);
        s->reject();
    }
}

TEST_F(InfoOffer, AStoredOfferKeepsItsDateWhenSavedAgain) {
    offer().IDOffer = 7;
    offer().NuovaOfferta = false;
    offer().IDOfferRighe = 2;
    // The sheet edits only the day. The time of 10:00 is there to prove, at the end, that saving
    // with the same day keeps the full stored date and time.
    offer().DataOfferta = QDateTime(QDate(2025, 11, 3), QTime(10, 0));
    auto s = sheet(InfoOfferMode::Salva);
    auto* data = s->Page1()->Control<zan::controls::CDateEdit>(1009);
    EXPECT_EQ(data->GetDate(), QDate(2025, 11, 3));
    // Saved as a new offer it is dated today; the choice back gives the stored date.
    auto radio = [&](int id) { s->Page1()->Control<QRadioButton>(id)->setChecked(true); };
    // The date field follows the choice only while the user has not written a date: 1156 shows
    // today, 1157 goes back to 3 November 2025.
    radio(1156);
    EXPECT_EQ(data->GetDate(), QDate(2026, 3, 12));
    radio(1157);
    EXPECT_EQ(data->GetDate(), QDate(2025, 11, 3));
    // A date the user wrote stays whatever the choice.
    data->SetDate(QDate(2026, 1, 5));
    radio(1156);
    EXPECT_EQ(data->GetDate(), QDate(2026, 1, 5));
    // The stored day is written by hand and then saved as a modification, so the offer must end
    // with its original date and time.
    data->SetDate(QDate(2025, 11, 3));
    radio(1157);
    ASSERT_TRUE(s->OnOK());
    EXPECT_EQ(offer().DataOfferta, QDateTime(QDate(2025, 11, 3), QTime(10, 0)));
    // A new offer, or one saved as a new offer, starts on today.
    offer().NuovaOfferta = true;
    // The stored date is still 3 November 2025 here; the new-offer flag alone makes the function
    // return the day it is given.
    EXPECT_EQ(zan::DataInizialeOfferta(offer(), QDate(2026, 3, 12)), QDate(2026, 3, 12));
}

TEST_F(InfoOffer, TemplateWithoutNameOpensOnTheFirstKinds) {
    // An empty customer stands for a template without a name, so each of the three kinds starts on
    // id 1.
    offer().CLIENTE.clear();
    auto s = sheet(InfoOfferMode::Template);
    ASSERT_EQ(s->Tabs()->count(), 1);
    EXPECT_EQ(s->windowTitle(), ::theTextTable.Text(27001));
    for (int id : {1101, 1102, 1002, 1226, 1011, 1016, 1012, 1032, 1023, 1230})
        EXPECT_FALSE(shown(*s, id)) << id;
    for (int id : {1020, 1021, 1022, 1194, 1195, 1196, 1156})
        EXPECT_TRUE(shown(*s, id)) << id;
    auto combo = [&](int id) { return s->Page1()->Control<zan::controls::CDAOCombo>(id); };
    EXPECT_EQ(combo(1194)->count(), 3);
    EXPECT_EQ(combo(1194)->GetSelectedId(), 1);
    // The arrangements offered depend on the type selected: type 1 has two, and its first is "In
    // linea".
    EXPECT_EQ(combo(1195)->count(), 2);
    EXPECT_EQ(combo(1195)->GetSelectedId(), 1);
    EXPECT_EQ(combo(1195)->GetSelectedText(), QStringLiteral("In linea"));
    EXPECT_EQ(combo(1196)->GetSelectedId(), 1);
    EXPECT_EQ(s->Page1()->Control<QLabel>(1001)->text(), ::theTextTable.Text(27011));
    picture(*s, QStringLiteral("info-offer-template.png"));
    // The hidden quantity is not read back: the stored one stays.
    offer().NMACCHINE = 0;
    // A quantity of 0 would be refused when saving; here the field is hidden, so it is neither
    // checked nor written back.
    ASSERT_TRUE(s->OnOK());
    EXPECT_EQ(offer().NMACCHINE, 0);
    EXPECT_EQ(offer().TIPO_MACCHINA, 1);
    EXPECT_EQ(offer().DISPOSIZIONE_MACCHINA, 1);
}

TEST_F(InfoOffer, NamedTemplateShowsItsKindsAndAnotherTypeRereadsTheArrangements) {
    offer().CLIENTE = QStringLiteral("Piscina");
    offer().TIPO_MACCHINA = 2;
    offer().DISPOSIZIONE_MACCHINA = 2;
    offer().TRATTAMENTO_MACCHINA = 3;
    auto s = sheet(InfoOfferMode::Template);
    auto combo = [&](int id) { return s->Page1()->Control<zan::controls::CDAOCombo>(id); };
    EXPECT_EQ(combo(1194)->GetSelectedId(), 2);
    EXPECT_EQ(combo(1195)->GetSelectedText(), QStringLiteral("Sovrapposta"));
    EXPECT_EQ(combo(1196)->GetSelectedId(), 3);
    // Arrangement ids count within a type: "Sovrapposta" is id 2 under type 2 but id 1 under type
    // 3. Changing the type therefore has to reload the list, select its first entry and update the
    // offer at once, or the old id 2 would stay with the new type.
    combo(1194)->SelectById(3);
    EXPECT_EQ(combo(1195)->GetSelectedId(), 1);
    EXPECT_EQ(combo(1195)->GetSelectedText(), QStringLiteral("Sovrapposta"));
    EXPECT_EQ(offer().DISPOSIZIONE_MACCHINA, 1);
    combo(1196)->SelectById(2);
    ASSERT_TRUE(s->OnOK());
    EXPECT_EQ(offer().TIPO_MACCHINA, 3);
    EXPECT_EQ(offer().DISPOSIZIONE_MACCHINA, 1);
    EXPECT_EQ(offer().TRATTAMENTO_MACCHINA, 2);
}

TEST_F(InfoOffer, TheDrawingPageSetsThePrintSettingsAndDrawsThePreview) {
    ASSERT_NE(offer().AddSezione(zan::SezBatteriaCalda, -1), nullptr);
    ASSERT_NE(offer().AddSezione(zan::SezBatteriaFredda, -1), nullptr);
    // The zoom goes to its slider unchanged, 70 to 70. The ratio is multiplied by ten, 1.5 to 15,
    // and is written beside it with two decimals.
    offer().Zoomfactor = 70;
    offer().Rappyx = 1.5;
    auto s = sheet(InfoOfferMode::Stampa);
    // Page 1 starts without print to scale.
    EXPECT_FALSE(offer().PrintScaledPrn);
    EXPECT_FALSE(offer().DrawXScaledPrn);
    s->Tabs()->setCurrentIndex(2);
    auto* p3 = s->Page3();
    EXPECT_EQ(p3->Control<QSlider>(1143)->value(), 70);
    EXPECT_EQ(p3->Control<QSlider>(1145)->value(), 15);
    EXPECT_EQ(p3->Control<QLineEdit>(1010)->text(), QStringLiteral("1.50"));
    EXPECT_TRUE(p3->Preview()->picture().isLoaded());
    p3->Control<QCheckBox>(1099)->setChecked(true);
    EXPECT_TRUE(offer().PrintScaledPrn);
    EXPECT_FALSE(p3->Control(1138)->isEnabled());
    p3->Control<QSlider>(1143)->setValue(100);
    // The lowest slider position does not give a ratio of zero but 0.01; position 10 further down
    // gives 1.0.
    p3->Control<QSlider>(1145)->setValue(0);
    EXPECT_EQ(offer().Zoomfactor, 100);
    EXPECT_DOUBLE_EQ(offer().Rappyx, 0.01);
    EXPECT_EQ(p3->Control<QLineEdit>(1011)->text(), QStringLiteral("100"));
    p3->Control<QSlider>(1145)->setValue(10);
    p3->Control<QSlider>(1143)->setValue(80);
    picture(*s, QStringLiteral("info-offer-drawing.png"));
    ASSERT_TRUE(s->OnOK());
    EXPECT_TRUE(offer().PrintScaledPrn);
    EXPECT_EQ(offer().Zoomfactor, 80);
    EXPECT_DOUBLE_EQ(offer().Rappyx, 1.0);
}

TEST_F(InfoOffer, TheTabsTakeTheirIconsFromTheSharedImageList) {
    // The indexes 9 and 13 are read below, so the list must hold at least 14 icons.
    ASSERT_GT(zan::theSharedImageList.size(), 13);
    auto s = sheet(InfoOfferMode::Stampa);
    // QIcon has no equality operator, so the icons are compared by the pixels they give at 16 x
    // 16.
    const auto same = [](const QIcon& a, const QIcon& b) {
        return a.pixmap(16, 16).toImage() == b.pixmap(16, 16).toImage();
    };
    EXPECT_TRUE(same(s->Tabs()->tabIcon(0), zan::theSharedImageList.at(13)));
    EXPECT_TRUE(same(s->Tabs()->tabIcon(1), zan::theSharedImageList.at(9)));
    EXPECT_TRUE(same(s->Tabs()->tabIcon(2), zan::theSharedImageList.at(13)));
    // Two null icons would also compare as equal, so this shows that the first tab really has a
    // picture.
    EXPECT_FALSE(s->Tabs()->tabIcon(0).isNull());
    // An index the list does not hold gives no icon.
    EXPECT_TRUE(zan::InfoOfferTabIcon(999).isNull());
}

TEST_F(InfoOffer, ThePreviewDrawsTheUnitsSymbolsAndKeepsPrintToScaleWhileShown) {
    QString error;
    // A stacked unit: its drawing to scale differs from the plain one.
    ASSERT_TRUE(zan::BuildDemoUnitSovrapposta(offer(), 2, &error)) << error.toStdString();
    // Drawing to scale needs the unit's length, so a unit without one could not show the
    // difference checked below.
    ASSERT_GT(offer().CalcLunghezzaMacchina(), 0);
    auto s = sheet(InfoOfferMode::Stampa);
    s->resize(600, 520);
    // The sheet has to be on screen, with its events processed, because the preview draws when it
    // paints; the section rectangles are filled by that drawing.
    s->show();
    s->Tabs()->setCurrentIndex(2);
    QApplication::processEvents();
    auto* p3 = s->Page3();
    // The preview is the unit drawing: every section drew its symbol.
    for (int i = 0; i < offer().GetNumSezioni(); ++i)
        EXPECT_FALSE(offer().GetSezione(i)->RettSimbolo.isNull()) << i;
    const int libera = p3->Preview()->picture().GetWidth();
    p3->Control<QCheckBox>(1099)->setChecked(true);
    QApplication::processEvents(); // the preview paints
    const int scala = p3->Preview()->picture().GetWidth();

    EXPECT_NE(scala, libera);
    // Moving a slider redraws it still to scale.
    p3->Control<QSlider>(1143)->setValue(60);
    QApplication::processEvents();
    // The zoom slider does not change the width of the drawing, so the same width means it is
    // still to scale; the plain drawing had another width.
    EXPECT_EQ(p3->Preview()->picture().GetWidth(), scala);
    // These switches are shared by all symbol drawing. With the preview to scale and painted,
    // proporzioni is on and inScala is off.
    EXPECT_TRUE(zan::theSwitchSimboli().proporzioni);
    EXPECT_FALSE(zan::theSwitchSimboli().inScala);
    ASSERT_TRUE(s->OnOK());
    EXPECT_TRUE(offer().PrintScaledPrn);
    picture(*s, QStringLiteral("info-offer-preview.png"));
}

TEST_F(InfoOffer, EnterMovesToTheNextField) {
    auto s = sheet(InfoOfferMode::Salva);
    s->show();
    // A widget receives the focus only in an active window, so the sheet is activated before
    // setFocus.
    s->activateWindow();
    auto* cliente = s->Page1()->Control<QLineEdit>(1010);
    cliente->setFocus();
    QApplication::processEvents();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Sent straight to the field and handled before the call returns. A plain QDialog would take
    // Return as its default button, so the checks want both the focus moved on and the sheet not
    // accepted.
    QApplication::sendEvent(cliente, &enter);
    EXPECT_NE(QApplication::focusWidget(), cliente);
    EXPECT_NE(s->result(), QDialog::Accepted);
    s->hide();
}

} // namespace
} // namespace zantest
