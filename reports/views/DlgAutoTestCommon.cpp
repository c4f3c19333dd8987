/*
 * Lets the user choose what a regression test runs on, starts it and shows how it compares with
 * the test held as valid. The controls are read into an infoTestRun, which goes out on the message
 * bus; the id the run leaves in it is then judged by CGiudizioTest. That judge keeps the two lists
 * and the colour map, and both grids are redrawn from it, so a change there shows after the next
 * MostraLista. Inizializza has to open the results database first, because without it there is no
 * judge and a run is refused.
 */
#include "reports/views/DlgAutoTestCommon.h"

#include "foundation/controls/views/DAOCombo.h"
#include "foundation/db/DBCmd.h"
#include "foundation/db/DataSource.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/profile/Profile.h"
#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "platform/ui/Notifier.h"
#include "reports/TestJudgement.h"
#include "reports/TestRun.h"
#include "reports/views/DlgTestDetails.h"
#include "reports/views/ReportPreview.h"

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <memory>
#include <optional>

namespace zan {

namespace {

// Built on first use, so a handler can be set whatever the order in which static objects start up.
// It is empty until SetChiusuraProgramma fills it, hence the test before OnRunTest calls it.
ChiusuraProgramma& chiusura() {
    static ChiusuraProgramma c;
    return c;
}

// The literals are UTF-8: "Velocità min" read as Latin-1 would show two characters in place of the
// accented one.
QString testo(qint32 id, const char* italiano) {
    return theTextTable.TextOr(id, QString::fromUtf8(italiano));
}

// A number box as the exchange reads it: trimmed, a decimal comma taken as
// a point; nothing when the text is not a number.
std::optional<double> numero(const QString& testo) {
    bool ok = false;
    // The C locale makes the result independent of the user's language. "2,5" becomes 2.5 and
    // "1,234" becomes 1.234, not a thousand; "1.234,5" ends up with two points and is refused.
    const double v = QLocale::c().toDouble(testo.trimmed().replace(u',', u'.'), &ok);
    // Qt reads "inf" and "nan" as valid numbers, so the flag alone would let them through.
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}
std::optional<int> intero(const QString& testo) {
    bool ok = false;
    // An empty text, "2.5" and a value too large for an int all clear the flag and give nothing.
    const int v = testo.trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
    return v;
}

// A coloured cell keeps its colour when its row is selected (the current
// test's verdict, a machine's differences); the selection shows as a frame.
class DelegatoColori : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QBrush sfondo = index.data(Qt::BackgroundRole).value<QBrush>();
        // The brush is the one MostraLista puts on the item; a cell without a colour has none and
        // keeps the normal selection look.
        if (!(option.state & QStyle::State_Selected) || sfondo.style() == Qt::NoBrush) {
            QStyledItemDelegate::paint(p, option, index);
            return;
        }
        QStyleOptionViewItem o(option);
        // With the flag cleared on this copy the base class paints the cell's own background
        // instead of covering it with the highlight.
        o.state &= ~QStyle::State_Selected;
        QStyledItemDelegate::paint(p, o, index);
        p->save();
        p->setPen(QPen(option.palette.color(QPalette::Highlight), 2));
        // The pen is 2 wide and centred on the line, so moving the rectangle in by 1 keeps the
        // whole stroke inside the cell. Without that, half of it would fall on the neighbours.
        p->drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
        p->restore();
    }
};

// Gives a folder that a file name can be appended to: "C:\Test" becomes "C:/Test/". An empty
// folder stays empty, since a lone slash would mean the root.
QString conBarra(QString cartella) {
    cartella = cartella.trimmed();
    cartella.replace(u'\\', u'/');
    if (!cartella.isEmpty() && !cartella.endsWith(u'/')) cartella += u'/';
    return cartella;
}

// The dialog. Every control carries its resource id as object name.
class CDlgAutoTestCommon : public QDialog, public IDialogoTest {
public:
    CDlgAutoTestCommon(const ContestoDialogoTest& ctx, QWidget* parent);
    ~CDlgAutoTestCommon() override;

    // IDialogoTest
    int IdProgetto() const override { return m_ed[IdxProgetto]->text().trimmed().toInt(); }
    // Reads the box as it stands, so text that is not a number gives 0 here, whereas
    // LeggiControlli refuses it.
    int IdUta() const override { return m_ed[IdxUta]->text().trimmed().toInt(); }
    QString PercorsoTest() const override { return m_edPercorsoTest->text().trimmed(); }
    void SetTestoProgresso(const QString& t) override { m_lblProgresso->setText(t); }

private:
    // Indexes into m_ed; NumEdit has to stay last because it sizes the array.
    enum { IdxVelMin, IdxVelMax, IdxProgetto, IdxUta, IdxA, IdxValido, NumEdit };

