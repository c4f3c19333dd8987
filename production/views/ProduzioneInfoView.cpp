/*
 * Builds a form from fixed dialog coordinates inside a scroll area and keeps it in step with a
 * CProduzioneInfoModel. Check boxes and lists store their new value in the model's controlli(),
 * then like the buttons go through Comando to the model's OnCommand, after which AggiornaControlli
 * shows the model again. The two grids show the model's own grid data and report edits, clicks and
 * cell moves to it directly. While the form fills its own widgets m_bAggiornamento is raised and
 * the input handlers return at once. CreateFormWindow builds the form and then runs
 * OnInitialUpdate, which fills captions and lists.
 */
#include "production/views/ProduzioneInfoView.h"

#include "platform/grid/views/GridTableView.h"
#include "platform/ui/MessageCodes.h"
#include "production/DisegnoProduzione.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>

namespace zan {

namespace {

// Dialog units of the form's 8-point dialog font in pixels at 96 per inch.
constexpr double kUnitaX = 1.5, kUnitaY = 1.625;
// The form's size in dialog units.
constexpr int kLarghezza = 913, kAltezza = 262;

constexpr int kIdForm = 59654;

// The check boxes and the control each one stands for.
bool* CampoCasella(ControlliInfoProduzione& c, int id) {
    // The pointer leads into the model's own controls, so writing through it changes the model at
    // once. Null means that the id is not one of the check boxes.
    switch (id) {
    case 10107:
        return &c.mostraPianta;
    case 10108:
        return &c.mostraCartiglio;
    case 10109:
        return &c.mostraQuotePreventivo;
    case 53789:
        return &c.soloVanoTecnico;
    case 10110:
        return &c.layerQuote;
    case 10111:
        return &c.layerOmega;
    case 10112:
        return &c.layerQuotePannelli;
    case 10117:
        return &c.layerProfiliOmega;
    case 10128:
        return &c.controlloPannelli;
    case 10133:
        return &c.nascondiDivisioni;
    case 10134:
        return &c.vistaFrontale;
    case 10132:
        return &c.disegnaLamiera;
    case 10120:
        return &c.spostaOmegaAdiacenti;
    case 10121:
        return &c.ricalcoloAutomatico;
    default:
        return nullptr;
    }
}

// The boxes that AggiornaControlli sets from the model. Each id needs a case in CampoCasella,
// because the pointer it returns is dereferenced there without a test; a box left out of this list
// would not follow the model.
constexpr int kCaselle[] = {10107, 10108, 10109, 53789, 10110, 10112, 10117,
                            10111, 10134, 10120, 10121, 10128, 10133, 10132};

// Controls that never show (the hidden ones of the layout the form keeps hidden).
constexpr int kNascosti[] = {10109, 10134, 10126, 10127, 10129, 5, 10128, 10131, 10132, 2, 3, 47961, 53789};

// A cell that holds a push button: a cell control other than the text,
// drop-down list and check-box ones.
bool CellaPulsante(const grid::GridParam& g, int riga, int colonna) {
    // Works by exclusion: a cell without a control setting counts as 0, plain text, and any kind
    // of control not named here is taken for a push button.
    const int c = g.composedStyle(riga, colonna).control.value_or(0);
    return c != 0 && c != grid::kControlTabbedDropList && c != grid::kControlCheckBox;
}

} // namespace

// The host is completed before the model is built from it: a callback the frame left unset gets a
// default here, one it did set is kept. The lambda holds contesto by reference, so the explicit
// std::move is what avoids a copy, and contesto must not be used afterwards.
CProduzioneInfoView::CProduzioneInfoView(CProduzioneInfoModel::Host contesto, QWidget* parent,
                                         int pixelsPerInch)
    : QWidget(parent), m_modello([&] {
          // The window's own part of the host; the frame gives the rest.
          if (!contesto.inviaAlFrame)
              contesto.inviaAlFrame = [](unsigned m, long w, long l) { messageBus().send(m, w, l); };
          if (!contesto.azzeraAltezzaDisegno) contesto.azzeraAltezzaDisegno = [] { theAltezzaDisegno = 0; };
          return std::move(contesto);
      }()) {
    // These two callbacks belong to this window and replace whatever the frame passed.
    m_modello.host().aggiornaControlli = [this] { AggiornaControlli(); };
    m_modello.host().attesa = [this](bool on) { Attesa(on); };
    // A resolution of 0 or less asks for the primary screen's logical value.
    if (pixelsPerInch <= 0) {
        const QScreen* s = QGuiApplication::primaryScreen();
        pixelsPerInch = s ? int(s->logicalDotsPerInch()) : 96;
    }
    // 96 is the fallback when there is no screen or it reports nothing usable. At 144 per inch
    // m_dScala becomes 144 / 96 = 1.5. Both values must be set before CreaControlli, which scales
    // each position by them.
    m_nDpi = pixelsPerInch > 0 ? pixelsPerInch : 96;
    m_dScala = m_nDpi / 96.0;
    setObjectName(QStringLiteral("ProduzioneInfoView"));
    // The widgets' signals while they are made are not the user's.
    m_bAggiornamento = true;
    CreaControlli();
    m_bAggiornamento = false;
    // Attached last, because the model can call back into AggiornaControlli, which expects the
    // controls to exist.
    m_hints = updateHints().attach(&m_modello);
}

CProduzioneInfoView::~CProduzioneInfoView() {
    // Override cursors are stacked in the application, not in the window, so one left here would
    // keep the wait cursor after the form is gone. Each call takes one off until the count is 0.
    while (m_nAttesa > 0)
        Attesa(false);
}

// The form is filled by OnInitialUpdate while it is still hidden, and the caller has to show it.
// Code that uses the constructor alone gets empty wall and language lists and the layout's own
// captions.
CProduzioneInfoView* CProduzioneInfoView::CreateFormWindow(QWidget* parent,
                                                           CProduzioneInfoModel::Host contesto,
                                                           int pixelsPerInch) {
    auto* v = new CProduzioneInfoView(std::move(contesto), parent, pixelsPerInch);
    v->hide();
    v->setGeometry(0, 0, 300, 300);
    v->setProperty("controlId", kIdForm);
    v->OnInitialUpdate();
    return v;
}

// Turns dialog units into pixels, each value cut to a whole number on its own. At scale 1 the box
// at (7, 15) of 113 by 13 units becomes (10, 24) of 169 by 21 pixels, from 10.5, 24.375, 169.5 and
// 21.125.
QRect CProduzioneInfoView::Rettangolo(int x, int y, int w, int h) const {
    return QRect(int(x * kUnitaX * m_dScala), int(y * kUnitaY * m_dScala), int(w * kUnitaX * m_dScala),
                 int(h * kUnitaY * m_dScala));
}

void CProduzioneInfoView::Posiziona(QWidget* w, int x, int y, int width, int height) {
    w->setGeometry(Rettangolo(x, y, width, height));
}

// Gives null for an id that was never registered. AggiornaControlli and OnInitialUpdate use some
// results without a test, so the controls they name must go on being made in CreaControlli.
QWidget* CProduzioneInfoView::Controllo(int id) const {
    const auto it = m_controlli.find(id);
    return it == m_controlli.end() ? nullptr : it->second;
}

QCheckBox* CProduzioneInfoView::Casella(int id, const char* testo, int x, int y, int w, int h) {
    // The area is found by name, so CreaControlli has to name it and put it into the scroll area
    // before it makes the first control; otherwise the control would get no parent.
    QWidget* area = findChild<QWidget*>(QStringLiteral("InfoArea"));
    auto* c = new QCheckBox(QString::fromUtf8(testo), area);
    c->setObjectName(QString::number(id));
    c->setProperty("controlId", id);
    Posiziona(c, x, y, w, h);
    m_controlli[id] = c;
    // Keeps the layout's caption, which Testi falls back on when the model has no text for the id.
    m_testiLayout[id] = c->text();
    // Unlike clicked, toggled also fires when code changes the box, so AggiornaControlli has to
    // block signals while it sets the boxes.
    connect(c, &QCheckBox::toggled, this, [this, id](bool on) { CasellaCambiata(id, on); });
    return c;
}

QPushButton* CProduzioneInfoView::Pulsante(int id, const char* testo, int x, int y, int w, int h) {
    QWidget* area = findChild<QWidget*>(QStringLiteral("InfoArea"));
    auto* b = new QPushButton(QString::fromUtf8(testo), area);
    b->setObjectName(QString::number(id));
    b->setProperty("controlId", id);
    b->setAutoDefault(false);
    Posiziona(b, x, y, w, h);
    m_controlli[id] = b;
    m_testiLayout[id] = b->text();
    // The same entry point serves all the buttons, with the id telling the model which one was
    // pressed.
    connect(b, &QPushButton::clicked, this, [this, id] { Comando(id); });
    return b;
}

// Lists have no caption, so they get no entry in m_testiLayout. Their height is fixed at 13 units.
QComboBox* CProduzioneInfoView::Lista(int id, int x, int y, int w) {
    QWidget* area = findChild<QWidget*>(QStringLiteral("InfoArea"));
    auto* l = new QComboBox(area);
    l->setObjectName(QString::number(id));
    l->setProperty("controlId", id);
    Posiziona(l, x, y, w, 13);
    m_controlli[id] = l;
    // This fires for changes made by code too, including the first item added to an empty list, so
    // lists are filled either with signals blocked or while m_bAggiornamento is up.
    connect(l, &QComboBox::currentIndexChanged, this, [this, id](int i) { ListaCambiata(id, i); });
    return l;
}

QLabel* CProduzioneInfoView::Etichetta(int id, const char* testo, int x, int y, int w, int h) {
    QWidget* area = findChild<QWidget*>(QStringLiteral("InfoArea"));
    auto* l = new QLabel(QString::fromUtf8(testo), area);
    l->setObjectName(QString::number(id));
    l->setProperty("controlId", id);
    Posiziona(l, x, y, w, h);
    m_controlli[id] = l;
    m_testiLayout[id] = l->text();
    return l;
}

// Runs once, from the constructor, with m_bAggiornamento raised. The area comes first, then the
// controls placed on it in dialog units, then the grids, and at the end the controls that must not
// show yet are hidden.
void CProduzioneInfoView::CreaControlli() {
    // The dialog's controls at their places on an area of the dialog's
    // size; a scroll area shows it when the pane is smaller.
    auto* scorrimento = new QScrollArea(this);
    scorrimento->setObjectName(QStringLiteral("InfoScroll"));
    scorrimento->setFrameShape(QFrame::NoFrame);
    auto* area = new QWidget;
    area->setObjectName(QStringLiteral("InfoArea"));
    // The dialog font's size; the desktop's sans-serif fonts run wider than
    // the one the layout was drawn for, so a pixel less keeps the captions
    // inside their controls.
    QFont f = area->font();
    // The size follows the scale, 10 pixels at 1 and 15 at 1.5, and stays at least 1 because Qt
    // refuses a pixel size of 0.
    f.setPixelSize(std::max(1, int(10 * m_dScala)));
    area->setFont(f);
    area->setFixedSize(Rettangolo(0, 0, kLarghezza, kAltezza).size());
    // The scroll area takes ownership of the area and so of the controls on it. It does not resize
    // its widget by default, so the fixed size holds and scroll bars appear when the pane is
    // smaller.
    scorrimento->setWidget(area);

    auto* cornice = new QFrame(area);
    cornice->setObjectName(QStringLiteral("InfoCornice"));
    cornice->setFrameShape(QFrame::Box);
    Posiziona(cornice, 0, 0, 259, 259);
    Etichetta(10123, "Visualizzazione__", 15, 3, 100);

    // First column.
    int y = 15;
    // The boxes stand 13 units apart from y = 15, so the ninth lies at 15 + 8 * 13 = 119. Those
    // hidden further down still take their row and leave a gap there.
    for (auto [id, testo] : {std::pair{10107, "Mostra Pianta"},
                             {10108, "Mostra cartiglio"},
                             {10109, "Mostra quote preventivo"},
                             {53789, "Mostra solo vano tecnico"},
                             {10110, "Layer quote"},
                             {10112, "Layer quote pannelli"},
                             {10117, "Layer prof. omega"},
                             {10111, "Layer omega"},
                             {10134, "Aggiungi viste frontali"}}) {
        Casella(id, testo, 7, y, 113);
        y += 13;
    }

    // Second column.
    Lista(10105, 132, 14, 76);
    Lista(10126, 132, 29, 76);
    Lista(10127, 132, 44, 76);
    Etichetta(12390, "Linguaggio_", 131, 59, 76);
    Lista(12340, 131, 71, 76);
    Etichetta(10118, "Dimensione testo quote", 132, 86, 120);
    auto* testo = new QLineEdit(area);
    testo->setObjectName(QStringLiteral("10113"));
    testo->setProperty("controlId", 10113);
    Posiziona(testo, 132, 99, 40, 12);
    m_controlli[10113] = testo;
    // textEdited fires for the user's typing but not for setText, so refreshing the field is not
    // taken for input. The text is only stored; no command runs until a control is used.
    connect(testo, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (!m_bAggiornamento) m_modello.controlli().dimensioneTesto = t;
    });
    Pulsante(10114, "Applica", 182, 98, 44);
    Pulsante(10129, "Preview", 212, 70, 44);
    Pulsante(5, "Generate XML", 132, 118, 87);

