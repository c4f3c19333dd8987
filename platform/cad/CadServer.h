#pragma once
// The drawing server: the object model the production drawing talks to, in
// the shape of a CAD automation server (application, drawings, views,
// graphics, layers, graphic objects, selection, blocks), so that another
// server could stand behind the same calls. Every call that can fail returns
// a CadResult holding the value or an error text; none throws or crashes.
//
// A drawing's graphics form a tree: the model space holds graphics, a group
// holds its members. Graphics are owned by their collection; a pointer stays
// valid until the graphic is removed, exploded, taken into a group or its
// drawing is closed. Coordinates are millimetres, Y upwards, angles radians.
#include "platform/cad/CadDrawing.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <variant>
#include <vector>

namespace zan {

// A call's outcome: a value, or the text of what went wrong.
template <class T> class CadResult {
public:
    CadResult(T v) : m_valore(std::move(v)) {}
    static CadResult Fail(QString errore) {
        CadResult r;
        r.m_errore = std::move(errore);
        return r;
    }
    bool ok() const { return m_valore.has_value(); }
    explicit operator bool() const { return ok(); }
    const T& value() const { return *m_valore; }
    T& value() { return *m_valore; }
    const T& operator*() const { return *m_valore; }
    T& operator*() { return *m_valore; }
    const T* operator->() const { return &*m_valore; }
    T* operator->() { return &*m_valore; }
    const QString& error() const { return m_errore; }

private:
    CadResult() = default;
    std::optional<T> m_valore;
    QString m_errore;
};

// The outcome of a call that returns nothing.
struct CadStatus {
    QString errore;
    static CadStatus Ok() { return {}; }
    static CadStatus Fail(QString e) { return {std::move(e)}; }
    bool ok() const { return errore.isEmpty(); }
    explicit operator bool() const { return ok(); }
    const QString& error() const { return errore; }
};

// A named property's value, with its type kept: floating, 16-bit, 32-bit or text.
using CadValue = std::variant<double, std::int16_t, std::int32_t, QString>;
// A value as a floating number (a text that is not a number: none).
std::optional<double> CadNumber(const CadValue& v);

// The kind of a graphic; 6 is a text, as the callers test.
enum class CadGraphicKind {
    Group = 0,
    Line = 1,
    Circle = 2,
    Polyline = 3,
    Insert = 4,
    LinearDimension = 5,
    Text = 6,
    LeaderDimension = 7,
    DoubleLine = 8,
    Arc = 9, // about vertex 1, counter-clockwise from "M_StartAngle" to "M_FinishAngle"
};

// A vertex of a graphic with its six flags (what they mean depends on the kind).
struct CadVertex {
    double x = 0, y = 0, z = 0;
    std::array<bool, 6> flags{};
    bool operator==(const CadVertex&) const = default;
};

// A 4 x 4 transformation applied to row vectors: (x, y, z, 1) times the
// matrix; the last row holds the translation.
using CadMatrix = std::array<std::array<double, 4>, 4>;
CadMatrix CadIdentity();

class CadDoc;
class CadGraphic;

// A collection of graphics: a drawing's model space, a group's members or a
// block's contents.
class CadGraphics {
public:
    int Count() const { return int(m_items.size()); }
    CadResult<CadGraphic*> Item(int index) const;
    // Adds an entity of a kind named by its key (see CadKindFromKey); an
    // empty key adds a group.
    CadResult<CadGraphic*> Add(const QString& kindKey = QString());
    CadGraphic* AddLine(double x1, double y1, double x2, double y2);
    // A circle through `point` about `centre`.
    CadGraphic* AddCircle(QPointF centre, QPointF point);
    // A closed four-sided outline of two opposite corners.
    CadGraphic* AddRectangle(QPointF a, QPointF b);
    CadGraphic* AddText(const QString& text, QPointF at, double height);
    // A reference to a block of the drawing; an error when it has none of that name.
    CadResult<CadGraphic*> InsertBlock(const QString& name, double x, double y, double z, double sx = 1,
                                       double sy = 1, double sz = 1, double rotation = 0);
    // Moves a graphic (out of its present collection) into this one; one of
    // another drawing comes over with its members, on layer "0" when this
    // drawing lacks its layer.
    CadStatus AddExisting(CadGraphic* g);
    CadStatus Remove(int index);
    void SelectAll();
    void ClearSelection();
    // The extents of every member; an error when there is nothing to measure.
    CadResult<QRectF> Extents() const;

