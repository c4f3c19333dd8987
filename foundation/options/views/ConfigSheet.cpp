/*
 * Puts the general and display option pages into one tabbed sheet and carries their values from
 * the stores to the controls and back. The general page opens the language database first, and
 * without it the sheet is not shown. The display page is filled only when its tab is first
 * selected, and until then it takes no part in OK or Cancel. On OK the sheet checks the general
 * values, then lets each page write its own and reports a failed save once. Themes are applied as
 * soon as they are picked, so leaving without OK must put the stored one back.
 */
#include "foundation/options/views/ConfigSheet.h"
#include "foundation/options/views/Themes.h"

#include "foundation/config/ConfigKeys.h"

#include "foundation/config/BrandConfiguration.h"
#include "foundation/controls/views/DAOCombo.h"
#include "foundation/controls/views/EditH.h"
#include "foundation/controls/views/Label.h"
#include "foundation/options/views/FolderEdit.h"
#include "foundation/options/views/Themes.h"
#include "foundation/text/Language.h"
#include "foundation/util/Text.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Notifier.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace zan::options {

namespace {

QString T(int id) {
    return theTextTable.Text(id);
}

// Returns the widget it was given, so that creating, naming and assigning a control fit in one
// expression. The object name is also what Note() searches by.
template <class W> W* named(W* widget, int id) {
    widget->setObjectName(ControlName(id));
    return widget;
}

// Shared by both pages' failures, so the user sees one message however many writes failed. Without
// a profile the file name in it is blank.
void saveFailed(const OptionsContext& ctx) {
    const QString file = ctx.profile ? ctx.profile->filePath() : QString();
    MessageBox(ctx.italian() ? QStringLiteral("Impossibile salvare le impostazioni in:\n%1").arg(file)
                             : QStringLiteral("The settings could not be saved in:\n%1").arg(file),
               QString(), MsgButtons::Ok, MsgIcon::Warning);
}

} // namespace

// ---- General page ---------------------------------------------------------

CConfigDlg::CConfigDlg(const OptionsContext& ctx, QWidget* parent)
    : QWidget(parent), m_ctx(ctx), m_languageSource(QStringLiteral("dsConfigLanguage"),
                                                    QStringLiteral("language.mdb"), db::Access::ReadOnly) {
    setObjectName(QStringLiteral("147"));
    using controls::CDAOCombo;
    using controls::CEditH;
    m_userName = named(new CEditH(this), 1009);
    m_eMail = named(new CEditH(this), 1010);
    m_company = named(new CEditH(this), 1021);
    m_telephone = named(new CEditH(this), 1024);
    m_fax = named(new CEditH(this), 1022);
    m_mobile = named(new CEditH(this), 1023);
    m_language = named(new CDAOCombo(this), 1014);
    m_printLanguage = named(new CDAOCombo(this), 1015);
    m_shared = named(new CFolderEdit(this), 1018);
    m_offers = named(new CFolderEdit(this), 1028);
    m_drawings = named(new CFolderEdit(this), 1019);
    m_reports = named(new CFolderEdit(this), 1020);
    m_spreadsheet = named(new CFolderEdit(this), 1026);
    m_documents = named(new CFolderEdit(this), 1027);
    m_top = named(new CEditH(this), 1011);
    m_left = named(new CEditH(this), 1012);
    m_bottom = named(new CEditH(this), 1013);
    m_right = named(new CEditH(this), 1016);
    m_filter = named(new CEditH(this), 1025);
    m_skipDefaults = named(new QCheckBox(this), 1099);
    m_ecoDesign = named(new QCheckBox(this), 1275);
    m_pdfPrinter = named(new CDAOCombo(this), 1017);
    m_hiddenLabel = named(new QLabel(this), 1170);

    // The grid must be installed on the page before the first AddRow(), which fetches it back
    // through layout().
    auto* grid = new QGridLayout(this);
    int row = 0;
    AddRow(row++, 1078, 29500, m_userName);
    AddRow(row++, 1079, 29650, m_eMail);
    AddRow(row++, 1177, 29610, m_company);
    AddRow(row++, 1178, 29620, m_telephone);
    AddRow(row++, 1082, 29630, m_fax);
    AddRow(row++, 1083, 29640, m_mobile);
    AddRow(row++, 1080, 29510, m_language);
    AddRow(row++, 1081, 29520, m_printLanguage);
    AddRow(row++, 1306, 29560, m_shared);
    AddRow(row++, 1311, 29561, m_offers);
    AddRow(row++, 1307, 29570, m_drawings);
    AddRow(row++, 1308, 29580, m_reports);
    AddRow(row++, 1309, 29585, m_spreadsheet);
    AddRow(row++, 1310, 29586, m_documents);
    AddRow(row++, 1167, 29670, m_top);
    AddRow(row++, 1166, 29680, m_left);
    AddRow(row++, 1168, 29690, m_bottom);
    AddRow(row++, 1169, 29700, m_right);
    grid->addWidget(m_filter, row++, 1);
    grid->addWidget(m_ecoDesign, row++, 1);
    grid->addWidget(m_skipDefaults, row, 1);
    grid->addWidget(m_pdfPrinter, row, 0);
    grid->addWidget(m_hiddenLabel, row++, 0);
    grid->setRowStretch(row, 1);
    // These three controls share one grid row and stay hidden. The check box and the printer list
    // are still filled and read back, so their stored values survive an OK.
    m_skipDefaults->hide();
    m_pdfPrinter->hide();
    m_hiddenLabel->hide();
    // The percentage belongs to the open unit; without one there is nothing to edit, and the field
    // only shows its value.
    m_filter->setEnabled(m_ctx.unitFilterPercentage != nullptr);

    // Cleaning when the field is left shows the user the result at once. TakeValues() cleans
    // again, so a name that was never left is covered too.
    connect(m_company, &QLineEdit::editingFinished, this, [this] { CleanField(m_company); });
    connect(m_userName, &QLineEdit::editingFinished, this, [this] { CleanField(m_userName); });
}

