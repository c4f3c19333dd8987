/*
 * Turns dxflib's callbacks into graphics, layers and blocks of a CadDoc. ReadDxfDrawing checks the
 * file, then hands a Lettore to DL_Dxf::in, which calls it back as the parse goes on. The
 * callbacks share m_dove, the list that new graphics go into: it starts at the drawing, moves to a
 * block between addBlock and endBlock, and is null while content is dropped. Errors do not stop
 * the parse: the first one is kept in errore, prendi then refuses further entities, and
 * ReadDxfDrawing reports it at the end.
 */
#include "platform/cad/CadDxfRead.h"

#include "platform/cad/CadNative.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <cmath>
#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>
#include <set>

namespace zan {

namespace {

// A text or a name of the file: UTF-8 when it is valid UTF-8, else the
// format's usual single-byte code page (taken as Latin-1), with its \U+XXXX
// escapes turned back into their characters.
QString q(const std::string& s) {
    // The decoder does its work when its result becomes a QString, so hasError is asked only after
    // that. One bad byte sends the whole string to Latin-1, not just the part around it.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString t = utf8(QByteArray::fromStdString(s));
    if (utf8.hasError()) t = QString::fromLatin1(s.c_str());
    if (!t.contains(QLatin1String("\\U+"))) return t;
    static const QRegularExpression escape(QStringLiteral("\\\\U\\+([0-9A-Fa-f]{4})"));
    QString out;
    // End of the last escape handled; the text between escapes is copied from here. "45\U+00B0 x"
    // gives "45", then the character 0x00B0, then " x".
    qsizetype da = 0;
    for (auto it = escape.globalMatch(t); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // One UTF-16 unit each: a pair of surrogates makes one character again.
        out += QStringView(t).mid(da, m.capturedStart() - da);
        out += QChar(char16_t(m.captured(1).toUInt(nullptr, 16)));
        da = m.capturedEnd();
    }
    return out + QStringView(t).mid(da);
}

// Holds references and pointers into the CadDoc it fills and owns no graphics, so the drawing must
// outlive it.
class Lettore : public DL_CreationAdapter {
public:
    Lettore(CadDoc& d, const CadDxfLimits& l) : m_doc(d), m_limiti(l), m_dove(&d.Graphics()) {}

    QString errore;
    CadDxfReport rapporto;

    // dxflib passes each code and value here before the callback of the entity they belong to, so
    // a bad number is on record before prendi is asked about that entity.
    void processCodeValuePair(unsigned int code, const std::string& value) override {
        // A coordinate, size or angle must be a finite number as written: the
        // library's own reading turns a "nan" into 0.
        if ((code >= 10 && code <= 59) || (code >= 110 && code <= 149) || (code >= 210 && code <= 239) ||
            (code >= 1010 && code <= 1059)) {
            // A decimal comma is accepted: "12,5" is checked as 12.5. Text that is no number at
            // all fails like an infinite one.
            const QByteArray t = QByteArray::fromStdString(value).trimmed().replace(',', '.');
            bool ok = false;
            const double v = t.toDouble(&ok);
            if (!ok || !std::isfinite(v)) fallisci(QStringLiteral("a coordinate is not finite"));
            return;
        }
        // Watches the section and the kind of each entity, to count the kinds not taken.
        if (code != 0 && !(code == 2 && m_attesaNome)) return;
        // Code 2 is also used for other names, such as those of blocks, so it counts as a section
        // name only when it follows a SECTION mark.
        if (code == 2) {
            m_sezione = value;
            m_attesaNome = false;
            return;
        }
        if (value == "SECTION") {
            m_attesaNome = true;
            return;
        }
        // Besides the entity kinds, the set holds the marks that structure a section (VERTEX,
        // SEQEND, BLOCK, ENDBLK, ENDSEC, EOF), which would otherwise be counted as skipped
        // entities.
        static const std::set<std::string> presi = {"LINE",   "CIRCLE", "ARC",    "POLYLINE", "LWPOLYLINE",
                                                    "VERTEX", "SEQEND", "TEXT",   "MTEXT",    "INSERT",
                                                    "BLOCK",  "ENDBLK", "ENDSEC", "EOF",      "DIMENSION"};
        if ((m_sezione == "ENTITIES" || m_sezione == "BLOCKS") && !presi.count(value))
            ++rapporto.skipped[q(value)];
    }

