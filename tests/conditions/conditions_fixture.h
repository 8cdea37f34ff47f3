#pragma once

#include "document/help_document.h"
#include "foundation/running_platform.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <utility>

// A document whose conditionals are Beta (on), Gamma (off), A (on), B (off), C (off) and
// Linux (on), the last to show that the platform word wins over a conditional's name.
class ConditionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_doc = std::make_unique<HelpDocument>();
        setConditionals({{"Beta", true}, {"Gamma", false}, {"A", true}, {"B", false}, {"C", false},
                         {"Linux", true}});
    }

    void setConditionals(std::initializer_list<std::pair<const char *, bool>> conditionals)
    {
        m_doc->fConditionalCount = 0;
        for (const auto &[name, state] : conditionals) {
            ++m_doc->fConditionalCount;
            m_doc->fConditionalName[m_doc->fConditionalCount] = QString::fromUtf8(name);
            m_doc->fConditionalState[m_doc->fConditionalCount] = state;
        }
    }

    void setConditionalState(const char *name, bool state)
    {
        for (std::int32_t n = 1; n <= m_doc->fConditionalCount; ++n) {
            if (m_doc->fConditionalName[n] == QString::fromUtf8(name))
                m_doc->fConditionalState[n] = state;
        }
    }

    std::unique_ptr<HelpDocument> m_doc;
};

// The platform arguments: not simulated (the running platform) and each platform code.
inline constexpr std::int32_t kRun = PlatformCode::NotSimulated;
inline constexpr std::int32_t kMacOSX = PlatformCode::MacOSX;
inline constexpr std::int32_t kMacOS9 = PlatformCode::MacOS9;
inline constexpr std::int32_t kWindows = PlatformCode::Windows;
inline constexpr std::int32_t kLinux = PlatformCode::Linux;
inline constexpr std::int32_t kPlatforms[] = {kRun, kMacOSX, kMacOS9, kWindows, kLinux};
