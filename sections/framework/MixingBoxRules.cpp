#include "sections/framework/MixingBoxRules.h"

#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/ui/Hints.h"
#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/ViewServices.h"

#include <QLocale>
#include <QStringList>
#include <cmath>

namespace zan {

namespace {
// Far below the whole m3/h of the warning, far above a double's rounding
// error on flows of a unit.
constexpr double TolleranzaPortata = 1e-6;

bool flagVerticale(const CBaseSect* S) {
    return S && S->Offerta && S->Offerta->EsecuzioneVerticale;
}

int tipoDi(const CBaseSect* S) {
    return S ? S->IdSezione : -1;
}

void e1() {
    SendMessage(msg::RefreshUnitView);
}
void e2() {
    SendMessage(msg::RefreshUnitView);
    SendMessage(msg::GridValueChanged);
}
void e3() {
    SendMessage(msg::GridValueChanged);
}
} // namespace

bool IsGruppoCamera8(const CBaseSect* S) {
    if (tipoDi(S) != 8) return false;
    const IServiziVista& s = ServiziVista(S);
    return s.GetSecondaSottosezione() || tipoDi(s.GetCameraMadre()) == 8;
}

EsitoRegoleCamera RegoleCameraMiscela(CBaseSect* S, IGrigliaPagina& griglia, int row, CHintObserver* vista,
                                      const std::function<void(int)>& dopoGruppo) {
    if (!S) return {};
    const RigaAccessorio r = LeggiRiga(griglia, row);
    const int V = r.valore, O = r.accessorio, T = S->IdSezione;
    const IServiziVista& srv = ServiziVista(S);
    CBaseSect* F = srv.GetPrimaSottosezione();
    CBaseSect* P = srv.GetCameraMadre();
    const bool seconda = srv.GetSecondaSottosezione() != nullptr;
    const bool verticale = flagVerticale(S);
    const bool gruppo8 = IsGruppoCamera8(S);
    auto opt = [S](int x) { return S->GetValoreAccessorio(x); };
    auto set = [&griglia](int o, int v) { griglia.SetValoreAccessorio(o, v); };
    auto dopo = [&dopoGruppo](int g) {
        if (dopoGruppo) dopoGruppo(g);
    };
    auto fine = [&dopo](int g, int e) {
        dopo(g);
        return EsitoRegoleCamera{g, e};
    };
    auto e0 = [&]() {
        S->UpdateImmagine(O, V);
        if (srv.GetFlagRidisegno()) {
            updateHints().UpdateAllViews(vista, hint::SectionDataChanged);
            SendMessage(msg::RefreshUnitView);
        }
        SendMessage(msg::GridValueChanged);
    };

    // 0
    if (S->Offerta) S->Offerta->ResetPrezzo();
    dopo(0);
    // 1
    if (T == 7 && O == 26 && F) {
        const int f41 = F->GetValoreAccessorio(41);
        if (f41 == 93 && V == 61) set(26, 63);
        if ((f41 == 94 || f41 == 474) && (V == 62 || V == 473)) set(26, 63);
    }
    dopo(1);
    // 2
    if (T == 8 && O == 41 && tipoDi(P) == 7) {
        const int p26 = P->GetValoreAccessorio(26);
        if (p26 == 61 && V == 93)
            set(41, 229);
        else if ((p26 == 62 || p26 == 473) && (V == 94 || V == 474))
            set(41, 93);
        else if (p26 == 63 && V == 229)
            set(41, 93);
    }
    dopo(2);
    // 3
    if (T == 6 && O == 41 && P && !ServiziVista(P).GetSecondaSottosezione()) {
        const int p26 = P->GetValoreAccessorio(26);
        if (V == 93 && p26 == 61)
            set(41, 94);
        else if ((V == 94 || V == 474) && (p26 == 62 || p26 == 473))
            set(41, 93);
    }
    dopo(3);
    // 4
    if (gruppo8) {
        if (V == 229 && !verticale)
            set(41, 93);
        else if (V == 93 && verticale && P)
            set(41, 229);
    }
    dopo(4);
    // 5
    if (GetLineaProdotto() == 2 && gruppo8 && V == 93 && verticale && seconda) set(41, 229);
    dopo(5);
    // 6
    if (gruppo8 && V == 87) {
        if (opt(39) == 89 || opt(36) == 83) set(38, 88);
        if (!verticale && opt(41) == 93) set(38, 88);
        e1();
        return fine(6, 1);
    }
    dopo(6);
    // 7
    if (gruppo8 && V == 89) {
        if (opt(38) == 87) set(39, 90);
        e1();
        return fine(7, 1);
    }
    dopo(7);
    // 8
    if (gruppo8 && V == 93) set(38, 88);
    dopo(8);
    // 9
    if (T == 6 && V == 53) {
        if (opt(26) == 61 || opt(23) == 55 || opt(20) == 49) set(22, 54);
        e1();
        return fine(9, 1);
    }
    dopo(9);
    // 10
    if (T == 7 || (T == 8 && tipoDi(P) == 7)) {
        if (V == 53 || V == 87) {
            const int m = T == 7 ? opt(26) : opt(41);
            if (m == 61 || opt(23) == 55 || opt(20) == 49) set(22, 54);
            if (m == 9998) set(22, 54);
            if (m == 93 || opt(39) == 89 || opt(36) == 83) set(38, 88);
            e1();
            return fine(10, 1);
        }
        if (V == 9999) set(26, 63);
    }
    dopo(10);
    // 11
    if (T == 6 || T == 7) {
        if (O == 21 && V == 52) {
            if (T != 7 || opt(24) != 425) set(24, 425);
            e2();
            return fine(11, 2);
        }
        if (O == 21 && V != 52 && opt(24) == 425) {
            set(24, 58);
            e2();
            return fine(11, 2);
        }
        if (O == 24 && V == 425 && opt(21) != 52) {
            set(24, 58);
            e2();
            return fine(11, 2);
        }
        if (O == 24 && V != 425 && opt(21) == 52) {
            set(24, 425);
            e2();
            return fine(11, 2);
        }
    }
    dopo(11);
    // 12
    if (T == 8) {
        if (O == 37 && V == 535) {
            set(125, 533);
            e2();
            return fine(12, 2);
        }
        if (O == 37 && V != 535 && opt(125) == 533) {
            set(125, 327);
            e2();
            return fine(12, 2);
        }
        if (O == 125 && V == 533) {
            if (opt(37) == 535) {
                e0();
                return fine(12, 0);
            }
            set(125, 327);
            e2();
            return fine(12, 2);
        }
        if (O == 125 && V != 533 && opt(37) == 535) {
            set(125, 533);
            e2();
            return fine(12, 2);
        }
    }
    dopo(12);
    // 13
    if (T == 28) {
        if (V == 538) {
            set(43, 537);
            e3();
            return fine(13, 3);
        }
        if (V == 537) {
            if (opt(126) == 536) {
                set(126, 329);
                e2();
                return fine(13, 2);
            }
            e0();
            return fine(13, 0);
        }
        if (V == 536) {
            if (opt(43) == 537) {
                set(126, 329);
                e1();
                return fine(13, 1);
            }
            e0();
            return fine(13, 0);
        }
    }
    dopo(13);
    // 14
    if ((V == 329 || (V == 328 && T == 28)) && opt(43) == 538) {
        set(126, 536);
        e2();
        return fine(14, 2);
    }
    dopo(14);
    // 15
    if (T == 6 && V == 9999) {
        set(22, 54);
        SendMessage(msg::RefreshUnitView);
    }
    dopo(15);
    // 16
    e0();
    return fine(16, 0);
}

// ---- Vertical execution -------------------------------------------------------------------

void EsecuzioneVerticale(CBaseSect* S, IGrigliaPagina& griglia, bool attiva, CBaseSect* terzaSezione,
                         IGrigliaPagina* terza) {
    if (!S) return;
    // Through the parent box or the section: the flag is the unit's either way.
    CBaseSect* via = ServiziVista(S).GetCameraMadre() ? ServiziVista(S).GetCameraMadre() : S;
    if (via->Offerta) via->Offerta->EsecuzioneVerticale = attiva;
    if (S->IdSezione == 8) {
        const int da = attiva ? 93 : 229, a = attiva ? 229 : 93;
        if (S->GetValoreAccessorio(41) == da) griglia.SetValoreAccessorio(41, a);
        if (terza && terzaSezione && terzaSezione->GetValoreAccessorio(41) == da)
            terza->SetValoreAccessorio(41, a);
    }
    if (S->Offerta) S->Offerta->ResetPrezzo();
    SendMessage(msg::RefreshUnitView);
}

bool MostraEsecuzioneVerticale(const CBaseSect* S) {
    return tipoDi(S) == 8 && !ServiziVista(S).GetCameraMadre();
}

void BlocchiLinea2(CBaseSect* S, IGrigliaPagina& griglia) {
    if (!S) return;
    if (S->IdSezione == 7 || (S->IdSezione == 6 && ServiziVista(S).GetPrimaSottosezione()))
        griglia.BloccaAccessorio(21, 0);
    else if (S->IdSezione == 8)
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
    if (tipoDi(box) != 8 || !box->Offerta) return false;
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
    if (tipoDi(box) == 7) return {15040, 8, 8};
    return {15015, 28, 7};
}

PaginaSottosezione SecondaSottosezione() {
    return {15000, 8, 8};
}

} // namespace zan
