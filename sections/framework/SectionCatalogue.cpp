#include "sections/framework/SectionCatalogue.h"

#include "airprops/formula/FormulaDbTables.h"
#include "airprops/formula/FormulaParser.h"
#include "sections/framework/ThreadJob.h"

#include <atomic>

namespace zan {

namespace {
std::atomic<int> g_lineaProdotto{1};

bool fail(QString* error, const QString& what) {
    if (error) *error = what;
    return false;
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

bool CCatalogoSezioni::Svuota() {
    if (!nessunJob("CCatalogoSezioni::Svuota")) return false;
    *this = CCatalogoSezioni();
    return true;
}

bool CCatalogoSezioni::Carica(const db::Database& macchine, const db::Database& prezzi, QString* error) {
    if (!nessunJob("CCatalogoSezioni::Carica")) return fail(error, QStringLiteral("a job is running"));
    CCatalogoSezioni n;
    n.macchine_ = macchine;
    n.prezzi_ = prezzi;

    db::Recordset rs;
    if (!rs.open(macchine, QStringLiteral("SELECT IDSEZIONE, NUMACC, IDPERDITE, LEN, ALLERTVELOCITY, "
                                          "IDSEZREGOLAZIONE FROM SEZIONI")))
        return fail(error, QStringLiteral("SEZIONI"));
    for (bool ok = rs.moveFirst(); ok && rs.hasRow(); ok = rs.moveNext()) {
        const int id = rs.toInt(1);
        if (id < 1 || id > 99) continue;
        infoCfgSezione& c = n.sezioni_[size_t(id - 1)];
        c.IDSEZIONE = id;
        c.NUMACC = rs.toInt(2);
        c.IDPERDITE = rs.toInt(3);
        c.LEN = rs.toInt(4);
        c.ALLERTVELOCITY = rs.toDouble(5);
        bool isNull = false;
        const int reg = rs.toInt(6, &isNull);
        c.IDSEZREGOLAZIONE = isNull ? -1 : reg;
        c.presente = true;
    }
    if (!n.infoLen_.open(macchine, QStringLiteral("SELECT * FROM [INFO LEN SEZIONI] ORDER BY IDSEZIONE, "
                                                  "INCREMENTO DESC, [ORDER]")))
        return fail(error, QStringLiteral("INFO LEN SEZIONI"));
    if (!n.infoDivisioni_.open(
            macchine, QStringLiteral("SELECT * FROM [INFO DIVISIONI PANNELLI] ORDER BY IDSEZIONE, [ORDER]")))
        return fail(error, QStringLiteral("INFO DIVISIONI PANNELLI"));
    if (!n.perdite_.open(macchine, QStringLiteral("SELECT * FROM [PERDITE DI CARICO]")))
        return fail(error, QStringLiteral("PERDITE DI CARICO"));

    if (!rs.open(macchine,
                 QStringLiteral("SELECT IDSEZIONE, B63, B125, B250, B500, B1000, B2000, B4000, B8000 "
                                "FROM [ATTENUAZIONI_SEZ] WHERE IDSEZIONE <> 34 ORDER BY IDATT")))
        return fail(error, QStringLiteral("ATTENUAZIONI_SEZ"));
    for (bool ok = rs.moveFirst(); ok && rs.hasRow() && n.attenuazioni_.size() < 250; ok = rs.moveNext()) {
        std::array<double, 10> r{};
        for (int j = 0; j < 9; ++j)
            r[size_t(j)] = rs.toDouble(j + 1);
        n.attenuazioni_.push_back(r);
    }

    if (!rs.open(macchine,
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
                     "ACCESSORI.Orderacc")))
        return fail(error, QStringLiteral("ACCESSORI_PER_SEZIONE"));
    for (bool ok = rs.moveFirst(); ok && rs.hasRow(); ok = rs.moveNext()) {
        infoCatalogoAccessorio a;
        bool isNull = false;
        a.IDAccessorio = rs.toInt(1);
        a.IDValAccessorio = rs.toInt(2);
        a.Default = rs.toInt(3) != 0;
        a.IDDescr = rs.toInt(4);
        a.IDSezione = rs.toInt(5);
        a.PrintAlways = rs.toInt(6) != 0;
        a.tipo = rs.toInt(7);
        const int check = rs.toInt(8, &isNull);
        a.CHECK = isNull ? 1 : check;
        a.select = rs.toInt(9);
        a.Orderacc = rs.toInt(10);
        a.ABILITA = rs.toText(11);
        a.DISABILITA = rs.toText(12);
        a.CODPREZZO = rs.toText(13);
        a.TEMPO = rs.toDouble(14);
        const int descr = rs.toInt(15, &isNull);
        a.IDDESCRDB = (isNull || descr == 0) ? -1 : descr;
        a.VAL1 = rs.toDouble(16);
        a.VAL2 = rs.toDouble(17);
        a.VAL3 = rs.toDouble(18);
        const int vs = rs.toInt(19, &isNull);
        a.visibileSezione = isNull ? 1 : vs;
        const int v = rs.toInt(20, &isNull);
        a.VISIBILE = isNull ? 1 : v;
        n.accessori_[a.IDSezione].push_back(a);
    }

    if (!rs.open(macchine, QStringLiteral("SELECT IDSEZIONE, FASE, TEMPO, CONDIZIONE, DESCRIZIONE "
                                          "FROM [TEMPI MANODOPERA] ORDER BY IDSEZIONE, ORDINE")))
        return fail(error, QStringLiteral("TEMPI MANODOPERA"));
    for (bool ok = rs.moveFirst(); ok && rs.hasRow(); ok = rs.moveNext()) {
        RigaTempo t;
        t.centroCosto = rs.toInt(2);
        t.minuti = rs.toText(3);
        t.condizione = rs.toText(4);
        t.testo = rs.toText(5);
        n.tempi_[rs.toInt(1)].push_back(t);
    }
    CFormulaDbTables tables;
    if (!tables.Attach(macchine, GetLineaProdotto()) || !n.tempiComponenti_.Load(tables))
        return fail(error, QStringLiteral("TEMPI COMPONENTI"));

    if (!rs.open(prezzi,
                 QStringLiteral("SELECT FASE, IDCC, COSTOORARIO FROM [FASI LAVORAZIONI] ORDER BY FASE")))
        return fail(error, QStringLiteral("FASI LAVORAZIONI"));
    for (bool ok = rs.moveFirst(); ok && rs.hasRow(); ok = rs.moveNext()) {
        n.costiOrari_.insert(rs.toInt(1), rs.toDouble(3));
        if (!n.costiCentro_.contains(rs.toInt(2))) n.costiCentro_.insert(rs.toInt(2), rs.toDouble(3));
    }
    if (!rs.open(prezzi, QStringLiteral("SELECT * FROM [TEMPI_FISSI]")))
        return fail(error, QStringLiteral("TEMPI_FISSI"));
    if (rs.moveFirst() && rs.hasRow())
        for (int j = 0; j < 10 && j < rs.fieldCount(); ++j)
            n.tempiFissi_[size_t(j)] = rs.toDouble(j + 1);

    if (!rs.open(prezzi,
                 QStringLiteral("SELECT CODINTERNO, CODICE, DESCRIZIONE, PREZZO, PESO, VALORE1, VALORE2, "
                                "DESCRIZIONE, IDDESCRDB, CATEGORIA FROM PREZZI")))
        return fail(error, QStringLiteral("PREZZI"));
    for (bool ok = rs.moveFirst(); ok && rs.hasRow(); ok = rs.moveNext()) {
        infoPrezzoCodice p;
        p.codiceInterno = rs.toText(1).trimmed();
        p.codice = rs.toText(2);
        p.descrizione = rs.toText(3).left(50);
        bool isNull = false;
        const double prezzo = rs.toDouble(4, &isNull);
        p.prezzo =
            isNull ? COleCurrency(-1, 0) : COleCurrency::FromRaw(qRound64(prezzo * COleCurrency::Scale));
        p.peso = rs.toDouble(5);
        p.valore1 = rs.toDouble(6);
        p.valore2 = rs.toDouble(7);
        p.testo = rs.toText(8).left(254);
        const int descr = rs.toInt(9, &isNull);
        p.idDescrDiBa = (isNull || descr == 0) ? -1 : descr;
        p.categoria = rs.toInt(10);
        n.prezzi_map_.insert(p.codiceInterno.toUpper(), p);
    }

    // The formula evaluator's PRTABLE and DBTABLE read the same databases:
    // on other threads through connections of their own.
    PublishFormulaTableFiles(prezzi.path(), macchine.path(), GetLineaProdotto());
    auto prices = std::make_shared<CFormulaDbTables>();
    auto machines = std::make_shared<CFormulaDbTables>();
    if (prices->Attach(prezzi, GetLineaProdotto()) && machines->Attach(macchine, GetLineaProdotto()))
        theFormulaParser.SetTableSources(prices, machines);

    n.caricato_ = true;
    *this = std::move(n);
    return true;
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
