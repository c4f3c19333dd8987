#include "offer/Offer.h"

#include "sections/framework/BaseSect.h"
#include "tests/sections/ModelFixture.h"
#include "tests/support/DemoCatalogue.h"

#include <gtest/gtest.h>

#include <functional>

using namespace zan;
namespace demo = zantest::demo;

namespace {
struct ProductLine {
    explicit ProductLine(int l) { SetLineaProdotto(l); }
    ~ProductLine() { SetLineaProdotto(1); }
};
} // namespace

// ---- Object, defaults and reset ----------------------------------------------------------

// A reset takes the casing defaults of the product line current at that time.
TEST(Offer, ResetTakesTheDefaultsOfTheCurrentProductLine) {
    struct Case {
        int line;
        short serie, spessore, matInterno;
        int idSerie, gruppi, stretto, largo, monoblocco;
    } cases[] = {{1, 1, 1, 1, 1, 0, 6000, 2400, 2600}, {2, 4, 3, 5, 7, 1, 0, 0, 2400}};
    for (const Case& c : cases) {
        COffer o; // made under product line 1
        // No case expects 9, so a field the reset forgets keeps it and shows.
        o.Serie = o.SpessorePannelli = o.MatInterno = 9;
        o.IDSERIE = o.GRUPPISEZIONI = o.LunghezzaMaxModuloStretto = o.LunghezzaMaxModuloLargo = 9;
        ProductLine pl(c.line);
        // The header flag has to be true: a reset without it keeps Serie as it is.
        o.InitMacchina(true);
        EXPECT_EQ(o.Serie, c.serie) << c.line;
        EXPECT_EQ(o.SpessorePannelli, c.spessore) << c.line;
        EXPECT_EQ(o.MatInterno, c.matInterno) << c.line;
        EXPECT_EQ(o.IDSERIE, c.idSerie) << c.line;
        EXPECT_EQ(o.GRUPPISEZIONI, c.gruppi) << c.line;
        EXPECT_EQ(o.LunghezzaMaxModuloStretto, c.stretto) << c.line;
        EXPECT_EQ(o.LunghezzaMaxModuloLargo, c.largo) << c.line;
        EXPECT_EQ(COffer().AltezzaMaxMonoblocco, c.monoblocco)
            << "set when the offer is made, line " << c.line;
    }
}

// The unit values a reset restores, whatever the unit held.
TEST(Offer, ResetRestoresTheUnitValues) {
    // The fields below are first moved away from their reset values. The header flag is false, so
    // these values belong to the unit part of the reset, and NuovaOfferta reads true even then.
    COffer o;
    o.NumeroMacchinaRip = 4;
    o.PosRipresa = 3;
    o.Velgas = 9;
    o.IDValuta = 2;
    o.latoispezione = 1;
    o.matBacinella = 7;
    o.NuovaRiga = false;
    o.InitMacchina(false);
    EXPECT_EQ(o.NumeroMacchinaRip, -12);
    EXPECT_EQ(o.PosRipresa, -1);
    EXPECT_EQ(o.Velgas, 2.0);
    EXPECT_EQ(o.IDValuta, 11);
    EXPECT_EQ(o.latoispezione, 2);
    EXPECT_EQ(o.matBacinella, 2);
    EXPECT_TRUE(o.NuovaRiga);
    EXPECT_TRUE(o.NuovaOfferta);
    EXPECT_EQ(o.GetOffsetQuota(1, 2, 3), 0.0);
    ASSERT_NE(o.RegolazioneExtra, nullptr);
    // The extra controls section points back to its offer, and a reset has to leave that pointer
    // set to this very object.
    EXPECT_EQ(o.RegolazioneExtra->Offerta, &o);
    EXPECT_EQ(o.RegolazioneExtra->IdSezione, SezRegolazioneExtra);
}

