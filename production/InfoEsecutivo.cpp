// The production-information form's save and load of the unit row's stored
// production data: the form's steps around the offer's save and load.
#include "production/InfoProduzione.h"

#include "casing/ExecutiveData.h"
#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"

namespace zan {

namespace {

// A section's production length differs from its calculated length.
bool LunghezzeApplicate(COffer& o) {
    const bool caricati = o.LunghezzeCustom;
    o.LunghezzeCustom = false;
    bool diverse = false;
    for (int i = 0; i < o.GetNumSezioni() && !diverse; ++i)
        if (CBaseSect* s = o.GetSezione(i))
            diverse = s->LunghezzaCustom > 0 && s->LunghezzaCustom != double(s->GetLunghezza());
    o.LunghezzeCustom = caricati;
    return diverse;
}

} // namespace

bool CProduzioneInfoModel::SaveEsecutivo() {
    COffer* o = Offerta();
    if (!o) return false;
    // A unit row never saved: the offer tells it and writes nothing.
    if (o->IDOfferRighe <= 0) return o->SaveEsecutivo();
    Attesa(true);
    // The edit in progress is already in the cells; the omega grid goes
    // back into the walls' lists first.
    ReadOmegaGrid();
    // A section length applied to its module (the sections grid's lengths)
    // leaves the modules off the unit's own split: their sizes are edited
    // and are stored, since the load would split the unit again otherwise.
    if (!o->UsaModuliMemorizzati && LunghezzeApplicate(*o)) o->UsaModuliMemorizzati = true;
    const bool ok = o->SaveEsecutivo();
    if (ok) m_bSalvato = true;
    Attesa(false);
    return ok;
}

void CProduzioneInfoModel::CelleSezioniMemorizzate() {
    COffer* o = Offerta();
    if (!o) return;
    CMyGridWnd& g = m_wndGridSezioni;
    // A grid not laid out for the unit yet gets its rows (names, styles).
    if (g.griglia.rowCount() < o->GetNumSezioni()) FillSezioniGrid();
    const bool bloccata = g.bloccata;
    g.bloccata = true;
    for (int r = 1; r <= g.griglia.rowCount() && r <= o->GetNumSezioni(); ++r) {
        const CBaseSect* s = o->GetSezione(r - 1);
        if (!s) continue;
        const double valori[4] = {s->LunghezzaCustom, s->AltezzaCustom, s->LunghezzaProduzione,
                                  s->BaseProduzione};
        for (int k = 0; k < 4; ++k)
            g.griglia.SetValue(r, 4 + k, QString::number(valori[k], 'g', 17));
    }
    g.bloccata = bloccata;
    g.daRidisegnare = true;
}

bool CProduzioneInfoModel::LoadEsecutivo() {
    COffer* o = Offerta();
    if (!o) return false;
    Attesa(true);
    o->EsecutivoMemorizzatoCaricato = true;
    const bool automatico = m_controlli.ricalcoloAutomatico;
    bool caricato = false;
    if (o->IDOfferRighe <= 0) {
        o->LoadEsecutivo(); // tells that the unit row was never saved
    } else {
        m_controlli.ricalcoloAutomatico = false;
        if (!Interattivo()) Aggiorna();
        // The initial sizes are those before the first load.
        if (!o->DimensioniUnitaModificate) {
            m_dDimensioniIniziali = {o->GetBaseConPareti(99), o->GetAltezzaConPareti(99),
                                     o->GetBaseConPareti(-1), o->GetAltezzaConPareti(-1)};
            o->DimensioniUnitaModificate = true;
        }
        EsitoCaricamentoEsecutivo esito;
        esito.primaDeiPannelli = [this, o](const EsitoCaricamentoEsecutivo& e) {
            const std::array<double, 4> ora = {o->GetBaseConPareti(99), o->GetAltezzaConPareti(99),
                                               o->GetBaseConPareti(-1), o->GetAltezzaConPareti(-1)};
            const bool cambiate = ora != m_dDimensioniIniziali;
            m_wndGridSezioni.modificata = true;
            m_wndGridOmega.modificata = true;
            // The stored section sizes go into the grid cells as numbers,
            // then the grid goes back into the sections without
            // recalculation. The cells take the stored values themselves,
            // not the grid's display of the sections: that shows the
            // calculated length and height for a value of 0 or while the
            // form does not show the unit yet, and would replace what was
            // saved.
            CelleSezioniMemorizzate();
            ReadSezioniGrid(false, false);
            ApplyStructureChanges(false, !e.righePareti);
            o->GrigliaOmegaModificata = 1;
            if (cambiate || e.dimensioniCambiate) {
                FillSezioniGrid();
                o->GetPrice(false);
                o->CalcAltezzaMacchina();
                ApplyOmegaGrid(true);
            }
            if (e.righePareti && !Interattivo()) RefreshDrawing();
        };
        caricato = o->LoadEsecutivo(&esito);
        if (caricato) {
            if (esito.pannelli) {
                o->UpdatePannelliSoloLamiera();
                o->MarkPannelli();
                AlFrame(1076, 1, 0);
                if (calcolaQuoteModuli) calcolaQuoteModuli(*o);
                Invia(1056, true);
            } else {
                o->GrigliaOmegaModificata = 1;
                RecalcStructure();
                o->GrigliaOmegaModificata = 0;
            }
            m_bSalvato = true;
        }
    }
    // The ending, whatever happened.
    o->SortPannelli(0);
    Invia(1057, true);
    o->EsecutivoMemorizzatoCaricato = false;
    m_wndGridSezioni.modificata = false;
    m_wndGridOmega.modificata = false;
    m_controlli.ricalcoloAutomatico = automatico;
    if (!Interattivo()) Aggiorna();
    Attesa(false);
    return caricato;
}

} // namespace zan
