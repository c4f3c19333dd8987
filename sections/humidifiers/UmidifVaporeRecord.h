#pragma once
// The steam humidifier's producer records: a configured producer model of
// a machine (product line 2, [SEZIONE PRODUTTORE]) and a candidate model
// the humidifier maker's component found (or one made from a configured
// row). The selection gives the members their meaning.
#include <QString>

namespace zan {

struct ProduttoreModelInfo {
    QString Descrizione;         // DESCRPROD
    double PortataVapore = 0;    // PORTATAVAP, kg/h
    int NumeroProduttori = 0;    // QTYPROD
    QString CodiceLancia;        // CODLANCIA
    int NumeroLance = 0;         // QTYLANCIA
    QString Percorso;            // PATHNUMBER
    double PotenzaAssorbita = 0; // POTENZAASS, kW
};

struct infoproduttore {
    QString Codice;              // 1 model code
    double NumeroProduttori = 0; // 2 number of producers (the sort key)
    double PotenzaAssorbita = 0; // 3 absorbed power, kW
    QString CodiceLancia;        // 4 lance code
    double NumeroLance = 0;      // 5 number of lances
    QString CodiceTubo;          // 6 steam hose article code
    double Valore7 = 0;          // 7
    double MetriTubo = 0;        // 8 steam hose length, m
    QString Testo9;              // 9
    double Valore10 = 0;         // 10
    double Valore11 = 0;         // 11
    QString Testo12;             // 12
    double Valore13 = 0;         // 13
    double Valore14 = 0;         // 14
    double Portata = 0;          // 15 steam capacity of one producer, kg/h
    QString CodiceRaccordo;      // 16 fitting code (CODRACCY)
    double QuantitaRaccordo = 0; // 17 fitting quantity (QTYCODRACCY)
    double Valore18 = 0;         // 18
    int TipoProduttore = 1;      // 19 producer kind 1, 2 or 3
    int TipoControllo = 0;       // 20 control kind 0 or 3 (the tie-break key)

    // Every member back to its default.
    void Azzera() { *this = infoproduttore(); }
};

} // namespace zan
