#pragma once
// The transport modules and their split: the transport and stacking limits, the
// modules and the split list, the stored module sizes, the technical
// compartment's layout, the air-flow module lists and the extra feet.
// Owned by casing/ModuleSplit.cpp, ModuleGeometry.cpp, TechnicalCompartment.cpp,
// FlowLists.cpp and ModuleFeet.cpp (the limits by offer/OfferGeometry.cpp);
// COffer derives from it.
#include "casing/ModuleRecords.h"

#include <QString>
#include <vector>

namespace zan {

class COffer;

// One extra foot under a module's base frame: the module index and the
// position in mm from the module's start.
struct infoPiedino {
    short modulo = -1;
    short valore = 0;
    int posizione = 0;
};

struct OffertaModuli {
    // The split tells the production views (with ModoEsecutivo), takes the module
    // sizes of ModuliMemorizzati, and works with the second construction kind (1).
    unsigned char AggiornaVisteProduzione = 0;
    bool UsaModuliMemorizzati = false;
    int TipoCostruzione = 0;

    // Transport and stacking limits
    short ModoDivisioneMiscela = 2;
    int AltezzaMaxMonoblocco = 2600, AltezzaMaxTrasporto = 2600, LarghezzaSogliaModulo = 2250;
    int LunghezzaMaxModulo = -1, LunghezzaMaxModuloStretto = 6000, LunghezzaMaxModuloLargo = 2400;
    bool ModoEsecutivo = false;

    // The transport modules (the compartment modules at the end), the split list
    // and the number of compartment modules.
    std::vector<infoPannelliSezione> Moduli;
    std::vector<int> ListaDivisioni; // split list of module ends (0-based indices)
    int NumModuliVanoTecnico = 0;
    // The module sizes the user stored (read when UsaModuliMemorizzati is set).
    std::vector<infoPannelliSezione> ModuliMemorizzati;
    // The technical compartment (casing/TechnicalCompartment.cpp): the door offset,
    // its start along the unit, the least door distance, and each compartment
    // module's door width and height.
    double PosizionePortaVano = 0, InizioVanoTecnico = -1, DistanzaMinPortaVano = 200;
    std::vector<double> LarghezzePorteVano{500}, AltezzePorteVano{0};
    // The modules the split has made so far.
    int ContatoreModuli = 0;
    // The modules in air-flow order, by line and for the noise print
    // (OrdinaSezioniSecondoFlussoAria), and whether each line is taken last to first.
    std::vector<infoPannelliSezione> ModuliFlusso, ModuliFlussoVano, ModuliRipresa, ModuliMandata,
        ModuliRumoreRipresa;
    unsigned char InvertiRipresa = 0, InvertiMandata = 0;
    // The compartment's extra length (humidifier allowances, mm) and
    // position of the chain being placed; one 0 per compartment module in
    // each list.
    double LunghezzaExtraVano = 0, PosizioneVanoBatterie = 0;
    std::vector<double> ExtraVaniBatterie, ValoriVaniBatterie;
    // The positions of the extra feet (4.. of each module) under the base frame.
    std::vector<infoPiedino> Piedini;
    // The two compartment switches: a compartment module starts at its own
    // drawing abscissa; the second also puts the compartment on the other
    // side of the unit.
    unsigned char VanoAscissaPropria = 0, VanoAscissaPropria2 = 0;

    void SetLimitiModuli(int transportKind);
    const QString& GetErroreModuli() const { return ErroreModuli; }
    // The first module of a deck (0 lower, 1 upper) after index inizio; -1 none.
    int FindModuloTipo(int inizio, int piano) const;
    // One compartment beside a chain of coils and humidifiers of a module.
    struct infoSezioneVano {
        double Lunghezza = 0, Posizione = 0, LunghezzaExtra = 0;
        unsigned char OnTop = 0, LatoRipresa = 0;
    };

private:
    friend class COffer;
    QString ErroreModuli; // why the last module split failed
};

} // namespace zan
