#pragma once
// The first fan maker's calculation library as the program binds it: the
// module and one function pointer per entry point, all null until bound.
// Start-up loads it by a full path and binds it (app/ZanApp.cpp); the fan
// selection calls through the table; shut-down closes its catalogue and
// unloads it.
#include "components/fanlib/api/FanLib.h"

#include <QString>

namespace zan {

// The library's file in its folder.
inline constexpr const char* kFanLibraryFile = "libaeobb32.so";

class CFanLibrary {
public:
    CFanLibrary() = default;
    CFanLibrary(const CFanLibrary&) = delete;
    CFanLibrary& operator=(const CFanLibrary&) = delete;
    ~CFanLibrary();

    // Loads the library file; only an absolute path is taken, never a bare
    // name the loader would search for. False (and reason set) when it does
    // not load; a library already loaded is unloaded first.
    bool Carica(const QString& file, QString* reason = nullptr);
    // Binds the entry points in the order of the binding table, each tested
    // right after it is looked up; false at the first one missing (its name
    // in missing). Those bound before it stay bound.
    bool Lega(QString* missing = nullptr);
    // Calls _CloseODBC@0 when it is bound, then unloads the library; every
    // pointer is null again.
    void Chiudi();

    bool Caricata() const { return m_hModule != nullptr; }
    // True when every entry point is bound.
    bool Legata() const;
    const QString& File() const { return m_strFile; }

    // The library's folder: its catalogue lies in "database" below it.
    QString m_strCartella;

    fanlib::InitODBCFn InitODBC = nullptr;
    fanlib::CloseODBCFn CloseODBC = nullptr;
    fanlib::CalcFanFn calc_fan = nullptr;
    fanlib::GetWorkingDataFn get_working_data = nullptr;
    fanlib::GetDrawingFn get_drawing = nullptr;
    fanlib::CalcMotorsFn calc_motors = nullptr;
    fanlib::GetMotorDataFn get_motor_data = nullptr;
    fanlib::GetErpFn get_erp = nullptr;
    fanlib::GetInverterDataFn get_inverter_data = nullptr;
    fanlib::GetConfigurationFn get_configuration = nullptr;
    fanlib::NonSupportato1Fn call_catalogue = nullptr;
    fanlib::NonSupportato2Fn get_catalogue = nullptr;
    fanlib::NonSupportato2Fn calc_trans = nullptr;
    fanlib::NonSupportato2Fn get_trans_data = nullptr;
    fanlib::NonSupportato2Fn calc_fan_wi = nullptr;
    fanlib::NonSupportato2Fn calc_eff_performance = nullptr;
    fanlib::NonSupportato9Fn get_fan_cometer_data = nullptr;
    fanlib::NonSupportato2Fn calc_fan_w = nullptr;
    fanlib::GraphFn GET_GRAPH_RPM = nullptr;
    fanlib::GraphFn GET_GRAPH_ETA = nullptr;
    fanlib::GraphSoundFn GET_GRAPH_SOUND = nullptr;
    fanlib::GraphFn GET_GRAPH_POWER = nullptr;
    fanlib::GraphFn GET_GRAPH_AREA = nullptr;
    fanlib::SetDllPathFn SETDLLPATH = nullptr;

private:
    void assegna(int i, void* address);
    void azzera();

    void* m_hModule = nullptr;
    QString m_strFile;
};

// The application's one fan library.
extern CFanLibrary theFanLibrary;

} // namespace zan
