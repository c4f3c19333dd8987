// The main window's benchmarks run offscreen in one application object.
#include "bench/support/BenchMain.h"
#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    return zanbench::EseguiBenchmark<QApplication>(argc, argv);
}
