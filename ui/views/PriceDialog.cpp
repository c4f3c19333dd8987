/*
 * Runs the price dialog, which edits the offer in place and prices it. The sheet first takes a
 * copy of the offer's price values, then creates the page, fills it and prices once. On the page,
 * UpdateData moves values between controls and offer in either direction, and StoreExtraPrices
 * writes the grid back before pricing. OK prices once more and drops the copy, while any other
 * ending restores the offer from it, so whether m_copia is still held tells if the dialog has been
 * settled.
 */
#include "ui/views/PriceDialog.h"

#include "foundation/controls/views/DAOCombo.h"
#include "foundation/controls/views/EditH.h"
#include "foundation/db/DataSource.h"
#include "foundation/options/views/Themes.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Notifier.h"
#include "ui/ZanDoc.h"
#include "ui/views/DialogKit.h"
#include "ui/views/DialogRunner.h"
#include "ui/views/TrackLookButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace zan {

namespace {

// An amount for the grid: as the currency is shown, with its ten-thousandths
// when it has any (the grid is read back exactly).
QString testoImporto(const COleCurrency& c) {
    if (!c.IsValid()) return {};
    // Raw() counts ten-thousandths, so a remainder of 0 by 100 means two decimals are enough:
    // 12.50 is 125000 and goes to FormatCurrency, 12.345 is 123450 and goes on below.
    if (c.Raw() % 100 == 0) return FormatCurrency(c);
    // The sign is written apart from the digits, because the whole part of a small negative amount
    // is 0 and would lose it: -50 gives "-0.0050", then "-0.005".
    const std::int64_t a = c.Raw() < 0 ? -c.Raw() : c.Raw();
    QString t = QStringLiteral("%1%2.%3")
                    .arg(c.Raw() < 0 ? QStringLiteral("-") : QString())
                    .arg(a / 10000)
                    .arg(a % 10000, 4, 10, QChar(u'0'));
    // Stops before the decimal point, since one of the last two digits is not zero here.
    while (t.endsWith(u'0'))
        t.chop(1);
    return t;
}

// Ten significant digits, without trailing zeros. The edit fields are filled with this text and
// read back from it, so a value with more digits is stored rounded once the page is saved.
QString numero(double v) {
    return QString::number(v, 'g', 10);
}

} // namespace

PrezziContesto ContestoPrezzi(const Profile* profile) {
    PrezziContesto c;
    if (profile) {
        c.lingua = profile->GetProfileString(QStringLiteral("OPTIONS"), QStringLiteral("LANGUAGE"),
                                             QStringLiteral("Italiano"));
        // A key that is present but empty counts as Italiano too; the delivery terms stay open to
        // choice only in that language.
        if (c.lingua.isEmpty()) c.lingua = QStringLiteral("Italiano");
    }
    // With the data source closed no database is handed over here, and OnInitDialog fills the
    // currency list only when it has one.
    if (dsOfferte.IsOpen()) c.offerte = &dsOfferte.Database();
    return c;
}

// ---- Grid ---------------------------------------------------------------------------

CGrigliaExtraPrezzi::CGrigliaExtraPrezzi(QWidget* parent) : CGenGridWnd(parent) {
    setObjectName(QStringLiteral("1064"));
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the grid for the next control instead of moving from cell to cell.
    setTabKeyNavigation(false);
}

