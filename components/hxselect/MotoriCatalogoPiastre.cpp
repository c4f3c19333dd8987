// The plate engine: every pack side of the series asked, at the shortest
// catalogue length (or the effective one) whose face velocity, pressure drop
// and efficiency meet the record, both seasons computed on the chosen pack.
#include "components/hxselect/MotoriCatalogoFisica.h"
#include "components/hxselect/MotoriCatalogoMotori.h"

#include <algorithm>
#include <cmath>

namespace zan::hxselect::catalogo {

namespace {

constexpr double kSqrt2 = 1.4142135623730951;
// The density the catalogue drops refer to.
constexpr double kRhoNorm = 1.2;
// The ecodesign minimum of a heat-recovery system other than run-around
// coils, from 2018: 73 % dry thermal efficiency at balanced flow.
constexpr double kErp2018 = 73.0;
// The reference of the dry efficiency: exhaust 25 °C, outdoor 5 °C, balanced.
constexpr double kRifCaldo = 25.0, kRifFreddo = 5.0;
// No frost above this outdoor temperature is looked for below it.
constexpr double kGeloMin = -40.0;

// The figures of the record the plate engine reads.
struct Dati : Correnti {
    int codice = 0;
    double latoMax = 0, lungMax = 0, dpMax = 0, minRend = 0;
    int serie = -1;   // -1: every series
    int finitura = 0; // finish code
    bool vasca = false;
    int classe = 0;
    bool bypass = false;
    int bypassDato = 0; // a bypass length the record gives (ERI), mm
    double telaio = 50;
    bool erp = false;
    bool criterioSecco = false; // the minimum applies to the dry balanced efficiency
};

// Rounds to d decimals with halves going away from zero: R(-4.25, 1) takes -42.5 to -43 and gives
// -4.3.
double R(double v, int d) {
    const double f = std::pow(10.0, d);
    return std::round(v * f) / f;
}

// One season on one pack.
struct Stagione {
    // The last three figures are percentages on the outdoor side: rendimento from its
    // temperatures, totale from its enthalpies, rapporto from the exchanger effectiveness and the
    // inlet capacity rates.
    Aria estOut, espOut;
    double potenza = 0, condensa = 0, rendimento = 0, rapporto = 0, totale = 0;
};

// Seleziona tries packs through Valuta, and Riempi turns each chosen one into a result. Both rest
// on Calcola, which solves one season. The tables are owned by value, and l in a Pacco points into
// m_t.lati, so that list must not change while a selection runs.
class MotorePiastre final : public MotoreCatalogo {
public:
    MotorePiastre(TabellaPiastre t, int code) : m_t(std::move(t)), m_code(code) {}
    int Seleziona(const InputRecord& in) override;

private:
    struct Pacco {
        const Serie* s;
        const Lato* l;
        // Number of packs side by side, plate length of one pack and bypass length of one pack,
        // both in mm; lb of 0 means no bypass.
        int n = 1, lp = 0, lb = 0;
    };
    // Outcome of one trial. Nessuno means that the pack passed. Valuta stops at the first failed
    // check, so after a refusal on velocity or drop the later figures are still zero.
    struct Prova {
        Motivo motivo = Motivo::Nessuno;
        double vEst = 0, vEsp = 0, dpEst = 0, dpEsp = 0, rend = 0;
        Stagione inverno;
    };
    Prova Valuta(const Dati& d, const Pacco& k) const;
    Stagione Calcola(const Dati& d, const Pacco& k, const Aria& est, const Aria& esp, double qEst,
                     double qEsp) const;
    double UA(const Pacco& k, double vEst, double vEsp) const;
    double Faccia(const Pacco& k) const { return k.l->lato / 1000.0 * k.n * k.lp / 1000.0; }
    // Overall length in mm: per pack the plates, a frame at both ends and, with a bypass, its
    // length and one more frame between. Two packs of 600 with frame 50 and bypass 200 make 2 *
    // (600 + 100 + 250) = 1900. Called with lp still 0, it gives just the length that frames and
    // bypass take.
    int Totale(const Dati& d, const Pacco& k) const {
        return k.n * (k.lp + int(2 * d.telaio) + (k.lb > 0 ? k.lb + int(d.telaio) : 0));
    }
    int LunghezzaBypass(const Dati& d, const Lato& l, int n) const;
    double RendimentoSecco(const Pacco& k, double q) const;
    double Gelo(const Dati& d, const Pacco& k) const;
    void Riempi(const Dati& d, const Pacco& k, const Prova& pr);

