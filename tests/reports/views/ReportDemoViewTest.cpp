// The bill-of-materials view: the grouped grid (in the order the store walks),
// its hidden columns, light-red rows and check cells, the enabling rules of
// its commands, the article master it opens, its printing and its pictures.
#include "reports/views/ReportDemoView.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Notifier.h"
#include "reports/ErpDatabase.h"
#include "reports/views/ReportCtrl.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zan;

namespace {

// Builds one bill row whose figures agree with one another: 2 pieces at 10.5 make the amount 21.0,
// and the total weight is twice the unit weight, so 3.2 gives 6.4. Both codes derive from the
// description, which lets a test tell rows apart by that text.
RigaDistinta riga(const QString& modulo, const QString& gruppo, const QString& descrizione, double peso,
                  bool nuovoCodice = false, bool nuovoArticolo = false) {
    RigaDistinta r;
    r[ColModulo] = modulo;
    r[ColGruppo] = gruppo;
    r[ColDescrizione] = descrizione;
    r[ColUm] = QStringLiteral("NR");
    r[ColQuantita] = 2.0;
    r[ColPrezzo] = 10.5;
    r[ColImporto] = 21.0;
    // The outer QString turns the sum into a finished string, whatever type the + operator yields
    // when Qt's string builder is enabled.
    r[ColCodice] = QString(QStringLiteral("C-") + descrizione);
    r[ColPrezzoMastro] = 9.75;
    r[ColSottogruppo] = 3;
    r[ColNuovoCodice] = nuovoCodice;
    r[ColNuovoArticolo] = nuovoArticolo;
    r[ColIdArticolo] = 7;
    r[ColCodInterno] = QString(QStringLiteral("INT-") + descrizione);
    r[ColPesoUnitario] = peso;
    r[ColPesoTotale] = 2 * peso;
    // The flag is set here by hand, so the view tests depend on it and not on a rule of the bill.
    // A weight of 0 or less marks the row.
    r.rossa = peso <= 0;
    return r;
}

// A bill added out of order: modules and groups as the assembly meets them.
CDistintaBase distintaAMano() {
    // Seven rows in three modules. MODULO A ends with three groups, the first of them holding two
    // rows. Girante and Cella weigh 0, which gives the 2 red and 5 white rows counted later.
    // Descriptions must stay unique, because a test finds the source row by its description.
    CDistintaBase d;
    d.AddRiga(riga("MODULO B 1/2", "03 VENTILATORE", "Motore", 48.0, false, true));
    d.AddRiga(riga("MODULO A", "02 LAVORAZIONE LAMIERE Zan", "Lamiera", 3.2));
    d.AddRiga(riga("MODULO A", "01 COMPONENTI STRUTTURA", "Profilo", 1.1, true, false));
    d.AddRiga(riga("MODULO B 1/2", "03 VENTILATORE", "Girante", 0.0, true, true));
    d.AddRiga(riga("MODULO A", "01 COMPONENTI STRUTTURA", "Angolare", 0.4));
    d.AddRiga(riga("MODULO A", "04 FILTRO", "Cella", 0.0));
    d.AddRiga(riga("MODULO B 2/2", "02 LAVORAZIONE LAMIERE Zan", "Pannello", 12.0));
    return d;
}

// A section whose validity the test sets.
class Sezione : public CBaseSect {
public:
    bool IsValida() override { return valida; }
    bool valida = true;
};

// Gives each test its own folder, profile and offer, and opens the Italian text table from the
// staged archives. The profile's file lies in dir, which is declared first and therefore removed
// last.
class DistintaView : public ::testing::Test {
protected:
    void SetUp() override {
        // The archive folder is set before the table is opened, since Open is given a language
        // name and no path.
        text::SetArchiveFolder(zantest::stage(QStringLiteral("archivi")));
        ASSERT_TRUE(theTextTable.Open(QStringLiteral("Italiano"), 0));
        ASSERT_TRUE(dir.isValid());
        profile = std::make_unique<Profile>(dir.filePath(QStringLiteral("zan.ini")));
    }
    void TearDown() override {
        // The text table and the archive folder are shared by the process, so they are put back
        // here. GoogleTest runs TearDown after a fatal failure in SetUp too, so this also happens
        // when the folder or the table could not be prepared.
        theTextTable.Close();
        text::SetArchiveFolder(QString());
    }
    ContestoDistinta contesto(int linea = 1) {
        ContestoDistinta c;
        // The offer is handed over as a callback and looked up when it is called, so a test may
        // still change the fixture's offer after the context is made. The profile is a plain
        // pointer that the fixture keeps owning.
        c.offerta = [this] { return &offer; };
        c.profile = profile.get();
        c.lineaProdotto = linea;
        c.cartellaArchivi = zantest::stage(QStringLiteral("archivi"));
        c.cartellaProgramma = dir.path();
        // The exchange folder is handed over with a closing slash, unlike the two folders above.
        // It is not created here.
        c.cartellaScambio = dir.filePath(QStringLiteral("SAP")) + u'/';
        return c;
    }
    // A saved offer of one unit with a section.
    void unitaSalvata() {
        offer.InsertSezione(0, new Sezione);
        // Exactly one unit row, together with a section and an id other than -1, meets the
        // conditions that the commands test breaks one by one.
        offer.RigheOfferta.assign(1, RigheOffertaS{});
        offer.IDOffer = 3;
    }
    // The ERP databases copied into the test's folder, named by the profile.
    void copiaGestionale() {
        const QString db = dir.filePath(QStringLiteral("erp"));
        // A fatal assertion leaves this helper but not the test that called it. Callers therefore
        // check HasFatalFailure() before they go on.
        ASSERT_TRUE(QDir().mkpath(db));
        for (const char* f : {kFileDistinte, kFileGestionaleSAP}) {
            const QString to = QDir(db).filePath(QLatin1String(f));
            ASSERT_TRUE(QFile::copy(zantest::stage(QStringLiteral("archivi/") + QLatin1String(f)), to));
            // The copy takes over the permissions of the staged file, so it is made writable for
            // its owner.
            QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
        }
        // The view is pointed at the copies through the profile. This has to be written before
        // OnInitialUpdate, after which the tests expect the article master to be open.
        profile->WriteProfileString(QStringLiteral("Path"), QStringLiteral("SharedMDBPathGestionaleSAP"), db);
    }

