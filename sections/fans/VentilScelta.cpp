// Taking a chosen fan into the section, and the fan's mounting data from
// [INFO VENTILATORI].
#include "sections/fans/VentilGriglia.h"
#include "sections/fans/VentilSelezione.h"

#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "platform/db/Recordset.h"
#include "sections/fans/CatalogoFac.h"
#include "sections/fans/FanLibrary.h"
#include "sections/fans/VentMandata.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/StartupTables.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zan {

namespace {

const QColor kNero(0, 0, 0);
const QColor kRosso(255, 0, 0);

// A whole number of a grid or catalogue figure, 0 for what does not fit.
int intero(double v) {
    // The limit of 1e9 keeps the conversion inside the range of int, outside of which the cast is
    // undefined. The fraction is cut, not rounded: 712.9 gives 712.
    return std::isfinite(v) && std::fabs(v) < 1e9 ? int(std::trunc(v)) : 0;
}

// Appends a warning text after a blank when the text holds one already.
void aggiungiAvviso(ControlloVentil& c, const QString& testo) {
    if (!c.testo.isEmpty()) c.testo += u' ';
    c.testo += testo;
}

// The inverter figures of a first maker's plug fan with its motor.
void datiInverter(infoFunzionamento& r, const infoMotore& m) {
    // The answer starts as all zeros, so without the library call the three inverter figures are
    // stored as 0. The nominal current comes from the motor and is set either way.
    fanlib::RispostaInverter risposta;
    std::memset(&risposta, 0, sizeof risposta);
    if (theFanLibrary.get_inverter_data) {
        fanlib::RichiestaInverter richiesta;
        std::memset(&richiesta, 0, sizeof richiesta);
        // Cut to one byte less than the field; the zeroed request supplies the terminator.
        const QByteArray d = r.Designazione().toLatin1().left(int(sizeof richiesta.designazione) - 1);
        std::memcpy(richiesta.designazione, d.constData(), size_t(d.size()));
        richiesta.NFunzi = r.NFunzi();
        richiesta.giriMotore = m.giri;
        richiesta.frequenza = 50;
        richiesta.kwfunz = FinitoOZero(r.kwfunz());
        richiesta.kwMotore = FinitoOZero(m.kw);
        richiesta.uno = 1;
        theFanLibrary.get_inverter_data(&richiesta, &risposta);
    }
    r.SetInverter1(FinitoOZero(risposta.potenzaInverter));
    r.SetFrequenzaMassima(FinitoOZero(risposta.frequenzaMassima));
    r.SetGiriMassimiInverter(FinitoOZero(risposta.giriMassimi));
    r.SetCorrenteNominale(FinitoOZero(m.correnteNominale));
}

} // namespace

// Builds the text under which the price is looked up, so its spelling, blanks and hyphens have to
// match the catalogue's keys. Another maker's fan, or one without a motor, goes by its article
// code. A fan that is not a plug fan goes by name and motor text, and a plug fan also carries its
// motor in the key.
QString CVentilSelezione::ChiavePrezzoVentilatore() const {
    const CVentMandata& s = sezione_;
    const infoFunzionamento& r = s.datiFunzionamento;
    const QString p = QString(r.NomVent() + r.TelStd()).trimmed();
    if (s.ditta != 0 || !s.motore.HasMotore()) return r.CodiceArticolo().trimmed();
    if (s.IsPlugFan()) {
        if (r.Famiglia().trimmed() != QLatin1String("NPA"))
            return QString::asprintf("%s RD MOT.%.0f", qUtf8Printable(p),
                                     FinitoOZero(s.motore.grandezzaMotore));
        // For the NPA family the key joins fan name, motor power, poles and motor model with
        // hyphens, and motor kind 584 adds its own ending. The key is therefore only right once
        // the motor has been selected.
        QString k = QStringLiteral("%1-%2-%3-%4")
                        .arg(r.NomVent().trimmed(), FormatNumber(FinitoOZero(s.motore.kw), 2), s.motore.poli,
                             s.motore.Modello);
        if (s.GetValoreAccessorio(opzvent::GenereMotore) == 584) k += QStringLiteral("-IE3");
        return k;
    }
    return p;
}

