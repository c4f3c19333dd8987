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
#include "foundation/db/DBCmd.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/BaseSect.h"

#include <QDate>
#include <cmath>

namespace zan {

namespace {

QString testo(int id, const char* fallback) {
    const QString t = theTextTable.Text(id).trimmed();
    return t.isEmpty() ? QString::fromUtf8(fallback) : t;
}

// The section-kind tables and the column that holds the unit row key.
struct KindTable {
    const char* table;
    const char* unitKey;
};
constexpr KindTable kKindTables[] = {
    {"SEZIONE_BATTELETTRICA", "IDOFFER"},      {"SEZIONE_BATTERIE", "IDOFFER"},
    {"SEZIONE_BATTERIECOND", "IDOFFER"},       {"SEZIONE_BATTERIEEVAP", "IDOFFER"},
    {"SEZIONE_CAMEREMISCELA", "IDOFFERRIGHE"}, {"SEZIONE_RECUP_ROTATIVO", "IDOFFER"},
    {"SEZIONE_RECUP_STATICO", "IDOFFERRIGHE"}, {"SEZIONE_VENTILATORI", "IDOFFERRIGHE"},
    {"SEZIONE_PLENUM", "IDOFFERRIGHE"},        {"SEZIONE_UMIDVAPORE", "IDOFFER"},
    {"SEZIONE_BATTERIERECUPERO", "IDOFFER"},   {"SEZIONE_RECRIGENERATIVO", "IDOFFER"},
    {"SEZIONE_MULTIZONA", "IDOFFERRIGHE"},
};

double currencyValue(const COleCurrency& c) {
    return c.IsValid() ? double(c.Raw()) / COleCurrency::Scale : 0.0;
}
COleCurrency currencyFrom(double v) {
    return COleCurrency::FromRaw(std::llround(v * COleCurrency::Scale));
}

// The state a failed save restores.
struct Ripristino {
    int idOffer, idOfferRighe, posMacchina;
    short anno, progr;
    bool nuovaOfferta, nuovaRiga;
    std::vector<int> chiavi;
};

} // namespace

void COffer::SetDatabases(CDBCmdBase* offerte, CDBCmdBase* template_, CDBCmdBase* test) {
    conn_.offerte = offerte;
    conn_.template_ = template_;
    conn_.test = test;
}

CDBCmdBase* COffer::GetConnessione() const {
    if (DatabaseTest) return conn_.test;
    if (ModoTemplate) return conn_.template_;
    return conn_.offerte;
}

CDBCmdBase* COffer::connessioneDelete() const {
    return ModoTemplate ? conn_.template_ : conn_.offerte;
}

QString COffer::GetQuerySezioni() const {
    return QStringLiteral("SELECT IDSezOfferta, IDOfferRighe, IDSezione, Posizione, Crea, MoveOnTop, "
                          "IsRecAdiabatico, NOEUROVENT FROM offerta_sezioni WHERE IDOfferRighe = ? "
                          "ORDER BY Posizione, Crea ASC");
}

// ---- Save ------------------------------------------------------------------------------

bool COffer::insertOfferta(CDBCmdBase& cmd) {
    const int id = cmd.InsertAndGetMaxId(
        QStringLiteral(
            "INSERT INTO OFFERTE (DataOfferta, IDCliente, PROGR, Resa, IDRegione, VERSIONE, IDCOMPANY) "
            "VALUES (?, ?, ?, ?, ?, ?, ?)"),
        QStringLiteral("OFFERTE"), QStringLiteral("IDOFFER"),
        {DataOfferta.date().toString(Qt::ISODate), IDCliente, PROGR, Resa, IDRegione, 2, IdCompany});
    IDOffer = id;
    return id != -1;
}

bool COffer::updateTestata(CDBCmdBase& cmd) {
    return cmd.ExecuteSql(
               QStringLiteral(
                   "UPDATE OFFERTE SET ANNO = ?, Resa = ?, IDRegione = ?, VERSIONE = 2, CLIENTE = ?, "
                   "LOCALITA = ?, INCOPIAA = ?, RIFERIMENTO = ?, ATTENZIONE = ?, DataOfferta = ?, "
                   "OPER = ?, RIFERIMENTOSPV = ?, LOCKED = ?, EXPORT = ? WHERE IDOFFER = ?"),
               {ANNO, Resa, IDRegione, CLIENTE.left(80), Localita.left(80), InCopiaA.left(80),
                RiferimentoCliente.left(80), Attenzione.left(80), DataOfferta.date().toString(Qt::ISODate),
                NomeUtente.left(50), RiferimentoSpv.left(255), LOCKED, EXPORT, IDOffer}) &&
           cmd.Session().changes() == 1;
}

bool COffer::writeRiga(CDBCmdBase& cmd, bool insert) {
    // Every column the unit row save owns, with its value; the values are
    // bound as they stand (no text formatting of numbers).
    const std::vector<std::pair<const char*, QVariant>> cols = {
        {"IDMacchina", IDMacchina},
        {"IDOffer", IDOffer},
        {"VALIDITA", VALIDITA.left(80)},
        {"RIFERIMENTO", RIFERIMENTO.left(80)},
        {"CONSEGNA", CONSEGNA.left(80)},
        {"PAGAMENTO", PAGAMENTO.left(80)},
        {"GARANZIA", GARANZIA.left(80)},
        {"NOTE", NOTE},
        {"IDValuta", IDValuta},
        {"cambio", cambio},
        {"Portata", Portata},
        {"NumeroMacchina", NumeroMacchina},
        {"sigla", sigla},
        {"Base", Base},
        {"Altezza", Altezza},
        {"Alt1", Alt1},
        {"Base1", Base1},
        {"AltezzaMacchina", AltezzaMacchina},
        {"PosRipresa", PosRipresa},
        {"IDAhuRip", IDAhuRip},
        {"Portatarip", Portatarip},
        {"NumeroMacchinaRip", NumeroMacchinaRip},
        {"siglaRip", siglaRip},
        {"Baserip", Baserip},
        {"AltezzaRip", AltezzaRip},
        {"Alt1Rip", Alt1Rip},
        {"Base1Rip", Base1Rip},
        {"Verticale", Verticale ? 1 : 0},
        {"Zoomfactor", Zoomfactor},
        {"Rappyx", Rappyx},
        {"PrintScaledPrn", PrintScaledPrn ? 1 : 0},
        {"DrawXScaledPrn", DrawXScaledPrn ? 1 : 0},
        {"MatInterno", MatInterno},
        {"MatEsterno", MatEsterno},
        {"Isolante", Isolante},
        {"SpessorePannelli", SpessorePannelli},
        {"Costruzione", Costruzione},
        {"Viteria", Viteria},
        {"Tamponamenti", Tamponamenti},
        {"Serie", Serie},
        {"Moltiplicatore", Moltiplicatore},
        {"TRASPORTO", TRASPORTO.left(80)},
        {"Velgas", Velgas},
        {"VanoTecnico", VanoTecnico},
        {"Sconto", Sconto},
        {"NMACCHINE", NMACCHINE},
        {"POSMACCHINA", POSMACCHINA},
        {"ESECUZIONE", ESECUZIONE},
        {"Basamento", Basamento},
        {"latoispezione", latoispezione},
        {"latoattacchi", latoattacchi},
        {"AUTOGIUNZIONE", AUTOGIUNZIONE},
        {"matBacinella", matBacinella},
        {"IMBALLAGGIO", IMBALLAGGIO},
        {"PERCFILTRO", PERCFILTRO},
        {"IDSERIE", IDSERIE},
        {"TIPOEUROVENT", TIPOEUROVENT},
        {"SETPARAMETRI", SETPARAMETRI},
        {"ESECVANOTECNICO", ESECVANOTECNICO},
        {"TIPOTRASPORTO", TIPOTRASPORTO},
        {"PIEDINIREG", PIEDINIREG},
        {"TEMPESTESTERNA", TEMPESTESTERNA},
        {"UMESTESTERNA", UMESTESTERNA},
        {"PORTESTESTERNA", PORTESTESTERNA},
        {"TEMPESTRICIR", TEMPESTRICIR},
        {"UMESTRICIR", UMESTRICIR},
        {"PORTESTRICIR", PORTESTRICIR},
        {"TEMPINVESTERNA", TEMPINVESTERNA},
        {"UMINVESTERNA", UMINVESTERNA},
        {"PORTINVESTERNA", PORTINVESTERNA},
        {"TEMPINVRICIR", TEMPINVRICIR},
        {"UMINVRICIR", UMINVRICIR},
        {"PORTINVRICIR", PORTINVRICIR},
        {"CALCOLOPOST", CALCOLOPOST},
        {"CALCOLOREC", CALCOLOREC},
        {"VERIFICAPOST", VERIFICAPOST},
        {"CALCOLOPOST2", CALCOLOPOST2},
        {"TEMPPOST", TEMPPOST},
        {"POTPOST", POTPOST},
        {"TEMPPOST2", TEMPPOST2},
        {"POTPOST2", POTPOST2},
        {"VERIFICAFREDDA", VERIFICAFREDDA},
        {"TLINFREDDAVER", TLINFREDDAVER},
        {"TLINCALDAVER", TLINCALDAVER},
        {"TEMPUSCITAFREDDAVER", TEMPUSCITAFREDDAVER},
        {"CALCOLATRATTAMENTI", CALCOLATRATTAMENTI},
        {"PREZZOPREC", currencyValue(PREZZO_LISTINO)},
        {"STAMPASFP", STAMPASFP},
        {"LARGHEZZA_UTA", double(GetLarghezzaUta())},
        {"ALTEZZA_UTA", double(AltezzaMacchina)},
        {"LUNGHEZZA_UTA", double(LUNGHEZZA_UTA)},
        {"PESO_UTA", PESO_UTA},
        {"PREZZO_LISTINO", currencyValue(PREZZO_LISTINO)},
        {"SUP_PANNELLI", SUP_PANNELLI},
        {"ML_PROFILI", ML_PROFILI},
        {"ML_OMEGA", ML_OMEGA},
        {"PESO_CARPENTERIA", PESO_CARPENTERIA},
        {"ORE_UTA", ORE_UTA},
        {"ALTITUDINE", ALTITUDINE},
        {"ECO", ECO},
        {"GRUPPISEZIONI", GRUPPISEZIONI},
        {"TIPO_MACCHINA", TIPO_MACCHINA},
        {"DISPOSIZIONE_MACCHINA", DISPOSIZIONE_MACCHINA},
        {"TRATTAMENTO_MACCHINA", TRATTAMENTO_MACCHINA},
        {"REGOLAZIONE", REGOLAZIONE},
        {"IDTEMPLATE", IDTEMPLATE},
        {"IDTEMPLATERIGA", IDTEMPLATERIGA},
        {"VERSIONEOFFERTA", 1},
        {"TEMPDRYSUM", TEMPDRYSUM},
        {"TEMPWETSUM", TEMPWETSUM},
        {"TEMPDEWSUM", TEMPDEWSUM},
        {"COUNTRY", COUNTRY},
        {"PLACE", PLACE},
        {"PANNINOXJov", PANNINOXJov},
        {"CARPINOXJov", CARPINOXJov},
        {"TEMPWDRYSUM", TEMPWDRYSUM},
    };
    QStringList names, marks;
    QVariantList values;
    for (const auto& [name, value] : cols) {
        names << (insert ? QString::fromLatin1(name) : QString::fromLatin1(name) + QStringLiteral(" = ?"));
        marks << QStringLiteral("?");
        values << value;
    }
    if (insert) {
        const int id = cmd.InsertAndGetMaxId(
            QStringLiteral("INSERT INTO OFFERTE_RIGHE (%1) VALUES (%2)")
                .arg(names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
            QStringLiteral("OFFERTE_RIGHE"), QStringLiteral("IDOFFERRIGHE"), values);
        IDOfferRighe = id;
        return id != -1;
    }
    values << IDOfferRighe;
    if (!cmd.ExecuteSql(QStringLiteral("UPDATE OFFERTE_RIGHE SET %1 WHERE IDOFFERRIGHE = ?")
                            .arg(names.join(QStringLiteral(", "))),
                        values))
        return false;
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
    QVariantList keys;
    for (int i = 0; i < GetNumSezioni(); ++i) {
        CBaseSect* s = ListaSezioni[size_t(i)];
        const int key =
            cmd.InsertAndGetMaxId(insert, QStringLiteral("OFFERTA_SEZIONI"), QStringLiteral("IDSezOfferta"),
                                  {IDOfferRighe, s->IdSezione, i, s->OnTop ? 1 : 0,
                                   (s->IdSezione == 22 && s->RecAdiabatico) ? 1 : 0, s->NOEUROVENT});
        if (key == -1) return false;
        if (!s->SaveSezione(IDOfferRighe, key, i, cmd)) return false;
        if (REGOLAZIONE && s->Gemella && s->Gemella->IdSezione != -1 &&
            !s->Gemella->SaveSezione(IDOfferRighe, key, i, cmd))
            return false;
        keys << key;
    }
    if (REGOLAZIONE && RegolazioneExtra) {
        const int key =
            cmd.InsertAndGetMaxId(insert, QStringLiteral("OFFERTA_SEZIONI"), QStringLiteral("IDSezOfferta"),
                                  {IDOfferRighe, RegolazioneExtra->IdSezione, GetNumSezioni(), 0, 0, 0});
        if (key == -1 || !RegolazioneExtra->SaveSezione(IDOfferRighe, key, 0, cmd)) return false;
        keys << key;
    }
    // Rows of the kind tables under this unit row that belong to no section
    // of the unit any more (removed sections) are dropped.
    QStringList marks;
    for (int i = 0; i < keys.size(); ++i)
        marks << QStringLiteral("?");
    for (const auto& k : kKindTables) {
        if (!cmd.Session().hasTable(QString::fromLatin1(k.table))) continue;
        QVariantList params = {IDOfferRighe};
        params << keys;
        const QString sql = QStringLiteral("DELETE FROM %1 WHERE %2 = ?%3")
                                .arg(QString::fromLatin1(k.table), QString::fromLatin1(k.unitKey),
                                     keys.isEmpty() ? QString()
                                                    : QStringLiteral(" AND IDSEZOFFERTA NOT IN (%1)")
                                                          .arg(marks.join(QStringLiteral(", "))));
        if (!cmd.ExecuteSql(sql, params)) return false;
    }
    return true;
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
    for (CBaseSect* s : ListaSezioni)
        r.chiavi.push_back(s->IdSezOfferta);
    auto restore = [&]() {
        IDOffer = r.idOffer;
        IDOfferRighe = r.idOfferRighe;
        POSMACCHINA = r.posMacchina;
        ANNO = r.anno;
        PROGR = r.progr;
        NuovaOfferta = r.nuovaOfferta;
        NuovaRiga = r.nuovaRiga;
        for (size_t i = 0; i < ListaSezioni.size() && i < r.chiavi.size(); ++i)
            ListaSezioni[i]->IdSezOfferta = r.chiavi[i];
    };

    if (NuovaOfferta) {
        ANNO = short(QDate::currentDate().year());
        int progr = 1;
        if (cmd.OpenQuery(QStringLiteral("SELECT MAX(PROGR) FROM OFFERTE WHERE ANNO = ?"), {ANNO}) &&
            cmd.HasRow()) {
            bool isNull = true;
            const int max = cmd.GetInt(1, &isNull);
            if (!isNull) progr = max + 1;
        }
        cmd.CloseQuery();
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
    if (NuovaOfferta && !insertOfferta(cmd)) return abort(testo(30000, "The offer row could not be written."));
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
    for (const auto& k : kKindTables) {
        if (!cmd.Session().hasTable(QString::fromLatin1(k.table))) continue;
        if (!cmd.ExecuteSql(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                                .arg(QString::fromLatin1(k.table), QString::fromLatin1(k.unitKey)),
                            key))
            return false;
    }
    return true;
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
                QStringLiteral("SELECT POSMACCHINA FROM OFFERTE_RIGHE WHERE IDOFFERRIGHE = ? AND IDOFFER = ?"),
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
    if (ModoTemplate) {
        CDBCmdBase* cmd = GetConnessione();
        if (cmd &&
            cmd->OpenQuery(QStringLiteral("SELECT TIPO_MACCHINA, DISPOSIZIONE_MACCHINA, TRATTAMENTO_MACCHINA "
                                          "FROM OFFERTE_RIGHE WHERE IDOFFERRIGHE = ?"),
                           {IDOfferRighe}) &&
            cmd->HasRow()) {
            TIPO_MACCHINA = cmd->GetInt(1);
            DISPOSIZIONE_MACCHINA = cmd->GetInt(2);
            TRATTAMENTO_MACCHINA = cmd->GetInt(3);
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
    const db::Recordset& rs = cmd->Rows();
    auto txt = [&](const char* c) { return rs.toText(rs.fieldNumber(QString::fromLatin1(c))); };
    auto num = [&](const char* c, int dflt) {
        bool isNull = true;
        const int v = rs.toInt(rs.fieldNumber(QString::fromLatin1(c)), &isNull);
        return isNull ? dflt : v;
    };
    const QDateTime data(QDate::fromString(txt("DataOfferta").left(10), Qt::ISODate), QTime(0, 0));
    if (!ModoTemplate) {
        DataOfferta = data;
        CLIENTE = txt("CLIENTE");
        Localita = txt("LOCALITA");
        RiferimentoCliente = txt("RIFERIMENTO");
        Attenzione = txt("ATTENZIONE");
        InCopiaA = txt("INCOPIAA");
        ANNO = short(num("ANNO", -1));
        PROGR = short(num("PROGR", -1));
        Resa = short(num("Resa", 1));
        IDRegione = num("IDRegione", -1);
        RiferimentoSpv = txt("RIFERIMENTOSPV");
    } else if (full) {
        DataOfferta = data;
        CLIENTE = txt("CLIENTE");
        RiferimentoCliente = txt("RIFERIMENTO");
        ANNO = short(num("ANNO", -1));
        PROGR = short(num("PROGR", -1));
    }
    IDCliente = num("IDCliente", 0);
    VERSIONE = short(num("VERSIONE", 0));
    bool originNull = true;
    rs.toText(rs.fieldNumber(QStringLiteral("ORIGINEUTENTE")), &originNull);
    OrigineUtente = originNull ? QString() : txt("ORIGINEUTENTE");
    OrigineAnno = short(originNull ? 0 : num("ORIGINEANNO", 0));
    OrigineProgr = short(originNull ? 0 : num("ORIGINEPROGR", 0));
    OrigineFile = originNull ? QString() : txt("ORIGINEFILE");
    EXPORT = num("EXPORT", -1);
    LOCKED = num("LOCKED", -1);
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
    for (; cmd->HasRow(); cmd->MoveNext())
        RigheOfferta.push_back({cmd->GetText(2), cmd->GetInt(1), cmd->GetInt(3)});
    return true;
}

bool COffer::LoadRigaOfferta(int idOfferRighe) {
    CDBCmdBase* cmd = GetConnessione();
    RemoveAllSezioni();
    if (!cmd ||
        !cmd->OpenQuery(QStringLiteral("SELECT * FROM OFFERTE_RIGHE WHERE IDOFFERRIGHE = ?"), {idOfferRighe}))
        return false;
    if (!cmd->HasRow()) {
        MessageBox(QStringLiteral("Problemi nel caricamento dell'offerta"));
        return false;
    }
    const db::Recordset& rs = cmd->Rows();
    auto col = [&](const char* c) { return rs.fieldNumber(QString::fromLatin1(c)); };
    auto isNull = [&](const char* c) { return rs.isNull(col(c)); };
    auto i = [&](const char* c) { return rs.toInt(col(c)); };
    auto d = [&](const char* c) { return rs.toDouble(col(c)); };
    auto t = [&](const char* c) { return rs.toText(col(c)); };

    IDMacchina = i("IDMacchina");
    RIFERIMENTO = t("RIFERIMENTO");
    if (!ModoTemplate) {
        VALIDITA = t("VALIDITA");
        CONSEGNA = t("CONSEGNA");
        PAGAMENTO = t("PAGAMENTO");
        GARANZIA = t("GARANZIA");
        NOTE = t("NOTE");
        TRASPORTO = t("TRASPORTO");
    }
    IDValuta = i("IDValuta");
    cambio = d("cambio");
    Portata = i("Portata");
    NumeroMacchina = i("NumeroMacchina");
    sigla = t("sigla");
    Base = short(i("Base"));
    Altezza = short(i("Altezza"));
    Alt1 = short(i("Alt1"));
    Base1 = short(i("Base1"));
    AltezzaMacchina = i("AltezzaMacchina");
    PosRipresa = isNull("PosRipresa") ? -1 : i("PosRipresa");
    IDAhuRip = i("IDAhuRip");
    Portatarip = i("Portatarip");
    NumeroMacchinaRip = i("NumeroMacchinaRip");
    siglaRip = t("siglaRip");
    Baserip = short(i("Baserip"));
    AltezzaRip = short(i("AltezzaRip"));
    Alt1Rip = short(i("Alt1Rip"));
    Base1Rip = short(i("Base1Rip"));
    Verticale = i("Verticale") != 0;
    Zoomfactor = i("Zoomfactor");
    if (Zoomfactor < 1 || Zoomfactor > 100) Zoomfactor = 100;
    Rappyx = d("Rappyx");
    if (Rappyx <= 0) Rappyx = 1;
    PrintScaledPrn = i("PrintScaledPrn") != 0;
    DrawXScaledPrn = i("DrawXScaledPrn") != 0;
    MatInterno = short(i("MatInterno"));
    MatEsterno = short(i("MatEsterno"));
    Isolante = short(i("Isolante"));
    SpessorePannelli = short(i("SpessorePannelli"));
    Costruzione = short(i("Costruzione"));
    Viteria = short(i("Viteria"));
    Tamponamenti = short(i("Tamponamenti"));
    Serie = short(i("Serie"));
    Moltiplicatore = isNull("Moltiplicatore") ? 1.0 : d("Moltiplicatore");
    Velgas = d("Velgas");
    VanoTecnico = short(i("VanoTecnico"));
    Sconto = d("Sconto");
    NMACCHINE = short(i("NMACCHINE"));
    POSMACCHINA = std::max(1, i("POSMACCHINA"));
    ESECUZIONE = short(i("ESECUZIONE"));
    Basamento = isNull("Basamento") ? 0 : i("Basamento");
    if (isNull("latoispezione")) {
        latoispezione = latoattacchi = 0;
    } else {
        latoispezione = i("latoispezione");
        latoattacchi = i("latoattacchi");
    }
    AUTOGIUNZIONE = isNull("AUTOGIUNZIONE") ? 1 : i("AUTOGIUNZIONE");
    // A stored drain-pan material below 1 (or none) is the default material 2;
    // every stored material, 1 included, loads as it was saved.
    matBacinella = short((isNull("matBacinella") || i("matBacinella") < 1) ? 2 : i("matBacinella"));
    IMBALLAGGIO = isNull("IMBALLAGGIO") ? 1 : i("IMBALLAGGIO");
    PERCFILTRO = (isNull("PERCFILTRO") || d("PERCFILTRO") == 0) ? 1.0 : d("PERCFILTRO");
    IDSERIE = (isNull("IDSERIE") || i("IDSERIE") > 9 || i("IDSERIE") < 1) ? 1 : i("IDSERIE");
    TIPOEUROVENT = isNull("TIPOEUROVENT") ? 0 : i("TIPOEUROVENT");
    SETPARAMETRI = short((isNull("SETPARAMETRI") || i("SETPARAMETRI") == 0) ? 1 : i("SETPARAMETRI"));
    {
        const int v = i("ESECVANOTECNICO");
        if (isNull("ESECVANOTECNICO") || v < 1)
            ESECVANOTECNICO = 2;
        else if (GetLineaProdotto() != 2 && v == 1)
            ESECVANOTECNICO = 3;
        else
            ESECVANOTECNICO = short(v);
    }
    TIPOTRASPORTO = short((isNull("TIPOTRASPORTO") || i("TIPOTRASPORTO") < 1) ? 1 : i("TIPOTRASPORTO"));
    PIEDINIREG = isNull("PIEDINIREG") ? 0 : (i("PIEDINIREG") != 0 ? 1 : 0);
    if (isNull("TEMPESTESTERNA")) {
        CALCOLOPOST2 = 0;
        CALCOLOREC = 1;
        CALCOLOPOST = 1;
        VERIFICAPOST = 0;
        VERIFICAFREDDA = 0;
        PORTESTESTERNA = PORTESTRICIR = Portata;
        TLINFREDDAVER = TLINCALDAVER = 45;
    } else {
        TEMPESTESTERNA = d("TEMPESTESTERNA");
        UMESTESTERNA = d("UMESTESTERNA");
        PORTESTESTERNA = d("PORTESTESTERNA");
        TEMPESTRICIR = d("TEMPESTRICIR");
        UMESTRICIR = d("UMESTRICIR");
        PORTESTRICIR = d("PORTESTRICIR");
        TEMPINVESTERNA = d("TEMPINVESTERNA");
        UMINVESTERNA = d("UMINVESTERNA");
        PORTINVESTERNA = d("PORTINVESTERNA");
        TEMPINVRICIR = d("TEMPINVRICIR");
        UMINVRICIR = d("UMINVRICIR");
        PORTINVRICIR = d("PORTINVRICIR");
        CALCOLOPOST = i("CALCOLOPOST");
        CALCOLOREC = i("CALCOLOREC");
        VERIFICAPOST = i("VERIFICAPOST");
        CALCOLOPOST2 = i("CALCOLOPOST2");
        TEMPPOST = d("TEMPPOST");
        POTPOST = d("POTPOST");
        TEMPPOST2 = d("TEMPPOST2");
        POTPOST2 = d("POTPOST2");
        VERIFICAFREDDA = i("VERIFICAFREDDA");
        TLINFREDDAVER = d("TLINFREDDAVER");
        TLINCALDAVER = d("TLINCALDAVER");
        TEMPUSCITAFREDDAVER = d("TEMPUSCITAFREDDAVER");
        CALCOLATRATTAMENTI = int(d("CALCOLATRATTAMENTI"));
    }
    STAMPASFP = (isNull("STAMPASFP") || i("STAMPASFP") < 1) ? 2 : i("STAMPASFP");
    // The unit's sizes, weight, price and hours are stored for reports and
    // lists only: a loaded unit is computed and priced again.
    ALTITUDINE = isNull("ALTITUDINE") ? 0 : d("ALTITUDINE");
    PressioneAria = 101325.0 * std::pow(288.15 / (288.15 - 0.0065 * ALTITUDINE), -5.25588);
    ECO = isNull("ECO") ? 0 : (i("ECO") >= 1 ? 1 : 0);
    GRUPPISEZIONI = GetLineaProdotto() == 2 && i("GRUPPISEZIONI") >= 1 ? 1 : 0;
    REGOLAZIONE = (isNull("REGOLAZIONE") || i("REGOLAZIONE") < 1) ? 0 : 1;
    IDTEMPLATE = (isNull("IDTEMPLATE") || i("IDTEMPLATE") < 1) ? -1 : i("IDTEMPLATE");
    IDTEMPLATERIGA = (isNull("IDTEMPLATERIGA") || i("IDTEMPLATERIGA") < 1) ? -1 : i("IDTEMPLATERIGA");
    VERSIONEOFFERTA = (isNull("VERSIONEOFFERTA") || i("VERSIONEOFFERTA") < 1) ? 0 : i("VERSIONEOFFERTA");
    if (!isNull("TEMPDRYSUM")) {
        COUNTRY = (isNull("COUNTRY") || d("COUNTRY") == 0) ? -1 : int(d("COUNTRY"));
        PLACE = (isNull("PLACE") || d("PLACE") == 0) ? -1 : int(d("PLACE"));
        TEMPDRYSUM = d("TEMPDRYSUM");
        if (TEMPDRYSUM == 0 && PLACE < 1) TEMPDRYSUM = -99;
        TEMPWETSUM = isNull("TEMPWETSUM") ? -99 : d("TEMPWETSUM");
        TEMPDEWSUM = isNull("TEMPDEWSUM") ? -99 : d("TEMPDEWSUM");
        TEMPWDRYSUM = isNull("TEMPWDRYSUM") ? -99 : d("TEMPWDRYSUM");
    }
    const bool jov = GetLineaProdotto() == 2;
    PANNINOXJov = jov && i("PANNINOXJov") == 1 ? 1 : 0;
    CARPINOXJov = jov && i("CARPINOXJov") == 1 ? 1 : 0;
    TIPO_MACCHINA = isNull("TIPO_MACCHINA") ? TIPO_MACCHINA : i("TIPO_MACCHINA");
    DISPOSIZIONE_MACCHINA =
        isNull("DISPOSIZIONE_MACCHINA") ? DISPOSIZIONE_MACCHINA : i("DISPOSIZIONE_MACCHINA");
    TRATTAMENTO_MACCHINA = isNull("TRATTAMENTO_MACCHINA") ? TRATTAMENTO_MACCHINA : i("TRATTAMENTO_MACCHINA");
    VelgasRip = (Alt1Rip > 0 && Base1Rip > 0) ? Portatarip / (double(Alt1Rip) * Base1Rip / 1e6) / 3600.0 : 0;
    IDOfferRighe = idOfferRighe;

    LunghezzaMaxModulo = LarghezzaSogliaModulo < GetBase(99) + GetSpessorePareti(-1)
                             ? LunghezzaMaxModuloLargo
                             : LunghezzaMaxModuloStretto;
    // A template unit carries no additional prices or glossary items; the
    // lists of a unit loaded before are not this unit's.
    if (ModoTemplate) {
        PrezziExtra.clear();
        VociGlossario.clear();
    }
    bool ok = ModoTemplate ? true : loadExtra(*cmd, idOfferRighe);
    if (!loadRegolazione(idOfferRighe)) return false;
    SetLimitiModuli(TIPOTRASPORTO);
    return ok;
}

bool COffer::loadExtra(CDBCmdBase& cmd, int idOfferRighe) {
    PrezziExtra.clear();
    if (!cmd.OpenQuery(QStringLiteral("SELECT DESCR, PREZZO FROM EXTRA_PREZZI WHERE IDOFFERTA = ?"),
                       {idOfferRighe}))
        return false;
    for (; cmd.HasRow(); cmd.MoveNext())
        PrezziExtra.push_back({cmd.GetText(1), currencyFrom(cmd.GetDouble(2))});
    VociGlossario.clear();
    if (!cmd.OpenQuery(QStringLiteral("SELECT IDSEZOFFERTA, DESCR, PREZZO, GLOSSARIO, SCONTO, NUMERO FROM "
                                      "[OFFERTE GLOSSARIO] WHERE IDSEZOFFERTA = ?"),
                       {idOfferRighe}))
        return false;
    for (; cmd.HasRow(); cmd.MoveNext())
        VociGlossario.push_back({cmd.GetText(2), currencyFrom(cmd.GetDouble(3)), short(cmd.GetInt(5)),
                                 short(cmd.GetInt(6)), cmd.GetText(4)});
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
        auto id = [&](int c) {
            bool isNull = true;
            const int v = cmd->GetInt(c, &isNull);
            return (isNull || v < 1) ? -1 : v;
        };
        if (first) {
            IDTEMPLATE = id(3);
            IDTEMPLATERIGA = id(4);
            first = false;
        }
        opzioniRegolazione o{id(5), id(6), id(7), cmd->GetText(8).trimmed()};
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
        int key, tipo, onTop, adiabatico, noEurovent;
    };
    std::vector<Riga> righe;
    for (; cmd->HasRow(); cmd->MoveNext())
        righe.push_back({cmd->GetInt(1), cmd->GetInt(3), cmd->GetInt(6), cmd->GetInt(7), cmd->GetInt(8)});
    InCaricamento = true;
    const int posRipresa = PosRipresa;
    bool ok = true;
    bool regolazioneExtra = false;
    for (const Riga& r : righe) {
        if (r.tipo == RegolazioneExtra->IdSezione) {
            RegolazioneExtra->IdSezOfferta = r.key;
            regolazioneExtra = true;
            continue;
        }
        CBaseSect* s = AddSezione(unsigned(r.tipo == 22 && r.adiabatico ? 31 : r.tipo), -1);
        if (!s) {
            ok = false;
            continue;
        }
        s->IdSezOfferta = r.key;
        s->SetOnTop(r.onTop != 0);
        s->NOEUROVENT = r.noEurovent;
        s->CaricaAccessoriCatalogo();
        if (s->Gemella) s->Gemella->CaricaAccessoriCatalogo();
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
    auto load = [&](CBaseSect* s) {
        db::Recordset view = opzioni.clone();
        if (!view.setFilter(QStringLiteral("IDSezOfferta = %1").arg(s->IdSezOfferta))) return false;
        return s->LoadSezione(view, 0, s->IdSezOfferta);
    };
    for (CBaseSect* s : ListaSezioni) {
        if (!load(s)) ok = false;
        if (s->Gemella) {
            s->Gemella->IdSezOfferta = s->IdSezOfferta;
            if (!load(s->Gemella.get())) ok = false;
        }
        s->SetMacchina(IDMacchina);
    }
    // The extra controls section's options, so that the next save writes them again.
    if (regolazioneExtra && !load(RegolazioneExtra.get())) ok = false;
    InCaricamento = false;
    return ok && LoadExtraGiunzioniIspezioni(*cmd, IDOfferRighe);
}

bool COffer::LoadExtraGiunzioniIspezioni(CDBCmdBase& cmd, int idOfferRighe) {
    GiunzioniExtra.clear();
    IspezioniExtra.clear();
    if (!cmd.OpenQuery(QStringLiteral("SELECT * FROM EXTRA_GIUNZIONI WHERE IDOFFERRIGHE = ?"),
                       {idOfferRighe}))
        return false;
    for (; cmd.HasRow(); cmd.MoveNext())
        if (CBaseSect* s = GetSezione(cmd.GetInt(3) - 1); s && s->IdSezione == 25)
            GiunzioniExtra.push_back(s);
    if (!cmd.OpenQuery(QStringLiteral("SELECT * FROM EXTRA_ISPEZIONI WHERE IDOFFERRIGHE = ?"),
                       {idOfferRighe}))
        return false;
    for (; cmd.HasRow(); cmd.MoveNext())
        if (CBaseSect* s = GetSezione(cmd.GetInt(3) - 1); s && s->IdSezione == 26)
            IspezioniExtra.push_back(s);
    UpdateIspezioni();
    return true;
}

} // namespace zan
