#include "sections/framework/StartupTables.h"

#include "foundation/config/BrandConfiguration.h"
#include "foundation/db/OleDbErrors.h"
#include "foundation/util/Numbers.h"
#include "offer/LamieratiRow.h"
#include "platform/db/ErrorInfo.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/ThreadJob.h"

#include <functional>

namespace zan {

namespace {

constexpr const char* kVerificaArchivi = "Verificare versione archivi";

// Checked reads of the current row: a null column leaves the field as it
// was; a number its field cannot hold or a text longer than its field is
// kept as the reason the row is refused.
class Riga {
public:
    // Keeps only a reference and reads the row the recordset stands on, so make a new Riga for
    // each row and drop it before moving on.
    explicit Riga(const db::Recordset& rs) : rs_(rs) {}
    template <class T> void n(int column, T& field) {
        // The value is read into a temporary first, so the field changes only on Ok. A status
        // other than Ok and DataOverflow keeps the field's default and does not refuse the row.
        T v{};
        const db::ColumnStatus st = rs_.read(column, v);
        if (st == db::ColumnStatus::Ok)
            field = v;
        else if (st == db::ColumnStatus::DataOverflow) {
            // The refusal now travels in motivo_, so the database layer's own error information is
            // cleared and cannot be taken for that of a later failure.
            db::clearErrorInfo();
            rifiuta(column, QStringLiteral("the stored value %1 of column %2 is out of range")
                                .arg(rs_.value(column).toString(), rs_.fieldName(column)));
        }
    }
    // A yes/no value: 1 when the stored value is not 0.
    void s(int column, int& field) {
        // Reading through a number makes every non-zero value a yes: a stored -1 gives 1, a stored
        // 0 gives 0, and null leaves the field alone.
        short v = 0;
        const db::ColumnStatus st = rs_.read(column, v);
        if (st == db::ColumnStatus::Ok) field = v != 0 ? 1 : 0;
        if (st == db::ColumnStatus::DataOverflow) {
            db::clearErrorInfo();
            field = 1; // a value beyond 16 bits is not 0 either
        }
    }
    void t(int column, QString& field, int max = -1) {
        bool isNull = false;
        const QString v = rs_.toText(column, &isNull);
        if (isNull) return;
        // With max at its default of -1 the length is not checked. With max 49 a text of 49
        // characters is kept and one of 50 refuses the row; the text is never cut.
        if (max >= 0 && v.size() > max) {
            rifiuta(column, QStringLiteral("the text of column %1 is longer than %2 characters")
                                .arg(rs_.fieldName(column))
                                .arg(max));
            return;
        }
        field = v;
    }
    bool ok() const { return motivo_.isEmpty(); }
    const QString& motivo() const { return motivo_; }

private:
    void rifiuta(int, const QString& why) {
        // The first reason wins: with two bad columns the message names the one read first. An
        // empty motivo_ is what ok() takes as a good row, so the reason passed must never be
        // empty.
        if (motivo_.isEmpty()) motivo_ = why;
    }
    const db::Recordset& rs_;
    QString motivo_;
};

// Runs the query; the reason when it cannot run, or when its rowset has
// fewer columns than the readers take by position.
bool apriQuery(db::Recordset& rs, const db::Database& d, const QString& sql, int colonne, QString& why) {
    if (!rs.open(d, sql)) {
        // The database's own message is preferred; when it has none, the text is made from the
        // recordset's result code.
        why = d.lastError().message;
        if (why.isEmpty()) why = db::resultCodeMessage(rs.lastResult());
        db::clearErrorInfo();
        return false;
    }
    // More columns than needed are accepted, because the readers count from the first one; a table
    // with columns added at its end still loads.
    if (rs.fieldCount() < colonne) {
        why = QStringLiteral("the table has %1 columns, %2 are read").arg(rs.fieldCount()).arg(colonne);
        return false;
    }
    return true;
}

// Every row of the query into righe (emptied first), filled by riempi. A
// row the reader refuses is left out and its reason is added to scarti.
template <class R>
bool leggiRighe(const db::Database& d, const QString& sql, int colonne, std::vector<R>& righe,
                const std::function<void(Riga&, R&)>& riempi, QString& why, QStringList& scarti,
                const QString& tabella) {
    // Emptied before the query is opened, so a query that cannot run leaves an empty table and not
    // the rows of an earlier read.
    righe.clear();
    db::Recordset rs;
    if (!apriQuery(rs, d, sql, colonne, why)) return false;
    int numero = 0;
    for (bool ok = rs.moveFirst(); ok && rs.hasRow(); ok = rs.moveNext()) {
        // Counts refused rows too, so the number in the message is the row's position in the
        // query's result: when the second of three rows is refused, it reports row 2 and two
        // records are kept.
        ++numero;
        Riga r(rs);
        // A new record for each row: a null column then shows the record's default and not the
        // value of the row before.
        R record;
        riempi(r, record);
        if (!r.ok()) {
            scarti << QStringLiteral("%1: row %2 left out (%3)").arg(tabella).arg(numero).arg(r.motivo());
            continue;
        }
        righe.push_back(std::move(record));
    }
    // Left-out rows do not make the read fail; they are visible only through scarti.
    return true;
}

} // namespace

// ---- The readers of the tables, one per table, in the order of the block ----

namespace {

// The column numbers in this and the following readers are positions in the SELECT passed along
// with the reader, counted from 1. Changing the column list means changing the reader and the
// column count given to tabella as well.
void leggiLimitiVelVent(Riga& r, infoCfgLimitiVelVent& x) {
    r.n(1, x.PALE);
    r.n(2, x.DITTA);
    r.n(3, x.SERIE);
    r.t(4, x.DESCR);
    r.n(5, x.VELMIN);
    r.n(6, x.VELMAX);
    r.n(7, x.VELCONSIGLIATA);
    r.n(8, x.MARGINEDOPPIOMOT);
    r.n(9, x.VELMIN_INF_1000);
}
void leggiEscludiVent(Riga& r, infoCfgEscludiVent& x) {
    r.n(1, x.DITTA);
    r.n(2, x.SERIE);
    r.t(3, x.CODVENTINGRIGLIA);
    r.t(4, x.DESCR);
    r.s(5, x.INCLUDI);
}
void leggiKFactor(Riga& r, infoCfgKFactor& x) {
    // The query's order: DITTA, PALE, SERIE, DIAMETRO, KFACTOR, DESCR.
    r.n(1, x.DITTA);
    r.n(2, x.PALE);
    r.n(3, x.SERIE);
    r.n(4, x.DIAMETRO);
    r.n(5, x.KFACTOR);
    r.t(6, x.DESCR);
}
void leggiLimitiKwMot(Riga& r, infoCfgLimitiKwMot& x) {
    r.n(1, x.PALE);
    r.n(2, x.DITTA);
    r.n(3, x.SERIE);
    r.t(4, x.DESCR);
    r.n(5, x.DIAMETROVENT);
    // The pointers stand in the order of the query's columns: k = 0 reads column 6 into
    // KWMINPOLI2, k = 7 reads column 13 into KWMAXPOLI8, which is why the query must have 13
    // columns.
    double* kw[] = {&x.KWMINPOLI2, &x.KWMAXPOLI2, &x.KWMINPOLI4, &x.KWMAXPOLI4,
                    &x.KWMINPOLI6, &x.KWMAXPOLI6, &x.KWMINPOLI8, &x.KWMAXPOLI8};
    for (int k = 0; k < 8; ++k)
        r.n(6 + k, *kw[k]);
}
void leggiFanWall(Riga& r, infoCfgFanWall& x) {
    r.n(1, x.IDWALL);
    r.n(2, x.DITTA);
    r.n(3, x.SERIE);
    r.t(4, x.COMPOSIZOINE);
    r.n(5, x.NVENT);
    r.n(6, x.NCOLONNE);
    r.n(7, x.NRIGHE);
    r.n(8, x.AGMIN);
    r.n(9, x.AGMAX);
}
void leggiFanZiehlSel(Riga& r, infoCfgFanZiehlSel& x) {
    r.n(1, x.IDSELZIEHL);
    r.n(2, x.NUMSEL);
    // The six texts are columns 3 to 8, and DESCR_SEL follows as column 9. A text may have at most
    // kMaxTesto - 1 characters; a longer one leaves out the whole row.
    for (int k = 0; k < 6; ++k)
        r.t(3 + k, x.STR[size_t(k)], infoCfgFanZiehlSel::kMaxTesto - 1);
    r.t(9, x.DESCR_SEL, infoCfgFanZiehlSel::kMaxTesto - 1);
}
void leggiURLSel(Riga& r, infoCfgURLSel& x) {
    r.n(1, x.IDURL);
    r.n(2, x.TITOLO);
    r.t(3, x.PERCORSO, infoCfgURLSel::kMaxPercorso - 1);
    r.t(4, x.NOMEBMP, infoCfgURLSel::kMaxNomeBmp - 1);
    r.t(5, x.DESCRURL, infoCfgURLSel::kMaxDescr - 1);
}
void leggiDistanzaMin(Riga& r, infoCfgDistanzaMinCollTel& x) {
    r.n(1, x.DIAMCOLL);
    r.n(2, x.DMIN);
}
void leggiLimiteCoil(Riga& r, infoCfgLimiteCoil& x) {
    r.n(1, x.IDLIMITIBATTERIE);
    r.n(2, x.SEZIONE);
    r.n(3, x.TIPO);
    // Same scheme as the motor limits: the ten pointers follow the query's order, from column 4
    // (TAMIN) to column 13 (TEVAPMAX).
    double* limiti[] = {&x.TAMIN,   &x.TAMAX,       &x.TFINMIN,     &x.TFINMAX,  &x.TCODMIN,
                        &x.TCODMAX, &x.PRESSASSMIN, &x.PRESSASSMAX, &x.TEVAPMIN, &x.TEVAPMAX};
    for (int k = 0; k < 10; ++k)
        r.n(4 + k, *limiti[k]);
}
void leggiDescrAdd(Riga& r, infoCfgDescrAddMacchina& x) {
    r.n(1, x.IDDESCRMODULO);
    r.n(2, x.SEZIONE);
    r.t(3, x.COND, infoCfgDescrAddMacchina::kMaxTesto - 1);
    r.t(4, x.COND1, infoCfgDescrAddMacchina::kMaxTesto - 1);
    r.n(5, x.IDDESCR);
    r.t(6, x.DESCR, infoCfgDescrAddMacchina::kMaxTesto - 1);
    r.n(7, x.ORDERDESC);
}

// This query and the others named here are constants because they run on the databases of both
// product lines; a column added to one must exist in both.
const QString kSqlZiehlSel = QStringLiteral(
    "SELECT IDSELZIEHL,NUMSEL,STR1,STR2,STR3,STR4,STR5,STR6,DESCR_SEL FROM [VENTILATORI_ZIEHL_SELECTION] "
    "ORDER BY IDSELZIEHL,NUMSEL");
const QString kSqlLimitiCoil =
    QStringLiteral("SELECT IDLIMITIBATTERIE,SEZIONE,TIPO,TAMIN,TAMAX,TFINMIN,TFINMAX,TCODMIN,TCODMAX,"
                   "PRESSASSMIN,PRESSASSMAX,TEVAPMIN,TEVAPMAX FROM [LIMITI_BATTERIE] ORDER BY SEZIONE");
const QString kSqlDescrAdd = QStringLiteral(
    "SELECT IDDESCRMODULO,SEZIONE,COND,COND1,IDDESCR,DESCR,ORDERDESC FROM [RIEPILOGO_DESCRMACC] "
    "ORDER BY ORDERDESC,SEZIONE,IDDESCRMODULO");
const QString kSqlZiehl = QStringLiteral("SELECT * FROM [VENTILATORI ZIEHL] WHERE ATTIVO <> 0");
// Our LAMIERATI keeps the parts of a type in the order of their ids.
const QString kSqlLamierati = QStringLiteral("SELECT * FROM LAMIERATI ORDER BY IDSEZIONE, IDLAMIERATO");

} // namespace

// The LEFT JOIN keeps a filter that has no matching frame, with its frame columns null; an inner
// join would drop it from the list.
const QString kSqlFiltri = QStringLiteral(
    "SELECT IDFILTRO, TIPO, EFFICIENZA,DIMB,DIMA,DIMC,IDDIMTELAIO,LIMITE,PESOFILTRO, CODICEPREZZO, "
    "ATTIVO,NOMEBLOCCO,IDTELAIO, DIMBTEL,DIMATEL,DIMCTEL,MATERIALE,CODICE,PESO,NOMEBLOCCOTEL,IDMATERIALE,"
    "EN1822_2009,EN779_2012,ISO16890,ISOCOARSE,ISOePM1,ISOePM25,ISOePM10,ClasseEURO FROM INFOFILTRI LEFT "
    "JOIN [TELAI PER FILTRI] ON INFOFILTRI.IDDIMTELAIO = [TELAI PER FILTRI].IDTELAIO WHERE ATTIVO = TRUE "
    "ORDER BY TIPO, DIMA, DIMB");

// The accessors of the held recordsets.
struct CTabelleAvvio::Accessori {
    // The recordsets are bound to these objects. They live on the heap behind acc_, so moving a
    // CTabelleAvvio in Carica moves the pointer and leaves the bound objects where they are.
    CWordCapitolatoAccessor documentiWord;
    CZiehlADOAccessor ziehl;
    CLamieratiAccessor lamierati;
    CFileDwgADOAccessor fileDwg;
    CFiltriADOAccessor filtri;
    CTelaiADOAccessor telai;
    CLamieratiAccessorLEGO lamieratiEdition;
    CCablaggiADOAccessor cablaggi;
    CTipoCaviADOAccessor tipoCavi;
};

// The position in this list is the position in codiciLamiera_: LoadSheetMaterials looks up code i
// and stores the result in entry i. Reordering the codes reassigns the prices, and codiciLamiera_
// must not have more entries than this list.
const std::array<const char*, 12>& CTabelleAvvio::CodiciMateriali() {
    static const std::array<const char*, 12> k = {"LAMZN10",      "LAMZN15",   "LAMZN20",      "LAMINOX10",
                                                  "LAMINOX15",    "LAMINOX20", "LAMINOX31610", "LAMINOX31615",
                                                  "LAMINOX31620", "LAMAL20",   "LAMPREPLAST",  "LAMPREV15"};
    return k;
}

// perTipo holds for each type the position of its first part and the number of parts: {5, 3} gives
// the parts 5, 6 and 7. An unknown type gives an empty list.
std::vector<CQuotaLamiera> IndiceLamierati::Parti(int tipo) const {
    const auto it = perTipo.constFind(tipo);
    if (it == perTipo.constEnd()) return {};
    return {parti.begin() + it->first, parti.begin() + it->first + it->second};
}

std::vector<CQuotaLamiera> IndiceLamierati::PartiConComuni(int tipo, int comune) const {
    // Without this the same run would be merged with itself and each part would come out twice.
    if (tipo == comune) return Parti(tipo);
    // A type without parts counts as an empty run, so the result is then just the parts of the
    // other one.
    const auto a = perTipo.value(tipo, {0, 0}), b = perTipo.value(comune, {0, 0});
    std::vector<CQuotaLamiera> out;
    out.reserve(size_t(a.second + b.second));
    int i = a.first, j = b.first;
    const int fa = a.first + a.second, fb = b.first + b.second;
    while (i < fa || j < fb) {
        // Merges two runs that are each in ascending order of part id, as the ORDER BY of
        // kSqlLamierati delivers them. With ids 2 and 7 for the type and 4 and 9 for the common
        // parts the result is 2, 4, 7, 9. On equal ids the common part comes first.
        const bool primo = j >= fb || (i < fa && idParti[size_t(i)] < idParti[size_t(j)]);
        out.push_back(parti[size_t(primo ? i++ : j++)]);
    }
    return out;
}

const CLamieratiAccessor& CTabelleAvvio::RigaLamierati() const {
    static const CLamieratiAccessor vuota;
    // Before the first load, or after Svuota, there is no accessor, and an empty static one is
    // returned. A reference taken from acc_ should not be kept across a Carica or a Svuota, which
    // let go of that accessor.
    return acc_ ? acc_->lamierati : vuota;
}

const CLamieratiAccessorLEGO& CTabelleAvvio::RigaLamieratiEdition() const {
    static const CLamieratiAccessorLEGO vuota;
    return acc_ ? acc_->lamieratiEdition : vuota;
}

CTabelleAvvio& theTabelleAvvio() {
    static CTabelleAvvio t;
    return t;
}

bool CTabelleAvvio::Svuota() {
    // A running job could be reading these tables, so nothing is touched and the caller learns it
    // from the false.
    if (CThreadJob::JobInEsecuzione() != 0) return false;
    *this = CTabelleAvvio();
    return true;
}

const IndiceLamierati* CTabelleAvvio::GetIndiceLamierati(int linea) const {
    return indice_[linea == 2 ? 1 : 0].get();
}

// Runs one loading step. The step returns false and may put its reason in why; the failure is
// noted in errori_ and in the log, and the caller is free to go on with the next table.
bool CTabelleAvvio::guardia(const QString& tabella, const std::function<bool(QString&)>& passo) {
    QString why;
    if (passo(why)) return true;
    errori_ << tabella + QStringLiteral(": ") + (why.isEmpty() ? QStringLiteral("cannot be read") : why);
    qWarning("Start-up table %s not loaded: %s", qPrintable(tabella), qPrintable(why));
    return false;
}

bool CTabelleAvvio::apri(db::Recordset& rs, CADORecordBinding* accessor, const db::Database& d,
                         const QString& sql, const QString& indice) {
    rs.close();
    if (!rs.open(d, sql)) return false;
    if (!indice.isEmpty() && !rs.setIndex(indice)) return false;
    // Binding comes last, once the recordset is open and its index is set, so a failed opening
    // binds nothing. A null accessor is allowed and leaves the recordset unbound.
    if (accessor) accessor->BindToRecordset(rs);
    return true;
}

// The result says whether the load was carried out, not whether each table was read: false means
// only that a job was running, and table failures are found in errori_.
bool CTabelleAvvio::Carica(const DatabasiAvvio& d, int linea) {
    if (CThreadJob::JobInEsecuzione() != 0) return false;
    linea = linea == 2 ? 2 : 1;
    // Everything is gathered in n, so the tables in use stay whole until the load has ended. The
    // catalogue and the configuration values are shared objects outside n and change at once.
    CTabelleAvvio n;
    n.acc_ = std::make_shared<Accessori>();
    const db::Database& macchine = linea == 2 ? d.macchineJov : d.macchine;
    const db::Database& prezzi = linea == 2 ? d.prezziJov : d.prezzi;
    // The name of the internal-use profile value, which other parts read
    // through GetConfigString.
    theConfigStrings.insert(QStringLiteral("USOINTERNO"), QStringLiteral("Uso interno"));

    // The shared tables: the catalogue of the line's databases.
    n.guardia(QStringLiteral("section catalogue"), [&](QString& why) {
        if (theCatalogoSezioni().Carica(macchine, prezzi, &why)) return true;
        // The attenuations and the multipliers ask the user to check the
        // archives' version; another table shows its name.
        if (why.startsWith(QStringLiteral("ATTENUAZIONI_SEZ")) ||
            why.startsWith(QStringLiteral("MOLTIPLICATORI_VARI")))
            MessageBox(QString::fromLatin1(kVerificaArchivi));
        else
            MessageBox(QStringLiteral("The section catalogue cannot be read: table ") + why);
        return false;
    });
    for (const QString& r : theCatalogoSezioni().RigheEscluse())
        n.errori_ << r;

    n.leggiTabelle(d.macchine, d.prezzi);
    n.LoadEditionTables(d, linea);
    n.BuildLamieratiIndex(linea);
    n.lineaCaricata_ = linea;
    *this = std::move(n);
    return true;
}

// Expects acc_ to be set, since the recordsets are bound to its members. The result is false if
// errori_ has any entry, including left-out rows and what Carica noted before the call.
bool CTabelleAvvio::leggiTabelle(const db::Database& macchine, const db::Database& prezzi) {
    // The recordsets held for the run, in the order of the block. A failing
    // one shows the database layer's error records.
    auto recordset = [&](const QString& tabella, db::Recordset& rs, CADORecordBinding* a,
                         const QString& sql) {
        guardia(tabella, [&](QString& why) {
            if (apri(rs, a, macchine, sql)) return true;
            why = macchine.lastError().message;
            DumpOleDbErrors(rs.lastResult());
            return false;
        });
    };
    recordset(
        QStringLiteral("DOCUMENTI WORD"), rsDocumentiWord_, &acc_->documentiWord,
        QStringLiteral(
            "SELECT [DOCUMENTI WORD-TESTA].IDSEZIONE, [DOCUMENTI WORD-TESTA].NOMEFILESTD, "
            "[DOCUMENTI WORD-TESTA].IDNOMEFILE, [DOCUMENTI WORD-RIGHE].IDNOMEFILERIGHE, "
            "[DOCUMENTI WORD-RIGHE].TIPOSOST, [DOCUMENTI WORD-RIGHE].NUMERO, [DOCUMENTI WORD-RIGHE].IDACC, "
            "[DOCUMENTI WORD-RIGHE].IDVALACC,[DOCUMENTI WORD-RIGHE].IDDESCR FROM [DOCUMENTI WORD-TESTA] "
            "LEFT JOIN [DOCUMENTI WORD-RIGHE] ON [DOCUMENTI WORD-TESTA].IDNOMEFILE = "
            "[DOCUMENTI WORD-RIGHE].IDNOMEFILE"));
    recordset(QStringLiteral("VENTILATORI ZIEHL"), rsZiehl_, &acc_->ziehl, kSqlZiehl);
    recordset(QStringLiteral("LAMIERATI"), rsLamierati_, &acc_->lamierati, kSqlLamierati);
    // Remembers which database the parts come from; BuildLamieratiIndex copies it into the index.
    origineLamierati_[0] = macchine.path();

    // [SCONTI] of the prices: columns 1 to 18 of the first row.
    guardia(QStringLiteral("SCONTI"), [&](QString& why) {
        db::Recordset rs;
        if (!apriQuery(rs, prezzi, QStringLiteral("SELECT * FROM [SCONTI]"), 18, why)) return false;
        // The values are collected apart and stored only when all 18 are good, so a refused row
        // leaves sconti_ as it was. An empty table is no failure and gives 18 zeros.
        std::array<double, 18> v{};
        if (rs.hasRow()) {
            Riga r(rs);
            for (int k = 0; k < 18; ++k)
                r.n(k + 1, v[size_t(k)]);
            if (!r.ok()) {
                why = r.motivo();
                return false;
            }
        }
        sconti_ = v;
        return true;
    });
    guardia(QStringLiteral("sheet materials"), [&](QString& why) {
        if (LoadSheetMaterials(prezzi)) return true;
        why = QStringLiteral("a price cannot be read or an article code is longer than %1 characters")
                  .arg(infoCodiceLamiera::kMaxCodice);
        return false;
    });
    // [COEFFICIENTI]: seven rows of five numbers; without them the archives
    // are of another version.
    guardia(QStringLiteral("COEFFICIENTI"), [&](QString& why) {
        db::Recordset rs;
        std::array<std::array<double, 5>, 7> v{};
        bool ok = apriQuery(rs, macchine, QStringLiteral("SELECT * FROM [COEFFICIENTI] order by IDSEZIONE"),
                            5, why);
        int i = 0;
        // Stops after the seventh row, so further rows are ignored, and at the first refused row.
        for (bool m = ok && rs.moveFirst(); ok && m && rs.hasRow() && i < 7; m = rs.moveNext(), ++i) {
            Riga r(rs);
            for (int k = 0; k < 5; ++k)
                r.n(k + 1, v[size_t(i)][size_t(k)]);
            if (!r.ok()) {
                why = r.motivo();
                ok = false;
            }
        }
        // Too few rows count as a failure: a table of five rows gives "5 rows, 7 are read", and
        // coefficienti_ is not changed.
        if (ok && i < 7) {
            why = QStringLiteral("%1 rows, 7 are read").arg(i);
            ok = false;
        }
        if (!ok) {
            MessageBox(QString::fromLatin1(kVerificaArchivi));
            return false;
        }
        coefficienti_ = v;
        return true;
    });

    recordset(QStringLiteral("FILEDWG"), rsFileDwg_, &acc_->fileDwg, QStringLiteral("SELECT * FROM FILEDWG"));
    recordset(QStringLiteral("INFOFILTRI"), rsFiltri_, &acc_->filtri, kSqlFiltri);
    recordset(QStringLiteral("TELAI PER FILTRI"), rsTelai_, &acc_->telai,
              QStringLiteral("SELECT [TELAI PER FILTRI].* FROM [TELAI PER FILTRI]"));

    // The in-memory tables of plain records.
    auto tabella = [&](const QString& nome, auto& righe, const QString& sql, int colonne, auto riempi) {
        using R = typename std::decay_t<decltype(righe)>::value_type;
        guardia(nome, [&](QString& why) {
            // errori_ also serves as the list of left-out rows, so a table that loads with one bad
            // row still leaves an entry there although guardia reports success.
            return leggiRighe<R>(macchine, sql, colonne, righe, riempi, why, errori_, nome);
        });
    };
    tabella(QStringLiteral("LIMITI VELOCITA VENTILATORI"), limitiVelVent_,
            QStringLiteral("SELECT PALE,DITTA,SERIE,DESCR,VELMIN,VELMAX,VELCONSIGLIATA,MARGINEDOPPIOMOT,"
                           "VELMIN_INF_1000 FROM [LIMITI VELOCITA VENTILATORI]"),
            9, leggiLimitiVelVent);
    tabella(QStringLiteral("ESCLUDI VENTILATORI"), escludiVent_,
            QStringLiteral("SELECT DITTA,SERIE,CODVENTINGRIGLIA,DESCR,INCLUDI FROM [ESCLUDI VENTILATORI]"), 5,
            leggiEscludiVent);
    tabella(QStringLiteral("K_FACTOR"), kFactor_,
            QStringLiteral("SELECT DITTA,PALE,SERIE,DIAMETRO,KFACTOR,DESCR FROM [K_FACTOR]"), 6,
            leggiKFactor);
    tabella(QStringLiteral("LIMITI KW MOTORI"), limitiKwMot_,
            QStringLiteral("SELECT PALE,DITTA,SERIE,DESCR,DIAMETROVENT,KWMINPOLI2,KWMAXPOLI2,KWMINPOLI4,"
                           "KWMAXPOLI4,KWMINPOLI6,KWMAXPOLI6,KWMINPOLI8,KWMAXPOLI8 FROM [LIMITI KW MOTORI]"),
            13, leggiLimitiKwMot);
    tabella(QStringLiteral("FANWALL"), fanWall_,
            QStringLiteral("SELECT IDWALL,DITTA,SERIE,COMPOSIZOINE,NVENT,NCOLONNE,NRIGHE,AGMIN,AGMAX FROM "
                           "[FANWALL] ORDER BY IDWALL,NVENT"),
            9, leggiFanWall);
    tabella(QStringLiteral("VENTILATORI_ZIEHL_SELECTION"), fanZiehlSel_, kSqlZiehlSel, 9, leggiFanZiehlSel);
    tabella(QStringLiteral("URLPERCORSI"), urlSel_,
            QStringLiteral("SELECT IDURL,TITOLO,PERCORSO,NOMEBMP,DESCRURL FROM [URLPERCORSI] ORDER BY IDURL"),
            5, leggiURLSel);
    tabella(QStringLiteral("DISTANZA_MIN_TELCOL"), distanzaMin_,
            QStringLiteral("SELECT DIAMCOLL,DMIN FROM [DISTANZA_MIN_TELCOL] ORDER BY DIAMCOLL"), 2,
            leggiDistanzaMin);
    tabella(QStringLiteral("LIMITI_BATTERIE"), limitiCoil_, kSqlLimitiCoil, 13, leggiLimiteCoil);
    tabella(QStringLiteral("RIEPILOGO_DESCRMACC"), descrAddMacchina_, kSqlDescrAdd, 7, leggiDescrAdd);

    guardia(QStringLiteral("PARAMETRI"), [&](QString& why) {
        db::Recordset rs;
        if (!apriQuery(rs, macchine, QStringLiteral("SELECT * FROM [PARAMETRI]"), 2, why)) return false;
        // Only column 2 of the first row is used; an empty table or a null value gives 0.
        double v = 0;
        if (rs.hasRow()) {
            Riga r(rs);
            r.n(2, v);
            if (!r.ok()) {
                why = r.motivo();
                return false;
            }
        }
        parametroGenerale_ = v;
        return true;
    });
    guardia(QStringLiteral("VALORI STANDARD"), [&](QString& why) {
        if (LoadStandardValues(macchine)) return true;
        why = macchine.lastError().message;
        db::clearErrorInfo();
        return false;
    });
    return errori_.isEmpty();
}

// Puts each row into theConfigNumbers, with column 2 as the key and column 3 as the value. It
// writes to the shared map directly, so its entries do not wait for the end of Carica.
bool CTabelleAvvio::LoadStandardValues(const db::Database& macchine) {
    db::Recordset rs;
    QString why;
    if (!apriQuery(rs, macchine, QStringLiteral("SELECT * FROM [VALORI STANDARD]"), 3, why)) return false;
    int numero = 0;
    for (bool ok = rs.moveFirst(); ok && rs.hasRow(); ok = rs.moveNext()) {
        ++numero;
        Riga r(rs);
        QString chiave;
        double valore = 0;
        r.t(2, chiave, 49);
        r.n(3, valore);
        // A row without a key could not be looked up, so it is left out like a refused one. A null
        // value is accepted and stored as 0.
        if (!r.ok() || chiave.isEmpty()) {
            errori_ << QStringLiteral("VALORI STANDARD: row %1 left out (%2)")
                           .arg(numero)
                           .arg(r.ok() ? QStringLiteral("no key") : r.motivo());
            continue;
        }
        theConfigNumbers.insert(chiave, valore);
    }
    return true;
}

bool CTabelleAvvio::LoadSheetMaterials(const db::Database& prezzi) {
    // The article code is column 2 of the price list, the price column 4.
    // Product line 2 keeps the sheet materials of line 1's price list.
    bool ok = true;
    // One query for each material. A query that cannot run ends the whole read, while a bad entry
    // only makes the result false and the remaining materials are still read.
    for (size_t i = 0; i < codiciLamiera_.size(); ++i) {
        db::Recordset rs;
        if (!rs.open(prezzi, QStringLiteral("SELECT * FROM PREZZI WHERE CODINTERNO = ?"),
                     {QString::fromLatin1(CodiciMateriali()[i])})) {
            db::clearErrorInfo();
            return false;
        }
        if (!rs.hasRow()) continue; // the entry keeps what it held
        const QString codice = rs.toText(2);
        COleCurrency prezzo;
        const db::ColumnStatus st = CADORecordBinding::Assign(prezzo, rs.value(4), 0);
        // Checked before anything is stored, so a refused entry keeps both its former code and its
        // former price.
        if (codice.size() > infoCodiceLamiera::kMaxCodice || st == db::ColumnStatus::DataOverflow) {
            ok = false;
            continue;
        }
        // The code is stored even when the price is null; the price then keeps its former value.
        codiciLamiera_[i].codice = codice;
        if (st != db::ColumnStatus::Ok) continue;
        codiciLamiera_[i].prezzo = prezzo;
        // The same price as a floating-point number; it has to be set together with prezzo so that
        // the two agree.
        codiciLamiera_[i].prezzoReale = CurrencyToDouble(prezzo);
    }
    return ok;
}

void CTabelleAvvio::LoadEditionTables(const DatabasiAvvio& d, int linea) {
    if (linea != 2) return;
    const db::Database& jov = d.macchineJov;
    // Each recordset and table on its own: one that fails leaves the others
    // on the Jov databases.
    auto recordset = [&](const QString& tabella, db::Recordset& rs, CADORecordBinding* a,
                         const QString& sql) {
        guardia(tabella + QStringLiteral(" (Jov)"), [&](QString& why) {
            if (apri(rs, a, jov, sql)) return true;
            why = jov.lastError().message;
            DumpOleDbErrors(rs.lastResult());
            return false;
        });
    };
    recordset(QStringLiteral("INFOFILTRI"), rsFiltri_, &acc_->filtri, kSqlFiltri);
    // Our Jov LAMIERATI has the columns of line 1 with the line's codes after them.
    recordset(QStringLiteral("LAMIERATI"), rsLamieratiEdition_, &acc_->lamieratiEdition, kSqlLamierati);
    origineLamierati_[1] = jov.path();
    recordset(QStringLiteral("VENTILATORI ZIEHL"), rsZiehl_, &acc_->ziehl, kSqlZiehl);
    recordset(QStringLiteral("REGOLAZIONE_CABLAGGI"), rsCablaggi_, &acc_->cablaggi,
              QStringLiteral("SELECT * FROM [REGOLAZIONE_CABLAGGI]"));
    recordset(QStringLiteral("REGOLAZIONE_CAVI"), rsTipoCavi_, &acc_->tipoCavi,
              QStringLiteral("SELECT * FROM [REGOLAZIONE_CAVI]"));

    auto tabella = [&](const QString& nome, auto& righe, const QString& sql, int colonne, auto riempi) {
        using R = typename std::decay_t<decltype(righe)>::value_type;
        guardia(nome + QStringLiteral(" (Jov)"), [&](QString& why) {
            return leggiRighe<R>(jov, sql, colonne, righe, riempi, why, errori_, nome);
        });
    };
    tabella(QStringLiteral("VENTILATORI_ZIEHL_SELECTION"), fanZiehlSel_, kSqlZiehlSel, 9, leggiFanZiehlSel);
    tabella(QStringLiteral("LIMITI_BATTERIE"), limitiCoil_, kSqlLimitiCoil, 13, leggiLimiteCoil);
    tabella(QStringLiteral("RIEPILOGO_DESCRMACC"), descrAddMacchina_, kSqlDescrAdd, 7, leggiDescrAdd);
}

// Turns the LAMIERATI rows into one list of parts and, for each type, the place of its run in that
// list. With rows of types 3, 3 and 5, type 3 gets {0, 2} and type 5 gets {2, 1}. The rows must
// come grouped by type, because a type met again later would replace its first run.
void CTabelleAvvio::BuildLamieratiIndex(int linea) {
    const int l = linea == 2 ? 2 : 1;
    // Works on a clone, which has its own current row, so the held recordset and its bound
    // accessor stay where they are.
    db::Recordset rs = (l == 2 ? rsLamieratiEdition_ : rsLamierati_).clone();
    auto indice = std::make_unique<IndiceLamierati>();
    if (rs.isOpen()) {
        int tipoGruppo = 0, primo = 0, conta = 0;
        bool gruppo = false;
        for (bool ok = rs.moveFirst(); ok && rs.hasRow(); ok = rs.moveNext()) {
            const int tipo = rs.toInt(2);
            // A change of type closes the run; the row at hand then opens the next one below.
            if (gruppo && tipo != tipoGruppo) {
                indice->perTipo.insert(tipoGruppo, {primo, conta});
                gruppo = false;
            }
            if (!gruppo) {
                gruppo = true;
                tipoGruppo = tipo;
                primo = int(indice->parti.size());
                conta = 0;
            }
            ++conta;
            // parti and idParti grow together, and the same position in both means the same part;
            // PartiConComuni relies on this.
            indice->parti.push_back(LeggiParteLamierato(rs, l));
            indice->idParti.push_back(rs.toInt(1));
        }
        // The loop closes a run only when another type follows, so the last one is entered here.
        // An empty table has no run to enter.
        if (gruppo) indice->perTipo.insert(tipoGruppo, {primo, conta});
        indice->origine = origineLamierati_[l - 1];
    }
    // Stored even when the recordset is not open: the caller then gets an empty index, not a null
    // pointer.
    indice_[l - 1] = std::move(indice);
}

} // namespace zan
