// The spray-nozzle humidifier: sizing, length, validity, drops,
// attenuation, variables, door, structure, prices, texts and the module
// drawing.
#include "sections/humidifiers/UmidifUgelli.h"

#include "foundation/config/BrandConfiguration.h"
#include "foundation/grid/CoreGrid.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "foundation/util/Text.h"
#include "offer/Offer.h"
#include "platform/db/Database.h"
#include "platform/office/Worksheet.h"
#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/ViewServices.h"

#include <QLoggingCategory>
#include <cmath>

// Sizes a spray-nozzle section and turns the result into length, pressure drop, prices, texts and
// drawing. CalcManiglie runs CalcUgelli, which fills the nozzle, pump and quantity fields; prices,
// variables, texts and the module drawing read those fields later, so sizing must come first.
// VociCodice fixes an order of price entries that BuildPrezzi fills and FillDatiComponenti walks
// again by index, so the three must change together. GetPerditaCarico likewise leaves the
// separator and splash guard drops in fields that the texts print. The choices themselves are read
// from the stored options on every call.
Q_DECLARE_LOGGING_CATEGORY(lcUmidificatore)

namespace zan {

namespace {
// Each kOpz constant is an option id; the constant beside it is the value of that option the code
// tests for. Any other value, including none chosen, counts as "no".
constexpr int kOpzAcqua = 71, kConPompa = 193;
constexpr int kOpzMateriale = 73, kPolipropilene = 200;
constexpr int kOpzParaspruzzi = 76, kParaspruzzi = 206;
constexpr int kOpzGrigliato = 77, kGrigliato = 208;
constexpr int kOpzCamera = 270;
// Row ids used for both the attenuation and the pressure drop, so one id must be present in both
// sets of data.
constexpr int kRigaSeparatore = 1003, kRigaParaspruzzi = 1005;
constexpr int kTestoNonDisponibile = 157401;
} // namespace

using namespace umidif;

CUmidifUgelli::CUmidifUgelli()
    : CUmidifAdiabatico(SezUmidifUgelli, 10380, QStringLiteral("ugelliperdere.emf"),
                        QStringLiteral("UmidifUgelli.ogl")) {}

// Reads the stored option, so during an option change it may still give the old answer;
// UpdateImmagine therefore looks at the incoming value instead.
bool CUmidifUgelli::HasPompa() const {
    return GetValoreAccessorio(kOpzAcqua) == kConPompa;
}
bool CUmidifUgelli::HasParaspruzzi() const {
    return GetValoreAccessorio(kOpzParaspruzzi) == kParaspruzzi;
}

// The velocity argument is ignored: the result is 0.70 with a pump and 0.55 without. The divisor
// must stay 100.0, because an integer division would give 0.
double CUmidifUgelli::GetRendimentoSaturazione(double) {
    return RoundTo((HasPompa() ? 70 : 55) / 100.0, 2);
}

// A value that gives no finite number counts as length 0, which keeps NaN out of the section
// length; the data-sheet text prints "-" for it.
double CUmidifUgelli::GetLunghezzaCamera() {
    const double l = NumeroValore(kOpzCamera, GetValoreAccessorio(kOpzCamera), 1);
    return std::isfinite(l) ? l : 0;
}

// This depth places and sizes the folds in the drawing. LunghezzaTipo does not call it: it
// reserves a fixed 165 mm for either material.
double CUmidifUgelli::GetLunghezzaSeparatore() const {
    return GetValoreAccessorio(kOpzMateriale) == kPolipropilene ? 165 : 155;
}

// ---- Sizing ---------------------------------------------------------------------------------------

bool CUmidifUgelli::CalcUgelli() {
    // Cleared before anything can fail, so a refused sizing does not leave the previous pump and
    // nozzle data to be printed.
    Portata = 0;
    DescrPompa.clear();
    DatoPompa1 = DatoPompa2 = 0;
    DatoPompa3 = 0;
    DatoUgello1 = DatoUgello2 = 0;
    // Without a unit the set is sized for a passage of 0 x 0.
    const int B = Offerta ? Offerta->GetBase1(Posizione) : 0;
    const int H = Offerta ? Offerta->GetAlt1(Posizione) : 0;
    const SetUgelli set = DimensionaUgelli(B, H);
    // Copied before the validity check, so these fields describe the latest attempt even when it
    // is refused. The hose, pipe and fitting quantities are written only after both checks have
    // passed.
    TipoUgello = short(set.tipoUgello);
    NRampe = short(set.nRampe);
    NUgelli = short(set.nUgelli);
    DistRampe = short(set.distRampe);
    Portata = set.portata;
    if (!set.valido) {
        qCWarning(lcUmidificatore) << "spray humidifier at position" << Posizione << ": the net passage" << B
                                   << "x" << H << "mm holds no nozzle set";
        SetIdMessaggio(kTestoUgelliPassaggioBasso);
        return false;
    }
    // The pump is looked up for the run-to-waste kind too, since the quantities below take it as
    // input. That kind is therefore also refused when no pump fits the flow.
    if (!LeggiPompaUgelli(theCatalogoSezioni().Macchine(), Portata, Pompa)) {
        qCWarning(lcUmidificatore) << "spray humidifier at position" << Posizione << ": no pump for"
                                   << Portata << "l/h";
        SetIdMessaggio(kTestoUgelliSenzaPompa);
        return false;
    }
    // The set is there: a warning of an earlier refused sizing goes, and the
    // section holds no message (0).
    if (IdMessaggio == kTestoUgelliPassaggioBasso || IdMessaggio == kTestoUgelliSenzaPompa) SetIdMessaggio(0);
    TipoGall = short(set.tipoGall);
    const QuantitaUgelli q = CalcolaQuantitaUgelli(set, Pompa, B, HasPompa());
    QtaManicotti = q.manicotti;
    QtaTubi = q.tubi;
    QtaRaccordi = q.raccordi;

    const db::Database& macchine = theCatalogoSezioni().Macchine();
    // From here on the database only supplies figures for the texts. A closed database or an
    // absent row leaves the cleared values in place and the sizing still succeeds.
    if (HasPompa() && macchine.isOpen()) {
        db::Statement st =
            macchine.prepare(QStringLiteral("SELECT * FROM UMIDIFICATORI_POMPA WHERE CodInterno = ?"));
        // The key is built exactly like the pump's price code in VociCodice, so the pump code must
        // match in both places.
        if (st.isValid() && st.bind(1, QString(QStringLiteral("POMPA") + Pompa.Codice)) && st.next()) {
            DescrPompa = st.toText(3);
            DatoPompa1 = st.toDouble(4);
            DatoPompa2 = st.toDouble(5);
            DatoPompa3 = int(std::trunc(st.toDouble(6)));
        }
    }
    if (macchine.isOpen()) {
        db::Statement st =
            macchine.prepare(QStringLiteral("SELECT * FROM UMIDIFICATORI_UGELLI WHERE CodInterno = ?"));
        if (st.isValid() && st.bind(1, QStringLiteral("ASSUGELLO%1").arg(TipoUgello)) && st.next()) {
            DatoUgello1 = st.toDouble(3);
            DatoUgello2 = st.toDouble(4);
        }
    }
    return true;
}

bool CUmidifUgelli::CalcManiglie(bool prePass) {
    // The pre-pass does no sizing, so the nozzle fields still hold their earlier values after it.
    if (prePass) return true;
    // The handle code depends on the door height and is needed only when the door has handles or
    // hinges; the sizing runs in either case and alone decides the result.
    if (Maniglie || Cerniere) GetCodiceManiglie(AltezzaPorta);
    return CalcUgelli();
}

// ---- Length, validity, drops, attenuation ---------------------------------------------------------

int CUmidifUgelli::LunghezzaTipo() {
    // Offerta must be set here. Example with P = 40, a chamber of 1000, no coil before and no
    // splash guard: 20 + 1000 + 15 + 80 + 165 = 1280 mm. An inlet division makes it 1320, and the
    // outlet allowance of P + 20 makes it 1380.
    const int P = Offerta->GetProfiloSerie(-1);
    CBaseSect* prima = Posizione > 1 ? GetSezionePrecedente(1, false) : nullptr;
    CBaseSect* dopo = GetSezioneSuccessiva(1, false);
    double L = 0;
    if (!COffer::IsBatteria(prima, 1)) L += 20;
    if (HasParaspruzzi()) L += 165;
    // Truncation happens here, before the profile allowances; those are whole numbers, so only a
    // fraction in the chamber length is dropped.
    L = std::trunc(L + GetLunghezzaCamera() + 15 + 2 * P + 165);
    if (DivisioneIngresso()) L += P;
    // The outlet allowance is never added before a junction section. Once the FlagLivello branch
    // is taken, the panel division is not consulted, even if that branch adds nothing.
    if (!(dopo && dopo->IdSezione == SezGiunzione)) {
        if (FlagLivello != 0 && !Offerta->Verticale && !IsUltimaSezione()) {
            // An empty mixing chamber of length 0 that closes the unit counts as if nothing
            // followed, so no allowance is made for it.
            const bool miscelaVuota = dopo && dopo->IdSezione == SezCameraMiscela && dopo->Lunghezza == 0 &&
                                      dopo->IsUltimaSezione();
            if (!(miscelaVuota || IsFineModulo() || IsSezioneIsolata())) L += P + 20;
        } else if (HasDivisionePannelli(2) != 0) {
            L += P + 20;
        }
    }
    return int(L);
}

bool CUmidifUgelli::IsValida() {
    if (GetConfigNumber(QStringLiteral("CHECKUMIDIFICAZIONEUGELLI")) == 1) {
        // Must be read before the message is set. GetPerditaCarico calls this method, and the
        // texts call that in turn, so without the test every such call would ask for another
        // redraw.
        const bool cambiato = IdMessaggio != kTestoNonDisponibile;
        SetIdMessaggio(kTestoNonDisponibile);
        // A new warning redraws the unit view and reaches the section's view.
        if (cambiato && !(Offerta && (Offerta->InCaricamento || Offerta->NoRidisegno))) {
            SendMessage(msg::RefreshUnitView, 0, 0);
            InviaAllaVista(*this, msg::SectionToView, 0, 0);
        }
        return false;
    }
    if (!(Valida && CalcoloOk && CheckVelocita(false))) return false;
    if (OnTop) return false;
    // In a vertical unit the section must stand at least two positions after the change of level:
    // at position 4 a change at 2 is accepted, at 3 or later it is refused.
    if (Offerta && Offerta->Verticale && Offerta->PosCambioPiano >= Posizione - 1) return false;
    return true;
}

// Both arguments are ignored; the rows follow from the section's own state. The table is zeroed
// first so that repeated loads do not pile up, then the base row is loaded with 0 and the
// separator rows with 1 as the add argument.
void CUmidifUgelli::LoadAttenuazione(double, double) {
    Attenuazioni.fill(0);
    const infoCfgSezione* cfg = theCatalogoSezioni().GetCfgSezione(IdSezione);
    // -1 means no row has been chosen yet. The configured row is then stored in the field, so
    // later calls keep it; without a configuration it becomes 0.
    if (IdPerdite == -1) IdPerdite = cfg ? cfg->IDPERDITE : 0;
    CBaseSect::LoadAttenuazione(IdPerdite, 0);
    CBaseSect::LoadAttenuazione(kRigaSeparatore, 1);
    if (HasParaspruzzi()) CBaseSect::LoadAttenuazione(kRigaParaspruzzi, 1);
}

double CUmidifUgelli::GetPerditaCarico(int mode) {
    // -1 marks an invalid section. The two drop fields are not touched on this path and keep the
    // figures of the last valid call.
    if (!IsValida()) return -1;
    // The chamber's own drop at the design velocity of the nozzle set. The
    // base drop carries the unit's percentage already: it is applied once.
    VelocitaForzata = 2.78;
    double c = CBaseSect::GetPerditaCarico(mode);
    // The forced velocity is member state meant for the one base call above; left at 2.78 it would
    // outlive this method.
    VelocitaForzata = 0;
    // A failed base drop counts as 0, so that an error value such as -1 is not subtracted from the
    // separator's drop.
    if (!std::isfinite(c) || c < 0) c = 0;
    PerditaSeparatore = PerditaRigaSeparatore(kRigaSeparatore);
    PerditaParaspruzzi = HasParaspruzzi() ? PerditaRigaSeparatore(kRigaParaspruzzi) : 0;
    // k is a percentage with 100 as neutral: with 30 + 20 Pa, k = 110 and c = 40 the result is 55
    // + 40 = 95 Pa. The two fields stay without k, so the texts print the drops before the
    // percentage.
    const double k = PercentualePerditeUmidificatore(Offerta);
    return (PerditaSeparatore + PerditaParaspruzzi) * k / 100 + c;
}

// ---- Options, variables, symbol ------------------------------------------------------------------

void CUmidifUgelli::UpdateImmagine(int optionId, int valueId) {
    // Uses the incoming value rather than HasPompa(), so the picture is right even while the
    // option is not stored yet.
    if (optionId == kOpzAcqua)
        mostraImmagine(valueId == kConPompa ? QStringLiteral("ugellipompa.emf")
                                            : QStringLiteral("ugelliperdere.emf"));
    CUmidificatore::UpdateImmagine(optionId, valueId);
}

int CUmidifUgelli::DrawSimbolo(CDC* dc, int l, int t, int r, int b, bool draw) {
    mostraImmagine(HasPompa() ? QStringLiteral("ugellipompa.emf") : QStringLiteral("ugelliperdere.emf"));
    return CUmidifAdiabatico::DrawSimbolo(dc, l, t, r, b, draw);
}

double CUmidifUgelli::GetVariabile(const QString& name) {
    // The frame is derived from the flow alone, so both measures are answered even when the
    // section has no pump.
    if (uguale(name, "LUNGV")) return TelaioPompaUgelli(Portata).lunghezza;
    if (uguale(name, "BASEV")) return TelaioPompaUgelli(Portata).larghezza;
    if (uguale(name, "NRAMPE")) return NRampe;
    if (uguale(name, "NUGELLI")) return NUgelli;
    if (uguale(name, "DISTRAMPE")) return DistRampe;
    if (uguale(name, "ALETTERAD")) {
        int W = 0, H = 0;
        if (Offerta) Offerta->CalcolaDimSeparatore(this, W, H);
        // One more than the number of full 33 mm steps: a separator 1000 wide gives floor(30.3) +
        // 1 = 31. Without a unit W stays 0 and the answer is 1.
        return std::floor(W / 33.0) + 1;
    }
    return CUmidifAdiabatico::GetVariabile(name);
}

void CUmidifUgelli::OnCodiceDiBa(Worksheet* foglio) {
    if (!foglio) return;
    const double P = Offerta ? Offerta->GetProfiloSerie(-1) : 0;
    // The same expression gives the length of the outlines drawn in BuildDisegnoModulo; keep the
    // two equal.
    foglio->SetCella(QStringLiteral("L29"), 2 * P + 615);
}

// ---- Door and structure ---------------------------------------------------------------------------

double CUmidifUgelli::GetLunghezzaPorta(infoPannelliSezione*) {
    // Only with PortaEsecutivo is the width forced to 500, and it is then stored. The second post
    // in BuildComponentiStruttura relies on the same 500.
    if (PortaEsecutivo) LarghezzaPorta = 500;
    return LarghezzaPorta;
}

// The stored QuotaPorta leaves out the last P, and both return paths add it. Section start 0, P =
// 50, no coil before and no splash guard: 0 + 50 + 20 + 40 = 110 is stored and 160 returned.
double CUmidifUgelli::GetQuotaPorta(infoPannelliSezione* module) {
    const double P = Offerta ? Offerta->GetProfiloSerie(-1) : 0;
    if (!PortaEsecutivo || !module) return QuotaPorta + P;
    const bool primaBatteria = PrimaBatteria();
    const double g = module->InizioSezione + P + (primaBatteria ? 0 : 20) + (HasParaspruzzi() ? 165 : 0) + 40;
    QuotaPorta = g;
    return g + P;
}

void CUmidifUgelli::BuildComponentiStruttura(infoPannelliSezione* module) {
    CUmidificatore::BuildComponentiStruttura(module);
    if (!module || !Offerta || module->TipoModulo > 0) return;
    const double P = Offerta->GetProfiloSerie(-1);
    const bool primaBatteria = PrimaBatteria();
    // The same sum as in GetQuotaPorta without P, so the first post starts one profile before the
    // stored door position. With that example the posts stand at 60 and 610, and the 500 door lies
    // from 110 to 610.
    const double x = module->InizioSezione + (primaBatteria ? 0 : 20) + (HasParaspruzzi() ? 165 : 0) + 40;
    const size_t parete = size_t(GetParetePerLato(false));
    // A negative side index becomes a huge value through the size_t cast, so this one test rejects
    // both ends of the range.
    if (parete >= module->Pareti.size()) return;
    for (const double xi : {x, x + P + 500}) {
        infoOmega o;
        o.POSXOMEGA = xi;
        o.POSYOMEGA = 0;
        o.LUNGHEZZA = Offerta->GetAltezzaEsterna(Posizione);
        o.ORIZZONTALE = false;
        o.SECTIONNO = short(Posizione);
        module->Pareti[parete].Omega.FindOrAdd(o);
    }
}

// ---- Prices --------------------------------------------------------------------------------------

std::vector<CUmidifUgelli::VoceCodice> CUmidifUgelli::VociCodice() {
    // The order is a contract. Apart from the optional grating, which comes first, the pump list
    // has 3 + 4 + 4 + 26 = 37 entries and the waste list 3 + 7 = 10; FillDatiComponenti counts on
    // these totals. Entries of quantity 0 are listed too, to keep the positions.
    std::vector<VoceCodice> v;
    if (GetValoreAccessorio(kOpzGrigliato) == kGrigliato) v.push_back({QStringLiteral("GRIGPED"), 1});
    // NUgelli is the count on one ramp: 3 ramps with 4 nozzles make 12.
    const double ugelli = double(NRampe) * NUgelli;
    const auto raccordo = [&](int i) {
        v.push_back({QStringLiteral("ACCRACCUGELLI%1").arg(i), QtaRaccordi[size_t(i)]});
    };
    if (HasPompa()) {
        v.push_back({QStringLiteral("ASSUGELLO%1").arg(TipoUgello), ugelli});
        v.push_back({QString(QStringLiteral("POMPA") + Pompa.Codice), 1});
        v.push_back({QStringLiteral("GALL%1").arg(TipoGall), 1});
        int materiale = Offerta ? Offerta->MatInterno : 1;
        if (materiale < 1 || materiale > 3) {
            materiale = 1;
            // Side effect: an inner material outside 1 to 3 is corrected in the unit itself, not
            // only for this list.
            if (Offerta) Offerta->MatInterno = 1;
        }
        const char* parola = materiale == 1 ? "ZN" : materiale == 2 ? "ALL" : "INOX";
        for (size_t i = 0; i < kMisureManicotti.size(); ++i)
            v.push_back(
                {QStringLiteral("MANIC%1%2").arg(QLatin1String(parola), QLatin1String(kMisureManicotti[i])),
                 QtaManicotti[i]});
        // Pipe quantities are merged by diameter, as one article code covers several entries of
        // QtaTubi. The waste list uses only entries 5 and 6.
        v.push_back({QStringLiteral("TUBO3/4"), QtaTubi[5] + QtaTubi[2]});
        // Listed twice, as the nozzle kind's article list has it; the second
        // entry is carried at quantity 0 so that the pipe is priced once and
        // the items keep their places in the component grid.
        v.push_back({QStringLiteral("TUBO3/4"), 0});
        v.push_back({QStringLiteral("TUBO1"), QtaTubi[3] + QtaTubi[0] + QtaTubi[6]});
        v.push_back({QStringLiteral("TUBO1 1/4"), QtaTubi[4] + QtaTubi[1]});
        for (int i = 0; i < 26; ++i)
            raccordo(i);
    } else {
        v.push_back({QStringLiteral("ASSUGELLO%1").arg(TipoUgello), ugelli});
        v.push_back({QStringLiteral("TUBO3/4"), QtaTubi[5]});
        v.push_back({QStringLiteral("TUBO1"), QtaTubi[6]});
        // Only these fittings belong to the waste kind; adding one means raising the 10 in
        // FillDatiComponenti as well.
        for (int i : {0, 1, 9, 10, 11, 12, 13})
            raccordo(i);
    }
    return v;
}

void CUmidifUgelli::BuildPrezzi() {
    // Returns before the list is cleared, so for this product line the existing prices stay as
    // they are. FillDatiComponenti stops for the same line.
    if (GetLineaProdotto() == 2) return;
    const std::vector<VoceCodice> voci = VociCodice();
    QStringList codici;
    for (const VoceCodice& c : voci)
        codici.append(c.codice);
    Prezzi.clear();
    AddPrezzi(codici, false);
    // Quantities are matched to prices by index, so AddPrezzi must yield one entry per code in the
    // same order. The separator, splash guard and accessories are appended only afterwards, behind
    // the indexed part.
    for (size_t i = 0; i < voci.size() && i < Prezzi.size(); ++i)
        Prezzi[i].quantita = voci[i].quantita;
    if (GetValoreAccessorio(kOpzGrigliato) == kGrigliato && !Prezzi.empty()) Prezzi[0].quantita = 1;

    const MaterialeSeparatore m = MaterialeUgelli(GetValoreAccessorio(kOpzMateriale));
    AggiungiSeparatore(m);
    if (HasParaspruzzi()) {
        // Polypropylene has no separator price: its splash guard is galvanised.
        ArticoloSeparatore a;
        a.tipo = 6;
        a.materiale = m.codice > 0 ? m.codice : 1;
        a.testoMateriale = m.codice > 0 ? T(m.testoMateriale) : QStringLiteral("ZN");
        a.testoDescrizione = 506690;
        a.testoDiBa2 = 506720;
        a.testoDiBa3 = 506745;
        Prezzi.push_back(VoceSeparatore(*this, a));
    }
    AggiungiAccessori();
}

// ---- Texts ---------------------------------------------------------------------------------------

bool CUmidifUgelli::DescrizioneTipo(int n, QString& out) {
    // A true result means the text number was handled here, even if the text is empty; false is
    // returned only for numbers this kind does not know.
    const bool pompa = HasPompa();
    switch (n) {
    case 1: {
        const QString acqua = P(pompa ? 99030 : 99040);
        out = P(100970);
        ReplaceText(QStringLiteral("(V1)"), out, acqua);
        ReplaceText(QStringLiteral("(V2)"), out, TestoMaterialePannelli());
        const MaterialeSeparatore m = MaterialeUgelli(GetValoreAccessorio(kOpzMateriale));
        ReplaceText(QStringLiteral("(V3)"), out, m.testoStampa > 0 ? P(m.testoStampa) : QString());
        ReplaceText(QStringLiteral("(V4)"), out, acqua);
        ReplaceText(QStringLiteral("(V5)"), out, acqua);
        // Called for its side effect: it refreshes PerditaSeparatore, which is printed next. The
        // returned total is not needed.
        GetPerditaCarico(0);
        ReplaceText(QStringLiteral("(V6)"), out,
                    PerditaSeparatore > 0 ? QString::asprintf("%.0f", RoundTo(PerditaSeparatore, 0))
                                          : QString());
        return true;
    }
    case 2:
        if (!pompa) {
            out.clear();
            return true;
        }
        out = P(100975);
        ReplaceText(QStringLiteral("(V1)"), out, numero(DatoPompa1, 3));
        ReplaceText(QStringLiteral("(V2)"), out, DescrPompa);
        ReplaceText(QStringLiteral("(V3)"), out, numero(DatoPompa2, 3));
        ReplaceText(QStringLiteral("(V4)"), out, numero(DatoPompa3, 3));
        return true;
    case 3:
        out = P(100976);
        // Total over the whole set: 4 nozzles per ramp x 2.5 x 3 ramps gives 30.
        ReplaceText(QStringLiteral("(V1)"), out, numero(double(NUgelli) * DatoUgello1 * NRampe, 2));
        ReplaceText(QStringLiteral("(V2)"), out, numero(DatoUgello2, 2));
        return true;
    case 6: {
        const double l = GetLunghezzaCamera();
        out = P(104705);
        ReplaceText(QStringLiteral("(V1)"), out,
                    l > 0 ? QString::asprintf("%.0f", RoundTo(l, 0)) : QStringLiteral("-"));
        return true;
    }
    case 76: {
        // Only a section that has the splash guard lists it: the data sheet
        // is the buyer's list of what the section holds.
        if (!HasParaspruzzi()) {
            out.clear();
            return true;
        }
        out = P(20270);
        // Refreshes PerditaParaspruzzi; a drop of 0 leaves the bare text without a figure.
        GetPerditaCarico(0);
        if (PerditaParaspruzzi > 0) {
            QString dp = P(148050);
            ReplaceText(QStringLiteral("(V1)"), dp,
                        QString::asprintf("%.0f", RoundTo(PerditaParaspruzzi, 0)));
            out += QStringLiteral(" ") + dp;
        }
        return true;
    }
    default:
        return false;
    }
}

void CUmidifUgelli::GetDescrizioneBreve(QStringList& lines) {
    lines.append(P(HasPompa() ? 102260 : 102250));
    lines.append(RigaMaterialeSeparatore(MaterialeUgelli(GetValoreAccessorio(kOpzMateriale))));
}

void CUmidifUgelli::FillDatiComponenti(CCoreGrid* grid) {
    if (!grid) return;
    FillDatiComponentiBase(grid);
    if (GetLineaProdotto() == 2) return;
    RigheComponenti r(*grid);
    // i is the cursor into Prezzi and must advance exactly as BuildPrezzi filled it: grating,
    // coded articles, separator, splash guard. One step missed puts every later amount on the
    // wrong row.
    size_t i = 0;
    const auto rigaPrezzo = [&](const QString& t) {
        r.nuova();
        r.testo(3, t);
        if (i < Prezzi.size()) r.testo(18, euro(Prezzi[i].Importo()));
        ++i;
    };
    // Tests the same option as VociCodice, so the prices must have been built with the current
    // options, or the cursor starts one entry off.
    if (GetValoreAccessorio(kOpzGrigliato) == kGrigliato) rigaPrezzo(T(70910));
    const size_t voci = HasPompa() ? 37 : 10;
    // k counts entries, not rows: an entry of quantity 0 writes no row but still moves the cursor.
    // An entry without text shows its price code instead.
    for (size_t k = 0; k < voci && i < Prezzi.size(); ++k) {
        if (Prezzi[i].quantita > 0)
            rigaPrezzo(Prezzi[i].testo.isEmpty() ? Prezzi[i].codicePrezzo : Prezzi[i].testo);
        else
            ++i;
    }
    // The separator.
    const int materiale = GetValoreAccessorio(kOpzMateriale);
    const MaterialeSeparatore m = MaterialeUgelli(materiale);
    const double d = ScontoSeparatore(m.sconto);
    r.nuova();
    const QString separatore = RigaSeparatore(m);
    if (!separatore.isEmpty()) r.testo(3, separatore);
    // Polypropylene has no price entry, so the cursor must stay where it is; advancing it would
    // skip the splash guard's price.
    if (!m.polipropilene && i < Prezzi.size()) {
        r.colonnePrezzo(Prezzi[i], d);
        r.testo(40, Prezzi[i].testo);
        ++i;
    }
    if (!HasParaspruzzi()) {
        r.nuova();
        r.testo(3, QStringLiteral("Perdita di carico separatore"));
        // Computed afresh from the row rather than taken from the field, so it does not depend on
        // an earlier GetPerditaCarico call.
        r.testo(18, QString::asprintf("%.2f Pa", PerditaRigaSeparatore(kRigaSeparatore)));
    } else {
        r.nuova();
        r.testo(3, materiale == 198   ? QStringLiteral("Paraspruzzi in alluminio")
                   : materiale == 199 ? QStringLiteral("Paraspruzzi Acciaio Inox 304")
                                      : QStringLiteral("Paraspruzzi lamiera zincata"));
        if (i < Prezzi.size()) {
            r.colonnePrezzo(Prezzi[i], d);
            ++i;
        }
        r.nuova();
        r.testo(3, QStringLiteral("Perdita di carico separatore"));
        r.testo(18, QString::asprintf("%.2f Pa", PerditaRigaSeparatore(kRigaSeparatore)));
        r.nuova();
        r.testo(3, QStringLiteral("Perdita di carico paraspruzzi"));
        r.testo(18, QString::asprintf("%.2f Pa", PerditaRigaSeparatore(kRigaParaspruzzi)));
    }
    r.nuova();
    r.testo(3, HasPompa() ? QStringLiteral("Ugelli per umidif con pompa")
                          : QStringLiteral("Ugelli per umidif a perdere"));
    rigaPrezzo(FormatoUnNumero(P(70820), TotaleLamiere));
}

// ---- Module drawing ------------------------------------------------------------------------------

bool CUmidifUgelli::BuildDisegnoModulo(infoPannelliSezione* module) {
    if (!module || !Offerta) return false;
    if (module->TipoModulo >= 1) return false;
    COffer& u = *Offerta;
    const double P = u.GetProfiloSerie(-1);
    const double Ls = GetLunghezzaSeparatore();
    const double M = module->InizioSezione;
    const double C = GetLunghezzaCustom();
    CBaseSect* prima = Posizione > 1 ? GetSezionePrecedente(1, false) : nullptr;
    CBaseSect* dopo = GetSezioneSuccessiva(1, false);
    const bool primaBatteria = COffer::IsBatteria(prima, 1);
    const short owner = short(Posizione);
    const QString layer = QStringLiteral("int");

    double d = DivisioneIngresso() ? P : 0;
    // A junction replaces the distance with 20 and discards the inlet part, while a panel division
    // adds to it.
    if (dopo && dopo->IdSezione == SezGiunzione)
        d = 20;
    else if (HasDivisionePannelli(2) != 0)
        d += P + 20;
    BuildPieghe(module, M + P + GetLunghezza() - Ls - d, Ls, false, -1.0);
    // X is the running position along the air stream; the splash guard moves it on by 165, and the
    // outline, nozzles, tank and feed pipe are all placed from it.
    double X = C + M + P + (primaBatteria ? 0 : 20);
    if (HasParaspruzzi()) {
        BuildPieghe(module, X, Ls, false, -1.0);
        X += 165;
    }
    // Lower edge of the net passage, centred in the outer height: 1300 outside and 1200 net give
    // 50, plus P. The rectangles in view 1 work in heights, those in view 4 in widths.
    const double yb = std::trunc((u.GetAltezzaEsterna(Posizione) - u.GetAlt1(Posizione)) / 2.0) + P;
    const double Hn = u.GetAlt1(Posizione);
    const double W = 2 * P + 615;
    module->OggettiCad.AddRettangolo(yb + Hn + 40, X, yb - 40, W, 1, owner, 0, layer, -1);
    const double xUgelli = X + P + 540 + (primaBatteria ? P : 0);
    const auto ugello = [&](short vista, double y) {
        infoDwg b;
        b.blocco = QStringLiteral("ugelli");
        b.vista = vista;
        b.offsetX = xUgelli;
        b.offsetY = y;
        b.proprietario = Posizione;
        module->Disegni.push_back(b);
    };
    // Each ramp sits in the middle of its band: a spacing of 400 gives 200, 600 and 1000 above yb.
    // Before a sizing NRampe is 0 and nothing is drawn.
    for (int k = 1; k <= NRampe; ++k)
        ugello(1, double(DistRampe) * (k - 1) + DistRampe / 2.0 + yb);
    // Plan.
    double A = AttributoMaxBatterieUnita(Offerta);
    if (A < 100) A = 100;
    const double B1 = u.GetBase1(Posizione);
    // Distance of the passage from the near side in plan, mirrored by the inspection side. With A
    // = 100, P = 50, outer width 1500 and B1 = 1200 it is 160 for side 1, else 1500 + 50 - 100 -
    // 10 - 1200 = 240.
    const double e = u.latoispezione == 1 ? A + P + 10 : u.GetBaseEsterna(Posizione) + P - A - 10 - B1;
    module->OggettiCad.AddRettangolo(B1 + e + 40, X, e - 40, W, 4, owner, 0, layer, -1);
    module->OggettiCad.AddRettangolo(B1 + e, X, e, W, 4, owner, 0, layer, -1);
    // The test guards the division by NUgelli. Four nozzles over 1200 stand at 150, 450, 750 and
    // 1050 from e.
    if (NUgelli > 0)
        for (int k = 1; k <= NUgelli; ++k)
            ugello(4, (k - 1) * B1 / NUgelli + B1 / NUgelli / 2 + e);
    // The tank.
    const double X2 = P + 40 + 75 + X;
    module->OggettiCad.AddRettangolo(yb + 50 + Hn - 100, X2, yb + 50, 350, 1, owner, 0, layer, -1);
    {
        infoOggettiCad o;
        o.tipo = 1;
        o.vista = 4;
        o.X1 = X2;
        o.X2 = X2 + 350;
        o.Y1 = o.Y2 = e - 60;
        o.proprietario = owner;
        o.layer = layer;
        module->OggettiCad.Add(o);
    }
    // The feed pipe, from the passage's far edge out to -50.
    module->OggettiCad.AddRettangolo(B1 + e, X2 + 75 - P + (primaBatteria ? P : 0), -50, 35, 4, owner, 0,
                                     layer, -1);
    // The pump frame.
    if (HasPompa()) {
        const TelaioPompa t = TelaioPompaUgelli(Portata);
        // Centres the frame on the section length; in view 1 it lies below the zero line, from
        // -170 to 0.
        const double Xp = (GetLunghezza() - t.lunghezza) * 0.5 + M + C;
        module->OggettiCad.AddRettangolo(-170, Xp, 0, t.lunghezza, 1, owner, 0, layer, -1);
        module->OggettiCad.AddRettangolo(t.larghezza + P + 50, Xp, P + 50, t.lunghezza, 4, owner, 0, layer,
                                         -1);
    }
    AddOggettiModulo(module, -1, false);
    return CBaseSect::BuildDisegnoModulo(module);
}

} // namespace zan
