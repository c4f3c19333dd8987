#include "sections/framework/BaseSect.h"

#include "airprops/formula/FormulaParser.h"
#include "foundation/db/DBCmd.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "platform/db/Recordset.h"
#include "tests/sections/ModelFixture.h"
#include "tests/sections/framework/DamperUnit.h"
#include "tests/support/DemoCatalogue.h"

#include <gmock/gmock.h>
#include <tuple>

using namespace zan;
using zantest::ModelFixture;
namespace demo = zantest::demo;

namespace {
// A unit of the demo size with sections of the given types, each with its
// catalogue options and machine data.
CBaseSect* add(COffer& o, int type) {
    CBaseSect* s = zantest::SezioneBase(o, o.AddSezione(unsigned(type), -1));
    if (s) {
        s->CaricaAccessoriCatalogo();
        s->SetMacchina(o.IDMacchina);
    }
    o.UpdatePosizioniSezioni(false);
    return s;
}
// The unit the tests size: net 1200 x 800 mm (casing 1250 x 850) of a
// machine id the catalogue has no size of.
void sizeUnit(COffer& o) {
    o.IDMacchina = demo::kMacchinaIgnota;
    o.SetGrandezza(true, QStringLiteral("ZN 15"), 2.5, 0, 0, demo::kMacchinaIgnota, 800, 1200);
    o.Portata = 8640; // 2.5 m/s through 1200 x 800
    o.LunghezzaMaxModulo = 6000;
}

class MockGrid : public IGrigliaAccessori {
public:
    MOCK_METHOD(int, CheckDescrizione, (int, int), (override));
};

class Companion : public CBaseSect {
public:
    explicit Companion(bool* gone) : gone_(gone) {}
    ~Companion() override { *gone_ = true; }
    bool* gone_;
};
} // namespace

// ---- Data and defaults ------------------------------------------------------------------

// A new section takes the dimension limit and door kind of the current
// product line; InitDati, which a kind's set-up may repeat, resets its own
// values and leaves those.
TEST(BaseSect, ProductLineValuesAndWhatInitDatiResets) {
    for (auto [line, limite, porta] : {std::tuple{1, 2600, 0}, std::tuple{2, 2400, 1}}) {
        SetLineaProdotto(line);
        CBaseSect s;
        EXPECT_EQ(s.LimiteQuote, limite) << line;
        EXPECT_EQ(s.TipoPorta, porta) << line;
        EXPECT_EQ(s.TelaioSerranda1, 30) << "the constructor's frame after InitDati's";
        COffer o;
        s.Offerta = &o;
        s.TelaioSerranda1 = s.TelaioSerranda2 = 77;
        s.QuotaPorta = s.LunghezzaCustom = s.QuotaCustomValore = 5;
        s.Numero = s.CodicePorta = 3;
        s.QuotaCustom = 0;
        s.InitDati();
        EXPECT_EQ(s.Offerta, nullptr);
        EXPECT_EQ(s.TelaioSerranda1, 0);
        EXPECT_EQ(s.TelaioSerranda2, 20);
        EXPECT_EQ(s.LimiteQuote, 2500) << "InitDati's limit is the same on both lines";
        EXPECT_EQ(s.TipoPorta, porta) << "not InitDati's";
        EXPECT_EQ(s.QuotaPorta, -1);
        EXPECT_EQ(s.LunghezzaCustom, 0);
        EXPECT_EQ(s.QuotaCustomValore, 0);
        EXPECT_EQ(s.Numero, -1);
        EXPECT_EQ(s.CodicePorta, -1);
        EXPECT_EQ(s.QuotaCustom, 1);
    }
    SetLineaProdotto(1);
}

TEST(BaseSect, GridKindNamesItsLayoutAfterTheType) {
    CBaseSectGrid fan(SezVentilatore);
    EXPECT_EQ(fan.GetNomeFileGriglia(), QStringLiteral("21.ogl"));
    EXPECT_EQ(fan.GetTipo(), SezVentilatore);
    EXPECT_EQ(fan.GetCodiceTipo(), QStringLiteral("21"));
}

TEST(BaseSect, CompanionFollowsOnTopAndIsDeletedWithTheSection) {
    bool gone = false;
    {
        CBaseSect s;
        s.Gemella = std::make_unique<Companion>(&gone);
        s.SetOnTop(true);
        EXPECT_EQ(s.Gemella->OnTop, 1);
    }
    EXPECT_TRUE(gone);
}

// The door length and door position keep what they compute (the position
// less the profile becomes the door-position memory; a humidifier's door
// length becomes 500), and a coil's largest connection offset raises its
// own: kinds override these slots with bodies that write the section.
TEST(BaseSect, DoorAndCoilSlotsMayKeepWhatTheyCompute) {
    class Keeping : public CBaseSect {
    public:
        double GetLunghezzaPorta(infoPannelliSezione*) override { return lunghezzaPorta = 500; }
        double GetQuotaPorta(infoPannelliSezione* module) override {
            const double r = 40 + module->LunghezzaInterna;
            QuotaPorta = r - 40;
            return r;
        }
        int GetAttributoMaxBatterie() override { return quotaD = std::max(quotaD, 120); }
        double lunghezzaPorta = 0;
        int quotaD = 80;
    } kind;
    CBaseSect& s = kind;
    infoPannelliSezione module;
    module.LunghezzaInterna = 300;
    EXPECT_EQ(s.GetLunghezzaPorta(&module), 500);
    EXPECT_EQ(kind.lunghezzaPorta, 500);
    EXPECT_EQ(s.GetQuotaPorta(&module), 340);
    EXPECT_EQ(kind.QuotaPorta, 300) << "the door-position memory";
    EXPECT_EQ(s.GetAttributoMaxBatterie(), 120);
    EXPECT_EQ(kind.quotaD, 120);
    CBaseSect base;
    EXPECT_EQ(base.GetLunghezzaPorta(&module), 0);
    EXPECT_EQ(base.GetQuotaPorta(&module), -1) << "the memory as InitDati leaves it";
    EXPECT_EQ(base.GetAttributoMaxBatterie(), 0);
}

TEST(BaseSect, SimpleSlotRules) {
    COffer o;
    CBaseSect s;
    EXPECT_EQ(s.GetPercentualeExtra(), 0);
    s.Offerta = &o;
    EXPECT_EQ(s.GetPercentualeExtra(), 100);
    EXPECT_EQ(s.GetSporgenza(), 55 - 40);
    s.IdSezione = SezCameraMiscela3;
    EXPECT_EQ(s.GetDatiRecupero(), &s);
    EXPECT_FALSE(s.HasPorta());
    s.IdSezione = SezCameraMiscela;
    EXPECT_TRUE(s.HasPorta());
    s.IdSezione = SezFiltroCella;
    EXPECT_TRUE(s.HasPorta());
    EXPECT_EQ(s.GetDatiRecupero(), nullptr);
    EXPECT_TRUE(s.IsModificabile());
    o.DisegnoProduzione = true;
    EXPECT_FALSE(s.IsModificabile());
    QString out = QStringLiteral("x");
    s.GetFiltroSql(out);
    EXPECT_TRUE(out.isEmpty());
}

// ---- Options -------------------------------------------------------------------------------

