// The option grid window offscreen: choosing a value, ticking a check box,
// locked rows, sizes at 96 and 120 pixels per inch, cell tips; the rows of
// the demo section types (golden) and their pictures.
#include "sections/framework/views/SectionGridView.h"

#include "foundation/grid/views/OfferWnd.h"
#include "foundation/text/Language.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"
#include "tests/sections/framework/GridCatalogueFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTest>
#include <tuple>

using namespace zan;

namespace {

class Host : public QWidget, public CMessageTarget {
public:
    LResult OnMessage(unsigned code, WParam w, LParam l) override {
        got.push_back({code, int(w), int(l)});
        return 1;
    }
    std::vector<std::tuple<unsigned, int, int>> got;
};

// The small catalogue of the rules tests (type 40).
class SectionGridViewTest : public zantest::GridCatalogueFixture {
protected:
    CSectionGrid* make(int type, int dpi = 96) {
        sezione_.IdSezione = type;
        sezione_.NomeSezione = QStringLiteral("Type %1").arg(type);
        auto* g = new CSectionGrid(&host_);
        g->SetSection(&sezione_);
        g->SetPixelPerPollice(dpi);
        g->ImpostaGriglia(400);
        host_.resize(500, 400);
        host_.show();
        return g;
    }
    QModelIndex at(CSectionGrid* g, int option) {
        return g->gridModel()->index(g->model().TrovaRiga(option) - 1, 0);
    }

    CBaseSect sezione_;
    Host host_;
};

} // namespace

