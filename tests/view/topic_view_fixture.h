#pragma once

#include "document/echo_document_host.h"
#include "document/help_document.h"
#include "platform/canvas.h"
#include "platform/scroll_bar.h"
#include "platform/text_metrics.h"
#include "platform/window.h"
#include "view/topic_view.h"

#include <gtest/gtest.h>
#include <memory>

// Every character 7 pixels wide, every line 12 high (so a topic line is 16), on a canvas
// 10 + 70 pixels wide and 100 high: ten characters a line, six lines to a screen. Links and
// actions are all valid.
class TopicViewFixture : public ::testing::Test
{
protected:
    TopicViewFixture()
    {
        m_doc = std::make_unique<HelpDocument>();
        m_doc->SetOpeningDefaults(m_host);
        m_doc->InitHelpFile(m_host);
        m_view = std::make_unique<TTopicView>(*m_doc, [] { return QString(); });
        m_view->setLinkCheck([](const QString &, std::int32_t, std::int32_t) { return true; });
        m_view->setActionCheck([](std::int32_t) { return true; });
        m_view->Init(&m_canvas, &m_scroll);
    }

    platform::TextMetricsScope m_metrics{7, 12};
    EchoDocumentHost m_host;
    std::unique_ptr<HelpDocument> m_doc;
    platform::Window m_window{platform::Window::Frame::Document, "Topic", 200, 200};
    platform::Canvas &m_canvas = m_window.add<platform::Canvas>("ContentsTopicImage", 0, 0, 80, 100);
    platform::ScrollBar &m_scroll = m_window.add<platform::ScrollBar>("ContentsScrollBar", 80, 0, 15, 100);
    std::unique_ptr<TTopicView> m_view;
};
