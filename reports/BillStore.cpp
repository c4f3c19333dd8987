/*
 * Turns the grouped bill grid of a unit into stored rows: one header row, numbered lines for
 * modules, groups and articles, and the labour times per cost centre. CreaDistinta checks the job
 * data, has the new articles exported, then runs Memorizza, which does all its writing inside one
 * transaction. Within it the order matters: the header's id is needed by every line, and the group
 * weights are summed from article lines already written. Failures travel back as false or -1, with
 * the reason kept in m_errore where one was given. The spreadsheet exports and the offer's product
 * code wait until the commit has succeeded.
 */
#include "reports/BillStore.h"

#include "foundation/grid/PdfNaming.h"

#include "foundation/db/DBCmd.h"
#include "foundation/db/OleDbErrors.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "offer/OfferExcel.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Notifier.h"
#include "reports/ErpExchange.h"
#include "sections/framework/BaseSect.h"

#include <QRegularExpression>
#include <cmath>
#include <exception>

namespace zan {

namespace {

void show(const QString& text) {
    MessageBox(text, {}, MsgButtons::Ok, MsgIcon::Warning);
}

QString testo(int id, const char* fallback) {
    return theTextTable.TextOr(id, QString::fromUtf8(fallback));
}

// Rounds to the nearest integer, halves away from zero, so 12.5 minutes are stored as 13.
int intero(double x) {
    return int(std::lround(x));
}

// A text of a stored line kept on one line: each line break (CR LF, CR or
// LF) becomes a blank, so that the line stays one record of the ERP's
// export file; then cut to its width.
QString suUnaRiga(QString t, int larghezza = -1) {
    // CR LF stands first in the pattern so that the pair becomes one blank and not two. The cut
    // comes after the replacement: "ab", CR LF, "cd" at width 4 gives "ab c". A negative width
    // means no cut.
    static const QRegularExpression kACapo(QStringLiteral("\r\n|\r|\n"));
    t.replace(kACapo, QStringLiteral(" "));
    return larghezza < 0 ? t : t.left(larghezza);
}

QString cella(const RigaDistinta& r, int c, int larghezza = -1) {
    return suUnaRiga(r[c].toString(), larghezza);
}

// The first phase of each cost centre 1 to 20 in the table's order: its
// rate and description stand for the centre's.
std::array<const FaseLavorazione*, kFasiDistinta> PrimeFasiCentri(const std::vector<FaseLavorazione>& fasi) {
    // The result points into the caller's vector, so that vector must outlive it and must not grow
    // or be reassigned meanwhile. A centre without a phase stays null, and callers test for that.
    std::array<const FaseLavorazione*, kFasiDistinta> out{};
    for (const FaseLavorazione& f : fasi)
        if (f.centroCosto >= 1 && f.centroCosto <= kFasiDistinta && !out[size_t(f.centroCosto - 1)])
            out[size_t(f.centroCosto - 1)] = &f;
    return out;
}

// A grid cell read as a number: a number as it stands, a text in the C
// locale; anything else 0.
double numero(const RigaDistinta& r, int c) {
    const QVariant& v = r[c];
    // A text with a decimal comma such as "12,5" does not convert and counts as 0, while "12.5"
    // gives 12.5. Infinite and NaN values also become 0, so they never reach the stored prices,
    // weights and quantities.
    bool ok = false;
    const double d =
        v.typeId() == QMetaType::QString ? v.toString().trimmed().toDouble(&ok) : v.toDouble(&ok);
    return ok && std::isfinite(d) ? d : 0.0;
}

// The module letters of the offer's module records: "A" for the first, one
// more for every record whose part number is 0.
std::vector<QChar> LettereModuli(const COffer& o) {
    std::vector<QChar> out;
    // Starting one below "A" lets the loop raise the letter before using it. The second test in
    // the loop makes the first record an "A" even when its part number is not 0. Part numbers 0,
    // 1, 0 give A, A, B.
    char16_t l = u'A' - 1;
    for (const infoPannelliSezione& m : o.Moduli) {
        if (m.TipoModulo == 0 || l < u'A') ++l;
        out.push_back(QChar(l));
    }
    return out;
}

// A module counts here either by its own flag or by its place among the last NumModuliVanoTecnico
// records. With 3 modules and a count of 1, only index 2 passes, since 2 + 1 >= 3.
bool ModuloVano(const COffer& o, size_t j) {
    if (o.Moduli[j].IsVanoTecnico) return true;
    const size_t n = o.Moduli.size();
    return o.VanoTecnico != 0 && o.NumModuliVanoTecnico > 0 && j + size_t(o.NumModuliVanoTecnico) >= n;
}

// Shared by module and group lines. It takes sixteen values: bill id, code, description, level (1
// module, 2 group), price, weight, quantity, subgroup, the seven centre times and the module
// number. The article id -1 and the unit "NR" are fixed, and callers must keep this order.
const QString kInsertArticolo = QStringLiteral(
    "INSERT INTO DISTINTE_BASI_ARTICOLI (IDDIST, IDARTICOLO, CODICE, DESCRIZIONE, GRUPPO, PREZZO, PESO, QTY, "
    "SOTTOGRUPPO, UM, TEMPO_CC1, TEMPO_CC2, TEMPO_CC3, TEMPO_CC4, TEMPO_CC5, TEMPO_CC6, TEMPO_CC7, IDMODULO) "
    "VALUES (?, -1, ?, ?, ?, ?, ?, ?, ?, 'NR', ?, ?, ?, ?, ?, ?, ?, ?)");

} // namespace

// The bounds are tested on the integer before the conversion to a character, so a year far out of
// range cannot wrap round to a valid letter.
QChar LetteraAnno(int anno) {
    const int c = anno - 1936;
    return c >= 'A' && c <= '~' ? QChar(char16_t(c)) : QChar();
}

QString LetteraIndice(int indice) {
    static const char* const kLettere = "ABCSVR";
    // The table is indexed from 0 and the index counts from 1, so 3 gives "C". Zero and negative
    // indexes give an empty text, which CreaDistinta refuses.
    if (indice >= 1 && indice <= 6) return QString(QLatin1Char(kLettere[indice - 1]));
    // Beyond the table: the unit's own letters, as the offer's documents
    // name it (7 G, 27 AA).
    return indice > 6 ? UnitLetters(indice) : QString();
}

QString CodiceRigaDistinta(QChar tipo, QChar letteraAnno, int commessa, int numero, int indiceLettera,
                           int idMacchina) {
    // Type S, year letter Z, job 1234, number 2, letter index 1 and machine 5 give "SZ1234060105":
    // 2 x 30 is written as 060 and the machine as 05. The widths are minimums, so a larger number
    // lengthens the code instead of being cut.
    return QString(tipo) + letteraAnno +
           QString::asprintf("%04d%03d%d%02d", commessa, numero * 30, indiceLettera, idMacchina);
}

QString DescrizioneModulo(const QString& didascalia, QChar letteraModulo, const QString& codiceModulo) {
    // Position 1 skips the type letter, leaving the year letter and the four job digits:
    // "SZ1234060105" gives "Z1234".
    const QString commessa = codiceModulo.mid(1, 5);
    const qsizetype due = didascalia.indexOf(u':');
    if (due < 0)
        return QString(QStringLiteral("MODULO %1 ").arg(letteraModulo) + commessa)
            .left(kLenDescrizioneModulo);
    // The first group is lazy so that the ending keeps all its digits. For "MODULO A 10/12" a
    // greedy group would swallow the 1 and leave "0/12" as the ending.
    static const QRegularExpression kFine(QStringLiteral("^(.*?)\\s*(VTEC|\\d+/\\d+)$"));
    QString valore = didascalia.mid(due + 1).trimmed();
    QString fine;
    const QRegularExpressionMatch m = kFine.match(valore);
    if (m.hasMatch()) {
        valore = m.captured(1).trimmed();
        fine = m.captured(2);
    }
    QString out = valore + u' ' + commessa;
    if (!fine.isEmpty()) out += u' ' + fine;
    // The cut falls at the end of the text, so a long label loses its "n/m" or "VTEC" ending
    // first.
    return out.left(kLenDescrizioneModulo);
}

int NumeroModello(const QString& sigla) {
    // The number is looked for only after the first blank: "AB 120X" gives 120, while "AB X120"
    // and "AB120" give 0.
    const qsizetype blank = sigla.indexOf(u' ');
    if (blank < 0) return 0;
    // The leading integer of the rest, as a C conversion reads it.
    static const QRegularExpression kIntero(QStringLiteral("^\\s*([+-]?\\d+)"));
    const QRegularExpressionMatch m = kIntero.match(sigla.mid(blank + 1));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

bool CaricaFasiLavorazioni(const db::Database& prezzi, std::vector<FaseLavorazione>& fasi) {
    fasi.clear();
    db::Recordset rs;
    if (!rs.open(prezzi, QStringLiteral("SELECT * FROM [FASI LAVORAZIONI] ORDER BY FASE"))) return false;
    // Fields are read by position, counted from 1, up to the sixth, so a narrower table is refused
    // before any row is read. A table with no rows still returns true with an empty list.
    if (rs.fieldCount() < 6) return false;
    for (; rs.hasRow(); rs.moveNext())
        fasi.push_back({rs.toInt(2), rs.toDouble(4), rs.toText(6), rs.toInt(3)});
    return true;
}

std::vector<VoceTempiDistinta> VociTempiDistinta(const COffer& o, const std::vector<FaseLavorazione>& fasi) {
    const std::array<const FaseLavorazione*, kFasiDistinta> centri = PrimeFasiCentri(fasi);
    // The table holds hourly rates and the times are minutes, hence the division by 60: at 36 an
    // hour, 50 minutes are worth 0.6 x 50 = 30. A centre without a phase has rate 0, so its time
    // is kept with no value.
    auto tariffa = [&](int centro) { // per minute; centro 1-based
        return centro >= 1 && centro <= kFasiDistinta && centri[size_t(centro - 1)]
                   ? centri[size_t(centro - 1)]->costoOrario / 60.0
                   : 0.0;
    };
    // The names are worked out from the part numbers of all modules together and read back below
    // with the module's own index, so the two lists must stay in step.
    std::vector<int> tipi;
    for (const infoPannelliSezione& m : o.Moduli)
        tipi.push_back(m.TipoModulo);
    const std::vector<NomeModuloTempi> nomi =
        NomiModuliTempi(tipi, o.VanoTecnico != 0 ? 1 : 0, testo(31041, "Modulo"));
    std::vector<VoceTempiDistinta> out;
    CSortingTempiRiepilogoArray riepilogo;
    for (size_t j = 0; j < o.Moduli.size(); ++j) {
        const infoPannelliSezione& m = o.Moduli[j];
        VoceTempiDistinta v;
        v.descrizione = nomi[j].riepilogo;
        v.idModulo = int(j) + 1;
        // The time list may be shorter than the module list; a module beyond its end gets zeros
        // and still has its entry.
        const std::array<double, 20> struttura =
            j < o.TempiModuli.size() ? o.TempiModuli[j] : std::array<double, 20>{};
        for (int c = 1; c <= kFasiDistinta; ++c) {
            v.tempo[size_t(c - 1)] = struttura[size_t(c - 1)];
            v.valore[size_t(c - 1)] = tariffa(c) * struttura[size_t(c - 1)];
        }
        out.push_back(v);
        // Later parts of a split module add only their own entry. Listing the sections again for
        // each part would count their times more than once.
        if (m.TipoModulo != 0) continue; // the first part lists the sections
        for (const CBaseSect* s : m.Sezioni) {
            if (!s) continue;
            // Posizione counts from 1 and the call takes it less one, while idSezione below stores
            // it unreduced.
            o.FillRiepilogoTempiSezione(s->Posizione - 1, riepilogo, true);
            VoceTempiDistinta sv;
            sv.descrizione = s->GetNomeSezione(0);
            sv.tipoSezione = s->GetTipo();
            sv.idSezione = s->Posizione;
            sv.idModulo = int(j) + 1;
            // The summary rows by phase, added up by their cost centre; the
            // value is the rows' own cost (each phase at its rate).
            for (const RiepTempi& r : riepilogo) {
                // Rows of a centre outside 1 to 20 are left out, since they have no slot in the
                // arrays. Several phases of one centre add up: 10 and 15 minutes give 25, each
                // with its own cost.
                if (r.centroCosto < 1 || r.centroCosto > kFasiDistinta) continue;
                sv.tempo[size_t(r.centroCosto - 1)] += r.minuti;
                sv.valore[size_t(r.centroCosto - 1)] += r.costo;
            }
            out.push_back(sv);
        }
    }
    VoceTempiDistinta fine;
    fine.descrizione = testo(31042, "Tempo aggiuntivo");
    // Index 6 is cost centre 7. This entry belongs to no module or section, so its ids stay 0.
    fine.tempo[6] = o.MinutiTempiStruttura;
    // The rate per minute times the minutes, as for every other entry.
    fine.valore[6] = tariffa(7) * o.MinutiTempiStruttura;
    out.push_back(fine);
    return out;
}

bool CercaDistintaEsistente(CDBCmdBase& session, const QString& codiceProdotto, std::optional<int>& idDist) {
    // Clearing first means a failed lookup leaves no old id behind. An empty idDist says "not
    // found" only when the return value is true.
    idDist.reset();
    if (!session.OpenQuery(
            QStringLiteral("SELECT IDDIST FROM DISTINTE_BASI WHERE CODICEPADRE = ? ORDER BY IDDIST"),
            {codiceProdotto}))
        return false;
    // When several bills share the code, the ascending order makes this the lowest IDDIST.
    if (session.HasRow()) idDist = session.GetInt(1);
    session.CloseQuery();
    return true;
}

bool EsportaExcelDopoDistinta(const Profile& profile) {
    return profile.GetProfileInt(QStringLiteral("OPTIONS"), QStringLiteral("EsportaExcel"), 0) == 1;
}

// The session and the offer are held by reference and must outlive the store, whereas the phases
// are its own. The letter index starts from the offer's position and can be replaced before
// CreaDistinta is called.
CDistintaStore::CDistintaStore(CDBCmdBase& session, COffer& offerta, std::vector<FaseLavorazione> fasi)
    : m_cmd(session), m_offerta(offerta), m_fasi(std::move(fasi)), m_indiceLettera(offerta.POSMACCHINA) {}

// Returns false for callers that want it; those that return an id ignore the value and give -1
// themselves.
bool CDistintaStore::Rifiuta(const QString& perche) {
    m_errore = perche;
    show(perche);
    return false;
}

int CDistintaStore::CreaDistinta(const DatiCommessa& commessa, const CDistintaBase& distinta,
                                 std::optional<int> sostituisci) {
    // The results of the previous call are dropped first, so Errore() and FileEsportati() speak of
    // this creation alone. CodiceProdotto() keeps the last stored code even when this one fails.
    m_errore.clear();
    m_fileEsportati.clear();
    const COffer& o = m_offerta;
    const QChar letteraAnno = LetteraAnno(commessa.anno);
    // Bad input is refused before anything is written.
    if (commessa.numero < 0 || commessa.numero > kCommessaMassima) {
        Rifiuta(QStringLiteral("Il numero di commessa può avere solo quattro caratteri"));
        return -1;
    }
    if (letteraAnno.isNull()) {
        Rifiuta(
            testo(60021, "Year %1 has no letter in the codes of the bill (2001 - 2062).").arg(commessa.anno));
        return -1;
    }
    if (LetteraIndice(m_indiceLettera).isEmpty()) {
        Rifiuta(testo(60022, "The unit's letter index %1 gives no letter.").arg(m_indiceLettera));
        return -1;
    }
    if (o.IDMacchina < 0) {
        Rifiuta(testo(60023, "No machine is chosen for the unit."));
        return -1;
    }
    if (commessa.codiceProdotto.trimmed().isEmpty()) {
        Rifiuta(testo(60024, "The finished-product code is missing."));
        return -1;
    }

    // The new articles go to the ERP's exchange table first, in their own
    // transaction.
    CErpExchange(m_cmd, &m_offerta, QString()).OnEsportaNuoviArticoli();

    int idDist = -1;
    // The depth is noted before Memorizza opens its level. After an exception only the levels
    // above it are undone, including one left open by the weight update, and a transaction of the
    // caller stays as it was.
    const int livello = m_cmd.Session().transactionDepth();
    try {
        idDist = Memorizza(commessa, distinta, sostituisci, letteraAnno);
    } catch (const std::exception&) {
        // Nothing of the creation stays.
        while (m_cmd.Session().transactionDepth() > livello)
            m_cmd.Abort();
        DumpOleDbErrors(db::kFail);
        m_errore = QStringLiteral("exception");
        return -1;
    }
    // No message is needed here, because Memorizza has already recorded the reason.
    if (idDist < 1) return -1;

    // Stored: the unit takes the product code, and only now do the
    // spreadsheets get the bill.
    m_codiceProdotto = commessa.codiceProdotto;
    m_offerta.CodiceProdottoFinito = commessa.codiceProdotto;
    if (m_esportaExcel) {
        // Both exports are run whatever the other returns. An empty file name is not listed, and
        // it does not change the id returned, since the bill is already committed.
        for (const QString& f : {m_offerta.ExportDistintaBaseExcel(true, commessa.codiceProdotto),
                                 m_offerta.ExportTempiExcel(true, commessa.codiceProdotto)})
            if (!f.isEmpty()) m_fileEsportati << f;
    }
    return idDist;
}

int CDistintaStore::Memorizza(const DatiCommessa& commessa, const CDistintaBase& distinta,
                              std::optional<int> sostituisci, QChar letteraAnno) {
    const COffer& o = m_offerta;
    if (!m_cmd.BeginTransaction()) {
        Rifiuta(testo(60025, "The bill of materials cannot be stored: its transaction cannot start."));
        return -1;
    }
    // Rolls back everything written so far, including the deletion of the earlier bill. A reason
    // already set deeper down, such as the module mismatch in ScriviRighe, is kept in preference
    // to the general one given here.
    auto annulla = [&](const QString& perche) {
        m_cmd.Abort();
        if (m_errore.isEmpty()) m_errore = perche;
        return -1;
    };
    // The earlier bill of the same product code goes with this creation
    // (the Access form: DELETE * FROM DISTINTE_BASI_ARTICOLI WHERE IDDIST =
    // %d, then DELETE * FROM DISTINTE_BASI WHERE IDDIST = %d).
    if (sostituisci) {
        // The article lines go before their header row, and both must succeed. A failure at either
        // brings the old bill back through the rollback.
        if (!m_cmd.ExecuteSql(QStringLiteral("DELETE FROM DISTINTE_BASI_ARTICOLI WHERE IDDIST = ?"),
                              {*sostituisci}) ||
            !m_cmd.ExecuteSql(QStringLiteral("DELETE FROM DISTINTE_BASI WHERE IDDIST = ?"), {*sostituisci}))
            return annulla(QStringLiteral("Impossibile eliminare distinta esistente"));
    }

    // A PosRipresa of 100 or more takes the designation from siglaRip. The model number read from
    // it is right-aligned in five places in the description, so 120 is preceded by two extra
    // blanks.
    const QString sigla = o.PosRipresa >= 100 ? o.siglaRip : o.sigla;
    const QString desc1 = QString::asprintf("Vellit %5d", NumeroModello(sigla)) + o.GetCodiceProfili(false) +
                          u' ' + LetteraIndice(m_indiceLettera);
    if (!m_cmd.ExecuteSql(
            QStringLiteral("INSERT INTO DISTINTE_BASI (CODICEPADRE, IDOFFERRIGHE, DESC1PADRE, PESO, "
                           "MDD) VALUES (?, ?, ?, ?, ?)"),
            {commessa.codiceProdotto, o.IDOfferRighe, desc1, RoundTo(o.PESO_UTA, 3),
             RoundTo(o.CostoManodoperaUnita, 0)}))
        return annulla(QStringLiteral("INSERT INTO DISTINTE_BASI"));
    // The id of the row just inserted on this connection (not the largest
    // id of the table, which another writer may have changed).
    const qint64 rowid = m_cmd.Session().lastInsertRowId();
    if (!m_cmd.OpenQuery(QStringLiteral("SELECT IDDIST FROM DISTINTE_BASI WHERE rowid = ?"), {rowid})) {
        show(testo(60008, "Impossibile leggere l'identificativo della nuova distinta base."));
        DumpOleDbErrors(db::kFail);
        return annulla(QStringLiteral("SELECT IDDIST"));
    }
    // Starts as true so that a missing row is treated like a null id: GetInt is then not called
    // and the test below refuses both.
    bool nullo = true;
    const int idDist = m_cmd.HasRow() ? m_cmd.GetInt(1, &nullo) : 0;
    m_cmd.CloseQuery();
    if (nullo || idDist < 1) {
        show(testo(60009, "Nessun identificativo per la nuova distinta base."));
        DumpOleDbErrors(db::kFail);
        return annulla(QStringLiteral("IDDIST"));
    }

    // The next three steps depend on this order: the lines must exist before their weights can be
    // summed, and the commit comes last so that header, lines and times appear together.
    if (!ScriviRighe(commessa, distinta, idDist, letteraAnno))
        return annulla(QStringLiteral("DISTINTE_BASI_ARTICOLI"));
    // Unreadable weights are only reported. The bill is still committed, with group lines that
    // keep the weight 0 they were inserted with.
    if (!AggiornaPesiDistinta(idDist)) show(testo(60002, "L'archivio delle distinte base non è leggibile."));
    if (!EsportaTempiDistinta(commessa.numero, idDist)) return annulla(QStringLiteral("DISTINTA_TEMPI"));
    if (!m_cmd.Commit()) {
        m_errore = QStringLiteral("COMMIT");
        return -1;
    }

    return idDist;
}

bool CDistintaStore::ScriviRighe(const DatiCommessa& commessa, const CDistintaBase& distinta, int idDist,
                                 QChar letteraAnno) {
    const COffer& o = m_offerta;
    const std::vector<QChar> lettere = LettereModuli(o);
    const std::vector<SezioneDistinta>& sezioni = distinta.SezioniGruppi();
    // Runs on through all modules and is not reset, so each section name is used once, in bill
    // order. The section list must therefore follow the same order as the grouped grid.
    size_t prossimaSezione = 0;
    // The module number doubles as the index, plus one, into the offer's module records, so the
    // ascending order of the labels has to match the order of the records. It is also stored as
    // IDMODULO on every line.
    int numeroModulo = 0, contatoreDistinta = 1;
    const int macchina = o.IDMacchina;
    for (const ModuloDistinta& modulo : distinta.Raggruppa()) {
        ++numeroModulo;
        const size_t j = size_t(numeroModulo - 1);
        // Stops a grid with more modules than the unit has before the record is read. The message
        // set here survives the rollback in Memorizza.
        if (j >= o.Moduli.size()) {
            m_errore = QStringLiteral("Il modulo %1 della distinta non è tra i moduli dell'unità.")
                           .arg(numeroModulo);
            show(m_errore);
            return false;
        }
        const infoPannelliSezione& record = o.Moduli[j];
        const QString codice =
            CodiceRigaDistinta(u'S', letteraAnno, commessa.numero, numeroModulo, m_indiceLettera, macchina);
        const QString didascalia = suUnaRiga(m_intestazioneModuli.isEmpty()
                                                 ? modulo.etichetta
                                                 : DidascaliaGruppo(m_intestazioneModuli, modulo.etichetta));
        // Centres are numbered from 1 and the array from 0. The minutes are rounded to whole ones
        // for the TEMPO_CC columns.
        auto t = [&](int c) { return intero(record.MinutiCentroCosto[size_t(c - 1)]); };
        // Level 1 line. The times of centres 1 to 3 are written as 0 here because the module's
        // second group line carries them; centres 4 to 7 stay on this line. Together the two lines
        // hold each centre's time once.
        if (!m_cmd.ExecuteSql(kInsertArticolo,
                              {idDist, codice, DescrizioneModulo(didascalia, lettere[j], codice), 1, 0.0,
                               RoundTo(record.PesoModulo, 3), 1.0, 200, 0, 0, 0, t(4), t(5), t(6), t(7),
                               numeroModulo}))
            return false;
        // Restarts with each module, since a group's caption depends on its place in the module.
        // The grid's own group caption is not stored; only the order it produced counts.
        int contatoreModulo = 1;
        for (const GruppoDistinta& gruppo : modulo.gruppi) {
            QString caption;
            if (contatoreModulo == 1) {
                caption = QStringLiteral("COMPONENTI STRUTTURA");
            } else if (contatoreModulo == 2) {
                caption = QStringLiteral("LAVORAZIONE LAMIERE Zan");
            } else if (prossimaSezione < sezioni.size()) {
                // From the third group on, each group takes the next section name. With two
                // modules of four groups each, the first uses names 0 and 1 and the second names 2
                // and 3.
                caption = suUnaRiga(sezioni[prossimaSezione++].nome, kLenDescrizioneModulo);
            } else {
                // Reached once the section names have run out.
                caption = ModuloVano(o, j) ? QStringLiteral("VANO TECNICO") : QStringLiteral("NA");
            }
            // Uses the counter of the whole bill so that codes do not repeat between modules:
            // after three groups in module 1 (030, 060, 090), the first group of module 2 gets
            // 120. A module line with the same number differs by its first letter.
            const QString codiceGruppo = CodiceRigaDistinta(u'E', letteraAnno, commessa.numero,
                                                            contatoreDistinta, m_indiceLettera, macchina);
            const bool lamiere = contatoreModulo == 2;
            const QVariant zero = 0;
            // Level 2 line. Its weight is 0 until AggiornaPesiDistinta fills it in. Groups other
            // than the second pass null, not 0, for all seven times.
            if (!m_cmd.ExecuteSql(kInsertArticolo,
                                  {idDist, codiceGruppo, caption, 2, 0.0, 0.0, 1.0, lamiere ? 300 : 35,
                                   lamiere ? QVariant(t(1)) : QVariant(),
                                   lamiere ? QVariant(t(2)) : QVariant(),
                                   lamiere ? QVariant(t(3)) : QVariant(), lamiere ? zero : QVariant(),
                                   lamiere ? zero : QVariant(), lamiere ? zero : QVariant(),
                                   lamiere ? zero : QVariant(), numeroModulo}))
                return false;
            ++contatoreModulo;
            ++contatoreDistinta;
            for (int r : gruppo.righe) {
                // A bad index is reported and skipped, and the other rows are still stored. The
                // negative test comes first because the conversion to size_t would turn -1 into a
                // huge number.
                if (r < 0 || size_t(r) >= distinta.Righe().size()) {
                    show(QStringLiteral("Riga DB n.%1 non valida").arg(r));
                    continue;
                }
                const RigaDistinta& riga = distinta.Righe()[size_t(r)];
                // Level 3 line, written straight after its group line. The weight roll-up relies
                // on this, as it finds a group's articles by their ids lying between two heading
                // lines.
                if (!m_cmd.ExecuteSql(
                        QStringLiteral(
                            "INSERT INTO DISTINTE_BASI_ARTICOLI (IDDIST, IDARTICOLO, CODICE, DESCRIZIONE, "
                            "GRUPPO, DESC1, DESC2, PREZZO, PESO, QTY, SOTTOGRUPPO, UM, IDMODULO) "
                            "VALUES (?, ?, ?, ?, 3, ?, ?, ?, ?, ?, ?, ?, ?)"),
                        {idDist, riga[ColIdArticolo].toInt(), cella(riga, ColCodice, kLenCodiceRiga),
                         cella(riga, ColDescrizione, kLenDescrizioneRiga),
                         cella(riga, ColDesc1, kLenDescRiga), cella(riga, ColDesc2, kLenDescRiga),
                         RoundTo(numero(riga, ColPrezzo), 3), RoundTo(numero(riga, ColPesoUnitario), 3),
                         RoundTo(numero(riga, ColQuantita), 3), riga[ColSottogruppo].toInt(),
                         cella(riga, ColUm, kLenUmRiga), numeroModulo}))
                    return false;
            }
        }
    }
    return true;
}

bool CDistintaStore::AggiornaPesiDistinta(int idDist) {
    // A module or group line with its level; fine is the first id that no longer belongs to it.
    struct Voce {
        int id = 0, gruppo = 0, fine = 0;
    };
    std::vector<Voce> voci;
    if (!m_cmd.OpenQuery(
            QStringLiteral("SELECT IDDISTF, CODICE, DESCRIZIONE, GRUPPO FROM DISTINTE_BASI_ARTICOLI "
                           "WHERE IDDIST = ? AND (GRUPPO = 1 OR GRUPPO = 2) ORDER BY IDDIST, IDDISTF, "
                           "GRUPPO"),
            {idDist}))
        return false;
    for (; m_cmd.HasRow(); m_cmd.MoveNext()) {
        // Each heading closes the one before it. With module 10, group 11, articles 12 and 13,
        // group 14 and article 15, group 11 ends at 14 and so covers 12 and 13.
        if (!voci.empty()) voci.back().fine = m_cmd.GetInt(1);
        voci.push_back({m_cmd.GetInt(1), m_cmd.GetInt(4), 0});
    }
    if (!m_cmd.OpenQuery(
            QStringLiteral("SELECT MAX(IDDISTF) AS Espr1 FROM DISTINTE_BASI_ARTICOLI WHERE IDDIST = ?"),
            {idDist}))
        return false;
    const int massimo = m_cmd.HasRow() ? m_cmd.GetInt(1) : 0;
    m_cmd.CloseQuery();
    // The last heading has no successor, so its bound is one past the highest id: with 15 as the
    // highest, group 14 ends at 16 and includes article 15.
    if (!voci.empty() && massimo >= 1) voci.back().fine = massimo + 1;
    for (const Voce& v : voci) {
        if (v.gruppo != 2) continue; // module lines keep the module weight
        // Each update in its own level: a refused one is undone alone and
        // the others go on. The weight of the lines strictly between the
        // group line and the next module or group line; none weighs 0
        // (the Access form: PESO = DSum("[PESO]*[QTY]",
        // "[DISTINTE_BASI_ARTICOLI]", "[IDDISTF]>%d And [IDDISTF]<%d")).
        bool ok = m_cmd.BeginTransaction();
        // Articles of 2.5 x 4 and 1 x 3 give the group a weight of 13. The ifnull turns the null
        // sum of an empty group into 0.
        ok = ok && m_cmd.ExecuteSql(
                       QStringLiteral(
                           "UPDATE DISTINTE_BASI_ARTICOLI SET PESO = (SELECT ifnull(SUM(b.PESO * b.QTY), 0) "
                           "FROM DISTINTE_BASI_ARTICOLI b WHERE b.IDDISTF > DISTINTE_BASI_ARTICOLI.IDDISTF "
                           "AND b.IDDISTF < ?) WHERE IDDISTF = ?"),
                       {v.fine, v.id});
        if (ok)
            ok = m_cmd.Commit();
        else
            m_cmd.Abort();
        // A refused update is shown but does not change the return value, so the caller still goes
        // on to the commit.
        if (!ok) show(QStringLiteral("Errore aggiornamento [DISTINTE_BASI] PESO IDDISTF=%1").arg(v.id));
    }
    return true;
}

bool CDistintaStore::EsportaTempiDistinta(int numeroCommessa, int idDist) {
    const COffer& o = m_offerta;
    // Both lists are built from the same m_fasi, so the values and the phase descriptions rest on
    // the same first phase of each centre.
    const std::vector<VoceTempiDistinta> voci = VociTempiDistinta(o, m_fasi);
    const std::array<const FaseLavorazione*, kFasiDistinta> centri = PrimeFasiCentri(m_fasi);
    // The Access form: DELETE * FROM DISTINTA_TEMPI WHERE IDCOMMESSA = %d
    // AND ANNOCOMMESSA = %d.
    if (!m_cmd.ExecuteSql(
            QStringLiteral("DELETE FROM DISTINTA_TEMPI WHERE IDCOMMESSA = ? AND ANNOCOMMESSA = ?"),
            {numeroCommessa, int(o.ANNO)}))
        return false;
    const QString insert = QStringLiteral(
        "INSERT INTO DISTINTA_TEMPI (IDOfferRighe, IDDIST, IDCOMMESSA, IDCC, TIPOSEZIONE, TEMPO, VALEURO, "
        "IDMODULO, "
        "IDSEZIONE, DESCRSEZ, DESCRFASE, ANNOCOMMESSA) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (const VoceTempiDistinta& v : voci) {
        for (int c = 1; c <= kFasiDistinta; ++c) {
            const double tempo = v.tempo[size_t(c - 1)];
            // Written as a negated comparison so that NaN is skipped along with zero and negative
            // times. An entry with no time at all leaves no row.
            if (!(tempo > 0)) continue;
            // IDCC is the cost centre; its description that of its first
            // phase (none for a centre the table lacks).
            const int idcc = c;
            const FaseLavorazione* prima = centri[size_t(c - 1)];
            const QString fase = prima ? prima->descrizione.left(kLenDescrizioneTempi) : QString();
            // The row must be made: its key, read on this connection, is
            // at least 1. (InsertAndGetMaxId names the tables of the main
            // database only, and its id column IDOfferRighe is here the
            // unit row, which may well be 0 or -1: the key IDTEMPO is read.)
            if (!m_cmd.ExecuteSql(insert,
                                  {o.IDOfferRighe, idDist, numeroCommessa, idcc, v.tipoSezione,
                                   RoundTo(tempo, 2), RoundTo(v.valore[size_t(c - 1)], 2), v.idModulo,
                                   v.idSezione, v.descrizione.left(kLenDescrizioneTempi), fase, int(o.ANNO)}))
                return false;
            // An insert that reports success must also have changed a row and produced a key of at
            // least 1; otherwise the whole creation is given up through the false returned here.
            if (m_cmd.Session().changes() < 1 || m_cmd.Session().lastInsertRowId() < 1) {
                m_cmd.Session().abandonTransactionLevel();
                return false;
            }
        }
    }
    return true;
}

} // namespace zan
