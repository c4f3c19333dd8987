// The remote project dialog on the storage emulator: its labels and what
// internal use shows, the users of the agency, the grid's rows, headers,
// widths and lock colours (also as painted), the total, a double click and
// Enter on a held and on a free row, a year that is no year, the agency
// change, and the dialog opened by the program whose cloud is not ready.
#include "ui/views/DlgRemoteProject.h"
#include "cloud/CloudManager.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "platform/db/Database.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Notifier.h"
#include "tests/cloud/remotelist/RemoteStore.h"
#include "tests/support/TestSupport.h"
#include "tests/ui/FrameFixture.h"
#include "ui/views/DialogRunner.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTest>

namespace zantest {
namespace {

using zan::CDlgRemoteProject;
using Decision = zan::CRemoteProjectList::Decision;
namespace col = zan::remotecol;

QString T(int id) {
    return ::theTextTable.Text(id);
}

QStringList Items(const QComboBox* c) {
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

void Settle() {
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

class DlgRemoteProject : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        store = new RemoteStore;
        QString why;
        if (!store->Prepare(&why)) return;
        auto m = store->Manager();
        seeded = m && m->IsCloudReady() && store->SeedStandard(*m);
        if (m) m->WaitStatusRecords(5000);
    }
    static void TearDownTestSuite() {
        delete store;
        store = nullptr;
    }
    void SetUp() override {
        if (!store->azurite.running()) {
            if (Azurite::skipWanted()) GTEST_SKIP() << store->azurite.error().toStdString();
            FAIL() << "The storage emulator did not start: " << store->azurite.error().toStdString();
        }
        ASSERT_TRUE(seeded) << "the store could not be seeded";
        zan::text::SetArchiveFolder(stage("archivi"));
        ASSERT_TRUE(::theTextTable.Open(QStringLiteral("Italiano"), 0));
        ASSERT_TRUE(macchine.open(stage("archivi/macchine.mdb")));
        cloud = store->Manager();
        ASSERT_TRUE(cloud && cloud->IsCloudReady());
    }
    void TearDown() override {
        dlg.reset();
        if (cloud) cloud->WaitStatusRecords(5000);
        cloud.reset();
        ::theTextTable.Close();
        zan::text::SetArchiveFolder(QString());
    }
    zan::ContestoRemoteProject Contesto(int usoInterno = 0) {
        zan::ContestoRemoteProject c;
        c.cloud = cloud.get();
        c.macchine = &macchine;
        c.usoInterno = usoInterno;
        c.company = 1;
        c.agenzia = QStringLiteral("0000");
        return c;
    }
    // The dialog initialised (year 2026, the clock's), shown.
    void Open(int usoInterno = 0) {
        dlg = std::make_unique<CDlgRemoteProject>(Contesto(usoInterno));
        dlg->OnInitDialog();
        dlg->resize(dlg->sizeHint().width(), 380);
        dlg->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
        Settle();
    }
    QString Cell(int row, int column) {
        return dlg->GridModel()->index(row, column).data(Qt::DisplayRole).toString();
    }
    int RowOf(int numero) {
        for (int r = 0; r < dlg->GridModel()->rowCount(); ++r)
            if (Cell(r, col::Numero) == QString::number(numero)) return r;
        return -1;
    }
    // A click, then the double click as the window system delivers it (the
    // test library's double click does not reach an item view's handler here).
    void DoubleClick(int row) {
        zan::CRemoteGridCtrl* g = dlg->Grid();
        const QRect r = g->visualRect(dlg->GridModel()->index(row, col::Cliente));
        ASSERT_TRUE(r.isValid());
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
        QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(r.center()),
                        g->viewport()->mapToGlobal(QPointF(r.center())), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
        QApplication::sendEvent(g->viewport(), &dbl);
        Settle();
    }

    static inline RemoteStore* store = nullptr;
    static inline bool seeded = false;
    zan::ScopedFixedClock clock{QDateTime(QDate(2026, 5, 4), QTime(9, 0))};
    zan::db::Database macchine;
    std::unique_ptr<zan::CCloudManager> cloud;
    std::unique_ptr<CDlgRemoteProject> dlg;
    zan::ScopedRecordingNotifier messages;
};

TEST_F(DlgRemoteProject, ListsTheAgencysSharedOffersWithTheirLocks) {
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(dlg->windowTitle(), T(190040));
    EXPECT_EQ(dlg->Control<QLabel>(10212)->text(), T(190000));
    EXPECT_EQ(dlg->Control<QLabel>(10214)->text(), T(190010));
    EXPECT_EQ(dlg->Control<QLabel>(10218)->text(), T(190020));
    EXPECT_EQ(dlg->Control<QLabel>(10216)->text(), T(190030));
    EXPECT_EQ(dlg->Control<QPushButton>(10217)->text(), T(190050));
    EXPECT_EQ(dlg->Control<QPushButton>(2)->text(), T(190060));
    EXPECT_EQ(dlg->Control<QCheckBox>(CDlgRemoteProject::kReadOnlyId)->text(), T(190190));
    EXPECT_EQ(dlg->Control<QLineEdit>(1009)->text(), QStringLiteral("2026"));
    // Without internal use: no agency list (it holds the profile's agency) and no shared check box.
    EXPECT_FALSE(dlg->Control(10213)->isVisible());
    EXPECT_FALSE(dlg->Control(10214)->isVisible());
    EXPECT_EQ(Items(dlg->Control<QComboBox>(10213)), QStringList{"Sede - ufficio commerciale"});
    EXPECT_FALSE(dlg->Control(10224)->isVisible());
    EXPECT_TRUE(dlg->Control(CDlgRemoteProject::kReadOnlyId)->isVisible());
    EXPECT_EQ(Items(dlg->Control<QComboBox>(10215)), (QStringList{"", "Mario Rossi", "Luca Bianchi"}));
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(u'\n').toStdString();

    // The grid: the shown columns with their headers and widths by dots per inch.
    zan::CRemoteGridCtrl* g = dlg->Grid();
    ASSERT_EQ(dlg->GridModel()->rowCount(), 5);
    QStringList headers;
    for (int c = 0; c < col::Count; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(g->isColumnHidden(c), !zan::RemoteColumnVisible(c));
        if (g->isColumnHidden(c)) continue;
        if (c == col::Numero)
            EXPECT_GE(g->columnWidth(c), zan::RemoteColumnWidth(c, g->logicalDpiX()));
        else
            EXPECT_EQ(g->columnWidth(c), zan::RemoteColumnWidth(c, g->logicalDpiX()));
        headers << dlg->GridModel()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    }
    EXPECT_EQ(headers, (QStringList{T(190070), T(190080), T(190100), T(190110), T(190120), T(190130),
                                    "Offerta rif", "Locked by"}));
    // The offer number is read whole in the grid's font: six digits, the
    // most an offer key holds, fit in its cell beside the text margins.
    const int textMargin = g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1;
    EXPECT_GE(g->visualRect(dlg->GridModel()->index(0, col::Numero)).width() - 2 * textMargin,
              g->fontMetrics().horizontalAdvance(QStringLiteral("999999")));
    const int held = RowOf(46), free = RowOf(47), notShared = RowOf(45);
    EXPECT_EQ(Cell(held, col::Cliente), QStringLiteral("Bianchi & Figli"));
    EXPECT_EQ(Cell(held, col::Utente), QStringLiteral("Mario Rossi"));
    EXPECT_EQ(Cell(held, col::LockedBy), QStringLiteral("Luca Bianchi"));
    EXPECT_EQ(Cell(RowOf(48), col::Utente), QStringLiteral("00033"));
    // No shown cell of a row is blank, but "Locked by" of a free one.
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < col::Count; ++c) {
            if (!zan::RemoteColumnVisible(c) || c == col::LockedBy) continue;
            EXPECT_FALSE(Cell(r, c).isEmpty()) << r << " " << c;
        }
    }

