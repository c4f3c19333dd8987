// Catalogue values of the current unit: the company id, the named numbers,
// the parameter set, the price multiplier, the section groups, the
// reference sizes, and the unit-row load that takes them in, on the demo
// catalogue of both product lines.
#include "foundation/text/Language.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "offer/Prezzi.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionTypes.h"
#include "tests/offer/ScopedConfigNumbers.h"
#include "tests/sections/ModelFixture.h"
#include "tests/support/DemoCatalogue.h"

#include <gtest/gtest.h>
#include <memory>

using namespace zan;
namespace demo = zantest::demo;

namespace {

// The demo catalogue of product line 1 (ModelFixture) and an offer on it.
class Parametri : public zantest::ModelFixture {
protected:
    void SetUp() override {
        zantest::ModelFixture::SetUp();
        if (HasFatalFailure()) return;
        offer_ = nuova();
    }
    void TearDown() override {
        offer_.reset();
        zantest::ModelFixture::TearDown();
    }
    std::unique_ptr<COffer> nuova() {
        auto o = std::make_unique<COffer>();
        o->SetDatabases(&offerte_, nullptr, nullptr);
        o->TestMode = true;
        o->DatabaseAshrae = &macchine_;
        return o;
    }
    // Runs statements on one of the fixture's files.
    void esegui(const char* file, const QString& sql, const QVariantList& params = {}) {
        db::Database db;
        ASSERT_TRUE(db.open(path(QLatin1String(file)), db::Access::ReadWrite));
        ASSERT_TRUE(db.exec(sql, params))
            << sql.toStdString() << ": " << db.lastError().message.toStdString();
    }
    // Saves the unit of the offer and loads it into a new offer (its
    // sections too); null when either fails.
    std::unique_ptr<COffer> salvaECarica(COffer& o) {
        if (!o.SaveOfferta()) return nullptr;
        std::unique_ptr<COffer> l = nuova();
        if (!l->LoadOfferta(o.IDOffer, -1, true) || !l->LoadSezioniRiga()) return nullptr;
        return l;
    }
    std::unique_ptr<COffer> offer_;
};

// The demo catalogue of product line 2 (the Jov edition of the machines and
// prices databases), the current line while the test runs.
class ParametriJov : public Parametri {
protected:
    void SetUp() override {
        zantest::ModelFixture::SetUp();
        if (HasFatalFailure()) return;
        QString error;
        ASSERT_TRUE(zantest::buildDatabase(
            path("macchine-Jov.mdb"),
            // The fan's seeds: the demo units' fans are chosen on their tables, line 2's among its standard
            // fans.
            {"data/db/macchine.schema.sql", "data/db/macchine.seed.sql", "data/db/macchine-fancore.seed.sql",
             "data/db/macchine-fanprice.seed.sql", "data/db/macchine-fangeom.seed.sql",
             "data/db/macchine-Jov.seed.sql", "data/db/macchine-fanstd.seed.sql",
             "data/db/macchine-fanricerca.seed.sql", "data/db/macchine-fangriglia.seed.sql",
             "data/db/macchine-fanmotori.seed.sql", "data/db/macchine-fanziehl.seed.sql",
             // the filters' rows, which the fan's line drops read, and the panel
             // and bag filter values under the ids their kinds read
             "data/db/macchine-filtri.seed.sql", "data/db/macchine-filtritipi.seed.sql"},
            &error))
            << error.toStdString();
        ASSERT_TRUE(
            zantest::buildDatabase(path("prezzi-Jov.mdb"),
                                   {"data/db/prezzi.schema.sql", "data/db/prezzi.seed.sql",
                                    "data/db/prezzi-fancore.seed.sql", "data/db/prezzi-fancad.seed.sql",
                                    "data/db/prezzi-fanprice.seed.sql", "data/db/prezzi-Jov.seed.sql",
                                    "data/db/prezzi-fangriglia.seed.sql", "data/db/prezzi-fanmotori.seed.sql",
                                    "data/db/prezzi-filtri.seed.sql", "data/db/prezzi-filtritipi.seed.sql"},
                                   &error))
            << error.toStdString();
        ASSERT_TRUE(macchineJov_.open(path("macchine-Jov.mdb"), db::Access::ReadOnly));
        ASSERT_TRUE(prezziJov_.open(path("prezzi-Jov.mdb"), db::Access::ReadOnly));
        ASSERT_TRUE(SetLineaProdotto(2));
        ricarica();
        CPrezzi::SetDatabases(prezziJov_, macchineJov_);
        // The demo units' fans are chosen through the staged stand-ins, on
        // the start-up tables of these databases.
        for (db::Database* d : {&avvioJov_.macchine, &avvioJov_.macchineJov})
            ASSERT_TRUE(d->open(path("macchine-Jov.mdb"), db::Access::ReadOnly));
        for (db::Database* d : {&avvioJov_.prezzi, &avvioJov_.prezziJov})
            ASSERT_TRUE(d->open(path("prezzi-Jov.mdb"), db::Access::ReadOnly));
        {
            // These databases hold no version rows: the start-up tables' note
            // about it is not the test's.
            ScopedRecordingNotifier silenzio;
            ASSERT_TRUE(zantest::LegaVentilatori(avvioJov_, 2));
        }
        offer_ = nuova();
    }
    // Reads the catalogue again (the group shares are read with it).
    void ricarica() {
        QString error;
        ASSERT_TRUE(theCatalogoSezioni().Carica(macchineJov_, prezziJov_, &error)) << error.toStdString();
    }
    // A unit of sections of these types (nothing else set), renumbered.
    void unita(std::initializer_list<int> tipi) {
        offer_->InitMacchina(true);
        for (int t : tipi)
            ASSERT_NE(offer_->AddSezione(unsigned(t), -1), nullptr) << t;
        offer_->UpdatePosizioniSezioni(false);
    }
    CBaseSect* sez(int index) { return offer_->GetSezione(index); }

