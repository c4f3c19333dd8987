/*
 * Turns an air flow into a short list of machine sizes that can carry it, derives the profile,
 * panel and option values that go with a choice, and writes the outcome into a COffer.
 * ControllaPortata judges the flow first, CercaGrandezze fills the three-row grid only when that
 * check passes, and ApplicaPagina1 stores the chosen row with the page's other values. A
 * CopiaUnita has to be built before such writes, because Ripristina puts back the values read at
 * that moment. The functions keep no state between calls; what lasts is held in the offer. The
 * access-code functions stand apart and only hash and compare.
 */
#include "ui/SizeSelection.h"

#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionTypes.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace zan::selezione {

// ---- Flow units -----------------------------------------------------------------

double CfmDaM3h(double m3h) {
    // Rounding to whole cfm makes the conversion lossy: 1000 m3/h gives 589 cfm, and M3hDaCfm
    // turns 589 back into 1001 m3/h. Keep the m3/h figure as the master value rather than
    // converting back and forth.
    return RoundTo(m3h * 0.5886, 0);
}

QString TestoM3s(double m3h) {
    // Two decimals of m3/s are steps of 36 m3/h, so 1000 m3/h shows as 0.28, which M3hDaM3s reads
    // as 1008.
    return QString::asprintf("%.2f", RoundTo(m3h / 3600.0, 2));
}

int M3hDaCfm(double cfm) {
    return int(RoundTo(cfm / 0.5886, 0));
}

int M3hDaM3s(double m3s) {
    return int(RoundTo(m3s * 3600.0, 0));
}

double VelocitaFrontale(double portata, double b, double h) {
    // The 3600 is folded into the area so that m3/h divided by it gives m/s directly: 1000 x 500
    // mm gives 1800, and 3600 m3/h gives 2.00 m/s.
    const double area = b * h * 3600.0 / 1e6;
    // Written as a negated comparison so that a NaN area also returns 0, as zero and negative ones
    // do.
    if (!(area > 0)) return 0;
    return RoundTo(portata / area, 2);
}

// ---- Air density ---------------------------------------------------------------------

double PressioneAtmosferica(double h) {
    // At altitude 0 the base is 1 and the result is 101325 Pa; higher up the base exceeds 1 and
    // the negative exponent lowers the pressure. The altitude must stay below about 44330 m, where
    // the divisor reaches zero.
    return 101325.0 * std::pow(288.15 / (288.15 - 0.0065 * h), -5.25588);
}

QString TestoDensita(const QString& didascalia, double altitudine) {
    // At sea level this is 101325 / 84134.05, shown as 1.204.
    return QStringLiteral("%1 %2 kg/m³")
        .arg(didascalia, QString::asprintf("%.3f", PressioneAtmosferica(altitudine) / 84134.05));
}

// ---- Machine rows and the size search ---------------------------------------------

QString Candidato::TestoVelocita() const {
    return QString::asprintf("%.2f", velocita);
}

QString Candidato::TestoImballo() const {
    return QString::asprintf("%.1f", macchina.col17);
}

namespace {

// Divides by the passage without a check, so callers first exclude rows whose b1 or h1 is not
// above 0. The result is unrounded.
double velocitaPassaggio(int portata, const RigaMacchina& m) {
    return double(portata) / (m.b1 / 1000.0 * m.h1 / 1000.0) / 3600.0;
}

// The velocity as the grid shows it: its two-decimal text read back.
double velocitaGriglia(double velocita) {
    return QString::asprintf("%.2f", velocita).toDouble();
}

} // namespace

