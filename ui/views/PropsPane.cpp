#include "ui/views/PropsPane.h"

#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "ui/UnitProperties.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace zan {

namespace {
constexpr int kErpRole = Qt::UserRole + 1; // marks the Ecodesign group
} // namespace

// The width a column needs to show the texts of every row whole, the
// rows of folded groups too: the text, the indentation of the tree column
// and the item's margins.
int CWorkspacePropsBar::FitWidth(int column) const {
    const int margin = 2 * (m_list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_list) + 1);
    int widest = 0;
    std::function<void(const QTreeWidgetItem*, int)> walk = [&](const QTreeWidgetItem* item, int depth) {
        // Group names span the whole row: they need no room in a column.
        if (item->childCount() == 0 || !item->isFirstColumnSpanned()) {
            const QVariant font = item->data(column, Qt::FontRole);
            const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : m_list->font());
            int w = metrics.horizontalAdvance(item->text(column)) + margin;
            if (column == 0) w += m_list->indentation() * (depth + (m_list->rootIsDecorated() ? 1 : 0));
            widest = std::max(widest, w);
        }
        for (int i = 0; i < item->childCount(); ++i)
            walk(item->child(i), depth + 1);
    };
    for (int i = 0; i < m_list->topLevelItemCount(); ++i)
        walk(m_list->topLevelItem(i), 0);
    return widest;
}

// The names are shown whole, and so are the values: the value column takes
// the rest of the width, and a pane too narrow for both scrolls sideways.
// The view's own measure of the rows it shows (with the style's margins)
// counts too.
void CWorkspacePropsBar::FitColumns() {
    const QAbstractItemView* view = m_list;
    const int names = std::max({60, FitWidth(0), view->sizeHintForColumn(0)});
    m_list->setColumnWidth(0, names);
    m_list->setColumnWidth(
        1, std::max({FitWidth(1), view->sizeHintForColumn(1), m_list->viewport()->width() - names}));
}

bool CWorkspacePropsBar::eventFilter(QObject* watched, QEvent* event) {
    const bool resized = watched == m_list->viewport() && event->type() == QEvent::Resize;
    const bool restyled =
        watched == m_list && (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange);
    if (resized || restyled) FitColumns();
    return QWidget::eventFilter(watched, event);
}

CWorkspacePropsBar::CWorkspacePropsBar(int productLine, QWidget* parent)
    : QWidget(parent), m_productLine(productLine) {
    setObjectName(QStringLiteral("PropsPane"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("PropList"));
    m_list->setColumnCount(2);
    m_list->setHeaderLabels({QStringLiteral("Property"), QStringLiteral("Value")});
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setFocusPolicy(Qt::StrongFocus);
    m_list->setAlternatingRowColors(false);
    m_list->header()->setSectionResizeMode(0, QHeaderView::Interactive);
    m_list->header()->setStretchLastSection(false);
    m_list->setIndentation(12);
    m_list->viewport()->installEventFilter(this);
    m_list->installEventFilter(this);
    connect(m_list, &QTreeWidget::itemExpanded, this, [this] { FitColumns(); });
    layout->addWidget(m_list);

    ShowEmptyUnit();
}

void CWorkspacePropsBar::ShowEmptyUnit() {
    m_list->clear();
    QTreeWidgetItem* first = addGroup(m_list, theTextTable.Text(31000));
    for (int id : {31010, 31020})
        first->addChild(new QTreeWidgetItem(QStringList{theTextTable.Text(id), QString()}));
    first->setExpanded(true);
    FitColumns();
}

QTreeWidgetItem* CWorkspacePropsBar::addGroup(QTreeWidget* list, const QString& name) {
    auto* g = new QTreeWidgetItem(QStringList{name});
    QFont bold = list->font();
    bold.setBold(true);
    g->setFont(0, bold);
    g->setFirstColumnSpanned(false);
    list->addTopLevelItem(g);
    g->setFirstColumnSpanned(true);
    return g;
}

void CWorkspacePropsBar::FillUnitProperties(COffer* offer) {
    if (!offer) return;
    // The Ecodesign group keeps the expanded state it had (expanded the
    // first time).
    bool erpExpanded = true;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i)
        if (const QTreeWidgetItem* g = m_list->topLevelItem(i); g->data(0, kErpRole).toBool())
            erpExpanded = g->isExpanded();
    const auto groups = UnitPropertyGroups(*offer, m_productLine, erpExpanded);
    if (!groups) {
        // A unit without sections (a new offer, a unit deleted) shows the
        // empty unit's rows, not those of the unit it replaced; a unit being
        // edited keeps its last rows until it is calculated again.
        if (offer->GetNumSezioni() == 0) ShowEmptyUnit();
        return;
    }

    while (m_list->topLevelItemCount() > 1)
        delete m_list->takeTopLevelItem(m_list->topLevelItemCount() - 1);
    QTreeWidgetItem* first = m_list->topLevelItem(0);
    if (!first) first = addGroup(m_list, QString());

    const QColor good(0, 128, 0), bad(128, 0, 0);
    for (size_t gi = 0; gi < groups->size(); ++gi) {
        const UnitPropertyGroup& g = (*groups)[gi];
        QTreeWidgetItem* item = first;
        if (gi == 0) {
            first->setText(0, g.name);
            qDeleteAll(first->takeChildren());
        } else {
            item = addGroup(m_list, g.name);
            item->setData(0, kErpRole, g.erp);
        }
        for (const UnitPropertyRow& r : g.rows) {
            auto* row = new QTreeWidgetItem(QStringList{r.name, r.value});
            row->setToolTip(0, r.name);
            row->setToolTip(1, r.value);
            if (r.colour != UnitPropertyRow::Plain)
                row->setForeground(1, r.colour == UnitPropertyRow::Good ? good : bad);
            item->addChild(row);
        }
        item->setExpanded(gi == 0 || g.expanded);
    }
    FitColumns();
    m_list->viewport()->update();
}

} // namespace zan
