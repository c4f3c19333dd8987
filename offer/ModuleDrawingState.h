#pragma once
// What the sections' damper sizing, face accessories and module drawing read of
// the unit: the damper parameters, the blade drawing values, the CAD group
// counter and the production drawing's values.
// Owned by offer/OfferDrawing.cpp, OfferFaceValues.cpp;
// read by the drawing code of sections/framework/ (BaseSectDamper*.cpp,
// BaseSectFaces.cpp, BaseSectQuote.cpp, BaseSectModuleDrawing.cpp). COffer derives
// from it.
#include <QString>

namespace zan {

struct infoPannelliSezione;

struct OffertaDisegnoModuli {
    // Set while the production drawing is drawn (the sections' drawing code reads it).
    bool DisegnoProduzione = false;
    // The first CAD group counter, the damper depth and the frame height of the
    // damper figures, mm.
    int ContatoreGruppiCad = 0;
    int DampDepth = 140;
    double AltezzaTelaio = 120;
    // Damper sizing parameters, in their order. The two maximum damper
    // widths are the two size limits (LarghezzaMassima, LarghezzaMassimaAlt).
    struct ParametriSerrandeInfo {
        double RapportoMassimo = 4.0; // width : height when no limits row gives one
        double b = 5.0, c = 8.0, d = 4.0;
        double MargineMinimo = 300.0; // side margin a limited opening keeps, mm
        double LimiteA = 3000.0;      // size limit of one damper, mm
        double LimiteB = 1800.0;      // second size limit, mm
        int PassoDimensioni = 100;    // grid of the damper sizes, mm
        int i = 1;
        double j = 80.0;
        int k = 100;
        double LarghezzaMassima() const { return LimiteA; }
        double LarghezzaMassimaAlt() const { return LimiteB; }
    } ParametriSerrande;
    // The CAD group counter of the module drawings: the next group number.
    int GetNuovoGruppoCad() { return ++GruppoCad; }
    int GruppoCad = 0;
    // Damper blades of the drawings: pitch and width, mm.
    double PassoAlette = 100, LarghezzaAletta = 74.6938;
    // The blades of inclined dampers (0: the blade width), the blade offset,
    // the turn of every second blade and the suffix of the blade block's name.
    double LarghezzaAlettaInclinata = 0, OffsetAletta = 74.6938, RotazioneAletta = 1.5707963267948966;
    QString SuffissoAletta;

    // Set: the production drawing exchanges the elevation and plan views
    // (1 and 4, 3 and 5) of the objects it draws.
    int VisteScambiate = 0;
    // The technical compartment's offset in the drawing, mm: 2000 in a new
    // offer, 1400 after a unit reset; GetOffsetVanoTecnico answers 0 in
    // product line 2.
    double OffsetVanoTecnico = 2000;
    // The margin a second damper keeps in a side wall, mm (80 after a unit reset).
    double MargineSerrande = 80;
    // 0 lets the damper sets use the module width; otherwise the section width.
    int SorgenteLarghezza = 0;
    // The height up to which a type-8 mixing box at the split is raised in the
    // plan with its damper (the split code is ModoDivisioneMiscela), mm.
    double LimiteAltezzaMiscela2 = 2600;
    // Gap between the two lines in the plan view of the production drawing, mm.
    double InterlineaPianta = 1200;
    // Allowance of a face in front of a damper opening, mm.
    double TolleranzaFaccia = 0;
    // 1: the production drawing keeps fixed heights (no row offset; upper-deck
    // drain pans at a fixed height).
    int AltezzaFissaDisegno = 0;
    // Stacked units: the stored split height and the height allowance, mm;
    // the split drawing value.
    double AltezzaDivisioneMemorizzata = 0, TolleranzaAltezza = 0;
    int ValoreDivisioneDisegno = 0;
    // The largest connection diameter of the unit's coils, mm (0 none): the
    // module split and the production drawing start it at 0, the coils'
    // module drawing raises it, the production spreadsheet reads it.
    double DiametroMaxAttacchi = 0;
    // The length above which a mixing box's label in the production drawing
    // stands 2p plus its module's length from its start, as a double
    // section's does, mm (0: no limit).
    int LunghezzaLimiteMiscela = 0;
    // The view kind the production drawing is drawing (0 to 5; -1 none):
    // the base-frame ends under a view set it.
    short VistaCorrente = -1;
    // Set while the unit is drawn as a picture (report cells, batch save):
    // the production drawing leaves out its dimension rows.
    bool DisegnoImmagine = false;
    // The pitch of the dimension rows of the production drawing, mm.
    double PassoQuote = 120;

