// The steam humidifier: variants, length, validity, drops, sound, formula
// variables, doors and the module drawing of lances and producers.
#include "sections/humidifiers/UmidifVapore.h"

#include "foundation/config/BrandConfiguration.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTypes.h"
#include "sections/framework/ViewServices.h"

#include <QLoggingCategory>
#include <cmath>

// Works out the steam humidifier's length, validity, pressure drop, noise data, formula variables
// and drawing, branching on the variant that GetVariante reads from option 78. The methods work on
// fields of the section, such as producer sizes, lance counts and outlet air, which the selection
// steps fill beforehand. Some queries also write to the section: GetLunghezza stores Lunghezza,
// IsValida sets the error state and may send a warning, and GetPerditaCarico stores
// PerditaSeparatore. GetPerditaCarico runs IsValida first, and the drawing uses the same 200 mm
// producer gap as the chamber length.
Q_DECLARE_LOGGING_CATEGORY(lcUmidificatore)

namespace zan {

namespace {

bool uguale(const QString& a, const char* b) {
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// The droplet-separator drop and attenuation rows (ATTENUAZIONI_SEZ, PERDITE DI CARICO).
constexpr int kSeparatoreCorto = 1001, kSeparatoreLungo = 1003;

} // namespace

// The name from the text table replaces the base name only when it isn't blank, so a missing
// translation still leaves a usable name.
CUmidifVapore::CUmidifVapore() : CUmidificatore(SezUmidifVapore) {
    IdDescrizione = 10360;
    const QString nome = theTextTable.Text(10360);
    if (!nome.trimmed().isEmpty()) NomeSezione = nome;
    NomeFileGriglia = QStringLiteral("umidifvapore.ogl");
    CaricaImmagine(QStringLiteral("vapore1000.emf"));
    PercLarghezzaSimbolo = 20;
    TempIngresso = 30;
    UmRelIngresso = 10;
    DeltaX = 0;
    DatoPompa3 = 0;
    // A default QVariant converts to 0, which could pass for a result; the explicit -1 marks every
    // slot as not yet sized.
    CalcoloAtomizzatore.fill(QVariant(-1.0));
}

// An unset option (zero or negative) counts as provision, so a new section has a variant before
// the user picks one.
int CUmidifVapore::GetVariante() const {
    const int v = GetValoreAccessorio(78);
    return v > 0 ? v : VaporePredisposizione;
}

QString CUmidifVapore::NomeGrigliaVariante() const {
    switch (GetVariante()) {
    case VaporePredisposizione:
        return QStringLiteral("umidifvaporePred.ogl");
    case VaporeAtomizzatore:
        return QStringLiteral("umidifvaporefog.ogl");
    // Network steam and producers share this grid, and so does any value not listed above.
    default:
        return QStringLiteral("umidifvapore.ogl");
    }
}

// Clears the producer's data only. The candidate list Modelli, its chosen position and the network
// lances (NumeroLance, LunghezzaLancia) stay; AzzeraSelezione resets those as well. With
// NumeroProduttori at 0 no producer is drawn and the chamber falls back to the length of option
// 269.
void CUmidifVapore::AzzeraProduttore() {
    CodiceProduttore.clear();
    CodiceTubo.clear();
    NumeroLanceProduttore = 0;
    MetriTubo = 0;
    PortataProduttore = 0;
    PesoProduttore = 0;
    PotenzaAssorbita = 0;
    LarghezzaProduttore = 0;
    ProfonditaProduttore = 0;
    NumeroLanciaProduttore = 0;
    SporgenzaProduttore = 0;
    LunghezzaLanciaProduttore = 0;
    PesoLancia = 0;
    TempoProduttore = 0;
    NumeroProduttori = 0;
    TipoProduttore = 0;
}

// ---- Geometry ---------------------------------------------------------------------------------------

double CUmidifVapore::GetLunghezzaCamera() {
    // The chamber length that the chosen value of option 269 carries.
    double v = 0;
    const int valore = GetValoreAccessorio(269);
    const auto it = ValoriAccessori.constFind(valore);
    // The map is keyed by value alone, so the option id is checked too; otherwise a value
    // belonging to another option could supply the length. On a miss the catalogue is scanned, and
    // if that finds nothing the length stays 0.
    if (it != ValoriAccessori.constEnd() && it->idAccessorio == 269) {
        v = it->val1;
    } else {
        for (const infoCatalogoAccessorio& r : theCatalogoSezioni().GetAccessori(SezUmidifVapore))
            if (r.IDAccessorio == 269 && r.IDValAccessorio == valore) {
                v = r.VAL1;
                break;
            }
    }
    if (GetVariante() == VaporeProduttore) {
        const double n = NumeroProduttori, w = LarghezzaProduttore;
        // Producers stand in a row with 200 mm between neighbours, rounded to 10 mm, plus 40. Two
        // producers 500 wide give 1000 + 400 - 200 = 1200, then 1240. With no producers the result
        // is -160, and the max below keeps the catalogue length.
        const double d = RoundTo((n * w + 200 * n - 200) / 10, 0) * 10 + 40;
        return std::max(d, v);
    }
    return v;
}

// A custom length is returned at once, before the validity check and without touching Lunghezza.
// Otherwise Lunghezza is zeroed first, so the early -1 returns leave it at 0 rather than at an old
// value.
int CUmidifVapore::GetLunghezza() {
    if (Offerta && Offerta->LunghezzeCustom) return int(LunghezzaCustom);
    Lunghezza = 0;
    if (!Valida) return -1;
    if (GetLineaProdotto() == 2 || !Offerta) {
        Lunghezza = CBaseSect::GetLunghezza();
        return Lunghezza;
    }
    COffer& u = *Offerta;
    const int P = u.GetProfiloSerie(-1);
    CBaseSect* prima = Posizione > 1 ? u.GetSezionePrecedente(Posizione, 1) : nullptr;
    CBaseSect* dopo = u.GetSezioneSuccessiva(Posizione, 1);
    double L = 0;
    if (GetVariante() == VaporeAtomizzatore) {
        // Until the atomiser has a real chamber length there is nothing to add to, so the length
        // is reported as unavailable.
        if (DimensioneReale == -1) return -1;
        L = DimensioneReale + (COffer::IsBatteriaOUmidificatore(prima) ? 240 : 200);
    } else {
        // The allowances depend on both neighbours. With P = 50, a coil before, none after and a
        // 600 chamber: 190 + 600 + 100 = 890; a coil after would give 190 + 50 + 600 + 40 = 880.
        L = COffer::IsBatteria(prima, 1) ? P + 140 : P + 160;
        const double g = GetLunghezzaCamera();
        if (COffer::IsBatteria(dopo, 1))
            L = L + P + g + 40;
        else
            L = L + g + 100;
        L = std::trunc(L);
    }
    if (GetValoreAccessorio(249) == 775) L += 50;
    // The profile at the front joint is counted here only if the previous section has no panel
    // division at its rear; otherwise the joint would be counted twice.
    if (HasDivisionePannelli(1) != 0 && Posizione > 1 && !(prima && prima->HasDivisionePannelli(2) != 0))
        L += P;
    // The two cases exclude each other: at the end of the unit or before a junction only 20 is
    // added, even if a rear panel division is set.
    if ((dopo && dopo->IdSezione == SezGiunzione) || IsUltimaSezione())
        L += 20;
    else if (HasDivisionePannelli(2) != 0)
        L += P + 20;
    // The cap comes after all the allowances, so it limits the finished length and not just the
    // chamber.
    if (GetVariante() == VaporeProduttore) L = std::min(L, GetLunghezzaMaxModulo());
    Lunghezza = int(L);
    return Lunghezza;
}

// A producer may need more height than the base class asks for, so the larger wins. Depth 600,
// walls 50 and P = 40 give 600 + 300 + 50 - 80 = 870.
double CUmidifVapore::GetAltezzaOmegaUnita() const {
    const double b = CUmidificatore::GetAltezzaOmegaUnita();
    if (GetVariante() != VaporeProduttore || !Offerta) return b;
    const double P = Offerta->GetProfiloSerie(-1);
    return std::max(b, ProfonditaProduttore + 300 + Offerta->GetSpessorePareti(-1) - 2 * P);
}

double CUmidifVapore::GetLunghezzaSeparatore() const {
    if (GetValoreAccessorio(201) != 560) return 100;
    return GetValoreAccessorio(80) == 217 ? 155 : 165;
}

short CUmidifVapore::GetTipoPiega() const {
    return GetValoreAccessorio(201) == 559 ? 1 : 3;
}

double CUmidifVapore::GetLunghezzaPorta(infoPannelliSezione* module) {
    if (GetVariante() == VaporeAtomizzatore) {
        TipoPorta = 0;
        LarghezzaPorta = 500;
        return LarghezzaPorta;
    }
    // The base call is kept for its effects on the section; its result is dropped and the door
    // fields are then overwritten, as these variants have no door of their own.
    CUmidificatore::GetLunghezzaPorta(module);
    TipoPorta = static_cast<unsigned char>(-1);
    LarghezzaPorta = 0;
    return 0;
}

double CUmidifVapore::GetQuotaPorta(infoPannelliSezione* module) {
    const double P = Offerta ? Offerta->GetProfiloSerie(-1) : 0;
    if (!QuotaCustom) return P + QuotaPorta;
    double r = 0;
    if (GetVariante() == VaporeAtomizzatore && Offerta && module) {
        CBaseSect* prima = Offerta->GetSezionePrecedente(Posizione, 1);
        r = 2 * P + module->InizioSezione + (COffer::IsBatteriaOUmidificatore(prima) ? 240 : 200);
    }
    QuotaPorta = r;
    return r;
}

// ---- Validity, drops, sound -----------------------------------------------------------------------

bool CUmidifVapore::IsValida() {
    const int variante = GetVariante();
    const bool scelta =
        variante == VaporeRete || variante == VaporeProduttore || variante == VaporeAtomizzatore;
    SetErroreCalcolo(scelta ? !CalcoloOk : false);
    double massimo = GetConfigNumber(QStringLiteral("MAXHUMIDOUTVAPORE"));
    // Only a negative setting falls back to 90 %. A configured 0 is kept and rejects any outlet
    // humidity above zero.
    if (massimo < 0) massimo = 90;
    const bool troppoUmida = UmRelUscita > massimo;
    if (troppoUmida) {
        SetTestoInfo(theTextTable.Text(30155).replace(QStringLiteral("(V1)"), FormatNumber(massimo, 2)));
        // The section's view shows the warning.
        InviaAllaVista(*this, msg::SectionToView, 1, 1);
    }
    if (!Valida || IsErroreCalcolo()) return false;
    const bool f = variante == VaporeAtomizzatore ? AvvisoRendimento != 0 : false;
    // CheckVelocita stands first so that it runs even when the outlet is too humid; swapping the
    // operands would skip it in that case.
    return CheckVelocita(f) && !troppoUmida;
}

// Returns -1 for an invalid section, and PerditaSeparatore then keeps its previous value.
double CUmidifVapore::GetPerditaCarico(int mode) {
    if (!IsValida()) return -1;
    const double b = CUmidificatore::GetPerditaCarico(mode);
    const double v = Offerta ? Offerta->GetVelocitaSeparatore(this) : 0;
    const int tabella = GetValoreAccessorio(201) == 560 ? kSeparatoreLungo : kSeparatoreCorto;
    PerditaSeparatore = GetPerditaCaricoTabella(tabella, v, 0);
    const double pressione = Offerta ? Offerta->PressioneAria : 101325;
    // Scales the table value in proportion to air pressure. At 101325 Pa the ratio rounds to 1.204
    // and cancels the divisor, leaving the drop unchanged; at 90000 Pa it is 1.07, a factor of
    // about 0.889.
    PerditaSeparatore = PerditaSeparatore / 1.204 * RoundTo(pressione / 84134.04999999999, 3);
    double c = 100;
    if (Offerta && Offerta->PercentualiCorrezione.size() > 1) c = Offerta->PercentualiCorrezione[1];
    PerditaSeparatore *= c / 100;
    // A NaN or infinite value would spoil the section's whole drop, so the separator then counts
    // as zero.
    if (!std::isfinite(PerditaSeparatore)) PerditaSeparatore = 0;
    return b + PerditaSeparatore;
}

// The caller's second argument is ignored: the base rows are loaded with 0 and the separator row
// with 1. The array is cleared first so nothing from an earlier load remains.
void CUmidifVapore::LoadAttenuazione(double key, double) {
    Attenuazioni.fill(0);
    CUmidificatore::LoadAttenuazione(key, 0);
    const int separatore =
        GetLineaProdotto() == 2 || GetValoreAccessorio(201) == 559 ? kSeparatoreCorto : kSeparatoreLungo;
    CUmidificatore::LoadAttenuazione(separatore, 1);
}

void CUmidifVapore::UpdateImmagine(int optionId, int valueId) {
    CUmidificatore::UpdateImmagine(optionId, valueId);
    // A new variant: the section's view refreshes its controls.
    if (optionId == 78) InviaAllaVista(*this, msg::SectionToView, 0, 0);
}

bool CUmidifVapore::LoadGriglia(bool sopra, int tipoModulo) {
    // The variant can change after construction, so the name is set again before each load by the
    // base class.
    NomeFileGriglia = NomeGrigliaVariante();
    return CUmidificatore::LoadGriglia(sopra, tipoModulo);
}

// ---- Formula variables --------------------------------------------------------------------------------

double CUmidifVapore::GetVariabile(const QString& name) {
    if (uguale(name, "NLANCE")) return NumeroLance;
    if (uguale(name, "PRODUTTORE")) return IdProduttore;
    if (uguale(name, "TEMPOPRODUTTORE")) return NumeroProduttori * TempoProduttore;
    if (uguale(name, "PORTATAVAP")) return RoundTo(PortataVapore, 2);
    if (uguale(name, "QTYCODRACCY")) {
        // AzzeraSelezione empties Modelli but leaves the position at 0, so even index 0 can be out
        // of range.
        if (PosComboProduttori < 0 || PosComboProduttori >= int(Modelli.size())) return 0;
        return Modelli[size_t(PosComboProduttori)].QuantitaRaccordo;
    }
    if (uguale(name, "PIEGASEP")) return GetTipoPiega();
    if (uguale(name, "NSEP") || uguale(name, "BSEP") || uguale(name, "HSEP") || uguale(name, "ALETTESEP")) {
        int b = 0, h = 0;
        // One call fills width and height by reference and returns the count, so the four names
        // share it.
        const int n = Offerta ? Offerta->CalcolaDimSeparatore(this, b, h) : 0;
        if (uguale(name, "NSEP")) return n;
        if (uguale(name, "BSEP")) return b;
        if (uguale(name, "HSEP")) return h;
        // The fin pitch follows the fold type: a width of 1000 gives 41 fins at pitch 25 and 31 at
        // pitch 33.
        return std::floor(double(b) / (GetTipoPiega() == 3 ? 25 : 33)) + 1;
    }
    if (uguale(name, "VELSEP")) return Offerta ? Offerta->GetVelocitaSeparatore(this) : 0;
    return CUmidificatore::GetVariabile(name);
}

QString CUmidifVapore::GetCodiceVariabile(const QString& name) const {
    if (uguale(name, "CODRACCY")) {
        if (PosComboProduttori < 0 || PosComboProduttori >= int(Modelli.size())) return QStringLiteral("-1");
        return Modelli[size_t(PosComboProduttori)].CodiceRaccordo.trimmed();
    }
    // Unlike GetVariabile, unknown names aren't passed to the base class; they get the null code.
    return COffer::GetCodiceNullo();
}

// ---- The module drawing -------------------------------------------------------------------------------

bool CUmidifVapore::BuildDisegnoModulo(infoPannelliSezione* module) {
    if (!module || module->TipoModulo > 0 || !Offerta) return CUmidificatore::BuildDisegnoModulo(module);
    COffer& u = *Offerta;
    const double P = u.GetProfiloSerie(-1);
    CBaseSect* prima = Posizione > 1 ? u.GetSezionePrecedente(Posizione, 1) : nullptr;
    const bool dopoBatteria = COffer::IsBatteria(prima, 1);
    const double x0 = module->InizioSezione + GetLunghezzaCustom() + (dopoBatteria ? P : P + 20);
    const int lato = u.latoattacchi;
    const double W = u.GetBaseEsterna(99) + 2 * P;
    const QString layer = QStringLiteral("int");
    CArrayCad& cad = module->OggettiCad;
    const int variante = GetVariante();
    if (variante == VaporeRete || variante == VaporeProduttore) {
        int n = variante == VaporeProduttore ? NumeroLanceProduttore : NumeroLance;
        // At least one lance is drawn even before a selection, which also keeps the spacing below
        // from dividing by zero.
        n = std::max(n, 1);
        const double o = variante == VaporeProduttore ? (dopoBatteria ? 50 : 30) : 0;
        const double passo = double(u.GetAlt1(Posizione) / n);
        const short vistaLancia = lato == 1 ? 1 : 3;
        for (int i = 0; i < n; ++i) {
            // With a height of 1200, three lances and P = 50 the step is 400, so the lances start
            // at 150, 550 and 950.
            const double y = P + 100 + i * passo;
            cad.AddRettangolo(y + 100, x0 + o, y, 100, vistaLancia, short(Posizione), 0, layer, -1);
            cad.Add(LineaCad(x0 + o + 50, y + 50, x0 + o + 50, y + 70, 3, short(Posizione), -1, layer));
        }
        // The steam manifold at the side wall and the lance body across the passage.
        const double lunghezzaLancia = variante == VaporeRete ? LunghezzaLancia : LunghezzaLanciaProduttore;
        // Connection side 1 has its wall at 0 and the other side at W, so the manifold lies in the
        // 10 mm just outside the wall concerned.
        if (lato == 1) {
            cad.AddRettangolo(0, x0 + o, -10, 100, 4, short(Posizione), 0, layer, -1);
            cad.AddRettangolo(lunghezzaLancia - 70, x0 + o + 30, -70, 40, 4, short(Posizione), 0, layer, -1);
        } else {
            cad.AddRettangolo(W + 10, x0 + o, W, 100, 4, short(Posizione), 0, layer, -1);
            cad.AddRettangolo(W + 70, x0 + o + 30, W - 70 - lunghezzaLancia, 40, 4, short(Posizione), 0,
                              layer, -1);
        }
    }
    if (variante == VaporeProduttore) {
        double o = dopoBatteria ? 220 : 200;
        for (int i = 0; i < NumeroProduttori; ++i) {
            const double x = x0 + P + o;
            cad.AddRettangolo(ProfonditaProduttore + P, x, P, LarghezzaProduttore, 1, short(Posizione), 0,
                              layer, -1);
            if (lato == 1)
                cad.AddRettangolo(-30, x, -30 - SporgenzaProduttore, LarghezzaProduttore, 4, short(Posizione),
                                  0, layer, -1);
            else
                cad.AddRettangolo(W + 30 + SporgenzaProduttore, x, W + 30, LarghezzaProduttore, 4,
                                  short(Posizione), 0, layer, -1);
            // Must match the 200 mm gap in GetLunghezzaCamera, or the row no longer fits the
            // computed chamber. Producers 500 wide start at offsets 200, 900 and 1600.
            o += LarghezzaProduttore + 200;
        }
    }
    // The base result is held until the door has been added, and it alone is what the caller gets.
    const bool esito = CUmidificatore::BuildDisegnoModulo(module);
    // The atomiser's door (500 mm) after the base drawing.
    if (variante == VaporeAtomizzatore) AddOggettiModulo(module, -2, false);
    return esito;
}

// ---- The atomiser dialog's access ----------------------------------------------------------------------

CUmidifAtomizzatoreDati CUmidifVapore::Dati() {
    // The arguments are positional and several neighbours share a type, such as MaterialePompa and
    // SmorzatorePompa, so a swapped pair would compile unnoticed.
    return CUmidifAtomizzatoreDati(TempIngresso, UmRelIngresso, TempUscita, UmRelUscita, DeltaX,
                                   FattoreSicurezza, PortataVapore, ValoreSelezione, FlagExtraPrezzo,
                                   NumeroCircuiti, PortataIndice, MaterialePompa, SmorzatorePompa, TipoSonda,
                                   TipoKit, LenCamera, PortataAtomizzatore, ModelloAtomizzatore, TestoAvviso,
                                   AvvisoRendimento, DatoPompa3, CalcoloOk, CalcoloAtomizzatore);
}

// Without an offer the flow is 0, the value the page rules treat as no air.
int CUmidifVapore::GetPortataSezione() const {
    return Offerta ? Offerta->GetPortata(Posizione) : 0;
}

} // namespace zan
