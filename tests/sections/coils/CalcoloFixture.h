#pragma once
// The water coil's calculation under test: the demo unit's cooling coil, the
// staged English texts, a scripted coil component that answers each request
// through a rule of the test and keeps every request it was sent, and a
// small catalogue of line-2 coils in a database of the machines schema.
#include "components/coilcalc/CoilBlocks.h"
#include "foundation/text/Language.h"
#include "platform/db/Database.h"
#include "platform/ui/Notifier.h"
#include "sections/coils/BatteriaCalcolo.h"
#include "sections/coils/BatteriaRichiesta.h"
#include "sections/framework/SectionCatalogue.h"
#include "tests/sections/coils/CoilUnit.h"
#include "tests/support/TestSupport.h"

#include <functional>
#include <vector>

namespace zantest {

// A result of call 2 with every figure the coil stores.
struct FigureRisultato {
    double potenza = 40000, tgout = 14, umgout = 90, dpLiq = 25, prezzo = 1500;
    int ranghi = 4, circuiti = 12;
    double tlout = 12, portata = 6900;
};
inline zan::coilcalc::Risultati Risultato(const FigureRisultato& f) {
    using zan::coilcalc::Valore;
    zan::coilcalc::Risultati r;
    zan::coilcalc::PresetMancanti(r);
    const auto n = [&](int pos, double v) { r[size_t(pos)] = Valore::DiNumero(v); };
    n(1, f.potenza);
    n(2, f.tgout);
    n(3, f.umgout);
    n(5, f.tlout);
    n(6, f.portata);
    n(8, f.portata * 0.998);
    n(10, 95);
    n(11, f.dpLiq);
    n(13, 1200);
    n(14, 160);
    n(15, 120);
    n(17, 1.1);
    n(22, 0.7);
    n(23, 12);
    n(25, f.ranghi);
    n(26, f.circuiti);
    n(27, f.prezzo);
    n(28, 80);
    n(49, 10);
    n(55, 1500);
    r[29] = Valore::DiTesto(QStringLiteral("TEST %1R %2C").arg(f.ranghi).arg(f.circuiti));
    r[33] = Valore::DiTesto(QStringLiteral("DN50"));
    r[34] = Valore::DiTesto(QStringLiteral("DN50"));
    return r;
}
inline zan::coilcalc::Risultati Fallimento(int codice) {
    zan::coilcalc::Risultati r;
    zan::coilcalc::PresetMancanti(r);
    r[24] = zan::coilcalc::Valore::DiNumero(codice);
    return r;
}

// The coil component as a rule: answers the request with a result, or with
// a failure (nothing: code 0 and an empty position 1).
class ComponenteRegola : public zan::coilcalc::ICoilComponent {
public:
    using Regola = std::function<std::optional<zan::coilcalc::Risultati>(const zan::coilcalc::Richiesta&)>;
    int Calcola(const zan::coilcalc::Richiesta& richiesta, zan::coilcalc::Risultati& risultati,
                zan::coilcalc::BloccoErrore&) override {
        richieste.push_back(richiesta);
        const std::optional<zan::coilcalc::Risultati> r = regola ? regola(richiesta) : std::nullopt;
        if (!r) return 0;
        risultati = *r;
        return risultati[24].IsNumero() ? 0 : 1;
    }
    int CalcolaCoppia(const zan::coilcalc::RichiestaCoppia&) override { return -1; }
    int RisultatiDellaCoppia(double&, zan::coilcalc::RisultatiCoppia&) override { return 0; }
    int CasoEstivoCoppia(double&, zan::coilcalc::RisultatiCoppia&) override { return 0; }
    double PrezzoBatteria(const QString&, const zan::coilcalc::Richiesta&, zan::coilcalc::Risultati&,
                          zan::coilcalc::BloccoLavoroPrezzo&) override {
        return 1000;
    }
    QString Versione() const override { return QStringLiteral("2.1.0.0"); }

