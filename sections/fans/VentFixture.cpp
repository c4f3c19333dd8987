// The demo fan range and the taking of a demo fan into a fan section. The
// working points follow the fan laws for the sizes' nominal flows at one
// total pressure; the motors are 4-pole IE3 motors of the standard IEC
// power steps with the standard's minimum efficiencies.
#include "sections/fans/VentFixture.h"

#include "casing/UnitNoise.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "sections/fans/VentMandata.h"
#include "sections/framework/SectionCatalogue.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zan {

namespace {

// The nominal air flows of the four demo sizes, m3/h (without a unit).
constexpr double kPortataTaglia[] = {2500, 5000, 10000, 20000};

// The outlet of a housed fan by impeller diameter: width A and height B,
// the B-variant width C and the fan width E (mm).
struct Bocca {
    int d, a, b, c, e;
};
constexpr Bocca kBocche[] = {
    {250, 322, 322, 919, 348},  {280, 361, 361, 1030, 390}, {355, 453, 453, 1299, 494},
    {400, 507, 507, 1455, 549}, {450, 569, 569, 1629, 611}, {500, 638, 638, 1818, 681},
    {560, 715, 715, 2043, 768}, {630, 801, 801, 2285, 854}, {710, 898, 898, 2569, 961},
};
const Bocca* boccaDi(int d) {
    for (const Bocca& b : kBocche)
        if (b.d == d) return &b;
    return nullptr;
}

// 4-pole IE3 motors: rated kW, weight kg, frame size (shaft height) mm,
// shaft diameter mm, rated current A at 400 V, efficiency.
struct Motore {
    double kw, peso, grandezza, albero, corrente, rendimento;
};
constexpr Motore kMotori[] = {
    {0.75, 11, 80, 19, 1.8, 0.825},  {1.1, 14, 90, 24, 2.5, 0.841},     {1.5, 17, 90, 24, 3.4, 0.853},
    {2.2, 22, 100, 28, 4.7, 0.867},  {3, 27, 100, 28, 6.3, 0.877},      {4, 36, 112, 28, 8.2, 0.886},
    {5.5, 52, 132, 38, 11.0, 0.896}, {7.5, 63, 132, 38, 14.8, 0.904},   {11, 95, 160, 42, 21.5, 0.914},
    {15, 115, 160, 42, 29.0, 0.921}, {18.5, 160, 180, 48, 35.0, 0.926}, {22, 180, 180, 48, 41.0, 0.930},
    {30, 240, 200, 55, 56.0, 0.936}, {37, 300, 225, 60, 68.0, 0.939},   {45, 330, 225, 60, 82.0, 0.942},
};
// The slide base of a motor frame: length along the unit and height, mm.
int lunghezzaSlitta(double grandezza) {
    if (grandezza <= 90) return 330;
    if (grandezza <= 112) return 400;
    if (grandezza <= 132) return 480;
    if (grandezza <= 160) return 600;
    if (grandezza <= 180) return 660;
    return 760;
}

// The smallest motor of at least kw; the largest when none is.
const Motore& motorePer(double kw) {
    for (const Motore& m : kMotori)
        if (m.kw >= kw) return m;
    return kMotori[std::size(kMotori) - 1];
}

// The fan's sound power by the usual specific-sound-power estimate: per
// band Lw = Kw + 10 log Q + 20 log p (Q in m3/s, p the total pressure in
// Pa), Kw the specific level of the fan kind at its inlet (the customary
// figures per kind, given in cfm and inches of water, taken to these units
// by -14.7 dB), and the blade-passing tone added in the band that holds
// speed x blades / 60. The outlet differs from the inlet by the kind's
// corrections: the scroll of a housed fan, a plug fan's free discharge into
// the casing. Estimates of a plausible range, not a maker's measurements.
struct Suono {
    std::array<double, 8> kw, mandata;
    int pale;
    double tono;
};
// Forward-curved housed fan (146): loud low bands, many blades.
constexpr Suono kSuonoPaleAvanti = {{32, 28, 24, 18, 13, 10, 8, 5}, {3, 3, 2, 2, 1, 1, 1, 0}, 42, 2};
// Backward-curved housed fan (147).
constexpr Suono kSuonoPaleRovesce = {{21, 23, 21, 19, 18, 13, 5, 0}, {2, 2, 2, 1, 1, 1, 0, 0}, 10, 3};
// Plug fan (478), a backward-curved wheel without scroll: the figures of
// the housed one with a weaker tone and the bands from 500 Hz up 1-2 dB
// lower at the inlet; seven blades (COMEFRI), or six with profiled blades
// a further dB lower from 2 kHz up (Ziehl-Abegg).
constexpr Suono kSuonoPlug = {{20, 22, 21, 18, 16, 11, 4, -1}, {4, 3, 3, 2, 2, 1, 1, 0}, 7, 2};

// The inlet and outlet spectra of demo fan f at its working point (q m3/h,
// total pressure ptot Pa, speed giri rpm), dB, rounded to 0.1.
std::pair<std::array<double, 8>, std::array<double, 8>> spettriDemo(const VentDemo& f, double q, double ptot,
                                                                    int giri) {
    const Suono& s = f.tipo == opzvent::PlugFan ? kSuonoPlug
                     : f.tipo == 146            ? kSuonoPaleAvanti
                                                : kSuonoPaleRovesce;
    const double base = 10 * std::log10(std::max(q, 1.0) / 3600.0) + 20 * std::log10(std::max(ptot, 1.0));
    const int pale = f.tipo == opzvent::PlugFan && f.ditta == 3 ? 6 : s.pale;
    const double passaggio = giri * pale / 60.0; // Hz
    const int tono = std::clamp(int(std::lround(std::log2(std::max(passaggio, 1.0) / 63.0))), 0, 7);
    std::array<double, 8> aspirazione{}, mandata{};
    for (size_t k = 0; k < 8; ++k) {
        double lw = s.kw[k] + base + (int(k) == tono ? s.tono : 0);
        if (f.tipo == opzvent::PlugFan && f.ditta == 3 && k >= 5) lw -= 1;
        aspirazione[k] = RoundTo(lw, 1);
        mandata[k] = RoundTo(lw + s.mandata[k], 1);
    }
    return {aspirazione, mandata};
}

double arrotonda10(double x) {
    return std::ceil(x / 10.0) * 10.0;
}

double sommaEnergetica(const std::array<double, 8>& b) {
    double s = 0;
    for (double v : b)
        s += std::pow(10.0, v / 10.0);
    return s > 0 ? 10 * std::log10(s) : 0;
}

} // namespace

