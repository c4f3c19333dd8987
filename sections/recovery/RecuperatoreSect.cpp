// Construction, seasons, efficiencies, pressure drops, the adiabatic outlet
// and the validity of a heat-recovery section.
#include "sections/recovery/RecuperatoreSect.h"

#include "airprops/gas/Gas.h"
#include "offer/Offer.h"

#include <cmath>

namespace zan {

CRecuperatoreSect::CRecuperatoreSect() = default;
CRecuperatoreSect::~CRecuperatoreSect() = default;

CSerrandeSect* CRecuperatoreSect::GetSerranda(int n) const {
    CSerrandeSect* s = Serrande.Serranda(n);
    if (s && s->Offerta != Offerta) const_cast<CRecupSerrande&>(Serrande).Collega(Offerta);
    return s;
}

bool CRecuperatoreSect::IsSerrandaPresente(int n) const {
    const CSerrandeSect* s = GetSerranda(n);
    if (!s) return false;
    if (n == 2) return s->GetValoreAccessorio(opzserr::Ricircolo) != opzserr::RicircoloNo;
    return s->GetValoreAccessorio(opzserr::ModelloSerranda) != opzserr::Nessuna;
}

CBaseSect* CRecuperatoreSect::GetParteSerranda(int n) const {
    return GetSerranda(n);
}

CBaseSect* CRecuperatoreSect::GetDatiRecupero() {
    return GetSerranda(1);
}

// ---- Seasons, efficiencies, pressure drops ---------------------------------------------------

bool CRecuperatoreSect::IsCalcoloEstate() const {
    return CALCOLOINVERNO == 0 && CALCOLOESTATE != 0 && !HasNoCalcoloEstate();
}

double CRecuperatoreSect::GetRendimentoStagione(int stagione, int lato) const {
    const bool estate = IsCalcoloEstate();
    const bool principale = (stagione == 0 && !estate) || (stagione == 1 && estate);
    const SRecuResult& r = principale ? Risultato : RisultatoVerifica;
    return lato == 1 ? r.rRENDLATO2 : r.rRENDLATO1;
}

double CRecuperatoreSect::GetPerditaCarico(int tipo, int stagione) const {
    const bool estate = IsCalcoloEstate();
    auto record = [&](int s) -> const SRecuResult& {
        return ((s == 1 && !estate) || (s == 0 && estate)) ? RisultatoVerifica : Risultato;
    };
    switch (tipo) {
    case 0:
        return record(stagione).rDPESTERNAREALE;
    case 1:
        return record(stagione).rDPESPULSAREALE;
    case 2:
        return Risultato.rDPESTERNA;
    case 3:
        return Risultato.rDPESPULSA;
    default:
        break;
    }
    return 100000;
}

double CRecuperatoreSect::GetRendimento() const {
    return Risultato.rRENDERP > 0 ? Risultato.rRENDERP : Risultato.rRENDLATO1;
}

double CRecuperatoreSect::GetEfficienzaLato(int lato) const {
    return lato == 0 ? GetRendimento() / 100 : 0;
}

StatoAria CRecuperatoreSect::GetUscitaCalcolo() const {
    return {Risultato.rTESTERNA, double(Risultato.rURESTERNA)};
}

StatoAria CRecuperatoreSect::GetUscitaVerifica() const {
    return {RisultatoVerifica.rTESTERNA, double(RisultatoVerifica.rURESTERNA)};
}

// ---- The adiabatic outlet ------------------------------------------------------------------------

bool CRecuperatoreSect::CalcolaUscitaAdiabatica(bool senzaUmidificazione, bool calcola, double t, double rh,
                                                double* tOut, double* rhOut) {
    (void)senzaUmidificazione;
    (void)calcola;
    (void)t;
    (void)rh;
    (void)tOut;
    (void)rhOut;
    return false;
}

// ---- Validity --------------------------------------------------------------------------------

bool CRecuperatoreSect::IsValida() {
    const bool banchi = FiltroRec.IsValida() && FiltroRecEsp.IsValida();
    return Valida && banchi && CheckVelocita(false);
}

// ---- Model list and chart points ---------------------------------------------------------------

void CRecuperatoreSect::LoadModelli(int idMacchina) {
    (void)idMacchina;
}

void CRecuperatoreSect::SalvaStato() {}

// ---- Formula variables -------------------------------------------------------------------------

double CRecuperatoreSect::GetVariabile(const QString& name) {
    return CBaseSect::GetVariabile(name);
}

// ---- Price items, price, weight, labour ----------------------------------------------------------

void CRecuperatoreSect::BuildPrezzi() {
    CBaseSect::BuildPrezzi();
}

COleCurrency CRecuperatoreSect::CalcPrezzo(bool flag) {
    return CBaseSect::CalcPrezzo(flag);
}

double CRecuperatoreSect::GetPesoItems() {
    return CBaseSect::GetPesoItems();
}

double CRecuperatoreSect::GetPrezzoCodice() {
    return CBaseSect::GetPrezzoCodice();
}

void CRecuperatoreSect::FillDatiComponentiAccessori(CCoreGrid* grid, int& index) {
    (void)grid;
    (void)index;
}

// ---- Damper and bank sizing, the damper rows ---------------------------------------------------------

bool CRecuperatoreSect::CalcManiglie(bool skip) {
    return CalcManiglieRecupero(skip);
}

bool CRecuperatoreSect::CalcManiglieRecupero(bool skip) {
    (void)skip;
    return IsValida();
}

void CRecuperatoreSect::DimensionaSerrande(int pass) {
    (void)pass;
}

bool CRecuperatoreSect::SalvaSerrande(int unitRowId, int sectionRowId, CDBCmdBase& command) {
    (void)unitRowId;
    (void)sectionRowId;
    (void)command;
    return true;
}

void CRecuperatoreSect::CaricaSerrande(int sectionRowId) {
    (void)sectionRowId;
}

} // namespace zan
