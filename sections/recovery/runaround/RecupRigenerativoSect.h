#pragma once
// CRecupRigenerativoSect: the run-around (glycol-loop) coil heat recovery,
// section type 32. Three catalogue coils: the two loop coils BattRE and
// BattRM, which one liquid circuit joins, and the cold coil BattFR; an
// optional droplet separator and humidifier pack. With the summer check
// (Verifica) four check coils are calculated on the loop coils: pre-heating,
// partial post-heating, winter and summer post-heating.
//
// The section computes nothing itself: the calculation (calcolo/) fills the
// inputs, calls the coil component and leaves the results in the result
// blocks below with Calcolata. The section keeps the inputs, the chosen
// catalogue rows and the results, stores its row of SEZIONE_RECRIGENERATIVO
// and answers the base-section operations from them.
//
//   RecupRigenerativoSect.cpp       construction, validity, machine change,
//                                   the stored row, catalogue-row reading
//   RecupRigenerativoVariabili.cpp  variables, pressure drop, attenuation,
//                                   weight, length, symbol, prices, drawing
//   RecupRigenerativoTesti.cpp      tokens, coil lines, grids, data sheet
#include "components/coilcalc/CoilComponent.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/ViewServices.h"

#include <QString>
#include <array>
#include <memory>

namespace zan {

template <class S> class KindRowTable;
class CCoreGrid;
namespace db {
class Database;
class Recordset;
} // namespace db

// One row of the coil catalogue [SEZIONE BATTERIA], read by column position
// (columns 4 to 34 without 13, 28 and 29). A fresh record has the initial
// values below; copying a row copies every field, the text included.
struct infoBattRecupero {
    int Geometria = 0;                // 4: 1 P60, 2 P3012, 13 P30 (refused), 94 P40, others pitch 30
    int TipoTubo = 0;                 // 5: tube material and wall
    int Aletta = 0;                   // 6: fin material 1 Al, 2 AlPr, 3 Cu, 4 CuSn
    double PassoAlette = 0;           // 7: fin pitch, mm
    double Ranghi = 0;                // 8: rows
    double Circuiti = 0;              // 9: circuits
    int Valore10 = 0;                 // 10: passed to the component
    double AltezzaAlettata = 0;       // 11: finned height, mm (whole tube pitches)
    double LunghezzaAlettata = 0;     // 12: finned length, mm
    double Valore14 = 0;              // 14
    QString Testo;                    // not read from the row; carried by copies
    int Valore15 = 0;                 // 15
    double Valore16 = 0;              // 16
    int Valore17 = 0;                 // 17
    double Valore18 = -1.0;           // 18
    int Valore19 = 0;                 // 19: 4 after loading
    int Valore20 = 0;                 // 20: 1 after loading
    std::array<double, 7> Valori21{}; // 21 to 27
    double Valore31 = -1.0;           // 31: passed to the component
    double Valore30 = -1.0;           // 30: passed to the component, 2 decimals
    int Valore32 = -1;                // 32: the component's 11, 16, 25 for 0, 1, 2; 15 otherwise
    int CircuitiParziali = -1;        // 33: circuits of the partial post-heating coil (-1 none)
    int AltezzaParziale = -1;         // 34: finned height of the partial post-heating coil (-1 none)

    // Reads the current row of QueryRiga()'s recordset by position (columns
    // 4 to 34 without 13, 28 and 29), then sets value 19 to 4 and value 20
    // to 1. False (the record as it was) without a current row, with fewer
    // than 34 columns or with a number its field cannot hold; a NULL column
    // keeps the field's initial value.
    bool CaricaDaRiga(const db::Recordset& rs);
    // The catalogue row of a coil of the section type in the column order
    // the record is read by: IDBATTERIA, SECTTYPE, IDMACCHINA, the coil's
    // columns 4 to 29 as [SEZIONE BATTERIA] holds them from GEOMETRIA on,
    // then the run-around values 30 to 34 of [SEZIONE BATTERIA RIGENERATIVO]
    // (NULL without a row there). Two values bound: section type, IDBATTERIA.
    static QString QueryRiga();
    // A fresh record read from the machines database for the section type
    // and id; nothing (and false) when the query fails or finds no row.
    static bool CaricaDaCatalogo(const db::Database& macchine, int sectionType, int idBatteria,
                                 infoBattRecupero& out);
    // The tube pitch of the geometry: 60 for code 1, 40 for 94, else 30.
    int PassoTubi() const;
    // The finned height is a whole number of tube pitches (and above 0).
    bool IsAltezzaIntera() const;
    // Value 32 as the component takes it: 11, 16, 25 for 0, 1, 2, else 15.
    int Valore32Componente() const;
};

// One coil slot: the catalogue row chosen for a coil.
struct SlotBatteria {
    bool Scelta = false; // a row was loaded into Riga
    infoBattRecupero Riga;
};

class CRecupRigenerativoSect : public CBaseSectGrid, public IServiziVista {
public:
    CRecupRigenerativoSect();
    ~CRecupRigenerativoSect() override;

