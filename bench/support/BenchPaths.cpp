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
        for (const char* d : {"archivi", "rpt", "disegni", "bmp"})
            if (fs::exists(from / d)) fs::copy(from / d, to / d, fs::copy_options::recursive);
        m_ok = true;
    } catch (const fs::filesystem_error&) {
        m_ok = false;
    }
}

} // namespace zanbench
