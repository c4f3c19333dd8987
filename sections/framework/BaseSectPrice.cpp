// Price job, price items, bill of materials and labour times of a section.
#include "airprops/formula/FormulaParser.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"

#include <algorithm>

namespace zan {

namespace {
QString cur(const COleCurrency& c) {
    return FormatCurrency(c);
}
} // namespace

// ---- Price job ----------------------------------------------------------------------

bool CBaseSect::prezzoLista(const std::vector<priceInfo>& list, const QString& prefix, bool showAlways,
                            bool linkOwn, CBaseSect* companion, COleCurrency& total) {
    // Adds each item's amount to total and stops at the first negative unit price. total then
    // already holds part of the list, so CalcPrezzo drops it and stores FailedPrice instead.
    for (size_t i = 0; i < list.size(); ++i) {
        const priceInfo& it = list[i];
        // The item's final quantity goes back into its material row, because BuildPrezziPorte sets
        // handle and hinge counts after the row was made. An index of -1 means no row. Off for the
        // companion's lists, whose indexes point into the companion's DistintaBase.
        if (linkOwn && it.linkDiBa != -1 && size_t(it.linkDiBa) < DistintaBase.size())
            DistintaBase[size_t(it.linkDiBa)].quantita = it.quantita;
        total += it.Importo();
        // Only a price below zero counts as missing. Blank and "-1" codes carry a default
        // COleCurrency and pass.
        if (it.prezzoUnitario < COleCurrency()) {
            const QString text =
                prefix + QStringLiteral("pos %1 qta=%2 cod=%3 prezzounit=%4")
                             .arg(i)
                             .arg(QString::number(it.quantita, 'f', 2), it.codice, cur(it.prezzoUnitario));
            m_errorePrezzo = text;
            if (showAlways || !(Offerta && Offerta->TestMode)) MessageBox(text);
            return false;
        }
        // The companion's material row is copied to the end of this section's list, so the unit
        // later gets both from one place. An item that failed the price check above is never
        // copied.
        if (companion && it.linkDiBa != -1 && size_t(it.linkDiBa) < companion->DistintaBase.size())
            DistintaBase.push_back(companion->DistintaBase[size_t(it.linkDiBa)].Copia());
    }
    return true;
}

// Rebuilds the options, the price items and the material rows from scratch, then sums them. The
// bool argument is ignored. The outcome goes to Prezzo and m_statoPrezzo, and the reason for a
// failure to m_errorePrezzo.
COleCurrency CBaseSect::CalcPrezzo(bool) {
    COleCurrency total;
    m_errorePrezzo.clear();
    // Cleared before any build step, since items hold indexes into this list and rows are only
    // appended.
    DistintaBase.clear();
    CBaseSect* g =
        (Offerta && Offerta->REGOLAZIONE && Gemella && Gemella->IdSezione != -1) ? Gemella.get() : nullptr;
    if (g) g->DistintaBase.clear();
    // A section that is not valid is no failure: it gets the empty total, not FailedPrice.
    if (!IsValida()) {
        m_statoPrezzo = StatoPrezzo::NonValida;
        Prezzo = total;
        return total;
    }
    // The error counters are read before building, so only formulas that fail during this run
    // count against the price.
    const int errate = FormuleErrate();
    const int errateGemella = g ? g->FormuleErrate() : 0;
    // The options come first: BuildPrezziPorte matches sheets to material rows by article code,
    // and at this point the list holds only the rows it adds itself.
    BuildPrezziPorte();
    BuildPrezzi();
    if (g) {
        g->BuildPrezziPorte();
        g->BuildPrezzi();
    }
    // A price item, condition or material whose formula failed leaves the
    // section without a price (the unit has reported the formula).
    const CBaseSect* errata = FormuleErrate() != errate                  ? this
                              : g && g->FormuleErrate() != errateGemella ? g
                                                                         : nullptr;
    if (errata) {
        m_errorePrezzo =
            QStringLiteral("Error evaluating variable in formula %1").arg(errata->UltimaFormulaErrata());
        m_statoPrezzo = StatoPrezzo::FormulaErrata;
        Prezzo = COleCurrency::FailedPrice();
        return Prezzo;
    }
    const QString nome = NomeSezione + QStringLiteral(" ");
    const QString reg = QStringLiteral("REGOLAZIONE: ");
    // The && chain stops at the first list with a missing price, so one message is raised rather
    // than up to four. All four lists add into the same total.
    const bool ok = prezzoLista(Prezzi, nome, false, true, nullptr, total) &&
                    (!g || prezzoLista(g->Prezzi, reg + nome, true, false, g, total)) &&
                    prezzoLista(PrezziOpzioni, QStringLiteral("1 "), true, true, nullptr, total) &&
                    (!g || prezzoLista(g->PrezziOpzioni, reg + QStringLiteral("1 "), true, false, g, total));
    if (!ok) {
        m_statoPrezzo = StatoPrezzo::CodiceMancante;
        Prezzo = COleCurrency::FailedPrice();
        return Prezzo;
    }
    // Even with no negative item the sum itself can turn out invalid, which is reported like a
    // missing code.
    m_statoPrezzo = total.IsValid() ? StatoPrezzo::Valido : StatoPrezzo::CodiceMancante;
    Prezzo = total;
    return total;
}

// ---- Price items ----------------------------------------------------------------------

void CBaseSect::BuildPrezziPorte() {
    // Cleared before the early return, so a section without options keeps no items from an earlier
    // run.
    PrezziOpzioni.clear();
    if (Accessori.isEmpty() && !Maniglie && !Cerniere && Lamiere.empty()) return;
    if (Maniglie || Cerniere) GetCodiceManiglie(AltezzaPorta);

    // The order of the codes is the order of the items in PrezziOpzioni: accessories, sheets,
    // handles, hinges. With 2 accessories, 3 sheets, handles and hinges the items are 0-1, 2-4, 5
    // and 6. The steps below find their items by this position alone.
    QStringList codes;
    std::vector<const CAccessorioInfo*> optionItems;
    for (auto it = Accessori.cbegin(); it != Accessori.cend(); ++it) {
        if (!it->prezzo.isEmpty() && !it->prezzo.contains(u'=')) {
            codes.append(it->prezzo);
            // The pointers are read again after the sheets' conditions are evaluated, so Accessori
            // must not change in between.
            optionItems.push_back(&*it);
        }
    }
    std::vector<size_t> parts;
    for (size_t i = 0; i < Lamiere.size(); ++i) {
        CQuotaLamiera& part = Lamiere[i];
        if (part.tipo == 2) continue;
        part.abilitata = true;
        // Any result other than 0 enables the sheet. The second condition is evaluated only if the
        // first did not switch it off.
        if (!part.condizione1.isEmpty()) part.abilitata = EvalFormula(part.condizione1) != 0;
        if (part.abilitata && !part.condizione2.isEmpty())
            part.abilitata = EvalFormula(part.condizione2) != 0;
        if (!part.abilitata) continue;
        QString code = part.codicePrezzo;
        if (code.startsWith(u'=')) {
            // "=ABC" is looked up as the variable ABC. A text with both "@" and "(" becomes "-1",
            // which AddPrezzi turns into an item without a price, so the sheet still keeps its
            // place in the order.
            const QString rest = code.mid(1);
            code = (!rest.contains(u'@') || !rest.contains(u'(')) ? GetCodiceVariabile(rest)
                                                                  : QStringLiteral("-1");
        }
        codes.append(code);
        parts.push_back(i);
    }
    if (Maniglie) codes.append(CodiceManiglie);
    if (Cerniere) codes.append(QStringLiteral("CERNIERA"));

    if (!codes.isEmpty()) {
        // Sized before the lookup so that the accessory quantities are already there when
        // AddPrezzi makes the material rows. AddPrezzi leaves the quantity of a code it finds
        // untouched.
        PrezziOpzioni.resize(size_t(codes.size()));
        for (size_t i = 0; i < optionItems.size(); ++i)
            if (optionItems[i]->quantita != 1) PrezziOpzioni[i].quantita = optionItems[i]->quantita;
        AddPrezzi(codes, true);
    }
    // The flag lets each row be taken by one sheet only. Two sheets with the same article code, of
    // area 2 and 3, scale the first and the second matching row, not the first one twice.
    for (auto& e : DistintaBase)
        e.usato = false;
    // The sheets' items start right after those of the accessories.
    size_t item = optionItems.size();
    for (size_t pi : parts) {
        if (item >= PrezziOpzioni.size()) break;
        CQuotaLamiera& part = Lamiere[pi];
        priceInfo& it = PrezziOpzioni[item++];
        it.quantita = part.area;
        part.codice = it.codice;
        ScaleCurrency(part.prezzo, part.area, it.prezzoUnitario);
        part.peso = it.pesoUnitario > 0 ? it.pesoUnitario * part.area : 0;
        it.lamiera = true;
        for (auto& e : DistintaBase) {
            if (!e.usato && e.codiceArticolo == part.codice) {
                e.quantita *= part.area;
                e.unitaMisura = part.unitaMisura;
                e.usato = true;
                break;
            }
        }
    }
    // Taken before the formula items are appended, as the handle and hinge items are counted back
    // from this point.
    const size_t codeItems = PrezziOpzioni.size();
    for (auto it = Accessori.cbegin(); it != Accessori.cend(); ++it) {
        if (!it->prezzo.startsWith(u'=')) continue;
        priceInfo p = AddPrezzoFormula(it->prezzo);
        if (it->idDescrDiBa != -1) {
            AddElemDistBaseCodArt(it->idDescrDiBa, p.prezzoUnitario, p.codice, it->prezzo, int(p.quantita),
                                  p.pesoUnitario);
            // AddElemDistBaseCodArt appends exactly one row, so the last index is the new one.
            p.linkDiBa = short(DistintaBase.size() - 1);
        }
        PrezziOpzioni.push_back(p);
    }
    if (codeItems > 0) {
        if (Cerniere) PrezziOpzioni[codeItems - 1].quantita = NumeroCerniere;
        if (Maniglie) {
            // Hinges are the last code and handles the one before. With 7 code items the hinges
            // are item 6 and the handles item 5; without hinges the handles are the last item.
            const size_t idx = Cerniere ? (codeItems >= 2 ? codeItems - 2 : 0) : codeItems - 1;
            PrezziOpzioni[idx].quantita = NumeroManiglie;
        }
    }
}

void CBaseSect::AddPrezzi(const QStringList& codes, bool optionsList) {
    std::vector<priceInfo>& list = optionsList ? PrezziOpzioni : Prezzi;
    // The list grows but never shrinks, and filling starts at item 0. A second call on the same
    // list overwrites the first items instead of appending.
    if (list.size() < size_t(codes.size())) list.resize(size_t(codes.size()));
    for (int i = 0; i < codes.size(); ++i) {
        priceInfo& it = list[size_t(i)];
        it.linkDiBa = -1;
        it.idDescrDiBa = -1;
        const QString& code = codes[i];
        // No code: the item stays as a placeholder with quantity 0, so the positions of the
        // following items still match the codes.
        if (code.isEmpty() || code == QLatin1String("-1")) {
            it.prezzoUnitario = COleCurrency();
            it.quantita = 0;
            continue;
        }
        if (Offerta && Offerta->FindPrezzoCodice(code)) {
            const infoPrezzoCodice& r = Offerta->PrezzoCodice;
            it.prezzoUnitario = r.prezzo;
            it.pesoUnitario = r.peso;
            it.valore1 = r.valore1;
            it.valore2 = r.valore2;
            it.codice = r.codice;
            it.codiceCopia = r.codice;
            it.codicePrezzo = code;
            it.idDescrDiBa = r.idDescrDiBa;
            it.categoria = r.categoria;
            it.testo = r.testo;
            // Done last, because the row is built from the fields copied just above.
            if (it.idDescrDiBa > 0) it.linkDiBa = short(AddElemDistBaseDaVocePrezzo(it));
        } else {
            // The code is kept although no price was found, so that the message of prezzoLista can
            // name it.
            it.prezzoUnitario = priceInfo::PrezzoSconosciuto();
            it.codice = code;
            it.codicePrezzo = code;
        }
    }
}

// Only returns the item; the caller adds it to a list. A formula that fails gives the unknown
// price, not zero.
priceInfo CBaseSect::AddPrezzoFormula(const QString& formula) {
    priceInfo p;
    const EsitoFormula prezzo = ValutaFormula(formula);
    p.prezzoUnitario = prezzo.valida ? DoubleToCurrency(prezzo.valore) : priceInfo::PrezzoSconosciuto();
    // The text read by this thread's evaluator, the one EvalFormula used.
    p.codice = theFormulaParser.GetTableText();
    return p;
}

COleCurrency CBaseSect::GetPrezzoAccessori(int material) {
    if (!Offerta) return COleCurrency::FailedPrice();
    RiepilogoLamiere.clear();
    RiepilogoLamiere2.clear();
    const int errate = FormuleErrate();
    COleCurrency total;
    for (auto& part : Lamiere) {
        // Sheets with a price code of their own are priced by BuildPrezziPorte, so they are left
        // out here.
        if (!part.codicePrezzo.isEmpty() || (part.tipo == 2 && part.area == 0)) continue;
        int mat = int(EvalFormula(part.formulaMateriale));
        // The order matters: -1 falls back to the argument, then to the unit's Viteria, and a -2
        // from any of these steps ends at matBacinella.
        if (mat == -1) mat = material;
        if (mat == -1) mat = Offerta->Viteria;
        if (mat == -2) mat = Offerta->matBacinella;
        double t = part.spessore == -1 ? COffer::GetSpessoreLamiera(mat, part.tipo) : part.spessore;
        // Material 2 is always taken 2 thick, even if the sheet gives its own thickness.
        if (mat == 2) t = 2;
        const double density = mat == 2 ? 2.7 : 7.8;
        // A material without a sheet price (-1, reported by the lookup) prices nothing.
        const double prezzoKg = std::max(0.0, CurrencyToDouble(Offerta->GetPrezzoKgLamiera(mat, t)));
        // Price per kg by weight: area 2, thickness 1.5 and density 7.8 weigh 23.4, which at 3 per
        // kg costs 70.2.
        part.prezzo = part.area > 0 ? DoubleToCurrency(prezzoKg * part.area * t * density) : COleCurrency();
        const double peso = part.area * t * density;
        bool found = false;
        // One summary entry for each pair of material and thickness; further sheets of the pair
        // only add their weight.
        for (auto& e : RiepilogoLamiere) {
            if (e.spessore == t && e.materiale == mat) {
                e.peso += peso;
                found = true;
                break;
            }
        }
        if (!found) {
            infoEl e;
            e.prezzoKg = DoubleToCurrency(prezzoKg);
            e.codice = Offerta->GetCodiceLamiera(mat, t);
            e.spessore = t;
            e.peso = peso;
            e.materiale = mat;
            RiepilogoLamiere.push_back(e);
        }
        total += part.prezzo;
    }
    // A material formula that failed leaves no sheet price and no summary.
    if (FormuleErrate() != errate) {
        RiepilogoLamiere.clear();
        total = COleCurrency::FailedPrice();
    }
    PrezzoLamiere = total;
    return total;
}

void CBaseSect::AddRigaPrezzo(IGrigliaTesto& grid, int& row, const QString& text, int& item) {
    ++row;
    grid.InsertRiga(row);
    grid.SetTesto(row, 3, text);
    // A negative item writes a row of text only. Since item still advances, a call with -1 is
    // followed by one that shows price item 0.
    if (item >= 0 && size_t(item) < Prezzi.size()) {
        const priceInfo& it = Prezzi[size_t(item)];
        grid.SetTesto(row, 18, QStringLiteral("€ ") + cur(it.Importo()));
        if (it.quantita != 1.0)
            grid.SetTesto(row, 30, QStringLiteral("Prezzo unit. €%1").arg(cur(it.prezzoUnitario)));
        grid.SetTesto(row, 40, it.codice);
    }
    ++item;
}

// ---- Bill of materials ------------------------------------------------------------------

namespace {
QString descrizioneDaId(int id, const QString& codice, const QString& codicePrezzo, bool edition) {
    CLanguage& table = (edition && GetLineaProdotto() == 2) ? theTextTableEdition : theTextTable;
    // Without a description id the general text is completed with both codes, so the row can still
    // be told apart.
    if (id <= 0)
        return table.Text(500000) + QStringLiteral(" CODART:") + codice + QStringLiteral(" - CODPREZZO:") +
               codicePrezzo;
    return table.Text(id);
}
} // namespace

void CBaseSect::AddElemDistBase(const QString& descr, const COleCurrency& prezzo, const QString& codice,
                                const QString& codicePrezzo, int quantita, double peso) {
    elemdistbase e;
    e.Set(GetTipoPrezzo(), 0, {}, IdSezione, Offerta ? Offerta->IDOfferRighe : 0, descr, quantita,
          QStringLiteral("NR"), prezzo, codice, GetNomeSezione(1), codicePrezzo, short(Posizione), peso);
    DistintaBase.push_back(e);
}

void CBaseSect::AddElemDistBaseCodArt(int idDescr, const COleCurrency& prezzo, const QString& codice,
                                      const QString& codicePrezzo, int quantita, double peso) {
    AddElemDistBase(descrizioneDaId(idDescr, codice, codicePrezzo, true), prezzo, codice, codicePrezzo,
                    quantita, peso);
}

void CBaseSect::AddElemDistBaseDaPrezzo(const QString& descr, const QString& codicePrezzo, int quantita,
                                        double peso) {
    // Price and article code come from the last item of Prezzi, so this must be called right after
    // that item is added. With no items nothing is written.
    if (Prezzi.empty()) return;
    priceInfo& last = Prezzi.back();
    elemdistbase e;
    e.Set(GetTipoPrezzo(), 0, {}, IdSezione, Offerta ? Offerta->IDOfferRighe : 0, descr, quantita,
          QStringLiteral("NR"), last.prezzoUnitario, last.codice, GetNomeSezione(1), codicePrezzo,
          short(Posizione), peso == 0 ? last.pesoUnitario : peso);
    DistintaBase.push_back(e);
    // Through this link prezzoLista later replaces the row's quantity with the item's own.
    last.linkDiBa = short(DistintaBase.size() - 1);
}

void CBaseSect::AddElemDistBaseDescr(int idDescr, int quantita, double peso) {
    AddElemDistBaseDaPrezzo(theTextTable.Text(idDescr < 1 ? 500000 : idDescr), QString(), quantita, peso);
}

int CBaseSect::AddElemDistBaseDaVocePrezzo(priceInfo& item) {
    elemdistbase e;
    e.Set(GetTipoPrezzo(), item.categoria, {}, IdSezione, Offerta ? Offerta->IDOfferRighe : 0,
          descrizioneDaId(item.idDescrDiBa, item.codice, item.codicePrezzo, true), item.quantita,
          QStringLiteral("NR"), item.prezzoUnitario, item.codice, NomeSezione, item.codicePrezzo,
          short(Posizione), item.pesoUnitario);
    e.tipoPrezzoCopia = e.tipoPrezzo;
    e.categoriaCopia = e.categoria;
    e.short24 = item.short18;
    DistintaBase.push_back(e);
    return int(DistintaBase.size()) - 1;
}

void CBaseSect::AddDistBaseUnita() {
    if (!Offerta || Offerta->TestMode) return;
    // Rows are appended to the unit's list without looking for earlier ones, so a second call
    // would enter them twice.
    for (const auto& e : DistintaBase) {
        elemdistbase c = e.Copia();
        c.idOfferRighe = Offerta->IDOfferRighe;
        // Rows copied from the companion carry its section type; here they take this section's.
        c.tipoSezione = IdSezione;
        c.posizione = short(GetPosizione());
        Offerta->DistintaBase.push_back(c);
    }
}

// ---- Labour times -----------------------------------------------------------------------

void CBaseSect::AddTempi(int tipo) {
    if (tipo == -1) tipo = GetTipo();
    if (Offerta)
        Offerta->GetOreIdSezione(tipo, Tempi, false, nullptr);
    else {
        Tempi.clear();
        for (const auto& r : theCatalogoSezioni().GetTempi(tipo)) {
            tempi t;
            t.formulaMinuti = r.minuti;
            t.condizione = r.condizione;
            t.testo = r.testo;
            t.centroCosto = r.centroCosto;
            Tempi.push_back(t);
        }
    }
    // The controls companion keeps its own rows, beside the section's.
    if (Offerta && Offerta->REGOLAZIONE && Gemella && Gemella->IdSezione != -1)
        Offerta->GetOreIdSezione(Gemella->IdSezione, Gemella->Tempi, false, nullptr);
}

// Returns hours, not a price, and leaves minutes and labour cost in MinutiTotali and
// CostoManodopera.
double CBaseSect::GetPrezzoCodice() {
    const CCatalogoSezioni& cat = theCatalogoSezioni();
    MinutiTotali = 0;
    CostoManodopera = 0;
    const int errate = FormuleErrate();
    for (auto& t : Tempi) {
        // Reset first, so a row whose condition is 0 does not keep the minutes of an earlier run.
        t.minuti = 0;
        if (!t.condizione.isEmpty()) {
            const EsitoFormula c = ValutaFormula(t.condizione);
            if (!c.valida) break;
            if (c.valore == 0) continue;
        }
        const EsitoFormula m = ValutaFormula(t.formulaMinuti);
        if (!m.valida) break;
        t.minuti = m.valore;
        MinutiTotali += t.minuti;
        // The rate is per hour: 45 minutes at 40 cost 30.
        CostoManodopera += cat.GetCostoOrario(t.centroCosto) * t.minuti / 60.0;
    }
    TempiOpzioni.clear();
    for (const auto& part : Lamiere) {
        // The check on 21 values also guarantees that the size read from valori[0] exists.
        if (part.valori.size() < 21 || part.Quantita() <= 0) continue;
        const auto* curves = cat.TempiComponenti().Curves(part.codice);
        if (!curves) continue;
        const double size = part.valori.empty() ? 0 : part.valori[0];
        for (const auto& c : *curves) {
            tempi t;
            t.centroCosto = c.idcc;
            t.minuti = CTempiComponenti::Interpolate(c, size) * part.Quantita();
            TempiOpzioni.push_back(t);
            MinutiTotali += t.minuti;
            CostoManodopera += cat.GetCostoCentro(c.idcc) * t.minuti / 60.0;
        }
    }
    for (const auto& a : Accessori) {
        MinutiTotali += a.minuti;
        CostoManodopera += cat.GetCostoCentro(7) * a.minuti / 60.0;
    }
    bool fallita = FormuleErrate() != errate;
    if (Offerta && Offerta->REGOLAZIONE && Gemella && Gemella->IdSezione != -1 && !Gemella->Tempi.empty()) {
        // The companion's call stands first in the || so that it runs even after a failure here
        // and its totals are fresh.
        fallita = Gemella->GetPrezzoCodice() < 0 || fallita;
        MinutiTotali += Gemella->MinutiTotali;
        CostoManodopera += Gemella->CostoManodopera;
    }
    // A condition or minutes formula that failed leaves the section without
    // a labour time: -1 minutes, cost and hours, never a smaller total.
    if (fallita) {
        MinutiTotali = -1;
        CostoManodopera = -1;
        return -1;
    }
    return MinutiTotali / 60.0;
}

// Hours for accessories, handles and hinges, rounded to two decimals: 50 minutes give 0.83. The
// fixed times for handles and hinges are added once, whatever their number.
double CBaseSect::GetPrezzoExtra() {
    if (!IsValida() || (Accessori.isEmpty() && !Maniglie && !Cerniere)) return 0;
    double m = 0;
    for (const auto& a : Accessori)
        if (a.minuti > 0) m += a.minuti;
    if (Maniglie) m += theCatalogoSezioni().GetTempoFisso(8);
    if (Cerniere) m += theCatalogoSezioni().GetTempoFisso(9);
    return RoundTo(m / 60.0, 2);
}

} // namespace zan
