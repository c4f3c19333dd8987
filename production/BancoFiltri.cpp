// The filter-bank page and sheet without widgets (see BancoFiltri.h).
#include "production/BancoFiltri.h"

#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/ui/Notifier.h"
#include "sections/filters/Filtri.h"
#include "sections/framework/SectionCatalogue.h"

#include <cmath>

namespace zan {

namespace {

QString Testo(int id, const char* italiano) {
    return theTextTable.TextOr(id, QString::fromUtf8(italiano));
}

void Messaggio(const QString& testo) {
    Message m;
    m.text = testo;
    m.icon = MsgIcon::Warning;
    notifier().show(m);
}

const RigaCatalogoFiltro* RigaPerId(const CatalogoFiltri& c, int id) {
    for (const RigaCatalogoFiltro& r : c.filtri)
        if (r.IdFiltro == id) return &r;
    return nullptr;
}

double Finito(double v) {
    return std::isfinite(v) ? v : 0.0;
}

double Arrotonda2(double v) {
    return std::round(v * 100.0) / 100.0;
}

// The slot's cell as the page holds a strip (the frame id only on product
// line 2, as the catalogue lookup gives it).
void StrisciaDaSlot(StrisciaBanco& s, const CellaFiltro& c) {
    s.idCella = c.IdFiltro;
    s.dim1 = c.Larghezza;
    s.dim2 = c.Altezza;
    s.tel1 = c.IngombroLarghezza;
    s.tel2 = c.IngombroAltezza;
    s.profondita = c.Profondita;
    s.profTelaio = c.ProfonditaTelaio;
    s.ruotata = c.Ruotata != 0;
    s.idTelaio = GetLineaProdotto() == 2 ? c.IdTelaio : 0;
    s.nomeBlocco = c.NomeBlocco;
    s.codicePrezzo = c.CodicePrezzo;
    s.codice = c.CodiceTelaio;
    s.pesoFiltro = c.PesoFiltro;
}

void SelezionaId(ComboCelle& combo, int id) {
    for (size_t i = 0; i < combo.voci.size(); ++i)
        if (combo.voci[i].second == id) {
            combo.selezione = int(i);
            return;
        }
}

} // namespace

// ---- Texts and candidates --------------------------------------------------------------

QString TestoCellaBanco(const RigaCatalogoFiltro& r, bool ruotata) {
    return ruotata ? QStringLiteral("%1 X %2 X %3").arg(r.DimB).arg(r.DimA).arg(r.DimC)
                   : QStringLiteral("%1 X %2 X %3").arg(r.DimA).arg(r.DimB).arg(r.DimC);
}

QString NomeBloccoRuotato(const QString& nome, int primo, int secondo) {
    const int u = nome.indexOf(QLatin1Char('_'));
    if (u < 0) return nome;
    const int x1 = nome.indexOf(QLatin1Char('X'));
    const int x2 = x1 < 0 ? -1 : nome.indexOf(QLatin1Char('X'), x1 + 1);
    const QString resto = x2 < 0 ? QString() : nome.mid(x2);
    return QStringLiteral("%1%2X%3%4").arg(nome.left(u + 1)).arg(primo).arg(secondo).arg(resto);
}

std::vector<const RigaCatalogoFiltro*> CelleCandidate(const CatalogoFiltri& catalogo,
                                                      const CondizioneCelle& c) {
    std::vector<const RigaCatalogoFiltro*> out;
    for (const RigaCatalogoFiltro& r : catalogo.filtri) {
        if (r.Tipo != c.tipo || r.Efficienza != c.efficienza) continue;
        if (c.dimA >= 0 && r.DimA != c.dimA) continue;
        if (c.dimB >= 0 && r.DimB != c.dimB) continue;
        out.push_back(&r);
    }
    return out;
}

int ComboCelle::idSelezionato() const {
    return selezione >= 0 && selezione < int(voci.size()) ? voci[size_t(selezione)].second : 0;
}

QString ComboCelle::testoSelezionato() const {
    return selezione >= 0 && selezione < int(voci.size()) ? voci[size_t(selezione)].first : QString();
}

// ---- The page ----------------------------------------------------------------------------

CDlgDimFiltriModel::CDlgDimFiltriModel(CFiltri& sezione, const ConfigurazioneBanco& iniziale)
    : sezione_(sezione), iniziale_(iniziale) {
    principale.righe = short(iniziale.righePrincipali);
    principale.colonne = short(iniziale.colonnePrincipali);
    aggiuntiva.righe = short(iniziale.righeAggiuntive);
    aggiuntiva.colonne = short(iniziale.colonneAggiuntive);
    extra.righe = short(iniziale.righeExtra);
    extra.colonne = short(iniziale.colonneExtra);
}

bool CDlgDimFiltriModel::ConStrisciaExtra() const {
    return sezione_.ModoStrisciaExtra != 0 || sezione_.CellaExtra.Numero > 0;
}

bool CDlgDimFiltriModel::ConCellaExtra() const {
    return sezione_.CellaExtra.Numero > 0 || iniziale_.idExtra > 0 ||
           (extra.colonne > 0 && aggiuntiva.righe > 0);
}

bool CDlgDimFiltriModel::CaricaCellaFiltro(ComboCelle& combo,
                                           const std::optional<CondizioneCelle>& condizione, bool ruotata) {
    const QString prima = combo.testoSelezionato();
    combo.voci.clear();
    combo.selezione = -1;
    const std::shared_ptr<const CatalogoFiltri> catalogo = CatalogoFiltriCondiviso();
    if (!catalogo || catalogo->filtri.empty()) {
        Messaggio(QStringLiteral("Impossibile caricare le informazioni sulle dimensioni delle celle!"));
        return false;
    }
    const CondizioneCelle c = condizione ? *condizione : CondizioneCelle{sezione_.Tipo, sezione_.Efficienza};
    for (const RigaCatalogoFiltro* r : CelleCandidate(*catalogo, c))
        combo.voci.emplace_back(TestoCellaBanco(*r, ruotata), r->IdFiltro);
    if (combo.voci.empty()) return true;
    combo.selezione = 0;
    for (size_t i = 0; i < combo.voci.size(); ++i)
        if (!prima.isEmpty() && combo.voci[i].first == prima) {
            combo.selezione = int(i);
            break;
        }
    return true;
}

bool CDlgDimFiltriModel::CaricaCella(StrisciaBanco& s, int id) {
    const std::shared_ptr<const CatalogoFiltri> catalogo = CatalogoFiltriCondiviso();
    const RigaCatalogoFiltro* r = catalogo ? RigaPerId(*catalogo, id) : nullptr;
    if (!r) {
        Messaggio(QStringLiteral("Impossibile caricare le informazioni sulla cella selezionata!"));
        return false;
    }
    s.idCella = r->IdFiltro;
    s.dim1 = r->DimB;
    s.dim2 = r->DimA;
    s.tel1 = r->TelaioTrovato ? r->DimBTel : 0;
    s.tel2 = r->TelaioTrovato ? r->DimATel : 0;
    if (s.ruotata) {
        std::swap(s.dim1, s.dim2);
        std::swap(s.tel1, s.tel2);
    }
    s.profondita = r->DimC;
    s.profTelaio = r->TelaioTrovato ? r->DimCTel : 0;
    s.codicePrezzo = r->CodicePrezzo;
    s.codice = r->TelaioTrovato ? r->Codice : QString();
    s.pesoFiltro = r->PesoFiltro;
    s.idTelaio = GetLineaProdotto() == 2 ? r->IdDimTelaio : 0;
    s.nomeBlocco = s.ruotata ? NomeBloccoRuotato(r->NomeBlocco, s.dim1, s.dim2) : r->NomeBlocco;
    return true;
}

void CDlgDimFiltriModel::CaricaSelezione(ComboCelle& combo, StrisciaBanco& s) {
    const int id = combo.idSelezionato();
    if (id > 0) CaricaCella(s, id);
}

bool CDlgDimFiltriModel::RiempiAggiuntivo() {
    if (!HaAggiuntivo()) {
        comboAggiuntivo.voci.clear();
        comboAggiuntivo.selezione = -1;
        comboAggiuntivo.abilitata = false;
        return false;
    }
    CondizioneCelle c{sezione_.Tipo, sezione_.Efficienza};
    if (aggiuntiva.colonne > 0)
        c.dimA = principale.dim2;
    else
        c.dimB = principale.dim1;
    CaricaCellaFiltro(comboAggiuntivo, c, aggiuntiva.ruotata);
    comboAggiuntivo.abilitata = !comboAggiuntivo.voci.empty();
    return comboAggiuntivo.abilitata;
}

bool CDlgDimFiltriModel::RiempiExtra(int primo, int secondo) {
    const bool righe = extra.righe > 0, colonne = extra.colonne > 0;
    if (righe == colonne) {
        comboExtra.voci.clear();
        comboExtra.selezione = -1;
        comboExtra.abilitata = false;
        abilita9 = abilita6 = false;
        return false;
    }
    CondizioneCelle c{sezione_.Tipo, sezione_.Efficienza};
    if (righe) {
        c.dimA = secondo;
        c.dimB = primo;
        abilita9 = false;
        abilita6 = true;
    } else {
        c.dimA = primo;
        c.dimB = secondo;
        abilita9 = true;
        abilita6 = false;
    }
    CaricaCellaFiltro(comboExtra, c, extra.ruotata);
    comboExtra.abilitata = !comboExtra.voci.empty();
    return comboExtra.abilitata;
}

void CDlgDimFiltriModel::RiempiExtraDaStato() {
    RiempiExtra(aggiuntiva.dim1, aggiuntiva.dim2);
}

void CDlgDimFiltriModel::DaSezione() {
    const CellaFiltro& c0 = sezione_.Celle[0];
    const CellaFiltro& c1 = sezione_.Celle[1];
    aggiuntiva.righe = short(c1.Righe);
    aggiuntiva.colonne = short(c1.Colonne);
    int righe = c0.Righe - c1.Righe;
    // The stored total holds the extra rows of an extra cell.
    if (sezione_.CellaExtra.Numero > 0) righe -= sezione_.CellaExtra.Righe;
    principale.righe = short(std::max(0, righe));
    principale.colonne = short(std::max(0, c0.Colonne - c1.Colonne));
}

void CDlgDimFiltriModel::DerivaExtra() {
    const int totRighe = sezione_.Celle[0].Righe, totColonne = sezione_.Celle[0].Colonne;
    const int nAgg = sezione_.Celle[1].Numero;
    const int ar = sezione_.Celle[1].Righe, ac = sezione_.Celle[1].Colonne;
    extra.righe = extra.colonne = 0;
    if (ac > 0 && totRighe * ac < nAgg)
        extra.righe = short(ac);
    else if (sezione_.CellaExtra.Righe == 1)
        extra.righe = 1;
    if (ar > 0 && totColonne * ar < nAgg) extra.colonne = short(ar);
}

void CDlgDimFiltriModel::SvuotaSlot(int slot) {
    CellaFiltro& c = sezione_.Celle[size_t(slot)];
    c.NomeBlocco.clear();
    c.Altezza = c.Larghezza = c.Profondita = 0;
    c.IngombroAltezza = c.IngombroLarghezza = c.ProfonditaTelaio = 0;
    c.Ruotata = 0;
    c.IdFiltro = 0;
    c.IdTelaio = 0;
    c.Numero = 0;
}

void CDlgDimFiltriModel::SlotDaStriscia(CellaFiltro& c, const StrisciaBanco& s, int id, int numero) const {
    c.NomeBlocco = s.nomeBlocco.left(50);
    c.Larghezza = short(s.dim1);
    c.Altezza = short(s.dim2);
    c.Profondita = short(s.profondita);
    c.IngombroLarghezza = short(s.tel1);
    c.IngombroAltezza = short(s.tel2);
    c.ProfonditaTelaio = short(s.profTelaio);
    c.Ruotata = s.ruotata ? 1 : 0;
    c.IdFiltro = id;
    c.IdTelaio = s.idTelaio;
    c.Numero = numero;
    c.CodicePrezzo = s.codicePrezzo;
    c.CodiceTelaio = s.codice;
    c.TestoDimensioni = QStringLiteral("%1 x %2 x %3").arg(s.dim1).arg(s.dim2).arg(s.profondita);
    c.PesoFiltro = s.pesoFiltro;
    if (s.idTelaio <= 0) {
        c.IngombroLarghezza = short(s.dim1);
        c.IngombroAltezza = short(s.dim2);
        c.ProfonditaTelaio = 0;
    }
}

void CDlgDimFiltriModel::SecondoStadio(int slot, const StrisciaBanco& s, int numero) {
    if (!sezione_.HasPrefiltro) return;
    const int profondita = sezione_.TipoPrefiltro == 1 ? 48 : 98;
    sezione_.LoadCellaFiltro(slot, s.dim1, s.dim2, profondita, numero, sezione_.EfficienzaPrefiltro,
                             sezione_.TipoPrefiltro);
}

// ---- Start-up ------------------------------------------------------------------------------

bool CDlgDimFiltriModel::OnInitDialog() {
    CFiltri& f = sezione_;
    abilita9 = abilita6 = false;
    comboExtra.abilitata = false;
    if (ConStrisciaExtra()) {
        if (f.CellaExtra.Numero > 0) {
            abilita9 = f.CellaExtra.Righe > 0;
            abilita6 = f.CellaExtra.Colonne > 0;
        } else {
            abilita6 = f.Celle[1].Righe > 0 && f.Celle[1].Colonne == 0;
            abilita9 = f.Celle[1].Colonne > 0 && f.Celle[1].Righe == 0;
        }
    }
    const bool letto = CaricaCellaFiltro(comboPrincipale, std::nullopt, f.Celle[0].Ruotata != 0);
    StrisciaDaSlot(principale, f.Celle[0]);
    SelezionaId(comboPrincipale, principale.idCella);
    aggiuntiva.righe = short(f.Celle[1].Righe);
    aggiuntiva.colonne = short(f.Celle[1].Colonne);
    if (HaAggiuntivo()) {
        aggiuntiva.ruotata = f.Celle[1].Ruotata != 0;
        RiempiAggiuntivo();
        if (f.Celle[1].IdFiltro > 0) {
            StrisciaDaSlot(aggiuntiva, f.Celle[1]);
            SelezionaId(comboAggiuntivo, aggiuntiva.idCella);
        } else if (!comboAggiuntivo.voci.empty()) {
            comboAggiuntivo.selezione = 0;
            CaricaSelezione(comboAggiuntivo, aggiuntiva);
        }
    } else {
        comboAggiuntivo.abilitata = false;
    }
    if (ConStrisciaExtra()) {
        if (f.CellaExtra.Numero > 0) {
            StrisciaDaSlot(extra, f.CellaExtra);
            extra.righe = short(f.CellaExtra.Righe);
            extra.colonne = short(f.CellaExtra.Colonne);
        } else if (iniziale_.righeExtra == 0 && iniziale_.colonneExtra == 0) {
            DerivaExtra();
        }
        const bool b9 = abilita9, b6 = abilita6;
        if (extra.righe > 0 || extra.colonne > 0) {
            RiempiExtra(f.CellaExtra.Numero > 0 && extra.dim1 > 0 ? extra.dim1 : aggiuntiva.dim1,
                        f.CellaExtra.Numero > 0 && extra.dim2 > 0 ? extra.dim2 : aggiuntiva.dim2);
            if (f.CellaExtra.Numero > 0) SelezionaId(comboExtra, extra.idCella);
        }
        abilita9 = b9;
        abilita6 = b6;
    } else {
        extra.righe = extra.colonne = 0;
    }
    offsetLaterale = f.OffsetYLaterale;
    offsetPianta = f.OffsetYPianta;
    if (!f.BancoModificato) f.EstrazioneLaterale = f.IsPortaRichiesta(false) ? 1 : 0;
    DaSezione();
    CalcolaBanco();
    return letto;
}

// ---- The bank computation ---------------------------------------------------------------------

bool CDlgDimFiltriModel::CalcolaBanco() {
    CFiltri& f = sezione_;
    RisultatoBanco r;
    const int mr = principale.righe, mc = principale.colonne;
    const int ar = aggiuntiva.righe, ac = aggiuntiva.colonne;
    const int er = extra.righe, ec = extra.colonne;
    const StrisciaBanco &p = principale, &a = aggiuntiva, &x = extra;

    const int celleAgg = ac > 0 ? ac * mr : ar * mc;
    double area = mr * mc * (p.dim1 * p.dim2 / 1e6) + celleAgg * (a.dim1 * a.dim2 / 1e6);
    const bool telaio = p.idTelaio > 0;
    const int p1 = telaio ? p.tel1 : p.dim1, p2 = telaio ? p.tel2 : p.dim2;
    const int a1 = telaio ? a.tel1 : a.dim1, a2 = telaio ? a.tel2 : a.dim2;
    double larghezza = mc * p1 / 1000.0 + ac * a1 / 1000.0;
    double altezza = mr * p2 / 1000.0 + ar * a2 / 1000.0;

    if (ConStrisciaExtra()) {
        const int totRighe = f.Celle[0].Righe, nAgg = f.Celle[1].Numero;
        if (ConCellaExtra()) {
            const int e1 = telaio ? x.tel1 : x.dim1, e2 = telaio ? x.tel2 : x.dim2;
            altezza += er * ((totRighe * ac < nAgg && ac > 0) ? e1 : e2) / 1000.0;
            larghezza += ec * e2 / 1000.0;
            area += (mr * ec + mc * er) * (x.dim1 * x.dim2 / 1e6);
        } else {
            if (telaio) {
                altezza += er * (x.tel2 != 0 ? x.tel2 : a.tel1) / 1000.0;
                larghezza += ec * (x.tel1 != 0 ? x.tel1 : a.tel2) / 1000.0;
            } else {
                altezza += er * a.dim1 / 1000.0;
                larghezza += ec * a.dim2 / 1000.0;
            }
            area += (mr * ec + mc * er) * (a.dim1 * a.dim2 / 1e6);
        }
    }
    r.area = Finito(area);
    r.larghezza = Finito(larghezza);
    r.altezza = Finito(altezza);
    if (!(r.larghezza * r.altezza > 0)) {
        risultato = r;
        stato.clear();
        return false;
    }
    r.calcolato = true;
    r.velocita = r.area > 0 ? Finito(f.GetPortata() / (r.area * 3600.0)) : 0.0;
    if (f.Offerta) {
        const double c = f.CBaseSect::GetPerditaCarico(0);
        r.perdita = c > 0 ? Finito(c) : 0.0;
        r.passaggioLarghezza = f.Offerta->GetBaseDouble(f.Posizione);
        r.passaggioAltezza = f.Offerta->GetAltezzaDouble(f.Posizione);
    }
    r.altezzaUtile = f.GetAltezzaUtileBanco();
    const double lmm = r.larghezza * 1000.0, hmm = r.altezza * 1000.0;
    stato = QString::asprintf(
        "%s\t%s %.2f m2\t%s %.2f m/s\tX: %.2f mm - Y: %.2f mm\t %.2f Pa\t%s %.0fx%.0f mm\t%s "
        "%.2f - %s %.2f",
        qUtf8Printable(Testo(700018, "Banco filtri:")), qUtf8Printable(Testo(700019, "Area:")), r.area,
        qUtf8Printable(Testo(700025, "Velocità:")), r.velocita, lmm, hmm, r.perdita,
        qUtf8Printable(Testo(700021, "Passaggio:")), r.passaggioLarghezza, r.passaggioAltezza,
        qUtf8Printable(Testo(700023, "Diff. X:")), Arrotonda2(r.passaggioLarghezza - lmm),
        qUtf8Printable(Testo(700022, "Diff. Y:")), Arrotonda2(r.passaggioAltezza - hmm));
    // Sizes are whole millimetres: compare them rounded so that a bank
    // exactly as wide as the passage fits.
    const double lr = std::round(lmm * 1000.0) / 1000.0, hr = std::round(hmm * 1000.0) / 1000.0;
    r.valido = r.passaggioLarghezza >= lr && hr <= r.altezzaUtile;
    if (r.valido) {
        f.AreaFiltrante = r.area;
        f.LarghezzaBanco = r.larghezza;
        f.AltezzaBanco = r.altezza;
        avviso.clear();
    } else {
        avviso = Testo(700008, "Il banco filtri non entra nel passaggio della sezione!");
    }
    risultato = r;
    return r.valido;
}

// ---- Controls ----------------------------------------------------------------------------------

void CDlgDimFiltriModel::OnRighePrincipali(int n) {
    principale.righe = short(std::max(0, n));
}

void CDlgDimFiltriModel::OnColonnePrincipali(int n) {
    principale.colonne = short(std::max(0, n));
}

void CDlgDimFiltriModel::OnRigheAggiuntive(std::optional<int> n) {
    aggiuntiva.righe = short(std::max(0, n.value_or(0)));
    if (aggiuntiva.righe > 0) aggiuntiva.colonne = 0;
    CalcolaBanco();
}

void CDlgDimFiltriModel::OnColonneAggiuntive(std::optional<int> n) {
    aggiuntiva.colonne = short(std::max(0, n.value_or(0)));
    if (aggiuntiva.colonne > 0) {
        aggiuntiva.righe = 0;
        if (RiempiAggiuntivo()) CaricaSelezione(comboAggiuntivo, aggiuntiva);
    }
    CalcolaBanco();
}

void CDlgDimFiltriModel::OnRigheExtra(std::optional<int> n) {
    extra.righe = short(std::max(0, n.value_or(0)));
    if (extra.righe > 0) extra.colonne = 0;
    CalcolaBanco();
}

void CDlgDimFiltriModel::OnColonneExtra(std::optional<int> n) {
    extra.colonne = short(std::max(0, n.value_or(0)));
    if (extra.colonne > 0) extra.righe = 0;
    CalcolaBanco();
}

void CDlgDimFiltriModel::AggiungiStriscia(bool righe) {
    aggiuntiva.righe = righe ? 1 : 0;
    aggiuntiva.colonne = righe ? 0 : 1;
    extra.righe = extra.colonne = 0;
    if (RiempiAggiuntivo()) CaricaSelezione(comboAggiuntivo, aggiuntiva);
    RiempiExtraDaStato();
    CalcolaBanco();
}

void CDlgDimFiltriModel::OnAggiungiRighe() {
    AggiungiStriscia(true);
}

void CDlgDimFiltriModel::OnAggiungiColonne() {
    AggiungiStriscia(false);
}

void CDlgDimFiltriModel::OnExtraRighe() {
    extra.righe = 1;
    extra.colonne = 0;
    if (aggiuntiva.colonne > 0) {
        if (RiempiExtra(aggiuntiva.dim1, aggiuntiva.dim2)) CaricaSelezione(comboExtra, extra);
    }
    abilita9 = true;
    abilita6 = false;
    CalcolaBanco();
}

void CDlgDimFiltriModel::OnExtraColonne() {
    extra.colonne = 1;
    extra.righe = 0;
    if (aggiuntiva.righe > 0) {
        const bool noto = extra.dim1 > 0 && extra.dim2 > 0;
        const bool trovate =
            RiempiExtra(noto ? extra.dim1 : aggiuntiva.dim1, noto ? extra.dim2 : aggiuntiva.dim2);
        if (trovate)
            CaricaSelezione(comboExtra, extra);
        else
            comboExtra.abilitata = false;
    }
    abilita9 = false;
    abilita6 = true;
    CalcolaBanco();
}

void CDlgDimFiltriModel::OnResetAggiuntivo() {
    aggiuntiva.righe = aggiuntiva.colonne = 0;
    extra.righe = extra.colonne = 0;
    SvuotaSlot(1);
    comboAggiuntivo.abilitata = false;
    comboExtra.abilitata = false;
    abilita9 = abilita6 = false;
    CalcolaBanco();
}

void CDlgDimFiltriModel::OnResetExtra() {
    extra.righe = extra.colonne = 0;
    comboExtra.voci.clear();
    comboExtra.selezione = -1;
    comboExtra.abilitata = false;
    if (!HaAggiuntivo()) abilita9 = abilita6 = false;
    if (aggiuntiva.righe == 1 && aggiuntiva.colonne == 0) abilita6 = true;
    CalcolaBanco();
}

void CDlgDimFiltriModel::OnComboPrincipale(int indice) {
    comboPrincipale.selezione = indice;
    if (principale.righe < 1 && principale.colonne < 1) return;
    CaricaSelezione(comboPrincipale, principale);
    RiempiAggiuntivo();
    if (HaAggiuntivo()) {
        CaricaSelezione(comboAggiuntivo, aggiuntiva);
        RiempiExtraDaStato();
    }
    CalcolaBanco();
}

void CDlgDimFiltriModel::OnComboAggiuntivo(int indice) {
    comboAggiuntivo.selezione = indice;
    if (!HaAggiuntivo()) return;
    CaricaSelezione(comboAggiuntivo, aggiuntiva);
    RiempiExtraDaStato();
    CalcolaBanco();
}

void CDlgDimFiltriModel::OnComboExtra(int indice) {
    comboExtra.selezione = indice;
    if (extra.righe > 0 || extra.colonne > 0) {
        CaricaSelezione(comboExtra, extra);
        CalcolaBanco();
    }
}

void CDlgDimFiltriModel::OnResetBanco() {
    CFiltri& f = sezione_;
    const ConfigurazioneBanco& i = iniziale_;
    f.Celle[0].Righe = i.righePrincipali + i.righeAggiuntive;
    f.Celle[0].Colonne = i.colonnePrincipali + i.colonneAggiuntive;
    f.Celle[1].Righe = i.righeAggiuntive;
    f.Celle[1].Colonne = i.colonneAggiuntive;
    principale.righe = short(i.righePrincipali);
    principale.colonne = short(i.colonnePrincipali);
    aggiuntiva.righe = short(i.righeAggiuntive);
    aggiuntiva.colonne = short(i.colonneAggiuntive);
    extra.righe = short(i.righeExtra);
    extra.colonne = short(i.colonneExtra);
    offsetLaterale = offsetPianta = 0;
    const int nPrinc = i.righePrincipali * i.colonnePrincipali;
    if (i.idPrincipale > 0 && CaricaCella(principale, i.idPrincipale)) {
        SlotDaStriscia(f.Celle[0], principale, i.idPrincipale, nPrinc);
        SecondoStadio(2, principale, nPrinc);
    }
    if (i.idAggiuntivo > 0) {
        if (CaricaCella(aggiuntiva, i.idAggiuntivo)) {
            const int n =
                (i.colonnePrincipali + i.colonneAggiuntive) * (i.righePrincipali + i.righeAggiuntive) -
                nPrinc;
            SlotDaStriscia(f.Celle[1], aggiuntiva, i.idAggiuntivo, n);
            f.Celle[1].Righe = i.righeAggiuntive;
            f.Celle[1].Colonne = i.colonneAggiuntive;
            SecondoStadio(3, aggiuntiva, n);
        }
    } else {
        SvuotaSlot(1);
        if (f.HasPrefiltro) SvuotaSlot(3);
    }
    if (i.idExtra > 0 && CaricaCella(extra, i.idExtra)) {
        const int n = i.righeExtra * i.colonnePrincipali + i.colonneExtra * i.righePrincipali;
        SlotDaStriscia(f.CellaExtra, extra, i.idExtra, n);
        f.CellaExtra.Righe = i.righeExtra;
        f.CellaExtra.Colonne = i.colonneExtra;
    }
    // The slots' cells restored above: the slot's counts stay those given.
    f.Celle[0].Righe = i.righePrincipali + i.righeAggiuntive;
    f.Celle[0].Colonne = i.colonnePrincipali + i.colonneAggiuntive;
    CaricaCellaFiltro(comboPrincipale, std::nullopt, principale.ruotata);
    SelezionaId(comboPrincipale, principale.idCella);
    RiempiAggiuntivo();
    SelezionaId(comboAggiuntivo, aggiuntiva.idCella);
    if (ConStrisciaExtra()) RiempiExtraDaStato();
    DaSezione();
    f.BancoModificato = 0;
    CalcolaBanco();
}

void CDlgDimFiltriModel::OnBancoStd() {
    CFiltri& f = sezione_;
    f.BancoModificato = 0;
    f.CalcBancoFiltrante();
    if (f.Celle[0].IdFiltro <= 0 && f.Celle[1].IdFiltro <= 0) {
        comboPrincipale.selezione = -1;
        comboAggiuntivo.selezione = -1;
    } else {
        StrisciaDaSlot(principale, f.Celle[0]);
        if (f.Celle[1].IdFiltro > 0 && f.Celle[1].Numero > 0) {
            StrisciaDaSlot(aggiuntiva, f.Celle[1]);
        } else {
            SvuotaSlot(1);
            if (f.HasPrefiltro) SvuotaSlot(3);
            aggiuntiva = StrisciaBanco();
        }
        DaSezione();
        CaricaCellaFiltro(comboPrincipale, std::nullopt, principale.ruotata);
        SelezionaId(comboPrincipale, principale.idCella);
        RiempiAggiuntivo();
        SelezionaId(comboAggiuntivo, aggiuntiva.idCella);
        extra.righe = extra.colonne = 0;
        if (ConStrisciaExtra()) {
            DerivaExtra();
            RiempiExtraDaStato();
        }
    }
    f.BancoModificato = 0;
    CalcolaBanco();
}

// ---- OK ------------------------------------------------------------------------------------------

bool CDlgDimFiltriModel::OnOK() {
    if (!CalcolaBanco()) {
        Messaggio(Testo(700008, "Il banco filtri non entra nel passaggio della sezione!"));
        return false;
    }
    CFiltri& f = sezione_;
    const int mr = principale.righe, mc = principale.colonne;
    const int ar = aggiuntiva.righe, ac = aggiuntiva.colonne;
    const int er = extra.righe, ec = extra.colonne;
    f.BancoModificato = 0;
    f.Celle[0].Righe = mr + ar;
    f.Celle[0].Colonne = mc + ac;
    f.Celle[1].Righe = ar;
    f.Celle[1].Colonne = ac;
    f.OffsetYLaterale = offsetLaterale;
    f.OffsetYPianta = offsetPianta;

    const bool conCellaExtra = ConStrisciaExtra() && extra.idCella > 0 && (er > 0 || ec > 0);
    const int nPrinc = mr * mc;
    int nAgg = (mc + ac) * (mr + ar) - nPrinc;
    if (ConStrisciaExtra() && !conCellaExtra) {
        if (er > 0)
            nAgg = (mr + ar) * (mc + (ac > 0 ? ac - 1 : 0) + er) - nPrinc;
        else if (ec > 0)
            nAgg = (mc + ac) * (mr + (ar > 0 ? ar - 1 : 0) + ec) - nPrinc;
    }
    const int nExtra = er > 0 ? er * mc : ec * mr;

    const int righeTot = f.Celle[0].Righe, colonneTot = f.Celle[0].Colonne;
    SlotDaStriscia(f.Celle[0], principale, principale.idCella, nPrinc);
    f.Celle[0].Righe = righeTot;
    f.Celle[0].Colonne = colonneTot;
    SecondoStadio(2, principale, nPrinc);
    if (HaAggiuntivo()) {
        const int id = aggiuntiva.idCella > 0 ? aggiuntiva.idCella : comboAggiuntivo.idSelezionato();
        SlotDaStriscia(f.Celle[1], aggiuntiva, id, nAgg);
        f.Celle[1].Righe = ar;
        f.Celle[1].Colonne = ac;
        SecondoStadio(3, aggiuntiva, nAgg);
        if (conCellaExtra) {
            SlotDaStriscia(f.CellaExtra, extra, 98, nExtra);
            f.CellaExtra.Righe = er;
            f.CellaExtra.Colonne = ec;
            f.Celle[0].Righe += er;
        } else {
            f.CellaExtra.IdFiltro = -1;
            f.CellaExtra.Numero = 0;
            f.CellaExtra.Righe = f.CellaExtra.Colonne = 0;
        }
    } else {
        f.Celle[1].Numero = 0;
    }
    if (f.HasPrefiltro) {
        f.Celle[2].Numero = nPrinc;
        f.Celle[2].Righe = f.Celle[0].Righe;
        f.Celle[2].Colonne = f.Celle[0].Colonne;
        f.Celle[3].Numero = HaAggiuntivo() ? nAgg : 0;
        f.Celle[3].Righe = ar;
        f.Celle[3].Colonne = ac;
    } else {
        for (size_t s : {size_t(2), size_t(3)}) {
            f.Celle[s].Numero = 0;
            f.Celle[s].Righe = f.Celle[s].Colonne = 0;
        }
    }
    f.BancoModificato = 1;
    return true;
}

// ---- The sheet -------------------------------------------------------------------------------------

ConfigurazioneBanco CDlgDimFiltriSheetModel::Configurazione(const CFiltri& f, const std::array<int, 6>& v,
                                                            const std::array<int, 3>& extra) {
    ConfigurazioneBanco c;
    c.righePrincipali = v[0] - v[2];
    c.colonnePrincipali = v[1] - v[3];
    c.righeAggiuntive = v[2];
    c.colonneAggiuntive = v[3];
    c.idPrincipale = v[4];
    c.idAggiuntivo = v[5];
    c.righeExtra = extra[0];
    c.colonneExtra = extra[1];
    c.idExtra = extra[2];
    if (f.ModoStrisciaExtra) {
        const int nAgg = f.Celle[1].Numero;
        if (v[0] * v[3] < nAgg) c.righeExtra = v[3];
        if (v[1] * v[2] < nAgg) c.colonneExtra = v[2];
    }
    return c;
}

CDlgDimFiltriSheetModel::CDlgDimFiltriSheetModel(CFiltri& primo, const std::array<int, 6>& valori,
                                                 CFiltri* secondo, const std::array<int, 6>& valoriSecondo,
                                                 const std::array<int, 3>& extra) {
    pagine_.push_back(std::make_unique<CDlgDimFiltriModel>(primo, Configurazione(primo, valori, extra)));
    if (secondo)
        pagine_.push_back(
            std::make_unique<CDlgDimFiltriModel>(*secondo, Configurazione(*secondo, valoriSecondo, {})));
    creata_.assign(pagine_.size(), 0);
    SetTitoli({}, {});
}

void CDlgDimFiltriSheetModel::SetTitoli(const QString& primo, const QString& secondo) {
    const std::array<QString, 2> dati{primo, secondo};
    for (size_t i = 0; i < pagine_.size(); ++i)
        titoli_[i] = dati[i].isEmpty() ? pagine_[i]->Sezione().GetNomeSezione(0) : dati[i];
}

bool CDlgDimFiltriSheetModel::OnInitDialog() {
    if (pagine_.empty() || Creata(0)) return !pagine_.empty();
    creata_[0] = 1;
    return pagine_[0]->OnInitDialog();
}

bool CDlgDimFiltriSheetModel::CreaPagina(int i) {
    if (i < 0 || i >= Pagine() || Creata(i)) return false;
    creata_[size_t(i)] = 1;
    pagine_[size_t(i)]->OnInitDialog();
    return true;
}

int CDlgDimFiltriSheetModel::OnOK() {
    bool ok = true;
    for (int i = 0; i < Pagine(); ++i)
        if (Creata(i)) ok = pagine_[size_t(i)]->OnOK() && ok;
    return ok ? IDOK : 0;
}

int CDlgDimFiltriSheetModel::OnCancel() {
    for (int i = 0; i < Pagine(); ++i)
        if (Creata(i)) pagine_[size_t(i)]->OnCancel();
    return IDOK;
}

} // namespace zan
