#pragma once

#include <QString>
#include <cstdint>

// What a Message action shows, from its two fields after their parameters are replaced:
// the note's text and the size the action asks for. The window's height for an automatic
// size depends on how its memo wraps the text, so only the window can finish it.
struct PopupMessage
{
    // The "|"-separated fields joined by CR; empty fields before the first non-empty one
    // leave no lines, later ones do.
    QString text;
    // The longest field, in characters.
    std::int32_t longestField = 0;
    // "Width,Height" in pixels, each outside 22..1000 made 22; both 0 (automatic) unless
    // the size field is exactly two comma-separated fields.
    std::int32_t requestedWidth = 0;
    std::int32_t requestedHeight = 0;

    static PopupMessage from(const QString &messageField, const QString &sizeField);

    // The width: the requested one, else one of four steps by the longest field.
    std::int32_t width() const;
    // The height of a note whose memo shows `lines` lines: the requested one, else 14 pixels
    // a line and 16 more.
    std::int32_t height(std::int32_t lines) const;
};
