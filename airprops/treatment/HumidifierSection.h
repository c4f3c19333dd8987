#pragma once
// What the humidifier water and pressure dialog reads and writes of a steam
// humidifier section working as a pressurised-water atomiser. The section
// keeps the fields; the dialog edits them in place.
#include <QString>
#include <QVariant>
#include <array>
#include <cstdint>

// The fields' values, for a holder that is not a section (the dialog's
// tests): the defaults of a new steam humidifier.
struct CUmidifAtomizzatoreValori {
    double TempIngresso = 30;                      // inlet dry-bulb, °C
    double UmRelIngresso = 10;                     // inlet relative humidity, %
    double TempUscita = 0;                         // outlet dry-bulb, °C (CalcUmidificazione)
    double UmRelUscita = 0;                        // outlet relative humidity, %
    double DeltaX = 5;                             // moisture increase, g/kg
    double FattoreSicurezza = 0;                   // safety percentage, %
    double PortataVapore = 0;                      // water flow that Dx asks for, kg/h
    double ValoreSelezione = 0;                    // curve overlap, % (0 = automatic)
    int FlagExtraPrezzo = 0;                       // extra price 0/1
    int NumeroCircuiti = 4;                        // independent circuits 1..4
    int PortataIndice = 1;                         // single-head water flow choice 0/1
    int MaterialePompa = 0;                        // pump material 0/1
    int SmorzatorePompa = 1;                       // atomiser type 0/1
    int16_t TipoSonda = 0;                         // probe type 0/1
    int16_t TipoKit = 1;                           // connection kit 0/1
    int16_t LenCamera = 1;                         // chamber length id (IDFOG)
    double PortataAtomizzatore = -1;               // model water flow, kg/h (-1: not sized)
    QString ModelloAtomizzatore;                   // model name
    QString TestoAvviso;                           // sizing note
    uint8_t AvvisoRendimento = 0;                  // note flag: efficiency below 70 %
    int DatoPompa3 = 0;                            // integer sizing result (output 5)
    uint8_t CalcoloOk = 0;                         // the sizing succeeded
    std::array<QVariant, 400> CalcoloAtomizzatore; // sizing outputs, -1 before a sizing

    CUmidifAtomizzatoreValori() { CalcoloAtomizzatore.fill(QVariant(-1.0)); }
};

// The fields the dialog reads and writes, as references into their holder
// (the section's own members): the dialog keeps no copy.
struct CUmidifAtomizzatoreDati {
    double& TempIngresso;
    double& UmRelIngresso;
    double& TempUscita;
    double& UmRelUscita;
    double& DeltaX;
    double& FattoreSicurezza;
    double& PortataVapore;
    double& ValoreSelezione;
    int& FlagExtraPrezzo;
    int& NumeroCircuiti;
    int& PortataIndice;
    int& MaterialePompa;
    int& SmorzatorePompa;
    int16_t& TipoSonda;
    int16_t& TipoKit;
    int16_t& LenCamera;
    double& PortataAtomizzatore;
    QString& ModelloAtomizzatore;
    QString& TestoAvviso;
    uint8_t& AvvisoRendimento;
    int& DatoPompa3;
    uint8_t& CalcoloOk;
    std::array<QVariant, 400>& CalcoloAtomizzatore;

    // Over the holder's own fields, in the order above.
    CUmidifAtomizzatoreDati(double& tempIngresso, double& umRelIngresso, double& tempUscita,
                            double& umRelUscita, double& deltaX, double& fattoreSicurezza,
                            double& portataVapore, double& valoreSelezione, int& flagExtraPrezzo,
                            int& numeroCircuiti, int& portataIndice, int& materialePompa,
                            int& smorzatorePompa, int16_t& tipoSonda, int16_t& tipoKit, int16_t& lenCamera,
                            double& portataAtomizzatore, QString& modelloAtomizzatore, QString& testoAvviso,
                            uint8_t& avvisoRendimento, int& datoPompa3, uint8_t& calcoloOk,
                            std::array<QVariant, 400>& calcoloAtomizzatore)
        : TempIngresso(tempIngresso), UmRelIngresso(umRelIngresso), TempUscita(tempUscita),
          UmRelUscita(umRelUscita), DeltaX(deltaX), FattoreSicurezza(fattoreSicurezza),
          PortataVapore(portataVapore), ValoreSelezione(valoreSelezione), FlagExtraPrezzo(flagExtraPrezzo),
          NumeroCircuiti(numeroCircuiti), PortataIndice(portataIndice), MaterialePompa(materialePompa),
          SmorzatorePompa(smorzatorePompa), TipoSonda(tipoSonda), TipoKit(tipoKit), LenCamera(lenCamera),
          PortataAtomizzatore(portataAtomizzatore), ModelloAtomizzatore(modelloAtomizzatore),
          TestoAvviso(testoAvviso), AvvisoRendimento(avvisoRendimento), DatoPompa3(datoPompa3),
          CalcoloOk(calcoloOk), CalcoloAtomizzatore(calcoloAtomizzatore) {}
    // Over a holder of values.
    explicit CUmidifAtomizzatoreDati(CUmidifAtomizzatoreValori& v)
        : CUmidifAtomizzatoreDati(v.TempIngresso, v.UmRelIngresso, v.TempUscita, v.UmRelUscita, v.DeltaX,
                                  v.FattoreSicurezza, v.PortataVapore, v.ValoreSelezione, v.FlagExtraPrezzo,
                                  v.NumeroCircuiti, v.PortataIndice, v.MaterialePompa, v.SmorzatorePompa,
                                  v.TipoSonda, v.TipoKit, v.LenCamera, v.PortataAtomizzatore,
                                  v.ModelloAtomizzatore, v.TestoAvviso, v.AvvisoRendimento, v.DatoPompa3,
                                  v.CalcoloOk, v.CalcoloAtomizzatore) {}
};

class IUmidifVapore {
public:
    virtual ~IUmidifVapore() = default;
    // The fields, bound to the holder's own members.
    virtual CUmidifAtomizzatoreDati Dati() = 0;
    // Air flow at the section's position, m³/h.
    virtual int GetPortataSezione() const = 0;
    // Adiabatic outlet state from the inlet state and Dx (false: cannot be computed).
    virtual bool CalcUmidificazione(bool fromIncrease) = 0;
    // Sizes the atomiser through the maker's component; sets CalcoloOk and
    // the outputs, and reports the component's errors itself.
    virtual void CalcAtomizzatore() = 0;
};

// Water flow, kg/h, that a moisture increase (g/kg) asks of an air flow (m³/h).
double WaterFlowFromIncrease(double deltaX, int airFlow);