// Text in an open cell editor is not yet in the grid. It is committed here before rows are added,
// removed or read, otherwise the last typed value would be missed. The editor is recognised as the
// focused child of the viewport; with the focus elsewhere nothing happens.
void CGrigliaExtraPrezzi::EndEditing() {
    QWidget* editor = QApplication::focusWidget();
    if (state() == QAbstractItemView::EditingState && editor && editor->parentWidget() == viewport()) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void CGrigliaExtraPrezzi::AdattaColonne() {
    const int w = viewport()->width();
    // A resize can arrive before OnInitDialog has set the two columns.
    if (param().colCount() < 2) return;
    // Four fifths go to the description and the rest, less 10, to the price: a width of 400 gives
    // 320 and 70. The minimums 60 and 40 win in a very narrow grid, which then needs more than its
    // width.
    param().SetColWidth(1, std::max(60, w * 80 / 100));
    param().SetColWidth(2, std::max(40, w - param().colWidth(1) - 10));
    // GridParam counts columns from 1, the Qt view from 0.
    setColumnWidth(0, param().colWidth(1));
    setColumnWidth(1, param().colWidth(2));
}

void CGrigliaExtraPrezzi::resizeEvent(QResizeEvent* event) {
    CGenGridWnd::resizeEvent(event);
    AdattaColonne();
}

// ---- Page ---------------------------------------------------------------------------

CDlgPrezzi::CDlgPrezzi(CDlgPrezziSheet& sheet, CZanDoc& doc, PrezziContesto contesto)
    : QWidget(nullptr), m_sheet(sheet), m_doc(doc), m_contesto(std::move(contesto)) {
    setObjectName(QStringLiteral("141"));
    auto* layout = new QVBoxLayout(this);

    // Currency, exchange rate, multiplier, packing.
    auto* valori = new QGridLayout;
    auto riga = [&](int row, int label, QWidget* field) {
        auto* l = crea<QLabel>(this, label);
        l->setBuddy(field);
        valori->addWidget(l, row, 0);
        valori->addWidget(field, row, 1);
    };
    riga(0, 1096, crea<controls::CDAOCombo>(this, 1014));
    auto* cambio = crea<controls::CEditHNum>(this, 1010);
    cambio->m_bAllowDecimal = true;
    riga(1, 1095, cambio);
    auto* moltiplicatore = crea<controls::CEditHNum>(this, 1009);
    moltiplicatore->m_bAllowDecimal = true;
    riga(2, 1094, moltiplicatore);
    valori->addWidget(crea<QCheckBox>(this, 1107), 3, 0, 1, 2);
    // Delivery terms, region and transport: kept hidden (no regions to offer).
    riga(4, 1105, crea<controls::CDAOCombo>(this, 1103));
    riga(5, 1101, crea<controls::CDAOCombo>(this, 1234));
    riga(6, 1102, crea<QLabel>(this, 1106));
    valori->addWidget(crea<QLabel>(this, 1104), 7, 0, 1, 2);
    valori->addWidget(crea<QCheckBox>(this, 1099), 8, 0, 1, 2);
    valori->setColumnStretch(1, 1);
    layout->addLayout(valori);

    // Extra prices.
    layout->addWidget(crea<QLabel>(this, 1152));
    m_grid = new CGrigliaExtraPrezzi(this);
    m_grid->setMinimumHeight(120);
    layout->addWidget(m_grid, 1);
    auto* pulsanti = new QHBoxLayout;
    auto* aggiungi = crea<CTrackLookButton>(this, 1397);
    auto* elimina = crea<CTrackLookButton>(this, 1398);
    pulsanti->addWidget(aggiungi);
    pulsanti->addWidget(elimina);
    pulsanti->addStretch(1);
    auto* calcola = crea<QPushButton>(this, 1141);
    pulsanti->addWidget(calcola);
    layout->addLayout(pulsanti);

    // The results.
    auto* risultati = new QGridLayout;
    auto* didascalia = crea<QLabel>(this, 1097);
    risultati->addWidget(didascalia, 0, 0);
    auto* prezzo = new QHBoxLayout;
    prezzo->addWidget(crea<QLabel>(this, 1237));
    prezzo->addWidget(crea<QLabel>(this, 1098));
    prezzo->addStretch(1);
    risultati->addLayout(prezzo, 0, 1);
    auto cifra = [&](int row, int label, int id) {
        auto* l = crea<QLabel>(this, label);
        auto* v = crea<QLabel>(this, id);
        l->setBuddy(v);
        risultati->addWidget(l, row, 0);
        risultati->addWidget(v, row, 1);
    };
    cifra(1, 1100, 1233);
    cifra(2, 1108, 1235); // the list price, worded as the printed offer words it
    // rowCount() grows with each label, so the four take rows 3 to 6 below the figures.
    for (int id : {1109, 1110, 1111, 1148})
        risultati->addWidget(crea<QLabel>(this, id), risultati->rowCount(), 0, 1, 2);
    risultati->setColumnStretch(1, 1);
    layout->addLayout(risultati);

    connect(aggiungi, &QToolButton::clicked, this, [this] { OnAddRow(); });
    connect(elimina, &QToolButton::clicked, this, [this] { OnDeleteRow(); });
    connect(calcola, &QPushButton::clicked, this, [this] { OnCalcolaPrezzo(); });
}

// Asks the document each time and does not test for null; RunPriceDialog refuses to open without
// an offer.
COffer& CDlgPrezzi::Offer() const {
    return *m_doc.GetOffer();
}

// The grid, the currency list and the texts are set up before UpdateData(false) shows the offer's
// values, because selecting a currency or delivery term by id needs its list filled.
void CDlgPrezzi::OnInitDialog() {
    COffer& o = Offer();
    // 2. The extra-prices grid.
    grid::GridParam& g = m_grid->param();
    g.SetColCount(2);
    g.SetRowCount(0);
    m_grid->OnInitialUpdate();
    g.SetValue(0, 1, theTextTable.Text(17100));
    g.SetValue(0, 2, theTextTable.Text(17110));
    g.SetRowCount(int(o.PrezziExtra.size()));
    grid::CellStyle sinistra, destra;
    sinistra.hAlign = grid::HAlign::Left;
    destra.hAlign = grid::HAlign::Right;
    // Grid rows count from 1 below the heading row 0, PrezziExtra from 0, so row 1 shows element
    // 0.
    for (int r = 1; r <= g.rowCount(); ++r) {
        g.SetValue(r, 1, o.PrezziExtra[size_t(r - 1)].descrizione);
        g.SetValue(r, 2, testoImporto(o.PrezziExtra[size_t(r - 1)].prezzo));
    }
    // With no extra prices the range still covers row 1, so that it does not end before it starts.
    g.SetStyleRange(1, 1, std::max(1, g.rowCount()), 1, sinistra);
    g.SetStyleRange(1, 2, std::max(1, g.rowCount()), 2, destra);
    m_grid->Redraw();
    m_grid->AdattaColonne();

    // 3. The currencies of the offers database.
    auto* valuta = Control<controls::CDAOCombo>(1014);
    if (m_contesto.offerte && valuta->Open(*m_contesto.offerte, 1, 2) == db::kOk &&
        valuta->ExecuteQuery(QStringLiteral("SELECT * FROM VALUTE")))
        valuta->FillList();

    // 4. Looks and pictures.
    QFont f;
    auto* stato = Control<QLabel>(1148);
    stato->setStyleSheet(QStringLiteral("color: navy; font-style: italic;"));
    auto* extra = Control<QLabel>(1152);
    extra->setStyleSheet(
        QStringLiteral("color: navy; font-family: Arial; font-size: 14pt; font-weight: bold;"));
    Control<QLabel>(1097)->setStyleSheet(QStringLiteral("font-weight: bold;"));
    Control<QLabel>(1098)->setStyleSheet(QStringLiteral("color: #FF0000; font-weight: bold;"));
    Control<QLabel>(1237)->setStyleSheet(QStringLiteral("color: #FF0000; font-weight: bold;"));
    Control<CTrackLookButton>(1397)->LoadBitmaps(bitmap(174));
    Control<CTrackLookButton>(1398)->LoadBitmaps(bitmap(175));

    // 5. Texts.
    const std::pair<int, int> testi[] = {{1096, 17010}, {1095, 17090}, {1094, 17020}, {1097, 17060},
                                         {1141, 17070}, {1398, 17040}, {1397, 17050}, {1152, 17030},
                                         {1100, 17210}, {1101, 17230}, {1102, 17240}, {1105, 17270},
                                         {1107, 17280}, {1108, 90770}};
    for (auto [id, testo] : testi) {
        QWidget* w = Control(id);
        if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(theTextTable.Text(testo));
        if (auto* l = qobject_cast<QLabel*>(w)) l->setText(theTextTable.Text(testo));
    }
    for (int id : {1397, 1398})
        Control(id)->setToolTip(Control<QAbstractButton>(id)->text());
    // The shortcuts come after the texts because setText on a Qt button replaces the shortcut set
    // before it.
    Control<QAbstractButton>(1397)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Insert));
    Control<QAbstractButton>(1398)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    auto* resa = Control<controls::CDAOCombo>(1103);
    resa->clear();
    resa->addItem(theTextTable.Text(17250), 1);
    resa->addItem(theTextTable.Text(17260), 2);
    // Hidden but not left out: UpdateData, applicaResa and mostraPT still read and write these
    // controls.
    for (int id : {1105, 1103, 1101, 1234, 1102, 1106, 1104, 1099})
        Control(id)->setVisible(false);

    // 6. The offer's values; 7. the delivery terms outside Italy.
    UpdateData(false);
    mostraPT();
    // In another language the terms are forced to 1, in the offer as well as in the box, and both
    // boxes are locked.
    if (m_contesto.lingua != QStringLiteral("Italiano")) {
        o.Resa = 1;
        resa->SelectById(1);
        resa->setEnabled(false);
        Control<QComboBox>(1234)->setCurrentIndex(-1);
        Control(1234)->setEnabled(false);
    }
    applicaResa();

    // Connected last, and to activated, which Qt sends for a user's choice and not for a selection
    // made in code.
    connect(valuta, &QComboBox::activated, this, [this] { OnValuta(); });
    connect(resa, &QComboBox::activated, this, [this] { OnResa(); });
}

