// The exported calls of libcalcdll.so.
#include "components/calcdll/CalcDll.h"
#include "components/calcdll/Codici.h"
#include "components/calcdll/Selezione.h"

#include <cstring>
#include <string>
#include <sys/stat.h>

// The version marker the program reads from the file.
[[gnu::used]] static const char calcdllVersionMarker[] = "ZANVERSION:2.1.0.0";

namespace {

using calcdll::Uscite;

void Numero(CalcDllValore& v, double x) {
    v = {};
    v.tag = 5;
    v.numero = x;
}

void Testo(CalcDllValore& v, const std::string& s) {
    v = {};
    v.tag = 8;
    v.testo = new char[s.size() + 1];
    std::memcpy(v.testo, s.c_str(), s.size() + 1);
}

void Scrivi(const Uscite& u, CalcDllValore* risultati) {
    for (size_t i = 0; i < 100; ++i) {
        if (u.haTesto[i])
            Testo(risultati[i], u.testo[i]);
        else if (u.haNumero[i])
            Numero(risultati[i], u.numero[i]);
    }
}

// The folder SetPricePath gave this thread (the price copy is loaded, told its
// folder and asked on one thread).
thread_local std::string cartellaPrezzi;

// The price tables of the last folder this thread read, kept while the file
// is unchanged.
struct CachePrezzi {
    std::string cartella;
    struct timespec modifica {};
    off_t dimensione = -1;
    calcdll::Tabelle tabelle;
    bool ok = false;
};
thread_local CachePrezzi cache;

const calcdll::Tabelle* TabellePrezzi(const std::string& cartella) {
    struct stat st {};
    if (::stat((cartella + "/prezzi.txt").c_str(), &st) != 0) return nullptr;
    if (!cache.ok || cache.cartella != cartella || cache.dimensione != st.st_size ||
        cache.modifica.tv_sec != st.st_mtim.tv_sec || cache.modifica.tv_nsec != st.st_mtim.tv_nsec) {
        cache = {};
        cache.cartella = cartella;
        cache.modifica = st.st_mtim;
        cache.dimensione = st.st_size;
        cache.ok = calcdll::LeggiPrezzi(cartella, cache.tabelle);
    }
    return cache.ok ? &cache.tabelle : nullptr;
}

} // namespace

extern "C" {

int calcdll_2(const double* richiesta, CalcDllValore* risultati, unsigned char* /*errore*/) {
    if (!richiesta || !risultati) return 0;
    const calcdll::Tabelle* t = calcdll::TabelleLibreria();
    if (!t) {
        // Without its tables the stand-in calculates nothing: a failure without code.
        Numero(risultati[24], calcdll::codice::Interno);
        risultati[1] = {};
        return 0;
    }
    Uscite u;
    const int codice = calcdll::CalcolaBatteria(richiesta, *t, u);
    if (codice != 0) {
        Numero(risultati[24], codice == calcdll::codice::Guasto ? calcdll::codice::Interno : codice);
        if (codice == calcdll::codice::Guasto) risultati[1] = {};
        return 0;
    }
    Scrivi(u, risultati);
    return 1;
}

int calcdll_6(const double* /*richiesta*/) {
    return -1;
}

int calcdll_7(double* /*zero*/, CalcDllValore* /*risultati*/) {
    return 0;
}

int calcdll_11(double* /*zero*/, CalcDllValore* /*risultati*/) {
    return 0;
}

int SetPricePath(const char* cartella) {
    cartellaPrezzi = cartella ? cartella : "";
    while (cartellaPrezzi.size() > 1 && cartellaPrezzi.back() == '/')
        cartellaPrezzi.pop_back();
    return cartellaPrezzi.empty() || cartellaPrezzi[0] != '/' ? 0 : 1;
}

double GetPriceDBMCoilExt(const double* richiesta, CalcDllValore* risultati, unsigned char* /*lavoro*/) {
    if (!richiesta) return 0;
    // The folder given (absolute), else the library's own folder.
    const std::string cartella =
        !cartellaPrezzi.empty() && cartellaPrezzi[0] == '/' ? cartellaPrezzi : calcdll::CartellaLibreria();
    const calcdll::Tabelle* t = TabellePrezzi(cartella);
    Uscite u;
    double prezzo = 0;
    if (!t)
        u.N(24, calcdll::codice::Interno);
    else
        prezzo = calcdll::PrezzoDaRichiesta(richiesta, *t, u);
    if (risultati) Scrivi(u, risultati);
    return prezzo;
}

void calcdll_libera_testo(char* testo) {
    delete[] testo;
}
}
