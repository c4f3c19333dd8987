// The coils calculated in a unit without views: the figures of
// the stand-in printed under the labels of what they are, a coil the
// component refuses left not calculated with the component's reason, and a
// coil an edit left without rows rated on its own design.
#include "sections/coils/BatteriaDemo.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/DemoUnit.h"
#include "offer/UnitRowLoad.h"
#include "sections/coils/BatteriaCondSect.h"
#include "sections/coils/BatteriaEvapSect.h"
#include "sections/coils/BatteriaListe.h"
#include "tests/sections/coils/CoilUnit.h"

#include <QTextStream>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using namespace zan;

namespace {

class CoilStandIn : public zantest::CoilUnit {
protected:
    // The texts in English, as the customer's documents print them.
    void SetUp() override {
        zantest::CoilUnit::SetUp();
        if (HasFatalFailure()) return;
        zan::text::SetArchiveFolder(zantest::stage(QStringLiteral("archivi")));
        ASSERT_TRUE(thePrintTextTable.Open(QStringLiteral("English"), 0));
        ASSERT_TRUE(theTextTable.Open(QStringLiteral("English"), 0));
    }
    void TearDown() override {
        theTextTable.Close();
        thePrintTextTable.Close();
        zan::text::SetArchiveFolder(QString());
        zantest::CoilUnit::TearDown();
    }
    QString token(int id) {
        QString out;
        coil_->GetDescrizioneTecnica(id, QString(), out);
        return out;
    }
    // The unit saved and loaded again as the main window loads a unit row;
    // its coil.
    CBatteriaSect* salvaECarica(COffer& loaded) {
        EXPECT_TRUE(offer_.SaveOfferta());
        loaded.SetDatabases(&offerte_, nullptr, nullptr);
        loaded.TestMode = true;
        EXPECT_TRUE(loaded.LoadOfferta(offer_.IDOffer, -1, true));
        EXPECT_EQ(loaded.CaricaRigaConSezioni(offer_.IDOfferRighe, QString(), offerte_),
                  EsitoCaricamentoRiga::Caricata);
        return dynamic_cast<CBatteriaSect*>(loaded.GetSezione(kIndice));
    }
    static QString testoNonCalcolato() {
        return theTextTable.TextOr(38340, QStringLiteral("Coil not calculated: its price, weight and finned "
                                                         "sizes are not known"));
    }
};

} // namespace

// The stand-in reports the design pressure (79) and the highest and lowest
// design temperatures (80, 81); the value tokens name them so.
TEST_F(CoilStandIn, ItsDesignFiguresPrintUnderTheirOwnLabels) {
    QString why;
    ASSERT_TRUE(SelezioneDemoBatteria(*coil_, &why)) << why.toStdString();
    const auto& r = coil_->RisultatiAggiuntivi;
    EXPECT_EQ(r[3], 16) << "a water coil of P40 is designed for 16 bar";
    EXPECT_LT(r[5], coil_->Tlin) << "the lowest design temperature";
    EXPECT_GT(r[4], coil_->Tgin) << "the highest design temperature";
    EXPECT_EQ(token(226), QStringLiteral("Design pressure: 16 bar"));
    EXPECT_EQ(token(227),
              QStringLiteral("Design temperatures min/max: %1/%2 °C").arg(int(r[5])).arg(int(r[4])));
}

