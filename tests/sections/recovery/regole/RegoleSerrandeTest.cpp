// The damper page's rules without widgets: when the unit's fans leave no
// room for a recirculation damper, what a change in one damper grid sets in
// the others (the steps run in order, a step that sets a value ends the
// handler), the hints 3, 4, 5 and 1113, and the grids doing what the rules
// answered.
#include "sections/recovery/RegoleSerrande.h"
#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/PageRules.h"
#include "sections/framework/SectionTypes.h"
#include "sections/recovery/SerrandeSect.h"
#include "tests/sections/recovery/RecuperatoreProva.h"

#include <QString>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace zan;

namespace {

// One section of a test unit: its type; for a fan its return flag, its
// upper-deck flag and its deck flag.
struct Pezzo {
    int tipo = SezVentilatore;
    bool ripresa = false, alto = false, piano = false;
};
// A supply fan (S), a return fan (R) and the exchanger (Q).
Pezzo S(bool alto, bool piano) {
    return {SezVentilatore, false, alto, piano};
}
Pezzo R(bool alto, bool piano) {
    return {SezVentilatore, true, alto, piano};
}
Pezzo Q(int tipo) {
    return {tipo, false, false, false};
}

// A unit of plain sections in the order given, its return split at the
// exchanger; option 167 of the exchanger as given.
void Componi(COffer& o, const std::vector<Pezzo>& pezzi, int opzione167 = 539, bool verticale = false) {
    for (const Pezzo& p : pezzi) {
        auto s = std::make_unique<CBaseSect>();
        s->IdSezione = p.tipo;
        ASSERT_TRUE(o.InsertSezione(o.GetNumSezioni(), std::move(s)));
    }
    for (int i = 0; i < o.GetNumSezioni(); ++i) {
        CBaseSect* s = o.GetSezione(i);
        const Pezzo& p = pezzi[size_t(i)];
        s->Posizione = i + 1;
        s->VentilatoreRipresa = p.ripresa ? 1 : 0;
        s->OnTop = p.alto ? 1 : 0;
        s->FlagLivello = p.piano ? 1 : 0;
        if (p.tipo != SezVentilatore) {
            o.PosRipresa = i;
            CAccessorioInfo a;
            a.valore = opzione167;
            s->Accessori.insert(167, a);
        }
    }
    o.Verticale = verticale;
}

void Imposta(CBaseSect& s, std::initializer_list<std::pair<int, int>> valori) {
    for (const auto& [opzione, valore] : valori) {
        CAccessorioInfo a;
        a.valore = valore;
        s.Accessori.insert(opzione, a);
    }
}

std::string Testo(const std::vector<ImpostaSerranda>& v) {
    std::string out;
    for (const ImpostaSerranda& i : v)
        out += std::to_string(i.griglia) + ":" + std::to_string(i.opzione) + "=" + std::to_string(i.valore) +
               " ";
    return out;
}

// The three dampers of the page as the section builds them: the usual
// values of a new section (no upper deck, recirculation fitted).
class Serrande : public ::testing::Test {
public:
    void SetUp() override {
        for (CBaseSect* d : {&d1, &d2, &d3})
            d->OnTop = 0;
        for (CBaseSect* d : {&d1, &d3})
            Imposta(*d, {{197, 540}, {157, 406}, {91, 243}, {92, 244}});
        Imposta(d2, {{121, 315}, {158, 408}, {120, 311}, {152, 549}});
        pagina.serranda = {&d1, &d2, &d3};
        pagina.ultimoValoreRicircolo = 315;
    }
    CBaseSect d1, d2, d3;
    SerrandePagina pagina;
};

} // namespace

