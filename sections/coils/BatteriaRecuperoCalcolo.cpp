// The run-around pair's calculation: the command, its checks, the three
// calls of the coil component, the write-back into both sections and the
// rules the pair's views keep each other in step with.
#include "sections/coils/BatteriaRecuperoCalcolo.h"

#include "components/coilcalc/CoilBlocks.h"
#include "components/coilcalc/CoilErrors.h"
#include "foundation/config/BrandConfiguration.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "foundation/util/Text.h"
#include "offer/Offer.h"
#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "platform/ui/Notifier.h"
#include "sections/coils/BatteriaRecuperoListe.h"
#include "sections/coils/BatteriaRecuperoSect.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTypes.h"
#include "sections/framework/StartupTables.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zan {

namespace q = coilcalc::ricCoppia;
namespace rc = coilcalc::risCoppia;
using coilcalc::RichiestaCoppia;
using coilcalc::RisultatiCoppia;

// ---- View defaults ---------------------------------------------------------------------------

int IVistaRecupero::Ruolo(const CBatteriaRecuperoSect& s) const {
    return s.TipoRecupero;
}

bool IVistaRecupero::GeometriaScelta(const CBatteriaRecuperoSect& s) const {
    return s.TipoBatt > 0;
}

void IVistaRecupero::InviaHint(long hint, CHintObj* payload) {
    updateHints().UpdateAllViews(nullptr, hint, payload);
}

void IVistaRecupero::AvvisaFinestra(int wParam) {
    SendMessage(msg::RefreshUnitView, WParam(wParam));
}

void IVistaRecupero::RicalcolaUnita() {
    SendMessage(msg::Recalculate);
}

// ---- List rules --------------------------------------------------------------------------------

std::vector<unsigned> VociTuboRecupero(int marca, int geometria) {
    std::vector<unsigned> v;
    // The tubes do not follow the fin pitch.
    for (const VoceLista& t : ListeRigaCoppia(marca, geometria, 0).tubi)
        v.push_back(t.dati);
    return v;
}

std::vector<double> PassiAletteRecupero(int marca, int geometria) {
    std::vector<double> v;
    for (const VoceLista& p : ListeRigaCoppia(marca, geometria, 0).passi)
        v.push_back(NumeroDiTesto(p.testo));
    return v;
}

namespace {

// ---- Small helpers ------------------------------------------------------------------------------

double R(const RisultatiCoppia& r, int pos) {
    const std::optional<double> v = r[size_t(pos)].Numero();
    return v && std::isfinite(*v) ? *v : 0;
}

template <class T> T Tronca(double v) {
    return std::isfinite(v) ? T(std::trunc(v)) : T(0);
}

bool Massivo(const CBatteriaRecuperoSect& s, const OpzioniCalcoloRecupero& o) {
    return o.ricalcoloMassivo || (s.Offerta && s.Offerta->InCaricamento);
}

bool ModoTest(const CBatteriaRecuperoSect& s) {
    return s.Offerta && s.Offerta->TestMode;
}

// The text id of the last refusal of the command running on this thread,
// for a caller that asked for it.
thread_local int* tRifiuto = nullptr;

class RifiutoRegistrato {
public:
    explicit RifiutoRegistrato(int* testo) : prima_(tRifiuto) {
        if (testo) {
            *testo = 0;
            tRifiuto = testo;
        }
    }
    ~RifiutoRegistrato() { tRifiuto = prima_; }
    RifiutoRegistrato(const RifiutoRegistrato&) = delete;
    RifiutoRegistrato& operator=(const RifiutoRegistrato&) = delete;

private:
    int* prima_;
};

void Rifiuto(int testo) {
    if (tRifiuto) *tRifiuto = testo;
}

void Box(const CBatteriaRecuperoSect& s, int testo, bool silenzioso) {
    Rifiuto(testo);
    if (!silenzioso && !ModoTest(s))
        MessageBox(theTextTable.Text(testo), {}, MsgButtons::Ok, MsgIcon::Warning);
}

// Joins two message texts with " \n\n" when both are there.
void Accoda(QString& testo, const QString& altro) {
    if (altro.isEmpty()) return;
    if (!testo.isEmpty()) testo += QStringLiteral(" \n\n");
    testo += altro;
}

double Velocita(double portata, double base, double altezza) {
    if (!(base > 0) || !(altezza > 0)) return 0;
    return portata / base / altezza * 1000000 / 3600;
}

// The connection text of a model code without one: between its last "C"
// and its last "-", trimmed.
QString AttaccoDaSigla(const QString& sigla) {
    const qsizetype c = sigla.lastIndexOf(QLatin1Char('C'));
    const qsizetype t = sigla.lastIndexOf(QLatin1Char('-'));
    if (c < 0 || t < 0 || t <= c) return {};
    return sigla.mid(c + 1, t - c - 1).trimmed();
}

double MezzoDiametro(CBatteriaRecuperoSect& s) {
    const double d = s.DiametroAttacco(true);
    return d > 0 ? d / 2 : 0;
}

// The fields the request writes (the two coils exchanged, the loop given to
// the partner, the frames the tubes force): kept so that a calculation the
// component refuses leaves both sections as they were.
struct CampiRichiesta {
    double PortataRec, TginRec, UmginRec, BaseRec, AltezzaRec, PassoAletteRec, PercGlicole, CIRCUITIDPMAX;
    short RanghiRec, TipoBattRec, TipoAlettaRec, TipoTuboRec, TipoGlic;
    int telaioRec, MATTELAIO;
    QString SiglaRec;

