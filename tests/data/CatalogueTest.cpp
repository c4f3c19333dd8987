// The demo catalogue (machines and prices databases of both product lines),
// read through the program's own code: the section catalogue's loader, the
// accessors of the recordsets that stay open, the sections' readers of the
// shared recordsets and the formula evaluator with the sections' variables.
// The tables keep the column order their rows are read by, the loaders
// read each column where the table holds it, and the rows hang together:
// options, price codes, texts, phases, lengths and every formula of the
// catalogue.
#include "foundation/db/AdoAccessors.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "offer/Prezzi.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Notifier.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/fans/VentFixture.h"
#include "sections/fans/VentMandata.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"
#include "tests/data/DataTestSupport.h"
#include "tests/sections/FanStandIns.h"
#include "tests/support/DemoCatalogue.h"

#include "airprops/formula/FormulaParser.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <array>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

using namespace datatest;
namespace demo = zantest::demo;
using zan::CBaseSect;
using zan::CCatalogoSezioni;
using zan::COffer;
using zan::theCatalogoSezioni;

struct Edition {
    const char* macchine;
    const char* prezzi;
    const char* language;
    int line;
};

void PrintTo(const Edition& e, std::ostream* os) {
    *os << e.macchine << " + " << e.prezzi;
}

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
    {"MACCHINE", "IDMACCHINA NUMEROMACCHINA SIGLA HMacchina BMacchina IDSERIE PORTATANOM B1 H1 DIFFXFILTRI "
                 "DIFFYFILTRI DIFFSIL "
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
    {"ACCESSORI", "IDAccessorio IDValAccessorio Default IDDescr CHECK Orderacc ABILITA DISABILITA CODPREZZO "
                  "TEMPO IDDESCRDB VAL1 "
                  "VAL2 VAL3 VISIBILE AI AO DI DO BUS"},
    // 1 row id, 2 IDSEZIONE, 3 phase, 4 minutes, 5 condition, 6 ORDINE, 7 description.
    {"TEMPI MANODOPERA", "IDTEMPO IDSEZIONE FASE TEMPO CONDIZIONE ORDINE DESCRIZIONE"},
    {"TEMPI COMPONENTI", "CODICE IDCC VMIN TMIN VMED TMED VMAX TMAX"},
    // 1 id, 2 name, 4 to 12 members, 13 starting condition, 14 to 22 member conditions.
    {"GRUPPI", "IDGRUPPO NOMEGRUPPO ID1 ID2 ID3 ID4 ID5 ID6 ID7 ID8 ID9 ID10 COND1 COND2 COND3 COND4 COND5 "
               "COND6 COND7 COND8 "
               "COND9 COND10 ORDGRUPPO"},
    // 1 to 3 ints, 4 condition, 5 to 7 the group values, 8 text.
    {"GRUPPI_DETTAGLIO", "IDDETTAGLIO IDGRUPPO IDSEZ COND LUNGHEZZA VALOREB VALOREC DESCRIZIONE"},
    {"SET PARAMETRI", "IDPAR NOME SET1 SET2"},
    // 2 flow limit, 3 velocity, 4 ratio, 5 application code.
    {"LIMITISERRANDE", "IDLIMITE FLUSSO VELOCITA RAPPORTO APPLICAZIONE"},
    {"ASHRAE2017", "ID PLACE COUNTRY TDRYS TWES TDWPS TDRYW"},
    // Read by position: 1 id, 2 part code, 7, 11, 14 and 15 small integers, the rest formulas.
    {"FORI PER LAMIERE",
     "IDFORO CODICELAM X Y PASSO DIMENSIONE DIREZIONE NUMERO XFINE YFINE TIPOFORO ALTEZZA "
     "CONDIZIONE RIFX RIFY"},
    // Read by column name, the rows of the current year.
    {"COEFFICIENTI_EUROVENT",
     "IDCOEFFEURO ANNO PORTATAMIN PORTATAMAX DPAIR_BC DPLIQ_BC POT_BC PORTLIQ_BC DPAIR_BF DPLIQ_BF POT_BF "
     "PORTLIQ_BF DPAIR_BR DPLIQ_BR POT_BR PORTLIQ_BR SAFETY_BR DPAIR_EST_RECSTAT DPAIR_ESP_RECSTAT "
     "POT_RECSTAT "
     "DPAIR_EST_RECROT DPAIR_ESP_RECROT POT_RECROT POT_VENT POTASS_VENT ATT_ASP_VENT ATT_MAN_VENT "
     "ATT_EXTRAPANN_VENT"},
};

// Prices-database tables.
const OrderedTable kPricesTables[] = {
    // 2 article code, 3 price code, 4 price, 6 to 8 weight and two values, 9 description, 10 text id.
    {"PREZZI", "IDPREZZO CODICE CODINTERNO PREZZO CATEGORIA PESO VALORE1 VALORE2 DESCRIZIONE IDDESCRDB"},
    {"MOLTIPLICATORI",
     "MOLT1 MOLT2 MOLT3 MOLT4 MOLT5 MOLT6 MOLT7 MOLT8 MOLT9 MOLT10 MOLT11 MOLT12 MOLT13 MOLT14"},
    // 2 FASE, 3 cost centre, 4 hourly cost, 6 name.
    {"FASI LAVORAZIONI", "IDFASE FASE IDCC COSTOORARIO IDDESCR DESCRIZIONE"},
    {"TEMPI_FISSI", "TEMPO1 TEMPO2 TEMPO3 TEMPO4 TEMPO5 TEMPO6 TEMPO7 TEMPO8 TEMPO9 TEMPO10"},
    // 2 kind, 3 code, 4 to 7 figures and weight, 12 to 18 sizes, kind, price, description, second price
    // and its description.
    {"COMPONENTI STRUTTURA",
     "IDCOMP TIPOCOMP CODICE VALORE1 VALORE2 VALORE3 PESO UNITAMISURA ARTICOLO FORNITORE "
     "NOTE DIM1 DIM2 FLAG PREZZO DESCRIZIONE PREZZO2 DESCRIZIONE2"},
    // 1 to 4 the multipliers by series and panel code; rows in table order.
    {"MOLTIPLICATORI_PREZZO", "MOLTSOTTILE MOLTSPESSO MOLTTAGLIOTERMICO MOLTALLUMINIO"},
};

const OrderedTable& orderedTable(const char* name) {
    for (const OrderedTable& t : kMachinesTables)
        if (qstrcmp(t.table, name) == 0) return t;
    for (const OrderedTable& t : kPricesTables)
        if (qstrcmp(t.table, name) == 0) return t;
    ADD_FAILURE() << name << " is not listed";
    static const OrderedTable none{"", ""};
    return none;
}