const std::vector<VentDemo>& VentiDemo() {
    // name, size, kind, maker, series, D, twin, fan wall, family, designation, fan name, frame, efficiency
    static const std::vector<VentDemo> v = {
        {"THLZ 250 housed", 0, 146, 0, 0, 250, 0, 1, "AFE", "THLZ-250-T1", "THLZ 250", "T1", 68},
        {"TPF 280 housed", 0, 147, 0, 0, 280, 0, 1, "AFE", "TPF-280-T1", "TPF 280", "T1", 74},
        {"NPA 355 plug", 0, 478, 0, 0, 355, 0, 1, "NPA", "NPA-355", "NPA 355", "", 66},
        {"ZP 315 plug AC", 0, 478, 3, 0, 315, 0, 1, "ZP", "ZP31-4D-AC", "ZP 315", "AC", 64},
        {"THLZ 355 housed", 1, 146, 0, 0, 355, 0, 1, "AFE", "THLZ-355-T1", "THLZ 355", "T1", 70},
        {"TPF 400 housed", 1, 147, 0, 0, 400, 0, 1, "AFE", "TPF-400-T1", "TPF 400", "T1", 77},
        {"NPL 450 plug", 1, 478, 0, 0, 450, 0, 1, "NPL", "NPL-450", "NPL 450", "", 69},
        {"ZP 450 plug EC", 1, 478, 3, 2, 450, 0, 1, "ZP", "ZP45-3E-EC", "ZP 450.E", "EC", 67},
        {"THLZ 500 housed", 2, 146, 0, 0, 500, 0, 1, "AFE", "THLZ-500-T2", "THLZ 500", "T2", 72},
        {"TPF 400 twin", 2, 147, 0, 0, 400, 2, 1, "AFE", "TPF-400-T1", "TPF 400", "T1", 77},
        {"NPA 560 plug", 2, 478, 0, 0, 560, 0, 1, "NPA", "NPA-560", "NPA 560", "", 71},
        {"ZP 560 plug AC", 2, 478, 3, 0, 560, 0, 1, "ZP", "ZP56-4D-AC", "ZP 560", "AC", 70},
        {"THLZ 630 housed", 3, 146, 0, 0, 630, 0, 1, "AFE", "THLZ-630-T2", "THLZ 630", "T2", 74},
        {"TPF 630 housed", 3, 147, 0, 0, 630, 0, 1, "AFE", "TPF-630-T2", "TPF 630", "T2", 80},
        {"ZP 710 plug AC", 3, 478, 3, 0, 710, 0, 1, "ZP", "ZP71-4D-AC", "ZP 710", "AC", 72},
        {"ZP 450 wall of 4", 3, 478, 3, 2, 450, 0, 4, "ZP", "ZP45-3E-EC", "ZP 450.E", "EC", 67},
        {"NPA 500 twin plug", 3, 478, 0, 0, 500, 2, 1, "NPA", "NPA-500", "NPA 500", "", 70},
    };
    return v;
}