    static CampiRichiesta Di(const CBatteriaRecuperoSect& s) {
        return {s.PortataRec,  s.TginRec,       s.UmginRec,  s.BaseRec,     s.AltezzaRec,    s.PassoAletteRec,
                s.PercGlicole, s.CIRCUITIDPMAX, s.RanghiRec, s.TipoBattRec, s.TipoAlettaRec, s.TipoTuboRec,
                s.TipoGlic,    s.telaioRec,     s.MATTELAIO, s.SiglaRec};
    }
    void In(CBatteriaRecuperoSect& s) const {
        s.PortataRec = PortataRec;
        s.TginRec = TginRec;
        s.UmginRec = UmginRec;
        s.BaseRec = BaseRec;
        s.AltezzaRec = AltezzaRec;
        s.PassoAletteRec = PassoAletteRec;
        s.PercGlicole = PercGlicole;
        s.CIRCUITIDPMAX = CIRCUITIDPMAX;
        s.RanghiRec = RanghiRec;
        s.TipoBattRec = TipoBattRec;
        s.TipoAlettaRec = TipoAlettaRec;
        s.TipoTuboRec = TipoTuboRec;
        s.TipoGlic = TipoGlic;
        s.telaioRec = telaioRec;
        s.MATTELAIO = MATTELAIO;
        s.SiglaRec = SiglaRec;
    }
};

class Ripristino {
public:
    Ripristino(CBatteriaRecuperoSect& s, CBatteriaRecuperoSect* p)
        : s_(s), p_(p), campiS_(CampiRichiesta::Di(s)), campiP_(p ? CampiRichiesta::Di(*p) : campiS_) {}
    void Annulla() const {
        campiS_.In(s_);
        if (p_) campiP_.In(*p_);
    }

private:
    CBatteriaRecuperoSect& s_;
    CBatteriaRecuperoSect* p_;
    CampiRichiesta campiS_, campiP_;
};

// Why the checks stopped.
enum class EsitoControlli { Ok, Falliti, CoppiaNonValida };

// ---- Checks -----------------------------------------------------------------------------------

// The first tube of kind k with a wall above w (any wall with qualsiasi):
// TipoTubo its index + 1, 0 when none is.
void PrendiTubo(CBatteriaRecuperoSect& s, const std::vector<unsigned>& voci, unsigned k, double w,
                bool qualsiasi = false) {
    s.TipoTubo = 0;
    for (size_t i = 0; i < voci.size(); ++i) {
        const unsigned tipo = voci[i] >> 16;
        const double parete = RoundTo((voci[i] & 0xFFFFu) / 1000.0, 2);
        if (tipo == k && (qualsiasi || parete > w)) {
            s.TipoTubo = short(i + 1);
            return;
        }
    }
}

// The liquid temperature rules: true when the temperatures are allowed.
bool RegoleTemperature(CBatteriaRecuperoSect& s, IVistaRecupero& v, bool silenzioso) {
    const std::vector<unsigned> voci = VociTuboRecupero(s.marca, s.TipoBatt);
    const int indice = s.TipoTubo - 1;
    const bool scelto = indice >= 0 && size_t(indice) < voci.size();
    const unsigned k = scelto ? voci[size_t(indice)] >> 16 : 0xFFFFu;
    const double w = scelto ? RoundTo((voci[size_t(indice)] & 0xFFFFu) / 1000.0, 2) : 0;
    const bool rame = k == 0 || k == 1;
    const double t = s.Tlin;
    if (s.FlagCatalogo == 1 && s.marca == 1) {
        bool cambiato = false;
        const auto prendi = [&](unsigned kind, double parete, bool qualsiasi = false) {
            PrendiTubo(s, voci, kind, parete, qualsiasi);
            cambiato = true;
        };
        if (s.TipoBatt == 1 || s.TipoBatt == 94) {
            if (t > 160 && t <= 260) {
                if (rame) prendi(4, 0, true);
                if ((k == 3 || k == 4) && t > 230) prendi(4, 0, true);
            } else if (t > 120 && t <= 140 && rame && w < 0.75) {
                prendi(k, 0.4);
            } else if (t > 140 && t <= 160 && rame && w < 1.0) {
                prendi(k, 0.75);
            }
            if (cambiato) v.AggiornaControlli(s);
            if (t > 260) return Box(s, 47490, silenzioso), false;
        } else if (s.TipoBatt == 2) {
            if (t > 100 && t <= 120 && rame && w < 0.4)
                prendi(k, 0.35);
            else if (t > 120 && t <= 140 && rame && w < 0.6)
                prendi(k, 0.4);
            if (cambiato) v.AggiornaControlli(s);
            if (t > 140) return Box(s, 47490, silenzioso), false;
        }
        if (s.Tgin < -40) return Box(s, 47490, silenzioso), false;
    } else if (s.FlagCatalogo != 1) {
        if (t > 90 && t <= 140 && s.TipoTubo < 2) {
            s.TipoTubo = 2;
            v.AggiornaControlli(s);
        } else if (t > 140 && t <= 180) {
            s.TipoTubo = 4;
            s.TipoAletta = 0;
            v.AggiornaControlli(s);
        } else if (t > 180) {
            Box(s, 47490, silenzioso);
            s.SetErroreCalcolo(false);
            return false;
        }
    }
    return true;
}

EsitoControlli Controlli(CBatteriaRecuperoSect& s, IVistaRecupero& v, bool silenzioso) {
    // 1 to 3.
    v.TestoStato(QString());
    if (!v.GeometriaScelta(s)) return Box(s, 1100000, silenzioso), EsitoControlli::Falliti;
    if (s.FlagCatalogo == 1 && s.TipoBatt == 13 && s.marca == 1)
        return Box(s, 1000001, silenzioso), EsitoControlli::Falliti;
    if (!s.Valida) return EsitoControlli::Falliti;
    // 4.
    v.LeggiControlli(s);
    if (!(s.CIRCUITIDPMAX > 0)) return Box(s, 47560, silenzioso), EsitoControlli::Falliti;
    if (!(s.PortataAria > 0)) return Box(s, 47620, silenzioso), EsitoControlli::Falliti;
    // 5.
    if (s.marca == 1 && !RegoleTemperature(s, v, silenzioso)) return EsitoControlli::Falliti;
    // 6. Circuits given by hand.
    CBatteriaRecuperoSect* p = s.TrovaPartner();
    if (s.marca == 99 && s.EFFMIN == 0 && !(s.NCMANDATA > 0 && (p || s.NCRIPRESA > 0)))
        return Box(s, 47565, silenzioso), EsitoControlli::Falliti;
    // 7. The pair: two air streams apart, two roles, a partner valid for the unit.
    if (p) {
        const int ruolo = v.Ruolo(s);
        if (std::abs(s.Tgin - p->Tgin) <= 5 || (ruolo == 1 && p->TipoRecupero == 1) ||
            (ruolo == 0 && p->TipoRecupero == 0) || !p->Valida) {
            Rifiuto(166980);
            v.TestoStato(theTextTable.Text(166980));
            return EsitoControlli::CoppiaNonValida;
        }
    }
    // 8.
    return CheckLimiti(s, &v, silenzioso) ? EsitoControlli::Ok : EsitoControlli::Falliti;
}

QString TestoLimite(int testo, double valore) {
    QString t = theTextTable.Text(testo);
    ReplaceText(QStringLiteral("(V1)"), t, QString::asprintf("%.2f", valore));
    return t;
}

// Tubes per row of a face height; false when it is no whole number of them.
bool TubiPerRango(const CBatteriaRecuperoSect& s, double altezza, int geometria, double& tubi) {
    const long h = std::lround(altezza);
    if (s.TIPOSELEZIONE == 1) {
        if (h % 40 == 0) {
            tubi = double(h / 40);
            return true;
        }
        if (h % 30 == 0) {
            tubi = double(h / 30);
            return true;
        }
        return false;
    }
    const int passo = geometria == 1 ? 60 : geometria == 94 ? 40 : 30;
    tubi = double(h / passo);
    return h % passo == 0;
}

} // namespace

