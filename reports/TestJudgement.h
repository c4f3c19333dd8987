#pragma once
// The automatic regression test dialog's model, without widgets: the two
// result lists it shows (previous tests, the valid test's machines), the
// judgement of a test against the valid one with its difference map and
// colours, what follows a run, validation and deletion, the search of the
// valid test's price-detail PDF and the start of the PDF comparison, the
// filter-frame check of the machines database and the copy of the current
// offer into the test offers. The dialog only shows these and forwards its
// buttons; a headless run reaches every one of them here.
//
// Questions and messages go through the notifier; tests script the answers.
#include "reports/TestRun.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace zan {

class CDBCmdBase;
class COffer;
class Profile;

struct Rgb {
    int r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The rows of a list's query as read: field names, and the stored values of
// each row (1-based rows and columns; row 0 is the header).
struct TabellaTest {
    QStringList colonne;
    std::vector<QVariantList> righe;
    int NumeroRighe() const { return int(righe.size()); }
    int NumeroColonne() const { return int(colonne.size()); }
    // The text of a cell; row 0 gives the field name. Empty outside.
    QString Testo(int riga, int colonna) const;
    QVariant Valore(int riga, int colonna) const;
};

// The two lists of the dialog.
enum class ListaTest {
    Risultati,  // the valid test's machines (grid 10203)
    Precedenti, // the company's tests, newest first (grid 10206)
};
// The lists' queries (one bound value: the company number as text).
QString QueryLista(ListaTest lista);
// A column's width in characters: the larger of the header's length and the
// list's own width of the column, capped by `massimo`.
int LarghezzaColonna(ListaTest lista, int colonna, const QString& intestazione, int massimo);
inline constexpr int kLarghezzaMassimaColonna = 40;

// Columns of the results list.
inline constexpr int kColPrezzo = 4, kColPeso = 5, kColLunghezza = 6, kColNPannelli = 7, kColNSezioni = 8,
                     kColIdOfferta = 9, kColIdRiga = 10;
// Column of IDTEST in the previous-tests list, of RESULT.
inline constexpr int kColIdTest = 5, kColResult = 2;

// The difference map: "R<row>C<column>" of a results cell → percentage.
using MappaDifferenze = std::map<QString, int>;
QString ChiaveCella(int riga, int colonna);

// Background colours of the results list's cells: by the map's percentage,
// else a PREZZO of -1 red and a PESO of 0 yellow; the header never.
std::optional<Rgb> ColorePercentuale(int percentuale);
std::optional<Rgb> ColoreCellaRisultati(const MappaDifferenze& mappa, int riga, int colonna,
                                        const QString& testo);
// The RESULT cell of a previous test: green when positive, red when not.
std::optional<Rgb> ColoreCellaPrecedenti(int riga, int colonna, const QString& testo);

// One machine of the valid test (V) whose new figures (T) differ.
struct CoppiaDiversa {
    int idTestValido = -1, idOfferta = 0, idRigaOfferta = 0;
    int idTest = -1;
    double prezzo = 0, peso = 0, lunghezza = 0, nPannelli = 0, nSezioni = 0;
    double classeE = 0, altezza = 0, base = 0;
};

enum class Verdetto {
    Nessuno,               // nothing judged (no valid test, or a database failure)
    Positivo,              // no machine differs
    PositivoNuoveMacchine, // positive and made the valid test (more machines)
    Negativo,              // at least one machine differs
};

// What the dialog's checks say to the judgement after a run.
struct OpzioniGiudizio {
    bool salvaTest = false;     // "Salva i risultati del test"
    bool chiudiDopoRun = false; // "Chiudi il programma al termine del test"
};

class CGiudizioTest {
public:
    CGiudizioTest(CDBCmdBase& risultati, double company);

    // Re-reads a list; false (the list emptied) when the query fails.
    bool CaricaLista(ListaTest lista);
    const TabellaTest& Lista(ListaTest lista) const {
        return lista == ListaTest::Risultati ? m_risultati : m_precedenti;
    }
    // The company's valid test, or -1.
    int IdTestValido();

    // The machines of V and T with the same offer and unit row that differ
    // in any of the eleven compared figures; false when the query fails.
    bool CoppieDiverse(int idValido, int idTest, std::vector<CoppiaDiversa>& coppie);

    // Judges test T against V (nothing when V is -1). `dopoRun` adds what
    // follows a run's judgement: the offer to make a larger test the valid
    // one, or the deletion of T's result rows (neither asked when the
    // program closes after the run), and RESULT 1.
    Verdetto CompareWithValidTest(int idTest, int idValido, bool dopoRun, const OpzioniGiudizio& opzioni);

