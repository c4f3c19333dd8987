#include "components/hxselect/HxSelect.h"

#include "components/hxselect/CHxSelect.h"
#include "components/hxselect/MotoreOstrel.h"
#include "components/hxselect/MotoreWendrix.h"
#include "components/hxselect/MotoriCatalogo.h"
#include "foundation/util/FileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <climits>
#include <cmath>
#include <unistd.h>

namespace zan::hxselect {

namespace {

// The longest texts the program keeps: a plate model in 200 narrow bytes,
// a wheel motor in 39 wide characters, both with their terminator.
constexpr int kModelChars = 199;
constexpr int kMotorChars = 38;
// No engine answers more results than this.
constexpr int kMaxCount = 500;

QString ExecutableFolder() {
    char self[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return {};
    return QFileInfo(QString::fromLocal8Bit(self, int(n))).absolutePath();
}

// The customer code as the first maker's libraries take it: a whole
// number, 0 for anything else.
int CodiceNumerico(const QString& code) {
    bool ok = false;
    const int v = code.trimmed().toInt(&ok);
    return ok && v >= -32768 && v <= 32767 ? v : 0;
}

// The flow slots a record of each product code must have above 0.
bool DatiValidi(const InputRecord& in) {
    for (double v : in) {
        if (!std::isfinite(v)) return false;
    }
    return in[1] > 0 && in[5] > 0 && in[2] > 0;
}

} // namespace

QString StatoLibreriaPiastre() {
    return CMotoreOstrel::Stato();
}

QString StatoLibreriaRotori(const QString& path) {
    QString reason;
    if (LoadWendrix(path, reason) == nullptr) return reason;
    return QStringLiteral("loaded from %1").arg(path);
}

bool ImpostaRegistroClassi(const QString& programFolder) {
    if (!qEnvironmentVariableIsEmpty("ZAN_CLASS_REGISTRY")) return false;
    const QString path = QDir(programFolder).filePath(QStringLiteral("Classes.reg"));
    return qputenv("ZAN_CLASS_REGISTRY", QFile::encodeName(path));
}

QString ResolveSetting(const QString& setting, const QString& folder) {
    QString s = setting.trimmed();
    if (s.isEmpty()) return {};
    s.replace(u'\\', u'/');
    if (QDir::isAbsolutePath(s)) return QDir::cleanPath(s);
    return QDir::cleanPath(QDir(folder).filePath(s));
}

QString CutText(const QString& text, int units) {
    qsizetype n = std::min<qsizetype>(text.size(), std::max(units, 0));
    // Never end on half a pair, whether this cut or the engine's made it.
    if (n > 0 && text.at(n - 1).isHighSurrogate()) --n;
    return n == text.size() ? text : text.left(n);
}

void CopyBounded(const QString& text, char16_t* buffer, std::size_t size) {
    if (buffer == nullptr || size == 0) return;
    const int room = size - 1 > std::size_t(INT_MAX) ? INT_MAX : int(size - 1);
    const QString cut = CutText(text, room);
    for (int k = 0; k < cut.size(); ++k)
        buffer[k] = cut.at(k).unicode();
    buffer[cut.size()] = u'\0';
}

CHxSelect::CHxSelect(HxSettings settings) : m_settings(std::move(settings)) {
    // Unnamed, the folder is the one start-up found, else the executable's.
    if (m_settings.programFolder.isEmpty()) m_settings.programFolder = theCartellaProgramma();
    if (m_settings.programFolder.isEmpty()) m_settings.programFolder = ExecutableFolder();
}

CHxSelect::~CHxSelect() = default;

QString CHxSelect::ProgramFolder() const {
    return m_settings.programFolder;
}

QString CHxSelect::WheelLibraryPath() const {
    if (!m_settings.wheelLibrary.isEmpty()) return m_settings.wheelLibrary;
    const QString env = qEnvironmentVariable("ZAN_WENDRIX_LIBRARY");
    if (!env.isEmpty()) return env;
    return QDir(m_settings.programFolder).filePath(QStringLiteral("libwendrix.so"));
}

void CHxSelect::SetCustomerCodeHE(const QString& code, const QString&, const QString&, const QString&) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_customerCode = CodiceNumerico(code);
    for (auto& [product, engine] : m_engines) {
        if (auto* p = dynamic_cast<CMotoreOstrel*>(engine.get())) p->ImpostaCliente(m_customerCode);
        if (auto* w = dynamic_cast<CMotoreWendrix*>(engine.get())) w->ImpostaCliente(m_customerCode);
    }
}

int CHxSelect::SetCustomerCodeHoval(const QString&, const QString&, const QString& folder, const QString&) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_hovalFolder = ResolveSetting(folder, m_settings.programFolder);
    m_engines.erase(kPiastreHoval);
    m_engines.erase(kRotoriHoval);
    m_last = nullptr;
    m_count = 0;
    if (m_hovalFolder.isEmpty()) return 1;
    auto plates = CreaMotoreHoval(m_hovalFolder, kPiastreHoval);
    auto wheels = CreaMotoreHoval(m_hovalFolder, kRotoriHoval);
    if (!plates || !wheels) return 1;
    m_engines[kPiastreHoval] = std::move(plates);
    m_engines[kRotoriHoval] = std::move(wheels);
    return 0;
}

