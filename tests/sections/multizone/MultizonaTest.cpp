// The multizone section: its machine rows, validity, pressure drop, price
// items, print grids, texts and print rows.
#include "foundation/grid/CoreGrid.h"
#include "foundation/util/Numbers.h"
#include "sections/coils/BatteriaDemo.h"
#include "sections/framework/ReportSheet.h"
#include "tests/sections/multizone/MultizonaFixture.h"

#include <QTextStream>
#include <gtest/gtest.h>

using namespace zan;
using namespace zantest;

namespace {

class Multizona : public MultizonaFixture {
protected:
    void SetUp() override {
        MultizonaFixture::SetUp();
        if (HasFatalFailure()) return;
        m_ = aggiungi(offer_, 3);
        ASSERT_TRUE(m_);
    }
    // Both layouts' coils calculated by hand (valid, no warning).
    void batterieValide() {
        for (CBatteriaSect* b : m_->Batterie())
            selezione(*b, 2, 40);
    }
    CMultizonaSect* m_ = nullptr;
};

// The machine's row gives the section its length and height and the heating
// coils their face; the cooling coils keep the unit's. A machine without a
// row leaves the section invalid with zero sizes; a machine above 15 is
// refused with warning 30040 whatever its row.
TEST_F(Multizona, TheMachineRowSizesTheSectionAndTheHeatingCoils) {
    struct Caso {
        int macchina;
        bool riga;
        int lunghezza, altezza, baseCalda, altCalda, messaggio;
    } casi[] = {
        {demo::kMacchina025, true, 700, 500, 640, 160, 0},
        {demo::kMacchina050, true, 800, 700, 940, 240, 0},
        {demo::kMacchina100, true, 900, 1000, 1340, 360, 0},
        {demo::kMacchina200, false, -1, 0, 0, 0, CMultizonaSect::kAvvisoMacchina},
    };
    batterieValide();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.macchina);
        m_->SetMacchina(c.macchina);
        EXPECT_EQ(m_->Valida != 0, c.riga);
        EXPECT_EQ(m_->GetLunghezza(), c.lunghezza);
        EXPECT_EQ(m_->GetAltezza(), c.altezza);
        for (const CBatteriaSect* b : {static_cast<CBatteriaSect*>(&m_->BatteriaCaldo),
                                       static_cast<CBatteriaSect*>(&m_->BatteriaCond)}) {
            EXPECT_EQ(b->Base1, c.baseCalda);
            EXPECT_EQ(b->Alt1, c.altCalda);
        }
        EXPECT_EQ(m_->BatteriaFreddo.Base1, offer_.GetBase1(m_->Posizione));
        EXPECT_EQ(m_->BatteriaEvap.Alt1, offer_.GetAlt1(m_->Posizione));
        batterieValide();
        EXPECT_FALSE(m_->IsValida() && !c.riga);
        EXPECT_EQ(m_->IdMessaggio, c.messaggio);
        EXPECT_EQ(m_->IsErroreCalcolo(), c.messaggio != 0);
    }
    // A machine of the range without its row (the table's row removed).
    ASSERT_TRUE(exec(QStringLiteral("DELETE FROM MULTIZONA WHERE IDMACCHINA = ?"), {demo::kMacchina050},
                     QStringLiteral("macchine.mdb")));
    m_->SetMacchina(demo::kMacchina050);
    EXPECT_FALSE(m_->Valida);
    EXPECT_EQ(m_->DatiMultizona, std::vector<int>(6, 0));
    EXPECT_EQ(m_->GetLunghezza(), -1);
    EXPECT_EQ(m_->GetAltezza(), 0);
    EXPECT_EQ(m_->GetPerditaCarico(0), -1);
    EXPECT_FALSE(m_->IsValida());
    EXPECT_EQ(m_->IdMessaggio, 0);
}

