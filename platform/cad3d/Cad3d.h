#pragma once
// The solid-model engine of the 3D export. It stands where a CAD program
// would be driven by automation: documents (parts and assemblies) are made
// by copying a template of the library into the project folder and opening
// the copy; a part's named parameters ("LEN", "ALT", ...) size its solids, its
// features can be switched on and off, sketches on its faces cut openings
// and holes, it carries a mass and text properties; an assembly holds
// occurrences of other documents placed by 4 x 4 matrices.
//
// Files. A template and a document are the same small text format (see
// data/3d/library/README.md): a part ends in ".zpt", an assembly in ".zas".
// A document's text is its template's lines, then the lines of what was
// done to it (values, features, cuts, occurrences, replaced references), so
// opening a saved document gives the same model again. Saving a document
// writes its text and, beside it, the model as STEP AP214 (the same name
// with ".stp" in place of the document's extension; assemblies as STEP
// assemblies whose parts are shared by reference, with names, colours and
// placements) and appends the calls made on it to its journal (same name,
// ".journal"). Every file is written under a temporary name and renamed, so
// no half-written file ever stands under a final name. A STEP file whose
// model (the document's text and those of the documents it references) is
// unchanged is kept as it stands, and so is the version before it: hidden
// files beside it (".<name>.stp.key", ".<name>.stp.prev") hold their keys
// and that version. Paths of occurrences
// are stored relative to the assembly's folder when they lie inside it.
//
// Units: millimetres and radians everywhere.
//
// Failures are thrown as solid::Error: the callers catch it where a CAD
// program's automation error would be caught.
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <stdexcept>
#include <vector>

namespace zan::solid {

// A failure of the engine: a missing or unreadable file, an unknown
// parameter, feature or property set, a face that is not there, a value that
// is not finite, a path the file system refuses.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& text);
    QString text() const { return QString::fromStdString(what()); }
};

struct Vec3 {
    double x = 0, y = 0, z = 0;
};

// A placement p' = R p + t (row-major 4 x 4, last row 0 0 0 1).
class Matrix {
public:
    Matrix(); // identity
    void SetToIdentity();
    // Sets the translation, keeping the rotation.
    void SetTranslation(Vec3 t);
    // The whole matrix becomes the rotation by angle about the axis through centre.
    void SetToRotation(double angle, Vec3 axis, Vec3 centre);
    // this = m * this: m acts after the placement this matrix held.
    void TransformBy(const Matrix& m);
    Vec3 Apply(Vec3 p) const;
    Vec3 Translation() const;
    const std::array<double, 16>& Values() const { return m_; }
    // The journal's form: the 12 leading values, each "%.6f", blank separated.
    QString ToText() const;
    // A matrix of the given values (row-major).
    static Matrix FromValues(const std::array<double, 16>& values);

private:
    std::array<double, 16> m_;
};

enum class DocumentKind { Part, Assembly };

// A planar face of a part's first body, found by a point or by its number.
struct FaceRef {
    int number = 0; // 1-based, in the body's face order
    // The face's plane: a point of it and its outward normal.
    Vec3 origin, normal;
};

// The curves of one sketch: circles and axis-parallel boxes in the sketch's
// own coordinates (mm).
struct Sketch {
    FaceRef face;
    int workAxis = 3, workPoint = 1;
    // The sketch's frame in the part's coordinates (NewSketch sets it).
    Vec3 origin, xAxis{1, 0, 0}, yAxis{0, 1, 0}, normal{0, 0, 1};
    struct Circle {
        double cx, cy, r;
    };
    struct Box {
        double x1, y1, x2, y2;
    };
    std::vector<Circle> circles;
    std::vector<Box> boxes;
    void AddCircle(double cx, double cy, double r) { circles.push_back({cx, cy, r}); }
    void AddBox(double x1, double y1, double x2, double y2) { boxes.push_back({x1, y1, x2, y2}); }
};

class Application;
class DocumentData;

// An open document. Handles stay valid until the document is closed.
class Document {
public:
    QString FullFileName() const;
    DocumentKind Kind() const;

