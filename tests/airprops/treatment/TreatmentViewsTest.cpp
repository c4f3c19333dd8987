// The air-treatment sheet and the fan chart dialog, offscreen.
#include "airprops/charts/views/ChartWindows.h"
#include "airprops/gas/Gas.h"
#include "airprops/treatment/views/DlgTratSheet.h"
#include "airprops/treatment/views/DlgVentGraph.h"
#include "foundation/controls/views/DAOCombo.h"
#include "foundation/text/Language.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Notifier.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// An offer whose unit contributes the states it is given.
class FakeOffer : public IPuntiDiagrammaOwner {
public:
    PuntiDiagramma states;
    int fills = 0;
    // Assigns into the list object that already exists instead of making a new one, so a holder of
    // the pointer from GetPuntiDiagramma sees the new states without asking again.
    void FillPuntiDiagramma() override {
        ++fills;
        *list_ = states;
    }
    std::shared_ptr<const PuntiDiagramma> GetPuntiDiagramma() const override { return list_; }

private:
    std::shared_ptr<PuntiDiagramma> list_ = std::make_shared<PuntiDiagramma>();
};

class LanguageFixture : public ::testing::Test {
protected:
    void SetUp() override {
        zan::text::SetArchiveFolder(zantest::stage("archivi"));
        theTextTable.Open(QStringLiteral("English"), 0);
        thePrintTextTable.Open(QStringLiteral("English"), 0);
    }
    void TearDown() override {
        theTextTable.Close();
        thePrintTextTable.Close();
        // SetUp opens only the other two tables; this one is closed as well, so one opened during
        // a test does not stay open for the next.
        thePrintTextTableEdition.Close();
        zan::text::SetArchiveFolder(QString());
    }
    static QString outDir() {
        const QString dir = QDir::currentPath() + QStringLiteral("/charts");
        QDir().mkpath(dir);
        return dir;
    }
    // Both members are built before SetUp runs and destroyed after TearDown, so they are in place
    // during either.
    zantest::ScopedConfigHome config;
    zan::ScopedRecordingNotifier rec;
};

using TratSheetTest = LanguageFixture;

} // namespace

TEST_F(TratSheetTest, OpensTwiceAsIndependentWindowsThatDrawTheRebuiltList) {
    QWidget main;
    auto offer = std::make_unique<FakeOffer>();
    offer->states = {{32, 40, true, false, "E"}, {14, 95, true, false, "S"}};
    FakeOffer* current = offer.get();
    // Captures the variable current by reference, not its value: reassigning current further down
    // redirects both open sheets without touching them.
    ActiveOfferProvider active = [&current] { return static_cast<IPuntiDiagrammaOwner*>(current); };

    // Held by QPointer because a sheet deletes itself when closed; the pointer then reads null,
    // which the end of the test relies on.
    QPointer<CDlgTratSheet> first = CDlgTratSheet::Open(&main, active);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(first.data()));
    EXPECT_EQ(first->windowTitle(), "Air treatment chart");
    EXPECT_EQ(first->Tabs()->count(), 1);
    EXPECT_EQ(first->Tabs()->tabText(0), "Psychrometric chart");
    EXPECT_EQ(offer->fills, 1);
    // The unit gains a reheater: the coil's outlet warmed at constant humidity ratio.
    const CGas gas;
    // Warming from 14 to 20 degrees with the moisture unchanged lowers the relative humidity from
    // 95 to roughly 65 percent, so the third state lies level with the second on the chart.
    const double rhReheated = gas.GetRelativeHumidity(20, gas.GetHumidityRatio(14, 95, 1.013), 1.013);
    offer->states.push_back({20, rhReheated, true, false, ""});
    QPointer<CDlgTratSheet> second = CDlgTratSheet::Open(&main, active);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(second.data()));
    EXPECT_NE(first.data(), second.data());
    EXPECT_EQ(offer->fills, 2);
    // The sheet opened first has to follow too: the offer had two states when it opened and has
    // three after the refill.
    for (CDlgTratSheet* s : {first.data(), second.data()}) {
        auto points = s->Page()->Chart()->Chart().ExternalPoints();
        ASSERT_TRUE(points);
        EXPECT_EQ(points->size(), 3u);
    }
    EXPECT_TRUE(first->Page()->Chart()->grab().save(outDir() + "/treatment-sheet.png"));

    // Another offer replaces the first: the windows bind to the new list.
    auto other = std::make_unique<FakeOffer>();
    other->states = {{-5, 80, true, false, "E"}};
    // No sheet is opened for this offer, so the test fills its list itself; without this call the
    // list would be empty and the count of one below would fail.
    other->FillPuntiDiagramma();
    current = other.get();
    // Destroyed only after current points to the new offer, so the provider never hands out a dead
    // pointer.
    offer.reset();
    // grab() renders the widget. Nothing else happens between the switch of offers and the check,
    // so the new list has to be picked up by this call at the latest.
    first->Page()->Chart()->grab();
    auto rebound = first->Page()->Chart()->Chart().ExternalPoints();
    ASSERT_TRUE(rebound);
    EXPECT_EQ(rebound->size(), 1u);

    // No offer at all: the bare chart, nothing dangling.
    current = nullptr;
    other.reset();
    // With the provider returning null, binding reports false; the grab that follows shows that
    // painting still works without an offer.
    EXPECT_FALSE(second->Page()->EnsureBound());
    const QImage bare = second->Page()->Chart()->grab().toImage();
    EXPECT_FALSE(bare.isNull());

    first->close();
    // Deferred deletion waits for an event loop, and none runs here, so the event is delivered by
    // hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull()); // the sheet deleted itself
    EXPECT_FALSE(second.isNull());
    second->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(TratSheetTest, WithoutStatesTheBareChartIsShown) {
    FakeOffer offer;
    CDlgTratSheet sheet("x", nullptr, 0, [&offer] { return static_cast<IPuntiDiagrammaOwner*>(&offer); });
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    auto points = sheet.Page()->Chart()->Chart().ExternalPoints();
    // An offer without states still yields a list, only an empty one. A null pointer would mean
    // that no list was bound, and could not be dereferenced on the next line.
    ASSERT_TRUE(points);
    EXPECT_TRUE(points->empty());
    EXPECT_FALSE(sheet.Page()->Chart()->Chart().LastSaturation().empty());
}

