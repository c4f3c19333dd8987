#pragma once
// The demo fan range: fans of both makers (housed kinds 146 and 147, plug
// fans, a twin and a fan wall) on the impeller diameters the demo sizes use.
// Each is a set of choices of the fan selection page (kind, maker, series,
// arrangement); the selection chooses the fan. The designation and names
// are the catalogue fan the demo expects it to choose.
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

// The choices of the selection page for demo fan f (on the catalogue's
// options when the section has none yet): options 51 (kind), 52, 208 and
// 209, the maker and series, the fan-wall count, the twin share and the
// power margin.
void ImpostaScelteDemo(CVentMandata& s, const VentDemo& f);

// Runs the fan selection on the section as its page does when it first
// shows and "Seleziona" is pressed: the search at the section's working
// point, the result list, and the taking of its row (while the unit loads,
// the stored fan's; otherwise the remembered row or the first). True when
// a fan with its motor is chosen; false, with why, when none is.
bool SelezionaVentilatore(CVentMandata& s, QString* why = nullptr);

// Demo fan n's choices put into the section, then the selection run on
// them from its first row. False for a number outside the range or when
// the selection chooses no fan (on product line 2, a unit's fan must be a
// standard fan of its machine).
bool ApplicaVentDemo(CVentMandata& s, int n, QString* why = nullptr);

// The fans of a loaded unit, which keep their choice but not their motor
// and price, chosen again by the selection while the unit loads; a fan
// that names no fan keeps its inputs and stays unchosen.
void RiprendiVentilatoriCaricati(COffer& unita);

// What the fan pages do once the air treatment of one side is computed: the
// side's fans work out their line's pressure drops again, which prepares the
// unit with every section taken (its outer sizes complete, the boxes' dampers
// sized in them).
void PerditeLineaDopoTrattamenti(COffer& unita, bool ripresa);

// The price key the selection forms for the section's chosen fan.
QString ChiavePrezzoVentilatore(const CVentMandata& s);

} // namespace zan
