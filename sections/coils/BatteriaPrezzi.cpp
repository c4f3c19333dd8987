// The coil's price items, article and production codes and component price.
#include "components/coilcalc/CoilComponent.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "foundation/util/Text.h"
#include "offer/Offer.h"
#include "platform/profile/Profile.h"
#include "sections/coils/BatteriaAttacchi.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/framework/SectionCatalogue.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace zan {

namespace {

// A size or pitch truncated to a whole number as it is written: 2.3 × 10 is
// 23 although the double's product is 22.999..., so a hair is added first.
int Tronca(double x) {
    // A value that is not finite cannot be converted to int, so it counts as 0. The added hair
    // points away from zero because trunc cuts towards it.
    if (!std::isfinite(x)) return 0;
    return int(std::trunc(x + (x >= 0 ? 1e-9 : -1e-9)));
}

// To the nearest whole number as it is written: 0.145 mm × 100 is 14.5,
// though its double is 14.4999...
int Arrotonda(double x) {
    // lround takes halves away from zero, so the 14.5 of a 0.145 mm fin becomes 15.
    return std::isfinite(x) ? int(std::lround(x + (x >= 0 ? 1e-9 : -1e-9))) : 0;
}

// The price factor of the coil price entry when the price list has no
// MOLTBATTDBM row.
constexpr double kFattoreSenzaRiga = 1.0001;
// The geometry that is never priced through the component (P60).
constexpr int kGeometriaP60 = 1;
constexpr double kPrezzoMinimo = 0.01;
// The evaporator's distributor values start at this position of the price
// request; position 90 carries its own value and the block ends at 99.
constexpr int kPrimoDistributore = 31;
constexpr int kPosizioneFissa = 90;

// Tube wall and material of the production code.
struct TuboProduzione {
    const char* materiale;
    int parete; // hundredths of a millimetre
};

// tipoTubo has two numberings: the condenser's 1 to 5 are the tubes that other sections number 7
// to 11. The geometry changes the wall of types 1 to 6 alone. An unknown type gives no material
// and wall 0.
TuboProduzione Tubo(int tipoSezione, int tipoTubo, int tipoBatt) {
    const bool p3012 = tipoBatt == 2, p25 = tipoBatt == 113;
    if (tipoSezione == SezBatteriaCond) {
        switch (tipoTubo) {
        case 1:
            return {"FE", 150};
        case 2:
            return {"I4", 60};
        case 3:
            return {"I4", 100};
        case 4:
            return {"I6", 60};
        case 5:
            return {"I6", 100};
        default:
            return {"", 0};
        }
    }
    switch (tipoTubo) {
    case 1:
        // On P25 the wall of this tube also depends on the section: 0.50 mm in an evaporator and
        // 0.30 mm elsewhere.
        return {"CU", p3012 ? 35 : p25 ? (tipoSezione == SezBatteriaEvap ? 50 : 30) : 40};
    case 2:
        return {"CU", p3012 ? 40 : p25 ? 50 : 75};
    case 3:
        return {"CU", p3012 ? 60 : 100};
    case 4:
        return {"CS", p3012 ? 35 : 40};
    case 5:
        return {"CS", p3012 ? 40 : 75};
    case 6:
        return {"CS", p3012 ? 60 : 100};
    case 7:
        return {"FE", 150};
    case 8:
        return {"I4", 60};
    case 9:
        return {"I4", 100};
    case 10:
        return {"I6", 60};
    case 11:
        return {"I6", 100};
    default:
        return {"", 0};
    }
}

const char* MaterialeAletta(int tipoAl) {
    switch (tipoAl) {
    case 1:
        return "AL";
    case 2:
        return "AP";
    case 3:
        return "CU";
    case 4:
        return "CS";
    default:
        return "";
    }
}

// Frame materials count from 0, fin materials from 1. The same numbers select the rows of the
// frame code table in CodiceTelaio.
const char* MaterialeTelaio(int materiale) {
    switch (materiale) {
    case 0:
        return "FZ";
    case 1:
        return "I4";
    case 2:
        return "I6";
    case 3:
        return "AL";
    default:
        return "";
    }
}

// Geometry 94 has no case of its own: it and any unlisted number take 4016.
const char* CodiceGeometria(int tipoBatt) {
    switch (tipoBatt) {
    case 1:
        return "6016";
    case 113:
        return "2510";
    case 2:
        return "3012";
    case 13:
        return "3016";
    default:
        return "4016";
    }
}

// The material number of the tubes in the price request.
int MaterialeTuboPrezzo(int tipoSezione, int tipoTubo) {
    // Follows the two tube numberings of Tubo: type 1 on a condenser and type 7 elsewhere both
    // give 6. CU, CS and unknown tubes share 1. These numbers are not the codes CodiceTubo
    // returns.
    if (tipoSezione == SezBatteriaCond) {
        if (tipoTubo == 1) return 6;
        if (tipoTubo == 2 || tipoTubo == 3) return 3;
        if (tipoTubo == 4 || tipoTubo == 5) return 17;
        return 1;
    }
    if (tipoTubo == 7) return 6;
    if (tipoTubo == 8 || tipoTubo == 9) return 3;
    if (tipoTubo == 10 || tipoTubo == 11) return 17;
    return 1;
}

// The groups of the coil's bill-of-materials elements.
constexpr int kGruppoSeparatore = 100;
// modo matters just for sections that are neither evaporator nor condenser.
int GruppoBatteria(int tipoSezione, int modo) {
    if (tipoSezione == SezBatteriaEvap) return 101;
    if (tipoSezione == SezBatteriaCond) return 102;
    return modo == 1 ? 104 : 103;
}

QString TestoStampa(int id) {
    QString t;
    thePrintTextTable.GetText(id, t);
    return t;
}

// A reason of a coil without a price, in the screen language.
QString Motivo(int id, const char* testo) {
    // Callers fill the %1 and %2 marks with arg, so a translated text in the table has to carry
    // the same marks as the fallback.
    return theTextTable.TextOr(id, QString::fromUtf8(testo));
}

QString TestoVideo(int id) {
    QString t;
    theTextTable.GetText(id, t);
    return t;
}

// The program folder the coil's price copy lies below: Path\Installation
// of the unit's profile (start-up writes the program's folder there), or
// the working folder. The process's current folder is only read.
QString CartellaProgramma(const COffer* offerta) {
    const IImpostazioniOfferta* imp = offerta ? offerta->Impostazioni() : nullptr;
    const QString stored = imp ? imp->Cartella(QStringLiteral("Installation"), QString()) : QString();
    const QString corrente = QDir::currentPath();
    return stored.trimmed().isEmpty() ? corrente : resolveFolder(stored, corrente);
}

} // namespace