void CHxSelect::SetPricePathERI(const QString& path) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_eriPath = ResolveSetting(path, m_settings.programFolder);
    m_engines.erase(kPiastreERI);
    m_last = nullptr;
    m_count = 0;
    if (m_eriPath.isEmpty()) return;
    if (auto eri = CreaMotoreERI(m_eriPath)) m_engines[kPiastreERI] = std::move(eri);
}

void CHxSelect::InstallaMotore(int productCode, std::unique_ptr<IMotoreSelezione> engine) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_last = nullptr;
    m_count = 0;
    m_engines[productCode] = std::move(engine);
}

QString CHxSelect::UltimoErrore() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_error;
}

IMotoreSelezione* CHxSelect::Motore(int productCode) {
    if (auto it = m_engines.find(productCode); it != m_engines.end()) return it->second.get();
    // The first maker's engines are made at their first run; the others
    // come with their settings.
    if (productCode == kPiastreOmbrivex) {
        auto e = std::make_unique<CMotoreOstrel>();
        e->ImpostaCliente(m_customerCode);
        return (m_engines[productCode] = std::move(e)).get();
    }
    if (productCode == kRotoriOmbrivex) {
        auto e = std::make_unique<CMotoreWendrix>(WheelLibraryPath());
        e->ImpostaCliente(m_customerCode);
        return (m_engines[productCode] = std::move(e)).get();
    }
    return nullptr;
}

int CHxSelect::SelectRec(const InputRecord& in) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_last = nullptr;
    m_count = 0;
    m_error.clear();
    const double code = in[0];
    const bool known = code == kPiastreOmbrivex || code == kRotoriOmbrivex || code == kPiastreHoval ||
                       code == kRotoriHoval || code == kPiastreERI;
    if (!known) {
        m_error = QStringLiteral("no engine serves product code %1").arg(code);
        return -kErrProdottoSconosciuto;
    }
    if (!DatiValidi(in)) {
        m_error = QStringLiteral("the input record holds a value that is not finite or a flow at or below 0");
        return -kErrDatiNonValidi;
    }
    IMotoreSelezione* engine = Motore(int(code));
    if (engine == nullptr) {
        if (code == kPiastreERI) {
            m_error = m_eriPath.isEmpty() ? QStringLiteral("no ERI price file is set")
                                          : QStringLiteral("the ERI price file is not available");
        } else {
            m_error = m_hovalFolder.isEmpty()
                          ? QStringLiteral("no Hoval data folder is set")
                          : QStringLiteral("the Hoval data folder does not hold its tables");
        }
        return -kErrMotoreAssente;
    }
    const int n = engine->Seleziona(in);
    if (n < 0) {
        if (auto* p = dynamic_cast<CMotoreOstrel*>(engine)) m_error = p->Errore();
        if (auto* w = dynamic_cast<CMotoreWendrix*>(engine)) m_error = w->Errore();
        // The first maker's libraries answer -1 for an input they refuse;
        // the catalogue engines' -1 is their own code 1 (bad input), which
        // the makers' error texts show as such.
        const bool firstMaker = code == kPiastreOmbrivex || code == kRotoriOmbrivex;
        return n == -1 && firstMaker ? -kErrRifiutato : n;
    }
    if (n > kMaxCount) {
        m_error = QStringLiteral("the engine answered %1 results").arg(n);
        return -kErrLibreria;
    }
    m_last = engine;
    m_count = n;
    return n;
}

void CHxSelect::GetRecResults(int i, OutputRecord& out) {
    std::lock_guard<std::mutex> lock(m_mutex);
    out.fill(0);
    if (m_last == nullptr || !InRange(i)) return;
    OutputRecord r{};
    if (!m_last->Risultato(i, r)) return;
    for (double& v : r) {
        if (!std::isfinite(v)) v = 0;
    }
    out = r;
}

QString CHxSelect::RecModelInfo(int i) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_last == nullptr || !InRange(i)) return {};
    return CutText(m_last->Modello(i), kModelChars);
}

QString CHxSelect::RecMotorModelInfo(int i) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_last == nullptr || !InRange(i)) return {};
    return CutText(m_last->Motore(i), kMotorChars);
}

void CHxSelect::RecWarningInfo(int i, char16_t* buffer, std::size_t size) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (buffer == nullptr || size == 0) return;
    buffer[0] = u'\0';
    if (m_last == nullptr || !InRange(i)) return;
    CopyBounded(m_last->Avviso(i), buffer, size);
}

namespace {

std::unique_ptr<IHxSelect>& Installed() {
    static std::unique_ptr<IHxSelect> installed;
    return installed;
}

} // namespace

IHxSelect& theHxSelect() {
    if (Installed()) return *Installed();
    // Never destroyed: its libraries' objects are not released while the
    // process ends and the client kit's own state goes.
    static CHxSelect* program = new CHxSelect();
    return *program;
}

std::unique_ptr<IHxSelect> SetHxSelect(std::unique_ptr<IHxSelect> component) {
    std::unique_ptr<IHxSelect> previous = std::move(Installed());
    Installed() = std::move(component);
    return previous;
}

} // namespace zan::hxselect