std::vector<int> VentiDemoTaglia(int taglia) {
    std::vector<int> n;
    const auto& v = VentiDemo();
    for (int i = 0; i < int(v.size()); ++i)
        if (v[size_t(i)].taglia == taglia) n.push_back(i);
    return n;
}

int VentoDemoDi(int taglia, int tipo, short ditta) {
    const auto& v = VentiDemo();
    for (int i = 0; i < int(v.size()); ++i) {
        const VentDemo& f = v[size_t(i)];
        if (f.taglia == taglia && f.tipo == tipo && f.ditta == ditta && f.numDoppio == 0 && f.zwall == 1)
            return i;
    }
    return -1;
}

QString ChiavePrezzoVentilatore(const CVentMandata& s) {
    const infoFunzionamento& r = s.datiFunzionamento;
    const QString p = QString(r.NomVent() + r.TelStd()).trimmed();
    if (s.ditta != 0 || !s.motore.HasMotore()) return r.CodiceArticolo().trimmed();
    if (s.IsPlugFan()) {
        if (r.Famiglia().trimmed() != QLatin1String("NPA"))
            return QString::asprintf("%s RD MOT.%.0f", qPrintable(p), s.motore.grandezzaMotore);
        QString k =
            QStringLiteral("%1-%2-%3-%4")
                .arg(r.NomVent().trimmed(), FormatNumber(s.motore.kw, 2), s.motore.poli, s.motore.Modello);
        if (s.GetValoreAccessorio(opzvent::GenereMotore) == 584) k += QStringLiteral("-IE3");
        return k;
    }
    return p;
}

