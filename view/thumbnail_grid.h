#pragma once

#include "view/t_view.h"

#include <cstdint>

class HelpDocument;

// The image library's thumbnail grid: every picture in use, eight to a row in cells 116
// pixels apart, each scaled down to fit 100 x 100 with its picture number below it; a click
// selects one. Free slots take no place in the grid. The owner binds it with IView and
// calls AdjustSize; it reads fSelected afterwards, or sets it and redraws.
class TImageView : public TView
{
public:
    static constexpr std::int32_t Columns = 8;
    static constexpr std::int32_t Pitch = 116;
    static constexpr std::int32_t PictureSide = 100;

    explicit TImageView(const HelpDocument &doc) : m_doc(doc) {}

    void Draw() override;
    void ForceRedraw() override;
    // x, y: page coordinates of the click.
    void MouseDown(std::int32_t x, std::int32_t y);
    void AdjustSize();

    // The selected picture's slot; 0 for none.
    std::int32_t fSelected = 0;

private:
    const HelpDocument &m_doc;
};
