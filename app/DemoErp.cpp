/*
 * Takes one bill of materials through its whole round: priced unit, filled bill, stored record,
 * export file, answer of a separate program, return file read back. The steps form a chain of
 * nested conditions; the first one that fails prints its reason and the rest are skipped, but the
 * data source is still closed and the earlier notifier put back. The bill goes into copies of two
 * databases made at the start, and the same CErpExchange object does the export and the import.
 */
#include "app/DemoErp.h"

#include "app/AppInfo.h"
#include "foundation/db/DBCmd.h"
#include "foundation/db/DataSource.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "offer/OfferSettings.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Notifier.h"
#include "reports/BillAssembly.h"
#include "reports/BillStore.h"
#include "reports/ErpDatabase.h"
#include "reports/ErpExchange.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace zan {

void PrintDistintaBaseDemo(const StartupInfo& info, const QString& cartella, QTextStream& out) {
    out << "Bill of materials and ERP exchange\n";
    const QString archivi = FolderOf(info, QStringLiteral("SharedMDBPathNew"));
    const QString erp = QDir(cartella).filePath(QStringLiteral("erp"));
    const QString scambio = QDir(cartella).filePath(QStringLiteral("SAP")) + u'/';
    // The tests run left to right and stop at the first failure, so both folders exist before a
    // file is copied. The notifier is not yet replaced here, which lets this return leave without
    // restoring it.
    if (archivi.isEmpty() || !QDir().mkpath(erp) || !QDir().mkpath(scambio) ||
        !CopiaScrivibile(QDir(archivi).filePath(QLatin1String(kFileDistinte)),
                         QDir(erp).filePath(QLatin1String(kFileDistinte))) ||
        !CopiaScrivibile(QDir(archivi).filePath(QLatin1String(kFileGestionaleSAP)),
                         QDir(erp).filePath(QLatin1String(kFileGestionaleSAP)))) {
        out << "  the ERP databases cannot be copied into " << erp << "\n";
        return;
    }
    // The messages of the exchange are kept, not shown: a failure is printed.
    auto precedente = setNotifier(std::make_unique<RecordingNotifier>());
    auto& messaggi = static_cast<RecordingNotifier&>(notifier());
    // Appends the texts recorded so far to the reason. The list is cleared before the export and
    // again before the import so that a failure there shows only its own messages.
    const auto fine = [&](const QString& perche) {
        out << "  " << perche
            << (messaggi.texts().isEmpty() ? QString() : ": " + messaggi.texts().join(QStringLiteral("; ")))
            << "\n";
    };
    {
        // The inner block destroys the offer and the database session before the notifier is
        // swapped back, so a message raised while they close is still recorded.
        CDataSource ds(QStringLiteral("dsMacchineErpDemo"), QStringLiteral("macchine.mdb"),
                       db::Access::ReadWrite);
        CDBMacchine cmd;
        COffer offer(info.profile ? std::make_shared<CImpostazioniProfilo>(info.profile) : nullptr);
        offer.TestMode = true;
        QString why;
        if (!OpenErpDataSource(ds, archivi, erp) || !cmd.OpenConnection(ds)) {
            fine(QStringLiteral("the ERP session cannot be opened"));
        } else if (!BuildDemoUnitDodiciSezioni(offer, 2, &why) || !offer.LoadComponentiStruttura()) {
            fine(QStringLiteral("the demo unit cannot be built: ") + why);
        } else {
            // The sections hand their bill elements to the unit only outside
            // the test mode.
            offer.TestMode = false;
            offer.GetPrice(false, {}, true);
            CDistintaBase distinta;
            QString errore;
            std::vector<FaseLavorazione> fasi;
            // The phases are read only when the price source is open; otherwise the store below
            // receives an empty list.
            if (dsPrezzi.IsOpen()) CaricaFasiLavorazioni(dsPrezzi.Database(), fasi);
            if (!offer.HasPrezzo()) {
                fine(QStringLiteral("the demo unit cannot be priced: ") + offer.MotivoPrezzo);
            } else if (!RiempiDistinta(offer, &cmd, distinta, &errore)) {
                fine(QStringLiteral("the bill cannot be filled: ") + errore);
            } else {
                int moduli = 0;
                // Groups without a label are left out of the count: labels A, B and an empty one
                // give 2 modules.
                for (const ModuloDistinta& m : distinta.Raggruppa())
                    moduli += m.etichetta.isEmpty() ? 0 : 1;
                out << "  bill of the twelve-section unit: " << distinta.Righe().size() << " rows in "
                    << moduli << " modules\n";
                // The year is read once, so the job, its product code and the printed line agree
                // even if the run crosses into a new year.
                const int anno = now().date().year();
                const DatiCommessa commessa{7, anno, offer.FormatNumeroOrdine(7, 0, anno)};
                std::optional<int> precedenteDistinta;
                // The search comes before the new bill is stored, since afterwards the same
                // product code could match the new one as well. With no match the optional stays
                // empty.
                CercaDistintaEsistente(cmd, commessa.codiceProdotto, precedenteDistinta);
                CDistintaStore store(cmd, offer, std::move(fasi));
                const int id = store.CreaDistinta(commessa, distinta, precedenteDistinta);
                if (id < 0) {
                    fine(QStringLiteral("the bill cannot be stored: ") + store.Errore());
                } else {
                    out << "  stored bill " << id << ", job " << commessa.numero << " of " << anno
                        << ", product code " << commessa.codiceProdotto << "\n";
                    CErpExchange scambi(cmd, &offer, scambio);
                    messaggi.clear();
                    const short esito = scambi.ExportDistinteSAP();
                    if (esito != CErpExchange::EsportaFatto) {
                        fine(QStringLiteral("the export file is not written (code %1)").arg(esito));
                    } else {
                        out << "  export file " << scambi.PathExport() << ": "
                            << scambi.DistinteEsportate().size() << " bill(s)\n";
                        // The stand-in ERP of the build answers the export.
                        const QString standin =
                            QDir(info.programFolder).filePath(QStringLiteral("../tools/bin/erpstandin"));
                        // isExecutable is also false for a file that does not exist, so a missing
                        // program gets its own line. When it is there, QProcess::execute waits for
                        // it to end, and a result other than 0 covers a failed start, a crash and
                        // a non-zero exit code; the return file is read only after an exit with 0.
                        if (!QFileInfo(standin).isExecutable()) {
                            out << "  the stand-in ERP is not built (" << QDir::cleanPath(standin)
                                << "): no return file to read\n";
                        } else if (QProcess::execute(standin, {scambi.PathExport(), scambi.PathReturn()}) !=
                                   0) {
                            out << "  the stand-in ERP wrote no return file\n";
                        } else {
                            messaggi.clear();
                            const short letto = scambi.ImportCodiciSAP();
                            if (letto != CErpExchange::ImportaFatto)
                                fine(QStringLiteral("the return file is not read (code %1)").arg(letto));
                            else
                                out << "  return file read: " << scambi.CodiciImportati() << " codes taken, "
                                    << scambi.DistinteAcquisite() << " bill(s) taken over by the ERP\n";
                        }
                    }
                }
            }
        }
        ds.Close();
    }
    setNotifier(std::move(precedente));
}

} // namespace zan