    QCheckBox* check(int id, const char* it, QGridLayout* g, int riga, int col);
    QLineEdit* edit(int id, const char* it, QGridLayout* g, int riga, int col);
    QPushButton* button(int id, qint32 idTesto, const char* it, QHBoxLayout* box);
    // Finds a box by the object name check() gave it. The result is null for an id that was never
    // created, and the callers use it without a test.
    QCheckBox* chk(int id) const { return findChild<QCheckBox*>(QString::number(id)); }
    void Inizializza();
    void MostraLista(ListaTest lista);
    void ColoraRisultati();
    // The number boxes as the run, the comparison and the PDF comparison
    // read them; false, told and the box focused, when one is not a number.
    bool LeggiControlli(infoTestRun& info, int& idValidoScelto);
    bool PortataSuTestOfferte() const { return !chk(10196)->isChecked() && !chk(10197)->isChecked(); }

    void OnUseCurrentMachine();
    void OnPrintCurrentOffer();
    void OnRunOnTestOffers();
    void OnVerifyResults();
    void OnAddOfferToTest();
    bool OnRunTest();
    void CompareSelectedTest(bool dopoRun);
    void OnCompareCurrentTest() { CompareSelectedTest(false); }
    void OnDeleteTest();
    void OnSetValidTest();
    void OnComparePdf();
    void OnFilterFrameTest();
    void OnShowTestDetails(int riga, int colonna);
    int IdTestRigaCorrente() const;

    // The context is copied, but the offer, the profile and the machines in it are pointers that
    // must outlive the dialog.
    ContestoDialogoTest m_ctx;
    CDataSource m_dsRisultati{QStringLiteral("dsTestDB"), QLatin1String(kNomeDatabaseTest),
                              db::Access::ReadWrite};
    CDataSource m_dsOfferteTest{QStringLiteral("dsOfferteTest"), QLatin1String(kNomeOfferteTest),
                                db::Access::ReadWrite};
    CDBOfferte m_cmdRisultati, m_cmdOfferteTest;
    // Null until Inizializza has opened the results database, so the methods that use it test it
    // first.
    std::unique_ptr<CGiudizioTest> m_giudizio;
    // The test of the last run and the test held as valid; -1 means none.
    int m_nIdTest = -1, m_nIdTestValido = -1;
    // Set when a run ends by closing the dialog, so that OnComparePdf does not go on after it.
    bool m_bChiudiDopo = false;

    QTableWidget* m_gridRisultati = nullptr; // 10203
    QTableWidget* m_gridTest = nullptr;      // 10206
    controls::CDAOCombo* m_combo = nullptr;  // 10201
    QLineEdit* m_ed[NumEdit] = {};
    QLineEdit *m_edPercorsoTest = nullptr, *m_edPercorsoRisultati = nullptr, *m_edTester = nullptr;
    QLabel *m_lblRisultato = nullptr, *m_lblTempo = nullptr, *m_lblProgresso = nullptr;
};

