// The demo catalogue (machines and prices databases of both product lines):
// the tables keep the column order their rows are read by, the queries of
// the program read the columns they expect at the positions they bind, and
// the rows hang together: options, price codes, texts, phases, lengths and
// every formula of the catalogue.
#include "airprops/formula/FormulaDbTables.h"
#include "airprops/formula/FormulaParser.h"
#include "airprops/formula/FormulaSection.h"
#include "airprops/formula/TempiComponenti.h"
#include "platform/db/Database.h"
#include "tests/data/DataTestSupport.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

using namespace datatest;

struct Edition {
    const char* macchine;
    const char* prezzi;
    const char* language;
    int line;
};

void PrintTo(const Edition& e, std::ostream* os) { *os << e.macchine << " + " << e.prezzi; }

const Edition kEditions[] = {
    {"macchine.mdb", "prezzi.mdb", "language.mdb", 1},
    {"macchine-Jov.mdb", "prezzi-Jov.mdb", "language-Jov.mdb", 2},
};

struct OrderedTable {
    const char* table;
    const char* columns;
};

// Machines-database tables, with their columns in the order of the rows.
const OrderedTable kMachinesTables[] = {
    {"SEZIONI", "IDSEZIONE NUMACC IDPERDITE LEN ALLERTVELOCITY IDSEZREGOLAZIONE"},
    {"SERIE MACCHINE", "IDSERIE SIGLA"},
    {"MACCHINE",
     "IDMACCHINA NUMEROMACCHINA SIGLA HMacchina BMacchina IDSERIE PORTATANOM B1 H1 DIFFXFILTRI DIFFYFILTRI DIFFSIL "
     "BSTATICO LSTATICO BASE ALTEZZA TEMPOIMBALLO"},
    // 1 int, 2 IDSEZIONE, 3 machine id, 4 value, 5 condition, 6 int, 7 replace flag.
    {"INFO LEN SEZIONI", "IDLEN IDSEZIONE IDMACCHINA VALORE CONDIZIONE ORDER INCREMENTO"},
    // 2 type, 3 kind, 4 value, 5 condition.
    {"INFO DIVISIONI PANNELLI", "IDDIVISIONE IDSEZIONE TIPO VALORE CONDIZIONE ORDER"},
    // 1 key, 2 to 8 the drops at 1 to 6 m/s, 10 and 11 the two further values.
    {"PERDITE DI CARICO", "IDSEZIONE DP10 DP15 DP20 DP25 DP30 DP35 DP60 DESCRIZIONE DPFINALE DPEXTRA"},
    // 2 key, 3 to 10 the bands.
    {"ATTENUAZIONI_SEZ", "IDATT IDSEZIONE B63 B125 B250 B500 B1000 B2000 B4000 B8000 EXTRA CODICE"},
    {"BIM PROPERTIES", "IDPROPERTY IDDESCR VALORE TIPO LINK GRUPPO UOM COND IDSEZIONE TIPOVAL"},
    {"JSONTESTA", "IDJSON ORD ORDINTERNO COND NOME IDSEZ"},
    {"JSONVAL", "IDJSONTESTA VALORE CHIAVE ord FORMATO JSONEXPORT IDJSONVAL"},
    {"ACCESSORI_PER_SEZIONE", "IDSezione IDAccessorio ORDER PrintAlways tipo select visibile"},
    {"ACCESSORI",
     "IDAccessorio IDValAccessorio Default IDDescr CHECK Orderacc ABILITA DISABILITA CODPREZZO TEMPO IDDESCRDB VAL1 "
     "VAL2 VAL3 VISIBILE AI AO DI DO BUS"},
    // 1 row id, 2 IDSEZIONE, 3 phase, 4 minutes, 5 condition, 6 ORDINE, 7 description.
    {"TEMPI MANODOPERA", "IDTEMPO IDSEZIONE FASE TEMPO CONDIZIONE ORDINE DESCRIZIONE"},
    {"TEMPI COMPONENTI", "CODICE IDCC VMIN TMIN VMED TMED VMAX TMAX"},
    // 1 id, 2 name, 4 to 12 members, 13 starting condition, 14 to 22 member conditions.
    {"GRUPPI",
     "IDGRUPPO NOMEGRUPPO ID1 ID2 ID3 ID4 ID5 ID6 ID7 ID8 ID9 ID10 COND1 COND2 COND3 COND4 COND5 COND6 COND7 COND8 "
     "COND9 COND10 ORDGRUPPO"},
    // 1 to 3 ints, 4 condition, 5 to 7 the group values, 8 text.
    {"GRUPPI_DETTAGLIO", "IDDETTAGLIO IDGRUPPO IDSEZ COND LUNGHEZZA VALOREB VALOREC DESCRIZIONE"},
    {"SET PARAMETRI", "IDPAR NOME SET1 SET2"},
    // 2 flow limit, 3 velocity, 4 ratio, 5 application code.
    {"LIMITISERRANDE", "IDLIMITE FLUSSO VELOCITA RAPPORTO APPLICAZIONE"},
    {"ASHRAE2017", "ID NOME TDRYS TWES TDWPS TDRYW"},
};

