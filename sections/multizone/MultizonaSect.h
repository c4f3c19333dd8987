#pragma once
// CMultizonaSect: the multizone section (type 15), which carries the coils
// of the zone decks itself. It embeds four complete coil sections and uses,
// by its options, one cooling coil (the water coil or the DX evaporator)
// and, in the three-deck layout, one heating coil (the water coil or the
// steam coil). Its size comes from the machine's MULTIZONA row, its price
// from [PREZZI MULTIZONA] plus the prices of the coils it uses.
//
// It keeps one row in SEZIONE_MULTIZONA (the number of zone outlets) and
// stores each embedded coil as a linked section row of its own (Crea 1) at
// the keys that follow its own: + 1 the water heating coil, + 2 the water
// cooling coil, + 3 the steam coil, + 4 the DX evaporator.
#include "sections/coils/BatteriaCondSect.h"
#include "sections/coils/BatteriaEvapSect.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/KindRows.h"
#include "sections/framework/ViewServices.h"

#include <QString>
#include <array>
#include <memory>
#include <vector>

namespace zan {

class CCoreGrid;
class CMessageTarget;

// Option ids and the value ids the section's rules test.
namespace opzmz {
// The layout: two decks with a cooling coil, or three decks with a heating
// and a cooling coil. (The demo catalogue's option 57 is the fan's
// discharge damper, whose values every type showing option 57 would list:
// the layout has an id of its own.)
inline constexpr int Disposizione = 1157057;
inline constexpr int DueZone = 125, TreZone = 126;
inline constexpr int Riscaldamento = 118; // 264 the water heating coil, else the steam coil
inline constexpr int BatteriaAcquaCalda = 264;
inline constexpr int Raffreddamento = 119; // 266 the water cooling coil, else the DX evaporator
inline constexpr int BatteriaAcquaFredda = 266;
inline constexpr int Esecuzione = 62; // 134 selects text 91010 in the description
inline constexpr int EsecuzioneSpeciale = 134;
} // namespace opzmz

// The MULTIZONA row of a machine: the face width and height of the
// heating coils (1, 2), two values this section does not use (3, 4), the
// section's height (5) and length (6), mm; and a seventh value not used.
struct RigaMultizona {
    std::array<int, 6> valori{};
    int settimo = 0;
};
// Reads the row of the machine from the machines database; false (and the
// row zeroed) without the table, without a row or with a value that is not
// a whole number.
bool LeggiRigaMultizona(int idMacchina, RigaMultizona& riga, QString* why = nullptr);
// The price of the machine's [PREZZI MULTIZONA] row (its second column);
// false without the table or the row, or with a price that is not a number.
bool LeggiPrezzoMultizona(int idMacchina, double& prezzo, QString* why = nullptr);

// After a unit's load (as the unit's own coils are): each coil of the
// unit's multizone sections calculated again on its stored design, so that
// a loaded multizone section is valid and priced again. A coil without rows
// stays as it is. The answer is the number of coils that did not calculate.
int RicalcolaBatterieMultizona(COffer& unita);

class CMultizonaSect : public CBaseSect, public IServiziVista {
public:
    // The largest machine number the section is made for, and the warning
    // text of a larger one.
    static constexpr int kMacchinaMassima = 15;
    static constexpr int kAvvisoMacchina = 30040;
    // Six outlets or more are not made.
    static constexpr int kPartenzeMassime = 6;

    CMultizonaSect();
    ~CMultizonaSect() override; // 1
    const char* GetRuntimeClass() const override { return "CMultizonaSect"; }

