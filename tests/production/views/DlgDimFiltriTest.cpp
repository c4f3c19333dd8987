// The filter-bank sheet, offscreen: the page's controls take the model's
// values, the buttons and edits reach the model, OK refuses a bank that
// does not fit (label 1554) and Cancel restores the bank and ends with IDOK.
#include "production/views/DlgDimFiltri.h"
#include "foundation/text/Language.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "platform/ui/Notifier.h"
#include "sections/filters/Filtri.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/recovery/RecuperatoreSect.h"
#include "tests/sections/ModelFixture.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace zan;

namespace {

// Builds one 48 deep catalogue row. DimA is the height and DimB the width, as the slots in SetUp
// show: id 2 is cellaDlg(2, 287, 592) and its slot is 592 wide and 287 high. The block name puts
// the width first, so that row is called F_592X287X48, while the page's combo boxes list the same
// cell height first, as 287 X 592 X 48.
RigaCatalogoFiltro cellaDlg(int id, int dimA, int dimB) {
    RigaCatalogoFiltro r;
    r.IdFiltro = id;
    r.Tipo = 3;
    r.Efficienza = 3;
    r.DimA = dimA;
    r.DimB = dimB;
    r.DimC = 48;
    r.Limite = 1000;
    r.NomeBlocco = QStringLiteral("F_%1X%2X48").arg(dimB).arg(dimA);
    return r;
}

// One pocket-filter section in a 2400 x 2100 unit, with a hand-made catalogue of three cells. The
// unit owns the section and f only points into it, so f is valid as long as o keeps that section.
class DlgDimFiltriTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetLineaProdotto(1);
        auto c = std::make_shared<CatalogoFiltri>();
        // Id 4 is the full cell; ids 2 and 3 are its two half cells, one 287 high for an
        // additional row, the other 287 wide for an additional column.
        c->filtri = {cellaDlg(2, 287, 592), cellaDlg(3, 592, 287), cellaDlg(4, 592, 592)};
        ImpostaCatalogoFiltri(c);
        o.TestMode = true;
        o.Base1 = o.Base = 2400;
        o.Alt1 = o.Altezza = 2100;
        auto filtro = std::make_unique<CFiltri>(SezFiltroTasca);
        f = filtro.get();
        f->Tipo = 3;
        f->Efficienza = 3;
        f->Offerta = &o;
        ASSERT_TRUE(o.InsertSezione(0, std::move(filtro)));
        o.UpdatePosizioniSezioni(false);
        // The row count of slot 0 includes the additional row: 4 rows by 4 columns make 16 places,
        // 12 for the full cells here and 4 for the 287 high cells of slot 1. A test that changes
        // one slot has to keep the other in step.
        Slot(0, 4, 592, 592, 4, 4, 12);
        Slot(1, 2, 592, 287, 1, 0, 4);
    }
    // The catalogue is shared by the whole process, so it is withdrawn here; otherwise these three
    // cells would still be installed when the next test runs.
    void TearDown() override { ImpostaCatalogoFiltri(nullptr); }
    void Slot(int i, int id, int larghezza, int altezza, int righe, int colonne, int numero) {
        CellaFiltro& c = f->Celle[size_t(i)];
        c.IdFiltro = id;
        c.Larghezza = short(larghezza);
        c.Altezza = short(altezza);
        c.Profondita = 48;
        c.Righe = righe;
        c.Colonne = colonne;
        c.Numero = numero;
    }
    // Finds a control by its numeric id and casts it to the expected widget class. EXPECT is used
    // because gtest's fatal assertions need a function that returns void; the printed id tells
    // which control was absent or of another class.
    template <class T> T* W(CDlgDimFiltri* p, int id) {
        auto* w = qobject_cast<T*>(p->Controllo(id));
        EXPECT_TRUE(w) << id;
        return w;
    }
    COffer o;
    CFiltri* f = nullptr;
    ScopedRecordingNotifier messaggi;
};

} // namespace