    // What the dialog does once a run returned: a run on the test offers is
    // judged (verification off: positive without comparison) and, when it
    // was compared, its log row written. `idValidoScelto` replaces the run's
    // valid test when above -1 ("ID Test Valido"). True in `chiudi` when the
    // program is to be closed.
    struct EsitoRun {
        int idTest = -1, idValido = -1;
        Verdetto verdetto = Verdetto::Nessuno;
        bool giudicato = false;
        bool chiudi = false;
    };
    EsitoRun DopoRun(const infoTestRun& info, int idValidoScelto, const OpzioniGiudizio& opzioni,
                     qint64 millisecondi, const QDate& oggi);

    // Validation of T after its question; the previous-tests list re-read.
    bool Valida(int idTest, const QString& tester);
    // Deletion of T after its question; refused for the valid test, the
    // given one or the company's stored one.
    bool Elimina(int idTest, int idValido);

    const MappaDifferenze& Mappa() const { return m_mappa; }
    void AzzeraMappa() { m_mappa.clear(); }
    const QString& Etichetta() const { return m_etichetta; }
    void SetEtichetta(const QString& testo) { m_etichetta = testo; }

private:
    CDBCmdBase& m_cmd;
    CRisultatiTest m_righe;
    double m_company;
    TabellaTest m_risultati, m_precedenti;
    MappaDifferenze m_mappa;
    QString m_etichetta;
};

// The label texts.
QString TestoTestInCorso();
QString TestoPositivo();
QString TestoNegativo();
QString TestoDurata(qint64 millisecondi); // "%.1f sec"

// After validating the test the dialog has just run: its documents folder
// (<documents>TEST/CL<company>/) is copied into <results>/TEST<id>/. False,
// told through the notifier, when the copy fails.
bool ArchiviaTestValidato(const QString& cartellaDocumenti, double company, const QString& percorsoRisultati,
                          int idTest);

// The price-detail PDF of the current test's machine:
// "<offer folder>PDF/<user><letters>DettaglioPrezzi<offer>-<row>-<flow>.PDF".
QString NomePdfDettaglioCorrente(const QString& cartellaOfferta, const QString& utente, int posizione,
                                 int idOfferta, int idRiga, int portata);
// The valid test's price-detail PDF of a machine in the results folder:
// the archived folder of the test, then OFFERID<offer>/PDF and the last file
// whose name holds "DettaglioPrezzi<offer>-<row>-<flow>" after its first
// character. Empty, told through the notifier, when either is missing.
QString FindValidTestPdf(const QString& percorsoRisultati, int idTestValido, int idOfferta, int idRiga,
                         double portata);

// The PDF comparison program: profile value Path\PdfCompare, default
// <program folder>/PDFCOMPARE/pdfcompare.
inline constexpr const char* kChiaveConfrontoPdf = "PdfCompare";
QString ProgrammaConfrontoPdf(const Profile& profile, const QString& cartellaProgramma);
// Starts a program with its arguments, without a shell; true when started.
using AvvioProgramma = std::function<bool(const QString& programma, const QStringList& argomenti)>;
void SetAvvioProgramma(AvvioProgramma avvio); // empty: QProcess::startDetached
// Both PDFs must open for reading; then the program is started with the
// current file first and the valid one second.
bool ConfrontaPdf(const QString& programma, const QString& pdfCorrente, const QString& pdfValido);

// Filter cells whose frame is not 15 to 50 mm larger in width and in height,
// one line each; false when the query fails.
bool TelaiFiltriFuoriTolleranza(CDBCmdBase& macchine, QStringList& righe);
// Opens a file with the desktop's opener.
using AperturaFile = std::function<void(const QString& file)>;
void SetAperturaFile(AperturaFile apri); // empty: QDesktopServices::openUrl
// The whole check: the message, and with rows the file
// <documents>TEST/testTelaiFiltri.txt written and opened. The file's path,
// empty when no file was written.
QString TestTelaiFiltri(CDBCmdBase& macchine, const QString& cartellaDocumenti);

// Copies the current offer into the test offers database (after its
// question): the frame writes the transfer file (message 1115), which must
// exist; the new offer takes the next number of the year. The new offer's
// key, or -1.
int AggiungiOffertaATest(COffer& offerta, CDBCmdBase& offerteTest);

} // namespace zan
