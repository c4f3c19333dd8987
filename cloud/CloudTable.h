#pragma once
// The table and blob objects of the cloud store: each holds its account,
// key, table or container and the outcome of its last call, as the callers
// of the cloud manager use them. They run the calls through the storage
// service's REST client; a call returns 0 or the client's code and leaves
// its text readable (LastErrorText).
//
// A table object keeps the rows of its last query apart from its current
// entity: reading one entity (GetEntity) does not lose the rows, and
// SetCurrentRow(n) makes row n the current entity again.
//
// Neither object has a lock: one thread at a time.
#include "platform/cloudstore/CloudStore.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace zan {

// Where the store answers and how it is reached: installation settings
// ([Cloud] of Zan.ini), shared by every table and blob object of a manager.
struct CloudSettings {
    QString tableEndpoint; // empty: https://<account>.table.core.windows.net
    QString blobEndpoint;  // empty: https://<account>.blob.core.windows.net
    QString caFile;        // further trusted authorities (PEM); empty: the system's
    int connectTimeoutMs = 5000;
    int transferTimeoutMs = 120000;

    // [Cloud] TableEndpoint, BlobEndpoint, CAFile, ConnectTimeoutMs,
    // TransferTimeoutMs of $XDG_CONFIG_HOME/Zan/Zan.ini, then of Zan.ini in
    // the program's folder (the first that has a value).
    static CloudSettings FromInstallation(const QString& programFolder);
    // The client's endpoint for an account and key; `secure` false turns an
    // https endpoint into http (which the client refuses but on loopback).
    cloudstore::Endpoint EndpointFor(const QString& account, const QByteArray& key, bool secure) const;
};

// The pass phrase of the cloud credentials file, from the first of: the
// environment variable ZAN_CLOUD_PASSPHRASE, [Security] CloudPassPhrase of
// $XDG_CONFIG_HOME/Zan/Zan.ini, of Zan.ini in the program's folder. Empty
// when none is set. Never logged.
QByteArray CloudPassPhrase(const QString& programFolder);

// Codes of the refusals the table and blob objects make themselves, before
// any request goes out (the client's own codes are 1 to 99 and 400 to 599).
// Each comes with a text in LastErrorText.
constexpr int kCloudRowOutOfRange = 201;   // "Row index out of range"
constexpr int kCloudSettingRefused = 202;  // a configuration name or value that is not supported
constexpr int kCloudNoEntity = 203;        // "No current entity"
constexpr int kCloudBadProperty = 204;     // a property without a name or of an unknown type
constexpr int kCloudBadName = 205;         // a table, account or container name the service refuses
constexpr int kCloudBadBlobName = 206;     // "Blob name is not a bare file name"
constexpr int kCloudLocalFileExists = 207; // the local file exists and replacing it is off
constexpr int kCloudNoLocalFile = 208;     // no local file set, or it cannot be read
constexpr int kCloudNoCredentials = 209;   // no account or no access key set
constexpr int kCloudBadKey = 210;          // an access key that is no base64 text

// The fallback decoder of texts read from the tables: Windows-1252.
class CNetCode {
public:
    QString Decode(const QByteArray& bytes) const;
};

class MyTable {
public:
    MyTable();
    // Secure transport on, account and key set, TLS 1.2 configured.
    MyTable(const QString& account, const QString& key, const CloudSettings& settings = {});
    virtual ~MyTable();
    MyTable(const MyTable&) = delete;
    MyTable& operator=(const MyTable&) = delete;

    // ---- The table roles -----------------------------------------------------
    // "SSLEnabledProtocols=TLS1.2" (TLS 1.2 or later is always required:
    // TLS1.2 and TLS1.3 are accepted and change nothing, older ones are
    // refused); "QueryString=$filter=..." (the filter of the next
    // QueryEntities; "%20" is read as a blank). Other names: refused.
    int Config(const QString& nameValue);
    // Lists the account's tables and calls OnTableListed for each.
    int ListTables();
    // The entity becomes the current entity.
    int GetEntity(const QString& partitionKey, const QString& rowKey);
    // Stores an empty entity with these keys (it becomes the current entity).
    int InsertEntity(const QString& partitionKey, const QString& rowKey);
    // Adds a property to the current entity (replacing one of that name);
    // type: the EdmType code (2, 3, 5, 7); value: its text.
    int AddProperty(const QString& name, int type, const QByteArray& value);
    // Writes the current entity back, only while the stored one is as it was
    // read (its ETag); another writer in between gives 412.
    int UpdateEntity();
    int DeleteEntity(const QString& partitionKey, const QString& rowKey);
    // Runs the configured filter on the table; the rows stay for RowCount
    // and SetCurrentRow.
    int QueryEntities();

