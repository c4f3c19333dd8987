#pragma once
// The automatic regression test run on a COffer: the current offer's
// documents, the current unit in every size of its series, and the database
// run over the test offers that stores one row per recalculated machine in
// the results database. The main window runs it with its views
// (IAmbienteTest); a run without windows (the headless run, tests, the
// benchmark) does the same calculation through CAmbienteTestSenzaViste.
//
// The database run stores everything of one run in one transaction on the
// results database: the first write that fails stops the run, rolls it
// back, removes the new test row and says so, and the run record then
// names no new test (-1).
// An error raised by the calculation ends it the same way, unsaid.
//
// Profile values read (section Options): "TestStopSerie" and
// "TestStopMacchina" (default 1 and 16), the series and machine id after
// which the current-unit run over every size stops; "TestPdfPrinter"
// (default the program's PDF printer, "MORVA PDF PRINTER 400"), the printer
// the offer PDF is printed on; printer names are matched without regard to
// case, so that value names the program's PDF printer however it is written.
#include "platform/gdi/Printing.h"
#include "reports/TestRun.h"

#include <QString>
#include <array>

namespace zan {

class CBaseSect;
class CDBCmdBase;
class COffer;
class Profile;

// What the main window adds to a run: its views' hints and the documents it
// prints. The default of every operation is the unit without views.
class IAmbienteTest {
public:
    virtual ~IAmbienteTest() = default;
    // A document hint to every view (1090 with the flow-from-coil value, 3,
    // 4 with value 2, 1045, 13); `valore` -1: no hint object.
    virtual void Suggerimento(COffer&, int /*hint*/, int /*valore*/) {}
    // The fans of both parts brought up to the unit's flows.
    virtual void AggiornaVentilatori(COffer& offerta);
    // The inspection and junction check.
    virtual void ControllaIspezioni(COffer& offerta, int lineaProdotto);
    // The loaded unit's sections read from `cmd` and the unit calculated.
    virtual bool CaricaSezioni(COffer& offerta, CDBCmdBase& cmd);
    virtual void AggiornaProprieta(COffer&) {}
    virtual void DocumentoNonModificato(COffer&) {}
    // The documents of one unit. Without views there is no production
    // drawing and no report view: nothing to write, true.
    virtual bool SalvaDisegno(COffer&) { return true; }
    virtual bool StampaOfferta(COffer&, const QString& /*stampante*/) { return true; }
    // The price detail printed to a PDF (COffer::UltimoPdfDettaglio).
    virtual bool SalvaDettaglioPrezzi(COffer& offerta);
    // The current offer's documents: every unit's price list, then the whole
    // offer printed. Nothing without views.
    virtual bool DocumentiOffertaCorrente(COffer&) { return true; }
    // The PDF printer is ready (the current-offer run needs it).
    virtual bool StampantePdfPronta() const { return true; }
};

class CAmbienteTestSenzaViste : public IAmbienteTest {};

// What a run needs besides the run record.
struct ContestoTestRun {
    COffer* offerta = nullptr;
    // The command object the offer reads test units through (the program's
    // test offers command); the database run opens its own on the chosen
    // file and lends it to the offer for the run.
    QString percorsoRisultati; // the results database file
    QString cartellaDocumenti; // Path\DocPath, resolved
    double company = 0;        // COMPANY of the brand configuration
    QString idCliente;         // COffer::GetIdCompany(-1)
    QString versione;          // Settings\Version ("N.A." when empty)
    QString utente;            // Options\UserName
    int lineaProdotto = 1;
    // Versions of the nine calculation libraries (kinds 0 to 8).
    std::array<QString, 9> versioniDll;
    // The profile values above; the defaults stand when no profile is given.
    int stopSerie = 1, stopMacchina = 16;
    QString stampantePdf = thePdfPrinterName;
    IAmbienteTest* ambiente = nullptr; // null: without views

    void LeggiProfilo(const Profile& profile);
};

// The price-detail PDF's name the test dialog's comparison looks for:
// "<user><letters>DettaglioPrezzi<offer>-<row>-<flow>.PDF".
QString NomePdfDettaglioTest(const QString& utente, int posMacchina, int idOfferta, int idRiga, int portata);

// The run the record asks for (current offer, current unit or database).
// 1 after a completed database run, else 0. The folders TEST and
// TEST/CL<company> below the documents folder are made first.
int EseguiTest(ContestoTestRun& contesto, infoTestRun& run);
// The database run alone: the test offers of run.m_strPathTest recalculated
// and, with m_bSalvaTest, stored in the results database. 1 when completed.
int EseguiTestDatabase(ContestoTestRun& contesto, infoTestRun& run);

// The rows one test stored, as text: the machines, their sections and
// panels, in key order, keys renumbered from 1 in each table so that the
// text does not depend on the database's counters. Empty when the rows
// cannot be read.
QString DumpRisultatiTest(CDBCmdBase& risultati, int idTest);

} // namespace zan
