// Persisted recordsets in their XML form as the program reads them
// (platform/db/PersistedXml.h), and the fan weight look-up of the first fan
// maker's catalogue files that reads them (sections/fans/CatalogoFac.h).
#include "fuzz/FuzzSupport.h"
#include "platform/db/PersistedXml.h"
#include "sections/fans/CatalogoFac.h"

#include <QDir>
#include <QFile>

#include <cmath>

using namespace zan;

// Judges the same bytes twice: first through LoadPersistedXml, then as a file read by PesoNetto,
// where the first result decides what weight is allowed. With no initializer in this harness, the
// application is ensured on each input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zanfuzz::ensureApplication(false);
    const QByteArray xml = zanfuzz::bytesOf(data, size);
    const QString detail = QString::fromUtf8(xml.left(2000));
    QString error;
    const std::optional<db::Recordset> rs = db::LoadPersistedXml(xml, &error);
    if (!rs) {
        zanfuzz::check(!error.isEmpty(), "a refusal without a reason", detail);
    } else {
        zanfuzz::check(error.isEmpty(), "an accepted recordset with a reason", detail);
        zanfuzz::check(rs->fieldCount() >= 1 && rs->fieldCount() <= db::kPersistedXmlMaxColumns,
                       "a column count outside 1 to the cap", detail);
        // An upper bound only: the bytes "row" are counted wherever they stand, in names and
        // values too, so the count may exceed the rows loaded but not fall below them.
        zanfuzz::check(rs->loadedRowCount() <= xml.count("row"), "more rows than row elements", detail);
        // Works on a copy, since moving and filtering change the recordset and rs is const.
        db::Recordset v = *rs;
        QVariant first;
        for (bool more = v.moveFirst(); more && v.hasRow(); more = v.moveNext())
            for (int c = 1; c <= v.fieldCount(); ++c) {
                const QVariant x = v.value(c);
                if (x.typeId() == QMetaType::Double)
                    zanfuzz::check(std::isfinite(x.toDouble()), "a number that is not finite", detail);
                // Keeps the first non-null value of column 1, which may come from a later row; the
                // filter below therefore asks for field 1.
                if (!first.isValid() && c == 1 && !x.isNull()) first = x;
            }
        // A value read is found again by a typed criterion on its column.
        if (first.isValid()) {
            zanfuzz::check(v.setFilter(db::Criterion::eq(v.fieldName(1), first)), "a typed filter refused",
                           detail);
            // Duplicates may match as well, so one row is the minimum and not the exact count.
            zanfuzz::check(v.recordCount() >= 1, "a row read is not found by its own value", detail);
        }
    }
    // The same bytes as a series' catalogue file of the fan library.
    static const QString library = zanfuzz::tempFolder() + QStringLiteral("/COMEFRI");
    // The static makes the folder once per process; later inputs only replace the file in it.
    static const bool made = QDir().mkpath(library + QStringLiteral("/database/FUZ"));
    zanfuzz::check(made, "the catalogue folder cannot be made");
    QFile f(library + QStringLiteral("/database/FUZ/FAC.xml"));
    // Truncate keeps the tail of a longer earlier input out of this one.
    zanfuzz::check(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(xml) == xml.size(),
                   "the catalogue file cannot be written");
    // Closing flushes the buffered bytes before PesoNetto reads the file.
    f.close();
    QString designazione = QStringLiteral("FUZ-1");
    // Taking the designation from the data gives the look-up a row it can match; without that
    // column or a row, FUZ-1 stays.
    if (rs && rs->fieldNumber(QStringLiteral("t_carfig")) > 0) {
        db::Recordset v = *rs;
        if (v.hasRow()) designazione = v.value(QStringLiteral("t_carfig")).toString();
    }
    const double kg = CCatalogoFac::PesoNetto(library, designazione);
    // NaN already fails kg >= 0, but infinity passes it, so isfinite is needed too.
    zanfuzz::check(std::isfinite(kg) && kg >= 0, "a weight that is not a finite figure of 0 or more", detail);
    if (!rs) zanfuzz::check(kg == 0, "a weight from a refused file", detail);
    return 0;
}
