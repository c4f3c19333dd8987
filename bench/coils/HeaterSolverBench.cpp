// The electric heater's calculation with a solver process: the request
// written, a fake solver (a shell script that copies a ready answer) started
// in its folder and waited for, the answer read and applied. What is timed
// is the program's side of the exchange and the process start.
#include "sections/coils/BatteriaElettricaCalcolo.h"
#include "sections/coils/BatteriaElettricaSect.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace zan;

bool Scrivi(const QString& nome, const QByteArray& testo, bool eseguibile = false) {
    QFile f(nome);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(testo) != testo.size()) return false;
    f.close();
    if (eseguibile) f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return true;
}

void BM_HeaterCalculationWithSolverProcess(benchmark::State& state) {
    QTemporaryDir dir;
    const QString f = dir.path() + QLatin1Char('/');
    if (!Scrivi(f + QString::fromLatin1(kNomeSolutore), "#!/bin/sh\ncp risposta.txt export/datiout.ltn\n",
                true) ||
        !Scrivi(
            f + QStringLiteral("risposta.txt"),
            "[DATIOUT]=1\nWTotali=12000\na=3\na=4\na=5\na=6\na=7\na=8\na=9\nLBase=940\nLAltezza=600\na=12\n"
            "a=13\nProfondita=160\nRanghi=2\nPrezzo=812,40\nPeso=21400,0\nErrore=0\n")) {
        state.SkipWithError("the solver folder cannot be written");
        return;
    }
    CBatteriaElettricaSect h;
    h.Valida = 1;
    h.PortataAria = 5000;
    h.Base1 = 940;
    h.Alt1 = 600;
    OpzioniCalcoloElettrica o;
    o.cartella = f;
    for (auto _ : state) {
        h.PotenzaElettrica = 12;
        h.NumeroStadi = 2;
        h.TempIn = 10;
        if (CalcolaBatteriaElettrica(h, nullptr, o) != EsitoCalcoloElettrica::Calcolata) {
            state.SkipWithError("the heater was not calculated");
            return;
        }
        benchmark::DoNotOptimize(h.SiglaResistenza);
    }
}
BENCHMARK(BM_HeaterCalculationWithSolverProcess)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace
