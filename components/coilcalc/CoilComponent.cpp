/*
 * Holds the one coil component of the process in a function-local static that starts as an unbound
 * one whose calls fail. SetCoilComponent swaps it and theCoilComponent hands out a reference to
 * what is held, so such a reference lasts past a swap only while the caller keeps the returned
 * previous component. The remaining functions preset result blocks to missing and turn a version
 * or a program folder into the form callers use.
 */
#include "components/coilcalc/CoilComponent.h"

#include <QDir>

namespace zan::coilcalc {

namespace {

// What stands in before start-up binds the component: every call fails.
class CComponenteNonLegato : public ICoilComponent {
public:
    int Calcola(const Richiesta&, Risultati&, BloccoErrore&) override { return 0; }
    // Below 0, since 0 is this call's success.
    int CalcolaCoppia(const RichiestaCoppia&) override { return -1; }
    int RisultatiDellaCoppia(double&, RisultatiCoppia&) override { return 0; }
    int CasoEstivoCoppia(double&, RisultatiCoppia&) override { return 0; }
    double PrezzoBatteria(const QString&, const Richiesta&, Risultati&, BloccoLavoroPrezzo&) override {
        return kPrezzoSenzaLibreria;
    }
    QString Versione() const override { return {}; }
};

std::unique_ptr<ICoilComponent>& componente() {
    static std::unique_ptr<ICoilComponent> c = std::make_unique<CComponenteNonLegato>();
    return c;
}

} // namespace

void PresetMancanti(Risultati& risultati) {
    risultati.fill(Valore::Mancante());
}

void PresetMancanti(RisultatiCoppia& risultati) {
    risultati.fill(Valore::Mancante());
}

ICoilComponent& theCoilComponent() {
    return *componente();
}

std::unique_ptr<ICoilComponent> SetCoilComponent(std::unique_ptr<ICoilComponent> component) {
    std::unique_ptr<ICoilComponent> previous = std::move(componente());
    componente() = component ? std::move(component) : std::make_unique<CComponenteNonLegato>();
    return previous;
}

int NumeroVersione(const QString& versione) {
    QString cifre = versione;
    cifre.remove(QLatin1Char('.'));
    bool ok = false;
    const int n = cifre.toInt(&ok);
    // Text that is no integer, or one too large for int, gives 0.
    return ok && n >= 0 ? n : 0;
}

QString CartellaPrezzi(const QString& cartellaProgramma) {
    return QDir(cartellaProgramma).absoluteFilePath(QStringLiteral("DBM DLL PREZZI"));
}

} // namespace zan::coilcalc