    // In DXF a negative layer colour means the layer is off: -3 gives colour 3, hidden. Values
    // outside 1 to 255 after dropping the sign, such as 0 or 256, become 7.
    void addLayer(const DL_LayerData& d) override {
        if (d.name.empty()) return;
        CadLayer* l = m_doc.Layers().Add(q(d.name));
        const int c = attributes.getColor();
        l->colour = std::abs(c) >= 1 && std::abs(c) <= 255 ? std::abs(c) : 7;
        l->SetVisible(c >= 0);
    }

    // Selects where the following entities go. The content of *Model_Space joins the drawing's own
    // graphics; other names starting with '*' leave m_dove null, so prendi turns their entities
    // away without counting them.
    void addBlock(const DL_BlockData& d) override {
        m_dove = nullptr; // model and paper space blocks, and a block met twice, take nothing
        if (d.name.empty()) return;
        if (d.name[0] == '*') {
            if (q(d.name).compare(QLatin1String("*Model_Space"), Qt::CaseInsensitive) == 0)
                m_dove = &m_doc.Graphics();
            return;
        }
        if (!finito(d.bpx, d.bpy, d.bpz)) return;
        const auto b = m_doc.Blocks().AddEmpty(q(d.name), QPointF(d.bpx, d.bpy));
        if (b) m_dove = &(*b)->Graphics();
    }
    void endBlock() override { m_dove = &m_doc.Graphics(); }

    void addLine(const DL_LineData& d) override {
        // prendi stands last in this test and in those of the other entities because it counts: it
        // must run only when a graphic will really be made.
        if (!finito(d.x1, d.y1, d.z1) || !finito(d.x2, d.y2, d.z2) || !prendi()) return;
        strato(m_dove->AddLine(d.x1, d.y1, d.x2, d.y2));
    }

    void addCircle(const DL_CircleData& d) override {
        if (!finito(d.cx, d.cy, d.radius) || !prendi()) return;
        // AddCircle gets the centre and a point one radius to its right: centre (2, 3) with radius
        // 5 passes (7, 3).
        strato(m_dove->AddCircle(QPointF(d.cx, d.cy), QPointF(d.cx + d.radius, d.cy)));
    }

    void addArc(const DL_ArcData& d) override {
        if (!finito(d.cx, d.cy, d.radius) || !finito(d.angle1, d.angle2, 0) || !prendi()) return;
        CadGraphic* g = CadNative::Make(*m_dove, CadGraphicKind::Arc);
        g->AddVertex(d.cx, d.cy, 0);
        g->radius = d.radius;
        // dxflib gives degrees and the graphic keeps radians: 90 becomes about 1.5708.
        g->SetProperty(QStringLiteral("M_StartAngle"), d.angle1 * M_PI / 180.0);
        g->SetProperty(QStringLiteral("M_FinishAngle"), d.angle2 * M_PI / 180.0);
        strato(g);
    }

    void addPolyline(const DL_PolylineData& d) override {
        // Cleared first, so that when this polyline is refused its vertices are dropped by
        // addVertex instead of joining the previous one.
        m_polilinea = nullptr;
        if (!prendi()) return;
        m_polilinea = CadNative::Make(*m_dove, CadGraphicKind::Polyline);
        m_polilinea->closed = d.flags & 1;
        strato(m_polilinea);
    }
    void addVertex(const DL_VertexData& d) override {
        if (!m_polilinea || !finito(d.x, d.y, d.z)) return;
        // Vertices are not counted as entities; each polyline is bounded separately by the same
        // number.
        if (m_polilinea->Vertices().size() >= size_t(m_limiti.maxEntities))
            return fallisci(QStringLiteral("a polyline has too many vertices"));
        m_polilinea->AddVertex(d.x, d.y, 0);
    }
    void endSequence() override { m_polilinea = nullptr; }

    void addText(const DL_TextData& d) override {
        if (!finito(d.ipx, d.ipy, d.height) || !prendi()) return;
        strato(m_dove->AddText(q(d.text), QPointF(d.ipx, d.ipy), d.height));
    }
    void addMText(const DL_MTextData& d) override {
        if (!finito(d.ipx, d.ipy, d.height) || !prendi()) return;
        strato(m_dove->AddText(q(d.text), QPointF(d.ipx, d.ipy), d.height));
    }

    void addInsert(const DL_InsertData& d) override {
        if (!finito(d.ipx, d.ipy, d.ipz) || !finito(d.sx, d.sy, d.angle) || !prendi()) return;
        // Placed by name: a library may define a block after its use.
        CadGraphic* g = CadNative::Make(*m_dove, CadGraphicKind::Insert);
        g->block = q(d.name);
        g->AddVertex(d.ipx, d.ipy, d.ipz);
        // A scale of 0 would flatten the block to nothing, so it is read as 1.
        g->sx = d.sx == 0 ? 1 : d.sx;
        g->sy = d.sy == 0 ? 1 : d.sy;
        g->sz = d.sz == 0 ? 1 : d.sz;
        g->rotation = d.angle * M_PI / 180.0;
        strato(g);
    }