// Rows of a query the program does not run itself (the seed checks of tables
// no code reads yet).
std::vector<QVariantList> rows(const zan::db::Database& db, const QString& sql) {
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
QSet<int> ints(const zan::db::Database& db, const QString& sql) {
    QSet<int> out;
    for (const QVariantList& r : rows(db, sql))
        out.insert(r[0].toInt());
    return out;
}

// A bound text column of the current row: a null column keeps the field's
// previous content, so its status decides.
QString present(const QString& field, zan::db::ColumnStatus status) {
    return status == zan::db::ColumnStatus::Ok ? field : QString();
}

// The types whose rows serve the section pages: a direct-expansion coil
// with its controls section (1), the mixing box with a recirculation
// sub-section (7), the multizone section (15), the pack humidifier (18) and
// the spray-nozzle humidifier (19) and the inspection section (26, its
// door, panel and carbon-kind options), with their options only, and the
// exhaust sub-section (28) and the controls section (99), which exist only as
// pages of another section's tab view. None goes into the demo unit: 28 and
// 99 are never a unit's section on their own, 1, 7, 15 and 18 have no
// length, labour or price rows in the demo range, 19 is valid only once its
// page has calculated its outlet, and the inspection section's length is its
// own rule's.
struct TipoPagina {
    int tipo, numAcc, idPerdite, len, regolazione;
};
constexpr std::array<TipoPagina, 8> kTipiPagine = {{{1, 1, 0, 500, 99},
                                                    {7, 7, 6, 700, -1},
                                                    {15, 4, 0, 100, -1},
                                                    {18, 5, 0, 600, -1},
                                                    {19, 5, 0, 1200, -1},
                                                    {26, 3, 0, 500, -1},
                                                    {28, 3, 0, 0, -1},
                                                    {99, 2, 0, 0, -1}}};
const TipoPagina* tipoPagina(int tipo) {
    for (const TipoPagina& t : kTipiPagine)
        if (t.tipo == tipo) return &t;
    return nullptr;
}

// The sections of one demo size: the size set as the demo unit sets it, and
// one section of every type of the demo range with its catalogue options at
// their defaults.
class DemoSizeUnit {
public:
    bool Build(int sizeIndex, QString* why) {
        offer_.TestMode = true;
        if (!zan::BuildDemoUnit(offer_, sizeIndex, 1, why)) return false;
        // The fan has a length once a fan is chosen: the size's housed demo
        // fan, chosen first, while the unit's other sections are valid (the
        // selection reads their drops).
        auto* fan = dynamic_cast<zan::CVentMandata*>(offer_.AddSezione(unsigned(zan::SezVentilatore), -1));
        if (!fan || !fan->CaricaAccessoriCatalogo()) {
            *why = QStringLiteral("the fan cannot be made");
            return false;
        }
        offer_.UpdatePosizioniSezioni(false);
        fan->SetMacchina(offer_.IDMacchina);
        // The ducts ask the static pressure of the demo units' whole line,
        // the unit itself having a single section.
        fan->staticautile = 350;
        if (!zan::ApplicaVentDemo(*fan, zan::VentoDemoDi(sizeIndex, 146, 0), why)) return false;
        sections_[zan::SezVentilatore] = fan;
        for (const demo::Type& t : demo::kTypes) {
            if (t.tipo == zan::SezVentilatore) continue;
            CBaseSect* s = offer_.AddSezione(unsigned(t.tipo), -1);
            // A type without options (the water coils) has none to load.
            if (!s || (!s->CaricaAccessoriCatalogo() && t.numAcc > 0)) {
                *why = QStringLiteral("type %1 cannot be made").arg(int(t.tipo));
                return false;
            }
            sections_[t.tipo] = s;
        }
        // The run-around recovery is no type of the demo range (it calculates
        // through the coil component), but the formulas of its catalogue rows
        // are read with one.
        if (CBaseSect* s = offer_.AddSezione(unsigned(zan::SezRecuperatoreRigenerativo), -1))
            sections_[zan::SezRecuperatoreRigenerativo] = s;
        offer_.UpdatePosizioniSezioni(false);
        // The return-split kinds (8, 22) put the sections before them on a
        // return line: it takes the supply line's size, so that every type
        // reads the size's passage.
        offer_.SetGrandezza(false, offer_.sigla, offer_.Velgas, 0, 0, 0, 0, 0);
        // and its air flow, which the fan's selection reads.
        offer_.SetPortataRipresa(offer_.Portata);
        for (const auto& [type, s] : sections_)
            s->SetMacchina(offer_.IDMacchina);
        return true;
    }
    CBaseSect* Section(int type) const {
        const auto it = sections_.find(type);
        return it == sections_.end() ? nullptr : it->second;
    }
    COffer& Offer() { return offer_; }

private:
    COffer offer_;
    std::map<int, CBaseSect*> sections_;
};

// The catalogue of an edition loaded by the program's loader from the staged
// databases, as start-up loads it.
class Catalogue : public ::testing::TestWithParam<Edition> {
protected:
    void SetUp() override {
        zan::SetLineaProdotto(GetParam().line);
        ASSERT_TRUE(macchine.open(archive(QLatin1String(GetParam().macchine))));
        ASSERT_TRUE(prezzi.open(archive(QLatin1String(GetParam().prezzi))));
        QString error;
        ASSERT_TRUE(theCatalogoSezioni().Carica(macchine, prezzi, &error)) << error.toStdString();
        // The price-list reads of the casing (structure components) as the program makes them.
        zan::CPrezzi::SetDatabases(prezzi, macchine);
        // The demo units' fans are chosen through the staged stand-ins.
        ASSERT_TRUE(ventilatori.Lega(GetParam().line));
    }
    void TearDown() override {
        zan::CPrezzi::SetDatabases(std::nullopt, std::nullopt);
        theCatalogoSezioni().Svuota();
        zan::SetLineaProdotto(1);
    }
    int line() const { return GetParam().line; }
    static const CCatalogoSezioni& cat() { return theCatalogoSezioni(); }

    // Every option row of the catalogue, all types.
    static std::vector<zan::infoCatalogoAccessorio> allOptionRows() {
        std::vector<zan::infoCatalogoAccessorio> out;
        for (int t = 1; t <= 99; ++t)
            for (const auto& a : cat().GetAccessori(t))
                out.push_back(a);
        return out;
    }

    zan::db::Database macchine, prezzi;
    zantest::VentilatoriStaged ventilatori;
    zan::ScopedRecordingNotifier notes;
};

TEST_P(Catalogue, TablesKeepTheColumnOrderTheirRowsAreReadBy) {
    for (const OrderedTable& t : kMachinesTables) {
        SCOPED_TRACE(t.table);
        EXPECT_TRUE(sameColumns(macchine.columnNames(QLatin1String(t.table)), split(t.columns)));
    }
    for (const OrderedTable& t : kPricesTables) {
        SCOPED_TRACE(t.table);
        EXPECT_TRUE(sameColumns(prezzi.columnNames(QLatin1String(t.table)), split(t.columns)));
    }
}

// ---- The loaders read each column where the table holds it -----------------------------

// A copy of the edition's databases with one probe row in each table the
// program reads: every column of a probe row holds a value of its own (the
// table's number times 1000 plus the column's place in the table's listed
// order), so a reader that takes a column from the wrong place, or a table
// whose columns moved, reads a value that belongs to another column.
class ProbeCatalogue : public Catalogue {
protected:
    static constexpr int kProbeType = 96; // no type, drop or attenuation key of the demo catalogue
    static constexpr int kProbeJsonOrder = 7;
    static constexpr int kProbeFase = demo::kFasi, kProbeCentro = 10;
    static constexpr short kProbeTipoComp = 5402, kProbeFlagComp = 5414;

    void SetUp() override {
        Catalogue::SetUp();
        if (HasFatalFailure()) return;
        theCatalogoSezioni().Svuota();
        macchine = zan::db::Database();
        prezzi = zan::db::Database();
        ASSERT_TRUE(dir_.isValid());
        for (const char* f : {GetParam().macchine, GetParam().prezzi}) {
            const QString to = dir_.filePath(QLatin1String(f));
            ASSERT_TRUE(QFile::copy(archive(QLatin1String(f)), to));
            QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
        }
        zan::db::Database m, p;
        ASSERT_TRUE(m.open(dir_.filePath(QLatin1String(GetParam().macchine)), zan::db::Access::ReadWrite));
        ASSERT_TRUE(p.open(dir_.filePath(QLatin1String(GetParam().prezzi)), zan::db::Access::ReadWrite));
        const int fan = zan::SezVentilatore;
        insert(m, "SEZIONI", {{"IDSEZIONE", kProbeType}});
        insert(m, "INFO LEN SEZIONI", {{"IDSEZIONE", kProbeType}});
        insert(m, "INFO DIVISIONI PANNELLI", {{"IDSEZIONE", kProbeType}});
        insert(m, "PERDITE DI CARICO", {{"IDSEZIONE", kProbeType}});
        insert(m, "ATTENUAZIONI_SEZ", {{"IDSEZIONE", kProbeType}});
        insert(m, "ACCESSORI_PER_SEZIONE", {{"IDSezione", kProbeType}, {"IDAccessorio", 9001}});
        insert(m, "ACCESSORI", {{"IDAccessorio", 9001}});
        insert(m, "TEMPI MANODOPERA", {{"IDSEZIONE", kProbeType}});
        insert(m, "TEMPI COMPONENTI", {{"CODICE", QStringLiteral("PROBE")}});
        // BIM rows of the fan: one that applies, one whose condition is false.
        insert(m, "BIM PROPERTIES", {{"IDSEZIONE", fan}, {"COND", QVariant()}});
        insert(m, "BIM PROPERTIES",
               {{"IDSEZIONE", fan}, {"COND", QStringLiteral("0")}, {"IDPROPERTY", 9002}});
        insert(m, "JSONTESTA",
               {{"IDJSON", 9003}, {"IDSEZ", fan}, {"ORD", kProbeJsonOrder}, {"COND", QVariant()}});
        insert(m, "JSONVAL", {{"IDJSONTESTA", 9003}, {"JSONEXPORT", 1}});
        insert(p, "PREZZI", {{"CODINTERNO", QStringLiteral("PROBE")}});
        insert(m, "COEFFICIENTI_EUROVENT", {{"ANNO", zan::now().date().year()}});
        // The kinds are 16-bit columns.
        insert(p, "COMPONENTI STRUTTURA",
               {{"CODICE", QStringLiteral("PROBE")}, {"TIPOCOMP", kProbeTipoComp}, {"FLAG", kProbeFlagComp}});
        // Phases are numbered 1 to 20 and cost centres 1 to 10: the probe
        // replaces the last phase, the only one of the last centre.
        ASSERT_TRUE(p.execScript(
            QStringLiteral("DELETE FROM \"FASI LAVORAZIONI\" WHERE FASE = %1;").arg(kProbeFase)));
        insert(p, "FASI LAVORAZIONI", {{"FASE", kProbeFase}, {"IDCC", kProbeCentro}});
        ASSERT_TRUE(p.execScript(QStringLiteral("DELETE FROM \"TEMPI_FISSI\";")));
        insert(p, "TEMPI_FISSI", {});
        m = zan::db::Database();
        p = zan::db::Database();

        ASSERT_TRUE(macchine.open(dir_.filePath(QLatin1String(GetParam().macchine))));
        ASSERT_TRUE(prezzi.open(dir_.filePath(QLatin1String(GetParam().prezzi))));
        QString error;
        ASSERT_TRUE(theCatalogoSezioni().Carica(macchine, prezzi, &error)) << error.toStdString();
    }

    // The probe value of a column: the table's number times 1000 plus the
    // column's place in the listed order.
    static int v(const char* table, const char* column) {
        int n = 1;
        for (const OrderedTable& t : kMachinesTables) {
            if (qstrcmp(t.table, table) == 0) break;
            ++n;
        }
        if (n > int(std::size(kMachinesTables))) {
            n = 50;
            for (const OrderedTable& t : kPricesTables) {
                if (qstrcmp(t.table, table) == 0) break;
                ++n;
            }
        }
        const QStringList names = split(orderedTable(table).columns);
        for (int i = 0; i < names.size(); ++i)
            if (names[i].compare(QLatin1String(column), Qt::CaseInsensitive) == 0) return n * 1000 + i + 1;
        ADD_FAILURE() << table << " has no listed column " << column;
        return -1;
    }
    static QString t(const char* table, const char* column) { return QString::number(v(table, column)); }

    // Inserts the probe row of a table: every listed column its probe value,
    // except the ones given.
    void insert(zan::db::Database& db, const char* table, const QHash<QString, QVariant>& given) {
        const QStringList names = split(orderedTable(table).columns);
        QStringList quoted, marks;
        QVariantList values;
        for (const QString& c : names) {
            quoted << zan::db::Database::quoteIdentifier(c);
            marks << QStringLiteral("?");
            values << (given.contains(c) ? given.value(c) : QVariant(v(table, c.toLatin1().constData())));
        }
        zan::db::Statement st = db.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                               .arg(zan::db::Database::quoteIdentifier(QLatin1String(table)),
                                                    quoted.join(u','), marks.join(u',')));
        ASSERT_TRUE(st.isValid()) << table << ": " << db.lastError().message.toStdString();
        for (int i = 0; i < values.size(); ++i)
            st.bind(i + 1, values[i]);
        ASSERT_TRUE(st.exec()) << table << ": " << db.lastError().message.toStdString();
    }

    // Walks a copy of a shared recordset to the row an accessor sees with the key.
    template <class Accessor, class Key>
    static bool findRow(zan::db::Recordset rs, Accessor& acc, Key Accessor::*key, double wanted) {
        acc.BindToRecordset(rs);
        for (bool ok = rs.moveFirst(); ok && rs.hasRow(); ok = rs.moveNext())
            if (double(acc.*key) == wanted) {
                rs.bind(nullptr);
                return true;
            }
        rs.bind(nullptr);
        return false;
    }

    QTemporaryDir dir_;
};

