// The water coil's calculation: catalogue selection, geometry selection and
// direct calculation, the stored result and the common tail.
#include "sections/coils/BatteriaCalcolo.h"

#include "airprops/gas/Gas.h"
#include "components/coilcalc/CoilBlocks.h"
#include "components/coilcalc/CoilErrors.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "foundation/util/Text.h"
#include "offer/Offer.h"
#include "platform/db/Database.h"
#include "platform/ui/Hints.h"
#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "platform/ui/Notifier.h"
#include "sections/coils/BatteriaRichiesta.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/framework/SectionCatalogue.h"

#include <cmath>

namespace zan {

namespace {

using coilcalc::Richiesta;
using coilcalc::Risultati;
namespace ric = coilcalc::ric;
namespace ris = coilcalc::ris;

double Numero(const Risultati& r, int pos, double altrimenti = 0) {
    const std::optional<double> v = r[size_t(pos)].Numero();
    return v && std::isfinite(*v) ? *v : altrimenti;
}

QString N(double v, int decimali = 2) {
    return QString::number(v, 'f', decimali);
}

// The relative humidity of the inlet air: the wet-bulb kind converted.
double UmiditaIngresso(const CBatteriaSect& s, double pressionePa, int tipoUmidita) {
    if (tipoUmidita != 2) return s.Umgin;
    const CGas gas;
    const double p = coilcalc::PressioneBar(pressionePa);
    const double x = gas.GetHumidityRatioFromWetBulb(s.Umgin, s.Tgin, p) / 1000;
    return 100 * (pressionePa * x / 1000) / (gas.GetMolarMassRatio() + x) / gas.GetSaturationPressure(s.Tgin);
}

// The fluid side of a rescale by the ratio of the capacities: the flow
// (second fluid value kind 0) or the fluid outlet follows, and the drop.
void RiscalaFluido(CBatteriaSect& s, double r, int tipoSecondoFluido) {
    if (tipoSecondoFluido == 0) {
        s.PortataLiq *= r;
    } else {
        const double salto = std::abs(s.Tlin - s.TLOUT1) * r;
        s.TLOUT1 = RoundTo(s.IsRaffreddamento() ? s.Tlin + salto : s.Tlin - salto, 1);
    }
    s.DpLiq *= r;
}

class Calcolo {
public:
    Calcolo(CBatteriaSect& s, SelezioniBatteria& sel, IVistaBatteria* vista, const OpzioniCalcoloBatteria& o)
        : s_(s), sel_(sel), v_(vista ? *vista : senzaVista_), o_(o) {}

    EsitoCalcoloBatteria Esegui();

private:
    EsitoCalcoloBatteria Catalogo();
    EsitoCalcoloBatteria Geometria();
    EsitoCalcoloBatteria FallimentoDiretto();
    void Coda();

