// The production drawing's window saves its drawing on 32845 through the
// program's save-file chooser (scripted here, as the main window's dialog).
#include "offer/Offer.h"
#include "platform/ui/FileChooser.h"
#include "platform/ui/MessageCodes.h"
#include "platform/ui/Notifier.h"
#include "production/views/ProduzioneDwgView.h"
#include "sections/framework/SectionCatalogue.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zan;

namespace {

// The window under test works on a program folder built in a temporary directory. parent_ is
// declared last and so destroyed first, with its child windows, while the offer and the folder
// still exist.
class ProduzioneSalvaVista : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // The product line is global to the program, so the old value is kept and TearDown() puts
        // it back for the tests that follow.
        linea_ = GetLineaProdotto();
        SetLineaProdotto(1);
        QDir(dir_.path()).mkpath(QStringLiteral("dwg"));
        CadApplication app;
        // Makes the template drawing that the view loads from the program folder, with a set of
        // layers and one line as its content.
        CadDoc* d = app.Drawings().Add();
        for (const char* l : {"quote", "profili", "QUOTEPANNELLI", "QUOTEESECUTIVO", "OMEGA", "PROFILIOMEGA"})
            d->Layers().Add(QString::fromLatin1(l));
        d->Graphics().AddLine(0, 0, 1000, 500);
        ASSERT_TRUE(d->SaveAs(dir_.filePath(QStringLiteral("dwg/Esecutivo.dxf"))).ok());
        // These fields make up the proposed file name. The number is padded to four digits after
        // the year, so 2024 and 57 become 20240057.
        offer_.CLIENTE = QStringLiteral("AB");
        offer_.ANNO = 2024;
        offer_.PROGR = 57;
        offer_.RIFERIMENTO = QStringLiteral("U1");
        offer_.IDOfferRighe = 812;
    }
    void TearDown() override { SetLineaProdotto(linea_); }
    ContestoDisegno Contesto() {
        ContestoDisegno c;
        c.offerta = [this] { return &offer_; };
        c.cartellaProgramma = dir_.path();
        // SetUp() does not create this folder, yet the save in the second test must still find a
        // place for its file there.
        c.cartellaTemporanea = dir_.filePath(QStringLiteral("tmp"));
        return c;
    }
    QTemporaryDir dir_;
    int linea_ = 1;
    COffer offer_;
    ScopedRecordingNotifier messaggi_;
    QWidget parent_;
};

TEST_F(ProduzioneSalvaVista, SaveAsIsThereAndSavesThroughTheChooser) {
    auto* vista = CProduzioneDwgView::CreateViewWindow(&parent_, Contesto(), 0);
    EXPECT_TRUE(vista->IsCommandAvailable(32845));
    // The drawing has to be filled in before either save, since this is what gives the view
    // something to write.
    ASSERT_EQ(vista->OnMessage(msg::FillView, 0, 0), 1);
    vista->Disegno().m_nVista = 3;

    ScopedSaveFileChooser chooser;
    const QString risposta = dir_.filePath(QStringLiteral("out/unit"));
    QDir(dir_.path()).mkpath(QStringLiteral("out"));
    // Answers are used in the order they are scripted: the first command is cancelled, the second
    // gets the path.
    chooser.scriptAnswer(std::nullopt);
    chooser.scriptAnswer(risposta);
    EXPECT_TRUE(vista->OnCommand(32845));
    EXPECT_TRUE(QDir(dir_.filePath(QStringLiteral("out"))).isEmpty()) << "cancelled";
    EXPECT_TRUE(messaggi_->texts().isEmpty());

    EXPECT_TRUE(vista->OnCommand(32845));
    // The cancelled request is recorded too, so the one that saved is at index 1.
    ASSERT_EQ(chooser.requests().size(), 2u);
    const SaveFileRequest& r = chooser.requests()[1];
    EXPECT_EQ(r.proposedPath, QStringLiteral("AB-Off20240057-U1-D-812.dwg"));
    EXPECT_EQ(r.defaultExtension, QStringLiteral("dwg"));
    EXPECT_TRUE(r.filter.contains(QLatin1String("*.dwg")) && r.filter.contains(QLatin1String("*.DWG")));
    // The chosen path has no extension. The file is written as .dxf although .dwg was proposed,
    // and the message must name the file that really exists.
    EXPECT_TRUE(QFileInfo(risposta + QStringLiteral(".dxf")).isFile());
    EXPECT_FALSE(QFileInfo::exists(risposta + QStringLiteral(".dwg")));
    ASSERT_EQ(messaggi_->texts().size(), 1);
    EXPECT_TRUE(messaggi_->texts()[0].contains(risposta + QStringLiteral(".dxf")));
}

TEST_F(ProduzioneSalvaVista, Message1092SavesAndTheSaveIsToldToEveryView) {
    auto* vista = CProduzioneDwgView::CreateViewWindow(&parent_, Contesto(), 0);
    ASSERT_EQ(vista->OnMessage(msg::FillView, 0, 0), 1);
    EXPECT_EQ(vista->OnMessage(msg::SaveDrawing, 0, 0), 1);
    // The temporary file takes its name from the offer row's id, 812.
    EXPECT_EQ(vista->Disegno().m_strFileSalvato, dir_.filePath(QStringLiteral("tmp/dwg812.tcw")));
    EXPECT_TRUE(QFileInfo(vista->Disegno().m_strFileSalvato).isFile());

    struct Osservatore : CHintObserver {
        std::vector<long> hints;
        bool conMittente = false;
        void OnUpdate(CHintObserver* sender, long hint, CHintObj* payload) override {
            hints.push_back(hint);
            // Stays true once any hint has come with a sender or a payload, so a later plain one
            // cannot hide it.
            conMittente = conMittente || sender || payload;
        }
    } osservatore;
    // Attached after the save above, so the list holds just what the next call sends. That call is
    // static and has no view to name as sender.
    const auto legame = updateHints().attach(&osservatore);
    CProduzioneDwgView::NotificaSalvataggio();
    EXPECT_EQ(osservatore.hints, std::vector<long>{1093});
    EXPECT_FALSE(osservatore.conMittente);
}

} // namespace
