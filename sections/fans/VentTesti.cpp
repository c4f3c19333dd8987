// The fan section's report texts: value tokens, short description,
// component and price-detail rows, and the tender text.
#include "sections/fans/VentTesti.h"

#include "foundation/grid/CoreGrid.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "foundation/util/Text.h"
#include "offer/Offer.h"
#include "sections/fans/VentMandata.h"
#include "sections/fans/VentPrezzi.h"
#include "sections/framework/OfferDocument.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTypes.h"

#include <cmath>
#include <functional>

namespace zan {

namespace {

// A long text is cut at its last blank up to this index.
constexpr int kLimiteTaglio = 120;
// The pieces of the twin text in the tender text, at most this long.
constexpr int kLimiteGemellati = 250;
// The section figures of the data sheet answered as every section answers them.
constexpr int kTokenLunghezza = 70000, kTokenDimensioni = 70010, kTokenPeso = 70020;

QString P(int id) {
    QString t;
    thePrintTextTable.GetText(id, t);
    return t;
}

QString T(int id) {
    QString t;
    theTextTable.GetText(id, t);
    return t;
}

QString f1(const char* formato, double v) {
    return QString::asprintf(formato, FinitoOZero(v));
}

QString conV(QString testo, const QString& codice, const QString& valore) {
    ReplaceText(codice, testo, valore);
    return testo;
}

QString asp(const char* formato, const QString& a) {
    return QString::asprintf(formato, qUtf8Printable(a));
}

// The print grid as the price rows write it.
class GrigliaPrezzi : public IGrigliaTesto {
public:
    explicit GrigliaPrezzi(CCoreGrid& g) : g_(g) {}
    void InsertRiga(int row) override { g_.InsertRows(row, 1); }
    void SetTesto(int row, int column, const QString& text) override { g_.SetValueRange(row, column, text); }

private:
    CCoreGrid& g_;
};

} // namespace

QString TestoPoli(int tipo, bool breve) {
    static const char* const dettaglio[] = {"2 poli",   "4 poli",   "6 poli", "4/6 poli",
                                            "4/8 poli", "2/4 poli", "8 poli"};
    static const char* const corto[] = {"2", "4", "6", "4/6", "4/8", "2/4", "8"};
    // No motor chosen (or a kind the tables lack): no pole count to show.
    if (tipo < 0 || tipo > 6) return QStringLiteral("-");
    return QLatin1String(breve ? corto[tipo] : dettaglio[tipo]);
}

int TaglioTesto(const QString& x) {
    int s = 0;
    for (;;) {
        const int blank = int(x.indexOf(QLatin1Char(' '), s));
        if (blank < 0 || blank > kLimiteTaglio) break;
        s = blank + 1;
        if (blank == kLimiteTaglio) break;
    }
    return s;
}

QString CVentMandata::TagliaTesto(const QString& testo) {
    if (testo.size() < kLimiteTaglio || (Offerta && Offerta->LunghezzeCustom)) return testo;
    const int s = TaglioTesto(testo);
    TestoContinua = testo.mid(s);
    return s > 0 ? testo.left(s - 1) : QString();
}

std::array<QString, 4> PezziGemellati(QString d) {
    std::array<QString, 4> pezzi;
    int s = 0; // kept from one piece to the next
    for (QString& pezzo : pezzi) {
        if (d.isEmpty()) continue;
        for (;;) {
            const int blank = int(d.indexOf(QLatin1Char(' '), s));
            if (blank < 0 || blank > kLimiteGemellati) break;
            s = blank + 1;
            if (blank == kLimiteGemellati) break;
        }
        pezzo = s > 0 ? d.left(s - 1) : QString();
        d = d.mid(s);
    }
    return pezzi;
}

void CVentMandata::GetDescrizioneTecnica(int id, const QString& cell, QString& out) {
    // The length, the size and the weight every section's sheet gives after
    // its position.
    if (id == kTokenLunghezza || id == kTokenDimensioni || id == kTokenPeso) {
        CBaseSect::GetDescrizioneTecnica(id, cell, out);
        return;
    }
    out = QStringLiteral(" ");
    const bool plug = IsPlugFan();
    const bool ziehl2 = ditta == 3 && SERIEVENTILATORE == 2;
    const int o51 = GetValoreAccessorio(opzvent::GenereVentilatore);
    const int o54 = GetValoreAccessorio(opzvent::GenereMotore);
    const infoFunzionamento& r = datiFunzionamento;
    const bool due = numDoppio == 1 || (numDoppio == 2 && percVentilatore < 100);
    // Sound bands of the two sides, from the source the unit's noise
    // calculation takes at each side.
    if (id >= 30 && id <= 37) {
        const int i = id - 30;
        out = f1("%.0f", RoundTo(r.Banda(SpettriLato(true).first, i) - bandeRumore[size_t(i)][0], 0));
        return;
    }
    if (id >= 130 && id <= 137) {
        const int i = id - 130;
        out = f1("%.0f", RoundTo(r.Banda(SpettriLato(false).first, i) - bandeRumore[size_t(i)][1], 0));
        return;
    }
    // The belt drive: the pulley on the fan shaft is the first one when the
    // pulleys are inverted.
    const QString& pulVent = puleggeInvertite ? codPulMot : codPulVent;
    const QString& pulMot = puleggeInvertite ? codPulVent : codPulMot;
    const QString& busVent = puleggeInvertite ? bussolaMot : bussolaVent;
    const QString& busMot = puleggeInvertite ? bussolaVent : bussolaMot;
    switch (id) {
    case 0:
        out = P(o54 == 172 ? 93210 : 93200);
        break;
    case 5:
        out = P(93260);
        break;
    case 10:
        if (o51 == opzvent::Housed146)
            out = P(93220);
        else if (o51 == opzvent::Kind437)
            out = P(93230);
        else if (o51 == opzvent::PlugFan && ditta == 0)
            out = P(93256);
        else if (o51 == opzvent::Kind481)
            out = P(93245);
        else if (o51 == opzvent::PlugFan && ziehl2)
            out = P(93257);
        else if (o51 == opzvent::PlugFan && ditta == 3)
            out = P(93255);
        else
            out = P(93240);
        break;
    case 11:
    case 20:
        out = P(ripresa ? 10407 : 10403);
        break;
    case 17:
        if (GetValoreAccessorio(193) == 524) out = P(11292);
        break;
    case 29:
        out = P(93180);
        break;
    case 51:
        out = P(plug ? 93275 : 93270);
        break;
    case 54:
        out.clear();
        if (SERIEVENTILATORE != 2) {
            if (o54 == 154)
                out = P(12210);
            else if (o54 == 153)
                out = P(12200);
            else if (o54 == 584)
                out = P(12205);
            else if (o54 == 172)
                out = P(12390);
        }
        break;
    case 124:
        out = plug ? P(ziehl2 ? 93166 : 93165) : P(93160);
        break;
    case 152:
    case 153:
    case 154:
    case 155:
    case 156:
        if (!plug) {
            static constexpr int testi[] = {93065, 200140, 93062, 200130, 93270};
            out = P(testi[id - 152]);
        }
        break;
    case 161:
        out = P(155990);
        break;
    case 162:
        if (plug) {
            if (o54 == 153 || o54 == 584) out = P(155970);
            if (ziehl2) out = P(155975);
        }
        break;
    case 164:
        switch (GetValoreAccessorio(opzvent::MotoriPerVentilatore)) {
        case 578:
            out = P(147940);
            break;
        case 579:
            out = P(147950);
            break;
        case 580:
            out = P(147960);
            break;
        default:
            out.clear();
        }
        break;
    case 177:
        if (!ziehl2) out = P(GetValoreAccessorio(177) == 480 ? 13390 : 13380);
        break;
    case 179:
        out = P(93065) + QStringLiteral(" ") + motore.classeEfficienza;
        break;
    case 181:
        out = ZWALL != 1 ? conV(P(93063), QStringLiteral("(V1)"), QString::number(ZWALL)) : P(93062);
        break;
    case 182:
        if (GetVariabile(QStringLiteral("ECBLUE")) == 1) out = T(110236);
        break;
    case 190: {
        const int o159 = GetValoreAccessorio(159);
        const double p = std::trunc(FinitoOZero(r.ptotfu()));
        if (o159 == 410)
            out = P(12841);
        else if (o159 == 411)
            out = P(12850);
        else if (o159 == 431)
            out = P(12911);
        else if (o159 == 686 || o159 == 687) {
            const int classe = p <= 300 ? 0 : p <= 1500 ? 1 : 2;
            out = P((o159 == 686 ? 157376 : 157380) + classe);
        } else
            out.clear();
        break;
    }
    case 295:
        out = P(93195);
        break;
    case 2980:
        if (Offerta)
            for (int j = 0; j < Offerta->GetNumSezioni(); ++j)
                if (const CBaseSect* s = Offerta->GetSezione(j); s && s->IdSezione == SezBatteriaFredda) {
                    out = P(92095);
                    break;
                }
        break;

    // Figures of the fan and its motor.
    case 1:
        if (numDoppio == 1)
            out = f1("2x%.0f", percVentilatore == 100 ? portata : portata / 2);
        else if (numDoppio == 2)
            out = f1("2x%.0f", portata / 100 * percVentilatore);
        else
            out = f1("%.0f", portata);
        break;
    case 2:
        out = extrapress > 0 ? QString::asprintf("%d+%d", int(FinitoOZero(staticautile)), extrapress)
                             : QString::asprintf("%d", int(FinitoOZero(staticautile)));
        break;
    case 3:
        out = perditeInterne > 0 ? QString::number(perditeInterne) : QStringLiteral("-");
        break;
    case 4:
        out = QString::number(int(FinitoOZero(r.ptotfu())));
        break;
    case 6:
        if (HasRendimentoSistema() && r.PotenzaAlbero() == 0) {
            out = QStringLiteral("-");
        } else {
            double v = r.kwfunz();
            if (ditta != 0 && HasRendimentoSistema() && r.PotenzaAlbero() > 0) v = r.PotenzaAlbero();
            out = (due ? QStringLiteral("2 x ") : QString()) + FormatNumber(FinitoOZero(v), 2);
        }
        break;
    case 7:
        if (ZWALL != 1)
            out = QString::asprintf("%dx ", int(ZWALL)) + FormatNumber(FinitoOZero(motore.kw), 2);
        else
            out = (numDoppio != 0 ? QStringLiteral("2x ") : QString()) +
                  FormatNumber(FinitoOZero(motore.kw), 2);
        break;
    case 9:
        out = QString::asprintf(numDoppio != 0 ? "2x%d" : "%d", int(diametro));
        break;
    case 12:
        out = QString::number(r.NFunzi());
        break;
    case 13:
        out = FormatNumber(RoundTo(FinitoOZero(r.Pdynfu()), 0), 0);
        break;
    case 14:
        out = motore.poli.isEmpty() ? QStringLiteral("-") : motore.poli;
        break;
    case 18:
        out = QString::number(altezzaBocca);
        break;
    case 57:
        if (GetValoreAccessorio(opzvent::Gemellare) == 581 && Serranda.NSERR > 0)
            out = QStringLiteral("%1 N°%2 %3")
                      .arg(P(GetValoreAccessorio(opzvent::SerrandaMandata) == 447 ? 12267 : 12266))
                      .arg(Serranda.NSERR)
                      .arg(Serranda.testo);
        break;
    case 61:
        out = FormatNumber(FinitoOZero(!plug && IsPenultimo() ? r.dcaFun() : r.LivelloMostrato()), 1);
        break;
    case 71:
        out = GetAlimentazione();
        break;
    case 91:
        out = f1("%.0f", portata);
        break;
    case 92:
        out = plug && ditta == 0 ? r.Designazione().trimmed() : QString();
        break;
    case 101:
        out = r.Designazione().trimmed();
        break;
    case 110:
        out = f1("%.1f", RoundTo(FinitoOZero(plug ? r.RendimentoPlug() : r.Etafun()), 1));
        break;
    case 125:
        if (plug) out = FormatNumber(FinitoOZero(r.FattoreK()), 1);
        break;
    case 126:
        if (plug) out = FormatNumber(FinitoOZero(r.PressioneNozzle()), 1);
        break;
    case 140:
        if (numDoppio == 1)
            out = f1("2 x %.2f", RoundTo(potenzaAssorbita * percVentilatore / 100, 2));
        else if (numDoppio == 2 && percVentilatore < 100)
            out = f1("2 x %.2f", RoundTo(potenzaAssorbita * 0.5, 2));
        else
            out = f1("%.2f", RoundTo(potenzaAssorbita, 2));
        break;
    case 157:
        if (plug) {
            const double c = RoundTo(FinitoOZero(r.CorrenteNominale()), 2);
            if (ZWALL != 1)
                out = QString::asprintf("%dx %.2f", int(ZWALL), c);
            else
                out = QString::asprintf(due ? "2x %.2f" : "%.2f", c);
        }
        break;
    case 158:
    case 159:
        if (plug) {
            const double x = FinitoOZero(id == 158 ? r.Inverter1() : r.FrequenzaMassima());
            out = x > 0 && SERIEVENTILATORE != 2 ? f1("%.0f", RoundTo(x, 0)) : QStringLiteral("-");
        }
        break;
    case 160:
        if (plug) out = f1("%.0f", RoundTo(FinitoOZero(r.GiriMassimiInverter()), 0));
        break;
    case 165:
        out = ditta == 3 ? f1("IP %.0f", r.ClasseProtezione()) : QStringLiteral("IP 55");
        break;

    // The belt drive.
    case 120:
        if (!plug) out = pulVent.mid(4);
        break;
    case 121:
        if (!plug) out = pulMot.mid(4);
        break;
    case 122:
        if (!plug) out = busMot + f1("-%.0f", motore.diamAlberoMotore);
        break;
    case 123:
        if (!plug) out = busVent + f1("-%.0f", diamAlberoVent);
        break;
    case 150:
        if (!plug) out = QStringLiteral("N° %1 %2").arg(NumeroCinghie()).arg(codCinghia);
        break;

    // The fan's specific power.
    case 180: {
        const double F0 = Offerta ? Offerta->CalcolaSFP(0, GetPosizione()) : 0;
        const int modo = Offerta ? Offerta->STAMPASFP : 0;
        if (modo == 1 || modo == 2) {
            const QString etichetta = P(modo == 1 ? 20015 : 20025);
            const double F = modo == 1 ? F0 : (Offerta ? Offerta->CalcolaSFP(3, GetPosizione()) : 0);
            out = F0 > 0 ? etichetta + f1(" %.2f W/l/s", F) : etichetta + QStringLiteral(" N.A.");
        } else {
            out = QStringLiteral("N.A.");
        }
        break;
    }

    // Long texts, cut at a blank; the rest follows on token 100000.
    case 163:
        if (GetValoreAccessorio(204) != 565) {
            const QString x =
                conV(P(inverter.IdDescrInverter), QStringLiteral("(V1)"), QString::number(GetNumPerMotore()));
            TestoContinua.clear();
            out = TagliaTesto(x);
        }
        break;
    case 178:
        if (Offerta && Offerta->TipoCostruzione == 2) {
            if (varianteB)
                out = P(11395);
            else if (numDoppio == 1)
                out = P(11396);
        } else if (numDoppio == 2) {
            const int o209 = GetValoreAccessorio(opzvent::Gemellare);
            QString x = QStringLiteral(" ");
            if (o209 == 581)
                x = P(148010);
            else if (o209 == 582)
                x = conV(P(148020), QStringLiteral("(V1)"), f1("%0.f", PERCDOPPIOVENT));
            TestoContinua.clear();
            out = TagliaTesto(x);
        }
        break;
    case 100000:
        if (TestoContinua.isEmpty()) {
            out.clear();
        } else {
            const QString x = TestoContinua;
            TestoContinua.clear();
            out = TagliaTesto(x);
            // A rest without a blank in reach would come back whole for ever
            // and never print: it is cut at the limit instead.
            if (out.isEmpty() && TestoContinua == x) {
                out = x.left(kLimiteTaglio);
                TestoContinua = x.mid(kLimiteTaglio);
            }
        }
        break;
    case 1633:
        if (GetValoreAccessorio(211) != 600 && GetValoreAccessorio(204) != 673)
            out = conV(P(sezionatore.IdDescrInverter), QStringLiteral("(V1)"),
                       QString::number(GetNumPerMotore()));
        break;
    default:
        out = QStringLiteral("#Err 01");
        break;
    }
}

int CVentMandata::NumeroCinghie() const {
    int n = GetFattorePeso() * numCinghie;
    if (GetValoreAccessorio(opzvent::MotoriPerVentilatore) == 580 && !puleggeInvertite) n *= 2;
    return n;
}

void CVentMandata::GetDescrizioneBreve(QStringList& lines) {
    if (!IsValida()) return;
    int testoTipo = 12145;
    switch (GetValoreAccessorio(opzvent::GenereVentilatore)) {
    case opzvent::Housed146:
        testoTipo = 12130;
        break;
    case opzvent::Housed147:
        testoTipo = 12140;
        break;
    case opzvent::PlugFan:
        testoTipo = 12147;
        break;
    default:
        break;
    }
    lines.append(P(ripresa ? 102300 : 102310) + QStringLiteral(" - ") + P(testoTipo));
    QString riga2 = conV(P(102390), QStringLiteral("(V1)"),
                         IsPlugFan() ? QStringLiteral("-") : TestoPoli(motore.tipo, true));
    lines.append(conV(riga2, QStringLiteral("(V2)"), f1("%.2f", motore.kw)));
}

void CVentMandata::FillDatiComponenti(CCoreGrid* grid) {
    if (!grid) return;
    FillDatiComponentiBase(grid);
    GrigliaPrezzi righe(*grid);
    const bool plug = IsPlugFan();
    const bool ziehl2 = ditta == 3 && SERIEVENTILATORE == 2;
    const int o52 = GetValoreAccessorio(opzvent::Disposizione), o53 = GetValoreAccessorio(53);
    const int o54 = GetValoreAccessorio(opzvent::GenereMotore),
              o57 = GetValoreAccessorio(opzvent::SerrandaMandata);
    const int o58 = GetValoreAccessorio(58), o60 = GetValoreAccessorio(60), o62 = GetValoreAccessorio(62);
    const int o204 = GetValoreAccessorio(204), o208 = GetValoreAccessorio(opzvent::MotoriPerVentilatore);
    const int o209 = GetValoreAccessorio(opzvent::Gemellare), o211 = GetValoreAccessorio(211);
    int row = grid->GetRowCount();
    int item = 0;
    const auto testo = [&](const QString& t) {
        ++row;
        grid->InsertRows(row, 1);
        grid->SetValueRange(row, 3, t);
    };
    const auto prezzo = [&](const QString& t) { AddRigaPrezzo(righe, row, t, item); };
    const auto euro = [](const COleCurrency& c) -> QString {
        return QStringLiteral("€ ") + FormatCurrency(c);
    };

    // 1. to 4. The motor row with its list price and discount.
    const QString poli = TestoPoli(motore.tipo, false);
    QString m;
    if (ziehl2)
        m = QStringLiteral("Motore Standard %1 %2 kW")
                .arg(motore.Modello, FormatNumber(FinitoOZero(motore.kw), 2));
    else if (o54 == 172)
        m = QString::asprintf("Motore AntiDefl. kW %.2f %s RPM %.0f", FinitoOZero(motore.kw),
                              qUtf8Printable(poli), double(motore.giri));
    else
        m = QString::asprintf(o54 == 153 || o54 == 584 ? "Motore Invert %s kW %.2f %s RPM %.0f"
                                                       : "Motore Std %s kW %.2f %s RPM %.0f",
                              qUtf8Printable(motore.classeEfficienza), FinitoOZero(motore.kw),
                              qUtf8Printable(poli), double(motore.giri));
    const double d = ScontoMotoreSezione();
    ++row;
    grid->InsertRows(row, 1);
    grid->SetValueRange(row, 3, m);
    // The first price item is the motor's; a plug fan's is the zero line of
    // code "-1" (its motor is priced within the fan item), printed as such.
    if (!Prezzi.empty()) {
        const priceInfo& v = Prezzi[0];
        COleCurrency listino;
        ScaleCurrency(listino, 1 / (1 - d), v.prezzoUnitario);
        grid->SetValueRange(row, 18, euro(v.Importo()));
        grid->SetValueRange(row, 22, QStringLiteral("Listino"));
        grid->SetValueRange(row, 25, QStringLiteral("€. ") + FormatCurrency(listino));
        grid->SetValueRange(row, 30, QStringLiteral("Sconto"));
        grid->SetValueRange(row, 35, QString::asprintf("%.2f%s", d * 100, "%"));
        grid->SetValueRange(row, 40, v.codice);
    }
    item = 1;

    // 5. and 6. Motors per fan, the slide base.
    if (o208 == 578)
        testo(P(147940));
    else if (o208 == 579)
        testo(P(147950));
    else if (o208 == 580)
        testo(P(147960));
    const bool linea2 = GetLineaProdotto() == 2;
    if (!plug && !linea2) prezzo(T(70920));

    // The belt drive rows: as price rows on product line 1, as text rows on 2.
    const QString rapporto = QString::asprintf(
        linea2 ? "%s %.2f %.2f " : "%s %.2f %.2f", qUtf8Printable(T(104100)),
        datiFunzionamento.NFunzi() != 0 ? double(motore.giri) / datiFunzionamento.NFunzi() : 0.0,
        puleggeInvertite ? (diamPulVent != 0 ? double(diamPulMot) / diamPulVent : 0.0)
                         : (diamPulMot != 0 ? double(diamPulVent) / diamPulMot : 0.0));
    const auto righeTrasmissione = [&](const std::function<void(const QString&)>& riga) {
        const double alberoPrima = puleggeInvertite ? diamAlberoVent : motore.diamAlberoMotore;
        const double alberoSeconda = puleggeInvertite ? motore.diamAlberoMotore : diamAlberoVent;
        riga(QStringLiteral("%1 %2").arg(T(puleggeInvertite ? 104070 : 104080), codPulMot));
        riga(QString::asprintf("%s %s-%0.f", qUtf8Printable(T(104090)), qUtf8Printable(bussolaMot),
                               FinitoOZero(alberoPrima)));
        riga(QStringLiteral("%1 %2").arg(T(puleggeInvertite ? 104080 : 104070), codPulVent));
        riga(QString::asprintf("%s %s-%.0f", qUtf8Printable(T(104090)), qUtf8Printable(bussolaVent),
                               FinitoOZero(alberoSeconda)));
        riga(QStringLiteral("N° %1 %2 %3").arg(NumeroCinghie()).arg(T(104110), codCinghia));
    };
    if (linea2) {
        if (!plug) {
            righeTrasmissione(testo);
            testo(rapporto);
        }
        return;
    }

    // 7. to 13. Product line 1: outlet damper, drive, options, inverter,
    // isolator switch, section damper, lining.
    const auto serranda = [&](const infoSerranda& s) {
        prezzo(asp(o57 == 447 ? "Serranda %s in alluminio" : "Serranda %s zincata", s.testo));
    };
    if (o57 != opzvent::NessunaSerranda && serrandaPremente.NSERR > 0) serranda(serrandaPremente);
    if (!plug) {
        righeTrasmissione(prezzo);
        testo(rapporto);
    }
    if (o58 == 223) prezzo(T(155470));
    if (o53 == 151) prezzo(T(155480));
    if (o60 == 165) {
        prezzo(T(155490));
        prezzo(T(155500));
    }
    if (o54 == 172) {
        if (ditta == 3)
            testo(T(70840));
        else
            prezzo(T(70840));
    }
    if (o204 != 565)
        prezzo(conV(T(inverter.IdDescrInverter), QStringLiteral("(V1)"), QString::number(GetNumPerMotore())));
    if (o211 != 600 && o204 != 673)
        prezzo(
            conV(T(sezionatore.IdDescrInverter), QStringLiteral("(V1)"), QString::number(GetNumPerMotore())));
    if (o209 == 581 && Serranda.NSERR > 0) serranda(Serranda);
    if (o62 == 170) prezzo(T(70830));

    // 14. The fan, with its model in column 22.
    prezzo(QString::asprintf("%s %s RPM %.0f", qUtf8Printable(datiFunzionamento.NomVent()),
                             qUtf8Printable(datiFunzionamento.TelStd()), double(datiFunzionamento.NFunzi())));
    grid->SetValueRange(row, 22, QStringLiteral("COD: ") + datiFunzionamento.Designazione());

    // 15. The base frame and its rails.
    if (!codTelaio.isEmpty()) {
        prezzo(T(70870));
        const int L = GetLunghezza();
        int a = 0, b = 0;
        const bool verticale = o52 == 149 || o52 == 150;
        if (motoreAffiancato) {
            if (o208 == 579 || o208 == 580)
                a = verticale ? L - 2 * (L / 2 - (quotaBoccaAlta - quotaRiferimentoAlta))
                              : std::max(quotaBocca, 2 * motore.larghezzaSlitta + 100);
            else
                a = verticale ? quotaBoccaAlta : quotaBocca;
            b = larghezzaVentilatore + GetSporgenzaMotore(99);
        } else {
            a = verticale ? L - 80 - altezzaBasamento / 2
                          : int(L - profonditaBocca - quotaSerranda - altezzaBasamento / 2);
            b = larghezzaVentilatore + larghezzaBasamento;
        }
        testo(QString::asprintf("N°%dx%.0f + 2x%.0f + 2x%.0f mm", numSupporti > 4 ? 3 : 2, double(L - 10),
                                double(a), double(b)));
    }

    // 16. The casing accessories, priced by the next item.
    testo(FormatoUnNumero(P(70820), TotaleLamiere));
    if (size_t(item) < Prezzi.size()) grid->SetValueRange(row, 18, euro(Prezzi[size_t(item)].prezzoUnitario));
}

bool CVentMandata::FillSchedaTecnica(CDocumentoCapitolato* documento, CDocumentoWord* word, int /*tipo*/) {
    const bool ziehl2 = ditta == 3 && SERIEVENTILATORE == 2;
    const int id = IsPlugFan() ? (ziehl2 ? 211 : 210) : IdSezione;
    if (!documento) {
        if (!word) return false;
        documento = word->InsertCapitolato(id);
        if (!documento) return false;
    }
    const int o54 = GetValoreAccessorio(opzvent::GenereMotore);
    documento->Attiva();
    documento->SostituisciSegnaposto(85, P(ripresa ? 103900 : 103910));
    documento->SostituisciSegnaposto(87, o54 == 172 ? P(103920) : QString());
    documento->SostituisciSegnaposto(90, o54 == 172 ? P(103930) : QString());
    documento->SostituisciSegnaposto(89, motore.tipo >= 0 && motore.tipo <= 6 ? P(103940 + 10 * motore.tipo)
                                                                              : QString());
    documento->SostituisciSegnaposto(317, FormatNumber(FinitoOZero(portata), 0));
    documento->SostituisciSegnaposto(
        318, extrapress != 0 ? QString::asprintf("%.0f + %.0f", FinitoOZero(staticautile), double(extrapress))
                             : FormatNumber(FinitoOZero(staticautile), 2));
    documento->SostituisciSegnaposto(319, FormatNumber(FinitoOZero(motore.kw), 2));
    QString gemellati;
    if (numDoppio == 2) {
        const int o209 = GetValoreAccessorio(opzvent::Gemellare);
        if (o209 == 581)
            gemellati = P(148010);
        else if (o209 == 582)
            gemellati = conV(P(148020), QStringLiteral("(V1)"), f1("%0.f", PERCDOPPIOVENT));
    }
    const auto pezzi = PezziGemellati(gemellati);
    for (int k = 0; k < 4; ++k)
        documento->SostituisciSegnaposto(1780 + k, pezzi[size_t(k)]);
    const int o208 = GetValoreAccessorio(opzvent::MotoriPerVentilatore);
    documento->SostituisciSegnaposto(179, o208 == 578   ? P(147940)
                                          : o208 == 579 ? P(147950)
                                          : o208 == 580 ? P(147960)
                                                        : QString());
    return CBaseSect::FillSchedaTecnica(documento, word, id);
}

} // namespace zan