namespace {

class FakeFan : public IFanChartSection {
public:
    bool ripresa = false;
    int draws = 0;
    void DrawGrafico(CGXFanGraphControl& chart) override {
        ++draws;
        linea curve;
        curve.kind = 0;
        curve.value = 1450;
        curve.labelPlace = 1;
        // Flow runs from 3000 to 12000 in steps of 1000 while the second value falls from 1200 at
        // i = 0 to 1200 - 8 * 81 = 552 at i = 9; the flow limits set below match both ends.
        for (int i = 0; i < 10; ++i)
            curve.points.push_back({3000.0 + 1000 * i, 1200.0 - 8.0 * i * i});
        curve.lowestFlow = 3000;
        curve.highestFlow = 12000;
        chart.AddCurve(curve);
        // A single point lying on the curve above: flow 9000 is i = 6, where 1200 - 8 * 36 = 912.
        // With one point the lowest and highest flow coincide.
        linea op;
        op.colour = 0x0000ff;
        op.labelFlag = false;
        op.points.push_back({9000, 912});
        op.lowestFlow = op.highestFlow = 9000;
        chart.AddCurve(op);
    }
    QString GetDescrizioneTecnica(const QString& code) override { return "descr " + code; }
    bool IsRipresa() const override { return ripresa; }
    int OfferYear() const override { return 2026; }
    int OfferNumber() const override { return 42; }
};

class VentGraphTest : public LanguageFixture {
protected:
    void SetUp() override {
        // This SetUp overrides the base one, so the archive folder and text tables are prepared
        // only through this explicit call.
        LanguageFixture::SetUp();
        ASSERT_TRUE(tmp.isValid());
        QDir().mkpath(tmp.path() + "/rpt");
        // The printout's layout: a title, a field and the chart cell.
        zantest::writeAll(tmp.path() + "/rpt/SKVentilatore.ogl", R"({
            "format": "zan-grid-layout", "version": 1, "rows": 3, "cols": 2,
            "rowHeights": { "3": 500 }, "colWidths": { "1": 300, "2": 400 },
            "cells": [ { "r": 1, "c": 1, "value": "Fan chart" },
                       { "r": 2, "c": 1, "value": "/v1012" },
                       { "r": 2, "c": 2, "value": "/v12" },
                       { "r": 3, "c": 1, "style": { "control": 59148 } } ],
            "covered": [ [3, 1, 3, 2] ] })");
        profile = std::make_unique<zan::Profile>(config.path() + "/p.ini");
        profile->WriteProfileString("Options", "StampaLang", "English");
        // The slash has to survive: the print test expects the request to carry the name
        // unchanged.
        profile->WriteProfileString("Options", "UserName", "ro/ssi");
        language.open(zantest::stage("archivi/language.mdb"));
    }
    // The section, profile, database and settings are handed over before show(). The section is a
    // raw pointer to the fixture's fan, so the dialog must not outlive the fixture; the tests keep
    // it in a local.
    std::unique_ptr<CDlgVentGraph> openDialog(int productLine = 1) {
        auto dlg = std::make_unique<CDlgVentGraph>();
        dlg->m_pSezione = &fan;
        dlg->SetProfile(profile.get());
        dlg->SetLanguageDatabase(language);
        dlg->SetPrintSettings({tmp.path() + "/rpt/", tmp.path() + "/docs", productLine});
        dlg->show();
        // ASSERT_TRUE would not compile here, since it returns without a value and this function
        // returns the dialog.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
        return dlg;
    }
    QTemporaryDir tmp;
    FakeFan fan;
    std::unique_ptr<zan::Profile> profile;
    zan::db::Database language;
};

} // namespace

