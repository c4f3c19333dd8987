#pragma once
// The transport modules of the current unit: the module record
// (infoPannelliSezione: its sections, walls, frame, parts, sizes, placement
// and flags), its walls (infoPareteSezione: dividing profiles, panel
// developments, profile machinings), and the other casing records the
// modules and the unit keep: roof pieces, profiles, module components,
// cost entries. The module split builds the unit's module list; the casing
// steps fill the per-module lists; reports, production and 3D export read
// them.
//
// Every record is a plain value: a copy copies every field and every list
// element by element and shares nothing with its source, except that a
// module's section list holds pointers to sections the unit owns.
#include "casing/BaseFrame.h"
#include "casing/CasingRecords.h"
#include "casing/DrawingRecords.h"
#include "casing/PanelRecords.h"
#include "casing/StructureComponents.h"
#include "foundation/util/Currency.h"
#include "sections/framework/SectionRecords.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace zan {

class CBaseSect;

// One component of a module (a part the module adds to the bill of materials).
struct compModuli {
    QString codice;
    double quantita = 0;
    double valore = 0;
    int tipo = 0;
};

// One machining of a wall's profile: where along which dividing profile.
struct infoLavProfili {
    int tipo = 0;
    int omega = -1; // index of the profile in the wall's list
    double x = 0, y = 0;
    double lunghezza = 0;
};

// A point of a module's outline.
struct CMyPoint {
    double x = 0, y = 0;
};

// One roof piece of a module.
struct infoCopertura {
    int Tipo = 1;
    double Lunghezza = 0, Larghezza = 0;
    int Indice = -1;
    double Valori[6] = {};
    int Valore = 0;
    int Intero1 = -1, Intero2 = -1;
    QString Testo1, Testo2, Testo3, Testo4;
    std::vector<lavPann> Lavorazioni;
    double Valori2[4] = {};
    QString Testo5;
    double Fattore = 1.0;
};

// One roof piece of the unit-level list (equal pieces of all modules merged).
struct CoperturaInfo {
    double Lunghezza = 0;
    int Quantita = 0, Conta = 0;
    double Larghezza = 0;
    double Valori[4] = {};
    QString Codice;
    COleCurrency Prezzo, Prezzo2;
    double Valori2[4] = {};
    int Valore = 0;
    double Valore2 = 0;
    std::vector<profModulo> Moduli;
    int Valore3 = 0;
    QString Testo1, Testo2, Testo3, Testo4;
    std::vector<lavPann> Lavorazioni;
    double Valori3[4] = {};
    QString Testo5;
};

// One profile of the casing (an entry of the unit's profile list, or of a
// module's list of sheet-only panels).
struct ProfiliDim {
    double Valore = 0; // profile length in mm, or the area in m2 of a sheet-only entry
    int Conta = 0;
    int Tipo = -1; // 1 corner profile, 3 omega, 4 other, 5 sheet-only panel entry
    QString Codice, Descrizione;
    COleCurrency Prezzo, Prezzo2;
    double Vano = 0; // 1.0 for the technical compartment's profiles
    double Valori[3] = {};
    QString Testo;
    std::vector<profModulo> Moduli; // the module faces of the profile (module, wall, quantity)
    int Gruppo = 0;                 // group of the profile summary
};

// One cost entry of the roof builder.
struct infoVoceCosto {
    int Tipo = 0;
    double Valori[3] = {};
    double Valore = -1.0;
    double Valori2[4] = {};
    QString Testo;
    double Valore2 = 0;
    COleCurrency Prezzo, Prezzo2;
};

// One wall of a module: walls 1 to 6 are the list entries 0 to 5 (walls 1
// and 3 the end faces, 2 and 4 the sides, 5 the roof, 6 the floor); extra
// walls are numbered above 6.
struct infoPareteSezione {
    CSortingArray<infoOmega> Omega; // the dividing profiles, kept without duplicates
    int NumeroParete = 0;
    double LunghezzaParete = 0, AltezzaParete = 0; // the sizes of an extra wall or of the roof wall
    int Valore1 = 0, Valore2 = -1;
    std::vector<svilPann> Sviluppi; // the panels, in panel order
    std::vector<infoLavProfili> LavorazioniProfili;
    double Valori[4] = {};
    unsigned char SegueModulo = 0; // takes the module's length and width when the geometry is set
};

using CParetiArray = std::vector<infoPareteSezione>;

