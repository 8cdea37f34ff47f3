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
        StrayMarker,   // a "%%" followed by no key ends the walk; what came before stands
        NoTranslation, // a key line without a "%%Translation:" after it: the file is broken
        OpenEnd,       // a translation that no "%%" ends: the file is broken
    };

    explicit TranslationReader(const QString &report) : m_report(report) {}

    // True when the text holds the header, letter case ignored, anywhere.
    bool hasHeader() const;

    // The next entry at or after the position: its kind (TranslationFile::Kind), source text
    // and translation, the position moved behind it. False when there is none.
    bool GetNextKeyword(std::int32_t &position, std::int32_t &kind, QString &sourceText, QString &translation);

    // The entry of the key (without "%%") when the text at the position is that key and ":".
    bool IsKeyword(std::int32_t &position, const QString &key, QString &sourceText, QString &translation);

    Stop stop() const { return m_stop; }
    std::int32_t stopLine() const { return m_stopLine; }
    bool isBroken() const { return m_stop == Stop::NoTranslation || m_stop == Stop::OpenEnd; }

    const QString &fReport() const { return m_report; }

private:
    void stopAt(Stop stop, std::int32_t position);

    QString m_report;
    Stop m_stop = Stop::None;
    std::int32_t m_stopLine = 0;
};
