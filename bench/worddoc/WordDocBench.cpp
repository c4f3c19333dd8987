// The offer document of the twelve-section demo unit: the base document
// opened and saved, the general part, the parts of the twelve sections and
// the closing part filled and appended, the header filled and the document
// saved again, on the demo catalogue with the shipped tender-text rows,
// documents and texts (the staged databases). Building and pricing the unit is not timed.
// Target: below 300 ms.
#include "bench/support/BenchDatabases.h"
#include "bench/support/BenchMain.h"
#include "bench/support/BenchPaths.h"
#include "components/hxselect/CHxSelect.h"
#include "foundation/config/BrandConfiguration.h"
#include "foundation/text/Language.h"
#include "foundation/util/FileSystem.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "offer/OfferWord.h"
#include "offer/Prezzi.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"

#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace zan;

namespace {

class Impostazioni : public CImpostazioniFisse {
public:
    explicit Impostazioni(QString documenti) : documenti_(std::move(documenti)) {}
    QString UserName() const override { return QStringLiteral("bench"); }
    QString Cartella(const QString& entry, const QString& predefinito) const override {
        if (entry == QLatin1String("WORDDOC")) return documenti_;
        if (entry == QLatin1String("WORDCAPITOLATI")) return zanbench::stage(QStringLiteral("WordDoc"));
        return predefinito;
    }

private:
    QString documenti_;
};

// The staged catalogue (every section kind's rows, the tender-text rows),
// as start-up loads it.
struct World {
    db::Database macchine, prezzi;
    DatabasiAvvio avvio;
    zanbench::StagedCoilComponent coil;
    QTemporaryDir docs;
    bool ok = false;
    World() {
        SetLineaProdotto(1);
        // The plate exchanger's selection: the plate library through the
        // staged class registry, the makers' tables beside the program.
        theCartellaProgramma() = zanbench::stage(QString());
        hxselect::ImpostaRegistroClassi(zanbench::stage(QString()));
        theCartellaDisegni() = zanbench::stage(QStringLiteral("disegni")) + QLatin1Char('/');
        text::SetArchiveFolder(zanbench::stage(QStringLiteral("archivi")));
        const QString a = zanbench::stage(QStringLiteral("archivi")) + QLatin1Char('/');
        const auto apri = [&a](db::Database& d, const char* nome) {
            return d.open(a + QLatin1String(nome), db::Access::ReadOnly);
        };
        ok = docs.isValid() && apri(macchine, "macchine.mdb") && apri(prezzi, "prezzi.mdb") &&
             theCatalogoSezioni().Carica(macchine, prezzi) && zanbench::LegaLibrerieVentilatori().isEmpty() &&
             apri(avvio.macchine, "macchine.mdb") && apri(avvio.macchineJov, "macchine-Jov.mdb") &&
             apri(avvio.prezzi, "prezzi.mdb") && apri(avvio.prezziJov, "prezzi-Jov.mdb") &&
             theTabelleAvvio().Carica(avvio, 1) && thePrintTextTable.Open(QStringLiteral("Italiano"), 0) &&
             ReadBrandConfiguration(zanbench::source(QStringLiteral("data/config/ZanTavioAhu.ini")));
        if (ok) CPrezzi::SetDatabases(prezzi, macchine);
        setNotifier(std::make_unique<RecordingNotifier>());
    }
};

World& world() {
    static World w;
    return w;
}

void BM_DocumentoWordDodiciSezioni(benchmark::State& state) {
    if (!world().ok) {
        state.SkipWithError("the staged catalogue, texts or brand configuration did not load");
        return;
    }
    COffer offer(std::make_shared<Impostazioni>(world().docs.path()));
    offer.TestMode = true;
    QString why;
    if (!BuildDemoUnitDodiciSezioni(offer, 1, &why) || offer.GetNumSezioni() != 12) {
        state.SkipWithError(qPrintable(QStringLiteral("the twelve-section unit: ") + why));
        return;
    }
    offer.ANNO = 2026;
    offer.PROGR = 1;
    // The document is whole: every placeholder of every part filled.
    {
        WordDocument d;
        const QString file = ScriviDocumentoWordUnita(offer);
        if (file.isEmpty() || !d.Open(file) ||
            d.Text().contains(QRegularExpression(QStringLiteral("\\[\\d+\\]")))) {
            state.SkipWithError("the document is not whole");
            return;
        }
    }
    for (auto _ : state) {
        const QString file = ScriviDocumentoWordUnita(offer);
        if (file.isEmpty()) {
            state.SkipWithError("the document was not written");
            return;
        }
        benchmark::DoNotOptimize(file);
    }
}
BENCHMARK(BM_DocumentoWordDodiciSezioni)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return zanbench::EseguiBenchmark<QGuiApplication>(argc, argv);
}
