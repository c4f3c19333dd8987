#include "sections/framework/BaseSect.h"

#include "airprops/formula/FormulaParser.h"
#include "foundation/db/DBCmd.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "platform/db/Recordset.h"
#include "tests/sections/ModelFixture.h"

#include <gmock/gmock.h>
#include <tuple>

using namespace zan;
using zantest::ModelFixture;

namespace {
// A unit of the demo size with sections of the given types, each with its
// catalogue options and machine data.
CBaseSect* add(COffer& o, int type) {
    CBaseSect* s = o.AddSezione(unsigned(type), -1);
    if (s) {
        s->CaricaAccessoriCatalogo();
        s->SetMacchina(o.IDMacchina);
    }
    o.UpdatePosizioniSezioni(false);
    return s;
}
void sizeUnit(COffer& o) {
    o.IDMacchina = 102;
    o.SetGrandezza(true, QStringLiteral("ZN 15"), 2.5, 0, 0, 102, 800, 1200);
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
    CBaseSectGrid fan(21);
    EXPECT_EQ(fan.GetNomeFileGriglia(), QStringLiteral("21.ogl"));
    EXPECT_EQ(fan.GetTipo(), 21);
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
            const double r = 40 + module->lunghezzaCorrente;
            QuotaPorta = r - 40;
            return r;
        }
        int GetAttributoMaxBatterie() override { return quotaD = std::max(quotaD, 120); }
        double lunghezzaPorta = 0;
        int quotaD = 80;
    } kind;
    CBaseSect& s = kind;
    infoPannelliSezione module;
    module.lunghezzaCorrente = 300;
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
    s.IdSezione = 8;
    EXPECT_EQ(s.GetDatiRecupero(), &s);
    EXPECT_FALSE(s.HasPorta());
    s.IdSezione = 6;
    EXPECT_TRUE(s.HasPorta());
    s.IdSezione = 10;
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
    CBaseSect* s = add(o, 24);
    EXPECT_EQ(s->GetValoreAccessorio(4711), -1);
    EXPECT_EQ(s->GetVariabile(QStringLiteral("acc4711")), -1);
    EXPECT_EQ(s->GetVariabile(QStringLiteral("ACC850")), 851);
    EXPECT_EQ(s->GetFlagAccessorio(4711), 0);
    EXPECT_EQ(s->GetFlagValoreAccessorio(4711), 0);
    MockGrid grid;
    EXPECT_CALL(grid, CheckDescrizione).Times(0);
    CValAccessorioInfo v;
    v.idAccessorio = 4711;
    v.idValore = 902;
    v.idDescrDiBa = 5;
    EXPECT_EQ(s->CheckAccessorio(&grid, CAccessorioInfo(), v), 0);
    EXPECT_FALSE(IsOpzioneAttiva(nullptr));
}

TEST_F(ModelFixture, AnOptionRowIsHiddenOnlyByAVisibilityOtherThan0And1) {
    db::Database rw;
    ASSERT_TRUE(rw.open(path("macchine.mdb"), db::Access::ReadWrite));
    ASSERT_TRUE(
        rw.exec(QStringLiteral("UPDATE ACCESSORI_PER_SEZIONE SET visibile = ? WHERE IDSezione = 24 AND "
                               "IDAccessorio = ?"),
                {0, 850}));
    ASSERT_TRUE(
        rw.exec(QStringLiteral("UPDATE ACCESSORI_PER_SEZIONE SET visibile = ? WHERE IDSezione = 24 AND "
                               "IDAccessorio = ?"),
                {2, 853}));
    rw.close();
    QString error;
    ASSERT_TRUE(theCatalogoSezioni().Carica(macchine_, prezzi_, &error)) << error.toStdString();
    COffer o;
    CBaseSect* s = add(o, 24);
    EXPECT_EQ(s->GetFlagAccessorio(850), 1) << "visibility 0 shows the row";
    EXPECT_EQ(s->GetFlagAccessorio(853), 0) << "visibility 2 hides it";
}

