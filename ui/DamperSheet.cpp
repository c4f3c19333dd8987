/*
 * Classifies a damper by its arrangement value, checks its size against the unit and computes its
 * velocity. GetValoriSerranda supplies the disposizione that ClasseSerranda maps to the classe
 * expected by DimensioniRifiutate.
 */
#include "ui/DamperSheet.h"

#include "foundation/util/Numbers.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionTypes.h"

namespace zan {

int ClasseSerranda(int d) {
    switch (d) {
    case 61:
    case 93:
    case 9998:
    case 9999:
    case -99999:
        return 4;
    case 62:
    case 94:
    case 473:
    case 474:
    case -9999999:
        return 3;
    case 63:
    case 229:
    case -999999:
        return 2;
    default:
        return 0;
    }
}

bool DimensioniRifiutate(int classe, int n, double W, double H, double EW, double EH, bool ruotata) {
    if (n < 1 || n > 2) return true;
    switch (classe) {
    case 2:
        // Two dampers 600 wide just fit an EW of 1150, since 1200 is not above 1200.
        return n * W > EW + 50 || H > EH + 50;
    case 3:
        return (ruotata ? H : W) > EH + 50;
    case 4:
        return n * W > EW;
    default:
        return false;
    }
}

double VelocitaSerranda(double flusso, double W, double H) {
    const double area = W * H / 1000000.0;
    // The negated test also catches NaN, so no division by a bad area follows.
    if (!(area > 0)) return 0;
    return RoundTo(flusso / area / 3600.0, 2);
}

ValoriSerranda GetValoriSerranda(CBaseSect& s, int numero, bool sovrapposta) {
    ValoriSerranda v;
    const int tipo = s.IdSezione;
    if (tipo == SezCameraMiscela || tipo == SezCameraMiscela2) {
        v.opzione = s.GetValoreAccessorio(21);
        v.disposizione = s.GetValoreAccessorio(26);
        // The second damper ignores the options just read: 93 leads to class 4, 229 to class 2.
        if (tipo == SezCameraMiscela2 && numero == 2) {
            v.opzione = -1;
            v.disposizione = sovrapposta ? 93 : 229;
        }
    } else if (tipo == SezCameraMiscela3 || s.IsComeCamera8()) {
        v.opzione = s.GetValoreAccessorio(37);
        v.disposizione = s.GetValoreAccessorioDiretto(41);
    } else if (tipo == SezCameraRicircolo) {
        v.opzione = -1;
        v.disposizione = 63;
    } else if (tipo == SezSerrandaRecupero) {
        v.opzione = 1;
        v.disposizione = s.GetValoreAccessorio(-999);
    }
    // Other section types keep 0 and -1; ClasseSerranda maps 0 to class 0, which limits only the
    // damper count.
    return v;
}

} // namespace zan
