// The electric heater: construction and defaults, its row of
// SEZIONE_BATTELETTRICA, machine change, length, validity and formula
// variables.
#include "sections/coils/BatteriaElettricaSect.h"

#include "foundation/db/DBCmd.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "platform/db/Database.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/KindRows.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTypes.h"

#include <cmath>

namespace zan {

namespace {

using S = CBatteriaElettricaSect;
using Colonna = RowColumn<S>;

// Formula names match in either case, so "nstadi" and "NSTADI" read the same variable.
bool is(const QString& name, const char* what) {
    return name.compare(QLatin1String(what), Qt::CaseInsensitive) == 0;
}

// A real as the row has always stored it: two decimals; not a number: null.
QVariant dueDecimali(double v) {
    // An infinite or undefined figure would spoil the stored number, so the column is written null
    // instead; 12.346 is stored as 12.35.
    return std::isfinite(v) ? QVariant(RoundTo(v, 2)) : QVariant();
}

} // namespace

// Sets the state of a heater nobody has calculated yet. LoadSezione also builds one of these to
// read a row into, so these defaults are what a column falls back on when its reader hands over
// the value already held.
CBatteriaElettricaSect::CBatteriaElettricaSect() {
    IdSezione = SezBatteriaElettrica;
    PercLarghezzaSimbolo = 60;
    const QString nome = theTextTable.Text(10240);
    // A blank text 10240 keeps the name the base class gave, so the section is not left nameless.
    if (!nome.trimmed().isEmpty()) NomeSezione = nome;
    IdDescrizione = 10240;
    NomeFileGriglia = QStringLiteral("BattElet.ogl");
    Spessore = 150;
    NumeroStadi = 1;
    Tgout = 0;
    Tgin = 0;
    // A heater heats: the treatment chain and the post-heating rules take
    // it as a heating coil.
    ModoBatteria = 1;
    // Set together with ModoBatteria: the section counts as a winter treatment from the start,
    // where the evaporator's treatment command sets this flag to 0.
    TRATINVERNO = 1;
    Sezionatore.Reset();
}

CBatteriaElettricaSect::~CBatteriaElettricaSect() = default;

// ---- Row --------------------------------------------------------------------------------

const KindRowTable<CBatteriaElettricaSect>& CBatteriaElettricaSect::TabellaRigaElettrica() {
    // Built once, on the first call, and then shared by saving and loading. Each column pairs a
    // writer with its reader, so a change to one side has to be matched on the other.
    static const KindRowTable<S> t = [] {
        std::vector<Colonna> c;
        c.push_back({"nstadi", [](const S& o) { return QVariant(o.NumeroStadi); },
                     [](S& o, StoredColumn& s) { o.NumeroStadi = s.as<short>(short(o.NumeroStadi)); }});
        c.push_back({"potenza", [](const S& o) { return dueDecimali(o.PotenzaElettrica); },
                     [](S& o, StoredColumn& s) { o.PotenzaElettrica = s.as<double>(o.PotenzaElettrica); }});
        c.push_back(campo<S, &S::posCombo>("posCombo"));
        c.push_back(campo<S, &S::IdBatteria>("IdBatteria"));
        c.push_back({"DISTANZIALE", [](const S& o) { return QVariant(o.ConDistanziale); },
                     [](S& o, StoredColumn& s) {
                         // A negative stored spacer counts as none: -1 becomes 0, while 1 or 2 is
                         // kept as it is.
                         const int v = s.as<int>(0);
                         o.ConDistanziale = v < 0 ? 0 : v;
                     }});
        c.push_back({"TEMPIN", [](const S& o) { return dueDecimali(o.TempIn); },
                     [](S& o, StoredColumn& s) { o.TempIn = s.as<double>(0); }});
        // The spacer length: the stored one when above 0, else 100 mm with
        // a spacer; 0 without one (DISTANZIALE is read first).
        c.push_back({"LENDISTANZIALE", [](const S& o) { return dueDecimali(o.LunghezzaDistanziale); },
                     [](S& o, StoredColumn& s) {
                         // With a spacer, a stored 250 stays 250 and a null or 0 becomes 100.
                         // Without one, a stored 250 is dropped and the length is 0, so
                         // GetLunghezza can add the field without asking about the spacer.
                         const double v = s.as<double>(0);
                         o.LunghezzaDistanziale =
                             o.ConDistanziale == 0 ? 0 : (!s.isNull() && v > 0 ? v : 100);
                     }});
        // The choice is written as 0 or 1 whatever non-zero value the field holds.
        c.push_back({"SEZIONATORE", [](const S& o) { return QVariant(o.ConSezionatore != 0 ? 1 : 0); },
                     [](S& o, StoredColumn& s) { o.ConSezionatore = s.as<int>(0); }});
        return KindRowTable<S>("SEZIONE_BATTELETTRICA", "IDOFFER", std::move(c));
    }();
    return t;
}

bool CBatteriaElettricaSect::SaveSezione(int unitRowId, int sectionRowId, int index, CDBCmdBase& command) {
    // The options (the base stores the new section row key), then the row,
    // whatever the heater's state: its choices survive a save made before
    // the next calculation.
    if (!CBaseSect::SaveSezione(unitRowId, sectionRowId, index, command)) return false;
    return TabellaRigaElettrica().save(command, *this, unitRowId, sectionRowId);
}

bool CBatteriaElettricaSect::LoadSezione(db::Recordset& rowset, int ignored, int sectionRowId) {
    // The outcome of the options is kept for the last line, so the heater's own row is still read
    // when the base reports failure.
    const bool opzioni = CBaseSect::LoadSezione(rowset, ignored, sectionRowId);
    CBatteriaElettricaSect letta;
    QString perche;
    // Without a unit there is no connection, and the row loader is handed a null command.
    CDBCmdBase* cmd = Offerta ? Offerta->GetConnessione() : nullptr;
    const KindLoad esito = TabellaRigaElettrica().load(cmd, letta, sectionRowId, &perche);
    if (esito == KindLoad::NoRow) return false;
    if (esito == KindLoad::Failed) {
        // Test runs get the false result without a box that would wait for somebody to close it.
        if (!Offerta || !Offerta->TestMode)
            MessageBox(
                theTextTable
                    .TextOr(40100, QStringLiteral("The heater row of section row %1 cannot be read: %2"))
                    .arg(sectionRowId)
                    .arg(perche));
        return false;
    }
    // The fields are taken over one by one, after the read has succeeded. A column added to the
    // table needs its own line here, or its value is read and then lost with the temporary heater.
    NumeroStadi = letta.NumeroStadi;
    PotenzaElettrica = letta.PotenzaElettrica;
    posCombo = letta.posCombo;
    IdBatteria = letta.IdBatteria;
    ConDistanziale = letta.ConDistanziale;
    TempIn = letta.TempIn;
    LunghezzaDistanziale = letta.LunghezzaDistanziale;
    ConSezionatore = letta.ConSezionatore;
    IdSezOfferta = sectionRowId;
    // The solver's results are not stored: the heater is calculated again.
    Calcolata = 0;
    return opzioni;
}

// ---- Machine change ---------------------------------------------------------------------

void CBatteriaElettricaSect::SetMacchina(int machineId) {
    // Another machine has other heaters, so the chosen power is dropped. The comparison has to
    // come before the base call below, which binds the new machine.
    if (machineId != IdMacchinaDati) PotenzaElettrica = 0;
    if (Offerta) Offerta->LoadLamierati(this, -1, true, QString(), nullptr);
    AddTempi(-1);
    bool senzaCatalogo = false;
    if (GetLineaProdotto() == 2) {
        // The machine's catalogue heaters; the list holds only this machine's.
        BatterieStd.clear();
        const db::Database& macchine = theCatalogoSezioni().Macchine();
        db::Statement st = macchine.prepare(
            QStringLiteral("SELECT alt, base, potenza, nstadi, codice, spessore, IDMODELLO, IDMACCHINA "
                           "FROM [BATTERIE ELETTRICHE STD] WHERE IDMACCHINA = ? ORDER BY POTENZA ASC"));
        // The list is read for the machine at position 99 of the unit, not for the machineId
        // passed in. Without a unit -1 is bound.
        const int numero = Offerta ? Offerta->GetNumeroMacchina(99) : -1;
        bool ok = st.isValid() && st.bind(1, numero);
        // The column numbers follow the order of the SELECT list, so a column inserted there
        // shifts the ones below. Rows arrive by rising power.
        while (ok && st.next()) {
            CInfoBattEl e;
            e.alt = short(st.toInt(1));
            e.base = short(st.toInt(2));
            e.potenza = st.toDouble(3);
            e.nstadi = short(st.toInt(4));
            e.codice = st.toText(5);
            e.spessore = st.toInt(6);
            e.IDMODELLO = st.toInt(7);
            e.IDMACCHINA = st.toInt(8);
            BatterieStd.push_back(e);
        }
        // next() answers false both after the last row and on an error; failed() tells a complete
        // list from one cut short.
        ok = ok && !st.failed();
        StatoFiltro = ok ? db::kOk : db::kFail;
        senzaCatalogo = !ok || BatterieStd.empty();
        if (senzaCatalogo) Valida = 0;
    }
    CBatteriaSect::SetMacchina(machineId);
    // The coil base binds the machine and marks the section valid; a
    // machine without catalogue heaters (or whose query failed) stays invalid.
    if (senzaCatalogo) Valida = 0;
}

// ---- Length -----------------------------------------------------------------------------

int CBatteriaElettricaSect::GetLunghezza() {
    // A custom length is returned at once, leaving the Lunghezza field as it was.
    if (Offerta && Offerta->LunghezzeCustom) return int(LunghezzaCustom);
    // IsValida also sets the section's calculation error flag, so asking for the length refreshes
    // that flag. Example for a valid first section of depth 150 with a profile of 40 at its end:
    // 150 + 50 + 50 + 40 = 290, or 390 with a 100 mm spacer.
    double L = IsValida() ? Spessore + 50 : -1;
    Lunghezza = int(L);
    if (GetLineaProdotto() == 2) {
        Lunghezza = 0;
        Lunghezza = CBaseSect::GetLunghezza();
        return Lunghezza;
    }
    COffer* u = Offerta;
    const double P = u ? u->GetProfiloSerie(-1) : 0;
    // Upstream: the profile when this end has a division the previous
    // section does not close (or an empty plenum of no length is before it).
    if (Posizione > 1) {
        CBaseSect* prima = GetSezionePrecedente(1, false);
        if (prima && prima->IdSezione != SezVentilatore && HasDivisionePannelli(1) != 0 &&
            (prima->HasDivisionePannelli(2) == 0 ||
             (prima->IdSezione == SezPlenumVuoto && prima->Lunghezza == 0)))
            L += P;
    }
    CBaseSect* N = GetSezioneSuccessiva(1, false);
    // Before a junction the 50 mm are added without a profile.
    if (N && N->IdSezione == SezGiunzione) {
        L += 50;
    } else {
        L += 50;
        // The neighbour decides about the profile when the section has a non-zero FlagLivello,
        // lies in a unit that is not vertical and is not the last one. Otherwise its own division
        // at end 2 decides.
        const bool layout = !(FlagLivello == 0 || (u && u->Verticale) || IsUltimaSezione());
        bool senzaProfilo = false;
        if (!layout) {
            senzaProfilo = HasDivisionePannelli(2) == 0;
        } else if (N) {
            const bool miscelaVuotaFinale =
                N->IdSezione == SezCameraMiscela && N->Lunghezza == 0 && N->IsUltimaSezione();
            senzaProfilo = miscelaVuotaFinale || IsFineModulo() || IsSezioneIsolata();
        }
        if (!senzaProfilo) L += P;
    }
    // The sum is cut to whole millimetres, not rounded: 290.8 gives 290.
    return int(std::trunc(L + LunghezzaDistanziale));
}

// ---- Validity ---------------------------------------------------------------------------

bool CBatteriaElettricaSect::IsValida() {
    // The error flag follows Calcolata at each call. The velocity check is reached when the
    // section is both valid and calculated.
    SetErroreCalcolo(Calcolata == 0);
    return Valida && Calcolata && CheckVelocita(false);
}

// ---- Formula variables ------------------------------------------------------------------

double CBatteriaElettricaSect::GetVariabile(const QString& name) {
    if (is(name, "NSTADI")) return NumeroStadi;
    if (is(name, "CONSEZIONATORE")) return ConSezionatore ? 1 : 0;
    if (is(name, "KWBATT")) return PotenzaElettrica;
    if (is(name, "IDSEZIONATORE")) return Sezionatore.IdInverter;
    if (is(name, "KWSEZIONATORE")) return Sezionatore.KwInverter;
    // The catalogue code of the chosen heater gives 1 or 2. P1 is looked for first, so a code
    // holding both marks gives 1. Another product line, a negative id, an id missing from the list
    // or a code with neither mark gives 0.
    if (is(name, "POTP")) {
        if (GetLineaProdotto() != 2 || IdBatteria < 0) return 0;
        for (const CInfoBattEl& e : BatterieStd) {
            if (e.IDMODELLO != IdBatteria) continue;
            if (e.codice.contains(QLatin1String("P1"))) return 1;
            if (e.codice.contains(QLatin1String("P2"))) return 2;
            return 0;
        }
        return 0;
    }
    // Names not handled above, such as the QUOTAD that the technical description asks for, go on
    // to the coil base.
    return CBatteriaSect::GetVariabile(name);
}

} // namespace zan