// Values 5 to 8 repeat the materials of 1 to 4. BuildPrezzi tells the two special results apart: 0
// leaves the separator item at price zero, -1 makes its price a failed one.
int CBatteriaSect::MaterialeSeparatore(int separatore) {
    switch (separatore) {
    case 0:
    case 1:
    case 5:
        return 0;
    case 2:
    case 6:
        return 3;
    case 3:
    case 7:
        return 1;
    case 4:
    case 8:
        return 2;
    default:
        return -1;
    }
}

// The index counts from 0 as in the tube list, and the wall comes back in millimetres. On a
// condenser, index 1 is type 2: code 2 and 0.60 mm; on other sections it is code 0 and 0.75 mm.
void CBatteriaSect::CodiceTubo(int indiceTubo, int tipoSezione, int& tipo, double& spessore) {
    const int t = indiceTubo + 1; // TipoTubo
    if (tipoSezione == SezBatteriaCond) {
        tipo = t == 1 ? 4 : (t == 2 || t == 3) ? 2 : (t == 4 || t == 5) ? 3 : 0;
    } else if (t >= 1 && t <= 3) {
        tipo = 0;
    } else if (t >= 4 && t <= 6) {
        tipo = 1;
    } else if (t == 7) {
        tipo = 4;
    } else if (t == 8 || t == 9) {
        tipo = 2;
    } else if (t == 10 || t == 11) {
        tipo = 3;
    } else {
        // An unknown type shares code 0 with types 1 to 3; its wall of 0 is what sets it apart.
        tipo = 0;
    }
    // The wall of the tube on the geometries other than P3012 and P25.
    spessore = Tubo(tipoSezione, t, 94).parete / 100.0;
}

