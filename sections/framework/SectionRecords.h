#pragma once
// The plain records of a section: options and option values, price items,
// bill-of-materials elements, labour-time rows, sheet-metal parts and their
// price summary, the damper of an opening, BIM connectors and properties,
// JSON values and the two geometry records of the module drawings.
#include "foundation/util/Currency.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <vector>

namespace zan {

// One option of a section: the chosen value and copies of its fields.
struct CAccessorioInfo {
    int valore = -1; // chosen value id
    bool flag2 = false;
    int valoreDefault = -2; // the catalogue's default value id
    int intero4 = 0;
    QString prezzo;       // price code of the chosen value, or "=" formula
    double minuti = 0;    // labour minutes of the chosen value
    int idDescrDiBa = -1; // bill-of-materials description id
    double valoreExtra = 0;
    double quantita = 1.0; // QtyAccessorio
    int flag = 1;          // read by GetFlagAccessorio
};

// One catalogue value of an option.
struct CValAccessorioInfo {
    int idValore = -1;
    int idAccessorio = -1; // the option the value belongs to
    QString testo1, testo2;
    QString prezzo; // price code or "=" formula
    int intero6 = 0, intero7 = 0;
    double minuti = 0;
    int idDescrDiBa = -1;
    double val1 = 0, val2 = 0;
    int intero12 = 0;
    int flag = 1; // low byte read by GetFlagValoreAccessorio
};

// One price item.
struct priceInfo {
    COleCurrency prezzoUnitario; // -1 (units -1, fraction 0): a code the list lacks
    QString codice;              // article code
    QString codicePrezzo;        // price-list row code
    QString codiceCopia;
    QString testo;
    double quantita = 1.0;
    double pesoUnitario = 0; // kg per unit
    double valore1 = 0, valore2 = 0;
    short linkDiBa = -1; // index of the bill-of-materials element, -1 none
    int idDescrDiBa = -1;
    int categoria = 0;
    int intero13 = 0, intero14 = 0, intero15 = 0, intero16 = 0;
    bool lamiera = false; // made for a sheet-metal part
    short short18 = 0, short19 = 0;
    double double20 = 1.0;

    // The amount of the item: the unit price, times the quantity when it is not exactly 1.
    COleCurrency Importo() const;
    // Gives the item its unit price: the link to a bill-of-materials element
    // (linkDiBa) and its owner (short18) are cleared, a quantity of 0
    // becomes 1.
    priceInfo& SetPrezzo(const COleCurrency& prezzo);
    // The unit price of a code the price list does not know.
    static COleCurrency PrezzoSconosciuto() { return COleCurrency(-1, 0); }
};

// One bill-of-materials element.
struct elemdistbase {
    int idOfferRighe = 0;
    int tipoSezione = 0;
    int intero3 = -1;
    QString descrizione;
    double quantita = 0;
    QString unitaMisura;
    COleCurrency prezzoUnitario;
    int tipoPrezzo = 0;
    int categoria = 0;
    QString testo10;
    int intero11 = 0;
    QString codiceArticolo;
    QString nomeSezione;
    QString codicePrezzo;
    short posizione = 0;
    QString testo16;
    int intero17 = -1;
    int tipoPrezzoCopia = 0;
    int categoriaCopia = 0;
    bool usato = false;
    bool byte21 = true;
    bool byte22 = false;
    double double23 = 1.0;
    short short24 = 0;
    short short25 = -1;
    QString testo26;
    COleCurrency currency27;
    double double28 = 0;
    int intero29 = 0, intero30 = 0, intero31 = 0;
    double pesoUnitario = 0;
    bool byte33 = false;
    QString testo34;
    short short35 = 0;
    int intero36 = 0;

