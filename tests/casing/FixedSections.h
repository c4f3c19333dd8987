#pragma once
// Units of plain sections whose length, height and weight the test fixes,
// for the module split tests.
#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace zantest {

using namespace zan;

// A section with fixed figures.
class Fissa : public CBaseSect {
public:
    Fissa(int tipo, int lunghezza, int altezza = 1000, double peso = 10)
        : len_(lunghezza), h_(altezza), peso_(peso) {
        IdSezione = tipo;
        Lunghezza = lunghezza; // what the module-boundary rules read
        Valida = 1;
    }
    int GetLunghezza() override { return len_; }
    int GetAltezza() override { return h_; }
    double GetPeso() override { return peso_; }
    double CalcLamierati() override { return 1.5; }
    bool IsValida() override { return true; }
    int len_, h_;
    double peso_;
};

struct Tipo {
    int tipo, lunghezza;
};

// A unit of the sections, 1000 x 1000 (return line 1000 x 900), profile
// 40; a negative type sets the section's on-top flag. The decks are the
// unit's own (AggiornaSezioniSopra).
inline void Componi(COffer& o, const std::vector<Tipo>& tipi) {
    o.TestMode = true;
    o.Base = 1000;
    o.Altezza = 1000;
    o.AltezzaRip = 900;
    for (const Tipo& t : tipi) {
        auto s = std::make_unique<Fissa>(t.tipo < 0 ? -t.tipo : t.tipo, t.lunghezza);
        s->Offerta = &o;
        s->OnTop = t.tipo < 0 ? 1 : 0;
        ASSERT_TRUE(o.InsertSezione(o.GetNumSezioni(), std::move(s)));
    }
    o.IDMacchina = 5;
    o.Baserip = 1000;
    o.AggiornaSezioniSopra();
}

} // namespace zantest