// The result is -1 for an unknown material, for a thickness outside the five columns and for a
// pair the table marks -1. Aluminium at 2.5 mm gives 40, but at 1.5 mm it gives -1.
short CBatteriaSect::CodiceTelaio(int materiale, double spessore) {
    static constexpr double kSpessori[] = {1.5, 2.0, 2.5, 3.0, 4.0};
    static constexpr short kCodici[4][5] = {
        {11, 12, 13, 14, 43}, // galvanised steel
        {16, 17, 18, 39, 41}, // stainless 304
        {25, 36, 37, 38, 42}, // stainless 316L
        {-1, 15, 40, -1, -1}, // aluminium
    };
    // Has to come before the loop, since materiale indexes the table directly.
    if (materiale < 0 || materiale > 3 || !std::isfinite(spessore)) return -1;
    for (int i = 0; i < 5; ++i)
        if (std::fabs(spessore - kSpessori[i]) < 1e-6) return kCodici[materiale][i];
    return -1;
}

// The field widths are minimums, so a larger number lengthens the code. A cold coil of geometry 94
// with 4 rows, 20 tubes, length 1500, pitch 2.5, side S, 10 circuits and standard materials reads
// "BAT P4016A04R20T150025S010C NR".
QString CBatteriaSect::CodiceArticolo() const {
    // The temperature is tested before the section kind, so a heating coil with Tlin at 120 gets S
    // and not A.
    const QString fluido = Tlin > 100 ? QStringLiteral("S")
                           : (IdSezione == SezBatteriaFredda || IdSezione == SezBatteriaCalda ||
                              IdSezione == SezBatteriaRecupero)
                               ? QStringLiteral("A")
                           : IdSezione == SezBatteriaEvap ? QStringLiteral("E")
                                                          : QStringLiteral("V");
    const QString passo =
        TUBOLISCIO ? QStringLiteral("--") : QString::asprintf("%02d", Tronca(PassoAlette * 10));
    const int mano = Offerta ? Offerta->GetLatoAttacchi() : 0;
    const int lato = GetLatoCollegamento();
    // S needs the coil's side and the offer's side to be both 0 or both 1; any other pair gives D.
    // Without an offer its side counts as 0.
    const QString latoTesto =
        (lato == 0 && mano == 0) || (lato == 1 && mano == 1) ? QStringLiteral("S") : QStringLiteral("D");
    const QString esecuzione =
        TipoTubo == 1 && TipoAl == 1 && MATTELAIO == 0 ? QStringLiteral("NR") : QStringLiteral("SP");
    // The tube count is height over tube pitch, cut to a whole number; the hair in Tronca keeps a
    // quotient of 24.9999999999 at 25.
    return QString::asprintf("BAT P%s%s%02dR%02dT%04d%s%s%03dC %s", CodiceGeometria(TipoBatt),
                             qPrintable(fluido), int(Ranghi), Tronca(AltezzaAlettata / PassoTubi(TipoBatt)),
                             Tronca(LunghezzaAlettata), qPrintable(passo), qPrintable(latoTesto),
                             int(NCircuiti), qPrintable(esecuzione));
}

