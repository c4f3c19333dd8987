#pragma once
// The glossary editor: the rows of GLOSSARIO edited in place in a grid, a
// button to delete the current row. Each edited cell is stored when its
// editing ends and each deleted row at once, each in its own transaction;
// a refused write shows its message and the grid shows the stored value.
#include "foundation/grid/views/GenGridWnd.h"
#include "ui/GlossaryDialog.h"

#include <QDialog>

class QPushButton;

namespace zan {

class CTrackLookButton;

// The glossary grid: a double-click on a cell closes the editor like OK;
// its columns keep the stored order (no sorting).
class CGXGlossWnd : public CGenGridWnd {
    Q_OBJECT
public:
    explicit CGXGlossWnd(QWidget* parent = nullptr);
    bool OnLButtonDblClkRowCol(int row, int col) override;
    // The editor of the current cell, if any, writes its value.
    void EndEditing();
    // Column 2 takes 80 % and column 3 15 % of the client width.
    void AdattaColonne();

Q_SIGNALS:
    void cellDoubleClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
};

class CDlgSelGlossario : public QDialog {
    Q_OBJECT
public:
    // The editor on the glossary file (see PercorsoGlossario).
    explicit CDlgSelGlossario(QString file, QWidget* parent = nullptr);

    bool m_bEdit = true; // set by the caller

    // Opens the glossary and fills the grid; false (the editor closes as
    // cancelled) when it cannot be read.
    bool OnInitDialog();
    // Runs the editor through the dialog runner: its result code.
    int DoModal();

    void OnOK();
    // Deletes the current cell's row (1398).
    void OnDeleteRow();

    CGXGlossWnd* Grid() const { return m_grid; }
    CGlossario& Glossario() { return m_glossario; }
    QPushButton* Button(int id) const;
    CTrackLookButton* DeleteButton() const { return m_delete; }
    CTrackLookButton* AddButton() const { return m_add; }

private:
    void riempi();
    void cellaCambiata(int row, int col);

    QString m_file;
    CGlossario m_glossario;
    CGXGlossWnd* m_grid = nullptr;
    CTrackLookButton* m_add = nullptr;
    CTrackLookButton* m_delete = nullptr;
    bool m_bRiempimento = false; // the grid is being filled or put back
};

// The glossary command's dialog: the editor on the program's glossary file.
int RunGlossaryDialog(const QString& file, QWidget* parent = nullptr);

} // namespace zan