// A fin pitch the component refuses (the coil's own geometry, as the
// automatic selection would take its own pitch), on a coil loaded with its
// rows and on a calculated coil an edit left without rows: not calculated,
// no rows, its reason the component's, its price unknown, no weight and no
// figure that is not a number.
TEST_F(CoilStandIn, ACoilTheComponentRefusesIsNotCalculatedWithItsReason) {
    struct Caso {
        const char* nome;
        std::function<CBatteriaSect*(COffer&)> prepara;
        int ranghi;
    };
    const Caso casi[] = {
        {"loaded with its rows",
         [this](COffer& loaded) {
             Calcolata(*coil_);
             coil_->PassoAlette = 1.0;
             coil_->TIPOSELEZIONE = 0;
             return salvaECarica(loaded);
         },
         0},
        {"calculated, then moved to the other deck",
         [this](COffer&) {
             EXPECT_TRUE(SelezioneDemoBatteria(*coil_));
             coil_->PassoAlette = 1.0;
             coil_->TIPOSELEZIONE = 0;
             coil_->SetOnTop(false);
             CalcolaBatterieDellUnita(offer_);
             return coil_;
         },
         0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        coil_ = mettiBatteria(SezBatteriaFredda, kIndice);
        COffer loaded;
        CBatteriaSect* b = c.prepara(loaded);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->Ranghi, c.ranghi);
        EXPECT_EQ(b->GetStatoPrezzoBatteria(), StatoPrezzoBatteria::NonCalcolato);
        const QString motivo = b->GetMotivoPrezzoBatteria();
        EXPECT_TRUE(motivo.startsWith(testoNonCalcolato() + QStringLiteral(": "))) << motivo.toStdString();
        EXPECT_GT(motivo.size(), testoNonCalcolato().size() + 2) << "the component's text of its code";
        b->BuildPrezzi();
        ASSERT_EQ(b->Prezzi.size(), 4u);
        EXPECT_EQ(b->Prezzi[1].prezzoUnitario, priceInfo::PrezzoSconosciuto());
        EXPECT_EQ(b->Prezzi[1].testo, motivo);
        EXPECT_EQ(b->Prezzi[1].pesoUnitario, 0);
        for (int id = 0; id < 230; ++id) {
            QString out;
            b->GetDescrizioneTecnica(id, QString(), out);
            EXPECT_FALSE(out.contains(QStringLiteral("nan"), Qt::CaseInsensitive) ||
                         out.contains(QStringLiteral("inf"), Qt::CaseInsensitive))
                << id << " " << out.toStdString();
        }
    }
}

