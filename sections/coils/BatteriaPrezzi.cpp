// The coil's price items, article and production codes and component price.
#include "sections/coils/BatteriaSect.h"

namespace zan {

void CBatteriaSect::BuildPrezzi() {}

double CBatteriaSect::GetPrezzoComponente() {
    return -1;
}

void CBatteriaSect::CodiceTubo(int, int, int& tipo, double& spessore) {
    tipo = 0;
    spessore = 0;
}

short CBatteriaSect::CodiceTelaio(int, double) {
    return -1;
}

QString CBatteriaSect::CodiceArticolo() const {
    return {};
}

QString CBatteriaSect::CodiceProduzione() const {
    return {};
}

} // namespace zan