// Prices-database tables.
const OrderedTable kPricesTables[] = {
    // 2 article code, 3 price code, 4 price, 6 to 8 weight and two values, 9 description, 10 text id.
    {"PREZZI", "IDPREZZO CODICE CODINTERNO PREZZO CATEGORIA PESO VALORE1 VALORE2 DESCRIZIONE IDDESCRDB"},
    {"MOLTIPLICATORI", "MOLT1 MOLT2 MOLT3 MOLT4 MOLT5 MOLT6 MOLT7 MOLT8 MOLT9 MOLT10 MOLT11 MOLT12 MOLT13 MOLT14"},
    // 2 FASE, 3 cost centre, 4 hourly cost, 6 name.
    {"FASI LAVORAZIONI", "IDFASE FASE IDCC COSTOORARIO IDDESCR DESCRIZIONE"},
    {"TEMPI_FISSI", "TEMPO1 TEMPO2 TEMPO3 TEMPO4 TEMPO5 TEMPO6 TEMPO7 TEMPO8 TEMPO9 TEMPO10"},
};

class Catalogue : public ::testing::TestWithParam<Edition> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(macchine.open(archive(QLatin1String(GetParam().macchine))));
        ASSERT_TRUE(prezzi.open(archive(QLatin1String(GetParam().prezzi))));
        ASSERT_TRUE(language.open(archive(QLatin1String(GetParam().language))));
    }

    static std::vector<QVariantList> rows(const zan::db::Database& db, const QString& sql)
    {
        std::vector<QVariantList> out;
        zan::db::Statement st = db.prepare(sql);
        EXPECT_TRUE(st.isValid()) << sql.toStdString();
        while (st.next()) {
            QVariantList r;
            for (int c = 1; c <= st.columnCount(); ++c)
                r.push_back(st.value(c));
            out.push_back(r);
        }
        EXPECT_FALSE(st.failed()) << sql.toStdString();
        return out;
    }
    static QSet<int> ints(const zan::db::Database& db, const QString& sql)
    {
        QSet<int> out;
        for (const QVariantList& r : rows(db, sql))
            out.insert(r[0].toInt());
        return out;
    }

    zan::db::Database macchine, prezzi, language;
};

TEST_P(Catalogue, TablesKeepTheColumnOrderTheirRowsAreReadBy)
{
    for (const OrderedTable& t : kMachinesTables) {
        SCOPED_TRACE(t.table);
        EXPECT_TRUE(sameColumns(macchine.columnNames(QLatin1String(t.table)), split(t.columns)));
    }
    for (const OrderedTable& t : kPricesTables) {
        SCOPED_TRACE(t.table);
        EXPECT_TRUE(sameColumns(prezzi.columnNames(QLatin1String(t.table)), split(t.columns)));
    }
}

