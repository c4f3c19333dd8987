// The offer's smaller casing services: unit sizes from outer sizes and from
// a stored module, the panel code of the profile series, sheet thicknesses,
// the deck quadrant of a section and the production test of a module beside
// a tall mixing box.
#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"

#include <QtGlobal>
#include <cmath>
#include <limits>

namespace zan {

namespace {

// A size in mm truncated into a unit size field; false, and the field as it
// was, for a size the field cannot hold.
bool tronca(double mm, short& campo, const char* nome) {
    const double t = std::trunc(mm);
    if (!std::isfinite(t) || t < std::numeric_limits<short>::min() || t > std::numeric_limits<short>::max()) {
        qWarning("Unit size %s: %g mm cannot be stored", nome, mm);
        return false;
    }
    campo = short(t);
    return true;
}

} // namespace

void COffer::SetAltezzaConPareti(double esterna) {
    tronca(esterna - GetSpessorePareti(-1), Altezza, "Altezza");
}

void COffer::SetBaseConPareti(double esterna) {
    tronca(esterna - GetSpessorePareti(-1), Base, "Base");
}

int COffer::SetAltezzaRipConPareti(double esterna) {
    tronca(esterna - GetSpessorePareti(-1), AltezzaRip, "AltezzaRip");
    return AltezzaRip;
}

void COffer::SetBaseRipConPareti(double esterna) {
    tronca(esterna - GetSpessorePareti(-1), Baserip, "Baserip");
}

void COffer::SetDimensioniDaModulo(bool flag, int tipo, double altezza, double altezzaRip, double base) {
    if (!UsaModuliMemorizzati) return;
    if (!flag || tipo == 3) {
        tronca(altezzaRip, AltezzaRip, "AltezzaRip");
        tronca(altezza, Altezza, "Altezza");
    }
    tronca(base, Base, "Base");
}

QString OffertaCostruzione::GetCodicePannelloSerie() const {
    return QStringLiteral("PANN%1").arg(GetCodiceProfili(false));
}

double COffer::GetDoppioSpessoreLamiera(double spessore, int materiale) {
    return spessore == -1 ? 2 * GetSpessoreLamiera(materiale, 1) : 2 * spessore;
}

short COffer::GetQuadranteSezione(const CBaseSect* s) const {
    if (HasRipresa()) return s && s->OnTop ? 2 : 0;
    if (PosRipresa == -1) return 0;
    const int i = s ? m_sezioni.IndiceDi(s) : -1;
    if (Verticale) {
        if (i < 0) return -1;
        return i > PosRipresa ? 1 : 3;
    }
    auto in = [i](int primo, int ultimo) { return i >= 0 && primo >= 0 && i >= primo && i <= ultimo; };
    if (s && s->OnTop) {
        if (in(PrimaSopraRipresa, UltimaSopraRipresa)) return 2;
        if (in(PrimaSopraMandata, UltimaSopraMandata)) return 3;
    } else {
        if (in(PrimaSottoRipresa, UltimaSottoRipresa)) return 0;
        if (in(PrimaSottoMandata, UltimaSottoMandata)) return 1;
    }
    return -1;
}

bool COffer::CheckModuloMiscelaVerticale(const infoPannelliSezione& m, int lato) const {
    if (!IsSovrappostaDaPos() || lato == 0 || lato == 2) return false;
    if (!m.OnTopModulo && !m.FlagPrimaSezione) return false; // the flag after LatoRipresa
    if (!m.ConSezioneRipresa) return true;
    return m.TipoModulo == 0 && m.SommaSezioni > 0 && CheckMiscelaRipresaVerticale();
}

} // namespace zan
