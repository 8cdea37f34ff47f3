/*
 * Gives the verify flags as one table of member pointers, so code can go through them in a loop
 * instead of naming each. VerifyOptions::all uses that table to set every listed flag to the same
 * value.
 */
#include "foundation/app_options.h"

const std::array<bool VerifyOptions::*, 22> &VerifyOptions::options()
{
    // The array size must match the entries: more than 22 do not compile, while fewer leave null
    // member pointers that all() would write through.
    static const std::array<bool VerifyOptions::*, 22> table = {
        &VerifyOptions::VerifyDuplicateTopicTitle,
        &VerifyOptions::VerifyInvalidTopicCondition,
        &VerifyOptions::VerifyInvalidTagSyntax,
        &VerifyOptions::VerifyInvalidLink,
        &VerifyOptions::VerifyInvalidLinkDefinition,
        &VerifyOptions::VerifyUnusedLinkDefinition,
        &VerifyOptions::VerifyTopicWithoutIndexWords,
        &VerifyOptions::VerifyUndefinedImageReference,
        &VerifyOptions::VerifyUnusedImage,
        &VerifyOptions::VerifyDeleteUnusedLinkDefinition,
        &VerifyOptions::VerifyDeleteUnusedImage,
        &VerifyOptions::VerifyUnusedAction,
        &VerifyOptions::VerifyDeleteUnusedAction,
        &VerifyOptions::VerifyUnusedCondition,
        &VerifyOptions::VerifyUnusedParameter,
        &VerifyOptions::VerifyUndefinedParameterReference,
        &VerifyOptions::VerifyUndefinedActionReference,
        &VerifyOptions::VerifyUndefinedActionTopic,
        &VerifyOptions::VerifyUnusedTable,
        &VerifyOptions::VerifyDeleteUnusedTable,
        &VerifyOptions::VerifyUndefinedTableReference,
        &VerifyOptions::DuplicateGlobalLinkDefinition,
    };
    return table;
}

VerifyOptions VerifyOptions::all(bool on)
{
    VerifyOptions result;
    // The flags for deleting unused items are in the table too, so all(true) turns those on as
    // well.
    for (bool VerifyOptions::*option : options())
        result.*option = on;
    return result;
}
