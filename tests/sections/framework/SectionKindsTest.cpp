/*
 * Checks the registry that makes sections by type id and the traits table that describes those
 * ids. A type goes into COffer::AddSezione or CRegistroSezioni::Crea, a creator makes the section,
 * and the tests read back its class, its layout and its effect on the offer. The traits are
 * compared with id ranges written out by hand, so a changed row shows up under its number. Factory
 * type and section id can differ: type 31 makes a section that carries id 22.
 */
#include "sections/framework/SectionKinds.h"

#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"
#include "sections/recovery/RecuperatoreSect.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <set>

using namespace zan;

namespace {
// The types the factory made before the registry, and the ids it refused.
const std::set<int> kTipiFabbrica = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                     16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 29, 31, 32};
const std::set<int> kTipiGriglia = {6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 19, 20, 21, 24, 25, 26};

// Its GetRuntimeClass string shows which creator a registry called. The tests register it under
// several types, so its IdSezione need not match the type asked for.
class Silencer : public CBaseSect {
public:
    Silencer() { IdSezione = SezSilenziatore; }
    const char* GetRuntimeClass() const override { return "Silencer"; }
};
} // namespace

// The kinds whose own class the factory makes, with their data-grid layout.
struct Propria {
    const char* classe;
    const char* griglia;
};
// Keyed by the factory's type, not by the id the section ends up with, so 31 has a row of its own.
// Rows may repeat: 22 and 31 share class and layout, while 3 and 4 share the class but load
// different layouts.
const std::map<int, Propria> kTipiPropri = {
    {1, {"CBatteriaEvapSect", "BatteriaRaffreddamentoEspDiretta.ogl"}},
    {2, {"CBatteriaCondSect", "BattRiscCondensaz.ogl"}},
    {3, {"CBatteriaSect", "bRaffreddamento.ogl"}},
    {4, {"CBatteriaSect", "bRiscaldamento.ogl"}},
    {5, {"CBatteriaElettricaSect", "BattElet.ogl"}},
    {6, {"CCamereMiscela", "CamereMiscela1.ogl"}},
    {7, {"CCamereMiscela", "CamereMiscela2.ogl"}},
    {8, {"CCamereMiscela", "CamereMiscela.ogl"}},
    {9, {"CFiltriCarboneAttivo", "FiltroGenerico.ogl"}},
    {10, {"CFiltriACella", "FiltroGenerico.ogl"}},
    {11, {"CFiltriATasca", "FiltroGenerico.ogl"}},
    {12, {"CFiltriACellaTasca", "FiltroGenerico.ogl"}},
    {13, {"CFiltriAssoluti", "FiltroGenerico.ogl"}},
    {14, {"CFiltriRotativi", "FiltroRotativo.ogl"}},
    {15, {"CMultizonaSect", "multizona.ogl"}},
    {16, {"CPlenum", "plenum.ogl"}},
    {17, {"CUmidifVapore", "umidifvapore.ogl"}},
    {18, {"CUmidifPacco", "umidifpacco.ogl"}},
    {19, {"CUmidifUgelli", "UmidifUgelli.ogl"}},
    {20, {"CSilenziatore", "Silenziatore.ogl"}},
    {21, {"CVentMandata", "ventilatore.ogl"}},
    {22, {"CRecupStaticoSect", "RecStatico.ogl"}},
    {23, {"CRecupRotativoSect", "RecRotativo.ogl"}},
    {24, {"CPlenum", "plenum.ogl"}},
    {25, {"CGiunzioneSect", "Giunzione.ogl"}},
    {26, {"CIspezione", "Ispezione.ogl"}},
    {29, {"CBatteriaRecuperoSect", "BRecupero.ogl"}},
    {31, {"CRecupStaticoSect", "RecStatico.ogl"}},
    {32, {"CRecupRigenerativoSect", "RecRigenerativo.ogl"}},
};