// The technical compartment's drawing offset: 2000 in a new offer, 1400
// after a unit reset (0 in product line 2); the damper margin 80 after it.
TEST(Offer, TheCompartmentOffsetAndDamperMarginOfAReset) {
    COffer o;
    // Construction and reset give different offsets, 2000 and 1400, so a new offer is not in the
    // same state as one that was reset.
    EXPECT_EQ(o.OffsetVanoTecnico, 2000);
    EXPECT_EQ(o.GetOffsetVanoTecnico(), 2000);
    for (bool header : {false, true}) {
        o.OffsetVanoTecnico = 5;
        o.MargineSerrande = 3;
        o.InitMacchina(header);
        EXPECT_EQ(o.OffsetVanoTecnico, 1400) << header;
        EXPECT_EQ(o.GetOffsetVanoTecnico(), 1400) << header;
        EXPECT_EQ(o.MargineSerrande, 80) << header;
    }
    ProductLine pl(2);
    EXPECT_EQ(COffer().GetOffsetVanoTecnico(), 0);
}

TEST(Offer, ResetWithoutHeaderKeepsTheOfferAndClearsTheUnit) {
    COffer o;
    o.CLIENTE = QStringLiteral("Customer");
    o.ANNO = 2026;
    o.PROGR = 12;
    o.Serie = 5;
    o.IDOffer = 4;
    o.IDOfferRighe = 9;
    o.AddSezione(SezCameraMiscela3, -1);
    o.NumeroMacchinaRip = 3;
    // Kept only to compare addresses; it must not be followed after the reset, which puts another
    // section in its place.
    const CBaseSect* extra = o.RegolazioneExtra.get();
    o.InitMacchina(false);
    EXPECT_EQ(o.CLIENTE, QStringLiteral("Customer"));
    EXPECT_EQ(o.ANNO, 2026);
    EXPECT_EQ(o.PROGR, 12);
    EXPECT_EQ(o.Serie, 5);
    EXPECT_EQ(o.GetNumSezioni(), 0);
    EXPECT_EQ(o.PosRipresa, -1);
    EXPECT_EQ(o.NumeroMacchinaRip, -12);
    // The two database ids are cleared although customer, year, number and Serie stay, so the kept
    // heading no longer names a stored offer.
    EXPECT_EQ(o.IDOffer, -1);
    EXPECT_EQ(o.IDOfferRighe, -1);
    EXPECT_NE(o.RegolazioneExtra.get(), extra) << "a new extra controls section";
    o.InitMacchina(true);
    EXPECT_TRUE(o.CLIENTE.isEmpty());
    EXPECT_EQ(o.Serie, 1);
}

// ---- Factory and section list ----------------------------------------------------------------

TEST(Offer, FactoryMakesSectionsAndRecordsTheReturnSplit) {
    COffer o;
    for (int i = 0; i < 5; ++i)
        ASSERT_NE(o.AddSezione(SezPlenumVuoto, -1), nullptr);
    // Inserted at index 2 among five sections, the exchanger gets position 3, while PosRipresa
    // holds the index, 2.
    CBaseSect* hx = o.AddSezione(SezRecuperatoreStatico, 2);
    ASSERT_NE(hx, nullptr);
    EXPECT_EQ(o.PosRipresa, 2);
    EXPECT_TRUE(o.RipresaAppenaInserita);
    EXPECT_EQ(hx->GetPosizione(), 3);
    EXPECT_EQ(hx->Offerta, &o);
    // This insertion at the front moves the first exchanger from index 2 to 3, but PosRipresa
    // still says 2. Until UpdatePosizioniSezioni runs, the split index can therefore name the
    // wrong section; afterwards the later of the two exchangers, at index 3, is the split.
    o.AddSezione(SezRecuperatoreStatico, 0);
    EXPECT_EQ(o.PosRipresa, 2) << "an existing split stays until renumbering";
    o.UpdatePosizioniSezioni(false);
    EXPECT_EQ(o.PosRipresa, 3);
    // Index -1 appends: five empty plenums, two exchangers and this one make position 8.
    CBaseSect* last = o.AddSezione(SezPlenum, -1);
    EXPECT_EQ(last->GetPosizione(), 8);
    EXPECT_EQ(o.GetNumSezioni(), 8);
}