// Builds the controls, connects them and calls Inizializza last, because that fills the grids, the
// combo and the boxes made here.
CDlgAutoTestCommon::CDlgAutoTestCommon(const ContestoDialogoTest& ctx, QWidget* parent)
    : QDialog(parent), m_ctx(ctx) {
    setObjectName(QStringLiteral("10128"));
    setWindowTitle(testo(53200, "Calcolo automatico progetti"));
    auto* top = new QVBoxLayout(this);

    auto* scelte = new QGroupBox(this);
    auto* g = new QGridLayout(scelte);
    check(10199, "Esegui test su OFFERTETEST", g, 0, 0);
    check(10196, "Usa macchina corrente", g, 1, 0);
    check(10197, "Stampa doc per offerta corrente", g, 2, 0);
    check(10195, "Verifica i risultati del test", g, 0, 1);
    check(10198, "Salva i risultati del test", g, 1, 1);
    check(10207, "Chiudi il programma al termine del test", g, 2, 1);
    check(10193, "Calcola portata in base alla batteria", g, 3, 0);
    check(10187, "Valuta macchina per tutte le grandezze", g, 3, 1);
    check(10184, "Crea file DWG", g, 4, 0);
    check(10185, "Crea PDF offerta", g, 4, 1);
    check(10186, "Crea PDF dettaglio uso interno", g, 5, 0);
    check(10200, "Crea distinta lamiere (distinta in EXCEL e file DXF)", g, 5, 1);
    top->addWidget(scelte);

    auto* valori = new QGroupBox(this);
    auto* gv = new QGridLayout(valori);
    m_ed[IdxVelMin] = edit(10189, "Velocità min", gv, 0, 0);
    m_ed[IdxVelMax] = edit(10190, "Velocità max", gv, 0, 2);
    m_ed[IdxProgetto] = edit(10191, "ID Progetto", gv, 1, 0);
    m_ed[IdxA] = edit(10194, "a", gv, 1, 2);
    m_ed[IdxUta] = edit(10192, "ID UTA", gv, 1, 4);
    m_ed[IdxValido] = edit(10208, "ID Test Valido", gv, 2, 0);
    m_edTester = edit(10211, "Tester", gv, 2, 2);
    auto* lblCliente = new QLabel(testo(53251, "Cliente"), valori);
    m_combo = new controls::CDAOCombo(valori);
    m_combo->setObjectName(QStringLiteral("10201"));
    gv->addWidget(lblCliente, 2, 4);
    gv->addWidget(m_combo, 2, 5);
    m_edPercorsoTest = edit(1009, "Percorso file test", gv, 3, 0);
    m_edPercorsoRisultati = edit(1010, "Percorso risultati test", gv, 4, 0);
    // edit() has already put this box in a single column; adding it again moves it, so that it
    // spans columns 1 to 5.
    gv->addWidget(m_edPercorsoTest, 3, 1, 1, 5);
    gv->addWidget(m_edPercorsoRisultati, 4, 1, 1, 5);
    top->addWidget(valori);
    m_ed[IdxVelMin]->setText(QStringLiteral("2.5"));
    m_ed[IdxVelMax]->setText(QStringLiteral("2.5"));
    for (int i : {IdxProgetto, IdxUta, IdxA})
        m_ed[i]->setText(QStringLiteral("0"));
    // Stands for no valid test chosen, and remains if Inizializza stops before it has read the
    // valid test's id.
    m_ed[IdxValido]->setText(QStringLiteral("-1"));

    auto tabella = [this](const char* nome) {
        auto* t = new QTableWidget(this);
        t->setObjectName(QLatin1String(nome));
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->setSelectionBehavior(QAbstractItemView::SelectRows);
        t->setSelectionMode(QAbstractItemView::SingleSelection);
        t->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
        // A view does not take ownership of its delegate, so the table is made its parent and
        // deletes it.
        t->setItemDelegate(new DelegatoColori(t));
        return t;
    };
    m_gridRisultati = tabella("10203");
    m_gridTest = tabella("10206");
    auto* griglie = new QHBoxLayout;
    griglie->addWidget(m_gridRisultati, 5);
    griglie->addWidget(m_gridTest, 2);
    top->addLayout(griglie, 1);

    m_lblRisultato = new QLabel(this);
    m_lblRisultato->setObjectName(QStringLiteral("10204"));
    m_lblTempo = new QLabel(this);
    m_lblTempo->setObjectName(QStringLiteral("10219"));
    m_lblProgresso = new QLabel(this);
    m_lblProgresso->setObjectName(QStringLiteral("10220"));
    auto* etichette = new QHBoxLayout;
    etichette->addWidget(m_lblRisultato, 1);
    etichette->addWidget(m_lblTempo);
    etichette->addWidget(m_lblProgresso);
    top->addLayout(etichette);

    auto* b1 = new QHBoxLayout;
    auto* b2 = new QHBoxLayout;
    QPushButton* esegui = button(1, 53240, "Esegui test", b1);
    button(10202, 53241, "Aggiungi offerta a TEST", b1);
    button(10205, 53242, "Confronta test corrente", b1);
    button(10209, 53243, "Elimina test corrente", b1);
    button(10210, 53244, "Imposta test corrente come valido", b2);
    button(10212, 53245, "Confronta PDF test corrente", b2);
    button(6, 53246, "Test Telaio Filtri", b2);
    QPushButton* chiudi = button(2, 53247, "Chiudi", b2);
    top->addLayout(b1);
    top->addLayout(b2);
    esegui->setDefault(true);

    connect(esegui, &QPushButton::clicked, this, [this] { OnRunTest(); });
    connect(findChild<QPushButton*>(QStringLiteral("10202")), &QPushButton::clicked, this,
            [this] { OnAddOfferToTest(); });
    connect(findChild<QPushButton*>(QStringLiteral("10205")), &QPushButton::clicked, this,
            [this] { OnCompareCurrentTest(); });
    connect(findChild<QPushButton*>(QStringLiteral("10209")), &QPushButton::clicked, this,
            [this] { OnDeleteTest(); });
    connect(findChild<QPushButton*>(QStringLiteral("10210")), &QPushButton::clicked, this,
            [this] { OnSetValidTest(); });
    connect(findChild<QPushButton*>(QStringLiteral("10212")), &QPushButton::clicked, this,
            [this] { OnComparePdf(); });
    connect(findChild<QPushButton*>(QStringLiteral("6")), &QPushButton::clicked, this,
            [this] { OnFilterFrameTest(); });
    connect(chiudi, &QPushButton::clicked, this, &QDialog::reject);
    // These boxes are connected to clicked and not to toggled. The handlers change one another's
    // boxes with setChecked, which emits toggled but not clicked, so one handler never sets off
    // another.
    connect(chk(10196), &QCheckBox::clicked, this, [this] { OnUseCurrentMachine(); });
    connect(chk(10197), &QCheckBox::clicked, this, [this] { OnPrintCurrentOffer(); });
    connect(chk(10199), &QCheckBox::clicked, this, [this] { OnRunOnTestOffers(); });
    connect(chk(10195), &QCheckBox::clicked, this, [this] { OnVerifyResults(); });
    connect(m_gridRisultati, &QTableWidget::cellDoubleClicked, this,
            [this](int r, int c) { OnShowTestDetails(r, c); });

    Inizializza();
}

// The judge works through m_cmdRisultati and the combo is opened on the results database, so both
// are let go before the data sources close.
CDlgAutoTestCommon::~CDlgAutoTestCommon() {
    m_giudizio.reset();
    m_combo->Close();
    m_dsOfferteTest.Close();
    m_dsRisultati.Close();
}

