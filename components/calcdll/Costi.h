#pragma once
// Connections, weight, price and model code of the coil stand-in. The price
// and weight come from the price table (prezzi.txt): material prices per kg
// with their densities, labour per operation, an overhead factor.
#include "components/calcdll/Proprieta.h"

#include <string>

namespace calcdll {

// The three forms of the connection-size texts.
enum class Forma { Pollici, Millimetri, DN };

struct Attacco {
    std::string testo;   // "1 1/2\"", "42 mm", "DN50"; "2x" in front for two connections
    double diametro = 0; // outside diameter, mm
    int indice = 0;      // size index of the pipe-size table (1 to 12)
    bool ok = false;
};
// The smallest size of the form that keeps the volume flow (m3/s) within the
// velocity (m/s); two connections of one size ("2x...") when one is not enough.
Attacco ScegliAttacco(Forma forma, double portataVolume, double velocitaMax);
// The size of a connection code (2 to 10) in the form; ok false when none.
Attacco AttaccoDiCodice(Forma forma, int codice);
// Outside diameter (mm) of a size index (1 to 12); 0 when out of range.
double DiametroDiIndice(int indice);

// What prices and weighs a coil.
struct Costruzione {
    int geometria = 0;
    int materialeAletta = 1;     // 0 smooth tubes
    double spessoreAletta = 0;   // mm
    int materialeTubo = 0;       // 0 copper, 1 tinned copper, 2 stainless 304, 3 stainless 316, 4 steel
    double parete = 0;           // mm
    int codiceTelaio = 11;       // frame code (material and thickness)
    int materialeCollettori = 1; // 1 copper, 6 steel, 3 stainless 304, 17 stainless 316
    int indiceIngresso = 0, indiceUscita = 0; // size indexes (0 none)
    int coppieCollettori = 1;
    double lunghezza = 0, altezza = 0; // finned, mm
    double passoAlette = 0;            // mm
    int circuiti = 0, ranghi = 0;
    double profondita = 0; // coil depth, mm
    double moltiplicatore = 1;
    int distributori = 0, usciteDistributori = 0; // evaporators
};

struct Prezzo {
    double prezzo = 0, peso = 0;
    bool ok = false;
};
// Price and weight by the tables; ok false when the construction cannot be
// priced (unknown geometry or frame code, no size, a table row missing).
Prezzo PrezzoBatteria(const Tabelle& t, const Costruzione& c);

// The frame code of a frame material (0 galvanised steel, 1 stainless 304,
// 2 stainless 316L, 3 aluminium) and thickness (mm); -1 when none.
int CodiceTelaio(int materiale, double spessore);

// A number as text with a fixed count of decimals (C locale).
std::string Numero(double v, int decimali);

} // namespace calcdll
