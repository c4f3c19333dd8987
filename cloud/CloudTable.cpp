#include "cloud/CloudTable.h"

#include "platform/profile/Profile.h"
#include "platform/zip/Zip.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <charconv>
#include <cmath>

namespace zan {

namespace {

constexpr int kMaxUtf8Bytes = 1023;    // a string value's UTF-8 form
constexpr int kMaxDecodedUnits = 1023; // a decoded text, in UTF-16 units

// The Zan.ini files of an installation, in the order they are asked: the
// user's, then the program folder's.
QStringList InstallationFiles(const QString& programFolder) {
    QStringList files{configFolder() + QLatin1String("/Zan.ini")};
    if (!programFolder.isEmpty()) files << programFolder + QLatin1String("/Zan.ini");
    return files;
}

// The value of [section] key in the first of those files that has one.
QString InstallationValue(const QString& programFolder, const QString& section, const QString& key) {
    for (const QString& path : InstallationFiles(programFolder)) {
        const Profile settings(path);
        const QString value = settings.GetProfileString(section, key).trimmed();
        if (!value.isEmpty()) return value;
    }
    return {};
}

int InstallationInt(const QString& programFolder, const QString& key, int fallback) {
    bool ok = false;
    const int value = InstallationValue(programFolder, QStringLiteral("Cloud"), key).toInt(&ok);
    return ok && value > 0 ? value : fallback;
}

// Appends the UTF-8 form of one code point.
void AppendUtf8(QByteArray& out, char32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// The UTF-8 form of text, cut before the first character that would take it
// beyond `limit` bytes (no limit when negative). A surrogate without its
// partner is written as U+FFFD: it stands for no character.
QByteArray Utf8Of(const QString& text, qsizetype limit) {
    QByteArray out;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = text[i].unicode();
        char32_t cp = u;
        if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(text[i + 1].unicode())) {
            cp = QChar::surrogateToUcs4(u, text[i + 1].unicode());
            ++i;
        } else if (QChar::isSurrogate(u)) {
            cp = 0xFFFD;
        }
        const int bytes = cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
        if (limit >= 0 && out.size() + bytes > limit) break;
        AppendUtf8(out, cp);
    }
    return out;
}

// Windows-1252 at 0x80 to 0x9F; the five bytes it leaves undefined map to
// the control character of the same number, as the system's converter does.
constexpr char16_t kCp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The service's rules: a table name is 3 to 63 letters and digits beginning
// with a letter; an account name 3 to 24 lower-case letters and digits.
bool IsTableName(const QString& name) {
    if (name.size() < 3 || name.size() > 63) return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !(digit && i > 0)) return false;
    }
    return true;
}

bool IsAccountName(const QString& name) {
    if (name.size() < 3 || name.size() > 24) return false;
    for (const QChar ch : name) {
        const char16_t c = ch.unicode();
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

bool IsContainerName(const QString& name) {
    if (name.size() < 3 || name.size() > 63) return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        if (c == '-') {
            // Every hyphen stands between two letters or digits.
            if (i == 0 || i + 1 == name.size() || name[i + 1] == QLatin1Char('-')) return false;
        } else if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) {
            return false;
        }
    }
    return true;
}

bool IsBase64Key(const QByteArray& key) {
    if (key.isEmpty()) return false;
    const auto decoded = QByteArray::fromBase64Encoding(key, QByteArray::AbortOnBase64DecodingErrors);
    return decoded.decodingStatus == QByteArray::Base64DecodingStatus::Ok && !decoded.decoded.isEmpty();
}

cloudstore::Status Refusal(int code, const QString& text) {
    cloudstore::Status status;
    status.code = code;
    status.text = text;
    return status;
}

// A configuration text split at its first "=": the name (trimmed) and the value.
void SplitSetting(const QString& nameValue, QString& name, QString& value) {
    const qsizetype eq = nameValue.indexOf(QLatin1Char('='));
    name = (eq < 0 ? nameValue : nameValue.left(eq)).trimmed();
    value = eq < 0 ? QString() : nameValue.mid(eq + 1);
}