// ---- Public checks -------------------------------------------------------------------------------

bool CheckDatiCalcolo(CBatteriaRecuperoSect& s, IVistaRecupero* vista, bool silenzioso) {
    IVistaRecupero senzaVista;
    return Controlli(s, vista ? *vista : senzaVista, silenzioso) == EsitoControlli::Ok;
}

bool CheckLimiti(CBatteriaRecuperoSect& s, IVistaRecupero* vista, bool silenzioso) {
    IVistaRecupero senzaVista;
    IVistaRecupero& v = vista ? *vista : senzaVista;
    // 1. Inlet air limits: warnings.
    double minimo = -10000, massimo = 10000;
    for (const infoCfgLimiteCoil& l : theTabelleAvvio().LimitiCoil()) {
        if (l.SEZIONE != s.IdSezione) continue;
        minimo = l.TAMIN;
        massimo = l.TAMAX;
        break;
    }
    QString avvisi;
    if (minimo > s.Tgin || minimo > s.TginRec) Accoda(avvisi, TestoLimite(102900, minimo));
    if (s.Tgin > massimo || s.TginRec > massimo) Accoda(avvisi, TestoLimite(102901, massimo));
    Accoda(s.Messaggi, avvisi);
    if (!s.Messaggi.isEmpty()) v.MostraMessaggi(s.Messaggi, true);
    // 2. Whole tubes.
    double tubi1 = 0, tubi2 = 0;
    if (!TubiPerRango(s, s.Alt1, s.TipoBatt, tubi1) || !TubiPerRango(s, s.AltezzaRec, s.TipoBattRec, tubi2))
        return Box(s, 1141080, silenzioso), false;
    // 3. Height.
    double altezza = s.Alt1;
    if (s.Fuoritutto && s.Offerta)
        altezza = s.Offerta->GetAltezzaDouble(s.Posizione) + 40 - 2 * s.MargineLato;
    if (altezza > 2400 || s.AltezzaRec > 2400) return Box(s, 1000002, silenzioso), false;
    // 4. Circuits.
    if (s.NCMANDATA > 0 && s.Ranghi > 0 && s.NCMANDATA > std::floor(s.Ranghi * tubi1 * 0.5))
        return Box(s, 102916, silenzioso), false;
    if (s.NCRIPRESA > 0 && s.RanghiRec > 0 && s.NCRIPRESA > std::floor(s.RanghiRec * tubi2 * 0.5))
        return Box(s, 102916, silenzioso), false;
    return true;
}

// ---- Request helpers ---------------------------------------------------------------------------------

VelocitaFacce VelocitaRichiesta(const RichiestaCoppia& r) {
    const auto v = [&](int portata, int base, int altezza) {
        const double area = r[size_t(base)] * r[size_t(altezza)] / 1000 / 1000;
        return area > 0 ? (r[size_t(portata)] / 3600) / area : 0.0;
    };
    return {v(q::PortataAriaA, q::LarghezzaA, q::AltezzaA),
            v(q::PortataAriaB, q::LarghezzaA + q::kScartoB, q::AltezzaA + q::kScartoB)};
}

void ScambiaGruppiRisultato(RisultatiCoppia& r) {
    for (int i = 0; i <= 16; ++i)
        std::swap(r[size_t(i)], r[size_t(i + 19)]);
    std::swap(r[17], r[37]);
    std::swap(r[18], r[38]);
    for (int i = 39; i <= 48; ++i)
        std::swap(r[size_t(i)], r[size_t(i + 10)]);
}

// ---- Write-back ------------------------------------------------------------------------------------

