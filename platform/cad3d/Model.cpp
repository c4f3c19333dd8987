// Parsing and evaluating the template format, and building a part's solids.
#include "platform/cad3d/Model.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <Bnd_Box.hxx>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <deque>
#include <mutex>

namespace zan::solid::detail {

namespace {

// Puts the origin of the offending line before each message. Being noreturn, it lets functions
// such as axisOf and Expr::primary end on a failure without returning a value.
[[noreturn]] void fail(const Origin& at, const QString& text) {
    throw Error(at.where() + QStringLiteral(": ") + text);
}

// Splits a line at blanks. A # starts a comment where a token could begin; inside a token it is
// kept, so a#b stays one token. The carriage return of a CRLF file counts as a blank and drops
// out.
std::vector<Token> tokenize(const QString& line, const Origin& at) {
    std::vector<Token> out;
    int i = 0;
    const int n = line.size();
    while (i < n) {
        while (i < n && line[i].isSpace())
            ++i;
        if (i >= n || line[i] == QLatin1Char('#')) break;
        Token t;
        // A token that starts with a quote loses its quotes and is marked quoted, so that
        // Statement::joined can put them back. There is no escape: the next quote ends the text,
        // and an empty pair gives an empty token.
        if (line[i] == QLatin1Char('"')) {
            const int close = line.indexOf(QLatin1Char('"'), i + 1);
            if (close < 0) fail(at, QStringLiteral("unterminated quoted text"));
            t.text = line.mid(i + 1, close - i - 1);
            t.quoted = true;
            i = close + 1;
        } else {
            while (i < n && !line[i].isSpace()) {
                // A quoted piece inside a bare token keeps its quotes and its blanks. LEN@"Left
                // leg"+5 is therefore one token, in the very form that Expr::primary expects after
                // the @.
                if (line[i] == QLatin1Char('"')) {
                    const int close = line.indexOf(QLatin1Char('"'), i + 1);
                    if (close < 0) fail(at, QStringLiteral("unterminated quoted text"));
                    t.text += line.mid(i, close - i + 1);
                    i = close + 1;
                } else {
                    t.text += line[i++];
                }
            }
        }
        out.push_back(t);
    }
    return out;
}

// Takes capitals alone and gives 0, 1 or 2, the numbering axisPoint and axisDir use. The work axes
// of a Sketch count from 1 instead.
int axisOf(const QString& s, const Origin& at) {
    if (s == QLatin1String("X")) return 0;
    if (s == QLatin1String("Y")) return 1;
    if (s == QLatin1String("Z")) return 2;
    fail(at, QStringLiteral("axis must be X, Y or Z, not \"%1\"").arg(s));
}

// Reads "box ..." / "cylinder A ..." / "prism A ..." from args[from].
ShapeSpec shapeSpec(const Statement& s, size_t from) {
    if (s.args.size() <= from) fail(s.at, QStringLiteral("a shape (box, cylinder or prism) is missing"));
    ShapeSpec spec;
    const QString kind = s.args[from].text;
    size_t i = from + 1;
    auto rest = [&](size_t k) {
        for (; k < s.args.size(); ++k)
            spec.numbers << s.args[k].text;
    };
    if (kind == QLatin1String("box")) {
        spec.kind = ShapeSpec::Box;
        rest(i);
        if (spec.numbers.size() != 6) fail(s.at, QStringLiteral("box needs 6 numbers: x0 y0 z0 dx dy dz"));
    } else if (kind == QLatin1String("cylinder")) {
        spec.kind = ShapeSpec::Cylinder;
        if (i >= s.args.size()) fail(s.at, QStringLiteral("cylinder needs an axis"));
        spec.axis = axisOf(s.args[i].text, s.at);
        rest(i + 1);
        if (spec.numbers.size() != 5)
            fail(s.at, QStringLiteral("cylinder needs 5 numbers: cx cy cz radius length"));
    } else if (kind == QLatin1String("prism")) {
        spec.kind = ShapeSpec::Prism;
        if (i >= s.args.size()) fail(s.at, QStringLiteral("prism needs an axis"));
        spec.axis = axisOf(s.args[i].text, s.at);
        // With i at the axis, the start is at i + 1, the length at i + 2 and the word polygon at i
        // + 3. The size test comes first, so that i + 3 is not read past the end.
        if (s.args.size() < i + 4 || s.args[i + 3].text != QLatin1String("polygon"))
            fail(s.at, QStringLiteral("prism needs: <axis> <start> <length> polygon <a1> <b1> ..."));
        // The stored order is start, length, a1, b1, a2, b2 and so on; makeShape reads the points
        // from index 2. A triangle thus has 8 entries, which leaves 6 coordinates after the 2 are
        // taken off, the least allowed.
        spec.numbers << s.args[i + 1].text << s.args[i + 2].text;
        rest(i + 4);
        const int coords = int(spec.numbers.size()) - 2;
        if (coords < 6 || coords % 2 != 0)
            fail(s.at, QStringLiteral("prism polygon needs at least 3 points (pairs of numbers)"));
    } else {
        fail(s.at, QStringLiteral("unknown shape \"%1\" (box, cylinder or prism)").arg(kind));
    }
    return spec;
}

// What one Parse carries through the document and its nested includes, all of which fill the same
// model. An empty feature name means that none is open; featureAt remembers the opening line, so
// that a missing end is reported there and not at the end of the file.
struct ParseState {
    std::shared_ptr<Model> m;
    QStringList stack; // canonical paths being read (include loops)
    QString feature;   // open feature
    Origin featureAt;
};

// Refuses a quoted empty text as well as a missing argument, since solids and features are later
// found by their names.
void checkName(const Statement& s, size_t i, const QString& what) {
    if (s.args.size() <= i || s.args[i].text.isEmpty()) fail(s.at, QStringLiteral("%1 is missing").arg(what));
}

bool hasSolid(const Model& m, const QString& name) {
    for (const auto& d : m.solids)
        if (d.name == name) return true;
    return false;
}

// Declared ahead because the two functions call each other: readFile hands each line to statement,
// which calls readFile again for an include.
void readFile(ParseState& st, const QString& path, const QByteArray& bytes, bool included,
              const Origin& from);

// Handles the lines that give a part its structure (include, feature, end, solid, cut) and passes
// the rest to Apply, which refuses these five as unknown.
void statement(ParseState& st, const Statement& s, const QString& path) {
    Model& m = *st.m;
    const QString& k = s.keyword;
    if (k == QLatin1String("include")) {
        checkName(s, 0, QStringLiteral("the included file"));
        // The path is taken from the folder of the file that holds the include line, not from that
        // of the document, so nested includes can name their neighbours.
        const QString target = QDir::cleanPath(QFileInfo(path).absoluteDir().filePath(s.args[0].text));
        QFile f(target);
        if (!f.open(QIODevice::ReadOnly))
            fail(s.at, QStringLiteral("cannot read included file %1").arg(target));
        readFile(st, target, f.readAll(), true, s.at);
        return;
    }
    if (k == QLatin1String("feature")) {
        if (!st.feature.isEmpty())
            fail(s.at, QStringLiteral("feature %1 starts inside feature %2").arg(s.joined(0), st.feature));
        checkName(s, 0, QStringLiteral("the feature's name"));
        if (s.args.size() != 2 ||
            (s.args[1].text != QLatin1String("suppressed") && s.args[1].text != QLatin1String("active")))
            fail(s.at, QStringLiteral("feature needs: <NAME> suppressed|active"));
        st.feature = s.args[0].text;
        st.featureAt = s.at;
        // The list keeps file order and may hold a name twice; featureSuppressed and the suppress
        // line of Apply both go by the first entry of that name.
        m.features.emplace_back(st.feature, s.args[1].text == QLatin1String("suppressed"));
        return;
    }
    if (k == QLatin1String("end")) {
        if (st.feature.isEmpty()) fail(s.at, QStringLiteral("end without a feature"));
        st.feature.clear();
        return;
    }
    // Parameters, colours and the like must stand outside a feature: switching a feature off
    // leaves out its solids and cuts in Build and nothing else.
    if (!st.feature.isEmpty() && k != QLatin1String("solid") && k != QLatin1String("cut"))
        fail(s.at, QStringLiteral("only solid and cut lines may stand in feature %1").arg(st.feature));
    if (k == QLatin1String("solid")) {
        if (m.kind != DocumentKind::Part) fail(s.at, QStringLiteral("solid in an assembly"));
        checkName(s, 0, QStringLiteral("the solid's name"));
        checkName(s, 1, QStringLiteral("the solid's colour"));
        if (hasSolid(m, s.args[0].text))
            fail(s.at, QStringLiteral("solid %1 is defined twice").arg(s.args[0].text));
        // The colour line must stand above the solid that uses it. Build relies on this check when
        // it looks the colour up with operator[], which would otherwise add an entry.
        if (!m.colours.count(s.args[1].text))
            fail(s.at, QStringLiteral("unknown colour \"%1\"").arg(s.args[1].text));
        m.solids.push_back({s.args[0].text, s.args[1].text, st.feature, shapeSpec(s, 2), s.at});
        return;
    }
    if (k == QLatin1String("cut")) {
        checkName(s, 0, QStringLiteral("the solid to cut"));
        // The target must be defined above the cut. An assembly has no solids, so a cut line in
        // one fails here too.
        if (!hasSolid(m, s.args[0].text))
            fail(s.at, QStringLiteral("cut names an unknown solid \"%1\"").arg(s.args[0].text));
        m.cuts.push_back({s.args[0].text, st.feature, shapeSpec(s, 1), s.at});
        return;
    }
    Apply(m, s);
}

// Reads one file into the shared model and calls itself, through statement, for includes. The
// stack holds the files now being read, not those already finished: the same file may be included
// twice in a row, but not from within itself.
void readFile(ParseState& st, const QString& path, const QByteArray& bytes, bool included,
              const Origin& from) {
    const QString canonical = QFileInfo(path).absoluteFilePath();
    if (st.stack.contains(canonical))
        fail(from, QStringLiteral("include loop: %1 includes itself").arg(canonical));
    st.stack << canonical;
    const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    bool first = true;
    for (int i = 0; i < lines.size(); ++i) {
        Statement s = ParseLine(lines[i], Origin{path, i + 1});
        if (s.keyword.isEmpty()) continue;
        // The first statement is the header. The document's own header sets the kind and is
        // stored; that of an included file must name the same kind and is then dropped, so the
        // stored text has one header.
        if (first) {
            first = false;
            const bool isPart = s.keyword == QLatin1String("part");
            if (!isPart && s.keyword != QLatin1String("assembly"))
                fail(s.at, QStringLiteral("not a document: the first statement must be part or assembly"));
            const DocumentKind kind = isPart ? DocumentKind::Part : DocumentKind::Assembly;
            if (included) {
                if (kind != st.m->kind)
                    fail(from,
                         QStringLiteral("include of %1 %2 into %3")
                             .arg(isPart ? QStringLiteral("a part") : QStringLiteral("an assembly"), path,
                                  st.m->kind == DocumentKind::Part ? QStringLiteral("a part")
                                                                   : QStringLiteral("an assembly")));
                continue;
            }
            st.m->kind = kind;
            st.m->templateName = s.joined(0);
            st.m->lines << s.raw;
            continue;
        }
        // An include line is not stored, because the nested call has already added the lines it
        // brings. The document's text is thus flat, and a saved copy no longer needs the included
        // files.
        const bool expands = s.keyword == QLatin1String("include");
        statement(st, s, path);
        if (!expands && !included)
            st.m->lines << s.raw;
        else if (!expands)
            st.m->lines << s.raw;
    }
    if (first)
        fail(Origin{path, 1}, QStringLiteral("empty file: the first statement must be part or assembly"));
    if (!included && !st.feature.isEmpty())
        fail(st.featureAt, QStringLiteral("feature %1 has no end").arg(st.feature));
    if (included && !st.feature.isEmpty())
        fail(st.featureAt, QStringLiteral("feature %1 has no end in its file").arg(st.feature));
    // Reached just when the file was read to its end; a failure throws past it, and the whole
    // ParseState is dropped with it.
    st.stack.removeLast();
}

double finite(double v, const Origin& at, const QString& what) {
    if (!std::isfinite(v)) fail(at, QStringLiteral("%1 is not a finite number").arg(what));
    return v;
}

double number(const Token& t, const Origin& at) {
    bool ok = false;
    const double v = t.text.toDouble(&ok);
    if (!ok) fail(at, QStringLiteral("bad number \"%1\"").arg(t.text));
    return finite(v, at, t.text);
}

QString occurrenceBase(const QString& file) {
    return QFileInfo(file).completeBaseName();
}

// A relative path counts from the folder of the document, even when the line came from an included
// file in another folder, because the lines of includes become lines of the document.
QString resolvePath(const Model& m, const QString& file) {
    if (QDir::isAbsolutePath(file)) return QDir::cleanPath(file);
    return QDir::cleanPath(QFileInfo(m.path).absoluteDir().filePath(file));
}

QString autoName(const Model& m, const QString& file) {
    int n = 1;
    for (const auto& o : m.occurrences)
        if (o.file == file) ++n;
    return occurrenceBase(file) + QLatin1Char(':') + QString::number(n);
}

// Expression parser: + - * / ( ), numbers, names, NAME@"occurrence".
struct Expr {
    const QString& s;
    int i = 0;
    const std::map<QString, double>& scope;
    const Resolver& resolver;
    const Origin& at;

