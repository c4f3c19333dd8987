/*
 * Checks that message boxes are answered from a script, or with their default button, and recorded
 * instead of shown, and that a fixed clock ends with its scope.
 */
#include "platform/ui/Notifier.h"
#include "platform/ui/Clock.h"

#include <gtest/gtest.h>

using namespace zan;

TEST(Notifier, RecordsAndAnswersWithoutBlocking) {
    ScopedRecordingNotifier rec;
    // Serves only the next box; later ones fall back to the default button.
    rec->scriptAnswer(IDNO);
    EXPECT_EQ(MessageBox("Save?", "Zan", MsgButtons::YesNo), IDNO);   // scripted
    EXPECT_EQ(MessageBox("Again?", "Zan", MsgButtons::YesNo), IDYES); // default button
    EXPECT_EQ(MessageBox("Retry?", {}, MsgButtons::RetryCancel), IDRETRY);
    ASSERT_EQ(rec->messages().size(), 3u);
    EXPECT_EQ(rec->messages()[0].title, "Zan");
    EXPECT_EQ(rec->texts(), (QStringList{"Save?", "Again?", "Retry?"}));
}

TEST(Clock, FixedClockIsRestored) {
    const QDateTime at(QDate(2020, 2, 29), QTime(12, 0));
    {
        ScopedFixedClock fixed(at);
        EXPECT_EQ(now(), at);
    }
    EXPECT_NE(now(), at);
}