    db::Database macchineJov_, prezziJov_;
    DatabasiAvvio avvioJov_;
};

// The group fields of a section, for comparing.
struct Gruppo {
    int id, indice;
    bool membro, inizio, fine; // FineGruppo, FineGruppoInverso
    int quota, totale;
    bool operator==(const Gruppo&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Gruppo& g) {
    return os << "{group " << g.id << ", place " << g.indice << ", member " << g.membro << ", opens "
              << g.inizio << ", closes " << g.fine << ", share " << g.quota << ", total " << g.totale << "}";
}
Gruppo gruppo(const CBaseSect* s) {
    return {s->IdGruppo,        s->IndiceGruppo,           s->MembroGruppo != 0,
            s->FineGruppo != 0, s->FineGruppoInverso != 0, s->QuotaLunghezzaGruppo,
            s->LunghezzaGruppo};
}
const Gruppo kNessunGruppo{-1, -1, false, false, false, 0, 0};
constexpr std::array<bool, 19> kNessunaModifica{};

} // namespace

// ---- Company id, named numbers, print texts ------------------------------------------------

TEST(Parameters, CompanyIdOfAProductLine) {
    const struct {
        int corrente, linea;
        const char* atteso;
    } casi[] = {{1, -1, "72"}, {2, -1, "135"}, {1, 2, "135"}, {2, 1, "72"},
                {1, 0, "72"},  {2, 3, "72"},   {2, -5, "72"}};
    for (const auto& c : casi) {
        ASSERT_TRUE(SetLineaProdotto(c.corrente));
        EXPECT_EQ(COffer::GetIdCompany(c.linea), QLatin1String(c.atteso)) << c.corrente << " " << c.linea;
    }
    SetLineaProdotto(1);
}

TEST(Parameters, ANamedNumberComesFromTheBrandConfiguration) {
    zantest::ScopedConfigNumbers config({{"TIPO3SERRORIZ", 1}, {"MAXLENMODULO2", 3200.5}, {"ZERO", 0}});
    EXPECT_EQ(COffer::GetParametro(QStringLiteral("TIPO3SERRORIZ")), 1);
    EXPECT_EQ(COffer::GetParametro(QStringLiteral("MAXLENMODULO2")), 3200.5);
    EXPECT_EQ(COffer::GetParametro(QStringLiteral("ZERO")), 0);
    EXPECT_EQ(COffer::GetParametro(QStringLiteral("ALTMONOBLOCCO")), -1) << "absent";
}

// The print language's text, not the screen language's.
TEST(Parameters, APrintTextComesFromThePrintLanguage) {
    text::SetArchiveFolder(zantest::stage("archivi"));
    ASSERT_TRUE(theTextTable.Open(QStringLiteral("Italiano"), 0));
    ASSERT_TRUE(thePrintTextTable.Open(QStringLiteral("English"), 0));
    EXPECT_EQ(COffer::GetTestoStampa(40000), QStringLiteral("Cancel"));
    EXPECT_EQ(theTextTable.Text(40000), QStringLiteral("Annulla"));
    EXPECT_TRUE(COffer::GetTestoStampa(4711000).isEmpty()) << "a missing text";
    thePrintTextTable.Close();
    theTextTable.Close();
    EXPECT_EQ(COffer::GetTestoStampa(40000), QStringLiteral(" ")) << "the table closed";
    text::SetArchiveFolder(QString());
}

// ---- Parameter set -----------------------------------------------------------------------------

TEST_F(Parametri, TheParameterSetTakesTheColumnOfItsSet) {
    for (const auto& [set, valori] :
         {std::pair{1, demo::kParametriSet1}, std::pair{2, demo::kParametriSet2}}) {
        offer_->SETPARAMETRI = short(set);
        offer_->ParametriCalcolo = {7, 7, 7, 7, 7, 7};
        EXPECT_EQ(offer_->LoadSetParametri(), 0);
        EXPECT_EQ(offer_->ParametriCalcolo, std::vector<double>(valori.begin(), valori.end())) << set;
    }
    // A parameter without a value is no parameter (-1); the rows keep IDPAR order.
    esegui("macchine.mdb", QStringLiteral("UPDATE [SET PARAMETRI] SET SET2 = NULL WHERE IDPAR = 2"));
    esegui("macchine.mdb", QStringLiteral("UPDATE [SET PARAMETRI] SET IDPAR = 9 WHERE IDPAR = 1"));
    EXPECT_EQ(offer_->LoadSetParametri(), 0);
    EXPECT_EQ(
        offer_->ParametriCalcolo,
        (std::vector<double>{-1, demo::kParametriSet2[2], demo::kParametriSet2[3], demo::kParametriSet2[0]}));
    EXPECT_TRUE(notes_->texts().isEmpty());
}

TEST_F(Parametri, AParameterSetThatCannotBeReadFailsWithItsErrorShown) {
    for (const char* sql :
         {"UPDATE [SET PARAMETRI] SET SET1 = '1e999' WHERE IDPAR = 3", "DROP TABLE [SET PARAMETRI]"}) {
        SCOPED_TRACE(sql);
        esegui("macchine.mdb", QString::fromLatin1(sql));
        notes_->clear();
        offer_->ParametriCalcolo = {1, 2};
        EXPECT_LT(offer_->LoadSetParametri(), 0);
        EXPECT_TRUE(offer_->ParametriCalcolo.empty());
        EXPECT_FALSE(notes_->texts().isEmpty()) << "the error records";
    }
}

// ---- Multiplier ----------------------------------------------------------------------------------

// The row by machine id, with a construction that adds nothing.
TEST_F(Parametri, TheMultiplierRowFollowsTheMachineId) {
    const struct {
        int idMacchina;
        int riga; // -1: none
    } casi[] = {{0, 0}, {5, 0}, {9, 0}, {10, 1}, {16, 1}, {17, 2}, {102, 2}, {-1, -1}};
    for (const auto& c : casi) {
        offer_->IDMacchina = c.idMacchina;
        offer_->MatInterno = offer_->MatEsterno = offer_->Isolante = 1;
        offer_->Serie = 2;
        offer_->LoadMoltiplicatore();
        EXPECT_EQ(offer_->Moltiplicatore, c.riga < 0 ? -1.0 : demo::kMoltiplicatori[size_t(c.riga)][0])
            << c.idMacchina;
    }
}

// The surcharges of the construction, on the first row.
TEST_F(Parametri, TheMultiplierAddsTheSurchargesOfTheConstruction) {
    const struct {
        short interno, esterno, isolante, serie, spessore;
        std::vector<int> colonne; // added to column 1
    } casi[] = {
        {1, 1, 1, 2, 1, {}},   {2, 1, 1, 2, 1, {2}},  {3, 4, 1, 2, 1, {3, 4}}, {5, 5, 1, 2, 1, {5, 5}},
        {6, 1, 1, 2, 1, {}},   {1, 1, 2, 2, 1, {6}},  {1, 1, 3, 2, 1, {}},     {1, 1, 1, 1, 2, {7}},
        {1, 1, 1, 1, 3, {}},   {1, 1, 1, 3, 1, {8}},  {1, 1, 1, 3, 2, {9}},    {1, 1, 1, 4, 3, {10}},
        {1, 1, 1, 4, 5, {12}}, {1, 1, 1, 4, 6, {13}}, {1, 1, 1, 4, 1, {11}},   {1, 1, 1, 5, 3, {10}},
        {1, 1, 1, 5, 6, {14}}, {1, 1, 1, 5, 5, {11}}, {1, 1, 1, 6, 3, {12}},   {1, 1, 1, 6, 5, {12}},
        {1, 1, 1, 6, 6, {13}}, {1, 1, 1, 7, 1, {14}}, {1, 1, 1, 8, 1, {}},     {2, 3, 2, 4, 6, {2, 3, 6, 13}},
    };
    const auto& riga = demo::kMoltiplicatori[0];
    for (const auto& c : casi) {
        offer_->IDMacchina = demo::kMacchina050;
        offer_->MatInterno = c.interno;
        offer_->MatEsterno = c.esterno;
        offer_->Isolante = c.isolante;
        offer_->Serie = c.serie;
        offer_->SpessorePannelli = c.spessore;
        double atteso = riga[0];
        for (int col : c.colonne)
            atteso += riga[size_t(col - 1)];
        offer_->LoadMoltiplicatore();
        EXPECT_DOUBLE_EQ(offer_->Moltiplicatore, atteso)
            << c.interno << " " << c.esterno << " " << c.isolante << " " << c.serie << " " << c.spessore;
    }
}

// A multiplier that cannot be determined is -1, with no message.
TEST_F(Parametri, AMultiplierWithoutItsRowOrValueIsUndetermined) {
    offer_->Serie = 2;
    // Each damage leaves the rows the later cases read.
    const struct {
        const char* sql;
        int idMacchina;
        short materiale;
    } casi[] = {
        {"UPDATE MOLTIPLICATORI SET MOLT2 = NULL WHERE MOLT1 = 1.0", demo::kMacchina050,
         2}, // a used surcharge
        {"UPDATE MOLTIPLICATORI SET MOLT1 = NULL WHERE MOLT1 = 0.97", demo::kMacchina100, 2}, // the base
        {"DELETE FROM MOLTIPLICATORI WHERE MOLT1 = 0.94", demo::kMacchina200, 2},             // no third row
        {"DROP TABLE MOLTIPLICATORI", demo::kMacchina025, 1},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.sql);
        offer_->IDMacchina = c.idMacchina;
        offer_->MatInterno = offer_->MatEsterno = c.materiale;
        offer_->LoadMoltiplicatore();
        EXPECT_GT(offer_->Moltiplicatore, 0) << "before";
        esegui("prezzi.mdb", QString::fromLatin1(c.sql));
        offer_->LoadMoltiplicatore();
        EXPECT_EQ(offer_->Moltiplicatore, -1);
    }
    EXPECT_TRUE(notes_->texts().isEmpty());
}

