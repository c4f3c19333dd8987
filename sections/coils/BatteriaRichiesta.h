#pragma once
// The water coil's input checks and its request to the coil component, with
// the small rules they share with the check calculation: the fin thickness
// a request carries, the tube codes of the tube list, the fin list of a
// geometry.
#include "sections/coils/BatteriaSelezioni.h"

#include <vector>

namespace zan {

class CBatteriaSect;

// The fin pitch of a fin-pitch list text ("2.5 mm" gives 2.5).
double PassoDaTesto(const QString& testo);
// The fin-pitch list text of a pitch ("%.1f mm").
QString TestoPasso(double passo);

// The fin material and thickness a request carries for the fin item: the
// item's thickness rounded to 2 decimals; a P40 coil (94) takes 0.25 with
// aluminium fins above 7 mm pitch and with pre-painted fins of 0.2 mm or
// more or above 4 mm pitch.
struct AletteRichiesta {
    int materiale = 0;
    double spessore = 0;
};
AletteRichiesta AletteDellaRichiesta(int geometria, int voceAletta, double passo);

// The tube positions of the request for the tube list index (0 to 10): the
// tube wall (62), the tube material (64), the tube code (8) and the frame
// material the choice forces (-1 none).
struct TuboRichiesta {
    double spessore = 0;
    double materiale = 0;
    double codice = 1;
    int telaio = -1;
};
TuboRichiesta TuboDellaRichiesta(int geometria, int indiceTubo);
// The frame material code of the request (50): 11, 16, 25, 15.
int CodiceTelaioRichiesta(int mattelaio);

// The fin list of a geometry, as item data in list order (material << 16 |
// thickness x 1000): the one list of the form view and of the requests. P40
// offers its pre-painted fin of 0.25 mm at every pitch and its aluminium
// one from index 7 (8.0 mm) on; line 2 keeps the first three of the
// geometries other than P25. indicePasso: the fin-pitch list's index.
std::vector<int> VociAletteGeometria(int geometria, int indicePasso, int lineaProdotto);

// The tube kind after the fluid temperature rules of line 1 (geometry id,
// fluid inlet temperature, tube kind 1-based); the same kind when no rule
// applies. A temperature above the geometry's limit is refused by the
// checks, not here.
int TipoTuboPerTemperatura(int geometria, double tlin, int tipoTubo);

// The face height limit of the checks (mm).
inline constexpr int kAltezzaMassimaBatteria = 2400;

} // namespace zan