// The program's own queries run and find their columns where they bind them.
TEST_P(Catalogue, TheProgramsQueriesReadTheirColumnsByPosition)
{
    // The option catalogue: a join of twenty columns (twenty-five in product line 2).
    const QString options = QStringLiteral(
        "SELECT ACCESSORI.IDAccessorio, ACCESSORI.IDValAccessorio, ACCESSORI.[Default], ACCESSORI.IDDescr, "
        "ACCESSORI_PER_SEZIONE.IDSezione, ACCESSORI_PER_SEZIONE.PrintAlways, ACCESSORI_PER_SEZIONE.tipo, "
        "ACCESSORI.[CHECK], ACCESSORI_PER_SEZIONE.[select], ACCESSORI.Orderacc, ABILITA, DISABILITA, CODPREZZO, TEMPO, "
        "IDDESCRDB, VAL1, VAL2, VAL3, ACCESSORI_PER_SEZIONE.visibile, ACCESSORI.VISIBILE, ACCESSORI.AI, ACCESSORI.AO, "
        "ACCESSORI.DI, ACCESSORI.DO, ACCESSORI.BUS "
        "FROM ACCESSORI_PER_SEZIONE INNER JOIN ACCESSORI ON ACCESSORI_PER_SEZIONE.IDAccessorio = ACCESSORI.IDAccessorio "
        "ORDER BY ACCESSORI_PER_SEZIONE.IDSezione, ACCESSORI_PER_SEZIONE.[ORDER], ACCESSORI.ORDERACC");
    const auto opt = rows(macchine, options);
    ASSERT_FALSE(opt.empty());
    ASSERT_EQ(opt[0].size(), 25);
    EXPECT_EQ(opt[0][4].toInt(), 3); // the first type of the catalogue, its first option, its first value
    EXPECT_EQ(opt[0][0].toInt(), 840);
    EXPECT_EQ(opt[0][1].toInt(), 841);

    // The start-up tables read with SELECT *.
    const auto len = rows(macchine, QStringLiteral("SELECT * FROM [INFO LEN SEZIONI] ORDER BY IDSEZIONE, INCREMENTO DESC, [ORDER]"));
    ASSERT_FALSE(len.empty());
    EXPECT_EQ(len[0][1].toInt(), 3);
    EXPECT_EQ(len[0][3].toString(), QStringLiteral("600"));
    EXPECT_EQ(len[0][6].toInt(), 1);
    const auto drops = rows(macchine, QStringLiteral("SELECT * FROM [PERDITE DI CARICO] WHERE IDSEZIONE = 10"));
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_DOUBLE_EQ(drops[0][4].toDouble(), 50.0); // 2.5 m/s
    EXPECT_DOUBLE_EQ(drops[0][9].toDouble(), 150.0);
    EXPECT_TRUE(drops[0][10].isNull());
    const auto att = rows(macchine, QStringLiteral("SELECT * FROM [ATTENUAZIONI_SEZ] where idsezione <> 34 order by idatt"));
    ASSERT_FALSE(att.empty());
    EXPECT_LE(att.size(), 250u);
    EXPECT_EQ(att[0][1].toInt(), 3);
    const auto times = rows(macchine, QStringLiteral("SELECT * FROM [TEMPI MANODOPERA] ORDER BY IDSEZIONE, ORDINE"));
    ASSERT_FALSE(times.empty());
    EXPECT_EQ(times[0][1].toInt(), 3);
    EXPECT_EQ(times[0][2].toInt(), 7); // phase
    EXPECT_TRUE(times[0][3].toString().startsWith(QLatin1Char('=')));
    EXPECT_EQ(rows(macchine, QStringLiteral("SELECT CODICE,IDCC,VMIN,TMIN,VMED,TMED,VMAX,TMAX FROM [TEMPI COMPONENTI]")).size(), 5u);
    EXPECT_EQ(rows(macchine, QStringLiteral("SELECT * FROM [INFO DIVISIONI PANNELLI] ORDER BY IDSEZIONE, [ORDER]"))[0][2].toDouble(), -5.0);
    const auto dampers = rows(macchine, QStringLiteral("SELECT * FROM [LIMITISERRANDE]"));
    ASSERT_FALSE(dampers.empty());
    EXPECT_EQ(dampers[0][1].toInt(), 5000);
    EXPECT_DOUBLE_EQ(dampers[0][2].toDouble(), 4.0);

    // BIM properties and the JSON values of a section type.
    EXPECT_FALSE(rows(macchine, QStringLiteral("SELECT IDPROPERTY, IDDESCR,VALORE,TIPO,LINK,GRUPPO,UOM,COND,IDSEZIONE,TIPOVAL "
                                               "FROM [BIM PROPERTIES] WHERE IDSEZIONE=10")).empty());
    const auto json = rows(macchine, QStringLiteral(
        "SELECT JSONTESTA.*, JSONVAL.* FROM JSONTESTA INNER JOIN JSONVAL on JSONTESTA.IDJSON = JSONVAL.IDJSONTESTA "
        "WHERE IDSEZ = 21 and JSONTESTA.ORD = 1 and JSONEXPORT <> 0 ORDER BY JSONTESTA.ORDINTERNO, JSONVAL.ord"));
    ASSERT_EQ(json.size(), 3u);
    EXPECT_EQ(json[1][1].toInt(), 1);                               // 2 header order
    EXPECT_EQ(json[1][4].toString(), QStringLiteral("section"));    // 5 header name
    EXPECT_EQ(json[1][7].toString(), QStringLiteral("=@LEN@"));     // 8 value
    EXPECT_EQ(json[1][8].toString(), QStringLiteral("length"));     // 9 key
    EXPECT_EQ(json[1][9].toInt(), 2);                               // 10 value order
    EXPECT_EQ(json[1][10].toInt(), 2);                              // 11 format kind

    // The size grid of the series, the calculation parameters.
    const int serie = GetParam().line == 2 ? 7 : 1;
    const auto sizes = rows(macchine, QStringLiteral("SELECT * FROM MACCHINE WHERE IDSERIE = %1 order by NUMEROMACCHINA, B1, H1").arg(serie));
    ASSERT_EQ(sizes.size(), 4u);
    EXPECT_EQ(sizes[0][7].toInt(), 640);
    EXPECT_EQ(rows(macchine, QStringLiteral("SELECT * FROM [SET PARAMETRI] ORDER BY IDPAR")).size(), 4u);

    // Prices: the labour rate in column 4 of its row, the multiplier rows,
    // twenty phases with the hourly cost in column 4, one row of ten fixed times.
    const auto mdp = rows(prezzi, QStringLiteral("SELECT * FROM PREZZI WHERE CODINTERNO = 'MDP'"));
    ASSERT_EQ(mdp.size(), 1u);
    EXPECT_DOUBLE_EQ(mdp[0][3].toDouble(), 35.0);
    EXPECT_EQ(rows(prezzi, QStringLiteral("SELECT * FROM MOLTIPLICATORI")).size(), 3u);
    const auto phases = rows(prezzi, QStringLiteral("SELECT * FROM [FASI LAVORAZIONI] ORDER BY FASE"));
    ASSERT_EQ(phases.size(), 20u);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(phases[size_t(i)][1].toInt(), i + 1);
    EXPECT_GT(phases[9][3].toDouble(), 0.0);
    const auto fixed = rows(prezzi, QStringLiteral("SELECT * FROM [TEMPI_FISSI]"));
    ASSERT_EQ(fixed.size(), 1u);
    EXPECT_EQ(fixed[0].size(), 10);
}