TEST(Offer, FactoryTypesAndRefusals) {
    COffer o;
    // The adiabatic kind is not kept as a kind of its own: the factory makes a static exchanger
    // and marks it with RecAdiabatico. Code that tells them apart must read the flag, not
    // IdSezione.
    CBaseSect* adiabatic = o.AddSezione(SezRecuperatoreAdiabatico, -1);
    ASSERT_NE(adiabatic, nullptr);
    EXPECT_EQ(adiabatic->IdSezione, SezRecuperatoreStatico);
    EXPECT_EQ(adiabatic->RecAdiabatico, 1);
    EXPECT_EQ(o.PosRipresa, 0);
    EXPECT_EQ(o.AddSezione(SezPlenum, -1)->IdSezione, SezPlenum);
    EXPECT_EQ(o.AddSezione(SezPlenumVuoto, -1)->IdSezione, SezPlenumVuoto);
    EXPECT_EQ(o.AddSezione(SezVentilatore, -1)->GetNomeFileGriglia(), QStringLiteral("ventilatore.ogl"));
    // A refused id returns null and leaves the list as it was, which is why the count at the end
    // is still 4.
    for (unsigned bad : {0u, 27u, 28u, 30u, 33u, unsigned(SezRegolazioneExtra)})
        EXPECT_EQ(o.AddSezione(bad, -1), nullptr) << bad;
    // Only -1 appends; index 9 in a list of four is refused and not moved to the end.
    EXPECT_EQ(o.AddSezione(SezPlenumVuoto, 9), nullptr) << "an index beyond the list";
    EXPECT_EQ(o.GetNumSezioni(), 4);
}

// The unit's extra controls section is made by the reset, never by the
// factory, even when a controls kind has registered a creator for its id.
TEST(Offer, TheFactoryMakesNoExtraControlsSection) {
    (void)CRegistroSezioni::Istanza().Registra(SezRegolazioneExtra, [](const TrattiSezione&) {
        auto s = std::make_unique<CBaseSect>();
        s->IdSezione = SezRegolazioneExtra;
        return s;
    });
    // Makes sure a creator is there, so the null below comes from the factory's own refusal and
    // not from an unknown id. The result of the registration is ignored, since an earlier one for
    // this id serves just as well.
    ASSERT_TRUE(CRegistroSezioni::Istanza().HaTipo(SezRegolazioneExtra));
    COffer o;
    EXPECT_EQ(o.AddSezione(SezRegolazioneExtra, -1), nullptr);
    EXPECT_EQ(o.GetNumSezioni(), 0);
}

// The formula functions (ISBATTERIA, ISTRATTAMENTO, ISFILTER, ISPLENUM) get
// the unit's own answers for every kind.
TEST(Offer, FormulaKindQuestionsAreTheUnitsPredicates) {
    COffer o;
    // The calls go through the interface, as a formula's would, and are compared with the static
    // predicates of the class.
    IFormulaOffer& f = o;
    for (const TrattiSezione& t : TabellaTratti())
        for (int damper : {-1, demo::kValSerrandaTesta}) {
            CBaseSect s;
            s.IdSezione = t.idSezione;
            // -1 means the option is left alone; the other pass sets the damper position, so each
            // kind is asked with and without it.
            if (damper != -1) s.Accessori[demo::kOptPosizioneSerranda].valore = damper;
            SCOPED_TRACE(testing::Message() << t.tipo << " option 26 " << damper);
            // The second argument 0 leaves the electric coil out, so the formula answer leaves it
            // out too.
            EXPECT_EQ(f.FormulaIsBatteria(&s), COffer::IsBatteria(&s, 0));
            EXPECT_EQ(f.FormulaIsBatteriaOUmidificatore(&s), COffer::IsBatteriaOUmidificatore(&s));
            EXPECT_EQ(f.FormulaIsFiltro(&s), COffer::IsFiltro(&s));
            EXPECT_EQ(f.FormulaIsPlenum(&s), COffer::IsTipoPlenum(&s));
        }
    EXPECT_FALSE(f.FormulaIsPlenum(nullptr));
}