    void addDimLinear(const DL_DimensionData& d, const DL_DimLinearData& l) override {
        if (!finito(d.dpx, d.dpy, 0) || !finito(l.dpx1, l.dpy1, 0) || !finito(l.dpx2, l.dpy2, 0) || !prendi())
            return;
        // The six vertices of a linear dimension: the measured points are the second and third,
        // a point of the dimension line the fourth.
        CadGraphic* g = CadNative::Make(*m_dove, CadGraphicKind::LinearDimension);
        // The dimension counts as vertical when its angle, in degrees, is nearer to 90 than to 0,
        // modulo 180: 90 and 270 are vertical, 30 and 180 horizontal, and exactly 45 horizontal.
        const bool verticale = std::abs(std::remainder(l.angle, 180.0)) > 45;
        // The point lies level with the second measured point along the measured direction and
        // takes the other coordinate from the dimension line. Measuring to (10, 0) with the line
        // through (4, 6) gives (10, 6) when horizontal and (4, 0) when vertical.
        const double lx = verticale ? d.dpx : l.dpx2, ly = verticale ? l.dpy2 : d.dpy;
        g->AddVertex(l.dpx2, l.dpy2, 0);
        g->AddVertex(l.dpx1, l.dpy1, 0);
        g->AddVertex(l.dpx2, l.dpy2, 0);
        g->AddVertex(lx, ly, 0);
        g->AddVertex(l.dpx2, l.dpy2, 0);
        g->AddVertex(l.dpx2, l.dpy2, 0);
        strato(g);
    }

private:
    bool finito(double a, double b, double c) {
        if (std::isfinite(a) && std::isfinite(b) && std::isfinite(c)) return true;
        fallisci(QStringLiteral("a coordinate is not finite"));
        return false;
    }
    // Keeps the first error, since later ones may only follow from it.
    void fallisci(const QString& e) {
        if (errore.isEmpty()) errore = e;
    }
    // Whether one more entity is taken: not past the limit, not after an error, somewhere to go.
    bool prendi() {
        if (!errore.isEmpty() || !m_dove) return false;
        if (rapporto.entities >= m_limiti.maxEntities) {
            fallisci(QStringLiteral("it holds more than %1 entities").arg(m_limiti.maxEntities));
            return false;
        }
        ++rapporto.entities;
        return true;
    }
    // Reads the attributes dxflib has set for the current entity, so it must be called within that
    // entity's callback. An entity without a layer goes on layer "0".
    void strato(CadGraphic* g) {
        const QString l = q(attributes.getLayer());
        CadLayer* layer = m_doc.Layers().Add(l.isEmpty() ? QStringLiteral("0") : l);
        g->SetLayer(layer->Name());
        const int c = attributes.getColor();
        // 256 means "by layer" in DXF: such an entity gets no PenColor of its own.
        if (c >= 0 && c < 256) g->SetProperty(QStringLiteral("PenColor"), std::int32_t(c));
    }

    CadDoc& m_doc;
    CadDxfLimits m_limiti;
    // Not owned; null means that entities are dropped.
    CadGraphics* m_dove;
    // The polyline now receiving vertices, owned by its list; null between polylines or when the
    // current one was refused.
    CadGraphic* m_polilinea = nullptr;
    std::string m_sezione;
    bool m_attesaNome = false;
};

} // namespace

// Entities enter the drawing while the file is parsed, so after a failure `d` may hold part of it
// and should be discarded by the caller.
CadResult<CadDxfReport> ReadDxfDrawing(CadDoc& d, const QString& path, const CadDxfLimits& limits) {
    auto fallito = [&](const QString& perche) {
        return CadResult<CadDxfReport>::Fail(
            QStringLiteral("The drawing %1 cannot be read: %2").arg(path, perche));
    };
    const QFileInfo fi(path);
    if (!fi.isFile()) return fallito(QStringLiteral("the file does not exist"));
    if (fi.size() > limits.maxBytes) return fallito(QStringLiteral("the file is too large"));
    Lettore l(d, limits);
    DL_Dxf dxf;
    if (!dxf.in(QFile::encodeName(path).toStdString(), &l))
        return fallito(QStringLiteral("the file cannot be opened"));
    if (!l.errore.isEmpty()) return fallito(l.errore);
    return l.rapporto;
}

} // namespace zan