// With true the controls go into the offer, with false the offer goes into the controls. Saving is
// all or nothing: both numbers are checked before the first assignment, so false means the offer
// is unchanged and the message has been shown.
bool CDlgPrezzi::UpdateData(bool salva) {
    COffer& o = Offer();
    auto* valuta = Control<controls::CDAOCombo>(1014);
    auto* cambio = Control<controls::CEditHNum>(1010);
    auto* moltiplicatore = Control<controls::CEditHNum>(1009);
    auto* resa = Control<controls::CDAOCombo>(1103);
    auto* regione = Control<controls::CDAOCombo>(1234);
    if (salva) {
        const std::optional<double> c = cambio->GetNumber();
        const std::optional<double> m = moltiplicatore->GetNumber();
        if (!c || !m) {
            // When both fields are wrong the exchange rate is reported first; the multiplier gets
            // its turn at the next try.
            auto* sbagliato = !c ? static_cast<QWidget*>(cambio) : moltiplicatore;
            MessageBox(theTextTable.TextOr(37504, QStringLiteral("\"%1\" is not a number."))
                           .arg(static_cast<QLineEdit*>(sbagliato)->text()),
                       theTextTable.Text(17130), MsgButtons::Ok, MsgIcon::Warning);
            sbagliato->setFocus();
            return false;
        }
        // Without a selection the offer keeps its currency. The delivery terms below follow the
        // same rule, but a missing region is stored as -1.
        if (valuta->currentIndex() >= 0) o.IDValuta = valuta->GetSelectedId();
        o.cambio = *c;
        o.Moltiplicatore = *m;
        o.IMBALLAGGIO = Control<QCheckBox>(1107)->isChecked() ? 1 : 0;
        m_bDettaglio = Control<QCheckBox>(1099)->isChecked() ? 1 : 0;
        if (resa->currentIndex() >= 0) o.Resa = short(resa->GetSelectedId());
        o.IDRegione = regione->currentIndex() >= 0 ? regione->GetSelectedId() : -1;
        return true;
    }
    {
        const QSignalBlocker b(valuta);
        valuta->SelectById(o.IDValuta);
    }
    cambio->setText(numero(o.cambio));
    moltiplicatore->setText(numero(o.Moltiplicatore));
    Control<QCheckBox>(1107)->setChecked(o.IMBALLAGGIO != 0);
    Control<QCheckBox>(1099)->setChecked(m_bDettaglio != 0);
    {
        const QSignalBlocker b(resa);
        resa->SelectById(o.Resa);
    }
    if (o.IDRegione >= 0)
        regione->SelectById(o.IDRegione);
    else
        regione->setCurrentIndex(-1);
    return true;
}