void ScriviRisultatiCoppia(CBatteriaRecuperoSect& s, CBatteriaRecuperoSect* p, const RisultatiCoppia& r,
                           bool estivaValida, const IngressoRicordato& ingresso,
                           const OpzioniRichiestaRecupero& modi, bool massivo, IVistaRecupero* vista) {
    const bool ruolo1Solo = !p && s.TipoRecupero == CBatteriaRecuperoSect::kRuoloRipresa;
    const bool facciaPiena = modi.facciaPiena && s.FlagCatalogo == 1;
    const RisultatiCoppia& e = s.RisultatiVerifica;
    const auto S = [&](int pos) { return R(e, pos); };

    // Coil A into the calculating section. The pair's efficiency is the
    // outdoor air's, coil A of the request: for the return coil of one
    // section the block came back exchanged, so it sits at 19.
    s.Efficienza = R(r, ruolo1Solo ? rc::EfficienzaAltra : rc::Efficienza);
    s.EfficienzaErP = R(r, rc::EfficienzaErP);
    s.DpAirLato0 = R(r, rc::DpAriaLato0);
    s.DpAirLato1 = R(r, rc::DpAriaLato1);
    s.Tgin = ingresso.tgin;
    s.Umgin = ingresso.umgin;
    s.UMGIN1 = ingresso.umgin;
    s.Tlin = R(r, 7);
    s.Tgout = R(r, 9);
    s.Umgout = R(r, 10);
    s.Tlout = s.TLOUT1 = R(r, 8);
    s.PortataLiq = R(r, 6);
    s.DpLiq = R(r, 5);
    s.Velliq = R(r, 4);
    s.Potenza = Tronca<int>(R(r, 1) * 860);
    s.PotenzaRecupero = R(r, 1) * 860;
    s.Sigla = r[rc::SiglaA].Testo();
    s.SiglaRec = r[rc::SiglaA + rc::kScartoB1].Testo();
    s.SpessoreTelaio = R(r, 45);

    // The summer check.
    s.RisultatiEstivi = {0, 0, 0, 0};
    if (estivaValida) {
        if (p) std::copy_n(e.begin(), 100, p->RisultatiVerifica.begin());
        const int proprio = s.TipoRecupero == CBatteriaRecuperoSect::kRuoloRipresa ? 28 : 9;
        const int altro = proprio == 9 ? 28 : 9;
        s.RisultatiEstivi[2] = RoundTo(S(proprio), 2);
        s.RisultatiEstivi[3] = RoundTo(S(proprio + 1), 2);
        s.RisultatiEstivi[0] = RoundTo(S(altro), 2);
        s.RisultatiEstivi[1] = RoundTo(S(altro + 1), 2);
        s.EfficienzaVerifica = -S(0);
        s.EfficienzaEstiva = std::abs(S(0));
        if (p) {
            p->VERIFICA = 1;
            p->RisultatiEstivi[2] = s.RisultatiEstivi[0];
            p->RisultatiEstivi[3] = s.RisultatiEstivi[1];
            p->RisultatiEstivi[0] = s.RisultatiEstivi[2];
            p->RisultatiEstivi[1] = s.RisultatiEstivi[3];
            p->EfficienzaVerifica = -R(p->RisultatiVerifica, 0);
            p->EfficienzaEstiva = std::abs(R(p->RisultatiVerifica, 0));
        }
    } else {
        s.EfficienzaVerifica = 0;
        s.EfficienzaEstiva = 0;
        if (p) {
            p->VERIFICA = 0;
            p->EfficienzaVerifica = 0;
            p->EfficienzaEstiva = 0;
            p->RisultatiEstivi = {0, 0, 0, 0};
        }
    }

    s.ValoreAria = R(r, 47);
    s.Condensa = R(r, 13);
    s.Superficie = R(r, 14);
    s.RappST = R(r, 15);
    s.DpAir = R(r, 11);
    s.DpAirSecco = R(r, rc::DpAriaSeccoA);
    s.DpAirCorretto = s.DpAriaCorretta(s.DpAir, s.Tgin, s.Tgout, s.Umgin);

    // Whole tube pitches.
    s.Alt1 = short(AltezzaInTubi(s.Alt1, s.TipoBatt));
    s.AltezzaRec = AltezzaInTubi(s.AltezzaRec, s.TipoBattRec);
    s.AltezzaAlettata = s.Alt1;
    s.LunghezzaAlettata = s.Base1;
    if (facciaPiena) {
        if (ruolo1Solo) {
            s.Alt1 = Tronca<short>(R(r, rc::AltezzaAlettataB));
            s.LunghezzaAlettata = R(r, rc::LunghezzaAlettataB);
            s.BaseRec = R(r, rc::LunghezzaAlettataA);
            s.AltezzaRec = R(r, rc::AltezzaAlettataA);
        } else {
            s.Alt1 = Tronca<short>(R(r, rc::AltezzaAlettataA));
            s.LunghezzaAlettata = R(r, rc::LunghezzaAlettataA);
            s.BaseRec = R(r, rc::LunghezzaAlettataB);
            s.AltezzaRec = R(r, rc::AltezzaAlettataB);
        }
        s.AltezzaAlettata = s.Alt1;
        s.Base1 = Tronca<short>(s.LunghezzaAlettata);
    }
    s.Velgas = Velocita(s.PortataAria, s.LunghezzaAlettata, s.Alt1);
    s.VelgasRec = Velocita(s.PortataRec, s.BaseRec, s.AltezzaRec);

    s.Spessore = Tronca<short>(R(r, 42));
    s.PrezzoBatteria = R(r, 12);
    s.PesoBatteria = R(r, 46);
    s.Collin = s.Collout = r[rc::AttaccoTestoA].Testo();
    if (s.Collin.isEmpty()) s.Collin = s.Collout = AttaccoDaSigla(s.Sigla);
    s.Ranghi = Tronca<short>(R(r, rc::RanghiA));
    s.RanghiRec = Tronca<short>(R(r, rc::RanghiA + rc::kScartoB1));
    s.SpessoreAletta = R(r, 43);
    s.SpessoreTubo = R(r, 44);
    s.ProfonditaPacco = R(r, 40);
    if (s.ProfonditaPacco == 0) s.ProfonditaPacco = (s.Ranghi - 1) * (s.TipoBatt == 2 ? 26 : 30);
    s.QuotaY = R(r, 41);
    if (s.QuotaY == 0) s.QuotaY = s.Alt1 - (s.TipoBatt == 2 ? 13 : 15) - MezzoDiametro(s);
    s.QuotaD = s.QuotaD2 = Tronca<short>(R(r, 39));
    s.AltezzaAlettata = R(r, ruolo1Solo ? rc::AltezzaAlettataB : rc::AltezzaAlettataA);
    s.LunghezzaAlettata = R(r, ruolo1Solo ? rc::LunghezzaAlettataB : rc::LunghezzaAlettataA);
    s.RisultatiAggiuntivi[0] = R(r, rc::Aggiuntivi0A);
    s.RisultatiAggiuntivi[1] = R(r, rc::Aggiuntivi1A);
    s.NCircuiti = Tronca<short>(R(r, rc::CircuitiA));

    if (p) {
        // Coil B into the partner.
        p->Efficienza = R(r, rc::EfficienzaAltra);
        p->EfficienzaPartner = s.Efficienza;
        p->EfficienzaErP = R(r, rc::EfficienzaErP);
        p->DpAirLato0 = R(r, rc::DpAriaLato0);
        p->DpAirLato1 = R(r, rc::DpAriaLato1);
        p->TgoutPartner = s.Tgout;
        p->Tlin = R(r, 26);
        p->Tgout = R(r, 28);
        p->Umgout = R(r, 29);
        p->Tlout = p->TLOUT1 = R(r, 27);
        p->PortataLiq = R(r, 25);
        p->DpLiq = R(r, 24);
        p->Velliq = R(r, 23);
        p->Potenza = Tronca<int>(R(r, 20) * 860);
        p->PotenzaRecupero = R(r, 20) * 860;
        p->Sigla = r[rc::SiglaA + rc::kScartoB1].Testo();
        p->SiglaRec = s.Sigla;
        p->Ranghi = Tronca<short>(R(r, 21));
        p->RanghiRec = Tronca<short>(R(r, 2));
        p->SpessoreTelaio = R(r, 55);
        p->SpessoreAletta = R(r, 53);
        p->SpessoreTubo = R(r, 54);
        p->NCRIPRESA = s.NCircuiti;
        p->ValoreAria = R(r, 57);
        p->Condensa = R(r, 32);
        p->Superficie = R(r, 33);
        p->RappST = R(r, 34);
        // The partner's own inlet humidity: the calculating section's is
        // the other air stream's.
        p->UMGIN1 = p->Umgin;
        p->DpAir = R(r, 30);
        p->DpAirRec = s.DpAir;
        p->DpAirSecco = R(r, rc::DpAriaSeccoB);
        p->DpAirCorretto = p->DpAriaCorretta(p->DpAir, p->Tgin, p->Tgout, p->Umgin);
        p->AltezzaAlettata = AltezzaInTubi(p->Alt1, p->TipoBatt);
        p->LunghezzaAlettata = p->Base1;
        if (facciaPiena) {
            p->Alt1 = Tronca<short>(R(r, rc::AltezzaAlettataB));
            p->Base1 = Tronca<short>(R(r, rc::LunghezzaAlettataB));
            p->AltezzaAlettata = p->Alt1;
            p->LunghezzaAlettata = p->Base1;
            if (massivo) {
                s.BaseRec = R(r, rc::LunghezzaAlettataB);
                s.AltezzaRec = R(r, rc::AltezzaAlettataB);
            }
        }
        p->Velgas = Velocita(p->PortataAria, p->LunghezzaAlettata, p->AltezzaAlettata);
        p->VelgasRec = Velocita(s.PortataAria, s.Base1, AltezzaInTubi(s.Alt1, s.TipoBatt));
        p->Spessore = Tronca<short>(R(r, 52));
        p->PrezzoBatteria = R(r, 31);
        p->PesoBatteria = R(r, 56);
        p->Collin = p->Collout = r[rc::AttaccoTestoA + rc::kScartoB2].Testo();
        if (p->Collin.isEmpty()) p->Collin = p->Collout = AttaccoDaSigla(p->Sigla);
        p->NCircuiti = Tronca<short>(R(r, 22));
        p->ProfonditaPacco = R(r, 50);
        if (p->ProfonditaPacco == 0) p->ProfonditaPacco = (p->Ranghi - 1) * (p->TipoBatt == 2 ? 26 : 30);
        p->QuotaY = R(r, 51);
        if (p->QuotaY == 0) p->QuotaY = p->Alt1 - (p->TipoBatt == 2 ? 8 : 15) - MezzoDiametro(*p);
        p->QuotaD = p->QuotaD2 = Tronca<short>(R(r, 49));
        p->AltezzaAlettata = R(r, rc::AltezzaAlettataB);
        p->LunghezzaAlettata = R(r, rc::LunghezzaAlettataB);
        p->RisultatiAggiuntivi[0] = R(r, 37);
        p->RisultatiAggiuntivi[1] = R(r, 38);
        s.TgoutRec = s.UmgoutRec = s.DpAirStdRec = s.CircuitiRec = -99;
    } else {
        // The second coil of a one-section pair, kept in the section.
        s.TgoutRec = RoundTo(R(r, 28), 2);
        s.UmgoutRec = RoundTo(R(r, 29), 2);
        s.DpAirStdRec = RoundTo(R(r, 30), 2);
        s.DpLiqRec = RoundTo(R(r, 24), 2);
        s.CircuitiRec = R(r, 22);
        if (vista) vista->MostraSecondaBatteria(s.CircuitiRec, s.TgoutRec, s.UmgoutRec, s.DpAirStdRec);
        s.EfficienzaPartner = s.Efficienza;
        s.EfficienzaErP = R(r, rc::EfficienzaErP);
        s.DpAirLato0 = R(r, rc::DpAriaLato0);
        s.DpAirLato1 = R(r, rc::DpAriaLato1);
        s.DpAirRec = s.DpAir;
        s.ValoreARec = R(r, 50);
        s.ValoreBRec = R(r, 51);
        s.SpessoreRec = R(r, 52);
        s.VolumeRec = R(r, 57);
        s.PortataLiqRec = R(r, 25);
        s.VelliqRec = R(r, 23);
        s.CondensaRec = R(r, 32);
        s.CollinRec = s.ColloutRec = r[rc::AttaccoTestoA + rc::kScartoB2].Testo();
    }

    s.CalcoloValido = 1;
    s.SetStatoPrezzoBatteria(StatoPrezzoBatteria::Calcolato);
    if (p) p->SetStatoPrezzoBatteria(StatoPrezzoBatteria::Calcolato);
    CompletaCalcolo(s, p);
    // The figures one coil keeps of the other, and the drops referred to
    // standard air, follow the Eurovent scaling the finish applied, so that
    // both coils show one pair.
    s.DpAirCorretto = s.DpAriaCorretta(s.DpAir, s.Tgin, s.Tgout, s.Umgin);
    if (p) {
        p->DpAirCorretto = p->DpAriaCorretta(p->DpAir, p->Tgin, p->Tgout, p->Umgin);
        p->EfficienzaPartner = s.Efficienza;
        p->TgoutPartner = s.Tgout;
        p->DpAirRec = s.DpAir;
    } else {
        s.EfficienzaPartner = s.Efficienza;
    }
}

