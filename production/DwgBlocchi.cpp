// Library blocks of the production drawing: the definitions copied from the
// block library drawings of the drawing folder, and their insertion,
// alignment and layer.
#include "casing/DrawingRecords.h"
#include "casing/ModuleRecords.h"
#include "offer/Offer.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Notifier.h"
#include "platform/ui/TraceLog.h"
#include "production/DisegnoProduzione.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/StartupTables.h"

#include <QFileInfo>
#include <cmath>
#include <map>

namespace zan {

namespace {

// Fills the first %s of testo with a and the next one, if there is one, with b. The first
// replacement is made without a check, so testo must hold at least one %s. The second search
// starts again from the beginning, so a %s inside a would be the one that takes b.
QString Formato(const char* testo, const QString& a, const QString& b = QString()) {
    QString t = QString::fromLatin1(testo);
    t.replace(t.indexOf(QLatin1String("%s")), 2, a);
    if (t.contains(QLatin1String("%s"))) t.replace(t.indexOf(QLatin1String("%s")), 2, b);
    return t;
}

// A value of the same type as `modello` holding n.
CadValue ComeTipo(const CadValue& modello, int n) {
    // The result keeps the variant alternative of the value just read, so a property can be
    // written back in the type it was read in. Types other than the two integers and the string
    // get a double.
    if (std::holds_alternative<std::int16_t>(modello)) return CadValue(std::int16_t(n));
    if (std::holds_alternative<std::int32_t>(modello)) return CadValue(std::int32_t(n));
    if (std::holds_alternative<QString>(modello)) return CadValue(QString::number(n));
    return CadValue(double(n));
}

QString TestoKind(const CadGraphic& g) {
    const CadValue v =
        Verifica(g.Property(QStringLiteral("M_ObjectType")), "Graphic.Properties.M_ObjectType");
    // A property that is not text gives an empty string, which matches none of the kinds that
    // IsGraficaCopiabile tests for.
    if (const auto* s = std::get_if<QString>(&v)) return *s;
    return QString();
}

// A value that cannot be turned into a number raises CadErrore naming the failed call, so
// GetBloccoDaLibreria handles it like its other drawing errors.
double Numero(const CadGraphic& g, const char* nome, const char* chiamata) {
    const auto n = CadNumber(Verifica(g.Property(QLatin1String(nome)), chiamata));
    if (!n)
        throw CadErrore(CadErrore::kChiamata, QString::fromLatin1(chiamata), QStringLiteral("not a number"));
    return *n;
}

// The drawing folder's library that holds the base-frame feet.
const QString kLibreriaStruttura = QStringLiteral("BlocchiStrutturaTavio.dwg");

} // namespace

// Picks out arcs whose start angle is almost, but not exactly, zero and nearly equal to the finish
// angle. With s = 0.004 and f = 0.006 the answer is true. With s = 0.004 and f = 6.28 it is false,
// and a start of exactly 0 needs no change.
bool CDisegnoProduzione::IsAngoloInizialeDaAzzerare(double s, double f) {
    return std::abs(s) < 0.01 && s != 0 && std::abs(s - f) < 0.005;
}

// Gives the path itself if it is a file, else the same name with .dxf in place of a .dwg ending,
// so "a/B.DWG" can give "a/B.dxf". An empty result means that neither exists; a folder does not
// count.
QString CDisegnoProduzione::FileDisegnoEsistente(const QString& path) {
    if (path.isEmpty()) return QString();
    if (QFileInfo(path).isFile()) return path;
    if (path.endsWith(QLatin1String(".dwg"), Qt::CaseInsensitive)) {
        const QString dxf = path.left(path.size() - 4) + QStringLiteral(".dxf");
        if (QFileInfo(dxf).isFile()) return dxf;
    }
    return QString();
}

void CDisegnoProduzione::SegnalaLibreria(const QString& testo) {
    const COffer* o = Offerta();
    const bool prova = (o && o->TestMode) ||
                       (m_ctx.profile && m_ctx.profile->GetProfileInt(QStringLiteral("Options"),
                                                                      QStringLiteral("TESTFILTRI"), 0) != 0);
    if (prova)
        TraceLog(testo);
    else
        MessageBox(testo);
}

// Decides whether a library graphic goes into the copied block, and may also change it: the start
// angle is reset on the library's own graphic, so this has to run before the graphic is
// duplicated. The filter by kind applies to block names containing "A01", matched with case. For
// other names arcs still come through here for the angle reset, and they are kept.
bool CDisegnoProduzione::IsGraficaCopiabile(CadGraphic* g, const QString& blockName) {
    Riferimento(g, "Graphic");
    const QString kind = TestoKind(*g);
    const bool arco = kind == QLatin1String("Arc") || kind == QLatin1String("Elliptical arc");
    if (!blockName.contains(QLatin1String("A01")) && !arco) return true;
    if (kind == QLatin1String("Polyline") || kind == QLatin1String("Block insertion")) return false;
    if (arco) {
        const double s = Numero(*g, "M_StartAngle", "Graphic.Properties.M_StartAngle");
        const double f = Numero(*g, "M_FinishAngle", "Graphic.Properties.M_FinishAngle");
        if (IsAngoloInizialeDaAzzerare(s, f)) g->SetProperty(QStringLiteral("M_StartAngle"), 0.0);
        return true;
    }
    if (kind == QLatin1String("Spline")) return false;
    // In an A01 block a line of length 10 is kept and one of 9.9 is dropped.
    if (kind == QLatin1String("Line")) return Numero(*g, "M_Length", "Graphic.Properties.M_Length") >= 10;
    return true;
}

// Returns the block definition from the drawing, copying it from the library first if it is not
// there yet; null means it could not be had. The pointer checks stand before the try, so an error
// they raise goes to the caller, while errors during the copy are reported here and end as null.
CadBlockDef* CDisegnoProduzione::GetBloccoDaLibreria(const QString& name, const QString& libraryPath) {
    CadDoc* doc = Riferimento(m_pDoc, "Document");
    CadGraphics* grafiche = Riferimento(m_pGraphics, "Graphics");
    CadLayers* layers = Riferimento(m_pLayers, "Layers");
    CadApplication* app = Riferimento(m_pApp.get(), "Application");

    // 1. Already in the drawing.
    if (doc->Blocks().Count() > 0)
        if (const auto b = doc->Blocks().Item(name)) return *b;

    // Declared outside the try so that the handler can remove a half-filled container. Null means
    // there is nothing to remove.
    CadGraphic* contenitore = nullptr;
    // While it is copied, a block that inserts it (directly or not) takes it as there.
    m_blocchiInCopia.push_back(name);
    // Takes the name off again on each way out, early returns and exceptions included. Nested
    // copies push and pop their own names before control comes back here, so the last entry is
    // this call's name. The guard must be created after the push.
    struct Fine {
        std::vector<QString>& v;
        ~Fine() { v.pop_back(); }
    } fine{m_blocchiInCopia};
    try {
        // 2. The library: among the open drawings, else opened.
        const QString file = FileDisegnoEsistente(libraryPath);
        CadDoc* lib = nullptr;
        // An open library is looked for under the requested path and then under the file really
        // found, which may be the .dxf. This avoids opening it again for each block, and the first
        // lookup works even if the file is not on disk.
        if (const auto d = app->Drawings().Item(libraryPath))
            lib = *d;
        else if (!file.isEmpty())
            if (const auto d2 = app->Drawings().Item(file)) lib = *d2;
        if (!lib) {
            if (file.isEmpty()) {
                SegnalaLibreria(QStringLiteral("Impossibile trovare il file di origine dei blocchi"));
                return nullptr;
            }
            lib = Verifica(app->Drawings().Open(file), "Documents.Open");
        }
        // 3 to 5.
        if (lib->Blocks().Count() == 0) return nullptr;
        // TileMode is read to learn its value type and then set to 1 in that same type. It is not
        // put back afterwards.
        const CadValue tile =
            Verifica(lib->Property(QStringLiteral("TileMode")), "Document.Properties.TileMode");
        Verifica(lib->SetProperty(QStringLiteral("TileMode"), ComeTipo(tile, 1)),
                 "Document.Properties.TileMode");
        const auto trovato = lib->Blocks().Item(name);
        if (!trovato) return nullptr;
        CadBlockDef* sorgente = *trovato;

        // 6, 7. The container and the table of the drawing's layers.
        contenitore = Verifica(grafiche->Add(), "Graphics.Add");
        // Keys are in upper case, so "Profili" and "PROFILI" count as the same layer.
        std::map<QString, int> tabella;
        for (int i = 0; i < layers->Count(); ++i)
            tabella[Verifica(layers->Item(i), "Layers.Item")->Name().toUpper()] = i;

        // 8. The graphics that are copied, each on its layer.
        const int n = sorgente->Graphics().Count();
        for (int i = 0; i < n; ++i) {
            CadGraphic* g = Verifica(sorgente->Graphics().Item(i), "Block.Graphics.Item");
            if (!IsGraficaCopiabile(g, name)) continue;
            const QString layer = g->Layer();
            CadGraphic* copia = Riferimento(g->Copy(), "Graphic.Duplicate");
            // Layer "0" exists in every drawing and is never created here. Another missing layer
            // is made from the library's own and entered in the table at once, so the next graphic
            // on it does not add it again. This has to come before SetLayer below.
            if (layer != QLatin1String("0") && !tabella.count(layer.toUpper())) {
                CadLayer* origine = Verifica(lib->Layers().Item(layer), "Layers.Item");
                layers->AddLike(*origine);
                const int prossimo = int(tabella.size());
                tabella[layer.toUpper()] = prossimo;
            }
            // A graphic that the container refuses is dropped and the copy goes on, so one such
            // graphic does not cost the whole block.
            if (const CadStatus s = contenitore->Graphics().AddExisting(copia); !s) {
                copia->Remove();
                continue;
            }
            Verifica(copia->SetLayer(layer), "Graphic.Properties.Layer");
            // A block it inserts comes from the same library, so that the
            // copy draws whole; without it the insertion is left out.
            if (!PortaBlocchiInseriti(*copia, libraryPath)) copia->Remove();
        }

        // 9. The new definition, under the lock.
        const QPointF base = sorgente->BasePoint();
        // Starts as a failure because the real result is assigned inside the lock's scope and read
        // after it.
        CadResult<CadBlockDef*> nuovo = CadResult<CadBlockDef*>::Fail(QString());
        {
            // The lock covers just the adding of the definition. Nested blocks reach this same
            // point through PortaBlocchiInseriti in the loop above. If the lock were widened over
            // that loop, the thread would try to take a mutex it already holds, which std::mutex
            // does not allow.
            std::lock_guard<std::mutex> lock(BloccoMutex());
            nuovo = doc->Blocks().Add(name, contenitore, base);
        }
        // 10. The container goes.
        contenitore->Remove();
        // Cleared so that the handler below cannot remove the container a second time.
        contenitore = nullptr;
        if (!nuovo) {
            TraceLog(Formato("Errore in aggiunta blocco %s", name));
            return nullptr;
        }
        return *nuovo;
    } catch (const CadErrore& e) {
        // Only the container is undone. Layers and nested block definitions already added to the
        // drawing stay there.
        if (contenitore) contenitore->Remove();
        SegnalaLibreria(e.Testo());
        return nullptr;
    }
}

// Makes sure that the blocks inserted by g, or by graphics inside it, are defined in the drawing,
// and calls GetBloccoDaLibreria for those that are not. The two functions call each other, and
// m_blocchiInCopia ends the recursion: if A inserts B and B inserts A, A is already listed while B
// is copied and is taken as present. False makes the caller leave the graphic out.
bool CDisegnoProduzione::PortaBlocchiInseriti(const CadGraphic& g, const QString& libraryPath) {
    if (g.Kind() == CadGraphicKind::Insert) {
        bool inCopia = false;
        for (const QString& b : m_blocchiInCopia)
            inCopia = inCopia || b.compare(g.block, Qt::CaseInsensitive) == 0;
        if (!inCopia && !Riferimento(m_pDoc, "Document")->Blocks().Item(g.block) &&
            !GetBloccoDaLibreria(g.block, libraryPath))
            return false;
    }
    for (const auto& c : g.Graphics().items())
        if (!PortaBlocchiInseriti(*c, libraryPath)) return false;
    return true;
}

// Finds the library file and layer of a block. If the context supplies trovaBlocco, its answer is
// final and the table is not consulted. Both outputs are cleared first, so they are empty when the
// result is false.
bool CDisegnoProduzione::FindBlockFile(const QString& name, QString& file, QString& layer) {
    file.clear();
    layer.clear();
    if (m_ctx.trovaBlocco) {
        const auto r = m_ctx.trovaBlocco(name);
        if (!r) return false;
        file = r->file;
        layer = r->layer;
        return true;
    }
    // The rows are kept even when the recordset is not open or has no rows. The empty list then
    // counts as read, and later calls do not try again.
    if (!m_righeFileDwg) {
        // The machines database's table, as start-up keeps it open: read once.
        std::vector<RigaFileDwg> righe;
        db::Recordset rs(theTabelleAvvio().FileDwg());
        if (rs.isOpen() && rs.moveFirst()) do {
                righe.push_back({rs.toText(2).trimmed(), rs.toText(3).trimmed(), rs.toText(4).trimmed()});
            } while (rs.moveNext());
        m_righeFileDwg = std::move(righe);
    }
    // Names are compared without case, and the first matching row wins if a block is listed twice.
    for (const RigaFileDwg& r : *m_righeFileDwg)
        if (r.blocco.compare(name, Qt::CaseInsensitive) == 0) {
            file = r.file;
            layer = r.layer;
            return true;
        }
    return false;
}

// Makes the definition available before an insertion and tells the user if that fails. With a file
// given, the table is skipped and the caller's layer stays. With an empty file, the lookup
// overwrites layer, even one the caller had set.
bool CDisegnoProduzione::PreparaBlocco(const QString& blocco, QString file, QString& layer) {
    if (file.isEmpty() && !FindBlockFile(blocco, file, layer)) {
        MessageBox(Formato("Blocco %s non trovato nell'elenco dei blocchi nel file %s", blocco, file));
        return false;
    }
    CadBlockDef* def = nullptr;
    try {
        // An exception and a null result are brought together here, so both end in the one message
        // below. A failure already reported by SegnalaLibreria therefore gets this second, more
        // general message too.
        def = GetBloccoDaLibreria(blocco, CartellaDwg() + file);
    } catch (const CadErrore&) {
        def = nullptr;
    }
    if (!def) {
        MessageBox(Formato("Errore nell'inserimento del blocco %s", blocco));
        return false;
    }
    return true;
}

// Places the block by the lower-left corner of its extents, not by its base point. With a target
// of (100, 50) and extents starting at (90, 45), it is moved by (10, 5). The same holds for a
// mirrored insertion: x is still the left edge of what is drawn.
CadGraphic* CDisegnoProduzione::InsertBlock(const Inserimento& ins) {
    QString layer = ins.layer;
    if (!PreparaBlocco(ins.blocco, ins.file, layer)) return nullptr;
    CadGraphic* g = nullptr;
    try {
        g = Verifica(
            Riferimento(m_pGraphics, "Graphics")
                ->InsertBlock(ins.blocco, ins.x, ins.y, ins.z, ins.sx, ins.sy, ins.sz, ins.rotazione),
            "Graphics.AddBlockInsertion");
        if (!layer.isEmpty()) Verifica(g->SetLayer(layer), "Graphic.Properties.Layer");
        // The rectangle's top() holds the smallest y, which is the lower edge in the drawing.
        const QRectF e = Verifica(g->Extents(), "Graphic.GetExtents");
        const double dx = ins.x - e.left(), dy = ins.y - e.top();
        if (dx != 0 || dy != 0) g->Move(dx, dy, 0);
        return g;
    } catch (const std::exception&) {
        // No half-placed insertion is left behind, but the block definition stays in the drawing.
        if (g) g->Remove();
        MessageBox(Formato("Errore nell'inserimento del blocco %s", ins.blocco));
        return nullptr;
    }
}

// Unlike InsertBlock, this ignores the file and layer in ins and takes both from the block table,
// then aligns one edge of the extents to the given point according to anchor.
CadGraphic* CDisegnoProduzione::InsertBlockAnchored(const Inserimento& ins, int anchor) {
    QString layer;
    if (!PreparaBlocco(ins.blocco, QString(), layer)) return nullptr;
    CadGraphic* g = nullptr;
    try {
        g = Verifica(
            Riferimento(m_pGraphics, "Graphics")
                ->InsertBlock(ins.blocco, ins.x, ins.y, ins.z, ins.sx, ins.sy, ins.sz, ins.rotazione),
            "Graphics.AddBlockInsertion");
        const QRectF e = Verifica(g->Extents(), "Graphic.GetExtents");
        // Without a table layer the block stays where its base point put it, and anchor has no
        // effect.
        if (layer.isEmpty()) return g;
        const double minX = e.left(), minY = e.top(), maxY = e.bottom();
        const double W = e.width(), H = e.height(), R = ins.rotazione, X = ins.x, Y = ins.y;
        // The left edge goes to X unless the case below changes it. With X = 200, minX = 10 and W
        // = 40, dx is 190. For anchor 2 with a negative rotation dx becomes 150, and the right
        // edge lands on 200 instead. An unknown anchor gets the horizontal shift alone.
        double dx = X - minX, dy = 0;
        switch (anchor) {
        case 0:
            dy = R < 0 ? maxY - Y : 0;
            break;
        case 1:
            dy = Y - minY;
            break;
        case 2:
            if (R < 0) dx -= W;
            break;
        case 3:
            dy = Y - maxY;
            break;
        case 4:
            dy = Y - minY - H;
            break;
        case 5:
            dy = maxY - Y;
            break;
        default:
            break;
        }
        g->Move(dx, dy, 0);
        Verifica(g->SetLayer(layer), "Graphic.Properties.Layer");
        return g;
    } catch (const CadErrore& e) {
        if (g) g->Remove();
        MessageBox(e.Testo(), e.chiamata);
        MessageBox(QStringLiteral("Errore nell'inserimento del blocco OMEGA"));
        return nullptr;
    } catch (const std::exception&) {
        if (g) g->Remove();
        MessageBox(QStringLiteral("Errore nell'inserimento del blocco OMEGA"));
        return nullptr;
    }
}

// Inserts one record's block, aligned to the module or to an earlier record, and writes the
// resulting box back into R. Later records read that box through their references, so the records
// of a list have to be inserted in list order. index is the place the references count back from.
CadGraphic* CDisegnoProduzione::InsertRecordBlock(infoDwg& R, double X, double Y, const QString& layer,
                                                  const infoPannelliSezione& module, int index,
                                                  std::vector<infoDwg>& list) {
    QString layerTabella;
    if (!PreparaBlocco(R.blocco, QString(), layerTabella)) return nullptr;
    CadGraphic* g = nullptr;
    try {
        // The record's rotation; -1 is its "not set".
        const double rotazione = R.valori[0] == -1 ? 0.0 : R.valori[0];
        g = Verifica(Riferimento(m_pGraphics, "Graphics")
                         ->InsertBlock(R.blocco, X, Y + R.offsetY, 0, 1, 1, 0, rotazione),
                     "Graphics.AddBlockInsertion");
        // The caller's layer is the one applied; the table's layer is not used here.
        if (!layer.isEmpty()) Verifica(g->SetLayer(layer), "Graphic.Properties.Layer");
        // 1.
        const QRectF e = Verifica(g->Extents(), "Graphic.GetExtents");
        const double minX = e.left(), minY = e.top(), W = e.width(), H = e.height();
        // The shift that would bring the lower-left corner to (X, Y + offsetY). The steps below
        // add to it or replace it, and the block is moved once they are done.
        double tx = X - minX, ty = (Y + R.offsetY) - minY;
        // The record a reference names: that many places earlier in the list.
        auto riferimento = [&](short n) -> const infoDwg* {
            // With index 5 and n = 2 this gives list[3]. A zero or negative n, or one that reaches
            // before the start of the list, gives null and the alignment step is skipped.
            const int i = index - n;
            return n > 0 && i >= 0 && i < int(list.size()) ? &list[size_t(i)] : nullptr;
        };
        // 2. Horizontally against the module.
        if (R.fattoreX >= 0 && R.riferimentoX == 0) {
            // base is the absolute x to align to; code 1 puts the left edge there, 0 the right
            // edge and 2 the centre. It already contains X, which is why the move takes X off
            // again. With X = 1000, an inner length of 600, factor 0.5, offset 20 and W = 100,
            // code 2 gives a left edge of 1270 and a centre of 1320.
            const double base = module.LunghezzaInterna * R.fattoreX + X + R.offsetX;
            if (R.allineamentoH == 1) tx += base;
            if (R.allineamentoH == 0) tx += base - W;
            if (R.allineamentoH == 2) tx += base - W / 2;
        }
        // 3. Vertically against the module.
        if (R.fattoreY > 0 && R.riferimentoY == 0) {
            const double base = module.AltezzaModulo * R.fattoreY + R.offsetY;
            // Code 4 aligns the lower edge, 3 the upper edge and 2 the middle.
            if (R.allineamentoV == 4) ty += base;
            if (R.allineamentoV == 3) ty += base - H;
            if (R.allineamentoV == 2) ty += base - H / 2;
        }
        // 4. Horizontally against the reference record.
        if (R.fattoreX >= 0 && R.riferimentoX > 0)
            if (const infoDwg* Q = riferimento(R.riferimentoX)) {
                // The factor picks a point across the reference's recorded box: 0 is its left
                // edge, 0.5 its middle and 1 its right edge.
                const double base = Q->larghezza * R.fattoreX + Q->posizioneX;
                if (R.allineamentoH == 1) tx += base + R.offsetX;
                if (R.allineamentoH == 0) tx += base + R.offsetX - W;
                if (R.allineamentoH == 2) tx += base - W / 2;
            }
        // 5. Vertically against the reference record.
        if (R.fattoreY >= 0 && R.riferimentoY >= 1 && R.allineamentoV != -1)
            if (const infoDwg* Q = riferimento(R.riferimentoY)) {
                const double base = Q->altezza * R.fattoreY + Q->posizioneY;
                switch (R.allineamentoV) {
                case 2:
                    ty += base - H / 2 + R.offsetY;
                    break;
                case 3:
                    ty += base - H + R.offsetY;
                    break;
                case 4:
                    ty += base + R.offsetY;
                    break;
                case 5:
                    // Codes 5 and 6 replace ty instead of adding to it, so factor and offset play
                    // no part. Code 5 lines up the upper edges: a reference at 300 with height 200
                    // and H = 50 puts the lower edge at 450 and the upper at 500. Code 6 lines up
                    // the lower edges.
                    ty = Q->posizioneY + Q->altezza - minY - H;
                    break;
                case 6:
                    ty = Q->posizioneY - minY;
                    break;
                default:
                    break;
                }
            }
        // 6.
        if (R.fattoreY == 0 && R.riferimentoY == 0) {
            // With no factor and no reference, Y + offsetY itself is the line to align to. At 500
            // with H = 100, code 2 puts the lower edge at 450 and code 3 at 400; other codes leave
            // it at 500.
            if (R.allineamentoV == 2) ty -= H / 2;
            if (R.allineamentoV == 3) ty -= H;
        }
        // 7.
        g->Move(tx - X, 0, 0);
        // A negative factor or reference leaves the block at the height where it was inserted.
        if (R.fattoreY >= 0 && R.riferimentoY >= 0) g->Move(0, ty, 0);
        // 8. Mirrored as the section drawing mirrors it: the flag with a
        // mirror factor above 0 (the flag alone marks a record the unit moved).
        CadDoc* doc = Riferimento(m_pDoc, "Document");
        if (R.flag[0] != 0 && R.valori[1] > 0) {
            // The mirror works on the document's selection, so whatever was selected before has to
            // be cleared or it would be mirrored along with g.
            doc->Selection().Clear();
            g->Select();
            MirrorSelection(true);
            doc->Selection().Clear();
        }
        // 9.
        auto registra = [&] {
            // The box is measured from the drawing, not calculated, so it includes the rotation,
            // the moves and the mirroring.
            const QRectF r = Verifica(g->Extents(), "Graphic.GetExtents");
            R.posizioneX = r.left();
            R.larghezza = r.width();
            R.posizioneY = r.top();
            R.altezza = r.height();
        };
        registra();
        // 10. To the target size, about the lower-left corner.
        if (R.larghezzaMax >= 0 && R.altezzaMax >= 0 && R.larghezza > 0 && R.altezza > 0) {
            // The translation keeps the lower-left corner still while the block is scaled. With
            // left edge 100, width 50 and target 200, sx is 4 and the shift is -300: x = 100 stays
            // at 100 and x = 150 goes to 300. The check above keeps a zero width or height out of
            // these divisions.
            const double sx = R.larghezzaMax / R.larghezza, sy = R.altezzaMax / R.altezza;
            CadMatrix m = CadIdentity();
            m[0][0] = sx;
            m[1][1] = sy;
            m[3][0] = R.posizioneX * (1 - sx);
            m[3][1] = R.posizioneY * (1 - sy);
            g->Transform(m);
            doc->Selection().Clear();
            // Measured again, so that later records align to the scaled size.
            registra();
        }
        return g;
    } catch (const CadErrore& e) {
        if (g) g->Remove();
        MessageBox(e.Testo(), e.chiamata);
        MessageBox(Formato("Errore nell'inserimento del blocco %s", R.blocco));
        return nullptr;
    } catch (const std::exception&) {
        if (g) g->Remove();
        MessageBox(Formato("Errore nell'inserimento del blocco %s", R.blocco));
        return nullptr;
    }
}

// Draws the base frame under one view: the adjustable feet, if the offer has them, and then the
// frame's lines. y is the top of the frame, and the height B is measured downwards from it.
void CDisegnoProduzione::InsertStructureBlocks(double leftX, double rightX, double y, int, int vista) {
    COffer* o = Offerta();
    if (!o) return;
    // 1.
    double B = o->GetAltezzaBasamento(0);
    const double P = o->GetProfiloSerie(-1);
    CadLayer* interno =
        Verifica(Riferimento(m_pLayers, "Layers")->Item(QStringLiteral("int")), "Layers.Item");
    // 2.
    if (m_bFoglioPannelli) return;
    // 3. The adjustable feet.
    if (o->PIEDINIREG != 0 && vista < 5) {
        // H is taken before B is reduced, so the feet start at the bottom of the full height and
        // the frame's lines use what remains above them. With y = 1000 and B = 300, the feet are
        // placed at 700 and the frame's lower line is drawn at 900.
        const double H = y - B;
        B -= 200;
        Inserimento piede;
        piede.blocco = QString::asprintf("PR%d", 200);
        // Because the file is given, PreparaBlocco skips the table lookup and the layer set below
        // is kept.
        piede.file = kLibreriaStruttura;
        piede.layer = QStringLiteral("Struttura");
        piede.y = H;
        piede.sz = H;
        piede.x = leftX + 7.5;
        InsertBlock(piede);
        // Views 1 and 3 also get the intermediate feet, limited to those belonging to the current
        // module. The same record is reused with a new x each time.
        if (vista == 1 || vista == 3)
            for (const infoPiedino& p : o->Piedini)
                if (p.modulo == o->ModuloCorrente) {
                    piede.x = leftX + p.posizione;
                    InsertBlock(piede);
                }
        // x is the left edge of the mirrored foot, 157.5 inside the outer right end. The negative
        // scale is set last so that the feet before it are not mirrored.
        piede.x = rightX + 2 * P - 150 - 7.5;
        piede.sx = -1;
        InsertBlock(piede);
    }
    // 4.
    o->VistaCorrente = short(vista);
    // 5. The base frame's lines.
    auto linea = [&](double x1, double y1, double x2, double y2) {
        return interno->AddLine(QPointF(x1, y1), QPointF(x2, y2));
    };
    // rightX does not include the two profile widths: with rightX = 1000 and P = 50 the outer end
    // is at 1100.
    const double R = rightX + 2 * P;
    if (GetLineaProdotto() == 2) {
        if (rightX - leftX > 0) {
            linea(leftX + 50, y - B, R - 50, y - B);
            linea(leftX + 5, y, leftX + 50, y - B);
            linea(R - 5, y, R - 50, y - B);
        }
        return;
    }
    // The uprights and the lower line follow B, while the short marks sit at fixed distances of
    // 25, 50 and 75 below y.
    const double righe[][4] = {
        {leftX + 7.5, y - B, R - 7.5, y - B},
        {leftX + 35, y - 50, leftX + 55, y - 50},
        {R - 35, y - 50, R - 15, y - 50},
        {leftX + 77.5, y - 25, leftX + 86, y - 25},
        {leftX + 77.5, y - 75, leftX + 86, y - 75},
        {R - 77.5, y - 25, R - 69, y - 25},
        {R - 77.5, y - 75, R - 69, y - 75},
        {leftX + 7.5, y - B, leftX + 7.5, y},
        {leftX + 62.5, y - B, leftX + 62.5, y},
        {R - 7.5, y - B, R - 7.5, y},
        {R - 62.5, y - B, R - 62.5, y},
    };
    for (const auto& r : righe)
        SetPenColor(linea(r[0], r[1], r[2], r[3]), -3);
}

} // namespace zan