TEST(Offer, AnEmptyUnit) {
    COffer o;
    EXPECT_EQ(o.GetSezione(-1), nullptr);
    EXPECT_EQ(o.GetSezione(-2), nullptr);
    EXPECT_FALSE(o.HasRipresa());
    o.UpdatePosizioniSezioni(false);
    // First 1 and last 0 describe an empty range, so a loop from first to last does not run. The
    // upper-deck and return questions below answer -1 instead.
    EXPECT_EQ(o.GetPrimaPosSotto(), 1);
    EXPECT_EQ(o.GetUltimaPosSotto(), 0);
    EXPECT_EQ(o.GetUltimaPosRipresaSopra(), -1);
    EXPECT_EQ(o.GetPrimaPosMandataSotto(), -1);
    EXPECT_EQ(o.GetPrimaPosSopra(), -1);
}

TEST(Offer, TheLastReturnSplitKindWins) {
    COffer o;
    o.AddSezione(SezFiltroCella, -1);
    o.AddSezione(SezCameraMiscela3, -1);
    o.AddSezione(SezVentilatore, -1);
    o.AddSezione(SezCameraMiscela3, -1);
    o.UpdatePosizioniSezioni(false);
    EXPECT_EQ(o.PosRipresa, 3);
    // -1 asks for the split, here also the last section. -2 gives the first section of the list,
    // not the one before the split, which is a fan.
    EXPECT_EQ(o.GetSezione(-1)->GetPosizione(), 4);
    EXPECT_EQ(o.GetSezione(-2)->IdSezione, SezFiltroCella);
}

TEST(Offer, StackedUnitAndUpperDeckNeighbours) {
    COffer o;
    // upper deck (return part): 24, 21; split 8; lower deck: 10, 21; upper again: 16
    for (TipoSezione t :
         {SezPlenumVuoto, SezVentilatore, SezCameraMiscela3, SezFiltroCella, SezVentilatore, SezPlenum})
        o.AddSezione(t, -1);
    // Indexes 0, 1 and 5 go on the upper deck. The split at index 2 divides them into two on the
    // return side and one on the supply side, and the neighbour search must not cross from one
    // group to the other.
    o.GetSezione(0)->SetOnTop(true);
    o.GetSezione(1)->SetOnTop(true);
    o.GetSezione(5)->SetOnTop(true);
    o.Verticale = true;
    o.UpdatePosizioniSezioni(false);
    EXPECT_EQ(o.PosRipresa, 2);
    EXPECT_EQ(o.GetPrimaSottoRipresa(), 2) << "stacked: the split itself";
    // With the unit stacked, the first lower position is reported as -1, although the sections at
    // indexes 2 to 4 are not on top.
    EXPECT_EQ(o.GetPrimaPosSotto(), -1);
    EXPECT_EQ(o.GetUltimaPosSopra(), 1);
    // The first argument is a position and the second a step: one after position 1 is position 2,
    // which is index 1.
    EXPECT_EQ(o.GetSezioneSuccessiva(1, 1), o.GetSezione(1));
    EXPECT_EQ(o.GetSezioneSuccessiva(2, 1), nullptr) << "not past the last upper section of the return part";
    EXPECT_EQ(o.GetSezionePrecedente(6, 1), nullptr)
        << "not before the first upper section of the supply part";
    // Both sections are on the lower deck, so the step from position 3 to 4 is allowed. A position
    // beyond the list gives null.
    EXPECT_EQ(o.GetSezioneSuccessiva(3, 1), o.GetSezione(3));
    EXPECT_EQ(o.GetSezioneSuccessiva(99, 1), nullptr);
}

