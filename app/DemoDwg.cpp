#include "app/DemoDwg.h"

#include "app/AppInfo.h"
#include "offer/Offer.h"
#include "platform/cad/CadRenderer.h"
#include "platform/ui/Notifier.h"
#include "production/DisegnoProduzione.h"

#include <QDir>
#include <QSize>

namespace zan {

namespace {

// The blocks of the row: the library's frame pieces, openings and omegas
// (not its section blocks, which the title block lists).
bool DellaFila(const QString& nome) {
    for (const char* p : {"ANG", "AL", "OM", "SQUARCIO"})
        if (nome.startsWith(QLatin1String(p))) return true;
    return false;
}

} // namespace

void PrintDisegnoProduzioneDemo(const StartupInfo& info, COffer& offer, const QString& cartella,
                                QTextStream& out) {
    out << "Production drawing\n";
    auto precedente = setNotifier(std::make_unique<RecordingNotifier>());
    auto& messaggi = static_cast<RecordingNotifier&>(notifier());
    const auto ripristina = [&] { setNotifier(std::move(precedente)); };
    ContestoDisegno ctx;
    ctx.offerta = [&offer] { return &offer; };
    ctx.profile = info.profile.get();
    ctx.cartellaProgramma = info.programFolder;
    ctx.cartellaTemporanea = QDir(cartella).filePath(QStringLiteral("dwgtemp"));
    CDisegnoProduzione d(std::move(ctx));
    if (!d.StartCadEngine(0) || !d.m_pDoc) {
        out << "  the production template cannot be opened: " << messaggi.texts().join(QStringLiteral("; "))
            << "\n";
        ripristina();
        return;
    }
    out << "  template " << d.m_pDoc->FullName() << ": " << d.m_pDoc->Layers().Count() << " layers, "
        << d.m_pDoc->Graphics().Count() << " entities\n";

    // The row of library blocks, each at its lower-left corner, 150 mm apart.
    const QString libreria = d.CartellaDwg() + QStringLiteral("BlocchiEsecutivo.dwg");
    QStringList nomi;
    if (const auto lib = d.m_pDocs->Open(CDisegnoProduzione::FileDisegnoEsistente(libreria)))
        for (int i = 0; i < (*lib)->Blocks().Count(); ++i)
            if (DellaFila((*(*lib)->Blocks().Item(i))->Name())) nomi << (*(*lib)->Blocks().Item(i))->Name();
    double x = 300;
    const double y = 1400;
    int inseriti = 0;
    for (const QString& nome : nomi) {
        CDisegnoProduzione::Inserimento ins;
        ins.blocco = nome;
        ins.x = x;
        ins.y = y;
        ins.layer = QStringLiteral("Struttura");
        ins.file = QStringLiteral("BlocchiEsecutivo.dwg");
        CadGraphic* g = d.InsertBlock(ins);
        if (!g) continue;
        ++inseriti;
        const auto box = g->Extents();
        x += (box ? box->width() : 100) + 150;
    }
    out << "  library blocks: " << inseriti << " of " << nomi.size()
        << " from BlocchiEsecutivo inserted in a row\n";

    // One dimension of each kind under the row.
    int quote = 0;
    try {
        quote += d.AddQuotaOrizzontale(300, 1000, 1500, 1000, 3, 0, QStringLiteral("quote")) != nullptr;
        quote += d.AddQuotaVerticale(300, 600, 300, 1000, 4, 0, QStringLiteral("quote")) != nullptr;
        quote += d.AddQuotaRichiamo(900, 1000, 1100, 1250, QStringLiteral("1"), 30.0, 1,
                                    QStringLiteral("SEZIONI")) != nullptr;
    } catch (const CadErrore& e) {
        out << "  a dimension failed:" << e.Testo() << "\n";
    }
    out << "  dimensions: " << quote << " (horizontal, vertical, leader)\n";

    QDir().mkpath(cartella);
    const QString dxf = QDir(cartella).filePath(QStringLiteral("produzione.dxf"));
    const QString png = QDir(cartella).filePath(QStringLiteral("produzione.png"));
    const auto scritto = d.m_pDoc->SaveAs(dxf);
    if (scritto)
        out << "  written " << *scritto << "\n";
    else
        out << "  " << dxf << " cannot be written: " << scritto.error() << "\n";
    if (SaveCadPng(d.m_pDoc->Flatten(), png, QSize(1600, 1130)))
        out << "  written " << png << "\n";
    else
        out << "  " << png << " cannot be written\n";
    for (const QString& t : messaggi.texts())
        out << "  message: " << t << "\n";
    ripristina();
}

} // namespace zan