// Sorts a flow into one of four outcomes, zero and negative first, so the later arithmetic can
// count on a flow of at least 1. For a flow beyond the range it also works out the largest one
// that would still be accepted, by estimating it and then correcting the estimate against the
// displayed velocity.
ControlloPortata ControllaPortata(const std::vector<RigaMacchina>& macchine, int portata,
                                  double velocitaMax) {
    ControlloPortata c;
    if (portata == 0) {
        c.esito = ControlloPortata::Nulla;
        return c;
    }
    if (portata < 0) {
        c.esito = ControlloPortata::Negativa;
        return c;
    }
    const RigaMacchina* massima = nullptr;
    // Products are taken in double so that large dimensions cannot overflow an int. The strict
    // comparison keeps the first of several rows with equal passages.
    for (const RigaMacchina& m : macchine)
        if (m.b1 > 0 && m.h1 > 0 && (!massima || double(m.b1) * m.h1 > double(massima->b1) * massima->h1))
            massima = &m;
    // A series without a passage proposes nothing: the search finds no size.
    if (!massima) return c;
    // Judges the displayed figure, not the raw one: with a maximum of 2.5, a velocity of 2.504
    // shows as 2.50 and passes, while 2.506 shows as 2.51 and is refused. It dereferences massima,
    // so it may only run after the null check above.
    const auto oltre = [&](int q) { return velocitaGriglia(velocitaPassaggio(q, *massima)) > velocitaMax; };
    if (!oltre(portata)) return c;
    c.esito = ControlloPortata::OltreGamma;
    c.massima = *massima;
    // The largest flow whose shown velocity stays within the maximum.
    const double area = massima->b1 / 1000.0 * massima->h1 / 1000.0;
    // The added 0.005 is the half step that two-decimal rounding still hides. For a 1 m² passage
    // and a maximum of 2.5 the estimate is about 2.505 x 3600 = 9018 m3/h, right on the edge where
    // rounding may go either way.
    const double stima = std::floor((velocitaMax + 0.005) * area * 3600.0);
    // The requested flow is already known to be too large, so the answer is at most one less.
    // Clamping before the cast also keeps the value within int range, and the upper bound cannot
    // fall below 0 because the flow is at least 1 here.
    int q = int(std::clamp(stima, 0.0, double(portata - 1)));
    // These two loops settle the edge: step down while the estimate is still too fast, then up
    // while the next flow still fits. The estimate is off only by rounding, so eight steps each
    // way are a bound on the work, not an expected count.
    for (int i = 0; i < 8 && q > 0 && oltre(q); ++i)
        --q;
    for (int i = 0; i < 8 && q + 1 < portata && !oltre(q + 1); ++i)
        ++q;
    // Tested once more because the loops are bounded; 0 means that no positive flow was confirmed.
    c.portataMassima = q > 0 && !oltre(q) ? q : 0;
    return c;
}

// Fills the placeholders of the text that matches the outcome. Valid and zero flows return an
// empty string, as does an out-of-range outcome that carries no largest machine.
QString TestoPortataRifiutata(const ControlloPortata& c, const QString& didascalia, int portata,
                              double velocitaMax, const QString& siglaSerie) {
    QString t;
    if (c.esito == ControlloPortata::Negativa) {
        t = theTextTable.Text(37300);
    } else if (c.esito == ControlloPortata::OltreGamma && c.massima) {
        t = theTextTable.Text(37301);
        t.replace(QStringLiteral("(V3)"), QString::asprintf("%.2f", velocitaMax));
        t.replace(QStringLiteral("(V4)"),
                  siglaSerie.isEmpty() ? c.massima->sigla : siglaSerie + QLatin1Char(' ') + c.massima->sigla);
        t.replace(QStringLiteral("(V5)"), QString::number(c.portataMassima));
    } else {
        return {};
    }
    t.replace(QStringLiteral("(V1)"), didascalia);
    t.replace(QStringLiteral("(V2)"), QString::number(portata));
    return t;
}

Finestra CercaGrandezze(const std::vector<RigaMacchina>& macchine, int portata, double velocitaMax,
                        const QString& siglaSerie, const QString& codiceProfili) {
    // Any outcome other than Valida ends here, the zero flow included, which Rifiutata does not
    // count as refused.
    if (ControllaPortata(macchine, portata, velocitaMax).esito != ControlloPortata::Valida) return {};
    return CercaGrandezzeSenzaControllo(macchine, portata, velocitaMax, siglaSerie, codiceProfili);
}

