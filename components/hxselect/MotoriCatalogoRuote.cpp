// The wheel engine: every catalogue diameter (or the effective one) whose
// casing fits, with the first matrix in table order (or the one the record
// names) whose face velocity, pressure drop and efficiency meet the record.
#include "components/hxselect/CHxSelect.h"
#include "components/hxselect/MotoriCatalogoFisica.h"
#include "components/hxselect/MotoriCatalogoMotori.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zan::hxselect::catalogo {

namespace {

// Riempi scales the drops by actual density over this one, so the PowerLaw pressure curves are
// taken to hold at 1.2 kg/m3.
constexpr double kRhoNorm = 1.2;
constexpr double kErp2018 = 73.0;
constexpr double kRifCaldo = 25.0, kRifFreddo = 5.0;

double R(double v, int d) {
    const double f = std::pow(10.0, d);
    return std::round(v * f) / f;
}

struct Dati : Correnti {
    int diametro = 0;
    double giri = 0, onda = 0, dpMax = 0, rend = 0;
    int tipo = 1, azionamento = 6;
    double divisione = 0, trasporto = 0;
    int parti = 2;
    bool erp = false;
    double minTemp = -1, minUmid = -1;
};

// Turns record slots into typed values. A diameter of 0 or less becomes 0, which Seleziona reads
// as every diameter. The number of casing parts is 2 unless the record asks for more than 1, and
// stops at 10, so 14 gives 10 and 0 gives 2.
Dati Leggi(const InputRecord& in) {
    Dati d;
    static_cast<Correnti&>(d) = LeggiCorrenti(in);
    d.diametro = in[9] > 0 ? Intero(std::round(in[9])) : 0;
    d.giri = in[10];
    d.onda = in[11];
    d.dpMax = in[16];
    d.rend = in[17];
    d.tipo = in[19] > 0 ? Intero(in[19]) : 1;
    d.azionamento = Intero(in[27]);
    d.divisione = in[39];
    d.trasporto = in[52];
    d.parti = in[84] > 1 ? std::min(10, Intero(in[84])) : 2;
    d.erp = in[76] == 2018;
    d.minTemp = in[87];
    d.minUmid = in[88];
    return d;
}

// Mass flow of the dry air in kg/s from a volume flow in m3/h: the moist mass is divided by 1 +
// x/1000, x being grams of water per kg. With 3600 m3/h, a density of 1.2 and x = 10 the result is
// 1.2 / 1.01 = 1.188.
double Massa(double q, const Aria& a, double p) {
    return q / 3600.0 * Densita(a, p) / (1 + a.x / 1000.0);
}

struct Stagione {
    Aria estOut, espOut;
    double totale = 0, sensibile = 0, rendEst = 0, rendEsp = 0, umidita = 0, entalpia = 0;
};

class MotoreRuote final : public MotoreCatalogo {
public:
    explicit MotoreRuote(TabellaRuote t) : m_t(std::move(t)) {}
    int Seleziona(const InputRecord& in) override;

private:
    // One wheel with one matrix and the outcome of its tests. The pointers refer to entries of
    // m_t, so the table must not change while a Scelta is in use. When motivo is Velocita or
    // Perdita, inverno has not been computed.
    struct Scelta {
        const Ruota* w = nullptr;
        const Matrice* m = nullptr;
        double vEst = 0, vEsp = 0, dpEst = 0, dpEsp = 0;
        Stagione inverno;
        Motivo motivo = Motivo::Nessuno;
    };
    // Free face of one stream in m2: the ring between rim and hub, less the seal share, halved
    // because the two streams divide the wheel. For 1000 mm, a 200 mm hub and a seal share of 0.05
    // it is 0.754 * 0.95 / 2 = 0.358.
    double Faccia(const Ruota& w) const {
        const double d = w.diametro / 1000.0, h = w.mozzo / 1000.0;
        return std::numbers::pi / 4 * (d * d - h * h) * (1 - m_t.parametri.tenuta) / 2;
    }
    Stagione Calcola(const Dati& d, const Scelta& s, const Aria& est, const Aria& esp, double qEst,
                     double qEsp) const;
    Scelta Valuta(const Dati& d, const Ruota& w, const Matrice& m) const;
    double Giri(const Dati& d) const;
    void Riempi(const Dati& d, const Scelta& s, bool divisa);