namespace {

// Product line 2 takes only a standard fan of the machine: the first entry
// of the section's list (loaded as the selection loads it) that matches the
// fan, a COMEFRI fan by its designation, another maker's by the article
// number (trimmed) or, without one, by the fan name; nullptr when none does.
const VentModelInfo* ventStandard(CVentMandata& s, const VentDemo& f) {
    s.LoadModelliStd();
    const QString designazione = QString::fromLatin1(f.designazione);
    for (VentModelInfo& m : s.modelliStd) {
        m.CODART = m.CODART.trimmed();
        const bool uguale = f.ditta == 0          ? m.Descrizione == designazione
                            : !m.CODART.isEmpty() ? m.CODART == designazione
                                                  : m.Descrizione == QLatin1String(f.nomVent);
        if (uguale) return &m;
    }
    return nullptr;
}

} // namespace

void ImpostaScelteDemo(CVentMandata& s, const VentDemo& f) {
    const bool plug = f.tipo == opzvent::PlugFan;
    const bool serie2 = f.ditta == 3 && f.serie == 2;
    if (s.GetValoreAccessorio(opzvent::GenereVentilatore) == -1) s.CaricaAccessoriCatalogo();
    s.SetValoreAccessorio(opzvent::GenereVentilatore, f.tipo);
    s.SetValoreAccessorio(opzvent::GenereMotore, serie2 ? 154 : 584);
    s.SetValoreAccessorio(opzvent::Disposizione, 148);
    s.SetValoreAccessorio(opzvent::MotoriPerVentilatore, opzvent::UnMotore);
    s.SetValoreAccessorio(opzvent::Gemellare, f.numDoppio == 2 ? 581 : opzvent::UnVentilatore);
    s.ditta = f.ditta;
    s.SERIEVENTILATORE = f.serie;
    s.PMBLUE = 0;
    s.ZWALL = f.zwall;
    s.PERCDOPPIOVENT = f.numDoppio == 2 ? 50 : 100;
    s.incrpotenza = plug ? 10 : 15;
}