// The rule over the plate (type 22) and another exchanger (option 167 at
// 539) at the return split.
TEST(RegolaRicircolo, FiresOnlyForTheFanLayoutsThatLeaveNoRoomForTheDamper) {
    struct Caso {
        const char* cosa;
        std::vector<Pezzo> unita;
        int opzione167;
        bool verticale;
        bool scatta;
    };
    const int P = SezRecuperatoreStatico, W = SezRecuperatoreRotativo;
    const Caso casi[] = {
        // The plate: the return fan without its deck flag, on the upper deck
        // or with a supply fan whose two flags differ.
        {"plate, return fan below, supply flags equal",
         {S(false, false), Q(P), R(false, false)},
         539,
         false,
         false},
        {"plate, supply flags equal on the upper deck",
         {S(true, true), Q(P), R(false, false)},
         539,
         false,
         false},
        {"plate, supply flags differ", {S(true, false), Q(P), R(false, false)}, 539, false, true},
        {"plate, supply deck flag alone", {S(false, true), Q(P), R(false, false)}, 539, false, true},
        {"plate, return fan on the upper deck", {S(false, false), Q(P), R(true, false)}, 539, false, true},
        {"plate, return fan with its deck flag", {S(true, false), Q(P), R(true, true)}, 539, false, false},
        {"plate, stacked unit", {S(true, false), Q(P), R(true, false)}, 539, true, false},
        {"plate, no return fan", {S(true, false), Q(P)}, 539, false, false},
        {"plate, no supply fan", {Q(P), R(true, false)}, 539, false, false},
        {"plate, the last supply fan decides",
         {S(true, false), Q(P), R(false, false), S(false, false)},
         539,
         false,
         false},
        {"plate, option 167 is not read", {S(true, false), Q(P), R(false, false)}, 538, false, true},
        // Another exchanger: the supply fan up with its flag, the return fan
        // down without, on the sides the rule names.
        {"wheel, supply before, return after", {S(true, true), Q(W), R(false, false)}, 539, false, true},
        {"wheel, return before, supply after", {R(false, false), Q(W), S(true, true)}, 539, false, true},
        {"wheel, both after", {Q(W), S(true, true), R(false, false)}, 539, false, false},
        {"wheel, both before", {S(true, true), R(false, false), Q(W)}, 539, false, true},
        {"wheel, option 167 not 539", {S(true, true), Q(W), R(false, false)}, 538, false, false},
        {"wheel, supply without deck flag", {S(true, false), Q(W), R(false, false)}, 539, false, false},
        {"wheel, return on the upper deck", {S(true, true), Q(W), R(true, false)}, 539, false, false},
        {"wheel, stacked unit counts not", {S(true, true), Q(W), R(false, false)}, 539, true, true},
    };
    for (const Caso& c : casi) {
        COffer o;
        Componi(o, c.unita, c.opzione167, c.verticale);
        EXPECT_EQ(IsRicircoloEscluso(o), c.scatta) << c.cosa;
        const EsitoSerrande e = RegolaRicircolo(o);
        if (c.scatta) {
            EXPECT_EQ(e.imposta, (std::vector<ImpostaSerranda>{{2, 158, 543}, {2, 121, 316}, {2, 120, 312}}))
                << c.cosa;
            EXPECT_TRUE(e.ridisegna) << c.cosa;
        } else {
            EXPECT_TRUE(e.imposta.empty()) << c.cosa;
            EXPECT_FALSE(e.ridisegna) << c.cosa;
        }
    }
    COffer vuota;
    EXPECT_FALSE(IsRicircoloEscluso(vuota)) << "no section at the split";
}

// One change in a damper grid, step by step. The unit is a plate unit whose
// fans leave room for the recirculation damper unless the case says so.
TEST_F(Serrande, AChangeSetsWhatTheFirstMatchingStepSetsAndEnds) {
    struct Caso {
        const char* cosa;
        std::function<void(Serrande&)> prepara;
        std::vector<ImpostaSerranda> atteso;
        bool ridisegna;
    };
    const Caso casi[] = {
        {"nothing to set", [](Serrande&) {}, {}, false},
        {"damper 1 away from the upper deck with the upper control: 406, nothing else",
         [](Serrande& t) {
             Imposta(t.d1, {{157, 542}});
             Imposta(t.d2, {{121, 316}}); // step 5 would set 158
             Imposta(t.d3, {{197, 541}}); // step 7 would set 157
         },
         {{1, 157, 406}},
         true},
        {"damper 1 on the upper deck without its control",
         [](Serrande& t) {
             Imposta(t.d1, {{197, 541}});
         },
         {{1, 157, 542}},
         true},
        {"damper 1 mounting 242 in a unit not stacked",
         [](Serrande& t) {
             Imposta(t.d1, {{91, 242}});
         },
         {{1, 91, 243}},
         true},
        {"damper 1's upper-deck mark: its four options, then on",
         [](Serrande& t) { t.d1.OnTop = 1; },
         {{1, 197, 541}, {1, 92, 245}, {1, 91, 243}, {1, 157, 542}},
         true},
        {"damper 2 without recirculation closes",
         [](Serrande& t) {
             Imposta(t.d2, {{121, 316}});
             t.pagina.ultimoValoreRicircolo = 316;
         },
         {{2, 158, 543}},
         true},
        {"damper 2 with recirculation opens again",
         [](Serrande& t) {
             Imposta(t.d2, {{158, 543}});
         },
         {{2, 158, 408}},
         true},
        {"damper 2 stays closed while damper 3 is on the upper deck",
         [](Serrande& t) {
             Imposta(t.d2, {{158, 543}});
             t.d3.OnTop = 1;
         },
         {{3, 197, 541}, {3, 92, 245}, {3, 91, 243}, {3, 157, 542}},
         true},
        {"damper 3 away from the upper deck with the upper control",
         [](Serrande& t) {
             Imposta(t.d3, {{157, 542}});
         },
         {{3, 157, 406}},
         true},
        {"damper 3 on the upper deck without its control",
         [](Serrande& t) {
             Imposta(t.d3, {{197, 541}});
         },
         {{3, 157, 542}},
         true},
        {"damper 3 mounting 242",
         [](Serrande& t) {
             Imposta(t.d3, {{91, 242}});
         },
         {{3, 91, 243}},
         true},
    };
    for (const Caso& c : casi) {
        SetUp();
        c.prepara(*this);
        COffer o;
        Componi(o, {S(false, false), Q(SezRecuperatoreStatico), R(false, false)});
        const EsitoSerrande e = OnAccessorioCambiato(o, pagina, 1);
        EXPECT_TRUE(e.azzeraPrezzo) << c.cosa;
        EXPECT_EQ(Testo(e.imposta), Testo(c.atteso)) << c.cosa;
        EXPECT_EQ(e.ridisegna, c.ridisegna) << c.cosa;
        EXPECT_FALSE(e.hintScambiatore) << c.cosa;
    }
}

