// Labour times: the labour rows of a (pseudo-)section evaluated into minutes,
// the component minutes interpolated from a size value, the summary of a
// section's minutes by phase or cost centre, the minutes of each transport
// module, the hours of the offer print and the labour block of the
// price-detail grid.
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "platform/grid/GridModel.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"

#include <algorithm>

namespace zan {

namespace {

// Options count their assembly minutes in this phase.
constexpr int kFaseOpzioni = 10;
// The casing-structure rows count for this cost centre, at its rate.
constexpr int kCentroStruttura = 7;
// The structure-time rows the print hours read.
constexpr size_t kRigheStrutturaStampa = 12;
// Description texts keep this many characters.
constexpr int kLunghezzaDescrizione = 100;

// Grid columns of the labour block: texts, the first cost centre (the
// centres follow every second column), totals.
constexpr int kColonnaTesti = 3;
constexpr int kColonnaCentri = 18;
constexpr int kColonnaTotali = 38;
constexpr int kColonnaTot = 39;

bool FaseValida(int fase) {
    return fase >= 1 && fase <= kFasiLavorazione;
}
bool CentroValido(int centro) {
    return centro >= 1 && centro <= kCentriCosto;
}
int ColonnaCentro(int centro) {
    return kColonnaCentri + 2 * (centro - 1);
}

// Reports a failure once; nothing is shown while the regression test runs.
void Segnala(QStringList& segnalati, bool silenzioso, const QString& testo) {
    if (segnalati.contains(testo)) return;
    segnalati.append(testo);
    if (!silenzioso) MessageBox(testo, QString(), MsgButtons::Ok, MsgIcon::Warning);
}
QString TestoFaseFuoriCampo(const tempi& riga, int id) {
    // One pass, so that a description holding "%2" stays as it is.
    return QStringLiteral("Labour row \"%1\" of section %2: phase %3 is not one of 1 to %4")
        .arg(riga.testo, QString::number(id), QString::number(riga.centroCosto),
             QString::number(kFasiLavorazione));
}

// Builds a section's summary rows: each row merges into the first one of
// its phase (by phase) or of its cost centre.
class Riepilogo {
public:
    Riepilogo(CSortingTempiRiepilogoArray& lista, bool perFase) : lista_(lista), perFase_(perFase) {}

