#include "tools/glossmere/translation_reader.h"

#include "foundation/text_helpers.h"
#include "tools/glossmere/translation_file.h"

#include <QStringView>

namespace {

using namespace TranslationFile;

// Drops one trailing LF, then one trailing CR: the line end an editor put after the text.
// The line breaks left inside become CR, the document's own: an editor may have saved the
// file with LF or CR LF, at which the viewer would not break a line.
QString documentText(QString text)
{
    if (text.endsWith(u'\n'))
        text.chop(1);
    if (text.endsWith(u'\r'))
        text.chop(1);
    if (text.contains(u'\n')) {
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
        text.replace(u'\n', u'\r');
    }
    return text;
}

bool isLineStart(const QString &text, std::int32_t position)
{
    return position <= 1 || text[position - 2] == u'\r' || text[position - 2] == u'\n';
}

// The word between a "%%" at the position and the ":" right after it; empty when the text
// there is no word and colon.
QString keyLikeWord(const QString &text, std::int32_t position)
{
    qsizetype i = position - 1;
    while (i < text.size() && text[i].isLetterOrNumber())
        ++i;
    if (i == position - 1 || i >= text.size() || text[i] != u':')
        return {};
    return text.mid(position - 1, i - (position - 1));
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
        stopAtStrayMarker(marker);
    return kind != 0;
}

void TranslationReader::stopAtStrayMarker(std::int32_t marker)
{
    const std::int32_t after = marker + lengthOf(gMarker);
    if (QStringView(m_report).mid(marker - 1, gSeparator.size()) == gSeparator) {
        stopAt(Stop::SecondSeparator, marker);
        return;
    }
    if (isLineStart(m_report, marker)) {
        m_stopKey = keyLikeWord(m_report, after);
        if (!m_stopKey.isEmpty()) {
            stopAt(Stop::UnknownKey, marker);
            return;
        }
    }
    stopAt(Stop::MarkerInText, marker);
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
    sourceText = documentText(m_report.mid(p - 1, marker - p));
    p = marker + lengthOf(gTranslationMarker);

    const std::int32_t end = ViewConst::PosAfter(gMarker, m_report, p, false);
    if (end == 0) {
        stopAt(Stop::OpenEnd, marker);
        return false;
    }
    translation = documentText(m_report.mid(p - 1, end - p));
    p = end;
    if (QStringView(m_report).mid(p - 1, gSeparator.size()) == gSeparator)
        p += lengthOf(gSeparator);
    position = p;
    return true;
}