    // The two columns of buttons.
    Pulsante(47960, "Lunghezze standard", 7, 134, 87, 15);
    Pulsante(47959, "Omega standard", 132, 134, 87);
    Pulsante(10106, "Elimina omega", 7, 152, 87);
    Pulsante(10122, "=|=", 132, 152, 87);
    Pulsante(10239, "Ricalcolo struttura", 7, 170, 87);
    Pulsante(10119, "Modifica dimensioni Zan", 132, 170, 87);
    Pulsante(10115, "Salva info esecutivo", 7, 188, 87);
    Pulsante(10116, "Carica info esecutivo", 132, 188, 87);
    Pulsante(2, "Ricalcola Basamento", 7, 206, 87);
    Pulsante(3, "Elimina Rinforzo", 132, 206, 87);

    // Bottom.
    // 120 units wide (the column's width to the next control): this font's
    // caption needs more than the dialog's 95.
    Casella(10120, "Sposta omega adiacenti", 7, 223, 120, 10);
    Casella(10121, "Ricalcolo automatico struttura", 132, 223, 121, 10);
    Casella(10128, "Controllo dimensioni pannelli", 7, 237, 113, 10);
    Casella(10133, "Nascondi divisioni tetto/fondo", 132, 237, 121, 10);

    // Top strip of the grid area.
    Pulsante(10130, "Applica modifiche lunghezza", 264, 1, 111, 12)->setEnabled(false);
    // Adding the first name selects it and fires the index signal, which the raised
    // m_bAggiornamento stops. The item index is what goes into tipoCad, so the order of the names
    // is part of the data.
    auto* cad = Lista(10131, 389, 0, 76);
    for (const char* s : {"Inventor", "Creo", "Solidworks", "Solidedge"})
        cad->addItem(QString::fromLatin1(s));
    Pulsante(6, "Crea Modello 3D", 469, 0, 87, 13);
    Casella(10132, "Disegna lamiera", 571, 0, 80, 12);