TEST_P(ProbeCatalogue, TheCatalogueLoaderReadsEachColumnOfItsTables) {
    const zan::infoCfgSezione* s = cat().GetCfgSezione(kProbeType);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->NUMACC, v("SEZIONI", "NUMACC"));
    EXPECT_EQ(s->IDPERDITE, v("SEZIONI", "IDPERDITE"));
    EXPECT_EQ(s->LEN, v("SEZIONI", "LEN"));
    EXPECT_EQ(s->ALLERTVELOCITY, v("SEZIONI", "ALLERTVELOCITY"));
    EXPECT_EQ(s->IDSEZREGOLAZIONE, v("SEZIONI", "IDSEZREGOLAZIONE"));

    const auto options = cat().GetAccessori(kProbeType);
    ASSERT_EQ(options.size(), 1u);
    const zan::infoCatalogoAccessorio& a = options[0];
    EXPECT_EQ(a.IDAccessorio, 9001);
    EXPECT_EQ(a.IDValAccessorio, v("ACCESSORI", "IDValAccessorio"));
    EXPECT_TRUE(a.Default);
    EXPECT_EQ(a.IDDescr, v("ACCESSORI", "IDDescr"));
    EXPECT_EQ(a.IDSezione, kProbeType);
    EXPECT_TRUE(a.PrintAlways);
    EXPECT_EQ(a.tipo, v("ACCESSORI_PER_SEZIONE", "tipo"));
    EXPECT_EQ(a.CHECK, v("ACCESSORI", "CHECK"));
    EXPECT_EQ(a.select, v("ACCESSORI_PER_SEZIONE", "select"));
    EXPECT_EQ(a.Orderacc, v("ACCESSORI", "Orderacc"));
    EXPECT_EQ(a.ABILITA, t("ACCESSORI", "ABILITA"));
    EXPECT_EQ(a.DISABILITA, t("ACCESSORI", "DISABILITA"));
    EXPECT_EQ(a.CODPREZZO, t("ACCESSORI", "CODPREZZO"));
    EXPECT_EQ(a.TEMPO, v("ACCESSORI", "TEMPO"));
    EXPECT_EQ(a.IDDESCRDB, v("ACCESSORI", "IDDESCRDB"));
    EXPECT_EQ(a.VAL1, v("ACCESSORI", "VAL1"));
    EXPECT_EQ(a.VAL2, v("ACCESSORI", "VAL2"));
    EXPECT_EQ(a.VAL3, v("ACCESSORI", "VAL3"));
    EXPECT_EQ(a.visibileSezione, v("ACCESSORI_PER_SEZIONE", "visibile"));
    EXPECT_EQ(a.VISIBILE, v("ACCESSORI", "VISIBILE"));

    const auto times = cat().GetTempi(kProbeType);
    ASSERT_EQ(times.size(), 1u);
    EXPECT_EQ(times[0].centroCosto, v("TEMPI MANODOPERA", "FASE"));
    EXPECT_EQ(times[0].minuti, t("TEMPI MANODOPERA", "TEMPO"));
    EXPECT_EQ(times[0].condizione, t("TEMPI MANODOPERA", "CONDIZIONE"));
    EXPECT_EQ(times[0].testo, t("TEMPI MANODOPERA", "DESCRIZIONE"));

    const auto* curves = cat().TempiComponenti().Curves(QStringLiteral("PROBE"));
    ASSERT_NE(curves, nullptr);
    ASSERT_EQ(curves->size(), 1u);
    const CTempiComponenti::Curve& c = curves->front();
    EXPECT_EQ(c.idcc, v("TEMPI COMPONENTI", "IDCC"));
    EXPECT_EQ(c.vmin, v("TEMPI COMPONENTI", "VMIN"));
    EXPECT_EQ(c.tmin, v("TEMPI COMPONENTI", "TMIN"));
    EXPECT_EQ(c.vmed, v("TEMPI COMPONENTI", "VMED"));
    EXPECT_EQ(c.tmed, v("TEMPI COMPONENTI", "TMED"));
    EXPECT_EQ(c.vmax, v("TEMPI COMPONENTI", "VMAX"));
    EXPECT_EQ(c.tmax, v("TEMPI COMPONENTI", "TMAX"));

    // [ATTENUAZIONI_SEZ]: the key and the eight bands.
    bool found = false;
    for (const auto& r : cat().Attenuazioni()) {
        if (r[0] != kProbeType) continue;
        found = true;
        const char* bands[] = {"B63", "B125", "B250", "B500", "B1000", "B2000", "B4000", "B8000"};
        for (int b = 0; b < 8; ++b)
            EXPECT_EQ(r[size_t(b + 1)], v("ATTENUAZIONI_SEZ", bands[b])) << bands[b];
    }
    EXPECT_TRUE(found);

    // The prices database: the phase, its cost centre, the fixed times, the price list.
    EXPECT_EQ(cat().GetCostoOrario(kProbeFase), v("FASI LAVORAZIONI", "COSTOORARIO"));
    EXPECT_EQ(cat().GetCostoCentro(kProbeCentro), v("FASI LAVORAZIONI", "COSTOORARIO"));
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(cat().GetTempoFisso(n),
                  v("TEMPI_FISSI", QStringLiteral("TEMPO%1").arg(n).toLatin1().constData()));
    const auto price = cat().FindPrezzo(QStringLiteral("probe"));
    ASSERT_TRUE(price.has_value());
    EXPECT_EQ(price->codice, t("PREZZI", "CODICE"));
    EXPECT_EQ(price->descrizione, t("PREZZI", "DESCRIZIONE"));
    EXPECT_EQ(price->prezzo, zan::COleCurrency(v("PREZZI", "PREZZO"), 0));
    EXPECT_EQ(price->peso, v("PREZZI", "PESO"));
    EXPECT_EQ(price->valore1, v("PREZZI", "VALORE1"));
    EXPECT_EQ(price->valore2, v("PREZZI", "VALORE2"));
    EXPECT_EQ(price->testo, t("PREZZI", "DESCRIZIONE"));
    EXPECT_EQ(price->idDescrDiBa, v("PREZZI", "IDDESCRDB"));
    EXPECT_EQ(price->categoria, v("PREZZI", "CATEGORIA"));
}

