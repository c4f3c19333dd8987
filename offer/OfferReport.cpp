// The printed report of a unit and its price summary line.
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "offer/RegolazioneStampa.h"
#include "offer/ReportStampa.h"
#include "platform/ui/WaitProgress.h"
#include "sections/controls/RegolazioneSect.h"
#include "sections/framework/BaseSect.h"

#include <algorithm>

namespace zan {

namespace {

// Passes every option of the section's controls companion whose chosen value
// the companion knows to the companion's option check; the rows it accepts
// go into the host's data grid.
void controllaAccessori(CBaseSect& host, CBaseSect& controlli) {
    GrigliaAccessoriSezione griglia(host);
    for (auto it = controlli.Accessori.cbegin(); it != controlli.Accessori.cend(); ++it) {
        const auto v = controlli.ValoriAccessori.constFind(it.value().valore);
        if (v != controlli.ValoriAccessori.cend()) controlli.CheckAccessorio(&griglia, it.value(), v.value());
    }
}

} // namespace

void COffer::BuildReportStampa(IReportStampa* report, int modo, IWaitProgress* wait) {
    if (!report) return;
    // A unit of a complete offer follows the pages of the units before it.
    if (modo != 2) report->ClearReport();

    if (!StampaSoloRiepilogo) {
        ContatorePesiModuli = 0;
        IndiceRigaPrezzo = -1;
        std::unique_ptr<IStatusProgress> progress = MakeStatusProgress();
        progress->SetText(QString());

        UpdatePosizioniSezioni(true);
        // A unit without sections prints its head only: the footer layout is
        // skipped for it and given back afterwards, so that the next unit of
        // the same report has its footer again.
        const QString footer = report->GetReportFooterName();
        const bool senzaSezioni = GetNumSezioni() == 0;
        if (senzaSezioni) report->SetReportFooterName(QString());

        RiempiPuntiReport();

        report->StartReport(this, progress.get());
        report->SetLocked(true);
        if (wait) wait->SetMessageText(QString(), theTextTable.Text(25030) + QLatin1Char(' ') + RIFERIMENTO);

        const int totale = GetNumSezioni();
        int riportate = 0;
        NumeroModuloStampa = 0;
        const bool linea2 = GetLineaProdotto() == 2;
        const double profilo = GetProfiloSerie(-1);

        auto stampaModulo = [&](const infoPannelliSezione& m, bool indietro) {
            ++NumeroModuloStampa;
            LunghezzaModuloStampa =
                (linea2 && m.LunghezzaInterna <= 0) ? 0.0 : m.LunghezzaInterna + 2.0 * profilo;
            PesoModuloStampa = PesoModuloStampato(m); // as the module table and the module list print it
            AltezzaModuloStampa = m.AltezzaModulo;
            BaseModuloStampa = m.BaseModulo;
            report->AddModuleHeader(this, progress.get());
            std::vector<CBaseSect*> sezioni = m.Sezioni;
            if (indietro) std::reverse(sezioni.begin(), sezioni.end());
            for (CBaseSect* s : sezioni) {
                if (wait) wait->SetPercentComplete(totale > 0 ? riportate * 100 / totale : 0);
                if (!s) continue;
                ++riportate;
                progress->SetText(s->GetNomeSezione(0));
                // A sheet that cannot be read is left out.
                if (!s->LoadGriglia(m.OnTopModulo != 0, m.TipoModulo)) continue;
                s->FillGriglia(nullptr);
                if (REGOLAZIONE && s->Gemella && s->Gemella->IdSezione != -1)
                    controllaAccessori(*s, *s->Gemella);
                s->AddToStampa(report);
            }
        };

        // A unit whose return line lies beside the supply line is walked by
        // lines, the return line first as the air flows (so that the module
        // numbers agree with the module table); else the transport modules
        // in their order, the technical-compartment modules at the end left
        // out.
        if ((PosRipresa != -1 && !Verticale) || HasRipresa()) {
            auto livello = [&](const std::vector<infoPannelliSezione>& moduli, bool indietro) {
                if (indietro)
                    for (auto it = moduli.rbegin(); it != moduli.rend(); ++it)
                        stampaModulo(*it, true);
                else
                    for (const infoPannelliSezione& m : moduli)
                        stampaModulo(m, false);
            };
            livello(ModuliRipresa, InvertiRipresa != 0);
            livello(ModuliMandata, InvertiMandata != 0);
        } else {
            int fine = int(Moduli.size());
            if (VanoTecnico != 0) fine -= std::max(0, NumModuliVanoTecnico);
            for (int i = 0; i < fine; ++i)
                stampaModulo(Moduli[size_t(i)], false);
        }

        if (REGOLAZIONE && RegolazioneExtra) {
            CBaseSect& extra = *RegolazioneExtra;
            auto* parti = dynamic_cast<IRegolazioneStampa*>(&extra);
            // Its two sheets, each with its part of the controls rows; the
            // chosen accessories are listed in the first only.
            for (int parte = 0; parte < 2; ++parte) {
                if (!extra.LoadGriglia(false, parte)) continue;
                extra.FillGriglia(nullptr);
                if (parti) parti->FillGrigliaParte(parte);
                if (parte == 0) controllaAccessori(extra, extra);
                extra.AddToStampa(report);
            }
        }

        progress->SetText(QStringLiteral("Report footer"));
        report->AddReportFooter();
        if (senzaSezioni) report->SetReportFooterName(footer);
        progress->Clear();
        progress.reset();
        report->SetLocked(false);
    }

    AggiungiRigaPrezzo(report->GetRowCount());
}

void COffer::RiempiPuntiReport() {
    if (CALCOLATRATTAMENTI) {
        // The air states of the treatment from the return split on.
        PuntiLavoro.clear();
        for (int i = std::max(PosRipresa, 0); i < GetNumSezioni(); ++i)
            if (CBaseSect* s = GetSezione(i)) s->SalvaStato();
        const CBaseSect* split = PosRipresa == -1 ? nullptr : GetSezione(PosRipresa);
        if (PORTINVRICIR > 0 && ((split && split->IdSezione == SezCameraMiscela3) || !CALCOLOREC)) {
            // Each season's mixing between the outdoor air and the recirculated
            // air; only the outdoor points carry the label.
            PuntiLavoro.push_back({TEMPINVMISCELA, UMINVMISCELA, true, true, {}});
            PuntiLavoro.push_back({TEMPINVESTERNA, UMINVESTERNA, true, false, QStringLiteral("E")});
            PuntiLavoro.push_back({TEMPESTESTERNA, UMESTESTERNA, false, true, QStringLiteral("E")});
            PuntiLavoro.push_back({TEMPESTMISCELA, UMESTMISCELA, false, false, {}});
        }
    }
    // The report's chart is the working list, as it stands when the unit
    // has no treatment calculation: the chart cells draw the chart point
    // list, so it takes the same points, never those of an earlier unit of
    // the offer (the treatment page rebuilds its own whenever it is shown).
    *PuntiGrafico = PuntiLavoro;
}

void COffer::AggiungiRigaPrezzo(int rigaReport) {
    cip1 r;
    r.Pagina = 0;
    r.PrimaRigaReport = rigaReport;
    r.przgloss = VociGlossario;
    r.distinta = DistintaBase;
    r.PosRipresa = PosRipresa;
    r.LunghezzaLineaRipresa = (PosRipresa != -1 && Verticale) ? CalcLunghezzaLinea(true) : 0;
    r.LUNGHEZZA_UTA = LUNGHEZZA_UTA;
    r.AltezzaMacchina = AltezzaMacchina;
    r.Altezza = Altezza;
    r.AltezzaRip = AltezzaRip;
    r.IDOfferRighe = IDOfferRighe;
    r.Contorno = Disegno.contorno;
    if (CBaseSect* prima = GetSezione(0)) r.Porta = prima->DrawApertura(nullptr, 0, 0, 0, 0, true) ? 1 : 0;
    r.Verticale = Verticale ? 1 : 0;
    r.RIFERIMENTO = RIFERIMENTO;
    r.POSMACCHINA = POSMACCHINA;
    r.PREZZO_LISTINO = PREZZO_LISTINO;
    r.IDValuta = IDValuta;
    r.Portata = GetPortata(99);
    r.NMACCHINE = NMACCHINE;
    r.sigla = GetSiglaStampa();
    r.QuantitaTrasporto = QuantitaTrasporto;
    RighePrezzo.push_back(r);
}

} // namespace zan
