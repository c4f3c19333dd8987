// The sheet-metal parts of the sections and of the unit: loading them from
// [LAMIERATI] and evaluating their formulas.
#include "airprops/formula/FormulaParser.h"
#include "foundation/db/OleDbErrors.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/LamieratiRow.h"
#include "offer/Offer.h"
#include "offer/Prezzi.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTypes.h"
#include "sections/framework/StartupTables.h"

#include <cmath>

namespace zan {

namespace {

constexpr int kQuantita = 14; // the value that holds the quantity

// The position code of a section that the parts of product line 2 match:
// 2 the only section of its deck, 3 the first, 4 the last, 5 any other.
int codicePosizione(const CBaseSect& s) {
    const bool prima = s.IsPrimaSezione(), ultima = s.IsUltimaSezione();
    return prima && ultima ? 2 : prima ? 3 : ultima ? 4 : 5;
}

// Whether a counted item of product line 2 counts for the section where it
// lies (its material value `materiale`): the split part, the unit's sides,
// the decks and the section's position decide. A code of -1 always matches;
// without a section only such codes do.
bool contaInPosizione(const CQuotaLamiera& p, const CBaseSect* s, const COffer& o, int materiale) {
    const int ispezione = p.filtri[0], attacchi = p.filtri[1], piano = p.filtri[2], piano2 = p.filtri[3];
    if (s && s->IdGruppo > 0 && materiale != s->IndiceGruppo + 1) return false;
    if ((attacchi == 0 || attacchi == 1) && attacchi == o.latoattacchi) return false;
    if ((ispezione == 0 || ispezione == 1) && ispezione == o.latoispezione) return false;
    if (!s) return (piano == -1 || piano > 1) && (piano2 == -1 || piano2 > 1) && p.filtroPosizione == -1;
    const bool sopra = s->Sopra || (o.Verticale && o.PosRipresa != -1 && s->Posizione <= o.PosRipresa);
    if ((piano == 0 && sopra) || (piano == 1 && !sopra)) return false;
    if ((piano2 == 0 && s->OnTop2) || (piano2 == 1 && !s->OnTop2)) return false;
    return p.filtroPosizione == -1 || p.filtroPosizione == codicePosizione(*s);
}

// Developed width and length of a blank: the inner size plus its flanges,
// less the allowance for each flange that is there.
void sviluppo(CQuotaLamiera& p, double piega) {
    const auto& v = p.valori;
    int n1 = 0, n2 = 0;
    for (int k = 2; k <= 5; ++k)
        n1 += v[size_t(k)] != 0;
    for (int k = 6; k <= 9; ++k)
        n2 += v[size_t(k)] != 0;
    p.baseSviluppo = v[0] + v[2] + v[3] + v[4] + v[5] - piega * n1;
    p.altezzaSviluppo = v[1] + v[6] + v[7] + v[8] + v[9] - piega * n2;
}

// The largest blank the sheet gives, mm.
constexpr double kBaseMaxLamiera = 2990, kAltezzaMaxLamiera = 1470;

// Halves value `lato` (0 the width, 1 the length) of a blank and doubles its
// quantity until its developed size in that direction is within `massimo`;
// false, and the blank undivided, when the size cannot get there (the
// flanges alone exceed it).
bool dividiBlank(CQuotaLamiera& p, double piega, size_t lato, double massimo) {
    double& valore = p.valori[lato];
    double& q = p.valori[kQuantita];
    const auto misura = [&] { return lato == 0 ? p.baseSviluppo : p.altezzaSviluppo; };
    const double valore0 = valore, q0 = q;
    while (misura() > massimo) {
        if (!(valore >= 1)) {
            // Back to the undivided blank.
            valore = valore0;
            q = q0;
            sviluppo(p, piega);
            return false;
        }
        valore /= 2;
        q *= 2;
        sviluppo(p, piega);
    }
    return true;
}

} // namespace

CQuotaLamiera LeggiParteLamierato(const db::Recordset& rs, int linea) {
    CQuotaLamiera p;
    p.tipoSezione = rs.toInt(2);
    p.tipo = rs.toInt(3);
    p.codice = rs.toText(4);
    // DESCRIZIONE: the text number of the part's description; a row that
    // holds the text itself keeps it in testo52 (the bill of materials shows
    // the numbered text, else that text, else the part's code).
    const QString descrizione = rs.toText(5).trimmed();
    bool numero = false;
    const int testo = descrizione.toInt(&numero);
    if (numero)
        p.intero8 = testo;
    else
        p.testo52 = descrizione;
    for (int k = 0; k <= 13; ++k)
        p.formule[size_t(k)] = rs.toText(6 + k);
    p.formule[kQuantita] = rs.toText(20);
    for (int k = 15; k <= 18; ++k)
        p.formule[size_t(k)] = rs.toText(27 + k - 15);
    p.formulaMateriale = rs.toText(21);
    p.spessore = rs.toDouble(22);
    p.testo15 = rs.toText(23);
    p.intero28 = rs.toInt(24);
    p.testo32 = rs.toText(25);
    p.condizione2 = rs.toText(26);
    p.testo35 = rs.toText(31);
    p.condizione1 = rs.toText(32);
    if (linea == 2) {
        // The row's machine (-1 every one) and the codes its counted item
        // must match (-1 any).
        const auto codice = [&rs](int colonna) { return rs.isNull(colonna) ? -1 : rs.toInt(colonna); };
        p.intero44 = codice(33);
        for (int k = 0; k < 4; ++k)
            p.filtri[k] = codice(34 + k);
        p.filtroPosizione = codice(38);
    }
    return p;
}

int COffer::LoadLamierati(CBaseSect* sezione, int tipo, bool svuota, const QString& filtro,
                          std::vector<CQuotaLamiera>* lista) {
    std::vector<CQuotaLamiera>& target = sezione ? sezione->Lamiere : lista ? *lista : Lamiere;
    if (tipo == -1) tipo = sezione ? sezione->GetTipo() : -1;
    if (svuota) target.clear();
    // Product line 2 reads the empty plenum's parts from the plenum's rows,
    // and a section split over several modules from its split type's.
    if (GetLineaProdotto() == 2) {
        if (tipo == SezPlenumVuoto) tipo = SezPlenum;
        if (sezione && sezione->IdGruppo > 0) tipo = sezione->IdGruppo;
    }
    // A thread with connections of its own reads through them.
    const db::Database* propria = CPrezzi::DatabaseThread(2);
    const db::Database& macchine = propria ? *propria : theCatalogoSezioni().Macchine();
    if (CacheLamieratiOrigine != macchine.path()) {
        CacheLamierati.clear();
        CacheLamieratiOrigine = macchine.path();
    }
    // A section may give its own criterion for the rows of its type and the
    // common ones (the controls sections take their own type alone); it is
    // applied as a recordset filter. The cache holds the rows of a type with
    // the common rows; a filter, a criterion of the section or a call
    // without a section reads the table.
    const bool conComuni = sezione && filtro.isEmpty();
    QString criterio;
    if (conComuni) sezione->GetFiltroSql(criterio);
    const bool inCache = conComuni && criterio.isEmpty();
    std::vector<CQuotaLamiera> letti;
    auto cached = inCache ? CacheLamierati.find(tipo) : CacheLamierati.end();
    // The start-up index of the same database holds every part already.
    const IndiceLamierati* indice = theTabelleAvvio().GetIndiceLamierati(GetLineaProdotto());
    if (cached != CacheLamierati.end()) {
        letti = cached->second;
    } else if (inCache && indice && !indice->origine.isEmpty() && indice->origine == macchine.path()) {
        letti = indice->PartiConComuni(tipo, kTipoComune);
        CacheLamierati[tipo] = letti;
    } else {
        db::Recordset rs;
        const bool aperto =
            conComuni
                ? rs.open(macchine,
                          QStringLiteral("SELECT * FROM [LAMIERATI] WHERE IDSEZIONE = ? OR IDSEZIONE = ? "
                                         "ORDER BY IDLAMIERATO"),
                          {tipo, kTipoComune})
                : rs.open(
                      macchine,
                      QStringLiteral("SELECT * FROM [LAMIERATI] WHERE IDSEZIONE = ? ORDER BY IDLAMIERATO"),
                      {tipo});
        if (!aperto) {
            DumpOleDbErrors(rs.lastResult());
            return -1;
        }
        if (!filtro.isEmpty() && !rs.setFilter(filtro)) return 0;
        if (!criterio.isEmpty() && !rs.setFilter(criterio)) return 0;
        for (; rs.hasRow(); rs.moveNext())
            letti.push_back(LeggiParteLamierato(rs, GetLineaProdotto()));
        if (inCache) CacheLamierati[tipo] = letti;
    }
    int n = 0;
    for (CQuotaLamiera& p : letti) {
        if (GetLineaProdotto() == 2) {
            // Rows of another machine; of a section split over several
            // modules, only the rows of its own part.
            if (p.intero44 != -1 && p.intero44 != IDMacchina) continue;
            if (sezione && sezione->IdGruppo > 0 &&
                int(EvaluateFormula(p.formulaMateriale, nullptr)) != sezione->IndiceGruppo + 1)
                continue;
        }
        target.push_back(std::move(p));
        ++n;
    }
    return n;
}

double COffer::CalcolaLamierati(CBaseSect* sezione, int indice, std::vector<CQuotaLamiera>* lista,
                                bool saltaConteggi) {
    std::vector<CQuotaLamiera>& parti = lista ? *lista : sezione ? sezione->Lamiere : Lamiere;
    const size_t da = indice < 0 ? 0 : size_t(indice);
    const size_t a = indice < 0 ? parti.size() : std::min(parti.size(), size_t(indice) + 1);
    const bool proprie = sezione && &parti == &sezione->Lamiere;
    // The formula variables of the part being evaluated read its index.
    const short corrente = sezione ? sezione->LamieraCorrente : -1;
    double totale = 0;
    bool fallita = false;

    for (size_t i = da; i < a && !fallita; ++i) {
        CQuotaLamiera& p = parti[i];
        if (proprie) sezione->LamieraCorrente = short(i);
        const EsitoFormula codiceMateriale = ValutaFormula(p.formulaMateriale, sezione);
        const int materiale = codiceMateriale.valida ? int(codiceMateriale.valore) : 0;
        const double piega = 2 * (p.spessore == -1 ? GetSpessoreLamiera(materiale, p.tipo) : p.spessore);
        // One formula's value; false (reported) for a malformed allowance
        // mark or a value that is not finite.
        const auto valuta = [&](const QString& formula, double& out) {
            out = 0;
            if (formula.isEmpty()) return true;
            QString f = formula;
            f.replace(QLatin1String("@PG@"), FormatNumber(piega, 4));
            if (f.contains(QLatin1String("@PG"))) {
                MessageBox(QStringLiteral("Error evaluating variable in formula %1").arg(formula));
                return false;
            }
            const EsitoFormula e = ValutaFormula(f, sezione);
            if (!e.valida) return false; // reported by the evaluation
            const double v = e.valore;
            // A division by 0 (a divisor of 0 from the data) keeps the
            // language's value; a part is not sized by it.
            if (!std::isfinite(v) || theFormulaParser.HasDiagnostics()) {
                qWarning("Sheet-metal part %s: formula %s gives no usable value", qPrintable(p.codice),
                         qPrintable(formula));
                return false;
            }
            out = v;
            return true;
        };
        const auto valutaDa = [&](size_t primo, size_t ultimo) {
            for (size_t k = primo; k < p.formule.size() && k <= ultimo; ++k)
                if (!valuta(p.formule[k], p.valori[k])) return false;
            return true;
        };
        p.area = 0;
        p.valori.assign(std::max(p.formule.size(), size_t(kQuantita) + 1), 0.0);
        p.baseSviluppo = p.altezzaSviluppo = 0;
        p.abilitata = true;
        double c = 0;
        bool ok = codiceMateriale.valida; // a part without its material is not sized
        if (ok && !p.condizione1.isEmpty()) {
            ok = valuta(p.condizione1, c);
            p.abilitata = c != 0;
        }
        if (ok && p.abilitata && !p.condizione2.isEmpty()) {
            ok = valuta(p.condizione2, c);
            p.abilitata = c != 0;
        }
        if (ok && p.abilitata) {
            if (p.tipo == 1) {
                // A counted item: its quantity is its area. Product line 2
                // counts it only where the position codes match.
                if (!saltaConteggi &&
                    (GetLineaProdotto() != 2 || contaInPosizione(p, sezione, *this, materiale))) {
                    ok = valutaDa(kQuantita, 18);
                    p.area = p.valori[kQuantita];
                }
            } else {
                ok = valutaDa(0, p.formule.size());
                if (ok) {
                    double& q = p.valori[kQuantita];
                    q = std::round(q + 0.49);
                    sviluppo(p, piega);
                    // A blank wider or longer than the sheet is made of halves,
                    // halved again until they fit; one whose flanges alone
                    // are too large is reported and kept as it is in that
                    // direction, the other direction still divided.
                    const bool baseOk = dividiBlank(p, piega, 0, kBaseMaxLamiera);
                    const bool altezzaOk = dividiBlank(p, piega, 1, kAltezzaMaxLamiera);
                    if (!baseOk || !altezzaOk)
                        MessageBox(
                            theTextTable.TextOr(37530, QStringLiteral("Lamiera %1 fuori misura: %2 x %3 mm"))
                                .arg(p.codice, FormatNumber(p.baseSviluppo, 1),
                                     FormatNumber(p.altezzaSviluppo, 1)));
                    p.area = p.baseSviluppo * p.altezzaSviluppo * q / 1000000.0;
                    ok = std::isfinite(p.area);
                    if (ok) totale += p.area;
                }
            }
        }
        if (!ok) {
            // The part that failed is left disabled and empty.
            p.abilitata = false;
            p.valori.assign(p.valori.size(), 0.0);
            p.area = p.baseSviluppo = p.altezzaSviluppo = 0;
            fallita = true;
        }
    }
    if (proprie) sezione->LamieraCorrente = corrente;
    return fallita ? -999.0 : totale;
}

} // namespace zan