    TabellaRuote m_t;
    const TipoRuota* m_tipo = nullptr;
    const Azionamento* m_az = nullptr;
};

} // namespace

// A speed in the record wins over the drive's own. Seleziona must have set m_az before this is
// called.
double MotoreRuote::Giri(const Dati& d) const {
    return d.giri > 0 ? d.giri : m_az->giri;
}

// Works out one operating point from the wheel and matrix in s; the velocities come from qEst and
// qEsp, not from s, so the dry reference case can pass flows other than those of the record. Needs
// m_tipo and m_az, which Seleziona sets.
Stagione MotoreRuote::Calcola(const Dati& d, const Scelta& s, const Aria& est, const Aria& esp, double qEst,
                              double qEsp) const {
    const Ruota& w = *s.w;
    const Matrice& m = *s.m;
    const double face = Faccia(w);
    const double dd = w.diametro / 1000.0, hh = w.mozzo / 1000.0;
    const double volume =
        std::numbers::pi / 4 * (dd * dd - hh * hh) * m_t.parametri.profonditaMatrice / 1000.0;
    const double vEst = qEst / 3600.0 / face, vEsp = qEsp / 3600.0 / face;
    // Each stream sweeps half the matrix at a time, hence half the heat-transfer area. The seals
    // reduce the face but not this volume.
    const double ua = Conductance(volume * m.densitaArea / 2, PowerLaw(m.filmA, vEst, m.filmN),
                                  PowerLaw(m.filmA, vEsp, m.filmN));
    // Heat the matrix can carry round per second and degree: its mass times its specific heat
    // times revolutions per second. 0.15 m3 at 200 kg/m3 and 12 rpm moves 6 kg/s of matrix past
    // the streams.
    const double rate = volume * m.kgM3 * m_t.parametri.calore * Giri(d) / 60.0;
    const Flusso fEsp{Massa(qEsp, esp, d.p), esp}, fEst{Massa(qEst, est, d.p), est};
    // A condensing wheel moves water only while the moister air condenses on
    // a matrix at the other stream's temperature.
    double fattore = m_tipo->umidita;
    if (m_tipo->soloCondensa) {
        const bool espUmida = esp.x >= est.x;
        const Aria& umida = espUmida ? esp : est;
        const Aria& secca = espUmida ? est : esp;
        if (umida.x <= XSaturazione(secca.t, d.p)) fattore = 0;
    }
    // The exhaust goes in first and the supply second, so out1 is the exhaust outlet and out2 the
    // supply outlet; swapping the arguments means swapping the two lines that read them.
    const auto e = ScambioRuota(fEsp, fEst, ua, rate, fattore, d.p);
    Stagione st;
    st.espOut = e.out1;
    st.estOut = e.out2;
    st.totale = e.potenza;
    st.sensibile = e.potenzaSensibile;
    const double dT = esp.t - est.t, dX = esp.x - est.x;
    const double cEst = CalorePerGrado(fEst.massa, est), cEsp = CalorePerGrado(fEsp.massa, esp);
    // With equal inlet temperatures the measured ratios below would be 0/0, so they fall back on
    // the effectiveness scaled to each stream's own heat capacity. Otherwise 5 °C supply warmed to
    // 20 °C by 25 °C exhaust gives 100 * 15 / 20 = 75 %.
    const double secco = 100.0 * e.eps * std::min(cEst, cEsp);
    st.rendEst = std::fabs(dT) > 1e-6 ? 100.0 * (st.estOut.t - est.t) / dT : secco / cEst;
    st.rendEsp = std::fabs(dT) > 1e-6 ? 100.0 * (esp.t - st.espOut.t) / dT : secco / cEsp;
    st.umidita = std::fabs(dX) > 1e-6 ? 100.0 * (st.estOut.x - est.x) / dX : 100.0 * e.epsUmidita;
    const double dH = Entalpia(esp, d.p) - Entalpia(est, d.p);
    st.entalpia =
        std::fabs(dH) > 1e-3 ? 100.0 * (Entalpia(st.estOut, d.p) - Entalpia(est, d.p)) / dH : st.rendEst;
    return st;
}

