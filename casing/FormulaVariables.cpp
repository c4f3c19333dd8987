// The unit's formula variables and the evaluation of formula texts without
// a section.
#include "casing/FormulaVariables.h"
#include "airprops/formula/FormulaParser.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"

#include <QHash>
#include <mutex>

namespace zan {

namespace {

// The order is part of the logic: GetVariabileFormula finds a variable's group by comparing it
// with the last entry of each group (vUSERLIV, vTIPOBAC, vPOSMODULO, vISVERT). A new entry belongs
// inside its group, before that last one, or the comparison there must change with it.
enum Variabile {
    // panels and casing
    vISATEXOFF = 1,
    vNTOTPANNELLI,
    vMATCOP,
    vLPANN,
    vHPANN,
    vSPESPAN,
    vPANN,
    vPANNVT,
    vBASEOMEGA,
    vALTOMEGA,
    vATTACCHI,
    vISPEZIONE,
    vTIPOTRASPORTO,
    vPIEDINI,
    vMACCHINAONTOP,
    vISRIPRESA,
    vISREG,
    vMATCARP,
    vMATBAC,
    vJOVPANN,
    vJOVCARP,
    vUSERLIV,
    // drain pans
    vALTBAC,
    vLENBAC,
    vPROFBAC,
    vNUMBAC,
    vTIPOBAC,
    // the current module
    vQTATRASPORTO,
    vQTAPIEDINI,
    vVANOTECNICO,
    vTIPOVANOTEC,
    vLENMODULO,
    vLENMODULOINT,
    vALTMODULO,
    vBASEMODULO,
    vONTOPMODULO,
    vPESOMODULO,
    vALTBASMODULO,
    vVOLMODULO,
    vPOSMODULO,
    // decks and recovery
    vVENTONTOP,
    vPORTATAREC,
    vRICIRCOLO,
    vSEZIONEREC,
    vISVERT,
    // controls
    vREGOPT,
    vPUNTI,
    // fans
    vVENT,
};

// One table entry: the variable, and for numbered names which one is meant. RIPVENT3 is {vVENT,
// -3}, PUNTI_DI is {vPUNTI, 3}, and plain names keep 0.
struct Voce {
    Variabile v;
    int n = 0; // the option number, point kind or fan value of the name
};

// The table is built at the first call and only read afterwards; C++ makes the initialisation of a
// local static thread-safe. Keys are in upper case, which the lookup relies on.
const QHash<QString, Voce>& tabella() {
    static const QHash<QString, Voce> t = [] {
        QHash<QString, Voce> h;
        const std::pair<const char*, Variabile> semplici[] = {
            {"ISATEXOFF", vISATEXOFF},
            {"NTOTPANNELLI", vNTOTPANNELLI},
            {"MATCOP", vMATCOP},
            {"LPANN", vLPANN},
            {"HPANN", vHPANN},
            {"SPESPAN", vSPESPAN},
            {"PANN", vPANN},
            {"PANNVT", vPANNVT},
            {"BASEOMEGA", vBASEOMEGA},
            {"ALTOMEGA", vALTOMEGA},
            {"ATTACCHI", vATTACCHI},
            {"ISPEZIONE", vISPEZIONE},
            {"TIPOTRASPORTO", vTIPOTRASPORTO},
            {"PIEDINI", vPIEDINI},
            {"MACCHINAONTOP", vMACCHINAONTOP},
            {"ISRIPRESA", vISRIPRESA},
            {"ISREG", vISREG},
            {"MATCARP", vMATCARP},
            {"MATBAC", vMATBAC},
            {"JOVPANN", vJOVPANN},
            {"JOVCARP", vJOVCARP},
            {"USERLIV", vUSERLIV},
            {"ALTBAC", vALTBAC},
            {"LENBAC", vLENBAC},
            {"PROFBAC", vPROFBAC},
            {"NUMBAC", vNUMBAC},
            {"TIPOBAC", vTIPOBAC},
            {"QTATRASPORTO", vQTATRASPORTO},
            {"QTAPIEDINI", vQTAPIEDINI},
            {"VANOTECNICO", vVANOTECNICO},
            {"TIPOVANOTEC", vTIPOVANOTEC},
            {"LENMODULO", vLENMODULO},
            {"LENMODULOINT", vLENMODULOINT},
            {"ALTMODULO", vALTMODULO},
            {"BASEMODULO", vBASEMODULO},
            {"ONTOPMODULO", vONTOPMODULO},
            {"PESOMODULO", vPESOMODULO},
            {"ALTBASMODULO", vALTBASMODULO},
            {"VOLMODULO", vVOLMODULO},
            {"POSMODULO", vPOSMODULO},
            {"VENTONTOP", vVENTONTOP},
            {"PORTATAREC", vPORTATAREC},
            {"RICIRCOLO", vRICIRCOLO},
            {"SEZIONEREC", vSEZIONEREC},
            {"ISVERT", vISVERT},
        };
        for (const auto& [nome, v] : semplici)
            h.insert(QString::fromLatin1(nome), {v, 0});
        for (int i = 1; i <= 7; ++i)
            h.insert(QStringLiteral("REGOPT%1").arg(i), {vREGOPT, i});
        const char* punti[] = {"PUNTI_AI", "PUNTI_AO", "PUNTI_DI", "PUNTI_DO", "PUNTI_BUS"};
        // The position in the array becomes the point kind, so the order must stay that of
        // IPuntiRegolazione::GetPuntiValore: AI 1, AO 2, DI 3, DO 4, BUS 5.
        for (int k = 0; k < 5; ++k)
            h.insert(QString::fromLatin1(punti[k]), {vPUNTI, k + 1});
        // The sign tells the two fans apart: positive numbers read the supply fan, negative ones
        // the return fan.
        for (int i = 1; i <= 6; ++i) {
            h.insert(QStringLiteral("MANVENT%1").arg(i), {vVENT, i});
            h.insert(QStringLiteral("RIPVENT%1").arg(i), {vVENT, -i});
        }
        return h;
    }();
    return t;
}

// The VALCOMBINAZIONE of the first controls option of a selection id; -1 none.
double opzioneRegolazione(const std::vector<opzioniRegolazione>& opzioni, int id) {
    // When several options share a selection id, the first in the list wins.
    for (const auto& o : opzioni)
        if (o.idComboSelezione == id) return o.valCombinazione;
    return -1;
}

// The first plate or rotary recovery section of a module (with `cameraMiscela`
// also the splitting mixing box).
CBaseSect* primoRecupero(const infoPannelliSezione& m, bool cameraMiscela) {
    // Empty entries are skipped, and the result is null when the module has no such section.
    for (CBaseSect* s : m.Sezioni)
        if (s && (s->IdSezione == SezRecuperatoreStatico || s->IdSezione == SezRecuperatoreRotativo ||
                  (cameraMiscela && s->IdSezione == SezCameraMiscela3)))
            return s;
    return nullptr;
}

double flag(bool b) {
    return b ? 1.0 : 0.0;
}

// The current module as the module and deck variables read it.
struct ModuloFormula {
    const infoPannelliSezione* m = nullptr; // null without a current module inside the list
    int indice = -1;
    bool nelVano = false; // one of the technical compartment's modules
    // With the return line beside the supply line the panels take their
    // inspection side from the deck, and no module counts as on top.
    double sopra = 0;

