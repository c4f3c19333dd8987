// The bill of materials of the current unit, built from the unit's bill
// elements, its transport modules (structure components, sheet-metal parts),
// its panel list and its three unit-level item lists.
//
// Where the rows come from in the model:
// - a module's part number is TipoModulo, its order mark LatoRipresa (on the
//   return side), its mixed-level mark ConSezioneRipresa (it holds the return
//   split section), its level OnTopModulo; the unit's two reverse-order flags
//   are InvertiRipresa and InvertiMandata;
// - a sheet-metal part's group is its row's VALORE (intero28), its text number
//   intero8 (a row that gives its text in place of a number: testo52), its
//   price the total of the part, its weight the total weight;
// - entry 4 of a module (the panels) is broken down by the panels of the
//   module's walls (PannelliSoloLamieraModulo), each priced at its code's
//   unit price in the panel areas (ProfiliDimensioni);
// - the three unit-level lists are the controls items of the structure,
//   of the accessories and of the control panel.
#include "reports/BillAssembly.h"

#include "casing/ModuleRecords.h"
#include "foundation/db/DBCmd.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "reports/ErpDatabase.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTypes.h"

#include <QTextStream>

namespace zan {

namespace {

// Header text numbers of columns 0 to 18; 0: a fixed header.
constexpr int kTestiColonne[kColonneDistinta] = {79090, 79110, 79110, 79110, 79120, 79130, 79140,
                                                 79150, 79160, 79170, 79180, 79190, 0,     0,
                                                 0,     0,     0,     79155, 79156};
// The header itself where the text number is 0, and the fallback handed to TextOr for the other
// columns.
const char* const kIntestazioniFisse[kColonneDistinta] = {
    "Gruppo",  "Descrizione", "Descrizione 1", "Descrizione 2", "UM",         "Quantita", "Prezzo",
    "Importo", "Codice",      "Prezzo gest.",  "Nuovo codice",  "Nuovo art.", "ID",       "Gruppo",
    "Sezioni", "NRSezioni",   "CodInterno",    "Peso unitario", "Peso totale"};
// Column 16 stands at 0 here because LarghezzaColonnaDistinta works out its width from its
// visibility and never reads this entry.
constexpr int kLarghezze[kColonneDistinta] = {200, 50, 50, 200, 50, 80, 80, 80, 100, 60,
                                              30,  30, 20, 20,  50, 20, 0,  50, 50};

// Captions of the unit-level lists: texts of ours, the captions of the
// module groups they join.
constexpr int kTestoListaStruttura = 29805, kTestoListaAccessori = 29916, kTestoListaQuadro = 29924;

constexpr int kVociStruttura = 15; // the entries of a module's list the bill reads

// An invalid amount counts as 0, so a missing price gives a row with amount 0 and doesn't spoil a
// sum.
double Importo(const COleCurrency& c) {
    return c.IsValid() ? CurrencyToDouble(c) : 0.0;
}

// Blank and "*" both mean that no code has been assigned; elemento itself writes the "*" into an
// element that is new to the master.
bool SenzaCodice(const QString& codice) {
    const QString c = codice.trimmed();
    return c.isEmpty() || c == QLatin1String("*");
}

// The internal code of an element: its price code, none for one priced by a
// formula ("=...").
QString CodiceInterno(const elemdistbase& e) {
    return e.codicePrezzo.trimmed().startsWith(u'=') ? QString() : e.codicePrezzo;
}

// The quantity a structure entry is priced by: its priced amount (the
// weight of an entry sold by the kilogram, where the quantity holds the
// metres), else its quantity.
double QuantitaPrezzata(const infoCompStrut& c) {
    return c.Valore1 != 0 ? c.Valore1 : c.Quantita;
}

// A match anywhere in the unit text and in either case, so "Kg" and "KG" count as well.
bool MisuraInKg(const QString& um) {
    return um.contains(QLatin1String("kg"), Qt::CaseInsensitive);
}

// The assembly of one fill.
class Assemblatore {
public:
    Assemblatore(COffer& o, CDBCmdBase* mastro, CDistintaBase& d)
        : o(o), mastro(mastro), d(d), linea2(GetLineaProdotto() == 2) {}

