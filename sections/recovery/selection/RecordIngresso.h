#pragma once
// The input records of the exchanger selection component, one builder per
// product code: 23 the first maker's plates, 17 Hoval plates, 20 ERI plates,
// 31 the first maker's wheels, 19 Hoval wheels. Each builder zeroes the
// record first and fills it from the figures alone, so a run can be
// repeated from the same figures.
//
// Bad figures are refused before anything is sent: a flow at or below 0, a
// value that is not finite, a pressure at or below 0, a parameter table of
// one or two rows, a Jov-line record without its model row. A refused
// record is all zeros and the builder answers false with the reason.
#include "components/hxselect/HxSelect.h"
#include "sections/recovery/selection/DatiSelezione.h"

#include <QString>

namespace zan::selezionerec {

// ρ of the records: the unit's air density at 20 °C, RoundTo(P / 84134.05, 3).
double Rho(double pressione);
// v of the records: P / 84134.05 / 1.20433 when the altitude is not 0, else 1.
double RapportoDensita(double pressione, double altitudine);
// The factor of the minimum efficiency in the first maker's plate record:
// the third calculation parameter; 1 when no parameter is loaded (a unit
// without parameters asks the efficiency as given). False for a table of one
// or two rows.
bool FattoreRendimento(const std::vector<double>& parametri, double& f);

// The figures of the brand configuration: SETPORTATAERI (-1 when absent).
void PrendiConfigurazione(DatiSelezioneRecupero& d);

// The builder of a product code; false (record zeroed) for an unknown code
// or refused figures.
bool CostruisciIngresso(int codiceProdotto, const DatiSelezioneRecupero& d, hxselect::InputRecord& in,
                        QString* errore = nullptr);

bool IngressoPiastreOmbrivex(const DatiSelezioneRecupero& d, hxselect::InputRecord& in,
                             QString* errore = nullptr);
bool IngressoPiastreHoval(const DatiSelezioneRecupero& d, hxselect::InputRecord& in,
                          QString* errore = nullptr);
bool IngressoPiastreERI(const DatiSelezioneRecupero& d, hxselect::InputRecord& in, QString* errore = nullptr);
bool IngressoRotoriOmbrivex(const DatiSelezioneRecupero& d, hxselect::InputRecord& in,
                            QString* errore = nullptr);
bool IngressoRotoriHoval(const DatiSelezioneRecupero& d, hxselect::InputRecord& in,
                         QString* errore = nullptr);

// ERI plates outside the Jov line run twice: [13] is 3 in run 1 and 7 in
// run 2 (4 and 9 when option 89 is 236), and [52] is 0.
void ImpostaPassataERI(hxselect::InputRecord& in, int passata, const DatiSelezioneRecupero& d);

// The record as text in the C locale: its non-zero values, one "[k] value"
// a line, with 17 significant digits at most.
QString DumpIngresso(const hxselect::InputRecord& in);

} // namespace zan::selezionerec
