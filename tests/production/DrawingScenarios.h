#pragma once
// Units of the module-drawing tests, on the demo catalogue: the demo units,
// mixing boxes with each damper place and kind, stacked units with a return
// split and an upper deck, a mixing box after a junction. Each scenario
// builds its unit into an offer; the caller then fills the module records.
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "sections/coils/BatteriaDemo.h"
#include "sections/coils/BatteriaRecuperoSect.h"
#include "sections/framework/BaseSect.h"
#include "tests/casing/FixedSections.h"
#include "tests/offer/ScopedConfigNumbers.h"
#include "tests/sections/ModelFixture.h"
#include "tests/sections/fans/VentScelto.h"
#include "tests/sections/framework/DamperUnit.h"

#include <QString>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace zantest {

// The model fixture the drawing tests share: the sections' pictures from the
// staged drawings folder, at most two transport-module slots.
class DrawingFixture : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        disegni_ = zan::theCartellaDisegni();
        zan::theCartellaDisegni() = stage(QStringLiteral("disegni")) + QLatin1Char('/');
    }
    void TearDown() override {
        zan::theCartellaDisegni() = disegni_;
        ModelFixture::TearDown();
    }
    ScopedConfigNumbers config_{{"NUM_MASSIMO_MODULI", 2}};
    QString disegni_;
};

struct ScenarioDisegno {
    std::string nome;
    std::function<bool(zan::COffer&)> componi;
};

// A catalogue section at the end of the unit, its options at their
// defaults, then the given option values; on the upper deck with sopra.
inline zan::CBaseSect* AggiungiSezione(zan::COffer& o, int tipo,
                                       std::vector<std::pair<int, int>> opzioni = {}, bool sopra = false) {
    zan::CBaseSect* s = o.AddSezione(unsigned(tipo), -1);
    if (!s) return nullptr;
    s->CaricaAccessoriCatalogo();
    for (const auto& [opt, val] : opzioni)
        s->SetValoreAccessorio(opt, val);
    s->OnTop = sopra ? 1 : 0;
    s->SetMacchina(o.IDMacchina);
    o.UpdatePosizioniSezioni(false);
    return s;
}

// The unit of the damper tests (net 1200 x 800 mm, 8640 m3/h), made
// vertical and its decks taken from the sections' flags.
inline void FinisciUnita(zan::COffer& o, bool verticale) {
    o.Verticale = verticale;
    o.LunghezzaMaxModulo = 6000;
    o.UpdatePosizioniSezioni(false);
    o.AggiornaSezioniSopra();
    // A return line has the supply line's size and air flow, as the demo
    // units give it.
    if (o.PosRipresa != -1 && o.Portatarip == 0) {
        o.SetGrandezza(false, o.sigla, o.Velgas, 0, 0, 0, 0, 0);
        o.Portatarip = o.Portata;
    }
    // As the unit's recalculation: each section sizes what it holds (the
    // boxes their dampers, the filters their banks).
    for (zan::CBaseSect* s : o.ListaSezioni)
        s->CalcManiglie(true);
    for (zan::CBaseSect* s : o.ListaSezioni)
        s->CalcManiglie(false);
    // A coil without a calculation takes the demo design, as in a demo unit
    // (a test's own coil keeps its figures).
    for (zan::CBaseSect* s : o.ListaSezioni)
        if (auto* b = dynamic_cast<zan::CBatteriaSect*>(s);
            b && !dynamic_cast<zan::CBatteriaRecuperoSect*>(s) && !b->IsValida())
            zan::SelezioneDemoBatteria(*b);
    // The scenarios' fans are real fans: each takes its demo fan, whose
    // selection reads the drops of the sections sized above.
    for (zan::CBaseSect* s : o.ListaSezioni)
        ScegliVentDemo(s);
}

// The mixing box with a damper in the given place (option 26: 63 end face,
// 61 roof, 62 and 473 the two sides) and of the given kind (option 21: 51
// plain, 544 limited, 52 near), between a plenum and a filter.
inline bool MiscelaCon(zan::COffer& o, int posto, int tipo) {
    o.TestMode = true;
    SizeDamperUnit(o);
    AggiungiSezione(o, zan::SezPlenum, {{850, 852}});
    AggiungiSezione(o, zan::SezCameraMiscela, {{26, posto}, {21, tipo}, {22, 53}});
    AggiungiSezione(o, zan::SezFiltroCella);
    FinisciUnita(o, false);
    return o.GetNumSezioni() == 3;
}