// The machine change reads the MULTIZONA row alone: a type row length and
// labour rows of type 15 in the catalogue give the section neither; a
// heating coil whose face the row changes loses its rows.
TEST_F(Multizona, TheMachineChangeReadsTheMultizoneRowAlone) {
    ASSERT_TRUE(exec(QStringLiteral("UPDATE SEZIONI SET LEN = 555 WHERE IDSEZIONE = 15"), {},
                     QStringLiteral("macchine.mdb")));
    ASSERT_TRUE(
        exec(QStringLiteral("INSERT INTO \"TEMPI MANODOPERA\" (IDSEZIONE, FASE, TEMPO, CONDIZIONE, ORDINE, "
                            "DESCRIZIONE) VALUES (15, 4, '=30', NULL, 1, 'Zone dampers')"),
             {}, QStringLiteral("macchine.mdb")));
    QString error;
    theCatalogoSezioni().Svuota();
    ASSERT_TRUE(theCatalogoSezioni().Carica(macchine_, prezzi_, &error)) << error.toStdString();
    ASSERT_EQ(theCatalogoSezioni().GetCfgSezione(SezMultizona)->LEN, 555);
    batterieValide();
    m_->SetMacchina(demo::kMacchina025);
    EXPECT_TRUE(m_->Valida);
    EXPECT_EQ(m_->Lunghezza, 100) << "the section's own length, not the type row's";
    EXPECT_TRUE(m_->Tempi.empty()) << "no labour rows of its own";
    EXPECT_EQ(m_->GetLunghezza(), 700);
    EXPECT_EQ(m_->BatteriaCaldo.Ranghi, 0) << "the heating coil's face changed";
}

// The symbol by layout and the cooling coil's droplet separator; only a
// change of layout redraws every view and resets the unit's list price.
TEST_F(Multizona, TheLayoutChoosesTheSymbolAndRedrawsTheViews) {
    struct Caso {
        int layout, raffreddamento, separatore;
        const char* simbolo;
    } casi[] = {
        {opzmz::DueZone, 266, 0, "multizona2.emf"},
        {opzmz::DueZone, 266, 2, "multizona21.emf"},
        {opzmz::TreZone, 266, 0, "multizona3.emf"},
        {opzmz::TreZone, 266, 2, "multizona31.emf"},
        {opzmz::TreZone, 267, 0, "multizona3.emf"}, // the evaporator chosen, without separator
        {999, 266, 0, ""},
    };
    m_->BatteriaFreddo.Separatore = 2;
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.layout << " " << c.raffreddamento << " " << c.separatore);
        if (!m_->SetValoreAccessorio(opzmz::Disposizione, c.layout))
            m_->Accessori[opzmz::Disposizione].valore = c.layout;
        ASSERT_TRUE(m_->SetValoreAccessorio(opzmz::Raffreddamento, c.raffreddamento));
        m_->BatteriaRaffreddamento().Separatore = c.separatore;
        EXPECT_EQ(m_->NomeSimbolo(), QString::fromLatin1(c.simbolo));
    }
    m_->FlagRidisegno = false;
    offer_.PREZZO_LISTINO = COleCurrency(1000, 0);
    m_->UpdateImmagine(opzmz::Esecuzione, opzmz::EsecuzioneSpeciale);
    EXPECT_FALSE(m_->GetFlagRidisegno());
    EXPECT_EQ(offer_.PREZZO_LISTINO, COleCurrency(1000, 0));
    m_->UpdateImmagine(opzmz::Disposizione, opzmz::TreZone);
    EXPECT_TRUE(m_->GetFlagRidisegno());
    EXPECT_EQ(offer_.PREZZO_LISTINO, COleCurrency());
    m_->UpdateImmagine(opzmz::Esecuzione, opzmz::EsecuzioneSpeciale);
    EXPECT_FALSE(m_->GetFlagRidisegno()) << "a later change of another option redraws no other view";
}