// The Eurovent row of the current year by column name, and a structure
// component row by column number.
TEST_P(ProbeCatalogue, TheCasingReadsEachColumnOfItsRows) {
    const char* tabella = "COEFFICIENTI_EUROVENT";
    const auto& righe = cat().CoeffEurovent();
    const auto r = std::find_if(righe.begin(), righe.end(), [&](const zan::infoCfgCoeffEurovent& x) {
        return x.IDCOEFFEURO == v(tabella, "IDCOEFFEURO");
    });
    ASSERT_NE(r, righe.end());
    const std::pair<const char*, double> campi[] = {
        {"PORTATAMIN", r->PORTATAMIN},
        {"PORTATAMAX", r->PORTATAMAX},
        {"DPAIR_BC", r->DPAIR_BC},
        {"DPLIQ_BC", r->DPLIQ_BC},
        {"POT_BC", r->POT_BC},
        {"PORTLIQ_BC", r->PORTLIQ_BC},
        {"DPAIR_BF", r->DPAIR_BF},
        {"DPLIQ_BF", r->DPLIQ_BF},
        {"POT_BF", r->POT_BF},
        {"PORTLIQ_BF", r->PORTLIQ_BF},
        {"DPAIR_BR", r->DPAIR_BR},
        {"DPLIQ_BR", r->DPLIQ_BR},
        {"POT_BR", r->POT_BR},
        {"PORTLIQ_BR", r->PORTLIQ_BR},
        {"SAFETY_BR", r->SAFETY_BR},
        {"DPAIR_EST_RECSTAT", r->DPAIR_EST_RECSTAT},
        {"DPAIR_ESP_RECSTAT", r->DPAIR_ESP_RECSTAT},
        {"POT_RECSTAT", r->POT_RECSTAT},
        {"DPAIR_EST_RECROT", r->DPAIR_EST_RECROT},
        {"DPAIR_ESP_RECROT", r->DPAIR_ESP_RECROT},
        {"POT_RECROT", r->POT_RECROT},
        {"POT_VENT", r->POT_VENT},
        {"POTASS_VENT", r->POTASS_VENT},
        {"ATT_ASP_VENT", r->ATT_ASP_VENT},
        {"ATT_MAN_VENT", r->ATT_MAN_VENT},
        {"ATT_EXTRAPANN_VENT", r->ATT_EXTRAPANN_VENT},
    };
    for (const auto& [colonna, valore] : campi)
        EXPECT_EQ(valore, v(tabella, colonna)) << colonna;
    EXPECT_EQ(r->ANNO, zan::now().date().year());

    zan::CPrezzi::SetDatabases(prezzi, macchine);
    zan::COffer o;
    zan::infoCompStrut c;
    const bool letto = o.LoadPrezzoProfilo(c, QStringLiteral("probe"));
    zan::CPrezzi::SetDatabases(std::nullopt, std::nullopt);
    ASSERT_TRUE(letto);
    tabella = "COMPONENTI STRUTTURA";
    EXPECT_EQ(c.Tipo, kProbeTipoComp);
    EXPECT_EQ(c.Codice, QStringLiteral("PROBE"));
    EXPECT_EQ(c.Figure,
              (std::array<int, 3>{v(tabella, "VALORE1"), v(tabella, "VALORE2"), v(tabella, "VALORE3")}));
    EXPECT_EQ(c.Peso, v(tabella, "PESO"));
    EXPECT_EQ(c.Valore1, v(tabella, "DIM1"));
    EXPECT_EQ(c.Valore2, v(tabella, "DIM2"));
    EXPECT_EQ(c.TipoExtra, kProbeFlagComp);
    EXPECT_EQ(c.Prezzo, zan::COleCurrency(v(tabella, "PREZZO"), 0));
    EXPECT_EQ(c.Descrizione, t(tabella, "DESCRIZIONE"));
    EXPECT_EQ(c.Prezzo2, zan::COleCurrency(v(tabella, "PREZZO2"), 0));
}

// The recordsets read with "SELECT *" stay open for the run and are read by
// column number: through the accessors that bind them and through the
// sections' own readers.
TEST_P(ProbeCatalogue, TheSharedRecordsetsHoldEachColumnWhereItIsRead) {
    CCatalogoSezioni& c = theCatalogoSezioni();
    zan::CInfoLenADOAccessor len;
    ASSERT_TRUE(findRow(c.InfoLen(), len, &zan::CInfoLenADOAccessor::m_c2, kProbeType));
    EXPECT_EQ(len.m_c1, v("INFO LEN SEZIONI", "IDLEN"));
    EXPECT_EQ(len.m_c3, v("INFO LEN SEZIONI", "IDMACCHINA"));
    EXPECT_EQ(len.m_c4, t("INFO LEN SEZIONI", "VALORE"));
    EXPECT_EQ(len.m_c5, t("INFO LEN SEZIONI", "CONDIZIONE"));
    EXPECT_EQ(len.m_c6, v("INFO LEN SEZIONI", "ORDER"));
    EXPECT_EQ(len.m_c7, v("INFO LEN SEZIONI", "INCREMENTO"));

    zan::CInfoOmegaADOAccessor division;
    ASSERT_TRUE(findRow(c.InfoDivisioni(), division, &zan::CInfoOmegaADOAccessor::m_c2, kProbeType));
    EXPECT_EQ(division.m_c3, v("INFO DIVISIONI PANNELLI", "TIPO"));
    EXPECT_EQ(division.m_c4, t("INFO DIVISIONI PANNELLI", "VALORE"));
    EXPECT_EQ(division.m_c5, t("INFO DIVISIONI PANNELLI", "CONDIZIONE"));

    zan::CPerditeADOAccessor drop;
    ASSERT_TRUE(findRow(c.Perdite(), drop, &zan::CPerditeADOAccessor::m_c1, kProbeType));
    EXPECT_EQ(drop.m_c5, v("PERDITE DI CARICO", "DP25"));
    EXPECT_EQ(drop.m_c10, v("PERDITE DI CARICO", "DPFINALE"));
    EXPECT_EQ(drop.m_c11, v("PERDITE DI CARICO", "DPEXTRA"));

    // The price list as the program opens it, by table.
    zan::db::Recordset table;
    ASSERT_TRUE(table.openTable(c.Prezzi(), QStringLiteral("PREZZI")));
    zan::CPrezziAccessor p;
    ASSERT_TRUE(findRow(table, p, &zan::CPrezziAccessor::m_c10, v("PREZZI", "IDDESCRDB")));
    EXPECT_EQ(p.m_c2, t("PREZZI", "CODICE"));
    EXPECT_EQ(p.m_c3, QStringLiteral("PROBE"));
    EXPECT_EQ(p.m_c4, zan::COleCurrency(v("PREZZI", "PREZZO"), 0));
    EXPECT_EQ(p.m_c6, v("PREZZI", "PESO"));
    EXPECT_EQ(p.m_c9, t("PREZZI", "DESCRIZIONE"));

    // A section's pressure-drop reader: the drops at 1 to 6 m/s and the final drop.
    CBaseSect section;
    const char* columns[] = {"DP10", "DP15", "DP20", "DP25", "DP30", "DP35", "DP60"};
    const double at[] = {1, 1.5, 2, 2.5, 3, 3.5, 6};
    for (int i = 0; i < 7; ++i) {
        section.PerditeAccumulate = {0, 0};
        EXPECT_EQ(section.GetPerditaCaricoTabella(kProbeType, at[i], 0), v("PERDITE DI CARICO", columns[i]))
            << columns[i];
        EXPECT_EQ(section.PerditeAccumulate[0], v("PERDITE DI CARICO", "DPFINALE"));
        EXPECT_EQ(section.PerditeAccumulate[1], v("PERDITE DI CARICO", "DPEXTRA"));
    }
}

// The BIM and JSON rows of a section, read by the section's own queries.
TEST_P(ProbeCatalogue, TheSectionsReadTheirBimAndJsonRowsByColumn) {
    DemoSizeUnit unit;
    QString why;
    ASSERT_TRUE(unit.Build(1, &why)) << why.toStdString();
    CBaseSect* fan = unit.Section(zan::SezVentilatore);
    ASSERT_NE(fan, nullptr);

    ASSERT_EQ(fan->LoadProprietaBim(nullptr), 0);
    int probes = 0;
    for (const zan::propertyinfo& p : fan->ProprietaBim) {
        if (p.gruppo != v("BIM PROPERTIES", "GRUPPO")) continue;
        ++probes;
        EXPECT_EQ(p.uom, v("BIM PROPERTIES", "UOM"));
        EXPECT_EQ(p.tipo, v("BIM PROPERTIES", "TIPO"));
        EXPECT_EQ(p.valore.typeId(), QMetaType::QString) << "a TIPOVAL other than 0 keeps the text";
    }
    EXPECT_EQ(probes, 1) << "the row whose condition is false is left out";

    ASSERT_EQ(fan->BuildJson(kProbeJsonOrder), 1);
    const zan::jsonproperty& j = fan->ProprietaJson[0];
    EXPECT_EQ(j.intero1, kProbeJsonOrder);
    EXPECT_EQ(j.intero2, v("JSONVAL", "ord"));
    EXPECT_EQ(j.formato, v("JSONVAL", "FORMATO"));
    EXPECT_EQ(j.testo1, t("JSONTESTA", "NOME"));
    EXPECT_EQ(j.testo2, t("JSONVAL", "CHIAVE"));
    EXPECT_EQ(j.valore, t("JSONVAL", "VALORE"));
}

// ---- What the program reads from the demo catalogue ------------------------------------

