// The motor list of a taken fan, the motor of the selected type, the
// inverter and the isolator switch, and a tick in the result grid.
//
// Housed fans take their motors from MOTORI joined with SLITTE (read by
// column number: MOTORI.* then five SLITTE columns); the first maker's plug
// fans ask its library for the smallest suitable motor first and look that
// motor up in the same tables; the second maker's fans carry their own motor.
#include "sections/fans/VentilSelezione.h"

#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "offer/Prezzi.h"
#include "platform/ui/Notifier.h"
#include "sections/fans/FanLibrary.h"
#include "sections/fans/VentMandata.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/StartupTables.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

namespace zan {

namespace {

constexpr int kTestoNessunMotore = 102765, kTestoPressione = 30140, kTestoGiriBassi = 102760,
              kTestoGiriAlti = 102770, kTestoOltre37 = 157050, kTestoNessunInverter = 30170;
// Above this rated power (kW) a motor gets neither inverter nor isolator switch.
constexpr double kKwMaxInverter = 37;
// Options the motor choice reads or sets.
constexpr int kOpzInverter = 204, kNessunInverter = 565, kInverterABordo = 673;
constexpr int kOpzSezionatore = 211, kNessunSezionatore = 600, kConSezionatore = 601;
constexpr int kDueMotori = 580;
constexpr int kMotoreStandard = 153, kMotoreAtex = 172, kMotoreIE3 = 584;
// The motor id of a second-maker fan's own motor.
constexpr int kMotoreProprio = 1111;
// The motor kind code of the first maker's plug-fan motors.
constexpr int kDittaPlugFan = 4;

// The motor query: every MOTORI column, then the slide base's.
const QString kSelezioneMotori = QStringLiteral(
    "SELECT MOTORI.*, SLITTE.BASE, SLITTE.ALTEZZA, SLITTE.CODICEPREZZO, SLITTE.PESO, SLITTE.ACCOSTAMENTO");
const QString kDaMotori =
    QStringLiteral(" FROM MOTORI INNER JOIN SLITTE ON MOTORI.IDSLITTA = SLITTE.IDSLITTA");
const QString kOrdineMotori = QStringLiteral(" ORDER BY DITTA,POLI,KW ");

// A power as the motor rules compare it: in single precision, to two decimals.
double potenza2(double kw) {
    const float f = float(FinitoOZero(kw));
    return std::isfinite(f) ? RoundTo(double(f), 2) : 0.0;
}

short corto(double v) {
    if (!std::isfinite(v)) return 0;
    return short(std::clamp(std::trunc(v), double(std::numeric_limits<short>::min()),
                            double(std::numeric_limits<short>::max())));
}

int intero(double v) {
    if (!std::isfinite(v)) return 0;
    return int(std::clamp(std::trunc(v), double(std::numeric_limits<int>::min()),
                          double(std::numeric_limits<int>::max())));
}

// A zero-terminated narrow text of a fixed-size field.
QString testoCampo(const char* p, std::size_t capienza) {
    std::size_t n = 0;
    while (n < capienza && p[n] != '\0')
        ++n;
    return QString::fromLatin1(p, qsizetype(n)).trimmed();
}

void copiaTesto(char* dest, std::size_t capienza, const QByteArray& testo) {
    std::memset(dest, 0, capienza);
    std::memcpy(dest, testo.constData(), std::min<std::size_t>(std::size_t(testo.size()), capienza - 1));
}

// Motor kind code of the motor type (option 54).
int codiceDitta(int genereMotore) {
    switch (genereMotore) {
    case kMotoreStandard:
        return 2;
    case kMotoreAtex:
        return 3;
    case kMotoreIE3:
        return 5;
    default:
        return 1;
    }
}

// Pole index of a pole count (8 poles is 6, not 3).
int indicePoli(int poli) {
    switch (poli) {
    case 2:
        return 0;
    case 4:
        return 1;
    case 6:
        return 2;
    default:
        return 6;
    }
}

// Pole index of a pole text; -1 for any text other than "2", "4", "6", "8".
int indicePoliTesto(const QString& poli) {
    const QString p = poli.trimmed();
    if (p == QLatin1String("2")) return 0;
    if (p == QLatin1String("4")) return 1;
    if (p == QLatin1String("6")) return 2;
    if (p == QLatin1String("8")) return 6;
    return -1;
}

// Poles of a plug fan by its speed, with the three speed limits.
int poliPerGiri(int n, int limite2, int limite4, int limite6) {
    if (n >= limite2) return 2;
    if (n >= limite4) return 4;
    if (n >= limite6) return 6;
    return 8;
}

// An efficiency that may be missing (0): a fraction, 1 when none is given.
double rendimento(double r) {
    return std::isfinite(r) && r > 0 ? r : 1.0;
}

// The twin-fan correction of an input power (s: the share of one fan, %).
double correzioneGemelli(const CVentMandata& s, double kw) {
    const double quota = s.percVentilatore;
    if (!(quota > 0) || !std::isfinite(quota)) return kw;
    if (s.numDoppio == 1) return kw * 100 / quota;
    if (s.numDoppio == 2 && quota < 100) return kw * 2 * 50 / quota;
    return kw;
}

// The extra power a second motor on the fan asks (option 208 at 580): the
// fan's first velocity-limit row's margin, % of the shaft power.
double potenzaExtra(const CVentilSelezione& v) {
    const CVentMandata& s = v.Sezione();
    if (v.Opzione(opzvent::MotoriPerVentilatore) != kDueMotori) return 0;
    const int pale = CVentilSelezione::IndicePale(v.Opzione(opzvent::GenereVentilatore));
    for (const infoCfgLimitiVelVent& l : theTabelleAvvio().LimitiVelVent())
        if (l.PALE == pale && l.DITTA == s.ditta && l.SERIE == v.SerieScelta())
            return l.MARGINEDOPPIOMOT > 0
                       ? FinitoOZero(l.MARGINEDOPPIOMOT / 100 * s.datiFunzionamento.kwfunz())
                       : 0;
    return 0;
}

// The motor margin's floor for the fan kind, %.
double margineMinimo(int genere) {
    const auto& m = theCatalogoSezioni().MoltiplicatoriVari();
    const double v = genere == opzvent::PlugFan ? m[6] : genere == opzvent::Housed146 ? m[5] : m[4];
    return FinitoOZero(v);
}

std::unique_ptr<infoMotore> nessunMotore() {
    return std::make_unique<infoMotore>();
}

// The kept library motor of a plug fan.
struct MotoreLibreria {
    fanlib::DatiMotore dati{};
    double kw = 0; // rated power, two decimals
    QString poli;
};

// One MOTORI row (with its slide base) as a motor entry.
std::unique_ptr<infoMotore> motoreDaRiga(const CPrezzi& rs, int codiceDitta, bool plug,
                                         const COffer* offerta) {
    auto m = std::make_unique<infoMotore>();
    m->IdMotore = rs.GetLong(1);
    m->Modello = rs.GetString(2).left(50);
    m->kw = FinitoOZero(rs.GetDouble(3));
    m->poli = rs.GetString(4).left(10);
    m->kw1 = FinitoOZero(rs.GetDouble(5));
    m->giri = rs.GetLong(6);
    m->giri1 = rs.GetLong(7);
    m->CodInterno = rs.GetString(9).left(25);
    m->tipo = rs.GetLong(10);
    m->pesoMotore = FinitoOZero(rs.GetDouble(11));
    m->codice = rs.GetLong(12);
    m->correnteNominale = FinitoOZero(rs.GetDouble(13));
    m->figura1 = FinitoOZero(rs.GetDouble(14));
    m->classeEfficienza = rs.GetString(15).left(9);
    m->figura2 = rs.GetLong(16);
    m->grandezzaMotore = FinitoOZero(rs.GetDouble(17));
    m->diamAlberoMotore = FinitoOZero(rs.GetDouble(18));
    m->ingombroMotore = corto(rs.GetDouble(19));
    m->figura3 = FinitoOZero(rs.GetDouble(20));
    m->rendimentoMotore = FinitoOZero(rs.GetDouble(21));
    m->rendimentoTrasmissione = FinitoOZero(rs.GetDouble(22));
    m->rendimentoInverter = FinitoOZero(rs.GetDouble(23));
    if (!plug) m->alimentazioneMotore = rs.GetString(24).left(50);
    m->larghezzaSlitta = rs.GetLong(25);
    m->altezzaSlitta = rs.GetLong(26);
    m->codiceSlitta = rs.GetString(27).left(15);
    m->accostamentoSlitta = rs.GetLong(29);
    m->dittamotore = codiceDitta;
    // The slide base's weight is that of its price row with the unit's finish.
    const bool inox = offerta && (offerta->ESECUZIONE == 1 || offerta->Viteria == 3);
    const auto prezzo = m->codiceSlitta.isEmpty()
                            ? std::nullopt
                            : theCatalogoSezioni().FindPrezzo(
                                  m->codiceSlitta + (inox ? QStringLiteral("-IX") : QStringLiteral("-ZN")));
    m->pesoSlitta = prezzo ? FinitoOZero(prezzo->peso) : 0.0;
    return m;
}

// The kept library motor's values over a motor entry.
void applicaLibreria(infoMotore& m, const MotoreLibreria& lib) {
    const fanlib::DatiMotore& d = lib.dati;
    m.kw = lib.kw;
    m.poli = lib.poli;
    m.giri = d.giri;
    m.pesoMotore = RoundTo(FinitoOZero(d.peso), 2);
    if (FinitoOZero(d.larghezza) > 0) m.ingombroMotore = corto(d.larghezza);
    m.diametroGirante = 0;
    m.correnteNominale = RoundTo(FinitoOZero(d.corrente), 2);
    m.classeEfficienza = testoCampo(d.classe, sizeof d.classe);
    m.grandezzaMotore = testoCampo(d.grandezza, sizeof d.grandezza).toInt();
    m.diamAlberoMotore = d.albero;
    m.figura3 = FinitoOZero(d.figura);
    m.rendimentoMotore = FinitoOZero(d.rendimento) / 100;
    m.lunghezzaMotore = FinitoOZero(d.lunghezza);
}

// The row walk of a motor query: per pole group the first motor above the
// required power (a single-speed motor by its power, any motor by its
// second power). Product line 2 keeps only the motors of the section's
// standard fans.
void motoriCatalogo(CVentilSelezione& v, const QString& daFiltro, const QVariantList& valori, double margine,
                    int codiceDitta, const MotoreLibreria* libreria) {
    CVentMandata& s = v.Sezione();
    const double Q = (margine / 100 + 1) * s.datiFunzionamento.kwfunz() + potenzaExtra(v);
    const bool plug = s.IsPlugFan();
    const bool linea2 = GetLineaProdotto() == 2;
    const QString designazione = s.datiFunzionamento.Designazione();
    CPrezzi rs;
    if (!rs.Open(kSelezioneMotori + daFiltro + kOrdineMotori, 0, valori)) return;
    QString gruppoPreso;
    bool preso = false;
    for (bool riga = rs.HasRow(); riga; riga = rs.MoveNext() == db::kOk) {
        const QString gruppo = rs.GetString(4);
        if (preso && gruppo == gruppoPreso) continue;
        preso = false;
        const bool singola = !gruppo.contains(QLatin1Char('/'));
        if (!((singola && rs.GetDouble(3) > Q) || rs.GetDouble(5) > Q)) continue;
        std::unique_ptr<infoMotore> m = motoreDaRiga(rs, codiceDitta, plug, s.Offerta);
        if (libreria) applicaLibreria(*m, *libreria);
        if (linea2) {
            const bool standard =
                std::any_of(s.modelliStd.begin(), s.modelliStd.end(), [&](const VentModelInfo& f) {
                    return f.Descrizione == designazione && RoundTo(f.POTMOTORE, 2) == RoundTo(m->kw, 2) &&
                           indicePoli(f.POLIMOTORE) == m->tipo;
                });
            if (!standard) continue;
        }
        v.motori.push_back(std::move(m));
        gruppoPreso = gruppo;
        preso = true;
    }
}

// The second maker's fan of another series than 2: one entry of its own
// motor when that motor covers the required power, else none.
void motoriZiehl(CVentilSelezione& v, double margine) {
    CVentMandata& s = v.Sezione();
    const infoFunzionamento& r = s.datiFunzionamento;
    const int giri = intero(r.GiriNominali());
    const int poli = giri < 900 ? 8 : giri < 1200 ? 6 : giri < 2000 ? 4 : 2;
    v.controlli.tipoMotore.SelezionaDato(indicePoli(poli));
    const double richiesta = (margine / 100 + 1) * r.kwfunz() + potenzaExtra(v);
    if (!(r.kwmoto() > richiesta)) {
        v.motori.push_back(nessunMotore());
        return;
    }
    auto m = std::make_unique<infoMotore>();
    if (r.GrandezzaMotoreZA() > 0) m->Modello = QString::asprintf("%.0f", r.GrandezzaMotoreZA());
    m->kw = FinitoOZero(r.kwmoto());
    m->poli = QString::number(poli);
    m->IdMotore = kMotoreProprio;
    m->giri = giri;
    m->giri1 = intero(r.GiriMassimiInverter());
    m->dittamotore = kMotoreProprio;
    m->tipo = indicePoli(poli);
    m->diametroGirante = corto(r.Diametro());
    m->CodInterno = QStringLiteral("-1");
    m->correnteNominale = FinitoOZero(r.CorrenteNominale());
    m->figura1 = FinitoOZero(r.FiguraMotore());
    QString classe = poli == 8 || m->kw < 0.75 ? QStringLiteral("IE1") : QStringLiteral("IE2");
    const int genereMotore = v.Opzione(opzvent::GenereMotore);
    if (genereMotore == kMotoreAtex) classe = QStringLiteral("ATEX");
    if (genereMotore == kMotoreIE3) classe = QStringLiteral("IE3");
    m->classeEfficienza = classe;
    const double em = FinitoOZero(r.RendimentoMotore());
    m->rendimentoMotore = em > 1 ? em / 100 : em;
    m->rendimentoInverter = FinitoOZero(theTabelleAvvio().ParametroGenerale());
    m->codiceMotore = m->Modello.left(20);
    v.motori.push_back(std::move(m));
}

// The second maker's series 2: the fan's own motor straight into the section.
void motoreZiehlSerie2(CVentilSelezione& v) {
    CVentMandata& s = v.Sezione();
    const infoFunzionamento& r = s.datiFunzionamento;
    infoMotore& m = s.motore;
    m.Reset();
    const QString nome = r.NomVent();
    const int punto = int(nome.indexOf(QLatin1Char('.')));
    if (punto >= 0) m.Modello = nome.mid(punto + 1, 1);
    m.kw = FinitoOZero(r.PotenzaIngresso());
    m.poli = QStringLiteral("n/a");
    m.IdMotore = kMotoreProprio;
    m.giri = intero(r.GiriNominali());
    m.giri1 = intero(r.GiriMassimiInverter());
    m.diametroGirante = corto(r.Diametro());
    m.CodInterno = QStringLiteral("-1");
    m.correnteNominale = FinitoOZero(r.CorrenteNominale());
    m.figura1 = FinitoOZero(r.FiguraMotore());
    m.classeEfficienza = QStringLiteral("IE5");
    const double em = FinitoOZero(r.RendimentoMotore());
    m.rendimentoMotore = em > 1 ? em / 100 : em;
    m.codiceMotore = m.Modello.left(20);
    const double kw = correzioneGemelli(s, RoundTo(FinitoOZero(r.kwfunz()), 2));
    s.potenzaAssorbita = s.potenzaAssorbitaSistema = FinitoOZero(kw);
}

// The first maker's plug fan: the smallest library motor of the fan's poles
// inside the power range of [LIMITI KW MOTORI] and above the required power,
// of the efficiency class the motor type asks; then that motor in MOTORI.
void motoriPlugFan(CVentilSelezione& v, double margine) {
    CVentMandata& s = v.Sezione();
    const infoFunzionamento& r = s.datiFunzionamento;
    v.controlli.Abilita(ctlvent::SceltaMotore, false);
    const double R = (margine / 100 + 1) * r.kwfunz();
    const int n = r.NFunzi();
    const int poli = poliPerGiri(n, 2250, 1150, 750);
    s.motore.tipo = indicePoli(poli);
    const bool ie3 = v.Opzione(opzvent::GenereMotore) == kMotoreIE3;

    const CFanLibrary& lib = theFanLibrary;
    std::int32_t conteggio = 0;
    if (lib.calc_motors && lib.get_motor_data) {
        fanlib::RichiestaMotori q;
        std::memset(&q, 0, sizeof q);
        copiaTesto(q.codice, sizeof q.codice, "SIMOTOP");
        q.tensione = 400;
        q.frequenza = 50;
        copiaTesto(q.poli, sizeof q.poli, QByteArray::number(poli));
        std::memcpy(q.designazione, r.Dati() + fanlib::funz::Designazione, sizeof q.designazione - 1);
        q.NFunzi = n;
        q.kwfunz = r.kwfunz();
        q.uno = 1;
        copiaTesto(q.classe, sizeof q.classe, "I");
        const double p = s.Offerta ? s.Offerta->PressioneAria : 101325.0;
        q.densita = FinitoOZero(p / ((s.temperaturaAria + 273.15) * 287));
        q.altitudine = s.Offerta ? FinitoOZero(s.Offerta->ALTITUDINE) : 0.0;
        q.zero = 0;
        conteggio = lib.calc_motors(&q);
    }
    if (conteggio < 1) {
        v.motori.push_back(nessunMotore());
        return;
    }

    // The power range of the fan's impeller for its poles.
    double minimo = 0, massimo = 0;
    const int pale = CVentilSelezione::IndicePale(v.Opzione(opzvent::GenereVentilatore));
    for (const infoCfgLimitiKwMot& l : theTabelleAvvio().LimitiKwMot()) {
        if (l.PALE != pale || l.DITTA != s.ditta || l.SERIE != v.SerieScelta() ||
            l.DIAMETROVENT != r.Diametro())
            continue;
        switch (poli) {
        case 2:
            minimo = l.KWMINPOLI2, massimo = l.KWMAXPOLI2;
            break;
        case 4:
            minimo = l.KWMINPOLI4, massimo = l.KWMAXPOLI4;
            break;
        case 6:
            minimo = l.KWMINPOLI6, massimo = l.KWMAXPOLI6;
            break;
        default:
            minimo = l.KWMINPOLI8, massimo = l.KWMAXPOLI8;
            break;
        }
        break;
    }

    // The walk over the motors the library listed: complete when every index
    // below its count answered.
    bool completa = true, tenuto = false;
    MotoreLibreria scelto;
    for (std::int32_t i = 0; i < conteggio; ++i) {
        fanlib::DatiMotore d;
        std::memset(&d, 0, sizeof d);
        if (lib.get_motor_data(&d, i) != fanlib::kOk) {
            completa = false;
            break;
        }
        const double P = potenza2(d.kw);
        const bool classeIE3 = testoCampo(d.classe, sizeof d.classe) == QLatin1String("IE3");
        if (!(minimo <= P && P <= massimo && P > R && classeIE3 == ie3)) continue;
        if (tenuto && !(P < scelto.kw)) continue;
        scelto.dati = d;
        scelto.kw = P;
        scelto.poli = testoCampo(d.poli, sizeof d.poli);
        tenuto = true;
    }
    if (!tenuto) {
        v.motori.push_back(nessunMotore());
        return;
    }
    if (!completa) {
        const int poli2 = poliPerGiri(n, 2560, 1060, 835);
        v.controlli.tipoMotore.SelezionaDato(indicePoli(poli2));
        motoriCatalogo(
            v,
            QStringLiteral("\t\t\t\t\t\t\t\t FROM MOTORI INNER JOIN SLITTE ON MOTORI.IDSLITTA = "
                           "SLITTE.IDSLITTA\t\t\t\t\t\t\t\t WHERE DITTA = ? AND KW >= ? AND POLI = ?"),
            {kDittaPlugFan, RoundTo(FinitoOZero(R), 2), QString::number(poli2)}, margine, kDittaPlugFan,
            nullptr);
        return;
    }
    motoriCatalogo(v, kDaMotori + QStringLiteral(" WHERE (KW = ? AND POLI = ? AND DITTA = ?)"),
                   {scelto.kw, scelto.poli, ie3 ? 5 : kDittaPlugFan}, margine, kDittaPlugFan, &scelto);
}

// The electric input powers of the section's chosen motor.
void potenzeAssorbite(CVentilSelezione& v) {
    CVentMandata& s = v.Sezione();
    const infoMotore& m = s.motore;
    const double em = FinitoOZero(m.rendimentoMotore);
    if (!(em > 0)) return;
    const double K = FinitoOZero(s.datiFunzionamento.kwfunz());
    const double ed = rendimento(m.rendimentoTrasmissione), ei = rendimento(m.rendimentoInverter);
    double pa = 0, pas = 0;
    if (s.ditta == 3) {
        pa = pas = RoundTo(FinitoOZero(s.datiFunzionamento.PotenzaElettrica()) / ei, 2);
    } else if (s.IsPlugFan()) {
        pa = pas = K / em / ei;
    } else {
        const int genereMotore = v.Opzione(opzvent::GenereMotore);
        pa = K / em / ed;
        if (genereMotore == kMotoreStandard || genereMotore == kMotoreIE3) pa /= ei;
        pas = K / em / ed / ei;
    }
    s.potenzaAssorbita = FinitoOZero(correzioneGemelli(s, pa));
    s.potenzaAssorbitaSistema = FinitoOZero(correzioneGemelli(s, pas));
}

QString testoMotore(const infoMotore& m) {
    return QStringLiteral("%1 %2kW").arg(m.Modello, FormatNumber(m.kw, 2));
}

} // namespace

void CVentilSelezione::SelezionaMotori() {
    CVentMandata& s = sezione_;
    if (!s.Valida) return;
    const int genere = Opzione(opzvent::GenereVentilatore);
    const int k = codiceDitta(Opzione(opzvent::GenereMotore));

    // The margin: a negative one becomes 0 (Options\FF from 3), else the
    // fan kind's minimum is the floor.
    double M = FinitoOZero(s.incrpotenza);
    if (profiloFF >= 3) {
        if (M < 0) M = 0;
    } else {
        M = std::max(M, margineMinimo(genere));
    }
    s.incrpotenza = M;
    MostraValori();

    motori.clear();
    if (s.ditta == 3 && SerieScelta() == 2) {
        motoreZiehlSerie2(*this);
        controlli.SetTesto(ctlvent::TestoMotore, testoMotore(s.motore));
        if (vista_) vista_->MostraControlli();
        LoadInfoVentilatore(-1, true);
        return;
    }
    if (s.ditta == 3) {
        motoriZiehl(*this, M);
    } else if (genere != opzvent::PlugFan) {
        controlli.Abilita(ctlvent::SceltaMotore, true);
        motoriCatalogo(*this, kDaMotori + QStringLiteral(" WHERE DITTA = ?"), {k}, M, k, nullptr);
    } else {
        motoriPlugFan(*this, M);
    }
    // No motor found: one entry without a motor.
    if (motori.empty()) motori.push_back(nessunMotore());

    s.incrpotenza = M;
    ApplicaMotore();
    if (s.motore.HasMotore()) {
        LoadInfoVentilatore(-1, true);
        SelezionaInverter(Opzione(kOpzInverter) != kNessunInverter);
        SelezionaSezionatore(Opzione(kOpzSezionatore) != kNessunSezionatore);
        potenzeAssorbite(*this);
    }
    if (vista_) vista_->MostraControlli();
}

void CVentilSelezione::ApplicaMotore() {
    CVentMandata& s = sezione_;
    // The selected motor type; without a selection, the pole index the
    // section holds (what the data exchange puts into the selection).
    const int t = controlli.tipoMotore.scelta >= 0 ? controlli.tipoMotore.Dato() : s.motore.tipo;
    const bool plug = s.IsPlugFan();
    s.motore.IdMotore = -1;
    controlli.SetTesto(ctlvent::TestoMotore, QString());

    const infoMotore* vicino = nullptr;
    bool preso = false;
    const int nf = s.datiFunzionamento.NFunzi();
    double distanza = 9999;
    for (const auto& m : motori) {
        if (!s.daRicalcolare && !plug) {
            if (m->tipo != t) continue;
            s.motore = *m;
            controlli.SetTesto(ctlvent::TestoMotore, testoMotore(s.motore));
            preso = true;
            break;
        }
        // The single-speed motor nearest the fan's speed; never the entry
        // that stands for no motor.
        if (!m->HasMotore()) continue;
        const QString p = m->poli.trimmed();
        if (p == QLatin1String("2/4") || p == QLatin1String("4/6") || p == QLatin1String("4/8")) continue;
        const double d = std::fabs(double(m->giri) - double(nf));
        if (d < distanza) {
            distanza = d;
            vicino = m.get();
        }
    }
    if (!preso && vicino) {
        s.motore = *vicino;
        controlli.SetTesto(ctlvent::TestoMotore, testoMotore(s.motore));
        const int indice = indicePoliTesto(s.motore.poli);
        if (indice >= 0) s.motore.tipo = indice;
        MostraValori();
        controlli.tipoMotore.SelezionaDato(s.motore.tipo);
    }

    s.SetIdMessaggio(0);
    if (s.SelezionaTrasmissione()) {
        const bool senzaMotore = !s.motore.HasMotore();
        const bool pressione =
            s.pressioneTotale >= 1000 && Opzione(opzvent::GenereVentilatore) == opzvent::Housed146;
        // The motor-type selection as it stands now: the nearest motor may
        // have moved it to its own poles.
        const int tipoScelto = controlli.tipoMotore.scelta >= 0 ? controlli.tipoMotore.Dato() : s.motore.tipo;
        const bool lenta = nf < 600 && tipoScelto != 2 && !plug;
        const bool veloce = s.datiFunzionamento.GiriMassimi() < nf;
        QString w1, w2, w3;
        if (senzaMotore) w1 = theTextTable.Text(kTestoNessunMotore);
        if (pressione) w1 = theTextTable.Text(kTestoPressione);
        if (lenta) w2 = theTextTable.Text(kTestoGiriBassi);
        if (veloce) w3 = theTextTable.Text(kTestoGiriAlti);
        // A fan above its highest speed is told even without the other two.
        const bool avviso = senzaMotore || pressione || lenta || veloce;
        if (avviso) {
            s.SetTestoInfo(w1 + w2 + w3);
        } else {
            s.SetIdMessaggio(0);
            s.SetTestoInfo(QString());
        }
        if (vista_) vista_->Aggiorna(avviso ? 1 : 0, 0);
        if (s.ditta == 0) CalcolaErP(&s.datiFunzionamento, false);
    } else if (vista_) {
        vista_->Aggiorna(0, 0);
    }
    if (vista_) vista_->MostraControlli();
    Avvisa1036(0);
}

void CVentilSelezione::OnCambioTipoMotore() {
    sezione_.daRicalcolare = GetLineaProdotto() == 2;
    ApplicaMotore();
}

void CVentilSelezione::SelezionaInverter(bool scegli) {
    CVentMandata& s = sezione_;
    s.inverter.Reset();
    const double P = potenza2(s.motore.kw);
    if (!scegli || P > kKwMaxInverter) {
        if (P > kKwMaxInverter && Opzione(kOpzInverter) != kNessunInverter) {
            Imposta(kOpzInverter, kNessunInverter);
            MessageBox(theTextTable.Text(kTestoOltre37), {}, MsgButtons::Ok);
            MostraValori();
        }
        return;
    }
    CPrezzi rs;
    if (!rs.Open(QStringLiteral("SELECT * FROM INVERTER WHERE KWMAX >= ? AND TIPO = 1 ORDER BY KWMAX;"), 0,
                 {P}) ||
        !rs.HasRow()) {
        MessageBox(thePrintTextTable.Text(kTestoNessunInverter));
        return;
    }
    // The inverter mounted on the fan has its codes further on: without (4)
    // and with (6) its isolator switch.
    int c = 0;
    if (Opzione(kOpzInverter) == kInverterABordo) c = Opzione(kOpzSezionatore) == kConSezionatore ? 6 : 4;
    infoInverter& inv = s.inverter;
    inv.IdInverter = rs.GetLong(1);
    inv.KwInverter = FinitoOZero(rs.GetDouble(2));
    inv.KwInverter2 = FinitoOZero(rs.GetDouble(3));
    inv.ValoreInverter4 = rs.GetLong(4);
    inv.ValoreInverter5 = rs.GetLong(5);
    inv.ValoreInverter6 = rs.GetLong(6);
    const QString codice = rs.GetString(7 + c).trimmed();
    inv.CodiceInverter = codice.isEmpty() ? QStringLiteral("-1") : codice;
    inv.IdDescrInverter = rs.GetLong(8 + c);
    inv.DescrInverter = rs.GetString(9);
    inv.TestoInverter2 = rs.GetString(19);
    rs.Close();
    if (!codice.isEmpty())
        if (const auto prezzo = theCatalogoSezioni().FindPrezzo(codice); prezzo && prezzo->prezzo.IsValid())
            inv.KwInverter2 = FinitoOZero(CurrencyToDouble(prezzo->prezzo));
}

void CVentilSelezione::SelezionaSezionatore(bool scegli) {
    CVentMandata& s = sezione_;
    s.sezionatore.Reset();
    // The inverter mounted on the fan carries the switch.
    if (Opzione(kOpzInverter) == kInverterABordo) return;
    const double P = potenza2(s.motore.kw);
    if (!scegli || P > kKwMaxInverter) {
        if (P > kKwMaxInverter && Opzione(kOpzSezionatore) != kNessunSezionatore) {
            Imposta(kOpzSezionatore, kNessunSezionatore);
            MessageBox(theTextTable.Text(kTestoOltre37), {}, MsgButtons::Ok);
            MostraValori();
        }
        return;
    }
    const db::Database* macchine = CPrezzi::DatabasePer(0);
    if (!macchine ||
        CercaInverter(*macchine, P, GenereInverter::Sezionatore, s.sezionatore) != EsitoInverter::Trovato)
        MessageBox(thePrintTextTable.Text(kTestoNessunInverter));
}

void CVentilSelezione::OnClickGriglia(int riga, int colonna) {
    if (colonna != 1 || riga < 1 || riga > griglia.rowCount()) return;
    for (int r = 1; r <= griglia.rowCount(); ++r)
        griglia.SetValue(r, 1, r == riga ? QStringLiteral("1") : QStringLiteral("0"));
    rigaSceltaGriglia = riga;
    if (vista_) vista_->RidisegnaGriglia();
    // The row's record index (column 8); a cell that names no record of the
    // result list takes nothing.
    bool ok = false;
    const double valore = griglia.value(riga, 8).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(valore) || valore < 0 || valore >= double(risultati.size())) return;
    indiceSceltaGriglia = int(valore);
    OnSceltaVentilatore(indiceSceltaGriglia, riga);
}

} // namespace zan
