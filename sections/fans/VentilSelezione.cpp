// The fan selection's construction, its option-grid operations and the
// selections of its controls.
#include "sections/fans/VentilSelezione.h"

#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "sections/fans/VentMandata.h"
#include "sections/framework/PageRules.h"

namespace zan {

bool SelezioneVentil::SelezionaDato(int dato) {
    for (size_t i = 0; i < voci.size(); ++i)
        if (voci[i].dato == dato) {
            scelta = int(i);
            return true;
        }
    scelta = -1;
    return false;
}

bool SelezioneVentil::SelezionaTesto(const QString& testo) {
    for (size_t i = 0; i < voci.size(); ++i)
        if (voci[i].testo == testo) {
            scelta = int(i);
            return true;
        }
    scelta = -1;
    return false;
}

CVentilSelezione::CVentilSelezione(CVentMandata& sezione, IGrigliaPagina* griglia, IVistaVentil* vista)
    : sezione_(sezione), griglia_(griglia), vista_(vista) {}

CVentilSelezione::~CVentilSelezione() {
    SvuotaRisultati();
}

void CVentilSelezione::Blocca(int opzione) {
    if (griglia_) griglia_->BloccaAccessorio(opzione, 0);
}

void CVentilSelezione::Sblocca(int opzione) {
    if (griglia_) griglia_->SbloccaAccessorio(opzione, 0);
}

void CVentilSelezione::Imposta(int opzione, int valore) {
    if (griglia_)
        griglia_->SetValoreAccessorio(opzione, valore);
    else
        sezione_.SetValoreAccessorio(opzione, valore);
}

void CVentilSelezione::Fissa(int opzione, int valore) {
    Blocca(opzione);
    Imposta(opzione, valore);
}

int CVentilSelezione::Opzione(int opzione) const {
    return sezione_.GetValoreAccessorio(opzione);
}

void CVentilSelezione::Avvisa1036(int wParam) const {
    SendMessage(msg::RefreshUnitView, WParam(wParam));
}

} // namespace zan