TEST_F(ModelFixture, CheckAccessorioAsksTheGridForAValueWithADescription) {
    COffer o;
    CBaseSect* s = add(o, 21);
    MockGrid grid;
    EXPECT_CALL(grid, CheckDescrizione(161014, 0)).WillOnce(::testing::Return(3));
    EXPECT_EQ(s->CheckAccessorio(&grid, s->Accessori[56], s->ValoriAccessori[157]), 3);
    EXPECT_EQ(s->CheckAccessorio(&grid, s->Accessori[56], s->ValoriAccessori[815]), 1);
}

TEST_F(ModelFixture, ChoosingAValueCopiesItsPriceMinutesAndDescription) {
    COffer o;
    CBaseSect* s = add(o, 21);
    EXPECT_TRUE(s->Accessori[57].prezzo.isEmpty());
    ASSERT_TRUE(s->SetValoreAccessorio(57, 816));
    EXPECT_TRUE(s->Accessori[57].prezzo.contains(QStringLiteral("SERRVENT")));
    EXPECT_EQ(s->Accessori[57].minuti, 20);
    EXPECT_EQ(s->Accessori[57].idDescrDiBa, 161015);
    EXPECT_FALSE(s->SetValoreAccessorio(57, 157)) << "a value of another option";
    EXPECT_FALSE(s->SetValoreAccessorio(4711, 816));
    EXPECT_EQ(s->GetValoreAccessorio(57), 816);
}

// ---- Formula variables ------------------------------------------------------------------------

TEST_F(ModelFixture, FormulaPlaceholdersAndTheirFailures) {
    COffer o;
    sizeUnit(o);
    CBaseSect* s = add(o, 24);
    s->Lunghezza = 1500;
    EXPECT_DOUBLE_EQ(s->EvalFormula(QStringLiteral("=@LEN@/1000")), 1.5);
    EXPECT_DOUBLE_EQ(s->EvalFormula(QStringLiteral("@len@/1000")), 1.5);
    EXPECT_EQ(s->EvalFormula(QStringLiteral("?CODE?")), -1) << "a kind without code variables";
    s->VelocitaForzata = 2.5;
    EXPECT_DOUBLE_EQ(s->EvalFormula(QStringLiteral("$2.5*2$+@SECT@")), 5 + 24);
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
    CBaseSect* s = add(o, 24);
    EXPECT_EQ(s->GetVariabile(QStringLiteral("ACC850B")), 851) << "the digits after ACC";
    EXPECT_EQ(s->GetVariabile(QStringLiteral("ACCX")), -1) << "option 0";
}

TEST_F(ModelFixture, NumbersReplacePlaceholdersWithoutTrailingZeros) {
    COffer o;
    sizeUnit(o);
    CBaseSect* s = add(o, 24);
    s->Lunghezza = 3;
    // 3.0 as "3": "3.5" would be read as 35 by a text "3" "." "0" join.
    EXPECT_DOUBLE_EQ(s->EvalFormula(QStringLiteral("@LEN@5")), 35);
    EXPECT_DOUBLE_EQ(s->EvalFormula(QStringLiteral("@BASE1@/@ALT1@")), 1.5);
}

TEST_F(ModelFixture, NeighbourVariablesSkipAJunction) {
    COffer o;
    sizeUnit(o);
    CBaseSect* a = add(o, 24);
    add(o, 25);
    CBaseSect* c = add(o, 21);
    EXPECT_EQ(a->GetVariabile(QStringLiteral("SEZSUCC")), 21);
    EXPECT_EQ(a->GetVariabile(QStringLiteral("SEZSUCCACC57")), 160);
    EXPECT_EQ(c->GetVariabile(QStringLiteral("SEZSUCC")), 0);
    EXPECT_EQ(c->GetVariabile(QStringLiteral("SEZSUCCACC57")), -1);
    EXPECT_EQ(a->GetVariabile(QStringLiteral("NCOMP")), 3);
    EXPECT_EQ(c->GetVariabile(QStringLiteral("SECPOS")), 3);
    EXPECT_EQ(a->GetVariabile(QStringLiteral("PROF")), 40);
    EXPECT_EQ(a->GetVariabile(QStringLiteral("POSSEZVT")), -1);
}