// The demo range: sizes, types, options and their defaults fit together.
TEST_P(Catalogue, SizesTypesAndOptionsHangTogether)
{
    // Four sizes from about 2,500 to 20,000 m3/h at about 2.5 m/s through
    // the net passage, which lies inside the casing.
    const auto sizes = rows(macchine, QStringLiteral("SELECT SIGLA, PORTATANOM, B1, H1, BASE, ALTEZZA, BMacchina, HMacchina FROM MACCHINE ORDER BY PORTATANOM"));
    ASSERT_EQ(sizes.size(), 4u);
    int previous = 0;
    for (const QVariantList& m : sizes) {
        SCOPED_TRACE(m[0].toString().toStdString());
        const double v = m[1].toDouble() / 3600.0 / (m[2].toDouble() * m[3].toDouble() / 1e6);
        EXPECT_GT(v, 2.3);
        EXPECT_LT(v, 2.6);
        EXPECT_LT(m[2].toInt(), m[4].toInt());
        EXPECT_LT(m[3].toInt(), m[5].toInt());
        // The outer sizes are the internal ones plus the wall allowance of the
        // line's default panel code (code 1: 50 mm; code 3 in line 2: 100 mm).
        const int allowance = GetParam().line == 2 ? 100 : 50;
        EXPECT_EQ(m[6].toInt() - m[4].toInt(), allowance);
        EXPECT_EQ(m[7].toInt() - m[5].toInt(), allowance);
        EXPECT_GT(m[1].toInt(), previous);
        previous = m[1].toInt();
    }

    // Every section type of the demo range, each option row naming a type
    // and an option with values, exactly one default per option, NUMACC the
    // number of options.
    EXPECT_EQ(ints(macchine, QStringLiteral("SELECT IDSEZIONE FROM SEZIONI")), (QSet<int>{3, 4, 6, 10, 11, 16, 21, 24}));
    EXPECT_TRUE(rows(macchine, QStringLiteral(
        "SELECT p.IDSezione, p.IDAccessorio FROM ACCESSORI_PER_SEZIONE p "
        "WHERE NOT EXISTS (SELECT 1 FROM SEZIONI s WHERE s.IDSEZIONE = p.IDSezione) "
        "OR NOT EXISTS (SELECT 1 FROM ACCESSORI a WHERE a.IDAccessorio = p.IDAccessorio)")).empty());
    EXPECT_TRUE(rows(macchine, QStringLiteral(
        "SELECT IDAccessorio FROM ACCESSORI GROUP BY IDAccessorio HAVING SUM(\"Default\" <> 0) <> 1 OR COUNT(*) < 2")).empty());
    EXPECT_TRUE(rows(macchine, QStringLiteral(
        "SELECT s.IDSEZIONE FROM SEZIONI s WHERE s.NUMACC <> "
        "(SELECT COUNT(*) FROM ACCESSORI_PER_SEZIONE p WHERE p.IDSezione = s.IDSEZIONE)")).empty());
    // Every option unused by the catalogue would be dead data.
    EXPECT_TRUE(rows(macchine, QStringLiteral(
        "SELECT DISTINCT a.IDAccessorio FROM ACCESSORI a WHERE NOT EXISTS "
        "(SELECT 1 FROM ACCESSORI_PER_SEZIONE p WHERE p.IDAccessorio = a.IDAccessorio)")).empty());

    // Pressure-drop rows named by a type or a filter value exist, rise with
    // the velocity and have their attenuation row; the clean filters lie in
    // the ranges of their classes at 2.5 m/s.
    const QSet<int> dropRows = ints(macchine, QStringLiteral("SELECT IDSEZIONE FROM [PERDITE DI CARICO]"));
    const QSet<int> bandRows = ints(macchine, QStringLiteral("SELECT IDSEZIONE FROM ATTENUAZIONI_SEZ"));
    for (int id : ints(macchine, QStringLiteral("SELECT IDPERDITE FROM SEZIONI WHERE IDPERDITE <> 0")))
        EXPECT_TRUE(dropRows.contains(id)) << id;
    for (int id : ints(macchine, QStringLiteral("SELECT VAL2 FROM ACCESSORI WHERE IDAccessorio IN (1, 3, 6) AND VAL2 > 0"))) {
        EXPECT_TRUE(dropRows.contains(id)) << id;
        EXPECT_TRUE(bandRows.contains(id)) << id;
    }
    for (const QVariantList& r : rows(macchine, QStringLiteral("SELECT * FROM [PERDITE DI CARICO]")))
        for (int c = 2; c <= 7; ++c)
            EXPECT_LE(r[c - 1].toDouble(), r[c].toDouble()) << r[0].toInt() << " column " << c;
    const std::map<int, std::pair<double, double>> classes = {
        {10, {40, 60}}, {12, {55, 85}}, {11, {80, 120}}, {13, {120, 180}}, {3, {80, 150}}};
    for (const auto& [id, range] : classes) {
        const auto r = rows(macchine, QStringLiteral("SELECT DP25 FROM [PERDITE DI CARICO] WHERE IDSEZIONE = %1").arg(id));
        ASSERT_EQ(r.size(), 1u) << id;
        EXPECT_GE(r[0][0].toDouble(), range.first) << id;
        EXPECT_LE(r[0][0].toDouble(), range.second) << id;
    }
    // Mixing-box rows 97 to 99 and the eliminator rows of the coils.
    for (int id : {97, 98, 99, 1001, 1003})
        EXPECT_TRUE(bandRows.contains(id)) << id;

    // Labour rows name existing phases; groups name existing types and every
    // member place has its share.
    const QSet<int> phases = ints(prezzi, QStringLiteral("SELECT FASE FROM [FASI LAVORAZIONI]"));
    for (int f : ints(macchine, QStringLiteral("SELECT FASE FROM [TEMPI MANODOPERA]")))
        EXPECT_TRUE(phases.contains(f)) << f;
    const QSet<int> types = ints(macchine, QStringLiteral("SELECT IDSEZIONE FROM SEZIONI"));
    for (const QVariantList& g : rows(macchine, QStringLiteral("SELECT * FROM GRUPPI"))) {
        for (int c = 2; c <= 11 && g[c].toInt() > 0; ++c) {
            EXPECT_TRUE(types.contains(g[c].toInt())) << g[c].toInt();
            EXPECT_FALSE(rows(macchine, QStringLiteral("SELECT 1 FROM GRUPPI_DETTAGLIO WHERE IDGRUPPO = %1 AND IDSEZ = %2")
                                            .arg(g[0].toInt()).arg(c - 1)).empty()) << g[0].toInt() << " place " << c - 1;
        }
    }
    EXPECT_EQ(rows(macchine, QStringLiteral("SELECT * FROM GRUPPI")).empty(), GetParam().line == 1);
}