    void Aggiungi(int fase, double minuti) {
        const CCatalogoSezioni& cat = theCatalogoSezioni();
        const int centro = cat.GetCentroFase(fase);
        const double costo = cat.GetCostoOrario(fase) * minuti / 60.0;
        for (RiepTempi& r : lista_) {
            if (perFase_ ? r.fase == fase : r.centroCosto == centro) {
                r.minuti += minuti;
                r.costo += costo;
                return;
            }
        }
        RiepTempi r;
        r.costo = costo;
        r.minuti = minuti;
        r.fase = fase;
        r.centroCosto = centro;
        r.link = -1;
        lista_.push_back(r);
    }
    // The rows of a labour list with minutes above 0; a row outside the
    // phases (reported when its rows were loaded) has no centre and no
    // cost and is left out.
    void AggiungiLista(const std::vector<tempi>& righe) {
        for (const tempi& t : righe) {
            if (t.minuti > 0 && FaseValida(t.centroCosto)) Aggiungi(t.centroCosto, t.minuti);
        }
    }
    void AggiungiParte(const CBaseSect* parte) {
        if (parte) AggiungiLista(parte->Tempi);
    }
    void Ordina() {
        std::stable_sort(lista_.begin(), lista_.end(),
                         [](const RiepTempi& a, const RiepTempi& b) { return a.fase < b.fase; });
    }

private:
    CSortingTempiRiepilogoArray& lista_;
    bool perFase_;
};

void RiepilogoSezione(const CBaseSect& s, CSortingTempiRiepilogoArray& lista, bool perFase) {
    lista.clear();
    Riepilogo r(lista, perFase);
    r.AggiungiLista(s.Tempi);
    if (s.IdSezione == SezCameraMiscela2 || s.IdSezione == SezCameraMiscela3) {
        r.AggiungiParte(s.GetParteSerranda(1));
        if (s.IdSezione == SezCameraMiscela3) r.AggiungiParte(s.GetParteSerranda(2));
    }
    if (s.IdSezione == SezRecuperatoreStatico || s.IdSezione == SezRecuperatoreRotativo) {
        for (int n = 1; n <= 3; ++n)
            r.AggiungiParte(s.GetParteSerranda(n));
    }
    r.AggiungiLista(s.TempiOpzioni);
    for (const CAccessorioInfo& a : s.Accessori)
        r.Aggiungi(kFaseOpzioni, a.minuti);
    r.Ordina();
}

// Minutes and cost per cost centre 1 to 10 (entry c - 1).
struct PerCentro {
    std::array<double, kCentriCosto> minuti{}, costo{};
    void Aggiungi(int centro, double m, double c) {
        if (!CentroValido(centro)) return;
        minuti[size_t(centro - 1)] += m;
        costo[size_t(centro - 1)] += c;
    }
    double Minuti() const {
        double t = 0;
        for (double m : minuti)
            t += m;
        return t;
    }
    double Costo() const {
        double t = 0;
        for (double c : costo)
            t += c;
        return t;
    }
};

// The structure times of rows 0 to 11. The component times fill them by
// cost centre (the minutes at index c - 1 are those of centre c), so they are
// summed by centre and priced at the centre's rate; an index beyond the ten
// centres counts for none.
PerCentro SommaStruttura(const std::vector<std::array<double, 20>>& righe) {
    const CCatalogoSezioni& cat = theCatalogoSezioni();
    PerCentro p;
    for (size_t r = 0; r < righe.size() && r < kRigheStrutturaStampa; ++r) {
        for (int centro = 1; centro <= kCentriCosto; ++centro) {
            const double m = righe[r][size_t(centro - 1)];
            p.Aggiungi(centro, m, m * cat.GetCostoCentro(centro) / 60.0);
        }
    }
    return p;
}

QString Numero(double v) {
    return QString::number(v, 'f', 2);
}
QString Euro(double v) {
    return QStringLiteral("€ %1").arg(Numero(v));
}
QString Testo(int id) {
    return theTextTable.Text(id).trimmed();
}

} // namespace

double COffer::GetTempoComponenteCC(const QString& codice, double valore, int idcc) const {
    // The component curves are read at start-up and kept in memory; the
    // code is looked up there, never written into a query.
    return theCatalogoSezioni().TempiComponenti().GetTempoComponenteCC(codice, valore, idcc);
}

double COffer::GetOreIdSezione(int id, std::vector<tempi>& lista, bool valuta, infoPannelliSezione* modulo) {
    const CCatalogoSezioni& cat = theCatalogoSezioni();
    lista.clear();
    double totale = 0;
    bool fallita = false;
    for (const CCatalogoSezioni::RigaTempo& r : cat.GetTempi(id)) {
        tempi t;
        t.formulaMinuti = r.minuti;
        t.condizione = r.condizione;
        t.testo = r.testo.left(kLunghezzaDescrizione);
        t.centroCosto = r.centroCosto;
        t.intero4 = id;
        lista.push_back(t);
        // A phase outside the table has no cost centre and no hourly cost:
        // the row is reported and counts for nothing.
        const int fase = t.centroCosto;
        if (!FaseValida(fase)) {
            Segnala(TempiSegnalati, TestMode, TestoFaseFuoriCampo(t, id));
            continue;
        }
        if (!valuta) continue;
        // A row whose condition does not hold has no minutes. One whose
        // condition or minutes formula cannot be evaluated (the evaluator
        // reports it) leaves the id without a labour time: it adds nothing,
        // the listed row shows -1 minutes, and the sum is -1.
        bool conta = true;
        bool letta = true;
        if (!t.condizione.trimmed().isEmpty()) {
            const EsitoFormula c = ValutaFormula(t.condizione, nullptr);
            letta = c.valida;
            conta = c.valida && c.valore != 0;
        }
        if (conta) {
            const EsitoFormula esito = ValutaFormula(t.formulaMinuti, nullptr);
            letta = esito.valida;
            if (esito.valida) t.minuti = esito.valore;
        }
        if (!letta) {
            fallita = true;
            t.minuti = lista.back().minuti = -1;
        }
        // The offer's own list keeps every evaluated row.
        if (id == -1) TempiOfferta.push_back(t);
        if (!letta) continue;
        const double minuti = t.minuti;
        totale += minuti;
        if (id == -1) CostoTempiOfferta += cat.GetCostoOrario(fase) * minuti / 60.0;
        if (modulo) {
            const int centro = cat.GetCentroFase(fase);
            if (CentroValido(centro)) modulo->MinutiCentroCosto[size_t(centro - 1)] += minuti;
        }
    }
    return fallita ? -1 : totale;
}

void COffer::FillRiepilogoTempiSezione(int posizione, CSortingTempiRiepilogoArray& lista,
                                       bool perFase) const {
    lista.clear();
    if (posizione < 0 || posizione >= GetNumSezioni()) return;
    if (const CBaseSect* s = GetSezione(posizione)) RiepilogoSezione(*s, lista, perFase);
}

void COffer::CalcolaTempiPerModulo() {
    // Sections shared by stacked modules (position numbers above 0 after
    // the first) are divided among them: by 2, or by 4 when three stand
    // one on the other.
    double divisore = 1;
    const size_t n = Moduli.size();
    CSortingTempiRiepilogoArray riepilogo;
    for (size_t a = 0; a < n; ++a) {
        infoPannelliSezione& m = Moduli[a];
        if (m.TipoModulo == 0) divisore = 1;
        if (a + 1 < n && Moduli[a + 1].TipoModulo > 0)
            divisore = (a + 2 < n && Moduli[a + 2].TipoModulo > 1) || m.TipoModulo == 2 ? 4 : 2;
        std::array<double, kCentriCosto> somma{};
        for (const CBaseSect* s : m.Sezioni) {
            if (!s) continue;
            RiepilogoSezione(*s, riepilogo, false);
            for (const RiepTempi& r : riepilogo) {
                if (CentroValido(r.centroCosto) && r.minuti > 0) somma[size_t(r.centroCosto - 1)] += r.minuti;
            }
        }
        for (size_t c = 0; c < somma.size(); ++c)
            m.MinutiCentroCosto[c] += somma[c] / divisore;
    }
}

void COffer::GetOreStampa(int tipo, double& ore) const {
    PerCentro p = SommaStruttura(TempiStruttura);
    CSortingTempiRiepilogoArray riepilogo;
    for (int i = 0; i < GetNumSezioni(); ++i) {
        FillRiepilogoTempiSezione(i, riepilogo, false);
        for (const RiepTempi& r : riepilogo) {
            if (r.minuti > 0) p.Aggiungi(r.centroCosto, r.minuti, r.costo);
        }
    }
    p.Aggiungi(kCentroStruttura, MinutiTempiStruttura, 0);
    int primo = 1, ultimo = kCentriCosto;
    switch (tipo) {
    case 1:
        ultimo = 3;
        break;
    case 2:
        primo = ultimo = 4;
        break;
    case 3:
        primo = 5;
        break;
    default:
        break;
    }
    double minuti = 0;
    for (int c = primo; c <= ultimo; ++c)
        minuti += p.minuti[size_t(c - 1)];
    ore = RoundTo(minuti / 60.0, 2);
}

void COffer::FillGrigliaTempi(grid::GridParam& griglia, int& riga) const {
    const CCatalogoSezioni& cat = theCatalogoSezioni();
    if (griglia.colCount() < kColonnaTot) griglia.SetColCount(kColonnaTot);
    riga = std::max(0, riga);
    const auto avanti = [&] {
        ++riga;
        if (griglia.rowCount() < riga) griglia.SetRowCount(riga);
    };
    const auto cella = [&](int col, const QString& v) { griglia.SetValue(riga, col, v); };
    const auto grassetto = [&](int col, const QString& v) {
        cella(col, v);
        grid::CellStyle st;
        st.fontWeight = 700;
        griglia.SetStyle(riga, col, st);
    };

    // 1. Headings: the cost centres and, below, each centre's hourly cost
    // (that of its first phase).
    avanti();
    grassetto(kColonnaTesti, Testo(155160));
    grassetto(kColonnaTot, QStringLiteral("Tot."));
    for (int c = 1; c <= kCentriCosto; ++c)
        grassetto(ColonnaCentro(c), Testo(154100 + c));
    avanti();
    grassetto(kColonnaTesti, Testo(154000));
    for (int c = 1; c <= kCentriCosto; ++c)
        grassetto(ColonnaCentro(c), Numero(cat.GetCostoCentro(c)));

    // 2. The structure.
    avanti();
    const PerCentro struttura = SommaStruttura(TempiStruttura);
    PerCentro totale = struttura;
    avanti();
    cella(kColonnaTesti, Testo(155150));
    double somma = 0;
    for (int c = 1; c <= kCentriCosto; ++c) {
        const double m = RoundTo(struttura.minuti[size_t(c - 1)], 2);
        somma += m;
        cella(ColonnaCentro(c), Numero(m));
    }
    cella(kColonnaTot, Numero(somma));

    // 3. The sections, in list order.
    CSortingTempiRiepilogoArray riepilogo;
    for (int i = 0; i < GetNumSezioni(); ++i) {
        const CBaseSect* s = GetSezione(i);
        if (!s) continue;
        FillRiepilogoTempiSezione(i, riepilogo, false);
        PerCentro sezione;
        for (const RiepTempi& r : riepilogo)
            sezione.Aggiungi(r.centroCosto, r.minuti, r.costo);
        avanti();
        cella(kColonnaTesti, s->GetNomeSezione(0));
        for (int c = 1; c <= kCentriCosto; ++c) {
            const double m = sezione.minuti[size_t(c - 1)];
            cella(ColonnaCentro(c), m != 0 ? Numero(m) : QStringLiteral("0"));
            totale.Aggiungi(c, m, sezione.costo[size_t(c - 1)]);
        }
        cella(kColonnaTot, Numero(sezione.Minuti()));
    }

    // 4. The casing-structure rows, counted for cost centre 7 and shown in
    // its column.
    avanti();
    cella(kColonnaTesti, Testo(153980));
    cella(ColonnaCentro(kCentroStruttura), Numero(MinutiTempiStruttura));
    cella(kColonnaTotali, Numero(MinutiTempiStruttura));
    totale.Aggiungi(kCentroStruttura, MinutiTempiStruttura,
                    MinutiTempiStruttura * cat.GetCostoCentro(kCentroStruttura) / 60.0);

    // 5. Total minutes and cost per cost centre.
    avanti();
    cella(kColonnaTesti, Testo(153970));
    for (int c = 1; c <= kCentriCosto; ++c)
        cella(ColonnaCentro(c), Numero(totale.minuti[size_t(c - 1)]));
    cella(kColonnaTotali, Numero(totale.Minuti()));
    avanti();
    cella(kColonnaTesti, Testo(153990));
    for (int c = 1; c <= kCentriCosto; ++c)
        cella(ColonnaCentro(c), Numero(totale.costo[size_t(c - 1)]));
    cella(kColonnaTotali, Euro(totale.Costo()));

    // 6. The offer's labour cost.
    avanti();
    avanti();
    avanti();
    cella(kColonnaTesti, Testo(70511));
    cella(kColonnaCentri, Euro(CostoManodoperaUnita));
}

QString RigaTempoErrata(const COffer& o, const std::vector<tempi>& righe) {
    for (const tempi& t : righe) {
        if (t.minuti >= 0) continue;
        const bool condizione = !t.condizione.isEmpty() && o.GetFormuleErrate().contains(t.condizione);
        return QStringLiteral("Error evaluating variable in formula %1")
            .arg(condizione ? t.condizione : t.formulaMinuti);
    }
    return QStringLiteral("a formula cannot be evaluated.");
}

} // namespace zan
