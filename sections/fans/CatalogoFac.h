#pragma once
// The first fan maker's catalogue file of a series: database/<series>/FAC.xml
// in the fan library's folder, a persisted recordset of the series' fans with
// their net weight. The series is the designation's first three characters.
#include <QString>

namespace zan {

class CCatalogoFac {
public:
    // Files larger than this are not read.
    static constexpr qint64 kDimensioneMassima = 16 * 1024 * 1024;

    // The series folder's name of a designation: its first three characters
    // when they are letters, digits, "-" or "_" (a plain name: never "..", a
    // separator or a quote); else empty.
    static QString Serie(const QString& designazione);
    // The catalogue file of the designation's series in the library folder,
    // found without regard to case; empty when the series is refused or the
    // file is not a regular file there.
    static QString File(const QString& cartellaLibreria, const QString& designazione);
    // The net weight (kg) of the fan t_carfig = designazione in its series'
    // catalogue; 0 when the file is missing or unreadable, no row matches or
    // the row has no weight (null, not finite or negative).
    static double PesoNetto(const QString& cartellaLibreria, const QString& designazione);
    // The same in the folder of theFanLibrary.
    static double PesoNetto(const QString& designazione);
};

} // namespace zan