TEST(Offer, RemovingTheSplitClearsTheReturnLine) {
    COffer o;
    o.AddSezione(SezPlenumVuoto, -1);
    o.AddSezione(SezRecuperatoreStatico, -1);
    o.AddSezione(SezCameraMiscela3, -1);
    o.UpdatePosizioniSezioni(false);
    // A return width that has to disappear with the split, although another split remains.
    o.Baserip = 900;
    ASSERT_EQ(o.PosRipresa, 2);
    // The two calls belong together: the section goes first, then RemoveRipresa gets its old index
    // and looks for a split among what is left. The exchanger at index 1 takes over, but the
    // return line's size and model are still cleared.
    o.RemoveSezione(2);
    o.RemoveRipresa(2, true);
    EXPECT_EQ(o.PosRipresa, 1) << "the exchanger remains a split";
    EXPECT_EQ(o.Baserip, 0);
    // Here the return model becomes -1, unlike the -12 that a reset leaves.
    EXPECT_EQ(o.NumeroMacchinaRip, -1);
}

TEST(Offer, JunctionRowsAndKindPredicates) {
    COffer o;
    o.AddSezione(SezPlenumVuoto, -1);
    CBaseSect* j = o.AddSezione(SezGiunzione, -1);
    // The junction rows are worked out from the rectangles the sections were drawn in, so one has
    // to be set before UpdateIspezioni. The plenum adds no row; the junction's row is 66 wide for
    // a section 100 wide.
    j->Riquadro = QRect(0, 0, 100, 50);
    o.UpdateIspezioni();
    ASSERT_EQ(o.GetGiunzioni().size(), 1u);
    EXPECT_EQ(o.GetGiunzioni()[0].right - o.GetGiunzioni()[0].left, 66);
    EXPECT_FALSE(COffer::IsFiltro(nullptr));
    CBaseSect s;
    s.IdSezione = SezFiltroAssoluto;
    // The absolute filter does not count as a filter here, while the rotary one does.
    EXPECT_FALSE(COffer::IsFiltro(&s));
    s.IdSezione = SezFiltroRotativo;
    EXPECT_TRUE(COffer::IsFiltro(&s));
    s.IdSezione = SezBatteriaElettrica;
    // The second argument decides whether an electric coil counts as a coil; IsBatteriaCalda
    // accepts it without being asked.
    EXPECT_FALSE(COffer::IsBatteria(&s, 0));
    EXPECT_TRUE(COffer::IsBatteria(&s, 1));
    EXPECT_TRUE(COffer::IsBatteriaCalda(&s));
    s.IdSezione = SezCameraMiscela;
    EXPECT_TRUE(COffer::IsTipoPlenum(&s));
    EXPECT_TRUE(o.IsGiunzioneInPosizione(1, nullptr));
    // A number beyond the two sections answers false.
    EXPECT_FALSE(o.IsGiunzioneInPosizione(5, nullptr));
}

// ---- Geometry ----------------------------------------------------------------------------------

TEST(Offer, WallAllowanceProfileAndOuterSizesByProductLine) {
    COffer o;
    o.SpessorePannelli = 3;
    o.Serie = 4;
    o.Base = 1000;
    EXPECT_EQ(o.GetSpessorePareti(-1), 92);
    EXPECT_EQ(o.GetProfiloSerie(-1), 60);
    EXPECT_EQ(o.GetBaseEsterna(1), 1000 + 92 - 120);
    {
        ProductLine pl(2);
        EXPECT_EQ(o.GetSpessorePareti(-1), 100);
        EXPECT_EQ(o.GetProfiloSerie(-1), 50);
        EXPECT_EQ(o.GetBaseEsterna(1), 1000);
        EXPECT_EQ(o.GetCodiceProfili(false), QString());
    }
    // The code depends on both series and panel thickness, and different pairs may share one: 4/5
    // and 6/3 both give "-TT6046". The plain form drops the letters, and series 0 leaves only the
    // dash.
    struct Case {
        short serie, spessore;
        bool plain;
        const char* code;
    } cases[] = {{4, 5, false, "-TT6046"}, {4, 5, true, "-6046"},     {1, 1, false, "-4025"},
                 {2, 3, false, "-A4042"},  {5, 6, false, "-TTA6063"}, {6, 3, false, "-TT6046"},
                 {0, 1, false, "-"}};
    for (const auto& c : cases) {
        o.Serie = c.serie;
        o.SpessorePannelli = c.spessore;
        EXPECT_EQ(o.GetCodiceProfili(c.plain), QString::fromLatin1(c.code)) << c.serie << "/" << c.spessore;
    }
    // Panel codes 4 and 6 share the allowance 126, and 9 gives the same 50 as code 1. Serie is
    // still 0 from the last case above.
    for (auto [code, allowance] : {std::pair{2, 84}, {4, 126}, {6, 126}, {1, 50}, {9, 50}}) {
        o.SpessorePannelli = short(code);
        EXPECT_EQ(o.GetSpessorePareti(-1), allowance);
    }
}

