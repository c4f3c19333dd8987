#include "platform/cad/CadDxf.h"

#include <QFile>
#include <QTemporaryFile>
#include <QtMath>
#include <cmath>
#include <cstdio>
#include <dxflib/dl_dxf.h>
#include <map>
#include <memory>
#include <set>

namespace zan {

namespace {

// Text as the format holds it: printable ASCII as it is, a control
// character (a line break would end the value) as a blank, any other
// character as its \U+XXXX escape (one for each UTF-16 unit: the format's
// escape has four digits).
std::string s(const QString& t) {
    std::string out;
    out.reserve(size_t(t.size()));
    for (const QChar qc : t) {
        const char16_t c = qc.unicode();
        if (c < 0x20 || c == 0x7F) {
            out += ' ';
        } else if (c < 0x80) {
            out += char(c);
        } else {
            char buf[16];
            std::snprintf(buf, sizeof buf, "\\U+%04X", unsigned(c));
            out += buf;
        }
    }
    return out;
}

bool finito(const CadPoint& p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

bool finita(const CadEntity& e) {
    if (!finito(e.a) || !finito(e.b) || !finito(e.c)) return false;
    for (const CadPoint& p : e.punti)
        if (!finito(p)) return false;
    return std::isfinite(e.larghezza) && std::isfinite(e.scalaX) && std::isfinite(e.scalaY) &&
           std::isfinite(e.scalaLinea) && std::isfinite(e.scalaPattern) && std::isfinite(e.rotazione) &&
           std::isfinite(e.raggio) && std::isfinite(e.altezzaTesto);
}

DL_Attributes attributi(const CadEntity& e) {
    // A colour the format cannot hold (negative: the drawing's special pens) is the layer's.
    const int colore = e.colore >= 0 && e.colore <= 256 ? e.colore : 256;
    const std::string tipo = e.stileLinea == QLatin1String("DASHED") ? "DASHED" : "BYLAYER";
    return DL_Attributes(s(e.layer), colore, 0, tipo, e.scalaLinea > 0 ? e.scalaLinea : 1.0);
}

// A linear dimension's measure as its text shows it: the value between its
// prefix and suffix ("<>" in its own text stands for the value).
std::string testoQuota(const CadEntity& e) {
    const double misura = e.verticale ? std::abs(e.b.y - e.a.y) : std::abs(e.b.x - e.a.x);
    const QString v = QString::number(misura, 'f', 0);
    return s(e.testo.isEmpty() ? v : QString(e.testo).replace(QStringLiteral("<>"), v));
}

// Whether block `da` inserts block `a`, directly or through others.
bool inserisce(const CadDrawing& d, const QString& da, const QString& a, std::set<QString>& visti) {
    const CadBlock* b = d.FindBlock(da);
    if (!b || !visti.insert(da).second) return false;
    for (const CadEntity& e : b->entita)
        if (e.tipo == CadKind::Insert && (e.blocco == a || inserisce(d, e.blocco, a, visti))) return true;
    return false;
}

// An insertion is written when its block is there and, inside block
// `dentro`, when that block does not come back to `dentro`: a reader
// could not draw it.
bool scrivibile(const CadDrawing& d, const CadEntity& e, const QString& dentro = QString()) {
    if (e.tipo != CadKind::Insert) return true;
    if (!d.FindBlock(e.blocco)) return false;
    std::set<QString> visti;
    return dentro.isEmpty() || (e.blocco != dentro && !inserisce(d, e.blocco, dentro, visti));
}

// A linear dimension's scale of the common style: its own text height, when given.
double scalaQuota(const CadEntity& e, const CadStileQuote& stile) {
    return e.altezzaTesto > 0 && stile.testo > 0 ? e.altezzaTesto / stile.testo : 1.0;
}

// Where a linear dimension's measure stands, across the dimension line (the
// line's own coordinate, outward past the gap): its base line, and the middle
// of the text, which is the text point its DIMENSION names.
struct PostoTesto {
    double base, mezzo;
};
PostoTesto postoTesto(const CadEntity& e, const CadStileQuote& stile) {
    const double scala = scalaQuota(e, stile);
    const double vl = e.verticale ? e.c.x : e.c.y;
    // Upright along a vertical line, the text grows leftward.
    const double verso = e.verticale ? -1 : 1;
    const double distanza = stile.distanza * scala, altezza = stile.testo * scala;
    return {vl + verso * distanza, vl + verso * (distanza + altezza / 2)};
}

// The drawing's dimension variables: the dimension style's record holds them by
// its own group codes, the header by their names (a reader that builds each
// dimension itself, rather than drawing its block, takes them from there).
struct VariabileQuota {
    const char* nome;
    int codice; // in the style's record
    bool intera;
    double valore;
};
std::vector<VariabileQuota> variabiliQuota(const CadStileQuote& stile) {
    return {
        {"$DIMSCALE", 40, false, 1.0},
        {"$DIMASZ", 41, false, stile.freccia},
        {"$DIMEXO", 42, false, stile.scostamento},
        {"$DIMDLI", 43, false, 3.75},
        {"$DIMEXE", 44, false, stile.estensione},
        {"$DIMTIH", 73, true, 0},
        {"$DIMTOH", 74, true, 0},
        {"$DIMTAD", 77, true, 1},
        {"$DIMZIN", 78, true, 8},
        {"$DIMTXT", 140, false, stile.testo},
        {"$DIMCEN", 141, false, 2.5},
        {"$DIMALTF", 143, false, 0.03937007874016},
        {"$DIMGAP", 147, false, stile.distanza},
        {"$DIMALTD", 171, true, 3},
        {"$DIMTOFL", 172, true, 1},
        {"$DIMDEC", 271, true, 2},
        {"$DIMTDEC", 272, true, 2},
        {"$DIMALTTD", 274, true, 3},
        {"$DIMDSEP", 278, true, 44},
        {"$DIMTOLJ", 283, true, 0},
        {"$DIMTZIN", 284, true, 8},
    };
}

// The geometry of a linear dimension, as the block its DIMENSION names:
// extension lines, the dimension line with open arrows, the measure.
void scriviGeometriaQuota(DL_Dxf& dxf, DL_WriterA& dw, const CadEntity& e, const CadStileQuote& stile) {
    const DL_Attributes a("0", 0, 0, "BYBLOCK", 1.0);
    const double scala = scalaQuota(e, stile);
    const double freccia = stile.freccia * scala, oltre = stile.estensione * scala / 2;
    const double altezza = stile.testo * scala;
    // In the dimension's own frame: u along the measure, v across it.
    auto punto = [&](double u, double v) { return e.verticale ? std::pair{v, u} : std::pair{u, v}; };
    const double u1 = e.verticale ? e.a.y : e.a.x, u2 = e.verticale ? e.b.y : e.b.x;
    const double v1 = e.verticale ? e.a.x : e.a.y, v2 = e.verticale ? e.b.x : e.b.y;
    const double vl = e.verticale ? e.c.x : e.c.y;
    auto linea = [&](double ua, double va, double ub, double vb) {
        const auto [x1, y1] = punto(ua, va);
        const auto [x2, y2] = punto(ub, vb);
        dxf.writeLine(dw, DL_LineData(x1, y1, 0, x2, y2, 0), a);
    };
    for (const auto& [u, v] : {std::pair{u1, v1}, std::pair{u2, v2}}) {
        const double verso = vl >= v ? 1 : -1;
        linea(u, v + verso * std::min(stile.scostamento * scala, std::abs(vl - v)), u, vl + verso * oltre);
    }
    linea(u1, vl, u2, vl);
    const double dir = u2 >= u1 ? 1 : -1;
    for (const auto& [u, d] : {std::pair{u1, dir}, std::pair{u2, -dir}}) {
        linea(u, vl, u + d * freccia, vl + freccia / 3);
        linea(u, vl, u + d * freccia, vl - freccia / 3);
    }
    const auto [tx, ty] = punto((u1 + u2) / 2, postoTesto(e, stile).base);
    // Centred on its point, upright along the dimension line.
    dxf.writeText(dw,
                  DL_TextData(tx, ty, 0, tx, ty, 0, altezza, 1.0, 0, 1, 0, testoQuota(e), "Standard",
                              e.verticale ? M_PI / 2 : 0.0),
                  a);
}

// A linear dimension written by hand, so that it names its geometry block.
void scriviQuota(DL_WriterA& dw, const CadEntity& e, const DL_Attributes& a, const std::string& blocco,
                 const CadStileQuote& stile) {
    const double scala = scalaQuota(e, stile);
    const double mezzo = postoTesto(e, stile).mezzo;
    const double mx = e.verticale ? mezzo : (e.a.x + e.b.x) / 2;
    const double my = e.verticale ? (e.a.y + e.b.y) / 2 : mezzo;
    dw.entity("DIMENSION");
    dw.dxfString(100, "AcDbEntity");
    dw.entityAttributes(a);
    dw.dxfString(100, "AcDbDimension");
    dw.dxfString(2, blocco);
    dw.dxfReal(10, e.c.x);
    dw.dxfReal(20, e.c.y);
    dw.dxfReal(30, 0.0);
    dw.dxfReal(11, mx);
    dw.dxfReal(21, my);
    dw.dxfReal(31, 0.0);
    dw.dxfInt(70, 32); // rotated, its block drawn for it alone
    dw.dxfInt(71, 5);
    dw.dxfInt(72, 1);
    dw.dxfReal(41, 1.0);
    dw.dxfString(1, s(e.testo));
    dw.dxfString(3, "Standard");
    dw.dxfString(100, "AcDbAlignedDimension");
    dw.dxfReal(13, e.a.x);
    dw.dxfReal(23, e.a.y);
    dw.dxfReal(33, 0.0);
    dw.dxfReal(14, e.b.x);
    dw.dxfReal(24, e.b.y);
    dw.dxfReal(34, 0.0);
    dw.dxfReal(50, e.verticale ? 90.0 : 0.0);
    dw.dxfString(100, "AcDbRotatedDimension");
    // Its own text height, as a scale of the common style.
    dw.dxfString(1001, "ACAD");
    dw.dxfString(1000, "DSTYLE");
    dw.dxfString(1002, "{");
    dw.dxfInt(1070, 40);
    dw.dxfReal(1040, scala);
    dw.dxfString(1002, "}");
}

void scrivi(DL_Dxf& dxf, DL_WriterA& dw, const CadEntity& e, const CadStileQuote& stile,
            const std::string& bloccoQuota = {}) {
    const DL_Attributes a = attributi(e);
    switch (e.tipo) {
    case CadKind::Line:
        dxf.writeLine(dw, DL_LineData(e.a.x, e.a.y, 0, e.b.x, e.b.y, 0), a);
        break;
    case CadKind::Polyline:
        dxf.writePolyline(dw, DL_PolylineData(int(e.punti.size()), 0, 0, e.chiusa ? 1 : 0), a);
        for (const CadPoint& p : e.punti)
            dxf.writeVertex(dw, DL_VertexData(p.x, p.y, 0, 0));
        dxf.writePolylineEnd(dw);
        break;
    case CadKind::Hatch: {
        if (e.punti.size() < 3) break;
        dxf.writeHatch1(dw, DL_HatchData(1, false, e.scalaPattern, 0, s(e.pattern)), a);
        dxf.writeHatchLoop1(dw, DL_HatchLoopData(int(e.punti.size())));
        for (size_t i = 0; i < e.punti.size(); ++i) {
            const CadPoint& p = e.punti[i];
            const CadPoint& q = e.punti[(i + 1) % e.punti.size()];
            dxf.writeHatchEdge(dw, DL_HatchEdgeData(p.x, p.y, q.x, q.y));
        }
        dxf.writeHatchLoop2(dw, DL_HatchLoopData(int(e.punti.size())));
        dxf.writeHatch2(dw, DL_HatchData(1, false, e.scalaPattern, 0, s(e.pattern)), a);
        break;
    }
    case CadKind::DoubleLine: {
        const auto c = ContornoDoppiaLinea(e);
        if (!c) break;
        dxf.writePolyline(dw, DL_PolylineData(4, 0, 0, 1), a);
        for (const CadPoint& v : *c)
            dxf.writeVertex(dw, DL_VertexData(v.x, v.y, 0, 0));
        dxf.writePolylineEnd(dw);
        break;
    }
    case CadKind::Dimension: {
        if (!bloccoQuota.empty()) {
            scriviQuota(dw, e, a, bloccoQuota, stile);
            break;
        }
        const double angolo = e.verticale ? M_PI / 2 : 0.0; // the library takes radians
        const double mezzo = postoTesto(e, stile).mezzo;
        const double mx = e.verticale ? mezzo : (e.a.x + e.b.x) / 2;
        const double my = e.verticale ? (e.a.y + e.b.y) / 2 : mezzo;
        // A dimension's own text height scales the common style.
        const double scala = scalaQuota(e, stile);
        DL_DimensionData dd(e.c.x, e.c.y, 0, mx, my, 0, 0, 5, 1, 1.0, s(e.testo), "Standard", 0, 1.0, scala);
        dd.arrow1Flipped = dd.arrow2Flipped = false; // the library's constructor leaves them unset

        const DL_DimLinearData dl(e.a.x, e.a.y, 0, e.b.x, e.b.y, 0, angolo, 0);
        dxf.writeDimLinear(dw, dd, dl, a);
        break;
    }
    case CadKind::Text: {
        // Its first parameter, when given, is its height; else the box gives it.
        const double h = e.altezzaTesto > 0            ? e.altezzaTesto
                         : e.parametro1 > 0            ? double(e.parametro1)
                         : std::abs(e.b.y - e.a.y) > 0 ? std::abs(e.b.y - e.a.y) * 0.8
                                                       : 25.0;
        const double x = std::min(e.a.x, e.b.x), y = std::min(e.a.y, e.b.y);
        dxf.writeText(dw, DL_TextData(x, y, 0, x, y, 0, h, 1.0, 0, 0, 0, s(e.testo), "Standard", 0), a);
        break;
    }
    case CadKind::Insert:
        dxf.writeInsert(dw,
                        DL_InsertData(s(e.blocco), e.a.x, e.a.y, 0, e.scalaX, e.scalaY, 1,
                                      e.rotazione * 180.0 / M_PI, 1, 1, 0, 0),
                        a);
        break;
    case CadKind::Circle:
        dxf.writeCircle(dw, DL_CircleData(e.a.x, e.a.y, 0, e.raggio), a);
        break;
    case CadKind::Leader: {
        if (e.punti.size() < 2) break;
        const double h = e.altezzaTesto > 0 ? e.altezzaTesto : stile.testo;
        const DL_LeaderData ld(1, 0, 3, 0, 0, h, 0, int(e.punti.size()));
        dxf.writeLeader(dw, ld, a);
        for (const CadPoint& p : e.punti)
            dxf.writeLeaderVertex(dw, DL_LeaderVertexData(p.x, p.y, 0));
        dxf.writeLeaderEnd(dw, ld);
        // Its text stands beside the last point, on the same layer.
        if (!e.testo.isEmpty()) {
            const CadPoint& t = e.punti.back();
            dxf.writeText(
                dw, DL_TextData(t.x, t.y, 0, t.x, t.y, 0, h, 1.0, 0, 0, 0, s(e.testo), "Standard", 0), a);
        }
        break;
    }
    }
}

} // namespace

bool WriteDxf(const CadDrawing& d, const QString& path, QString* errore) {
    auto fallito = [&](const QString& perche) {
        if (errore) *errore = perche;
        return false;
    };
    for (const CadEntity& e : d.Entities())
        if (!finita(e)) return fallito(QStringLiteral("a coordinate of the drawing is not finite"));
    for (const auto& [nome, b] : d.Blocks())
        for (const CadEntity& e : b.entita)
            if (!finita(e))
                return fallito(QStringLiteral("a coordinate of block %1 is not finite").arg(nome));

    // Written into a file of its own beside the target and renamed over it once complete.
    QString temp;
    {
        QTemporaryFile t(path + QStringLiteral(".XXXXXX"));
        t.setAutoRemove(false);
        if (!t.open()) return fallito(QStringLiteral("cannot write beside %1").arg(path));
        temp = t.fileName();
    }
    DL_Dxf dxf;
    std::unique_ptr<DL_WriterA> dw(dxf.out(QFile::encodeName(temp).constData(), DL_VERSION_2000));
    if (!dw || dw->openFailed()) {
        QFile::remove(temp);
        return fallito(QStringLiteral("cannot write %1").arg(temp));
    }

    const CadStileQuote& stile = d.StileQuote();
    const std::vector<VariabileQuota> variabili = variabiliQuota(stile);
    dxf.writeHeader(*dw);
    dw->dxfString(9, "$DIMSTYLE");
    dw->dxfString(2, "Standard");
    dw->dxfString(9, "$DIMTXSTY");
    dw->dxfString(7, "Standard");
    for (const VariabileQuota& v : variabili) {
        dw->dxfString(9, v.nome);
        if (v.intera)
            dw->dxfInt(70, int(v.valore));
        else
            dw->dxfReal(40, v.valore);
    }
    // The drawing's extents, so that a viewer opens on the drawing.
    if (const auto ext = d.Extents()) {
        dw->dxfString(9, "$EXTMIN");
        dw->dxfReal(10, ext->left());
        dw->dxfReal(20, ext->top());
        dw->dxfReal(30, 0.0);
        dw->dxfString(9, "$EXTMAX");
        dw->dxfReal(10, ext->right());
        dw->dxfReal(20, ext->bottom());
        dw->dxfReal(30, 0.0);
    }
    dw->sectionEnd();
    dw->sectionTables();
    dxf.writeVPort(*dw);
    double trattini[2] = {12.0, -6.0};
    dw->tableLinetypes(4);
    dxf.writeLinetype(*dw, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
    dxf.writeLinetype(*dw, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
    dxf.writeLinetype(*dw, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
    dxf.writeLinetype(*dw, DL_LinetypeData("DASHED", "Dashed __ __ __", 0, 2, 18.0, trattini));
    dw->tableEnd();
    dw->tableLayers(int(d.Layers().size()));
    for (const QString& l : d.Layers()) {
        // A hidden layer is written with its colour negated, as the format marks a layer off.
        // A layer's colour is one of the palette's 1 to 255 (0 and 256 only mean "as the block" and
        // "as the layer", and 0 could not be negated); another is the usual 7.
        const int dato = d.LayerColour(l).value_or(DL_Codes::black);
        const int colore = dato >= 1 && dato <= 255 ? dato : 7;
        dxf.writeLayer(*dw, DL_LayerData(s(l), 0),
                       DL_Attributes("", d.LayerVisible(l) ? colore : -colore, 100, "CONTINUOUS", 1.0));
    }
    dw->tableEnd();
    dw->tableStyle(1);
    // One text style, naming a free font with the usual sans metrics (its
    // file, and its family as the format's extended data); another program
    // substitutes its own when it lacks it. Written by hand: the library's
    // style record leaves the font file empty.
    dw->dxfString(0, "STYLE");
    const unsigned long stileTesto = dw->handle();
    dw->dxfString(100, "AcDbSymbolTableRecord");
    dw->dxfString(100, "AcDbTextStyleTableRecord");
    dw->dxfString(2, "Standard");
    dw->dxfInt(70, 0);
    dw->dxfReal(40, 0.0);
    dw->dxfReal(41, 1.0);
    dw->dxfReal(50, 0.0);
    dw->dxfInt(71, 0);
    dw->dxfReal(42, 2.5);
    dw->dxfString(3, "LiberationSans-Regular.ttf");
    dw->dxfString(4, "");
    dw->dxfString(1001, "ACAD");
    dw->dxfString(1000, "Liberation Sans");
    dw->dxfInt(1071, 0);
    dw->tableEnd();
    dxf.writeView(*dw);
    dxf.writeUcs(*dw);
    dw->tableAppid(1);
    dxf.writeAppid(*dw, "ACAD");
    dw->tableEnd();
    // The dimension style, by hand too: it names the text style above by its handle.
    dw->dxfString(0, "TABLE");
    dw->dxfString(2, "DIMSTYLE");
    dw->handle();
    dw->dxfString(100, "AcDbSymbolTable");
    dw->dxfInt(70, 1);
    dw->dxfString(100, "AcDbDimStyleTable");
    dw->dxfInt(71, 0);
    dw->dxfString(0, "DIMSTYLE");
    dw->handle(105);
    dw->dxfString(100, "AcDbSymbolTableRecord");
    dw->dxfString(100, "AcDbDimStyleTableRecord");
    dw->dxfString(2, "Standard");
    dw->dxfInt(70, 0);
    for (const VariabileQuota& v : variabili)
        if (v.intera)
            dw->dxfInt(v.codice, int(v.valore));
        else
            dw->dxfReal(v.codice, v.valore);
    dw->dxfHex(340, int(stileTesto));
    dw->dxfString(0, "ENDTAB");
    // Each linear dimension, in the model and in the blocks, has a block of
    // its geometry, for the programs that show a dimension by its block.
    std::vector<std::pair<const CadEntity*, std::string>> quote;
    std::map<const CadEntity*, std::string> bloccoQuota;
    auto conta = [&](const CadEntity& e) {
        if (e.tipo != CadKind::Dimension) return;
        quote.emplace_back(&e, "*D" + std::to_string(quote.size() + 1));
        bloccoQuota[&e] = quote.back().second;
    };
    for (const CadEntity& e : d.Entities())
        conta(e);
    for (const auto& [nome, b] : d.Blocks())
        for (const CadEntity& e : b.entita)
            conta(e);
    auto nomeQuota = [&](const CadEntity& e) {
        const auto it = bloccoQuota.find(&e);
        return it == bloccoQuota.end() ? std::string() : it->second;
    };
    dxf.writeBlockRecord(*dw);
    for (const auto& [nome, b] : d.Blocks())
        dxf.writeBlockRecord(*dw, s(nome));
    for (const auto& [e, n] : quote)
        dxf.writeBlockRecord(*dw, n);
    dw->tableEnd();
    dw->sectionEnd();

    dw->sectionBlocks();
    for (const char* spazio : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
        dxf.writeBlock(*dw, DL_BlockData(spazio, 0, 0.0, 0.0, 0.0));
        dxf.writeEndBlock(*dw, spazio);
    }
    for (const auto& [nome, b] : d.Blocks()) {
        dxf.writeBlock(*dw, DL_BlockData(s(nome), 0, 0.0, 0.0, 0.0));
        for (const CadEntity& e : b.entita)
            if (scrivibile(d, e, nome)) scrivi(dxf, *dw, e, stile, nomeQuota(e));
        dxf.writeEndBlock(*dw, s(nome));
    }
    for (const auto& [e, n] : quote) {
        dxf.writeBlock(*dw, DL_BlockData(n, 1, 0.0, 0.0, 0.0));
        scriviGeometriaQuota(dxf, *dw, *e, stile);
        dxf.writeEndBlock(*dw, n);
    }
    dw->sectionEnd();

    dw->sectionEntities();
    for (size_t i = 0; i < d.Entities().size(); ++i)
        if (scrivibile(d, d.Entities()[i]))
            scrivi(dxf, *dw, d.Entities()[i], stile, nomeQuota(d.Entities()[i]));
    dw->sectionEnd();
    dxf.writeObjects(*dw);
    dxf.writeObjectsEnd(*dw);
    dw->dxfEOF();
    dw->close();
    dw.reset();
    // The library does not report a failed write (a full disk): a file that
    // does not end as written is not put in place.
    {
        QFile scritto(temp);
        const bool intero = scritto.open(QIODevice::ReadOnly) && scritto.size() > 4 &&
                            scritto.seek(scritto.size() - 4) && scritto.read(4) == "EOF\n";
        if (!intero) {
            scritto.close();
            QFile::remove(temp);
            return fallito(QStringLiteral("cannot write %1: the file was cut short").arg(path));
        }
    }

    QFile::setPermissions(temp, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    if (std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(temp);
        return fallito(QStringLiteral("cannot write %1").arg(path));
    }
    return true;
}

} // namespace zan
