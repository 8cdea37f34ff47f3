/*
 * Builds the merge window, connects its controls to their handlers and keeps the model of the main
 * document. Picking a main document reads it into a new model and fills the topic pop-up from it;
 * the other two picks only concern their path fields. The Merge button runs MergeFiles, which
 * takes the paths from the fields again. Since reading lets the event loop run, m_busy is raised
 * around the long steps and makes the handlers that would disturb them return at once.
 */
#include "tools/fusewick/fusewick.h"

#include "foundation/path_helpers.h"
#include "platform/app_exit.h"
#include "platform/application.h"
#include "platform/menu_bar_view.h"
#include "platform/edit_field.h"
#include "platform/popup_menu.h"
#include "platform/push_button.h"
#include "platform/static_text.h"
#include "platform/text_fit.h"
#include "platform/yield.h"
#include "tools/tool_common/tool_document.h"
#include "tools/tool_common/tool_fields.h"

namespace {

const QString kFileType = QStringLiteral("veltorine");

using ToolCommon::button;
using ToolCommon::label;

// The path fields differ only in name and top: 20 + 687 leaves a margin of 20 on the right of the
// 727 wide window too.
platform::EditField &pathField(Fusewick &w, const char *name, int top)
{
    return w.add<platform::EditField>(QString::fromLatin1(name), 20, top, 687, 22);
}

} // namespace

// The controls are made in their tab order.
Fusewick::Fusewick()
    : platform::Window(Frame::Document, QStringLiteral("Fusewick"), 727, 283),
      StaticText1(label(*this, "StaticText1", 20, 14, 100, "Main Help File:")),
      MainHelpFileEdit(pathField(*this, "MainHelpFileEdit", 46)),
      SelectMainBtn(button(*this, "SelectMainBtn", 642, 14, 65, "Select")),
      SelectIncludeBtn(button(*this, "SelectIncludeBtn", 642, 80, 65, "Select")),
      IncludeHelpFileEdit(pathField(*this, "IncludeHelpFileEdit", 112)),
      StaticText2(label(*this, "StaticText2", 20, 80, 124, "Include Help File:")),
      StaticText3(label(*this, "StaticText3", 20, 146, 202, "Insert Included File After Topic:")),
      TopicPopup(add<platform::PopupMenu>(QStringLiteral("TopicPopup"), 226, 145, 481, 20)),
      SelectOutputBtn(button(*this, "SelectOutputBtn", 642, 177, 65, "Select")),
      OutputHelpFileEdit(pathField(*this, "OutputHelpFileEdit", 209)),
      StaticText4(label(*this, "StaticText4", 20, 177, 124, "Output Help File:")),
      CancelBtn(button(*this, "CancelBtn", 535, 243, 80, "Cancel")),
      MergeBtn(button(*this, "MergeBtn", 627, 243, 80, "Merge")),
      m_doc(std::make_unique<HelpDocument>()),
      m_outputProposal(OutputHelpFileEdit)
{
    ToolCommon::setToolWindowFrame(*this);
    platform::showMenuBar(*this, platform::Application::instance());

    CancelBtn.setCancel(true);
    MergeBtn.setDefault(true);
    MainHelpFileEdit.onTextChange = [this] { MainHelpFileEdit_TextChange(); };
    SelectMainBtn.onAction = [this] { SelectMainBtn_Action(); };
    SelectIncludeBtn.onAction = [this] { SelectIncludeBtn_Action(); };
    SelectOutputBtn.onAction = [this] { SelectOutputBtn_Action(); };
    CancelBtn.onAction = [this] { CancelBtn_Action(); };
    MergeBtn.onAction = [this] { MergeBtn_Action(); };
    // Answering true refuses the close, so the window outlasts the work in progress.
    onCloseRequest = [this] { return m_busy; };
    onClose = [this] { Event_Close(); };
    // A desktop font wider than the design's still shows every text whole.
    platform::growTextsToFit(*this);
}

Fusewick::~Fusewick() = default;

void Fusewick::Event_Close() { platform::endProgram(0); }

// "New " and the main document's name, in its folder, made from the whole main path at each
// change: a proposal taken from the first key typed would name no folder and no document.
void Fusewick::MainHelpFileEdit_TextChange()
{
    const QString main = ToolCommon::fieldPath(MainHelpFileEdit);
    m_outputProposal.propose(ViewConst::ExtractFilePath(main) + QStringLiteral("New ") +
                             ViewConst::ExtractFileName(main));
}

void Fusewick::SelectMainBtn_Action()
{
    // BuildTopicPopup yields after each row. A second pick let in there would replace m_doc while
    // the loop is still walking its topics.
    if (m_busy)
        return;
    const QString path = ToolCommon::pickFile(MainHelpFileEdit, kFileType);
    // Nothing was picked: the earlier model and its topic rows stay.
    if (path.isEmpty())
        return;
    m_busy = true;
    fHelpFileName = path;
    ReadHelpFile();
    BuildTopicPopup();
    m_busy = false;
}

// No m_busy test is needed: the included file is not read here, and MergeFiles copies its paths
// before it reads a document.
void Fusewick::SelectIncludeBtn_Action() { ToolCommon::pickFile(IncludeHelpFileEdit, kFileType); }

// An open dialog too: an output is picked from the help documents there are, or typed.
void Fusewick::SelectOutputBtn_Action() { ToolCommon::pickFile(OutputHelpFileEdit, kFileType); }

void Fusewick::CancelBtn_Action()
{
    if (!m_busy)
        close();
}

void Fusewick::MergeBtn_Action()
{
    if (m_busy)
        return;
    m_busy = true;
    setCursor(Cursor::Wait);
    const MergeEnd end = MergeFiles();
    setCursor(Cursor::Arrow);
    // Lowered before close() is called, since onCloseRequest answers with this flag.
    m_busy = false;
    if (end != MergeEnd::OutputRefused)
        close();
}

void Fusewick::BuildTopicPopup()
{
    TopicPopup.deleteAllRows();
    // Topics count from 1 and rows from 0, so topic t stands in row t - 1.
    for (std::int32_t t = 1; t <= m_doc->fTopicCount; ++t) {
        TopicPopup.addRow(m_doc->fTopicTitle[t]);
        platform::yield();
    }
    if (TopicPopup.listCount() > 0)
        TopicPopup.setListIndex(0);
}

bool Fusewick::ReadHelpFile()
{
    // The old model goes even when the new file cannot be read, and a reference taken from
    // document() goes with it.
    m_doc = ToolCommon::readDocument(fHelpFileName, m_host);
    return !m_doc->readFailed();
}
