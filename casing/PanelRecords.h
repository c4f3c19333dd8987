#pragma once
// The panel records of the casing: a panel's machining (lavPann), the
// development of one wall panel at its place in its wall (svilPann, what the
// wall layout puts into a wall's panel list), the kind of panel of the
// unit's panel list (PannelliDim, one record per kind with its quantity and
// where it is used) and a profile's or piece's reference to a module
// (profModulo). Plain values: a copy shares nothing with its source.
#include "foundation/util/Currency.h"

#include <QHash>
#include <QString>
#include <vector>

namespace zan {

// One machining of a panel: an opening cut into it, in the panel's own
// coordinates (x along its first side, y along its second), mm. A plain
// value: a copy carries every field and its own copy of the named values.
// The offer keeps tipo, tipoForo, x and y (two decimals), sx and sy; z,
// flag, indice and valori are not stored.
struct lavPann {
    int tipo = -1;              // shape: 1 circular, 2 rectangular (every section panel builder)
    int tipoForo = 1;           // kind of hole: 1 a damper opening or a hand-made one, 2 a fan's outlet cut
    double x = 0, y = 0, z = 0; // the point; z is 0 for a machining read back from the offer
    int sx = 0, sy = 0;         // sizes along x (a circle's diameter) and along y
    bool flag = false;          // carried with the record: copied, not compared
    short indice = -1;          // carried for the record's consumers: copied, not compared
    QHash<QString, double> valori{}; // named values of the machining: copied, not compared

    // The same machining: kind, point (every coordinate), sizes and hole
    // kind, compared exactly (a coordinate that is not a number never
    // matches); flag, indice and valori take no part.
    bool IsEqual(const lavPann& other) const;
};

// The development (flat pattern) of one panel at its place in one wall.
struct svilPann {
    double x = 0, y = 0;                 // net size: the clear size less the panel clearances, mm
    double area = 0;                     // net area, m2
    double posx = 0, posy = 0, posz = 0; // place in the wall, mm
    double lucex = 0, lucey = 0;         // clear size, mm
    bool bEmpty = false;                 // not made
    bool bSoloLamiera = false;           // sheet only
    short bDoor = 0;                     // 0 plain, 1 door, 2 a door of the section's special kind
    bool tagliox = false, taglioy = false;
    double spessore = 0; // panel-thickness code
    short doorType = 0, nManiglie = 0;
    short matInterno = 0, matEsterno = 0, Isolamento = 0;
    double spessoreLamInterno = 0, spessoreLamEsterno = 0;
    QString codice; // panel code, by default "%d-%d-%d-%d" (outer, inner, thickness, insulation)
    short inc = -1; // door code of the section at the panel
    short gruppo = 0, tipopannello = 0, oblo = 0, micro = 0;
    short riservato = 0; // spare value (stored in the last column of the panel table)
    int link = -1;       // linked panel, -1 none
    double riserva = 0;  // spare value (the wall layout leaves it 0)
    short Isolamento2 = 0;
    short nCerniere = 0;       // hinge count of a door
    short valore = 0;          // variant letter (0 none, n the n-th capital); compared when panels are merged
    int numero = -1;           // panel number
    QString nome, etichetta;   // name ("PANN-%d") and label (the 3D part's text property)
    short parete = -1;         // wall number
    double valori[4] = {};     // copied into the panel's kind record
    unsigned char flag = 0;    // copied into the panel's kind record
    unsigned char marcato = 0; // an end-face panel marked by the section at a deck-run end
    int indice = -1;           // 0 once the wall layout has made the panel; only such panels are marked
    bool scambiatore = false;  // a door panel of a plate heat exchanger
    double pesoSpecifico = 0;  // kg/m3 for the 3D part's mass; 0 or less takes the default
    short wallIndex = -1;      // 0-based wall, set in the 3D export's copy
    std::vector<lavPann> lavorazioni;
    std::vector<lavPann> lavorazioni2;

