// The direct-expansion evaporator: construction and defaults, its row of
// SEZIONE_BATTERIEEVAP, short description, value tokens and symbol.
#include "sections/coils/BatteriaEvapSect.h"

#include "foundation/db/DBCmd.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "foundation/util/Text.h"
#include "offer/Offer.h"
#include "platform/ui/Notifier.h"
#include "sections/coils/BatteriaColonne.h"
#include "sections/coils/BatteriaRegoleRiga.h"
#include "sections/framework/KindRows.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTypes.h"

#include <climits>
#include <cmath>
#include <type_traits>

namespace zan {

// One column of the row and how the value read into the scratch
// evaporator is taken into the section.
struct RegolaRigaEvap : regoleriga::Regola<CBatteriaEvapSect> {};

namespace {

using S = CBatteriaEvapSect;
using Regola = RegolaRigaEvap;

// The one process-wide copy of the setting, 0 until SetUsoInterno is called; returning a reference
// lets the setter and the getter below share it.
int& usoInterno() {
    static int v = 0;
    return v;
}

QString TestoStampa(int id) {
    QString t;
    thePrintTextTable.GetText(id, t);
    return t;
}

// A value that is not finite gives an empty text, so a printed description shows a blank instead
// of "nan" or "inf".
QString Dec(double v, int n) {
    return std::isfinite(v) ? FormatNumber(v, n) : QString();
}

// The same guard for a printf pattern. The pattern must hold exactly one floating-point
// conversion, since a single double is passed.
QString Fmt(const char* formato, double v) {
    return std::isfinite(v) ? QString::asprintf(formato, v) : QString();
}

using regoleriga::kSoloNullo;

// The member is a template argument, so a rule is tied to its field when compiled. Two decimals
// unless the list says otherwise: Superficie asks for 3, DiametroDistr for 0.
template <auto M> Regola come(const char* nome, int decimali = 2) {
    return regoleriga::Come<Regola, &ColonneBatterieEvap, M>(nome, decimali);
}

// An integer column whose null, or a value below `minimo`, reads as `valore`.
template <auto M> Regola sotto(const char* nome, int minimo, int valore) {
    return regoleriga::Sotto<Regola, &ColonneBatterieEvap, M>(nome, minimo, valore);
}

} // namespace

// Evaporators that already exist keep their values: the constructor reads the setting once, so it
// must be set before the first one is made.
void CBatteriaEvapSect::SetUsoInterno(int value) {
    usoInterno() = value;
}

int CBatteriaEvapSect::UsoInterno() {
    return usoInterno();
}

const std::vector<VoceRefrigerante>& RefrigerantiEvap() {
    static const std::vector<VoceRefrigerante> v = {{5, "R22"},    {4, "R134a"},  {12, "R407c"},
                                                    {13, "R404a"}, {16, "R410a"}, {15, "R507A"}};
    return v;
}

// Code 16 gives "R410a". The constructor and LoadSezione both derive the name this way, because
// the row rules carry TipoLiq but no name.
QString NomeRefrigeranteDiCodice(int codice) {
    for (const VoceRefrigerante& r : RefrigerantiEvap())
        if (r.codice == codice) return QString::fromLatin1(r.nome);
    return {};
}

CBatteriaEvapSect::CBatteriaEvapSect() {
    IdSezione = SezBatteriaEvap;
    IdDescrizione = 10200;
    // A blank text leaves the name the base class gave.
    const QString nome = theTextTable.Text(10200);
    if (!nome.trimmed().isEmpty()) NomeSezione = nome;
    NomeFileGriglia = QStringLiteral("BatteriaRaffreddamentoEspDiretta.ogl");
    CaricaImmagine(QStringLiteral("ed.emf"));
    Ranghi = 0;
    TipoBatt = 2;
    PassoAlette = 2.5;
    // TipoTubo counts from 1 (AllineaTubo stores the list index plus 1), so 3 is index 2, the
    // default tube of P3012. TipoAletta below is the list index itself.
    TipoTubo = 3;
    TipoAletta = 0;
    TipoLiq = 16;
    // Must follow TipoLiq, from which the name is looked up.
    NomeRefrigerante = NomeRefrigeranteDiCodice(TipoLiq);
    Tlin = 4.0;
    TempCondensazione = 45.0;
    Surrisc = 5.0;
    Sottoraff = 2.0;
    // Kind 3 makes the design target an air outlet temperature, the kind that
    // RicostruisciValoreRichiesto reads back from Tgout.
    TipoPotenza = 3;
    ValoreRichiestoEvap = 0;
    TipoUmgin = 1;
    TipoPortLiq = 1;
    NBatt = 1;
    ModoBatteria = 2;
    TRATINVERNO = 0;
    // The same 2 that the row rule gives for a null or negative TIPOCALCOLO.
    TIPOCALCOLO = 2;
    NFRIGO = 0;
    NCircuiti = 0;
    Tgin = Umgin = Tgout = Umgout = 0;
    Potenza = 0;
    PortataLiq = DpAir = DpAirSecco = DpLiq = Velliq = Velgas = PortataAria = 0;
    PresCond = PresEvap = Condensa = RappSTEvap = DiametroDistr = DPLIQC = 0;
    CoeffValvola = KvB = DnB = KvA = DnA = 0;
    TestoValvola.clear();
    TestoPerditaValvola.clear();
    // An ordinary user starts from a summer design state.
    if (UsoInterno() == 0) {
        // These replace the zeros and the 4.0 set above, and 13.5 is the lowest outlet target
        // LimitaValoreRichiestoEvap allows. The scratch evaporator of LoadSezione runs through
        // here too, so a null Tgin reads as 27 when the setting is 0 and as 0 otherwise.
        Tgin = 27.0;
        Umgin = 50.0;
        Tlin = 7.0;
        ValoreRichiestoEvap = 13.5;
    }
}

// ---- Row ---------------------------------------------------------------------------------

const std::vector<RegolaRigaEvap>& CBatteriaEvapSect::RegoleRigaEvap() {
    // Built once, at the first call. The table that loads and saves the row and the copy loop of
    // LoadSezione both work from this list, so a column added here takes part in all three.
    static const std::vector<Regola> regole = [] {
        // The save's order of the columns (the stored order is the schema's).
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
            come<&S::TempCondensazione>("Tlout"),
            come<&S::Tgout>("Tgout"),
            come<&S::Umgout>("Umgout"),
            come<&S::TipoBatt>("TipoBatt"),
            come<&S::PassoAlette>("PassoAlette"),
            come<&S::TipoTubo>("TipoTubo"),
            come<&S::TipoAletta>("TipoAletta"),
            come<&S::TipoPotenza>("TipoPotenza"),
            come<&S::Velliq>("Velliq"),
            come<&S::Velgas>("Velgas"),
            come<&S::PresCond>("PresCond"),
            come<&S::PresEvap>("PresEvap"),
            come<&S::Condensa>("Condensa"),
            come<&S::RappSTEvap>("RappST"),
            come<&S::NBatt>("NBatt"),
            come<&S::Separatore>("Separatore"),
            come<&S::Superficie>("Superficie", 3),
            come<&S::Surrisc>("Surrisc"),
            come<&S::Sottoraff>("Sottoraff"),
            come<&S::DiametroDistr>("DiametroDistr", 0),
            come<&S::NCircuiti>("Ncircuiti"),
            come<&S::DPLIQC>("DPLIQC"),
            come<&S::safety>("SAFETY"),
            come<&S::Collout>("COLLOUT"),
            come<&S::MATBAC>("MATBAC"),
            come<&S::TIPOSELEZIONE>("TIPOSELEZIONE"),
            sotto<&S::PREDISP>("PREDISP", kSoloNullo, 0),
            sotto<&S::NFRIGO>("NFRIGO", 0, 0),
            sotto<&S::DISTANZIALE>("DISTANZIALE", 0, 0),
            come<&S::LENDISTANZIALE>("LENDISTANZIALE"),
            sotto<&S::MATTELAIO>("MATTELAIO", kSoloNullo, 0),
            sotto<&S::TIPOCALCOLO>("TIPOCALCOLO", 0, 2),
        };
        // Finds a rule by its column name, not its member name: the condensing temperature is
        // "Tlout". The reference points into r, so it is used at once and must not be kept past
        // the push_back below, which may move the elements.
        auto regola = [&r](const char* nome) -> Regola& {
            for (Regola& x : r)
                if (qstrcmp(x.colonna.name, nome) == 0) return x;
            // A misspelt or renamed column stops the program the first time the list is built,
            // instead of leaving the special rule unapplied.
            std::abort(); // a name of the list above
        };
        // The model code is always stored empty: it is recalculated, not read back.
        regola("Sigla").colonna.save = [](const S&) { return QVariant(QString()); };
        // The spacer length: 0 without a spacer, else the stored length, or
        // 100 mm when none is stored (DISTANZIALE is read first).
        regola("LENDISTANZIALE").colonna.load = [](S& o, StoredColumn& s) {
            // With DISTANZIALE 0 a stored 250 reads as 0; with DISTANZIALE 1 it stays 250, while a
            // null, 0 or negative length becomes 100.
            const double v = s.as<double>(0);
            o.LENDISTANZIALE = o.DISTANZIALE == 0 ? 0 : (!s.isNull() && v > 0 ? v : 100);
        };
        r.push_back(regoleriga::SelAletta<Regola>());
        return r;
    }();
    return regole;
}

