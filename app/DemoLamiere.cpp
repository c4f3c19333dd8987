#include "app/DemoLamiere.h"

#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "platform/cad/CadServer.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Notifier.h"
#include "production/AlberoLamiere.h"
#include "production/DisegnoProduzione.h"
#include "production/EsportaLamiere.h"
#include "production/ModuleDrawingRecords.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

namespace zan {

void ScriviLamiereDemo(const std::shared_ptr<Profile>& profile, const QString& cartella, QTextStream& out) {
    out << "Sheet-metal files of the demo unit\n";
    auto precedente = setNotifier(std::make_unique<RecordingNotifier>());
    auto& messaggi = static_cast<RecordingNotifier&>(notifier());
    const auto fine = [&] {
        for (const QString& t : messaggi.texts())
            out << "  message: " << t << "\n";
        setNotifier(std::move(precedente));
    };
    COffer offer(profile ? std::make_shared<CImpostazioniProfilo>(profile) : nullptr);
    offer.TestMode = true;
    QString why;
    if (!BuildDemoUnit(offer, 1, 7, &why) || (ComputeDemoFigure(offer), !PreparaModuliDisegno(offer, &why))) {
        out << "  the demo unit cannot be built: " << why << "\n";
        fine();
        return;
    }
    // A demo unit has no offer number: the first offer of this year, its
    // first row, as a saved offer names its folders.
    offer.ANNO = QDate::currentDate().year();
    offer.PROGR = 1;
    offer.IDOfferRighe = 1;
    // The parts are drawn one at a time into a drawing of their own, as
    // the pane's selection draws them into the production view.
    ContestoDisegno c;
    c.offerta = [&offer] { return &offer; };
    c.profile = profile.get();
    CDisegnoProduzione d(std::move(c));
    d.m_pApp = std::make_unique<CadApplication>();
    d.m_pDocs = &d.m_pApp->Drawings();
    d.m_pDoc = d.m_pDocs->Add(QStringLiteral("lamiere"));
    d.m_pGraphics = &d.m_pDoc->Graphics();
    d.m_pLayers = &d.m_pDoc->Layers();

    const QString base = QDir(cartella).filePath(QStringLiteral("lamiere"));
    const QString unita = QDir(base).filePath(NomeCartellaLamiereUnita(offer));
    const char* const schede[] = {"parts tab", "panels tab"};
    QStringList informazioni;
    for (int scheda = 0; scheda < 2; ++scheda) {
        const AlberoLamiere albero = RiempiAlberoLamiere(offer, scheda == 0 ? 1 : 2);
        const EsitoEsportazioneLamiere e = EsportaDxfLamiere(offer, d, albero, scheda, base);
        out << "  part DXFs, " << schede[scheda] << ": " << e.file.size() << " in "
            << QDir::toNativeSeparators(unita) << "\n";
        informazioni << EsportaInfoLamierati(offer, albero, scheda, base).file;
    }
    out << "  sheet information files: " << informazioni.size();
    for (const QString& f : informazioni)
        out << " " << QDir::toNativeSeparators(f);
    out << "\n";
    const QString officina = QDir(base).filePath(QStringLiteral("officina"));
    const EsitoEsportazioneLamiere x = EsportaExcelOfficina(offer, profile.get(), officina, {}, officina);
    out << "  workshop workbook: " << x.file.size();
    for (const QString& f : x.file)
        out << " " << QDir::toNativeSeparators(f);
    out << "\n";
    fine();
}

} // namespace zan