// The wall is taken for the coil's real geometry, whereas CodiceTubo uses that of geometry 94.
// With a 0.40 mm CU tube, a 0.15 mm AL fin, a 1.5 mm FZ frame and one connection the code starts
// "040CU15AL15FZ 1x".
QString CBatteriaSect::CodiceProduzione() {
    const TuboProduzione tubo = Tubo(IdSezione, TipoTubo, TipoBatt);
    const QString aletta =
        TUBOLISCIO ? QStringLiteral("--") : QString::asprintf("%02d", Arrotonda(SpessoreAletta * 100));
    const QString materialeAletta =
        TUBOLISCIO ? QStringLiteral("--") : QString::fromLatin1(MaterialeAletta(TipoAl));
    const bool doppio = Collin.contains(u'x') || Collout.contains(u'x');
    // A stored header count wins; without one, an x in either connection text means two.
    const int attacchi = NumCollettori != 0 ? NumCollettori : doppio ? 2 : 1;
    // The connection code: what follows the first x of the size text; an
    // inch size as its decimal text, any other as its outer diameter.
    auto codiceAttacco = [this](bool ingresso) {
        // An empty outlet text borrows the inlet's, but the diameter fallback below still asks for
        // the outlet's own.
        QString t = ingresso || Collout.isEmpty() ? Collin : Collout;
        const qsizetype x = t.indexOf(u'x');
        if (x >= 0) t = t.mid(x + 1);
        // For 2x3" the part after the x is 3", and the 3 before the inch mark is converted. When
        // PolliciDecimali gives no value, control falls through to the diameter.
        if (const qsizetype pollice = t.indexOf(u'"'); pollice >= 0)
            if (const auto decimale = PolliciDecimali(QStringView(t).left(pollice))) return *decimale;
        return QString::asprintf("%04d", Tronca(DiametroAttacco(ingresso)));
    };
    const QString ingresso = codiceAttacco(true), uscita = codiceAttacco(false);
    const QString valoreC = ValoreC > 0 ? QString::asprintf(" C%d", Arrotonda(ValoreC)) : QString();
    const bool pacco =
        IdSezione == SezBatteriaFredda || IdSezione == SezBatteriaCalda || IdSezione == SezBatteriaRecupero;
    // The recovery coil counts with the water coils here, while the price request puts it in kind
    // 3.
    const QString quote =
        pacco ? QString::asprintf(",X=%d,Y=%d", Arrotonda(ProfonditaPacco), Arrotonda(QuotaY)) : QString();
    // The arguments must keep the order of the format; the tube material appears twice, after the
    // wall and after the outlet. The frame thickness is in tenths of a millimetre.
    return QString::asprintf("%03d%s%s%s%2d%s %s%s-%s%s%s%s%s;", tubo.parete, tubo.materiale,
                             qPrintable(aletta), qPrintable(materialeAletta), Tronca(SpessoreTelaio * 10),
                             MaterialeTelaio(MATTELAIO), qPrintable(QString::asprintf("%01dx", attacchi)),
                             qPrintable(ingresso), qPrintable(uscita), tubo.materiale, qPrintable(valoreC),
                             qPrintable(QString::asprintf(" S=%d", int(Spessore))), qPrintable(quote));
}

// A row whose price does not convert to a finite number is treated like a missing row, so the
// request never receives such a factor.
double CBatteriaSect::FattorePrezzoBatteria() {
    const auto riga = theCatalogoSezioni().FindPrezzo(QStringLiteral("MOLTBATTDBM"));
    const double fattore = riga ? CurrencyToDouble(riga->prezzo) : kFattoreSenzaRiga;
    return std::isfinite(fattore) ? fattore : kFattoreSenzaRiga;
}