void CompletaCalcolo(CBatteriaRecuperoSect& s, CBatteriaRecuperoSect* p) {
    s.Spessore = Tronca<short>(s.CalcolaSpessore(s.Spessore, s.ProfonditaPacco, QString(), QString()));
    if (p)
        p->Spessore =
            Tronca<short>(p->CalcolaSpessore(p->Spessore, p->ProfonditaPacco, QString(), QString()));
    else if (s.SpessoreRec != -99)
        s.SpessoreRec = s.CalcolaSpessore(s.SpessoreRec, s.ValoreARec, s.CollinRec, s.ColloutRec);
    s.ApplyCoeffEurovent(false, &s, p);
}

// ---- The component calculation ---------------------------------------------------------------------------

bool MostraErroreCalcolo(int, int categoria, int codice, const CBatteriaRecuperoSect& s) {
    if (categoria == 8) return false;
    return coilcalc::MostraErroreCalcolo(codice, coilcalc::RegoleCoppia(s.marca, s.FlagCatalogo),
                                         ModoTest(s));
}

EsitoCalcoloRecupero CalcolaRecupero(CBatteriaRecuperoSect& s, CBatteriaRecuperoSect* p,
                                     IVistaRecupero* vista, const OpzioniCalcoloRecupero& o) {
    IVistaRecupero senzaVista;
    IVistaRecupero& v = vista ? *vista : senzaVista;
    const bool massivo = Massivo(s, o);
    const bool silenzioso = o.ricalcoloMassivo;
    if (o.codice) *o.codice = 0;
    const RifiutoRegistrato rifiuto(o.testo);
    // 1.
    RisultatiCoppia r;
    coilcalc::PresetMancanti(r);
    coilcalc::PresetMancanti(s.RisultatiVerifica);
    const IngressoRicordato ingresso{s.Tgin, s.Umgin};
    v.LeggiControlli(s);
    const OpzioniRichiestaRecupero modi =
        o.richiesta ? *o.richiesta : OpzioniRichiestaRecupero::DellaSezione(s);
    const Ripristino ripristino(s, p);
    const RichiestaCoppia richiesta = RichiestaRecupero(s, p, modi);
    const auto fallita = [&](EsitoCalcoloRecupero esito) {
        ripristino.Annulla();
        s.CalcoloValido = 0;
        return esito;
    };
    // 2.
    if (!(richiesta[q::AltezzaA] > 0) || !(richiesta[q::LarghezzaA] > 0))
        return fallita(EsitoCalcoloRecupero::FacciaNulla);
    // 3.
    const VelocitaFacce vf = VelocitaRichiesta(richiesta);
    if (vf.a <= 0.5 || vf.b <= 0.5) {
        Box(s, 1000003, silenzioso);
        if (!massivo) v.AvvisaFinestra(1);
        return fallita(EsitoCalcoloRecupero::VelocitaBassa);
    }
    // 4.
    coilcalc::ICoilComponent& componente = coilcalc::theCoilComponent();
    const int codice = componente.CalcolaCoppia(richiesta);
    const coilcalc::EsitoCoppia esito = coilcalc::EsitoDellaCoppia(codice);
    if (esito != coilcalc::EsitoCoppia::Riuscita && o.codice) *o.codice = codice;
    switch (esito) {
    case coilcalc::EsitoCoppia::FallitaNegativa:
        Box(s, 47400, silenzioso);
        return fallita(EsitoCalcoloRecupero::ErroreComponente);
    case coilcalc::EsitoCoppia::Fallita: {
        const int mostrato = coilcalc::CodiceDaMostrare(codice);
        if (!silenzioso) MostraErroreCalcolo(0, coilcalc::Categoria(mostrato), mostrato, s);
        return fallita(EsitoCalcoloRecupero::ErroreComponente);
    }
    case coilcalc::EsitoCoppia::RiuscitaConAvviso:
        if (!silenzioso) MostraErroreCalcolo(0, 2, codice, s);
        break;
    case coilcalc::EsitoCoppia::Riuscita:
        break;
    }
    // 5.
    double zero = 0;
    if (componente.RisultatiDellaCoppia(zero, r) == 0) return fallita(EsitoCalcoloRecupero::SenzaRisultati);
    // 6.
    if (s.VERIFICA) {
        zero = 0;
        if (componente.CasoEstivoCoppia(zero, s.RisultatiVerifica) == 0) s.VERIFICA = 0;
        const coilcalc::Tag t = s.RisultatiVerifica[rc::EstateTempAriaA].tag;
        if (t == coilcalc::Tag::Errore || t == coilcalc::Tag::Nullo) s.VERIFICA = 0;
    }
    // 7.
    if (!p && s.TipoRecupero == CBatteriaRecuperoSect::kRuoloRipresa) ScambiaGruppiRisultato(r);
    // 8 to 11.
    ScriviRisultatiCoppia(s, p, r, s.VERIFICA != 0, ingresso, modi, massivo, &v);
    v.MostraRisultati();
    return EsitoCalcoloRecupero::Calcolata;
}