TEST_F(ModelFixture, OptionLookupsOfAnUnknownOptionOrValue) {
    COffer o;
    CBaseSect* s = add(o, SezPlenumVuoto);
    EXPECT_EQ(s->GetValoreAccessorio(demo::kOptIgnota), -1);
    EXPECT_EQ(s->GetVariabile(QStringLiteral("acc%1").arg(demo::kOptIgnota)), -1);
    EXPECT_EQ(s->GetVariabile(QStringLiteral("ACC%1").arg(demo::kOptPorta)), demo::kValPortaNo);
    EXPECT_EQ(s->GetFlagAccessorio(demo::kOptIgnota), 0);
    EXPECT_EQ(s->GetFlagValoreAccessorio(demo::kValIgnota), 0);
    MockGrid grid;
    EXPECT_CALL(grid, CheckDescrizione).Times(0);
    CValAccessorioInfo v;
    v.idAccessorio = demo::kOptIgnota;
    v.idValore = demo::kValIgnota;
    v.idDescrDiBa = 5;
    EXPECT_EQ(s->CheckAccessorio(&grid, CAccessorioInfo(), v), 0);
    EXPECT_FALSE(IsOpzioneAttiva(nullptr));
}

TEST_F(ModelFixture, AnOptionRowIsHiddenOnlyByAVisibilityOtherThan0And1) {
    db::Database rw;
    ASSERT_TRUE(rw.open(path("macchine.mdb"), db::Access::ReadWrite));
    const QString visibility = QStringLiteral(
        "UPDATE ACCESSORI_PER_SEZIONE SET visibile = ? WHERE IDSezione = ? AND IDAccessorio = ?");
    ASSERT_TRUE(rw.exec(visibility, {0, int(SezPlenumVuoto), demo::kOptPorta}));
    ASSERT_TRUE(rw.exec(visibility, {2, int(SezPlenumVuoto), demo::kOptLampada}));
    rw.close();
    QString error;
    ASSERT_TRUE(theCatalogoSezioni().Carica(macchine_, prezzi_, &error)) << error.toStdString();
    COffer o;
    CBaseSect* s = add(o, SezPlenumVuoto);
    EXPECT_EQ(s->GetFlagAccessorio(demo::kOptPorta), 1) << "visibility 0 shows the row";
    EXPECT_EQ(s->GetFlagAccessorio(demo::kOptLampada), 0) << "visibility 2 hides it";
}

TEST_F(ModelFixture, CheckAccessorioAsksTheGridForAValueWithADescription) {
    COffer o;
    CBaseSect* s = add(o, SezVentilatore);
    MockGrid grid;
    EXPECT_CALL(grid, CheckDescrizione(demo::IdDescrizione("GIUNTOVENT"), 0)).WillOnce(::testing::Return(3));
    const CAccessorioInfo joint = s->Accessori[demo::kOptGiuntoVentilatore];
    EXPECT_EQ(s->CheckAccessorio(&grid, joint, s->ValoriAccessori[demo::kValGiuntoVentilatore]), 3);
    EXPECT_EQ(s->CheckAccessorio(&grid, joint, s->ValoriAccessori[demo::kValGiuntoVentilatoreNo]), 1);
}

TEST_F(ModelFixture, ChoosingAValueCopiesItsPriceMinutesAndDescription) {
    COffer o;
    CBaseSect* s = add(o, SezCameraMiscela);
    const int joint = demo::kOptGiuntoMiscela;
    EXPECT_TRUE(s->Accessori[joint].prezzo.isEmpty());
    ASSERT_TRUE(s->SetValoreAccessorio(joint, demo::kValGiuntoMiscela));
    EXPECT_TRUE(s->Accessori[joint].prezzo.contains(QStringLiteral("GIUNTOANT")));
    EXPECT_EQ(s->Accessori[joint].minuti, demo::kMinutiGiuntoMiscela);
    EXPECT_EQ(s->Accessori[joint].idDescrDiBa, demo::IdDescrizione("GIUNTOANT"));
    EXPECT_FALSE(s->SetValoreAccessorio(joint, demo::kValSerrandaTenuta)) << "a value of another option";
    EXPECT_FALSE(s->SetValoreAccessorio(demo::kOptIgnota, demo::kValGiuntoMiscela));
    EXPECT_EQ(s->GetValoreAccessorio(joint), demo::kValGiuntoMiscela);
}

// ---- Formula variables ------------------------------------------------------------------------

TEST_F(ModelFixture, FormulaPlaceholdersAndTheirFailures) {
    COffer o;
    sizeUnit(o);
    CBaseSect* s = add(o, SezPlenumVuoto);
    s->Lunghezza = 1500;
    EXPECT_DOUBLE_EQ(s->EvalFormula(QStringLiteral("=@LEN@/1000")), 1.5);
    EXPECT_DOUBLE_EQ(s->EvalFormula(QStringLiteral("@len@/1000")), 1.5);
    EXPECT_EQ(s->EvalFormula(QStringLiteral("?CODE?")), -1) << "a kind without code variables";
    s->VelocitaForzata = 2.5;
    EXPECT_DOUBLE_EQ(s->EvalFormula(QStringLiteral("$2.5*2$+@SECT@")), 5 + SezPlenumVuoto);
    notes_->clear();
    EXPECT_EQ(s->EvalFormula(QStringLiteral("=@LEN/1000")), -999);
    ASSERT_EQ(notes_->texts().size(), 1);
    EXPECT_EQ(notes_->texts().front(), QStringLiteral("Error evaluating variable in formula =@LEN/1000"));
    EXPECT_EQ(theFormulaParser.GetSection(), s);
}

TEST(BaseSect, CatalogueNumbersAreReadLikeTheCLibraryReadsThem) {
    const struct {
        const char* text;
        double number;
        int whole;
    } cases[] = {{"150", 150, 150}, {"  150 mm", 150, 150}, {"-2", -2, -2},   {"2.5", 2.5, 2},
                 {".5", 0.5, 0},    {"1e3", 1000, 1},       {"12ab", 12, 12}, {"", 0, 0},
                 {"X", 0, 0},       {"1,5", 1, 1},          {"+7.", 7, 7},    {"-", 0, 0}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(NumeroDaTesto(QString::fromLatin1(c.text)), c.number) << c.text;
        EXPECT_EQ(InteroDaTesto(QString::fromLatin1(c.text)), c.whole) << c.text;
    }
}

TEST_F(ModelFixture, AnOptionVariableReadsTheIdThatStartsTheName) {
    COffer o;
    CBaseSect* s = add(o, SezPlenumVuoto);
    EXPECT_EQ(s->GetVariabile(QStringLiteral("ACC%1B").arg(demo::kOptPorta)), demo::kValPortaNo)
        << "the digits after ACC";
    EXPECT_EQ(s->GetVariabile(QStringLiteral("ACCX")), -1) << "option 0";
}

TEST_F(ModelFixture, NumbersReplacePlaceholdersWithoutTrailingZeros) {
    COffer o;
    sizeUnit(o);
    CBaseSect* s = add(o, SezPlenumVuoto);
    s->Lunghezza = 3;
    // 3.0 as "3": "3.5" would be read as 35 by a text "3" "." "0" join.
    EXPECT_DOUBLE_EQ(s->EvalFormula(QStringLiteral("@LEN@5")), 35);
    EXPECT_DOUBLE_EQ(s->EvalFormula(QStringLiteral("@BASE1@/@ALT1@")), 1.5);
}

TEST_F(ModelFixture, NeighbourVariablesSkipAJunction) {
    COffer o;
    sizeUnit(o);
    CBaseSect* a = add(o, SezPlenumVuoto);
    add(o, SezGiunzione);
    CBaseSect* c = add(o, SezVentilatore);
    const QString nextDamper = QStringLiteral("SEZSUCCACC%1").arg(demo::kOptSerrandaMandata);
    EXPECT_EQ(a->GetVariabile(QStringLiteral("SEZSUCC")), SezVentilatore);
    EXPECT_EQ(a->GetVariabile(nextDamper), demo::kValSerrandaMandataNo);
    EXPECT_EQ(c->GetVariabile(QStringLiteral("SEZSUCC")), 0);
    EXPECT_EQ(c->GetVariabile(nextDamper), -1);
    EXPECT_EQ(a->GetVariabile(QStringLiteral("NCOMP")), 3);
    EXPECT_EQ(c->GetVariabile(QStringLiteral("SECPOS")), 3);
    EXPECT_EQ(a->GetVariabile(QStringLiteral("PROF")), 40);
    EXPECT_EQ(a->GetVariabile(QStringLiteral("POSSEZVT")), -1);
}

