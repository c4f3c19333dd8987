/*
 * Builds a dock pane with a three-button toolbar over two tabs of trees, and routes their events
 * to the functions held in the context. A fill message rebuilds the trees through the context's
 * fill function; each item then keeps the address of its entry in the tree's own copy, and
 * selections, right clicks and exports work from those entries. Which tab is current decides the
 * tree that a click or export applies to. A flag and blocked signals keep a refill from being
 * taken for a user's selection. The context's functions are looked up at each use, and an empty
 * one ends the action or leaves out its part.
 */
#include "production/views/WorkspaceLamBar.h"

#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/ui/MessageCodes.h"
#include "production/views/ProduzioneDwgView.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QHeaderView>
#include <QMenu>
#include <QPalette>
#include <QPointer>
#include <QProgressBar>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace zan {

namespace {

constexpr int kEsportaDxf = 32861, kEsportaInfo = 32862, kEsportaExcel = 32863;

// The role holding the item's entry in the tree's own copy.
constexpr int kRuoloVoce = Qt::UserRole + 1;

// Out-of-range indexes give a null icon, because value() returns a default instead of failing.
// With equal indexes, or no selected image, the normal icon serves both states; otherwise the two
// 16x16 pixmaps are joined so that the item changes picture when selected.
QIcon Immagine(const QList<QIcon>& immagini, int normale, int selezionata) {
    const QIcon n = immagini.value(normale), s = immagini.value(selezionata);
    if (normale == selezionata || s.isNull()) return n;
    QIcon icona;
    icona.addPixmap(n.pixmap(16, 16), QIcon::Normal);
    icona.addPixmap(s.pixmap(16, 16), QIcon::Selected);
    return icona;
}

// The pane's contents, with the pane's initial size as its size hint.
class CLamBarHost : public QWidget {
public:
    CLamBarHost(QSize size, QWidget* parent) : QWidget(parent), m_size(size) {}
    QSize sizeHint() const override { return m_size; }

private:
    QSize m_size;
};

// Ties the wait cursor to a scope, so that early returns and exceptions restore it too. Override
// cursors form a stack: each push needs exactly one pop, and a copy would pop twice, hence no
// copying.
struct CursoreAttesa {
    CursoreAttesa() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~CursoreAttesa() { QApplication::restoreOverrideCursor(); }
    CursoreAttesa(const CursoreAttesa&) = delete;
    CursoreAttesa& operator=(const CursoreAttesa&) = delete;
};

} // namespace

// ---- the tree ----

