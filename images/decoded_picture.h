#pragma once

#include <QImage>
#include <cstdint>

class HelpDocument;

// A slot's picture for a window that needs it now: one still waiting for the background
// loader is decoded at once and kept in the slot, where the loader then finds it done. The
// decoder yields, so it is kept only when the slot still holds that pixel string afterwards.
// Null outside the slots, for an empty slot, or when the pixel string gives no picture.
QImage decodedPicture(const HelpDocument &doc, std::int32_t id);