// A coil without rows is rated on its own design: its rows when they are
// given, else its capacity or outlet target met with the fewest rows (the
// capacity then scaled by the unit's coefficient row); the design stays as
// the user left it. Only a coil whose design names neither
// takes the demo selection.
TEST_F(CoilStandIn, ACoilWithoutRowsIsRatedOnItsDesign) {
    struct Caso {
        const char* nome;
        short tipoPotenza;
        double valore;
        std::function<void(const CBatteriaSect&)> verifica;
    };
    const Caso casi[] = {
        {"six rows given", 4, 6, [](const CBatteriaSect& b) { EXPECT_EQ(b.Ranghi, 6); }},
        {"an outlet temperature", 3, 14,
         [](const CBatteriaSect& b) {
             EXPECT_LE(b.Tgout, 14.05);
             EXPECT_GT(b.Ranghi, kRanghiDemoFredda) << "the demo's rows do not reach it";
         }},
        {"a capacity in kcal/h", 1, 20000,
         [](const CBatteriaSect& b) { EXPECT_GE(b.Potenza, 20000 * 0.95); }},
        {"a capacity in kW", 2, 22.5,
         [](const CBatteriaSect& b) { EXPECT_GE(b.Potenza / 860.0, 22.5 * 0.95); }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        coil_ = mettiBatteria(SezBatteriaFredda, kIndice);
        coil_->TipoPotenza = c.tipoPotenza;
        coil_->ValoreRichiesto = c.valore;
        CalcolaBatterieDellUnita(offer_);
        EXPECT_EQ(coil_->GetStatoPrezzoBatteria(), StatoPrezzoBatteria::Calcolato)
            << coil_->GetMotivoPrezzoBatteria().toStdString();
        EXPECT_TRUE(coil_->IsValida());
        EXPECT_EQ(coil_->TipoPotenza, c.tipoPotenza);
        EXPECT_EQ(coil_->ValoreRichiesto, c.valore);
        c.verifica(*coil_);
    }
    // A new coil's design (an outlet temperature not given yet).
    coil_ = mettiBatteria(SezBatteriaFredda, kIndice);
    CalcolaBatterieDellUnita(offer_);
    EXPECT_EQ(coil_->Ranghi, kRanghiDemoFredda);
    EXPECT_EQ(coil_->TipoPotenza, 4);
}

// The demo design takes the automatic geometry where the face height fits
// one (a multiple of 30 the P3012, else of 40 the P40); a face that fits
// none is calculated on the coil's own geometry, with no message.
TEST_F(CoilStandIn, TheDemoDesignTakesTheAutomaticGeometryWhereTheFaceFitsOne) {
    struct Caso {
        short altezza;
        int tipoSelezione;
        int geometria; // 0: the coil's own
    };
    // 600 mm fits P3012 and P40: the cheaper is kept (P40 with its circuits
    // searched); 640 mm fits P40 alone.
    for (const Caso& c : {Caso{600, 1, 94}, Caso{640, 1, 94}, Caso{620, 0, 0}}) {
        SCOPED_TRACE(c.altezza);
        coil_ = mettiBatteria(SezBatteriaFredda, kIndice);
        const short propria = coil_->TipoBatt;
        coil_->Alt1 = c.altezza;
        QString why;
        ASSERT_TRUE(SelezioneDemoBatteria(*coil_, &why)) << why.toStdString();
        EXPECT_EQ(coil_->TIPOSELEZIONE, c.tipoSelezione);
        EXPECT_EQ(coil_->TipoBatt, c.geometria ? c.geometria : propria);
        EXPECT_EQ(coil_->Ranghi, kRanghiDemoFredda);
        EXPECT_EQ(coil_->GetStatoPrezzoBatteria(), StatoPrezzoBatteria::Calcolato);
        EXPECT_GT(coil_->PrezzoBatteria, 0);
    }
    EXPECT_TRUE(notes_->texts().isEmpty()) << notes_->texts().join(u'\n').toStdString();
}

// A loaded coil is calculated again on its stored design, as the unit's
// recalculation while it loads does: an outlet target is met again with
// the rows it needs, and the price follows.
TEST_F(CoilStandIn, ALoadedCoilIsCalculatedAgainOnItsDesign) {
    Calcolata(*coil_);
    coil_->TIPOSELEZIONE = 0;
    coil_->ValoreRichiesto = coil_->Tgout = 17;
    COffer loaded;
    CBatteriaSect* b = salvaECarica(loaded);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->GetStatoPrezzoBatteria(), StatoPrezzoBatteria::Calcolato)
        << b->GetMotivoPrezzoBatteria().toStdString();
    EXPECT_EQ(b->TipoPotenza, 3);
    EXPECT_EQ(b->ValoreRichiesto, 17);
    EXPECT_LE(b->Tgout, 17.05);
    EXPECT_GT(b->Ranghi, 0);
    EXPECT_GT(b->PrezzoBatteria, 0);
    EXPECT_NE(b->Sigla, QStringLiteral("P40 4R 24T(960) 1200A p.a.2.5 12C"))
        << "the hand-filled figures are replaced";
}

// The face-velocity rules the page applies to each result hold for a unit
// loaded without views too, once its sections are all in place: an exposed
// cooling coil (no droplet separator) above 3 m/s is refused (102755) and
// not priced, between 2.5 and 3 m/s it carries warning 102750; a separator
// lets it run.
TEST_F(CoilStandIn, ALoadedCoilTakesTheFaceVelocityRules) {
    struct Caso {
        double velocita; // the unit's face velocity, m/s
        short separatore;
        bool calcolata;
        int messaggio;
    };
    for (const Caso& c : {Caso{3.2, 0, false, 102755}, Caso{2.8, 0, true, 102750}, Caso{3.2, 6, true, 0}}) {
        SCOPED_TRACE(c.velocita);
        SCOPED_TRACE(c.separatore);
        coil_ = mettiBatteria(SezBatteriaFredda, kIndice);
        Calcolata(*coil_);
        coil_->TipoPotenza = 4;
        coil_->ValoreRichiesto = 4;
        coil_->TIPOSELEZIONE = 0;
        coil_->Separatore = c.separatore;
        offer_.Velgas = c.velocita;
        offer_.Portata = int(c.velocita * offer_.Base1 * offer_.Alt1 * 3600 / 1e6);
        COffer loaded;
        CBatteriaSect* b = salvaECarica(loaded);
        ASSERT_TRUE(b);
        EXPECT_DOUBLE_EQ(b->Velgas, c.velocita);
        EXPECT_EQ(b->Ranghi > 0, c.calcolata) << b->Velgas;
        EXPECT_EQ(b->GetStatoPrezzoBatteria() == StatoPrezzoBatteria::Calcolato, c.calcolata);
        // The velocity warning gives way to the component's own warning.
        if (c.messaggio == 102755 || b->IdAvvisoCalcolo == 0) {
            EXPECT_EQ(b->IdMessaggio, c.messaggio) << b->Velgas;
        }
        if (!c.calcolata) {
            EXPECT_TRUE(b->GetMotivoPrezzoBatteria().endsWith(theTextTable.Text(102755)))
                << b->GetMotivoPrezzoBatteria().toStdString();
        }
    }
}

