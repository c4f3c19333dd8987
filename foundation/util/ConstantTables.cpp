/*
 * Holds fixed lookup tables and writes the JSON text of a fan search. The lookups compare or index
 * directly and answer a miss with -1 or an empty string, which no table entry yields. Numbers in
 * the tables are kept as text and converted at each call. The request builder does not read the
 * template: it writes the members one after another, with one helper that escapes texts and
 * another that formats numbers, so a change of layout has to be made in both places.
 */
#include "foundation/util/ConstantTables.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <charconv>

namespace zan {

// Several labels can name one size: "4", "2x4" and "DN100" all give 114.3 and class 10. The search
// takes the first match, so order matters only for a repeated label, and the two "128 mm" rows are
// equal. Keep the count in the header in step: with too few rows the rest would have empty labels,
// which an empty text would match.
const PipeConnectionSize PipeConnectionSizes[PipeConnectionSizeCount] = {
    {u"18 mm", u"18", u"1"},      {u"22 mm", u"22", u"2"},      {u"28 mm", u"28", u"3"},
    {u"35 mm", u"35", u"4"},      {u"42 mm", u"42", u"5"},      {u"48 mm", u"48", u"6"},
    {u"54 mm", u"54", u"7"},      {u"80 mm", u"80", u"8"},      {u"90 mm", u"90", u"9"},
    {u"108 mm", u"108", u"10"},   {u"128 mm", u"128", u"11"},   {u"128 mm", u"128", u"11"},
    {u"1/4", u"17.2", u"1"},      {u"1/2", u"21.3", u"2"},      {u"3/4", u"26.9", u"3"},
    {u"1", u"33.7", u"4"},        {u"1 1/4", u"42.4", u"5"},    {u"1 1/2", u"48.3", u"6"},
    {u"2", u"60.3", u"7"},        {u"2 1/2", u"76.1", u"8"},    {u"3", u"88.9", u"9"},
    {u"4", u"114.3", u"10"},      {u"5", u"141.3", u"11"},      {u"6", u"168.3", u"12"},
    {u"60 mm", u"60", u"7"},      {u"66 mm", u"66", u"7"},      {u"76 mm", u"76", u"8"},
    {u"2x4", u"114.3", u"10"},    {u"DN10", u"17.2", u"1"},     {u"DN15", u"21.3", u"2"},
    {u"DN20", u"26.9", u"3"},     {u"DN25", u"33.7", u"4"},     {u"DN32", u"42.4", u"5"},
    {u"DN40", u"48.3", u"6"},     {u"DN50", u"60.3", u"7"},     {u"DN65", u"76.1", u"8"},
    {u"DN80", u"88.9", u"9"},     {u"DN100", u"114.3", u"10"},  {u"DN125", u"141.3", u"11"},
    {u"1 \u00BD", u"48.3", u"6"}, {u"2 \u00BD", u"76.1", u"8"},
};

namespace {
// Compares the label as it stands, without trimming, so "22mm" does not find "22 mm". The pointer
// refers to the static table and stays valid.
const PipeConnectionSize* findPipe(QStringView label) {
    for (const PipeConnectionSize& row : PipeConnectionSizes)
        if (row.label == label) return &row;
    return nullptr;
}
} // namespace

double PipeConnectionDiameter(QStringView label) {
    const PipeConnectionSize* row = findPipe(label);
    // The conversion expects a decimal point whatever the user's locale, so "1/2" gives 21.3.
    return row ? row->diameter.toDouble() : -1.0;
}

int PipeConnectionClass(QStringView label) {
    const PipeConnectionSize* row = findPipe(label);
    // Labels of different diameters can share a class: "54 mm", "66 mm" and "DN50" all give 7.
    return row ? row->sizeClass.toInt() : -1;
}

// The position is the meaning here: both functions below index this list, so an entry inserted in
// the middle would shift their codes.
const QStringView CasingMaterialCodes[CasingMaterialCodeCount] = {u"ZN",    u"AL", u"IX",  u"PL", u"PR",
                                                                  u"IX316", u"DR", u"POL", u"MW"};

QString SheetMaterialCode(int code) {
    // Code 1 reads index 0, "ZN", and code 7 reads index 6, "DR".
    return code >= 1 && code <= 7 ? CasingMaterialCodes[code - 1].toString() : QString();
}

QString InsulationMaterialCode(int code) {
    // Code 0 reads index 6, "DR", and code 2 reads index 8, "MW". "DR" is thus reached from both
    // code ranges.
    return code >= 0 && code <= 2 ? CasingMaterialCodes[6 + code].toString() : QString();
}

// The key column differs from table to table, so take it from the row. OFFERTE GLOSSARIO contains
// a space and needs quoting in SQL.
const OfferTable OfferTables[OfferTableCount] = {
    {u"OFFERTE_RIGHE", u"IDOFFERRIGHE", u"1"},
    {u"OFFERTA_SEZIONI", u"IDOFFERRIGHE", u"1"},
    {u"EXTRA_GIUNZIONI", u"idofferrighe", u"2"},
    {u"EXTRA_ISPEZIONI", u"IDOFFERRIGHE", u"2"},
    {u"EXTRA_PREZZI", u"IDOFFERTA", u"0"},
    {u"OFFERTE GLOSSARIO", u"IDSEZOFFERTA", u"1"},
    {u"SEZIONE_ACCESSORI", u"IDOFFERRIGHE", u"1"},
    {u"SEZIONE_BATTELETTRICA", u"IDOFFER", u"1"},
    {u"SEZIONE_BATTERIE", u"IDOFFER", u"1"},
    {u"SEZIONE_BATTERIECOND", u"IDOFFER", u"1"},
    {u"SEZIONE_BATTERIEEVAP", u"IDOFFER", u"1"},
    {u"SEZIONE_CAMEREMISCELA", u"IDOFFERRIGHE", u"1"},
    {u"SEZIONE_MULTIZONA", u"IDOFFERRIGHE", u"1"},
    {u"SEZIONE_RECUP_ROTATIVO", u"IDOFFER", u"1"},
    {u"SEZIONE_RECUP_STATICO", u"IDOFFERRIGHE", u"1"},
    {u"SEZIONE_UMIDVAPORE", u"IDOFFER", u"1"},
    {u"SEZIONE_VENTILATORI", u"IDOFFERRIGHE", u"1"},
    {u"SEZIONE_BATTERIERECUPERO", u"IDOFFER", u"1"},
    {u"SEZIONE_PLENUM", u"IDOFFERRIGHE", u"1"},
    {u"OFFERTE_REGOLAZIONE", u"IDOFFERRIGHE", u"1"},
    {u"SEZIONE_RECRIGENERATIVO", u"IDOFFER", u"1"},
};

int OfferTable::identityPosition() const {
    // Gives 2 for EXTRA_GIUNZIONI and 0 for EXTRA_PREZZI; test for 0 before turning the position
    // into a zero-based index.
    return identityColumn.toInt();
}

// The "%s" just before installation_height_mm takes whole members, each with its comma and line
// break, or nothing. In the builder extraMembers fills that place.
const char FanSelectSearchTemplate[] = "{\n"
                                       "\"cmd\" : \"search\",\n"
                                       "\"cmd_param\" : \"0\",\n"
                                       "\"language\" : \"DE\",\n"
                                       "\"nominal_frequency\" : \"%s\",\n"
                                       "\"username\" : \"%s\",\n"
                                       "\"password\" : \"%s\",\n"
                                       "\"spec_products\" : \"%s\",\n"
                                       "\"product_range\" : \"%s\",\n"
                                       "\"qv\" : \"%.0f\",\n"
                                       "\"psf\" : \"%.0f\",\n"
                                       "\"search_tolerance\" : \"%.2f\",\"air_density\" : \"%.3f\",\n"
                                       "\"ambient_temperature\" : \"%.0f\",\n"
                                       "\"motor_safety_margin\" : \"%.0f\",\n"
                                       "%s\"installation_height_mm\" : \"%.0f\",\n"
                                       "\"installation_width_mm\" : \"%.0f\",\n"
                                       "\"insert_nominal_values\" : \"%s\",\"full_octave_band\" : \"%s\","
                                       "\"insert_motor_data\" : \"%s\"}";

QByteArray JsonStringLiteral(const QString& text) {
    // The JSON writer escapes quotes, backslashes and control characters.
    QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    // The text was wrapped in an array because a JSON document needs an array or object at the
    // top. Compact output adds no spaces, so cutting one byte at each end of ["abc"] leaves "abc"
    // with its quotes.
    return array.mid(1, array.size() - 2);
}

namespace {

// printf's "%.<decimals>f" in the C locale.
QByteArray fixed(double value, int decimals) {
    // The largest double has 309 digits before the point, so 400 bytes also hold the sign, the
    // point and the few decimals used here.
    char buf[400];
    // to_chars ignores the locale, so the separator is a point: 1.2 with 3 decimals gives 1.200.
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    if (res.ec != std::errc()) return QByteArrayLiteral("0");
    return QByteArray(buf, res.ptr - buf);
}

// The key is written unescaped, so pass only plain fixed names. The literal must already carry its
// quotes, and the last argument supplies the separator or the closing brace.
void member(QByteArray& out, const char* key, const QByteArray& literal, const char* after) {
    out += '"';
    out += key;
    out += "\" : ";
    out += literal;
    out += after;
}

} // namespace

QByteArray BuildFanSelectSearchRequest(const FanSelectSearchValues& v) {
    auto text = [](const QString& s) -> QByteArray { return JsonStringLiteral(s); };
    // Numbers travel as quoted strings too: 1500.4 with 0 decimals becomes "1500".
    auto number = [](double d, int decimals) -> QByteArray { return '"' + fixed(d, decimals) + '"'; };
    QByteArray out;
    out.reserve(1024);
    out += "{\n";
    member(out, "cmd", "\"search\"", ",\n");
    member(out, "cmd_param", "\"0\"", ",\n");
    member(out, "language", "\"DE\"", ",\n");
    member(out, "nominal_frequency", text(v.nominalFrequency), ",\n");
    member(out, "username", text(v.userName), ",\n");
    member(out, "password", text(v.password), ",\n");
    member(out, "spec_products", text(v.specProducts), ",\n");
    member(out, "product_range", text(v.productRange), ",\n");
    member(out, "qv", number(v.qv, 0), ",\n");
    member(out, "psf", number(v.psf, 0), ",\n");
    // Here the separator is a comma without a line break, as in the template.
    member(out, "search_tolerance", number(v.searchTolerance, 2), ",");
    member(out, "air_density", number(v.airDensity, 3), ",\n");
    member(out, "ambient_temperature", number(v.ambientTemperature, 0), ",\n");
    member(out, "motor_safety_margin", number(v.motorSafetyMargin, 0), ",\n");
    // These keys come from the caller and are therefore escaped as well. Each member ends with a
    // comma, which is valid because installation_height_mm follows; an empty list writes nothing.
    for (const auto& [key, value] : v.extraMembers) {
        out += JsonStringLiteral(key);
        out += " : ";
        out += text(value);
        out += ",\n";
    }
    member(out, "installation_height_mm", number(v.installationHeightMm, 0), ",\n");
    member(out, "installation_width_mm", number(v.installationWidthMm, 0), ",\n");
    member(out, "insert_nominal_values", text(v.insertNominalValues), ",");
    member(out, "full_octave_band", text(v.fullOctaveBand), ",");
    // The last member takes the closing brace in place of a comma.
    member(out, "insert_motor_data", text(v.insertMotorData), "}");
    return out;
}

} // namespace zan
