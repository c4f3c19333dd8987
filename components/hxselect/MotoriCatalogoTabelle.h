#pragma once
// The catalogue tables of the engines, plain text files of ours:
//   - a plate file (the Hoval folder's PiastreHoval.tab, the ERI price file)
//     lists plate series, the pack sides of each series, the bypass, finishes
//     and pressure classes;
//   - a wheel file (the Hoval folder's RuoteHoval.tab) lists wheel types,
//     matrices, diameters, motors and drives.
// One record a line: a keyword, then fields separated by blanks; a text with
// blanks is written in double quotes; "#" starts a comment line. The fields
// of each keyword are given in the files' headers and in the structs below.
#include <QString>
#include <optional>
#include <vector>

namespace zan::hxselect::catalogo {

// SERIE id name arrangement(X cross-flow, C counter-flow) pitch_mm
//       film_a film_n dp_k dp_n vmax frost_C lmin lmax lstep maxpacks
struct Serie {
    int id = 0;
    QString nome;
    bool controcorrente = false;
    double passo = 0;                   // plate pitch, mm
    double filmA = 0, filmN = 0;        // h = filmA * v^filmN, W/(m2 K), v face m/s
    double dpK = 0, dpN = 0;            // dp = dpK * v^dpN, Pa at 1.2 kg/m3
    double vMax = 0;                    // largest face velocity, m/s
    double tGelo = 0;                   // exhaust outlet temperature where frost starts, °C
    int lMin = 0, lMax = 0, lPasso = 0; // plate length of one pack, mm
    int maxPacchi = 1;                  // packs side by side at most
};
// LATO series side_mm second_mm area_m2_per_m kg_per_m kg_fixed price_fixed price_per_m
struct Lato {
    int serie = 0;
    int lato = 0;    // side a of the plates, mm (the height the unit sees)
    int secondo = 0; // second plate dimension (counter-flow path), mm
    double area = 0; // heat-transfer area per m of pack length, m2
    double kgM = 0, kgFisso = 0;
    double prezzoFisso = 0, prezzoM = 0;
};
// BYPASS vmax zeta min_mm kg_per_m price_per_m (per m of bypass length per m of side)
struct Bypass {
    double vMax = 0, zeta = 0;
    int minimo = 0;
    double kgM = 0, prezzoM = 0;
};
// FINITURA code suffix price_factor weight_factor
struct Finitura {
    int codice = 0;
    QString sigla;
    double fattorePrezzo = 1, fattorePeso = 1;
};
// VASCA price kg (condensate tray)
struct Vasca {
    double prezzo = 0, kg = 0;
};
// CLASSE code admissible_Pa price_factor weight_factor
struct Classe {
    int codice = 0;
    double ammissibile = 0, fattorePrezzo = 1, fattorePeso = 1;
};

struct TabellaPiastre {
    std::vector<Serie> serie;
    std::vector<Lato> lati;
    Bypass bypass;
    std::vector<Finitura> finiture;
    std::vector<Classe> classi;
    Vasca vasca;
    const Serie* TrovaSerie(int id) const;
};

// TIPO id name moisture_factor condensing_only price_factor kg_factor letter
struct TipoRuota {
    int id = 0;
    QString nome;
    double umidita = 0;        // moisture efficiency as a fraction of the sensible one
    bool soloCondensa = false; // moves water only while the exhaust condenses on it
    double fattorePrezzo = 1, fattorePeso = 1;
    QString sigla;
};
// MATRICE wave_mm area_m2_per_m3 film_a film_n dp_k dp_n kg_per_m3
struct Matrice {
    double onda = 0, densitaArea = 0, filmA = 0, filmN = 0, dpK = 0, dpN = 0, kgM3 = 0;
};
// RUOTA diameter_mm casing_mm depth_mm hub_mm kg price motor
struct Ruota {
    int diametro = 0, cassa = 0, profondita = 0, mozzo = 0;
    double kg = 0, prezzo = 0;
    int motore = 0;
};
// MOTORE id "text" kW A
struct Motore {
    int id = 0;
    QString testo;
    double kw = 0, ampere = 0;
};
// AZIONAMENTO code "text" price rpm
struct Azionamento {
    int codice = 0;
    QString testo;
    double prezzo = 0, giri = 0;
};
// PARAMETRI vmax depth_matrix_mm seal_fraction matrix_c eatr_percent
struct ParametriRuota {
    double vMax = 0, profonditaMatrice = 0, tenuta = 0, calore = 0, trasferimento = 0;
};

struct TabellaRuote {
    std::vector<TipoRuota> tipi;
    std::vector<Matrice> matrici;
    std::vector<Ruota> ruote;
    std::vector<Motore> motori;
    std::vector<Azionamento> azionamenti;
    ParametriRuota parametri;
};

// Null when the file cannot be read, a line is malformed or a table the
// engine needs is empty; the error says which line.
std::optional<TabellaPiastre> LeggiPiastre(const QString& path, QString* error = nullptr);
std::optional<TabellaRuote> LeggiRuote(const QString& path, QString* error = nullptr);

// Splits one line into fields (quoted texts kept whole, quotes removed).
std::vector<QString> Campi(const QString& line);

} // namespace zan::hxselect::catalogo
