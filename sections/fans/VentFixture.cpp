// The demo fan range: the choices of the fan selection page for each demo
// fan, and the selection run on a fan section as its page runs it.
#include "sections/fans/VentFixture.h"

#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "sections/fans/VentMandata.h"
#include "sections/fans/VentilSelezione.h"
#include "sections/framework/FanRefresh.h"

namespace zan {

const std::vector<VentDemo>& VentiDemo() {
    // name, size, kind, maker, series, D, twin, fan wall, family, designation, fan name, frame, efficiency
    static const std::vector<VentDemo> v = {
        {"THLZ 250 housed", 0, 146, 0, 0, 250, 0, 1, "AFE", "THLZ-250-T1", "THLZ 250", "T1", 68},
        {"TPF 280 housed", 0, 147, 0, 0, 280, 0, 1, "AFE", "TPF-280-T1", "TPF 280", "T1", 74},
        {"NPA 355 plug", 0, 478, 0, 0, 355, 0, 1, "NPA", "NPA-355", "NPA 355", "", 66},
        {"ZP 315 plug AC", 0, 478, 3, 0, 315, 0, 1, "ZP", "ZP31-4D-AC", "ZP 315", "AC", 64},
        {"THLZ 355 housed", 1, 146, 0, 0, 355, 0, 1, "AFE", "THLZ-355-T1", "THLZ 355", "T1", 70},
        {"TPF 400 housed", 1, 147, 0, 0, 400, 0, 1, "AFE", "TPF-400-T1", "TPF 400", "T1", 77},
        {"NPL 450 plug", 1, 478, 0, 0, 450, 0, 1, "NPL", "NPL-450", "NPL 450", "", 69},
        {"ZP 450 plug EC", 1, 478, 3, 2, 450, 0, 1, "ZP", "ZP45-3E-EC", "ZP 450.E", "EC", 67},
        {"THLZ 500 housed", 2, 146, 0, 0, 500, 0, 1, "AFE", "THLZ-500-T2", "THLZ 500", "T2", 72},
        {"TPF 400 twin", 2, 147, 0, 0, 400, 2, 1, "AFE", "TPF-400-T1", "TPF 400", "T1", 77},
        {"NPA 560 plug", 2, 478, 0, 0, 560, 0, 1, "NPA", "NPA-560", "NPA 560", "", 71},
        {"ZP 560 plug AC", 2, 478, 3, 0, 560, 0, 1, "ZP", "ZP56-4D-AC", "ZP 560", "AC", 70},
        {"THLZ 630 housed", 3, 146, 0, 0, 630, 0, 1, "AFE", "THLZ-630-T2", "THLZ 630", "T2", 74},
        {"TPF 630 housed", 3, 147, 0, 0, 630, 0, 1, "AFE", "TPF-630-T2", "TPF 630", "T2", 80},
        {"ZP 710 plug AC", 3, 478, 3, 0, 710, 0, 1, "ZP", "ZP71-4D-AC", "ZP 710", "AC", 72},
        {"ZP 450 wall of 4", 3, 478, 3, 2, 450, 0, 4, "ZP", "ZP45-3E-EC", "ZP 450.E", "EC", 67},
        {"NPA 500 twin plug", 3, 478, 0, 0, 500, 2, 1, "NPA", "NPA-500", "NPA 500", "", 70},
    };
    return v;
}

std::vector<int> VentiDemoTaglia(int taglia) {
    std::vector<int> n;
    const auto& v = VentiDemo();
    for (int i = 0; i < int(v.size()); ++i)
        if (v[size_t(i)].taglia == taglia) n.push_back(i);
    return n;
}

int VentoDemoDi(int taglia, int tipo, short ditta) {
    const auto& v = VentiDemo();
    for (int i = 0; i < int(v.size()); ++i) {
        const VentDemo& f = v[size_t(i)];
        if (f.taglia == taglia && f.tipo == tipo && f.ditta == ditta && f.numDoppio == 0 && f.zwall == 1)
            return i;
    }
    return -1;
}

QString ChiavePrezzoVentilatore(const CVentMandata& s) {
    const infoFunzionamento& r = s.datiFunzionamento;
    const QString p = QString(r.NomVent() + r.TelStd()).trimmed();
    if (s.ditta != 0 || !s.motore.HasMotore()) return r.CodiceArticolo().trimmed();
    if (s.IsPlugFan()) {
        if (r.Famiglia().trimmed() != QLatin1String("NPA"))
            return QString::asprintf("%s RD MOT.%.0f", qPrintable(p), s.motore.grandezzaMotore);
        QString k =
            QStringLiteral("%1-%2-%3-%4")
                .arg(r.NomVent().trimmed(), FormatNumber(s.motore.kw, 2), s.motore.poli, s.motore.Modello);
        if (s.GetValoreAccessorio(opzvent::GenereMotore) == 584) k += QStringLiteral("-IE3");
        return k;
    }
    return p;
}

void ImpostaScelteDemo(CVentMandata& s, const VentDemo& f) {
    const bool serie2 = f.ditta == 3 && f.serie == 2;
    if (s.GetValoreAccessorio(opzvent::GenereVentilatore) == -1) s.CaricaAccessoriCatalogo();
    s.SetValoreAccessorio(opzvent::GenereVentilatore, f.tipo);
    s.SetValoreAccessorio(opzvent::GenereMotore, serie2 ? 154 : 584);
    s.SetValoreAccessorio(opzvent::Disposizione, 148);
    s.SetValoreAccessorio(opzvent::MotoriPerVentilatore, opzvent::UnMotore);
    s.SetValoreAccessorio(opzvent::Gemellare, f.numDoppio == 2 ? 581 : opzvent::UnVentilatore);
    s.ditta = f.ditta;
    s.SERIEVENTILATORE = f.serie;
    s.PMBLUE = 0;
    s.ZWALL = f.zwall;
    s.PERCDOPPIOVENT = f.numDoppio == 2 ? 50 : 100;
    // A power margin of 15 %, the least the catalogue allows a plug fan, so
    // that the motor the second maker gives for it is the one the
    // selection's own margin keeps.
    s.incrpotenza = 15;
}

bool SelezionaVentilatore(CVentMandata& s, QString* why) {
    // The page's first showing and its "Seleziona", with the fan refresh
    // on (a unit's load switches it off for its own steps).
    FanRefreshScope attivo(true);
    CVentilSelezione sel(s);
    const int serie = s.SERIEVENTILATORE;
    sel.OnInitialUpdate();
    // The section's series chosen in the page's list, which its first
    // showing fills with the maker's series.
    sel.controlli.serie.SelezionaDato(serie);
    const bool caricamento = s.Offerta && s.Offerta->InCaricamento;
    const int riga = s.rigaselezionata;
    for (int volta = 0; volta < 2; ++volta) {
        // The second maker's own motor refused for every fan: that maker
        // sizes it on the fan's power with the margin, the selection checks
        // it against that power raised by the unit's certified-performance
        // correction, so a motor within that correction of its step is
        // refused. The user then raises the margin and runs the selection
        // again, and so does the demo, once, by 5 %.
        if (volta == 1) {
            if (caricamento || s.IsVentilatoreScelto() || sel.risultati.empty() || s.ditta != 3) break;
            s.incrpotenza += 5;
            s.rigaselezionata = riga;
            sel.MostraValori();
        }
        sel.OnCalcola();
        // A row whose fan finds no motor or drive: the next rows ticked in
        // turn, as the user would (a loading unit keeps the stored fan's row).
        if (!caricamento)
            for (int r = 2; !s.IsVentilatoreScelto() && r <= sel.griglia.rowCount(); ++r)
                sel.OnClickGriglia(r, 1);
    }
    // A run that lists no fan leaves the section's earlier fan in place: no
    // fan is chosen by it.
    if (!sel.risultati.empty() && s.IsVentilatoreScelto()) return true;
    if (why) {
        // The duty the run searched for, or why it searched for none.
        if (sel.pressioneRicerca < 0)
            *why = QStringLiteral("the selection searches for no fan at %1 m3/h: %2")
                       .arg(FormatNumber(s.portata, 0), sel.motivoSenzaRicerca.isEmpty()
                                                            ? QStringLiteral("the selection did not run")
                                                            : sel.motivoSenzaRicerca);
        else if (sel.risultati.empty())
            *why = QStringLiteral("the selection finds no fan for %1 m3/h at %2 Pa")
                       .arg(FormatNumber(s.portata, 0), FormatNumber(sel.pressioneRicerca, 0));
        else
            *why = QStringLiteral("the selection takes none of the %1 fans it finds for %2 m3/h at %3 Pa")
                       .arg(sel.risultati.size())
                       .arg(FormatNumber(s.portata, 0), FormatNumber(sel.pressioneRicerca, 0));
    }
    return false;
}

bool ApplicaVentDemo(CVentMandata& s, int n, QString* why) {
    const auto& v = VentiDemo();
    if (n < 0 || n >= int(v.size())) {
        if (why) *why = QStringLiteral("no demo fan %1").arg(n);
        return false;
    }
    ImpostaScelteDemo(s, v[size_t(n)]);
    // The air flow at the fan's place in its unit.
    s.AggiornaPortata();
    // A new choice: the selection takes its first row.
    s.rigaselezionata = 1;
    if (SelezionaVentilatore(s, why)) return true;
    s.rigaselezionata = -1;
    return false;
}

void RiprendiVentilatoriCaricati(COffer& unita) {
    // A fan saved without a choice (or a template's, whose working point is
    // not kept) names no fan: it keeps the user's inputs as they were, since
    // a selection run would put its own rules' choices in their place.
    for (CBaseSect* s : unita.ListaSezioni) {
        auto* v = dynamic_cast<CVentMandata*>(s);
        if (!v || v->IsVentilatoreScelto()) continue;
        const infoFunzionamento& r = v->datiFunzionamento;
        if (r.Designazione().trimmed().isEmpty() && r.NomVent().trimmed().isEmpty()) continue;
        SelezionaVentilatore(*v);
    }
}

void PerditeLineaDopoTrattamenti(COffer& unita, bool ripresa) {
    for (CBaseSect* s : unita.ListaSezioni)
        if (auto* v = dynamic_cast<CVentMandata*>(s); v && v->ripresa == ripresa) v->CalcPerditeLinea();
}

} // namespace zan