TEST(SectionKinds, EveryTypeTheFactoryMadeStillMakesItsSectionThroughTheRegistry) {
    const std::vector<int> tipi = CRegistroSezioni::Istanza().Tipi();
    EXPECT_EQ(std::set<int>(tipi.begin(), tipi.end()), kTipiFabbrica);
    for (int tipo : kTipiFabbrica) {
        COffer o;
        CBaseSect* s = o.AddSezione(unsigned(tipo), -1);
        ASSERT_NE(s, nullptr) << tipo;
        // Type 31 is stored as id 22 with RecAdiabatico set to 1, so the id alone no longer tells
        // the two apart.
        EXPECT_EQ(s->IdSezione, tipo == 31 ? 22 : tipo) << tipo;
        EXPECT_EQ(s->RecAdiabatico, tipo == 31 ? 1 : 0) << tipo;
        // The kinds built so far make their own class with their own layout;
        // the others' base sections load the data sheet their kind names.
        if (const auto propria = kTipiPropri.find(tipo); propria != kTipiPropri.end()) {
            EXPECT_STREQ(s->GetRuntimeClass(), propria->second.classe) << tipo;
            EXPECT_EQ(s->GetNomeFileGriglia(), QString::fromLatin1(propria->second.griglia)) << tipo;
        } else {
            const char* scheda = TrattiDi(tipo)->scheda;
            EXPECT_EQ(s->GetNomeFileGriglia(), scheda                     ? QString::fromLatin1(scheda)
                                               : kTipiGriglia.count(tipo) ? QStringLiteral("%1.ogl").arg(tipo)
                                                                          : QString())
                << tipo;
            EXPECT_STREQ(s->GetRuntimeClass(), kTipiGriglia.count(tipo) ? "CBaseSectGrid" : "CBaseSect")
                << tipo;
        }
        EXPECT_EQ(s->Offerta, &o);
        // PosRipresa is the zero-based index of the section that splits the return. Each type gets
        // a new offer, so its section is at index 0: types 8, 22, 23 and 31 give 0, the others
        // leave the starting -1.
        EXPECT_EQ(o.PosRipresa, (tipo == 8 || tipo == 22 || tipo == 23 || tipo == 31) ? 0 : -1) << tipo;
    }
}

TEST(SectionKinds, IdsThatNameNoKindMakeNoSection) {
    COffer o;
    // The last two values do not fit an int; UINT_MAX turned into one would be -1. They must be
    // refused like the gaps 27, 28 and 30, and a refusal must leave the section count and
    // PosRipresa untouched.
    for (unsigned bad : {0u, 27u, 28u, 30u, 33u, 34u, 98u, 99u, 100u, unsigned(INT_MAX) + 1u, UINT_MAX})
        EXPECT_EQ(o.AddSezione(bad, -1), nullptr) << bad;
    EXPECT_EQ(o.GetNumSezioni(), 0);
    EXPECT_EQ(o.PosRipresa, -1);
    // 34, 98, 99 and 100 are left out here: the factory refuses them, but this loop claims nothing
    // about their rows in the table.
    for (int bad : {0, 27, 28, 30, 33, -1})
        EXPECT_EQ(TrattiDi(bad), nullptr) << bad;
    // Where TrattiDi returns null, TrattiOVuoti gives empty traits of family Nessuna, so its
    // result can be read without a null check.
    EXPECT_EQ(TrattiOVuoti(27).famiglia, FamigliaSezione::Nessuna);
}

TEST(SectionKinds, TheTableIsInIdOrderAndEveryRowFindsItself) {
    // Starting from 0 with a strict comparison means that the first id must be at least 1, and
    // that a repeated id fails as well as one out of order.
    int previous = 0;
    for (const TrattiSezione& t : TabellaTratti()) {
        EXPECT_LT(previous, int(t.tipo));
        previous = t.tipo;
        EXPECT_EQ(TrattiDi(t.tipo), &t);
        EXPECT_NE(t.famiglia, FamigliaSezione::Nessuna) << t.tipo;
        EXPECT_STRNE(t.nome, "") << t.tipo;
    }
}

