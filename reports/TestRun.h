#pragma once
// The offer regression test's run record and its results database.
//
// `infoTestRun` is what the test dialog hands the main frame for one run
// (message 1116): the dialog's choices in, the valid and the new test's ids
// out. `CRisultatiTest` writes and reads the rows of the results database
// (testDB.mdb) on an open command object: the test row, one row per
// recalculated machine with its section and panel rows, the counts, the log
// row of a compared run and the deletion of a test's rows. Every value is a
// bound parameter; numbers are rounded to the decimals the rows keep (prices
// five, the other real figures two), so that two runs that give the same
// figures store equal values.
//
// The company number is kept as text in CLIENTE ("1", never "1.0"), and the
// product line's company id as text in IDCLIENTE: the functions take the
// number and format it themselves.
#include "foundation/db/DBCmd.h"

#include <QDate>
#include <QString>
#include <array>
#include <vector>

namespace zan {

class CDataSource;
class Profile;

// Where the run writes its progress text ("ID %d-%d"): the sending dialog.
class ITestRunProgresso {
public:
    virtual ~ITestRunProgresso() = default;
    virtual void SetTestoProgresso(const QString& testo) = 0;
};

// What the main frame reads of the test dialog when the details dialog asks
// it (message 1117, lParam = this interface) to load a machine of the test
// offers: the offer and unit row in the dialog's "ID Progetto" and "ID UTA"
// boxes and the folder of its test offers database.
class IDialogoTest : public ITestRunProgresso {
public:
    virtual int IdProgetto() const = 0;
    virtual int IdUta() const = 0;
    virtual QString PercorsoTest() const = 0;
};

// The run parameter record, fields in the dialog's order.
struct infoTestRun {
    bool m_bSalvaTest = false;         // "Salva i risultati del test": write a test row and the results
    bool m_bVerifica = false;          // "Verifica i risultati del test": look up the valid test
    bool m_bStampaDocOfferta = false;  // only the documents of the current offer
    bool m_bMacchinaCorrente = false;  // the current machine instead of the test offers
    bool m_bPortataDaBatteria = false; // the air flow from the face velocity
    bool m_bTutteGrandezze = false;    // every size of the machine table
    bool m_bCreaDwg = false;
    bool m_bCreaPdfOfferta = false;
    bool m_bCreaPdfDettaglio = false;
    double m_dVelMin = 2.5, m_dVelMax = 2.5; // face velocities, m/s
    int m_nIdOffertaDa = 0;                  // first offer id; 0 = none
    int m_nIdRigaOfferta = 0;                // one unit row id; 0 = none
    int m_nIdOffertaA = 0;                   // last offer id of a range; below 1 = none
    int m_nIdTestValido = -1;                // out: the company's valid test, or -1
    int m_nIdTest = -1;                      // out: the new test, or -1
    QString m_strPathTest;                   // folder of the test offers database
    ITestRunProgresso* m_pDlg = nullptr;     // the sending dialog, or none

