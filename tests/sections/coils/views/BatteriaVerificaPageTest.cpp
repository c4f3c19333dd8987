// The coil check page in a tab view, offscreen: its controls by id, texts
// and colours, the target controls of internal users, a check typed in and
// calculated, the velocity rule's zeros, and the tab messages.
#include "sections/coils/views/BatteriaVerificaPage.h"

#include "foundation/controls/views/ClrButton.h"
#include "foundation/controls/views/Label.h"
#include "platform/ui/MessageCodes.h"
#include "tests/sections/coils/VerificaFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace zan;
using namespace zan::coilcalc;

namespace zantest {
namespace {

class PaginaVerificaVista : public VerificaFixture {
protected:
    void SetUp() override {
        VerificaFixture::SetUp();
        b_.TGINVER = 5;
        b_.UMGINVER = 80;
        b_.TLINVER = 45;
        b_.PortataVerKg = 1;
        b_.PORTATALIQVER = 0;
        b_.TEMPUSCITAFREDDAVER = kNessunObiettivo;
        o_.CALCOLATRATTAMENTI = 1;
        comp_->regola = [this](const Richiesta& r, Risultati& ris) {
            return Rating(ris, {{ris::Potenza, 10320},
                                {ris::TempUscitaAria, 18.46},
                                {ris::UmiditaUscita, 33.3},
                                {ris::TempUscitaFluido, r[ric::TempIngressoFluido] - 3.44},
                                {ris::PortataFluido, 3000},
                                {ris::PortataMassaFluido, 3000},
                                {ris::DpAria, 44.444},
                                {ris::DpFluido, 12.34},
                                {ris::VelocitaFluido, velocita_}});
        };
    }
    // The tab view with the coil's first page stand-in and the check page.
    CBatteriaVerificaPage* Crea(int usoInterno) {
        tab_ = std::make_unique<CTabFormView>();
        tab_->resize(900, 420);
        tab_->section = &b_;
        tab_->AddVista(
            QStringLiteral("Coil"), [] { return new CPaginaSezione; }, &o_, {}, true);
        auto* p = static_cast<CBatteriaVerificaPage*>(tab_->AddVista(
            QStringLiteral("Check"),
            [this, usoInterno] {
                auto* v = new CBatteriaVerificaPage;
                v->section = &b_;
                v->SetUsoInterno(usoInterno);
                v->SetLimiti(&limiti_);
                return v;
            },
            &o_, {}, true));
        tab_->show();
        return p;
    }
    template <class W> W* C(CBatteriaVerificaPage* p, int id) {
        auto* w = qobject_cast<W*>(p->Control(id));
        EXPECT_TRUE(w) << id;
        return w;
    }
    QString T(CBatteriaVerificaPage* p, int id) { return C<QLabel>(p, id)->text(); }
    void Scrivi(CBatteriaVerificaPage* p, int id, const QString& testo) {
        auto* e = C<QLineEdit>(p, id);
        e->clear();
        QTest::keyClicks(e, testo);
    }
    // Offscreen pictures for a look, when ZAN_SHOT_DIR names a folder.
    void Foto(const QString& nome) {
        const QString dir = qEnvironmentVariable("ZAN_SHOT_DIR");
        if (dir.isEmpty()) return;
        QApplication::processEvents();
        const int dpi = int(96 * tab_->devicePixelRatioF());
        tab_->grab().save(QDir(dir).filePath(QStringLiteral("%1-%2dpi.png").arg(nome).arg(dpi)));
    }
    std::unique_ptr<CTabFormView> tab_;
    std::vector<infoCfgLimiteCoil> limiti_;
    double velocita_ = 1.21;
};

TEST_F(PaginaVerificaVista, ControlsTextsAndColours) {
    CBatteriaVerificaPage* p = Crea(0);
    for (int id :
         {1009, 1010, 1011, 1013, 1034, 1029, 1018, 1208, 1045, 1046, 1381, 1499, 1033, 1030, 1032, 1207,
          1206, 1067, 1068, 1052, 1144, 1053, 1146, 1108, 1054, 1148, 1147, 1149, 1109, 1184, 1069, 1055})
        EXPECT_TRUE(p->Control(id)) << id;
    EXPECT_EQ(T(p, 1033), QStringLiteral("Air inlet temperature [°C]"));
    EXPECT_EQ(C<QPushButton>(p, 1045)->text(), QStringLiteral("Calculate check"));
    EXPECT_EQ(C<QCheckBox>(p, 1208)->text(), QStringLiteral("Print the check"));
    EXPECT_EQ(C<QComboBox>(p, 1018)->count(), 2);
    EXPECT_EQ(C<QComboBox>(p, 1018)->itemText(1), QStringLiteral("Fluid flow [l/h]"));
    EXPECT_EQ(C<QComboBox>(p, 1029)->count(), 3);
    auto* bottone = C<controls::CClrButton>(p, 1045);
    EXPECT_EQ(bottone->BackgroundColor(), QColor(255, 0, 0));
    auto* sigla = C<controls::CLabel>(p, 1046);
    EXPECT_EQ(sigla->TextColor(), QColor(255, 255, 0));
    EXPECT_TRUE(sigla->font().bold());
    EXPECT_EQ(sigla->text(), b_.Sigla);
    EXPECT_EQ(C<controls::CLabel>(p, 1381)->TextColor(), QColor(128, 0, 0));
    // Not an internal user: no target, and the note on the page just made.
    EXPECT_TRUE(p->Control(1011)->isHidden());
    EXPECT_TRUE(p->Control(1029)->isHidden());
    EXPECT_EQ(T(p, 1499).toStdString(), ::theTextTable.Text(157290).toStdString());
    // Internal users see the target and, with a valid rating, the note.
    tab_.reset();
    p = Crea(10);
    EXPECT_FALSE(p->Control(1011)->isHidden());
    EXPECT_FALSE(p->Control(1029)->isHidden());
    EXPECT_EQ(T(p, 1499).toStdString(), "");
    // The first display still shows the check not run as zeros, not valid.
    EXPECT_EQ(T(p, 1067), QStringLiteral("0"));
    EXPECT_EQ(b_.VERIFICA, 0);
}

// A check typed in and calculated; activation takes the design flow; the
// page answers 1145 with 0 and 1144 with -1.
TEST_F(PaginaVerificaVista, TypedCheckAndTabMessages) {
    CBatteriaVerificaPage* p = Crea(10);
    b_.PortataLiq = 4321.4;
    tab_->SetTabAttiva(1);
    EXPECT_EQ(SendMessage(p, msg::TabPageActivate), 0);
    EXPECT_EQ(C<QLineEdit>(p, 1034)->text(), QStringLiteral("4321"));
    EXPECT_TRUE(p->Control(1045)->isEnabled());
    Scrivi(p, 1009, QStringLiteral("4.5"));
    Scrivi(p, 1013, QStringLiteral("50"));
    EXPECT_EQ(SendMessage(p, msg::TabPageLeave), -1);
    EXPECT_EQ(b_.TGINVER, 4.5);
    EXPECT_EQ(b_.TLINVER, 50);
    EXPECT_EQ(o_.TLINFREDDAVER, 50);
    QTest::mouseClick(p->Control(1045), Qt::LeftButton);
    EXPECT_EQ(p->UltimoEsito(), EsitoPagina::Valida);
    EXPECT_EQ(b_.VERIFICA, 1);
    const std::pair<int, const char*> attesi[] = {
        {1067, "10320"}, {1068, "12.00"},  {1052, "18.5"},    {1144, "33.3"}, {1053, "50.00"},
        {1146, "46.56"}, {1108, "3000"},   {1054, "44.4"},    {1148, "12.3"}, {1147, "1.21"},
        {1149, "46.6"},  {1109, "3000.0"}, {1184, "10320.0"}, {1069, "12.0"}, {1055, "18.5"},
    };
    for (const auto& [id, testo] : attesi)
        EXPECT_EQ(T(p, id).toStdString(), testo) << id;
    EXPECT_TRUE(T(p, 1499).startsWith(QLatin1String("With a target")));
    EXPECT_EQ(T(p, 1381), QStringLiteral("Design limits of the check"));
    Foto(QStringLiteral("verifica-valida"));
    // A typed text that is not a number does not get in.
    QTest::keyClicks(C<QLineEdit>(p, 1010), QStringLiteral("x"));
    EXPECT_FALSE(C<QLineEdit>(p, 1010)->text().contains(QLatin1Char('x')));
}

// A fluid velocity outside 0.5 to 2.0 m/s: zeros, a red velocity, 157300.
TEST_F(PaginaVerificaVista, FluidVelocityOutOfRange) {
    velocita_ = 0.4;
    b_.PORTATALIQVER = 3000;
    CBatteriaVerificaPage* p = Crea(0);
    tab_->SetTabAttiva(1);
    QTest::mouseClick(p->Control(1045), Qt::LeftButton);
    EXPECT_EQ(b_.VERIFICA, 0);
    for (int id : {1067, 1052, 1144, 1053, 1146, 1108, 1054, 1148, 1068, 1147, 1149, 1109, 1184, 1069, 1055})
        EXPECT_EQ(T(p, id), QStringLiteral("0")) << id;
    EXPECT_EQ(C<controls::CLabel>(p, 1147)->TextColor(), QColor(255, 0, 0));
    EXPECT_TRUE(T(p, 1499).startsWith(QLatin1String("Check not valid")));
    Foto(QStringLiteral("verifica-velocita"));
    // An invalid coil cannot be checked.
    b_.Valida = 0;
    SendMessage(p, msg::TabPageActivate);
    EXPECT_FALSE(p->Control(1045)->isEnabled());
}

} // namespace
} // namespace zantest
