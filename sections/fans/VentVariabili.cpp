// The fan section's formula and code variables.
#include "sections/fans/VentMandata.h"

namespace zan {

double CVentMandata::GetVariabile(const QString& name) {
    return CBaseSect::GetVariabile(name);
}
QString CVentMandata::GetCodiceVariabile(const QString& name) const {
    return CBaseSect::GetCodiceVariabile(name);
}
int CVentMandata::GetNumPerMotore() const {
    return 1;
}
bool CVentMandata::IsLatoRompigetto() const {
    return false;
}
int CVentMandata::GetFattorePeso() const {
    return numDoppio + 1;
}

} // namespace zan