// ---- Reference sizes ----------------------------------------------------------------------------

TEST_F(Parametri, TheReferenceSizesAndWhichOfThemChanged) {
    COffer& o = *offer_;
    o.Altezza = 700;
    o.Alt1 = 600;
    o.Base = 1000;
    o.Base1 = 940;
    o.Portata = 5000;
    o.SpessorePannelli = 2;
    o.Serie = 3;
    o.FlussoInvertito = 1;
    o.RipresaAffiancata = 1;
    o.IDMacchina = demo::kMacchina050;
    o.MatEsterno = 4;
    o.MatInterno = 3;
    o.Viteria = 2;
    o.NumeroMacchina = 50;
    o.IDSERIE = 3;
    o.DimensioniRiferimento.fill(-7);
    o.StoreDimensioniRiferimento();
    const std::array<double, 19> atteso = {700, 600, 1000, 940, 5000, -1, -7, 2,  3, 1,
                                           1,   9,   -7,   -7,  4,    3,  2,  50, 3};
    EXPECT_EQ(o.DimensioniRiferimento, atteso)
        << "without a return part the return flow is -1; 6, 12, 13 unused";
    o.CheckDimensioniModificate();
    EXPECT_EQ(o.DimensioniModificate, kNessunaModifica);

    // Each value on its own flags its index.
    const std::vector<std::pair<int, std::function<void(COffer&)>>> modifiche = {
        {0, [](COffer& x) { x.Altezza = 800; }},
        {1, [](COffer& x) { x.Alt1 = 640; }},
        {2, [](COffer& x) { x.Base = 1100; }},
        {3, [](COffer& x) { x.Base1 = 1340; }},
        {4, [](COffer& x) { x.Portata = 5200; }},
        {7, [](COffer& x) { x.SpessorePannelli = 3; }},
        {8, [](COffer& x) { x.Serie = 4; }},
        {9, [](COffer& x) { x.FlussoInvertito = 0; }},
        {10, [](COffer& x) { x.RipresaAffiancata = 0; }},
        {11, [](COffer& x) { x.IDMacchina = 13; }},
        {14, [](COffer& x) { x.MatEsterno = 5; }},
        {15, [](COffer& x) { x.MatInterno = 1; }},
        {16, [](COffer& x) { x.Viteria = 1; }},
        {17, [](COffer& x) { x.NumeroMacchina = 100; }},
        {18, [](COffer& x) { x.IDSERIE = 4; }},
    };
    for (const auto& [indice, modifica] : modifiche) {
        o.StoreDimensioniRiferimento();
        modifica(o);
        o.CheckDimensioniModificate();
        std::array<bool, 19> flags{};
        flags[size_t(indice)] = true;
        EXPECT_EQ(o.DimensioniModificate, flags) << indice;
    }
}

// The return flow: stored with a return split position, flagged only for a
// unit with a return part.
TEST_F(Parametri, TheReturnFlowCountsOnlyWithAReturnPart) {
    COffer& o = *offer_;
    o.PosRipresa = 2; // as a unit row loads it, before its sections
    o.Portatarip = 3000;
    o.StoreDimensioniRiferimento();
    EXPECT_EQ(o.DimensioniRiferimento[5], 3000);
    o.Portatarip = 3500;
    o.CheckDimensioniModificate();
    EXPECT_FALSE(o.DimensioniModificate[5]) << "no return part";

    // A unit with sections on top and no split has a return part.
    o.PosRipresa = -1;
    ASSERT_NE(o.AddSezione(SezPlenum, -1), nullptr);
    ASSERT_NE(o.AddSezione(SezPlenum, -1), nullptr);
    o.GetSezione(0)->SetOnTop(true);
    o.UpdatePosizioniSezioni(false);
    ASSERT_TRUE(o.HasRipresa());
    o.StoreDimensioniRiferimento();
    EXPECT_EQ(o.DimensioniRiferimento[5], 3500);
    o.Portatarip = 3700;
    o.CheckDimensioniModificate();
    EXPECT_FALSE(o.DimensioniModificate[4]);
    EXPECT_TRUE(o.DimensioniModificate[5]);
}

// ---- The unit-row load ---------------------------------------------------------------------------

// The stored multiplier is not the unit's: the load computes it again.
TEST_F(Parametri, TheLoadComputesTheMultiplierAgain) {
    ASSERT_TRUE(BuildDemoUnit(*offer_, demo::kTaglio100, 5));
    offer_->MatInterno = 3;
    offer_->MatEsterno = 1;
    offer_->Moltiplicatore = 5.5;
    std::unique_ptr<COffer> l = salvaECarica(*offer_);
    ASSERT_TRUE(l);
    EXPECT_DOUBLE_EQ(l->Moltiplicatore, demo::kMoltiplicatori[1][0] + demo::kMoltiplicatori[1][2]);
}

// The parameter set of the stored row, and the reference sizes of the
// loaded unit, none changed.
TEST_F(Parametri, TheLoadTakesTheParameterSetAndStoresTheReferenceSizes) {
    ASSERT_TRUE(BuildDemoUnit(*offer_, demo::kTaglio050, 5));
    offer_->SETPARAMETRI = 2;
    std::unique_ptr<COffer> l = salvaECarica(*offer_);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->ParametriCalcolo,
              std::vector<double>(demo::kParametriSet2.begin(), demo::kParametriSet2.end()));
    EXPECT_EQ(l->DimensioniRiferimento[3], demo::kSizes[demo::kTaglio050].base1);
    EXPECT_EQ(l->DimensioniRiferimento[4], demo::kSizes[demo::kTaglio050].portata);
    EXPECT_EQ(l->DimensioniRiferimento[11], demo::kMacchina050);
    EXPECT_EQ(l->DimensioniModificate, kNessunaModifica);
    EXPECT_TRUE(notes_->texts().isEmpty()) << notes_->texts().join(u'|').toStdString();
}