// A stacked unit keeps mounting 242 on both path dampers.
TEST_F(Serrande, AStackedUnitKeepsMounting242) {
    Imposta(d1, {{91, 242}});
    Imposta(d3, {{91, 242}});
    COffer o;
    Componi(o, {S(false, false), Q(SezRecuperatoreStatico), R(false, false)}, 539, true);
    EXPECT_TRUE(OnAccessorioCambiato(o, pagina, 1).imposta.empty());
}

// The recirculation rule runs in the change (step 3) and what it set is
// seen by the later steps: the closed damper 2 asks the exchanger to
// select again, and nothing more is set.
TEST_F(Serrande, TheRecirculationRuleRunsInAChangeAndTheLaterStepsSeeIt) {
    COffer o;
    Componi(o, {S(true, false), Q(SezRecuperatoreStatico), R(false, false)});
    const EsitoSerrande e = OnAccessorioCambiato(o, pagina, 1);
    EXPECT_EQ(Testo(e.imposta), Testo({{2, 158, 543}, {2, 121, 316}, {2, 120, 312}}));
    EXPECT_TRUE(e.ridisegna);
    EXPECT_TRUE(e.hintScambiatore) << "121 went from 315 to 316";

    // Damper 2 already at 316: the rule does not run again.
    Imposta(d2, {{121, 316}, {158, 543}});
    pagina.ultimoValoreRicircolo = 316;
    const EsitoSerrande f = OnAccessorioCambiato(o, pagina, 1);
    EXPECT_TRUE(f.imposta.empty()) << Testo(f.imposta);
    EXPECT_FALSE(f.hintScambiatore);
}

// Hint 10 (kind 1) when damper 2's option 121 differs from the value its
// last change replaced: the plate of a unit that is not stacked, the wheel
// in product line 2 only.
TEST_F(Serrande, TheExchangerReselectsWhenTheRecirculationDamperChanged) {
    struct Caso {
        int tipo;
        bool verticale;
        int linea;
        int ultimo;
        bool hint;
    };
    const Caso casi[] = {
        {SezRecuperatoreStatico, false, 1, 316, true},   {SezRecuperatoreStatico, false, 1, 315, false},
        {SezRecuperatoreStatico, true, 1, 316, false},   {SezRecuperatoreRotativo, false, 1, 316, false},
        {SezRecuperatoreRotativo, false, 2, 316, true},  {SezRecuperatoreRotativo, true, 2, 316, true},
        {SezRecuperatoreRotativo, false, 2, 315, false},
    };
    for (const Caso& c : casi) {
        COffer o;
        Componi(o, {S(false, false), Q(c.tipo), R(false, false)}, 538, c.verticale);
        pagina.ultimoValoreRicircolo = c.ultimo;
        EXPECT_EQ(OnAccessorioCambiato(o, pagina, c.linea).hintScambiatore, c.hint)
            << c.tipo << " stacked " << c.verticale << " line " << c.linea << " last " << c.ultimo;
    }
}