    // The velocity steps of a pass: from the lowest to the highest in steps
    // of 0.25 m/s, counted (2.0 to 2.5 gives 2.0, 2.25 and 2.5); none when
    // the lowest is above the highest or either is not a number.
    static constexpr double kPassoVelocita = 0.25;
    int NumeroVelocita() const;
    double Velocita(int passo) const; // 0-based step
    // Tells the dialog which machine is being recalculated: "ID <offer>-<row>".
    void MostraProgresso(int idOfferta, int idRiga) const;
};

// The test offers database file in a test folder (the folder may end with
// "\" or "/" or with neither).
QString PercorsoOfferteTest(const QString& cartellaTest);
inline constexpr const char* kNomeOfferteTest = "offertetest.mdb";

// The results database: profile value Path\TestDB; when it is absent or
// empty, "testDB.mdb" in the documents folder (Path\DocPath as start-up
// resolved it). A relative value is taken below the documents folder.
inline constexpr const char* kChiaveDatabaseTest = "TestDB";
inline constexpr const char* kNomeDatabaseTest = "testDB.mdb";
QString PercorsoDatabaseTest(const Profile& profile, const QString& cartellaDocumenti);
// Opens it on a data source; when it cannot be opened, says so through the
// notifier with the file's path and returns false.
bool ApriDatabaseTest(const QString& percorso, CDataSource& ds);

// The folder of an offer's test documents: <documents>TEST/CL<company>/OFFERID<id>/
// (with the trailing separator), and its two subfolders.
QString CartellaTestOfferta(const QString& cartellaDocumenti, double company, int idOfferta);
inline constexpr const char* kSottocartellaDwg = "DWG";
inline constexpr const char* kSottocartellaPdf = "PDF";

// The archived folder of a test in the results folder (PATHTESTRESULT): a
// subfolder whose name holds the test id as a whole number after its first
// character (test 1: "TEST1", "T1-2026"; not "TEST12", "TEST21" nor
// "1TEST"); of several, the first or the last by name (the details dialog
// takes the first, the PDF comparison the last). Empty when none.
enum class QualeCartella { Prima, Ultima };
QString CartellaTestArchiviata(const QString& percorsoRisultati, int idTest,
                               QualeCartella quale = QualeCartella::Prima);
// True when `nome` holds `numero` as a whole number (no digit on either side)
// at a position after its first character.
bool ContieneNumeroIntero(const QString& nome, const QString& numero);

// The company number as the rows keep it in CLIENTE: "%.0f".
QString TestoCompany(double company);
// The run day of a log row: "dd-mm-yyyy".
QString DataLogF9(const QDate& giorno);

// The test row of a run.
struct RigaTestMain {
    QString idCliente;  // company id of the product line (COffer::GetIdCompany)
    double company = 0; // company number (IDPROGRAMMA, CLIENTE)
    QString versione;   // Settings\Version, "N.A." when empty
};

// One recalculated machine, as inserted.
struct RigaTest {
    int idTest = -1, idOfferta = 0, idRigaOfferta = 0;
    QString sigla;
    double prezzo = 0;
    int nSezioni = 0; // modules of the unit
    bool sezioniCalcolate = false;
    double peso = 0;
    int idMacchina = 0, tipoPannello = 0, lunghezza = 0;
    int portata = 0, classeEnergetica = 0, altezza = 0, base = 0;
    // Versions of the calculation libraries, kinds 0 to 8 (VERDBM .. VEREBM).
    std::array<QString, 9> versioniDll;
};

// The panel totals of a unit's panel list: the count and the area in m²
// (width/1000 × height/1000 × quantity, summed, rounded to 2 decimals).
struct PannelloLista {
    double x = 0, y = 0; // mm
    int quantita = 0;
};
struct TotaliPannelli {
    int numero = 0;
    double mq = 0;
};
TotaliPannelli CalcolaTotaliPannelli(const std::vector<PannelloLista>& lista);

struct RigaSezioneTest {
    int idTest = -1, idTestRow = -1;
    int idSezione = 0; // section type
    double prezzo = 0, ore = 0, peso = 0, perditaCarico = 0;
    int lunghezza = 0;
    double lamierati = 0;
    int posizione = 0; // 0-based
};

struct RigaPannelloTest {
    int idTest = -1, idTestRow = -1;
    int modulo = 0, faccia = 0; // 0-based module, face 0 to 5
    double x = 0, y = 0;
    int porta = 0;
    bool vuoto = false;
    int matInterno = 0, matEsterno = 0;
    double spessoreInterno = 0, spessoreEsterno = 0, spessore = 0;
};

struct RigaLogF9 {
    double company = 0;
    QDate giorno;
    int status = 0;
    qint64 millisecondi = 0;
    int nUnita = 0, nUnitaValido = 0;
    int idValido = -1, idCorrente = -1;
};

// The statements on the results database, on a command object opened on it.
// A failed statement has shown its error records (CDBCmdBase) and gives -1
// or false.
class CRisultatiTest {
public:
    explicit CRisultatiTest(CDBCmdBase& cmd) : m_cmd(cmd) {}

    // The valid test (STATUS 1) of the product line's company id, as the run
    // looks it up; of the company number, as the dialogs do. -1 when none.
    int IdTestValidoPerIdCliente(const QString& idCliente);
    int IdTestValidoPerCompany(double company);

    // Inserts a test row (DATA, RESULT and STATUS take the database's
    // defaults: now, 0, 0) and returns its IDTEST, or -1.
    int NuovoTest(const RigaTestMain& riga);
    // Inserts a machine row with NPANNELLI 1 and returns its IDTESTROW, or -1.
    int InserisciRiga(const RigaTest& riga);
    // The figures set right after the insert.
    bool AggiornaTotaliRiga(int idTestRow, double totOre, double costoOre, const TotaliPannelli& pannelli);
    // A section row, a panel row: their keys, or -1.
    int InserisciSezione(const RigaSezioneTest& riga);
    int InserisciPannello(const RigaPannelloTest& riga);

    // The machine rows of a test; -1 when the count cannot be read.
    int ContaRighe(int idTest);
    bool ScriviLogF9(const RigaLogF9& riga);

    // Deletes the result rows of a test (machines, panels, section details,
    // sections, labour times) in one transaction; its test row stays. With
    // the test row too when `ancheTest` is set. False, and nothing deleted,
    // when a statement fails.
    bool EliminaRisultati(int idTest, bool ancheTest = false);

    // STATUS of a test; -1 when it cannot be read.
    int StatusTest(int idTest);
    // Makes a test the company's valid one in one transaction: every test of
    // the company STATUS 0, then the test RESULT 1, STATUS 1 and the tester's
    // name. False, and nothing changed, when a statement fails.
    bool RendiValido(int idTest, double company, const QString& tester);
    // The valid test gives way to a new one (STATUS 0 for the old, STATUS 1
    // and RESULT 1 for the new) in one transaction.
    bool SostituisciValido(int idValido, int idNuovo);
    // A positive judgement: RESULT 1.
    bool ImpostaPositivo(int idTest);

private:
    int IdTestValido(const QString& sql, const QVariant& valore);
    CDBCmdBase& m_cmd;
};

} // namespace zan