// A parameter set that cannot be read: the unit loads, with an empty list
// and the message.
TEST_F(Parametri, TheLoadWithoutItsParameterSetSaysSo) {
    ASSERT_TRUE(BuildDemoUnit(*offer_, demo::kTaglio050, 5));
    ASSERT_TRUE(offer_->SaveOfferta());
    esegui("macchine.mdb", QStringLiteral("DROP TABLE [SET PARAMETRI]"));
    std::unique_ptr<COffer> l = nuova();
    l->ParametriCalcolo = {1, 2, 3};
    notes_->clear();
    ASSERT_TRUE(l->LoadOfferta(offer_->IDOffer, -1, true));
    EXPECT_TRUE(l->ParametriCalcolo.empty());
    EXPECT_TRUE(
        notes_->texts().contains(QStringLiteral("Problemi nel caricamento dei parametri dell'offerta.")))
        << notes_->texts().join(u'|').toStdString();
}

// Adjustable feet only up to the largest net width of the catalogue.
TEST_F(Parametri, AdjustableFeetAreDroppedAboveTheWidthLimit) {
    ASSERT_EQ(theCatalogoSezioni().GetLarghezzaMaxPiedini(), demo::kLarghezzaMaxPiedini);
    for (const int taglio : {demo::kTaglio025, demo::kTaglio100, demo::kTaglio200}) {
        std::unique_ptr<COffer> o = nuova();
        ASSERT_TRUE(BuildDemoUnit(*o, taglio, 5));
        o->PIEDINIREG = 1;
        std::unique_ptr<COffer> l = salvaECarica(*o);
        ASSERT_TRUE(l);
        EXPECT_EQ(l->PIEDINIREG, demo::kSizes[size_t(taglio)].base1 > demo::kLarghezzaMaxPiedini ? 0 : 1)
            << demo::kSizes[size_t(taglio)].base1;
    }
    ASSERT_GT(demo::kSizes[demo::kTaglio200].base1, demo::kLarghezzaMaxPiedini);
    ASSERT_LE(demo::kSizes[demo::kTaglio100].base1, demo::kLarghezzaMaxPiedini);
}

// A stored row without design conditions, loaded in place of a unit that
// had its own: every condition takes its default for the loaded unit, both
// summer flows its air flow, the coil checks 45 degrees and the recovery on.
TEST_F(Parametri, ARowWithoutDesignConditionsTakesTheDefaults) {
    ASSERT_TRUE(BuildDemoUnit(*offer_, demo::kTaglio100, 5));
    ASSERT_TRUE(offer_->SaveOfferta());
    const int senza = offer_->IDOfferRighe;
    esegui("offerte.mdb", QStringLiteral("UPDATE OFFERTE_RIGHE SET TEMPESTESTERNA = NULL"));
    // A second unit of the offer with conditions of its own.
    offer_->NuovaRiga = true;
    offer_->Portata = 7000;
    offer_->UMESTESTERNA = 33;
    offer_->TEMPINVRICIR = 18;
    offer_->PORTINVESTERNA = 1234;
    offer_->CALCOLATRATTAMENTI = 0;
    offer_->TEMPPOST = 28;
    offer_->TLINFREDDAVER = 7;
    offer_->CALCOLOREC = 0;
    offer_->VERIFICAFREDDA = 1;
    ASSERT_TRUE(offer_->SaveOfferta());
    const int con = offer_->IDOfferRighe;

    std::unique_ptr<COffer> l = nuova();
    ASSERT_TRUE(l->LoadOfferta(offer_->IDOffer, con, true));
    ASSERT_EQ(l->UMESTESTERNA, 33);
    ASSERT_TRUE(l->LoadRigaOfferta(senza)); // the switch to another unit of the offer
    const int portata = demo::kSizes[demo::kTaglio100].portata;
    EXPECT_EQ(l->Portata, portata);
    const std::vector<std::pair<const char*, double>> attesi = {
        {"TEMPESTESTERNA", 32},    {"UMESTESTERNA", 50}, {"PORTESTESTERNA", portata},
        {"TEMPESTRICIR", 26},      {"UMESTRICIR", 50},   {"PORTESTRICIR", portata},
        {"TEMPINVESTERNA", -5},    {"UMINVESTERNA", 80}, {"PORTINVESTERNA", portata},
        {"TEMPINVRICIR", 20},      {"UMINVRICIR", 50},   {"PORTINVRICIR", 0},
        {"CALCOLOPOST", 1},        {"CALCOLOREC", 1},    {"VERIFICAPOST", 0},
        {"CALCOLOPOST2", 0},       {"TEMPPOST", 0},      {"VERIFICAFREDDA", 0},
        {"TLINFREDDAVER", 45},     {"TLINCALDAVER", 45}, {"TEMPUSCITAFREDDAVER", 0},
        {"CALCOLATRATTAMENTI", 1},
    };
    const std::map<std::string, double> valori = {
        {"TEMPESTESTERNA", l->TEMPESTESTERNA},
        {"UMESTESTERNA", l->UMESTESTERNA},
        {"PORTESTESTERNA", l->PORTESTESTERNA},
        {"TEMPESTRICIR", l->TEMPESTRICIR},
        {"UMESTRICIR", l->UMESTRICIR},
        {"PORTESTRICIR", l->PORTESTRICIR},
        {"TEMPINVESTERNA", l->TEMPINVESTERNA},
        {"UMINVESTERNA", l->UMINVESTERNA},
        {"PORTINVESTERNA", l->PORTINVESTERNA},
        {"TEMPINVRICIR", l->TEMPINVRICIR},
        {"UMINVRICIR", l->UMINVRICIR},
        {"PORTINVRICIR", l->PORTINVRICIR},
        {"CALCOLOPOST", double(l->CALCOLOPOST)},
        {"CALCOLOREC", double(l->CALCOLOREC)},
        {"VERIFICAPOST", double(l->VERIFICAPOST)},
        {"CALCOLOPOST2", double(l->CALCOLOPOST2)},
        {"TEMPPOST", l->TEMPPOST},
        {"VERIFICAFREDDA", double(l->VERIFICAFREDDA)},
        {"TLINFREDDAVER", l->TLINFREDDAVER},
        {"TLINCALDAVER", l->TLINCALDAVER},
        {"TEMPUSCITAFREDDAVER", l->TEMPUSCITAFREDDAVER},
        {"CALCOLATRATTAMENTI", double(l->CALCOLATRATTAMENTI)},
    };
    for (const auto& [nome, valore] : attesi)
        EXPECT_EQ(valori.at(nome), valore) << nome;
}

