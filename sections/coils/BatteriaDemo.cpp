#include "sections/coils/BatteriaDemo.h"

#include "components/coilcalc/CoilBlocks.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "sections/coils/BatteriaCalcolo.h"
#include "sections/coils/BatteriaCondCalcolo.h"
#include "sections/coils/BatteriaCondSect.h"
#include "sections/coils/BatteriaEvapCalcolo.h"
#include "sections/coils/BatteriaEvapSect.h"
#include "sections/coils/BatteriaListe.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/coils/BatteriaSelezioni.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTypes.h"

#include <QTextStream>
#include <cmath>

namespace zan {

namespace {

// The electric heater is a coil section, but the heater solver rates it
// from its view: the coil component's calculation never runs on it.
bool DelComponente(const CBatteriaSect& b) {
    return b.IdSezione != SezBatteriaElettrica;
}

// A coil without rows whose design names a target (a capacity or an outlet
// temperature) or its rows: the calculation can run on it as it stands.
bool HaProgetto(const CBatteriaSect& b) {
    const auto* evap = dynamic_cast<const CBatteriaEvapSect*>(&b);
    const double v = evap ? evap->ValoreRichiestoEvap : b.ValoreRichiesto;
    if (!std::isfinite(v)) return false;
    switch (b.TipoPotenza) {
    case 1:
    case 2:
        return v > 0;
    case 3:
        return v != 0;
    case 4:
        return v >= 1 && v <= 12;
    default:
        return false;
    }
}

// The water coil's calculation without a view, as a unit recalculated while
// it loads runs it (no hints, no fan refresh); the selections from the
// coil's own fields. A coil the run leaves without a stored result is not
// calculated, with the reason its price names; its design and rows stay as
// the calculation left them.
EsitoCalcoloBatteria CalcolaSenzaVista(CBatteriaSect& b, QString* why) {
    EsitoCalcoloBatteria esito = EsitoCalcoloBatteria::ErroreComponente;
    int codice = 0;
    if (b.Offerta) {
        OpzioniCalcoloBatteria opzioni;
        opzioni.ricalcoloMassivo = true;
        opzioni.codiceErrore = &codice;
        if (auto* vapore = dynamic_cast<CBatteriaCondSect*>(&b)) {
            // A steam coil runs its own calculation, the fin rule included.
            SelezioniBatteria selezioni = SelezioniDaSezioneCond(*vapore);
            esito = CalcolaBatteriaCond(*vapore, selezioni, nullptr, opzioni);
        } else if (auto* evap = dynamic_cast<CBatteriaEvapSect*>(&b)) {
            SelezioniBatteria selezioni = SelezioniDaSezione(b);
            esito = CalcolaBatteriaEvap(*evap, selezioni, nullptr, opzioni);
        } else {
            // Smooth tubes have no fins to choose: the 2.5 mm pitch and the
            // first fin, as the page shows them before it calculates.
            if (b.TUBOLISCIO) {
                b.PassoAlette = 2.5;
                b.TipoAletta = 0;
                const ListeGeometria l = FillListeBatteria(b.TipoBatt, GetLineaProdotto(), 1, b.IdSezione);
                if (!l.alette.empty()) MemorizzaAletta(b, l.alette[0].dati);
            }
            SelezioniBatteria selezioni = SelezioniDaSezione(b);
            esito = CalcolaBatteria(b, selezioni, nullptr, opzioni);
        }
        // The face-velocity rules the page applies to every result: an
        // exposed cooling coil above 3 m/s is refused (102755).
        const bool calcolata = esito == EsitoCalcoloBatteria::Calcolata && b.Ranghi > 0 &&
                               b.GetStatoPrezzoBatteria() == StatoPrezzoBatteria::Calcolato;
        if (calcolata && !AvvisiVelocita(b, false)) return esito;
        if (calcolata) esito = EsitoCalcoloBatteria::Invalidata;
    }
    // The price names the component's text of its code when a call failed,
    // or the refusal's text.
    QString perche = theTextTable.TextOr(
        38340, QStringLiteral("Coil not calculated: its price, weight and finned sizes are not known"));
    if (esito == EsitoCalcoloBatteria::Invalidata && b.IdMessaggio > 0)
        perche += QStringLiteral(": ") + theTextTable.Text(b.IdMessaggio);
    const int testo =
        esito == EsitoCalcoloBatteria::ErroreComponente && codice != 0 ? coilcalc::TestoDelCodice(codice) : 0;
    if (testo > 0) perche += QStringLiteral(": ") + thePrintTextTable.Text(testo);
    b.SetStatoPrezzoBatteria(StatoPrezzoBatteria::NonCalcolato, perche);
    if (why) {
        if (!b.Offerta)
            *why = QStringLiteral("the coil belongs to no unit");
        else if (codice != 0)
            *why = QStringLiteral("the coil component refused the coil (code %1)").arg(codice);
        else
            *why = QStringLiteral("the coil calculation ended without a result (%1)").arg(int(esito));
    }
    return esito;
}

} // namespace

bool SelezioneDemoBatteria(CBatteriaSect& b, QString* why) {
    if (!DelComponente(b)) {
        if (why) *why = QStringLiteral("an electric heater is rated by the heater solver");
        return false;
    }
    const auto progettoDemo = [&b](int tipoSelezione) {
        b.TipoPotenza = 4;
        b.ValoreRichiesto = b.IsRiscaldamento() ? kRanghiDemoCalda : kRanghiDemoFredda;
        if (auto* e = dynamic_cast<CBatteriaEvapSect*>(&b)) e->ValoreRichiestoEvap = b.ValoreRichiesto;
        b.Ranghi = 0;
        b.TIPOSELEZIONE = tipoSelezione;
    };
    // The automatic selection: the catalogue of line 2, the geometry the
    // face fits on line 1; a face that fits none keeps the coil's geometry.
    const bool lineaDue = GetLineaProdotto() == 2;
    progettoDemo(lineaDue || GeometriaAutomatica(b.Alt1) ? 1 : 0);
    EsitoCalcoloBatteria esito = CalcolaSenzaVista(b, why);
    // A machine without catalogue coils of the type: the coil's geometry.
    if (lineaDue && esito == EsitoCalcoloBatteria::SenzaCatalogo) {
        progettoDemo(0);
        esito = CalcolaSenzaVista(b, why);
    }
    return esito == EsitoCalcoloBatteria::Calcolata && b.Ranghi > 0;
}

bool RicalcolaBatteriaCaricata(CBatteriaSect& b, QString* why) {
    if (!DelComponente(b)) {
        if (why) *why = QStringLiteral("an electric heater is rated by the heater solver");
        return false;
    }
    if (b.Ranghi <= 0) {
        if (why) *why = QStringLiteral("the coil has no rows");
        return false;
    }
    return CalcolaSenzaVista(b, why) == EsitoCalcoloBatteria::Calcolata && b.Ranghi > 0;
}

void RicalcolaBatterieCaricate(COffer& unita) {
    for (CBaseSect* s : unita.ListaSezioni)
        if (auto* b = dynamic_cast<CBatteriaSect*>(s)) RicalcolaBatteriaCaricata(*b);
}

void CalcolaBatterieDellUnita(COffer& unita) {
    for (CBaseSect* s : unita.ListaSezioni) {
        auto* b = dynamic_cast<CBatteriaSect*>(s);
        if (!b || !DelComponente(*b) ||
            (b->Ranghi > 0 && b->GetStatoPrezzoBatteria() == StatoPrezzoBatteria::Calcolato))
            continue;
        // A steam coil without its steam pressure or temperature waits for
        // its page, which asks for them: no design of ours can give them.
        if (const auto* v = dynamic_cast<const CBatteriaCondSect*>(b);
            v && !(v->PressioneVapore > 0) && !(v->Tlin > 0))
            continue;
        // A loaded coil or one an edit left without rows is calculated on
        // its own design; only a coil whose design names neither a target
        // nor its rows (a new coil) takes the demo design.
        if (b->Ranghi > 0 || HaProgetto(*b))
            CalcolaSenzaVista(*b, nullptr);
        else
            SelezioneDemoBatteria(*b);
    }
}

void PrintBatterieUnita(COffer& unita, QTextStream& out) {
    const auto n = [](double v, int decimali) { return FormatNumber(v, decimali); };
    for (CBaseSect* s : unita.ListaSezioni) {
        auto* b = dynamic_cast<CBatteriaSect*>(s);
        if (!b || !DelComponente(*b)) continue;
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
        if (const auto* v = dynamic_cast<const CBatteriaCondSect*>(b))
            out << "  steam " << n(v->PressioneVapore, 2) << " bar " << n(v->TempCond, 1) << " C, "
                << n(v->PortataLiq, 1) << " kg/h, drop " << n(v->DpLiq, 1) << " kPa\n";
        if (const auto* e = dynamic_cast<const CBatteriaEvapSect*>(b))
            out << "  " << e->NomeRefrigerante << " evaporating " << n(e->Tlin, 1) << " C ("
                << n(e->PresEvap, 2) << " bar), condensing " << n(e->TempCondensazione, 1) << " C, "
                << n(e->PortataLiq, 1) << " kg/h, drop " << n(e->DpLiq, 1) << " kPa\n";
        else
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