// One transport module.
struct infoPannelliSezione {
    QString Nome; // "Vano Tecnico" for a technical-compartment module
    QString Testo1, Testo2, Testo3, Testo4, Testo5;
    short Valore1 = 0;
    unsigned char IsVanoTecnico = 0;
    std::vector<double> LunghezzeBacinelle; // drain-pan length per section position of the module
    CParetiArray Pareti;                    // six walls numbered 1 to 6, plus extra walls
    std::vector<compModuli> Componenti;
    std::vector<infoBasamento> Basamento;           // the base-frame pieces
    std::vector<infoCopertura> Copertura;           // the roof pieces
    std::vector<CBaseSect*> Sezioni;                // in unit order; the unit owns them
    std::vector<infoCompStrut> ComponentiStruttura; // 100 entries, one per component number
    std::vector<infoCompStrut> ComponentiStruttura2;
    std::vector<infoEl> Elementi;
    std::vector<CQuotaLamiera> Lamiere; // the sheet-metal parts
    double Valori1[4] = {};
    std::vector<double> Valori;
    std::vector<infoDwg> Disegni; // drawing entries
    CArrayCad OggettiCad;         // CAD objects
    // Internal length (LENMODULOINT); while the sections are processed in
    // turn, the offset at which the current one starts.
    double LunghezzaInterna = 0;
    double InizioSezione = 0; // the X origin of the section being processed
    double PosX = 0;          // start along the unit
    double PosZ = 0;          // elevation of an upper module; the shift of a side-by-side upper one
    double PosY = 0;          // lateral coordinate (technical-compartment modules)
    double AltezzaModulo = 0; // ALTMODULO
    double BaseModulo = 0;    // internal width (BASEMODULO adds twice the profile size)
    unsigned char Flag1 = 0;
    double Valori2[3] = {};
    double ProfiloIniziale = -1, ProfiloFinale = -1; // profile size at each end; -1 the unit's
    int Telaio = -1;                                 // 1 once SetTelaioModulo ran
    double SpessoreModulo = -1;                      // frame factor: the module's panel-thickness code
    double OffsetTelaio = -1;                        // frame offset; -1 the unit's profile size
    double ValoreTelaio = -1;
    // Material overrides of the module, -1 none: inner sheet, outer sheet, insulation.
    double MatInternoModulo = -1, MatEsternoModulo = -1, IsolanteModulo = -1;
    short Valore2 = 0;
    unsigned char Flag2 = 0;
    double ValoreOmega = 0;
    CSortingArray<infoOmega> Omega;
    // The module's own omega width and joint width for the wall stiffeners,
    // mm; -1 takes the unit's profile size.
    double LarghezzaOmega = -1, LarghezzaGiunto = -1;
    double LunghezzaCopertura = 0;     // the roof length, 0 after the roof reset
    infoPareteSezione PareteCopertura; // the roof taken as an extra wall
    double Valori3[2] = {0, -1};
    double SommaSezioni = 0; // sheet-metal area (m2) of the module's sections
    double SommaSezioni2 = 0;
    double PesoModulo = 0; // kg, the summed section weights (PESOMODULO)
    int Intero1 = 0, Intero2 = -1;
    int TipoModulo = 0; // slot kind of the split: 0 ordinary, 1, 2, ... further slots
    short Valore3 = 0;
    short PrimaPos = -1, UltimaPos = -1; // 1-based positions of the first and last section
    short Valore4 = 0;
    int Intero3 = 0, Intero4 = 0;
    short Valore5 = 0;
    unsigned char LatoRipresa = 0;       // on the return side
    unsigned char FlagPrimaSezione = 0;  // copy of the first section's flag before its upper-deck flag
    unsigned char ConSezioneRipresa = 0; // holds the return split section
    // Raised parts: the upper part of a section split in height (the
    // production drawing draws the module one elevation higher).
    unsigned char Rialzato = 0, RialzatoSopra = 0;
    unsigned char OnTopModulo = 0;                    // on the upper deck (ONTOPMODULO)
    unsigned char LatiChiusi[6] = {0, 1, 0, 1, 1, 1}; // walls 1 to 6 closed by panels
    unsigned char Valido = 1;                         // takes part in the module list
    unsigned char Escluso = 0;                        // read with Valido by the split
    short Valore6 = 0;
    double Valori4[7] = {};
    int Intero5 = 0;
    COleCurrency Prezzo;
    double Valori5[10] = {}; // the partial weights among them
    unsigned char Flag3 = 0;
    std::vector<CMyPoint> Punti; // outline points
    unsigned char Flag4 = 0;
    int TipoOrigine = 0, TipoUnito = 0; // slot kind of the record and of the record joined into it
    std::vector<CQuotaLamiera> Lamiere2, Lamiere3;
    // The module's own profile, corner and omega codes; empty: the unit's.
    QString CodiceProfilo, CodiceAngolo, CodiceOmega;
    // The casing figures of the bill of materials, the sheet-only panels and
    // the module weights: the weight of the sections as the split gave it
    // (-1 until the first casing run takes it from PesoModulo; every run
    // starts from it), the partial weights (kg), the labour minutes of cost
    // centres 1 to 10 (of the bill of materials and of the panels), and the
    // alternative-profile set (components 15 to 18
    // in place of 0 to 3).
    double PesoSezioniSplit = -1;
    double PesoProfili = 0, PesoBasamento = 0, PesoCopertura = 0, PesoBacinella = 0;
    double PesoSoloLamiera = 0, PesoViti = 0;
    std::array<double, 10> MinutiCentroCosto{};
    std::array<double, 10> MinutiPannelli{}; // the panels' share of MinutiCentroCosto
    unsigned char ProfiloAlternativo = 0;
    // A module of a stacked unit (the split sets it): with position number 0
    // it stands on the base frame even without its floor closed.
    unsigned char Impilato = 0;
    // What the production drawing stores while it composes a view: the side
    // offset across the unit (-1 not set yet) and its negative, the module's
    // drawing abscissa with its two corrections, and the extra height of the
    // selection rectangles of its section symbols.
    double OffsetLato = -1, OffsetLatoNegativo = 0;
    double XDisegno = 0, CorrezioneXDisegno = 0;
    short CorrezioneXDisegno2 = 0;
    double AltezzaSelezioneExtra = 0;
    // The module's third split marker (with marker B clear, the module
    // counts to the upper part of a unit with upper-level sections).
    unsigned char LatoRipresaC = 0;
    // The weight of the sections as the split gave it, taken from PesoModulo
    // at the first call after the split: the casing steps add their weights
    // to it afresh on every run.
    double PesoSezioniDaSplit() {
        if (PesoSezioniSplit < 0) PesoSezioniSplit = PesoModulo;
        return PesoSezioniSplit;
    }
    // The casing weights the sheet-only panels and the module weights keep.
    double PesoCarpenteria() const {
        return PesoSoloLamiera + PesoViti + PesoProfili + PesoBasamento + PesoCopertura + PesoBacinella;
    }

