/*
 * Turns a changed grid row or an update hint into option couplings, warnings and view refreshes
 * for the section pages. The change handlers read the row once through LeggiRiga, set coupled
 * options through the grid, which also applies them to the section, and then notify whatever
 * depends on the result. Controls pages work on the owner section as well: row changes and hints
 * both reach RegolaRuota, which keeps option 242 in step with the owner's wheel. Nothing is stored
 * here between calls; the lasting state is in the section, its offer and its view services.
 */
#include "sections/framework/PageRules.h"

#include "offer/Offer.h"
#include "platform/ui/Hints.h"
#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/ViewServices.h"

#include <initializer_list>

namespace zan {

namespace {
bool among(int v, std::initializer_list<int> values) {
    for (int x : values)
        if (x == v) return true;
    return false;
}

// Blanks around the number are accepted, so " 45 " reads as 45, while an empty cell or "4,5" gives
// 0.
int cellaIntera(const QString& text) {
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? v : 0;
}

void resetPrezzo(CBaseSect* S) {
    if (S && S->Offerta) S->Offerta->ResetPrezzo();
}

void ventilatori(CBaseSect* S) {
    if (S && S->Offerta) S->Offerta->UpdateVentViews(S->Posizione);
}
} // namespace

RigaAccessorio LeggiRiga(const IGrigliaPagina& griglia, int row) {
    return {cellaIntera(griglia.GetTestoCella(row, 1)), cellaIntera(griglia.GetTestoCella(row, 2))};
}

// A null section is allowed: the object then does nothing, here or on destruction.
TipoTemporaneo::TipoTemporaneo(CBaseSect* section, int tipo)
    : section_(section), tipo_(section ? section->IdSezione : 0) {
    if (section_) section_->IdSezione = tipo;
}

// Restoring in the destructor covers early returns too. Nested objects on one section must end in
// reverse order, or the wrong type stays behind.
TipoTemporaneo::~TipoTemporaneo() {
    if (section_) section_->IdSezione = tipo_;
}

// ---- The option grid page -------------------------------------------------------------

bool IsSezioneFiltro(const CBaseSect* S) {
    return S && S->IdSezione >= SezFiltroCarbone && S->IdSezione <= SezFiltroRotativo;
}

namespace {
// The options whose change moves the fan's pressure, by filter type.
bool cambiaVentilatore(int tipo, int accessorio) {
    switch (tipo) {
    case SezFiltroCarbone:
        return among(accessorio, {16, 17});
    case SezFiltroCella:
        return among(accessorio, {212, 1});
    case SezFiltroTasca:
        return among(accessorio, {2, 3, 6, 214});
    case SezFiltroCellaTasca:
        return among(accessorio, {7, 8, 11, 215});
    case SezFiltroAssoluto:
        return among(accessorio, {12, 13});
    case SezFiltroRotativo:
        return accessorio == 19;
    default:
        return false;
    }
}
} // namespace

// V is the new value of whichever row changed, while GetValoreAccessorio reads what the section
// holds now. The coupling runs before the warning test, so the warning sees the corrected options.
int RegoleGriglia(CBaseSect* S, IGrigliaPagina& griglia, int row, CHintObserver* vista,
                  const std::function<void(int, bool)>& aggiorna) {
    if (!S) return 0;
    const RigaAccessorio r = LeggiRiga(griglia, row);
    const int V = r.valore, O = r.accessorio;
    if (IsSezioneFiltro(S)) {
        // With option 8 at 20, a row changed to 900 moves option 8 to 434, and the second test for
        // warning 47851 below then no longer finds 20.
        if (S->IdSezione == SezFiltroCellaTasca && S->GetValoreAccessorio(8) == 20 && V == 900) {
            griglia.SetValoreAccessorio(8, 434);
            S->UpdateImmagine(8, 434);
        }
        if (cambiaVentilatore(S->IdSezione, O)) ventilatori(S);
        // Only no warning (0) or one of this rule's own two may be replaced; another message id on
        // the section is left standing.
        if (among(S->IdMessaggio, {0, 47850, 47851})) {
            int id = 0;
            // The forced warning wins over the combination: with the flag set, 20 together with
            // option 11 at 900 still gives 47850.
            if (ServiziVista(S).GetAvvisoForzato())
                id = 47850;
            else if ((V == 20 && S->GetValoreAccessorio(11) == 900) ||
                     (S->GetValoreAccessorio(8) == 20 && V == 900))
                id = 47851;
            // When neither case applies, id is still 0 and an earlier 47850 or 47851 is cleared.
            S->SetIdMessaggio(id);
            if (aggiorna) aggiorna(0, false);
            SendMessage(msg::RefreshUnitView);
        }
    }
    if (ServiziVista(S).GetFlagRidisegno()) updateHints().UpdateAllViews(vista, hint::SectionDataChanged);
    resetPrezzo(S);
    return 0;
}

void RegolaCarboniAttivi(CBaseSect* S, IGrigliaPagina& griglia) {
    // Only option 17 at 45 triggers this. Options 16 and 18 are then locked without an owner and
    // set to 43 and 46, which works after locking because the grid's setter does not consult the
    // lock.
    if (!S || S->IdSezione != SezFiltroCarbone || S->GetValoreAccessorio(17) != 45) return;
    griglia.BloccaAccessorio(16, 0);
    griglia.SetValoreAccessorio(16, 43);
    griglia.BloccaAccessorio(18, 0);
    griglia.SetValoreAccessorio(18, 46);
    // RegoleGriglia reads this flag to choose 47850; the message id already on the section is not
    // touched here.
    ServiziVista(S).SetAvvisoForzato(false);
}

// ---- Plenum ---------------------------------------------------------------------------

void PlenumDopoCaricamento(CBaseSect* S, IGrigliaPagina& griglia) {
    if (S && S->IdSezione == SezPlenumVuoto) griglia.BloccaAccessorio(210, 0);
}

void RegolePlenum(int accessorio) {
    if (accessorio == 210) SendMessage(msg::RefreshUnitView);
}

void AggiornaPlenum(CBaseSect* S, IGrigliaPagina& griglia, long hint) {
    if (hint == hint::PlenumRefresh) {
        griglia.UpdateValoriAccessori();
        griglia.Ridisegna();
    } else if (hint == hint::PlenumRefresh1123 && ServiziVista(S).GetFlagIspezione()) {
        griglia.BloccaAccessorio(210, 0);
    }
}

// ---- Humidifiers ----------------------------------------------------------------------

int RegoleUmidificatore(CBaseSect* S, IGrigliaPagina& griglia, int row) {
    if (!S) return 0;
    const RigaAccessorio r = LeggiRiga(griglia, row);
    const int V = r.valore, O = r.accessorio;
    resetPrezzo(S);
    if (S->IdSezione == SezUmidifUgelli) {
        if (O == 76) ventilatori(S);
        if ((S->GetValoreAccessorio(75) == 204 && V == 192) ||
            (S->GetValoreAccessorio(71) == 192 && V == 204))
            griglia.SetValoreAccessorio(203, 203);
        // The preceding section is looked up through the offer, so prima stays null for a section
        // without one.
        const CBaseSect* prima =
            S->Offerta ? S->Offerta->GetSezionePrecedente(S->Posizione, 1, false) : nullptr;
        // Tested after a change of any row, so a different choice just made in option 76 is also
        // put back to 206 while the condition holds.
        if (V == 193 || COffer::IsBatteriaCalda(prima) || COffer::IsGiunzione(prima))
            griglia.SetValoreAccessorio(76, 206);
    } else if (S->IdSezione == SezUmidifPacco) {
        // The pair 190 and 179 is caught from either side: with option 70 at 190, choosing 179
        // moves option 70 to 191.
        if ((S->GetValoreAccessorio(70) == 190 && V == 179) ||
            (S->GetValoreAccessorio(66) == 179 && V == 190))
            griglia.SetValoreAccessorio(70, 191);
        if (O == 249) ventilatori(S);
    }
    // The outlet is calculated after the couplings so that it uses the final option values, and
    // the unit view is refreshed last.
    ServiziVista(S).CalcolaUscita();
    SendMessage(msg::RefreshUnitView);
    return 0;
}

// ---- Controls page --------------------------------------------------------------------

bool IsTipoRegolazioneValido(const CBaseSect* S) {
    return S && S->IdSezione != -1 && theCatalogoSezioni().GetCfgSezione(S->IdSezione) != nullptr;
}

void RegolaRuota(CBaseSect* owner, IGrigliaPagina& griglia, int valoreRuota) {
    if (!owner || owner->IdSezione != SezRecuperatoreRotativo) return;
    // A caller's value of 0 or below means none was given, and the owner's stored option 169
    // decides.
    const int v = valoreRuota > 0 ? valoreRuota : owner->GetValoreAccessorio(169);
    // 455 gives 737 and 454 gives 736; any other wheel value leaves option 242 as it is.
    if (v == 455)
        griglia.SetValoreAccessorio(242, 737);
    else if (v == 454)
        griglia.SetValoreAccessorio(242, 736);
}

int RegoleRegolazione(CBaseSect* S, IGrigliaPagina& griglia, int row) {
    if (!IsTipoRegolazioneValido(S)) return 0;
    const RigaAccessorio r = LeggiRiga(griglia, row);
    if (CBaseSect* owner = ServiziVista(S).GetProprietario()) {
        // The wheel coupling comes before the owner's hook, and the grid is reloaded last so that
        // it shows the values left by both.
        RegolaRuota(owner, griglia);
        owner->OnAccessorioCambiato(r.accessorio, r.valore);
        griglia.UpdateValoriAccessori();
    }
    return 0;
}

TestiRegolazione TestiProprietario(const CBaseSect* S) {
    const CBaseSect* owner = ServiziVista(S).GetProprietario();
    TestiRegolazione t;
    // Without an owner, or with one of another type, the result stays hidden with empty texts.
    if (owner && (COffer::IsBatteria(owner, 0) || owner->IdSezione == SezRecuperatoreRigenerativo)) {
        t.visibili = true;
        t.testo1 = ServiziVista(owner).GetTestoRegolazione1();
        t.testo2 = ServiziVista(owner).GetTestoRegolazione2();
    }
    return t;
}

bool TestiRegolazioneVisibili(const CBaseSect* S) {
    return S && S->Offerta && S->Offerta->REGOLAZIONE != 0 && TestiProprietario(S).visibili;
}

TestiRegolazione AggiornaRegolazione(CBaseSect* S, IGrigliaPagina& griglia, long hint,
                                     const CHintObj* payload) {
    CBaseSect* owner = ServiziVista(S).GetProprietario();
    // This wheel update runs before the REGOLAZIONE test below, so it also happens for a unit
    // without controls. The empty answer means hidden labels.
    if (hint == hint::SectionsLoaded) {
        RegolaRuota(owner, griglia);
        return {};
    }
    if (hint != hint::ControlsChanged && hint != hint::CoilOrRegenerativeCommand &&
        hint != hint::RotaryRecoveryNotice)
        return {};
    if (!S || !S->Offerta || S->Offerta->REGOLAZIONE == 0) return {};
    TestiRegolazione t = TestiProprietario(S);
    // A payload value above 0 outranks option 169: 455 in the payload sets 737 even while the
    // owner still holds 454. The coil command is excluded, and owners with texts have no wheel to
    // follow.
    if (!t.visibili && hint != hint::CoilOrRegenerativeCommand)
        RegolaRuota(owner, griglia, payload && payload->m_nValue > 0 ? payload->m_nValue : 0);
    return t;
}

// ---- Tab view -------------------------------------------------------------------------

int EsitoCambioPagina(bool paginaRegolazione, const COffer* offer) {
    // A null offer does not block the change; only an offer whose REGOLAZIONE is 0 does, and only
    // for the controls page.
    if (paginaRegolazione && offer && offer->REGOLAZIONE == 0) return 99;
    return 0;
}

} // namespace zan