// indice counts from 0 in the result list while riga counts from 1 in the grid. They are checked
// separately, since one does not follow from the other. The return value is 1 on every path, also
// when the fan is refused.
int CVentilSelezione::OnSceltaVentilatore(int indice, int riga) {
    CVentMandata& s = sezione_;
    // A message about a record or a row that is not there takes nothing.
    if (indice < 0 || indice >= int(risultati.size()) || !risultati[size_t(indice)] || riga < 1 ||
        riga > griglia.rowCount())
        return 1;
    COffer* o = s.Offerta;
    infoFunzionamento& r = s.datiFunzionamento;
    const bool plug = s.IsPlugFan();

    // 1. The labels, the tick and the record.
    const QString L1 = theTextTable.Text(20015), L2 = theTextTable.Text(20025);
    const QString nonDisponibile = QStringLiteral("%1 N.A. - %2 N.A.").arg(L1, L2);
    griglia.SetValue(riga, colvent::Scelta, QStringLiteral("1"));
    // r refers to the section's own record, so this copies the list's entry into the section. The
    // figures set on r further down do not alter the result list.
    r = *risultati[size_t(indice)];

    // 2. Product line 2 takes only a standard fan of the machine.
    if (GetLineaProdotto() == 2) {
        const VentModelInfo* st = VentilatoreStandard(r);
        if (!st) {
            s.rigaselezionata = -1;
            Avvisa1036(1);
            controlli.SetTesto(ctlvent::Energia, nonDisponibile);
            return 1;
        }
        // numDoppio counts the fans beyond the first, so a standard model with NUMFAN 1 gives 0
        // and one with 3 gives 2.
        s.numDoppio = st->NUMFAN - 1;
        r.SetNumeroFanWall(double(s.numDoppio));
        s.varianteB = false;
    }

    // 3. The row's sizes.
    const int D = r.Diametro();
    s.quotaBoccaAlta = intero(ValoreGriglia(riga, colvent::QuotaBoccaAlta));
    s.quotaBocca = intero(ValoreGriglia(riga, colvent::QuotaBocca));
    // For the first maker the mouth's depth is added before quotaRiferimento is derived below.
    // With 300, a depth of 50 and a C of 200, quotaBocca is 350 and quotaRiferimento 150.
    if (s.ditta == 0) s.quotaBocca += intero(ValoreGriglia(riga, colvent::ProfonditaBocca));
    s.larghezzaVentilatore = s.ditta == 0 ? intero(ValoreGriglia(riga, colvent::LarghezzaVent))
                                          : intero(r.LarghezzaInstallazione());
    s.profonditaBocca = intero(ValoreGriglia(riga, colvent::ProfonditaBocca));
    s.larghezzaBocca = intero(ValoreGriglia(riga, colvent::LarghezzaBocca));
    s.altezzaBocca = intero(ValoreGriglia(riga, colvent::AltezzaBocca));
    s.diamAlberoVent = ValoreGriglia(riga, colvent::DiametroAlbero);
    s.offsetBocca = intero(ValoreGriglia(riga, colvent::OffsetBocca));
    s.quotaRiferimentoAlta = s.quotaBoccaAlta - intero(ValoreGriglia(riga, colvent::QuotaJ));
    s.quotaRiferimento = s.quotaBocca - intero(ValoreGriglia(riga, colvent::QuotaC));
    // Kept beyond this choice: OnCalcola reads it in the next run to decide on the added velocity
    // pressure and the provisional damper position.
    s.tipoVentSel = intero(ValoreGriglia(riga, colvent::CodiceGenere));
    s.figuraX = ValoreGriglia(riga, colvent::FiguraX);
    s.pesoVentilatore = ValoreGriglia(riga, colvent::Peso);
    s.diametro2 = s.varianteB ? D : 0;
    // The mouth table takes precedence over the sizes read from the grid; a diameter it does not
    // list keeps the grid's. The fan's width depends on the B variant, which must be settled by
    // now.
    if (s.ditta == 0 && !plug)
        if (const BoccaVentilatore* b = BoccaDi(D)) {
            s.larghezzaBocca = b->A;
            s.altezzaBocca = b->B;
            s.larghezzaVentilatore = s.varianteB ? b->C : b->E;
        }
    s.quotaPiastra = intero(s.GetQuotaPiastra());
    s.quotaSerranda = s.GetQuotaSerrandaStd();
    // A mouth with one side given is taken as square: 400 by 0 becomes 400 by 400. With both at 0
    // nothing changes.
    if (s.altezzaBocca == 0) s.altezzaBocca = s.larghezzaBocca;
    if (s.larghezzaBocca == 0) s.larghezzaBocca = s.altezzaBocca;

    // 4. The second maker's fan is completed from its catalogue.
    if (s.ditta == 3) {
        // The model name is stored before the catalogue is consulted. If the data cannot be
        // completed the fan is refused: no row stays chosen and the energy text shows both figures
        // as not available.
        s.modelloVentilatore = r.NomVent();
        if (!CompletaDatiZiehl()) {
            s.rigaselezionata = -1;
            Avvisa1036(1);
            controlli.SetTesto(ctlvent::Energia, nonDisponibile);
            return 1;
        }
    }

    // 5. Diameter, weight, sound.
    s.diametro = short(std::clamp(D, -32768, 32767));
    // Read from the row once more, so that the grid's weight stands even if step 4 stored another.
    s.pesoVentilatore = ValoreGriglia(riga, colvent::Peso);
    // The sound bands belong to the fan chosen before and must not be shown with the new one.
    for (auto& coppia : s.bandeRumore)
        coppia = {0, 0};

    // 6. The motor.
    if (Opzione(124) != 321 && s.motore.kw > 18.5) Imposta(124, 321);
    OnCambioOpzione(5, 1);
    // A redraw asked for up to here is put aside and the flag cleared, so that the view is not
    // asked to redraw while the fan's data is half filled in. Step 16 brings it back.
    const bool ridisegno = ridisegnoRichiesto;
    ridisegnoRichiesto = false;
    SelezionaMotori();

    // 7. Slow fans, the length, the velocity text.
    if (r.NFunzi() < 600) Imposta(177, 480);
    s.GetLunghezza();
    controlli.SetTesto(ctlvent::Velocita, QString());

    // 8. to 10. A first maker's plug fan with its motor: inverter, weight, flow taps.
    if (plug && s.ditta == 0 && s.motore.IdMotore >= 0) {
        datiInverter(r, s.motore);
        if (s.pesoVentilatore == 0) s.pesoVentilatore = CCatalogoFac::PesoNetto(r.Designazione());
        // Both figures are cleared first, so a fan without a matching table row does not keep
        // those that came with its record.
        r.SetFattoreK(0);
        r.SetPressioneNozzle(0);
        const int pale = IndicePale(s.GetValoreAccessorio(opzvent::GenereVentilatore));
        const int serie = SerieScelta();
        for (const infoCfgKFactor& kf : theTabelleAvvio().KFactor()) {
            // Maker, series, blade index and diameter must all agree, and the first such row ends
            // the search.
            if (kf.DITTA != s.ditta || kf.SERIE != serie || kf.PALE != pale || kf.DIAMETRO != D) continue;
            // The factor is converted with the density at 20 °C. At 101325 Pa that is 1.204, so a
            // KFACTOR of 200 becomes about 257.8 and is stored as 258.
            const double rho20 = RoundTo((o ? o->PressioneAria : 101325.0) / 84134.05, 3);
            const double kf2 = rho20 > 0 ? double(kf.KFACTOR) * std::sqrt(2.0 / rho20) : 0.0;
            // A factor of 0 leaves both figures 0.
            if (kf2 > 0 && std::isfinite(kf2)) {
                r.SetFattoreK(std::round(kf2));
                // The nozzle pressure is the square of flow over factor, using the factor before
                // rounding: 8000 m3/h over 257.77 is about 31.04, which gives 963 Pa.
                const double q = s.portata * s.percVentilatore / 100.0 / kf2;
                r.SetPressioneNozzle(FinitoOZero(std::round(q * q)));
            }
            break;
        }
    }

    // 11. The velocity text.
    const double v = ValoreGriglia(riga, colvent::Velocita);
    const double vr = ValoreGriglia(riga, colvent::VelocitaConsigliata);
    ControlloVentil& vel = controlli[ctlvent::Velocita];
    vel.testo = plug ? QString::asprintf("vel %.2f m/s", v)
                     : QString::asprintf("%dx%d mm vel %.2f m/s", s.altezzaBocca, s.larghezzaBocca, v);
    ControlloVentil& avviso1 = controlli[ctlvent::Avviso1];
    // A velocity equal to the recommended one is still within the limit. Both branches set or
    // clear the warning text afresh, so this has to come before the price step, which appends to
    // it.
    if (v > vr) {
        vel.grassetto = true;
        vel.colore = kRosso;
        avviso1.testo = theTextTable.Text(110230);
        s.velocitaFuoriLimite = true;
    } else {
        vel.grassetto = false;
        vel.colore = kNero;
        avviso1.testo.clear();
        s.velocitaFuoriLimite = false;
    }

    // 12. and 13. The price.
    const auto prezzo = theCatalogoSezioni().FindPrezzo(ChiavePrezzoVentilatore());
    if (!prezzo) {
        // A missing price does not refuse the fan: it stays chosen, with a failed price, NA in the
        // grid and a warning behind any velocity warning.
        s.prezzoVentilatore = COleCurrency::FailedPrice();
        griglia.SetValue(riga, colvent::Prezzo, QStringLiteral("NA"));
        aggiungiAvviso(avviso1, theTextTable.Text(155460));
    } else {
        s.prezzoVentilatore = prezzo->prezzo;
        griglia.SetValue(riga, colvent::Prezzo, FormatCurrency(prezzo->prezzo));
        if (s.GetVariabile(QStringLiteral("ECBLUE")) == 1) aggiungiAvviso(avviso1, theTextTable.Text(110235));
    }

    // 14. The row and the unit's price.
    s.rigaselezionata = riga;
    if (o) o->ResetPrezzo();

    // 15. Two motors per fan above 39 kW.
    if (!plug) {
        // The limit is above 39 kW: a 37 kW motor stays, while a 45 kW one is dropped with a
        // notice. The fan itself remains chosen.
        const int o208 = Opzione(opzvent::MotoriPerVentilatore);
        if ((o208 == 579 || o208 == 580) && s.motore.kw > 39) {
            s.motore.IdMotore = -1;
            s.SetTestoInfo(theTextTable.Text(147970));
            if (vista_) {
                vista_->Aggiorna(1, 0);
                vista_->MostraControlli();
            }
        }
    }

    // 16. The kept redraw request.
    ridisegnoRichiesto = ridisegno;
    if (ridisegnoRichiesto) Avvisa1036(1);

    // 17. Twin fans with an uneven share.
    if (Opzione(opzvent::Gemellare) == 581 && s.PERCDOPPIOVENT < 100 && Opzione(204) != 566)
        controlli.SetTesto(ctlvent::Avviso2, theTextTable.Text(110250));
    else
        controlli.SetTesto(ctlvent::Avviso2, QString());

    // 18. The input power with clean filters.
    RicalcolaPotenza();

    // 19. The energy text.
    const double a = o ? FinitoOZero(o->CalcolaSFP(0, s.Posizione)) : 0.0;
    const double b = o ? FinitoOZero(o->CalcolaSFP(3, s.Posizione)) : 0.0;
    QString energia =
        a > 0
            ? QString::asprintf("%s %.2f W/l/s - %s %.2f W/l/s", qUtf8Printable(L1), a, qUtf8Printable(L2), b)
            : QString::asprintf("%s N.A. - %s %.2f W/l/s", qUtf8Printable(L1), qUtf8Printable(L2), b);
    if (r.maxqui() > 0) energia += QStringLiteral(" - ERP %1").arg(r.maxqui());
    controlli.SetTesto(ctlvent::Energia, energia);

    // 20. A unit with controls that drive the fan themselves.
    if (o && o->REGOLAZIONE != 0 && !plug) {
        // The supply or the return fan reads its own variable. The fraction is ignored, so 3.4
        // counts as 3. This replaces the energy text and must therefore stay after step 19.
        const double regolazione =
            s.GetVariabile(s.ripresa ? QStringLiteral("REGOPT5") : QStringLiteral("REGOPT4"));
        if (std::isfinite(regolazione) && std::trunc(regolazione) == 3) {
            s.motore.IdMotore = -1;
            controlli.SetTesto(ctlvent::Energia, theTextTable.Text(29926));
        }
    }
    if (vista_) vista_->MostraControlli();
    return 1;
}

