// The size-selection wizard on a started program: it refuses a flow below 0
// or beyond every size of the series, at the search and at OK, keeps a flow
// of 0 as the request for no size, shows the velocity the unit keeps, and
// sizes its grid's columns to their texts.
#include "foundation/controls/views/DAOCombo.h"
#include "foundation/controls/views/EditH.h"
#include "foundation/text/Language.h"
#include "offer/DemoUnit.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/ui/FrameFixture.h"
#include "tests/ui/SizeWizardScript.h"
#include "ui/SizeSelection.h"
#include "ui/views/Grid1.h"
#include "ui/views/SelAhuWizard.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace zantest {
namespace {

using namespace zan;
using namespace zan::selezione;

class SizeWizardRefusals : public FrameFixture {
public:
    ContestoWizard contesto() { return ContestoDalProgramma(*program.app, offer()); }

    static void lati(CSelAHUDlgPage1& p) {
        for (auto [id, value] : {std::pair{1211, 1}, std::pair{1212, 0}}) {
            auto* c = qobject_cast<QComboBox*>(p.Controllo(id));
            controls::CDAOCombo::SelectById(c, value);
            Q_EMIT c->activated(c->currentIndex());
        }
    }
    static void cerca(CSelAHUDlgPage1& p, int portata) {
        ScriviNelCampo(p.Controllo(1009), QString::number(portata));
        static_cast<QPushButton*>(p.Controllo(1080))->click();
    }
    static QString cella(CSelAHUDlgPage1& p, int r, int c) { return p.Griglia()->param().value(r, c); }
    static int righe(CSelAHUDlgPage1& p) { return p.Griglia()->param().rowCount(); }

