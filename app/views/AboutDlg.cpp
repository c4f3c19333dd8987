/*
 * Builds a small modal-style box from an AboutInfo that the caller fills beforehand, so the dialog
 * itself reads no profile. The constructor creates the labels and buttons and then calls
 * InitDialog, which puts in the texts and dresses the buttons that have a link record. A click
 * carries its button's id to OpenLink, which looks the address up in the same records and hands it
 * to ShellOpen. One constant table ties ids, object names and pictures together, and its order
 * matters to the code that indexes it.
 */
#include "app/views/AboutDlg.h"

#include "foundation/db/ShellOpen.h"
#include "foundation/text/Language.h"
#include "foundation/util/ModuleVersion.h"
#include "platform/profile/Profile.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace zan {

namespace {

// Control and picture of each link button, by IDURL.
struct LinkButtonRow {
    int idUrl;
    const char* control;
    int bitmap;
};
// Row i must hold id i + 1, because InitDialog turns an id into a row by subtracting 1. Id 2, for
// example, is row 1: control "1379" with picture 366.
constexpr LinkButtonRow kLinkButtons[3] = {{1, "1381", 364}, {2, "1379", 366}, {3, "1380", 365}};

// Our pictures of the three link buttons: a globe (web site), an envelope
// (mail) and a document (catalogue).
QIcon LinkPicture(int bitmap) {
    QPixmap pm(48, 48);
    // A new QPixmap has undefined content, so it is cleared before anything is drawn.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor blue(30, 90, 170);
    p.setPen(QPen(blue, 3));
    switch (bitmap) {
    case 364:
        p.drawEllipse(QRectF(6, 6, 36, 36));
        p.drawEllipse(QRectF(16, 6, 16, 36));
        p.drawLine(QPointF(6, 24), QPointF(42, 24));
        break;
    case 366:
        p.drawRect(QRectF(6, 12, 36, 24));
        p.drawLine(QPointF(6, 12), QPointF(24, 26));
        p.drawLine(QPointF(42, 12), QPointF(24, 26));
        break;
    // Picture 365 and any number without a case of its own become the document; its text lines
    // fall at y = 14, 20, 26 and 32.
    default:
        p.drawRect(QRectF(12, 6, 24, 36));
        for (int y = 14; y <= 34; y += 6)
            p.drawLine(QPointF(17, y), QPointF(31, y));
        break;
    }
    return QIcon(pm);
}

} // namespace

AboutInfo AboutInfoFromProfile(const Profile& profile, const QString& programFile,
                               std::vector<AboutLink> links) {
    // The caption and brand line stay empty here. Unless the caller sets them, the window title is
    // left alone and the brand label is hidden.
    AboutInfo info;
    info.programFile = programFile;
    info.versionText = profile.GetProfileString(QStringLiteral("Settings"), QStringLiteral("Version"));
    info.userId = profile.GetProfileInt(QStringLiteral("Options"), QStringLiteral("IDUTENTE"), -1);
    info.links = std::move(links);
    return info;
}

CAboutDlg::CAboutDlg(AboutInfo info, QWidget* parent) : QDialog(parent), m_info(std::move(info)) {
    m_link = new QLabel(this);
    m_link->setObjectName(QStringLiteral("1232"));
    m_release = new QLabel(this);
    m_release->setObjectName(QStringLiteral("1156"));
    m_rights = new QLabel(this);
    m_rights->setObjectName(QStringLiteral("1155"));
    m_user = new QLabel(this);
    m_user->setObjectName(QStringLiteral("1157"));
    auto* links = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        m_buttons[i] = new QToolButton(this);
        m_buttons[i]->setObjectName(QString::fromLatin1(kLinkButtons[i].control));
        m_buttons[i]->setIconSize(QSize(48, 48));
        m_buttons[i]->setAutoRaise(true);
        m_buttons[i]->setMinimumSize(56, 56);
        // The id is copied into the lambda, since the loop variable is gone by the time a click
        // arrives.
        const int id = kLinkButtons[i].idUrl;
        connect(m_buttons[i], &QToolButton::clicked, this, [this, id] { OpenLink(id); });
        links->addWidget(m_buttons[i]);
    }
    links->addStretch();
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("1"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    links->addWidget(ok);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_link);
    layout->addWidget(m_release);
    layout->addWidget(m_rights);
    layout->addWidget(m_user);
    layout->addLayout(links);
    InitDialog();
}

// Needs every widget to exist already, so the constructor calls it last. The texts are fetched
// once, and an open box keeps them.
void CAboutDlg::InitDialog() {
    if (!m_info.caption.isEmpty()) setWindowTitle(m_info.caption);
    m_link->setText(m_info.brandLine);
    m_link->setVisible(!m_info.brandLine.isEmpty());

    QString release = QStringLiteral("Not available");
    CModuleVersion version;
    // An empty path skips the version query, which leaves the "Not available" text in place.
    const bool hasVersion = !m_info.programFile.isEmpty() && version.GetFileVersionInfo(m_info.programFile);
    if (hasVersion)
        release = QStringLiteral("%1 - Internal Release: %2.%3.%4.%5")
                      .arg(m_info.versionText)
                      .arg(version.major())
                      .arg(version.minor())
                      .arg(version.build())
                      .arg(version.revision());
    // Tested apart from hasVersion: a valid file time is appended to whichever release text was
    // chosen above.
    if (version.fileTime().isValid())
        release += u' ' + theTextTable.Text(75067) + u' ' +
                   QLocale().toString(version.fileTime(), QLocale::ShortFormat);
    m_release->setText(release);
    m_rights->setText(theTextTable.Text(75068) + u' ');
    m_user->setText(theTextTable.Text(75070) + u' ' + QString::number(m_info.userId));

    m_font = QFont(QStringLiteral("Verdana"));
    m_font.setPointSize(8);
    m_font.setWeight(QFont::Black);
    for (const AboutLink& link : m_info.links) {
        QToolButton* button = LinkButton(link.idUrl);
        // Ids outside the table are skipped here, which also keeps the index below within 0 to 2.
        // A button without a record stays visible but gets no picture or tooltip.
        if (!button) continue;
        const int i = link.idUrl - 1;
        button->setIcon(LinkPicture(kLinkButtons[i].bitmap));
        button->setToolTip(theTextTable.Text(link.titolo));
        button->setFont(m_font);
        button->update();
    }
}

QToolButton* CAboutDlg::LinkButton(int idUrl) const {
    for (int i = 0; i < 3; ++i)
        if (kLinkButtons[i].idUrl == idUrl) return m_buttons[i];
    return nullptr;
}

void CAboutDlg::OpenLink(int idUrl) {
    for (const AboutLink& link : m_info.links) {
        if (link.idUrl != idUrl) continue;
        if (!isEnabled()) return;
        // An empty address opens nothing (not the box's caption).
        const QString target = link.percorso.trimmed();
        if (!target.isEmpty()) ShellOpen(target);
        update();
        return;
    }
}

} // namespace zan
