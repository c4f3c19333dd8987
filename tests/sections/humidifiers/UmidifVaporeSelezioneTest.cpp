// The steam humidifier's selection against a scripted humidifier
// component: the two search passes and their code filters (electric
// producers on mains water only), the order of the candidates, a "CONTACT
// CAREL" answer, producers or lances the catalogue lacks, the search
// errors and the atomiser's result codes with their texts, the efficiency
// warning; product line 2's producer rows and their rules.
#include "components/humidifier/HumidifierComponent.h"
#include "foundation/util/Numbers.h"
#include "tests/sections/framework/PageFakes.h"
#include "tests/sections/humidifiers/UmidificatoreFixture.h"
#include "tests/support/TestSupport.h"

#include <QTextStream>
#include <memory>

namespace zantest {
namespace {

using namespace zan;
using namespace zan::humidifier;

struct Modello {
    const char* codice;
    // Feeds more than the producer count: GetModelData also uses it as the lance count and as a
    // factor of the power and the hose length.
    double produttori = 1;
    double capacita = 25;
    const char* lancia = "DP080";
    double salta = 0; // variant 18: the component's own skip mark
};

// Answers the script: per pass its models or an error k (result -k); the
// atomiser's efficiency and result code. Keeps every search input.
class ComponenteScritto : public IHumidifierComponent {
public:
    bool Bind(const QString&) override { return true; }
    // Answers with the number of scripted rows, or with the negated error, so a result below zero
    // means a failed pass and 0 means a pass that found nothing.
    int SearchModels(const SearchInput& in) override {
        ingressi.push_back(in);
        // GetModelData is not told the pass, so it is remembered here; rows are read from the pass
        // searched last.
        passo = in[search::InFirstPass] != 0 ? 0 : 1;
        // An error takes precedence over rows scripted for the same pass.
        if (errore[size_t(passo)] != 0) return -errore[size_t(passo)];
        return int(passi[size_t(passo)].size());
    }
    // Fills one row of the current pass. Entry 0 of the data carries the row index on entry and is
    // read before any field is written; the result is 1 for a filled row and 0 for an index
    // outside the list.
    int GetModelData(ModelData& d) override {
        const auto& v = passi[size_t(passo)];
        const int j = d[0].toInt();
        if (j < 0 || j >= int(v.size())) return 0;
        const Modello& m = v[size_t(j)];
        d[search::DataCode] = QString::fromLatin1(m.codice);
        d[search::DataProducers] = m.produttori;
        // One producer of 25 kg/h gives 0.75 x 25 x 1 = 18.75, two of them 37.5.
        d[search::DataPower] = 0.75 * m.capacita * m.produttori;
        d[search::DataLance] = QString::fromLatin1(m.lancia);
        d[search::DataLances] = m.produttori;
        d[search::DataHose] = QStringLiteral("TV40");
        d[search::DataHoseLength] = 2.0 * m.produttori;
        d[search::DataCapacity] = m.capacita;
        d[search::DataSkip] = m.salta;
        return 1;
    }
    // Preset runs before the scripted values, so it cannot overwrite them. The third argument may
    // be null and is written only when it is given.
    void SizeAtomiser(const AtomiserInput&, AtomiserOutput& out, double* terzo) override {
        Preset(out);
        if (terzo) *terzo = 0;
        out[atomiser::OutEfficiency] = efficienza;
        out[atomiser::OutCapacity] = 100.0;
        out[atomiser::OutNozzles] = 12.0;
        out[atomiser::OutModel] = QStringLiteral("UA0100HD4");
        out[atomiser::OutResult] = double(codice);
    }

