/*
 * Loads a grid layout from disk into the parameter object the grid owns, and writes that object
 * back. LoadLayout only turns folder and name into a path; LoadLayoutFile does the loading for
 * both entry points.
 */
#include "foundation/grid/CoreGrid.h"

namespace zan {

bool CCoreGrid::LoadLayout(const QString& reportFolder, const QString& layoutName, QString* error) {
    if (layoutName.trimmed().isEmpty()) {
        if (error) *error = QStringLiteral("No layout name");
        return false;
    }
    const QString path = grid::ResolveLayoutPath(reportFolder, layoutName);
    if (path.isEmpty()) {
        if (error) *error = QStringLiteral("Unable to open %1%2").arg(reportFolder, layoutName);
        return false;
    }
    return LoadLayoutFile(path, error);
}

bool CCoreGrid::LoadLayoutFile(const QString& path, QString* error) {
    grid::LayoutLoad load = grid::LoadLayoutFile(path);
    if (!load) {
        if (error) *error = load.error;
        return false;
    }
    // Reached only after a complete load, so a failure leaves the old object in place. The old
    // object is destroyed here, and pointers taken earlier with GetParam dangle.
    param_ = std::move(load.param);
    return true;
}

bool CCoreGrid::WriteLayout(const QString& path, QString* error) const {
    if (!param_) {
        if (error) *error = QStringLiteral("The grid is empty");
        return false;
    }
    return grid::SaveLayoutFile(*param_, path, error);
}

} // namespace zan
