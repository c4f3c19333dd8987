#pragma once
// The readers of the component's output records: one per maker column,
// each turning an output record (150 doubles) and the texts of a result into
// an SRecuResult. Values are rounded with the program's RoundTo, cut toward
// zero where the record keeps an integer, and humidities are converted with
// the moist-air model at the pressures the columns state.
//
// No NaN reaches a record: a value that is not finite (or an integer out of
// range) leaves its field at the initial value, and the reader answers false
// and names the fields (also in the log). A result without exchangers keeps
// a length of one exchanger of 0.
#include "components/hxselect/HxSelect.h"
#include "sections/recovery/selection/DatiSelezione.h"

#include <QStringList>
#include <functional>

namespace zan::selezionerec {

// What the component answered for one result: the output record and its
// texts, already in their bounded fields (rCODICE for plates, rMODELLO,
// rMOTORE for wheels, rAVVISI for Hoval); the other fields are not read.
struct RisultatoComponente {
    hxselect::OutputRecord out{};
    SRecuResult testi;
};

// The first maker's diagonal (counter-flow) plate models, whose height the
// record gives along the diagonal; the plate kind answers it from the model
// designation. Without one no model is diagonal.
using ModelloDiagonale = std::function<bool(const QString& codice)>;

// The reader of a product code (23, 17, 20, 31, 19). r is rebuilt from the
// initial values. False when a value was not finite (the fields named in
// nonFiniti) or for an unknown product code.
bool LeggiRisultato(int codiceProdotto, const RisultatoComponente& c, const DatiSelezioneRecupero& d,
                    SRecuResult& r, QStringList* nonFiniti = nullptr, const ModelloDiagonale& diagonale = {});

bool LeggiPiastreOmbrivex(const RisultatoComponente& c, const DatiSelezioneRecupero& d, SRecuResult& r,
                          QStringList* nonFiniti = nullptr, const ModelloDiagonale& diagonale = {});
bool LeggiPiastreHoval(const RisultatoComponente& c, const DatiSelezioneRecupero& d, SRecuResult& r,
                       QStringList* nonFiniti = nullptr);
bool LeggiPiastreERI(const RisultatoComponente& c, const DatiSelezioneRecupero& d, SRecuResult& r,
                     QStringList* nonFiniti = nullptr);
bool LeggiRotoriOmbrivex(const RisultatoComponente& c, const DatiSelezioneRecupero& d, SRecuResult& r,
                         QStringList* nonFiniti = nullptr);
bool LeggiRotoriHoval(const RisultatoComponente& c, const DatiSelezioneRecupero& d, SRecuResult& r,
                      QStringList* nonFiniti = nullptr);

// D(T): the air density at T and pressure P (Pa) over 1.2 kg/m3.
double RapportoDensitaA(double pressione, double t);

// Every field of a result as text in the C locale, one "name = value" a line
// in the record's order; shortest round-trip numbers.
QString DumpRisultato(const SRecuResult& r);

} // namespace zan::selezionerec
