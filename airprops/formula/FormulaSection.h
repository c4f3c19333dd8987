#pragma once
// What the formula evaluator asks of the section whose formula it evaluates
// and of that section's unit. The section framework implements both
// interfaces (the base section and the offer); tests use small doubles.
#include <QString>

class IFormulaOffer;

class IFormulaSection {
public:
    virtual ~IFormulaSection() = default;

    // The owning unit, or null for a section that is not in a unit.
    virtual IFormulaOffer* FormulaOfferta() = 0;
    // Section type id (1 to 32, 99 for the controls section).
    virtual int FormulaIdSezione() = 0;
    // The air runs against the list order.
    virtual bool FormulaFlussoInverso() = 0;
    // Chosen value id of an option of the section; -1 when it has no such option.
    virtual int FormulaValoreAccessorio(int option) { return -1; }

    // 1-based position of the section in its unit.
    virtual int GetPosizione() = 0;
    virtual bool HasPorta() = 0;
    virtual bool IsPortaRichiesta(bool flag) = 0;
    // 0 no panel division at that end, 1 a division, 2 a division of the special kind;
    // side 1 is the upstream end, 2 the downstream end.
    virtual int HasDivisionePannelli(int side) = 0;
    // Value of a formula variable of the section.
    virtual double GetVariabile(const QString& name) = 0;
};

class IFormulaOffer {
public:
    virtual ~IFormulaOffer() = default;

    // The n-th section after (before) the 1-based position p on the same deck, or null.
    virtual IFormulaSection* FormulaSezioneSuccessiva(int p, int n) = 0;
    virtual IFormulaSection* FormulaSezionePrecedente(int p, int n) = 0;
    // The entry at a 0-based index of the unit's section list, or null.
    virtual IFormulaSection* FormulaSezione(int index) = 0;
    // Minutes of a component code at a size value for one cost centre.
    virtual double FormulaTempoComponenteCC(const QString& code, double value, int costCentre) = 0;

    // Section kinds by type id. The offer may refine them; null is never of a kind.
    // Coils without the electric heater: types 1 to 4 and 29.
    virtual bool FormulaIsBatteria(IFormulaSection* s);
    // Coils (electric heater included) and humidifiers: 1 to 5, 29, 17 to 19.
    virtual bool FormulaIsBatteriaOUmidificatore(IFormulaSection* s);
    // Filters 9 to 12 and 14 (the absolute filter 13 is not one).
    virtual bool FormulaIsFiltro(IFormulaSection* s);
    // 1, 7, 8, 22, 23, 24, and the mixing box 6 unless its option 26 has the value 63.
    virtual bool FormulaIsPlenum(IFormulaSection* s);
};
