/*
 * Checks that a plain document counts its changes one by one and answers false to both forms of
 * the save question, and that a view hands its menu set-up on to its document.
 */
#include "view/t_document.h"
#include "view/t_view.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(TDocument, CountsChangesAndNeverAsksToSave)
{
    TDocument doc;
    EXPECT_EQ(doc.fChangeCount, 0);
    for (int i = 0; i < 3; ++i)
        doc.BumpChangeCount();
    EXPECT_EQ(doc.fChangeCount, 3);
    EXPECT_FALSE(doc.SaveBeforeClosing(true));
    EXPECT_FALSE(doc.SaveBeforeClosing(false));
}

// Counts the calls that reach the document.
struct MenuRecordingDocument : TDocument
{
    int setups = 0;
    void DoSetupMenus() override { ++setups; }
};

TEST(TDocument, AViewPassesItsMenuSetUpToItsDocumentOnly)
{
    TView view;
    view.DoSetupMenus(); // no document: nothing to call

    auto doc = std::make_shared<MenuRecordingDocument>();
    view.fDocument = doc;
    view.DoSetupMenus();
    EXPECT_EQ(doc->setups, 1);
}

} // namespace
