// Storing a result of the coil component into the coil: the same fields for
// a direct calculation and for a catalogue candidate. Every number the coil
// keeps must come back as a number; a result that lacks one is refused whole
// and leaves the coil as it was.
#include "sections/coils/BatteriaSect.h"

#include "components/coilcalc/CoilBlocks.h"
#include "offer/Offer.h"

#include <cmath>

namespace zan {

namespace {

// The numbers of a result block by position; the first position that holds
// no finite number is kept.
class LettoreRisultati {
public:
    explicit LettoreRisultati(const coilcalc::Risultati& r) : r_(r) {}
    double operator()(int pos) {
        const std::optional<double> v = r_[std::size_t(pos)].Numero();
        if (v && std::isfinite(*v)) return *v;
        if (mancante_ < 0) mancante_ = pos;
        return 0;
    }
    // A number the coil can do without: 0 when the result holds none.
    double facoltativo(int pos) const {
        const std::optional<double> v = r_[std::size_t(pos)].Numero();
        return v && std::isfinite(*v) ? *v : 0;
    }
    QString testo(int pos) const { return r_[std::size_t(pos)].Testo(); }
    int mancante() const { return mancante_; }

private:
    const coilcalc::Risultati& r_;
    int mancante_ = -1;
};

template <class T> T intero(double v) {
    // Truncated towards zero, as the stored whole numbers are.
    return T(std::trunc(v));
}

} // namespace

bool CBatteriaSect::MemorizzaRisultato(const coilcalc::Risultati& risultati, bool catalogo,
                                       int* posizioneMancante) {
    LettoreRisultati n(risultati);
    const double ranghi = n(25), circuiti = n(26), superficie = n(49), dpAir = n(10), tgout = n(2),
                 umgout = n(3), portataLiq = n(6), portataKg = n(8), dpLiq = n(11), velliq = n(17),
                 potenza = n(1), prezzo = n(27), condensa = n(23), rappST = n(22), spessore = n(14),
                 tlout1 = n(5), peso = n(28), quotaD = n(15), altezza = n(13), lunghezza = n(55);
    // Figures of the texts and sheets only.
    const double dpAirSecco = n.facoltativo(73), umgin1 = n.facoltativo(51), valoreAria = n.facoltativo(52),
                 pacco = n.facoltativo(65), quotaY = n.facoltativo(66), telaio = n.facoltativo(69),
                 aletta = n.facoltativo(71), tubo = n.facoltativo(57);
    const std::array<double, 6> aggiuntivi{n.facoltativo(58), n.facoltativo(59), n.facoltativo(78),
                                           n.facoltativo(79), n.facoltativo(80), n.facoltativo(81)};
    if (n.mancante() >= 0 || ranghi > 32767 || ranghi < 0 || circuiti > 32767 || circuiti < 0 ||
        std::abs(potenza) > 2.0e9 || std::abs(spessore) > 32767 || std::abs(quotaD) > 32767) {
        if (posizioneMancante) *posizioneMancante = n.mancante();
        return false;
    }
    Ranghi = intero<short>(ranghi);
    NCircuiti = intero<short>(circuiti);
    Superficie = catalogo ? superficie : superficie * Ranghi;
    DpAir = dpAir;
    DpAirSecco = dpAirSecco;
    Tgout = tgout;
    Umgout = umgout;
    PortataLiq = portataLiq;
    PORTATALIQKG = portataKg;
    DpLiq = dpLiq;
    Velliq = velliq;
    if (Offerta) Velgas = Offerta->GetVelocita(Posizione);
    Potenza = intero<int>(potenza);
    Sigla = n.testo(29);
    PrezzoBatteria = prezzo;
    Collin = n.testo(33);
    Collout = n.testo(34);
    ValoreAria = valoreAria;
    Condensa = condensa;
    RappST = rappST;
    Spessore = intero<short>(spessore);
    UMGIN1 = umgin1 > 0 ? umgin1 : Umgin;
    TLOUT1 = tlout1;
    PesoBatteria = peso;
    QuotaD = QuotaD2 = intero<short>(quotaD);
    if (!catalogo || ProfonditaPacco == 0) ProfonditaPacco = pacco;
    if (!catalogo || QuotaY == 0) QuotaY = quotaY;
    SpessoreTelaio = telaio;
    SpessoreAletta = aletta;
    SpessoreTubo = tubo;
    AltezzaAlettata = AltezzaAlettata2 = altezza;
    LunghezzaAlettata = LunghezzaAlettata2 = lunghezza;
    RisultatiAggiuntivi = aggiuntivi;
    const int avviso = coilcalc::IdAvvisoCalcolo(risultati);
    if (avviso > 0) IdAvvisoCalcolo = avviso;
    if (ProfonditaPacco == 0)
        ProfonditaPacco = (Ranghi - 1) * (TipoBatt == 2 ? 26 : TipoBatt == 113 ? 22 : 30);
    SetStatoPrezzoBatteria(StatoPrezzoBatteria::Calcolato);
    return true;
}

} // namespace zan
