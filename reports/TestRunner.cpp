/*
 * Runs the offer regression test on one shared COffer: units are recalculated, their documents are
 * written into the company's test folder and, on request, their figures go into the results
 * database. `EseguiTest` makes the company folder and then picks one way: the documents of the
 * current offer, the unit now loaded, or the rows of the test offers database. `Esecuzione` holds
 * that offer, the context and the run record for the whole run, and `RipristinoOfferta` puts the
 * offer's test state back when a way ends. In the database way each unit row is loaded, sized,
 * recalculated at each velocity step, documented and then stored, with the result rows inside one
 * transaction. `DumpRisultatiTest` turns a stored test into text that does not depend on the row
 * keys.
 */
#include "reports/TestRunner.h"

#include "foundation/db/DBCmd.h"
#include "foundation/db/DataSource.h"
#include "foundation/grid/PdfNaming.h"
#include "foundation/text/Language.h"
#include "foundation/util/FileSystem.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "offer/Prezzi.h"
#include "offer/UnitCheck.h"
#include "offer/UnitRowLoad.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Notifier.h"
#include "sections/fans/VentFixture.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/FanRefresh.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <cmath>
#include <exception>
#include <map>
#include <optional>
#include <vector>

namespace zan {

namespace {

constexpr qint32 kTestoNoPdf = 53100;
constexpr qint32 kTestoOfferteTest = 53101;
constexpr qint32 kTestoNessunaOfferta = 53102;
constexpr qint32 kTestoNuovoTest = 53103;
constexpr qint32 kTestoCaricamento = 53104;
constexpr qint32 kTestoScrittura = 53105;

QString testo(qint32 id, const char* altrimenti) {
    return theTextTable.TextOr(id, QString::fromUtf8(altrimenti));
}

void avviso(const QString& t) {
    MessageBox(t, {}, MsgButtons::Ok, MsgIcon::Error);
}

// One unit row of the test offers, the columns the run reads.
struct RigaOffertaTest {
    int id = 0, idMacchina = 0, idOfferta = 0;
    int portata = 0, portataRipresa = 0;
    QString sigla;
    short base = 0, altezza = 0, alt1 = 0, base1 = 0;
    bool verticale = false;
    // NULL in the row stays apart from 0: `Database()` writes these to the offer only when they
    // hold a value.
    std::optional<short> tipoPannello, serie;
};

// One machine of the series, for the run over every size.
struct MacchinaTest {
    int id = 0;
    short numero = 0;
    QString sigla;
    short altezza = 0, base = 0; // HMacchina, BMacchina
    short b1 = 0, h1 = 0;        // net passage, mm
};

// `condizione` becomes part of the SQL text, so it must hold placeholders only, with the figures
// in `valori`. It follows an AND, so a condition with an OR would need its own parentheses. The
// rows are copied out before returning because `Database()` hands the same command object to
// `CaricaSezioni` while it walks them. A failed query gives an empty list, just as no match does.
std::vector<RigaOffertaTest> leggiRighe(CDBCmdBase& cmd, const QString& condizione,
                                        const QVariantList& valori) {
    std::vector<RigaOffertaTest> righe;
    const QString sql =
        QStringLiteral("SELECT IDOFFERRIGHE, IDMacchina, IDOffer, Portata, sigla, Base, Altezza, Alt1, "
                       "Base1, Portatarip, Verticale, SpessorePannelli, Serie FROM OFFERTE_RIGHE "
                       "WHERE (ESCLUDIF9 IS NULL OR ESCLUDIF9 <> 1) AND ") +
        condizione + QStringLiteral(" ORDER BY IDOFFERRIGHE");
    if (!cmd.OpenQuery(sql, valori)) return righe;
    for (; cmd.HasRow(); cmd.MoveNext()) {
        RigaOffertaTest r;
        // Column numbers are 1-based and follow the SELECT list above; a column added in the
        // middle of that list shifts every number after it.
        r.id = cmd.GetInt(1);
        r.idMacchina = cmd.GetInt(2);
        r.idOfferta = cmd.GetInt(3);
        r.portata = cmd.GetInt(4);
        r.sigla = cmd.GetText(5);
        r.base = short(cmd.GetInt(6));
        r.altezza = short(cmd.GetInt(7));
        r.alt1 = short(cmd.GetInt(8));
        r.base1 = short(cmd.GetInt(9));
        r.portataRipresa = cmd.GetInt(10);
        r.verticale = cmd.GetInt(11) != 0;
        bool nullo = false;
        const int tipo = cmd.GetInt(12, &nullo);
        if (!nullo) r.tipoPannello = short(tipo);
        const int serie = cmd.GetInt(13, &nullo);
        if (!nullo) r.serie = short(serie);
        righe.push_back(r);
    }
    return righe;
}

// With `ordinePerNumero` the series is ignored and the whole table is read; without it only the
// machines of `serie` are. A failed query gives an empty list.
std::vector<MacchinaTest> leggiMacchine(int serie, bool ordinePerNumero) {
    std::vector<MacchinaTest> out;
    CPrezzi q;
    const QString sql = ordinePerNumero ? QStringLiteral("SELECT * FROM MACCHINE ORDER BY NUMEROMACCHINA")
                                        : QStringLiteral("SELECT * FROM MACCHINE WHERE IDSERIE = ? "
                                                         "ORDER BY NUMEROMACCHINA, IDMACCHINA");
    if (!q.Open(sql, 2, ordinePerNumero ? QVariantList{} : QVariantList{serie})) return out;
    for (; q.HasRow(); q.MoveNext()) {
        MacchinaTest m;
        // The statement is SELECT *, so these numbers rest on the column order of MACCHINE itself;
        // columns 6 and 7 are not used.
        m.id = q.GetLong(1);
        m.numero = q.GetShort(2);
        m.sigla = q.GetString(3);
        m.altezza = q.GetShort(4);
        m.base = q.GetShort(5);
        m.b1 = q.GetShort(8);
        m.h1 = q.GetShort(9);
        out.push_back(m);
    }
    return out;
}

// The flow through a passage at a face velocity, m3/h (integer part).
int portataPassaggio(double velocita, int b1, int h1) {
    // Millimetres times millimetres over 1000000 gives m², and 3600 turns seconds into hours. At
    // 2.5 m/s a passage of 610 x 610 mm gives 3348.9, returned as 3348: the fraction is cut off,
    // not rounded. The product starts from a double, so it does not overflow an int.
    return int(velocita * 3600.0 * double(b1) * double(h1) / 1000000.0);
}

// Gives the offer its test offers database and flags back at every exit.
class RipristinoOfferta {
public:
    // Only the connection is remembered. The three flags are not saved: the destructor sets them
    // to false whatever they were before.
    explicit RipristinoOfferta(COffer& o) : o_(o), test_(o.ConnessioneTest()) {}
    ~RipristinoOfferta() {
        o_.SetConnessioneTest(test_);
        o_.DatabaseTest = false;
        o_.ModoTemplate = false;
        o_.PortataDaBatteriaTest = false;
    }
    RipristinoOfferta(const RipristinoOfferta&) = delete;
    RipristinoOfferta& operator=(const RipristinoOfferta&) = delete;

private:
    COffer& o_;
    CDBCmdBase* test_;
};

// One run. It keeps references and owns neither the context, the run record nor the offer, so they
// must outlive it. The constructor dereferences `c.offerta`, which the entry functions check for
// null first.
class Esecuzione {
public:
    Esecuzione(ContestoTestRun& c, infoTestRun& r)
        : c_(c), run_(r), o_(*c.offerta), amb_(c.ambiente ? *c.ambiente : senzaViste_) {}

