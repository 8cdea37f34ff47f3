#include "app/matching_word_linking.h"

#include "foundation/edit_field_helpers.h"
#include "foundation/list_sorting.h"
#include "foundation/text_helpers.h"
#include "platform/yield.h"

namespace {

// Character p (1-based) of text.
QString charAt(const QString &text, std::int32_t p) { return text.mid(p - 1, 1); }

bool isWordCharAt(const QString &text, std::int32_t p) { return GeneralLib::AlphaNumeric(charAt(text, p)); }

// No "[" between the start of the text and position, unless a "]" closes it first (looking
// back): the occurrence lies outside every tag's brackets.
bool outsideTagBrackets(const QString &body, std::int32_t position)
{
    for (std::int32_t p = position - 1; p >= 1; --p) {
        const QChar c = body.at(p - 1);
        platform::yield();
        if (c == u'[')
            return false;
        if (c == u']')
            return true;
    }
    return true;
}

} // namespace

bool CheckForMatch(const QString &word, const QString &text, std::int32_t &position)
{
    position = word.isEmpty() ? 0 : ViewConst::PosAfter(word, text, position, false);
    return position != 0;
}

void LinkWordInTopic(const QString &word, QString &body, bool firstOnly)
{
    const QString tag = QStringLiteral("%@[") + word + u']';
    const auto n = static_cast<std::int32_t>(word.size());
    std::int32_t position = 1;
    bool goOn = true;
    while (goOn && CheckForMatch(word, body, position)) {
        const auto length = static_cast<std::int32_t>(body.size());
        const bool hasBefore = position > 1;
        const bool hasAfter = position + n <= length;
        bool accept = !(hasBefore && isWordCharAt(body, position - 1)) && !(hasAfter && isWordCharAt(body, position + n));
        if (accept)
            accept = outsideTagBrackets(body, position);
        // The first acceptable occurrence ends a first-only run even when the checks below
        // then refuse it.
        if (accept && firstOnly)
            goOn = false;
        if (hasBefore && charAt(body, position - 1) == QLatin1String("["))
            accept = false;
        if (hasAfter && charAt(body, position + n) == QLatin1String("]"))
            accept = false;
        // After a replacement the next search starts inside the new tag and passes over it.
        if (accept)
            body = GeneralLib::ReplaceStrInStr(body, position, tag, n);
        else
            position += n;
        platform::yield();
    }
}
