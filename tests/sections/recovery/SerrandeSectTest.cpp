// The damper sub-section on the demo unit: its dependent options, its
// variables, its price item and its component row; and the recovery
// section's formula variables.
#include "sections/framework/PageRules.h"
#include "tests/sections/recovery/RecuperatoreFixture.h"

#include <gtest/gtest.h>

using namespace zan;

namespace {

// The damper page's grid as the damper sees it: each option it sets goes
// into the damper.
class GrigliaFinta : public IGrigliaPagina {
public:
    // Keeps a reference, so the damper must outlive the grid. In the tests the section that owns
    // the damper is declared first and is therefore destroyed last.
    explicit GrigliaFinta(CBaseSect& s) : s_(s) {}
    // Records the pair before passing it on, whatever the damper answers, so the list shows what
    // was asked for and the damper's options change as they would on the page.
    int SetValoreAccessorio(int optionId, int valueId) override {
        impostati.emplace_back(optionId, valueId);
        s_.SetValoreAccessorio(optionId, valueId);
        return 0;
    }
    // The remaining calls do nothing, so an expected list holds option settings alone.
    void BloccaAccessorio(int, int) override {}
    void SbloccaAccessorio(int, int) override {}
    void UpdateValoriAccessori() override {}
    int ApplicaRighe() override { return 0; }
    QString GetTestoCella(int, int) const override { return {}; }
    // In call order, repeats included; the test compares the whole list, so an extra or reordered
    // setting fails it.
    std::vector<std::pair<int, int>> impostati;

private:
    CBaseSect& s_;
};

class SerrandeSect : public zantest::RecuperatoreFixture {};

TEST_F(SerrandeSect, DependentOptionsOnlyOnceThePageHasMadeTheGrid) {
    auto s = sezione(SezRecuperatoreStatico);
    CSerrandeSect* d = s->GetSerranda(1);
    // Before the page: nothing remembered, nothing set, no repaint.
    d->UpdateImmagine(opzserr::Giunto, opzserr::GiuntoSi);
    EXPECT_EQ(d->UltimoAccessorio, -1);
    EXPECT_EQ(d->UltimoValore, -1);
    EXPECT_FALSE(d->GetFlagRidisegno());

    struct Caso {
        const char* nome;
        // Set on the damper before the grid is attached, so these never show up in the grid's
        // list.
        std::vector<std::pair<int, int>> prima;
        int opzione, valore;
        std::vector<std::pair<int, int>> attesi;
    };
    // The choice follows the value passed in, not the stored one. In the last case the damper
    // still holds 254 for option 94, UpdateImmagine gets 253, and option 93 is set to 247.
    const Caso casi[] = {
        {"a joint with the grille fitted drops the joint", {{91, 242}}, 92, 244, {{92, 245}}},
        {"a joint without grille", {{91, 243}}, 92, 244, {}},
        {"value 246 on galvanised sheet", {{94, 253}}, 93, 246, {{93, 247}}},
        {"value 246 on aluminium", {{94, 254}}, 93, 246, {}},
        {"galvanised sheet", {{94, 254}}, 94, 253, {{93, 247}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // A new section for each case, so options set by one case cannot decide the next.
        auto t = sezione(SezRecuperatoreStatico);
        CSerrandeSect* e = t->GetSerranda(1);
        opzioni(e, c.prima);
        GrigliaFinta g(*e);
        e->GrigliaSerranda = &g;
        // Read before the call, because the rule may change the same option through the grid: in
        // the first case option 92 ends at 245, while UltimoValore must hold what it was before.
        const int primo = e->GetValoreAccessorio(c.opzione);
        e->UpdateImmagine(c.opzione, c.valore);
        EXPECT_EQ(e->UltimoAccessorio, c.opzione);
        EXPECT_EQ(e->UltimoValore, primo);
        EXPECT_EQ(g.impostati, c.attesi);
        EXPECT_TRUE(e->GetFlagRidisegno());
    }
}

TEST_F(SerrandeSect, VariablesPriceItemAndComponentRow) {
    auto s = sezione(SezRecuperatoreStatico);
    // A damper asked directly answers to the names ending in 1 whatever its place in the section;
    // through the section this one would be HSERR3 and LSERR3.
    CSerrandeSect* d = s->GetSerranda(3);
    serranda(d, 1000, 510, 2);
    for (const char* n : {"HSERR1", "hserr1", "Hserr1"})
        EXPECT_EQ(d->GetVariabile(QLatin1String(n)), 510) << n;
    EXPECT_EQ(d->GetVariabile(QStringLiteral("lserr1")), 1000);
    EXPECT_EQ(d->GetTipoPrezzo(), -1);
    EXPECT_TRUE(d->IsValida());
    d->SetMacchina(12345); // nothing happens
    EXPECT_EQ(d->IdMacchinaDati, -1);

    d->BuildPrezzi();
    ASSERT_EQ(d->Prezzi.size(), 1u);
    EXPECT_GE(euro(d->Prezzi[0].prezzoUnitario), 0);
    CCoreGrid base, g;
    ASSERT_TRUE(griglia(base) && griglia(g));
    // The base rows alone serve as the measure, so the test needs no fixed row count, only one row
    // more.
    d->FillDatiComponentiBase(&base);
    d->FillDatiComponenti(&g);
    ASSERT_EQ(g.GetRowCount(), base.GetRowCount() + 1);
    EXPECT_TRUE(g.GetValueRowCol(g.GetRowCount(), 18).startsWith(QStringLiteral("€ ")));

    // Product line 2: no item and no row of its own.
    SetLineaProdotto(2);
    // The item built above is still in the list, so this also checks that BuildPrezzi empties it.
    d->BuildPrezzi();
    EXPECT_TRUE(d->Prezzi.empty());
    CCoreGrid g2;
    ASSERT_TRUE(griglia(g2));
    d->FillDatiComponenti(&g2);
    EXPECT_EQ(g2.GetRowCount(), base.GetRowCount());
    // The product line is not held by the section, so it is put back for the tests that follow.
    SetLineaProdotto(1);
}

TEST_F(SerrandeSect, SectionVariables) {
    auto s = sezione(SezRecuperatoreStatico);
    serranda(s->GetSerranda(1), 1000, 510, 1);
    serranda(s->GetSerranda(2), 800, 410, 1);
    serranda(s->GetSerranda(3), 900, 610, 2);
    s->ModuloCorrente = 2;
    s->ConFiltroRec = false;
    s->ConFiltroRecEsp = true;
    // Bank sizes are read back a thousand times larger: 1.2 gives BASEFILTRIESP 1200 and 0.6 gives
    // ALTFILTRIESP 600.
    s->FiltroRecEsp.CFiltri::LarghezzaBanco = 1.2;
    s->FiltroRecEsp.CFiltri::AltezzaBanco = 0.6;
    s->FiltroRecEsp.Celle[0].Righe = 2;
    s->FiltroRecEsp.Celle[0].Profondita = 48;
    // NCELLEESP adds up the cell groups, 4 + 2 = 6, while rows and depth are expected from the
    // first group, the only one given them here.
    s->FiltroRecEsp.Celle[0].Numero = 4;
    s->FiltroRecEsp.Celle[1].Numero = 2;
    s->FiltroRecEsp.Efficienza = 7;
    struct Caso {
        const char* nome;
        double atteso;
    };
    const Caso casi[] = {
        {"HSERR1", 510},   {"lserr1", 1000},      {"HSERR2", 410},         {"LSERR2", 800},
        {"hserr3", 610},   {"LSERR3", 900},       {"RICIRCOLO", 1},        {"NFILTRIREC", 1},
        {"FILTROREC", 0},  {"FILTROREC2", 1},     {"BASEFILTRIESP", 1200}, {"ALTFILTRIESP", 600},
        {"RFILTRIESP", 2}, {"SPESFILTRIESP", 48}, {"NCELLEESP", 6},        {"NMODULI", 2},
        {"MANOANAL", 0},   {"MANOANAL2", 0},      {"PRESSOMANANAL2", 0},
    };
    for (const Caso& c : casi)
        EXPECT_DOUBLE_EQ(s->GetVariabile(QLatin1String(c.nome)), c.atteso) << c.nome;
    // The bank's gauge by the section's option and the bank's class.
    ASSERT_TRUE(s->SetValoreAccessorio(opzrec::ManometroPiastre, 688));
    EXPECT_EQ(s->GetVariabile(QStringLiteral("MANOANAL2")), 300);
    EXPECT_EQ(s->GetVariabile(QStringLiteral("PRESSOMANANAL2")), 0);
    EXPECT_EQ(s->GetVariabile(QStringLiteral("MANOANAL")), 0); // the outdoor bank is not fitted
    // The class picks the gauge figure: 7 gave 300 above, 15 gives 600.
    s->FiltroRecEsp.Efficienza = 15;
    EXPECT_EQ(s->GetVariabile(QStringLiteral("MANOANAL2")), 600);
    // Value 689 moves the figure from MANOANAL2 to PRESSOMANANAL2.
    ASSERT_TRUE(s->SetValoreAccessorio(opzrec::ManometroPiastre, 689));
    EXPECT_EQ(s->GetVariabile(QStringLiteral("PRESSOMANANAL2")), 600);
    // The recirculation damper taken away.
    ASSERT_TRUE(s->GetSerranda(2)->SetValoreAccessorio(opzserr::Ricircolo, opzserr::RicircoloNo));
    EXPECT_EQ(s->GetVariabile(QStringLiteral("RICIRCOLO")), 0);
    // A damper's own option variable: ACSR5 asks damper 2 for ACC5 (none here: the framework's answer).
    EXPECT_EQ(s->GetVariabile(QStringLiteral("ACSR121")),
              s->GetSerranda(2)->GetVariabile(QStringLiteral("ACC121")));
    // The marker is found inside a longer name too. ACSE leads to damper 1 and keeps its E
    // (ACCE91), while ACSR leads to damper 2 and drops the R (ACC121).
    EXPECT_EQ(s->GetVariabile(QStringLiteral("xACSE91")),
              s->GetSerranda(1)->GetVariabile(QStringLiteral("ACCE91")));
    // Names the base does not know reach the framework.
    EXPECT_EQ(s->GetVariabile(QStringLiteral("LEN")), s->CBaseSect::GetVariabile(QStringLiteral("LEN")));
    // The rotary kind's gauge option.
    auto r = sezione(SezRecuperatoreRotativo);
    r->ConFiltroRec = true;
    r->FiltroRec.Efficienza = 8;
    ASSERT_TRUE(r->SetValoreAccessorio(opzrec::ManometroRuota, 690));
    EXPECT_EQ(r->GetVariabile(QStringLiteral("MANOANAL")), 300);
    EXPECT_EQ(r->GetVariabile(QStringLiteral("MANOANAL2")), 0);
}

} // namespace
