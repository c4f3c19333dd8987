#pragma once
// A run-around section under calculation: the demo unit of line 2 with its
// controls package set and a CRecupRigenerativoSect at its head, three coil
// rows of the P40 and P60 geometries, a scripted coil component that keeps
// every request and answers as the test says, texts that show their ids,
// and a view that records what the calculation asked of it.
#include "components/coilcalc/CoilBlocks.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "platform/db/Database.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/ConfigRecords.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTypes.h"
#include "sections/recovery/runaround/RecupRigenerativoSect.h"
#include "sections/recovery/runaround/calcolo/CalcoloRigenerativo.h"
#include "sections/recovery/runaround/calcolo/SceltaBatterie.h"
#include "tests/sections/ModelFixture.h"

#include <functional>
#include <vector>

namespace zantest {

// Texts that name their id; the limit texts carry their "(V1)".
inline QString TestoDiProva(int id) {
    if (id >= 102900 && id <= 102903) return QStringLiteral("T%1 (V1)").arg(id);
    return QStringLiteral("T%1").arg(id);
}

// The coil component as the test scripts it.
class ComponenteScriptato : public zan::coilcalc::ICoilComponent {
public:
    using Regola = std::function<int(const zan::coilcalc::Richiesta&, zan::coilcalc::Risultati&)>;
    int Calcola(const zan::coilcalc::Richiesta& r, zan::coilcalc::Risultati& out,
                zan::coilcalc::BloccoErrore&) override {
        singole.push_back(r);
        if (regola) return regola(r, out);
        out = RisultatoSingolo(r[1] + 10);
        return 1;
    }
    int CalcolaCoppia(const zan::coilcalc::RichiestaCoppia& r) override {
        coppie.push_back(r);
        return codiceCoppia;
    }
    int RisultatiDellaCoppia(double& zero, zan::coilcalc::RisultatiCoppia& out) override {
        ++liste;
        zero = 0;
        if (esitoLista != 0) out = lista;
        return esitoLista;
    }
    int CasoEstivoCoppia(double&, zan::coilcalc::RisultatiCoppia&) override { return 0; }
    double PrezzoBatteria(const QString&, const zan::coilcalc::Richiesta&, zan::coilcalc::Risultati&,
                          zan::coilcalc::BloccoLavoroPrezzo&) override {
        return 1000;
    }
    QString Versione() const override { return QStringLiteral("2.1.0.0"); }

    // A single coil's result: outlet air at tgout.
    static zan::coilcalc::Risultati RisultatoSingolo(double tgout) {
        using zan::coilcalc::Valore;
        zan::coilcalc::Risultati r;
        zan::coilcalc::PresetMancanti(r);
        const auto n = [&](int p, double v) { r[size_t(p)] = Valore::DiNumero(v); };
        n(1, 43000);
        n(2, tgout);
        n(3, 60);
        n(5, 11.5);
        n(6, 7400);
        n(10, 88.4);
        n(11, 21.2);
        n(17, 1.12);
        n(22, 0.81);
        n(24, 0);
        n(28, 95);
        n(52, 0.0412);
        n(73, 70.2);
        r[29] = Valore::DiTesto(QStringLiteral("BF P40 6R"));
        r[33] = Valore::DiTesto(QStringLiteral("DN40"));
        return r;
    }
    static zan::coilcalc::Risultati Fallimento(int codice) {
        zan::coilcalc::Risultati r;
        zan::coilcalc::PresetMancanti(r);
        r[24] = zan::coilcalc::Valore::DiNumero(codice);
        return r;
    }
    // The pair's list of a calculation.
    static zan::coilcalc::RisultatiCoppia ListaCoppia() {
        using zan::coilcalc::Valore;
        zan::coilcalc::RisultatiCoppia r;
        zan::coilcalc::PresetMancanti(r);
        const auto n = [&](int p, double v) { r[size_t(p)] = Valore::DiNumero(v); };
        n(0, -0.5634);
        n(1, 48.7);
        n(5, 18.4);
        n(6, 6400);
        n(9, 22.6);
        n(10, 62.1);
        n(11, 101.6);
        n(15, 0.87);
        n(20, 48.1);
        n(24, 17.9);
        n(25, 6390);
        n(28, 8.4);
        n(29, 71.0);
        n(30, 99.4);
        n(34, 1);
        n(46, 180);
        n(56, 178);
        n(66, 90.1);
        n(67, 88.7);
        r[16] = Valore::DiTesto(QStringLiteral("BF P40 8R A"));
        r[35] = Valore::DiTesto(QStringLiteral("BC P40 8R B"));
        return r;
    }