double CBatteriaSect::GetPrezzoComponente() {
    // A coil that is not calculated keeps that state whatever the price
    // entry answers; a calculated one records how its price went.
    const bool calcolato = m_statoPrezzoBatteria != StatoPrezzoBatteria::NonCalcolato;
    // All returns go through here so that price and state cannot disagree. An empty reason means
    // success and clears an earlier failure reason.
    auto esito = [&](double prezzo, const QString& motivo) {
        if (calcolato) {
            m_statoPrezzoBatteria =
                motivo.isEmpty() ? StatoPrezzoBatteria::Calcolato : StatoPrezzoBatteria::PrezzoFallito;
            m_motivoPrezzoBatteria = motivo;
        }
        return prezzo;
    };
    // Leaves before the request is built, so a P60 coil needs neither a frame code nor a readable
    // circuiting.
    if (TipoBatt == kGeometriaP60) return esito(kPrezzoMinimo, {});

    // Starts at all zeros; positions not set below are passed as 0.
    coilcalc::Richiesta r{};
    const bool evaporatore = IdSezione == SezBatteriaEvap;
    const bool acqua = IdSezione == SezBatteriaFredda || IdSezione == SezBatteriaCalda;
    int tipoTubo = 0;
    double parete = 0;
    // TipoTubo counts from 1 and CodiceTubo expects an index from 0.
    CodiceTubo(TipoTubo - 1, IdSezione, tipoTubo, parete);
    const short telaio = CodiceTelaio(MATTELAIO, SpessoreTelaio);
    const int indiceIngresso = IndiceAttacco(true), indiceUscita = IndiceAttacco(false);
    const bool uscitaDoppia = Collout.contains(u'x');
    r[0] = TipoBatt;
    r[1] = TUBOLISCIO ? 0 : TipoAl;
    r[2] = SpessoreAletta;
    r[3] = tipoTubo;
    r[4] = SpessoreTubo;
    r[5] = telaio;
    // An inlet index of 3 is sent as 2; -1 and 0 both become 0. The outlet further down keeps -1
    // instead of being raised to 0.
    r[6] = r[8] = std::max(indiceIngresso - 1, 0);
    r[7] = MaterialeTuboPrezzo(IdSezione, TipoTubo);
    // On cold and hot coils with TipoTubo 1 to 6 the frame decides: code 11, galvanised at 1.5 mm,
    // gives 6 and any other frame 17. In the remaining cases the tube's own number is repeated.
    r[9] = acqua && (tipoTubo == 0 || tipoTubo == 1) ? (telaio == 11 ? 6 : 17) : r[7];
    r[10] = r[12] = indiceUscita == -1 ? -1 : indiceUscita - 1;
    r[11] = r[13] = 1.0;
    r[14] = uscitaDoppia ? 2 : indiceIngresso - 1 != -1 ? 1 : 0;
    r[15] = uscitaDoppia ? 2 : 1;
    r[16] = LunghezzaAlettata;
    r[17] = AltezzaAlettata;
    r[18] = PassoAlette;
    r[19] = NCircuiti;
    r[20] = Ranghi;
    r[21] = Spessore;
    r[22] = FattorePrezzoBatteria();
    // Kind 3 is whatever is left, the condenser and the recovery coil included.
    r[23] = acqua ? 1 : evaporatore ? 2 : 3;
    r[kPosizioneFissa] = 1.0;
    // A frame without a code ends here with a reason, before the price component is called with -1
    // as its frame.
    if (telaio == -1)
        return esito(-1, Motivo(38341, "No frame code for frame material %1, %2 mm thick")
                             .arg(MATTELAIO)
                             .arg(FormatNumber(SpessoreTelaio, 2)));
    if (evaporatore) {
        r[29] = NumCollettori;
        r[30] = tipoTubo == 2 ? 3.0 : tipoTubo == 3 ? 17.0 : 1.0;
        // The distributors of the circuiting "A x B" or "A x B + C x D": A
        // values of ValoreC / 10 + B from position 31, then C values of
        // ValoreC / 10 + D right after them. A text that cannot be read, or
        // whose values would reach position 90, prices nothing.
        const QString testo = Circuitazione.trimmed();
        // An empty circuiting is no error: the distributor positions stay 0 and the coil is still
        // priced.
        if (!testo.isEmpty()) {
            // The limit of four digits keeps the conversions below within int. The pattern is
            // anchored at both ends, so trailing text makes the whole circuiting unreadable.
            static const QRegularExpression forma(QStringLiteral(
                "^(\\d{1,4})\\s*[xX]\\s*(\\d{1,4})(?:\\s*\\+\\s*(\\d{1,4})\\s*[xX]\\s*(\\d{1,4}))?$"));
            const QRegularExpressionMatch m = forma.match(testo);
            if (!m.hasMatch())
                return esito(-1, Motivo(38342, "The circuiting \"%1\" cannot be read").arg(Circuitazione));
            const int A = m.captured(1).toInt(), B = m.captured(2).toInt();
            const int C = m.hasCaptured(3) ? m.captured(3).toInt() : 0;
            const int D = m.hasCaptured(4) ? m.captured(4).toInt() : 0;
            // A and C together may reach 59: the values then fill positions 31 to 89 and stop just
            // short of the fixed one. Without this test they would overwrite it or run past the
            // block.
            if (kPrimoDistributore + A + C > kPosizioneFissa)
                return esito(-1, Motivo(38343, "The circuiting \"%1\" has more distributors than the price "
                                               "request holds")
                                     .arg(Circuitazione));
            // With "4 x 6 + 2 x 5" and ValoreC 20, positions 31 to 34 hold 20 / 10 + 6 = 8, and
            // positions 35 and 36 hold 7.
            for (int i = 0; i < A; ++i)
                r[size_t(kPrimoDistributore + i)] = ValoreC / 10 + B;
            for (int i = 0; i < C; ++i)
                r[size_t(kPrimoDistributore + A + i)] = ValoreC / 10 + D;
        }
    }
    // Checks the complete block after the last write, so a bad dimension, factor or distributor
    // value is caught before the component sees it.
    for (double v : r)
        if (!std::isfinite(v)) return esito(-1, Motivo(38344, "The coil's figures are not numbers"));

    coilcalc::Risultati risultati;
    coilcalc::PresetMancanti(risultati);
    coilcalc::BloccoLavoroPrezzo lavoro{};
    const QString cartella = coilcalc::CartellaPrezzi(CartellaProgramma(Offerta));
    const double prezzo = coilcalc::theCoilComponent().PrezzoBatteria(cartella, r, risultati, lavoro);
    // Must precede the sign test: NaN is not below 0, so it would pass on to std::max and come
    // back as a successful price.
    if (!std::isfinite(prezzo))
        return esito(-1, Motivo(38348, "The coil price list in %1 answered no number").arg(cartella));
    if (prezzo < 0) {
        QString motivo;
        // The component reports its own failures as particular negative values, compared exactly;
        // any other negative number is quoted in the reason.
        if (prezzo == coilcalc::kPrezzoSenzaLibreria)
            motivo = Motivo(38345, "The coil price list in %1 does not load").arg(cartella);
        else if (prezzo == coilcalc::kPrezzoSenzaPercorso)
            motivo = Motivo(38346, "The coil price list in %1 has no SetPricePath entry").arg(cartella);
        else if (prezzo == coilcalc::kPrezzoSenzaFunzione)
            motivo = Motivo(38347, "The coil price list in %1 has no GetPriceDBMCoilExt entry").arg(cartella);
        else
            motivo = Motivo(38349, "The coil price list in %1 gave no price (%2)")
                         .arg(cartella, FormatNumber(prezzo, 4));
        // Returns the component's own negative value, whereas the failures found earlier return
        // -1.
        return esito(prezzo, motivo);
    }
    // An answer of 0 counts as success and is raised to 0.01.
    return esito(std::max(prezzo, kPrezzoMinimo), {});
}