    // Colours: COLORREF 0x32B7F5 (orange) held, 0xC8FFFF (pale yellow) free, default for not shared.
    auto background = [&](int row) {
        return dlg->GridModel()->index(row, col::Cliente).data(Qt::BackgroundRole);
    };
    EXPECT_EQ(background(held).value<QColor>(), QColor(245, 183, 50));
    EXPECT_EQ(background(free).value<QColor>(), QColor(255, 255, 200));
    EXPECT_FALSE(background(notShared).isValid());
    for (int c = 0; c < col::Count; ++c)
        EXPECT_EQ(dlg->GridModel()->index(held, c).data(Qt::BackgroundRole).value<QColor>(),
                  QColor(245, 183, 50))
            << "every cell of the row";
    // ... and as painted (no row is selected yet).
    const QImage painted = g->viewport()->grab().toImage();
    const qreal ratio = painted.devicePixelRatio();
    auto pixel = [&](int row) {
        const QRect r = g->visualRect(dlg->GridModel()->index(row, col::Cliente));
        return painted.pixelColor(int((r.right() - 4) * ratio), int(r.center().y() * ratio));
    };
    EXPECT_EQ(pixel(held), QColor(245, 183, 50));
    EXPECT_EQ(pixel(free), QColor(255, 255, 200));
    EXPECT_EQ(pixel(notShared), g->palette().color(QPalette::Base));

