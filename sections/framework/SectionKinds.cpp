#include "sections/framework/SectionKinds.h"

#include "sections/framework/BaseSect.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace zan {

namespace {
using F = FamigliaSezione;
using D = DivisioneModulo;

TrattiSezione riga(TipoSezione tipo, F famiglia, const char* nome) {
    TrattiSezione t;
    t.tipo = tipo;
    t.idSezione = tipo;
    t.famiglia = famiglia;
    t.nome = nome;
    return t;
}

std::vector<TrattiSezione> costruisciTabella() {
    std::vector<TrattiSezione> v;
    auto add = [&](TrattiSezione t) -> TrattiSezione& { return v.emplace_back(t); };

    {
        auto& t = add(riga(SezBatteriaEvap, F::Batteria, "evaporator coil"));
        t.bacinella = true;
        t.plenum = SiNo::Si;
    }
    add(riga(SezBatteriaCond, F::Batteria, "condenser coil")).riscalda = true;
    {
        auto& t = add(riga(SezBatteriaFredda, F::Batteria, "cooling coil"));
        t.bacinella = true;
        t.scheda = "bRaffreddamento.ogl";
    }
    add(riga(SezBatteriaCalda, F::Batteria, "heating coil")).riscalda = true;
    add(riga(SezBatteriaElettrica, F::Batteria, "electric heater")).riscalda = true;
    {
        auto& t = add(riga(SezCameraMiscela, F::Miscela, "single-damper box"));
        t.porta = SiNo::Dipende;
        t.plenum = SiNo::Dipende;
        t.griglia = "6.ogl";
        t.scheda = "CamereMiscela1.ogl";
    }
    {
        auto& t = add(riga(SezCameraMiscela2, F::Miscela, "two-damper mixing box"));
        t.porta = SiNo::No;
        t.plenum = SiNo::Si;
        t.griglia = "7.ogl";
    }
    {
        auto& t = add(riga(SezCameraMiscela3, F::Miscela, "three-damper mixing box"));
        t.divideRipresa = true;
        t.porta = SiNo::No;
        t.plenum = SiNo::Si;
        t.divisione = D::SeVerticale;
        t.griglia = "8.ogl";
    }
    add(riga(SezFiltroCarbone, F::Filtro, "activated-carbon filter")).griglia = "9.ogl";
    for (auto [tipo, nome, griglia] : {std::tuple{SezFiltroCella, "panel filter", "10.ogl"},
                                       std::tuple{SezFiltroTasca, "bag filter", "11.ogl"}}) {
        auto& t = add(riga(tipo, F::Filtro, nome));
        t.griglia = griglia;
        t.scheda = "FiltroGenerico.ogl";
    }
    add(riga(SezFiltroCellaTasca, F::Filtro, "panel and bag filter")).griglia = "12.ogl";
    add(riga(SezFiltroAssoluto, F::Filtro, "absolute filter")).griglia = "13.ogl";
    add(riga(SezFiltroRotativo, F::Filtro, "roll filter")).griglia = "14.ogl";
    add(riga(SezMultizona, F::Multizona, "multizone section"));
    {
        auto& t = add(riga(SezPlenum, F::Plenum, "plenum"));
        t.porta = SiNo::No;
        t.griglia = "16.ogl";
        t.scheda = "Plenum.ogl";
    }
    for (auto [tipo, nome, griglia] : {std::tuple{SezUmidifVapore, "steam humidifier", "17.ogl"},
                                       std::tuple{SezUmidifPacco, "evaporative pack humidifier", "18.ogl"},
                                       std::tuple{SezUmidifUgelli, "spray nozzle humidifier", "19.ogl"}}) {
        auto& t = add(riga(tipo, F::Umidificatore, nome));
        t.bacinella = true;
        t.divisione = D::Umidificatore;
        t.griglia = griglia;
    }
    {
        auto& t = add(riga(SezSilenziatore, F::Silenziatore, "silencer"));
        t.divisione = D::Silenziatore;
        t.griglia = "20.ogl";
    }
    {
        auto& t = add(riga(SezVentilatore, F::Ventilatore, "fan section"));
        t.porta = SiNo::No;
        t.divisione = D::Ventilatore;
        t.griglia = "21.ogl";
        t.scheda = "ventilatore.ogl";
    }
    auto scambiatore = [](TrattiSezione t) {
        t.divideRipresa = true;
        t.scambiatore = true;
        t.plenum = SiNo::Si;
        t.divisione = D::Sempre;
        return t;
    };
    add(scambiatore(riga(SezRecuperatoreStatico, F::Recuperatore, "plate heat exchanger")));
    add(scambiatore(riga(SezRecuperatoreRotativo, F::Recuperatore, "rotary heat wheel"))).porta = SiNo::No;
    {
        auto& t = add(riga(SezPlenumVuoto, F::Plenum, "empty plenum"));
        t.porta = SiNo::No;
        t.plenum = SiNo::Si;
        t.griglia = "24.ogl";
        t.scheda = "plenum.ogl"; // product line 1 names it so whenever the plenum is present
    }
    add(riga(SezGiunzione, F::Giunzione, "junction")).griglia = "25.ogl";
    {
        auto& t = add(riga(SezIspezione, F::Ispezione, "inspection section"));
        t.porta = SiNo::No;
        t.griglia = "26.ogl";
    }
    {
        auto& t = add(riga(SezBatteriaRecupero, F::Batteria, "run-around heat-recovery coil"));
        t.riscalda = true;
        t.bacinella = true;
    }
    {
        auto& t = add(scambiatore(
            riga(SezRecuperatoreAdiabatico, F::Recuperatore, "plate heat exchanger, indirect adiabatic")));
        t.idSezione = SezRecuperatoreStatico;
    }
    add(riga(SezRecuperatoreRigenerativo, F::Recuperatore, "regenerative heat recovery"));
    add(riga(SezRegolazioneExtra, F::Regolazione, "controls section")).gemella = false;

    // Each kind's name text and the data sheet it names: its base section
    // carries the name and loads that sheet until the kind is built.
    struct NomeScheda {
        TipoSezione tipo;
        int testo;
        const char* scheda;
    };
    static const NomeScheda kNomi[] = {
        {SezBatteriaEvap, 10200, "BatteriaRaffreddamentoEspDiretta.ogl"},
        {SezBatteriaCond, 10210, "BattRiscCondensaz.ogl"},
        {SezBatteriaFredda, 10220, "bRaffreddamento.ogl"},
        {SezBatteriaCalda, 10230, "bRiscaldamento.ogl"},
        {SezBatteriaElettrica, 10240, "BattElet.ogl"},
        {SezCameraMiscela, 10250, "CamereMiscela1.ogl"},
        {SezCameraMiscela2, 10260, "CamereMiscela2.ogl"},
        {SezCameraMiscela3, 10270, "CamereMiscela.ogl"},
        {SezFiltroCarbone, 10280, "FiltroGenerico.ogl"},
        {SezFiltroCella, 10290, "FiltroGenerico.ogl"},
        {SezFiltroTasca, 10310, "FiltroGenerico.ogl"},
        {SezFiltroCellaTasca, 10300, "FiltroGenerico.ogl"},
        {SezFiltroAssoluto, 10320, "FiltroGenerico.ogl"},
        {SezFiltroRotativo, 10330, "FiltroRotativo.ogl"},
        {SezMultizona, 10340, "multizona.ogl"},
        {SezPlenum, 10350, "Plenum.ogl"},
        {SezUmidifVapore, 10360, "umidifvapore.ogl"},
        {SezUmidifPacco, 10370, "umidifpacco.ogl"},
        {SezUmidifUgelli, 10380, "UmidifUgelli.ogl"},
        {SezSilenziatore, 10390, "Silenziatore.ogl"},
        {SezVentilatore, 10400, "ventilatore.ogl"},
        {SezRecuperatoreStatico, 10410, "RecStatico.ogl"},
        {SezRecuperatoreRotativo, 10415, "RecRotativo.ogl"},
        {SezPlenumVuoto, 10355, "plenum.ogl"},
        {SezGiunzione, 10420, "Giunzione.ogl"},
        {SezIspezione, 10430, "Ispezione.ogl"},
        {SezBatteriaRecupero, 10440, "BRecupero.ogl"},
        {SezRecuperatoreAdiabatico, 10409, "RecStatico.ogl"},
        {SezRecuperatoreRigenerativo, 10441, "RecRigenerativo.ogl"},
        {SezRegolazioneExtra, 10445, nullptr},
    };
    for (const NomeScheda& n : kNomi)
        for (TrattiSezione& t : v)
            if (t.tipo == n.tipo) {
                t.testoNome = n.testo;
                if (n.scheda) t.scheda = n.scheda;
            }
    return v;
}
} // namespace

