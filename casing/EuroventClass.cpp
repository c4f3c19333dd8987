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

// The unit's flows and face velocities the rating starts from.
struct FlussiEurovent {
    double portataS = 0, portataR = 0; // supply and return air flow, m3/h
    double vS = 0, vR = 0;             // face velocities, m/s
    double qS = 0, qR = 0;             // air flows, m3/s
    int nRec = 0;                      // recovery coils (type 29)
};

FlussiEurovent flussiEurovent(COffer& o) {
    FlussiEurovent f;
    f.portataS = o.GetPortata(99);
    f.portataR = o.GetPortata(-2);
    auto velocita = [](double portata, double base, double altezza) {
        const double area = base * altezza / 1000000;
        return area > 0 && portata > 0 ? portata / area / 3600 : 0;
    };
    f.vS = velocita(f.portataS, o.GetBase(99), o.GetAltezzaDouble(99));
    f.vR = velocita(f.portataR, o.GetBase(-1), o.GetAltezzaDouble(-1));
    f.qS = std::max(f.portataS, 0.0) / 3600;
    f.qR = std::max(f.portataR, 0.0) / 3600;
    if (o.PosRipresa == -1 && !o.HasRipresa()) f.qR = f.vR = 0;
    for (const CBaseSect* s : o.ListaSezioni)
        if (s && s->IdSezione == SezBatteriaRecupero) ++f.nRec;
    return f;
}

// What the sections give, per season.
struct Ingressi {
    double dpIntS = 0, dpIntR = 0, dpRecS = 0, dpRecR = 0, ptS = 0, ptR = 0, paS = 0, paR = 0;
    double etaS = 0, etaR = 0, bypS = 0, bypR = 0, quotaS = 0, quotaR = 0, elettrica = 0;
    bool ventilatore = false;

    void ventilatoreDi(const CBaseSect& s) {
        ventilatore = true;
        const auto* f = dynamic_cast<const IDatiEuroventVentilatore*>(&s);
        if (!f) return;
        const double dp = double(int(f->GetPerditaInterna()));
        const double pt = std::trunc(f->GetPressioneTotale());
        if (s.VentilatoreRipresa) {
            dpIntR = dp, ptR = pt, paR = f->GetPotenzaAssorbita();
        } else {
            dpIntS = dp, ptS = pt, paS = f->GetPotenzaAssorbita();
        }
    }
    void recuperatoreDi(CBaseSect& s, int st, const FlussiEurovent& flussi) {
        const auto* r = dynamic_cast<const IDatiEuroventRecuperatore*>(&s);
        if (!r) return;
        etaS = r->GetRendimentoStagione(st, 0);
        etaR = r->GetRendimentoStagione(st, 1);
        dpRecS = r->GetPerditaCarico(0, st);
        dpRecR = r->GetPerditaCarico(1, st);
        bypS = r->GetPerditaCarico(4, st);
        bypR = r->GetPerditaCarico(5, st);
        // 0 when the flows of the selection are the unit's, else the share
        // of return air that does not reach the exchanger.
        const double verifica = s.GetLarghezzaSpeciale();
        quotaS = std::min(verifica, kQuotaMax);
        quotaR = verifica;
        if (quotaS < 0) {
            quotaR = quota(flussi.portataR - r->GetPortataRipresaSelezione(), flussi.portataS);
            quotaS = std::min(quotaR, kQuotaMax);
        }
    }
    void miscelaDi(CBaseSect& s, const FlussiEurovent& flussi) {
        const double verifica = s.GetLarghezzaSpeciale();
        quotaS = std::min(verifica, kQuotaMax);
        quotaR = verifica;
        const auto* m = dynamic_cast<const IDatiEuroventMiscela*>(&s);
        double collegata = 0;
        if (quotaS < 0 && m && m->GetPortataMiscelaCollegata(collegata)) {
            quotaR = quota(collegata, flussi.portataS);
            quotaS = std::min(quotaR, kQuotaMax);
        }
        if (s.IdSezione == SezCameraMiscela3) etaS = etaR = 0;
    }
    void batteriaRecuperoDi(const CBaseSect& s, int st, const FlussiEurovent& flussi) {
        const auto* b = dynamic_cast<const IDatiEuroventBatteriaRecupero*>(&s);
        if (!b || flussi.nRec < 1) return;
        auto percento = [](double x) { return x <= 1 ? x * 100 : x; };
        if (b->GetTipoRecupero() == 1) {
            dpRecR = b->GetPerditaAria();
            if (flussi.nRec == 1) {
                etaS = percento(b->GetRendimento());
                dpRecS = b->GetPerditaAriaCorretta();
            }
        } else {
            etaS = percento(b->GetRendimentoStagione(st, 0));
            etaR = b->GetRendimentoStagione(st, 1);
            dpRecS = b->GetPerditaAria();
            quotaS = std::min(quota(flussi.portataS - b->GetPortataAria(), flussi.portataS), kQuotaMax);
            if (flussi.nRec == 1) dpRecR = b->GetPerditaAriaCorretta();
        }
        bypS = dpRecS;
        bypR = dpRecR;
    }
};