const KindRowTable<CBatteriaEvapSect>& CBatteriaEvapSect::TabellaRigaEvap() {
    static const KindRowTable<CBatteriaEvapSect> t =
        regoleriga::TabellaDelleRegole(RegoleRigaEvap(), ColonneBatterieEvap());
    return t;
}

bool CBatteriaEvapSect::SaveSezione(int unitRowId, int sectionRowId, int index, CDBCmdBase& command) {
    // The options first (the base stores the new section row key), then the
    // row, whatever the coil's validity: Ranghi 0 is the not-calculated state.
    if (!CBaseSect::SaveSezione(unitRowId, sectionRowId, index, command)) return false;
    return TabellaRigaEvap().save(command, *this, unitRowId, sectionRowId);
}

// Works on the fields as they stand, so LoadSezione calls it only after the row has been copied
// in.
void CBatteriaEvapSect::RicostruisciValoreRichiesto() {
    switch (TipoPotenza) {
    case 1:
        ValoreRichiestoEvap = Potenza;
        break;
    case 2:
        // For example, a Potenza of 10000 gives 11.63.
        ValoreRichiestoEvap = RoundTo(Potenza / 860.0, 2);
        break;
    case 3:
        ValoreRichiestoEvap = Tgout;
        break;
    case 4:
        ValoreRichiestoEvap = Ranghi;
        break;
    default:
        // The target has no column among the rules, so with another kind the value held before the
        // load remains.
        break;
    }
}