QCheckBox* CDlgAutoTestCommon::check(int id, const char* it, QGridLayout* g, int riga, int col) {
    // A new check box needs an entry here as well: at() throws for an id that is missing, and the
    // dialog would then fail to open.
    static const std::map<int, qint32> kTesti{{10199, 53256}, {10196, 53254}, {10197, 53255}, {10195, 53257},
                                              {10198, 53258}, {10207, 53248}, {10193, 53259}, {10187, 53260},
                                              {10184, 53261}, {10185, 53262}, {10186, 53263}, {10200, 53264}};
    auto* c = new QCheckBox(testo(kTesti.at(id), it), g->parentWidget());
    c->setObjectName(QString::number(id));
    g->addWidget(c, riga, col);
    return c;
}

QLineEdit* CDlgAutoTestCommon::edit(int id, const char* it, QGridLayout* g, int riga, int col) {
    // As with the check boxes, an id missing from this table throws. The label takes the given
    // column and the box the next one, so pairs on the same row start two columns apart.
    static const std::map<int, qint32> kTesti{{10189, 53265}, {10190, 53266}, {10191, 53267},
                                              {10194, 53269}, {10192, 53268}, {10208, 53249},
                                              {10211, 53250}, {1009, 53252},  {1010, 53253}};
    auto* l = new QLabel(testo(kTesti.at(id), it), g->parentWidget());
    auto* e = new QLineEdit(g->parentWidget());
    e->setObjectName(QString::number(id));
    g->addWidget(l, riga, col);
    g->addWidget(e, riga, col + 1);
    return e;
}

QPushButton* CDlgAutoTestCommon::button(int id, qint32 idTesto, const char* it, QHBoxLayout* box) {
    auto* b = new QPushButton(testo(idTesto, it), this);
    b->setObjectName(QString::number(id));
    // Buttons in a QDialog are auto-default, and Enter would press whichever has the focus,
    // deletion included. With this off, Enter goes to the button marked with setDefault, the one
    // that runs the test.
    b->setAutoDefault(false);
    box->addWidget(b);
    return b;
}

// Goes step by step and stops at the first that fails, as the later ones need what the earlier
// ones opened. If the results database does not open, m_giudizio stays null and running,
// comparing, deleting and validating do nothing.
void CDlgAutoTestCommon::Inizializza() {
    const QString db = m_ctx.profile ? PercorsoDatabaseTest(*m_ctx.profile, m_ctx.cartellaDocumenti)
                                     : conBarra(m_ctx.cartellaDocumenti) + QLatin1String(kNomeDatabaseTest);
    if (!ApriDatabaseTest(db, m_dsRisultati) || !m_cmdRisultati.OpenConnection(m_dsRisultati)) return;
    m_giudizio = std::make_unique<CGiudizioTest>(m_cmdRisultati, m_ctx.company);

    // The client combo and the client's two folders.
    QString pathTestMdb, pathRisultati;
    // The first client is selected only when opening, querying and filling have all succeeded. The
    // company is held as a double and rounded for the key, so 2.9999999 still looks for 3.
    if (m_combo->Open(m_dsRisultati.Database(), 1, 2) == db::kOk &&
        m_combo->ExecuteQuery(QStringLiteral("SELECT IDCLPROG, [DESC], PATHTESTMDB, PATHTESTRESULT FROM "
                                             "[ELENCO CLIENTI PER TEST] WHERE IDCLPROG = ? ORDER BY [DESC]"),
                              {qint64(std::llround(m_ctx.company))}) &&
        m_combo->FillList())
        m_combo->setCurrentIndex(0);
    // The folders are read with a query of their own. It has the same filter and order as the
    // combo's, so they belong to the client the combo lists first.
    if (m_cmdRisultati.OpenQuery(
            QStringLiteral(
                "SELECT PATHTESTMDB, PATHTESTRESULT FROM [ELENCO CLIENTI PER TEST] WHERE IDCLPROG = ? "
                "ORDER BY [DESC]"),
            {qint64(std::llround(m_ctx.company))}) &&
        m_cmdRisultati.HasRow()) {
        pathTestMdb = m_cmdRisultati.GetText(1).trimmed();
        pathRisultati = m_cmdRisultati.GetText(2).trimmed();
    }
    // Outside the condition, so the query is closed also when it found no row; the judge uses this
    // same command afterwards.
    m_cmdRisultati.CloseQuery();

    // Shipped folders (".\archivi\...") are below the program folder.
    QString percorsoTest =
        m_ctx.profile
            ? m_ctx.profile->GetProfileString(QStringLiteral("PATH"), QStringLiteral("OFFERTETESTPATH"))
                  .trimmed()
            : QString();
    // A path in the profile wins over the one stored for the client. The results folder has no
    // such override and comes from the client's row alone.
    if (percorsoTest.isEmpty()) percorsoTest = pathTestMdb;
    percorsoTest = resolveFolder(percorsoTest, conBarra(m_ctx.cartellaProgramma));
    m_edPercorsoTest->setText(QDir::toNativeSeparators(percorsoTest));
    m_edPercorsoRisultati->setText(
        QDir::toNativeSeparators(resolveFolder(pathRisultati, conBarra(m_ctx.cartellaProgramma))));
    const QString offerteTest = PercorsoOfferteTest(percorsoTest);
    // Whichever of the three conditions fails, the user gets the same message and the grids stay
    // unfilled.
    if (!QFileInfo::exists(offerteTest) || !OpenDataSource(offerteTest, m_dsOfferteTest, {}, {}) ||
        !m_cmdOfferteTest.OpenConnection(m_dsOfferteTest)) {
        MessageBox(testo(53225, "Unable to open OFFERTE TEST MDB"), {}, MsgButtons::Ok, MsgIcon::Error);
        return;
    }

    // Adding to the test offers and printing the current offer both need an offer that has an id;
    // -1 means it has none.
    if (!m_ctx.offerta || m_ctx.offerta->IDOffer == -1) {
        findChild<QPushButton*>(QStringLiteral("10202"))->setEnabled(false);
        chk(10197)->setEnabled(false);
    }
    // Setting the box from code emits no click, so OnRunOnTestOffers does not run. It is not
    // needed here, as the option boxes start enabled and unchecked.
    chk(10199)->setChecked(true);

    // Both lists are loaded before either is shown, so a failure does not leave one grid filled
    // beside an empty one.
    if (!m_giudizio->CaricaLista(ListaTest::Precedenti) || !m_giudizio->CaricaLista(ListaTest::Risultati)) {
        MessageBox(testo(53224, "Impossible aprire risultati dati di test per cliente"), {}, MsgButtons::Ok,
                   MsgIcon::Error);
        return;
    }
    MostraLista(ListaTest::Precedenti);
    MostraLista(ListaTest::Risultati);
    m_nIdTestValido = m_giudizio->IdTestValido();
    // The id goes into the box, where the user can type another one; a comparison then prefers
    // what the box says.
    m_ed[IdxValido]->setText(QString::number(m_nIdTestValido));
}