namespace {

// Takes demo fan f into the section; with `scelte` the choices of the
// selection page too, else the section keeps the ones it holds (a loaded
// fan taken again) and its chosen row. False, with no fan chosen, when the
// fan is not a standard fan of the unit's machine on product line 2.
bool prendi(CVentMandata& s, const VentDemo& f, bool scelte, QString* why) {
    const bool plug = f.tipo == opzvent::PlugFan;
    const bool ziehl = f.ditta == 3;
    const bool serie2 = ziehl && f.serie == 2;
    const double D = f.diametro;

    if (scelte) ImpostaScelteDemo(s, f);
    s.numDoppio = f.numDoppio;
    // A fan without a unit has no machine whose list it could be taken from.
    const bool linea2 = GetLineaProdotto() == 2 && s.Offerta;
    if (linea2) {
        const VentModelInfo* m = ventStandard(s, f);
        if (!m) {
            s.rigaselezionata = -1;
            if (why)
                *why = QStringLiteral("%1 is not a standard fan of the machine").arg(QLatin1String(f.nome));
            return false;
        }
        // The standard fan gives the count of fans.
        s.numDoppio = m->NUMFAN - 1;
    }
    s.varianteB = false;
    s.percVentilatore = s.PERCDOPPIOVENT;
    s.pressioneTotale = kPressioneDemo;
    s.AggiornaPortata();
    if (s.portata <= 0) s.portata = kPortataTaglia[std::clamp(f.taglia, 0, 3)];

    // The working point of one fan (of the whole wall for a fan wall).
    const double q = s.portata * s.percVentilatore / 100.0; // m3/h
    const double ptot = kPressioneDemo;
    const double eta = f.rendimento / 100.0;
    const double areaBocca =
        plug ? std::numbers::pi * std::pow(0.72 * D / 1000.0, 2) / 4.0 * f.zwall
             : std::pow(boccaDi(f.diametro) ? boccaDi(f.diametro)->a / 1000.0 : D / 780.0, 2);
    const double vBocca = q / 3600.0 / areaBocca;
    const double pdyn = std::min(RoundTo(0.6 * vBocca * vBocca, 1), ptot / 2);
    const double kwAlbero = RoundTo(q / 3600.0 * ptot / eta / 1000.0, 3);
    const double u = std::sqrt(2 * ptot / (1.2 * (plug ? 1.0 : 1.15)));
    const int giri = int(std::lround(60.0 * u / (std::numbers::pi * D / 1000.0) / 5.0) * 5);

    infoFunzionamento& r = s.datiFunzionamento;
    r.Reset();
    if (linea2) r.SetNumeroFanWall(s.numDoppio);
    r.SetDesignazione(QString::fromLatin1(f.designazione));
    r.SetNomVent(QString::fromLatin1(f.nomVent));
    r.SetTelStd(QString::fromLatin1(f.telStd));
    r.SetCodiceArticolo(QStringLiteral("VE-%1").arg(QString::fromLatin1(f.designazione)));
    r.SetFamiglia(QString::fromLatin1(f.famiglia));
    r.SetPalava(plug ? 7 : 10);
    r.SetNFunzi(giri);
    r.SetGiriMassimi(int(arrotonda10(giri * 1.35)));
    r.Setmaxqui(2015);
    r.SetDiametro(f.diametro);
    r.SetPhifun(RoundTo(q / 3600.0 / (std::numbers::pi * std::pow(D / 1000.0, 2) / 4.0 * u), 3));
    r.SetEtafun(f.rendimento);
    r.SetRendimentoPlug(f.rendimento);
    r.SetUFunzi(RoundTo(u, 1));
    r.Setkwfunz(kwAlbero);
    r.Setkwfu20(kwAlbero);
    r.Setkwmcal(kwAlbero);
    r.Setptotfu(ptot);
    r.SetPstafu(ptot - pdyn);
    r.SetPdynfu(pdyn);
    r.Setportfu(q);
    r.Setptfu20(ptot);
    r.Setpsfu20(ptot - pdyn);
    // Sound power at the inlet (first and fourth spectra) and at the outlet
    // (second and third: the estimate has no term for a free outlet before
    // the unit's last section, so both outlet spectra are the same).
    const auto [aspirazione, mandata] = spettriDemo(f, q, ptot, giri);
    const double lwa = RoundTo(TotalePesatoA(aspirazione.data()), 1);
    const double lwaMandata = RoundTo(TotalePesatoA(mandata.data()), 1);
    r.SetSpettro(infoFunzionamento::kSpettro1, aspirazione);
    r.SetSpettro(infoFunzionamento::kSpettro2, mandata);
    r.SetdbFunz(RoundTo(sommaEnergetica(aspirazione), 1));
    r.SetdbaFun(lwa);
    r.SetDcfunz(RoundTo(sommaEnergetica(mandata), 1));
    r.SetdcaFun(lwaMandata);
    r.SetLivelloMostrato(lwaMandata);
    // The third and fourth spectra, which the sound rules read by family.
    r.SetSpettro(infoFunzionamento::kSpettro3, mandata);
    r.SetSpettro(infoFunzionamento::kSpettro4, aspirazione);
    if (ziehl) {
        r.SetLivelloLwa6(lwaMandata);
        r.SetLivelloLwa6Bis(lwaMandata);
    }

    // Sizes of the result row, completed by the outlet table for housed fans.
    const Bocca* b = boccaDi(f.diametro);
    s.tipoVentSel = f.tipo;
    s.profonditaBocca = int(std::lround(0.12 * D));
    if (plug) {
        s.quotaBoccaAlta = int(std::lround(1.15 * D));
        s.quotaBocca = int(std::lround(0.62 * D));
        s.larghezzaBocca = s.altezzaBocca = int(std::lround(0.72 * D));
        s.larghezzaVentilatore = int(std::lround(1.45 * D));
        s.offsetBocca = 0;
    } else {
        s.quotaBoccaAlta = int(std::lround(1.5 * D));
        s.quotaBocca = int(std::lround(1.18 * D)) + s.profonditaBocca;
        s.larghezzaBocca = b ? b->a : int(std::lround(1.28 * D));
        s.altezzaBocca = b ? b->b : s.larghezzaBocca;
        s.larghezzaVentilatore = b ? b->e : int(std::lround(1.36 * D));
        s.offsetBocca = int(std::lround(0.06 * D));
    }
    s.quotaRiferimentoAlta = s.quotaBoccaAlta - int(std::lround(0.2 * D));
    s.quotaRiferimento = s.quotaBocca - int(std::lround(0.1 * D));
    s.diamAlberoVent = D <= 280 ? 20 : D <= 400 ? 25 : D <= 500 ? 30 : D <= 630 ? 35 : 40;
    s.figuraX = RoundTo(0.8 * D, 0);
    s.diametro2 = 0;
    s.pesoVentilatore = RoundTo(18.0 * std::pow(D / 250.0, 2) * (plug ? 1.2 : 1.0), 1);
    if (ziehl) {
        r.SetLarghezzaInstallazione(s.larghezzaVentilatore);
        r.SetAltezzaInstallazione(std::lround(1.45 * D));
        r.SetLunghezzaInstallazione(std::lround(0.9 * D));
        r.SetPesoZA(s.pesoVentilatore);
        r.SetAsseCatalogo(s.quotaBocca);
        s.modelloVentilatore = r.NomVent();
        s.quotaAsseZiehl = s.quotaBocca;
    }
    s.quotaPiastra = int(s.GetQuotaPiastra());
    s.quotaSerranda = s.GetQuotaSerrandaStd();
    s.diametro = short(f.diametro);
    for (auto& coppia : s.bandeRumore)
        coppia = {0, 0};

    // Mounting and base-frame data of the catalogue.
    s.lunghezzaPlenum1 = int(arrotonda10(0.8 * D));
    s.lunghezzaPlenum2 = int(arrotonda10(0.7 * D));
    if (serie2 && s.PMBLUE == 0) {
        s.altezzaAntivibranti = s.larghezzaAntivibranti = s.numSupporti = 0;
        s.altezzaBasamento = s.larghezzaBasamento = s.margineTelaio = 0;
        s.codTelaio.clear();
    } else {
        s.altezzaAntivibranti = D <= 400 ? 50 : 70;
        s.larghezzaAntivibranti = D <= 400 ? 60 : 80;
        s.numSupporti = !plug && D >= 630 ? 6 : 4;
        s.altezzaBasamento = D <= 400 ? 60 : D < 630 ? 80 : 100;
        s.margineTelaio = s.altezzaBasamento;
        s.larghezzaBasamento = D <= 400 ? 40 : D < 630 ? 50 : 60;
        // The base frame is made of the unit's frame profile: the catalogue
        // names the profile component the frame's price reads among the
        // unit's first structure components.
        s.codTelaio = QStringLiteral("P1-4025");
        if (s.Offerta && !s.Offerta->ComponentiStruttura[0].Codice.isEmpty())
            s.codTelaio = s.Offerta->ComponentiStruttura[0].Codice;
    }

    // The motor: a catalogue motor with its slide base, or the fan's own
    // motor of a Ziehl-Abegg fan.
    infoMotore& m = s.motore;
    m.Reset();
    const double rendimentoInverter = 0.97;
    if (ziehl) {
        const double rendimentoMotore = serie2 ? 0.92 : motorePer(kwAlbero * 1.1).rendimento;
        const double ingresso = RoundTo(kwAlbero / rendimentoMotore, 3);
        const Motore& cat = motorePer(kwAlbero * 1.1);
        r.SetPotenzaIngresso(ingresso);
        r.Setkwmoto(ingresso);
        r.SetGiriNominali(giri);
        r.SetRendimentoMotore(rendimentoMotore * 100);
        r.SetCorrenteNominale(RoundTo(ingresso * 1000 / (std::sqrt(3.0) * 400 * 0.85), 2));
        r.SetInverter1(serie2 ? 0 : 12);
        r.SetFrequenzaMassima(serie2 ? 0 : 60);
        r.SetGiriMassimiInverter(r.GiriMassimi());
        r.SetTensioneNominale(400);
        r.SetFasi(3);
        r.SetFrequenzaNominale(50);
        r.SetClasseProtezione(55);
        r.SetClasseIE(serie2 ? 5 : 3);
        r.SetGrandezzaMotoreZA(serie2 ? 0 : cat.grandezza);
        if (serie2) r.Setkwfunz(ingresso); // the system power stands for the shaft power
        r.SetPotenzaElettrica(ingresso);
        r.SetPotenzaElettrica2(ingresso);
        m.Modello = serie2 ? QStringLiteral("E") : QString::asprintf("%.0f", cat.grandezza);
        m.kw = ingresso;
        m.poli = serie2 ? QStringLiteral("n/a") : QStringLiteral("4");
        m.IdMotore = 1111;
        m.giri = giri;
        m.giri1 = int(r.GiriMassimiInverter());
        m.dittamotore = serie2 ? -1 : 1111;
        m.tipo = serie2 ? -1 : 1;
        m.diametroGirante = short(f.diametro);
        m.CodInterno = QStringLiteral("-1");
        m.correnteNominale = r.CorrenteNominale();
        m.classeEfficienza = serie2 ? QStringLiteral("IE5") : QStringLiteral("IE3");
        m.rendimentoMotore = rendimentoMotore;
        m.rendimentoInverter = serie2 ? 0 : rendimentoInverter;
        m.codiceMotore = m.Modello;
        s.potenzaAssorbita =
            serie2 ? RoundTo(r.kwfunz(), 2) : RoundTo(r.PotenzaElettrica() / rendimentoInverter, 2);
    } else {
        const double trasmissione = plug ? 0 : 0.95;
        const Motore& cat = motorePer(kwAlbero * (1 + s.incrpotenza / 100.0) / (plug ? 1.0 : trasmissione));
        m.Modello = QStringLiteral("AM%1-4").arg(int(cat.grandezza));
        m.kw = cat.kw;
        m.poli = QStringLiteral("4");
        m.IdMotore = 100 + int(&cat - kMotori);
        m.giri = 1450;
        m.dittamotore = 1;
        m.tipo = 1;
        m.pesoMotore = cat.peso;
        m.ingombroMotore = short(std::lround(cat.grandezza * 2.2));
        m.CodInterno = QStringLiteral("MOT4P%1").arg(FormatNumber(cat.kw, 2));
        m.correnteNominale = cat.corrente;
        m.classeEfficienza = QStringLiteral("IE3");
        m.grandezzaMotore = cat.grandezza;
        m.diamAlberoMotore = cat.albero;
        m.rendimentoMotore = cat.rendimento;
        m.rendimentoTrasmissione = trasmissione;
        m.rendimentoInverter = rendimentoInverter;
        m.alimentazioneMotore = QStringLiteral("400/3/50");
        m.lunghezzaMotore = RoundTo(cat.grandezza * 2.6, 0);
        if (!plug) {
            m.larghezzaSlitta = lunghezzaSlitta(cat.grandezza);
            m.altezzaSlitta = cat.grandezza <= 132 ? 45 : 65;
            m.codiceSlitta = QStringLiteral("SLITTA%1").arg(int(cat.grandezza));
            m.accostamentoSlitta = 40;
            m.pesoSlitta = RoundTo(m.larghezzaSlitta * 0.018, 1);
        }
        double kw = kwAlbero / cat.rendimento;
        if (!plug) kw /= trasmissione;
        kw /= rendimentoInverter;
        s.potenzaAssorbita = RoundTo(kw, 2);
        if (plug) {
            // The inverter data and the flow taps of a COMEFRI plug fan.
            r.SetCorrenteNominale(cat.corrente);
            r.SetInverter1(RoundTo(cat.kw * 1.1, 2));
            r.SetFrequenzaMassima(RoundTo(50.0 * r.GiriMassimi() / 1450.0, 1));
            r.SetGiriMassimiInverter(r.GiriMassimi());
        }
    }
    if (plug) {
        // Flow taps: K by the diameter, the tap factor K x sqrt(2 / rho20).
        const double k = std::round(0.0013 * D * D);
        const double fattore = std::sqrt(2.0 / RoundTo(101325.0 / 84134.05, 3));
        r.SetFattoreK(std::round(k * fattore));
        r.SetPressioneNozzle(std::round(std::pow(q / f.zwall / (k * fattore), 2)));
    }
    // Twin fans: the input power of both.
    if (s.numDoppio == 2 && s.percVentilatore < 100) s.potenzaAssorbita = RoundTo(s.potenzaAssorbita * 2, 2);
    s.potenzaAssorbitaSistema = 0;
    s.potenzaFiltriPuliti = s.potenzaAssorbita;

    // The belt drive of a housed fan, then the length, which the section's
    // sheet-metal parts follow.
    if (!plug) s.SelezionaTrasmissione();
    s.GetLunghezza();
    if (s.Offerta) s.CalcLamierati();

    // The outlet velocity warning: above 14 m/s at a housed fan's outlet.
    s.velocitaFuoriLimite = !plug && vBocca > 14.0;

    // The price of the fan.
    const auto prezzo = theCatalogoSezioni().FindPrezzo(ChiavePrezzoVentilatore(s));
    s.prezzoVentilatore = prezzo ? prezzo->prezzo : COleCurrency::FailedPrice();
    if (scelte || s.rigaselezionata <= 0) s.rigaselezionata = 1;
    s.daRicalcolare = false;
    s.AggiornaPortata();
    if (s.Offerta) s.Offerta->ResetPrezzo();
    return true;
}

} // namespace

