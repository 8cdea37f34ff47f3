/*
 * Checks the scope by a round trip: two globals get known values outside it, these and others are
 * overwritten inside it, and after its closing brace they must read as before. Globals not set
 * beforehand are expected at their defaults, so the test needs them unchanged when it starts.
 */
#include "tests/support/module_globals.h"

#include "platform/window.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Whatever a test sets in the modules is as it was once the scope ends, and a progress
// window the test left open is gone.
TEST(ModuleGlobalsScope, PutsBackWhatATestChanged)
{
    ViewConst::gCR = QStringLiteral("\n");
    AppString::gAppOptions.PageSetup = QStringLiteral("before");
    {
        // The values are copied at this point, so the two assignments above have to come first.
        const ModuleGlobalsScope scope;
        ViewConst::gCR = QStringLiteral("\r");
        AppString::gAppOptions.PageSetup = QStringLiteral("during");
        AppString::gAppOptions.XMLLineEndings = QStringLiteral("Windows");
        GeneralConst::gOptionName = QStringLiteral("Disk:Prefs.ini");
        GeneralConst::gConflictType = 10029;
        GeneralConst::gErrorString = QStringLiteral("failed");
        XMLModule::gRootNode = KvXML::create(TXMLNode::DocumentRoot);
        ViewConst::gEnvelopeSettings.paddingLength = 3;
        ViewConst::GetMouseX = 40;
        ViewConst::Doubleclick = true;
        // The scope moved the earlier pointer out of the global when it began; moving it back in
        // the destructor destroys this window.
        AppConst::gProgressForm =
            std::make_unique<platform::Window>(platform::Window::Frame::Document, QStringLiteral("Please Wait"), 100, 50);
    }
    EXPECT_EQ(ViewConst::gCR, QStringLiteral("\n"));
    EXPECT_EQ(AppString::gAppOptions.PageSetup, QStringLiteral("before"));
    EXPECT_TRUE(AppString::gAppOptions.XMLLineEndings.isEmpty());
    EXPECT_TRUE(GeneralConst::gOptionName.isEmpty());
    EXPECT_EQ(GeneralConst::gConflictType, 0);
    EXPECT_TRUE(GeneralConst::gErrorString.isEmpty());
    EXPECT_EQ(XMLModule::gRootNode, nullptr);
    EXPECT_EQ(ViewConst::gEnvelopeSettings.paddingLength, ViewConst::EnvelopeSettings{}.paddingLength);
    EXPECT_EQ(ViewConst::GetMouseX, 0);
    EXPECT_FALSE(ViewConst::Doubleclick);
    EXPECT_EQ(AppConst::gProgressForm, nullptr);
}

} // namespace
