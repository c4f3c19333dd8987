#pragma once
// The about box: the program's release and build with the date of the
// program file, the user's id, and up to three picture buttons that open the
// links of the URL table.
//
// Widgets are found by object name: "1156" the release line, "1155" and
// "1157" the two text lines, "1381", "1379" and "1380" the link buttons of
// IDURL 1, 2 and 3, "1232" the brand's line.
#include <QDialog>
#include <QFont>
#include <QString>

#include <vector>

class QLabel;
class QToolButton;

namespace zan {

class Profile;

// One record of the URL table: its id, the text number of its title and its
// address.
struct AboutLink {
    int idUrl = 0;
    int titolo = 0;
    QString percorso;
};

struct AboutInfo {
    QString programFile; // the file whose version and date are shown
    QString versionText; // Settings\Version
    int userId = -1;     // Options\IDUTENTE
    QString caption;     // the brand's caption of the box
    QString brandLine;   // the brand's name line
    std::vector<AboutLink> links;
};

// The profile's part of the box: Settings\Version and Options\IDUTENTE.
AboutInfo AboutInfoFromProfile(const Profile& profile, const QString& programFile,
                               std::vector<AboutLink> links);

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(AboutInfo info, QWidget* parent = nullptr);

    // Opens the address of the first link record with this id; nothing when
    // there is none, when its address is empty or while the box is disabled.
    void OpenLink(int idUrl);

    // The buttons of IDURL 1, 2 and 3.
    QToolButton* LinkButton(int idUrl) const;

private:
    void InitDialog();

    AboutInfo m_info;
    QLabel* m_release = nullptr;
    QLabel* m_rights = nullptr;
    QLabel* m_user = nullptr;
    QLabel* m_link = nullptr;
    QToolButton* m_buttons[3] = {};
    QFont m_font;
};

} // namespace zan
