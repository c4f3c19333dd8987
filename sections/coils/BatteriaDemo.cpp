#include "sections/coils/BatteriaDemo.h"

#include "components/coilcalc/CoilBlocks.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "sections/coils/BatteriaRichiesta.h"
#include "sections/coils/BatteriaSect.h"

#include <QTextStream>
#include <cmath>

namespace zan {

namespace {

// The face height sent: half of it above 2400 mm, whole tube pitches for P40
// and P25.
double AltezzaRichiesta(const CBatteriaSect& b) {
    double h = b.Alt1;
    if (h > 2400) h /= 2;
    if (b.TipoBatt == 94) h = std::floor(h / 40) * 40;
    if (b.TipoBatt == 113) h = std::floor(h / 25) * 25;
    return h;
}

// The design target of a coil without rows that the component can meet
// with the fewest rows: its request position and value; none (-1) for a
// coil whose design gives no target.
struct Obiettivo {
    int posizione = -1;
    double valore = 0;
};
Obiettivo ObiettivoDiProgetto(const CBatteriaSect& b) {
    const double v = b.ValoreRichiesto;
    if (!std::isfinite(v)) return {};
    switch (b.TipoPotenza) {
    case 1:
        return v > 0 ? Obiettivo{coilcalc::ric::PotenzaKcalh, v} : Obiettivo{};
    case 2:
        return v > 0 ? Obiettivo{coilcalc::ric::PotenzaKw, v} : Obiettivo{};
    case 3:
        return v != 0 ? Obiettivo{coilcalc::ric::TempUscitaAria, v} : Obiettivo{};
    default:
        return {};
    }
}

// One call of the coil component with the coil's inputs, the rows (0: the
// fewest that meet the target) and the circuits (0: chosen under the
// maximum fluid drop); the result stored. A coil the call leaves without a
// selection is not calculated, with the reason its price names.
bool CalcolaUnaVolta(CBatteriaSect& b, int ranghi, int circuiti, QString* why, Obiettivo obiettivo = {}) {
    using namespace coilcalc;
    auto fallisce = [&](const QString& motivo, const QString& testoCodice = {}) {
        if (why) *why = motivo;
        QString perche = theTextTable.TextOr(
            38340, QStringLiteral("Coil not calculated: its price, weight and finned sizes are not known"));
        if (!testoCodice.isEmpty()) perche += QStringLiteral(": ") + testoCodice;
        b.SetStatoPrezzoBatteria(StatoPrezzoBatteria::NonCalcolato, perche);
        return false;
    };
    COffer* o = b.Offerta;
    if (!o) return fallisce(QStringLiteral("the coil belongs to no unit"));
    if (b.Base1 <= 0 || b.Alt1 <= 0) return fallisce(QStringLiteral("the coil has no face"));
    if (!(b.PortataAria > 0)) return fallisce(QStringLiteral("the coil has no air flow"));

    Richiesta r{};
    r[ric::Geometria] = b.TipoBatt;
    r[ric::TempAria] = b.Tgin;
    r[ric::UmiditaRelativa] = b.Umgin;
    const double portata = b.NBatt == 2 ? b.PortataAria / 2 : b.PortataAria;
    r[ric::PortataAria] = PortataAriaComponente(portata, o->PressioneAria);
    r[ric::CodiceTubo] = 1;
    r[ric::Ranghi] = ranghi;
    if (obiettivo.posizione >= 0) r[size_t(obiettivo.posizione)] = obiettivo.valore;
    r[ric::Circuiti] = circuiti;
    r[ric::PassoAlette] = b.PassoAlette;
    r[ric::Larghezza] = b.Base1;
    r[ric::Altezza] = AltezzaRichiesta(b);
    r[ric::TempIngressoFluido] = b.Tlin;
    r[ric::TempUscitaFluido] = b.Tlout;
    r[ric::DpFluidoMax] = b.CIRCUITIDPMAX;
    if (b.PercGlicole > 0) {
        r[ric::TipoGlicole] = b.TipoGlic >= 2 ? 2 : 1;
        r[b.TipoGlic == 1 || b.TipoGlic == 3 ? ric::Glicole13 : ric::Glicole02] = b.PercGlicole;
    }
    r[ric::ParametroCalcolo] =
        !o->ParametriCalcolo.empty() && o->ParametriCalcolo[0] > 0 ? o->ParametriCalcolo[0] : 100;
    r[ric::Fluido] = 1;
    r[ric::Telaio] = CodiceTelaioRichiesta(b.MATTELAIO);
    r[ric::MoltiplicatorePrezzo] = CBatteriaSect::FattorePrezzoBatteria();
    r[ric::Famiglia] = 1;
    r[ric::MaterialeAlette] = b.TipoAl > 0 ? b.TipoAl : 1;
    r[ric::TipoCalcolo] = b.TIPOCALCOLO;

    Risultati risultati;
    PresetMancanti(risultati);
    BloccoErrore errore{};
    if (theCoilComponent().Calcola(r, risultati, errore) == 0) {
        const int codice = CodiceErrore(risultati);
        const int testo = TestoDelCodice(codice);
        const QString testoCodice = testo > 0 ? thePrintTextTable.Text(testo) : QString();
        return fallisce(QStringLiteral("the coil component refused the coil (code %1%2)")
                            .arg(codice)
                            .arg(testo > 0 ? QStringLiteral(": ") + testoCodice : QString()),
                        testoCodice);
    }
    int mancante = -1;
    if (!b.MemorizzaRisultato(risultati, false, &mancante))
        return fallisce(QStringLiteral("the coil component's result lacks position %1").arg(mancante));
    if (b.TipoAl <= 0) b.TipoAl = 1;
    b.Spessore = short(b.CalcolaSpessore(b.Spessore, b.ProfonditaPacco, QString(), QString()));
    b.ApplyCoeffEurovent(false, nullptr, nullptr);
    return true;
}

} // namespace

bool SelezioneDemoBatteria(CBatteriaSect& b, QString* why) {
    b.TipoPotenza = 4;
    b.ValoreRichiesto = b.IsRiscaldamento() ? kRanghiDemoCalda : kRanghiDemoFredda;
    b.Ranghi = 0;
    if (CalcolaUnaVolta(b, int(b.ValoreRichiesto), 0, why)) return true;
    b.Ranghi = 0;
    return false;
}

bool RicalcolaBatteriaCaricata(CBatteriaSect& b, QString* why) {
    if (b.Ranghi <= 0) {
        if (why) *why = QStringLiteral("the coil has no rows");
        return false;
    }
    return CalcolaUnaVolta(b, b.Ranghi, b.NCircuiti > 0 ? b.NCircuiti : 0, why);
}

void CalcolaBatterieDellUnita(COffer& unita) {
    for (CBaseSect* s : unita.ListaSezioni) {
        auto* b = dynamic_cast<CBatteriaSect*>(s);
        if (!b || (b->Ranghi > 0 && b->GetStatoPrezzoBatteria() == StatoPrezzoBatteria::Calcolato)) continue;
        if (b->Ranghi > 0) {
            RicalcolaBatteriaCaricata(*b);
            continue;
        }
        // A coil an edit left without rows keeps its design: its rows when
        // they are given, else its target met with the fewest rows; only a
        // coil whose design names neither takes the demo selection.
        const double v = b->ValoreRichiesto;
        if (b->TipoPotenza == 4 && v >= 1 && v <= 12) {
            if (!CalcolaUnaVolta(*b, int(v), 0, nullptr)) b->Ranghi = 0;
        } else if (const Obiettivo o = ObiettivoDiProgetto(*b); o.posizione >= 0) {
            if (!CalcolaUnaVolta(*b, 0, 0, nullptr, o)) b->Ranghi = 0;
        } else {
            SelezioneDemoBatteria(*b);
        }
    }
}

void PrintBatterieUnita(COffer& unita, QTextStream& out) {
    const auto n = [](double v, int decimali) { return FormatNumber(v, decimali); };
    for (CBaseSect* s : unita.ListaSezioni) {
        auto* b = dynamic_cast<CBatteriaSect*>(s);
        if (!b) continue;
        out << "pos " << b->Posizione << " " << b->GetNomeSezione(0) << ": ";
        if (b->GetStatoPrezzoBatteria() == StatoPrezzoBatteria::NonCalcolato || b->Ranghi < 1) {
            out << "not calculated (" << b->GetMotivoPrezzoBatteria() << ")\n";
            continue;
        }
        out << b->Sigla << "\n";
        out << "  " << b->Ranghi << " rows, " << b->NCircuiti << " circuits, finned "
            << n(b->LunghezzaAlettata, 0) << " x " << n(b->AltezzaAlettata, 0) << " mm, fins "
            << n(b->PassoAlette, 1) << " mm, length " << b->GetLunghezza() << " mm\n";
        out << "  air " << n(b->PortataAria, 0) << " m3/h " << n(b->Tgin, 1) << " C " << n(b->Umgin, 0)
            << " % -> " << n(b->Tgout, 1) << " C " << n(b->Umgout, 0) << " %, " << n(b->Potenza / 859.845, 2)
            << " kW, drop " << n(b->GetPerditaCarico(0), 1) << " Pa\n";
        out << "  water " << n(b->Tlin, 1) << " -> " << n(b->Tlout, 1) << " C, " << n(b->PortataLiq, 0)
            << " l/h, drop " << n(b->DpLiq, 1) << " kPa\n";
        out << "  article " << b->CodiceArticolo() << ", coil price " << n(b->PrezzoBatteria, 2)
            << " EUR, weight " << n(b->PesoBatteria, 1) << " kg"
            << (b->GetStatoPrezzoBatteria() == StatoPrezzoBatteria::PrezzoFallito
                    ? QStringLiteral(" (price failed: %1)").arg(b->GetMotivoPrezzoBatteria())
                    : QString())
            << "\n";
    }
}

} // namespace zan
