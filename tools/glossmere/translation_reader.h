#pragma once

#include <QString>
#include <cstdint>

// Walks the entries of a translation file text from one "%%" to the next. Positions are
// 1-based characters of the text. Where the walk ends early, stop() says why and
// stopLine() where.
class TranslationReader
{
public:
    enum class Stop {
        None,          // every entry was read
        // A "%%" followed by no key ends the walk; what came before stands. Which of these
        // three it is tells the translator what to mend.
        SecondSeparator, // "%%---" where an entry should start
        UnknownKey,      // "%%" at a line's start, a word and ":", the word no key
        MarkerInText,    // any other "%%": one typed inside a text
        NoTranslation, // a key line without a "%%Translation:" after it: the file is broken
        OpenEnd,       // a translation that no "%%" ends: the file is broken
    };

    explicit TranslationReader(const QString &report) : m_report(report) {}

    // True when the text holds the header, letter case ignored, anywhere.
    bool hasHeader() const;

    // The next entry at or after the position: its kind (TranslationFile::Kind), source text
    // and translation, the position moved behind it. False when there is none. Line breaks
    // inside the texts are CR, whatever line ends an editor saved the file with.
    bool GetNextKeyword(std::int32_t &position, std::int32_t &kind, QString &sourceText, QString &translation);

    // The entry of the key (without "%%") when the text at the position is that key and ":".
    bool IsKeyword(std::int32_t &position, const QString &key, QString &sourceText, QString &translation);

    Stop stop() const { return m_stop; }
    std::int32_t stopLine() const { return m_stopLine; }
    // The word of an UnknownKey stop ("topictitle" for "%%topictitle:").
    const QString &stopKey() const { return m_stopKey; }
    bool isBroken() const { return m_stop == Stop::NoTranslation || m_stop == Stop::OpenEnd; }
    bool stoppedEarly() const
    {
        return m_stop == Stop::SecondSeparator || m_stop == Stop::UnknownKey || m_stop == Stop::MarkerInText;
    }

    const QString &fReport() const { return m_report; }

private:
    void stopAt(Stop stop, std::int32_t position);
    void stopAtStrayMarker(std::int32_t marker);

    QString m_report;
    Stop m_stop = Stop::None;
    std::int32_t m_stopLine = 0;
    QString m_stopKey;
};
