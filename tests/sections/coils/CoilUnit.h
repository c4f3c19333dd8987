#pragma once
// A unit of the demo range with a water coil of our own in it: the demo
// unit's cooling coil (index 4) replaced by a CBatteriaSect of type 3 made
// directly (the kind registers no creator yet), bound to the unit's machine;
// and the figures of a calculated-looking coil, filled by hand.
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/framework/SectionTypes.h"
#include "tests/sections/ModelFixture.h"

namespace zantest {

class CoilUnit : public ModelFixture {
protected:
    static constexpr int kIndice = 4;

    void SetUp() override {
        ModelFixture::SetUp();
        if (HasFatalFailure()) return;
        offer_.SetDatabases(&offerte_, nullptr, nullptr);
        offer_.TestMode = true;
        QString error;
        ASSERT_TRUE(zan::BuildDemoUnit(offer_, 0, 7, &error)) << error.toStdString();
        coil_ = mettiBatteria(zan::SezBatteriaFredda, kIndice);
        ASSERT_TRUE(coil_);
    }

    // A coil of the type in place of the section at the index, with the
    // catalogue's options, bound to the unit's machine.
    zan::CBatteriaSect* mettiBatteria(int tipo, int indice) {
        auto* c = new zan::CBatteriaSect;
        c->SetTipoBatteria(tipo);
        c->Offerta = &offer_;
        c->CaricaAccessoriCatalogo();
        offer_.SetSezione(indice, c);
        offer_.UpdatePosizioniSezioni(false);
        c->SetMacchina(offer_.IDMacchina);
        return c;
    }

    // The figures a calculation leaves in a cooling coil (4 rows, P40,
    // 2.5 mm fins, water 7/12 degC), a few with more decimals than the row keeps.
    static void Calcolata(zan::CBatteriaSect& c) {
        c.Ranghi = 4;
        c.TipoBatt = 94;
        c.PassoAlette = 2.5;
        c.TipoTubo = 2;
        c.TipoAletta = 1;
        c.SelAletta = 1;
        c.TipoAl = 1;
        c.NCircuiti = 12;
        c.TipoCircuiti = 0;
        c.NBatt = 1;
        c.Spessore = 160;
        c.Collin = QStringLiteral("DN50");
        c.Collout = QStringLiteral("DN50");
        c.Sigla = QStringLiteral("P40 4R 24T(960) 1200A p.a.2.5 12C");
        c.TipoLiq = 1;
        c.Tlin = 7;
        c.Tlout = 12;
        c.TLOUT1 = 12.04;
        c.PortataLiq = 9134.567;
        c.PORTATALIQKG = 9121.4567;
        c.DpLiq = 31.256;
        c.Velliq = 1.214;
        c.Tgin = 30;
        c.Umgin = 50;
        c.UMGIN1 = 50;
        c.Tgout = 15.6;
        c.Umgout = 93.2;
        c.DpAir = 118.345;
        c.Velgas = 2.46;
        c.Potenza = 45678;
        c.Condensa = 18.42;
        c.RappST = 0.6449;
        c.Superficie = 41.2345;
        c.safety = 1;
        c.TipoPotenza = 3;
        c.ValoreRichiesto = 15.6;
        c.Separatore = 6;
        c.PiegaSeparatore = 3;
        c.TERMOSTATO = 1;
        c.MATTELAIO = 1;
        c.DISTANZIALE = 1;
        c.LENDISTANZIALE = 150;
        c.MATBAC = 2;
        c.STAMPAVERIFICA = 1;
        c.VERIFICA = 1;
        c.TIPOPOTENZAVER = 3;
        c.PORTATALIQVER = 2500;
        c.POTENZAVER = 21500.5;
        c.TGINVER = -5;
        c.UMGINVER = 80;
        c.TGOUTVER = 18.25;
        c.UMGOUTVER = 17.5;
        c.TLINVER = 45;
        c.TLOUTVER = 38.5;
        c.TEMPUSCITAFREDDAVER = -99;
        // What the row does not keep.
        c.AltezzaAlettata = 960;
        c.LunghezzaAlettata = 1200;
        c.PrezzoBatteria = 1234.5;
        c.PesoBatteria = 88.25;
        c.SpessoreAletta = 0.11;
        c.SpessoreTubo = 0.4;
    }

    zan::COffer offer_;
    zan::CBatteriaSect* coil_ = nullptr; // owned by the offer
};

} // namespace zantest