    // The grids.
    m_vistaSezioni = new grid::GridTableView(area);
    m_vistaSezioni->setObjectName(QStringLiteral("47957"));
    m_vistaSezioni->setProperty("controlId", 47957);
    Posiziona(m_vistaSezioni, 264, 16, 298, 218);
    m_controlli[47957] = m_vistaSezioni;
    m_vistaOmega = new grid::GridTableView(area);
    m_vistaOmega->setObjectName(QStringLiteral("47958"));
    m_vistaOmega->setProperty("controlId", 47958);
    Posiziona(m_vistaOmega, 573, 16, 317, 218);
    m_controlli[47958] = m_vistaOmega;
    // A plain widget with no grid bound to it, hidden below because its id is in kNascosti.
    auto* terza = new QWidget(area);
    terza->setObjectName(QStringLiteral("47961"));
    terza->setProperty("controlId", 47961);
    Posiziona(terza, 586, 16, 318, 218);
    m_controlli[47961] = terza;
    CollegaGriglia(m_vistaSezioni, m_modello.grigliaSezioni());
    CollegaGriglia(m_vistaOmega, m_modello.grigliaOmega());

    Etichetta(10124, "", 571, 248, 40);
    Etichetta(10125, "", 582, 250, 40);

    // The hidden controls of the layout, and those the initial update shows.
    for (int id : kNascosti)
        if (QWidget* w = Controllo(id)) w->hide();
    // Buttons 10119 and 6 come back in OnInitialUpdate, while 12390 and 12340 follow
    // linguaggioVisibile in AggiornaControlli.
    for (int id : {12390, 12340, 10119, 6})
        if (QWidget* w = Controllo(id)) w->hide();
}

