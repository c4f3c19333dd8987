// The coil's row of SEZIONE_BATTERIE: its columns described once for the
// save and the load, the load's rules, and the not-priced state of a loaded
// coil.
#include "foundation/db/DBCmd.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "platform/ui/Notifier.h"
#include "sections/coils/BatteriaColonne.h"
#include "sections/coils/BatteriaRegoleRiga.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/framework/KindRows.h"

#include <climits>
#include <cmath>
#include <type_traits>

namespace zan {

// One column of the row: how it is written and read, and how the value read
// into the scratch coil is taken into the section (no copy: not taken).
struct RegolaRigaBatteria : regoleriga::Regola<CBatteriaSect> {
    bool verifica = false; // the check values: taken only when the row holds them
};

namespace {

using Regola = RegolaRigaBatteria;

using regoleriga::kSoloNullo;

template <auto M> Regola come(const char* nome, int decimali = 2) {
    return regoleriga::Come<Regola, &ColonneBatterie, M>(nome, decimali);
}

// An integer column whose null, or a value below `minimo`, reads as 0.
template <auto M> Regola zeroSotto(const char* nome, int minimo) {
    return regoleriga::Sotto<Regola, &ColonneBatterie, M>(nome, minimo);
}

} // namespace

const std::vector<RegolaRigaBatteria>& CBatteriaSect::RegoleRiga() {
    using S = CBatteriaSect;
    static const std::vector<Regola> regole = [] {
        std::vector<Regola> r = {
            come<&S::Ranghi>("Ranghi"),
            come<&S::DpAir>("DpAir"),
            come<&S::DpLiq>("DpLiq"),
            come<&S::PortataLiq>("PortataLiq"),
            come<&S::TipoLiq>("TipoLiq"),
            come<&S::PercGlicole>("PercGlicole"),
            come<&S::Tgin>("Tgin"),
            come<&S::Umgin>("Umgin"),
            come<&S::TipoUmgin>("TipoUmgin"),
            come<&S::TipoPortLiq>("TipoPortLiq"),
            come<&S::Potenza>("Potenza"),
            come<&S::Sigla>("Sigla"),
            come<&S::Tlin>("Tlin"),
            come<&S::Tlout>("Tlout"),
            come<&S::Tgout>("Tgout"),
            come<&S::Umgout>("Umgout"),
            come<&S::TipoBatt>("TipoBatt"),
            come<&S::PassoAlette>("PassoAlette"),
            come<&S::TipoTubo>("TipoTubo"),
            come<&S::TipoAletta>("TipoAletta"),
            come<&S::TipoPotenza>("TipoPotenza"),
            come<&S::Velliq>("Velliq"),
            come<&S::Velgas>("Velgas"),
            come<&S::TipoGlic>("TipoGlic"),
            come<&S::CIRCUITIDPMAX>("CIRCUITIDPMAX"),
            come<&S::TipoCircuiti>("TipoCircuiti"),
            come<&S::Condensa>("Condensa"),
            come<&S::RappST>("RappST"),
            come<&S::NBatt>("NBatt"),
            come<&S::Spessore>("Spessore"),
            come<&S::Separatore>("Separatore"),
            come<&S::Collin>("Collin"),
            come<&S::NCircuiti>("NCircuiti"),
            come<&S::Superficie>("Superficie", 3),
            come<&S::PORTATALIQKG>("PORTATALIQKG", 3),
            come<&S::safety>("safety"),
            zeroSotto<&S::TERMOSTATO>("TERMOSTATO", 1),
            come<&S::UMGIN1>("UMGIN1"),
            come<&S::TLOUT1>("TLOUT1"),
            come<&S::MATBAC>("MATBAC"),
            come<&S::TIPOSELEZIONE>("TIPOSELEZIONE"),
            zeroSotto<&S::PREDISP>("PREDISP", kSoloNullo),
            zeroSotto<&S::DISTANZIALE>("DISTANZIALE", 0),
            come<&S::LENDISTANZIALE>("LENDISTANZIALE"),
            come<&S::TIPOPOTENZAVER>("TIPOPOTENZAVER"),
            come<&S::STAMPAVERIFICA>("STAMPAVERIFICA"),
            come<&S::TRATINVERNO>("TRATINVERNO"),
            come<&S::VERIFICA>("VERIFICA"),
            come<&S::PORTATALIQVER>("PORTATALIQVER"),
            come<&S::POTENZAVER>("POTENZAVER"),
            come<&S::TGINVER>("TGINVER"),
            come<&S::TGOUTVER>("TGOUTVER"),
            come<&S::TLINVER>("TLINVER"),
            come<&S::TLOUTVER>("TLOUTVER"),
            come<&S::UMGINVER>("UMGINVER"),
            come<&S::UMGOUTVER>("UMGOUTVER"),
            come<&S::TEMPUSCITAFREDDAVER>("TEMPUSCITAFREDDAVER"),
            zeroSotto<&S::MATTELAIO>("MATTELAIO", kSoloNullo),
            zeroSotto<&S::TIPOCALCOLO>("TIPOCALCOLO", 0),
            zeroSotto<&S::TUBOLISCIO>("TUBOLISCIO", 1),
        };
        auto regola = [&r](const char* nome) -> Regola& {
            for (Regola& x : r)
                if (qstrcmp(x.colonna.name, nome) == 0) return x;
            std::abort(); // a name of the list above
        };
        // The stored model code is always empty: a loaded coil shows none
        // until it is calculated again.
        regola("Sigla").colonna.save = [](const S&) { return QVariant(QString()); };
        // The fin pitch of a P30 coil is at most 5 mm (TipoBatt is read first).
        regola("PassoAlette").colonna.load = [](S& o, StoredColumn& s) {
            const double v = s.as<double>(o.PassoAlette);
            o.PassoAlette = o.TipoBatt == 13 && v > 5.0 ? 5.0 : v;
        };
        // The spacer length: 0 without a spacer, else the stored length, or
        // 100 mm when none is stored (DISTANZIALE is read first).
        regola("LENDISTANZIALE").colonna.load = [](S& o, StoredColumn& s) {
            const double v = s.as<double>(0);
            o.LENDISTANZIALE = o.DISTANZIALE == 0 ? 0 : (!s.isNull() && v > 0 ? v : 100);
        };
        // The check values count only when the row holds STAMPAVERIFICA.
        regola("STAMPAVERIFICA").colonna.load = [](S& o, StoredColumn& s) {
            o.m_verificaLetta = !s.isNull();
            o.STAMPAVERIFICA = s.as<int>(o.STAMPAVERIFICA);
        };
        for (const char* n :
             {"TIPOPOTENZAVER", "STAMPAVERIFICA", "VERIFICA", "PORTATALIQVER", "POTENZAVER", "TGINVER",
              "TGOUTVER", "TLINVER", "TLOUTVER", "UMGINVER", "UMGOUTVER", "TEMPUSCITAFREDDAVER"})
            regola(n).verifica = true;
        // The winter flag follows the coil's duty at the load, not the column.
        regola("TRATINVERNO").copia = nullptr;
        regola("TRATINVERNO").colonna.load = {};
        r.push_back(regoleriga::SelAletta<Regola>());
        return r;
    }();
    return regole;
}

const KindRowTable<CBatteriaSect>& CBatteriaSect::TabellaRiga() {
    static const KindRowTable<CBatteriaSect> t =
        regoleriga::TabellaDelleRegole(RegoleRiga(), ColonneBatterie());
    return t;
}

bool CBatteriaSect::SaveSezione(int unitRowId, int sectionRowId, int index, CDBCmdBase& command) {
    // The options first (the base stores the new section row key), then the
    // row, whatever the coil's validity: Ranghi 0 is the not-calculated state.
    if (!CBaseSect::SaveSezione(unitRowId, sectionRowId, index, command)) return false;
    return TabellaRiga().save(command, *this, unitRowId, sectionRowId);
}

bool CBatteriaSect::LoadSezione(db::Recordset& rowset, int ignored, int sectionRowId) {
    const bool opzioni = CBaseSect::LoadSezione(rowset, ignored, sectionRowId);

    // The row is read into a fresh coil: a null keeps its constructor's
    // default, and a row that does not read whole leaves this one as it was.
    CBatteriaSect letta;
    QString perche;
    CDBCmdBase* cmd = Offerta ? Offerta->GetConnessione() : nullptr;
    if (TabellaRiga().load(cmd, letta, sectionRowId, &perche) != KindLoad::Loaded) {
        if (!Offerta || !Offerta->TestMode)
            MessageBox(theTextTable
                           .TextOr(38101, QStringLiteral("The coil row of section row %1 cannot be read: %2"))
                           .arg(sectionRowId)
                           .arg(perche));
        return false;
    }
    const bool verifica = letta.m_verificaLetta && !(Offerta && Offerta->ModoTemplate);
    for (const RegolaRigaBatteria& r : RegoleRiga())
        if (r.copia && (!r.verifica || verifica)) r.copia(*this, letta);
    IdSezOfferta = sectionRowId;

    if ((UMGIN1 <= 0 || UMGIN1 > 100) && TipoUmgin == 1) UMGIN1 = Umgin;
    switch (TipoPotenza) {
    case 1:
        ValoreRichiesto = Potenza;
        break;
    case 2:
        ValoreRichiesto = RoundTo(Potenza / 860.0, 2);
        break;
    case 3:
        ValoreRichiesto = Tgout;
        break;
    case 4:
        ValoreRichiesto = Ranghi;
        break;
    default:
        break;
    }
    if (verifica) {
        PortataVerKg = PORTATALIQVER >= 100 ? 1 : 0;
        // The check's inlet air becomes the unit's winter mixed air.
        if (Offerta) {
            Offerta->TEMPINVMISCELA = TGINVER;
            Offerta->UMINVMISCELA = UMGINVER;
        }
    }
    TRATINVERNO = ModoBatteria == 1 ? 1 : 0;
    PiegaSeparatore = Separatore >= 5 && Separatore <= 8 ? 3 : 1;
    if (TipoBatt == 1 && TIPOSELEZIONE != 1) TipoBatt = -1;

    // The row keeps the selection but not its price, weight and finned
    // sizes: the coil is not priced until it is calculated again.
    m_statoPrezzoBatteria = StatoPrezzoBatteria::NonCalcolato;
    m_motivoPrezzoBatteria = theTextTable.TextOr(
        38100, QStringLiteral("The coil was loaded from the offer: its price, weight and finned sizes are "
                              "known again once it is calculated."));
    return opzioni;
}

} // namespace zan
