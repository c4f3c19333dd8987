// The plenum's symbol by length, the fan plenum's equaliser pictures and its
// collapsed box where it is absent, and unit drawings with plenums,
// junctions and inspection sections for looking at.
#include "foundation/pictures/EMF.h"
#include "platform/gdi/DeviceContext.h"
#include "tests/sections/plenum/PlenumFixture.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace zan {
namespace {

class PlenumSimbolo : public zantest::PlenumFixture {
protected:
    void SetUp() override {
        zantest::PlenumFixture::SetUp();
        salvata_ = theCartellaDisegni();
        theCartellaDisegni() = zantest::stage(QStringLiteral("disegni")) + QLatin1Char('/');
    }
    void TearDown() override {
        theCartellaDisegni() = salvata_;
        zantest::PlenumFixture::TearDown();
    }
    // The symbol drawn into an image: its width and the picture it loaded.
    std::pair<int, QString> disegna(CBaseSect& s) {
        QImage img(800, 300, QImage::Format_ARGB32);
        img.fill(Qt::white);
        QPainter painter(&img);
        CDC dc(&painter, DcKind::Image, 96);
        const int w = s.DrawSimbolo(&dc, 10, 100, 0, 250, true);
        return {w, s.Immagine && s.Immagine->isLoaded() ? QFileInfo(s.Immagine->loadedName()).baseName()
                                                        : QString()};
    }
    QString salvata_;
};

TEST_F(PlenumSimbolo, PictureByLengthAndByTheFanBefore) {
    struct Caso {
        int valore; // option-210 value of the type-16 plenum
        const char* immagine;
    };
    unita({10, 16, 11});
    for (const Caso& c : {Caso{21010, "vuota200"}, Caso{21011, "vuota400"}, Caso{21012, "vuota400"},
                          Caso{881, "vuota"}, Caso{21013, "vuota"}, Caso{882, "vuota800"},
                          Caso{21014, "vuota800"}, Caso{21015, "vuota1000"}, Caso{21016, "vuota1000"}}) {
        SCOPED_TRACE(c.valore);
        CPlenum* p = plenum(1);
        ASSERT_TRUE(p->SetValoreAccessorio(opzplenum::Lunghezza, c.valore));
        p->GetLunghezza();
        const auto [w, immagine] = disegna(*p);
        EXPECT_GT(w, 0);
        EXPECT_EQ(immagine, QLatin1String(c.immagine));
    }
    // The fan plenum: the equaliser of the fan's arrangement, or no box at all.
    unita({10, 21, 24, 11});
    for (const auto& [disposizione, immagine] : {std::pair{176, "equil1"}, std::pair{148, "equil2"}}) {
        SCOPED_TRACE(disposizione);
        ventilatore(1, 371, disposizione);
        ASSERT_EQ(plenum(2)->GetLunghezza(), 500);
        const auto [w, nome] = disegna(*plenum(2));
        EXPECT_GT(w, 0);
        EXPECT_EQ(nome, QLatin1String(immagine));
    }
    ventilatore(1, 371, 176, 583, opzvent::PlugFan);
    ASSERT_EQ(plenum(2)->GetLunghezza(), 0);
    EXPECT_EQ(disegna(*plenum(2)).first, 0);
    EXPECT_EQ(plenum(2)->RettSimbolo.width(), 1) << "collapsed to its left edge";
    // The junction and the inspection section.
    unita({10, 25, 26, 11});
    EXPECT_EQ(disegna(*sezione(1)).second, QStringLiteral("giunzione"));
    EXPECT_EQ(disegna(*sezione(2)).second, QStringLiteral("ispezione"));
}

// A junction is a short piece: its symbol a fifth of the unit's height wide
// (its symbol width), where an inspection section's is half of it.
TEST_F(PlenumSimbolo, TheJunctionIsANarrowPiece) {
    unita({10, 25, 26, 11});
    EXPECT_EQ(disegna(*sezione(1)).first, 150 / 5);
    EXPECT_EQ(disegna(*sezione(2)).first, 150 / 2);
    EXPECT_EQ(sezione(1)->PercLarghezzaSimbolo, 20);
}

// Unit drawings for looking at (written only when ZAN_SCREENSHOTS names a
// folder): plenums of each length picture, a fan with its plenum, a
// junction and an inspection section, at 96 and 144 dpi.
TEST_F(PlenumSimbolo, UnitDrawings) {
    const QString cartella = qEnvironmentVariable("ZAN_SCREENSHOTS");
    if (cartella.isEmpty()) GTEST_SKIP() << "ZAN_SCREENSHOTS not set";
    QDir().mkpath(cartella);
    const auto disegnaUnita = [&](const QString& nome) {
        for (CBaseSect* s : offer_.ListaSezioni)
            s->GetLunghezza();
        for (int dpi : {96, 144}) {
            const double k = dpi / 96.0;
            QImage img(int(1400 * k), int(400 * k), QImage::Format_ARGB32);
            img.fill(Qt::white);
            {
                QPainter painter(&img);
                CDC dc(&painter, DcKind::Image, dpi);
                DisegnaSimboliUnita(offer_, &dc, int(40 * k), int(150 * k), int(330 * k), true);
            }
            EXPECT_TRUE(img.save(QDir(cartella).filePath(QStringLiteral("%1_%2dpi.png").arg(nome).arg(dpi))));
        }
    };
    unita({10, 21, 24, 11, 21, 24, 25, 11, 26, 9});
    ventilatore(1, 371, 176);
    ventilatore(4, 371, 148);
    disegnaUnita(QStringLiteral("fan_plenums"));
    unita({10, 16, 16, 16, 16, 16, 21, 24, 25, 26, 11});
    const int valori[] = {21010, 21012, 881, 21014, 21016};
    for (int i = 0; i < 5; ++i)
        plenum(1 + i)->SetValoreAccessorio(opzplenum::Lunghezza, valori[i]);
    ventilatore(6, 371);
    disegnaUnita(QStringLiteral("plenum_unit"));
}

} // namespace
} // namespace zan
