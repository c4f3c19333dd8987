// The fan selection's construction, its option-grid operations and the
// selections of its controls.
#include "sections/fans/VentilSelezione.h"

#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "sections/fans/VentMandata.h"
#include "sections/framework/PageRules.h"

#include <algorithm>

namespace zan {

namespace {

// Selects the first entry the test accepts; nothing selected (false) when none does.
template <class Prova> bool seleziona(SelezioneVentil& s, Prova prova) {
    const auto it = std::find_if(s.voci.begin(), s.voci.end(), prova);
    s.scelta = it == s.voci.end() ? -1 : int(it - s.voci.begin());
    return s.scelta >= 0;
}

} // namespace

bool SelezioneVentil::SelezionaDato(int dato) {
    return seleziona(*this, [dato](const Voce& v) { return v.dato == dato; });
}

bool SelezioneVentil::SelezionaTesto(const QString& testo) {
    return seleziona(*this, [&testo](const Voce& v) { return v.testo == testo; });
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
