// The pressure drop of a fan's line: which sections count for a supply and
// a return fan, the filters' clean and mean drops, the failures.
#include "sections/fans/VentPerdite.h"
#include "offer/Offer.h"
#include "sections/fans/VentMandata.h"
#include "sections/framework/SectionTypes.h"
#include "tests/casing/FixedSections.h"
#include "tests/sections/framework/DamperUnit.h"

#include <gtest/gtest.h>

using namespace zan;
using namespace zantest;

namespace {

// A section of a fixed pressure drop.
class Perdita : public Fissa {
public:
    Perdita(int tipo, double h) : Fissa(tipo, 500), h_(h) {}
    double GetPerditaCarico(int) override { return h_; }
    double h_;
};

// A filter with its clean and final drops and a pre-filter.
class Filtro : public Perdita, public IPerditeFiltroLinea {
public:
    Filtro(double pulita, double finale, bool pre)
        : Perdita(SezFiltroCella, pulita), p_(pulita), f_(finale), pre_(pre) {}
    double GetPerditaPulita() const override { return p_; }
    double GetPerditaFinale() const override { return f_; }
    bool HasPrefiltro() const override { return pre_; }
    double GetPerditaPulitaPrefiltro() const override { return 40; }
    double GetPerditaFinalePrefiltro() const override { return 120; }
    int GetPosizioneIspezione() const override { return 0; }
    void SetPosizioneIspezione(int) override {}
    double p_, f_;
    bool pre_;
};

struct Pezzo {
    int tipo;
    double h;
    bool sopra = false;
};

CVentMandata* ComponiLinea(COffer& o, const std::vector<Pezzo>& pezzi, int ripresa = -1) {
    o.TestMode = true;
    SizeDamperUnit(o);
    CVentMandata* primo = nullptr;
    for (const Pezzo& p : pezzi) {
        std::unique_ptr<CBaseSect> s;
        if (p.tipo == SezVentilatore) {
            auto f = std::make_unique<CVentMandata>();
            f->Valida = 1;
            f->rigaselezionata = 1;
            f->motore.IdMotore = 1;
            f->prezzoVentilatore = COleCurrency(1000, 0);
            if (!primo) primo = f.get();
            s = std::move(f);
        } else if (p.tipo == SezFiltroCella) {
            s = std::make_unique<Filtro>(p.h, 3 * p.h, false);
        } else {
            s = std::make_unique<Perdita>(p.tipo, p.h);
        }
        s->Offerta = &o;
        s->OnTop = p.sopra;
        EXPECT_TRUE(o.InsertSezione(o.GetNumSezioni(), std::move(s)));
    }
    o.PosRipresa = ripresa;
    o.UpdatePosizioniSezioni(false);
    return primo;
}

CVentMandata* VentilatoreN(COffer& o, int n) {
    int k = 0;
    for (CBaseSect* s : o.Sezioni())
        if (auto* f = dynamic_cast<CVentMandata*>(s); f && k++ == n) return f;
    return nullptr;
}

} // namespace

TEST(VentPerdite, ASingleFanWithoutReturnCountsEverySectionOfBothDecks) {
    COffer o;
    CVentMandata* f = ComponiLinea(
        o, {{SezFiltroCella, 100}, {SezBatteriaFredda, 120}, {21, 0}, {SezPlenumVuoto, 30, true}});
    ASSERT_TRUE(f);
    EXPECT_DOUBLE_EQ(f->CalcPerditeLinea(), 250);
    EXPECT_EQ(f->perditeInterne, 250);
    EXPECT_DOUBLE_EQ(f->perditaFiltriPuliti, 100);
    EXPECT_DOUBLE_EQ(f->perditaFiltriMedi, 200);
    for (CBaseSect* s : o.Sezioni())
        EXPECT_EQ(s->IsSezRipresa, 0) << "counted for the supply line";
}

TEST(VentPerdite, TwoFansWithoutReturnCountTheirOwnDeck) {
    COffer o;
    ComponiLinea(o, {{SezFiltroCella, 100}, {21, 0}, {SezBatteriaFredda, 80, true}, {21, 0, true}});
    CVentMandata* basso = VentilatoreN(o, 0);
    CVentMandata* alto = VentilatoreN(o, 1);
    ASSERT_TRUE(basso && alto);
    basso->ripresa = false;
    alto->ripresa = true;
    EXPECT_DOUBLE_EQ(basso->CalcPerditeLinea(), 100) << "the lower deck";
    EXPECT_DOUBLE_EQ(alto->CalcPerditeLinea(), 80) << "the upper deck";
}

// With a return line, the mixing box of type 8 and the recovery sections
// count for the supply and for the return fan.
TEST(VentPerdite, MixingBoxAndRecoveryCountForBothLines) {
    COffer o;
    ComponiLinea(o,
                 {{21, 0},
                  {SezFiltroCella, 90},
                  {SezCameraMiscela3, 40},
                  {SezRecuperatoreStatico, 150},
                  {SezBatteriaFredda, 120},
                  {21, 0}},
                 3);
    CVentMandata* ripresa = VentilatoreN(o, 0);
    CVentMandata* mandata = VentilatoreN(o, 1);
    ASSERT_TRUE(ripresa && mandata);
    ASSERT_TRUE(o.IsPosRipresa(1));
    ripresa->ripresa = true;
    mandata->ripresa = false;
    EXPECT_DOUBLE_EQ(ripresa->CalcPerditeLinea(), 90 + 40 + 150);
    EXPECT_DOUBLE_EQ(mandata->CalcPerditeLinea(), 40 + 150 + 120);
}

TEST(VentPerdite, FailuresGiveMinusOneAndKeepTheFiltersSeen) {
    {
        COffer o;
        CVentMandata* f =
            ComponiLinea(o, {{SezFiltroCella, 100}, {SezBatteriaFredda, -1}, {21, 0}, {SezFiltroCella, 50}});
        EXPECT_DOUBLE_EQ(f->CalcPerditeLinea(), -1) << "a negative drop stops the walk";
        EXPECT_EQ(f->perditeInterne, -1);
        EXPECT_DOUBLE_EQ(f->perditaFiltriPuliti, 100) << "the filter before the stop is summed";
    }
    {
        COffer o;
        CVentMandata* f = ComponiLinea(o, {{SezFiltroCella, 100}, {SezBatteriaFredda, 80}, {21, 0}});
        struct NonValida : Perdita {
            using Perdita::Perdita;
            bool IsValida() override { return false; }
        };
        auto s = std::make_unique<NonValida>(SezBatteriaCalda, 10);
        s->Offerta = &o;
        o.InsertSezione(1, std::move(s));
        o.UpdatePosizioniSezioni(false);
        EXPECT_DOUBLE_EQ(f->CalcPerditeLinea(), -1) << "a section not valid for the machine";
        EXPECT_EQ(f->perditeInterne, -1);
    }
    {
        CVentMandata solo;
        EXPECT_DOUBLE_EQ(solo.CalcPerditeLinea(), -1) << "no unit";
    }
}

TEST(VentPerdite, FilterWithPreFilterAddsBoth) {
    Filtro f(100, 300, true);
    double pulite = 0, medie = 0;
    SommaPerditeFiltro(f, pulite, medie);
    EXPECT_DOUBLE_EQ(pulite, 140);
    EXPECT_DOUBLE_EQ(medie, 200 + 80);
}
