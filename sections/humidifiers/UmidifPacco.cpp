// The evaporative pack humidifier: length, drops, attenuation, options,
// variables, door, structure, prices, texts and the module drawing.
#include "sections/humidifiers/UmidifPacco.h"

#include "foundation/grid/CoreGrid.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "foundation/util/Text.h"
#include "offer/Offer.h"
#include "platform/db/Database.h"
#include "platform/office/Worksheet.h"
#include "sections/framework/SectionCatalogue.h"

#include <QLoggingCategory>
#include <cmath>

// Makes the evaporative pack humidifier out of its option values: section length, pressure drops,
// attenuation, door, pump support, price items, texts and module drawing. The stored options are
// the shared input, and the pack row id, depth and separator row are worked out from them again
// wherever they are needed. GetPerditaCarico leaves the pack and separator drops in fields that
// the printed texts read afterwards, and caricaPompa does the same for the pump data. BuildPrezzi
// must have run before the component grid is filled, because the grid picks the price items by
// their place in the list.
Q_DECLARE_LOGGING_CATEGORY(lcUmidificatore)

namespace zan {

namespace {
// An option id is followed by the value ids it is compared with, as GetValoreAccessorio returns
// them. The last line differs: its two numbers are separator table rows, used for both the drop
// and the attenuation.
constexpr int kOpzCircuito = 66, kConPompa = 180, kAPerdere = 179;
constexpr int kOpzPacco = 118, kPacco100 = 308, kPacco200 = 309;
constexpr int kOpzMateriale = 68, kPolipropilene = 187;
constexpr int kOpzSeparatore = 249, kUnaPiega = 774, kTrePieghe = 775;
constexpr int kOpzEsecuzione = 216, kEsecuzione2 = 639;
constexpr int kRigaUnaPiega = 1001, kRigaTrePieghe = 1003;
} // namespace

using namespace umidif;

CUmidifPacco::CUmidifPacco()
    : CUmidifAdiabatico(SezUmidifPacco, 10370, QStringLiteral("paccoperdere.emf"),
                        QStringLiteral("umidifpacco.ogl")) {}

// A value other than the 200 mm pack, an unset option included, counts as 100 mm. Length, door
// position, pump support and drawing all take the depth from here, so they stay in step.
int CUmidifPacco::ProfonditaPacco() const {
    return GetValoreAccessorio(kOpzPacco) == kPacco200 ? 200 : 100;
}

int CUmidifPacco::IdPacco() const {
    return IdPacco(GetValoreAccessorio(kOpzPacco), GetValoreAccessorio(kOpzEsecuzione));
}

// The row id is the second number of the pack value's catalogue record, cut to a whole number,
// plus 2 for execution 639: a record holding 41 gives 41, or 43 in that execution. The result is 0
// when the record is missing or its number is not positive, and then the execution adds nothing.
// Both values are parameters so that UpdateImmagine can ask for a choice not stored yet.
int CUmidifPacco::IdPacco(int v, int esecuzione) const {
    const double id = NumeroValore(kOpzPacco, v, 2);
    if (!std::isfinite(id) || id <= 0) return 0;
    return int(std::trunc(id)) + (esecuzione == kEsecuzione2 ? 2 : 0);
}

short CUmidifPacco::GetTipoPiega() const {
    return GetValoreAccessorio(kOpzSeparatore) == kUnaPiega ? 1 : 3;
}

// Only the three-fold separator depends on the material: 155 in polypropylene, 165 in the others.
// Anything else gives 100.
double CUmidifPacco::GetLunghezzaSeparatore() const {
    if (GetValoreAccessorio(kOpzSeparatore) != kTrePieghe) return 100;
    return GetValoreAccessorio(kOpzMateriale) == kPolipropilene ? 155 : 165;
}

// ---- Length, validity, drops, attenuation ---------------------------------------------------------

int CUmidifPacco::LunghezzaTipo() {
    // The length is an inlet part, the pack's extra depth and an outlet part, then extras for
    // folds and panel divisions. With P = 50, a 100 mm pack, one fold, no coils and no divisions
    // it is 210 + 600 = 810. With coils on both sides, a 200 mm pack and three folds it is 180 +
    // 100 + 590 + 50 = 920.
    const int P = Offerta->GetProfiloSerie(-1);
    CBaseSect* prima = Posizione > 1 ? GetSezionePrecedente(1, false) : nullptr;
    CBaseSect* dopo = GetSezioneSuccessiva(1, false);
    int L = (COffer::IsBatteria(prima, 1) ? P + 130 : P + 160) + (ProfonditaPacco() == 200 ? 100 : 0);
    L += COffer::IsBatteria(dopo, 1) ? P + 540 : 600;
    if (GetValoreAccessorio(kOpzSeparatore) == kTrePieghe) L += 50;
    if (DivisioneIngresso()) L += P;
    // A division at the outlet adds one profile, except before a junction section, where the
    // length stays without it.
    if (!(dopo && dopo->IdSezione == SezGiunzione) && HasDivisionePannelli(2) != 0) L += P;
    return L;
}

// All three must hold: the section's own validity flag, a successful outlet calculation and an
// accepted air velocity. Until then GetPerditaCarico answers -1.
bool CUmidifPacco::IsValida() {
    return Valida && CalcoloOk && CheckVelocita(false);
}

void CUmidifPacco::LoadAttenuazione(double, double) {
    Attenuazioni.fill(0);
    CBaseSect::LoadAttenuazione(IdPacco(), 0);
    const bool unaPiega = GetLineaProdotto() == 2 || GetValoreAccessorio(kOpzSeparatore) == kUnaPiega;
    CBaseSect::LoadAttenuazione(unaPiega ? kRigaUnaPiega : kRigaTrePieghe, 1);
}

double CUmidifPacco::PerditaSeparatoreTabella() {
    return PerditaRigaSeparatore(GetValoreAccessorio(kOpzSeparatore) == kTrePieghe ? kRigaTrePieghe
                                                                                   : kRigaUnaPiega);
}

double CUmidifPacco::GetPerditaCarico(int mode) {
    // On this early return the two drop fields keep what the last successful call left in them.
    if (!IsValida()) return -1;
    PerditaSeparatore = 0;
    PerditaPacco = 0;
    // The row id is brought up to date from the options before the base is asked for the pack's
    // drop. A negative or non-finite answer from the base counts as 0, so it cannot spoil the sum.
    IdPerdite = IdPacco();
    const double pacco = CBaseSect::GetPerditaCarico(mode);
    PerditaPacco = std::isfinite(pacco) && pacco > 0 ? pacco : 0;
    PerditaSeparatore = PerditaSeparatoreTabella();
    const double k = PercentualePerditeUmidificatore(Offerta);
    // The unit's percentage is applied to the separator alone here, since the base rule has
    // already applied it to the pack. With 110 %, a separator drop of 40 and a pack drop of 60 the
    // result is 44 + 60 = 104.
    return k / 100 * PerditaSeparatore + PerditaPacco;
}

// ---- Machine -------------------------------------------------------------------------------------

void CUmidifPacco::SetMacchina(int idMacchina) {
    // The base goes first, because the option value checked below is the one it leaves behind.
    CUmidificatore::SetMacchina(idMacchina);
    // Option 118's values are shared with the multizone section (its heating
    // coil): a pack left on one of those, as the catalogue's default gives
    // it, takes the 100 mm pack rather than no pack at all.
    switch (GetValoreAccessorio(kOpzPacco)) {
    case kPacco100:
    case kPacco200:
    case 999999:
    case 9999999:
    case 9999:
        return;
    default:
        if (SetValoreAccessorio(kOpzPacco, kPacco100)) {
            // This has to follow the option change, as IdPacco() reads the stored value. If the
            // option could not be set, the row id is left alone.
            IdPerdite = IdPacco();
            qCInfo(lcUmidificatore) << "pack humidifier at position" << Posizione
                                    << ": option 118 set to the 100 mm pack";
        }
        return;
    }
}

// ---- Options, variables, symbol ------------------------------------------------------------------

void CUmidifPacco::caricaPompa(bool conPompa) {
    // Without a pump the data are emptied, so nothing of an earlier pump choice stays behind. With
    // one they are replaced only once the row has been found; a closed database or a failed query
    // leaves them as they were.
    if (!conPompa) {
        DescrPompa.clear();
        DatoPompa1 = DatoPompa2 = 0;
        return;
    }
    const db::Database& macchine = theCatalogoSezioni().Macchine();
    if (!macchine.isOpen()) return;
    db::Statement st =
        macchine.prepare(QStringLiteral("SELECT * FROM UMIDIFICATORI_POMPA WHERE CodInterno = ?"));
    if (!st.isValid() || !st.bind(1, QStringLiteral("EVPOMPA"))) return;
    if (!st.next()) {
        // Without the row the pump data keep their values.
        qCWarning(lcUmidificatore) << "pack humidifier: no pump row EVPOMPA in UMIDIFICATORI_POMPA";
        return;
    }
    // The columns are taken by position from a SELECT *, so the column order of the table matters
    // here.
    DescrPompa = st.toText(3);
    DatoPompa1 = st.toDouble(4);
    DatoPompa2 = st.toDouble(5);
}

void CUmidifPacco::UpdateImmagine(int optionId, int valueId) {
    mostraImmagine(GetValoreAccessorio(kOpzCircuito) == kConPompa ? QStringLiteral("pacco200pompa.emf")
                                                                  : QStringLiteral("paccoperdere.emf"));
    // The grid calls this before it stores the new value: the row id takes
    // the value given for the option that changes.
    if (optionId == kOpzPacco || optionId == kOpzEsecuzione) {
        IdPerdite = optionId == kOpzPacco ? IdPacco(valueId, GetValoreAccessorio(kOpzEsecuzione))
                                          : IdPacco(GetValoreAccessorio(kOpzPacco), valueId);
        if (Offerta) Offerta->UpdateVentViews(Posizione);
    }
    // The pump data follow the incoming value rather than the stored one, which is still the
    // previous choice at this point.
    if (valueId == kConPompa) caricaPompa(true);
    if (valueId == kAPerdere) caricaPompa(false);
    CUmidificatore::UpdateImmagine(optionId, valueId);
}

int CUmidifPacco::DrawSimbolo(CDC* dc, int l, int t, int r, int b, bool draw) {
    // The picture is chosen again at each draw from the stored circuit, so it follows option
    // changes that did not pass through UpdateImmagine.
    mostraImmagine(GetValoreAccessorio(kOpzCircuito) == kConPompa ? QStringLiteral("pacco200pompa.emf")
                                                                  : QStringLiteral("paccoperdere.emf"));
    return CUmidifAdiabatico::DrawSimbolo(dc, l, t, r, b, draw);
}

double CUmidifPacco::GetVariabile(const QString& name) {
    // LPACCO is answered here as the pack depth, 100 or 200; other names go on to the separator's
    // variables and then the base's.
    if (uguale(name, "LPACCO")) return ProfonditaPacco();
    return CUmidifAdiabatico::GetVariabile(name);
}

void CUmidifPacco::OnCodiceDiBa(Worksheet* foglio) {
    if (!foglio) return;
    foglio->SetCella(QStringLiteral("E23"), 1.0);
    foglio->SetCella(QStringLiteral("H24"), GetValoreAccessorio(kOpzPacco) == kPacco100 ? 100.0 : 200.0);
}

// ---- Door and structure ---------------------------------------------------------------------------

double CUmidifPacco::GetLunghezzaPorta(infoPannelliSezione*) {
    // The width is worked out again only while PortaEsecutivo is set: 500 before a coil, 600
    // otherwise. Without the flag the stored width is returned unchanged.
    if (PortaEsecutivo) {
        LarghezzaPorta = COffer::IsBatteria(GetSezioneSuccessiva(1, false), 1) ? 500 : 600;
    }
    return LarghezzaPorta;
}

double CUmidifPacco::GetQuotaPorta(infoPannelliSezione* module) {
    const double P = Offerta ? Offerta->GetProfiloSerie(-1) : 0;
    // The stored position leaves out one profile, which is added back here. Both paths therefore
    // give the same figure once the position has been worked out.
    if (!PortaEsecutivo || !module) return QuotaPorta + P;
    const bool primaBatteria = PrimaBatteria();
    // With the section starting at 1000, a 100 mm pack, no coil before it and P = 50, x is 1000 +
    // 100 + 60 + 100 = 1260. QuotaPorta then keeps 1210.
    const double x = module->InizioSezione + ProfonditaPacco() + (primaBatteria ? 30 : 60) + 2 * P;
    QuotaPorta = x - P;
    return x;
}

void CUmidifPacco::BuildComponentiStruttura(infoPannelliSezione* module) {
    CUmidificatore::BuildComponentiStruttura(module);
    if (!module || !Offerta || GetValoreAccessorio(kOpzCircuito) != kConPompa) return;
    const double P = Offerta->GetProfiloSerie(-1);
    const bool primaBatteria = PrimaBatteria();
    // The pump's support profile on the inspection side's wall.
    infoOmega omega;
    // This is the door's x less one profile, the same figure GetQuotaPorta stores, so the support
    // starts level with the stored door position. The 30 or 60 must stay equal in both methods.
    omega.POSXOMEGA = module->InizioSezione + ProfonditaPacco() + (primaBatteria ? 30 : 60) + P;
    // 200 mm up, as long as the door.
    omega.POSYOMEGA = 200;
    // The custom length is added only when the unit works with custom lengths.
    omega.LUNGHEZZA = (COffer::IsBatteria(GetSezioneSuccessiva(1, false), 1) ? 500 : 600) +
                      (Offerta->LunghezzeCustom ? LunghezzaCustom : 0);
    omega.ORIZZONTALE = true;
    omega.SECTIONNO = short(Posizione);
    // A negative wall index turns into a very large number in this cast, so the bounds check below
    // rejects it too.
    const size_t parete = size_t(GetParetePerLato(false));
    if (parete < module->Pareti.size()) module->Pareti[parete].Omega.FindOrAdd(omega);
}

// ---- Prices --------------------------------------------------------------------------------------

void CUmidifPacco::BuildPrezzi() {
    DatoUgello1 = 0;
    const int pacco = GetValoreAccessorio(kOpzPacco);
    if (Offerta && (pacco == kPacco100 || pacco == kPacco200))
        DatoUgello1 = Offerta->GetAlt1(99) / 1000.0 * Offerta->GetBase1(99) / 1000.0 *
                      (pacco == kPacco200 ? 200 : 100) / 1000.0 * 3600;
    if (GetLineaProdotto() == 2) return;
    Prezzi.clear();
    AddPrezzi({}, false);
    // The order matters: FillDatiComponenti takes the separator as item 0 and the options' item as
    // the one after it. Polypropylene has no separator item, so the options' item moves up to 0.
    AggiungiSeparatore(MaterialePacco(GetValoreAccessorio(kOpzMateriale)));
    AggiungiAccessori();
}

// ---- Texts ---------------------------------------------------------------------------------------

bool CUmidifPacco::DescrizioneTipo(int n, QString& out) {
    const bool pompa = GetValoreAccessorio(kOpzCircuito) == kConPompa;
    const QString profondita = ProfonditaPacco() == 200 ? QStringLiteral("200") : QStringLiteral("100");
    const int materiale = GetValoreAccessorio(kOpzMateriale);
    // A cell number handled here returns true even when its option adds no text; out then keeps
    // the blank it came with. False passes the token on to the shared inlet, outlet and general
    // cells.
    switch (n) {
    case 1:
        if (pompa) {
            out = P(100170);
            ReplaceText(QStringLiteral("(V1)"), out, profondita);
            ReplaceText(QStringLiteral("(V2)"), out, numero(DatoPompa1, 3));
            ReplaceText(QStringLiteral("(V3)"), out, DescrPompa);
            ReplaceText(QStringLiteral("(V4)"), out, numero(DatoPompa2, 3));
            ReplaceText(QStringLiteral("(V5)"), out, P(100171));
        } else {
            out = P(100180);
            ReplaceText(QStringLiteral("(V1)"), out, profondita);
        }
        return true;
    case 2: {
        if (materiale == kPolipropilene) {
            out = P(100211);
        } else {
            const MaterialeSeparatore m = MaterialePacco(materiale);
            out = P(100206);
            ReplaceText(QStringLiteral("(V1)"), out, m.testoStampa > 0 ? P(m.testoStampa) : QString());
            ReplaceText(QStringLiteral("(V2)"), out,
                        P(GetValoreAccessorio(kOpzSeparatore) == kTrePieghe ? 156990 : 156980));
        }
        // Called for its side effect: it refreshes PerditaSeparatore, and the returned total is
        // not used. The drop is added to the text only when it is above zero.
        GetPerditaCarico(0);
        if (PerditaSeparatore > 0) {
            QString dp = P(148050);
            ReplaceText(QStringLiteral("(V1)"), dp, QString::asprintf("%.0f", RoundTo(PerditaSeparatore, 0)));
            out += QStringLiteral("  ") + dp;
        }
        return true;
    }
    case 3:
        out = P(100910);
        ReplaceText(QStringLiteral("(V1)"), out, TestoMaterialePannelli());
        return true;
    case 6: {
        const int v = GetValoreAccessorio(150);
        out = v == 387 ? QStringLiteral(" ") : v == 388 ? P(102440) : P(100110);
        return true;
    }
    case 7:
        if (GetValoreAccessorio(70) == 190) out = P(100920);
        return true;
    case 8:
        if (GetValoreAccessorio(151) == 391) out = P(102460);
        return true;
    case 9:
        if (GetValoreAccessorio(101) == 273) out = P(12090);
        return true;
    case 11:
        if (!pompa) {
            out.clear();
        } else {
            out = P(100175);
            ReplaceText(QStringLiteral("(V4)"), out, numero(DatoPompa2, 3));
        }
        return true;
    case 12: {
        out.clear();
        // As in cell 2, the call is there to refresh the field, here PerditaPacco. Without a
        // positive drop the cell is empty.
        GetPerditaCarico(0);
        if (PerditaPacco > 0) {
            QString dp = P(148050);
            ReplaceText(QStringLiteral("(V1)"), dp, QString::asprintf("%.0f", RoundTo(PerditaPacco, 0)));
            out = P(148060) + QStringLiteral(" ") + dp;
        }
        return true;
    }
    case 13:
        out = P(100185);
        ReplaceText(QStringLiteral("(V1)"), out, numero(DatoUgello1, 2));
        return true;
    default:
        return false;
    }
}

void CUmidifPacco::GetDescrizioneBreve(QStringList& lines) {
    const bool pompa = GetValoreAccessorio(kOpzCircuito) == kConPompa;
    lines.append(P(pompa ? 102280 : 102270) +
                 (ProfonditaPacco() == 200 ? QStringLiteral(" 200 mm") : QStringLiteral(" 100 mm")));
    const int materiale = GetValoreAccessorio(kOpzMateriale);
    if (materiale == kPolipropilene) {
        lines.append(P(100210));
    } else {
        lines.append(RigaMaterialeSeparatore(MaterialePacco(materiale)));
    }
}

void CUmidifPacco::FillDatiComponenti(CCoreGrid* grid) {
    if (!grid) return;
    FillDatiComponentiBase(grid);
    if (GetLineaProdotto() == 2) return;
    // The rows go below the grid's last one, so this object is made after the base has filled its
    // own rows.
    RigheComponenti r(*grid);
    const QString riga1 = GetValoreAccessorio(kOpzPacco) == kPacco100 ? QStringLiteral("Pacco 100 mm ")
                                                                      : QStringLiteral("Pacco 200 mm ");
    r.nuova();
    r.testo(3, riga1);

    // The separator and its price.
    const MaterialeSeparatore m = MaterialePacco(GetValoreAccessorio(kOpzMateriale));
    r.nuova();
    const QString separatore = RigaSeparatore(m);
    // A material the table does not know repeats the pack's line, without discount.
    r.testo(3, separatore.isEmpty() ? riga1 : separatore);
    const double d = separatore.isEmpty() ? 0 : ScontoSeparatore(m.sconto);
    // voce is the index of the options' price item: 0 when there is no separator item, 1 when
    // there is. The last row checks it against the list size, so an empty list leaves the price
    // cell blank.
    size_t voce = 0;
    if (!m.polipropilene && !Prezzi.empty()) {
        r.colonnePrezzo(Prezzi[0], d);
        r.testo(40, Prezzi[0].testo);
        voce = 1;
    }
    r.nuova();
    r.testo(3, QStringLiteral("Perdita di carico separatore"));
    r.testo(18, QString::asprintf("%.2f Pa", PerditaSeparatoreTabella()));
    r.nuova();
    r.testo(3, QString::asprintf("Carp. interna mq. %.2f ", TotaleLamiere));
    if (voce < Prezzi.size()) r.testo(18, euro(Prezzi[voce].Importo()));
}

// ---- Module drawing ------------------------------------------------------------------------------

bool CUmidifPacco::BuildDisegnoModulo(infoPannelliSezione* module) {
    if (!module || !Offerta) return false;
    if (module->TipoModulo > 0) return false;
    COffer& u = *Offerta;
    const double P = u.GetProfiloSerie(-1);
    CBaseSect* prima = Posizione > 1 ? GetSezionePrecedente(1, false) : nullptr;
    // The frame starts one profile plus 35 into the section. The first section adds 20; later ones
    // add a profile for an inlet division and 20 when no coil or humidifier comes before. With P =
    // 50 the first section gives 105.
    double dx = P + 35;
    if (Posizione <= 1) {
        dx += 20;
    } else {
        if (HasDivisionePannelli(1) != 0) dx += P;
        if (!COffer::IsBatteriaOUmidificatore(prima)) dx += 20;
    }
    const double X0 = dx + module->InizioSezione;
    const double C = GetLunghezzaCustom();
    const double D = ProfonditaPacco();
    // The pack is centred in the outer height, with the half gap cut to a whole number. An outer
    // height of 1200, a pack of 1000 and P = 50 give yb = 150 and yt = 1150.
    const double yb = std::trunc((u.GetAltezzaEsterna(Posizione) - u.GetAlt1(Posizione)) / 2.0) + P;
    const double yt = yb + u.GetAlt1(Posizione);
    const short owner = short(Posizione);
    const QString layer = QStringLiteral("int");
    // The fourth argument is a width, although it goes into X2, while y1 and y2 are both
    // positions.
    const auto oggetto = [&](int tipo, short vista, double x, double w, double y1, double y2) {
        infoOggettiCad o;
        o.tipo = tipo;
        o.attributo = 38;
        o.vista = vista;
        o.X1 = x;
        o.X2 = w;
        o.Y1 = y1;
        o.Y2 = y2;
        o.proprietario = owner;
        o.layer = layer;
        module->OggettiCad.Add(o);
    };
    // The pack (hatched), its frame and the frame's upper and lower rails.
    const auto pacco = [&](short vista, double da, double a) {
        // The pack sits 35 inside its frame on each side, so a 100 mm pack has a 170 mm frame. The
        // two rails are 40 high, one just below the pack and one just above.
        oggetto(9, vista, X0 + 35 + C, D, da, a);
        oggetto(2, vista, X0 + C, D + 70, da - 40, a);
        module->OggettiCad.AddRettangolo(da, X0 + C, da - 40, D + 70, vista, owner, 0, layer, -1);
        module->OggettiCad.AddRettangolo(a + 40, X0 + C, a, D + 70, vista, owner, 0, layer, -1);
    };
    pacco(1, yb, yt);
    pacco(3, yb, yt);
    {
        const double B = u.GetBase1(Posizione);
        // The side margin follows the unit's largest coil attribute, or 100 when there is none.
        double A = AttributoMaxBatterieUnita(Offerta);
        if (!(A > 0)) A = 100;
        const double pareti = u.GetSpessorePareti(-1);
        // The half wall thickness taken off here comes back in da, so on inspection side 1 the
        // pack starts at P + A + 10, for example 50 + 100 + 10 = 160. The other side mirrors this
        // from the far wall.
        const double Q = P - pareti / 2 + A + 10;
        double da, a;
        if (u.latoispezione == 1) {
            da = pareti / 2 + Q;
            a = da + B;
        } else {
            const double h = u.GetBaseConPareti(Posizione) - pareti / 2 - Q;
            da = h - B;
            a = h;
        }
        pacco(4, da, a);
    }
    if (GetValoreAccessorio(kOpzCircuito) == kConPompa) {
        // The frame ends at X0 + C + D + 70, so the pump stands 110 beyond it.
        const double x = X0 + D + 180 + C;
        const auto blocco = [&](const char* nome, short vista, double y) {
            infoDwg b;
            b.blocco = QLatin1String(nome);
            b.vista = vista;
            b.offsetX = x;
            b.offsetY = y;
            b.proprietario = Posizione;
            module->Disegni.push_back(b);
        };
        blocco("POMPA_PE_L", 1, P);
        blocco("POMPA_PE_L", 3, P);
        blocco("POMPA_PE_P", 4, u.latoispezione == 1 ? P + 300 : u.GetBaseEsterna(Posizione) + P - 300);
        // The dimensions go only into the side view that faces the inspection side. The first one
        // spans the 200 mm at which BuildComponentiStruttura places the pump's support; the second
        // starts one profile higher and runs to the top.
        const short vista = u.latoispezione == 1 ? 1 : 3;
        const double xq = module->InizioSezione + 600;
        // The pump's dimensions belong to the module (owner -1).
        module->OggettiCad.AddQuotaVerticale(xq, P, P + 200, 0, vista, -1, 0, QString(), -1);
        module->OggettiCad.AddQuotaVerticale(xq, 2 * P + 200, u.GetAltezzaEsterna(Posizione) + P, 0, vista,
                                             -1, 0, QString(), -1);
    }
    // The base adds its part last, and its answer is the result of the whole drawing.
    return CUmidificatore::BuildDisegnoModulo(module);
}

} // namespace zan