    // The total of the rows painted: all five.
    EXPECT_EQ(dlg->Control<QLabel>(10219)->text(),
              QStringLiteral("€ ") +
                  zan::FormatCurrency(zan::DoubleToCurrency(300 + 12500.5 + 8000 + 1234.25 + 500)));

    EXPECT_TRUE(dlg->grab().save(screenshotFolder() + QStringLiteral("/remote-dialog.png")));
}

TEST_F(DlgRemoteProject, InternalUseShowsTheCompanysAgenciesAndTheSharedCheckBox) {
    ASSERT_NO_FATAL_FAILURE(Open(10));
    auto* agenzia = dlg->Control<QComboBox>(10213);
    EXPECT_TRUE(agenzia->isVisible());
    EXPECT_TRUE(dlg->Control(10214)->isVisible());
    EXPECT_TRUE(dlg->Control(10224)->isVisible());
    EXPECT_EQ(Items(agenzia),
              (QStringList{"Sede - ufficio commerciale", "Agenzia Lombardia", "Agenzia Centro Italia"}));
    ASSERT_EQ(dlg->GridModel()->rowCount(), 5);
    EXPECT_TRUE(dlg->grab().save(screenshotFolder() + QStringLiteral("/remote-dialog-internal.png")));

    // Another agency: its users and its offers.
    agenzia->setCurrentIndex(1);
    Q_EMIT agenzia->activated(1);
    Settle();
    EXPECT_EQ(Items(dlg->Control<QComboBox>(10215)), (QStringList{"", "Anna Verdi"}));
    ASSERT_EQ(dlg->GridModel()->rowCount(), 1);
    EXPECT_EQ(Cell(0, col::Cliente), QStringLiteral("Lombarda Clima"));

    // Back, with the shared ones only; then one user's.
    agenzia->setCurrentIndex(0);
    Q_EMIT agenzia->activated(0);
    dlg->Control<QCheckBox>(10224)->setChecked(true);
    QTest::mouseClick(dlg->Control<QPushButton>(10217), Qt::LeftButton);
    Settle();
    ASSERT_EQ(dlg->GridModel()->rowCount(), 2);
    EXPECT_EQ(Cell(0, col::Numero), QStringLiteral("46"));
    EXPECT_EQ(dlg->Control<QLabel>(10219)->text(),
              QStringLiteral("€ ") + zan::FormatCurrency(zan::DoubleToCurrency(8000 + 1234.25)))
        << "the total started again";
    dlg->Control<QCheckBox>(10224)->setChecked(false);
    dlg->Control<QComboBox>(10215)->setCurrentIndex(2); // Luca Bianchi
    QTest::mouseClick(dlg->Control<QPushButton>(10217), Qt::LeftButton);
    Settle();
    ASSERT_EQ(dlg->GridModel()->rowCount(), 1);
    EXPECT_EQ(Cell(0, col::Numero), QStringLiteral("47"));

    // An agency chosen (again) fills its users anew with none of them
    // chosen: the offers of every user (a user number names another person
    // in another agency).
    Q_EMIT agenzia->activated(0);
    Settle();
    EXPECT_EQ(dlg->Control<QComboBox>(10215)->currentIndex(), 0);
    EXPECT_EQ(dlg->List().User(), -1);
    EXPECT_EQ(dlg->GridModel()->rowCount(), 5);

    // A year that is no year: said, and the list stays.
    dlg->Control<QLineEdit>(1009)->setText(QStringLiteral("20x6"));
    messages->clear();
    EXPECT_FALSE(dlg->OnLoad());
    EXPECT_EQ(messages->texts().size(), 1);
    EXPECT_EQ(dlg->GridModel()->rowCount(), 5);
}