// ---- Geometry ----------------------------------------------------------------------------------

TEST_F(ModelFixture, AUnitOfOneSectionIsOneModule) {
    COffer o;
    sizeUnit(o);
    CBaseSect* s = add(o, 24);
    EXPECT_TRUE(s->IsInizioModulo());
    EXPECT_TRUE(s->IsFineModulo());
    EXPECT_TRUE(s->IsSezioneIsolata());
    EXPECT_TRUE(s->IsPrimaSezione());
    EXPECT_TRUE(s->IsUltimaSezione());
}

TEST_F(ModelFixture, AFanBeforeTheLastSectionEndsItsRunAndModule) {
    COffer o;
    sizeUnit(o);
    add(o, 10);
    CBaseSect* fan = add(o, 21);
    add(o, 24);
    EXPECT_TRUE(fan->IsUltimaSezione());
    EXPECT_TRUE(fan->IsFineModulo());
    EXPECT_FALSE(o.GetSezione(0)->IsFineModulo());
}

TEST_F(ModelFixture, ModuleSplitLimitIsTheSmallerOfTheModuleLengthAnd2280) {
    COffer o;
    sizeUnit(o);
    CBaseSect* a = add(o, 24);
    add(o, 10);
    add(o, 24);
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
    CBaseSect* a = add(o, 10);
    CBaseSect* p = add(o, 24);
    add(o, 25);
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
    CBaseSect* coil = add(o, 3); // alert at 2.8 m/s
    o.Portata = int(2.8 * 3600 * 1.2 * 0.8);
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
    CBaseSect* s = add(o, 24);
    EXPECT_EQ(s->GetLunghezza(), 300);
    EXPECT_EQ(s->GetAltezza(), 850 + 50);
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
    CBaseSect* bag = add(o, 11);
    EXPECT_EQ(bag->GetLunghezza(), 700);
    ASSERT_TRUE(bag->SetValoreAccessorio(3, 436)); // pre-filter cells: 150 mm more
    bag->LoadLunghezza(-1);
    EXPECT_EQ(bag->Lunghezza, 850);
    bag->LoadLunghezza(-1);
    EXPECT_EQ(bag->Lunghezza, 850) << "adding rows do not add again";
    SetLineaProdotto(2);
    EXPECT_EQ(bag->GetLunghezza(), 850);
    EXPECT_EQ(bag->GetLunghezza(), 850);
    SetLineaProdotto(1);
    // The fan's length goes with the machine; an outlet damper adds to it.
    CBaseSect* fan = add(o, 21);
    EXPECT_EQ(fan->Lunghezza, 1000) << "a machine without its own row";
    o.IDMacchina = 13;
    fan->SetMacchina(13);
    EXPECT_EQ(fan->Lunghezza, 1200);
    fan->SetValoreAccessorio(57, 816);
    fan->LoadLunghezza(-1);
    EXPECT_EQ(fan->Lunghezza, 1350);
    // A length the machine data write again is the new start.
    fan->Lunghezza = 1000;
    fan->LoadLunghezza(-1);
    EXPECT_EQ(fan->Lunghezza, 1350);
}

TEST_F(ModelFixture, DrainPanSpansAndSupportHeight) {
    COffer o;
    sizeUnit(o);
    CBaseSect* s = add(o, 3);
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
    CBaseSect* head = add(o, 3);
    CBaseSect* next = add(o, 3);
    add(o, 24);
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
    CBaseSect* s = add(o, 24);
    // Panel filter row 10: 13, 23, 36, 50, 66, 83, 186 Pa; final drop 150 Pa.
    struct Case {
        double v, drop;
    } cases[] = {{0.8, 13}, {1.0, 13}, {1.25, 18}, {2.25, 43}, {3.75, 186 - 2.25 / 2.5 * 103},
                 {6, 186},  {8, 186}};
    for (const auto& c : cases)
        EXPECT_NEAR(s->GetPerditaCaricoTabella(10, c.v, 0), c.drop, 1e-9) << c.v;
    EXPECT_EQ(s->PerditeAccumulate[0], 7 * 150) << "the final drop accumulates";
    EXPECT_EQ(s->GetPerditaCaricoTabella(4711, 2, 0), 0) << "no row";
}

