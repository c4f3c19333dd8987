#include "sections/framework/MixingBoxRules.h"

#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/ui/Hints.h"
#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTypes.h"
#include "sections/framework/ViewServices.h"

#include <QLocale>
#include <QStringList>
#include <cmath>
#include <optional>

namespace zan {

namespace {
// Far below the whole m3/h of the warning, far above a double's rounding
// error on flows of a unit.
constexpr double TolleranzaPortata = 1e-6;

bool flagVerticale(const CBaseSect* S) {
    return S && IsUnitaVerticale(S->Offerta);
}

int tipoDi(const CBaseSect* S) {
    return S ? S->IdSezione : -1;
}
} // namespace

bool IsUnitaVerticale(const COffer* o) {
    return o && (o->Verticale || o->EsecuzioneVerticale);
}

void SetUnitaVerticale(COffer* o, bool verticale) {
    if (!o) return;
    o->Verticale = verticale;
    o->EsecuzioneVerticale = verticale;
}

bool IsGruppoCamera8(const CBaseSect* S) {
    if (tipoDi(S) != SezCameraMiscela3) return false;
    const IServiziVista& s = ServiziVista(S);
    return s.GetSecondaSottosezione() || tipoDi(s.GetCameraMadre()) == SezCameraMiscela3;
}

bool HaSerrandeDimensionabili(const CBaseSect* S) {
    if (!S) return false;
    switch (S->IdSezione) {
    case SezCameraMiscela:
    case SezCameraMiscela2:
    case SezCameraMiscela3:
    case SezRecuperatoreStatico:
    case SezRecuperatoreRotativo:
        return true;
    default:
        return false;
    }
}

bool IsLunghezzaIndipendenteDalleSerrande(const CBaseSect* S) {
    if (!S) return false;
    switch (S->IdSezione) {
    case SezCameraMiscela:
        return S->GetValoreAccessorio(26) == 63;
    case SezCameraMiscela2: {
        const CBaseSect* seconda = S->GetOffsetDisegno(2);
        return S->GetValoreAccessorio(26) == 63 && (!seconda || seconda->GetValoreAccessorio(41) == 229);
    }
    case SezCameraMiscela3: {
        const CBaseSect* terza = S->GetOffsetDisegno(3);
        return S->GetValoreAccessorio(41) == 229 && (!terza || terza->GetValoreAccessorio(41) == 229);
    }
    default:
        return false;
    }
}

namespace {

// One run of the option table of a mixing-box page after a row changed: the
// page's section S of type T, the changed option O with its new value V and
// the linked boxes. Each group answers its ending (0 to 3 for E0 to E3)
// when it stops the run.
class RegoleCamera {
public:
    RegoleCamera(CBaseSect* S, IGrigliaPagina& griglia, const RigaAccessorio& r, CHintObserver* vista)
        : S(S), griglia(griglia), vista(vista), V(r.valore), O(r.accessorio), T(S->IdSezione),
          srv(ServiziVista(S)), F(srv.GetPrimaSottosezione()), P(srv.GetCameraMadre()),
          seconda(srv.GetSecondaSottosezione() != nullptr), verticale(flagVerticale(S)),
          gruppo8(IsGruppoCamera8(S)) {}

    using Fine = std::optional<int>;

    // The groups, numbered 0 to 16 in the order they run.
    Fine prezzo();
    Fine camera7Opzione26();
    Fine camera8DiCamera7();
    Fine camera6Opzione41();
    Fine gruppo8Verticale();
    Fine gruppo8Linea2();
    Fine gruppo8Valore87();
    Fine gruppo8Valore89();
    Fine gruppo8Valore93();
    Fine camera6Valore53();
    Fine camera7Valori();
    Fine apertura67();
    Fine apertura8();
    Fine ricircolo();
    Fine valore329();
    Fine camera6Valore9999();
    Fine fine();

private:
    int opt(int x) const { return S->GetValoreAccessorio(x); }
    void set(int o, int v) { griglia.SetValoreAccessorio(o, v); }
    // The endings: E0 the picture, the views and the grid; E1 the unit view;
    // E2 the unit view and the grid; E3 the grid.
    int E0() {
        S->UpdateImmagine(O, V);
        if (srv.GetFlagRidisegno()) {
            updateHints().UpdateAllViews(vista, hint::SectionDataChanged);
            SendMessage(msg::RefreshUnitView);
        }
        SendMessage(msg::GridValueChanged);
        return 0;
    }
    static int E1() {
        SendMessage(msg::RefreshUnitView);
        return 1;
    }
    static int E2() {
        SendMessage(msg::RefreshUnitView);
        SendMessage(msg::GridValueChanged);
        return 2;
    }
    static int E3() {
        SendMessage(msg::GridValueChanged);
        return 3;
    }