Finestra CercaGrandezzeSenzaControllo(const std::vector<RigaMacchina>& macchine, int portata,
                                      double velocitaMax, const QString& siglaSerie,
                                      const QString& codiceProfili) {
    Finestra f;
    if (portata <= 0) return f;
    int letti = 0;
    for (const RigaMacchina& m : macchine) {
        if (m.b1 <= 0 || m.h1 <= 0) continue;
        const double velocita = velocitaPassaggio(portata, m);
        // The shift must run from row 1 downwards: a moved-from optional still counts as filled,
        // so each slot has to be overwritten by the next assignment.
        f[0] = std::move(f[1]);
        f[1] = std::move(f[2]);
        Candidato c;
        c.macchina = m;
        c.designazione = siglaSerie + QLatin1Char(' ') + m.sigla + codiceProfili;
        // The grid keeps the text; every later use reads it back.
        c.velocita = velocitaGriglia(velocita);
        f[2] = std::move(c);
        // Compares the unrounded velocity, unlike ControllaPortata: at a maximum of 2.5, a machine
        // at 2.504 passes that check but does not end the search. The counter excludes the current
        // machine, so the earliest stop is at the third usable one, with all three rows filled.
        if (velocitaMax > velocita && letti >= 2) break;
        ++letti;
    }
    return f;
}

int RigaDellaMacchina(const Finestra& finestra, int idMacchina) {
    for (int i = 0; i < 3; ++i)
        if (finestra[size_t(i)] && finestra[size_t(i)]->macchina.id == idMacchina) return i + 1;
    return 0;
}

// Relies on machine ids growing along the table. An id above the wanted one in row 1 means the
// window went too far, and a higher maximum stops the search sooner; an id below it in row 3 means
// it stopped short, and a lower maximum carries it further.
double VelocitaRiapertura(const Finestra& f, int idMacchina, double velocitaMax) {
    if (f[0] && f[0]->macchina.id > idMacchina) velocitaMax = 3.0;
    if (f[2] && f[2]->macchina.id < idMacchina) velocitaMax = 2.0;
    return velocitaMax;
}

// ---- Profile and panel lists -------------------------------------------------------

std::vector<Voce> ListaProfili(int esecuzione, double area) {
    // Execution 1 is decided first and ignores the area, so its three entries stay the same for
    // every size.
    if (esecuzione == 1)
        return {{QStringLiteral("40 mm R"), 2},
                {QStringLiteral("60 mm R"), 5},
                {QStringLiteral("60 mm TT R"), 7}};
    if (area > 2.5)
        return {{QStringLiteral("60 mm"), 4},
                {QStringLiteral("60 mm R"), 5},
                {QStringLiteral("60 mm TT"), 6},
                {QStringLiteral("60 mm TT R"), 7}};
    return {{QStringLiteral("40 mm"), 1},    {QStringLiteral("40 mm R"), 2},
            {QStringLiteral("60 mm"), 4},    {QStringLiteral("60 mm R"), 5},
            {QStringLiteral("60 mm TT"), 6}, {QStringLiteral("60 mm TT R"), 7}};
}

// The values are the codes that PannelloPredefinito returns, so both switches have to change
// together. A series outside 1 to 7 gives an empty list.
std::vector<Voce> ListaPannelli(int serie) {
    switch (serie) {
    case 1:
    case 3:
        return {{QStringLiteral("25 mm"), 1}, {QStringLiteral("42 mm"), 2}};
    case 2:
        return {{QStringLiteral("42 mm"), 2}};
    case 4:
    case 6:
        return {{QStringLiteral("46 mm"), 3},
                {QStringLiteral("63 mm"), 4},
                {QStringLiteral("46TT mm"), 5},
                {QStringLiteral("63TT mm"), 6}};
    case 5:
    case 7:
        return {{QStringLiteral("63 mm"), 4}, {QStringLiteral("63TT mm"), 6}};
    default:
        return {};
    }
}

