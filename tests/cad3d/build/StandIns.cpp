/*
 * Writes one real part file per requested profile, so the module assembly has documents to place,
 * and logs each request in a list that tests read through Pezzi(). The other three builders do
 * nothing and report 0.
 */
#include "tests/cad3d/build/StandIns.h"

#include "cad3d/Integrator.h"
#include "platform/cad3d/Cad3d.h"

#include <QDir>

namespace zantest::standin {
std::vector<Richiesta>& Pezzi() {
    // The list lives as long as the process and nothing here empties it, so requests of earlier
    // tests stay in it until a caller clears it.
    static std::vector<Richiesta> pezzi;
    return pezzi;
}
} // namespace zantest::standin

namespace zan::cad3d {

// Weak: the real builders take their place wherever the library brings them.
[[gnu::weak]] QString C3DInventor::BuildSizedPart(const QString& name, double length, short moduleNumber,
                                                  const QString& folder, short mode, double) {
    using namespace zantest::standin;
    // Logged before the failure check, so a refused part is listed too.
    Pezzi().push_back({name, length, moduleNumber, mode, folder});
    if (fallisce && name.endsWith(QLatin1Char(fallisce))) return QStringLiteral("-1");
    const QString sorgente =
        QDir(QDir(libraryPath_).filePath(folder)).filePath(QStringLiteral("profilo.zpt"));
    // The length is not in the file name: name "A", module 2, mode 1 gives "A-2-1" plus the
    // extension for each length.
    const QString destinazione =
        QDir(projectPath_)
            .filePath(NomeFileSicuro(
                QStringLiteral("%1-%2-%3%4").arg(name).arg(moduleNumber).arg(mode).arg(kPartExt)));
    if (CopyTemplatePart(sorgente, destinazione, true) != 0) return QStringLiteral("-2");
    solid::Document d = engine_->Open(destinazione, false);
    d.SetParameterExpression(QStringLiteral("LEN"), QStringLiteral("%1 mm").arg(length));
    d.Save();
    d.Close();
    return destinazione;
}

[[gnu::weak]] short C3DInventor::AddOmegaModulo(short, MyModule&, const CModuleInfo&, bool) {
    return 0;
}
[[gnu::weak]] short C3DInventor::AddPannelliModulo(short, MyModule&, const CModuleInfo&, bool) {
    return 0;
}
[[gnu::weak]] short C3DInventor::BuildBasamento(const std::array<double, 3>&, const std::array<double, 3>&,
                                                short, short, const CModuleInfo&) {
    return 0;
}

} // namespace zan::cad3d
