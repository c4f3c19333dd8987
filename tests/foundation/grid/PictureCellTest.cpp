// A picture cell's value names a file inside the cell's picture folder only:
// "..", absolute paths and symbolic links that lead out are refused.
#include "foundation/grid/PictureCell.h"
#include "foundation/pictures/PictureImage.h"
#include "platform/gdi/DeviceContext.h"

#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zan;

namespace {

QByteArray svgFilled(const char* colour) {
    return QByteArray(
               R"(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="120" viewBox="0 0 60 120">)") +
           R"(<rect x="0" y="0" width="60" height="120" fill=")" + colour + R"("/></svg>)";
}

// root/disegni/ is the picture folder; root/outside/ is not.
class PictureCellFolder : public ::testing::Test {
protected:
    void SetUp() override {
        CPictureImage::ClearCache();
        ASSERT_TRUE(dir.isValid());
        QDir root(dir.path());
        ASSERT_TRUE(root.mkpath(QStringLiteral("disegni/Jov")));
        ASSERT_TRUE(root.mkpath(QStringLiteral("outside")));
        ASSERT_TRUE(zantest::writeAll(at("disegni/red.svg"), svgFilled("#ff0000")));
        ASSERT_TRUE(zantest::writeAll(at("disegni/Jov/blue.svg"), svgFilled("#0000ff")));
        ASSERT_TRUE(zantest::writeAll(at("outside/secret.svg"), svgFilled("#00ff00")));
        ASSERT_TRUE(QFile::link(at("outside/secret.svg"), at("disegni/link.svg")));
        ASSERT_TRUE(QFile::link(at("outside"), at("disegni/linkdir")));
    }
    QString at(const char* relative) const { return dir.filePath(QString::fromLatin1(relative)); }
    QString folder() const { return at("disegni"); }

    QTemporaryDir dir;
};

struct Captured {
    static QStringList& messages() {
        static QStringList m;
        return m;
    }
    static void handler(QtMsgType, const QMessageLogContext& context, const QString& text) {
        if (QByteArray(context.category) == "zan.pictures") messages() << text;
    }
};

} // namespace

TEST_F(PictureCellFolder, ValuesResolveInsideTheFolderOnly) {
    struct Case {
        QString value;
        QString expected; // empty: no file
        bool refused;
    };
    const QString outsideAbs = at("outside/secret.svg");
    const Case cases[] = {
        {QStringLiteral("red.emf"), at("disegni/red.svg"), false},
        {QStringLiteral("RED.svg"), at("disegni/red.svg"), false},
        {QStringLiteral("Jov\\blue.emf"), at("disegni/Jov/blue.svg"), false},
        {QStringLiteral("Jov/../red.svg"), at("disegni/red.svg"), false},
        {at("disegni/red.svg"), at("disegni/red.svg"), false}, // absolute, but inside
        {QStringLiteral("missing.emf"), QString(), false},
        {QStringLiteral("../outside/secret.svg"), QString(), true},
        {QStringLiteral("..\\outside\\secret.svg"), QString(), true},
        {QStringLiteral("Jov/../../outside/secret.svg"), QString(), true},
        {QStringLiteral("../disegni2/red.svg"), QString(), true}, // a sibling sharing the prefix
        {outsideAbs, QString(), true},
        {QStringLiteral("/etc/passwd"), QString(), true},
        {QStringLiteral("link.svg"), QString(), true},           // a link to a file outside
        {QStringLiteral("linkdir/secret.svg"), QString(), true}, // through a linked folder
    };
    for (const Case& c : cases) {
        QString refusal;
        EXPECT_EQ(CPictureCell::ResolveInFolder(folder(), c.value, &refusal), c.expected)
            << c.value.toStdString();
        EXPECT_EQ(!refusal.isEmpty(), c.refused) << c.value.toStdString() << ": " << refusal.toStdString();
    }
}

TEST_F(PictureCellFolder, ARefusedValueDrawsNothingAndIsNotedOnce) {
    Captured::messages().clear();
    const QtMessageHandler old = qInstallMessageHandler(&Captured::handler);
    CPictureCell cell(folder());
    auto draw = [&cell](const QString& value) {
        QImage img(60, 120, QImage::Format_RGB32);
        img.fill(Qt::white);
        {
            CImageDC dc(&img, 96);
            cell.Draw(dc, QRect(0, 0, 60, 120), 1, 1, grid::CellStyle{}, value);
        }
        return img.pixelColor(30, 60);
    };
    EXPECT_EQ(draw(QStringLiteral("red.svg")), QColor(Qt::red));
    // The picture outside the folder exists, and is not drawn (it used to be).
    EXPECT_EQ(draw(QStringLiteral("../outside/secret.svg")), QColor(Qt::white));
    EXPECT_EQ(draw(QStringLiteral("../outside/secret.svg")), QColor(Qt::white));
    EXPECT_EQ(draw(at("outside/secret.svg") + QStringLiteral("#N")), QColor(Qt::white));
    EXPECT_EQ(draw(QStringLiteral("link.svg")), QColor(Qt::white));
    EXPECT_EQ(draw(QStringLiteral("Jov/blue.emf#N")), QColor(Qt::blue));
    qInstallMessageHandler(old);
    // One note per refused value, however often it is drawn.
    ASSERT_EQ(Captured::messages().size(), 3) << Captured::messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(Captured::messages().front().contains(QStringLiteral("../outside/secret.svg")));
}

// Shipped folders are found without case, as they were before the folder
// check: a folder named in another case than on disk still shows its
// pictures, and still keeps names inside it.
TEST_F(PictureCellFolder, AFolderNamedInAnotherCaseStillResolves) {
    for (const char* spelled : {"DISEGNI", "Disegni/", "disegni/./JOV/.."}) {
        SCOPED_TRACE(spelled);
        const QString folder = at(spelled);
        QString refusal;
        EXPECT_EQ(CPictureCell::ResolveInFolder(folder, QStringLiteral("red.emf"), &refusal),
                  at("disegni/red.svg"));
        EXPECT_TRUE(refusal.isEmpty()) << refusal.toStdString();
        EXPECT_EQ(CPictureCell::ResolveInFolder(folder, QStringLiteral("jov\\BLUE.emf"), &refusal),
                  at("disegni/Jov/blue.svg"));
        EXPECT_TRUE(refusal.isEmpty()) << refusal.toStdString();
        EXPECT_EQ(CPictureCell::ResolveInFolder(folder, QStringLiteral("../outside/secret.svg"), &refusal),
                  QString());
        EXPECT_FALSE(refusal.isEmpty());
        EXPECT_EQ(CPictureCell::ResolveInFolder(folder, QStringLiteral("link.svg"), &refusal), QString());
        EXPECT_FALSE(refusal.isEmpty());
    }
}