// Rebuilds one grid from the judge's table. Rows and columns of that table, like the kCol
// constants, count from 1 and those of the grid from 0, hence the -1 at each passage.
void CDlgAutoTestCommon::MostraLista(ListaTest lista) {
    QTableWidget* grid = lista == ListaTest::Risultati ? m_gridRisultati : m_gridTest;
    if (!m_giudizio) return;
    const TabellaTest& t = m_giudizio->Lista(lista);
    // The current cell stays on its test or machine through a redraw.
    const auto chiave = [&](int riga) {
        // Inside this lambda the name hides the text table function above. A cell without an item
        // gives an empty text.
        auto testo = [&](int colonna) {
            const QTableWidgetItem* i = grid->item(riga, colonna - 1);
            return i ? i->text() : QString();
        };
        // A previous test is known by its id, a machine by offer and row together: row 3 of offer
        // 12 gives "12-3". The row number alone would match machines of other offers.
        return lista == ListaTest::Precedenti ? testo(kColIdTest)
                                              : testo(kColIdOfferta) + u'-' + testo(kColIdRiga);
    };
    // Column and key are taken before clear(), which deletes the items they are read from.
    const int colonnaCorrente = grid->currentColumn();
    const QString corrente = grid->currentRow() >= 0 ? chiave(grid->currentRow()) : QString();
    grid->clear();
    grid->setColumnCount(t.NumeroColonne());
    grid->setRowCount(t.NumeroRighe());
    grid->setHorizontalHeaderLabels(t.colonne);
    const int carattere = grid->fontMetrics().horizontalAdvance(u'0');
    // The width is counted in characters, plus one for air, and turned into pixels by the width of
    // a "0": 8 characters at 7 pixels give 9 * 7 = 63.
    for (int c = 1; c <= t.NumeroColonne(); ++c)
        grid->setColumnWidth(c - 1,
                             (LarghezzaColonna(lista, c, t.colonne.at(c - 1), kLarghezzaMassimaColonna) + 1) *
                                 carattere);
    for (int r = 1; r <= t.NumeroRighe(); ++r) {
        for (int c = 1; c <= t.NumeroColonne(); ++c) {
            auto* item = new QTableWidgetItem(t.Testo(r, c));
            // The colours of the results depend on the judge's map, so the map has to be up to
            // date before this runs.
            const std::optional<Rgb> colore =
                lista == ListaTest::Risultati ? ColoreCellaRisultati(m_giudizio->Mappa(), r, c, t.Testo(r, c))
                                              : ColoreCellaPrecedenti(r, c, t.Testo(r, c));
            if (colore) item->setBackground(QColor(colore->r, colore->g, colore->b));
            // The grid owns the item from here on and deletes it at the next clear().
            grid->setItem(r - 1, c - 1, item);
        }
    }
    // If the test or machine is no longer in the list, no row is made current.
    if (!corrente.isEmpty())
        for (int r = 0; r < grid->rowCount(); ++r)
            if (chiave(r) == corrente) {
                grid->setCurrentCell(r, std::max(colonnaCorrente, 0));
                break;
            }
    {
        // The previous tests' columns all in view, IDTEST too; the valid
        // test's list as far as its figures (to the unit rows) on a screen
        // of 1366 or more, with the rest a scroll away.
        int larghezza = 2 * grid->frameWidth() + grid->verticalHeader()->sizeHint().width() +
                        grid->verticalScrollBar()->sizeHint().width();
        for (int c = 0; c < grid->columnCount(); ++c)
            larghezza += grid->columnWidth(c);
        // A results list 900 pixels wide asks for 720 and one of 500 for 500; the previous tests
        // ask for their full width.
        grid->setMinimumWidth(lista == ListaTest::Precedenti ? larghezza : std::min(larghezza, 720));
    }
}