    const std::vector<std::unique_ptr<CadGraphic>>& items() const { return m_items; }

private:
    friend class CadGraphic;
    friend class CadDoc;
    friend class CadBlocks;
    friend class CadBlockDef;
    friend class CadSelection;
    friend class CadNative;
    CadGraphics(CadDoc* doc, CadGraphic* owner) : m_doc(doc), m_owner(owner) {}
    CadGraphic* adopt(std::unique_ptr<CadGraphic> g, int at = -1);
    std::unique_ptr<CadGraphic> take(CadGraphic* g);
    CadDoc* m_doc;
    CadGraphic* m_owner; // the group holding these, none for a drawing's model space or a block
    std::vector<std::unique_ptr<CadGraphic>> m_items;
};

// One graphic: an entity or a group.
class CadGraphic {
public:
    ~CadGraphic();
    CadGraphicKind Kind() const { return m_kind; }
    int Index() const; // its place in its collection
    CadDoc* Doc() const { return m_doc; }

    // Its layer ("0" unless put on another); putting it on a layer the
    // drawing lacks is an error.
    const QString& Layer() const { return m_layer; }
    CadStatus SetLayer(const QString& name);

    // Named properties, in the order they were first set. Item asks for one
    // that must be there; Set adds or replaces value 0.
    CadResult<CadValue> Property(const QString& name) const;
    bool HasProperty(const QString& name) const;
    void SetProperty(const QString& name, CadValue value);
    CadStatus AddProperty(const QString& name, CadValue value); // an error when it exists
    const std::vector<std::pair<QString, CadValue>>& Properties() const { return m_props; }

    // Its box in drawing units; an error for a group with nothing to measure.
    CadResult<QRectF> Extents() const;

    void AddVertex(double x, double y, double z, std::array<bool, 6> flags = {});
    const std::vector<CadVertex>& Vertices() const { return m_vertices; }

    // A group's members (empty for an entity).
    CadGraphics& Graphics() { return *m_children; }
    const CadGraphics& Graphics() const { return *m_children; }

    bool Selected() const { return m_selected; }
    void Select(bool on = true);
    int State() const { return m_state; }
    void SetState(int s) { m_state = s; }

    // Geometry changes, effective at once on extents.
    void Move(double dx, double dy, double dz = 0);
    void Transform(const CadMatrix& m);
    void Scale(double sx, double sy, double sz = 1); // about the origin
    // A group gives up its members, an insertion the block's contents placed
    // as it was; both then leave the drawing. Other kinds cannot be exploded.
    CadResult<std::vector<CadGraphic*>> Explode();
    // A copy beside it in its collection (members and properties included).
    CadGraphic* Copy();
    CadStatus Remove();