TEST(Offer, SizesOfTheSupplyAndReturnParts) {
    COffer o;
    // The last two arguments are height, then base; each grows by 50, so 800 becomes 850 and 1000
    // becomes 1050.
    o.SetGrandezza(true, QStringLiteral("ZHA 100"), 2.5, 0, 0, demo::kMacchina100, 800, 1000);
    EXPECT_EQ(o.Base, 1050);
    EXPECT_EQ(o.Altezza, 850);
    EXPECT_EQ(o.Baserip, 0) << "no return line yet";
    o.AddSezione(SezPlenumVuoto, -1);
    o.AddSezione(SezPlenumVuoto, -1);
    o.AddSezione(SezCameraMiscela3, -1);
    o.AddSezione(SezVentilatore, -1);
    o.UpdatePosizioniSezioni(false);
    // The first call came before there was a split and left the return size at 0; sizing again
    // after the renumbering fills it in.
    o.SetGrandezza(true, QStringLiteral("ZHA 100"), 2.5, 0, 0, demo::kMacchina100, 800, 1000);
    EXPECT_EQ(o.Baserip, 1050);
    // Different values for the two lines, so each getter shows which line it read.
    o.Baserip = 700;
    o.Portatarip = 3000;
    o.Portata = 9000;
    EXPECT_EQ(o.GetBase(1), 700);
    EXPECT_EQ(o.GetBase(2), 700) << "the section right before the split is in the return part";
    // PosRipresa is index 2, so positions 1 and 2 are return, and position 3, the split itself,
    // already reads the supply base.
    EXPECT_EQ(o.GetBase(3), 1050);
    EXPECT_EQ(o.GetPortata(2), 3000);
    EXPECT_EQ(o.GetPortata(4), 9000);
    // A position beyond the list reads the supply line and -1 the return line; neither is an
    // error.
    EXPECT_EQ(o.GetPortata(99), 9000);
    EXPECT_EQ(o.GetPortata(-1), 3000);
}

TEST(Offer, FlowOfTheSupplyOrTheReturnLine) {
    // return part: 24, 24; split 8; supply part: 21
    COffer o;
    for (TipoSezione t : {SezPlenumVuoto, SezPlenumVuoto, SezCameraMiscela3, SezVentilatore})
        o.AddSezione(t, -1);
    o.UpdatePosizioniSezioni(false);
    // The table gives setters with different arguments one common shape, and ripresa names the
    // line each one has to change.
    struct {
        const char* how;
        std::function<void(COffer&, int)> set;
        bool ripresa;
    } const cases[] = {
        {"SetPortataMandata", [](COffer& u, int f) { u.SetPortataMandata(f); }, false},
        {"SetPortataRipresa", [](COffer& u, int f) { u.SetPortataRipresa(f); }, true},
        {"SetPortata at 99", [](COffer& u, int f) { u.SetPortata(f, 99); }, false},
        {"SetPortata at -1", [](COffer& u, int f) { u.SetPortata(f, -1); }, true},
        {"SetPortata at -2", [](COffer& u, int f) { u.SetPortata(f, -2); }, true},
    };
    for (const auto& c : cases) {
        // Set again on each pass, so a setter that touches the other line cannot hide behind the
        // value an earlier case left.
        o.Portata = 9000;
        o.Portatarip = 3000;
        c.set(o, 5000);
        // What the sections of each line read.
        EXPECT_EQ(o.GetPortata(1), c.ripresa ? 5000 : 3000) << c.how;
        EXPECT_EQ(o.GetPortata(-1), c.ripresa ? 5000 : 3000) << c.how;
        EXPECT_EQ(o.GetPortata(4), c.ripresa ? 9000 : 5000) << c.how;
        EXPECT_EQ(o.GetPortata(99), c.ripresa ? 9000 : 5000) << c.how;
    }
}