// The symbol rises above the casing by its share of the drawing: 75 px,
// 63 in a vertical unit, 37.7 and 18.5 for a section the drawing lays out
// right to left; the unit drawing makes room for it (GetSpessoreExtra).
TEST_F(Multizona, TheSymbolRisesAboveTheCasingByItsShare) {
    struct Caso {
        bool verticale, versoSinistra;
        int alto, spessore;
    } casi[] = {{false, false, 200 - 75, 75},
                {true, false, 200 - 63, 63},
                {false, true, 162, 37}, // trunc(200 - 37.7)
                {true, true, 181, 18}};
    EXPECT_EQ(m_->GetSpessoreExtra(), 75) << "from the start";
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.verticale << c.versoSinistra);
        offer_.Verticale = c.verticale;
        offer_.DisegnoVersoSinistra = c.versoSinistra;
        const int w = m_->DrawSimbolo(nullptr, 500, 200, 0, 300, false);
        EXPECT_GT(w, 0);
        EXPECT_EQ(m_->RettSimbolo.top(), c.alto);
        EXPECT_EQ(m_->RettSimbolo.bottom(), 300);
        EXPECT_EQ(m_->GetSpessoreExtra(), c.spessore);
    }
    offer_.Verticale = false;
    offer_.DisegnoVersoSinistra = false;
}

// On product line 2 the section takes the base length (its type row and
// length rows), not the MULTIZONA row's.
TEST_F(Multizona, OnProductLine2TheSectionTakesTheBaseLength) {
    ASSERT_EQ(m_->GetLunghezza(), 800);
    SetLineaProdotto(2);
    EXPECT_EQ(m_->GetLunghezza(), m_->CBaseSect::GetLunghezza());
    EXPECT_NE(m_->GetLunghezza(), 800);
    SetLineaProdotto(1);
}

// Valid: the layout's coils (those the options choose) valid and fewer than
// six outlets; another layout value is never valid.
TEST_F(Multizona, ValidityFollowsTheLayoutTheOutletsAndTheChosenCoils) {
    struct Caso {
        int layout, partenze;
        int riscaldamento, raffreddamento;
        bool caldaValida, freddaValida, valida;
    } casi[] = {
        {opzmz::DueZone, 2, 264, 266, false, true, true}, // two decks: the heating coil does not count
        {opzmz::DueZone, 5, 264, 266, true, true, true},
        {opzmz::DueZone, 6, 264, 266, true, true, false}, // six outlets
        {opzmz::DueZone, 2, 264, 266, true, false, false},
        {opzmz::TreZone, 2, 264, 266, true, true, true},
        {opzmz::TreZone, 2, 264, 266, false, true, false},
        {opzmz::TreZone, 2, 265, 267, true, true, true},   // the steam coil and the evaporator chosen
        {opzmz::TreZone, 2, 265, 267, false, true, false}, // the chosen steam coil not calculated
        {999, 2, 264, 266, true, true, false},             // a layout value the section does not know
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.layout << " " << c.partenze << " " << c.riscaldamento << " "
                                        << c.raffreddamento << " " << c.caldaValida << c.freddaValida);
        batterieValide();
        m_->SetValoreAccessorio(opzmz::Riscaldamento, c.riscaldamento);
        m_->SetValoreAccessorio(opzmz::Raffreddamento, c.raffreddamento);
        if (!m_->SetValoreAccessorio(opzmz::Disposizione, c.layout))
            m_->Accessori[opzmz::Disposizione].valore = c.layout;
        m_->NPartenze = c.partenze;
        // Only the chosen coils decide: the others are left uncalculated.
        for (CBatteriaSect* b : m_->Batterie())
            b->Ranghi = 0;
        m_->BatteriaRiscaldamento().Ranghi = c.caldaValida ? 2 : 0;
        m_->BatteriaRaffreddamento().Ranghi = c.freddaValida ? 2 : 0;
        EXPECT_EQ(m_->IsValida(), c.valida);
    }
}

// A warning of a chosen coil is the section's; a warning of a coil the
// layout does not use is not.
TEST_F(Multizona, TheChosenCoilsWarningsAreTheSections) {
    batterieValide();
    ASSERT_TRUE(m_->SetValoreAccessorio(opzmz::Disposizione, opzmz::DueZone));
    m_->BatteriaCaldo.SetErroreCalcolo(true);
    m_->IsValida();
    EXPECT_FALSE(m_->IsErroreCalcolo());
    ASSERT_TRUE(m_->SetValoreAccessorio(opzmz::Disposizione, opzmz::TreZone));
    m_->IsValida();
    EXPECT_TRUE(m_->IsErroreCalcolo());
}