    void Reset() { *this = elemdistbase(); }
    // Fills the element the way every builder does.
    void Set(int tipoPrezzo, int categoria, const QString& testo10, int tipoSezione, int idOfferRighe,
             const QString& descrizione, double quantita, const QString& unitaMisura,
             const COleCurrency& prezzo, const QString& codiceArticolo, const QString& nomeSezione,
             const QString& codicePrezzo, short posizione, double pesoUnitario);
    // A copy as the element's own copy makes it: every field, fields 21 and 22 set to 1 and 0.
    elemdistbase Copia() const;
};

// One labour-time row of a section.
struct tempi {
    QString formulaMinuti;
    QString condizione;
    QString testo;
    int intero4 = -1;
    double minuti = 0;
    int centroCosto = -1;
    int intero7 = -1, intero8 = -1;
    QString testo9;
};

// One machining of a sheet-metal part.
struct lavlamiera {
    double valori1[6] = {};
    short tipo = 0;   // machining kind
    short ripeti = 0; // repeat count
    double misura1 = 0, misura2 = 0, passo = 0;
    int intero1 = 0, intero2 = 0;
    double valori2[6] = {};
};

// One sheet-metal part of a section, its fields in the order of the part
// record; the fields named "kept" are carried and copied only.
struct CQuotaLamiera {
    static constexpr int kFormule = 21;

    std::vector<lavlamiera> lavorazioni;                           // 1
    std::vector<QString> formule = std::vector<QString>(kFormule); // 2: entry k gives valori[k]
    // 3: the inner sizes (first width, second height) the formula variables read
    std::vector<double> misureInterne = std::vector<double>(kFormule);
    std::vector<double> lista4 = std::vector<double>(kFormule),
                        lista5 = std::vector<double>(kFormule); // 4, 5
    // 6: [0] inner width, [1] inner height, [2]-[5] flanges along the width,
    // [6]-[9] along the height, [14] the quantity
    std::vector<double> valori = std::vector<double>(kFormule);
    QString codice;                 // 7
    int intero8 = -1, intero9 = -1; // 8, 9
    int tipo = 0;                   // 10: 1 priced item, 2 sheet part weighed by area, 7 from a drawing
    bool abilitata = false;         // 11: both conditions true
    QString formulaMateriale;       // 12: -1 casing material, -2 drain-pan material
    short short13 = -1;             // 13
    double spessore = 0;            // 14: mm; -1 the material's default
    QString testo15;                // 15
    double double16 = 0, double17 = 1.0, double18 = 0; // 16-18
    double area = 0;                                   // 19: m2 of all pieces
    QString codicePrezzo;                              // 20: empty: priced by material and thickness
    QString unitaMisura = QStringLiteral("NR");        // 21
    double baseSviluppo = 0;                           // 22: developed width
    double altezzaSviluppo = 0;                        // 23: developed height
    double double24 = 0, double25 = 0, double26 = 0;   // 24-26
    double peso = 0;                                   // 27: kg
    int intero28 = -1;                                 // 28
    int intero29 = 0;                                  // 29
    QString condizione2;                               // 30: empty counts as true
    QString condizione1;                               // 31: evaluated first
    QString testo32;                                   // 32
    int intero33 = 0;                                  // 33
    int intero34 = -1;                                 // 34
    QString testo35;                                   // 35
    int filtri[4] = {-1, -1, -1, -1};                  // 36-39: product line 2 conditions, -1 any
    int filtroPosizione = 1;                           // 40: product line 2 position code, -1 any
    COleCurrency prezzo;                               // 41
    QString testi[13];                                 // 42
    int tipoSezione = -1;                              // 43: section type of its row (999 common to all)
    int intero44 = -1, intero45 = -1;                  // 44, 45
    unsigned char flag[6] = {};                        // 46
    short short47 = 0;                                 // 47
    double double48 = 1.0;                             // 48
    int intero49 = 0;                                  // 49
    double double50 = 0;                               // 50
    double doubles51[2] = {};                          // 51
    QString testo52;                                   // 52
    double double53 = 0;                               // 53
    int intero54 = 0, intero55 = 0;                    // 54, 55
    int intero56 = -1;                                 // 56
    int numeroStandard = 0; // standard panel part number (from 1; 0 none), set by the panel list