bool CBatteriaEvapSect::LoadSezione(db::Recordset& rowset, int ignored, int sectionRowId) {
    // The base's answer is kept and returned both when there is no row and when the row was taken,
    // so false does not always mean that the coil row failed.
    const bool opzioni = CBaseSect::LoadSezione(rowset, ignored, sectionRowId);

    // The row is read into a fresh evaporator: a null keeps its
    // constructor's default, and a row that does not read whole leaves this
    // one as it was.
    CBatteriaEvapSect letta;
    QString perche;
    CDBCmdBase* cmd = Offerta ? Offerta->GetConnessione() : nullptr;
    const KindLoad esito = TabellaRigaEvap().load(cmd, letta, sectionRowId, &perche);
    // A missing row is no error: the section takes the row key and keeps its present values.
    if (esito == KindLoad::NoRow) {
        IdSezOfferta = sectionRowId;
        return opzioni;
    }
    if (esito == KindLoad::Failed) {
        // Only an offer in TestMode silences the message; a section without an offer still shows
        // it.
        if (!Offerta || !Offerta->TestMode)
            MessageBox(theTextTable
                           .TextOr(38101, QStringLiteral("The coil row of section row %1 cannot be read: %2"))
                           .arg(sectionRowId)
                           .arg(perche));
        return false;
    }
    // Field by field, not by assigning letta whole: the base load ran on this object only, and an
    // assignment would overwrite what it brought in. Rules without a copy function are passed
    // over.
    for (const RegolaRigaEvap& r : RegoleRigaEvap())
        if (r.copia) r.copia(*this, letta);
    IdSezOfferta = sectionRowId;

    // From here on the values the rules do not carry are derived from the fields just copied, so
    // these steps must stay after the loop.
    UMGIN1 = Umgin;
    RicostruisciValoreRichiesto();
    // Kinds 5 to 8 are the triple-fold separators; kinds 1 to 4, and no separator at all, give 1.
    PiegaSeparatore = Separatore >= 5 && Separatore <= 8 ? 3 : 1;
    // Geometry 1 stands only together with TIPOSELEZIONE 1; otherwise it becomes -1, which is
    // neither of the page's geometries 2 and 113.
    if (TipoBatt == 1 && TIPOSELEZIONE != 1) TipoBatt = -1;
    NomeRefrigerante = NomeRefrigeranteDiCodice(TipoLiq);

    // The row keeps the selection but not its price, weight and finned
    // sizes: the coil is not priced until it is calculated again.
    m_statoPrezzoBatteria = StatoPrezzoBatteria::NonCalcolato;
    m_motivoPrezzoBatteria = theTextTable.TextOr(
        38100, QStringLiteral("The coil was loaded from the offer: its price, weight and finned sizes are "
                              "known again once it is calculated."));
    return opzioni;
}