TEST_F(ModelFixture, PressureDropOfTheSectionWithDensityAndCorrection) {
    COffer o;
    sizeUnit(o);
    CBaseSect* s = add(o, 10);
    EXPECT_NEAR(s->GetPerditaCarico(0), 50, 1e-9) << "2.5 m/s at 101325 Pa";
    o.PercentualiCorrezione = {100, 110};
    EXPECT_NEAR(s->GetPerditaCarico(0), 50 * 1.1, 1e-9);
    o.PercentualiCorrezione = {120};
    EXPECT_NEAR(s->GetPerditaCarico(0), 50 * 1.2, 1e-9) << "one entry corrects by itself";
    o.PercentualiCorrezione.clear();
    o.PressioneAria = 89000; // about 1100 m above sea level
    EXPECT_NEAR(s->GetPerditaCarico(0), 50 * RoundTo(89000 / 84134.05, 3) / 1.204, 1e-9);
    CBaseSect* fan = add(o, 21);
    EXPECT_EQ(fan->GetPerditaCarico(0), 0) << "drop id 0";
    s->Valida = 0;
    EXPECT_EQ(s->GetPerditaCarico(0), -1);
}

TEST_F(ModelFixture, AttenuationsFilledOrAddedAndSubtracted) {
    COffer o;
    CBaseSect* s = add(o, 24);
    s->LoadAttenuazione(24, 1);
    s->LoadAttenuazione(24, 1);
    EXPECT_EQ(s->Attenuazioni[7], 4);
    s->LoadAttenuazione(24, 0);
    EXPECT_EQ(s->Attenuazioni[0], 1);
    s->LoadAttenuazione(4711, 0);
    EXPECT_EQ(s->Attenuazioni[0], 1);
    double spectrum[8] = {80, 80, 80, 80, 80, 80, 80, 80};
    s->SubtractAttenuazione(spectrum);
    EXPECT_EQ(spectrum[4], 77);
}

TEST_F(ModelFixture, WeightOfSheetsAndItems) {
    COffer o;
    sizeUnit(o);
    CBaseSect* s = add(o, 24);
    s->SetValoreAccessorio(850, 852);
    s->SetValoreAccessorio(853, 855);
    EXPECT_DOUBLE_EQ(s->CalcPesoLamiera(2, 2, 1, -1), 10.8);
    EXPECT_DOUBLE_EQ(s->CalcPesoLamiera(1, -1, 4, -1), 0.8 * 7.8);
    EXPECT_EQ(s->CalcPesoLamiera(0, 2, 1, -1), 0);
    s->CalcPrezzo(false);
    EXPECT_DOUBLE_EQ(s->GetPeso(), 9 + 0.8) << "door and lamp";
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
    CBaseSect* s = add(o, 24);
    ASSERT_TRUE(s->SetValoreAccessorio(850, 852));
    ASSERT_TRUE(s->SetValoreAccessorio(853, 855));
    EXPECT_EQ(s->CalcPrezzo(false), COleCurrency(120 + 48, 0));
    EXPECT_EQ(s->GetStatoPrezzo(), StatoPrezzo::Valido);
    ASSERT_EQ(s->PrezziOpzioni.size(), 2u);
    EXPECT_EQ(s->PrezziOpzioni[0].codice, QStringLiteral("POR-ISP"));
    ASSERT_EQ(s->DistintaBase.size(), 2u) << "the price rows name a description";
    EXPECT_EQ(s->PrezziOpzioni[1].linkDiBa, 1);
    EXPECT_EQ(s->DistintaBase[1].codiceArticolo, QStringLiteral("LAMP-LED"));
}

TEST_F(ModelFixture, PriceOfOptionFormulasOnTheFaceArea) {
    COffer o;
    sizeUnit(o);
    CBaseSect* s = add(o, 10); // G4 cells 35 and a galvanised frame 55 per m2 of 1.2 x 0.8 m
    EXPECT_EQ(s->CalcPrezzo(false), DoubleToCurrency(35 * 0.96) + DoubleToCurrency(55 * 0.96));
    ASSERT_EQ(s->PrezziOpzioni.size(), 2u);
    EXPECT_EQ(s->PrezziOpzioni[0].codice, QStringLiteral("FIL-G4-M2"));
    EXPECT_EQ(s->DistintaBase.size(), 2u);
}

