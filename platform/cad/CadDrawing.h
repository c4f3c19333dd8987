#pragma once
// The drawing model of the CAD automation: named layers, entities (lines,
// rectangles, hatched areas, dimensions, double lines, texts, block
// insertions), groups of entities and a library of blocks. Coordinates are
// millimetres, Y upwards. The renderer draws a model with QPainter; the DXF
// writer saves it.
#include <QRectF>
#include <QString>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace zan {

struct CadPoint {
    double x = 0, y = 0;
};

enum class CadKind {
    Line,       // a to b
    Polyline,   // the points, closed when `chiusa`
    Hatch,      // a closed outline filled with a pattern
    Dimension,  // from a to b, measured along X (horizontal) or Y (vertical), its line through c
    DoubleLine, // a to b, `larghezza` apart, end caps closed
    Text,       // in the box from a to b
    Insert,     // a block placed with its lower-left corner at a, scaled
    Circle,     // centre a, radius `raggio`
    Leader,     // an arrow at the first of the points, its text (`testo`) at the last
};

// One entity of a drawing.
struct CadEntity {
    CadKind tipo = CadKind::Line;
    QString layer;
    CadPoint a, b, c;
    std::vector<CadPoint> punti;
    bool chiusa = false;
    QString stileLinea = QStringLiteral("CONTINUOUS"); // or "DASHED"
    double scalaLinea = 1.0;
    double spessoreLinea = 0; // 0: the thinnest pen
    int colore = 256;         // 256: the layer's colour
    QString pattern;          // of a hatch: "ANSI31", "NETWORK_GRID", ...
    double scalaPattern = 1.0;
    bool verticale = false; // of a dimension
    double larghezza = 0;   // of a double line
    QString testo;
    int parametro1 = 0, parametro2 = 0; // a text's two parameters: its height (above 0) and a second one
    QString blocco;                     // of an insertion
    double scalaX = 1.0, scalaY = 1.0;
    double rotazione = 0;    // of an insertion, radians about a
    double raggio = 0;       // of a circle
    double altezzaTesto = 0; // of a text, a dimension or a leader; 0: the usual one
};

// The outline of a double line: its four corners in order (a and b moved
// half the width to one side, then b and a to the other); nothing for a line
// of no length.
std::optional<std::array<CadPoint, 4>> ContornoDoppiaLinea(const CadEntity& e);

// A library block: entities drawn around its base point (0, 0).
struct CadBlock {
    QString nome;
    std::vector<CadEntity> entita;
};

// How a block is aligned on its insertion point.
enum class CadAllineamentoH { Destra = 0, Sinistra = 1, Centro = 2 };
enum class CadAllineamentoV { Centro = 2, Alto = 3, Basso = 4 };

// The drawing's dimension style: arrow size, extension beyond the dimension
// line, offset from the measured points, text gap and text height.
struct CadStileQuote {
    double freccia = 20, estensione = 20, scostamento = 10, distanza = 20, testo = 25;
};

class CadDrawing {
public:
    CadDrawing();

    // The index of the layer of that name, made when missing; an empty name
    // is the layer "int".
    int Layer(const QString& nome);
    const std::vector<QString>& Layers() const { return m_layers; }
    // A layer's colour (an index of the format's palette; none: the writer's
    // default) and whether it is shown.
    void SetLayerColour(const QString& nome, int colore) { m_coloriLayer[nome] = colore; }
    std::optional<int> LayerColour(const QString& nome) const;
    void SetLayerVisible(const QString& nome, bool visibile);
    bool LayerVisible(const QString& nome) const { return !m_nascosti.count(nome); }

    const CadStileQuote& StileQuote() const { return m_stileQuote; }
    void SetStileQuote(const CadStileQuote& s) { m_stileQuote = s; }

    // Appends an entity (its layer made when missing) and returns its index.
    int Add(CadEntity e);
    const std::vector<CadEntity>& Entities() const { return m_entita; }
    CadEntity& Entity(int i) { return m_entita[size_t(i)]; }

    // Groups: each holds entity indices.
    int NewGroup();
    void AddToGroup(int gruppo, int entita);
    const std::vector<std::vector<int>>& Groups() const { return m_gruppi; }

    // The block library.
    void DefineBlock(const CadBlock& b);
    const CadBlock* FindBlock(const QString& nome) const;
    const std::map<QString, CadBlock>& Blocks() const { return m_blocchi; }
    // The extents of a block's entities; none for a missing or empty block.
    std::optional<QRectF> BlockExtents(const QString& nome) const;

    // Inserts a block at (x, y) aligned as asked, scaled to the given size
    // when both are above 0; the placed extents, none (and nothing added)
    // when the library lacks the block or its extents are empty.
    std::optional<QRectF> InsertBlock(const QString& nome, double x, double y, CadAllineamentoH h,
                                      CadAllineamentoV v, const QString& layer, double larghezza = -1,
                                      double altezza = -1);

    // The extents of one entity and of the whole drawing (none when empty).
    std::optional<QRectF> EntityExtents(const CadEntity& e) const;
    std::optional<QRectF> Extents() const;

private:
    std::vector<QString> m_layers;
    std::vector<CadEntity> m_entita;
    std::vector<std::vector<int>> m_gruppi;
    std::map<QString, CadBlock> m_blocchi;
    std::map<QString, int> m_coloriLayer;
    std::set<QString> m_nascosti;
    CadStileQuote m_stileQuote;
};

} // namespace zan