    CBaseSect* const S;
    IGrigliaPagina& griglia;
    CHintObserver* const vista;
    const int V, O, T;
    const IServiziVista& srv;
    CBaseSect* const F;
    CBaseSect* const P;
    const bool seconda, verticale, gruppo8;
};

using Gruppo = RegoleCamera::Fine (RegoleCamera::*)();
constexpr Gruppo Gruppi[] = {
    &RegoleCamera::prezzo,
    &RegoleCamera::camera7Opzione26,
    &RegoleCamera::camera8DiCamera7,
    &RegoleCamera::camera6Opzione41,
    &RegoleCamera::gruppo8Verticale,
    &RegoleCamera::gruppo8Linea2,
    &RegoleCamera::gruppo8Valore87,
    &RegoleCamera::gruppo8Valore89,
    &RegoleCamera::gruppo8Valore93,
    &RegoleCamera::camera6Valore53,
    &RegoleCamera::camera7Valori,
    &RegoleCamera::apertura67,
    &RegoleCamera::apertura8,
    &RegoleCamera::ricircolo,
    &RegoleCamera::valore329,
    &RegoleCamera::camera6Valore9999,
    &RegoleCamera::fine,
};

// 0. The unit's list price is reset.
RegoleCamera::Fine RegoleCamera::prezzo() {
    if (S->Offerta) S->Offerta->ResetPrezzo();
    return std::nullopt;
}

// 1. A type-7 box's option 26 follows its first sub-section's option 41.
RegoleCamera::Fine RegoleCamera::camera7Opzione26() {
    if (T == SezCameraMiscela2 && O == 26 && F) {
        const int f41 = F->GetValoreAccessorio(41);
        if (f41 == 93 && V == 61) set(26, 63);
        if ((f41 == 94 || f41 == 474) && (V == 62 || V == 473)) set(26, 63);
    }
    return std::nullopt;
}

// 2. A type-8 sub-section's option 41 follows its type-7 parent's option 26.
RegoleCamera::Fine RegoleCamera::camera8DiCamera7() {
    if (T == SezCameraMiscela3 && O == 41 && tipoDi(P) == SezCameraMiscela2) {
        const int p26 = P->GetValoreAccessorio(26);
        if (p26 == 61 && V == 93)
            set(41, 229);
        else if ((p26 == 62 || p26 == 473) && (V == 94 || V == 474))
            set(41, 93);
        else if (p26 == 63 && V == 229)
            set(41, 93);
    }
    return std::nullopt;
}

// 3. A type-6 box's option 41 follows its parent's option 26 (a parent
// without a second sub-section).
RegoleCamera::Fine RegoleCamera::camera6Opzione41() {
    if (T == SezCameraMiscela && O == 41 && P && !ServiziVista(P).GetSecondaSottosezione()) {
        const int p26 = P->GetValoreAccessorio(26);
        if (V == 93 && p26 == 61)
            set(41, 94);
        else if ((V == 94 || V == 474) && (p26 == 62 || p26 == 473))
            set(41, 93);
    }
    return std::nullopt;
}

// 4. The type-8 group's option 41 follows the vertical execution.
RegoleCamera::Fine RegoleCamera::gruppo8Verticale() {
    if (gruppo8) {
        if (V == 229 && !verticale)
            set(41, 93);
        else if (V == 93 && verticale && P)
            set(41, 229);
    }
    return std::nullopt;
}

// 5. Product line 2: the same for a type-8 box with a second sub-section.
RegoleCamera::Fine RegoleCamera::gruppo8Linea2() {
    if (GetLineaProdotto() == 2 && gruppo8 && V == 93 && verticale && seconda) set(41, 229);
    return std::nullopt;
}

// 6. The type-8 group, value 87.
RegoleCamera::Fine RegoleCamera::gruppo8Valore87() {
    if (!(gruppo8 && V == 87)) return std::nullopt;
    if (opt(39) == 89 || opt(36) == 83) set(38, 88);
    if (!verticale && opt(41) == 93) set(38, 88);
    return E1();
}

// 7. The type-8 group, value 89.
RegoleCamera::Fine RegoleCamera::gruppo8Valore89() {
    if (!(gruppo8 && V == 89)) return std::nullopt;
    if (opt(38) == 87) set(39, 90);
    return E1();
}

// 8. The type-8 group, value 93.
RegoleCamera::Fine RegoleCamera::gruppo8Valore93() {
    if (gruppo8 && V == 93) set(38, 88);
    return std::nullopt;
}

// 9. A type-6 box, value 53.
RegoleCamera::Fine RegoleCamera::camera6Valore53() {
    if (!(T == SezCameraMiscela && V == 53)) return std::nullopt;
    if (opt(26) == 61 || opt(23) == 55 || opt(20) == 49) set(22, 54);
    return E1();
}

// 10. A type-7 box, or a type-8 one under a type-7 parent: values 53, 87 and 9999.
RegoleCamera::Fine RegoleCamera::camera7Valori() {
    if (!(T == SezCameraMiscela2 || (T == SezCameraMiscela3 && tipoDi(P) == SezCameraMiscela2)))
        return std::nullopt;
    if (V == 53 || V == 87) {
        const int m = T == SezCameraMiscela2 ? opt(26) : opt(41);
        if (m == 61 || opt(23) == 55 || opt(20) == 49) set(22, 54);
        if (m == 9998) set(22, 54);
        if (m == 93 || opt(39) == 89 || opt(36) == 83) set(38, 88);
        return E1();
    }
    if (V == 9999) set(26, 63);
    return std::nullopt;
}

// 11. Types 6 and 7: the near opening (21 = 52) and option 24 go together.
RegoleCamera::Fine RegoleCamera::apertura67() {
    if (T != SezCameraMiscela && T != SezCameraMiscela2) return std::nullopt;
    if (O == 21 && V == 52) {
        if (T != SezCameraMiscela2 || opt(24) != 425) set(24, 425);
        return E2();
    }
    if (O == 21 && V != 52 && opt(24) == 425) {
        set(24, 58);
        return E2();
    }
    if (O == 24 && V == 425 && opt(21) != 52) {
        set(24, 58);
        return E2();
    }
    if (O == 24 && V != 425 && opt(21) == 52) {
        set(24, 425);
        return E2();
    }
    return std::nullopt;
}

// 12. Type 8: the near opening (37 = 535) and option 125 go together.
RegoleCamera::Fine RegoleCamera::apertura8() {
    if (T != SezCameraMiscela3) return std::nullopt;
    if (O == 37 && V == 535) {
        set(125, 533);
        return E2();
    }
    if (O == 37 && V != 535 && opt(125) == 533) {
        set(125, 327);
        return E2();
    }
    if (O == 125 && V == 533) {
        if (opt(37) == 535) return E0();
        set(125, 327);
        return E2();
    }
    if (O == 125 && V != 533 && opt(37) == 535) {
        set(125, 533);
        return E2();
    }
    return std::nullopt;
}

// 13. The recirculation sub-box (type 28): its damper (43) and option 126.
RegoleCamera::Fine RegoleCamera::ricircolo() {
    if (T != SezCameraRicircolo) return std::nullopt;
    if (V == 538) {
        set(43, 537);
        return E3();
    }
    if (V == 537) {
        if (opt(126) == 536) {
            set(126, 329);
            return E2();
        }
        return E0();
    }
    if (V == 536) {
        if (opt(43) == 537) {
            set(126, 329);
            return E1();
        }
        return E0();
    }
    return std::nullopt;
}

// 14. Value 329 (or 328 of a type-28 box) without the recirculation damper.
RegoleCamera::Fine RegoleCamera::valore329() {
    if (!((V == 329 || (V == 328 && T == SezCameraRicircolo)) && opt(43) == 538)) return std::nullopt;
    set(126, 536);
    return E2();
}

// 15. A type-6 box, value 9999.
RegoleCamera::Fine RegoleCamera::camera6Valore9999() {
    if (T == SezCameraMiscela && V == 9999) {
        set(22, 54);
        SendMessage(msg::RefreshUnitView);
    }
    return std::nullopt;
}

// 16. The run went through.
RegoleCamera::Fine RegoleCamera::fine() {
    return E0();
}

} // namespace

EsitoRegoleCamera RegoleCameraMiscela(CBaseSect* S, IGrigliaPagina& griglia, int row, CHintObserver* vista,
                                      const std::function<void(int)>& dopoGruppo) {
    if (!S) return {};
    RegoleCamera regole(S, griglia, LeggiRiga(griglia, row), vista);
    int gruppo = 0;
    for (const Gruppo g : Gruppi) {
        const RegoleCamera::Fine e = (regole.*g)();
        if (dopoGruppo) dopoGruppo(gruppo);
        if (e) return {gruppo, *e};
        ++gruppo;
    }
    return {};
}

// ---- Vertical execution -------------------------------------------------------------------

void EsecuzioneVerticale(CBaseSect* S, IGrigliaPagina& griglia, bool attiva, CBaseSect* terzaSezione,
                         IGrigliaPagina* terza) {
    if (!S) return;
    // Through the parent box or the section: the flag is the unit's either way.
    CBaseSect* via = ServiziVista(S).GetCameraMadre() ? ServiziVista(S).GetCameraMadre() : S;
    SetUnitaVerticale(via->Offerta, attiva);
    if (S->IdSezione == SezCameraMiscela3) {
        const int da = attiva ? 93 : 229, a = attiva ? 229 : 93;
        if (S->GetValoreAccessorio(41) == da) griglia.SetValoreAccessorio(41, a);
        if (terza && terzaSezione && terzaSezione->GetValoreAccessorio(41) == da)
            terza->SetValoreAccessorio(41, a);
    }
    if (S->Offerta) S->Offerta->ResetPrezzo();
    SendMessage(msg::RefreshUnitView);
}

bool MostraEsecuzioneVerticale(const CBaseSect* S) {
    return tipoDi(S) == SezCameraMiscela3 && !ServiziVista(S).GetCameraMadre();
}

void BlocchiLinea2(CBaseSect* S, IGrigliaPagina& griglia) {
    if (!S) return;
    if (S->IdSezione == SezCameraMiscela2 ||
        (S->IdSezione == SezCameraMiscela && ServiziVista(S).GetPrimaSottosezione()))
        griglia.BloccaAccessorio(21, 0);
    else if (S->IdSezione == SezCameraMiscela3)
        griglia.BloccaAccessorio(37, 0);
}

// ---- Flow check ---------------------------------------------------------------------------

namespace {
QString testo(int id) {
    QString t;
    theTextTable.GetText(id, t);
    return t;
}
QString intero(double v) {
    return QString::asprintf("%.0f", v);
}
} // namespace

ControlloPortate CalcolaControlloPortate(int Qs, int Qr, double B, double F, double S, int opzione43F) {
    const double A = Qs - S, R = Qr - B;
    bool supplyOk = true, returnOk = true;
    if (opzione43F == 537) {
        supplyOk = !(Qs > S + F + TolleranzaPortata);
        returnOk = !(Qr > F + B + TolleranzaPortata);
    }
    const bool bilanciate = std::fabs(A - R) <= TolleranzaPortata;
    ControlloPortate c;
    c.ok = bilanciate && supplyOk && returnOk;
    if (c.ok) return c;
    QStringList righe;
    if (!bilanciate) righe << testo(157393).replace("(V1)", intero(A)).replace("(V2)", intero(R));
    if (!returnOk) righe << testo(157396).replace("(V1)", QString::number(Qr)).replace("(V2)", intero(F + B));
    if (!supplyOk) righe << testo(157397).replace("(V1)", QString::number(Qs)).replace("(V2)", intero(S + F));
    c.testo = righe.join("\n");
    return c;
}

bool ApplicaControlloPortate(CBaseSect* box, const std::function<void(int, bool)>& aggiorna) {
    if (tipoDi(box) != SezCameraMiscela3 || !box->Offerta) return false;
    const IServiziVista& srv = ServiziVista(box);
    CBaseSect* F = srv.GetPrimaSottosezione();
    CBaseSect* S2 = srv.GetSecondaSottosezione();
    if (!F || !S2) return false;
    const ControlloPortate c = CalcolaControlloPortate(
        box->Offerta->GetPortata(99), box->Offerta->GetPortata(-1), srv.GetPortataCamera(),
        ServiziVista(F).GetPortataCamera(), ServiziVista(S2).GetPortataCamera(), F->GetValoreAccessorio(43));
    if (c.ok) {
        box->SetIdMessaggio(0);
        if (aggiorna) aggiorna(0, true);
    } else {
        box->SetTestoInfo(c.testo);
        if (aggiorna) aggiorna(1, true);
    }
    SendMessage(msg::RefreshUnitView);
    return true;
}

bool LeggiPortata(const QString& t, double& portata) {
    bool ok = false;
    const double v = QLocale::c().toDouble(t.trimmed(), &ok);
    if (!ok || !std::isfinite(v)) return false;
    portata = v;
    return true;
}

bool PortataDaSalvare(const QString& t) {
    return !t.isEmpty() && !t.endsWith('.');
}

// ---- Tab view labels ------------------------------------------------------------------------

namespace {
int cambioPiano(const CBaseSect* box) {
    return box && box->Offerta ? box->Offerta->PosCambioPiano : -1;
}
} // namespace

int TestoPrimaPagina(const CBaseSect* box) {
    const IServiziVista& s = ServiziVista(box);
    if (s.GetSecondaSottosezione()) return 15020;
    if (s.GetPrimaSottosezione()) return 15000;
    const int k = cambioPiano(box);
    return (k == -1 || (box && box->Posizione < k)) ? 15010 : 15025;
}

int TestoPrimaPaginaDopoHint(const CBaseSect* box) {
    const int k = cambioPiano(box);
    return (k == -1 || (box && box->Posizione <= k)) ? 15010 : 15025;
}

PaginaSottosezione PrimaSottosezione(const CBaseSect* box) {
    if (tipoDi(box) == SezCameraMiscela2) return {15040, SezCameraMiscela3, 8};
    return {15015, SezCameraRicircolo, 7};
}

PaginaSottosezione SecondaSottosezione() {
    return {15000, SezCameraMiscela3, 8};
}

} // namespace zan
