// A scripted coil calculation library for the binding's tests. Its answers
// follow request position 0 (the scenario) and position 1 (its value); the
// texts it returns are counted until the caller frees them. Built in
// variants that each lack one entry (FAKE_SENZA_*).
#include "components/coilcalc/CalcDllAbi.h"

#include <atomic>
#include <cstring>
#include <stdexcept>
#include <string>

using zan::coilcalc::abi::CalcDllValore;

#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

[[gnu::used]] static const char fakeVersionMarker[] = "ZANVERSION:" FAKE_VERSION;

namespace {

std::atomic<int> testiVivi{0};
std::string cartellaPrezzi;
thread_local double statoCoppia = 0;

void Testo(CalcDllValore& v, const char* s) {
    const std::size_t n = std::strlen(s);
    char* t = new char[n + 1];
    std::memcpy(t, s, n + 1);
    ++testiVivi;
    v.tag = zan::coilcalc::abi::kTagTesto;
    v.testo = t;
}

void Numero(CalcDllValore& v, double d) {
    v.tag = zan::coilcalc::abi::kTagDoppio;
    v.numero = d;
}

} // namespace

FAKE_EXPORT void calcdll_libera_testo(char* testo) {
    if (!testo) return;
    --testiVivi;
    delete[] testo;
}

// The texts returned and not yet freed.
FAKE_EXPORT int fake_testi_vivi() {
    return testiVivi;
}

#ifndef FAKE_SENZA_CALCOLO
FAKE_EXPORT int calcdll_2(const double* r, CalcDllValore* v, unsigned char* errore) {
    switch (int(r[0])) {
    case 1: // a success with a value of every kind; r[1] the warning code
        Numero(v[1], 1234.5);
        v[2].tag = zan::coilcalc::abi::kTagVuoto;
        v[3].tag = zan::coilcalc::abi::kTagNullo;
        v[5].tag = zan::coilcalc::abi::kTagErrore;
        v[5].codice = 7;
        v[6].tag = 3; // a tag the callers do not know
        Testo(v[29], "P40-4R-\xc3\x98");
        Testo(v[33], "");
        v[34].tag = zan::coilcalc::abi::kTagTesto;
        v[34].testo = nullptr;
        Numero(v[70], r[1]);
        return 1;
    case 2: // a failure with its code
        Numero(v[24], r[1]);
        return 0;
    case 3: // touches nothing; answers r[1]
        return int(r[1]);
    case 4:
        throw std::runtime_error("scripted");
    case 5: // one text in two places
        Testo(v[33], "1 1/2\"");
        v[34] = v[33];
        return 1;
    case 6: // the error block is the caller's to pass, never read
        errore[0] = 1;
        errore[11] = 1;
        return 1;
    default:
        return 0;
    }
}
#endif

FAKE_EXPORT int calcdll_6(const double* r) {
    statoCoppia = r[0];
    return int(r[1]);
}

FAKE_EXPORT int calcdll_7(double* zero, CalcDllValore* v) {
    if (statoCoppia == 0) return 0;
    Numero(v[0], statoCoppia);
    Testo(v[16], "coil A");
    Testo(v[35], "coil B");
    Numero(v[199], *zero);
    return 1;
}

FAKE_EXPORT int calcdll_11(double*, CalcDllValore* v) {
    Numero(v[0], -statoCoppia);
    v[9].tag = zan::coilcalc::abi::kTagNullo;
    return statoCoppia > 1 ? 1 : 0;
}

#ifndef FAKE_SENZA_PERCORSO
FAKE_EXPORT int SetPricePath(const char* cartella) {
    cartellaPrezzi = cartella;
    return 0;
}
#endif

#ifndef FAKE_SENZA_PREZZO
// The price is r[0]; r[1] -7 throws. Result 0 tells the folder it was given.
FAKE_EXPORT double GetPriceDBMCoilExt(const double* r, CalcDllValore* v, unsigned char* lavoro) {
    if (r[1] == -7) throw std::runtime_error("scripted");
    Testo(v[0], cartellaPrezzi.c_str());
    Numero(v[1], lavoro[1199]);
    return r[0];
}
#endif