    // The data of each kind.
    QString text;                                // a text's; a group's name
    double height = 0;                           // a text's height
    double radius = 0;                           // a circle's or an arc's
    bool closed = false;                         // a polyline's
    QString block;                               // an insertion's block name
    double sx = 1, sy = 1, sz = 1, rotation = 0; // an insertion's scales and rotation

private:
    friend class CadGraphics;
    friend class CadNative;
    friend class CadLayer;
    friend class CadSelection;
    friend class CadBlocks;
    CadGraphic(CadDoc* doc, CadGraphicKind kind);
    std::unique_ptr<CadGraphic> clone(CadDoc* doc) const;
    void rehome(CadDoc* doc); // into another drawing, with its members
    CadDoc* m_doc;
    CadGraphicKind m_kind;
    QString m_layer = QStringLiteral("0");
    std::vector<std::pair<QString, CadValue>> m_props;
    std::vector<CadVertex> m_vertices;
    std::unique_ptr<CadGraphics> m_children;
    CadGraphics* m_parent = nullptr;
    bool m_selected = false;
    int m_state = 0;
};

// A layer of a drawing; its figures are added to the drawing's model space on it.
class CadLayer {
public:
    const QString& Name() const { return m_name; }
    QString settings; // free text kept with the layer
    int colour = 7;   // an index of the DXF palette
    bool Visible() const { return m_visible; }
    void SetVisible(bool on);
    CadGraphic* AddLine(QPointF a, QPointF b);
    CadGraphic* AddRectangle(QPointF a, QPointF b);
    CadGraphic* AddCircle(QPointF centre, QPointF point);
    // `options` are kept as the text's properties "Option1".."Option4" when not 0.
    CadGraphic* AddText(const QString& text, QPointF at, double height, std::array<double, 4> options = {});
    // A half circle on the diameter from a to b, counter-clockwise from a;
    // and the shorter arc of that radius from `start` counter-clockwise to
    // `end` (an error when the radius is shorter than half the chord, or the
    // ends coincide).
    CadGraphic* AddSemicircle(QPointF a, QPointF b);
    CadResult<CadGraphic*> AddArc(QPointF start, QPointF end, double radius);
    // A rectangle standing on the edge from a to b, `width` wide on the right
    // of that direction (on the left when negative), as a closed polyline
    // a, b, then the far side; of width 0 the edge alone, an open polyline.
    CadGraphic* AddRectangleOnEdge(QPointF a, QPointF b, double width);

private:
    friend class CadLayers;
    CadLayer(CadDoc* doc, QString name) : m_doc(doc), m_name(std::move(name)) {}
    CadGraphic* onLayer(CadGraphic* g);
    CadDoc* m_doc;
    QString m_name;
    bool m_visible = true;
};

class CadLayers {
public:
    int Count() const { return int(m_items.size()); }
    CadResult<CadLayer*> Item(const QString& name) const; // names compared without case
    CadResult<CadLayer*> Item(int index) const;
    // A new layer; the existing one when there is one of that name.
    CadLayer* Add(const QString& name, const QString& settings = QString());
    // A new layer named as `model` (of this or another drawing), with its
    // visibility, colour and settings; the existing one of that name, as it
    // is, when there is one.
    CadLayer* AddLike(const CadLayer& model);

private:
    friend class CadDoc;
    explicit CadLayers(CadDoc* doc) : m_doc(doc) {}
    CadDoc* m_doc;
    std::vector<std::unique_ptr<CadLayer>> m_items;
};

// The graphics of the model space that are selected, in the order selected.
class CadSelection {
public:
    int Count() const { return int(m_items.size()); }
    CadResult<CadGraphic*> Item(int index) const;
    CadResult<QRectF> Extents() const;
    void Clear();
    // Makes a group named `name` of the selected graphics (they move into it)
    // and returns it; an error when nothing is selected.
    CadResult<CadGraphic*> MakeGroup(const QString& name);

private:
    friend class CadGraphic;
    friend class CadDoc;
    std::vector<CadGraphic*> m_items;
};

class CadBlockDef {
public:
    const QString& Name() const { return m_name; }
    QPointF BasePoint() const { return m_base; }
    CadGraphics& Graphics() { return *m_graphics; }
    const CadGraphics& Graphics() const { return *m_graphics; }

private:
    friend class CadBlocks;
    friend class CadNative;
    CadBlockDef(CadDoc* doc, QString name, QPointF base);
    QString m_name;
    QPointF m_base;
    std::unique_ptr<CadGraphics> m_graphics;
};

class CadBlocks {
public:
    int Count() const { return int(m_items.size()); }
    CadResult<CadBlockDef*> Item(const QString& name) const;
    CadResult<CadBlockDef*> Item(int index) const;
    // A block of copies of a group's members, drawn about `base` (the point
    // an insertion places). An error for an empty name, a name in use, or a
    // source that is not a group.
    CadResult<CadBlockDef*> Add(const QString& name, const CadGraphic* group, QPointF base);
    // An empty block to fill (the file readers).
    CadResult<CadBlockDef*> AddEmpty(const QString& name, QPointF base);

private:
    friend class CadDoc;
    explicit CadBlocks(CadDoc* doc) : m_doc(doc) {}
    CadDoc* m_doc;
    std::vector<std::unique_ptr<CadBlockDef>> m_items;
};

// What a view is shown on: a widget or a printer page. The view asks its
// size and tells it to repaint.
class CadViewTarget {
public:
    virtual ~CadViewTarget() = default;
    virtual QSize DeviceSize() const = 0;
    virtual void Repaint() = 0;
};

// A view of a drawing on a target: its switches, its place on the device and
// the part of the drawing it shows.
class CadView {
public:
    bool on = true, refresh = true, display = true, print = false;
    int left = 0, top = 0, width = 0, height = 0; // on the device; 0 x 0: the whole target

    CadViewTarget* Target() const { return m_target; }
    CadStatus Attach(CadViewTarget* t);
    void Detach() { m_target = nullptr; }
    QSize DeviceSize() const;
    // The drawing area shown (its centre and width in drawing units, the
    // height following the device's aspect).
    QRectF Extents() const;
    QPointF DeviceToDrawing(QPointF device) const;
    QPointF DrawingToDevice(QPointF drawing) const;
    // Fits the drawing's extents (an error for an empty drawing or no device size).
    CadStatus ZoomExtents();
    // Sets the camera's zoom factor: the width shown is the last fit's
    // divided by it (1 shows the extents again, above 1 shows less); a pan
    // moves the shown area in drawing units.
    CadStatus Zoom(double factor);
    double ZoomFactor() const { return m_zoom; }
    void Pan(double dx, double dy);
    // Repaints the target when the view is on and showing.
    void Repaint();
    int repaints() const { return m_repaints; }

private:
    friend class CadViews;
    explicit CadView(CadDoc* doc) : m_doc(doc) {}
    CadDoc* m_doc;
    CadViewTarget* m_target = nullptr;
    QPointF m_centre;
    double m_units = 1000; // drawing units across the width
    double m_fit = 1000;   // the same at the last fit to the extents
    double m_zoom = 1;
    int m_repaints = 0;
};

class CadViews {
public:
    CadResult<CadView*> Add(CadViewTarget* t);
    int Count() const { return int(m_items.size()); }
    CadResult<CadView*> Item(int index) const;

private:
    friend class CadDoc;
    explicit CadViews(CadDoc* doc) : m_doc(doc) {}
    CadDoc* m_doc;
    std::vector<std::unique_ptr<CadView>> m_items;
};

class CadApplication;

// One open drawing.
class CadDoc {
public:
    explicit CadDoc(CadApplication* app = nullptr, QString fullName = QString());
    ~CadDoc();
    const QString& FullName() const { return m_fullName; }
    CadApplication* Application() const { return m_app; }