void CDlgPrezzi::applicaResa() {
    // Delivery ex works (1): no region and no transport rate. The regions
    // have no rows, so the terms stay at 1 in practice.
    COffer& o = Offer();
    auto* regione = Control<controls::CDAOCombo>(1234);
    if (o.Resa == 1) {
        regione->setEnabled(false);
        regione->setCurrentIndex(-1);
        o.CostoTrasporto = COleCurrency();
    } else {
        regione->setEnabled(m_contesto.lingua == QStringLiteral("Italiano"));
        // The rate of the chosen region's row; none chosen: no transport.
        bool ok = false;
        // ok stays false when no region is chosen or its rate is not a number, and the transport
        // cost is then left empty.
        const double tariffa = regione->currentIndex() >= 0 ? regione->GetSelectedValue(4).toDouble(&ok) : 0;
        o.CostoTrasporto = ok ? DoubleToCurrency(tariffa) : COleCurrency();
    }
    COleCurrency trasporto;
    ScaleCurrency(trasporto, o.QuantitaTrasporto, o.CostoTrasporto);
    Control<QLabel>(1106)->setText(QStringLiteral("€ ") + FormatCurrency(trasporto));
}

void CDlgPrezzi::mostraPT() {
    Control<QLabel>(1104)->setText(QString::asprintf("P.T: %.1f", Offer().QuantitaTrasporto));
}