    void space() {
        while (i < s.size() && s[i].isSpace())
            ++i;
    }
    double primary() {
        space();
        if (i >= s.size()) fail(at, QStringLiteral("expression \"%1\" ends too early").arg(s));
        const QChar c = s[i];
        if (c == QLatin1Char('(')) {
            ++i;
            const double v = sum();
            space();
            if (i >= s.size() || s[i] != QLatin1Char(')'))
                fail(at, QStringLiteral("missing ) in \"%1\"").arg(s));
            ++i;
            return v;
        }
        // A sign belongs to the operand right after it and may be repeated: 2--3 is 2 - (-3) = 5,
        // and -2*3 is (-2)*3.
        if (c == QLatin1Char('-')) {
            ++i;
            return -primary();
        }
        if (c == QLatin1Char('+')) {
            ++i;
            return primary();
        }
        if (c.isDigit() || c == QLatin1Char('.')) {
            const int start = i;
            while (i < s.size() && (s[i].isDigit() || s[i] == QLatin1Char('.')))
                ++i;
            // The e is taken as an exponent only when a digit follows, after an optional sign.
            // 2e-3 is read whole; in 2em the cursor stays at the e, and the caller reports the
            // rest as unexpected.
            if (i < s.size() && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E'))) {
                int j = i + 1;
                if (j < s.size() && (s[j] == QLatin1Char('+') || s[j] == QLatin1Char('-'))) ++j;
                if (j < s.size() && s[j].isDigit()) {
                    i = j;
                    while (i < s.size() && s[i].isDigit())
                        ++i;
                }
            }
            bool ok = false;
            const double v = s.mid(start, i - start).toDouble(&ok);
            if (!ok) fail(at, QStringLiteral("bad number \"%1\"").arg(s.mid(start, i - start)));
            return v;
        }
        if (c.isLetter() || c == QLatin1Char('_')) {
            const int start = i;
            while (i < s.size() && (s[i].isLetterOrNumber() || s[i] == QLatin1Char('_')))
                ++i;
            const QString name = s.mid(start, i - start);
            // A value of another document: NAME@"occurrence" goes to the resolver and does not
            // look into the scope. Build passes an empty resolver, so a part that uses this form
            // fails with a message instead of calling an empty function.
            if (i < s.size() && s[i] == QLatin1Char('@')) {
                if (i + 1 >= s.size() || s[i + 1] != QLatin1Char('"'))
                    fail(at, QStringLiteral("%1@ needs a quoted occurrence name").arg(name));
                const int close = s.indexOf(QLatin1Char('"'), i + 2);
                if (close < 0) fail(at, QStringLiteral("unterminated occurrence name in \"%1\"").arg(s));
                const QString occ = s.mid(i + 2, close - i - 2);
                i = close + 1;
                if (!resolver) fail(at, QStringLiteral("%1@\"%2\" outside an assembly").arg(name, occ));
                return resolver(name, occ, at);
            }
            // The scope holds what Evaluate has worked out so far, so a name defined further down
            // is unknown here.
            const auto it = scope.find(name);
            if (it == scope.end()) fail(at, QStringLiteral("unknown name \"%1\" in expression").arg(name));
            return it->second;
        }
        fail(at, QStringLiteral("unexpected \"%1\" in expression \"%2\"").arg(c).arg(s));
    }
    // Works from left to right: 12/2*3 is 18, not 2.
    double product() {
        double v = primary();
        for (;;) {
            space();
            if (i < s.size() && s[i] == QLatin1Char('*')) {
                ++i;
                v *= primary();
            } else if (i < s.size() && s[i] == QLatin1Char('/')) {
                ++i;
                const double d = primary();
                // The final check for a finite result would not be enough: 1/(1/0) would come back
                // as an ordinary 0.
                if (d == 0) fail(at, QStringLiteral("division by zero in \"%1\"").arg(s));
                v /= d;
            } else {
                return v;
            }
        }
    }
    double sum() {
        double v = product();
        for (;;) {
            space();
            if (i < s.size() && s[i] == QLatin1Char('+')) {
                ++i;
                v += product();
            } else if (i < s.size() && s[i] == QLatin1Char('-')) {
                ++i;
                v -= product();
            } else {
                return v;
            }
        }
    }
};

// Maps a polygon point (a, b) at the height start along the axis. The pairs run in cyclic order,
// (y, z) for X, (z, x) for Y and (x, y) for Z, so that a, b and the axis are right-handed each
// time. For Y, start 5, a 2 and b 3 give the point (3, 5, 2).
gp_Pnt axisPoint(int axis, double start, double a, double b) {
    switch (axis) {
    case 0:
        return gp_Pnt(start, a, b);
    case 1:
        return gp_Pnt(b, start, a);
    default:
        return gp_Pnt(a, b, start);
    }
}

gp_Dir axisDir(int axis) {
    return axis == 0 ? gp_Dir(1, 0, 0) : axis == 1 ? gp_Dir(0, 1, 0) : gp_Dir(0, 0, 1);
}

// Expects the evaluated numbers in the order shapeSpec stored them; it checks their signs but not
// their count. A box and a cylinder grow from the given corner or base centre towards the positive
// axes.
TopoDS_Shape makeShape(const ShapeSpec& spec, const std::vector<double>& v, const QString& name,
                       const Origin& at) {
    auto positive = [&](double x, const char* what) {
        // Written as a negation so that a value that is not a number is refused too; x <= 0 would
        // let it pass.
        if (!(x > 0))
            fail(at,
                 QStringLiteral("%1: %2 must be positive, not %3").arg(name, QLatin1String(what), Num(x)));
    };
    switch (spec.kind) {
    case ShapeSpec::Box:
        positive(v[3], "dx");
        positive(v[4], "dy");
        positive(v[5], "dz");
        return BRepPrimAPI_MakeBox(gp_Pnt(v[0], v[1], v[2]), v[3], v[4], v[5]).Shape();
    case ShapeSpec::Cylinder:
        positive(v[3], "radius");
        positive(v[4], "length");
        return BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(v[0], v[1], v[2]), axisDir(spec.axis)), v[3], v[4])
            .Shape();
    case ShapeSpec::Prism: {
        positive(v[1], "length");
        BRepBuilderAPI_MakePolygon poly;
        // The values 0 30 0 0 40 0 0 20 on axis Z give the points (0,0,0), (40,0,0) and (0,20,0),
        // pushed 30 up. Close adds the last edge, so the first point need not be repeated.
        for (size_t k = 2; k + 1 < v.size(); k += 2)
            poly.Add(axisPoint(spec.axis, v[0], v[k], v[k + 1]));
        poly.Close();
        if (!poly.IsDone()) fail(at, QStringLiteral("%1: the polygon is degenerate").arg(name));
        // The second argument asks for a plane face alone; without a plane through the whole wire
        // no face is made, and the next line reports it.
        BRepBuilderAPI_MakeFace face(poly.Wire(), true);
        if (!face.IsDone()) fail(at, QStringLiteral("%1: the polygon is not a plane face").arg(name));
        gp_Vec dir(axisDir(spec.axis));
        return BRepPrimAPI_MakePrism(face.Face(), dir * v[1]).Shape();
    }
    }
    return {};
}

