/*
 * Maps key texts to entity kinds, names the kinds, and guards the single DXF version written.
 * CadIsWrittenVersion and CadCheckExportOptions judge a caller's version key and the application's
 * switches; neither changes anything.
 */
#include "platform/cad/CadKeys.h"

#include <QStringList>

namespace zan {

// Keys are compared exactly, with case, unlike the version key below. Lines, circles and the other
// kinds have no key here and give nullopt.
std::optional<CadGraphicKind> CadKindFromKey(const QString& key) {
    if (key.isEmpty()) return CadGraphicKind::Group;
    if (key == QLatin1String("TCW25DimLin")) return CadGraphicKind::LinearDimension;
    if (key == QLatin1String("TCW25DimLead")) return CadGraphicKind::LeaderDimension;
    if (key == QLatin1String("TCW25DblLine")) return CadGraphicKind::DoubleLine;
    return std::nullopt;
}

QString CadKindText(CadGraphicKind kind) {
    // Without a default case, a kind added to the enum needs its own text here; until then it
    // falls through to the empty string.
    switch (kind) {
    case CadGraphicKind::Group:
        return QStringLiteral("Group");
    case CadGraphicKind::Line:
        return QStringLiteral("Line");
    case CadGraphicKind::Circle:
        return QStringLiteral("Circle");
    case CadGraphicKind::Polyline:
        return QStringLiteral("Polyline");
    case CadGraphicKind::Insert:
        return QStringLiteral("Block insertion");
    case CadGraphicKind::LinearDimension:
        return QStringLiteral("Linear dimension");
    case CadGraphicKind::Text:
        return QStringLiteral("Text");
    case CadGraphicKind::LeaderDimension:
        return QStringLiteral("Leader dimension");
    case CadGraphicKind::DoubleLine:
        return QStringLiteral("Double line");
    case CadGraphicKind::Arc:
        return QStringLiteral("Arc");
    }
    return QString();
}

QString CadDxfVersionKey() {
    return QStringLiteral("AC1015");
}

bool CadIsWrittenVersion(const QString& key) {
    return key.compare(CadDxfVersionKey(), Qt::CaseInsensitive) == 0;
}

QString CadExportSection() {
    return QStringLiteral("DXF_Export");
}

// Stops at the first refused switch that is on. On means the text "1" once trimmed: " 1 " counts,
// while "0", "true" or a missing option passes. IsAcad2000 is listed as allowed, so it cannot
// fail.
CadStatus CadCheckExportOptions(const CadApplication& app) {
    // Each version switch and whether it may be on.
    const std::pair<const char*, bool> chiavi[] = {
        {"IsAcad14", false}, {"IsAcad2000", true}, {"IsAcad2004", false}, {"IsAcad2007", false}};
    for (const auto& [chiave, ammessa] : chiavi) {
        const auto v = app.Option(CadExportSection(), QLatin1String(chiave));
        if (v && v->trimmed() == QLatin1String("1") && !ammessa)
            return CadStatus::Fail(
                QStringLiteral("The export option %1 asks for a DXF version this program does not write; "
                               "only DXF 2000 (AC1015) is written")
                    .arg(QLatin1String(chiave)));
    }
    return CadStatus::Ok();
}

} // namespace zan