// "SSLEnabledProtocols": the client always requires TLS 1.2 or later, so a
// list of those protocols is accepted and changes nothing; asking for an
// older one is refused.
cloudstore::Status TlsSetting(const QString& value) {
    const QStringList protocols =
        value.split(QRegularExpression(QStringLiteral("[,; ]+")), Qt::SkipEmptyParts);
    bool ok = !protocols.isEmpty();
    for (const QString& p : protocols)
        ok = ok && (p.compare(QLatin1String("TLS1.2"), Qt::CaseInsensitive) == 0 ||
                    p.compare(QLatin1String("TLS1.3"), Qt::CaseInsensitive) == 0);
    if (ok) return {};
    return Refusal(kCloudSettingRefused, QStringLiteral("Only TLS 1.2 or later is supported"));
}

} // namespace

// ---- Settings --------------------------------------------------------------

CloudSettings CloudSettings::FromInstallation(const QString& programFolder) {
    CloudSettings s;
    s.tableEndpoint =
        InstallationValue(programFolder, QStringLiteral("Cloud"), QStringLiteral("TableEndpoint"));
    s.blobEndpoint =
        InstallationValue(programFolder, QStringLiteral("Cloud"), QStringLiteral("BlobEndpoint"));
    s.caFile = InstallationValue(programFolder, QStringLiteral("Cloud"), QStringLiteral("CAFile"));
    s.connectTimeoutMs =
        InstallationInt(programFolder, QStringLiteral("ConnectTimeoutMs"), s.connectTimeoutMs);
    s.transferTimeoutMs =
        InstallationInt(programFolder, QStringLiteral("TransferTimeoutMs"), s.transferTimeoutMs);
    return s;
}

