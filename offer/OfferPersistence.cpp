// Saving and loading the offer, its current unit row and the rows that hang
// on the unit row; deleting units; saving a unit as a template.
//
// Every save runs in one transaction of its connection: the offer row, the
// unit row, the section rows with the sections' own rows, the additional
// prices, glossary items, extra junctions and inspections and the controls
// rows. A stored unit row is updated in place, so it keeps its key, the
// columns other parts of the program own (ESCLUDIF9, CODPRODF, ...) and the
// rows stored under its key (the executive panels); the rows this save owns
// are replaced. Any failure rolls everything back and restores the keys the
// offer had before the save.
//
// The columns of the offer row, the unit row and the rows that hang on it,
// with their load rules, are described once (offer/OfferRows.h): every
// statement on them takes its table and column names from the descriptions
// and binds its values. The kinds' own rows likewise
// (sections/framework/KindRows.h). Every stored number is read through the
// checked conversion: one that its field cannot hold refuses the load of
// its row with a message naming the column and the value.
#include "casing/ExecutiveData.h"
#include "foundation/db/DBCmd.h"
#include "foundation/db/OleDbErrors.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "offer/OfferNumbers.h"
#include "offer/OfferRows.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Notifier.h"
#include "sections/coils/BatteriaDemo.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/fans/VentFixture.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/Invariants.h"
#include "sections/framework/KindRows.h"
#include "sections/framework/SectionTypes.h"
#include "sections/recovery/plate/selection/SelezioneStatico.h"
#include "sections/recovery/rotary/selection/SelezioneRotativo.h"
#include "sections/recovery/runaround/calcolo/SceltaBatterie.h"

#include <QDate>
#include <cmath>
#include <limits>