// Tests run from cheap to costly and stop at the first failure, so the heat exchange is computed
// just for pairs that pass velocity and pressure drop. motivo stays Nessuno when the pair meets
// everything.
MotoreRuote::Scelta MotoreRuote::Valuta(const Dati& d, const Ruota& w, const Matrice& m) const {
    Scelta s;
    s.w = &w;
    s.m = &m;
    const double face = Faccia(w);
    s.vEst = d.qEst / 3600.0 / face;
    s.vEsp = d.qEsp / 3600.0 / face;
    if (std::max(s.vEst, s.vEsp) > m_t.parametri.vMax) {
        s.motivo = Motivo::Velocita;
        return s;
    }
    s.dpEst = PowerLaw(m.dpK, s.vEst, m.dpN);
    s.dpEsp = PowerLaw(m.dpK, s.vEsp, m.dpN);
    if (std::max(s.dpEst, s.dpEsp) > d.dpMax) {
        s.motivo = Motivo::Perdita;
        return s;
    }
    s.inverno =
        Calcola(d, s, DaUmidita(d.tEstI, d.urEstI, d.p), DaUmidita(d.tEspI, d.urEspI, d.p), d.qEst, d.qEsp);
    // One of the three limits applies at most: moisture first, then supply temperature efficiency,
    // then the general efficiency. A negative value leaves either of the first two unset, while
    // zero counts as set and keeps those after it from being looked at.
    bool ok = true;
    if (d.minUmid >= 0)
        ok = s.inverno.umidita >= d.minUmid;
    else if (d.minTemp >= 0)
        ok = s.inverno.rendEst >= d.minTemp;
    else if (d.rend > 0)
        ok = s.inverno.rendEst >= d.rend;
    // Comes on top of the limit above. The reference point is dry air at 5 and 25 °C, sea-level
    // pressure and the supply flow on both sides, so it goes into a copy and leaves the record's
    // pressure alone.
    if (ok && d.erp) {
        Dati secco = d;
        secco.p = 1.01325;
        ok = Calcola(secco, s, {kRifFreddo, 0}, {kRifCaldo, 0}, d.qEst, d.qEst).rendEst >= kErp2018;
    }
    if (!ok) s.motivo = Motivo::Rendimento;
    return s;
}

