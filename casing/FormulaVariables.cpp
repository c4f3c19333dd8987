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

struct Voce {
    Variabile v;
    int n = 0; // the option number, point kind or fan value of the name
};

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
        for (int k = 0; k < 5; ++k)
            h.insert(QString::fromLatin1(punti[k]), {vPUNTI, k + 1});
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
    for (const auto& o : opzioni)
        if (o.idComboSelezione == id) return o.valCombinazione;
    return -1;
}

// The first plate or rotary recovery section of a module (with `cameraMiscela`
// also the splitting mixing box).
CBaseSect* primoRecupero(const infoPannelliSezione& m, bool cameraMiscela) {
    for (CBaseSect* s : m.Sezioni)
        if (s && (s->IdSezione == SezRecuperatoreStatico || s->IdSezione == SezRecuperatoreRotativo ||
                  (cameraMiscela && s->IdSezione == SezCameraMiscela3)))
            return s;
    return nullptr;
}

} // namespace

double COffer::GetVariabileFormula(const QString& name) {
    const auto it = tabella().constFind(name.toUpper());
    if (it == tabella().constEnd()) {
        if (name.contains(QLatin1String("RGACCX"), Qt::CaseInsensitive))
            return opzioneRegolazione(OpzioniRegolazione, InteroDaTesto(name.mid(6)));
        return -1;
    }
    const int nModuli = int(Moduli.size());
    const int im = ModuloCorrente;
    // Module variables: none without a current module inside the list.
    const infoPannelliSezione* m = im >= 0 && im < nModuli ? &Moduli[size_t(im)] : nullptr;
    const bool nelVano =
        m && VanoTecnico != 0 && NumModuliVanoTecnico > 0 && im >= nModuli - NumModuliVanoTecnico;
    const double P = GetProfiloSerie(-1);
    const PannelliDim* pannello = PannelloCorrente >= 0 && PannelloCorrente < int(Pannelli.size())
                                      ? &Pannelli[size_t(PannelloCorrente)]
                                      : nullptr;
    const bool linea2 = GetLineaProdotto() == 2;
    const auto flag = [](bool b) { return b ? 1.0 : 0.0; };
    const auto pos = [&]() -> double {
        if (!m) return -1;
        return m->TipoModulo >= 1 ? m->TipoModulo : 0;
    };
    // With the return line beside the supply line the panels take their
    // inspection side from the deck, and no module counts as on top.
    const auto ontop = [&]() -> double { return RipresaAffiancata ? 0 : flag(m->OnTopModulo != 0); };

    switch (it->v) {
    case vISATEXOFF:
        for (CBaseSect* s : ListaSezioni)
            if (s && s->GetVariabile(QStringLiteral("ISATEXSEZ")) == 1) return 1;
        return 0;
    case vNTOTPANNELLI: {
        double n = 0;
        for (const auto& p : Pannelli)
            n += p.quantita;
        return n;
    }
    case vMATCOP:
        return Costruzione;
    case vLPANN:
        return pannello ? pannello->luceX : 0;
    case vHPANN:
        return pannello ? pannello->luceY : 0;
    case vSPESPAN:
        return 0.8;
    case vPANN:
        return GetSpessorePareti(-1) / 2;
    case vPANNVT:
        return 25;
    case vBASEOMEGA:
        return GetBaseEsterna(99);
    case vALTOMEGA:
        return GetAltezzaEsterna(99);
    case vATTACCHI:
        return latoattacchi;
    case vISPEZIONE:
        return latoispezione;
    case vTIPOTRASPORTO:
        return TIPOTRASPORTO >= 1 && TIPOTRASPORTO <= 3 ? TIPOTRASPORTO : 0;
    case vPIEDINI:
        return flag(PIEDINIREG != 0);
    case vMACCHINAONTOP:
        return flag(MacchinaOnTop);
    case vISRIPRESA:
        return flag(PosRipresa != -1);
    case vISREG:
        return flag(REGOLAZIONE != 0);
    case vMATCARP:
        return Viteria;
    case vMATBAC:
    case vTIPOBAC:
        return matBacinella;
    case vJOVPANN:
        return linea2 ? flag(PANNINOXJov != 0) : -1;
    case vJOVCARP:
        return linea2 ? flag(CARPINOXJov != 0) : -1;
    case vUSERLIV:
        return LivelloUtente;
    case vALTBAC:
        return GetAltezzaBacinella();
    case vLENBAC:
    case vPROFBAC:
    case vNUMBAC: {
        const int T = LunghezzaBacinelle, D = LarghezzaBacinella;
        const int Lmax = LunghezzaMaxBacinella, Dmax = LarghezzaMaxBacinella;
        // Pieces cannot be sized without positive maxima.
        if (Lmax <= 0 || Dmax <= 0) return 0;
        if (it->v == vLENBAC) return T / (T / Lmax + 1);
        if (it->v == vPROFBAC) return D / (D / Dmax + 1);
        return double(D / Dmax + 1) * int((T - 40) / double(Lmax) + 1);
    }
    case vTIPOVANOTEC:
        if (VanoTecnico == 0) return -1;
        return GetCodiceEsecuzioneVano(ESECVANOTECNICO);
    case vPOSMODULO:
        return pos();
    case vQTATRASPORTO:
    case vQTAPIEDINI:
    case vVANOTECNICO:
    case vLENMODULO:
    case vLENMODULOINT:
    case vALTMODULO:
    case vBASEMODULO:
    case vONTOPMODULO:
    case vPESOMODULO:
    case vALTBASMODULO:
    case vVOLMODULO: {
        if (!m) return 0;
        const double lunghezza = m->LunghezzaInterna + 2 * P, base = m->BaseModulo + 2 * P;
        const auto altezzaBasamento = [&]() -> double {
            const double H = GetAltezzaBasamento(0);
            if (nelVano) return H;
            if (ontop() == 1) return 0;
            if (m->LatiChiusi[5]) return H;          // the floor (wall 6)
            if (m->Impilato && pos() == 0) return H; // as the bill of materials' base frame
            return 0;
        };
        switch (it->v) {
        case vQTATRASPORTO:
            return (m->LunghezzaInterna + 2 * P + 200) * (m->BaseModulo + 2 * P + 200) / 1000000;
        case vQTAPIEDINI:
            return CalcolaPiedini(im);
        case vVANOTECNICO:
            return flag(nelVano);
        case vLENMODULO:
            return lunghezza;
        case vLENMODULOINT:
            return m->LunghezzaInterna;
        case vALTMODULO:
            return m->AltezzaModulo;
        case vBASEMODULO:
            return base;
        case vONTOPMODULO:
            return ontop();
        case vPESOMODULO:
            return m->PesoModulo;
        case vALTBASMODULO:
            return altezzaBasamento();
        default: // VOLMODULO
            return lunghezza / 1000 * (base / 1000) * (m->AltezzaModulo / 1000 + altezzaBasamento() / 1000);
        }
    }
    case vVENTONTOP: {
        // A deck variable: none without a current module, though it counts
        // the unit's fans.
        if (!m) return -1;
        int n = 0;
        for (CBaseSect* s : ListaSezioni)
            if (s && s->IdSezione == SezVentilatore &&
                (Verticale ? s->VentilatoreRipresa != 0 : s->OnTop != 0))
                ++n;
        return n;
    }
    case vPORTATAREC:
    case vRICIRCOLO:
    case vSEZIONEREC:
    case vISVERT: {
        if (!m) return -1;
        if (it->v == vSEZIONEREC) {
            const CBaseSect* s = primoRecupero(*m, true);
            return s ? s->IdSezione : 0;
        }
        if (it->v == vISVERT) return !nelVano && !m->Sezioni.empty() ? flag(Verticale) : -1;
        if (!linea2) return 0;
        CBaseSect* s = primoRecupero(*m, false);
        if (!s) return 0;
        if (it->v == vRICIRCOLO) {
            const CBaseSect* serranda = s->GetDatiRecupero();
            return (serranda ? serranda : s)->GetValoreAccessorio(121) == 316 ? 0 : 1;
        }
        const auto* r = dynamic_cast<const IDatiRecupero*>(s);
        if (!r || r->GetNumeroRisultati() <= 0 || r->GetRisultatoSelezionato() < 0) return 0;
        return r->GetQuotaRecupero() == 50 ? 50 : 100;
    }
    case vREGOPT:
        return opzioneRegolazione(OpzioniRegolazione, it->n);
    case vPUNTI:
        return GetPuntiRegolazione(it->n);
    case vVENT: {
        const bool ripresa = it->n < 0;
        const int quale = ripresa ? -it->n : it->n;
        CBaseSect* fan = nullptr;
        for (CBaseSect* s : ListaSezioni)
            if (s && s->IdSezione == SezVentilatore && (s->VentilatoreRipresa != 0) == ripresa) {
                fan = s;
                break;
            }
        if (!fan) return 0;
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
        default:
            v = fan->GetVariabile(QStringLiteral("PRESSAGG"));
            break;
        }
        return RoundTo(v, 2);
    }
    }
    return -1;
}

