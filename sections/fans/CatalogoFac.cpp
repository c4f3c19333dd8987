/*
 * Finds a fan's net weight by going from its designation to a series folder, from there to the
 * catalogue file on disk, and then to a row whose key equals the designation. Each step answers
 * empty or 0 when it fails, so a caller cannot tell a missing file from a fan without a weight.
 * Nothing is cached: each lookup reads and parses the file again.
 */
#include "sections/fans/CatalogoFac.h"

#include "platform/db/PersistedXml.h"
#include "platform/gdi/ShippedFiles.h"
#include "sections/fans/FanLibrary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace zan {

// The result becomes a folder name in File, hence the narrow character set: "ABC-250" gives "ABC",
// while "A/B250" gives an empty text.
QString CCatalogoFac::Serie(const QString& designazione) {
    if (designazione.size() < 3) return {};
    const QString s = designazione.left(3);
    for (const QChar c : s) {
        const char16_t u = c.unicode();
        const bool plain = (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') ||
                           u == u'-' || u == u'_';
        if (!plain) return {};
    }
    return s;
}

QString CCatalogoFac::File(const QString& cartellaLibreria, const QString& designazione) {
    const QString serie = Serie(designazione);
    if (serie.isEmpty() || cartellaLibreria.isEmpty()) return {};
    const QString file =
        ResolvePathNoCase(QDir(NormalizeSeparators(cartellaLibreria))
                              .filePath(QStringLiteral("database/") + serie + QStringLiteral("/FAC.xml")));
    if (file.isEmpty() || !QFileInfo(file).isFile()) return {};
    return file;
}

double CCatalogoFac::PesoNetto(const QString& cartellaLibreria, const QString& designazione) {
    const QString file = File(cartellaLibreria, designazione);
    if (file.isEmpty()) return 0;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly) || f.size() > kDimensioneMassima) return 0;
    // One byte more than the limit is asked for, so a file that grew after the size test is still
    // noticed and refused.
    const QByteArray xml = f.read(kDimensioneMassima + 1);
    if (xml.size() > kDimensioneMassima) return 0;
    std::optional<db::Recordset> rs = db::LoadPersistedXml(xml);
    if (!rs) return 0;
    const int peso = rs->fieldNumber(QStringLiteral("t_pesnet"));
    if (peso == 0 || rs->fieldNumber(QStringLiteral("t_carfig")) == 0) return 0;
    // A typed criterion: the designation is a value, never filter text.
    if (!rs->setFilter(db::Criterion::eq(QStringLiteral("t_carfig"), designazione)) || !rs->hasRow())
        return 0;
    double kg = 0;
    if (rs->read(peso, kg) != db::ColumnStatus::Ok || !std::isfinite(kg) || kg < 0) return 0;
    return kg;
}

double CCatalogoFac::PesoNetto(const QString& designazione) {
    return PesoNetto(theFanLibrary.m_strCartella, designazione);
}

} // namespace zan