// For series 1 to 7 the result is an entry of ListaPannelli for the same series, for example 5 for
// series 6. Other series return 1, although their list is empty.
int PannelloPredefinito(int serie) {
    switch (serie) {
    case 1:
    case 3:
        return 1;
    case 2:
        return 2;
    case 4:
        return 3;
    case 5:
        return 4;
    case 6:
        return 5;
    case 7:
        return 6;
    default:
        return 1;
    }
}

bool AttraversaSoglia(double prima, double dopo) {
    return (dopo >= 2.5) != (prima >= 2.5);
}

// ---- Option rules ---------------------------------------------------------------

int RegolaCopertura(int valore, bool interno) {
    return !interno && valore == 1 ? 6 : valore;
}

// Without interno, both 1 and 4 become 5; other values pass unchanged.
int RegolaMatEsterno(int valore, bool interno) {
    if (interno) return valore;
    if (valore == 1) valore = 5;
    if (valore == 4) valore = 5;
    return valore;
}

int RegolaMatInterno(int valore, bool interno) {
    return !interno && valore == 4 ? 1 : valore;
}

// The second rule runs last and overrides the first: from 2.5 m² execution 1 gets 3 whatever was
// chosen. For other executions only value 2 changes, and only from 3.5 m²: at 3.0 m² it stays 2,
// at 3.6 m² it becomes 1.
int RegolaViteria(int viteria, double area, int esecuzione) {
    if (area >= 3.5 && viteria == 2) viteria = esecuzione == 1 ? 3 : 1;
    if (area >= 2.5 && esecuzione == 1) viteria = 3;
    return viteria;
}

int RegolaBasamento(int basamento, double area) {
    return area >= 4.0 ? 2 : basamento;
}

bool RecuperoSegueCambio(const COffer& offer, CambioRecupero cambio) {
    CBaseSect* s = offer.GetSezione(offer.PosRipresa);
    if (!s) return false;
    const bool ruota = s->IdSezione == SezRecuperatoreRotativo,
               piastre = s->IdSezione == SezRecuperatoreStatico;
    if (!ruota && !piastre) return false;
    const double d = s->GetVariabile(QStringLiteral("DITTA"));
    // The variable is a double, and lround has no defined result for NaN or infinity. The fallback
    // 0 matches none of the makers tested below.
    const int ditta = std::isfinite(d) ? int(std::lround(d)) : 0;
    switch (cambio) {
    case CambioRecupero::Trasporto:
        return ruota && ditta == 3;
    case CambioRecupero::LatoIspezione:
        return ruota ? (ditta == 1 || ditta == 3) : ditta == 4;
    case CambioRecupero::Ecodesign:
        return ruota ? ditta == 3 : (ditta == 3 || ditta == 4);
    }
    return false;
}

// ---- OK of page 1 -------------------------------------------------------------------

int ControllaLati(int latoIspezione, int latoAttacchi) {
    // 2 is also the default of both sides in SceltaPagina1, so a side nobody set is refused. The
    // inspection side is tested first and its text wins when both are 2.
    if (latoIspezione == 2) return 26496;
    if (latoAttacchi == 2) return 26440;
    return 0;
}