    // ---- Overrides of the base section (slot order) -----------------------------------
    void UpdateImmagine(int optionId, int valueId) override;                                    // 30
    double GetPeso() override { return 0; }                                                     // 35
    COleCurrency CalcPrezzo(bool flag = false) override;                                        // 43
    int DrawSimbolo(CDC* dc, int l, int t, int r, int b, bool draw) override;                   // 44
    void SetMacchina(int machineId) override;                                                   // 45
    bool LoadGriglia(bool sopra = false, int tipoModulo = 0) override;                          // 49
    void FillGriglia(CCoreGrid* grid) override;                                                 // 50
    void AddToStampa(IStampaReport* report) override;                                           // 51
    void GetDescrizioneTecnica(int id, const QString& cell, QString& out) override;             // 55
    void FillDatiComponenti(CCoreGrid* grid) override;                                          // 61
    int GetLunghezza() override;                                                                // 78
    int GetAltezza() override;                                                                  // 82
    bool IsValida() override;                                                                   // 83
    bool LoadSezione(db::Recordset& rowset, int ignored, int sectionRowId) override;            // 88
    bool SaveSezione(int unitRowId, int sectionRowId, int index, CDBCmdBase& command) override; // 89
    double GetPerditaCarico(int mode) override;                                                 // 90
    bool DrawApertura(CDC* dc, int l, int t, int r, int b, bool draw) override;                 // 261
    void BuildPrezzi() override;                                                                // 264

    // ---- The coils the options select --------------------------------------------------
    // The heating coil (option 118: 264 the water coil, else the steam coil)
    // and the cooling coil (option 119: 266 the water coil, else the DX evaporator).
    CBatteriaSect& BatteriaRiscaldamento();
    CBatteriaSect& BatteriaRaffreddamento();
    bool IsTreZone() const { return GetValoreAccessorio(opzmz::Disposizione) == opzmz::TreZone; }
    bool IsDueZone() const { return GetValoreAccessorio(opzmz::Disposizione) == opzmz::DueZone; }
    // The four embedded coils in their stored order (the linked rows + 1 to + 4).
    std::array<CBatteriaSect*, 4> Batterie();
    // The picture the symbol draws ("multizona2.emf", "multizona21.emf",
    // "multizona3.emf", "multizona31.emf"); empty for another layout value.
    QString NomeSimbolo();
    // How far the symbol rises above the casing in the unit drawing (the
    // zone outlets on top), px: 75, 63 for a vertical unit; 37.7 and 18.5
    // for the sections the drawing lays out right to left, in the half-height
    // row. The base drawing reads it as the symbol's upper extension.
    static double QuotaAltezzaSimbolo(bool verticale, bool ridotta);

    // ---- IServiziVista: a change of layout redraws every view --------------------------
    bool GetFlagRidisegno() const override { return FlagRidisegno; }

    // ---- Persistence ---------------------------------------------------------------
    static const KindRowTable<CMultizonaSect>& TabellaRiga();

    // ---- Fields ---------------------------------------------------------------------
    CBatteriaSect BatteriaCaldo;                                          // water heating coil (type 4)
    CBatteriaSect BatteriaFreddo;                                         // water cooling coil (type 3)
    CBatteriaEvapSect BatteriaEvap;                                       // DX evaporator (type 1)
    CBatteriaCondSect BatteriaCond;                                       // steam heating coil (type 2)
    std::unique_ptr<CCoreGrid> GrigliaCaldo, GrigliaFreddo, GrigliaExtra; // print grids
    std::vector<int> DatiMultizona = std::vector<int>(6, 0); // the MULTIZONA row's first six values
    int DatoMultizona7 = 0;                                  // its seventh value
    int NPartenze = 2;                                       // zone outlets (SEZIONE_MULTIZONA.NPARTENZE)
    // The window that shows the section (its tab view, set by the view);
    // a destroyed one answers nothing.
    CMessageTarget* VistaMultizona = nullptr;
    // Set by a change of layout, cleared by another option's change: the
    // option grid then tells every view that the section changed (hint 2).
    bool FlagRidisegno = false;

private:
    // The embedded coils take this section's position, unit and catalogue options.
    void SincronizzaBatterie();

    QString m_simbolo = QStringLiteral("multizona2.emf"); // the picture loaded
};

} // namespace zan
