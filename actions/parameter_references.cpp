/*
 * Looks through action fields and table cells for "$$" tokens and lists those GetParameterValue
 * does not find, or searches the action fields for one given name. Both action checks walk the
 * document through eachScannedActionField, which gets a bit set from ScannedActionFields and
 * passes the chosen texts to a callback. The checks for undefined tokens hand each text to
 * TestParameters, which steps through it with EachParameterReference, the position carrying over
 * from call to call. The document is only read; entries go to the caller's list.
 */
#include "actions/parameter_references.h"

#include "actions/parameters.h"
#include "document/help_document.h"
#include "foundation/str_list.h"
#include "platform/text_compare.h"
#include "platform/yield.h"

#include <algorithm>
#include <array>

namespace {

const QString kDelimiter = QStringLiteral("$$");
// The opening and the closing "$$" of a token begin at most this far apart.
constexpr qsizetype kMaxTokenSpan = 200;

// The four texts of one variant of slot n.
std::array<const QString *, 4> variantFields(const HelpDocument &doc, std::int32_t n, bool macOSX)
{
    if (macOSX)
        return {&doc.fActionMacOSXEdit1[n], &doc.fActionMacOSXEdit2[n], &doc.fActionMacOSXEdit3[n],
                &doc.fActionMacOSXEdit4[n]};
    return {&doc.fActionWindowsEdit1[n], &doc.fActionWindowsEdit2[n], &doc.fActionWindowsEdit3[n],
            &doc.fActionWindowsEdit4[n]};
}

// Calls visit(text) for each scanned field of each titled action, in the verifier's order;
// visit returns false to stop. The background task gets a turn after each action.
template <class Visit>
void eachScannedActionField(const HelpDocument &doc, Visit visit)
{
    // Slots count from 1; clamping keeps a negative or oversized count from indexing past them.
    const std::int32_t count = std::clamp(doc.fActionCount, 0, ActionSlots::MaxAction);
    for (std::int32_t n = 1; n <= count; ++n) {
        if (!doc.fActionTitle[n].isEmpty()) {
            for (const bool macOSX : {true, false}) {
                const std::int32_t kind = macOSX ? doc.fActionMacOSXAction[n] : doc.fActionWindowsAction[n];
                const std::uint32_t fields = ScannedActionFields(kind, macOSX);
                const auto texts = variantFields(doc, n, macOSX);
                for (int k = 0; k < 4; ++k) {
                    // Bit k selects texts[k], so 0b0011 visits the first two. A false from visit
                    // ends the whole walk, not just this action.
                    if ((fields & (1u << k)) && !visit(n, *texts[k]))
                        return;
                }
            }
        }
        platform::yield();
    }
}

} // namespace

std::uint32_t ScannedActionFields(std::int32_t kind, bool macOSX)
{
    switch (kind) {
    case ActionKind::Executable:
    case ActionKind::Message:
        return 0b0011;
    // Kinds tied to one platform give 0 for the other variant, so text left in those fields is not
    // scanned.
    case ActionKind::AppleEvent:
        return macOSX ? 0b1111 : 0;
    case ActionKind::ComMethod:
        return macOSX ? 0 : 0b0111;
    case ActionKind::AppleScript:
        return macOSX ? 0b0001 : 0;
    case ActionKind::QuickTime:
    case ActionKind::Topic:
    case ActionKind::Clipboard:
    case ActionKind::URL:
        return 0b0001;
    default:
        return 0;
    }
}

bool EachParameterReference(std::int32_t &pos, const QString &text, QString &token)
{
    for (;;) {
        // Positions are 1-based; indexOf's are 0-based.
        const qsizetype from = std::max<qsizetype>(pos, 1) - 1;
        const qsizetype start = from > text.size() ? -1 : text.indexOf(kDelimiter, from);
        if (start < 0)
            return false;
        // Searching from start + 2 keeps the two delimiters from overlapping: "$$$" has no closing
        // one.
        const qsizetype end = text.indexOf(kDelimiter, start + 2);
        if (end < 0 || end - start > kMaxTokenSpan)
            return false;
        token = text.mid(start, end + 2 - start);
        // end is 0-based and pos 1-based: in "$$A$$ x" end is 3, and pos becomes 6, the blank
        // after the token.
        pos = std::int32_t(end + 3);
        if (!token.contains(QLatin1Char(' ')))
            return true;
        platform::yield();
    }
}

void TestParameters(const HelpDocument &doc, const QString &text, StrList &list, std::int32_t index, bool isAction)
{
    const QString folderToken = QString::fromLatin1(kVeltorineFolderToken);
    std::int32_t pos = 1;
    QString token;
    while (EachParameterReference(pos, text, token)) {
        QString value;
        // Only the return value counts, so a parameter defined with an empty value is not
        // reported.
        if (!platform::equalsIgnoringCase(token, folderToken) && !GetParameterValue(doc, token, value)) {
            QString entry;
            if (isAction) {
                entry = token + QStringLiteral(" in action titled '") + doc.fActionTitle[index] + QLatin1Char('\'');
            } else {
                const TableRec *table = doc.fTable[index].get();
                entry = token + QStringLiteral(" in table titled '") + (table ? table->fTitle : QString()) +
                        QLatin1Char('\'');
            }
            // The entry holds the title but not the slot number, so equally titled actions share
            // one entry. The comparison is exact, so "$$a$$" and "$$A$$" are listed separately.
            if (!list.HasStr(entry, true))
                list.AddStr(entry);
        }
        platform::yield();
    }
}

void UndefinedParameterUsedInAction(const HelpDocument &doc, StrList &list)
{
    eachScannedActionField(doc, [&](std::int32_t n, const QString &text) {
        TestParameters(doc, text, list, n, true);
        return true;
    });
}

void UndefinedParameterUsedInTable(const HelpDocument &doc, StrList &list)
{
    const std::int32_t count = std::clamp(doc.fTableCount, 0, HelpDocument::MaxTables);
    for (std::int32_t t = 1; t <= count; ++t) {
        const TableRec *table = doc.fTable[t].get();
        if (table && !table->fTitle.isEmpty()) {
            const std::int32_t rows = std::clamp(table->fRowCount, 0, TableRec::MaxRows);
            for (std::int32_t r = 1; r <= rows; ++r) {
                // Rows may differ in length, so each row's own cell count is read and clamped.
                const std::int32_t cells = std::clamp(table->fRowColumnCount[r], 0, TableRec::MaxColumns);
                for (std::int32_t c = 1; c <= cells; ++c) {
                    TestParameters(doc, table->fRowColText(r, c), list, t, false);
                    platform::yield();
                }
                platform::yield();
            }
        }
        platform::yield();
    }
}

bool ParameterUsedInAction(const HelpDocument &doc, const QString &name)
{
    bool used = false;
    eachScannedActionField(doc, [&](std::int32_t, const QString &text) {
        // Each visit overwrites the result, so the walk has to stop at the first hit; a later
        // field without the name would reset it to false.
        used = text.contains(name, Qt::CaseInsensitive);
        return !used;
    });
    return used;
}
