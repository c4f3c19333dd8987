/*
 * Compares expected with found versions in a dialog and turns the outcome into a start-up code.
 * The constructor builds the widgets and runs the comparison, so the result is known before the
 * dialog is shown; CheckVersions relies on this when it runs without a user. The button handlers
 * and CancelOnly share m_nResult, and CheckVersions reads that instead of the code exec returns.
 */
#include "app/views/DlgCheckVersion.h"

#include "foundation/text/Language.h"
#include "platform/ui/Notifier.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zan {

namespace {

const QString kTitle = QStringLiteral("VERSION CHECKING");

QString Text(qint32 id) {
    return theTextTable.Text(id);
}

} // namespace

// Any code other than kIconDiffers gives the arrow, so the caller has to filter out kIconNone
// first, as FillGrid does.
QIcon CDlgCheckVersion::StatusIcon(int icon) {
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    if (icon == kIconDiffers) {
        // The round caps add half the pen width, 2, at each end: the cross spans 4 to 20 and stays
        // inside the 24-pixel square.
        p.setPen(QPen(QColor(200, 30, 30), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(6, 6), QPointF(18, 18));
        p.drawLine(QPointF(18, 6), QPointF(6, 18));
    } else {
        QPainterPath arrow;
        arrow.moveTo(4, 9);
        arrow.lineTo(13, 9);
        arrow.lineTo(13, 4);
        arrow.lineTo(21, 12);
        arrow.lineTo(13, 20);
        arrow.lineTo(13, 15);
        arrow.lineTo(4, 15);
        arrow.closeSubpath();
        p.fillPath(arrow, QColor(30, 150, 50));
    }
    return QIcon(pm);
}

CDlgCheckVersion::CDlgCheckVersion(CVersionCheck& check, short toolYear, QString archiveKey, QWidget* parent)
    : QDialog(parent), m_check(check), m_nToolYear(toolYear), m_strArchiveKey(std::move(archiveKey)) {
    m_grid = new QTableWidget(this);
    m_grid->setObjectName(QStringLiteral("10223"));
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);
    m_grid->verticalHeader()->hide();
    m_grid->setIconSize(QSize(24, 24));
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("10227"));
    m_status->setWordWrap(true);
    m_continue = new QPushButton(QStringLiteral("Continue..."), this);
    m_continue->setObjectName(QStringLiteral("1"));
    // Enter belongs to Continue. With auto-default left on, Update or Close would take it over on
    // gaining keyboard focus.
    m_continue->setDefault(true);
    m_update = new QPushButton(QStringLiteral("Update Database"), this);
    m_update->setObjectName(QStringLiteral("2"));
    m_update->setAutoDefault(false);
    m_close = new QPushButton(QStringLiteral("Close"), this);
    m_close->setObjectName(QStringLiteral("3"));
    m_close->setAutoDefault(false);
    connect(m_continue, &QPushButton::clicked, this, &CDlgCheckVersion::OnContinue);
    connect(m_update, &QPushButton::clicked, this, &CDlgCheckVersion::OnUpdateDatabase);
    connect(m_close, &QPushButton::clicked, this, &CDlgCheckVersion::OnCloseDialog);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_update);
    buttons->addStretch();
    buttons->addWidget(m_continue);
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_status);
    layout->addLayout(buttons);
    // Has to come last: it writes to the grid, the status line and the buttons created above.
    InitDialog();
}

void CDlgCheckVersion::InitDialog() {
    setWindowTitle(QStringLiteral("Checking Database and DLL Version..."));
    m_grid->setColumnCount(4);
    m_grid->setHorizontalHeaderLabels({Text(400110), Text(400120), Text(400115), QString()});
    const int dpi = logicalDpiX();
    const int widths[] = {210, 110, 110, 50};
    // Above 96 dpi the widths are scaled: at 120 dpi 210 becomes 210 * 120 / 105 = 240, and 110
    // becomes 125 because integer division drops the rest. The minimum width below uses the
    // unscaled values, 480 + 24 = 504.
    for (int c = 0; c < 4; ++c)
        m_grid->setColumnWidth(c, dpi > 96 ? widths[c] * dpi / 105 : widths[c]);
    m_grid->setMinimumWidth(widths[0] + widths[1] + widths[2] + widths[3] + 24);
    m_update->hide();
    m_continue->setEnabled(true);
    m_nResult = m_check.CompareVersions(m_rows);
    FillGrid();
    // Continue stays locked until an update brings the result to 0 or less, or CancelOnly turns it
    // into Cancel.
    if (m_nResult > 0) {
        m_update->show();
        m_continue->setEnabled(false);
        m_status->setText(Text(400130));
    } else if (m_nResult == kVersionTemplateMissing) {
        // An older offers database that cannot be upgraded: start-up stops.
        m_status->setText(Text(400170));
        // Replaces the result with kVersionStop, the one code CheckVersions tests for.
        CancelOnly();
    }
}