TEST_F(DlgDimFiltriTest, PageShowsAndEditsTheBank) {
    // The six numbers are rows and columns of the whole bank, rows and columns of the additional
    // strip, then the catalogue ids of the main and the additional cell. The null second section
    // leaves the sheet with a single page.
    CDlgDimFiltriSheet foglio(*f, {4, 4, 1, 0, 4, 2}, nullptr, {});
    // With empty titles the tab falls back to the section's own name, which is checked below.
    foglio.SetTitoli({}, {});
    foglio.Avvia();
    // Qt reports each child of a window that is not shown as invisible, so the isVisible checks
    // below mean something only after this call.
    foglio.show();
    EXPECT_EQ(foglio.Schede()->count(), 1);
    EXPECT_EQ(foglio.Schede()->tabText(0), f->GetNomeSezione(0));
    CDlgDimFiltri* p = foglio.Pagina(0);
    // The edit shows the main rows without the additional one: 4 in the bank less 1 gives 3.
    EXPECT_EQ(W<QLineEdit>(p, 10137)->text(), QStringLiteral("3"));
    EXPECT_EQ(W<QLineEdit>(p, 10138)->text(), QStringLiteral("4"));
    EXPECT_EQ(W<QLineEdit>(p, 10144)->text(), QStringLiteral("1"));
    EXPECT_EQ(W<QComboBox>(p, 10148)->currentText(), QStringLiteral("592 X 592 X 48"));
    EXPECT_EQ(W<QComboBox>(p, 10149)->currentText(), QStringLiteral("287 X 592 X 48"));
    // Face area of both strips: 12 x 0.592 x 0.592 = 4.206 plus 4 x 0.592 x 0.287 = 0.680 gives
    // 4.886, shown as 4.89. The space before the unit is a no-break one, so a plain space in the
    // expected text would not match.
    EXPECT_TRUE(W<QLabel>(p, 1551)->text().contains(QStringLiteral("4.89\u00a0m2")));
    // The status fields stand apart (a tab stop ran "Pa" into "Passaggio:").
    EXPECT_FALSE(W<QLabel>(p, 1551)->text().contains(QLatin1Char('\t')));
    EXPECT_TRUE(W<QLabel>(p, 1551)->text().contains(QStringLiteral("Pa    ")))
        << W<QLabel>(p, 1551)->text().toStdString();
    EXPECT_TRUE(W<QLabel>(p, 1554)->text().isEmpty());
    // No extra-strip mode: the extra row is hidden.
    EXPECT_FALSE(W<QComboBox>(p, 10153)->isVisible());
    EXPECT_FALSE(W<QToolButton>(p, 9)->isVisible());

    // Button 5: an additional column; the rows edit shows 0.
    QTest::mouseClick(W<QToolButton>(p, 5), Qt::LeftButton);
    EXPECT_EQ(W<QLineEdit>(p, 10144)->text(), QStringLiteral("0"));
    EXPECT_EQ(W<QLineEdit>(p, 10145)->text(), QStringLiteral("1"));
    // The strip now stands beside the main cells, so the proposed cell changes from the 287 high
    // one to the 592 high, 287 wide one.
    EXPECT_EQ(W<QComboBox>(p, 10149)->currentText(), QStringLiteral("592 X 287 X 48"));
    // Typing additional rows clears the columns.
    QLineEdit* righe = W<QLineEdit>(p, 10144);
    // Selecting first makes the typed digit replace the 0 instead of joining it. Key clicks are
    // used rather than setText because they raise the same edit signals as a user's typing.
    righe->selectAll();
    QTest::keyClicks(righe, QStringLiteral("2"));
    EXPECT_EQ(W<QLineEdit>(p, 10145)->text(), QStringLiteral("0"));
    EXPECT_EQ(p->Model().aggiuntiva.righe, 2);

    // Too narrow a passage: OK is refused, the warning stays on the page.
    o.Base = 2000;
    // Four columns of 592 span 2368, which a base of 2400 can hold and one of 2000 cannot.
    foglio.accept();
    EXPECT_TRUE(foglio.isVisible());
    EXPECT_EQ(W<QLabel>(p, 1554)->text(),
              theTextTable.TextOr(700008,
                                  QStringLiteral("Il banco filtri non entra nel passaggio della sezione!")));
    // The recording notifier catches the message, so the refusal is counted here without a box
    // waiting for an answer.
    EXPECT_EQ(messaggi->texts().size(), 1);

    // Cancel: the initial bank back, and IDOK.
    foglio.reject();
    EXPECT_FALSE(foglio.isVisible());
    EXPECT_EQ(foglio.Risultato(), IDOK);
    // A caller that tests the dialog's result cannot tell Cancel from OK; only the restored bank
    // shows the difference.
    EXPECT_EQ(foglio.result(), int(QDialog::Accepted));
    EXPECT_EQ(f->Celle[1].Righe, 1);
    EXPECT_EQ(f->Celle[1].Colonne, 0);
    EXPECT_EQ(f->Celle[1].IdFiltro, 2);
    EXPECT_EQ(f->Celle[0].Righe, 4);
}

