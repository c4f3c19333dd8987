#pragma once
// The engine's inside: a parsed template or document and what it evaluates
// to (solids with colours, placed occurrences), shared by the documents, the
// STEP writer and the shape cache.
#include "platform/cad3d/Cad3d.h"

#include <QColor>
#include <QMap>
#include <TopoDS_Shape.hxx>
#include <functional>
#include <map>
#include <optional>

namespace zan::solid::detail {

// Where a statement stands, for error texts ("<file>:<line>: ...").
struct Origin {
    QString file;
    int line = 0;
    QString where() const { return file + QLatin1Char(':') + QString::number(line); }
};

struct Token {
    QString text;
    bool quoted = false;
};

struct Statement {
    Origin at;
    QString raw; // the line as written (without comment)
    QString keyword;
    std::vector<Token> args;
    QString joined(size_t from) const; // the arguments from `from`, blank separated
};

// A box, cylinder or prism whose numbers are expressions.
struct ShapeSpec {
    enum Kind { Box, Cylinder, Prism } kind = Box;
    int axis = 2;        // 0 X, 1 Y, 2 Z
    QStringList numbers; // box: x0 y0 z0 dx dy dz; cylinder: cx cy cz r len; prism: start len a1 b1 ...
};

struct SolidDef {
    QString name, colour, feature;
    ShapeSpec spec;
    Origin at;
};

struct CutDef {
    QString target, feature;
    ShapeSpec spec;
    Origin at;
};

struct SketchCut {
    bool through = true;
    double depth = 0;
    Sketch sketch;
};

struct Definition {
    bool isParam = false;
    QString name, expression;
    Origin at;
};

struct OccurrenceDef {
    QString name; // as shown ("<base>:<n>" when not named)
    QString file; // absolute
    bool fromMatrix = false;
    Matrix matrix;                // when fromMatrix, else evaluated
    std::vector<Token> placement; // translate x y z rotate A d ...
    Origin at;
};

struct SolidOut {
    QString name;
    TopoDS_Shape shape;
    QColor colour;
};

// A document's content as parsed, with what it evaluates to.
struct Model {
    QString path;
    DocumentKind kind = DocumentKind::Part;
    QString templateName;
    QStringList lines; // the document text, one statement a line
    bool saved = false;

    std::vector<Definition> definitions;
    std::map<QString, double> overrides; // set by the caller
    std::map<QString, QColor> colours;
    std::vector<std::pair<QString, bool>> features; // name, suppressed
    std::vector<std::pair<QString, QStringList>> propertySets;
    QString massExpression;
    Origin massAt;
    std::optional<double> massOverride;
    QString key;
    std::vector<SolidDef> solids;
    std::vector<CutDef> cuts;
    std::vector<SketchCut> sketchCuts;
    std::vector<OccurrenceDef> occurrences;

    // Evaluated.
    bool evaluated = false, built = false;
    std::map<QString, double> scope;
    std::vector<SolidOut> out;
    double mass = 0;

    bool featureSuppressed(const QString& name) const;
};

using Resolver = std::function<double(const QString& name, const QString& occurrence, const Origin& at)>;

// Reads a template or document (includes expanded); throws Error.
std::shared_ptr<Model> Parse(const QString& path, const QByteArray& bytes);
// Applies one statement (a template's or a state line) to the model.
void Apply(Model& m, const Statement& s);
Statement ParseLine(const QString& line, const Origin& at);
// Evaluates the definitions, the mass and (assemblies) the placements.
void Evaluate(Model& m, const Resolver& occurrenceParameter);
// Builds the solids of an evaluated part; parts of the same lines are
// built once per process (their solids copied).
void Build(Model& m);
// Forgets the parts built (benchmarks measure a first build with it).
void ClearShapeCache();
double EvalExpression(const QString& text, const std::map<QString, double>& scope, const Resolver& r,
                      const Origin& at);
QString Num(double v); // "%.6f" without "-0.000000"
QString Quote(const QString& s);

} // namespace zan::solid::detail