// A d of -1 stands for the chosen fan and takes its diameter; only then is the belt drive selected
// too. With adatta, a chosen fan below 600 rpm is given the slow fan mounts for this reading.
void CVentilSelezione::LoadInfoVentilatore(int d, bool adatta) {
    CVentMandata& s = sezione_;
    // 1. The values without a catalogue row.
    s.altezzaAntivibranti = s.larghezzaAntivibranti = -1;
    s.altezzaBasamento = s.larghezzaBasamento = -1;
    s.margineTelaio = -1;
    s.numSupporti = 0;
    const bool dMeno1 = d == -1;
    if (dMeno1) d = s.datiFunzionamento.Diametro();
    const QString sql =
        QStringLiteral("SELECT * from [INFO VENTILATORI] WHERE DIAMETRO = ? AND TIPOVENT = ?");
    // The order follows the two placeholders of the query: diameter first, then the fan type.
    const QVariantList valori{d, s.GetTipoVentInfo()};

    // 2. The second maker's EC series without PMBlue stands on no base frame.
    if (ProduttoreScelto() == 3 && s.PMBLUE == 0 && SerieScelta() == 2) {
        // These are true zeros, not the -1 of unknown sizes. The catalogue row is read only for
        // the two plenum lengths, which keep their former values if there is no row. The return
        // also skips the belt drive, so its text is cleared here.
        s.altezzaAntivibranti = s.larghezzaAntivibranti = s.numSupporti = 0;
        s.altezzaBasamento = s.larghezzaBasamento = 0;
        s.codTelaio.clear();
        controlli.SetTesto(ctlvent::Testo1012, QString());
        db::Recordset rs;
        if (!rs.open(theCatalogoSezioni().Macchine(), sql, valori) || !rs.hasRow()) return;
        s.lunghezzaPlenum1 = rs.toInt(18);
        s.lunghezzaPlenum2 = rs.toInt(19);
        return;
    }

    // 3. The mounts of the catalogue row (slow fans on their own mounts).
    const int tenuto = Opzione(177);
    if (adatta && s.datiFunzionamento.NFunzi() < 600) Imposta(177, 480);
    const bool lenti = Opzione(177) == 480;
    db::Recordset rs;
    const bool trovato = rs.open(theCatalogoSezioni().Macchine(), sql, valori) && rs.hasRow();
    if (trovato) {
        // Slow fans take height, width and number of mounts from columns 12, 13 and 16, the others
        // from 3, 4 and 7. The frame's columns are the same for both.
        s.altezzaAntivibranti = rs.toInt(lenti ? 12 : 3);
        s.larghezzaAntivibranti = rs.toInt(lenti ? 13 : 4);
        s.numSupporti = rs.toInt(lenti ? 16 : 7);
        s.altezzaBasamento = s.margineTelaio = rs.toInt(8);
        s.larghezzaBasamento = rs.toInt(9);
        s.codTelaio = rs.toText(10);
        s.lunghezzaPlenum1 = rs.toInt(18);
        s.lunghezzaPlenum2 = rs.toInt(19);
    }
    // The option is put back also when the catalogue has no row.
    if (Opzione(177) != tenuto) Imposta(177, tenuto);
    if (!trovato) return;

    // 4. The belt drive of the chosen fan.
    if (dMeno1 && !s.SelezionaTrasmissione()) {
        if (vista_) vista_->Aggiorna(0, 0);
        Avvisa1036(0);
    } else {
        controlli.SetTesto(ctlvent::Testo1012, s.descrPulMot + u' ' + s.descrPulVent);
    }
}

} // namespace zan