// An evaporator in the unit is calculated with the unit's coils, without its
// page (the geometry mode of line 1 on the stand-in): its refrigerant flow is
// the duty over the refrigerating effect of its state (R410A 7/45 C, 5 K
// superheat, 2 K subcooling: 157.822 kJ/kg by hand from the stand-in's table),
// and the headless listing names its refrigerant side.
TEST_F(CoilStandIn, AnEvaporatorIsCalculatedWithTheUnitsCoils) {
    auto* e = new CBatteriaEvapSect;
    e->Offerta = &offer_;
    e->CaricaAccessoriCatalogo();
    offer_.SetSezione(kIndice, e);
    offer_.UpdatePosizioniSezioni(false);
    e->SetMacchina(offer_.IDMacchina);
    ASSERT_TRUE(e->Valida);
    CalcolaBatterieDellUnita(offer_);
    ASSERT_GT(e->Ranghi, 0) << e->GetMotivoPrezzoBatteria().toStdString();
    EXPECT_TRUE(e->TipoBatt == 2 || e->TipoBatt == 113);
    const double atteso = e->Potenza / 860.0 / 157.822 * 3600;
    EXPECT_NEAR(e->PortataLiq, atteso, atteso * 0.005);
    EXPECT_LE(e->Tgout, 13.5 + 0.3);
    QString testo;
    QTextStream out(&testo);
    PrintBatterieUnita(offer_, out);
    out.flush();
    EXPECT_TRUE(testo.contains(QStringLiteral("R410a evaporating 7 C"))) << testo.toStdString();
}

// A new steam coil has neither a steam pressure nor a temperature: the
// unit's coil calculation leaves it for its page, with no message box
// (the page asks for them, text 47510).
TEST_F(CoilStandIn, ANewSteamCoilWaitsForItsSteamState) {
    auto* v = new CBatteriaCondSect;
    v->Offerta = &offer_;
    v->CaricaAccessoriCatalogo();
    offer_.SetSezione(kIndice, v);
    offer_.UpdatePosizioniSezioni(false);
    v->SetMacchina(offer_.IDMacchina);
    offer_.TestMode = false;
    CalcolaBatterieDellUnita(offer_);
    EXPECT_TRUE(notes_->texts().isEmpty()) << notes_->texts().join(u'\n').toStdString();
    EXPECT_EQ(v->Ranghi, 0);
}