    explicit ModuloFormula(const COffer& o) : indice(o.ModuloCorrente) {
        const int n = int(o.Moduli.size());
        // An index outside the list leaves m null and the other members at their defaults; the
        // functions that take this object test m for it.
        if (indice < 0 || indice >= n) return;
        m = &o.Moduli[size_t(indice)];
        // The compartment's modules are the last ones: of 7 modules with a count of 2, indices 5
        // and 6.
        nelVano = o.VanoTecnico != 0 && o.NumModuliVanoTecnico > 0 && indice >= n - o.NumModuliVanoTecnico;
        sopra = o.RipresaAffiancata ? 0 : flag(m->OnTopModulo != 0);
    }
    // The module's position number; -1 without a module.
    double posizione() const {
        if (!m) return -1;
        // Type values below 1 become 0, which keeps -1 free to mean that there is no module.
        return m->TipoModulo >= 1 ? m->TipoModulo : 0;
    }
};

// Panel and casing variables.
double variabilePannello(COffer& o, Variabile v) {
    // Stays null when the current panel index is outside the list; LPANN and HPANN then give 0.
    const PannelliDim* pannello = o.PannelloCorrente >= 0 && o.PannelloCorrente < int(o.Pannelli.size())
                                      ? &o.Pannelli[size_t(o.PannelloCorrente)]
                                      : nullptr;
    const bool linea2 = GetLineaProdotto() == 2;
    switch (v) {
    case vISATEXOFF:
        // One section answering 1 is enough to set the variable for the whole unit.
        for (CBaseSect* s : o.ListaSezioni)
            if (s && s->GetVariabile(QStringLiteral("ISATEXSEZ")) == 1) return 1;
        return 0;
    case vNTOTPANNELLI: {
        double n = 0;
        // Sums quantities, not rows: three rows with 2, 4 and 1 pieces give 7.
        for (const auto& p : o.Pannelli)
            n += p.quantita;
        return n;
    }
    case vMATCOP:
        return o.Costruzione;
    case vLPANN:
        return pannello ? pannello->luceX : 0;
    case vHPANN:
        return pannello ? pannello->luceY : 0;
    case vSPESPAN:
        return 0.8;
    case vPANN:
        return o.GetSpessorePareti(-1) / 2;
    case vPANNVT:
        return 25;
    case vBASEOMEGA:
        return o.GetBaseEsterna(99);
    case vALTOMEGA:
        return o.GetAltezzaEsterna(99);
    case vATTACCHI:
        return o.latoattacchi;
    case vISPEZIONE:
        return o.latoispezione;
    case vTIPOTRASPORTO:
        // Only the values 1 to 3 reach a formula; anything else reads as 0.
        return o.TIPOTRASPORTO >= 1 && o.TIPOTRASPORTO <= 3 ? o.TIPOTRASPORTO : 0;
    case vPIEDINI:
        return flag(o.PIEDINIREG != 0);
    case vMACCHINAONTOP:
        return flag(o.MacchinaOnTop);
    case vISRIPRESA:
        return flag(o.PosRipresa != -1);
    case vISREG:
        return flag(o.REGOLAZIONE != 0);
    case vMATCARP:
        return o.Viteria;
    case vMATBAC:
        return o.matBacinella;
    case vJOVPANN:
        return linea2 ? flag(o.PANNINOXJov != 0) : -1;
    case vJOVCARP:
        return linea2 ? flag(o.CARPINOXJov != 0) : -1;
    case vUSERLIV:
        return o.LivelloUtente;
    default:
        return -1;
    }
}

// Drain-pan variables, in whole millimetres.
double variabileBacinella(COffer& o, Variabile v) {
    // ALTBAC and TIPOBAC need no piece sizes, so they are answered before the check of the maxima,
    // which guards the divisions further down.
    if (v == vALTBAC) return o.GetAltezzaBacinella();
    if (v == vTIPOBAC) return o.matBacinella;
    const int T = o.LunghezzaBacinelle, D = o.LarghezzaBacinella;
    const int Lmax = o.LunghezzaMaxBacinella, Dmax = o.LarghezzaMaxBacinella;
    // Pieces cannot be sized without positive maxima.
    if (Lmax <= 0 || Dmax <= 0) return 0;
    // Whole-number division throughout. A total of 2500 with a maximum of 1000 makes 2500 / 1000 +
    // 1 = 3 pieces of 833. An exact multiple also takes the additional piece: 2000 gives 3 pieces
    // of 666.
    if (v == vLENBAC) return T / (T / Lmax + 1);
    if (v == vPROFBAC) return D / (D / Dmax + 1);
    // Pieces across the depth times pieces along the length, the latter counted after taking 40
    // off the total. A depth of 1200 with a maximum of 1000 gives 2, a length of 2500 with a
    // maximum of 1000 gives int(2.46 + 1) = 3, together 6.
    return double(D / Dmax + 1) * int((T - 40) / double(Lmax) + 1);
}

// Module variables: 0 without a current module, but for TIPOVANOTEC (which
// does not look at the module) and POSMODULO (-1).
double variabileModulo(COffer& o, const ModuloFormula& c, Variabile v) {
    if (v == vTIPOVANOTEC) {
        if (o.VanoTecnico == 0) return -1;
        return COffer::GetCodiceEsecuzioneVano(o.ESECVANOTECNICO);
    }
    if (v == vPOSMODULO) return c.posizione();
    if (!c.m) return 0;
    const infoPannelliSezione& m = *c.m;
    const double P = o.GetProfiloSerie(-1);
    // Outer dimensions: the inner ones plus one profile on each side.
    const double lunghezza = m.LunghezzaInterna + 2 * P, base = m.BaseModulo + 2 * P;
    // The order of the tests decides. A compartment module has the base height even when on top;
    // after that an upper module has none, and a lower one has it with a closed floor or as the
    // first module of a stack.
    const auto altezzaBasamento = [&]() -> double {
        const double H = o.GetAltezzaBasamento(0);
        if (c.nelVano) return H;
        if (c.sopra == 1) return 0;
        if (m.LatiChiusi[5]) return H;                  // the floor (wall 6)
        if (m.Impilato && c.posizione() == 0) return H; // as the bill of materials' base frame
        return 0;
    };
    switch (v) {
    case vQTATRASPORTO:
        // Adds 200 mm to the outer length and width and converts to square metres. An inner size
        // of 1900 by 1400 with a profile of 50 gives 2200 * 1700 / 1000000 = 3.74.
        return (m.LunghezzaInterna + 2 * P + 200) * (m.BaseModulo + 2 * P + 200) / 1000000;
    case vQTAPIEDINI:
        return o.CalcolaPiedini(c.indice);
    case vVANOTECNICO:
        return flag(c.nelVano);
    case vLENMODULO:
        return lunghezza;
    case vLENMODULOINT:
        return m.LunghezzaInterna;
    case vALTMODULO:
        return m.AltezzaModulo;
    case vBASEMODULO:
        return base;
    case vONTOPMODULO:
        return c.sopra;
    case vPESOMODULO:
        return m.PesoModulo;
    case vALTBASMODULO:
        return altezzaBasamento();
    default: // VOLMODULO
        // Outer volume in cubic metres, base frame included: 2000 by 1500, 2000 high on a base of
        // 100, gives 2 * 1.5 * (2 + 0.1) = 6.3. As the default case it would also catch a module
        // variable added to the enum without a case of its own.
        return lunghezza / 1000 * (base / 1000) * (m.AltezzaModulo / 1000 + altezzaBasamento() / 1000);
    }
}

// Deck and recovery variables: -1 without a current module (VENTONTOP too,
// though it counts the unit's fans).
double variabileRecupero(COffer& o, const ModuloFormula& c, Variabile v) {
    if (!c.m) return -1;
    switch (v) {
    // In a vertical unit the return fans are counted whatever their deck flag; otherwise the fans
    // whose section is on top.
    case vVENTONTOP: {
        int n = 0;
        for (CBaseSect* s : o.ListaSezioni)
            if (s && s->IdSezione == SezVentilatore &&
                (o.Verticale ? s->VentilatoreRipresa != 0 : s->OnTop != 0))
                ++n;
        return n;
    }
    case vSEZIONEREC: {
        // The value is the section type itself, 0 when the module has none. Only this variable
        // accepts the mixing box as well.
        const CBaseSect* s = primoRecupero(*c.m, true);
        return s ? s->IdSezione : 0;
    }
    case vISVERT:
        // A compartment module or one without sections gives -1, not 0, since the question does
        // not apply to it.
        return !c.nelVano && !c.m->Sezioni.empty() ? flag(o.Verticale) : -1;
    default:
        break;
    }
    if (GetLineaProdotto() != 2) return 0;
    CBaseSect* s = primoRecupero(*c.m, false);
    if (!s) return 0;
    if (v == vRICIRCOLO) {
        const CBaseSect* serranda = s->GetDatiRecupero();
        // The option is read from the companion returned by GetDatiRecupero when there is one,
        // otherwise from the recovery section itself. Value 316 of accessory 121 gives 0, any
        // other value 1.
        return (serranda ? serranda : s)->GetValoreAccessorio(121) == 316 ? 0 : 1;
    }
    const auto* r = dynamic_cast<const IDatiRecupero*>(s);
    // Without a selected result there is no recovery share to report. With one the answer is 50 or
    // 100; every setting other than 50 counts as 100.
    if (!r || r->GetNumeroRisultati() <= 0 || r->GetRisultatoSelezionato() < 0) return 0;
    return r->GetQuotaRecupero() == 50 ? 50 : 100;
}

// MANVENTn and RIPVENTn: value n of the first supply (n > 0) or return (n < 0) fan.
double variabileVentilatore(COffer& o, int n) {
    const bool ripresa = n < 0;
    const int quale = ripresa ? -n : n;
    CBaseSect* fan = nullptr;
    // The first fan of the requested side in list order is used; further fans on that side are
    // ignored. Without one the variable is 0.
    for (CBaseSect* s : o.ListaSezioni)
        if (s && s->IdSezione == SezVentilatore && (s->VentilatoreRipresa != 0) == ripresa) {
            fan = s;
            break;
        }
    if (!fan) return 0;
    // Null when the fan does not implement the interface. Values 1 to 3 then give 0, while 4 to 6
    // are asked of the section by name and do not depend on it.
    const auto* dati = dynamic_cast<const IDatiVentilatore*>(fan);
    double v = 0;
    switch (quale) {
    case 1:
        v = dati ? dati->GetPotenzaMotore() : 0;
        break;
    case 2:
        v = dati ? dati->GetPotenzaMotore2() : 0;
        break;
    case 3:
        v = dati ? dati->GetPhifun() : 0;
        break;
    case 4:
        v = fan->GetVariabile(QStringLiteral("NVENT"));
        break;
    case 5:
        v = fan->GetVariabile(QStringLiteral("PRESSSTA"));
        break;
    // This is value 6: the table creates numbers 1 to 6 only.
    default:
        v = fan->GetVariabile(QStringLiteral("PRESSAGG"));
        break;
    }
    return RoundTo(v, 2);
}

} // namespace

// Turns a variable name, in any letter case, into its number. An unknown name gives -1, the same
// answer as a controls option that is not present.
double COffer::GetVariabileFormula(const QString& name) {
    const auto it = tabella().constFind(name.toUpper());
    if (it == tabella().constEnd()) {
        // RGACCX names carry their selection id in the text, so they cannot be listed in the
        // table. The id is read from the seventh character on: RGACCX12 looks for option 12.
        if (name.contains(QLatin1String("RGACCX"), Qt::CaseInsensitive))
            return opzioneRegolazione(OpzioniRegolazione, InteroDaTesto(name.mid(6)));
        return -1;
    }
    // The groups follow each other in the order of the variables.
    const Variabile v = it->v;
    // Each test relies on the ones before it having failed, so the ladder must keep the order of
    // the enum. The module view is built only once a variable needs it.
    if (v <= vUSERLIV) return variabilePannello(*this, v);
    if (v <= vTIPOBAC) return variabileBacinella(*this, v);
    const ModuloFormula modulo(*this);
    if (v <= vPOSMODULO) return variabileModulo(*this, modulo, v);
    if (v <= vISVERT) return variabileRecupero(*this, modulo, v);
    switch (v) {
    case vREGOPT:
        return opzioneRegolazione(OpzioniRegolazione, it->n);
    case vPUNTI:
        return GetPuntiRegolazione(it->n);
    default:
        // Only vVENT is left here; its number still carries the sign for supply or return.
        return variabileVentilatore(*this, it->n);
    }
}

int COffer::GetPuntiRegolazione(int kind) const {
    if (GetLineaProdotto() != 2 || kind < 1 || kind > 5) return 0;
    int n = 0;
    // Adds up what each option of one controls object contributes at its chosen value. The key is
    // the option number; an object that does not implement IPuntiRegolazione adds nothing.
    const auto somma = [&](const CBaseSect* controlli) {
        const auto* punti = dynamic_cast<const IPuntiRegolazione*>(controlli);
        if (!punti) return;
        for (auto it = controlli->Accessori.cbegin(); it != controlli->Accessori.cend(); ++it)
            n += punti->GetPuntiValore(it.key(), it->valore, kind);
    };
    // Control points come from the sections' companions, not from the sections themselves, and
    // from the unit's extra controls section if there is one.
    for (const CBaseSect* s : ListaSezioni)
        if (s && s->Gemella) somma(s->Gemella.get());
    if (RegolazioneExtra) somma(RegolazioneExtra.get());
    return n;
}

// With a section the evaluation is left to it. Without one, variables are resolved by
// GetVariabileFormula and each code lookup gives the null code. Callers should test valida, as
// GetOreIdSezione does, rather than compare the value with -999.
EsitoFormula COffer::ValutaFormula(const QString& formula, CBaseSect* section) {
    EsitoFormula esito;
    if (section) {
        esito = section->ValutaFormula(formula);
    } else {
        SorgentiFormula sorgenti;
        // The lambda captures this, so sorgenti must not be kept beyond the life of the offer;
        // here it is a local used for one evaluation.
        sorgenti.variabile = [this](const QString& name) { return GetVariabileFormula(name); };
        sorgenti.codice = [](const QString&) { return GetCodiceNullo(); };
        sorgenti.espressione = CalcolaEspressione;
        esito = ValutaTestoFormula(formula, sorgenti, nullptr, this);
    }
    // A text that cannot be read never passes for a figure: whatever value
    // the evaluator reached, the unit's callers see -999.
    if (!esito.valida) esito.valore = -999;
    return esito;
}

// Reports each formula text once and returns true only when the message was shown. In test mode
// the text is still recorded but nothing appears. Texts are compared exactly, so a difference in
// spacing or letter case counts as another formula.
bool COffer::SegnalaFormulaErrata(const QString& formula) {
    // Price jobs of several sections may fail at once.
    static std::mutex guardia;
    {
        // Check and insertion share one lock, so two jobs failing on the same text cannot both
        // report it. The lock ends before the message box, which would otherwise block the other
        // jobs until it is closed. Being static, the mutex is common to all offers.
        std::lock_guard lock(guardia);
        if (FormuleErrate.contains(formula)) return false;
        FormuleErrate << formula;
    }
    if (TestMode) return false;
    MessageBox(QStringLiteral("Error evaluating variable in formula %1").arg(formula));
    return true;
}

} // namespace zan