// ---- Geometry ----------------------------------------------------------------------------------

TEST_F(ModelFixture, AUnitOfOneSectionIsOneModule) {
    COffer o;
    sizeUnit(o);
    CBaseSect* s = add(o, SezPlenumVuoto);
    EXPECT_TRUE(s->IsInizioModulo());
    EXPECT_TRUE(s->IsFineModulo());
    EXPECT_TRUE(s->IsSezioneIsolata());
    EXPECT_TRUE(s->IsPrimaSezione());
    EXPECT_TRUE(s->IsUltimaSezione());
}

TEST_F(ModelFixture, AFanBeforeTheLastSectionEndsItsRunAndModule) {
    COffer o;
    sizeUnit(o);
    add(o, SezFiltroCella);
    CBaseSect* fan = add(o, SezVentilatore);
    add(o, SezPlenumVuoto);
    EXPECT_TRUE(fan->IsUltimaSezione());
    EXPECT_TRUE(fan->IsFineModulo());
    EXPECT_FALSE(o.GetSezione(0)->IsFineModulo());
}

TEST_F(ModelFixture, ModuleSplitLimitIsTheSmallerOfTheModuleLengthAnd2280) {
    COffer o;
    sizeUnit(o);
    CBaseSect* a = add(o, SezPlenumVuoto);
    add(o, SezFiltroCella);
    add(o, SezPlenumVuoto);
    a->Lunghezza = 2280;
    EXPECT_TRUE(a->CanSplitModulo(0, 0));
    a->Lunghezza = 2279;
    EXPECT_FALSE(a->CanSplitModulo(0, 0));
    o.LunghezzaMaxModulo = 2000;
    a->Lunghezza = 2000;
    EXPECT_TRUE(a->CanSplitModulo(0, 0));
}

TEST_F(ModelFixture, AZeroLengthPlenumIsLookedPastWhenSplitting) {
    COffer o;
    sizeUnit(o);
    CBaseSect* a = add(o, SezFiltroCella);
    CBaseSect* p = add(o, SezPlenumVuoto);
    add(o, SezGiunzione);
    a->Lunghezza = 2400;
    p->Lunghezza = 0;
    EXPECT_FALSE(a->CanSplitModulo(0, 0)) << "a junction follows the empty plenum";
    p->Lunghezza = 100;
    EXPECT_TRUE(a->CanSplitModulo(0, 0));
    p->Lunghezza = 0;
    SetLineaProdotto(2);
    EXPECT_FALSE(p->CanSplitModulo(0, 0)) << "an empty plenum refuses a split after itself";
    SetLineaProdotto(1);
}

TEST_F(ModelFixture, VelocityFlagAboveTheAlertValueOrForced) {
    COffer o;
    sizeUnit(o);
    CBaseSect* coil = add(o, SezBatteriaFredda);
    o.Portata = int(demo::kAllertaBatteriaFredda * 3600 * 1.2 * 0.8);
    EXPECT_TRUE(coil->CheckVelocita(false));
    EXPECT_FALSE(coil->IsVelocitaAlta()) << "exactly the alert value";
    o.Portata += 100;
    EXPECT_TRUE(coil->IsValida());
    EXPECT_TRUE(coil->IsVelocitaAlta());
    o.Portata = 1000;
    coil->CheckVelocita(true);
    EXPECT_TRUE(coil->IsVelocitaAlta());
    coil->SetPosizione(-1);
    EXPECT_FALSE(coil->CheckVelocita(false));
}

TEST_F(ModelFixture, HeightsAndLengthsOfValidInvalidAndCustomSections) {
    COffer o;
    sizeUnit(o);
    CBaseSect* s = add(o, SezPlenumVuoto);
    EXPECT_EQ(s->GetLunghezza(), demo::Lunghezza(SezPlenumVuoto));
    EXPECT_EQ(s->GetAltezza(), 850 + demo::AllowanceMuri(1));
    s->AltezzaForzata = 1000;
    EXPECT_EQ(s->GetAltezza(), 1000);
    s->Valida = 0;
    EXPECT_EQ(s->GetLunghezza(), -1);
    EXPECT_EQ(s->GetAltezza(), 0);
    o.LunghezzeCustom = true;
    s->LunghezzaCustom = 777.9;
    EXPECT_EQ(s->GetLunghezza(), 777);
    EXPECT_EQ(s->GetAltezza(), 850) << "custom height 0: the unit's height without walls";
    EXPECT_DOUBLE_EQ(s->GetAreaLaterale(), 777 * (1250.0 + 850.0) / 1e6);
}

TEST_F(ModelFixture, LengthRowsGiveTheSameLengthOnEveryCall) {
    COffer o;
    sizeUnit(o);
    CBaseSect* bag = add(o, SezFiltroTasca);
    EXPECT_EQ(bag->GetLunghezza(), demo::kLenFiltroTasca);
    ASSERT_TRUE(bag->SetValoreAccessorio(demo::kOptPrefiltro, demo::kValPrefiltroG4));
    const int withPrefilter = demo::kLenFiltroTasca + demo::kLenPrefiltro;
    bag->LoadLunghezza(-1);
    EXPECT_EQ(bag->Lunghezza, withPrefilter);
    bag->LoadLunghezza(-1);
    EXPECT_EQ(bag->Lunghezza, withPrefilter) << "adding rows do not add again";
    SetLineaProdotto(2);
    EXPECT_EQ(bag->GetLunghezza(), withPrefilter);
    EXPECT_EQ(bag->GetLunghezza(), withPrefilter);
    SetLineaProdotto(1);
    // The fan's length goes with the machine; an outlet damper adds to it.
    // (The fan section's own length is its geometry's; the rows of its type
    // are read by LoadLunghezza.)
    CBaseSect* fan = add(o, SezVentilatore);
    fan->LoadLunghezza(-1);
    EXPECT_EQ(fan->Lunghezza, demo::kLenVentilatoreIgnota) << "a machine without its own row";
    const auto [machine, fanLength] = demo::kLenVentilatore[2];
    o.IDMacchina = machine;
    fan->SetMacchina(machine);
    fan->LoadLunghezza(-1);
    EXPECT_EQ(fan->Lunghezza, fanLength);
    fan->SetValoreAccessorio(demo::kOptSerrandaMandata, demo::kValSerrandaMandata);
    fan->LoadLunghezza(-1);
    EXPECT_EQ(fan->Lunghezza, fanLength + demo::kLenSerrandaMandata);
    // A length the machine data write again is the new start.
    fan->Lunghezza = demo::kLenVentilatoreIgnota;
    fan->LoadLunghezza(-1);
    EXPECT_EQ(fan->Lunghezza, fanLength + demo::kLenSerrandaMandata);
}

TEST_F(ModelFixture, DrainPanSpansAndSupportHeight) {
    COffer o;
    sizeUnit(o);
    CBaseSect* s = add(o, SezBatteriaFredda);
    s->TipoBacinella = 15;
    EXPECT_EQ(s->GetNumeroCampate(), 1);
    s->TipoBacinella = 1;
    EXPECT_EQ(s->GetNumeroCampate(), 1) << "2300 - 160 covers the 1250 mm width";
    EXPECT_EQ(s->GetQuotaAttacchi(), 25 - 80 + 5);
    double out = -1;
    s->TelaioSerranda1 = 10;
    EXPECT_FALSE(s->GetQuotaSupporto(out));
    EXPECT_EQ(out, 0);
    s->TelaioSerranda1 = 40;
    s->TolleranzaTelaio = 5;
    EXPECT_TRUE(s->GetQuotaSupporto(out));
    EXPECT_EQ(out, 40 - 2);
}

