// The unit price pipeline on the demo units: a priced unit end to end, each
// exit that gives no price (the three prices not calculated, the reason
// kept), the rounding, the discount, the currency, the fan pair, the heavy
// base-frame question, and two units priced on two threads at once.
#include "foundation/util/Numbers.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "offer/OfferSettings.h"
#include "offer/Prezzi.h"
#include "platform/ui/Notifier.h"
#include "sections/fans/VentFixture.h"
#include "sections/fans/VentMandata.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"
#include "tests/support/DemoCatalogue.h"

#include "../sections/ModelFixture.h"
#include "ShippedConfiguration.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>

#include <cmath>
#include <functional>
#include <thread>

using namespace zan;
using namespace zantest;

namespace {

// A section of a real kind whose price, weight and validity a test sets.
class SezioneFinta : public CBaseSect {
public:
    explicit SezioneFinta(int tipo) { IdSezione = tipo; }
    COleCurrency CalcPrezzo(bool) override {
        Prezzo = prezzo;
        if (invalidaDopoPrezzo) Valida = 0;
        if (pesoDopoPrezzo >= 0) peso = pesoDopoPrezzo;
        return prezzo;
    }
    double GetPeso() override { return peso; }
    int GetLunghezza() override { return lunghezza != 0 ? lunghezza : CBaseSect::GetLunghezza(); }
    int lunghezza = 0; // 0: the kind's own
    COleCurrency prezzo = DoubleToCurrency(250.0);
    double peso = 60;
    bool invalidaDopoPrezzo = false;
    double pesoDopoPrezzo = -1; // the weight its price gives it (-1: unchanged)
};

// Everything a pricing leaves that a document or a save reads.
QString Figure(const COffer& o) {
    return QStringLiteral("price %1 gross %2 net %3 hours %4 kg %5 sheet kg %6 labour %7 casing min %8 "
                          "multiplier %9 pans %10/%11 base %12 extras %13 noise %14")
        .arg(o.PREZZO_LISTINO.Raw())
        .arg(o.PrezzoLordo.Raw())
        .arg(o.PrezzoNetto.Raw())
        .arg(o.ORE_UTA, 0, 'g', 15)
        .arg(o.PESO_UTA, 0, 'g', 15)
        .arg(o.PESO_CARPENTERIA, 0, 'g', 15)
        .arg(o.CostoManodoperaUnita, 0, 'g', 15)
        .arg(o.MinutiStruttura, 0, 'g', 15)
        .arg(o.MoltiplicatoreApplicato, 0, 'g', 15)
        .arg(o.LunghezzaBacinelle)
        .arg(o.LarghezzaBacinella)
        .arg(o.RipPrezzoBase, 0, 'g', 15)
        .arg(o.RipExtra, 0, 'g', 15)
        .arg(o.TabellaRumore[4][8], 0, 'g', 15);
}

class UnitPrice : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        ASSERT_TRUE(config_.ok);
    }
    // A demo unit with its structure components.
    static bool Costruisci(COffer& o, bool (*forma)(COffer&, int, QString*) = nullptr) {
        QString why;
        const bool ok = forma ? forma(o, int(demo::kTaglioUnitaDemo), &why)
                              : BuildDemoUnit(o, int(demo::kTaglioUnitaDemo), 7, &why);
        EXPECT_TRUE(ok) << why.toStdString();
        return ok && o.LoadComponentiStruttura();
    }
    // Puts a fake section of the same kind in place of the one at `indice`.
    static SezioneFinta* Finta(COffer& o, int indice) {
        auto* f = new SezioneFinta(o.GetSezione(indice)->IdSezione);
        o.SetSezione(indice, f);
        f->SetMacchina(o.IDMacchina);
        f->NomeSezione = QStringLiteral("Fake");
        return f;
    }
    static int IndiceTipo(const COffer& o, int tipo) {
        for (int i = 0; i < o.GetNumSezioni(); ++i)
            if (o.GetSezione(i)->IdSezione == tipo) return i;
        return -1;
    }
    static void NonCalcolato(const COffer& o) {
        EXPECT_TRUE(o.PREZZO_LISTINO.IsFailedPrice()) << CurrencyToDouble(o.PREZZO_LISTINO);
        EXPECT_TRUE(o.PrezzoNetto.IsFailedPrice()) << CurrencyToDouble(o.PrezzoNetto);
        EXPECT_TRUE(o.PrezzoLordo.IsFailedPrice()) << CurrencyToDouble(o.PrezzoLordo);
        EXPECT_FALSE(o.HasPrezzo());
        EXPECT_FALSE(o.MotivoPrezzo.isEmpty());
    }

