/*
 * Draws production drawings without a window for three uses: one file per unit of the demo offer,
 * temporary files for a headless print, and a sample sheet of library blocks. Each use gives a
 * CDisegnoProduzione a context with a callback to the caller's offer, so the offer has to outlive
 * the drawing object. The batch and the print share DisegnaUnitaCorrente, then save with OnSaveDwg
 * and read m_strFileSalvato to learn whether a file was written. The batch and the sample sheet
 * swap in a recording notifier, print what it collected and put the earlier one back.
 */
#include "app/DemoDwg.h"

#include "app/AppInfo.h"
#include "offer/DemoOffer.h"
#include "offer/Offer.h"
#include "platform/cad/CadRenderer.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/ui/Notifier.h"
#include "production/DisegnoProduzione.h"
#include "production/DwgCartellaOfferta.h"
#include "production/DwgImmagineFile.h"
#include "reports/ReportCells.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRectF>
#include <QSize>
#include <QTemporaryDir>
#include <algorithm>

namespace zan {

namespace {

// The blocks of the row: the library's frame pieces, openings and omegas
// (not its section blocks, which the title block lists).
bool DellaFila(const QString& nome) {
    for (const char* p : {"ANG", "AL", "OM", "SQUARCIO"})
        if (nome.startsWith(QLatin1String(p))) return true;
    return false;
}

ContestoDisegno Contesto(Profile* profile, const QString& cartellaProgramma, const QString& temporanea,
                         COffer& offer) {
    ContestoDisegno c;
    c.offerta = [&offer] { return &offer; };
    c.profile = profile;
    c.cartellaProgramma = cartellaProgramma;
    c.cartellaTemporanea = temporanea;
    c.preparaUnita = ContestoDisegno::PreparazioneUnita();
    return c;
}

// The full drawing of the offer's current unit with its title block, off
// screen, as the main window builds it before a save; false when the engine
// cannot start.
bool DisegnaUnitaCorrente(CDisegnoProduzione& d, COffer& offer) {
    if (d.OnRefreshDrawing() != 1 || !d.m_pDoc) return false;
    // Both flags stand only for the time of the redraw. CadErrore is caught inside that stretch so
    // that the two resets after it still run when the drawing fails half way.
    d.m_bDisegnoVideo = false;
    offer.DisegnoProduzione = true;
    try {
        d.OnRedraw(std::nullopt, 1001, nullptr);
    } catch (const CadErrore& e) {
        MessageBox(e.Testo(), {}, MsgButtons::Ok, MsgIcon::Error);
    }
    offer.DisegnoProduzione = false;
    d.m_bDisegnoVideo = true;
    // An error caught above does not by itself make the result false; with a document still
    // present the caller goes on to save it.
    return d.m_pDoc != nullptr;
}

} // namespace

QStringList ScriviDisegniOffertaDemo(const std::shared_ptr<Profile>& profile,
                                     const QString& cartellaProgramma, int linea,
                                     const QString& cartellaDocumenti, QTextStream& out) {
    out << "Production drawings of the demo offer\n";
    auto precedente = setNotifier(std::make_unique<RecordingNotifier>());
    auto& messaggi = static_cast<RecordingNotifier&>(notifier());
    QStringList scritti;
    QTemporaryDir temporanea;
    const int unita = int(DemoOffertaRighe().size());
    // The drawings folder below the documents folder: made here, as the
    // program's set-up makes it; the offer's folder below it as the
    // command makes it (one level).
    const QString base = QDir(cartellaDocumenti).filePath(QStringLiteral("DWG"));
    QDir().mkpath(base);
    for (int i = 0; i < unita; ++i) {
        // A new offer for each unit keeps the state of one unit out of the next. It is declared
        // before the drawing object of the same pass, so it is destroyed after it.
        COffer offer(profile ? std::make_shared<CImpostazioniProfilo>(profile) : nullptr);
        offer.TestMode = true;
        QString why;
        if (!BuildDemoOffertaUnita(offer, i, unita, &why)) {
            out << "  unit " << (i + 1) << ": cannot be built: " << why << "\n";
            continue;
        }
        const QString cartella = CartellaDwgOfferta(base, linea, offer);
        // QDir::mkdir returns false for a folder that already exists, so a second unit of the same
        // offer relies on the isDir test. A folder that cannot be made ends the loop, while a unit
        // that cannot be built or drawn is only skipped; the messages are printed and the notifier
        // restored in both cases.
        if (!QFileInfo(cartella).isDir() && !QDir().mkdir(cartella)) {
            out << "  the folder " << QDir::toNativeSeparators(cartella) << " cannot be made\n";
            break;
        }
        CDisegnoProduzione d(Contesto(profile.get(), cartellaProgramma, temporanea.path(), offer));
        if (!DisegnaUnitaCorrente(d, offer)) {
            out << "  unit " << (i + 1) << ": the production template cannot be opened\n";
            continue;
        }
        // The command's save: the unit's name in the offer's folder, forced.
        offer.DwgForzato = true;
        offer.PercorsoDwgForzato = cartella + QLatin1Char('/') + NomeDwgUnitaCartella(offer);
        d.OnSaveDwg(0);
        offer.DwgForzato = false;
        if (d.m_strFileSalvato.isEmpty()) {
            out << "  unit " << (i + 1) << ": not written\n";
        } else {
            scritti << d.m_strFileSalvato;
            out << "  " << d.m_strFileSalvato << " (" << d.m_pDoc->Graphics().Count() << " graphics)\n";
        }
    }
    for (const QString& t : messaggi.texts())
        out << "  message: " << t << "\n";
    setNotifier(std::move(precedente));
    return scritti;
}

// The drawer and the state behind it in one object: the reports call it through ICadPictureDrawer,
// DisegniStampaDemo fills it. The offer and the previous drawer are borrowed. Members are
// destroyed in reverse order, so cartella has to stay above disegno for the folder to exist until
// the drawing engine is gone.
struct DisegniStampaDemo::Stato : ICadPictureDrawer {
    COffer* offer = nullptr;
    QTemporaryDir cartella;
    std::unique_ptr<CDisegnoProduzione> disegno;
    QStringList scritti;
    int disegnati = 0;
    ICadPictureDrawer* precedente = nullptr;