TEST_P(Catalogue, TheLoaderReadsTheDemoRange) {
    // Types, their options and lengths.
    for (int type = 1; type <= 99; ++type) {
        const auto it = std::find_if(demo::kTypes.begin(), demo::kTypes.end(),
                                     [&](const demo::Type& t) { return t.tipo == type; });
        const zan::infoCfgSezione* cfg = cat().GetCfgSezione(type);
        if (const TipoPagina* p = tipoPagina(type)) {
            ASSERT_NE(cfg, nullptr) << type;
            EXPECT_EQ(cfg->NUMACC, p->numAcc) << type;
            EXPECT_EQ(cfg->IDPERDITE, p->idPerdite) << type;
            EXPECT_EQ(cfg->LEN, p->len) << type;
            EXPECT_EQ(cfg->IDSEZREGOLAZIONE, p->regolazione) << type;
            continue;
        }
        if (const auto r = std::find_if(demo::kTypesRowOnly.begin(), demo::kTypesRowOnly.end(),
                                        [&](const demo::TypeRowOnly& t) { return t.tipo == type; });
            r != demo::kTypesRowOnly.end()) {
            ASSERT_NE(cfg, nullptr) << type;
            EXPECT_EQ(cfg->NUMACC, 0) << type;
            EXPECT_EQ(cfg->IDPERDITE, 0) << type;
            EXPECT_EQ(cfg->LEN, r->len) << type;
            EXPECT_EQ(cfg->IDSEZREGOLAZIONE, demo::RegolazioneDi(type)) << type;
            EXPECT_TRUE(cat().GetAccessori(type).empty()) << type;
            continue;
        }
        if (const auto d = std::find_if(demo::kTypesSerranda.begin(), demo::kTypesSerranda.end(),
                                        [&](const demo::Type& t) { return t.tipo == type; });
            d != demo::kTypesSerranda.end()) {
            ASSERT_NE(cfg, nullptr) << type;
            EXPECT_EQ(cfg->NUMACC, d->numAcc) << type;
            EXPECT_FALSE(cat().GetAccessori(type).empty()) << type;
            continue;
        }
        if (it == demo::kTypes.end()) {
            EXPECT_EQ(cfg, nullptr) << type;
            EXPECT_TRUE(cat().GetAccessori(type).empty()) << type;
            continue;
        }
        ASSERT_NE(cfg, nullptr) << type;
        EXPECT_EQ(cfg->NUMACC, it->numAcc) << type;
        EXPECT_EQ(cfg->IDPERDITE, it->idPerdite) << type;
        EXPECT_EQ(cfg->LEN, it->len) << type;
        EXPECT_EQ(cfg->IDSEZREGOLAZIONE, demo::RegolazioneDi(type)) << type << ": its controls companion";
    }
    // The water coils' one option is the valve (227 on the cooling coil); the
    // mixing box's first is its damper position.
    const auto valvola = cat().GetAccessori(demo::kPrimoTipo);
    ASSERT_FALSE(valvola.empty());
    for (const auto& v : valvola)
        EXPECT_EQ(v.IDAccessorio, 227);
    const auto first = cat().GetAccessori(zan::SezCameraMiscela);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first[0].IDAccessorio, demo::kOptPosizioneSerranda);
    EXPECT_EQ(first[0].IDValAccessorio, demo::kValSerrandaTesta);
    EXPECT_TRUE(first[0].Default);

    // Sizes as the demo unit reads them.
    const auto sizes = zan::DemoSizes();
    ASSERT_EQ(sizes.size(), demo::kSizes.size());
    const std::string_view serie = line() == 2 ? demo::kSiglaSerieJov : demo::kSiglaSerieLinea1;
    for (size_t i = 0; i < sizes.size(); ++i) {
        const demo::Size& z = demo::kSizes[i];
        EXPECT_EQ(sizes[i].idMacchina, z.idMacchina);
        EXPECT_EQ(sizes[i].sigla,
                  QStringLiteral("%1 %2").arg(QLatin1String(serie.data(), qsizetype(serie.size())),
                                              QLatin1String(z.numero.data(), qsizetype(z.numero.size()))));
        EXPECT_EQ(sizes[i].base1, z.base1);
        EXPECT_EQ(sizes[i].alt1, z.alt1);
        EXPECT_EQ(sizes[i].portata, z.portata);
    }

    // Prices, labour rate, phases, fixed times, component times.
    for (const demo::Price& p : demo::kPrices) {
        const QString code = QString::fromLatin1(p.code.data(), qsizetype(p.code.size()));
        SCOPED_TRACE(code.toStdString());
        const auto r = cat().FindPrezzo(code);
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->prezzo, zan::DoubleToCurrency(demo::Prezzo(p.code, line())));
        EXPECT_EQ(r->codice, QString::fromLatin1(p.article.data(), qsizetype(p.article.size())));
        EXPECT_DOUBLE_EQ(r->peso, p.peso);
        EXPECT_EQ(r->idDescrDiBa, p.idDescrDb);
    }
    EXPECT_EQ(cat().FindPrezzo(QString::fromLatin1(demo::kCodiceManodopera.data()))->prezzo,
              zan::DoubleToCurrency(demo::kCostoManodopera));
    for (int f = 1; f <= demo::kFasi; ++f) {
        EXPECT_EQ(cat().GetCostoOrario(f), demo::kCostiOrari[size_t(f - 1)]) << f;
        EXPECT_GT(cat().GetCostoCentro(demo::kCentriCosto[size_t(f - 1)]), 0.0) << f;
    }
    EXPECT_EQ(cat().GetCostoOrario(demo::kFasi + 1), 0.0);
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(cat().GetTempoFisso(n), demo::kTempiFissi[size_t(n - 1)]) << n;
    for (const demo::ComponentTime& ct : demo::kTempiComponenti) {
        const auto* curves =
            cat().TempiComponenti().Curves(QLatin1String(ct.code.data(), qsizetype(ct.code.size())));
        ASSERT_NE(curves, nullptr) << ct.code;
        ASSERT_EQ(curves->size(), 1u);
        EXPECT_EQ(curves->front().idcc, ct.idcc);
        EXPECT_EQ(curves->front().tmed, ct.tmed);
        EXPECT_EQ(curves->front().vmax, ct.vmax);
    }

    // The labour rows of the first type: phase and a minutes formula.
    const auto times = cat().GetTempi(demo::kPrimoTipo);
    ASSERT_FALSE(times.empty());
    EXPECT_EQ(times[0].centroCosto, demo::kFaseMontaggioBatterie);
    EXPECT_TRUE(times[0].minuti.startsWith(u'='));

    // The first length and division rows, through the accessors of the shared recordsets.
    zan::CInfoLenADOAccessor len;
    zan::db::Recordset lenRows = theCatalogoSezioni().InfoLen();
    ASSERT_TRUE(len.BindToRecordset(lenRows));
    EXPECT_EQ(len.m_c2, int(demo::kPrimoTipo));
    EXPECT_EQ(len.m_c4, QString::number(demo::kLenBatteriaFredda));
    EXPECT_EQ(len.m_c7, 1) << "the first row of a type replaces";
    lenRows.bind(nullptr);
    zan::CInfoOmegaADOAccessor division;
    zan::db::Recordset divisionRows = theCatalogoSezioni().InfoDivisioni();
    ASSERT_TRUE(division.BindToRecordset(divisionRows));
    EXPECT_EQ(division.m_c2, int(demo::kPrimoTipo));
    EXPECT_EQ(division.m_c3, demo::kPrimaDivisioneTipo);
    divisionRows.bind(nullptr);
    // At most 250 attenuation rows, without key 34, the first of the first type.
    ASSERT_FALSE(cat().Attenuazioni().empty());
    EXPECT_LE(cat().Attenuazioni().size(), 250u);
    EXPECT_EQ(cat().Attenuazioni()[0][0], int(demo::kPrimoTipo));
    for (const auto& r : cat().Attenuazioni())
        EXPECT_NE(r[0], demo::kAttenuazioneEsclusa);
}

// The division rows a section asks for by its type id are those a filter of
// the shared table lets through, in its order and with every column, for
// every type id and for ids beyond the types; before a load there are none.
TEST_P(Catalogue, TheDivisionRowsOfATypeAreTheSharedTablesRowsOfThatType) {
    const auto cells = [](zan::db::Recordset rs) {
        QStringList out;
        for (; rs.hasRow(); rs.moveNext())
            for (int c = 1; c <= rs.fieldCount(); ++c)
                out << rs.toText(c);
        return out;
    };
    int conRighe = 0;
    for (int tipo = -1; tipo <= 101; ++tipo) {
        zan::db::Recordset atteso = cat().InfoDivisioni();
        ASSERT_TRUE(atteso.setFilter(QStringLiteral("IDSEZIONE = %1").arg(tipo)));
        zan::db::Recordset rs;
        ASSERT_TRUE(cat().InfoDivisioniDi(tipo, rs)) << tipo;
        EXPECT_EQ(rs.recordCount(), atteso.recordCount()) << tipo;
        EXPECT_EQ(cells(rs), cells(atteso)) << tipo;
        if (atteso.recordCount() > 0) ++conRighe;
        // A walk of one copy leaves the next copy at its first row.
        for (; rs.hasRow(); rs.moveNext()) {
        }
        zan::db::Recordset again;
        cat().InfoDivisioniDi(tipo, again);
        EXPECT_EQ(cells(again), cells(atteso)) << tipo;
    }
    EXPECT_GT(conRighe, 1) << "the demo range has division rows of several types";
    theCatalogoSezioni().Svuota();
    zan::db::Recordset vuoto;
    cat().InfoDivisioniDi(zan::SezVentilatore, vuoto);
    EXPECT_FALSE(vuoto.isOpen());
}