// ---- The command -------------------------------------------------------------------------------------

QString AvvisoVelocita(const CBatteriaRecuperoSect& s, bool conPartner) {
    if (!s.VelocitaForzata) return {};
    const bool oltre = s.Velgas > s.VelocitaMax || (!conPartner && s.VelgasRec > s.VelocitaMax);
    if (!oltre) return {};
    QString t = theTextTable.Text(148090);
    ReplaceText(QStringLiteral("(V1)"), t, FormatNumber(s.VelocitaMax, 0));
    return t;
}

namespace {

// The standard geometry of selection kind 1, then the lists of the rows it
// changed: row 2 first (a section without partner sets its second coil
// too), then row 1.
void GeometriaStandard(CBatteriaRecuperoSect& s, const CBatteriaRecuperoSect* partner, IVistaRecupero& v) {
    ImpostaGeometriaStandard(s);
    if (!partner) v.CambioGeometria(true);
    v.CambioGeometria(false);
}

void AccodaAvvisoVelocita(CBatteriaRecuperoSect& s, bool conPartner, IVistaRecupero& v) {
    const QString avviso = AvvisoVelocita(s, conPartner);
    if (avviso.isEmpty()) return;
    Accoda(s.Messaggi, avviso);
    v.MostraMessaggi(s.Messaggi, true);
}

} // namespace

EsitoCalcoloRecupero CalcolaCoppia(CBatteriaRecuperoSect& s, IVistaRecupero* vista,
                                   const OpzioniCalcoloRecupero& o) {
    IVistaRecupero senzaVista;
    IVistaRecupero& v = vista ? *vista : senzaVista;
    const bool massivo = Massivo(s, o);
    const bool silenzioso = o.ricalcoloMassivo;
    COffer* unita = s.Offerta;
    if (o.codice) *o.codice = 0;
    const RifiutoRegistrato rifiuto(o.testo);
    // 1.
    s.Messaggi.clear();
    v.MostraMessaggi(QString(), false);
    s.CalcoloValido = 0;
    v.RegoleAbilitazione();
    if (unita) unita->ResetPrezzo();
    // A glycol share above the brand's limit, or a minimum efficiency out
    // of range, is taken as the focus-loss checks of the page correct it.
    LimitaGlicole(s);
    const OpzioniRichiestaRecupero modi =
        o.richiesta ? *o.richiesta : OpzioniRichiestaRecupero::DellaSezione(s);
    if (modi.efficienzaMinima && s.marca == 1 && GetLineaProdotto() != 2 &&
        (s.EFFMIN < MinimoEfficienzaTier(s) || s.EFFMIN > 100))
        CorreggiEfficienzaMinima(s, s.EFFMIN);
    // 2.
    const EsitoControlli controlli = Controlli(s, v, silenzioso);
    if (controlli != EsitoControlli::Ok) {
        if (!massivo) v.AvvisaFinestra(1);
        return controlli == EsitoControlli::CoppiaNonValida ? EsitoCalcoloRecupero::CoppiaNonValida
                                                            : EsitoCalcoloRecupero::ControlliFalliti;
    }
    // 3.
    CBatteriaRecuperoSect* p = s.TrovaPartner();
    const int ruolo = v.Ruolo(s);
    if (ruolo == CBatteriaRecuperoSect::kRuoloNonScelto) return EsitoCalcoloRecupero::SenzaRuolo;
    // 4. The C coil of a two-section pair hands its coil over.
    if (ruolo == CBatteriaRecuperoSect::kRuoloRipresa && p) {
        v.AbilitaComandiCoppia(false);
        const short prima = s.TipoBatt;
        if (s.TIPOSELEZIONE == 1) GeometriaStandard(s, p, v);
        if (!massivo || (s.TIPOSELEZIONE == 1 && s.TipoBatt != prima)) {
            CopiaInPartner(s, ruolo);
            if (!o.ricalcoloMassivo) v.InviaHint(kHintCoppiaDaCalcolare, nullptr);
        } else {
            s.CalcoloValido = 1;
        }
        AccodaAvvisoVelocita(s, true, v);
        v.AggiornaControlli(s);
        return EsitoCalcoloRecupero::PassataAlPartner;
    }
    // 5.
    v.AbilitaComandiCoppia(true);
    if (s.TIPOSELEZIONE == 1) GeometriaStandard(s, p, v);
    // A partner of the standard selection takes its standard geometry as
    // its own calculate command gives it (and gives it again when the unit
    // is opened): the pair is calculated, and reopened, on the same coils.
    if (p && p->TIPOSELEZIONE == 1) ImpostaGeometriaStandard(*p);
    if (p) p->marca = s.marca;
    OpzioniCalcoloRecupero interne = o;
    interne.richiesta = modi;
    const EsitoCalcoloRecupero esito =
        s.marca == 1 ? CalcolaRecupero(s, p, &v, interne) : EsitoCalcoloRecupero::SenzaComponente;
    AccodaAvvisoVelocita(s, p != nullptr, v);
    v.AggiornaControlli(s);
    const bool sopra = unita && (unita->PosRipresa != -1 || unita->GetPrimaPosSopra() != -1 ||
                                 unita->GetPrimaPosMandataSopra() != -1);
    // The partner is calculated with the pair, or not at all.
    if (p) {
        p->CalcoloValido = s.CalcoloValido;
        if (s.CalcoloValido && !o.ricalcoloMassivo) v.InviaHint(kHintCoppiaCalcolata, nullptr);
    }
    v.AggiornaSezioni(ruolo == CBatteriaRecuperoSect::kRuoloRipresa && sopra, s.OnTop);
    if (unita) unita->CalcTrattamenti();
    if (!o.ricalcoloMassivo) v.AvvisaFinestra(0);
    // A calculated pair has its depth: the unit's length follows it (not
    // while the unit loads or is recalculated itself).
    if (!massivo && s.CalcoloValido) v.RicalcolaUnita();
    return esito;
}

