// The headless run's lines of the demo fans' own figures.
#include "app/DemoFanCore.h"

#include "foundation/util/Numbers.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "sections/fans/VentErP.h"
#include "sections/fans/VentFixture.h"
#include "sections/fans/VentMandata.h"

#include <cmath>

namespace zan {

namespace {

QString n(double v, int decimali) {
    return FormatNumber(std::isfinite(v) ? v : 0.0, decimali);
}

// Why the unit counts no SFP at the fan.
QString senzaSfp(CVentMandata& v) {
    if (!v.IsVentilatoreScelto()) return QStringLiteral("no fan is chosen");
    if (v.prezzoVentilatore.IsFailedPrice())
        return QStringLiteral("the fan has no price (%1), so it is not valid")
            .arg(ChiavePrezzoVentilatore(v));
    if (!v.IsValida()) return QStringLiteral("the fan is not valid (outlet velocity)");
    if (!(v.potenzaFiltriPuliti > 0)) return QStringLiteral("no input power with clean filters");
    return QStringLiteral("no air flow at the fan");
}

} // namespace

CVentMandata* VentDemoNellaSuaUnita(COffer& o, int n, QString* why) {
    o.TestMode = true;
    if (!BuildDemoUnit(o, VentiDemo()[size_t(n)].taglia, 7, why)) return nullptr;
    CVentMandata* v = nullptr;
    for (int j = 0; j < o.GetNumSezioni() && !v; ++j)
        v = dynamic_cast<CVentMandata*>(o.GetSezione(j));
    if (!v) {
        if (why) *why = QStringLiteral("the demo unit has no fan section");
        return nullptr;
    }
    return ApplicaVentDemo(*v, n, why) ? v : nullptr;
}

void PrintVentiDatiDemo(QTextStream& out) {
    out << "Demo fans: working data, SFP, Eurovent class and ErP tier\n";
    static const char* const kErP[] = {"none", "2016", "2018"};
    const auto& range = VentiDemo();
    for (int k = 0; k < int(range.size()); ++k) {
        const VentDemo& d = range[size_t(k)];
        COffer o;
        QString why;
        CVentMandata* v = VentDemoNellaSuaUnita(o, k, &why);
        if (!v) {
            out << "  " << d.nome << ": cannot be built: " << why << "\n";
            continue;
        }
        const infoFunzionamento& r = v->datiFunzionamento;
        out << "  " << d.nome << " (size " << o.sigla << "): " << r.NomVent() << " ("
            << (v->ditta == 3 ? "Ziehl-Abegg" : "COMEFRI") << "), kind "
            << v->GetValoreAccessorio(opzvent::GenereVentilatore) << ", impeller " << r.Diametro() << " mm, "
            << n(v->portata, 0) << " m3/h at " << n(v->pressioneTotale, 0) << " Pa, " << r.NFunzi()
            << " rpm, shaft " << n(r.kwfunz(), 3) << " kW, input " << n(v->GetPotenzaAssorbita(), 2)
            << " kW (clean filters " << n(v->potenzaFiltriPuliti, 2) << "), efficiency "
            << n(v->GetRendimentoVentilatore(), 1) << " %, motor " << v->motore.Modello << " "
            << n(v->motore.kw, 2) << " kW, ErP year " << r.maxqui() << "\n";
        out << "    " << TestoEnergiaVentilatore(*v);
        if (!(o.CalcolaSFP(0, v->GetPosizione()) > 0)) out << " (no unit SFP: " << senzaSfp(*v) << ")";
        out << "\n";
        o.LoadComponentiStruttura();
        o.GetPrice(false, {}, true);
        if (!o.HasPrezzo()) {
            out << "    unit not priced: " << o.MotivoPrezzo << "\n";
            continue;
        }
        const short livello = o.GetLivelloErP();
        const double sfpInt = o.DatiErP[12];
        const QString inverno = o.GetTestoClasseEurovent(0);
        out << "    unit: Eurovent winter" << inverno
            << (inverno.trimmed() == QLatin1String("E") ? " (no class met)" : "") << ", summer"
            << o.GetTestoClasseEurovent(1) << "; SFPint "
            << (sfpInt > 0   ? n(sfpInt, 0) + QStringLiteral(" W/(m3/s)")
                : sfpInt < 0 ? QStringLiteral("- (does not apply: the unit has no supply filter correction)")
                             : QStringLiteral("-"))
            << "; fan efficiency " << n(o.RendimentoVentilatoreErP, 1) << " % (target "
            << n(o.RendimentoTargetErP, 1) << " %); ErP "
            << (livello >= 0 && livello <= 2 ? kErP[livello] : "none");
        if (!o.ECO)
            out << " (the unit computes no Ecodesign data)";
        else if (livello == 0 && o.RendimentoVentilatoreErP < o.RendimentoTargetErP)
            out << " (the fan's efficiency is below its target)";
        else if (livello == 0)
            out << " (SFPint above the limit " << n(o.LimiteSFP2018, 0) << ")";
        out << "\n";
    }
}

} // namespace zan
