// The technical compartment: a service box beside the coils and
// humidifiers, with a door in front of the humidifier, shipped as modules
// of its own at the end of the module list.
#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"

#include <algorithm>

namespace zan {

namespace {
// The section before and after on the same level, a junction skipped.
CBaseSect* vicina(const COffer& o, const CBaseSect* s, bool dopo) {
    CBaseSect* v = dopo ? s->GetSezioneSuccessiva(1, false) : o.GetSezionePrecedente(s->Posizione, 1);
    if (COffer::IsGiunzione(v))
        v = dopo ? s->GetSezioneSuccessiva(2, false) : o.GetSezionePrecedente(s->Posizione, 2);
    return v;
}

// How far a humidifier moves the door on.
double spostamentoPorta(const CBaseSect* s, bool dopoBatteria) {
    switch (s->IdSezione) {
    case SezUmidifVapore:
        return dopoBatteria ? 140 : 160;
    case SezUmidifPacco:
        return (s->GetValoreAccessorio(118) == 309 ? 200 : 100) + (dopoBatteria ? 30 : 60);
    case SezUmidifUgelli: {
        double d = 20;
        if (dopoBatteria) d = s->GetValoreAccessorio(76) == 206 ? 165 : 40;
        return d;
    }
    default:
        return 0;
    }
}
} // namespace

int COffer::GetLunghezzaStdVanoTecnico(int tipo) const {
    if (GetLineaProdotto() == 2) return 0;
    switch (tipo) {
    case 1:
        return 600;
    case 2:
        return 800;
    case 3:
        return 1000;
    default:
        return 0;
    }
}

int COffer::CalcLunghezzaVanoTecnico() {
    if (VanoTecnico == 0) return 0;
    const int profilo = GetProfiloSerie(-1);
    if (ESECVANOTECNICO == 1 || ESECVANOTECNICO == 3) {
        const int trasporto = int(Moduli.size()) - NumModuliVanoTecnico;
        const int l = trasporto == 1 ? GetLunghezzaUta() : CalcLunghezzaLinea(false);
        return std::max(0, l - 2 * profilo);
    }
    // Product line 2 has a rule of its own, not built yet; execution kind 2
    // has no compartment along the unit.
    if (GetLineaProdotto() == 2 || ESECVANOTECNICO == 2) return 0;
    PosizionePortaVano = 0;
    double lunghezza = 0;
    bool umidificatore = false;
    CBaseSect* ultimaContata = nullptr;
    const int da = PosRipresa == -1 ? 0 : PosRipresa;
    for (int i = da; i < GetNumSezioni(); ++i) {
        CBaseSect* s = GetSezione(i);
        if (s->Sopra) continue;
        const bool umid = IsUmidificatore(s);
        if (!IsBatteria(s, 1) && !umid) continue;
        CBaseSect* prima = vicina(*this, s, false);
        CBaseSect* dopo = vicina(*this, s, true);
        const bool p = IsBatteriaOUmidificatore(prima), n = IsBatteriaOUmidificatore(dopo);
        s->NelVanoTecnico = 1;
        s->PrimaNelVano = !p;
        s->UltimaNelVano = !n;
        s->IndiceVano = (p && !n) ? 0 : 1;
        lunghezza += std::max(0, s->GetLunghezza());
        ultimaContata = s;
        if (umid) {
            umidificatore = true;
            PosizionePortaVano += spostamentoPorta(s, IsBatteria(prima, 1));
        } else if (!p && n) {
            PosizionePortaVano += lunghezza;
        } else if (p == n) {
            PosizionePortaVano += std::max(0, s->GetLunghezza());
        }
    }
    if (!umidificatore) PosizionePortaVano = 0;
    if (ultimaContata && ultimaContata->HasDivisionePannelli(2)) lunghezza -= profilo;
    return std::max(0, int(lunghezza));
}

double COffer::GetPosXVanoTecnico() const {
    const int profilo = GetProfiloSerie(-1);
    const bool verticale = Verticale && PosRipresa != -1;
    if (VanoTecnico == 3 && PosRipresa != -1) {
        CBaseSect* split = GetSezione(PosRipresa);
        if (verticale) return 2.0 * profilo + split->GetLunghezza();
        double x = 2.0 * profilo;
        for (int i = 0; i <= PosRipresa; ++i)
            if (!GetSezione(i)->Sopra) x += std::max(0, GetSezione(i)->GetLunghezza());
        return x;
    }
    double x = 0;
    for (int i = verticale ? PosRipresa : 0; i < GetNumSezioni(); ++i) {
        CBaseSect* s = GetSezione(i);
        if (s->Sopra) continue;
        if (IsBatteriaOUmidificatore(s)) break;
        x += std::max(0, s->GetLunghezza());
    }
    return x;
}

void COffer::CalcModuloVanoTecnico(double lunghezza, double inizio, int indice, bool sopra,
                                   bool latoRipresa) {
    const double profilo = GetProfiloSerie(-1);
    infoPannelliSezione R;
    const double larghezza =
        GetLunghezzaStdVanoTecnico(VanoTecnico) - (GetLineaProdotto() == 2 ? 0 : 2 * profilo);
    double altezza = GetAltezzaEsterna(99) + 2 * profilo;
    if (sopra) altezza = GetAltezza(GetNumSezioni()) + 2 * profilo;
    if (indice >= int(LarghezzePorteVano.size())) LarghezzePorteVano.resize(size_t(indice) + 1, 500);
    if (indice >= int(AltezzePorteVano.size())) AltezzePorteVano.resize(size_t(indice) + 1, 0);
    LarghezzePorteVano[size_t(indice)] = 500;
    AltezzePorteVano[size_t(indice)] = altezza - 2 * profilo;
    SetGeometriaModulo(R, lunghezza, altezza, larghezza, 0, 0, 0, 0, -1);
    R.PrimaPos = 0;
    R.UltimaPos = -1;
    R.LunghezzeBacinelle.clear();
    R.ConSezioneRipresa = 0;
    R.IsVanoTecnico = 1;
    R.PosX = inizio;
    R.OnTopModulo = sopra;
    R.LatoRipresa = latoRipresa;
    R.LatiChiusi[0] = R.LatiChiusi[2] = 1;
    R.LatiChiusi[latoattacchi == 0 ? 1 : 3] = 0;
    R.Nome = QStringLiteral("Vano Tecnico");
    // The door's uprights on the connection side.
    auto& porta = R.Pareti[latoattacchi != 0 ? 1 : 3].Omega;
    const double h = AltezzePorteVano[size_t(indice)];
    if (PosizionePortaVano > 0) porta.AddOmega(PosizionePortaVano, h, profilo, 0, 1);
    const double oltre = PosizionePortaVano + 500 + (PosizionePortaVano > 0 ? profilo : 0);
    if (lunghezza >= PosizionePortaVano + 500 + profilo && lunghezza - oltre > 150)
        porta.AddOmega(oltre, h, profilo, 0, 1);
    else
        LarghezzePorteVano[size_t(indice)] =
            PosizionePortaVano != 0 ? lunghezza - PosizionePortaVano - profilo : lunghezza;
    SetTelaioModulo(R);
    Moduli.push_back(R);
    ++ContatoreModuli;
}

bool COffer::CalcolaModuliVanoTecnico() {
    NumModuliVanoTecnico = 0;
    InizioVanoTecnico = -1;
    LarghezzePorteVano.clear();
    AltezzePorteVano.clear();
    for (CBaseSect* s : ListaSezioni) {
        s->NelVanoTecnico = s->PrimaNelVano = s->UltimaNelVano = 0;
        s->IndiceVano = -1;
    }
    if (VanoTecnico == 0) return false;
    // Compartments along each transport module (execution kinds 1 and 3)
    // are not laid out yet.
    if (ESECVANOTECNICO == 1 || ESECVANOTECNICO == 3) return false;
    const int lunghezza = CalcLunghezzaVanoTecnico();
    if (lunghezza <= 0) return false;
    InizioVanoTecnico = GetPosXVanoTecnico();
    NumModuliVanoTecnico = 1;
    CalcModuloVanoTecnico(lunghezza, InizioVanoTecnico, 0, false, false);
    return false;
}

} // namespace zan