// The combos are child widgets, which the QWidget destructor deletes only after m_languageSource
// is gone. They are therefore closed here first, while the database they were opened on still
// exists.
CConfigDlg::~CConfigDlg() {
    m_language->Close();
    m_printLanguage->Close();
    m_languageSource.Close();
}

// Adds a caption and its field as one row. The text number is only kept as a property;
// InitDialog() turns it into text later. The cast relies on the page's layout being the
// QGridLayout made in the constructor.
void CConfigDlg::AddRow(int row, int labelId, int textId, QWidget* field) {
    auto* grid = static_cast<QGridLayout*>(layout());
    auto* label = named(new QLabel(this), labelId);
    label->setProperty("textId", textId);
    label->setBuddy(field);
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1);
}

// "Rossi, Bianchi" becomes "Rossi  Bianchi", with two blanks, since the comma turns into one. The
// text is set only when it differs, because setText() moves the cursor to the end and drops the
// undo history.
void CConfigDlg::CleanField(QLineEdit* edit) {
    const QString cleaned = CleanTesto(edit->text());
    if (cleaned != edit->text()) edit->setText(cleaned);
}

// Fills the page from the profile and the language database. On false no control has been filled,
// and the sheet gives up. m_initial keeps the values read here as the base for TakeValues().
bool CConfigDlg::InitDialog() {
    m_initial = ReadGeneralValues(m_ctx);
    const GeneralValues& v = m_initial;

    // The language database of the stored shared databases folder.
    QString folder = v.sharedFolder;
    // An empty stored folder means the default archive folder, and a relative one such as "Data"
    // is taken below the program folder. The separator is added because the file name is appended
    // directly. The folder field itself still shows the stored value.
    folder = folder.isEmpty() ? text::ArchiveFolder()
                              : ResolvedFolder(WithTrailingSeparator(folder), m_ctx.programFolder);
    const QString provider =
        m_ctx.profile ? m_ctx.profile->GetProfileString(QStringLiteral("Options"), QStringLiteral("Provider"))
                      : QString();
    if (!OpenDataSource(folder + QStringLiteral("language.mdb"), m_languageSource, provider, QString()))
        return false;

    m_userName->setText(v.userName);
    m_eMail->setText(v.eMail);
    m_company->setText(v.company);
    m_telephone->setText(v.telephone);
    m_fax->setText(v.fax);
    m_mobile->setText(v.mobile);
    m_shared->setText(v.sharedFolder);
    m_offers->setText(v.offersFolder);
    m_drawings->setText(v.drawingsFolder);
    m_reports->setText(v.reportsFolder);
    m_spreadsheet->setText(v.spreadsheetFolder);
    m_documents->setText(v.documentsFolder);
    m_top->setText(v.topMargin);
    m_left->setText(v.leftMargin);
    m_bottom->setText(v.bottomMargin);
    m_right->setText(v.rightMargin);
    m_filter->setText(v.filterPercentage);
    m_skipDefaults->setChecked(v.skipDefaultValues);
    m_ecoDesign->setChecked(v.ecoDesign);

    // Both lists come from LINGUAGGI in the database that CheckValues() later checks the chosen
    // languages against. They must be filled before SelectByText() can find an entry.
    for (controls::CDAOCombo* combo : {m_language, m_printLanguage}) {
        combo->clear();
        combo->Open(m_languageSource.Database(), 1, 2);
        combo->ExecuteQuery(QStringLiteral("SELECT * FROM LINGUAGGI"));
        combo->FillList();
    }
    m_language->SelectByText(v.workingLanguage);
    m_printLanguage->SelectByText(v.printLanguage);

    m_pdfPrinter->clear();
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        m_pdfPrinter->addItem(name);
    m_pdfPrinter->SelectByText(v.pdfPrinter);

    // Only labels made by AddRow() carry the property; other labels yield an invalid QVariant and
    // are skipped. That is why the hidden label gets its text separately below.
    for (QLabel* label : findChildren<QLabel*>())
        if (const QVariant id = label->property("textId"); id.isValid()) label->setText(T(id.toInt()));
    m_skipDefaults->setText(T(29550));
    m_ecoDesign->setText(T(29710));
    m_hiddenLabel->setText(T(29660));
    setWindowTitle(T(29590));
    return true;
}