// The inputs of season st, the sections walked in unit order.
Ingressi raccogliIngressi(COffer& o, const FlussiEurovent& flussi, int st) {
    Ingressi in;
    for (CBaseSect* s : o.ListaSezioni) {
        if (!s) continue;
        switch (s->IdSezione) {
        case SezVentilatore:
            in.ventilatoreDi(*s);
            break;
        case SezRecuperatoreStatico:
        case SezRecuperatoreRotativo:
            in.recuperatoreDi(*s, st, flussi);
            break;
        case SezCameraMiscela2:
        case SezCameraMiscela3:
            in.miscelaDi(*s, flussi);
            break;
        case SezBatteriaRecupero:
            in.batteriaRecuperoDi(*s, st, flussi);
            break;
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
    return in;
}

// The mode of season st: 1 heat recovery counted, 2 not needed, 3 no
// winter condition.
int modoEurovent(const COffer& o, bool mancante, int st) {
    if (st == 0) {
        int modo = mancante ? 3 : o.TEMPWDRYSUM > 9 ? 2 : 1;
        if (o.TIPOEUROVENT != 0) modo = o.TIPOEUROVENT;
        return modo;
    }
    const bool caldo = o.TEMPDRYSUM >= 30, umido = o.TEMPDEWSUM >= 17;
    if (mancante || o.TEMPWDRYSUM >= -3) return caldo || umido ? 1 : 2;
    return caldo && umido ? 1 : 2;
}

// The input block of season st, rounded; the summer pass also writes the
// bypass drops into both blocks' last value.
void memorizzaIngressi(infoClasseEurovent& ev, const Ingressi& in, const FlussiEurovent& f, double tw,
                       int st) {
    double* e = ev.Ingressi[st];
    const double valori[19] = {in.dpIntS, in.dpIntR,    in.dpRecS,    in.dpRecR, in.ptS, in.ptR, in.paS,
                               in.paR,    in.etaS,      f.vS,         f.vR,      f.qS,   f.qR,   tw,
                               in.quotaS, in.elettrica, in.elettrica, in.quotaR, in.etaR};
    for (int i = 0; i < 19; ++i)
        e[i] = r2(valori[i]);
    if (st == 1) {
        ev.Ingressi[0][19] = r2(in.bypS);
        ev.Ingressi[1][19] = r2(in.bypR);
    }
}

// The corrections of one class row: velocity (dV), recovery pressure drop
// (X) and recovery efficiency (H), supply and return.
struct Correzioni {
    double dVS = 0, dVR = 0, XS = 0, XR = 0, HS = 0, HR = 0;
};

// One season of a unit with fans rated against the class rows.
class StagioneEurovent {
public:
    StagioneEurovent(const COffer& o, const FlussiEurovent& f, const Ingressi& in, int st, int modo,
                     double tw)
        : f_(f), in_(in), st_(st), modo_(modo), fw_(8.1 - (0.0035 * tw + 0.79) * tw) {
        if (st != 1) return;
        // Summer weights of the bypass and ordinary drops and the cooling factors.
        const double r = r2((1.805 * o.TEMPDRYSUM - o.TEMPDEWSUM) / 100);
        F_ = std::clamp(r > 0 ? 18.6 * std::pow(r, 5.3) : 0.0, 0.15, 1.0);
        B_ = 1.8 - 0.0322 * o.TEMPDRYSUM;
        const double t = o.TEMPDRYSUM, x = o.TEMPDEWSUM;
        cq_ = std::max(0.0002 * t * t * t - 0.0057 * t * t + 0.017 * t, 1.0);
        cy_ = x > 18 ? 0.8216 * x * x - 26.38 * x + 214.8 : 0.0141 * x * x - 0.0346 * x + 2.2;
    }

    // The first class row met from A+ down (5 none), its figures stored
    // with the season's class and mode.
    void classifica(infoClasseEurovent& ev) const {
        double* res = ev.Risultati[st_];
        int classe = 5;
        for (int c = 0; c < 5; ++c)
            if (riga(c, ev)) {
                classe = c;
                break;
            }
        if (classe == 5 && res[12] == 0) res[12] = 1.0;
        res[12] = std::min(res[12], 1.0);
        ev.Classe[st_] = classe;
        res[1] = modo_;
        res[2] = classe;
    }

private:
    Correzioni correzioni(int c) const {
        Correzioni k;
        const double vc = st_ == 0 ? kInverno[c].v : kEstate[c][0];
        if (f_.vS > 0) k.dVS = (1 - std::pow(vc / f_.vS, 1.4)) * (in_.dpIntS - in_.dpRecS);
        if (f_.vR > 0) k.dVR = (1 - std::pow(vc / f_.vR, 1.4)) * (in_.dpIntR - in_.dpRecR);
        if (modo_ != 1) return k;
        if (st_ == 0) {
            k.XS = in_.dpRecS - kInverno[c].dp;
            if (f_.vR > 0) k.XR = in_.dpRecR - kInverno[c].dp;
            k.HS = (kInverno[c].eta - in_.etaS + in_.elettrica) * fw_ * (1 - in_.quotaS);
            if (f_.vR > 0) k.HR = k.HS;
            return k;
        }
        const double* S = kEstate[c];
        const double G = 1 - F_;
        auto W = [&](double p) { return (p - S[5]) * G + (p - S[2]) * F_; };
        k.XS = W(in_.bypS) * B_ + (1 - B_) * W(in_.dpRecS);
        if (f_.vR > 0) k.XR = W(in_.bypR) * B_ + (1 - B_) * W(in_.dpRecR);
        const double A = (S[4] - in_.etaR) * cy_ * (1 - F_) + (S[1] - in_.etaS) * cq_ * F_;
        k.HS = (A - (1 / F_ - 1) * in_.etaR) * (1 - in_.quotaS);
        if (f_.vR > 0) k.HR = A * (1 - in_.quotaS);
        return k;
    }

    // Class row c: its reference powers and ratio stored when they can be
    // made; true when the unit's fans absorb no more than the reference.
    bool riga(int c, infoClasseEurovent& ev) const {
        const double n = st_ == 0 ? kInverno[c].n : kEstate[c][3];
        const Correzioni k = correzioni(c);
        const double pAriaS = (in_.ptS - (k.XS + k.dVS + k.HS)) * f_.qS;
        double kwS = 0, kwR = 0;
        if (!(pAriaS / (n / 100) > 0)) return false;
        if (in_.ptS > 0 && !potenzaRiferimento(pAriaS, n, true, kwS)) return false;
        if (f_.vR > 0) {
            const double pAriaR = (in_.ptR - (k.XR + k.dVR + k.HR)) * f_.qR;
            if (!(pAriaR / (n / 100) > 0)) return false;
            if (in_.ptR > 0 && !potenzaRiferimento(pAriaR, n, false, kwR)) return false;
        }
        const double totale = kwS + kwR;
        const double rapporto = totale > 0 ? r2((in_.paS + in_.paR) / totale) : 0;
        double* res = ev.Risultati[st_];
        ev.PotenzaRiferimento[st_] = totale;
        res[0] = r2(totale);
        res[3] = r2(fw_);
        res[4] = r2(k.dVS), res[5] = r2(k.dVR);
        res[6] = r2(k.XR), res[7] = r2(k.XS);
        res[8] = r2(k.HS), res[9] = r2(k.HR);
        res[10] = r2(kwS), res[11] = r2(kwR);
        res[12] = rapporto;
        // Without a reference power (no fan pressure) nothing is met.
        return totale > 0 && rapporto <= 1.0;
    }

    const FlussiEurovent& f_;
    const Ingressi& in_;
    const int st_, modo_;
    const double fw_;
    double F_ = 1, B_ = 0, cq_ = 1, cy_ = 0;
};

} // namespace

bool OffertaTrattamenti::IsTempInvernaleMancante() const {
    return COUNTRY == -1 || TEMPWDRYSUM == 9999 || TEMPWDRYSUM == -99;
}

void COffer::CalcolaClasseEurovent() {
    Eurovent = infoClasseEurovent();
    const FlussiEurovent flussi = flussiEurovent(*this);
    const bool mancante = IsTempInvernaleMancante();
    const double tw = mancante ? 0 : TEMPWDRYSUM;
    const int stagioni = TEMPDRYSUM == -99 ? 1 : 2;
    for (int st = 0; st < stagioni; ++st) {
        Ingressi in = raccogliIngressi(*this, flussi, st);
        const int modo = modoEurovent(*this, mancante, st);
        if (modo == 2 || modo == 3) in.dpRecS = in.dpRecR = 0;
        memorizzaIngressi(Eurovent, in, flussi, tw, st);
        Eurovent.Modo[st] = modo;
        if (!in.ventilatore) {
            double* res = Eurovent.Risultati[st];
            Eurovent.PotenzaRiferimento[st] = 0;
            Eurovent.Classe[st] = 6;
            res[0] = 0, res[1] = modo, res[2] = 6;
            continue;
        }
        StagioneEurovent(*this, flussi, in, st, modo, tw).classifica(Eurovent);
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
