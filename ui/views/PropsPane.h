#pragma once
// The unit property pane: a read-only two-column tree ("Property",
// "Value") of the current unit's summary, refilled by the main frame after
// every change of the unit.
#include <QWidget>

class QTreeWidget;
class QTreeWidgetItem;

namespace zan {

class COffer;

class CWorkspacePropsBar : public QWidget {
    Q_OBJECT
public:
    explicit CWorkspacePropsBar(int productLine, QWidget* parent = nullptr);

    // Rebuilds the tree from the offer's unit; leaves it as it is with no
    // offer or while the unit's sections are not all calculated.
    void FillUnitProperties(COffer* offer);

    QTreeWidget* List() const { return m_list; }
    // The width that shows a column's texts whole (0 names, 1 values).
    int FitWidth(int column) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowEmptyUnit();
    static QTreeWidgetItem* addGroup(QTreeWidget* list, const QString& name);
    void FitColumns();

    int m_productLine;
    QTreeWidget* m_list = nullptr;
};

} // namespace zan