// Starts from m_initial, so a value without a usable control selection keeps what was read.
// Numbers and folders are returned as typed: CheckValues() judges them, and WriteGeneralValues()
// brings the folders into stored form.
GeneralValues CConfigDlg::TakeValues() const {
    GeneralValues v = m_initial;
    v.userName = CleanTesto(m_userName->text());
    v.eMail = m_eMail->text();
    v.company = CleanTesto(m_company->text());
    v.telephone = m_telephone->text();
    v.fax = m_fax->text();
    v.mobile = m_mobile->text();
    v.workingLanguage = m_language->DisplayedText();
    v.printLanguage = m_printLanguage->GetSelectedText();
    // The print language falls back in steps: the selected entry, then the text shown, then the
    // working language. With nothing selected or shown and the working language "Italiano", the
    // result is "Italiano".
    if (v.printLanguage.isEmpty()) v.printLanguage = m_printLanguage->DisplayedText();
    if (v.printLanguage.isEmpty()) v.printLanguage = v.workingLanguage;
    // With no printer selected, for example on a machine without printers, the stored name is kept
    // instead of being replaced by an empty one.
    v.pdfPrinter = m_pdfPrinter->currentIndex() >= 0 ? m_pdfPrinter->currentText() : m_initial.pdfPrinter;
    v.sharedFolder = m_shared->text();
    v.offersFolder = m_offers->text();
    v.drawingsFolder = m_drawings->text();
    v.reportsFolder = m_reports->text();
    v.spreadsheetFolder = m_spreadsheet->text();
    v.documentsFolder = m_documents->text();
    v.topMargin = m_top->text();
    v.leftMargin = m_left->text();
    v.bottomMargin = m_bottom->text();
    v.rightMargin = m_right->text();
    v.filterPercentage = m_filter->text();
    v.skipDefaultValues = m_skipDefaults->isChecked();
    v.ecoDesign = m_ecoDesign->isChecked();
    return v;
}

// Maps a refused field to its control. A new GeneralField value needs a case here; otherwise the
// result is null and FocusField() leaves the focus where it is.
QWidget* CConfigDlg::FieldWidget(GeneralField field) const {
    switch (field) {
    case GeneralField::TopMargin:
        return m_top;
    case GeneralField::LeftMargin:
        return m_left;
    case GeneralField::BottomMargin:
        return m_bottom;
    case GeneralField::RightMargin:
        return m_right;
    case GeneralField::FilterPercentage:
        return m_filter;
    case GeneralField::WorkingLanguage:
        return m_language;
    case GeneralField::PrintLanguage:
        return m_printLanguage;
    case GeneralField::SharedFolder:
        return m_shared;
    case GeneralField::OffersFolder:
        return m_offers;
    case GeneralField::DrawingsFolder:
        return m_drawings;
    case GeneralField::ReportsFolder:
        return m_reports;
    case GeneralField::SpreadsheetFolder:
        return m_spreadsheet;
    case GeneralField::DocumentsFolder:
        return m_documents;
    case GeneralField::None:
        break;
    }
    return nullptr;
}

