#include "offer/DemoUnit.h"

#include "casing/CasingDump.h"
#include "foundation/util/Numbers.h"
#include "offer/DemoRecuperi.h"
#include "offer/Offer.h"
#include "platform/db/Recordset.h"
#include "sections/coils/BatteriaCondSect.h"
#include "sections/coils/BatteriaDemo.h"
#include "sections/coils/BatteriaListe.h"
#include "sections/coils/BatteriaRecuperoCalcolo.h"
#include "sections/coils/BatteriaRecuperoSect.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/fans/VentFixture.h"
#include "sections/fans/VentMandata.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/mixing/CamereMiscela.h"
#include "sections/recovery/plate/RecupStaticoSect.h"
#include "sections/recovery/plate/RegoleStatico.h"
#include "sections/recovery/plate/selection/SelezioneStatico.h"
#include "sections/recovery/rotary/RecupRotativoSect.h"
#include "sections/recovery/rotary/selection/SelezioneRotativo.h"
#include "sections/recovery/runaround/RecupRigenerativoSect.h"
#include "sections/silencer/Silenziatore.h"

#include <QDir>
#include <functional>

namespace zan {

std::vector<DemoSize> DemoSizes() {
    std::vector<DemoSize> sizes;
    db::Recordset rs;
    // The model code of a size: its series, a blank, its designation.
    if (!rs.open(
            theCatalogoSezioni().Macchine(),
            QStringLiteral("SELECT M.IDMACCHINA, M.SIGLA, M.B1, M.H1, M.PORTATANOM, S.SIGLA, M.HMacchina, "
                           "M.BMacchina FROM MACCHINE M "
                           "LEFT JOIN [SERIE MACCHINE] S ON S.IDSERIE = M.IDSERIE ORDER BY M.IDSERIE, "
                           "M.NUMEROMACCHINA")))
        return sizes;
    // A size whose machine id, net passage or nominal flow does not fit its
    // field is no size of the series.
    for (; rs.hasRow(); rs.moveNext()) {
        short base1 = 0, alt1 = 0, hMacchina = 0, bMacchina = 0;
        int portata = 0, idMacchina = 0;
        if (rs.read(3, base1) == db::ColumnStatus::DataOverflow ||
            rs.read(7, hMacchina) == db::ColumnStatus::DataOverflow ||
            rs.read(8, bMacchina) == db::ColumnStatus::DataOverflow ||
            rs.read(4, alt1) == db::ColumnStatus::DataOverflow ||
            rs.read(5, portata) == db::ColumnStatus::DataOverflow ||
            rs.read(1, idMacchina) == db::ColumnStatus::DataOverflow) {
            if (const auto info = db::takeErrorInfo())
                qWarning("MACCHINE: a size left out: %s", qPrintable(info->description));
            continue;
        }
        const QString serie = rs.toText(6);
        sizes.push_back({serie.isEmpty() ? rs.toText(2) : serie + QLatin1Char(' ') + rs.toText(2), base1,
                         alt1, portata, idMacchina, hMacchina, bMacchina});
    }
    return sizes;
}

namespace {
// The kinds of the demo unit and the option values chosen from the catalogue.
struct DemoKind {
    int tipo;
    std::vector<std::pair<int, int>> opzioni;
    // What the user types on the section's page before it calculates.
    std::function<void(CBaseSect&)> dati = {};
};
const std::vector<DemoKind>& demoKinds() {
    static const std::vector<DemoKind> kinds = {
        {SezPlenum, {{850, 852}}},              // inlet plenum with an inspection door
        {SezCameraMiscela, {{22, 53}}},         // mixing box, damper with a protection grille
        {SezFiltroCella, {{127, 677}}},         // panel filter G4 with a manometer
        {SezFiltroTasca, {{6, 494}, {3, 436}}}, // bag filter F9 with pre-filter
        {SezBatteriaFredda, {}},                // cooling coil
        {SezVentilatore, {{57, 816}}},          // fan with an outlet damper
        {SezPlenum, {{853, 855}}},              // outlet plenum with a lamp
    };
    return kinds;
}

// The other kinds of the demo units.
const DemoKind kMiscelaRipresa{SezCameraMiscela3, {}};        // recirculation damper between the lines
const DemoKind kUmidificatore{SezUmidifVapore, {{850, 852}}}; // steam humidifier with an inspection door
// The plate exchanger of the stacked twelve-section unit, with a by-pass
// damper, selected as its form selects it (maker 1, the cheapest row).
void SelezionaPiastraDodici(CBaseSect& s);
const DemoKind kRecuperatore{SezRecuperatoreStatico, {{867, 869}, {86, 231}}, SelezionaPiastraDodici};
// The largest nominal flow (m3/h) of the twelve-section unit: stacked, it
// takes no exchanger taller than 1300 mm, and the demo range's packs of that
// height serve no more.
constexpr int kPortataMaxDodici = 10000;
const DemoKind kGiunzione{SezGiunzione, {}};         // junction between two modules
const DemoKind kBatteriaCalda{SezBatteriaCalda, {}}; // heating coil
const DemoKind kFiltroCella{SezFiltroCella, {}};     // panel filter G4
const DemoKind kPlenumIngresso{SezPlenum, {}};       // inlet plenum
const DemoKind kVentilatore{SezVentilatore, {}};     // fan
const DemoKind kBatteriaVapore{SezBatteriaCond, {}, [](CBaseSect& s) {
                                   // steam at 2 bar absolute, the page's one geometry
                                   if (auto* v = dynamic_cast<CBatteriaCondSect*>(&s)) {
                                       v->PressioneVapore = 2;
                                       v->TipoBatt = GeomP40;
                                   }
                               }};
const DemoKind kBatteriaEvap{SezBatteriaEvap, {}}; // direct-expansion evaporator (R410A)
// The run-around pair's two coils, the role's air as the pair's page gives
// it: the unit's winter outdoor air against return air at 20 C / 50 %, the
// summer check on.
void CoppiaDemo(CBaseSect& b, int ruolo) {
    auto* s = dynamic_cast<CBatteriaRecuperoSect*>(&b);
    if (!s) return;
    const COffer* o = s->Offerta;
    const double tEsterna = o ? o->TEMPINVESTERNA : -5,
                 uEsterna = o && o->UMINVESTERNA > 0 ? o->UMINVESTERNA : 80;
    const bool esterna = ruolo == CBatteriaRecuperoSect::kRuoloEsterna;
    s->TipoRecupero = ruolo;
    // The page's defaults of a role: P40 and 2.5 mm fins in both rows, the
    // section's rows; a face of whole tubes.
    s->TipoBatt = s->TipoBattRec = 94;
    s->PassoAlette = s->PassoAletteRec = 2.5;
    s->TipoAletta = s->TipoAlettaRec = 0;
    s->Ranghi = s->RanghiRec = short(s->RanghiDefault);
    s->Alt1 = short(AltezzaInTubi(s->Alt1, s->TipoBatt));
    s->ModoBatteria = esterna ? 1 : 2;
    s->TRATINVERNO = esterna ? 1 : 0;
    s->Tgin = esterna ? tEsterna : 20;
    s->Umgin = esterna ? uEsterna : 50;
    s->TginRec = esterna ? 20 : tEsterna;
    s->UmginRec = esterna ? 50 : uEsterna;
    s->PortataRec = s->PortataAria;
    s->BaseRec = s->Base1;
    s->AltezzaRec = s->Alt1;
    s->CONVASCA = esterna ? 0 : 1;
    s->VERIFICA = 1;
    s->TginEstate = esterna ? 32 : 26;
    s->UmginEstate = esterna ? 40 : 50;
    s->TginRecEstate = esterna ? 26 : 32;
    s->UmginRecEstate = esterna ? 50 : 40;
}
const DemoKind kRecuperoEsterna{SezBatteriaRecupero, {}, [](CBaseSect& s) { CoppiaDemo(s, 0); }};
const DemoKind kRecuperoRipresa{SezBatteriaRecupero, {}, [](CBaseSect& s) { CoppiaDemo(s, 1); }};
const DemoKind kBatteriaElettrica{SezBatteriaElettrica, {}}; // electric heater
// The boxes with linked boxes and the filter kinds of the mixing units.
const DemoKind kMiscela2{SezCameraMiscela2,
                         {{26, 63}, {22, 53}}}; // outdoor air at the end wall, return on the roof
const DemoKind kMiscela3{SezCameraMiscela3, {{41, 94}}, [](CBaseSect& s) {
                             // exhaust at the side, outdoor air on the roof, recirculation fitted
                             if (auto* c = dynamic_cast<CCamereMiscela*>(&s)) {
                                 if (CCamereMiscela* c3 = c->GetCamera(3)) c3->SetValoreAccessorio(41, 93);
                                 if (CCamereMiscela* c2 = c->GetCamera(2)) c2->SetValoreAccessorio(43, 537);
                             }
                         }};
const DemoKind kFiltroCellaTasca{SezFiltroCellaTasca, {}}; // panel and bag filter
const DemoKind kFiltroAssoluto{SezFiltroAssoluto, {}};     // absolute filter
const DemoKind kFiltroCarbone{SezFiltroCarbone, {}};       // activated-carbon filter
const DemoKind kIspezione{SezIspezione, {}};               // inspection section, before the absolute filter

// One section of a demo unit: its kind and whether it lies on the upper deck.
struct DemoPosto {
    const DemoKind* kind;
    bool sopra = false;
};

// The kind of the single-deck unit of the type, nullptr for another type.
// The last one of the type: the inlet and the outlet plenum share a type,
// and the units ask for the outlet one.
const DemoKind* kindDi(int tipo) {
    const auto& kinds = demoKinds();
    for (auto k = kinds.rbegin(); k != kinds.rend(); ++k)
        if (k->tipo == tipo) return &*k;
    return nullptr;
}

// Resets the offer to a unit of the size; false with the reason.
bool preparaUnita(COffer& o, int sizeIndex, QString* why) {
    const auto& sizes = DemoSizes();
    if (!theCatalogoSezioni().IsCaricato()) {
        *why = QStringLiteral("the section catalogue is not loaded");
        return false;
    }
    if (sizeIndex < 0 || sizeIndex >= int(sizes.size())) {
        *why = QStringLiteral("no demo size %1").arg(sizeIndex);
        return false;
    }
    const DemoSize& z = sizes[size_t(sizeIndex)];
    o.InitMacchina(true);
    o.IDMacchina = z.idMacchina;
    // As the size selection sets it: line 2 takes the machine's inner sizes.
    o.SetGrandezza(true, z.sigla, 2.5, z.hMacchina, z.bMacchina, z.idMacchina, z.alt1, z.base1);
    o.Portata = z.portata;
    o.Velgas = RoundTo(z.portata / 3600.0 / (z.base1 * double(z.alt1) / 1e6), 2);
    o.LunghezzaMaxModulo = o.LunghezzaMaxModuloStretto;
    o.CLIENTE = QStringLiteral("Demo customer");
    o.RIFERIMENTO = QStringLiteral("Demo unit %1").arg(z.sigla);
    return true;
}

// Adds the sections in order with their options, sizes a return line as the
// supply line, sets the decks and takes each section's catalogue rows.
bool aggiungiSezioni(COffer& o, int taglia, const std::vector<DemoPosto>& posti, QString* why, bool catena) {
    for (const DemoPosto& p : posti) {
        const DemoKind* k = p.kind;
        if (!k) {
            *why = QStringLiteral("a section of the demo unit has no kind");
            return false;
        }
        CBaseSect* s = o.AddSezione(unsigned(k->tipo), -1);
        if (!s) {
            *why = QStringLiteral("the factory makes no section of type %1").arg(k->tipo);
            return false;
        }
        s->OnTop = p.sopra ? 1 : 0;
        // A kind without options of its own (the water coils) takes none.
        if (!s->CaricaAccessoriCatalogo() && !k->opzioni.empty()) {
            *why = QStringLiteral("the catalogue has no options for type %1").arg(k->tipo);
            return false;
        }
        for (const auto& [opt, val] : k->opzioni)
            if (!s->SetValoreAccessorio(opt, val)) {
                *why = QStringLiteral("the catalogue has no value %1 of option %2").arg(val).arg(opt);
                return false;
            }
    }
    // The typed data after the machine, which resets a section's own.
    const auto datiDigitati = [&posti, &o] {
        for (size_t i = 0; i < posti.size() && i < o.ListaSezioni.size(); ++i)
            if (posti[i].kind->dati) posti[i].kind->dati(*o.ListaSezioni[i]);
    };
    o.UpdatePosizioniSezioni(false);
    // The return line has the supply line's size and air flow.
    if (o.PosRipresa != -1) {
        o.SetGrandezza(false, o.sigla, o.Velgas, 0, 0, 0, 0, 0);
        o.Portatarip = o.Portata;
    }
    o.AggiornaSezioniSopra();
    // Product line 2 takes an end-face damper only at a run's end: a box
    // between sections draws its air through the roof.
    if (GetLineaProdotto() == 2)
        for (size_t i = 1; i + 1 < o.ListaSezioni.size(); ++i) {
            CBaseSect* s = o.ListaSezioni[i];
            if (s->IdSezione == SezCameraMiscela && s->GetValoreAccessorio(26) == 63)
                s->SetValoreAccessorio(26, 61);
        }
    for (CBaseSect* s : o.ListaSezioni) {
        s->SetMacchina(o.IDMacchina);
        if (!s->Valida) {
            *why = QStringLiteral("the catalogue has no row of type %1").arg(s->IdSezione);
            return false;
        }
    }
    datiDigitati();
    // A plate exchanger without a selection, or taller than a stacked unit
    // takes, leaves its fans no line drops: the unit is not built.
    for (CBaseSect* s : o.ListaSezioni)
        if (auto* p = dynamic_cast<CRecupStaticoSect*>(s)) {
            if (p->POS < 0) {
                *why = QStringLiteral("the plate exchanger at position %1 has no selection (%2 results)")
                           .arg(p->Posizione)
                           .arg(p->Selezione().NumeroRisultati());
                return false;
            }
            if (p->IsVerticale() && p->GetAltezzaRecuperatore() > CRecupStaticoSect::kAltezzaMaxVerticale) {
                *why =
                    QStringLiteral("the plate exchanger at position %1 (%2, %3 mm) is taller than a stacked "
                                   "unit takes (%4 mm)")
                        .arg(p->Posizione)
                        .arg(p->Risultato.Codice().trimmed())
                        .arg(p->GetAltezzaRecuperatore())
                        .arg(CRecupStaticoSect::kAltezzaMaxVerticale);
                return false;
            }
        }
    // The coils take the demo design and are calculated.
    for (CBaseSect* s : o.ListaSezioni)
        if (auto* b = dynamic_cast<CBatteriaSect*>(s); b && !dynamic_cast<CBatteriaRecuperoSect*>(s)) {
            // The page's treatment command first, in the order of the chain.
            if (catena) IngressoDallaCatena(*b);
            QString motivo;
            if (!SelezioneDemoBatteria(*b, &motivo)) {
                *why = QStringLiteral("the coil at position %1 has no selection: %2")
                           .arg(s->Posizione)
                           .arg(motivo);
                return false;
            }
        }
    // A recovery pair is calculated once, from its outdoor coil.
    QStringList motivi;
    if (!CalcolaCoppieDellUnita(o, &motivi)) {
        *why =
            QStringLiteral("the recovery coil pair has no calculation: ") + motivi.join(QStringLiteral("; "));
        return false;
    }
    // Then the fans, whose selection reads the pressure drops of the other
    // sections: each chooses a fan of the demo range's choices for the size,
    // a housed fan on the supply line, a plug fan on the return line.
    for (CBaseSect* s : o.ListaSezioni)
        if (auto* v = dynamic_cast<CVentMandata*>(s)) {
            v->AggiornaPortata();
            int n = v->ripresa ? VentoDemoDi(taglia, opzvent::PlugFan, 0) : VentoDemoDi(taglia, 146, 0);
            if (n < 0) n = VentoDemoDi(taglia, opzvent::PlugFan, 3);
            QString motivo;
            if (n < 0 || !ApplicaVentDemo(*v, n, &motivo)) {
                *why = QStringLiteral("the fan at position %1 has no demo fan: %2")
                           .arg(s->Posizione)
                           .arg(motivo);
                return false;
            }
        }
    return true;
}

// A unit of the sections; the form's settings after the size; with the
// chain, each coil takes its inlet air from the unit's treatment chain.
bool costruisci(COffer& o, int sizeIndex, QString* error, const std::vector<DemoPosto>& posti,
                const std::function<void(COffer&)>& forma = {}, bool catena = false) {
    QString why;
    bool ok = preparaUnita(o, sizeIndex, &why);
    if (ok && forma) forma(o);
    if (!ok || !aggiungiSezioni(o, sizeIndex, posti, &why, catena)) {
        if (error) *error = why;
        o.ClearSezioni();
        return false;
    }
    return true;
}

} // namespace

bool BuildDemoUnit(COffer& o, int sizeIndex, int sections, QString* error) {
    const auto& kinds = demoKinds();
    std::vector<DemoPosto> order;
    order.push_back({&kinds.front()});
    const int middle = std::max(0, sections - 2);
    for (int i = 0; i < middle; ++i)
        order.push_back({&kinds[size_t(1 + i % int(kinds.size() - 2))]});
    if (sections >= 2) order.push_back({&kinds.back()});
    return costruisci(o, sizeIndex, error, order);
}

bool BuildDemoUnitSovrapposta(COffer& o, int sizeIndex, QString* error) {
    return costruisci(o, sizeIndex, error,
                      {{&kPlenumIngresso},
                       {&kFiltroCella},
                       {&kVentilatore},
                       {&kMiscelaRipresa},
                       {kindDi(SezFiltroTasca)},
                       {kindDi(SezBatteriaFredda)},
                       {kindDi(SezVentilatore)},
                       {kindDi(SezPlenum)}},
                      [](COffer& u) { u.Verticale = true; });
}

bool BuildDemoUnitRipresaSopra(COffer& o, int sizeIndex, QString* error) {
    return costruisci(o, sizeIndex, error,
                      {{&kPlenumIngresso, true},
                       {&kFiltroCella, true},
                       {&kVentilatore, true},
                       {&kMiscelaRipresa},
                       {&kGiunzione},
                       {kindDi(SezFiltroTasca)},
                       {kindDi(SezBatteriaFredda)},
                       {&kGiunzione},
                       {kindDi(SezVentilatore)},
                       {kindDi(SezPlenum)}});
}

bool BuildDemoUnitVanoTecnico(COffer& o, int sizeIndex, QString* error) {
    // The compartment of the standard width 2 along the inspection side,
    // the coils' connections on side 1.
    return costruisci(o, sizeIndex, error,
                      {{kindDi(SezFiltroCella)},
                       {kindDi(SezBatteriaFredda)},
                       {&kBatteriaCalda},
                       {&kUmidificatore},
                       {kindDi(SezVentilatore)},
                       {kindDi(SezPlenum)}},
                      [](COffer& u) {
                          u.VanoTecnico = 2;
                          u.ESECVANOTECNICO = 0;
                          u.latoattacchi = 1;
                      });
}

bool BuildDemoUnitDodiciSezioni(COffer& o, int sizeIndex, QString* error) {
    return costruisci(o, sizeIndex, error,
                      {{&kPlenumIngresso},
                       {&kFiltroCella},
                       {&kVentilatore},
                       {&kRecuperatore},
                       {&kGiunzione},
                       {kindDi(SezFiltroCella)},
                       {kindDi(SezFiltroTasca)},
                       {&kBatteriaCalda},
                       {kindDi(SezBatteriaFredda)},
                       {&kUmidificatore},
                       {kindDi(SezVentilatore)},
                       {kindDi(SezPlenum)}},
                      [](COffer& u) { u.Verticale = true; });
}

bool BuildDemoUnitBatterie(COffer& o, int sizeIndex, QString* error) {
    // A unit with a coil of each kind the water coils' component does not
    // rate alone: steam preheating, direct expansion, electric reheating.
    return costruisci(
        o, sizeIndex, error,
        {{&kPlenumIngresso},
         {&kFiltroCella},
         {&kBatteriaVapore},
         {&kBatteriaEvap},
         {&kBatteriaElettrica},
         {&kVentilatore},
         {kindDi(SezPlenum)}},
        [](COffer& u) {
            // The coils take their inlet air from the unit's
            // design conditions along the treatment chain.
            u.SetCondizioniProgettoDefault();
            u.CalcTrattamenti();
        },
        true);
}

bool BuildDemoUnitRecupero(COffer& o, int sizeIndex, QString* error) {
    return costruisci(o, sizeIndex, error,
                      {{&kPlenumIngresso},
                       {&kFiltroCella},
                       {&kRecuperoRipresa},
                       {&kVentilatore},
                       {&kMiscelaRipresa},
                       {kindDi(SezFiltroTasca)},
                       {&kRecuperoEsterna},
                       {kindDi(SezVentilatore)},
                       {kindDi(SezPlenum)}},
                      [](COffer& u) {
                          u.Verticale = true;
                          // Rows given: the coil component's pair reaches no
                          // Ecodesign minimum at the unit's face velocity.
                          u.ECO = 0;
                      });
}

bool BuildDemoUnitMiscela(COffer& o, int sizeIndex, QString* error) {
    return costruisci(o, sizeIndex, error,
                      {{&kMiscela2},
                       {kindDi(SezFiltroCella)},
                       {&kFiltroCellaTasca},
                       {&kBatteriaCalda},
                       {kindDi(SezBatteriaFredda)},
                       {kindDi(SezVentilatore)},
                       {kindDi(SezPlenum)}});
}

bool BuildDemoUnitTreSerrande(COffer& o, int sizeIndex, QString* error) {
    return costruisci(o, sizeIndex, error,
                      {{&kPlenumIngresso},
                       {&kFiltroCarbone},
                       {&kVentilatore},
                       {&kMiscela3},
                       {kindDi(SezFiltroTasca)},
                       {kindDi(SezBatteriaFredda)},
                       {kindDi(SezVentilatore)},
                       {&kIspezione},
                       {&kFiltroAssoluto},
                       {kindDi(SezPlenum)}},
                      [](COffer& u) { u.Verticale = true; });
}

bool BuildDemoUnitSilenziatoreRegolazione(COffer& o, int sizeIndex, QString* error) {
    // A silencer after the supply fan (900 mm splitters), and the unit's
    // controls package: each section's companion wires it to the panel.
    // The splitter length copied as the silencer's page copies a chosen
    // value: its length and its attenuation (drop) row.
    static const DemoKind kSilenziatore{SezSilenziatore, {{83, 225}}, [](CBaseSect& s) {
                                            if (auto* sil = dynamic_cast<CSilenziatore*>(&s))
                                                sil->ApplicaLunghezzaSetti(sil->GetValoreAccessorio(83));
                                        }};
    return costruisci(o, sizeIndex, error,
                      {{&kPlenumIngresso},
                       {kindDi(SezFiltroCella)},
                       {kindDi(SezFiltroTasca)},
                       {&kBatteriaCalda},
                       {kindDi(SezVentilatore)},
                       {&kSilenziatore},
                       {kindDi(SezPlenum)}},
                      [](COffer& u) {
                          // The controls with one choice, as the controls sheet
                          // leaves its first list (the temperature and humidity
                          // control, its default row): a unit with controls and
                          // no choice loses them when it is opened again.
                          u.REGOLAZIONE = 1;
                          u.OpzioniRegolazione = {{1, 2201, 2, QStringLiteral("SONDA-TU")}};
                      });
}

bool DemoUnitForma::HaTaglia(int sizeIndex) const {
    const auto& sizes = DemoSizes();
    if (sizeIndex < 0 || sizeIndex >= int(sizes.size())) return false;
    return portataMax == 0 || sizes[size_t(sizeIndex)].portata <= portataMax;
}

const std::vector<DemoUnitForma>& DemoUnitForme() {
    static const std::vector<DemoUnitForma> forme = {
        {"single_deck", [](COffer& o, int z, QString* e) { return BuildDemoUnit(o, z, 7, e); }},
        {"stacked", BuildDemoUnitSovrapposta},
        {"return_split_upper_deck", BuildDemoUnitRipresaSopra},
        {"technical_compartment", BuildDemoUnitVanoTecnico},
        // Stacked, its plate exchanger stands between the decks, no taller
        // than 1300 mm: none of them serves more than 10000 m3/h.
        {"twelve_sections", BuildDemoUnitDodiciSezioni, kPortataMaxDodici},
        {"coil_kinds", BuildDemoUnitBatterie},
        {"recovery_pair", BuildDemoUnitRecupero},
        {"mixing_box", BuildDemoUnitMiscela},
        {"three_damper_box", BuildDemoUnitTreSerrande},
        {"silencer_controls", BuildDemoUnitSilenziatoreRegolazione},
    };
    return forme;
}

DemoFigure ComputeDemoFigure(COffer& o) {
    DemoFigure f;
    o.UpdatePosizioniSezioni(false);
    for (CBaseSect* s : o.ListaSezioni) {
        DemoRiga r;
        r.posizione = s->GetPosizione();
        r.tipo = s->IdSezione;
        r.lunghezza = s->GetLunghezza();
        // As the price run: the sheet parts first, their price and weight are the section's.
        s->SuperficieLamiere = s->CalcLamierati();
        r.prezzo = s->CalcPrezzo(false);
        r.prezzoValido = s->GetStatoPrezzo() == StatoPrezzo::Valido;
        r.peso = s->GetPeso();
        r.perdita = s->GetPerditaCarico(0);
        // The section's hours already hold its options' minutes.
        r.ore = s->GetPrezzoCodice();
        f.peso += r.peso;
        f.perdita += std::max(0.0, r.perdita);
        f.ore += r.ore;
        if (r.prezzoValido)
            f.prezzo += r.prezzo;
        else
            f.prezzoValido = false;
        f.righe.push_back(r);
    }
    f.lunghezzaUnita = o.CalcLunghezzaMacchina();
    if (!f.prezzoValido) f.prezzo = COleCurrency::FailedPrice();
    return f;
}

void PrintDemoFigure(const COffer& o, const DemoFigure& f, QTextStream& out) {
    out << "Demo unit " << o.sigla << ": " << o.Portata << " m3/h, net passage " << o.Base1 << " x " << o.Alt1
        << " mm\n";
    out << "pos type  length mm   weight kg   drop Pa   hours   price\n";
    for (const auto& r : f.righe) {
        out << qSetFieldWidth(3) << r.posizione << qSetFieldWidth(0) << "  " << qSetFieldWidth(4) << r.tipo
            << qSetFieldWidth(11) << r.lunghezza << qSetFieldWidth(12) << FormatNumber(r.peso, 1)
            << qSetFieldWidth(10) << FormatNumber(r.perdita, 1) << qSetFieldWidth(8) << FormatNumber(r.ore, 2)
            << qSetFieldWidth(0) << "   "
            << (r.prezzoValido ? FormatNumber(CurrencyToDouble(r.prezzo), 2) : QStringLiteral("not priced"))
            << "\n";
    }
    // The figures of the sections alone: the casing's weight and price come
    // with the price run.
    out << "unit length " << f.lunghezzaUnita << " mm; sections: weight " << FormatNumber(f.peso, 1)
        << " kg, pressure drop " << FormatNumber(f.perdita, 1) << " Pa, " << FormatNumber(f.ore, 2)
        << " h, price "
        << (f.prezzoValido ? FormatNumber(CurrencyToDouble(f.prezzo), 2) : QStringLiteral("not priced"))
        << "\n";
}

int PrintModuliUnita(COffer& o, QTextStream& out) {
    if (!o.DividiInModuli()) {
        out << "No transport modules: " << o.GetErroreModuli() << "\n";
        return 1;
    }
    out << DumpModuli(o);
    return 0;
}

int PrintModuliFormeDemo(int sizeIndex, QTextStream& out) {
    int esito = 0;
    const auto& forme = DemoUnitForme();
    for (size_t i = 1; i < forme.size(); ++i) {
        out << "Demo unit " << forme[i].nome << "\n";
        COffer o;
        o.TestMode = true;
        QString why;
        if (!forme[i].build(o, sizeIndex, &why)) {
            out << "The demo unit cannot be built: " << why << "\n";
            esito = 1;
            continue;
        }
        // Priced first: a section's weight comes with its price items and a
        // module's casing with the casing, so the module list the price run
        // leaves weighs its sections and its casing.
        o.LoadComponentiStruttura();
        o.GetPrice(false, {}, true);
        if (!o.MotivoPrezzo.isEmpty() || o.Moduli.empty()) {
            out << "The demo unit is not priced: " << o.MotivoPrezzo << "\n";
            esito |= PrintModuliUnita(o, out);
        } else {
            out << DumpModuli(o);
        }
    }
    return esito;
}

int StampaFormeDemoPrezzate(int sizeIndex, QTextStream& out,
                            std::shared_ptr<const IImpostazioniOfferta> impostazioni,
                            const std::function<bool(const COffer&)>& ha,
                            const std::function<void(COffer&, QTextStream&)>& stampa) {
    int esito = 0;
    for (const DemoUnitForma& forma : DemoUnitForme()) {
        COffer o(impostazioni);
        o.TestMode = true;
        QString why;
        if (!forma.build(o, sizeIndex, &why)) {
            out << forma.nome << ": cannot be built: " << why << "\n";
            esito = 1;
            continue;
        }
        if (!ha(o)) continue;
        o.LoadComponentiStruttura();
        o.GetPrice(false, {}, true);
        if (!o.HasPrezzo()) {
            out << forma.nome << ": not priced: " << o.MotivoPrezzo << "\n";
            esito = 1;
            continue;
        }
        out << forma.nome << ": " << FormatNumber(CurrencyToDouble(o.PREZZO_LISTINO), 0) << " EUR\n";
        stampa(o, out);
    }
    return esito;
}

int PrintPrezziFormeDemo(int sizeIndex, QTextStream& out,
                         std::shared_ptr<const IImpostazioniOfferta> impostazioni) {
    int esito = 0;
    const auto dB = [](double v) { return v > 0 ? FormatNumber(v, 1) : QStringLiteral("-"); };
    for (const DemoUnitForma& forma : DemoUnitForme()) {
        out << forma.nome << ": ";
        COffer o(impostazioni);
        o.TestMode = true;
        QString why;
        if (!forma.build(o, sizeIndex, &why)) {
            out << "cannot be built: " << why << "\n";
            esito = 1;
            continue;
        }
        o.LoadComponentiStruttura();
        o.GetPrice(false, {}, true);
        if (!o.HasPrezzo()) {
            out << "not priced: " << o.MotivoPrezzo << "\n";
            esito = 1;
            continue;
        }
        const auto& r = o.TabellaRumore;
        static const char* const kErP[] = {"none", "2016", "2018"};
        const short livello = o.GetLivelloErP();
        out << FormatNumber(CurrencyToDouble(o.PREZZO_LISTINO), 0) << " EUR, " << FormatNumber(o.PESO_UTA, 1)
            << " kg, " << FormatNumber(o.ORE_UTA, 2) << " h; dB(A) supply " << dB(r[0][8]) << "/"
            << dB(r[1][8]) << ", return " << dB(r[2][8]) << "/" << dB(r[3][8]) << ", radiated " << dB(r[4][8])
            << "; Eurovent winter" << o.GetTestoClasseEurovent(0) << ", summer" << o.GetTestoClasseEurovent(1)
            << "; ErP " << (livello >= 0 && livello <= 2 ? kErP[livello] : "none") << "\n";
    }
    return esito;
}

int RunDemoUnit(const QString& archiveFolder, QTextStream& out, QTextStream& err) {
    const QDir dir(archiveFolder);
    db::Database macchine, prezzi;
    if (!macchine.open(dir.filePath(QStringLiteral("macchine.mdb")), db::Access::ReadOnly) ||
        !prezzi.open(dir.filePath(QStringLiteral("prezzi.mdb")), db::Access::ReadOnly)) {
        err << "The demo databases cannot be opened in " << archiveFolder << "\n";
        return 1;
    }
    QString why;
    if (!theCatalogoSezioni().Carica(macchine, prezzi, &why)) {
        err << "The section catalogue cannot be read: table " << why << "\n";
        return 1;
    }
    COffer offer;
    offer.TestMode = true;
    if (!BuildDemoUnit(offer, 1, 7, &why)) {
        err << "The demo unit cannot be built: " << why << "\n";
        return 1;
    }
    PrintDemoFigure(offer, ComputeDemoFigure(offer), out);
    return 0;
}

// ---- The demo units with a rotary heat wheel (offer/DemoRecuperi.h) -----------------

namespace {

// The wheel of a maker in an arrangement, selected once the machine is
// applied, as its form's first selection does (the first row applied).
void SelezionaRuota(CBaseSect& b, short ditta, int tipoRend = 0, double rendimento = 0) {
    auto* r = dynamic_cast<CRecupRotativoSect*>(&b);
    if (!r) return;
    r->Ditta = ditta;
    if (tipoRend > 0) r->TIPOREND = tipoRend;
    if (rendimento > 0) r->RENDIMENTO = rendimento;
    r->Selezione().OnCalcola();
}
// The maker-1 wheel asked for at least 76 % (kind 1): the Eurovent
// coefficient of the wheel's power (0.97) takes a wheel chosen on the ErP
// minimum (kind 3, 73 %) to 71 %, under the limit; 76 % stays at 73.7 % or
// more once scaled. (Asked for more, or for lower drops, the wheels that
// would bring the unit's SFPint under its limit are higher than the casing
// takes: the selection lists none.)
const DemoKind kRuotaOmbrivex{
    SezRecuperatoreRotativo, {{167, 539}}, [](CBaseSect& s) { SelezionaRuota(s, 1, 1, 76); }};
// The Hoval wheel asked for its efficiency value (kind 1) rather than the
// ErP minimum, which the unit's casing cannot hold at the demo flows.
const DemoKind kRuotaHoval{
    SezRecuperatoreRotativo, {{167, 449}}, [](CBaseSect& s) { SelezionaRuota(s, 3, 1); }};
// The Jov wheel side by side (arrangement 449, the option's default set as
// the form sets it): the sections before it stay the return line.
const DemoKind kRuotaJov{SezRecuperatoreRotativo, {{167, 449}}, [](CBaseSect& s) { SelezionaRuota(s, 1); }};
const DemoKind kPlenumVuoto{SezPlenumVuoto, {}};

// The return line (a fan three places before the wheel), the wheel at the
// split and the supply line.
std::vector<DemoPosto> postiRuota(const DemoKind& ruota, bool sopra) {
    return {{&kPlenumIngresso, sopra},
            {&kVentilatore, sopra},
            {&kFiltroCella, sopra},
            {&kPlenumVuoto, sopra},
            {&ruota},
            {kindDi(SezFiltroTasca)},
            {kindDi(SezBatteriaFredda)},
            {kindDi(SezVentilatore)},
            {kindDi(SezPlenum)}};
}

// Builds the unit and checks that its wheel was chosen. With `ventilatoriEC`
// both fans are the size's EC plug fan of the demo range, chosen again on
// the wheel's drops: the unit's ErP tier asks for fans that meet the 2015
// fan-efficiency target, which the demo's housed and plain plug fans miss.
bool costruisciRuota(COffer& o, int sizeIndex, QString* error, const DemoKind& ruota, bool verticale,
                     bool ventilatoriEC = false) {
    const bool ok = costruisci(o, sizeIndex, error, postiRuota(ruota, !verticale),
                               [verticale](COffer& u) { u.Verticale = verticale; });
    if (!ok) return false;
    // Adding the sections leaves the unit's stacked flag cleared: put back,
    // the sections before a stacked unit's wheel are its return line again
    // (the fans re-chosen below see that line's flow and drops).
    o.Verticale = verticale;
    if (ventilatoriEC) {
        const int n = VentoDemoDi(sizeIndex, opzvent::PlugFan, 3);
        for (CBaseSect* s : o.ListaSezioni)
            if (auto* v = dynamic_cast<CVentMandata*>(s)) {
                QString motivo;
                if (n < 0 || !ApplicaVentDemo(*v, n, &motivo)) {
                    if (error)
                        *error = QStringLiteral("the fan at position %1 has no EC plug fan: %2")
                                     .arg(s->Posizione)
                                     .arg(motivo);
                    return false;
                }
            }
    }
    for (CBaseSect* s : o.ListaSezioni)
        if (auto* r = dynamic_cast<CRecupRotativoSect*>(s)) {
            if (r->POSIZIONE >= 0 && r->Risultato.rVALIDO == 1) return true;
            if (error)
                *error = QStringLiteral("the wheel at position %1 has no selection (%2 candidates%3)")
                             .arg(r->Posizione)
                             .arg(r->Selezione().NumeroCandidati())
                             .arg(r->Selezione().TestoAvvisi().isEmpty()
                                      ? QString()
                                      : QStringLiteral(": ") + r->Selezione().TestoAvvisi());
            return false;
        }
    if (error) *error = QStringLiteral("the unit has no wheel");
    return false;
}

} // namespace

bool BuildDemoUnitRuotaOmbrivex(COffer& o, int sizeIndex, QString* error) {
    return costruisciRuota(o, sizeIndex, error, kRuotaOmbrivex, true, true);
}

bool BuildDemoUnitRuotaHoval(COffer& o, int sizeIndex, QString* error) {
    return costruisciRuota(o, sizeIndex, error, kRuotaHoval, false);
}

bool BuildDemoUnitRuotaJov(COffer& o, int sizeIndex, QString* error) {
    return costruisciRuota(o, sizeIndex, error, kRuotaJov, false);
}

// ---- The demo units with a plate heat exchanger (offer/DemoRecuperi.h) -----------------

namespace {

// The plate exchanger of a maker selected once the machine is applied, as
// its form's first selection does (the cheapest row applied); with
// `controcorrente` the cheapest counter-flow row is ticked instead.
void SelezionaPiastra(CBaseSect& b, int costruttore, bool controcorrente = false) {
    auto* p = dynamic_cast<CRecupStaticoSect*>(&b);
    if (!p) return;
    // Side by side the recirculation damper under the passage leaves the
    // pack no room (its length rule): the side-by-side units have none.
    if (p->GetValoreAccessorio(86) == 230 && !(p->Offerta && p->Offerta->Verticale)) {
        if (CSerrandeSect* r = p->GetSerranda(2))
            r->SetValoreAccessorio(opzserr::Ricircolo, opzserr::RicircoloNo);
        if (p->Offerta) {
            p->PORTESTERNA = p->Offerta->GetPortata(99);
            p->PORTESPULSA = p->Offerta->GetPortata(-1);
        }
        p->SetDimensioniMax(0);
    }
    p->COSTRUTTORE = costruttore;
    p->IdLatoScelto = CRecupStaticoSect::LatoPredefinito(costruttore);
    // The filter banks its options give, as the form and the reload take them.
    regolestat::FiltriDaOpzioni(*p);
    CSelezioneStatico& sel = p->Selezione();
    sel.OnCalcola();
    if (!controcorrente) return;
    for (const RigaGrigliaStatico& r : sel.RigheGriglia()) {
        const SRecuResult* x = sel.RisultatoLista(r.risultato);
        if (x && p->IsControcorrente(x)) {
            sel.OnRisultatoScelto(r.risultato);
            return;
        }
    }
}

void SelezionaPiastraDodici(CBaseSect& s) {
    // Product line 2 asks for the efficiency value (kind 1), as its own
    // plate unit does: no pack of its decks reaches the ErP minimum.
    if (auto* p = dynamic_cast<CRecupStaticoSect*>(&s); p && GetLineaProdotto() == 2) p->TIPOREND = 1;
    SelezionaPiastra(s, 1);
}

const DemoKind kPiastraIncrociata{
    SezRecuperatoreStatico, {{86, 230}, {89, 236}}, [](CBaseSect& s) { SelezionaPiastra(s, 1); }};
const DemoKind kPiastraBypass{
    SezRecuperatoreStatico, {{86, 230}, {89, 237}}, [](CBaseSect& s) { SelezionaPiastra(s, 1); }};
// Maker 1's counter-flow packs: the sealed pack (option 205 at 567) frees
// the selection from the cross-flow series the unsealed one asks for, and
// the library has no counter-flow pack with the by-pass option 237 gives.
const DemoKind kPiastraControcorrente{SezRecuperatoreStatico,
                                      {{86, 230}, {89, 236}, {205, 567}},
                                      [](CBaseSect& s) { SelezionaPiastra(s, 1, true); }};
const DemoKind kPiastraSovrapposta{
    SezRecuperatoreStatico, {{86, 231}, {89, 236}}, [](CBaseSect& s) { SelezionaPiastra(s, 1); }};
const DemoKind kPiastraHoval{
    SezRecuperatoreStatico, {{86, 230}, {89, 236}}, [](CBaseSect& s) { SelezionaPiastra(s, 3); }};
const DemoKind kPiastraEri{
    SezRecuperatoreStatico, {{86, 230}, {89, 236}}, [](CBaseSect& s) { SelezionaPiastra(s, 4); }};
const DemoKind kPiastraAdiabatica{
    SezRecuperatoreAdiabatico, {{86, 230}, {89, 236}}, [](CBaseSect& s) { SelezionaPiastra(s, 1); }};
// The Jov plate asked for its efficiency value (kind 1) rather than the ErP
// minimum: the packs the line's decks take on the diagonal stay under it at
// the demo flows, and the module loop would list none.
const DemoKind kPiastraJov{SezRecuperatoreStatico, {}, [](CBaseSect& s) {
                               if (auto* p = dynamic_cast<CRecupStaticoSect*>(&s)) p->TIPOREND = 1;
                               SelezionaPiastra(s, 1);
                           }};

} // namespace

bool BuildDemoUnitPiastra(COffer& o, PiastraDemo tipo, int sizeIndex, QString* error) {
    const DemoKind* k = nullptr;
    bool verticale = false;
    switch (tipo) {
    case PiastraDemo::Incrociata:
        k = &kPiastraIncrociata;
        break;
    case PiastraDemo::IncrociataBypass:
        k = &kPiastraBypass;
        break;
    case PiastraDemo::Controcorrente:
        k = &kPiastraControcorrente;
        break;
    case PiastraDemo::Sovrapposta:
        k = &kPiastraSovrapposta;
        verticale = true;
        break;
    case PiastraDemo::Hoval:
        k = &kPiastraHoval;
        break;
    case PiastraDemo::Eri:
        k = &kPiastraEri;
        break;
    case PiastraDemo::Adiabatica:
        k = &kPiastraAdiabatica;
        break;
    case PiastraDemo::Jov:
        k = &kPiastraJov;
        break;
    }
    const bool ok = costruisci(o, sizeIndex, error, postiRuota(*k, !verticale),
                               [verticale](COffer& u) { u.Verticale = verticale; });
    if (!ok) return false;
    o.Verticale = verticale;
    for (CBaseSect* s : o.ListaSezioni)
        if (auto* p = dynamic_cast<CRecupStaticoSect*>(s)) {
            if (p->POS >= 0) return true;
            if (error)
                *error = QStringLiteral("the plate exchanger at position %1 has no selection (%2 results)")
                             .arg(p->Posizione)
                             .arg(p->Selezione().NumeroRisultati());
            return false;
        }
    if (error) *error = QStringLiteral("the unit has no plate exchanger");
    return false;
}

// ---- The demo unit with a run-around recovery (offer/DemoRecuperi.h) --------------------

namespace {

// The first coil of a role in the order of the section's coil lists.
int PrimaBatteriaRigenerativo(int macchina, int ruolo) {
    db::Statement st = theCatalogoSezioni().Macchine().prepare(QStringLiteral(
        "SELECT IDBATTERIA FROM [SEZIONE BATTERIA] WHERE SECTTYPE = ? AND IDMACCHINA = ? AND "
        "TIPOBATTRECUPERO = ? ORDER BY RANGHI, CIRCUITI, PASSOALETTE, MATALETTA, MATTUBI, IDBATTERIA"));
    if (!st.isValid() || !st.bindAll({int(SezRecuperatoreRigenerativo), macchina, ruolo}) || !st.next())
        return -1;
    return st.toInt(1);
}

// The calculation the unit being built gives its run-around section (the
// caller's; set for one build).
CalcoloDemoRigenerativo& calcoloDemo() {
    static CalcoloDemoRigenerativo c;
    return c;
}
QString& motivoCalcoloDemo() {
    static QString m;
    return m;
}

// The section's three coils (the first of each list), a polypropylene
// droplet eliminator and the 100 mm humidifier pack, then its calculation
// (before the fans, which read its pressure drop).
const DemoKind kRigenerativo{
    SezRecuperatoreRigenerativo, {}, [](CBaseSect& s) {
        auto* r = dynamic_cast<CRecupRigenerativoSect*>(&s);
        if (!r || !r->Offerta) return;
        r->separatore = 1;
        r->TipoPiega = CRecupRigenerativoSect::TipoPiegaDi(r->separatore);
        r->UmidPacco = 1;
        const int macchina = r->Offerta->GetNumeroMacchina(99);
        const struct {
            SlotBatteria* slot;
            int* id;
            int ruolo;
        } coils[] = {{&r->BattRE, &r->selectedBattTabella, 2},
                     {&r->BattRM, &r->selectedBattRecTabella, 1},
                     {&r->BattFR, &r->selectedBattFreddaTabella, 3}};
        for (const auto& c : coils) {
            *c.id = PrimaBatteriaRigenerativo(macchina, c.ruolo);
            infoBattRecupero riga;
            if (*c.id >= 0 && infoBattRecupero::CaricaDaCatalogo(theCatalogoSezioni().Macchine(),
                                                                 SezRecuperatoreRigenerativo, *c.id, riga)) {
                c.slot->Riga = riga;
                c.slot->Scelta = true;
            }
        }
        if (calcoloDemo() && !calcoloDemo()(*r, &motivoCalcoloDemo())) r->Calcolata = false;
    }};

} // namespace

bool BuildDemoUnitRigenerativo(COffer& o, int sizeIndex, const CalcoloDemoRigenerativo& calcola,
                               QString* error) {
    calcoloDemo() = calcola;
    motivoCalcoloDemo().clear();
    const bool ok = costruisci(o, sizeIndex, error,
                               {{&kPlenumIngresso},
                                {kindDi(SezFiltroCella)},
                                {&kRigenerativo},
                                {kindDi(SezFiltroTasca)},
                                {&kVentilatore},
                                {kindDi(SezPlenum)}},
                               [](COffer& u) {
                                   // The controls package with its one choice, as a
                                   // template with controls rows gives it.
                                   u.REGOLAZIONE = 1;
                                   u.OpzioniRegolazione = {{1, 2201, 2, QStringLiteral("SONDA-TU")}};
                               });
    calcoloDemo() = nullptr;
    if (!ok) {
        if (error && !motivoCalcoloDemo().isEmpty())
            *error += QStringLiteral(" (the run-around section: %1)").arg(motivoCalcoloDemo());
        return false;
    }
    for (CBaseSect* s : o.ListaSezioni)
        if (auto* r = dynamic_cast<CRecupRigenerativoSect*>(s)) {
            if (r->BattRE.Scelta && r->BattRM.Scelta && r->BattFR.Scelta) return true;
            if (error)
                *error =
                    QStringLiteral("the run-around section has no coils of machine %1").arg(o.IDMacchina);
            return false;
        }
    if (error) *error = QStringLiteral("the unit has no run-around section");
    return false;
}

} // namespace zan