// A reopened unit keeps the coils its calculation took. The row keeps the
// achieved figure, which the load makes the design (an outlet temperature
// to two decimals, a capacity in kW to two decimals, on an inlet to two
// decimals): a figure rounded past what the coil achieves must not make the
// calculation take a row more, or the other geometry. The cases are those
// whose stored figure rounds the wrong way on the stand-in: each coil kind,
// the direct way and the automatic one.
TEST_F(CoilStandIn, AReopenedUnitKeepsTheCoilsItsCalculationTook) {
    struct Caso {
        const char* nome;
        int tipo, taglia;
        short tipoPotenza;
        double valore, tgin, umgin;
        int tipoSelezione;
    };
    const Caso casi[] = {
        {"steam, outlet 20 C (29.796 kept as 29.80)", SezBatteriaCond, 1, 3, 20, -5, 80, 1},
        {"steam, an inlet of -4.996 C kept as -5.00", SezBatteriaCond, 3, 3, 20, -4.996, 80, 1},
        {"cooling water, outlet 14 C, direct", SezBatteriaFredda, 0, 3, 14, 30, 50, 0},
        {"cooling water, outlet 14 C, P40 against P3012", SezBatteriaFredda, 1, 3, 14, 30, 50, 1},
        {"heating water, outlet 30 C", SezBatteriaCalda, 0, 3, 30, -5, 80, 1},
        {"heating water, 20 kW (34.515 kept as 34.52)", SezBatteriaCalda, 1, 2, 20, -5, 80, 1},
        {"DX, outlet 13.5 C, P25 against P3012", SezBatteriaEvap, 1, 3, 13.5, 30, 50, 1},
        {"DX, 10 kW, P25 against P3012", SezBatteriaEvap, 2, 2, 10, 30, 50, 1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        QString errore;
        ASSERT_TRUE(BuildDemoUnitBatterie(offer_, c.taglia, &errore)) << errore.toStdString();
        // The unit's steam coil, or a water coil in its place; its evaporator.
        const int cercato = c.tipo == SezBatteriaEvap ? SezBatteriaEvap : SezBatteriaCond;
        int indice = -1;
        for (int i = 0; i < offer_.GetNumSezioni(); ++i)
            if (offer_.GetSezione(i)->IdSezione == cercato) indice = i;
        ASSERT_GE(indice, 0);
        CBatteriaSect* b = c.tipo == cercato ? dynamic_cast<CBatteriaSect*>(offer_.GetSezione(indice))
                                             : mettiBatteria(c.tipo, indice);
        ASSERT_TRUE(b);
        auto* evap = dynamic_cast<CBatteriaEvapSect*>(b);
        b->Tgin = c.tgin;
        b->Umgin = c.umgin;
        b->TipoPotenza = c.tipoPotenza;
        b->ValoreRichiesto = c.valore;
        if (evap) evap->ValoreRichiestoEvap = c.valore;
        b->TIPOSELEZIONE = c.tipoSelezione;
        if (c.tipoSelezione == 0) b->TipoBatt = GeomP40;
        b->Ranghi = 0;
        CalcolaBatterieDellUnita(offer_);
        ASSERT_GT(b->Ranghi, 0) << b->GetMotivoPrezzoBatteria().toStdString();

        COffer loaded;
        ASSERT_TRUE(offer_.SaveOfferta());
        loaded.SetDatabases(&offerte_, nullptr, nullptr);
        loaded.TestMode = true;
        ASSERT_TRUE(loaded.LoadOfferta(offer_.IDOffer, -1, true));
        ASSERT_EQ(loaded.CaricaRigaConSezioni(offer_.IDOfferRighe, QString(), offerte_),
                  EsitoCaricamentoRiga::Caricata);
        auto* l = dynamic_cast<CBatteriaSect*>(loaded.GetSezione(indice));
        ASSERT_TRUE(l);
        EXPECT_EQ(l->GetStatoPrezzoBatteria(), StatoPrezzoBatteria::Calcolato)
            << l->GetMotivoPrezzoBatteria().toStdString();
        EXPECT_EQ(l->Sigla.toStdString(), b->Sigla.toStdString());
        EXPECT_EQ(l->TipoBatt, b->TipoBatt);
        EXPECT_EQ(l->Ranghi, b->Ranghi);
        EXPECT_EQ(l->NCircuiti, b->NCircuiti);
        EXPECT_NEAR(l->Potenza, b->Potenza, b->Potenza * 0.001);
        EXPECT_NEAR(l->Tgout, b->Tgout, 0.01);
        // The design as the load made it of the stored figure.
        const double progetto = c.tipoPotenza == 3 ? RoundTo(b->Tgout, 2) : RoundTo(b->Potenza / 860.0, 2);
        EXPECT_EQ(l->TipoPotenza, c.tipoPotenza);
        EXPECT_DOUBLE_EQ(evap ? dynamic_cast<CBatteriaEvapSect*>(l)->ValoreRichiestoEvap : l->ValoreRichiesto,
                         progetto);
    }
}
