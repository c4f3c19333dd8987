#pragma once
// The checks of a water coil against a scripted coil component: a selected
// cooling coil (P40, 4 rows, 12 circuits, 1200 x 800 mm, 8640 m3/h, water
// 7 C at 9000 l/h) in a unit of that flow, the staged English texts, and a
// component that answers by a rule of the request and keeps every request.
#include "components/coilcalc/CoilBlocks.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/ui/Notifier.h"
#include "sections/coils/BatteriaSect.h"
#include "tests/support/TestSupport.h"

#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace zantest {

class ComponenteVerifica : public zan::coilcalc::ICoilComponent {
public:
    using Regola = std::function<int(const zan::coilcalc::Richiesta&, zan::coilcalc::Risultati&)>;
    int Calcola(const zan::coilcalc::Richiesta& r, zan::coilcalc::Risultati& ris,
                zan::coilcalc::BloccoErrore&) override {
        richieste.push_back(r);
        return regola ? regola(r, ris) : 0;
    }
    int CalcolaCoppia(const zan::coilcalc::RichiestaCoppia&) override { return -1; }
    int RisultatiDellaCoppia(double&, zan::coilcalc::RisultatiCoppia&) override { return 0; }
    int CasoEstivoCoppia(double&, zan::coilcalc::RisultatiCoppia&) override { return 0; }
    double PrezzoBatteria(const QString&, const zan::coilcalc::Richiesta&, zan::coilcalc::Risultati&,
                          zan::coilcalc::BloccoLavoroPrezzo&) override {
        return 0.01;
    }
    QString Versione() const override { return QStringLiteral("2.1.0.0"); }

    Regola regola;
    std::vector<zan::coilcalc::Richiesta> richieste;
};

// The figures of a rating at the given positions.
inline int Rating(zan::coilcalc::Risultati& ris, std::initializer_list<std::pair<int, double>> valori) {
    for (const auto& [pos, v] : valori)
        ris[size_t(pos)] = zan::coilcalc::Valore::DiNumero(v);
    return 1;
}
// A failed call with its code in result 24.
inline int Fallita(zan::coilcalc::Risultati& ris, int codice) {
    ris[zan::coilcalc::ris::CodiceErrore] = zan::coilcalc::Valore::DiNumero(codice);
    return 0;
}

// The non-zero positions of a request, "pos=value" in the C locale.
inline QString DumpRichiesta(const zan::coilcalc::Richiesta& r) {
    QStringList parti;
    for (size_t i = 0; i < r.size(); ++i)
        if (r[i] != 0) parti << QStringLiteral("%1=%2").arg(i).arg(QString::asprintf("%.10g", r[i]));
    return parti.join(QLatin1Char(' '));
}

class VerificaFixture : public ::testing::Test {
protected:
    void SetUp() override {
        zan::text::SetArchiveFolder(stage(QStringLiteral("archivi")));
        ASSERT_TRUE(theTextTable.Open(QStringLiteral("English"), 0));
        auto c = std::make_unique<ComponenteVerifica>();
        comp_ = c.get();
        previous_ = zan::coilcalc::SetCoilComponent(std::move(c));
        o_.TestMode = true;
        o_.Portata = 8640;
        o_.Base1 = 1200;
        o_.Alt1 = 800;
        b_.SetTipoBatteria(3);
        b_.Offerta = &o_;
        b_.Posizione = 1;
        b_.Valida = 1;
        b_.TipoBatt = 94;
        b_.Ranghi = 4;
        b_.NCircuiti = 12;
        b_.PassoAlette = 2.5;
        b_.TipoTubo = 1;
        b_.TipoAl = 1;
        b_.SelAletta = 120;
        b_.Base1 = 1200;
        b_.Alt1 = 800;
        b_.LunghezzaAlettata2 = 1200;
        b_.AltezzaAlettata2 = 800;
        b_.PortataAria = 8640;
        b_.Tgin = 30;
        b_.Umgin = 50;
        b_.Tlin = 7;
        b_.Tlout = 12;
        b_.PortataLiq = 9000;
        b_.Sigla = QStringLiteral("BF P40 4R 20T 1200x800 2.5 12C");
    }
    void TearDown() override {
        zan::coilcalc::SetCoilComponent(std::move(previous_));
        theTextTable.Close();
        zan::text::SetArchiveFolder(QString());
    }

    zan::COffer o_;
    zan::CBatteriaSect b_;
    ComponenteVerifica* comp_ = nullptr;
    std::unique_ptr<zan::coilcalc::ICoilComponent> previous_;
};

} // namespace zantest
