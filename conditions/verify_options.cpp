/*
 * Moves the verification choices between a run's own struct and the application preferences. Each
 * transfer walks one static table of paired member pointers, so a choice missing from it is
 * neither copied nor set. The options dialog also matches its check boxes to this table by
 * position.
 */
#include "conditions/verify_options.h"

const std::array<VerifyOptions::Option, 22> &VerifyOptions::options()
{
// One name is pasted into both member pointers, so a name that either struct lacks stops the
// compile.
#define VERIFY_OPTION(name) Option{&VerifyOptions::name, &AppOptions::name}
    // A list shorter than 22 would still compile, with null member pointers at the end that the
    // loops below must not dereference.
    static const std::array<Option, 22> table = {
        VERIFY_OPTION(VerifyDuplicateTopicTitle),
        VERIFY_OPTION(VerifyInvalidTopicCondition),
        VERIFY_OPTION(VerifyInvalidTagSyntax),
        VERIFY_OPTION(VerifyInvalidLink),
        VERIFY_OPTION(VerifyInvalidLinkDefinition),
        VERIFY_OPTION(VerifyUnusedLinkDefinition),
        VERIFY_OPTION(VerifyTopicWithoutIndexWords),
        VERIFY_OPTION(VerifyUndefinedImageReference),
        VERIFY_OPTION(VerifyUnusedImage),
        VERIFY_OPTION(VerifyDeleteUnusedLinkDefinition),
        VERIFY_OPTION(VerifyDeleteUnusedImage),
        VERIFY_OPTION(VerifyUnusedAction),
        VERIFY_OPTION(VerifyDeleteUnusedAction),
        VERIFY_OPTION(VerifyUnusedCondition),
        VERIFY_OPTION(VerifyUnusedParameter),
        VERIFY_OPTION(VerifyUndefinedParameterReference),
        VERIFY_OPTION(VerifyUndefinedActionReference),
        VERIFY_OPTION(VerifyUndefinedActionTopic),
        VERIFY_OPTION(VerifyUnusedTable),
        VERIFY_OPTION(VerifyDeleteUnusedTable),
        VERIFY_OPTION(VerifyUndefinedTableReference),
        VERIFY_OPTION(DuplicateGlobalLinkDefinition),
    };
#undef VERIFY_OPTION
    return table;
}

VerifyOptions VerifyOptions::fromPreferences(const AppOptions &preferences)
{
    VerifyOptions result;
    for (const Option &o : options())
        result.*o.option = preferences.*o.preference;
    return result;
}

// Preferences outside the table keep their values.
void VerifyOptions::storeInto(AppOptions &preferences) const
{
    for (const Option &o : options())
        preferences.*o.preference = this->*o.option;
}

// The Delete options are set too, so a run with all(true) also removes unused items from the
// model.
VerifyOptions VerifyOptions::all(bool on)
{
    VerifyOptions result;
    for (const Option &o : options())
        result.*o.option = on;
    return result;
}
