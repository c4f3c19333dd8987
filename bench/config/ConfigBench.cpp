// Reading the brand configuration: a generated file of 2,000 lines, plain
// (UTF-8 and UTF-16) and enciphered (deciphered in memory, then parsed).
#include "foundation/config/BrandConfiguration.h"
#include "platform/crypto/Crypto.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Enciphers the generated file and deciphers it again, so both calls must use the same bytes.
const QByteArray kPass = "bench-pass-phrase-20";

// 2,000 lines: section headers of every kind, key lines, blanks.
QString generated() {
    static const char* const sections[] = {
        "KEY", "CFGBRAND", "INFO", "SEZIONI", "BATTERIE", "PRINTOFFER", "MENUITEMTODELETE", "RECUPERATORI"};
    QString text;
    int lines = 0;
    // Each pass writes one header and up to 49 keys, 50 lines in all, so 2,000 lines make 40
    // sections and each of the eight names comes up five times. The inner loop tests the total
    // too, so the text cannot run past the limit.
    for (int s = 0; lines < 2000; ++s) {
        text += QStringLiteral("[%1]\r\n").arg(QLatin1String(sections[s % 8]));
        ++lines;
        // The section number is part of the key, so no key repeats even where a section name does.
        // For s = 1 and k = 2 the line is KEY_1_2=75.
        for (int k = 0; k < 49 && lines < 2000; ++k, ++lines)
            text += QStringLiteral("KEY_%1_%2=%3\r\n").arg(s).arg(k).arg(k * 37 + s);
    }
    return text;
}

const QByteArray& utf8() {
    // Built on first use and kept for the whole process, so the returned reference stays valid and
    // the text is generated once.
    static const QByteArray b = generated().toUtf8();
    return b;
}

void BM_ReadBrandConfiguration(benchmark::State& state) {
    const QByteArray& bytes = utf8();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadBrandConfiguration(bytes));
    // Iterations times size lets the framework report a throughput beside the time.
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_ReadBrandConfiguration);

void BM_ReadBrandConfigurationUtf16(benchmark::State& state) {
    QStringEncoder e(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    // Encoded before the loop. The text is plain ASCII, so this takes two bytes a character plus
    // two for the byte order mark, about twice the UTF-8 size; compare the times rather than the
    // byte rates.
    const QByteArray bytes = e.encode(generated());
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadBrandConfiguration(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_ReadBrandConfigurationUtf16);

void BM_ReadBrandConfigurationFile(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("brand.ini"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(utf8()) != utf8().size()) {
        state.SkipWithError("cannot write the file");
        return;
    }
    // Flushes what QFile still buffers; the loop opens the file by its path and could otherwise
    // read it cut short.
    f.close();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadBrandConfiguration(path));
}
BENCHMARK(BM_ReadBrandConfigurationFile);

void BM_DecipherFileAndRead(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("brand.cfg"));
    QByteArray enciphered;
    QFile f(path);
    // The order matters: the enciphered bytes must exist before they are written, and a short
    // write counts as a failure too.
    if (!zan::crypto::Rc4Md5(kPass, utf8(), enciphered) || !f.open(QIODevice::WriteOnly) ||
        f.write(enciphered) != enciphered.size()) {
        state.SkipWithError("cannot write the enciphered file");
        return;
    }
    f.close();
    for (auto _ : state) {
        // A new buffer in each iteration, so its allocation is part of the time and no earlier
        // result can pass for a new one.
        QByteArray plain;
        // Parsing is checked as well, so deciphered bytes that do not read as a configuration also
        // end the run with an error.
        if (!DecipherFile(path, plain, kPass) || !ReadBrandConfiguration(plain)) {
            state.SkipWithError("deciphering failed");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * enciphered.size());
}
BENCHMARK(BM_DecipherFileAndRead);

} // namespace

BENCHMARK_MAIN();