    // The section's own attenuation row, and those of the separator (one
    // fold, three folds), the humidifier packs (kinds 1 and 2) and their
    // pressure-drop rows, which share the numbers.
    static constexpr int kRigaAttenuazione = 201;
    static constexpr int kRigaSeparatore1 = 1001, kRigaSeparatore3 = 1003;
    static constexpr int kRigaPacco1 = 181, kRigaPacco2 = 182;
    const char* GetRuntimeClass() const override { return "CRecupRigenerativoSect"; }

    // ---- Validity, machine change, the stored row (RecupRigenerativoSect.cpp) --------
    // Valida, Calcolata, the velocity check, no calculation warning, a
    // machine other than 137 to 141 and the unit's controls package set.
    bool IsValida() override;
    // The two unit conditions that also block the calculation: the machine
    // is not 137 to 141 and the twin-units (controls package) flag is set.
    bool IsMacchinaAmmessa() const;
    bool IsGemellaImpostata() const;
    void SetMacchina(int machineId) override;
    bool LoadSezione(db::Recordset& rowset, int ignored, int sectionRowId) override;
    bool SaveSezione(int unitRowId, int sectionRowId, int index, CDBCmdBase& command) override;
    static const KindRowTable<CRecupRigenerativoSect>& TabellaRiga();
    short GetTipoPiega() const override { return TipoPiega == 3 ? 3 : 1; }
    // The fold kind of a separator: 3 for kinds 5 to 8, else 1.
    static short TipoPiegaDi(int separatore);
    // True when no fan section (type 21) stands at the section's own index
    // or before it, back to the unit's return-split position inclusive (the
    // first section without a split).
    bool NessunVentilatorePrima() const;
    // Every result block set to missing values.
    void PresetRisultati();

    // ---- Variables, pressure drop, weight, symbol, prices (RecupRigenerativoVariabili.cpp)
    double GetVariabile(const QString& name) override;
    double GetPerditaCarico(int mode) override;
    void LoadAttenuazione(double key, double add) override;
    double GetPeso() override;
    int GetLunghezza() override;
    int DrawSimbolo(CDC* dc, int l, int t, int r, int b, bool draw) override;
    void BuildPrezzi() override;
    // The offer's calculation parameter n (1-based): 100 when its table has
    // no such value (empty, or a table of one value for parameter 2).
    double ParametroCalcolo(int n) const;
    // The double of a result value; 0 for anything else (missing, an
    // error, a text) and for a value that is not finite.
    static double Numero(const coilcalc::Valore& v);
    bool BuildDisegnoModulo(infoPannelliSezione* module) override;
    // The symbol picture the separator and humidifier pack ask for.
    QString NomeSimbolo() const;

    // ---- Texts and grids (RecupRigenerativoTesti.cpp) ----------------------------------
    bool LoadGriglia(bool sopra = false, int tipoModulo = 0) override;
    void FillGriglia(CCoreGrid* grid) override;
    void AddToStampa(IStampaReport* report) override;
    void GetDescrizioneBreve(QStringList& lines) override;
    void GetDescrizioneTecnica(int id, const QString& cell, QString& out) override;
    void FillDatiComponenti(CCoreGrid* grid) override;
    bool FillSchedaTecnica(CDocumentoCapitolato* documento, CDocumentoWord* word, int tipo) override;
    // The coil line of a catalogue row with the model and code texts of its
    // results: geometry, rows, tubes (finned height), length, fin pitch,
    // circuits, model, materials and side.
    QString RigaBatteria(const infoBattRecupero& riga, QString modello, const QString& codice) const;
    // The separator line (token 25): kind, fold and the separator's drop.
    QString RigaSeparatore();
    // The two texts its controls page shows (labels 1083 and 1084): none.
    // Unlike a coil the section has no valve of its own (its catalogue rows
    // carry the valve columns unused), so the page shows both labels empty.
    QString GetTestoRegolazione1() const override { return {}; }
    QString GetTestoRegolazione2() const override { return {}; }
    // The check grid ("RecRigenerativoVerifica.ogl"), loaded with the summer check.
    CCoreGrid* GetGrigliaVerifica() const { return GrigliaVerifica.get(); }