// Runs the sheet with the extra strip enabled, the mode in which combo 10153 and button 9 appear,
// and checks what OK leaves in the section.
TEST_F(DlgDimFiltriTest, OkStoresAndExtraRowShownInItsMode) {
    f->ModoStrisciaExtra = 1;
    CDlgDimFiltriSheet foglio(*f, {4, 4, 1, 0, 4, 2}, nullptr, {});
    foglio.Avvia();
    foglio.show();
    CDlgDimFiltri* p = foglio.Pagina(0);
    EXPECT_TRUE(foglio.grab().save(zantest::screenshotFolder() + QStringLiteral("/dlgdimfiltri-extra.png")));
    EXPECT_TRUE(W<QComboBox>(p, 10153)->isVisible());
    EXPECT_FALSE(W<QToolButton>(p, 9)->isEnabled());
    // One additional row and no columns: button 6 (extra columns) enabled.
    EXPECT_TRUE(W<QToolButton>(p, 6)->isEnabled());
    // Button 7 clears the additional strip. Its combo goes off, and so does button 6, which was
    // enabled while there was an additional row.
    QTest::mouseClick(W<QPushButton>(p, 7), Qt::LeftButton);
    EXPECT_FALSE(W<QComboBox>(p, 10149)->isEnabled());
    EXPECT_FALSE(W<QToolButton>(p, 6)->isEnabled());
    foglio.accept();
    EXPECT_EQ(foglio.Risultato(), IDOK);
    EXPECT_EQ(f->Celle[0].Numero, 12);
    // With the additional row gone the total falls from 4 to 3 rows, and 3 x 4 agrees with the 12
    // main cells.
    EXPECT_EQ(f->Celle[0].Righe, 3);
    EXPECT_EQ(f->Celle[1].Numero, 0);
    EXPECT_EQ(f->BancoModificato, 1);
}

// The second page starts up when its tab is first shown.
TEST_F(DlgDimFiltriTest, SecondPageStartsWhenShown) {
    auto sezione = std::make_unique<CFiltri>(SezFiltroTasca);
    CFiltri* g = sezione.get();
    g->Tipo = 3;
    g->Efficienza = 3;
    g->Offerta = &o;
    ASSERT_TRUE(o.InsertSezione(1, std::move(sezione)));
    o.UpdatePosizioniSezioni(false);
    g->Celle[0] = f->Celle[0];
    // The copied slot counts 4 rows including an additional one. This bank has no additional
    // strip, so 3 rows by 4 columns match both its 12 cells and the values given to the sheet.
    g->Celle[0].Righe = 3;
    CDlgDimFiltriSheet foglio(*f, {4, 4, 1, 0, 4, 2}, g, {3, 4, 0, 0, 4, 0});
    foglio.SetTitoli(QStringLiteral("Mandata"), QStringLiteral("Espulsione"));
    foglio.Avvia();
    foglio.show();
    EXPECT_EQ(foglio.Schede()->tabText(1), QStringLiteral("Espulsione"));
    auto* combo = qobject_cast<QComboBox*>(foglio.Pagina(1)->Controllo(10148));
    ASSERT_TRUE(combo);
    // The second page's controls already exist, but its model is not started and its combo is
    // still empty; selecting the tab does both.
    EXPECT_FALSE(foglio.Model().Creata(1));
    EXPECT_EQ(combo->count(), 0);
    foglio.Schede()->setCurrentIndex(1);
    EXPECT_TRUE(foglio.Model().Creata(1));
    EXPECT_EQ(combo->currentText(), QStringLiteral("592 X 592 X 48"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(foglio.Pagina(1)->Controllo(10137))->text(), QStringLiteral("3"));
    foglio.accept();
    EXPECT_EQ(foglio.Risultato(), IDOK);
    EXPECT_EQ(g->BancoModificato, 1);
}

// A heat-recovery section gets a page for each bank its exchanger has.
TEST_F(DlgDimFiltriTest, HeatRecoveryPagesForItsBanks) {
    struct Caso {
        bool mandata, espulsione;
        int pagine;
        int titolo;
    };
    for (const Caso c :
         {Caso{true, false, 1, 700009}, Caso{false, true, 1, 700010}, Caso{true, true, 2, 700009}}) {
        CRecuperatoreSect r;
        r.IdSezione = 22;
        const std::array<int, 6> banco{3, 4, 0, 0, 4, 0};
        if (c.mandata) r.GetFiltroRec()->Celle[0] = f->Celle[0];
        if (c.espulsione) r.GetFiltroRecEsp()->Celle[0] = f->Celle[0];
        // Starts at -1 so that the comparison below fails if the timer never finds a visible
        // sheet.
        int pagine = -1;
        QString titolo;
        // ApriDlgFiltri does not return until its sheet closes, so the check is queued beforehand
        // and runs inside the sheet's own event loop. Rejecting the sheet is what lets the call
        // return, and the locals captured by reference outlive it.
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = dynamic_cast<CDlgDimFiltriSheet*>(w); d && d->isVisible()) {
                    pagine = d->Schede()->count();
                    titolo = d->Schede()->tabText(0);
                    d->reject();
                }
        });
        // Six zeros stand for a bank the exchanger does not have. With both banks present there
        // are two pages and the first bears title 700009; title 700010 comes first only when the
        // second bank is alone.
        EXPECT_EQ(ApriDlgFiltri(r, c.mandata ? banco : std::array<int, 6>{},
                                c.espulsione ? banco : std::array<int, 6>{}),
                  IDOK);
        EXPECT_EQ(pagine, c.pagine) << c.titolo;
        EXPECT_EQ(titolo,
                  theTextTable.TextOr(c.titolo, c.titolo == 700009 ? QStringLiteral("Filtro recuperatore")
                                                                   : QStringLiteral("Filtro espulsione")));
    }
}