const std::vector<TrattiSezione>& TabellaTratti() {
    static const std::vector<TrattiSezione> tabella = costruisciTabella();
    return tabella;
}

const TrattiSezione* TrattiDi(int tipo) {
    const auto& t = TabellaTratti();
    const auto it = std::lower_bound(t.begin(), t.end(), tipo,
                                     [](const TrattiSezione& r, int id) { return int(r.tipo) < id; });
    return it != t.end() && int(it->tipo) == tipo ? &*it : nullptr;
}

const TrattiSezione& TrattiOVuoti(int tipo) {
    static const TrattiSezione vuoti;
    const TrattiSezione* t = TrattiDi(tipo);
    return t ? *t : vuoti;
}

// ---- Registry ------------------------------------------------------------------------

CRegistroSezioni& CRegistroSezioni::Istanza() {
    static CRegistroSezioni registro = [] {
        CRegistroSezioni r;
        RegistraTutteLeSezioni(r);
        return r;
    }();
    return registro;
}

bool CRegistroSezioni::Registra(int tipo, CreaSezioneFn crea) {
    if (!TrattiDi(tipo) || !crea) return false;
    Voce& v = voci_[tipo];
    if (v.kind) return false;
    v.kind = std::move(crea);
    return true;
}

bool CRegistroSezioni::RegistraBase(int tipo, CreaSezioneFn crea) {
    if (!TrattiDi(tipo) || !crea) return false;
    Voce& v = voci_[tipo];
    if (v.base) return false;
    v.base = std::move(crea);
    return true;
}

std::unique_ptr<CBaseSect> CRegistroSezioni::Crea(int tipo) const {
    const auto it = voci_.find(tipo);
    if (it == voci_.end()) return nullptr;
    const CreaSezioneFn& f = it->second.kind ? it->second.kind : it->second.base;
    return f ? f(*TrattiDi(tipo)) : nullptr;
}

bool CRegistroSezioni::HaTipo(int tipo) const {
    const auto it = voci_.find(tipo);
    return it != voci_.end() && (it->second.kind || it->second.base);
}

std::vector<int> CRegistroSezioni::Tipi() const {
    std::vector<int> out;
    for (const auto& [tipo, v] : voci_)
        if (v.kind || v.base) out.push_back(tipo);
    return out;
}

} // namespace zan
