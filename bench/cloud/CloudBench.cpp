// The shared offers on the storage emulator (loopback): a search that
// returns 500 shared offers, with and without reading every row, and the
// upload and the download of a 5 MB transfer file through the cloud manager.
#include "bench/support/BenchPaths.h"
#include "cloud/CloudManager.h"
#include "platform/crypto/Crypto.h"
#include "tests/support/Azurite.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>
#include <thread>

using namespace zan;

// What the emulator's fixture takes from the tests' support: its
// installation in the source tree, and the reading of its log.
namespace zantest {
QString source(const QString& relative) {
    return zanbench::source(relative);
}
// A file that cannot be opened reads as empty, just like an empty file, so the caller cannot tell
// the two apart.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace zantest

namespace {

constexpr int kOffers = 500;
// 5 * 1024 * 1024 = 5,242,880 bytes, a multiple of 4, so the archive can be filled in whole 32-bit
// words.
constexpr qint64 kArchiveBytes = 5 * 1024 * 1024;
constexpr int kUser = 51;
const char* const kPassPhrase = "the pass phrase of the benchmark's credentials";

// The emulator with the program's tables, 500 shared offers of one user and
// a manager initialised on it.
struct World {
    // Declared first and therefore destroyed last: the manager and the temporary folder go while
    // the emulator object still exists.
    zantest::Azurite azurite;
    QTemporaryDir dir;
    std::unique_ptr<CCloudManager> manager;
    QString archive, error;
    // Set by the last step of the constructor alone; an early return leaves it false, and the
    // benchmarks are then skipped.
    bool ok = false;

    World() {
        if (!azurite.running()) {
            error = azurite.error();
            return;
        }
        cloudstore::TableClient tables(azurite.endpoint());
        for (const char* name :
             {"REMOTEOFFERZan", "STATUSIDREMOTEOFFER", "USERS", "BRANCHES", "APPLICATIONS"})
            tables.CreateTable(QString::fromLatin1(name));
        cloudstore::Entity application;
        application.partitionKey = QStringLiteral("00177");
        application.rowKey = QStringLiteral("00001");
        tables.InsertEntity(QStringLiteral("APPLICATIONS"), application);
        // User 51 becomes "00051", which is both the partition of the shared offers and the end of
        // the container name, "txp00051". The transfer benchmarks build that name from the
        // manager's UserId, so the two have to agree.
        const QString partition = QString::asprintf("%05d", kUser);
        cloudstore::BlobClient(azurite.endpoint()).CreateContainer(QStringLiteral("txp") + partition);

        // The offers as the program writes them, stored by four writers.
        std::atomic<int> failed{0};
        std::vector<std::thread> writers;
        for (int w = 0; w < 4; ++w) {
            // `w` is captured by value because the loop changes it while the threads run. The rest
            // is captured by reference and outlives the threads, which are joined below.
            writers.emplace_back([&, w] {
                // One table object per writer, since the insert, the properties and the update of
                // an offer are successive calls on the same object.
                MyTable table(QString::fromLatin1(zantest::Azurite::kAccount),
                              QString::fromLatin1(zantest::Azurite::kKey), Settings());
                table.SetTableName(QStringLiteral("REMOTEOFFERZan"));
                // Steps of 4 from the writer's own number share the offers out without overlap:
                // writer 1 stores 1, 5, 9 up to 497, and each writer stores 125.
                for (int i = w; i < kOffers; i += 4) {
                    RemoteOfferInfo info;
                    // The fields vary with the index: offer 8 gets agency CD34, user 101, year
                    // 2023, number 9 and 1 machine.
                    info.agenzia = i % 2 ? QStringLiteral("AB12") : QStringLiteral("CD34");
                    info.idutente = 100 + i % 7;
                    info.anno = 2020 + i % 5;
                    info.numero = i + 1;
                    info.idofferta = i;
                    info.cliente = QStringLiteral("Customer %1 S.p.A.").arg(i);
                    info.riferimento = QStringLiteral("Reference of offer %1").arg(i);
                    info.totale = 1000.0 + i;
                    info.nmacchine = 1 + i % 4;
                    info.dataoffer.value = QDateTime(QDate(2024, 5, 1), QTime(10, 0));
                    // The key is derived from the record, so it is made after the fields are
                    // filled.
                    const QString key = OfferKey(info);
                    // The first call that fails stops the chain, so an offer counts as failed once
                    // at most, whichever step it was.
                    if (table.InsertEntity(partition, key) != 0 ||
                        CCloudManager::SetOfferProperties(table, info, key) != 0 || table.UpdateEntity() != 0)
                        ++failed;
                }
            });
        }
        // The joins come before `failed` is read, so the count is final, and before the vector
        // goes, as destroying a thread that is still joinable ends the program.
        for (std::thread& t : writers)
            t.join();
        // With even one offer missing the searches could not return the 500 they check for, so the
        // set-up stops here.
        if (failed) {
            error = QStringLiteral("%1 offers not stored").arg(failed.load());
            return;
        }

        // Three lines, each ended by a newline: the account, then the key twice.
        const QByteArray plain = QByteArray(zantest::Azurite::kAccount) + "\n" + zantest::Azurite::kKey +
                                 "\n" + zantest::Azurite::kKey + "\n";
        QByteArray enciphered;
        const QString credentials = dir.filePath(QStringLiteral("azure.cfg"));
        QFile f(credentials);
        // The order matters: the text is enciphered before it is written, and the file is opened
        // before the write. A short write counts as a failure too.
        if (!crypto::Rc4Md5(kPassPhrase, plain, enciphered) || !f.open(QIODevice::WriteOnly) ||
            f.write(enciphered) != enciphered.size()) {
            error = QStringLiteral("credentials not written");
            return;
        }
        // Closing flushes the buffered bytes, so the manager finds the whole file when Init is
        // given its path.
        f.close();
        manager = std::make_unique<CCloudManager>();
        manager->SetSettings(Settings());
        // The same phrase that enciphered the file, given before Init is called on it.
        manager->SetPassPhrase(kPassPhrase);
        manager->Init(credentials, false);
        manager->SetUserID(kUser);
        if (!manager->IsCloudReady()) {
            error = QStringLiteral("cloud not ready: ") + manager->LastErrorText();
            return;
        }

        // A transfer file of incompressible bytes.
        archive = dir.filePath(QStringLiteral("archive.zip"));
        QByteArray bytes(kArchiveBytes, Qt::Uninitialized);
        // A fixed seed, so every run transfers the same bytes.
        QRandomGenerator gen(59);
        // 5,242,880 / 4 = 1,310,720 words cover the whole buffer, which was left uninitialised
        // until here.
        gen.fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
        QFile a(archive);
        ok = a.open(QIODevice::WriteOnly) && a.write(bytes) == bytes.size();
    }