public:
    // A copy of the prices database with `sql` run on it, made the price list.
    void PrezziDanneggiati(const QString& sql) {
        const QString copia = path("prezzi-danneggiati.mdb");
        QFile::remove(copia);
        ASSERT_TRUE(QFile::copy(path("prezzi.mdb"), copia));
        QFile(copia).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        {
            db::Database d;
            ASSERT_TRUE(d.open(copia, db::Access::ReadWrite));
            ASSERT_TRUE(d.execScript(sql));
        }
        db::Database d;
        ASSERT_TRUE(d.open(copia, db::Access::ReadOnly));
        CPrezzi::SetDatabases(d, macchine_);
    }

protected:
    ShippedConfiguration config_;
};

// The seven-section demo unit, priced end to end: a list price made of the
// sections, the casing and the labour, the multiplier of its face area,
// every section named to the status callback, the figures repeatable.
TEST_F(UnitPrice, DemoUnitPricedEndToEnd) {
    COffer o;
    ASSERT_TRUE(Costruisci(o));
    QStringList nomi;
    const COleCurrency p = o.GetPrice(
        false, [&](const QString& n) { nomi << n; }, true);
    ASSERT_TRUE(o.MotivoPrezzo.isEmpty()) << o.MotivoPrezzo.toStdString();
    EXPECT_TRUE(o.HasPrezzo());
    EXPECT_EQ(p, o.PREZZO_LISTINO);
    EXPECT_EQ(nomi.size(), o.GetNumSezioni());
    // Euro: the final price is the net price, whole euros; no discount.
    EXPECT_EQ(o.PREZZO_LISTINO, o.PrezzoNetto);
    EXPECT_EQ(o.PrezzoNetto, o.PrezzoLordo);
    EXPECT_EQ(o.PREZZO_LISTINO.Raw() % 10000, 0);
    // A few thousand euro, a few hundred kg, some twenty hours.
    EXPECT_GT(CurrencyToDouble(p), 1500);
    EXPECT_LT(CurrencyToDouble(p), 15000);
    EXPECT_GT(o.PESO_UTA, 100);
    EXPECT_LT(o.PESO_UTA, 1500);
    EXPECT_GT(o.ORE_UTA, 5);
    EXPECT_LT(o.ORE_UTA, 60);
    // The multiplier, applied once, between the base price and the list price.
    EXPECT_GT(o.MoltiplicatoreApplicato, 0);
    EXPECT_NEAR(CurrencyToDouble(o.PrezzoDopoMoltiplicatore), o.RipPrezzoBase * o.MoltiplicatoreApplicato,
                0.01);
    EXPECT_EQ(o.PrezzoLordo, COffer::ArrotondaPrezzo(o.PrezzoDopoMoltiplicatore));
    // The breakdown adds up to the base price.
    EXPECT_NEAR(o.RipMaterialiSezioni + o.RipLamiereSezioni + o.RipManodoperaSezioni +
                    o.RipPrezzoCarpenteria + o.RipManodoperaCarpenteria,
                o.RipPrezzoBase, 0.05);
    EXPECT_NEAR(o.RipOreSezioni + o.MinutiStruttura / 60, o.ORE_UTA, 1e-9);
    EXPECT_GT(o.LunghezzaBacinelle, 0) << "the cooling coil stands on a drain pan";
    EXPECT_EQ(o.LarghezzaBacinella, o.GetBaseEsterna(99));
    EXPECT_EQ(o.TempiModuli.size(), o.Moduli.size());
    const QString prima = Figure(o);
    o.GetPrice(false, {}, true);
    EXPECT_EQ(Figure(o), prima) << "a second pricing gives the same figures";
    o.GetPrice(true, {}, true);
    EXPECT_EQ(Figure(o), prima) << "the detail grid changes no figure";
}

TEST_F(UnitPrice, EveryDemoUnitIsPriced) {
    for (const DemoUnitForma& forma : DemoUnitForme()) {
        SCOPED_TRACE(forma.nome);
        COffer o;
        ASSERT_TRUE(Costruisci(o, forma.build));
        o.GetPrice(false, {}, true);
        EXPECT_TRUE(o.HasPrezzo()) << o.MotivoPrezzo.toStdString();
        EXPECT_TRUE(o.MotivoPrezzo.isEmpty());
    }
}