// Tables no code reads yet: their seed rows, by the order of their columns.
TEST_P(Catalogue, TheSeedRowsOfTablesReadByPosition) {
    const auto sizes =
        rows(macchine, QStringLiteral("SELECT * FROM MACCHINE ORDER BY NUMEROMACCHINA, B1, H1"));
    ASSERT_EQ(sizes.size(), demo::kSizes.size());
    for (size_t i = 0; i < sizes.size(); ++i) {
        EXPECT_EQ(sizes[i][5].toInt(), line() == 2 ? demo::kSerieJov : demo::kSerieLinea1);
        EXPECT_EQ(sizes[i][7].toInt(), demo::kSizes[i].base1);
        EXPECT_EQ(sizes[i][14].toInt(), demo::kSizes[i].base);
    }
    EXPECT_EQ(rows(macchine, QStringLiteral("SELECT * FROM [SET PARAMETRI] ORDER BY IDPAR")).size(),
              demo::kSetParametri);
    const auto dampers = rows(macchine, QStringLiteral("SELECT * FROM [LIMITISERRANDE] ORDER BY IDLIMITE"));
    ASSERT_FALSE(dampers.empty());
    EXPECT_EQ(dampers[0][1].toInt(), demo::kLimiteSerrandaFlusso);
    EXPECT_DOUBLE_EQ(dampers[0][2].toDouble(), demo::kLimiteSerrandaVelocita);
    const auto weather = rows(
        macchine, QStringLiteral("SELECT * FROM ASHRAE2017 WHERE COUNTRY = '%1'")
                      .arg(QLatin1String(demo::kMilano.nome.data(), qsizetype(demo::kMilano.nome.size()))));
    ASSERT_EQ(weather.size(), 1u);
    EXPECT_DOUBLE_EQ(weather[0][3].toDouble(), demo::kMilano.tdrys);
    EXPECT_DOUBLE_EQ(weather[0][4].toDouble(), demo::kMilano.twes);
    EXPECT_DOUBLE_EQ(weather[0][6].toDouble(), demo::kMilano.tdryw);
    EXPECT_EQ(rows(prezzi, QStringLiteral("SELECT * FROM MOLTIPLICATORI")).size(),
              demo::kRigheMoltiplicatori);
    // The panel rows: column 12 the small panel limit, column 13 the maximum
    // span (the wall omegas split a sheet over the span only where it also
    // passes the small limit).
    const auto panels =
        rows(prezzi, QStringLiteral("SELECT * FROM [COMPONENTI STRUTTURA] WHERE TIPOCOMP = 5"));
    ASSERT_FALSE(panels.empty());
    for (const QVariantList& r : panels) {
        EXPECT_GT(r[11].toDouble(), 0) << r[2].toString().toStdString();
        EXPECT_LT(r[11].toDouble(), r[12].toDouble()) << r[2].toString().toStdString();
    }
    const auto fixed = rows(prezzi, QStringLiteral("SELECT * FROM [TEMPI_FISSI]"));
    ASSERT_EQ(fixed.size(), 1u);
    EXPECT_EQ(fixed[0].size(), 10);
    // The groups read by "SELECT *" into their accessor.
    zan::db::Recordset groups;
    ASSERT_TRUE(groups.open(macchine, QStringLiteral("SELECT * FROM [GRUPPI_DETTAGLIO]")));
    EXPECT_EQ(groups.loadedRowCount() == 0, line() == 1);
    zan::CGruppiDettaglioADOAccessor g;
    ASSERT_TRUE(g.BindToRecordset(groups));
    if (line() == 2) {
        EXPECT_EQ(g.m_c2, demo::kGruppoVentilatore);
        EXPECT_EQ(g.m_c3, 1);
        EXPECT_FALSE(present(g.m_c4, g.m_c4Status).isEmpty());
        EXPECT_GT(g.m_c5, 0);
    }
    groups.bind(nullptr);
}

// The demo range: sizes, types, options and their defaults fit together.
TEST_P(Catalogue, SizesTypesAndOptionsHangTogether) {
    // Four sizes at about 2.5 m/s through the net passage, which lies inside
    // the casing; the outer sizes add the wall allowance of the line's
    // default panel code.
    const auto sizes = rows(
        macchine,
        QStringLiteral("SELECT SIGLA, PORTATANOM, B1, H1, BASE, ALTEZZA, BMacchina, HMacchina FROM MACCHINE "
                       "ORDER BY PORTATANOM"));
    ASSERT_EQ(sizes.size(), demo::kSizes.size());
    int previous = 0;
    for (const QVariantList& m : sizes) {
        SCOPED_TRACE(m[0].toString().toStdString());
        const double v = m[1].toDouble() / 3600.0 / (m[2].toDouble() * m[3].toDouble() / 1e6);
        EXPECT_GT(v, demo::kVelocitaMin);
        EXPECT_LT(v, demo::kVelocitaMax);
        EXPECT_LT(m[2].toInt(), m[4].toInt());
        EXPECT_LT(m[3].toInt(), m[5].toInt());
        EXPECT_EQ(m[6].toInt() - m[4].toInt(), demo::AllowanceMuri(line()));
        EXPECT_EQ(m[7].toInt() - m[5].toInt(), demo::AllowanceMuri(line()));
        EXPECT_GT(m[1].toInt(), previous);
        previous = m[1].toInt();
    }

    // Each type's options as the catalogue gives them: NUMACC options, each
    // with at least two values and exactly one default.
    std::vector<std::pair<int, int>> tipi; // type, NUMACC
    for (const demo::Type& t : demo::kTypes)
        tipi.emplace_back(int(t.tipo), t.numAcc);
    for (const TipoPagina& t : kTipiPagine)
        tipi.emplace_back(t.tipo, t.numAcc);
    for (const auto& t : tipi) {
        SCOPED_TRACE(t.first);
        QMap<int, std::pair<int, int>> values; // option: values, defaults
        for (const auto& a : cat().GetAccessori(t.first)) {
            values[a.IDAccessorio].first += 1;
            values[a.IDAccessorio].second += a.Default ? 1 : 0;
        }
        EXPECT_EQ(values.size(), t.second);
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            EXPECT_GE(it->first, 2) << it.key();
            EXPECT_EQ(it->second, 1) << it.key();
        }
    }
    // Every option row of the table reaches the catalogue: none is dead data,
    // and none names a type or an option the tables lack.
    const auto all = allOptionRows();
    EXPECT_EQ(all.size(),
              rows(macchine, QStringLiteral("SELECT * FROM ACCESSORI_PER_SEZIONE p JOIN ACCESSORI a "
                                            "ON a.IDAccessorio = p.IDAccessorio"))
                  .size());
    QSet<int> used;
    for (const auto& a : all)
        used.insert(a.IDAccessorio);
    EXPECT_EQ(used, ints(macchine, QStringLiteral("SELECT IDAccessorio FROM ACCESSORI")));
    EXPECT_EQ(used, ints(macchine, QStringLiteral("SELECT IDAccessorio FROM ACCESSORI_PER_SEZIONE")));

    // Pressure-drop rows named by a type or a filter value exist, rise with
    // the velocity and have their attenuation row; the clean filters lie in
    // the ranges of their classes at 2.5 m/s.
    CBaseSect reader;
    auto dropAt = [&](int id, double velocity) { return reader.GetPerditaCaricoTabella(id, velocity, 0); };
    QSet<int> bandRows;
    for (const auto& r : cat().Attenuazioni())
        bandRows.insert(int(r[0]));
    for (const demo::Type& t : demo::kTypes)
        if (t.idPerdite != 0) {
            EXPECT_GT(dropAt(t.idPerdite, 2.5), 0.0) << int(t.tipo);
        }
    for (const auto& a : all) {
        if (std::find(demo::kOpzioniConPerdita.begin(), demo::kOpzioniConPerdita.end(), a.IDAccessorio) ==
                demo::kOpzioniConPerdita.end() ||
            a.VAL2 <= 0)
            continue;
        EXPECT_GT(dropAt(int(a.VAL2), 2.5), 0.0) << a.IDValAccessorio;
        EXPECT_TRUE(bandRows.contains(int(a.VAL2))) << a.IDValAccessorio;
    }
    const double velocities[] = {1, 1.5, 2, 2.5, 3, 3.5, 6};
    for (const demo::Drop& d : demo::kDrops) {
        SCOPED_TRACE(d.id);
        double before = 0;
        for (size_t i = 0; i < 7; ++i) {
            reader.PerditeAccumulate = {0, 0};
            const double drop = dropAt(d.id, velocities[i]);
            EXPECT_EQ(drop, d.dp[i]) << velocities[i] << " m/s";
            EXPECT_GE(drop, before);
            EXPECT_EQ(reader.PerditeAccumulate[0], d.finale);
            EXPECT_EQ(reader.PerditeAccumulate[1], d.limite) << "the filter's limit drop";
            before = drop;
        }
    }
    for (const demo::FilterClass& f : demo::kFilterClasses) {
        EXPECT_GE(dropAt(f.idPerdite, 2.5), f.dp25Min) << f.idPerdite;
        EXPECT_LE(dropAt(f.idPerdite, 2.5), f.dp25Max) << f.idPerdite;
    }
    for (int id : demo::kAttenuazioniExtra)
        EXPECT_TRUE(bandRows.contains(id)) << id;

    // Labour rows name existing phases; groups name existing types and every
    // member place has its share.
    for (const demo::Type& t : demo::kTypes)
        for (const auto& r : cat().GetTempi(t.tipo))
            EXPECT_GT(cat().GetCostoOrario(r.centroCosto), 0.0) << int(t.tipo) << " phase " << r.centroCosto;
    for (const QVariantList& g : rows(macchine, QStringLiteral("SELECT * FROM GRUPPI"))) {
        for (int c = 2; c <= 11 && g[c].toInt() > 0; ++c) {
            EXPECT_NE(cat().GetCfgSezione(g[c].toInt()), nullptr) << g[c].toInt();
            EXPECT_FALSE(
                rows(macchine,
                     QStringLiteral("SELECT 1 FROM GRUPPI_DETTAGLIO WHERE IDGRUPPO = %1 AND IDSEZ = %2")
                         .arg(g[0].toInt())
                         .arg(c - 1))
                    .empty())
                << g[0].toInt() << " place " << c - 1;
        }
    }
    EXPECT_EQ(rows(macchine, QStringLiteral("SELECT * FROM GRUPPI")).empty(), line() == 1);
}