inline std::vector<ScenarioDisegno> ScenariDisegno() {
    using namespace zan;
    std::vector<ScenarioDisegno> v;
    for (int sizes : {2, 7, 12})
        v.push_back({"demo unit, " + std::to_string(sizes) + " sections", [sizes](COffer& o) {
                         o.TestMode = true;
                         return BuildDemoUnit(o, 1, sizes, nullptr);
                     }});
    for (int posto : {63, 61, 62, 473})
        for (int tipo : {51, 544, 52})
            v.push_back(
                {"mixing box, damper place " + std::to_string(posto) + " kind " + std::to_string(tipo),
                 [posto, tipo](COffer& o) { return MiscelaCon(o, posto, tipo); }});
    // A mixing box at the start of the unit, its end-face damper the first
    // section's opening.
    v.push_back({"mixing box first", [](COffer& o) {
                     o.TestMode = true;
                     SizeDamperUnit(o);
                     AggiungiSezione(o, SezCameraMiscela, {{26, 63}});
                     AggiungiSezione(o, SezFiltroCella);
                     AggiungiSezione(o, SezVentilatore);
                     FinisciUnita(o, false);
                     return o.GetNumSezioni() == 3;
                 }});
    // A mixing box right after a junction: its end-face outlines get no owner.
    v.push_back({"mixing box after a junction", [](COffer& o) {
                     o.TestMode = true;
                     SizeDamperUnit(o);
                     AggiungiSezione(o, SezPlenum, {{850, 852}});
                     // The demo catalogue has no junction row: a junction of fixed length.
                     auto giunzione = std::make_unique<Fissa>(SezGiunzione, 100);
                     giunzione->Offerta = &o;
                     if (!o.InsertSezione(o.GetNumSezioni(), std::move(giunzione))) return false;
                     AggiungiSezione(o, SezCameraMiscela, {{26, 63}});
                     AggiungiSezione(o, SezFiltroCella);
                     FinisciUnita(o, false);
                     return o.GetNumSezioni() == 4;
                 }});
    // Stacked with the return split at the three-damper box and an upper
    // deck: the return runs on top.
    v.push_back({"stacked, return split and upper deck", [](COffer& o) {
                     o.TestMode = true;
                     SizeDamperUnit(o);
                     AggiungiSezione(o, SezPlenum, {{850, 852}}, true);
                     AggiungiSezione(o, SezFiltroCella, {}, true);
                     // The demo catalogue has no three-damper box row: one of fixed size.
                     auto miscela = std::make_unique<Fissa>(SezCameraMiscela3, 900, 800);
                     miscela->Offerta = &o;
                     if (!o.InsertSezione(o.GetNumSezioni(), std::move(miscela))) return false;
                     AggiungiSezione(o, SezFiltroTasca);
                     AggiungiSezione(o, SezBatteriaFredda);
                     AggiungiSezione(o, SezVentilatore);
                     FinisciUnita(o, true);
                     return o.GetNumSezioni() == 6 && o.PosRipresa >= 0;
                 }});
    // The sloped-pan execution: every section draws its drain pans.
    v.push_back({"demo unit, sloped pans", [](COffer& o) {
                     o.TestMode = true;
                     if (!BuildDemoUnit(o, 1, 7, nullptr)) return false;
                     o.ESECUZIONE = 1;
                     return true;
                 }});
    return v;
}

// Every coordinate and size of every drawing record of the modules, and of
// the omega profiles of their walls; the first that is not finite, named,
// or an empty text.
inline QString PrimoNonFinito(const std::vector<zan::infoPannelliSezione>& moduli) {
    using namespace zan;
    auto ko = [](std::initializer_list<double> vs) {
        for (double d : vs)
            if (!std::isfinite(d)) return true;
        return false;
    };
    for (size_t i = 0; i < moduli.size(); ++i) {
        const infoPannelliSezione& m = moduli[i];
        for (size_t k = 0; k < m.OggettiCad.size(); ++k) {
            const infoOggettiCad& c = m.OggettiCad[k];
            if (ko({c.X1, c.X2, c.Y1, c.Y2, c.attributo, c.scala, c.riserva1, c.riserva2, c.parametro,
                    c.valoreRiserva}))
                return QStringLiteral("module %1, CAD object %2 (kind %3, owner %4)")
                    .arg(i + 1)
                    .arg(k)
                    .arg(c.tipo)
                    .arg(c.proprietario);
        }
        for (size_t k = 0; k < m.Disegni.size(); ++k) {
            const infoDwg& e = m.Disegni[k];
            if (ko({e.offsetX, e.offsetY, e.larghezza, e.altezza, e.fattoreX, e.fattoreY, e.posizioneX,
                    e.posizioneY, e.valoreAlternato, e.valori[0], e.valori[1], e.larghezzaMax, e.altezzaMax,
                    e.valoreRiserva}))
                return QStringLiteral("module %1, drawing entry %2 (%3, owner %4)")
                    .arg(i + 1)
                    .arg(k)
                    .arg(e.blocco)
                    .arg(e.proprietario);
        }
        for (const infoPareteSezione& w : m.Pareti)
            for (int k = 0; k < w.Omega.GetSize(); ++k) {
                const infoOmega& om = w.Omega[k];
                if (ko({om.POSXOMEGA, om.POSYOMEGA, om.LUNGHEZZA, om.offset}))
                    return QStringLiteral("module %1, wall %2, omega %3")
                        .arg(i + 1)
                        .arg(w.NumeroParete)
                        .arg(k);
            }
    }
    return {};
}

} // namespace zantest
