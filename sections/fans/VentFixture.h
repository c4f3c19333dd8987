#pragma once
// The demo fan range: fans of both makers (housed kinds 146 and 147, plug
// fans, a twin and a fan wall) on the impeller diameters the demo sizes use,
// each with the working data, motor and sizes a chosen fan carries. Until
// the fan selection is built, the demo units and the tests take their chosen
// fans from here: ApplicaVentDemo fills a fan section as taking a result row
// of the selection fills it.
#include <QString>
#include <vector>

namespace zan {

class COffer;
class CVentMandata;

struct VentDemo {
    const char* nome;         // the fan's name in the demo dumps
    int taglia;               // index into DemoSizes() of the size it fits
    int tipo;                 // fan kind (option 51): 146, 147, 478 plug fan
    short ditta;              // 0 COMEFRI, 3 Ziehl-Abegg
    short serie;              // series selection (Ziehl-Abegg: 0 the AC series, 2 the EC series)
    int diametro;             // impeller diameter, mm
    int numDoppio;            // 0 one fan, 2 twin fans side by side
    short zwall;              // fans of a fan wall (1 none)
    const char* famiglia;     // family code of the working data
    const char* designazione; // model designation
    const char* nomVent;      // fan name
    const char* telStd;       // frame code (Ziehl-Abegg: motor technology)
    double rendimento;        // fan efficiency at the working point, %
};

// The demo range, in a fixed order (the fan number is the index).
const std::vector<VentDemo>& VentiDemo();
// The numbers of the demo fans that fit the size index.
std::vector<int> VentiDemoTaglia(int taglia);
// The number of the demo fan of a size by its kind: the first fan of the
// size with that option-51 kind and maker (numDoppio and fan wall 0 and 1);
// -1 when there is none.
int VentoDemoDi(int taglia, int tipo, short ditta);

// The total pressure the demo fans are chosen for, Pa.
inline constexpr double kPressioneDemo = 700;

// The choices of the selection page for demo fan f (on the catalogue's
// options when the section has none yet): options 51 (kind), 52, 208 and
// 209, the maker and series, the fan-wall count, the twin share and the
// power margin.
void ImpostaScelteDemo(CVentMandata& s, const VentDemo& f);

// Puts demo fan n into the section as the selection does when it takes a
// result row: options 51 (kind) and, where the catalogue has them, 52, 208
// and 209; the working data, the result row's sizes, the catalogue mounting
// data, the motor, its input powers, the price of the fan (looked up in the
// price list: a key not found leaves the fan without a price, as the
// selection does) and the chosen row. The section's air flow is taken from
// its unit (or the size's nominal flow without one). False, with the
// section unchanged, for a number outside the range. On product line 2 the
// fan of a section in a unit must be a standard fan of the unit's machine
// (the section's list is loaded, as the selection loads it, and gives the
// count of fans); false, with no fan chosen (row -1), when it is not.
bool ApplicaVentDemo(CVentMandata& s, int n, QString* why = nullptr);

// The demo fan a loaded section's stored choice names: the fan name and
// frame of its row, its maker, fan kind (option 51), twin arrangement
// (option 209) and fan-wall count; -1 when none of the range matches.
int VentoDemoCaricato(const CVentMandata& s);
// A loaded fan is chosen again after the unit's load, as the selection takes
// the stored result row when the unit's fans are updated: the demo fan its
// stored choice names is taken with the section's own options and inputs
// (pressures asked, power margin, maker and series, share of a twin fan),
// which stay as loaded. False, with the fan left unchosen, when no fan was
// chosen (a stored row of -1) or the stored choice names none of the range.
bool RiprendiVentDemo(CVentMandata& s, QString* why = nullptr);
// Every fan of a loaded unit that is not chosen taken again as above.
void RiprendiVentilatoriCaricati(COffer& unita);

// The price key the selection forms for the section's chosen fan.
QString ChiavePrezzoVentilatore(const CVentMandata& s);

} // namespace zan
