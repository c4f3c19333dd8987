// A priced unit saved and opened again through the frame: what the dialog
// bar, the property pane and the print commands show of it.
#include "foundation/grid/views/OfferWnd.h"
#include "foundation/text/Language.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "offer/UnitRowLoad.h"
#include "platform/profile/Profile.h"
#include "platform/ui/MessageCodes.h"
#include "sections/framework/BaseSect.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/ui/FrameFixture.h"
#include "ui/ZanDoc.h"
#include "ui/views/CommandTable.h"
#include "ui/views/DialogRunner.h"
#include "ui/views/MainFrame.h"
#include "ui/views/OfferSelection.h"
#include "ui/views/PropsPane.h"

#include <QAction>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <ostream>

namespace zantest {
namespace {

using namespace zan;

// What the frame shows of the unit.
struct Figures {
    QString weight;     // the dialog bar's weight
    int modules = -1;   // the rows of the property pane's modules node (-1: no node)
    bool print = false; // print and print preview enabled
    std::int64_t price = 0;
    bool operator==(const Figures&) const = default;
};

void PrintTo(const Figures& f, std::ostream* os) {
    *os << f.weight.toStdString() << ", " << f.modules << " module rows, print " << (f.print ? "on" : "off")
        << ", price " << f.price;
}

class ReopenedUnit : public FrameFixture {
public:
    // The frame of a user of the internal-use level (read when the frame is made).
    void frameOf(int usoInterno) {
        frame.reset();
        program.app->profile().WriteProfileInt(QStringLiteral("Options"), QStringLiteral("Uso Interno"),
                                               usoInterno);
        frame = std::make_unique<CMainFrame>(*program.app, *doc);
        ASSERT_TRUE(frame->LoadFrame());
        offer().TestMode = true;
        frame->EnsureOfferDatabases();
        doc->m_saveSheet = [](CZanDoc&, int) { return true; };
    }

    Figures figures() {
        frame->Commands().UpdateAll();
        Figures f;
        f.weight = frame->DialogBarText(1162);
        if (auto* pane = frame->findChild<CWorkspacePropsBar*>()) {
            QTreeWidget* tree = pane->List();
            for (int i = 0; i < tree->topLevelItemCount(); ++i)
                if (tree->topLevelItem(i)->text(0) == theTextTable.Text(31030))
                    f.modules = tree->topLevelItem(i)->childCount();
        }
        f.print =
            frame->Commands().Action(32823)->isEnabled() && frame->Commands().Action(32822)->isEnabled();
        f.price = offer().PREZZO_LISTINO.Raw();
        return f;
    }

    // The price command as the user runs it: the unit's check, then the
    // price dialog confirmed.
    void price() {
        ScopedDialogScript script([](QDialog&, const QString& name) {
            EXPECT_EQ(name, QStringLiteral("CDlgPrezziSheet"));
            return int(QDialog::Accepted);
        });
        frame->Commands().Execute(32778);
    }

    // A demo unit saved as a new offer and opened again (so that the frame
    // has its section views), recalculated, priced by the price command and
    // saved again; then a new offer started. The figures it showed when saved.
    Figures saveAndLeave() {
        QString why;
        EXPECT_TRUE(BuildDemoUnit(offer(), demo::kTaglio050, 7, &why)) << why.toStdString();
        offer().GetPrice(false);
        frame->OnSaveOffer();
        idOffer = offer().IDOffer;
        EXPECT_NE(idOffer, -1) << program.messages->texts().join(u'\n').toStdString();
        program.messages->scriptAnswer(IDNO);
        reopen();
        // A change recalculates the unit (its machine applied again), and
        // the price command prices it as the user does.
        SendMessage(msg::Recalculate);
        price();
        EXPECT_TRUE(offer().HasPrezzo()) << offer().MotivoPrezzo.toStdString();
        const Figures saved = figures();
        sections = offer().GetNumSezioni();
        frame->OnSaveOffer();
        EXPECT_EQ(offer().IDOffer, idOffer);
        EXPECT_FALSE(doc->IsModified()) << program.messages->texts().join(u'\n').toStdString();
        program.messages->scriptAnswer(IDNO);
        frame->OnNewOffer();
        EXPECT_EQ(offer().GetNumSezioni(), 0);
        return saved;
    }

    // Ctrl+O's command with the saved offer chosen in the list.
    void reopen() {
        ScopedDialogScript script([this](QDialog& d, const QString& name) {
            EXPECT_EQ(name, QStringLiteral("SelOfferDlg"));
            auto& s = static_cast<CSelOfferDlg&>(d);
            const grid::GridParam& g = s.Griglia()->param();
            for (int r = 1; r <= g.rowCount(); ++r)
                if (g.value(r, 1).toInt() == idOffer) s.Griglia()->SetCurrentCell(r, 2);
            s.OnOK();
            return s.result();
        });
        frame->Commands().Action(32775)->trigger();
        ASSERT_EQ(offer().IDOffer, idOffer);
    }

    int sections = 0; // the saved unit's sections
    int idOffer = -1;
};

TEST_F(ReopenedUnit, AtInternalUseItOpensPricedWithTheSavedWeightModulesAndPrint) {
    frameOf(10);
    const Figures saved = saveAndLeave();
    ASSERT_GT(saved.modules, 0);
    ASSERT_TRUE(saved.print);
    ASSERT_NE(saved.weight, QStringLiteral("0kg"));
    reopen();
    EXPECT_EQ(offer().GetNumSezioni(), sections);
    EXPECT_EQ(figures(), saved);
}

TEST_F(ReopenedUnit, OtherwiseItOpensUnpricedAndThePriceGivesBackTheSavedFigures) {
    frameOf(0);
    const Figures saved = saveAndLeave();
    reopen();
    EXPECT_EQ(offer().GetNumSezioni(), sections);
    // The open command prices only at internal use: the unit waits for its price.
    EXPECT_FALSE(figures().print);
    EXPECT_FALSE(offer().HasPrezzo());
    price();
    EXPECT_EQ(offer().GetNumSezioni(), sections) << "the check found the unit as it was saved";
    EXPECT_EQ(figures(), saved);
}

TEST_F(ReopenedUnit, LoadedWithoutItsViewsItHasTheLengthsItWasSavedWith) {
    // The bag filter's pre-filter and the fan's outlet damper lengthen them.
    frameOf(0);
    QString why;
    ASSERT_TRUE(BuildDemoUnit(offer(), demo::kTaglio050, 7, &why)) << why.toStdString();
    auto lengths = [this] {
        std::vector<int> out;
        for (CBaseSect* s : offer().ListaSezioni)
            out.push_back(s->GetLunghezza());
        out.push_back(offer().CalcLunghezzaMacchina());
        return out;
    };
    const std::vector<int> saved = lengths();
    frame->OnSaveOffer();
    ASSERT_NE(offer().IDOfferRighe, -1) << program.messages->texts().join(u'\n').toStdString();
    // The load of the complete-offer print's walk.
    ASSERT_EQ(offer().CaricaRigaConSezioni(offer().IDOfferRighe, QString(), frame->OffersDatabase()),
              EsitoCaricamentoRiga::Caricata);
    EXPECT_EQ(lengths(), saved);
}

} // namespace
} // namespace zantest