TEST_F(ModelFixture, DrainPanSpanOfAJoinedGroup) {
    COffer o;
    sizeUnit(o);
    CBaseSect* head = add(o, SezBatteriaFredda);
    CBaseSect* next = add(o, SezBatteriaFredda);
    add(o, SezPlenumVuoto);
    for (CBaseSect* s : {head, next}) {
        s->IdGruppo = 1;
        s->MembroGruppo = 1;
    }
    head->QuotaCampata = 200;
    next->QuotaCampata = 300;
    EXPECT_EQ(head->GetLunghezzaCampata(), 0) << "product line 1";
    SetLineaProdotto(2);
    EXPECT_EQ(head->GetLunghezzaCampata(), 0) << "not the group's closing section";
    head->FineGruppo = 1;
    EXPECT_EQ(head->GetLunghezzaCampata(), 300 + 200) << "the member after it, then its own share";
    next->MembroGruppo = 0;
    EXPECT_EQ(next->GetLunghezzaCampata(), next->GetLunghezza()) << "outside a group";
    EXPECT_EQ(head->GetLunghezzaCampata(), 0) << "nothing passed: no own share either";
    SetLineaProdotto(1);
}

// ---- Weight, pressure drop and attenuation ---------------------------------------------------------

TEST_F(ModelFixture, PressureDropInterpolatesTheTable) {
    COffer o;
    sizeUnit(o);
    CBaseSect* s = add(o, SezPlenumVuoto);
    // The panel filter's row: drops at 1, 1.5, 2, 2.5, 3, 3.5 and 6 m/s, and a final drop.
    const demo::Drop& row = demo::kDrops[3];
    ASSERT_EQ(row.id, 10);
    const auto& d = row.dp;
    struct Case {
        double v, drop;
    } cases[] = {{0.8, d[0]},
                 {1.0, d[0]},
                 {1.25, (d[0] + d[1]) / 2},
                 {2.25, (d[2] + d[3]) / 2},
                 {3.75, d[5] + (3.75 - 3.5) / 2.5 * (d[6] - d[5])},
                 {6, d[6]},
                 {8, d[6]}};
    for (const auto& c : cases)
        EXPECT_NEAR(s->GetPerditaCaricoTabella(row.id, c.v, 0), c.drop, 1e-9) << c.v;
    EXPECT_EQ(s->PerditeAccumulate[0], 7 * row.finale) << "the final drop accumulates";
    EXPECT_EQ(s->GetPerditaCaricoTabella(4711, 2, 0), 0) << "no row";
}

TEST_F(ModelFixture, PressureDropOfTheSectionWithDensityAndCorrection) {
    COffer o;
    sizeUnit(o);
    CBaseSect* s = add(o, SezFiltroCella);
    const double at25 = demo::kDrops[3].dp[3]; // the panel filter's row at 2.5 m/s
    EXPECT_NEAR(s->GetPerditaCarico(0), at25, 1e-9) << "2.5 m/s at 101325 Pa";
    o.PercentualiCorrezione = {100, 110};
    EXPECT_NEAR(s->GetPerditaCarico(0), at25 * 1.1, 1e-9);
    o.PercentualiCorrezione = {120};
    EXPECT_NEAR(s->GetPerditaCarico(0), at25 * 1.2, 1e-9) << "one entry corrects by itself";
    o.PercentualiCorrezione.clear();
    o.PressioneAria = 89000; // about 1100 m above sea level
    EXPECT_NEAR(s->GetPerditaCarico(0), at25 * RoundTo(89000 / 84134.05, 3) / 1.204, 1e-9);
    CBaseSect* giunzione = add(o, SezGiunzione);
    EXPECT_EQ(giunzione->GetPerditaCarico(0), 0) << "drop id 0";
    s->Valida = 0;
    EXPECT_EQ(s->GetPerditaCarico(0), -1);
}

TEST_F(ModelFixture, AttenuationsFilledOrAddedAndSubtracted) {
    COffer o;
    CBaseSect* s = add(o, SezPlenumVuoto);
    const auto& bands = demo::kAttenuazioniPlenumVuoto;
    s->LoadAttenuazione(SezPlenumVuoto, 1);
    s->LoadAttenuazione(SezPlenumVuoto, 1);
    EXPECT_EQ(s->Attenuazioni[7], 2 * bands[7]);
    s->LoadAttenuazione(SezPlenumVuoto, 0);
    EXPECT_EQ(s->Attenuazioni[0], bands[0]);
    s->LoadAttenuazione(4711, 0);
    EXPECT_EQ(s->Attenuazioni[0], bands[0]) << "no row: kept";
    double spectrum[8] = {80, 80, 80, 80, 80, 80, 80, 80};
    s->SubtractAttenuazione(spectrum);
    EXPECT_EQ(spectrum[4], 80 - bands[4]);
}

TEST_F(ModelFixture, WeightOfSheetsAndItems) {
    COffer o;
    sizeUnit(o);
    CBaseSect* s = add(o, SezPlenumVuoto);
    s->SetValoreAccessorio(demo::kOptPorta, demo::kValPorta);
    s->SetValoreAccessorio(demo::kOptLampada, demo::kValLampada);
    EXPECT_DOUBLE_EQ(s->CalcPesoLamiera(2, 2, 1, -1), 10.8);
    EXPECT_DOUBLE_EQ(s->CalcPesoLamiera(1, -1, 4, -1), 0.8 * 7.8);
    EXPECT_EQ(s->CalcPesoLamiera(0, 2, 1, -1), 0);
    s->CalcPrezzo(false);
    EXPECT_DOUBLE_EQ(s->GetPeso(), demo::Peso("PORTAISP") + demo::Peso("LAMPADA")) << "door and lamp";
    CQuotaLamiera part;
    part.tipo = 2;
    part.formulaMateriale = QStringLiteral("2");
    part.area = 2;
    part.valori.assign(15, 0);
    part.valori[14] = 1;
    s->Lamiere.push_back(part);
    EXPECT_DOUBLE_EQ(s->GetPesoLamiere(), 10.8);
    s->Valida = 0;
    EXPECT_EQ(s->GetPeso(), 0);
}

// ---- Prices --------------------------------------------------------------------------------------

TEST_F(ModelFixture, PriceOfOptionCodes) {
    COffer o;
    sizeUnit(o);
    CBaseSect* s = add(o, SezPlenumVuoto);
    ASSERT_TRUE(s->SetValoreAccessorio(demo::kOptPorta, demo::kValPorta));
    ASSERT_TRUE(s->SetValoreAccessorio(demo::kOptLampada, demo::kValLampada));
    EXPECT_EQ(s->CalcPrezzo(false),
              DoubleToCurrency(demo::Prezzo("PORTAISP", 1) + demo::Prezzo("LAMPADA", 1)));
    EXPECT_EQ(s->GetStatoPrezzo(), StatoPrezzo::Valido);
    ASSERT_EQ(s->PrezziOpzioni.size(), 2u);
    EXPECT_EQ(s->PrezziOpzioni[0].codice, QString::fromLatin1(demo::Articolo("PORTAISP")));
    ASSERT_EQ(s->DistintaBase.size(), 2u) << "the price rows name a description";
    EXPECT_EQ(s->PrezziOpzioni[1].linkDiBa, 1);
    EXPECT_EQ(s->DistintaBase[1].codiceArticolo, QString::fromLatin1(demo::Articolo("LAMPADA")));
}