    TabellaPiastre m_t;
    int m_code;
};

// Must run before Leggi: a NaN would pass through the clamp in Intero into an integer cast, and it
// would also slip through range tests written as "outside the limits".
bool Finiti(const InputRecord& in) {
    return std::all_of(in.begin(), in.end(), [](double v) { return std::isfinite(v); });
}

Dati Leggi(const InputRecord& in, int code) {
    Dati d;
    // Assigns the base part alone; the plate engine's own fields keep their defaults until set
    // below.
    static_cast<Correnti&>(d) = LeggiCorrenti(in);
    d.codice = code;
    d.latoMax = in[14];
    d.lungMax = in[15];
    d.dpMax = in[16];
    d.minRend = in[17];
    // A missing, zero or negative frame becomes 50 mm here, which is why Seleziona tests the raw
    // in[50] to refuse a negative one.
    d.telaio = in[50] > 0 ? std::round(in[50]) : 50;
    if (code == kPiastreERI) {
        d.serie = Intero(in[13]);
        d.finitura = Intero(in[33]);
        d.vasca = in[34] > 0;
        d.bypass = in[36] > 0;
        // For ERI the same field is a switch and a length: 1 asks for a bypass sized by
        // LunghezzaBypass, 300 asks for one of 300 mm.
        d.bypassDato = in[36] > 1 ? Intero(in[36]) : 0;
        d.erp = in[59] == 2018;
        d.criterioSecco = in[59] == 1;
    } else {
        // Zero or less means every series. The ERI branch keeps the raw number, which comes to the
        // same because Seleziona filters on positive values alone.
        d.serie = in[32] > 0 ? Intero(in[32]) : -1;
        d.finitura = Intero(in[33]);
        d.vasca = in[34] > 0;
        d.classe = Intero(in[35]);
        d.bypass = in[36] >= 1;
        d.erp = in[59] == 2018;
    }
    return d;
}

// The mass flow of dry air of a volume flow (m3/h) at its inlet state.
double Massa(double q, const Aria& a, double p) {
    // Densita is per m3 of moist air, so dividing by 1 + x leaves the dry air that the enthalpies
    // refer to. At 3600 m3/h, 1.2 kg/m3 and 10 g/kg: 1 * 1.2 / 1.01 = 1.188 kg/s.
    return q / 3600.0 * Densita(a, p) / (1 + a.x / 1000.0);
}

} // namespace

double MotorePiastre::UA(const Pacco& k, double vEst, double vEsp) const {
    // The table's area is per metre of plate length, hence the length in metres. The films use the
    // face velocities, so a longer pack gains area but loses some film coefficient.
    const double area = k.l->area * k.n * k.lp / 1000.0;
    return Conductance(area, PowerLaw(k.s->filmA, vEst, k.s->filmN), PowerLaw(k.s->filmA, vEsp, k.s->filmN));
}

int MotorePiastre::LunghezzaBypass(const Dati& d, const Lato& l, int n) const {
    if (!d.bypass) return 0;
    // A length given in the record is used as it is for every side and number of packs, without
    // the sizing or the minimum below.
    if (d.bypassDato > 0) return d.bypassDato;
    // Sized for the larger flow through the open bypass at its velocity limit.
    const double q = std::max(d.qEst, d.qEsp) / 3600.0 / n;
    // Rounded up to whole 10 mm so that the velocity stays within the limit. With 1 m3/s per pack,
    // a side of 850 mm and a limit of 5 m/s: 1 / (0.85 * 5) = 235.3 mm, made 240.
    const double mm = q / (l.lato / 1000.0 * m_t.bypass.vMax) * 1000.0;
    return std::max(m_t.bypass.minimo, int(std::ceil(mm / 10.0)) * 10);
}

// Reads nothing but the pressure from d; flows and states come as arguments, which lets
// RendimentoSecco and Gelo call it with conditions of their own.
Stagione MotorePiastre::Calcola(const Dati& d, const Pacco& k, const Aria& est, const Aria& esp, double qEst,
                                double qEsp) const {
    const double face = Faccia(k);
    const double ua = UA(k, qEst / 3600.0 / face, qEsp / 3600.0 / face);
    // The exhaust goes in as stream 1, so potenza is positive when the exhaust heats the outdoor
    // air and negative when it cools it, as on a hot summer day.
    const Flusso fEsp{Massa(qEsp, esp, d.p), esp}, fEst{Massa(qEst, est, d.p), est};
    const auto e = ScambioPiastra(
        fEsp, fEst, ua, k.s->controcorrente ? Disposizione::CounterFlow : Disposizione::CrossFlow, d.p);
    Stagione s;
    s.espOut = e.out1;
    s.estOut = e.out2;
    s.potenza = e.potenza;
    s.condensa = e.condensa;
    const double cEst = CalorePerGrado(fEst.massa, est), cEsp = CalorePerGrado(fEsp.massa, esp);
    const double dT = esp.t - est.t;
    // The effectiveness refers to the smaller capacity rate; this brings it to the outdoor stream.
    // With 0.70, 1000 W/K outdoor and 800 W/K exhaust it is 70 * 800 / 1000 = 56 %.
    s.rapporto = 100.0 * e.eps * std::min(cEst, cEsp) / cEst;
    // The outdoor air's actual temperature change over the largest possible one: 5 to 19 °C
    // against exhaust at 25 °C is 14 / 20 = 70 %. With equal inlets the quotient has no meaning
    // and the ratio above stands in; the enthalpy figure below does the same.
    s.rendimento = std::fabs(dT) > 1e-6 ? 100.0 * (s.estOut.t - est.t) / dT : s.rapporto;
    const double dH = Entalpia(esp, d.p) - Entalpia(est, d.p);
    s.totale =
        std::fabs(dH) > 1e-3 ? 100.0 * (Entalpia(s.estOut, d.p) - Entalpia(est, d.p)) / dH : s.rapporto;
    return s;
}

double MotorePiastre::RendimentoSecco(const Pacco& k, double q) const {
    Dati secco;
    // Standard pressure and dry air, so the figure depends on the pack and the flow but not on the
    // record's site or season.
    secco.p = 1.01325;
    // Balanced means equal volume flows, each at its own inlet temperature: the 25 °C stream
    // carries about 7 % less mass than the 5 °C one (278.15 / 298.15).
    const auto s = Calcola(secco, k, {kRifFreddo, 0}, {kRifCaldo, 0}, q, q);
    return s.rendimento;
}

// The checks run from cheapest to dearest and in the order of Motivo, so that a larger reason
// means a candidate that came further. Seleziona relies on this when it keeps the maximum.
MotorePiastre::Prova MotorePiastre::Valuta(const Dati& d, const Pacco& k) const {
    Prova pr;
    const double face = Faccia(k);
    pr.vEst = d.qEst / 3600.0 / face;
    pr.vEsp = d.qEsp / 3600.0 / face;
    if (std::max(pr.vEst, pr.vEsp) > k.s->vMax) {
        pr.motivo = Motivo::Velocita;
        return pr;
    }
    // Compared with the limit at the catalogue density, not at the real one; Riempi works out the
    // real drops afterwards.
    pr.dpEst = PowerLaw(k.s->dpK, pr.vEst, k.s->dpN);
    pr.dpEsp = PowerLaw(k.s->dpK, pr.vEsp, k.s->dpN);
    if (std::max(pr.dpEst, pr.dpEsp) > d.dpMax) {
        pr.motivo = Motivo::Perdita;
        return pr;
    }
    pr.inverno =
        Calcola(d, k, DaUmidita(d.tEstI, d.urEstI, d.p), DaUmidita(d.tEspI, d.urEspI, d.p), d.qEst, d.qEsp);
    // The efficiency that is judged is also the one reported in out[17]; with the dry criterion it
    // differs from the winter efficiency in out[5].
    pr.rend = d.criterioSecco ? RendimentoSecco(k, d.qEst) : pr.inverno.rendimento;
    // The ecodesign minimum is a further condition beside the record's own, and is tested even
    // when minRend is 0 and asks for nothing.
    const bool erpOk = !d.erp || RendimentoSecco(k, d.qEst) >= kErp2018;
    if ((d.minRend > 0 && pr.rend < d.minRend) || !erpOk) pr.motivo = Motivo::Rendimento;
    return pr;
}

double MotorePiastre::Gelo(const Dati& d, const Pacco& k) const {
    // The outdoor temperature at which the exhaust outlet reaches the series'
    // frost temperature; -99 when it stays above it down to kGeloMin.
    const Aria esp = DaUmidita(d.tEspI, d.urEspI, d.p);
    auto outlet = [&](double t) {
        return Calcola(d, k, DaUmidita(t, d.urEstI, d.p), esp, d.qEst, d.qEsp).espOut.t;
    };
    // The search stops at the exhaust inlet temperature or 20 °C, whichever is lower. An exhaust
    // at or below -40 °C leaves no interval, and the answer is -99.
    double lo = kGeloMin, hi = std::min(d.tEspI, 20.0);
    if (hi <= lo || outlet(lo) >= k.s->tGelo) return -99;
    if (outlet(hi) < k.s->tGelo) return hi;
    // Keeps the outlet below the frost temperature at lo and not below it at hi, taking the outlet
    // to rise with the outdoor temperature. Twenty halvings of at most 60 K leave less than 0.0001
    // K, far finer than the 0.1 K answered.
    for (int i = 0; i < 20; ++i) {
        const double mid = (lo + hi) / 2;
        if (outlet(mid) < k.s->tGelo)
            lo = mid;
        else
            hi = mid;
    }
    return R((lo + hi) / 2, 1);
}

int MotorePiastre::Seleziona(const InputRecord& in) {
    // Cleared before any check, so a refused run leaves no results of an earlier one behind.
    m_risultati.clear();
    if (!Finiti(in)) return -CodiceIngresso(m_code);
    const Dati d = Leggi(in, m_code);
    // Flows within the catalogue's reach, a frame and a bypass of a pack's
    // size: beyond them no size is computed.
    if (!(d.qEst > 0 && d.qEst <= kPortataMax) || !(d.qEsp > 0 && d.qEsp <= kPortataMax) ||
        !(d.p > 0.5 && d.p < 1.2) || !(d.dpMax > 0) || d.telaio > 500 || in[50] < 0 || d.bypassDato > 5000)
        return -CodiceIngresso(m_code);
    // Summer states are checked as strictly as winter ones, although no size is chosen by them,
    // because Riempi computes summer for each chosen pack.
    for (double rh : {d.urEspI, d.urEstI, d.urEstE, d.urEspE})
        if (rh < 0 || rh > 100) return -CodiceStato(m_code);
    for (double t : {d.tEspI, d.tEstI, d.tEstE, d.tEspE})
        if (t < -50 || t > 60) return -CodiceStato(m_code);

    Motivo peggiore = Motivo::Nessuno;
    // Keeps the furthest reason over all sides and pack counts. It stays Nessuno if no side
    // belongs to the series asked.
    auto nota = [&](Motivo m) { peggiore = std::max(peggiore, m); };
    struct Scelto {
        Pacco k;
        Prova pr;
    };
    std::vector<Scelto> scelti;
    // A negative limit asks for exactly that size, a positive one is a maximum and zero leaves the
    // size free.
    const bool latoEff = d.latoMax < 0, lungEff = d.lungMax < 0;
    for (const Lato& l : m_t.lati) {
        const Serie* s = m_t.TrovaSerie(l.serie);
        if (d.serie > 0 && s->id != d.serie) continue;
        // The height the unit gives the pack: its side for Hoval, the height
        // of the pack on its diagonal for ERI.
        const double altezza = m_code == kPiastreERI ? (l.lato + l.secondo) / 2.0 * kSqrt2 : l.lato;
        if (latoEff ? l.lato != Intero(std::round(-d.latoMax)) : (d.latoMax > 0 && altezza > d.latoMax)) {
            nota(Motivo::Altezza);
            continue;
        }
        std::optional<Scelto> trovato;
        // Ends at the first number of packs that passes, so each side gives at most one result,
        // with the fewest packs that will do.
        for (int n = 1; n <= s->maxPacchi && !trovato; ++n) {
            Pacco k{s, &l, n, 0, LunghezzaBypass(d, l, n)};
            // The plate length is still 0 here, so this is what frames and bypass take from the
            // free length.
            const int extra = Totale(d, k);
            int top = 0;
            if (lungEff) {
                // The pack made to the exact free length.
                const int lp = Intero(-d.lungMax / n) - extra / n;
                if (lp < s->lMin || lp > s->lMax) {
                    nota(Motivo::Lunghezza);
                    continue;
                }
                top = lp;
            } else {
                // Free length per pack less its frames and bypass; it can come out negative, which
                // the next test refuses.
                const int room = d.lungMax > 0 ? Intero(d.lungMax / n) - extra / n : s->lMax;
                if (std::min(room, s->lMax) < s->lMin) {
                    nota(Motivo::Lunghezza);
                    continue;
                }
                // The longest catalogue step that fits. From 200 in steps of 50 with room for 430:
                // 200 + 230 / 50 * 50 = 400, the division being whole.
                top = s->lMin + (std::min(room, s->lMax) - s->lMin) / s->lPasso * s->lPasso;
            }
            k.lp = top;
            // The longest pack is tried first: if it fails, the shorter ones are taken to fail
            // too, and the next number of packs gets its turn.
            Prova best = Valuta(d, k);
            if (best.motivo != Motivo::Nessuno) {
                nota(best.motivo);
                continue;
            }
            if (!lungEff) {
                // Every check improves with length: the shortest passing step.
                int lo = 0, hi = (top - s->lMin) / s->lPasso;
                // lo and hi count steps above lMin. hi is known to pass from the trial above, so
                // the search ends on a passing length even when no shorter one does.
                while (lo < hi) {
                    const int mid = (lo + hi) / 2;
                    k.lp = s->lMin + mid * s->lPasso;
                    if (Valuta(d, k).motivo == Motivo::Nessuno)
                        hi = mid;
                    else
                        lo = mid + 1;
                }
                k.lp = s->lMin + lo * s->lPasso;
                // Evaluated again because the last trial of the search may have been a different
                // length, and Riempi takes its winter figures from here.
                best = Valuta(d, k);
            }
            trovato = Scelto{k, best};
        }
        if (trovato) scelti.push_back(*trovato);
    }
    if (scelti.empty()) return -CodiceRifiuto(m_code, peggiore);
    for (const auto& c : scelti)
        Riempi(d, c.k, c.pr);
    // Cheapest first; ties by series and side, as the table lists them.
    std::vector<std::size_t> order(m_risultati.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Sorts positions instead of the results themselves; the stable sort keeps table order between
    // equal prices, which are already rounded to two decimals.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return m_risultati[a].out[21] < m_risultati[b].out[21];
    });
    std::vector<catalogo::Risultato> sorted;
    for (auto i : order)
        sorted.push_back(m_risultati[i]);
    m_risultati = std::move(sorted);
    // Cut after sorting, so that the dearest results are the ones dropped.
    if (m_risultati.size() > 500) m_risultati.resize(500);
    return int(m_risultati.size());
}

