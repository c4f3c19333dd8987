/*
 * Gives the tests an in-memory unit: FakeOffer keeps FakeSection values in a vector, and each
 * numbered section points back to it through offer. Tests set the section fields directly, and the
 * evaluator reads them through the interfaces. Neighbour queries come in by position and walk the
 * vector within one deck, while component times are passed on to the table in tempi, or answered
 * with 0 when there is none.
 */
#pragma once
// A small unit of sections for the evaluator's predicates and TMTABLE.
#include "airprops/formula/FormulaSection.h"
#include "airprops/formula/TempiComponenti.h"

#include <functional>
#include <stdexcept>
#include <vector>

struct FakeSection : IFormulaSection {
    int type = 0;
    bool onTop = false;
    bool porta = false;
    bool portaRichiesta = false;
    int divisione[2] = {0, 0}; // sides 1 and 2
    double nranghi = 0;
    bool inverso = false;
    int option26 = -1;
    int position = 0;
    IFormulaOffer* offer = nullptr;
    bool throwOnPorta = false;
    std::function<double(const QString&)> variable; // answers GetVariabile when set

    IFormulaOffer* FormulaOfferta() override { return offer; }
    int FormulaIdSezione() override { return type; }
    bool FormulaFlussoInverso() override { return inverso; }
    int FormulaValoreAccessorio(int option) override { return option == 26 ? option26 : -1; }
    int GetPosizione() override { return position; }
    bool HasPorta() override {
        if (throwOnPorta) throw std::runtime_error("door table unreadable");
        return porta;
    }
    bool IsPortaRichiesta(bool) override { return portaRichiesta; }
    // Side 1 reads divisione[0] and side 2 divisione[1]; another side answers 0 instead of
    // indexing outside the array.
    int HasDivisionePannelli(int side) override { return (side == 1 || side == 2) ? divisione[side - 1] : 0; }
    double GetVariabile(const QString& name) override {
        if (variable) return variable(name);
        return name == QLatin1String("NRANGHI") ? nranghi : -1;
    }
};

// Neighbours on the same deck, as the unit's position queries walk them.
struct FakeOffer : IFormulaOffer {
    std::vector<FakeSection> sections;
    const CTempiComponenti* tempi = nullptr;

    // The returned reference lasts only until the next add, because push_back may move the
    // elements; the same goes for pointers taken into sections.
    FakeSection& add(int type, bool onTop = false) {
        FakeSection s;
        s.type = type;
        s.onTop = onTop;
        sections.push_back(s);
        renumber();
        return sections.back();
    }
    void renumber() {
        for (std::size_t i = 0; i < sections.size(); ++i) {
            sections[i].position = int(i) + 1;
            sections[i].offer = this;
        }
    }
    // p counts from 1, dir is +1 or -1. With entries 1 to 5 on the lower deck and 6 and 7 on the
    // upper, walk(5, 1, +1) skips both and gives null.
    IFormulaSection* walk(int p, int n, int dir) {
        if (p < 1 || p > int(sections.size()) || n < 1) return nullptr;
        const bool deck = sections[std::size_t(p - 1)].onTop;
        int count = 0;
        for (int i = p - 1 + dir; i >= 0 && i < int(sections.size()); i += dir) {
            if (sections[std::size_t(i)].onTop != deck) continue;
            if (++count == n) return &sections[std::size_t(i)];
        }
        return nullptr;
    }
    IFormulaSection* FormulaSezioneSuccessiva(int p, int n) override { return walk(p, n, +1); }
    IFormulaSection* FormulaSezionePrecedente(int p, int n) override { return walk(p, n, -1); }
    IFormulaSection* FormulaSezione(int index) override {
        return (index >= 0 && index < int(sections.size())) ? &sections[std::size_t(index)] : nullptr;
    }
    double FormulaTempoComponenteCC(const QString& code, double value, int cc) override {
        return tempi ? tempi->GetTempoComponenteCC(code, value, cc) : 0.0;
    }
};