// ---- Copy, standard geometry -----------------------------------------------------------------------------

void CopiaInPartner(CBatteriaRecuperoSect& s, int ruolo) {
    if (ruolo == CBatteriaRecuperoSect::kRuoloNonScelto) return;
    CBatteriaRecuperoSect* p = s.TrovaPartner();
    if (!p || p->TipoRecupero != CBatteriaRecuperoSect::kRuoloEsterna) return;
    p->PortataRec = s.PortataAria;
    p->TginRec = s.Tgin;
    p->UmginRec = s.Umgin;
    p->BaseRec = s.Base1;
    p->AltezzaRec = s.Alt1;
    p->RanghiRec = s.Ranghi;
    p->PassoAletteRec = s.PassoAlette;
    p->TipoBattRec = s.TipoBatt;
    p->TipoAlettaRec = s.TipoAletta;
    p->TipoTuboRec = s.TipoTubo;
    p->telaioRec = s.MATTELAIO;
    p->NCRIPRESA = s.NCMANDATA;
    p->CollRipresa = s.CollMandata;
}

void ImpostaGeometriaStandard(CBatteriaRecuperoSect& s) {
    const auto geometria = [](double altezza) -> short {
        const long h = std::lround(altezza);
        return h % 40 != 0 ? 2 : 94;
    };
    // The first tube and fin entries, with the items a page reads from them.
    const auto primoTubo = [&s](int g) {
        const std::vector<unsigned> tubi = VociTuboRecupero(s.marca, g);
        return tubi.empty() ? 0xFFFFFFFFu : tubi.front();
    };
    s.TipoBatt = geometria(s.Alt1);
    s.PassoAlette = PassiAletteRecupero(s.marca, s.TipoBatt).front();
    s.TipoTubo = 1;
    s.SELTUBO = primoTubo(s.TipoBatt);
    s.TipoAletta = 0;
    MemorizzaAletta(s, VoceAlettaRiga(s.marca, s.TipoBatt, s.PassoAlette, 0));
    s.MATTELAIO = 0;
    if (!s.TrovaPartner()) {
        s.TipoBattRec = geometria(s.AltezzaRec);
        s.PassoAletteRec = PassiAletteRecupero(s.marca, s.TipoBattRec).front();
        s.TipoTuboRec = 1;
        s.SELTUBOREC = primoTubo(s.TipoBattRec);
        s.TipoAlettaRec = 0;
        s.SELALETTAREC = VoceAlettaRiga(s.marca, s.TipoBattRec, s.PassoAletteRec, 0);
        s.telaioRec = 0;
    }
}

// ---- Minimum efficiency, glycol ---------------------------------------------------------------------------

double MinimoEfficienzaTier(const CBatteriaRecuperoSect& s) {
    return s.Offerta && s.Offerta->IsErP2016Valido() ? 68 : 63;
}

EfficienzaMinimaCoppia AggiornaEfficienzaMinima(CBatteriaRecuperoSect& s) {
    EfficienzaMinimaCoppia e;
    s.CalcoloValido = 0;
    if (GetLineaProdotto() == 2 || s.marca != 1 || !s.IsErP()) {
        s.EFFMIN = 0;
        return e;
    }
    s.EFFMIN = MinimoEfficienzaTier(s);
    e.mostrata = true;
    e.testo = theTextTable.Text(131018);
    ReplaceText(QStringLiteral("(V1)"), e.testo, FormatNumber(s.EFFMIN, 0));
    return e;
}

bool CorreggiEfficienzaMinima(CBatteriaRecuperoSect& s, double x) {
    double valore = std::isfinite(x) ? x : 0;
    if (GetLineaProdotto() == 2 || !s.IsErP()) {
        valore = 0;
    } else {
        if (valore > 100) valore = 100;
        const double minimo = MinimoEfficienzaTier(s);
        if (valore < minimo) valore = minimo;
    }
    s.EFFMIN = valore;
    return valore != x;
}

bool LimitaGlicole(CBatteriaRecuperoSect& s) {
    const double massimo = GetConfigNumber(QStringLiteral("PERC_MAX_GLICOLE"));
    const double limite = massimo > 0 ? massimo : 100;
    const double prima = s.PercGlicole;
    if (!std::isfinite(s.PercGlicole) || s.PercGlicole <= 0)
        s.PercGlicole = 0;
    else if (s.PercGlicole > limite)
        s.PercGlicole = limite;
    return s.PercGlicole != prima;
}

// ---- Hints ------------------------------------------------------------------------------------------------

