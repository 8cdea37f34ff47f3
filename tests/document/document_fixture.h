#pragma once

#include "document/echo_document_host.h"
#include "document/help_document.h"
#include "foundation/app_string.h"
#include "foundation/error_report.h"
#include "foundation/line_break.h"
#include "tests/support/answered_boxes.h"
#include "tests/support/golden.h"
#include "tests/support/temp_volume.h"

#include <gtest/gtest.h>
#include <memory>

// A volume "Disk" holding the document Disk:Help.vtrn, a fresh model opened the way the main
// window opens one, and the host without a window.
class DocumentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ViewConst::gCR = QStringLiteral("\r");
        AppString::gAppOptions = AppOptions{};
        m_doc = newDocument("Disk:Help.vtrn");
    }
    std::unique_ptr<HelpDocument> newDocument(const QString &path)
    {
        auto doc = std::make_unique<HelpDocument>();
        doc->SetOpeningDefaults(m_host);
        doc->fHelpFileName = path;
        doc->InitHelpFile(m_host);
        return doc;
    }

    // The document at the path, read into a new model the way opening does.
    std::unique_ptr<HelpDocument> readDocument(const QString &path)
    {
        auto doc = newDocument(path);
        doc->ReadHelpFile(m_host);
        return doc;
    }

    QByteArray fileOf(const QString &relative = QStringLiteral("Disk/Help.vtrn")) const
    {
        return m_volume.contentOf(relative);
    }

    TempVolume m_volume;
    EchoDocumentHost m_host;
    std::unique_ptr<HelpDocument> m_doc;
};
