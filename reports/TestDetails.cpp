/*
 * Reads the stored figures of one machine from the test database and sets them out on two sides,
 * the valid test as reference and a chosen test beside it. CaricaTest drives the loading:
 * CaricaRiga fetches the main row and leaves its key in m_idTestRow, CaricaGriglia needs that key
 * to fill the grids, and Marca turns the figure pairs into marks. Inizializza must run first,
 * because it finds the valid test that decides which side a load writes to. The queries share one
 * command object, so the rows of one must be read before the next is opened. The free functions
 * look up archived PDFs by name, count the panels of the loaded offer and read one section's
 * stored details.
 */
#include "reports/TestDetails.h"

#include "foundation/db/DBCmd.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "reports/TestRun.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>
#include <cmath>

namespace zan {

namespace {

// Text table ids of the two messages of ControllaPannelli, which also passes an Italian wording to
// use as fallback.
constexpr qint32 kTestoFacciaDiversa = 53400;
constexpr qint32 kTestoTotaliDiversi = 53401;

// How each grid takes a test's rows: its headers, its query (its values are
// bound by the caller), and which fields are whole numbers.
struct FormaGriglia {
    // There must be as many headers as the highest column Colonna can give: 8 fields with
    // colonnaDopo need 2 * 7 + 2 = 16, while 12 fields without it need 2 * 11 + 1 = 23.
    QStringList intestazioni;
    QString sql;
    // Its size is also the number of fields CaricaGriglia reads, so it must follow the SELECT list
    // one for one.
    std::vector<bool> interi; // per field
    bool colonnaDopo;         // field k in column 2k + 2 (valid) / 2k + 1 (chosen); else 2k + 1 / 2k
};

// The table is built once, on the first call, and is indexed by the enum value, so its entries
// must stay in the order of TipoGriglia.
const FormaGriglia& Forma(TipoGriglia g) {
    static const FormaGriglia forme[3] = {
        {{QString(), QStringLiteral("ID Sezione"), QStringLiteral("Prezzo V"), QStringLiteral("Prezzo "),
          QStringLiteral("Ore V "), QStringLiteral("Ore "), QStringLiteral("Peso V "),
          QStringLiteral("Peso "), QStringLiteral("DP V "), QStringLiteral("DP "), QStringLiteral("Len V "),
          QStringLiteral("Len"), QStringLiteral("Mq V "), QStringLiteral("Mq"), QStringLiteral("IDPROG V "),
          QStringLiteral("IDPROGR")},
         QStringLiteral("SELECT IDSEZ, PREZZO, ORE, PESO, DPSEZ, LEN, MQ, PROGR FROM [TEST ROWS - SEZIONI] "
                        "WHERE IDTESTROW = ? ORDER BY PROGR"),
         {true, false, false, false, false, false, false, true},
         true},
        {{QStringLiteral("ID TEMPI"), QStringLiteral("IDCC V"), QStringLiteral("IDCC "),
          QStringLiteral("MINUTI V "), QStringLiteral("MINUTI "), QStringLiteral("COSTOLAV V "),
          QStringLiteral("COSTOLAV ")},
         QStringLiteral(
             "SELECT IDTEMPITESTROW, IDCC, MINUTI, COSTOLAV FROM [TEST TEMPI] WHERE IDTEST = ? AND "
             "IDOFFER = ? AND IDRIGAOFFER = ? ORDER BY IDCC"),
         {true, true, false, false},
         false},
        {{QStringLiteral("ID TEST PANNELLO"),
          QStringLiteral("MOD V"),
          QStringLiteral("MOD "),
          QStringLiteral("FACE V "),
          QStringLiteral("FACE "),
          QStringLiteral("X V "),
          QStringLiteral("X "),
          QStringLiteral("Y V "),
          QStringLiteral("Y "),
          QStringLiteral("DOOR V "),
          QStringLiteral("DOOR "),
          QStringLiteral("EMPTY V "),
          QStringLiteral("EMPTY "),
          QStringLiteral("MATINT V "),
          QStringLiteral("MATINT "),
          QStringLiteral("MATEST V "),
          QStringLiteral("MATEST "),
          QStringLiteral("SPESSINT V "),
          QStringLiteral("SPESSINT "),
          QStringLiteral("SPESSEST V "),
          QStringLiteral("SPESSEST "),
          QStringLiteral("SPESS V "),
          QStringLiteral("SPESS ")},
         QStringLiteral("SELECT IDTESTPANNELLO, IDMOD, IDFACE, X, Y, DOOR, EMPTY, MATINT, MATEST, SPESSINT, "
                        "SPESSEST, SPESS FROM [TEST ROWS - PANNELLI] WHERE IDTEST = ? AND IDTESTROW = ? "
                        "ORDER BY IDMOD, IDFACE, X, Y, DOOR"),
         {true, true, true, false, false, true, true, true, true, false, false, false},
         false},
    };
    return forme[g];
}

// The 1-based column of field k on one side.
int Colonna(const FormaGriglia& f, int k, bool valido) {
    // Example for field 3: with colonnaDopo the chosen test goes to column 7 and the valid one to
    // column 8; without it they go to 6 and 7. Either way the chosen cell sits directly left of
    // the valid one.
    return f.colonnaDopo ? (valido ? 2 * k + 2 : 2 * k + 1) : (valido ? 2 * k + 1 : 2 * k);
}

// The first field a side writes: the key (field 0) only on the valid side.
int PrimoCampo(bool valido) {
    // Without colonnaDopo, field 0 of the chosen side would fall in column 0, which does not
    // exist, and the index column - 1 would run out of the row. Starting at 1 avoids that; in the
    // section grid it leaves column 1 unwritten.
    return valido ? 0 : 1;
}

// Fifteen significant digits hide the noise of binary fractions: 0.1 + 0.2 gives "0.3". The grids
// compare the numbers parsed back from these texts, so a difference beyond the fifteenth digit
// does not count there.
QString TestoNumero(double v) {
    return QString::number(v, 'g', 15);
}

const QString kNA = QStringLiteral("N.A.");

// Returns false for an empty text and for "N.A.", which is how the comparison in CaricaGriglia
// tells a missing value from a number.
bool NumeroCella(const QString& testo, double& v) {
    bool ok = false;
    v = testo.toDouble(&ok);
    return ok;
}

// Holds the installed opener. It starts as an empty function, which ApriFileConDesktop takes as
// the sign to use the desktop service.
ApriFileEsterno& Apritore() {
    static ApriFileEsterno apri;
    return apri;
}

// The IDTESTROW of a test's row of a machine: -1 when none; false when the
// query failed.
bool IdRigaTest(CDBCmdBase& cmd, int idTest, int idOfferta, int idRiga, int& idTestRow) {
    // Set before the query, so the caller finds -1 after a failure as well as when no row matches.
    // With several rows for the machine, the lowest IDTESTROW wins through the ORDER BY.
    idTestRow = -1;
    if (!cmd.OpenQuery(
            QStringLiteral(
                "SELECT IDTESTROW FROM [TEST ROWS] WHERE IDTEST = ? AND IDOFFER = ? AND IDRIGAOFFER = ? "
                "ORDER BY IDTESTROW"),
            {idTest, idOfferta, idRiga}))
        return false;
    if (cmd.HasRow()) {
        bool nullo = false;
        const int id = cmd.GetInt(1, &nullo);
        if (!nullo) idTestRow = id;
    }
    return true;
}

} // namespace

// Runs no query: it only prepares the "N.A." texts and the headers, so the object can be shown
// empty. The command is held by reference and must outlive the object.
CDettaglioTest::CDettaglioTest(CDBCmdBase& risultati, int company, int idOfferta, int idRigaOfferta)
    : m_cmd(risultati), m_company(company), m_idOfferta(idOfferta), m_idRiga(idRigaOfferta) {
    m_risultati[kRisPannelli].intero = m_risultati[kRisClasse].intero = true;
    for (auto& v : m_versioni)
        v = {kNA, kNA};
    for (int g = 0; g < 3; ++g)
        m_griglie[size_t(g)].intestazioni = Forma(TipoGriglia(g)).intestazioni;
}

bool CDettaglioTest::CaricaTests() {
    m_tests.clear();
    // A run over several velocities stores a machine more than once: the
    // test is listed once.
    if (!m_cmd.OpenQuery(
            QStringLiteral("SELECT DISTINCT m.IDTEST, m.DATA FROM [TEST MAIN] AS m INNER JOIN [TEST ROWS] AS "
                           "r ON m.IDTEST = r.IDTEST WHERE r.IDOFFER = ? AND r.IDRIGAOFFER = ? AND "
                           "m.CLIENTE = ? ORDER BY m.DATA DESC, m.IDTEST DESC"),
            {m_idOfferta, m_idRiga, TestoCompany(m_company)}))
        return false;
    // The query sorts by date and then by id, both descending, so the front of m_tests is the
    // newest test; Inizializza relies on that.
    for (bool riga = m_cmd.HasRow(); riga; riga = m_cmd.MoveNext())
        m_tests.push_back({m_cmd.GetInt(1), m_cmd.GetText(2)});
    return true;
}

// Loads up to two tests in a fixed order, the valid one first. The second load compares against
// the reference figures and valid row counts that the first one leaves behind.
bool CDettaglioTest::Inizializza() {
    if (!CaricaTests()) return false;
    m_idTestValido = -1;
    // A status of 1 marks the company's valid test. If more than one row has it, the lowest IDTEST
    // is taken.
    if (!m_cmd.OpenQuery(QStringLiteral("SELECT IDTEST FROM [TEST MAIN] WHERE CLIENTE = ? AND STATUS = 1 "
                                        "ORDER BY IDTEST"),
                         {TestoCompany(m_company)}))
        return false;
    if (m_cmd.HasRow()) m_idTestValido = m_cmd.GetInt(1);
    if (m_idTestValido >= 0) {
        // The result is checked only after the figures have been moved, so even a partly failed
        // load leaves them on the reference side.
        const bool ok = CaricaTest(m_idTestValido);
        // The valid test's figures are the reference; the test side starts empty.
        for (CoppiaRisultato& c : m_risultati) {
            // CaricaRiga puts the figures in `test` whichever side it loads, so those of the valid
            // test have to be moved across here.
            c.riferimento = c.test;
            c.test = 0;
        }
        for (auto& v : m_versioni)
            v[1] = kNA;
        if (!ok) return false;
    }
    // The newest test that holds this machine goes on the test side.
    if (!m_cmd.OpenQuery(QStringLiteral("SELECT MAX(IDTEST) FROM [TEST MAIN] WHERE CLIENTE = ?"),
                         {TestoCompany(m_company)}))
        return false;
    // MAX without matching tests still gives a row, but with a null in it. The null flag, not
    // HasRow, therefore tells whether the company has tests at all.
    bool nullo = true;
    if (m_cmd.HasRow()) m_cmd.GetInt(1, &nullo);
    if (!nullo && !m_tests.empty()) return CaricaTest(m_tests.front().idTest);
    return true;
}

// Reads the machine's main row. The ten figures always land in `test`; `valido` decides only which
// side gets the version texts. A test without this machine is no failure: the figures stay 0, the
// versions "N.A." and the row key -1.
bool CDettaglioTest::CaricaRiga(int idTest, bool valido) {
    for (CoppiaRisultato& c : m_risultati)
        c.test = 0;
    m_portata = 0;
    // CaricaGriglia binds this key, so the previous test's key must not survive when the new test
    // has no row.
    m_idTestRow = -1;
    const size_t lato = valido ? 0 : 1;
    for (auto& v : m_versioni)
        v[lato] = kNA;
    if (!m_cmd.OpenQuery(
            QStringLiteral("SELECT PREZZO, PESO, LUNGHEZZA, TOTORE, COSTOORE, IDTESTROW, NPANNELLI, "
                           "MQPANNELLI, CLASSEE, ALTEZZA, BASE, PORTATA, VERDBM, VEROMBRIVEXSTAT, "
                           "VEROMBRIVEXROT, VERHEATEX, VERKLINGENBURG, VERSIRE, VERINTERSAM, "
                           "VERROENEST, VEREBM FROM [TEST ROWS] WHERE IDTEST = ? AND IDOFFER = ? AND "
                           "IDRIGAOFFER = ? ORDER BY IDTESTROW"),
            {idTest, m_idOfferta, m_idRiga}))
        return false;
    if (!m_cmd.HasRow()) return true;
    // Maps the results, in enum order, to the columns of the SELECT. Column 6 is skipped because
    // it holds IDTESTROW: kRisCostoOre reads column 5 and kRisPannelli column 7.
    static constexpr int kColonna[kNumRisultati] = {1, 2, 3, 4, 5, 7, 8, 9, 10, 11};
    for (int i = 0; i < kNumRisultati; ++i)
        m_risultati[size_t(i)].test = m_cmd.GetDouble(kColonna[i]);
    m_idTestRow = m_cmd.GetInt(6);
    m_portata = m_cmd.GetDouble(12);
    for (int i = 0; i < kNumVersioni; ++i) {
        bool nullo = false;
        // The nine versions follow PORTATA, which is column 12, so they are columns 13 to 21 in
        // the order of the SELECT. A null keeps the "N.A." set above.
        const QString v = m_cmd.GetText(13 + i, &nullo);
        if (!nullo) m_versioni[size_t(i)][lato] = v;
    }
    return true;
}

// Refills one side of a grid and leaves the other side's texts alone, then trims the rows and
// works out the colours again. CaricaRiga must have run for the same test, since two of the three
// queries bind m_idTestRow.
bool CDettaglioTest::CaricaGriglia(TipoGriglia g, int idTest, bool valido) {
    const FormaGriglia& forma = Forma(g);
    GrigliaDettaglio& griglia = m_griglie[size_t(g)];
    const int campi = int(forma.interi.size());
    const int primo = PrimoCampo(valido);
    // The side being loaded is cleared first: its rows are replaced, never added to.
    for (auto& riga : griglia.righe)
        for (int k = primo; k < campi; ++k)
            riga[size_t(Colonna(forma, k, valido) - 1)] = {};

    QVariantList valori;
    // The values must follow the order of the question marks in the query text of Forma.
    switch (g) {
    case kGrigliaSezioni:
        valori = {m_idTestRow};
        break;
    case kGrigliaTempi:
        valori = {idTest, m_idOfferta, m_idRiga};
        break;
    case kGrigliaPannelli:
        valori = {idTest, m_idTestRow};
        break;
    }
    const bool ok = m_cmd.OpenQuery(forma.sql, valori);
    size_t r = 0;
    if (ok) {
        for (bool c = m_cmd.HasRow(); c; c = m_cmd.MoveNext(), ++r) {
            // The other side may have fewer rows than this one. A new row gets cells for both
            // sides, and the other side's stay empty.
            if (r >= griglia.righe.size())
                griglia.righe.emplace_back(size_t(griglia.Colonne()), CellaDettaglio{});
            auto& riga = griglia.righe[r];
            for (int k = primo; k < campi; ++k) {
                bool nullo = false;
                // Read just for its null flag: a null becomes an empty text and not "0", so it is
                // later treated as missing rather than as a number.
                m_cmd.GetValue(k + 1, &nullo);
                QString testo;
                if (!nullo)
                    testo = forma.interi[size_t(k)] ? QString::number(m_cmd.GetInt64(k + 1))
                                                    : TestoNumero(m_cmd.GetDouble(k + 1));
                riga[size_t(Colonna(forma, k, valido) - 1)].testo = testo;
            }
        }
    }
    // A side without rows shows "N.A." beside the rows of the other side. If the grid has no rows,
    // there is nothing to fill.
    if (ok && r == 0) {
        for (auto& riga : griglia.righe)
            for (int k = primo; k < campi; ++k)
                riga[size_t(Colonna(forma, k, valido) - 1)].testo = kNA;
    }
    // Rows that no test fills any more go.
    while (!griglia.righe.empty()) {
        const auto& ultima = griglia.righe.back();
        bool vuota = true;
        for (const CellaDettaglio& c : ultima)
            if (!c.testo.isEmpty() && c.testo != kNA) vuota = false;
        if (!vuota) break;
        griglia.righe.pop_back();
    }
    // Kept for later loads of the chosen side, which compare against it. A failed query leaves the
    // earlier count.
    if (ok && valido) m_righeValide[size_t(g)] = int(r);
    // A chosen test's cell is coloured when it differs from the valid test's
    // cell to its right, or when its row is one the valid test does not
    // have (beyond the valid test's rows of this grid). Without valid rows
    // in the grid nothing is compared.
    for (size_t i = 0; i < griglia.righe.size(); ++i) {
        auto& riga = griglia.righe[i];
        // With 3 valid rows, indexes 3 and 4 of a five-row test count as missing from the valid
        // test, so their numeric cells are coloured. In rows 0 to 2 a number beside an empty valid
        // cell is not.
        const bool rigaMancante = m_righeValide[size_t(g)] > 0 && int(i) >= m_righeValide[size_t(g)];
        // Starts at 1 because the key field is written for the valid side alone and has no partner
        // to compare.
        for (int k = 1; k < campi; ++k) {
            CellaDettaglio& c = riga[size_t(Colonna(forma, k, false) - 1)];
            const CellaDettaglio& v = riga[size_t(Colonna(forma, k, true) - 1)];
            double a = 0, b = 0;
            c.diversa = NumeroCella(c.testo, a) && (NumeroCella(v.testo, b) ? a != b : rigaMancante);
        }
    }
    return ok;
}

bool CDettaglioTest::CaricaTest(int idTest) {
    m_idTestScelto = idTest;
    const bool valido = m_idTestValido >= 0 && idTest == m_idTestValido;
    bool ok = CaricaRiga(idTest, valido);
    // The loop stops at the first grid that fails. Marca still runs afterwards, so the marks match
    // the figures that were read.
    for (int g = 0; ok && g < 3; ++g)
        ok = CaricaGriglia(TipoGriglia(g), idTest, valido);
    Marca();
    return ok;
}

void CDettaglioTest::Marca() {
    for (int i = 0; i < kNumRisultati; ++i) {
        CoppiaRisultato& c = m_risultati[size_t(i)];
        // The current mark is passed in so that a pair with a zero reference can keep it.
        c.marca = MarcaRisultato(i, c.riferimento, c.test, c.marca);
    }
}

QString MarcaRisultato(int risultato, double riferimento, double test, const QString& attuale) {
    // A percentage of zero cannot be formed, so the division below must not be reached.
    if (riferimento == 0) return attuale;
    const double p = (test / riferimento - 1.0) * 100.0;
    // The weight's threshold holds at exactly 0.1 %, which the division may
    // leave a hair below.
    const bool diverso = risultato == kRisPeso ? std::fabs(p) >= 0.1 - 1e-9 : test != riferimento;
    return diverso ? QString::asprintf("%.1f %%", p) : QStringLiteral("OK");
}

QString ParteNomePdf(bool dettaglioPrezzi, bool nomiConPortata, const QString& nomeUtente, int idOfferta,
                     int idRiga, double portata) {
    // For offer 12, row 3 and a flow of 1500, user "u1" gets "u1OFFER12-3-1500-INT" for the price
    // detail and "u1OFFER12-3-1500" for the offer. The flow is rounded to a whole number. The
    // other form below uses neither the user nor the flow.
    if (nomiConPortata)
        return nomeUtente + QString::asprintf(dettaglioPrezzi ? "OFFER%d-%d-%.0f-INT" : "OFFER%d-%d-%.0f",
                                              idOfferta, idRiga, portata);
    return QString::asprintf(dettaglioPrezzi ? "DettaglioPrezzi%d-%d-" : "OFFER%d-%d-", idOfferta, idRiga);
}

namespace {

// True when `nome` holds the name part. A part that ends with the air flow
// holds it as a whole number, and not as the start of the price detail's
// name, which is the offer's followed by "-INT".
bool NomeConParte(const QString& nome, const QString& parte) {
    // A part ending in "-" or "-INT" cannot be cut inside a number, so plain containment is
    // enough.
    if (parte.isEmpty() || !parte.back().isDigit()) return nome.contains(parte);
    // A rejected hit does not reject the name, since a later occurrence may still fit. Part
    // "OFFER12-3-150" is refused in "OFFER12-3-1500.pdf" because a digit follows, and accepted in
    // "OFFER12-3-150.pdf".
    for (qsizetype i = nome.indexOf(parte); i >= 0; i = nome.indexOf(parte, i + 1)) {
        const QStringView dopo = QStringView(nome).mid(i + parte.size());
        if (!dopo.isEmpty() && dopo.front().isDigit()) continue;
        if (dopo.startsWith(QLatin1String("-INT"), Qt::CaseInsensitive)) continue;
        return true;
    }
    return false;
}

} // namespace

QString TrovaPdfInCartella(const QString& cartellaTest, int idOfferta, const QString& parteNome) {
    // Without this test the empty path would be taken as the current directory and searched there.
    if (cartellaTest.isEmpty()) return {};
    const QDir pdf(QDir(cartellaTest).filePath(QStringLiteral("OFFERID%1/PDF").arg(idOfferta)));
    for (const QString& nome : pdf.entryList(QDir::Files, QDir::Name))
        if (nome.toLower().indexOf(QLatin1String(".pdf"), 1) >= 1 && NomeConParte(nome, parteNome))
            return pdf.filePath(nome);
    return {};
}

QString CDettaglioTest::TrovaPdfTestValido(const QString& percorsoRisultati, bool dettaglioPrezzi,
                                           const QString& nomeUtente) {
    if (m_idTestValido < 0) return {};
    // Stays false when the query fails or the company has no row, and the names without the flow
    // are then searched.
    bool nomiConPortata = false;
    if (m_cmd.OpenQuery(
            QStringLiteral("SELECT PDFNOMIPORTATA FROM [ELENCO CLIENTI PER TEST] WHERE IDCLPROG = ?"),
            {m_company}) &&
        m_cmd.HasRow())
        nomiConPortata = m_cmd.GetInt(1) == 1;
    const QString cartella = CartellaTestArchiviata(percorsoRisultati, m_idTestValido);
    return TrovaPdfInCartella(
        cartella, m_idOfferta,
        ParteNomePdf(dettaglioPrezzi, nomiConPortata, nomeUtente, m_idOfferta, m_idRiga, m_portata));
}

bool CDettaglioTest::OpenValidTestPdf(const QString& percorsoRisultati, bool dettaglioPrezzi,
                                      const QString& nomeUtente) {
    const QString pdf = TrovaPdfTestValido(percorsoRisultati, dettaglioPrezzi, nomeUtente);
    return !pdf.isEmpty() && ApriFileConDesktop(pdf);
}

ApriFileEsterno SetApriFileEsterno(ApriFileEsterno apri) {
    // The old opener is moved out before the new one is stored and goes back to the caller, who
    // can reinstall it later. Storing an empty function brings the desktop service back.
    ApriFileEsterno prima = std::move(Apritore());
    Apritore() = std::move(apri);
    return prima;
}

bool ApriFileConDesktop(const QString& percorso) {
    if (Apritore()) return Apritore()(percorso);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(percorso));
}