    // ---- Persisted members, in the column order of SEZIONE_RECRIGENERATIVO --------------
    int Predisp = 0;                              // only the preparation is supplied: no air pressure drop
    int Verifica = 0;                             // summer check: second grid and the four check coils
    double tgin = 32.0, umgin = 50.0;             // coil RE inlet air
    double tginRec = 14.0, umginRec = 50.0;       // coil RM inlet air
    double portata = 0.0;                         // air flow at the section, m3/h
    double percGlicole = 0.0;                     // glycol share of the loop, %
    double percGlicoleFredda = 0.0;               // glycol share of the cold coil, %
    double dpmax = 40.0;                          // maximum pressure drop of the loop calculation
    double tginFredda = 32.0, umginFredda = 50.0; // coil FR inlet air
    double tlinFredda = 7.0;                      // coil FR liquid inlet
    double tloutFredda = 12.0;                    // coil FR second liquid value (tipoportliqFredda)
    double tginPre = -5.0, umginPre = 80.0;
    double tginPostPr = 21.7, umginPostPr = 58.0;
    double tginPostInv = 20.0, umginPostInv = 80.0;
    double tginPostEst = 13.3, umginPostEst = 100.0;
    double tlinPre = 45.0, tloutPre = 35.0;
    double tlinPostPr = 50.0, tloutPostPr = 40.0;
    double tlinPostInv = 45.0, tloutPostInv = 35.0;
    double tlinPostEst = 50.0, tloutPostEst = 40.0;
    short tipoliq = 1;           // liquid of the loop (liquid id)
    short tipoliqFredda = 1;     // liquid of coil FR
    short tipoportliqFredda = 0; // kind of coil FR's second liquid value, 0 to 4
    short tipoglic = 0;          // glycol kind of the loop, 0 to 3
    short tipoglicFredda = 0;    // glycol kind of coil FR, 0 to 3
    short tipocircuiti = 0;      // circuit kind
    short separatore = 0;        // droplet-separator kind, 0 none
    short Tolleranza = 1;        // calculation kind, 0 to 2
    short tipoPortLPre = 0, tipoPortLPostPar = 0, tipoPortLPostInv = 0, tipoPortLPostEst = 0;
    int selectedBattTabella = -1;       // IDBATTERIA of coil RE, -1 none
    int selectedBattRecTabella = -1;    // IDBATTERIA of coil RM
    int selectedBattFreddaTabella = -1; // IDBATTERIA of coil FR
    int UmidPacco = 0;                  // humidifier pack: 0 none, 1 and 2 two kinds

    // ---- Not stored ---------------------------------------------------------------------
    short TipoPiega = 1; // separator fold kind: 3 for separators 5 to 8
    SlotBatteria BattRE, BattRM, BattFR;
    bool Calcolata = false;  // the last calculation succeeded; the result blocks are valid
    QString MessaggioLimiti; // coil-limit warnings of the last checks
    int MargineAltezza = 40; // coil-height allowance when the coil follows the unit height
    std::unique_ptr<CCoreGrid> GrigliaVerifica;
    double VelocitaFrontale = 0;          // face velocity, 2 decimals, stored when the results are shown
    double DPSeparatore = 0, DPPacco = 0; // of the last pressure-drop request
    // Working fields of the technical description.
    double DescRanghi = 0;
    std::array<double, 2> DescAria{}, DescLiquido{};
    const coilcalc::Risultati* DescRisultati = nullptr;

    // Result blocks, preset to missing values at construction and before
    // each calculation that fills them.
    coilcalc::RisultatiCoppia RisultatiCoppia{};
    coilcalc::Risultati RisultatiFR{}, RisultatiPre{}, RisultatiPostPr{}, RisultatiPostInv{},
        RisultatiPostEst{};
};

} // namespace zan
