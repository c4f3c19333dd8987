// The unit's section weight, the price multiplier by face area and profile
// series, the extras total, the order-number text and the price state.
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "platform/ui/Clock.h"
#include "sections/framework/BaseSect.h"
#include "tests/casing/FixedSections.h"
#include "tests/casing/ShippedConfiguration.h"
#include "tests/sections/ModelFixture.h"
#include "tests/support/DemoCatalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

using namespace zan;
using namespace zantest;

namespace {

// A section of a given weight and validity.
class Pesata : public Fissa {
public:
    Pesata(double peso, bool valida = true) : Fissa(10, 500, 1000, peso), valida_(valida) {}
    bool IsValida() override { return valida_; }
    bool valida_;
};

void Aggiungi(COffer& o, std::unique_ptr<CBaseSect> s) {
    s->Offerta = &o;
    ASSERT_TRUE(o.InsertSezione(o.GetNumSezioni(), std::move(s)));
}

// A unit of sections of the weights, each with a controls twin of the
// twin's weight when it is not NaN (a twin of type -1 when it is -1).
struct Caso {
    const char* nome;
    std::vector<double> pesi;
    std::vector<double> gemelle; // per section; NaN: no twin
    int regolazione;
    double atteso;
};

constexpr double kNo = std::numeric_limits<double>::quiet_NaN();

} // namespace

