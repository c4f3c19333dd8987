#include "casing/BaseFrame.h"

#include "offer/Offer.h"

#include <algorithm>

namespace zan {

BasamentoInfo::BasamentoInfo(const infoBasamento& b)
    : Lunghezza(b.BTELAIO), Quantita(b.NTELAIO), Altezza(b.ATELAIO), Materiale(b.MAT), Spessore(b.SPESS),
      Rinforzo(b.BRINFORZO), SuBase(b.SUBASE), Valore2(b.Valore2), Valore3(b.Valore3),
      PosLamierato(b.POSLAMIERATO), XRINFORZO(b.XRINFORZO), YRINFORZO(b.YRINFORZO), Lato(b.LATO),
      Posizioni(b.Posizioni), Testo1(b.Testo1), Testo2(b.Testo2), Testo3(b.Testo3), Testo4(b.Testo4),
      Testo5(b.Testo5) {}

void BasamentoInfo::Reset() {
    BasamentoInfo r;
    r.Codice = std::move(Codice);
    r.Prezzo = Prezzo;
    r.Prezzo2 = Prezzo2;
    *this = std::move(r);
}

namespace {

// Every element of a occurs in b, and both have as many.
template <class T> bool StessiElementi(const std::vector<T>& a, const std::vector<T>& b) {
    if (a.size() != b.size()) return false;
    for (const T& x : a)
        if (std::find(b.begin(), b.end(), x) == b.end()) return false;
    return true;
}

// The same piece of the unit's base frame (values compared exactly).
bool StessoPezzo(const BasamentoInfo& e, const BasamentoInfo& n) {
    return e.Lunghezza == n.Lunghezza && e.Conta == n.Conta && e.Altezza == n.Altezza &&
           e.Rinforzo == n.Rinforzo && e.SuBase == n.SuBase && StessiElementi(e.Rinforzi, n.Rinforzi) &&
           StessiElementi(e.Posizioni, n.Posizioni);
}

} // namespace

// Each module's count is the number of its pieces in the record, so that
// the counts add up to the record's quantity.
void COffer::CollectBasamentoInfo() {
    Basamenti.clear();
    for (size_t i = 0; i < Moduli.size(); ++i) {
        const short modulo = short(i);
        for (const infoBasamento& b : Moduli[i].Basamento) {
            BasamentoInfo n(b);
            n.Conta = 1;
            SetRinforziBasamento(int(i), n);
            if (!(n.Lunghezza > 0)) continue;
            auto e = std::find_if(Basamenti.begin(), Basamenti.end(),
                                  [&](const BasamentoInfo& x) { return StessoPezzo(x, n); });
            if (e == Basamenti.end()) {
                n.Moduli = {profModulo{modulo, -1, n.Quantita, 0}};
                Basamenti.push_back(std::move(n));
                continue;
            }
            e->Quantita += n.Quantita;
            auto m = std::find_if(e->Moduli.begin(), e->Moduli.end(),
                                  [&](const profModulo& p) { return p.modulo == modulo; });
            if (m != e->Moduli.end())
                m->quantita += n.Quantita;
            else
                e->Moduli.push_back(profModulo{modulo, -1, n.Quantita, 0});
        }
    }
}

void COffer::SetRinforziBasamento(int modulo, BasamentoInfo& n) const {
    if (n.Rinforzo || modulo < 0 || modulo >= int(Moduli.size())) return;
    const infoPannelliSezione& m = Moduli[size_t(modulo)];
    if (m.Basamento.empty()) return;
    const double p = m.ProfiloIniziale > 0 ? m.ProfiloIniziale : GetProfiloSerie(-1);
    const double w = m.BaseModulo > 0 ? m.BaseModulo : GetBaseEsterna(99);
    const double l = m.LunghezzaInterna;
    // Along the length the far end lies at 2p + l, across the width at 2p + w;
    // a reinforcement starts 10 mm inside the frame and ends 10 mm before its end.
    const bool lungo = n.SuBase != 0;
    const double fine = 2 * p + (lungo ? l : w) - 20 + 10;
    n.Rinforzi.clear();
    for (size_t k = 0; k < m.Basamento.size(); ++k) {
        const infoBasamento& r = m.Basamento[k];
        if (!r.BRINFORZO || (r.SUBASE != 0) == lungo) continue;
        const double inizio = lungo ? r.XRINFORZO : r.YRINFORZO;
        if ((n.Lato == 0 && inizio == 10) || (n.Lato == 1 && inizio + r.BTELAIO == fine))
            n.Rinforzi.push_back(int(k));
    }
}

bool COffer::AggiungiPezzoBasamento(double altezza, double lunghezza, int modulo, int rinforzo) {
    if (modulo < 0 || modulo >= int(Moduli.size())) return false;
    infoBasamento b;
    b.ATELAIO = altezza;
    b.BTELAIO = lunghezza;
    b.NTELAIO = 1;
    b.BRINFORZO = rinforzo != 0 ? 1 : 0;
    b.MAT = 1;
    b.LunghezzaM = lunghezza / 1000;
    b.SPESS = IDMacchina > 5 ? 3.0 : 2.0;
    Moduli[size_t(modulo)].Basamento.push_back(std::move(b));
    return true;
}

} // namespace zan