// Each exit without a price: what it returns, and the three prices not
// calculated with a reason, so that nothing is saved or listed as a price.
TEST_F(UnitPrice, EveryFailureLeavesTheThreePricesNotCalculated) {
    struct Caso {
        const char* nome;
        std::function<void(COffer&, UnitPrice&)> prepara;
        const char* motivo; // a word of the reason
        COleCurrency risultato = COleCurrency::FailedPrice();
        bool prepara2 = true;
    };
    const std::vector<Caso> casi = {
        {"the template database outside the regression test",
         [](COffer& o, UnitPrice&) { o.ModoTemplate = true; }, "prepared"},
        // A plenum: a filter lays its bank out again in the preparation and
        // is valid again after it, as it should.
        {"a section not calculated",
         [](COffer& o, UnitPrice&) { o.GetSezione(IndiceTipo(o, SezPlenum))->Valida = 0; }, "not calculated"},
        {"a section not calculated, without preparation",
         [](COffer& o, UnitPrice&) { o.GetSezione(IndiceTipo(o, SezPlenum))->Valida = 0; }, "not calculated",
         COleCurrency::FailedPrice(), false},
        {"a section of negative length, which no module can hold",
         [](COffer& o, UnitPrice&) { Finta(o, 2)->lunghezza = -10; }, "length"},
        {"a section without price",
         [](COffer& o, UnitPrice&) { Finta(o, 2)->prezzo = COleCurrency::FailedPrice(); }, "Section 3"},
        {"a section whose labour formula cannot be read",
         [](COffer& o, UnitPrice&) {
             o.GetSezione(1)->Tempi.push_back(tempi{QStringLiteral("=X+1"), {}, {}, -1, 0, 12, -1, -1, {}});
         },
         "no labour time: Error evaluating variable in formula =X+1"},
        {"a controls companion whose labour formula cannot be read",
         [](COffer& o, UnitPrice&) {
             o.REGOLAZIONE = 1;
             CBaseSect* s = o.GetSezione(1);
             s->Gemella = std::make_unique<SezioneFinta>(SezPlenum);
             s->Gemella->Offerta = &o;
             s->Gemella->Tempi.push_back(tempi{QStringLiteral("=Y+1"), {}, {}, -1, 0, 12, -1, -1, {}});
         },
         "no labour time: Error evaluating variable in formula =Y+1"},
        {"a section whose sheet-metal part formula cannot be read",
         [](COffer& o, UnitPrice&) {
             CQuotaLamiera p;
             p.tipo = 2;
             p.formule[0] = QStringLiteral("=Z+1");
             p.formulaMateriale = QStringLiteral("1");
             o.GetSezione(1)->Lamiere.push_back(p);
         },
         // The mixing box prices its parts itself: its price fails first, naming the formula.
         "Error evaluating variable in formula =Z+1", COleCurrency::FailedPrice(), false},
        {"a section priced below 0",
         [](COffer& o, UnitPrice&) { Finta(o, 2)->prezzo = DoubleToCurrency(-5.0); }, "Section 3"},
        {"the extra controls without price",
         [](COffer& o, UnitPrice&) {
             o.REGOLAZIONE = 1;
             auto f = std::make_unique<SezioneFinta>(SezPlenum);
             f->prezzo = COleCurrency::FailedPrice();
             o.RegolazioneExtra = std::move(f);
         },
         "extra controls"},
        {"no fan, and a section no longer calculated after the loop",
         [](COffer& o, UnitPrice&) {
             o.RemoveSezione(IndiceTipo(o, SezVentilatore));
             Finta(o, 1)->invalidaDopoPrezzo = true;
         },
         "no longer calculated"},
        {"no labour rate in the price list",
         [](COffer&, UnitPrice& t) { t.PrezziDanneggiati("DELETE FROM PREZZI WHERE CODINTERNO = 'MDP';"); },
         "labour rate"},
        {"a section without weight", [](COffer& o, UnitPrice&) { Finta(o, 3)->peso = -1; }, "weight",
         COleCurrency(-1, 0)},
        {"no price multiplier",
         [](COffer&, UnitPrice& t) { t.PrezziDanneggiati("DELETE FROM MOLTIPLICATORI_PREZZO;"); },
         "multiplier"},
        {"a panel whose code has no structure component, so no price of its own",
         [](COffer&, UnitPrice& t) {
             t.PrezziDanneggiati("DELETE FROM \"COMPONENTI STRUTTURA\" WHERE TIPOCOMP = 5;");
         },
         "panel"},
        {"a structure component that no row ever filled",
         [](COffer& o, UnitPrice& t) {
             t.PrezziDanneggiati("DELETE FROM \"COMPONENTI STRUTTURA\" WHERE TIPOCOMP = 1;");
             o.ComponentiStruttura.fill(infoCompStrut{}); // as on a unit just made
             o.LoadComponentiStruttura();
         },
         // The fan's base frame is made of the P1 profile: its price line,
         // before the casing's, names the missing code.
         "P1"},
        {"a technical compartment without price",
         [](COffer& o, UnitPrice&) {
             o.VanoTecnico = 1;
             o.PrezzoVanoTecnico = COleCurrency::FailedPrice();
         },
         "compartment"},
        {"a foreign currency without exchange rate",
         [](COffer& o, UnitPrice&) {
             o.IDValuta = 12;
             o.cambio = 0;
         },
         "exchange rate"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        COffer o;
        ASSERT_TRUE(Costruisci(o));
        c.prepara(o, *this);
        const COleCurrency r = o.GetPrice(false, {}, c.prepara2);
        EXPECT_EQ(r.Raw(), c.risultato.Raw()) << CurrencyToDouble(r);
        NonCalcolato(o);
        EXPECT_TRUE(o.MotivoPrezzo.contains(QLatin1String(c.motivo))) << o.MotivoPrezzo.toStdString();
        CPrezzi::SetDatabases(prezzi_, macchine_);
    }
}

// A labour row of the unit's own (the controls of the structure, the
// transport modules) whose condition or minutes formula cannot be read
// leaves the unit without labour time: no price, the formula the reason.
TEST_F(UnitPrice, AnOfferLabourRowThatCannotBeReadFailsThePrice) {
    const struct {
        int id;
        const char* condizione; // SQL
        const char* minuti;
        const char* motivo;
    } casi[] = {
        {11000, "NULL", "=X+1",
         "The labour rows 11000 have no labour time: Error evaluating variable in formula =X+1"},
        {11000, "'=Y+1'", "10",
         "The labour rows 11000 have no labour time: Error evaluating variable in formula =Y+1"},
        {13000, "NULL", "=@LENMODULO",
         "The labour rows of module 1 have no labour time: Error evaluating variable in formula =@LENMODULO"},
    };
    const auto righe = [&](const QString& sql) {
        db::Database rw;
        ASSERT_TRUE(rw.open(path("macchine.mdb"), db::Access::ReadWrite));
        ASSERT_TRUE(rw.execScript(sql));
        rw.close();
        ASSERT_TRUE(theCatalogoSezioni().Svuota());
        QString error;
        ASSERT_TRUE(theCatalogoSezioni().Carica(macchine_, prezzi_, &error)) << error.toStdString();
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.motivo);
        righe(QStringLiteral(
                  "INSERT INTO \"TEMPI MANODOPERA\" (\"IDSEZIONE\", \"FASE\", \"TEMPO\", "
                  "\"CONDIZIONE\", \"ORDINE\", \"DESCRIZIONE\") VALUES (%1, 7, '%2', %3, 99, 'Rotta');")
                  .arg(c.id)
                  .arg(QString::fromLatin1(c.minuti), QString::fromLatin1(c.condizione)));
        COffer o;
        ASSERT_TRUE(Costruisci(o));
        EXPECT_TRUE(o.GetPrice(false, {}, true).IsFailedPrice());
        NonCalcolato(o);
        EXPECT_EQ(o.MotivoPrezzo, QString::fromLatin1(c.motivo));
        righe(QStringLiteral("DELETE FROM \"TEMPI MANODOPERA\" WHERE \"ORDINE\" = 99;"));
    }
    COffer o;
    ASSERT_TRUE(Costruisci(o));
    EXPECT_FALSE(o.GetPrice(false, {}, true).IsFailedPrice()) << o.MotivoPrezzo.toStdString();
}