// Takes winter from the trial that passed and computes summer, frost limit and dry efficiency
// here, so these costlier figures are worked out for chosen packs alone. Appends one result.
void MotorePiastre::Riempi(const Dati& d, const Pacco& k, const Prova& pr) {
    catalogo::Risultato r;
    auto& o = r.out;
    const Serie& s = *k.s;
    const Lato& l = *k.l;
    const Stagione& w = pr.inverno;
    const Aria estE = DaUmidita(d.tEstE, d.urEstE, d.p), espE = DaUmidita(d.tEspE, d.urEspE, d.p);
    const Stagione e = Calcola(d, k, estE, espE, d.qEst, d.qEsp);
    const Aria estI = DaUmidita(d.tEstI, d.urEstI, d.p), espI = DaUmidita(d.tEspI, d.urEspI, d.p);
    // Brings a catalogue drop to the density of the given air: 100 at 1.14 kg/m3 becomes 100 *
    // 1.14 / 1.2 = 95.
    auto reale = [&](double dp, const Aria& a) { return R(dp * Densita(a, d.p) / kRhoNorm, 2); };
    auto media = [&](const Aria& a, const Aria& b) { return Aria{(a.t + b.t) / 2, (a.x + b.x) / 2}; };

    o[0] = 0;
    o[2] = R(pr.dpEst, 2);
    o[9] = R(pr.dpEsp, 2);
    o[6] = R(pr.vEst, 2);
    o[13] = R(pr.vEsp, 2);
    o[3] = R(w.estOut.t, 2);
    // An outlet held at saturation may compute to slightly over 100 % by rounding, hence the cap.
    o[4] = R(std::min(100.0, UmiditaRelativa(w.estOut, d.p)), 2);
    o[10] = R(w.espOut.t, 2);
    o[11] = R(std::min(100.0, UmiditaRelativa(w.espOut, d.p)), 2);
    o[5] = R(w.rendimento, 2);
    o[15] = R(w.potenza, 1);
    o[17] = R(pr.rend, 2);
    o[22] = o[33] = R(w.rapporto, 2);
    o[25] = o[35] = R(e.rendimento, 2);
    o[28] = o[40] = R(e.rapporto, 2);
    o[59] = o[5];
    o[86] = o[25];
    o[69] = R(w.totale, 2);
    o[68] = R(w.condensa * 3600.0, 2);
    o[42] = o[2];
    o[43] = o[9];
    o[121] = o[6];
    o[123] = o[13];
    o[44] = R(e.estOut.t, 2);
    o[45] = R(std::min(100.0, UmiditaRelativa(e.estOut, d.p)), 2);
    o[46] = R(e.espOut.t, 2);
    o[47] = R(std::min(100.0, UmiditaRelativa(e.espOut, d.p)), 2);
    o[48] = R(e.potenza, 1);
    o[62] = o[36] = reale(pr.dpEst, estI);
    o[63] = o[37] = reale(pr.dpEsp, espI);
    // Density at the mean of inlet and outlet, where the pair above uses the inlet alone.
    o[64] = reale(pr.dpEst, media(estI, w.estOut));
    o[65] = reale(pr.dpEsp, media(espI, w.espOut));
    o[70] = reale(pr.dpEst, estE);
    o[71] = reale(pr.dpEsp, espE);
    o[58] = R(RendimentoSecco(k, d.qEst), 2);
    o[18] = Gelo(d, k);

    // Dimensions.
    const int totale = Totale(d, k);
    // Equal to the height that Seleziona checks for ERI: sides of 500 and 500 give 1000 / 1.414 =
    // 707 mm.
    const double diagonale = (l.lato + l.secondo) / kSqrt2;
    o[24] = o[53] = totale;
    o[27] = k.n;
    o[29] = k.lb;
    o[50] = d.telaio;
    o[51] = l.lato;
    o[52] = std::round(diagonale);
    o[54] = k.lp;
    o[55] = m_code == kPiastreERI ? 2 * d.telaio : 0;
    o[56] = l.secondo;
    o[57] = std::round(diagonale + 2 * d.telaio);
    o[83] = o[57];
    o[84] = o[57];

    // Bypass drops with the bypass open and the plates closed: zeta * rho v^2 / 2.
    if (k.lb > 0) {
        const double area = l.lato / 1000.0 * k.lb / 1000.0 * k.n;
        auto dpBp = [&](double q) {
            // The whole flow is taken through the bypasses of all packs together: 3600 m3/h over
            // 0.2 m2 is 5 m/s.
            const double v = q / 3600.0 / area;
            return R(m_t.bypass.zeta * kRhoNorm * v * v / 2, 1);
        };
        o[108] = dpBp(d.qEst);
        o[115] = dpBp(d.qEsp);
    }

    // Weight and price.
    double fPrezzo = 1, fPeso = 1;
    QString sigla;
    // A finish code not in the table leaves the factors at 1 and adds no suffix to the model name.
    for (const auto& f : m_t.finiture)
        if (f.codice == d.finitura) {
            fPrezzo *= f.fattorePrezzo;
            fPeso *= f.fattorePeso;
            sigla = f.sigla;
        }
    for (const auto& c : m_t.classi)
        if (c.codice == d.classe) {
            fPrezzo *= c.fattorePrezzo;
            fPeso *= c.fattorePeso;
        }
    const double m = k.lp / 1000.0, bp = k.lb / 1000.0 * l.lato / 1000.0;
    // Finish and class factors act on the pack alone; the bypass is charged by its area in m2 and
    // the drain pan at a fixed figure per pack.
    double peso = k.n * ((l.kgFisso + l.kgM * m) * fPeso + m_t.bypass.kgM * bp);
    double prezzo = k.n * ((l.prezzoFisso + l.prezzoM * m) * fPrezzo + m_t.bypass.prezzoM * bp);
    if (d.vasca) {
        peso += m_t.vasca.kg * k.n;
        prezzo += m_t.vasca.prezzo * k.n;
    }
    o[19] = std::round(peso);
    // Also the key by which Seleziona sorts, so it must be filled for every result.
    o[21] = R(prezzo, 2);

    // Series, side and plate length, then the optional parts: two packs of side 850 and length 600
    // with a 200 mm bypass end in "-850-600x2-BP200".
    r.modello = QStringLiteral("%1-%2-%3").arg(s.nome).arg(l.lato).arg(k.lp);
    if (k.n > 1) r.modello += QStringLiteral("x%1").arg(k.n);
    if (k.lb > 0) r.modello += QStringLiteral("-BP%1").arg(k.lb);
    if (!sigla.isEmpty() && sigla != u"-") r.modello += u'-' + sigla;

    if (m_code == kPiastreHoval) {
        std::vector<QString> avvisi;
        // The first test keeps out the -99 that Gelo answers when no frost point was found.
        if (o[18] > -90 && d.tEstI < o[18])
            avvisi.push_back(
                QStringLiteral("Frost below %1 °C outdoor: frost protection needed").arg(o[18], 0, 'f', 1));
        if (o[68] > 0 && !d.vasca)
            avvisi.push_back(QStringLiteral("Condensate %1 kg/h: drain pan needed").arg(o[68], 0, 'f', 1));
        // Counted before joining, since the joined text may be cut to its room.
        o[41] = double(avvisi.size());
        r.avviso = UnisciAvvisi(avvisi);
    }
    m_risultati.push_back(std::move(r));
}

std::unique_ptr<IMotoreSelezione> CreaMotorePiastre(TabellaPiastre tabella, int productCode) {
    return std::make_unique<MotorePiastre>(std::move(tabella), productCode);
}

} // namespace zan::hxselect::catalogo