    // Index 0 holds the rows of the first pass, index 1 those of the second.
    std::array<std::vector<Modello>, 2> passi;
    // Positive error numbers per pass, 0 for none; SearchModels turns the sign.
    std::array<int, 2> errore{0, 0};
    // Grows with each search and is not emptied by the component, so a test that counts the
    // searches of one case clears it first.
    std::vector<SearchInput> ingressi;
    int passo = 0;
    // High enough to raise no efficiency warning, so a test that does not touch it sees none.
    double efficienza = 0.9;
    int codice = 0;
};

class UmidifVaporeSelezione : public UmidificatoreFixture {
protected:
    // A fatal assertion in the base set-up only leaves that function, hence the explicit check
    // before going on.
    void SetUp() override {
        UmidificatoreFixture::SetUp();
        if (HasFatalFailure()) return;
        auto c = std::make_unique<ComponenteScritto>();
        // The raw pointer is taken before the move, which leaves the local owner empty.
        c_ = c.get();
        precedente_ = SetHumidifierComponent(std::move(c));
    }
    // The previous component returns before the base fixture is taken down. From here on c_ must
    // not be used.
    void TearDown() override {
        SetHumidifierComponent(std::move(precedente_));
        UmidificatoreFixture::TearDown();
    }
    // A steam producer at 22 °C / 30 % asked for 24 kg/h.
    CUmidifVapore* produttore() {
        // Option 78 selects the variant of the humidifier. A null result is passed on, and the
        // tests assert on it before they use the section.
        CUmidifVapore* s = vapore({{78, VaporeProduttore}});
        if (!s) return nullptr;
        s->TempIngresso = 22;
        s->UmRelIngresso = 30;
        s->PortataVapore = 24;
        return s;
    }