// Product line 2 cannot roof a unit with controls and no compartment: the
// message, then no price.
TEST_F(UnitPrice, RoofedUnitWithControlsWithoutCompartmentInProductLine2) {
    COffer o;
    ASSERT_TRUE(Costruisci(o));
    SetLineaProdotto(2);
    o.REGOLAZIONE = 1;
    o.Costruzione = 1;
    o.VanoTecnico = 0;
    EXPECT_TRUE(o.GetPrice(false, {}, true).IsFailedPrice());
    SetLineaProdotto(1);
    NonCalcolato(o);
    EXPECT_EQ(notes_->messages().size(), 1u);
}

TEST_F(UnitPrice, WithoutSectionsThePriceIsZero) {
    COffer o;
    ASSERT_TRUE(Costruisci(o));
    o.ClearSezioni();
    EXPECT_EQ(o.GetPrice(false, {}, true), COleCurrency());
    EXPECT_EQ(o.PREZZO_LISTINO, COleCurrency());
    EXPECT_FALSE(o.HasPrezzo());
}

// A section knows its weight once it is priced: outside executive mode its
// transport module weighs it (the modules are made again after the sections
// are weighed); in executive mode the modules of the first split stand.
TEST_F(UnitPrice, AModuleWeighsItsSectionsOnceTheyArePriced) {
    for (const bool esecutivo : {false, true}) {
        COffer o;
        ASSERT_TRUE(Costruisci(o));
        o.GetPrice(false, {}, true); // the modules' casing, as a unit has it
        SezioneFinta* f = Finta(o, 2);
        f->peso = 0;
        f->pesoDopoPrezzo = 5000;
        o.ModoEsecutivo = esecutivo;
        o.GetPrice(false, {}, false);
        EXPECT_GE(o.PesoSezioni, 5000) << esecutivo;
        const infoPannelliSezione* modulo = nullptr;
        for (const infoPannelliSezione& m : o.Moduli)
            if (m.Contiene(f)) modulo = &m;
        ASSERT_NE(modulo, nullptr) << esecutivo;
        if (esecutivo)
            EXPECT_LT(modulo->PesoModulo, 5000) << "the split before the prices stands";
        else
            EXPECT_GT(modulo->PesoModulo, 5000) << "its sections with its casing";
    }
}