// The choice must reach the offer first, because applicaResa reads Resa from there and not from
// the box.
void CDlgPrezzi::OnResa() {
    if (UpdateData(true)) applicaResa();
}

void CDlgPrezzi::OnValuta() {
    // Stores the new currency but also the old rate still in the field, so the rate of the chosen
    // row is written only afterwards. With 1 in the field and 1.2 in the row, cambio becomes 1,
    // then 1.2, and the last call shows it.
    if (!UpdateData(true)) return;
    const QVariant tasso = Control<controls::CDAOCombo>(1014)->GetSelectedValue(3);
    bool ok = false;
    const double v = tasso.toDouble(&ok);
    // A missing, unreadable or non-positive rate leaves the one the user had.
    if (ok && v > 0) Offer().cambio = v;
    UpdateData(false);
}

void CDlgPrezzi::OnAddRow() {
    m_grid->EndEditing();
    grid::GridParam& g = m_grid->param();
    g.SetRowCount(g.rowCount() + 1);
    grid::CellStyle destra;
    destra.hAlign = grid::HAlign::Right;
    grid::CellStyle sinistra;
    sinistra.hAlign = grid::HAlign::Left;
    // OnInitDialog aligned only the rows that existed then, so a new row gets its styles here.
    g.SetStyle(g.rowCount(), 1, sinistra);
    g.SetStyle(g.rowCount(), 2, destra);
    m_grid->Redraw();
    m_grid->AdattaColonne();
    m_grid->SetCurrentCell(g.rowCount(), 1);
    m_grid->setFocus();
}

