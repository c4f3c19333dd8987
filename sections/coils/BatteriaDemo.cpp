#include "sections/coils/BatteriaDemo.h"

#include "components/coilcalc/CoilBlocks.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "sections/coils/BatteriaCalcolo.h"
#include "sections/coils/BatteriaCondCalcolo.h"
#include "sections/coils/BatteriaCondSect.h"
#include "sections/coils/BatteriaElettricaCalcolo.h"
#include "sections/coils/BatteriaElettricaSect.h"
#include "sections/coils/BatteriaEvapCalcolo.h"
#include "sections/coils/BatteriaEvapSect.h"
#include "sections/coils/BatteriaListe.h"
#include "sections/coils/BatteriaRecuperoCalcolo.h"
#include "sections/coils/BatteriaRecuperoSect.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/coils/BatteriaSelezioni.h"
#include "sections/coils/BatteriaVerifica.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTypes.h"

#include <QTextStream>
#include <algorithm>
#include <cmath>

namespace zan {

namespace {

// The rise the demo heater is chosen for, K.
constexpr double kSaltoDemoElettrica = 10;

// The electric heater is rated by the heater solver on its own inlet (a
// loaded one on its stored design, as the page would), silent. A heater
// the solver does not rate keeps no price, with the reason its price names.
bool CalcolaElettricaSenzaVista(CBatteriaElettricaSect& s, QString* why) {
    int testo = 0, errore = 0;
    OpzioniCalcoloElettrica opzioni;
    opzioni.ricalcoloMassivo = true;
    opzioni.testo = &testo;
    opzioni.errore = &errore;
    const EsitoCalcoloElettrica esito = CalcolaBatteriaElettrica(s, nullptr, opzioni);
    if (esito == EsitoCalcoloElettrica::Calcolata) return true;
    QString perche = theTextTable.TextOr(
        40103, QStringLiteral("Heater not calculated: its sizes, price and weight are not known"));
    QString causa;
    if (errore > 0)
        causa = TestoErroreSolutore(errore);
    else if (testo > 0)
        causa = theTextTable.Text(testo).trimmed();
    if (!causa.isEmpty()) perche += QStringLiteral(": ") + causa;
    s.SetStatoPrezzoBatteria(StatoPrezzoBatteria::NonCalcolato, perche);
    if (why)
        *why = causa.isEmpty()
                   ? QStringLiteral("the heater calculation ended without a result (%1)").arg(int(esito))
                   : QStringLiteral("the heater solver gave no answer: %1").arg(causa);
    return false;
}

// A new heater takes the catalogue heater of the unit's face whose rise is
// nearest the demo's, then is rated.
bool SelezioneDemoElettrica(CBatteriaElettricaSect& s, QString* why) {
    std::vector<VocePotenzaElettrica> voci;
    if (!s.Offerta) {
        if (why) *why = QStringLiteral("the heater belongs to no unit");
        return false;
    }
    if (!VociPotenzaElettrica(*s.Offerta, voci, why)) return false;
    if (voci.empty()) {
        if (why) *why = QStringLiteral("no catalogue heater suits the unit's face");
        return false;
    }
    const double portata = s.PortataAria > 0 ? s.PortataAria : s.Offerta->GetPortata(s.Posizione);
    size_t scelta = 0;
    for (size_t i = 1; i < voci.size(); ++i)
        if (std::abs(SaltoVerifica(voci[i].kw, portata) - kSaltoDemoElettrica) <
            std::abs(SaltoVerifica(voci[scelta].kw, portata) - kSaltoDemoElettrica))
            scelta = i;
    ApplicaVocePotenza(s, voci[scelta], int(scelta));
    return CalcolaElettricaSenzaVista(s, why);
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

// A loaded coil's design target is the figure its calculation achieved, as
// the row keeps it: an outlet temperature to two decimals, a capacity in
// whole kcal/h or in kW to two decimals, on an inlet kept to two decimals
// too. A figure rounded past what the coil achieves would have the
// component take one row more (and another geometry's price win), so the
// target is eased by what those roundings can hide: a hundredth of a degree
// of the outlet, or the duty of a hundredth of a degree of the coil's air
// (with the kW figure's own rounding). Unless the user's first target lay
// within that of the achieved figure, the eased target lies between the
// two: the calculation takes the coil it took then. The catalogue of line 2
// keeps the target: it accepts with margins of its own and brings the
// result to the target.
double ProgettoCaricatoAllentato(const CBatteriaSect& b, double valore) {
    if (b.TIPOSELEZIONE == 1 && GetLineaProdotto() == 2) return valore;
    constexpr double kCentesimo = 0.01;                                        // K
    constexpr double kMezzoCentesimoKw = 0.005;                                // the kW figure's rounding
    constexpr double kCpAria = 1.006;                                          // kJ/(kg K)
    constexpr double kDensitaAria = 1.2;                                       // kg/m3
    const double portata = std::max(0.0, b.PortataAria) * kDensitaAria / 3600; // kg/s
    const double kwCentesimo = portata * kCpAria * kCentesimo;
    switch (b.TipoPotenza) {
    case 1:
        return valore - kwCentesimo * coilcalc::kKcalhPerKw;
    case 2:
        return valore - (kMezzoCentesimoKw + kwCentesimo);
    case 3:
        return b.IsRaffreddamento() ? valore + kCentesimo : valore - kCentesimo;
    default:
        return valore;
    }
}

} // namespace

bool SelezioneDemoBatteria(CBatteriaSect& b, QString* why) {
    if (auto* e = dynamic_cast<CBatteriaElettricaSect*>(&b)) return SelezioneDemoElettrica(*e, why);
    const auto progettoDemo = [&b](int tipoSelezione) {
        b.TipoPotenza = 4;
        b.ValoreRichiesto = dynamic_cast<const CBatteriaCondSect*>(&b) ? kRanghiDemoVapore
                            : b.IsRiscaldamento()                      ? kRanghiDemoCalda
                                                                       : kRanghiDemoFredda;
        if (auto* e = dynamic_cast<CBatteriaEvapSect*>(&b)) e->ValoreRichiestoEvap = b.ValoreRichiesto;
        b.Ranghi = 0;
        b.TIPOSELEZIONE = tipoSelezione;
    };
    // The automatic selection: the catalogue of line 2, the geometry the
    // face fits on line 1; a face that fits none keeps the coil's geometry.
    const bool lineaDue = GetLineaProdotto() == 2;
    const bool automatica = lineaDue || GeometriaAutomatica(b.Alt1);
    // An evaporator's P3012 takes whole tube pitches of 30 mm only: on a
    // face that fits no automatic geometry the demo takes its P25, which the
    // request fits to the face.
    if (!automatica && b.IdSezione == SezBatteriaEvap && b.TipoBatt == GeomP3012) b.TipoBatt = GeomP25;
    // A heating coil on the winter outdoor temperature but without its
    // humidity (a new coil's -5 °C and 0 %) would be rated dry and hand the
    // sections after it air with no moisture at all: it takes the outdoor
    // air's humidity too.
    if (b.IsRiscaldamento() && b.Umgin == 0 && b.TipoUmgin == 1 && b.Offerta &&
        b.Tgin == b.Offerta->TEMPINVESTERNA && b.Offerta->UMINVESTERNA > 0)
        b.Umgin = b.Offerta->UMINVESTERNA;
    progettoDemo(automatica ? 1 : 0);
    EsitoCalcoloBatteria esito = CalcolaSenzaVista(b, why);
    // A machine without catalogue coils of the type: the coil's geometry.
    if (lineaDue && esito == EsitoCalcoloBatteria::SenzaCatalogo) {
        progettoDemo(0);
        esito = CalcolaSenzaVista(b, why);
    }
    return esito == EsitoCalcoloBatteria::Calcolata && b.Ranghi > 0;
}

bool RicalcolaBatteriaCaricata(CBatteriaSect& b, QString* why) {
    if (auto* e = dynamic_cast<CBatteriaElettricaSect*>(&b)) {
        if (!(e->PotenzaElettrica > 0)) {
            if (why) *why = QStringLiteral("the heater has no power");
            return false;
        }
        return CalcolaElettricaSenzaVista(*e, why);
    }
    if (b.Ranghi <= 0) {
        if (why) *why = QStringLiteral("the coil has no rows");
        return false;
    }
    // The calculation runs on the eased target; the coil keeps the design
    // it was loaded with (unless the calculation set it, as the 60 C cap of
    // a heating target does).
    auto* evap = dynamic_cast<CBatteriaEvapSect*>(&b);
    double& valore = evap ? evap->ValoreRichiestoEvap : b.ValoreRichiesto;
    const double caricato = valore;
    const double allentato = ProgettoCaricatoAllentato(b, caricato);
    valore = allentato;
    const bool calcolata = CalcolaSenzaVista(b, why) == EsitoCalcoloBatteria::Calcolata && b.Ranghi > 0;
    if (valore == allentato) valore = caricato;
    return calcolata;
}

void IngressoDallaCatena(CBatteriaSect& b) {
    if (!b.Offerta || !b.Offerta->CALCOLATRATTAMENTI) return;
    if (auto* e = dynamic_cast<CBatteriaElettricaSect*>(&b))
        AggiornaTrattamentoElettrica(*e);
    else if (auto* v = dynamic_cast<CBatteriaCondSect*>(&b))
        AggiornaTrattamentoCond(*v);
    else if (auto* x = dynamic_cast<CBatteriaEvapSect*>(&b))
        AggiornaTrattamentoEvap(*x);
    else
        AggiornaTrattamentoBatteria(b);
}

namespace {

bool IsCoppia(const CBaseSect* s) {
    return dynamic_cast<const CBatteriaRecuperoSect*>(s) != nullptr;
}

} // namespace

void RicalcolaBatterieCaricate(COffer& unita) {
    bool coppie = false;
    for (CBaseSect* s : unita.ListaSezioni) {
        if (IsCoppia(s)) {
            coppie = true;
            continue;
        }
        if (auto* b = dynamic_cast<CBatteriaSect*>(s)) RicalcolaBatteriaCaricata(*b);
    }
    // A recovery pair is calculated once, from its outdoor coil.
    if (coppie) CalcolaCoppieDellUnita(unita);
}

void CalcolaBatterieDellUnita(COffer& unita) {
    bool coppieDaCalcolare = false;
    for (CBaseSect* s : unita.ListaSezioni) {
        if (const auto* c = dynamic_cast<const CBatteriaRecuperoSect*>(s)) {
            coppieDaCalcolare = coppieDaCalcolare || c->CalcoloValido == 0 ||
                                c->GetStatoPrezzoBatteria() == StatoPrezzoBatteria::NonCalcolato;
            continue;
        }
        auto* b = dynamic_cast<CBatteriaSect*>(s);
        if (auto* e = dynamic_cast<CBatteriaElettricaSect*>(b)) {
            // A heater is calculated again when the solver has not rated it
            // since it was loaded or changed; a new one takes the demo heater.
            if (e->Calcolata) continue;
            if (e->PotenzaElettrica > 0)
                CalcolaElettricaSenzaVista(*e, nullptr);
            else
                SelezioneDemoElettrica(*e, nullptr);
            continue;
        }
        if (!b || (b->Ranghi > 0 && b->GetStatoPrezzoBatteria() == StatoPrezzoBatteria::Calcolato)) continue;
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
    if (coppieDaCalcolare) CalcolaCoppieDellUnita(unita);
}

namespace {

// A heater as the headless run lists it: its code, power and stages, frame,
// air figures, isolator, price and weight.
void PrintElettrica(CBatteriaElettricaSect& e, QTextStream& out) {
    const auto n = [](double v, int decimali) { return FormatNumber(v, decimali); };
    out << "pos " << e.Posizione << " " << e.GetNomeSezione(0) << ": ";
    if (!e.Calcolata) {
        out << "not calculated (" << e.GetMotivoPrezzoBatteria() << ")\n";
        return;
    }
    out << e.SiglaResistenza << "\n";
    out << "  " << n(e.PotenzaElettrica, 2) << " kW in " << e.NumeroStadi << " stages, frame " << e.Base1
        << " x " << e.Alt1 << " mm, " << e.Spessore << " mm deep, " << e.Ranghi << " rows, length "
        << e.GetLunghezza() << " mm\n";
    out << "  air " << n(e.PortataAria, 0) << " m3/h " << n(e.Tgin, 1) << " C -> " << n(e.Tgout, 1)
        << " C (rise " << n(e.DeltaT, 2) << " K), drop " << n(e.GetPerditaCarico(0), 1) << " Pa\n";
    if (e.ConSezionatore)
        out << "  isolator switch " << e.Sezionatore.DescrInverter << " (" << e.Sezionatore.CodiceInverter
            << ", up to " << n(e.Sezionatore.KwInverter, 1) << " kW)\n";
    out << "  heater price " << n(e.PrezzoBatteria, 2) << " EUR, weight " << n(e.PesoBatteria, 1) << " kg\n";
}

// A coil of a recovery pair: its role, coil, air, the glycol loop, the
// recovery efficiency, price and weight.
void PrintCoppia(CBatteriaRecuperoSect& c, QTextStream& out) {
    const auto n = [](double v, int decimali) { return FormatNumber(v, decimali); };
    const bool esterna = c.TipoRecupero == CBatteriaRecuperoSect::kRuoloEsterna;
    out << "pos " << c.Posizione << " " << c.GetNomeSezione(0) << ", "
        << (esterna                                                  ? "outdoor-air coil"
            : c.TipoRecupero == CBatteriaRecuperoSect::kRuoloRipresa ? "return-air coil"
                                                                     : "no role")
        << ": ";
    if (c.CalcoloValido == 0 || c.GetStatoPrezzoBatteria() == StatoPrezzoBatteria::NonCalcolato) {
        const QString motivo = c.GetMotivoPrezzoBatteria();
        out << "not calculated ("
            << (motivo.isEmpty() ? QStringLiteral("the pair is not calculated") : motivo) << ")\n";
        return;
    }
    out << c.Sigla << "\n";
    out << "  " << c.Ranghi << " rows, " << c.NCircuiti << " circuits, finned " << n(c.LunghezzaAlettata, 0)
        << " x " << n(c.AltezzaAlettata, 0) << " mm, fins " << n(c.PassoAlette, 1) << " mm, face velocity "
        << n(c.Velgas, 2) << " m/s\n";
    out << "  air " << n(c.PortataAria, 0) << " m3/h " << n(c.Tgin, 1) << " C " << n(c.Umgin, 0) << " % -> "
        << n(c.Tgout, 1) << " C " << n(c.Umgout, 0) << " %, " << n(c.PotenzaRecupero / 860, 2) << " kW, drop "
        << n(c.DpAir, 1) << " Pa (" << n(c.GetDpAirCorretto(), 1) << " Pa at standard air)\n";
    out << "  loop " << n(c.PercGlicole, 0) << " % glycol " << n(c.Tlin, 2) << " -> " << n(c.Tlout, 2)
        << " C, " << n(c.PortataLiq, 0) << " l/h, drop " << n(c.DpLiq, 1) << " kPa\n";
    out << "  recovery efficiency " << n(c.GetEfficienzaRecupero(), 1) << " %";
    if (c.VERIFICA) out << ", summer " << n(std::abs(c.EfficienzaVerifica) * 100, 1) << " %";
    out << "\n";
    out << "  article " << c.CodiceArticolo() << ", coil price " << n(c.PrezzoBatteria, 2) << " EUR, weight "
        << n(c.PesoBatteria, 1) << " kg\n";
}

} // namespace

void PrintBatterieUnita(COffer& unita, QTextStream& out) {
    const auto n = [](double v, int decimali) { return FormatNumber(v, decimali); };
    for (CBaseSect* s : unita.ListaSezioni) {
        auto* b = dynamic_cast<CBatteriaSect*>(s);
        if (!b) continue;
        if (auto* e = dynamic_cast<CBatteriaElettricaSect*>(b)) {
            PrintElettrica(*e, out);
            continue;
        }
        if (auto* c = dynamic_cast<CBatteriaRecuperoSect*>(b)) {
            PrintCoppia(*c, out);
            continue;
        }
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
        else if (const auto* e = dynamic_cast<const CBatteriaEvapSect*>(b))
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
