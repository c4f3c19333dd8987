// The dimensions of one module in a unit view: the chain of its end profiles
// and internal length, the upper chain with the overall length, the panel
// divisions of a plan face, the length with the weight, the widths of a
// technical compartment, a heat-recovery module's length and the positions
// of the section elements.
#include "casing/ModuleRecords.h"
#include "offer/Offer.h"
#include "platform/ui/Notifier.h"
#include "production/DisegnoProduzione.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionTypes.h"

#include <algorithm>
#include <stdexcept>

namespace zan {

namespace {

const QString kQuotePannelli = QStringLiteral("QUOTEPANNELLI");

// A section of the module; the collection's invalid-argument error when the
// module has none there.
CBaseSect* sezioneModulo(const infoPannelliSezione& m, size_t i) {
    if (i >= m.Sezioni.size() || !m.Sezioni[i])
        throw std::invalid_argument("module section index out of range");
    return m.Sezioni[i];
}

bool isPlenum(const CBaseSect* s) {
    return s->IdSezione == SezPlenumVuoto || s->IdSezione == SezPlenum;
}

// The outlet flange the compartment's span adds at the end of the unit.
double margineFlangia(const COffer& o, double D) {
    const int n = o.GetNumSezioni();
    if (n == 0) return 0;
    int i = o.GetUltimaSottoMandata();
    if (i < 0 || i >= n) i = n - 1;
    // Back past the sections without a length; an empty plenum stands for
    // the section in front of it.
    while (i > 0 && o.GetSezione(i)->Lunghezza <= 0 && !isPlenum(o.GetSezione(i)))
        --i;
    CBaseSect* s = o.GetSezione(i);
    CBaseSect* flangia = isPlenum(s) && s->Lunghezza <= 0 && i > 0 ? o.GetSezione(i - 1) : s;
    double margine = std::max(0.0, flangia->FlangiaUscita);
    const int opzione = s->IdSezione == SezCameraMiscela ? s->GetValoreAccessorio(26) : 0;
    if (s->IdSezione == SezVentilatore || (s->IdSezione == SezPlenumVuoto && s->Lunghezza <= 0) ||
        opzione == 63 || opzione == 999999)
        margine += D;
    if (s->IdSezione == SezVentilatore && o.VisteScambiate == 0) {
        double larghezza = 0;
        const size_t primoVano = o.Moduli.size() - size_t(o.GetNumModuliVanoTecnico());
        for (size_t i = 0; i < o.Moduli.size(); ++i) {
            const infoPannelliSezione& m = o.Moduli[i];
            if (i >= primoVano || m.IsVanoTecnico || m.Nome == QLatin1String("Vano Tecnico") ||
                m.OnTopModulo || m.Sezioni.empty() || m.Sezioni.back() != o.GetSezione(-1))
                continue;
            larghezza = std::max(larghezza, m.BaseModulo);
        }
        if (larghezza > o.GetBaseConPareti(99)) margine += D;
    }
    return margine;
}

} // namespace

void CDisegnoProduzione::QuotaModulo(double x1, double h, double x0, infoPannelliSezione& m, double y0,
                                     int vista, double, double dy, bool sopra, double, double, double base) {
    COffer* o = Offerta();
    if (!o) return;
    try {
        const double N = o->GetProfiloSerie(-1);
        const double L = m.ProfiloIniziale > 0 ? m.ProfiloIniziale : N;
        const double R = m.ProfiloFinale > 0 ? m.ProfiloFinale : N;
        const double w = o->GetSpessorePareti(int(m.SpessoreModulo)) / 2.0;
        const double D = o->PassoQuote;
        const bool girata = o->VisteScambiate != 0, impilata = o->Verticale;
        const bool vista13 = vista == 1 || vista == 3, vista02 = vista == 0 || vista == 2;
        const bool pianta = vista == 4 || vista == 5;
        const double video = vista13 && m_bDisegnoVideo ? 300 : 0;
        const double hb = o->GetAltezzaBasamento();
        const int lato = o->GetLatoAttacchi();

        // The panel dimensions' rows: 0 shown, 1 hidden, 2 without their layer.
        int Q = 2;
        if (m_pLayers)
            if (auto l = m_pLayers->Item(kQuotePannelli)) Q = (*l)->Visible() ? 0 : 1;

        double sporgenza = 0, F1 = 0, F2 = 0, V = 0;
        for (const CBaseSect* s : o->Sezioni()) {
            sporgenza = std::max(sporgenza, s->GetSporgenzaSopra());
            F1 = std::max(F1, s->FlangiaLato1);
            F2 = std::max(F2, s->FlangiaLato2);
        }
        const double U = sporgenza > 0 ? sporgenza + D : 0;
        for (const infoPannelliSezione& mod : o->Moduli)
            V = std::max(V, mod.SporgenzaLaterale);

        // The compartment modules at the end of the module list.
        const int nVano = o->GetNumModuliVanoTecnico();
        std::vector<const infoPannelliSezione*> vani;
        for (int i = int(o->Moduli.size()) - nVano; i < int(o->Moduli.size()); ++i)
            vani.push_back(&o->Moduli[size_t(i)]);
        const bool questoVano = std::find(vani.begin(), vani.end(), &m) != vani.end();
        double larghezzaMaxVano = 0;
        for (const infoPannelliSezione* v : vani)
            larghezzaMaxVano = std::max(larghezzaMaxVano, v->BaseModulo);

        // 1. The row of the module chain and of its length.
        const bool rialzato =
            m.OnTopModulo || (impilata && m.LatoRipresa) || (m.ConSezioneRipresa && girata && y0 > 0);
        double X = 0, d = D, rigaLunghezza = 0;
        int J = 3;
        if (!rialzato) {
            bool fissa = false; // the compartment's own row keeps its place
            if (vista13) {
                X = Q * D - (hb + 2 * D) - 200;
                if (m_bDisegnoVideo) {
                    if (o->PosRipresa != -1)
                        X -= 200;
                    else if (!m_bQuoteNascoste)
                        X += 200;
                }
            } else if (vista02) {
                X = -(hb + D);
                if (m.BaseModulo != o->GetBaseEsterna(99)) {
                    J = 4;
                    d = -D;
                    X = o->AltezzaMacchina;
                }
            } else {
                X = (lato == 1 ? -3 : -2) * D + Q * D - (F1 + 100) - V;
                if (!o->VanoAscissaPropria2) {
                    if (lato == 1) {
                        if (MostraVanoTecnicoInVista(vista) && nVano > 0) {
                            double larghezza = larghezzaMaxVano;
                            if (o->HasBatterieInModuloSopra())
                                larghezza = questoVano ? m.BaseModulo : vani.front()->BaseModulo;
                            X -= 2 * L + larghezza + (questoVano ? 0 : 3 * D);
                        }
                    } else if (questoVano) {
                        J = 4;
                        X = m.BaseModulo + o->GetLarghezzaUta() + 2 * L + 2 * D - Q * D;
                        fissa = true;
                    }
                }
            }
            if (m_bQuoteNascoste && !fissa) X += d;
            // The rows of a module on the base stand below the view: they
            // move with the view's y shift (the plan below the elevation).
            X += dy;
            rigaLunghezza = X - d;
        } else {
            J = 4;
            X = vista <= 3 ? 2 * N + h + y0 + D + U : N + h + y0 + D + V + F2 + 100;
            if (vista02 && girata) {
                X = -(hb + D);
                J = 3;
            }
            X -= Q * D;
            X += video;
            rigaLunghezza =
                m.TipoModulo == 1 && m.ConSezioneRipresa && !m.LatoRipresa && impilata ? X : X + D;
        }
        if (!m.OnTopModulo) m_dLineaBaseQuote = X - 100;

        const auto catena = [&](double y, int lato) {
            AddQuotaOrizzontale(x0, y, x0 + N, y, lato, 0, QString());
            AddQuotaOrizzontale(x0 + N, y, x1 + N, y, lato, 0, QString());
            AddQuotaOrizzontale(x1 + N, y, x1 + 2 * N, y, lato, 0, QString());
        };

        // 2. The chain of the module.
        if (!(rialzato && vista02 && !girata) &&
            !(rialzato && !m.OnTopModulo && !(impilata && m.LatoRipresa)))
            catena(base + X, J);

        // The allowances at the ends that meet another transport module.
        const bool piuSezioni = m.ConteggioIniziale > 1 && m.Sezioni.size() > 1;
        const auto inizio = [&]() -> CBaseSect* { return sezioneModulo(m, piuSezioni ? 1 : 0); };
        const auto margineFine = [&]() {
            if (m.Sezioni.empty()) throw std::invalid_argument("module without sections");
            CBaseSect* ultima = sezioneModulo(m, m.Sezioni.size() - 1);
            return !vista02 && ultima->IsFineModulo() && ultima != o->GetSezione(-1) ? w : 0.0;
        };
        const bool esecuzione1 = o->ESECUZIONE == 1;

        // 3. The upper chain and the overall length above it.
        if (!pianta && sopra) {
            const double y = base + 2 * N + h + y0 + D + U + video;
            catena(y, 4);
            const double yTot = y + D - Q * D;
            if (esecuzione1) {
                const double e = margineFine();
                AddQuotaOrizzontale(x0 - w, yTot, x1 + 2 * N + w - e, yTot, 4, 0, QString());
            } else {
                bool dietro = false;
                if (impilata && !m.OnTopModulo) {
                    const CBaseSect* prima = sezioneModulo(m, 0);
                    dietro = o->PosRipresa != -1 && prima->Posizione - 1 >= o->PosRipresa;
                }
                if (!dietro) AddQuotaOrizzontale(x0, yTot, x1 + 2 * N, yTot, 4, 0, QString());
            }
        }

        // 4. The panel divisions of the plan face (a drawing without their
        // layer has no place for them).
        if (pianta && Q != 2) {
            if (const infoPareteSezione* faccia = m.GetParete(vista)) {
                double y = y0 + L, x = x0 + N;
                for (const svilPann& p : faccia->Sviluppi) {
                    if (!p.bEmpty && !p.bSoloLamiera && p.x > 0 && p.y > 0) {
                        x = x0 + p.posx + p.x / 2;
                        const double fine = y0 + L + p.posy + p.y;
                        AddQuotaVerticale(x, y, x, fine, 1, 0, kQuotePannelli);
                        y = fine;
                    }
                    if (p.bEmpty) y += N;
                }
                const double larghezza = y0 + m.BaseModulo + L;
                if (y != larghezza) AddQuotaVerticale(x, y, x, larghezza, 1, 0, kQuotePannelli);
            }
        }

        // 5. The module's length with its weight.
        const QString prefisso = QStringLiteral("L ");
        QString peso;
        {
            // The weight text follows the view kind being drawn.
            const short modo = m_nModoDisegno;
            m_nModoDisegno = short(vista);
            peso = GetTestoPeso(m);
            m_nModoDisegno = modo;
        }
        CBaseSect* prima = nullptr;
        const bool conLunghezza =
            !(rialzato && vista02 && !girata) && !(vista == 4 && base != 0 && !questoVano);
        if (conLunghezza) {
            // A compartment module has no sections: it has its plain length
            // (no section asks for an allowance or an exception) and goes on
            // to the compartment's widths. Any other module needs its first.
            prima = m.Sezioni.empty() && questoVano ? nullptr : inizio();
            const double yL = base + rigaLunghezza;
            if (o->IsAffiancataDaPos()) {
                const double xq = 2 * D + m.AltezzaModulo;
                CadGraphic* q = AddQuotaVerticale(xq, m.XDisegno, xq, m.XDisegno + 2 * N + m.LunghezzaInterna,
                                                  2, 0, QString());
                q->SetProperty(QStringLiteral("$DIMPREFIX"), prefisso);
                if (!peso.isEmpty()) q->SetProperty(QStringLiteral("$DIMSUFFIX"), peso);
            } else if (esecuzione1 && prima) {
                const double s = prima->IsInizioModulo() && prima != o->GetSezione(-2) ? w : 0;
                const double e = margineFine();
                AddQuotaOrizzontale(x0 + s - w, yL, x1 + 2 * w + L + R - e, yL, J, 0, QString(), prefisso,
                                    peso);
            } else if (!prima || !(prima->IdSezione == SezRecuperatoreRotativo && m.TipoModulo > 0)) {
                AddQuotaOrizzontale(x0, yL, x1 + L + R, yL, J, 0, QString(), prefisso, peso);
            }
        }

        // 6. The length of a heat-recovery module on its base frame.
        if (vista13) {
            if (!prima && !m.Sezioni.empty()) prima = inizio();
            if (prima && COffer::IsRecuperatore(prima) && prima->GetTipoBasamento() == 1) {
                const double y = 2 * N + h + y0 + D + U + base - Q * D + video;
                if (y != base + rigaLunghezza)
                    AddQuotaOrizzontale(x0, y, x1 + L + R, y, 4, 0, QString(), prefisso, peso);
            }
        }

        // 7. The widths of the technical compartment, at its widest module.
        if (pianta && o->VanoTecnico != 0 && questoVano && MostraVanoTecnicoInVista(vista) &&
            m.BaseModulo >= larghezzaMaxVano) {
            // Across the plan, which stands at the view's y shift.
            const double b = base + dy, W = m.BaseModulo;
            double a = 0, c = 0;
            if (lato == 1) {
                a = o->VanoAscissaPropria2 ? 0 : -(2 * L + W);
                c = o->VanoAscissaPropria2 ? 2 * L + W : 0;
            } else {
                a = o->VanoAscissaPropria2 ? 0 : o->GetBaseConPareti(99);
                c = a + 2 * L + W;
            }
            const double T = o->VanoAscissaPropria2 ? m.LunghezzaInterna + x0 + 2 * D
                                                    : o->GetLunghezzaUta() + margineFlangia(*o, D) + 2 * D;
            AddQuotaVerticale(T - D, a + b, T - D, a + b + L, 2, 0, QString());
            AddQuotaVerticale(T - D, a + b + L, T - D, c + b - L, 2, 0, QString());
            AddQuotaVerticale(T - D, c + b - L, T - D, c + b, 2, 0, QString());
            AddQuotaVerticale(T, a + b, T, c + b, 2, 0, QString());
        }

        // 8. The positions of the section elements (the working flag asks for them).
        if (vista == 1 && m.TipoModulo == 0 && m_bLavoro) {
            const double y = base + rigaLunghezza;
            const double fondo = x0 + m.LunghezzaInterna + 2 * L;
            double r = x0;
            for (const CBaseSect* s : m.Sezioni) {
                if (!s) continue;
                for (double p : s->PosizioniElementi) {
                    if (impilata && s->Posizione < o->PosRipresa) {
                        AddQuotaOrizzontale(r + m.LunghezzaInterna + 2 * L, y - 4 * D, fondo - p, y - 4 * D,
                                            4, 0, QString());
                        r = x0 - p;
                    } else {
                        AddQuotaOrizzontale(r, y + 2 * D, x0 + p, y + 2 * D, s->OnTop ? 4 : 3, 0, QString());
                        r = x0 + p;
                    }
                }
            }
        }
    } catch (const std::invalid_argument&) {
        // A module without the section a dimension needs: its dimensioning ends here.
    } catch (const CadErrore& e) {
        MessageBox(e.Testo());
    }
}

} // namespace zan
