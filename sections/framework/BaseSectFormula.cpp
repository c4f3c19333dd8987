// Formula variables of a section and the evaluation of formula texts.
#include "airprops/formula/FormulaParser.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"

#include <algorithm>
#include <vector>

namespace zan {

namespace {
bool is(const QString& name, const char* v) {
    return name.compare(QLatin1String(v), Qt::CaseInsensitive) == 0;
}
} // namespace

// The name must be a zero-terminated text, since no length is passed.
double CBaseSect::GetVariabileW(const wchar_t* name) {
    return GetVariabile(QString::fromWCharArray(name));
}

// The neighbour is normally the next section. It is the previous one for an OnTop section with a
// rotary recuperator at the change of level, for sections beyond the plate division with a static
// one, and in a vertical machine up to the change of level. The result can be null at the end of
// the run.
CBaseSect* CBaseSect::GetSezioneVicina() const {
    if (!Offerta) return nullptr;
    CBaseSect* cambio =
        Offerta->PosCambioPiano != -1 ? Offerta->GetSezione(Offerta->PosCambioPiano) : nullptr;
    bool indietro = false;
    if (cambio) {
        if (OnTop && cambio->IdSezione == SezRecuperatoreRotativo)
            indietro = true;
        else if (cambio->IdSezione == SezRecuperatoreStatico && Posizione >= Offerta->PosDivisionePiastra + 1)
            indietro = true;
        else if (Offerta->Verticale && Posizione <= cambio->Posizione)
            indietro = true;
    }
    CBaseSect* s =
        indietro ? Offerta->GetSezionePrecedente(Posizione, 1) : Offerta->GetSezioneSuccessiva(Posizione, 1);
    // One junction is stepped over by looking two places away in the same direction; the section
    // found there is not tested again.
    if (COffer::IsGiunzione(s))
        s = indietro ? Offerta->GetSezionePrecedente(Posizione, 2)
                     : Offerta->GetSezioneSuccessiva(Posizione, 2);
    return s;
}

double CBaseSect::GetVariabile(const QString& name) {
    // ACC26 reads option 26. The prefix is tested first, so no variable whose name begins with ACC
    // can be added further down.
    if (name.left(3).compare(QLatin1String("ACC"), Qt::CaseInsensitive) == 0)
        return GetValoreAccessorio(InteroDaTesto(name.mid(3)));
    COffer* o = Offerta;
    const int p = Posizione;
    if (is(name, "IDOFFER")) return o ? o->IDOffer : -1;
    if (is(name, "IDRIGA")) return o ? o->IDOfferRighe : -1;
    if (is(name, "IDMAC")) return o ? o->IDMacchina : -1;
    if (is(name, "IDSERIE")) return o ? o->IDSERIE : -1;
    if (is(name, "SECT")) return IdSezione;
    if (is(name, "PROF")) return o ? o->GetProfiloSerie(-1) : 0;
    if (is(name, "LEN")) {
        if (o && o->LunghezzeCustom) return LunghezzaCustom;
        if (GetLineaProdotto() == 2 && IdGruppo > 0 && IsFineGruppo()) return LunghezzaGruppo;
        return Lunghezza;
    }
    if (is(name, "BASE")) return o ? o->GetBase(p) : 0;
    if (is(name, "ALT")) return o ? o->GetAltezza(p) : 0;
    if (is(name, "BASE1")) return o ? o->GetBase1(p) : 0;
    if (is(name, "ALT1")) return o ? o->GetAlt1(p) : 0;
    if (is(name, "HEIGHT")) return GetAltezza();
    if (is(name, "BASEOMEGA")) return o ? o->GetBaseEsterna(p) : 0;
    if (is(name, "ALTOMEGA")) return o ? o->GetAltezzaEsterna(p) : 0;
    if (is(name, "TIPOESEC")) return o ? o->ESECUZIONE : 0;
    // The sheet variables depend on LamieraCorrente, which must point into Lamiere while a sheet's
    // formulas are evaluated. With an index outside the list they all give 0.
    const CQuotaLamiera* lam = LamieraCorrente >= 0 && size_t(LamieraCorrente) < Lamiere.size()
                                   ? &Lamiere[size_t(LamieraCorrente)]
                                   : nullptr;
    if (is(name, "PIEGA")) {
        if (!lam) return 0;
        double t = lam->spessore;
        // A thickness of -1 means that it follows from the material, whose number is itself a
        // formula. That formula must not use PIEGA, which would lead back here. A thickness of 1.5
        // gives a PIEGA of 3.
        if (t == -1) {
            const int mat = int(EvalFormula(lam->formulaMateriale));
            t = COffer::GetSpessoreLamiera(mat, lam->tipo);
        }
        return 2 * t;
    }
    if (is(name, "ALTLAM")) return lam ? lam->altezzaSviluppo : 0;
    if (is(name, "BASELAM")) return lam ? lam->baseSviluppo : 0;
    if (is(name, "ALTLAMINT")) return lam && lam->misureInterne.size() > 1 ? lam->misureInterne[1] : 0;
    if (is(name, "BASELAMINT")) return lam && !lam->misureInterne.empty() ? lam->misureInterne[0] : 0;
    if (is(name, "MATCARP")) return o ? o->Viteria : 0;
    if (is(name, "MATBAC")) return o ? o->matBacinella : 0;
    if (is(name, "SPESSLAM")) return o ? COffer::GetSpessoreLamiera(o->Viteria, 1) : 0;
    if (is(name, "SECPOS")) return p;
    if (is(name, "NCOMP")) return o ? o->GetNumSezioni() : 0;
    if (is(name, "ISVERT")) return o && o->Verticale ? 1 : 0;
    // Panels are summed over every module that contains this section: two modules with 4 and 6
    // panels give 10.
    if (is(name, "NPANNELLI")) {
        int n = 0;
        if (o)
            for (const auto& m : o->Moduli)
                if (m.Contiene(this)) n += m.NumeroPannelli();
        return n;
    }
    if (is(name, "ONTOP")) return OnTop ? 1 : 0;
    if (is(name, "LENPORTA")) return LarghezzaPorta;
    if (is(name, "ISSEZRIPRESA")) return IsSezRipresa ? 1 : 0;
    if (is(name, "SEZSUCC")) {
        CBaseSect* s = GetSezioneVicina();
        return s ? s->IdSezione : 0;
    }
    if (name.left(10).compare(QLatin1String("SEZSUCCACC"), Qt::CaseInsensitive) == 0) {
        CBaseSect* s = GetSezioneVicina();
        // Dropping the first seven characters turns SEZSUCCACC26 into ACC26, which the neighbour
        // answers for itself. Without a neighbour the result is -1, like an option that is not
        // set.
        return s ? s->GetVariabile(name.mid(7)) : -1;
    }
    if (is(name, "POSSEZVT")) {
        if (!o || o->VanoTecnico == 0 || !NelVanoTecnico) return -1;
        return COffer::GetCodiceEsecuzioneVano(o->ESECVANOTECNICO);
    }
    if (is(name, "POSTAPPOVT")) {
        if (!o || o->VanoTecnico == 0 || !NelVanoTecnico) return -1;
        return (PrimaNelVano ? 1 : 0) + (UltimaNelVano ? 1 : 0);
    }
    if (is(name, "ISATEXSEZ")) return 0;
    // Names not known here are passed on to the offer; without an offer they give 0 and raise no
    // error.
    return o ? o->GetVariabileFormula(name) : 0;
}

// A failed formula gives -999, which cannot be told from a formula that really yields -999.
// Callers that need the difference should use ValutaFormula.
double CBaseSect::EvalFormula(const QString& formula) {
    const EsitoFormula esito = ValutaFormula(formula);
    return esito.valida ? esito.valore : -999;
}

EsitoFormula CBaseSect::ValutaFormula(const QString& formula) {
    SorgentiFormula sorgenti;
    sorgenti.variabile = [this](const QString& name) { return GetVariabile(name); };
    sorgenti.codice = [this](const QString& name) { return GetCodiceVariabile(name); };
    sorgenti.espressione = CalcolaEspressione;
    const EsitoFormula esito = ValutaTestoFormula(formula, sorgenti, this, Offerta);
    if (!esito.valida) {
        // The section counts its failed formulas and keeps the text of the latest, as written
        // before any replacement.
        ++m_formuleErrate;
        m_ultimaFormulaErrata = formula;
    }
    return esito;
}

namespace {
// One kind of placeholder, read from left to right: each is replaced by the
// text `valore` gives for its name, and reading goes on after it. Equal
// placeholders are looked up once. False for an opening character without
// its closing one, or when `valore` fails.
template <typename F> bool espandi(QString& testo, QChar segno, F&& valore) {
    qsizetype a = testo.indexOf(segno);
    if (a < 0) return true;
    QString out;
    out.reserve(testo.size() + 16);
    std::vector<std::pair<QString, QString>> fatti; // a formula holds a few placeholders
    qsizetype da = 0;
    for (; a >= 0; a = testo.indexOf(segno, da)) {
        const qsizetype b = testo.indexOf(segno, a + 1);
        if (b < 0) return false;
        out += QStringView(testo).mid(da, a - da);
        const QString nome = testo.mid(a + 1, b - a - 1);
        auto it = std::find_if(fatti.begin(), fatti.end(), [&](const auto& f) { return f.first == nome; });
        if (it == fatti.end()) {
            QString v;
            if (!valore(nome, v)) return false;
            fatti.emplace_back(nome, std::move(v));
            // Adding to the vector can move its elements, so the iterator is taken anew.
            it = std::prev(fatti.end());
        }
        out += it->second;
        da = b + 1;
    }
    out += QStringView(testo).mid(da);
    testo = std::move(out);
    return true;
}
} // namespace

// The order matters: variables and codes are filled in before the $ parts are calculated, so with
// BASE 610 the part $@BASE@/2$ is calculated from 610/2. On false, testo may already hold the
// result of earlier passes.
bool EspandiSegnaposti(QString& testo, const SorgentiFormula& sorgenti, bool* lette) {
    const bool variabili = espandi(testo, u'@', [&](const QString& nome, QString& v) {
        v = FormatNumber(sorgenti.variabile ? sorgenti.variabile(nome) : -1, 4);
        return true;
    });
    if (!variabili) return false;
    const bool codici = espandi(testo, u'?', [&](const QString& nome, QString& v) {
        v = sorgenti.codice ? sorgenti.codice(nome) : COffer::GetCodiceNullo();
        return true;
    });
    if (!codici) return false;
    return espandi(testo, u'$', [&](const QString& espressione, QString& v) {
        double x = 0;
        const bool letta =
            sorgenti.espressione ? sorgenti.espressione(espressione, x) : CalcolaEspressione(espressione, x);
        // A part that cannot be read does not stop the expansion; its value is inserted anyway.
        // lette is only ever set to false here, so the caller must start it at true.
        if (!letta && lette) *lette = false;
        v = FormatNumber(x, 4);
        return true;
    });
}

bool CalcolaEspressione(const QString& testo, double& valore) {
    quint16 posizione = 0;
    QString errore;
    valore = theFormulaParser.Calculation(testo, posizione, errore);
    // A position marks where reading stopped; a text the evaluator threw on
    // reads "Error in Calculation()" with position 0.
    return posizione == 0 && !errore.startsWith(QLatin1String("Error in Calculation"));
}

EsitoFormula ValutaTestoFormula(const QString& formula, const SorgentiFormula& sorgenti,
                                IFormulaSection* sezione, COffer* offerta) {
    // The parser is shared by all evaluations and keeps the last section it was given. It needs
    // this one before the expansion, since $ parts are calculated there.
    theFormulaParser.SetSection(sezione);
    EsitoFormula esito;
    QString f = formula;
    bool lette = true;
    // An unpaired sign ends here with -999, whereas a formula that fails in the calculation keeps
    // the value the parser left. Callers must look at valida before using valore.
    if (!EspandiSegnaposti(f, sorgenti, &lette)) {
        esito.valore = -999;
        esito.valida = false;
    } else {
        if (f.startsWith(u'=')) f.remove(0, 1);
        // A sub-expression's section functions may have moved the section.
        theFormulaParser.SetSection(sezione);
        const bool letta = CalcolaEspressione(f, esito.valore);
        esito.valida = letta && lette;
    }
    if (!esito.valida) {
        // The report carries the formula as written, with its placeholders; the message box is
        // used only when there is no offer to collect it.
        if (offerta)
            offerta->SegnalaFormulaErrata(formula);
        else
            MessageBox(QStringLiteral("Error evaluating variable in formula %1").arg(formula));
    }
    return esito;
}

} // namespace zan