// Price codes and texts: whatever the catalogue names, the price list and
// the language database hold.
TEST_P(Catalogue, EveryPriceCodeAndTextTheCatalogueNamesExists)
{
    QSet<QString> codes = {QStringLiteral("CERNIERA"), QStringLiteral("MANIGLIA"), QStringLiteral("MDP"),
                           QStringLiteral("VITEAP4,8X19"), QStringLiteral("DOC")};
    const QRegularExpression inFormula(QStringLiteral("CODINTERNO='([^']+)'"));
    int formulas = 0;
    for (const QVariantList& r : rows(macchine, QStringLiteral("SELECT CODPREZZO FROM ACCESSORI WHERE CODPREZZO <> ''"))) {
        const QString text = r[0].toString();
        if (!text.startsWith(QLatin1Char('='))) {
            codes.insert(text);
            continue;
        }
        ++formulas;
        const auto m = inFormula.match(text);
        ASSERT_TRUE(m.hasMatch()) << text.toStdString();
        codes.insert(m.captured(1));
    }
    EXPECT_GT(formulas, 10);
    for (const QString& code : codes) {
        zan::db::Statement st = prezzi.prepare(QStringLiteral("SELECT PREZZO, CODICE FROM PREZZI WHERE CODINTERNO = ?"));
        st.bind(1, code);
        ASSERT_TRUE(st.next()) << code.toStdString();
        EXPECT_GT(st.toDouble(1), 0.0) << code.toStdString();
        EXPECT_LE(st.toText(2).size(), 15) << code.toStdString();
    }

    // Texts: option ids, value descriptions, bill-of-materials descriptions,
    // property names, phase names, in both languages.
    QSet<int> ids = ints(macchine, QStringLiteral("SELECT IDAccessorio FROM ACCESSORI_PER_SEZIONE"));
    ids += ints(macchine, QStringLiteral("SELECT IDDescr FROM ACCESSORI"));
    ids += ints(macchine, QStringLiteral("SELECT IDDESCRDB FROM ACCESSORI WHERE IDDESCRDB > 0"));
    ids += ints(macchine, QStringLiteral("SELECT IDDESCR FROM [BIM PROPERTIES]"));
    ids += ints(prezzi, QStringLiteral("SELECT IDDESCRDB FROM PREZZI WHERE IDDESCRDB > 0"));
    ids += ints(prezzi, QStringLiteral("SELECT IDDESCR FROM [FASI LAVORAZIONI]"));
    // A value whose description differs from its id shares the id with an option.
    for (const QVariantList& r : rows(macchine, QStringLiteral("SELECT IDValAccessorio FROM ACCESSORI WHERE IDDescr <> IDValAccessorio")))
        EXPECT_FALSE(ints(macchine, QStringLiteral("SELECT IDAccessorio FROM ACCESSORI_PER_SEZIONE WHERE IDAccessorio = %1")
                                        .arg(r[0].toInt())).isEmpty()) << r[0].toInt();
    for (const char* table : {"Italiano", "English"}) {
        const QSet<int> texts = ints(language, QStringLiteral("SELECT IDDESCR FROM \"%1\" WHERE DESCR <> ''").arg(QLatin1String(table)));
        for (int id : ids)
            EXPECT_TRUE(texts.contains(id)) << table << " " << id;
    }
}

