#pragma once
// A started program on a staged program folder (private configuration,
// data and home folders), its document and main frame, with messages
// recorded and dialogs scripted. Shared by the main-window tests.
#include "app/ZanApp.h"
#include "app/views/StartupDialogs.h"
#include "foundation/config/BrandConfiguration.h"
#include "offer/Offer.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/BaseSect.h"
#include "tests/support/TestSupport.h"
#include "ui/ZanDoc.h"
#include "ui/views/DialogRunner.h"
#include "ui/views/FrameStep.h"
#include "ui/views/MainFrame.h"
#include "ui/views/Splash.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <functional>
#include <memory>

namespace zantest {

// The staged program, started.
class StartedProgram {
public:
    StartedProgram() {
        namespace fs = std::filesystem;
        qunsetenv("ZAN_CONFIG_PASSPHRASE");
        const fs::path stage = zantest::stage(QString()).toStdString();
        const fs::path program = program_.path().toStdString();
        for (const char* f : {"ZanTavioAhu.cfg", "Zan.ini"})
            fs::copy_file(stage / f, program / f);
        for (const char* d :
             {"archivi", "rpt", "disegni", "DBM DLL PREZZI", "COMEFRI", "FANSELECT", "HOVAL2040"})
            copyTree(stage / d, program / d);
        for (const char* d : {"bmp", "Resistor"})
            if (fs::exists(stage / d)) copyTree(stage / d, program / d);
        ::theConfigNumbers.clear();
        ::theConfigStrings.clear();
    }
    ~StartedProgram() {
        if (app) app->ExitInstance();
    }

    // Start-up with extra arguments (two or more: product line 3; one: line 2).
    bool start(const QStringList& args = {}, const std::function<void(zan::CZanStartup&)>& prepare = {}) {
        app = std::make_unique<zan::CZanStartup>(program_.path(), args);
        zan::InstallStartupDialogs(*app);
        app->m_strProgramFile = zantest::stage(QStringLiteral("zan"));
        // The coil calculation library of the staged program, beside its own files.
        app->m_components.bindCoilComponent = [](const QString&, QString& reason) {
            return zan::BindCoilComponent(zantest::stage(QString()), reason);
        };
        if (prepare) prepare(*app);
        return app->InitInstance();
    }

    QString programFolder() const { return program_.path(); }

    // Copies a staged folder. Other tests of a parallel run open the staged
    // databases too, and a database's journal can come and go while the
    // folder is read: a file that is gone by the time it is copied is
    // skipped; any other failure throws.
    static void copyTree(const std::filesystem::path& from, const std::filesystem::path& to) {
        namespace fs = std::filesystem;
        fs::create_directories(to);
        for (auto it = fs::recursive_directory_iterator(from); it != fs::recursive_directory_iterator();
             ++it) {
            const fs::path target = to / fs::relative(it->path(), from);
            std::error_code ec;
            if (it->is_directory(ec)) {
                fs::create_directories(target);
                continue;
            }
            fs::copy_file(it->path(), target, fs::copy_options::overwrite_existing, ec);
            if (ec && fs::exists(it->path()))
                throw fs::filesystem_error("cannot copy", it->path(), target, ec);
        }
    }

    std::unique_ptr<zan::CZanStartup> app;
    zan::ScopedRecordingNotifier messages;

private:
    zantest::ScopedConfigHome config_;
    QTemporaryDir program_, data_, home_;
    ScopedEnvVar dataEnv_{"XDG_DATA_HOME", data_.path().toUtf8()};
    ScopedEnvVar homeEnv_{"HOME", home_.path().toUtf8()};
};

// The dialog script of a test that scripts none: any dialog fails the test
// at once, is cancelled and is named in `shown`.
inline zan::DialogScript FailUnscriptedDialogs(QStringList& shown) {
    return [&shown](QDialog&, const QString& name) {
        ADD_FAILURE() << "dialog not scripted: " << name.toStdString();
        shown << name;
        return int(QDialog::Rejected);
    };
}

// A started program with its document and a created (not shown) frame.
class FrameFixture : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(program.start(startArgs())) << program.messages->texts().join(u'\n').toStdString();
        doc = std::make_unique<zan::CZanDoc>();
        ASSERT_TRUE(doc->OnNewDocument(program.app->OfferSettings()));
        frame = std::make_unique<zan::CMainFrame>(*program.app, *doc);
        ASSERT_TRUE(frame->LoadFrame());
    }
    void TearDown() override {
        frame.reset();
        doc.reset();
    }
    virtual QStringList startArgs() const { return {}; }

    zan::COffer& offer() const { return *doc->GetOffer(); }

    StartedProgram program;
    // A dialog a test does not script fails the test at once; it is
    // cancelled and named here.
    QStringList unscriptedDialogs;
    zan::ScopedDialogScript dialogs{FailUnscriptedDialogs(unscriptedDialogs)};
    std::unique_ptr<zan::CZanDoc> doc;
    std::unique_ptr<zan::CMainFrame> frame;
};

// The program as it starts: the frame step's document and frame, shown and
// active, the splash gone, start-up's first-run notes cleared.
class ShownFrameFixture : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(program.start()) << said().toStdString();
        ASSERT_TRUE(zan::RunFrameStep(*program.app)) << said().toStdString();
        frame = zan::FrameOfStep();
        ASSERT_NE(frame, nullptr);
        // The start's splash would take the first click.
        if (zan::CSplashWindow* splash = zan::CSplashWindow::Current()) splash->HideSplashScreen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frame->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(frame));
        program.messages->clear();
    }
    // The started frame points the report, drawing and bitmap folders into
    // its program folder, which goes with the test: the folders of before
    // come back.
    void TearDown() override {
        zan::EndFrameStep();
        zan::theCartellaReport() = cartelle_[0];
        zan::theCartellaDisegni() = cartelle_[1];
        zan::theCartellaBmp() = cartelle_[2];
    }

    QString said() { return program.messages->texts().join(u'\n'); }
    zan::COffer& offer() const { return *frame->Offer(); }

private:
    // Taken before the start sets them.
    const QString cartelle_[3] = {zan::theCartellaReport(), zan::theCartellaDisegni(), zan::theCartellaBmp()};

public:
    StartedProgram program;
    QStringList unscripted;
    zan::ScopedDialogScript dialogs{FailUnscriptedDialogs(unscripted)};
    zan::CMainFrame* frame = nullptr;
};

} // namespace zantest