    // Some machining is an opening (kind 1 or 2).
    bool HasOpening() const;
};

// Where a kind of panel is used: the wall label ("%d%c": module number and
// wall letter A to F), how many panels of the kind it holds there and a
// second text (left empty by the panel list). A plain value.
struct panelFace {
    QString etichetta;
    int conta = 0;
    QString nota{};
};

// Material code of a skin that is not there.
inline constexpr double kSenzaPelle = 100;

// One kind of panel of the unit's panel list: every panel of the unit with
// the same size, materials, door and porthole data, group and machinings is
// counted in one record. A plain value: a copy has its own faces, both
// machining lists and its own occurrence codes. Kept consistent by
// AggiungiOccorrenza: the quantity is the sum of the face counts and the
// number of occurrence codes, and no wall label appears twice.
struct PannelliDim {
    double luceX = 0, luceY = 0;         // clear width and height, mm (formula LPANN, HPANN)
    double nettoX = 0, nettoY = 0;       // overall (net) width and height, mm
    double sviluppoX = 0, sviluppoY = 0; // first overall size as collected (0 after AssignSvilPann)
    double ulteriore = 0;
    short valoreUnione =
        0;            // variant letter index (64 + index is its letter), taken from the development's value
    int quantita = 0; // equal panels (1 for a new entry)
    QString codice;
    int marcatore = 1;   // second key of the final sort
    int link = -1;       // allowance kind of the development (compared when merging)
    QString descrizione; // the description of the panel code's component row
    QString nome;
    short bDoor = 0, doorType = 0;
    short tipopannello = 0; // first key of the final sort
    COleCurrency prezzo;    // price of the panel code's component row
    double spessore = 0;    // panel-thickness code
    double matInterno = 0, matEsterno = 0, Isolamento = 0;
    double spessoreLamInterno = 0, spessoreLamEsterno = 0;
    unsigned char flag = 0;
    double posz = 0;
    QString testo;
    unsigned char flag2 = 0;
    short inc = -1;
    short nManiglie = 0, oblo = 0, micro = 0;
    double riserva = 0;
    short gruppo = 0;
    double valoreComponente = 0; // first size value of the component row
    int numero = -1;             // panel number
    std::vector<panelFace> facce;
    std::vector<lavPann> lavorazioni;
    std::vector<lavPann> lavorazioni2;
    std::vector<int> riferimenti; // occurrence codes (module x 1000 + wall x 100 + panel), one per panel
    double valori[4] = {};
    short valore = 0;
    short parete = -1; // wall number

    // Fills the record from a development: sizes, door and panel data,
    // materials, its texts and a copy of its machinings; quantity 1,
    // marker 0, developed sizes 0, faces and references emptied. The price,
    // the description, the component value and the fields the development
    // has no counterpart for are left as they were.
    void AssignSvilPann(const svilPann& d);
    // The development is a panel of this kind: panel kind, clear size, door
    // data, materials and sheet thicknesses, thickness code, porthole, spare
    // value, group, link, the merged value and the variant letter (against
    // the development's value, which the panel list copies into a new
    // kind), compared exactly. The machinings are not compared here.
    bool IsEqualSvilPann(const svilPann& d) const;
    // The development's machinings are this kind's: as many, and each of
    // the development's paired with its own equal one of the record's (in
    // any order; a machining of the record pairs only once).
    bool StesseLavorazioni(const svilPann& d) const;
    // One more panel of this kind at wall label faccia with occurrence code
    // riferimento: the wall's count (a new face entry for a new label), the
    // occurrence list and the quantity, which becomes the number of codes.
    void AggiungiOccorrenza(const QString& faccia, int riferimento);
    // The kind has an internal (external) skin: its material is not 100.
    bool HaPelleInterna() const { return matInterno != kSenzaPelle; }
    bool HaPelleEsterna() const { return matEsterno != kSenzaPelle; }
};

// The unit's panel list: the kinds of panel in list order.
using CSortingPannelliArray = std::vector<PannelliDim>;

// A profile's (or a base-frame piece's) place in a module: the module
// index, the wall number, a count (how many of the pieces come from that
// module) and a further value.
struct profModulo {
    short modulo = -1;
    short parete = -1;
    int quantita = 0;
    short valore = 0;
};

} // namespace zan