TEST_F(ModelFixture, QuantityScalesTheItemAmount) {
    COffer o;
    sizeUnit(o);
    CBaseSect* s = add(o, 24);
    ASSERT_TRUE(s->SetValoreAccessorio(850, 852, 2.5));
    EXPECT_EQ(s->CalcPrezzo(false), COleCurrency(300, 0));
    ASSERT_EQ(s->PrezziOpzioni.size(), 1u);
    EXPECT_EQ(s->PrezziOpzioni[0].quantita, 2.5);
}

TEST_F(ModelFixture, AnInvalidSectionPricesZeroAndKeepsItsItems) {
    COffer o;
    sizeUnit(o);
    CBaseSect* s = add(o, 21);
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
    CBaseSect* s = add(o, 21);
    s->Accessori[51].prezzo = QStringLiteral("NO-SUCH-CODE");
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

TEST_F(ModelFixture, AFailingPriceFormulaFailsThePrice) {
    COffer o;
    sizeUnit(o);
    CBaseSect* s = add(o, 10);
    s->Accessori[1].prezzo = QStringLiteral("=@BASE1*2");
    EXPECT_TRUE(s->CalcPrezzo(false).IsFailedPrice());
    EXPECT_EQ(s->GetStatoPrezzo(), StatoPrezzo::CodiceMancante);
}

TEST_F(ModelFixture, HingesWithoutHandlesGiveOneHingeItem) {
    COffer o;
    sizeUnit(o);
    CBaseSect s;
    s.Offerta = &o;
    s.IdSezione = 24;
    s.Valida = 1;
    s.Cerniere = 1;
    s.NumeroCerniere = 3;
    s.BuildPrezziPorte();
    ASSERT_EQ(s.PrezziOpzioni.size(), 1u);
    EXPECT_EQ(s.PrezziOpzioni[0].codicePrezzo, QStringLiteral("CERNIERA"));
    EXPECT_EQ(s.PrezziOpzioni[0].codice, QStringLiteral("CER-01"));
    EXPECT_EQ(s.PrezziOpzioni[0].quantita, 3);
    EXPECT_EQ(s.CalcPrezzo(false), COleCurrency(13, 5000));
}

TEST_F(ModelFixture, SheetPriceNeedsAUnit) {
    CBaseSect s;
    EXPECT_TRUE(s.GetPrezzoAccessori(1).IsFailedPrice());
    COffer o;
    s.Offerta = &o;
    CQuotaLamiera part;
    part.formulaMateriale = QStringLiteral("1");
    part.area = 2;
    s.Lamiere.push_back(part);
    EXPECT_EQ(s.GetPrezzoAccessori(1), COleCurrency()) << "the list has no sheet price";
    ASSERT_EQ(s.RiepilogoLamiere.size(), 1u);
    EXPECT_EQ(s.RiepilogoLamiere[0].codice, QStringLiteral("NOCODE"));
    EXPECT_DOUBLE_EQ(s.RiepilogoLamiere[0].peso, 2 * 1.5 * 7.8);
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
    CBaseSect* s = add(o, 21);
    s->Accessori.clear();
    s->Tempi.clear();
    tempi t;
    t.formulaMinuti = QStringLiteral("90");
    t.centroCosto = 3;
    s->Tempi.push_back(t);
    t.condizione = QStringLiteral("0");
    s->Tempi.push_back(t);
    EXPECT_DOUBLE_EQ(s->GetPrezzoCodice(), 1.5);
    EXPECT_DOUBLE_EQ(s->CostoManodopera, 1.5 * 38) << "phase 3 costs 38 an hour";
    CAccessorioInfo a;
    a.minuti = 20;
    s->Accessori.insert(1, a);
    a.minuti = 40;
    s->Accessori.insert(2, a);
    EXPECT_DOUBLE_EQ(s->GetPrezzoExtra(), 1.0);
    s->Maniglie = 1;
    EXPECT_DOUBLE_EQ(s->GetPrezzoExtra(), RoundTo(70 / 60.0, 2));
    s->GetPrezzoCodice();
    EXPECT_DOUBLE_EQ(s->CostoManodopera, 1.5 * 38 + 1.0 * 32) << "options at cost centre 7";
}

TEST_F(ModelFixture, TheUnitCollectsTheBillOfMaterialsOutsideTestMode) {
    COffer o;
    sizeUnit(o);
    CBaseSect* s = add(o, 24);
    s->SetValoreAccessorio(850, 852);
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
    CBaseSect* s = add(o, 21);
    ASSERT_TRUE(offerte_.ExecuteSql(QStringLiteral("DELETE FROM SEZIONE_ACCESSORI")));
    EXPECT_TRUE(s->SaveSezione(5, 41, 0, offerte_));
    EXPECT_EQ(s->IdSezOfferta, 41);
    ASSERT_TRUE(offerte_.OpenQuery(QStringLiteral("SELECT COUNT(*) FROM SEZIONE_ACCESSORI")));
    EXPECT_EQ(offerte_.GetInt(1), 0);
    s->SetValoreAccessorio(57, 816, 2);
    EXPECT_TRUE(s->SaveSezione(5, 42, 0, offerte_));
    ASSERT_TRUE(
        offerte_.OpenQuery(QStringLiteral("SELECT IDOfferRighe, IDSezOfferta, IDAccessorio, IDValAccessorio, "
                                          "QtyAccessorio FROM SEZIONE_ACCESSORI")));
    EXPECT_EQ(offerte_.GetInt(1), 5);
    EXPECT_EQ(offerte_.GetInt(2), 42);
    EXPECT_EQ(offerte_.GetInt(4), 816);
    EXPECT_EQ(offerte_.GetDouble(5), 2.0);
}

TEST_F(ModelFixture, LoadingOptionRowsOfConsecutiveSections) {
    COffer o;
    sizeUnit(o);
    CBaseSect* fan = add(o, 21);
    CBaseSect* coil = add(o, 3);
    db::Recordset rs =
        db::Recordset::fromRows({"IDAccessorio", "IDValAccessorio", "IDSezOfferta", "QtyAccessorio"},
                                {{qint64(57), qint64(816), qint64(10), QVariant()},
                                 {qint64(56), qint64(815), qint64(10), 0.0},
                                 {qint64(4711), qint64(1), qint64(10), 1.0},
                                 {qint64(840), qint64(842), qint64(11), 3.0}});
    fan->SetValoreAccessorio(51, 146);
    EXPECT_TRUE(fan->LoadSezione(rs, 0, 10));
    EXPECT_EQ(fan->GetValoreAccessorio(51), 478) << "reset to its default";
    EXPECT_EQ(fan->GetValoreAccessorio(57), 816);
    EXPECT_EQ(fan->Accessori[57].quantita, 1.0) << "null quantity";
    EXPECT_EQ(fan->Accessori[56].quantita, 1.0) << "quantity 0";
    EXPECT_TRUE(fan->Accessori[56].prezzo.isEmpty()) << "the copies follow the loaded value";
    EXPECT_EQ(rs.toInt(3), 11) << "the rowset stands on the next section";
    EXPECT_TRUE(coil->LoadSezione(rs, 0, 11));
    EXPECT_EQ(coil->GetValoreAccessorio(840), 842);
    EXPECT_EQ(coil->Accessori[840].quantita, 3.0);
    CBaseSect* plenum = add(o, 24);
    plenum->SetValoreAccessorio(850, 852);
    EXPECT_TRUE(plenum->LoadSezione(rs, 0, 12));
    EXPECT_EQ(plenum->GetValoreAccessorio(850), 851) << "no rows: the defaults";
}

// ---- BIM, JSON and panel-division profiles ---------------------------------------------------------------

TEST_F(ModelFixture, PanelDivisionProfilesAreAddedOnceAndNotOnUpperLevels) {
    COffer o;
    sizeUnit(o);
    CBaseSect* s = add(o, 24);
    infoPannelliSezione m;
    m.lunghezzaCorrente = 100;
    s->BuildComponentiStruttura(&m);
    EXPECT_EQ(s->InizioNelModulo, 100);
    EXPECT_EQ(m.pareti[1].omega.GetSize() + m.pareti[3].omega.GetSize(), 0)
        << "the type has no division rows";
    infoOmega p;
    p.POSXOMEGA = 10;
    EXPECT_EQ(m.pareti[1].omega.FindOrAdd(p), 0);
    EXPECT_EQ(m.pareti[1].omega.FindOrAdd(p), 0);
    EXPECT_EQ(m.pareti[1].omega.GetSize(), 1);
    infoPannelliSezione upper;
    upper.livello = 2;
    s->BuildComponentiStruttura(&upper);
    EXPECT_EQ(upper.divisione, 0);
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
        {{24, 3}, 3, false, 1, false},   {{3}, 3, false, -1, false},    {{3}, 3, true, -1, false},
        {{24, 3}, 3, true, 1, true},     {{3, 24}, 3, true, -1, false}, {{10}, 10, true, 3, true},
        {{24, 10}, 10, false, 3, false},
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
        m.lunghezzaCorrente = 100;
        s->BuildComponentiStruttura(&m);
        const std::string what = std::to_string(c.tipo) + (c.reversed ? " reversed" : "") + " in a unit of " +
                                 std::to_string(c.types.size());
        int total = 0;
        for (const auto& w : m.pareti)
            total += w.omega.GetSize();
        if (c.wall < 0) {
            EXPECT_EQ(total, 0) << what;
            continue;
        }
        ASSERT_EQ(total, 1) << what;
        ASSERT_EQ(m.pareti[c.wall].omega.GetSize(), 1) << what;
        const double expected = c.atEnd ? 100 + s->GetLunghezza() - o.GetProfiloSerie(-1) : 100;
        EXPECT_EQ(m.pareti[c.wall].omega[0].POSXOMEGA, expected) << what;
        EXPECT_EQ(m.pareti[c.wall].omega[0].LUNGHEZZA, s->GetAltezzaOmega()) << what;
    }
}