// An empty list with *ok true means that nothing differs or that the valid test does not hold this
// machine. When a query fails midway, *ok is false and the texts gathered so far are still
// returned.
std::vector<QString> CDettaglioTest::ControllaPannelli(const PannelliUnita& correnti, bool* ok) {
    std::vector<QString> testi;
    if (ok) *ok = false;
    int idTestRow = -1;
    if (!IdRigaTest(m_cmd, m_idTestValido, m_idOfferta, m_idRiga, idTestRow)) return testi;
    if (ok) *ok = true;
    if (idTestRow <= 0) return testi;
    int sommaCorrente = 0;
    for (size_t m = 0; m < correnti.size(); ++m)
        for (int f = 0; f < 6; ++f) {
            // One query per module and face, with both counted from 0 as in `correnti`; the
            // messages add 1, so index 0 and face 5 read as module 1, face 6.
            if (!m_cmd.OpenQuery(
                    QStringLiteral("SELECT X, Y, EMPTY FROM [TEST ROWS - PANNELLI] WHERE IDTEST = ? "
                                   "AND IDTESTROW = ? AND IDMOD = ? AND IDFACE = ? ORDER BY IDMOD, "
                                   "IDFACE, X, Y, DOOR"),
                    {m_idTestValido, idTestRow, int(m), f})) {
                if (ok) *ok = false;
                return testi;
            }
            int totale = 0, pieni = 0;
            for (bool c = m_cmd.HasRow(); c; c = m_cmd.MoveNext()) {
                ++totale;
                if (m_cmd.GetInt(3) == 0) ++pieni;
            }
            const ContaFaccia& corrente = correnti[m][size_t(f)];
            sommaCorrente += corrente.totale;
            // Both counts are compared, so a face with the same number of panels but one more
            // empty panel is reported too.
            if (corrente.totale != totale || corrente.pieni != pieni)
                testi.push_back(
                    theTextTable
                        .TextOr(kTestoFacciaDiversa,
                                QStringLiteral("Numero pannelli totale o empty diversi in modulo %1 "
                                               "su faccia %2"))
                        .arg(m + 1)
                        .arg(f + 1));
        }
    // The stored total counts every module the valid test stored, also
    // those the machine in the program no longer has.
    if (!m_cmd.OpenQuery(
            QStringLiteral("SELECT COUNT(*) FROM [TEST ROWS - PANNELLI] WHERE IDTEST = ? AND IDTESTROW = ?"),
            {m_idTestValido, idTestRow}) ||
        !m_cmd.HasRow()) {
        if (ok) *ok = false;
        return testi;
    }
    const int sommaTest = m_cmd.GetInt(1);
    // Example: the program has 2 modules of 10 panels and the test stored 3 such modules. No face
    // differs, but 20 against 30 is reported here.
    if (sommaCorrente != sommaTest)
        testi.push_back(
            theTextTable
                .TextOr(kTestoTotaliDiversi,
                        QStringLiteral("Numero pannelli totale diversi. Macchina corrente:%1 test valido:%2"))
                .arg(sommaCorrente)
                .arg(sommaTest));
    return testi;
}