void CDlgPrezzi::OnDeleteRow() {
    // Closed before the removal, so that the editor cannot write its text into the row that moves
    // up.
    m_grid->EndEditing();
    const int row = m_grid->currentRow();
    // Below 1 there is no current row, or only the heading.
    if (row < 1) return;
    m_grid->param().RemoveRows(row, row);
    m_grid->Redraw();
    m_grid->AdattaColonne();
}

void CDlgPrezzi::StoreExtraPrices() {
    m_grid->EndEditing();
    COffer& o = Offer();
    // The list is rebuilt from the grid, which carries over edits, additions and deletions alike.
    // A row left blank is stored as well.
    o.PrezziExtra.clear();
    const grid::GridParam& g = m_grid->param();
    for (int r = 1; r <= g.rowCount(); ++r)
        o.PrezziExtra.push_back(PrezzoExtra{g.value(r, 1), ImportoExtra(g.value(r, 2))});
}

// Stores the page and the extra prices, prices the offer and shows the results. A field that is
// not a number ends it before anything is stored or priced, with the earlier figures still on
// screen.
void CDlgPrezzi::OnCalcolaPrezzo() {
    if (!UpdateData(true)) return;
    COffer& o = Offer();
    // Qt keeps override cursors on a stack, so each path from here must reach the restore below.
    // The fan message waits until after it, to appear with the normal cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    StoreExtraPrices();
    auto* stato = Control<QLabel>(1148);
    const COleCurrency P =
        o.GetPrice(m_bDettaglio != 0, [stato](const QString& testo) { stato->setText(testo); });
    // A figure counts only if the amount is valid, is not the failed-price value and no reason was
    // left in MotivoPrezzo; otherwise the price labels are emptied.
    const bool valido = P.IsValid() && !P.IsFailedPrice() && o.MotivoPrezzo.isEmpty();
    auto* valuta = Control<controls::CDAOCombo>(1014);
    Control<QLabel>(1237)->setText(valuta->GetSelectedText());
    Control<QLabel>(1098)->setText(valido ? FormatCurrency(P) : QString());
    const COleCurrency euro = o.GetPrezzoNetto();
    const bool euroValido = valido && euro.IsValid();
    Control<QLabel>(1233)->setText(euroValido ? FormatCurrency(euro) : QString());
    Control<QLabel>(1235)->setText(euroValido ? FormatCurrency(euro) : QString());
    // The list price label already holds the net price and is replaced only for a positive
    // multiplier and a positive price. With multiplier 0 both labels show the same amount.
    if (euroValido && o.Moltiplicatore > 0 && euro > COleCurrency())
        Control<QLabel>(1235)->setText(FormatCurrency(o.GetPrezzoLordo()));
    // A price that could not be made says why, in place of a figure.
    stato->setText(valido ? QString() : o.MotivoPrezzo);
    if (valuta->currentIndex() >= 0) o.IDValuta = valuta->GetSelectedId();

    Control<QLabel>(1109)->setText(TestoSfp(o.CalcolaSFP(0, -1), o.CalcolaSFP(3, -1),
                                            theTextTable.Text(20015), theTextTable.Text(20025)));
    Control<QLabel>(1110)->setText(TestoEcodesign(o));
    Control<QLabel>(1111)->setText(TestoEurovent(o));
    // The controls are filled again from the offer after pricing, so that they show what it now
    // holds, and the transport figures follow.
    UpdateData(false);
    mostraPT();
    applicaResa();
    QApplication::restoreOverrideCursor();
    if (VentilatoriNonCompatibili(o))
        MessageBox(theTextTable.Text(29927), theTextTable.Text(17130), MsgButtons::Ok, MsgIcon::Warning);
}

// ---- Sheet --------------------------------------------------------------------------