// ---- Symbol and texts ----------------------------------------------------------------------

QString CBatteriaEvapSect::NomeSimboloEvap() const {
    return Separatore != 0 ? QStringLiteral("edsep.emf") : QStringLiteral("ed.emf");
}

int CBatteriaEvapSect::DrawSimbolo(CDC* dc, int l, int t, int r, int b, bool draw) {
    const QString nome = NomeSimboloEvap();
    // The picture is loaded again only when it is missing or the separator choice has changed its
    // name, not at every drawing. The constructor loads "ed.emf" without noting the name, so the
    // first drawing always loads.
    if (!Immagine || nome != m_simboloEvap) {
        CaricaImmagine(nome);
        m_simboloEvap = nome;
    }
    return CBaseSect::DrawSimbolo(dc, l, t, r, b, draw);
}

void CBatteriaEvapSect::GetDescrizioneBreve(QStringList& lines) {
    // With PREDISP 0 and 6 rows the line is text 102180, " 6 " and the plural text 98140; 0 or 1
    // row takes text 102160. The cast gives %d the int it requires.
    lines.append(TestoStampa(PREDISP ? 102185 : 102180) + QString::asprintf(" %d ", int(Ranghi)) +
                 TestoStampa(Ranghi > 1 ? 98140 : 102160));
    if (Separatore == 0) return;
    int materiale = -1;
    // Kinds four apart share a material and differ in fold: 3 and 7 both take text 98160.
    switch (Separatore) {
    case 3:
    case 7:
        materiale = 98160;
        break;
    case 4:
    case 8:
        materiale = 98170;
        break;
    case 2:
    case 6:
        materiale = 98150;
        break;
    case 1:
    case 5:
        materiale = 98180;
        break;
    default:
        break;
    }
    QString riga = TestoStampa(102400);
    // A kind outside 1 to 8 has no material, so the placeholder is replaced by nothing instead of
    // being printed.
    ReplaceText(QStringLiteral("(V1)"), riga, materiale < 0 ? QString() : TestoStampa(materiale));
    // The fold comes from the same call that picks the separator's row in GetPerditaCarico.
    lines.append(riga + TestoStampa(GetTipoPiega() == 3 ? 156990 : 156980));
}

// The ids handled here take precedence over the coil base's, which matters where the evaporator
// keeps its own field, as with RappSTEvap; every other id goes to the base.
void CBatteriaEvapSect::GetDescrizioneTecnica(int id, const QString& cell, QString& out) {
    switch (id) {
    case 26:
        out = Fmt("%.0f", NumeroDaTesto(Collout));
        return;
    case 27:
        out = Dec(Tlin, 2);
        return;
    case 28:
        out = Dec(TempCondensazione, 2);
        return;
    case 29:
        out = Dec(Surrisc, 2);
        return;
    case 30:
        out = Dec(Sottoraff, 2);
        return;
    case 32:
        out = Dec(DPLIQC, 2);
        return;
    case 33:
        out = NomeRefrigerante;
        return;
    case 34:
        out = Fmt("%.0f", PortataAria);
        return;
    case 37:
        // NFRIGO holds the circuits minus one, so 0 prints as 1 and 3 as 4.
        out = QString::asprintf("%d", NFRIGO + 1);
        return;
    case 271:
        out = Fmt("%.2f", RappSTEvap);
        return;
    case 281:
        // Scaled by a thousand for printing: 0.0123 shows as 12.3.
        out = Fmt("%.1f", ValoreAria * 1000);
        return;
    default:
        CBatteriaSect::GetDescrizioneTecnica(id, cell, out);
        return;
    }
}

} // namespace zan