    // Clears the bill, prepares the labels and then adds the rows in a fixed order: the structure
    // list, each module in turn, the accessories and control panel lists. Raggruppa sorts stably,
    // so this order survives within a group. On a failed lookup the two last lists are not added.
    bool esegui(QString* errore) {
        d.Clear();
        const int n = int(o.Moduli.size());
        std::vector<int> parti;
        for (const infoPannelliSezione& m : o.Moduli)
            parti.push_back(m.TipoModulo);
        // Must be known before the labels are made, since the last moduliVano modules get the VTEC
        // form; vano() uses the same count later.
        moduliVano = o.VanoTecnico != 0 ? o.NumModuliVanoTecnico : 0;
        etichette = EtichetteModuli(parti, moduliVano);
        // The unit-level lists are filed under the first module, and a unit without modules still
        // gives them a label to stand under.
        const QString primo = etichette.empty() ? QStringLiteral("MODULO A") : etichette.front();

        AddLamieratiUnita(o.LamieratiStrutturaRegolazione, didascaliaLista(kTestoListaStruttura), primo, 1);
        for (int i = 0; i < n; ++i) {
            const infoPannelliSezione& m = o.Moduli[size_t(i)];
            if (!linea2) {
                AddGruppoStruttura(m, i);
                AddGruppoLamiere(m, i);
            }
            if (!AddGruppiSezioni(m, i)) {
                if (errore) *errore = motivo;
                return false;
            }
        }
        AddLamieratiUnita(o.LamieratiAccessoriRegolazione, didascaliaLista(kTestoListaAccessori), primo, 1);
        AddLamieratiUnita(o.LamieratiQuadroRegolazione, didascaliaLista(kTestoListaQuadro), primo, 1);
        return true;
    }

private:
    // The three lists share one fallback, so a list whose text is missing joins the group "01
    // COMPONENTI STRUTTURA".
    static QString didascaliaLista(int id) {
        return theTextTable.TextOr(id, QLatin1String(kGruppoStruttura)).trimmed();
    }

    // The module index counts from 0 and must be valid in etichette; the number shown counts from
    // 1, so index 0 gives module number 1.
    RigaDistinta nuova(const QString& gruppo, int modulo) const {
        RigaDistinta r;
        r[ColGruppo] = gruppo;
        r[ColModulo] = etichette[size_t(modulo)];
        r[ColNumeroModulo] = modulo + 1;
        return r;
    }
    // Takes the label ready made, for unit-level rows that belong to no module index and must work
    // even when etichette is empty.
    RigaDistinta nuova(const QString& gruppo, const QString& etichetta, int numero) const {
        RigaDistinta r;
        r[ColGruppo] = gruppo;
        r[ColModulo] = etichetta;
        r[ColNumeroModulo] = numero;
        return r;
    }

    // The common rules: the weights and the light red of a row without one.
    void aggiungi(RigaDistinta r, double pesoUnitario) {
        const double quantita = r[ColQuantita].toDouble();
        // A row measured in kilograms weighs its own quantity: 12.5 kg at unit weight 1 gives a
        // total of 12.5. Such a row is therefore never light red.
        if (MisuraInKg(r[ColUm].toString())) pesoUnitario = 1;
        r[ColPesoUnitario] = RoundTo(pesoUnitario, 3);
        // Both factors are rounded first, so the total agrees with the figures shown: 2.5 pieces
        // at 1.2344 give 2.5 x 1.234 = 3.085, not 3.086.
        r[ColPesoTotale] = RoundTo(RoundTo(quantita, 3) * RoundTo(pesoUnitario, 3), 3);
        // Tests the weight before rounding: 0.0004 is shown as 0 but does not turn the row red.
        r.rossa = pesoUnitario <= 0;
        d.AddRiga(std::move(r));
    }

    // The caller passes quantity and total because they may join two entries or come from the
    // priced amount; only the unit price, the texts and the weight are read from the entry itself.
    void voce(const infoCompStrut& c, const QString& gruppo, int modulo, double quantita, double totale) {
        RigaDistinta r = nuova(gruppo, modulo);
        r[ColDescrizione] = c.Descrizione;
        r[ColDesc1] = QString();
        r[ColDesc2] = QString();
        r[ColUm] = c.UnitaMisura;
        r[ColQuantita] = quantita;
        r[ColPrezzo] = Importo(c.Prezzo);
        r[ColImporto] = totale;
        r[ColCodice] = c.Codice;
        aggiungi(std::move(r), c.Peso);
    }