// Runs again after an update. The table owns its items and cell widgets and deletes those being
// replaced.
void CDlgCheckVersion::FillGrid() {
    m_grid->setRowCount(int(m_rows.size()));
    for (int r = 0; r < int(m_rows.size()); ++r) {
        const VersionRow& row = m_rows[size_t(r)];
        m_grid->setItem(r, 0, new QTableWidgetItem(row.name));
        m_grid->setItem(r, 1, new QTableWidgetItem(row.expected));
        m_grid->setItem(r, 2, new QTableWidgetItem(row.found));
        auto* icon = new QTableWidgetItem;
        // Keeps the icon code readable from the item, since the picture lives in a separate label.
        icon->setData(Qt::UserRole, row.icon);
        m_grid->setItem(r, 3, icon);
        // The icon is drawn centred in its cell.
        auto* picture = new QLabel;
        picture->setAlignment(Qt::AlignCenter);
        if (row.icon != kIconNone) picture->setPixmap(StatusIcon(row.icon).pixmap(24, 24));
        m_grid->setCellWidget(r, 3, picture);
    }
}

QString CDlgCheckVersion::StatusText() const {
    return m_status->text();
}

// Leaves stopping as the only outcome. The status line is not touched here, so a caller with a
// reason to show sets it itself.
void CDlgCheckVersion::CancelOnly() {
    m_update->setEnabled(false);
    m_continue->setEnabled(true);
    m_continue->setText(QStringLiteral("Cancel"));
    m_bCancelOnly = true;
    m_nResult = kVersionStop;
}

void CDlgCheckVersion::OnContinue() {
    if (m_bCancelOnly) m_nResult = kVersionStop;
    done(QDialog::Accepted);
}

// Accepted here as well: only m_nResult tells this from Continue.
void CDlgCheckVersion::OnCloseDialog() {
    m_nResult = kVersionStop;
    done(QDialog::Accepted);
}

// Qt sends Esc and the window's close button here. The base version is not called, so neither
// closes the dialog; OnContinue and OnCloseDialog do.
void CDlgCheckVersion::reject() {
    OnUpdateDatabase();
}

void CDlgCheckVersion::OnUpdateDatabase() {
    // reject can call this in any state, even while the button is hidden or disabled, so the state
    // is tested here.
    if (m_bCancelOnly || m_nResult <= 0) return;
    if (m_nResult == kVersionStop) {
        MessageBox(Text(400150), kTitle);
        m_status->setText(Text(400160));
        CancelOnly();
        return;
    }
    m_status->setText(Text(400140));
    if (!m_check.UpdateOffersDatabase(m_nToolYear, m_strArchiveKey)) {
        m_status->setText(Text(400170));
        CancelOnly();
        return;
    }
    // Reopened before the second comparison, so that grid and result describe the updated
    // database.
    if (!m_check.ReopenOffersDatabase()) {
        MessageBox(QStringLiteral("Unable to open OFFERTE MDB"));
        CancelOnly();
        return;
    }
    m_nResult = m_check.CompareVersions(m_rows);
    FillGrid();
    m_status->clear();
    if (m_nResult <= 0) {
        m_update->setEnabled(false);
        m_continue->setEnabled(true);
    } else {
        m_status->setText(Text(400130));
    }
}

short CheckVersions(CVersionCheck& check, const QString& programFile, short toolYear,
                    const QString& archiveKey, bool interactive, QString* stopText) {
    // Comes before the dialog is built, because its constructor already compares.
    if (!check.ReadProgramVersion(programFile)) {
        MessageBox(QStringLiteral("Warning: Version database is empty."), kTitle);
        return 236;
    }
    CDlgCheckVersion dlg(check, toolYear, archiveKey);
    if (interactive) {
        dlg.exec();
    } else if (dlg.ResultCode() > 0) {
        // The only way forward a user would have.
        dlg.OnUpdateDatabase();
    }
    if (dlg.ResultCode() != kVersionStop) return 0;
    // Written only on a stop; otherwise the caller's string keeps its value.
    if (stopText) *stopText = dlg.StatusText();
    if (!interactive && !dlg.StatusText().trimmed().isEmpty()) MessageBox(dlg.StatusText(), kTitle);
    return -1;
}

} // namespace zan