    // The common recalculation chain of one pass.
    void Ricalcola(int valore1090) {
        {
            // The inner block ends this scope before `AggiornaVentilatori` is called, so the fan
            // step below runs outside it. `valore1090` is -1 for the current unit; in the database
            // run it is 1 when the flow comes from the face velocity and 0 otherwise.
            FanRefreshScope fermi(false);
            amb_.Suggerimento(o_, 1090, valore1090);
        }
        amb_.AggiornaVentilatori(o_);
        amb_.ControllaIspezioni(o_, c_.lineaProdotto);
        o_.CalcTrattamenti();
        amb_.Suggerimento(o_, 1045, -1);
        // The price is asked for after fans, inspections and treatments, so it is worked out on
        // the unit as those steps left it.
        o_.GetPrice(true, {}, true);
        amb_.Suggerimento(o_, 13, -1);
        amb_.AggiornaProprieta(o_);
    }

    // Built from the offer's id at the moment of the call, so `IDOffer` must be set before any
    // folder or document step.
    QString CartellaOfferta() const {
        return CartellaTestOfferta(c_.cartellaDocumenti, c_.company, o_.IDOffer);
    }

    // The documents of one unit; `cartellaPdf` makes the PDF folder before
    // the offer PDF.
    void Documenti(bool cartellaPdf) {
        // A unit whose sections are not calculated gets no documents. `Scrivi` does not share this
        // test: it still stores the machine row, with `sezioniCalcolate` false.
        if (!o_.IsSezioniCalcolate()) return;
        const QString cartella = CartellaOfferta();
        if (run_.m_bCreaDwg) {
            CheckDirectory(cartella + QLatin1String(kSottocartellaDwg));
            amb_.SalvaDisegno(o_);
        }
        if (run_.m_bCreaPdfOfferta) {
            if (cartellaPdf) CheckDirectory(cartella + QLatin1String(kSottocartellaPdf));
            amb_.StampaOfferta(o_, c_.stampantePdf);
        }
        if (run_.m_bCreaPdfDettaglio) {
            CheckDirectory(cartella + QLatin1String(kSottocartellaPdf));
            if (amb_.SalvaDettaglioPrezzi(o_) && !o_.UltimoPdfDettaglio.isEmpty()) {
                const QString nome = cartella + QLatin1String(kSottocartellaPdf) + u'/' +
                                     NomePdfDettaglioTest(c_.utente, o_.POSMACCHINA, o_.IDOffer,
                                                          o_.IDOfferRighe, o_.GetPortata(99));
                // Neither QFile::rename nor QFile::copy overwrites an existing file, so the PDF of
                // an earlier run with the same name has to go first. If the rename fails, the file
                // is copied and the source removed only after the copy succeeded.
                QFile::remove(nome);
                if (!QFile::rename(o_.UltimoPdfDettaglio, nome) && QFile::copy(o_.UltimoPdfDettaglio, nome))
                    QFile::remove(o_.UltimoPdfDettaglio);
                // From here the offer points at the file in the test folder, or at nothing when no
                // file got there.
                o_.UltimoPdfDettaglio = QFileInfo::exists(nome) ? nome : QString();
            }
        }
    }

