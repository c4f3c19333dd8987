#include "production/ModuleDrawingRecords.h"

#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"

#include <algorithm>
#include <cstring>

namespace zan {

namespace {

// The production-drawing flag and the unit's running values, set for the
// time the records are made and restored afterwards.
class FlagProduzione {
public:
    explicit FlagProduzione(COffer& o) : o_(o), prima_(o.DisegnoProduzione) { o.DisegnoProduzione = true; }
    ~FlagProduzione() { o_.DisegnoProduzione = prima_; }
    FlagProduzione(const FlagProduzione&) = delete;
    FlagProduzione& operator=(const FlagProduzione&) = delete;

private:
    COffer& o_;
    bool prima_;
};

// The section's elevation and plan boxes in its module, as the module split
// writes them in production mode: X from the section's start to its end,
// Y from 0 to the height (the width) with walls at the section.
void scriviDimensioniModulo(COffer& o, CBaseSect& s, double inizio, double lunghezza) {
    s.DimensioniModulo[0] = {inizio, inizio + lunghezza, 0, o.GetAltezzaConPareti(s.Posizione)};
    s.DimensioniModulo[1] = {inizio, inizio + lunghezza, 0, o.GetBaseConPareti(s.Posizione)};
}

// The stand-in of the kind's module drawing, by family, each in the order
// the kind's own drawing calls the base operations.
void disegnoDelTipo(COffer& o, CBaseSect& s, infoPannelliSezione& m) {
    const bool esecuzione1 = o.ESECUZIONE == 1; // every section draws its drain pans
    switch (s.Tratti().famiglia) {
    case FamigliaSezione::Batteria:
    case FamigliaSezione::Umidificatore:
        // The face, then the pans where the run of wet sections starts here.
        s.BuildPieghe(&m);
        if (o.NeedsBacinella(&s)) {
            const CBaseSect* prima = s.GetSezionePrecedente(1, false);
            if (!prima || !o.NeedsBacinella(prima)) s.BuildBacinelle(&m);
        }
        break;
    case FamigliaSezione::Miscela:
        if (esecuzione1) s.BuildBacinelle(&m);
        s.AddOggettiModulo(&m);
        break;
    case FamigliaSezione::Ventilatore:
        s.AddOggettiModulo(&m);
        if (esecuzione1) s.BuildBacinelle(&m);
        break;
    case FamigliaSezione::Plenum:
        if (s.IdSezione == SezPlenumVuoto && s.GetLunghezza() <= 0) return;
        s.AddOggettiModulo(&m);
        if (esecuzione1) s.BuildBacinelle(&m);
        break;
    case FamigliaSezione::Filtro:
        if (esecuzione1) s.BuildBacinelle(&m);
        if (s.IsPortaRichiesta(true)) s.AddOggettiModulo(&m);
        break;
    case FamigliaSezione::Silenziatore:
    case FamigliaSezione::Ispezione:
        if (esecuzione1) s.BuildBacinelle(&m);
        s.AddOggettiModulo(&m);
        break;
    default:
        break; // recovery, multizone, junction: their drawings stay with their kinds
    }
}

} // namespace

bool IsSezioneBase(const CBaseSect& s) {
    const char* c = s.GetRuntimeClass();
    return std::strcmp(c, "CBaseSect") == 0 || std::strcmp(c, "CBaseSectGrid") == 0;
}

void DisegnaSezioneNelModulo(COffer& o, CBaseSect& s, infoPannelliSezione& m) {
    if (IsSezioneBase(s)) disegnoDelTipo(o, s, m);
    s.BuildDisegnoModulo(&m);
}

void DisegnaModuli(COffer& o) {
    FlagProduzione flag(o);
    for (infoPannelliSezione& m : o.Moduli) {
        // The running length: each section's start in the module while it
        // draws, the module's length at the end.
        const double lunghezzaModulo = m.LunghezzaInterna;
        double inizio = 0;
        for (CBaseSect* s : m.Sezioni) {
            const double lunghezza = std::max(0, s->GetLunghezza());
            m.LunghezzaInterna = inizio;
            m.InizioSezione = inizio;
            scriviDimensioniModulo(o, *s, inizio, lunghezza);
            DisegnaSezioneNelModulo(o, *s, m);
            inizio += lunghezza;
        }
        m.LunghezzaInterna = lunghezzaModulo;
    }
}

bool CostruisciRecordModuli(COffer& o, QString* why) {
    {
        FlagProduzione flag(o);
        if (!o.DividiInModuli()) {
            if (why) *why = o.GetErroreModuli();
            return false;
        }
    }
    DisegnaModuli(o);
    return true;
}

} // namespace zan