// No layout holds the scroll area, so it is stretched over the form by hand.
void CProduzioneInfoView::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (auto* s = findChild<QScrollArea*>(QStringLiteral("InfoScroll"))) s->setGeometry(rect());
}

// The full size of the layout, at which nothing needs scrolling: 1369 by 425 pixels at scale 1.
QSize CProduzioneInfoView::sizeHint() const {
    return Rettangolo(0, 0, kLarghezza, kAltezza).size();
}

// Ties a view to one of the model's grids. The view shows griglia's data by pointer, and three
// connections report back: edits, clicks and moves of the current cell. g->numero tells the model
// which grid a notice comes from.
void CProduzioneInfoView::CollegaGriglia(grid::GridTableView* vista, CMyGridWnd& griglia) {
    vista->setGrid(&griglia.griglia);
    // Qt's own minimum section size would keep narrow rows and columns wider than the grid data
    // asks for.
    vista->verticalHeader()->setMinimumSectionSize(0);
    vista->horizontalHeader()->setMinimumSectionSize(0);
    // The header row is two lines high: a long caption goes onto the second.
    // The headers in the cells' font (the grid's 8-point Arial), as the grid kit draws them.
    QFont intestazione(QStringLiteral("Arial"));
    intestazione.setPointSizeF(8);
    intestazione.setBold(true);
    vista->horizontalHeader()->setFont(intestazione);
    vista->horizontalHeader()->setDefaultAlignment(
        Qt::Alignment(int(Qt::AlignCenter) | int(Qt::TextWordWrap)));
    CMyGridWnd* g = &griglia;
    // An edit: the cell is modified, then its end of editing goes to the form.
    connect(vista->gridModel(), &QAbstractItemModel::dataChanged, this,
            [this, g](const QModelIndex& a, const QModelIndex&) {
                // Changes signalled while the form refreshes itself are not the user's edits.
                if (m_bAggiornamento || !a.isValid()) return;
                const int riga = a.row() + 1, colonna = a.column() + 1;
                g->OnCellaModificata(riga, colonna);
                // The cell travels as one number with the column in the high word and the row in
                // the low one: row 5, column 3 is (3 << 16) | 5 = 196613. On a hidden form the
                // cell is still marked as modified, but the end of editing is not reported.
                if (isVisible()) m_modello.OnFineModificaCella((long(colonna) << 16) | riga, g->numero);
                AggiornaControlli();
            });
    connect(vista, &QAbstractItemView::clicked, this, [this, g](const QModelIndex& i) {
        if (m_bAggiornamento || !i.isValid()) return;
        const int riga = i.row() + 1, colonna = i.column() + 1;
        // The current cell is stored before any notice goes out, so the handlers find the clicked
        // cell and not the one before it.
        g->rigaCorrente = riga;
        g->colonnaCorrente = colonna;
        // A push-button cell reports its button first and then counts as an ordinary click as
        // well.
        if (CellaPulsante(g->griglia, riga, colonna)) g->OnPulsanteCella(riga, colonna);
        g->cliccata = true;
        m_modello.OnClickCella((long(colonna) << 16) | riga, g->numero);
        AggiornaControlli();
    });
    connect(vista->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this, g](const QModelIndex& i, const QModelIndex&) {
                if (m_bAggiornamento) return;
                // -1 means no current cell, which MostraGriglia's test for 1 or more then leaves
                // alone.
                g->rigaCorrente = i.isValid() ? i.row() + 1 : -1;
                g->colonnaCorrente = i.isValid() ? i.column() + 1 : -1;
            });
}