TEST_F(Serrande, APairingUnlocksTheFilterRunsTheRuleAndTellsTheFans) {
    COffer o;
    Componi(o, {S(true, false), Q(SezRecuperatoreStatico), R(false, false)});
    EsitoSerrande e = OnAccoppiamento(o, pagina);
    EXPECT_EQ(Testo(e.sblocca), Testo({{2, 152, 0}}));
    EXPECT_EQ(Testo(e.imposta), Testo({{2, 158, 543}, {2, 121, 316}, {2, 120, 312}}));
    EXPECT_TRUE(e.aggiornaVentilatori);
    EXPECT_TRUE(e.ridisegna);
    EXPECT_FALSE(e.azzeraPrezzo);

    Imposta(d2, {{121, 316}});
    e = OnAccoppiamento(o, pagina);
    EXPECT_EQ(Testo(e.sblocca), Testo({{2, 152, 0}}));
    EXPECT_TRUE(e.imposta.empty()) << "no recirculation damper: the rule does not run";
    EXPECT_TRUE(e.aggiornaVentilatori);
}

// Hint 5 then hint 3 shows the values and skips the reformatting; a second
// hint 3 reformats; hint 4 does not touch the flag.
TEST(FormattazioneSerrande, Hint5MakesTheNextHint3SkipTheReformatting) {
    FormattazioneSerrande f;
    struct Passo {
        long hint;
        bool valori, riformatta, salta;
    };
    const Passo passi[] = {{3, false, true, false},  {5, true, false, true},      {3, false, false, false},
                           {3, false, true, false},  {5, true, false, true},      {4, true, false, true},
                           {3, false, false, false}, {1113, false, false, false}, {3, false, true, false}};
    int n = 0;
    for (const Passo& p : passi) {
        const EsitoSerrande e = f.OnHint(p.hint);
        EXPECT_EQ(e.aggiornaValori, p.valori) << "step " << n;
        EXPECT_EQ(e.riformatta, p.riformatta) << "step " << n;
        EXPECT_EQ(f.SaltaFormattazione(), p.salta) << "step " << n;
        ++n;
    }
}

namespace {
// A grid that records what it is asked, in order.
class GrigliaRegistrata : public IGrigliaPagina {
public:
    int SetValoreAccessorio(int o, int v) override {
        chiamate.push_back(QStringLiteral("set %1=%2").arg(o).arg(v));
        return 0;
    }
    void BloccaAccessorio(int o, int) override { chiamate.push_back(QStringLiteral("lock %1").arg(o)); }
    void SbloccaAccessorio(int o, int) override { chiamate.push_back(QStringLiteral("unlock %1").arg(o)); }
    void UpdateValoriAccessori() override {}
    int ApplicaRighe() override { return 0; }
    QString GetTestoCella(int, int) const override { return {}; }
    QStringList chiamate;
};
} // namespace

TEST(ApplicaGriglie, UnlocksFirstThenTheValuesInOrderEachInItsGrid) {
    EsitoSerrande e;
    e.imposta = {{2, 158, 543}, {1, 157, 406}, {2, 121, 316}, {3, 91, 243}, {4, 1, 1}, {0, 1, 1}};
    e.sblocca = {{2, 152, 0}};
    GrigliaRegistrata g1, g2;
    ApplicaGriglie(e, {&g1, &g2, nullptr});
    EXPECT_EQ(g1.chiamate, QStringList{QStringLiteral("set 157=406")});
    EXPECT_EQ(g2.chiamate, (QStringList{QStringLiteral("unlock 152"), QStringLiteral("set 158=543"),
                                        QStringLiteral("set 121=316")}));
}

// The rules read the section's own dampers, damper 2's last replaced value
// with them.
TEST(SerrandeDi, TheSectionsThreeDampersInOrder) {
    zantest::RecuperatoreProva s;
    s.Serrande.Serranda(2)->UltimoValore = 314;
    const SerrandePagina p = SerrandeDi(s);
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(p[n], s.Serrande.Serranda(n)) << n;
    EXPECT_EQ(p[0], nullptr);
    EXPECT_EQ(p[4], nullptr);
    EXPECT_EQ(p.ultimoValoreRicircolo, 314);
    EXPECT_EQ(p[1]->IdSezione, 27);
    EXPECT_EQ(p[2]->IdSezione, 30);
}
