// The fan selection's construction, its option-grid operations and the
// selections of its controls.
#include "sections/fans/VentilSelezione.h"

#include "offer/Offer.h"
#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "sections/fans/VentMandata.h"
#include "sections/framework/PageRules.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace zan {

namespace {

// Selects the first entry the test accepts; nothing selected (false) when none does.
template <class Prova> bool seleziona(SelezioneVentil& s, Prova prova) {
    // With duplicates the first match wins: for item data 5, 7, 7 a search for 7 selects index 1.
    // A failed search also drops the earlier choice, since -1 replaces it.
    const auto it = std::find_if(s.voci.begin(), s.voci.end(), prova);
    s.scelta = it == s.voci.end() ? -1 : int(it - s.voci.begin());
    return s.scelta >= 0;
}

// An edit's number: the field keeps its value when the text is not a
// finite number.
void leggiReale(const ControlliVentil& c, int id, double& campo) {
    bool ok = false;
    const double v = c.Controllo(id).testo.trimmed().toDouble(&ok);
    if (ok && std::isfinite(v)) campo = v;
}

// Reads the edit as a real number and rounds halves away from zero: "2.5" gives 3, "-2.5" gives
// -3. The 2e9 bound lies below 2147483647, so the result of lround fits even a 32-bit long.
template <class Intero> void leggiIntero(const ControlliVentil& c, int id, Intero& campo) {
    double v = 0;
    bool ok = false;
    v = c.Controllo(id).testo.trimmed().toDouble(&ok);
    if (ok && std::isfinite(v) && std::fabs(v) < 2e9) campo = Intero(std::lround(v));
}

// The shortest text that reads back as the same number.
QString testoReale(double v) {
    // The text has a decimal point whatever the user's locale, which leggiReale needs to read it
    // back. A value that is not finite is shown as 0.
    return QString::number(std::isfinite(v) ? v : 0.0, 'g', QLocale::FloatingPointShortest);
}

// A selection's item data into a field; nothing selected leaves it.
template <class Intero> void leggiDato(const SelezioneVentil& s, Intero& campo) {
    // Dato() answers -1 with nothing selected; without this test that -1 would overwrite the
    // field.
    if (s.scelta >= 0 && s.scelta < int(s.voci.size())) campo = Intero(s.Dato());
}

} // namespace

bool SelezioneVentil::SelezionaDato(int dato) {
    return seleziona(*this, [dato](const Voce& v) { return v.dato == dato; });
}

bool SelezioneVentil::SelezionaTesto(const QString& testo) {
    return seleziona(*this, [&testo](const Voce& v) { return v.testo == testo; });
}

// The section is held by reference and must outlive this object. The grid and the view may be
// null, so they are tested before each use here.
CVentilSelezione::CVentilSelezione(CVentMandata& sezione, IGrigliaPagina* griglia, IVistaVentil* vista)
    : sezione_(sezione), griglia_(griglia), vista_(vista) {}

CVentilSelezione::~CVentilSelezione() {
    SvuotaRisultati();
}

// ---- Data exchange ------------------------------------------------------------------

void CVentilSelezione::LeggiControlli() {
    CVentMandata& S = sezione_;
    // Refused text leaves the section's value in place, and the edit is not corrected until
    // MostraValori runs. Air flow and altitude are not read back.
    leggiReale(controlli, ctlvent::StaticaUtile, S.staticautile);
    leggiIntero(controlli, ctlvent::PressioneExtra, S.extrapress);
    leggiReale(controlli, ctlvent::MargineMotore, S.incrpotenza);
    leggiReale(controlli, ctlvent::Percentuale, S.PERCDOPPIOVENT);
    leggiReale(controlli, ctlvent::Temperatura, S.temperaturaAria);
    // Controllo returns a default for an id not in the map, so a missing check box writes 0,
    // whereas a missing edit, being empty, changes nothing.
    S.INV = controlli.Controllo(ctlvent::Inverti).spuntato ? 1 : 0;
    S.PMBLUE = controlli.Controllo(ctlvent::PMBlue).spuntato ? 1 : 0;
    if (griglia_) griglia_->Ridisegna();
    leggiDato(controlli.tipoMotore, S.motore.tipo);
    leggiDato(controlli.produttore, S.ditta);
    leggiDato(controlli.serie, S.SERIEVENTILATORE);
    leggiDato(controlli.zWall, S.ZWALL);
}

void CVentilSelezione::MostraValori() {
    const CVentMandata& S = sezione_;
    controlli.SetTesto(ctlvent::StaticaUtile, testoReale(S.staticautile));
    controlli.SetTesto(ctlvent::PressioneExtra, QString::number(S.extrapress));
    controlli.SetTesto(ctlvent::MargineMotore, testoReale(S.incrpotenza));
    controlli.SetTesto(ctlvent::Percentuale, testoReale(S.PERCDOPPIOVENT));
    controlli.SetTesto(ctlvent::Portata, testoReale(S.portata));
    controlli.SetTesto(ctlvent::Temperatura, testoReale(S.temperaturaAria));
    // The unit's altitude, shown only (the edit is hidden).
    const double quota = S.Offerta && std::isfinite(S.Offerta->ALTITUDINE) ? S.Offerta->ALTITUDINE : 0.0;
    controlli.SetTesto(ctlvent::Altitudine, QString::number(std::lround(quota)));
    controlli[ctlvent::Inverti].spuntato = S.INV != 0;
    controlli[ctlvent::PMBlue].spuntato = S.PMBLUE != 0;
    if (griglia_) griglia_->UpdateValoriAccessori();
    // A stored value without an entry leaves the selection at -1 but stays in the section: with
    // ditta 4 and entries 0 to 2, a later LeggiControlli still keeps 4.
    controlli.tipoMotore.SelezionaDato(S.motore.tipo);
    controlli.produttore.SelezionaDato(S.ditta);
    controlli.serie.SelezionaDato(S.SERIEVENTILATORE);
    controlli.zWall.SelezionaDato(S.ZWALL);
    // Called last, so that the view draws the complete new state.
    if (vista_) vista_->MostraControlli();
}

// ---- Option grid --------------------------------------------------------------------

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

// Without a grid the lock has no effect, but the value still reaches the section.
void CVentilSelezione::Fissa(int opzione, int valore) {
    Blocca(opzione);
    Imposta(opzione, valore);
}

// Reads the section even when a grid is attached, so a value set through the grid shows here only
// once the section holds it.
int CVentilSelezione::Opzione(int opzione) const {
    return sezione_.GetValoreAccessorio(opzione);
}

void CVentilSelezione::Avvisa1036(int wParam) const {
    SendMessage(msg::RefreshUnitView, WParam(wParam));
}

} // namespace zan
