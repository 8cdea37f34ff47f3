#pragma once

#include "foundation/app_options.h"

#include <array>

// The 22 choices of a verification run, named as the preferences that keep them between
// runs. Each report option writes its lines; each Delete option removes what its Unused
// check finds, whether or not that check reports.
struct VerifyOptions
{
    bool VerifyDuplicateTopicTitle = false;
    bool VerifyInvalidTopicCondition = false;
    bool VerifyInvalidTagSyntax = false;
    bool VerifyInvalidLink = false;
    bool VerifyInvalidLinkDefinition = false;
    bool VerifyUnusedLinkDefinition = false;
    bool VerifyTopicWithoutIndexWords = false;
    bool VerifyUndefinedImageReference = false;
    bool VerifyUnusedImage = false;
    bool VerifyDeleteUnusedLinkDefinition = false;
    bool VerifyDeleteUnusedImage = false;
    bool VerifyUnusedAction = false;
    bool VerifyDeleteUnusedAction = false;
    bool VerifyUnusedCondition = false;
    bool VerifyUnusedParameter = false;
    bool VerifyUndefinedParameterReference = false;
    bool VerifyUndefinedActionReference = false;
    bool VerifyUndefinedActionTopic = false;
    bool VerifyUnusedTable = false;
    bool VerifyDeleteUnusedTable = false;
    bool VerifyUndefinedTableReference = false;
    bool DuplicateGlobalLinkDefinition = false;

    // Every option, in the order the options dialog lists them, with the preference of the
    // same name.
    struct Option
    {
        bool VerifyOptions::*option;
        bool AppOptions::*preference;
    };
    static const std::array<Option, 22> &options();

    static VerifyOptions fromPreferences(const AppOptions &preferences);
    void storeInto(AppOptions &preferences) const;
    static VerifyOptions all(bool on);
};
