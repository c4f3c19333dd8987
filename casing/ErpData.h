#pragma once
// What the ErP figures (specific fan power, recovery efficiency, filter
// corrections, Ecodesign tiers) and the unit's heating and recovery figures
// read of the fan, heat-recovery, recovery-coil, heating, mixing-box and
// filter kinds. A kind implements the interface of its own; a
// section without it answers the neutral values (no power, no efficiency,
// no filter).

namespace zan {

class COffer;

// True when a side of the unit has a filter while the reference filter of
// that side gives no pressure drop (its kind cannot size a bank, or the bank
// has no area): SFPint and the tiers then take the unit as one without
// filters, so they are not the unit's figures.
bool IsPerditaFiltriErPMancante(COffer& o);

// A fan section (type 21).
class IVentilatoreErP {
public:
    virtual ~IVentilatoreErP() = default;
    virtual double GetPotenzaAssorbita() const = 0; // absorbed power, kW
    virtual double GetPressioneTotale() const = 0;  // total pressure, Pa
    // The two pressure values whose sum is the fan's pressure sum (Pa).
    virtual double GetPressioneParte1() const = 0;
    virtual double GetPressioneParte2() const = 0;
    virtual int GetAnnoDati() const = 0; // the year of the fan data
    // The figures of the specific fan power: two pressure figures (Pa), two
    // stored powers (W) and the fan's own air flow (m3/h).
    virtual double GetPressioneSFP1() const = 0;
    virtual double GetPressioneSFP2() const = 0;
    virtual double GetPotenzaSFP1() const = 0;
    virtual double GetPotenzaSFP2() const = 0;
    virtual double GetPortataVentilatore() const = 0;
    // The fan-efficiency inputs: the stored efficiency (%), the first, second
    // and third efficiency factors, the drive kind and the two markers.
    virtual double GetRendimentoVentilatore() const = 0;
    virtual double GetFattoreK1() const = 0;
    virtual double GetFattoreK2() const = 0;
    virtual double GetFattoreKd() const = 0;
    virtual int GetTipoAzionamento() const = 0;
    virtual int GetMarcatore1() const = 0;
    virtual int GetMarcatore2() const = 0;
    virtual bool IsZiehlSerie2() const = 0;
    virtual bool HasRendimentoSistema() const = 0;
};

// A plate (type 22) or rotary (type 23) heat-recovery section.
class IRecuperatoreErP {
public:
    virtual ~IRecuperatoreErP() = default;
    // The exchanger's pressure drop (Pa) of a kind (2 supply side, 3 return side) and mode.
    virtual double GetPerditaCaricoErP(int kind, int mode) const = 0;
    virtual double GetRendimento() const = 0; // recovery efficiency, %
    // The exchanger carries a filter of its own on that side.
    virtual bool HasFiltroProprio(bool ripresa) const = 0;
    // The recovery efficiency (fraction) of the supply air (lato 0) or the
    // return air (lato 1). Until the exchanger kinds give both sides, the
    // supply side is the exchanger's one efficiency and the return side is
    // not known (0).
    virtual double GetEfficienzaLato(int lato) const { return lato == 0 ? GetRendimento() / 100 : 0; }
};

// A heat-recovery coil (CBaseSect::IsRecuperoCalore).
class IBatteriaRecuperoErP {
public:
    virtual ~IBatteriaRecuperoErP() = default;
    virtual double GetEfficienzaRecupero() const = 0; // %
    // The pair's recovery efficiency (fraction) of the supply air (lato 0)
    // or the return air (lato 1) in its design case; 0 when not known.
    virtual double GetEfficienzaLato(int lato) const {
        (void)lato;
        return 0;
    }
};

// A section that heats the air of its line: a heating coil, a steam coil,
// an electric heater.
class IRiscaldamentoErP {
public:
    virtual ~IRiscaldamentoErP() = default;
    // The heat given to the air in the section's design case (the winter
    // duty), kW; 0 when the section does not heat its air.
    virtual double GetPotenzaRiscaldamento() const = 0;
};

// A section that knows the air flow through it (the mixing box of type 8).
class IPortataSezioneErP {
public:
    virtual ~IPortataSezioneErP() = default;
    virtual double GetPortataAria() const = 0; // m3/h
};

// A filter section that sizes its filter bank: the temporary filter of the
// filter corrections.
class IBancoFiltriErP {
public:
    virtual ~IBancoFiltriErP() = default;
    virtual void SetCodiceFiltro(int code) = 0;
    virtual void CalcBancoFiltrante() = 0;
    virtual double GetAreaFiltrante() const = 0;  // m2
    virtual double GetPortataCalcolo() const = 0; // m3/h
};

} // namespace zan