    void DrawCadPicture(CDC& dc, const QString& file, const QRect& rect, int) override {
        if (dc.painter() && DisegnaFileCad(*disegno, *dc.painter(), file, QRectF(rect))) ++disegnati;
    }
    QString FileTemporaneo(int idRiga) const override { return disegno->FileTemporaneo(idRiga); }
    void EndPrintDrawings() override {
        // The engine ends its printing before the files are deleted. Clearing the list makes a
        // second call delete nothing, and the count of drawn pages is kept.
        disegno->OnEndPrinting();
        for (const QString& f : std::as_const(scritti))
            QFile::remove(f);
        scritti.clear();
    }
};

DisegniStampaDemo::DisegniStampaDemo(Profile* profile, const QString& cartellaProgramma, COffer& offer)
    : m_stato(std::make_unique<Stato>()) {
    m_stato->offer = &offer;
    m_stato->disegno = std::make_unique<CDisegnoProduzione>(
        Contesto(profile, cartellaProgramma, m_stato->cartella.path(), offer));
    m_stato->precedente = GetCadPictureDrawer();
    SetCadPictureDrawer(m_stato.get());
}

DisegniStampaDemo::~DisegniStampaDemo() {
    // Puts the previous drawer back only while this one is still installed, so a drawer set later
    // by other code stays. The body runs before m_stato is destroyed, so the pointer is replaced
    // while its object still exists.
    if (GetCadPictureDrawer() == m_stato.get()) SetCadPictureDrawer(m_stato->precedente);
}

bool DisegniStampaDemo::Prepara(QString* perche) {
    CDisegnoProduzione& d = *m_stato->disegno;
    if (!DisegnaUnitaCorrente(d, *m_stato->offer)) {
        if (perche) *perche = QStringLiteral("the production template cannot be opened");
        return false;
    }
    // Code 0: this process's temporary drawing of the unit row.
    d.OnSaveDwg(0);
    if (d.m_strFileSalvato.isEmpty()) {
        if (perche) *perche = QStringLiteral("the unit's drawing was not written");
        return false;
    }
    // Preparing the same row again can give the same path; it is listed once so that it is also
    // removed once.
    if (!m_stato->scritti.contains(d.m_strFileSalvato)) m_stato->scritti << d.m_strFileSalvato;
    return true;
}

QStringList DisegniStampaDemo::FileScritti() const {
    return m_stato->scritti;
}

int DisegniStampaDemo::Disegnati() const {
    return m_stato->disegnati;
}

void PrintDisegnoProduzioneDemo(const StartupInfo& info, COffer& offer, const QString& cartella,
                                QTextStream& out) {
    out << "Production drawing\n";
    auto precedente = setNotifier(std::make_unique<RecordingNotifier>());
    auto& messaggi = static_cast<RecordingNotifier&>(notifier());
    // Moves the saved notifier out, so it may run once per call of the function: on the early
    // return or at the end, after the texts have been used.
    const auto ripristina = [&] { setNotifier(std::move(precedente)); };
    ContestoDisegno ctx;
    ctx.offerta = [&offer] { return &offer; };
    ctx.profile = info.profile.get();
    ctx.cartellaProgramma = info.programFolder;
    ctx.cartellaTemporanea = QDir(cartella).filePath(QStringLiteral("dwgtemp"));
    ctx.preparaUnita = ContestoDisegno::PreparazioneUnita();
    CDisegnoProduzione d(std::move(ctx));
    // As the window does when it is shown: the engine with the production template.
    if (d.OnRefreshDrawing() != 1 || !d.m_pDoc) {
        out << "  the production template cannot be opened: " << messaggi.texts().join(QStringLiteral("; "))
            << "\n";
        ripristina();
        return;
    }
    out << "  template " << d.m_pDoc->FullName() << ": " << d.m_pDoc->Layers().Count() << " layers";
    if (d.m_pCartiglioRef)
        out << ", title block \"" << d.m_pCartiglioRef->Name() << "\" of "
            << d.m_pCartiglioRef->Graphics().Count() << " entities";
    out << "\n";

    // The library blocks in rows inside the template's frame, each at its
    // lower-left corner, 150 mm apart; a block that would reach past the
    // frame starts the next row below.
    const QString libreria = d.CartellaDwg() + QStringLiteral("BlocchiEsecutivo.dwg");
    QStringList nomi;
    if (const auto lib = d.m_pDocs->Open(CDisegnoProduzione::FileDisegnoEsistente(libreria)))
        for (int i = 0; i < (*lib)->Blocks().Count(); ++i)
            if (DellaFila((*(*lib)->Blocks().Item(i))->Name())) nomi << (*(*lib)->Blocks().Item(i))->Name();
    const QRectF cornice = d.m_pGraphics->Extents() ? *d.m_pGraphics->Extents() : QRectF(0, 0, 3820, 2700);
    // The openings first: the large pieces fill the first row.
    std::stable_partition(nomi.begin(), nomi.end(),
                          [](const QString& n) { return n.startsWith(QLatin1String("SQUARCIO")); });
    constexpr double kPasso = 150;
    // With the fallback frame of 3820 by 2700 the rows run from x = 300 to x = 2440 (3820 - 1230 -
    // 150).
    const double kSinistra = cornice.left() + 2 * kPasso,
                 kDestra = cornice.right() - 1230 - kPasso; // left of the section column
    // QRectF::bottom() is the larger y, which in the drawing is the upper edge: rows start at 2700
    // - 300 = 2400 in the fallback frame and go down as riga shrinks. altezzaRiga is the tallest
    // block of the row so far.
    double x = kSinistra, riga = cornice.bottom() - 2 * kPasso, altezzaRiga = 0;
    int inseriti = 0;
    for (const QString& nome : nomi) {
        CDisegnoProduzione::Inserimento ins;
        ins.blocco = nome;
        ins.x = x;
        ins.y = riga;
        ins.layer = QStringLiteral("Struttura");
        ins.file = QStringLiteral("BlocchiEsecutivo.dwg");
        CadGraphic* g = d.InsertBlock(ins);
        if (!g) continue;
        ++inseriti;
        const auto box = g->Extents();
        const double w = box ? box->width() : 100, h = box ? box->height() : 100;
        // The first block of a row is not wrapped, so one wider than the row does not leave an
        // empty row behind. Otherwise a block at x = 2000 and 500 wide would end at 2500, past
        // 2440: with a tallest block of 300 in the row it moves by -1700 and -450 to the start of
        // the next one.
        if (x > kSinistra && x + w > kDestra) {
            g->Move(kSinistra - x, -(altezzaRiga + kPasso));
            riga -= altezzaRiga + kPasso;
            altezzaRiga = 0;
            x = kSinistra;
        }
        // Rows hang from their top line.
        if (h > altezzaRiga) altezzaRiga = h;
        // The block was inserted with its lower-left corner on the row's top line; lowering it by
        // its own height makes its top edge meet that line.
        g->Move(0, -h);
        x += w + kPasso;
    }
    // The dimensions in the section column, right of the blocks.
    const double qx = cornice.right() - 1230 + 2 * kPasso, qy = cornice.center().y();
    out << "  library blocks: " << inseriti << " of " << nomi.size()
        << " from BlocchiEsecutivo inserted in rows\n";

    // One dimension of each kind.
    int quote = 0;
    // Each call adds 1 when it returns an entity and 0 when it returns null. A CadErrore skips the
    // dimensions after it, and the count keeps those already made.
    try {
        quote += d.AddQuotaOrizzontale(qx, qy, qx + 800, qy, 3, 0, QStringLiteral("quote")) != nullptr;
        quote += d.AddQuotaVerticale(qx, qy - 400, qx, qy, 4, 0, QStringLiteral("quote")) != nullptr;
        quote += d.AddQuotaRichiamo(qx + 400, qy - 400, qx + 600, qy - 150, QStringLiteral("1"), 30.0, 1,
                                    QStringLiteral("SEZIONI")) != nullptr;
    } catch (const CadErrore& e) {
        out << "  a dimension failed:" << e.Testo() << "\n";
    }
    out << "  dimensions: " << quote << " (horizontal, vertical, leader)\n";

    // The template's own title block gives way to the one filled from the
    // offer, fitted around what was drawn, as after a redraw.
    if (d.m_pCartiglioRef && d.m_pGraphics->Count() > 0) {
        // The first entity is removed only if it is a group, and before the new title block is
        // inserted, so that the sheet does not carry both.
        if (const auto prima = d.m_pGraphics->Item(0); prima && (*prima)->Kind() == CadGraphicKind::Group)
            (*prima)->Remove();
        d.InserisciCartiglio();
        out << "  title block filled from the offer and fitted around the drawing\n";
    }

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
    // The unit itself: its full drawing (the elevation with the plan below)
    // with the title block, as the batch save draws it.
    {
        // A second engine with a document of its own, so that the unit's drawing does not contain
        // the rows of blocks above. OnRedraw runs here without a preceding OnRefreshDrawing, so
        // the document is tested afterwards.
        ContestoDisegno cu;
        cu.offerta = [&offer] { return &offer; };
        cu.profile = info.profile.get();
        cu.cartellaProgramma = info.programFolder;
        cu.cartellaTemporanea = QDir(cartella).filePath(QStringLiteral("dwgtemp"));
        cu.preparaUnita = ContestoDisegno::PreparazioneUnita();
        CDisegnoProduzione u(std::move(cu));
        u.m_bDisegnoVideo = false;
        u.OnRedraw(1, 1001, nullptr);
        if (u.m_pDoc) {
            const QString f = QDir(cartella).filePath(QStringLiteral("produzione-unita.dxf"));
            const auto w = u.m_pDoc->SaveAs(f);
            out << "  unit drawing: " << offer.Moduli.size() << " modules, " << u.m_pDoc->Graphics().Count()
                << " graphics" << (w ? QStringLiteral(", written ") + *w : QStringLiteral(", not written"))
                << "\n";
            SaveCadPng(u.m_pDoc->Flatten(), QDir(cartella).filePath(QStringLiteral("produzione-unita.png")),
                       QSize(2400, 1700));
        }
    }
    for (const QString& t : messaggi.texts())
        out << "  message: " << t << "\n";
    ripristina();
}

} // namespace zan
