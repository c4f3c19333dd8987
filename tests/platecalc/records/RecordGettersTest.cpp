// Every result getter reads its own field of record Index, the eight power,
// frost and humidity figures and the two COP powers times NrApp_AHU, and the
// getters without Index read record 0.
#include "platecalc/com/Piastre.h"
#include "platecalc/comlite/PiastreMembers.h"
#include "platecalc/engine/PiastreResult.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <variant>

using namespace ostrel;

namespace {

using Field = std::variant<short PiastreResult::*, double PiastreResult::*>;

// The fields a result property of the same name reads.
const std::map<std::string, Field>& Fields() {
    // The table is built on the first call and keeps its entries sorted by name, whatever their
    // order here. The getter test finds each member's field by this name, so a misspelt or missing
    // entry makes that getter be skipped, not fail; only the final count of 49 notices it. An
    // added entry therefore needs that count raised too.
    static const std::map<std::string, Field> fields = {
        {"NumeroRecuperatori", &PiastreResult::NumeroRecuperatori},
        {"CodiceSerie", &PiastreResult::CodiceSerie},
        {"CodiceModello", &PiastreResult::CodiceModello},
        {"CodicePasso", &PiastreResult::CodicePasso},
        {"PerditaCarico", &PiastreResult::PerditaCarico},
        {"Rendimento", &PiastreResult::Rendimento},
        {"Potenza", &PiastreResult::Potenza},
        {"TempRinnovoOut", &PiastreResult::TempRinnovoOut},
        {"UReRinnovoOut", &PiastreResult::UReRinnovoOut},
        {"DPaRinnovo", &PiastreResult::DPaRinnovo},
        {"TempEspulsaOut", &PiastreResult::TempEspulsaOut},
        {"UReEspulsaOut", &PiastreResult::UReEspulsaOut},
        {"DPaEspulsa", &PiastreResult::DPaEspulsa},
        {"LunghezzaAlettata", &PiastreResult::LunghezzaAlettata},
        {"LunghezzaByPass", &PiastreResult::LunghezzaByPass},
        {"TemperatureRatio", &PiastreResult::TemperatureRatio},
        {"LunghezzaTotale", &PiastreResult::LunghezzaTotale},
        {"VelocitaFrontaleRinnovo", &PiastreResult::VelocitaFrontaleRinnovo},
        {"VelocitaFrontaleEspulsa", &PiastreResult::VelocitaFrontaleEspulsa},
        {"PercentFrostRinnovo", &PiastreResult::PercentFrostRinnovo},
        {"PercentFrostEspulsa", &PiastreResult::PercentFrostEspulsa},
        {"DxRinnovo", &PiastreResult::DxRinnovo},
        {"DxEspulsa", &PiastreResult::DxEspulsa},
        {"OpzRFselected", &PiastreResult::OpzRFselected},
        {"ScontoEffettivo", &PiastreResult::ScontoEffettivo},
        {"OpzAZselected", &PiastreResult::OpzAZselected},
        {"EtaDry", &PiastreResult::EtaDry},
        {"RTdry", &PiastreResult::RTdry},
        {"TempStartFrost", &PiastreResult::TempStartFrost},
        {"PotenzaSensibile", &PiastreResult::PotenzaSensibile},
        {"OpzioneFiancoSelected", &PiastreResult::OpzioneFiancoSelected},
        {"TipoFiancoChanged", &PiastreResult::TipoFiancoChanged},
        {"OpzioneCDselected", &PiastreResult::OpzioneCDselected},
        {"CalcCOP_DPa", &PiastreResult::CalcCOP_DPa},
        {"CalcCOP", &PiastreResult::CalcCOP},
        {"CalcCOP_H", &PiastreResult::CalcCOP_H},
        {"CalcCOP_Eff", &PiastreResult::CalcCOP_Eff},
        {"CalcCOP_Potv", &PiastreResult::CalcCOP_Potv},
        {"CalcCOP_DryEta", &PiastreResult::CalcCOP_DryEta},
        {"CalcCOP_Pot", &PiastreResult::CalcCOP_Pot},
        {"NumeroModuli", &PiastreResult::NumeroModuli},
        {"DP_ByPass", &PiastreResult::DP_ByPass},
        {"Calc_DryEta_bal_designT", &PiastreResult::Calc_DryEta_bal_designT},
        {"DPr_std", &PiastreResult::DPr_std},
        {"DPe_std", &PiastreResult::DPe_std},
        {"TaglioDimensionamento", &PiastreResult::TaglioDimensionamento},
        {"P_mm", &PiastreResult::P_mm},
        {"PesoTotale", &PiastreResult::PesoTotale},
        {"DP_diff_incremento", &PiastreResult::DP_diff_incremento},
    };
    return fields;
}

// Names must match the keys of Fields() exactly: a name absent here is expected with a factor of
// 1.
const std::set<std::string> kTimesUnits = {"Potenza",      "PercentFrostRinnovo", "PercentFrostEspulsa",
                                           "DxRinnovo",    "DxEspulsa",           "PotenzaSensibile",
                                           "CalcCOP_Potv", "CalcCOP_Pot"};

// Record `index` with a value of its own in every field (field k: 10 + k).
void FillRecord(int index) {
    // Numbers follow the map's name order, so CalcCOP comes first with 11 and the 49th name gets
    // 59. No two fields of a record share a value, which exposes a getter that reads its
    // neighbour's field.
    int k = 0;
    for (const auto& [name, field] : Fields()) {
        ++k;
        std::visit(
            [&](auto member) {
                // The expression on the left is an lvalue, so decltype yields a reference; it is
                // stripped to cast the int to the field's own short or double.
                PiastreResults[index].*member =
                    static_cast<std::remove_reference_t<decltype(PiastreResults[index].*member)>>(10 + k);
            },
            field);
    }
}

// Both field types are widened to double so that one comparison serves them; a short converts
// without loss.
double Value(int index, const Field& field) {
    return std::visit([&](auto member) { return static_cast<double>(PiastreResults[index].*member); }, field);
}

class RecordGetters : public ::testing::Test {
protected:
    void SetUp() override {
        // PiastreResults outlives the fixture, so the two records used here are cleared before
        // each test and again in TearDown, keeping values from leaking into other tests.
        PiastreResults[0] = PiastreResult{};
        PiastreResults[7] = PiastreResult{};
        ASSERT_EQ(CreateComObject<CPiastre>(nullptr, IID_IPiastre, reinterpret_cast<void**>(&p_)), S_OK);
    }
    void TearDown() override {
        p_->Release();
        PiastreResults[0] = PiastreResult{};
        PiastreResults[7] = PiastreResult{};
    }
    IPiastre* p_ = nullptr;
};

TEST_F(RecordGetters, EveryGetterReadsItsOwnFieldTimesTheUnitsWhereItShould) {
    FillRecord(0);
    FillRecord(7);
    // FillRecord gives records 0 and 7 the same numbers. These two values, outside the whole
    // numbers 11 to 59, make the records differ in P_mm and TipoFiancoChanged.
    PiastreResults[0].P_mm = 55.5;
    PiastreResults[0].TipoFiancoChanged = 66;
    ASSERT_EQ(p_->put_NrApp_AHU(3), S_OK);
    int checked = 0;
    for (const PiastreMember& m : kPiastreMembers) {
        const auto it = Fields().find(m.name);
        // Puts are passed over, and so are getters without an entry in Fields(), such as Prezzo,
        // which has its own test below.
        if (m.kind != MemberKind::Get || it == Fields().end()) {
            continue;
        }
        ++checked;
        const bool indexed = std::string(m.params) == "s";
        const int record = indexed ? 7 : 0;
        MemberArg args[2] = {};
        // With an index parameter this is the input and the result lands in args[1]. Without one,
        // args[0] is itself the output and the 7 is overwritten.
        args[0].s = 7;
        ASSERT_EQ(m.call(p_, args), S_OK) << m.name;
        const MemberArg& out = args[indexed ? 1 : 0];
        const double got = m.out == 's' ? out.s : out.d;
        const double factor = kTimesUnits.count(m.name) != 0 ? 3.0 : 1.0;
        // Exact equality holds because the values and the factor 3 are small enough for exact
        // doubles: CalcCOP_Pot is filled with 16 and must come back as 48.
        EXPECT_EQ(got, Value(record, it->second) * factor) << m.name;
    }
    // Guards against a loop that passes by skipping: each entry of Fields() must have met its
    // getter.
    EXPECT_EQ(checked, 49);
}

TEST_F(RecordGetters, PriceAndDoubleModelFlagOfTheRecord) {
    PiastreResults[7].Prezzo = 1000.0;
    PiastreResults[7].CodiceSerie = 1;
    PiastreResults[7].CodiceModello = 14;
    p_->put_NrApp_AHU(3);
    p_->put_MoltiplicatorePrezzi(1.1);
    double price = 0;
    p_->put_OpzioneSC(3);
    ASSERT_EQ(p_->get_Prezzo(7, &price), S_OK);
    // The full price is 1000 x 1.1 x 3 = 3300, as OpzioneSC 2 gives below; with OpzioneSC 3 the
    // result is 0.848 of it, 2798.4.
    EXPECT_NEAR(price, 2798.4, 1e-9);
    p_->put_OpzioneSC(2);
    ASSERT_EQ(p_->get_Prezzo(7, &price), S_OK);
    EXPECT_NEAR(price, 3300.0, 1e-9);
    // Starts at a value the getter is not expected to return, so an output left unwritten fails
    // the check.
    SHORT flag = -1;
    ASSERT_EQ(p_->get_ModelloDoppio(7, &flag), S_OK);
    EXPECT_EQ(flag, 2);
    // A put of a result property fills the object's slot, never the record.
    ASSERT_EQ(p_->put_Prezzo(0, 5.0), S_OK);
    EXPECT_EQ(PiastreResults[0].Prezzo, 0.0);
}

} // namespace
