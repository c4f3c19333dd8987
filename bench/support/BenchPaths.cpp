#include "bench/support/BenchPaths.h"

#include <QDir>

#include <filesystem>

namespace zanbench {

QString source(const QString& relative) {
    return QDir(QStringLiteral(ZAN_SOURCE_DIR)).filePath(relative);
}

QString stage(const QString& relative) {
    return QDir(QStringLiteral(ZAN_STAGE_DIR)).filePath(relative);
}

StagedProgram::StagedProgram() {
    namespace fs = std::filesystem;
    qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
    qputenv("XDG_DATA_HOME", m_data.path().toUtf8());
    qputenv("HOME", m_home.path().toUtf8());
    const fs::path from = stage(QString()).toStdString();
    const fs::path to = m_program.path().toStdString();
    try {
        for (const char* f : {"ZanTavioAhu.cfg", "Zan.ini"})
            fs::copy_file(from / f, to / f);
        // With the heater solver and the coils' price list, as installed.
        for (const char* d : {"archivi", "rpt", "disegni", "bmp", "Resistor", "DBM DLL PREZZI"})
            if (fs::exists(from / d)) fs::copy(from / d, to / d, fs::copy_options::recursive);
        // The shipped folders keep their times, as an installed program's
        // folders keep those of its package: a folder copied a moment ago
        // would look as if it had just changed.
        for (const char* d : {"rpt", "disegni", "bmp"}) {
            if (!fs::exists(to / d)) continue;
            fs::last_write_time(to / d, fs::last_write_time(from / d));
            for (const fs::directory_entry& e : fs::recursive_directory_iterator(to / d))
                if (e.is_directory())
                    fs::last_write_time(e.path(), fs::last_write_time(from / fs::relative(e.path(), to)));
        }
        m_ok = true;
    } catch (const fs::filesystem_error&) {
        m_ok = false;
    }
}

} // namespace zanbench
