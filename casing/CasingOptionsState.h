#pragma once
// The unit row's casing options: materials, profile series, insulation, panel
// thickness, roof, base frame, sides, packing, transport kind, the Ecodesign
// and section-group switches and the drain-pan and roof sheet limits.
// Chosen in the size wizard (ui/SizeSelection.cpp), stored by offer/OfferRows.cpp
// and read by the casing steps of casing/; COffer derives from it.
#include <QString>

namespace zan {

struct OffertaCostruzione {
    // Casing options
    short MatInterno = 1, MatEsterno = 5, Serie = 1, Isolante = 1, SpessorePannelli = 1, Costruzione = 0;
    short Viteria = 1, Tamponamenti = 1, matBacinella = 2;
    int IDSERIE = 1;
    short ESECUZIONE = 0, VanoTecnico = 0, ESECVANOTECNICO = 2;
    int Basamento = 0;
    int latoispezione = 2, latoattacchi = 2;
    // 100 mm of spacing beside the coils and humidifiers from the heat-recovery
    // position on (the coil lengths and drawings add it).
    bool DistanziaRecupero = false;
    int AUTOGIUNZIONE = 0, IMBALLAGGIO = 1;
    double PERCFILTRO = 1.0;
    int TIPOEUROVENT = 0;
    short SETPARAMETRI = 1, TIPOTRASPORTO = 1;
    int PIEDINIREG = 0, PANNINOXJov = 0, CARPINOXJov = 0, ECO = 1, GRUPPISEZIONI = 0, STAMPASFP = 2;
    int LunghezzaBacinelle = 0, LarghezzaBacinella = 0;
    // The drip-tray variant: 1 the one made of part H40260, any other value the standard tray.
    short VarianteBacinella = 0;
    int LarghezzaLamieraCopertura = 800, LunghezzaMaxBacinella = 2300, LarghezzaMaxBacinella = 1500;

    // What the casing options give: wall allowance, profile size and codes, drain-pan
    // height and pieces, the connection side, the execution check of the compartment.
    int GetSpessorePareti(int = -1) const;
    int GetSpessoreParetiDefault() const { return GetSpessorePareti(-1); }
    int GetProfiloSerie(int = -1) const;
    int GetProfiloSerieUnita() const { return GetProfiloSerie(-1); }
    double GetProfiloSeriePiu20(int = -1) const { return GetProfiloSerie(-1) + 20.0; }
    QString GetCodiceProfili(bool plain) const;
    double GetAltezzaBacinella() const;
    int GetLatoAttacchi() const { return latoattacchi; }
    // "PANN" followed by GetCodiceProfili(false).
    QString GetCodicePannelloSerie() const;
    // The drain pan piece the bottom panels are compared with: the length
    // and depth of one piece when the unit's drain-pan runs are cut into
    // equal pieces no larger than the maximum pan length and width.
    int GetLunghezzaPezzoBacinella() const;
    int GetProfonditaPezzoBacinella() const;
    // ESECVANOTECNICO 1 or 3, or 2 on product line 1.
    bool CheckEsecuzioneVanoTecnico() const;
    // The code the formula variables give for the technical compartment's
    // execution kind (ESECVANOTECNICO 2, 3, 1 give 1, 2, 3; else -1).
    static int GetCodiceEsecuzioneVano(int esecuzione) {
        switch (esecuzione) {
        case 2:
            return 1;
        case 3:
            return 2;
        case 1:
            return 3;
        default:
            return -1;
        }
    }
};

} // namespace zan
