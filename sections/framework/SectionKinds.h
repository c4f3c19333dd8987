#pragma once
// Section kinds: what the unit, casing and price rules ask of a section type,
// in one table keyed by the type id (TipoSezione), and the registry through
// which each kind's folder (sections/<kind>/) plugs in its creator.
//
// The traits answer the questions that do not depend on a section's state;
// a question that does (a mixing box's damper option, a fan's orientation)
// stays with the section, and the trait then says Dipende.
#include "sections/framework/SectionTypes.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace zan {

class CBaseSect;

enum class FamigliaSezione {
    Nessuna,
    Batteria,      // coils and the electric heater, the run-around pair
    Miscela,       // mixing box and its partner boxes
    Filtro,        // filters
    Multizona,     // multizone section
    Plenum,        // plenum and empty plenum
    Umidificatore, // humidifiers
    Silenziatore,  // silencer
    Ventilatore,   // fan section
    Recuperatore,  // heat exchangers (plate, wheel, regenerative)
    Giunzione,     // junction
    Ispezione,     // inspection section
    Regolazione,   // controls section (companion, unit's extra controls)
};

// A yes/no whose answer may depend on the section's options.
enum class SiNo { No, Si, Dipende };

// How the module rule treats a section that follows a long run: whether the
// module may end before it.
enum class DivisioneModulo {
    Libera,        // by the run's length only (the junction's rules ask COffer::IsGiunzione)
    Sempre,        // always a new module (the plate and wheel exchangers)
    SeVerticale,   // a new module in a stacked unit (the splitting mixing box)
    Ventilatore,   // a new module past the length limit, by level and supply or return fan
    Silenziatore,  // a new module past the length limit from level 3
    Umidificatore, // only at level 10, past the length limit
};

struct TrattiSezione {
    TipoSezione tipo = SezNessuna;      // the id asked for (the factory's type)
    TipoSezione idSezione = SezNessuna; // the id the section carries (31 keeps 22)
    FamigliaSezione famiglia = FamigliaSezione::Nessuna;
    const char* nome = ""; // the kind's developer name
    int testoNome = -1; // text id of the kind's name: the screen text names the section, the print text heads
                        // its data sheet; -1 none
    bool divideRipresa = false; // return-split kind: records the unit's return split
    bool scambiatore = false;   // plate or wheel heat exchanger (COffer::IsRecuperatore)
    bool riscalda = false;      // a coil that heats (COffer::IsBatteriaCalda)
    bool bacinella = false;     // condenses water: a coil next to it needs a drain pan
    SiNo porta = SiNo::Si;      // has an inspection door (Dipende: mixing box damper)
    SiNo plenum = SiNo::No;     // counts as a plenum (Dipende: mixing box damper)
    DivisioneModulo divisione = DivisioneModulo::Libera;
    bool gemella = true;           // may take a controls companion when its type row names one
    const char* griglia = nullptr; // data-grid layout of the base section, or none
    // The data-sheet layout the kind names, which its base section loads
    // instead; none keeps the above.
    const char* scheda = nullptr;
};

// The traits of a type id; null for an id that names no kind (0, 27, 28, 30,
// 33 and above but 99).
const TrattiSezione* TrattiDi(int tipo);
// The traits of a type id, or the empty traits (family Nessuna) for an id
// that names no kind: for questions asked of any section.
const TrattiSezione& TrattiOVuoti(int tipo);
// Every row of the table, in id order.
const std::vector<TrattiSezione>& TabellaTratti();

// The creator of a kind: a new section of the type, its own id set.
using CreaSezioneFn = std::function<std::unique_ptr<CBaseSect>(const TrattiSezione&)>;

// The registry of section creators. Each folder sections/<kind>/ holds a
// Registration.cpp defining `void RegistraSezioni_<kind>(CRegistroSezioni&)`;
// the build generates the list that calls every one of them (see
// cmake/Model.cmake), so a kind's folder is all that adding a kind takes.
// A kind's creator replaces the base creator of the same type; two kinds
// registering one type is a fault the registration reports.
class CRegistroSezioni {
public:
    // The registry with every folder's kinds registered.
    static CRegistroSezioni& Istanza();

    // A kind's creator. False (and nothing changed) when the type names no
    // kind in the traits table or another kind registered it already.
    bool Registra(int tipo, CreaSezioneFn crea);
    // The fallback creator of a type (base sections until the kind exists).
    // False when the type names no kind or has a fallback already.
    bool RegistraBase(int tipo, CreaSezioneFn crea);

    // A new section of the type, or null when no creator is registered.
    std::unique_ptr<CBaseSect> Crea(int tipo) const;
    bool HaTipo(int tipo) const;
    // The registered types, in id order.
    std::vector<int> Tipi() const;

    // An empty registry (tests).
    CRegistroSezioni() = default;

private:
    struct Voce {
        CreaSezioneFn kind, base;
    };
    std::map<int, Voce> voci_;
};

// Calls every kind folder's registration function (generated by the build).
void RegistraTutteLeSezioni(CRegistroSezioni& registro);

} // namespace zan