    double Quantita() const { return valori.size() > 14 ? valori[14] : 0.0; }
};

// One row of the sheet-metal price summary, per material and thickness.
struct infoEl {
    COleCurrency prezzoKg;
    QString testo1;
    QString codice; // the sheet's article code for the material and thickness
    QString testo3;
    double spessore = 0;
    double peso = 0; // kg, accumulated
    int materiale = 0;
    int intero1 = 0, intero2 = 0;
};

// The dampers of one opening of a section: their count and size, the flow
// they were sized for, and per damper its place and the slot it has. The
// spare values are carried and copied unchanged.
struct infoSerranda {
    double B = 0, H = 0; // width and height of one damper, mm
    double riserva1 = 120.0;
    int NSERR = 0;
    double riserva2 = -1000.0;
    std::array<double, 4> riserve3{};
    QString testo; // "BxH" of one damper
    std::array<QString, 2> testiRiserva;
    double flusso = 0;                        // flow the dampers were sized for, m3/h
    double PORTATA = 0;                       // flow set by the user; used instead of flusso when above 0
    std::vector<double> POSX{0.0}, POSY{0.0}; // per damper: its place in its slot
    std::vector<double> DIMX{0.0}, DIMY{0.0}; // per damper: the slot's two sizes
    unsigned char flag1 = 0;
    bool ruotata = false; // the damper lies rotated in its opening
    double riserva4 = -1.0;
    int TIPOX = 4; // first axis: 4 centred, 5 at the far end, 6 at the start
    int TIPOY = 1; // second axis: 1 centred, 2 at the far end, 3 at the start
    // The opening last placed on a side wall: first-axis start and end,
    // second-axis start and end.
    std::array<double, 4> apertura{};
    std::array<double, 2> riserve5{};
    unsigned char flag2 = 0;
    int tipo = 1; // kind: 1 within the size limit, 2 over it, 7 as wide as its slot (3 to 6 set elsewhere)
    double azzerato = 0;   // reset by every sizing
    bool limitata = false; // the width keeps the minimum side margin
    short riserva6 = 1;
    double VELARIA = 0; // air velocity through the damper, m/s
    unsigned char riserva7 = 0;
    // Two dampers of one opening: 1 the second stands above the first (at
    // the height its second-axis position gives), 0 they stand side by side.
    short accoppiamento = 0;
    int riserva9 = 1, riserva10 = -1;
    std::array<double, 2> riserve11{};
    int riserva12 = 0;
    short riserva13 = 0;
    unsigned char riserva14 = 0;
    int riserva15 = 0;
    unsigned char riserva16 = 0;
    std::array<double, 2> riserve17{};
    int riserva18 = 0;

    infoSerranda() = default;
    // From a size text ("count x height x width", "height x width" or a
    // width): the defaults above except -1 in the four spare doubles after
    // riserva2 and in the opening, 0 in riserva1, and no per-damper entry.
    explicit infoSerranda(const QString& sizeText);

    // Reads a size text into NSERR, H and B (TIPOX 7, TIPOY 8 when it holds a
    // size); the text is then written back as B x H.
    void Parse(const QString& sizeText);
    // "BxH" of the sizes taken as integers.
    QString FormatDimensioni() const;
    // The flow the dampers work at: the user's when set, else the sized one.
    double GetPortata() const { return PORTATA > 0 ? PORTATA : flusso; }
};

// An air connection of the section for the BIM export.
struct connectorinfo {
    double x = 0, y = 0, z = 0;
    double base = 0, altezza = 0;
    double sesto = 0;
    int a = 1, b = 1, direzione = 1, d = 1;
    int e = 0;
    double portata = 0;
    double f = 0;
    short faccia = 1; // 1 start face, 3 end face
    QString nome = QStringLiteral("Empty section");
};

// One BIM property.
struct propertyinfo {
    int id = -1;
    int tipo = 2;
    int gruppo = -5000221;
    int uom = 0;
    QVariant valore; // double or text
    bool marcata = false;
    QString descrizione;
};

// One JSON value.
struct jsonproperty {
    QString testo1, testo2, valore;
    int intero1 = -1, intero2 = -1, formato = -1;
};

// Running length of a module: {attach value, start, end, running length}.
struct ModuleRange {
    double attacco = 0, inizio = 0, fine = 0, lunghezza = 0;
};

// Attach point: {value, coordinate, third value}.
struct AttachPoint {
    double valore = 0, coordinata = 0, terzo = 0;
};

// Centre of gravity and weight.
struct BaricentroInfo {
    double x = 0, y = 0, z = 0, peso = 0;
};

} // namespace zan
