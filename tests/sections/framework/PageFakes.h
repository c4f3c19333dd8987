#pragma once
// Scripted sections and an option grid for the tests of the section pages:
// the section answers the page services from plain fields, the grid writes
// straight into the section's option map.
#include "sections/framework/BaseSect.h"
#include "sections/framework/PageRules.h"
#include "sections/framework/ViewServices.h"

#include <map>
#include <vector>

namespace zantest {

using namespace zan;

// A section of any type that answers the page services from plain fields.
class SezioneProva : public CBaseSect, public IServiziVista {
public:
    explicit SezioneProva(int tipo, std::map<int, int> valori = {}) {
        IdSezione = tipo;
        for (auto [o, v] : valori)
            Accessori[o].valore = v;
    }
    void UpdateImmagine(int o, int v) override { immagini.push_back({o, v}); }
    void OnAccessorioCambiato(int o, int v) override { cambiati.push_back({o, v}); }

    bool GetAvvisoForzato() const override { return avviso; }
    void SetAvvisoForzato(bool b) override { avviso = b; }
    bool GetFlagIspezione() const override { return ispezione; }
    double GetPortataCamera() const override { return portata; }
    void SetPortataCamera(double p) override { portata = p; }
    CBaseSect* GetPrimaSottosezione() const override { return prima; }
    CBaseSect* GetSecondaSottosezione() const override { return seconda; }
    CBaseSect* GetCameraMadre() const override { return madre; }
    bool GetFlagRidisegno() const override { return ridisegno; }
    CBaseSect* GetProprietario() const override { return proprietario; }
    QString GetTestoRegolazione1() const override { return testo1; }
    QString GetTestoRegolazione2() const override { return testo2; }
    void CalcolaUscita() override { ++uscite; }

    bool avviso = false, ispezione = false, ridisegno = false;
    double portata = 0;
    CBaseSect *prima = nullptr, *seconda = nullptr, *madre = nullptr, *proprietario = nullptr;
    QString testo1, testo2;
    int uscite = 0;
    std::vector<std::pair<int, int>> immagini, cambiati;
};

// One row per option id, in the order given; column 1 reads the section's
// value, column 2 the option. Locks keep their first owner.
class GrigliaProva : public IGrigliaPagina {
public:
    GrigliaProva(CBaseSect* s, std::vector<int> opzioni) : S(s), righe(std::move(opzioni)) {}
    int SetValoreAccessorio(int o, int v) override {
        scritti.push_back({o, v});
        if (riga(o) < 0) return int(righe.size());
        S->Accessori[o].valore = v;
        return 0;
    }
    void BloccaAccessorio(int o, int owner) override {
        if (riga(o) < 0) return;
        if (!proprietari.count(o)) proprietari[o] = owner;
    }
    void SbloccaAccessorio(int o, int owner) override {
        auto it = proprietari.find(o);
        if (it != proprietari.end() && (it->second == 0 || it->second == owner)) proprietari.erase(it);
    }
    void UpdateValoriAccessori() override { ++aggiornamenti; }
    int ApplicaRighe() override { return int(righe.size()); }
    QString GetTestoCella(int row, int column) const override {
        if (row < 1 || row > int(righe.size())) return {};
        const int o = righe[row - 1];
        if (column == 2) return QString::number(o);
        if (column == 1) return QString::number(S->GetValoreAccessorio(o));
        return {};
    }
    void Ridisegna() override { ++ridisegni; }
    int riga(int o) const {
        for (size_t i = 0; i < righe.size(); ++i)
            if (righe[i] == o) return int(i) + 1;
        return -1;
    }
    // The user chooses a value: the row is applied, then the rules run on it.
    int scegli(int o, int v) {
        S->Accessori[o].valore = v;
        return riga(o);
    }

    CBaseSect* S;
    std::vector<int> righe;
    std::map<int, int> proprietari;
    std::vector<std::pair<int, int>> scritti;
    int aggiornamenti = 0, ridisegni = 0;
};

} // namespace zantest
