// One verification (SelezioneVerifica 2) as a client makes it through the
// virtual table: every input put again (the call overwrites some of them),
// then Selezione; and the free selection (SelezioneVerifica 1) over every
// series, size and pitch the same way. A family-1 and a family-3 exchanger with one pack
// (ModoCalcolo 0), and both as a staged exchanger of 2 packs in series
// (ModoCalcolo 3), on a winter duty: fresh air -10 deg C 80 %, exhaust
// 22 deg C 40 %, 5000 m3/h each way, at sea level.
#include "PiastreObject.h"

#include <benchmark/benchmark.h>

using namespace ostrel;

namespace {

IPiastre* Object() {
    static IPiastre* object = NewPiastreObject();
    return object;
}

struct Chosen {
    SHORT series;
    SHORT model;
    SHORT pitch;
    double packLength; // mm, TipoLunghezzaScelta 0
    SHORT modoCalcolo;
    SHORT packsInSeries;
};

void PutInputs(IPiastre* p, const Chosen& c) {
    p->put_CodiceCliente(0);
    p->put_SelezioneVerifica(2);
    p->put_PressioneAtmosferica(1013.25);
    p->put_SerieScelta(c.series);
    p->put_TemperatureRange(0);
    p->put_Materiale(1);
    p->put_MaxPerditaCaricoAmmessa(250.0);
    p->put_RendimentoMinimo(50.0);
    p->put_PortataAriaRinnovo(5000.0);
    p->put_TempInAriaRinnovo(-10.0);
    p->put_LimiteAltezzaRecuperatore(0.0);
    p->put_TipoAltezzaLimite(0);
    p->put_LimiteLunghezzaEsterna(0.0);
    p->put_CodiceDelPassoScelto(c.pitch);
    p->put_OpzioneSC(0);
    p->put_OpzioneTV(0);
    p->put_OpzioneRF(0);
    p->put_OpzioneAZ(0);
    p->put_OpzioneCP(0);
    p->put_OpzioneCS(0);
    p->put_OpzioneNS(0);
    p->put_MoltiplicatorePrezzi(1.0);
    p->put_GruppoCommerciale(1);
    p->put_NumeroApparecchiInSerie(c.packsInSeries);
    p->put_DataLunghezzaByPass(0.0);
    p->put_LatoByPass(0);
    p->put_CodiceTipoByPass(0);
    p->put_ApparecchiModulari(0);
    p->put_OpzionePV(0);
    p->put_OpzioneXS(0);
    p->put_ModoCalcolo(c.modoCalcolo);
    p->put_ModelloScelto(c.model);
    p->put_LunghezzaScelta(c.packLength);
    p->put_TipoLunghezzaScelta(0);
    p->put_Precision(1);
    p->put_UmidRelRinnovoIN(80.0);
    p->put_PortataAriaEspulsa(5000.0);
    p->put_TempInAriaEspulsa(22.0);
    p->put_UmidRelEspulsaIn(40.0);
    p->put_OpzioneOspedale(0);
    p->put_PermessoPassiEstesi(1);
    p->put_TipoRendimentoMin(1);
    p->put_OpzioneFiancoCliente(0);
    p->put_FiancoForzato(0);
    p->put_SerrandaVerniciata(0);
    p->put_SafetyFactor(0.0);
    p->put_EffUmid(0.0);
    p->put_PermessoSerieLeA(0);
    p->put_Opz_AF(0);
    p->put_DivisioneDueModuli(0);
    p->put_Taglio(0.0);
    p->put_ScMo(0);
    p->put_OrigineCliente(0);
    p->put_Sconto_F07_12(1.0);
    p->put_Sconto_F14_16(1.0);
    p->put_Sconto_F18_24(1.0);
    p->put_Sconto_B03_06(1.0);
    p->put_Sconto_Z07_12(1.0);
    p->put_Sconto_E0706_1211(1.0);
    p->put_Sconto_Z14_17(1.0);
    p->put_Sconto_E1413_1614(1.0);
    p->put_Sconto_Z18_24(1.0);
    p->put_Sconto_E1816_2422(1.0);
    p->put_Sconto_A03_06(1.0);
    p->put_DP_diff_int(0.0);
    p->put_f_trsp(0.0);
    p->put_f_cambio(1.0);
}

// Puts every input, then `SelezioneVerifica`, and calls Selezione; the last
// answer is checked against [least, most] results.
void RunSelezione(benchmark::State& state, const Chosen& c, SHORT selezioneVerifica, SHORT least,
                  SHORT most) {
    IPiastre* p = Object();
    if (p == nullptr) {
        state.SkipWithError("no Piastre object");
        return;
    }
    SHORT count = 0;
    for (auto _ : state) {
        PutInputs(p, c);
        p->put_SelezioneVerifica(selezioneVerifica);
        p->Selezione(&count);
        benchmark::DoNotOptimize(count);
    }
    if (count < least || count > most) state.SkipWithError("Selezione answered another count");
    state.counters["count"] = count;
}

void RunVerification(benchmark::State& state, const Chosen& c) {
    RunSelezione(state, c, 2, 1, 1);
}

// Series 1, model 5, pitch 2, a 1000 mm pack.
constexpr Chosen kFamily1{1, 5, 2, 1000.0, 0, 1};
// Series 3, model 8, pitch 4, a 900 mm pack.
constexpr Chosen kFamily3{3, 8, 4, 900.0, 0, 1};

void BM_VerifyFamily1(benchmark::State& state) {
    RunVerification(state, kFamily1);
}
BENCHMARK(BM_VerifyFamily1)->Unit(benchmark::kMicrosecond);

void BM_VerifyFamily3(benchmark::State& state) {
    RunVerification(state, kFamily3);
}
BENCHMARK(BM_VerifyFamily3)->Unit(benchmark::kMicrosecond);

void BM_VerifyFamily1Staged(benchmark::State& state) {
    RunVerification(state, Chosen{1, 5, 2, 1000.0, 3, 2});
}
BENCHMARK(BM_VerifyFamily1Staged)->Unit(benchmark::kMicrosecond);

void BM_VerifyFamily3Staged(benchmark::State& state) {
    RunVerification(state, Chosen{3, 8, 4, 900.0, 3, 2});
}
BENCHMARK(BM_VerifyFamily3Staged)->Unit(benchmark::kMicrosecond);

// Every series (SerieScelta 0), no chosen pitch, extended pitches allowed,
// free length, with the completion of every record.
void BM_SelezioneFreeSelectionAllSeries(benchmark::State& state) {
    RunSelezione(state, Chosen{0, 0, 0, 0.0, 0, 1}, 1, 1, 500);
}
BENCHMARK(BM_SelezioneFreeSelectionAllSeries)->Unit(benchmark::kMillisecond);

} // namespace