TEST(UnitWeight, TheSectionsWithTheirTwins) {
    const Caso casi[] = {
        {"plain sum", {120.5, 80, 310}, {}, 0, 510.5},
        {"twins count with controls", {100, 200}, {15, 20}, 1, 335},
        {"twins ignored without controls", {100, 200}, {15, 20}, 0, 300},
        {"a twin of type -1 and a negative twin add nothing", {100, 200}, {-1, -5}, 1, 300},
        {"a section without a twin", {100, 200}, {kNo, 20}, 1, 320},
        {"a negative section fails the weight", {100, -1, 200}, {}, 0, -1},
        {"a section of NaN fails the weight", {100, kNo}, {}, 0, -1},
        {"an infinite section fails the weight", {100, std::numeric_limits<double>::infinity()}, {}, 0, -1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        COffer o;
        o.TestMode = true;
        o.IDMacchina = 5;
        o.REGOLAZIONE = c.regolazione;
        for (size_t i = 0; i < c.pesi.size(); ++i) {
            auto s = std::make_unique<Pesata>(c.pesi[i]);
            if (i < c.gemelle.size() && !std::isnan(c.gemelle[i])) {
                s->Gemella = std::make_unique<Pesata>(c.gemelle[i]);
                if (c.gemelle[i] == -1) s->Gemella->IdSezione = -1;
            }
            Aggiungi(o, std::move(s));
        }
        const double w = o.ComputePeso(false);
        EXPECT_DOUBLE_EQ(w, c.atteso);
        // A failed weight leaves no partial sum behind.
        const double campo = c.atteso < 0 ? 0 : c.atteso;
        EXPECT_DOUBLE_EQ(o.PESO_UTA, campo);
        EXPECT_DOUBLE_EQ(o.PesoSezioni, campo);
        EXPECT_TRUE(o.Moduli.empty()) << "no split asked";
    }
}

TEST(UnitWeight, NothingWithoutAMachineOrWhileLoading) {
    COffer o;
    o.TestMode = true;
    Aggiungi(o, std::make_unique<Pesata>(100));
    o.PESO_UTA = o.PesoSezioni = 77;
    EXPECT_EQ(o.ComputePeso(true), 0) << "no machine";
    EXPECT_EQ(o.PESO_UTA, 0);
    EXPECT_EQ(o.PesoSezioni, 0);
    o.IDMacchina = 5;
    o.InCaricamento = true;
    o.PESO_UTA = 77;
    EXPECT_EQ(o.ComputePeso(true), 0) << "loading";
    EXPECT_EQ(o.PESO_UTA, 0);
    o.InCaricamento = false;
    EXPECT_EQ(o.ComputePeso(false), 100);
}

class UnitWeightDemo : public ModelFixture {};

// On every demo unit the weight is the sum of the sections' weights; with the
// split asked the unit is split and its panels laid out, and in
// ModoEsecutivo the stored modules stay as they are.
TEST_F(UnitWeightDemo, SplitsAndLaysOutThePanels) {
    ShippedConfiguration config;
    ASSERT_TRUE(config.ok);
    for (const DemoUnitForma& f : DemoUnitForme()) {
        SCOPED_TRACE(f.nome);
        COffer o;
        o.TestMode = true;
        QString why;
        ASSERT_TRUE(f.build(o, int(demo::kTaglioUnitaDemo), &why)) << why.toStdString();
        // The sections weigh what their priced items weigh.
        ComputeDemoFigure(o);
        double somma = 0;
        for (CBaseSect* s : o.ListaSezioni)
            somma += s->GetPeso();
        ASSERT_GT(somma, 0);

        o.ModoEsecutivo = true;
        o.Moduli.clear();
        o.Pannelli.clear();
        EXPECT_DOUBLE_EQ(o.ComputePeso(true), somma);
        EXPECT_TRUE(o.Moduli.empty()) << "no split in ModoEsecutivo";
        EXPECT_TRUE(o.Pannelli.empty());

        o.ModoEsecutivo = false;
        EXPECT_DOUBLE_EQ(o.ComputePeso(true), somma);
        EXPECT_DOUBLE_EQ(o.PesoSezioni, somma);
        EXPECT_FALSE(o.Moduli.empty());
        EXPECT_FALSE(o.Pannelli.empty()) << "the panels of the new modules";
        EXPECT_TRUE(o.ErrorePannelli.isEmpty()) << o.ErrorePannelli.toStdString();
    }
}

// ---- Price multiplier ---------------------------------------------------------------------------------

namespace {

// The demo rows of MOLTIPLICATORI_PREZZO (data/db/prezzi-moltiplicatori.seed.sql),
// by face-area class and column.
constexpr double kMoltiplicatori[3][4] = {
    {1.62, 1.66, 1.70, 1.65},
    {1.52, 1.56, 1.60, 1.55},
    {1.42, 1.45, 1.49, 1.44},
};

class Multiplier : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        o_.TestMode = true;
        o_.IDMacchina = demo::kMacchina050;
        Faccia(900, 900);
    }
    void Faccia(int base1, int alt1) {
        o_.Base1 = short(base1);
        o_.Alt1 = short(alt1);
    }
    // Runs SQL on a writable copy of the prices database and reads it instead.
    void Danneggia(const QString& sql) {
        const QString copia = path(QStringLiteral("prezzi-danneggiato.mdb"));
        QFile::remove(copia);
        ASSERT_TRUE(QFile::copy(path(QStringLiteral("prezzi.mdb")), copia));
        QFile::setPermissions(copia, QFile::ReadOwner | QFile::WriteOwner);
        {
            db::Database d;
            ASSERT_TRUE(d.open(copia, db::Access::ReadWrite));
            ASSERT_TRUE(d.execScript(sql)) << sql.toStdString();
        }
        danneggiato_ = db::Database();
        ASSERT_TRUE(danneggiato_.open(copia, db::Access::ReadOnly));
        CPrezzi::SetDatabases(danneggiato_, macchine_);
    }
    COffer o_;
    db::Database danneggiato_;
};

} // namespace