// The preparation is skipped without `prepara`: a unit of the template
// database is priced then.
TEST_F(UnitPrice, WithoutPreparationTheTemplateUnitIsPriced) {
    COffer o;
    ASSERT_TRUE(Costruisci(o));
    o.ModoTemplate = true;
    o.GetPrice(false, {}, false);
    EXPECT_TRUE(o.HasPrezzo()) << o.MotivoPrezzo.toStdString();
}

TEST_F(UnitPrice, RoundingOfTheListAndNetPrices) {
    const std::pair<double, double> casi[] = {{1234.05, 1235}, {1234.04, 1234}, {1234.0, 1234},
                                              {1234.5, 1235},  {0.05, 1},       {999.9999, 1000}};
    for (const auto& [importo, atteso] : casi)
        EXPECT_EQ(COffer::ArrotondaPrezzo(DoubleToCurrency(importo)), DoubleToCurrency(atteso)) << importo;
}

// Extras, discount and currency: the list price holds the extras, the net
// price the discount; another currency converts the discounted price after
// the multiplier, without the extras, rounded to tens.
TEST_F(UnitPrice, ExtrasDiscountAndCurrency) {
    struct Caso {
        double sconto;
        int valuta;
        double cambio;
        bool italiano = false; // the user's locale writes 1.234,56
    };
    const Caso casi[] = {{0, 11, 1.0},        {10, 11, 1.0},  {10, 12, 1.1},
                         {10, 12, 1.1, true}, {150, 11, 1.0}, {150, 12, 0.85}};
    const QLocale locale;
    for (const Caso& c : casi) {
        SCOPED_TRACE(QStringLiteral("discount %1 currency %2 %3")
                         .arg(c.sconto)
                         .arg(c.valuta)
                         .arg(c.italiano ? "it" : "C")
                         .toStdString());
        QLocale::setDefault(c.italiano ? QLocale(QLocale::Italian, QLocale::Italy) : locale);
        COffer o;
        ASSERT_TRUE(Costruisci(o));
        o.PrezziExtra.push_back({QStringLiteral("Transport"), DoubleToCurrency(480.0)});
        o.Sconto = c.sconto;
        o.IDValuta = c.valuta;
        o.cambio = c.cambio;
        notes_->clear();
        o.GetPrice(false, {}, true);
        ASSERT_TRUE(o.HasPrezzo()) << o.MotivoPrezzo.toStdString();
        const double sconto = c.sconto > 100 ? 0 : c.sconto;
        EXPECT_EQ(o.Sconto, sconto);
        EXPECT_EQ(notes_->messages().size(), c.sconto > 100 ? 1u : 0u)
            << notes_->texts().join('\n').toStdString();
        const double L1 = CurrencyToDouble(o.PrezzoDopoMoltiplicatore);
        EXPECT_EQ(o.PrezzoLordo, COffer::ArrotondaPrezzo(DoubleToCurrency(L1 + 480)));
        COleCurrency netto;
        ScaleCurrency(netto, 1 - sconto / 100, DoubleToCurrency(L1 + 480));
        EXPECT_EQ(o.PrezzoNetto, COffer::ArrotondaPrezzo(netto));
        if (c.valuta == 11) {
            EXPECT_EQ(o.PREZZO_LISTINO, o.PrezzoNetto);
        } else {
            // From the exact amount after the multiplier, whatever the locale.
            const double D = L1 * (1 - sconto / 100);
            EXPECT_EQ(o.PREZZO_LISTINO,
                      DoubleToCurrency(std::round(RoundTo(D / c.cambio / 100, 1) * 10) * 10));
            EXPECT_EQ(o.PREZZO_LISTINO.Raw() % 100000, 0) << "tens of the currency";
        }
    }
    QLocale::setDefault(locale);
}