// Called after a judgement, which changes the lists, the colour map and the label text together,
// so the three are brought up to date in one go.
void CDlgAutoTestCommon::ColoraRisultati() {
    MostraLista(ListaTest::Risultati);
    MostraLista(ListaTest::Precedenti);
    if (m_giudizio) m_lblRisultato->setText(m_giudizio->Etichetta());
}

// The boxes are checked before anything is written, so on false both outputs are as the caller
// left them.
bool CDlgAutoTestCommon::LeggiControlli(infoTestRun& info, int& idValidoScelto) {
    // In the order of the exchange: the first box that is not a number is told.
    for (int i : {IdxVelMin, IdxVelMax, IdxProgetto, IdxUta, IdxA, IdxValido}) {
        // The two speeds may have decimals, the ids may not: "2.5" passes in a speed box and is
        // refused in an id box.
        const bool reale = i == IdxVelMin || i == IdxVelMax;
        if (reale ? bool(numero(m_ed[i]->text())) : bool(intero(m_ed[i]->text()))) continue;
        MessageBox(reale ? theTextTable.TextOr(37525, QStringLiteral("Inserire un numero."))
                         : testo(53229, "Inserire un numero intero."),
                   {}, MsgButtons::Ok, MsgIcon::Warning);
        m_ed[i]->setFocus();
        m_ed[i]->selectAll();
        return false;
    }
    // Starts from a blank record, so whatever is not set from a control below has its default
    // value.
    info = {};
    info.m_bSalvaTest = chk(10198)->isChecked();
    info.m_bVerifica = chk(10195)->isChecked();
    info.m_bStampaDocOfferta = chk(10197)->isChecked();
    info.m_bMacchinaCorrente = chk(10196)->isChecked();
    info.m_bPortataDaBatteria = chk(10193)->isChecked();
    info.m_bTutteGrandezze = chk(10187)->isChecked();
    info.m_bCreaDwg = chk(10184)->isChecked();
    info.m_bCreaPdfOfferta = chk(10185)->isChecked();
    info.m_bCreaPdfDettaglio = chk(10186)->isChecked();
    // The optionals can be dereferenced without a test here because the loop above has already
    // returned for a text that does not convert.
    info.m_dVelMin = *numero(m_ed[IdxVelMin]->text());
    info.m_dVelMax = *numero(m_ed[IdxVelMax]->text());
    info.m_nIdOffertaDa = IdProgetto();
    info.m_nIdRigaOfferta = IdUta();
    info.m_nIdOffertaA = *intero(m_ed[IdxA]->text());
    info.m_strPathTest = PercorsoTest();
    idValidoScelto = *intero(m_ed[IdxValido]->text());
    return true;
}

void CDlgAutoTestCommon::OnUseCurrentMachine() {
    // The three choices of what to run on behave like radio buttons. A click on the one already
    // chosen has just cleared it, so it is set again.
    chk(10196)->setChecked(true);
    chk(10197)->setChecked(false);
    chk(10199)->setChecked(false);
    chk(10184)->setChecked(false);
    for (int id : {10185, 10186, 10200, 10187})
        chk(id)->setChecked(true);
}

// This run has a fixed set of documents: three are switched on, the DWG is switched off, and the
// four boxes are locked so that the user cannot change them.
void CDlgAutoTestCommon::OnPrintCurrentOffer() {
    chk(10197)->setChecked(true);
    chk(10196)->setChecked(false);
    chk(10199)->setChecked(false);
    chk(10184)->setChecked(false);
    chk(10184)->setEnabled(false);
    for (int id : {10185, 10186, 10200}) {
        chk(id)->setChecked(true);
        chk(id)->setEnabled(false);
    }
}

void CDlgAutoTestCommon::OnRunOnTestOffers() {
    chk(10199)->setChecked(true);
    chk(10196)->setChecked(false);
    chk(10197)->setChecked(false);
    // Unlocks the boxes that OnPrintCurrentOffer locks, then clears the options so that a run over
    // the test offers starts without documents.
    for (int id : {10186, 10200, 10185, 10184})
        chk(id)->setEnabled(true);
    for (int id : {10185, 10186, 10184, 10193, 10187, 10200})
        chk(id)->setChecked(false);
}

void CDlgAutoTestCommon::OnVerifyResults() {
    const bool verifica = chk(10195)->isChecked();
    if (verifica) {
        m_ed[IdxProgetto]->setEnabled(false);
        chk(10196)->setEnabled(false);
        m_ed[IdxA]->setEnabled(false);
    } else {
        m_ed[IdxProgetto]->setEnabled(true);
        m_ed[IdxUta]->setEnabled(true);
        m_ed[IdxA]->setEnabled(true);
    }
}