TEST(Offer, UpperDeckSectionsWithoutSplitTakeTheReturnValues) {
    COffer o;
    o.AddSezione(SezPlenumVuoto, -1);
    o.AddSezione(SezPlenumVuoto, -1)->SetOnTop(true);
    o.UpdatePosizioniSezioni(false);
    o.Base = 1000;
    o.Baserip = 800;
    o.Altezza = 900;
    o.AltezzaRip = 700;
    // Only the height follows the deck: the upper section reads AltezzaRip, 700, but without a
    // split its base is still the supply's 1000 and not 800.
    EXPECT_EQ(o.GetAltezza(2), 700);
    EXPECT_EQ(o.GetAltezza(1), 900);
    EXPECT_EQ(o.GetBase(2), 1000);
}

TEST(Offer, EachOfferKeepsItsOwnProductionDrawingValues) {
    COffer a, b;
    EXPECT_EQ(a.AltezzaDisegnoProduzione(), 0) << "not computed yet";
    a.Base = 1000;
    b.Base = 1400;
    b.InterlineaPianta = 600;
    const double ha = a.CalcAltezzaDisegno();
    const double hb = b.CalcAltezzaDisegno();
    // With equal heights the checks below would pass even if both offers shared one value, so the
    // differing inputs have to give differing results first.
    ASSERT_NE(ha, hb);
    // Read after b was computed: a value held in common would now be b's height.
    EXPECT_EQ(a.AltezzaDisegnoProduzione(), ha) << "the other offer's drawing leaves this one's height";
    EXPECT_EQ(b.AltezzaDisegnoProduzione(), hb);
    // The call returns a reference to the offer's own value, so it can be assigned to.
    a.OffsetRigaProduzione() = 500;
    EXPECT_EQ(b.OffsetRigaProduzione(), 0) << "one offer's second row moves nothing of another";
    EXPECT_EQ(a.OffsetRigaProduzione(), 500);
}

TEST(Offer, HeightsAndBaseFrame) {
    COffer o;
    o.Verticale = true;
    o.Altezza = 1200;
    o.AltezzaRip = 1400;
    // A marker: without a unit model the method returns 0 early and must not store that in the
    // field.
    o.AltezzaMacchina = 1;
    EXPECT_EQ(o.CalcAltezzaMacchina(), 0) << "no unit model";
    EXPECT_EQ(o.AltezzaMacchina, 1) << "left as it was";
    o.IDMacchina = demo::kMacchina025;
    // Verticale alone does not stack the heights; without a split the result is the larger of 1200
    // and 1400.
    EXPECT_EQ(o.CalcAltezzaMacchina(), 1400) << "stacked needs a return split: the larger height";
    o.AddSezione(SezPlenumVuoto, -1);
    o.AddSezione(SezCameraMiscela3, -1);
    o.UpdatePosizioniSezioni(false);
    // With the split, both heights add up, 1200 + 1400 = 2600, and the result is 100 more than
    // that.
    EXPECT_EQ(o.CalcAltezzaMacchina(), 2700);
    // The base frame and feet are set only after the height checks, so the 2700 above holds
    // without them.
    o.Basamento = 2;
    o.PIEDINIREG = 1;
    EXPECT_EQ(o.GetAltezzaBasamento(0), 350);
    o.ESECUZIONE = 1;
    EXPECT_EQ(o.GetAltezzaBacinella(), 25);
    o.SetLimitiModuli(2);
    EXPECT_EQ(o.LarghezzaSogliaModulo, 2050);
}