// Reports the first failure and remembers its field, but does not move the focus: the sheet must
// bring this page to the front first and then calls FocusField() with FailedField(). The language
// database must be open, so InitDialog() must have succeeded.
bool CConfigDlg::CheckValues(const GeneralValues& values) {
    const auto failure = CheckGeneralValues(values, m_ctx, m_languageSource.Database());
    if (!failure) return true;
    MessageBox(failure->message, QString(), MsgButtons::Ok, MsgIcon::Warning);
    m_failedField = failure->field;
    return false;
}

void CConfigDlg::FocusField(GeneralField field) {
    if (QWidget* w = FieldWidget(field)) {
        w->setFocus(Qt::OtherFocusReason);
        // Selecting the whole text lets the user type over the refused value. A folder control is
        // not a line edit itself, so its inner edit is used; the language combos only take the
        // focus.
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            edit->selectAll();
        else if (auto* folder = qobject_cast<CFolderEdit*>(w))
            folder->edit()->selectAll();
    }
}

// Call only with values that passed CheckValues(). WriteGeneralValues() takes them by non-const
// reference and may change them, so the fields are refreshed afterwards from what it left there,
// even when a write failed.
bool CConfigDlg::OnOK(GeneralValues& values) {
    const bool ok = WriteGeneralValues(values, m_ctx);
    // What was stored, as the page shows it.
    m_userName->setText(values.userName);
    m_shared->setText(values.sharedFolder);
    m_offers->setText(values.offersFolder);
    m_drawings->setText(values.drawingsFolder);
    m_reports->setText(values.reportsFolder);
    m_spreadsheet->setText(values.spreadsheetFolder);
    m_documents->setText(values.documentsFolder);
    return ok;
}

// ---- Display page ---------------------------------------------------------

CInfoPageLayout::CInfoPageLayout(const OptionsContext& ctx, QWidget* parent) : QWidget(parent), m_ctx(ctx) {
    setObjectName(QStringLiteral("406"));
    using controls::CDAOCombo;
    using controls::CLabel;
    m_theme = named(new QComboBox(this), 1879);
    m_ribbon = named(new CDAOCombo(this), 1876);
    m_view2d = named(new CDAOCombo(this), 1888);
    m_dpi = named(new controls::CEditHNum(this), 1880);
    // The index into m_pickers is the index into DisplayValues::colours: 0 text, 1 video, 2
    // drawing. The note tables in OnColourPicked() follow the same order.
    for (int i = 0; i < 3; ++i)
        m_pickers[i] = named(new CColourPicker(this), std::array{1884, 1890, 1894}[i]);
    m_captionTheme = named(new CLabel(this), 1878);
    m_captionRibbon = named(new CLabel(this), 1877);
    m_captionDpi = named(new CLabel(this), 1875);
    m_note1882 = named(new CLabel(this), 1882);
    m_note1883 = named(new CLabel(this), 1883);
    m_note1886 = named(new CLabel(this), 1886);
    m_note1895 = named(new CLabel(this), 1895);
    m_note1896 = named(new CLabel(this), 1896);
    m_note1889 = named(new CLabel(this), 1889);
    m_dpiUnit = named(new QLabel(this), 1881);
    m_captionColours = named(new QLabel(this), 1885);
    m_caption2d = named(new QLabel(this), 1887);
    m_captionDrawing = named(new QLabel(this), 1892);

    auto* grid = new QGridLayout(this);
    int row = 0;
    grid->addWidget(m_captionTheme, row, 0);
    grid->addWidget(m_theme, row++, 1, 1, 2);
    grid->addWidget(m_note1882, row++, 1, 1, 2);
    grid->addWidget(m_captionRibbon, row, 0);
    grid->addWidget(m_ribbon, row++, 1, 1, 2);
    grid->addWidget(m_note1883, row++, 1, 1, 2);
    grid->addWidget(m_captionDpi, row, 0);
    grid->addWidget(m_dpi, row, 1);
    grid->addWidget(m_dpiUnit, row++, 2);
    grid->addWidget(m_captionColours, row, 0);
    grid->addWidget(m_pickers[0], row++, 1, 1, 2);
    grid->addWidget(m_note1886, row++, 1, 1, 2);
    grid->addWidget(m_pickers[1], row++, 1, 1, 2);
    grid->addWidget(m_note1895, row++, 1, 1, 2);
    grid->addWidget(m_captionDrawing, row, 0);
    grid->addWidget(m_pickers[2], row++, 1, 1, 2);
    grid->addWidget(m_note1896, row++, 1, 1, 2);
    grid->addWidget(m_caption2d, row, 0);
    grid->addWidget(m_view2d, row++, 1, 1, 2);
    grid->addWidget(m_note1889, row++, 1, 1, 2);
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);

    // activated is emitted for the user's choices only, so filling the lists and selecting entries
    // in InitDialog() does not apply a theme or raise a note.
    connect(m_theme, &QComboBox::activated, this, [this](int) { OnThemeChanged(); });
    connect(m_ribbon, &QComboBox::activated, this, [this](int) { OnRibbonChanged(); });
    connect(m_view2d, &QComboBox::activated, this, [this](int) { OnView2dChanged(); });
    connect(m_dpi, &QLineEdit::editingFinished, this, &CInfoPageLayout::OnDpiLeft);
    for (int i = 0; i < 3; ++i)
        connect(m_pickers[i], &CColourPicker::colourPicked, this,
                [this, i](const QColor& c) { OnColourPicked(i, c); });
}