TEST_F(ModelFixture, PriceOfOptionFormulasOnTheFaceArea) {
    COffer o;
    sizeUnit(o);
    CBaseSect* s = add(o, SezFiltroCella); // G4 cells and a galvanised frame, priced per m2 of 1.2 x 0.8 m
    const double area = 1.2 * 0.8;
    EXPECT_EQ(s->CalcPrezzo(false), DoubleToCurrency(demo::Prezzo("FCG4", 1) * area) +
                                        DoubleToCurrency(demo::Prezzo("TELZN", 1) * area));
    ASSERT_EQ(s->PrezziOpzioni.size(), 2u);
    EXPECT_EQ(s->PrezziOpzioni[0].codice, QString::fromLatin1(demo::Articolo("FCG4")));
    EXPECT_EQ(s->DistintaBase.size(), 2u);
}

TEST_F(ModelFixture, QuantityScalesTheItemAmount) {
    COffer o;
    sizeUnit(o);
    CBaseSect* s = add(o, SezPlenumVuoto);
    ASSERT_TRUE(s->SetValoreAccessorio(demo::kOptPorta, demo::kValPorta, 2.5));
    EXPECT_EQ(s->CalcPrezzo(false), DoubleToCurrency(2.5 * demo::Prezzo("PORTAISP", 1)));
    ASSERT_EQ(s->PrezziOpzioni.size(), 1u);
    EXPECT_EQ(s->PrezziOpzioni[0].quantita, 2.5);
}

TEST_F(ModelFixture, AnInvalidSectionPricesZeroAndKeepsItsItems) {
    COffer o;
    sizeUnit(o);
    CBaseSect* s = add(o, SezVentilatore);
    s->CalcPrezzo(false);
    const size_t items = s->PrezziOpzioni.size();
    s->Valida = 0;
    EXPECT_EQ(s->CalcPrezzo(false), COleCurrency());
    EXPECT_EQ(s->GetStatoPrezzo(), StatoPrezzo::NonValida);
    EXPECT_EQ(s->PrezziOpzioni.size(), items);
}

TEST_F(ModelFixture, AMissingPriceCodeIsAFailedPriceWithItsMessage) {
    COffer o;
    sizeUnit(o);
    CBaseSect* s = add(o, SezFiltroCella);
    s->Accessori[demo::kOptTelaioFiltri].prezzo = QStringLiteral("NO-SUCH-CODE");
    notes_->clear();
    const COleCurrency p = s->CalcPrezzo(false);
    EXPECT_TRUE(p.IsFailedPrice());
    EXPECT_EQ(s->Prezzo, COleCurrency::FailedPrice());
    EXPECT_EQ(s->GetStatoPrezzo(), StatoPrezzo::CodiceMancante);
    ASSERT_EQ(notes_->texts().size(), 1);
    EXPECT_TRUE(
        notes_->texts().front().startsWith(QStringLiteral("1 pos 0 qta=1.00 cod=NO-SUCH-CODE prezzounit=")))
        << notes_->texts().front().toStdString();
}

// A price formula that cannot be read, unbalanced or not, fails the price
// with the formula as its reason; "X+1" reads as 0 with an error, which once
// priced the option at 0.
TEST_F(ModelFixture, AFailingPriceFormulaFailsThePrice) {
    for (const char* formula : {"=@BASE1*2", "=X+1"}) {
        SCOPED_TRACE(formula);
        COffer o;
        sizeUnit(o);
        CBaseSect* s = add(o, SezFiltroCella);
        s->Accessori[demo::kOptEfficienzaCelle].prezzo = QString::fromLatin1(formula);
        notes_->clear();
        EXPECT_TRUE(s->CalcPrezzo(false).IsFailedPrice());
        EXPECT_EQ(s->GetStatoPrezzo(), StatoPrezzo::FormulaErrata);
        EXPECT_EQ(s->GetErrorePrezzo(),
                  QStringLiteral("Error evaluating variable in formula ") + QString::fromLatin1(formula));
        EXPECT_EQ(s->EvalFormula(QString::fromLatin1(formula)), -999);
    }
}

