// The stored bill: creating the bill of a grid the size of a 12-section
// unit (six modules, each with its structure, sheet-metal and two section
// groups; target below 200 ms), and exporting 50 stored bills to the ERP
// file (target below 200 ms), of that size and of a small unit. The databases are copies of the staged ones
// in a temporary folder.
#include "bench/support/BenchMain.h"
#include "bench/support/BenchPaths.h"
#include "foundation/db/DBCmd.h"
#include "offer/Offer.h"
#include "reports/BillStore.h"
#include "reports/ErpDatabase.h"
#include "reports/ErpExchange.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>

using namespace zan;

namespace {

constexpr int kModuli = 6, kSezioniModulo = 2, kRigheGruppo = 12;

struct World {
    QTemporaryDir dir;
    CDataSource ds{QStringLiteral("dsMacchineErp"), QStringLiteral("macchine.mdb"), db::Access::ReadWrite};
    CDBMacchine cmd;
    COffer offer;
    // A large grid (288 lines), one of the twelve-section demo unit's size
    // (84 lines; its bill has 80) and a small unit's.
    CDistintaBase distinta, media, piccola;
    std::vector<FaseLavorazione> fasi;
    bool ok = false;

    World() {
        const QString db = dir.filePath(QStringLiteral("db"));
        ok = dir.isValid() && QDir().mkpath(db) && QDir().mkpath(dir.filePath(QStringLiteral("SAP")));
        for (const char* f : {kFileDistinte, kFileGestionaleSAP}) {
            const QString to = QDir(db).filePath(QLatin1String(f));
            ok = ok && QFile::copy(zanbench::stage(QStringLiteral("archivi/") + QLatin1String(f)), to) &&
                 QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
        }
        ok = ok && OpenErpDataSource(ds, zanbench::stage(QStringLiteral("archivi")), db) &&
             cmd.OpenConnection(ds);
        offer.ANNO = 2026;
        offer.IDOfferRighe = 11;
        offer.IDMacchina = 31;
        offer.sigla = QStringLiteral("ZX 2000");
        offer.PESO_UTA = 1812.5;
        offer.Moduli.resize(kModuli);
        offer.TempiModuli.assign(kModuli, {});
        for (int j = 0; j < kModuli; ++j) {
            offer.Moduli[size_t(j)].PesoModulo = 300 + j;
            for (int c = 0; c < 10; ++c) {
                offer.Moduli[size_t(j)].MinutiCentroCosto[size_t(c)] = 5 + c;
                offer.TempiModuli[size_t(j)][size_t(c)] = 10 + c;
            }
        }
        for (int c = 1; c <= kFasiDistinta; ++c)
            fasi.push_back(
                {c, 30.0 + c, QStringLiteral("Fase %1").arg(c), (c + 1) / 2}); // two phases a centre
        // Per module: structure, sheet metal and two section groups.
        const char* gruppi[] = {"01 COMPONENTI STRUTTURA", "02 LAVORAZIONE LAMIERE", "03 Sezione",
                                "04 Sezione"};
        for (int j = 0; j < kModuli; ++j) {
            for (int g = 0; g < 2 + kSezioniModulo; ++g) {
                for (int r = 0; r < kRigheGruppo; ++r) {
                    RigaDistinta riga;
                    riga[ColModulo] = QStringLiteral("MODULO %1").arg(QChar(u'A' + j));
                    riga[ColGruppo] = DidascaliaGruppo(QStringLiteral("Gruppo"), QLatin1String(gruppi[g]));
                    riga[ColDescrizione] = QStringLiteral("Articolo %1-%2-%3").arg(j).arg(g).arg(r);
                    riga[ColDesc1] = QStringLiteral("Descrizione estesa dell'articolo");
                    riga[ColUm] = QStringLiteral("NR");
                    riga[ColQuantita] = 1 + r;
                    riga[ColPrezzo] = 12.5;
                    riga[ColCodice] = r % 3 == 0 ? QString() : QStringLiteral("MP%1").arg(4000 + r);
                    riga[ColIdArticolo] = 1000 + r;
                    riga[ColSottogruppo] = g + 1;
                    riga[ColNumeroModulo] = j + 1;
                    riga[ColPesoUnitario] = QStringLiteral("%1").arg(0.25 * r, 0, 'f', 3);
                    if (j < 2 && r < 3) piccola.AddRiga(riga);
                    if (j < 3 && r < 7) media.AddRiga(riga);
                    distinta.AddRiga(riga);
                }
            }
            distinta.SezioniGruppi().push_back({nullptr, QStringLiteral("Sezione %1a").arg(j), 2 * j + 1});
            distinta.SezioniGruppi().push_back({nullptr, QStringLiteral("Sezione %1b").arg(j), 2 * j + 2});
        }
    }
};

World& world() {
    static World w;
    return w;
}

// Each creation replaces the one before, so that the tables keep their size.
void BM_CreaDistinta12Sezioni(benchmark::State& state) {
    World& w = world();
    if (!w.ok) {
        state.SkipWithError("the staged databases are not built");
        return;
    }
    CDistintaStore store(w.cmd, w.offer, w.fasi);
    std::optional<int> prima;
    for (auto _ : state) {
        const int id = store.CreaDistinta({7, 2026, QStringLiteral("DZ000700000000")}, w.distinta, prima);
        if (id < 1) {
            state.SkipWithError("the creation failed");
            return;
        }
        prima = id;
    }
    state.counters["righe"] = double(w.distinta.Righe().size());
}
BENCHMARK(BM_CreaDistinta12Sezioni)->Unit(benchmark::kMillisecond);

// Fifty stored bills waiting for the ERP, exported to the exchange file:
// bills of the large grid (0), of a small unit (1) or of the twelve-section
// demo unit's size (2).
void BM_ExportDistinteSAP50(benchmark::State& state) {
    World& w = world();
    if (!w.ok) {
        state.SkipWithError("the staged databases are not built");
        return;
    }
    if (!w.cmd.ExecuteSql(QStringLiteral("DELETE FROM DISTINTE_BASI_ARTICOLI")) ||
        !w.cmd.ExecuteSql(QStringLiteral("DELETE FROM DISTINTE_BASI"))) {
        state.SkipWithError("the bill tables cannot be emptied");
        return;
    }
    CDistintaStore store(w.cmd, w.offer, w.fasi);
    const CDistintaBase& griglia = state.range(0) == 0   ? w.distinta
                                   : state.range(0) == 1 ? w.piccola
                                                         : w.media;
    for (int n = 0; n < 50; ++n)
        if (store.CreaDistinta({n, 2026, QStringLiteral("DZ%1").arg(n, 4, 10, QLatin1Char('0'))}, griglia) <
            1) {
            state.SkipWithError("a creation failed");
            return;
        }
    CErpExchange erp(w.cmd, &w.offer, w.dir.filePath(QStringLiteral("SAP")) + u'/');
    erp.SetDataEsportazione(QStringLiteral("20261231"));
    for (auto _ : state) {
        if (erp.ExportDistinteSAP() != CErpExchange::EsportaFatto) {
            state.SkipWithError("the export failed");
            return;
        }
    }
    state.counters["distinte"] = double(erp.DistinteEsportate().size());
    state.counters["righe"] = double(griglia.Righe().size());
}
BENCHMARK(BM_ExportDistinteSAP50)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return zanbench::EseguiBenchmark<QCoreApplication>(argc, argv);
}
