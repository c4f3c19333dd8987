#pragma once
// The folders of the build, for benchmark programs that read the source tree
// or the staged program folder.
#include <QString>
#include <QTemporaryDir>

namespace zanbench {

// Absolute path of a file in the source tree, e.g. source("data/db/x.sql").
QString source(const QString& relative);
// Absolute path of a file in the staged program folder of the build.
QString stage(const QString& relative);

// A copy of the staged program folder (settings, brand configuration,
// databases, layouts, pictures, the heater solver and the coils' price
// list; the folders of the shipped files with their times) with private configuration, data and home folders
// set in the environment for the benchmark's life.
class StagedProgram {
public:
    StagedProgram();
    // False when the staged program folder is not built.
    bool ok() const { return m_ok; }
    QString folder() const { return m_program.path(); }

private:
    QTemporaryDir m_program, m_config, m_data, m_home;
    bool m_ok = false;
};

} // namespace zanbench