TEST_F(DlgRemoteProject, ADoubleClickOnAHeldRowSaysSoOnAFreeOneClosesWithTheChoice) {
    ASSERT_NO_FATAL_FAILURE(Open());
    const int held = RowOf(46), free = RowOf(47);
    DoubleClick(held);
    EXPECT_EQ(messages->texts(), QStringList{T(190180)});
    EXPECT_TRUE(dlg->isVisible()) << "the dialog stays open";
    EXPECT_NE(dlg->result(), int(QDialog::Accepted));

    // Enter on the free row, read-only: the question, then OK with the row.
    messages->clear();
    dlg->Control<QCheckBox>(CDlgRemoteProject::kReadOnlyId)->setChecked(true);
    dlg->Grid()->setFocus();
    dlg->Grid()->selectRow(free);
    QTest::keyClick(dlg->Grid(), Qt::Key_Return);
    Settle();
    EXPECT_EQ(messages->texts(), QStringList{T(190160)});
    EXPECT_EQ(dlg->result(), int(QDialog::Accepted));
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(dlg->Choice().numero, 47);
    EXPECT_EQ(dlg->Choice().idutente, 15);
    EXPECT_EQ(dlg->Choice().shared, 0);
    EXPECT_TRUE(dlg->Choice().readOnly);
}

TEST_F(DlgRemoteProject, AsTheCommandRunsItTheChoiceComesBackOnOkOnly) {
    zan::RemoteProjectChoice out;
    out.numero = -7;
    {
        zan::ScopedDialogScript script([&](QDialog& d, const QString& name) {
            EXPECT_EQ(name, QStringLiteral("RemoteProject"));
            auto& r = static_cast<CDlgRemoteProject&>(d);
            int row = -1;
            for (int i = 0; i < r.GridModel()->rowCount(); ++i)
                if (r.List().Row(i) && r.List().Row(i)->numero == 45) row = i;
            EXPECT_EQ(r.OnRowDoubleClick(row), Decision::Accepted);
            return r.result();
        });
        EXPECT_TRUE(zan::ChooseRemoteProject(Contesto(), nullptr, out));
    }
    EXPECT_EQ(out.numero, 45);
    EXPECT_EQ(out.idofferta, 101);
    EXPECT_EQ(out.blobname, zan::OfferKey(QStringLiteral("0000"), 12, 2026, 45, 101));
    EXPECT_FALSE(out.readOnly);

    // Cancel, or OK without a row taken: nothing chosen.
    for (const int answer : {int(QDialog::Rejected), int(QDialog::Accepted)}) {
        zan::RemoteProjectChoice none;
        zan::ScopedDialogScript script([&](QDialog&, const QString&) { return answer; });
        EXPECT_FALSE(zan::ChooseRemoteProject(Contesto(), nullptr, none)) << answer;
        EXPECT_EQ(none.numero, -1);
    }
}

// The program's own dialog: its cloud manager never found the store.
class DlgRemoteProjectProgram : public FrameFixture {};

TEST_F(DlgRemoteProjectProgram, OpensWithoutTheCloudAndSaysWhyTheListIsEmpty) {
    ASSERT_FALSE(zan::theCloudManager.IsCloudReady());
    program.messages->clear();
    bool shown = false;
    zan::RemoteProjectChoice out;
    {
        zan::ScopedDialogScript script([&](QDialog& d, const QString&) {
            auto& r = static_cast<CDlgRemoteProject&>(d);
            shown = true;
            EXPECT_EQ(Items(r.Control<QComboBox>(10215)), QStringList{""}) << "no users";
            EXPECT_EQ(r.GridModel()->rowCount(), 0);
            EXPECT_EQ(Items(r.Control<QComboBox>(10213)), QStringList{"Sede - ufficio commerciale"});
            EXPECT_EQ(r.Control<QLabel>(10219)->text(),
                      QStringLiteral("€ ") + zan::FormatCurrency(zan::DoubleToCurrency(0)));
            return int(QDialog::Rejected);
        });
        EXPECT_FALSE(zan::ChooseRemoteProject(frame.get(), out));
    }
    EXPECT_TRUE(shown);
    ASSERT_EQ(program.messages->messages().size(), 1u) << program.messages->texts().join(u'\n').toStdString();
    EXPECT_EQ(program.messages->messages()[0].text, zan::theCloudManager.LastErrorText());
    EXPECT_FALSE(program.messages->messages()[0].text.isEmpty());
}

} // namespace
} // namespace zantest