// Rebuilds the four price items from scratch and adds elements to DistintaBase without clearing
// it. The item at index 3 keeps its default values here.
void CBatteriaSect::BuildPrezzi() {
    Prezzi.assign(4, priceInfo());
    if (Offerta) MATBAC = Offerta->matBacinella;
    if (GetLineaProdotto() == 2) {
        Prezzi.clear();
        return;
    }

    // 0: the droplet separator.
    priceInfo& separatore = Prezzi[0];
    const int materiale = MaterialeSeparatore(Separatore);
    separatore.prezzoUnitario = COleCurrency();
    if (materiale != 0) {
        const int piega = GetTipoPiega();
        int larghezza = 0, altezza = 0;
        // An unknown separator value or a missing offer yields a failed price and no
        // bill-of-materials element.
        if (!Offerta || materiale < 0) {
            separatore.prezzoUnitario = COleCurrency::FailedPrice();
        } else {
            separatore.prezzoUnitario = Offerta->GetPrezzoSeparatore(this, piega, materiale);
            // Has to run before the description is built, since larghezza and altezza go into its
            // (V3) mark.
            separatore.quantita = Offerta->CalcolaDimSeparatore(this, larghezza, altezza);
            separatore.pesoUnitario = Offerta->GetPesoSeparatore(this, piega, materiale, true);
            // Materials 0 and -1 have been dealt with above, so the last branch is material 2.
            const int testoMateriale = materiale == 3 ? 506753 : materiale == 1 ? 506751 : 506752;
            QString descrizione = TestoStampa(506680);
            ReplaceText(QStringLiteral("(V1)"), descrizione, TestoVideo(testoMateriale));
            ReplaceText(QStringLiteral("(V2)"), descrizione, QString::number(piega));
            ReplaceText(QStringLiteral("(V3)"), descrizione,
                        QString::asprintf("%4.0fX%4.0f", double(larghezza), double(altezza)));
            descrizione =
                QStringLiteral("%1;%2;%3")
                    .arg(descrizione, TestoStampa(piega == 3 ? 506710 : 506700), TestoStampa(506740));
            separatore.testo = descrizione;
            // Built after price, quantity, weight and description are final, because the element
            // receives these values from the item.
            elemdistbase e;
            e.Set(kGruppoSeparatore, 0, {}, IdSezione, Offerta->IDOfferRighe, descrizione,
                  separatore.quantita, QStringLiteral("NR"), separatore.prezzoUnitario, separatore.codice,
                  GetNomeSezione(1), separatore.codicePrezzo, short(Posizione), separatore.pesoUnitario);
            DistintaBase.push_back(e);
        }
    }

    // 1: the coil. A coil whose figures are not from a calculation of this
    // session has no price: its item says so rather than costing 0.
    priceInfo& batteria = Prezzi[1];
    // With PREDISP set the coil item costs zero and gets no code, and nothing is added to the bill
    // of materials.
    if (PREDISP) {
        batteria.prezzoUnitario = COleCurrency();
    } else if (m_statoPrezzoBatteria == StatoPrezzoBatteria::NonCalcolato) {
        batteria.prezzoUnitario = priceInfo::PrezzoSconosciuto();
        batteria.codice = CodiceArticolo();
        // A reason recorded earlier is kept; the general text fills in just when there is none.
        if (m_motivoPrezzoBatteria.isEmpty())
            m_motivoPrezzoBatteria =
                Motivo(38340, "Coil not calculated: its price, weight and finned sizes are not known");
        batteria.testo = m_motivoPrezzoBatteria;
    } else {
        // The item shows PrezzoBatteria, while the bill-of-materials element below carries the
        // component price: two separate figures.
        batteria.prezzoUnitario = DoubleToCurrency(PrezzoBatteria);
        batteria.pesoUnitario = PesoBatteria;
        const QString articolo = CodiceArticolo();
        batteria.codice = articolo;
        const QString codice = articolo + QLatin1Char(';') + CodiceProduzione();
        // May set the state to PrezzoFallito. That is not NonCalcolato, so the next build comes
        // through this branch again and asks the component anew.
        double prezzo = GetPrezzoComponente();
        // Written as a negation so that NaN is replaced too. A failed price enters the bill of
        // materials as 0.01, while its reason stays in m_motivoPrezzoBatteria.
        if (!(prezzo > 0)) prezzo = kPrezzoMinimo;
        AddElemDistBase(codice, DoubleToCurrency(prezzo), QString(), QString(), NBatt, batteria.pesoUnitario);
        // back() is taken to be the element AddElemDistBase has just appended, so nothing may be
        // added to DistintaBase in between.
        elemdistbase& e = DistintaBase.back();
        e.byte33 = true;
        e.tipoPrezzo = GruppoBatteria(IdSezione, ModoBatteria);
    }

    // 2: the sheet-metal parts the price list does not price.
    Prezzi[2].prezzoUnitario = Offerta ? GetPrezzoAccessori(Offerta->Viteria) : COleCurrency::FailedPrice();
}

} // namespace zan
