// The headless run's line of the run-around coil recovery unit.
#include "app/DemoRigenerativo.h"

#include "app/DemoScambiatori.h"
#include "foundation/util/Numbers.h"
#include "offer/DemoRecuperi.h"
#include "offer/Offer.h"
#include "offer/OfferSettings.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/recovery/runaround/RecupRigenerativoSect.h"
#include "sections/recovery/runaround/calcolo/RisultatiRigenerativo.h"
#include "sections/recovery/runaround/calcolo/SceltaBatterie.h"

#include <cmath>

namespace zan {

namespace {

QString n(double v, int decimali) {
    return FormatNumber(std::isfinite(v) ? v : 0.0, decimali);
}

const char* livelloErP(short livello) {
    static const char* const kErP[] = {"none", "2016", "2018"};
    return livello >= 0 && livello <= 2 ? kErP[livello] : "none";
}

// One coil's row as the form shows it: outlet air, the two air drops and the power.
QString rigaBatteria(const char* nome, const RigaRisultatoRigenerativo& r) {
    return QStringLiteral("%1 out %2 C %3 %, air drops %4 Pa, %5 kW")
        .arg(QLatin1String(nome), r.celle[0], r.celle[1], r.celle[3], r.celle[6]);
}

} // namespace

bool BuildDemoRigenerativoCalcolato(COffer& offer, int sizeIndex, QString* error) {
    return BuildDemoUnitRigenerativo(
        offer, sizeIndex,
        [](CRecupRigenerativoSect& s, QString* motivo) {
            if (!s.Offerta) {
                if (motivo) *motivo = QStringLiteral("the section belongs to no unit");
                return false;
            }
            QStringList motivi;
            if (CalcolaRigenerativiDellUnita(*s.Offerta, &motivi)) return true;
            if (motivo) *motivo = motivi.join(QStringLiteral("; "));
            return false;
        },
        error);
}

void PrintRigenerativo(QTextStream& out, COffer& o) {
    CRecupRigenerativoSect* r = nullptr;
    for (CBaseSect* s : o.ListaSezioni)
        if (auto* x = dynamic_cast<CRecupRigenerativoSect*>(s)) r = x;
    if (!r) {
        out << "  no run-around section\n";
        return;
    }
    o.LoadComponentiStruttura();
    o.GetPrice(false, {}, true);
    const RisultatiMostratiRigenerativo m = RisultatiMostrati(*r);
    out << "  machine " << o.IDMacchina << ", " << n(o.GetPortata(r->Posizione), 0)
        << " m3/h; section at position " << r->Posizione << (r->Calcolata ? "" : " (not calculated)")
        << ": efficiency " << m.efficienza << " %, face velocity " << n(r->VelocitaFrontale, 2) << " m/s\n";
    out << "    " << rigaBatteria("RE", m.righe[RigaRE]) << "; " << rigaBatteria("FR", m.righe[RigaFR])
        << "; " << rigaBatteria("RM", m.righe[RigaRM]) << "\n";
    out << "    " << m.descrizioneRE << "; " << m.descrizioneRM << "; " << m.descrizioneFR << "\n";
    out << "    section drop " << n(r->GetPerditaCarico(0), 0) << " Pa (separator " << n(r->DPSeparatore, 0)
        << ", pack " << n(r->DPPacco, 0) << " Pa per coil), weight " << n(r->GetPeso(), 1)
        << " kg, section price " << n(CurrencyToDouble(r->Prezzo), 2) << " EUR";
    if (o.HasPrezzo())
        out << "; unit " << FormatNumber(CurrencyToDouble(o.PREZZO_LISTINO), 0) << " EUR\n";
    else
        out << "; unit not priced: " << o.MotivoPrezzo << "\n";
    const short livello = o.GetLivelloErP();
    out << "    Eurovent winter" << o.GetTestoClasseEurovent(0) << ", summer" << o.GetTestoClasseEurovent(1)
        << " (supply recovery efficiency " << n(o.Eurovent.Ingressi[0][8], 1) << " %); ErP "
        << livelloErP(livello) << " (heat recovery " << o.IsUnitaConRecupero() << ", SFPint "
        << n(o.DatiErP[12], 0) << ", limits 2016/2018 " << n(o.LimiteSFP2016, 0) << " / "
        << n(o.LimiteSFP2018, 0) << " W/(m3/s))\n";
}

void PrintRigenerativoDemo(QTextStream& out, std::shared_ptr<const IImpostazioniOfferta> impostazioni) {
    out << "Run-around coil recovery unit (Jov, product line 2; calculated and priced)\n";
    const int corrente = GetLineaProdotto() == 2 ? 2 : 1;
    if (corrente != 2 && !CaricaLineaDemo(2)) {
        out << "  the catalogue of product line 2 cannot be loaded\n";
        if (!CaricaLineaDemo(corrente))
            out << "  the catalogue of product line " << corrente << " cannot be loaded again\n";
        return;
    }
    {
        COffer o(std::move(impostazioni));
        o.TestMode = true;
        QString why;
        if (BuildDemoRigenerativoCalcolato(o, kTaglioDemoRigenerativo, &why))
            PrintRigenerativo(out, o);
        else
            out << "  cannot be built: " << why << "\n";
    }
    if (corrente != 2 && !CaricaLineaDemo(corrente))
        out << "  the catalogue of product line " << corrente << " cannot be loaded again\n";
}

} // namespace zan
