/*
 * Turns an offer into a new unit, blank or based on a template row, while what the user entered
 * survives. ApplicaTemplate lifts the ten texts, CondizioniDefault and Basamento out of the offer,
 * resets it, tries the load, resets again and writes the kept values back. The outcome travels in
 * EsitoTemplate, and a failed load also shows a warning.
 */
#include "ui/StartWizard.h"

#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/ui/Notifier.h"

#include <QDir>

namespace zan {

TestiOffertaStart TestiOffertaStart::Leggi(const COffer& o) {
    TestiOffertaStart t;
    t.cliente = o.CLIENTE;
    t.localita = o.Localita;
    t.riferimentoCliente = o.RiferimentoCliente;
    t.attenzione = o.Attenzione;
    t.validita = o.VALIDITA;
    t.garanzia = o.GARANZIA;
    t.consegna = o.CONSEGNA;
    t.pagamento = o.PAGAMENTO;
    t.trasporto = o.TRASPORTO;
    t.note = o.NOTE;
    return t;
}

void TestiOffertaStart::Scrivi(COffer& o) const {
    o.CLIENTE = cliente;
    o.Localita = localita;
    o.RiferimentoCliente = riferimentoCliente;
    o.Attenzione = attenzione;
    o.VALIDITA = validita;
    o.GARANZIA = garanzia;
    o.CONSEGNA = consegna;
    o.PAGAMENTO = pagamento;
    o.TRASPORTO = trasporto;
    o.NOTE = note;
}

EsitoTemplate ApplicaTemplate(COffer& o, const SceltaTemplate& scelta, bool carica, bool resetCompleto) {
    EsitoTemplate esito;
    // What the user typed on the offer data page outlives the reset.
    const TestiOffertaStart testi = TestiOffertaStart::Leggi(o);
    const bool terminiPredefiniti = o.CondizioniDefault;
    const int basamento = o.Basamento;
    if (carica) o.InitMacchina(resetCompleto);

    int riga = -1;
    bool verticale = false;
    if (scelta.idRiga >= 1) {
        o.ModoTemplate = true;
        const bool ok =
            carica ? o.LoadOfferta(scelta.idOfferta, scelta.idRiga, false) : o.LoadRigaOfferta(scelta.idRiga);
        // The row id is compared too, so a load that reports success but leaves another row
        // current counts as failed.
        if (ok && o.IDOfferRighe == scelta.idRiga) {
            // Both values are copied out because the second InitMacchina runs before they are
            // written back. With row 12 loaded the unit ends with IDOfferRighe 12; without a load
            // it ends with -1 and Verticale false.
            riga = o.IDOfferRighe;
            verticale = o.Verticale;
            esito.caricato = true;
        } else {
            esito.fallito = true;
        }
        // Cleared after a failed load too: CZanDoc::CanCalcolaPrezzo refuses while this flag is
        // set.
        o.ModoTemplate = false;
    }

    o.InitMacchina(false);
    o.Basamento = basamento;
    if (carica) o.RigheOfferta.clear();
    o.NuovaOfferta = true;
    o.RighePrezzo.clear();
    o.RIFERIMENTO.clear();
    o.IDOfferRighe = riga;
    o.Verticale = verticale;
    if (esito.caricato) {
        o.IDTEMPLATE = scelta.idOfferta;
        o.IDTEMPLATERIGA = scelta.idRiga;
    }
    testi.Scrivi(o);
    o.CondizioniDefault = terminiPredefiniti;
    if (esito.fallito) {
        const QString t = theTextTable.Text(220100).trimmed();
        MessageBox(t.isEmpty()
                       ? QStringLiteral("The chosen template could not be loaded: the unit starts empty.")
                       : t,
                   {}, MsgButtons::Ok, MsgIcon::Warning);
    }
    return esito;
}

QString FileImmagineTemplate(const QString& cartella, int idRiga) {
    return QDir(cartella).filePath(QStringLiteral("Template%1.emf").arg(idRiga));
}

} // namespace zan
