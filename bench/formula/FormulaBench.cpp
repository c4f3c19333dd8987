// The evaluator on the shapes of the catalogue's price formulas, with their
// variables already replaced by numbers, and a component-time look-up.
#include "airprops/formula/FormulaDbTables.h"
#include "airprops/formula/FormulaParser.h"
#include "airprops/formula/TempiComponenti.h"
#include "offer/Offer.h"
#include "platform/db/Database.h"
#include "sections/framework/BaseSect.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

struct Fixture {
    Fixture() {
        if (!dir.isValid()) std::abort();
        const QString path = dir.filePath(QStringLiteral("prezzi.sqlite"));
        {
            zan::db::Database db;
            if (!db.open(path, zan::db::Access::Create)) std::abort();
            QString script =
                QStringLiteral("CREATE TABLE PREZZI (CODICE TEXT COLLATE NOCASE, DESCRIZIONE TEXT, PREZZO "
                               "REAL, IDSERIE INTEGER, DIM INTEGER);"
                               "CREATE TABLE [TEMPI COMPONENTI] (CODICE TEXT, IDCC INTEGER, VMIN REAL, TMIN "
                               "REAL, VMED REAL, TMED REAL, VMAX REAL, TMAX REAL);");
            for (int i = 0; i < 500; ++i) {
                script += QStringLiteral("INSERT INTO PREZZI VALUES ('P%1', 'Item %1', %2, %3, %4);")
                              .arg(i)
                              .arg(10.0 + i * 0.25)
                              .arg(i % 7)
                              .arg(600 + 100 * (i % 20));
                script += QStringLiteral(
                              "INSERT INTO [TEMPI COMPONENTI] VALUES ('H%1', %2, 0, 10, 1000, 20, 2000, 40);")
                              .arg(40000 + i / 20)
                              .arg(1 + i % 20);
            }
            if (!db.execScript(script)) std::abort();
        }
        prices = std::make_shared<CFormulaDbTables>();
        if (!prices->Open(path, 1) || !tempi.Load(*prices)) std::abort();
    }
    QTemporaryDir dir;
    std::shared_ptr<CFormulaDbTables> prices;
    CTempiComponenti tempi;
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

struct Offer;
struct Section : IFormulaSection {
    IFormulaOffer* offer = nullptr;
    IFormulaOffer* FormulaOfferta() override { return offer; }
    int FormulaIdSezione() override { return 3; }
    bool FormulaFlussoInverso() override { return false; }
    int GetPosizione() override { return 1; }
    bool HasPorta() override { return true; }
    bool IsPortaRichiesta(bool) override { return true; }
    int HasDivisionePannelli(int) override { return 0; }
    double GetVariabile(const QString&) override { return 4; }
};

struct Offer : IFormulaOffer {
    Section next;
    IFormulaSection* FormulaSezioneSuccessiva(int, int) override { return &next; }
    IFormulaSection* FormulaSezionePrecedente(int, int) override { return nullptr; }
    IFormulaSection* FormulaSezione(int) override { return &next; }
    double FormulaTempoComponenteCC(const QString& code, double value, int cc) override {
        return fixture().tempi.GetTempoComponenteCC(code, value, cc);
    }
};

const QString kArithmetic =
    QStringLiteral("IF(1350>1200;(1350*0.85+900*1.1)*2.35;MAX(1350;900)*1.9)+INT(1350/500)*12.5");
const QString kPrice = QStringLiteral(
    "IF(1350>1200;(1350*0.85+900*1.1)*2.35;MAX(1350;900)*1.9)+PRTABLE(PREZZI;CODICE='P42' AND DIM>=800;3;2)");
const QString kPredicates = QStringLiteral("IF(ISBATTERIA(1)&TIPOSECT(1)=3;RANGHIBATT(1)*120;0)+ISPEZ(0)*45");
const QString kTmTable = QStringLiteral("TMTABLE(H40010;(1350+900)/2;7)");

void BM_ArithmeticFormula(benchmark::State& state) {
    CFormulaParser parser;
    for (auto _ : state)
        benchmark::DoNotOptimize(parser.Calculation(kArithmetic));
}
BENCHMARK(BM_ArithmeticFormula);

void BM_PriceFormulaCachedLookUp(benchmark::State& state) {
    CFormulaParser parser;
    parser.SetTableSources(fixture().prices, nullptr);
    for (auto _ : state)
        benchmark::DoNotOptimize(parser.Calculation(kPrice));
    if (parser.Calculation(kPrice) < 0) state.SkipWithError("look-up failed");
}
BENCHMARK(BM_PriceFormulaCachedLookUp);

void BM_PriceFormulaFreshLookUp(benchmark::State& state) {
    CFormulaParser parser;
    parser.SetTableSources(fixture().prices, nullptr);
    for (auto _ : state) {
        parser.ClearTableCache();
        benchmark::DoNotOptimize(parser.Calculation(kPrice));
    }
}
BENCHMARK(BM_PriceFormulaFreshLookUp);

void BM_SectionPredicates(benchmark::State& state) {
    Offer offer;
    Section s0;
    s0.offer = &offer;
    offer.next.offer = &offer;
    CFormulaParser parser;
    parser.SetSection(&s0);
    for (auto _ : state)
        benchmark::DoNotOptimize(parser.Calculation(kPredicates));
}
BENCHMARK(BM_SectionPredicates);

void BM_TmTableInterpolation(benchmark::State& state) {
    Offer offer;
    Section s0;
    s0.offer = &offer;
    CFormulaParser parser;
    parser.SetSection(&s0);
    fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(parser.Calculation(kTmTable));
    if (parser.Calculation(kTmTable) <= 0) state.SkipWithError("no component time");
}
BENCHMARK(BM_TmTableInterpolation);

void BM_ComponentTimeOnly(benchmark::State& state) {
    const CTempiComponenti& t = fixture().tempi;
    const QString code = QStringLiteral("H40010");
    for (auto _ : state)
        benchmark::DoNotOptimize(t.GetTempoComponenteCC(code, 1125, 7));
}
BENCHMARK(BM_ComponentTimeOnly);

// One formula of the unit as the price pipeline evaluates it: placeholders
// of a section, of the unit and of its current module, a sub-expression, and
// the evaluation of the expanded text.
void BM_UnitEvaluateFormula(benchmark::State& state) {
    zan::COffer offer;
    offer.Serie = 1;
    offer.PIEDINIREG = 1;
    offer.LunghezzaBacinelle = 4800;
    offer.LarghezzaBacinella = 1800;
    auto section = std::make_unique<zan::CBaseSect>();
    section->Offerta = &offer;
    section->Lunghezza = 1350;
    zan::CBaseSect* s = section.get();
    if (!offer.InsertSezione(0, std::move(section))) std::abort();
    offer.Moduli.resize(3);
    offer.Moduli[1].LunghezzaInterna = 2000;
    offer.Moduli[1].BaseModulo = 1000;
    offer.ModuloCorrente = 1;
    const QString formula = QStringLiteral(
        "=(@LENMODULO@+@BASEMODULO@)*2/1000*IF(@PIEDINI@;1.1;1)+@NUMBAC@*$@PANN@*2$+@LEN@/1000");
    for (auto _ : state)
        benchmark::DoNotOptimize(offer.EvaluateFormula(formula, s));
    if (!offer.ValutaFormula(formula, s).valida) state.SkipWithError("the formula failed");
}
BENCHMARK(BM_UnitEvaluateFormula);

} // namespace

BENCHMARK_MAIN();
