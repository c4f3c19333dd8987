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
// The columns of the offer row and the unit row, with their load rules, are
// described once (offer/OfferRows.h); the kinds' own rows likewise
// (sections/framework/KindRows.h). Every stored number is read through the
// checked conversion: one that its field cannot hold refuses the load of
// its row with a message naming the column and the value.
#include "foundation/db/DBCmd.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "offer/OfferRows.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/KindRows.h"
#include "sections/framework/SectionTypes.h"

#include <QDate>
#include <cmath>
#include <limits>

namespace zan {

namespace {

QString testo(int id, const char* fallback) {
    const QString t = theTextTable.Text(id).trimmed();
    return t.isEmpty() ? QString::fromUtf8(fallback) : t;
}

double currencyValue(const COleCurrency& c) {
    return c.IsValid() ? double(c.Raw()) / COleCurrency::Scale : 0.0;
}

// A stored number that its field cannot hold: the row is not loaded, and
// the user is told which value it was.
void fuoriScala(const QString& tabella, const QString& colonna, const QVariant& valore, int chiave) {
    db::clearErrorInfo();
    MessageBox(QStringLiteral("The stored value %1 of %2.%3 (row %4) is out of range: the row is not loaded.")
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
    // A currency stored as a decimal number of units.
    COleCurrency valuta(int column) {
        const double v = n<double>(column, 0);
        const double scaled = std::round(v * COleCurrency::Scale);
        if (!(std::fabs(scaled) < 9.2e18)) {
            if (colonna_.isEmpty()) {
                colonna_ = cmd_.GetColumnName(column);
                valore_ = cmd_.GetValue(column);
            }
            return COleCurrency::Invalid();
        }
        return COleCurrency::FromRaw(std::int64_t(scaled));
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
    return QStringLiteral("SELECT IDSezOfferta, IDOfferRighe, IDSezione, Posizione, Crea, MoveOnTop, "
                          "IsRecAdiabatico, NOEUROVENT FROM offerta_sezioni WHERE IDOfferRighe = ? "
                          "ORDER BY Posizione, Crea ASC");
}

// ---- Save ------------------------------------------------------------------------------

bool COffer::insertOfferta(CDBCmdBase& cmd) {
    const RowTable<COffer>& t = OfferRows::testata();
    const int id =
        cmd.InsertAndGetMaxId(t.insertSql(OfferRows::kSoloCreazione), t.table(), QStringLiteral("IDOFFER"),
                              t.values(*this, OfferRows::kSoloCreazione));
    IDOffer = id;
    return id != -1;
}

bool COffer::updateTestata(CDBCmdBase& cmd) {
    const RowTable<COffer>& t = OfferRows::testata();
    QVariantList values = t.values(*this, OfferRows::kAggiornamento);
    values << IDOffer;
    return cmd.ExecuteSql(t.updateSql(OfferRows::kAggiornamento) + QStringLiteral(" WHERE IDOFFER = ?"),
                          values) &&
           cmd.Session().changes() == 1;
}

bool COffer::writeRiga(CDBCmdBase& cmd, bool insert) {
    // Every column the unit row save owns, with its value; the values are
    // bound as they stand (no text formatting of numbers).
    const RowTable<COffer>& t = OfferRows::riga();
    QVariantList values = t.values(*this);
    if (insert) {
        const int id =
            cmd.InsertAndGetMaxId(t.insertSql(), t.table(), QStringLiteral("IDOFFERRIGHE"), values);
        IDOfferRighe = id;
        return id != -1;
    }
    values << IDOfferRighe;
    if (!cmd.ExecuteSql(t.updateSql() + QStringLiteral(" WHERE IDOFFERRIGHE = ?"), values)) return false;
    return cmd.Session().changes() == 1;
}

bool COffer::deleteRigheSezioni(CDBCmdBase& cmd, int idOfferRighe, bool regolazione) {
    // The rows of the unit row that the save writes again.
    const QVariantList key = {idOfferRighe};
    for (const char* sql : {"DELETE FROM SEZIONE_ACCESSORI WHERE IDOFFERRIGHE = ?",
                            "DELETE FROM OFFERTA_SEZIONI WHERE IDOFFERRIGHE = ?",
                            "DELETE FROM EXTRA_PREZZI WHERE IDOFFERTA = ?",
                            "DELETE FROM [OFFERTE GLOSSARIO] WHERE IDSEZOFFERTA = ?",
                            "DELETE FROM EXTRA_GIUNZIONI WHERE IDOFFERRIGHE = ?",
                            "DELETE FROM EXTRA_ISPEZIONI WHERE IDOFFERRIGHE = ?"})
        if (!cmd.ExecuteSql(QString::fromLatin1(sql), key)) return false;
    return !regolazione ||
           cmd.ExecuteSql(QStringLiteral("DELETE FROM OFFERTE_REGOLAZIONE WHERE IDOFFERRIGHE = ?"), key);
}

bool COffer::saveSezioni(CDBCmdBase& cmd) {
    const QString insert =
        QStringLiteral("INSERT INTO OFFERTA_SEZIONI (IDOfferRighe, IDSezione, Posizione, Crea, "
                       "MoveOnTop, IsRecAdiabatico, NOEUROVENT) VALUES (?, ?, ?, 0, ?, ?, ?)");
    const int n = GetNumSezioni();
    for (int i = 0; i < n; ++i) {
        CBaseSect* s = GetSezione(i);
        const int key = cmd.InsertAndGetMaxId(
            insert, QStringLiteral("OFFERTA_SEZIONI"), QStringLiteral("IDSezOfferta"),
            {IDOfferRighe, s->IdSezione, i, s->OnTop ? 1 : 0,
             (s->IdSezione == SezRecuperatoreStatico && s->RecAdiabatico) ? 1 : 0, s->NOEUROVENT});
        if (key == -1) return false;
        if (!s->SaveSezione(IDOfferRighe, key, i, cmd)) return false;
        if (REGOLAZIONE && s->Gemella && s->Gemella->IdSezione != -1 &&
            !s->Gemella->SaveSezione(IDOfferRighe, key, i, cmd))
            return false;
    }
    if (REGOLAZIONE && RegolazioneExtra) {
        const int key =
            cmd.InsertAndGetMaxId(insert, QStringLiteral("OFFERTA_SEZIONI"), QStringLiteral("IDSezOfferta"),
                                  {IDOfferRighe, RegolazioneExtra->IdSezione, n, 0, 0, 0});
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
    for (const auto& e : PrezziExtra)
        if (!cmd.ExecuteSql(
                QStringLiteral("INSERT INTO EXTRA_PREZZI (DESCR, PREZZO, IDOFFERTA) VALUES (?, ?, ?)"),
                {e.descrizione.left(255), currencyValue(e.prezzo), IDOfferRighe}))
            return false;
    for (const auto& g : VociGlossario)
        if (!cmd.ExecuteSql(
                QStringLiteral("INSERT INTO [OFFERTE GLOSSARIO] (IDSEZOFFERTA, DESCR, PREZZO, GLOSSARIO, "
                               "SCONTO, NUMERO) VALUES (?, ?, ?, ?, ?, ?)"),
                {IDOfferRighe, g.descrizione.left(255), currencyValue(g.prezzo), g.glossario, g.sconto,
                 g.numero}))
            return false;
    for (CBaseSect* s : GiunzioniExtra)
        if (!cmd.ExecuteSql(
                QStringLiteral("INSERT INTO EXTRA_GIUNZIONI (IDOFFERRIGHE, POSIZIONE) VALUES (?, ?)"),
                {IDOfferRighe, s->GetPosizione()}))
            return false;
    for (CBaseSect* s : IspezioniExtra)
        if (!cmd.ExecuteSql(
                QStringLiteral("INSERT INTO EXTRA_ISPEZIONI (IDOFFERRIGHE, POSIZIONE) VALUES (?, ?)"),
                {IDOfferRighe, s->GetPosizione()}))
            return false;
    return true;
}

bool COffer::saveRegolazione(CDBCmdBase& cmd) {
    if (!REGOLAZIONE || OpzioniRegolazione.empty()) return true;
    for (const auto& o : OpzioniRegolazione)
        if (!cmd.ExecuteSql(
                QStringLiteral("INSERT INTO [OFFERTE_REGOLAZIONE] (IDOFFERRIGHE, IDTEMPLATE, IDTEMPLATERIGA, "
                               "IDCOMBOSELEZIONE, IDACCCOMBO, VALCOMBINAZIONE, DISEGNAACC) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                {IDOfferRighe, IDTEMPLATE, IDTEMPLATERIGA, o.idComboSelezione, o.idAccCombo,
                 o.valCombinazione, o.disegno}))
            return false;
    return true;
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
        int progr = 1;
        if (cmd.OpenQuery(QStringLiteral("SELECT MAX(PROGR) FROM OFFERTE WHERE ANNO = ?"), {ANNO}) &&
            cmd.HasRow()) {
            bool isNull = true;
            Lettura l(cmd);
            const short max = l.n<short>(1, 0, &isNull);
            if (!l.ok()) {
                cmd.CloseQuery();
                restore();
                return l.rifiuta(QStringLiteral("OFFERTE"), ANNO);
            }
            if (!isNull) progr = max + 1;
        }
        cmd.CloseQuery();
        if (progr > std::numeric_limits<short>::max()) {
            restore();
            MessageBox(testo(30000, "The year has no offer number left."));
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
    for (const char* sql : {"DELETE FROM OFFERTE_RIGHE WHERE IDOFFERRIGHE = ?",
                            "DELETE FROM SEZIONE_ACCESSORI WHERE IDOFFERRIGHE = ?",
                            "DELETE FROM OFFERTA_SEZIONI WHERE IDOFFERRIGHE = ?",
                            "DELETE FROM OFFERTE_REGOLAZIONE WHERE IDOFFERRIGHE = ?",
                            "DELETE FROM EXTRA_PREZZI WHERE IDOFFERTA = ?",
                            "DELETE FROM [OFFERTE GLOSSARIO] WHERE IDSEZOFFERTA = ?",
                            "DELETE FROM EXTRA_GIUNZIONI WHERE IDOFFERRIGHE = ?",
                            "DELETE FROM EXTRA_ISPEZIONI WHERE IDOFFERRIGHE = ?",
                            "DELETE FROM OFFERTA_PANNELLI WHERE IDOFFERRIGHE = ?",
                            "DELETE FROM OFFERTA_LAVORAZIONI_PANNELLI WHERE IDOFFERRIGHE = ?"})
        if (!cmd.ExecuteSql(QString::fromLatin1(sql), key)) return false;
    return DeleteKindRows(cmd, idOfferRighe);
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
    if (!cmd || !cmd->OpenQuery(QStringLiteral("SELECT * FROM OFFERTE WHERE IDOFFER = ?"), {idOffer}))
        return false;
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
    if (!cmd ||
        !cmd->OpenQuery(QStringLiteral("SELECT * FROM OFFERTE_RIGHE WHERE IDOFFERRIGHE = ?"), {idOfferRighe}))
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
    if (!cmd.OpenQuery(QStringLiteral("SELECT DESCR, PREZZO FROM EXTRA_PREZZI WHERE IDOFFERTA = ?"),
                       {idOfferRighe}))
        return false;
    for (; cmd.HasRow(); cmd.MoveNext()) {
        Lettura l(cmd);
        const COleCurrency prezzo = l.valuta(2);
        if (!l.ok()) return l.rifiuta(QStringLiteral("EXTRA_PREZZI"), idOfferRighe);
        PrezziExtra.push_back({cmd.GetText(1), prezzo});
    }
    VociGlossario.clear();
    if (!cmd.OpenQuery(QStringLiteral("SELECT IDSEZOFFERTA, DESCR, PREZZO, GLOSSARIO, SCONTO, NUMERO FROM "
                                      "[OFFERTE GLOSSARIO] WHERE IDSEZOFFERTA = ?"),
                       {idOfferRighe}))
        return false;
    for (; cmd.HasRow(); cmd.MoveNext()) {
        Lettura l(cmd);
        const COleCurrency prezzo = l.valuta(3);
        const short sconto = l.n<short>(5), numero = l.n<short>(6);
        if (!l.ok()) return l.rifiuta(QStringLiteral("OFFERTE GLOSSARIO"), idOfferRighe);
        VociGlossario.push_back({cmd.GetText(2), prezzo, sconto, numero, cmd.GetText(4)});
    }
    return true;
}

bool COffer::loadRegolazione(int idOfferRighe) {
    if (!REGOLAZIONE || (ModoTemplate && !DatabaseTest)) return true;
    OpzioniRegolazione.clear();
    CDBCmdBase* cmd = GetConnessione();
    if (!cmd || !cmd->OpenQuery(QStringLiteral("SELECT * FROM OFFERTE_REGOLAZIONE WHERE IDOFFERRIGHE = ?"),
                                {idOfferRighe}))
        return false;
    bool first = true;
    for (; cmd->HasRow(); cmd->MoveNext()) {
        Lettura l(*cmd);
        auto id = [&](int c) {
            bool isNull = true;
            const int v = l.n<int>(c, 0, &isNull);
            return (isNull || v < 1) ? -1 : v;
        };
        const int idTemplate = id(3), idTemplateRiga = id(4);
        opzioniRegolazione o{id(5), id(6), id(7), cmd->GetText(8).trimmed()};
        if (!l.ok()) return l.rifiuta(QStringLiteral("OFFERTE_REGOLAZIONE"), idOfferRighe);
        if (first) {
            IDTEMPLATE = idTemplate;
            IDTEMPLATERIGA = idTemplateRiga;
            first = false;
        }
        if (o.idComboSelezione != -1) OpzioniRegolazione.push_back(o);
    }
    if (OpzioniRegolazione.empty()) {
        MessageBox(testo(29925, "The unit has controls but no controls options are stored."));
        REGOLAZIONE = 0;
    }
    return true;
}

bool COffer::LoadSezioniRiga() {
    CDBCmdBase* cmd = GetConnessione();
    if (!cmd || !cmd->OpenQuery(GetQuerySezioni(), {IDOfferRighe})) return false;
    struct Riga {
        int key = 0, tipo = 0, onTop = 0, noEurovent = 0;
        short posizione = 0, crea = 0, adiabatico = 0;
    };
    // A unit row without any section row is not loaded (a row marked Crea
    // counts, though it makes no section).
    if (!cmd->HasRow()) return false;
    bool ok = true;
    std::vector<Riga> righe;
    for (; cmd->HasRow(); cmd->MoveNext()) {
        Lettura l(*cmd);
        Riga r;
        r.key = l.n<int>(1);
        r.tipo = l.n<int>(3);
        r.posizione = l.n<short>(4);
        r.crea = l.n<short>(5);
        r.onTop = l.n<int>(6);
        r.adiabatico = l.n<short>(7);
        r.noEurovent = l.n<int>(8);
        if (l.ok())
            righe.push_back(r);
        else
            ok = l.rifiuta(QStringLiteral("OFFERTA_SEZIONI"), r.key);
    }
    InCaricamento = true;
    const int posRipresa = PosRipresa;
    bool regolazioneExtra = false;
    // The sections made, each with the keys of the linked section rows
    // (Crea not 0) that its kind stored after its own row at its position.
    struct Caricata {
        CBaseSect* sezione;
        short posizione;
        std::vector<int> collegate;
    };
    std::vector<Caricata> caricate;
    for (const Riga& r : righe) {
        if (r.crea != 0) {
            if (!caricate.empty() && caricate.back().posizione == r.posizione &&
                r.key > caricate.back().sezione->IdSezOfferta)
                caricate.back().collegate.push_back(r.key);
            continue;
        }
        if (r.tipo == RegolazioneExtra->IdSezione) {
            RegolazioneExtra->IdSezOfferta = r.key;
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
        s->IdSezOfferta = r.key;
        s->SetOnTop(r.onTop != 0);
        s->NOEUROVENT = r.noEurovent;
        s->CaricaAccessoriCatalogo();
        if (s->Gemella) s->Gemella->CaricaAccessoriCatalogo();
        caricate.push_back({s, r.posizione, {}});
    }
    UpdatePosizioniSezioni(false);
    if (posRipresa != -1) PosRipresa = posRipresa;
    db::Recordset opzioni;
    if (!opzioni.open(
            cmd->Session(),
            QStringLiteral(
                "SELECT IDAccessorio, IDValAccessorio, OFFERTA_SEZIONI.IDSezOfferta, "
                "SEZIONE_ACCESSORI.QtyAccessorio FROM OFFERTA_SEZIONI INNER JOIN "
                "SEZIONE_ACCESSORI ON OFFERTA_SEZIONI.IDSezOfferta = SEZIONE_ACCESSORI.IDSezOfferta "
                "WHERE OFFERTA_SEZIONI.IDOfferRighe = ? ORDER BY Posizione, "
                "OFFERTA_SEZIONI.IDSezOfferta, SEZIONE_ACCESSORI.IDSezAccessorio"),
            {IDOfferRighe})) {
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
        if (!load(s, c.collegate)) ok = false;
        if (s->Gemella) {
            s->Gemella->IdSezOfferta = s->IdSezOfferta;
            if (!load(s->Gemella.get(), {})) ok = false;
        }
        s->SetMacchina(IDMacchina);
    }
    // The extra controls section's options, so that the next save writes them again.
    if (regolazioneExtra && !load(RegolazioneExtra.get(), {})) ok = false;
    InCaricamento = false;
    // Then the extra junctions and inspections, the upper-deck flags and the
    // section groups: the group search walks an upper-deck section's group
    // backwards, so it reads the flags.
    if (!LoadExtraGiunzioniIspezioni(*cmd, IDOfferRighe)) ok = false;
    AggiornaSezioniSopra();
    CaricaGruppiSezioni();
    return ok;
}

bool COffer::LoadExtraGiunzioniIspezioni(CDBCmdBase& cmd, int idOfferRighe) {
    GiunzioniExtra.clear();
    IspezioniExtra.clear();
    if (!cmd.OpenQuery(QStringLiteral("SELECT * FROM EXTRA_GIUNZIONI WHERE IDOFFERRIGHE = ?"),
                       {idOfferRighe}))
        return false;
    // A stored position is 1-based; one that names no section is skipped.
    auto sezione = [&](int tipo, const char* tabella, bool& ok) -> CBaseSect* {
        Lettura l(cmd);
        const int p = l.n<int>(3);
        if (!l.ok()) ok = l.rifiuta(QString::fromLatin1(tabella), idOfferRighe);
        CBaseSect* s = p >= 1 ? GetSezione(p - 1) : nullptr;
        return s && s->IdSezione == tipo ? s : nullptr;
    };
    bool ok = true;
    for (; cmd.HasRow(); cmd.MoveNext())
        if (CBaseSect* s = sezione(SezGiunzione, "EXTRA_GIUNZIONI", ok)) GiunzioniExtra.push_back(s);
    if (!cmd.OpenQuery(QStringLiteral("SELECT * FROM EXTRA_ISPEZIONI WHERE IDOFFERRIGHE = ?"),
                       {idOfferRighe}))
        return false;
    for (; cmd.HasRow(); cmd.MoveNext())
        if (CBaseSect* s = sezione(SezIspezione, "EXTRA_ISPEZIONI", ok)) IspezioniExtra.push_back(s);
    UpdateIspezioni();
    return ok;
}

} // namespace zan
