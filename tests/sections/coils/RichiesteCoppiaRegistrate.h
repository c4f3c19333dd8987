#pragma once
// A coil component that passes every call to the one it wraps and keeps the
// requests of the pair's call 6, so a test can compare what two paths send.

#include "components/coilcalc/CoilComponent.h"

#include <memory>
#include <vector>

namespace zantest {

class RichiesteRegistrate : public zan::coilcalc::ICoilComponent {
public:
    explicit RichiesteRegistrate(std::unique_ptr<zan::coilcalc::ICoilComponent> vero)
        : vero_(std::move(vero)) {}
    // Hands the wrapped component back.
    std::unique_ptr<zan::coilcalc::ICoilComponent> Restituisci() { return std::move(vero_); }
    int Calcola(const zan::coilcalc::Richiesta& r, zan::coilcalc::Risultati& out,
                zan::coilcalc::BloccoErrore& e) override {
        return vero_->Calcola(r, out, e);
    }
    int CalcolaCoppia(const zan::coilcalc::RichiestaCoppia& r) override {
        richieste.push_back(r);
        return vero_->CalcolaCoppia(r);
    }
    int RisultatiDellaCoppia(double& zero, zan::coilcalc::RisultatiCoppia& r) override {
        return vero_->RisultatiDellaCoppia(zero, r);
    }
    int CasoEstivoCoppia(double& zero, zan::coilcalc::RisultatiCoppia& r) override {
        return vero_->CasoEstivoCoppia(zero, r);
    }
    double PrezzoBatteria(const QString& c, const zan::coilcalc::Richiesta& r, zan::coilcalc::Risultati& out,
                          zan::coilcalc::BloccoLavoroPrezzo& l) override {
        return vero_->PrezzoBatteria(c, r, out, l);
    }
    QString Versione() const override { return vero_->Versione(); }

    std::vector<zan::coilcalc::RichiestaCoppia> richieste;

private:
    std::unique_ptr<zan::coilcalc::ICoilComponent> vero_;
};

} // namespace zantest
