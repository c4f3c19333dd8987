// The sound levels, the casing attenuation and the Ecodesign data sheet of
// the printed offer. The Ecodesign figures are those the last pricing left
// in the unit's record (DatiErP and the efficiencies and limits beside it);
// the tier checks are run again where a code asks for their answer.
#include "casing/ErpData.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "offer/OfferPrintTexts.h"
#include "offer/Prezzi.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTypes.h"

#include <array>

namespace zan {

using namespace stampa;

namespace {

bool IsScambiatore(const CBaseSect* s) {
    return s && (s->IdSezione == SezRecuperatoreStatico || s->IdSezione == SezRecuperatoreRotativo);
}

const IVentilatoreErP* DatiVentilatore(const CBaseSect* s) {
    return dynamic_cast<const IVentilatoreErP*>(s);
}

bool IsZiehlSerie2(const CBaseSect* s) {
    const IVentilatoreErP* f = DatiVentilatore(s);
    return f && f->IsZiehlSerie2();
}

QString Percento1(double v) {
    return QString::asprintf("%.1f %%", v);
}

// The unit's Ecodesign record as the last pricing left it. The tier checks
// that some codes ask for work in the record; it is put back after each, so
// that every code prints the same record whatever the layout's order.
class RecordErPSalvato {
public:
    explicit RecordErPSalvato(COffer& o)
        : o_(o), dati_(o.DatiErP), efficienza_(o.EfficienzaErP), limite2016_(o.LimiteSFP2016),
          limite2018_(o.LimiteSFP2018), batterie_(o.NumBatterieRecuperoErP), target_(o.RendimentoTargetErP),
          rendimento_(o.RendimentoVentilatoreErP) {}
    ~RecordErPSalvato() {
        o_.DatiErP = dati_;
        o_.EfficienzaErP = efficienza_;
        o_.LimiteSFP2016 = limite2016_;
        o_.LimiteSFP2018 = limite2018_;
        o_.NumBatterieRecuperoErP = batterie_;
        o_.RendimentoTargetErP = target_;
        o_.RendimentoVentilatoreErP = rendimento_;
    }
    RecordErPSalvato(const RecordErPSalvato&) = delete;
    RecordErPSalvato& operator=(const RecordErPSalvato&) = delete;

private:
    COffer& o_;
    std::array<double, 13> dati_;
    double efficienza_, limite2016_, limite2018_;
    int batterie_;
    double target_, rendimento_;
};

// The sound levels: blocks 0 to 4 of the noise table, bands 1 to 8 and the
// totals (blocks 2 and 3 are the return line's), and the casing's attenuation.
bool TestoRumore(COffer& o, int codice, bool ripresa, QString& v) {
    const auto livello = [&](int blocco, int valore) {
        if ((blocco == 2 || blocco == 3) && !ripresa) return QString();
        const double x = o.TabellaRumore[size_t(blocco)][size_t(valore)];
        return x > 0 ? FormatNumber(RoundTo(x, 0), 0) : QString();
    };
    const struct { int primo, blocco; } bande[] = {{431, 0}, {339, 1}, {347, 2}, {355, 3}, {363, 4}};
    for (const auto& b : bande)
        if (codice >= b.primo && codice < b.primo + 8) {
            v = livello(b.blocco, codice - b.primo);
            return true;
        }
    if (codice >= 371 && codice <= 375) {
        v = livello(codice - 371, 8);
        return true;
    }
    if (codice >= 130 && codice <= 137) {
        // The casing's attenuation by the unit's panel code (the noise rows of section 34).
        CPrezzi rs;
        if (rs.Open(QStringLiteral("SELECT * FROM ATTENUAZIONI_SEZ WHERE IDSEZIONE = 34 AND CODICE = ?"), 0,
                    {o.ComponentiStruttura[4].Codice}) &&
            rs.HasRow())
            v = F0(rs.GetDouble(codice - 127));
        return true;
    }
    return false;
}

// The Ecodesign data sheet of a unit: its codes by topic, each answering
// true when the code is its own.
class SchedaEcodesign {
public:
    SchedaEcodesign(COffer& o, bool ripresa)
        : o_(o), ripresa_(ripresa), si_(Testo(911132)), no_(Testo(911133)), sfp_(o.DatiErP[12]),
          divisione_(o.PosRipresa >= 0 ? o.GetSezione(o.PosRipresa) : nullptr),
          target2016_(o.RendimentoTargetErP > 0 ? o.RendimentoTargetErP - 7 : 0) {}

