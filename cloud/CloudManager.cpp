#include "cloud/CloudManager.h"
#include "cloud/CloudNames.h"

#include "foundation/config/BrandConfiguration.h"
#include "platform/fileio/AtomicFile.h"
#include "platform/zip/Zip.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace zan {

namespace {

using namespace cloudnames;

// The key check's refusal that means "this key is not the account's": the
// service's 403 AuthenticationFailed; the local emulator names the same
// refusal AuthorizationFailure (which the service itself gives for other
// reasons, such as network rules). Any other failure (no network, a
// timeout, a missing table) keeps the access key.
bool IsAuthenticationRefusal(const cloudstore::Status& status, const QString& tableUrl) {
    if (status.httpStatus != 403) return false;
    return status.serviceCode == QLatin1String("AuthenticationFailed") ||
           (status.serviceCode == QLatin1String("AuthorizationFailure") &&
            cloudstore::IsLoopbackUrl(tableUrl));
}

// Plain credentials are text: printable ASCII, blanks and line ends. Bytes
// deciphered with a wrong pass phrase are not.
bool IsCredentialsText(const QByteArray& plain) {
    for (const char b : plain) {
        const unsigned char c = static_cast<unsigned char>(b);
        if (!(c == '\n' || c == '\r' || c == '\t' || (c >= 0x20 && c < 0x7F))) return false;
    }
    return true;
}

// Overwrites bytes that held a secret before they are freed.
void Wipe(QByteArray& bytes) {
    bytes.fill('\0');
    bytes.clear();
}

// Copies `from` over `target` through a temporary file beside the target
// renamed into place: the target is the old file or the whole new one.
bool ReplaceFile(const QString& from, const QString& target, QString& error) {
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) {
        error = in.errorString();
        return false;
    }
    AtomicFile out(target);
    if (!out.open()) {
        error = out.failure();
        return false;
    }
    QByteArray chunk;
    while (!(chunk = in.read(1 << 20)).isEmpty())
        if (out.write(chunk) != chunk.size()) break;
    if (in.error() != QFileDevice::NoError) {
        error = in.errorString();
        out.discard();
        return false;
    }
    if (out.failed() || !out.commit()) {
        error = out.failure();
        return false;
    }
    return true;
}

} // namespace

CCloudManager::CCloudManager() = default;

CCloudManager::~CCloudManager() {
    WaitStatusRecords(5000);
    Wait(); // the job reads the manager's members
}

void CCloudManager::Notify(int event) {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    if (event == 1 && !m_jobKey.isEmpty() && m_jobUser != -1 && !IsRunning()) Start(nullptr, 1);
}

void CCloudManager::SetConnectionJob(const QString& userRowKey, int user) {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    m_jobKey = userRowKey;
    m_jobUser = user;
}

int CCloudManager::Run() {
    if (GetCode() != 1) return 1;
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    if (UserId.isEmpty() || !OffersTable.Ready || m_jobKey.isEmpty()) return -1;
    MyTable users(AccountName, AccessKey, m_settings);
    int code = users.SetTableName(kUsersTable);
    if (code == 0) code = users.GetEntity(UserId, m_jobKey);
    if (code == 0) code = users.AddIntProperty("connesso", 1);
    if (code == 0)
        code = users.AddProperty(QStringLiteral("lastconnect"), int(cloudstore::EdmType::DateTime),
                                 CloudDateText(QDateTime::currentDateTimeUtc()));
    if (code == 0) code = users.UpdateEntity();
    if (code == 0) return 0;
    LastError = CloudErrorText(code, users.LastErrorText());
    return -2;
}

void CCloudManager::SetSettings(const CloudSettings& settings) {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    m_settings = settings;
    OffersTable.SetSettings(settings);
    Blobs.SetSettings(settings);
}

void CCloudManager::SetPassPhrase(const QByteArray& passPhrase) {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    m_passPhrase = passPhrase;
}

void CCloudManager::Init(const QString& credentialsFile, bool disabled, int) {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    LastError.clear();
    if (disabled) return;
    if (!ReadCredentials(AccountName, AccessKey, AlternateKey, credentialsFile)) return;
    if (AccountName.isEmpty()) return;

    // Key check: only a refusal of the key itself switches to the alternate one.
    m_alternateKey = false;
    {
        MyTable check(AccountName, AccessKey, m_settings);
        check.SetTableName(QStringLiteral("APPLICATIONS"));
        check.Config(kTls);
        if (check.GetEntity(QStringLiteral("00177"), QStringLiteral("00001")) != 0 &&
            IsAuthenticationRefusal(check.LastStatus(),
                                    m_settings.EndpointFor(AccountName, QByteArray(), true).tableUrl)) {
            AccessKey = AlternateKey;
            m_alternateKey = true;
        }
    }

    OffersTable.SetUseSSL(true);
    OffersTable.SetAccount(AccountName);
    OffersTable.Config(kTls);
    OffersTable.SetAccessKey(AccessKey);

    // One listing, within the connect timeout of the settings; a failure
    // (also of TLS) is reported and the cloud stays not ready.
    OffersTable.Config(kTls);
    int code = OffersTable.ListTables();
    if (code != 0) {
        LastError = CloudErrorText(code, OffersTable.LastErrorText());
        return;
    }
    code = OffersTable.SetTableName(kOffersTable);
    if (code != 0) {
        LastError = CloudErrorText(code, OffersTable.LastErrorText());
        return;
    }
    // The listing's event raised the flag when the account holds the
    // shared-offers table; the blob object is set up once the store answered.
    Blobs.SetUseSSL(OffersTable.UseSSL());
    Blobs.SetAccount(AccountName);
    Blobs.SetAccessKey(AccessKey);
    Blobs.Config(kTls);
}

