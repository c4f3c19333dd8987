// The exported calls of libcalcdll.so.
#include "components/calcdll/CalcDll.h"
#include "components/calcdll/Codici.h"
#include "components/calcdll/Recupero.h"
#include "components/calcdll/Selezione.h"

#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <thread>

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

// The folder SetPricePath gave each thread (the price copy is loaded, told
// its folder and asked on one thread), and the price tables of each folder
// read, kept while its file is unchanged. Held by the process under one lock:
// no thread storage, which a library loaded at run time should not keep.
struct VocePrezzi {
    struct timespec modifica {};
    off_t dimensione = -1;
    std::shared_ptr<const calcdll::Tabelle> tabelle; // null: the file does not read
};
struct StatoPrezzi {
    std::mutex blocco;
    std::map<std::thread::id, std::string> cartelle;
    std::map<std::string, VocePrezzi> tabelle;
};
StatoPrezzi& statoPrezzi() {
    static StatoPrezzi s;
    return s;
}

std::string CartellaPrezzi() {
    StatoPrezzi& s = statoPrezzi();
    std::lock_guard<std::mutex> lock(s.blocco);
    const auto it = s.cartelle.find(std::this_thread::get_id());
    return it == s.cartelle.end() ? std::string() : it->second;
}

std::shared_ptr<const calcdll::Tabelle> TabellePrezzi(const std::string& cartella) {
    struct stat st {};
    if (::stat((cartella + "/prezzi.txt").c_str(), &st) != 0) return nullptr;
    StatoPrezzi& s = statoPrezzi();
    std::lock_guard<std::mutex> lock(s.blocco);
    VocePrezzi& v = s.tabelle[cartella];
    if (v.dimensione != st.st_size || v.modifica.tv_sec != st.st_mtim.tv_sec ||
        v.modifica.tv_nsec != st.st_mtim.tv_nsec) {
        auto t = std::make_shared<calcdll::Tabelle>();
        v.modifica = st.st_mtim;
        v.dimensione = st.st_size;
        v.tabelle = calcdll::LeggiPrezzi(cartella, *t) ? std::move(t) : nullptr;
    }
    return v.tabelle;
}

// The pair each thread calculated last (call 6), read by its calls 7 and 11
// until its next call 6; held by the process under one lock, as the price
// folders are.
struct StatoCoppie {
    std::mutex blocco;
    std::map<std::thread::id, std::shared_ptr<const calcdll::Coppia>> coppie;
};
StatoCoppie& statoCoppie() {
    static StatoCoppie s;
    return s;
}

void MemorizzaCoppia(std::shared_ptr<const calcdll::Coppia> c) {
    StatoCoppie& s = statoCoppie();
    std::lock_guard<std::mutex> lock(s.blocco);
    if (c)
        s.coppie[std::this_thread::get_id()] = std::move(c);
    else
        s.coppie.erase(std::this_thread::get_id());
}

std::shared_ptr<const calcdll::Coppia> UltimaCoppia() {
    StatoCoppie& s = statoCoppie();
    std::lock_guard<std::mutex> lock(s.blocco);
    const auto it = s.coppie.find(std::this_thread::get_id());
    return it == s.coppie.end() ? nullptr : it->second;
}

void ScriviCoppia(const calcdll::BloccoCoppia& b, CalcDllValore* risultati) {
    for (size_t i = 0; i < size_t(calcdll::kRisultatiCoppia); ++i) {
        if (b.haTesto[i])
            Testo(risultati[i], b.testo[i]);
        else if (b.haNumero[i])
            Numero(risultati[i], b.numero[i]);
    }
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

int calcdll_6(const double* richiesta) {
    MemorizzaCoppia(nullptr);
    const calcdll::Tabelle* t = calcdll::TabelleLibreria();
    if (!t) return calcdll::codice::CoppiaSenzaTabelle;
    if (!richiesta) return calcdll::codice::SenzaGeometriaOFamiglia;
    auto c = std::make_shared<calcdll::Coppia>();
    const int codice = calcdll::CalcolaCoppia(richiesta, *t, *c);
    if (codice == 0 || codice == calcdll::codice::CoppiaBrina ||
        codice == calcdll::codice::CoppiaSottoMinimoErP)
        MemorizzaCoppia(std::move(c));
    return codice;
}

int calcdll_7(double* /*zero*/, CalcDllValore* risultati) {
    const std::shared_ptr<const calcdll::Coppia> c = UltimaCoppia();
    if (!c || !risultati) return 0;
    ScriviCoppia(c->progetto, risultati);
    return 1;
}

int calcdll_11(double* /*zero*/, CalcDllValore* risultati) {
    const std::shared_ptr<const calcdll::Coppia> c = UltimaCoppia();
    if (!c || !c->conEstate || !risultati) return 0;
    ScriviCoppia(c->estate, risultati);
    return 1;
}

int SetPricePath(const char* cartella) {
    std::string c = cartella ? cartella : "";
    while (c.size() > 1 && c.back() == '/')
        c.pop_back();
    const bool assoluta = !c.empty() && c[0] == '/';
    StatoPrezzi& s = statoPrezzi();
    std::lock_guard<std::mutex> lock(s.blocco);
    s.cartelle[std::this_thread::get_id()] = std::move(c);
    return assoluta ? 1 : 0;
}

double GetPriceDBMCoilExt(const double* richiesta, CalcDllValore* risultati, unsigned char* /*lavoro*/) {
    if (!richiesta) return 0;
    // The folder given (absolute), else the library's own folder.
    const std::string data = CartellaPrezzi();
    const std::string cartella = !data.empty() && data[0] == '/' ? data : calcdll::CartellaLibreria();
    const std::shared_ptr<const calcdll::Tabelle> t = TabellePrezzi(cartella);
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