TEST_F(VentGraphTest, ShowsTheFansCurvesWithTextsAndThePrintLanguage) {
    auto dlg = openDialog();
    EXPECT_EQ(dlg->windowTitle(), "Fan curve");
    EXPECT_EQ(qobject_cast<QPushButton*>(dlg->Control(1224))->text(), "Export to PDF");
    EXPECT_EQ(dlg->LanguageCombo()->count(), 2);
    EXPECT_EQ(dlg->LanguageCombo()->GetSelectedText(), "English");
    // DrawGrafico adds two: the ten-point curve and the single point on it.
    EXPECT_EQ(dlg->Chart()->Chart().Curves().size(), 2u);
    EXPECT_FALSE(dlg->Chart()->Chart().m_bLogarithmic);
    EXPECT_TRUE(dlg->Chart()->grab().save(outDir() + "/fan-dialog.png"));
}

TEST_F(VentGraphTest, PrintHandsTheRequestToTheReportLayer) {
    auto dlg = openDialog(2);
    EXPECT_FALSE(dlg->Print(1)); // no report layer installed: told, nothing printed
    EXPECT_EQ(rec->texts().size(), 1);
    int byDefault = 0;
    // The default handler is static and is looked up when printing, so it also serves this dialog,
    // which was opened before it was set.
    CDlgVentGraph::SetDefaultPrintHandler([&byDefault](const CDlgVentGraph::PrintRequest&, QString*) {
        ++byDefault;
        return true;
    });
    EXPECT_TRUE(dlg->Print(2)); // the window layer's handler serves a dialog without its own
    EXPECT_EQ(byDefault, 1);
    std::vector<CDlgVentGraph::PrintRequest> seen;
    // From here the dialog's own handler wins, which the byDefault count, still 1 at the end,
    // confirms. What it writes through pdf is what LastPdf returns.
    dlg->SetPrintHandler([&seen](const CDlgVentGraph::PrintRequest& r, QString* pdf) {
        seen.push_back(r);
        *pdf = "out.pdf";
        return true;
    });
    QTest::mouseClick(qobject_cast<QPushButton*>(dlg->Control(1224)), Qt::LeftButton);
    EXPECT_EQ(dlg->LastPdf(), "out.pdf");
    QTest::mouseClick(qobject_cast<QPushButton*>(dlg->Control(1226)), Qt::LeftButton);
    EXPECT_EQ(dlg->result(), QDialog::Accepted); // the preview closes the dialog first
    // Fatal on failure, because the lines below index both entries.
    ASSERT_EQ(seen.size(), 2u);
    // Button 1224 asks for kind 1, button 1226 for kind 3.
    EXPECT_EQ(seen[0].kind, 1);
    EXPECT_EQ(seen[1].kind, 3);
    EXPECT_EQ(seen[0].section, &fan);
    EXPECT_EQ(seen[0].userName, "ro/ssi");
    EXPECT_EQ(seen[0].settings.productLine, 2);
    EXPECT_EQ(seen[0].settings.reportFolder, tmp.path() + "/rpt/");
    EXPECT_EQ(byDefault, 1);
    // The handler holds a reference to the local byDefault, while the static setting outlasts this
    // test, so it is cleared before the local goes away.
    CDlgVentGraph::SetDefaultPrintHandler({});
}
