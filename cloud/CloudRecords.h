#pragma once
// The rows of the cloud tables as the program holds them: a shared offer
// (REMOTEOFFERZan), a status event (STATUSIDREMOTEOFFER), a user (USERS) and
// a branch (BRANCHES); the keys, the text forms of dates and the readers of
// an entity's properties.
#include "platform/cloudstore/CloudStore.h"

#include <QDateTime>
#include <QString>

namespace zan {

class MyTable;

// A date and time with a validity status.
struct CloudDate {
    QDateTime value;   // local time, no zone conversion; null: the zero date
    bool valid = true; // false: the text could not be read
};

struct RemoteOfferInfo {
    QString rowKey; // the offer key
    QString cliente, nCommessa, riferimento, revisione, blobname;
    QString extraText;
    QString agenziaDest;
    int anno = 0;
    int numero = -1, idofferta = -1;
    QString agenzia;
    int idutente = -1;
    CloudDate dataoffer; // the zero date, valid
    QString dataofferText;
    double totale = 0.0;
    int nmacchine = -1; // an absent property reads as 1
    int ordine = 0;
    int shared = -1; // the user who holds the offer; -1 nobody
    QString OffertaS;
    int statoLavoro = 0; // an absent property reads as -1
    QString oneriAggiuntivi;
    int extraInt1 = -1, extraInt2 = -1;
};

struct RemoteUserInfo {
    QString rowKey;
    QString nomeutente, nomeutente2, nomeutente3;
    QString extraText;
    QString email;
    int idutente = -1;
    double moltprezzo = 1.0;
    int extraInt = 0;
    CloudDate lastconnect, lastdisconnect;
    bool attivo = false, connesso = false;
    QString agenzia;
    QString LocalVersion, VersionValuta;
    int iddistributore = -1;
    double KFactor = 1.0;
    double Discount = 0.0;
    QString cambiaAg;
    int profiloUtente = 0, eliminato = 0;
};

struct RemoteBranchInfo {
    QString code;
    QString cliente, cognome, nome, ditta, professione, via, telefono, cap, cellulare, citta, provincia, fax,
        email, stato;
    int idutente = -1;
    QString padre;
    QString agenzia;
    int iddistributore = 0;
    double KFactor = 0.0, Discount = 0.0;
    int profiloUtente = 0;

    void Reset() { *this = RemoteBranchInfo(); }
};

struct StatIDRemoteOfferInfo {
    QString codice; // "010001" lock and unlock, "010002" project added
    QString cliente, riferimento, nomeutente, messaggio;
    int idunivoco = 0; // offer number
    int idutente = 0;
    int status = 0; // 100 added, 101 lock, 102 unlock
    int anno = 0;
};

// ---- Keys -------------------------------------------------------------------
// "%s%05d%04d%06d%07d": agency, owner, year, number, offer id (26 characters).
QString OfferKey(const QString& agenzia, int idutente, int anno, int numero, int idofferta);
QString OfferKey(const RemoteOfferInfo& info);
// Reads agenzia, idutente, anno, numero and idofferta back from a key by
// position (a run missing from a short key reads as 0).
void SplitOfferKey(const QString& key, RemoteOfferInfo& out);
// "%s%04d%04d-%04d-%02d-%02dT%02d:%02d:%02d.%03d": code, offer number, year, UTC time of writing.
QString StatusRowKey(const StatIDRemoteOfferInfo& record, const QDateTime& utc);

// ---- Dates ------------------------------------------------------------------
// "%04d-%02d-%02dT%02d:%02d:%02dZ" of the date's fields as they stand.
QByteArray CloudDateText(const QDateTime& time);
// "T" replaced by a blank, "Z" removed, then read; `text` gets the text after
// the replacements. A text that cannot be read gives an invalid date.
CloudDate ReadCloudDate(const QByteArray& value, QString* text = nullptr);

// ---- Reading the current entity of a table object ---------------------------
// The properties of the current entity indexed by name. Text(name, utf8):
// UTF-8 decoded (the table's codec when it is no UTF-8) or plain bytes.
class EntityReader {
public:
    explicit EntityReader(const MyTable& table);
    bool Has(const QString& name) const;
    QString Text(const QString& name, bool utf8, const QString& absent = {}) const;
    int Int(const QString& name, int absent) const;
    double Double(const QString& name, double absent) const;
    CloudDate Date(const QString& name, const CloudDate& absent, QString* text = nullptr) const;

private:
    const MyTable& m_table;
};

// The record of the current entity alone (fields the row does not give
// back at their initial values; the key split included).
void ReadOfferRow(const MyTable& table, RemoteOfferInfo& out);
// The property fields of USERS with their defaults (an absent connection
// date: 1 January 1899 00:00:00); rowKey, agenzia and idutente are the caller's.
void ReadUserRow(const MyTable& table, RemoteUserInfo& out);
// The property fields of BRANCHES with their defaults (KFactor 4.0); code,
// agenzia and idutente are the caller's.
void ReadBranchRow(const MyTable& table, RemoteBranchInfo& out);

// Entities of the read-only tables as an administrator stores them (the
// tests and the demo seed the store with them).
cloudstore::Entity UserEntity(const QString& partitionKey, const RemoteUserInfo& user);
cloudstore::Entity BranchEntity(const QString& partitionKey, const RemoteBranchInfo& branch);

} // namespace zan