// A plenum that ends the unit after a fan: for a fan of kind 3 the plenum
// keeps its connection when the orientations agree, unless the fan's
// option 56 has the value 157.
TEST_F(ModelFixture, BimConnectorOfAPlenumAfterAFanFollowsTheFanKind) {
    COffer o;
    sizeUnit(o);
    CBaseSect* fan = add(o, 21);
    CBaseSect* plenum = add(o, 24);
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
    ASSERT_EQ(fan->GetValoreAccessorio(56), 157);
    plenum->LoadProprietaBim(&m);
    EXPECT_TRUE(plenum->Connettori.empty()) << "kind 3 with option 56 at 157";
    ASSERT_TRUE(fan->SetValoreAccessorio(56, 815));
    plenum->LoadProprietaBim(&m);
    ASSERT_EQ(plenum->Connettori.size(), 1u) << "kind 3, orientations agree, another joint";
    EXPECT_EQ(plenum->Connettori[0].faccia, 3);
}

TEST_F(ModelFixture, BimConnectorOfAnEndSectionAndMissingPropertyTable) {
    COffer o;
    sizeUnit(o);
    CBaseSect* s = add(o, 24);
    infoPannelliSezione m;
    EXPECT_EQ(s->LoadProprietaBim(&m), 0);
    ASSERT_EQ(s->Connettori.size(), 1u);
    EXPECT_EQ(s->Connettori[0].faccia, 3);
    EXPECT_EQ(s->Connettori[0].portata, 8640);
    m.facciaChiusa[2] = true;
    EXPECT_EQ(s->LoadProprietaBim(&m), 0);
    EXPECT_TRUE(s->Connettori.empty());
    ASSERT_EQ(s->BuildJson(1), 3);
    EXPECT_EQ(s->ProprietaJson[1].testo2, QStringLiteral("length"));
    EXPECT_EQ(s->ProprietaJson[1].valore, QStringLiteral("300"));
    EXPECT_EQ(s->ProprietaJson[2].valore, QStringLiteral("900"));
    EXPECT_EQ(s->ProprietaBim.size(), 1u);
    EXPECT_EQ(s->BuildJson(2), 0);
}