    void Cartelle() {
        // Offer id 0 is only a way to get the path. For company 1 it gives
        // <docs>TEST/CL1/OFFERID0/; without the last separator its parent is <docs>TEST/CL1, and
        // the parent of that is <docs>TEST. The OFFERID0 folder itself is not made here.
        const QString doc = CartellaTestOfferta(c_.cartellaDocumenti, c_.company, 0);
        // <docs>TEST/CL<company>/: made one level at a time.
        QString radice = QFileInfo(doc.chopped(1)).path();
        CheckDirectory(QFileInfo(radice).path());
        CheckDirectory(radice);
    }

    // Also records the folder on the offer, so it must run again whenever `IDOffer` changes and
    // before `Documenti`.
    void CartelleOfferta() {
        const QString cartella = CartellaOfferta();
        o_.CartellaOutputTest = cartella;
        CheckDirectory(cartella);
    }

    // Returns 0 on every path, also after the documents were asked for; 1 comes only from a
    // finished `Database()` run. The printer is checked before any flag of the offer or any folder
    // of its own is touched. Both subfolders are made whatever the document choices of the run
    // record say.
    int OffertaCorrente() {
        if (o_.GetNumSezioni() < 1) return 0;
        if (!amb_.StampantePdfPronta()) {
            avviso(testo(kTestoNoPdf, "PDF printer not active. Operation aborted"));
            return 0;
        }
        RipristinoOfferta ripristino(o_);
        o_.DatabaseTest = true;
        CartelleOfferta();
        CheckDirectory(CartellaOfferta() + QLatin1String(kSottocartellaDwg));
        CheckDirectory(CartellaOfferta() + QLatin1String(kSottocartellaPdf));
        amb_.DocumentiOffertaCorrente(o_);
        return 0;
    }

    // Without `m_bTutteGrandezze` the loop body runs once and leaves the machine as it is: the
    // list then only has to be non-empty, and an unreadable machine table means no pass. With it,
    // each machine of the table in turn is put on the loaded unit.
    int UnitaCorrente() {
        RipristinoOfferta ripristino(o_);
        o_.PortataDaBatteriaTest = run_.m_bPortataDaBatteria || run_.m_bTutteGrandezze;
        const std::vector<MacchinaTest> macchine = leggiMacchine(0, true);
        // Taken before the loop, since they are written back for each size: all the sizes are
        // calculated with the panel type and series the unit had at the start.
        const short tipoPannello = o_.SpessorePannelli, serie = o_.Serie;
        o_.DatabaseTest = true;
        // Read once, before the first size changes the flow, so that each size gets the flow for
        // the same face velocity.
        const double v = o_.GetVelocita(99);
        for (const MacchinaTest& m : macchine) {
            if (run_.m_bTutteGrandezze) {
                o_.ResetPrezzo();
                o_.IDMacchina = m.id;
                o_.SpessorePannelli = tipoPannello;
                o_.DatabaseTest = true;
                const int q = portataPassaggio(v, m.b1, m.h1);
                o_.SetPortata(q, 99);
                // Both flows take the figure of the passage here. In `Database()` index -1 gets
                // the row's return flow instead, unless the flow comes from the face velocity.
                o_.SetPortata(q, -1);
                Grandezza(m.sigla, v, m.altezza, m.base, m.numero, m.h1, m.b1);
                amb_.Suggerimento(o_, 3, -1);
                o_.SetMacchina(m.id, 99, 99);
                amb_.Suggerimento(o_, 4, 2);
                o_.CalcLunghezzaMacchina();
                o_.CalcAltezzaMacchina();
                o_.SpessorePannelli = tipoPannello;
                o_.Serie = serie;
                // Panel type, series and dimensions are written again after `SetMacchina` and the
                // length and height calculations, so `Ricalcola` starts from these values whatever
                // those calls left in the offer.
                Grandezza(m.sigla, v, m.altezza, m.base, m.numero, m.h1, m.b1);
                o_.Portata = q;
            }
            Ricalcola(-1);
            // A price of exactly zero passes; only an invalid or negative one leaves the size
            // without documents.
            if (o_.PREZZO_LISTINO.IsValid() && o_.PREZZO_LISTINO >= COleCurrency()) {
                CartelleOfferta();
                Documenti(false);
            }
            if (!run_.m_bTutteGrandezze) break;
            // Tested after the stop machine has been worked on, so that machine is included.
            // `Serie` was put back to the unit's own above, so the stop is meant for units of the
            // stop series; for the others the loop goes on to the end of the table.
            if (o_.Serie == c_.stopSerie && o_.IDMacchina == c_.stopMacchina) break;
        }
        return 0;
    }

