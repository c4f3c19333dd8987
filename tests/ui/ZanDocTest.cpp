// The document: adding sections, the fan hints and the save question.
#include "tests/ui/SectionEditFixture.h"
#include "ui/views/CommandTable.h"

#include <QAction>

namespace zantest {
namespace {

using ZanDoc = SectionEditFixture;

// AddSezione reports its outcome in two separate ways: a section pointer comes with one hint and
// the modified flag, a null comes with a message box and no hint. The accepted call runs first,
// then two refused ones.
TEST_F(ZanDoc, AddSezioneSendsHintOneOrReportsTheRefusal) {
    HintRecorder rec;
    ASSERT_NE(doc->AddSezione(9, -1), nullptr);
    EXPECT_EQ(rec.hints, std::vector<long>{1});
    EXPECT_TRUE(doc->IsModified());
    rec.hints.clear();
    EXPECT_EQ(doc->AddSezione(30, -1), nullptr);
    EXPECT_EQ(doc->AddSezione(9, 5), nullptr);
    EXPECT_TRUE(rec.hints.empty());
    // QStringList(2, text) is a list of two equal strings, one per refused call; the accepted call
    // left no message.
    EXPECT_EQ(messageTexts(), QStringList(2, QStringLiteral("Impossibile aggiungere nuova sezione")));
}

TEST_F(ZanDoc, TheFanHintsFollowFanRefreshAndTheReturnSplit) {
    insert(21);
    HintRecorder rec;
    {
        // With the fan refresh off UpdateVentilatore returns 0 and sends nothing, while
        // UpdateSezioni still sends its 1114. The scope ends with the block, so the calls after it
        // run with the refresh on again.
        zan::FanRefreshScope off(false);
        EXPECT_EQ(doc->UpdateVentilatore(1), 0);
        doc->UpdateSezioni(false, 0, 0);
    }
    EXPECT_EQ(rec.hints, std::vector<long>{1114});
    rec.hints.clear();
    doc->UpdateSezioni(true, 0, 1); // no return split: only 1114
    EXPECT_EQ(rec.hints, std::vector<long>{1114});
    rec.hints.clear();
    doc->UpdateSezioni(false, 0, 1);
    doc->UpdateVentilatore(1);
    EXPECT_EQ(rec.hints, (std::vector<long>{1114, 1044, 1044}));
    // Clearing hints leaves fanFlags alone, so its two entries cover the whole test: one for each
    // 1044, none for the 1114 hints before.
    EXPECT_EQ(rec.fanFlags, (std::vector<int>{0, 0}));
}

// Starts from a unit for which the question is asked: a section, a machine and a price of 500.
// Each test then changes what it needs.
class SaveQuestion : public SectionEditFixture {
public:
    void SetUp() override {
        SectionEditFixture::SetUp();
        if (HasFatalFailure()) return;
        insert(9);
        offer().IDMacchina = 1;
        offer().PREZZO_LISTINO = zan::COleCurrency(500, 0);
        program.messages->clear();
    }
};

TEST_F(SaveQuestion, IsAskedOnlyForAPricedUnitWithAMachine) {
    // One condition is broken at a time: first no machine with the price still 500, then a machine
    // with an empty price. Both calls answer true without asking.
    offer().IDMacchina = -1;
    EXPECT_TRUE(doc->SaveModifiedOffer());
    offer().IDMacchina = 1;
    offer().PREZZO_LISTINO = zan::COleCurrency();
    EXPECT_TRUE(doc->SaveModifiedOffer());
    EXPECT_TRUE(program.messages->messages().empty());
    // A glossary item is enough to bring the question back, even with the price still empty. The
    // answer No then lets the caller go on.
    offer().VociGlossario.push_back({});
    program.messages->scriptAnswer(zan::IDNO);
    EXPECT_TRUE(doc->SaveModifiedOffer());
    ASSERT_EQ(program.messages->messages().size(), 1u);
    EXPECT_EQ(program.messages->messages()[0].text, testoSchermo(47830));
}

// The counter sheets runs through the whole test: 1 after the cancelled sheet, 2 after the
// confirmed one, and still 2 at the end, because an unchanged unit does not reach the sheet.
TEST_F(SaveQuestion, GoesOnOnlyAfterASaveThatSucceeded) {
    int sheets = 0;
    program.messages->scriptAnswer(zan::IDCANCEL);
    EXPECT_FALSE(doc->SaveModifiedOffer());

    // Yes, but the sheet is cancelled: stop, the unit stays modified.
    doc->m_saveSheet = [&](zan::CZanDoc&, int) {
        ++sheets;
        return false;
    };
    program.messages->scriptAnswer(zan::IDYES);
    EXPECT_FALSE(doc->SaveModifiedOffer());
    EXPECT_EQ(sheets, 1);
    EXPECT_TRUE(doc->IsModified());

    // Yes and the sheet confirmed: the answer is the save's.
    doc->m_saveSheet = [&](zan::CZanDoc&, int) {
        ++sheets;
        return true;
    };
    HintRecorder rec;
    program.messages->scriptAnswer(zan::IDYES);
    const bool saved = doc->SaveModifiedOffer();
    EXPECT_EQ(sheets, 2);
    EXPECT_EQ(rec.hints.front(), 3);
    // The confirmed sheet does not decide the result by itself: the modified flag is tied to
    // whatever the save returned, true with a cleared flag or false with one still set.
    EXPECT_EQ(doc->IsModified(), !saved);

    // Yes on an unchanged unit: text 47840, stop.
    doc->SetModifiedFlag(false);
    program.messages->clear();
    program.messages->scriptAnswer(zan::IDYES);
    EXPECT_FALSE(doc->SaveModifiedOffer());
    EXPECT_EQ(messageTexts(), (QStringList{testoSchermo(47830), testoSchermo(47840)}));
    EXPECT_EQ(sheets, 2);
}

TEST_F(ZanDoc, PriceAndPrintFollowTheUnitsState) {
    // An empty unit prints only its glossary items.
    EXPECT_FALSE(doc->CanStampa());
    EXPECT_FALSE(doc->CanCalcolaPrezzo());
    offer().VociGlossario.push_back({});
    EXPECT_TRUE(doc->CanStampa());
    offer().VociGlossario.clear();

    insert(9);
    offer().GetSezione(0)->Valida = true;
    ASSERT_TRUE(offer().IsSezioniCalcolate());
    EXPECT_TRUE(doc->CanCalcolaPrezzo());
    EXPECT_FALSE(doc->CanStampa()); // no price yet
    offer().PREZZO_LISTINO = zan::COleCurrency(500, 0);
    EXPECT_TRUE(doc->CanStampa());
    // The executive mode alone does not lock the unit; production work does.
    offer().ModoEsecutivo = true;
    EXPECT_TRUE(doc->CanStampa());
    // ModoEsecutivo is still true here, so the refusal to print is seen with both flags set.
    // Pricing stays possible until template mode refuses it too.
    offer().BloccoProduzione = true;
    EXPECT_FALSE(doc->CanStampa());
    EXPECT_TRUE(doc->CanCalcolaPrezzo());
    offer().ModoTemplate = true;
    EXPECT_FALSE(doc->CanCalcolaPrezzo());
    offer().GetSezione(0)->Valida = false;
    // Both locks are lifted again and the price is still 500, so the two refusals below come from
    // the invalid section.
    offer().BloccoProduzione = offer().ModoTemplate = false;
    EXPECT_FALSE(doc->CanStampa());
    EXPECT_FALSE(doc->CanCalcolaPrezzo());

    // The frame's actions follow them once the commands have their handlers.
    zan::CCommandTable& c = frame->Commands();
    for (int id : {32778, 32822, 32823})
        c.SetHandler(id, [] {});
    c.UpdateAll();
    for (int id : {32778, 32822, 32823})
        EXPECT_FALSE(c.Action(id)->isEnabled()) << id;
    offer().GetSezione(0)->Valida = true;
    c.UpdateAll();
    EXPECT_TRUE(c.Action(32778)->isEnabled());
    EXPECT_TRUE(c.Action(32822)->isEnabled());
    EXPECT_TRUE(c.Action(32823)->isEnabled());
}

TEST_F(SaveQuestion, ClosingTheWindowAsksItAndStaysOpenUnlessToldToGoOn) {
    frame->show();
    // Cancel: the window stays.
    program.messages->scriptAnswer(zan::IDCANCEL);
    EXPECT_FALSE(frame->close());
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(messageTexts(), QStringList{testoSchermo(47830)});
    // The exit command asks the same question.
    program.messages->clear();
    program.messages->scriptAnswer(zan::IDCANCEL);
    frame->Commands().Execute(57665);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(messageTexts(), QStringList{testoSchermo(47830)});
    // No: the window closes, the unit unsaved.
    program.messages->scriptAnswer(zan::IDNO);
    EXPECT_TRUE(frame->close());
    EXPECT_FALSE(frame->isVisible());
}

TEST_F(ZanDoc, EveryEditMarksTheDocumentModified) {
    insert(9);
    insert(10);
    struct Step {
        const char* what;
        std::function<void()> run;
    };
    const Step steps[] = {
        {"insert", [&] { insert(11); }},
        {"move", [&] { zan::SendMessage(zan::msg::MoveSection, 0, 2); }},
        {"delete", [&] { zan::SendMessage(zan::msg::DeleteSection, 0); }},
        {"a value changed in a section's page", [&] { zan::SendMessage(zan::msg::GridValueChanged); }},
    };
    for (const Step& s : steps) {
        // Reset before each step, otherwise the flag left by the step before would hide one that
        // sets nothing.
        doc->SetModifiedFlag(false);
        s.run();
        EXPECT_TRUE(doc->IsModified()) << s.what;
    }
}

TEST_F(ZanDoc, ShowingPagesAndRecalculatingChangeNothingToSave) {
    for (int t : {9, 16, 18, 6, 21, 20, 25, 26})
        insert(t);
    // The inserts above have set the flag; from here it must stay false through all the pages
    // shown and both messages after them.
    doc->SetModifiedFlag(false);
    for (int i = 0; i < offer().GetNumSezioni(); ++i)
        zan::SendMessage(zan::msg::ShowSectionView, i, 0);
    zan::SendMessage(zan::msg::Recalculate);
    zan::SendMessage(zan::msg::RefreshUnitView);
    EXPECT_FALSE(doc->IsModified());
}

} // namespace
} // namespace zantest