    void AddGruppoStruttura(const infoPannelliSezione& m, int i) {
        const QString gruppo = QLatin1String(kGruppoStruttura);
        // The unit's documents, once, on the first module (not when the unit has none).
        if (i == 0 && o.ComponentiStruttura[13].Quantita != 0) {
            const infoCompStrut& c = o.ComponentiStruttura[13];
            RigaDistinta r = nuova(gruppo, i);
            r[ColDescrizione] = c.Descrizione;
            r[ColDesc1] = QString();
            r[ColDesc2] = QString();
            r[ColUm] = QStringLiteral("NR");
            r[ColQuantita] = c.Quantita;
            r[ColPrezzo] = Importo(c.Prezzo);
            r[ColImporto] = Importo(c.Prezzo) * c.Quantita;
            r[ColCodice] = c.Codice;
            aggiungi(std::move(r), c.Peso);
        }
        // Entries 4, 9, 10 and 14 are left to AddGruppoLamiere, and 13 has no row of its own
        // because it is added to entry 8. An index moved from one group to the other has to change
        // in both methods, or it is billed twice or not at all.
        const auto& voci = m.ComponentiStruttura;
        const int n = std::min<int>(kVociStruttura, int(voci.size()));
        for (int k = 0; k < n; ++k) {
            if (k == 4 || k == 9 || k == 10 || k == 14 || k == 13) continue;
            const infoCompStrut& c = voci[size_t(k)];
            // Entry 8 is kept at quantity 0 when entry 13 has one, or the omega gasket would be
            // lost. With 0 in entry 8 and 6 in entry 13, the row has the texts and unit price of
            // entry 8 and quantity 6. The test on n guards the index 13.
            if (c.Quantita == 0 && !(k == 8 && n > 13 && voci[13].Quantita != 0)) continue;
            double quantita = QuantitaPrezzata(c), totale = Importo(c.Prezzo2);
            // The gasket of the omegas joins the gasket of the frame.
            if (k == 8 && n > 13) {
                quantita += QuantitaPrezzata(voci[13]);
                totale += Importo(voci[13].Prezzo2);
            }
            voce(c, gruppo, i, quantita, totale);
        }
        AddLamieratiModulo(m, i, 1);
    }

    // The counterpart of AddGruppoStruttura: it takes the entries skipped there and those beyond
    // the first fifteen. Entry 4 becomes one row per panel instead of a single row, and the
    // sheet-metal parts of group 2 follow.
    void AddGruppoLamiere(const infoPannelliSezione& m, int i) {
        const QString gruppo = QLatin1String(kGruppoLamiere);
        const auto& voci = m.ComponentiStruttura;
        for (int k = 0; k < int(voci.size()); ++k) {
            // A later part of a split module (TipoModulo above 0) brings only entries 4 and 9; a
            // whole module or first part also brings 10 and everything from 14 on.
            const bool presa =
                m.TipoModulo > 0 ? (k == 4 || k == 9) : (k == 4 || k == 9 || k == 10 || k >= 14);
            const infoCompStrut& c = voci[size_t(k)];
            if (!presa || c.Quantita == 0) continue;
            if (k != 4) {
                voce(c, gruppo, i, QuantitaPrezzata(c), Importo(c.Prezzo2));
                continue;
            }
            for (const ProfiliDim& p : o.PannelliSoloLamieraModulo) {
                // A panel belongs to the first module in its list, counted from 0 like i, so a
                // panel that names several modules is billed once.
                if (p.Moduli.empty() || p.Moduli.front().modulo != i) continue;
                // Panels of type 5 are billed by their Valore, the others by their number of
                // pieces.
                const double quantita = p.Tipo == 5 ? p.Valore : p.Conta;
                const double prezzo = prezzoPannello(p);
                RigaDistinta r = nuova(gruppo, i);
                r[ColDescrizione] = QString(c.Descrizione + u' ' + p.Codice);
                r[ColDesc1] = QString();
                r[ColDesc2] = QString();
                r[ColUm] = c.UnitaMisura;
                r[ColQuantita] = quantita;
                r[ColPrezzo] = prezzo;
                r[ColImporto] = prezzo * quantita;
                r[ColCodice] = p.Codice;
                aggiungi(std::move(r), c.Peso);
            }
        }
        AddLamieratiModulo(m, i, 2);
    }