CFoldersTree::CFoldersTree(int controlId, QWidget* parent) : QTreeWidget(parent) {
    setProperty("controlId", controlId);
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(true);
    setItemsExpandable(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setDragEnabled(false);
    setAcceptDrops(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The hidden header still sets the column's width. Sized to its contents and not stretched,
    // the column can grow wider than the viewport, which is what makes the horizontal scroll bar
    // appear for long texts.
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setStretchLastSection(false);
    setIconSize(QSize(16, 16));
    // Without this policy customContextMenuRequested, which the pane connects to, would not be
    // emitted.
    setContextMenuPolicy(Qt::CustomContextMenu);
    // The selection stays shown when the tree loses the focus.
    QPalette p = palette();
    for (auto role : {QPalette::Highlight, QPalette::HighlightedText})
        p.setColor(QPalette::Inactive, role, p.color(QPalette::Active, role));
    setPalette(p);
}

void CFoldersTree::Mostra(AlberoLamiere albero, const QList<QIcon>& immagini) {
    // Clearing a selection would otherwise emit itemSelectionChanged while the items are being
    // torn down.
    const QSignalBlocker blocco(this);
    clearSelection();
    clear();
    // The old items go first, since they hold addresses into the old copy. The new tree is moved
    // in before any item is added, so that the addresses stored by Aggiungi point into the member
    // and not into the parameter.
    m_albero = std::move(albero);
    for (const VoceLamiera& radice : m_albero.radici)
        Aggiungi(nullptr, radice, immagini);
    expandAll();
}

void CFoldersTree::Aggiungi(QTreeWidgetItem* padre, const VoceLamiera& voce, const QList<QIcon>& immagini) {
    auto* item = padre ? new QTreeWidgetItem(padre) : new QTreeWidgetItem(this);
    item->setText(0, voce.testo);
    item->setData(0, RuoloDati, qlonglong(voce.dati));
    // The address stays good only while m_albero is neither replaced nor altered; Mostra rebuilds
    // items and copy together for that reason.
    item->setData(0, kRuoloVoce, QVariant::fromValue(quintptr(&voce)));
    item->setIcon(0, Immagine(immagini, voce.icona, voce.iconaSelezionata));
    for (const VoceLamiera& figlio : voce.figli)
        Aggiungi(item, figlio, immagini);
}

const VoceLamiera* CFoldersTree::Voce(const QTreeWidgetItem* item) const {
    // The address is meaningful only for this tree's own items, so a null item or one of another
    // tree yields null.
    if (!item || item->treeWidget() != this) return nullptr;
    return reinterpret_cast<const VoceLamiera*>(item->data(0, kRuoloVoce).value<quintptr>());
}

// Walks upwards, so the nearest parent comes first: for an item two levels below a root the result
// is {parent, root}. A root item gives an empty vector, as does an item that is not this tree's.
std::vector<const VoceLamiera*> CFoldersTree::Antenati(const QTreeWidgetItem* item) const {
    std::vector<const VoceLamiera*> v;
    if (!Voce(item)) return v;
    for (const QTreeWidgetItem* p = item->parent(); p; p = p->parent())
        v.push_back(Voce(p));
    return v;
}

// ---- the pane ----

CWorkspaceLamBar::CWorkspaceLamBar(const QString& caption, ContestoLamBar contesto, QSize initialSize,
                                   QWidget* parent)
    : QDockWidget(caption, parent), m_ctx(std::move(contesto)) {
    setProperty("initialWidth", initialSize.width());
    auto* host = new CLamBarHost(initialSize, this);
    auto* layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_barra = new QToolBar(host);
    m_barra->setObjectName(QStringLiteral("LamBarToolBar"));
    m_barra->setIconSize(QSize(16, 15));
    m_barra->setMovable(false);
    m_barra->setFloatable(false);
    // Texts, ids and buttons are matched by position: entry 0 is 110261 with command 32861, and so
    // on. ImpostaImmagini relies on the same button order.
    const int tipi[] = {110261, 110262, 110263};
    const char* const inglesi[] = {"Export one DXF per sheet part", "Export the sheet information file",
                                   "Export the workshop workbook"};
    int i = 0;
    for (int id : {kEsportaDxf, kEsportaInfo, kEsportaExcel}) {
        QAction* a = m_barra->addAction(theTextTable.TextOr(tipi[i], QString::fromLatin1(inglesi[i])));
        a->setData(id);
        a->setObjectName(QStringLiteral("LamBar%1").arg(id));
        a->setToolTip(a->text());
        connect(a, &QAction::triggered, this, [this, id] { OnCommand(id); });
        ++i;
    }
    layout->addWidget(m_barra);

    m_schede = new QTabWidget(host);
    m_schede->setDocumentMode(true);
    m_parti = new CFoldersTree(2, m_schede);
    m_parti->setObjectName(QStringLiteral("LamBarParti"));
    m_pannelli = new CFoldersTree(3, m_schede);
    m_pannelli->setObjectName(QStringLiteral("LamBarPannelli"));
    // The tab order is a rule: index 0 is the parts tree and index 1 the panels tree, as
    // AlberoAttivo and the tab icons assume.
    m_schede->addTab(m_parti, QIcon(), theTextTable.Text(110210));
    m_schede->addTab(m_pannelli, QIcon(), theTextTable.Text(110200));
    layout->addWidget(m_schede, 1);
    setWidget(host);

    // Empty lists give the buttons the style's standard icons until real images are set.
    ImpostaImmagini({}, {}, {});
    for (CFoldersTree* t : {m_parti, m_pannelli}) {
        connect(t, &QTreeWidget::itemSelectionChanged, this, [this, t] { OnSelChanged(t); });
        connect(t, &QWidget::customContextMenuRequested, this,
                [this, t](const QPoint& pos) { OnRClick(t, pos); });
    }
}

CWorkspaceLamBar::~CWorkspaceLamBar() {
    // The progress bar is a child of the status bar, so destroying the pane would not remove it by
    // itself.
    FineAvanzamento();
}

void CWorkspaceLamBar::ImpostaImmagini(const QList<QIcon>& condivise, const QList<QIcon>& schede,
                                       const QList<QIcon>& barra) {
    // Only stored here: items already shown keep their icons until the next fill.
    m_immagini = condivise;
    for (int t = 0; t < 2; ++t)
        m_schede->setTabIcon(t, schede.value(t));
    const QStyle::StandardPixmap nostre[] = {QStyle::SP_DialogSaveButton, QStyle::SP_FileIcon,
                                             QStyle::SP_FileDialogDetailedView};
    const QList<QAction*> azioni = m_barra->actions();
    for (int i = 0; i < azioni.size() && i < 3; ++i) {
        const QIcon icona = barra.value(i);
        azioni[i]->setIcon(icona.isNull() ? style()->standardIcon(nostre[i]) : icona);
    }
}

CFoldersTree* CWorkspaceLamBar::AlberoAttivo() const {
    // An index other than 1, including -1 for no current tab, counts as the parts tree.
    return m_schede->currentIndex() == 1 ? m_pannelli : m_parti;
}

CDisegnoProduzione* CWorkspaceLamBar::Disegno() const {
    CProduzioneDwgView* v = m_ctx.vista ? m_ctx.vista() : nullptr;
    return v ? &v->Disegno() : nullptr;
}

LResult CWorkspaceLamBar::OnMessage(unsigned code, WParam wParam, LParam lParam) {
    if (code != msg::FillView) return 0;
    Riempi(wParam, lParam);
    // The answer is -1 even when Riempi had nothing to fill from.
    return -1;
}

void CWorkspaceLamBar::Riempi(WParam wParam, LParam lParam) {
    COffer* o = m_ctx.offerta ? m_ctx.offerta() : nullptr;
    if (!o || !m_ctx.riempi) return;
    m_riempimento = true;
    // The parts tree is left alone only when wParam is 1 and lParam is not: (1, 0) refills just
    // the panels, while (0, 0) and (1, 1) refill both.
    if (!(wParam == 1 && lParam != 1)) m_parti->Mostra(m_ctx.riempi(*o, 1), m_immagini);
    m_pannelli->Mostra(m_ctx.riempi(*o, 2), m_immagini);
    m_riempimento = false;
}

void CWorkspaceLamBar::OnSelChanged(CFoldersTree* albero) {
    // Ignores changes during a refill and those of the tree on the hidden tab.
    if (m_riempimento || albero != AlberoAttivo()) return;
    const QList<QTreeWidgetItem*> scelti = albero->selectedItems();
    if (scelti.isEmpty()) return;
    const VoceLamiera* voce = albero->Voce(scelti.first());
    COffer* o = m_ctx.offerta ? m_ctx.offerta() : nullptr;
    CDisegnoProduzione* d = Disegno();
    if (!voce || !o || !d || !m_ctx.seleziona) return;
    const int scheda = albero == m_pannelli ? 1 : 0;
    // The view is repainted only if the selection function returns true. Calling vista unchecked
    // is possible because Disegno() has already obtained a view from it.
    if (m_ctx.seleziona(*o, *d, scheda, *voce, albero->Antenati(scelti.first())))
        if (CProduzioneDwgView* v = m_ctx.vista()) v->update();
}

// The caller owns the returned menu, which has no parent. Without an offer the method returns
// before touching the selection.
std::unique_ptr<QMenu> CWorkspaceLamBar::MenuPer(QTreeWidgetItem* item) {
    COffer* o = m_ctx.offerta ? m_ctx.offerta() : nullptr;
    if (!o) return nullptr;
    CFoldersTree* albero = AlberoAttivo();
    const VoceLamiera* voce = albero->Voce(item);
    if (!voce) {
        // No item under the cursor: no machining stays selected.
        o->PannelloLavorazioneSelezionato = -1;
        o->LavorazioneSelezionata = -1;
        return nullptr;
    }
    CDisegnoProduzione* d = Disegno();
    // True when there is a drawing and its selected module is not -1.
    const bool moduloSingolo = d && d->m_nModuloSelezionato != -1;
    if (!m_ctx.menu) return nullptr;
    const std::optional<MenuVoceLamiera> scelta =
        m_ctx.menu(*o, *voce, albero->Antenati(item), moduloSingolo);
    if (!scelta || scelta->testi.empty()) return nullptr;
    auto menu = std::make_unique<QMenu>();
    menu->setObjectName(QStringLiteral("LamBarMenu%1").arg(scelta->risorsa));
    for (const auto& [id, testo] : scelta->testi) {
        QAction* a = menu->addAction(testo);
        a->setData(id);
        connect(a, &QAction::triggered, this, [this, id] {
            if (m_ctx.comando) m_ctx.comando(id);
        });
    }
    return menu;
}

void CWorkspaceLamBar::OnRClick(CFoldersTree* albero, const QPoint& pos) {
    if (albero != AlberoAttivo()) return;
    std::unique_ptr<QMenu> menu = MenuPer(albero->itemAt(pos));
    albero->viewport()->update();
    // exec() blocks until the menu closes, so the unique_ptr keeps the actions alive while a
    // command is chosen.
    if (menu) menu->exec(albero->viewport()->mapToGlobal(pos));
}

// Removes a bar left from an earlier run, then returns the function that moves the new one. With
// no status bar the returned function is empty.
AvanzamentoLamiere CWorkspaceLamBar::IniziaAvanzamento(int totale) {
    FineAvanzamento();
    QStatusBar* barra = m_ctx.barraStato ? m_ctx.barraStato() : nullptr;
    if (!barra) return {};
    m_avanzamento = new QProgressBar(barra);
    m_avanzamento->setObjectName(QStringLiteral("LamBarProgress"));
    m_avanzamento->setFixedWidth(120);
    m_avanzamento->setTextVisible(false);
    // At least 1, because Qt shows a 0 to 0 range as an endless busy indicator.
    m_avanzamento->setRange(0, std::max(totale, 1));
    barra->insertWidget(0, m_avanzamento);
    m_avanzamento->show();
    // The guarded pointer turns calls made after the bar's deletion into no-ops.
    QPointer<QProgressBar> p = m_avanzamento;
    return [p](int passati, int tot) {
        if (!p) return;
        // A positive total replaces the maximum, and the value is capped by it: with a maximum of
        // 10, (5, 20) shows 5 of 20, while (12, 0) shows 10 of 10.
        if (tot > 0 && p->maximum() != tot) p->setMaximum(tot);
        p->setValue(std::min(passati, p->maximum()));
    };
}

void CWorkspaceLamBar::FineAvanzamento() {
    // Can be called repeatedly: after the first call the pointer is null, and deleting null does
    // nothing.
    delete m_avanzamento;
    m_avanzamento = nullptr;
}

bool CWorkspaceLamBar::OnCommand(int id) {
    // False means the command is not one of the three; a known command returns true even when
    // there is no offer to export.
    if (id != kEsportaDxf && id != kEsportaInfo && id != kEsportaExcel) return false;
    COffer* o = m_ctx.offerta ? m_ctx.offerta() : nullptr;
    if (!o) return true;
    Profile* profile = m_ctx.profile ? m_ctx.profile() : nullptr;
    CFoldersTree* albero = AlberoAttivo();
    const int scheda = albero == m_pannelli ? 1 : 0;
    if (id == kEsportaExcel) {
        // This export takes no progress function, so the wait cursor stands in until the block
        // ends.
        const CursoreAttesa attesa;
        EsportaExcelOfficina(*o, profile, m_ctx.cartellaExcel ? m_ctx.cartellaExcel() : QString());
        return true;
    }
    const QString base = CartellaBaseLamiere(*o, profile);
    const AvanzamentoLamiere passo = IniziaAvanzamento(albero->Conteggio());
    if (id == kEsportaInfo) {
        EsportaInfoLamierati(*o, albero->Albero(), scheda, base, passo);
        FineAvanzamento();
        return true;
    }
    CDisegnoProduzione* d = Disegno();
    if (!d) {
        FineAvanzamento();
        return true;
    }
    const EsitoEsportazioneLamiere esito = EsportaDxfLamiere(*o, *d, albero->Albero(), scheda, base, passo);
    FineAvanzamento();
    // Drawings of the parts were saved: the views show the unit's drawing again.
    if ((!esito.file.isEmpty() || d->m_nDisegnoEsportato > 0) && m_ctx.aggiornaViste) m_ctx.aggiornaViste();
    return true;
}

} // namespace zan
