#include "tools/glossmere/translation_reader.h"

#include "foundation/text_helpers.h"
#include "tools/glossmere/translation_file.h"

#include <QStringView>

namespace {

using namespace TranslationFile;

// Drops one trailing LF, then one trailing CR: the line end an editor put after the text.
QString withoutLineEnd(QString text)
{
    if (text.endsWith(u'\n'))
        text.chop(1);
    if (text.endsWith(u'\r'))
        text.chop(1);
    return text;
}

std::int32_t lengthOf(const QString &text) { return static_cast<std::int32_t>(text.size()); }

} // namespace

bool TranslationReader::hasHeader() const { return ViewConst::Pos(gHeader, m_report) > 0; }

void TranslationReader::stopAt(Stop stop, std::int32_t position)
{
    m_stop = stop;
    m_stopLine = lineAt(m_report, position);
}

bool TranslationReader::GetNextKeyword(std::int32_t &position, std::int32_t &kind, QString &sourceText,
                                       QString &translation)
{
    kind = 0;
    if (m_stop != Stop::None)
        return false;
    const std::int32_t marker = ViewConst::PosAfter(gMarker, m_report, position, false);
    if (marker == 0)
        return false;
    position = marker + lengthOf(gMarker);
    for (std::int32_t k = 1; k <= LastKind && kind == 0; ++k) {
        if (IsKeyword(position, keyName(k), sourceText, translation))
            kind = k;
        if (isBroken())
            return false;
    }
    if (kind == 0)
        stopAt(Stop::StrayMarker, marker);
    return kind != 0;
}

bool TranslationReader::IsKeyword(std::int32_t &position, const QString &key, QString &sourceText,
                                  QString &translation)
{
    const QString keyed = key + QLatin1Char(':');
    if (position < 1 || QStringView(m_report).mid(position - 1, keyed.size()) != keyed)
        return false;
    const std::int32_t entryStart = position - lengthOf(gMarker);
    std::int32_t p = position + lengthOf(keyed);

    const std::int32_t marker = ViewConst::PosAfter(gTranslationMarker, m_report, p, false);
    if (marker == 0) {
        stopAt(Stop::NoTranslation, entryStart);
        return false;
    }
    sourceText = withoutLineEnd(m_report.mid(p - 1, marker - p));
    p = marker + lengthOf(gTranslationMarker);

    const std::int32_t end = ViewConst::PosAfter(gMarker, m_report, p, false);
    if (end == 0) {
        stopAt(Stop::OpenEnd, marker);
        return false;
    }
    translation = withoutLineEnd(m_report.mid(p - 1, end - p));
    p = end;
    if (QStringView(m_report).mid(p - 1, gSeparator.size()) == gSeparator)
        p += lengthOf(gSeparator);
    position = p;
    return true;
}