// Brings one view up to date with its grid. It is called from AggiornaControlli with
// m_bAggiornamento raised, so the signals it causes are not taken for user input.
void CProduzioneInfoView::MostraGriglia(grid::GridTableView* vista, CMyGridWnd& g) {
    // A locked grid stops painting and keeps its daRidisegnare mark. The first call after the lock
    // is gone turns painting on again and does the whole refresh.
    if (g.bloccata) {
        vista->setUpdatesEnabled(false);
        return;
    }
    vista->setUpdatesEnabled(true);
    vista->Redraw();
    const grid::GridParam& p = g.griglia;
    // Rows of height 0 and columns of width 0 are not shown.
    for (int r = 1; r <= p.rowCount(); ++r)
        vista->setRowHidden(r - 1, p.rowHeight(r) <= 0);
    for (int c = 1; c <= p.colCount(); ++c)
        vista->setColumnHidden(c - 1, p.colWidth(c) <= 0);
    // Row 0 and column 0 of the grid are the headers, so their sizes go to the header views.
    // Negative sizes are raised to 0, and a negative row count leaves the header height as it is.
    if (p.rowCount() >= 0) vista->horizontalHeader()->setFixedHeight(std::max(0, p.rowHeight(0)));
    vista->verticalHeader()->setFixedWidth(std::max(0, p.colWidth(0)));
    // Done after rows and columns are hidden or shown again, so the current cell is set on the
    // final layout.
    if (g.rigaCorrente >= 1 && g.colonnaCorrente >= 1)
        vista->SetCurrentCell(g.rigaCorrente, g.colonnaCorrente);
    vista->setVerticalScrollBarPolicy(g.modoScorrimento == 8 ? Qt::ScrollBarAlwaysOff
                                                             : Qt::ScrollBarAsNeeded);
    g.daRidisegnare = false;
}