// The configured place where the row has none; a stored place stays.
TEST_F(Parametri, TheLoadLooksUpTheConfiguredPlaceWhereTheRowHasNone) {
    zantest::ScopedConfigNumbers config(
        {{"COUNTRYASHRAE", demo::kCountryAshrae}, {"PLACEASHRAE", demo::kPlaceAshrae}});
    ASSERT_TRUE(BuildDemoUnit(*offer_, demo::kTaglio050, 5));
    ASSERT_TRUE(offer_->SaveOfferta());
    const struct {
        const char* sql;
        bool configurato; // the configured place, else the stored one
    } casi[] = {
        {"UPDATE OFFERTE_RIGHE SET COUNTRY = 1, PLACE = 1, TEMPDRYSUM = 30, TEMPWDRYSUM = -2", false},
        {"UPDATE OFFERTE_RIGHE SET COUNTRY = 1, PLACE = 1, TEMPDRYSUM = NULL", true},
        {"UPDATE OFFERTE_RIGHE SET COUNTRY = NULL, PLACE = 1, TEMPDRYSUM = 30", true},
        {"UPDATE OFFERTE_RIGHE SET COUNTRY = 1, PLACE = 0, TEMPDRYSUM = 30", true},
        {"UPDATE OFFERTE_RIGHE SET COUNTRY = 1, PLACE = 1, TEMPDRYSUM = -99", true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.sql);
        esegui("offerte.mdb", QString::fromLatin1(c.sql));
        std::unique_ptr<COffer> l = nuova();
        ASSERT_TRUE(l->LoadOfferta(offer_->IDOffer, -1, true));
        if (c.configurato) {
            EXPECT_EQ(l->COUNTRY, demo::kCountryAshrae);
            EXPECT_EQ(l->PLACE, demo::kPlaceAshrae);
            EXPECT_EQ(l->TEMPDRYSUM, demo::kRoma.tdrys);
            EXPECT_EQ(l->TEMPWDRYSUM, demo::kRoma.tdryw);
        } else {
            EXPECT_EQ(l->COUNTRY, 1);
            EXPECT_EQ(l->PLACE, 1);
            EXPECT_EQ(l->TEMPDRYSUM, 30);
            EXPECT_EQ(l->TEMPWDRYSUM, -2);
        }
    }
}

// The demo brand configuration names a place of the demo table.
TEST_F(Parametri, TheDemoConfigurationNamesAPlaceOfTheTable) {
    zantest::ScopedConfigNumbers config;
    ASSERT_TRUE(ReadBrandConfiguration(zantest::source(QStringLiteral("data/config/ZanTavioAhu.ini"))));
    EXPECT_EQ(COffer::GetParametro(QStringLiteral("COUNTRYASHRAE")), demo::kCountryAshrae);
    EXPECT_EQ(COffer::GetParametro(QStringLiteral("PLACEASHRAE")), demo::kPlaceAshrae);
    ClearBrandConfiguration();
    theConfigNumbers.insert(QStringLiteral("COUNTRYASHRAE"), demo::kCountryAshrae);
    theConfigNumbers.insert(QStringLiteral("PLACEASHRAE"), demo::kPlaceAshrae);
    offer_->LoadCondizioniASHRAE();
    EXPECT_EQ(offer_->TEMPDRYSUM, demo::kRoma.tdrys);
    EXPECT_EQ(offer_->TEMPWETSUM, demo::kRoma.twes);
    // PLACEASHRAE is the first row of the place's group.
    db::Statement st = macchine_.prepare(QStringLiteral(
        "SELECT MIN(ID) FROM ASHRAE2017 WHERE PLACE = (SELECT PLACE FROM ASHRAE2017 WHERE ID = ?)"));
    ASSERT_TRUE(st.bind(1, demo::kCountryAshrae) && st.next());
    EXPECT_EQ(st.toInt(1), demo::kPlaceAshrae);
}

// A missing unit row still loads the unit's parameters; the load fails.
TEST_F(Parametri, AMissingUnitRowStillLoadsTheParameters) {
    offer_->IDMacchina = demo::kMacchina050;
    offer_->MatInterno = offer_->MatEsterno = 1;
    offer_->SETPARAMETRI = 2;
    offer_->ParametriCalcolo.clear();
    notes_->clear();
    EXPECT_FALSE(offer_->LoadRigaOfferta(4711));
    EXPECT_EQ(notes_->texts().value(0), QStringLiteral("Problemi nel caricamento dell'offerta"));
    EXPECT_EQ(offer_->ParametriCalcolo.size(), demo::kSetParametri);
    EXPECT_EQ(offer_->Moltiplicatore, demo::kMoltiplicatori[0][0]);
}

// ---- Section groups (product line 2) -------------------------------------------------------------

// The demo unit joins its fan with the plenum, and its mixing box with the
// panel filter when the damper is not at the head: the starting section
// opens its group and carries the group's length, the member closes it and
// takes no length of its own.
TEST_F(ParametriJov, TheDemoUnitFormsItsGroups) {
    for (const int taglio : {demo::kTaglio050, demo::kTaglio200}) {
        SCOPED_TRACE(taglio);
        ASSERT_TRUE(BuildDemoUnit(*offer_, taglio, 7));
        COffer& o = *offer_;
        ASSERT_EQ(o.GRUPPISEZIONI, 1);
        CBaseSect* miscela = sez(demo::kPosMiscela);
        ASSERT_TRUE(miscela->SetValoreAccessorio(demo::kOptPosizioneSerranda, demo::kValSerrandaTetto));
        CBaseSect* filtro = sez(demo::kPosFiltroCella);
        CBaseSect* ventilatore = sez(demo::kPosVentilatore);
        CBaseSect* plenum = sez(demo::kPosVentilatore + 1);
        ASSERT_EQ(plenum->IdSezione, SezPlenum);
        const bool alta = o.GetAltezza(miscela->GetPosizione()) > demo::kAltezzaGruppoAlta;

        EXPECT_EQ(o.LoadGruppiSezioni(miscela), 1);
        EXPECT_EQ(o.LoadGruppiSezioni(ventilatore), 1);
        EXPECT_EQ(o.LoadGruppiSezioni(sez(demo::kPosFiltroTasca)), -1) << "no group starts with it";
        const int quotaMiscela = alta ? demo::kQuotaMiscelaAlta : demo::kQuotaMiscela;
        const int quotaVentilatore = alta ? demo::kQuotaVentilatoreAlta : demo::kQuotaVentilatore;
        EXPECT_EQ(gruppo(miscela), (Gruppo{demo::kGruppoMiscela, 0, true, true, false, quotaMiscela,
                                           quotaMiscela + demo::kQuotaFiltroGruppo}));
        EXPECT_EQ(gruppo(filtro),
                  (Gruppo{demo::kGruppoMiscela, 1, true, false, true, demo::kQuotaFiltroGruppo, 0}));
        EXPECT_EQ(miscela->TestoGruppo, QStringLiteral("Camera di miscela con filtro"));
        EXPECT_EQ(filtro->TestoGruppo, miscela->TestoGruppo);
        EXPECT_EQ(gruppo(ventilatore),
                  (Gruppo{demo::kGruppoVentilatore, 0, true, true, false, quotaVentilatore,
                          quotaVentilatore + demo::kQuotaPlenumGruppo}));
        EXPECT_EQ(gruppo(plenum),
                  (Gruppo{demo::kGruppoVentilatore, 1, true, false, true, demo::kQuotaPlenumGruppo, 0}));
        EXPECT_EQ(gruppo(sez(0)), kNessunGruppo);
        EXPECT_EQ(gruppo(sez(demo::kPosBatteria)), kNessunGruppo);

        // The lengths the sections then give: the group's on its first section.
        EXPECT_EQ(miscela->GetLunghezza(), quotaMiscela + demo::kQuotaFiltroGruppo);
        EXPECT_EQ(filtro->GetLunghezza(), 0);
        EXPECT_EQ(ventilatore->GetLunghezza(), quotaVentilatore + demo::kQuotaPlenumGruppo);
        EXPECT_EQ(plenum->GetLunghezza(), 0);
    }
    EXPECT_TRUE(notes_->texts().isEmpty()) << notes_->texts().join(u'|').toStdString();
}

