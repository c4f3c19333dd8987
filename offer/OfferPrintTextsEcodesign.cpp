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

} // namespace

bool COffer::TestiStampaEcodesign(int codice, QString& v) {
    const bool ripresa = PosRipresa != -1 || HasRipresa();
    // Sound levels: blocks 0 to 4 of the noise table, bands 1 to 8 and the
    // total; blocks 2 and 3 are the return line's.
    const auto livello = [&](int blocco, int valore) {
        if ((blocco == 2 || blocco == 3) && !ripresa) return QString();
        const double x = TabellaRumore[size_t(blocco)][size_t(valore)];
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
                    {ComponentiStruttura[4].Codice}) &&
            rs.HasRow())
            v = F0(rs.GetDouble(codice - 127));
        return true;
    }

    const RecordErPSalvato record(*this);
    const QString si = Testo(911132), no = Testo(911133);
    const auto siNo = [&](bool b) { return b ? si : no; };
    const double sfp = DatiErP[12];
    CBaseSect* divisione = PosRipresa >= 0 ? GetSezione(PosRipresa) : nullptr;
    // A unit with heat recovery (IsUnitaConRecupero counts its recovery coils).
    const auto conRecupero = [&] { return IsUnitaConRecupero() == 1; };
    // The recovery kind: 1 an exchanger or another recovery, 2 the pair of
    // run-around coils.
    const auto tipoRecupero = [&] {
        if (!conRecupero()) return 0;
        for (const CBaseSect* s : ListaSezioni)
            if (IsScambiatore(s)) return 1;
        return NumBatterieRecuperoErP == 2 ? 2 : 1;
    };
    const auto recuperoCompleto = [&] {
        const bool miscela = divisione && divisione->IdSezione == SezCameraMiscela3;
        return IsScambiatore(divisione) || ((miscela || ripresa) && tipoRecupero() == 2);
    };
    const auto piastraSenzaRicircolo = [&] {
        return divisione && divisione->IdSezione == SezRecuperatoreStatico &&
               divisione->GetValoreAccessorio(89) == 236;
    };
    // The 2016 fan-efficiency target lies seven points below the 2018 one.
    const double target2016 = RendimentoTargetErP > 0 ? RendimentoTargetErP - 7 : 0;
    switch (codice) {
    case 9103:
        v = Testo(911101) + u';' + Testo(conRecupero() ? 911103 : 911102);
        return true;
    case 9104:
    case 9105:
        v = sfp > 0 ? F0(codice == 9104 ? LimiteSFP2016 : LimiteSFP2018) : QStringLiteral("/");
        return true;
    case 9106:
        v = conRecupero() ? Testo(recuperoCompleto() ? 911135 : 911136) : QStringLiteral("/");
        return true;
    case 9107:
        v = conRecupero() ? Percento1(EfficienzaErP) : QStringLiteral("/");
        return true;
    case 9108:
    case 9109:
        v = QStringLiteral("/");
        return true;
    case 9110:
        v = QString::number(GetPortata(99));
        return true;
    case 9112: {
        int scelto = 0;
        for (const CBaseSect* s : ListaSezioni) {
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
        for (const CBaseSect* s : ListaSezioni)
            if (s && s->IdSezione == SezVentilatore && s->GetValoreAccessorio(204) == 565 &&
                !IsZiehlSerie2(s)) {
                v = Testo(911134);
                break;
            }
        return true;
    case 9114:
        v = QString::asprintf("%.1f", DatiErP[6]);
        return true;
    case 9116:
        v = QString::asprintf("%.2f", DatiErP[5]);
        return true;
    case 9118:
        v = F0(DatiErP[7]);
        return true;
    case 9120:
        v = F0(DatiErP[4]);
        return true;
    case 9115:
    case 9117:
    case 9119:
    case 9121:
    case 17080:
        if (!ripresa) return true;
        if (codice == 9115) v = QString::asprintf("%.1f", DatiErP[10]);
        if (codice == 9117) v = QString::asprintf("%.2f", DatiErP[9]);
        if (codice == 9119) v = F0(DatiErP[11]);
        if (codice == 9121) v = F0(DatiErP[8]);
        if (codice == 17080) v = Testo(44010);
        return true;
    case 9122:
        v = Percento1(RendimentoVentilatoreErP);
        return true;
    case 9123:
        v = Percento1(RendimentoTargetErP);
        return true;
    case 9124:
        v = QString::asprintf("%.0f %%", target2016);
        return true;
    case 9125:
        v = F0(EfficienzaErP);
        return true;
    case 9128:
        v = siNo(RendimentoVentilatoreErP >= RendimentoTargetErP);
        return true;
    case 9129:
        v = siNo(RendimentoVentilatoreErP >= target2016);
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
        v = codice == 9213 || codice == 9214 ? Percento1(limite) : siNo(EfficienzaErP >= limite);
        return true;
    }
    case 9205:
        v = sfp > 0 ? F0(sfp) : QStringLiteral("/");
        return true;
    case 9206:
        v = sfp > 0 && !IsErP2016Valido() ? siNo(CheckErP2016()) : QStringLiteral("/");
        return true;
    case 9207:
        v = sfp > 0 ? siNo(CheckErP2018()) : QStringLiteral("/");
        return true;
    case 9208: {
        const short l = GetLivelloErP();
        v = l > 0 ? (IsErP2016Valido() ? QStringLiteral("/") : si) : no;
        return true;
    }
    case 9209:
        v = siNo(GetLivelloErP() > 1);
        return true;
    case 9210:
        // The filter kinds' warning option is their own; without it no filter
        // has the option chosen.
        v = Testo(911135);
        return true;
    case 9211:
    case 9212:
        v = si;
        return true;
    case 911111:
        v = Testo(911111);
        return true;
    case 911112:
        if (GetLivelloErP() == 2) v = Testo(911112);
        return true;
    case 911115: {
        if (!ECO) {
            v = QStringLiteral(" ");
            return true;
        }
        const short l = GetLivelloErP();
        if (l == 1 && !IsErP2016Valido())
            v = Testo(911111);
        else if (l == 2)
            v = Testo(911112);
        else if (l == 0)
            v = Testo(911113);
        return true;
    }
    case 911116: {
        if (!ECO) return true;
        const short l = GetLivelloErP();
        if (l == 1 && !IsErP2016Valido())
            v = Testo(911139);
        else if (l == 2)
            v = Testo(IsErP2016Valido() ? 911150 : 911140);
        else if (l == 0)
            v = Testo(911138);
        return true;
    }
    case 911117:
        if (GetLivelloErP() == 2) v = Testo(911148);
        return true;
    case 575: {
        const double x = GetValoreRecuperoPosRipresa(true, QString());
        v = x > 0 ? QString::asprintf("%.2f", x) : QStringLiteral("-");
        return true;
    }
    case 576:
        v = Testo(110280);
        return true;
    case 577:
        v = QString::asprintf("%.2f", sfp);
        return true;
    case 5711:
    case 5712:
    case 5713:
        if (TEMPDRYSUM != -99)
            v = QString::asprintf("%.1f", codice == 5711   ? TEMPDRYSUM
                                          : codice == 5712 ? TEMPDEWSUM
                                                           : TEMPWETSUM);
        return true;
    case 5714:
        if (TEMPDRYSUM != -99) GetLocalitaProgetto(v, 0);
        return true;
    case 5715:
        // The Eurovent power ratio of winter and, with a summer design
        // condition, of summer.
        v = QString::asprintf("%.2f", Eurovent.Risultati[0][12]) +
            (TEMPDRYSUM == -99 ? QStringLiteral("/N.C.")
                               : QString::asprintf("/%.2f", Eurovent.Risultati[1][12]));
        return true;
    case 5716:
        // Supply and return face velocity, then recovery efficiency, of the
        // winter rating.
        v = FormatNumber(Eurovent.Ingressi[0][9], 2) + u'/' + FormatNumber(Eurovent.Ingressi[0][10], 2);
        return true;
    case 5717:
        v = FormatNumber(Eurovent.Ingressi[0][8], 2) + u'/' + FormatNumber(Eurovent.Ingressi[0][18], 2);
        return true;
    default:
        return false;
    }
}

} // namespace zan
