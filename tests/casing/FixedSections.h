#pragma once
// Units of plain sections whose length, height and weight the test fixes,
// for the module split tests.
#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"

#include <gtest/gtest.h>
#include <map>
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
    double CalcLamierati() override { return lamiere; }
    bool IsValida() override { return true; }
    double GetAltezzaOmegaUnita() const override {
        return altezzaOmega >= 0 ? altezzaOmega : CBaseSect::GetAltezzaOmegaUnita();
    }
    int len_, h_;
    double peso_;
    double altezzaOmega = -1; // the omega height the section needs; -1 the base section's
    double lamiere = 1.5;     // the sheet total; -999 as one that could not be evaluated
};

// A section that keeps further slot records of the split valid: bit k of
// slot set keeps slot k (slot 0 always), with the part length of that slot
// when one is given; it answers its base-frame kind, end-of-unit hook,
// first-deck length and options as the test sets them, and puts the given
// profiles on the walls of each record it takes part in.
class Divisa : public Fissa {
public:
    using Fissa::Fissa;
    void BuildComponentiStruttura(infoPannelliSezione* m) override {
        if (!m) return;
        const int k = m->TipoModulo;
        if (Offerta) {
            altezzeViste.push_back(Offerta->Altezza);
            divisioniViste.push_back(int(Offerta->ListaDivisioni.size()));
        }
        if (negativaDopo) len_ = -1;
        InizioNelModulo = m->LunghezzaInterna;
        if (k > 0 && !(slot & (1 << k))) {
            m->Valido = 0;
            return;
        }
        if (k < int(parte.size()) && parte[size_t(k)] > 0) m->LunghezzaInterna = parte[size_t(k)];
        for (const auto& [parete, o] : omega)
            m->Pareti[size_t(parete)].Omega.FindOrAdd(o);
        for (const infoOggettiCad& c : cad)
            m->OggettiCad.Add(c);
    }
    bool BuildDisegnoModulo(infoPannelliSezione* m) override {
        for (const infoOggettiCad& c : cadDisegno)
            m->OggettiCad.Add(c);
        return true;
    }
    short GetTipoBasamento() override { return basamento; }
    bool IsFineUnita(int, int) const override { return fineUnita; }
    int GetLunghezzaPianoA() const override { return pianoA; }
    int GetValoreAccessorio(int opzione) const override {
        auto it = opzioni.find(opzione);
        return it == opzioni.end() ? -1 : it->second;
    }
    int slot = 0;
    std::vector<double> parte;
    short basamento = 0;
    bool fineUnita = false;
    int pianoA = 0;
    std::map<int, int> opzioni;
    std::vector<std::pair<int, infoOmega>> omega; // wall entry, profile
    std::vector<infoOggettiCad> cad, cadDisegno;  // CAD objects of the structure and of the drawing
    bool negativaDopo = false;                    // its length turns invalid once its structure is built
    std::vector<int> altezzeViste;                // the unit's height each time its structure is built
    std::vector<int> divisioniViste;              // the split list's size each time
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

// The section at a 0-based index as the fixture's kind.
inline Divisa* ComeDivisa(COffer& o, int i) {
    return dynamic_cast<Divisa*>(o.GetSezione(i));
}

// A unit of Divisa sections (as Componi).
inline void ComponiDivise(COffer& o, const std::vector<Tipo>& tipi) {
    o.TestMode = true;
    o.Base = 1000;
    o.Altezza = 1000;
    o.AltezzaRip = 900;
    for (const Tipo& t : tipi) {
        auto s = std::make_unique<Divisa>(t.tipo < 0 ? -t.tipo : t.tipo, t.lunghezza);
        s->Offerta = &o;
        s->OnTop = t.tipo < 0 ? 1 : 0;
        ASSERT_TRUE(o.InsertSezione(o.GetNumSezioni(), std::move(s)));
    }
    o.IDMacchina = 5;
    o.Baserip = 1000;
    o.AggiornaSezioniSopra();
}

} // namespace zantest
