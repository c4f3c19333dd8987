#pragma once
// The steam coil under test: a CBatteriaCondSect in the demo unit's coil
// place, the scripted coil component and the small catalogue of the water
// coil's calculation tests, and a result of the component with every figure
// the steam coil stores.
#include "sections/coils/BatteriaCondCalcolo.h"
#include "sections/coils/BatteriaCondSect.h"
#include "tests/sections/coils/BatteriaDump.h"
#include "tests/sections/coils/CalcoloFixture.h"

namespace zantest {

// A result of a steam coil: 3 bar, 133.5 C, 2 rows.
struct FigureVapore {
    double potenza = 120000, tgout = 40, portataKg = 230, prezzo = 900;
    int ranghi = 2, circuiti = 15;
    double tempCond = 133.54, pressione = 3.0, dpCondensa = 0.8;
};
inline zan::coilcalc::Risultati RisultatoVapore(const FigureVapore& f) {
    using zan::coilcalc::Valore;
    zan::coilcalc::Risultati r;
    zan::coilcalc::PresetMancanti(r);
    const auto n = [&](int pos, double v) { r[size_t(pos)] = Valore::DiNumero(v); };
    n(1, f.potenza);
    n(2, f.tgout);
    n(3, 18);
    n(5, f.tempCond);
    n(6, f.portataKg / 0.932);
    n(8, f.portataKg);
    n(10, 41.5);
    n(11, 1.9);
    n(13, 1200);
    n(14, 110);
    n(15, 165);
    n(17, 14.2);
    n(22, 1);
    n(23, 0);
    n(25, f.ranghi);
    n(26, f.circuiti);
    n(27, f.prezzo);
    n(28, 96);
    n(30, 0);
    n(31, 0);
    n(41, 0);
    n(45, f.tempCond);
    n(46, f.pressione);
    n(49, 62.5);
    n(50, f.dpCondensa);
    n(51, 50);
    n(52, 0.061);
    n(55, 1500);
    n(57, 1.5);
    n(58, 3500);
    n(59, 0.24);
    n(65, 69.28);
    n(66, 109.28);
    n(69, 1.5);
    n(70, 0);
    n(71, 0.2);
    n(73, 41.5);
    n(78, 0);
    n(79, 5);
    n(80, 140);
    n(81, -10);
    r[29] = Valore::DiTesto(QStringLiteral("BV P40 %1R 30T 1500x1200 2.5 %2C").arg(f.ranghi).arg(f.circuiti));
    r[33] = Valore::DiTesto(QStringLiteral("DN65"));
    r[34] = Valore::DiTesto(QStringLiteral("DN25"));
    return r;
}

class CondFixture : public CalcoloFixture {
protected:
    void SetUp() override {
        CalcoloFixture::SetUp();
        if (HasFatalFailure()) return;
        nuovaCond();
    }
    // A new steam coil in the unit's coil place: 1200 x 1500 mm, 10000 m3/h
    // at 10 C / 50 % heated to 40 C by steam of 3 bar, its own design (P40).
    void nuovaCond() {
        cond_ = new zan::CBatteriaCondSect;
        cond_->Offerta = &offer_;
        cond_->CaricaAccessoriCatalogo();
        offer_.SetSezione(kIndice, cond_);
        offer_.UpdatePosizioniSezioni(false);
        cond_->SetMacchina(offer_.IDMacchina);
        coil_ = cond_;
        offer_.PressioneAria = 101325;
        offer_.ParametriCalcolo.clear();
        Progetto();
    }
    void Progetto() {
        zan::CBatteriaCondSect& b = *cond_;
        b.Valida = 1;
        b.Alt1 = 1200;
        b.Base1 = 1500;
        b.PortataAria = 10000;
        b.Tgin = 10;
        b.Umgin = 50;
        b.PressioneVapore = 3;
        b.Tlin = 0;
        b.TipoPotenza = 3;
        b.ValoreRichiesto = 40;
        b.TIPOSELEZIONE = 0;
        b.TipoBatt = 94;
    }
    zan::EsitoCalcoloBatteria calcolaCond(QStringList* traccia = nullptr) {
        sel_ = zan::SelezioniDaSezioneCond(*cond_);
        zan::OpzioniCalcoloBatteria o;
        o.macchine = &cat_;
        o.traccia = traccia;
        return zan::CalcolaBatteriaCond(*cond_, sel_, nullptr, o);
    }
    // The component answers every request with the figures.
    void risponde(const FigureVapore& f = {}) {
        comp_->regola = [f](const zan::coilcalc::Richiesta&) { return RisultatoVapore(f); };
    }

    // The steam coil's own fields after the coil base's.
    static QString CampiVapore(const zan::CBatteriaCondSect& b) {
        QStringList r;
        r << DumpCampiBatteria(b);
        r << QStringLiteral("NCimp = %1").arg(b.NCimp);
        for (const auto& [nome, v] :
             std::initializer_list<std::pair<const char*, double>>{{"TempCond", b.TempCond},
                                                                   {"PressioneVapore", b.PressioneVapore},
                                                                   {"Surrisc", b.Surrisc},
                                                                   {"Sottoraff", b.Sottoraff},
                                                                   {"Dpliqc", b.Dpliqc}})
            r << QStringLiteral("%1 = %2").arg(QLatin1String(nome), valoreDump(v));
        return r.join(u'\n');
    }

    zan::CBatteriaCondSect* cond_ = nullptr; // owned by the offer
};

// A catalogue row of a steam coil: id, machine, rows, circuits, fin kind, face.
inline QString RigaVapore(int id, int macchina, int ranghi, int circuiti = 15, int aletta = 2,
                          int altezza = 1200, int larghezza = 1500, double prezzo = 700, double peso = 60) {
    return QStringLiteral(
               "%1, 2, %2, 'JOV V%3R', 94, 1, %4, 2.5, %3, %5, 0, %6, %7, 'JOV V%3R', %8, 0, %9, 0, "
               "%10, 4, 1, %11, 0, 0, 0, 0, 0, 0, %3, %5, %4, 2.5, 1, 0")
        .arg(id)
        .arg(macchina)
        .arg(ranghi)
        .arg(aletta)
        .arg(circuiti)
        .arg(altezza)
        .arg(larghezza)
        .arg(prezzo)
        .arg(peso)
        .arg(340000 + id)
        .arg(ranghi * 30);
}

} // namespace zantest