// The drop is that of the coils the options choose (the cooling coil's own
// drop, plus the heating coil's in the three-deck layout).
TEST_F(Multizona, ThePressureDropIsThatOfTheChosenCoils) {
    batterieValide();
    m_->BatteriaCaldo.DpAir = 500;
    m_->BatteriaFreddo.DpAir = 700;
    m_->BatteriaCond.DpAir = 30;
    m_->BatteriaEvap.DpAir = 50;
    struct Caso {
        int layout, riscaldamento, raffreddamento;
        CBatteriaSect* caldo;
        CBatteriaSect* freddo;
    } casi[] = {
        {opzmz::DueZone, 264, 266, nullptr, &m_->BatteriaFreddo},
        {opzmz::DueZone, 264, 267, nullptr, &m_->BatteriaEvap},
        {opzmz::TreZone, 264, 266, &m_->BatteriaCaldo, &m_->BatteriaFreddo},
        {opzmz::TreZone, 265, 267, &m_->BatteriaCond, &m_->BatteriaEvap},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.layout << " " << c.riscaldamento << " " << c.raffreddamento);
        ASSERT_TRUE(m_->SetValoreAccessorio(opzmz::Disposizione, c.layout));
        ASSERT_TRUE(m_->SetValoreAccessorio(opzmz::Riscaldamento, c.riscaldamento));
        ASSERT_TRUE(m_->SetValoreAccessorio(opzmz::Raffreddamento, c.raffreddamento));
        const double atteso = c.freddo->GetPerditaCarico(0) + (c.caldo ? c.caldo->GetPerditaCarico(0) : 0.0);
        EXPECT_GT(atteso, 0);
        EXPECT_DOUBLE_EQ(m_->GetPerditaCarico(0), atteso);
    }
}

// Item 0 the table's price times the unit's multiplier, truncated; then the
// heating coil's price (a zero item in the two-deck layout) and the cooling
// coil's; two zero items for another layout value.
TEST_F(Multizona, PriceItemsFollowTheLayout) {
    batterieValide();
    offer_.LoadMoltiplicatore();
    const double m = offer_.Moltiplicatore;
    ASSERT_GT(m, 0);
    const COleCurrency tabella(std::int64_t(std::trunc(1850 * m)), 0);
    for (int layout : {opzmz::DueZone, opzmz::TreZone, 999}) {
        SCOPED_TRACE(layout);
        if (!m_->SetValoreAccessorio(opzmz::Disposizione, layout))
            m_->Accessori[opzmz::Disposizione].valore = layout;
        m_->BuildPrezzi();
        ASSERT_EQ(m_->Prezzi.size(), 3u);
        EXPECT_EQ(m_->Prezzi[0].prezzoUnitario, tabella);
        const COleCurrency caldo =
            layout == opzmz::TreZone ? m_->BatteriaRiscaldamento().CalcPrezzo() : COleCurrency();
        const COleCurrency freddo =
            layout == 999 ? COleCurrency() : m_->BatteriaRaffreddamento().CalcPrezzo();
        EXPECT_EQ(m_->Prezzi[1].prezzoUnitario, caldo);
        EXPECT_EQ(m_->Prezzi[2].prezzoUnitario, freddo);
    }
}

// The multiplier is the unit's as it stands (one the user set stays); an
// unknown one gives a missing price.
TEST_F(Multizona, TheTablePriceTakesTheUnitsMultiplierAsItStands) {
    const struct {
        double moltiplicatore;
        size_t voci;
        COleCurrency prima, ultima;
    } casi[] = {
        {1.5, 3, COleCurrency(2775, 0), COleCurrency()},
        {0.98, 3, COleCurrency(1813, 0), COleCurrency()},
        {-1, 2, COleCurrency(), priceInfo::PrezzoSconosciuto()},
    };
    // A layout without coils: the table's item alone, and two zero items.
    m_->Accessori[opzmz::Disposizione].valore = 999;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.moltiplicatore);
        offer_.Moltiplicatore = c.moltiplicatore;
        m_->BuildPrezzi();
        EXPECT_EQ(offer_.Moltiplicatore, c.moltiplicatore) << "not read again";
        ASSERT_EQ(m_->Prezzi.size(), c.voci);
        EXPECT_EQ(m_->Prezzi.front().prezzoUnitario, c.prima);
        EXPECT_EQ(m_->Prezzi.back().prezzoUnitario, c.ultima);
    }
}

