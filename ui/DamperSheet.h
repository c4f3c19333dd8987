#pragma once
// The rules of the damper size sheet that need no window: the damper class
// of an arrangement value, the size check against the unit, the arrangement
// and option values a damper object gives, and the velocity.
//
// Size convention: the record's B is the damper's width and H its height;
// its size text reads "B x H" as the sizing writes it (infoSerranda::Parse
// reads an outside "H x B" text into the same fields). The sheet's width
// edit is B, its height edit H, and the text written after OK is B x H.
namespace zan {

class CBaseSect;

// 4, 3, 2 or 0 by the arrangement value's table.
int ClasseSerranda(int disposizione);

// True when n dampers of W x H do not fit an external width EW and height
// EH for the class: class 2 beyond EW + 50 (all of them) or EH + 50, class 3
// beyond EH + 50 (H when the damper lies rotated, else W), class 4 beyond
// EW, and any class with fewer than 1 or more than 2 dampers.
bool DimensioniRifiutate(int classe, int n, double W, double H, double EW, double EH, bool ruotata);

// The velocity through n = 1 damper of W x H mm at a flow in m3/h, m/s to
// two decimals; 0 without an area.
double VelocitaSerranda(double flusso, double W, double H);

// The arrangement and option values of a damper object (its section type
// and options); numero is the damper's number within its section (1-3).
struct ValoriSerranda {
    int disposizione = 0;
    int opzione = -1;
};
ValoriSerranda GetValoriSerranda(CBaseSect& serranda, int numero, bool sovrapposta);

} // namespace zan