// Returns the number of results, or a negative code for bad input or a refusal. Old results go
// first, so a failed call leaves the list empty. m_tipo and m_az are chosen before the wheel loop
// because Valuta and Riempi use them.
int MotoreRuote::Seleziona(const InputRecord& in) {
    m_risultati.clear();
    if (!std::all_of(in.begin(), in.end(), [](double v) { return std::isfinite(v); }))
        return -CodiceIngresso(kRotoriHoval);
    const Dati d = Leggi(in);
    if (!(d.qEst > 0 && d.qEst <= kPortataMax) || !(d.qEsp > 0 && d.qEsp <= kPortataMax) ||
        !(d.p > 0.5 && d.p < 1.2) || !(d.dpMax > 0))
        return -CodiceIngresso(kRotoriHoval);
    for (double rh : {d.urEspI, d.urEstI, d.urEstE, d.urEspE})
        if (rh < 0 || rh > 100) return -CodiceStato(kRotoriHoval);
    for (double t : {d.tEspI, d.tEstI, d.tEstE, d.tEspE})
        if (t < -50 || t > 60) return -CodiceStato(kRotoriHoval);
    m_tipo = nullptr;
    for (const auto& t : m_t.tipi)
        if (t.id == d.tipo) m_tipo = &t;
    // An unknown drive code falls back on the first drive of the table, whereas an unknown wheel
    // type leaves m_tipo null and is refused below.
    m_az = &m_t.azionamenti.front();
    for (const auto& a : m_t.azionamenti)
        if (a.codice == d.azionamento) m_az = &a;
    std::vector<const Matrice*> matrici;
    for (const auto& m : m_t.matrici)
        if (d.onda <= 0 || std::fabs(m.onda - d.onda) < 1e-6) matrici.push_back(&m);
    if (!m_tipo || matrici.empty()) return -CodiceRifiuto(kRotoriHoval, Motivo::Serie);

    // Holds the highest reason met by the order of the Motivo values, so reordering that enum
    // changes which reason is reported when nothing fits.
    Motivo peggiore = Motivo::Nessuno;
    // Tells a diameter absent from the table from one that is present but was rejected; with no
    // diameter asked for, there is nothing to miss.
    bool trovataDiametro = d.diametro == 0;
    for (const Ruota& w : m_t.ruote) {
        if (d.diametro > 0 && w.diametro != d.diametro) continue;
        trovataDiametro = true;
        // The casing travels whole up to the transport limit; beyond it only
        // when the record allows a split casing.
        const bool oltre = d.trasporto > 0 && w.cassa > d.trasporto;
        if (oltre && !(d.divisione > 0)) {
            peggiore = std::max(peggiore, Motivo::Altezza);
            continue;
        }
        for (const Matrice* m : matrici) {
            const Scelta s = Valuta(d, w, *m);
            if (s.motivo != Motivo::Nessuno) {
                peggiore = std::max(peggiore, s.motivo);
                continue;
            }
            Riempi(d, s, oltre);
            // The first matrix that passes ends the search for this wheel, so a table row gives
            // one result at most and the order of the matrices decides which.
            break;
        }
    }
    if (!trovataDiametro) return -CodiceRifiuto(kRotoriHoval, Motivo::Altezza);
    if (m_risultati.empty()) return -CodiceRifiuto(kRotoriHoval, peggiore);
    // Cheapest first by the price Riempi puts in slot 21; equal prices keep the order of the
    // table.
    std::stable_sort(
        m_risultati.begin(), m_risultati.end(),
        [](const catalogo::Risultato& a, const catalogo::Risultato& b) { return a.out[21] < b.out[21]; });
    return int(m_risultati.size());
}

