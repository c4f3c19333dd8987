#include "ui/views/PropsPane.h"

#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "ui/UnitProperties.h"

#include <QEvent>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace zan {

namespace {
constexpr int kErpRole = Qt::UserRole + 1; // marks the Ecodesign group

// Names too long for their column lose their middle, since their ends tell
// them apart ("... F7", "... M5"); values lose their end.
class CEllissiProprieta : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->textElideMode = index.column() == 0 ? Qt::ElideMiddle : Qt::ElideRight;
    }
};
} // namespace

bool CWorkspacePropsBar::eventFilter(QObject* watched, QEvent* event) {
    // The names take 45 % of the width, the values (lengths, texts) the rest.
    if (watched == m_list->viewport() && event->type() == QEvent::Resize)
        m_list->setColumnWidth(0, std::max(60, m_list->viewport()->width() * 45 / 100));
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
    m_list->setItemDelegate(new CEllissiProprieta(m_list));
    m_list->header()->setSectionResizeMode(0, QHeaderView::Interactive);
    m_list->header()->setStretchLastSection(true);
    m_list->setColumnWidth(0, 150);
    m_list->setIndentation(12);
    m_list->viewport()->installEventFilter(this);
    layout->addWidget(m_list);

    QTreeWidgetItem* first = addGroup(m_list, theTextTable.Text(31000));
    for (int id : {31010, 31020})
        first->addChild(new QTreeWidgetItem(QStringList{theTextTable.Text(id), QString()}));
    first->setExpanded(true);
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
    if (!groups) return;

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
    m_list->viewport()->update();
}

} // namespace zan