// The starting section's condition decides for the whole search: the demo
// mixing box with its damper at the head (the catalogue's default; the demo
// unit of this line puts it on the roof) starts no group.
TEST_F(ParametriJov, AGroupWhoseStartingConditionFailsIsNone) {
    ASSERT_TRUE(BuildDemoUnit(*offer_, demo::kTaglio050, 7));
    CBaseSect* miscela = sez(demo::kPosMiscela);
    ASSERT_TRUE(miscela->SetValoreAccessorio(demo::kOptPosizioneSerranda, demo::kValSerrandaTesta));
    EXPECT_EQ(offer_->LoadGruppiSezioni(miscela), -1);
    EXPECT_EQ(gruppo(miscela), kNessunGruppo);
    EXPECT_EQ(gruppo(sez(demo::kPosFiltroCella)), kNessunGruppo);
}

TEST_F(ParametriJov, NoGroupWithoutTheUnitsGroupSwitchOrASection) {
    ASSERT_TRUE(BuildDemoUnit(*offer_, demo::kTaglio050, 7));
    offer_->GRUPPISEZIONI = 0;
    EXPECT_EQ(offer_->LoadGruppiSezioni(sez(demo::kPosVentilatore)), -1);
    EXPECT_EQ(gruppo(sez(demo::kPosVentilatore)), kNessunGruppo);
    offer_->GRUPPISEZIONI = 1;
    EXPECT_EQ(offer_->LoadGruppiSezioni(nullptr), -1);
    // A table that cannot be read is no group either.
    db::Database rw;
    ASSERT_TRUE(rw.open(path("macchine-Jov.mdb"), db::Access::ReadWrite));
    ASSERT_TRUE(rw.exec(QStringLiteral("DROP TABLE GRUPPI")));
    EXPECT_EQ(offer_->LoadGruppiSezioni(sez(demo::kPosVentilatore)), -1);
    EXPECT_TRUE(notes_->texts().isEmpty());
}

// A group whose members are [21, 0, ...] on a coil: the fan right after it
// matches, an empty plenum without length in between passed over; a plenum
// with a length is a section of its own, and the row then does not match.
TEST_F(ParametriJov, AnEmptyPlenumWithoutLengthIsPassedOver) {
    esegui("macchine-Jov.mdb",
           QStringLiteral("INSERT INTO GRUPPI (IDGRUPPO, NOMEGRUPPO, ID1, ID2, ID3, ORDGRUPPO) "
                          "VALUES (7, 'Batteria e ventilatore', 3, 21, 0, 1)"));
    esegui("macchine-Jov.mdb",
           QStringLiteral("INSERT INTO GRUPPI_DETTAGLIO (IDGRUPPO, IDSEZ, LUNGHEZZA, VALOREB, "
                          "VALOREC) VALUES (7, 1, 650, 11, 12), (7, 2, 900, 21, 22)"));
    ricarica();
    unita({SezBatteriaFredda, SezPlenumVuoto, SezVentilatore, SezPlenum});
    sez(1)->Lunghezza = 0;
    EXPECT_EQ(offer_->LoadGruppiSezioni(sez(0)), 2) << "two places walked";
    EXPECT_EQ(gruppo(sez(0)), (Gruppo{7, 0, true, true, false, 650, 1550}));
    EXPECT_EQ(sez(0)->QuotaCampata, 11);
    EXPECT_EQ(sez(0)->ValoreGruppo, 12);
    EXPECT_EQ(gruppo(sez(1)), kNessunGruppo);
    EXPECT_EQ(gruppo(sez(2)), (Gruppo{7, 1, true, false, true, 900, 0}));
    EXPECT_EQ(sez(2)->QuotaCampata, 21);
    EXPECT_EQ(sez(2)->ValoreGruppo, 22);
    EXPECT_EQ(gruppo(sez(3)), kNessunGruppo);

    unita({SezBatteriaFredda, SezPlenumVuoto, SezVentilatore});
    sez(1)->Lunghezza = 300;
    EXPECT_EQ(offer_->LoadGruppiSezioni(sez(0)), -1);
    EXPECT_EQ(gruppo(sez(2)), kNessunGruppo);
}

// A row whose member does not match, or whose member condition fails, gives
// way to the next row in ORDGRUPPO order; the starting section's
// condition of a later row still stops the search.
TEST_F(ParametriJov, TheRowsAreTriedInTheirOrder) {
    esegui("macchine-Jov.mdb",
           QStringLiteral(
               "INSERT INTO GRUPPI (IDGRUPPO, NOMEGRUPPO, ID1, ID2, ID3, COND1, COND2, ORDGRUPPO) VALUES "
               "(11, 'second', 3, 21, 0, NULL, NULL, 2), "
               "(12, 'first, member condition false', 3, 21, 0, NULL, '0', 1), "
               "(13, 'before, other member', 3, 16, 0, NULL, NULL, 0), "
               "(14, 'last, starting condition false', 3, 10, 0, '@SECT@=99', NULL, 3)"));
    ricarica();
    unita({SezBatteriaFredda, SezVentilatore, SezFiltroCella});
    EXPECT_EQ(offer_->LoadGruppiSezioni(sez(0)), 1);
    EXPECT_EQ(sez(0)->IdGruppo, 11);
    EXPECT_EQ(sez(1)->IdGruppo, 11);
    EXPECT_EQ(sez(0)->TestoGruppo, QStringLiteral("second"));
    EXPECT_EQ(gruppo(sez(0)).totale, 0) << "no shares for the group";

    unita({SezBatteriaFredda, SezFiltroCella});
    EXPECT_EQ(offer_->LoadGruppiSezioni(sez(0)), -1)
        << "the fourth row's starting condition stops the search";
    EXPECT_EQ(gruppo(sez(0)), kNessunGruppo);
}

