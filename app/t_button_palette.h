#pragma once

#include "platform/canvas.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class VeltorineController;

// A row (type 1) or column (type 2) of square tool buttons drawn as icons on a canvas. A
// click on an enabled tool raises ToolClick with the tool's ID; hovering shows the tool's
// help tag. Tool slots are 1-based; an ID of 0 marks a free slot.
class TButtonPalette : public platform::Canvas
{
public:
    TButtonPalette(platform::Window &window, const QString &name);

    virtual void Event_LostFocus();
    virtual void Event_GotFocus();
    virtual void Event_MouseMove(std::int32_t x, std::int32_t y);
    virtual void Event_Paint(platform::Graphics &g);
    virtual bool Event_MouseDown(std::int32_t x, std::int32_t y);
    virtual void InitBegin(std::int32_t type, std::int32_t count, VeltorineController *controller, const QColor &color);
    virtual void AddTool(std::int32_t id, const QImage &iconOn, const QImage &iconOff, bool enabled,
                         const QString &helpTag);
    virtual void SetEnable(std::int32_t id, bool enabled);
    virtual void Draw();
    virtual void InitEnd();
    virtual bool GetEnable(std::int32_t id);
    virtual void UpdateBegin();
    virtual void UpdateEnd();
    virtual void SetVisible(std::int32_t id, bool visible);
    virtual bool GetVisible(std::int32_t id);

    // Raised with the ID of the clicked tool.
    std::function<void(std::int32_t toolID)> ToolClick;

    std::int32_t fPosX = 0;
    std::int32_t fPosY = 0;
    bool fFixedBtnPositions = false;

protected:
    // Per slot, 1 to fToolCount; element 0 is unused.
    std::vector<bool> fToolEnabled;
    std::vector<QImage> fToolIconOn;
    std::vector<QImage> fToolIconOff;
    std::int32_t fPaletteType = 0;
    std::int32_t fSelectedTool = 0;
    std::int32_t fToolCount = 0;
    std::int32_t fToolSize = 0;
    bool fEnabled = false;
    std::vector<std::int32_t> fToolID;
    std::vector<QString> fToolHelpTag;
    std::int32_t fUpdateLevel = 0;
    VeltorineController *fHelp = nullptr;
    QString fSaveTopicID;
    QColor fPaletteColor;
    std::vector<bool> fToolVisible;

private:
    std::int32_t IndexOfToolID(std::int32_t id);
    QImage PictureForToolIndex(std::int32_t i) const;
    // The slot under the point; 0 for none.
    std::int32_t toolIndexAt(std::int32_t x, std::int32_t y) const;
    void paintTools(platform::Graphics &g);
    void repaintErased();
};
