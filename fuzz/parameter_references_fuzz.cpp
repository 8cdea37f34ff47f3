// Any text scanned for "$$Name$$" references, and the entries its undefined ones give in
// an action and a table of a document with two parameters.
#include "actions/parameter_references.h"
#include "document/help_document.h"
#include "foundation/str_list.h"
#include "fuzz/fuzz_support.h"

#include <memory>

namespace {

// Built on the first call and then reused. Later inputs replace only the action's edit text and
// the one table cell, so both are set again before each scan.
HelpDocument &document()
{
    static const auto doc = [] {
        auto d = std::make_unique<HelpDocument>();
        d->fParameterCount = 2;
        d->fParameterNames[1] = QStringLiteral("$$Known$$");
        d->fParameterNames[2] = QStringLiteral("$$Other$$");
        d->fActionCount = 1;
        d->fActionTitle[1] = QStringLiteral("Action");
        d->fActionMacOSXAction[1] = 3; // every field scanned
        d->fTableCount = 1;
        d->fTable[1] = std::make_unique<TableRec>();
        d->fTable[1]->fTitle = QStringLiteral("Table");
        d->fTable[1]->fRowCount = 1;
        d->fTable[1]->fRowColumnCount[1] = 1;
        return d;
    }();
    return *doc;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const fuzz::InputScope scope;
    const QString text = fuzz::utf8Of(data, size);

    // Positions count from 1, so the one just past the last character is size + 1.
    std::int32_t pos = 1;
    std::int32_t before = pos;
    QString token;
    while (EachParameterReference(pos, text, token)) {
        // Each pass must move forward, which is also what ends this loop.
        if (pos <= before || pos > text.size() + 1)
            fuzz::fail("scan position did not advance within the text");
        // The lower limit matters: "$$$" both starts and ends with "$$" because the pairs overlap.
        // 202 leaves 200 characters between the pairs.
        if (token.size() < 4 || token.size() > 202 || !token.startsWith(QLatin1String("$$")) ||
            !token.endsWith(QLatin1String("$$")) || token.contains(QLatin1Char(' ')))
            fuzz::fail("token is no reference");
        // mid counts from 0. In "a $$X$$" the token has 5 characters and pos is 8 after it, so the
        // comparison starts at 8 - 1 - 5 = 2.
        if (text.mid(pos - 1 - token.size(), token.size()) != token)
            fuzz::fail("token is not the text before the position");
        before = pos;
    }

    HelpDocument &doc = document();
    doc.fActionMacOSXEdit4[1] = text;
    doc.fTable[1]->fRowColText(1, 1) = text;
    // Both scans fill the same list, so an entry from the table may not repeat one from the action
    // either.
    StrList list;
    UndefinedParameterUsedInAction(doc, list);
    UndefinedParameterUsedInTable(doc, list);
    for (std::int32_t i = 1; i <= list.CountStr(); ++i) {
        for (std::int32_t j = i + 1; j <= list.CountStr(); ++j) {
            if (list.GetStr(i) == list.GetStr(j))
                fuzz::fail("an entry is listed twice");
        }
    }
    // The result is not used; the call only has to survive a name that need not have the "$$"
    // form.
    ParameterUsedInAction(doc, text.left(40));
    return 0;
}