// Nine members: the list ends after the ninth member column (the starting
// condition that follows it is no member); and at the tenth place walked
// a row matches with the members it has reached.
TEST_F(ParametriJov, TheMemberListEndsAfterNineOrAtTheTenthPlace) {
    esegui("macchine-Jov.mdb",
           QStringLiteral(
               "INSERT INTO GRUPPI (IDGRUPPO, NOMEGRUPPO, ID1, ID2, ID3, ID4, ID5, ID6, ID7, ID8, ID9, "
               "ID10, COND1, ORDGRUPPO) VALUES "
               "(20, 'nine', 3, 16, 16, 16, 16, 16, 16, 16, 16, 16, '1', 1), "
               "(21, 'ten places', 4, 16, 16, 16, 16, 16, 16, 16, 16, 16, NULL, 1)"));
    ricarica();
    unita({SezBatteriaFredda, SezPlenum, SezPlenum, SezPlenum, SezPlenum, SezPlenum, SezPlenum, SezPlenum,
           SezPlenum, SezPlenum, SezPlenum});
    EXPECT_EQ(offer_->LoadGruppiSezioni(sez(0)), 9);
    for (int i = 1; i <= 9; ++i) {
        EXPECT_EQ(sez(i)->IdGruppo, 20) << i;
        EXPECT_EQ(sez(i)->IndiceGruppo, i) << i;
        EXPECT_EQ(sez(i)->FineGruppoInverso != 0, i == 9) << i;
    }
    EXPECT_EQ(gruppo(sez(10)), kNessunGruppo);

    // Two empty plenums without length among the members: the tenth place
    // is the eighth member, and the row matches there.
    unita({SezBatteriaCalda, SezPlenumVuoto, SezPlenum, SezPlenumVuoto, SezPlenum, SezPlenum, SezPlenum,
           SezPlenum, SezPlenum, SezPlenum, SezPlenum});
    sez(1)->Lunghezza = sez(3)->Lunghezza = 0;
    EXPECT_EQ(offer_->LoadGruppiSezioni(sez(0)), 10);
    EXPECT_EQ(sez(10)->IndiceGruppo, 8);
    EXPECT_NE(sez(10)->FineGruppoInverso, 0);
    EXPECT_EQ(gruppo(sez(1)), kNessunGruppo);
    EXPECT_EQ(gruppo(sez(3)), kNessunGruppo);
}

