// The electric heater's descriptions, value tokens, component data, data
// sheet, symbol and price items.
#include "foundation/grid/CoreGrid.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "foundation/util/Text.h"
#include "offer/Offer.h"
#include "sections/coils/BatteriaElettricaSect.h"
#include "sections/framework/OfferDocument.h"
#include "sections/framework/SectionTypes.h"

#include <cmath>

namespace zan {

namespace {

QString TestoStampa(int id) {
    QString t;
    thePrintTextTable.GetText(id, t);
    return t;
}

// A printf of one real; empty for a value that is not a number.
QString Fmt(const char* formato, double v) {
    return std::isfinite(v) ? QString::asprintf(formato, v) : QString();
}

// The supply the heaters are made for.
constexpr int kTensione = 400, kFrequenza = 50;
// The bill-of-materials group of the heater element.
constexpr int kGruppoResistenza = 105;

} // namespace

// A power that is not a number prints as 0.00. The stage text passes through UTF-8 because
// asprintf expects that encoding for %s.
void CBatteriaElettricaSect::GetDescrizioneBreve(QStringList& lines) {
    lines.append(TestoStampa(102350) +
                 QString::asprintf(" KW %.2f N° %d %s",
                                   std::isfinite(PotenzaElettrica) ? PotenzaElettrica : 0.0, NumeroStadi,
                                   qUtf8Printable(TestoStampa(102360))));
}

void CBatteriaElettricaSect::GetDescrizioneTecnica(int id, const QString& cell, QString& out) {
    // The figures every section has (length, size, weight, drop) are the base's.
    if (id >= 70000) {
        CBaseSect::GetDescrizioneTecnica(id, cell, out);
        return;
    }
    // Cleared first, so that an unknown token, or an isolator token on a heater without the
    // switch, gives an empty text and not the caller's old one.
    out.clear();
    switch (id) {
    case 1: // the stages, as token 2
    case 2:
        out = QString::number(NumeroStadi);
        break;
    case 3:
        out = Fmt("%.2f", Tgin);
        break;
    case 5:
        out = Fmt("%.2f", RoundTo(PotenzaElettrica, 2));
        break;
    case 6:
        out = Fmt("%.2f", Tgout);
        break;
    case 7:
        out = TestoStampa(100590);
        break;
    case 8:
        out = QString::asprintf("trifase %d V. %d Hz", kTensione, kFrequenza);
        break;
    case 9:
        // The spacer is named for the value 1 alone; another non-zero value prints nothing here.
        out = ConDistanziale == 1 ? TestoStampa(47820) : QString();
        break;
    case 10:
        out = QString::asprintf("%.2f / %.2f", std::isfinite(TempIn) ? TempIn : 0.0,
                                std::isfinite(TempOut) ? TempOut : 0.0);
        break;
    case 11:
        if (ConSezionatore) {
            out = TestoStampa(Sezionatore.IdDescrInverter);
            // The catalogue text carries a placeholder for the quantity, and a heater has one
            // switch.
            ReplaceText(QStringLiteral("(V1)"), out, QStringLiteral("1"));
        }
        break;
    case 12: {
        // The value comes from the coil base through GetVariabile and is rounded to a whole
        // number: 62.5 prints 63. A value that is not finite prints 0.
        const double q = GetVariabile(QStringLiteral("QUOTAD"));
        out = QString::number(std::isfinite(q) ? qint64(std::llround(q)) : 0);
        break;
    }
    default:
        break;
    }
}

void CBatteriaElettricaSect::FillDatiComponenti(CCoreGrid* grid) {
    if (!grid || GetLineaProdotto() == 2) return;
    // An index beyond the list yields a default item, so the grid can be filled before BuildPrezzi
    // has run.
    const auto voce = [this](size_t i) { return i < Prezzi.size() ? Prezzi[i] : priceInfo(); };
    const auto euro = [](const COleCurrency& c) -> QString {
        return QStringLiteral("€ ") + FormatCurrency(c);
    };
    // The new rows go below the present ones: with 10 rows in the grid they are 11 and 12. When
    // the insertion is refused nothing is written, as the values would have no row to land in.
    const int r = grid->GetRowCount() + 1;
    if (!grid->InsertRows(r, 2)) return;
    grid->SetValueRange(r, 3, QStringLiteral("Prezzo "));
    grid->SetValueRange(r, 18, euro(voce(0).prezzoUnitario));
    grid->SetValueRange(r, 25,
                        QString::asprintf("KW %.2f N° Stadi %d",
                                          std::isfinite(PotenzaElettrica) ? PotenzaElettrica : 0.0,
                                          NumeroStadi));
    grid->SetValueRange(r, 40, voce(0).codice);
    grid->SetValueRange(r + 1, 3, Fmt("Telaio di contenimento mq. %.2f", CalcLamierati()));
    grid->SetValueRange(r + 1, 18, euro(voce(1).prezzoUnitario));
    // The third row is inserted just for a heater with a spacer, and its text is written when that
    // insertion succeeds.
    if (ConDistanziale == 1 && grid->InsertRows(r + 2, 1))
        grid->SetValueRange(r + 2, 3, QStringLiteral("Con distanziale"));
}

bool CBatteriaElettricaSect::FillSchedaTecnica(CDocumentoCapitolato* documento, CDocumentoWord* word,
                                               int tipo) {
    // A document passed by the caller is used as it is; otherwise one for this section type is
    // inserted into the Word document. With neither, the method answers false.
    if (!documento && word) documento = word->InsertCapitolato(IdSezione);
    if (!documento) return false;
    documento->Attiva();
    // The two figures of the heater are put in first, then the coil base fills in the rest of the
    // same document.
    documento->SostituisciSegnaposto(316, Fmt("%.2f", PotenzaElettrica));
    documento->SostituisciSegnaposto(317, QString::number(NumeroStadi));
    return CBatteriaSect::FillSchedaTecnica(documento, word, tipo);
}

int CBatteriaElettricaSect::DrawSimbolo(CDC* dc, int l, int t, int r, int b, bool draw) {
    // The picture is loaded at the first drawing and kept for the later ones.
    if (!Immagine) CaricaImmagine(QStringLiteral("battElet.emf"));
    return CBaseSect::DrawSimbolo(dc, l, t, r, b, draw);
}

QString CBatteriaElettricaSect::CodiceArticoloElettrica() const {
    return QStringLiteral("BATEL ") + SiglaResistenza +
           QStringLiteral(";400/50/3 TIPO3;CON TESTA SICUREZZA AUTOMATICA+MANUALE");
}

void CBatteriaElettricaSect::BuildPrezzi() {
    Prezzi.clear();
    if (GetLineaProdotto() == 2) return;
    // The order is fixed: item 0 is the heater and item 1 its frame. FillDatiComponenti reads them
    // by these indices.
    Prezzi.assign(2, priceInfo());
    // 1: the heater as the solver priced it.
    // A heater the solver has not rated since it was loaded or changed has
    // no price: its item says so rather than costing 0.
    priceInfo& resistenza = Prezzi[0];
    resistenza.codice = CodiceArticoloElettrica();
    if (!Calcolata) {
        resistenza.prezzoUnitario = priceInfo::PrezzoSconosciuto();
        // A reason the coil base can give for the missing price goes before the general text.
        resistenza.testo =
            GetMotivoPrezzoBatteria().isEmpty()
                ? theTextTable.TextOr(40103, QStringLiteral("Heater not calculated: its sizes, "
                                                            "price and weight are not known"))
                : GetMotivoPrezzoBatteria();
    } else {
        resistenza.SetPrezzo(DoubleToCurrency(std::isfinite(PrezzoBatteria) ? PrezzoBatteria : 0.0));
        resistenza.pesoUnitario = std::isfinite(PesoBatteria) ? PesoBatteria : 0.0;
        // A heater with no calculation does not get this far, so the bill of materials holds no
        // line with an unknown price for it.
        AddElemDistBase(resistenza.codice, resistenza.prezzoUnitario, QString(), QString(), NBatt,
                        resistenza.pesoUnitario);
        // This marks the last line of the bill, so it must directly follow the call that adds the
        // heater.
        DistintaBase.back().tipoPrezzo = kGruppoResistenza;
    }
    // 2: the frame's sheet-metal parts in the unit's casing material.
    CalcLamierati();
    // The sheet-metal calculation runs first for what it leaves in the section; its returned area
    // is not used here. Without a unit the casing material is unknown and the item carries a
    // failed price.
    Prezzi[1].SetPrezzo(Offerta ? GetPrezzoAccessori(Offerta->Viteria) : COleCurrency::FailedPrice());
}

} // namespace zan