    Regola regola;
    std::vector<zan::coilcalc::Richiesta> richieste;
};

class CalcoloFixture : public CoilUnit {
protected:
    void SetUp() override {
        CoilUnit::SetUp();
        if (HasFatalFailure()) return;
        zan::text::SetArchiveFolder(stage(QStringLiteral("archivi")));
        ASSERT_TRUE(theTextTable.Open(QStringLiteral("English"), 0));
        auto c = std::make_unique<ComponenteRegola>();
        comp_ = c.get();
        previous_ = zan::coilcalc::SetCoilComponent(std::move(c));
        Predefinita();
    }
    // A new cooling coil in the unit's coil place: 1200 x 1500 mm, 30/50 %
    // air to 14 C with 7/12 C water.
    void nuova() {
        coil_ = mettiBatteria(zan::SezBatteriaFredda, kIndice);
        offer_.PressioneAria = 101325;
        offer_.ParametriCalcolo.clear();
        Predefinita();
    }
    void Predefinita() {
        zan::CBatteriaSect& b = *coil_;
        b.Valida = 1;
        b.Alt1 = 1200;
        b.Base1 = 1500;
        b.PortataAria = 10000;
        b.Tgin = 30;
        b.Umgin = 50;
        b.Tlin = 7;
        b.Tlout = 12;
        b.TipoPotenza = 3;
        b.ValoreRichiesto = 14;
        b.CIRCUITIDPMAX = 40;
        b.TipoCircuiti = 0;
        b.TIPOSELEZIONE = 0;
        b.TIPOCALCOLO = 2;
        b.TipoBatt = 94;
        b.TipoTubo = 1;
    }
    void TearDown() override {
        zan::coilcalc::SetCoilComponent(std::move(previous_));
        theTextTable.Close();
        zan::text::SetArchiveFolder(QString());
        zan::SetLineaProdotto(1);
        CoilUnit::TearDown();
    }

    // A catalogue of the machines schema holding the rows given as value
    // lists of the 34 columns.
    bool catalogo(const QStringList& righe) {
        if (!cat_.open(path(QStringLiteral("cat.mdb")), zan::db::Access::Create)) return false;
        if (!cat_.execScript(
                QString::fromUtf8(readAll(source(QStringLiteral("data/db/macchine.schema.sql"))))))
            return false;
        for (const QString& r : righe)
            if (!cat_.execScript(QStringLiteral("INSERT INTO [SEZIONE BATTERIA] VALUES (%1);").arg(r)))
                return false;
        return true;
    }

    zan::EsitoCalcoloBatteria calcola(QStringList* traccia = nullptr) {
        sel_ = zan::SelezioniDaSezione(*coil_);
        zan::OpzioniCalcoloBatteria o;
        o.macchine = &cat_;
        o.traccia = traccia;
        return zan::CalcolaBatteria(*coil_, sel_, nullptr, o);
    }

    ComponenteRegola* comp_ = nullptr;
    std::unique_ptr<zan::coilcalc::ICoilComponent> previous_;
    zan::db::Database cat_;
    zan::SelezioniBatteria sel_;
};

// A catalogue row: id, type, machine, rows, circuits, fin kind, face, price, weight.
inline QString RigaCatalogo(int id, int tipo, int macchina, int ranghi, int circuiti, int aletta = 1,
                            int altezza = 640, int larghezza = 1000, double prezzo = 900, double peso = 55) {
    return QStringLiteral(
               "%1, %2, %3, 'JOV %4R-%5C', 94, 1, %6, 2.5, %4, %5, 0, %7, %8, 'JOV %4R-%5C', %9, 0, %10, 0, "
               "%11, 4, 1, %12, 0, 1.1, 6.3, 25, 6.3, 25, %4, %5, %6, 2.5, 1, 0")
        .arg(id)
        .arg(tipo)
        .arg(macchina)
        .arg(ranghi)
        .arg(circuiti)
        .arg(aletta)
        .arg(altezza)
        .arg(larghezza)
        .arg(prezzo)
        .arg(peso)
        .arg(300000 + id)
        .arg(ranghi * 30);
}

} // namespace zantest