// A section on the upper deck of a unit that is not stacked (or on top with
// its second on-top flag) walks towards the unit's start: it closes its
// group, the member before it opens it. A stacked unit walks forwards.
TEST_F(ParametriJov, AnUpperDeckSectionWalksBackwards) {
    const struct {
        const char* nome;
        bool verticale, sopra, onTop2;
        bool indietro;
    } casi[] = {
        {"upper deck", false, true, false, true},
        {"on top with the second flag", false, false, true, true},
        {"stacked unit", true, true, true, false},
        {"on top only", false, false, false, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        unita({SezFiltroTasca, SezPlenum, SezVentilatore, SezPlenum});
        for (int i = 0; i < 4; ++i)
            sez(i)->SetOnTop(true);
        offer_->UpdatePosizioniSezioni(false);
        offer_->Verticale = c.verticale;
        CBaseSect* ventilatore = sez(2);
        ventilatore->Sopra = c.sopra;
        ventilatore->OnTop2 = c.onTop2;
        EXPECT_EQ(offer_->LoadGruppiSezioni(ventilatore), 1);
        CBaseSect* membro = sez(c.indietro ? 1 : 3);
        EXPECT_EQ(gruppo(ventilatore).inizio, !c.indietro);
        EXPECT_EQ(gruppo(ventilatore).fine, c.indietro);
        EXPECT_EQ(gruppo(membro), (Gruppo{demo::kGruppoVentilatore, 1, true, c.indietro, !c.indietro,
                                          demo::kQuotaPlenumGruppo, 0}));
        EXPECT_EQ(gruppo(sez(c.indietro ? 3 : 1)), kNessunGruppo);
    }
}

// The detail: the first row of the group and place whose condition holds.
TEST_F(ParametriJov, TheDetailTakesTheFirstRowWhoseConditionHolds) {
    esegui("macchine-Jov.mdb",
           QStringLiteral(
               "INSERT INTO GRUPPI_DETTAGLIO (IDGRUPPO, IDSEZ, COND, LUNGHEZZA, VALOREB, VALOREC) VALUES "
               "(30, 2, '@SECT@=99', 1, 1, 1), (30, 2, '', 2, 3, 4), (30, 2, NULL, 5, 6, 7), "
               "(30, 1, NULL, 8, 9, 10)"));
    ricarica();
    unita({SezPlenum});
    CBaseSect* s = sez(0);
    s->IdGruppo = 30;
    s->LunghezzaGruppo = 99;
    offer_->LoadDettaglioGruppo(s, 1);
    EXPECT_EQ(std::tuple(s->QuotaLunghezzaGruppo, s->QuotaCampata, s->ValoreGruppo, s->LunghezzaGruppo),
              std::tuple(2, 3, 4, 0));
    offer_->LoadDettaglioGruppo(s, 0);
    EXPECT_EQ(std::tuple(s->QuotaLunghezzaGruppo, s->QuotaCampata, s->ValoreGruppo), std::tuple(8, 9, 10));
    offer_->LoadDettaglioGruppo(s, 5);
    EXPECT_EQ(std::tuple(s->QuotaLunghezzaGruppo, s->QuotaCampata, s->ValoreGruppo), std::tuple(0, 0, 0))
        << "no row for the place";
    s->QuotaLunghezzaGruppo = 5;
    offer_->LoadDettaglioGruppo(s, -1);
    EXPECT_EQ(s->QuotaLunghezzaGruppo, 5) << "a negative place changes nothing";
    offer_->LoadDettaglioGruppo(nullptr, 0);
}

// The unit-row load ends with the groups, after the upper-deck flags: a fan
// on the upper deck joins the plenum before it.
TEST_F(ParametriJov, TheLoadJoinsTheGroupsAfterTheUpperDeckFlags) {
    ASSERT_TRUE(BuildDemoUnit(*offer_, demo::kTaglio050, 7));
    ASSERT_TRUE(
        sez(demo::kPosMiscela)->SetValoreAccessorio(demo::kOptPosizioneSerranda, demo::kValSerrandaTetto));
    // The demo unit's groups, and on top a plenum followed by a fan.
    ASSERT_NE(offer_->AddSezione(SezPlenum, -1), nullptr);
    ASSERT_NE(offer_->AddSezione(SezVentilatore, -1), nullptr);
    ASSERT_NE(offer_->AddSezione(SezFiltroTasca, -1), nullptr);
    const int n = offer_->GetNumSezioni();
    for (int i = n - 3; i < n; ++i)
        sez(i)->SetOnTop(true);
    offer_->UpdatePosizioniSezioni(false);
    for (int i = 0; i < n; ++i)
        sez(i)->SetMacchina(offer_->IDMacchina);
    std::unique_ptr<COffer> l = salvaECarica(*offer_);
    ASSERT_TRUE(l);
    ASSERT_EQ(l->GetNumSezioni(), n);
    ASSERT_TRUE(l->GetSezione(n - 2)->Sopra);
    EXPECT_EQ(l->GetSezione(demo::kPosMiscela)->IdGruppo, demo::kGruppoMiscela);
    EXPECT_EQ(l->GetSezione(demo::kPosFiltroCella)->IndiceGruppo, 1);
    EXPECT_EQ(l->GetSezione(demo::kPosVentilatore)->IdGruppo, demo::kGruppoVentilatore);
    EXPECT_EQ(l->GetSezione(demo::kPosVentilatore + 1)->IndiceGruppo, 1);
    EXPECT_EQ(gruppo(l->GetSezione(n - 2)).fine, true) << "the fan on top closes its group";
    EXPECT_EQ(gruppo(l->GetSezione(n - 3)),
              (Gruppo{demo::kGruppoVentilatore, 1, true, true, false, demo::kQuotaPlenumGruppo, 0}));
    EXPECT_EQ(gruppo(l->GetSezione(n - 1)), kNessunGruppo);
}

// Groups that a section had before the load's own are cleared; a member of
// a group starts none of its own.
TEST_F(ParametriJov, TheGroupsOfAUnitAreJoinedAgainFromScratch) {
    ASSERT_TRUE(BuildDemoUnit(*offer_, demo::kTaglio050, 7));
    ASSERT_TRUE(
        sez(demo::kPosMiscela)->SetValoreAccessorio(demo::kOptPosizioneSerranda, demo::kValSerrandaTetto));
    CBaseSect* vuoto = sez(0);
    vuoto->IdGruppo = 5;
    vuoto->MembroGruppo = 1;
    vuoto->FineGruppo = 1;
    vuoto->LunghezzaGruppo = 1234;
    offer_->CaricaGruppiSezioni();
    EXPECT_EQ(gruppo(vuoto), kNessunGruppo);
    EXPECT_TRUE(vuoto->TestoGruppo.isEmpty());
    EXPECT_EQ(sez(demo::kPosMiscela)->IdGruppo, demo::kGruppoMiscela);
    EXPECT_EQ(sez(demo::kPosVentilatore + 1)->IdGruppo, demo::kGruppoVentilatore);
}

// The parameter sets live in the machines database of the first product
// line, also while the second is current: the second line's table is not
// read, and without the first line's database the load fails.
TEST_F(ParametriJov, TheParameterSetComesFromTheFirstLinesMachinesDatabase) {
    esegui("macchine-Jov.mdb", QStringLiteral("UPDATE [SET PARAMETRI] SET SET1 = 999, SET2 = 999"));
    const std::vector<double> set2(demo::kParametriSet2.begin(), demo::kParametriSet2.end());
    offer_->SETPARAMETRI = 2;
    ASSERT_EQ(offer_->DatabaseAshrae, &macchine_);
    EXPECT_EQ(offer_->LoadSetParametri(), 0);
    EXPECT_EQ(offer_->ParametriCalcolo, set2) << "the database given";

    // Without one given: the application's database of the first line.
    offer_->DatabaseAshrae = nullptr;
    ASSERT_TRUE(OpenDataSource(path("macchine.mdb"), dsMacchine, {}, {}));
    offer_->ParametriCalcolo.clear();
    EXPECT_EQ(offer_->LoadSetParametri(), 0);
    EXPECT_EQ(offer_->ParametriCalcolo, set2) << "the application's";
    dsMacchine.Close();
    notes_->clear();
    EXPECT_LT(offer_->LoadSetParametri(), 0) << "the first line's database closed";
    EXPECT_TRUE(offer_->ParametriCalcolo.empty());
    EXPECT_FALSE(notes_->texts().isEmpty()) << "the error records";
}

// A condition of blanks is a condition, not an empty one: the formula
// decides, and one that gives 0 stops the search (the starting section's),
// fails the row (a member's) or passes over a detail row.
TEST_F(ParametriJov, AConditionOfBlanksIsEvaluated) {
    const QString blank = QStringLiteral("' '");
    ASSERT_EQ(offer_->EvaluateFormula(QStringLiteral(" "), nullptr), 0) << "what blanks evaluate to";
    esegui(
        "macchine-Jov.mdb",
        QStringLiteral("INSERT INTO GRUPPI (IDGRUPPO, NOMEGRUPPO, ID1, ID2, ID3, COND1, COND2, ORDGRUPPO) "
                       "VALUES (40, 'start', 3, 21, 0, %1, NULL, 1), (41, 'member', 4, 21, 0, NULL, %1, 1)")
            .arg(blank));
    esegui("macchine-Jov.mdb",
           QStringLiteral("INSERT INTO GRUPPI_DETTAGLIO (IDGRUPPO, IDSEZ, COND, LUNGHEZZA, VALOREB, VALOREC) "
                          "VALUES (42, 1, %1, 1, 1, 1), (42, 1, NULL, 2, 3, 4)")
               .arg(blank));
    ricarica();
    unita({SezBatteriaFredda, SezVentilatore});
    EXPECT_EQ(offer_->LoadGruppiSezioni(sez(0)), -1) << "the starting section's";
    EXPECT_EQ(gruppo(sez(1)), kNessunGruppo);
    unita({SezBatteriaCalda, SezVentilatore});
    EXPECT_EQ(offer_->LoadGruppiSezioni(sez(0)), -1) << "a member's";
    EXPECT_EQ(gruppo(sez(1)), kNessunGruppo);
    CBaseSect* s = sez(0);
    s->IdGruppo = 42;
    offer_->LoadDettaglioGruppo(s, 0);
    EXPECT_EQ(std::tuple(s->QuotaLunghezzaGruppo, s->QuotaCampata, s->ValoreGruppo), std::tuple(2, 3, 4))
        << "a detail row's";
    EXPECT_TRUE(notes_->texts().isEmpty()) << notes_->texts().join(u'|').toStdString();
}

// A detail row's condition that cannot be read answers -999, which is not 0:
// the row holds (the evaluator's own value for "=X+1" is 0).
TEST_F(ParametriJov, ADetailConditionThatCannotBeReadHolds) {
    esegui("macchine-Jov.mdb",
           QStringLiteral("INSERT INTO GRUPPI_DETTAGLIO (IDGRUPPO, IDSEZ, COND, LUNGHEZZA, VALOREB, VALOREC) "
                          "VALUES (43, 1, '=X+1', 5, 6, 7), (43, 1, NULL, 2, 3, 4)"));
    ricarica();
    unita({SezBatteriaFredda, SezVentilatore});
    CBaseSect* s = sez(0);
    s->IdGruppo = 43;
    offer_->LoadDettaglioGruppo(s, 0);
    EXPECT_EQ(std::tuple(s->QuotaLunghezzaGruppo, s->QuotaCampata, s->ValoreGruppo), std::tuple(5, 6, 7));
    EXPECT_EQ(s->FormuleErrate(), 1);
}

// A new offer stores the company of its line.
TEST_F(ParametriJov, ANewOfferStoresTheCompanyOfItsLine) {
    ASSERT_TRUE(BuildDemoUnit(*offer_, demo::kTaglio050, 5));
    ASSERT_TRUE(offer_->SaveOfferta());
    db::Database db = offersDb();
    db::Statement st = db.prepare(QStringLiteral("SELECT IDCOMPANY FROM OFFERTE WHERE IDOFFER = ?"));
    ASSERT_TRUE(st.bind(1, offer_->IDOffer) && st.next());
    EXPECT_EQ(st.toInt(1), 135);
}
