// The steam humidifier's page rules: what a change of the variant or of the
// separator does to the section, and the preparation after a load. The
// steam view calls them and shows the warning they answer.
#include "sections/humidifiers/UmidifVapore.h"

#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/PageRules.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTypes.h"

namespace zan {

namespace {

constexpr int kVariante = 78, kMateriale = 80, kSeparatore = 201, kCamera = 269;
constexpr int kPolipropilene = 217, kZincato = 214, kSeparatoreLungo = 560, kCameraAtomizzatore = 814;

int portata(const CUmidifVapore& s) {
    return s.Offerta ? s.Offerta->GetPortata(s.Posizione) : 0;
}

// The provision's state: the default inlet, no outlet.
void statoPredisposizione(CUmidifVapore& s, bool valida) {
    s.TempIngresso = 30;
    s.UmRelIngresso = 10;
    s.TempUscita = 0;
    s.UmRelUscita = 0;
    if (valida) s.Valida = 1;
}

void blocchiAtomizzatore(IGrigliaPagina& g, bool blocca) {
    g.SbloccaAccessorio(kSeparatore, 0);
    g.SbloccaAccessorio(kCamera, 0);
    if (!blocca) return;
    g.BloccaAccessorio(kSeparatore, 0);
    g.SetValoreAccessorio(kSeparatore, kSeparatoreLungo);
    g.BloccaAccessorio(kCamera, 0);
    g.SetValoreAccessorio(kCamera, kCameraAtomizzatore);
}

} // namespace

void CUmidifVapore::LeggiRigaProduttore() {
    const int i = PosProduttoreModelInfo;
    if (i < 0 || i >= int(Produttori.size())) return;
    PortataVapore = Produttori[size_t(i)].PortataVapore;
    const double a = Offerta ? Offerta->GetPortata(Posizione) * 1.2 : 0;
    DeltaXProduttore = a > 0 ? RoundTo(PortataVapore * 1000 / a, 2) : 0;
}

void CUmidifVapore::AzzeraSelezione() {
    PortataVapore = 0;
    PosComboProduttori = 0;
    DeltaX = 0;
    DeltaXCalcolato = 0;
    Modelli.clear();
    // Nothing of the previous variant's equipment stays: no producer (its
    // count is on the page), no lances, and no steam added to the air until
    // the new variant is sized. Its validity is the new variant's to decide:
    // an earlier selection that failed must not keep the atomiser from
    // being sized (its sizing runs only on a valid section).
    AzzeraProduttore();
    NumeroLance = 0;
    LunghezzaLancia = 0;
    TempUscita = TempIngresso;
    UmRelUscita = UmRelIngresso;
    Valida = 1;
}

void CUmidifVapore::RegolaSeparatore(IGrigliaPagina& griglia) {
    if (GetValoreAccessorio(kMateriale) != kPolipropilene || !Offerta) return;
    const CBaseSect* dopo = Offerta->GetSezioneSuccessiva(Posizione, 1);
    if (dopo && dopo->IdSezione == SezBatteriaElettrica) griglia.SetValoreAccessorio(kMateriale, kZincato);
}

int CUmidifVapore::ConfermaModello() {
    const bool dati = CaricaDatiProduttore(IdProduttore);
    Valida = dati && CalcUmidificazioneIsoterma() ? 1 : 0;
    if (Valida) return 0;
    return dati ? 30240 : -1;
}

void CUmidifVapore::AccordaAcqua() {
    if (TipoAlimentazione == 1 && TipoAcqua == 1) TipoAcqua = 0;
}

int CUmidifVapore::CambioAccessorio(IGrigliaPagina& g, int accessorio, int valore) {
    if (Offerta) Offerta->ResetPrezzo();
    TestoAvviso.clear();
    int avviso = -1;
    const bool aria = portata(*this) != 0;
    const bool linea2 = GetLineaProdotto() == 2;
    if (accessorio == kVariante) {
        if (aria && valore == VaporeProduttore) {
            // Product line 2: the steam flow and the increase of the chosen
            // producer row, as its combo sets them.
            if (linea2) LeggiRigaProduttore();
            if (TipoUmidificatore != 2) {
                AzzeraSelezione();
                if (linea2) {
                    PosProduttoreModelInfo = 0;
                    LeggiRigaProduttore();
                }
                TipoUmidificatore = 2;
                avviso = Seleziona();
            }
            TipoUmidificatore = 2;
            if (!(Offerta && Offerta->VanoTecnico)) avviso = 10520;
        } else if (aria && valore == VaporeRete) {
            if (TipoUmidificatore != 1) {
                AzzeraSelezione();
                TipoUmidificatore = 1;
                avviso = Seleziona();
            }
            TipoUmidificatore = 1;
        } else if (valore == VaporePredisposizione || valore == VaporeAtomizzatore) {
            if (linea2) {
                PosProduttoreModelInfo = 0;
                DeltaXProduttore = 0;
            }
            if ((valore == VaporeAtomizzatore && TipoUmidificatore != 3) ||
                (valore == VaporePredisposizione && TipoUmidificatore != 0))
                AzzeraSelezione();
            avviso = 47849;
            if (valore == VaporeAtomizzatore) avviso = linea2 ? 0 : 47855;
            TipoUmidificatore = 0;
            if (valore == VaporeAtomizzatore && !aria) {
                g.SetValoreAccessorio(kVariante, VaporePredisposizione);
                avviso = 47849;
                statoPredisposizione(*this, true);
            } else if (valore == VaporeAtomizzatore) {
                TipoUmidificatore = 3;
                if (!CUmidificatore::CalcUmidificazione(true)) {
                    MessageBox(theTextTable.Text(156660));
                    CalcoloOk = 0;
                } else {
                    CalcolaUmidificazioneAtomizzatore();
                }
            } else {
                statoPredisposizione(*this, true);
            }
        } else if (!aria) {
            // A humidifier needs air: without a flow the section stays a provision.
            g.SetValoreAccessorio(kVariante, VaporePredisposizione);
            avviso = linea2 ? 0 : 47849;
            statoPredisposizione(*this, false);
        }
        blocchiAtomizzatore(g, GetValoreAccessorio(kVariante) == VaporeAtomizzatore && aria);
    }
    if (accessorio == kMateriale) RegolaSeparatore(g);
    if (avviso >= 0) SetIdMessaggio(avviso);
    return avviso;
}

int CUmidifVapore::DopoCaricamento(IGrigliaPagina& g) {
    if (TipoUmidificatore != 2) {
        PosComboProduttori = 0;
        Modelli.clear();
        if (GetLineaProdotto() == 2) PosProduttoreModelInfo = 0;
    }
    const int variante = GetVariante();
    blocchiAtomizzatore(g, variante == VaporeAtomizzatore);
    int avviso = -1;
    if (variante == VaporeRete || variante == VaporeProduttore) {
        avviso = Seleziona();
    } else if (variante == VaporeAtomizzatore) {
        if (!CUmidificatore::CalcUmidificazione(true)) {
            MessageBox(theTextTable.Text(156660));
            CalcoloOk = 0;
            return avviso;
        }
        // The sizing's own result decides whether the atomiser counts as sized.
        CalcolaUmidificazioneAtomizzatore();
    }
    if (avviso >= 0) SetIdMessaggio(avviso);
    return avviso;
}

} // namespace zan