    // A reset record: six walls numbered 1 to 6 and 100 empty structure components.
    infoPannelliSezione();
    // Every field its reset value, every list emptied, the six walls and
    // the 100 structure components made again.
    void Reset();

    // Wall list entry 0 to 5 (walls 1 to 6, ...); null outside the list.
    infoPareteSezione* GetParete(int entry);
    const infoPareteSezione* GetParete(int entry) const;
    // The panels of walls 1 to 6.
    int NumeroPannelli() const;
    bool Contiene(const CBaseSect* s) const;

    // The module's projection beside the casing (mm, 0 or less none) and
    // its leading count (above 1: the module's dimensions take its second
    // section for the start allowance).
    double SporgenzaLaterale = 0;
    int ConteggioIniziale = 0;
    // The side on which an upper module of a stacked unit joins the return
    // split section: 1 or 2 (0 not set); the drawing's pick reads it.
    unsigned char LatoGiunzione = 0;
};

// The drain pans of one section: its index in the unit and the lengths of
// its drain-pan pieces (mm).
struct BacinellaRiep {
    int Indice = -1;
    std::vector<double> Lunghezze;
};

// Panel references: module index x 1000 + wall index x 100 + panel index,
// the wall index 0 to 5 for walls 1 to 6 and the panel index counting the
// wall's developments (below 100).
struct RiferimentoPannello {
    int modulo = -1, parete = -1, pannello = -1;
};
// The reference of a panel; -1 for indices the reference cannot hold.
int CodificaRiferimentoPannello(int modulo, int parete, int pannello);
// The three indices of a reference; all -1 for a negative one.
RiferimentoPannello DecodificaRiferimentoPannello(int riferimento);
// The label of a module's wall, "%d%c": module number (index + 1) and 'A' + wall index.
QString EtichettaParete(int modulo, int parete);

} // namespace zan
