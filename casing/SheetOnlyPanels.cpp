// The unit's panel list rebuilt from the walls of every module, with per
// module the panels' labour minutes, the weight of the sheet-only walls and
// of the panel screws and their bill-of-materials entries; then the panel
// areas by code, the panels of the sheet-only walls per module and the
// panel names.
#include "casing/ModuleRecords.h"
#include "casing/PanelList.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/SectionCatalogue.h"

#include <algorithm>

namespace zan {

namespace {

const QString kCodiceVite = QStringLiteral("VITEAP4,8X19");
constexpr int kVitiPerPannello = 10;

// The panels of walls above the sixth and of the walls flagged closed by
// sheet (the module's per-wall flags) count as sheet-only.
bool PareteSoloLamiera(const infoPannelliSezione& m, std::size_t w) {
    // The index is tested first because LatiChiusi has flags for the first six walls only.
    return w > 5 || m.LatiChiusi[w] != 0;
}

// Net sizes are in millimetres and the result in square metres: 2 panels of 1000 x 500 give 1.
double AreaNetta(const PannelliDim& p, int quantita) {
    return quantita * p.nettoX * p.nettoY / 1000000.0;
}

} // namespace

// Works in passes that build on each other: the first fills Pannelli and the figures of each
// module, the next ones group that list by code and by sheet-only wall, and the last numbers the
// panels. The lists are emptied before they are filled, so the method can run again after a change
// of walls.
void COffer::SetPannelliSoloLamiera() {
    Pannelli.clear();

    const auto vite = theCatalogoSezioni().FindPrezzo(kCodiceVite);
    // A missing screw row is reported but does not stop the run: the screws then count with weight
    // and price 0.
    if (!vite) SegnalaMancante(kCodiceVite, QStringLiteral("NO Profile price: %1").arg(kCodiceVite));
    QString descrizioneVite = vite ? vite->descrizione : QString();
    if (vite && vite->idDescrDiBa > 0) {
        const QString t = theTextTable.Text(vite->idDescrDiBa).trimmed();
        if (!t.isEmpty()) descrizioneVite = t;
    }
    const double pesoVite = vite ? vite->peso : 0;
    // An invalid or negative price becomes zero, so it cannot spoil or lower the module's total.
    const COleCurrency prezzoVite =
        vite && vite->prezzo.IsValid() && !(vite->prezzo < COleCurrency()) ? vite->prezzo : COleCurrency();
    const infoCompStrut& standard = ComponentiStruttura[4];

    for (std::size_t mi = 0; mi < Moduli.size(); ++mi) {
        infoPannelliSezione& m = Moduli[mi];
        // The loop that updates MinutiCentroCosto reads this array with the same index, so it must
        // have at least as many places as that container.
        double minuti[20] = {};
        double A = 0, S = 0;
        int N = 0;
        for (std::size_t w = 0; w < m.Pareti.size(); ++w) {
            const infoPareteSezione& parete = m.Pareti[w];
            A += AggiungiPannelliParete(parete, short(mi), short(w), true);
            const bool solo = PareteSoloLamiera(m, w);
            for (const svilPann& p : parete.Sviluppi) {
                if (p.bEmpty) continue;
                ++N;
                // A panel without a code of its own takes the code of the unit's standard panel,
                // for its minutes as well as its weight.
                const QString codice = p.codice.trimmed().isEmpty() ? standard.Codice : p.codice;
                // The labour time is looked up by the panel's longer side.
                GetTempiComponente(std::max(p.x, p.y), minuti, 1, codice);
                if (p.area > 0 && solo && !codice.isEmpty()) {
                    const infoCompStrut& riga = GetComponentePannello(codice);
                    // Gross panel area in square metres times the weight of the code's row. A code
                    // whose row is missing adds no weight.
                    if (!riga.Mancante) S += p.x * p.y / 1000000.0 * riga.Peso;
                }
            }
        }
        const double base = m.PesoSezioniDaSplit();
        m.PesoSoloLamiera = S;
        m.PesoViti = N * kVitiPerPannello * pesoVite;
        // Built anew from the section weight instead of being added to, so repeated runs do not
        // pile up. The sheet and screw weights are set before PesoCarpenteria is called.
        m.PesoModulo = base + m.PesoCarpenteria();

        // Entries 4 and 12 are written below. The resize has to come before the references to them
        // are taken, because it can move the elements.
        if (m.ComponentiStruttura.size() < 15) m.ComponentiStruttura.resize(100);
        infoCompStrut& pannelli = m.ComponentiStruttura[4];
        pannelli = standard;
        // Testo2 keeps the description of the standard panel, while Descrizione takes the general
        // text from the text table.
        pannelli.Testo2 = standard.Descrizione;
        pannelli.Descrizione = theTextTable.Text(155040).trimmed();
        pannelli.UnitaMisura = QStringLiteral("MQ");
        pannelli.Quantita = pannelli.Valore1 = A;
        pannelli.Prezzo = standard.Prezzo.IsValid() ? standard.Prezzo : COleCurrency();
        pannelli.Prezzo2 = DoubleToCurrency(CurrencyToDouble(pannelli.Prezzo) * A);

        infoCompStrut& viti = m.ComponentiStruttura[12];
        viti = infoCompStrut();
        viti.Codice = kCodiceVite;
        viti.Descrizione = viti.Testo2 = descrizioneVite;
        viti.UnitaMisura = QStringLiteral("NR");
        viti.Quantita = viti.Valore1 = N * kVitiPerPannello;
        viti.Peso = pesoVite;
        viti.Prezzo = prezzoVite;
        viti.Prezzo2 = DoubleToCurrency(CurrencyToDouble(prezzoVite) * viti.Quantita);

        // The panels' minutes replace those of the last run.
        for (std::size_t k = 0; k < m.MinutiCentroCosto.size(); ++k) {
            // Only the difference is added, which keeps the minutes other work has booked: a total
            // of 50 with 12 old panel minutes and 15 new ones becomes 53.
            m.MinutiCentroCosto[k] += minuti[k] - m.MinutiPannelli[k];
            m.MinutiPannelli[k] = minuti[k];
        }
    }

    // The panel areas by code.
    ProfiliDimensioni.erase(std::remove_if(ProfiliDimensioni.begin(), ProfiliDimensioni.end(),
                                           [](const ProfiliDim& e) { return e.Tipo == 5; }),
                            ProfiliDimensioni.end());
    for (const PannelliDim& p : Pannelli) {
        // Entries with quantity -1 are left out of the areas by code.
        if (p.quantita == -1) continue;
        const double area = AreaNetta(p, p.quantita);
        auto e = std::find_if(ProfiliDimensioni.begin(), ProfiliDimensioni.end(),
                              [&](const ProfiliDim& x) { return x.Tipo == 5 && x.Codice == p.codice; });
        if (e != ProfiliDimensioni.end()) {
            e->Conta += p.quantita;
            e->Valore += area;
            continue;
        }
        ProfiliDim n;
        n.Tipo = 5;
        n.Codice = p.codice;
        const QString faccia = p.facce.empty() ? QString() : p.facce.front().etichetta;
        // The last letter of the first face's label as a wall index: a label ending in C gives 2.
        // Without a label it is 0.
        n.Valori[0] = faccia.isEmpty() ? 0 : faccia.back().unicode() - u'A';
        n.Conta = p.quantita;
        n.Valore = area;
        n.Prezzo = p.prezzo;
        n.Descrizione = p.descrizione;
        n.Testo = p.testo;
        ProfiliDimensioni.push_back(n);
    }

    // The panels of the sheet-only and extra walls, one copy per face.
    PannelliSoloLamieraModulo.clear();
    CSortingPannelliArray facce;
    for (std::size_t mi = 0; mi < Moduli.size(); ++mi)
        for (std::size_t w = 0; w < Moduli[mi].Pareti.size(); ++w) {
            if (!PareteSoloLamiera(Moduli[mi], w)) continue;
            const QString nome = EtichettaParete(int(mi), int(w));
            for (const PannelliDim& p : Pannelli)
                for (const panelFace& f : p.facce) {
                    if (f.etichetta != nome) continue;
                    PannelliDim copia = p;
                    // Each copy has exactly one face. The grouping below depends on this when it
                    // reads the module number from the front face.
                    copia.facce = {f};
                    // The face's own panels, not the whole kind's.
                    copia.quantita = f.conta;
                    facce.push_back(std::move(copia));
                }
        }
    // Sorting comes before grouping, so the entries of each module are created in the sorted
    // order.
    SortPannelliDim(facce);
    for (std::size_t mi = 0; mi < Moduli.size(); ++mi)
        for (const PannelliDim& p : facce) {
            bool ok = false;
            // The label is the module number counted from 1 followed by one wall letter: 2C
            // without its last letter is 2, which belongs to module index 1.
            const int numero = p.facce.front().etichetta.chopped(1).toInt(&ok);
            if (!ok || numero != int(mi) + 1) continue;
            const double area = AreaNetta(p, p.quantita);
            auto e = std::find_if(
                PannelliSoloLamieraModulo.begin(), PannelliSoloLamieraModulo.end(), [&](const ProfiliDim& x) {
                    return x.Codice == p.codice && !x.Moduli.empty() && x.Moduli.front().modulo == short(mi);
                });
            if (e != PannelliSoloLamieraModulo.end()) {
                // Further panels of the same code in the module add only their area; Conta stays
                // at 1.
                e->Valore += area;
                continue;
            }
            ProfiliDim n;
            n.Tipo = 5;
            n.Codice = p.codice;
            n.Conta = 1;
            n.Valore = area;
            n.Moduli.push_back(profModulo{short(mi), -1, 1, 0});
            PannelliSoloLamieraModulo.push_back(n);
        }

    // Panel names, numbered through all walls of all modules.
    int numero = 1;
    for (infoPannelliSezione& m : Moduli)
        for (infoPareteSezione& parete : m.Pareti)
            for (svilPann& p : parete.Sviluppi) {
                // The number is stored first and then raised in the call below, so number and name
                // agree. Panels marked empty take a number too.
                p.numero = numero;
                p.nome = GetNomePannello(numero++);
            }
}

} // namespace zan