    bool TestoDelCodice(int codice, QString& v) const {
        return Recupero(codice, v) || Ventilatori(codice, v) || Livelli(codice, v) || Progetto(codice, v);
    }

private:
    COffer& o_;
    const bool ripresa_;
    const QString si_, no_;
    const double sfp_;
    CBaseSect* const divisione_;
    // The 2016 fan-efficiency target lies seven points below the 2018 one.
    const double target2016_;

    QString siNo(bool b) const { return b ? si_ : no_; }
    // A unit with heat recovery (IsUnitaConRecupero counts its recovery coils).
    bool conRecupero() const { return o_.IsUnitaConRecupero() == 1; }
    // The recovery kind: 1 an exchanger or another recovery, 2 the pair of
    // run-around coils.
    int tipoRecupero() const {
        if (!conRecupero()) return 0;
        for (const CBaseSect* s : o_.ListaSezioni)
            if (IsScambiatore(s)) return 1;
        return o_.NumBatterieRecuperoErP == 2 ? 2 : 1;
    }
    bool recuperoCompleto() const {
        const bool miscela = divisione_ && divisione_->IdSezione == SezCameraMiscela3;
        return IsScambiatore(divisione_) || ((miscela || ripresa_) && tipoRecupero() == 2);
    }
    bool piastraSenzaRicircolo() const {
        return divisione_ && divisione_->IdSezione == SezRecuperatoreStatico &&
               divisione_->GetValoreAccessorio(89) == 236;
    }