CDettaglioTest::PannelliUnita ContaPannelliOfferta(const COffer& offerta) {
    CDettaglioTest::PannelliUnita out;
    for (const infoPannelliSezione& modulo : offerta.Moduli) {
        std::array<CDettaglioTest::ContaFaccia, 6> facce{};
        // Stops at six faces or at the walls present, whichever is fewer; faces without a wall
        // keep zero counts. Each module adds an entry even without panels, because
        // ControllaPannelli uses the position as the module number.
        for (size_t f = 0; f < 6 && f < modulo.Pareti.size(); ++f)
            for (const svilPann& p : modulo.Pareti[f].Sviluppi) {
                ++facce[f].totale;
                if (!p.bEmpty) ++facce[f].pieni;
            }
        out.push_back(facce);
    }
    return out;
}

// Returns true with `trovato` false when the machine or the section row is not stored; false is
// kept for failed queries.
bool CaricaDettaglioSezione(CDBCmdBase& cmd, int idTest, int idOfferta, int idRiga, int riga,
                            DettaglioSezione& out) {
    out = {};
    int idTestRow = -1;
    if (!IdRigaTest(cmd, idTest, idOfferta, idRiga, idTestRow)) return false;
    if (idTestRow <= 0) return true;
    QString colonne;
    // Builds ", VAL1, VAL2" and so on up to VAL50, to be appended to the six fixed columns. That
    // is why VAL1 is column 7.
    for (int i = 1; i <= 50; ++i)
        colonne += QStringLiteral(", VAL%1").arg(i);
    if (!cmd.OpenQuery(QStringLiteral("SELECT IDTESTROWSEZDET, IDTEST, IDTESTROW, IDSEZ, IDNUM, IDMOD%1 FROM "
                                      "[TEST ROWS - SECTDETAILS] WHERE IDTESTROW = ? AND IDNUM = ?")
                           .arg(colonne),
                       {idTestRow, riga}))
        return false;
    if (!cmd.HasRow()) return true;
    out.trovato = true;
    constexpr int kVal1 = 7; // VAL1's column
    for (int i = 0; i < 15; ++i) {
        out.testi[size_t(i)] = cmd.GetText(kVal1 + i);
        bool nullo = false;
        // The numbers start 26 columns after VAL1: i = 0 reads column 33, which is VAL27, and i =
        // 14 reads column 47, VAL41. A null leaves the text empty instead of "0.00".
        const double v = cmd.GetDouble(kVal1 + 26 + i, &nullo);
        if (!nullo) out.valori[size_t(i)] = QString::asprintf("%.2f", v);
    }
    return true;
}

} // namespace zan
