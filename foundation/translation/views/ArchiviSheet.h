#pragma once
// The translation editor: a sheet with one page that shows the screen texts
// of Italian, English and a chosen third language side by side in an
// editable grid; an edited cell is written straight into its language table.
#include "foundation/translation/LanguageTexts.h"

#include <QDialog>
#include <QIcon>
#include <QList>
#include <QTableView>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace zan::controls {
class CDAOCombo;
}

namespace zan::translation {

// The grid: IDGRUPPO and IDDESCR hidden, row headers shown, a warm white
// background. A double click does not start editing (it goes to the page,
// which does nothing with it); typing or a click on the current cell does.
class CArLangGrid : public QTableView {
    Q_OBJECT
public:
    explicit CArLangGrid(QWidget* parent = nullptr);

    void Initialize();
    // Shows the warning of a refused store.
    void ShowWarning(const QString& warning);

Q_SIGNALS:
    void findRequested();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// Finds a text in the grid, from the current cell on.
class CFindDialog : public QDialog {
    Q_OBJECT
public:
    CFindDialog(CArLangGrid* grid, CLanguageTexts* texts, QWidget* parent = nullptr);

    QLineEdit* TextEdit() const { return m_text; }
    // Moves to the next cell holding the text; false when there is none.
    bool FindNext();

private:
    CArLangGrid* m_grid;
    CLanguageTexts* m_texts;
    QLineEdit* m_text;
    QCheckBox* m_matchCase;
};

// The page "Descrizioni" (dialog 157).
class CArLinguaggi : public QWidget {
    Q_OBJECT
public:
    explicit CArLinguaggi(const QString& databasePath, QWidget* parent = nullptr);

    // False when the language database or its tables cannot be opened (the
    // sheet then closes).
    bool InitDialog();
    bool LoadTexts();
    // The selection change of the language combo.
    void OnLanguageChange();
    void OnFind();

    const QString& Language() const { return m_strLanguage; }
    int LanguagesShown() const { return m_nLanguages; }
    controls::CDAOCombo* LanguageCombo() const { return m_combo; }
    CArLangGrid* Grid() const { return m_grid; }
    CLanguageTexts* Texts() const { return m_texts; }
    CFindDialog* FindDialog() const { return m_find; }

private:
    void SetColumnWidths();

    QString m_databasePath;
    controls::CDAOCombo* m_combo;
    QString m_strLanguage;
    CLanguageTexts* m_texts;
    CArLangGrid* m_grid;
    bool m_bPrintMode = false;
    int m_nLanguages = 2;
    QLabel* m_label;
    QPushButton* m_findButton;
    CFindDialog* m_find = nullptr;
};

class CArchiviSheet : public QDialog {
    Q_OBJECT
public:
    // An empty database path: "language.mdb" of the archive folder.
    CArchiviSheet(const QString& caption, QWidget* parent = nullptr, int startPage = 0,
                  const QString& databasePath = {});

    // False when the page could not open (the sheet ends with 0).
    bool InitDialog();
    int exec() override;

    CArLinguaggi* Page() const { return m_page; }
    QTabWidget* Tabs() const { return m_tabs; }
    // The main window's shared small-image list; the tab shows its image 9.
    static void SetSharedImageList(const QList<QIcon>& icons);

private:
    QTabWidget* m_tabs;
    CArLinguaggi* m_page;
    bool m_bInitDone = false;
    bool m_bInitOk = false;
};

} // namespace zan::translation
