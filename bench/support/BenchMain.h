#pragma once
// The main() of a benchmark program that needs a Qt application: the
// application of the kind given (a GUI one offscreen, so that the program
// runs without a display), then Google Benchmark with the command line.
#include <QCoreApplication>
#include <QtGlobal>

#include <benchmark/benchmark.h>
#include <type_traits>

namespace zanbench {

template <class Applicazione> int EseguiBenchmark(int argc, char** argv) {
    if constexpr (!std::is_same_v<Applicazione, QCoreApplication>) qputenv("QT_QPA_PLATFORM", "offscreen");
    Applicazione app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace zanbench