namespace {

// The demo unit with its catalogue: the panel filter's bank as the casing
// pipeline computed it.
class DlgDimFiltriDemo : public zantest::ModelFixture {
protected:
    void SetUp() override {
        zantest::ModelFixture::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be
        // tested here before the fixture goes on.
        if (HasFatalFailure()) return;
        offer_.SetDatabases(&offerte_, nullptr, nullptr);
        offer_.TestMode = true;
        QString e;
        ASSERT_TRUE(BuildDemoUnit(offer_, zantest::demo::kTaglio200, 7, &e)) << e.toStdString();
        // Takes the first filter section in unit order; the cast gives null for other kinds of
        // section and the loop stops at the first hit.
        for (int i = 0; i < offer_.GetNumSezioni() && !f; ++i)
            f = dynamic_cast<CFiltri*>(offer_.GetSezione(i));
        ASSERT_TRUE(f);
        ASSERT_GT(f->Celle[0].IdFiltro, 0);
        // The sheet's own texts, as the application shows them.
        ASSERT_TRUE(zantest::buildDatabase(
            path("language.mdb"),
            {"data/db/language.schema.sql", "data/db/language.seed.sql", "data/db/language-filt57b.seed.sql"},
            &e))
            << e.toStdString();
        // The folder is set before Open, which is given only the language name. TearDown undoes
        // the steps in reverse: table, folder, then the base fixture.
        text::SetArchiveFolder(dir_.path() + QLatin1Char('/'));
        ASSERT_TRUE(theTextTable.Open(QStringLiteral("Italiano"), 0));
    }
    void TearDown() override {
        theTextTable.Close();
        text::SetArchiveFolder(QString());
        zantest::ModelFixture::TearDown();
    }
    // Reads the section's current bank in the order the sheet's constructor expects: total rows
    // and columns, additional rows and columns, main id, additional id.
    std::array<int, 6> Valori() const {
        return {f->Celle[0].Righe,   f->Celle[0].Colonne,  f->Celle[1].Righe,
                f->Celle[1].Colonne, f->Celle[0].IdFiltro, f->Celle[1].IdFiltro};
    }
    COffer offer_;
    CFiltri* f = nullptr;
    ScopedRecordingNotifier messaggi;
};

} // namespace

