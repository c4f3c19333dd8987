#pragma once
// The rules of the mixing-box pages, without widgets: the option coupling
// table of a box and its linked sub-sections, the vertical-execution switch,
// the air-flow check of a type-8 box and the page labels of its tab view.
// The pages call these with their option grid behind IGrigliaPagina.
#include "sections/framework/PageRules.h"

#include <QString>
#include <functional>

namespace zan {

class CBaseSect;
class CHintObserver;
class COffer;

// How a run of the option table ended: the group it stopped in (16 when it
// ran through) and the ending (0 to 3 for E0 to E3).
struct EsitoRegoleCamera {
    int gruppo = 16;
    int fine = 0;
};

// The option table after the change of a row of the page's grid. The
// endings send 1036 to the main window and 1030 to the holding frame
// through the message bus, and hint 2 (from vista) to every view. A
// dopoGruppo callback, when given, is called after each group with its
// number (the groups run in order 0 to 16 and stop at the first ending).
EsitoRegoleCamera RegoleCameraMiscela(CBaseSect* S, IGrigliaPagina& griglia, int row, CHintObserver* vista,
                                      const std::function<void(int gruppo)>& dopoGruppo = {});

// The unit's stacked flag, which check box 1163 of a three-damper box sets
// and the boxes' geometry reads. The unit keeps the flag twice (the stacked
// layout and the boxes' vertical execution): either one set counts, and the
// switch sets both.
bool IsUnitaVerticale(const COffer* o);
void SetUnitaVerticale(COffer* o, bool verticale);

// The type-8 group: a type-8 box with a second sub-section or a parent of type 8.
bool IsGruppoCamera8(const CBaseSect* S);

// The sections whose dampers the production view sizes by hand: the mixing
// boxes (6, 7, 8) and the plate and rotary recoveries (22, 23).
bool HaSerrandeDimensionabili(const CBaseSect* S);
// A section whose length does not follow its dampers' sizes: a type-6 box
// with its damper on the end wall (option 26 = 63); a type-7 box with its
// own damper there and the damper of its linked box (holder 2), when it has
// one, on the end wall too (option 41 = 229); a type-8 box whose own damper
// and outdoor-air damper (holder 3), when it has one, are both on the end
// wall (41 = 229). Recoveries never are.
bool IsLunghezzaIndipendenteDalleSerrande(const CBaseSect* S);

// Check box 1163 of a page: the unit's vertical-execution flag takes the
// state; on a type-8 section option 41 moves between 93 and 229 on this page
// and on the tab view's third page (terza, its section terzaSezione; both
// may be null); the list price is reset and 1036 sent.
void EsecuzioneVerticale(CBaseSect* S, IGrigliaPagina& griglia, bool attiva, CBaseSect* terzaSezione,
                         IGrigliaPagina* terza);
// Check box 1163 is shown only on the page of a type-8 box without parent.
bool MostraEsecuzioneVerticale(const CBaseSect* S);
// Product line 2 locks: option 21 of a type-7 box (or a type-6 one with a
// first sub-section), option 37 of a type-8 one.
void BlocchiLinea2(CBaseSect* S, IGrigliaPagina& griglia);

// The air-flow check of a type-8 box with both sub-sections: supply flow
// Qs, return flow Qr, flows of the box B, first sub-section F, second S and
// option 43 of F.
struct ControlloPortate {
    bool ok = true;
    QString testo; // the warning lines joined with "\n" (empty when ok)
};
// Balanced flows are compared with a tolerance far below the whole cubic
// metre the warning shows, so that typed decimals do not raise it.
ControlloPortate CalcolaControlloPortate(int Qs, int Qr, double B, double F, double S, int opzione43F);
// Runs the check on a box (nothing for one that is not a type-8 box with
// both sub-sections): the box's warning id or text is set, the label
// refreshed through aggiorna(mode, highlight) and 1036 sent. True when run.
bool ApplicaControlloPortate(CBaseSect* box, const std::function<void(int, bool)>& aggiorna);

// The flow typed in edit 1010: true with the value for a number (C locale,
// blanks allowed around it), false otherwise.
bool LeggiPortata(const QString& testo, double& portata);
// The edit's change is taken only for a text that is not empty and does not end with ".".
bool PortataDaSalvare(const QString& testo);

// Labels of the tab view: the first page at initial update and after hint
// 3 (the deck-change test is "below" at initial update, "at most" after the
// hint); a sub-section page's label, temporary type and box role.
int TestoPrimaPagina(const CBaseSect* box);
int TestoPrimaPaginaDopoHint(const CBaseSect* box);
struct PaginaSottosezione {
    int testo = 0, tipo = 0, ruolo = 0;
};
PaginaSottosezione PrimaSottosezione(const CBaseSect* box);
PaginaSottosezione SecondaSottosezione();

} // namespace zan
