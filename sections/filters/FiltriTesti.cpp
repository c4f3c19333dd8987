// Filter report texts and prices: the nine price items, the component
// grid, the technical texts, the production worksheet and labour hours.
#include "foundation/grid/CoreGrid.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "foundation/util/Text.h"
#include "offer/Offer.h"
#include "platform/office/Worksheet.h"
#include "sections/fans/VentTesti.h"
#include "sections/filters/Filtri.h"
#include "sections/filters/FiltriOpzioni.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTexts.h"
#include "sections/framework/StartupTables.h"

#include <QLoggingCategory>
#include <cmath>

namespace zan {

namespace {

Q_LOGGING_CATEGORY(lcTesti, "zan.filtri.testi")

// A long technical text is cut at a blank for the continuation token.
constexpr int kLunghezzaTesto = 110;

using testi::euro;
using testi::P;
using testi::T;

// The filter and frame discounts of [SCONTI] (the ninth and tenth values).
double scontoFiltri() {
    // Counting from zero, index 8 is the ninth value. A value that is not a finite number becomes
    // 0, which means no discount.
    return FinitoOZero(theTabelleAvvio().Sconti()[8]);
}
double scontoTelai() {
    return FinitoOZero(theTabelleAvvio().Sconti()[9]);
}

// A price less a discount fraction; a price the list lacks stays as it is,
// so that the unit reports it.
COleCurrency scontato(const COleCurrency& prezzo, double sconto) {
    // The discount is a fraction: 200 at 0.25 becomes 200 × 0.75 = 150. A negative price is passed
    // through like an invalid one, so the mark of a missing price is not scaled.
    if (!prezzo.IsValid() || prezzo < COleCurrency()) return prezzo;
    COleCurrency out;
    return ScaleCurrency(out, 1 - sconto, prezzo);
}
// The list price back from a discounted one (the discount is below 1).
COleCurrency listino(const COleCurrency& prezzo, double sconto) {
    // The inverse of scontato: 150 at 0.25 gives 150 / 0.75 = 200. At a discount of 1 the division
    // would be by zero, so from there on the price comes back unchanged.
    if (!prezzo.IsValid() || sconto >= 1) return prezzo;
    COleCurrency out;
    return ScaleCurrency(out, 1 / (1 - sconto), prezzo);
}
COleCurrency volte(const COleCurrency& prezzo, double n) {
    if (!prezzo.IsValid()) return prezzo;
    COleCurrency out;
    return ScaleCurrency(out, FinitoOZero(n), prezzo);
}

// Appends rows to a grid and remembers the last one, so that Cella can fill further columns of the
// row Aggiungi just made. It holds the grid by reference and must not outlive it.
class Righe {
public:
    explicit Righe(CCoreGrid& g) : g_(g), riga_(g.GetRowCount()) {}
    // A new row at the end with its text in column 3; the row's number.
    int Aggiungi(const QString& testo) {
        ++riga_;
        // riga_ is raised first, so the row goes in just past the last known one: with 12 rows the
        // insert is at 13.
        g_.InsertRows(riga_, 1);
        g_.SetValueRange(riga_, 3, testo);
        return riga_;
    }
    void Cella(int colonna, const QString& testo) { g_.SetValueRange(riga_, colonna, testo); }
    // Reads the grid's end again after rows others appended.
    void Rileggi() { riga_ = g_.GetRowCount(); }

private:
    CCoreGrid& g_;
    int riga_ = 0;
};

} // namespace

// ---- Prices -------------------------------------------------------------------------------

void CFiltri::BuildPrezzi() {
    if (GetLineaProdotto() == 2) return;
    const auto contaCelle = [this] {
        int n = 0;
        for (const CellaFiltro& c : Celle)
            n += std::max(0, c.Numero);
        return n;
    };
    int celle = contaCelle();
    // A section priced before the unit's preparation ran (a template unit, a
    // stored unit printed as it stands) lays its bank out first.
    if (celle == 0 && Offerta) {
        CalcBancoFiltrante();
        celle = contaCelle();
    }
    if (celle == 0) {
        // No bank: one item the unit's price step reports as missing.
        Prezzi.clear();
        priceInfo p;
        // The list then holds one item instead of nine, so code that reads the fixed positions has
        // to check the size first.
        p.prezzoUnitario = COleCurrency::FailedPrice();
        p.quantita = 1.0;
        Prezzi.push_back(p);
        qCDebug(lcTesti, "Filter %d at %d: no cells to price", IdSezione, Posizione);
        return;
    }
    Prezzi.clear();
    for (int i = 0; i < 4; ++i) {
        const CellaFiltro& c = Celle[size_t(i)];
        const bool prefiltro = i >= 2;
        // The code "-1" stands for no article. A pre-filter slot also gets it when the pre-filter
        // is off, even if Celle still holds a count there.
        if (c.Numero <= 0 || (prefiltro && !HasPrefiltro)) {
            CodiciArticolo[size_t(i)] = CodiciArticolo[size_t(i + 4)] = QStringLiteral("-1");
            continue;
        }
        // A prepared-only section keeps its frames but not its main cells: the filter code becomes
        // "-1" while the frame code below is still set. Pre-filter cells keep their price code.
        CodiciArticolo[size_t(i)] =
            (!prefiltro && SoloPredisposizione) ? QStringLiteral("-1") : c.CodicePrezzo.trimmed();
        // Frame code and variant are joined by an underscore, so code ABC with variant 2 asks for
        // ABC_2. A frame id of zero or less means the slot has no frame.
        CodiciArticolo[size_t(i + 4)] =
            c.IdTelaio > 0 ? QStringLiteral("%1_%2").arg(c.CodiceTelaio.trimmed()).arg(VarianteTelaio)
                           : QStringLiteral("-1");
    }
    CodiciArticolo[8] = QStringLiteral("-1");
    QStringList codici;
    for (const QString& c : CodiciArticolo)
        codici.append(c);
    // The steps below count on item i belonging to code i, the "-1" codes included. Leaving a code
    // out would shift the items after it.
    Prezzi.resize(9);
    AddPrezzi(codici, false);

    const bool doppia = IsDoppiaMandata();
    const double sf = scontoFiltri(), st = scontoTelai();
    // Sets quantity and weight and takes the discount off the price in place, so it must run once
    // per item; a second call would discount again. item is the position in Prezzi, slot the cell
    // entry whose count becomes the quantity.
    const auto imposta = [&](int item, int slot, double peso, double sconto) {
        priceInfo& p = Prezzi[size_t(item)];
        p.quantita = std::max(0, Celle[size_t(slot)].Numero);
        p.pesoUnitario = peso;
        p.prezzoUnitario = scontato(p.prezzoUnitario, sconto);
    };
    imposta(0, 0, Celle[0].PesoFiltro, sf);
    imposta(1, 1, Celle[1].PesoFiltro, sf);
    imposta(4, 0, Celle[0].PesoTelaio, st);
    imposta(5, 1, Celle[1].PesoTelaio, st);
    if (HasPrefiltro) {
        // The pre-filter items take their quantity from slots 0 and 1 but their weight from slots
        // 2 and 3.
        imposta(2, 0, Celle[2].PesoFiltro, sf);
        imposta(3, 1, Celle[3].PesoFiltro, sf);
        imposta(6, 0, Celle[2].PesoTelaio, sf);
        imposta(7, 1, Celle[3].PesoTelaio, sf);
    }
    // With double supply the filter items count twice and the frame items stay single: 6 cells
    // give 12 filters and 6 frames. This has to follow imposta, which would overwrite the doubled
    // quantity.
    if (doppia) {
        Prezzi[0].quantita *= 2;
        Prezzi[1].quantita *= 2;
        if (HasPrefiltro) {
            Prezzi[2].quantita *= 2;
            Prezzi[3].quantita *= 2;
        }
    }
    // The bill-of-materials weights of the cells and of their frames.
    for (int i = 0; i < 4; ++i) {
        const CellaFiltro& c = Celle[size_t(i)];
        if (c.Numero <= 0) continue;
        const int cella = Prezzi[size_t(i)].linkDiBa;
        // linkDiBa is the item's row in DistintaBase. The range check keeps an item without a bill
        // row from writing outside the list. Prepared-only main cells weigh 0 in the bill.
        if (cella >= 0 && size_t(cella) < DistintaBase.size())
            DistintaBase[size_t(cella)].pesoUnitario = (i < 2 && SoloPredisposizione) ? 0 : c.PesoFiltro;
        const int telaio = Prezzi[size_t(i + 4)].linkDiBa;
        if (c.IdTelaio > 0 && telaio >= 0 && size_t(telaio) < DistintaBase.size())
            DistintaBase[size_t(telaio)].pesoUnitario = c.PesoTelaio;
    }
    Prezzi[8].SetPrezzo(Offerta ? GetPrezzoAccessori(Offerta->Viteria) : COleCurrency::FailedPrice());

    // The absolute filter's DOP test frame: the cells and accessories priced
    // again, the frames at the pre-filter items' prices, out of the bill.
    const int o14 = GetValoreAccessorio(14);
    // This has to stay the last step: it replaces the frame prices imposta left, and it cuts the
    // bill links that the loop above still needed to write the frame weights.
    if (IdSezione == SezFiltroAssoluto && o14 >= 37 && o14 <= 39) {
        Prezzi[0].SetPrezzo(Prezzi[0].prezzoUnitario);
        Prezzi[1].SetPrezzo(Prezzi[1].prezzoUnitario);
        Prezzi[8].SetPrezzo(Prezzi[8].prezzoUnitario);
        Prezzi[4].SetPrezzo(Prezzi[2].prezzoUnitario);
        Prezzi[5].SetPrezzo(Prezzi[3].prezzoUnitario);
        Prezzi[4].linkDiBa = Prezzi[5].linkDiBa = -1;
    }
}

double CFiltri::GetOre() {
    // Minutes go back to zero and the option times are dropped before the base counts, so a
    // repeated call does not start from the earlier result.
    MinutiTotali = 0;
    for (tempi& t : Tempi)
        t.minuti = 0;
    TempiOpzioni.clear();
    return CBaseSect::GetOre();
}

// ---- Component grid -----------------------------------------------------------------------

void CFiltri::FillDatiComponenti(CCoreGrid* grid) {
    // Writes a heading that depends on the kind and its options, then the base's rows, then for
    // each slot with cells the filter and its frame. The amounts come from Prezzi, so BuildPrezzi
    // has to run first for them to be current.
    if (!grid) return;
    Righe righe(*grid);
    const QString classe = GetTestoClasse(false);
    switch (IdSezione) {
    case SezFiltroCella:
        righe.Aggiungi((Efficienza == 6 || Efficienza == 7 ? QStringLiteral("Filtro sintetico ")
                                                           : QStringLiteral("Filtro metallico ")) +
                       classe);
        break;
    case SezFiltroTasca: {
        const int o6 = GetValoreAccessorio(6);
        // Prepared only wins over the class. A class value outside the list adds no heading, so a
        // new bag class needs its id here too.
        if (GetValoreAccessorio(2) == 4)
            righe.Aggiungi(QStringLiteral("Solo predisposizione"));
        else if (o6 == 14 || o6 == 15 || o6 == 16 || o6 == 492 || o6 == 494 || o6 == 532)
            righe.Aggiungi(QStringLiteral("Filtro a tasca ") + classe);
        break;
    }
    case SezFiltroCellaTasca: {
        const int o11 = GetValoreAccessorio(11);
        if (GetValoreAccessorio(7) == 17)
            righe.Aggiungi(QStringLiteral("Solo predisposizione"));
        else if ((o11 >= 26 && o11 <= 29) || (o11 >= 753 && o11 <= 755) || o11 == 811 || o11 == 812 ||
                 o11 == 900)
            righe.Aggiungi(QStringLiteral("Filtro a tasca rigida ") + classe);
        break;
    }
    case SezFiltroAssoluto: {
        const int o13 = GetValoreAccessorio(13), o14 = GetValoreAccessorio(14);
        if (GetValoreAccessorio(12) == 30)
            righe.Aggiungi(QStringLiteral("Solo predisposizione"));
        else if (o13 == 495 || o13 == 32 || o13 == 33 || o13 == 493)
            righe.Aggiungi(QStringLiteral("Efficienza di filtrazione ") + classe);
        if (o14 >= 37 && o14 <= 39)
            righe.Aggiungi(QStringLiteral("Telaio speciale per test DOP (TEST ESCLUSO)"));
        break;
    }
    case SezFiltroCarbone:
        if (GetValoreAccessorio(16) == 42)
            righe.Aggiungi(QStringLiteral("Solo predisposizione"));
        else if (GetValoreAccessorio(17) == 44)
            righe.Aggiungi(QStringLiteral("Per deodorizzazione") + classe);
        else
            righe.Aggiungi(QStringLiteral("Ad adsorbimento") + classe);
        break;
    default:
        break;
    }
    FillDatiComponentiBase(grid);
    // The base has just appended rows of its own. Without reading the end again, the next row
    // would be inserted among them.
    righe.Rileggi();
    righe.Aggiungi(QString::asprintf("Numero righe %d colonne %d", Celle[0].Righe, Celle[0].Colonne));

    const bool linea2 = GetLineaProdotto() == 2;
    const bool doppia = IsDoppiaMandata();
    const double sf = scontoFiltri(), st = scontoTelai();
    // Prezzi can be shorter than nine items, for example one when no cells were found or two in a
    // new panel section. A null answer leaves the price columns empty instead of reading past the
    // end.
    const auto voce = [&](int i) -> const priceInfo* {
        return i >= 0 && size_t(i) < Prezzi.size() ? &Prezzi[size_t(i)] : nullptr;
    };
    for (int i = 0; i < 4; ++i) {
        const CellaFiltro& c = Celle[size_t(i)];
        if (c.Numero <= 0) continue;
        if (i >= 2) righe.Aggiungi(T(70780) + QStringLiteral(" ") + GetTestoClasse(true));
        const QString dimensioni = c.TestoDimensioni;
        righe.Aggiungi(
            doppia
                ? QStringLiteral("N° %1 +  N° %2 %3 %4 ID%5")
                      .arg(c.Numero)
                      .arg(c.Numero)
                      .arg(T(70770), dimensioni)
                      .arg(c.IdFiltro)
                : QStringLiteral("N° %1 %2 %3 ID%4").arg(c.Numero).arg(T(70770), dimensioni).arg(c.IdFiltro));
        if (linea2) continue;
        if (const priceInfo* p = voce(i)) {
            // With double supply the item's quantity is used, which BuildPrezzi has already
            // doubled: 6 cells at 50 give 12 × 50 = 600. Otherwise the slot's own count multiplies
            // the price.
            righe.Cella(18, euro(volte(p->prezzoUnitario, doppia ? p->quantita : c.Numero)));
            righe.Cella(22, T(70430));
            righe.Cella(28, euro(listino(p->prezzoUnitario, sf)));
            righe.Cella(32, T(70610));
            righe.Cella(36, QString::asprintf("%.1f%s", sf * 100, "%"));
            righe.Cella(40, p->codice);
        }
        if (c.IdTelaio > 0) {
            // Variant texts lie ten numbers apart: variant 2 gives 70780 + 20 = 70800.
            righe.Aggiungi(QStringLiteral("Telaio %1").arg(T(70780 + 10 * VarianteTelaio)));
            righe.Aggiungi(QStringLiteral("%1 - ID%2").arg(c.CodiceTelaio).arg(c.IdTelaio));
            if (const priceInfo* p = voce(i + 4)) {
                righe.Cella(18, euro(volte(p->prezzoUnitario, c.Numero)));
                righe.Cella(22, T(70430));
                righe.Cella(28, euro(listino(p->prezzoUnitario, sf)));
                righe.Cella(32, T(70610));
                righe.Cella(36, QString::asprintf("%.1f%s", st * 100, "%"));
                righe.Cella(40, p->codice);
            }
        }
    }
    if (linea2) return;
    // The hourly flow is divided by the area and by 3600 seconds: 18000 through 2.5 gives 2.00
    // m/s. With no area the row is left out, which also avoids a division by zero.
    if (AreaFiltrante > 0)
        righe.Aggiungi(QString::asprintf("Velocità aria attraversamento filtri %.2f m/s",
                                         FinitoOZero(GetPortataCalcolo() / AreaFiltrante / 3600.0)));
    righe.Aggiungi(FormatoUnNumero(P(70820), FinitoOZero(TotaleLamiere)));
    if (const priceInfo* p = voce(8)) righe.Cella(18, euro(p->prezzoUnitario));
}

// ---- Technical texts -----------------------------------------------------------------------

QString CFiltri::TestoConteggi(int primo, int secondo) const {
    // Joins the counts of two slots, for example "4 610x610 + N°2 305x610". A slot without cells
    // is left out, and if the second stands alone it gets no joining sign; both empty give an
    // empty text.
    const CellaFiltro& a = Celle[size_t(primo)];
    const CellaFiltro& b = Celle[size_t(secondo)];
    QString t;
    if (a.Numero > 0) t = QStringLiteral("%1 %2").arg(a.Numero).arg(a.TestoDimensioni);
    if (b.Numero > 0)
        t += a.Numero > 0 ? QStringLiteral(" + N°%1 %2").arg(b.Numero).arg(b.TestoDimensioni)
                          : QStringLiteral("%1 %2").arg(b.Numero).arg(b.TestoDimensioni);
    return t;
}

QString CFiltri::TestoConteggiTelai(int primo, int secondo) const {
    const auto telaio = [](const CellaFiltro& c) {
        return QStringLiteral("%1 %2x%3x%4")
            .arg(c.Numero)
            .arg(c.IngombroLarghezza)
            .arg(c.IngombroAltezza)
            .arg(c.ProfonditaTelaio);
    };
    const CellaFiltro& a = Celle[size_t(primo)];
    const CellaFiltro& b = Celle[size_t(secondo)];
    QString t;
    if (a.Numero > 0) t = telaio(a);
    if (b.Numero > 0) t += a.Numero > 0 ? QStringLiteral(" + N°") + telaio(b) : telaio(b);
    return t;
}

QString CFiltri::TestoLungo(QString testo) {
    // Returns the part that fits and leaves the rest in TestoContinua, which token 2222 prints.
    // TestoContinua is written only when a cut is made, so callers clear it beforehand.
    if (testo.size() < kLunghezzaTesto || (Offerta && Offerta->LunghezzeCustom)) return testo;
    // The last blank at or before the limit; without one the text stays whole.
    int taglio = -1;
    // Index 110 is included, so the kept part can have 110 characters. With blanks at 104 and 112
    // the cut is at 104: the rest starts at 105 and the blank itself is dropped.
    for (int i = 0; i < testo.size() && i <= kLunghezzaTesto; ++i)
        if (testo[i] == QLatin1Char(' ')) taglio = i;
    if (taglio < 0) return testo;
    TestoContinua = testo.mid(taglio + 1);
    return testo.left(taglio);
}

bool CFiltri::GetDescrizioneTecnicaTipo(int id, QString& out) {
    // Answers the tokens a kind words for itself. True means the token is settled, even where out
    // was not touched and keeps the caller's blank; false lets GetDescrizioneTecnica go on to the
    // common tokens.
    const bool linea1 = GetLineaProdotto() != 2;
    // text + (V1) the class + (V2) the counts, cut for the continuation token.
    const auto lungo = [&](int testo, const QString& classe, const QString& conteggi,
                           bool sostituisciClasse = true) {
        QString t = P(testo);
        if (sostituisciClasse) ReplaceText(QStringLiteral("(V1)"), t, classe);
        ReplaceText(QStringLiteral("(V2)"), t, conteggi);
        out = TestoLungo(t);
    };
    const auto telai = [&](int testo, int materiale) {
        // Here (V1) takes the material's text instead of the class. The result is not cut, so it
        // leaves TestoContinua alone.
        QString t = P(testo);
        ReplaceText(QStringLiteral("(V1)"), t, P(materiale));
        ReplaceText(QStringLiteral("(V2)"), t, TestoConteggiTelai(0, 1));
        out = t;
    };
    const auto materiale = [](int valore, int zincato, int alluminio, int inox) {
        return valore == zincato ? 98160 : valore == alluminio ? 98170 : valore == inox ? 98150 : 0;
    };
    switch (IdSezione) {
    case SezFiltroCella:
        if (id == 1) {
            // Without this, a text short enough to stay whole would leave the remainder of an
            // earlier one for token 2222.
            TestoContinua.clear();
            const int o1 = GetValoreAccessorio(1);
            const int testo = o1 == 3 ? 100010
                              : (o1 == 1 || o1 == 2 || (o1 >= 602 && o1 <= 605) || o1 == 659 || o1 == 666)
                                  ? 100042
                                  : 0;
            if (testo) lungo(testo, GetTestoClasse(false), TestoConteggi(0, 1));
            return true;
        }
        if (id == 3) {
            out = P(GetValoreAccessorio(1) == 3 ? 100015 : 100017);
            return true;
        }
        return false;
    case SezFiltroCellaTasca:
        if (id == 1) {
            TestoContinua.clear();
            if (GetValoreAccessorio(8) != 20) lungo(100000, GetTestoClasse(true), TestoConteggi(2, 3));
            return true;
        }
        if (id == 2) {
            TestoContinua.clear();
            // Prepared only is tested first, then value 900, for which the counts alone are filled
            // in, then the ordinary class text.
            if (GetValoreAccessorio(7) == 17)
                out = TestoLungo(P(100890));
            else if (GetValoreAccessorio(11) == 900)
                lungo(100041, {}, TestoConteggi(0, 1), false);
            else
                lungo(100040, GetTestoClasse(false), TestoConteggi(0, 1));
            return true;
        }
        if (id == 10) {
            if (linea1) telai(100880, materiale(GetValoreAccessorio(10), 23, 24, 25));
            return true;
        }
        return false;
    case SezFiltroTasca:
        if (id == 1) {
            TestoContinua.clear();
            if (GetValoreAccessorio(3) != 7) lungo(100000, GetTestoClasse(true), TestoConteggi(2, 3));
            return true;
        }
        if (id == 2) {
            TestoContinua.clear();
            if (GetValoreAccessorio(2) == 4)
                out = TestoLungo(P(100890));
            else
                lungo(100030, GetTestoClasse(false), TestoConteggi(0, 1));
            return true;
        }
        if (id == 10) {
            if (linea1) telai(100880, materiale(GetValoreAccessorio(5), 10, 11, 12));
            return true;
        }
        return false;
    case SezFiltroAssoluto:
        if (id == 2) {
            TestoContinua.clear();
            if (GetValoreAccessorio(12) == 30) {
                out = TestoLungo(P(100890));
            } else {
                const int o13 = GetValoreAccessorio(13);
                lungo(o13 == 32    ? 100070
                      : o13 == 33  ? 100080
                      : o13 == 493 ? 100085
                                   : 100075,
                      GetTestoClasse(false), TestoConteggi(0, 1));
            }
            return true;
        }
        if (id == 10) {
            const int o14 = GetValoreAccessorio(14);
            // One value carries both material and frame type: 34 to 36 use text 100880, 37 to 39
            // text 100900, and the materials repeat in the same order. So 38 gives text 100900
            // with material 98170.
            if (linea1 && o14 >= 34 && o14 <= 39)
                telai(o14 <= 36 ? 100880 : 100900, (o14 == 34 || o14 == 37)   ? 98160
                                                   : (o14 == 35 || o14 == 38) ? 98170
                                                                              : 98150);
            return true;
        }
        return false;
    case SezFiltroCarbone:
        if (id == 2) {
            TestoContinua.clear();
            if (GetValoreAccessorio(16) == 42)
                out = TestoLungo(P(100890));
            else
                lungo(GetValoreAccessorio(17) == 44 ? 100065 : 100060, GetTestoClasse(false),
                      TestoConteggi(0, 1));
            return true;
        }
        if (id == 10) {
            const int o18 = GetValoreAccessorio(18);
            if (linea1 && GetValoreAccessorio(17) == 44 && (o18 == 46 || o18 == 47))
                telai(100880, o18 == 46 ? 98160 : 98170);
            return true;
        }
        return false;
    default:
        return false;
    }
}

void CFiltri::GetDescrizioneTecnica(int id, const QString& cell, QString& out) {
    // The figures every section's data sheet gives (length, sizes, weight,
    // drop) are the base's.
    if (id == 70000 || id == 70010 || id == 70020 || id == 70060) {
        CBaseSect::GetDescrizioneTecnica(id, cell, out);
        return;
    }
    // A single blank is the answer of a token with nothing to say; cases that need no text at all
    // assign an empty string themselves.
    out = QStringLiteral(" ");
    if (GetDescrizioneTecnicaTipo(id, out)) return;
    const bool pannelli = IdSezione == SezFiltroCella;
    const bool celleFini =
        pannelli && (Efficienza == 6 || Efficienza == 7 || Efficienza == 8 || Efficienza == 17);
    const auto perdite = [&](double pulita, double finale) {
        // (V1) is the mean, (V2) the final and (V3) the clean drop: 80 clean and 250 final print
        // 165, 250 and 80.
        QString t = P(60110);
        ReplaceText(QStringLiteral("(V1)"), t,
                    QString::asprintf("%.0f", FinitoOZero(RoundTo((pulita + finale) / 2, 0))));
        ReplaceText(QStringLiteral("(V2)"), t, QString::asprintf("%.0f", FinitoOZero(finale)));
        ReplaceText(QStringLiteral("(V3)"), t, QString::asprintf("%.0f", FinitoOZero(pulita)));
        return t;
    };
    const auto classeEuro = [&](int primo, int secondo) -> QString {
        // The class comes from the first slot if it has cells, otherwise from the second. It is
        // printed only if it reads as a positive number: "7" is shown, "F7" gives an empty text.
        const CellaFiltro& c = Celle[size_t(Celle[size_t(primo)].Numero > 0 ? primo : secondo)];
        const QString classe = c.ClasseEURO.trimmed();
        bool numero = false;
        const double v = classe.toDouble(&numero);
        if (!numero || !(v > 0)) return {};
        return P(911096) + QStringLiteral(": %1").arg(classe);
    };
    switch (id) {
    case 1:
    case 2: {
        // A kind's own text of these tokens carries the class and the cells
        // in its placeholders; they are filled here too, never printed as such.
        QString t = P(id == 1 ? IdTesto1 : IdTesto2);
        ReplaceText(QStringLiteral("(V1)"), t, GetTestoClasse(false));
        ReplaceText(QStringLiteral("(V2)"), t, TestoConteggi(0, 1));
        out = t;
        break;
    }
    case 3:
        out = P(IdDescrizione);
        break;
    case 4:
        // The returned drop is not used; the call is made to bring PerditaPulita and PerditaFinale
        // up to date before they are printed.
        GetPerditaCarico(0);
        out = SoloPredisposizione ? perdite(0, 0) : perdite(PerditaPulita, PerditaFinale);
        break;
    case 41:
        if (!HasPrefiltro) {
            out.clear();
            break;
        }
        GetPerditaCarico(0);
        out = perdite(PerditaPulitaPrefiltro, PerditaFinalePrefiltro);
        break;
    case 6:
        if (IsDoppiaMandata()) out = P(11291);
        break;
    case 11:
        if (HasPannelloSpeciale(false)) out = P(100100);
        break;
    case 12: {
        // The first report value has no text and leaves the blank. Testing for a positive id keeps
        // out a kind without this option, such as the roll filter with its -1.
        const int v = GetValoreAccessorio(OpzReportA);
        const bool edizione = GetLineaProdotto() == 2;
        if (OpzReportA > 0 && v == ValoriReportA[1])
            out = edizione ? thePrintTextTableEdition.Text(102440) : P(102440);
        else if (OpzReportA > 0 && v == ValoriReportA[2])
            out = edizione ? thePrintTextTableEdition.Text(102450) : P(102450);
        break;
    }
    case 13:
        if (OpzReportB > 0 && GetValoreAccessorio(OpzReportB) == ValoreReportB) out = P(100150);
        break;
    case 14: {
        const int v = GetValoreAccessorio(OpzManometro);
        // A value of -1 must stop here. Ids a kind lacks are -1 too, such as the roll filter's
        // ValorePressostato, and would match an option that is not set.
        if (OpzManometro <= 0 || v == -1) break;
        if (v == ValoriManometroTesti[1])
            out = P(102420);
        else if (v == ValoriManometroTesti[3])
            out = P(102510);
        else if (v == ValoreManometroTesti5)
            out = P(102511);
        else if (v == ValoriManometroTesti[2])
            out = P(pannelli ? 102430 : IdSezione == SezFiltroAssoluto ? 104170 : 104160);
        else if (v == ValoreManometro)
            out = P(celleFini ? 157375 : 157376);
        else if (v == ValorePressostato)
            out = P(celleFini ? 157379 : 157380);
        break;
    }
    case 17:
        if (OpzReportC > 0 && GetValoreAccessorio(OpzReportC) == ValoreReportC) out = P(11292);
        break;
    case 2222:
        // The remainder is handed out once. This token therefore has to be asked after the text it
        // continues and before the next long text, which clears it.
        out = TestoContinua;
        TestoContinua.clear();
        break;
    case 7056:
        if (NOEUROVENT) out = P(911170);
        break;
    case 9650:
        out = Offerta && Offerta->ECO ? classeEuro(0, 1) : QString();
        break;
    case 9651:
        out = Offerta && Offerta->ECO && HasPrefiltro ? classeEuro(2, 3) : QString();
        break;
    default:
        break;
    }
}

// ---- Production worksheet -----------------------------------------------------------------

void CFiltri::OnCodiceDiBa(Worksheet* foglio) {
    if (!foglio) return;
    const int p = Posizione;
    const int R = Offerta ? Offerta->PosRipresa : -1;
    const CellaFiltro& s0 = Celle[0];
    const CellaFiltro& s1 = Celle[1];
    // cB and rB are slot 1's columns and rows, cA and rA what remains of slot 0's figures without
    // them. With 3 columns and 2 rows in slot 0, and 1 column and 2 rows in slot 1, cA is 2, rA 0,
    // cB 1 and rB 2.
    const int cA = s0.Colonne - s1.Colonne, rA = s0.Righe - s1.Righe;
    const int cB = s1.Colonne, rB = s1.Righe;
    const auto scrivi = [&](const QString& cella, double valore) {
        // A refused cell is logged and the writing goes on, so one bad address does not lose the
        // rest of the sheet.
        if (!foglio->SetCella(cella, FinitoOZero(valore)))
            qCWarning(lcTesti, "Worksheet cell %s refused", qUtf8Printable(cella));
    };
    const bool banco = IdSezione == SezFiltroTasca || IdSezione == SezFiltroCellaTasca ||
                       IdSezione == SezFiltroRotativo ||
                       (IdSezione == SezFiltroCarbone && GetValoreAccessorio(17) == 44);
    if (banco) {
        int n = 14;
        // A bank at or before PosRipresa uses rows 101 to 103 and puts its height in D100;
        // otherwise rows 14 to 16 are used.
        if (R != -1 && R >= p) {
            scrivi(QStringLiteral("D100"), Offerta ? Offerta->GetAltezzaConPareti(p) : 0);
            n = 101;
        }
        std::array<int, 3> b{}, c{};
        const int W0 = s0.IngombroLarghezza, H0 = s0.IngombroAltezza;
        // Slot 0's cell size decides which rows are filled. For 610 by 610, the figures 2, 0, 1
        // and 2 for cA, rA, cB and rB write B14 = 1, C14 = 2 and B16 = 2. C16 is skipped because
        // rA is 0, and a size not listed writes no counts.
        if (W0 == 610 && H0 == 610) {
            b[0] = cB;
            c[0] = rB;
            b[2] = cA;
            c[2] = rA;
        } else if ((W0 == 610 && H0 == 508) || (W0 == 508 && H0 == 610)) {
            b[0] = cB;
            b[1] = cA;
            c[1] = rA;
            c[0] = rB;
        } else if ((W0 == 305 && H0 == 610) || (W0 == 610 && H0 == 305)) {
            b[2] = cA;
            c[0] = rA;
        }
        for (int k = 0; k < 3; ++k) {
            if (b[size_t(k)] != 0) scrivi(QStringLiteral("B%1").arg(n + k), b[size_t(k)]);
            if (c[size_t(k)] != 0) scrivi(QStringLiteral("C%1").arg(n + k), c[size_t(k)]);
        }
    } else if (IdSezione == SezFiltroCella) {
        const double altezza = Offerta ? Offerta->GetAltezzaConPareti(p) : 0;
        const double larghezza = LarghezzaBanco * 1000, alt = AltezzaBanco * 1000;
        const double profondita = Tipo == 12 ? 100 : 50;
        if (R != -1 && p <= R) {
            scrivi(QStringLiteral("B95"), altezza);
            scrivi(QStringLiteral("B97"), larghezza);
            scrivi(QStringLiteral("C97"), alt);
            scrivi(QStringLiteral("D97"), profondita);
            scrivi(QStringLiteral("F97"), s0.Righe);
        } else {
            scrivi(QStringLiteral("B10"), altezza);
            scrivi(QStringLiteral("B12"), larghezza);
            scrivi(QStringLiteral("C12"), alt);
            scrivi(QStringLiteral("D12"), profondita);
        }
    } else if (IdSezione == SezFiltroAssoluto) {
        // Slot 1's columns and rows count as half: 2 + 1 × 0.5 = 2.5. If slot 0's cell measures
        // 324 in that direction, the result is halved again, to 1.25.
        float b66 = float(cA) + float(cB) * 0.5f, c66 = float(rA) + float(rB) * 0.5f;
        if (s0.IngombroLarghezza == 324) b66 *= 0.5f;
        if (s0.IngombroAltezza == 324) c66 *= 0.5f;
        scrivi(QStringLiteral("B66"), double(b66));
        scrivi(QStringLiteral("C66"), double(c66));
    }
}

} // namespace zan
