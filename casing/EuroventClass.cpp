// The Eurovent energy class: for each class from A+ down, the fan power a
// reference unit of that class would need for this unit's flows, corrected
// to the class's face velocity, recovery efficiency and recovery pressure
// drop, compared with the power the unit's fans absorb.
#include "casing/EuroventClass.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "platform/grid/GridModel.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionTypes.h"

#include <algorithm>
#include <cmath>

namespace zan {

namespace {

// Per class A+ to D: face velocity m/s, recovery efficiency %, recovery
// pressure drop Pa, fan efficiency grade %.
struct RigaClasse {
    double v, eta, dp, n;
};
constexpr RigaClasse kInverno[5] = {
    {1.4, 83, 250, 64}, {1.6, 78, 230, 62}, {1.8, 73, 210, 60}, {2.0, 68, 190, 57}, {2.2, 63, 170, 52}};

// Summer: S0 velocity, S1 efficiency, S2 pressure drop, S3 grade, S4 return
// efficiency, S5 bypass pressure drop.
constexpr double kEstate[5][6] = {{1.4, 83, 167, 64, 81, 222},
                                  {1.6, 78, 160, 62, 73, 213},
                                  {1.8, 73, 155, 60, 65, 207},
                                  {2.0, 68, 151, 57, 58, 202},
                                  {2.2, 63, 147, 52, 50, 197}};

constexpr double kQuotaMax = 0.85;

double r2(double x) {
    return RoundTo(x, 2);
}

// A share of the supply flow; 0 without a supply flow.
double quota(double portata, double mandata) {
    return mandata > 0 ? portata / mandata : 0;
}

// The fan power of a reference unit: starting from the power at the class's
// grade, the grade is replaced by the target efficiency of the power found
// until two successive powers agree. False when it does not settle or gives
// no positive power. kw: the last power before the final update, kW.
bool potenzaRiferimento(double pAria, double n, bool mandata, double& kw) {
    double p = pAria / (n / 100);
    if (!(p > 0)) return false;
    int piccoli = 0;
    double ultimo = p;
    for (int i = 0;; ++i) {
        if (i >= 1000) return false;
        const bool grande = p / 1000 > 10;
        const double a = grande ? 1.1 : 4.56, b = grande ? 2.6 : 10.5;
        const double eta = a * std::log(p / 1000) - b + n;
        const double prossimo = eta > 0 ? pAria / (eta / 100) : p;
        if (!(prossimo > 0) || !std::isfinite(prossimo)) return false;
        const double d = std::fabs(r2(prossimo) - r2(p));
        const bool piccolo = mandata ? d <= 0.01 + 1e-9 : d == 0;
        ultimo = p;
        p = prossimo;
        if (piccolo && ++piccoli >= 2) break;
    }
    kw = ultimo / 1000;
    return true;
}

// What the sections give, per season.
struct Ingressi {
    double dpIntS = 0, dpIntR = 0, dpRecS = 0, dpRecR = 0, ptS = 0, ptR = 0, paS = 0, paR = 0;
    double etaS = 0, etaR = 0, bypS = 0, bypR = 0, quotaS = 0, quotaR = 0, elettrica = 0;
    bool ventilatore = false;
};

} // namespace

bool OffertaTrattamenti::IsTempInvernaleMancante() const {
    return COUNTRY == -1 || TEMPWDRYSUM == 9999 || TEMPWDRYSUM == -99;
}

void COffer::CalcolaClasseEurovent() {
    Eurovent = infoClasseEurovent();
    const double portataS = GetPortata(99), portataR = GetPortata(-2);
    auto velocita = [](double portata, double base, double altezza) {
        const double area = base * altezza / 1000000;
        return area > 0 && portata > 0 ? portata / area / 3600 : 0;
    };
    const double vS = velocita(portataS, GetBase(99), GetAltezzaDouble(99));
    double vR = velocita(portataR, GetBase(-1), GetAltezzaDouble(-1));
    const double qS = std::max(portataS, 0.0) / 3600;
    double qR = std::max(portataR, 0.0) / 3600;
    if (PosRipresa == -1 && !HasRipresa()) qR = vR = 0;
    int nRec = 0;
    for (const CBaseSect* s : ListaSezioni)
        if (s && s->IdSezione == SezBatteriaRecupero) ++nRec;

    const bool mancante = IsTempInvernaleMancante();
    const double tw = mancante ? 0 : TEMPWDRYSUM;
    const int stagioni = TEMPDRYSUM == -99 ? 1 : 2;
    for (int st = 0; st < stagioni; ++st) {
        Ingressi in;
        for (CBaseSect* s : ListaSezioni) {
            if (!s) continue;
            switch (s->IdSezione) {
            case SezVentilatore: {
                in.ventilatore = true;
                const auto* f = dynamic_cast<const IDatiEuroventVentilatore*>(s);
                if (!f) break;
                const double dp = double(int(f->GetPerditaInterna()));
                const double pt = std::trunc(f->GetPressioneTotale());
                if (s->VentilatoreRipresa) {
                    in.dpIntR = dp, in.ptR = pt, in.paR = f->GetPotenzaAssorbita();
                } else {
                    in.dpIntS = dp, in.ptS = pt, in.paS = f->GetPotenzaAssorbita();
                }
                break;
            }
            case SezRecuperatoreStatico:
            case SezRecuperatoreRotativo: {
                const auto* r = dynamic_cast<const IDatiEuroventRecuperatore*>(s);
                if (!r) break;
                in.etaS = r->GetRendimentoStagione(st, 0);
                in.etaR = r->GetRendimentoStagione(st, 1);
                in.dpRecS = r->GetPerditaCarico(0, st);
                in.dpRecR = r->GetPerditaCarico(1, st);
                in.bypS = r->GetPerditaCarico(4, st);
                in.bypR = r->GetPerditaCarico(5, st);
                // 0 when the flows of the selection are the unit's, else
                // the share of return air that does not reach the exchanger.
                const double verifica = s->GetLarghezzaSpeciale();
                in.quotaS = std::min(verifica, kQuotaMax);
                in.quotaR = verifica;
                if (in.quotaS < 0) {
                    in.quotaR = quota(portataR - r->GetPortataRipresaSelezione(), portataS);
                    in.quotaS = std::min(in.quotaR, kQuotaMax);
                }
                break;
            }
            case SezCameraMiscela2:
            case SezCameraMiscela3: {
                const double verifica = s->GetLarghezzaSpeciale();
                in.quotaS = std::min(verifica, kQuotaMax);
                in.quotaR = verifica;
                const auto* m = dynamic_cast<const IDatiEuroventMiscela*>(s);
                double collegata = 0;
                if (in.quotaS < 0 && m && m->GetPortataMiscelaCollegata(collegata)) {
                    in.quotaR = quota(collegata, portataS);
                    in.quotaS = std::min(in.quotaR, kQuotaMax);
                }
                if (s->IdSezione == SezCameraMiscela3) in.etaS = in.etaR = 0;
                break;
            }
            case SezBatteriaRecupero: {
                const auto* b = dynamic_cast<const IDatiEuroventBatteriaRecupero*>(s);
                if (!b || nRec < 1) break;
                auto percento = [](double x) { return x <= 1 ? x * 100 : x; };
                if (b->GetTipoRecupero() == 1) {
                    in.dpRecR = b->GetPerditaAria();
                    if (nRec == 1) {
                        in.etaS = percento(b->GetRendimento());
                        in.dpRecS = b->GetPerditaAriaCorretta();
                    }
                } else {
                    in.etaS = percento(b->GetRendimentoStagione(st, 0));
                    in.etaR = b->GetRendimentoStagione(st, 1);
                    in.dpRecS = b->GetPerditaAria();
                    in.quotaS = std::min(quota(portataS - b->GetPortataAria(), portataS), kQuotaMax);
                    if (nRec == 1) in.dpRecR = b->GetPerditaAriaCorretta();
                }
                in.bypS = in.dpRecS;
                in.bypR = in.dpRecR;
                break;
            }
            case SezBatteriaElettrica:
                in.elettrica = 5.0;
                break;
            default:
                break;
            }
        }
        // A share below 0 is the "flows differ" answer of a box without a
        // linked section: no recirculation is known.
        in.quotaS = std::max(in.quotaS, 0.0);
        in.quotaR = std::max(in.quotaR, 0.0);

        int modo;
        if (st == 0) {
            modo = mancante ? 3 : TEMPWDRYSUM > 9 ? 2 : 1;
            if (TIPOEUROVENT != 0) modo = TIPOEUROVENT;
        } else {
            const bool caldo = TEMPDRYSUM >= 30, umido = TEMPDEWSUM >= 17;
            if (mancante || TEMPWDRYSUM >= -3)
                modo = caldo || umido ? 1 : 2;
            else
                modo = caldo && umido ? 1 : 2;
        }
        if (modo == 2 || modo == 3) in.dpRecS = in.dpRecR = 0;

        double* e = Eurovent.Ingressi[st];
        const double valori[19] = {in.dpIntS, in.dpIntR,    in.dpRecS,    in.dpRecR, in.ptS, in.ptR, in.paS,
                                   in.paR,    in.etaS,      vS,           vR,        qS,     qR,     tw,
                                   in.quotaS, in.elettrica, in.elettrica, in.quotaR, in.etaR};
        for (int i = 0; i < 19; ++i)
            e[i] = r2(valori[i]);
        if (st == 1) {
            Eurovent.Ingressi[0][19] = r2(in.bypS);
            Eurovent.Ingressi[1][19] = r2(in.bypR);
        }

        double* res = Eurovent.Risultati[st];
        Eurovent.Modo[st] = modo;
        if (!in.ventilatore) {
            Eurovent.PotenzaRiferimento[st] = 0;
            Eurovent.Classe[st] = 6;
            res[0] = 0, res[1] = modo, res[2] = 6;
            continue;
        }

        const double fw = 8.1 - (0.0035 * tw + 0.79) * tw;
        // Summer weights of the bypass and ordinary drops and the cooling factors.
        double F = 1, B = 0, cq = 1, cy = 0;
        if (st == 1) {
            const double r = r2((1.805 * TEMPDRYSUM - TEMPDEWSUM) / 100);
            F = std::clamp(r > 0 ? 18.6 * std::pow(r, 5.3) : 0.0, 0.15, 1.0);
            B = 1.8 - 0.0322 * TEMPDRYSUM;
            const double t = TEMPDRYSUM, x = TEMPDEWSUM;
            cq = std::max(0.0002 * t * t * t - 0.0057 * t * t + 0.017 * t, 1.0);
            cy = x > 18 ? 0.8216 * x * x - 26.38 * x + 214.8 : 0.0141 * x * x - 0.0346 * x + 2.2;
        }
        const double passorbita = in.paS + in.paR;
        int classe = 5;
        double rapporto = 0;
        for (int c = 0; c < 5; ++c) {
            const double vc = st == 0 ? kInverno[c].v : kEstate[c][0];
            const double n = st == 0 ? kInverno[c].n : kEstate[c][3];
            const double dVS = vS > 0 ? (1 - std::pow(vc / vS, 1.4)) * (in.dpIntS - in.dpRecS) : 0;
            const double dVR = vR > 0 ? (1 - std::pow(vc / vR, 1.4)) * (in.dpIntR - in.dpRecR) : 0;
            double XS = 0, XR = 0, HS = 0, HR = 0;
            if (modo == 1) {
                if (st == 0) {
                    XS = in.dpRecS - kInverno[c].dp;
                    if (vR > 0) XR = in.dpRecR - kInverno[c].dp;
                    HS = (kInverno[c].eta - in.etaS + in.elettrica) * fw * (1 - in.quotaS);
                    if (vR > 0) HR = HS;
                } else {
                    const double* S = kEstate[c];
                    const double G = 1 - F;
                    auto W = [&](double p) { return (p - S[5]) * G + (p - S[2]) * F; };
                    XS = W(in.bypS) * B + (1 - B) * W(in.dpRecS);
                    if (vR > 0) XR = W(in.bypR) * B + (1 - B) * W(in.dpRecR);
                    const double A = (S[4] - in.etaR) * cy * (1 - F) + (S[1] - in.etaS) * cq * F;
                    HS = (A - (1 / F - 1) * in.etaR) * (1 - in.quotaS);
                    if (vR > 0) HR = A * (1 - in.quotaS);
                }
            }
            const double pAriaS = (in.ptS - (XS + dVS + HS)) * qS;
            double kwS = 0, kwR = 0;
            if (!(pAriaS / (n / 100) > 0)) continue;
            if (in.ptS > 0 && !potenzaRiferimento(pAriaS, n, true, kwS)) continue;
            if (vR > 0) {
                const double pAriaR = (in.ptR - (XR + dVR + HR)) * qR;
                if (!(pAriaR / (n / 100) > 0)) continue;
                if (in.ptR > 0 && !potenzaRiferimento(pAriaR, n, false, kwR)) continue;
            }
            const double totale = kwS + kwR;
            rapporto = totale > 0 ? r2(passorbita / totale) : 0;
            Eurovent.PotenzaRiferimento[st] = totale;
            res[0] = r2(totale);
            res[3] = r2(fw);
            res[4] = r2(dVS), res[5] = r2(dVR);
            res[6] = r2(XR), res[7] = r2(XS);
            res[8] = r2(HS), res[9] = r2(HR);
            res[10] = r2(kwS), res[11] = r2(kwR);
            res[12] = rapporto;
            // Without a reference power (no fan pressure) nothing is met.
            if (totale > 0 && rapporto <= 1.0) {
                classe = c;
                break;
            }
        }
        if (classe == 5 && res[12] == 0) res[12] = 1.0;
        res[12] = std::min(res[12], 1.0);
        Eurovent.Classe[st] = classe;
        res[1] = modo;
        res[2] = classe;
    }
}

QString COffer::GetTestoClasseEurovent(int stagione) const {
    auto modo = [this](int s) {
        return Eurovent.Modo[s] == 2   ? QStringLiteral("(N)")
               : Eurovent.Modo[s] == 3 ? QStringLiteral("(H)")
                                       : QString();
    };
    static const char* const kNomi[6] = {"A+", "A", "B", "C", "D", "E"};
    if (stagione == 0) {
        const int c = Eurovent.Classe[0];
        // Not rated (-1) and no fan (6) have no class to show.
        if (c == 6 || c < 0) return QStringLiteral(" N.A.");
        QString t = c < 1 ? QStringLiteral(" A+") : QStringLiteral(" ") + QChar(char16_t(u'A' + (c - 1)));
        return t + modo(0);
    }
    if (TEMPDRYSUM == -99) return QStringLiteral(" N.A.");
    const int c = Eurovent.Classe[1];
    QString t = QStringLiteral(" ");
    if (c >= 0 && c <= 5) t += QLatin1String(kNomi[c]);
    return t + modo(1);
}

namespace {

QString testo(int id) {
    return theTextTable.Text(id).trimmed();
}

} // namespace

void OffertaRumoreEnergia::FillGrigliaEurovent(grid::GridParam& griglia, int estate) const {
    const int stagioni = estate == 1 ? 2 : 1;
    if (griglia.colCount() < 1 + stagioni) griglia.SetColCount(1 + stagioni);
    int riga = griglia.rowCount();
    auto grassetto = [&](int r, int c, int punti) {
        grid::CellStyle st;
        st.fontWeight = 700;
        if (punti > 0) st.fontSize = punti;
        griglia.SetStyle(r, c, st);
    };
    // A new line with its label; the row.
    auto linea = [&](const QString& etichetta) {
        ++riga;
        if (griglia.rowCount() < riga) griglia.SetRowCount(riga);
        griglia.SetValue(riga, 1, etichetta);
        return riga;
    };
    auto numero = [](double v) { return FormatNumber(v, 2); };
    auto nomeClasse = [](int c) -> QString {
        switch (c) {
        case 0:
            return testo(180230) + QStringLiteral("+");
        case 1:
            return testo(180230);
        case 2:
            return testo(180240);
        case 3:
            return testo(180250);
        case 4:
            return testo(180260);
        case 5:
            return testo(180270);
        case 6:
            return testo(180280);
        default:
            return QStringLiteral("-");
        }
    };

    grassetto(linea(testo(180000)), 1, 8);
    const int intestazione = linea(QString());
    for (int s = 0; s < stagioni; ++s) {
        griglia.SetValue(intestazione, 2 + s, testo(s == 0 ? 180501 : 180502));
        grassetto(intestazione, 2 + s, 0);
    }
    linea(testo(180010));
    // One line per input, the cells of each season side by side.
    auto righeValori = [&](const QString& etichetta, auto valore) {
        const int r = linea(etichetta);
        for (int s = 0; s < stagioni; ++s)
            griglia.SetValue(r, 2 + s, valore(s));
    };
    static const int kIngressi[14] = {180020, 180030, 180040, 180050, 180060, 180070, 180080,
                                      180090, 180100, 180110, 180120, 180130, 180140, 180150};
    for (int i = 0; i < 14; ++i)
        righeValori(testo(kIngressi[i]), [&](int s) { return numero(Eurovent.Ingressi[s][i]); });
    righeValori(testo(180160), [&](int s) {
        const double q = Eurovent.Ingressi[s][14];
        return QStringLiteral("%1 (%2%)").arg(q, 0, 'f', 2).arg(q * 100, 0, 'f', 0);
    });
    auto siNo = [](double v) { return v != 0 ? QStringLiteral("Yes") : QStringLiteral("No"); };
    righeValori(QStringLiteral("Supply electric heater correction"),
                [&](int s) { return siNo(Eurovent.Ingressi[s][15]); });
    righeValori(QStringLiteral("Exhaust electric heater correction"),
                [&](int s) { return siNo(Eurovent.Ingressi[s][16]); });
    righeValori(testo(180105), [&](int s) { return numero(Eurovent.Ingressi[s][18]); });
    if (stagioni == 2) {
        griglia.SetValue(linea(QStringLiteral("PD Bypass supply [Pa]")), 3, numero(Eurovent.Ingressi[0][19]));
        griglia.SetValue(linea(QStringLiteral("PD Bypass exhaust [Pa]")), 3,
                         numero(Eurovent.Ingressi[1][19]));
    }
    linea(testo(180170));
    righeValori(testo(180180), [&](int s) { return numero(Eurovent.Risultati[s][0]); });
    righeValori(QString(), [&](int s) {
        const int m = Eurovent.Modo[s];
        return m == 1 ? testo(180190) : m == 2 ? testo(180200) : m == 3 ? testo(180210) : QStringLiteral("-");
    });
    righeValori(QString(), [&](int s) {
        QString t = testo(180220);
        return t.replace(QStringLiteral("(V1)"), nomeClasse(Eurovent.Classe[s]));
    });
    // The correction figures of the seasons whose class was rated A+ to D.
    bool dettaglio = false;
    for (int s = 0; s < stagioni; ++s)
        dettaglio = dettaglio || (Eurovent.Classe[s] >= 0 && Eurovent.Classe[s] < 5);
    if (!dettaglio) return;
    static const int kRisultati[10] = {180290, 180300, 180310, 180320, 180330,
                                       180340, 180350, 180360, 180370, 180380};
    for (int i = 0; i < 10; ++i) {
        const int r = linea(testo(kRisultati[i]));
        for (int s = 0; s < stagioni; ++s) {
            if (Eurovent.Classe[s] < 0 || Eurovent.Classe[s] >= 5) continue;
            const bool fwAssente = i == 0 && Eurovent.Modo[s] == 3;
            griglia.SetValue(r, 2 + s,
                             fwAssente ? QStringLiteral("-") : numero(Eurovent.Risultati[s][3 + i]));
        }
    }
}

} // namespace zan