int ApplicaPagina1(COffer& o, const SceltaPagina1& s) {
    o.SetPortataMandata(s.portata);
    o.Serie = s.serie;
    o.SpessorePannelli = s.spessorePannelli;
    o.Isolante = s.isolante;
    o.MatInterno = s.matInterno;
    o.MatEsterno = s.matEsterno;
    o.Costruzione = s.costruzione;
    o.VanoTecnico = s.vanoTecnico;
    o.ESECVANOTECNICO = s.esecVanoTecnico;
    o.Viteria = s.viteria;
    o.ESECUZIONE = s.esecuzione;
    o.ResetPrezzo();
    o.Basamento = s.basamento;
    o.latoispezione = s.latoIspezione;
    o.latoattacchi = s.latoAttacchi;
    o.matBacinella = s.matBacinella;
    o.IDSERIE = s.idSerie;
    o.TIPOEUROVENT = s.tipoEurovent;
    o.TIPOTRASPORTO = s.tipoTrasporto;
    o.STAMPASFP = s.stampaSfp;
    // The old altitude has to be saved before the next line overwrites it.
    o.AltitudinePrecedente = o.ALTITUDINE;
    o.ALTITUDINE = s.altitudine;
    o.PressioneAria = PressioneAtmosferica(s.altitudine);
    int idMacchina = -1;
    if (s.riga) {
        const Candidato& c = *s.riga;
        // The inner sizes h and b come from the page, the outer ones from the chosen row. The
        // velocity is the two-decimal one of the grid.
        o.SetGrandezza(true, c.designazione, c.velocita, c.macchina.hMacchina, c.macchina.bMacchina,
                       c.macchina.numero, s.h, s.b);
        // Clears the return flow of the earlier size; the block further down sets it again when
        // the page gives one.
        o.Portatarip = 0;
        idMacchina = c.macchina.id;
    }
    o.IDMacchina = idMacchina;
    o.LoadMoltiplicatore();
    o.MinutiImballo = s.riga ? s.riga->macchina.col17 : 0;
    if (s.portataRipresa != 0 && (o.PosRipresa != -1 || o.HasRipresa())) {
        // Read only after the supply size has been set above. The return velocity is worked out on
        // Base1 x Alt1, and is 0 when either is not positive, which avoids dividing by zero.
        const double area = o.Base1 > 0 && o.Alt1 > 0 ? o.Base1 / 1000.0 * o.Alt1 / 1000.0 : 0;
        const double velocita = area > 0 ? s.portataRipresa / area / 3600.0 : 0;
        o.SetGrandezza(false, QString(), velocita, 0, 0, 0, 0, 0);
        o.SetPortataRipresa(s.portataRipresa);
    }
    // Set before LoadSetParametri is called, so the load runs with the new choice in the unit.
    o.SETPARAMETRI = s.parametriAvanzati ? 2 : 1;
    if (o.LoadSetParametri() < 0) {
        o.ParametriCalcolo.clear();
        MessageBox(QStringLiteral("Problemi nel caricamento dei parametri."));
    }
    o.SetCaratteristichePannelli();
    // Only for a unit with GRUPPISEZIONI at 0: each section leaves its group before its
    // LoadLamierati call, so that call already finds it ungrouped.
    if (s.gruppiAllApertura && o.GRUPPISEZIONI == 0) {
        for (int i = 0; i < o.GetNumSezioni(); ++i) {
            CBaseSect* sez = o.GetSezione(i);
            sez->IdGruppo = -1;
            sez->MembroGruppo = 0;
            o.LoadLamierati(sez, -1, true, QString(), nullptr);
        }
    }
    o.CheckDimensioniModificate();
    return idMacchina;
}

// ---- Treatments page ------------------------------------------------------------

void AttivaTrattamenti(COffer& o) {
    // The summer outdoor flow leads and the winter one is overwritten with it. With a mixing or
    // recovery section, a supply of 10000 and an outdoor flow of 3000 leave 7000 to recirculate in
    // both seasons.
    o.PORTINVESTERNA = o.PORTESTESTERNA;
    if (o.HasMiscelaORecupero(0)) {
        const double mandata = o.GetPortata(99);
        o.PORTESTRICIR = mandata - o.PORTESTESTERNA;
        o.PORTINVRICIR = mandata - o.PORTINVESTERNA;
    } else {
        o.PORTESTRICIR = o.PORTINVRICIR = o.GetPortata(-1);
    }
}

bool CambiaPortataEsterna(COffer& o, double esterna) {
    const double mandata = o.GetPortata(99);
    // Both ends are allowed: an outdoor flow equal to the supply leaves a recirculation of 0. The
    // test comes before the first write, so a refusal changes nothing.
    if (esterna > mandata || esterna < 0) return false;
    o.PORTESTESTERNA = esterna;
    o.PORTESTRICIR = mandata - esterna;
    o.PORTINVRICIR = o.PORTESTRICIR;
    o.PORTINVESTERNA = o.PORTESTESTERNA;
    return true;
}