    // Not owned: it points at the component handed over in SetUp and lets a test change the script
    // while the section is using it.
    ComponenteScritto* c_ = nullptr;
    // Owns the component that was in place before the test, until TearDown hands it back.
    std::unique_ptr<IHumidifierComponent> precedente_;
};

// Each case scripts both passes and names the single model that should survive. With two producers
// of UE025YL001 in the first pass and one of UE035XL001 in the second, the second wins, because
// the producer count is compared before the pass. With one producer each, the first pass keeps its
// place.
TEST_F(UmidifVaporeSelezione, PassesCodeFiltersAndTheOrderOfTheCandidates) {
    struct Caso {
        const char* nome;
        // An alimentazione of 1 is gas and 0 electric; an acqua of 0 is mains water and 1 treated
        // water. The code filter applies only when both are 0.
        int alimentazione, acqua;
        std::vector<Modello> passo0, passo1;
        const char* atteso; // nullptr: no model
        // The control kind follows the pass that supplied the model: 0 for the first, 3 for the
        // second. In these cases the producer kind is 1 for electric on mains water, 2 for treated
        // water and 3 for gas. Both are left at 0 and not checked where no model is expected.
        int controllo, tipoProduttore;
    };
    const Caso casi[] = {
        {"a tie on producers keeps the first pass",
         0,
         0,
         {{"UE025YL001"}},
         {{"UE025XL001"}},
         "UE025YL001",
         0,
         1},
        {"fewer producers win over the pass",
         0,
         0,
         {{"UE025YL001", 2}},
         {{"UE035XL001", 1, 35}},
         "UE035XL001",
         3,
         1},
        {"X is dropped in the first pass",
         0,
         0,
         {{"UE025XL001", 1}, {"UE035YL001", 2, 35}},
         {},
         "UE035YL001",
         0,
         1},
        {"Y is dropped in the second pass", 0, 0, {}, {{"UE025YL001"}}, nullptr, 0, 0},
        {"another line is dropped", 0, 0, {{"UE025YL002", 1}, {"UE035YL001", 2, 35}}, {}, "UE035YL001", 0, 1},
        {"CONTACT CAREL passes the filter", 0, 0, {{"CONTACT CAREL", 1}}, {}, "CONTACT CAREL", 0, 1},
        {"the component's skip mark", 0, 0, {{"UE025YL001", 1, 25, "DP080", 1}}, {}, nullptr, 0, 0},
        // Gas or treated water: no code filter at all.
        {"gas keeps X in the first pass",
         1,
         0,
         {{"UG025XL001", 1}, {"UG035YL001", 2, 35}},
         {},
         "UG025XL001",
         0,
         3},
        {"treated water keeps Y and another line in the second pass",
         0,
         1,
         {},
         {{"UR025YL002", 1}},
         "UR025YL002",
         3,
         2},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Each case begins with a unit that has no sections, so the section of the case before
        // cannot influence it.
        o_.RemoveAllSezioni();
        CUmidifVapore* s = produttore();
        ASSERT_NE(s, nullptr);
        s->TipoAlimentazione = c.alimentazione;
        s->TipoAcqua = c.acqua;
        c_->passi = {c.passo0, c.passo1};
        // The component outlives the loop's sections, so without this the count of two passes
        // would include the searches of earlier cases.
        c_->ingressi.clear();
        s->SelezionaModello();
        // Fatal, because both entries are indexed right after it.
        ASSERT_EQ(c_->ingressi.size(), 2u) << "two passes";
        EXPECT_EQ(c_->ingressi[0][search::InFirstPass], 1);
        EXPECT_EQ(c_->ingressi[1][search::InFirstPass], 0);
        // The supply reaches the component recoded: gas stays 1, while the electric 0 is sent as
        // 6.
        EXPECT_EQ(c_->ingressi[0][search::InSupply6], c.alimentazione == 1 ? 1 : 6);
        EXPECT_EQ(c_->ingressi[0][search::InWater], c.acqua);
        EXPECT_DOUBLE_EQ(c_->ingressi[0][search::InSteamFlow], 24);
        // A search whose rows are all filtered out must leave an empty list and a calculation
        // marked as not done, rather than an old result.
        if (!c.atteso) {
            EXPECT_TRUE(s->Modelli.empty());
            EXPECT_FALSE(s->CalcoloOk);
            continue;
        }
        ASSERT_EQ(s->Modelli.size(), 1u) << "the best candidate only";
        EXPECT_EQ(s->Modelli[0].Codice, QLatin1String(c.atteso));
        EXPECT_EQ(s->Modelli[0].TipoControllo, c.controllo);
        EXPECT_EQ(s->Modelli[0].TipoProduttore, c.tipoProduttore);
        EXPECT_TRUE(s->CalcoloOk);
    }
}

TEST_F(UmidifVaporeSelezione, WithoutAFlowTheSearchAsksTheIncreaseOfTheAir) {
    o_.Portata = 10000;
    CUmidifVapore* s = produttore();
    ASSERT_NE(s, nullptr);
    // Clears the 24 kg/h the helper has set; with a flow present the search would ask for that
    // flow and not derive one from DeltaX.
    s->PortataVapore = 0;
    s->DeltaX = 5;
    // The script does not compare capacities with the flow, so the row merely gives the search
    // something to find; what counts is the recorded input.
    c_->passi = {std::vector<Modello>{{"UE065YL001", 1, 65}}, {}};
    s->SelezionaModello();
    ASSERT_FALSE(c_->ingressi.empty());
    // 10,000 m³/h x 1.2 kg/m³ x 5 g/kg = 60 kg/h.
    EXPECT_DOUBLE_EQ(c_->ingressi[0][search::InSteamFlow], 60);
}

// The whole selection command on the chosen model: its catalogue rows, a
// "CONTACT CAREL" answer, a producer or a lance the catalogue lacks.
TEST_F(UmidifVaporeSelezione, TheChosenModelsProducerAndLanceRows) {
    struct Caso {
        const char* nome;
        Modello modello;
        // The value Seleziona returns: 10520 when the model and its rows are found, 30170 when the
        // producer or the lance has no catalogue row, and 0 for the "CONTACT CAREL" answer, which
        // is explained by a text under the grid instead.
        int avviso;
        bool valida;
        // The number of the text, written as digits and converted before the lookup; null where
        // the case checks no text.
        const char* testo; // under the grid
    };
    const Caso casi[] = {
        {"both rows", {"UE025YL001", 1, 25, "DP080"}, 10520, true, nullptr},
        {"CONTACT CAREL", {"CONTACT CAREL", 1, 0, ""}, 0, false, "30165"},
        {"no producer of 7 kg/h", {"UE007YL001", 1, 7, "DP080"}, 30170, false, nullptr},
        {"no lance DP999", {"UE025YL001", 1, 25, "DP999"}, 30170, false, nullptr},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        o_.RemoveAllSezioni();
        CUmidifVapore* s = produttore();
        ASSERT_NE(s, nullptr);
        // The second pass stays empty, so the scripted model is the only candidate and no ordering
        // is involved.
        c_->passi = {std::vector<Modello>{c.modello}, {}};
        // Runs the whole command, search and catalogue lookup together, where SelezionaModello
        // stops at the list of models.
        EXPECT_EQ(s->Seleziona(), c.avviso);
        EXPECT_EQ(bool(s->Valida), c.valida);
        EXPECT_EQ(bool(s->CalcoloOk), c.valida);
        if (c.testo) {
            EXPECT_EQ(s->TestoAvviso, theTextTable.Text(QString::fromLatin1(c.testo).toInt()));
            // Without this a text number that has no entry could pass, as two empty strings are
            // equal.
            EXPECT_FALSE(s->TestoAvviso.isEmpty());
        }
        if (c.valida) {
            EXPECT_EQ(s->CodiceProduttore, QLatin1String(c.modello.codice));
            // The length of 800 and the width of 600 are not in the script, so they show that the
            // catalogue rows were really read.
            EXPECT_EQ(s->LunghezzaLanciaProduttore, 800);
            EXPECT_DOUBLE_EQ(s->LarghezzaProduttore, 600);
        } else {
            EXPECT_TRUE(s->CodiceProduttore.isEmpty()) << "the producer data is cleared";
            EXPECT_EQ(s->NumeroProduttori, 0);
        }
    }
}

TEST_F(UmidifVaporeSelezione, SearchErrorsShowTheLastErrorOnlyWhenNoModelIsFound) {
    struct Caso {
        // One error number per pass, with 0 for a pass that succeeds.
        int errore0, errore1;
        std::vector<Modello> passo1;
        int testo; // 0: no message
    };
    // With errors 3 and 900 the text is that of 900, the later one. With 77 and then 0, the clean
    // but empty second pass does not erase the first error, so the text of 77 is still shown.
    const Caso casi[] = {
        {1, 0, {}, 1140440},  {3, 900, {}, 1140495},
        {77, 0, {}, 1140220}, {2, 0, {{"UE025XL001"}}, 0}, // a model of the other pass: no message
        {0, 0, {}, 0},                                     // nothing found, no error: no message
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.errore0 << "/" << c.errore1);
        o_.RemoveAllSezioni();
        CUmidifVapore* s = produttore();
        ASSERT_NE(s, nullptr);
        // The recorder keeps messages across cases, and both the "no message" and the "exactly
        // one" checks below depend on starting from none.
        notes_->clear();
        // Both entries are set in each case, because the component would otherwise keep the errors
        // of the previous one.
        c_->errore = {c.errore0, c.errore1};
        c_->passi = {std::vector<Modello>{}, c.passo1};
        s->SelezionaModello();
        EXPECT_EQ(s->Modelli.empty(), c.passo1.empty());
        if (c.testo == 0) {
            EXPECT_TRUE(notes_->texts().isEmpty()) << notes_->texts().join(QLatin1Char('|')).toStdString();
            continue;
        }
        // One box even when both passes fail, as in the 3 and 900 case.
        ASSERT_EQ(notes_->texts().size(), 1);
        EXPECT_EQ(notes_->texts()[0], theTextTable.Text(c.testo));
        EXPECT_FALSE(notes_->texts()[0].trimmed().isEmpty()) << c.testo << " has its text";
    }
}

// The first two cases hold the result code at 0 and vary the efficiency: 0.65 warns and 0.71 does
// not, so the limit lies between them. The others keep 0.9 and vary the code, where 123 gets the
// same text as 4.
TEST_F(UmidifVaporeSelezione, AtomiserResultCodesAndTheEfficiencyWarning) {
    struct Caso {
        double efficienza;
        int codice;
        int testo; // the box's text, 0 none
        bool avviso;
    };
    const Caso casi[] = {
        {0.65, 0, 0, true},         {0.71, 0, 0, false},         {0.9, 1, 1140510, false},
        {0.9, 4, 1140500, false},   {0.9, 9, 1140590, false},    {0.9, 31, 1140540, false},
        {0.9, 900, 1140495, false}, {0.9, 4010, 1140630, false}, {0.9, 123, 1140500, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.efficienza << " code " << c.codice);
        o_.RemoveAllSezioni();
        CUmidifVapore* s = vapore({{78, VaporeAtomizzatore}});
        ASSERT_NE(s, nullptr);
        s->TempIngresso = 30;
        s->UmRelIngresso = 10;
        s->DeltaX = 3;
        s->Valida = 1;
        notes_->clear();
        c_->efficienza = c.efficienza;
        c_->codice = c.codice;
        // True also for a failing result code; the failure is seen in CalcoloOk and in the message
        // box, not in the return value.
        ASSERT_TRUE(s->CalcolaUmidificazioneAtomizzatore());
        EXPECT_EQ(bool(s->CalcoloOk), c.codice == 0);
        if (c.testo) {
            ASSERT_EQ(notes_->texts().size(), 1);
            EXPECT_EQ(notes_->texts()[0], theTextTable.Text(c.testo));
            EXPECT_FALSE(notes_->texts()[0].trimmed().isEmpty());
            // The warning and the copied results are checked only for code 0.
            continue;
        }
        EXPECT_TRUE(notes_->texts().isEmpty());
        EXPECT_EQ(s->AvvisoRendimento, c.avviso ? 1 : 0);
        // The warning comes from the print texts, unlike the boxes above, which use the screen
        // texts.
        EXPECT_EQ(s->TestoAvviso, c.avviso ? thePrintTextTable.Text(156970) : QString());
        EXPECT_EQ(s->ModelloAtomizzatore, QStringLiteral("UA0100HD4"));
        // The 12 nozzles scripted in SizeAtomiser.
        EXPECT_EQ(s->DatoPompa3, 12);
    }
}

// Product line 2: the machine's producer rows; the model is the chosen row.
class UmidifVaporeLinea2 : public UmidifVaporeSelezione {
protected:
    // The line changes before the test creates its section, because the producer rows are loaded
    // when the producer variant is set.
    void SetUp() override {
        UmidifVaporeSelezione::SetUp();
        SetLineaProdotto(2);
    }
};

TEST_F(UmidifVaporeLinea2, ProducerRowsOfTheMachineAndTheModelOfTheChosenRow) {
    CUmidifVapore* s = vapore({{78, VaporeProduttore}});
    ASSERT_NE(s, nullptr);
    s->TempIngresso = 22;
    s->UmRelIngresso = 30;
    // The rows are there before any selection has run, and the first one has already supplied the
    // steam flow checked below.
    ASSERT_EQ(s->Produttori.size(), 2u) << "the demo machine 050's rows";
    EXPECT_EQ(s->Produttori[0].Descrizione, QStringLiteral("UE025YL001"));
    EXPECT_DOUBLE_EQ(s->PortataVapore, 25);
    EXPECT_EQ(s->PosProduttoreModelInfo, 0);
    // 25 x 1000 / 6000 = 4.1667, kept as 4.17.
    EXPECT_DOUBLE_EQ(s->DeltaXProduttore, 4.17) << "25 kg/h x 1000 / 6000 kg/h of air, 2 decimals";

    // Moves to the second row by hand; the model has to follow this position and not the first
    // row.
    s->PosProduttoreModelInfo = 1;
    s->PortataVapore = 35;
    s->SelezionaModello();
    EXPECT_TRUE(c_->ingressi.empty()) << "line 2 does not ask the component";
    ASSERT_EQ(s->Modelli.size(), 1u);
    EXPECT_EQ(s->Modelli[0].Codice, QStringLiteral("UE035YL001"));
    EXPECT_DOUBLE_EQ(s->Modelli[0].Portata, 35);
    EXPECT_EQ(s->Modelli[0].CodiceLancia, QStringLiteral("DP080"));
    EXPECT_EQ(s->Modelli[0].TipoProduttore, 1);
    // The 0 does not pick the producer row: row 1 is chosen, and the data loaded are those of
    // UE035YL001, the only entry in Modelli.
    ASSERT_TRUE(s->CaricaDatiProduttore(0));
    EXPECT_EQ(s->CodiceProduttore, QStringLiteral("UE035YL001"));
    EXPECT_EQ(s->LunghezzaLanciaProduttore, 800);
    EXPECT_EQ(s->NumeroLanceProduttore, 1);

    // A machine without rows leaves the section invalid.
    o_.SetGrandezza(true, QStringLiteral("050"), 2.5, 750, 1050, demo::kMacchinaIgnota, 600, 940);
    // Set first, so that the false value below can only come from the loading that finds no rows.
    s->Valida = 1;
    s->CaricaProduttori(demo::kMacchinaIgnota);
    EXPECT_TRUE(s->Produttori.empty());
    EXPECT_FALSE(s->Valida);
}

TEST_F(UmidifVaporeLinea2, ChoosingTheProducerVariantReadsTheChosenRow) {
    CUmidifVapore* s = produttore();
    ASSERT_NE(s, nullptr);
    // CambioAccessorio works on a grid, so the test supplies one with the options listed here.
    GrigliaProva g(s, {78, 80, 201, 269});
    // Already a producer, on the second row, with a stale flow.
    s->TipoUmidificatore = 2;
    // Together with the kind already set to 2, this makes the change a repeated choice, which must
    // keep the row and only refresh its figures.
    s->PosProduttoreModelInfo = 1;
    s->PortataVapore = 10;
    // Zeroed so that the expected value has to be computed again: 35 x 1000 / 6000 = 5.833, kept
    // as 5.83.
    s->DeltaXProduttore = 0;
    s->CambioAccessorio(g, 78, VaporeProduttore);
    EXPECT_EQ(s->PosProduttoreModelInfo, 1);
    EXPECT_DOUBLE_EQ(s->PortataVapore, 35);
    EXPECT_DOUBLE_EQ(s->DeltaXProduttore, 5.83);
    // The first choice: the first row, its flow and increase.
    s->TipoUmidificatore = 0;
    s->DeltaXProduttore = 0;
    s->CambioAccessorio(g, 78, VaporeProduttore);
    // The position was still 1 from the first half, so 0 proves that a first choice goes back to
    // the first row.
    EXPECT_EQ(s->PosProduttoreModelInfo, 0);
    EXPECT_DOUBLE_EQ(s->PortataVapore, 25);
    EXPECT_DOUBLE_EQ(s->DeltaXProduttore, 4.17);
    // The change itself records the producer kind, 2, which makes the next choice a repeated one.
    EXPECT_EQ(s->TipoUmidificatore, 2);
}

// A chamber size is refused only when the catalogue says it is missing or
// disabled; a catalogue that cannot be asked keeps the stored size.
TEST_F(UmidifVaporeSelezione, TheChamberCheckAsksTheCatalogue) {
    CUmidifVapore* s = vapore({{78, VaporeAtomizzatore}});
    ASSERT_NE(s, nullptr);
    for (const auto& [camera, valida] : {std::pair{1, true}, {2, true}, {4, false}, {9, false}}) {
        s->LenCamera = short(camera);
        EXPECT_EQ(s->IsCameraValida(), valida) << camera;
    }
    // Comes last, since the checks above need the catalogue open.
    ASSERT_TRUE(theCatalogoSezioni().Svuota());
    // The same size that was refused a moment ago, so the only difference is the closed catalogue.
    s->LenCamera = 9;
    EXPECT_TRUE(s->IsCameraValida()) << "no catalogue open: nothing to refuse";
}

// The selection of each variant on the four demo sizes through the
// humidifier maker's stand-in: 4 g/kg of steam at 22 °C / 30 % (network
// lances, producer model), the atomiser for 3 g/kg at 30 °C / 10 %.
class UmidifVaporeTaglie : public UmidificatoreFixture {
protected:
    // The component in place before is kept, as in the scripted fixture, so that nothing the tests
    // do to the new one carries over.
    void SetUp() override {
        UmidificatoreFixture::SetUp();
        if (HasFatalFailure()) return;
        precedente_ = SetHumidifierComponent(nullptr); // a fresh stand-in
    }
    void TearDown() override {
        SetHumidifierComponent(std::move(precedente_));
        UmidificatoreFixture::TearDown();
    }
    std::unique_ptr<IHumidifierComponent> precedente_;
};

TEST_F(UmidifVaporeTaglie, SelectionOfEachVariantOnTheDemoSizes) {
    QByteArray out;
    QTextStream t(&out);
    // A fixed number of decimals keeps the text stable against differences in the last digits of a
    // double.
    auto n = [](double v, int d = 2) { return QString::number(v, 'f', d); };
    for (const demo::Size& z : demo::kSizes) {
        // The old sections go before the unit's machine, size and air flow are changed, so none of
        // them lives through the change.
        o_.RemoveAllSezioni();
        o_.IDMacchina = z.idMacchina;
        // The size number is passed with its explicit length, so the conversion does not look for
        // a terminating zero.
        o_.SetGrandezza(true, QString::fromLatin1(z.numero.data(), int(z.numero.size())), 2.5,
                        short(z.alt + 50), short(z.base + 50), z.idMacchina, short(z.alt1), short(z.base1));
        o_.Portata = z.portata;
        // Air flow x 1.2 kg/m³ x 4 g/kg / 1000: 5,000 m³/h, for example, gives 24 kg/h.
        const double vapore4 = z.portata * 1.2 * 4 / 1000;
        t << "== size " << QString::fromLatin1(z.numero.data(), int(z.numero.size())) << ": " << z.portata
          << " m3/h, passage " << z.base1 << " x " << z.alt1 << " mm, " << n(vapore4) << " kg/h for 4 g/kg\n";
        for (int variante : {VaporeRete, VaporeProduttore, VaporeAtomizzatore}) {
            SCOPED_TRACE(testing::Message() << z.numero << " " << variante);
            o_.RemoveAllSezioni();
            CUmidifVapore* s = vapore({{78, variante}});
            ASSERT_NE(s, nullptr);
            // The messages printed at the end of the pass must belong to this variant alone.
            notes_->clear();
            if (variante == VaporeAtomizzatore) {
                s->TempIngresso = 30;
                s->UmRelIngresso = 10;
                s->DeltaX = 3;
                s->Valida = 1;
                // The outcome is written to the report and not asserted, so a size for which no
                // atomiser is found is still a valid line of the golden file.
                const bool ok = s->CalcolaUmidificazioneAtomizzatore();
                // The output is read by position; the words printed beside each index below say
                // which figure it holds.
                const auto& c = s->CalcoloAtomizzatore;
                t << "  atomiser: " << (ok ? "outlet " : "no outlet ") << n(s->TempUscita) << " C / "
                  << n(s->UmRelUscita) << " %, code " << c[25].toDouble() << ", model " << c[120].toString()
                  << ", efficiency " << n(c[0].toDouble(), 3) << ", capacity " << n(c[1].toDouble(), 0)
                  << " kg/h, nozzles " << c[5].toDouble() << ", pump " << c[6].toDouble() << " bar, sprayed "
                  << n(c[24].toDouble()) << " kg/h, chamber " << s->DimensioneReale << " mm, warning "
                  << int(s->AvvisoRendimento) << ", valid " << s->IsValida() << "\n";
            } else {
                s->TempIngresso = 22;
                s->UmRelIngresso = 30;
                // The flow is rounded before it is entered, so the selection works on two
                // decimals, while the heading prints the unrounded figure through its own
                // formatting.
                s->PortataVapore = RoundTo(vapore4, 2);
                const int avviso = s->Seleziona();
                t << (variante == VaporeRete ? "  network: " : "  producer: ") << "warning " << avviso
                  << ", valid " << s->IsValida() << ", outlet " << n(s->TempUscita) << " C / "
                  << n(s->UmRelUscita) << " %, increase " << n(s->DeltaXCalcolato, 1) << " g/kg";
                if (variante == VaporeRete)
                    t << ", " << s->NumeroLance << " lances no. " << s->NumeroLanciaRete << " of "
                      << s->LunghezzaLancia << " mm (longest " << s->LunghezzaMaxLancia << " mm), "
                      << n(s->PesoLancia) << " kg each";
                else
                    t << ", model " << s->CodiceProduttore << " x " << s->NumeroProduttori << " of "
                      << s->PortataProduttore << " kg/h, kind " << s->TipoProduttore << ", control "
                      << s->TipoControllo << ", " << n(s->PotenzaAssorbita) << " kW, "
                      << s->NumeroLanceProduttore << " lances no. " << s->NumeroLanciaProduttore << " of "
                      << s->LunghezzaLanciaProduttore << " mm, hose " << s->CodiceTubo << " " << s->MetriTubo
                      << " m, box " << n(s->LarghezzaProduttore, 0) << " x " << n(s->ProfonditaProduttore, 0)
                      << " mm, chamber " << n(s->GetLunghezzaCamera(), 0) << " mm";
                t << ", length " << s->GetLunghezza() << " mm\n";
            }
            for (const QString& m : notes_->texts())
                t << "    message: " << m << "\n";
        }
        // Product line 2: the machine's producer rows, the first one chosen.
        struct Linea1 {
            ~Linea1() { SetLineaProdotto(1); }
        } ripristino;
        SetLineaProdotto(2);
        o_.RemoveAllSezioni();
        // Created after the switch, so that it loads the machine's producer rows.
        CUmidifVapore* s = vapore({{78, VaporeProduttore}});
        ASSERT_NE(s, nullptr);
        s->TempIngresso = 22;
        s->UmRelIngresso = 30;
        t << "  line 2 rows:";
        for (const ProduttoreModelInfo& r : s->Produttori)
            t << " " << r.Descrizione << " (" << n(r.PortataVapore, 0) << " kg/h, " << r.NumeroLance << " x "
              << r.CodiceLancia << ")";
        // No steam flow is entered for this run: it is the one taken from the first row.
        const int avviso = s->Seleziona();
        t << "; chosen row " << s->PosProduttoreModelInfo << ": warning " << avviso << ", valid "
          << s->IsValida() << ", " << n(s->PortataVapore) << " kg/h, increase " << n(s->DeltaXProduttore)
          << " g/kg, model " << s->CodiceProduttore << ", " << s->NumeroLanceProduttore << " lances of "
          << s->LunghezzaLanciaProduttore << " mm, outlet " << n(s->TempUscita) << " C / "
          << n(s->UmRelUscita) << " %\n";
    }
    // The stream buffers its text, so the byte array is complete only after this.
    t.flush();
    // Checked apart from the golden file, so that a figure that is not a number fails even if the
    // file contained it as well.
    EXPECT_FALSE(out.contains("nan"));
    EXPECT_TRUE(
        matchesGolden(out, QStringLiteral("tests/sections/humidifiers/golden/selezione_taglie_vapore.txt")));
}

TEST(InfoProduttore, TheResetPutsEveryMemberBackToItsDefault) {
    // The members are moved away from their defaults first, otherwise a reset that did nothing
    // would pass.
    infoproduttore m;
    m.Codice = QStringLiteral("UE025YL001");
    m.NumeroProduttori = 2;
    m.Portata = 25;
    m.TipoProduttore = 3;
    m.TipoControllo = 3;
    m.Azzera();
    EXPECT_TRUE(m.Codice.isEmpty());
    EXPECT_EQ(m.NumeroProduttori, 0);
    EXPECT_EQ(m.Portata, 0);
    // The default here is 1, not 0, so clearing the whole structure to zero would be wrong.
    EXPECT_EQ(m.TipoProduttore, 1);
    EXPECT_EQ(m.TipoControllo, 0);
}

} // namespace
} // namespace zantest