    bool Chiama() {
        coilcalc::PresetMancanti(ris_);
        coilcalc::BloccoErrore errore{};
        const bool riuscita = coilcalc::theCoilComponent().Calcola(r_, ris_, errore) != 0;
        if (o_.codiceErrore) *o_.codiceErrore = riuscita ? 0 : coilcalc::CodiceErrore(ris_);
        return riuscita;
    }
    void Riempi() {
        r_ = {};
        v_.RegolaAlette(sel_, s_);
        FillDatiCalcolo(s_, sel_, r_, &v_);
    }
    void Aggiorna() {
        RiportaSelezioni(s_, sel_);
        v_.AggiornaControlli(sel_, s_);
    }
    void CambiaGeometria(int g) {
        const int prima = sel_.geometria;
        s_.TipoBatt = short(g);
        sel_.geometria = g;
        v_.CambioGeometria(prima, sel_, s_);
    }
    bool ModoTest() const { return s_.Offerta && s_.Offerta->TestMode; }
    void Box(int testo) const {
        if (!ModoTest()) MessageBox(theTextTable.Text(testo), {}, MsgButtons::Ok, MsgIcon::Warning);
    }
    void Avvisa1036() const { SendMessage(msg::RefreshUnitView); }
    void Traccia(const QString& riga) const {
        if (o_.traccia) o_.traccia->append(riga);
    }
    void ResetPrezzo() const {
        if (s_.Offerta) s_.Offerta->ResetPrezzo();
    }
    double Pressione() const { return s_.Offerta ? s_.Offerta->PressioneAria : 101325; }
    // The catalogue could not be read: the box names the database's reason,
    // the coil is left not calculated.
    EsitoCalcoloBatteria ErroreCatalogo(db::HResult hr) {
        const std::optional<db::ErrorInfo> info = db::takeErrorInfo();
        const QString causa =
            info && !info->description.isEmpty() ? info->description : db::resultCodeMessage(hr);
        QString testo = theTextTable.Text(39700);
        ReplaceText(QStringLiteral("(V1)"), testo, causa);
        if (!ModoTest()) MessageBox(testo, {}, MsgButtons::Ok, MsgIcon::Error);
        Traccia(QStringLiteral("catalogue: database error: %1").arg(causa));
        s_.Ranghi = 0;
        Avvisa1036();
        return EsitoCalcoloBatteria::ErroreDatabase;
    }
    // Puts the design target, the maximum drop (or circuits) and the two kinds back.
    void RipristinaProgetto(const DatiBatteria& p) {
        s_.ValoreRichiesto = p.valore;
        s_.CIRCUITIDPMAX = p.circuitiDpMax;
        s_.TipoPotenza = short(p.tipoPotenza);
        s_.TipoCircuiti = short(p.tipoCircuiti);
        sel_.tipoProgetto = p.tipoPotenza - 1;
        sel_.tipoCircuiti = p.tipoCircuiti;
    }
    // The calculation-kind step of a cooling coil whose air leaves within
    // 0.5 K of the fluid: a finer kind, at most up to 2.
    bool AffinaTipoCalcolo() {
        if (s_.IdSezione != SezBatteriaFredda || !(s_.Tgout <= s_.Tlin + 0.5) || s_.TIPOCALCOLO == 2)
            return false;
        s_.TIPOCALCOLO = short(s_.TIPOCALCOLO == 0 ? 1 : 2);
        sel_.tipoCalcolo = s_.TIPOCALCOLO;
        r_[ric::TipoCalcolo] = s_.TIPOCALCOLO;
        v_.AggiornaControlli(sel_, s_);
        Traccia(QStringLiteral("calculation kind %1: outlet air %2 C within 0.5 K of the fluid")
                    .arg(s_.TIPOCALCOLO)
                    .arg(N(s_.Tgout)));
        return true;
    }

