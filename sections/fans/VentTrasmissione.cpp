// The fan section's belt drive: pulleys, bushes and belts for the working
// speed and the chosen motor.
#include "sections/fans/VentMandata.h"

namespace zan {

bool CVentMandata::SelezionaTrasmissione() {
    return false;
}

} // namespace zan