// Price codes and texts: whatever the catalogue names, the price list and
// the language database hold, as the sections and the text tables read them.
TEST_P(Catalogue, EveryPriceCodeAndTextTheCatalogueNamesExists) {
    DemoSizeUnit unit;
    QString why;
    ASSERT_TRUE(unit.Build(1, &why)) << why.toStdString();
    QSet<QString> codes;
    for (std::string_view c : demo::kCodiciFissi)
        codes.insert(QString::fromLatin1(c.data(), qsizetype(c.size())));
    const QRegularExpression inFormula(QStringLiteral("CODINTERNO='([^']+)'"));
    int formulas = 0;
    for (const auto& a : allOptionRows()) {
        if (a.CODPREZZO.isEmpty()) continue;
        if (!a.CODPREZZO.startsWith(u'=')) {
            codes.insert(a.CODPREZZO);
            continue;
        }
        // A formula is evaluated by a section of its type: the page types
        // have none in the unit (their codes are checked with the others).
        // Every row a formula reads is a price code of the list; its price
        // item carries the article code of the last row it read.
        QString code;
        for (auto it = inFormula.globalMatch(a.CODPREZZO); it.hasNext();) {
            code = it.next().captured(1);
            // A code formed from the section's variables (line 2's standard
            // fan) is checked on the code the section forms, not among the
            // fixed codes.
            if (!code.contains(u'@')) codes.insert(code);
        }
        ASSERT_FALSE(code.isEmpty()) << a.CODPREZZO.toStdString();
        if (tipoPagina(a.IDSezione)) continue;
        ++formulas;
        // The section's price item of the formula carries the article code
        // of the row it read.
        CBaseSect* s = unit.Section(a.IDSezione);
        ASSERT_NE(s, nullptr) << a.IDSezione;
        static const QRegularExpression variabile(QStringLiteral("@([^@]+)@"));
        for (auto v = variabile.match(code); v.hasMatch(); v = variabile.match(code))
            code.replace(v.capturedStart(), v.capturedLength(),
                         zan::FormatNumber(s->GetVariabile(v.captured(1)), 4));
        const zan::priceInfo item = s->AddPrezzoFormula(a.CODPREZZO);
        const auto row = cat().FindPrezzo(code);
        ASSERT_TRUE(row.has_value()) << code.toStdString();
        EXPECT_EQ(item.codice, row->codice) << a.CODPREZZO.toStdString();
        EXPECT_GT(zan::CurrencyToDouble(item.prezzoUnitario), 0.0) << a.CODPREZZO.toStdString();
    }
    EXPECT_GT(formulas, 10);
    for (const QString& code : codes) {
        const auto r = cat().FindPrezzo(code);
        ASSERT_TRUE(r.has_value()) << code.toStdString();
        EXPECT_GT(zan::CurrencyToDouble(r->prezzo), 0.0) << code.toStdString();
        EXPECT_LE(r->codice.size(), demo::kCodiceArticoloMax) << code.toStdString();
        EXPECT_NE(demo::Prezzo(code.toStdString(), line()), -1.0)
            << code.toStdString() << " is not in DemoCatalogue.h";
    }

    // Texts: option ids, value descriptions, bill-of-materials descriptions
    // of options and prices, property names, phase names, in both languages.
    QSet<int> ids;
    for (const auto& a : allOptionRows()) {
        ids << a.IDAccessorio << a.IDDescr;
        if (a.IDDESCRDB > 0) ids << a.IDDESCRDB;
    }
    for (const demo::Price& p : demo::kPrices)
        ids << cat().FindPrezzo(QString::fromLatin1(p.code.data(), qsizetype(p.code.size())))->idDescrDiBa;
    ids += ints(macchine, QStringLiteral("SELECT IDDESCR FROM [BIM PROPERTIES]"));
    ids += ints(prezzi, QStringLiteral("SELECT IDDESCR FROM [FASI LAVORAZIONI]"));
    // A value whose description differs from its id shares the id with an option.
    QSet<int> optionIds;
    for (const auto& a : allOptionRows())
        optionIds << a.IDAccessorio;
    for (const auto& a : allOptionRows())
        if (a.IDDescr != a.IDValAccessorio) {
            EXPECT_TRUE(optionIds.contains(a.IDValAccessorio)) << a.IDValAccessorio;
        }
    zan::text::SetArchiveFolder(archive());
    for (const char* language : {"Italiano", "English"}) {
        CLanguage texts;
        ASSERT_TRUE(texts.Open(QLatin1String(language), line() == 2 ? CLanguage::kEditionDatabase : 0))
            << language;
        for (int id : ids) {
            QString text;
            EXPECT_FALSE(texts.GetText(id, text).trimmed().isEmpty()) << language << " " << id;
        }
    }
    zan::text::SetArchiveFolder(QString());
}

// Every formula of the catalogue evaluates for every size, as the sections
// hand it to the evaluator with their own variables: no syntax error, no
// failed look-up (-999), no diagnostics, and the values that must be
// positive are.
TEST_P(Catalogue, EveryFormulaEvaluatesForEverySize) {
    const size_t sizeCount = zan::DemoSizes().size();
    ASSERT_EQ(sizeCount, demo::kSizes.size());
    int evaluated = 0;
    for (size_t size = 0; size < sizeCount; ++size) {
        DemoSizeUnit unit;
        QString why;
        ASSERT_TRUE(unit.Build(int(size), &why)) << why.toStdString();
        SCOPED_TRACE(unit.Offer().sigla.toStdString());
        auto check = [&](int type, const QString& formula, bool positive, const char* where) {
            if (formula.trimmed().isEmpty()) return;
            CBaseSect* s = unit.Section(type);
            ASSERT_NE(s, nullptr) << where << " of type " << type;
            const double v = s->EvalFormula(formula);
            ++evaluated;
            SCOPED_TRACE(QStringLiteral("%1 of type %2: %3")
                             .arg(QLatin1String(where))
                             .arg(type)
                             .arg(formula)
                             .toStdString());
            EXPECT_NE(v, -999.0);
            EXPECT_EQ(::theFormulaParser.LastErrorPosition(), 0)
                << ::theFormulaParser.LastErrorText().toStdString();
            EXPECT_FALSE(::theFormulaParser.HasDiagnostics())
                << ::theFormulaParser.Diagnostics().front().message.toStdString();
            if (positive) {
                EXPECT_GT(v, 0.0);
            }
        };
        for (const demo::Type& t : demo::kTypes) {
            for (const auto& a : cat().GetAccessori(t.tipo)) {
                if (a.CODPREZZO.startsWith(u'=')) check(t.tipo, a.CODPREZZO, true, "option price");
            }
            for (const auto& r : cat().GetTempi(t.tipo)) {
                check(t.tipo, r.minuti, true, "labour minutes");
                check(t.tipo, r.condizione, false, "labour condition");
            }
        }
        zan::CInfoLenADOAccessor len;
        zan::db::Recordset lenRows = theCatalogoSezioni().InfoLen();
        len.BindToRecordset(lenRows);
        for (bool ok = lenRows.moveFirst(); ok && lenRows.hasRow(); ok = lenRows.moveNext()) {
            if (len.m_c4.startsWith(u'=')) check(len.m_c2, len.m_c4, true, "length");
            check(len.m_c2, present(len.m_c5, len.m_c5Status), false, "length condition");
        }
        lenRows.bind(nullptr);
        zan::CInfoOmegaADOAccessor division;
        zan::db::Recordset divisionRows = theCatalogoSezioni().InfoDivisioni();
        division.BindToRecordset(divisionRows);
        for (bool ok = divisionRows.moveFirst(); ok && divisionRows.hasRow(); ok = divisionRows.moveNext()) {
            if (division.m_c4.startsWith(u'=')) check(int(division.m_c2), division.m_c4, true, "profile");
            check(int(division.m_c2), present(division.m_c5, division.m_c5Status), false,
                  "profile condition");
        }
        divisionRows.bind(nullptr);
        // The BIM and JSON rows evaluate their conditions and values in the
        // sections themselves; a failed evaluation shows a message.
        for (const demo::Type& t : demo::kTypes) {
            CBaseSect* s = unit.Section(t.tipo);
            EXPECT_EQ(s->LoadProprietaBim(nullptr), 0) << int(t.tipo);
            EXPECT_FALSE(s->ProprietaBim.empty()) << int(t.tipo);
            const bool filter = t.tipo == zan::SezFiltroCella || t.tipo == zan::SezFiltroTasca;
            EXPECT_EQ(s->BuildJson(1), demo::kJsonValoriPerTipo + (filter ? demo::kJsonValoriFiltro : 0))
                << int(t.tipo);
            for (const zan::jsonproperty& j : s->ProprietaJson)
                EXPECT_FALSE(j.valore.startsWith(u'=')) << int(t.tipo) << " " << j.testo2.toStdString();
        }
        // The section groups of product line 2: the starting condition on
        // the starting type, the shares' conditions on their members.
        for (const QVariantList& g : rows(macchine, QStringLiteral("SELECT * FROM GRUPPI"))) {
            for (int place = 1; place <= 10 && g[1 + place].toInt() > 0; ++place)
                check(g[1 + place].toInt(), g[11 + place].toString(), false, "group condition");
        }
        zan::db::Recordset shares;
        ASSERT_TRUE(shares.open(macchine, QStringLiteral("SELECT * FROM [GRUPPI_DETTAGLIO]")));
        zan::CGruppiDettaglioADOAccessor share;
        share.BindToRecordset(shares);
        for (bool ok = shares.moveFirst(); ok && shares.hasRow(); ok = shares.moveNext()) {
            const auto group =
                rows(macchine, QStringLiteral("SELECT * FROM GRUPPI WHERE IDGRUPPO = %1").arg(share.m_c2));
            ASSERT_EQ(group.size(), 1u);
            check(group[0][1 + share.m_c3].toInt(), present(share.m_c4, share.m_c4Status), false,
                  "group share condition");
        }
        shares.bind(nullptr);
    }
    EXPECT_GT(evaluated, 30 * int(sizeCount));
    EXPECT_TRUE(notes->texts().isEmpty()) << notes->texts().join(u'\n').toStdString();
}

