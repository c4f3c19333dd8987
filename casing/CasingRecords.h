#pragma once
// What the section framework needs of the casing before the casing pipeline
// is built: the transport-module record with its six walls, the omega
// profiles of a wall kept without duplicates, and the wall panel record.
// The casing pipeline replaces these with its full records.
#include <QString>
#include <vector>

namespace zan {

class CBaseSect;

// One dividing (omega) profile of a casing wall.
struct infoOmega {
    double POSXOMEGA = 0, POSYOMEGA = 0, POSZ = 0;
    double LUNGHEZZA = 0;
    bool ORIZZONTALE = false;
    int numeroPannelli = 0;
    int pannelloPrima = -1, pannelloDopo = -1;
    bool bordo = false;
    bool SOLODIVISIONE = false;
    bool ESCLUDI = false;
    int TIPOPROFILO = 0;
    double valore = 0;
    double offset = 0;

    // Equal as the wall's profile list compares them.
    bool Uguale(const infoOmega& o) const {
        return ORIZZONTALE == o.ORIZZONTALE && POSXOMEGA == o.POSXOMEGA && POSYOMEGA == o.POSYOMEGA &&
               LUNGHEZZA == o.LUNGHEZZA && POSZ == o.POSZ && TIPOPROFILO == o.TIPOPROFILO &&
               SOLODIVISIONE == o.SOLODIVISIONE && ESCLUDI == o.ESCLUDI;
    }
};

// A list of records kept without duplicates by FindOrAdd.
template <typename T> class CSortingArray {
public:
    // Index of an equal record, appending the record first when there is none.
    int FindOrAdd(const T& r) {
        for (size_t i = 0; i < items_.size(); ++i)
            if (items_[i].Uguale(r)) return int(i);
        items_.push_back(r);
        return int(items_.size()) - 1;
    }
    int GetSize() const { return int(items_.size()); }
    const T& operator[](int i) const { return items_[size_t(i)]; }
    T& operator[](int i) { return items_[size_t(i)]; }
    void RemoveAll() { items_.clear(); }

private:
    std::vector<T> items_;
};

// One panel of a module wall.
struct PannelliDim {
    double inizio = 0, base = 0, altezza = 0;
    unsigned char fineDivisa = 0;
    int indice = -1;
    short BDOOR = 0, codicePorta = 0, DOORTYPE = 0, NMANIGLIE = 0, cerniere = 0, OBLO = 0, MICRO = 0;
    bool scambiatore = false; // plate-exchanger mark
};

// One wall of a transport module (0 and 2 the end faces, 1 and 3 the sides, 4 roof, 5 floor).
struct infoPareteSezione {
    CSortingArray<infoOmega> omega;
    std::vector<PannelliDim> pannelli;
};

// The transport-module record.
struct infoPannelliSezione {
    double lunghezzaCorrente = 0; // the start of the section being processed; module length at the end
    double origineX = 0;
    double lunghezza = 0, altezza = 0, larghezza = 0;
    double profilo = 0;
    int superiore = 0; // 1 for the upper module of a stacked unit
    int livello = 0;   // 0 for a module on the base frame
    unsigned char rialzato[2] = {0, 0};
    unsigned char divisione = 1; // division flag
    bool facciaChiusa[6] = {false, false, false, false, false, false};
    int codiceSpessore = 0;
    std::vector<CBaseSect*> sezioni; // the module's sections (the unit owns them)
    infoPareteSezione pareti[6];

    int NumeroPannelli() const {
        int n = 0;
        for (const auto& p : pareti)
            n += int(p.pannelli.size());
        return n;
    }
    bool Contiene(const CBaseSect* s) const {
        for (auto* x : sezioni)
            if (x == s) return true;
        return false;
    }
};

} // namespace zan