    // The unit price of a panel code: its own, else that of its code in the
    // unit's panel areas.
    double prezzoPannello(const ProfiliDim& p) const {
        // A price of 0 counts as no price. The first area of type 5 with the same code then
        // decides, even if its own price is 0; without such an area the panel is billed at 0.
        if (Importo(p.Prezzo) != 0) return Importo(p.Prezzo);
        for (const ProfiliDim& a : o.ProfiliDimensioni)
            if (a.Tipo == 5 && a.Codice == p.Codice) return Importo(a.Prezzo);
        return 0;
    }

    // One row of a sheet-metal part or item.
    void lamiera(const CQuotaLamiera& p, const QString& gruppo, const QString& etichetta, int numero) {
        const double quantita = p.Quantita();
        RigaDistinta r = nuova(gruppo, etichetta, numero);
        CLanguage& testi = linea2 ? theTextTableEdition : theTextTable;
        // The text number comes first, then the text given in the row, and the part code as a last
        // resort.
        r[ColDescrizione] = p.intero8 > 0                    ? testi.Text(p.intero8).trimmed()
                            : !p.testo52.trimmed().isEmpty() ? p.testo52.trimmed()
                                                             : p.codice.trimmed();
        r[ColDesc1] = QString();
        r[ColDesc2] = QString();
        r[ColUm] = p.unitaMisura.trimmed().isEmpty() ? QStringLiteral("NR") : p.unitaMisura;
        r[ColQuantita] = quantita;
        const double prezzo = Importo(p.prezzo);
        r[ColImporto] = prezzo;
        r[ColPrezzo] = prezzo / quantita;
        // The code shown is the one of the catalogue price row found under the part's code;
        // without such a row the cell is an empty text.
        const auto riga = theCatalogoSezioni().FindPrezzo(p.codice.trimmed());
        r[ColCodice] = riga ? riga->codice : QString();
        if (linea2) r[ColCodInterno] = p.testo32.trimmed().isEmpty() ? p.codice : p.testo32;
        aggiungi(std::move(r), p.peso / quantita);
    }

    void AddLamieratiUnita(const std::vector<CQuotaLamiera>& lista, const QString& gruppo,
                           const QString& etichetta, int numero) {
        // The controls lists are priced items; their sheet parts of kind 2
        // carry no price or weight (the sheet-metal pane lists them).
        for (const CQuotaLamiera& p : lista)
            if (p.abilitata && p.tipo != 2 && p.Quantita() > 0) lamiera(p, gruppo, etichetta, numero);
    }

    // g: the group (1 or 2) in product line 1; product line 2 takes every group.
    void AddLamieratiModulo(const infoPannelliSezione& m, int i, int g) {
        QString gruppo;
        if (!linea2) {
            gruppo = QLatin1String(g == 1 ? kGruppoStruttura : kGruppoLamiere);
        } else {
            gruppo = QStringLiteral("MODULO %1").arg(i + 1);
            for (const CBaseSect* s : m.Sezioni) {
                if (s && s->IdSezione == SezRecuperatoreStatico)
                    gruppo = QStringLiteral("RECUPERATORE STATICO MOD. %1").arg(i + 1);
                else if (s && s->IdSezione == SezRecuperatoreRotativo)
                    gruppo = QStringLiteral("RECUPERATORE ROTATIVO MOD. %1").arg(i + 1);
            }
        }
        for (const CQuotaLamiera& p : m.Lamiere) {
            // Dropping quantities of 0 or less here also protects the divisions in lamiera.
            if (!p.abilitata || p.Quantita() <= 0) continue;
            if (!linea2 && p.intero28 != g) continue;
            lamiera(p, gruppo, etichette[size_t(i)], i + 1);
        }
    }

    bool vano(const infoPannelliSezione& m, int i) const {
        // Either mark is enough: the module's own flag, or its place among the last moduliVano
        // modules. With 5 modules and moduliVano 2, indexes 3 and 4 qualify, the same ones
        // EtichetteModuli labels VTEC.
        return m.IsVanoTecnico || (moduliVano > 0 && i >= int(o.Moduli.size()) - moduliVano);
    }

    // The unit has a special heat exchanger at its return split: a plate
    // exchanger without the standard arrangement or a rotary one of the
    // special arrangement.
    bool recuperatoreSpeciale() const {
        CBaseSect* s = o.PosRipresa >= 0 ? o.GetSezione(o.PosRipresa) : nullptr;
        if (!s) return false;
        if (s->IdSezione == SezRecuperatoreStatico) return s->GetValoreAccessorio(86) != 231;
        if (s->IdSezione == SezRecuperatoreRotativo) return s->GetValoreAccessorio(167) == 539;
        return false;
    }