    CBatteriaSect& s_;
    SelezioniBatteria& sel_;
    IVistaBatteria senzaVista_;
    IVistaBatteria& v_;
    const OpzioniCalcoloBatteria& o_;
    Richiesta r_{};
    Risultati ris_;
    std::array<Risultati, 3> salvati_;
    double T_ = 0;
};

EsitoCalcoloBatteria Calcolo::Esegui() {
    // 1 to 3.
    s_.Ranghi = 0;
    s_.RisultatiAggiuntivi[0] = s_.RisultatiAggiuntivi[1] = 0;
    s_.CodiceCatalogo = 0;
    s_.CoeffValvola = s_.KvB = s_.DnB = s_.KvA = s_.DnA = 0;
    s_.TestoPerditaValvola.clear();
    s_.TestoValvola.clear();
    s_.MessaggioLimiti.clear();
    v_.MostraMessaggioLimiti(QString());
    v_.LeggiControlli(sel_, s_);
    s_.IdAvvisoCalcolo = 0;
    T_ = s_.ValoreRichiesto;
    r_ = {};
    coilcalc::PresetMancanti(ris_);
    for (Risultati& b : salvati_)
        b[ris::Prezzo] = coilcalc::Valore::DiNumero(coilcalc::kPrezzoAlternativeIniziale);
    // 4.
    if (sel_.tipoSelezione == 1 && GetLineaProdotto() == 2) return Catalogo();
    return Geometria();
}

EsitoCalcoloBatteria Calcolo::Catalogo() {
    // 1.
    if (!CheckDatiCalcolo(s_, sel_, &v_)) {
        v_.PulisciSigla();
        Avvisa1036();
        return EsitoCalcoloBatteria::ControlliFalliti;
    }
    // 2. The candidates of the machine, rows then circuits ascending.
    const db::Database& macchine = o_.macchine ? *o_.macchine : theCatalogoSezioni().Macchine();
    const int macchina = s_.Offerta ? s_.Offerta->GetNumeroMacchina(99) : 0;
    const bool perRanghi = sel_.tipoProgetto == 3;
    db::Statement st = macchine.prepare(
        perRanghi
            ? QStringLiteral("SELECT * FROM [SEZIONE BATTERIA] WHERE SECTTYPE = ? AND IDMACCHINA = ? AND "
                             "RANGHI >= ? AND MATALETTA = ? ORDER BY RANGHI, CIRCUITI")
            : QStringLiteral("SELECT * FROM [SEZIONE BATTERIA] WHERE SECTTYPE = ? AND IDMACCHINA = ? AND "
                             "MATALETTA = ? ORDER BY RANGHI, CIRCUITI"));
    const int aletta = s_.TipoAletta + 1;
    const bool legato =
        st.isValid() && (perRanghi ? st.bindAll({int(s_.IdSezione), macchina, std::nearbyint(T_), aletta})
                                   : st.bindAll({int(s_.IdSezione), macchina, aletta}));
    if (!legato) return ErroreCatalogo(db::kFail);
    bool riga = st.next();
    if (!riga && st.failed()) return ErroreCatalogo(st.result());
    // 3.
    if (!riga) {
        db::Statement tipo = macchine.prepare(QStringLiteral(
            "SELECT IDMACCHINA, SECTTYPE FROM [SEZIONE BATTERIA] WHERE SECTTYPE = ? AND IDMACCHINA = ?"));
        if (!tipo.isValid() || !tipo.bindAll({int(s_.IdSezione), macchina})) return ErroreCatalogo(db::kFail);
        const bool tipoPresente = tipo.next();
        if (!tipoPresente && tipo.failed()) return ErroreCatalogo(tipo.result());
        if (tipoPresente) {
            Traccia(QStringLiteral("catalogue: no coil of the machine fits"));
            s_.Sigla.clear();
            Aggiorna();
            s_.SetIdMessaggio(147410);
            v_.AggiornaTitolo();
            s_.Ranghi = 0;
            Avvisa1036();
            return EsitoCalcoloBatteria::NessunCandidato;
        }
        Traccia(QStringLiteral("catalogue: the machine has no coils of this type"));
        Coda();
        return EsitoCalcoloBatteria::SenzaCatalogo;
    }
    // 4.
    const DatiBatteria progetto = DatiDaSezione(s_, sel_);
    const bool raffreddamento = s_.IsRaffreddamento();
    // 5.
    for (int n = 1; riga; riga = st.next(), ++n) {
        // 5.1
        s_.MessaggioLimiti.clear();
        v_.MostraMessaggioLimiti(QString());
        DatiBatteria c;
        if (!LeggiCandidato(st, c)) {
            Traccia(QStringLiteral("candidate %1: row unreadable, skipped").arg(n));
            continue;
        }
        c.tipoPotenza = 4;
        c.tipoCircuiti = 1;
        DatiInSezione(c, s_, sel_);
        Aggiorna();
        QString voce = QStringLiteral("candidate %1: %2 %3 rows %4 circuits %5 x %6")
                           .arg(n)
                           .arg(NomeGeometria(c.geometria))
                           .arg(N(c.valore, 0))
                           .arg(N(c.circuitiDpMax, 0))
                           .arg(N(c.base1, 0))
                           .arg(N(c.alt1, 0));
        // 5.2 A candidate the checks refuse ends the run with the design put back.
        if (!CheckDatiCalcolo(s_, sel_, &v_)) {
            Traccia(voce + QStringLiteral(": input checks failed"));
            RipristinaProgetto(progetto);
            s_.Ranghi = 0;
            Aggiorna();
            v_.PulisciSigla();
            Avvisa1036();
            return EsitoCalcoloBatteria::ControlliFalliti;
        }
        // 5.3
        Riempi();
        for (int passo = 0;; ++passo) {
            // 5.4, 5.5 A failed call has no rows: the candidate is passed over.
            if (!Chiama()) {
                coilcalc::SegnaChiamataFallita(ris_);
                s_.Ranghi = 0;
                Traccia(voce +
                        QStringLiteral(": component failed (code %1)").arg(Numero(ris_, ris::CodiceErrore)));
            } else if (!s_.MemorizzaRisultato(ris_, true)) {
                s_.Ranghi = 0;
                Traccia(voce + QStringLiteral(": result incomplete"));
            }
            // 5.6
            if (s_.Ranghi <= 0) break;
            // 5.7
            const bool accettato =
                CandidatoAccettato(progetto.tipoPotenza, T_, raffreddamento, s_.Tgout, s_.Potenza);
            const QString figure = QStringLiteral(": outlet %1 C, %2 kW, fluid drop %3 kPa")
                                       .arg(N(s_.Tgout))
                                       .arg(N(s_.Potenza / coilcalc::kKcalhPerKw))
                                       .arg(N(s_.DpLiq, 1));
            if (!accettato) {
                Traccia(voce + figure + QStringLiteral(": rejected, target not met"));
                break;
            }
            if (progetto.tipoPotenza == 3) {
                RiscalaTemperatura(s_, T_, Pressione(), sel_.tipoUmidita, sel_.tipoSecondoFluido);
                Traccia(voce + figure +
                        QStringLiteral(": accepted, rescaled to %1 C (%2 kW)")
                            .arg(N(T_))
                            .arg(N(s_.Potenza / coilcalc::kKcalhPerKw)));
            } else if (progetto.tipoPotenza == 1 || progetto.tipoPotenza == 2) {
                const double Q = progetto.tipoPotenza == 2 ? coilcalc::KwInKcalh(T_) : T_;
                RiscalaPotenza(s_, Q, Pressione(), sel_.tipoUmidita, sel_.tipoSecondoFluido);
                Traccia(voce + figure +
                        QStringLiteral(": accepted, rescaled to %1 kcal/h (outlet %2 C)")
                            .arg(N(Q, 0))
                            .arg(N(s_.Tgout)));
            } else {
                Traccia(voce + figure + QStringLiteral(": accepted (rows)"));
            }
            // 5.8
            if (s_.DpLiq > progetto.circuitiDpMax) {
                Traccia(voce + QStringLiteral(": rejected, fluid drop %1 kPa above %2 kPa")
                                   .arg(N(s_.DpLiq, 1))
                                   .arg(N(progetto.circuitiDpMax, 1)));
                s_.Ranghi = 0;
                break;
            }
            if (passo < kMassimoPassiTipoCalcolo && AffinaTipoCalcolo()) continue;
            // 6. Taken.
            if (c.prezzo > 0) s_.PrezzoBatteria = c.prezzo;
            if (!c.testoCatalogo.isEmpty()) s_.TestoCatalogo = c.testoCatalogo;
            if (c.peso > 0) s_.PesoBatteria = c.peso;
            RipristinaProgetto(progetto);
            Traccia(voce + QStringLiteral(": taken"));
            if (s_.Gemella && s_.Gemella->IdSezione != -1) {
                const int opzione = s_.IdSezione == SezBatteriaFredda ? 227 : 229;
                s_.OnAccessorioCambiato(opzione, s_.Gemella->GetValoreAccessorio(opzione));
                if (!o_.ricalcoloMassivo)
                    updateHints().UpdateAllViews(nullptr, hint::CoilOrRegenerativeCommand);
            }
            Aggiorna();
            Coda();
            return EsitoCalcoloBatteria::Calcolata;
        }
    }
    // The design back, no model code or valve data of a candidate left.
    const auto nessunaScelta = [&] {
        RipristinaProgetto(progetto);
        s_.Sigla.clear();
        s_.CoeffValvola = s_.KvB = s_.DnB = s_.KvA = s_.DnA = 0;
        s_.TestoPerditaValvola.clear();
        s_.TestoValvola.clear();
        Aggiorna();
    };
    // A failing step is not the end of the rows: no coil was found wanting.
    if (st.failed()) {
        nessunaScelta();
        return ErroreCatalogo(st.result());
    }
    // 7. None taken.
    nessunaScelta();
    s_.Ranghi = 0;
    Avvisa1036();
    s_.SetIdMessaggio(147410);
    v_.AggiornaTitolo();
    Traccia(QStringLiteral("catalogue: no candidate taken"));
    return EsitoCalcoloBatteria::NessunCandidato;
}

EsitoCalcoloBatteria Calcolo::Geometria() {
    const bool selezione = sel_.tipoSelezione == 1;
    const double H = s_.Alt1;
    // 1. The automatic geometry of line 1.
    if (selezione) {
        const std::optional<int> g = GeometriaAutomatica(s_.Alt1);
        if (!g) {
            Traccia(QStringLiteral("geometry: face height %1 mm fits none").arg(s_.Alt1));
            Box(1141080);
            Avvisa1036();
            return EsitoCalcoloBatteria::GeometriaNonValida;
        }
        for (Risultati& b : salvati_)
            b[ris::Prezzo] = coilcalc::Valore::DiNumero(coilcalc::kPrezzoAlternativeIniziale);
        sel_.testoPasso = TestoPasso(2.5);
        s_.PassoAlette = 2.5;
        CambiaGeometria(*g);
        Traccia(QStringLiteral("geometry: %1 for face height %2 mm").arg(NomeGeometria(*g)).arg(s_.Alt1));
    }
    // 2, 3.
    if (!CheckDatiCalcolo(s_, sel_, &v_)) {
        v_.PulisciSigla();
        Avvisa1036();
        return EsitoCalcoloBatteria::ControlliFalliti;
    }
    Riempi();
    int k = 0, ritentiDispari = 0, passiCollettori = 0, passiTipoCalcolo = 0, codiceTenuto = 0;
    bool ricercaFinita = false;
    // 4. Each pass starts here; the passes are bounded.
    for (int pass = 0; pass < kMassimoPassiCalcolo; ++pass) {
        const double passo = PassoTubi(s_.TipoBatt);
        const double n = H / passo;
        // 4.1
        // The circuits set here start their search again: a pass that keeps
        // the starting count unsearched (the P40 alternative, a retry) rates
        // a coil of one circuit per tube pair.
        if (n == std::floor(n) && sel_.tipoProgetto == 3 && s_.TipoCircuiti == 0) {
            r_[ric::DpFluidoMax] = 0;
            r_[ric::Circuiti] =
                std::trunc(H * s_.ValoreRichiesto / passo / (s_.ValoreRichiesto >= 8 ? 4 : 2));
            ricercaFinita = false;
        }
        // 4.2 With the rows given and the circuits left to the search: halve
        // the circuits while the fluid drop stays below the maximum, then
        // take the last count that kept it.
        s_.IdAvvisoCalcolo = 0;
        bool ok = Chiama();
        while (sel_.tipoProgetto == 3 && s_.TipoCircuiti == 0 && !ricercaFinita) {
            if (ok && s_.CIRCUITIDPMAX > Numero(ris_, ris::DpFluido, 1e300) && r_[ric::Circuiti] > 2 &&
                coilcalc::CodiceErrore(ris_) == 0) {
                r_[ric::Circuiti] /= 2;
                Traccia(QStringLiteral("circuits halved to %1").arg(N(r_[ric::Circuiti], 1)));
            } else {
                r_[ric::Circuiti] *= 2;
                ricercaFinita = true;
                Traccia(QStringLiteral("circuits back to %1").arg(N(r_[ric::Circuiti], 1)));
            }
            ok = Chiama();
        }
        const QString nome = NomeGeometria(s_.TipoBatt);
        // 4.3 Odd rows between 7 and 11 are retried with the parity step.
        const double ranghi = Numero(ris_, ris::Ranghi, 1);
        if (ok && selezione && ranghi != 1 && std::fmod(ranghi, 2) == 1 && ranghi > 6 && ranghi < 12 &&
            ritentiDispari < kMassimoRitentiRanghiDispari) {
            ++ritentiDispari;
            r_[ric::ParitaRanghi] += 5;
            Traccia(QStringLiteral("%1: %2 rows, retried with parity %3")
                        .arg(nome)
                        .arg(ranghi)
                        .arg(r_[ric::ParitaRanghi]));
            continue;
        }
        // 4.4
        if (ok && selezione && k >= 1 && sel_.tipoCircuiti == 1 && sel_.tipoProgetto == 3 &&
            s_.ValoreRichiesto > 0 && s_.CIRCUITIDPMAX > std::floor(n * s_.ValoreRichiesto * 0.5)) {
            ok = false;
            Traccia(QStringLiteral("%1: too many circuits for the rows").arg(nome));
        }
        // 4.5
        if (!ok) {
            if (!selezione) return FallimentoDiretto();
            codiceTenuto = coilcalc::CodiceErrore(ris_);
            coilcalc::SegnaChiamataFallita(ris_);
            Traccia(QStringLiteral("%1: failed (code %2)").arg(nome).arg(codiceTenuto));
        } else {
            Traccia(QStringLiteral("%1: %2 rows %3 circuits, price %4")
                        .arg(nome)
                        .arg(N(Numero(ris_, ris::Ranghi), 0))
                        .arg(N(Numero(ris_, ris::Circuiti), 0))
                        .arg(N(Numero(ris_, ris::Prezzo))));
        }
        if (selezione && k == 0 && (sel_.geometria == 2 || sel_.geometria == 1)) {
            // 4.6 The P40 alternative. One whose circuits cannot fit its rows
            // counts as failed at once, so that the result kept always
            // belongs to the geometry shown.
            salvati_[size_t(k)] = ris_;
            ++k;
            CambiaGeometria(94);
            const double n40 = std::floor(H / 40);
            if (sel_.tipoCircuiti == 1 && sel_.tipoProgetto == 3 && s_.ValoreRichiesto > 0 &&
                s_.CIRCUITIDPMAX > std::floor(n40 * s_.ValoreRichiesto * 0.5)) {
                Traccia(QStringLiteral("P40: too many circuits for the rows"));
                coilcalc::SegnaChiamataFallita(ris_);
            } else {
                s_.MessaggioLimiti.clear();
                v_.MostraMessaggioLimiti(QString());
                if (!CheckDatiCalcolo(s_, sel_, &v_)) {
                    Avvisa1036();
                    return EsitoCalcoloBatteria::ControlliFalliti;
                }
                Riempi();
                continue;
            }
        }
        if (selezione && (s_.TipoBatt == 94 || s_.TipoBatt == 113) && k > 0) {
            // 4.7 P3012 is kept when it is cheaper or P40 needs more than 12 rows.
            if (Numero(ris_, ris::Prezzo) > Numero(salvati_[0], ris::Prezzo) ||
                Numero(ris_, ris::Ranghi) > 12) {
                ris_ = salvati_[0];
                CambiaGeometria(2);
                Traccia(QStringLiteral("P3012 kept"));
                s_.MessaggioLimiti.clear();
                v_.MostraMessaggioLimiti(QString());
                if (!CheckDatiCalcolo(s_, sel_, &v_)) {
                    Avvisa1036();
                    return EsitoCalcoloBatteria::ControlliFalliti;
                }
                // A later pass calculates the geometry shown.
                Riempi();
            } else {
                Traccia(QStringLiteral("P40 kept"));
            }
            k = -1; // compared once
        }
        if (selezione && coilcalc::IsChiamataFallita(ris_)) {
            // A failing later pass leaves no earlier pass's result behind.
            s_.Ranghi = 0;
            ShowErroreCalcolo(coilcalc::Categoria(codiceTenuto), codiceTenuto, ModoTest());
            Avvisa1036();
            return EsitoCalcoloBatteria::ErroreComponente;
        }
        // 5.
        if (!s_.MemorizzaRisultato(ris_, false)) {
            s_.Ranghi = 0;
            Traccia(QStringLiteral("%1: result incomplete").arg(NomeGeometria(s_.TipoBatt)));
            ShowErroreCalcolo(0, 0, ModoTest());
            Avvisa1036();
            return EsitoCalcoloBatteria::ErroreComponente;
        }
        if (s_.Ranghi > 12) Box(30200);
        // 6.
        if (passiTipoCalcolo < kMassimoPassiTipoCalcolo && AffinaTipoCalcolo()) {
            ++passiTipoCalcolo;
            continue;
        }
        // 7. A heating coil whose headers need the connection code.
        if (s_.IdSezione == SezBatteriaCalda && s_.RisultatiAggiuntivi[2] > 1 &&
            !s_.Collin.contains(QLatin1Char('x')) && passiCollettori < kMassimoPassiCollettori) {
            const int codice = s_.GetCodiceAttacco(true);
            if (codice == -1) {
                v_.PulisciSigla();
                s_.Ranghi = 0;
                ResetPrezzo();
                Box(102915);
                Avvisa1036();
                Traccia(QStringLiteral("headers: no connection code for %1").arg(s_.Collin));
                return EsitoCalcoloBatteria::Invalidata;
            }
            ++passiCollettori;
            r_[ric::Catalogo1] = r_[ric::Catalogo2] = codice + 200;
            Traccia(QStringLiteral("headers: connection code %1").arg(codice + 200));
            continue;
        }
        // 8 (the warning code is stored with the result), 9.
        Coda();
        return EsitoCalcoloBatteria::Calcolata;
    }
    // The passes ran out: the last result stored stays.
    Traccia(QStringLiteral("passes exhausted, last result kept"));
    Coda();
    return EsitoCalcoloBatteria::Calcolata;
}

EsitoCalcoloBatteria Calcolo::FallimentoDiretto() {
    const int e = coilcalc::CodiceErrore(ris_);
    Traccia(QStringLiteral("%1: failed (code %2)").arg(NomeGeometria(s_.TipoBatt)).arg(e));
    // A pass after a stored one (calculation kind, headers) may fail too.
    s_.Ranghi = 0;
    Avvisa1036();
    // 1.
    if ((s_.TipoBatt == 113 || s_.TipoBatt == 94) && s_.Alt1 % PassoTubi(s_.TipoBatt) != 0) {
        Box(1141080);
        return EsitoCalcoloBatteria::ErroreComponente;
    }
    // 2.
    if ((e == 0 && ris_[ris::Potenza].tag != coilcalc::Tag::Vuoto) || e == coilcalc::kCodiceFineSilenziosa)
        return EsitoCalcoloBatteria::ErroreComponente;
    // 3, 4.
    const int mostrato = coilcalc::CodiceDaMostrare(e);
    ShowErroreCalcolo(e == coilcalc::kCodiceAvvisoCategoria2 ? 2 : coilcalc::Categoria(mostrato), mostrato,
                      ModoTest());
    return EsitoCalcoloBatteria::ErroreComponente;
}

void Calcolo::Coda() {
    // 1, 2.
    s_.AllineaTubo(1, v_.ListaTubi(), v_.ListaAlette(), s_.SpessoreTubo, s_.SpessoreAletta);
    s_.Spessore =
        short(std::trunc(s_.CalcolaSpessore(s_.Spessore, s_.ProfonditaPacco, QString(), QString())));
    // 3 to 5.
    s_.ApplyCoeffEurovent(sel_.tipoProgetto == 0 || sel_.tipoProgetto == 1, nullptr, nullptr);
    Aggiorna();
    if (s_.IdAvvisoCalcolo > 0) {
        s_.SetIdMessaggio(s_.IdAvvisoCalcolo);
        v_.AggiornaTitolo();
    }
    // 6.
    if (s_.Tgout >= 60 && s_.NoVentilatorePrima()) {
        Box(30120);
        s_.Ranghi = 0;
        Traccia(QStringLiteral("outlet air at 60 C or above with no fan before the coil: not valid"));
    }
    // 7.
    if (sel_.tipoCircuiti == 1 && s_.Ranghi > 0 && sel_.tipoProgetto >= 0 && sel_.tipoProgetto <= 2) {
        const double m = std::floor(s_.Ranghi * (s_.AltezzaAlettata / PassoTubi(s_.TipoBatt)) * 0.5);
        if (s_.NCircuiti > m) {
            v_.PulisciSigla();
            s_.Ranghi = 0;
            ResetPrezzo();
            Box(102916);
            Traccia(QStringLiteral("%1 circuits above %2 for the rows: not valid").arg(s_.NCircuiti).arg(m));
        }
    }
    // 8, 9.
    s_.CheckPostRiscaldamento();
    Avvisa1036();
    if (!o_.ricalcoloMassivo) {
        v_.AggiornaVentilatore(s_.Posizione);
        if (v_.InVistaConVerifica()) updateHints().UpdateAllViews(nullptr, hint::CoilCheck);
    }
}

} // namespace

DatiBatteria DatiDaSezione(const CBatteriaSect& s, const SelezioniBatteria& sel) {
    DatiBatteria d;
    d.geometria = sel.geometria;
    d.tipoTubo = s.TipoTubo;
    d.tipoAletta = s.TipoAletta + 1;
    d.passoAlette = s.PassoAlette;
    d.valore = s.ValoreRichiesto;
    d.circuitiDpMax = s.CIRCUITIDPMAX;
    d.riserva = 0;
    d.alt1 = s.Alt1;
    d.base1 = s.Base1;
    d.tipoPotenza = s.TipoPotenza;
    d.tipoCircuiti = s.TipoCircuiti;
    return d;
}

void DatiInSezione(const DatiBatteria& d, CBatteriaSect& s, SelezioniBatteria& sel) {
    sel.geometria = d.geometria;
    s.TipoBatt = short(d.geometria);
    s.TipoTubo = short(d.tipoTubo);
    s.TipoAletta = short(d.tipoAletta - 1);
    s.PassoAlette = d.passoAlette;
    s.ValoreRichiesto = d.valore;
    s.CIRCUITIDPMAX = d.circuitiDpMax;
    s.CodiceCatalogo = int(d.codiceCatalogo);
    s.Alt1 = short(d.alt1);
    s.Base1 = short(d.base1);
    s.TipoPotenza = short(d.tipoPotenza);
    s.TipoCircuiti = short(d.tipoCircuiti);
    sel.tipoProgetto = d.tipoPotenza - 1;
    sel.tipoCircuiti = d.tipoCircuiti;
    s.ProfonditaPacco = d.profonditaPacco;
    s.QuotaY = d.quotaY;
    s.CoeffValvola = d.valvola[0];
    s.KvB = d.valvola[1];
    s.DnB = d.valvola[2];
    s.KvA = d.valvola[3];
    s.DnA = d.valvola[4];
    RiportaSelezioni(s, sel);
}

bool LeggiCandidato(const db::Statement& st, DatiBatteria& d) {
    // The ordinals count from 0; the statement's columns from 1.
    if (st.columnCount() < 28) return false;
    const auto i = [&](int ordinale) { return st.toInt(ordinale + 1); };
    const auto x = [&](int ordinale) {
        const double v = st.toDouble(ordinale + 1);
        return std::isfinite(v) ? v : 0.0;
    };
    d.geometria = i(4);
    d.tipoTubo = i(5);
    d.tipoAletta = i(6);
    d.passoAlette = x(7);
    d.valore = x(8);
    d.circuitiDpMax = x(9);
    d.colonna10 = i(10);
    d.alt1 = x(11);
    d.base1 = x(12);
    d.testoCatalogo = st.toText(14);
    d.prezzo = x(14);
    d.colonna15 = i(15);
    d.peso = x(16);
    d.colonna17 = i(17);
    d.codiceCatalogo = x(18);
    d.tipoPotenza = i(19);
    d.tipoCircuiti = i(20);
    d.profonditaPacco = x(21);
    d.quotaY = x(22);
    for (int k = 0; k < 5; ++k)
        d.valvola[size_t(k)] = x(23 + k);
    return true;
}

bool CandidatoAccettato(int tipoPotenza, double T, bool raffreddamento, double tgout, int potenza) {
    switch (tipoPotenza) {
    case 3: {
        const double tr = RoundTo(tgout, 2);
        return raffreddamento ? tr <= T + 0.3 : tr >= T - 0.3;
    }
    case 2:
        return RoundTo(potenza / coilcalc::kKcalhPerKw, 2) * 1.03 >= T;
    case 1:
        return RoundTo(potenza, 2) * 1.03 >= T;
    default:
        return true;
    }
}

void RiscalaTemperatura(CBatteriaSect& s, double T, double pressionePa, int tipoUmidita,
                        int tipoSecondoFluido) {
    const double P = s.Potenza;
    // An outlet at the inlet temperature gives no line to rescale along: the
    // result stays as the component gave it.
    if (s.Tgout == s.Tgin) return;
    if (s.Umgin == 0) {
        s.Potenza = int(std::trunc((s.Tgin - T) / (s.Tgin - s.Tgout) * P));
    } else {
        const CGas gas;
        const double p = coilcalc::PressioneBar(pressionePa);
        const double rhIn = UmiditaIngresso(s, pressionePa, tipoUmidita);
        const double xin = gas.GetHumidityRatio(s.Tgin, rhIn, p);
        const double xout = gas.GetHumidityRatio(s.Tgout, std::min(100.0, s.Umgout), p);
        const double xs = std::min(xin, xout);
        const double xT = xs / xin > 0.99 ? xin : (T - s.Tgin) / (s.Tgout - s.Tgin) * (xs - xin) + xin;
        s.Umgout = std::min(100.0, gas.GetRelativeHumidity(T, xT, p));
        s.Potenza = int(std::trunc(
            std::abs(gas.GetEnthalpyFromRH(s.Tgin, rhIn, p) - gas.GetEnthalpyFromRH(T, s.Umgout, p)) *
            s.PortataAria * coilcalc::kDensitaBilancio / coilcalc::kJoulePerKcal));
    }
    s.Tgout = T;
    if (P != 0) RiscalaFluido(s, s.Potenza / P, tipoSecondoFluido);
}

void RiscalaPotenza(CBatteriaSect& s, double Q, double pressionePa, int tipoUmidita, int tipoSecondoFluido) {
    const double P = s.Potenza;
    if (P == 0) return;
    const double r = Q / P;
    const bool freddo = s.IsRaffreddamento();
    if (s.Umgin == 0) {
        const double salto = std::abs(s.Tgin - s.Tgout) * r;
        s.Tgout = RoundTo(freddo ? s.Tgin - salto : s.Tgin + salto, 1);
    } else {
        const CGas gas;
        const double p = coilcalc::PressioneBar(pressionePa);
        const double rhIn = UmiditaIngresso(s, pressionePa, tipoUmidita);
        const double hout = gas.GetEnthalpyFromRH(s.Tgout, s.Umgout, p);
        const double xin = gas.GetHumidityRatio(s.Tgin, rhIn, p);
        const double xout = gas.GetHumidityRatio(s.Tgout, std::min(100.0, s.Umgout), p);
        const double m = coilcalc::PortataMassaAria(s.PortataAria);
        const double h = freddo ? hout + (P - Q) * coilcalc::kJoulePerKcal / m
                                : hout - (P - Q) * coilcalc::kJoulePerKcal / m;
        const double t = gas.GetTemperatureOnLine(h, s.Tgin, s.Tgout, xin, std::min(xin, xout), p);
        // A line without an answer leaves the outlet as the candidate gave it.
        if (t != CGas::kImpossible) {
            s.Tgout = t;
            if (freddo && s.Tgout < s.Tlin + 1) s.Tgout = s.Tlin + 1;
            s.Umgout = std::min(100.0, gas.GetRelativeHumidityFromEnthalpy(h, s.Tgout, p));
        }
    }
    RiscalaFluido(s, r, tipoSecondoFluido);
    s.Potenza = int(std::trunc(Q));
}

std::optional<int> GeometriaAutomatica(int altezza) {
    if (altezza > 0 && altezza % 30 == 0) return 2;
    if (altezza > 0 && altezza % 40 == 0) return 94;
    return std::nullopt;
}

void ShowErroreCalcolo(int categoria, int codice, bool modoTest) {
    if (categoria == 8) return;
    coilcalc::MostraErroreCalcolo(codice, coilcalc::RegoleBatteriaAcqua(), modoTest);
}

EsitoCalcoloBatteria CalcolaBatteria(CBatteriaSect& sezione, SelezioniBatteria& selezioni,
                                     IVistaBatteria* vista, const OpzioniCalcoloBatteria& opzioni) {
    return Calcolo(sezione, selezioni, vista, opzioni).Esegui();
}

} // namespace zan
