#include "production/ModuleDrawingRecords.h"

#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"

#include <QtGlobal>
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

// The damper of a mixing box in its module: the record sized for the
// unit's flow and its dampers placed in their slots when it holds no damper
// yet (the box's own calculation does so), then drawn by the place its
// option 26 gives, with its dimensions.
void serrandaMiscela(COffer& o, CBaseSect& s, infoPannelliSezione& m) {
    infoSerranda& r = s.Serranda;
    int posto = s.GetValoreAccessorio(26);
    if (posto != 61 && posto != 62 && posto != 473) posto = 63;
    if (r.NSERR <= 0 || r.B <= 0 || r.H <= 0) {
        if (!s.CalcSerrande(&s, posto, s.GetValoreAccessorio(21), 1, o.Portata, false, false, 0, -1)) {
            qWarning("Module drawing: the damper of section %d cannot be sized, none drawn", s.Posizione);
            return;
        }
        // Each damper placed in its slot as its role aligns it.
        const int ruolo = CBaseSect::GetRuoloSerranda(posto, 1);
        for (int i = 0; i < r.NSERR; ++i)
            s.CalcSerranda(&s, r, ruolo, i, 0, false);
    }
    const double P = o.GetProfiloSerieUnita();
    const double origine = m.LunghezzaInterna;
    const double L = std::max(0, s.GetLunghezza());
    switch (posto) {
    case 61: {
        // Along the length from the damper's place; across from the roof's edge.
        const double x = origine + P + (r.POSY.empty() ? 0 : r.POSY[0]);
        r.apertura[0] = x;
        r.apertura[2] = 0;
        s.AddSerrandeCadRecupero(&m, &s, x, false, -1, 0, -1);
        s.BuildQuoteEsecutive2(x, x + r.H, 0, 0, 1, 0, 0, &s, &m, false, false);
        s.BuildQuoteEsecutive2(x, x + r.H, 0, 0, 4, 0, 0, &s, &m, false, false);
        break;
    }
    case 62:
    case 473: {
        const double x = origine + P;
        s.AddSerrandeCadMiscela(&m, &s, x, false, posto == 473);
        s.BuildQuoteEsecutive3(x, 0, r.apertura[2], r.apertura[3], 1, 0, 0, &s, posto == 473, false, &m);
        break;
    }
    default: {
        // The opening across the height from the damper's place above the
        // profile; at the end of its run (not at position 1) it is the far face.
        double x = origine;
        if (s.IsUltimaSezione() && s.Posizione > 1) x += L + 2 * P;
        const double y = P + (r.POSY.empty() ? 0 : r.POSY[0]);
        r.apertura = {x, x + o.DampDepth, y, y + r.H};
        s.AddSerrandeCad(&m, &s, x, false, -1);
        // The dimensions measured to the inner faces of the walls on both sides.
        s.BuildQuoteEsecutive(x, 0, y, 0, 1, 0, 0, &s, false, &m, true, false);
        s.BuildQuoteEsecutive(x, 0, P + (r.POSX.empty() ? 0 : r.POSX[0]), 0, 4, 0, 0, &s, false, &m, true,
                              false);
        break;
    }
    }
}

// The face of a coil-like section: across its length inside the end
// allowances (profile and 20 mm at each end), as the coil body lies.
void facciaBatteria(COffer& o, CBaseSect& s, infoPannelliSezione& m) {
    const double margine = o.GetProfiloSerie(-1) + 20;
    const double L = std::max(0, s.GetLunghezza());
    if (L > 2 * margine) s.BuildPieghe(&m, m.LunghezzaInterna + margine, L - 2 * margine, false, -1);
}

// The drain pans of the run of wet sections that starts at this one.
void bacinelleDallaPrima(COffer& o, CBaseSect& s, infoPannelliSezione& m) {
    if (!o.NeedsBacinella(&s)) return;
    const CBaseSect* prima = s.GetSezionePrecedente(1, false);
    if (!prima || !o.NeedsBacinella(prima)) s.BuildBacinelle(&m, 0, &s);
}

// The stand-in of the kind's module drawing, by family, each in the order
// the kind's own drawing calls the base operations (its base part, slot 34,
// follows).
void disegnoDelTipo(COffer& o, CBaseSect& s, infoPannelliSezione& m) {
    const bool esecuzione1 = o.ESECUZIONE == 1; // every section draws its drain pans
    const double L = std::max(0, s.GetLunghezza());
    switch (s.Tratti().famiglia) {
    case FamigliaSezione::Batteria:
    case FamigliaSezione::Umidificatore:
        // The face, then the pans where the run of wet sections starts here.
        facciaBatteria(o, s, m);
        bacinelleDallaPrima(o, s, m);
        if (s.Tratti().famiglia == FamigliaSezione::Umidificatore) s.AddOggettiModulo(&m, -1, false);
        break;
    case FamigliaSezione::Miscela:
        if (esecuzione1) s.BuildBacinelle(&m, L, &s);
        serrandaMiscela(o, s, m);
        s.AddOggettiModulo(&m, 1, false);
        break;
    case FamigliaSezione::Ventilatore:
        s.AddOggettiModulo(&m, -2, false);
        if (esecuzione1) s.BuildBacinelle(&m, L, &s);
        break;
    case FamigliaSezione::Plenum:
        if (s.IdSezione == SezPlenumVuoto && L <= 0) return;
        s.AddOggettiModulo(&m, -2, false);
        if (esecuzione1) s.BuildBacinelle(&m, L, &s);
        break;
    case FamigliaSezione::Filtro:
        if (esecuzione1) s.BuildBacinelle(&m, L, &s);
        if (s.IsPortaRichiesta(true)) s.AddOggettiModulo(&m, -2, false);
        break;
    case FamigliaSezione::Silenziatore:
    case FamigliaSezione::Ispezione:
        if (esecuzione1) s.BuildBacinelle(&m, L, &s);
        s.AddOggettiModulo(&m, -2, false);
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
    // The coils raise the unit's largest connection again as they draw.
    o.DiametroMaxAttacchi = 0;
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

bool PreparaModuliDisegno(COffer& o, QString* why) {
    o.PreparaSezioni();
    {
        FlagProduzione flag(o);
        if (!o.CalcolaPannelli(true)) {
            if (why) *why = o.ErrorePannelli;
            return false;
        }
    }
    o.CalcAltezzaMacchina();
    DisegnaModuli(o);
    return true;
}

} // namespace zan