TEST(Offer, UnitLengthByLineWithProfilesAndModuleLimits) {
    COffer o;
    o.IDMacchina = demo::kMacchina025;
    // Lets each section's LunghezzaCustom give its length, so the sums below follow from 500, 1500
    // and 700.
    o.LunghezzeCustom = true;
    o.Serie = 4; // profile 60 in product line 1
    for (double len : {500.0, 1500.0, 700.0}) {
        CBaseSect* s = o.AddSezione(len == 1500.0 ? SezCameraMiscela : SezPlenumVuoto, -1);
        s->LunghezzaCustom = len;
    }
    o.UpdatePosizioniSezioni(false);
    o.LunghezzaMaxModulo = 1000;
    // The long mixing box counts its first-deck length (0 here) unless its
    // damper option splits it over two modules.
    EXPECT_EQ(o.CalcLunghezzaMacchina(), 500 + 700 + 120);
    // The result is the index of the section that passes the limit: 500 + 0 stays within 1000, and
    // adding 700 at index 2 makes 1200. -1 means no section passes it.
    EXPECT_EQ(o.GetIndiceLimite(false), 2);
    o.GetSezione(1)->Accessori[demo::kOptPosizioneSerranda].valore = demo::kValSerrandaLato;
    EXPECT_EQ(o.CalcLunghezzaMacchina(), 500 + 1500 + 700 + 120);
    EXPECT_EQ(o.GetIndiceLimite(false), -1) << "its second part restarts the module";
    {
        ProductLine two(2);
        EXPECT_EQ(o.CalcLunghezzaMacchina(), 500 + 1500 + 700) << "no profile allowance";
    }
    o.GetSezione(2)->LunghezzaCustom = -1;
    // One unknown length makes the whole result -1, so a caller never gets a partial sum that
    // looks like a real length.
    EXPECT_EQ(o.CalcLunghezzaMacchina(), -1) << "a section without length gives no unit length";
}

// ---- Utility operations ----------------------------------------------------------------------------

TEST(Offer, UtilityOperations) {
    EXPECT_EQ(COffer::GetNomePannello(0), QStringLiteral("PANN-0"));
    EXPECT_EQ(COffer::GetNomePannello(-3), QStringLiteral("PANN--3"));
    QString text;
    // Both outputs start at -1, so a call that does not write them shows.
    double out = -1;
    int decimals = -1;
    COffer::ConvertiUnitaMisura(text, -1, 8, 1234.56, out, decimals);
    EXPECT_EQ(out, 1235);
    EXPECT_EQ(decimals, 0);
    EXPECT_EQ(text, QStringLiteral("m³/h"));
    // Unit 88 is the millimetre of the lengths.
    COffer::ConvertiUnitaMisura(text, 88, 88, 960.4, out, decimals);
    EXPECT_EQ(out, 960);
    EXPECT_EQ(text, QStringLiteral("mm"));
    COffer::ConvertiUnitaMisura(text, 0, 8, 10, out, decimals);
    // A first unit of 0 gives value 0 and an empty text; the text still held "mm" from the call
    // before, so it has to be cleared, not just left alone.
    EXPECT_EQ(out, 0);
    EXPECT_TRUE(text.isEmpty());
    COffer o;
    QString name = QStringLiteral("a/b\\c:d*e?\"f");
    o.CleanNomeFile(name);
    // Slash and backslash become a dash, while colon, asterisk, question mark and quote are
    // dropped, so the name gets shorter.
    EXPECT_EQ(name, QStringLiteral("a-b-cdef"));
    QString t = QStringLiteral("a,b.c!");
    o.CleanTesto(t);
    // Here each mark turns into a blank, so the length stays the same and the final "!" leaves a
    // blank at the end.
    EXPECT_EQ(t, QStringLiteral("a b c "));
    EXPECT_FALSE(COffer::IsFlagDisegnoModulo());
    EXPECT_EQ(COffer::GetMenoUno(7), -1);
    EXPECT_FALSE(COffer::GetCartellaCorrente().isEmpty());
}
