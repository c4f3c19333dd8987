/*
 * Judges a regression test by comparing its stored rows with those of the valid test, and keeps
 * the lists, label and cell colours that show the outcome. After a run, DopoRun reloads the list
 * of tests, decides whether there is something to judge, calls CompareWithValidTest and writes a
 * log row. The comparison fills m_mappa with percentages keyed by cell, and ColoreCellaRisultati
 * later turns them into colours; it needs the results list loaded beforehand to find the rows.
 * Valida and Elimina ask the user, change the stored tests and reload the lists they affect. The
 * remaining functions archive a validated test's documents, find and compare PDFs, check filter
 * frames and import the current offer into the test offers.
 */
#include "reports/TestJudgement.h"

#include "foundation/db/DBCmd.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/profile/Profile.h"
#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "platform/ui/Notifier.h"
#include "reports/TestRunner.h"

#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>
#include <cmath>

namespace zan {

namespace {

// The Italian text is the fallback for the id. It is read as UTF-8 because some of the literals
// hold accented letters.
QString testo(qint32 id, const char* italiano) {
    return theTextTable.TextOr(id, QString::fromUtf8(italiano));
}

QString titoloTestValido() {
    return testo(53206, "Test valido");
}
QString titoloTelai() {
    return testo(53218, "Test telai filtri");
}

// Holds the installed program launcher. While it is empty, ConfrontaPdf starts the program through
// QProcess.
AvvioProgramma& avvio() {
    static AvvioProgramma a;
    return a;
}
// Holds the installed file opener. While it is empty, TestTelaiFiltri uses the desktop service.
AperturaFile& apertura() {
    static AperturaFile a;
    return a;
}

// Brings a folder to one form so that names can simply be appended: " C:\Doc " becomes "C:/Doc/".
// An empty folder stays empty, because a lone "/" would mean the root; ArchiviaTestValidato tests
// for that.
QString conBarra(QString cartella) {
    cartella = cartella.trimmed();
    cartella.replace(u'\\', u'/');
    if (!cartella.isEmpty() && !cartella.endsWith(u'/')) cartella += u'/';
    return cartella;
}

// Copies a folder tree over the target and stops at the first failure, leaving what was already
// copied. Files that exist only in the target are not removed.
bool copiaCartella(const QString& da, const QString& a) {
    if (!QDir().mkpath(a)) return false;
    QDirIterator it(da, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    const QDir base(da);
    while (it.hasNext()) {
        const QString p = it.next();
        // The path relative to the source is rebuilt under the target, so "OFFERID12/PDF/x.pdf"
        // keeps its place in the tree.
        const QString dest = QDir(a).filePath(base.relativeFilePath(p));
        if (it.fileInfo().isDir()) {
            // Folders are visited as entries of their own, so empty ones are copied too.
            if (!QDir().mkpath(dest)) return false;
        } else {
            // QFile::copy does not overwrite an existing file, so archiving the same test again
            // would fail without this removal.
            QFile::remove(dest);
            if (!QFile::copy(p, dest)) return false;
        }
    }
    return true;
}

} // namespace

// ---- lists ---------------------------------------------------------------------------

QString TabellaTest::Testo(int riga, int colonna) const {
    if (colonna < 1 || colonna > NumeroColonne()) return {};
    // Row 0 is the header row and data rows start at 1, as in Valore. The column has been checked
    // above, so the index is valid.
    if (riga == 0) return colonne.at(colonna - 1);
    const QVariant v = Valore(riga, colonna);
    if (!v.isValid() || v.isNull()) return {};
    // Doubles are formatted here with fifteen significant digits, so that a value such as
    // 1234567.5 is not shortened.
    if (v.typeId() == QMetaType::Double) return QString::number(v.toDouble(), 'g', 15);
    return v.toString();
}

// Gives an invalid QVariant, rather than failing, for row 0, for a position outside the table and
// for a row with fewer values than columns.
QVariant TabellaTest::Valore(int riga, int colonna) const {
    if (riga < 1 || riga > NumeroRighe() || colonna < 1) return {};
    const QVariantList& r = righe[size_t(riga - 1)];
    return colonna <= r.size() ? r.at(colonna - 1) : QVariant();
}

// The column order is part of the contract: CompareWithValidTest walks from kColPrezzo to
// kColNSezioni, so PREZZO, PESO, LUNGHEZZA, NPANNELLI and NSEZIONI must stay side by side in this
// order.
QString QueryLista(ListaTest lista) {
    if (lista == ListaTest::Risultati)
        return QStringLiteral(
            "SELECT DATA, VERSIONE, SIGLA, PREZZO, PESO, LUNGHEZZA, NPANNELLI, NSEZIONI, IDOFFER, "
            "IDRIGAOFFER "
            "FROM [INFO ULTIMO TEST VALIDO] WHERE IDCLIENTE = ? ORDER BY IDOFFER, IDRIGAOFFER");
    // Tests of the same second keep the newer one first.
    return QStringLiteral(
        "SELECT DATA, RESULT, USERNAME, VERSIONE, IDTEST FROM [TEST MAIN] WHERE CLIENTE = ? "
        "ORDER BY DATA DESC, IDTEST DESC");
}

int LarghezzaColonna(ListaTest lista, int colonna, const QString& intestazione, int massimo) {
    static const int kRisultati[] = {14, 14, 25, 10, 10, 10, 10, 10};
    static const int kPrecedenti[] = {10, 5, 10, 20, 10};
    int propria = 0;
    if (lista == ListaTest::Risultati && colonna >= 1 && colonna <= 8) propria = kRisultati[colonna - 1];
    if (lista == ListaTest::Precedenti && colonna >= 1 && colonna <= 5) propria = kPrecedenti[colonna - 1];
    // The wider of header and table width wins, then the limit applies. Column 3 of the results
    // with a five-letter header gets 25, or 20 if `massimo` is 20. Columns outside the tables take
    // the header's length.
    return std::min(std::max(int(intestazione.size()), propria), massimo);
}

QString ChiaveCella(int riga, int colonna) {
    // Row 3, column 4 gives "R3C4". The comparison writes and the colouring looks up with this
    // same function, so the two cannot drift apart.
    return QStringLiteral("R%1C%2").arg(riga).arg(colonna);
}

// Takes the whole percentage stored by CompareWithValidTest; it is positive when the listed valid
// figure is larger than the new one. The order of the tests matters: by the time d <= 3 is
// reached, just 2 and 3 are left.
std::optional<Rgb> ColorePercentuale(int d) {
    if (d == 0 || d == -1) return Rgb{192, 255, 192};
    if (d >= -3 && d <= -2) return Rgb{255, 128, 128};
    if (d >= -10 && d <= -4) return Rgb{255, 128, 0};
    if (d < -10) return Rgb{255, 0, 0};
    if (d == 1) return Rgb{0, 128, 64};
    if (d <= 3) return Rgb{255, 192, 192};
    return Rgb{255, 192, 128};
}

std::optional<Rgb> ColoreCellaRisultati(const MappaDifferenze& mappa, int riga, int colonna,
                                        const QString& testo) {
    if (riga <= 0) return std::nullopt;
    const auto it = mappa.find(ChiaveCella(riga, colonna));
    // A recorded difference takes precedence over the colours for a price of -1 and a weight of 0
    // below.
    if (it != mappa.end()) return ColorePercentuale(it->second);
    bool ok = false;
    const double v = testo.trimmed().toDouble(&ok);
    // The `ok` flag keeps an empty or non-numeric cell from counting as 0, so a missing weight is
    // not painted yellow.
    if (ok && colonna == kColPrezzo && v == -1) return Rgb{255, 0, 0};
    if (ok && colonna == kColPeso && v == 0) return Rgb{255, 255, 0};
    return std::nullopt;
}

std::optional<Rgb> ColoreCellaPrecedenti(int riga, int colonna, const QString& testo) {
    if (riga <= 0 || colonna != kColResult) return std::nullopt;
    // Non-zero is green. An empty or unreadable result converts to 0 and is therefore painted red,
    // like a stored 0.
    return testo.trimmed().toDouble() != 0 ? Rgb{0, 255, 0} : Rgb{255, 0, 0};
}

QString TestoTestInCorso() {
    return testo(53201, "Test is running ...");
}
QString TestoPositivo() {
    return testo(53204, "Non sono state riscontrate differenze. Risultato test: POSITIVO");
}
QString TestoNegativo() {
    return testo(53203, "Sono state riscontrate differenze. Risultato test: NEGATIVO");
}
QString TestoDurata(qint64 millisecondi) {
    // Always in seconds with one decimal, also beyond a minute: 83400 ms gives "83.4 sec".
    return QString::asprintf("%.1f sec", double(millisecondi) / 1000.0);
}

// ---- judgement -----------------------------------------------------------------------

CGiudizioTest::CGiudizioTest(CDBCmdBase& risultati, double company)
    : m_cmd(risultati), m_righe(risultati), m_company(company) {}

bool CGiudizioTest::CaricaLista(ListaTest lista) {
    TabellaTest& t = lista == ListaTest::Risultati ? m_risultati : m_precedenti;
    // The old rows go before the query runs, so after a failure the list is empty rather than
    // stale.
    t = {};
    if (!m_cmd.OpenQuery(QueryLista(lista), {TestoCompany(m_company)})) return false;
    // Headers come from the query itself, and the number of headers then sets how many values are
    // read from each row.
    for (int c = 1; c <= m_cmd.GetColumnCount(); ++c)
        t.colonne << m_cmd.GetColumnName(c);
    for (bool riga = m_cmd.HasRow(); riga; riga = m_cmd.MoveNext()) {
        QVariantList valori;
        for (int c = 1; c <= t.NumeroColonne(); ++c)
            valori << m_cmd.GetValue(c);
        t.righe.push_back(std::move(valori));
    }
    m_cmd.CloseQuery();
    return true;
}

int CGiudizioTest::IdTestValido() {
    return m_righe.IdTestValidoPerCompany(m_company);
}

// Collects the machines stored in both tests whose figures differ. The inner join leaves out a
// machine held by just one of them; added machines are noticed later, by the row counts.
bool CGiudizioTest::CoppieDiverse(int idValido, int idTest, std::vector<CoppiaDiversa>& coppie) {
    coppie.clear();
    // Exact inequality, a value against a missing one included.
    static const QString kSql = QStringLiteral(
        "SELECT v.IDTEST, v.IDOFFER, v.IDRIGAOFFER, t.IDTEST, t.PREZZO, t.PESO, t.LUNGHEZZA, t.NPANNELLI, "
        "t.NSEZIONI, t.CLASSEE, t.ALTEZZA, t.BASE FROM [TEST ROWS] AS v INNER JOIN [TEST ROWS] AS t ON "
        "t.IDTEST = ? AND t.IDOFFER = v.IDOFFER AND t.IDRIGAOFFER = v.IDRIGAOFFER WHERE v.IDTEST = ? AND ("
        "v.PREZZO IS NOT t.PREZZO OR v.PESO IS NOT t.PESO OR v.LUNGHEZZA IS NOT t.LUNGHEZZA OR "
        "v.NPANNELLI IS NOT t.NPANNELLI OR v.NSEZIONI IS NOT t.NSEZIONI OR v.TOTORE IS NOT t.TOTORE OR "
        "v.COSTOORE IS NOT t.COSTOORE OR v.MQPANNELLI IS NOT t.MQPANNELLI OR v.CLASSEE IS NOT t.CLASSEE OR "
        "v.ALTEZZA IS NOT t.ALTEZZA OR v.BASE IS NOT t.BASE) ORDER BY v.IDOFFER, v.IDRIGAOFFER");
    // The new test is bound first because its question mark, in the ON clause, comes before the
    // one for the valid test.
    if (!m_cmd.OpenQuery(kSql, {idTest, idValido})) return false;
    for (bool riga = m_cmd.HasRow(); riga; riga = m_cmd.MoveNext()) {
        CoppiaDiversa c;
        c.idTestValido = m_cmd.GetInt(1);
        c.idOfferta = m_cmd.GetInt(2);
        c.idRigaOfferta = m_cmd.GetInt(3);
        c.idTest = m_cmd.GetInt(4);
        c.prezzo = m_cmd.GetDouble(5);
        c.peso = m_cmd.GetDouble(6);
        c.lunghezza = m_cmd.GetDouble(7);
        c.nPannelli = m_cmd.GetDouble(8);
        c.nSezioni = m_cmd.GetDouble(9);
        c.classeE = m_cmd.GetDouble(10);
        c.altezza = m_cmd.GetDouble(11);
        c.base = m_cmd.GetDouble(12);
        coppie.push_back(c);
    }
    m_cmd.CloseQuery();
    return true;
}

// Gives Nessuno when there is no valid test or the query fails, and Negativo as soon as one common
// machine differs. Otherwise the verdict is positive, and after a run the user may be asked what
// to do with the stored rows.
Verdetto CGiudizioTest::CompareWithValidTest(int idTest, int idValido, bool dopoRun,
                                             const OpzioniGiudizio& opzioni) {
    // Returns before anything is cleared, so the label and colours of the previous comparison
    // stay.
    if (idValido == -1) return Verdetto::Nessuno;
    m_mappa.clear();
    m_etichetta.clear();
    std::vector<CoppiaDiversa> coppie;
    if (!CoppieDiverse(idValido, idTest, coppie)) return Verdetto::Nessuno;

    if (!coppie.empty()) {
        m_etichetta = TestoNegativo();
        for (const CoppiaDiversa& c : coppie) {
            int riga = 0;
            for (int r = 1; r <= m_risultati.NumeroRighe(); ++r)
                if (m_risultati.Valore(r, kColIdRiga).toInt() == c.idRigaOfferta) {
                    riga = r;
                    break;
                }
            // A machine not in the list has no cell to colour, but the verdict stays negative. The
            // same holds for a difference in TOTORE, COSTOORE or MQPANNELLI, which are compared
            // but not among the five columns coloured here.
            if (riga == 0) continue;
            // The stored figures, not the list's integer texts: a change below
            // one unit still shows.
            const double nuovi[] = {c.prezzo, c.peso, c.lunghezza, c.nPannelli, c.nSezioni};
            for (int col = kColPrezzo; col <= kColNSezioni; ++col) {
                const double g = m_risultati.Valore(riga, col).toDouble();
                const double t = nuovi[col - kColPrezzo];
                // A new figure of 0 cannot be the divisor below, so its cell gets no entry.
                if (t == 0 || g == t) continue;
                // A listed 100 against a new 80 gives 25, and against a new 200 gives -50.
                // Truncation turns 1000 against 1004 into 0; the entry is still stored, so the
                // cell gets the colour for 0 instead of looking unchanged.
                m_mappa[ChiaveCella(riga, col)] = int(std::trunc((std::fabs(g / t) - 1.0) * 100.0));
            }
        }
        return Verdetto::Negativo;
    }

    const int nV = m_righe.ContaRighe(idValido);
    const int nT = m_righe.ContaRighe(idTest);
    m_etichetta = TestoPositivo();
    // A comparison asked for outside a run stops here: it asks nothing and changes nothing in the
    // database.
    if (!dopoRun) return Verdetto::Positivo;

    // A run that closes the program afterwards is left alone: nothing is asked.
    if (nT > nV && opzioni.salvaTest && !opzioni.chiudiDopoRun) {
        const int risposta = MessageBox(
            testo(53207, "Il set di risultati corrente ha più macchine del test valido per le verifiche.\n"
                         "Utilizzare i risultati del test come test valido per le verifiche?"),
            titoloTestValido(), MsgButtons::YesNo, MsgIcon::Question);
        if (risposta == IDYES) {
            // If the replacement fails, the verdict is still positive but the valid test is not
            // reported as changed.
            if (!m_righe.SostituisciValido(idValido, idTest)) return Verdetto::Positivo;
            qInfo("Test %d made the valid test in place of test %d", idTest, idValido);
            m_etichetta = testo(53205, "Risultato test: POSITIVO. Aggiunte nuove macchine");
            // The list shows the valid test's figures, so it has to be read again once another
            // test has taken that role.
            CaricaLista(ListaTest::Risultati);
            return Verdetto::PositivoNuoveMacchine;
        }
    } else if (!opzioni.chiudiDopoRun) {
        const QString domanda =
            idTest == idValido
                ? testo(53208, "Verranno eliminate le righe del test attualmente valido.\nContinuare?\n"
                               "[IDTEST VALIDO = %1]\n[IDTEST = %2]")
                : testo(53209, "Verranno eliminate le righe del test corrente.\nContinuare?\n"
                               "[IDTEST VALIDO = %1]\n[IDTEST = %2]");
        // The deletion comes second in the condition, so it runs only after a Yes.
        if (MessageBox(domanda.arg(idValido).arg(idTest), titoloTestValido(), MsgButtons::YesNo,
                       MsgIcon::Question) == IDYES &&
            m_righe.EliminaRisultati(idTest))
            qInfo("Result rows of test %d deleted after a positive judgement", idTest);
    }
    m_etichetta = TestoPositivo();
    // Also reached when the user answered No, and when the program closes after the run, in which
    // case no question was asked.
    if (m_righe.ImpostaPositivo(idTest)) qInfo("Test %d judged positive", idTest);
    return Verdetto::Positivo;
}

CGiudizioTest::EsitoRun CGiudizioTest::DopoRun(const infoTestRun& info, int idValidoScelto,
                                               const OpzioniGiudizio& opzioni, qint64 millisecondi,
                                               const QDate& oggi) {
    EsitoRun e;
    e.idTest = info.m_nIdTest;
    // Done before the early returns, so a newly stored test appears in the list even when it is
    // not judged.
    CaricaLista(ListaTest::Precedenti);
    // A run on the current machine or one that prints offer documents has nothing to compare; it
    // returns with just the test id set.
    if (info.m_bMacchinaCorrente || info.m_bStampaDocOfferta) return e;
    e.idValido = info.m_nIdTestValido;
    e.chiudi = opzioni.chiudiDopoRun;
    // A run that was to store a test and stored none failed (it said why):
    // nothing to call positive.
    if (info.m_bSalvaTest && e.idTest == -1) return e;
    e.giudicato = true;
    if (e.idValido == -1) {
        // Verification off, or no valid test: positive without comparison.
        if (e.idTest != -1) m_righe.ImpostaPositivo(e.idTest);
        CaricaLista(ListaTest::Risultati);
        CaricaLista(ListaTest::Precedenti);
        m_etichetta = TestoPositivo();
        e.verdetto = Verdetto::Positivo;
        return e;
    }
    if (e.idTest == -1) {
        // Nothing was stored: there is no test to judge.
        e.giudicato = false;
        return e;
    }
    // A valid test picked by the user takes precedence over the one the run was started with. The
    // log below uses the same id.
    const int valido = idValidoScelto > -1 ? idValidoScelto : e.idValido;
    e.verdetto = CompareWithValidTest(e.idTest, valido, true, opzioni);
    RigaLogF9 log;
    log.company = m_company;
    log.giorno = oggi;
    // Must be read after the comparison, since that is where a positive status gets stored.
    log.status = m_righe.StatusTest(e.idTest);
    log.millisecondi = millisecondi;
    log.nUnitaValido = m_righe.ContaRighe(valido);
    log.nUnita = m_righe.ContaRighe(e.idTest);
    log.idValido = valido;
    log.idCorrente = e.idTest;
    m_righe.ScriviLogF9(log);
    // A second reload, because the judgement may have changed the status shown in the list.
    CaricaLista(ListaTest::Precedenti);
    return e;
}

bool CGiudizioTest::Valida(int idTest, const QString& tester) {
    if (MessageBox(testo(53210, "Si vuole rendere VALIDO il test %1 ?").arg(idTest), {}, MsgButtons::YesNo,
                   MsgIcon::Question) != IDYES)
        return false;
    const bool ok = m_righe.RendiValido(idTest, m_company, tester);
    // The list of tests is reloaded even after a failure, to show what is really stored. The
    // results list depends on which test is valid, so it is read again only after a success.
    CaricaLista(ListaTest::Precedenti);
    if (ok) CaricaLista(ListaTest::Risultati);
    return ok;
}

bool CGiudizioTest::Elimina(int idTest, int idValido) {
    // The dialog forgets its valid test while a run goes on: the stored one counts too.
    if (idTest == idValido || idTest == m_righe.IdTestValidoPerCompany(m_company)) {
        MessageBox(testo(53211, "Non è possibile eliminare il test valido.\nOperazione annullata"), {},
                   MsgButtons::Ok, MsgIcon::Warning);
        return false;
    }
    if (MessageBox(testo(53212, "Si vuole ELIMINARE il test %1 e tutte i relativi risultati ?").arg(idTest),
                   {}, MsgButtons::YesNo, MsgIcon::Question) != IDYES)
        return false;
    const bool ok = m_righe.EliminaRisultati(idTest, true);
    CaricaLista(ListaTest::Precedenti);
    return ok;
}

// ---- archive and PDFs ----------------------------------------------------------------

bool ArchiviaTestValidato(const QString& cartellaDocumenti, double company, const QString& percorsoRisultati,
                          int idTest) {
    const QString da = conBarra(cartellaDocumenti) + QStringLiteral("TEST/CL%1").arg(TestoCompany(company));
    const QString a = conBarra(percorsoRisultati) + QStringLiteral("TEST%1").arg(idTest);
    // The results path is tested before copying: if it were empty, the target would be a bare
    // "TEST12" relative to the working directory.
    if (!QFileInfo(da).isDir() || conBarra(percorsoRisultati).isEmpty() || !copiaCartella(da, a)) {
        MessageBox(testo(53226, "Impossibile archiviare i documenti del test %1 in %2.")
                       .arg(idTest)
                       .arg(QDir::toNativeSeparators(a)),
                   {}, MsgButtons::Ok, MsgIcon::Error);
        return false;
    }
    return true;
}

QString NomePdfDettaglioCorrente(const QString& cartellaOfferta, const QString& utente, int posizione,
                                 int idOfferta, int idRiga, int portata) {
    return conBarra(cartellaOfferta) + QStringLiteral("PDF/") +
           NomePdfDettaglioTest(utente, posizione, idOfferta, idRiga, portata);
}

// Unlike TrovaPdfInCartella it tells the user when something is missing, and it takes the last
// matching name instead of the first. Both failures return an empty path, which ConfrontaPdf
// reports as a file that cannot be opened.
QString FindValidTestPdf(const QString& percorsoRisultati, int idTestValido, int idOfferta, int idRiga,
                         double portata) {
    const QString cartella = CartellaTestArchiviata(percorsoRisultati, idTestValido, QualeCartella::Ultima);
    if (cartella.isEmpty()) {
        MessageBox(testo(53214, "Unable to find the directory of the last validated test."));
        return {};
    }
    const QDir pdf(QStringLiteral("%1/OFFERID%2/PDF").arg(cartella).arg(idOfferta));
    // For offer 12, row 3 and a flow of 1500 this is "DettaglioPrezzi12-3-1500"; the flow is
    // rounded to a whole number.
    const QString nome = QString::asprintf("DettaglioPrezzi%d-%d-%.0f", idOfferta, idRiga, portata);
    const QStringList voci = pdf.entryList(QDir::Files, QDir::Name);
    // The names are sorted ascending, so walking backwards finds the highest one first.
    for (qsizetype i = voci.size() - 1; i >= 0; --i)
        if (ContieneNumeroIntero(voci.at(i), nome)) return pdf.filePath(voci.at(i));
    MessageBox(testo(53215, "Unable to find the PDF file of the last validated test."));
    return {};
}

QString ProgrammaConfrontoPdf(const Profile& profile, const QString& cartellaProgramma) {
    const QString valore =
        profile.GetProfileString(QStringLiteral("Path"), QLatin1String(kChiaveConfrontoPdf)).trimmed();
    // Without a configured value, the program is expected in the PDFCOMPARE folder below the
    // program's own.
    if (valore.isEmpty()) return conBarra(cartellaProgramma) + QStringLiteral("PDFCOMPARE/pdfcompare");
    QString p = resolveFolder(valore, conBarra(cartellaProgramma));
    // The value names a program and not a folder, so trailing slashes must go before it can be
    // started.
    while (p.endsWith(u'/'))
        p.chop(1);
    return p;
}

void SetAvvioProgramma(AvvioProgramma a) {
    avvio() = std::move(a);
}

bool ConfrontaPdf(const QString& programma, const QString& pdfCorrente, const QString& pdfValido) {
    QFile a(pdfCorrente), b(pdfValido);
    // Opening both files proves that they exist and can be read before the external program is
    // started; their content is not read here.
    if (pdfCorrente.isEmpty() || pdfValido.isEmpty() || !a.open(QIODevice::ReadOnly) ||
        !b.open(QIODevice::ReadOnly)) {
        MessageBox(testo(53216, "An error has occured while opening one of the PDF files.\n"
                                "Please check if they exists."),
                   {}, MsgButtons::Ok, MsgIcon::Error);
        return false;
    }
    // The order is fixed: the current PDF first, the valid test's second.
    const QStringList argomenti{pdfCorrente, pdfValido};
    // The program is started detached and lives on by itself. True means that it started, not that
    // the PDFs are equal.
    const bool avviato =
        avvio() ? avvio()(programma, argomenti) : QProcess::startDetached(programma, argomenti);
    if (!avviato)
        MessageBox(testo(53227, "Impossibile avviare il programma di confronto PDF %1.")
                       .arg(QDir::toNativeSeparators(programma)),
                   {}, MsgButtons::Ok, MsgIcon::Error);
    return avviato;
}

// ---- filter frames -------------------------------------------------------------------

bool TelaiFiltriFuoriTolleranza(CDBCmdBase& macchine, QStringList& righe) {
    righe.clear();
    // A frame must exceed its filter by 15 to 50 in both B and A, limits included. A filter of 592
    // with a frame of 610 differs by 18 and passes; a frame of 600 differs by 8 and is listed.
    // Inactive filters are left out.
    static const QString kSql = QStringLiteral(
        "SELECT f.IDFILTRO, f.TIPO, f.EFFICIENZA, f.DIMB, f.DIMA, f.DIMC, f.IDDIMTELAIO, f.CODICEPREZZO, "
        "f.ATTIVO, t.DIMBTEL, t.DIMATEL, t.DIMCTEL, t.MATERIALE, t.CODICE, t.PESO, t.NOMEBLOCCOTEL, "
        "t.IDMATERIALE FROM INFOFILTRI AS f INNER JOIN [TELAI PER FILTRI] AS t ON f.IDDIMTELAIO = t.IDTELAIO "
        "WHERE f.ATTIVO <> 0 AND ((t.DIMBTEL - f.DIMB) < 15 OR (t.DIMBTEL - f.DIMB) > 50 OR "
        "(t.DIMATEL - f.DIMA) < 15 OR (t.DIMATEL - f.DIMA) > 50) ORDER BY f.IDFILTRO");
    if (!macchine.OpenQuery(kSql)) return false;
    for (bool riga = macchine.HasRow(); riga; riga = macchine.MoveNext())
        righe << QStringLiteral(
                     "IDFILTRO: %1 - TIPO: %2 - EFFICIENZA: %3 - DIMAxDIMBxDIMC: %4x%5x%6 - CODICE: %7")
                     .arg(macchine.GetInt(1))
                     .arg(macchine.GetInt(2))
                     .arg(macchine.GetInt(3))
                     .arg(macchine.GetInt(5))
                     .arg(macchine.GetInt(4))
                     .arg(macchine.GetInt(6))
                     .arg(macchine.GetText(8));
    macchine.CloseQuery();
    return true;
}

void SetAperturaFile(AperturaFile a) {
    apertura() = std::move(a);
}

// Returns the path of the written report. An empty result covers a failed query, no discrepancies
// and a file that could not be written; the last two also show a message.
QString TestTelaiFiltri(CDBCmdBase& macchine, const QString& cartellaDocumenti) {
    QStringList righe;
    if (!TelaiFiltriFuoriTolleranza(macchine, righe)) return {};
    if (righe.isEmpty()) {
        MessageBox(testo(53217, "Nessun errore rilevato!"), titoloTelai(), MsgButtons::Ok,
                   MsgIcon::Information);
        return {};
    }
    const QString file = conBarra(cartellaDocumenti) + QStringLiteral("TEST/testTelaiFiltri.txt");
    MessageBox(testo(53219, "Ci sono discrepanze nelle dimensioni dei filtri rispetto ai telai associati.\n"
                            "Verificare i telai dei filtri indicati in %1.")
                   .arg(QDir::toNativeSeparators(file)),
               titoloTelai(), MsgButtons::Ok, MsgIcon::Warning);
    QFile f(file);
    QByteArray testoFile;
    for (const QString& r : righe)
        testoFile += r.toUtf8() + '\n';
    // The folder is created first, as it may not exist yet. The flush is part of the test because
    // buffered data can still fail to reach the disk after write has accepted it.
    if (!QDir().mkpath(QFileInfo(file).path()) || !f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        f.write(testoFile) != testoFile.size() || !f.flush()) {
        MessageBox(testo(53228, "Impossibile scrivere il file %1.").arg(QDir::toNativeSeparators(file)),
                   titoloTelai(), MsgButtons::Ok, MsgIcon::Error);
        return {};
    }
    // Closed before another program is asked to open it.
    f.close();
    if (apertura())
        apertura()(file);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(file));
    return file;
}

// ---- the current offer into the test offers ------------------------------------------

int AggiungiOffertaATest(COffer& offerta, CDBCmdBase& offerteTest) {
    // An id of -1 means that the offer or its row has not been saved yet, so there is nothing
    // stored to export.
    if (offerta.IDOffer == -1 || offerta.IDOfferRighe == -1) {
        MessageBox(testo(53220, "Salvare l'offerta corrente prima di esportarla"));
        return -1;
    }
    if (MessageBox(testo(53221, "Confermare inserimento offerta corrente in database di TEST ?"), {},
                   MsgButtons::YesNo, MsgIcon::Question) != IDYES)
        return -1;
    // The message goes out before the export file is opened below; keep this order, as the import
    // needs that file.
    messageBus().send(msg::TestExport, 0, 1);
    const QString file = offerta.GetFileEsportazione();
    // The temporary QFile just checks that the export file can be read, and is closed again at the
    // end of the condition.
    if (!QFile(file).open(QIODevice::ReadOnly) ||
        !offerteTest.OpenQuery(QStringLiteral("SELECT MAX(PROGR) FROM OFFERTE WHERE ANNO = ?"),
                               {QDate::currentDate().year()})) {
        MessageBox(testo(53222, "Errore in importazione offerta"), {}, MsgButtons::Ok, MsgIcon::Error);
        return -1;
    }
    // The import stamps the current year: the number is the next of that year.
    bool nullo = true;
    // For a year without offers MAX gives a null, and without a row the flag keeps its initial
    // true. Both lead to number 1 below, while a highest number of 41 leads to 42.
    const int massimo = offerteTest.HasRow() ? offerteTest.GetInt(1, &nullo) : 0;
    offerteTest.CloseQuery();
    const short progr = short(nullo || massimo < 0 ? 1 : massimo + 1);
    int idFile = -1, idNuova = -1;
    // Any result other than 0 counts as a failed import. The caller then gets -1, the same value
    // as after a refusal, instead of the new offer's id.
    if (offerta.ImportOfferta(file, idFile, idNuova, progr, 0, &offerteTest) != 0) return -1;
    return idNuova;
}

} // namespace zan
