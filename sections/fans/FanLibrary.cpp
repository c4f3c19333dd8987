/*
 * Loads the fan library at run time and fills a table of typed function pointers from it. The
 * calls go in order: Carica maps the module, Lega looks up the entry points, callers use the
 * pointers, and Chiudi closes the catalogue and unloads. Binding and clearing both run through
 * assegna, which ties a position in the binding table to its pointer, so that table and the switch
 * must agree. No lock guards this state.
 */
#include "sections/fans/FanLibrary.h"

#include <QDir>
#include <QFile>

#include <dlfcn.h>

namespace zan {

CFanLibrary theFanLibrary;

namespace {

template <class Fn> Fn as(void* address) {
    return reinterpret_cast<Fn>(address);
}

} // namespace

// No call into the library here: at the program's exit its own objects may
// already be gone. Shut-down closes it through Chiudi.
CFanLibrary::~CFanLibrary() {
    if (m_hModule) dlclose(m_hModule);
}

// Chiudi runs before the path is tested, so even a refused path leaves the previous library
// unloaded. It also empties m_strCartella, which therefore has to be set after this call.
bool CFanLibrary::Carica(const QString& file, QString* reason) {
    Chiudi();
    if (file.isEmpty() || !QDir::isAbsolutePath(file)) {
        if (reason) *reason = QStringLiteral("%1: not an absolute path").arg(file);
        return false;
    }
    // Drops an older loader message, so the text read after a failure belongs to this dlopen.
    dlerror();
    void* handle = dlopen(QFile::encodeName(QDir::cleanPath(file)).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        if (reason) {
            // Reading the message also clears it, so it is fetched once and kept in a variable.
            const char* e = dlerror();
            *reason = e ? QString::fromLocal8Bit(e) : file;
        }
        return false;
    }
    m_hModule = handle;
    m_strFile = QDir::cleanPath(file);
    return true;
}

bool CFanLibrary::Lega(QString* missing) {
    if (!m_hModule) {
        if (missing) *missing = QString::fromLatin1(fanlib::kPuntiIngresso[0].nome);
        return false;
    }
    int i = 0;
    for (const fanlib::PuntoIngresso& p : fanlib::kPuntiIngresso) {
        void* address = dlsym(m_hModule, p.simbolo);
        if (!address) {
            if (missing) *missing = QString::fromLatin1(p.nome);
            return false;
        }
        // The index advances in step with the loop, as a missing symbol ends it, so address i
        // belongs to table entry i.
        assegna(i++, address);
    }
    return true;
}

bool CFanLibrary::Legata() const {
    return InitODBC && CloseODBC && calc_fan && get_working_data && get_drawing && calc_motors &&
           get_motor_data && get_erp && get_inverter_data && get_configuration && call_catalogue &&
           get_catalogue && calc_trans && get_trans_data && calc_fan_wi && calc_eff_performance &&
           get_fan_cometer_data && calc_fan_w && GET_GRAPH_RPM && GET_GRAPH_ETA && GET_GRAPH_SOUND &&
           GET_GRAPH_POWER && GET_GRAPH_AREA && SETDLLPATH;
}

void CFanLibrary::Chiudi() {
    // The catalogue is closed while the library's code is still mapped. After a binding that
    // stopped at entry 0 or 1 the pointer is null and the call is skipped.
    if (CloseODBC) CloseODBC();
    azzera();
    if (m_hModule) dlclose(m_hModule);
    m_hModule = nullptr;
    m_strFile.clear();
    m_strCartella.clear();
}

void CFanLibrary::azzera() {
    for (int i = 0; i < int(std::size(fanlib::kPuntiIngresso)); ++i)
        assegna(i, nullptr);
}

// The table's order: entry i of the binding table goes into its pointer.
void CFanLibrary::assegna(int i, void* a) {
    // The cast gives the raw address its signature, and the compiler cannot check that against the
    // symbol. A moved table entry therefore needs its case changed here, and a new one needs a
    // case and a place in Legata.
    switch (i) {
    case 0:
        InitODBC = as<fanlib::InitODBCFn>(a);
        break;
    case 1:
        CloseODBC = as<fanlib::CloseODBCFn>(a);
        break;
    case 2:
        calc_fan = as<fanlib::CalcFanFn>(a);
        break;
    case 3:
        get_working_data = as<fanlib::GetWorkingDataFn>(a);
        break;
    case 4:
        get_drawing = as<fanlib::GetDrawingFn>(a);
        break;
    case 5:
        calc_motors = as<fanlib::CalcMotorsFn>(a);
        break;
    case 6:
        get_motor_data = as<fanlib::GetMotorDataFn>(a);
        break;
    case 7:
        get_erp = as<fanlib::GetErpFn>(a);
        break;
    case 8:
        get_inverter_data = as<fanlib::GetInverterDataFn>(a);
        break;
    case 9:
        get_configuration = as<fanlib::GetConfigurationFn>(a);
        break;
    case 10:
        call_catalogue = as<fanlib::NonSupportato1Fn>(a);
        break;
    case 11:
        get_catalogue = as<fanlib::NonSupportato2Fn>(a);
        break;
    case 12:
        calc_trans = as<fanlib::NonSupportato2Fn>(a);
        break;
    case 13:
        get_trans_data = as<fanlib::NonSupportato2Fn>(a);
        break;
    case 14:
        calc_fan_wi = as<fanlib::NonSupportato2Fn>(a);
        break;
    case 15:
        calc_eff_performance = as<fanlib::NonSupportato2Fn>(a);
        break;
    case 16:
        get_fan_cometer_data = as<fanlib::NonSupportato9Fn>(a);
        break;
    case 17:
        calc_fan_w = as<fanlib::NonSupportato2Fn>(a);
        break;
    case 18:
        GET_GRAPH_RPM = as<fanlib::GraphFn>(a);
        break;
    case 19:
        GET_GRAPH_ETA = as<fanlib::GraphFn>(a);
        break;
    case 20:
        GET_GRAPH_SOUND = as<fanlib::GraphSoundFn>(a);
        break;
    case 21:
        GET_GRAPH_POWER = as<fanlib::GraphFn>(a);
        break;
    case 22:
        GET_GRAPH_AREA = as<fanlib::GraphFn>(a);
        break;
    case 23:
        SETDLLPATH = as<fanlib::SetDllPathFn>(a);
        break;
    default:
        break;
    }
}

} // namespace zan