CBattRecHint HintGeometria(CBatteriaRecuperoSect& s, bool riga2, bool daRanghi) {
    CBattRecHint h;
    CBatteriaRecuperoSect* p = s.TrovaPartner();
    h.posizione = std::int16_t(p ? p->Posizione : -1);
    h.riga = riga2 ? 0 : 1;
    if (riga2) {
        h.geometria = s.TipoBattRec;
        h.passo = s.PassoAletteRec;
        h.catalogo = s.SELBATTABELLAREC;
        return h;
    }
    h.geometria = s.TipoBatt;
    h.passo = s.PassoAlette;
    h.catalogo = s.SELBATTABELLA;
    if (p && !p->IsValida() && s.TipoRecupero == CBatteriaRecuperoSect::kRuoloEsterna) {
        h.ranghi = s.Ranghi;
        if (daRanghi)
            s.RanghiRec = s.Ranghi;
        else
            s.TipoBattRec = s.TipoBatt;
    }
    return h;
}

EsitoHintGeometria RiceviHintGeometria(CBatteriaRecuperoSect& s, const CBattRecHint& h, int ruolo,
                                       bool* ruoloCambiato) {
    if (ruoloCambiato) *ruoloCambiato = false;
    if (h.posizione != s.Posizione) return EsitoHintGeometria::Ignorato;
    const auto passoInLista = [&](int geometria) {
        const std::vector<double> passi = PassiAletteRecupero(s.marca, geometria);
        return std::any_of(passi.begin(), passi.end(),
                           [&](double x) { return std::abs(x - h.passo) < 1e-9; });
    };
    if (s.IsValida() || ruolo == CBatteriaRecuperoSect::kRuoloEsterna || h.ranghi == -1) {
        if (h.riga == 1) {
            s.TipoBattRec = h.geometria;
            if (h.catalogo >= 0) s.SELBATTABELLAREC = h.catalogo;
            if (h.ranghi != -1) s.RanghiRec = h.ranghi;
            if (h.passo > 0 && passoInLista(s.TipoBattRec)) s.PassoAletteRec = h.passo;
            return EsitoHintGeometria::Riga2;
        }
        s.TipoBatt = h.geometria;
        if (h.catalogo >= 0) s.SELBATTABELLA = h.catalogo;
        if (h.ranghi != -1) s.Ranghi = h.ranghi;
        return EsitoHintGeometria::Riga1;
    }
    // A section not yet valid takes the sender's coil for both rows.
    if (ruolo == CBatteriaRecuperoSect::kRuoloNonScelto) {
        s.TipoRecupero = CBatteriaRecuperoSect::kRuoloRipresa;
        if (ruoloCambiato) *ruoloCambiato = true;
    }
    s.Ranghi = s.RanghiRec = h.ranghi;
    s.TipoBatt = s.TipoBattRec = h.geometria;
    if (h.passo > 0 && passoInLista(s.TipoBattRec)) s.PassoAletteRec = h.passo;
    return EsitoHintGeometria::Adottato;
}

CBattRecHint HintOpzioni(const CBatteriaRecuperoSect& s) {
    CBattRecHint h(s.Fuoritutto != 0);
    h.nonEurovent = s.NOEUROVENT ? 1 : 0;
    return h;
}

void RiceviHintOpzioni(CBatteriaRecuperoSect& s, const CBattRecHint& h) {
    s.Fuoritutto = h.fuoritutto;
    s.NOEUROVENT = h.nonEurovent;
}

bool RiceviHintCalcolata(const CBatteriaRecuperoSect&, int ruolo) {
    return ruolo == CBatteriaRecuperoSect::kRuoloRipresa;
}

std::optional<EsitoCalcoloRecupero> RiceviHintDaCalcolare(CBatteriaRecuperoSect& s, int ruolo,
                                                          IVistaRecupero* vista,
                                                          const OpzioniCalcoloRecupero& opzioni) {
    if (ruolo != CBatteriaRecuperoSect::kRuoloEsterna) return std::nullopt;
    return CalcolaCoppia(s, vista, opzioni);
}

// ---- Without views
// -----------------------------------------------------------------------------------------

namespace {

// A coil made without its page has no fin item: it takes the item of its
// fin entry in the list the page would show it.
void AlettaPredefinita(CBatteriaRecuperoSect& s) {
    if (s.TipoAl < 0 || s.SelAletta < 0)
        MemorizzaAletta(s, VoceAlettaRiga(s.marca, s.TipoBatt, s.PassoAlette, s.TipoAletta));
    if (s.SELALETTAREC == 0xFFFFFFFFu)
        s.SELALETTAREC = VoceAlettaRiga(s.marca, s.TipoBattRec, s.PassoAletteRec, s.TipoAlettaRec);
}

} // namespace

bool CalcolaCoppieDellUnita(COffer& unita, QStringList* motivi) {
    bool tutte = true;
    for (CBaseSect* b : unita.ListaSezioni) {
        auto* s = dynamic_cast<CBatteriaRecuperoSect*>(b);
        if (!s || s->TipoRecupero == CBatteriaRecuperoSect::kRuoloNonScelto) continue;
        CBatteriaRecuperoSect* p = s->TrovaPartner();
        // A two-section pair is calculated from its outdoor coil.
        if (p && s->TipoRecupero != CBatteriaRecuperoSect::kRuoloEsterna) continue;
        AlettaPredefinita(*s);
        if (p) AlettaPredefinita(*p);
        OpzioniCalcoloRecupero o;
        o.ricalcoloMassivo = true;
        int codice = 0, rifiuto = 0;
        o.codice = &codice;
        o.testo = &rifiuto;
        const EsitoCalcoloRecupero esito = CalcolaCoppia(*s, nullptr, o);
        if (esito == EsitoCalcoloRecupero::Calcolata) continue;
        tutte = false;
        QString perche = theTextTable.TextOr(
            38340, QStringLiteral("Coil not calculated: its price, weight and finned sizes are not known"));
        int testo = codice != 0 ? coilcalc::TestoDelCodice(codice, true) : 0;
        if (testo <= 0) testo = rifiuto;
        if (testo > 0) perche += QStringLiteral(": ") + theTextTable.Text(testo).trimmed();
        s->SetStatoPrezzoBatteria(StatoPrezzoBatteria::NonCalcolato, perche);
        if (p) p->SetStatoPrezzoBatteria(StatoPrezzoBatteria::NonCalcolato, perche);
        if (motivi)
            motivi->append(QStringLiteral("pos %1: pair not calculated (%2, code %3, text %4)")
                               .arg(s->Posizione)
                               .arg(int(esito))
                               .arg(codice)
                               .arg(rifiuto));
    }
    return tutte;
}

} // namespace zan