void CProduzioneInfoView::Testi() {
    // Goes through the controls that registered a caption, that is check boxes, buttons and
    // labels. The model's text wins, and an empty one leaves the layout's caption.
    for (const auto& [id, testo] : m_testiLayout) {
        QWidget* w = Controllo(id);
        const QString t = m_modello.TestoControllo(id);
        const QString s = t.isEmpty() ? testo : t;
        // Tested before QAbstractButton, since a push button is one too: only push buttons get the
        // shrinking font, check boxes just take the text.
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            b->setText(s);
            // A caption longer than its button takes a smaller font rather
            // than losing its ends.
            QFont f = b->font();
            const int margine = b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) + 2;
            // Takes one pixel off at a time down to 7, or half a point down to about 6 when the
            // font has no pixel size, and then gives up even if the caption is still too wide. A
            // 10-pixel font tries 9, 8 and 7. Without the break the loop would not end for a very
            // long caption.
            while (QFontMetrics(f).horizontalAdvance(s) + margine > b->width()) {
                if (f.pixelSize() > 7)
                    f.setPixelSize(f.pixelSize() - 1);
                else if (f.pixelSize() <= 0 && f.pointSizeF() > 6)
                    f.setPointSizeF(f.pointSizeF() - 0.5);
                else
                    break;
            }
            if (f != b->font()) b->setFont(f);
        } else if (auto* b = qobject_cast<QAbstractButton*>(w))
            b->setText(s);
        else if (auto* l = qobject_cast<QLabel*>(w))
            l->setText(s);
    }
}