// The converted price in tens of the currency: a tenth that binary holds a
// little short (10.2 x 100 = 1019.99...) still gives its tens.
TEST(UnitPriceCurrency, ConvertedPriceInTens) {
    const struct {
        double importo, cambio, atteso;
    } casi[] = {{1020, 1.0, 1020}, {1640, 1.0, 1640},  {226.7, 1.0, 230},      {1234.56, 1.0, 1230},
                {1236, 1.0, 1240}, {5000, 0.85, 5880}, {12345.67, 1.1, 11220}, {0, 1.3, 0}};
    for (const auto& c : casi)
        EXPECT_EQ(COffer::PrezzoInValuta(c.importo, c.cambio), DoubleToCurrency(c.atteso))
            << c.importo << " / " << c.cambio;
}

// The labour rows of the casing structure and the controls hold minutes:
// they enter the hours / 60 and the labour cost at cost centre 7's rate;
// the structure minutes per cost centre at each centre's rate. Only the
// face-area multiplier applies, never the one stored with the unit row.
TEST_F(UnitPrice, LabourMinutesAndTheOneMultiplier) {
    COffer o;
    ASSERT_TRUE(Costruisci(o));
    o.Moltiplicatore = 3.0;
    o.GetPrice(false, {}, true);
    ASSERT_TRUE(o.HasPrezzo()) << o.MotivoPrezzo.toStdString();
    ASSERT_GT(o.MinutiTempiStruttura, 60) << "the structure rows hold an hour or more";
    double oreSezioni = 0, costoSezioni = 0;
    for (CBaseSect* s : o.ListaSezioni) {
        oreSezioni += s->GetOre();
        costoSezioni += s->CostoManodopera;
    }
    const CCatalogoSezioni& cat = theCatalogoSezioni();
    double minutiCentri = 0, costoCentri = 0;
    for (const auto& riga : o.TempiStruttura)
        for (int k = 1; k <= 20; ++k) {
            minutiCentri += riga[size_t(k - 1)];
            costoCentri += riga[size_t(k - 1)] * cat.GetCostoCentro(k) / 60;
        }
    EXPECT_NEAR(o.ORE_UTA, oreSezioni + o.MinutiTempiStruttura / 60 + minutiCentri / 60, 0.01);
    EXPECT_NEAR(o.CostoManodoperaUnita,
                costoSezioni + o.MinutiTempiStruttura * cat.GetCostoCentro(7) / 60 + costoCentri, 1e-6);
    const double m = o.GetMoltiplicatorePrezzo();
    ASSERT_GT(m, 0);
    EXPECT_NE(m, 3.0);
    EXPECT_EQ(o.MoltiplicatoreApplicato, m);
    EXPECT_NEAR(CurrencyToDouble(o.PrezzoDopoMoltiplicatore), o.RipPrezzoBase * m, 0.01);
}