// A machine without its price row: one more item of price -1, and the
// section's price fails as a missing price the caller tests.
TEST_F(Multizona, AMachineWithoutItsPriceRowFailsThePrice) {
    batterieValide();
    ASSERT_TRUE(m_->IsValida());
    ASSERT_TRUE(exec(QStringLiteral("DELETE FROM [PREZZI MULTIZONA] WHERE IDMACCHINA = ?"),
                     {demo::kMacchina050}, QStringLiteral("prezzi.mdb")));
    m_->BuildPrezzi();
    ASSERT_EQ(m_->Prezzi.size(), 2u);
    EXPECT_EQ(m_->Prezzi[1].prezzoUnitario, priceInfo::PrezzoSconosciuto());
    const COleCurrency p = m_->CalcPrezzo();
    EXPECT_TRUE(p.IsFailedPrice());
    EXPECT_EQ(m_->Prezzo, p);
    EXPECT_EQ(m_->GetStatoPrezzo(), StatoPrezzo::CodiceMancante);
    EXPECT_EQ(m_->GetPeso(), 0);
}

// The two-deck layout never loads, fills or prints the heating coil's grid;
// the three-deck layout takes the grid of the heating coil it uses.
TEST_F(Multizona, TheTwoDeckLayoutHasNoHeatingCoilGrid) {
    const auto testi = [](CStampaGriglia& stampa) {
        QStringList t;
        const CCoreGrid& g = stampa.griglia();
        for (int r = 1; r <= g.GetRowCount(); ++r)
            for (int c = 1; c <= g.GetColCount(); ++c)
                if (!g.GetValueRowCol(r, c).trimmed().isEmpty()) t << g.GetValueRowCol(r, c).trimmed();
        return t;
    };
    const QString caldo = theTextTable.Text(13020), vapore = theTextTable.Text(13040),
                  freddo = theTextTable.Text(1157030);
    struct Caso {
        int layout, riscaldamento;
        bool grigliaCalda;
        QString titoloCaldo;
    } casi[] = {{opzmz::DueZone, 264, false, {}},
                {opzmz::TreZone, 264, true, caldo},
                {opzmz::TreZone, 265, true, vapore}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.layout << " " << c.riscaldamento);
        ASSERT_TRUE(m_->SetValoreAccessorio(opzmz::Disposizione, c.layout));
        ASSERT_TRUE(m_->SetValoreAccessorio(opzmz::Riscaldamento, c.riscaldamento));
        ASSERT_TRUE(m_->LoadGriglia());
        EXPECT_EQ(m_->GrigliaCaldo != nullptr, c.grigliaCalda);
        ASSERT_TRUE(m_->GrigliaFreddo && m_->GrigliaExtra);
        m_->FillGriglia(nullptr);
        CStampaGriglia stampa;
        m_->AddToStampa(&stampa);
        const QStringList t = testi(stampa);
        EXPECT_TRUE(t.contains(freddo));
        EXPECT_EQ(t.contains(caldo), c.titoloCaldo == caldo);
        EXPECT_EQ(t.contains(vapore), c.titoloCaldo == vapore);
    }
}

