#pragma once
// The test kind of the heat-recovery base: a small section derived from
// CRecuperatoreSect with scripted results. Its type id, maker (the formula
// variable DITTA) and kind code are fixed by the test; BuildPrezzi fills
// item 0 with a scripted own price and weight, as the kinds do with the
// exchanger's.
#include "foundation/util/Numbers.h"
#include "sections/recovery/RecuperatoreSect.h"

namespace zantest {

class RecuperatoreProva : public zan::CRecuperatoreSect {
public:
    // A section of type 22 (plate) or 23 (rotary).
    explicit RecuperatoreProva(int tipo = 22) {
        IdSezione = tipo;
        CALCOLOINVERNO = 1;
        Valida = 1;
    }
    const char* GetRuntimeClass() const override { return "RecuperatoreProva"; }

    bool HasNoCalcoloEstate() const override { return senzaEstate; }
    short GetTipoRecuperatore() const override { return tipoRecuperatore; }
    double GetEfficienzaAdiabatica(double) const override { return efficienzaAdiabatica; }
    double GetVariabile(const QString& name) override {
        if (name.compare(QLatin1String("DITTA"), Qt::CaseInsensitive) == 0) return ditta;
        return CRecuperatoreSect::GetVariabile(name);
    }
    void BuildPrezzi() override {
        CRecuperatoreSect::BuildPrezzi();
        if (!Prezzi.empty()) {
            Prezzi[0].prezzoUnitario = zan::DoubleToCurrency(prezzoProprio);
            Prezzi[0].pesoUnitario = pesoProprio;
            Prezzi[0].quantita = 1;
        }
    }

    // The scripted figures.
    bool senzaEstate = false;
    short tipoRecuperatore = 1;
    double efficienzaAdiabatica = 0;
    int ditta = 1;
    double prezzoProprio = 1000;
    double pesoProprio = 50;
};

} // namespace zantest