gp_Pnt P(Vec3 v) {
    return gp_Pnt(v.x, v.y, v.z);
}
gp_Vec V(Vec3 v) {
    return gp_Vec(v.x, v.y, v.z);
}

TopoDS_Shape cutShape(const TopoDS_Shape& from, const TopoDS_Shape& tool, const QString& what) {
    BRepAlgoAPI_Cut cut(from, tool);
    if (!cut.IsDone()) throw Error(QStringLiteral("%1: the cut failed").arg(what));
    return cut.Shape();
}

} // namespace

// Puts arguments back into one text with their quotes. This lets the expressions of param, value
// and mass contain blanks: "value A = LEN - 5" gives "LEN - 5" from argument 2. From past the end
// it gives an empty text.
QString Statement::joined(size_t from) const {
    QStringList parts;
    for (size_t i = from; i < args.size(); ++i)
        parts << (args[i].quoted ? Quote(args[i].text) : args[i].text);
    return parts.join(QLatin1Char(' '));
}

QString Num(double v) {
    // Half a unit of the sixth decimal. Without this a tiny negative value such as -0.0000001
    // would be written as -0.000000, and equal models could differ in their text.
    if (std::abs(v) < 5e-7) v = 0;
    return QString::asprintf("%.6f", v);
}

// Adds no escapes, as tokenize knows none; the text must hold no quote or line break if it is to
// be read back as one token.
QString Quote(const QString& s) {
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// An unknown name counts as active.
bool Model::featureSuppressed(const QString& name) const {
    for (const auto& f : features)
        if (f.first == name) return f.second;
    return false;
}

// A blank or comment line gives an empty keyword, which readFile skips. The raw text is joined
// again from the tokens with single blanks, so it reads back to the same tokens, and shapeKey can
// rely on one blank after the keyword.
Statement ParseLine(const QString& line, const Origin& at) {
    Statement s;
    s.at = at;
    std::vector<Token> t = tokenize(line, at);
    if (t.empty()) return s;
    s.keyword = t.front().text;
    s.args.assign(t.begin() + 1, t.end());
    // The raw text without a trailing comment, for the document text.
    QStringList parts;
    for (const auto& k : t)
        parts << (k.quoted ? Quote(k.text) : k.text);
    s.raw = parts.join(QLatin1Char(' '));
    return s;
}

// Carries out one line on the model, in the order of the document's text: later lines work on what
// earlier ones left. It does not add the line to the model's lines; the caller does that, as
// readFile shows. A line that is applied but not stored would be lost on saving and missing from
// the key of the shape cache.
void Apply(Model& m, const Statement& s) {
    const QString& k = s.keyword;
    // A mass, a property, a key or the saved mark leave the solids as they
    // were built: the part is not built again for them.
    const bool keepsSolids = k == QLatin1String("mass") || k == QLatin1String("property") ||
                             k == QLatin1String("key") || k == QLatin1String("saved");
    // The flags are dropped before the work because suppress and property return from inside their
    // loops, and a failing line throws; neither reaches the same two steps at the end.
    m.evaluated = false;
    m.built = m.built && keepsSolids;
    auto need = [&](size_t n, const char* form) {
        if (s.args.size() < n) fail(s.at, QStringLiteral("%1 needs: %2").arg(k, QLatin1String(form)));
    };
    if (k == QLatin1String("param")) {
        need(2, "<NAME> <default>");
        // The first field tells a param, whose default a set line can replace, from a value, which
        // is always worked out from its expression. Neither is evaluated yet.
        m.definitions.push_back({true, s.args[0].text, s.joined(1), s.at});
    } else if (k == QLatin1String("value")) {
        need(3, "<name> = <expression>");
        // The = must stand alone between blanks, as it is compared with a whole token: A=5 is one
        // token and fails.
        if (s.args[1].text != QLatin1String("="))
            fail(s.at, QStringLiteral("value needs: <name> = <expression>"));
        m.definitions.push_back({false, s.args[0].text, s.joined(2), s.at});
    } else if (k == QLatin1String("colour")) {
        need(4, "<name> <r> <g> <b>");
        int rgb[3];
        for (int i = 0; i < 3; ++i) {
            const double v = number(s.args[1 + i], s.at);
            if (v < 0 || v > 255 || v != std::floor(v))
                fail(s.at, QStringLiteral("colour component %1 is not 0..255").arg(s.args[1 + i].text));
            rgb[i] = int(v);
        }
        m.colours[s.args[0].text] = QColor(rgb[0], rgb[1], rgb[2]);
    } else if (k == QLatin1String("propertyset")) {
        need(2, "\"<name>\" <count>");
        const double n = number(s.args[1], s.at);
        // The range is checked before the conversion to int, and the upper limit also bounds the
        // list made from it. The properties start as empty texts.
        if (n < 1 || n != std::floor(n) || n > 1000)
            fail(s.at,
                 QStringLiteral("property count %1 is not a positive whole number").arg(s.args[1].text));
        m.propertySets.emplace_back(s.args[0].text, QStringList(QList<QString>(int(n))));
    } else if (k == QLatin1String("mass")) {
        need(1, "<expression>");
        m.massExpression = s.joined(0);
        m.massAt = s.at;
        // A mass line takes effect over a mass set earlier as a number, since Evaluate prefers the
        // override while there is one.
        m.massOverride.reset();
    } else if (k == QLatin1String("set")) {
        need(2, "<NAME> <mm>");
        // The name is not checked here; Evaluate reports a set of an unknown parameter. Of several
        // set lines for one name the last counts.
        m.overrides[s.args[0].text] = number(s.args[1], s.at);
    } else if (k == QLatin1String("suppress")) {
        need(2, "<NAME> 0|1");
        for (auto& f : m.features)
            if (f.first == s.args[0].text) {
                f.second = s.args[1].text == QLatin1String("1");
                return;
            }
        fail(s.at, QStringLiteral("unknown feature \"%1\"").arg(s.args[0].text));
    } else if (k == QLatin1String("property")) {
        need(3, "\"<set>\" <number> \"<value>\"");
        // toInt gives 0 for a text that is no whole number, which the range check then refuses.
        // The file and reference lines rely on the same.
        const int n = s.args[1].text.toInt();
        for (auto& p : m.propertySets)
            if (p.first == s.args[0].text) {
                if (n < 1 || n > p.second.size())
                    fail(s.at, QStringLiteral("property set \"%1\" has no property %2").arg(p.first).arg(n));
                p.second[n - 1] = s.args[2].text;
                return;
            }
        fail(s.at, QStringLiteral("unknown property set \"%1\"").arg(s.args[0].text));
    } else if (k == QLatin1String("key")) {
        m.key = s.joined(0);
    } else if (k == QLatin1String("saved")) {
        m.saved = true;
    } else if (k == QLatin1String("cutthrough") || k == QLatin1String("cutdepth")) {
        // cutthrough <ox oy oz xx xy xz yx yy yz nx ny nz> {circle cx cy r | box x1 y1 x2 y2}...
        // cutdepth <depth> <frame> ...
        SketchCut c;
        size_t i = 0;
        c.through = k == QLatin1String("cutthrough");
        if (!c.through) {
            need(1, "<depth> <frame> <curves>");
            c.depth = number(s.args[i++], s.at);
        }
        // The index i is 1 after a depth and 0 without one, so 13 or 12 arguments are required
        // before the frame is read.
        need(i + 12, "<frame of 12 numbers> <curves>");
        double f[12];
        for (int j = 0; j < 12; ++j)
            f[j] = number(s.args[i++], s.at);
        c.sketch.origin = {f[0], f[1], f[2]};
        c.sketch.xAxis = {f[3], f[4], f[5]};
        c.sketch.yAxis = {f[6], f[7], f[8]};
        c.sketch.normal = {f[9], f[10], f[11]};
        // The number of arguments left is tested along with the curve's name; a circle with two
        // numbers therefore ends in the failure branch and reads nothing past the end.
        while (i < s.args.size()) {
            const QString curve = s.args[i++].text;
            if (curve == QLatin1String("circle") && i + 3 <= s.args.size()) {
                const double cx = number(s.args[i], s.at), cy = number(s.args[i + 1], s.at),
                             r = number(s.args[i + 2], s.at);
                c.sketch.AddCircle(cx, cy, r);
                i += 3;
            } else if (curve == QLatin1String("box") && i + 4 <= s.args.size()) {
                c.sketch.AddBox(number(s.args[i], s.at), number(s.args[i + 1], s.at),
                                number(s.args[i + 2], s.at), number(s.args[i + 3], s.at));
                i += 4;
            } else {
                fail(s.at, QStringLiteral("bad sketch curve \"%1\"").arg(curve));
            }
        }
        m.sketchCuts.push_back(c);
        m.built = false;
    } else if (k == QLatin1String("occurrence") || k == QLatin1String("add")) {
        if (m.kind != DocumentKind::Assembly) fail(s.at, QStringLiteral("%1 in a part").arg(k));
        OccurrenceDef o;
        o.at = s.at;
        if (k == QLatin1String("occurrence")) {
            need(2, "\"<name>\" \"<file>\" translate <x> <y> <z> [rotate <axis> <degrees>]...");
            o.file = resolvePath(m, s.args[1].text);
            // The placement stays as tokens, because its numbers may be expressions over
            // parameters; Evaluate turns it into a matrix. Its fixed layout is translate at 0,
            // three values at 1 to 3, then groups of three from 4. "translate 0 0 H rotate Z 90"
            // has 7 tokens and one such group.
            o.placement.assign(s.args.begin() + 2, s.args.end());
            o.name = s.args[0].text.isEmpty() ? autoName(m, o.file) : s.args[0].text;
            if (o.placement.size() < 4 || o.placement[0].text != QLatin1String("translate"))
                fail(s.at, QStringLiteral("occurrence needs a placement: translate <x> <y> <z>"));
            for (size_t j = 4; j < o.placement.size(); j += 3)
                if (o.placement[j].text != QLatin1String("rotate") || j + 2 >= o.placement.size())
                    fail(s.at, QStringLiteral("after translate only rotate <X|Y|Z> <degrees> may follow"));
                else
                    axisOf(o.placement[j + 1].text, s.at);
        } else {
            need(13, "\"<file>\" <12 matrix values>");
            o.file = resolvePath(m, s.args[0].text);
            o.name = autoName(m, o.file);
            o.fromMatrix = true;
            // The line gives the upper three rows. The braces set the rest to zero, and v[15] = 1
            // completes the last row 0 0 0 1.
            std::array<double, 16> v{};
            for (int j = 0; j < 12; ++j)
                v[size_t(j)] = number(s.args[size_t(1 + j)], s.at);
            v[15] = 1;
            o.matrix = Matrix::FromValues(v);
        }
        if (QFileInfo(o.file).absoluteFilePath() == QFileInfo(m.path).absoluteFilePath())
            fail(s.at, QStringLiteral("the assembly cannot contain itself"));
        m.occurrences.push_back(o);
    } else if (k == QLatin1String("file")) {
        need(2, "<index> \"<file>\"");
        const int n = s.args[0].text.toInt();
        if (n < 1 || n > int(m.occurrences.size()))
            fail(s.at, QStringLiteral("no occurrence %1").arg(s.args[0].text));
        // The occurrence keeps its name, even one that was formed from the old file's name.
        m.occurrences[size_t(n - 1)].file = resolvePath(m, s.args[1].text);
    } else if (k == QLatin1String("reference")) {
        need(2, "<index> \"<file>\"");
        // A reference is a distinct file, numbered by first use: occurrences of a, b, a, c give a
        // 1, b 2, c 3. The list is made anew for each line, so a number is valid at that place in
        // the text: once b is replaced by a, c becomes number 2.
        QStringList refs;
        for (const auto& o : m.occurrences)
            if (!refs.contains(o.file)) refs << o.file;
        const int n = s.args[0].text.toInt();
        if (n < 1 || n > refs.size()) fail(s.at, QStringLiteral("no file reference %1").arg(s.args[0].text));
        const QString old = refs[n - 1], now = resolvePath(m, s.args[1].text);
        for (auto& o : m.occurrences)
            if (o.file == old) o.file = now;
    } else {
        fail(s.at, QStringLiteral("unknown statement \"%1\"").arg(k));
    }
    m.evaluated = false;
    m.built = m.built && keepsSolids;
}

// Gives a model that is read but neither evaluated nor built. The absolute path is set before
// reading, since resolvePath and the self-containment check of Apply need it.
std::shared_ptr<Model> Parse(const QString& path, const QByteArray& bytes) {
    ParseState st;
    st.m = std::make_shared<Model>();
    st.m->path = QFileInfo(path).absoluteFilePath();
    readFile(st, st.m->path, bytes, false, Origin{path, 0});
    return st.m;
}

// The whole text must be used up: "2 3" fails on the 3 instead of giving 2. With LEN = 1200,
// "(LEN-2*40)/2" gives 1120 / 2 = 560.
double EvalExpression(const QString& text, const std::map<QString, double>& scope, const Resolver& r,
                      const Origin& at) {
    Expr e{text, 0, scope, r, at};
    const double v = e.sum();
    e.space();
    if (e.i < text.size())
        fail(at, QStringLiteral("unexpected \"%1\" in expression \"%2\"").arg(text.mid(e.i), text));
    return finite(v, at, QStringLiteral("expression \"%1\"").arg(text));
}

// Works out the scope, the mass and the placements after a change. The evaluated flag is set last,
// so a failure leaves it off and the next call starts afresh.
void Evaluate(Model& m, const Resolver& resolver) {
    if (m.evaluated) return;
    m.scope.clear();
    // Definitions run in text order, each seeing those above it. An override replaces the default
    // of a param, and the values below follow: with "param LEN 1000" and "value HALF = LEN/2", a
    // set of LEN to 1200 gives HALF = 600.
    for (const auto& d : m.definitions) {
        double v;
        const auto o = m.overrides.find(d.name);
        if (d.isParam && o != m.overrides.end())
            v = o->second;
        else
            v = EvalExpression(d.expression, m.scope, resolver, d.at);
        m.scope[d.name] = v;
    }
    for (const auto& o : m.overrides)
        if (!m.scope.count(o.first))
            throw Error(QStringLiteral("%1: unknown parameter \"%2\"").arg(m.path, o.first));
    m.mass = m.massOverride               ? *m.massOverride
             : m.massExpression.isEmpty() ? 0
                                          : EvalExpression(m.massExpression, m.scope, resolver, m.massAt);
    for (auto& o : m.occurrences) {
        // An occurrence from an add line already has its final matrix and no tokens to evaluate.
        if (o.fromMatrix) continue;
        auto ev = [&](size_t j) { return EvalExpression(o.placement[j].text, m.scope, resolver, o.at); };
        Matrix mat;
        mat.SetTranslation({ev(1), ev(2), ev(3)});
        for (size_t j = 4; j + 2 < o.placement.size(); j += 3) {
            const int axis = axisOf(o.placement[j + 1].text, o.at);
            const double deg = ev(j + 2);
            Matrix r;
            // Right angles and half turns take their radians directly, without the rounding of a
            // multiplication and a division.
            r.SetToRotation(deg == 90    ? M_PI / 2
                            : deg == 180 ? M_PI
                            : deg == -90 ? -M_PI / 2
                                         : deg * M_PI / 180,
                            axis == 0   ? Vec3{1, 0, 0}
                            : axis == 1 ? Vec3{0, 1, 0}
                                        : Vec3{0, 0, 1},
                            {});
            // Each rotation acts after what came before and turns about the assembly's origin, so
            // it moves the translated position too: "translate 100 0 0 rotate Z 90" puts the
            // occurrence's origin at (0, 100, 0).
            mat.TransformBy(r);
        }
        o.matrix = mat;
    }
    m.evaluated = true;
}

namespace {

// Parts of the same text are built once per process: a second export
// models its parts again from the same lines. The key leaves out the lines
// that do not shape the solids; the path only names errors.
QByteArray shapeKey(const Model& m) {
    QCryptographicHash h(QCryptographicHash::Sha1);
    for (const QString& line : m.lines) {
        // These keywords must match keepsSolids in Apply. A line that shapes the solids must never
        // be left out here, or two different parts would share one cache entry. Colour lines stay
        // in, because the stored solids carry their colours.
        if (line.startsWith(QLatin1String("property ")) || line.startsWith(QLatin1String("key ")) ||
            line.startsWith(QLatin1String("mass ")) || line == QLatin1String("saved"))
            continue;
        h.addData(line.toUtf8());
        // The line break keeps the borders of the lines in the hash; without it "ab", "c" and "a",
        // "bc" would give the same key.
        h.addData(QByteArrayLiteral("\n"));
    }
    return h.result();
}

// Holds the results of Build for all models of the process, guarded by one lock. The map and the
// queue always hold the same keys; entries leave in the order they came, whether or not they were
// used since.
struct ShapeCache {
    static constexpr size_t kSize = 512;
    std::mutex lock;
    std::map<QByteArray, std::vector<SolidOut>> built;
    std::deque<QByteArray> order; // oldest first

    bool find(const QByteArray& key, std::vector<SolidOut>& out) {
        std::lock_guard<std::mutex> g(lock);
        const auto it = built.find(key);
        if (it == built.end()) return false;
        out = it->second;
        return true;
    }
    void add(const QByteArray& key, const std::vector<SolidOut>& out) {
        std::lock_guard<std::mutex> g(lock);
        // Building happens outside the lock, so two threads may build the same part; the second
        // result is dropped here. Adding the key to the queue twice would later break its match
        // with the map.
        if (built.count(key)) return;
        built[key] = out;
        order.push_back(key);
        // The 513th entry pushes out the oldest, so the cache never stays above 512.
        if (order.size() > kSize) {
            built.erase(order.front());
            order.pop_front();
        }
    }
};

// Made on first use, which the language keeps to one thread, and kept until the process ends.
ShapeCache& shapeCache() {
    static ShapeCache cache;
    return cache;
}

} // namespace

// Both containers are emptied under the one lock, to stay in step. Models already built keep their
// solids, which are reference counted.
void ClearShapeCache() {
    ShapeCache& c = shapeCache();
    std::lock_guard<std::mutex> g(c.lock);
    c.built.clear();
    c.order.clear();
}

// Makes the solids in three passes: all solids, then the cut lines, then the sketch cuts, whatever
// their order in the text. A failure leaves built off and stores nothing in the cache, and the
// next call clears the partial result.
void Build(Model& m) {
    if (m.built) return;
    // Comes before the cache is asked, so the mass and scope are current and a bad parameter is
    // reported even when the solids are already there.
    Evaluate(m, {});
    m.out.clear();
    const QByteArray key = shapeKey(m);
    if (shapeCache().find(key, m.out)) {
        // Each document gets shapes of its own: a STEP model holding two
        // parts of one shape keeps them apart.
        for (auto& o : m.out)
            o.shape = BRepBuilderAPI_Copy(o.shape).Shape();
        m.built = true;
        return;
    }
    auto values = [&](const ShapeSpec& spec, const Origin& at) {
        std::vector<double> v;
        for (const auto& e : spec.numbers)
            v.push_back(EvalExpression(e, m.scope, {}, at));
        return v;
    };
    for (const auto& d : m.solids) {
        if (!d.feature.isEmpty() && m.featureSuppressed(d.feature)) continue;
        m.out.push_back({d.name, makeShape(d.spec, values(d.spec, d.at), d.name, d.at), m.colours[d.colour]});
    }
    for (const auto& c : m.cuts) {
        if (!c.feature.isEmpty() && m.featureSuppressed(c.feature)) continue;
        // If the target was left out with its feature, no entry matches and the cut has no effect;
        // its numbers are not even evaluated.
        for (auto& o : m.out)
            if (o.name == c.target)
                o.shape =
                    cutShape(o.shape, makeShape(c.spec, values(c.spec, c.at), c.target, c.at), c.at.where());
    }
    for (const auto& c : m.sketchCuts) {
        const Sketch& sk = c.sketch;
        // The tool starts a little outside the face, so that its end does not lie in the face's
        // own plane, where a boolean cut is least reliable. The extra length makes up for it: a
        // depth of 5 runs from 0.01 above to 5 below.
        double start = 0.01, length = c.depth + 0.01;
        if (c.through) {
            Bnd_Box box;
            for (const auto& o : m.out)
                BRepBndLib::Add(o.shape, box);
            // All solids may be switched off; an empty box has no extent to measure, and there is
            // nothing to cut.
            if (box.IsVoid()) continue;
            start = 1;
            // SquareExtent is the squared diagonal of the box around all solids. With a diagonal
            // of 500 the tool is 1002 long and, starting 1 above the face, reaches 1001 below it,
            // past the far side of the part.
            length = std::sqrt(box.SquareExtent()) * 2 + 2;
        }
        // The normal is brought to length 1 because start and length are measured along it. The x
        // and y axes are used as given, so they must be unit vectors, or the sketch would be
        // scaled.
        const gp_Vec n = V(sk.normal).Normalized(), x = V(sk.xAxis), y = V(sk.yAxis);
        const gp_Pnt o = P(sk.origin).Translated(n * start);
        std::vector<TopoDS_Shape> tools;
        for (const auto& ci : sk.circles) {
            const gp_Pnt ctr = o.Translated(x * ci.cx + y * ci.cy);
            // The tool runs against the outward normal, that is, into the part.
            tools.push_back(BRepPrimAPI_MakeCylinder(gp_Ax2(ctr, gp_Dir(-n)), ci.r, length).Shape());
        }
        for (const auto& b : sk.boxes) {
            BRepBuilderAPI_MakePolygon poly(
                o.Translated(x * b.x1 + y * b.y1), o.Translated(x * b.x2 + y * b.y1),
                o.Translated(x * b.x2 + y * b.y2), o.Translated(x * b.x1 + y * b.y2), true);
            BRepBuilderAPI_MakeFace face(poly.Wire(), true);
            tools.push_back(BRepPrimAPI_MakePrism(face.Face(), -n * length).Shape());
        }
        // A sketch cut names no target: each tool goes through every solid present, not just the
        // body whose face carries the sketch.
        for (auto& out : m.out)
            for (const auto& t : tools)
                out.shape = cutShape(out.shape, t, m.path);
    }
    // Stored after the last cut, so the cache never holds a half-made part. This model shares its
    // shapes with the cache; later ones with the same key get copies.
    shapeCache().add(key, m.out);
    m.built = true;
}

} // namespace zan::solid::detail
