#pragma once
// The evaporator's calculation under test: the demo unit with a DX
// evaporator in its coil place, the scripted coil component of the water
// coil's tests, a small line-2 catalogue of evaporators.
#include "sections/coils/BatteriaEvapCalcolo.h"
#include "sections/coils/BatteriaEvapSect.h"
#include "tests/sections/coils/CalcoloFixture.h"

namespace zantest {

// A result of call 2 with the evaporator's figures besides the coil's.
inline zan::coilcalc::Risultati RisultatoEvap(const FigureRisultato& f, double portataKg = 950) {
    using zan::coilcalc::Valore;
    zan::coilcalc::Risultati r = Risultato(f);
    const auto n = [&](int pos, double v) { r[size_t(pos)] = Valore::DiNumero(v); };
    n(8, portataKg);
    n(21, 45);
    n(30, 2);
    n(31, 5);
    n(39, 1);
    n(41, 40);
    n(44, 28);
    n(46, 27.3);
    n(48, 9.9);
    n(50, 168.5);
    n(49, 62.5);
    r[40] = Valore::DiTesto(QStringLiteral("1x%1").arg(f.circuiti));
    r[34] = Valore::DiTesto(QStringLiteral("35 mm"));
    return r;
}

class EvapFixture : public CalcoloFixture {
protected:
    void SetUp() override {
        CalcoloFixture::SetUp();
        if (HasFatalFailure()) return;
        auto* e = new zan::CBatteriaEvapSect;
        e->Offerta = &offer_;
        e->CaricaAccessoriCatalogo();
        offer_.SetSezione(kIndice, e);
        offer_.UpdatePosizioniSezioni(false);
        e->SetMacchina(offer_.IDMacchina);
        evap_ = e;
        coil_ = e;
        Progetto();
    }
    // The demo state: 27 C 50 % air to 13.5 C, R410A at 7/45 C, P3012 as entered.
    void Progetto() {
        zan::CBatteriaEvapSect& b = *evap_;
        b.Valida = 1;
        b.Alt1 = 1200;
        b.Base1 = 1500;
        b.PortataAria = 10000;
        b.Tgin = 27;
        b.Umgin = 50;
        b.Tlin = 7;
        b.TempCondensazione = 45;
        b.TipoPotenza = 3;
        b.ValoreRichiestoEvap = 13.5;
        b.TIPOSELEZIONE = 0;
        b.TipoBatt = 2;
        b.TipoTubo = 3;
        b.TipoAletta = 0;
        b.PassoAlette = 2.5;
    }
    zan::EsitoCalcoloBatteria calcolaEvap(QStringList* traccia = nullptr,
                                          zan::IVistaBatteria* vista = nullptr) {
        sel_ = zan::SelezioniDaSezione(*evap_);
        zan::OpzioniCalcoloBatteria o;
        o.macchine = &cat_;
        o.traccia = traccia;
        return zan::CalcolaBatteriaEvap(*evap_, sel_, vista, o);
    }

    zan::CBatteriaEvapSect* evap_ = nullptr; // owned by the offer
};

// A line-2 evaporator row of [SEZIONE BATTERIA]: P3012, 0.6 mm copper tubes
// (tube kind 3), fin kind, 2.5 mm, rows, circuits, face, price, weight.
inline QString RigaEvap(int id, int macchina, int ranghi, int circuiti, int aletta = 1, int altezza = 1200,
                        int larghezza = 1500, double prezzo = 1500, double peso = 70) {
    return QStringLiteral("%1, 1, %2, 'JOV DX %3R-%4C', 2, 3, %5, 2.5, %3, %4, 0, %6, %7, 'JOV DX %3R-%4C', "
                          "%8, 0, %9, 0, %10, 4, 1, %11, 0, 0, 0, 0, 0, 0, %3, %4, %5, 2.5, 3, 0")
        .arg(id)
        .arg(macchina)
        .arg(ranghi)
        .arg(circuiti)
        .arg(aletta)
        .arg(altezza)
        .arg(larghezza)
        .arg(prezzo)
        .arg(peso)
        .arg(310000 + id)
        .arg(ranghi * 26);
}

} // namespace zantest
