/*
 * Applies the roof rule of the controls and copies the affected offer fields so that they can be
 * put back.
 */
#include "ui/ControlsSheet.h"

#include "sections/framework/BaseSect.h"

namespace zan {

void ApplicaRegolazioneTetto(COffer& o, int productLine) {
    if (productLine != 2 || o.REGOLAZIONE == 0) return;
    // Costruzione 3 with VanoTecnico 0 becomes 1 and 1, so a second call changes nothing.
    if (o.Costruzione != 0 && o.VanoTecnico == 0) {
        o.Costruzione = 1;
        o.VanoTecnico = 1;
        o.ESECVANOTECNICO = 2;
    }
}

RegolazioneCopia::RegolazioneCopia(const COffer& o)
    : m_regolazione(o.REGOLAZIONE), m_costruzione(o.Costruzione), m_vanoTecnico(o.VanoTecnico),
      m_esecVano(o.ESECVANOTECNICO), m_extra(o.RegolazioneExtra != nullptr) {
    if (o.RegolazioneExtra) m_accessori = o.RegolazioneExtra->Accessori;
}

void RegolazioneCopia::Ripristina(COffer& o) const {
    o.REGOLAZIONE = m_regolazione;
    o.Costruzione = m_costruzione;
    o.VanoTecnico = m_vanoTecnico;
    o.ESECVANOTECNICO = m_esecVano;
    // An extra record that appeared or vanished since the copy is left as it is.
    if (m_extra && o.RegolazioneExtra) o.RegolazioneExtra->Accessori = m_accessori;
}

} // namespace zan
