#pragma once
// Constant tables the whole program relies on: coil pipe connection sizes,
// casing material codes, the offer tables of the transfer file, and the
// fan-maker search request.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>
#include <utility>

namespace zan {

// One pipe connection size: the label as the catalogue writes it, the outer
// diameter in millimetres and the size class (all texts).
struct PipeConnectionSize {
    QStringView label;
    QStringView diameter;
    QStringView sizeClass;
};
inline constexpr int PipeConnectionSizeCount = 41;
extern const PipeConnectionSize PipeConnectionSizes[PipeConnectionSizeCount];

// The first row whose label equals the text exactly (case-sensitive); -1
// when no row matches.
double PipeConnectionDiameter(QStringView label);
int PipeConnectionClass(QStringView label);

// "ZN", "AL", "IX", "PL", "PR", "IX316", "DR", "POL", "MW".
inline constexpr int CasingMaterialCodeCount = 9;
extern const QStringView CasingMaterialCodes[CasingMaterialCodeCount];
// Sheet-material code k (1 to 7) is entry k; insulation code k (0 to 2) is
// entry 7 + k. Empty for a code outside its range.
QString SheetMaterialCode(int code);
QString InsulationMaterialCode(int code);

// A table of an offer row carried by the offer transfer file: the table, the
// column that holds the offer row's id, and the 1-based position of the
// table's own identity column ("0": none).
struct OfferTable {
    QStringView table;
    QStringView keyColumn;
    QStringView identityColumn;
    int identityPosition() const;
};
inline constexpr int OfferTableCount = 21;
extern const OfferTable OfferTables[OfferTableCount];

// The fan-maker search request as the selection library expects it (printf
// placeholders). It is kept for reference; requests are built by
// BuildFanSelectSearchRequest, which writes the same text with the values
// escaped.
extern const char FanSelectSearchTemplate[];

// The values of one fan search. Texts are written as JSON strings (escaped);
// numbers in the template's formats ("%.0f", "%.2f", "%.3f", C locale).
// extraMembers is the optional block before installation_height_mm
// (current_phase, voltage, article_no, zawall_mode, zawall_size as the
// search needs them), each written as a member on its own line.
struct FanSelectSearchValues {
    QString nominalFrequency;
    QString userName;
    QString password;
    QString specProducts;
    QString productRange;
    double qv = 0;
    double psf = 0;
    double searchTolerance = 0;
    double airDensity = 0;
    double ambientTemperature = 0;
    double motorSafetyMargin = 0;
    QList<std::pair<QString, QString>> extraMembers;
    double installationHeightMm = 0;
    double installationWidthMm = 0;
    QString insertNominalValues;
    QString fullOctaveBand;
    QString insertMotorData;
};

// The request text (UTF-8) in the template's layout. It holds the account
// password: pass it to the library only, never log or store it.
QByteArray BuildFanSelectSearchRequest(const FanSelectSearchValues& values);

// A text as a JSON string literal, quotes included (UTF-8).
QByteArray JsonStringLiteral(const QString& text);

} // namespace zan