// The model goes first, because the captions, the languages and the grids shown afterwards are
// taken from it. AggiornaControlli comes last, when the lists have the items it selects from.
void CProduzioneInfoView::OnInitialUpdate() {
    m_modello.OnInitialUpdate(m_nDpi);
    // The grid kit's rows grow with the screen's scale as the columns do.
    for (CMyGridWnd* g : {&m_modello.grigliaSezioni(), &m_modello.grigliaOmega()})
        g->griglia.SetDefaultRowHeight(int(grid::GridParam().defaultRowHeight() * m_dScala));
    Testi();
    if (auto* pareti = qobject_cast<QComboBox*>(Controllo(10105))) {
        // m_bAggiornamento is down here, so without the blocker clearing and filling the list
        // would run ListaCambiata and with it a command.
        const QSignalBlocker b(pareti);
        pareti->clear();
        // Letter and index go together, as the index is what the parete field holds: A is 0 and F
        // is 5.
        for (char c = 'A'; c <= 'F'; ++c)
            pareti->addItem(QString(QLatin1Char(c)));
    }
    if (auto* lingue = qobject_cast<QComboBox*>(Controllo(12340))) {
        const QSignalBlocker b(lingue);
        lingue->clear();
        // The languages the form's initial update read from the language database.
        lingue->addItems(m_modello.Linguaggi());
    }
    Controllo(10119)->show();
    Controllo(6)->show();
    AggiornaControlli();
}

// Shows the model's whole state in the widgets. The flag keeps it from running inside itself: a
// model callback or a widget signal that arrives meanwhile returns at once. It must be lowered on
// the way out, or the form would ignore all further input.
void CProduzioneInfoView::AggiornaControlli() {
    if (m_bAggiornamento) return;
    m_bAggiornamento = true;
    ControlliInfoProduzione& c = m_modello.controlli();
    for (int id : kCaselle)
        if (auto* box = qobject_cast<QCheckBox*>(Controllo(id))) {
            const QSignalBlocker b(box);
            box->setChecked(*CampoCasella(c, id));
        }
    // An index outside the list clears the selection instead of keeping an old one: with the six
    // walls, 5 selects F and 6 selects nothing.
    const auto seleziona = [this](int id, int indice) {
        if (auto* l = qobject_cast<QComboBox*>(Controllo(id))) {
            const QSignalBlocker b(l);
            l->setCurrentIndex(indice >= 0 && indice < l->count() ? indice : -1);
        }
    };
    seleziona(10105, c.parete);
    seleziona(10131, c.tipoCad);
    // A language that is not in the list gives -1 from findText, which seleziona turns into no
    // selection.
    if (auto* l = qobject_cast<QComboBox*>(Controllo(12340))) seleziona(12340, l->findText(c.linguaggio));
    // Set only when it differs, because setText moves the cursor to the end and drops the undo
    // history, which would disturb someone typing in the field.
    if (auto* e = qobject_cast<QLineEdit*>(Controllo(10113)))
        if (e->text() != c.dimensioneTesto) e->setText(c.dimensioneTesto);
    Controllo(10122)->setEnabled(c.abilitaUguale);
    Controllo(10130)->setEnabled(c.abilitaApplicaLunghezze);
    Controllo(10112)->setEnabled(c.abilitaLayerQuotePannelli);
    Controllo(10110)->setEnabled(c.abilitaLayerQuote);
    Controllo(10120)->setEnabled(c.abilitaSpostaOmega);
    Controllo(12390)->setVisible(c.linguaggioVisibile);
    Controllo(12340)->setVisible(c.linguaggioVisibile);
    // The 3D export opens its dialog only when there is one.
    Controllo(6)->setEnabled(bool(m_modello.host().dlg3D));
    // The grids are refreshed while the flag is still up, since redrawing them and setting the
    // current cell can raise the signals that CollegaGriglia listens to.
    MostraGriglia(m_vistaSezioni, m_modello.grigliaSezioni());
    MostraGriglia(m_vistaOmega, m_modello.grigliaOmega());
    m_bAggiornamento = false;
}

