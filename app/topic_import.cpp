/*
 * Brings a topic list from a text file or the clipboard into the document and reports the outcome.
 * importSourceText fetches the text, and an empty result ends the command before the document is
 * touched. Otherwise the import runs, the outline and topic count are refreshed, and the reports
 * follow, each put into the shared gErrorString and gConflictType before its dialog is posed.
 */
#include "app/veltorine_form.h"

#include "document/help_document.h"
#include "document/topic_import.h"
#include "foundation/error_report.h"
#include "foundation/path_helpers.h"
#include "foundation/questions.h"
#include "foundation/report_boxes.h"
#include "foundation/strings.h"
#include "foundation/text_file_reader.h"
#include "platform/clipboard.h"
#include "platform/mac_roman.h"
#include "platform/utf8.h"
#include "view/tree_view.h"

namespace {

constexpr std::int32_t kImportSource = 10030;
constexpr std::int32_t kDuplicateTopics = 10012;
constexpr std::int32_t kImportedTopics = 10013;

// A topic list written by this program is UTF-8; any other bytes are read as MacRoman, so
// no byte is lost.
QString textOfFile(const QByteArray &bytes)
{
    // The strict UTF-8 test must come first: MacRoman has a character for every byte and would
    // accept UTF-8 text too, garbling its accents. A lone byte 8E fails the test and is read as é.
    if (const auto utf8 = platform::fromStrictUtf8(bytes))
        return *utf8;
    return platform::fromMacRoman(bytes);
}

} // namespace

QString VeltorineForm::importSourceText()
{
    bool yes = false;
    bool cancel = false;
    ViewConst::YesNoCancel(kImportSource, yes, cancel);
    if (cancel)
        return {};
    // Yes picks a file, No takes the clipboard.
    if (!yes)
        return platform::clipboardText();
    const QString path = ViewConst::MySelectFile(ViewConst::ExtractFilePath(m_doc->fHelpFileName), QStringLiteral("text"));
    QByteArray bytes;
    if (path.isEmpty() || !GeneralLib::ReadFromDisk(path, bytes))
        return {};
    return textOfFile(bytes);
}

void VeltorineForm::ImportBtnClick()
{
    GeneralConst::gErrorString.clear();
    const QString text = importSourceText();
    if (text.isEmpty())
        return;
    const TopicImportResult result = ImportTopicText(*m_doc, text);
    m_edit->RebuildTree();
    // The label behind the report already counts the topics it reports.
    m_general->ShowTopicCount();

    // A full document gets its own report first; the summary below still follows with the number
    // that did fit.
    if (result.notImported > 0) {
        GeneralConst::gErrorString = QStringLiteral("TOO MANY TOPICS.  The document holds at most %1 topics; %2 topics were not imported.")
                                         .arg(HelpDocument::MaxTopics)
                                         .arg(result.notImported);
        GeneralConst::gConflictType = -1;
        GeneralLib::PoseInfoDialog();
    }

    const QString imported = Strings::MyGetString(kImportedTopics) + QString::number(result.imported);
    GeneralConst::gErrorString.clear();
    if (result.duplicates.isEmpty()) {
        GeneralConst::gErrorString = imported;
        GeneralConst::gConflictType = -1;
        GeneralLib::PoseInfoDialog();
    } else {
        // With duplicates A and B and 3 topics imported, the names read "A, B", then comes an
        // empty line and the count 3.
        GeneralConst::gErrorString = Strings::MyGetString(kDuplicateTopics) + result.duplicates.join(QStringLiteral(", ")) +
                                     QStringLiteral("\r\r") + imported;
        GeneralConst::gConflictType = -1;
        GeneralLib::PoseConflictDialog();
    }
}
