#pragma once
// The headless run's line of the production drawing.
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <memory>

class QTemporaryDir;

namespace zan {

class COffer;
class Profile;
struct StartupInfo;
class CDisegnoProduzione;

// Opens the production template of the product line for the unit, puts a
// row of the block library's blocks on it with one dimension of each kind
// (horizontal, vertical, leader), and writes it as DXF and PNG into
// `cartella`/produzione.dxf and .png, printing what it drew and the paths.
void PrintDisegnoProduzioneDemo(const StartupInfo& info, COffer& offer, const QString& cartella,
                                QTextStream& out);

// The drawings-folder command on the demo offer, headless: each unit of the
// offer built in turn, its full production drawing (with the title block)
// saved as DXF into DWG/<offer>/ below `cartellaDocumenti` under the names
// of the command. Prints each path (or why a unit has none) and returns the
// files written.
QStringList ScriviDisegniOffertaDemo(const std::shared_ptr<Profile>& profile,
                                     const QString& cartellaProgramma, int linea,
                                     const QString& cartellaDocumenti, QTextStream& out);

// The drawing pages of a headless offer print: installed as the reports'
// CAD picture drawer while it lives. Before a unit's pages are built,
// Prepara draws the current unit of `offer` into this process's own
// temporary drawing; the report cell then draws that file. The end of the
// printing removes only the files this drawer wrote.
class DisegniStampaDemo {
public:
    DisegniStampaDemo(Profile* profile, const QString& cartellaProgramma, COffer& offer);
    ~DisegniStampaDemo();
    DisegniStampaDemo(const DisegniStampaDemo&) = delete;
    DisegniStampaDemo& operator=(const DisegniStampaDemo&) = delete;
    // The current unit drawn and saved; false (with the reason) when not.
    bool Prepara(QString* perche = nullptr);
    // The temporary drawings written and not yet removed.
    QStringList FileScritti() const;
    // The pages drawn through the drawer so far.
    int Disegnati() const;

private:
    struct Stato;
    std::unique_ptr<Stato> m_stato;
};

} // namespace zan
