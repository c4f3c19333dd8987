#pragma once
// Selezione as a client calls it, on a fresh load: the duty put by name
// through IDispatch, the call, and the inputs and records read back.
#include "tests/platecalc/iface/FreshLoad.h"
#include "tests/platecalc/iface/PiastreClient.h"

#include <string>
#include <utility>
#include <vector>

namespace ostreltest {

// Inputs by name, put in this order.
using Duty = std::vector<std::pair<std::string, double>>;

// Winter duty of the harness: 5000 m3/h each way, fresh air at -10 C and
// 80 %, exhaust at 22 C and 40 %, sea level, every series.
inline const Duty kWinter = {
    {"SerieScelta", 0},
    {"CodiceDelPassoScelto", 0},
    {"PermessoPassiEstesi", 1},
    {"Materiale", 1},
    {"TemperatureRange", 0},
    {"PressioneAtmosferica", 1013.25},
    {"PortataAriaRinnovo", 5000},
    {"TempInAriaRinnovo", -10},
    {"UmidRelRinnovoIN", 80},
    {"PortataAriaEspulsa", 5000},
    {"TempInAriaEspulsa", 22},
    {"UmidRelEspulsaIn", 40},
    {"EffUmid", 0},
    {"MaxPerditaCaricoAmmessa", 250},
    {"RendimentoMinimo", 50},
    {"TipoRendimentoMin", 1},
    {"LimiteLunghezzaEsterna", 0},
    {"LimiteAltezzaRecuperatore", 0},
    {"TipoAltezzaLimite", 0},
    {"CodiceTipoByPass", 0},
    {"OpzioneAZ", 0},
    {"OpzioneRF", 0},
    {"OpzioneFiancoCliente", 0},
    {"FiancoForzato", 0},
    {"GruppoCommerciale", 1},
    {"MoltiplicatorePrezzi", 1},
    {"SafetyFactor", 0},
    {"ModoCalcolo", 0},
    {"NumeroApparecchiInSerie", 1},
    {"f_trsp", 0},
    {"f_cambio", 1},
    {"Sconto_F07_12", 0},
    {"Sconto_F14_16", 0},
    {"Sconto_F18_24", 0},
    {"Sconto_B03_06", 0},
    {"Sconto_Z07_12", 0},
    {"Sconto_E0706_1211", 0},
    {"Sconto_Z14_17", 0},
    {"Sconto_E1413_1614", 0},
    {"Sconto_Z18_24", 0},
    {"Sconto_E1816_2422", 0},
    {"Sconto_A03_06", 0},
};

// The duty with the changes: a name it holds takes the new value, any other
// is put after it.
Duty With(Duty duty, const Duty& changes);

// The same duty with every size-band discount at 1, so that each candidate
// carries a price (the object holds 0 for them at load).
Duty Priced(const Duty& duty);

// The object of a test on a fresh load of the library.
class SelezioneClient : public FreshClient {
protected:
    void SetUp() override;
    void TearDown() override;

    // Puts every input of the duty by name through IDispatch.
    void Put(const Duty& duty);
    // Selezione through IDispatch, as a script client calls it.
    ostrel::SHORT Run(const Duty& duty);
    double Get(const std::string& name);
    double Get(const std::string& name, ostrel::SHORT index);
    // Every indexed numeric result property of records 0 to n - 1, in the
    // member table's order.
    std::vector<double> Records(ostrel::SHORT n);
    // Every indexed numeric result property of record i, in the member
    // table's order.
    std::vector<double> RecordValues(ostrel::SHORT i);
    static bool AllFinite(const std::vector<double>& values);

    ostrel::IPiastre* p = nullptr;
};

} // namespace ostreltest