// Finds a note by its control number through the object name set in the constructor. The result is
// null when no such label exists.
controls::CLabel* CInfoPageLayout::Note(int id) const {
    return findChild<controls::CLabel*>(ControlName(id));
}

// Runs once, when the sheet first shows this page's tab. The lists must be filled before the
// stored values can be selected in them.
void CInfoPageLayout::InitDialog() {
    m_captionTheme->setText(T(16901));
    m_captionRibbon->setText(T(16902));
    m_captionDpi->setText(T(16903));
    m_dpiUnit->setText(T(16904));
    m_captionColours->setText(T(16910));
    m_caption2d->setText(T(16912));
    m_captionDrawing->setText(T(16916));

    m_theme->clear();
    // The theme number travels as item data, so a theme's position in the list need not match its
    // number.
    for (const ThemeInfo& t : Themes())
        m_theme->addItem(QString::fromLatin1(t.name), t.number);
    m_ribbon->clear();
    m_ribbon->addItem(T(16905), 0);
    m_ribbon->addItem(T(16906), 1);
    m_view2d->clear();
    m_view2d->addItem(T(16913), 0);
    m_view2d->addItem(T(16914), 1);

    for (CColourPicker* p : m_pickers)
        p->setOtherText(T(16909));
    for (controls::CLabel* note : {m_note1882, m_note1883, m_note1886, m_note1895, m_note1896, m_note1889}) {
        note->SetFontBold(false);
        note->SetTextColor(QColor(128, 0, 0));
    }
    // Hidden controls are still filled and read back by the code below and by TakeValues().
    if (m_ctx.productLine == 2) {
        m_view2d->hide();
        m_caption2d->hide();
    }
    m_note1896->hide();
    m_pickers[2]->hide();
    m_captionDrawing->hide();

    m_values = ReadDisplayValues();
    // findData() gives -1 for a theme that is not in the list. Nothing is then selected, and
    // TakeValues() keeps the number that was read.
    m_theme->setCurrentIndex(m_theme->findData(m_values.theme));
    controls::CDAOCombo::SelectById(m_ribbon, m_values.ribbon);
    controls::CDAOCombo::SelectById(m_view2d, m_values.view2d);
    m_dpi->setText(QString::number(m_values.dpi));
    // OnOK() uses this flag to tell a typed DPI value from one set by the program.
    m_dpi->setModified(false);
    for (int i = 0; i < 3; ++i)
        m_pickers[i]->setColour(QColor(m_values.colours[i].r, m_values.colours[i].g, m_values.colours[i].b));

    // Enter moves to the next control instead of closing the sheet.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    // Set last, once the controls hold real values. The sheet reads it to decide whether this page
    // takes part in OK and Cancel.
    m_bInitialised = true;
}

// Returning true swallows the key, so it never reaches the dialog, where Enter would press the
// default button. All other events go on as usual.
bool CInfoPageLayout::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The swallowed key would have made the edit emit editingFinished, so the DPI rule is
            // run by hand.
            if (watched == m_dpi) OnDpiLeft();
            focusNextChild();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Builds on m_values, so a list without a selected theme or a DPI text that is not a number leaves