// The evaluator's view of the demo catalogue: a section of a type in a unit
// of one size, whose component times come from the machines database.
class CatalogueSection : public IFormulaSection, public IFormulaOffer {
public:
    explicit CatalogueSection(const CTempiComponenti& tempi) : tempi_(tempi) {}
    int type = 0;

    IFormulaOffer* FormulaOfferta() override { return this; }
    int FormulaIdSezione() override { return type; }
    bool FormulaFlussoInverso() override { return false; }
    int GetPosizione() override { return 1; }
    bool HasPorta() override { return false; }
    bool IsPortaRichiesta(bool) override { return false; }
    int HasDivisionePannelli(int) override { return 0; }
    double GetVariabile(const QString&) override { return 0; }
    IFormulaSection* FormulaSezioneSuccessiva(int, int) override { return nullptr; }
    IFormulaSection* FormulaSezionePrecedente(int, int) override { return nullptr; }
    IFormulaSection* FormulaSezione(int) override { return nullptr; }
    double FormulaTempoComponenteCC(const QString& code, double value, int costCentre) override
    {
        return tempi_.GetTempoComponenteCC(code, value, costCentre);
    }

private:
    const CTempiComponenti& tempi_;
};

// A formula of the catalogue with its variables replaced, as a section
// hands it to the evaluator: "@NAME@" by the value of NAME, "?NAME?" by
// "-1" (no base section knows code variables), the leading "=" dropped.
QString substitute(QString formula, const QHash<QString, double>& vars, const QHash<int, int>& defaults, QString* unknown)
{
    static const QRegularExpression at(QStringLiteral("@([^@]*)@"));
    static const QRegularExpression code(QStringLiteral("\\?([^?]*)\\?"));
    QRegularExpressionMatch m;
    while ((m = at.match(formula)).hasMatch()) {
        const QString name = m.captured(1).toUpper();
        double v = 0;
        if (name.startsWith(QLatin1String("ACC")))
            v = defaults.value(name.mid(3).toInt(), -1);
        else if (vars.contains(name))
            v = vars.value(name);
        else
            *unknown = name;
        formula.replace(m.captured(0), QString::number(v, 'g', 10));
    }
    formula.replace(code, QStringLiteral("-1"));
    if (formula.startsWith(QLatin1Char('=')))
        formula.remove(0, 1);
    return formula;
}

