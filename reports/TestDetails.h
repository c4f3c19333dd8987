#pragma once
// The details of one machine of the offer regression test, without widgets:
// the valid test beside a chosen test ("Dettaglio test per confronto"), the
// stored details of one section ("Dettaglio sezione"), the search of the
// valid test's archived PDFs and the check of the stored panels against the
// machine loaded in the program.
//
// The reference side is the company's valid test, the test side the test
// chosen in the combo. Loading a test replaces the rows of its side in the
// three grids, so that loading the same test twice shows the same rows.
// Every query binds its values; a failed query has shown its error records
// (CDBCmdBase) and leaves what was loaded.
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

namespace zan {

class CDBCmdBase;
class COffer;

// The ten result pairs, in the dialog's order.
enum RisultatoDettaglio {
    kRisPrezzo,
    kRisPeso,
    kRisLunghezza,
    kRisOre,
    kRisCostoOre,
    kRisPannelli,
    kRisMqPannelli,
    kRisClasse,
    kRisAltezza,
    kRisBase,
    kNumRisultati
};
inline constexpr int kNumVersioni = 9; // VERDBM .. VEREBM

struct CoppiaRisultato {
    double riferimento = 0, test = 0;
    bool intero = false;                  // shown without decimals
    QString marca = QStringLiteral("OK"); // the mark label's text
};

struct CellaDettaglio {
    QString testo;
    bool diversa = false; // a chosen test's cell that differs from the valid test's
};

// One grid: the header of each column (1-based column c at index c - 1)
// and the data rows, each with one cell per column.
struct GrigliaDettaglio {
    QStringList intestazioni;
    std::vector<std::vector<CellaDettaglio>> righe;
    int Colonne() const { return int(intestazioni.size()); }
    // The cell of a data row (1-based) and a column (1-based).
    const CellaDettaglio& Cella(int riga, int colonna) const { return righe[riga - 1][colonna - 1]; }
};

enum TipoGriglia { kGrigliaSezioni, kGrigliaTempi, kGrigliaPannelli };

// An item of the combo: a test that holds this machine.
struct VoceTest {
    int idTest = -1;
    QString data;
};

class CDettaglioTest {
public:
    CDettaglioTest(CDBCmdBase& risultati, int company, int idOfferta, int idRigaOfferta);

    // The dialog's opening: the combo's tests, the valid test on the
    // reference side, then the newest test that holds this machine on the
    // test side. False when a query failed (what was loaded stays).
    bool Inizializza();

    // The tests that hold this machine, newest first.
    const std::vector<VoceTest>& Tests() const { return m_tests; }
    bool CaricaTests();

    // Loads a test on its side (the reference side for the valid test) and
    // sets the marks. False when a query failed.
    bool CaricaTest(int idTest);

    int IdTestValido() const { return m_idTestValido; }
    int IdTestScelto() const { return m_idTestScelto; }
    int IdTestRow() const { return m_idTestRow; } // the chosen test's row of this machine, or -1
    double Portata() const { return m_portata; }
    int IdOfferta() const { return m_idOfferta; }
    int IdRigaOfferta() const { return m_idRiga; }

    const CoppiaRisultato& Risultato(int i) const { return m_risultati[size_t(i)]; }
    // The library versions: reference and test text of each kind.
    const QString& VersioneRiferimento(int i) const { return m_versioni[size_t(i)][0]; }
    const QString& VersioneTest(int i) const { return m_versioni[size_t(i)][1]; }
    const GrigliaDettaglio& Griglia(TipoGriglia g) const { return m_griglie[size_t(g)]; }

    // The valid test's PDF of this machine in the archive of validated
    // tests (the price detail, or the offer): its path, empty when none.
    QString TrovaPdfTestValido(const QString& percorsoRisultati, bool dettaglioPrezzi,
                               const QString& nomeUtente);
    // Finds it and hands it to the desktop's opener; false when none.
    bool OpenValidTestPdf(const QString& percorsoRisultati, bool dettaglioPrezzi, const QString& nomeUtente);

    // The valid test's stored panels of this machine against the panels of
    // the machine loaded in the program: the texts to show, in order.
    struct ContaFaccia {
        int totale = 0, pieni = 0; // panels, and those that are not empty
    };
    using PannelliUnita = std::vector<std::array<ContaFaccia, 6>>; // per module, faces 0 to 5
    std::vector<QString> ControllaPannelli(const PannelliUnita& correnti, bool* ok = nullptr);

private:
    bool CaricaRiga(int idTest, bool valido);
    bool CaricaGriglia(TipoGriglia g, int idTest, bool valido);
    void Marca();

    CDBCmdBase& m_cmd;
    int m_company, m_idOfferta, m_idRiga;
    int m_idTestValido = -1, m_idTestScelto = -1, m_idTestRow = -1;
    double m_portata = 0;
    std::vector<VoceTest> m_tests;
    std::array<CoppiaRisultato, kNumRisultati> m_risultati;
    std::array<std::array<QString, 2>, kNumVersioni> m_versioni;
    std::array<GrigliaDettaglio, 3> m_griglie;
    std::array<int, 3> m_righeValide{}; // the valid test's rows in each grid
};

// The mark of one result pair: "OK", or the percentage (t / r - 1) x 100 as
// "%.1f %%" when the pair differs (the weight only from 0.1 % up); a
// reference of 0 leaves `attuale` as it was.
QString MarcaRisultato(int risultato, double riferimento, double test, const QString& attuale);

// The name part of the valid test's PDF of a machine: "DettaglioPrezzi%d-%d-"
// or "OFFER%d-%d-"; with the names that carry the air flow (company column
// PDFNOMIPORTATA 1) "<user>OFFER%d-%d-%.0f-INT" or "<user>OFFER%d-%d-%.0f".
QString ParteNomePdf(bool dettaglioPrezzi, bool nomiConPortata, const QString& nomeUtente, int idOfferta,
                     int idRiga, double portata);
// The first PDF of <folder>/OFFERID<id>/PDF/ (by name) whose lower-cased
// name holds ".pdf" after its first character and holds the name part (a
// part that ends with the air flow: as a whole number, not followed by
// "-INT").
QString TrovaPdfInCartella(const QString& cartellaTest, int idOfferta, const QString& parteNome);

// How a file is handed to the desktop (the default opener); tests install
// their own. Returns the previous one.
using ApriFileEsterno = std::function<bool(const QString& percorso)>;
ApriFileEsterno SetApriFileEsterno(ApriFileEsterno apri);
bool ApriFileConDesktop(const QString& percorso);

// The panels of the machine loaded in the program: per transport module,
// per face 0 to 5, the panels and those that are not empty.
CDettaglioTest::PannelliUnita ContaPannelliOfferta(const COffer& offerta);

// The stored details of one section of a test's machine.
struct DettaglioSezione {
    bool trovato = false;
    std::array<QString, 15> testi;  // VAL1 .. VAL15
    std::array<QString, 15> valori; // VAL27 .. VAL41, "%.2f"
};
// False when a query failed.
bool CaricaDettaglioSezione(CDBCmdBase& risultati, int idTest, int idOfferta, int idRiga, int riga,
                            DettaglioSezione& out);

} // namespace zan