// The common end of buttons, check boxes and lists: run the command in the model, then show
// whatever it changed.
void CProduzioneInfoView::Comando(int id) {
    if (m_bAggiornamento) return;
    // The text size is read again here, so the command sees exactly what the field shows.
    if (auto* e = qobject_cast<QLineEdit*>(Controllo(10113)))
        m_modello.controlli().dimensioneTesto = e->text();
    m_modello.OnCommand(id);
    AggiornaControlli();
}

void CProduzioneInfoView::CasellaCambiata(int id, bool on) {
    if (m_bAggiornamento) return;
    // The new state is stored before the command runs, so OnCommand already sees it. An id without
    // a field still runs its command.
    if (bool* campo = CampoCasella(m_modello.controlli(), id)) *campo = on;
    Comando(id);
}

// Stores the choice for the wall, CAD and language lists and then runs the list's id as a command;
// other lists store nothing but run theirs too. The language is kept as text, the other two as an
// index, which is -1 when nothing is selected.
void CProduzioneInfoView::ListaCambiata(int id, int indice) {
    if (m_bAggiornamento) return;
    ControlliInfoProduzione& c = m_modello.controlli();
    if (id == 10105) c.parete = indice;
    if (id == 10131) c.tipoCad = indice;
    if (id == 12340)
        if (auto* l = qobject_cast<QComboBox*>(Controllo(id))) c.linguaggio = l->itemText(indice);
    Comando(id);
}

// m_nAttesa counts the wait cursors that this form has set. Calls may nest: after two on and one
// off the cursor still waits. A surplus off is ignored, since restoring then could remove an
// override cursor set elsewhere.
void CProduzioneInfoView::Attesa(bool on) {
    if (on) {
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        ++m_nAttesa;
    } else if (m_nAttesa > 0) {
        QApplication::restoreOverrideCursor();
        --m_nAttesa;
    }
}

// The codes handled here refresh the form after the model has done its part; others leave it
// untouched. The answer is 0 in each case.
LResult CProduzioneInfoView::OnMessage(unsigned code, WParam wParam, LParam lParam) {
    switch (code) {
    case msg::FillView:
        m_modello.OnFill(long(lParam));
        break;
    case msg::ViewHidden:
        m_modello.OnViewHidden(long(lParam));
        break;
    // This notice and the next carry the packed cell in wParam and the grid's number in lParam,
    // the same form in which CollegaGriglia calls the model directly.
    case msg::GridNotice1054:
        m_modello.OnFineModificaCella(long(wParam), long(lParam));
        break;
    case msg::GridNotice1058:
        m_modello.OnClickCella(long(wParam), long(lParam));
        break;
    default:
        return 0;
    }
    AggiornaControlli();
    return 0;
}

} // namespace zan