// Every formula of the catalogue evaluates for every size: no syntax error,
// no failed look-up (-999), and the values that must be positive are.
TEST_P(Catalogue, EveryFormulaEvaluatesForEverySize)
{
    const int line = GetParam().line;
    auto prices = std::make_shared<CFormulaDbTables>();
    auto machines = std::make_shared<CFormulaDbTables>();
    ASSERT_TRUE(prices->Attach(prezzi, line));
    ASSERT_TRUE(machines->Attach(macchine, line));
    CTempiComponenti tempi;
    ASSERT_TRUE(tempi.Load(*machines));
    CFormulaParser parser;
    parser.SetTableSources(prices, machines);
    CatalogueSection section(tempi);
    parser.SetSection(&section);

    QHash<int, int> defaults;
    for (const QVariantList& r : rows(macchine, QStringLiteral("SELECT IDAccessorio, IDValAccessorio FROM ACCESSORI WHERE \"Default\" <> 0")))
        defaults.insert(r[0].toInt(), r[1].toInt());

    // (type, formula, what its value must be: 0 any, 1 positive, 2 at least 0)
    struct Formula {
        int type;
        QString text;
        int sign;
        QString where;
    };
    std::vector<Formula> formulas;
    auto collect = [&](const QString& sql, int sign, const QString& where) {
        for (const QVariantList& r : rows(macchine, sql))
            if (!r[1].toString().trimmed().isEmpty())
                formulas.push_back({r[0].toInt(), r[1].toString(), sign, where});
    };
    collect(QStringLiteral("SELECT p.IDSezione, a.CODPREZZO FROM ACCESSORI a JOIN ACCESSORI_PER_SEZIONE p ON p.IDAccessorio = a.IDAccessorio "
                           "WHERE a.CODPREZZO LIKE '=%'"), 1, QStringLiteral("option price"));
    collect(QStringLiteral("SELECT IDSEZIONE, VALORE FROM [INFO LEN SEZIONI]"), 1, QStringLiteral("length"));
    collect(QStringLiteral("SELECT IDSEZIONE, CONDIZIONE FROM [INFO LEN SEZIONI]"), 0, QStringLiteral("length condition"));
    collect(QStringLiteral("SELECT IDSEZIONE, VALORE FROM [INFO DIVISIONI PANNELLI] WHERE VALORE LIKE '=%'"), 1, QStringLiteral("profile"));
    collect(QStringLiteral("SELECT IDSEZIONE, CONDIZIONE FROM [INFO DIVISIONI PANNELLI]"), 0, QStringLiteral("profile condition"));
    collect(QStringLiteral("SELECT IDSEZIONE, TEMPO FROM [TEMPI MANODOPERA]"), 1, QStringLiteral("labour minutes"));
    collect(QStringLiteral("SELECT IDSEZIONE, CONDIZIONE FROM [TEMPI MANODOPERA]"), 0, QStringLiteral("labour condition"));
    collect(QStringLiteral("SELECT IDSEZIONE, COND FROM [BIM PROPERTIES]"), 0, QStringLiteral("BIM condition"));
    collect(QStringLiteral("SELECT IDSEZ, COND FROM JSONTESTA"), 0, QStringLiteral("JSON condition"));
    collect(QStringLiteral("SELECT ID1, COND1 FROM GRUPPI"), 0, QStringLiteral("group condition"));
    collect(QStringLiteral("SELECT g.ID2, d.COND FROM GRUPPI_DETTAGLIO d JOIN GRUPPI g ON g.IDGRUPPO = d.IDGRUPPO"), 0,
            QStringLiteral("group share condition"));
    ASSERT_GT(formulas.size(), 30u);

    const auto sizes = rows(macchine, QStringLiteral("SELECT BASE, ALTEZZA, B1, H1, IDMACCHINA FROM MACCHINE"));
    ASSERT_EQ(sizes.size(), 4u);
    for (const QVariantList& size : sizes) {
        const QHash<QString, double> vars = {
            {QStringLiteral("BASE"), size[0].toDouble()},  {QStringLiteral("ALT"), size[1].toDouble()},
            {QStringLiteral("BASE1"), size[2].toDouble()}, {QStringLiteral("ALT1"), size[3].toDouble()},
            {QStringLiteral("HEIGHT"), size[1].toDouble() + 100}, {QStringLiteral("LEN"), 1400},
            {QStringLiteral("IDMAC"), size[4].toDouble()}, {QStringLiteral("PROF"), 50}};
        for (const Formula& f : formulas) {
            section.type = f.type;
            QString unknown;
            const QString text = substitute(f.text, vars, defaults, &unknown);
            SCOPED_TRACE(QString(f.where + QLatin1String(": ") + f.text + QLatin1String(" -> ") + text).toStdString());
            EXPECT_TRUE(unknown.isEmpty()) << "variable " << unknown.toStdString();
            const double v = parser.Calculation(text);
            EXPECT_NE(v, -999.0);
            EXPECT_EQ(parser.LastErrorPosition(), 0) << parser.LastErrorText().toStdString();
            EXPECT_FALSE(parser.HasDiagnostics()) << (parser.Diagnostics().empty() ? std::string()
                                                      : parser.Diagnostics().front().message.toStdString());
            if (f.sign == 1) {
                EXPECT_GT(v, 0.0);
            }
        }
    }
}

