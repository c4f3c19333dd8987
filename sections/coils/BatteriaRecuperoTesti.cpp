// The pair's short description, the value tokens of the report layouts and
// its part of the offer document's data sheet. A token of the other coil
// reads the partner's own coil in a two-section pair, else this section's
// second coil.
#include "airprops/gas/Gas.h"
#include "foundation/grid/CoreGrid.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "foundation/util/Text.h"
#include "offer/Offer.h"
#include "sections/coils/BatteriaRecuperoSect.h"
#include "sections/framework/OfferDocument.h"

#include <cmath>

namespace zan {

namespace {

QString TestoStampa(int id) {
    QString t;
    thePrintTextTable.GetText(id, t);
    return t;
}

// printf of one value rounded to the decimals it shows; empty for a value
// that is not a number.
QString F(double v, int decimali) {
    if (!std::isfinite(v)) return {};
    return QString::asprintf("%.*f", decimali, RoundTo(v, decimali));
}

QString N(double v, int decimali) {
    return std::isfinite(v) ? FormatNumber(v, decimali) : QString();
}

// "-" for a negative value (a figure the component gave none of).
QString FTrattino(double v, int decimali) {
    return v < 0 ? QStringLiteral("-") : F(v, decimali);
}

// "-" for a value not above 0.
QString FPositivo(double v, int decimali) {
    return v <= 0 ? QStringLiteral("-") : F(v, decimali);
}

double UmiditaAssoluta(double t, double ur) {
    return CGas().GetHumidityRatio(t, ur, 1.013);
}

} // namespace

bool CBatteriaRecuperoSect::LoadGriglia(bool sopra, int tipoModulo) {
    // The return-air coil works as a cooling coil (ModoBatteria 2), yet its
    // page is the pair's like the outdoor-air coil's.
    GrigliaDati.reset();
    GrigliaDati2.reset();
    NomeFileGriglia = QStringLiteral("BRecupero.ogl");
    return CBaseSect::LoadGriglia(sopra, tipoModulo);
}

void CBatteriaRecuperoSect::GetDescrizioneBreve(QStringList& lines) {
    lines.append(TestoStampa(PREDISP ? 102175 : 102170) + QString::asprintf(" %d ", int(Ranghi)) +
                 TestoStampa(Ranghi <= 1 ? 102160 : 98140));
}

QString CBatteriaRecuperoSect::RigaCodice() {
    // The coil line of the coil base (its geometry, rows, tubes, pitch,
    // circuits, connection, tube and fin materials and side).
    QString out;
    CBatteriaSect::GetDescrizioneTecnica(35, {}, out);
    return out;
}

void CBatteriaRecuperoSect::GetDescrizioneTecnica(int id, const QString& cell, QString& out) {
    // The figures every section has (length, size, weight, drop) are the base's.
    if (id >= 70000) {
        CBaseSect::GetDescrizioneTecnica(id, cell, out);
        return;
    }
    const CBatteriaRecuperoSect* p = TrovaPartner();
    // The other coil's value: the partner's own, else the second coil's.
    auto altra = [p](double partner, double rec) { return p ? partner : rec; };
    const bool esterna = TipoRecupero == kRuoloEsterna;

    switch (id) {
    case 14:
        if (PercGlicole != 0 && TipoGlic >= 0 && TipoGlic <= 3)
            out = TestoStampa(47300 + 10 * TipoGlic);
        else if (PercGlicole != 0)
            out.clear();
        return;
    case 15:
        if (PercGlicole != 0) out = F(PercGlicole, 1);
        return;
    case 102:
        if (TipoRecupero == kRuoloRipresa) {
            const int materiale = MATBAC == 1 ? 98160 : MATBAC == 2 ? 98170 : MATBAC == 3 ? 98150 : 0;
            QString t = TestoStampa(100910);
            ReplaceText(QStringLiteral("(V1)"), t, materiale ? TestoStampa(materiale) : QString());
            out = t;
        }
        return;
    case 141:
        if (PercGlicole != 0) out = QStringLiteral("%");
        return;
    case 180:
    case 186:
        if (PREDISP && TipoRecupero == (id == 180 ? kRuoloRipresa : kRuoloEsterna)) out = TestoStampa(102165);
        return;
    case 181:
    case 187:
        if (DISTANZIALE == 1 && TipoRecupero == (id == 181 ? kRuoloRipresa : kRuoloEsterna))
            out = TestoStampa(47820);
        return;
    case 185:
    case 188:
        if (TipoRecupero == (id == 185 ? kRuoloRipresa : kRuoloEsterna) && MATTELAIO >= 0 && MATTELAIO <= 3)
            out = TestoStampa(29800 + MATTELAIO);
        return;
    case 205:
        if (VERIFICA) {
            QString d200, d201;
            GetDescrizioneTecnica(200, cell, d200);
            GetDescrizioneTecnica(201, cell, d201);
            out = QStringLiteral("%1 %2/%3").arg(TestoStampa(99500), d200, d201);
        }
        return;
    default:
        break;
    }

    out.clear();
    switch (id) {
    case 1:
        out = TestoStampa(esterna ? 98290 : 98300);
        break;
    case 2:
        out = F(PortataAria, 0);
        break;
    case 3:
        out = F(Tgin, 1);
        break;
    case 4:
        out = F(Umgin, 0);
        break;
    case 5:
        out = F(UmiditaAssoluta(Tgin, Umgin), 0);
        break;
    case 6:
        out = F(Tgout, 1);
        break;
    case 7:
        out = F(Umgout, 0);
        break;
    case 8:
        out = F(UmiditaAssoluta(Tgout, Umgout), 0);
        break;
    case 9:
        out = F(Tlin, 1);
        break;
    case 10:
        out = F(Tlout, 1);
        break;
    case 11:
        out = F(PortataLiq, 0);
        break;
    case 12:
        out = F(Velliq, 2);
        break;
    case 13:
        out = F(DpLiq, 1);
        break;
    case 16:
        out = QStringLiteral("%1 / %2").arg(F(Efficienza * 100, 1), F(GetEfficienzaRecupero(), 1));
        break;
    case 17:
        out = F(Potenza / 860.0, 1);
        break;
    case 18:
        out = QString::number(Ranghi);
        break;
    case 19:
        out = F(altra(p ? p->PortataAria : 0, PortataRec), 0);
        break;
    case 20:
        out = F(altra(p ? p->Tgin : 0, TginRec), 1);
        break;
    case 21:
        out = F(altra(p ? p->Umgin : 0, UmginRec), 0);
        break;
    case 22:
        out = F(UmiditaAssoluta(altra(p ? p->Tgin : 0, TginRec), altra(p ? p->Umgin : 0, UmginRec)), 0);
        break;
    case 23:
        out = F(altra(p ? p->Tgout : 0, TgoutRec), 1);
        break;
    case 24:
        out = F(altra(p ? p->Umgout : 0, UmgoutRec), 0);
        break;
    case 25:
        out = F(UmiditaAssoluta(altra(p ? p->Tgout : 0, TgoutRec), altra(p ? p->Umgout : 0, UmgoutRec)), 0);
        break;
    case 26: // the loop returns through the other coil
        out = F(altra(p ? p->Tlin : 0, Tlout), 1);
        break;
    case 27:
        out = F(altra(p ? p->Tlout : 0, Tlin), 1);
        break;
    case 28:
        out = FTrattino(altra(p ? p->PortataLiq : 0, PortataLiqRec), 0);
        break;
    case 29:
        out = FTrattino(altra(p ? p->Velliq : 0, VelliqRec), 2);
        break;
    case 30:
        out = F(altra(p ? p->DpLiq : 0, DpLiqRec), 1);
        break;
    case 31:
        out = F(altra(p ? p->PercGlicole : 0, PercGlicole), 1);
        break;
    case 32:
        out = QString::number(int(altra(p ? p->Ranghi : 0, RanghiRec)));
        break;
    case 33:
        out = F(DpAir, 1);
        break;
    case 34:
        out = F(altra(p ? p->DpAir : 0, DpAirStdRec), 1);
        break;
    case 35:
        out = RigaCodice();
        break;
    case 36:
        out = TestoStampa(esterna ? 155640 : 155630);
        break;
    case 37:
        out = TestoStampa(esterna ? 155630 : 155640);
        break;
    case 100:
        out = Separatore == 0 ? QStringLiteral(" ") : TestoSeparatore(true);
        break;
    case 106:
        out = N(ProfonditaPacco, 1);
        break;
    case 107:
        out = N(QuotaY, 1);
        break;
    case 108:
        out = p ? N(p->ProfonditaPacco, 1) : F(ValoreARec == 0 ? ProfonditaPacco : ValoreARec, 1);
        break;
    case 109:
        out = p ? N(p->QuotaY, 1) : F(ValoreBRec == 0 ? QuotaY : ValoreBRec, 1);
        break;
    case 110:
        out = F(Spessore, 0);
        break;
    case 111:
        out = F(p ? p->Spessore : (SpessoreRec == 0 ? Spessore : SpessoreRec), 0);
        break;
    case 151:
        out = TestoStampa(147340);
        break;
    case 176:
        out = N(DpAirCorretto, 1);
        break;
    case 177:
        out = N(p ? p->DpAirCorretto : GetDpAirCorrettoRec(), 1);
        break;
    case 178:
        if (TipoRecupero != kRuoloRipresa && !Messaggi.isEmpty()) out = TestoStampa(104710);
        break;
    case 179:
        if (TipoRecupero != kRuoloEsterna && !Messaggi.isEmpty()) out = TestoStampa(104710);
        break;
    case 189: {
        const double quota = GetVariabile(QStringLiteral("QUOTAD"));
        out = F(std::isfinite(quota) ? double(std::lround(quota)) : quota, 0);
        break;
    }
    case 200:
        out = N(std::abs(EfficienzaVerifica * 100), 1);
        break;
    case 201:
        // The summer efficiency is known only after a summer check.
        if (EfficienzaEstiva != 0) out = N(std::abs(GetFattoreEfficienza(true, 1) * 100), 1);
        break;
    case 202:
        out = N(std::abs(GetFattoreEfficienza(false, 0) * 100), 1);
        break;
    case 203:
        out = N(std::abs(GetFattoreEfficienza(true, 0) * 100), 1);
        break;
    case 204:
        out = QStringLiteral("%1 %2/%3")
                  .arg(TestoStampa(99510), N(std::abs(GetFattoreEfficienza(false, 0) * 100), 1),
                       N(std::abs(GetFattoreEfficienza(true, 0) * 100), 1));
        break;
    case 224:
    case 2240:
        if (id == 224 || esterna) out = TestoStampa(102908);
        break;
    case 225:
    case 2250:
        if (id == 225 || esterna) out = TestoStampa(102909);
        break;
    case 281:
        out = F(ValoreAria * 1000, 1);
        break;
    case 282: {
        const double v = p ? p->ValoreAria : VolumeRec;
        out = v < 0 ? QStringLiteral("-") : F(v * 1000, 1);
        break;
    }
    case 283:
        out = FPositivo(Condensa, 1);
        break;
    case 284:
        out = FPositivo(altra(p ? p->Condensa : 0, CondensaRec), 1);
        break;
    default:
        break; // a token the pair does not know: empty
    }
}

bool CBatteriaRecuperoSect::FillSchedaTecnica(CDocumentoCapitolato* documento, CDocumentoWord* word,
                                              int tipo) {
    if (!documento && word) documento = word->InsertCapitolato(IdSezione);
    if (!documento) return false;
    documento->Attiva();
    documento->SostituisciSegnaposto(156, TestoStampa(TipoRecupero != 0 ? 103800 : 103790));
    documento->SostituisciSegnaposto(380, F(PotenzaRecupero / 860.0, 2));
    return CBatteriaSect::FillSchedaTecnica(documento, word, tipo);
}

} // namespace zan
