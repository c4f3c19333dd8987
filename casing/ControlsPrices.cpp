// The unit's controls prices: the control-panel and cabling options built
// from the sections' controls companions, the priced items of the controls
// pseudo-sections (accessories 9000, control panel and cabling 9100), and
// their lines in the internal price detail.
//
// An item of a controls list is a sheet-metal part record used as a priced
// item: codice the price code, valori[14] the quantity, unitaMisura the unit
// text, prezzo the price, peso the weight, intero8 the description text id,
// testi[0] the unit price (C locale), testo15 the item text of a cabling
// option, abilitata the valid flag.
#include "casing/ControlsPrices.h"

#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "platform/grid/GridModel.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"

namespace zan {

namespace {

constexpr int kQuantita = 14;                        // the value that holds an item's quantity
constexpr int kColonnaVoce = 3, kColonnaPrezzo = 22; // price-detail columns

// The price row of an item code; none for a code that counts as no code
// ("=" in front, empty, "-1") and for a row without a stored price (the
// catalogue's -1 would enter the sum).
std::optional<infoPrezzoCodice> RigaPrezzo(const QString& codice) {
    const QString c = codice.trimmed();
    if (c.isEmpty() || c.startsWith(u'=') || c == QLatin1String("-1")) return std::nullopt;
    auto riga = theCatalogoSezioni().FindPrezzo(c);
    if (!riga || !riga->prezzo.IsValid() || riga->prezzo < COleCurrency()) return std::nullopt;
    return riga;
}

// The bill-of-materials description of a price row's text id: the edition's
// table in product line 2.
QString DescrizioneDiBa(int id, const infoPrezzoCodice& riga) {
    if (id <= 0) return riga.descrizione;
    CLanguage& tabella = GetLineaProdotto() == 2 ? theTextTableEdition : theTextTable;
    return tabella.Text(id);
}

// Prices one item from its row: unit price, price (unit price x quantity),
// description, weight; a bill-of-materials element for it. The price.
COleCurrency Prezza(COffer& o, int id, CQuotaLamiera& p, const infoPrezzoCodice& riga,
                    std::vector<elemdistbase>& distinta) {
    const double quantita = p.Quantita();
    p.testi[0] = QString::number(CurrencyToDouble(riga.prezzo), 'f', 4);
    ScaleCurrency(p.prezzo, quantita, riga.prezzo);
    p.intero8 = riga.idDescrDiBa;
    p.peso = riga.peso > 0 ? quantita * riga.peso : 0;
    elemdistbase e;
    e.Set(0, riga.categoria, {}, id, o.IDOfferRighe, DescrizioneDiBa(riga.idDescrDiBa, riga), quantita,
          p.unitaMisura, riga.prezzo, riga.codice, {}, p.codice.trimmed(), 0, riga.peso > 0 ? riga.peso : 0);
    distinta.push_back(e);
    return p.prezzo;
}

} // namespace

int COffer::CalcolaCablaggioRegolazione() {
    OpzioniQuadroCavi.clear();
    if (!REGOLAZIONE) return 0;
    for (const infoPannelliSezione& m : Moduli)
        for (CBaseSect* s : m.Sezioni) {
            auto* c = s && s->Gemella ? dynamic_cast<ICablaggiRegolazione*>(s->Gemella.get()) : nullptr;
            if (!c || !c->HaTipoRegolazione()) continue;
            c->SvuotaCablaggi();
            if (m.TipoModulo > 0) continue;
            if (!CablaggioForzato || !c->HaFlagCablaggio() || c->IsCablato())
                c->CalcCavi(*s, m, OpzioniQuadroCavi);
        }
    return int(OpzioniQuadroCavi.size());
}

int COffer::CalcCaviRegolazione() {
    OpzioniQuadroCavi.clear();
    if (!REGOLAZIONE) return 0;
    for (const infoPannelliSezione& m : Moduli) {
        if (m.TipoModulo > 0) continue;
        for (CBaseSect* s : m.Sezioni) {
            auto* c = s && s->Gemella ? dynamic_cast<ICablaggiRegolazione*>(s->Gemella.get()) : nullptr;
            if (c && c->HaTipoRegolazione()) c->CalcCavi(*s, m, OpzioniQuadroCavi);
        }
    }
    return int(OpzioniQuadroCavi.size());
}

bool COffer::GetPrezzoAccessoriRegolazione(int id, std::vector<CQuotaLamiera>& lista, COleCurrency& totale,
                                           double& ore, std::vector<elemdistbase>& distinta) {
    totale = COleCurrency();
    ore = 0;
    if (id < 1) return true;
    if (LoadLamierati(nullptr, id, true, QString(), &lista) < 0) return false;
    // A formula that cannot be evaluated (reported there) prices nothing:
    // the items after it hold no quantity.
    if (CalcolaLamierati(nullptr, -1, &lista, false) == -999) {
        for (CQuotaLamiera& p : lista)
            p.abilitata = false;
        return false;
    }
    // So does a condition that cannot be evaluated: nothing is priced.
    for (CQuotaLamiera& p : lista) {
        if (p.tipo == 2) continue;
        p.abilitata = true;
        for (const QString* c : {&p.condizione1, &p.condizione2}) {
            if (!p.abilitata || c->isEmpty()) continue;
            const EsitoFormula e = ValutaFormula(*c, nullptr);
            if (!e.valida) {
                for (CQuotaLamiera& q : lista)
                    q.abilitata = false;
                return false;
            }
            p.abilitata = e.valore != 0;
        }
    }
    for (CQuotaLamiera& p : lista) {
        if (p.tipo == 2 || !p.abilitata) continue;
        const auto riga = RigaPrezzo(p.codice);
        if (riga) totale += Prezza(*this, id, p, *riga, distinta);
    }
    return true;
}

void COffer::GetPrezzoQuadroeCablaggiRegolazione(int id, std::vector<CQuotaLamiera>& lista,
                                                 COleCurrency& totale, double& ore,
                                                 std::vector<elemdistbase>& distinta) {
    totale = COleCurrency();
    ore = 0;
    if (id <= 0 || !REGOLAZIONE || OpzioniQuadroCavi.empty()) return;
    // A copy of the list: a price lookup never sees it change.
    const std::vector<opzioniQuadroCavi> opzioni = OpzioniQuadroCavi;
    for (const opzioniQuadroCavi& o : opzioni) {
        if (o.abilita.isEmpty()) continue;
        const auto riga = RigaPrezzo(o.codice);
        if (!riga) continue;
        CQuotaLamiera p;
        p.codice = o.codice.trimmed();
        p.testo15 = QString::asprintf("%s-%.02f-%s-%s", qUtf8Printable(p.codice), RoundTo(o.quantita, 2),
                                      qUtf8Printable(o.descrizione1), qUtf8Printable(o.descrizione2));
        p.tipo = 1;
        p.tipoSezione = id;
        p.valori[kQuantita] = o.quantita;
        // Cables are priced by the metre: the run's length is the quantity.
        p.unitaMisura = QStringLiteral("ML");
        p.abilitata = true;
        totale += Prezza(*this, id, p, *riga, distinta);
        lista.push_back(std::move(p));
    }
}

void COffer::FillGrigliaPrezziRegolazione(grid::GridParam& griglia, int& riga,
                                          const std::vector<CQuotaLamiera>& lista) const {
    if (griglia.colCount() < kColonnaPrezzo) griglia.SetColCount(kColonnaPrezzo);
    const bool linea2 = GetLineaProdotto() == 2;
    CLanguage& testi = linea2 ? thePrintTextTableEdition : thePrintTextTable;
    const auto avanti = [&] {
        ++riga;
        if (griglia.rowCount() < riga) griglia.SetRowCount(riga);
    };
    for (const CQuotaLamiera& p : lista) {
        if (!p.abilitata || p.tipo == 2) continue;
        avanti();
        griglia.SetValue(riga, kColonnaVoce, p.intero8 > 0 ? testi.Text(p.intero8) : p.codice);
        griglia.SetValue(riga, kColonnaPrezzo, FormatCurrency(p.prezzo));
        avanti();
        const QString quantita =
            linea2 ? QString::asprintf("Qty  : %.2f", p.Quantita())
                   : QString::asprintf("%s : %.2f", qUtf8Printable(p.unitaMisura), p.Quantita());
        griglia.SetValue(riga, kColonnaVoce, quantita);
        grid::CellStyle st;
        st.fontSize = 8;
        st.fontWeight = 400;
        griglia.SetStyle(riga, kColonnaVoce, st);
    }
}

} // namespace zan
