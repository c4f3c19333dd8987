#pragma once
// The drawing records a transport module keeps for its production drawing:
// CAD objects (lines, rectangles, dimensions, texts, placed in one view of
// the module on a named layer) and drawing entries (library blocks inserted
// in one view). The sections and the unit append them; the production
// drawing reads them in order. Plain values with their construction
// defaults; a copy copies every field, the names cut to 100 characters as
// the drawing's fixed-size names hold them.
#include <QString>
#include <vector>

namespace zan {

// The longest name a drawing record holds.
inline constexpr int kLunghezzaNomeCad = 100;

// One CAD object of a module drawing.
struct infoOggettiCad {
    short vista = -1; // the view it is drawn in: 0 and 2 end views, 1 and 3 elevations, 4 and 5 plan
    int tipo = 1;     // 1 line, 2 rectangle (X2 its width), 4 to 7 dimensions, 9 hatched, 11 text, ...
    double X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;
    double attributo = 0; // pen, hatch pattern, double-line width or dimension placement code
    double scala = -1;    // dash scale of a line, offset of a dimension
    double riserva1 = -1, riserva2 = -1;
    double parametro = 0; // extra value of kind 8
    QString layer = QStringLiteral("int");
    QString testo; // the text of kind 11
    QString testoRiserva;
    int gruppo = -1;   // CAD group number
    int controllo = 0; // read by the production drawing's filtering
    double valoreRiserva = 0;
    short proprietario = 0;      // position of the section that made it (88, 99, 1000: the unit's own)
    bool vistaRistretta = false; // drawn also in the restricted mode
    unsigned char flagRiserva = 0;

    infoOggettiCad() = default;
    infoOggettiCad(const infoOggettiCad& o) { *this = o; }
    infoOggettiCad& operator=(const infoOggettiCad& o);
};

// A line (kind 1) from (x1, y1) to (x2, y2) in a view, with its owner,
// group, layer and attribute.
infoOggettiCad LineaCad(double x1, double y1, double x2, double y2, short vista, short proprietario,
                        int gruppo = -1, const QString& layer = QStringLiteral("int"), double attributo = 0);

// The CAD-object list of a module: objects are only appended.
class CArrayCad : public std::vector<infoOggettiCad> {
public:
    // Appends a copy of a filled record.
    void Add(const infoOggettiCad& o) { push_back(o); }
    // A vertical dimension (kind 6) at x from y1 to y2, the dimension line
    // offset by `offset`.
    void AddQuotaVerticale(double x, double y1, double y2, double offset, short vista, short proprietario,
                           double attributo, const QString& layer, int gruppo);
    // A horizontal dimension (kind 7) at y from x1 to x2; the owner comes
    // before the view here, as every caller passes them.
    void AddQuotaOrizzontale(double y, double x1, double x2, double offset, short proprietario, short vista,
                             double attributo, const QString& layer, int gruppo);
    // A rectangle (kind 2) from (x, y1) to (x + larghezza, y2); nothing is
    // added for a width of 0 (an upright line is added with Add).
    void AddRettangolo(double y2, double x, double y1, double larghezza, short vista, short proprietario,
                       double attributo, const QString& layer, int gruppo);
};

// One drawing entry: a library block inserted in one view, placed
// absolutely or relative to an earlier entry of the list.
struct infoDwg {
    QString blocco;
    short codici[3] = {-1, -1, -1};
    double offsetX = -1, offsetY = -1;   // insertion point, or the offset of a relative placement
    double larghezza = -1, altezza = -1; // size of the inserted block (written back by the drawing)
    short codice = -1;
    QString nome2, nome3;
    short vista = -1;
    double fattoreX = 0, fattoreY = 0;        // not negative: reference position + factor x reference size
    short riferimentoX = 0, riferimentoY = 0; // n > 0: the n-th entry before this one is the reference
    double posizioneX = 0, posizioneY = 0;    // lower-left corner (written back by the drawing)
    double valoreAlternato = 0;               // set on every second damper blade
    int allineamentoH = 1;                    // 1 left, 0 right, 2 centre
    int allineamentoV = 4;                    // 4 bottom, 3 top, 2 centre, 5 and 6 on the reference
    double valori[2] = {-1, -1};
    unsigned char passoSuccessivo = 0;
    int proprietario = -1; // position of the section that made it
    QString layer;
    double larghezzaMax = -1, altezzaMax = -1; // both not negative: the block is scaled to them
    double valoreRiserva = 0;
    int conta = 0;   // stacked copies, offset by count x height
    int gruppo = -1; // CAD group number
    unsigned char flag[2] = {0, 0};

    infoDwg() { Reset(); }
    infoDwg(const infoDwg& o) { *this = o; }
    infoDwg& operator=(const infoDwg& o);
    // Every field its default: the texts empty, the maxima -1.
    void Reset();
};

} // namespace zan