    // Decides whether an element belongs in this module's section rows, and hands back its section
    // in s, which is meaningful only when the result is true. The tests go from position and
    // quantity to level and, last, the section types a mixed-level module admits.
    bool presa(const infoPannelliSezione& m, const elemdistbase& e, CBaseSect*& s) const {
        // Both ends are included: PrimaPos 3 and UltimaPos 5 take positions 3, 4 and 5. Positions
        // count from 1 and GetSezione from 0, hence the minus 1 below.
        if (e.posizione < m.PrimaPos || e.posizione >= m.UltimaPos + 1) return false;
        if (e.quantita == 0) return false;
        s = o.GetSezione(e.posizione - 1);
        if (!s) return false;
        const bool misto = m.ConSezioneRipresa != 0;
        // The level separates the elements only when the unit has a return or a special heat
        // exchanger; otherwise a section of either level is accepted.
        const bool livello =
            (s->OnTop != 0) == (m.OnTopModulo != 0) || (!o.HasRipresa() && !recuperatoreSpeciale());
        // One section may cross over to the other level: a mixing chamber of length 0 in a
        // mixed-level module, and only with one of two values of accessory 26.
        if (!livello) {
            const int v = s->GetValoreAccessorio(26);
            return misto && s->IdSezione == SezCameraMiscela && s->GetLunghezza() == 0 &&
                   (v == 63 || v == 999999);
        }
        // At its own level a mixed module takes just these four section types. A plain
        // SezCameraMiscela is refused here and can enter only by the exception above.
        if (misto)
            return s->IdSezione == SezGiunzione || s->IdSezione == SezRecuperatoreStatico ||
                   s->IdSezione == SezRecuperatoreRotativo || s->IdSezione == SezCameraMiscela3;
        return true;
    }

    // The section name of an element; one made without it takes that of
    // another element of its section, else the section's own.
    QString nomeSezione(const elemdistbase& e, CBaseSect& s) const {
        if (!e.nomeSezione.trimmed().isEmpty()) return e.nomeSezione;
        // The search runs over the whole list in its stored order, so the name found does not
        // depend on whether the module is read in reverse.
        for (const elemdistbase& altro : o.DistintaBase)
            if (altro.posizione == e.posizione && !altro.nomeSezione.trimmed().isEmpty())
                return altro.nomeSezione;
        return s.GetNomeSezione(0).trimmed();
    }

    // Turns the bill elements of one module into rows, one group per section. False means that
    // elemento failed and has left the reason in motivo; a module without section rows is a normal
    // true.
    bool AddGruppiSezioni(const infoPannelliSezione& m, int i) {
        if (m.TipoModulo > 0) {
            if (linea2) AddLamieratiModulo(m, i, 0);
            return true;
        }
        if (vano(m, i)) return true;
        // Each flag acts on its own side only: InvertiRipresa on return modules, InvertiMandata on
        // the others. The list is then read from its end, so the group numbers follow the reversed
        // order too.
        const bool inverso = (o.InvertiRipresa && m.LatoRipresa) || (o.InvertiMandata && !m.LatoRipresa);
        auto& elementi = o.DistintaBase;
        const int n = int(elementi.size());
        // Numbers 01 and 02 belong to the structure and sheet-metal groups, so the first section
        // of each module becomes 03.
        int contatore = 2, ultimaPosizione = -1;
        for (int j = 0; j < n; ++j) {
            elemdistbase& e = elementi[size_t(inverso ? n - 1 - j : j)];
            CBaseSect* s = nullptr;
            if (!presa(m, e, s)) continue;
            if (e.posizione != ultimaPosizione) {
                ++contatore;
                ultimaPosizione = e.posizione;
            }
            // Elements made without a section name take their section's,
            // so that one section makes one group.
            const QString nome = nomeSezione(e, *s);
            // Sezioni gets an entry per element taken, SezioniGruppi only one when the section
            // differs from the last entry. Both are filled before the article lookup, so an
            // element whose lookup fails is already in them.
            d.Sezioni().push_back({s, nome, e.posizione});
            if (d.SezioniGruppi().empty() || d.SezioniGruppi().back().sezione != s)
                d.SezioniGruppi().push_back({s, nome, e.posizione});
            const QString gruppo =
                linea2 ? nome : QString::asprintf("%02d %s", contatore, qUtf8Printable(nome));
            if (!elemento(e, gruppo, i)) return false;
        }
        return true;
    }