// The demo catalogue's 592 x 592, 592 x 287 and 287 x 592 cells give a demo
// filter section (the panel filter of the largest demo size) both strips:
// a row of the 287 high cells and an extra column of the 287 wide ones.
TEST_F(DlgDimFiltriDemo, ADemoFilterTakesAnAdditionalAndAnExtraStrip) {
    f->ModoStrisciaExtra = 1;
    CDlgDimFiltriSheet foglio(*f, Valori(), nullptr, {});
    foglio.SetTitoli({}, {});
    foglio.Avvia();
    foglio.resize(foglio.sizeHint());
    foglio.show();
    CDlgDimFiltri* p = foglio.Pagina(0);
    // A reference to the page's live model, so the checks after each click see the values that
    // click produced.
    CDlgDimFiltriModel& m = p->Model();
    EXPECT_EQ(m.principale.dim1, 592);
    EXPECT_EQ(m.principale.dim2, 592);
    // One row of two main cells leaves room for both strips.
    auto* righe = qobject_cast<QLineEdit*>(p->Controllo(10137));
    auto* colonne = qobject_cast<QLineEdit*>(p->Controllo(10138));
    ASSERT_TRUE(righe && colonne);
    righe->selectAll();
    QTest::keyClicks(righe, QStringLiteral("1"));
    colonne->selectAll();
    QTest::keyClicks(colonne, QStringLiteral("2"));
    // Button 4 adds the row strip and clears the extra strip (buttons 9 and
    // 6 off); the extra strip's reset offers the extra columns again.
    QTest::mouseClick(qobject_cast<QToolButton*>(p->Controllo(4)), Qt::LeftButton);
    EXPECT_EQ(m.aggiuntiva.righe, 1);
    // In the model dim1 is the width and dim2 the height: the row strip is 592 by 287, the extra
    // column below 287 by 592.
    EXPECT_EQ(m.aggiuntiva.dim1, 592);
    EXPECT_EQ(m.aggiuntiva.dim2, 287);
    auto* b6 = qobject_cast<QToolButton*>(p->Controllo(6));
    ASSERT_TRUE(b6);
    EXPECT_FALSE(b6->isEnabled());
    QTest::mouseClick(qobject_cast<QPushButton*>(p->Controllo(8)), Qt::LeftButton);
    EXPECT_TRUE(b6->isEnabled());
    QTest::mouseClick(b6, Qt::LeftButton);
    auto* comboExtra = qobject_cast<QComboBox*>(p->Controllo(10153));
    ASSERT_TRUE(comboExtra);
    EXPECT_TRUE(comboExtra->isEnabled());
    EXPECT_GT(comboExtra->count(), 0);
    EXPECT_EQ(m.extra.colonne, 1);
    EXPECT_EQ(m.extra.dim1, 287);
    EXPECT_EQ(m.extra.dim2, 592);
    EXPECT_TRUE(qobject_cast<QLabel*>(p->Controllo(1554))->text().isEmpty()) << m.avviso.toStdString();
    // A wrapped status line breaks between fields, never inside one.
    EXPECT_TRUE(
        qobject_cast<QLabel*>(p->Controllo(1551))->text().contains(QStringLiteral("Passaggio:\u00a0")));
    // The offsets' labels have their texts but stay hidden with their edits.
    int etichette = 0;
    for (QLabel* l : p->findChildren<QLabel*>())
        if (l->text() == theTextTable.Text(700011) || l->text() == theTextTable.Text(700012)) {
            ++etichette;
            EXPECT_FALSE(l->isVisible()) << l->text().toStdString();
        }
    // Both labels must have been found; without this count the visibility check in the loop would
    // pass even if no label matched.
    EXPECT_EQ(etichette, 2);
    // The picture is written only when this environment variable names a file; an ordinary run
    // leaves nothing behind.
    const QString png = qEnvironmentVariable("ZAN_RV209_PNG");
    if (!png.isEmpty()) foglio.grab().save(png);
    foglio.accept();
    EXPECT_EQ(foglio.Risultato(), IDOK);
    EXPECT_EQ(f->Celle[0].Numero, 2);
    // One main row plus the additional row make 2, while Numero counts the main cells alone: 1 row
    // x 2 columns. The extra column is not added to Colonne, which stays 2; it is kept in
    // CellaExtra with its single cell.
    EXPECT_EQ(f->Celle[0].Righe, 2);
    EXPECT_EQ(f->Celle[0].Colonne, 2);
    EXPECT_EQ(f->Celle[1].Numero, 2);
    EXPECT_EQ(f->Celle[1].Righe, 1);
    EXPECT_EQ(f->CellaExtra.IdFiltro, 98);
    EXPECT_EQ(f->CellaExtra.Numero, 1);
    EXPECT_EQ(f->CellaExtra.Colonne, 1);
    EXPECT_EQ(f->BancoModificato, 1);
    EXPECT_TRUE(messaggi->texts().empty());
}