// Token 2 names the outlets and the execution; tokens from 1000 are the
// cooling coil's, from 2000 the heating coil's.
TEST_F(Multizona, TokensOfTheDataSheet) {
    batterieValide();
    m_->NPartenze = 3;
    QString out;
    m_->GetDescrizioneTecnica(2, {}, out);
    EXPECT_EQ(out, QStringLiteral("3 zone outlets, execution standard"));
    ASSERT_TRUE(m_->SetValoreAccessorio(opzmz::Esecuzione, opzmz::EsecuzioneSpeciale));
    m_->GetDescrizioneTecnica(2, {}, out);
    EXPECT_EQ(out, QStringLiteral("3 zone outlets, execution with zone dampers"));
    m_->GetDescrizioneTecnica(1, {}, out);
    EXPECT_EQ(out, QStringLiteral("Multizone section with zone coils"));
    // The chosen coil's own tokens: from 1000 the cooling coil's, from 2000 the heating coil's.
    ASSERT_TRUE(m_->SetValoreAccessorio(opzmz::Raffreddamento, 267));
    ASSERT_TRUE(m_->SetValoreAccessorio(opzmz::Riscaldamento, 265));
    struct Caso {
        int token;
        CBatteriaSect* batteria;
        int suo;
    } casi[] = {{1000 + 5, &m_->BatteriaEvap, 5},
                {2000 + 5, &m_->BatteriaCond, 5},
                {2000 + 35, &m_->BatteriaCond, 35}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.token);
        QString atteso;
        c.batteria->GetDescrizioneTecnica(c.suo, QStringLiteral("XX%1").arg(c.suo), atteso);
        m_->GetDescrizioneTecnica(c.token, {}, out);
        EXPECT_EQ(out, atteso);
    }
}

// The print rows and the price items of both layouts (golden): the
// section's row with its list price and its price in euro, then the rows of
// the coils it uses.
TEST_F(Multizona, PrintRowsAndPriceItemsMatchTheGolden) {
    // The two water coils calculated on the demo design (the coil component's stand-in).
    for (CBatteriaSect* b : {static_cast<CBatteriaSect*>(&m_->BatteriaCaldo),
                             static_cast<CBatteriaSect*>(&m_->BatteriaFreddo)}) {
        QString why;
        ASSERT_TRUE(SelezioneDemoBatteria(*b, &why)) << why.toStdString();
    }
    QByteArray dump;
    QTextStream out(&dump);
    for (int layout : {opzmz::DueZone, opzmz::TreZone}) {
        ASSERT_TRUE(m_->SetValoreAccessorio(opzmz::Disposizione, layout));
        m_->BuildPrezzi();
        out << "layout " << layout << "\n";
        for (size_t i = 0; i < m_->Prezzi.size(); ++i)
            out << "  item " << i << ": "
                << FormatNumber(double(m_->Prezzi[i].prezzoUnitario.Raw()) / 10000.0, 2) << "\n";
        CCoreGrid g;
        g.SetParam(std::make_unique<grid::GridParam>(0, 40));
        m_->FillDatiComponenti(&g);
        for (int r = 1; r <= g.GetRowCount(); ++r) {
            out << "  row " << r << ":";
            for (int c = 1; c <= g.GetColCount(); ++c)
                if (!g.GetValueRowCol(r, c).isEmpty()) out << " [" << c << "] " << g.GetValueRowCol(r, c);
            out << "\n";
        }
    }
    out.flush();
    EXPECT_TRUE(matchesGolden(dump, QStringLiteral("tests/sections/multizone/golden/righe_prezzi.txt")));

    // The printed data sheet of the three-deck layout with its water coils:
    // the section's rows, then those of the heating and the cooling coil.
    QByteArray scheda;
    QTextStream s(&scheda);
    ASSERT_TRUE(m_->LoadGriglia());
    m_->FillGriglia(nullptr);
    CStampaGriglia stampa;
    m_->AddToStampa(&stampa);
    const CCoreGrid& g = stampa.griglia();
    for (int r = 1; r <= g.GetRowCount(); ++r) {
        QStringList celle;
        for (int c = 1; c <= g.GetColCount(); ++c)
            if (!g.GetValueRowCol(r, c).trimmed().isEmpty()) celle << g.GetValueRowCol(r, c).trimmed();
        s << r << ": " << celle.join(QStringLiteral(" | ")) << "\n";
    }
    s.flush();
    EXPECT_TRUE(matchesGolden(scheda, QStringLiteral("tests/sections/multizone/golden/scheda.txt")));
}

} // namespace
