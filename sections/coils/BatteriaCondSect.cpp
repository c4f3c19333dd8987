// The steam coil: construction and defaults, its row, short description,
// value tokens, data sheet and symbol.
#include "sections/coils/BatteriaCondSect.h"

#include "foundation/db/DBCmd.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "foundation/util/Text.h"
#include "offer/Offer.h"
#include "platform/ui/Notifier.h"
#include "sections/coils/BatteriaColonne.h"
#include "sections/coils/BatteriaRegoleRiga.h"
#include "sections/framework/KindRows.h"
#include "sections/framework/OfferDocument.h"
#include "sections/framework/SectionTypes.h"

#include <climits>
#include <cmath>
#include <type_traits>

namespace zan {

namespace {

using S = CBatteriaCondSect;
using Colonna = RowColumn<S>;

using Regola = regoleriga::Regola<S>;

using regoleriga::kSoloNullo;

template <auto M> Regola come(const char* nome, int decimali = 2) {
    return regoleriga::Come<Regola, &ColonneBatterieCond, M>(nome, decimali);
}

// A whole-number column whose null, or a value below `minimo`, reads as 0.
template <auto M> Regola zeroSotto(const char* nome, int minimo) {
    return regoleriga::Sotto<Regola, &ColonneBatterieCond, M>(nome, minimo);
}

// Reads the print text table, not theTextTable that supplies the messages and the section name.
QString TestoStampa(int id) {
    QString t;
    thePrintTextTable.GetText(id, t);
    return t;
}

// The codes start at 1, one above the position in the tube list. Any other code gives an empty
// text, which leaves a gap in the model line.
QString TuboVapore(int tipoTubo) {
    switch (tipoTubo) {
    case 1:
        return QStringLiteral("Fe 1.5");
    case 2:
        return QStringLiteral("Inox304 0.6");
    case 3:
        return QStringLiteral("Inox304 1.0");
    case 4:
        return QStringLiteral("Inox316 0.6");
    case 5:
        return QStringLiteral("Inox316 1.0");
    default:
        return {};
    }
}

// A geometry without a case here, such as the constructor's 3 or the -1 that LoadSezione can set,
// gives an empty prefix.
QString PrefissoGeometria(int tipoBatt) {
    switch (tipoBatt) {
    case 1:
        return QStringLiteral("P60");
    case 2:
        return QStringLiteral("P3012");
    case 13:
        return QStringLiteral("P30");
    case 94:
        return QStringLiteral("P40");
    default:
        return {};
    }
}

// The nudge of 1e-9 away from zero keeps a quotient that falls just short of a whole number:
// 9.9999999999 gives 10, while 9.99 still gives 9. Infinite and NaN values give 0, since
// converting them to int is undefined.
int Tronca(double v) {
    return std::isfinite(v) ? int(std::trunc(v + (v >= 0 ? 1e-9 : -1e-9))) : 0;
}

// One rule per stored column, built at the first call and shared by saving, loading and the copy
// in LoadSezione. A member missing from this list is neither stored nor restored. Column and
// member names can differ: PressioneVapore lives in the column Tlout.
const std::vector<Regola>& RegoleRigaCond() {
    static const std::vector<Regola> regole = [] {
        std::vector<Regola> r = {
            come<&S::Ranghi>("Ranghi"),
            come<&S::DpAir>("DpAir"),
            come<&S::DpLiq>("DpLiq"),
            come<&S::PortataLiq>("PortataLiq"),
            come<&S::TipoLiq>("TipoLiq"),
            come<&S::Tgin>("Tgin"),
            come<&S::Umgin>("Umgin"),
            come<&S::TipoUmgin>("TipoUmgin"),
            come<&S::TipoPortLiq>("TipoPortLiq"),
            come<&S::Potenza>("Potenza"),
            come<&S::Sigla>("Sigla"),
            come<&S::Tlin>("Tlin"),
            come<&S::PressioneVapore>("Tlout"),
            come<&S::Tgout>("Tgout"),
            come<&S::Umgout>("Umgout"),
            come<&S::TipoBatt>("TipoBatt"),
            come<&S::PassoAlette>("PassoAlette"),
            come<&S::TipoTubo>("TipoTubo"),
            come<&S::TipoAletta>("TipoAletta"),
            come<&S::TipoPotenza>("TipoPotenza"),
            come<&S::Velliq>("Velliq"),
            come<&S::Velgas>("Velgas"),
            come<&S::NBatt>("NBatt"),
            come<&S::TempCond>("TempCond", 5),
            come<&S::Superficie>("Superficie", 3),
            come<&S::NCircuiti>("NCircuiti"),
            come<&S::Surrisc>("Surrisc"),
            come<&S::Sottoraff>("Sottoraff"),
            come<&S::Dpliqc>("Dpliqc"),
            come<&S::safety>("Safety"),
            come<&S::NCimp>("NCimp"),
            come<&S::Collin>("CollIn"),
            come<&S::Collout>("CollOut"),
            come<&S::TIPOSELEZIONE>("TIPOSELEZIONE"),
            zeroSotto<&S::PREDISP>("PREDISP", kSoloNullo),
            zeroSotto<&S::DISTANZIALE>("DISTANZIALE", 0),
            come<&S::LENDISTANZIALE>("LENDISTANZIALE"),
            zeroSotto<&S::MATTELAIO>("MATTELAIO", kSoloNullo),
            zeroSotto<&S::TIPOCALCOLO>("TIPOCALCOLO", 0),
        };
        // Finds a rule by column name so that it can be adjusted in place. A name that is not in
        // the list stops the program at first use. The reference points into the vector, so it
        // must not be kept across the insert below.
        const auto regola = [&r](const char* nome) -> Regola& {
            for (Regola& x : r)
                if (qstrcmp(x.colonna.name, nome) == 0) return x;
            std::abort(); // a name of the list above
        };
        // The stored model code is always empty: a loaded coil shows none
        // until it is calculated again.
        regola("Sigla").colonna.save = [](const S&) { return QVariant(QString()); };
        // The spacer length: 0 without a spacer, else the stored length, or
        // 100 mm when none is stored (DISTANZIALE is read first).
        regola("LENDISTANZIALE").colonna.load = [](S& o, StoredColumn& s) {
            // A stored zero or negative length counts as none: with a spacer, 0 loads as 100, and
            // without one a stored 250 loads as 0.
            const double v = s.as<double>(0);
            o.LENDISTANZIALE = o.DISTANZIALE == 0 ? 0 : (!s.isNull() && v > 0 ? v : 100);
        };
        // The marker of the current tube codes, always written.
        Colonna agg{"AGGBATT", [](const S&) { return QVariant(S::kMarcaturaRiga); }, {}};
        // The null flag is kept apart from the number because a null reads as 0 here. LoadSezione
        // needs both to decide whether the tube code can be kept.
        agg.load = [](S& o, StoredColumn& s) {
            o.AggBattNullo = s.isNull();
            o.AggBattLetto = s.as<int>(0);
        };
        // Position 38 puts the marker between MATTELAIO and TIPOCALCOLO. It is counted by hand, so
        // adding or removing a column above means changing it too.
        r.insert(r.begin() + 38, Regola{std::move(agg), [](S& a, const S& da) {
                                            a.AggBattLetto = da.AggBattLetto;
                                            a.AggBattNullo = da.AggBattNullo;
                                        }});
        r.push_back(regoleriga::SelAletta<Regola>());
        return r;
    }();
    return regole;
}

} // namespace

// These values also serve as the result of a load that finds no row, and as the starting point of
// the temporary coil that LoadSezione reads into. Ranghi 0 marks the coil as not calculated, and
// TipoPotenza 3 makes the requested value an outlet temperature.
CBatteriaCondSect::CBatteriaCondSect() {
    PercLarghezzaSimbolo = 60;
    TRATINVERNO = 1;
    CaricaImmagine(QStringLiteral("battcond.emf"));
    NomeFileGriglia = QStringLiteral("BattRiscCondensaz.ogl");
    IdSezione = SezBatteriaCond;
    const QString nome = theTextTable.Text(10210);
    // A blank entry in the text table leaves the name set by the base class.
    if (!nome.trimmed().isEmpty()) NomeSezione = nome;
    IdDescrizione = 10210;
    ModoBatteria = 1;
    Tgin = 0;
    Potenza = 0;
    Ranghi = 0;
    NCimp = 0;
    TipoLiq = 9;
    TipoBatt = 3;
    TipoPotenza = 3;
    Umgin = Tgout = Umgout = PortataLiq = DpAir = DpAirSecco = DpLiq = Tlin = 0;
    TipoUmgin = 1;
    TipoPortLiq = 1;
    PassoAlette = 2.5;
    TipoTubo = 1;
    TipoAletta = 0;
    Velliq = Velgas = 0;
    NBatt = 1;
    ValoreRichiesto = 0;
    PortataAria = 0;
    PressioneVapore = Surrisc = Sottoraff = Dpliqc = 0;
    TIPOCALCOLO = 0;
    CoeffValvola = KvB = DnB = KvA = DnA = 0;
    TestoPerditaValvola.clear();
    TestoValvola.clear();
}

// ---- Row ----------------------------------------------------------------------------

const KindRowTable<CBatteriaCondSect>& CBatteriaCondSect::TabellaRigaCond() {
    // Built once from the rules and the column list, then used by both SaveSezione and
    // LoadSezione, so the two directions cannot drift apart.
    static const KindRowTable<CBatteriaCondSect> t =
        regoleriga::TabellaDelleRegole(RegoleRigaCond(), ColonneBatterieCond());
    return t;
}

bool CBatteriaCondSect::SaveSezione(int unitRowId, int sectionRowId, int index, CDBCmdBase& command) {
    // The options first (the base section stores the new row key), then the
    // row whatever the coil's validity: Ranghi 0 is the not-calculated state.
    if (!CBaseSect::SaveSezione(unitRowId, sectionRowId, index, command)) return false;
    return TabellaRigaCond().save(command, *this, unitRowId, sectionRowId);
}

// Reads the options through the base section, then the row. A row that cannot be read gives false,
// with a message unless the offer is in TestMode; otherwise the answer is that of the options,
// even when there is no row.
bool CBatteriaCondSect::LoadSezione(db::Recordset& rowset, int ignored, int sectionRowId) {
    const bool opzioni = CBaseSect::LoadSezione(rowset, ignored, sectionRowId);

    // The row goes into a temporary coil first, so a read that fails halfway leaves this coil's
    // own row values as they were.
    CBatteriaCondSect letta;
    QString perche;
    CDBCmdBase* cmd = Offerta ? Offerta->GetConnessione() : nullptr;
    const KindLoad esito = TabellaRigaCond().load(cmd, letta, sectionRowId, &perche);
    if (esito == KindLoad::Failed) {
        if (!Offerta || !Offerta->TestMode)
            MessageBox(
                theTextTable
                    .TextOr(40310, QStringLiteral("The steam coil row of section row %1 cannot be read: %2"))
                    .arg(sectionRowId)
                    .arg(perche));
        return false;
    }
    IdSezOfferta = sectionRowId;
    // No row: the section keeps the values it was made with.
    if (esito == KindLoad::NoRow) return opzioni;

    // Only members with a copy rule are taken over. Assigning the whole temporary would also
    // overwrite what the base section has just loaded, and the link to the offer.
    for (const Regola& r : RegoleRigaCond())
        if (r.copia) r.copia(*this, letta);
    // UMGIN1 has no column of its own, so it is set again from the loaded Umgin.
    UMGIN1 = Umgin;
    // ValoreRichiesto is not stored either; TipoPotenza tells which loaded member it comes from.
    // For kind 2, a Potenza of 43000 gives 50.00. An unknown kind leaves the value as it was.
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
    // A row of an older release names its tubes by other codes: steel.
    if (AggBattNullo || AggBattLetto < kMarcaturaRiga) TipoTubo = 1;
    // Has to follow the copy, as both values come from the row. From here on -1 matches no named
    // geometry.
    if (TipoBatt == 1 && TIPOSELEZIONE != 1) TipoBatt = -1;

    // The price state is not part of the row, so a coil that was calculated before saving also
    // comes back as not calculated, with the reason kept for display.
    m_statoPrezzoBatteria = StatoPrezzoBatteria::NonCalcolato;
    m_motivoPrezzoBatteria = theTextTable.TextOr(
        38100, QStringLiteral("The coil was loaded from the offer: its price, weight and finned sizes are "
                              "known again once it is calculated."));
    return opzioni;
}

// ---- Texts --------------------------------------------------------------------------

void CBatteriaCondSect::GetDescrizioneBreve(QStringList& lines) {
    // PREDISP selects a different opening text. Counts 0 and 1 share the first row word, and from
    // 2 on the other is used.
    lines.append(TestoStampa(PREDISP ? 102195 : 102190) + QString::asprintf(" %d ", int(Ranghi)) +
                 TestoStampa(Ranghi < 2 ? 102160 : 98140));
}

QString CBatteriaCondSect::RigaCodiceVapore() const {
    // The tube count is the finned height divided by this tube spacing: a height of 600 gives 10T
    // for P60, 15T for P40 and 20T for every other geometry, including an unset one.
    const int passo = TipoBatt == 1 ? 60 : TipoBatt == 94 ? 40 : 30;
    const QString tubiAlette = QString::asprintf(" %s / %s %.2f", qUtf8Printable(TuboVapore(TipoTubo)),
                                                 qUtf8Printable(NomeAletta(TipoAl)), SpessoreAletta);
    // Without an offer the connection side reads SX.
    const bool destra = Offerta && Offerta->latoattacchi == 1;
    return QString::asprintf("%s %dR %dT(%d) %dA p.a.%.1f %dC %s %s %s %s",
                             qUtf8Printable(PrefissoGeometria(TipoBatt)), int(Ranghi),
                             Tronca(AltezzaAlettata / passo), Tronca(AltezzaAlettata),
                             Tronca(LunghezzaAlettata), PassoAlette, int(NCircuiti), qUtf8Printable(Collin),
                             qUtf8Printable(Collout), qUtf8Printable(tubiAlette), destra ? "DX" : "SX");
}

// Answers the tokens whose value differs for steam and passes all others to the water coil's
// version. The pressure has one decimal here but two in the data sheet.
void CBatteriaCondSect::GetDescrizioneTecnica(int id, const QString& cell, QString& out) {
    switch (id) {
    case 27:
        out = FormatNumber(TempCond, 2);
        return;
    case 29:
        out = FormatNumber(Surrisc, 2);
        return;
    case 30:
        out = FormatNumber(Sottoraff, 2);
        return;
    case 33:
        out = TestoStampa(47290);
        return;
    case 35:
        out = RigaCodiceVapore();
        return;
    case 37:
        out = QStringLiteral("%1 - %2").arg(Collin, Collout);
        return;
    case 39:
        out = QString::asprintf("%.1f", PressioneVapore);
        return;
    default:
        CBatteriaSect::GetDescrizioneTecnica(id, cell, out);
    }
}

bool CBatteriaCondSect::FillSchedaTecnica(CDocumentoCapitolato* documento, CDocumentoWord* word, int tipo) {
    // A document passed in takes precedence; the Word document is only used to insert a new one
    // when none was given. With neither, the answer is false and nothing is filled.
    if (!documento && word) documento = word->InsertCapitolato(IdSezione);
    if (!documento) return false;
    documento->Attiva();
    documento->SostituisciSegnaposto(315, QString::asprintf("%.2f", PressioneVapore));
    // Only the steam pressure is filled in here; the common coil values are left to the base,
    // which gets the same document, including one just inserted.
    return CBatteriaSect::FillSchedaTecnica(documento, word, tipo);
}

int CBatteriaCondSect::DrawSimbolo(CDC* dc, int l, int t, int r, int b, bool draw) {
    // Loads the picture again if it is gone, so drawing does not depend on the constructor's load,
    // then uses the general section drawing directly.
    if (!Immagine) CaricaImmagine(QStringLiteral("battcond.emf"));
    return CBaseSect::DrawSimbolo(dc, l, t, r, b, draw);
}

} // namespace zan