    bool fallito(const QString& perche) {
        motivo = perche;
        return false;
    }

    bool elemento(elemdistbase& e, const QString& gruppo, int i) {
        QString descrizione = e.descrizione, linea1, lineaDue;
        const bool righe = e.descrizione.contains(u';');
        // The description may hold up to three texts: "Fan;left;400 V" gives the description "Fan"
        // and the two extra lines "left" and "400 V". A missing part is empty and anything after
        // the third is dropped.
        if (righe) {
            const QStringList parti = e.descrizione.split(u';');
            descrizione = parti.value(0);
            linea1 = parti.value(1);
            lineaDue = parti.value(2);
        }
        // The cut and trimmed texts serve for the seek, the comparison and the insert alike. An
        // article added here is thus found again under the same texts; using the full text in just
        // one of these places would add it anew.
        descrizione = descrizione.left(40).trimmed();
        linea1 = linea1.left(200).trimmed();
        lineaDue = lineaDue.left(200).trimmed();
        const double prezzo = Importo(e.prezzoUnitario);

        RigaDistinta r = nuova(gruppo, i);
        r[ColDescrizione] = descrizione;
        r[ColDesc1] = linea1;
        r[ColDesc2] = lineaDue;
        r[ColUm] = e.unitaMisura;
        r[ColQuantita] = e.quantita;
        r[ColPrezzo] = prezzo;
        r[ColImporto] = prezzo * e.quantita;
        r[ColSottogruppo] = SottogruppoElemento(e);

        if (linea2) {
            r[ColCodice] = e.codiceArticolo;
            r[ColCodInterno] = CodiceInterno(e);
            aggiungi(std::move(r), e.pesoUnitario);
            return true;
        }
        if (!mastro) return fallito(QStringLiteral("no article master"));

        // Sought on the description; with extra lines the records of that
        // description are read on until all three texts agree.
        if (!CArticoliAccessor::SeekDescrizione(*mastro, descrizione))
            return fallito(
                QStringLiteral("The article master cannot be sought for \"%1\".").arg(descrizione));
        std::optional<CArticoliAccessor> trovato;
        for (; mastro->HasRow(); mastro->MoveNext()) {
            CArticoliAccessor a;
            if (!a.Read(*mastro)) break;
            // The walk stops at the first record with another description, so it relies on the
            // records following each other in description order.
            if (a.Descrizione.trimmed() != descrizione) break;
            // Without extra lines the first record of the description is taken, whatever its Desc1
            // and Desc2 hold.
            if (righe && (a.Desc1.trimmed() != linea1 || a.Desc2.trimmed() != lineaDue)) continue;
            trovato = a;
            break;
        }

        // The article is unknown: it is added with the element's price and marked as new, and the
        // identifier returned by the insert goes into the row. "New code" is set only if the
        // element had no code either.
        if (!trovato) {
            r[ColPrezzoMastro] = prezzo;
            r[ColNuovoCodice] = false;
            r[ColNuovoArticolo] = true;
            CArticoliAccessor a;
            a.CodInterno = CodiceInterno(e);
            a.Descrizione = descrizione;
            a.Desc1 = linea1;
            a.Desc2 = lineaDue;
            a.IDTipoSezione = e.tipoSezione;
            a.Prezzo = prezzo;
            a.NuovoArticolo = true;
            if (SenzaCodice(e.codiceArticolo)) {
                e.codiceArticolo = QStringLiteral("*");
                r[ColNuovoCodice] = true;
            }
            a.Codice = e.codiceArticolo.left(25);
            const auto id = a.Insert(*mastro);
            if (!id)
                return fallito(QStringLiteral("The article \"%1\" cannot be added to the article master.")
                                   .arg(descrizione));
            r[ColIdArticolo] = *id;
        } else {
            const CArticoliAccessor& a = *trovato;
            // A code the element already has is kept, even if the master holds a different one;
            // the master's code is taken only to fill a gap.
            if (SenzaCodice(e.codiceArticolo)) {
                if (SenzaCodice(a.Codice)) {
                    // Neither side has a code: an element that asks for one marks the article with
                    // RichiestaCodice. Without the request the master stays as it is.
                    if (RichiestaCodiceElemento(e) &&
                        !mastro->ExecuteSql(
                            QStringLiteral("UPDATE ARTICOLI SET Codice = ?, RichiestaCodice = 1 "
                                           "WHERE IDArticolo = ?"),
                            {e.codiceArticolo.left(25), a.IDArticolo}))
                        return fallito(
                            QStringLiteral("The code request of \"%1\" cannot be saved.").arg(descrizione));
                } else {
                    e.codiceArticolo = a.Codice;
                }
            }
            // The row now shows two prices side by side: the element's own in ColPrezzo and the
            // master's in ColPrezzoMastro. The amount is still based on the element's.
            r[ColPrezzoMastro] = a.PrezzoGest;
            r[ColNuovoCodice] = a.NuovoCodice;
            r[ColNuovoArticolo] = a.NuovoArticolo;
            r[ColIdArticolo] = a.IDArticolo;
        }
        // Set last, because both branches above can change the element's code.
        r[ColCodice] = e.codiceArticolo;
        aggiungi(std::move(r), e.pesoUnitario);
        return true;
    }