namespace zan {

namespace {

QString testo(int id, const char* fallback) {
    const QString t = theTextTable.Text(id).trimmed();
    return t.isEmpty() ? QString::fromUtf8(fallback) : t;
}

// A stored number that its field cannot hold: the row is not loaded, and
// the user is told which value it was.
void fuoriScala(const QString& tabella, const QString& colonna, const QVariant& valore, int chiave) {
    db::clearErrorInfo();
    MessageBox(theTextTable
                   .TextOr(37527, QStringLiteral("The stored value %1 of %2.%3 (row %4) is out of range: the "
                                                 "row is not loaded."))
                   .arg(db::storedText(valore), tabella, colonna, QString::number(chiave)));
}

// Checked reads of the current row of a command's query by column number:
// the first value that does not fit its type is kept, and the caller refuses
// the row.
class Lettura {
public:
    explicit Lettura(const CDBCmdBase& cmd) : cmd_(cmd) {}
    template <class T> T n(int column, T dflt = T{}, bool* isNull = nullptr) {
        T v = dflt;
        const db::ColumnStatus st = cmd_.Read(column, v);
        if (isNull) *isNull = st == db::ColumnStatus::IsNull || st == db::ColumnStatus::BadColumn;
        if (st == db::ColumnStatus::DataOverflow && colonna_.isEmpty()) {
            colonna_ = cmd_.GetColumnName(column);
            valore_ = cmd_.GetValue(column);
        }
        return st == db::ColumnStatus::Ok ? v : dflt;
    }
    bool ok() const { return colonna_.isEmpty(); }
    // Reports the value that did not fit (row: the row's key); false.
    bool rifiuta(const QString& tabella, int chiave) const {
        fuoriScala(tabella, colonna_, valore_, chiave);
        return false;
    }

private:
    const CDBCmdBase& cmd_;
    QString colonna_;
    QVariant valore_;
};

// " WHERE key = ?" of a described table's own key.
QString perChiave(const DescrizioneTabella& d) {
    return QStringLiteral(" WHERE %1 = ?").arg(db::Database::quoteIdentifier(d.colonnaDi(Legame::Propria)));
}
// The row of a described table by its own key, every column stored (a
// column the load rules name and the table lacks reads as null).
QString rigaPerChiave(const DescrizioneTabella& d) {
    return QStringLiteral("SELECT * FROM %1").arg(db::Database::quoteIdentifier(d.nome())) + perChiave(d);
}

// Writes the rows of a described table that hang on the unit row.
template <class T, class Righe>
bool scriviRigheUnita(CDBCmdBase& cmd, const TabellaDi<T>& t, const Righe& righe, int idOfferRighe) {
    const QString insert = t.insertSql();
    for (const T& r : righe)
        if (!cmd.ExecuteSql(insert, t.values(r, {.unita = idOfferRighe}))) return false;
    return true;
}

// Reads the rows of a described table that hang on the unit row, each into
// a fresh record handed to `riga`. A stored value that does not fit its
// field is reported and its row not taken; the rows after it are read only
// `finoInFondo`.
enum class EsitoLettura { Letta, QueryFallita, FuoriScala };
template <class T, class F>
EsitoLettura leggiRigheUnita(CDBCmdBase& cmd, const TabellaDi<T>& t, int idOfferRighe, F riga,
                             bool finoInFondo = false) {
    if (!cmd.OpenQuery(t.descrizione().selectDiUnita(), {idOfferRighe})) return EsitoLettura::QueryFallita;
    EsitoLettura esito = EsitoLettura::Letta;
    for (; cmd.HasRow(); cmd.MoveNext()) {
        StoredRow row(cmd.Rows());
        T r{};
        if (!t.load(r, row)) {
            fuoriScala(t.descrizione().nome(), row.failedColumn(), row.failedValue(), idOfferRighe);
            esito = EsitoLettura::FuoriScala;
            if (!finoInFondo) break;
            continue;
        }
        riga(r);
    }
    return esito;
}

// The option rows of a unit row's sections: every column of the option
// rows, in the order of the sections (position, key) and of their own keys.
QString queryOpzioniUnita() {
    const DescrizioneTabella& a = OfferRows::accessori().descrizione();
    const DescrizioneTabella& s = OfferRows::sezioni().descrizione();
    auto di = [](const char* alias, const QString& colonna) -> QString {
        return QLatin1String(alias) + QLatin1Char('.') + db::Database::quoteIdentifier(colonna);
    };
    QStringList colonne;
    for (const ColonnaTabella& c : a.colonne())
        colonne << di("a", QString::fromLatin1(c.nome));
    const QString sezione = di("s", s.colonnaDi(Legame::Propria));
    ZAN_ASSERT(s.colonna(u"Posizione"));
    return QStringLiteral("SELECT %1 FROM %2 s INNER JOIN %3 a ON %4 = %5 WHERE %6 = ? ORDER BY %7, %4, %8")
        .arg(colonne.join(QStringLiteral(", ")), db::Database::quoteIdentifier(s.nome()),
             db::Database::quoteIdentifier(a.nome()), sezione, di("a", a.colonnaDi(Legame::Sezione)),
             di("s", s.colonnaDi(Legame::Unita)), di("s", QStringLiteral("Posizione")),
             di("a", a.colonnaDi(Legame::Propria)));
}

// The state a failed save restores.
struct Ripristino {
    int idOffer, idOfferRighe, posMacchina;
    short anno, progr;
    bool nuovaOfferta, nuovaRiga;
    std::vector<int> chiavi;
};

} // namespace

void OffertaPersistenza::SetDatabases(CDBCmdBase* offerte, CDBCmdBase* template_, CDBCmdBase* test) {
    conn_.offerte = offerte;
    conn_.template_ = template_;
    conn_.test = test;
}

CDBCmdBase* OffertaPersistenza::GetConnessione() const {
    if (DatabaseTest) return conn_.test;
    if (ModoTemplate) return conn_.template_;
    return conn_.offerte;
}

CDBCmdBase* OffertaPersistenza::connessioneDelete() const {
    return ModoTemplate ? conn_.template_ : conn_.offerte;
}

QString COffer::GetQuerySezioni() const {
    return OfferRows::sezioni().descrizione().selectDiUnita({"Posizione", "Crea"});
}

// ---- Save ------------------------------------------------------------------------------

bool COffer::insertOfferta(CDBCmdBase& cmd) {
    const RowTable<COffer>& t = OfferRows::testata();
    const int id = cmd.InsertAndGetMaxId(t.insertSql(OfferRows::kSoloCreazione), t.table(),
                                         OfferRows::offerte().descrizione().colonnaDi(Legame::Propria),
                                         t.values(*this, OfferRows::kSoloCreazione));
    IDOffer = id;
    return id != -1;
}

bool COffer::updateTestata(CDBCmdBase& cmd) {
    const RowTable<COffer>& t = OfferRows::testata();
    QVariantList values = t.values(*this, OfferRows::kAggiornamento);
    values << IDOffer;
    return cmd.ExecuteSql(t.updateSql(OfferRows::kAggiornamento) +
                              perChiave(OfferRows::offerte().descrizione()),
                          values) &&
           cmd.Session().changes() == 1;
}

bool COffer::writeRiga(CDBCmdBase& cmd, bool insert) {
    // Every column the unit row save owns, with its value; the values are
    // bound as they stand (no text formatting of numbers).
    const RowTable<COffer>& t = OfferRows::riga();
    QVariantList values = t.values(*this);
    const DescrizioneTabella& d = OfferRows::righe().descrizione();
    if (insert) {
        const int id = cmd.InsertAndGetMaxId(t.insertSql(), t.table(), d.colonnaDi(Legame::Propria), values);
        IDOfferRighe = id;
        return id != -1;
    }
    values << IDOfferRighe;
    if (!cmd.ExecuteSql(t.updateSql() + perChiave(d), values)) return false;
    return cmd.Session().changes() == 1;
}

bool COffer::deleteRigheSezioni(CDBCmdBase& cmd, int idOfferRighe, bool regolazione) {
    // The rows of the unit row that the save writes again.
    const QVariantList key = {idOfferRighe};
    for (const DescrizioneTabella* d :
         {&OfferRows::accessori().descrizione(), &OfferRows::sezioni().descrizione(),
          &OfferRows::prezziExtra().descrizione(), &OfferRows::glossario().descrizione(),
          &OfferRows::giunzioni().descrizione(), &OfferRows::ispezioni().descrizione()})
        if (!cmd.ExecuteSql(d->deleteDiUnita(), key)) return false;
    return !regolazione || cmd.ExecuteSql(OfferRows::regolazione().descrizione().deleteDiUnita(), key);
}

bool COffer::saveSezioni(CDBCmdBase& cmd) {
    const TabellaDi<RigaOffertaSezioni>& t = OfferRows::sezioni();
    const QString insert = t.insertSql(), tabella = t.descrizione().nome(),
                  chiave = t.descrizione().colonnaDi(Legame::Propria);
    // The row of the section at the index; its new key, or -1.
    auto inserisci = [&](const CBaseSect& s, int indice) {
        RigaOffertaSezioni r;
        r.tipo = s.IdSezione;
        r.posizione = indice;
        r.onTop = s.OnTop ? 1 : 0;
        r.adiabatico = (s.IdSezione == SezRecuperatoreStatico && s.RecAdiabatico) ? 1 : 0;
        r.noEurovent = s.NOEUROVENT;
        return cmd.InsertAndGetMaxId(insert, tabella, chiave, t.values(r, {.unita = IDOfferRighe}));
    };
    const int n = GetNumSezioni();
    for (int i = 0; i < n; ++i) {
        CBaseSect* s = GetSezione(i);
        const int key = inserisci(*s, i);
        if (key == -1) return false;
        if (!s->SaveSezione(IDOfferRighe, key, i, cmd)) return false;
        // The controls options are saved with the unit's controls off too, so
        // that switching them off and on again loses none.
        if (s->Gemella && s->Gemella->IdSezione != -1 && !s->Gemella->SaveSezione(IDOfferRighe, key, i, cmd))
            return false;
    }
    if (RegolazioneExtra) {
        const int key = inserisci(*RegolazioneExtra, n);
        if (key == -1 || !RegolazioneExtra->SaveSezione(IDOfferRighe, key, 0, cmd)) return false;
    }
    // Rows of the kind tables under this unit row whose section row this
    // save did not write (removed sections, and every row of the keys the
    // unit had before) are dropped. The section rows the kinds add for their
    // linked sections (Crea 1) are rows of this save too, so the kind rows
    // stored under them stay.
    return DropKindRowsWithoutSection(cmd, IDOfferRighe);
}

bool COffer::saveExtra(CDBCmdBase& cmd) {
    if (!scriviRigheUnita(cmd, OfferRows::prezziExtra(), PrezziExtra, IDOfferRighe)) return false;
    if (!scriviRigheUnita(cmd, OfferRows::glossario(), VociGlossario, IDOfferRighe)) return false;
    std::vector<RigaPosizioneExtra> giunzioni;
    for (CBaseSect* s : GiunzioniExtra)
        giunzioni.push_back({s->GetPosizione()});
    if (!scriviRigheUnita(cmd, OfferRows::giunzioni(), giunzioni, IDOfferRighe)) return false;
    std::vector<RigaPosizioneExtra> ispezioni;
    for (CBaseSect* s : IspezioniExtra)
        ispezioni.push_back({s->GetPosizione()});
    return scriviRigheUnita(cmd, OfferRows::ispezioni(), ispezioni, IDOfferRighe);
}

bool COffer::saveRegolazione(CDBCmdBase& cmd) {
    if (!REGOLAZIONE || OpzioniRegolazione.empty()) return true;
    std::vector<RigaOfferteRegolazione> righe;
    for (const auto& o : OpzioniRegolazione)
        righe.push_back(
            {IDTEMPLATE, IDTEMPLATERIGA, o.idComboSelezione, o.idAccCombo, o.valCombinazione, o.disegno});
    return scriviRigheUnita(cmd, OfferRows::regolazione(), righe, IDOfferRighe);
}

bool COffer::saveInTransazione(CDBCmdBase& cmd, bool asTemplate) {
    Ripristino r{IDOffer, IDOfferRighe, POSMACCHINA, ANNO, PROGR, NuovaOfferta, NuovaRiga, {}};
    for (int i = 0; i < GetNumSezioni(); ++i)
        r.chiavi.push_back(GetSezione(i)->IdSezOfferta);
    auto restore = [&]() {
        IDOffer = r.idOffer;
        IDOfferRighe = r.idOfferRighe;
        POSMACCHINA = r.posMacchina;
        ANNO = r.anno;
        PROGR = r.progr;
        NuovaOfferta = r.nuovaOfferta;
        NuovaRiga = r.nuovaRiga;
        for (int i = 0; i < GetNumSezioni() && size_t(i) < r.chiavi.size(); ++i)
            GetSezione(i)->IdSezOfferta = r.chiavi[size_t(i)];
    };

    if (NuovaOfferta) {
        ANNO = short(now().date().year());
        cmd.CloseQuery();
        const ProgrMassimo massimo = cmd.IsOpen() ? LeggiProgrMassimo(cmd.Session(), ANNO) : ProgrMassimo{};
        if (massimo.stato == ProgrMassimo::NonLetto && cmd.IsOpen()) DumpOleDbErrors(massimo.risultato);
        // A largest number that its field cannot hold: the save is refused.
        const bool fuoriCampo =
            massimo.stato == ProgrMassimo::NonIntero ||
            (massimo.stato == ProgrMassimo::Letto && (massimo.valore < std::numeric_limits<short>::min() ||
                                                      massimo.valore > std::numeric_limits<short>::max()));
        if (fuoriCampo) {
            restore();
            fuoriScala(QStringLiteral("OFFERTE"), QStringLiteral("MAX(PROGR)"),
                       massimo.stato == ProgrMassimo::NonIntero ? massimo.memorizzato
                                                                : QVariant(massimo.valore),
                       ANNO);
            return false;
        }
        const qint64 progr = ProgrNuovaOfferta(massimo);
        if (progr > std::numeric_limits<short>::max()) {
            restore();
            MessageBox(testo(37533, "The year has no offer number left."));
            return false;
        }
        PROGR = short(progr);
        if (!asTemplate) {
            short chosen = PROGR;
            if (ChiediNumeroOfferta && !ChiediNumeroOfferta(chosen)) {
                restore();
                return false;
            }
            PROGR = chosen;
        } else {
            NomeTemporaneo = QStringLiteral("TMP%1").arg(PROGR);
        }
    }
    if (!cmd.BeginTransaction()) {
        restore();
        MessageBox(testo(97120, "Unable to start saving the offer."));
        return false;
    }
    auto abort = [&](const QString& message) {
        cmd.Abort();
        restore();
        if (!message.isEmpty()) MessageBox(message);
        return false;
    };
    if (NuovaOfferta && !insertOfferta(cmd))
        return abort(testo(30000, "The offer row could not be written."));
    if (!updateTestata(cmd)) return abort(testo(97120, "The stored offer row could not be written."));
    if (POSMACCHINA < 1) {
        if (RigheOfferta.size() == 1)
            POSMACCHINA = 1;
        else if (!RigheOfferta.empty() && RigheOfferta.front().idOfferRighe == IDOfferRighe)
            POSMACCHINA = RigheOfferta.front().posMacchina;
    }
    bool stored = !NuovaRiga && IDOfferRighe > 0;
    if (!stored) POSMACCHINA = NuovaOfferta ? 1 : int(RigheOfferta.size()) + 1;
    // The controls rows are replaced only where the unit load reads them:
    // a template unit loaded outside the regression test never has them in
    // memory, and the template save does not write them, so there the
    // stored rows stay as they are.
    const bool regolazione = !asTemplate && !(ModoTemplate && !DatabaseTest);
    if (stored) {
        if (!deleteRigheSezioni(cmd, IDOfferRighe, regolazione))
            return abort(testo(97120, "The stored unit rows could not be replaced."));
        if (!writeRiga(cmd, false)) {
            // The stored row is gone (deleted elsewhere): the unit gets a new row.
            if (cmd.Session().transactionFailed())
                return abort(testo(97120, "The stored unit row could not be written."));
            stored = false;
        }
    }
    if (!stored && !writeRiga(cmd, true)) return abort(testo(30000, "The unit row could not be written."));
    if (IDOffer == -1 || IDOfferRighe == -1) return abort(testo(30000, "The unit row could not be written."));
    if (!saveSezioni(cmd) || !saveExtra(cmd) || (regolazione && !saveRegolazione(cmd)))
        return abort(QString());
    if (!cmd.Commit()) {
        restore();
        return false;
    }
    NuovaOfferta = false;
    NuovaRiga = false;
    LoadRigheOfferta(IDOffer);
    return true;
}

bool COffer::SaveOfferta() {
    CDBCmdBase* cmd = GetConnessione();
    if (!cmd || !cmd->IsOpen()) {
        MessageBox(testo(97120, "The offers database is not open."));
        return false;
    }
    return saveInTransazione(*cmd, false);
}

bool COffer::CopyMacchina() {
    // The template mode the offer had before is restored on the way out (not
    // simply cleared): an offer that lives in the template database keeps
    // saving there.
    const bool was = ModoTemplate;
    ModoTemplate = true;
    CDBCmdBase* cmd = conn_.template_;
    bool ok = false;
    if (!cmd || !cmd->IsOpen())
        MessageBox(testo(97120, "The template database is not open."));
    else
        ok = saveInTransazione(*cmd, true);
    ModoTemplate = was;
    return ok;
}

// ---- Delete --------------------------------------------------------------------------------

bool COffer::DeleteRigaOfferta(CDBCmdBase& cmd, int idOfferRighe) {
    const QVariantList key = {idOfferRighe};
    const DescrizioneTabella& righe = OfferRows::righe().descrizione();
    if (!cmd.ExecuteSql(QStringLiteral("DELETE FROM %1").arg(db::Database::quoteIdentifier(righe.nome())) +
                            perChiave(righe),
                        key))
        return false;
    for (const char* sql : {"DELETE FROM OFFERTA_PANNELLI WHERE IDOFFERRIGHE = ?",
                            "DELETE FROM OFFERTA_LAVORAZIONI_PANNELLI WHERE IDOFFERRIGHE = ?"})
        if (!cmd.ExecuteSql(QString::fromLatin1(sql), key)) return false;
    // Its production data go with it (a database from before these tables
    // has none to remove).
    for (const QString& t : TabelleEsecutivo())
        if (cmd.Session().hasTable(t) &&
            !cmd.ExecuteSql(
                QStringLiteral("DELETE FROM %1 WHERE IDOFFERRIGHE = ?").arg(db::Database::quoteIdentifier(t)),
                key))
            return false;
    // Its rows of the described tables, the controls rows among them.
    return deleteRigheSezioni(cmd, idOfferRighe, true) && DeleteKindRows(cmd, idOfferRighe);
}

bool COffer::DeleteMacchina() {
    CDBCmdBase* cmd = connessioneDelete();
    if (!cmd || !cmd->IsOpen() || !cmd->BeginTransaction()) {
        MessageBox(QStringLiteral("Error deleting unit"));
        return false;
    }
    // Only a unit row that is stored in this offer closes a gap and can be
    // the offer's last one: a unit that was never saved (or is gone) leaves
    // the other units' positions and the offer row alone.
    bool stored = false;
    if (IDOfferRighe > 0) {
        if (!cmd->OpenQuery(
                QStringLiteral(
                    "SELECT POSMACCHINA FROM OFFERTE_RIGHE WHERE IDOFFERRIGHE = ? AND IDOFFER = ?"),
                {IDOfferRighe, IDOffer})) {
            cmd->Abort();
            return false;
        }
        stored = cmd->HasRow();
        cmd->CloseQuery();
    }
    const bool last = RigheOfferta.size() == 1;
    const bool ok =
        !stored ||
        (DeleteRigaOfferta(*cmd, IDOfferRighe) &&
         cmd->ExecuteSql(QStringLiteral("UPDATE OFFERTE_RIGHE SET POSMACCHINA = POSMACCHINA - 1 "
                                        "WHERE POSMACCHINA >= ? AND IDOFFER = ?"),
                         {POSMACCHINA, IDOffer}) &&
         (!last || cmd->ExecuteSql(QStringLiteral("DELETE FROM OFFERTE WHERE IDOFFER = ?"), {IDOffer})));
    if (!ok || !cmd->Commit()) {
        cmd->Abort();
        return false;
    }
    LoadRigheOfferta(IDOffer);
    return true;
}

// ---- Load -------------------------------------------------------------------------------------

bool COffer::LoadOfferta(int idOffer, int idOfferRighe, bool reset) {
    Zoomfactor = 100;
    Rappyx = 1.0;
    PrintScaledPrn = true;
    DrawXScaledPrn = false;
    PREZZO_LISTINO = COleCurrency();
    if (reset) {
        const bool test = DatabaseTest, tmpl = ModoTemplate;
        InitMacchina(true);
        DatabaseTest = test;
        ModoTemplate = tmpl;
    }
    if (!LoadTestataOfferta(idOffer, reset) || !LoadRigheOfferta(idOffer)) return false;
    IDOffer = idOffer;
    if (RigheOfferta.empty()) return false;
    const int r = idOfferRighe == -1 ? RigheOfferta.front().idOfferRighe : idOfferRighe;
    if (!LoadRigaOfferta(r)) return false;
    IDOfferRighe = r;
    NuovaOfferta = false;
    NuovaRiga = false;
    CondizioniDefault = false;
    if (ModoTemplate) {
        CDBCmdBase* cmd = GetConnessione();
        if (cmd &&
            cmd->OpenQuery(QStringLiteral("SELECT TIPO_MACCHINA, DISPOSIZIONE_MACCHINA, TRATTAMENTO_MACCHINA "
                                          "FROM OFFERTE_RIGHE WHERE IDOFFERRIGHE = ?"),
                           {IDOfferRighe}) &&
            cmd->HasRow()) {
            Lettura l(*cmd);
            const int tipo = l.n<int>(1), disposizione = l.n<int>(2), trattamento = l.n<int>(3);
            if (!l.ok()) return l.rifiuta(QStringLiteral("OFFERTE_RIGHE"), IDOfferRighe);
            TIPO_MACCHINA = tipo;
            DISPOSIZIONE_MACCHINA = disposizione;
            TRATTAMENTO_MACCHINA = trattamento;
        }
    }
    return true;
}

bool COffer::LoadTestataOfferta(int idOffer, bool full) {
    RemoveAllSezioni();
    CDBCmdBase* cmd = GetConnessione();
    if (!cmd || !cmd->OpenQuery(rigaPerChiave(OfferRows::offerte().descrizione()), {idOffer})) return false;
    if (!cmd->HasRow()) {
        MessageBox(QStringLiteral("Error loading unit..."));
        return false;
    }
    StoredRow row(cmd->Rows());
    const unsigned mask = !ModoTemplate ? OfferRows::kLetturaCompleta | OfferRows::kLetturaOfferta
                          : full        ? unsigned(OfferRows::kLetturaCompleta)
                                        : 0u;
    if (!OfferRows::testata().load(*this, row, mask)) {
        fuoriScala(QStringLiteral("OFFERTE"), row.failedColumn(), row.failedValue(), idOffer);
        return false;
    }
    return true;
}

bool COffer::LoadRigheOfferta(int idOffer) {
    CDBCmdBase* cmd = GetConnessione();
    if (!cmd ||
        !cmd->OpenQuery(QStringLiteral("SELECT IDOFFERRIGHE, RIFERIMENTO, POSMACCHINA FROM OFFERTE_RIGHE "
                                       "WHERE IDOffer = ? ORDER BY POSMACCHINA"),
                        {idOffer}))
        return false;
    RigheOfferta.clear();
    for (; cmd->HasRow(); cmd->MoveNext()) {
        Lettura l(*cmd);
        const int key = l.n<int>(1), pos = l.n<int>(3);
        if (!l.ok()) return l.rifiuta(QStringLiteral("OFFERTE_RIGHE"), key);
        RigheOffertaS riga;
        riga.riferimento = cmd->GetText(2);
        riga.idOfferRighe = key;
        riga.posMacchina = pos;
        RigheOfferta.push_back(riga);
    }
    return true;
}

bool COffer::LoadRigaOfferta(int idOfferRighe) {
    CDBCmdBase* cmd = GetConnessione();
    RemoveAllSezioni();
    SetCondizioniProgettoDefault();
    if (!cmd || !cmd->OpenQuery(rigaPerChiave(OfferRows::righe().descrizione()), {idOfferRighe}))
        return false;
    bool ok = true;
    if (!cmd->HasRow()) {
        // The unit's parameters are still loaded below; the load fails.
        MessageBox(QStringLiteral("Problemi nel caricamento dell'offerta"));
        ok = false;
    } else {
        // A template unit keeps the texts of the offer it is loaded into.
        StoredRow row(cmd->Rows());
        if (!OfferRows::riga().load(*this, row, ModoTemplate ? 0u : unsigned(OfferRows::kLetturaOfferta))) {
            fuoriScala(QStringLiteral("OFFERTE_RIGHE"), row.failedColumn(), row.failedValue(), idOfferRighe);
            return false;
        }
        PressioneAria = 101325.0 * std::pow(288.15 / (288.15 - 0.0065 * ALTITUDINE), -5.25588);
        VelgasRip =
            (Alt1Rip > 0 && Base1Rip > 0) ? Portatarip / (double(Alt1Rip) * Base1Rip / 1e6) / 3600.0 : 0;
        IDOfferRighe = idOfferRighe;
        // A row without design conditions takes the defaults of the loaded
        // unit, with both summer flows at its air flow.
        if (row.isNull("TEMPESTESTERNA")) {
            SetCondizioniProgettoDefault();
            CALCOLOPOST2 = 0;
            CALCOLOREC = 1;
            CALCOLOPOST = 1;
            VERIFICAPOST = 0;
            VERIFICAFREDDA = 0;
            PORTESTESTERNA = PORTESTRICIR = Portata;
            TLINFREDDAVER = TLINCALDAVER = 45;
        }
        // Without a stored place the configured one.
        if (row.isNull("TEMPDRYSUM") || COUNTRY == -1 || PLACE == -1 || TEMPDRYSUM == -99)
            LoadCondizioniASHRAE();

        // A template unit carries no additional prices or glossary items; the
        // lists of a unit loaded before are not this unit's.
        if (ModoTemplate) {
            PrezziExtra.clear();
            VociGlossario.clear();
        }
        ok = ModoTemplate ? true : loadExtra(*cmd, idOfferRighe);
    }
    if (!loadRegolazione(idOfferRighe)) return false;
    // The limits of this row's transport kind first: the module length is
    // chosen from them, not from the limits of the unit loaded before.
    SetLimitiModuli(TIPOTRASPORTO);
    ScegliLunghezzaMaxModulo();
    SetCaratteristichePannelli();
    LoadMoltiplicatore();
    LoadComponentiStruttura();
    if (LoadSetParametri() < 0) {
        ParametriCalcolo.clear();
        MessageBox(QStringLiteral("Problemi nel caricamento dei parametri dell'offerta."));
    }
    StoreDimensioniRiferimento();
    CheckDimensioniModificate();
    return ok;
}

bool COffer::loadExtra(CDBCmdBase& cmd, int idOfferRighe) {
    PrezziExtra.clear();
    if (leggiRigheUnita(cmd, OfferRows::prezziExtra(), idOfferRighe,
                        [&](const PrezzoExtra& p) { PrezziExtra.push_back(p); }) != EsitoLettura::Letta)
        return false;
    VociGlossario.clear();
    return leggiRigheUnita(cmd, OfferRows::glossario(), idOfferRighe, [&](const VoceGlossario& v) {
               VociGlossario.push_back(v);
           }) == EsitoLettura::Letta;
}

bool COffer::loadRegolazione(int idOfferRighe) {
    // A unit row without controls has no controls options (those of a unit
    // loaded before are not its own).
    if (!REGOLAZIONE) {
        OpzioniRegolazione.clear();
        return true;
    }
    if (ModoTemplate && !DatabaseTest) return true;
    OpzioniRegolazione.clear();
    CDBCmdBase* cmd = GetConnessione();
    if (!cmd) return false;
    bool first = true;
    // Every stored record comes back, an unset list's too: the controls
    // sheet stores one record per list (all of them unset on product line 1)
    // and the unit keeps its controls with them.
    const EsitoLettura esito =
        leggiRigheUnita(*cmd, OfferRows::regolazione(), idOfferRighe, [&](const RigaOfferteRegolazione& r) {
            if (first) {
                IDTEMPLATE = r.idTemplate;
                IDTEMPLATERIGA = r.idTemplateRiga;
                first = false;
            }
            OpzioniRegolazione.push_back({r.idComboSelezione, r.idAccCombo, r.valCombinazione, r.disegno});
        });
    if (esito != EsitoLettura::Letta) return false;
    if (OpzioniRegolazione.empty()) {
        MessageBox(testo(29925, "The unit has controls but no controls options are stored."));
        REGOLAZIONE = 0;
    }
    return true;
}

bool COffer::LoadSezioniRiga() {
    CDBCmdBase* cmd = GetConnessione();
    if (!cmd || !cmd->OpenQuery(GetQuerySezioni(), {IDOfferRighe})) return false;
    // A unit row without any section row is not loaded (a row marked Crea
    // counts, though it makes no section).
    if (!cmd->HasRow()) return false;
    bool ok = true;
    const TabellaDi<RigaOffertaSezioni>& t = OfferRows::sezioni();
    std::vector<RigaOffertaSezioni> righe;
    for (; cmd->HasRow(); cmd->MoveNext()) {
        StoredRow row(cmd->Rows());
        RigaOffertaSezioni r;
        if (t.load(r, row)) {
            righe.push_back(r);
            continue;
        }
        fuoriScala(t.descrizione().nome(), row.failedColumn(), row.failedValue(), r.chiave);
        ok = false;
    }
    InCaricamento = true;
    const int posRipresa = PosRipresa;
    bool regolazioneExtra = false;
    // The sections made, each with the keys of the linked section rows
    // (Crea not 0) that its kind stored after its own row at its position.
    struct Caricata {
        CBaseSect* sezione;
        int posizione;
        std::vector<int> collegate;
    };
    std::vector<Caricata> caricate;
    for (const RigaOffertaSezioni& r : righe) {
        if (r.crea != 0) {
            if (!caricate.empty() && caricate.back().posizione == r.posizione &&
                r.chiave > caricate.back().sezione->IdSezOfferta)
                caricate.back().collegate.push_back(r.chiave);
            continue;
        }
        if (r.tipo == RegolazioneExtra->IdSezione) {
            RegolazioneExtra->IdSezOfferta = r.chiave;
            regolazioneExtra = true;
            continue;
        }
        CBaseSect* s = AddSezione(
            unsigned(r.tipo == SezRecuperatoreStatico && r.adiabatico ? SezRecuperatoreAdiabatico : r.tipo),
            -1);
        if (!s) {
            ok = false;
            continue;
        }
        s->IdSezOfferta = r.chiave;
        s->SetOnTop(r.onTop != 0);
        s->NOEUROVENT = r.noEurovent;
        s->CaricaAccessoriCatalogo();
        if (s->Gemella) s->Gemella->CaricaAccessoriCatalogo();
        caricate.push_back({s, r.posizione, {}});
    }
    UpdatePosizioniSezioni(false);
    if (posRipresa != -1) PosRipresa = posRipresa;
    db::Recordset opzioni;
    if (!opzioni.open(cmd->Session(), queryOpzioniUnita(), {IDOfferRighe})) {
        InCaricamento = false;
        return false;
    }
    // A section is handed its own option rows and then those of its linked
    // section rows, in key order.
    auto load = [&](CBaseSect* s, const std::vector<int>& collegate) {
        db::Recordset view = opzioni.clone();
        return FiltraOpzioniSezione(view, s->IdSezOfferta, collegate) &&
               s->LoadSezione(view, 0, s->IdSezOfferta);
    };
    for (const Caricata& c : caricate) {
        CBaseSect* s = c.sezione;
        // The machine first, as the unit row's load takes it: a stored
        // selection read after it is not cleared by it.
        s->SetMacchina(IDMacchina);
        if (!load(s, c.collegate)) ok = false;
        if (s->Gemella) {
            s->Gemella->IdSezOfferta = s->IdSezOfferta;
            if (!load(s->Gemella.get(), {})) ok = false;
        }
        s->SetMacchina(IDMacchina);
    }
    // A heat wheel or plate exchanger selects again and takes its stored
    // choice back, as its form does after a load, before the fans sum the
    // drops of their line; a run-around section takes its stored coils back.
    for (const Caricata& c : caricate) {
        RiprendiSelezioneCaricata(*c.sezione);
        RiprendiSelezioneStaticoCaricata(*c.sezione);
        RiprendiRigenerativoCaricato(*c.sezione);
    }
    RicalcolaBatterieCaricate(*this);
    // A fan keeps its choice but not its motor and price: it is taken again.
    RiprendiVentilatoriCaricati(*this);
    // The extra controls section's options, so that the next save writes them again.
    if (regolazioneExtra && !load(RegolazioneExtra.get(), {})) ok = false;
    InCaricamento = false;
    // Then the extra junctions and inspections, the upper-deck flags and the
    // section groups: the group search walks an upper-deck section's group
    // backwards, so it reads the flags.
    if (!LoadExtraGiunzioniIspezioni(*cmd, IDOfferRighe)) ok = false;
    AggiornaSezioniSopra();
    CaricaGruppiSezioni();
    // The sections' lengths as the fans' refresh leaves them.
    CalcLunghezzaMacchina();
    return ok;
}

bool COffer::LoadExtraGiunzioniIspezioni(CDBCmdBase& cmd, int idOfferRighe) {
    GiunzioniExtra.clear();
    IspezioniExtra.clear();
    // A stored position is 1-based; one that names no section of the kind is
    // skipped, and so is a row that does not fit (the load then fails).
    bool ok = true;
    auto leggi = [&](const TabellaDi<RigaPosizioneExtra>& t, int tipo, std::vector<CBaseSect*>& sezioni) {
        const EsitoLettura esito = leggiRigheUnita(
            cmd, t, idOfferRighe,
            [&](const RigaPosizioneExtra& r) {
                CBaseSect* s = r.posizione >= 1 ? GetSezione(r.posizione - 1) : nullptr;
                if (s && s->IdSezione == tipo) sezioni.push_back(s);
            },
            true);
        if (esito == EsitoLettura::FuoriScala) ok = false;
        return esito != EsitoLettura::QueryFallita;
    };
    if (!leggi(OfferRows::giunzioni(), SezGiunzione, GiunzioniExtra)) return false;
    if (!leggi(OfferRows::ispezioni(), SezIspezione, IspezioniExtra)) return false;
    UpdateIspezioni();
    return ok;
}

} // namespace zan