CDlgPrezziSheet::CDlgPrezziSheet(const QString& caption, CZanDoc& doc, PrezziContesto contesto,
                                 QWidget* parent)
    : QDialog(parent), m_doc(doc), m_contesto(std::move(contesto)) {
    setObjectName(QStringLiteral("CDlgPrezziSheet"));
    setWindowTitle(caption);
    const CorniceSheet cornice = creaCorniceSheet(*this, [this] { OnOK(); });
    m_tabs = cornice.tabs;
    m_buttons = cornice.buttons;
}

CDlgPrezziSheet::~CDlgPrezziSheet() {
    // A copy still held means the dialog was neither accepted nor cancelled, so the offer is put
    // back before the sheet goes.
    if (m_copia) done(QDialog::Rejected);
}

void CDlgPrezziSheet::Inizializza() {
    // Runs once; a second call would price again and take a copy of an offer already edited.
    if (m_page) return;
    // Taken before the page exists, because filling and pricing the page already write to the
    // offer.
    m_copia = std::make_unique<PrezziCopia>(*m_doc.GetOffer());
    m_page = new CDlgPrezzi(*this, m_doc, m_contesto);
    m_tabs->addTab(m_page, theSharedImageList.value(7), theTextTable.Text(17000));
    setWindowTitle(theTextTable.Text(17130));
    m_buttons->button(QDialogButtonBox::Cancel)->setText(theTextTable.Text(26005));
    m_page->OnInitDialog();
    // The price is shown as soon as the dialog opens.
    m_page->OnCalcolaPrezzo();
}

// Returns false and leaves the dialog open when a field is not a number. Otherwise the page is
// stored and priced, and the document is marked modified only if the offer differs from the copy.
bool CDlgPrezziSheet::OnOK() {
    if (!m_page->UpdateData(true)) return false;
    m_page->StoreExtraPrices();
    m_doc.GetOffer()->GetPrice(false);
    // Kept: the currency, rate, packing and extra prices are the unit's, and
    // a changed one is to be saved (the save question's Yes saves it).
    if (m_copia && m_copia->Diversa(*m_doc.GetOffer())) m_doc.SetModifiedFlag();
    // Dropped before closing, so that neither done nor the destructor can restore the old values
    // over the accepted ones.
    m_copia.reset();
    QDialog::done(QDialog::Accepted);
    return true;
}

// Each ending other than acceptance restores the offer here. Since the copy is dropped, a second
// call changes nothing in the offer.
void CDlgPrezziSheet::done(int result) {
    if (result != QDialog::Accepted && m_copia) {
        // Cancel: the offer as it was; priced again when the dialog had
        // changed it, so that its price matches its values.
        COffer& o = *m_doc.GetOffer();
        // Compared before the restore; afterwards the difference could no longer be seen.
        const bool cambiata = m_copia->Diversa(o);
        m_copia->Ripristina(o);
        m_copia.reset();
        if (cambiata) o.GetPrice(false);
    }
    QDialog::done(result);
}

int CDlgPrezziSheet::DoModal() {
    Inizializza();
    // Starts from Rejected so that, after the run, an Accepted result shows that OnOK really
    // completed.
    setResult(QDialog::Rejected);
    int r = RunDialog(*this, QStringLiteral("CDlgPrezziSheet"));
    // The runner can answer Accepted without OnOK having run. It is then run here, and a field
    // that cannot be read turns the answer into Rejected.
    if (r == QDialog::Accepted && result() != QDialog::Accepted && !OnOK()) r = QDialog::Rejected;
    if (r != QDialog::Accepted) done(QDialog::Rejected);
    return r;
}

// Gives Rejected at once when the document has no offer; otherwise the sheet lives only for this
// call.
int RunPriceDialog(CZanDoc& doc, const PrezziContesto& contesto, QWidget* parent) {
    if (!doc.GetOffer()) return QDialog::Rejected;
    CDlgPrezziSheet sheet(theTextTable.Text(17130), doc, contesto, parent);
    return sheet.DoModal();
}

} // namespace zan