TEST_F(SectionGridViewTest, ChoosingAValueAppliesItAndTellsTheView) {
    CSectionGrid* g = make(40);
    const int row910 = g->model().TrovaRiga(910);
    // A click on the value opens its list.
    g->scrollTo(at(g, 910));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(at(g, 910)).center());
    auto* box = g->findChild<QComboBox*>(QStringLiteral("gridDropList"));
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->count(), 2);
    EXPECT_EQ(box->currentData().toString(), QStringLiteral("911"));
    box->setCurrentIndex(1);
    Q_EMIT box->activated(1);
    QApplication::processEvents();
    EXPECT_EQ(sezione_.GetValoreAccessorio(910), 912);
    EXPECT_EQ(host_.got, (std::vector<std::tuple<unsigned, int, int>>{{1030u, row910, 1}}));
    // 912 locks 920: grey italic and closed to the user.
    const QModelIndex i920 = at(g, 920);
    EXPECT_EQ(i920.data(Qt::ForegroundRole).value<QColor>(), QColor(192, 192, 192));
    EXPECT_TRUE(i920.data(Qt::FontRole).value<QFont>().italic());
    EXPECT_FALSE(i920.flags() & Qt::ItemIsEditable);
    // The changed row is dark red bold and shows its value's text, not its id.
    const QModelIndex i910 = at(g, 910);
    EXPECT_EQ(i910.data(Qt::ForegroundRole).value<QColor>(), QColor(128, 0, 0));
    EXPECT_TRUE(i910.data(Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(i910.data(Qt::EditRole).toString(), QStringLiteral("912"));
    EXPECT_NE(i910.data(Qt::DisplayRole).toString(), QStringLiteral("912"));
}

TEST_F(SectionGridViewTest, TickingTheCheckBoxTogglesBetweenItsValues) {
    CSectionGrid* g = make(40);
    const QModelIndex i = at(g, 930);
    g->setCurrentIndex(i);
    EXPECT_EQ(i.data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    QTest::keyClick(g, Qt::Key_Space);
    EXPECT_EQ(sezione_.GetValoreAccessorio(930), 932);
    EXPECT_EQ(i.data(Qt::CheckStateRole).toInt(), Qt::Checked);
    QTest::keyClick(g, Qt::Key_Space);
    EXPECT_EQ(sezione_.GetValoreAccessorio(930), 931);
    EXPECT_EQ(host_.got.size(), 2u);
    // A locked check box does not move.
    g->BloccaAccessorio(930, 900);
    QTest::keyClick(g, Qt::Key_Space);
    EXPECT_EQ(sezione_.GetValoreAccessorio(930), 931);
    EXPECT_EQ(host_.got.size(), 2u);
}

TEST_F(SectionGridViewTest, OnlyTheValueColumnShowsAndTheGridFitsItsRows) {
    for (auto [dpi, caption, row, width] : {std::tuple{96, 40, 20, 401}, std::tuple{120, 43, 21, 437}}) {
        CSectionGrid* g = make(40, dpi);
        EXPECT_EQ(g->horizontalHeader()->height(), caption) << dpi;
        EXPECT_EQ(g->rowHeight(0), row) << dpi;
        EXPECT_TRUE(g->isRowHidden(g->model().TrovaRiga(960) - 1));
        for (int c = 2; c <= 7; ++c)
            EXPECT_TRUE(g->isColumnHidden(c - 1));
        EXPECT_FALSE(g->verticalHeader()->isVisible());
        EXPECT_EQ(g->width(), width) << dpi;
        EXPECT_EQ(g->height(), caption + 7 * row + 4) << dpi;
        delete g;
    }
    CSectionGrid* none = make(39);
    EXPECT_TRUE(none->isHidden());
    // A page that loads the rows itself (loading off at setup) gets a grid
    // that fits them once they come.
    for (int type : {40, 39}) {
        QWidget page;
        auto* later = new CSectionGrid(&page);
        sezione_.IdSezione = type;
        later->SetSection(&sezione_);
        later->SetPixelPerPollice(96);
        later->model().loadEnabled = false;
        later->ImpostaGriglia(400);
        page.show();
        EXPECT_TRUE(later->isVisible()) << type;
        later->model().loadEnabled = true;
        later->LoadAccessori(false);
        EXPECT_EQ(later->isVisible(), type == 40) << type;
        EXPECT_EQ(later->height(), type == 40 ? 40 + 7 * 20 + 4 : 44) << type;
    }
    // Double clicks on the header do not sort.
    CSectionGrid* g = make(40);
    const QString first = g->GetTestoCella(1, 2);
    g->OnLButtonDblClkRowCol(0, 2);
    EXPECT_EQ(g->GetTestoCella(1, 2), first);
}

TEST_F(SectionGridViewTest, TipsShowTextsWiderThanTheirCell) {
    CSectionGrid* g = make(40);
    ASSERT_NE(g->tips(), nullptr);
    EXPECT_EQ(g->tips()->delay(), 500);
    const int row = g->model().TrovaRiga(900);
    EXPECT_FALSE(g->tips()->NeedShowTip(row, 1));
    grid::CellStyle s;
    s.choiceList = QStringLiteral("A value whose text is far wider than the four hundred pixels of the "
                                  "grid's only visible column\t901\n");
    g->param().SetStyle(row, 1, s);
    EXPECT_TRUE(g->tips()->NeedShowTip(row, 1));
    g->tips()->ShowTipAt(row, 1);
    ASSERT_NE(g->tips()->tipWindow(), nullptr);
    EXPECT_EQ(g->tips()->tipWindow()->geometry(), g->tips()->CalcTipRect(row, 1));
    g->tips()->HideTip();
    EXPECT_EQ(g->tips()->tipWindow(), nullptr);
}

// 6 pixels larger than the text, at the text origin, anchored right or
// bottom (one pixel higher), inside the screen, never negative.
TEST(CellTipPlacement, TheTipStaysOnTheScreen) {
    using grid::HAlign, grid::VAlign;
    const QRect screen(0, 0, 1000, 800);
    for (auto [area, h, v, expected] :
         {std::tuple{QRect(100, 100, 50, 20), HAlign::Left, VAlign::Middle, QRect(100, 100, 206, 22)},
          std::tuple{QRect(600, 100, 300, 20), HAlign::Right, VAlign::Middle, QRect(694, 100, 206, 22)},
          std::tuple{QRect(100, 100, 50, 20), HAlign::Left, VAlign::Bottom, QRect(100, 97, 206, 22)},
          std::tuple{QRect(900, 790, 50, 20), HAlign::Left, VAlign::Middle, QRect(794, 778, 206, 22)},
          std::tuple{QRect(-40, -10, 50, 20), HAlign::Right, VAlign::Middle, QRect(0, 0, 206, 22)}})
        EXPECT_EQ(grid::PlaceCellTip(area, QSize(200, 16), h, v, screen), expected) << area.x();
}

TEST(CellTipPlacement, TheOfferListHasTips) {
    CGXOfferWnd list;
    EXPECT_NE(list.findChild<grid::CellTipPlugin*>(), nullptr);
}

// ---- The demo catalogue ------------------------------------------------------------------

namespace {
class DemoSectionGrid : public zantest::ModelFixture {
protected:
    void SetUp() override {
        zantest::ModelFixture::SetUp();
        text::SetArchiveFolder(zantest::stage("archivi"));
        theTextTable.Open(QStringLiteral("English"), 0);
    }
    void TearDown() override {
        theTextTable.Close();
        text::SetArchiveFolder(QString());
        zantest::ModelFixture::TearDown();
    }
    zantest::ScopedConfigHome config_;
};
} // namespace

// The rows of every demo section type with options, after loading.
TEST_F(DemoSectionGrid, RowsOfEveryDemoSectionType) {
    QString out;
    for (int type = 1; type <= 99; ++type) {
        if (theCatalogoSezioni().GetAccessori(type).empty()) continue;
        CBaseSect s;
        s.IdSezione = type;
        grid::GridParam g;
        CSectionGridModel m(g);
        m.section = &s;
        m.Imposta(400, 1.0);
        out += QStringLiteral("type %1\n").arg(type) + m.Dump();
        // The texts the lists offer, to show that every value has one.
        for (int r = 1; r <= g.rowCount(); ++r) {
            QStringList texts;
            const grid::CellStyle st = g.style(r, 1);
            if (st.control == grid::kControlCheckBox)
                texts << QStringLiteral("check box \"%1\", checked %2, unchecked %3")
                             .arg(st.choiceList.value_or(QString()), st.checkedValue.value_or(QString()),
                                  st.uncheckedValue.value_or(QString()));
            else
                for (const grid::Choice& c : grid::ParseChoiceList(st.choiceList.value_or(QString())))
                    texts << c.key + QStringLiteral("=") + c.text;
            out += QStringLiteral("  %1: %2\n").arg(g.value(r, 2), texts.join(QStringLiteral(", ")));
        }
    }
    EXPECT_TRUE(
        zantest::matchesGolden(out.toUtf8(), "tests/sections/framework/golden/section_grid_rows.txt"));
}

// Pictures of two grids: a mixing box with its damper changed (dark red
// bold) and the protection locked by it (grey italic); a plenum whose
// porthole "no door" locks, with its hygienic-execution check box ticked.
// The caption is white on grey.
TEST_F(DemoSectionGrid, PicturesAt96And120PixelsPerInch) {
    const QString dir = QDir::currentPath() + QStringLiteral("/grids");
    QDir().mkpath(dir);
    for (int type : {6, 16}) {
        for (int dpi : {96, 120}) {
            CBaseSect s;
            s.IdSezione = type;
            s.NomeSezione = type == 6 ? QStringLiteral("Mixing box") : QStringLiteral("Plenum");
            Host host;
            auto* g = new CSectionGrid(&host);
            g->SetSection(&s);
            g->SetPixelPerPollice(dpi);
            g->ImpostaGriglia(400);
            if (type == 6) {
                g->SetValoreAccessorio(21, 544);
                g->BloccaAccessorio(22, 21);
            } else {
                g->ApplicaRighe();
                g->SetValoreAccessorio(893, 895);
                EXPECT_EQ(g->GetTestoCella(g->model().TrovaRiga(856), 7), QStringLiteral("850"));
            }
            host.resize(g->size());
            host.show();
            QApplication::processEvents();
            const QImage shot = g->grab().toImage();
            EXPECT_TRUE(shot.save(dir + QStringLiteral("/section-grid-%1-%2.png").arg(type).arg(dpi)));
            EXPECT_EQ(shot.pixelColor(shot.width() / 2, 3), QColor(128, 128, 128)) << dpi;
        }
    }
}
