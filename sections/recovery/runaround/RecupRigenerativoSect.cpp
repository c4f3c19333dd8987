// The run-around section's data: construction, validity, machine change,
// its SEZIONE_RECRIGENERATIVO row and the catalogue rows of its coils.
#include "sections/recovery/runaround/RecupRigenerativoSect.h"

#include "foundation/grid/CoreGrid.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/db/Recordset.h"
#include "sections/framework/KindRows.h"
#include "sections/framework/RowBinding.h"
#include "sections/framework/SectionTypes.h"

#include <QLoggingCategory>
#include <cmath>
#include <limits>

Q_LOGGING_CATEGORY(lcRigenerativo, "zan.sections.recovery.runaround")

namespace zan {

namespace {

constexpr int kTestoNome = 10441;
constexpr int kLarghezzaSimbolo = 40;
// The machines on which the section is never valid nor calculated.
constexpr int kPrimaMacchinaEsclusa = 137, kUltimaMacchinaEsclusa = 141;

QString testo(int id) {
    QString t;
    theTextTable.GetText(id, t);
    return t;
}

// ---- The catalogue row ----------------------------------------------------------------------

// Reads one column into a field: NULL keeps it; a value the field cannot
// hold fails the row.
template <class T> bool leggi(const db::Recordset& rs, int column, T& out) {
    const db::ColumnStatus st = rs.read(column, out);
    return st == db::ColumnStatus::Ok || st == db::ColumnStatus::IsNull;
}

} // namespace

bool infoBattRecupero::CaricaDaRiga(const db::Recordset& rs) {
    if (!rs.hasRow() || rs.fieldCount() < 34) return false;
    infoBattRecupero r; // read into a copy: a failure leaves the record as it was
    bool ok = leggi(rs, 4, r.Geometria) && leggi(rs, 5, r.TipoTubo) && leggi(rs, 6, r.Aletta) &&
              leggi(rs, 7, r.PassoAlette) && leggi(rs, 8, r.Ranghi) && leggi(rs, 9, r.Circuiti) &&
              leggi(rs, 10, r.Valore10) && leggi(rs, 11, r.AltezzaAlettata) &&
              leggi(rs, 12, r.LunghezzaAlettata) && leggi(rs, 14, r.Valore14) && leggi(rs, 15, r.Valore15) &&
              leggi(rs, 16, r.Valore16) && leggi(rs, 17, r.Valore17) && leggi(rs, 18, r.Valore18) &&
              leggi(rs, 19, r.Valore19) && leggi(rs, 20, r.Valore20);
    for (int i = 0; ok && i < 7; ++i)
        ok = leggi(rs, 21 + i, r.Valori21[size_t(i)]);
    ok = ok && leggi(rs, 30, r.Valore30) && leggi(rs, 31, r.Valore31) && leggi(rs, 32, r.Valore32) &&
         leggi(rs, 33, r.CircuitiParziali) && leggi(rs, 34, r.AltezzaParziale);
    if (!ok) return false;
    r.Valore19 = 4;
    r.Valore20 = 1;
    r.Testo = Testo;
    *this = r;
    return true;
}

QString infoBattRecupero::QueryRiga() {
    return QStringLiteral(
        "SELECT b.IDBATTERIA, b.SECTTYPE, b.IDMACCHINA, b.GEOMETRIA, b.TUBO, b.ALETTA, b.PASSO, b.NRANGHI, "
        "b.NCIRCUITI, b.RISERVA10, b.ALTEZZA, b.LARGHEZZA, b.TESTOCATALOGO, b.PREZZO, b.RISERVA15, b.PESO, "
        "b.RISERVA17, b.CODICECATALOGO, b.TIPOPOTENZA, b.TIPOCIRCUITI, b.PROFONDITAPACCO, b.QUOTAY, "
        "b.COEFFVALVOLA, b.KVB, b.DNB, b.KVA, b.DNA, b.RANGHI, b.CIRCUITI, r.SPESSOREALETTA, r.SPESSORETUBO, "
        "r.TELAIO, r.CIRCUITIPARZIALI, r.ALTEZZAPARZIALE FROM [SEZIONE BATTERIA] AS b LEFT JOIN "
        "[SEZIONE BATTERIA RIGENERATIVO] AS r ON r.IDBATTERIA = b.IDBATTERIA WHERE b.SECTTYPE = ? AND "
        "b.IDBATTERIA = ?");
}

bool infoBattRecupero::CaricaDaCatalogo(const db::Database& macchine, int sectionType, int idBatteria,
                                        infoBattRecupero& out) {
    db::Recordset rs;
    if (!macchine.isOpen() || !rs.open(macchine, QueryRiga(), {sectionType, idBatteria}) || !rs.hasRow())
        return false;
    infoBattRecupero r;
    if (!r.CaricaDaRiga(rs)) return false;
    out = r;
    return true;
}

int infoBattRecupero::PassoTubi() const {
    return Geometria == 1 ? 60 : Geometria == 94 ? 40 : 30;
}

bool infoBattRecupero::IsAltezzaIntera() const {
    if (!std::isfinite(AltezzaAlettata) || AltezzaAlettata <= 0) return false;
    const double tubi = AltezzaAlettata / PassoTubi();
    return tubi == std::floor(tubi);
}

int infoBattRecupero::Valore32Componente() const {
    switch (Valore32) {
    case 0:
        return 11;
    case 1:
        return 16;
    case 2:
        return 25;
    default:
        return 15;
    }
}

// ---- Construction ---------------------------------------------------------------------------

CRecupRigenerativoSect::CRecupRigenerativoSect() : CBaseSectGrid(SezRecuperatoreRigenerativo) {
    IdDescrizione = kTestoNome;
    const QString nome = testo(kTestoNome);
    if (!nome.trimmed().isEmpty()) NomeSezione = nome;
    NomeFileGriglia = QStringLiteral("RecRigenerativo.ogl");
    PercLarghezzaSimbolo = kLarghezzaSimbolo;
    CBaseSect::LoadAttenuazione(kRigaAttenuazione, 0);
    PresetRisultati();
}

CRecupRigenerativoSect::~CRecupRigenerativoSect() = default;

void CRecupRigenerativoSect::PresetRisultati() {
    coilcalc::PresetMancanti(RisultatiCoppia);
    for (coilcalc::Risultati* r :
         {&RisultatiFR, &RisultatiPre, &RisultatiPostPr, &RisultatiPostInv, &RisultatiPostEst})
        coilcalc::PresetMancanti(*r);
}

short CRecupRigenerativoSect::TipoPiegaDi(int separatore) {
    return separatore >= 5 && separatore <= 8 ? 3 : 1;
}

// ---- Validity and machine -------------------------------------------------------------------

bool CRecupRigenerativoSect::IsMacchinaAmmessa() const {
    if (!Offerta) return true;
    return Offerta->IDMacchina < kPrimaMacchinaEsclusa || Offerta->IDMacchina > kUltimaMacchinaEsclusa;
}

bool CRecupRigenerativoSect::IsGemellaImpostata() const {
    return Offerta && Offerta->REGOLAZIONE != 0;
}

bool CRecupRigenerativoSect::IsValida() {
    if (!Valida || !Calcolata) return false;
    if (!CheckVelocita(false)) return false;
    if (IsErroreCalcolo()) return false;
    return IsMacchinaAmmessa() && IsGemellaImpostata();
}

void CRecupRigenerativoSect::SetMacchina(int machineId) {
    COffer* o = Offerta;
    if (o && !o->InCaricamento && (o->DimensioniModificate[4] || o->DimensioniModificate[5])) {
        portata = o->GetPortata(Posizione);
        Calcolata = false;
    }
    if (machineId == IdMacchinaDati && Valida) return;
    if (o) o->LoadLamierati(this, -1, true, QString(), nullptr);
    // The type row's length and times, the machine kept, the section valid.
    CBaseSect::SetMacchina(machineId);
    if (o) portata = o->GetPortata(Posizione);
    Valida = 1;
    Calcolata = false;
}

bool CRecupRigenerativoSect::NessunVentilatorePrima() const {
    if (!Offerta) return true;
    const int indice = Posizione - 1;
    const int split = Offerta->PosRipresa;
    const int primo = split >= 0 && split <= indice ? split : 0;
    for (int i = std::min(indice, Offerta->GetNumSezioni() - 1); i >= primo; --i) {
        const CBaseSect* s = Offerta->GetSezione(i);
        if (s && s->IdSezione == SezVentilatore) return false;
    }
    return true;
}

// ---- The row --------------------------------------------------------------------------------

namespace {

using S = CRecupRigenerativoSect;
using Col = RowColumn<S>;

double finito(double v) {
    return std::isfinite(v) ? v : 0.0;
}

// A real column: NULL (or a value that is not finite) gives `nullo`.
template <auto M> Col reale(const char* name, double nullo) {
    return Col{name, [](const S& o) { return QVariant(finito(o.*M)); },
               [nullo](S& o, StoredColumn& c) {
                   const double v = c.isNull() ? nullo : c.as<double>(nullo);
                   o.*M = std::isfinite(v) ? v : nullo;
               }};
}
// A real column that only holds a positive value: NULL or not above 0 gives 0.
template <auto M> Col positivo(const char* name) {
    return Col{name, [](const S& o) { return QVariant(finito(o.*M)); },
               [](S& o, StoredColumn& c) {
                   const double v = c.isNull() ? 0.0 : c.as<double>(0.0);
                   o.*M = std::isfinite(v) && v > 0 ? v : 0.0;
               }};
}
// A whole-number column of field type N: NULL or below `minimo` gives
// `sotto`; a value N cannot hold fails the row.
template <auto M, class N> Col intero(const char* name, qint64 minimo, N sotto) {
    return Col{name, [](const S& o) { return QVariant(int(o.*M)); },
               [minimo, sotto](S& o, StoredColumn& c) {
                   if (c.isNull()) {
                       o.*M = sotto;
                       return;
                   }
                   const qint64 v = c.as<qint64>(minimo - 1);
                   if (v > qint64(std::numeric_limits<N>::max())) {
                       c.refuse();
                       return;
                   }
                   o.*M = v < minimo ? sotto : N(v);
               }};
}
// A 0/1 flag: 1 only when the stored value is 1.
template <auto M> Col flag(const char* name) {
    return Col{name, [](const S& o) { return QVariant(o.*M == 1 ? 1 : 0); },
               [](S& o, StoredColumn& c) { o.*M = !c.isNull() && c.as<qint64>(0) == 1 ? 1 : 0; }};
}

} // namespace

// The columns after IDOFFER and IDSEZOFFERTA, in the table's order.
const KindRowTable<CRecupRigenerativoSect>& CRecupRigenerativoSect::TabellaRiga() {
    static const KindRowTable<S> t(
        "SEZIONE_RECRIGENERATIVO", "IDOFFER",
        {flag<&S::Predisp>("Predisp"),
         flag<&S::Verifica>("Verifica"),
         reale<&S::tgin>("tgin", 32.0),
         reale<&S::umgin>("umgin", 50.0),
         reale<&S::tginRec>("tginRec", 14.0),
         reale<&S::umginRec>("umginRec", 50.0),
         positivo<&S::portata>("portata"),
         positivo<&S::percGlicole>("percGlicole"),
         positivo<&S::percGlicoleFredda>("percGlicoleFredda"),
         Col{"dpmax", [](const S& o) { return QVariant(finito(o.dpmax)); },
             [](S& o, StoredColumn& c) {
                 const double v = c.isNull() ? 40.0 : c.as<double>(40.0);
                 o.dpmax = std::isfinite(v) && v >= 0 ? v : 40.0;
             }},
         reale<&S::tginFredda>("tginFredda", 32.0),
         reale<&S::umginFredda>("umginFredda", 50.0),
         reale<&S::tlinFredda>("tlinFredda", 7.0),
         reale<&S::tloutFredda>("tloutFredda", 12.0),
         reale<&S::tginPre>("tginPre", -5.0),
         reale<&S::umginPre>("umginPre", 80.0),
         reale<&S::tginPostPr>("tginPostPr", 21.7),
         reale<&S::umginPostPr>("umginPostPr", 58.0),
         reale<&S::tginPostInv>("tginPostInv", 20.0),
         reale<&S::umginPostInv>("umginPostInv", 80.0),
         reale<&S::tginPostEst>("tginPostEst", 13.3),
         reale<&S::umginPostEst>("umginPostEst", 100.0),
         reale<&S::tlinPre>("tlinPre", 45.0),
         reale<&S::tloutPre>("tloutPre", 35.0),
         reale<&S::tlinPostPr>("tlinPostPr", 50.0),
         reale<&S::tloutPostPr>("tloutPostPr", 40.0),
         reale<&S::tlinPostInv>("tlinPostInv", 45.0),
         reale<&S::tloutPostInv>("tloutPostInv", 35.0),
         reale<&S::tlinPostEst>("tlinPostEst", 50.0),
         reale<&S::tloutPostEst>("tloutPostEst", 40.0),
         intero<&S::tipoliq, short>("tipoliq", 1, 0),
         intero<&S::tipoliqFredda, short>("tipoliqFredda", 1, 1),
         intero<&S::tipoportliqFredda, short>("tipoportliqFredda", 1, 0),
         intero<&S::tipoglic, short>("tipoglic", 1, 0),
         intero<&S::tipoglicFredda, short>("tipoglicFredda", 1, 0),
         intero<&S::tipocircuiti, short>("tipocircuiti", 1, 0),
         intero<&S::separatore, short>("separatore", 1, 0),
         intero<&S::Tolleranza, short>("Tolleranza", 0, 1),
         intero<&S::tipoPortLPre, short>("tipoPortLPre", 1, 0),
         intero<&S::tipoPortLPostPar, short>("tipoPortLPostPar", 1, 0),
         intero<&S::tipoPortLPostInv, short>("tipoPortLPostInv", 1, 0),
         intero<&S::tipoPortLPostEst, short>("tipoPortLPostEst", 1, 0),
         intero<&S::selectedBattTabella, int>("selectedBattTabella", 0, -1),
         intero<&S::selectedBattRecTabella, int>("selectedBattRecTabella", 0, -1),
         intero<&S::selectedBattFreddaTabella, int>("selectedBattFreddaTabella", 0, -1),
         intero<&S::UmidPacco, int>("UmidPacco", 1, 0)});
    return t;
}

bool CRecupRigenerativoSect::SaveSezione(int unitRowId, int sectionRowId, int index, CDBCmdBase& command) {
    // A stored unit may hold a row under the key already: it goes first.
    if (Offerta && !Offerta->NuovaOfferta && !Offerta->NuovaRiga) {
        const QString sql = QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND IDSEZOFFERTA = ?")
                                .arg(TabellaRiga().table(), TabellaRiga().unitKey());
        if (!command.ExecuteSql(sql, {unitRowId, sectionRowId})) return false;
    }
    // The options, then the row. The row is written whatever the validity:
    // the unit save renews every section key and drops the rows of the old
    // ones, so a section that is not calculated (every section after a
    // load) keeps its inputs and coils only through this row.
    if (!CBaseSect::SaveSezione(unitRowId, sectionRowId, index, command)) return false;
    return TabellaRiga().save(command, *this, unitRowId, sectionRowId);
}

bool CRecupRigenerativoSect::LoadSezione(db::Recordset& rowset, int ignored, int sectionRowId) {
    const bool opzioni = CBaseSect::LoadSezione(rowset, ignored, sectionRowId);
    CDBCmdBase* cmd = Offerta ? Offerta->GetConnessione() : nullptr;
    // The row is read into a scratch section first, so that a row that does
    // not fit leaves this one as it was; then the same row into this one.
    CRecupRigenerativoSect letta;
    letta.Offerta = Offerta;
    QString perche;
    const KindLoad esito = TabellaRiga().load(cmd, letta, sectionRowId, &perche);
    if (esito != KindLoad::Loaded) {
        if (esito == KindLoad::Failed)
            qCWarning(lcRigenerativo) << "run-around row" << sectionRowId << "not read:" << perche
                                      << "; the section keeps its inputs";
        return false;
    }
    TabellaRiga().load(cmd, *this, sectionRowId);
    IdSezOfferta = sectionRowId;
    TipoPiega = TipoPiegaDi(separatore);
    // The coil slots and Calcolata stay: the coils are reloaded from the
    // three ids and calculated again after the load.
    return opzioni;
}

} // namespace zan