bool ApplicaVentDemo(CVentMandata& s, int n, QString* why) {
    const auto& v = VentiDemo();
    if (n < 0 || n >= int(v.size())) {
        if (why) *why = QStringLiteral("no demo fan %1").arg(n);
        return false;
    }
    return prendi(s, v[size_t(n)], true, why);
}

int VentoDemoCaricato(const CVentMandata& s) {
    const auto& v = VentiDemo();
    const infoFunzionamento& r = s.datiFunzionamento;
    const bool gemelli = s.GetValoreAccessorio(opzvent::Gemellare) != opzvent::UnVentilatore;
    for (int i = 0; i < int(v.size()); ++i) {
        const VentDemo& f = v[size_t(i)];
        if (r.NomVent() == QLatin1String(f.nomVent) && r.TelStd() == QLatin1String(f.telStd) &&
            s.ditta == f.ditta && s.GetValoreAccessorio(opzvent::GenereVentilatore) == f.tipo &&
            gemelli == (f.numDoppio == 2) && s.ZWALL == f.zwall)
            return i;
    }
    return -1;
}

bool RiprendiVentDemo(CVentMandata& s, QString* why) {
    if (s.rigaselezionata <= 0) {
        if (why) *why = QStringLiteral("no fan was chosen");
        return false;
    }
    const int n = VentoDemoCaricato(s);
    if (n < 0) {
        if (why)
            *why = QStringLiteral("the stored fan %1 is not one of the range")
                       .arg(s.datiFunzionamento.NomVent());
        return false;
    }
    return prendi(s, VentiDemo()[size_t(n)], false, why);
}

void RiprendiVentilatoriCaricati(COffer& unita) {
    for (CBaseSect* s : unita.ListaSezioni)
        if (auto* v = dynamic_cast<CVentMandata*>(s); v && !v->IsVentilatoreScelto()) RiprendiVentDemo(*v);
}

} // namespace zan
