#pragma once
// Formula texts of the catalogue: the placeholders they name and the outcome
// of evaluating one.
//
// A formula names variables as "@NAME@" (a number), codes as "?NAME?" (a
// text) and sub-expressions as "$EXPR$" (evaluated first). The expansion
// replaces them kind by kind in that order, reading each kind from left to
// right and going on after the text it put in, so a code or number that
// holds the character is never read as a placeholder again.
#include <QString>
#include <functional>

class IFormulaSection;

namespace zan {

class COffer;

// The value of a formula and whether the text could be read: a placeholder
// without its closing character (value -999) or a text or sub-expression the
// evaluator could not read (its value, 0) is not valid. A failed formula
// adds nothing.
struct EsitoFormula {
    double valore = 0;
    bool valida = true;
};

struct SorgentiFormula {
    std::function<double(const QString& name)> variabile; // "@NAME@"
    std::function<QString(const QString& name)> codice;   // "?NAME?"
    // "$EXPR$": the value of an expression; false when it cannot be read.
    std::function<bool(const QString& expression, double& value)> espressione;
};

// Replaces the placeholders of `testo` in place. False at the first
// placeholder without its closing character (the text is then as far as it
// got). A sub-expression that cannot be read enters the text with the
// evaluator's value, and clears `*lette` when it is given.
bool EspandiSegnaposti(QString& testo, const SorgentiFormula& sorgenti, bool* lette = nullptr);

// The whole evaluation: the evaluator's current section set to `sezione`,
// the placeholders expanded, a leading "=" dropped and the rest evaluated. A
// failure is reported through the unit (COffer::SegnalaFormulaErrata), or
// through the notifier when there is no unit.
EsitoFormula ValutaTestoFormula(const QString& formula, const SorgentiFormula& sorgenti,
                                IFormulaSection* sezione, COffer* offerta);

// Evaluates a text that holds no placeholders; false when the evaluator
// could not read it (its value is then the evaluator's, 0).
bool CalcolaEspressione(const QString& testo, double& valore);

} // namespace zan
