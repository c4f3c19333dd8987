// The headless run's lines of the heat-exchanger selection.
#include "app/DemoScambiatori.h"

#include "components/hxselect/HxSelect.h"
#include "foundation/config/BrandConfiguration.h"
#include "foundation/db/DataSource.h"
#include "foundation/util/Numbers.h"
#include "offer/DemoRecuperi.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "offer/OfferSettings.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/StartupTables.h"
#include "sections/recovery/plate/RecupStaticoSect.h"
#include "sections/recovery/rotary/RecupRotativoSect.h"
#include "sections/recovery/selection/LetturaRisultato.h"
#include "sections/recovery/selection/RecordIngresso.h"
#include "sections/recovery/selection/SelettoreRecupero.h"

#include <cmath>

namespace zan {

namespace {

// A NaN or infinite value is formatted as 0.0, so a zero in the printed lines can also stand for a
// figure that was not finite.
QString n(double v, int decimali) {
    return FormatNumber(std::isfinite(v) ? v : 0.0, decimali);
}

// The demo duty: 5,000 m3/h both ways, the default design conditions of a
// new section, at most 250 Pa, at least 50 %, a free side of 1400 mm and
// length of 2400 mm for the plates, a 1340 mm net passage for the wheels.
DatiSelezioneRecupero DutyDemo() {
    // The design temperatures and humidities are not assigned here: they are those a
    // default-constructed DatiSelezioneRecupero holds. The heading in PrintScambiatoriDemo repeats
    // them, and the 5000 m3/h, as fixed text, so a change to the duty needs a change there too.
    DatiSelezioneRecupero d;
    d.PORTESTERNA = d.PORTESPULSA = 5000;
    d.DPMAX = 250;
    d.MINREND = 50;
    d.TIPOREND = 5;
    d.LATOMAX = 1400;
    d.LUNGHEZZAMAX = 2400;
    d.Base1 = 1340;
    return d;
}

// The code drives the building of the input record and the reading of the results; the name is
// only printed.
struct Prodotto {
    int codice;
    const char* nome;
};
// The table's order is the order of the printed lines. A wheel code added here must also enter the
// `ruota` test in PrintScambiatoriDemo, or its results would be printed from the plate fields.
constexpr Prodotto kProdotti[] = {
    {hxselect::kPiastreOmbrivex, "Ombrivex plates"}, {hxselect::kPiastreHoval, "Hoval plates"},
    {hxselect::kPiastreERI, "ERI plates"},           {hxselect::kRotoriOmbrivex, "Ombrivex wheels"},
    {hxselect::kRotoriHoval, "Hoval wheels"},
};

// The wheel units of the demo range, each on the catalogue of its product line.
struct UnitaRuota {
    const char* nome;
    // The product line whose catalogue has to be loaded when `build` runs; PrintRuoteDemo sees to
    // that, StampaRuota does not check it.
    int linea;
    // Builds the unit into the offer for a size index; on false the string holds the reason that
    // is printed.
    bool (*build)(COffer&, int, QString*);
};
constexpr UnitaRuota kUnitaRuota[] = {
    {"maker-1 wheel, stacked", 1, BuildDemoUnitRuotaOmbrivex},
    {"Hoval wheel, side by side", 1, BuildDemoUnitRuotaHoval},
    {"Jov wheel (product line 2)", 2, BuildDemoUnitRuotaJov},
};

// The name goes out before the build is tried, so a success and a refusal both finish the same
// line. Each call works on an offer of its own, so nothing carries over from one unit to the next.
void StampaRuota(QTextStream& out, const UnitaRuota& u,
                 std::shared_ptr<const IImpostazioniOfferta> impostazioni) {
    static const char* const kErP[] = {"none", "2016", "2018"};
    out << "  " << u.nome << ": ";
    COffer o(std::move(impostazioni));
    o.TestMode = true;
    QString why;
    if (!u.build(o, 1, &why)) {
        out << "cannot be built: " << why << "\n";
        return;
    }
    const CRecupRotativoSect* r = nullptr;
    // There is no break: with several wheel sections in the offer, the last of the list is the one
    // described.
    for (CBaseSect* s : o.ListaSezioni)
        if (auto* w = dynamic_cast<CRecupRotativoSect*>(s)) r = w;
    // Pricing comes before anything is printed about the result, for the price, or the reason
    // there is none, is read from the offer further down.
    o.LoadComponentiStruttura();
    o.GetPrice(false, {}, true);
    const SRecuResult& w = r->Risultato;
    out << w.rMODELLO.trimmed() << " at position " << r->Posizione << ", " << w.rALTEZZA << " x "
        << w.rLUNGHEZZA << " mm; efficiency " << n(w.rRENDLATO1, 1) << " % supply, " << n(w.rRENDLATO2, 1)
        << " % exhaust";
    // The ErP efficiency is left out when it is zero or negative, instead of being printed as 0.
    if (w.rRENDERP > 0) out << ", ErP " << n(w.rRENDERP, 1) << " %";
    out << "; drops " << w.rDPESTERNA << " / " << w.rDPESPULSA << " Pa; wheel price " << n(w.rPREZZO, 2)
        << " EUR";
    if (o.HasPrezzo())
        out << "; unit " << FormatNumber(CurrencyToDouble(o.PREZZO_LISTINO), 0) << " EUR";
    else
        out << "; unit not priced: " << o.MotivoPrezzo;
    const short livello = o.GetLivelloErP();
    // The tier is an index into kErP, so it is checked against 0 to 2 first: 1 prints "2016", 2
    // prints "2018", and 0 or a value outside the range, such as -1, prints "none".
    out << "; Eurovent winter" << o.GetTestoClasseEurovent(0) << ", summer" << o.GetTestoClasseEurovent(1)
        << "; ErP " << (livello >= 0 && livello <= 2 ? kErP[livello] : "none") << "\n";
}

// The plate exchanger units of the demo range, each on the catalogue of its
// product line.
struct UnitaPiastra {
    const char* nome;
    int linea;
    // The plates share one builder, BuildDemoUnitPiastra, which this value steers, where each
    // wheel unit brings its own function.
    PiastraDemo tipo;
};
constexpr UnitaPiastra kUnitaPiastra[] = {
    {"maker-1 cross-flow plate, side by side", 1, PiastraDemo::Incrociata},
    {"maker-1 cross-flow plate with bypass", 1, PiastraDemo::IncrociataBypass},
    {"maker-1 counter-flow plate", 1, PiastraDemo::Controcorrente},
    {"maker-1 plate, stacked unit", 1, PiastraDemo::Sovrapposta},
    {"Hoval plate", 1, PiastraDemo::Hoval},
    {"ERI plate", 1, PiastraDemo::Eri},
    {"indirect adiabatic plate", 1, PiastraDemo::Adiabatica},
    {"Jov plate (product line 2)", 2, PiastraDemo::Jov},
};

const char* livelloErP(short livello) {
    static const char* const kErP[] = {"none", "2016", "2018"};
    return livello >= 0 && livello <= 2 ? kErP[livello] : "none";
}

// One plate unit: model, efficiencies, drops, the exchanger's and the
// unit's price, Eurovent class and ErP tier.
void StampaPiastra(QTextStream& out, const QString& nome, COffer& o) {
    // The offer must already be built; the callers see to that. The last plate section of the list
    // is described, and an offer without one gets a line saying so and is not priced.
    const CRecupStaticoSect* p = nullptr;
    for (CBaseSect* s : o.ListaSezioni)
        if (auto* x = dynamic_cast<CRecupStaticoSect*>(s)) p = x;
    if (!p) {
        out << "  " << nome << ": no plate exchanger\n";
        return;
    }
    o.LoadComponentiStruttura();
    o.GetPrice(false, {}, true);
    const SRecuResult& r = p->Risultato;
    out << "  " << nome << ": " << r.Codice().trimmed() << " (maker " << p->COSTRUTTORE
        << (p->IsControcorrente() ? ", counter-flow" : ", cross-flow") << ") at position " << p->Posizione
        << ", " << r.rALTEZZA << " x " << r.rLUNGHEZZA << " mm; efficiency " << n(r.rRENDLATO1, 1)
        << " % supply";
    // Unlike on the wheel line, the exhaust efficiency is optional here and is printed only when
    // positive.
    if (r.rRENDLATO2 > 0) out << ", " << n(r.rRENDLATO2, 1) << " % exhaust";
    if (r.rRENDERP > 0) out << ", ErP " << n(r.rRENDERP, 1) << " %";
    out << "; drops " << r.rDPESTERNA << " / " << r.rDPESPULSA << " Pa; exchanger price " << n(r.rPREZZO, 2)
        << " EUR";
    if (o.HasPrezzo())
        out << "; unit " << FormatNumber(CurrencyToDouble(o.PREZZO_LISTINO), 0) << " EUR";
    else
        out << "; unit not priced: " << o.MotivoPrezzo;
    out << "; Eurovent winter" << o.GetTestoClasseEurovent(0) << ", summer" << o.GetTestoClasseEurovent(1)
        << "; ErP " << livelloErP(o.GetLivelloErP()) << "\n";
}

// Builds the unit in a fresh offer and leaves the description to StampaPiastra. That function
// prints the name itself, so here it is printed only when the build fails.
void StampaUnitaPiastra(QTextStream& out, const UnitaPiastra& u,
                        std::shared_ptr<const IImpostazioniOfferta> impostazioni) {
    COffer o(std::move(impostazioni));
    o.TestMode = true;
    QString why;
    if (!BuildDemoUnitPiastra(o, u.tipo, 1, &why)) {
        out << "  " << u.nome << ": cannot be built: " << why << "\n";
        return;
    }
    StampaPiastra(out, QString::fromLatin1(u.nome), o);
}

} // namespace

bool CaricaLineaDemo(int linea) {
    if (!dsMacchine.IsOpen() || !dsPrezzi.IsOpen()) return false;
    if (linea == 2 && (!dsMacchineJov.IsOpen() || !dsPrezziJov.IsOpen())) return false;
    const DatabasiAvvio databasi{dsMacchine.Database(), dsMacchineJov.Database(), dsPrezzi.Database(),
                                 dsPrezziJov.Database()};
    SetLineaProdotto(linea);
    return theTabelleAvvio().Carica(databasi, linea);
}

void PrintPiastreDemo(QTextStream& out, std::shared_ptr<const IImpostazioniOfferta> impostazioni) {
    out << "Plate heat exchanger units (selected and priced)\n";
    {
        // The block ends this offer's life before the loops below may replace the catalogue it was
        // built on.
        COffer o(impostazioni);
        o.TestMode = true;
        QString why;
        if (GetLineaProdotto() != 2 && BuildDemoUnitDodiciSezioni(o, 1, &why))
            StampaPiastra(out, QStringLiteral("twelve-section unit"), o);
        else if (GetLineaProdotto() != 2)
            out << "  twelve-section unit: cannot be built: " << why << "\n";
    }
    const int corrente = GetLineaProdotto() == 2 ? 2 : 1;
    for (const UnitaPiastra& u : kUnitaPiastra)
        if (u.linea == corrente) StampaUnitaPiastra(out, u, impostazioni);
    const int altra = corrente == 2 ? 1 : 2;
    bool caricata = false;
    for (const UnitaPiastra& u : kUnitaPiastra) {
        if (u.linea != altra) continue;
        if (!caricata && !CaricaLineaDemo(altra)) {
            out << "  " << u.nome << ": the catalogue of product line " << altra << " cannot be loaded\n";
            continue;
        }
        caricata = true;
        StampaUnitaPiastra(out, u, impostazioni);
    }
    if (caricata && !CaricaLineaDemo(corrente))
        out << "  the catalogue of product line " << corrente << " cannot be loaded again\n";
}

void PrintRuoteDemo(QTextStream& out, std::shared_ptr<const IImpostazioniOfferta> impostazioni) {
    out << "Rotary heat wheel units (selected and priced)\n";
    // The units of the run's product line on its catalogue; those of the
    // other line on that line's catalogue, loaded for them and the run's put
    // back afterwards.
    const int corrente = GetLineaProdotto() == 2 ? 2 : 1;
    for (const UnitaRuota& u : kUnitaRuota)
        if (u.linea == corrente) StampaRuota(out, u, impostazioni);
    const int altra = corrente == 2 ? 1 : 2;
    bool caricata = false;
    for (const UnitaRuota& u : kUnitaRuota) {
        if (u.linea != altra) continue;
        if (!caricata && !CaricaLineaDemo(altra)) {
            out << "  " << u.nome << ": the catalogue of product line " << altra << " cannot be loaded\n";
            continue;
        }
        caricata = true;
        StampaRuota(out, u, impostazioni);
    }
    // The run's line has to be current again on return: PrintPiastreDemo, which
    // PrintScambiatoriDemo calls next, reads it anew to decide which units need no loading.
    if (caricata && !CaricaLineaDemo(corrente))
        out << "  the catalogue of product line " << corrente << " cannot be loaded again\n";
}

void PrintScambiatoriDemo(QTextStream& out, std::shared_ptr<const IImpostazioniOfferta> impostazioni) {
    out << "Heat exchangers (selected for 5000 m3/h, winter -5 C / 80 % against 20 C / 50 %)\n";
    // One selector serves all the products. The settings go in as a plain pointer, and the shared
    // pointer parameter keeps them alive until this function returns.
    selezionerec::CSelettoreRecupero selettore(
        hxselect::theHxSelect(), selezionerec::ImpostazioniProduttori::DaConfigurazione(impostazioni.get()));
    const DatiSelezioneRecupero d = DutyDemo();
    for (const Prodotto& p : kProdotti) {
        out << "  " << p.nome << " (" << p.codice << "): ";
        // The record is zeroed anew for each product, so no field of the previous maker's input is
        // carried into the next selection.
        hxselect::InputRecord in{};
        QString errore;
        if (!selezionerec::CostruisciIngresso(p.codice, d, in, &errore)) {
            out << "the record cannot be built: " << errore << "\n";
            continue;
        }
        const selezionerec::EsitoSelezione e = selettore.Esegui(in);
        // A refusal by the selection carries a code, any other failure a message. Either way only
        // this product's line ends, and the loop goes on with the next.
        if (!e.Riuscito()) {
            out << (e.stato == selezionerec::EsitoSelezione::Stato::Errore
                        ? QStringLiteral("refused, code %1").arg(e.codice)
                        : QStringLiteral("not run: ") + e.messaggio)
                << "\n";
            continue;
        }
        // The cheapest result, as the result grid lists them first.
        const SRecuResult* migliore = nullptr;
        // `migliore` will point into this vector, so the search starts only once the vector is
        // full: a later push_back could move the elements and leave the pointer dangling.
        std::vector<SRecuResult> letti;
        letti.reserve(e.risultati.size());
        for (const auto& r : e.risultati) {
            SRecuResult s;
            // A result that cannot be read is skipped, while the count printed below is the
            // selection's own and still includes it.
            if (!selezionerec::LeggiRisultato(p.codice, r, d, s)) continue;
            letti.push_back(s);
        }
        // The comparison is strict, so the first of equal prices stays: with 900, 850 and 850 the
        // second result is kept. With nothing read the pointer stays null and the line ends after
        // the count.
        for (const SRecuResult& s : letti)
            if (!migliore || s.rPREZZO < migliore->rPREZZO) migliore = &s;
        out << e.conteggio << " results";
        if (!migliore) {
            out << "\n";
            continue;
        }
        // Wheels and plates keep the model and the supply outlet temperature in different fields:
        // rMODELLO and rTESTERNAR for wheels, Codice() and rTESTERNA for plates.
        const bool ruota = p.codice == hxselect::kRotoriOmbrivex || p.codice == hxselect::kRotoriHoval;
        const QString modello = ruota ? migliore->rMODELLO : migliore->Codice();
        out << "; cheapest " << modello.trimmed() << ": supply air "
            << n(ruota ? migliore->rTESTERNAR : migliore->rTESTERNA, 1) << " C, efficiency "
            << n(migliore->rRENDIMENTO, 1) << " %, drops " << migliore->rDPESTERNA << " / "
            << migliore->rDPESPULSA << " Pa, " << migliore->rALTEZZA << " x " << migliore->rLUNGHEZZA
            << " mm, " << migliore->rPESO << " kg, price " << n(migliore->rPREZZO, 2) << "\n";
    }
    PrintRuoteDemo(out, impostazioni);
    PrintPiastreDemo(out, impostazioni);
}

} // namespace zan
