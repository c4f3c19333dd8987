// The steam humidifier's texts: grid labels and tokens, the short
// description and the tender text.
#include "sections/humidifiers/UmidifVapore.h"

#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "foundation/util/Text.h"
#include "offer/Offer.h"
#include "sections/framework/OfferDocument.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTexts.h"

#include <cmath>

namespace zan {

namespace {

QString P(int id) {
    return thePrintTextTable.Text(id);
}

// Builds the marker from n, so 11 gives "(V11)"; the closing bracket keeps "(V1)" from matching
// inside it. Each call works on the text left by the calls before it, so a marker contained in an
// inserted text can still be filled by a later call.
void sostituisci(QString& testo, int n, const QString& valore) {
    ReplaceText(QStringLiteral("(V%1)").arg(n), testo, valore);
}

// The texts of the separator material (option 80) and of the unit's material.
int testoMaterialeSeparatore(int valore) {
    // The text ids do not follow the order of the option values (216 has the lowest), so they
    // cannot be computed from them. An unlisted value gives -1, which testoOpt turns into an empty
    // text.
    switch (valore) {
    case 214:
        return 98160;
    case 215:
        return 98170;
    case 216:
        return 98150;
    case 217:
        return 98180;
    default:
        return -1;
    }
}
// Zero and negative ids mean "no text" here, so callers can hand over a -1 from their selection
// without testing it.
QString testoOpt(int id) {
    return id > 0 ? P(id) : QString();
}

} // namespace

// Appends two lines whatever the variant. An unknown variant gives an empty first line, which
// keeps the separator in second place.
void CUmidifVapore::GetDescrizioneBreve(QStringList& lines) {
    const int variante = GetVariante();
    const int nome = variante == VaporePredisposizione ? 102230
                     : variante == VaporeRete          ? 101160
                     : variante == VaporeProduttore    ? 102240
                     : variante == VaporeAtomizzatore  ? 102241
                                                       : -1;
    lines.append(testoOpt(nome));
    QString sep = P(102400);
    sostituisci(sep, 1, testoOpt(testoMaterialeSeparatore(GetValoreAccessorio(80))));
    lines.append(sep);
}

void CUmidifVapore::GetEtichetta(int id, const QString& cell, QString& out) {
    // The position and the number (ids 0 and 1, "/d0" and "/d1", also
    // behind a "/n" prefix) are the section's own; the rest are option texts.
    if (cell == QLatin1String("/d0") || cell == QLatin1String("/d1") || id == 0 || id == 1)
        CBaseSect::GetEtichetta(id, cell, out);
    else
        GetTestoAccessorio(id, cell, out);
}

void CUmidifVapore::GetTestoTokenT(int id, const QString& cell, QString& out) {
    // A provision supplies no humidifier: its sheet is headed with the
    // provision's print name, not the steam humidifier's.
    if (GetVariante() == VaporePredisposizione)
        out = P(102230);
    else
        CUmidificatore::GetTestoTokenT(id, cell, out);
}

// Writes the text of one token per call. The token is the id or, when that is 0, the number behind
// the first two characters of the cell: "/d14" gives 14. A cell without a number there stays at 0
// and ends in the default branch.
void CUmidifVapore::GetDescrizioneTecnica(int id, const QString& cell, QString& out) {
    int token = id;
    if (token == 0 && cell.size() > 2) token = cell.mid(2).toInt();
    // The preset blank is what remains when a branch writes nothing, as token 3 does for the kinds
    // other than the atomiser.
    out = QStringLiteral(" ");
    const int variante = GetVariante();
    const QString matSeparatore = testoOpt(testoMaterialeSeparatore(GetValoreAccessorio(80)));
    const QString matUnita = testoOpt(testi::TestoMateriale(Offerta ? Offerta->MatInterno : 0));
    const QString tipoSeparatore = P(GetValoreAccessorio(201) == 560 ? 156990 : 156980);
    // GetPerditaCarico(0) is called for its effect, its result being dropped, and must stay before
    // the read of PerditaSeparatore. As a lambda it runs only for the texts that print the drop. A
    // drop of zero or less gives an empty text.
    auto perdita = [this] {
        GetPerditaCarico(0);
        return PerditaSeparatore > 0 ? QString::asprintf("%.0f", RoundTo(PerditaSeparatore, 0)) : QString();
    };
    // Reads one figure of the atomiser's sizing as a number. The index is not checked, so the
    // array must already be filled up to it.
    auto uscita = [this](int k) { return CalcoloAtomizzatore[size_t(k)].toDouble(); };
    switch (token) {
    // Each variant's template numbers its markers in its own way: the separator material is 3 for
    // the provision, 2 for the network and 4 for the producer. Only the pressure drop is 11 in all
    // three, so the substitutions cannot be merged by number.
    case 1:
        if (variante == VaporePredisposizione) {
            out = P(101070);
            sostituisci(out, 2, matUnita);
            sostituisci(out, 3, matSeparatore);
            sostituisci(out, 4, tipoSeparatore);
            sostituisci(out, 11, perdita());
        } else if (variante == VaporeRete) {
            out = P(101110);
            sostituisci(out, 1, QString::asprintf("%.2f", PortataVapore));
            // The material goes in with a leading blank, unlike in the provision's text; if it is
            // unknown, the blank alone is inserted.
            sostituisci(out, 2, QStringLiteral(" ") + matSeparatore);
            sostituisci(out, 8, QString::asprintf("%.2f", DeltaXCalcolato));
            sostituisci(out, 4, tipoSeparatore);
            sostituisci(out, 11, perdita());
        } else if (variante == VaporeProduttore) {
            int controllo = -1, tipo = -1, acqua = -1;
            if (GetLineaProdotto() == 2) {
                const QString& c = CodiceProduttore;
                if (c.contains(QLatin1String("XL001")) || c.contains(QLatin1String("HD003")) ||
                    c.contains(QLatin1String("HL101")))
                    controllo = 101155;
                else if (c.contains(QLatin1String("YL001")))
                    controllo = 101130;
                tipo = c.contains(QLatin1String("UE"))   ? 101121
                       : c.contains(QLatin1String("UR")) ? 101122
                       : c.contains(QLatin1String("UG")) ? 101123
                                                         : -1;
                acqua = c.contains(QLatin1String("UR")) ? 101125 : 101124;
            } else {
                controllo = TipoControllo == 0   ? 101130
                            : TipoControllo == 1 ? 101140
                            : TipoControllo == 2 ? 101150
                            : TipoControllo == 3 ? 101155
                                                 : -1;
                tipo = TipoProduttore == 1   ? 101121
                       : TipoProduttore == 2 ? 101122
                       : TipoProduttore == 3 ? 101123
                                             : -1;
                acqua = TipoAcqua == 0 ? 101124 : TipoAcqua == 1 ? 101125 : -1;
            }
            out = P(101120);
            sostituisci(out, 1, QString::asprintf("%d", PortataProduttore));
            sostituisci(out, 2, P(90375));
            sostituisci(out, 3, testoOpt(controllo));
            sostituisci(out, 4, QStringLiteral(" ") + matSeparatore);
            sostituisci(out, 5, QString::asprintf("%.2f", PotenzaAssorbita));
            sostituisci(out, 6, tipoSeparatore);
            // Rounded to one decimal but printed with two: 5.26 appears as "5.30".
            sostituisci(out, 8, QString::asprintf("%.2f", RoundTo(DeltaX, 1)));
            sostituisci(out, 7, testoOpt(tipo));
            sostituisci(out, 9, testoOpt(acqua));
            sostituisci(out, 10, FormatNumber(NumeroProduttori, 0));
            sostituisci(out, 11, perdita());
        } else if (variante == VaporeAtomizzatore) {
            out = P(156770);
            sostituisci(out, 1, P(156780));
            sostituisci(out, 2, P(TipoKit != 0 ? 156800 : 156790));
        } else {
            out = P(100915);
            sostituisci(out, 1, matUnita);
        }
        return;
    case 2:
        out = P(100915);
        sostituisci(out, 1, matUnita);
        return;
    case 3:
        if (variante == VaporeAtomizzatore) {
            out = P(156775);
            sostituisci(out, 1, matSeparatore);
            sostituisci(out, 2, tipoSeparatore);
            sostituisci(out, 3, perdita());
        }
        return;
    case 4:
        out = P(variante == VaporeAtomizzatore ? 102241 : 10360);
        return;
    case 5:
        // A missing offer counts as one without VanoTecnico, so the producer's text is still
        // printed.
        out = variante == VaporeProduttore && !(Offerta && Offerta->VanoTecnico) ? P(10521) : QString();
        return;
    case 6: {
        const double g = GetLunghezzaCamera();
        out = P(104700);
        sostituisci(out, 1, g > 0 ? QString::asprintf("%.0f", RoundTo(g, 0)) : QStringLiteral("-"));
        return;
    }
    case 7:
        out = variante == VaporePredisposizione ? P(104720) : QString();
        return;
    case 14:
    case 15:
    case 16:
    case 17: {
        // All four air state tokens show a dash for a provision, whatever the state fields hold.
        if (variante == VaporePredisposizione) {
            out = QStringLiteral("-");
            return;
        }
        // The order of this array must match the case labels, since token - 14 is the index: 14
        // reads the inlet temperature, 17 the outlet humidity.
        const double v[] = {TempIngresso, UmRelIngresso, TempUscita, UmRelUscita};
        out = FormatNumber(v[token - 14], 2);
        return;
    }
    case 100:
        out = CalcoloAtomizzatore[120].toString();
        return;
    case 101:
        // Output 0 is a fraction: 0.856 is printed as 85.6 %.
        out = FormatNumber(RoundTo(uscita(0) * 100, 1), 2);
        return;
    case 102:
        out = FormatNumber(RoundTo(uscita(1), 1), 2);
        return;
    case 103:
        // The text ids lie ten apart, so the value itself selects the text: 2 circuits give
        // 156450. Tokens 105 and 107 work the same way from their own bases, and a new value needs
        // a text at the matching id.
        out = P(156430 + 10 * NumeroCircuiti);
        return;
    case 104:
        out = QString::asprintf("%.0f", uscita(6));
        return;
    case 105:
        out = P(156480 + 10 * PortataIndice);
        return;
    case 106:
        out = FormatNumber(uscita(24), 1);
        return;
    case 107:
        out = P(156500 + 10 * MaterialePompa);
        return;
    case 108:
        out = Alimentazione;
        return;
    case 109:
        out = P(SmorzatorePompa == 1 ? 156526 : 156525);
        return;
    case 110:
        // Uses the unrounded outputs, not the figures printed by tokens 101 and 102. With 120 and
        // 0.85 this gives 102.0, and token 111 gives 69.4.
        out = FormatNumber(uscita(1) * uscita(0), 1);
        return;
    case 111:
        out = FormatNumber(uscita(1) * uscita(0) * 0.68, 1);
        return;
    case 112:
        // The atomiser's nozzle count (its sizing's whole figure): a whole number.
        out = QString::number(DatoPompa3);
        return;
    case 1000:
        if (variante == VaporeAtomizzatore)
            out = QStringLiteral("%1 %2").arg(P(156670), CalcoloAtomizzatore[120].toString());
        else
            out.clear();
        return;
    // The base receives the id and cell as they came, not the parsed token.
    default:
        // The figures every section has (position, length, size, weight,
        // drop) for the data sheets that ask for them.
        CBaseSect::GetDescrizioneTecnica(id, cell, out);
        return;
    }
}

// Fills this kind's placeholders first, then lets the base fill the shared ones. Returns false if
// there is neither a document nor a Word target, or if the insertion yields none.
bool CUmidifVapore::FillSchedaTecnica(CDocumentoCapitolato* documento, CDocumentoWord* word, int tipo) {
    if (!documento) {
        if (!word) return false;
        documento = word->InsertCapitolato(IdSezione);
        if (!documento) return false;
    }
    // The inserted text is selected before its placeholders are searched.
    documento->Attiva();
    documento->AzzeraFormatoRicerca();
    const int variante = GetVariante();
    if (variante == VaporeProduttore) {
        // The base also substitutes 181, by the value of option 78, so the producer's text has to
        // be placed before the base runs.
        documento->SostituisciSegnaposto(181, TipoProduttore == 1   ? P(147980)
                                              : TipoProduttore == 2 ? P(147990)
                                              : TipoProduttore == 3 ? P(148000)
                                                                    : QString());
        // Two producers of 40 each give "N° 2 x 40".
        documento->SostituisciSegnaposto(
            316, QString::asprintf("N° %d x %d", NumeroProduttori, PortataProduttore));
    } else if (variante == VaporePredisposizione) {
        documento->SostituisciSegnaposto(316, QString());
    } else {
        documento->SostituisciSegnaposto(316, FormatNumber(PortataVapore, 2));
    }
    QString controllo;
    if (variante == VaporeProduttore)
        controllo = TipoControllo == 0                           ? P(103830)
                    : (TipoControllo == 1 || TipoControllo == 3) ? P(103810)
                                                                 : QString();
    // Substituted for every variant, so that the marker is also replaced, by an empty text, where
    // there is no control to name.
    documento->SostituisciSegnaposto(183, controllo);
    // The document is passed on, not the null the caller may have given; with a null the base
    // would insert a second text.
    return CUmidificatore::FillSchedaTecnica(documento, word, tipo);
}

} // namespace zan