// With controls and a return line, the supply and return fans must share
// the motor drive: a pair of which only one has the EC drive prices the
// unit at 0, with the reason told; both or neither price it.
TEST_F(UnitPrice, FanPairWithControls) {
    struct Caso {
        bool ripresa, mandata;
        bool accettata;
    };
    for (const Caso c : {Caso{false, false, true}, Caso{true, true, true}, Caso{true, false, false},
                         Caso{false, true, false}}) {
        SCOPED_TRACE(QStringLiteral("return EC %1 supply EC %2").arg(c.ripresa).arg(c.mandata).toStdString());
        COffer o;
        ASSERT_TRUE(Costruisci(o, BuildDemoUnitSovrapposta));
        o.REGOLAZIONE = 1;
        ASSERT_NE(o.PosRipresa, -1);
        int ventilatori = 0;
        for (CBaseSect* s : o.ListaSezioni) {
            if (s->IdSezione != SezVentilatore) continue;
            ++ventilatori;
            // The fan kind marks its return fan; the demo's base fans stand in.
            s->VentilatoreRipresa = s->GetPosizione() - 1 < o.PosRipresa ? 1 : 0;
            const bool ec = s->VentilatoreRipresa ? c.ripresa : c.mandata;
            // 478 the EC drive (a plug fan), 146 a belt drive (a housed
            // fan): the section takes the demo fan of that kind as its choice.
            auto* v = dynamic_cast<CVentMandata*>(s);
            ASSERT_NE(v, nullptr);
            const int taglia = int(demo::kTaglioUnitaDemo);
            int n = VentoDemoDi(taglia, ec ? opzvent::PlugFan : 146, 0);
            if (n < 0 && ec) n = VentoDemoDi(taglia, opzvent::PlugFan, 3);
            ASSERT_TRUE(ApplicaVentDemo(*v, n));
            ASSERT_EQ(s->GetValoreAccessorio(51), ec ? 478 : 146);
            s->VentilatoreRipresa = s->GetPosizione() - 1 < o.PosRipresa ? 1 : 0;
        }
        ASSERT_EQ(ventilatori, 2);
        notes_->clear();
        const COleCurrency r = o.GetPrice(false, {}, true);
        if (c.accettata) {
            EXPECT_TRUE(o.HasPrezzo()) << o.MotivoPrezzo.toStdString();
        } else {
            EXPECT_EQ(r, COleCurrency());
            EXPECT_EQ(o.PREZZO_LISTINO, COleCurrency());
            EXPECT_TRUE(o.PrezzoNetto.IsFailedPrice());
            EXPECT_TRUE(o.PrezzoLordo.IsFailedPrice());
            EXPECT_FALSE(o.MotivoPrezzo.isEmpty());
            EXPECT_EQ(notes_->messages().size(), 1u);
        }
    }
}

// A structure-component row gone from the price list after it was loaded
// keeps pricing and weighing from the row as loaded, after one message.
TEST_F(UnitPrice, StructureComponentRowGoneKeepsTheRowLoadedBefore) {
    COffer o;
    ASSERT_TRUE(Costruisci(o));
    ASSERT_TRUE(o.GetPrice(false, {}, true).IsValid());
    ASSERT_TRUE(o.HasPrezzo());
    const QString prima = Figure(o);
    const infoCompStrut profilo = o.ComponentiStruttura[0];
    ASSERT_GT(profilo.Peso, 0);
    PrezziDanneggiati("DELETE FROM \"COMPONENTI STRUTTURA\" WHERE TIPOCOMP = 1;");
    notes_->clear();
    ASSERT_TRUE(o.LoadComponentiStruttura());
    EXPECT_EQ(notes_->texts().filter(profilo.Codice).size(), 1) << notes_->texts().join('|').toStdString();
    EXPECT_FALSE(o.ComponentiStruttura[0].Mancante);
    EXPECT_EQ(o.ComponentiStruttura[0].Prezzo, profilo.Prezzo);
    EXPECT_EQ(o.ComponentiStruttura[0].Peso, profilo.Peso);
    o.GetPrice(false, {}, true);
    EXPECT_EQ(Figure(o), prima) << o.MotivoPrezzo.toStdString();
    CPrezzi::SetDatabases(prezzi_, macchine_);
}

