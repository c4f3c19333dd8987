// Pictures of the mixing-box and filter pages and of the unit view on a
// unit built from the palette and sized, at 96 and 144 dpi, into
// /tmp/win44/ (ZAN_SHOTS_DIR overrides it), looked at by hand; and the
// unit view draws a symbol in the box of every mixing box and filter.
#include "offer/Offer.h"
#include "platform/ui/MessageCodes.h"
#include "sections/framework/views/TabFormView.h"
#include "sections/mixing/CamereMiscela.h"
#include "tests/ui/FrameFixture.h"
#include "tests/ui/PaletteUnit.h"
#include "ui/views/WorkspaceBar.h"
#include "ui/views/ZanView.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QScrollBar>

namespace zantest {
namespace {

using namespace zan;

QString cartella() {
    const QByteArray d = qgetenv("ZAN_SHOTS_DIR");
    const QString dir = d.isEmpty() ? QStringLiteral("/tmp/win44") : QString::fromLocal8Bit(d);
    QDir().mkpath(dir);
    return dir;
}

// A widget rendered at a scale (1.5 for 144 dpi) on white.
QImage render(QWidget& w, qreal scale) {
    QImage image(w.size() * scale, QImage::Format_ARGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    w.render(&image);
    return image;
}

class MixingFilterShots : public ShownFrameFixture {
public:
    CZanView* unitView() const { return frame->findChild<CZanView*>(); }
};

TEST_F(MixingFilterShots, PagesAndUnitView) {
    // Two-damper box, panel filter, three-damper box, panel and bag filter, fan.
    BuildFromPalette(*frame, {1153, 1092, 1090, 1083, 1094});
    ASSERT_TRUE(offer().PreparaSezioni());
    frame->RecalcUnit();
    frame->resize(1600, 1000);
    QApplication::processEvents();

    struct Voce {
        int tipo;
        const char* nome;
    };
    const Voce voci[] = {{SezCameraMiscela2, "box7"},
                         {SezCameraMiscela3, "box8"},
                         {SezFiltroCella, "filter10"},
                         {SezFiltroCellaTasca, "filter12"}};
    for (const Voce& v : voci) {
        SCOPED_TRACE(v.nome);
        const int at = IndiceDelTipo(offer(), v.tipo);
        ASSERT_GE(at, 0);
        SendMessage(msg::ShowSectionView, WParam(at), 0);
        QApplication::processEvents();
        CTabFormView* tab = frame->m_arViews[size_t(at)];
        tab->resize(460, 560);
        for (int p = 0; p < tab->GetNumViste(); ++p) {
            tab->SetTabAttiva(p);
            QApplication::processEvents();
            for (const qreal scala : {1.0, 1.5}) {
                const QString file = QStringLiteral("%1/%2-page%3-%4dpi.png")
                                         .arg(cartella(), QLatin1String(v.nome))
                                         .arg(p + 1)
                                         .arg(int(96 * scala));
                EXPECT_TRUE(render(*tab, scala).save(file)) << file.toStdString();
            }
        }
    }

    CZanView* view = unitView();
    ASSERT_NE(view, nullptr);
    view->viewport()->repaint();
    const QImage unita = view->viewport()->grab().toImage();
    EXPECT_TRUE(unita.save(cartella() + QStringLiteral("/unit-view.png")));
    // Each box and filter has a drawn symbol: its box holds dark strokes.
    for (const Voce& v : voci) {
        SCOPED_TRACE(v.nome);
        const CBaseSect* s = offer().GetSezione(IndiceDelTipo(offer(), v.tipo));
        const QRect r = s->RettSimbolo.normalized().translated(-view->horizontalScrollBar()->value(), 0);
        ASSERT_TRUE(unita.rect().contains(r.center()));
        int scuri = 0;
        const QRect dentro = r.adjusted(3, 3, -3, -3) & unita.rect();
        for (int y = dentro.top(); y <= dentro.bottom(); ++y)
            for (int x = dentro.left(); x <= dentro.right(); ++x)
                scuri += qGray(unita.pixel(x, y)) < 128;
        EXPECT_GT(scuri, 40) << "the symbol is drawn";
    }
}

} // namespace
} // namespace zantest