// the previous value in place.
DisplayValues CInfoPageLayout::TakeValues() const {
    DisplayValues v = m_values;
    if (m_theme->currentIndex() >= 0) v.theme = m_theme->currentData().toInt();
    v.ribbon = controls::CDAOCombo::GetSelectedId(m_ribbon);
    v.view2d = controls::CDAOCombo::GetSelectedId(m_view2d);
    bool ok = false;
    // The number is taken without limits: "72" gives 72 here. OnDpiLeft() corrects the text first,
    // and OnOK() calls it when an edit is still pending.
    const int dpi = m_dpi->text().toInt(&ok);
    if (ok) v.dpi = dpi;
    for (int i = 0; i < 3; ++i) {
        const QColor c = m_pickers[i]->colour();
        v.colours[i] = Rgb{c.red(), c.green(), c.blue()};
    }
    return v;
}

// Either callback may be empty and is then skipped. The application's theme goes first, so that
// the dialog bar takes its colours afterwards.
void CInfoPageLayout::ApplyTheme(int theme) {
    if (m_ctx.applyTheme) m_ctx.applyTheme(theme);
    if (m_ctx.applyDialogBarTheme) m_ctx.applyDialogBarTheme();
}

// Shows the theme at once without storing it; OnCancel() takes it back. With theme 5 stored,
// picking 3 shows the note and picking 5 again clears it.
void CInfoPageLayout::OnThemeChanged() {
    m_values = TakeValues();
    ApplyTheme(m_values.theme);
    // An absent theme counts as 5 here as at OK: the note shows only when OK will store a change.
    m_note1882->setText(m_values.theme != StoredTheme() ? T(16907) : QString());
}

void CInfoPageLayout::OnRibbonChanged() {
    m_values = TakeValues();
    // The choice is compared with the option map, not with the previous choice, so returning to
    // the value in the map clears the note.
    m_note1883->setText(m_values.ribbon != GetConfigNumber(QStringLiteral("SHOWRIBBONBAR")) ? T(16908)
                                                                                            : QString());
}

void CInfoPageLayout::OnView2dChanged() {
    m_values = TakeValues();
    m_note1889->setText(m_values.view2d != GetConfigNumber(QLatin1String(kKeyZan2D)) ? T(16915) : QString());
}

// Puts the corrected number back into the field: "72" or an empty text becomes 96, "40000" becomes
// 32767 and "120" stays. The field must be corrected before TakeValues() reads it.
void CInfoPageLayout::OnDpiLeft() {
    const int dpi = NormaliseDpi(m_dpi->text());
    if (m_dpi->text() != QString::number(dpi)) m_dpi->setText(QString::number(dpi));
    m_dpi->setModified(false);
    m_values = TakeValues();
}

// The picker number selects both the text and the label from parallel tables, so the two must keep
// the same order and length as m_pickers.
void CInfoPageLayout::OnColourPicked(int picker, const QColor& colour) {
    m_values = TakeValues();
    QString note = T(std::array{16911, 16917, 16918}[picker]);
    // The placeholder in the text gives way to the components, so red 255, green 128 and blue 0
    // read "255,128,0".
    ReplaceText(QStringLiteral("(V1)"), note, Rgb{colour.red(), colour.green(), colour.blue()}.text());
    std::array{m_note1886, m_note1895, m_note1896}[picker]->setText(note);
}

// A DPI value still marked as modified has not been through OnDpiLeft(), so it is corrected before
// the values are taken and written.
bool CInfoPageLayout::OnOK() {
    if (m_dpi->isModified()) OnDpiLeft();
    m_values = TakeValues();
    // Without a store nothing is written and the result is false, so the sheet reports a failed
    // save. The chosen theme is applied all the same.
    const bool ok = m_ctx.store ? WriteDisplayValues(m_values, *m_ctx.store) : false;
    ApplyTheme(m_values.theme);
    return ok;
}

// Nothing has been written at this point, so StoredTheme() still names the theme from before any
// preview.
void CInfoPageLayout::OnCancel() {
    m_values = TakeValues();
    ApplyTheme(StoredTheme());
}

// ---- Sheet ------------------------------------------------------------------