    // ---- Parts ----
    // Sets a parameter from an expression text ("1200.0 mm"; "cm" and a bare
    // number are taken too). Throws on an unknown name or a text that is not
    // a finite length.
    void SetParameterExpression(const QString& name, const QString& expression);
    double Parameter(const QString& name) const; // throws on an unknown name
    // Switches a named feature off (suppressed) or on; throws when the part has none of that name.
    void SetFeatureSuppressed(const QString& name, bool suppressed);
    bool HasPropertySet(const QString& set) const;
    // Property number of a set (1-based); throws when the set is missing.
    void SetProperty(const QString& set, int number, const QString& value);
    void SetMass(double kg); // throws on a value that is not finite
    // The planar face of the first body within tolerance of the point;
    // throws when there is none.
    FaceRef LocateFace(Vec3 point, double tolerance) const;
    // The face by number; throws when the first body has fewer faces.
    FaceRef Face(int number) const;
    // A sketch on a face, oriented by a work axis (1 X, 2 Y, 3 Z) and with a
    // work point (1 the origin) as its origin. The sketch's frame: origin the
    // work point projected onto the face's plane; x axis the work axis
    // projected onto the plane, or, when the axis is normal to the plane,
    // the part's Y axis crossed with the face's outward normal; y axis the
    // outward normal crossed with the x axis.
    Sketch NewSketch(FaceRef face, int workAxis, int workPoint) const;
    // Cuts the sketch's closed curves through the whole part, or to a depth
    // into it (against the face's outward normal).
    void CutThroughAll(const Sketch& sketch);
    void CutByDistance(const Sketch& sketch, double depth);

    // ---- Assemblies ----
    int OccurrenceCount() const;
    QString OccurrenceName(int index) const; // 1-based; "<file base name>:<n>" unless named
    QString OccurrenceFile(int index) const; // full path
    void ReplaceOccurrenceFile(int index, const QString& fullPath);
    // Adds an occurrence of a document file (its full path) at a placement;
    // returns its 1-based index. Throws when the file is missing or would
    // make the assembly contain itself.
    int AddOccurrence(const QString& fullPath, const Matrix& placement);
    int FileReferenceCount() const;
    QString FileReference(int index) const; // 1-based; full path
    // Points every occurrence of the referenced file at another file.
    void ReplaceFileReference(int index, const QString& fullPath);

    // ---- Both ----
    // Re-evaluates the document: the solids of a part from its parameters
    // and features, the placements of an assembly that depend on its
    // occurrences' parameters. Throws when a referenced file is missing.
    void Update();
    // The key of the inputs the document was made from (a `key` line),
    // written with the next Save; ReadDocumentKey reads it back.
    void SetKey(const QString& key);
    // Writes the text, the STEP model and the journal (see the file comment).
    void Save();
    // Closes the document; unsaved changes are dropped (and journaled).
    void Close(bool discardChanges = true);

private:
    friend class Application;
    QString CheckedReference(const QString& fullPath) const;
    Document(Application* app, std::shared_ptr<DocumentData> d) : app_(app), d_(std::move(d)) {}
    Application* app_ = nullptr;
    std::shared_ptr<DocumentData> d_;
};

// The key a saved document carries (its last `key` line); empty when the
// file is missing, unreadable or has none.
QString ReadDocumentKey(const QString& fullPath);

// One engine session: the open documents, the build switches, transactions.
class Application {
public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Opens a document file (a copied template or a saved document); the
    // document becomes the active one when visible. Opening an open document
    // returns it again. Throws when the file is missing or not a document.
    Document Open(const QString& fullPath, bool visible);
    // The active document (the last opened visibly and not closed); throws when none.
    Document ActiveDocument();
    int OpenDocumentCount() const;
    // Closes every open document, discarding changes.
    void CloseAll();

    // The build switches (silent operation, edits and the others): kept and
    // journaled, they change nothing in the models.
    void SetSwitch(const QString& name, bool on);
    bool Switch(const QString& name) const;

    // A named transaction on a document; ending it is journaled.
    void StartTransaction(const Document& doc, const QString& name);
    void EndTransaction();

    // The session journal: every call not made on one document (switches,
    // closing all, transactions) in call order; written to this file when
    // set (appending), else only kept.
    void SetSessionJournal(const QString& fullPath);
    QStringList SessionJournal() const;

    // Counters for the build's report: the distinct parts and assemblies saved this session.
    int SavedParts() const;
    int SavedAssemblies() const;

private:
    friend class Document;
    struct Impl;
    std::unique_ptr<Impl> d_;
};

} // namespace zan::solid
