// The selection run, the first maker's search and its filter table, the ErP
// figure and the recalculation with clean filters.
#include "sections/fans/VentilSelezione.h"

#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "platform/ui/Notifier.h"
#include "sections/fans/FanLibrary.h"
#include "sections/fans/VentMandata.h"
#include "sections/framework/FanRefresh.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTypes.h"
#include "sections/framework/StartupTables.h"

#include <cmath>
#include <cstring>

namespace zan {

namespace {

// Messages and values of the run.
constexpr int kTestoNessunZiehl = 1161099; // no Ziehl-Abegg fan meets the working point
// The only use is in RicalcolaPotenza, where this series has its power taken straight from the
// record, without motor or inverter efficiency.
constexpr int kSerieZiehl2 = 2;            // the second maker's series with its own motors
constexpr double kRendimentoEta = 0.9;     // drive efficiency the ErP call is given

bool finito(double x) {
    return std::isfinite(x);
}

// A fraction given as 0 (none stated) counts as 100 %.
double frazione(double f) {
    // The isfinite test also turns an infinite value into 1, so callers can divide by the result
    // without a check of their own: 0.95 stays 0.95, while 0, a negative value and NaN give 1.
    return f > 0 && std::isfinite(f) ? f : 1.0;
}

// The figures a kept fan carries into the grid and the section: a record
// with one of them not a number is left out.
bool recordFinito(const infoFunzionamento& r) {
    return finito(r.kwfunz()) && finito(r.kwmcal()) && finito(r.ptotfu()) && finito(r.Pstafu()) &&
           finito(r.portfu()) && finito(r.Etafun()) && finito(r.RendimentoPlug()) && finito(r.dcaFun()) &&
           finito(r.LivelloMostrato());
}

// Copies a text into a fixed narrow field, cut to leave its terminator.
void copiaCampo(char* campo, std::size_t capienza, const QString& testo) {
    // The field is zeroed first and at most capienza - 1 bytes are copied, so the last byte stays
    // 0 whatever the length of the text. A field of 8 takes 7 characters of a longer text.
    std::memset(campo, 0, capienza);
    const QByteArray b = testo.toLatin1();
    std::memcpy(campo, b.constData(), std::min<std::size_t>(std::size_t(b.size()), capienza - 1));
}

} // namespace

// ---- Shared pieces of the run (first maker) -------------------------------------

// The series selection of the view; the section's series when nothing is selected.
int CVentilSelezione::SerieSelezionata() const {
    const int s = controlli.serie.Dato();
    return s >= 0 ? s : sezione_.SERIEVENTILATORE;
}

// Every run that ends without a fan comes through here. The motor goes as well, since
// RicalcolaPotenza and the choice of a fan take IdMotore -1 as having no motor.
void CVentilSelezione::SenzaVentilatoreScelto() {
    // While the unit loads, the stored row names the stored fan, which a
    // later load takes again: only the motor goes.
    if (!(sezione_.Offerta && sezione_.Offerta->InCaricamento)) sezione_.rigaselezionata = -1;
    sezione_.motore.IdMotore = -1;
}

// The run's early end: an empty grid, no drops, no fan, the run over.
void CVentilSelezione::FineSenzaSelezione(const QString& motivo) {
    // The reason is kept as text only; nothing is shown in a message box. The drops go back to 0,
    // below the limit of 1 under which OnCalcola computes them. Clearing calcoloInCorso is
    // essential, because OnCalcola refuses to start while it is set.
    motivoSenzaRicerca = motivo;
    griglia.SetRowCount(0);
    sezione_.perditeInterne = 0;
    SenzaVentilatoreScelto();
    calcoloInCorso = false;
    if (vista_) {
        vista_->RidisegnaGriglia();
        vista_->CursoreAttesa(false);
    }
}

// Builds the request for both the search and the clean filter recalculation, so the two ask the
// library under the same air conditions and differ only in pressure, designation and series.
fanlib::infoCalcoloVent CVentilSelezione::RichiestaComefri(double pressione, const QString& designazione,
                                                           const QString& serie) const {
    fanlib::infoCalcoloVent r{};
    const CVentMandata& s = sezione_;
    const COffer* o = s.Offerta;
    // Without a unit, or with an air pressure of 0 or less, standard pressure at sea level is
    // used.
    const double p = o && o->PressioneAria > 0 ? o->PressioneAria : 101325.0;
    // Each fan is asked for its own share of the flow: 10000 m3/h at 50 % asks for 5000.
    r.portata = s.portata * s.percVentilatore / 100.0;
    r.pressione = pressione;
    r.densita = p / ((s.temperaturaAria + 273.15) * 287.0);
    // The divisor is 293.15 K times the gas constant 287, so this is the density at 20 °C under
    // the same air pressure. 101325 Pa gives about 1.204 kg/m3.
    r.densita20 = p / 84134.05;
    const bool plug = s.GetValoreAccessorio(opzvent::GenereVentilatore) == opzvent::PlugFan;
    const bool ultima = o && s.Posizione == o->GetNumSezioni() - 1;
    // The inlet flag is 0 only for a fan that is not a plug fan and sits in the last section of
    // the unit. Without a unit it is 1.
    r.ingressoLibero = plug || !ultima ? 1 : 0;
    copiaCampo(r.designazione, sizeof r.designazione, designazione);
    copiaCampo(r.serie, sizeof r.serie, serie);
    return r;
}

// One pass of the first maker's search with a series code: the fans that
// pass the filters are appended to the result list. The library's count
// (below 0 a code; -1 when the library is not bound).
int CVentilSelezione::PassoComefri(const QString& serie) {
    // Both entry points are needed: calc_fan runs the search and get_working_data then reads its
    // results by index. The records must be read before calc_fan is called again, since the index
    // alone names the result.
    const fanlib::CalcFanFn calcFan = theFanLibrary.calc_fan;
    const fanlib::GetWorkingDataFn datiLavoro = theFanLibrary.get_working_data;
    if (!calcFan || !datiLavoro) return fanlib::kErrNonAperto;
    CVentMandata& s = sezione_;
    const int k = s.GetValoreAccessorio(opzvent::GenereVentilatore);
    const int limite = k == opzvent::PlugFan ? 1120 : 1000;
    const bool linea2 = GetLineaProdotto() == 2;
    const fanlib::infoCalcoloVent richiesta = RichiestaComefri(s.pressioneTotale, QString(), serie);
    const int n = calcFan(&richiesta);
    if (n < 0) return n;
    // Neighbouring results of one diameter are reduced to the first one kept, which relies on the
    // library returning them side by side. With 500, 500, 560 the second 500 is dropped. A record
    // refused by a filter does not count, so a later one of its size can still be taken. Being
    // local, the value starts afresh in a second pass, which may therefore list a diameter again.
    int ultimoDiametro = -1; // no fan kept yet in this pass
    for (int i = 0; i < n; ++i) {
        infoFunzionamento r;
        // A record that cannot be read is skipped and does not end the pass.
        if (datiLavoro(r.Dati(), i) < 0) continue;
        if (!recordFinito(r)) continue;
        const int D = r.Diametro();
        const QString tel = r.TelStd().trimmed();
        if (linea2) {
            bool standard = false;
            for (const VentModelInfo& m : s.modelliStd)
                if (m.Descrizione == r.Designazione() && m.GIRIMIN <= r.NFunzi()) standard = true;
            if (!standard) continue;
        } else {
            if (IsEsclusoVentilatore(r.CodiceArticolo())) continue;
            if (D < 0 || D > limite || D == ultimoDiametro) continue;
            if (tel == QLatin1String("-") || tel == QLatin1String("B")) continue;
            if (k == opzvent::PlugFan && !tel.contains(QLatin1String("S4"))) continue;
            if (D == 710 && tel == QLatin1String("T2")) continue;
            // Only the second pass of this fan kind asks for NTH or NTB, so the lower limit of 500
            // leaves the smaller sizes to the series of the first pass.
            if (k == opzvent::Housed147 && (serie == QLatin1String("NTH") || serie == QLatin1String("NTB")) &&
                D < 500)
                continue;
            if (tel == QLatin1String("T7D") || tel == QLatin1String("T27D") || tel == QLatin1String("T37D"))
                continue;
        }
        // Set only once every filter is passed; setting it earlier would let a refused record hide
        // the next one of the same diameter.
        ultimoDiametro = D;
        auto kept = std::make_unique<infoFunzionamento>();
        *kept = r;
        // The coefficients go into the list's own copy, before ownership passes to risultati.
        s.GetCoeffEurovent(*kept, -1);
        risultati.push_back(std::move(kept));
    }
    // This is the number the library found, not the number kept. A positive count can therefore go
    // with an empty list, and callers may read only its sign.
    return n;
}

// ---- The selection run ------------------------------------------------------------

void CVentilSelezione::OnCalcola() {
    // The flag keeps a run from starting inside another, for example through a control changed on
    // the way. Each exit after this line has to clear it, or no later run would start.
    if (!theFanRefresh || calcoloInCorso) return;
    CVentMandata& s = sezione_;
    calcoloInCorso = true;
    // Stays -1 until a search really begins, so a run that ended early can be told from one that
    // searched and found nothing.
    pressioneRicerca = -1;
    motivoSenzaRicerca.clear();
    if (vista_) vista_->CursoreAttesa(true);
    LeggiControlli();

    // The fan arrangement.
    COffer* o = s.Offerta;
    // numDoppio and percVentilatore are set together here. 0 goes with one fan at 100 %, 1 with a
    // fixed 50 % each, and 2 with the share entered in PERCDOPPIOVENT. The B variant keeps 100 %,
    // as it is a single fan in the request.
    if (o && o->TipoCostruzione == 2) {
        if (Opzione(opzvent::VarianteDoppio) == 508) {
            s.numDoppio = 0;
            s.varianteB = true;
            s.percVentilatore = 100;
        } else {
            s.numDoppio = 1;
            s.varianteB = false;
            s.percVentilatore = 50;
        }
    } else if (Opzione(opzvent::Gemellare) == opzvent::UnVentilatore) {
        s.numDoppio = 0;
        s.varianteB = false;
        s.percVentilatore = 100;
    } else {
        s.percVentilatore = s.PERCDOPPIOVENT;
        s.numDoppio = 2;
        s.varianteB = false;
        // Option 582 holds the share between 50 and 100: 120 becomes 100, 30 becomes 50 and 70
        // stays. The control's text is corrected before LeggiControlli reads the controls again,
        // otherwise the refused figure would come back.
        if (Opzione(opzvent::Gemellare) == 582 && (s.percVentilatore > 100 || s.percVentilatore < 50)) {
            const bool sopra = s.percVentilatore > 100;
            s.percVentilatore = sopra ? 100 : 50;
            s.PERCDOPPIOVENT = s.percVentilatore;
            controlli.SetTesto(ctlvent::Percentuale, sopra ? QStringLiteral("100") : QStringLiteral("50"));
            LeggiControlli();
        }
    }

    // This has to come before the fan kind is read into k below, since a kind this line does not
    // offer is replaced here.
    if (GetLineaProdotto() == 2) {
        s.LoadModelliStd();
        const int k = Opzione(opzvent::GenereVentilatore);
        if (k != opzvent::PlugFan && k != opzvent::Housed147) Imposta(opzvent::GenereVentilatore, 147);
    }

    // Option 211 is locked only when the maker is not 3 and the motor kind is 154 or 172.
    const int motore = Opzione(opzvent::GenereMotore);
    if (s.ditta == 3 || (motore != 154 && motore != 172))
        Sblocca(211);
    else
        Blocca(211);
    Regola176(Opzione(176));

    // The old result is invalidated ahead of all the early ends, so none of them leaves a former
    // selection marked as valid. Valida returns to 1 only after a completed search.
    s.Valida = 0;
    SvuotaRisultati();

    const int k = Opzione(opzvent::GenereVentilatore);
    // A missing unit counts as having no machine. The return this leads to is what allows the code
    // after it to use o without a null test.
    const bool senzaMacchina = !o || o->GetNumeroMacchina(s.Posizione) == -1;
    // An air flow or a share that is not a finite number asks for no fan
    // either (the share is put back to one whole fan).
    const bool quotaFinita = std::isfinite(s.percVentilatore);
    if (!quotaFinita) s.percVentilatore = 100;
    // Taken together, the two conditions let motor kind 172 through only for a plug fan of maker
    // 3.
    if ((k != opzvent::PlugFan && motore == 172) ||
        (k == opzvent::PlugFan && s.ditta != 3 && motore == 172)) {
        FineSenzaSelezione(QStringLiteral("the maker offers no ATEX motor for this fan kind"));
        return;
    }
    if (senzaMacchina) {
        FineSenzaSelezione(QStringLiteral("the unit has no machine at the fan's position"));
        return;
    }
    // Written as a negated comparison so that NaN is refused along with 0 and negative flows.
    if (!(s.portata > 0) || !std::isfinite(s.portata) || !quotaFinita) {
        FineSenzaSelezione(QStringLiteral("the fan has no air flow"));
        return;
    }

    // A plate exchanger at the return position calculates again with the new fan.
    CBaseSect* recupero = o->PosRipresa != -1 ? o->GetSezione(o->PosRipresa) : nullptr;
    const bool conRecupero = recupero && recupero->IdSezione == SezRecuperatoreStatico;
    if (conRecupero) {
        recupero->DaAggiornare = 1;
        Avvisa1036();
    }

    // Drops of 1 or more are taken as they stand; only smaller ones are computed. The negated test
    // below refuses a negative result and also NaN.
    if (s.perditeInterne < 1) {
        const double perdite = s.CalcPerditeLinea();
        MostraValori();
        if (!(perdite >= 0)) {
            FineSenzaSelezione(QStringLiteral("the pressure drops of the fan's line cannot be computed"));
            return;
        }
        controlli.SetTesto(ctlvent::PerditeInterne, QString::asprintf("%d", s.perditeInterne));
    }

    s.prezzoVentilatore = COleCurrency(-1, -1);
    if (conRecupero && vista_) vista_->InviaHint(1100, false);

    // The drops of the line, the useful static pressure and the extra pressure add up: 250 + 400 +
    // 50 asks for 700 Pa.
    s.pressioneTotale = double(s.perditeInterne) + s.staticautile + double(s.extrapress);
    // Adds the velocity pressure in the section, 0.6 being half an air density of 1.2. The sides
    // are in mm, hence the 1e6. 7200 m3/h through 1000 x 1000 mm is 2 m/s and adds 2.4 Pa. An area
    // of 0 adds nothing and avoids the division.
    if (s.tipoVentSel == 3 && s.ditta == 0) {
        const double area = double(o->GetBase(s.Posizione)) * double(o->GetAltezza(s.Posizione)) / 1e6;
        if (area > 0) {
            const double v = s.portata / 3600.0 / area;
            s.pressioneTotale += 0.6 * v * v;
        }
    }
    // A pressure asked that is not a finite number: no search, no figure kept.
    if (!std::isfinite(s.pressioneTotale)) {
        s.pressioneTotale = 0;
        FineSenzaSelezione(QStringLiteral("the pressure asked of the fan is not a number"));
        return;
    }

    if (vista_) vista_->CursoreAttesa(true);
    MostraValori();
    SvuotaRisultati();
    // A provisional value for the run; OnSceltaVentilatore replaces it with GetQuotaSerrandaStd
    // once a fan is taken.
    s.quotaSerranda = s.tipoVentSel == opzvent::PlugFan && s.ditta == 3 ? 150 : 140;
    griglia.SetRowCount(0);

    // With a test database the messages are left out, so a run does not wait for someone to answer
    // them.
    const bool test = o->DatabaseTest;
    pressioneRicerca = s.pressioneTotale;
    if (s.ditta == 3) {
        // The empty designation searches without naming a model. Finding nothing ends the run but,
        // unlike FineSenzaSelezione, keeps the computed drops, since the input itself was good.
        CercaModelloZiehl(s.pressioneTotale, QString());
        if (risultati.empty()) {
            SenzaVentilatoreScelto();
            calcoloInCorso = false;
            if (vista_) vista_->CursoreAttesa(false);
            if (!test) MessageBox(theTextTable.Text(kTestoNessunZiehl), {}, MsgButtons::Ok, MsgIcon::Warning);
            return;
        }
    } else {
        // Fan kind 147 is searched in two series whose fans share one list: TPF then NTH, or THB
        // then NTB for the B variant. A first pass with 0 fans still goes on to the second; only a
        // negative code stops it.
        int n = PassoComefri(GetSerieComefri(QString()));
        if (n >= 0 && k == opzvent::Housed147)
            n = PassoComefri(s.varianteB ? QStringLiteral("NTB") : QStringLiteral("NTH"));
        if (n < 0) {
            // A failed pass leaves no fan of either pass.
            SvuotaRisultati();
            SenzaVentilatoreScelto();
            calcoloInCorso = false;
            if (vista_) vista_->CursoreAttesa(false);
            if (!test)
                MessageBox(QString::asprintf("Errore %ld", long(n)), {}, MsgButtons::Ok, MsgIcon::Error);
            return;
        }
    }

    // Also reached when the first maker's filters left no fan: the run counts as valid with an
    // empty grid.
    s.Valida = 1;
    RiempiGriglia();
    // No fan listed: none stays chosen.
    if (griglia.rowCount() == 0) SenzaVentilatoreScelto();
    MostraValori();
    grigliaRiempita = true;
    calcoloInCorso = false;
    if (vista_) {
        vista_->MostraControlli();
        vista_->CursoreAttesa(false);
    }
}

// ---- The filter table -------------------------------------------------------------

bool CVentilSelezione::IsEsclusoVentilatore(const QString& codiceArticolo) const {
    // Only rows of the same maker and series count. A row naming the article decides at once.
    // Otherwise the last row read decides: after a row with INCLUDI set, an article not listed is
    // excluded, and after a row with 0 it is allowed. If A and B are listed with INCLUDI 1, C is
    // excluded; if only A is listed with 0, A is excluded and C stays. With no rows nothing is
    // excluded.
    const int m = sezione_.ditta;
    const int serie = SerieSelezionata();
    bool risposta = false;
    for (const infoCfgEscludiVent& r : theTabelleAvvio().EscludiVent()) {
        if (r.DITTA != m || r.SERIE != serie) continue;
        risposta = r.INCLUDI != 0;
        if (r.CODVENTINGRIGLIA == codiceArticolo) return r.INCLUDI == 0;
    }
    return risposta;
}

// ---- The series code --------------------------------------------------------------

QString CVentilSelezione::GetSerieComefri(const QString& designazione) const {
    // The search passes an empty designation and gets the main series of the fan kind. The
    // recalculation passes the chosen fan's designation, because a fan of kind 147 may come from
    // the second pass and must be sought again in NTH or NTB, not TPF or THB.
    const CVentMandata& s = sezione_;
    if (s.ditta != 0) return {};
    const bool b = s.varianteB;
    switch (s.GetValoreAccessorio(opzvent::GenereVentilatore)) {
    case opzvent::PlugFan:
        return QStringLiteral("NPA");
    case opzvent::Housed147:
        if (designazione.contains(QLatin1String("NTH")) || designazione.contains(QLatin1String("NTB")))
            return b ? QStringLiteral("NTB") : QStringLiteral("NTH");
        return b ? QStringLiteral("THB") : QStringLiteral("TPF");
    case opzvent::Kind437:
        return b ? QStringLiteral("TZB") : QStringLiteral("TZF");
    case opzvent::Kind481:
        return b ? QStringLiteral("NTB") : QStringLiteral("NTH");
    default:
        return b ? QStringLiteral("TLB") : QStringLiteral("TLZ");
    }
}

// ---- The ErP figure ---------------------------------------------------------------

void CVentilSelezione::CalcolaErP(infoFunzionamento* record, bool aggiornaGriglia) {
    // Only the first maker's records are rated, and only if the library offers the call. The
    // library takes efficiencies in percent: 0.92 is passed as 92, and a missing or unusable one
    // as 100. The outcome is stored as the year 2015 or 0, which the energy text shows only when
    // above 0.
    const CVentMandata& s = sezione_;
    if (s.ditta != 0 || !record || !theFanLibrary.get_erp) return;
    const double em = s.motore.rendimentoMotore, ei = s.motore.rendimentoInverter;
    const double A = em > 0 && std::isfinite(em) ? em * 100.0 : 100.0;
    const double B = ei > 0 && std::isfinite(ei) ? ei * 100.0 : 100.0;
    const bool plug = s.GetValoreAccessorio(opzvent::GenereVentilatore) == opzvent::PlugFan;
    double complessivo = 0;
    fanlib::ErpRendimenti rendimenti{};
    fanlib::ErpEsiti esiti{};
    unsigned char blocco3[fanlib::kErpBlocco3] = {};
    unsigned char blocco4[fanlib::kErpBlocco4] = {};
    theFanLibrary.get_erp(record->Dati(), record->Dati(), A, kRendimentoEta, B, A, plug ? 2 : 1,
                          record->NFunzi(), 0, 0, s.motore.kw, &complessivo, &rendimenti, &esiti, blocco3,
                          blocco4);
    record->Setmaxqui(esiti.valori[fanlib::kErpConforme2015] == 1 ? 2015 : 0);
    const int riga = s.rigaselezionata;
    if (aggiornaGriglia && riga >= 0 && griglia.rowCount() >= riga && griglia.colCount() >= 37)
        griglia.SetValue(riga, 37, QString::number(record->maxqui()));
}

// ---- The recalculation with clean filters -----------------------------------------

void CVentilSelezione::RicalcolaPotenza() {
    CVentMandata& s = sezione_;
    // The pressure of the selection with the medium filter drop exchanged for the clean one: 800 -
    // 150 + 70 gives 720 Pa.
    const double P = s.pressioneTotale - s.perditaFiltriMedi + s.perditaFiltriPuliti;
    risultatoSingolo.clear();
    const double em = s.motore.rendimentoMotore;
    const double ed = frazione(s.motore.rendimentoTrasmissione);
    const double ei = frazione(s.motore.rendimentoInverter);
    const bool conMotore = s.motore.IdMotore != -1;
    double potenza = 0;
    if (s.ditta == 0) {
        const fanlib::CalcFanFn calcFan = theFanLibrary.calc_fan;
        const fanlib::GetWorkingDataFn datiLavoro = theFanLibrary.get_working_data;
        // Zeroed before the library is used, so each early return below leaves 0 and not the
        // figure of the former fan.
        s.potenzaFiltriPuliti = 0;
        if (!calcFan || !datiLavoro) return;
        const QString designazione = s.datiFunzionamento.Designazione().left(30);
        const fanlib::infoCalcoloVent r = RichiestaComefri(P, designazione, GetSerieComefri(designazione));
        if (calcFan(&r) < 1) return;
        infoFunzionamento nuovo;
        if (datiLavoro(nuovo.Dati(), 0) < 0) return;
        const double K = nuovo.kwfunz();
        // Shaft power becomes input power by dividing by each efficiency on the way. A plug fan
        // has no belt drive, so only motor and inverter count: 5 / 0.9 / 0.95 is about 5.85 kW.
        // The other kinds divide by the drive efficiency, and by the inverter only for motor kinds
        // 153 and 584. Motor efficiency has no default, so without it the power stays 0.
        if (conMotore && em > 0 && std::isfinite(K)) {
            if (s.GetValoreAccessorio(opzvent::GenereVentilatore) == opzvent::PlugFan)
                potenza = K / em / ei;
            else {
                potenza = K / em / ed;
                const int tipo = s.GetValoreAccessorio(opzvent::GenereMotore);
                if (tipo == 153 || tipo == 584) potenza /= ei;
            }
        }
    } else if (s.ditta == 3) {
        // The power margin is saved and put back after the search, so this recalculation leaves
        // the section's value as it was.
        const double margine = s.incrpotenza;
        const infoFunzionamento* r = CercaModelloZiehl(P, s.datiFunzionamento.Designazione());
        if (r && conMotore) {
            if (SerieSelezionata() == kSerieZiehl2)
                potenza = RoundTo(r->kwfunz(), 2);
            else if (em > 0)
                potenza = RoundTo(r->PotenzaElettrica() / ei, 2);
        }
        // Emptied only after the figures have been read from r, which may point to the record held
        // here.
        risultatoSingolo.clear();
        s.incrpotenza = margine;
    }
    // The power so far is that of one fan at its share of the flow; this scales it up to the full
    // flow. A share of 50 doubles it, and 80 multiplies it by 1.25. In the second case a share of
    // 100 is already the whole.
    const double quota = s.percVentilatore;
    if (s.numDoppio == 1 && quota > 0)
        potenza = potenza * 100.0 / quota;
    else if (s.numDoppio == 2 && quota > 0 && quota < 100)
        potenza = potenza * 2.0 * 50.0 / quota;
    s.potenzaFiltriPuliti = std::isfinite(potenza) ? potenza : 0.0;
}

} // namespace zan
