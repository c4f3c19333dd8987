#include "sections/framework/SectionCatalogue.h"

#include "airprops/formula/FormulaDbTables.h"
#include "airprops/formula/FormulaParser.h"
#include "platform/db/StoredNumber.h"
#include "platform/ui/Clock.h"
#include "sections/framework/ThreadJob.h"

#include <atomic>
#include <cmath>
#include <optional>

namespace zan {

namespace {
std::atomic<int> g_lineaProdotto{1};

bool fail(QString* error, const QString& what) {
    if (error) *error = what;
    return false;
}

// Checked reads of the current row of a catalogue table: a null or absent
// column reads as 0, as before; the first number that its field cannot hold
// is kept, and the caller refuses the row (the catalogue is not loaded, or,
// in [SEZIONI], the row is left out as a type id outside 1 to 99 is).
class Lettura {
public:
    explicit Lettura(const db::Recordset& rs) : rs_(rs) {}
    template <class T> T n(int column, bool* isNull = nullptr) {
        T v{};
        const db::ColumnStatus st = rs_.read(column, v);
        if (isNull) *isNull = st == db::ColumnStatus::IsNull || st == db::ColumnStatus::BadColumn;
        if (st == db::ColumnStatus::DataOverflow) {
            db::clearErrorInfo(); // the refusal below reports it
            if (colonna_.isEmpty()) {
                colonna_ = rs_.fieldName(column);
                valore_ = rs_.value(column);
            }
        }
        return st == db::ColumnStatus::Ok ? v : T{};
    }
    int i(int column, bool* isNull = nullptr) { return n<int>(column, isNull); }
    double d(int column, bool* isNull = nullptr) { return n<double>(column, isNull); }
    bool ok() const { return colonna_.isEmpty(); }
    // "TABLE (the stored value V of column C is out of range)"; clears the
    // kept column for the next row.
    QString rifiuto(const QString& tabella) {
        const QString t = QStringLiteral("%1 (the stored value %2 of column %3 is out of range)")
                              .arg(tabella, db::storedText(valore_), colonna_);
        colonna_.clear();
        valore_.clear();
        return t;
    }

private:
    const db::Recordset& rs_;
    QString colonna_;
    QVariant valore_;
};

// Every row of a shared recordset has a number that fits in each of the
// columns its readers take (ints, reals); otherwise the refusal.
std::optional<QString> verificaNumeri(const db::Recordset& shared, const QString& tabella,
                                      std::initializer_list<int> interi, std::initializer_list<int> reali) {
    db::Recordset rs = shared.clone();
    Lettura r(rs);
    for (bool ok = rs.moveFirst(); ok && rs.hasRow(); ok = rs.moveNext()) {
        for (int c : interi)
            r.i(c);
        for (int c : reali)
            r.d(c);
        if (!r.ok()) return r.rifiuto(tabella);
    }
    return std::nullopt;
}

// The shared state a job reads changes only while no job runs.
bool nessunJob(const char* what) {
    if (CThreadJob::JobInEsecuzione() == 0) return true;
    qWarning("%s refused: a job is running", what);
    return false;
}
} // namespace

namespace {
// Length of the number prefix of text from i: sign, digits, an optional
// fraction and, when asked, an exponent.
qsizetype prefissoNumero(const QString& t, qsizetype i, bool decimali) {
    const qsizetype start = i;
    auto digits = [&](qsizetype& j) {
        const qsizetype from = j;
        while (j < t.size() && t[j] >= u'0' && t[j] <= u'9')
            ++j;
        return j > from;
    };
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) ++i;
    bool any = digits(i);
    if (decimali && i < t.size() && t[i] == u'.') {
        qsizetype j = i + 1;
        if (digits(j) || any) {
            any = true;
            i = j;
        }
    }
    if (!any) return 0;
    if (decimali && i < t.size() && (t[i] == u'e' || t[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < t.size() && (t[j] == u'+' || t[j] == u'-')) ++j;
        if (digits(j)) i = j;
    }
    return i - start;
}

qsizetype saltaSpazi(const QString& t) {
    qsizetype i = 0;
    while (i < t.size() && t[i].isSpace())
        ++i;
    return i;
}
} // namespace

namespace {
// Every row of a shared recordset whose text column holds a number (not a
// formula, which starts with "=") holds one that fits an int (a length or an
// offset in mm); otherwise the refusal.
std::optional<QString> verificaTesti(const db::Recordset& shared, const QString& tabella, int colonna,
                                     bool decimali) {
    db::Recordset rs = shared.clone();
    for (bool ok = rs.moveFirst(); ok && rs.hasRow(); ok = rs.moveNext()) {
        const QString text = rs.toText(colonna);
        if (text.startsWith(u'=')) continue;
        const qsizetype i = saltaSpazi(text);
        const qsizetype n = prefissoNumero(text, i, decimali);
        int v = 0;
        if (n > 0 && db::convertStored(QVariant(text.mid(i, n)), v) == db::ColumnStatus::DataOverflow)
            return QStringLiteral("%1 (the stored value %2 of column %3 is out of range)")
                .arg(tabella, text, rs.fieldName(colonna));
    }
    return std::nullopt;
}
} // namespace

double NumeroDaTesto(const QString& text) {
    const qsizetype i = saltaSpazi(text);
    const qsizetype n = prefissoNumero(text, i, true);
    return n > 0 ? text.mid(i, n).toDouble() : 0.0;
}

int InteroDaTesto(const QString& text) {
    const qsizetype i = saltaSpazi(text);
    const qsizetype n = prefissoNumero(text, i, false);
    return n > 0 ? text.mid(i, n).toInt() : 0;
}

int GetLineaProdotto() {
    return g_lineaProdotto.load();
}
bool SetLineaProdotto(int line) {
    if (!nessunJob("SetLineaProdotto")) return false;
    g_lineaProdotto.store(line == 2 ? 2 : 1);
    return true;
}

CCatalogoSezioni& theCatalogoSezioni() {
    static CCatalogoSezioni c;
    return c;
}

namespace {

QString filtroDivisioni(int tipo) {
    return QStringLiteral("IDSEZIONE = %1").arg(tipo);
}

} // namespace

bool CCatalogoSezioni::Svuota() {
    if (!nessunJob("CCatalogoSezioni::Svuota")) return false;
    *this = CCatalogoSezioni();
    return true;
}

namespace {

// Opens a query of a catalogue table and reads its rows in order with riga
// (the row's checked reader and the recordset), which answers whether every
// number fitted; false, with the table's name or the row's refusal in
// *error, when the query fails or a row is refused.
template <class Riga>
bool leggiRighe(const db::Database& d, const QString& sql, const QString& tabella, QString* error,
                Riga riga) {
    db::Recordset rs;
    if (!rs.open(d, sql)) return fail(error, tabella);
    for (bool ok = rs.moveFirst(); ok && rs.hasRow(); ok = rs.moveNext()) {
        Lettura r(rs);
        if (!riga(r, rs)) return fail(error, r.rifiuto(tabella));
    }
    return true;
}

// [SEZIONI], by type id. A row with a number that does not fit is left out
// (and listed), as a row whose type id is outside 1 to 99 is: its type is
// then not in the catalogue.
bool caricaSezioni(const db::Database& macchine, std::array<infoCfgSezione, kTipoMassimo>& sezioni,
                   QStringList& escluse, QString* error) {
    db::Recordset rs;
    if (!rs.open(macchine, QStringLiteral("SELECT IDSEZIONE, NUMACC, IDPERDITE, LEN, ALLERTVELOCITY, "
                                          "IDSEZREGOLAZIONE FROM SEZIONI")))
        return fail(error, QStringLiteral("SEZIONI"));
    for (bool ok = rs.moveFirst(); ok && rs.hasRow(); ok = rs.moveNext()) {
        Lettura r(rs);
        infoCfgSezione c;
        c.IDSEZIONE = r.i(1);
        c.NUMACC = r.i(2);
        c.IDPERDITE = r.i(3);
        c.LEN = r.i(4);
        c.ALLERTVELOCITY = r.d(5);
        bool isNull = false;
        const int reg = r.i(6, &isNull);
        c.IDSEZREGOLAZIONE = isNull ? -1 : reg;
        c.presente = true;
        if (!r.ok()) {
            escluse << r.rifiuto(QStringLiteral("SEZIONI"));
            qWarning("Section catalogue: row left out: %s", qPrintable(escluse.back()));
            continue;
        }
        if (c.IDSEZIONE < kTipoMinimo || c.IDSEZIONE > kTipoMassimo) continue;
        sezioni[size_t(c.IDSEZIONE - 1)] = c;
    }
    return true;
}

// The shared recordsets of the lengths, the panel divisions and the drops.
// The sections read these rows later: the machine id, the replace flag and
// the number of a length row, the offset of a division row, the drops and
// the two further values of a drop row; each must fit its field.
bool apriTabelleCondivise(const db::Database& macchine, db::Recordset& infoLen, db::Recordset& infoDivisioni,
                          db::Recordset& perdite, QString* error) {
    if (!infoLen.open(macchine, QStringLiteral("SELECT * FROM [INFO LEN SEZIONI] ORDER BY IDSEZIONE, "
                                               "INCREMENTO DESC, [ORDER]")))
        return fail(error, QStringLiteral("INFO LEN SEZIONI"));
    if (!infoDivisioni.open(
            macchine, QStringLiteral("SELECT * FROM [INFO DIVISIONI PANNELLI] ORDER BY IDSEZIONE, [ORDER]")))
        return fail(error, QStringLiteral("INFO DIVISIONI PANNELLI"));
    if (!perdite.open(macchine, QStringLiteral("SELECT * FROM [PERDITE DI CARICO]")))
        return fail(error, QStringLiteral("PERDITE DI CARICO"));
    if (auto bad = verificaNumeri(infoLen, QStringLiteral("INFO LEN SEZIONI"), {3, 7}, {}))
        return fail(error, *bad);
    if (auto bad = verificaTesti(infoLen, QStringLiteral("INFO LEN SEZIONI"), 4, true))
        return fail(error, *bad);
    if (auto bad = verificaTesti(infoDivisioni, QStringLiteral("INFO DIVISIONI PANNELLI"), 4, false))
        return fail(error, *bad);
    if (auto bad =
            verificaNumeri(perdite, QStringLiteral("PERDITE DI CARICO"), {}, {2, 3, 4, 5, 6, 7, 8, 10, 11}))
        return fail(error, *bad);
    return true;
}

// The miscellaneous factors: columns 2 to 10 of the first row. A table of
// nine rows that takes value k from row k holds nine equal rows, so both
// readings give the same values.
bool caricaMoltiplicatori(const db::Database& macchine, std::array<double, 9>& moltiplicatori,
                          QString* error) {
    db::Recordset rs;
    if (!rs.open(macchine, QStringLiteral("SELECT * FROM [MOLTIPLICATORI_VARI]")))
        return fail(error, QStringLiteral("MOLTIPLICATORI_VARI"));
    if (!rs.hasRow() || rs.fieldCount() < 10)
        return fail(error, QStringLiteral("MOLTIPLICATORI_VARI (no row of ten columns)"));
    Lettura r(rs);
    for (int j = 0; j < 9; ++j)
        moltiplicatori[size_t(j)] = r.d(j + 2);
    if (!r.ok()) return fail(error, r.rifiuto(QStringLiteral("MOLTIPLICATORI_VARI")));
    return true;
}

// The group shares, kept for the group detail: the ids, the place and the
// three values are numbers its reader takes.
bool apriGruppiDettaglio(const db::Database& macchine, db::Recordset& gruppi, QString* error) {
    if (!gruppi.open(macchine, QStringLiteral("SELECT * FROM [GRUPPI_DETTAGLIO] ORDER BY IDDETTAGLIO")))
        return fail(error, QStringLiteral("GRUPPI_DETTAGLIO"));
    if (auto bad = verificaNumeri(gruppi, QStringLiteral("GRUPPI_DETTAGLIO"), {2, 3, 5, 6, 7}, {}))
        return fail(error, *bad);
    return true;
}

bool caricaLimitiSerrande(const db::Database& macchine, std::vector<infoLimiteSerranda>& limiti,
                          QString* error) {
    return leggiRighe(macchine,
                      QStringLiteral("SELECT FLUSSO, VELOCITA, RAPPORTO, APPLICAZIONE FROM [LIMITISERRANDE] "
                                     "ORDER BY IDLIMITE"),
                      QStringLiteral("LIMITISERRANDE"), error, [&](Lettura& r, const db::Recordset&) {
                          infoLimiteSerranda l;
                          l.flusso = r.d(1);
                          l.velocita = r.d(2);
                          l.rapporto = r.d(3);
                          l.applicazione = r.i(4);
                          if (!r.ok()) return false;
                          limiti.push_back(l);
                          return true;
                      });
}

// The attenuations of the section types (not the casing's, type 34): the
// key and the eight bands, at most 250 rows.
bool caricaAttenuazioni(const db::Database& macchine, std::vector<std::array<double, 10>>& attenuazioni,
                        QString* error) {
    db::Recordset rs;
    if (!rs.open(macchine,
                 QStringLiteral("SELECT IDSEZIONE, B63, B125, B250, B500, B1000, B2000, B4000, B8000 "
                                "FROM [ATTENUAZIONI_SEZ] WHERE IDSEZIONE <> 34 ORDER BY IDATT")))
        return fail(error, QStringLiteral("ATTENUAZIONI_SEZ"));
    for (bool ok = rs.moveFirst(); ok && rs.hasRow() && attenuazioni.size() < 250; ok = rs.moveNext()) {
        Lettura r(rs);
        std::array<double, 10> a{};
        for (int j = 0; j < 9; ++j)
            a[size_t(j)] = r.d(j + 1);
        if (!r.ok()) return fail(error, r.rifiuto(QStringLiteral("ATTENUAZIONI_SEZ")));
        attenuazioni.push_back(a);
    }
    return true;
}

// One row of the options query.
infoCatalogoAccessorio leggiAccessorio(Lettura& r, const db::Recordset& rs) {
    infoCatalogoAccessorio a;
    bool isNull = false;
    a.IDAccessorio = r.i(1);
    a.IDValAccessorio = r.i(2);
    a.Default = r.i(3) != 0;
    a.IDDescr = r.i(4);
    a.IDSezione = r.i(5);
    a.PrintAlways = r.i(6) != 0;
    a.tipo = r.i(7);
    const int check = r.i(8, &isNull);
    a.CHECK = isNull ? 1 : check;
    a.select = r.i(9);
    a.Orderacc = r.i(10);
    a.ABILITA = rs.toText(11);
    a.DISABILITA = rs.toText(12);
    a.CODPREZZO = rs.toText(13);
    a.TEMPO = r.d(14);
    const int descr = r.i(15, &isNull);
    a.IDDESCRDB = (isNull || descr == 0) ? -1 : descr;
    a.VAL1 = r.d(16);
    a.VAL2 = r.d(17);
    a.VAL3 = r.d(18);
    const int vs = r.i(19, &isNull);
    a.visibileSezione = isNull ? 1 : vs;
    const int v = r.i(20, &isNull);
    a.VISIBILE = isNull ? 1 : v;
    return a;
}

// The options of every section type, in catalogue order.
bool caricaAccessori(const db::Database& macchine, QMap<int, std::vector<infoCatalogoAccessorio>>& accessori,
                     QString* error) {
    return leggiRighe(
        macchine,
        QStringLiteral(
            "SELECT ACCESSORI.IDAccessorio, ACCESSORI.IDValAccessorio, ACCESSORI.[Default], "
            "ACCESSORI.IDDescr, ACCESSORI_PER_SEZIONE.IDSezione, ACCESSORI_PER_SEZIONE.PrintAlways, "
            "ACCESSORI_PER_SEZIONE.tipo, ACCESSORI.[CHECK], ACCESSORI_PER_SEZIONE.[select], "
            "ACCESSORI.Orderacc, ACCESSORI.ABILITA, ACCESSORI.DISABILITA, ACCESSORI.CODPREZZO, "
            "ACCESSORI.TEMPO, ACCESSORI.IDDESCRDB, ACCESSORI.VAL1, ACCESSORI.VAL2, ACCESSORI.VAL3, "
            "ACCESSORI_PER_SEZIONE.visibile, ACCESSORI.VISIBILE "
            "FROM ACCESSORI_PER_SEZIONE INNER JOIN ACCESSORI "
            "ON ACCESSORI_PER_SEZIONE.IDAccessorio = ACCESSORI.IDAccessorio "
            "ORDER BY ACCESSORI_PER_SEZIONE.IDSezione, ACCESSORI_PER_SEZIONE.[ORDER], "
            "ACCESSORI.Orderacc"),
        QStringLiteral("ACCESSORI_PER_SEZIONE"), error, [&](Lettura& r, const db::Recordset& rs) {
            const infoCatalogoAccessorio a = leggiAccessorio(r, rs);
            if (!r.ok()) return false;
            accessori[a.IDSezione].push_back(a);
            return true;
        });
}

// The labour-time rows of every section type.
bool caricaTempi(const db::Database& macchine, QMap<int, std::vector<CCatalogoSezioni::RigaTempo>>& tempi,
                 QString* error) {
    return leggiRighe(macchine,
                      QStringLiteral("SELECT IDSEZIONE, FASE, TEMPO, CONDIZIONE, DESCRIZIONE "
                                     "FROM [TEMPI MANODOPERA] ORDER BY IDSEZIONE, ORDINE"),
                      QStringLiteral("TEMPI MANODOPERA"), error, [&](Lettura& r, const db::Recordset& rs) {
                          CCatalogoSezioni::RigaTempo t;
                          t.centroCosto = r.i(2);
                          t.minuti = rs.toText(3);
                          t.condizione = rs.toText(4);
                          t.testo = rs.toText(5);
                          const int tipo = r.i(1);
                          if (!r.ok()) return false;
                          tempi[tipo].push_back(t);
                          return true;
                      });
}

// The year whose Eurovent coefficients serve: the clock's; in a year the
// table has no rows for yet, the latest earlier year's (a later year's
// never do).
int annoEurovent(const db::Database& macchine) {
    int anno = now().date().year();
    db::Statement st =
        macchine.prepare(QStringLiteral("SELECT MAX(ANNO) FROM [COEFFICIENTI_EUROVENT] WHERE ANNO <= ?"));
    st.bind(1, anno);
    int ultimo = 0;
    if (st.isValid() && st.next() && st.read(1, ultimo) == db::ColumnStatus::Ok) anno = ultimo;
    db::clearErrorInfo(); // a table that cannot be read is reported by its reader
    return anno;
}

bool caricaTempiComponenti(const db::Database& macchine, CTempiComponenti& tempi, QString* error) {
    QString why;
    CFormulaDbTables tables;
    if (!tables.Attach(macchine, GetLineaProdotto()) || !tempi.Load(tables, &why))
        return fail(error, why.startsWith(QStringLiteral("TEMPI COMPONENTI"), Qt::CaseInsensitive)
                               ? why
                               : QStringLiteral("TEMPI COMPONENTI"));
    return true;
}

// The production phases: the hourly cost and the cost centre of each, and
// the cost of each centre (that of its first phase).
bool caricaFasi(const db::Database& prezzi, QHash<int, double>& costiOrari, QHash<int, int>& centriFase,
                QHash<int, double>& costiCentro, QString* error) {
    return leggiRighe(prezzi,
                      QStringLiteral("SELECT FASE, IDCC, COSTOORARIO FROM [FASI LAVORAZIONI] ORDER BY FASE"),
                      QStringLiteral("FASI LAVORAZIONI"), error, [&](Lettura& r, const db::Recordset&) {
                          const int fase = r.i(1), centro = r.i(2);
                          const double costo = r.d(3);
                          if (!r.ok()) return false;
                          costiOrari.insert(fase, costo);
                          centriFase.insert(fase, centro);
                          if (!costiCentro.contains(centro)) costiCentro.insert(centro, costo);
                          return true;
                      });
}

// The fixed minute values: the columns of the first row.
bool caricaTempiFissi(const db::Database& prezzi, std::array<double, 10>& tempiFissi, QString* error) {
    db::Recordset rs;
    if (!rs.open(prezzi, QStringLiteral("SELECT * FROM [TEMPI_FISSI]")))
        return fail(error, QStringLiteral("TEMPI_FISSI"));
    if (rs.moveFirst() && rs.hasRow()) {
        Lettura r(rs);
        for (int j = 0; j < 10 && j < rs.fieldCount(); ++j)
            tempiFissi[size_t(j)] = r.d(j + 1);
        if (!r.ok()) return fail(error, r.rifiuto(QStringLiteral("TEMPI_FISSI")));
    }
    return true;
}

// One row of the price list; false, with the refusal in *error, for a
// number that does not fit or a price beyond the currency's range.
bool leggiPrezzo(Lettura& r, const db::Recordset& rs, infoPrezzoCodice& p, QString* error) {
    p.codiceInterno = rs.toText(1).trimmed();
    p.codice = rs.toText(2);
    p.descrizione = rs.toText(3).left(50);
    bool isNull = false;
    const double prezzo = r.d(4, &isNull);
    p.peso = r.d(5);
    p.valore1 = r.d(6);
    p.valore2 = r.d(7);
    p.testo = rs.toText(8).left(254);
    bool senzaDescr = false; // a row without a description id keeps its price
    const int descr = r.i(9, &senzaDescr);
    p.idDescrDiBa = (senzaDescr || descr == 0) ? -1 : descr;
    p.categoria = r.i(10);
    if (!r.ok()) return fail(error, r.rifiuto(QStringLiteral("PREZZI")));
    // A price beyond the currency's range is refused like a number that
    // does not fit (qRound64 of it was undefined).
    const double units = prezzo * COleCurrency::Scale;
    if (!isNull && !(units >= -0x1p63 && units < 0x1p63))
        return fail(error, QStringLiteral("PREZZI (the stored value %1 of column PREZZO is out of range)")
                               .arg(db::storedText(rs.value(4))));
    p.prezzo = isNull ? COleCurrency(-1, 0) : COleCurrency::FromRaw(qRound64(units));
    return true;
}

// The price list by internal code (without case).
bool caricaPrezzi(const db::Database& prezzi, QHash<QString, infoPrezzoCodice>& lista, QString* error) {
    db::Recordset rs;
    if (!rs.open(prezzi,
                 QStringLiteral("SELECT CODINTERNO, CODICE, DESCRIZIONE, PREZZO, PESO, VALORE1, VALORE2, "
                                "DESCRIZIONE, IDDESCRDB, CATEGORIA FROM PREZZI")))
        return fail(error, QStringLiteral("PREZZI"));
    for (bool ok = rs.moveFirst(); ok && rs.hasRow(); ok = rs.moveNext()) {
        Lettura r(rs);
        infoPrezzoCodice p;
        if (!leggiPrezzo(r, rs, p, error)) return false;
        lista.insert(p.codiceInterno.toUpper(), p);
    }
    return true;
}

// The formula evaluator's PRTABLE and DBTABLE read the same databases: on
// other threads through connections of their own.
void pubblicaTabelleFormula(const db::Database& macchine, const db::Database& prezzi) {
    PublishFormulaTableFiles(prezzi.path(), macchine.path(), GetLineaProdotto());
    auto prices = std::make_shared<CFormulaDbTables>();
    auto machines = std::make_shared<CFormulaDbTables>();
    if (prices->Attach(prezzi, GetLineaProdotto()) && machines->Attach(macchine, GetLineaProdotto()))
        theFormulaParser.SetTableSources(prices, machines);
}

} // namespace

bool CCatalogoSezioni::Carica(const db::Database& macchine, const db::Database& prezzi, QString* error) {
    if (!nessunJob("CCatalogoSezioni::Carica")) return fail(error, QStringLiteral("a job is running"));
    CCatalogoSezioni n;
    n.macchine_ = macchine;
    n.prezzi_ = prezzi;
    QString why;
    if (!caricaSezioni(macchine, n.sezioni_, n.righeEscluse_, error) ||
        !apriTabelleCondivise(macchine, n.infoLen_, n.infoDivisioni_, n.perdite_, error) ||
        !caricaMoltiplicatori(macchine, n.moltiplicatoriVari_, error) ||
        !apriGruppiDettaglio(macchine, n.gruppiDettaglio_, error) ||
        !caricaLimitiSerrande(macchine, n.limitiSerrande_, error) ||
        !caricaAttenuazioni(macchine, n.attenuazioni_, error) ||
        !caricaAccessori(macchine, n.accessori_, error) || !caricaTempi(macchine, n.tempi_, error))
        return false;
    if (!LeggiCoeffEurovent(macchine, annoEurovent(macchine), n.coeffEurovent_, &why) ||
        !LeggiCaratteristichePann(macchine, n.caratteristichePann_, &why) ||
        !LeggiLargVanoMin(macchine, n.largVanoMin_, &why))
        return fail(error, why);
    if (!caricaTempiComponenti(macchine, n.tempiComponenti_, error) ||
        !caricaFasi(prezzi, n.costiOrari_, n.centriFase_, n.costiCentro_, error) ||
        !caricaTempiFissi(prezzi, n.tempiFissi_, error) || !caricaPrezzi(prezzi, n.prezzi_map_, error))
        return false;
    for (int tipo = kTipoMinimo; tipo <= kTipoMassimo; ++tipo) {
        db::Recordset rs = n.infoDivisioni_;
        if (!rs.setFilter(filtroDivisioni(tipo))) continue;
        n.divisioniPerTipo_[size_t(tipo - 1)] = std::move(rs);
        n.divisioniFiltrate_[size_t(tipo - 1)] = true;
    }
    pubblicaTabelleFormula(macchine, prezzi);
    n.caricato_ = true;
    *this = std::move(n);
    return true;
}

bool CCatalogoSezioni::InfoDivisioniDi(int tipo, db::Recordset& rs) const {
    if (tipo >= kTipoMinimo && tipo <= kTipoMassimo && divisioniFiltrate_[size_t(tipo - 1)]) {
        rs = divisioniPerTipo_[size_t(tipo - 1)];
        return true;
    }
    // Other ids, and a type whose filter failed at the load, are filtered
    // here, so that a failure is reported when it is met.
    rs = infoDivisioni_;
    return !rs.isOpen() || rs.setFilter(filtroDivisioni(tipo));
}

const infoCfgSezione* CCatalogoSezioni::GetCfgSezione(int tipo) const {
    if (tipo < 1 || tipo > 99 || !sezioni_[size_t(tipo - 1)].presente) return nullptr;
    return &sezioni_[size_t(tipo - 1)];
}

std::vector<infoCatalogoAccessorio> CCatalogoSezioni::GetAccessori(int tipo) const {
    return accessori_.value(tipo);
}

std::vector<CCatalogoSezioni::RigaTempo> CCatalogoSezioni::GetTempi(int tipo) const {
    return tempi_.value(tipo);
}

std::optional<infoPrezzoCodice> CCatalogoSezioni::FindPrezzo(const QString& codice) const {
    const auto it = prezzi_map_.constFind(codice.toUpper());
    if (it == prezzi_map_.constEnd()) return std::nullopt;
    return *it;
}

} // namespace zan
