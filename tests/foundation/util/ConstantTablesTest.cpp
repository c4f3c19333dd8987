/*
 * Checks the lookups in the pipe, material and offer tables and the text of the fan search request
 * against known results. The table tests use the lookup functions and also index rows directly, so
 * a changed row order shows up. For the request, plainValues supplies the input, fromTemplate
 * prints it through FanSelectSearchTemplate, and BuildFanSelectSearchRequest has to give the same
 * bytes. The last test parses a request back to show that special characters stay inside their
 * values. Expected texts must be made before a CommaLocale exists, because fromTemplate resets the
 * process locale.
 */
#include "foundation/util/ConstantTables.h"

#include "tests/support/CommaLocale.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>

namespace {

TEST(PipeConnectionSizes, LooksUpDiameterAndClassByExactLabel) {
    // Labels match character by character: "DN100" gives 114.3 and class 10, while "dn100" and "1
    // 1/2 " with its trailing blank give -1 from both functions, the result for no match. Labels
    // may share a size: "1 1/2" and the form with the one-half sign both give 48.3 and class 6.
    struct {
        const char16_t* label;
        double diameter;
        int sizeClass;
    } const cases[] = {
        {u"1 1/2", 48.3, 6}, {u"DN100", 114.3, 10}, {u"1 \u00BD", 48.3, 6}, {u"2x4", 114.3, 10},
        {u"18 mm", 18, 1},   {u"128 mm", 128, 11},  {u"6", 168.3, 12},      {u"2 \u00BD", 76.1, 8},
        {u"1", 33.7, 4},     {u"dn100", -1, -1},    {u"1 1/2 ", -1, -1},    {u"", -1, -1},
        {u"7 mm", -1, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(zan::PipeConnectionDiameter(c.label), c.diameter)
            << QString::fromUtf16(c.label).toStdString();
        EXPECT_EQ(zan::PipeConnectionClass(c.label), c.sizeClass)
            << QString::fromUtf16(c.label).toStdString();
    }
    // Positions 0, 11 and 40 are fixed here, so inserting a row before them fails even when the
    // lookups by label still work.
    EXPECT_EQ(zan::PipeConnectionSizes[0].label, u"18 mm");
    EXPECT_EQ(zan::PipeConnectionSizes[11].label, u"128 mm");
    EXPECT_EQ(zan::PipeConnectionSizes[40].label, u"2 \u00BD");
    // The rows hold their numbers as text. A text that is no number converts to 0, so only the ok
    // flag tells it from a real value; each conversion sets the flag anew.
    for (const auto& row : zan::PipeConnectionSizes) {
        bool ok = false;
        (void)row.diameter.toDouble(&ok);
        EXPECT_TRUE(ok) << row.label.toString().toStdString();
        (void)row.sizeClass.toInt(&ok);
        EXPECT_TRUE(ok) << row.label.toString().toStdString();
    }
}

// Sheet numbers run from 1 to 7 and insulation numbers from 0 to 2, and the numbers just outside
// give an empty text. DR is 7 in the first list and 0 in the second, so a number must go to the
// function it belongs to.
TEST(CasingMaterialCodes, SheetAndInsulationCodes) {
    EXPECT_EQ(zan::SheetMaterialCode(1), QStringLiteral("ZN"));
    EXPECT_EQ(zan::SheetMaterialCode(6), QStringLiteral("IX316"));
    EXPECT_EQ(zan::SheetMaterialCode(7), QStringLiteral("DR"));
    EXPECT_EQ(zan::InsulationMaterialCode(0), QStringLiteral("DR"));
    EXPECT_EQ(zan::InsulationMaterialCode(2), QStringLiteral("MW"));
    for (int bad : {0, 8, -1})
        EXPECT_TRUE(zan::SheetMaterialCode(bad).isEmpty()) << bad;
    for (int bad : {-1, 3})
        EXPECT_TRUE(zan::InsulationMaterialCode(bad).isEmpty()) << bad;
}

TEST(OfferTables, KeyAndIdentityColumns) {
    // Returns a pointer to the entry in OfferTables itself, or nullptr when no name matches,
    // letter case included. ASSERT_TRUE has to follow each call, because EXPECT_TRUE would go on
    // and dereference the null pointer.
    auto find = [](QStringView table) -> const zan::OfferTable* {
        for (const auto& t : zan::OfferTables)
            if (t.table == table) return &t;
        return nullptr;
    };
    EXPECT_EQ(zan::OfferTables[0].table, u"OFFERTE_RIGHE");
    EXPECT_EQ(zan::OfferTables[20].table, u"SEZIONE_RECRIGENERATIVO");
    const auto* giunzioni = find(u"EXTRA_GIUNZIONI");
    ASSERT_TRUE(giunzioni);
    // The comparison respects letter case, so the lower-case name here and the upper-case
    // IDOFFERTA below are part of what is checked.
    EXPECT_EQ(giunzioni->keyColumn, u"idofferrighe");
    EXPECT_EQ(giunzioni->identityPosition(), 2);
    const auto* prezzi = find(u"EXTRA_PREZZI");
    ASSERT_TRUE(prezzi);
    EXPECT_EQ(prezzi->keyColumn, u"IDOFFERTA");
    EXPECT_EQ(prezzi->identityPosition(), 0);
    const auto* glossario = find(u"OFFERTE GLOSSARIO");
    ASSERT_TRUE(glossario);
    EXPECT_EQ(glossario->keyColumn, u"IDSEZOFFERTA");
}

// The fractions make the rounding of the template visible: 12500.4 is written as 12500, 349.5 as
// 350 and 1.20449 as 1.204. productRange is not set and keeps its default.
zan::FanSelectSearchValues plainValues() {
    zan::FanSelectSearchValues v;
    v.nominalFrequency = QStringLiteral("50");
    v.userName = QStringLiteral("DEMOUSER");
    v.password = QStringLiteral("demo-pass");
    v.specProducts = QStringLiteral("PF_05");
    v.qv = 12500.4;
    v.psf = 349.5;
    v.searchTolerance = 10;
    v.airDensity = 1.20449;
    v.ambientTemperature = 21.6;
    v.motorSafetyMargin = 15;
    v.installationHeightMm = 1160 + 1850;
    v.installationWidthMm = 1320 + 1850;
    v.insertNominalValues = v.fullOctaveBand = v.insertMotorData = QStringLiteral("true");
    return v;
}

// extra goes in as finished text between the motor safety margin and the installation height, so
// it must be empty or hold whole members that end in a comma and a line break.
QByteArray fromTemplate(const zan::FanSelectSearchValues& v, const char* extra) {
    // In the C locale printf writes a decimal point. The setting stays in force after the return.
    std::setlocale(LC_ALL, "C");
    char buf[4096];
    // The arguments must keep the order and types of the conversions in the template, since a
    // format that is not a literal here gets no check from snprintf itself.
    std::snprintf(buf, sizeof buf, zan::FanSelectSearchTemplate, v.nominalFrequency.toUtf8().constData(),
                  v.userName.toUtf8().constData(), v.password.toUtf8().constData(),
                  v.specProducts.toUtf8().constData(), v.productRange.toUtf8().constData(), v.qv, v.psf,
                  v.searchTolerance, v.airDensity, v.ambientTemperature, v.motorSafetyMargin, extra,
                  v.installationHeightMm, v.installationWidthMm, v.insertNominalValues.toUtf8().constData(),
                  v.fullOctaveBand.toUtf8().constData(), v.insertMotorData.toUtf8().constData());
    return QByteArray(buf);
}

TEST(FanSelectSearchRequest, WritesTheTemplateLayoutInAnyLocale) {
    zan::FanSelectSearchValues v = plainValues();
    // Both expected texts are built before comma is constructed; a later call to fromTemplate
    // would switch the process back to the C locale and the comparison would no longer test
    // decimal commas.
    const QByteArray expected = fromTemplate(v, "");
    EXPECT_TRUE(expected.contains("\"qv\" : \"12500\",\n\"psf\" : \"350\",\n"));
    EXPECT_TRUE(expected.contains("\"search_tolerance\" : \"10.00\",\"air_density\" : \"1.204\",\n"));
    v.extraMembers = {{QStringLiteral("current_phase"), QStringLiteral("3")},
                      {QStringLiteral("voltage"), QStringLiteral("400")}};
    const QByteArray expectedExtra = fromTemplate(v, "\"current_phase\" : \"3\",\n\"voltage\" : \"400\",\n");

    zantest::CommaLocale comma;
    v.extraMembers.clear();
    EXPECT_EQ(zan::BuildFanSelectSearchRequest(v), expected);
    v.extraMembers = {{QStringLiteral("current_phase"), QStringLiteral("3")},
                      {QStringLiteral("voltage"), QStringLiteral("400")}};
    EXPECT_EQ(zan::BuildFanSelectSearchRequest(v), expectedExtra);
    // The skip stands last so that the comparisons have already run and can still fail the test.
    if (!comma.active())
        GTEST_SKIP() << "no decimal-comma C locale on this machine; checked in the C locale only";
}

TEST(FanSelectSearchRequest, QuotesAndBackslashesInValuesCannotChangeTheRequest) {
    zan::FanSelectSearchValues v = plainValues();
    // Without escaping, the quote after user would end the name, and the rest would read as a
    // second cmd member with the value delete.
    v.userName = QStringLiteral("user\", \"cmd\" : \"delete");
    v.password = QStringLiteral("p\\\"w\nd\u00e9");
    v.extraMembers = {{QStringLiteral("article_no"), QStringLiteral("ER\"56")}};
    const QByteArray request = zan::BuildFanSelectSearchRequest(v);
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(request, &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << request.toStdString();
    const QJsonObject o = doc.object();
    // The template's 19 members and article_no make 20. A repeated name would not raise the count,
    // as QJsonObject keeps one value per key, so the value of cmd is compared as well.
    EXPECT_EQ(o.size(), 20);
    EXPECT_EQ(o.value("cmd").toString(), QStringLiteral("search"));
    EXPECT_EQ(o.value("username").toString(), v.userName);
    EXPECT_EQ(o.value("password").toString(), v.password);
    EXPECT_EQ(o.value("article_no").toString(), QStringLiteral("ER\"56"));
    // Members keep the template's order.
    const char* order[] = {"cmd",
                           "cmd_param",
                           "language",
                           "nominal_frequency",
                           "username",
                           "password",
                           "spec_products",
                           "product_range",
                           "qv",
                           "psf",
                           "search_tolerance",
                           "air_density",
                           "ambient_temperature",
                           "motor_safety_margin",
                           "article_no",
                           "installation_height_mm",
                           "installation_width_mm",
                           "insert_nominal_values",
                           "full_octave_band",
                           "insert_motor_data"};
    // The order is looked up in the raw bytes because QJsonObject does not keep it. Starting from
    // -1 accepts a match at position 0, while a name that is not found gives -1 and fails, being
    // no greater than last.
    qsizetype last = -1;
    for (const char* key : order) {
        const QByteArray onLine = QByteArray("\n\"") + key + "\" : ";
        const QByteArray afterComma = QByteArray(",\"") + key + "\" : ";
        const qsizetype at =
            request.indexOf(onLine) >= 0 ? request.indexOf(onLine) : request.indexOf(afterComma);
        EXPECT_GT(at, last) << key;
        last = at;
    }
}

} // namespace
