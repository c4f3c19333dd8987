#pragma once
// The codes the coil stand-in returns: failures in result 24 (call 2
// answering 0), warnings in result 70 of a success. Each is a code of the
// program's coil code table; the README gives the cause of each.

namespace calcdll::codice {

inline constexpr int Interno = 0; // tables missing or unpriceable: failure without code (as written)
// The internal marker of that failure (0 means success inside the library).
inline constexpr int Guasto = -1000000;
inline constexpr int NienteDaCalcolare = 2101; // no air flow, or an all-zero request
inline constexpr int SenzaGeometriaOFamiglia = -99;
inline constexpr int TemperaturaAria = 130;
inline constexpr int UmiditaAria = 131;
inline constexpr int ObiettivoNonRaggiunto = 150; // within 12 rows
inline constexpr int ObiettivoImpossibile = 151;  // with this fluid inlet temperature
inline constexpr int Geometria = 10100;
inline constexpr int Lunghezza = 10200;
inline constexpr int Altezza = 10300;
inline constexpr int AltezzaOltre2400 = 10305;
inline constexpr int AltezzaSotto2Passi = 10306;
inline constexpr int Ranghi = 10310;
inline constexpr int PassoAlette = 10400;
inline constexpr int Circuiti = 10500;
inline constexpr int Tubo = 10600;
inline constexpr int ParetTubo = 10700;
inline constexpr int Aletta = 10750;
inline constexpr int TemperaturaFluido = 10800;
inline constexpr int UscitaFluido = 10900;
inline constexpr int PortataFluido = 11000;
inline constexpr int PercentualeGlicole = 11010;
inline constexpr int TipoGlicole = 11020;
inline constexpr int Congelamento = 11030;
inline constexpr int VelocitaBassa = 11040;
inline constexpr int VelocitaAlta = 11050;
inline constexpr int PerditaOltreMassimo = 11070;
inline constexpr int NessunCircuito = 11080;
inline constexpr int PotenzaNonRaggiunta = 11090;
inline constexpr int UscitaNonRaggiunta = 11100;
inline constexpr int VelocitaFrontale = 11200;
inline constexpr int PressioneVapore = 11300;
inline constexpr int TemperaturaVapore = 11310;
inline constexpr int AriaNonSottoVapore = 11320;
inline constexpr int Sottoraffreddamento = 11330;
inline constexpr int Refrigerante = 11340;
inline constexpr int Evaporazione = 11350;
inline constexpr int Condensazione = 11360;
inline constexpr int Surriscaldamento = 11370;
inline constexpr int EvaporazioneNonSottoAria = 11380;
inline constexpr int PerditaRefrigerante = 11390;
inline constexpr int Brina = 11400;
inline constexpr int Distributore = 11401;
inline constexpr int VelocitaRefrigeranteBassa = 11403;
inline constexpr int VelocitaRefrigeranteAlta = 11404;
inline constexpr int SottoraffreddamentoBasso = 11405;
inline constexpr int AltezzaNonMultipla = 11410;
inline constexpr int TuboLiscio = 11420;
inline constexpr int FuoriTuttoSenzaMisure = 11430;
inline constexpr int Telaio = 11450;
inline constexpr int TipoCalcolo = 11460;
inline constexpr int RanghiDispari = 11470;
inline constexpr int NessunAttacco = 11480;
inline constexpr int NonConverge = 19000;
// The recovery pair's own (call 6).
inline constexpr int CoppiaSenzaTabelle = -1;                  // the tables cannot be read
inline constexpr int CoppiaPortataAnello = 40000;              // loop flow below 0, or two different ones
inline constexpr int CoppiaSottoMinimoErP = 41100;             // success: reference efficiency below 68 %
inline constexpr int CoppiaBrina = 41120;                      // success: frost on the warmer air's coil
inline constexpr int CoppiaSenzaDifferenza = 41150;            // both air streams at one temperature
inline constexpr int CoppiaEfficienzaNonRaggiungibile = 41160; // not with 12 rows
inline constexpr int CoppiaSenzaSecondaGeometria = 41190;      // coil B without geometry

} // namespace calcdll::codice
