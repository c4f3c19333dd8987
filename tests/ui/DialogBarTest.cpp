// The dialog bar's colours, the report grid's day groups and the dialog
// runner headless.
#include "ui/views/DialogBar.h"
#include "foundation/config/BrandConfiguration.h"
#include "foundation/controls/views/Label.h"
#include "foundation/options/views/Themes.h"
#include "ui/views/DialogRunner.h"
#include "ui/views/MailReportCtrl.h"

#include <QDateTime>
#include <QDialog>
#include <QLocale>
#include <QStandardItemModel>
#include <gtest/gtest.h>

namespace zan {
namespace {

class DialogBarColours : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* k : {"THEMERODOZI", "SETCOLORVALUER", "SETCOLORVALUEG", "SETCOLORVALUEB"})
            ::theConfigNumbers.remove(QString::fromLatin1(k));
    }
    void TearDown() override { SetUp(); }
};

TEST_F(DialogBarColours, WithoutThemeSwitchNameFlowAndSpareAreRed) {
    CMyDialogBar bar(QStringLiteral("Dialog Bar"));
    bar.ApplyThemeColors();
    for (int id : {1081, 1082, 1109})
        EXPECT_EQ(bar.Label(id)->TextColor(), QColor(255, 0, 0)) << id;
    for (int id : {1160, 1162, 1161, 1163})
        EXPECT_NE(bar.Label(id)->TextColor(), QColor(255, 0, 0)) << id;
    for (int id : CMyDialogBar::kLabelIds)
        EXPECT_EQ(bar.Label(id)->BkColor().value_or(QColor()), options::BarFaceColour()) << id;
    EXPECT_TRUE(bar.Label(1081)->font().bold());
    EXPECT_FALSE(bar.Label(1109)->font().bold());
    EXPECT_EQ(bar.Text(1002), QStringLiteral("0 kg"));
    EXPECT_TRUE(bar.Label(1002)->isHidden());
}

TEST_F(DialogBarColours, ThemeTextColourAndTheCustomColourWins) {
    ::theConfigNumbers[QStringLiteral("THEMERODOZI")] = 2;
    options::ApplyTheme(2);
    CMyDialogBar bar(QStringLiteral("Dialog Bar"));
    bar.ApplyThemeColors();
    for (int id : {1081, 1082, 1160, 1162, 1161, 1163, 1109})
        EXPECT_EQ(bar.Label(id)->TextColor(), options::BarTextColour()) << id;
    // Two parts set: no custom colour yet.
    ::theConfigNumbers[QStringLiteral("SETCOLORVALUER")] = 10;
    ::theConfigNumbers[QStringLiteral("SETCOLORVALUEG")] = 20;
    bar.ApplyThemeColors();
    EXPECT_EQ(bar.Label(1081)->TextColor(), options::BarTextColour());
    ::theConfigNumbers[QStringLiteral("SETCOLORVALUEB")] = 30;
    bar.ApplyThemeColors();
    for (int id : {1081, 1082, 1160, 1162, 1161, 1163, 1109})
        EXPECT_EQ(bar.Label(id)->TextColor(), QColor(10, 20, 30)) << id;
    options::ApplyTheme(5);
}

TEST(MailReportCtrl, RowsOfOneDayFallIntoOneGroupOfTheDateColumns) {
    CMailReportCtrl grid;
    grid.SetColumns({"c0", "c1", "c2", "c3", "c4", "c5", "c6", "Data", "Consegna"});
    const QDate day(2026, 3, 14);
    auto row = [](const QString& name, const QDateTime& when) {
        return CMailReportCtrl::Row{name, 0, 0, 0, 0, 0, 0, when, when};
    };
    grid.AddRow(row(QStringLiteral("a"), QDateTime(day, QTime(8, 5))));
    grid.AddRow(row(QStringLiteral("b"), QDateTime(day.addDays(1), QTime(9, 0))));
    grid.AddRow(row(QStringLiteral("c"), QDateTime(day, QTime(23, 59))));
    EXPECT_EQ(
        grid.CompareGroup(row("x", QDateTime(day, QTime(1, 0))), row("y", QDateTime(day, QTime(22, 0))), 7),
        0);
    EXPECT_NE(grid.CompareGroup(row("x", QDateTime(day, QTime(23, 59))),
                                row("x", QDateTime(day.addDays(1), QTime(0, 0))), 7),
              0);
    grid.GroupBy(7);
    const QString first = QLocale().toString(day, QLocale::ShortFormat);
    EXPECT_EQ(grid.GroupNames(), (QStringList{QStringLiteral("Data: ") + first,
                                              QStringLiteral("Data: ") +
                                                  QLocale().toString(day.addDays(1), QLocale::ShortFormat)}));
    EXPECT_EQ(grid.Model()->item(0)->rowCount(), 2);
    grid.GroupBy(8);
    EXPECT_TRUE(grid.GroupNames().front().startsWith(QStringLiteral("Consegna: ")));
    // Other columns group by value.
    grid.GroupBy(0);
    EXPECT_EQ(grid.GroupNames(), (QStringList{"c0: a", "c0: b", "c0: c"}));
    grid.GroupBy(-1);
    EXPECT_EQ(grid.Model()->rowCount(), 3);
}

TEST(DialogRunner, AnUnscriptedDialogHeadlessIsReportedAndCancelledAtOnce) {
    QStringList reported;
    auto previous = SetUnscriptedDialogReporter([&](const QString& name) { reported << name; });
    QDialog dialog;
    EXPECT_TRUE(DialogsScripted()); // the test platform is offscreen
    EXPECT_EQ(RunDialog(dialog, QStringLiteral("CDlgTest")), int(QDialog::Rejected));
    EXPECT_EQ(reported, QStringList{QStringLiteral("CDlgTest")});
    EXPECT_FALSE(dialog.isVisible());
    {
        ScopedDialogScript script([](QDialog&, const QString& name) {
            return name == QLatin1String("CDlgTest") ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
        EXPECT_EQ(RunDialog(dialog, QStringLiteral("CDlgTest")), int(QDialog::Accepted));
    }
    EXPECT_EQ(reported.size(), 1);
    SetUnscriptedDialogReporter(previous);
}

} // namespace
} // namespace zan