// ---- Base frame, connection side and module running length -------------------------------------------

TEST_F(ModelFixture, BaseFrameKind) {
    COffer o;
    sizeUnit(o);
    CBaseSect* plenum = add(o, 24);
    CBaseSect* box = add(o, 8);
    add(o, 21);
    EXPECT_EQ(o.PosCambioPiano, 1) << "the mixing box is the deck change";
    EXPECT_EQ(plenum->GetTipoBasamento(), 0) << "other kinds";
    EXPECT_EQ(box->GetTipoBasamento(), 0) << "neither vertical nor with an upper deck";
    o.Verticale = true;
    EXPECT_EQ(box->GetTipoBasamento(), 1) << "low enough for the second module limit";
    o.TipoCostruzione = 1;
    EXPECT_EQ(plenum->GetTipoBasamento(), 2);
    o.TipoCostruzione = 0;
    o.ClearSezioni();
    CBaseSect* alone = add(o, 24);
    EXPECT_EQ(alone->GetTipoBasamento(), 0) << "no deck change";
}

TEST_F(ModelFixture, ConnectionSideFollowsTheFansAndTheFlowInversion) {
    COffer o;
    sizeUnit(o);
    CBaseSect* plenum = add(o, 24);
    CBaseSect* fan = add(o, 21);
    EXPECT_EQ(plenum->GetLatoCollegamento(), 0);
    fan->Orientamento = 1;
    EXPECT_EQ(plenum->GetLatoCollegamento(), 1) << "an oriented supply fan";
    plenum->InversioneFlusso = 1;
    EXPECT_EQ(plenum->GetLatoCollegamento(), 1) << "no return fan: A is clear";
}