    QString negativa(int portata, int didascalia = 26000) {
        return TestoPortataRifiutata(ControllaPortata({}, portata, 2.0), theTextTable.Text(didascalia),
                                     portata, 2.0, QStringLiteral("ZHA"));
    }
    QStringList detti() { return program.messages->texts(); }
};

TEST_F(SizeWizardRefusals, TheSearchRefusesANegativeFlowAndOneBeyondEverySize) {
    offer().Portata = 3000;
    ScopedDialogScript script([&](QDialog& d, const QString&) -> int {
        CSelAHUDlgPage1& p = *static_cast<CSelAHUDlgSheet&>(d).Pagina1();
        program.messages->clear();
        cerca(p, -5000);
        EXPECT_EQ(detti(), QStringList{negativa(-5000)});
        EXPECT_TRUE(detti().value(0).contains(QStringLiteral("-5000"))) << detti().join(u'\n').toStdString();
        EXPECT_EQ(righe(p), 0) << "no size for a negative flow";
        EXPECT_EQ(offer().Portata, 3000) << "a refused flow does not enter the unit";

        program.messages->clear();
        cerca(p, 10000000);
        EXPECT_EQ(detti().size(), 1);
        // The largest size, 1840 x 1210 mm, takes 16070 m³/h at 2.00 m/s.
        for (const char* parte : {"10000000", "ZHA 200", "16070", "2.00"})
            EXPECT_TRUE(detti().value(0).contains(QLatin1String(parte)))
                << parte << ": " << detti().join(u'\n').toStdString();
        EXPECT_EQ(righe(p), 0);
        EXPECT_EQ(p.RigaScelta(), 0);
        EXPECT_EQ(offer().Portata, 3000);

        // A flow the range takes is searched as before.
        program.messages->clear();
        cerca(p, 10000);
        EXPECT_TRUE(detti().isEmpty()) << detti().join(u'\n').toStdString();
        EXPECT_EQ(righe(p), 3);
        EXPECT_EQ(cella(p, 3, 4), QString::number(demo::kMacchina200));
        EXPECT_EQ(offer().Portata, 10000);
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(EseguiSelezioneGrandezza(contesto()));
}

TEST_F(SizeWizardRefusals, OkRefusesTheFlowsItWouldWriteAndStaysOpen) {
    ASSERT_TRUE(BuildDemoUnitRipresaSopra(offer(), int(demo::kTaglioUnitaDemo)));
    ASSERT_NE(offer().PosRipresa, -1);
    offer().Portata = offer().Portatarip = 5000;
    ScopedDialogScript script([&](QDialog& d, const QString&) -> int {
        auto& sheet = static_cast<CSelAHUDlgSheet&>(d);
        CSelAHUDlgPage1& p = *sheet.Pagina1();
        lati(p);
        struct Case {
            int mandata, ripresa;
            int edit; // where the focus goes
            QString messaggio;
        };
        const ControlloPortata oltre = ControllaPortata(
            *LeggiMacchine(*contesto().macchine, demo::kSerieLinea1), 10000000, offer().Velgas);
        const Case cases[] = {
            {-5000, 5000, 1009, negativa(-5000)},
            {10000000, 10000000, 1009,
             TestoPortataRifiutata(oltre, theTextTable.Text(26000), 10000000, offer().Velgas,
                                   QStringLiteral("ZHA"))},
            {5000, -4000, 1026, negativa(-4000, 26010)},
        };
        for (const Case& c : cases) {
            ScriviNelCampo(p.Controllo(1009), QString::number(c.mandata));
            ScriviNelCampo(p.Controllo(1026), QString::number(c.ripresa));
            program.messages->clear();
            sheet.accept();
            EXPECT_NE(sheet.result(), int(QDialog::Accepted)) << c.mandata << " " << c.ripresa;
            EXPECT_EQ(detti(), QStringList{c.messaggio});
            EXPECT_EQ(offer().Portata, 5000) << "nothing written";
            EXPECT_EQ(offer().Portatarip, 5000);
        }
        ScriviNelCampo(p.Controllo(1009), QStringLiteral("6000"));
        ScriviNelCampo(p.Controllo(1026), QStringLiteral("5500"));
        program.messages->clear();
        sheet.accept();
        EXPECT_TRUE(detti().isEmpty()) << detti().join(u'\n').toStdString();
        return sheet.result();
    });
    EXPECT_TRUE(EseguiSelezioneGrandezza(contesto()));
    EXPECT_EQ(offer().Portata, 6000);
    EXPECT_EQ(offer().Portatarip, 5500);
}

// 0 is no flow to size: the grid is emptied without a word and OK leaves
// the unit without a new size. Rows without a size show no check mark.
TEST_F(SizeWizardRefusals, AFlowOfZeroEmptiesTheGridWithoutAMessage) {
    ScopedDialogScript script([&](QDialog& d, const QString&) -> int {
        auto& sheet = static_cast<CSelAHUDlgSheet&>(d);
        CSelAHUDlgPage1& p = *sheet.Pagina1();
        for (int r = 1; r <= 3; ++r)
            EXPECT_TRUE(cella(p, r, 1).isEmpty())
                << "row " << r << " holds no size: " << cella(p, r, 1).toStdString();
        lati(p);
        cerca(p, 5000);
        p.Griglia()->OnSelezioneRiga(2, 1);
        EXPECT_EQ(p.RigaScelta(), 2);
        program.messages->clear();
        cerca(p, 0);
        EXPECT_EQ(righe(p), 0);
        EXPECT_EQ(p.RigaScelta(), 0);
        sheet.accept();
        EXPECT_EQ(sheet.result(), int(QDialog::Accepted));
        EXPECT_TRUE(detti().isEmpty()) << detti().join(u'\n').toStdString();
        return sheet.result();
    });
    EXPECT_EQ(EseguiSelezioneGrandezza(contesto()), std::optional<int>(-1));
    EXPECT_EQ(offer().IDMacchina, -1);
}

// The grid, the velocity edit and the unit keep one face velocity: the flow
// through the chosen size's net passage. The printed offer's face velocity
// is the flow through the unit's internal width and height, another area.
TEST_F(SizeWizardRefusals, TheVelocityShownIsTheOneTheUnitKeeps) {
    ContestoWizard c = contesto();
    c.usoInterno = 10; // shows the velocity edit
    ScopedDialogScript script([&](QDialog& d, const QString&) -> int {
        auto& sheet = static_cast<CSelAHUDlgSheet&>(d);
        CSelAHUDlgPage1& p = *sheet.Pagina1();
        lati(p);
        cerca(p, 5000);
        EXPECT_EQ(cella(p, 1, 4), QString::number(demo::kMacchina025));
        EXPECT_EQ(cella(p, 1, 3), QStringLiteral("4.93")); // 5000 / 3600 / (0.640 x 0.440)
        p.Griglia()->OnSelezioneRiga(1, 1);
        EXPECT_EQ(static_cast<QLineEdit*>(p.Controllo(1202))->text(), QStringLiteral("4.93"));
        sheet.accept();
        return sheet.result();
    });
    ASSERT_EQ(EseguiSelezioneGrandezza(c), std::optional<int>(demo::kMacchina025));
    COffer& o = offer();
    EXPECT_DOUBLE_EQ(o.Velgas, 4.93);
    EXPECT_DOUBLE_EQ(o.GetVelocita(99), 4.93);
    EXPECT_DOUBLE_EQ(VelocitaFrontale(o.GetPortata(99), o.Base1, o.Alt1), 4.93);
    QString stampata;
    o.FillStampaOfferta(0, QStringLiteral("/v567"), stampata, nullptr);
    EXPECT_EQ(stampata, QString::asprintf("%.2f", 5000.0 / (o.Base * double(o.Altezza) / 1e6) / 3600.0));
    EXPECT_NE(stampata, QStringLiteral("4.93")) << "the internal section is larger than the net passage";
}

// A unit whose own flow lies beyond its stored maximum (20000 m³/h on the
// largest size kept at 2.40 m/s, as a template may hold it) opens on its own
// size, checked, without a message: the opening only shows the unit. OK
// refuses that flow at that maximum and takes it, with the unit's size, once
// the maximum allows it.
TEST_F(SizeWizardRefusals, TheOpeningShowsTheUnitsOwnSizeBeyondItsMaximum) {
    COffer& o = offer();
    o.IDMacchina = demo::kMacchina200;
    o.SetGrandezza(true, QStringLiteral("ZHA 200") + o.GetCodiceProfili(false), 2.4, 1450, 1950,
                   demo::kMacchina200, 1210, 1840);
    o.Portata = 20000;
    program.messages->clear();
    ScopedDialogScript script([&](QDialog& d, const QString&) -> int {
        auto& sheet = static_cast<CSelAHUDlgSheet&>(d);
        CSelAHUDlgPage1& p = *sheet.Pagina1();
        EXPECT_TRUE(detti().isEmpty()) << detti().join(u'\n').toStdString();
        EXPECT_EQ(righe(p), 3);
        EXPECT_EQ(p.RigaScelta(), 3);
        EXPECT_EQ(cella(p, 3, 4), QString::number(demo::kMacchina200));
        EXPECT_EQ(cella(p, 3, 1), QStringLiteral("1"));
        EXPECT_EQ(cella(p, 3, 3), QStringLiteral("2.50"));
        lati(p);
        sheet.accept();
        EXPECT_NE(sheet.result(), int(QDialog::Accepted)) << "20000 m³/h is beyond every size at 2.40 m/s";
        EXPECT_EQ(detti().size(), 1);
        ScriviNelCampo(p.Controllo(1011), QStringLiteral("2.50"));
        sheet.accept();
        return sheet.result();
    });
    EXPECT_EQ(EseguiSelezioneGrandezza(contesto()), std::optional<int>(demo::kMacchina200));
    EXPECT_EQ(o.IDMacchina, demo::kMacchina200);
    EXPECT_EQ(o.Portata, 20000);
}

// The designation column keeps the width of its texts through every redraw
// (a row chosen redraws the grid).
TEST_F(SizeWizardRefusals, TheSizeColumnFitsItsText) {
    ScopedDialogScript script([&](QDialog& d, const QString&) -> int {
        auto& sheet = static_cast<CSelAHUDlgSheet&>(d);
        CSelAHUDlgPage1& p = *sheet.Pagina1();
        sheet.show();
        QApplication::processEvents();
        cerca(p, 10000);
        CGrid1& g = *p.Griglia();
        // The row chosen with the mouse, on its check box.
        const QRect box = g.visualRect(g.model()->index(0, 0));
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, QPoint(box.left() + 10, box.center().y()));
        QApplication::processEvents();
        EXPECT_EQ(p.RigaScelta(), 1);
        g.Redraw(); // as any later change of the grid does
        for (int r = 1; r <= 3; ++r) {
            const QFont f = g.model()->index(r - 1, 1).data(Qt::FontRole).value<QFont>();
            EXPECT_GE(g.columnWidth(1), QFontMetrics(f).horizontalAdvance(cella(p, r, 2)) + 6)
                << cella(p, r, 2).toStdString();
        }
        EXPECT_EQ(g.columnWidth(0), 40);
        EXPECT_GE(g.columnWidth(2),
                  QFontMetrics(g.horizontalHeader()->font()).horizontalAdvance(g.param().value(0, 3)));
        EXPECT_TRUE(sheet.grab().save(screenshotFolder() + QStringLiteral("/wizard-size-column.png")));
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(EseguiSelezioneGrandezza(contesto()));
}

} // namespace
} // namespace zantest
