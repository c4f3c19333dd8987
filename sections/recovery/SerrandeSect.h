#pragma once
// CSerrandeSect: one damper of a heat-recovery section (rotary or plate),
// a small section object with its own option map, price list, damper
// record and component rows. It is never placed in the unit's section list
// and the section factory never makes one: the recovery section owns its
// three dampers (CRecupSerrande) and reaches them as damper 1 (outdoor-air
// intake, type 27), damper 2 (recirculation, type 30) and damper 3
// (exhaust, type 27). The damper page shows and edits them; it never owns
// them.
//
// The damper's sizes and count are the framework's damper record
// (Serranda), filled by the recovery section's damper sizing.
#include "sections/framework/BaseSect.h"
#include "sections/framework/ViewServices.h"

#include <QString>
#include <array>
#include <memory>

namespace zan {

class IGrigliaPagina;

// Option values of the damper sub-sections.
namespace opzserr {
inline constexpr int ModelloSerranda = 197; // dampers 1 and 3: 541 none, 547 internal, 540 roof
inline constexpr int Nessuna = 541, Interna = 547, Superiore = 540;
inline constexpr int Ricircolo = 121; // damper 2: 316 none, 315 aluminium, 314 galvanised
inline constexpr int RicircoloNo = 316, RicircoloAlluminio = 315, RicircoloZincata = 314;
inline constexpr int Materiale = 94; // dampers 1 and 3: 254 aluminium, 253 galvanised
inline constexpr int Alluminio = 254, Zincata = 253;
inline constexpr int GrigliaProtezione = 91; // 242 protective grille, 243 none
inline constexpr int GrigliaSi = 242, GrigliaNo = 243;
inline constexpr int Giunto = 92; // 244 anti-vibration joint, 245 none
inline constexpr int GiuntoSi = 244, GiuntoNo = 245;
inline constexpr int Opzione93 = 93; // 246, 247
inline constexpr int Valore246 = 246, Valore247 = 247;
inline constexpr int Comando = 157; // dampers 1 and 3: 405 manual control, 406 actuator, 542 none
inline constexpr int ComandoManuale = 405, ComandoServo = 406, ComandoNessuno = 542;
inline constexpr int ComandoRicircolo = 158; // damper 2: 407 manual, 408 actuator, 543 none
inline constexpr int ComandoRicircoloManuale = 407, ComandoRicircoloServo = 408,
                     ComandoRicircoloNessuno = 543;
inline constexpr int Opzione120 = 120; // damper 2: 313, 312
} // namespace opzserr

class CSerrandeSect : public CBaseSect, public IServiziVista {
public:
    CSerrandeSect();
    ~CSerrandeSect() override;
    const char* GetRuntimeClass() const override { return "CSerrandeSect"; }

    // ---- Overrides of the base section (slot order) -----------------------------
    void UpdateImmagine(int optionId, int valueId) override; // 30
    void SetMacchina(int) override {}                        // 45
    void FillDatiComponenti(CCoreGrid* grid) override;       // 61
    bool IsValida() override { return true; }                // 83
    double GetVariabile(const QString& name) override;       // 95
    // The damper's name for its recovery section's model check (the module
    // drawing asks CheckModello with it): its type code, so that only the
    // recirculation damper (type 30) answers the section's GetNomeModello.
    QString GetNomeModello() const override { return GetCodiceTipo(); } // 194
    void BuildPrezzi() override;                                        // 264
    int GetTipoPrezzo() const override { return TipoPrezzo; }           // 265

    // ---- IServiziVista --------------------------------------------------------
    bool GetFlagRidisegno() const override { return FlagRidisegno; }

    // The damper's width and height (mm) and its number of units.
    double Larghezza() const { return Serranda.B; }
    double Altezza() const { return Serranda.H; }
    int Unita() const { return Serranda.NSERR; }
    // Its size text "%dx%d" (width x height, whole millimetres).
    QString TestoMisure() const;

    // ---- Fields, in order --------------------------------------------------------
    int UltimoAccessorio = -1; // the option last changed in the damper's grid
    int UltimoValore = -1;     // the value that option had before that change
    // The damper page's grid that shows this damper (not owned); set by the page.
    IGrigliaPagina* GrigliaSerranda = nullptr;
    int TipoPrezzo = -1; // what GetTipoPrezzo answers
    // What the damper sizing keeps of the damper besides its record: the
    // damper-on flag, the position code (1, 2, 3 or 8), and the unit weight
    // BuildPrezzi of the recovery section sets.
    unsigned char SerrandaAttiva = 0;
    int CodicePosizione = 1;
    double PesoUnitario = 0;
    // Set by UpdateImmagine once the change asks the unit to be repainted.
    bool FlagRidisegno = false;
};

// The three dampers of a heat-recovery section, built with it and owned by
// it: damper 1 (type 27, position code 3), damper 2 (type 30) and damper 3
// (type 27, position code 2), all three on the section's unit.
class CRecupSerrande {
public:
    CRecupSerrande();
    ~CRecupSerrande();
    CRecupSerrande(const CRecupSerrande&) = delete;
    CRecupSerrande& operator=(const CRecupSerrande&) = delete;

    // Damper n (1 to 3); null for any other n.
    CSerrandeSect* Serranda(int n) const;
    // Links the three dampers to the unit (the section's own) and, the first
    // time a unit is known, fills each damper's option map from the catalogue.
    void Collega(COffer* offerta);

private:
    std::array<std::unique_ptr<CSerrandeSect>, 3> m_serrande;
    COffer* m_offerta = nullptr;
    bool m_opzioniCaricate = false;
};

} // namespace zan
