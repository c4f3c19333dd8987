// The coil's price items, article and production codes and the request of
// the component's price entry, on a calculated coil filled by hand and a
// scripted price entry.
#include "foundation/util/Numbers.h"
#include "sections/framework/SectionCatalogue.h"

#include "tests/sections/coils/CoilFixture.h"

#include <QDir>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>

using namespace zan;
using zantest::BatteriaProva;
using zantest::CoilFixture;

namespace {

using Coils = CoilFixture;

double Prezzo(const priceInfo& p) {
    return CurrencyToDouble(p.prezzoUnitario);
}

TEST(CoilCodes, FrameCodeByMaterialAndThickness) {
    struct Caso {
        int materiale;
        double spessore;
        short codice;
    };
    const Caso casi[] = {
        {0, 1.5, 11}, {0, 2.0, 12}, {0, 2.5, 13}, {0, 3.0, 14}, {0, 4.0, 43},  {1, 1.5, 16},
        {1, 2.0, 17}, {1, 2.5, 18}, {1, 3.0, 39}, {1, 4.0, 41}, {2, 1.5, 25},  {2, 2.0, 36},
        {2, 2.5, 37}, {2, 3.0, 38}, {2, 4.0, 42}, {3, 2.0, 15}, {3, 2.5, 40},  {3, 1.5, -1},
        {3, 3.0, -1}, {3, 4.0, -1}, {0, 1.7, -1}, {4, 2.0, -1}, {-1, 2.0, -1}, {0, std::nan(""), -1},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(CBatteriaSect::CodiceTelaio(c.materiale, c.spessore), c.codice)
            << c.materiale << " " << c.spessore;
}

TEST(CoilCodes, TubeKindOfThePriceRequest) {
    // 0 copper, 1 tinned copper, 2 stainless 304, 3 stainless 316, 4 steel.
    const int acqua[] = {0, 0, 0, 1, 1, 1, 4, 2, 2, 3, 3};
    for (int t = 1; t <= 11; ++t) {
        int tipo = -1;
        double spessore = 0;
        CBatteriaSect::CodiceTubo(t - 1, SezBatteriaFredda, tipo, spessore);
        EXPECT_EQ(tipo, acqua[t - 1]) << t;
    }
    const int vapore[] = {4, 2, 2, 3, 3};
    for (int t = 1; t <= 5; ++t) {
        int tipo = -1;
        double spessore = 0;
        CBatteriaSect::CodiceTubo(t - 1, SezBatteriaCond, tipo, spessore);
        EXPECT_EQ(tipo, vapore[t - 1]) << "steam " << t;
    }
}

// The connection parts of the production code convert the sizes as the
// formula variables do: an inch size by the one table of inch pairs, any
// other by its outer diameter.
TEST_F(Coils, ConnectionCodesAsTheFormulaVariables) {
    struct Caso {
        const char* collin;
        const char* codice; // connections, inlet and outlet of the production code
        double diametro;    // DIAMCOLLIN
    };
    const Caso casi[] = {
        {"1 1/2\"", "1x1.50-1.50", 1.5},    {"2 \u00BD\"", "1x2.50-2.50", 2.5},
        {"2x1 1/4\"", "2x1.25-1.25", 1.25}, {"DN50", "1x0060-0060", 60},
        {"42 mm", "1x0042-0042", 42},       {"7/8\"", "1x-001--001", -1},
        {"2x 1 1/4\"", "2x-001--001", -1},
    };
    for (const Caso& c : casi) {
        BatteriaProva b;
        Riempi(b, 3);
        b.Collin = QString::fromUtf8(c.collin);
        EXPECT_EQ(b.GetVariabile(QStringLiteral("DIAMCOLLIN")), c.diametro) << c.collin;
        const QString codice = b.CodiceProduzione();
        EXPECT_TRUE(codice.contains(QStringLiteral("FZ %1CU").arg(QLatin1String(c.codice))))
            << c.collin << ": " << codice.toStdString();
    }
}

// The codes of one coil and of the variations that change a piece.
TEST_F(Coils, ArticleAndProductionCodes) {
    struct Caso {
        std::string nome;
        std::function<void(CBatteriaSect&)> cambia;
        QString articolo, produzione;
    };
    const Caso casi[] = {
        {"the calculated coil", [](CBatteriaSect&) {}, QStringLiteral("BAT P4016A04R20T130025D012C NR"),
         QStringLiteral("040CU12AL15FZ 1x1.50-1.50CU S=200,X=90,Y=35;")},
        {"steam letter S whatever the type", [](CBatteriaSect& c) { c.Tlin = 120; },
         QStringLiteral("BAT P4016S04R20T130025D012C NR"),
         QStringLiteral("040CU12AL15FZ 1x1.50-1.50CU S=200,X=90,Y=35;")},
        {"smooth tubes: dashes for the fin pitch, thickness and material",
         [](CBatteriaSect& c) { c.TUBOLISCIO = 1; }, QStringLiteral("BAT P4016A04R20T1300--D012C NR"),
         QStringLiteral("040CU----15FZ 1x1.50-1.50CU S=200,X=90,Y=35;")},
        {"P25: 25 mm tube pitch, 0.30 copper wall", [](CBatteriaSect& c) { c.TipoBatt = 113; },
         QStringLiteral("BAT P2510A04R32T130025D012C NR"),
         QStringLiteral("030CU12AL15FZ 1x1.50-1.50CU S=200,X=90,Y=35;")},
        {"P3012, stainless 316 tubes: special execution",
         [](CBatteriaSect& c) {
             c.TipoBatt = 2;
             c.TipoTubo = 11;
         },
         QStringLiteral("BAT P3012A04R26T130025D012C SP"),
         QStringLiteral("100I612AL15FZ 1x1.50-1.50I6 S=200,X=90,Y=35;")},
        {"stainless 316L frame 2 mm, copper fins",
         [](CBatteriaSect& c) {
             c.MATTELAIO = 2;
             c.SpessoreTelaio = 2.0;
             c.TipoAl = 3;
             c.SpessoreAletta = 0.145;
         },
         QStringLiteral("BAT P4016A04R20T130025D012C SP"),
         QStringLiteral("040CU15CU20I6 1x1.50-1.50CU S=200,X=90,Y=35;")},
        {"two headers: the size after the x",
         [](CBatteriaSect& c) {
             c.Collin = QStringLiteral("2x1 1/4\"");
             c.Collout = QStringLiteral("2x1\"");
         },
         QStringLiteral("BAT P4016A04R20T130025D012C NR"),
         QStringLiteral("040CU12AL15FZ 2x1.25-1.00CU S=200,X=90,Y=35;")},
        {"left-hand unit: connection side S", [](CBatteriaSect& c) { c.Offerta->latoattacchi = 0; },
         QStringLiteral("BAT P4016A04R20T130025S012C NR"),
         QStringLiteral("040CU12AL15FZ 1x1.50-1.50CU S=200,X=90,Y=35;")},
    };
    for (const Caso& c : casi) {
        BatteriaProva b;
        Riempi(b, 3);
        o_.latoattacchi = 1;
        c.cambia(b);
        EXPECT_EQ(b.CodiceArticolo(), c.articolo) << c.nome;
        EXPECT_EQ(b.CodiceProduzione(), c.produzione) << c.nome;
    }
}

// The evaporator writes its C value and no pack sizes; a steam coil names
// its tubes by its own table.
TEST_F(Coils, ProductionCodeOfTheOtherKinds) {
    BatteriaProva e;
    Riempi(e, 3);
    e.IdSezione = SezBatteriaEvap;
    e.ValoreC = 32.6;
    e.NumCollettori = 3;
    EXPECT_EQ(e.CodiceArticolo(), QStringLiteral("BAT P4016E04R20T130025D012C NR"));
    EXPECT_TRUE(e.CodiceProduzione().startsWith(QStringLiteral("040CU12AL15FZ 3x")));
    EXPECT_TRUE(e.CodiceProduzione().endsWith(QStringLiteral("CU C33 S=200;")));

    BatteriaProva v;
    Riempi(v, 4);
    v.IdSezione = SezBatteriaCond;
    v.TipoTubo = 1;
    EXPECT_TRUE(v.CodiceProduzione().startsWith(QStringLiteral("150FE12AL")));
    EXPECT_EQ(v.CodiceArticolo().mid(9, 1), QStringLiteral("V"));
}

// Item 0 by separator kind: none and polypropylene cost nothing; the
// priced kinds take the price list's piece price, the piece count and
// weight, and an element.
TEST_F(Coils, SeparatorItemByKind) {
    struct Caso {
        int separatore, piega;
        double prezzo; // -1: a failed price
        int elementi;
        const char* materiale;
    };
    const Caso casi[] = {
        {0, 1, 0, 0, nullptr},
        {1, 1, 0, 0, nullptr},
        {5, 3, 0, 0, nullptr},
        {4, 1, 156.12 * 0.70, 1, "aluminium"},
        {3, 1, 131.90 * 0.75, 1, "galvanised steel"},
        {2, 1, 240.91 * 0.80, 1, "AISI 304 stainless steel"},
        {8, 3, 213.50 * 0.70, 1, "aluminium"},
        {9, 1, -1, 0, nullptr},
    };
    for (const Caso& c : casi) {
        BatteriaProva b;
        Riempi(b, 3);
        b.Separatore = c.separatore;
        b.PiegaSeparatore = c.piega;
        b.DistintaBase.clear();
        b.BuildPrezzi();
        ASSERT_EQ(b.Prezzi.size(), 4u);
        const priceInfo& s = b.Prezzi[0];
        if (c.prezzo < 0)
            EXPECT_TRUE(s.prezzoUnitario.IsFailedPrice()) << c.separatore;
        else
            EXPECT_NEAR(Prezzo(s), c.prezzo, 0.0051) << c.separatore;
        EXPECT_EQ(b.GetTipoPiega(), c.piega);
        // The coil element follows the separator's.
        ASSERT_EQ(int(b.DistintaBase.size()), c.elementi + 1) << c.separatore;
        if (!c.elementi) continue;
        EXPECT_EQ(s.quantita, 1);
        const double w = 1.34, h = 0.84, P = 2 * w + 2 * h + 0.16;
        const double peso = c.separatore == 8 || c.separatore == 4
                                ? (c.piega == 3 ? (h + 0.075) * 41 * 0.25 * 2.7 + P * 0.275 * 2.7 * 2
                                                : (h + 0.075) * 41 * 0.135 * 2.7 + P * 0.16 * 2.7 * 2)
                                : P * 0.16 * 7.81 * 1.5 + (h + 0.075) * 41 * 0.135 * 7.81;
        EXPECT_NEAR(s.pesoUnitario, peso, 1e-9) << c.separatore;
        const elemdistbase& e = b.DistintaBase[0];
        EXPECT_EQ(e.tipoPrezzo, 100);
        EXPECT_EQ(e.unitaMisura, QStringLiteral("NR"));
        EXPECT_EQ(e.idOfferRighe, 57);
        EXPECT_EQ(e.quantita, 1);
        EXPECT_EQ(
            e.descrizione,
            QStringLiteral(
                "Droplet eliminator in %1, folds: %2, 1340X 840 mm;%3;Droplet eliminator of a cooling coil")
                .arg(QLatin1String(c.materiale))
                .arg(c.piega)
                .arg(c.piega == 3 ? QStringLiteral("Three-fold blades")
                                  : QStringLiteral("Single-fold blades")));
    }
}

// Item 1 and the coil element: the calculated price and weight, the
// component's price on the element; provision only costs nothing; a coil
// not calculated since it was loaded has no price.
TEST_F(Coils, CoilItemAndElement) {
    prezzo_->prezzo = 2210.75;
    c_.BuildPrezzi();
    ASSERT_EQ(c_.Prezzi.size(), 4u);
    EXPECT_EQ(Prezzo(c_.Prezzi[1]), 1850.5);
    EXPECT_EQ(c_.Prezzi[1].pesoUnitario, 96.4);
    ASSERT_EQ(c_.DistintaBase.size(), 2u);
    const elemdistbase& e = c_.DistintaBase[1];
    EXPECT_EQ(e.descrizione, c_.CodiceArticolo() + QLatin1Char(';') + c_.CodiceProduzione());
    EXPECT_EQ(CurrencyToDouble(e.prezzoUnitario), 2210.75);
    EXPECT_EQ(e.quantita, 1);
    EXPECT_EQ(e.tipoPrezzo, 103);
    EXPECT_TRUE(e.byte33);
    EXPECT_EQ(e.pesoUnitario, 96.4);
    EXPECT_EQ(c_.GetStatoPrezzoBatteria(), StatoPrezzoBatteria::Calcolato);
    EXPECT_EQ(c_.MATBAC, 3) << "the unit's drain-pan material";

    BatteriaProva calda;
    Riempi(calda, 4);
    calda.NBatt = 2;
    calda.BuildPrezzi();
    EXPECT_EQ(calda.DistintaBase.back().tipoPrezzo, 104);
    EXPECT_EQ(calda.DistintaBase.back().quantita, 2);

    BatteriaProva predisposta;
    Riempi(predisposta, 3);
    predisposta.PREDISP = 1;
    predisposta.Separatore = 0;
    const int chiamate = prezzo_->chiamate;
    predisposta.BuildPrezzi();
    EXPECT_EQ(Prezzo(predisposta.Prezzi[1]), 0);
    EXPECT_TRUE(predisposta.DistintaBase.empty());
    EXPECT_EQ(prezzo_->chiamate, chiamate);

    BatteriaProva caricata;
    Riempi(caricata, 3);
    caricata.Separatore = 0;
    caricata.SetStatoPrezzoBatteria(StatoPrezzoBatteria::NonCalcolato);
    caricata.BuildPrezzi();
    EXPECT_LT(caricata.Prezzi[1].prezzoUnitario, COleCurrency()) << "not priced silently at 0";
    EXPECT_FALSE(caricata.GetMotivoPrezzoBatteria().isEmpty());
    EXPECT_EQ(caricata.GetStatoPrezzoBatteria(), StatoPrezzoBatteria::NonCalcolato);
    EXPECT_TRUE(caricata.DistintaBase.empty());
    EXPECT_EQ(prezzo_->chiamate, chiamate);
}

TEST_F(Coils, ProductLineTwoHasNoPriceItems) {
    SetLineaProdotto(2);
    c_.BuildPrezzi();
    EXPECT_TRUE(c_.Prezzi.empty());
    EXPECT_TRUE(c_.DistintaBase.empty());
    EXPECT_EQ(c_.MATBAC, 3);
}

// A price the component cannot give leaves the element at 0.01 and the coil
// in the failed-price state with the reason; geometry 1 costs 0.01 without
// asking.
TEST_F(Coils, FailedComponentPrice) {
    struct Caso {
        std::string nome;
        std::function<void(CBatteriaSect&)> cambia;
        double risposta, prezzo;
        bool chiesto;
        StatoPrezzoBatteria stato;
    };
    const Caso casi[] = {
        {"a price", [](CBatteriaSect&) {}, 812.4, 812.4, true, StatoPrezzoBatteria::Calcolato},
        {"a price below the minimum", [](CBatteriaSect&) {}, 0.004, 0.01, true,
         StatoPrezzoBatteria::Calcolato},
        {"no price copy", [](CBatteriaSect&) {}, coilcalc::kPrezzoSenzaLibreria, -1, true,
         StatoPrezzoBatteria::PrezzoFallito},
        {"no SetPricePath", [](CBatteriaSect&) {}, coilcalc::kPrezzoSenzaPercorso, -2, true,
         StatoPrezzoBatteria::PrezzoFallito},
        {"no GetPriceDBMCoilExt", [](CBatteriaSect&) {}, coilcalc::kPrezzoSenzaFunzione, -3, true,
         StatoPrezzoBatteria::PrezzoFallito},
        {"not a number", [](CBatteriaSect&) {}, std::nan(""), -1, true, StatoPrezzoBatteria::PrezzoFallito},
        {"aluminium frame 1.5 mm: no frame code",
         [](CBatteriaSect& c) {
             c.MATTELAIO = 3;
             c.SpessoreTelaio = 1.5;
         },
         500, -1, false, StatoPrezzoBatteria::PrezzoFallito},
        {"geometry P60", [](CBatteriaSect& c) { c.TipoBatt = 1; }, 500, 0.01, false,
         StatoPrezzoBatteria::Calcolato},
    };
    for (const Caso& c : casi) {
        BatteriaProva b;
        Riempi(b, 3);
        b.Separatore = 0;
        c.cambia(b);
        prezzo_->prezzo = c.risposta;
        const int prima = prezzo_->chiamate;
        const double p = b.GetPrezzoComponente();
        EXPECT_EQ(p, c.prezzo) << c.nome;
        EXPECT_EQ(prezzo_->chiamate - prima, c.chiesto ? 1 : 0) << c.nome;
        EXPECT_EQ(b.GetStatoPrezzoBatteria(), c.stato) << c.nome;
        EXPECT_EQ(b.GetMotivoPrezzoBatteria().isEmpty(), c.stato == StatoPrezzoBatteria::Calcolato) << c.nome;
        b.BuildPrezzi();
        ASSERT_EQ(b.DistintaBase.size(), 1u) << c.nome;
        EXPECT_EQ(CurrencyToDouble(b.DistintaBase[0].prezzoUnitario), std::max(c.prezzo, 0.01)) << c.nome;
        EXPECT_EQ(Prezzo(b.Prezzi[1]), 1850.5) << c.nome << ": the item keeps the calculated price";
    }
    // A failure does not make a coil that was never calculated look calculated.
    BatteriaProva b;
    Riempi(b, 3);
    b.SetStatoPrezzoBatteria(StatoPrezzoBatteria::NonCalcolato, QStringLiteral("loaded"));
    prezzo_->prezzo = 700;
    EXPECT_EQ(b.GetPrezzoComponente(), 700);
    EXPECT_EQ(b.GetStatoPrezzoBatteria(), StatoPrezzoBatteria::NonCalcolato);
    EXPECT_EQ(b.GetMotivoPrezzoBatteria(), QStringLiteral("loaded"));
}

// The request of the price entry, position by position.
TEST_F(Coils, PriceRequest) {
    c_.GetPrezzoComponente();
    const coilcalc::Richiesta& r = prezzo_->ultima;
    const int ingresso = c_.IndiceAttacco(true), uscita = c_.IndiceAttacco(false);
    const std::vector<std::pair<int, double>> attesi = {
        {0, 94},
        {1, 1},
        {2, 0.12},
        {3, 0},
        {4, 0.4},
        {5, 11},
        {6, std::max(ingresso - 1, 0)},
        {7, 1},
        {8, std::max(ingresso - 1, 0)},
        {9, 6},
        {10, uscita == -1 ? -1 : uscita - 1},
        {11, 1},
        {12, uscita == -1 ? -1 : uscita - 1},
        {13, 1},
        {14, ingresso - 1 != -1 ? 1 : 0},
        {15, 1},
        {16, 1300},
        {17, 800},
        {18, 2.5},
        {19, 12},
        {20, 4},
        {21, 200},
        {22, 1.0},
        {23, 1},
        {90, 1.0},
    };
    std::set<int> date;
    for (const auto& [i, v] : attesi) {
        EXPECT_EQ(r[size_t(i)], v) << "position " << i;
        date.insert(i);
    }
    for (int i = 0; i < coilcalc::kPosizioniRichiesta; ++i)
        if (!date.count(i)) {
            EXPECT_EQ(r[size_t(i)], 0) << "position " << i;
        }
    EXPECT_TRUE(prezzo_->risultatiPreimpostati);
    EXPECT_TRUE(prezzo_->lavoroAzzerato);

    // Smooth tubes send no fin material; a stainless frame other headers.
    BatteriaProva b;
    Riempi(b, 3);
    b.TUBOLISCIO = 1;
    b.MATTELAIO = 1;
    b.TipoTubo = 9;
    b.GetPrezzoComponente();
    EXPECT_EQ(prezzo_->ultima[1], 0);
    EXPECT_EQ(prezzo_->ultima[3], 2);
    EXPECT_EQ(prezzo_->ultima[5], 16);
    EXPECT_EQ(prezzo_->ultima[7], 3);
    EXPECT_EQ(prezzo_->ultima[9], 3);

    // Copper tubes in a stainless frame: stainless headers.
    b.TipoTubo = 1;
    b.GetPrezzoComponente();
    EXPECT_EQ(prezzo_->ultima[9], 17);
}

// The factor of the MOLTBATTDBM row, 1.0001 without the row.
TEST_F(Coils, PriceFactorFromThePriceList) {
    {
        db::Database d;
        ASSERT_TRUE(d.open(path("prezzi.mdb"), db::Access::ReadWrite));
        ASSERT_TRUE(
            d.exec(QStringLiteral("UPDATE PREZZI SET PREZZO = 1.25 WHERE CODINTERNO = 'MOLTBATTDBM'")));
    }
    ASSERT_TRUE(theCatalogoSezioni().Carica(macchine_, prezzi_));
    c_.GetPrezzoComponente();
    EXPECT_EQ(prezzo_->ultima[22], 1.25);
    {
        db::Database d;
        ASSERT_TRUE(d.open(path("prezzi.mdb"), db::Access::ReadWrite));
        ASSERT_TRUE(d.exec(QStringLiteral("DELETE FROM PREZZI WHERE CODINTERNO = 'MOLTBATTDBM'")));
    }
    ASSERT_TRUE(theCatalogoSezioni().Carica(macchine_, prezzi_));
    c_.GetPrezzoComponente();
    EXPECT_EQ(prezzo_->ultima[22], 1.0001);
}

// The price copy lies below the program folder that the unit's profile
// names; the process's folder is only read.
TEST_F(Coils, PriceFolderBelowTheProgramFolder) {
    const QString corrente = QDir::currentPath();
    c_.GetPrezzoComponente();
    EXPECT_EQ(prezzo_->ultimaCartella, coilcalc::CartellaPrezzi(corrente)) << "without a profile";
    COffer conProfilo(std::make_shared<zantest::ImpostazioniInstallazione>(path(QStringLiteral("prog"))));
    conProfilo.Base1 = 1340;
    conProfilo.Alt1 = 840;
    c_.Offerta = &conProfilo;
    c_.GetPrezzoComponente();
    EXPECT_EQ(prezzo_->ultimaCartella,
              QDir(path(QStringLiteral("prog"))).filePath(QStringLiteral("DBM DLL PREZZI")));
    EXPECT_EQ(QDir::currentPath(), corrente);
    c_.Offerta = &o_;
}

// The evaporator's distributor values from its circuiting; a circuiting
// that would write past the block or over position 90 prices nothing.
TEST_F(Coils, DistributorValuesOfTheEvaporator) {
    struct Caso {
        const char* circuitazione;
        bool accettato;
        int A, B, C, D; // A distributors of ValoreC / 10 + B, then C of ValoreC / 10 + D
    };
    const Caso casi[] = {
        {"", true, 0, 0, 0, 0},
        {"4x2", true, 4, 2, 0, 0},
        {"4 x 2 + 3 x 5", true, 4, 2, 3, 5},
        {"59x1", true, 59, 1, 0, 0},
        {"60x1", false, 0, 0, 0, 0},
        {"50x1+10x2", false, 0, 0, 0, 0},
        {"30x1+29x2", true, 30, 1, 29, 2},
        {"4x", false, 0, 0, 0, 0},
        {"-4x2", false, 0, 0, 0, 0},
        {"99999x1", false, 0, 0, 0, 0},
    };
    for (const Caso& c : casi) {
        BatteriaProva e;
        Riempi(e, 3);
        e.IdSezione = SezBatteriaEvap;
        e.ValoreC = 40;
        e.NumCollettori = 2;
        e.Circuitazione = QString::fromLatin1(c.circuitazione);
        prezzo_->ultima.fill(-7);
        const int prima = prezzo_->chiamate;
        const double p = e.GetPrezzoComponente();
        EXPECT_EQ(p > 0, c.accettato) << c.circuitazione;
        EXPECT_EQ(prezzo_->chiamate - prima, c.accettato ? 1 : 0) << c.circuitazione;
        if (!c.accettato) {
            EXPECT_EQ(e.GetStatoPrezzoBatteria(), StatoPrezzoBatteria::PrezzoFallito);
            continue;
        }
        const coilcalc::Richiesta& r = prezzo_->ultima;
        EXPECT_EQ(r[23], 2);
        EXPECT_EQ(r[29], 2);
        EXPECT_EQ(r[30], 1);
        for (int i = 0; 31 + i < 90; ++i) {
            const double atteso = i < c.A ? 4 + c.B : i < c.A + c.C ? 4 + c.D : 0;
            EXPECT_EQ(r[size_t(31 + i)], atteso) << c.circuitazione << " position " << 31 + i;
        }
        EXPECT_EQ(r[90], 1);
    }
}

} // namespace