void CDlgAutoTestCommon::OnAddOfferToTest() {
    // Needs both a current offer and the test offers file, which is not open if Inizializza
    // stopped before reaching it.
    if (!m_ctx.offerta || !m_cmdOfferteTest.IsOpen()) return;
    AggiungiOffertaATest(*m_ctx.offerta, m_cmdOfferteTest);
}

// False means that no run was started: there is no judge, or a box does not hold a number. True
// says that the run was made, not that its verdict was good, and the dialog may already be closing
// by then.
bool CDlgAutoTestCommon::OnRunTest() {
    if (!m_giudizio) return false;
    infoTestRun info;
    int scelto = -1;
    if (!LeggiControlli(info, scelto)) return false;
    // Ids and colours of the previous run are dropped first, so that nothing of it can be taken
    // for the outcome of this one.
    m_nIdTest = m_nIdTestValido = -1;
    m_giudizio->AzzeraMappa();
    // A run that is not judged keeps this text, never an earlier verdict.
    m_giudizio->SetEtichetta(TestoTestInCorso());
    m_lblRisultato->setText(m_giudizio->Etichetta());
    QElapsedTimer tempo;
    tempo.start();
    info.m_pDlg = this;
    // The message carries the address of a local variable that is read back on the next line, so
    // the run has to be over when send returns. Posting the message instead would leave the
    // handler with a dangling pointer.
    messageBus().send(msg::RunTest, 0, LParam(&info));
    m_nIdTest = info.m_nIdTest;
    // Taken before the judgement, so the time shown is that of the run alone.
    const qint64 ms = tempo.elapsed();
    m_lblTempo->setText(TestoDurata(ms));

    const OpzioniGiudizio opzioni{chk(10198)->isChecked(), chk(10207)->isChecked()};
    const auto esito =
        m_giudizio->DopoRun(info, scelto > -1 ? scelto : -1, opzioni, ms, QDate::currentDate());
    if (esito.giudicato) {
        // A positive run with new machines becomes the valid test itself: with 40 valid and 41
        // just run, 41 is remembered and written in the box. Any other verdict keeps the valid
        // test it was judged against and leaves the box alone.
        m_nIdTestValido = esito.verdetto == Verdetto::PositivoNuoveMacchine ? esito.idTest : esito.idValido;
        if (esito.verdetto == Verdetto::PositivoNuoveMacchine)
            m_ed[IdxValido]->setText(QString::number(m_nIdTestValido));
    }
    // The grids are redrawn before the loop below, which looks for the new test among the rows
    // just made.
    ColoraRisultati();
    // The test just run is the current row of the previous tests.
    for (int r = 0; r < m_gridTest->rowCount(); ++r)
        if (m_gridTest->item(r, kColIdTest - 1) &&
            m_gridTest->item(r, kColIdTest - 1)->text().toInt() == m_nIdTest)
            m_gridTest->setCurrentCell(r, 0);
    if (esito.chiudi) {
        m_bChiudiDopo = true;
        // The main window may be destroyed before the delayed close comes round; the guarded
        // pointer then turns null instead of dangling.
        QPointer<QWidget> principale = parentWidget() ? parentWidget()->window() : nullptr;
        accept();
        // A registered handler takes precedence. Otherwise the close waits for the event loop, so
        // it happens after this method has returned and not in the middle of it.
        if (chiusura())
            chiusura()(principale);
        else if (principale)
            QTimer::singleShot(0, principale, [principale] { principale->close(); });
    }
    return true;
}

// The id is read back from the cell's text; -1 when no row is current or the cell is empty, which
// the callers take as nothing to do.
int CDlgAutoTestCommon::IdTestRigaCorrente() const {
    const int r = m_gridTest->currentRow();
    if (r < 0 || !m_gridTest->item(r, kColIdTest - 1)) return -1;
    return m_gridTest->item(r, kColIdTest - 1)->text().toInt();
}

void CDlgAutoTestCommon::CompareSelectedTest(bool dopoRun) {
    const int t = IdTestRigaCorrente();
    infoTestRun info;
    int scelto = -1;
    if (t < 0 || !m_giudizio || !LeggiControlli(info, scelto)) return;
    // The box has precedence over the remembered id: with 12 in the box and 40 remembered the
    // comparison is made against 12, with -1 in the box against 40.
    const int valido = scelto > -1 ? scelto : m_nIdTestValido;
    m_giudizio->CompareWithValidTest(t, valido, dopoRun, {chk(10198)->isChecked(), chk(10207)->isChecked()});
    ColoraRisultati();
}

void CDlgAutoTestCommon::OnDeleteTest() {
    const int t = IdTestRigaCorrente();
    if (t < 0 || !m_giudizio) return;
    m_giudizio->Elimina(t, m_nIdTestValido);
    MostraLista(ListaTest::Precedenti);
}