TEST_F(ModelFixture, ModuleRunningLengthFromTheLastSplit) {
    COffer o;
    sizeUnit(o);
    add(o, 24);                  // 300
    add(o, 10);                  // 200
    CBaseSect* bag = add(o, 11); // 700
    o.GetSezione(0)->DimensioniModulo[0] = {0, 5, 6, 7};
    ModuleRange r;
    bag->GetRangeModulo(r, 1, 1);
    EXPECT_EQ(r.inizio, 5);
    EXPECT_EQ(r.fine, 6);
    EXPECT_EQ(r.lunghezza, 25 + 300 + 200 + 700);
    bag->GetRangeModulo(r, 0, 1);
    EXPECT_EQ(r.lunghezza, 25 + 300 + 200);
    o.ListaDivisioni = {1};
    bag->GetRangeModulo(r, 1, 2);
    EXPECT_EQ(r.lunghezza, 25 + 200 + 700);
    EXPECT_EQ(r.inizio, -1) << "the plan box of the module's first section is not set";
}

// ---- Controls companion ----------------------------------------------------------------------------------

TEST_F(ModelFixture, TheControlsCompanionIsPricedAndTimedWithItsSectionWhenTheUnitHasControls) {
    COffer o;
    sizeUnit(o);
    CBaseSect* s = add(o, 24);
    s->CreaGemella(99);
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
    EXPECT_EQ(s->CalcPrezzo(false), COleCurrency(85, 0));
    s->Tempi.clear();
    s->Accessori.clear();
    EXPECT_DOUBLE_EQ(s->GetPrezzoCodice(), 1.5) << "60 minutes of phase 12 and 30 option minutes";
    EXPECT_DOUBLE_EQ(s->CostoManodopera, 42 + 0.5 * 32);
    s->Gemella->Accessori[1].prezzo = QStringLiteral("NO-SUCH-CODE");
    notes_->clear();
    EXPECT_TRUE(s->CalcPrezzo(false).IsFailedPrice());
    ASSERT_EQ(notes_->texts().size(), 1);
    EXPECT_TRUE(notes_->texts().front().startsWith(QStringLiteral("REGOLAZIONE: 1 pos 0")))
        << notes_->texts().front().toStdString();
}
