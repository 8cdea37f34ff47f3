#pragma once

#include "document/echo_document_host.h"
#include "document/help_document.h"
#include "foundation/attribute_string.h"
#include "platform/canvas.h"
#include "platform/scroll_bar.h"
#include "platform/text_metrics.h"
#include "platform/window.h"
#include "view/topic_view.h"

#include <QFont>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

// An image tag's attributes, field by field, with the image dialog's usual values.
struct ImageTag
{
    QString caption = "ab|cdef";
    int id = 1;
    int style = 1;
    QString color1 = "Black", font1 = "Default";
    int size1 = 0;
    bool b1 = false, i1 = false, u1 = false;
    QString color2 = "Black", font2 = "Default";
    int size2 = 0;
    bool b2 = false, i2 = false, u2 = false;
    QString alignment = "Left";
    int top = 10, left = 0, bottom = 10, right = 0, inside = 10;
    QString hotspots;

    QString attributes() const
    {
        const auto flag = [](bool b) { return QString(b ? "1" : "0"); };
        const auto n = [](int v) { return QString::number(v); };
        return QStringList{AppConst::AddEscape(caption), n(id), n(style), color1, font1, n(size1), flag(b1),
                           flag(i1), flag(u1), color2, font2, n(size2), flag(b2), flag(i2), flag(u2), alignment,
                           n(top), n(left), n(bottom), n(right), n(inside), hotspots}
            .join("//");
    }
};

// Text of size s is s / 2 pixels a character and s + 4 high, so two caption styles of
// different sizes measure differently. The topic's text is "Body" 12 (a topic line is 20
// high) on a page 415 wide: an aligned block has 400 pixels. Pictures: slot 1 is 40 x 30,
// slot 2 is 40 x 60, slot 3 is stored 80 x 70 but not decoded yet, slot 4 is free. The
// document has three actions.
class ImageBlockFixture : public ::testing::Test
{
protected:
    ImageBlockFixture()
    {
        m_doc = std::make_unique<HelpDocument>();
        m_doc->SetOpeningDefaults(m_host);
        m_doc->InitHelpFile(m_host);
        m_doc->fMacintoshFont = "Body";
        m_doc->fMacintoshSize = 12;
        m_doc->fUnderlineLinks = m_doc->fUnderlineActions = false;
        m_doc->fActionCount = 3;
        addPicture(1, 40, 30, true);
        addPicture(2, 40, 60, true);
        addPicture(3, 80, 70, false);
        m_doc->fImageCount = 4;
        m_view = std::make_unique<TTopicView>(*m_doc, [] { return QString(); });
        m_view->setLinkCheck([](const QString &, std::int32_t, std::int32_t) { return true; });
        m_view->setActionCheck([](std::int32_t) { return true; });
        m_view->Init(&m_canvas, &m_scroll);
    }

    void addPicture(int slot, int width, int height, bool decoded)
    {
        m_doc->fImagePixelString[slot] = QStringLiteral("stored");
        m_doc->fImageX[slot] = width;
        m_doc->fImageY[slot] = height;
        m_doc->fImageLoading[slot] = !decoded; // still with the loader
        if (decoded) {
            m_doc->fImage[slot] = QImage(width, height, QImage::Format_ARGB32);
            m_doc->fImage[slot].fill(Qt::darkGreen);
        }
    }

    // A line of text, the block, a line of text.
    void show(const ImageTag &tag) { m_view->LoadTopic("Text\r%$[" + tag.attributes() + "]\rAfter"); }

    static int textSize(const QFont &font) { return font.pixelSize(); }

    platform::TextMetricsScope m_metrics{
        [](const QFont &f, const QString &text) { return int(text.size()) * (textSize(f) / 2); },
        [](const QFont &f) { return textSize(f) + 4; }};
    EchoDocumentHost m_host;
    std::unique_ptr<HelpDocument> m_doc;
    platform::Window m_window{platform::Window::Frame::Document, "Topic", 500, 400};
    platform::Canvas &m_canvas = m_window.add<platform::Canvas>("ContentsTopicImage", 0, 0, 415, 300);
    platform::ScrollBar &m_scroll = m_window.add<platform::ScrollBar>("ContentsScrollBar", 415, 0, 15, 300);
    std::unique_ptr<TTopicView> m_view;
};
