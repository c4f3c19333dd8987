// The coil's symbol, grids, descriptions, value tokens, component data, data sheet and spreadsheet cells.
#include "foundation/grid/CoreGrid.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "foundation/util/Text.h"
#include "offer/Offer.h"
#include "platform/office/Worksheet.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/framework/OfferDocument.h"
#include "sections/framework/ReportSheet.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTexts.h"

#include <cmath>

namespace zan {

namespace {

// Wording is fetched by numeric id, so the methods below choose between ids and never hold the
// translated text. The result of GetText is not checked: if it writes nothing, the string stays
// empty and the cell prints blank.
QString TestoStampa(int id) {
    QString t;
    thePrintTextTable.GetText(id, t);
    return t;
}

// A text of the language table with its "(V1)" replaced.
QString TestoConValore(int id, const QString& v1) {
    // The text is a local copy, so replacing the placeholder leaves the shared language table as
    // it was.
    QString t = TestoStampa(id);
    ReplaceText(QStringLiteral("(V1)"), t, v1);
    return t;
}

// A value with at most n decimals (trailing zeros dropped); empty for a
// value that is not a number.
QString Dec(double v, int n) {
    // Infinities are dropped along with NaN, so a failed division upstream gives a blank cell
    // instead of "inf" or "nan".
    return std::isfinite(v) ? FormatNumber(v, n) : QString();
}

// printf of one value; empty for a value that is not a number.
QString Fmt(const char* formato, double v) {
    return std::isfinite(v) ? QString::asprintf(formato, v) : QString();
}

// Truncates towards zero after a nudge of 1e-9 away from it, so floating-point residue does not
// lose a unit: 1199.9999999999 gives 1200, while 1199.9 still gives 1199. A value that is not
// finite gives 0, because converting it to int would be undefined; a finite value must fit an int.
int Intero(double v) {
    return std::isfinite(v) ? int(std::trunc(v + (v >= 0 ? 1e-9 : -1e-9))) : 0;
}

// The tube of the coil line (token 35).
QString NomeTubo(int tipoTubo, int tipoBatt, bool evaporatore) {
    // The same tube code means a different wall by geometry: code 1 is 0.35 for geometry 2, 0.30
    // for 113 (0.50 in an evaporator) and 0.40 for the others. From code 3 on, 113 has no wording
    // of its own and takes that of the other geometries.
    const bool p3012 = tipoBatt == 2, p25 = tipoBatt == 113;
    switch (tipoTubo) {
    case 1:
        return p3012 ? QStringLiteral("Cu 0.35")
               : p25 ? (evaporatore ? QStringLiteral("Cu 0.50") : QStringLiteral("Cu 0.30"))
                     : QStringLiteral("Cu 0.40");
    case 2:
        return p3012 ? QStringLiteral("Cu 0.40")
               : p25 ? QStringLiteral("Cu 0.50")
                     : QStringLiteral("Cu 0.75");
    case 3:
        return p3012 ? QStringLiteral("Cu 0.60") : QStringLiteral("Cu 1.0");
    case 4:
        return p3012 ? QStringLiteral("CuSn 0.35") : QStringLiteral("CuSn 0.40");
    case 5:
        return p3012 ? QStringLiteral("CuSn 0.40") : QStringLiteral("CuSn 0.75");
    case 6:
        return p3012 ? QStringLiteral("CuSn 0.60") : QStringLiteral("CuSn 1.0");
    case 7:
        return QStringLiteral("Fe 1.5");
    case 8:
        return QStringLiteral("Inox304 0.6");
    case 9:
        return QStringLiteral("Inox304 1.0");
    case 10:
        return QStringLiteral("Inox316 0.6");
    case 11:
        return QStringLiteral("Inox316 1.0");
    default:
        return {};
    }
}

// The tube row of the component data.
QString RigaTubo(int tipoSezione, int tipoTubo, int tipoBatt) {
    // A condensation coil numbers its tubes from its own table: code 1 is iron 1.5 mm here but
    // copper in the two tables below. The position in a table is the tube code minus one, so
    // entries cannot be reordered or inserted in the middle.
    static const char* const kVapore[] = {"Tubo Ferro 1.5 mm ", "Tubo Inox 304 0.6 mm ",
                                          "Tubo Inox 304 1.0 mm ", "Tubo Inox 316 0.6 mm ",
                                          "Tubo Inox 316 1.0 mm "};
    static const char* const kP3012[] = {"Tubo Rame 0.35 mm ",          "Tubo Rame 0.4 mm ",
                                         "Tubo Rame 0.6 mm ",           "Tubo Rame Staganato 0.35 mm ",
                                         "Tubo Rame Staganato 0.4 mm ", "Tubo Rame Staganato 0.6 mm "};
    static const char* const kAltre[] = {
        "Tubo Rame 0.4 mm ",           "Tubo Rame 0.75 mm ",           "Tubo Rame 1.0 mm ",
        "Tubo Rame Staganato 0.4 mm ", "Tubo Rame Staganato 0.75 mm ", "Tubo Rame Staganato 1.0 mm ",
        "Tubo Ferro 1.5 mm ",          "Tubo Inox 304 0.6 mm ",        "Tubo Inox 304 1.0 mm ",
        "Tubo Inox 316 0.6 mm ",       "Tubo Inox 316 1.0 mm "};
    // Codes start at 1 and a code outside the table gives an empty text. The pointer carries no
    // length, so the n passed below must equal the table's real size (5, 6 and 11) and change with
    // it.
    auto voce = [tipoTubo](const char* const* tabella, int n) {
        return tipoTubo >= 1 && tipoTubo <= n ? QString::fromLatin1(tabella[tipoTubo - 1]) : QString();
    };
    // The section is tested before the geometry, so a condensation coil reads its own table even
    // when its geometry is 2 or 113.
    if (tipoSezione == SezBatteriaCond) return voce(kVapore, 5);
    if (tipoBatt == 2) return voce(kP3012, 6);
    // Geometry 113 has only two wordings and does not pass through the range check: code 1 outside
    // an evaporator gives 0.30, and every other code gives 0.50.
    if (tipoBatt == 113) {
        if (tipoSezione == SezBatteriaEvap || tipoTubo != 1) return QStringLiteral("Tubo Rame 0.50 mm ");
        return QStringLiteral("Tubo Rame 0.30 mm ");
    }
    return voce(kAltre, 11);
}

// The separator of the component data, by kind: "%d" count, "%d" folds, "%s" size.
const char* RigaSeparatore(int separatore) {
    // Kinds 1 to 4 and 5 to 8 run in parallel, so a kind and that kind plus four share a wording.
    // The caller passes an int, an int and a C string to whichever format comes back, so a new
    // format must keep those three conversions in that order. Null, as for kind 0, tells the
    // caller to leave out the separator rows altogether.
    switch (separatore) {
    case 3:
    case 7:
        return "N°%d Sep gocce ZN %d pieghe %s";
    case 4:
    case 8:
        return "N°%d Sep gocce AL %d pieghe  %s";
    case 2:
    case 6:
        return "N°%d Sep gocce IX 304 %d pieghe %s";
    case 1:
    case 5:
        return "N°%d Sep gocce polipropilene %d pieghe %s";
    default:
        return nullptr;
    }
}

// The text of a separator kind in the descriptions: polypropylene,
// stainless steel, galvanised steel, aluminium (the price-list materials
// 3, 1 and 2 of the kinds that are priced).
int TestoMaterialeSeparatore(int separatore) {
    // The -1 for an unknown kind is not a text id: callers must test for it and put an empty text
    // in the placeholder instead of looking it up.
    switch (separatore) {
    case 1:
    case 5:
        return 98180;
    case 2:
    case 6:
        return 98150;
    case 3:
    case 7:
        return 98160;
    case 4:
    case 8:
        return 98170;
    default:
        return -1;
    }
}

// The text of a drain-pan or sheet material.
using testi::TestoMateriale;

// The caller owns the grid that comes back. A layout that cannot be read is logged and answered
// with null, so the caller's member stays empty and the fill and print steps, which test the
// pointer, go on without that grid.
std::unique_ptr<CCoreGrid> CaricaLayout(const QString& nome, int idSezione) {
    auto grid = std::make_unique<CCoreGrid>();
    QString errore;
    if (!grid->LoadLayout(theCartellaReport(), nome, &errore)) {
        qWarning("Section %d: the data sheet %s cannot be read: %s", idSezione, qPrintable(nome),
                 qPrintable(errore));
        return nullptr;
    }
    grid->SetUndoRecording(false);
    grid->SetPrinterMetrics(false);
    grid->OnGridInitialUpdate();
    return grid;
}

} // namespace

// ---- Symbol ---------------------------------------------------------------------------

QString CBatteriaSect::NomeSimbolo() const {
    // The recovery section is decided first, so its picture does not depend on ModoBatteria. For
    // the other sections, any mode but 2 gives the heating picture, and there the separator makes
    // no difference.
    if (IdSezione == SezBatteriaRecupero)
        return Separatore != 0 ? QStringLiteral("freddarecsep.emf") : QStringLiteral("freddarec.emf");
    if (ModoBatteria != 2) return QStringLiteral("calda.emf");
    return Separatore != 0 ? QStringLiteral("freddasep.emf") : QStringLiteral("fredda.emf");
}

int CBatteriaSect::DrawSimbolo(CDC* dc, int l, int t, int r, int b, bool draw) {
    // The picture follows the duty and the separator; it is read again only
    // when that choice changes.
    const QString nome = NomeSimbolo();
    // A missing picture forces a load even when the name is unchanged, so if loading leaves
    // Immagine empty the next drawing tries again.
    if (!Immagine || nome != m_simboloCaricato) {
        CaricaImmagine(nome);
        m_simboloCaricato = nome;
    }
    return CBaseSect::DrawSimbolo(dc, l, t, r, b, draw);
}

// ---- Grids ----------------------------------------------------------------------------

bool CBatteriaSect::LoadGriglia(bool sopra, int tipoModulo) {
    // This clears the member itself, not a local copy, so the check data also disappears from the
    // later fill, the report and the technical values that test STAMPAVERIFICA. It has to come
    // before the layouts are chosen below.
    if (DopoPostRiscaldamento || (PostRiscaldamento && Offerta && Offerta->GetTipoTrattamento(7) == 2))
        STAMPAVERIFICA = 0;
    if (ModoBatteria == 2) {
        // Dropping the old grid first keeps a check sheet from an earlier load from surviving once
        // the check is no longer printed.
        GrigliaDati.reset();
        if (STAMPAVERIFICA && VERIFICA)
            GrigliaDati = CaricaLayout(QStringLiteral("bRaffreddamentoVer.ogl"), IdSezione);
        // Only the final-data sheet differs for an evaporator; the check sheet above is the same
        // for every cooling coil.
        const QString finali = IdSezione == SezBatteriaEvap
                                   ? QStringLiteral("BRaffreddamentoDatiFinaliED.ogl")
                                   : QStringLiteral("BRaffreddamentoDatiFinali.ogl");
        GrigliaDati2 = CaricaLayout(finali, IdSezione);
    } else if (IdSezione == SezBatteriaRecupero) {
        // In these branches only the file name is set, and it must be in place before the base
        // method is called at the end. A section that matches no branch keeps the name it already
        // had.
        NomeFileGriglia = QStringLiteral("BRecupero.ogl");
    } else if (IdSezione == SezBatteriaCond) {
        NomeFileGriglia = QStringLiteral("BattRiscCondensaz.ogl");
    } else if (IdSezione == SezBatteriaCalda) {
        NomeFileGriglia = QStringLiteral("BRiscaldamento.ogl");
    }
    return CBaseSect::LoadGriglia(sopra, tipoModulo);
}

void CBatteriaSect::FillGriglia(CCoreGrid* grid) {
    // The main grid is filled by the base for every coil; the two extra grids exist only for mode
    // 2.
    CBaseSect::FillGriglia(grid);
    if (ModoBatteria != 2) return;
    // The base version is named explicitly on purpose: a plain call would come back to this
    // override, which would fill the extra grids again without end.
    if (STAMPAVERIFICA && VERIFICA && GrigliaDati) CBaseSect::FillGriglia(GrigliaDati.get());
    if (GrigliaDati2) CBaseSect::FillGriglia(GrigliaDati2.get());
}

void CBatteriaSect::AddToStampa(IStampaReport* report) {
    CBaseSect::AddToStampa(report);
    // The base call has already run by now, so it also receives a null report; this test protects
    // only the two appends.
    if (!report || ModoBatteria != 2) return;
    // The conditions match those in FillGriglia, so a grid is appended only under the flags that
    // had it filled. The check data goes ahead of the final data.
    if (STAMPAVERIFICA && VERIFICA && GrigliaDati) report->AppendGriglia(*GrigliaDati);
    if (GrigliaDati2) report->AppendGriglia(*GrigliaDati2);
}

// ---- Descriptions and value tokens ------------------------------------------------------

QString CBatteriaSect::TestoSeparatore(bool conPerdita) {
    if (Separatore == 0) return {};
    const int materiale = TestoMaterialeSeparatore(Separatore);
    // The sentence has two placeholders, the material in (V1) and the fold profile in (V2). An
    // unknown material replaces (V1) with nothing, so the raw marker never reaches the print.
    QString t = TestoStampa(100206);
    ReplaceText(QStringLiteral("(V1)"), t, materiale < 0 ? QString() : TestoStampa(materiale));
    ReplaceText(QStringLiteral("(V2)"), t, TestoStampa(GetTipoPiega() == 3 ? 156990 : 156980));
    if (conPerdita) {
        // Called for its side effect: the value returned is ignored and PerditaSeparatore is read
        // just after. The drop is added only when finite and above zero, rounded to the nearest
        // whole number, so 12.6 prints as 13.
        GetPerditaCarico(0); // computes the separator's drop afresh
        if (std::isfinite(PerditaSeparatore) && PerditaSeparatore > 0)
            t += QLatin1Char(' ') +
                 TestoConValore(148050, QString::asprintf("%d", int(std::lround(PerditaSeparatore))));
    }
    return t;
}

void CBatteriaSect::GetDescrizioneBreve(QStringList& lines) {
    const bool freddo = ModoBatteria == 2;
    const int titolo = freddo ? (PREDISP ? 102155 : 102150) : (PREDISP ? 102145 : 102140);
    // The singular or plural word follows the row count: fewer than two rows, 0 included, takes
    // text 102160, and two or more take 98140.
    lines.append(TestoStampa(titolo) + QString::asprintf(" %d ", int(Ranghi)) +
                 TestoStampa(Ranghi < 2 ? 102160 : 98140));
    // The separator gets a line of its own, and only on a cooling coil; a heating coil gives one
    // line even if Separatore is set.
    if (freddo && Separatore != 0) {
        const int materiale = TestoMaterialeSeparatore(Separatore);
        lines.append(TestoConValore(102400, materiale < 0 ? QString() : TestoStampa(materiale)) +
                     TestoStampa(GetTipoPiega() == 3 ? 156990 : 156980));
    }
}

// Answers one numbered value of a layout cell. Ids from 70000 up go to the base together with the
// cell text, which nothing else here uses. Below that, each case formats one field and leaves out
// empty when its condition fails, so an unknown id, a value that is not finite or an option that
// is off all print as a blank cell.
void CBatteriaSect::GetDescrizioneTecnica(int id, const QString& cell, QString& out) {
    // The figures every section has (length, size, weight, drop) are the base's.
    if (id >= 70000) {
        CBaseSect::GetDescrizioneTecnica(id, cell, out);
        return;
    }
    out.clear();
    // Both flags are needed: the check must have been calculated and must be printed. This gates
    // ids 210 to 223 and the second limit message of id 179.
    const bool verifica = VERIFICA && STAMPAVERIFICA;
    const int passo = PassoTubi(TipoBatt);
    switch (id) {
    case 0:
        out = QStringLiteral("Cu/") + NomeAletta(TipoAl);
        break;
    case 1: {
        const QString g = NomeGeometria(TipoBatt);
        out = g.isEmpty() ? QStringLiteral("Sconosciuto") : g;
        break;
    }
    case 2:
        out = Dec(PassoAlette, 1);
        break;
    case 3:
        out = Fmt("%.0f", Superficie);
        break;
    case 4:
        // Divides by 860 to turn kcal/h into kW: 43000 gives 50, shown without decimals because
        // Dec drops trailing zeros.
        out = Dec(Potenza / 860.0, 1);
        break;
    case 5:
        out = Dec(Tgin, 1);
        break;
    case 6:
        out = Dec(Tgout, 1);
        break;
    case 7:
        out = Dec(Velgas, 2);
        break;
    case 8:
        out = Fmt("%.0f", DpAir);
        break;
    case 9:
        out = TestoStampa(97130);
        break;
    case 10:
        out = QString::number(Ranghi);
        break;
    // A text shorter than two characters gives a blank. 2" becomes 2, while DN50 has no mark at
    // the end and is kept whole.
    case 11:
        // The inlet size without its inch mark; a DN or metric size whole.
        if (Collin.size() >= 2)
            out = Collin.endsWith(u'"') || Collin.endsWith(u'\'') ? Collin.chopped(1) : Collin;
        break;
    case 12:
        out = QString::number(NCircuiti);
        break;
    // The pair is printed only when both temperatures are finite, so half a pair never appears.
    // The outlet here is TLOUT1, whereas the data sheet's key 310 reads Tlout.
    case 13:
        if (std::isfinite(Tlin) && std::isfinite(TLOUT1))
            out = QStringLiteral("%1/%2").arg(FormatNumber(Tlin, 2), FormatNumber(TLOUT1, 2));
        break;
    case 14:
        out = Fmt("%.0f", PORTATALIQKG);
        break;
    case 15:
        if (PercGlicole != 0) out = Fmt("%.1f", RoundTo(PercGlicole, 1));
        break;
    case 16:
        out = Fmt("%.2f", Velliq);
        break;
    case 17:
        out = Dec(DpLiq, 1);
        break;
    case 20:
        out = TestoStampa(100510);
        break;
    case 21:
        out = Fmt("%.0f", UMGIN1);
        break;
    case 22:
        out = Fmt("%.0f", Umgout);
        break;
    case 23:
        out = TestoStampa(100190);
        break;
    case 24:
        out = TestoStampa(100520);
        break;
    case 25: {
        // The air velocity through the finned face; none without a face.
        const double area = LunghezzaAlettata * AltezzaAlettata / 1000000.0;
        if (std::isfinite(area) && area > 0) out = Fmt("%.2f", PortataAria / area / 3600.0);
        break;
    }
    case 26:
        out = Collout;
        break;
    case 27:
        out = Fmt("%.2f", RappST);
        break;
    case 28:
        out = Fmt("%.1f", ValoreAria * 1000);
        break;
    case 31:
        out = Fmt("%.0f", PortataLiq);
        break;
    case 32:
        out = Dec(DpLiq, 2);
        break;
    case 33: {
        // Indexed by TipoGlic from 0 to 3. A kind outside that range leaves the name empty, but
        // the percentage is still added; with no glycol only the base text is printed.
        static constexpr int kGlicoli[] = {47300, 47310, 47320, 47330};
        out = TestoStampa(47340);
        if (PercGlicole != 0 && std::isfinite(PercGlicole))
            out += QString::asprintf(
                " + %s %.0f%%",
                qUtf8Printable(TipoGlic >= 0 && TipoGlic <= 3 ? TestoStampa(kGlicoli[TipoGlic]) : QString()),
                PercGlicole);
        break;
    }
    case 34:
        out = Dec(PortataAria, 2);
        break;
    case 35: {
        // First part of the coil line: tube, fin and fin thickness. A thickness that is not finite
        // becomes 0.0 because asprintf is called directly here, without the check that Fmt makes.
        const QString tubi = QString::asprintf(
            " %s / %s %.2f", qUtf8Printable(NomeTubo(TipoTubo, TipoBatt, IdSezione == SezBatteriaEvap)),
            qUtf8Printable(NomeAletta(TipoAl)), std::isfinite(SpessoreAletta) ? SpessoreAletta : 0.0);
        // The left-hand code SX is also the answer when the section has no offer.
        const QString mano =
            Offerta && Offerta->GetLatoAttacchi() == 1 ? QStringLiteral("DX") : QStringLiteral("SX");
        const QString geometria = NomeGeometria(TipoBatt);
        // A smooth tube has no fin pitch, so its line leaves out the "p.a." figure; the rest of
        // the two formats must stay the same. The tube count is the finned height over the tube
        // pitch: a height of 1200 with a pitch of 50 prints 24T(1200). The qUtf8Printable pointers
        // live only until the end of the statement, so they cannot be kept in variables.
        if (TUBOLISCIO)
            out = QString::asprintf("%s %dR %dT(%d) %dA %dC %s %s %s", qUtf8Printable(geometria), int(Ranghi),
                                    Intero(AltezzaAlettata / passo), Intero(AltezzaAlettata),
                                    Intero(LunghezzaAlettata), int(NCircuiti), qUtf8Printable(Collin),
                                    qUtf8Printable(tubi), qUtf8Printable(mano));
        else
            out = QString::asprintf("%s %dR %dT(%d) %dA p.a.%.1f %dC %s %s %s", qUtf8Printable(geometria),
                                    int(Ranghi), Intero(AltezzaAlettata / passo), Intero(AltezzaAlettata),
                                    Intero(LunghezzaAlettata), std::isfinite(PassoAlette) ? PassoAlette : 0.0,
                                    int(NCircuiti), qUtf8Printable(Collin), qUtf8Printable(tubi),
                                    qUtf8Printable(mano));
        break;
    }
    case 36:
        out = Fmt("%.1f", Condensa);
        break;
    case 37:
        out = QString::number(Spessore);
        break;
    case 81:
        out = Fmt("%.0f", DpAirSecco);
        break;
    // Without a separator this gives one blank rather than an empty string, as id 101 does without
    // a thermostat.
    case 100:
        out = Separatore == 0 ? QStringLiteral(" ") : TestoSeparatore(true);
        break;
    case 101:
        out = TERMOSTATO == 1 ? TestoStampa(90890) : QStringLiteral(" ");
        break;
    case 102: {
        const int materiale = TestoMateriale(MATBAC);
        out = TestoConValore(100910, materiale < 0 ? QString() : TestoStampa(materiale));
        break;
    }
    case 106:
        out = Dec(ProfonditaPacco, 1);
        break;
    case 107:
        out = Dec(QuotaY, 1);
        break;
    case 131:
        out = Dec(Tlin, 2);
        break;
    case 132:
        out = Dec(TLOUT1, 2);
        break;
    case 179:
        // The first limit message is enough for any coil. The second counts only for a
        // SezBatteriaFredda section whose check is printed.
        if (!MessaggioLimiti.isEmpty() ||
            (IdSezione == SezBatteriaFredda && !MessaggioLimiti2.isEmpty() && verifica))
            out = TestoStampa(104710);
        break;
    case 180:
        if (PREDISP) out = TestoStampa(102165);
        break;
    case 181:
        if (DISTANZIALE == 1) out = TestoStampa(47820);
        break;
    case 182:
        if (TUBOLISCIO) out = TestoStampa(148180);
        break;
    case 183:
        if (Offerta && Offerta->StampaValvole) out = TestoValvola;
        break;
    case 184:
        if (Offerta && Offerta->StampaValvole) out = TestoPerditaValvola;
        break;
    case 185:
        // The four frame texts have consecutive ids, so MATTELAIO 0 to 3 reads 29800 to 29803. The
        // range test keeps any other code from picking an unrelated text.
        if (MATTELAIO >= 0 && MATTELAIO <= 3) out = TestoStampa(29800 + MATTELAIO);
        break;
    case 189: {
        // Rounded with lround, which takes halves away from zero (12.5 gives 13), while printf
        // alone would normally round that tie to 12. A value that is not finite skips lround,
        // whose result would be unspecified, and reaches Fmt, which prints a blank.
        const double quota = GetVariabile(QStringLiteral("QUOTAD"));
        out = Fmt("%.0f", std::isfinite(quota) ? double(std::lround(quota)) : quota);
        break;
    }
    case 224:
        out = TestoStampa(102908);
        break;
    case 225:
        // The limit is strict: a heating coil with Tlin at exactly 110 still gets text 102909.
        out = TestoStampa(IdSezione == SezBatteriaCalda && Tlin > 110 ? 102910 : 102909);
        break;
    case 226: {
        // A condensation coil shows this result with one decimal; the others show its whole part,
        // truncated, so 12.9 prints as 12.
        const double v = RisultatiAggiuntivi[3];
        out = TestoConValore(102911, IdSezione == SezBatteriaCond ? Fmt("%.01f", RoundTo(v, 1))
                                                                  : QString::number(Intero(v)));
        break;
    }
    case 227:
        // The results are taken in reverse order, index 5 before the slash and index 4 after it.
        out = TestoConValore(
            102912,
            QStringLiteral("%1/%2").arg(Intero(RisultatiAggiuntivi[5])).arg(Intero(RisultatiAggiuntivi[4])));
        break;
    default:
        // The check values answer only while the check is calculated and printed; otherwise these
        // ids stay blank like unknown ones.
        if (id >= 210 && id <= 223 && verifica) {
            const bool doppia = NBatt == 2;
            switch (id) {
            case 210:
                out = Dec(TGINVER, 2);
                break;
            case 211:
                out = Fmt("%.1f", UMGINVER);
                break;
            case 212:
                // With two coils the power is printed undivided behind "2 x ", so POTENZAVER is
                // shown as the figure for each one. That form keeps its two decimals, while the
                // single one drops trailing zeros: 43000 gives "2 x 50.00" or "50".
                out = doppia ? Fmt("2 x %.2f", POTENZAVER / 860.0) : Dec(POTENZAVER / 860.0, 2);
                break;
            case 213:
                out = Dec(TGOUTVER, 2);
                break;
            case 214:
                out = Dec(UMGOUTVER, 1);
                break;
            case 215:
                out = Dec(TLINVER, 2);
                break;
            case 216:
                out = Dec(TLOUTVER, 2);
                break;
            case 217:
                out = Dec(ValoreVer, 0);
                break;
            case 218:
                out = Fmt("%.2f", PressioneA);
                break;
            case 219:
                out = Fmt("%.2f", PressioneA / 9.8);
                break;
            case 220:
                out = Fmt("%.2f", PressioneB);
                break;
            case 221:
                out = Fmt("%.2f", PressioneB / 9.8);
                break;
            case 222:
                // Tested here because the two-coil form calls lround and asprintf directly, and
                // lround has no defined result for a value that is not finite.
                if (!std::isfinite(POTENZAVER)) break;
                out = doppia ? QString::asprintf("2 x %ld", std::lround(POTENZAVER)) : Dec(POTENZAVER, 0);
                break;
            case 223:
                out = Dec(PressioneB, 1);
                break;
            default:
                break;
            }
        }
        break;
    }
}

// ---- Component data ---------------------------------------------------------------------

void CBatteriaSect::FillDatiComponenti(CCoreGrid* grid) {
    if (!grid) return;
    // Appends one row at the end. The row count is read again on each call, so rows appear in the
    // order of the calls below; if the insertion is refused, that row is skipped and the rest go
    // on.
    const auto riga = [grid](const QString& testo, const QString& valore) {
        const int row = grid->GetRowCount() + 1;
        if (!grid->InsertRows(row, 1)) return;
        COffer::SetRigaGriglia(*grid, testo, valore, false, row, 1);
    };
    const auto euro = [](const COleCurrency& c) -> QString {
        return QStringLiteral("€ ") + FormatCurrency(c);
    };
    // Price entries are found by position: 0 is the separator, 1 the coil and 2 the internal sheet
    // metal. An index beyond the list gives a default entry, so the rows can be filled before any
    // price has been worked out.
    const auto voce = [this](size_t i) { return i < Prezzi.size() ? Prezzi[i] : priceInfo(); };
    riga(QStringLiteral("Batteria sigla"), Sigla);
    if (GetLineaProdotto() == 2) {
        if (TERMOSTATO == 1) riga(QStringLiteral("Termostato antigelo"), QString());
        return;
    }
    riga(QStringLiteral("Batteria prezzo "),
         PREDISP ? QStringLiteral("Solo predisposizione") : euro(voce(1).prezzoUnitario));
    riga(QStringLiteral("Spessore mm"), QString::number(Spessore));
    riga(QStringLiteral("Numero batterie "), QString::number(NBatt));
    riga(RigaTubo(IdSezione, TipoTubo, TipoBatt), QString());
    static const char* const kAlette[] = {"Aletta Alluminio", "Aletta Al-Preverniciato ", "Aletta Rame",
                                          "Aletta Rame Stagnato"};
    // Fin codes start at 1, unlike the frame codes below, which start at 0. An unknown fin code
    // leaves the name empty but still prints the thickness.
    riga(QString::asprintf("%s Spess. %.2f", TipoAl >= 1 && TipoAl <= 4 ? kAlette[TipoAl - 1] : "",
                           std::isfinite(SpessoreAletta) ? SpessoreAletta : 0.0),
         QString());
    static const char* const kTelai[] = {"Telaio FeZn %.1f mm", "Telaio Inox 304 %.1f mm",
                                         "Telaio Inox 316L %.1f mm", "Telaio Al %.1f mm"};
    // An unknown frame code leaves out the row. The table entries are themselves printf formats,
    // so each must hold exactly one floating-point conversion.
    if (MATTELAIO >= 0 && MATTELAIO <= 3)
        riga(QString::asprintf(kTelai[MATTELAIO], std::isfinite(SpessoreTelaio) ? SpessoreTelaio : 0.0),
             QString());
    // A null format means no separator, and the whole block goes with it: size, price, discount
    // and pressure drop.
    if (const char* formato = RigaSeparatore(Separatore)) {
        int larghezza = 0, altezza = 0;
        // The offer returns the number of pieces and fills in the width and height; without an
        // offer all three stay 0. Each size is padded to four characters, so 900 by 1200 reads "
        // 900X1200".
        const int pezzi = Offerta ? Offerta->CalcolaDimSeparatore(this, larghezza, altezza) : 0;
        const QString misura = QString::asprintf("%4.0fX%4.0f", double(larghezza), double(altezza));
        const priceInfo sep = voce(0);
        riga(QString::asprintf(formato, pezzi, int(GetTipoPiega()), qUtf8Printable(misura)),
             MaterialeSeparatore(Separatore) > 0 ? euro(sep.prezzoUnitario) : QString());
        const int materiale = MaterialeSeparatore(Separatore);
        double sconto = 0;
        // The order of the tests matters: the discount is read only after the lookup has filled
        // it. Requiring it to be below 1 keeps the division below from reaching zero, and a failed
        // price is never converted.
        if (materiale > 0 && COffer::GetScontoSeparatore(materiale, sconto) && sconto < 1 &&
            !sep.prezzoUnitario.IsFailedPrice()) {
            // The unit price is already net, so the list price is worked back from it: 80 with a
            // discount of 0.2 gives 80 / 0.8 = 100, and the next row shows 20.00%.
            riga(QStringLiteral("Listino "),
                 euro(DoubleToCurrency(CurrencyToDouble(sep.prezzoUnitario) / (1 - sconto))));
            riga(QStringLiteral("Sconto "), QString::asprintf("%.2f%s", sconto * 100, "%"));
            riga(sep.testo, QString());
        }
        // Refreshes PerditaSeparatore, which the next row reads; without this call the row could
        // show the drop of an earlier state.
        GetPerditaCarico(0);
        riga(QStringLiteral("Perdita di carico separatore"),
             Fmt("%.2f Pa", std::isfinite(PerditaSeparatore) ? PerditaSeparatore : 0.0));
    }
    riga(QString::asprintf("%s %.0f mm", qUtf8Printable(TestoStampa(79200)),
                           std::isfinite(ProfonditaPacco) ? ProfonditaPacco : 0.0),
         QString());
    riga(QString::asprintf("%s %.0f mm", qUtf8Printable(TestoStampa(79210)),
                           std::isfinite(QuotaY) ? QuotaY : 0.0),
         QString());
    const double lamiere = CalcLamierati();
    riga(Fmt("Carp. interna mq %.2f", lamiere), euro(voce(2).prezzoUnitario));
    if (DISTANZIALE == 1) riga(QStringLiteral("Con distanziale"), QString());
}

// ---- Data sheet of the offer document -------------------------------------------------------

QString CBatteriaSect::ValoreScheda(int chiave) {
    // These keys belong to the data sheet's placeholders and are separate from the ids of
    // GetDescrizioneTecnica: 131 is the glycol here but the inlet temperature there. An unknown
    // key gives an empty text.
    switch (chiave) {
    case 125:
        return PREDISP ? TestoStampa(103420) : QString();
    case 126: {
        // Groups the tube codes by material: 4 to 6, 7, 8 and 9, 10 and 11, and everything else
        // together. Key 130 repeats the same choice, so a new tube code has to be added in both
        // places.
        const int testo = (TipoTubo >= 4 && TipoTubo <= 6)     ? 47202
                          : TipoTubo == 7                      ? 47201
                          : (TipoTubo == 8 || TipoTubo == 9)   ? 47203
                          : (TipoTubo == 10 || TipoTubo == 11) ? 47204
                                                               : 47205;
        // The geometry fixes the first dimension and SpessoreTubo supplies the second, so geometry
        // 113 with 0.3 starts "9.9 x 0.30". The three formats must keep the same two conversions,
        // because they share one call.
        const char* formato = TipoBatt == 113 ? "9.9 x %.2f %s"
                              : TipoBatt == 2 ? "12.45 x %.2f %s"
                                              : "16.45 x %.2f %s";
        return QString::asprintf(formato, std::isfinite(SpessoreTubo) ? SpessoreTubo : 0.0,
                                 qUtf8Printable(TestoStampa(testo)));
    }
    case 127:
        // The fin texts are ten ids apart, so codes 1 to 4 read 103460 to 103490.
        return QString::asprintf(
            "%s %.2f mm",
            qUtf8Printable(TipoAl >= 1 && TipoAl <= 4 ? TestoStampa(103450 + 10 * TipoAl) : QString()),
            std::isfinite(SpessoreAletta) ? SpessoreAletta : 0.0);
    case 128:
        return Fmt("%.1f", PassoAlette);
    case 129:
        switch (TipoBatt) {
        case 1:
            return TestoStampa(103580);
        case 2:
            return TestoStampa(103570);
        case 13:
            return TestoStampa(103590);
        case 113:
            return TestoStampa(103595);
        default:
            return {};
        }
    case 130: {
        // The tube material, as in key 126.
        const int testo = (TipoTubo >= 4 && TipoTubo <= 6)     ? 47202
                          : TipoTubo == 7                      ? 47201
                          : (TipoTubo == 8 || TipoTubo == 9)   ? 47203
                          : (TipoTubo == 10 || TipoTubo == 11) ? 47204
                                                               : 47205;
        return TestoStampa(testo);
    }
    // Kinds 0 to 3 read texts 103620 to 103650, ten ids apart.
    case 131:
        // Water without glycol names no glycol.
        return PercGlicole != 0 && TipoGlic >= 0 && TipoGlic <= 3 ? TestoStampa(103620 + 10 * TipoGlic)
                                                                  : QString();
    // The pan material comes from the offer, not from the section's own MATBAC. Codes 1 to 3 read
    // texts 103660 to 103680; without an offer the -1 falls outside the range and the field is
    // blank.
    case 139: {
        const int materiale = Offerta ? Offerta->matBacinella : -1;
        return materiale >= 1 && materiale <= 3 ? TestoStampa(103650 + 10 * materiale) : QString();
    }
    case 140:
        return TestoSeparatore(false);
    case 147:
        switch (TipoLiq) {
        case 4:
            return TestoStampa(103740);
        case 5:
            return TestoStampa(103750);
        case 12:
            return TestoStampa(103730);
        case 13:
            return TestoStampa(103760);
        case 15:
            return TestoStampa(103765);
        case 16:
            return TestoStampa(103761);
        default:
            return {};
        }
    case 303:
        return Fmt("%.2f", Potenza / 860.0);
    case 304:
        return QString::number(Ranghi);
    case 305:
        return Fmt("%.2f", Velgas);
    case 306:
        return Fmt("%.0f", std::isfinite(PortataAria) ? double(std::lround(PortataAria)) : PortataAria);
    case 307:
        return Fmt("%.2f", Tgin);
    case 308:
        return Fmt("%.2f", Tgout);
    // Two placeholders of the sheet show the same inlet temperature.
    case 309:
    case 314:
        return Fmt("%.2f", Tlin);
    case 310:
        return Fmt("%.2f", Tlout);
    case 311:
        return Fmt("%.2f", PercGlicole);
    case 312:
        return Fmt("%.2f", Umgin);
    case 313:
        return Fmt("%.2f", Umgout);
    default:
        return {};
    }
}

bool CBatteriaSect::FillSchedaTecnica(CDocumentoCapitolato* documento, CDocumentoWord* word, int) {
    // A document handed in by the caller is used as it is; one is inserted in the Word document
    // only when none was given. With neither, nothing is touched and the answer is false.
    if (!documento && word) documento = word->InsertCapitolato(IdSezione);
    if (!documento) return false;
    documento->Attiva();
    documento->AzzeraFormatoRicerca();
    // This list decides which placeholders are filled, so a key added to ValoreScheda has no
    // effect until it is added here too.
    static constexpr int kChiavi[] = {125, 126, 127, 128, 129, 130, 131, 139, 140, 147, 303,
                                      304, 305, 306, 307, 308, 309, 310, 311, 312, 313, 314};
    // Every key is replaced, even when its value is empty, so an item that does not apply is
    // passed as a blank instead of being skipped.
    for (int chiave : kChiavi)
        documento->SostituisciSegnaposto(chiave, ValoreScheda(chiave));
    // The filled text leaves the document through this copy, so it must come before the close,
    // which discards the replacements and leaves the stored sheet unchanged.
    documento->CopiaTutto();
    documento->ChiudiSenzaSalvare();
    return true;
}

// ---- Production spreadsheet ---------------------------------------------------------------

void CBatteriaSect::OnCodiceDiBa(Worksheet* foglio) {
    if (!foglio) return;
    // The sizes go in as whole numbers through Intero, which cuts decimals instead of rounding
    // them.
    foglio->SetCella(QStringLiteral("B24"), double(Intero(LunghezzaAlettata)));
    foglio->SetCella(QStringLiteral("C24"), double(Intero(AltezzaAlettata)));
    const double diametro = Offerta ? Offerta->DiametroMaxAttacchi : 0;
    if (std::isfinite(diametro) && diametro > 0) {
        static const char* const kDiametri[] = {"33.7", "42.4", "48.3", "60.3", "76.1", "88.9"};
        // The diameter is compared as text with one decimal, which avoids an exact comparison of
        // doubles. The cell receives the position in the list, counted from 1: 60.3 writes 4, and
        // a diameter not in the list writes 1. With no offer or no positive diameter, E8 is left
        // as it was.
        const QString d = QString::asprintf("%.1f", diametro);
        int posizione = 1;
        for (int i = 0; i < 6; ++i)
            if (d == QLatin1String(kDiametri[i])) posizione = i + 1;
        foglio->SetCella(QStringLiteral("E8"), double(posizione));
    }
    // Kinds 1 and 5 are the polypropylene separators; for any other kind, or outside cooling, J24
    // is not written.
    if (ModoBatteria == 2 && (Separatore == 1 || Separatore == 5))
        foglio->SetCella(QStringLiteral("J24"), 100.0);
}

} // namespace zan