// The row by face area (0.825 and 2.92 m2 stay in the lower class), the
// column by profile series and panel code.
TEST_F(Multiplier, ByFaceAreaSeriesAndPanelCode) {
    struct Caso {
        int base1, alt1, serie, spessore;
        int riga, colonna; // 0-based; colonna -1: none
    };
    const Caso casi[] = {
        {900, 900, 1, 1, 0, 0},   // 0.81 m2
        {1000, 900, 1, 1, 1, 0},  // 0.9 m2
        {1800, 1700, 1, 1, 2, 0}, // 3.06 m2
        {1100, 750, 1, 1, 0, 0},  // exactly 0.825 m2
        {1460, 2000, 1, 1, 1, 0}, // exactly 2.92 m2
        {1000, 900, 1, 2, 1, 1},  {1000, 900, 1, 3, 1, -1}, {1000, 900, 2, 1, 1, 3}, {1000, 900, 5, 6, 1, 3},
        {1000, 900, 7, 3, 1, 3},  {1000, 900, 3, 1, 1, 2},  {1000, 900, 6, 4, 1, 2}, {1000, 900, 4, 3, 1, 0},
        {1000, 900, 4, 4, 1, 1},  {1000, 900, 4, 5, 1, 2},  {1000, 900, 4, 6, 1, 2}, {1000, 900, 4, 1, 1, -1},
        {1000, 900, 0, 1, 1, -1}, {1000, 900, 8, 1, 1, -1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message()
                     << c.base1 << "x" << c.alt1 << " series " << c.serie << " panel " << c.spessore);
        Faccia(c.base1, c.alt1);
        o_.Serie = short(c.serie);
        o_.SpessorePannelli = short(c.spessore);
        QString perche;
        const double m = o_.GetMoltiplicatorePrezzo(&perche);
        if (c.colonna < 0) {
            EXPECT_EQ(m, -1.0);
            EXPECT_FALSE(perche.isEmpty());
        } else {
            EXPECT_DOUBLE_EQ(m, kMoltiplicatori[c.riga][c.colonna]);
            EXPECT_TRUE(perche.isEmpty()) << perche.toStdString();
        }
    }
}

// Without a machine, a table that cannot be read, a missing class row and a
// value that is no positive number: -1 with its reason, never 0 or a
// negative figure.
TEST_F(Multiplier, MissingGivesMinusOneWithItsReason) {
    QString perche;
    o_.IDMacchina = -1;
    EXPECT_EQ(o_.GetMoltiplicatorePrezzo(&perche), -1.0);
    EXPECT_FALSE(perche.isEmpty());
    o_.IDMacchina = demo::kMacchina050;

    struct Danno {
        const char* sql;
        int base1, alt1;
    };
    const Danno danni[] = {
        {"DROP TABLE MOLTIPLICATORI_PREZZO;", 900, 900},
        {"DELETE FROM MOLTIPLICATORI_PREZZO WHERE rowid = 3;", 1800, 1700},
        {"DELETE FROM MOLTIPLICATORI_PREZZO;", 900, 900},
        {"UPDATE MOLTIPLICATORI_PREZZO SET MOLTSOTTILE = NULL WHERE rowid = 1;", 900, 900},
    };
    for (const Danno& d : danni) {
        SCOPED_TRACE(d.sql);
        Danneggia(QString::fromLatin1(d.sql));
        Faccia(d.base1, d.alt1);
        o_.Serie = 1;
        o_.SpessorePannelli = 1;
        perche.clear();
        EXPECT_EQ(o_.GetMoltiplicatorePrezzo(&perche), -1.0);
        EXPECT_FALSE(perche.isEmpty());
    }
    // The rows left still answer for their class.
    Danneggia(QStringLiteral("DELETE FROM MOLTIPLICATORI_PREZZO WHERE rowid = 3;"));
    Faccia(1000, 900);
    EXPECT_DOUBLE_EQ(o_.GetMoltiplicatorePrezzo(), kMoltiplicatori[1][0]);
}

// ---- Extras, order number, price state ------------------------------------------------------------------