    COffer& o;
    CDBCmdBase* mastro;
    CDistintaBase& d;
    // Read once when the object is made, so that all rows of a fill follow the same product line.
    const bool linea2;
    int moduliVano = 0;
    // One label per module, in the order of o.Moduli; filled by esegui before any row is made.
    std::vector<QString> etichette;
    // Set by fallito and copied to the caller's text by esegui.
    QString motivo;
};

// An unset value gives an empty text and so stays distinct from a zero, which prints as "0.0000".
QString Cella(const QVariant& v) {
    if (!v.isValid()) return QString();
    switch (v.typeId()) {
    case QMetaType::Double:
        return QString::number(v.toDouble(), 'f', 4);
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    default:
        return v.toString();
    }
}

} // namespace

int SottogruppoElemento(const elemdistbase& e) {
    return e.categoria;
}
bool RichiestaCodiceElemento(const elemdistbase& e) {
    // Only the value 1 is a request; any other number in the field counts as none.
    return e.intero36 == 1;
}
void SetRichiestaCodiceElemento(elemdistbase& e, bool richiesta) {
    e.intero36 = richiesta ? 1 : 0;
}

std::vector<QString> EtichetteModuli(const std::vector<int>& parti, int moduliVano) {
    std::vector<QString> out;
    const int n = int(parti.size());
    // One before 'A', because the first module always moves the letter on, even if its part number
    // is not 0.
    char16_t lettera = u'A' - 1;
    int numeroParti = 2;
    for (int i = 0; i < n; ++i) {
        if (parti[size_t(i)] == 0 || i == 0) ++lettera;
        const bool seguePart = i + 1 < n && parti[size_t(i + 1)] > 0;
        // The number of parts is settled while another part follows and kept for the last one.
        // Parts 0, 1 give "A 1/2" and "A 2/2"; parts 0, 1, 2, 3 give 1/4 to 4/4, the third by its
        // own part number 2 as it can't look two ahead.
        if (seguePart) numeroParti = (i + 2 < n && parti[size_t(i + 2)] > 1) || parti[size_t(i)] == 2 ? 4 : 2;
        const QChar c(lettera);
        // Tested first, so a module of the technical compartment never shows part numbers.
        if (moduliVano > 0 && i >= n - moduliVano)
            out.push_back(QStringLiteral("MODULO %1 VTEC").arg(c));
        else if (parti[size_t(i)] > 0 || seguePart)
            out.push_back(
                QStringLiteral("MODULO %1 %2/%3").arg(c).arg(parti[size_t(i)] + 1).arg(numeroParti));
        else
            out.push_back(QStringLiteral("MODULO %1").arg(c));
    }
    return out;
}

QStringList IntestazioniDistinta() {
    QStringList out;
    for (int c = 0; c < kColonneDistinta; ++c)
        out << (kTestiColonne[c] > 0
                    ? theTextTable.TextOr(kTestiColonne[c], QLatin1String(kIntestazioniFisse[c]))
                    : QLatin1String(kIntestazioniFisse[c]));
    return out;
}

bool RiempiDistinta(COffer& offerta, CDBCmdBase* mastro, CDistintaBase& distinta, QString* errore) {
    // The bill is cleared here too, so that a refused fill leaves no rows of an earlier one
    // behind.
    if (GetLineaProdotto() != 2 && !mastro) {
        distinta.Clear();
        if (errore) *errore = QStringLiteral("no article master");
        return false;
    }
    return Assemblatore(offerta, mastro, distinta).esegui(errore);
}

bool ColonnaDistintaVisibile(int c, int usoInterno) {
    if (c == ColCodInterno) return GetLineaProdotto() == 2 && usoInterno != 0;
    // Group and module are shown as caption rows instead of columns; the article identifier and
    // the module number are kept in the row but not shown.
    return c != ColGruppo && c != ColIdArticolo && c != ColModulo && c != ColNumeroModulo;
}

int LarghezzaColonnaDistinta(int c, int usoInterno) {
    if (c < 0 || c >= kColonneDistinta) return 0;
    if (c == ColCodInterno) return ColonnaDistintaVisibile(c, usoInterno) ? 100 : 0;
    return kLarghezze[c];
}

CGridModel GrigliaDistinta(const CDistintaBase& distinta, const QStringList& intestazioni, int usoInterno) {
    CGridModel g;
    // Hidden columns are added as well, so a cell's place in the grid row equals its column
    // number.
    for (int c = 0; c < kColonneDistinta; ++c)
        g.AddColonna(intestazioni.value(c), ColonnaDistintaVisibile(c, usoInterno));
    const auto& righe = distinta.Righe();
    for (const ModuloDistinta& m : distinta.Raggruppa()) {
        g.AddDidascalia(DidascaliaGruppo(intestazioni.value(ColModulo), m.etichetta));
        for (const GruppoDistinta& gr : m.gruppi) {
            g.AddDidascalia(DidascaliaGruppo(intestazioni.value(ColGruppo), gr.didascalia));
            for (int r : gr.righe) {
                CGridModel::Riga riga;
                for (int c = 0; c < kColonneDistinta; ++c) {
                    const QVariant& v = righe[size_t(r)][c];
                    if (!v.isValid()) {
                        // An unset cell still takes its place, or the cells after it would move
                        // one column to the left.
                        riga.voci.emplace_back();
                        continue;
                    }
                    const bool mostrata = ColonnaDistintaVisibile(c, usoInterno);
                    riga.voci.push_back(
                        CGridModel::Voce{v, mostrata ? LarghezzaColonnaDistinta(c, usoInterno) : 0});
                }
                g.AddRiga(std::move(riga));
            }
        }
    }
    return g;
}

QString DumpDistinta(const CDistintaBase& distinta, const QStringList& intestazioni) {
    QString out;
    QTextStream t(&out);
    t << "columns";
    for (int c = 0; c < kColonneDistinta; ++c)
        t << (c ? " | " : ": ") << c << ' ' << intestazioni.value(c);
    t << '\n';
    const auto& righe = distinta.Righe();
    for (const ModuloDistinta& m : distinta.Raggruppa()) {
        t << DidascaliaGruppo(intestazioni.value(ColModulo), m.etichetta) << '\n';
        for (const GruppoDistinta& g : m.gruppi) {
            t << "  " << DidascaliaGruppo(intestazioni.value(ColGruppo), g.didascalia) << '\n';
            for (int r : g.righe) {
                const RigaDistinta& riga = righe[size_t(r)];
                t << "    ";
                for (int c = 0; c < kColonneDistinta; ++c) {
                    if (c) t << '|';
                    // Weights are printed with three decimals, the precision aggiungi rounds them
                    // to; Cella would give four. An unset weight therefore reads 0.000 and not
                    // empty.
                    if (c == ColPesoUnitario || c == ColPesoTotale)
                        t << QString::asprintf("%.3f", riga[c].toDouble());
                    else
                        t << Cella(riga[c]);
                }
                if (riga.rossa) t << " RED";
                t << '\n';
            }
        }
    }
    // Positions repeat here, one for each element taken; the next line lists position and name
    // once per run of the same section.
    t << "sections:";
    for (const SezioneDistinta& s : distinta.Sezioni())
        t << ' ' << s.posizione;
    t << "\ngroup sections:";
    for (const SezioneDistinta& s : distinta.SezioniGruppi())
        t << ' ' << s.posizione << ' ' << s.nome << ';';
    t << '\n';
    return out;
}

} // namespace zan