    QTemporaryDir dir;
    std::unique_ptr<Profile> profile;
    COffer offer;
};

TEST_F(DistintaView, TheGridShowsModulesThenGroupsInTheOrderOfTheBill) {
    CReportDemoView view(contesto());
    const CDistintaBase d = distintaAMano();
    // The bill is shown directly, without OnInitialUpdate, so this test needs no article master.
    view.MostraDistinta(d);
    const QStringList h = view.Intestazioni();
    // Fatal, because the headings are indexed by column below.
    ASSERT_EQ(h.size(), kColonneDistinta);
    EXPECT_EQ(h[ColModulo], QStringLiteral("Sezioni"));

    // The grid's lines, top to bottom, are Raggruppa's modules, groups and rows.
    QStringList atteso, visto;
    // The expected lines come from the bill's own grouping: level 0 for a module, level 1 for a
    // group, then the index of each row in the bill. Sorting the grid in any other way would break
    // the match, even if the rows were the same.
    for (const ModuloDistinta& m : d.Raggruppa()) {
        atteso << QStringLiteral("0 ") + DidascaliaGruppo(h[ColModulo], m.etichetta);
        for (const GruppoDistinta& g : m.gruppi) {
            atteso << QStringLiteral("1 ") + DidascaliaGruppo(h[ColGruppo], g.didascalia);
            for (int r : g.righe)
                atteso << QStringLiteral("row %1").arg(r);
        }
    }
    for (const CReportCtrl::Line& l : view.Griglia()->Lines())
        visto << (l.group ? QStringLiteral("%1 %2").arg(l.level).arg(l.caption)
                          : QStringLiteral("row %1").arg(l.row));
    EXPECT_EQ(visto, atteso);
    // MODULO A comes first although the first row added belongs to MODULO B 1/2, so the order is
    // not that of adding.
    EXPECT_EQ(visto.front(), QStringLiteral("0 Sezioni: MODULO A"));
    // The store reads a module's label after the first ":".
    EXPECT_EQ(view.Griglia()->GroupNames().at(1).section(u':', 1).trimmed(), QStringLiteral("MODULO B 1/2"));

    // The same as a folding tree: three modules, MODULO A with three groups,
    // its first group holding its two rows in added order.
    QStandardItemModel* m = view.Griglia()->Model();
    // The modules are MODULO A, MODULO B 1/2 and MODULO B 2/2; the two halves of B count as
    // separate modules. The three size checks are fatal because the items are dereferenced below.
    ASSERT_EQ(m->rowCount(), 3);
    QStandardItem* a = m->item(0);
    ASSERT_EQ(a->rowCount(), 3);
    ASSERT_EQ(a->child(0)->rowCount(), 2);
    // Columns of the bill and columns of the tree model are numbered separately, so a bill column
    // goes through ModelColumn before it is used on an item.
    const int descr = CReportCtrl::ModelColumn(ColDescrizione);
    EXPECT_EQ(a->child(0)->child(0, descr)->text(), QStringLiteral("Profilo"));
    EXPECT_EQ(a->child(0)->child(1, descr)->text(), QStringLiteral("Angolare"));
    // A new fill replaces everything.
    CDistintaBase una;
    una.AddRiga(riga("MODULO C", "03 UMIDIFICATORE", "Pompa", 5));
    view.MostraDistinta(una);
    EXPECT_EQ(view.Griglia()->GroupNames(), QStringList{QStringLiteral("Sezioni: MODULO C")});
}

TEST_F(DistintaView, HiddenColumnsWidthsAndTheInternalCodeOfLineTwo) {
    struct Caso {
        int linea, usoInterno;
        bool codInterno;
    } casi[] = {{1, 0, false}, {1, 5, false}, {2, 0, false}, {2, 1, true}};
    for (const Caso& c : casi) {
        // The option and the product line are set before the view is built, so the view finds them
        // in place from its constructor on.
        profile->WriteProfileInt(QStringLiteral("Options"), QStringLiteral("Uso interno"), c.usoInterno);
        // The line is set for the whole process and also passed in the context, with the same
        // value, so the two sources cannot disagree within a case.
        SetLineaProdotto(c.linea);
        CReportDemoView view(contesto(c.linea));
        view.MostraDistinta(distintaAMano());
        CReportCtrl* g = view.Griglia();
        for (int col = 0; col < kColonneDistinta; ++col) {
            // Four columns are hidden in every case; the internal code joins them when the case
            // says so.
            const bool nascosta = col == ColGruppo || col == ColIdArticolo || col == ColModulo ||
                                  col == ColNumeroModulo || (col == ColCodInterno && !c.codInterno);
            EXPECT_EQ(g->isColumnHidden(CReportCtrl::ModelColumn(col)), nascosta)
                << "line " << c.linea << " internal " << c.usoInterno << " column " << col;
        }
        // A hidden internal code also reports a width of 0, against 100 when it is shown.
        EXPECT_EQ(g->ColumnWidthOf(ColCodInterno), c.codInterno ? 100 : 0);
        EXPECT_EQ(g->ColumnWidthOf(ColDesc2), 200);
        EXPECT_EQ(g->ColumnWidthOf(ColNuovoCodice), 30);
    }
    // The product line outlives the test, so it is set to 1 for whatever runs next in this
    // process.
    SetLineaProdotto(1);
}

TEST_F(DistintaView, TheDescriptionWidensToItsLongestText) {
    CDistintaBase d = distintaAMano();
    CReportDemoView view(contesto());
    view.MostraDistinta(d);
    EXPECT_GE(view.Griglia()->ColumnWidthOf(ColDescrizione), 50);
    // The width with short texts is kept as the base for the comparison after the second fill.
    const int corta = view.Griglia()->ColumnWidthOf(ColDescrizione);
    d.AddRiga(riga("MODULO A", "04 FILTRO", "Telaio portafiltri zincato per celle 610x610", 0.0));
    view.MostraDistinta(d);
    // Measured in the grid's own font, since another font would give a different width. The
    // comparison is strict: the column must be wider than the bare text, so the longest
    // description is not cut at the edge.
    const QFontMetrics fm(view.Griglia()->font());
    EXPECT_GT(view.Griglia()->ColumnWidthOf(ColDescrizione),
              fm.horizontalAdvance(u"Telaio portafiltri zincato per celle 610x610"_qs));
    EXPECT_GT(view.Griglia()->ColumnWidthOf(ColDescrizione), corta);
    // The widening must not touch the second description column, which keeps its fixed width.
    EXPECT_EQ(view.Griglia()->ColumnWidthOf(ColDesc2), 200);
}

TEST_F(DistintaView, OnPaperTheFiguresKeepTheirWholeText) {
    CDistintaBase d = distintaAMano();
    // The long description competes for the width of the sheet, and the weight needs all of its
    // digits. With two pieces the total is 2 * 101.303 = 202.606, and both numbers must come out
    // whole.
    d.AddRiga(riga("MODULO A", "02 LAVORAZIONE LAMIERE Zan",
                   "Pannelli sandwich 50 mm lamiera preverniciata e lana minerale 5-1-1-1", 101.303));
    CReportDemoView view(contesto());
    view.MostraDistinta(d);
    const QString pdf = dir.filePath(QStringLiteral("carta.pdf"));
    ASSERT_TRUE(view.StampaPdf(pdf));
    QProcess testo;
    // The printed text is read back with the external program pdftotext, which must be found on
    // the path. -layout keeps the arrangement of the page and the final dash sends the text to
    // standard output. If the program cannot be started, waitForFinished returns false and the
    // test stops.
    testo.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(testo.waitForFinished(30000));
    const QString pagina = QString::fromUtf8(testo.readAllStandardOutput());
    EXPECT_TRUE(pagina.contains(u"101.303"_qs)) << pagina.toStdString();
    EXPECT_TRUE(pagina.contains(u"202.606"_qs)) << pagina.toStdString();
}

TEST_F(DistintaView, QuantitiesShowAtMostThreeDecimals) {
    CDistintaBase d;
    // One value for each case of the rounding: 10.3373845 is cut to 10.337, 3.1699346 rounds to
    // 3.170 and loses its last zero, 180.0 shows no decimals, and 0.0004 falls below the third
    // decimal and shows as 0.
    for (double q : {10.3373845, 3.1699346, 180.0, 0.0004}) {
        RigaDistinta r = riga("MODULO A", "02 LAVORAZIONE LAMIERE Zan", QString::number(q), 1.0);
        r[ColQuantita] = q;
        d.AddRiga(r);
    }
    CReportDemoView view(contesto());
    view.MostraDistinta(d);
    // The first item is the module and its first child is the one group, whose children are the
    // four rows in added order.
    QStandardItem* gruppo = view.Griglia()->Model()->item(0, 0)->child(0, 0);
    ASSERT_NE(gruppo, nullptr);
    QStringList testi;
    for (int i = 0; i < gruppo->rowCount(); ++i)
        testi << gruppo->child(i, CReportCtrl::ModelColumn(ColQuantita))->text();
    EXPECT_EQ(testi, (QStringList{u"10.337"_qs, u"3.17"_qs, u"180"_qs, u"0"_qs}));
}

TEST_F(DistintaView, RowsWithoutWeightAreLightRedAndTheNewFlagsAreCheckCells) {
    CReportDemoView view(contesto());
    const CDistintaBase d = distintaAMano();
    view.MostraDistinta(d);
    QStandardItemModel* m = view.Griglia()->Model();
    int rosse = 0, bianche = 0;
    // Every item row: its cells' colour and its two check cells.
    std::function<void(QStandardItem*)> visita = [&](QStandardItem* parent) {
        // Walks modules and groups down to the rows. An item with children is a heading and is
        // descended into; one without children is a bill row and is checked.
        for (int i = 0; i < parent->rowCount(); ++i) {
            QStandardItem* first = parent->child(i, 0);
            if (first->hasChildren()) {
                visita(first);
                continue;
            }
            const QString descr = parent->child(i, CReportCtrl::ModelColumn(ColDescrizione))->text();
            // The tree is sorted differently from the bill, so the source row is found by its
            // description. The assertion after it leaves this call of the lambda, not the whole
            // test.
            const auto it = std::find_if(d.Righe().begin(), d.Righe().end(), [&](const RigaDistinta& r) {
                return r[ColDescrizione].toString() == descr;
            });
            ASSERT_NE(it, d.Righe().end());
            const QColor atteso = it->rossa ? QColor(255, 159, 159) : QColor(Qt::white);
            (it->rossa ? rosse : bianche)++;
            for (int c = 0; c < kColonneDistinta; ++c)
                EXPECT_EQ(parent->child(i, CReportCtrl::ModelColumn(c))->background().color(), atteso)
                    << descr.toStdString() << " column " << c;
            for (int c : {ColNuovoCodice, ColNuovoArticolo}) {
                QStandardItem* check = parent->child(i, CReportCtrl::ModelColumn(c));
                // An item without a check state also answers Unchecked, so the role itself is
                // tested first. Otherwise a plain cell would pass for an unticked one.
                EXPECT_TRUE(check->data(Qt::CheckStateRole).isValid());
                EXPECT_EQ(check->checkState(), (*it)[c].toBool() ? Qt::Checked : Qt::Unchecked)
                    << descr.toStdString() << " column " << c;
                // The flag is shown by the box alone, with no word for true or false beside it.
                EXPECT_TRUE(check->text().isEmpty());
            }
            // Weights keep three decimals, unlike quantities: 3.2 reads 3.200 and 0 reads 0.000.
            EXPECT_EQ(parent->child(i, CReportCtrl::ModelColumn(ColPesoUnitario))->text(),
                      QString::asprintf("%.3f", (*it)[ColPesoUnitario].toDouble()));
        }
    };
    visita(m->invisibleRootItem());
    // The totals show that the walk reached all seven rows; a tree without rows would otherwise
    // pass every check inside the lambda.
    EXPECT_EQ(rosse, 2);
    EXPECT_EQ(bianche, 5);
}

TEST_F(DistintaView, TheCommandsFollowTheOfferAndTheArticleMaster) {
    // Condition A, one clause broken at a time.
    auto pronta = [this] {
        // Brings the offer back to one valid section, whatever the case before left. The removal
        // also runs when there is no section, on the first pass and after the case that takes it
        // away.
        offer.RemoveSezione(0);
        auto* s = new Sezione;
        ASSERT_TRUE(offer.InsertSezione(0, s));
        offer.RigheOfferta.assign(1, RigheOffertaS{});
        offer.IDOffer = 12;
        // Earlier cases set these flags on the same offer, so they are cleared for the next one.
        offer.BloccoProduzione = false;
        offer.ModoTemplate = false;
    };
    // Each entry names a clause and holds the action that breaks it. "ready" breaks nothing and is
    // the one case in which the condition is expected to hold.
    struct Caso {
        const char* clausola;
        std::function<void()> rompi;
    } casi[] = {
        {"ready", [] {}},
        {"a section not calculated", [this] { static_cast<Sezione*>(offer.GetSezione(0))->valida = false; }},
        {"no section", [this] { offer.RemoveSezione(0); }},
        {"no unit row", [this] { offer.RigheOfferta.clear(); }},
        {"never saved", [this] { offer.IDOffer = -1; }},
        {"production data worked on", [this] { offer.BloccoProduzione = true; }},
        {"template being edited", [this] { offer.ModoTemplate = true; }},
    };
    for (const Caso& c : casi) {
        pronta();
        c.rompi();
        const bool a = std::string(c.clausola) == "ready";
        EXPECT_EQ(CondizioneDistinta(&offer), a) << c.clausola;
        for (bool mastro : {false, true}) {
            // These five commands need both the condition and an open article master.
            for (int id :
                 {CmdCreaDistinta, CmdEsportaSAP, CmdImportaCodiciSAP, CmdDistintaExcel, CmdTempiExcel})
                EXPECT_EQ(ComandoDistintaAbilitato(id, &offer, mastro), a && mastro)
                    << c.clausola << " " << id;
            // The notice depends on the condition alone, while the export and import of new
            // articles below stay enabled in every case of the table.
            EXPECT_EQ(ComandoDistintaAbilitato(CmdAvvisoGestionale, &offer, mastro), a) << c.clausola;
            for (int id : {CmdEsportaNuoviArticoli, CmdImportaNuoviArticoli})
                EXPECT_TRUE(ComandoDistintaAbilitato(id, &offer, mastro)) << c.clausola << " " << id;
        }
    }
    // An absent offer is a valid argument and simply fails the condition.
    EXPECT_FALSE(CondizioneDistinta(nullptr));
    EXPECT_FALSE(ComandoDistintaAbilitato(CmdAvvisoGestionale, nullptr, true));
    EXPECT_FALSE(ComandoDistintaAbilitato(32852, &offer, true)) << "not a command of the view";
}

TEST_F(DistintaView, WithoutTheArticleMasterText60002AndTheErpCommandsStayOff) {
    ScopedRecordingNotifier messages;
    // An archive folder without the ERP databases.
    ContestoDistinta c = contesto();
    // The test's own folder stands in for the archives. It holds no ERP databases, and the profile
    // names no other folder for them.
    c.cartellaArchivi = dir.path();
    unitaSalvata();
    CReportDemoView view(std::move(c));
    view.OnInitialUpdate();
    EXPECT_FALSE(view.MastroAperto());
    ASSERT_FALSE(messages->texts().isEmpty());
    const QString t60002 = theTextTable.Text(60002);
    // Guards the comparison after it: if text 60002 were missing from the table, two empty strings
    // would match.
    EXPECT_FALSE(t60002.trimmed().isEmpty());
    EXPECT_EQ(messages->texts().back(), t60002);
    for (int id : {CmdCreaDistinta, CmdEsportaSAP, CmdImportaCodiciSAP, CmdDistintaExcel, CmdTempiExcel}) {
        EXPECT_FALSE(view.IsAbilitato(id)) << id;
        // A disabled command is also refused when it is sent directly, and the return value says
        // that it was not carried out.
        EXPECT_FALSE(view.OnComando(id)) << id;
    }
    EXPECT_TRUE(view.IsAbilitato(CmdAvvisoGestionale));
    // Message 1035 shows the text in place of a fill.
    messages->clear();
    // The message still answers 1 when the text takes the place of the fill, and the grid stays
    // without rows.
    EXPECT_EQ(view.OnMessage(1035, 0, 0), 1);
    EXPECT_EQ(messages->texts(), QStringList{t60002});
    EXPECT_EQ(view.Griglia()->RowCount(), 0);
    // The empty grid has its columns as a filled one: the hidden ones hidden.
    for (int col : {ColGruppo, ColIdArticolo, ColModulo, ColNumeroModulo, ColCodInterno})
        EXPECT_TRUE(view.Griglia()->isColumnHidden(CReportCtrl::ModelColumn(col))) << col;
    EXPECT_EQ(view.Griglia()->ColumnWidthOf(ColDesc2), 200);
}

TEST_F(DistintaView, TheArticleMasterOpensFromItsFolderAndTheNoticeIsLineOnesOnly) {
    copiaGestionale();
    // The copying helper may have stopped at a fatal assertion, which does not end this test by
    // itself.
    if (HasFatalFailure()) return;
    ScopedRecordingNotifier messages;
    unitaSalvata();
    {
        CReportDemoView view(contesto(1));
        view.OnInitialUpdate();
        EXPECT_TRUE(view.MastroAperto());
        EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(u'|').toStdString();
        EXPECT_TRUE(view.IsAbilitato(CmdCreaDistinta));
        EXPECT_TRUE(view.OnComando(CmdAvvisoGestionale));
        // Fatal, because front() on an empty list is undefined.
        ASSERT_EQ(messages->messages().size(), 1u);
        EXPECT_EQ(messages->messages().front().text, theTextTable.Text(60140));
        EXPECT_EQ(messages->messages().front().title, QStringLiteral("Zan Vellit"));
    }
    messages->clear();
    CReportDemoView view(contesto(2));
    view.OnInitialUpdate();
    EXPECT_TRUE(view.OnComando(CmdAvvisoGestionale));
    EXPECT_TRUE(messages->texts().isEmpty()) << "product line 2: no notice";
    // The spreadsheets without an offer.
    ContestoDistinta senza = contesto();
    senza.offerta = [] { return static_cast<COffer*>(nullptr); };
    CReportDemoView vuota(std::move(senza));
    // The two handlers are called directly: without an offer the condition fails, so OnComando
    // would not be a way to reach them. Each one reports its own failure, hence the two equal
    // texts.
    vuota.OnDistintaExcel();
    vuota.OnTempiExcel();
    EXPECT_EQ(messages->texts(),
              (QStringList{QStringLiteral("Export Failed!"), QStringLiteral("Export Failed!")}));
}

TEST_F(DistintaView, TheCreationAsksTheJobAndHandsTheEarlierBillOn) {
    copiaGestionale();
    if (HasFatalFailure()) return;
    ScopedRecordingNotifier messages;
    unitaSalvata();
    ContestoDistinta c = contesto();
    int chiesto = 0;
    // The callback refers to this variable, so changing it later changes the answer of the next
    // run, even though the context has been moved into the view.
    bool annulla = true;
    c.chiediCommessa = [&](CDBCmdBase&, COffer& o, DatiCommessa& commessa, std::optional<int>& sostituisci) {
        EXPECT_EQ(&o, &offer);
        ++chiesto;
        commessa.numero = 7;
        commessa.anno = 2026;
        commessa.codiceProdotto = QStringLiteral("DZ000700000000");
        // The job and the number to replace are filled in on the cancelled run too. The return
        // value decides whether the creation goes on.
        sostituisci = 4;
        return !annulla;
    };
    CReportDemoView view(std::move(c));
    view.OnInitialUpdate();
    ASSERT_TRUE(view.MastroAperto());
    // A cancelled creation still counts as a handled command; the last bill staying at -1 tells
    // that nothing came of it.
    EXPECT_TRUE(view.OnComando(CmdCreaDistinta));
    EXPECT_EQ(chiesto, 1);
    EXPECT_EQ(view.UltimaDistinta(), -1) << "cancelled: nothing stored";
    annulla = false;
    EXPECT_TRUE(view.OnComando(CmdCreaDistinta));
    // The question comes again on the second run; the answer of the first is not kept.
    EXPECT_EQ(chiesto, 2);
}

// The pictures: the view with a hand-made bill (at the platform's scale;
// run with QT_SCALE_FACTOR=1.5 for 144 dpi) and the printed bill.
TEST_F(DistintaView, PicturesOfTheViewAndOfThePrintedBill) {
    profile->WriteProfileInt(QStringLiteral("Options"), QStringLiteral("Uso interno"), 0);
    CReportDemoView view(contesto());
    view.resize(1100, 420);
    view.MostraDistinta(distintaAMano());
    // grab() renders the widget without a visible window, so the picture can be taken offscreen.
    const QImage shot = view.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    // At a scale factor of 1.5 this gives 96 * 1.5 = 144, so pictures taken at different scales
    // get different file names.
    const int dpi = qRound(96 * shot.devicePixelRatio());
    EXPECT_TRUE(shot.save(
        QDir(zantest::screenshotFolder()).filePath(QStringLiteral("distinta-view-%1dpi.png").arg(dpi))));
    // A red cell is drawn on screen.
    bool rosso = false;
    // Every second pixel in both directions is enough to meet a filled cell, and both loops end at
    // the first hit.
    for (int y = 0; y < shot.height() && !rosso; y += 2)
        for (int x = 0; x < shot.width() && !rosso; x += 2)
            rosso = shot.pixelColor(x, y) == QColor(255, 159, 159);
    EXPECT_TRUE(rosso);

    const QString pdf = QDir(zantest::screenshotFolder()).filePath(QStringLiteral("distinta-stampa.pdf"));
    ASSERT_TRUE(view.StampaPdf(pdf));
    // A size above 1000 bytes tells a written document from an empty or barely started file.
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
}

} // namespace
