/*
 * Copies the test offers, results and prices databases into a working folder, then drives the
 * regression run over the copies and prints the verdicts. One lambda carries out every run with
 * the same context and passes it to one judge, which works on the open results database. The order
 * is essential: the first run must be validated before the next two can be judged against it, and
 * the raised price list is put in place only before the third. The message notifier and the price
 * databases are replaced meanwhile and put back on the way out.
 */
#include "app/DemoTest.h"

#include "app/AppInfo.h"
#include "app/VersionCheck.h"
#include "foundation/config/BrandConfiguration.h"
#include "foundation/db/DBCmd.h"
#include "foundation/db/DataSource.h"
#include "offer/Offer.h"
#include "offer/OfferSettings.h"
#include "offer/Prezzi.h"
#include "platform/db/Database.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Notifier.h"
#include "reports/TestJudgement.h"
#include "reports/TestRun.h"
#include "reports/TestRunner.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace zan {

namespace {

// The price list of the runs: the program's own until `prezzi` names a copy.
struct ListinoDemo {
    // Acts as a guard: as a local of the function below, it drops the databases set for the third
    // run on every return, early ones included.
    ~ListinoDemo() { CPrezzi::SetDatabases(std::nullopt, std::nullopt); }
};

} // namespace

void PrintTestRegressioneDemo(const StartupInfo& info, const QString& cartella, QTextStream& out) {
    out << "Offer regression test\n";
    const QString archivi = FolderOf(info, QStringLiteral("SharedMDBPathNew"));
    const QDir test(QDir(cartella).filePath(QStringLiteral("test")));
    const QString offerte = test.filePath(QStringLiteral("offerte"));
    const QString documenti = test.filePath(QStringLiteral("docs")) + u'/';
    const QString archivio = test.filePath(QStringLiteral("RISULTATI")) + u'/';
    const QString risultati = test.filePath(QLatin1String(kNomeDatabaseTest));
    const QString prezzi = test.filePath(QStringLiteral("prezzi.mdb"));
    // A fresh start: the documents and the archive of the previous headless run go.
    QDir(documenti).removeRecursively();
    // The removal has to come before the mkpath calls below, which create both folders again,
    // empty.
    QDir(archivio).removeRecursively();
    // The chain stops at the first step that fails. Nothing global has been replaced yet, so this
    // return has nothing to put back.
    if (archivi.isEmpty() || !QDir().mkpath(offerte) || !QDir().mkpath(documenti) ||
        !QDir().mkpath(archivio) ||
        !CopiaScrivibile(QDir(archivi).filePath(QLatin1String(kNomeDatabaseTest)), risultati) ||
        !CopiaScrivibile(QDir(archivi).filePath(QStringLiteral("TEST/") + QLatin1String(kNomeOfferteTest)),
                         QDir(offerte).filePath(QLatin1String(kNomeOfferteTest))) ||
        !CopiaScrivibile(QDir(archivi).filePath(QStringLiteral("prezzi.mdb")), prezzi)) {
        out << "  the test databases cannot be copied into " << test.path() << "\n";
        return;
    }
    // The messages are kept, not shown: a failure is printed.
    auto precedente = setNotifier(std::make_unique<RecordingNotifier>());
    // The cast holds because the notifier installed just above is a RecordingNotifier. From here
    // on every return must hand `precedente` back, and `messaggi` must not be used after that,
    // since the object it refers to is gone.
    auto& messaggi = static_cast<RecordingNotifier&>(notifier());
    // Reading the messages also empties the recorder, so a second call returns nothing. Two
    // messages "a" and "b" give ": a; b", ready to follow a printed sentence.
    const auto motivo = [&] {
        const QString t = messaggi.texts().join(QStringLiteral("; "));
        messaggi.clear();
        return t.isEmpty() ? QString() : QStringLiteral(": ") + t;
    };
    const ListinoDemo listino;

    COffer offerta(info.profile ? std::make_shared<CImpostazioniProfilo>(info.profile) : nullptr);
    offerta.TestMode = true;
    ContestoTestRun ctx;
    ctx.offerta = &offerta;
    ctx.percorsoRisultati = risultati;
    ctx.cartellaDocumenti = documenti;
    ctx.company = GetConfigNumber(QStringLiteral("COMPANY"));
    ctx.lineaProdotto = info.productLine == 2 ? 2 : 1;
    // Without a profile the version, the user and the profile's options keep the context's own
    // defaults.
    if (info.profile) {
        ctx.versione = info.profile->GetProfileString(QStringLiteral("Settings"), QStringLiteral("Version"),
                                                      QStringLiteral("N.A."));
        ctx.utente = info.profile->GetProfileString(QStringLiteral("Options"), QStringLiteral("UserName"));
        ctx.LeggiProfilo(*info.profile);
    }
    VersionCheckContext versioni;
    versioni.programFolder = info.programFolder;
    versioni.profile = info.profile.get();
    const CVersionCheck librerie(versioni);
    // Library k goes into slot k, so versioniDll needs at least nine entries, in the numbering
    // GetDllVersion uses.
    for (int k = 0; k < 9; ++k)
        ctx.versioniDll[size_t(k)] = librerie.GetDllVersion(k);

    CDataSource ds(QStringLiteral("dsTestDemo"), QLatin1String(kNomeDatabaseTest), db::Access::ReadWrite);
    CDBOfferte cmd;
    if (!ApriDatabaseTest(risultati, ds) || !cmd.OpenConnection(ds)) {
        out << "  the results database cannot be opened" << motivo() << "\n";
        setNotifier(std::move(precedente));
        return;
    }
    CGiudizioTest giudizio(cmd, ctx.company);

    // One run on the test offers (or one unit row of them) with the
    // price-detail PDFs, stored when `salva` and judged against the valid
    // test when `verifica`. What the run said is kept in `detto`.
    QString detto;
    // A row id of 0 runs all the test offers, another value that unit row alone. The run is
    // returned as it stands afterwards, so the callers can read the stored test's id from it.
    const auto esegui = [&](bool salva, bool verifica, int idRiga = 0) {
        infoTestRun run;
        run.m_bSalvaTest = salva;
        run.m_bVerifica = verifica;
        run.m_bCreaPdfDettaglio = true;
        run.m_dVelMin = run.m_dVelMax = 2.5;
        run.m_nIdRigaOfferta = idRiga;
        run.m_strPathTest = offerte;
        QElapsedTimer tempo;
        tempo.start();
        EseguiTest(ctx, run);
        // The run's messages are taken before the judge speaks, so `detto` holds the run's alone.
        detto = motivo();
        // A positive run keeps its rows (the deletion question answered No).
        messaggi.scriptAnswer(IDNO);
        const CGiudizioTest::EsitoRun esito =
            giudizio.DopoRun(run, -1, {salva, false}, tempo.elapsed(), QDate::currentDate());
        // What the judge said is dropped, or it would turn up as the reason of a later, unrelated
        // failure.
        messaggi.clear();
        return std::make_pair(run, esito);
    };

    // 1. The first run, validated by the tester "demo" and archived.
    const auto [primo, _] = esegui(true, false);
    // A negative id means that no test was stored. The reason comes from `detto`, because motivo()
    // was already emptied inside the lambda.
    if (primo.m_nIdTest < 0) {
        out << "  the first run stored no test" << detto << "\n";
        setNotifier(std::move(precedente));
        return;
    }
    const int righe = CRisultatiTest(cmd).ContaRighe(primo.m_nIdTest);
    // Archiving is tried only after the validation has succeeded; a failure of either ends the
    // test, for the later runs would have no valid test to be compared with.
    if (!giudizio.Valida(primo.m_nIdTest, QStringLiteral("demo")) ||
        !ArchiviaTestValidato(documenti, ctx.company, archivio, primo.m_nIdTest)) {
        out << "  test " << primo.m_nIdTest << " cannot be validated" << motivo() << "\n";
        setNotifier(std::move(precedente));
        return;
    }
    out << "  test " << primo.m_nIdTest << ": " << righe
        << " machines stored, validated by demo, archived in "
        << QDir(CartellaTestArchiviata(archivio, primo.m_nIdTest)).absolutePath() << "\n";

    // 2. The same program again: no machine differs.
    const auto [secondo, esito2] = esegui(true, true);
    out << "  test " << secondo.m_nIdTest << " against test " << esito2.idValido << ": "
        << giudizio.Etichetta() << "\n";

    // 3. One price row raised by a tenth (the casing panel 5-1-1-1 of the
    // price list): every machine differs.
    {
        // The inner block closes this writable connection before the same file is opened read-only
        // below.
        db::Database p;
        // Only the copy in the test folder is changed: a panel at 100.00 becomes 110.00 there.
        if (!p.open(prezzi, db::Access::ReadWrite) ||
            !p.exec(QStringLiteral(
                "UPDATE [COMPONENTI STRUTTURA] SET PREZZO = PREZZO * 1.1 WHERE CODICE = '5-1-1-1'"))) {
            out << "  the panel price cannot be raised in " << prezzi << "\n";
            setNotifier(std::move(precedente));
            return;
        }
    }
    db::Database listinoAlzato, macchine;
    // The raised prices come from the copy, the machine data from the shipped folder, which is
    // opened read-only and so stays unchanged.
    listinoAlzato.open(prezzi, db::Access::ReadOnly);
    macchine.open(QDir(archivi).filePath(QStringLiteral("macchine.mdb")), db::Access::ReadOnly);
    // Set before the third run and left in place until `listino` is destroyed, so the
    // single-machine run further down is priced with the raised panel too.
    CPrezzi::SetDatabases(listinoAlzato, macchine);
    const auto [terzo, esito3] = esegui(true, true);
    out << "  panel price 5-1-1-1 raised by 10 %: test " << terzo.m_nIdTest << " against test "
        << esito3.idValido << ": " << giudizio.Etichetta() << "\n";
    std::vector<CoppiaDiversa> coppie;
    giudizio.CoppieDiverse(esito3.idValido, terzo.m_nIdTest, coppie);
    for (const CoppiaDiversa& c : coppie)
        out << "    differs: offer " << c.idOfferta << " unit row " << c.idRigaOfferta << ", price "
            << QString::number(c.prezzo, 'f', 2) << "\n";

    // 4. The price detail of the first differing machine against the
    // archived one, as the dialog's PDF comparison does.
    if (!coppie.empty()) {
        const CoppiaDiversa& c = coppie.front();
        // Neither stored nor verified. It also leaves `offerta` on this machine, whose air flow
        // and position are read next to form the names of the two PDFs.
        esegui(false, false, c.idRigaOfferta); // that machine again, alone, with its PDF
        const int portata = offerta.GetPortata(99);
        const QString corrente =
            NomePdfDettaglioCorrente(CartellaTestOfferta(documenti, ctx.company, c.idOfferta), ctx.utente,
                                     offerta.POSMACCHINA, c.idOfferta, c.idRigaOfferta, portata);
        const QString valido =
            FindValidTestPdf(archivio, esito3.idValido, c.idOfferta, c.idRigaOfferta, portata);
        const QString programma =
            info.profile ? ProgrammaConfrontoPdf(*info.profile, info.programFolder)
                         : QDir(info.programFolder).filePath(QStringLiteral("PDFCOMPARE/pdfcompare"));
        const QString rapporto = test.filePath(QStringLiteral("confronto.txt"));
        // The report's existence is what tells success below, so one left by an earlier run must
        // go first; it lies outside the two folders emptied at the start.
        QFile::remove(rapporto);
        QProcess p;
        // With either PDF absent the comparison program is not started, no report appears, and the
        // last branch prints both paths.
        if (!valido.isEmpty() && QFileInfo::exists(corrente)) {
            p.start(programma,
                    {QStringLiteral("--no-window"), QStringLiteral("--report"), rapporto,
                     QStringLiteral("--out"), test.filePath(QStringLiteral("confronto")), corrente, valido});
            // The wait is limited to 60 seconds, so a comparison that hangs cannot hold up the
            // headless run for ever.
            p.waitForFinished(60000);
        }
        if (QFileInfo::exists(rapporto))
            out << "  price detail compared (exit " << p.exitCode() << "): " << rapporto << "\n";
        else
            out << "  the price details cannot be compared (" << corrente << ", " << valido << ")" << motivo()
                << "\n";
    }
    ds.Close();
    setNotifier(std::move(precedente));
}

} // namespace zan
