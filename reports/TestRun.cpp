/*
 * Writes the results of a regression run to the test database, marks which test is the valid one,
 * and builds the paths and texts these records need. NuovoTest gives the IDTEST that the other
 * rows carry. InserisciRiga then gives the IDTESTROW that sections, panels and the row's later
 * totals refer to, so the calls must come in that order. In [TEST MAIN], STATUS 1 marks the valid
 * test and RESULT 1 a positive one. The methods of CRisultatiTest share one command object, m_cmd,
 * and those that change several rows or tables for one outcome do so in a transaction.
 */
#include "reports/TestRun.h"

#include "foundation/db/DataSource.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Notifier.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

namespace zan {

namespace {

constexpr qint32 kTestoDatabaseTestChiuso = 53001;

// A folder text with "/" separators and one trailing "/" (empty stays empty).
QString cartellaConBarra(QString cartella) {
    // Separators are unified first, so a folder ending in a backslash is seen as already closed:
    // "D:\T\" becomes "D:/T/", without a second slash.
    cartella.replace(u'\\', u'/');
    if (!cartella.isEmpty() && !cartella.endsWith(u'/')) cartella += u'/';
    return cartella;
}

// Prices keep five decimals, while the figures passed through cifra keep two: 1.234567 is stored
// as 1.23457 here and as 1.23 there.
QVariant prezzo(double v) {
    return RoundTo(v, 5);
}
QVariant cifra(double v) {
    return RoundTo(v, 2);
}

} // namespace

int infoTestRun::NumeroVelocita() const {
    // An infinite or NaN bound must stop here, because converting such a quotient to int is
    // undefined. Equal bounds pass and give one speed.
    if (!std::isfinite(m_dVelMin) || !std::isfinite(m_dVelMax) || m_dVelMin > m_dVelMax) return 0;
    // Counted steps: a range that is a whole number of steps up to rounding
    // noise keeps its last step (2.0 to 2.5 is three, not two).
    return int(std::floor((m_dVelMax - m_dVelMin) / kPassoVelocita + 1e-9)) + 1;
}

// Steps count from 0 to NumeroVelocita() - 1; the index is not checked. Multiplying, instead of
// adding the step repeatedly, keeps rounding errors from building up.
double infoTestRun::Velocita(int passo) const {
    return m_dVelMin + passo * kPassoVelocita;
}

void infoTestRun::MostraProgresso(int idOfferta, int idRiga) const {
    // Without a dialog, m_pDlg is null and progress is simply not shown.
    if (m_pDlg) m_pDlg->SetTestoProgresso(QStringLiteral("ID %1-%2").arg(idOfferta).arg(idRiga));
}

QString PercorsoOfferteTest(const QString& cartellaTest) {
    return cartellaConBarra(cartellaTest.trimmed()) + QLatin1String(kNomeOfferteTest);
}

QString PercorsoDatabaseTest(const Profile& profile, const QString& cartellaDocumenti) {
    const QString documenti = cartellaConBarra(cartellaDocumenti);
    const QString valore =
        profile.GetProfileString(QStringLiteral("Path"), QLatin1String(kChiaveDatabaseTest)).trimmed();
    // The value was trimmed above, so a profile entry of blanks counts as unset and gives the
    // default name in the documents folder.
    if (valore.isEmpty()) return documenti + QLatin1String(kNomeDatabaseTest);
    return resolveFolder(valore, documenti);
}

bool ApriDatabaseTest(const QString& percorso, CDataSource& ds) {
    // The file must be there: an open never makes an empty results database.
    if (!percorso.isEmpty() && QFileInfo::exists(percorso) && OpenDataSource(percorso, ds, {}, {}))
        return true;
    MessageBox(
        theTextTable
            .TextOr(kTestoDatabaseTestChiuso, QStringLiteral("The test results database %1 cannot be opened"))
            .arg(QDir::toNativeSeparators(percorso)),
        {}, MsgButtons::Ok, MsgIcon::Error);
    return false;
}

// Only builds the text, creating no folder. Company 12 and offer 345 give "TEST/CL12/OFFERID345/"
// after the documents folder; the closing slash lets a file name be appended directly.
QString CartellaTestOfferta(const QString& cartellaDocumenti, double company, int idOfferta) {
    return cartellaConBarra(cartellaDocumenti) +
           QStringLiteral("TEST/CL%1/OFFERID%2/").arg(TestoCompany(company)).arg(idOfferta);
}

QString TestoCompany(double company) {
    // Gives neither decimals nor an exponent, so 1234567 stays "1234567". The same text is stored
    // in CLIENTE, searched for there and used in folder names, so a change of format would lose
    // existing tests and folders.
    return QString::asprintf("%.0f", company);
}

QString DataLogF9(const QDate& giorno) {
    return QString::asprintf("%02d-%02d-%d", giorno.day(), giorno.month(), giorno.year());
}

bool ContieneNumeroIntero(const QString& nome, const QString& numero) {
    if (numero.isEmpty()) return false;
    // Starting at 1 guarantees a character before the match for at(i - 1), so a match at the very
    // start of the name does not count. A refused match does not end the search: for "12" in
    // "T112_12", the one at 2 follows a digit, but the one at 5 is accepted.
    for (qsizetype i = nome.indexOf(numero, 1); i > 0; i = nome.indexOf(numero, i + 1)) {
        const qsizetype fine = i + numero.size();
        // A neighbouring digit matters only where the searched text itself has a digit at that
        // edge. A text starting with a letter may therefore follow a digit, but one ending in 40
        // is still not found inside 400.
        const bool primaCifra = numero.front().isDigit() && nome.at(i - 1).isDigit();
        const bool dopoCifra = numero.back().isDigit() && fine < nome.size() && nome.at(fine).isDigit();
        if (!primaCifra && !dopoCifra) return true;
    }
    return false;
}

QString CartellaTestArchiviata(const QString& percorsoRisultati, int idTest, QualeCartella quale) {
    QString base = percorsoRisultati.trimmed();
    base.replace(u'\\', u'/');
    // An empty path would make QDir list the current directory, and a negative number such as -1
    // means there is no test.
    if (base.isEmpty() || idTest < 0) return {};
    const QDir dir(base);
    const QStringList voci = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    const QString id = QString::number(idTest);
    const qsizetype n = voci.size();
    for (qsizetype k = 0; k < n; ++k) {
        // The entries are sorted by name, so Ultima takes the last matching name, not the most
        // recently written folder.
        const QString& voce = voci.at(quale == QualeCartella::Ultima ? n - 1 - k : k);
        if (ContieneNumeroIntero(voce, id)) return dir.filePath(voce);
    }
    return {};
}

TotaliPannelli CalcolaTotaliPannelli(const std::vector<PannelloLista>& lista) {
    TotaliPannelli t;
    double area = 0;
    for (const PannelloLista& p : lista) {
        t.numero += p.quantita;
        // Both sides are divided by 1000 before multiplying: 2000 by 500 with quantity 3 adds 2 *
        // 0.5 * 3 = 3. Only the final sum is rounded, so small panels do not each lose a fraction.
        area += p.x / 1000.0 * (p.y / 1000.0) * p.quantita;
    }
    t.mq = RoundTo(area, 2);
    return t;
}

// Returns -1 alike for a failed query, no row or a null id. Both callers sort by IDTEST, so if
// several tests are marked valid the lowest number wins.
int CRisultatiTest::IdTestValido(const QString& sql, const QVariant& valore) {
    if (!m_cmd.OpenQuery(sql, {valore}) || !m_cmd.HasRow()) return -1;
    bool nullo = false;
    const int id = m_cmd.GetInt(1, &nullo);
    return nullo ? -1 : id;
}

int CRisultatiTest::IdTestValidoPerIdCliente(const QString& idCliente) {
    return IdTestValido(
        QStringLiteral("SELECT IDTEST FROM [TEST MAIN] WHERE STATUS = 1 AND IDCLIENTE = ? ORDER BY IDTEST"),
        idCliente);
}

int CRisultatiTest::IdTestValidoPerCompany(double company) {
    return IdTestValido(
        QStringLiteral("SELECT IDTEST FROM [TEST MAIN] WHERE STATUS = 1 AND CLIENTE = ? ORDER BY IDTEST"),
        TestoCompany(company));
}

// STATUS and RESULT are not written here; they are set later by RendiValido, SostituisciValido or
// ImpostaPositivo.
int CRisultatiTest::NuovoTest(const RigaTestMain& riga) {
    const QString versione = riga.versione.trimmed().isEmpty() ? QStringLiteral("N.A.") : riga.versione;
    return m_cmd.InsertAndGetMaxId(
        QStringLiteral(
            "INSERT INTO [TEST MAIN] (IDCLIENTE, IDPROGRAMMA, VERSIONE, CLIENTE) VALUES (?, ?, ?, ?)"),
        QStringLiteral("TEST MAIN"), QStringLiteral("IDTEST"),
        {riga.idCliente, qint64(std::llround(riga.company)), versione, TestoCompany(riga.company)});
}

int CRisultatiTest::InserisciRiga(const RigaTest& r) {
    // The values are bound by position and must follow the column list below. The offer row's id
    // goes in twice, also as IDTEMPLATE, and NPANNELLI starts at 1 until AggiornaTotaliRiga
    // replaces it.
    QVariantList valori{r.idTest,
                        r.idOfferta,
                        r.idRigaOfferta,
                        r.sigla,
                        prezzo(r.prezzo),
                        r.nSezioni,
                        r.sezioniCalcolate ? 1 : 0,
                        cifra(r.peso),
                        r.idMacchina,
                        r.tipoPannello,
                        r.lunghezza,
                        r.idRigaOfferta,
                        1,
                        r.portata,
                        r.classeEnergetica,
                        r.altezza,
                        r.base};
    // These fill the last nine columns, VERDBM to VEREBM, so the list must hold nine texts in that
    // order to match the placeholders.
    for (const QString& v : r.versioniDll)
        valori << v;
    return m_cmd.InsertAndGetMaxId(
        QStringLiteral(
            "INSERT INTO [TEST ROWS] (IDTEST, IDOFFER, IDRIGAOFFER, SIGLA, PREZZO, NSEZIONI, "
            "ISVALIDSTATUS, PESO, IDMACCHINA, TIPOPANNELLO, LUNGHEZZA, IDTEMPLATE, NPANNELLI, PORTATA, "
            "CLASSEE, ALTEZZA, BASE, VERDBM, VEROMBRIVEXSTAT, VEROMBRIVEXROT, VERHEATEX, "
            "VERKLINGENBURG, VERSIRE, VERINTERSAM, VERROENEST, VEREBM) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        QStringLiteral("TEST ROWS"), QStringLiteral("IDTESTROW"), valori);
}

bool CRisultatiTest::AggiornaTotaliRiga(int idTestRow, double totOre, double costoOre,
                                        const TotaliPannelli& pannelli) {
    return m_cmd.ExecuteSql(
        QStringLiteral("UPDATE [TEST ROWS] SET TOTORE = ?, COSTOORE = ?, NPANNELLI = ?, MQPANNELLI = ? "
                       "WHERE IDTESTROW = ?"),
        {cifra(totOre), cifra(costoOre), pannelli.numero, cifra(pannelli.mq), idTestRow});
}

int CRisultatiTest::InserisciSezione(const RigaSezioneTest& r) {
    return m_cmd.InsertAndGetMaxId(
        QStringLiteral(
            "INSERT INTO [TEST ROWS - SEZIONI] (IDTEST, IDTESTROW, IDSEZ, PREZZO, ORE, PESO, DPSEZ, LEN, "
            "MQ, PROGR) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        QStringLiteral("TEST ROWS - SEZIONI"), QStringLiteral("IDTESTROWSEZ"),
        {r.idTest, r.idTestRow, r.idSezione, cifra(r.prezzo), cifra(r.ore), cifra(r.peso),
         cifra(r.perditaCarico), r.lunghezza, cifra(r.lamierati), r.posizione});
}

int CRisultatiTest::InserisciPannello(const RigaPannelloTest& r) {
    return m_cmd.InsertAndGetMaxId(
        QStringLiteral(
            "INSERT INTO [TEST ROWS - PANNELLI] (IDTEST, IDTESTROW, IDMOD, IDFACE, X, Y, DOOR, EMPTY, "
            "MATINT, MATEST, SPESSINT, SPESSEST, SPESS) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        QStringLiteral("TEST ROWS - PANNELLI"), QStringLiteral("IDTESTPANNELLO"),
        {r.idTest, r.idTestRow, r.modulo, r.faccia, cifra(r.x), cifra(r.y), r.porta, r.vuoto ? 1 : 0,
         r.matInterno, r.matEsterno, cifra(r.spessoreInterno), cifra(r.spessoreEsterno), cifra(r.spessore)});
}

// A result of 0 means the test has no rows, while -1 means the count could not be read.
int CRisultatiTest::ContaRighe(int idTest) {
    if (!m_cmd.OpenQuery(QStringLiteral("SELECT COUNT(IDTEST) FROM [TEST ROWS] WHERE IDTEST = ?"),
                         {idTest}) ||
        !m_cmd.HasRow())
        return -1;
    return m_cmd.GetInt(1);
}

bool CRisultatiTest::ScriviLogF9(const RigaLogF9& r) {
    return m_cmd.ExecuteSql(
        QStringLiteral(
            "INSERT INTO [LOG F9] (COMPANY, DATA, STATUS, TIME, NUNIT, NUNITVALIDO, IDVALIDO, IDCORRENTE) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
        {qint64(std::llround(r.company)), DataLogF9(r.giorno), r.status, r.millisecondi, r.nUnita,
         r.nUnitaValido, r.idValido, r.idCorrente});
}

bool CRisultatiTest::EliminaRisultati(int idTest, bool ancheTest) {
    // TEST MAIN must stay last: without ancheTest the loop stops after five tables, and the test
    // keeps its entry with its STATUS and RESULT. A table added here also changes the two counts
    // below.
    static const char* const kTabelle[] = {
        "TEST ROWS",           "TEST ROWS - PANNELLI", "TEST ROWS - SECTDETAILS",
        "TEST ROWS - SEZIONI", "TEST TEMPI",           "TEST MAIN"};
    if (!m_cmd.BeginTransaction()) return false;
    const int n = ancheTest ? 6 : 5;
    for (int i = 0; i < n; ++i) {
        const QString sql =
            QStringLiteral("DELETE FROM [%1] WHERE IDTEST = ?").arg(QLatin1String(kTabelle[i]));
        // The first failed deletion undoes the earlier ones, so a test is not left with part of
        // its results.
        if (!m_cmd.ExecuteSql(sql, {idTest})) {
            m_cmd.Abort();
            return false;
        }
    }
    return m_cmd.Commit();
}

int CRisultatiTest::StatusTest(int idTest) {
    if (!m_cmd.OpenQuery(QStringLiteral("SELECT STATUS FROM [TEST MAIN] WHERE IDTEST = ?"), {idTest}) ||
        !m_cmd.HasRow())
        return -1;
    return m_cmd.GetInt(1);
}

bool CRisultatiTest::RendiValido(int idTest, double company, const QString& tester) {
    if (!m_cmd.BeginTransaction()) return false;
    // The company's tests are cleared before the new one is set; in reverse order the clearing
    // would also take the mark from the test just validated. If the first update fails, the second
    // is not tried.
    const bool ok =
        m_cmd.ExecuteSql(QStringLiteral("UPDATE [TEST MAIN] SET STATUS = 0 WHERE CLIENTE = ?"),
                         {TestoCompany(company)}) &&
        m_cmd.ExecuteSql(
            QStringLiteral("UPDATE [TEST MAIN] SET RESULT = 1, STATUS = 1, USERNAME = ? WHERE IDTEST = ?"),
            {tester, idTest});
    if (!ok) {
        m_cmd.Abort();
        return false;
    }
    return m_cmd.Commit();
}

// Clears only the given old test, not the whole company as RendiValido does, and leaves USERNAME
// unchanged.
bool CRisultatiTest::SostituisciValido(int idValido, int idNuovo) {
    if (!m_cmd.BeginTransaction()) return false;
    const bool ok =
        m_cmd.ExecuteSql(QStringLiteral("UPDATE [TEST MAIN] SET STATUS = 0 WHERE IDTEST = ?"), {idValido}) &&
        m_cmd.ExecuteSql(QStringLiteral("UPDATE [TEST MAIN] SET STATUS = 1, RESULT = 1 WHERE IDTEST = ?"),
                         {idNuovo});
    if (!ok) {
        m_cmd.Abort();
        return false;
    }
    return m_cmd.Commit();
}

// STATUS is untouched: a positive test does not become the valid one by this.
bool CRisultatiTest::ImpostaPositivo(int idTest) {
    return m_cmd.ExecuteSql(QStringLiteral("UPDATE [TEST MAIN] SET RESULT = 1 WHERE IDTEST = ?"), {idTest});
}

} // namespace zan