    CloudSettings Settings() const {
        CloudSettings s;
        s.tableEndpoint = azurite.tableUrl();
        s.blobEndpoint = azurite.blobUrl();
        return s;
    }
};

// Made on first use, ended before the application object.
std::unique_ptr<World> g_world;

// The set-up runs once, outside the timed loops. A world that failed is kept too, so later
// benchmarks are skipped with the same error and the set-up is not tried again.
World& world() {
    if (!g_world) g_world = std::make_unique<World>();
    return *g_world;
}

// To be called before the manager is used: after a failed set-up the manager pointer may still be
// null.
bool Ready(benchmark::State& state) {
    if (world().ok) return true;
    state.SkipWithError(world().error.toStdString().c_str());
    return false;
}

void BM_Search500SharedOffers(benchmark::State& state) {
    if (!Ready(state)) return;
    CCloudManager& m = *world().manager;
    for (auto _ : state) {
        // The call returns the number of offers found; any other count than 500 ends the benchmark
        // with the manager's last error.
        if (m.SearchRemoteOffers(QStringLiteral("-1"), -1, -1, false, 0, {}, {}, 0) != kOffers) {
            state.SkipWithError(
                QString(QStringLiteral("search: ") + m.LastErrorText()).toStdString().c_str());
            return;
        }
    }
    state.counters["offers"] = kOffers;
}
// Wall time is measured because much of the work is waiting for the emulator, which the processor
// time of this thread would not show.
BENCHMARK(BM_Search500SharedOffers)->Unit(benchmark::kMillisecond)->UseRealTime();

// The search as the remote-project dialog runs it: then every row read.
void BM_Search500SharedOffersAndReadRows(benchmark::State& state) {
    if (!Ready(state)) return;
    CCloudManager& m = *world().manager;
    for (auto _ : state) {
        const int found = m.SearchRemoteOffers(QStringLiteral("-1"), -1, -1, false, 0, {}, {}, 0);
        RemoteOfferInfo row;
        // Rows are read by index from the search just made. `row` is reused, so the check below
        // sees the last row.
        for (int n = 0; n < found; ++n)
            m.GetRemoteOfferAt(n, row);
        if (found != kOffers || row.numero < 0) {
            state.SkipWithError("search and rows failed");
            return;
        }
    }
}
BENCHMARK(BM_Search500SharedOffersAndReadRows)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Upload5MBArchive(benchmark::State& state) {
    if (!Ready(state)) return;
    CCloudManager& m = *world().manager;
    for (auto _ : state) {
        // Each iteration sends the same file under the same blob name.
        if (!m.UploadBlob(world().archive, QStringLiteral("bench.zip"), QStringLiteral("txp") + m.UserId,
                          false)) {
            state.SkipWithError(
                QString(QStringLiteral("upload: ") + m.LastErrorText()).toStdString().c_str());
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * kArchiveBytes);
}
BENCHMARK(BM_Upload5MBArchive)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Download5MBArchive(benchmark::State& state) {
    if (!Ready(state)) return;
    CCloudManager& m = *world().manager;
    // Puts the blob in place before the timed loop, so the downloads do not depend on the upload
    // benchmark having run, for example under a filter.
    if (!m.UploadBlob(world().archive, QStringLiteral("bench.zip"), QStringLiteral("txp") + m.UserId,
                      false)) {
        state.SkipWithError("upload before the downloads failed");
        return;
    }
    const QString target = world().dir.filePath(QStringLiteral("downloaded.zip"));
    for (auto _ : state) {
        if (!m.DownloadUserFile(target, QStringLiteral("bench.zip"))) {
            state.SkipWithError(
                QString(QStringLiteral("download: ") + m.LastErrorText()).toStdString().c_str());
            return;
        }
    }
    // Each download goes to the same target path, so this one check, outside the timing, looks at
    // the file as the last one left it.
    if (QFile(target).size() != kArchiveBytes) state.SkipWithError("download incomplete");
    state.SetBytesProcessed(state.iterations() * kArchiveBytes);
}
BENCHMARK(BM_Download5MBArchive)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // The emulator stops with the world, while the application object lives.
    g_world.reset();
    benchmark::Shutdown();
    return 0;
}
