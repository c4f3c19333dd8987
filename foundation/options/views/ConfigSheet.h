#pragma once
// The options sheet: the general page (user, languages, folders, margins,
// switches; the application profile) and the display page (theme, ribbon,
// DPI, colours, 2D view; the UI settings store and the option map).
//
// OK checks every value of the general page first; when a check fails the
// user is told, the field gets the focus and nothing is written. Only then
// are the general page's values written, and the display page's when the
// user opened its tab.
#include "foundation/db/DataSource.h"
#include "foundation/options/OptionsSettings.h"

#include <QDialog>
#include <QWidget>
#include <array>
#include <functional>

class QCheckBox;
class QDialogButtonBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace zan::controls {
class CDAOCombo;
class CEditH;
class CEditHNum;
class CLabel;
} // namespace zan::controls

namespace zan::options {

class CFolderEdit;
class CColourPicker;

// The general page (dialog 147).
class CConfigDlg : public QWidget {
    Q_OBJECT
public:
    explicit CConfigDlg(const OptionsContext& ctx, QWidget* parent = nullptr);
    ~CConfigDlg() override;

    // Opens the language database of the stored shared databases folder and
    // fills the controls; false when the database cannot be opened (its
    // error records were shown).
    bool InitDialog();

    GeneralValues TakeValues() const;
    // The first check that fails gets its message shown and is kept as the
    // failed field; true when every check passed.
    bool CheckValues(const GeneralValues& values);
    GeneralField FailedField() const { return m_failedField; }
    void FocusField(GeneralField field);
    // Writes the checked values; false when a profile write failed.
    bool OnOK(GeneralValues& values);

    QWidget* FieldWidget(GeneralField field) const;
    const db::Database& LanguageDatabase() const { return m_languageSource.Database(); }

private:
    void AddRow(int row, int labelId, int textId, QWidget* field);
    void CleanField(QLineEdit* edit);

    OptionsContext m_ctx;
    CDataSource m_languageSource;

    controls::CEditH *m_userName, *m_eMail, *m_company, *m_telephone, *m_fax, *m_mobile;
    controls::CEditH *m_top, *m_left, *m_bottom, *m_right;
    controls::CEditH* m_filter;
    CFolderEdit *m_shared, *m_offers, *m_drawings, *m_reports, *m_spreadsheet, *m_documents;
    controls::CDAOCombo *m_language, *m_printLanguage, *m_pdfPrinter;
    QCheckBox *m_skipDefaults, *m_ecoDesign;
    QLabel* m_hiddenLabel;
    GeneralValues m_initial;
    GeneralField m_failedField = GeneralField::None;
};

// The display page (dialog 406).
class CInfoPageLayout : public QWidget {
    Q_OBJECT
public:
    explicit CInfoPageLayout(const OptionsContext& ctx, QWidget* parent = nullptr);

    // Texts, lists and the values of the option map into the controls.
    void InitDialog();
    bool IsInitialised() const { return m_bInitialised; }

    DisplayValues TakeValues() const;
    // Stores what changed and applies the theme; false when a store write failed.
    bool OnOK();
    // Undoes the theme's live preview.
    void OnCancel();

    QComboBox* ThemeCombo() const { return m_theme; }
    controls::CDAOCombo* RibbonCombo() const { return m_ribbon; }
    controls::CDAOCombo* View2dCombo() const { return m_view2d; }
    controls::CEditHNum* DpiEdit() const { return m_dpi; }
    CColourPicker* Picker(int i) const { return m_pickers[i]; }
    controls::CLabel* Note(int id) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnThemeChanged();
    void OnRibbonChanged();
    void OnView2dChanged();
    void OnDpiLeft();
    void OnColourPicked(int picker, const QColor& colour);
    void ApplyTheme(int theme);

    OptionsContext m_ctx;
    bool m_bInitialised = false;
    DisplayValues m_values;
    QComboBox* m_theme;
    controls::CDAOCombo *m_ribbon, *m_view2d;
    controls::CEditHNum* m_dpi;
    std::array<CColourPicker*, 3> m_pickers{};
    controls::CLabel *m_captionTheme, *m_captionRibbon, *m_captionDpi;
    controls::CLabel *m_note1882, *m_note1883, *m_note1886, *m_note1895, *m_note1896, *m_note1889;
    QLabel *m_dpiUnit, *m_captionColours, *m_caption2d, *m_captionDrawing;
};

class CConfigSheet : public QDialog {
    Q_OBJECT
public:
    CConfigSheet(const QString& caption, const OptionsContext& ctx, QWidget* parent = nullptr,
                 int firstPage = 0);
    ~CConfigSheet() override;

    // The sheet's initialisation; false when the general page could not
    // open (the sheet is then cancelled). exec() runs it first.
    bool InitDialog();
    int exec() override;

    // The OK and Cancel buttons.
    void OnOK();
    void OnCancel();

    CConfigDlg* GeneralPage() const { return m_general; }
    CInfoPageLayout* DisplayPage() const { return m_display; }
    QTabWidget* Tabs() const { return m_tabs; }
    QDialogButtonBox* Buttons() const { return m_buttons; }

protected:
    void reject() override;

private:
    OptionsContext m_ctx;
    QTabWidget* m_tabs;
    CConfigDlg* m_general;
    CInfoPageLayout* m_display;
    QDialogButtonBox* m_buttons;
    int m_firstPage;
    bool m_bInitDone = false;
    bool m_bInitOk = false;
};

// The main frame's options command: shows the sheet with caption text 29590
// and, when the working language changed, sends hint 6 to every view and
// calls refreshTexts. Returns the sheet's result.
int RunConfigSheet(const OptionsContext& ctx, QWidget* parent = nullptr,
                   const std::function<void()>& refreshTexts = {});

} // namespace zan::options
