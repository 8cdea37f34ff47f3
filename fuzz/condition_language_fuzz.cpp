// A condition expression as a topic holds it: parsed into terms, validated and evaluated for
// the running platform and each simulated one.
#include "conditions/condition_language.h"
#include "document/help_document.h"
#include "foundation/running_platform.h"
#include "fuzz/fuzz_support.h"

#include <memory>

namespace {

// Conditionals on and off, one named like a platform word.
HelpDocument &document()
{
    static const auto doc = [] {
        auto d = std::make_unique<HelpDocument>();
        const std::pair<const char *, bool> conditionals[] = {{"Beta", true}, {"Gamma", false}, {"A", true},
                                                              {"B", false},   {"Linux", true}};
        for (const auto &[name, state] : conditionals) {
            ++d->fConditionalCount;
            d->fConditionalName[d->fConditionalCount] = QString::fromUtf8(name);
            d->fConditionalState[d->fConditionalCount] = state;
        }
        return d;
    }();
    return *doc;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    document();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const fuzz::InputScope scope;
    HelpDocument &doc = document();
    const QString expression = fuzz::utf8Of(data, size);

    // The lexer alone, as the verifier lists the words of an expression.
    qsizetype position = 0;
    while (!nextConditionTerm(expression, position).isEmpty()) {
    }

    if (ConditionParse(doc, expression)) {
        if (doc.fConditionTermCount < 0 || doc.fConditionTermCount > HelpDocument::MaxConditionTerms)
            fuzz::fail("term count out of range");
        for (const std::int32_t platform : {PlatformCode::NotSimulated, PlatformCode::MacOSX, PlatformCode::MacOS9,
                                            PlatformCode::Windows, PlatformCode::Linux})
            ConditionEvaluate(doc, 1, doc.fConditionTermCount, platform);
    }

    doc.fTopicCondition[1] = expression;
    ConditionState(doc, 1);
    return 0;
}