// The traits give the answers the id tests gave (written out here as they stood).
TEST(SectionKinds, TraitsAnswerWhatTheIdTestsAnswered) {
    for (int t = 0; t <= 100; ++t) {
        if (t == SezRecuperatoreAdiabatico) continue; // no section carries 31: it is made as a 22
        CBaseSect s;
        s.IdSezione = t;
        const bool coil = (t >= 1 && t <= 4) || t == 29;
        EXPECT_EQ(COffer::IsBatteria(&s, 0), coil) << t;
        EXPECT_EQ(COffer::IsBatteria(&s, 1), coil || t == 5) << t;
        EXPECT_EQ(COffer::IsBatteriaCalda(&s), t == 2 || t == 4 || t == 5 || t == 29) << t;
        // Type 13 does not count as a filter here, although the frame test below expects its
        // traits family to be Filtro. Swapping one question for the other would change the answer
        // for 13.
        EXPECT_EQ(COffer::IsFiltro(&s), (t >= 9 && t <= 12) || t == 14) << t;
        EXPECT_EQ(COffer::IsRecuperatore(&s), t == 22 || t == 23) << t;
        EXPECT_EQ(COffer::IsGiunzione(&s), t == 25) << t;
        EXPECT_EQ(COffer::IsUmidificatore(&s), t >= 17 && t <= 19) << t;
        EXPECT_EQ(COffer::IsBatteriaOUmidificatore(&s), (t >= 1 && t <= 5) || t == 29 || (t >= 17 && t <= 19))
            << t;
        EXPECT_EQ(COffer::IsTipoPlenum(&s),
                  t == 1 || t == 6 || t == 7 || t == 8 || t == 22 || t == 23 || t == 24)
            << t;
        EXPECT_EQ(s.HasPorta(), !(t == 7 || t == 8 || t == 16 || t == 21 || t == 23 || t == 24 || t == 26))
            << t;
        EXPECT_EQ(s.Tratti().divideRipresa, t == 8 || t == 22 || t == 23) << t;
        // Type 8 returns the section itself. For 22 a base section gives null, because the data
        // come from a damper that the exchanger's own class holds.
        EXPECT_EQ(s.GetDatiRecupero(), t == 8 ? &s : nullptr) << t;
    }
    // The mixing box asks its damper option.
    CBaseSect box;
    box.IdSezione = SezCameraMiscela;
    // Option 26 decides both answers for this box. Without it, as in the loop above, the box is a
    // plenum type and has a door; 63 takes away the plenum answer, 473 takes away the door.
    box.Accessori[26].valore = 63;
    EXPECT_FALSE(COffer::IsTipoPlenum(&box));
    EXPECT_TRUE(box.HasPorta());
    box.Accessori[26].valore = 473;
    EXPECT_TRUE(COffer::IsTipoPlenum(&box));
    EXPECT_FALSE(box.HasPorta());
}

// The questions the main frame and the view factory ask of a type id (the
// factory's type, so 31 too) give the sets their id tests gave.
TEST(SectionKinds, FrameQuestionsAnswerTheIdSetsTheyReplaced) {
    for (int t = -2; t <= 1000; ++t) {
        const TrattiSezione& k = TrattiOVuoti(t);
        EXPECT_EQ(k.divideRipresa, t == 8 || t == 22 || t == 23 || t == 31) << t;
        EXPECT_EQ(k.famiglia == FamigliaSezione::Miscela, t == 6 || t == 7 || t == 8) << t;
        EXPECT_EQ(k.famiglia == FamigliaSezione::Filtro, t >= 9 && t <= 14) << t;
        // No section view: no kind of the unit's list, or the unit's controls.
        const TrattiSezione* p = TrattiDi(t);
        // From 33 up, a missing row and a row of family Regolazione both pass. A new kind of
        // another family in that range would fail here.
        EXPECT_EQ(!p || p->famiglia == FamigliaSezione::Regolazione,
                  t < 1 || t == 27 || t == 28 || t == 30 || t > 32)
            << t;
    }
}

