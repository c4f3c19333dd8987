/*
 * Runs the dialog that repairs the two database folders kept in the profile section "Path". exec()
 * has InitDialog() fill the controls once; OnOK() takes the folders back, lets
 * CheckArchiveFolders() judge them, and writes and closes only when both pass. A refusal returns
 * early and leaves the dialog open for another try. The two folder strings and m_bFailed carry the
 * outcome to the caller once exec() has returned.
 */
#include "foundation/options/views/ConfigDlgOff.h"

#include "foundation/options/views/FolderEdit.h"
#include "foundation/text/Language.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Notifier.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace zan::options {

// The context is held by value, but its pointers still lead to the caller's objects, so the
// profile must outlive the dialog.
CConfigDlgOff::CConfigDlgOff(const OptionsContext& ctx, QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_shared(new CFolderEdit(this)), m_offers(new CFolderEdit(this)),
      m_sharedLabel(new QLabel(this)), m_offersLabel(new QLabel(this)) {
    setObjectName(QStringLiteral("10854"));
    m_shared->setObjectName(ControlName(1018));
    m_offers->setObjectName(ControlName(1028));
    m_sharedLabel->setObjectName(ControlName(1306));
    m_offersLabel->setObjectName(ControlName(1311));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(ControlName(1));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(ControlName(2));
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_sharedLabel, 0, 0);
    grid->addWidget(m_shared, 1, 0);
    grid->addWidget(m_offersLabel, 2, 0);
    grid->addWidget(m_offers, 3, 0);
    grid->addWidget(buttons, 4, 0);
    setMinimumWidth(420);
    connect(buttons->button(QDialogButtonBox::Ok), &QPushButton::clicked, this, &CConfigDlgOff::OnOK);
    connect(buttons->button(QDialogButtonBox::Cancel), &QPushButton::clicked, this, &CConfigDlgOff::OnCancel);
}

// Without a profile the folder strings keep what the caller put into them; with one they are
// overwritten. m_bBuiltInTexts is read only here, so a later change has no effect.
void CConfigDlgOff::InitDialog() {
    m_bInitDone = true;
    const QString path = QStringLiteral("Path");
    if (m_ctx.profile) {
        m_strSharedFolder = m_ctx.profile->GetProfileString(path, QStringLiteral("SharedMDBPathNew"));
        m_strOffersFolder = m_ctx.profile->GetProfileString(path, QStringLiteral("SharedMDBPathOff"));
    }
    m_shared->setText(m_strSharedFolder);
    m_offers->setText(m_strOffersFolder);
    if (m_bBuiltInTexts) {
        const ArchivePathsTexts texts = BuiltInArchiveTexts(m_ctx.italian());
        setWindowTitle(texts.caption);
        m_sharedLabel->setText(texts.sharedLabel);
        m_offersLabel->setText(texts.offersLabel);
    } else {
        m_sharedLabel->setText(theTextTable.Text(29560));
        m_offersLabel->setText(theTextTable.Text(29561));
        setWindowTitle(theTextTable.Text(29595));
    }
}

int CConfigDlgOff::exec() {
    // A caller that ran InitDialog() itself and then edited the fields keeps those edits, because
    // the fill is not repeated.
    if (!m_bInitDone) InitDialog();
    return QDialog::exec();
}

void CConfigDlgOff::OnOK() {
    // The fields show the form to be stored even when the check refuses it: "D:\Data" becomes
    // "D:\Data\". An empty folder stays empty and is refused below.
    m_strSharedFolder = WithTrailingSeparator(m_shared->text());
    m_strOffersFolder = WithTrailingSeparator(m_offers->text());
    m_shared->setText(m_strSharedFolder);
    m_offers->setText(m_strOffersFolder);

    // Both folders are checked before either is written.
    const bool italian = m_ctx.italian();
    switch (CheckArchiveFolders(m_strSharedFolder, m_strOffersFolder, m_ctx.programFolder)) {
    case ArchiveCheck::SharedFolder:
        m_bFailed = true;
        MessageBox(MachinesNotFoundMessage(italian).arg(m_strSharedFolder));
        m_shared->setFocus(Qt::OtherFocusReason);
        return;
    case ArchiveCheck::OffersFolder:
        m_bFailed = true;
        MessageBox(OffersNotFoundMessage(italian).arg(m_strOffersFolder));
        m_offers->setFocus(Qt::OtherFocusReason);
        return;
    case ArchiveCheck::Ok:
        break;
    }

    bool written = false;
    if (m_ctx.profile) {
        const QString path = QStringLiteral("Path");
        written =
            m_ctx.profile->WriteProfileString(path, QStringLiteral("SharedMDBPathNew"), m_strSharedFolder);
        // The write stands left of &&, so the second folder is written even when the first write
        // failed; false then true still ends as false.
        written =
            m_ctx.profile->WriteProfileString(path, QStringLiteral("SharedMDBPathOff"), m_strOffersFolder) &&
            written;
        // Start-up holds its writes until it ends: the folders are stored now,
        // so the message below tells whether they were.
        written = m_ctx.profile->Flush() && written;
    }
    // Without a profile written is still false, and the message names no file. A failed save does
    // not keep the dialog open.
    if (!written) {
        // The folders hold for this run; the user is told they were not saved.
        const QString file = m_ctx.profile ? m_ctx.profile->filePath() : QString();
        MessageBox(italian ? QStringLiteral("Impossibile salvare le impostazioni in:\n%1").arg(file)
                           : QStringLiteral("The settings could not be saved in:\n%1").arg(file),
                   QString(), MsgButtons::Ok, MsgIcon::Warning);
    }
    // Clears the mark that an earlier refused OK may have left.
    m_bFailed = false;
    accept();
}

void CConfigDlgOff::OnCancel() {
    reject();
}

// Escape and the window's close button come here without passing OnCancel(), so the mark is set
// here to cover all three ways out.
void CConfigDlgOff::reject() {
    m_bFailed = true;
    QDialog::reject();
}

} // namespace zan::options
