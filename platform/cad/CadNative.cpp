/*
 * Saves a CadDoc as a JSON file and reads it back, using the two helpers Scrittura and Lettura.
 * Both walk the graphics by mutual recursion: grafiche handles a list, grafica one graphic, which
 * for a group leads back to grafiche. Both also collect the first error in errore while carrying
 * on with harmless values, so their callers must check it before relying on the result. The member
 * names and value layouts of the two sides must change together, along with kVersion, since Read
 * accepts exactly that version.
 */
#include "platform/cad/CadNative.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <cmath>

namespace zan {

namespace {

constexpr qint64 kMaxBytes = 512LL * 1024 * 1024;
// Bounds the recursion of Lettura. The top list is level 0 and a group's children lie one level
// deeper, so 64 groups may be nested in one another and a 65th is refused.
constexpr int kMaxDepth = 64;
const QLatin1String kFormat("zan-drawing");

// Builds the JSON in memory. JSON has no infinity or NaN, so num puts 0 in their place and records
// an error; Write checks that error before opening the file, and the 0 never reaches the disk.
struct Scrittura {
    QString errore;

    QJsonValue num(double v) {
        if (!std::isfinite(v) && errore.isEmpty())
            errore = QStringLiteral("a number of the drawing is not finite");
        return std::isfinite(v) ? QJsonValue(v) : QJsonValue(0.0);
    }

    QJsonArray grafiche(const CadGraphics& gs) {
        QJsonArray a;
        for (const auto& g : gs.items())
            a.append(grafica(*g));
        return a;
    }

    QJsonObject grafica(const CadGraphic& g) {
        QJsonObject o;
        // Stored as the enum's number, so reordering CadGraphicKind would change the meaning of
        // files already saved.
        o[QLatin1String("kind")] = int(g.Kind());
        o[QLatin1String("layer")] = g.Layer();
        o[QLatin1String("state")] = g.State();
        QJsonArray props;
        // Each property is [name, type, value], for example ["PenColor", "i32", 3]. The type tag
        // is needed because JSON has one number type, and the reader must restore the same
        // alternative of the variant.
        for (const auto& [n, v] : g.Properties()) {
            QJsonArray p{n};
            if (const auto* d = std::get_if<double>(&v)) {
                p.append(QStringLiteral("f"));
                p.append(num(*d));
            } else if (const auto* i = std::get_if<std::int16_t>(&v)) {
                p.append(QStringLiteral("i16"));
                p.append(int(*i));
            } else if (const auto* j = std::get_if<std::int32_t>(&v)) {
                p.append(QStringLiteral("i32"));
                p.append(int(*j));
            } else {
                p.append(QStringLiteral("s"));
                // What is none of the three number types must be a QString here; std::get throws
                // for anything else, so a new type in CadValue needs a branch above and one in
                // Lettura.
                p.append(std::get<QString>(v));
            }
            props.append(p);
        }
        o[QLatin1String("props")] = props;
        QJsonArray vs;
        for (const CadVertex& v : g.Vertices()) {
            // The six flags are packed into one number, flag i as bit i: flags 0 and 2 set give 1
            // + 4 = 5.
            int flags = 0;
            for (int i = 0; i < 6; ++i)
                if (v.flags[size_t(i)]) flags |= 1 << i;
            vs.append(QJsonArray{num(v.x), num(v.y), num(v.z), flags});
        }
        o[QLatin1String("vertices")] = vs;
        o[QLatin1String("text")] = g.text;
        o[QLatin1String("height")] = num(g.height);
        o[QLatin1String("radius")] = num(g.radius);
        o[QLatin1String("closed")] = g.closed;
        o[QLatin1String("block")] = g.block;
        o[QLatin1String("sx")] = num(g.sx);
        o[QLatin1String("sy")] = num(g.sy);
        o[QLatin1String("sz")] = num(g.sz);
        o[QLatin1String("rotation")] = num(g.rotation);
        // Written for groups alone, and Lettura likewise demands "children" only from them.
        if (g.Kind() == CadGraphicKind::Group) o[QLatin1String("children")] = grafiche(g.Graphics());
        return o;
    }
};

// Reading: every missing or mistyped member is an error naming it.
struct Lettura {
    QString errore;

    // Returns false so that a caller can record the error and leave in one statement; an error
    // already recorded is kept.
    bool fallito(const QString& cosa) {
        if (errore.isEmpty()) errore = cosa;
        return false;
    }
    double num(const QJsonObject& o, const char* k) {
        const QJsonValue v = o.value(QLatin1String(k));
        if (!v.isDouble()) fallito(QStringLiteral("\"%1\" is not a number").arg(QLatin1String(k)));
        return v.toDouble();
    }
    QString str(const QJsonObject& o, const char* k) {
        const QJsonValue v = o.value(QLatin1String(k));
        if (!v.isString()) fallito(QStringLiteral("\"%1\" is not a text").arg(QLatin1String(k)));
        return v.toString();
    }
    QJsonArray arr(const QJsonObject& o, const char* k) {
        const QJsonValue v = o.value(QLatin1String(k));
        if (!v.isArray()) fallito(QStringLiteral("\"%1\" is not a list").arg(QLatin1String(k)));
        return v.toArray();
    }

