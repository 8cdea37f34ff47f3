#include "conditions/conditional_blocks.h"

#include "conditions/condition_language.h"
#include "document/help_document.h"
#include "platform/text_compare.h"
#include "platform/yield.h"

#include <algorithm>

namespace {

constexpr QStringView kStartMarker = u"#ifcondition";
constexpr QStringView kEndMarker = u"#endcondition";
constexpr char16_t kCR = u'\r';

// Whether one of the expression's terms is the (lower-cased) name.
bool hasTerm(const QString &expression, const QString &name)
{
    const QString text = expression.toLower();
    qsizetype position = 0;
    for (QStringView term = nextConditionTerm(text, position); !term.isEmpty();
         term = nextConditionTerm(text, position)) {
        platform::yield();
        if (platform::equalsIgnoringCase(term.toString(), name))
            return true;
    }
    return false;
}

} // namespace

bool StripConditionalText(HelpDocument &doc, QString &text, std::int32_t platform)
{
    bool unparsed = false;
    // Nothing before the block just resolved holds a start marker, so the next search can
    // begin a marker's length before it (where the resolved text may have formed a new one).
    qsizetype from = 0;
    for (;;) {
        const qsizetype start = text.indexOf(kStartMarker, from, Qt::CaseInsensitive);
        if (start < 0)
            break;
        const qsizetype afterStart = start + kStartMarker.size();
        const qsizetype end = text.indexOf(kEndMarker, afterStart, Qt::CaseInsensitive);
        if (end < 0)
            break;

        // With both markers on one line the characters between them are the body and also
        // decide as the expression: such a line rarely parses, so it stays and is reported.
        const QStringView between = QStringView(text).mid(afterStart, end - afterStart);
        const qsizetype cr = between.indexOf(QChar(kCR));
        const QString expression = (cr < 0 ? between : between.left(cr)).toString();
        const QString body = (cr < 0 ? between : between.mid(cr + 1)).toString();

        bool keep = true;
        if (!ConditionParse(doc, expression))
            unparsed = true;
        else
            keep = ConditionEvaluate(doc, 1, doc.fConditionTermCount, platform);

        const qsizetype lineEnd = text.indexOf(QChar(kCR), end + kEndMarker.size());
        const qsizetype stop = lineEnd < 0 ? text.size() : lineEnd + 1;
        text.replace(start, stop - start, keep ? body : QString());

        from = std::max<qsizetype>(0, start - kStartMarker.size() + 1);
        platform::yield();
    }
    return unparsed;
}

bool ConditionalUsedInTopic(HelpDocument &doc, const QString &name, const QString &topicCondition,
                            const QString &body)
{
    doc.fConditionTermCount = 0;
    const QString lowerName = name.toLower();
    qsizetype from = 0;
    for (;;) {
        const qsizetype marker = body.indexOf(kStartMarker, from, Qt::CaseSensitive);
        if (marker < 0)
            break;
        const qsizetype afterMarker = marker + kStartMarker.size();
        const qsizetype cr = body.indexOf(QChar(kCR), afterMarker);
        if (cr < 0)
            break;
        if (hasTerm(body.mid(afterMarker, cr - afterMarker), lowerName))
            return true;
        from = cr + 1;
    }
    return hasTerm(topicCondition, lowerName);
}