    int SetTableName(const QString& name);
    int SetAccount(const QString& account);
    int SetAccessKey(const QString& key);
    int SetUseSSL(bool secure);
    QString TableName() const { return m_table; }
    QString Account() const { return m_account; }
    bool HasAccessKey() const { return !m_key.isEmpty(); }
    bool UseSSL() const { return m_secure; }
    void SetSettings(const CloudSettings& settings) { m_settings = settings; }

    int RowCount() const { return int(m_rows.size()); }
    // Row n (from 0) of the last query becomes the current entity.
    int SetCurrentRow(int n);
    QString RowKey() const { return m_current.rowKey; }
    int PropertyCount() const { return int(m_current.properties.size()); }
    QString PropertyName(int i) const;
    QByteArray PropertyValue(int i) const;
    const cloudstore::Entity& CurrentEntity() const { return m_current; }
    // The entity becomes the current entity, as a get would make it (the
    // readers' tests and the seeding of the read-only tables use it).
    void SetCurrentEntity(const cloudstore::Entity& entity) { m_current = entity; }
    // The filter of the next query, as configured ("%20" read as a blank).
    QString Filter() const { return m_filter; }

    int LastErrorCode() const { return m_lastStatus.code; }
    QString LastErrorText() const { return m_lastStatus.text; }
    const cloudstore::Status& LastStatus() const { return m_lastStatus; }

    // ---- The typed property writers ------------------------------------------
    int AddDoubleProperty(const char* name, double value); // "%.2f", type 3
    int AddIntProperty(const char* name, int value);       // "%d", type 5
    // Type 7, the text as UTF-8; an empty text adds nothing. A text whose
    // UTF-8 form exceeds 1023 bytes is refused (code -1, ErrorText set).
    int AddStringProperty(const char* name, QString text);

    // The UTF-8 form of text, at most 1023 bytes (cut before the character
    // that would not fit). A surrogate without its partner stands for no
    // character and is written as U+FFFD. Always 0.
    static int EncodeUtf8(const QString& text, QByteArray& out);
    // UTF-8 to UTF-16 with validation: 0 and out set; -1 for a null text; -2
    // for a malformed one (out unchanged): a lead byte 0x80 to 0xBF or above
    // 0xF7, a sequence cut short, a following byte out of 0x80 to 0xBF, a
    // surrogate code point or one above 0x10FFFF. An overlong form is read as
    // its code point. At most 1023 UTF-16 units are kept (never half a pair).
    static int DecodeUtf8(const char* text, QString& out);

    // The table-listed event: raises Ready when the name is exactly "REMOTEOFFERZan".
    virtual int OnTableListed(const QByteArray& tableName);

    bool Ready = false;
    QString ErrorText; // set by the typed property writers
    CNetCode Codec;

private:
    int Finish(const cloudstore::Status& status);
    cloudstore::TableClient Client() const;

    CloudSettings m_settings;
    QString m_account;
    QByteArray m_key;
    bool m_secure = false;
    QString m_table;
    QString m_filter;
    cloudstore::Entity m_current;
    std::vector<cloudstore::Entity> m_rows;
    cloudstore::Status m_lastStatus;
};

class MyBlob {
public:
    MyBlob();
    MyBlob(const MyBlob&) = delete;
    MyBlob& operator=(const MyBlob&) = delete;

    int Config(const QString& nameValue); // as MyTable::Config; no query
    // Stores the local file as the blob (creating or replacing it).
    int Upload(const QString& blobName);
    // Writes the blob into the local file (refused when it exists and
    // replacing is off).
    int Download(const QString& blobName);
    int DeleteBlob(const QString& blobName, int = 0);

    // A container name of the service: 3 to 63 lower-case letters, digits
    // and single hyphens, starting with a letter or digit; else refused.
    int SetContainer(const QString& container);
    int SetLocalFile(const QString& path);
    int SetOverwrite(bool replace);
    int SetAccount(const QString& account);
    int SetAccessKey(const QString& key);
    int SetUseSSL(bool secure);
    void SetSettings(const CloudSettings& settings) { m_settings = settings; }
    QString Container() const { return m_container; }
    QString Account() const { return m_account; }
    bool HasAccessKey() const { return !m_key.isEmpty(); }
    bool UseSSL() const { return m_secure; }

    int LastErrorCode() const { return m_lastStatus.code; }
    QString LastErrorText() const { return m_lastStatus.text; }
    const cloudstore::Status& LastStatus() const { return m_lastStatus; }

private:
    int Finish(const cloudstore::Status& status);

    CloudSettings m_settings;
    QString m_account;
    QByteArray m_key;
    bool m_secure = false;
    bool m_overwrite = false;
    QString m_container;
    QString m_localFile;
    cloudstore::Status m_lastStatus;
};

// "%.2f" of a finite value, as the C library writes it (rounded from the
// exact binary value) and without the locale's decimal comma.
QByteArray CloudDoubleText(double value);

// "Error [%i]: %s\n" with a code and a text.
QString CloudErrorText(int code, const QString& text);

} // namespace zan
