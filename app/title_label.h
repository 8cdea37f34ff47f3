#pragma once

#include "app/document_fonts.h"
#include "foundation/shown_title.h"
#include "platform/static_text.h"

#include <QString>

// A page's title label over a topic title of any length: it lays out the start of the label
// text ("&" doubled) and keeps the whole, which tells the shown topic. Others may empty the
// label or give it another text meanwhile (following a link to another document does);
// then the label tells.
class TitleLabel
{
public:
    explicit TitleLabel(platform::StaticText &label) : m_label(label) {}

    void show(const QString &text)
    {
        m_whole = text;
        m_label.setText(GeneralLib::shownTitle(text));
    }

    // The title of the topic shown, "&" single again; empty when none is.
    QString title() const
    {
        const QString shown = m_label.text();
        return AmpersandOut(shown == GeneralLib::shownTitle(m_whole) ? m_whole : shown);
    }

private:
    platform::StaticText &m_label;
    QString m_whole;
};