    // "TileMode" (16-bit, 1 model space) and "AutoCADVersion" (the file
    // version key; only the one written is accepted). Unknown names are errors.
    CadResult<CadValue> Property(const QString& name) const;
    CadStatus SetProperty(const QString& name, const CadValue& v);

    CadGraphics& Graphics() { return m_graphics; }
    const CadGraphics& Graphics() const { return m_graphics; }
    CadLayers& Layers() { return m_layers; }
    const CadLayers& Layers() const { return m_layers; }
    CadBlocks& Blocks() { return m_blocks; }
    const CadBlocks& Blocks() const { return m_blocks; }
    CadSelection& Selection() { return m_selection; }
    const CadSelection& Selection() const { return m_selection; }
    CadViews& Views() { return m_views; }

    // Clears the selection and fits the views again; the graphics stay.
    void Reset();
    // Repaints every view.
    void Update();
    // Saves by the path's extension: ".dxf" and ".dwg" as DXF 2000 (a ".dwg"
    // request writes the ".dxf" beside it), ".tcw" in the native format.
    // Returns the path written.
    CadResult<QString> SaveAs(const QString& path);
    // Closes it in its application (this object is destroyed).
    void Close();

    // The drawing as the renderer and the DXF writer take it.
    CadDrawing Flatten() const;

private:
    friend class CadGraphic;
    friend class CadGraphics;
    friend class CadDrawings;
    friend class CadNative;
    void forget(CadGraphic* g); // out of the selection
    CadApplication* m_app;
    QString m_fullName;
    std::int16_t m_tileMode = 1;
    CadGraphics m_graphics{this, nullptr};
    CadLayers m_layers{this};
    CadBlocks m_blocks{this};
    CadSelection m_selection;
    CadViews m_views{this};
};

class CadDrawings {
public:
    // Opens a native drawing or a DXF file (read defensively).
    CadResult<CadDoc*> Open(const QString& path);
    // A new empty drawing of that name.
    CadDoc* Add(const QString& fullName = QString());
    int Count() const { return int(m_items.size()); }
    CadResult<CadDoc*> Item(int index) const;
    CadResult<CadDoc*> Item(const QString& path) const;
    CadStatus Close(CadDoc* d);

private:
    friend class CadApplication;
    explicit CadDrawings(CadApplication* app) : m_app(app) {}
    CadApplication* m_app;
    std::vector<std::unique_ptr<CadDoc>> m_items;
};

// The server itself.
class CadApplication {
public:
    // `version` is the version text the server reports; its first two
    // characters are the major version.
    explicit CadApplication(QString version = QStringLiteral("25.0"));
    const QString& Version() const { return m_version; }
    int MajorVersion() const;

    // "PaperColor", "BackgroundColor" (colours) and "$BACKGROUNDRENDER" (16-bit).
    CadResult<CadValue> Property(const QString& name) const;
    CadStatus SetProperty(const QString& name, const CadValue& v);
    QColor PaperColour() const { return m_paper; }
    QColor BackgroundColour() const { return m_background; }

    // Options by section and key (compared without case); see CadKeys.h for
    // the export options the DXF writer follows.
    void SetOption(const QString& section, const QString& key, const QString& text);
    std::optional<QString> Option(const QString& section, const QString& key) const;

    // The save-file request: answered by a hook (the main window's dialog
    // runner); an empty answer is a cancel. Without a hook it is an error.
    using SaveFileHook = std::function<QString(const QString& name, const QString& filter)>;
    void SetSaveFileHook(SaveFileHook h) { m_saveHook = std::move(h); }
    CadResult<QString> SaveFileDialog(const QString& name, const QString& filter) const;

    CadDrawings& Drawings() { return m_drawings; }
    // Closes every drawing.
    void Close();

private:
    QString m_version;
    QColor m_paper = Qt::white, m_background = Qt::white;
    std::int16_t m_backgroundRender = 0;
    std::map<std::pair<QString, QString>, QString> m_options;
    SaveFileHook m_saveHook;
    CadDrawings m_drawings{this};
};

} // namespace zan