int COffer::GetPuntiRegolazione(int kind) const {
    if (GetLineaProdotto() != 2 || kind < 1 || kind > 5) return 0;
    int n = 0;
    const auto somma = [&](const CBaseSect* controlli) {
        const auto* punti = dynamic_cast<const IPuntiRegolazione*>(controlli);
        if (!punti) return;
        for (auto it = controlli->Accessori.cbegin(); it != controlli->Accessori.cend(); ++it)
            n += punti->GetPuntiValore(it.key(), it->valore, kind);
    };
    for (const CBaseSect* s : ListaSezioni)
        if (s && s->Gemella) somma(s->Gemella.get());
    if (RegolazioneExtra) somma(RegolazioneExtra.get());
    return n;
}

EsitoFormula COffer::ValutaFormula(const QString& formula, CBaseSect* section) {
    if (section) return section->ValutaFormula(formula);
    SorgentiFormula sorgenti;
    sorgenti.variabile = [this](const QString& name) { return GetVariabileFormula(name); };
    sorgenti.codice = [](const QString&) { return GetCodiceNullo(); };
    sorgenti.espressione = CalcolaEspressione;
    return ValutaTestoFormula(formula, sorgenti, nullptr, this);
}

bool COffer::SegnalaFormulaErrata(const QString& formula) {
    // Price jobs of several sections may fail at once.
    static std::mutex guardia;
    {
        std::lock_guard lock(guardia);
        if (FormuleErrate.contains(formula)) return false;
        FormuleErrate << formula;
    }
    if (TestMode) return false;
    MessageBox(QStringLiteral("Error evaluating variable in formula %1").arg(formula));
    return true;
}

} // namespace zan
