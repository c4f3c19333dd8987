// The dialog bar's summary after the size wizard: the unit's model code
// with its series once, its sizes, and its weight once the price
// calculation has weighed it; a length or a weight the unit does not have
// is never shown as a number.
#include "foundation/controls/views/DAOCombo.h"
#include "foundation/controls/views/EditH.h"
#include "offer/DemoUnit.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/ui/SectionEditFixture.h"
#include "tests/ui/VentDemoSuRicalcolo.h"
#include "ui/views/CommandTable.h"
#include "ui/views/Grid1.h"
#include "ui/views/SelAhuWizard.h"

#include <QComboBox>
#include <QPushButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace zantest {
namespace {

using namespace zan;

std::map<int, QString> Barra(const COffer& o) {
    std::map<int, QString> m;
    for (const auto& [id, text] : CMainFrame::TestiBarraDialogo(o, 0))
        m[id] = text;
    return m;
}

class DialogBarAfterWizard : public SectionEditFixture {
protected:
    // The fans are chosen where the program recalculates them.
    VentDemoSuRicalcolo ventilatori_{[this] { return doc ? doc->GetOffer() : nullptr; }};
};

TEST_F(DialogBarAfterWizard, AnUnknownLengthAndAMissingWeightAreNoNumbers) {
    COffer& o = offer();
    ASSERT_TRUE(BuildDemoUnit(o, int(demo::kTaglioUnitaDemo), 7));
    struct Case {
        bool sezioneValida;
        double peso;
        const char* pesoAtteso;
    } cases[] = {
        {true, 812.6, "813kg"},
        {false, 812.6, "813kg"}, // a section without a valid length
        {true, 0, ""},           // not weighed yet: no price calculation since the unit was made
        {true, -1, ""},          // the weighing failed
    };
    for (const Case& c : cases) {
        o.GetSezione(2)->Valida = c.sezioneValida ? 1 : 0;
        o.CalcLunghezzaMacchina();
        o.PESO_UTA = c.peso;
        const auto m = Barra(o);
        const QString lunghezza = c.sezioneValida
                                      ? QString::number(o.GetLunghezzaUta()) + QStringLiteral(" mm")
                                      : QStringLiteral("x? mm");
        EXPECT_TRUE(m.at(1160).endsWith(lunghezza)) << m.at(1160).toStdString();
        EXPECT_FALSE(m.at(1160).contains(QLatin1String("-1"))) << m.at(1160).toStdString();
        EXPECT_EQ(m.at(1162), QLatin1String(c.pesoAtteso)) << c.peso;
    }
    // A weighed unit shows its weight as it is, however small, and with no
    // size chosen still shows it beside empty dimensions.
    o.PESO_UTA = 0.4;
    EXPECT_EQ(Barra(o).at(1162), QStringLiteral("0kg"));
    o.PESO_UTA = 812.6;
    o.IDMacchina = -1;
    EXPECT_TRUE(Barra(o).at(1160).isEmpty());
    EXPECT_EQ(Barra(o).at(1162), QStringLiteral("813kg"));
}

TEST_F(DialogBarAfterWizard, ShowsTheModelCodeSizesAndWeightOfTheUnit) {
    for (int t : {int(SezCameraMiscela), int(SezFiltroCella), int(SezBatteriaFredda), int(SezVentilatore)})
        ASSERT_EQ(insert(t), 1) << t;
    ASSERT_TRUE(inStep());
    {
        ScopedDialogScript script([](QDialog& d, const QString& name) -> int {
            EXPECT_EQ(name, QStringLiteral("CSelAHUDlgSheet"));
            auto& sheet = static_cast<CSelAHUDlgSheet&>(d);
            CSelAHUDlgPage1& p = *sheet.Pagina1();
            auto* flow = qobject_cast<controls::CEditHNum*>(p.Controllo(1009));
            // 2.46 m/s through the ZHA 025 face: a cooling coil without a
            // droplet separator above 3 m/s is refused and the unit not priced.
            flow->setText(QStringLiteral("2500"));
            Q_EMIT flow->textEdited(flow->text());
            for (auto [id, value] : {std::pair{1211, 1}, std::pair{1212, 0}}) {
                auto* c = qobject_cast<QComboBox*>(p.Controllo(id));
                controls::CDAOCombo::SelectById(c, value);
                Q_EMIT c->activated(c->currentIndex());
            }
            static_cast<QPushButton*>(p.Controllo(1080))->click();
            p.Griglia()->OnSelezioneRiga(1, 1); // ZHA 025
            sheet.accept();
            return sheet.result();
        });
        frame->Commands().Execute(32774);
    }
    ASSERT_EQ(offer().IDMacchina, demo::kMacchina025) << messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(frame->DialogBarText(1081), QStringLiteral("ZHA 025") + offer().GetCodiceProfili(false))
        << "the series once";
    EXPECT_EQ(frame->DialogBarText(1082), QStringLiteral("2500 m³/h"));
    ASSERT_GT(offer().GetLunghezzaUta(), 0);
    EXPECT_EQ(frame->DialogBarText(1160), QStringLiteral("%1x%2x%3 mm")
                                              .arg(offer().GetLarghezzaUta())
                                              .arg(offer().AltezzaMacchina)
                                              .arg(offer().GetLunghezzaUta()));
    EXPECT_TRUE(frame->DialogBarText(1162).isEmpty()) << "not weighed before the price calculation";

    {
        ScopedDialogScript script([](QDialog&, const QString&) { return int(QDialog::Accepted); });
        frame->Commands().Execute(32778);
    }
    ASSERT_TRUE(offer().HasPrezzo()) << offer().MotivoPrezzo.toStdString();
    ASSERT_GT(offer().PESO_UTA, 0);
    EXPECT_EQ(frame->DialogBarText(1162), QString::asprintf("%.0fkg", offer().PESO_UTA));

    // The electric heater has its type row: the unit keeps a length the bar shows.
    ASSERT_EQ(insert(SezBatteriaElettrica), 1);
    ASSERT_GT(offer().GetLunghezzaUta(), 0);
    EXPECT_TRUE(frame->DialogBarText(1160).endsWith(QString::number(offer().GetLunghezzaUta()) +
                                                    QStringLiteral(" mm")))
        << frame->DialogBarText(1160).toStdString();
}

} // namespace
} // namespace zantest