// Every sheet-metal part of the demo range (those of the section types,
// the common ones and the module's) evaluates for every size, and every
// blank in use fits the sheet once it is divided.
TEST_P(Catalogue, EverySheetMetalPartEvaluatesAndFitsForEverySize) {
    int parts = 0;
    for (size_t size = 0; size < demo::kSizes.size(); ++size) {
        DemoSizeUnit unit;
        QString why;
        ASSERT_TRUE(unit.Build(int(size), &why)) << why.toStdString();
        SCOPED_TRACE(unit.Offer().sigla.toStdString());
        COffer& o = unit.Offer();
        const auto check = [&](const std::vector<zan::CQuotaLamiera>& list, double total, int type) {
            SCOPED_TRACE(type);
            EXPECT_FALSE(list.empty());
            EXPECT_GE(total, 0.0);
            for (const zan::CQuotaLamiera& p : list) {
                SCOPED_TRACE(p.codice.toStdString());
                ++parts;
                if (!p.abilitata) continue;
                EXPECT_GT(p.area, 0.0);
                if (p.tipo == 1) continue;
                EXPECT_GT(p.baseSviluppo, 0.0);
                EXPECT_LE(p.baseSviluppo, 2990.0);
                EXPECT_GT(p.altezzaSviluppo, 0.0);
                EXPECT_LE(p.altezzaSviluppo, 1470.0);
            }
        };
        for (const demo::Type& t : demo::kTypes) {
            CBaseSect* s = unit.Section(t.tipo);
            o.LoadLamierati(s, -1, true, QString(), nullptr);
            check(s->Lamiere, o.CalcolaLamierati(s, -1, nullptr, false), t.tipo);
        }
        std::vector<zan::CQuotaLamiera> module;
        o.LoadLamierati(nullptr, 13000, true, QString(), &module);
        check(module, o.CalcolaLamierati(nullptr, -1, &module, false), 13000);
    }
    EXPECT_GT(parts, 20 * int(demo::kSizes.size()));
    EXPECT_TRUE(notes->texts().isEmpty()) << notes->texts().join(u'\n').toStdString();
}

// The length of every type for every size as the section computes it; the
// rows of a type begin with one that replaces, so the length is never the
// sum of whatever was there before; it lies between 100 mm (a junction's
// 80 mm, none on product line 2; an absent fan plenum's 0) and the longest
// transport module.
TEST_P(Catalogue, EveryTypeHasALengthForEverySize) {
    for (size_t size = 0; size < demo::kSizes.size(); ++size) {
        DemoSizeUnit unit;
        QString why;
        ASSERT_TRUE(unit.Build(int(size), &why)) << why.toStdString();
        const int machine = demo::kSizes[size].idMacchina;
        ASSERT_EQ(unit.Offer().IDMacchina, machine);
        for (const demo::Type& t : demo::kTypes) {
            SCOPED_TRACE(QStringLiteral("type %1 machine %2").arg(int(t.tipo)).arg(machine).toStdString());
            CBaseSect* s = unit.Section(t.tipo);
            ASSERT_NE(s, nullptr);
            // The water coils' length follows their depth, not these rows.
            if (dynamic_cast<zan::CBatteriaSect*>(s)) continue;
            // The wheel has no length rows: its length is the wheel kind's
            // own, from the chosen wheel.
            if (t.tipo == zan::SezRecuperatoreRotativo) continue;
            // The first row that applies replaces.
            zan::CInfoLenADOAccessor len;
            zan::db::Recordset lenRows = theCatalogoSezioni().InfoLen();
            len.BindToRecordset(lenRows);
            bool first = true;
            for (bool ok = lenRows.moveFirst(); ok && lenRows.hasRow(); ok = lenRows.moveNext()) {
                if (len.m_c2 != t.tipo) continue;
                const bool anyMachine = len.m_c3Status == zan::db::ColumnStatus::IsNull || len.m_c3 == 0;
                if (!anyMachine && len.m_c3 != machine) continue;
                const QString condition = present(len.m_c5, len.m_c5Status);
                if (!condition.isEmpty() && s->EvalFormula(condition) == 0) continue;
                if (first) {
                    EXPECT_NE(len.m_c7, 0) << "the first row that applies must replace the length";
                }
                first = false;
            }
            lenRows.bind(nullptr);
            EXPECT_FALSE(first) << "no length row";
            EXPECT_GE(s->GetLunghezza(), demo::LenMinDi(t.tipo, zan::GetLineaProdotto() == 2));
            EXPECT_LE(s->GetLunghezza(), demo::kLenMax);
            // The JSON export of the section: its type and its length, whole numbers.
            ASSERT_GE(s->BuildJson(1), demo::kJsonValoriPerTipo);
            const auto& json = s->ProprietaJson;
            EXPECT_EQ(json[0].testo1, QLatin1String(demo::kJsonNome.data()));
            EXPECT_EQ(json[0].testo2, QLatin1String(demo::kJsonChiavi[0].data()));
            EXPECT_EQ(json[0].valore, QString::number(int(t.tipo)));
            EXPECT_EQ(json[1].testo2, QLatin1String(demo::kJsonChiavi[1].data()));
            EXPECT_EQ(json[1].valore, QString::number(s->GetLunghezza()));
            EXPECT_EQ(json[1].intero1, 1) << "export order";
            EXPECT_EQ(json[1].intero2, 2) << "value order";
            EXPECT_EQ(json[1].formato, 2) << "whole number";
            EXPECT_EQ(json[2].testo2, QLatin1String(demo::kJsonChiavi[2].data()));
        }
        // Lengths that hang on options and sizes: the bag filter without its
        // pre-filter (line 1: with its panel division); the fan by size on product line 2, whose fan takes
        // the rows of its type; on line 1 the chosen housed fan's own length (outlet, damper and motor slide
        // along the unit), the fan the selection chooses at 350 Pa.
        EXPECT_EQ(unit.Section(zan::SezFiltroTasca)->GetLunghezza(),
                  demo::kLenFiltroTasca + (line() == 2 ? 0 : demo::kProfiloDivisioneFiltro));
        ASSERT_EQ(demo::kLenVentilatore[size].first, machine);
        constexpr std::array<int, 4> kLenVentilatoreScelto = {890, 1050, 1250, 1490};
        EXPECT_EQ(unit.Section(zan::SezVentilatore)->GetLunghezza(),
                  line() == 2 ? demo::kLenVentilatore[size].second : kLenVentilatoreScelto[size]);
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, Catalogue, ::testing::ValuesIn(kEditions),
                         [](const ::testing::TestParamInfo<Edition>& info) {
                             return info.param.line == 2 ? std::string("Jov") : std::string("Line1");
                         });
INSTANTIATE_TEST_SUITE_P(Editions, ProbeCatalogue, ::testing::ValuesIn(kEditions),
                         [](const ::testing::TestParamInfo<Edition>& info) {
                             return info.param.line == 2 ? std::string("Jov") : std::string("Line1");
                         });

} // namespace