// Mirror of CambiaPortataEsterna with the recirculation as the given value; in both, outdoor and
// recirculation add up to the supply flow and winter repeats summer.
bool CambiaPortataRicircolo(COffer& o, double ricircolo) {
    const double mandata = o.GetPortata(99);
    if (ricircolo > mandata || ricircolo < 0) return false;
    o.PORTESTRICIR = ricircolo;
    o.PORTESTESTERNA = mandata - ricircolo;
    o.PORTINVESTERNA = o.PORTESTESTERNA;
    o.PORTINVRICIR = o.PORTESTRICIR;
    return true;
}

// ---- Cancel -------------------------------------------------------------------------

namespace {

// Every unit field the wizard's pages, rules and OK write.
const auto kCorti = std::make_tuple(
    &COffer::Base, &COffer::Altezza, &COffer::Alt1, &COffer::Base1, &COffer::Baserip, &COffer::AltezzaRip,
    &COffer::Alt1Rip, &COffer::Base1Rip, &COffer::MatInterno, &COffer::MatEsterno, &COffer::Serie,
    &COffer::Isolante, &COffer::SpessorePannelli, &COffer::Costruzione, &COffer::Viteria,
    &COffer::matBacinella, &COffer::ESECUZIONE, &COffer::VanoTecnico, &COffer::ESECVANOTECNICO,
    &COffer::SETPARAMETRI, &COffer::TIPOTRASPORTO, &COffer::RiduzioneAltezzaSopra);
const auto kInteri = std::make_tuple(
    &COffer::Portata, &COffer::Portatarip, &COffer::NumeroMacchina, &COffer::NumeroMacchinaRip,
    &COffer::IDMacchina, &COffer::IDAhuRip, &COffer::IDSERIE, &COffer::Basamento, &COffer::latoispezione,
    &COffer::latoattacchi, &COffer::AUTOGIUNZIONE, &COffer::TIPOEUROVENT, &COffer::PIEDINIREG,
    &COffer::PANNINOXJov, &COffer::CARPINOXJov, &COffer::ECO, &COffer::GRUPPISEZIONI, &COffer::STAMPASFP,
    &COffer::CALCOLATRATTAMENTI, &COffer::CALCOLOPOST, &COffer::CALCOLOREC, &COffer::COUNTRY, &COffer::PLACE,
    &COffer::AltezzaMaxMonoblocco, &COffer::AltezzaMaxTrasporto, &COffer::LarghezzaSogliaModulo,
    &COffer::LunghezzaMaxModulo, &COffer::LunghezzaMaxModuloStretto, &COffer::LunghezzaMaxModuloLargo);
const auto kReali = std::make_tuple(
    &COffer::Velgas, &COffer::VelgasRip, &COffer::ALTITUDINE, &COffer::AltitudinePrecedente,
    &COffer::PressioneAria, &COffer::MinutiImballo, &COffer::TEMPINVESTERNA, &COffer::UMINVESTERNA,
    &COffer::PORTINVESTERNA, &COffer::TEMPINVRICIR, &COffer::UMINVRICIR, &COffer::PORTINVRICIR,
    &COffer::TEMPESTESTERNA, &COffer::UMESTESTERNA, &COffer::PORTESTESTERNA, &COffer::TEMPESTRICIR,
    &COffer::UMESTRICIR, &COffer::PORTESTRICIR, &COffer::TEMPDRYSUM, &COffer::TEMPWETSUM, &COffer::TEMPDEWSUM,
    &COffer::TEMPWDRYSUM);
const auto kTesti = std::make_tuple(&COffer::sigla, &COffer::siglaRip);

// The fold over the comma operator calls f from left to right in tuple order. CopiaUnita depends
// on this, since its values are found again by position alone.
template <class Tuple, class F> void perOgni(const Tuple& t, F&& f) {
    std::apply([&](auto... m) { (f(m), ...); }, t);
}

} // namespace