    // The blades of one damper as "Aletta" entries of the module's drawing
    // list: n = lunghezza / pitch of them across the damper depth at x,
    // spaced by the pitch and centred along the length from y. The count
    // added; 0, and nothing added, without a module, a positive pitch or a
    // blade.
    int AddDwgAletteSerranda(double x, double y, short vista, double lunghezza, infoPannelliSezione* modulo,
                             int proprietario, int gruppo, const QString& layer);
    // The same blades laid along a line at angolo degrees (0: along X from
    // x); 225 lays the 45-degree line from its other end.
    int AddDwgAletteSerrandaInclinate(double x, double y, short vista, double lunghezza,
                                      infoPannelliSezione* modulo, int proprietario, int gruppo,
                                      const QString& layer, double angolo);
    double GetOffsetVanoTecnico() const;
    // The production drawing's values: the vertical extent of the unit's
    // elevation drawing (0 until the drawing computes it) and the offset of
    // its second row (0 outside that row). Each offer keeps its own, so that
    // two offers, or two units priced on two threads, never share them.
    double& AltezzaDisegnoProduzione() { return m_altezzaDisegnoProduzione; }
    double AltezzaDisegnoProduzione() const { return m_altezzaDisegnoProduzione; }
    double& OffsetRigaProduzione() { return m_offsetRigaProduzione; }
    double OffsetRigaProduzione() const { return m_offsetRigaProduzione; }
    // Set: the module sheet of the production drawing gets the title block.
    bool RichiestaCartiglio = false;

    // The wall-panel drawing's values: the allowance added above the
    // sections' drawing marks (mm), the outline mode (1 the simple outline),
    // set while one sheet-metal part is drawn alone, the module height up to
    // which a split module of a stacked unit gets its upper panel dimensions
    // (mm; 0 or less: the maximum transport-module height), the allowance
    // setting (1 subtracts the mark allowance once more) and two further
    // positions of the closing dimensions (negative: not set).
    double TolleranzaQuoteDisegno = 0;
    int ModoContorno = 0;
    bool DisegnoParteSingola = false;
    int LimiteAltezzaPannelli = 0;
    int ImpostazioneTolleranza = 0;
    int PosizioneQuoteExtra1 = -1, PosizioneQuoteExtra2 = -1;

private:
    double m_altezzaDisegnoProduzione = 0, m_offsetRigaProduzione = 0;

public:
    // The unit dimensioning of the production drawing: the offset of the
    // height rows beside the views (0 after a unit reset), the extra width
    // of the plan view beside a technical compartment on side 0 (700 after
    // a reset), mm; set, the upper length row of a unit with upper-level
    // sections starts at 0 (cleared on reset).
    double OffsetRigaAltezze = 0;
    double LarghezzaExtraPianta = 700;
    unsigned char RigaSopraDaZero = 0;
    // Set: the panel calculation does nothing and the production drawing
    // leaves the unit without its overall dimensions.
    short BloccoPannelli = 0;
    // The unit's largest stored dimension, mm (0 none); GetMassimaQuota
    // adds the two profiles.
    double QuotaMassima = 0;
    // The production drawing's plan of the return line: 1 draws every
    // qualifying module of the plan a second time (0 after a unit reset).
    int ModoPiantaRipresa = 0;
    // The height at which the modules stand in the unit views, mm (the module
    // split sets it; 0: on the drawing's base line).
    double AltezzaBaseModuli = 0;
    // Set: the unit views draw the technical-compartment modules alone.
    bool SoloVanoTecnico = false;
    // The panel picked on the production drawing: its index in the picked
    // module face's panel list, -1 none, -2 the fan panel at the unit's
    // start, -3 the one at its end.
    int PannelloSelezionato = -1;
    // The module picked on the production drawing or chosen in the
    // sheet-metal pane (0-based, -1 none), and the machining chosen there:
    // its panel's index in Pannelli and its index in the panel's list (-1 none).
    int ModuloScelto = -1;
    short PannelloLavorazioneSelezionato = -1, LavorazioneSelezionata = -1;
};

} // namespace zan