CConfigSheet::CConfigSheet(const QString& caption, const OptionsContext& ctx, QWidget* parent, int firstPage)
    : QDialog(parent), m_ctx(ctx), m_tabs(new QTabWidget(this)), m_general(new CConfigDlg(ctx)),
      m_display(new CInfoPageLayout(ctx, this)),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)),
      m_firstPage(firstPage) {
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(m_buttons);
    // The general page was created without a parent; adding it to the tabs hands it over to the
    // sheet.
    m_tabs->addTab(m_general, QString());
    // The display page is already a child of the sheet, so it is owned even if InitDialog() never
    // runs. Left visible, it would be drawn over the sheet outside the tabs.
    m_display->hide(); // its tab is added when the sheet is initialised
    connect(m_buttons->button(QDialogButtonBox::Ok), &QPushButton::clicked, this, &CConfigSheet::OnOK);
    connect(m_buttons->button(QDialogButtonBox::Cancel), &QPushButton::clicked, this,
            &CConfigSheet::OnCancel);
    m_buttons->button(QDialogButtonBox::Ok)->setObjectName(ControlName(1));
    m_buttons->button(QDialogButtonBox::Cancel)->setObjectName(ControlName(2));
}

CConfigSheet::~CConfigSheet() = default;

// Runs once; later calls return the remembered result, so a failed start is not tried again and
// the display tab is not added twice.
bool CConfigSheet::InitDialog() {
    if (m_bInitDone) return m_bInitOk;
    m_bInitDone = true;
    m_tabs->setTabText(0, T(12670));
    m_tabs->setTabIcon(0, theSharedImageList.value(13));
    m_tabs->addTab(m_display, theSharedImageList.value(12), T(16900));
    m_buttons->button(QDialogButtonBox::Cancel)->setText(T(40000));
    // The display page is set up when its tab is first shown.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (m_tabs->widget(index) == m_display && !m_display->IsInitialised()) m_display->InitDialog();
    });
    m_bInitOk = m_general->InitDialog();
    // This comes after the connect above, since changing the tab is what sets up the display page.
    // With two tabs only 1 moves the selection: 0 is already current, and 2 or more is ignored.
    if (m_bInitOk && m_firstPage > 0 && m_firstPage < m_tabs->count()) m_tabs->setCurrentIndex(m_firstPage);
    return m_bInitOk;
}

// When the general page cannot be set up, the sheet never appears. The result is set as well, so
// result() agrees with the returned value.
int CConfigSheet::exec() {
    if (!InitDialog()) {
        setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    return QDialog::exec();
}

// Everything that can refuse comes before the first write, so a return from here leaves both
// stores untouched and the sheet open. The page is brought to the front so that the user sees the
// field that gets the focus.
void CConfigSheet::OnOK() {
    GeneralValues general = m_general->TakeValues();
    if (!m_general->CheckValues(general)) {
        m_tabs->setCurrentWidget(m_general);
        m_general->FocusField(m_general->FailedField());
        return;
    }
    bool ok = m_general->OnOK(general);
    // The display page stands left of &&, so it is written even when the general page failed. If
    // its tab was never opened, its controls hold no values and must not be stored.
    if (m_display->IsInitialised()) ok = m_display->OnOK() && ok;
    // A failed save does not keep the sheet open: the user is told, and the sheet still closes as
    // accepted.
    if (!ok) saveFailed(m_ctx);
    accept();
}

void CConfigSheet::OnCancel() {
    reject();
}

// Cancel, Escape and the window's close button all end here, so a previewed theme is taken back
// whichever way the sheet is left. Without an initialised display page no theme can have been
// previewed.
void CConfigSheet::reject() {
    if (m_display->IsInitialised()) m_display->OnCancel();
    QDialog::reject();
}

// Returns the dialog result of the sheet; the language update afterwards does not change it.
// refreshTexts may be empty.
int RunConfigSheet(const OptionsContext& ctx, QWidget* parent, const std::function<void()>& refreshTexts) {
    // Taken before the sheet opens, because an OK can change the current working language that
    // ctx.language() reads.
    const QString before = ctx.language();
    int result = QDialog::Rejected;
    {
        // The inner block destroys the sheet, and with it closes its language database, before
        // views and texts are refreshed.
        CConfigSheet sheet(T(29590), ctx, parent, 0);
        result = sheet.exec();
    }
    // The notification runs first and on its own account, so the views are told of a new language
    // even when refreshTexts is empty. If the language is the same as before, refreshTexts is not
    // called.
    if (NotifyLanguageChange(before, ctx.language()) && refreshTexts) refreshTexts();
    return result;
}

} // namespace zan::options
