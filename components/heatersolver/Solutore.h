#pragma once
// The electric-heater solver's model: the request it reads, the price and
// weight tables it prices with, the dimensioning and the answer it writes.
// Standard library only; the rules are described in Solutore.cpp.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace heatersolver {

// The answer's error number (its last line). 0: the heater was dimensioned.
enum Errore : int {
    Ok = 0,
    CaricoOltreLimite = 1,    // power per face area above what six rows of elements carry
    VelocitaBassa = 2,        // face velocity below 1.5 m/s
    StadioSottoMinimo = 3,    // a stage below the smallest group of elements
    FacciaFuoriCampo = 4,     // face outside the frame range
    RichiestaIlleggibile = 5, // no request, or one that cannot be read
    ListinoIlleggibile = 6,   // the price and weight tables cannot be read
};

// A request larger than this is not read (error 5).
constexpr std::size_t kMaxRichiesta = 64 * 1024;
// Nor are tables larger than this (error 6).
constexpr std::size_t kMaxListino = 256 * 1024;

struct Richiesta {
    long long watt = 0;    // WTotali, W
    long long portata = 0; // McH, m3/h
    long long base = 0;    // LBase, mm
    long long altezza = 0; // LAltezza, mm
    long long stadi = 0;   // NrStadi
};

// The request's text: "[DATIIN]" and the five keys, each once; nothing when it
// cannot be read.
std::optional<Richiesta> LeggiRichiesta(std::string_view testo);

// One length class of the finned elements: an element of a heated length up to
// `lunghezzaMax` costs `euro` and weighs `grammi`.
struct ClasseElemento {
    double lunghezzaMax = 0; // mm
    double euro = 0;
    double grammi = 0;
};

struct Listino {
    std::vector<ClasseElemento> elementi;                             // lengths increasing
    double lamieraSpessore = 0;                                       // frame sheet, mm
    double lamieraDensita = 0;                                        // kg/m3
    double lamieraEuroKg = 0;                                         // formed and welded, EUR/kg
    double scatolaEuro = 0, scatolaEuroStadio = 0, scatolaGrammi = 0; // terminal box
    double termostatiEuro = 0, termostatiGrammi = 0;                  // automatic and manual safety cut-outs
    double manodoperaEuro = 0, manodoperaEuroElemento = 0;            // assembly and test
    double ricarico = 0;                                              // overhead factor
};

// The tables' text (data/heatersolver/listino.txt); nothing when a line is not
// understood or a table is missing.
std::optional<Listino> LeggiListino(std::string_view testo);

struct Risposta {
    int errore = RichiestaIlleggibile;
    long long watt = 0, portata = 0, stadi = 0;
    long long elementi = 0, elementiStadio = 0, wattElemento = 0;
    double caricoSuperficiale = 0; // W/cm2 of sheath surface
    double velocita = 0;           // face velocity, m/s
    long long base = 0, altezza = 0;
    long long lunghezzaRiscaldata = 0; // of one element, mm
    long long elementiRango = 0;       // elements a row holds
    long long profondita = 0;          // mm
    long long ranghi = 0;
    double prezzo = 0; // EUR
    double grammi = 0; // weight, g
};

// Dimensions the heater the request asks for and prices it with the tables.
Risposta Dimensiona(const std::optional<Richiesta>& richiesta, const std::optional<Listino>& listino);

// The answer's text: eighteen "key=value" lines, decimals with a comma.
std::string ScriviRisposta(const Risposta& r);

} // namespace heatersolver