    int codiceCoppia = 0;
    int esitoLista = 1;
    zan::coilcalc::RisultatiCoppia lista = ListaCoppia();
    Regola regola;
    std::vector<zan::coilcalc::RichiestaCoppia> coppie;
    std::vector<zan::coilcalc::Richiesta> singole;
    int liste = 0;
};

// What the calculation and the coil choice asked of the form.
class VistaRegistrata : public zan::IVistaSceltaBatterie {
public:
    void ControlliASezione() override { ++controlliASezione; }
    void SezioneAControlli() override { ++sezioneAControlli; }
    void AvvisoRosso(const QString& t) override { avvisoRosso = t; }
    void MessaggioLimiti(const QString& t) override { limiti = t; }
    void SvuotaDescrizioni(bool soloPrima) override { descrizioniSvuotate = soloPrima ? 1 : 2; }
    void MostraRisultati() override { ++risultati; }
    void MostraVerifica() override { ++verifica; }
    void AggiornaEtichetta() override { ++etichetta; }
    void Messaggio(const QString& t) override { messaggi << t; }
    void AvvisaFinestra() override { ++finestra; }
    void InviaHint(long h) override { hint.push_back(h); }
    void AggiornaVentilatore(int p, bool) override { ventilatore.push_back(p); }
    void RiempiLista(int slot, const zan::ListaBatterie& l, int id) override {
        liste[size_t(slot)] = l;
        scelte[size_t(slot)] = id;
    }

    int controlliASezione = 0, sezioneAControlli = 0, risultati = 0, verifica = 0, etichetta = 0,
        finestra = 0;
    int descrizioniSvuotate = 0;
    QString avvisoRosso = QStringLiteral("(untouched)"), limiti;
    QStringList messaggi;
    std::vector<long> hint;
    std::vector<int> ventilatore;
    std::array<zan::ListaBatterie, 3> liste;
    std::array<int, 3> scelte{-2, -2, -2};
};

class RigenerativoFixture : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        if (HasFatalFailure()) return;
        offer_.SetDatabases(&offerte_, nullptr, nullptr);
        QString error;
        ASSERT_TRUE(zan::BuildDemoUnit(offer_, 0, 7, &error)) << error.toStdString();
        zan::SetLineaProdotto(2);
        offer_.REGOLAZIONE = 1;
        offer_.PressioneAria = 101325;
        s_ = mettiSezione(0);
        ASSERT_TRUE(s_);
        Righe(*s_);
        auto c = std::make_unique<ComponenteScriptato>();
        comp_ = c.get();
        previous_ = zan::coilcalc::SetCoilComponent(std::move(c));
        // The limit rows the tests give; none unless a test adds them.
        opzioni_.testi = TestoDiProva;
        opzioni_.limiti = &limiti_;
    }
    void TearDown() override {
        if (previous_) zan::coilcalc::SetCoilComponent(std::move(previous_));
        ModelFixture::TearDown();
    }

    // A run-around section at the index, bound to the unit's machine.
    zan::CRecupRigenerativoSect* mettiSezione(int indice) {
        auto* s = new zan::CRecupRigenerativoSect;
        s->Offerta = &offer_;
        s->CaricaAccessoriCatalogo();
        if (!offer_.InsertSezione(indice, s)) return nullptr;
        offer_.UpdatePosizioniSezioni(false);
        s->SetMacchina(offer_.IDMacchina);
        s->portata = 10000;
        return s;
    }

    // Coil RE and RM: P40, 1000 mm (25 tubes) by 1500 mm, 8 rows, 2.5 mm
    // fins; coil FR: P60, 960 mm by 1500 mm, 6 rows. Each row chosen.
    static zan::infoBattRecupero RigaP40() {
        zan::infoBattRecupero r;
        r.Geometria = 94;
        r.TipoTubo = 0;
        r.Aletta = 1;
        r.PassoAlette = 2.5;
        r.Ranghi = 8;
        r.Circuiti = 12;
        r.Valore10 = 1;
        r.AltezzaAlettata = 1000;
        r.LunghezzaAlettata = 1500;
        r.Valore30 = 0.123;
        r.Valore31 = 0.404;
        r.Valore32 = 0;
        r.Valore19 = 4;
        r.Valore20 = 1;
        return r;
    }
    static void Righe(zan::CRecupRigenerativoSect& s) {
        s.BattRE = {true, RigaP40()};
        s.BattRM = {true, RigaP40()};
        zan::infoBattRecupero fr = RigaP40();
        fr.Geometria = 1;
        fr.AltezzaAlettata = 960;
        fr.Ranghi = 6;
        fr.Circuiti = 16;
        fr.Valore32 = 1;
        s.BattFR = {true, fr};
    }

    zan::CCalcoloRigenerativo calcolo(zan::IVistaRigenerativo* v = nullptr) {
        return zan::CCalcoloRigenerativo(*s_, v ? v : &vista_, opzioni_);
    }
    zan::EsitoRigenerativo calcola() { return calcolo().OnCalcola(); }

public: // the tables of cases prepare the unit through the fixture
    zan::COffer offer_;
    zan::CRecupRigenerativoSect* s_ = nullptr;
    ComponenteScriptato* comp_ = nullptr;
    std::unique_ptr<zan::coilcalc::ICoilComponent> previous_;
    VistaRegistrata vista_;
    zan::OpzioniRigenerativo opzioni_;
    std::vector<zan::infoCfgLimiteCoil> limiti_;
};

// A limit row of section type 32.
inline zan::infoCfgLimiteCoil Limite(short tipo, double tamin, double tamax, double tfinmin = -10000,
                                     double tfinmax = 10000) {
    zan::infoCfgLimiteCoil l;
    l.SEZIONE = short(zan::SezRecuperatoreRigenerativo);
    l.TIPO = tipo;
    l.TAMIN = tamin;
    l.TAMAX = tamax;
    l.TFINMIN = tfinmin;
    l.TFINMAX = tfinmax;
    return l;
}

} // namespace zantest