bool CCloudManager::ReadCredentials(QString& account, QString& key, QString& alternate,
                                    const QString& credentialsFile) {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    LastError.clear();
    const QString path = credentialsFile.isEmpty() ? QStringLiteral("azure.cfg") : credentialsFile;
    if (!QFileInfo(path).isFile()) return false;
    if (m_passPhrase.isEmpty()) return false;
    QByteArray plain;
    if (DecipherFile(path, plain, m_passPhrase) != 1 || !IsCredentialsText(plain)) {
        Wipe(plain);
        return false;
    }
    QList<QByteArray> lines = plain.split('\n');
    Wipe(plain);
    QString values[3];
    for (int i = 0; i < 3 && i < lines.size(); ++i)
        values[i] = QString::fromLatin1(lines[i].trimmed());
    for (QByteArray& line : lines)
        Wipe(line);
    account = values[0];
    key = values[1];
    alternate = values[2];
    return true;
}

bool CCloudManager::SetUserID(int id) {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    UserId = QString::asprintf("%05d", id);
    const int code = Blobs.SetContainer(QStringLiteral("txp") + UserId);
    if (code == 0) return true;
    LastError = CloudErrorText(code, Blobs.LastErrorText());
    return false;
}

bool CCloudManager::IsCloudReady() const {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    return OffersTable.Ready;
}

void CCloudManager::ClearCloudReady(short value) {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    if (value == 0) OffersTable.Ready = false;
}

int CCloudManager::RefreshCloudReady() {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    OffersTable.Config(kTls);
    return OffersTable.ListTables();
}

QString CCloudManager::StagingPath(const QString& name) {
    if (!m_staging) {
        m_staging = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/zan-cloud-XXXXXX"));
        if (!m_staging->isValid()) {
            m_staging.reset();
            return {};
        }
    }
    return m_staging->filePath(QStringLiteral("%1-%2").arg(++m_stagingSerial).arg(name));
}

bool CCloudManager::UploadBlob(const QString& localFile, const QString& blobName, const QString& container,
                               bool moveFile) {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    LastError.clear();
    if (UserId.isEmpty()) return false;
    int code = Blobs.SetContainer(container);
    if (code != 0) {
        LastError = CloudErrorText(code, Blobs.LastErrorText());
        return false;
    }
    // Refusals come before the file is staged, so that a refused move leaves it where it was.
    if (!IsBareZipEntryName(blobName)) {
        LastError = CloudErrorText(kCloudBadBlobName, QStringLiteral("Blob name is not a bare file name"));
        return false;
    }
    const QFileInfo source(localFile);
    if (!source.isFile()) return false;
    if (source.size() > cloudstore::kMaxBlobBytes) {
        LastError = CloudErrorText(
            kCloudNoLocalFile,
            QStringLiteral("The file is larger than %1 MiB").arg(cloudstore::kMaxBlobBytes / (1024 * 1024)));
        return false;
    }

    // The staging copy: what is uploaded does not change while it goes.
    const QString staged = StagingPath(QStringLiteral("upload"));
    if (staged.isEmpty()) return false;
    if (!(moveFile ? QFile::rename(localFile, staged) : QFile::copy(localFile, staged))) return false;

    Blobs.SetLocalFile(staged);
    code = Blobs.Upload(blobName);
    const QString text = Blobs.LastErrorText();
    Blobs.SetLocalFile(QString());
    if (code != 0) {
        LastError = CloudErrorText(code, text);
        // A moved file goes back where it was: a failed upload loses nothing.
        if (!moveFile || !QFile::rename(staged, localFile)) QFile::remove(staged);
        return false;
    }
    QFile::remove(staged);
    return true;
}

bool CCloudManager::DownloadBlob(const QString& target, const QString& blobName, const QString& container) {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    LastError.clear();
    if (target.isEmpty() || QFileInfo(target).isDir()) {
        LastError = CloudErrorText(kCloudNoLocalFile, QStringLiteral("No file to download into"));
        return false;
    }
    int code = Blobs.SetContainer(container);
    if (code != 0) {
        LastError = CloudErrorText(code, Blobs.LastErrorText());
        return false;
    }
    const QString staged = StagingPath(QFileInfo(target).fileName());
    if (staged.isEmpty()) {
        LastError = CloudErrorText(kCloudNoLocalFile, QStringLiteral("No temporary folder for the download"));
        return false;
    }
    Blobs.SetOverwrite(true);
    Blobs.SetLocalFile(staged);
    code = Blobs.Download(blobName);
    const QString text = Blobs.LastErrorText();
    Blobs.SetLocalFile(QString());
    if (code != 0) {
        LastError = CloudErrorText(code, text);
        QFile::remove(staged);
        return false;
    }
    QString error;
    const bool placed = ReplaceFile(staged, target, error);
    QFile::remove(staged);
    if (!placed) {
        LastError =
            CloudErrorText(kCloudNoLocalFile, QStringLiteral("Cannot write %1: %2").arg(target, error));
        return false;
    }
    return true;
}

bool CCloudManager::UsingAlternateKey() const {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    return m_alternateKey;
}

QString CCloudManager::LastErrorText() const {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    return LastError;
}

} // namespace zan