// A condition or a value of the length rows that cannot be read leaves the
// section without a length (-1) instead of adding 0 or -999; so does a
// condition that reads 0 from the fold allowance of a sheet-metal part whose
// material formula cannot be read.
TEST_F(ModelFixture, AFailingLengthFormulaLeavesNoLength) {
    struct {
        const char* valore;
        const char* condizione;
        const char* materiale = nullptr; // of the current sheet-metal part
    } const cases[] = {{"=X+1", nullptr}, {"100", "X+1"}, {"=@LEN", nullptr}, {"100", "=@PIEGA@*0", "X+1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.valore);
        {
            zan::db::Database db;
            ASSERT_TRUE(db.open(path("macchine.mdb"), zan::db::Access::ReadWrite));
            ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM [INFO LEN SEZIONI] WHERE [ORDER] = 99")));
            ASSERT_TRUE(
                db.exec(QStringLiteral("INSERT INTO [INFO LEN SEZIONI] (IDSEZIONE, IDMACCHINA, VALORE, "
                                       "CONDIZIONE, [ORDER], INCREMENTO) VALUES (?, NULL, ?, ?, 99, 0)"),
                        {int(SezFiltroTasca), QString::fromLatin1(c.valore),
                         c.condizione ? QVariant(QString::fromLatin1(c.condizione)) : QVariant()}));
        }
        theCatalogoSezioni().Svuota();
        QString error;
        ASSERT_TRUE(theCatalogoSezioni().Carica(macchine_, prezzi_, &error)) << error.toStdString();
        COffer o;
        sizeUnit(o);
        CBaseSect* bag = add(o, SezFiltroTasca);
        if (c.materiale) {
            CQuotaLamiera part;
            part.spessore = -1; // the material's default: PIEGA reads the material formula
            part.formulaMateriale = QString::fromLatin1(c.materiale);
            bag->Lamiere.push_back(part);
            bag->LamieraCorrente = short(bag->Lamiere.size() - 1);
        }
        bag->LoadLunghezza(-1);
        EXPECT_EQ(bag->Lunghezza, -1);
        EXPECT_EQ(bag->StatoFiltro, db::kFail);
    }
}

// A drain-pan sheet whose material formula cannot be read leaves the section
// without a weight (-1), which the unit's weight refuses.
TEST_F(ModelFixture, AFailingMaterialFormulaLeavesNoWeight) {
    COffer o;
    sizeUnit(o);
    CBaseSect* s = add(o, SezPlenumVuoto);
    CQuotaLamiera part;
    part.tipo = 2;
    part.formulaMateriale = QStringLiteral("X+1");
    part.area = 2;
    part.valori.assign(15, 0);
    part.valori[14] = 1;
    s->Lamiere.push_back(part);
    EXPECT_EQ(s->CalcPesoLamiere(), -1);
    EXPECT_EQ(s->GetPeso(), -1);
    EXPECT_EQ(o.ComputePeso(false), -1);
    s->Lamiere.back().formulaMateriale = QStringLiteral("2");
    EXPECT_DOUBLE_EQ(s->GetPesoLamiere(), 10.8);
}

TEST_F(ModelFixture, HingesWithoutHandlesGiveOneHingeItem) {
    COffer o;
    sizeUnit(o);
    CBaseSect s;
    s.Offerta = &o;
    s.IdSezione = SezPlenumVuoto;
    s.Valida = 1;
    s.Cerniere = 1;
    // The door of an 850 mm high supply line takes 2 hinges.
    o.Altezza = 850;
    s.BuildPrezziPorte();
    ASSERT_EQ(s.PrezziOpzioni.size(), 1u);
    EXPECT_EQ(s.PrezziOpzioni[0].codicePrezzo, QStringLiteral("CERNIERA"));
    EXPECT_EQ(s.PrezziOpzioni[0].codice, QString::fromLatin1(demo::Articolo("CERNIERA")));
    EXPECT_EQ(s.PrezziOpzioni[0].quantita, 2);
    EXPECT_EQ(s.CalcPrezzo(false), DoubleToCurrency(2 * demo::Prezzo("CERNIERA", 1)));
}

TEST_F(ModelFixture, SheetPriceNeedsAUnit) {
    CBaseSect s;
    EXPECT_TRUE(s.GetPrezzoAccessori(1).IsFailedPrice());
    COffer o;
    s.Offerta = &o;
    CQuotaLamiera part;
    part.formulaMateriale = QStringLiteral("1");
    part.spessore = -1; // the material's default, 1.5
    part.area = 2;
    s.Lamiere.push_back(part);
    // Galvanised 15/10 of the demo price list, 1.52 euro/kg.
    EXPECT_EQ(s.GetPrezzoAccessori(1), DoubleToCurrency(2 * 1.5 * 7.8 * 1.52));
    ASSERT_EQ(s.RiepilogoLamiere.size(), 1u);
    EXPECT_EQ(s.RiepilogoLamiere[0].codice, QStringLiteral("LAM-ZN-15"));
    EXPECT_DOUBLE_EQ(s.RiepilogoLamiere[0].peso, 2 * 1.5 * 7.8);
    // A thickness the sheet table lacks has no code and no price.
    s.Lamiere[0].spessore = 0.8;
    EXPECT_EQ(s.GetPrezzoAccessori(1), COleCurrency()) << "the list has no sheet price";
    ASSERT_EQ(s.RiepilogoLamiere.size(), 1u);
    EXPECT_EQ(s.RiepilogoLamiere[0].codice, QStringLiteral("NOCODE"));
    EXPECT_DOUBLE_EQ(s.RiepilogoLamiere[0].peso, 2 * 0.8 * 7.8);
}

TEST_F(ModelFixture, PriceRowOfAReportGrid) {
    struct Grid : IGrigliaTesto {
        void InsertRiga(int r) override { rows.push_back(r); }
        void SetTesto(int r, int c, const QString& t) override { cells[{r, c}] = t; }
        std::vector<int> rows;
        std::map<std::pair<int, int>, QString> cells;
    } grid;
    CBaseSect s;
    priceInfo it;
    it.prezzoUnitario = COleCurrency(10, 0);
    it.quantita = 2;
    it.codice = QStringLiteral("A1");
    s.Prezzi.push_back(it);
    int row = 4, item = 0;
    s.AddRigaPrezzo(grid, row, QStringLiteral("Fan"), item);
    EXPECT_EQ(row, 5);
    EXPECT_EQ(item, 1);
    EXPECT_EQ(grid.cells[std::make_pair(5, 3)], QStringLiteral("Fan"));
    EXPECT_EQ(grid.cells[std::make_pair(5, 40)], QStringLiteral("A1"));
    EXPECT_TRUE(grid.cells[std::make_pair(5, 30)].startsWith(QStringLiteral("Prezzo unit. €")));
}

// ---- Bill of materials and labour times -------------------------------------------------------------

TEST_F(ModelFixture, LabourTimesWithConditionsCostCentresAndOptions) {
    COffer o;
    sizeUnit(o);
    CBaseSect* s = add(o, SezPlenumVuoto);
    s->Accessori.clear();
    s->Tempi.clear();
    tempi t;
    t.formulaMinuti = QStringLiteral("90");
    t.centroCosto = 3;
    s->Tempi.push_back(t);
    t.condizione = QStringLiteral("0");
    s->Tempi.push_back(t);
    EXPECT_DOUBLE_EQ(s->GetPrezzoCodice(), 1.5);
    EXPECT_DOUBLE_EQ(s->CostoManodopera, 1.5 * demo::CostoOrario(3));
    // A row whose condition or minutes cannot be read leaves the section
    // without a labour time (-1 hours, minutes and cost), never a smaller one;
    // the unit reports each failed formula once.
    const struct {
        const char* condizione;
        const char* minuti;
    } rotte[] = {{"@ACC1", "90"}, {"", "=@LEN"}, {"", "=30)"}, {"", "=X+1"}};
    for (const auto& r : rotte) {
        SCOPED_TRACE(r.minuti);
        s->Tempi.resize(2);
        t.condizione = QString::fromLatin1(r.condizione);
        t.formulaMinuti = QString::fromLatin1(r.minuti);
        s->Tempi.push_back(t);
        notes_->clear();
        EXPECT_EQ(s->GetPrezzoCodice(), -1);
        EXPECT_EQ(s->MinutiTotali, -1);
        EXPECT_EQ(s->CostoManodopera, -1);
        EXPECT_EQ(notes_->texts().size(), 1);
        s->GetPrezzoCodice();
        EXPECT_EQ(notes_->texts().size(), 1) << "each failed formula once";
    }
    s->Tempi.resize(2);
    EXPECT_DOUBLE_EQ(s->GetPrezzoCodice(), 1.5);
    CAccessorioInfo a;
    a.minuti = 20;
    s->Accessori.insert(1, a);
    a.minuti = 40;
    s->Accessori.insert(2, a);
    EXPECT_DOUBLE_EQ(s->GetPrezzoExtra(), 1.0);
    s->Maniglie = 1;
    EXPECT_DOUBLE_EQ(s->GetPrezzoExtra(), RoundTo(70 / 60.0, 2));
    s->GetPrezzoCodice();
    EXPECT_DOUBLE_EQ(s->CostoManodopera,
                     1.5 * demo::CostoOrario(3) + 1.0 * demo::CostoCentro(demo::kCentroCostoOpzioni))
        << "the option minutes at their cost centre";
}

TEST_F(ModelFixture, TheUnitCollectsTheBillOfMaterialsOutsideTestMode) {
    COffer o;
    sizeUnit(o);
    CBaseSect* s = add(o, SezPlenumVuoto);
    s->SetValoreAccessorio(demo::kOptPorta, demo::kValPorta);
    s->CalcPrezzo(false);
    ASSERT_EQ(s->DistintaBase.size(), 1u);
    o.TestMode = true;
    s->AddDistBaseUnita();
    EXPECT_TRUE(o.DistintaBase.empty());
    o.TestMode = false;
    o.IDOfferRighe = 77;
    s->AddDistBaseUnita();
    ASSERT_EQ(o.DistintaBase.size(), 1u);
    EXPECT_EQ(o.DistintaBase[0].idOfferRighe, 77);
    EXPECT_EQ(o.DistintaBase[0].posizione, 1);
    s->Prezzi.push_back(priceInfo());
    s->AddElemDistBaseDescr(0, 2, 1.5);
    EXPECT_EQ(s->DistintaBase.back().unitaMisura, QStringLiteral("NR"));
    EXPECT_EQ(s->Prezzi.back().linkDiBa, short(s->DistintaBase.size() - 1));
}

// ---- Row persistence ---------------------------------------------------------------------------------

TEST_F(ModelFixture, OptionRowsAreWrittenOnlyForNonDefaultValues) {
    COffer o;
    sizeUnit(o);
    CBaseSect* s = add(o, SezVentilatore);
    ASSERT_TRUE(offerte_.ExecuteSql(QStringLiteral("DELETE FROM SEZIONE_ACCESSORI")));
    EXPECT_TRUE(s->SaveSezione(5, 41, 0, offerte_));
    EXPECT_EQ(s->IdSezOfferta, 41);
    ASSERT_TRUE(offerte_.OpenQuery(QStringLiteral("SELECT COUNT(*) FROM SEZIONE_ACCESSORI")));
    EXPECT_EQ(offerte_.GetInt(1), 0);
    s->SetValoreAccessorio(demo::kOptSerrandaMandata, demo::kValSerrandaMandata, 2);
    EXPECT_TRUE(s->SaveSezione(5, 42, 0, offerte_));
    ASSERT_TRUE(
        offerte_.OpenQuery(QStringLiteral("SELECT IDOfferRighe, IDSezOfferta, IDAccessorio, IDValAccessorio, "
                                          "QtyAccessorio FROM SEZIONE_ACCESSORI")));
    EXPECT_EQ(offerte_.GetInt(1), 5);
    EXPECT_EQ(offerte_.GetInt(2), 42);
    EXPECT_EQ(offerte_.GetInt(4), demo::kValSerrandaMandata);
    EXPECT_EQ(offerte_.GetDouble(5), 2.0);
}

TEST_F(ModelFixture, LoadingOptionRowsOfConsecutiveSections) {
    COffer o;
    sizeUnit(o);
    CBaseSect* fan = add(o, SezVentilatore);
    CBaseSect* filtro = add(o, SezFiltroCella);
    db::Recordset rs = db::Recordset::fromRows(
        {"IDAccessorio", "IDValAccessorio", "IDSezOfferta", "QtyAccessorio"},
        {{qint64(demo::kOptSerrandaMandata), qint64(demo::kValSerrandaMandata), qint64(10), QVariant()},
         {qint64(demo::kOptGiuntoVentilatore), qint64(demo::kValGiuntoVentilatoreNo), qint64(10), 0.0},
         {qint64(demo::kOptIgnota), qint64(1), qint64(10), 1.0},
         {qint64(demo::kOptTelaioFiltri), qint64(demo::kValTelaioFiltriInox), qint64(11), 3.0}});
    fan->SetValoreAccessorio(demo::kOptTipoVentilatore, demo::kValCentrifugo);
    // The base's loading of the option rows (the fan section reads its own
    // row after it).
    EXPECT_TRUE(fan->CBaseSect::LoadSezione(rs, 0, 10));
    EXPECT_EQ(fan->GetValoreAccessorio(demo::kOptTipoVentilatore), demo::kValPlugFan)
        << "reset to its default";
    EXPECT_EQ(fan->GetValoreAccessorio(demo::kOptSerrandaMandata), demo::kValSerrandaMandata);
    EXPECT_EQ(fan->Accessori[demo::kOptSerrandaMandata].quantita, 1.0) << "null quantity";
    EXPECT_EQ(fan->Accessori[demo::kOptGiuntoVentilatore].quantita, 1.0) << "quantity 0";
    EXPECT_TRUE(fan->Accessori[demo::kOptGiuntoVentilatore].prezzo.isEmpty())
        << "the copies follow the loaded value";
    EXPECT_EQ(rs.toInt(3), 11) << "the rowset stands on the next section";
    EXPECT_TRUE(filtro->LoadSezione(rs, 0, 11));
    EXPECT_EQ(filtro->GetValoreAccessorio(demo::kOptTelaioFiltri), demo::kValTelaioFiltriInox);
    EXPECT_EQ(filtro->Accessori[demo::kOptTelaioFiltri].quantita, 3.0);
    CBaseSect* plenum = add(o, SezPlenumVuoto);
    plenum->SetValoreAccessorio(demo::kOptPorta, demo::kValPorta);
    EXPECT_TRUE(plenum->LoadSezione(rs, 0, 12));
    EXPECT_EQ(plenum->GetValoreAccessorio(demo::kOptPorta), demo::kValPortaNo) << "no rows: the defaults";
}

// ---- BIM, JSON and panel-division profiles ---------------------------------------------------------------

TEST_F(ModelFixture, PanelDivisionProfilesAreAddedOnceAndNotOnUpperLevels) {
    COffer o;
    sizeUnit(o);
    CBaseSect* s = add(o, SezPlenumVuoto);
    infoPannelliSezione m;
    m.LunghezzaInterna = 100;
    s->BuildComponentiStruttura(&m);
    EXPECT_EQ(s->InizioNelModulo, 100);
    EXPECT_EQ(m.Pareti[1].Omega.GetSize() + m.Pareti[3].Omega.GetSize(), 0)
        << "the type has no division rows";
    infoOmega p;
    p.POSXOMEGA = 10;
    EXPECT_EQ(m.Pareti[1].Omega.FindOrAdd(p), 0);
    EXPECT_EQ(m.Pareti[1].Omega.FindOrAdd(p), 0);
    EXPECT_EQ(m.Pareti[1].Omega.GetSize(), 1);
    infoPannelliSezione upper;
    upper.TipoModulo = 2;
    s->BuildComponentiStruttura(&upper);
    EXPECT_EQ(upper.Valido, 0);
}

// The coil's connection-side upright (kind -2) stands at the start of the
// section after a section without a division; against the flow it moves to
// the section end and still asks the section before it. The filter's
// inspection-side upright (kind -1) against the flow asks nothing at its end.
TEST_F(ModelFixture, PanelDivisionUprightsWithAndAgainstTheFlow) {
    struct Case {
        std::vector<int> types; // the unit; the section under test is the one of type `tipo`
        int tipo;
        bool reversed;
        int wall;   // -1: no upright
        bool atEnd; // at S + L - R, else at S
    } cases[] = {
        {{SezPlenumVuoto, SezBatteriaFredda}, SezBatteriaFredda, false, 1, false},
        {{SezBatteriaFredda}, SezBatteriaFredda, false, -1, false},
        {{SezBatteriaFredda}, SezBatteriaFredda, true, -1, false},
        {{SezPlenumVuoto, SezBatteriaFredda}, SezBatteriaFredda, true, 1, true},
        {{SezBatteriaFredda, SezPlenumVuoto}, SezBatteriaFredda, true, -1, false},
        {{SezFiltroCella}, SezFiltroCella, true, 3, true},
        {{SezPlenumVuoto, SezFiltroCella}, SezFiltroCella, false, 3, false},
    };
    for (const auto& c : cases) {
        COffer o;
        sizeUnit(o);
        o.latoattacchi = 1;  // connection-side uprights on wall 1
        o.latoispezione = 0; // inspection-side uprights on wall 3
        CBaseSect* s = nullptr;
        for (int t : c.types) {
            CBaseSect* x = add(o, t);
            if (t == c.tipo) s = x;
        }
        ASSERT_NE(s, nullptr);
        s->FlussoInverso = c.reversed;
        infoPannelliSezione m;
        m.LunghezzaInterna = 100;
        // The panel divisions of the kind -5 rows take the module's sizes,
        // which sets them apart from the uprights.
        m.AltezzaModulo = 2000;
        m.BaseModulo = 2000;
        s->BuildComponentiStruttura(&m);
        const std::string what = std::to_string(c.tipo) + (c.reversed ? " reversed" : "") + " in a unit of " +
                                 std::to_string(c.types.size());
        int total = 0;
        std::vector<const infoOmega*> uprights(m.Pareti.size(), nullptr);
        for (size_t w = 0; w < m.Pareti.size(); ++w)
            for (int i = 0; i < m.Pareti[w].Omega.GetSize(); ++i)
                if (m.Pareti[w].Omega[i].LUNGHEZZA == s->GetAltezzaOmega()) {
                    ++total;
                    uprights[w] = &m.Pareti[w].Omega[i];
                }
        if (c.wall < 0) {
            EXPECT_EQ(total, 0) << what;
            continue;
        }
        ASSERT_EQ(total, 1) << what;
        ASSERT_NE(uprights[size_t(c.wall)], nullptr) << what;
        const double expected = c.atEnd ? 100 + s->GetLunghezza() - o.GetProfiloSerie(-1) : 100;
        EXPECT_EQ(uprights[size_t(c.wall)]->POSXOMEGA, expected) << what;
    }
}

// A plenum that ends the unit after a fan: for a fan of kind 3 the plenum
// keeps its connection when the orientations agree, unless the fan's
// option 56 has the value 157.
TEST_F(ModelFixture, BimConnectorOfAPlenumAfterAFanFollowsTheFanKind) {
    COffer o;
    sizeUnit(o);
    CBaseSect* fan = add(o, SezVentilatore);
    CBaseSect* plenum = add(o, SezPlenumVuoto);
    infoPannelliSezione m;
    ASSERT_EQ(plenum->LoadProprietaBim(&m), 0);
    EXPECT_TRUE(plenum->Connettori.empty()) << "orientations agree: no connection";
    fan->Orientamento = 1;
    plenum->LoadProprietaBim(&m);
    EXPECT_EQ(plenum->Connettori.size(), 1u) << "exactly one of the two set";
    fan->TipoVentilatore = 3;
    plenum->LoadProprietaBim(&m);
    EXPECT_TRUE(plenum->Connettori.empty()) << "kind 3, exactly one set";
    fan->Orientamento = 0;
    ASSERT_EQ(fan->GetValoreAccessorio(demo::kOptGiuntoVentilatore), demo::kValGiuntoVentilatore);
    plenum->LoadProprietaBim(&m);
    EXPECT_TRUE(plenum->Connettori.empty()) << "kind 3 with option 56 at 157";
    ASSERT_TRUE(fan->SetValoreAccessorio(demo::kOptGiuntoVentilatore, demo::kValGiuntoVentilatoreNo));
    plenum->LoadProprietaBim(&m);
    ASSERT_EQ(plenum->Connettori.size(), 1u) << "kind 3, orientations agree, another joint";
    EXPECT_EQ(plenum->Connettori[0].faccia, 3);
}

TEST_F(ModelFixture, BimConnectorOfAnEndSectionAndMissingPropertyTable) {
    COffer o;
    sizeUnit(o);
    CBaseSect* s = add(o, SezPlenumVuoto);
    infoPannelliSezione m;
    EXPECT_EQ(s->LoadProprietaBim(&m), 0);
    ASSERT_EQ(s->Connettori.size(), 1u);
    EXPECT_EQ(s->Connettori[0].faccia, 3);
    EXPECT_EQ(s->Connettori[0].portata, 8640);
    m.LatiChiusi[2] = 1;
    EXPECT_EQ(s->LoadProprietaBim(&m), 0);
    EXPECT_TRUE(s->Connettori.empty());
    ASSERT_EQ(s->BuildJson(1), 3);
    EXPECT_EQ(s->ProprietaJson[1].testo2, QStringLiteral("length"));
    EXPECT_EQ(s->ProprietaJson[1].valore, QString::number(demo::Lunghezza(SezPlenumVuoto)));
    EXPECT_EQ(s->ProprietaJson[2].valore, QString::number(850 + demo::AllowanceMuri(1)));
    EXPECT_EQ(s->ProprietaBim.size(), 1u);
    EXPECT_EQ(s->BuildJson(2), 0);
}

// ---- Base frame, connection side and module running length -------------------------------------------

TEST_F(ModelFixture, BaseFrameKind) {
    COffer o;
    sizeUnit(o);
    CBaseSect* plenum = add(o, SezPlenumVuoto);
    CBaseSect* box = add(o, SezCameraMiscela3);
    add(o, SezVentilatore);
    EXPECT_EQ(o.PosCambioPiano, 1) << "the mixing box is the deck change";
    EXPECT_EQ(plenum->GetTipoBasamento(), 0) << "other kinds";
    EXPECT_EQ(box->GetTipoBasamento(), 0) << "neither vertical nor with an upper deck";
    o.Verticale = true;
    EXPECT_EQ(box->GetTipoBasamento(), 1) << "low enough for the second module limit";
    o.TipoCostruzione = 1;
    EXPECT_EQ(plenum->GetTipoBasamento(), 2);
    o.TipoCostruzione = 0;
    o.ClearSezioni();
    CBaseSect* alone = add(o, SezPlenumVuoto);
    EXPECT_EQ(alone->GetTipoBasamento(), 0) << "no deck change";
}

TEST_F(ModelFixture, ConnectionSideFollowsTheFansAndTheFlowInversion) {
    COffer o;
    sizeUnit(o);
    CBaseSect* plenum = add(o, SezPlenumVuoto);
    CBaseSect* fan = add(o, SezVentilatore);
    EXPECT_EQ(plenum->GetLatoCollegamento(), 0);
    fan->Orientamento = 1;
    EXPECT_EQ(plenum->GetLatoCollegamento(), 1) << "an oriented supply fan";
    plenum->InversioneFlusso = 1;
    EXPECT_EQ(plenum->GetLatoCollegamento(), 1) << "no return fan: A is clear";
}

TEST_F(ModelFixture, ModuleRunningLengthFromTheLastSplit) {
    COffer o;
    sizeUnit(o);
    add(o, SezPlenumVuoto);
    add(o, SezFiltroCella);
    CBaseSect* bag = add(o, SezFiltroTasca);
    const int plenum = demo::Lunghezza(SezPlenumVuoto), filter = demo::Lunghezza(SezFiltroCella),
              bagLength = demo::Lunghezza(SezFiltroTasca);
    const int halfWalls = demo::AllowanceMuri(1) / 2;
    o.GetSezione(0)->DimensioniModulo[0] = {0, 5, 6, 7};
    ModuleRange r;
    bag->GetRangeModulo(r, 1, 1);
    EXPECT_EQ(r.inizio, 5);
    EXPECT_EQ(r.fine, 6);
    EXPECT_EQ(r.lunghezza, halfWalls + plenum + filter + bagLength);
    bag->GetRangeModulo(r, 0, 1);
    EXPECT_EQ(r.lunghezza, halfWalls + plenum + filter);
    o.ListaDivisioni = {0};
    bag->GetRangeModulo(r, 1, 2);
    EXPECT_EQ(r.lunghezza, halfWalls + filter + bagLength) << "index 0 ends a module: the next starts at 1";
    EXPECT_EQ(r.inizio, -1) << "the plan box of the module's first section is not set";
}

// ---- Controls companion ----------------------------------------------------------------------------------

TEST_F(ModelFixture, TheControlsCompanionIsPricedAndTimedWithItsSectionWhenTheUnitHasControls) {
    COffer o;
    sizeUnit(o);
    CBaseSect* s = add(o, SezPlenumVuoto);
    s->CreaGemella(SezRegolazioneExtra);
    ASSERT_NE(s->Gemella, nullptr);
    EXPECT_EQ(s->Gemella->Offerta, &o);
    CAccessorioInfo gauge;
    gauge.prezzo = QStringLiteral("MANOMETRO");
    gauge.minuti = 30;
    s->Gemella->Accessori.insert(1, gauge);
    s->Gemella->Valida = 1;
    s->Gemella->Tempi.push_back(tempi{QStringLiteral("60"), {}, {}, -1, 0, 12, -1, -1, {}});
    EXPECT_EQ(s->CalcPrezzo(false), COleCurrency()) << "without controls the companion is not priced";
    o.REGOLAZIONE = 1;
    EXPECT_EQ(s->CalcPrezzo(false), DoubleToCurrency(demo::Prezzo("MANOMETRO", 1)));
    s->Tempi.clear();
    s->Accessori.clear();
    EXPECT_DOUBLE_EQ(s->GetPrezzoCodice(), 1.5) << "60 minutes of phase 12 and 30 option minutes";
    EXPECT_DOUBLE_EQ(s->CostoManodopera,
                     demo::CostoOrario(12) + 0.5 * demo::CostoCentro(demo::kCentroCostoOpzioni));
    s->Gemella->Accessori[1].prezzo = QStringLiteral("NO-SUCH-CODE");
    notes_->clear();
    EXPECT_TRUE(s->CalcPrezzo(false).IsFailedPrice());
    ASSERT_EQ(notes_->texts().size(), 1);
    EXPECT_TRUE(notes_->texts().front().startsWith(QStringLiteral("REGOLAZIONE: 1 pos 0")))
        << notes_->texts().front().toStdString();
}
