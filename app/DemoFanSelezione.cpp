// The headless run's lines of the fan selection on the demo units.
#include "app/DemoFanSelezione.h"

#include "casing/UnitNoise.h"
#include "foundation/util/Numbers.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "sections/fans/FanLibrary.h"
#include "sections/fans/FanSelectLibrary.h"
#include "sections/fans/VentErP.h"
#include "sections/fans/VentFixture.h"
#include "sections/fans/VentMandata.h"
#include "sections/fans/VentilSelezione.h"

#include <cmath>

namespace zan {

namespace {

QString n(double v, int decimali) {
    return FormatNumber(std::isfinite(v) ? v : 0.0, decimali);
}

} // namespace

void PrintVentiSelezioneDemo(QTextStream& out) {
    out << "Fan selection on the demo units\n";
    if (!theFanLibrary.Legata())
        out << "  the first maker's library is not bound: its fans are not searched\n";
    if (!theFanSelectReady) out << "  the second maker's catalogue is not ready: its fans are not searched\n";
    const auto& range = VentiDemo();
    for (int k = 0; k < int(range.size()); ++k) {
        const VentDemo& d = range[size_t(k)];
        COffer o;
        o.TestMode = true;
        QString why;
        if (!BuildDemoUnit(o, d.taglia, 7, &why)) {
            out << "  " << d.nome << ": the unit cannot be built: " << why << "\n";
            continue;
        }
        CVentMandata* v = nullptr;
        for (int j = 0; j < o.GetNumSezioni() && !v; ++j)
            v = dynamic_cast<CVentMandata*>(o.GetSezione(j));
        if (!v) {
            out << "  " << d.nome << ": the demo unit has no fan section\n";
            continue;
        }
        // Headless: no message boxes (the selection keeps its messages back
        // for a unit of the test database; this unit is never saved).
        o.DatabaseTest = true;
        ImpostaScelteDemo(*v, d);
        // The page's first showing fills its selections from the section,
        // then "Seleziona" runs the selection.
        CVentilSelezione sel(*v);
        sel.OnInitialUpdate();
        sel.OnCalcola();
        out << "  " << d.nome << " (size " << o.sigla << ", " << (d.ditta == 3 ? "Ziehl-Abegg" : "COMEFRI")
            << ", kind " << v->GetValoreAccessorio(opzvent::GenereVentilatore) << "): " << n(v->portata, 0)
            << " m3/h at " << n(v->pressioneTotale, 0) << " Pa, " << sel.risultati.size() << " found";
        if (sel.risultati.empty() || !v->IsVentilatoreScelto()) {
            out << ", none taken\n";
            continue;
        }
        const infoFunzionamento& r = v->datiFunzionamento;
        v->LoadAttenuazione(1, 0);
        out << "\n    " << r.Designazione() << ": " << r.NFunzi() << " rpm, shaft " << n(r.kwfunz(), 3)
            << " kW, input " << n(v->GetPotenzaAssorbita(), 2) << " kW, efficiency "
            << n(v->GetRendimentoVentilatore(), 1) << " %, motor " << v->motore.Modello << " "
            << n(v->motore.kw, 2) << " kW, sound " << n(TotalePesatoA(v->spettroVentilatore.data()), 1)
            << " dB(A)\n";
        out << "    " << TestoEnergiaVentilatore(*v) << "\n";
    }
}

} // namespace zan