void CDlgAutoTestCommon::OnSetValidTest() {
    const int t = IdTestRigaCorrente();
    if (t < 0 || !m_giudizio) return;
    // When the validation fails the list is still redrawn, while the remembered valid test and its
    // box stay as they were.
    if (!m_giudizio->Valida(t, m_edTester->text().trimmed())) {
        MostraLista(ListaTest::Precedenti);
        return;
    }
    m_nIdTestValido = t;
    m_ed[IdxValido]->setText(QString::number(t));
    // The documents of the run that made it go with it into the archive.
    if (t == m_nIdTest)
        ArchiviaTestValidato(m_ctx.cartellaDocumenti, m_ctx.company, m_edPercorsoRisultati->text(), t);
    MostraLista(ListaTest::Precedenti);
    MostraLista(ListaTest::Risultati);
}

// Recalculates the machine selected in the results with its price detail switched on, then opens
// the new PDF beside the one stored for the valid test.
void CDlgAutoTestCommon::OnComparePdf() {
    const int r = m_gridRisultati->currentRow();
    if (r < 0 || !m_gridRisultati->item(r, kColIdRiga - 1)) {
        MessageBox(testo(53213, "The selection of a machine is necessary for the comparison of the prices."));
        return;
    }
    // Both ids are copied before the run, because OnRunTest redraws this grid and its items are
    // replaced.
    const int idOfferta = m_gridRisultati->item(r, kColIdOfferta - 1)->text().toInt();
    const int idRiga = m_gridRisultati->item(r, kColIdRiga - 1)->text().toInt();
    // The run gets its machine from these two boxes, through LeggiControlli, so writing them is
    // what restricts it to the selected one.
    m_ed[IdxProgetto]->setText(QString::number(idOfferta));
    m_ed[IdxUta]->setText(QString::number(idRiga));
    chk(10186)->setChecked(true);
    // Stops when no run was started, and also when the run has closed the dialog and the program
    // is about to end.
    if (!OnRunTest() || m_bChiudiDopo) return;
    // Position and flow are part of the PDF's name, so they are taken after the run, from the
    // offer as the run leaves it. Without an offer they are 1 and 0.
    const int posizione = m_ctx.offerta ? m_ctx.offerta->POSMACCHINA : 1;
    const int portata = m_ctx.offerta ? m_ctx.offerta->GetPortata(99) : 0;
    const QString corrente =
        NomePdfDettaglioCorrente(CartellaTestOfferta(m_ctx.cartellaDocumenti, m_ctx.company, idOfferta),
                                 m_ctx.utente, posizione, idOfferta, idRiga, portata);
    // The valid id comes from the box and not from the value before the run, since the run may
    // have put its own test there.
    const QString valido = FindValidTestPdf(m_edPercorsoRisultati->text(), m_ed[IdxValido]->text().toInt(),
                                            idOfferta, idRiga, portata);
    if (valido.isEmpty()) return;
    const QString programma =
        m_ctx.profile ? ProgrammaConfrontoPdf(*m_ctx.profile, m_ctx.cartellaProgramma)
                      : conBarra(m_ctx.cartellaProgramma) + QStringLiteral("PDFCOMPARE/pdfcompare");
    ConfrontaPdf(programma, corrente, valido);
}

void CDlgAutoTestCommon::OnFilterFrameTest() {
    if (m_ctx.macchine) TestTelaiFiltri(*m_ctx.macchine, m_ctx.cartellaDocumenti);
}

// Opens the details of the machine in the row that was double-clicked; the column makes no
// difference.
void CDlgAutoTestCommon::OnShowTestDetails(int riga, int) {
    if (riga < 0 || !m_gridRisultati->item(riga, kColIdRiga - 1)) return;
    ContestoDettaglioTest d;
    d.idOfferta = m_gridRisultati->item(riga, kColIdOfferta - 1)->text().toInt();
    d.idRigaOfferta = m_gridRisultati->item(riga, kColIdRiga - 1)->text().toInt();
    // The details receive this dialog as well, and its IdProgetto and IdUta read these boxes, so
    // they must name the same machine before the details open.
    m_ed[IdxProgetto]->setText(QString::number(d.idOfferta));
    m_ed[IdxUta]->setText(QString::number(d.idRigaOfferta));
    d.dialogo = this;
    d.offerta = m_ctx.offerta;
    // This points to a member of the dialog, so the dialog has to stay alive as long as the
    // details use it.
    d.risultati = &m_cmdRisultati;
    d.company = int(m_ctx.company);
    d.idTestValido = m_nIdTestValido;
    d.percorsoRisultati = m_edPercorsoRisultati->text();
    d.portata = 0;
    d.nomeUtente = m_ctx.utente;
    ApriDettaglioTest(d, this);
}

} // namespace

// Replaces the handler that ends the program after a test. Passing an empty one brings back the
// plain closing of the main window.
void SetChiusuraProgramma(ChiusuraProgramma c) {
    chiusura() = std::move(c);
}

int ApriDialogoTest(const ContestoDialogoTest& contesto, QWidget* parent) {
    // The dialog lives on the stack, and its databases are closed when this function returns.
    CDlgAutoTestCommon dlg(contesto, parent);
    return RunReportDialog(dlg, QStringLiteral("DlgAutoTestCommon"));
}

} // namespace zan