// The length of every type for every size, read as the section reads its
// rows: the first row that applies replaces, so the length is never the sum
// of whatever was there before; it lies between 100 mm and the longest
// transport module.
TEST_P(Catalogue, EveryTypeHasALengthForEverySize)
{
    CFormulaParser parser;
    QHash<int, int> defaults;
    for (const QVariantList& r : rows(macchine, QStringLiteral("SELECT IDAccessorio, IDValAccessorio FROM ACCESSORI WHERE \"Default\" <> 0")))
        defaults.insert(r[0].toInt(), r[1].toInt());
    const auto len = rows(macchine, QStringLiteral("SELECT * FROM [INFO LEN SEZIONI] ORDER BY IDSEZIONE, INCREMENTO DESC, [ORDER]"));
    for (const QVariantList& size : rows(macchine, QStringLiteral("SELECT BASE, ALTEZZA, B1, H1, IDMACCHINA FROM MACCHINE"))) {
        const QHash<QString, double> vars = {{QStringLiteral("BASE"), size[0].toDouble()}, {QStringLiteral("ALT"), size[1].toDouble()},
                                             {QStringLiteral("BASE1"), size[2].toDouble()}, {QStringLiteral("ALT1"), size[3].toDouble()}};
        const int machine = size[4].toInt();
        for (int type : ints(macchine, QStringLiteral("SELECT IDSEZIONE FROM SEZIONI"))) {
            SCOPED_TRACE(QStringLiteral("type %1 machine %2").arg(type).arg(machine).toStdString());
            bool first = true;
            double length = -12345; // whatever was there before
            for (const QVariantList& r : len) {
                if (r[1].toInt() != type || (!r[2].isNull() && r[2].toInt() != 0 && r[2].toInt() != machine))
                    continue;
                QString unknown;
                const QString condition = r[4].toString();
                if (!condition.isEmpty() && parser.Calculation(substitute(condition, vars, defaults, &unknown)) == 0)
                    continue;
                const QString value = r[3].toString();
                const double v = value.startsWith(QLatin1Char('=')) ? parser.Calculation(substitute(value, vars, defaults, &unknown))
                                                                    : value.toDouble();
                if (first) {
                    EXPECT_NE(r[6].toInt(), 0) << "the first row that applies must replace the length";
                }
                first = false;
                length = r[6].toInt() != 0 ? v : length + v;
            }
            EXPECT_FALSE(first) << "no length row";
            EXPECT_GE(length, 100.0);
            EXPECT_LE(length, 2400.0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, Catalogue, ::testing::ValuesIn(kEditions),
                         [](const ::testing::TestParamInfo<Edition>& info) {
                             return info.param.line == 2 ? std::string("Jov") : std::string("Line1");
                         });

} // namespace