    // The passage height comes before its width, the opposite of `portataPassaggio`. All are
    // shorts, so swapped arguments would compile without a warning. The second call, with false,
    // passes the same velocity but no name and no dimensions.
    void Grandezza(const QString& sigla, double v, short altezza, short base, int numero, short alt1,
                   short base1) {
        o_.SetGrandezza(true, sigla, v, altezza, base, numero, alt1, base1);
        o_.SetGrandezza(false, QString(), v, 0, 0, 0, 0, 0);
    }

    int Database();

private:
    bool Scrivi(CRisultatiTest& risultati, int idOfferta, int idRiga, int idMacchina, double costoOra);

    ContestoTestRun& c_;
    infoTestRun& run_;
    COffer& o_;
    // Used when the context brings no environment. `amb_` may refer to this member, so a copied
    // object would go on using the environment of the one it was copied from.
    CAmbienteTestSenzaViste senzaViste_;
    IAmbienteTest& amb_;
};

// Stores the offer as the last `Ricalcola` left it, so it must run before the next step changes
// the unit. The key of the machine row ties the section and panel rows to it, hence that row goes
// first. It stops at the first failed statement and undoes nothing itself: the caller does that
// with `annulla()`.
bool Esecuzione::Scrivi(CRisultatiTest& risultati, int idOfferta, int idRiga, int idMacchina,
                        double costoOra) {
    RigaTest r;
    r.idTest = run_.m_nIdTest;
    r.idOfferta = idOfferta;
    r.idRigaOfferta = idRiga;
    r.sigla = o_.PrefissoCodice + u' ' + (o_.PosRipresa < 100 ? o_.sigla : o_.siglaRip);
    r.prezzo = CurrencyToDouble(o_.PREZZO_LISTINO);
    r.nSezioni = int(o_.Moduli.size());
    r.sezioniCalcolate = o_.IsSezioniCalcolate();
    r.peso = o_.PESO_UTA;
    r.idMacchina = idMacchina;
    r.tipoPannello = o_.SpessorePannelli;
    r.lunghezza = o_.GetLunghezzaUta();
    r.portata = o_.GetPortata(99);
    r.classeEnergetica = o_.Eurovent.Classe[0];
    r.altezza = o_.CalcAltezzaMacchina();
    r.base = o_.GetLarghezzaUta();
    r.versioniDll = c_.versioniDll;
    const int idRow = risultati.InserisciRiga(r);
    if (idRow < 0) return false;
    std::vector<PannelloLista> lista;
    for (const PannelliDim& p : o_.Pannelli)
        lista.push_back({p.nettoX, p.nettoY, p.quantita});
    // Labour cost is the hourly price times the unit's hours: 30 an hour and 12.5 hours give 375.
    // For the area, two panels of 1000 x 500 mm add 1 m².
    if (!risultati.AggiornaTotaliRiga(idRow, o_.ORE_UTA, costoOra * o_.ORE_UTA, CalcolaTotaliPannelli(lista)))
        return false;
    for (int i = 0; i < o_.GetNumSezioni(); ++i) {
        CBaseSect* s = o_.GetSezione(i);
        if (!s) continue;
        RigaSezioneTest sez;
        sez.idTest = run_.m_nIdTest;
        sez.idTestRow = idRow;
        sez.idSezione = s->IdSezione;
        // The order the values are had in: sheet metal, length, drop, weight, hours, price.
        sez.lamierati = s->CalcLamierati();
        sez.lunghezza = s->GetLunghezza();
        sez.perditaCarico = s->GetPerditaCarico(0);
        sez.peso = s->GetPeso();
        sez.ore = s->GetOre();
        sez.prezzo = CurrencyToDouble(s->CalcPrezzo());
        // The position is the index in the offer, not a running count: if section 1 is null, the
        // rows hold positions 0 and 2.
        sez.posizione = i;
        if (risultati.InserisciSezione(sez) < 0) return false;
    }
    for (size_t m = 0; m < o_.Moduli.size(); ++m) {
        const infoPannelliSezione& modulo = o_.Moduli[m];
        // At most six faces of a module are stored, and fewer when the module has fewer walls. A
        // wall without developed panels gives no row.
        for (size_t f = 0; f < 6 && f < modulo.Pareti.size(); ++f) {
            for (const svilPann& p : modulo.Pareti[f].Sviluppi) {
                RigaPannelloTest pan;
                pan.idTest = run_.m_nIdTest;
                pan.idTestRow = idRow;
                pan.modulo = int(m);
                pan.faccia = int(f);
                pan.x = p.x;
                pan.y = p.y;
                pan.porta = p.bDoor;
                pan.vuoto = p.bEmpty;
                pan.matInterno = p.matInterno;
                pan.matEsterno = p.matEsterno;
                pan.spessoreInterno = p.spessoreLamInterno;
                pan.spessoreEsterno = p.spessoreLamEsterno;
                pan.spessore = p.spessore;
                if (risultati.InserisciPannello(pan) < 0) return false;
            }
        }
    }
    return true;
}

// Returns 1 only when all passes are done and, for a saved test, the commit succeeded; any other
// exit gives 0. The valid and the new test's ids go out through the run record.
int Esecuzione::Database() {
    // Each data source is declared before the command opened on it, so the command is destroyed
    // first. `ApriDatabaseTest` shows its own message, which is why none follows here.
    CDataSource dsRisultati(QStringLiteral("dsRisultatiTestRun"), QLatin1String(kNomeDatabaseTest),
                            db::Access::ReadWrite);
    CDBOfferte cmdRisultati;
    if (!ApriDatabaseTest(c_.percorsoRisultati, dsRisultati) || !cmdRisultati.OpenConnection(dsRisultati))
        return 0;
    const QString fileOfferte = PercorsoOfferteTest(run_.m_strPathTest);
    CDataSource dsOfferte(QStringLiteral("dsOfferteTestRun"), QLatin1String(kNomeOfferteTest),
                          db::Access::ReadWrite);
    if (!QFileInfo::exists(fileOfferte) || !OpenDataSource(fileOfferte, dsOfferte, {}, {})) {
        avviso(testo(kTestoOfferteTest, "Unable to open OFFERTE TEST MDB"));
        return 0;
    }
    CDBOfferte cmdOfferte;
    if (!cmdOfferte.OpenConnection(dsOfferte)) return 0;

    std::vector<int> offerte;
    if (cmdOfferte.OpenQuery(QStringLiteral("SELECT IDOFFER FROM OFFERTE ORDER BY IDOFFER")))
        for (; cmdOfferte.HasRow(); cmdOfferte.MoveNext())
            offerte.push_back(cmdOfferte.GetInt(1));
    if (offerte.empty()) {
        avviso(testo(kTestoNessunaOfferta,
                     "Nessuna offerta salvata per effettuare il test. Operazione annullata"));
        return 0;
    }
    CRisultatiTest risultati(cmdRisultati);
    if (run_.m_bVerifica) run_.m_nIdTestValido = risultati.IdTestValidoPerIdCliente(c_.idCliente);
    if (run_.m_bSalvaTest) {
        // The test row is inserted before the transaction opens, because its key is needed by
        // every result row. An Abort therefore does not remove it.
        const int id = risultati.NuovoTest({c_.idCliente, c_.company, c_.versione});
        if (id < 0) {
            avviso(testo(kTestoNuovoTest, "Errore in salvataggio nuovo test."));
            return 0;
        }
        run_.m_nIdTest = id;
    }
    // A run that does not finish leaves no rows of its own behind.
    bool inTransazione = false;
    // The order matters: the open transaction is dropped first, since `EliminaRisultati` starts
    // one of its own, which then deletes the test row too. The id goes back to -1 so that the
    // caller is not left with the id of a deleted test. When no test was saved and the id is -1,
    // nothing is deleted.
    auto annulla = [&] {
        if (inTransazione) cmdRisultati.Abort();
        inTransazione = false;
        if (run_.m_nIdTest >= 0) risultati.EliminaRisultati(run_.m_nIdTest, true);
        run_.m_nIdTest = -1;
    };
    // An error raised by the calculation ends the run as a failed write
    // does, without a message of its own; the unit's flags and test offers
    // go back as the run unwinds.
    try {
        // Declared inside the try and after `cmdOfferte`: on every exit the offer lets go of that
        // command before it is destroyed, and after an exception the offer is restored before the
        // catch block runs.
        RipristinoOfferta ripristino(o_);
        o_.SetConnessioneTest(&cmdOfferte);
        if (run_.m_bSalvaTest) {
            if (!cmdRisultati.BeginTransaction()) {
                annulla();
                avviso(testo(kTestoScrittura, "The test results cannot be stored. The test was not saved."));
                return 0;
            }
            inTransazione = true;
        }
        // Stays 0 when the price row is missing or cannot be read; the run goes on and the rows
        // then get a labour cost of 0.
        double costoOra = 0;
        {
            CPrezzi prezzi;
            if (prezzi.Open(QStringLiteral("SELECT * FROM PREZZI WHERE CODINTERNO = ?"), 1,
                            {QStringLiteral("MDP")}) &&
                prezzi.HasRow())
                costoOra = CurrencyToDouble(prezzi.GetCurrency(4));
        }
        o_.PortataDaBatteriaTest = run_.m_bPortataDaBatteria;

        // The passes: a row id gives one, a first offer id alone that offer,
        // first and last one range, a last one alone the range from the first
        // offer, none of them every offer in turn.
        const bool intervallo = run_.m_nIdOffertaA >= 1;
        // With offers 3, 5 and 9 stored: no ids gives three passes; a first id of 5 alone gives
        // one pass on offer 5; a last id of 5 alone gives one pass over 3 to 5, since `offerte[0]`
        // is the lower end. Only the first case sets `altro`, and without it the loop ends after
        // its first pass.
        for (size_t passo = 0; passo < offerte.size(); ++passo) {
            int idOfferta = (passo == 0 && run_.m_nIdOffertaDa != 0) ? run_.m_nIdOffertaDa : offerte[passo];
            bool altro = false;
            std::vector<RigaOffertaTest> righe;
            if (run_.m_nIdRigaOfferta != 0) {
                righe = leggiRighe(cmdOfferte, QStringLiteral("IDOFFERRIGHE = ?"), {run_.m_nIdRigaOfferta});
            } else if (!intervallo) {
                righe = leggiRighe(cmdOfferte, QStringLiteral("IDOffer = ?"), {idOfferta});
                altro = run_.m_nIdOffertaDa == 0;
            } else {
                righe = leggiRighe(cmdOfferte, QStringLiteral("IDOffer >= ? AND IDOffer <= ?"),
                                   {idOfferta, run_.m_nIdOffertaA});
            }
            for (const RigaOffertaTest& riga : righe) {
                std::optional<short> serie = riga.serie, tipoPannello = riga.tipoPannello;
                const int idRiga = riga.id;
                std::vector<MacchinaTest> macchine;
                if (run_.m_bTutteGrandezze) {
                    macchine = leggiMacchine(serie.value_or(o_.Serie), false);
                    // A series without machines skips the row; the run itself goes on.
                    if (macchine.empty()) continue;
                } else {
                    if (intervallo) {
                        idOfferta = riga.idOfferta;
                        if (riga.idOfferta > run_.m_nIdOffertaA) continue;
                    }
                    // One blank entry makes the machine loop run once. Its fields are not read in
                    // this case: the figures come from the offer row.
                    macchine.push_back({});
                }
                // The offer the row is loaded under.
                run_.MostraProgresso(idOfferta, idRiga);
                bool primo = true;
                for (const MacchinaTest& m : macchine) {
                    double s = run_.m_dVelMin;
                    // The offer is loaded once for each row, at its first machine; the later sizes
                    // work on the unit already in memory.
                    if (primo) {
                        o_.InitMacchina(false);
                        o_.ModoTemplate = true;
                        o_.DatabaseTest = true;
                        if (!o_.LoadOfferta(idOfferta, idRiga, true)) {
                            annulla();
                            avviso(testo(kTestoCaricamento, "Errore nel caricamento dell'offerta"));
                            return 0;
                        }
                        // For a single machine the values the loaded offer holds replace those of
                        // the row, and they are the ones written back further down. A run over
                        // every size keeps the row's own.
                        if (!run_.m_bTutteGrandezze) {
                            serie = o_.Serie;
                            tipoPannello = o_.SpessorePannelli;
                        }
                        o_.DatabaseTest = false;
                        o_.ModoTemplate = false;
                        o_.RigheOfferta.clear();
                        o_.NuovaOfferta = true;
                    }
                    int idMacchina, portata, portataRipresa, numero;
                    QString sigla;
                    short altezza, base, p1, p2;
                    if (run_.m_bTutteGrandezze) {
                        idMacchina = m.id;
                        sigla = m.sigla;
                        altezza = m.altezza;
                        base = m.base;
                        numero = m.numero;
                        p1 = m.h1;
                        p2 = m.b1;
                        portata = portataPassaggio(s, p2, p1);
                        portataRipresa = 0;
                    } else {
                        idMacchina = riga.idMacchina;
                        sigla = riga.sigla;
                        altezza = riga.altezza;
                        base = riga.base;
                        numero = o_.NumeroMacchina;
                        p1 = riga.alt1;
                        p2 = riga.base1;
                        portata = riga.portata;
                        portataRipresa = riga.portataRipresa;
                        o_.Portatarip = portataRipresa;
                    }
                    o_.Verticale = riga.verticale;
                    o_.ResetPrezzo();
                    o_.IDMacchina = idMacchina;
                    if (tipoPannello) o_.SpessorePannelli = *tipoPannello;
                    if (serie) o_.Serie = *serie;
                    o_.DatabaseTest = true;
                    o_.ModoTemplate = true;
                    o_.IDOffer = idOfferta;
                    o_.IDOfferRighe = idRiga;
                    // With the flow from the face velocity, a passage of 1000 x 500 mm gets 3600
                    // at 2.0 m/s, 4050 at 2.25 and 4500 at 2.5. Otherwise the flow stays at
                    // `portata` and `v` reaches only `Grandezza`. The flow set is returned because
                    // the velocity loop also writes it to `o_.Portata`.
                    auto flussi = [&](double v) {
                        int q = portata;
                        if (run_.m_bPortataDaBatteria) {
                            q = portataPassaggio(v, p2, p1);
                            o_.SetPortata(q, 99);
                            o_.SetPortata(q, -1);
                        } else {
                            o_.SetPortata(portata, 99);
                            o_.SetPortata(portataRipresa, -1);
                        }
                        Grandezza(sigla, v, altezza, base, numero, p1, p2);
                        return q;
                    };
                    flussi(s);
                    // Over every size the sections are read for the first machine and kept, and
                    // `SetMacchina` then fits them to each size. Machine id 1 goes through the
                    // other branch, which reads the sections and does not call `SetMacchina`.
                    if (idMacchina != 1 && run_.m_bTutteGrandezze) {
                        if (primo && !amb_.CaricaSezioni(o_, cmdOfferte)) {
                            annulla();
                            avviso(testo(kTestoCaricamento, "Errore nel caricamento dell'offerta"));
                            return 0;
                        }
                        amb_.Suggerimento(o_, 3, -1);
                        o_.SetMacchina(idMacchina, 99, 99);
                        amb_.Suggerimento(o_, 4, 2);
                        o_.CalcLunghezzaMacchina();
                        o_.CalcAltezzaMacchina();
                    } else if (!amb_.CaricaSezioni(o_, cmdOfferte)) {
                        annulla();
                        avviso(testo(kTestoCaricamento, "Errore nel caricamento dell'offerta"));
                        return 0;
                    }
                    primo = false;
                    // Written a second time because sections were loaded or the machine was
                    // changed since the first; the recalculation must see the chosen panel type
                    // and series.
                    if (tipoPannello) o_.SpessorePannelli = *tipoPannello;
                    if (serie) o_.Serie = *serie;
                    // Each step stores a machine row of its own: one offer row, three sizes and
                    // velocities from 2.0 to 2.5 give 3 x 3 = 9 rows. With no valid step nothing
                    // is calculated for the machine.
                    for (int v = 0; v < run_.NumeroVelocita(); ++v) {
                        s = run_.Velocita(v);
                        const int q = flussi(s);
                        if (run_.m_bPortataDaBatteria) o_.Portata = q;
                        // Still on from the set-up above when the sections were not reloaded, so
                        // it is switched off here before the recalculation.
                        o_.ModoTemplate = false;
                        Ricalcola(run_.m_bPortataDaBatteria ? 1 : 0);
                        amb_.DocumentoNonModificato(o_);
                        CartelleOfferta();
                        Documenti(true);
                        if (run_.m_bSalvaTest &&
                            !Scrivi(risultati, idOfferta, idRiga, idMacchina, costoOra)) {
                            // The rollback comes before the message, so no transaction stays open
                            // while the box waits for the user.
                            annulla();
                            avviso(testo(kTestoScrittura,
                                         "The test results cannot be stored. The test was not saved."));
                            return 0;
                        }
                    }
                }
            }
            if (!altro) break;
        }
        // The results of all passes become permanent together here. `inTransazione` is still true
        // if the commit fails, so `annulla()` aborts before it deletes the test row.
        if (inTransazione && !cmdRisultati.Commit()) {
            annulla();
            avviso(testo(kTestoScrittura, "The test results cannot be stored. The test was not saved."));
            return 0;
        }
        return 1;
    } catch (const std::exception& e) {
        qWarning("Test run stopped by an error: %s", e.what());
        annulla();
        return 0;
    }
}

} // namespace

void IAmbienteTest::AggiornaVentilatori(COffer& offerta) {
    RiprendiVentilatoriCaricati(offerta);
}

void IAmbienteTest::ControllaIspezioni(COffer& offerta, int lineaProdotto) {
    // Does nothing for an offer that needs no check. Otherwise the sections are edited through
    // `modifica` with a FanRefreshScope in force. The zan:: prefix below is needed: inside this
    // method the plain name finds only the member, which takes no `modifica`.
    if (!DaControllare(offerta)) return;
    FanRefreshScope fermi(false);
    CModificaSezioniCaricate modifica(offerta, lineaProdotto);
    zan::ControllaIspezioni(offerta, modifica, lineaProdotto);
}

bool IAmbienteTest::CaricaSezioni(COffer& offerta, CDBCmdBase& cmd) {
    offerta.ModoTemplate = true;
    const bool ok = offerta.CaricaSezioniUnita(cmd);
    // Switched off before the result is looked at, so a failed load does not leave the flag on.
    // `InCaricamento` is cleared only after a good load, once panels and treatments are worked
    // out.
    offerta.ModoTemplate = false;
    if (!ok) return false;
    offerta.SetCaratteristichePannelli();
    offerta.CalcTrattamenti();
    offerta.InCaricamento = false;
    return true;
}

bool IAmbienteTest::SalvaDettaglioPrezzi(COffer& offerta) {
    return offerta.SaveDettaglioPrezzi(4);
}

void ContestoTestRun::LeggiProfilo(const Profile& profile) {
    const QString opzioni = QStringLiteral("Options");
    stopSerie = profile.GetProfileInt(opzioni, QStringLiteral("TestStopSerie"), 1);
    stopMacchina = profile.GetProfileInt(opzioni, QStringLiteral("TestStopMacchina"), 16);
    stampantePdf = profile.GetProfileString(opzioni, QStringLiteral("TestPdfPrinter"), thePdfPrinterName);
    // A name that differs from `thePdfPrinterName` only in upper and lower case is replaced by
    // that spelling, so later code sees one form of it.
    if (stampantePdf.compare(thePdfPrinterName, Qt::CaseInsensitive) == 0) stampantePdf = thePdfPrinterName;
}

// User "U1", unit letter "A", offer 12, row 34 and flow 4500 give
// "U1ADettaglioPrezzi12-34-4500.PDF". The flow keeps velocity steps apart: two steps with the same
// flow share a name, and the later file replaces the earlier.
QString NomePdfDettaglioTest(const QString& utente, int posMacchina, int idOfferta, int idRiga, int portata) {
    return QStringLiteral("%1%2DettaglioPrezzi%3-%4-%5.PDF")
        .arg(utente, UnitLetters(posMacchina))
        .arg(idOfferta)
        .arg(idRiga)
        .arg(portata);
}

int EseguiTest(ContestoTestRun& contesto, infoTestRun& run) {
    if (!contesto.offerta) return 0;
    // Filled in on the caller's context, so the id found stays there after the run.
    if (contesto.idCliente.isEmpty()) contesto.idCliente = COffer::GetIdCompany(-1);
    Esecuzione e(contesto, run);
    e.Cartelle();
    // The document run wins when both this flag and `m_bMacchinaCorrente` are set.
    if (run.m_bStampaDocOfferta) return e.OffertaCorrente();
    if (run.m_bMacchinaCorrente) return e.UnitaCorrente();
    return e.Database();
}

// Goes straight to the test offers database: the flags for the current offer and the current
// machine are not looked at, while the other choices still apply.
int EseguiTestDatabase(ContestoTestRun& contesto, infoTestRun& run) {
    if (!contesto.offerta) return 0;
    if (contesto.idCliente.isEmpty()) contesto.idCliente = COffer::GetIdCompany(-1);
    Esecuzione e(contesto, run);
    e.Cartelle();
    return e.Database();
}

// Row keys are replaced by running numbers, so two tests with the same figures give the same text
// although their keys differ. If any query fails the result is empty, not a partial dump.
QString DumpRisultatiTest(CDBCmdBase& cmd, int idTest) {
    QString out;
    QTextStream t(&out);
    struct Tabella {
        const char* nome;
        const char* chiave;
        const char* colonne;
    };
    // TEST ROWS must stay first: reading it fills `righe`, which the other two tables need to
    // number their machine rows.
    const Tabella tabelle[] = {
        {"TEST ROWS", "IDTESTROW",
         "IDOFFER, IDRIGAOFFER, SIGLA, PREZZO, NSEZIONI, ISVALIDSTATUS, PESO, IDMACCHINA, TIPOPANNELLO, "
         "LUNGHEZZA, IDTEMPLATE, NPANNELLI, PORTATA, CLASSEE, ALTEZZA, BASE, TOTORE, COSTOORE, MQPANNELLI"},
        {"TEST ROWS - SEZIONI", "IDTESTROWSEZ", "IDTESTROW, IDSEZ, PREZZO, ORE, PESO, DPSEZ, LEN, MQ, PROGR"},
        {"TEST ROWS - PANNELLI", "IDTESTPANNELLO",
         "IDTESTROW, IDMOD, IDFACE, X, Y, DOOR, EMPTY, MATINT, MATEST, SPESSINT, SPESSEST, SPESS"},
    };
    // The machine rows' keys as their order in the test.
    std::map<int, int> righe;
    for (const Tabella& tab : tabelle) {
        const QString sql =
            QStringLiteral("SELECT %1, %2 FROM [%3] WHERE IDTEST = ? ORDER BY %1")
                .arg(QLatin1String(tab.chiave), QLatin1String(tab.colonne), QLatin1String(tab.nome));
        if (!cmd.OpenQuery(sql, {idTest})) return {};
        const bool macchine = righe.empty() && QLatin1String(tab.nome) == QLatin1String("TEST ROWS");
        // Commas plus one is the number of names, and one more is for the key in column 1. The
        // sections table has 8 commas, so 9 names and 10 columns, and the loop reads 2 to 10.
        const int colonne = QString::fromLatin1(tab.colonne).count(u',') + 2;
        t << '[' << tab.nome << "]\n";
        int n = 0;
        for (; cmd.HasRow(); cmd.MoveNext()) {
            ++n;
            QStringList campi{QString::number(n)};
            if (macchine) righe[cmd.GetInt(1)] = n;
            for (int col = 2; col <= colonne; ++col) {
                QString v = cmd.GetText(col);
                // In the section and panel tables column 2 is the machine row's key. With machine
                // keys 501 and 502, a section of 502 shows 2; a key not among the test's machine
                // rows shows -1. Testing with `count` first keeps such a key from being added to
                // the map.
                if (!macchine && col == 2)
                    v = QString::number(righe.count(cmd.GetInt(2)) ? righe[cmd.GetInt(2)] : -1);
                campi << v;
            }
            t << campi.join(u'|') << '\n';
        }
    }
    return out;
}

} // namespace zan