// A module above 2000 kg asks for the heavy base frame: any answer but No
// fits it and prices again; No leaves no price; a unit with a base frame
// chosen, or with light modules, is never asked.
TEST_F(UnitPrice, HeavyModuleQuestion) {
    struct Caso {
        double peso;
        int basamento;
        int risposta; // 0: no question expected
        bool prezzo;
    };
    const Caso casi[] = {{2600, 0, IDYES, true}, {2600, 0, IDCANCEL, true}, {2600, 0, IDNO, false},
                         {2600, 1, 0, true},     {2600, 2, 0, true},        {300, 0, 0, true}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(QStringLiteral("kg %1 base frame %2 answer %3")
                         .arg(c.peso)
                         .arg(c.basamento)
                         .arg(c.risposta)
                         .toStdString());
        COffer o;
        ASSERT_TRUE(Costruisci(o));
        o.Basamento = c.basamento;
        Finta(o, 3)->peso = c.peso;
        notes_->clear();
        if (c.risposta) notes_->scriptAnswer(c.risposta);
        o.GetPrice(false, {}, true);
        const auto messaggi = notes_->messages();
        ASSERT_EQ(messaggi.size(), c.risposta ? 1u : 0u);
        if (c.risposta) {
            EXPECT_EQ(messaggi[0].buttons, MsgButtons::YesNo);
            EXPECT_EQ(messaggi[0].icon, MsgIcon::Question);
        }
        if (c.prezzo) {
            EXPECT_TRUE(o.HasPrezzo()) << o.MotivoPrezzo.toStdString();
            if (c.risposta) {
                EXPECT_EQ(o.Basamento, 2);
            }
        } else {
            NonCalcolato(o);
            EXPECT_EQ(o.Basamento, 0);
        }
    }
}

// A detailed pricing whose heavy base frame is declined leaves no dump that
// shows the withdrawn price: the print without pricing finds no grid file.
// Accepted, the second pass writes the dumps of the priced unit.
TEST_F(UnitPrice, DeclinedHeavyBaseFrameLeavesNoDump) {
    for (int risposta : {IDNO, IDYES}) {
        SCOPED_TRACE(risposta);
        const QString dmp = path("dmp/");
        QDir(dmp).removeRecursively();
        COffer o(std::make_shared<CImpostazioniFisse>(dir_.path()));
        ASSERT_TRUE(Costruisci(o));
        o.Basamento = 0;
        Finta(o, 3)->peso = 2600;
        notes_->clear();
        notes_->scriptAnswer(risposta);
        o.GetPrice(true, {}, true);
        const bool prezzo = risposta != IDNO;
        EXPECT_EQ(o.HasPrezzo(), prezzo) << o.MotivoPrezzo.toStdString();
        EXPECT_EQ(QFile::exists(dmp + o.GetNomeFileDump(true)), prezzo);
        EXPECT_EQ(QFile::exists(dmp + o.GetNomeFileDump(false)), prezzo);
        if (!prezzo) {
            notes_->clear();
            EXPECT_FALSE(o.SaveDettaglioPrezzi(4));
            EXPECT_EQ(notes_->texts(),
                      QStringList{QStringLiteral("Dettaglio non creato. Operazione annullata")});
        }
    }
}

// Two demo units priced on two threads at once, each with its own offer and
// its own connections, give the figures of the serial runs.
TEST_F(UnitPrice, TwoUnitsPricedOnTwoThreadsAtOnce) {
    COffer a, b;
    ASSERT_TRUE(Costruisci(a));
    ASSERT_TRUE(Costruisci(b, BuildDemoUnitDodiciSezioni));
    a.TestMode = b.TestMode = true;
    a.GetPrice(false, {}, true);
    b.GetPrice(false, {}, true);
    ASSERT_TRUE(a.HasPrezzo()) << a.MotivoPrezzo.toStdString();
    ASSERT_TRUE(b.HasPrezzo()) << b.MotivoPrezzo.toStdString();
    const QString fa = Figure(a), fb = Figure(b);
    const QString prezzi = path("prezzi.mdb"), macchine = path("macchine.mdb");
    auto lavoro = [&](COffer& o) {
        db::Database p, m;
        if (!p.open(prezzi, db::Access::ReadOnly) || !m.open(macchine, db::Access::ReadOnly)) return;
        CPrezzi::SetDatabasesThread(p, m);
        for (int n = 0; n < 3; ++n)
            o.GetPrice(false, {}, true);
        CPrezzi::SetDatabasesThread(std::nullopt, std::nullopt);
    };
    std::thread ta(lavoro, std::ref(a)), tb(lavoro, std::ref(b));
    ta.join();
    tb.join();
    EXPECT_EQ(Figure(a), fa);
    EXPECT_EQ(Figure(b), fb);
}

} // namespace
