/*
 * Orders a wall's dividing profiles and builds the unit's list of panel kinds from the panels laid
 * out in the walls. The path starts at the Sviluppi of Moduli: OrdinaProfili takes the door
 * clearances off them and recodes compartment panels, then AggiungiPannelliParete merges equal
 * ones into Pannelli. That order matters, because merging copies sizes and codes as they stand.
 * SortPannelliStd orders the finished list, with the marker as its second key. Numbering the
 * standard sheet parts is a separate walk over the sections.
 */
#include "casing/PanelList.h"

#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace zan {

namespace {

// Needs only less-than, so it serves numbers and tuples alike. A value that is not a number gives
// 0 against everything, so the sorts need ordinary numbers.
template <typename T> int confronta(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// A count that fits a panel code's "%d" fields.
int intero(double v) {
    // Converting an out-of-range double to int is undefined, hence the test first. The fraction is
    // cut off: 1.9 gives 1.
    return std::isfinite(v) && std::fabs(v) < 2147483647.0 ? int(v) : 0;
}

} // namespace

int CompareOmega(const infoOmega& a, const infoOmega& b) {
    auto chiave = [](const infoOmega& o) {
        return std::make_tuple(o.ORIZZONTALE, o.POSXOMEGA, o.POSYOMEGA, o.POSZ, o.LUNGHEZZA, o.bordo,
                               o.SOLODIVISIONE, o.ESCLUDI, o.TIPOPROFILO, o.valore, o.offset);
    };
    return confronta(chiave(a), chiave(b));
}

void OrdinaOmega(CSortingArray<infoOmega>& lista) {
    // The sort runs on a copy that is assigned back by index, so an index kept from before may
    // name another profile afterwards.
    std::vector<infoOmega> v;
    v.reserve(size_t(lista.GetSize()));
    for (int i = 0; i < lista.GetSize(); ++i)
        v.push_back(lista[i]);
    std::stable_sort(v.begin(), v.end(), OmegaPrima);
    // Written back in place: a sort keeps every entry, also two that became
    // equal after they were added.
    for (int i = 0; i < lista.GetSize(); ++i)
        lista[i] = v[size_t(i)];
}

int ComparePannelliStd(const PannelliDim& a, const PannelliDim& b) {
    if (int c = confronta(a.tipopannello, b.tipopannello)) return c;
    if (int c = confronta(b.marcatore, a.marcatore)) return c; // the greater marker first
    if (int c = confronta(a.luceX, b.luceX)) return c;
    // QString::compare promises only a sign, which is brought to -1 or 1 here.
    if (int c = a.codice.compare(b.codice)) return c < 0 ? -1 : 1;
    auto resto = [](const PannelliDim& p) {
        return std::make_tuple(p.luceY, p.nettoX, p.nettoY, p.bDoor, p.doorType, p.link);
    };
    // A 0 does not mean one kind: materials and machinings are not compared, and such entries keep
    // their list order.
    return confronta(resto(a), resto(b));
}

void SortPannelliDim(std::vector<PannelliDim>& lista) {
    std::stable_sort(lista.begin(), lista.end(),
                     [](const PannelliDim& a, const PannelliDim& b) { return ComparePannelliStd(a, b) < 0; });
}

// ---- The offer's panel list ------------------------------------------------------------

QString OffertaPannelli::CodicePannello(int matEsterno, int matInterno, int spessore, int isolamento) {
    return QStringLiteral("%1-%2-%3-%4").arg(matEsterno).arg(matInterno).arg(spessore).arg(isolamento);
}

void COffer::AggiornaCodicePannelloVanoTecnico() {
    CodicePannelloVanoTecnico = CodicePannello(MatEsterno, 1, 1, Isolante);
}

void COffer::OrdinaProfili() {
    const int nModuli = int(Moduli.size());
    // The module selection is 1-based, the wall selection 0-based: module 3 handles only
    // Moduli[2], and module 0 leaves ultimo at -1, so nothing is handled.
    const int primo = ModuloSelezionato != -1 ? ModuloSelezionato - 1 : 0;
    const int ultimo = ModuloSelezionato != -1 ? ModuloSelezionato - 1 : nModuli - 1;
    for (int m = std::max(primo, 0); m <= ultimo && m < nModuli; ++m) {
        CParetiArray& pareti = Moduli[size_t(m)].Pareti;
        const int nPareti = int(pareti.size());
        const int da = PareteSelezionata != -1 ? PareteSelezionata : 0;
        const int a = PareteSelezionata != -1 ? PareteSelezionata : nPareti - 1;
        for (int w = std::max(da, 0); w <= a && w < nPareti; ++w) {
            std::vector<svilPann>& pannelli = pareti[size_t(w)].Sviluppi;
            for (size_t i = 0; i < pannelli.size(); ++i) {
                if (pannelli[i].bEmpty) continue;
                // With false the clearances come off the present x and y, so a second run over the
                // same panels would shrink the doors again.
                ApplicaGiochiPorta(pannelli[i], false);
                ImpostaPannelloVanoTecnico(pannelli[i], int(i), m);
            }
        }
    }
}

svilPann& OffertaPannelli::ApplicaGiochiPorta(svilPann& p, bool daLuce) const {
    // Door width and height, panel width and height, second door, extra.
    std::array<double, 8> C = QuoteLavorazione;
    if (p.link != -1) {
        C[4] = C[6];
        C[5] = C[7];
        C[6] = C[7] = 0;
    }
    // With the default clearances and daLuce, a clear 600 x 1000 becomes 597 x 997 for a plain
    // panel and 595 x 997 for bDoor 1.
    if (daLuce) {
        p.x = p.lucex - C[2];
        p.y = p.lucey - C[3];
    }
    if (p.bDoor == 0) return p;
    if (p.bDoor == 2) {
        p.x -= C[4];
        p.y -= C[5];
        return p;
    }
    p.x -= C[0];
    p.y -= C[1];
    if (p.tipopannello == 1) {
        p.x -= C[6];
        p.y -= C[7];
    }
    return p;
}

void COffer::ImpostaPannelloVanoTecnico(svilPann& p, int, int modulo) const {
    if (modulo < 0 || modulo >= int(Moduli.size()) || !Moduli[size_t(modulo)].IsVanoTecnico) return;
    // Thickness and inner material are set to the same 1 and 1 the compartment code is built with.
    // AggiornaCodicePannelloVanoTecnico must have run since MatEsterno or Isolante last changed.
    p.codice = CodicePannelloVanoTecnico;
    p.spessore = 1.0;
    p.matInterno = 1;
}

const infoCompStrut& COffer::GetComponentePannello(const QString& codice) {
    auto it = ComponentiPannelli.find(codice);
    if (it == ComponentiPannelli.end()) {
        // The row is kept as LoadPrezzoProfilo leaves it and not read again until
        // AzzeraComponentiPannelli. The returned reference survives later insertions, as std::map
        // does not move its entries, but not that clearing.
        infoCompStrut r;
        LoadPrezzoProfilo(r, codice);
        it = ComponentiPannelli.emplace(codice, r).first;
    }
    return it->second;
}

double COffer::AggiungiPannelliParete(const infoPareteSezione& parete, short m, short w, bool aggiungi) {
    double area = 0;
    const QString etichetta = EtichettaParete(m, w);
    for (size_t i = 0; i < parete.Sviluppi.size(); ++i) {
        const svilPann& p = parete.Sviluppi[i];
        if (p.bEmpty) continue;
        // From mm2 to m2: a net 1000 x 500 adds 0.5. Without aggiungi this sum is the whole
        // effect.
        area += p.x * p.y / 1000000.0;
        if (!aggiungi) continue;
        // The index also counts empty panels, so it stays the panel's place in Sviluppi.
        const int riferimento = CodificaRiferimentoPannello(m, w, int(i));
        // Code and net size take no part in the match; a kind keeps those of its first panel.
        auto uguale = std::find_if(Pannelli.begin(), Pannelli.end(), [&](const PannelliDim& e) {
            return e.StesseLavorazioni(p) && e.IsEqualSvilPann(p);
        });
        if (uguale != Pannelli.end()) {
            uguale->AggiungiOccorrenza(etichetta, riferimento);
            continue;
        }
        PannelliDim n;
        n.AssignSvilPann(p);
        // IsEqualSvilPann also tests valoreUnione, which AssignSvilPann does not set. Without this
        // line a panel with valore 2 would not match its own kind.
        n.valoreUnione = p.valore;
        n.AggiungiOccorrenza(etichetta, riferimento);
        if (n.codice.trimmed().isEmpty())
            n.codice = CodicePannello(intero(n.matEsterno), intero(n.matInterno), intero(n.spessore),
                                      intero(n.Isolamento));
        const infoCompStrut& riga = GetComponentePannello(n.codice);
        n.prezzo = riga.Prezzo;
        n.valoreComponente = riga.Valore1;
        n.descrizione = riga.Descrizione;
        Pannelli.push_back(std::move(n));
    }
    return area;
}

// New kinds arrive with marker 0, so one added after this call sorts behind the marked ones of the
// same tipopannello.
void OffertaPannelli::MarkPannelli() {
    for (PannelliDim& p : Pannelli)
        p.marcatore = 1;
}

bool COffer::ControllaPannelliStd() {
    auto numerata = [](const CQuotaLamiera& q) { return q.tipo == 2 && q.abilitata; };
    // All parts are checked before the first number is given, so a failure leaves every
    // numeroStandard as it was.
    for (const infoPannelliSezione& m : Moduli)
        for (const CBaseSect* s : m.Sezioni) {
            if (!s) continue;
            for (const CQuotaLamiera& q : s->Lamiere)
                if (numerata(q) && q.valori.size() < 15) {
                    qWarning("A standard panel part %s has %d values, 15 needed: no part numbered",
                             qPrintable(q.codice), int(q.valori.size()));
                    return false;
                }
        }
    // The count runs on across modules, and only a positive valori[14] uses a number: 3, 0, 2
    // gives 1, no change, 2.
    int contatore = 1;
    for (infoPannelliSezione& m : Moduli)
        for (CBaseSect* s : m.Sezioni) {
            if (!s) continue;
            for (CQuotaLamiera& q : s->Lamiere)
                if (numerata(q) && q.valori[14] > 0) q.numeroStandard = contatore++;
        }
    return true;
}

void OffertaPannelli::SortPannelliStd() {
    SortPannelliDim(Pannelli);
}

} // namespace zan
