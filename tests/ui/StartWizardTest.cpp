// The new-unit start wizard of product line 2 on the demo template
// database: the two pages, the template tree and its filters, the
// confirmation with and without a template, the offer texts kept across the
// reset, a template that cannot be loaded, and the keyboard.
#include "ui/StartWizard.h"
#include "foundation/controls/views/DAOCombo.h"
#include "foundation/db/DataSource.h"
#include "foundation/text/Language.h"
#include "platform/ui/Clock.h"
#include "sections/framework/SectionCatalogue.h"
#include "tests/ui/FrameFixture.h"
#include "ui/TemplateTree.h"
#include "ui/views/StartWizard.h"
#include "ui/views/TemplateTree.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

namespace zantest {
namespace {

using zan::CDlgStart;
using zan::CTemplateTree;

class StartWizard : public FrameFixture {
public:
    void SetUp() override {
        FrameFixture::SetUp();
        ASSERT_TRUE(zan::SetLineaProdotto(2));
        zan::CZanStartup& app = *program.app;
        offer().SetDatabases(&app.m_dbOfferte, &app.m_dbTemplateEdition, &app.m_dbOfferteTest);
        offer().InitMacchina(true);
        // Drops what start-up may have reported, so a test that expects no messages, or a
        // particular one, sees those of its own steps.
        program.messages->clear();
    }
    void TearDown() override {
        zan::SetLineaProdotto(1);
        FrameFixture::TearDown();
    }
    // Starts from the running program's context and replaces the parts a test must control. The
    // line set here has to agree with the one set in SetUp. Both folders are handed over with a
    // trailing slash.
    zan::ContestoStart contesto(const QString& lingua = QStringLiteral("Italiano")) const {
        zan::ContestoStart c = zan::ContestoStartDalProgramma(*program.app);
        c.lineaProdotto = 2;
        c.lingua = lingua;
        c.cartellaTemplate = zantest::stage(QStringLiteral("TEMPLATE")) + u'/';
        c.cartellaBmp = zantest::stage(QStringLiteral("bmp")) + u'/';
        return c;
    }
    // Each call builds a new dialog on the fixture's one document, so the dialog is fresh but the
    // offer keeps what earlier steps left in it.
    std::unique_ptr<CDlgStart> sheet(const QString& lingua = QStringLiteral("Italiano")) {
        return std::make_unique<CDlgStart>(QStringLiteral("Template"), *doc, contesto(lingua));
    }
    // Walks the whole tree and returns the first item that matches both id and level; the level is
    // needed because offers and rows are numbered separately. Null means the item is not listed,
    // which some tests expect.
    static QTreeWidgetItem* trova(CTemplateTree* tree, int id, CTemplateTree::Livello livello) {
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if (CTemplateTree::Id(*it) == id && CTemplateTree::LivelloDi(*it) == livello) return *it;
        return nullptr;
    }
    static QStringList figli(const QTreeWidgetItem* item) {
        QStringList out;
        // A null item gives an empty list, as the loop condition tests it before each access.
        for (int i = 0; item && i < item->childCount(); ++i)
            out << item->child(i)->text(0);
        return out;
    }
    // Picks an entry by its stored id, not its position. Qt signals a change only when the index
    // really changes, so choosing the entry already shown would not trigger a new filter run.
    static void scegli(zan::CDlgStartPage4& p, int combo, int id) {
        auto* c = p.Control<zan::controls::CDAOCombo>(combo);
        const int index = c->findData(id);
        // A failed ASSERT leaves this helper only; the calling test carries on.
        ASSERT_GE(index, 0) << combo << " " << id;
        c->setCurrentIndex(index);
    }
    static void picture(QWidget& w, const QString& name) {
        const QString dir = QDir::currentPath() + QStringLiteral("/pictures");
        QDir().mkpath(dir);
        w.show();
        // Lets pending layout and paint events run before the window is grabbed.
        QApplication::processEvents();
        EXPECT_TRUE(w.grab().save(dir + u'/' + name));
    }
    // As a member it is in force before SetUp runs and until after TearDown, so the program's
    // clock stands still for the whole test.
    zan::ScopedFixedClock clock{QDateTime(QDate(2026, 3, 12), QTime(9, 30))};
};

TEST_F(StartWizard, TheTreeListsTheFittingTemplateRowsWithTheirWholeIds) {
    zan::CTemplateTree tree;
    // The three codes on the offer are the tree's filter: a template row is listed when it matches
    // them all.
    offer().TIPO_MACCHINA = offer().DISPOSIZIONE_MACCHINA = offer().TRATTAMENTO_MACCHINA = 1;
    tree.FillTree(offer(), zan::dsTemplateJov.Database(), 2);
    ASSERT_EQ(tree.topLevelItemCount(), 2);
    QTreeWidgetItem* linea = tree.topLevelItem(0);
    QTreeWidgetItem* radice = tree.topLevelItem(1);
    EXPECT_EQ(linea->text(0), QStringLiteral("Tavio Sarnik AIR"));
    // Filling leaves the product line's root selected. A refill therefore also drops a template
    // row chosen earlier.
    EXPECT_EQ(tree.currentItem(), linea);
    EXPECT_EQ(CTemplateTree::Id(radice), zan::kDatiRadiceTemplate);
    EXPECT_EQ(radice->text(0), ::theTextTable.Text(400080));
    EXPECT_EQ(CTemplateTree::ImmagineDi(radice), CTemplateTree::ImmagineRadicePiena);
    // Customer order; under each offer only its rows of type 1, arrangement 1, treatment 1.
    EXPECT_EQ(figli(radice),
              (QStringList{QStringLiteral("Template sanità"), QStringLiteral("Template uffici")}));
    EXPECT_EQ(figli(radice->child(1)), QStringList{QStringLiteral("Mandata 5000 m3/h, riscaldamento")});
    QTreeWidgetItem* riga = radice->child(1)->child(0);
    EXPECT_EQ(CTemplateTree::Id(riga), 2210);
    EXPECT_EQ(CTemplateTree::PosRipresa(riga), -1);
    EXPECT_EQ(CTemplateTree::Id(radice->child(1)), 2200);
    EXPECT_EQ(CTemplateTree::ImmagineDi(riga), CTemplateTree::ImmagineRiga);
    EXPECT_TRUE(radice->isExpanded() && radice->child(0)->isExpanded());

    // A row id above 16 bits and a return split stay whole in the item.
    zan::db::Database& t = zan::dsTemplateJov.Database();
    ASSERT_TRUE(t.exec(QStringLiteral("INSERT INTO OFFERTE (IDOFFER, CLIENTE) VALUES (?, ?)"),
                       {2202, QStringLiteral("Template uffici")}));
    ASSERT_TRUE(
        t.exec(QStringLiteral("INSERT INTO OFFERTE_RIGHE (IDOFFERRIGHE, IDOffer, RIFERIMENTO, PosRipresa, "
                              "TIPO_MACCHINA, DISPOSIZIONE_MACCHINA, TRATTAMENTO_MACCHINA) "
                              "VALUES (?, ?, ?, ?, 1, 1, 1)"),
               {70000 + 12, 2202, QStringLiteral("Grande"), 3}));
    // The tree is filled again to pick up the new rows, and the items are looked up afresh instead
    // of reusing pointers from the first fill.
    tree.FillTree(offer(), t, 2);
    // 70012 does not fit in 16 bits: cut down it would become 70012 - 65536 = 4476, and this
    // search would find nothing.
    QTreeWidgetItem* grande = trova(&tree, 70012, CTemplateTree::Riga);
    ASSERT_TRUE(grande);
    EXPECT_EQ(CTemplateTree::PosRipresa(grande), 3);
    EXPECT_EQ(CTemplateTree::Id(grande->parent()), 2202);
    // Branches are made by offer id, not by customer name. Offers 2200 and 2202 share a name;
    // grouping by text would give one branch.
    EXPECT_EQ(figli(tree.topLevelItem(1)).count(QStringLiteral("Template uffici")), 2)
        << "two offers of one customer are two branches";

    // No fitting row: the two roots, the template root open; no database: closed.
    offer().TIPO_MACCHINA = 3;
    offer().DISPOSIZIONE_MACCHINA = 2;
    tree.FillTree(offer(), t, 2);
    EXPECT_EQ(tree.topLevelItem(1)->childCount(), 0);
    // The root's picture tells whether a database was there, not whether rows were found. Both
    // this fill and the next leave the root without children, but only the next, given a
    // default-constructed Database, shows the closed picture.
    EXPECT_EQ(CTemplateTree::ImmagineDi(tree.topLevelItem(1)), CTemplateTree::ImmagineRadicePiena);
    tree.FillTree(offer(), zan::db::Database(), 1);
    EXPECT_EQ(tree.topLevelItem(0)->text(0), QStringLiteral("Tavio Vellit"));
    EXPECT_EQ(tree.topLevelItem(1)->childCount(), 0);
    EXPECT_EQ(CTemplateTree::ImmagineDi(tree.topLevelItem(1)), CTemplateTree::ImmagineRadice);
}

TEST_F(StartWizard, ConfirmingATemplateRowLoadsItAsANewUnitAndKeepsTheTypedTexts) {
    auto s = sheet();
    zan::CDlgStartPage3& p3 = *s->Pagina3();
    EXPECT_EQ(s->Navigazione()->count(), 2);
    EXPECT_EQ(s->Navigazione()->item(1)->text(), ::theTextTable.Text(28002));
    EXPECT_FALSE(s->Navigazione()->item(0)->icon().isNull()) << "the navigation's icon strip";
    // This field is not touched below, so its default has to come through the reset as well; the
    // end of the test expects it in VALIDITA.
    EXPECT_EQ(p3.Control<QLineEdit>(1020)->text(), ::theTextTable.Text(25060)) << "the default terms";
    // The four fields filled here come back at the end as CLIENTE, Localita, GARANZIA and NOTE.
    p3.Control<QLineEdit>(1010)->setText(QStringLiteral("Ospedale Civile"));
    p3.Control<QLineEdit>(1016)->setText(QStringLiteral("Verona"));
    p3.Control<QLineEdit>(1021)->setText(QStringLiteral("24 mesi"));
    p3.Control<QPlainTextEdit>(1017)->setPlainText(QStringLiteral("Due unità"));
    picture(*s, QStringLiteral("start-wizard-page1.png"));

    // OK on the offer data page only moves on.
    s->OnConfirm();
    ASSERT_EQ(s->PaginaCorrente(), 1);
    // The sheet was shown when its picture was taken, so this proves that the first OK did not
    // close it.
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(offer().CLIENTE, QStringLiteral("Ospedale Civile")) << "the page wrote the offer when left";
    zan::CDlgStartPage4& p4 = *s->Pagina4();
    EXPECT_EQ(p4.Control<QComboBox>(1194)->currentText(), ::theTextTable.Text(92101));
    QTreeWidgetItem* riga = trova(p4.Albero(), 2210, CTemplateTree::Riga);
    ASSERT_TRUE(riga);
    // Selecting the row is enough to set the page's state: the row's id, the id of the offer above
    // it, and the preview picture that belongs to the row.
    p4.Albero()->setCurrentItem(riga);
    EXPECT_EQ(p4.m_nIdRiga, 2210);
    EXPECT_EQ(p4.m_nIdOfferta, 2200);
    EXPECT_TRUE(p4.ImmagineCtl()->Immagine().isLoaded()) << "Template2210.svg";
    picture(*s, QStringLiteral("start-wizard-page2.png"));

    // Set on the offer directly, not through a page, to show that loading the template leaves this
    // value alone.
    offer().Basamento = 2;
    s->OnConfirm();
    EXPECT_EQ(s->result(), QDialog::Accepted);
    EXPECT_EQ(s->m_nRisultato, zan::StartTemplateCaricato);
    zan::COffer& o = offer();
    // The unit keeps the template row's id so that its sections can be loaded, yet it belongs to
    // no stored offer: IDOffer is -1 and the row list is empty. IDTEMPLATE and IDTEMPLATERIGA
    // remember where it came from, 2200 and 2210.
    EXPECT_EQ(o.IDOfferRighe, 2210);
    EXPECT_EQ(o.IDTEMPLATE, 2200);
    EXPECT_EQ(o.IDTEMPLATERIGA, 2210);
    EXPECT_EQ(o.IDOffer, -1);
    EXPECT_TRUE(o.NuovaOfferta);
    EXPECT_TRUE(o.RigheOfferta.empty());
    EXPECT_FALSE(o.ModoTemplate);
    EXPECT_EQ(o.Basamento, 2);
    EXPECT_TRUE(o.RIFERIMENTO.isEmpty());
    // The full reset did not lose what the user typed.
    EXPECT_EQ(o.CLIENTE, QStringLiteral("Ospedale Civile"));
    EXPECT_EQ(o.Localita, QStringLiteral("Verona"));
    EXPECT_EQ(o.GARANZIA, QStringLiteral("24 mesi"));
    EXPECT_EQ(o.NOTE, QStringLiteral("Due unità"));
    EXPECT_EQ(o.VALIDITA, ::theTextTable.Text(25060));
    // The caller then loads the template row's sections from the template database.
    o.ModoTemplate = true;
    EXPECT_TRUE(o.LoadSezioniRiga());
    o.ModoTemplate = false;
    EXPECT_EQ(o.GetNumSezioni(), 4);
    EXPECT_TRUE(program.messages->texts().isEmpty()) << program.messages->texts().join(u'\n').toStdString();
}

TEST_F(StartWizard, WithoutATemplateRowTheConfirmationGivesOneAndAnEmptyUnit) {
    // Nothing chosen, the product-line root, the template root, an offer.
    for (int scelta : {-1, 0, 1, 2}) {
        offer().InitMacchina(true);
        // A different customer in each round shows that the kept text belongs to this round and
        // was not left by the one before.
        offer().CLIENTE = QStringLiteral("Cliente %1").arg(scelta);
        auto s = sheet();
        // Goes straight to the template page, so a single OnConfirm finishes the dialog.
        s->MostraPagina(1);
        CTemplateTree* tree = s->Pagina4()->Albero();
        if (scelta == 0) tree->setCurrentItem(tree->topLevelItem(0));
        if (scelta == 1) tree->setCurrentItem(tree->topLevelItem(1));
        if (scelta == 2) tree->setCurrentItem(tree->topLevelItem(1)->child(0));
        s->OnConfirm();
        EXPECT_EQ(s->m_nRisultato, zan::StartConfermato) << scelta;
        EXPECT_EQ(offer().IDOfferRighe, -1) << scelta;
        EXPECT_EQ(offer().IDTEMPLATE, -1) << scelta;
        EXPECT_EQ(offer().GetNumSezioni(), 0) << scelta;
        EXPECT_EQ(offer().CLIENTE, QStringLiteral("Cliente %1").arg(scelta)) << scelta;
    }
    // A filter change drops the chosen row: the tree starts again at its top.
    auto s = sheet();
    s->MostraPagina(1);
    zan::CDlgStartPage4& p4 = *s->Pagina4();
    p4.Albero()->setCurrentItem(trova(p4.Albero(), 2210, CTemplateTree::Riga));
    ASSERT_EQ(p4.m_nIdRiga, 2210);
    // The new treatment is written to the offer at once and the tree is refilled. Row 2210 no
    // longer counts as chosen, its preview goes, and row 2211 appears.
    scegli(p4, 1196, 2);
    EXPECT_EQ(offer().TRATTAMENTO_MACCHINA, 2);
    EXPECT_EQ(p4.Albero()->currentItem(), p4.Albero()->topLevelItem(0));
    EXPECT_EQ(p4.m_nIdRiga, -1);
    EXPECT_TRUE(trova(p4.Albero(), 2211, CTemplateTree::Riga));
    EXPECT_FALSE(p4.ImmagineCtl()->Immagine().isLoaded());
    // A type change refills the arrangements of that type and takes the first.
    scegli(p4, 1194, 2);
    EXPECT_EQ(offer().TIPO_MACCHINA, 2);
    // The arrangement has to be set anew, because the list of the former type no longer applies.
    EXPECT_EQ(offer().DISPOSIZIONE_MACCHINA, 1);
    EXPECT_EQ(p4.Control<QComboBox>(1195)->currentText(), ::theTextTable.Text(92114));
    EXPECT_TRUE(trova(p4.Albero(), 2213, CTemplateTree::Riga));
    EXPECT_FALSE(trova(p4.Albero(), 2211, CTemplateTree::Riga));
}

TEST_F(StartWizard, ATemplateThatCannotBeLoadedIsReportedAndGivesOne) {
    auto s = sheet();
    s->MostraPagina(1);
    zan::CDlgStartPage4& p4 = *s->Pagina4();
    p4.Albero()->setCurrentItem(trova(p4.Albero(), 2214, CTemplateTree::Riga));
    // The page already holds the id, so deleting the row now leaves a choice that points at
    // nothing. The loss comes to light when the confirmation reads the database.
    ASSERT_EQ(p4.m_nIdRiga, 2214);
    // The row went away after the tree was filled.
    ASSERT_TRUE(zan::dsTemplateJov.Database().exec(
        QStringLiteral("DELETE FROM OFFERTE_RIGHE WHERE IDOFFERRIGHE = ?"), {2214}));
    s->OnConfirm();
    EXPECT_EQ(s->result(), QDialog::Accepted);
    // A failed load does not cancel the wizard. The user gets a message and the same outcome as
    // without a template: ids back at -1 and the template mode off.
    EXPECT_EQ(s->m_nRisultato, zan::StartConfermato);
    EXPECT_EQ(offer().IDOfferRighe, -1);
    EXPECT_EQ(offer().IDTEMPLATE, -1);
    EXPECT_FALSE(offer().ModoTemplate);
    EXPECT_TRUE(program.messages->texts().contains(::theTextTable.Text(220100)))
        << program.messages->texts().join(u'\n').toStdString();
}

TEST_F(StartWizard, TheEntryPointGivesTheResultCodeAndKeepsTheHeaderWithoutAFullReset) {
    // Stands for an offer already being edited, with an id, a customer and one row. The false
    // passed below asks for no full reset, so the customer must survive.
    offer().IDOffer = 12;
    offer().CLIENTE = QStringLiteral("Cliente in corso");
    offer().RigheOfferta.push_back({});
    QStringList nomi;
    {
        // The script answers in place of a user and lasts until the end of its block, so the next
        // block can install another. Its return value becomes the dialog's result.
        zan::ScopedDialogScript script([&](QDialog& d, const QString& name) {
            nomi << name;
            auto& s = static_cast<CDlgStart&>(d);
            EXPECT_FALSE(s.m_bResetCompleto);
            // The first confirmation moves on from the offer data page; the second, with a row
            // selected, loads the template and closes.
            s.OnConfirm();
            s.Pagina4()->Albero()->setCurrentItem(trova(s.Pagina4()->Albero(), 2210, CTemplateTree::Riga));
            s.OnConfirm();
            return s.result();
        });
        EXPECT_EQ(zan::EseguiStartWizard(*doc, contesto(), false), zan::StartTemplateCaricato);
    }
    // One name in the list means that the wizard was the only dialog opened, and opened once.
    EXPECT_EQ(nomi, QStringList{QStringLiteral("StartWizard")});
    EXPECT_EQ(offer().CLIENTE, QStringLiteral("Cliente in corso"));
    EXPECT_EQ(offer().IDOfferRighe, 2210);
    {
        zan::ScopedDialogScript script([](QDialog&, const QString&) { return int(QDialog::Rejected); });
        EXPECT_EQ(zan::EseguiStartWizard(*doc, contesto(), true), zan::StartAnnullato);
    }
    {
        // OK answered by a script confirms on the template page.
        zan::ScopedDialogScript script([](QDialog&, const QString&) { return int(QDialog::Accepted); });
        // The script neither confirms nor selects a row itself. The accepted answer alone must run
        // the confirmation, which without a template gives StartConfermato.
        EXPECT_EQ(zan::EseguiStartWizard(*doc, contesto(), true), zan::StartConfermato);
    }
}

TEST_F(StartWizard, TheProvinceListShowsOnlyInItalianAndEnterMovesOn) {
    for (const QString& lingua : {QStringLiteral("Italiano"), QStringLiteral("English")}) {
        auto s = sheet(lingua);
        const bool visibile = lingua == QStringLiteral("Italiano");
        // isHidden() is used because the sheet is not shown in this loop: isVisible() would be
        // false for every control, whatever the language.
        EXPECT_EQ(!s->Pagina3()->Control(1140)->isHidden(), visibile) << lingua.toStdString();
        EXPECT_EQ(!s->Pagina3()->Control(1015)->isHidden(), visibile) << lingua.toStdString();
    }
    auto s = sheet();
    s->show();
    auto* cliente = s->Pagina3()->Control<QLineEdit>(1010);
    cliente->setFocus();
    QTest::keyClick(cliente, Qt::Key_Return);
    // The sheet's focusWidget() names the child that holds the focus within that window, so the
    // check does not need the window to be active.
    EXPECT_EQ(s->focusWidget(), s->Pagina3()->Control(1016)) << "Enter moves to the next field";
    // Return inside a field must not act as OK, which would have moved the sheet to page 1.
    EXPECT_EQ(s->PaginaCorrente(), 0);
    QTest::keyClick(s->Navigazione(), Qt::Key_Down);
    EXPECT_EQ(s->PaginaCorrente(), 1) << "the navigation list changes the page";
    QTest::keyClick(s.get(), Qt::Key_Escape);
    EXPECT_EQ(s->result(), QDialog::Rejected);
    // Escape goes past OnConfirm, and the result code then reads as cancelled.
    EXPECT_EQ(s->m_nRisultato, zan::StartAnnullato);
}

} // namespace
} // namespace zantest