    bool Recupero(int codice, QString& v) const;
    bool Ventilatori(int codice, QString& v) const;
    bool Livelli(int codice, QString& v) const;
    bool Progetto(int codice, QString& v) const;
};

// The heat recovery: kind, efficiency and its limits.
bool SchedaEcodesign::Recupero(int codice, QString& v) const {
    switch (codice) {
    case 9103:
        v = Testo(911101) + u';' + Testo(conRecupero() ? 911103 : 911102);
        return true;
    case 9106:
        v = conRecupero() ? Testo(recuperoCompleto() ? 911135 : 911136) : QStringLiteral("/");
        return true;
    case 9107:
        v = conRecupero() ? Percento1(o_.EfficienzaErP) : QStringLiteral("/");
        return true;
    case 9125:
        v = F0(o_.EfficienzaErP);
        return true;
    case 9200:
        v = conRecupero() ? siNo(recuperoCompleto()) : QStringLiteral("/");
        return true;
    case 9201:
        v = Testo(GetLineaProdotto() != 2 && piastraSenzaRicircolo() ? 911136 : 911135);
        return true;
    case 9202:
        if (piastraSenzaRicircolo()) v = Testo(911137);
        return true;
    case 9203:
    case 9213:
    case 9204:
    case 9214: {
        const bool batterie = tipoRecupero() == 2;
        const double limite = codice == 9203 || codice == 9213 ? (batterie ? 63 : 67) : (batterie ? 68 : 73);
        v = codice == 9213 || codice == 9214 ? Percento1(limite) : siNo(o_.EfficienzaErP >= limite);
        return true;
    }
    default:
        return false;
    }
}

// The fans: controls, powers, pressures and efficiencies of the supply and
// the return fan.
bool SchedaEcodesign::Ventilatori(int codice, QString& v) const {
    switch (codice) {
    case 9112: {
        int scelto = 0;
        for (const CBaseSect* s : o_.ListaSezioni) {
            if (!s || s->IdSezione != SezVentilatore) continue;
            if (IsZiehlSerie2(s) && scelto != 911128 && scelto != 911129) {
                scelto = 911130;
                continue;
            }
            const int opzione = s->GetValoreAccessorio(204);
            if (opzione == 565) {
                scelto = 911131;
                break;
            }
            if (opzione == 566)
                scelto = 911128;
            else if (opzione == 673 && scelto != 911128)
                scelto = 911129;
        }
        if (scelto) v = Testo(scelto);
        return true;
    }
    case 9113:
        for (const CBaseSect* s : o_.ListaSezioni)
            if (s && s->IdSezione == SezVentilatore && s->GetValoreAccessorio(204) == 565 &&
                !IsZiehlSerie2(s)) {
                v = Testo(911134);
                break;
            }
        return true;
    case 9114:
        v = QString::asprintf("%.1f", o_.DatiErP[6]);
        return true;
    case 9116:
        // The fan system's efficiency of each side: air power over absorbed
        // power, a ratio (0.56, not 56 %).
        v = QString::asprintf("%.2f", o_.DatiErP[5]);
        return true;
    case 9118:
        v = F0(o_.DatiErP[7]);
        return true;
    case 9120:
        v = F0(o_.DatiErP[4]);
        return true;
    case 9115:
    case 9117:
    case 9119:
    case 9121:
    case 17080:
        if (!ripresa_) return true;
        if (codice == 9115) v = QString::asprintf("%.1f", o_.DatiErP[10]);
        if (codice == 9117) v = QString::asprintf("%.2f", o_.DatiErP[9]);
        if (codice == 9119) v = F0(o_.DatiErP[11]);
        if (codice == 9121) v = F0(o_.DatiErP[8]);
        if (codice == 17080) v = Testo(44010);
        return true;
    case 9122:
        v = Percento1(o_.RendimentoVentilatoreErP);
        return true;
    case 9123:
        v = Percento1(o_.RendimentoTargetErP);
        return true;
    case 9124:
        v = QString::asprintf("%.0f %%", target2016_);
        return true;
    case 9128:
        v = siNo(o_.RendimentoVentilatoreErP >= o_.RendimentoTargetErP);
        return true;
    case 9129:
        v = siNo(o_.RendimentoVentilatoreErP >= target2016_);
        return true;
    default:
        return false;
    }
}

// The specific fan power, its 2016 and 2018 limits and the Ecodesign tiers.
// While a filter's reference pressure drop is missing the figures leave the
// filter out: the sheet then states no SFPint, and claims no tier the unit
// would reach only by them (a unit that fails for another reason, its
// recovery or its fans, still reads as not compliant).
bool SchedaEcodesign::Livelli(int codice, QString& v) const {
    switch (codice) {
    case 9104:
    case 9105:
    case 9205:
    case 9206:
    case 9207:
        if (!IsPerditaFiltriErPMancante(o_)) break;
        v = QStringLiteral("/");
        return true;
    case 9208:
    case 9209:
    case 911112:
    case 911115:
    case 911116:
    case 911117:
        if (o_.GetLivelloErP() == 0 || !IsPerditaFiltriErPMancante(o_)) break;
        if (codice == 911115 || codice == 911116)
            v = Testo(codice == 911115 ? 911151 : 911152);
        else if (codice == 9208 || codice == 9209)
            v = QStringLiteral("/");
        return true;
    default:
        break;
    }
    switch (codice) {
    case 9104:
    case 9105:
        v = sfp_ > 0 ? F0(codice == 9104 ? o_.LimiteSFP2016 : o_.LimiteSFP2018) : QStringLiteral("/");
        return true;
    case 9205:
        v = sfp_ > 0 ? F0(sfp_) : QStringLiteral("/");
        return true;
    case 9206:
        v = sfp_ > 0 && !o_.IsErP2016Valido() ? siNo(o_.CheckErP2016()) : QStringLiteral("/");
        return true;
    case 9207:
        v = sfp_ > 0 ? siNo(o_.CheckErP2018()) : QStringLiteral("/");
        return true;
    case 9208: {
        const short l = o_.GetLivelloErP();
        v = l > 0 ? (o_.IsErP2016Valido() ? QStringLiteral("/") : si_) : no_;
        return true;
    }
    case 9209:
        v = siNo(o_.GetLivelloErP() > 1);
        return true;
    case 9210:
        // The filter kinds' warning option is their own; without it no filter
        // has the option chosen.
        v = Testo(911135);
        return true;
    case 9211:
    case 9212:
        v = si_;
        return true;
    case 911111:
        v = Testo(911111);
        return true;
    case 911112:
        if (o_.GetLivelloErP() == 2) v = Testo(911112);
        return true;
    case 911115: {
        if (!o_.ECO) {
            v = QStringLiteral(" ");
            return true;
        }
        const short l = o_.GetLivelloErP();
        if (l == 1 && !o_.IsErP2016Valido())
            v = Testo(911111);
        else if (l == 2)
            v = Testo(911112);
        else if (l == 0)
            v = Testo(911113);
        return true;
    }
    case 911116: {
        if (!o_.ECO) return true;
        const short l = o_.GetLivelloErP();
        if (l == 1 && !o_.IsErP2016Valido())
            v = Testo(911139);
        else if (l == 2)
            v = Testo(o_.IsErP2016Valido() ? 911150 : 911140);
        else if (l == 0)
            v = Testo(911138);
        return true;
    }
    case 911117:
        if (o_.GetLivelloErP() == 2) v = Testo(911148);
        return true;
    default:
        return false;
    }
}

// The air flow, the design location and the Eurovent figures.
bool SchedaEcodesign::Progetto(int codice, QString& v) const {
    switch (codice) {
    case 9108:
    case 9109:
        v = QStringLiteral("/");
        return true;
    case 9110:
        v = QString::number(o_.GetPortata(99));
        return true;
    case 575: {
        const double x = o_.GetValoreRecuperoPosRipresa(true, QString());
        v = x > 0 ? QString::asprintf("%.2f", x) : QStringLiteral("-");
        return true;
    }
    case 576:
        v = Testo(110280);
        return true;
    case 577:
        v = QString::asprintf("%.2f", sfp_);
        return true;
    case 5711:
    case 5712:
    case 5713:
        if (o_.TEMPDRYSUM != -99)
            v = QString::asprintf("%.1f", codice == 5711   ? o_.TEMPDRYSUM
                                          : codice == 5712 ? o_.TEMPDEWSUM
                                                           : o_.TEMPWETSUM);
        return true;
    case 5714:
        if (o_.TEMPDRYSUM != -99) o_.GetLocalitaProgetto(v, 0);
        return true;
    case 5715:
        // The Eurovent power ratio of winter and, with a summer design
        // condition, of summer.
        v = QString::asprintf("%.2f", o_.Eurovent.Risultati[0][12]) +
            (o_.TEMPDRYSUM == -99 ? QStringLiteral("/N.C.")
                                  : QString::asprintf("/%.2f", o_.Eurovent.Risultati[1][12]));
        return true;
    case 5716:
        // Supply and return face velocity, then recovery efficiency, of the
        // winter rating.
        v = FormatNumber(o_.Eurovent.Ingressi[0][9], 2) + u'/' + FormatNumber(o_.Eurovent.Ingressi[0][10], 2);
        return true;
    case 5717:
        v = FormatNumber(o_.Eurovent.Ingressi[0][8], 2) + u'/' + FormatNumber(o_.Eurovent.Ingressi[0][18], 2);
        return true;
    default:
        return false;
    }
}

} // namespace

bool COffer::TestiStampaEcodesign(int codice, QString& v) {
    const bool ripresa = PosRipresa != -1 || HasRipresa();
    if (TestoRumore(*this, codice, ripresa, v)) return true;
    // The tier checks that some codes run work in the unit's record; it is
    // put back once the code's text is had.
    const RecordErPSalvato record(*this);
    return SchedaEcodesign(*this, ripresa).TestoDelCodice(codice, v);
}

} // namespace zan