TEST(UnitExtras, TheLinesAndTheCompartmentPrice) {
    struct Caso {
        const char* nome;
        short vano;
        COleCurrency prezzoVano;
        COleCurrency atteso;
        bool senzaPrezzo;
    };
    const COleCurrency righe = COleCurrency(350, 2500) + COleCurrency(120, 0);
    const Caso casi[] = {
        {"no compartment: its price is not read", 0, COleCurrency(999, 0), righe, false},
        {"no compartment, a failed price not read either", 0, COleCurrency::FailedPrice(), righe, false},
        {"the compartment's price is added", 1, COleCurrency(1480, 5000), righe + COleCurrency(1480, 5000),
         false},
        {"a compartment at 0", 1, COleCurrency(), righe, false},
        {"a compartment without price keeps the lines", 1, COleCurrency::FailedPrice(), righe, true},
        {"a negative compartment price keeps the lines", 1, COleCurrency(-200, 0), righe, true},
        {"an invalid compartment price keeps the lines", 1, COleCurrency::Invalid(), righe, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        COffer o;
        o.PrezziExtra = {{QStringLiteral("Transport"), COleCurrency(350, 2500)},
                         {QStringLiteral("Commissioning"), COleCurrency(120, 0)}};
        o.VanoTecnico = c.vano;
        o.PrezzoVanoTecnico = c.prezzoVano;
        COleCurrency totale = COleCurrency(5, 0);
        bool senzaPrezzo = !c.senzaPrezzo;
        EXPECT_EQ(o.GetTotaleExtraPrezzi(totale, &senzaPrezzo), c.atteso);
        EXPECT_EQ(totale, c.atteso);
        EXPECT_EQ(senzaPrezzo, c.senzaPrezzo);
    }
    COffer vuota;
    COleCurrency totale(7, 0);
    EXPECT_EQ(vuota.GetTotaleExtraPrezzi(totale), COleCurrency());
    EXPECT_EQ(totale, COleCurrency());
}

// "D", the year letter (2001 A), the number in four digits, eight zeros;
// after Z (2026) the letters start again from A.
TEST(UnitOrderNumber, TheYearLetterAndTheNumber) {
    COffer o;
    struct Caso {
        int numero, anno;
        const char* atteso;
    };
    const Caso casi[] = {
        {0, 2024, "DX000000000000"},    {0, 2001, "DA000000000000"},  {17, 2025, "DY001700000000"},
        {9999, 2026, "DZ999900000000"}, {42, 2027, "DA004200000000"}, {42, 2052, "DZ004200000000"},
        {42, 2053, "DA004200000000"},   {5, 2000, "DZ000500000000"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(o.FormatNumeroOrdine(c.numero, 1, c.anno), QLatin1String(c.atteso)) << c.anno;
    ScopedFixedClock orologio(QDateTime(QDate(2025, 12, 31), QTime(23, 59)));
    EXPECT_EQ(o.FormatNumeroOrdine(321, 0, -1), QLatin1String("DY032100000000"));
    EXPECT_EQ(o.FormatNumeroOrdine(321, 0, -1).size(), 14);
}

TEST(UnitPriceState, HasPrezzoAndResetPrezzo) {
    COffer o;
    struct Caso {
        COleCurrency prezzo;
        bool ha;
    };
    const Caso casi[] = {
        {COleCurrency::FailedPrice(), false},
        {COleCurrency(-1, 0), false},
        {COleCurrency(), false},
        {COleCurrency(0, 1), true},
        {COleCurrency(18450, 0), true},
        {COleCurrency::Invalid(), false},
    };
    for (const Caso& c : casi) {
        o.PREZZO_LISTINO = c.prezzo;
        EXPECT_EQ(o.HasPrezzo(), c.ha) << c.prezzo.Raw();
    }
    o.PREZZO_LISTINO = COleCurrency(18450, 0);
    o.ResetPrezzo();
    EXPECT_EQ(o.PREZZO_LISTINO, COleCurrency());
    EXPECT_FALSE(o.HasPrezzo());
}

TEST(UnitPriceState, SectionsCalculated) {
    COffer o;
    EXPECT_FALSE(o.IsSezioniCalcolate()) << "no sections";
    Aggiungi(o, std::make_unique<Pesata>(10));
    Aggiungi(o, std::make_unique<Pesata>(10));
    EXPECT_TRUE(o.IsSezioniCalcolate());
    Aggiungi(o, std::make_unique<Pesata>(10, false));
    EXPECT_FALSE(o.IsSezioniCalcolate()) << "one section not valid";
}