// Three questions with similar names: the kind question (a plate or wheel
// exchanger), the section's recirculation damper, and the section carrying
// the recovery data.
TEST(SectionKinds, TheThreeRecoveryQuestionsAreDistinct) {
    COffer o;
    CBaseSect* plate = o.AddSezione(SezRecuperatoreStatico, -1);
    CBaseSect* box = o.AddSezione(SezCameraMiscela3, -1);
    EXPECT_TRUE(COffer::IsRecuperatore(plate));
    // The plate exchanger answers the damper question by its recirculation
    // damper and carries its data on its outdoor-air damper.
    auto* rec = dynamic_cast<CRecuperatoreSect*>(plate);
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(plate->IsRecuperatore(), rec->IsSerrandaPresente(2));
    EXPECT_EQ(plate->GetDatiRecupero(), rec->GetSerranda(1));
    EXPECT_NE(plate->GetDatiRecupero(), plate);
    // A section of no recovery kind answers neither.
    CBaseSect* plenum = o.AddSezione(SezPlenum, -1);
    EXPECT_FALSE(COffer::IsRecuperatore(plenum));
    EXPECT_FALSE(plenum->IsRecuperatore()) << "no recirculation damper on a section of no recovery kind";
    EXPECT_EQ(plenum->GetDatiRecupero(), nullptr);
    EXPECT_FALSE(COffer::IsRecuperatore(box));
    EXPECT_EQ(box->GetDatiRecupero(), box);
}

TEST(SectionKinds, AKindsCreatorReplacesTheBaseOneAndOnlyOnce) {
    CRegistroSezioni r;
    RegistraTutteLeSezioni(r);
    auto silencer = [](const TrattiSezione&) -> std::unique_ptr<CBaseSect> {
        return std::make_unique<Silencer>();
    };
    // Every factory type has its kind now: a registry of one base creator
    // shows the kind replacing it.
    CRegistroSezioni base;
    ASSERT_TRUE(base.RegistraBase(SezRecuperatoreRigenerativo,
                                  [](const TrattiSezione&) { return std::make_unique<CBaseSect>(); }));
    EXPECT_STREQ(base.Crea(SezRecuperatoreRigenerativo)->GetRuntimeClass(), "CBaseSect");
    // A kind may take the place of a base creator once. The next kind for the same type is
    // refused, and so is a new base creator, even though the first one has already been replaced.
    EXPECT_TRUE(base.Registra(SezRecuperatoreRigenerativo, silencer));
    EXPECT_FALSE(base.Registra(SezRecuperatoreRigenerativo, silencer)) << "two kinds of one type";
    EXPECT_STREQ(base.Crea(SezRecuperatoreRigenerativo)->GetRuntimeClass(), "Silencer");
    EXPECT_FALSE(base.RegistraBase(SezRecuperatoreRigenerativo, silencer)) << "one base creator per type";
    EXPECT_STREQ(r.Crea(SezRecuperatoreStatico)->GetRuntimeClass(), "CRecupStaticoSect");
    EXPECT_FALSE(r.Registra(SezRecuperatoreStatico, silencer)) << "the plate exchanger's kind is registered";
    // r still makes its own class for this type although base now makes a Silencer, so
    // registrations in one registry must not reach another.
    EXPECT_STREQ(r.Crea(SezRecuperatoreRigenerativo)->GetRuntimeClass(), "CRecupRigenerativoSect");
    EXPECT_FALSE(r.Registra(SezUmidifVapore, silencer)) << "the steam humidifier's kind is registered";
    EXPECT_FALSE(r.Registra(27, silencer)) << "an id that names no kind";
    EXPECT_FALSE(r.Registra(SezGiunzione, nullptr));
    EXPECT_EQ(r.Crea(27), nullptr);
    EXPECT_EQ(r.Crea(SezRegolazioneExtra), nullptr) << "the controls section is no factory type";
    CRegistroSezioni empty;
    EXPECT_FALSE(empty.HaTipo(SezUmidifVapore));
    // The type is valid, but without a creator Crea returns null rather than falling back to a
    // base section.
    EXPECT_EQ(empty.Crea(SezUmidifVapore), nullptr);
    EXPECT_TRUE(empty.Registra(SezUmidifVapore, silencer));
    EXPECT_EQ(empty.Tipi(), std::vector<int>{SezUmidifVapore});
}
