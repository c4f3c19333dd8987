/*
 * Turns a recovery selection into the numeric input record of the exchange component, with one
 * builder per product code and CostruisciIngresso choosing among them. A builder zeroes the
 * record, checks the selection, writes its slots by index and ends with a finiteness check, so
 * slots it doesn't mention go out as 0. The order of assignments matters, because later lines
 * overwrite earlier slots for Jov lines and bypass cases. A refusal clears the record, returns
 * false and fills the optional error text. PrendiConfigurazione has to run before the ERI builder,
 * and ImpostaPassataERI after it.
 */
#include "sections/recovery/selection/RecordIngresso.h"

#include "foundation/config/BrandConfiguration.h"
#include "foundation/util/Numbers.h"

#include <QLocale>
#include <cmath>

namespace zan {

// An option that was never set answers 0, the same as a stored 0. Tests written with != therefore
// succeed for a missing option: without an entry for 89, the builders take the case with bypass.
int DatiSelezioneRecupero::Opzione(int id) const {
    const auto it = Opzioni.find(id);
    return it == Opzioni.end() ? 0 : it->second;
}

// A missing accessory also answers 0, which goes straight into the record slots that copy a code.
int DatiSelezioneRecupero::Codice(int accessorio) const {
    const auto it = Codici.find(accessorio);
    return it == Codici.end() ? 0 : it->second;
}

namespace selezionerec {

using hxselect::InputRecord;

namespace {

// The gas constant of dry air times 20 °C in kelvin, so pressure in Pa divided by it is a density
// in kg/m3.
constexpr double kAria20 = 84134.05; // 287 x 293.15
// The density the constant above gives at 101325 Pa: 101325 / 84134.05 = 1.20433.
constexpr double kDensitaNormale = 1.20433;

// An empty-guarded slot: exactly 0 goes as 0.0001.
double G(double x) {
    // Only an exact zero is replaced, so an outdoor temperature of 0 °C goes as 0.0001 while -5 or
    // 0.3 pass unchanged.
    return x == 0 ? 0.0001 : x;
}

// Answers false so that a caller can return it directly. The record is cleared first, so a refused
// selection never leaves a half-filled one behind; errore may be null.
bool Rifiuta(InputRecord& in, QString* errore, const QString& motivo) {
    in.fill(0);
    if (errore) *errore = motivo;
    return false;
}

// The checks every record shares.
bool Controlla(const DatiSelezioneRecupero& d, InputRecord& in, QString* errore) {
    // Finiteness is tested before the sign checks below, because a NaN compares false with <= 0
    // and would slip through them. The list is shared by every product, so a non-finite figure
    // refuses the selection even when that product's builder doesn't use it.
    const double figure[] = {d.PORTESTERNA, d.PORTESPULSA, d.TEMPESTERNA, d.URESTERNA,      d.TEMPESPULSA,
                             d.URESPULSA,   d.TEMPESTEST,  d.UMESTEST,    d.TEMPESTRIC,     d.UMESTRIC,
                             d.DPMAX,       d.MINREND,     d.LATOMAX,     d.LUNGHEZZAMAX,   d.DIAMRUOTA,
                             d.Pressione,   d.Altitudine,  d.Base1,       d.TEMPESTESTERNA, d.SetPortataERI};
    for (double x : figure)
        if (!std::isfinite(x))
            return Rifiuta(in, errore, QStringLiteral("a selection figure is not a number"));
    for (double x : d.Parametri)
        if (!std::isfinite(x))
            return Rifiuta(in, errore, QStringLiteral("a calculation parameter is not a number"));
    if (d.PORTESTERNA <= 0 || d.PORTESPULSA <= 0)
        return Rifiuta(in, errore, QStringLiteral("the exchanger's air flows must be above 0"));
    if (d.Pressione <= 0)
        return Rifiuta(in, errore, QStringLiteral("the unit's air pressure must be above 0"));
    return true;
}

// The Jov branches dereference Modello without testing it again, so this must pass before any of
// them runs. The Hoval builders skip it because they never read the model row.
bool ControllaModello(const DatiSelezioneRecupero& d, InputRecord& in, QString* errore) {
    if (d.Jov() && !d.Modello)
        return Rifiuta(in, errore, QStringLiteral("a Jov-line selection needs the module's model row"));
    return true;
}

// The last check: nothing but finite values leaves.
bool Finito(InputRecord& in, QString* errore) {
    // Needed although the inputs were checked: a product such as flow times scale can overflow,
    // and the model row's values are not among the figures checked at the start.
    for (double x : in)
        if (!std::isfinite(x))
            return Rifiuta(in, errore, QStringLiteral("the input record holds a value that is not a number"));
    return true;
}

// Outdoor temperature and humidity, then return temperature and humidity. Inverno and Estate fill
// it by position, so the field order must match theirs.
struct Stagione {
    double tEst, urEst, tRip, urRip;
};

Stagione Inverno(const DatiSelezioneRecupero& d) {
    return {d.TEMPESTERNA, d.URESTERNA, d.TEMPESPULSA, d.URESPULSA};
}
Stagione Estate(const DatiSelezioneRecupero& d) {
    return {d.TEMPESTEST, d.UMESTEST, d.TEMPESTRIC, d.UMESTRIC};
}

// The first maker's season block, both kinds: this season's return air in
// [3], [4], its outdoor air in [7], [8], the other season's outdoor air in
// [41], [42] and return air in [44], [45], all empty-guarded; the flows go
// scaled in [1], [5], [40], [43].
void Stagioni(const DatiSelezioneRecupero& d, double scala, InputRecord& in) {
    // CALCOLOINVERNO only swaps which set is the main one; both seasons are sent either way.
    const Stagione questa = d.CALCOLOINVERNO ? Inverno(d) : Estate(d);
    const Stagione altra = d.CALCOLOINVERNO ? Estate(d) : Inverno(d);
    // Pa to bar: 101325 becomes 1.01325.
    const double bar = d.Pressione * 0.00001;
    in[1] = d.PORTESPULSA * scala;
    in[2] = in[6] = in[20] = bar;
    in[3] = G(questa.tRip);
    in[4] = G(questa.urRip);
    in[5] = d.PORTESTERNA * scala;
    in[7] = G(questa.tEst);
    in[8] = G(questa.urEst);
    // The other season reuses the same two flows; only its air conditions differ.
    in[40] = d.PORTESTERNA * scala;
    in[41] = G(altra.tEst);
    in[42] = G(altra.urEst);
    in[43] = d.PORTESPULSA * scala;
    in[44] = G(altra.tRip);
    in[45] = G(altra.urRip);
}

// The Hoval and ERI block: flows as they are, the winter set, the summer set
// in [80] to [83]; nothing empty-guarded.
void InvernoEstate(const DatiSelezioneRecupero& d, InputRecord& in) {
    // Unlike the block above, CALCOLOINVERNO is not read here: winter is always the main set.
    const double bar = d.Pressione * 0.00001;
    in[1] = d.PORTESPULSA;
    in[5] = d.PORTESTERNA;
    in[2] = in[6] = in[20] = bar;
    in[3] = d.TEMPESPULSA;
    in[4] = d.URESPULSA;
    in[7] = d.TEMPESTERNA;
    in[8] = d.URESTERNA;
    in[80] = d.TEMPESTEST;
    in[81] = d.UMESTEST;
    in[82] = d.TEMPESTRIC;
    in[83] = d.UMESTRIC;
}

// Case-sensitive search anywhere in the model description; false without a model row.
bool Contiene(const DatiSelezioneRecupero& d, const char* lettere) {
    return d.Modello && d.Modello->Descrizione.contains(QLatin1String(lettere));
}

} // namespace

// Density at a fixed 20 °C, whatever the actual air temperature; 101325 Pa gives 1.20433 before
// rounding.
double Rho(double pressione) {
    return RoundTo(pressione / kAria20, 3);
}

// With altitude 0 the ratio is exactly 1 and the pressure is ignored. Otherwise 90000 Pa gives
// 90000 / 84134.05 / 1.20433, about 0.888.
double RapportoDensita(double pressione, double altitudine) {
    return altitudine != 0 ? pressione / kAria20 / kDensitaNormale : 1.0;
}

// The builders don't read the configuration themselves. The value is used only for ERI plates, yet
// a non-finite one makes the shared checks refuse every product.
void PrendiConfigurazione(DatiSelezioneRecupero& d) {
    d.SetPortataERI = GetConfigNumber(QStringLiteral("SETPORTATAERI"));
}

// The factor is the third parameter. No parameters at all means 1, while one or two answer false
// and leave f untouched.
bool FattoreRendimento(const std::vector<double>& parametri, double& f) {
    if (parametri.empty()) {
        f = 1;
        return true;
    }
    if (parametri.size() < 3) return false;
    f = parametri[2];
    return true;
}

bool IngressoPiastreOmbrivex(const DatiSelezioneRecupero& d, InputRecord& in, QString* errore) {
    in.fill(0);
    if (!Controlla(d, in, errore) || !ControllaModello(d, in, errore)) return false;
    double f = 1;
    if (!FattoreRendimento(d.Parametri, f))
        return Rifiuta(in, errore,
                       QStringLiteral("the calculation parameters hold one or two rows, not three"));
    const bool jov = d.Jov();
    const bool senzaBypass = d.Opzione(89) == 236;
    const double rho = Rho(d.Pressione);
    in[0] = hxselect::kPiastreOmbrivex;
    Stagioni(d, rho, in);
    in[9] = jov ? d.Modello->tiporec : 0;
    // Type 10 forces 1 here whatever passoaletta holds.
    in[11] = jov ? (d.Modello->tiporec == 10 ? 1 : d.Modello->passoaletta) : d.Codice(179);
    in[16] = d.DPMAX;
    // A required 70 with a third parameter of 0.95 goes as 66.5; the other builders send MINREND
    // unscaled.
    in[17] = d.MINREND * f;
    in[18] = 1;
    in[19] = d.Codice(87);
    // The sign carries the flag: an effective length of 1200 goes as 1200, otherwise as -1200. The
    // Hoval and ERI plates use the opposite sign in [14] and [15].
    in[30] = d.LENEFFETTIVA ? d.LUNGHEZZAMAX : -d.LUNGHEZZAMAX;
    in[31] = d.LATOEFFETTIVO ? d.LATOMAX : -d.LATOMAX;
    in[34] = jov ? (Contiene(d, "SC") ? 1 : 0) : d.Codice(88);
    in[36] = d.Codice(89);
    in[37] = 0;
    if (d.LENEFFETTIVA || d.LATOEFFETTIVO)
        in[54] = 0;
    else
        in[54] = jov || senzaBypass ? 1 : 0;
    in[60] = in[62] = 1;
    in[61] = senzaBypass ? 0 : 1;
    in[63] = 250;
    in[76] = d.TIPOREND;
    in[78] = 0;
    in[79] = d.Opzione(205) != 567 ? 1 : 0;
    // Must follow the assignments of [9] and [34], which it replaces, for Jov lines too. Since a
    // missing option reads 0, this applies unless option 205 is exactly 567.
    if (in[79] == 1) in[9] = in[34] = 1;
    in[80] = d.Opzione(194) != 527 ? 1 : 0;
    if (jov) {
        in[81] = Contiene(d, "AZ") ? 1 : 0;
        in[83] = Contiene(d, "AR") ? 1 : 0;
        in[90] = Contiene(d, "CD") ? 1 : 0;
        in[82] = Contiene(d, "NS") ? 1 : 0;
        in[89] = Contiene(d, "AF") ? 1 : 0;
    }
    in[87] = 5;
    in[88] = jov ? (Contiene(d, "AE") ? 1 : 0) : 1;
    in[91] = in[98] = 1;
    in[99] = 2000;
    // Has to come last: it takes back the bypass slots written above. As a result [61] stays 1
    // only for a non-Jov selection with bypass.
    if (jov || senzaBypass) in[36] = in[60] = in[61] = in[62] = 0;
    return Finito(in, errore);
}

bool IngressoPiastreHoval(const DatiSelezioneRecupero& d, InputRecord& in, QString* errore) {
    in.fill(0);
    if (!Controlla(d, in, errore)) return false;
    in[0] = hxselect::kPiastreHoval;
    InvernoEstate(d, in);
    in[14] = d.LATOEFFETTIVO ? -d.LATOMAX : d.LATOMAX;
    in[15] = d.LENEFFETTIVA ? -d.LUNGHEZZAMAX : d.LUNGHEZZAMAX;
    in[16] = d.DPMAX;
    in[17] = d.MINREND;
    in[18] = 1;
    const int bypass = d.Codice(89);
    in[32] = d.Codice(248);
    in[33] = d.Codice(87);
    in[34] = d.Codice(88);
    in[35] = d.Codice(265);
    // The single bypass code drives five slots. Code 0 gives [36] 0, [37] and [43] 0, [41] -1,
    // [42] 0; code 3 gives 3, 1 and 1, 0, 2.
    in[36] = bypass;
    in[37] = in[43] = bypass >= 1 ? 1 : 0;
    in[41] = bypass >= 1 ? 0 : -1;
    in[42] = bypass >= 1 ? 2 : 0;
    in[50] = 50;
    in[59] = d.TIPOREND == 5 ? 2018 : 0;
    in[62] = in[63] = 250;
    in[64] = d.Orientamento ? 3 : 2;
    return Finito(in, errore);
}

bool IngressoPiastreERI(const DatiSelezioneRecupero& d, InputRecord& in, QString* errore) {
    in.fill(0);
    if (!Controlla(d, in, errore) || !ControllaModello(d, in, errore)) return false;
    const bool conBypass = d.Opzione(89) != 236;
    in[0] = hxselect::kPiastreERI;
    InvernoEstate(d, in);
    in[14] = d.LATOEFFETTIVO ? -d.LATOMAX : d.LATOMAX;
    in[15] = d.LENEFFETTIVA ? -d.LUNGHEZZAMAX : d.LUNGHEZZAMAX;
    in[16] = d.DPMAX;
    in[17] = d.MINREND;
    in[18] = 1;
    in[32] = d.Codice(266);
    in[33] = d.Codice(87);
    in[34] = d.Codice(88);
    in[36] = in[43] = conBypass ? 1 : 0;
    in[37] = d.Codice(89);
    in[38] = d.SetPortataERI;
    in[41] = in[42] = conBypass ? 3 : 0;
    in[50] = 50;
    in[53] = 100;
    in[59] = d.TIPOREND == 4 ? 1 : d.TIPOREND == 5 ? 2018 : 0;
    in[87] = d.Orientamento ? 3 : 0;
    // For Jov lines the model row replaces the bypass values set from the options, so option 89
    // has no effect on them. They are reset first, then filled only when BYPASSTYPE is above 0.
    // Type 2 with BYPASSDIM 0 and BYPASSTYPE1 3 gives [36] 1, [43] 1, [37] 2, [41] and [42] 3.
    if (d.Jov()) {
        const RecupModelInfo& m = *d.Modello;
        in[13] = m.tiporec;
        in[32] = m.passoaletta;
        in[37] = -1;
        in[36] = in[41] = in[42] = in[43] = 0;
        if (m.BYPASSTYPE > 0) {
            in[36] = m.BYPASSDIM > 0 ? m.BYPASSDIM : 1;
            in[43] = 1;
            in[37] = m.BYPASSTYPE;
            in[41] = in[42] = m.BYPASSTYPE1;
        }
    }
    return Finito(in, errore);
}

// Call it on a record already built, since the builder zeroes everything. The first pass sends 3
// with bypass or 4 without, later ones 7 or 9. It overwrites [13] for Jov records as well, where
// the builder had put tiporec.
void ImpostaPassataERI(InputRecord& in, int passata, const DatiSelezioneRecupero& d) {
    const bool senzaBypass = d.Opzione(89) == 236;
    in[13] = passata <= 1 ? (senzaBypass ? 4 : 3) : (senzaBypass ? 9 : 7);
    in[52] = 0;
}

bool IngressoRotoriOmbrivex(const DatiSelezioneRecupero& d, InputRecord& in, QString* errore) {
    in.fill(0);
    if (!Controlla(d, in, errore) || !ControllaModello(d, in, errore)) return false;
    const bool jov = d.Jov();
    const int tipo = d.Opzione(168);
    in[0] = hxselect::kRotoriOmbrivex;
    // Flows are scaled by the density ratio, not by the density as for the plates, so at altitude
    // 0 they go unchanged.
    Stagioni(d, RapportoDensita(d.Pressione, d.Altitudine), in);
    if (jov)
        in[9] = d.Modello->altezza;
    else
        in[9] = d.DIAMEFF ? d.DIAMRUOTA : 0;
    if (jov)
        in[10] = d.Modello->tiporec == 2 ? 20 : 15;
    else
        in[10] = tipo == 453 ? 20 : 15;
    if (jov) {
        // The row holds a code, the record wants the size itself: code 3 becomes 1.4, and codes
        // outside 1 to 4 become 1.7. Non-Jov selections leave [11] at 0.
        switch (d.Modello->passoaletta) {
        case 1:
            in[11] = 2.0;
            break;
        case 2:
            in[11] = 2.7;
            break;
        case 3:
            in[11] = 1.4;
            break;
        case 4:
            in[11] = 1.55;
            break;
        default:
            in[11] = 1.7;
            break;
        }
    }
    in[15] = in[77] = 0;
    in[16] = d.DPMAX;
    in[17] = d.MINREND;
    in[18] = in[27] = in[29] = in[97] = 1;
    // Option 457 counts only for type 451 and for Jov models whose tiporec is not 2; elsewhere the
    // type alone decides.
    const bool igroscopico = d.Opzione(170) == 457;
    if (jov)
        in[19] = d.Modello->tiporec == 2 ? 2 : (igroscopico ? 5 : 1);
    else if (tipo == 452)
        in[19] = 3;
    else if (tipo == 453)
        in[19] = 4;
    else if (tipo == 451)
        in[19] = igroscopico ? 5 : 1;
    else
        in[19] = 1;
    const bool gemelli = d.Opzione(169) == 455;
    in[25] = gemelli ? 6 : 1;
    in[96] = gemelli ? 1 : 0;
    const int disposizione = d.Opzione(167);
    if (jov)
        in[26] = 111;
    else if (disposizione == 450 || disposizione == 539 || d.LineaRipresa)
        in[26] = d.latoispezione == 1 ? 121 : 131;
    else
        in[26] = d.latoispezione == 1 ? 231 : 242;
    // A diameter of 1200 gives 1300 on both sides; without an imposed diameter, a Base1 of 1500
    // gives 1800.
    if (jov)
        in[30] = in[31] = d.Modello->altezza + 100;
    else
        in[30] = in[31] = d.DIAMEFF ? d.DIAMRUOTA + 100 : d.Base1 + 300;
    in[50] = 50;
    in[63] = 250;
    in[76] = d.TIPOREND;
    in[99] = 1000;
    return Finito(in, errore);
}

bool IngressoRotoriHoval(const DatiSelezioneRecupero& d, InputRecord& in, QString* errore) {
    in.fill(0);
    if (!Controlla(d, in, errore)) return false;
    const int tipo = d.Opzione(168);
    const int disposizione = d.Opzione(167);
    // Selects [39] and [84]. Option 653 puts 2000 in [39] with layout 449 and 2500 otherwise; 654
    // puts 1800 or 2000 and raises [84] to 3. Other values leave [39] at 0.
    const int motore = d.Opzione(222);
    in[0] = hxselect::kRotoriHoval;
    InvernoEstate(d, in);
    in[9] = d.DIAMEFF ? d.DIAMRUOTA : 0;
    in[10] = tipo == 452 ? 17 : 10;
    // The pitch: 0, or -1 with an imposed diameter; then the option's pitch
    // when option 221 names one.
    in[11] = in[9] > 0 ? -1 : 0;
    // An imposed diameter with option 649 ends at 1.7, not -1; an unlisted option keeps the
    // starting value.
    switch (d.Opzione(221)) {
    case 648:
        in[11] = 1.5;
        break;
    case 674:
        in[11] = 1.65;
        break;
    case 649:
        in[11] = 1.7;
        break;
    case 650:
        in[11] = 2.0;
        break;
    case 651:
        in[11] = 2.7;
        break;
    case 809:
        in[11] = 1.8;
        break;
    default:
        break;
    }
    in[13] = in[50] = 50;
    in[16] = d.DPMAX;
    in[17] = d.MINREND;
    in[18] = in[23] = in[77] = 1;
    in[19] = tipo == 451 ? 1 : tipo == 452 ? 2 : tipo == 453 ? 3 : 0;
    in[21] = in[38] = in[84] = 2;
    if (d.latoispezione == 1)
        in[22] = disposizione == 449 ? 26 : 1;
    else if (d.latoispezione == 0)
        in[22] = disposizione == 449 ? 17 : 3;
    else
        in[22] = 0;
    const bool igroscopico = d.Opzione(170) == 457;
    // Numbered differently from [19]: type 453 is 3 there and 5 here, and only type 451 is split
    // by option 170.
    in[26] = tipo == 451 ? (igroscopico ? 2 : 1) : tipo == 452 ? 3 : tipo == 453 ? 5 : 0;
    in[27] = d.Opzione(169) == 455 ? 10 : 6;
    // [28], [61], [64], [78], [79], [86], [89] to [93] stay 0.
    if (motore == 653)
        in[39] = disposizione == 449 ? 2000 : 2500;
    else if (motore == 654)
        in[39] = disposizione == 449 ? 1800 : 2000;
    in[52] = d.TIPOTRASPORTO != 1 ? 2400 : 2500;
    in[62] = in[63] = 250;
    in[76] = d.TIPOREND == 3 ? 2018 : 0;
    in[84] = motore == 654 ? 3 : 2;
    in[85] = disposizione == 449 ? 1 : 0;
    // MINREND goes into the slot matching TIPOREND and -1 marks the one not requested; [17]
    // carries it in every case.
    in[87] = d.TIPOREND == 1 ? d.MINREND : -1;
    in[88] = d.TIPOREND == 2 ? d.MINREND : -1;
    return Finito(in, errore);
}

// The answer must be checked before the record is used, since a refused one is all zeros.
bool CostruisciIngresso(int codiceProdotto, const DatiSelezioneRecupero& d, InputRecord& in,
                        QString* errore) {
    switch (codiceProdotto) {
    case hxselect::kPiastreOmbrivex:
        return IngressoPiastreOmbrivex(d, in, errore);
    case hxselect::kPiastreHoval:
        return IngressoPiastreHoval(d, in, errore);
    case hxselect::kPiastreERI:
        return IngressoPiastreERI(d, in, errore);
    case hxselect::kRotoriOmbrivex:
        return IngressoRotoriOmbrivex(d, in, errore);
    case hxselect::kRotoriHoval:
        return IngressoRotoriHoval(d, in, errore);
    default:
        return Rifiuta(in, errore, QStringLiteral("unknown product code %1").arg(codiceProdotto));
    }
}

// Zero slots are skipped, so an index absent from the text means 0 and a refused record gives an
// empty string. A pitch of 1.55 prints as "[11] 1.55".
QString DumpIngresso(const InputRecord& in) {
    QString out;
    for (std::size_t k = 0; k < in.size(); ++k)
        if (in[k] != 0)
            out += QStringLiteral("[%1] %2\n")
                       .arg(k)
                       .arg(QString::number(in[k], 'g', QLocale::FloatingPointShortest));
    return out;
}

} // namespace selezionerec
} // namespace zan