// Writes the output slots of an accepted pair. The winter point is taken over from Valuta; the
// second pair of air conditions is computed here, as the tests do not use it.
void MotoreRuote::Riempi(const Dati& d, const Scelta& s, bool divisa) {
    catalogo::Risultato r;
    auto& o = r.out;
    const Ruota& w = *s.w;
    const Stagione& i = s.inverno;
    const Aria estE = DaUmidita(d.tEstE, d.urEstE, d.p), espE = DaUmidita(d.tEspE, d.urEspE, d.p);
    const Aria estI = DaUmidita(d.tEstI, d.urEstI, d.p), espI = DaUmidita(d.tEspI, d.urEspI, d.p);
    const Stagione e = Calcola(d, s, estE, espE, d.qEst, d.qEsp);
    // Brings a catalogue drop to the real air density: 100 Pa with air at 1.32 kg/m3 becomes 110
    // Pa. The slots below use the inlet state, or the mean of inlet and outlet.
    auto reale = [&](double dp, const Aria& a) { return R(dp * Densita(a, d.p) / kRhoNorm, 2); };
    auto media = [&](const Aria& a, const Aria& b) { return Aria{(a.t + b.t) / 2, (a.x + b.x) / 2}; };
    auto ur = [&](const Aria& a) { return R(std::min(100.0, UmiditaRelativa(a, d.p)), 2); };

    o[0] = 0;
    o[2] = R(s.dpEst, 2);
    o[9] = R(s.dpEsp, 2);
    o[6] = R(s.vEst, 2);
    o[13] = R(s.vEsp, 2);
    o[3] = R(i.estOut.t, 2);
    o[4] = ur(i.estOut);
    o[10] = R(i.espOut.t, 2);
    o[11] = ur(i.espOut);
    o[5] = o[33] = o[59] = R(i.rendEst, 2);
    o[38] = o[85] = R(i.rendEsp, 2);
    o[22] = R(i.umidita, 2);
    o[17] = R(i.entalpia, 2);
    o[15] = R(i.totale, 1);
    o[16] = R(i.sensibile, 1);
    o[44] = R(e.estOut.t, 2);
    o[45] = ur(e.estOut);
    o[46] = R(e.espOut.t, 2);
    o[47] = ur(e.espOut);
    o[48] = R(e.totale, 1);
    o[49] = R(e.sensibile, 1);
    o[89] = o[86] = o[87] = R(e.rendEst, 2);
    o[88] = o[91] = R(e.rendEsp, 2);
    o[35] = R(e.umidita, 2);
    o[42] = o[2];
    o[43] = o[9];
    o[121] = o[6];
    o[123] = o[13];
    o[62] = reale(s.dpEst, estI);
    o[63] = reale(s.dpEsp, espI);
    o[64] = reale(s.dpEst, media(estI, i.estOut));
    o[65] = reale(s.dpEsp, media(espI, i.espOut));
    o[70] = reale(s.dpEst, estE);
    o[71] = reale(s.dpEsp, espE);
    {
        // The same dry reference point as in Valuta, reported whether or not the record asks for
        // the 2018 limit.
        Dati secco = d;
        secco.p = 1.01325;
        o[58] = R(Calcola(secco, s, {kRifFreddo, 0}, {kRifCaldo, 0}, d.qEst, d.qEst).rendEst, 2);
    }
    o[32] = Giri(d);
    o[104] = m_t.parametri.trasferimento;
    // Outdoor air correction: the supply the fan must move for the leakage
    // and the carry-over of the exhaust into the supply.
    o[69] = R(1 + m_t.parametri.trasferimento / 100.0, 3);
    o[24] = w.cassa;
    o[25] = w.diametro;
    o[20] = w.profondita;
    o[27] = 1;
    o[84] = divisa ? d.parti : 1;
    const catalogo::Motore* mot = &m_t.motori.front();
    for (const auto& m : m_t.motori)
        if (m.id == w.motore) mot = &m;
    o[81] = mot->kw;
    o[52] = mot->ampere;
    // The type factor acts on the wheel's price but not on the drive's: 1000 * 1.1 + 200 = 1300,
    // and a split casing raises the whole sum to 1404.
    double prezzo = w.prezzo * m_tipo->fattorePrezzo + m_az->prezzo;
    if (divisa) prezzo *= 1.08; // the split casing's extra frames and joints
    o[21] = R(prezzo, 2);
    o[19] = std::round(w.kg * m_tipo->fattorePeso);

    r.modello = QStringLiteral("R%1-%2-%3-%4;%5x%5x%6 mm")
                    .arg(m_tipo->sigla)
                    .arg(w.diametro)
                    .arg(int(std::lround(s.m->onda * 10)))
                    .arg(m_az->codice)
                    .arg(w.cassa)
                    .arg(w.profondita);
    if (divisa) r.modello += QStringLiteral(", casing in %1 parts").arg(d.parti);
    r.motore = CutText(mot->testo + u' ' + m_az->testo, 38);

    std::vector<QString> avvisi;
    // Reads slot 11, the rounded exhaust outlet humidity, so it must come after that slot is
    // filled. Both freezing and near saturation are required, since cold dry air leaves no frost.
    if (i.espOut.t < 0 && o[11] >= 99.9)
        avvisi.push_back(QStringLiteral("Frost on the matrix: preheating needed"));
    if (divisa)
        avvisi.push_back(QStringLiteral("Casing above the transport limit: split in %1 parts").arg(d.parti));
    o[41] = double(avvisi.size());
    r.avviso = UnisciAvvisi(avvisi);
    m_risultati.push_back(std::move(r));
}

// The engine takes over the table. Its drive and motor lists must not be empty, because the first
// entry of each is used as the fallback; LeggiRuote accepts no table without them.
std::unique_ptr<IMotoreSelezione> CreaMotoreRuote(TabellaRuote tabella) {
    return std::make_unique<MotoreRuote>(std::move(tabella));
}

} // namespace zan::hxselect::catalogo
