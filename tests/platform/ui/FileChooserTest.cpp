// The save-file chooser: the default takes the proposed path; a scripted
// chooser answers from its script, records the questions and gives the
// previous chooser back.
#include "platform/ui/FileChooser.h"

#include <gtest/gtest.h>

using namespace zan;

TEST(FileChooser, DefaultScriptAndRestore) {
    SaveFileRequest r;
    r.proposedPath = QStringLiteral("/tmp/x/_BOM.xlsx");
    EXPECT_EQ(ChooseSaveFile(r), r.proposedPath);
    {
        ScopedSaveFileChooser c;
        c.scriptAnswer(std::nullopt);
        c.scriptAnswer(QStringLiteral("/elsewhere/a.xlsx"));
        EXPECT_EQ(ChooseSaveFile(r), std::nullopt);
        EXPECT_EQ(ChooseSaveFile(r), QStringLiteral("/elsewhere/a.xlsx"));
        EXPECT_EQ(ChooseSaveFile(r), r.proposedPath); // script used up
        ASSERT_EQ(c.requests().size(), 3u);
        EXPECT_EQ(c.requests()[0].proposedPath, r.proposedPath);
        {
            ScopedSaveFileChooser inner;
            inner.scriptAnswer(std::nullopt);
            EXPECT_EQ(ChooseSaveFile(r), std::nullopt);
        }
        c.scriptAnswer(std::nullopt);
        EXPECT_EQ(ChooseSaveFile(r), std::nullopt); // the outer one again
        EXPECT_EQ(c.requests().size(), 4u);
    }
    EXPECT_EQ(ChooseSaveFile(r), r.proposedPath);
}