// Stores the values as one flat list, group after group. A further field the wizard writes needs
// only an entry in the tuple of its type; saving and restoring then both pick it up.
CopiaUnita::CopiaUnita(const COffer& o) {
    auto salva = [&](auto membro) { valori_.push_back(QVariant::fromValue(o.*membro)); };
    perOgni(kCorti, salva);
    perOgni(kInteri, salva);
    perOgni(kReali, salva);
    perOgni(kTesti, salva);
    prezzo_ = o.PREZZO_LISTINO;
    moltiplicatore_ = o.Moltiplicatore;
    riferimento_ = o.DimensioniRiferimento;
}

// Must walk the four tuples in the same order as the constructor, or values land in the wrong
// fields. Fields are assigned directly, not through SetGrandezza or similar setters, so nothing is
// recalculated on the way back.
void CopiaUnita::Ripristina(COffer& o) const {
    size_t i = 0;
    auto metti = [&](auto membro) {
        using T = std::remove_reference_t<decltype(o.*membro)>;
        // T is the field's own type, the same one fromValue stored, so the value comes back
        // without conversion.
        o.*membro = valori_[i++].template value<T>();
    };
    perOgni(kCorti, metti);
    perOgni(kInteri, metti);
    perOgni(kReali, metti);
    perOgni(kTesti, metti);
    o.PREZZO_LISTINO = prezzo_;
    o.Moltiplicatore = moltiplicatore_;
    o.DimensioniRiferimento = riferimento_;
}

// ---- Access code ------------------------------------------------------------------

namespace {
// Uses the raw salt bytes, not their hex text. Changing the order or the encoding would make every
// stored code stop matching.
QByteArray digest(const QByteArray& sale, const QString& codice) {
    QByteArray dati = sale;
    dati.append(codice.toUtf8());
    return QCryptographicHash::hash(dati, QCryptographicHash::Sha256);
}
} // namespace

QString HashCodiceAccesso(const QString& codice, QByteArray sale) {
    if (sale.isEmpty()) {
        // The size must be a multiple of four, because the generator fills whole 32-bit words: 16
        // bytes are four of them. With this salt the stored form is 7 + 32 + 1 + 64 = 104
        // characters long.
        sale.resize(16);
        QRandomGenerator::system()->generate(reinterpret_cast<quint32*>(sale.data()),
                                             reinterpret_cast<quint32*>(sale.data() + sale.size()));
    }
    return QStringLiteral("sha256$%1$%2")
        .arg(QString::fromLatin1(sale.toHex()), QString::fromLatin1(digest(sale, codice).toHex()));
}

bool VerificaCodiceAccesso(const QString& hashSalvato, const QString& digitato) {
    // Trimming accepts blanks around the stored value. An empty value splits into a single empty
    // part and therefore matches no code.
    const QStringList parti = hashSalvato.trimmed().split(QLatin1Char('$'));
    if (parti.size() != 3 || parti[0] != QLatin1String("sha256")) return false;
    const QByteArray sale = QByteArray::fromHex(parti[1].toLatin1());
    const QByteArray atteso = QByteArray::fromHex(parti[2].toLatin1());
    // fromHex skips characters that are not hex digits instead of failing, so damaged text shows
    // up as a wrong length here. The loop below also needs exactly 32 bytes on both sides.
    if (sale.isEmpty() || atteso.size() != 32) return false;
    const QByteArray dato = digest(sale, digitato);
    unsigned char diff = 0; // the same time whatever the first difference
    for (int i = 0; i < 32; ++i)
        diff |= static_cast<unsigned char>(dato[i] ^ atteso[i]);
    return diff == 0;
}

QString HashCodiceAvanzato(const QString& cartellaProgramma) {
    // Only the installation's settings: a user's own file could otherwise set
    // a code of the user's choosing.
    const Profile settings(cartellaProgramma + QLatin1String("/Zan.ini"));
    // Returned as stored; its form is judged only by VerificaCodiceAccesso.
    return settings.GetProfileString(QStringLiteral("Security"), QStringLiteral("AdvancedParametersHash"));
}

} // namespace zan::selezione