    bool grafiche(CadGraphics& dove, const QJsonArray& a, int profondita);
    bool grafica(CadGraphic& g, const QJsonObject& o, int profondita);
};

bool Lettura::grafiche(CadGraphics& dove, const QJsonArray& a, int profondita) {
    if (profondita > kMaxDepth) return fallito(QStringLiteral("groups nested too deep"));
    for (const QJsonValue& v : a) {
        if (!v.isObject()) return fallito(QStringLiteral("a graphic is not an object"));
        const QJsonObject o = v.toObject();
        const QJsonValue k = o.value(QLatin1String("kind"));
        // A fractional number gives the default -1 and is refused with the negative ones. The
        // upper bound relies on Arc being the last kind of the enum.
        const int kind = k.toInt(-1);
        if (!k.isDouble() || kind < 0 || kind > int(CadGraphicKind::Arc))
            return fallito(QStringLiteral("a graphic of unknown kind"));
        // The graphic is placed in its list first and filled afterwards, so one that fails halfway
        // stays in the drawing.
        if (!grafica(*CadNative::Make(dove, CadGraphicKind(kind)), o, profondita)) return false;
    }
    return true;
}

bool Lettura::grafica(CadGraphic& g, const QJsonObject& o, int profondita) {
    if (const CadStatus s = g.SetLayer(str(o, "layer")); !s) return fallito(s.error());
    g.SetState(int(num(o, "state")));
    for (const QJsonValue& pv : arr(o, "props")) {
        // A value that is not a list gives an empty one here, so the size test catches it as well.
        const QJsonArray p = pv.toArray();
        if (p.size() != 3 || !p[0].isString() || !p[1].isString())
            return fallito(QStringLiteral("a property is not [name, type, value]"));
        const QString t = p[1].toString();
        const QJsonValue v = p[2];
        CadValue val;
        if (t == QLatin1String("s") && v.isString())
            val = v.toString();
        else if (t == QLatin1String("f") && v.isDouble())
            val = v.toDouble();
        else if (t == QLatin1String("i16") && v.isDouble() && v.toDouble() == double(std::int16_t(v.toInt())))
            val = std::int16_t(v.toInt());
        else if (t == QLatin1String("i32") && v.isDouble() && v.toDouble() == double(v.toInt()))
            val = std::int32_t(v.toInt());
        else
            return fallito(
                QStringLiteral("the property \"%1\" has a value of the wrong type").arg(p[0].toString()));
        if (const CadStatus s = g.AddProperty(p[0].toString(), val); !s) return fallito(s.error());
    }
    for (const QJsonValue& vv : arr(o, "vertices")) {
        const QJsonArray v = vv.toArray();
        if (v.size() != 4 || !v[0].isDouble() || !v[1].isDouble() || !v[2].isDouble() || !v[3].isDouble())
            return fallito(QStringLiteral("a vertex is not [x, y, z, flags]"));
        std::array<bool, 6> f{};
        // Undoes the packing of the writer: 5 sets flags 0 and 2.
        for (int i = 0; i < 6; ++i)
            f[size_t(i)] = (v[3].toInt() >> i) & 1;
        g.AddVertex(v[0].toDouble(), v[1].toDouble(), v[2].toDouble(), f);
    }
    g.text = str(o, "text");
    g.height = num(o, "height");
    g.radius = num(o, "radius");
    const QJsonValue c = o.value(QLatin1String("closed"));
    if (!c.isBool()) return fallito(QStringLiteral("\"closed\" is not true or false"));
    g.closed = c.toBool();
    g.block = str(o, "block");
    g.sx = num(o, "sx");
    g.sy = num(o, "sy");
    g.sz = num(o, "sz");
    g.rotation = num(o, "rotation");
    // Catches what num, str and arr recorded above, before a group goes on to its children.
    if (!errore.isEmpty()) return false;
    if (g.Kind() == CadGraphicKind::Group) return grafiche(g.Graphics(), arr(o, "children"), profondita + 1);
    return true;
}

} // namespace

// The list takes ownership; the returned pointer is borrowed and good only while the graphic stays
// there. The new graphic gets the document of the list it joins.
CadGraphic* CadNative::Make(CadGraphics& where, CadGraphicKind kind) {
    return where.adopt(std::unique_ptr<CadGraphic>(new CadGraphic(where.m_doc, kind)));
}

// Everything is gathered before the file is touched, so a drawing that cannot be saved leaves the
// existing file as it was.
CadStatus CadNative::Write(const CadDoc& d, const QString& path) {
    Scrittura w;
    QJsonObject root;
    root[QLatin1String("format")] = kFormat;
    root[QLatin1String("version")] = kVersion;
    root[QLatin1String("tileMode")] = int(d.m_tileMode);
    QJsonArray layers;
    for (int i = 0; i < d.Layers().Count(); ++i) {
        const CadLayer* l = *d.Layers().Item(i);
        layers.append(QJsonObject{{QLatin1String("name"), l->Name()},
                                  {QLatin1String("settings"), l->settings},
                                  {QLatin1String("colour"), l->colour},
                                  {QLatin1String("visible"), l->Visible()}});
    }
    root[QLatin1String("layers")] = layers;
    QJsonArray blocks;
    for (int i = 0; i < d.Blocks().Count(); ++i) {
        const CadBlockDef* b = *d.Blocks().Item(i);
        blocks.append(QJsonObject{
            {QLatin1String("name"), b->Name()},
            {QLatin1String("base"), QJsonArray{w.num(b->BasePoint().x()), w.num(b->BasePoint().y())}},
            {QLatin1String("graphics"), w.grafiche(b->Graphics())}});
    }
    root[QLatin1String("blocks")] = blocks;
    root[QLatin1String("graphics")] = w.grafiche(d.Graphics());
    if (!w.errore.isEmpty()) return CadStatus::Fail(QStringLiteral("Cannot save %1: %2").arg(path, w.errore));

    // QSaveFile writes to a temporary file and replaces the target in commit. A failed write also
    // makes commit fail, which is why the result of write is not tested separately.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return CadStatus::Fail(QStringLiteral("Cannot write %1: %2").arg(path, f.errorString()));
    f.write(QJsonDocument(root).toJson(QJsonDocument::Indented));
    if (!f.commit()) return CadStatus::Fail(QStringLiteral("Cannot write %1: %2").arg(path, f.errorString()));
    return CadStatus::Ok();
}

// Fills the drawing step by step: layers, then blocks, then the drawing's graphics. A failure
// leaves what was read so far in `d`, so the caller should discard it.
CadStatus CadNative::Read(CadDoc& d, const QString& path) {
    auto fallito = [&](const QString& perche) {
        return CadStatus::Fail(QStringLiteral("The drawing %1 cannot be read: %2").arg(path, perche));
    };
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return fallito(f.errorString());
    // Checked before readAll, which takes the whole file into memory.
    if (f.size() > kMaxBytes) return fallito(QStringLiteral("the file is too large"));
    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &pe);
    // One test covers both a parse error, which gives a null document, and valid JSON whose top
    // level is a list.
    if (!doc.isObject())
        return fallito(QStringLiteral("it is not a drawing of this program (%1)").arg(pe.errorString()));
    const QJsonObject root = doc.object();
    if (root.value(QLatin1String("format")).toString() != kFormat)
        return fallito(QStringLiteral("it is not a drawing of this program"));
    const QJsonValue ver = root.value(QLatin1String("version"));
    if (!ver.isDouble() || ver.toDouble() != kVersion)
        return fallito(QStringLiteral("it is a drawing of version %1; this program reads version %2")
                           .arg(ver.isDouble() ? QString::number(ver.toDouble()) : QStringLiteral("unknown"))
                           .arg(kVersion));
    Lettura r;
    const double tile = r.num(root, "tileMode");
    // Checked before the narrowing to 16 bits. A missing "tileMode" reads as 0 and passes here;
    // its recorded error is reported further down.
    if (tile != 0 && tile != 1) return fallito(QStringLiteral("\"tileMode\" is 0 or 1"));
    d.m_tileMode = std::int16_t(tile);
    for (const QJsonValue& lv : r.arr(root, "layers")) {
        const QJsonObject o = lv.toObject();
        const QString name = r.str(o, "name");
        if (name.isEmpty()) return fallito(QStringLiteral("a layer has no name"));
        CadLayer* l = d.Layers().Add(name);
        l->settings = r.str(o, "settings");
        l->colour = int(r.num(o, "colour"));
        const QJsonValue vis = o.value(QLatin1String("visible"));
        if (!vis.isBool()) return fallito(QStringLiteral("\"visible\" is not true or false"));
        l->SetVisible(vis.toBool());
    }
    for (const QJsonValue& bv : r.arr(root, "blocks")) {
        const QJsonObject o = bv.toObject();
        const QJsonArray base = r.arr(o, "base");
        if (base.size() != 2 || !base[0].isDouble() || !base[1].isDouble())
            return fallito(QStringLiteral("a block's base point is not [x, y]"));
        const auto b = d.Blocks().AddEmpty(r.str(o, "name"), QPointF(base[0].toDouble(), base[1].toDouble()));
        if (!b) return fallito(b.error());
        // The graphics of a block start again at level 0, as those of the drawing do.
        if (!r.grafiche((*b)->Graphics(), r.arr(o, "graphics"), 0)) return fallito(r.errore);
    }
    // Both tests are needed: a missing list, of layers for instance, reads as empty and lets
    // grafiche succeed, and only errore tells of it.
    if (!r.grafiche(d.Graphics(), r.arr(root, "graphics"), 0) || !r.errore.isEmpty())
        return fallito(r.errore);
    return CadStatus::Ok();
}

} // namespace zan