cloudstore::Endpoint CloudSettings::EndpointFor(const QString& account, const QByteArray& key,
                                                bool secure) const {
    cloudstore::Endpoint e = cloudstore::Endpoint::ForAccount(account, key);
    if (!tableEndpoint.isEmpty()) e.tableUrl = tableEndpoint;
    if (!blobEndpoint.isEmpty()) e.blobUrl = blobEndpoint;
    if (!secure) {
        for (QString* url : {&e.tableUrl, &e.blobUrl})
            if (url->startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
                *url = QLatin1String("http://") + url->mid(8);
    }
    e.caFile = caFile;
    e.connectTimeoutMs = connectTimeoutMs;
    e.transferTimeoutMs = transferTimeoutMs;
    return e;
}

QByteArray CloudPassPhrase(const QString& programFolder) {
    const QByteArray env = qgetenv("ZAN_CLOUD_PASSPHRASE");
    if (!env.isEmpty()) return env;
    for (const QString& path : InstallationFiles(programFolder)) {
        const Profile settings(path);
        const QString phrase =
            settings.GetProfileString(QStringLiteral("Security"), QStringLiteral("CloudPassPhrase"));
        if (!phrase.isEmpty()) return phrase.toUtf8();
    }
    return {};
}

QString CNetCode::Decode(const QByteArray& bytes) const {
    QString out;
    out.reserve(bytes.size());
    for (const char b : bytes) {
        const unsigned char c = static_cast<unsigned char>(b);
        out += QChar(c >= 0x80 && c < 0xA0 ? kCp1252High[c - 0x80] : char16_t(c));
    }
    return out;
}

QByteArray CloudDoubleText(double value) {
    char buffer[400]; // the longest finite double in "%.2f": 309 digits, sign, point, two decimals
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    return result.ec == std::errc() ? QByteArray(buffer, result.ptr - buffer) : QByteArray();
}

QString CloudErrorText(int code, const QString& text) {
    return QStringLiteral("Error [%1]: %2\n").arg(QString::number(code), text);
}

// ---- MyTable -----------------------------------------------------------------

MyTable::MyTable() = default;

MyTable::MyTable(const QString& account, const QString& key, const CloudSettings& settings)
    : m_settings(settings) {
    SetUseSSL(true);
    SetAccount(account);
    SetAccessKey(key);
    Config(QStringLiteral("SSLEnabledProtocols=TLS1.2"));
}

MyTable::~MyTable() = default;

int MyTable::Finish(const cloudstore::Status& status) {
    m_lastStatus = status;
    return status.code;
}

cloudstore::TableClient MyTable::Client() const {
    return cloudstore::TableClient(m_settings.EndpointFor(m_account, m_key, m_secure));
}

int MyTable::Config(const QString& nameValue) {
    QString name, value;
    SplitSetting(nameValue, name, value);
    if (name.compare(QLatin1String("SSLEnabledProtocols"), Qt::CaseInsensitive) == 0)
        return Finish(TlsSetting(value));
    if (name.compare(QLatin1String("QueryString"), Qt::CaseInsensitive) == 0) {
        const QLatin1String prefix("$filter=");
        if (!value.startsWith(prefix))
            return Finish(
                Refusal(kCloudSettingRefused, QStringLiteral("A query string must begin with $filter=")));
        // The callers write blanks as "%20"; the client encodes the whole query.
        m_filter = value.mid(prefix.size()).replace(QLatin1String("%20"), QLatin1String(" "));
        return Finish({});
    }
    return Finish(Refusal(kCloudSettingRefused, QStringLiteral("Unknown setting: %1").arg(name)));
}

// The refusal of a call that cannot be sent: no table, account or key.
static cloudstore::Status Unsendable(const QString& table, const QString& account, const QByteArray& key,
                                     bool needsTable) {
    if (account.isEmpty() || key.isEmpty())
        return Refusal(kCloudNoCredentials, QStringLiteral("No storage account or access key set"));
    if (needsTable && table.isEmpty()) return Refusal(kCloudBadName, QStringLiteral("No table name set"));
    return {};
}

int MyTable::ListTables() {
    const cloudstore::Status refused = Unsendable(m_table, m_account, m_key, false);
    if (!refused.ok()) return Finish(refused);
    std::vector<QString> names;
    const cloudstore::Status status = Client().ListTables(names);
    if (status.ok())
        for (const QString& name : names)
            OnTableListed(name.toUtf8());
    return Finish(status);
}

int MyTable::GetEntity(const QString& partitionKey, const QString& rowKey) {
    const cloudstore::Status refused = Unsendable(m_table, m_account, m_key, true);
    if (!refused.ok()) return Finish(refused);
    cloudstore::Entity entity;
    const cloudstore::Status status = Client().GetEntity(m_table, partitionKey, rowKey, entity);
    if (status.ok()) m_current = std::move(entity);
    return Finish(status);
}

int MyTable::InsertEntity(const QString& partitionKey, const QString& rowKey) {
    const cloudstore::Status refused = Unsendable(m_table, m_account, m_key, true);
    if (!refused.ok()) return Finish(refused);
    cloudstore::Entity entity;
    entity.partitionKey = partitionKey;
    entity.rowKey = rowKey;
    const cloudstore::Status status = Client().InsertEntity(m_table, entity);
    if (status.ok()) m_current = std::move(entity);
    return Finish(status);
}

int MyTable::AddProperty(const QString& name, int type, const QByteArray& value) {
    if (name.isEmpty()) return Finish(Refusal(kCloudBadProperty, QStringLiteral("A property needs a name")));
    const auto edm = static_cast<cloudstore::EdmType>(type);
    if (edm != cloudstore::EdmType::DateTime && edm != cloudstore::EdmType::Double &&
        edm != cloudstore::EdmType::Int32 && edm != cloudstore::EdmType::String)
        return Finish(Refusal(kCloudBadProperty, QStringLiteral("Unknown property type %1").arg(type)));
    cloudstore::Property property;
    property.name = name;
    property.type = edm;
    property.value = value;
    m_current.Set(std::move(property));
    return Finish({});
}

int MyTable::UpdateEntity() {
    const cloudstore::Status refused = Unsendable(m_table, m_account, m_key, true);
    if (!refused.ok()) return Finish(refused);
    if (m_current.partitionKey.isEmpty() && m_current.rowKey.isEmpty())
        return Finish(Refusal(kCloudNoEntity, QStringLiteral("No current entity")));
    return Finish(Client().UpdateEntity(m_table, m_current));
}

int MyTable::DeleteEntity(const QString& partitionKey, const QString& rowKey) {
    const cloudstore::Status refused = Unsendable(m_table, m_account, m_key, true);
    if (!refused.ok()) return Finish(refused);
    return Finish(Client().DeleteEntity(m_table, partitionKey, rowKey));
}

int MyTable::QueryEntities() {
    const cloudstore::Status refused = Unsendable(m_table, m_account, m_key, true);
    if (!refused.ok()) return Finish(refused);
    std::vector<cloudstore::Entity> rows;
    const cloudstore::Status status = Client().QueryEntities(m_table, m_filter, rows);
    // A failed query leaves no rows: none of an earlier query passes for its result.
    m_rows = status.ok() ? std::move(rows) : std::vector<cloudstore::Entity>();
    return Finish(status);
}

int MyTable::SetTableName(const QString& name) {
    if (!IsTableName(name))
        return Finish(Refusal(kCloudBadName, QStringLiteral("Invalid table name: %1").arg(name)));
    m_table = name;
    return Finish({});
}

int MyTable::SetAccount(const QString& account) {
    if (!IsAccountName(account))
        return Finish(Refusal(kCloudBadName, QStringLiteral("Invalid storage account name")));
    m_account = account;
    return Finish({});
}

int MyTable::SetAccessKey(const QString& key) {
    // A refused key leaves none: the last key given is the one in use or none.
    m_key = key.trimmed().toLatin1();
    if (IsBase64Key(m_key)) return Finish({});
    m_key.clear();
    return Finish(Refusal(kCloudBadKey, QStringLiteral("The access key is no base64 text")));
}

int MyTable::SetUseSSL(bool secure) {
    m_secure = secure;
    return Finish({});
}

int MyTable::SetCurrentRow(int n) {
    if (n < 0 || n >= RowCount())
        return Finish(Refusal(kCloudRowOutOfRange, QStringLiteral("Row index out of range")));
    m_current = m_rows[size_t(n)];
    return Finish({});
}

QString MyTable::PropertyName(int i) const {
    return i >= 0 && i < PropertyCount() ? m_current.properties[size_t(i)].name : QString();
}

QByteArray MyTable::PropertyValue(int i) const {
    return i >= 0 && i < PropertyCount() ? m_current.properties[size_t(i)].value : QByteArray();
}

int MyTable::AddDoubleProperty(const char* name, double value) {
    int code = 0;
    if (!std::isfinite(value)) {
        code =
            Finish(Refusal(kCloudBadProperty, QStringLiteral("A double property must be a finite number")));
    } else {
        // "%.2f" without the locale's decimal comma.
        code = AddProperty(QString::fromUtf8(name ? name : ""), int(cloudstore::EdmType::Double),
                           CloudDoubleText(value));
    }
    if (code != 0) ErrorText = CloudErrorText(code, LastErrorText());
    return code;
}

int MyTable::AddIntProperty(const char* name, int value) {
    const int code = AddProperty(QString::fromUtf8(name ? name : ""), int(cloudstore::EdmType::Int32),
                                 QByteArray::number(value));
    if (code != 0) ErrorText = CloudErrorText(code, LastErrorText());
    return code;
}

int MyTable::AddStringProperty(const char* name, QString text) {
    if (text.isEmpty()) return 0;
    // Stored as typed: JSON bodies need no character replaced.
    const QByteArray utf8 = Utf8Of(text, -1);
    int code = 0;
    if (utf8.size() > kMaxUtf8Bytes)
        code = Finish(Refusal(-1, QStringLiteral("The text of %1 is longer than %2 bytes")
                                      .arg(QString::fromUtf8(name ? name : ""))
                                      .arg(kMaxUtf8Bytes)));
    else
        code = AddProperty(QString::fromUtf8(name ? name : ""), int(cloudstore::EdmType::String), utf8);
    if (code != 0) ErrorText = CloudErrorText(code, LastErrorText());
    return code;
}

int MyTable::EncodeUtf8(const QString& text, QByteArray& out) {
    out = Utf8Of(text, kMaxUtf8Bytes);
    return 0;
}

int MyTable::DecodeUtf8(const char* text, QString& out) {
    if (!text) return -1;
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    QString decoded;
    while (*p) {
        const unsigned lead = *p++;
        int following = 0;
        char32_t cp = 0;
        if (lead < 0x80) {
            cp = lead;
        } else if (lead >= 0xC0 && lead <= 0xDF) {
            following = 1;
            cp = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            following = 2;
            cp = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF7) {
            following = 3;
            cp = lead & 0x07;
        } else {
            return -2; // a following byte in lead position, or no UTF-8 lead byte
        }
        for (int k = 0; k < following; ++k) {
            const unsigned b = *p; // the terminating zero ends a cut sequence here
            if (b < 0x80 || b > 0xBF) return -2;
            cp = (cp << 6) | (b & 0x3F);
            ++p;
        }
        if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return -2;
        if (cp > 0xFFFF) {
            decoded += QChar(QChar::highSurrogate(cp));
            decoded += QChar(QChar::lowSurrogate(cp));
        } else {
            decoded += QChar(char16_t(cp));
        }
    }
    if (decoded.size() > kMaxDecodedUnits) {
        qsizetype keep = kMaxDecodedUnits;
        if (decoded[keep - 1].isHighSurrogate()) --keep; // never half a pair
        decoded.truncate(keep);
    }
    out = decoded;
    return 0;
}

int MyTable::OnTableListed(const QByteArray& tableName) {
    // Exact and case-sensitive, the whole name.
    if (tableName == QByteArrayLiteral("REMOTEOFFERZan")) Ready = true;
    return 0;
}

// ---- MyBlob ------------------------------------------------------------------

MyBlob::MyBlob() = default;

int MyBlob::Finish(const cloudstore::Status& status) {
    m_lastStatus = status;
    return status.code;
}

int MyBlob::Config(const QString& nameValue) {
    QString name, value;
    SplitSetting(nameValue, name, value);
    if (name.compare(QLatin1String("SSLEnabledProtocols"), Qt::CaseInsensitive) == 0)
        return Finish(TlsSetting(value));
    return Finish(Refusal(kCloudSettingRefused, QStringLiteral("Unknown setting: %1").arg(name)));
}

// The refusal of a blob call that cannot be sent, or none.
static cloudstore::Status BlobUnsendable(const QString& account, const QByteArray& key,
                                         const QString& container, const QString& blobName) {
    if (!IsBareZipEntryName(blobName))
        return Refusal(kCloudBadBlobName, QStringLiteral("Blob name is not a bare file name"));
    if (account.isEmpty() || key.isEmpty())
        return Refusal(kCloudNoCredentials, QStringLiteral("No storage account or access key set"));
    if (container.isEmpty()) return Refusal(kCloudBadName, QStringLiteral("No container set"));
    return {};
}

int MyBlob::Upload(const QString& blobName) {
    const cloudstore::Status refused = BlobUnsendable(m_account, m_key, m_container, blobName);
    if (!refused.ok()) return Finish(refused);
    const QFileInfo local(m_localFile);
    if (m_localFile.isEmpty() || !local.isFile() || !local.isReadable())
        return Finish(Refusal(kCloudNoLocalFile, QStringLiteral("The local file cannot be read")));
    cloudstore::BlobClient client(m_settings.EndpointFor(m_account, m_key, m_secure));
    return Finish(client.PutBlob(m_container, blobName, m_localFile));
}

int MyBlob::Download(const QString& blobName) {
    const cloudstore::Status refused = BlobUnsendable(m_account, m_key, m_container, blobName);
    if (!refused.ok()) return Finish(refused);
    if (m_localFile.isEmpty()) return Finish(Refusal(kCloudNoLocalFile, QStringLiteral("No local file set")));
    const QFileInfo local(m_localFile);
    if (local.isDir())
        return Finish(Refusal(kCloudNoLocalFile, QStringLiteral("The local file is a folder")));
    if (local.exists() && !m_overwrite)
        return Finish(Refusal(kCloudLocalFileExists, QStringLiteral("The local file exists")));
    cloudstore::BlobClient client(m_settings.EndpointFor(m_account, m_key, m_secure));
    return Finish(client.GetBlob(m_container, blobName, m_localFile));
}

int MyBlob::DeleteBlob(const QString& blobName, int) {
    const cloudstore::Status refused = BlobUnsendable(m_account, m_key, m_container, blobName);
    if (!refused.ok()) return Finish(refused);
    cloudstore::BlobClient client(m_settings.EndpointFor(m_account, m_key, m_secure));
    return Finish(client.DeleteBlob(m_container, blobName));
}

int MyBlob::SetContainer(const QString& container) {
    if (!IsContainerName(container))
        return Finish(Refusal(kCloudBadName, QStringLiteral("Invalid container name: %1").arg(container)));
    m_container = container;
    return Finish({});
}

int MyBlob::SetLocalFile(const QString& path) {
    m_localFile = path;
    return Finish({});
}

int MyBlob::SetOverwrite(bool replace) {
    m_overwrite = replace;
    return Finish({});
}

int MyBlob::SetAccount(const QString& account) {
    if (!IsAccountName(account))
        return Finish(Refusal(kCloudBadName, QStringLiteral("Invalid storage account name")));
    m_account = account;
    return Finish({});
}

int MyBlob::SetAccessKey(const QString& key) {
    m_key = key.trimmed().toLatin1();
    if (IsBase64Key(m_key)) return Finish({});
    m_key.clear();
    return Finish(Refusal(kCloudBadKey, QStringLiteral("The access key is no base64 text")));
}

int MyBlob::SetUseSSL(bool secure) {
    m_secure = secure;
    return Finish({});
}

} // namespace zan
