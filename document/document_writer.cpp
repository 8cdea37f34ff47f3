// Writes the model as a help document file (version 4), byte for byte in the format's
// layout. The new file replaces the old one only once it is completely written; a
// revision copy is made from the old file first.
#include "document/document_host.h"
#include "document/help_document.h"
#include "foundation/app_string.h"
#include "foundation/error_report.h"
#include "foundation/hex_unicode.h"
#include "foundation/line_break.h"
#include "foundation/line_endings.h"
#include "foundation/path_helpers.h"
#include "foundation/report_boxes.h"
#include "foundation/saturating.h"
#include "foundation/strings.h"
#include "foundation/text_helpers.h"
#include "platform/binary_stream.h"
#include "platform/mac_roman.h"
#include "platform/message_box.h"
#include "platform/safe_file_write.h"
#include "platform/yield.h"
#include "tables/table_rec.h"
#include "xml/kv_xml.h"

namespace {

constexpr std::int32_t kCannotCreateFile = 346;
constexpr std::int32_t kUnreadableFile = 10029;
constexpr std::int32_t kVersion = 4;

KvXMLRef addElement(TXMLNode &parent, const QString &name)
{
    KvXMLRef e = parent.CreateChildNode(0, TXMLNode::Element);
    e->SetAttribute(QStringLiteral("Name"), name);
    return e;
}

KvXMLRef addCounted(TXMLNode &parent, const QString &name, std::int32_t count)
{
    KvXMLRef e = addElement(parent, name);
    e->SetAttribute(QStringLiteral("Count"), QString::number(count));
    return e;
}

QString hex(const QString &text) { return ViewConst::UnicodeToHex(text); }

void reportUnwritable(const QString &path)
{
    GeneralConst::gErrorString = Strings::MyGetString(kCannotCreateFile) + ViewConst::gCR + ViewConst::gCR + path;
    GeneralConst::gConflictType = -1;
    GeneralLib::PoseConflictDialog();
}

QByteArray fileBytes(const platform::FolderItem &item)
{
    const auto stream = platform::BinaryStream::open(item, platform::BinaryStream::Mode::Read);
    return stream ? stream->readAll() : QByteArray();
}

class DocumentWriter
{
public:
    DocumentWriter(HelpDocument &doc, DocumentHost &host) : m_doc(doc), m_host(host) {}

    void build(TXMLNode &veltorine)
    {
        writeGeneral(*addElement(veltorine, "General"));
        writeTopics(veltorine);
        m_doc.WriteActions(veltorine);
        KvXMLRef tables = addCounted(veltorine, "Tables", m_doc.fTableCount);
        for (std::int32_t k = 1; k <= m_doc.fTableCount; ++k) {
            if (m_doc.fTable[k]) {
                m_doc.fTable[k]->Write(*tables);
            } else {
                // A slot without a record is written as a free table, so the tables after
                // it keep their numbers when the file is read again.
                TableRec freeSlot;
                freeSlot.Init(k, 0, 0, kVersion);
                freeSlot.fTitle.clear();
                freeSlot.Write(*tables);
            }
            platform::yield();
        }
        m_doc.WriteCustomTags(veltorine);
        static const char *const tools[] = {"IncludeBack", "IncludeForward", "IncludeFind", "IncludeFont",
                                            "IncludeOpen", "IncludePrint", "IncludeAbout"};
        for (std::int32_t k = 1; k <= HelpDocument::ControlBarTools; ++k)
            veltorine.CreateChildNodeNameBoolValue(tools[k - 1], m_doc.fControlBarBtns[k]);
        writeIndex(veltorine, m_doc.fPreCompiledIndexMacOSX, -10, "PreCompiledIndexMacOSX");
        writeIndex(veltorine, m_doc.fPreCompiledIndexWindows, -12, "PreCompiledIndexWindows");
        writeIndex(veltorine, m_doc.fPreCompiledIndexLinux, -13, "PreCompiledIndexLinux");
    }

private:
    void writeGeneral(TXMLNode &general)
    {
        HelpDocument &d = m_doc;
        general.CreateChildNodeNameIntValue("Version", kVersion);

        KvXMLRef links = addCounted(general, "GlobalTopicLinks", d.fGlobalLinkCount);
        for (std::int32_t k = 1; k <= d.fGlobalLinkCount; ++k) {
            KvXMLRef link = addElement(*links, "TopicLink");
            link->CreateChildNodeNameValue("MatchingWord", hex(d.fGlobalLinksMatchingWord[k]));
            link->CreateChildNodeNameValue("TopicTitle", hex(d.fGlobalLinksTopicTitle[k]));
            platform::yield();
        }

        KvXMLRef images = addCounted(general, "Images", d.GetImageCount());
        for (std::int32_t k = 1; k <= std::min(d.fImageCount, HelpDocument::MaxImages); ++k) {
            if (!d.fImagePixelString[k].isEmpty()) {
                KvXMLRef image = addElement(*images, "Image");
                image->SetAttribute("ID", QString::number(k));
                image->SetAttribute("X", QString::number(d.fImageX[k]));
                image->SetAttribute("Y", QString::number(d.fImageY[k]));
                image->SetAttribute("Background", ViewConst::TrueOrFalse(d.fImageLoading[k]));
                image->SetValue(d.fImagePixelString[k]);
            }
            platform::yield();
        }

        KvXMLRef conditionals = addCounted(general, "Conditionals", d.fConditionalCount);
        for (std::int32_t k = 1; k <= d.fConditionalCount; ++k) {
            KvXMLRef condition = addElement(*conditionals, "Condition");
            condition->SetAttribute("Title", hex(d.fConditionalName[k]));
            condition->SetAttribute("State", ViewConst::TrueOrFalse(d.fConditionalState[k]));
            platform::yield();
        }

        general.CreateChildNodeNameIntValue("Revision", d.fRevision);
        general.CreateChildNodeNameIntValue("MacintoshSize", d.fMacintoshSize);
        general.CreateChildNodeNameValue("MacintoshFont", d.fMacintoshFont);
        general.CreateChildNodeNameIntValue("WindowsSize", d.fWindowsSize);
        general.CreateChildNodeNameValue("WindowsFont", d.fWindowsFont);
        general.CreateChildNodeNameIntValue("LinuxSize", d.fLinuxSize);
        general.CreateChildNodeNameValue("LinuxFont", d.fLinuxFont);
        general.CreateChildNodeNameBoolValue("SaveRevisions", d.fSaveRevisions);
        general.CreateChildNodeNameIntValue("ImageSizeLimit", d.fImageSizeLimit);
        general.CreateChildNodeNameBoolValue("ShowHints", d.fShowHints);
        general.CreateChildNodeNameBoolValue("ExpandContentsTopics", d.fExpandContentsTopics);
        general.CreateChildNodeNameBoolValue("ReadOnly", d.fReadOnly);
        general.CreateChildNodeNameBoolValue("NaturalTopicOrder", d.fNaturalTopicOrder);
        general.CreateChildNodeNameBoolValue("UnderlineLinks", d.fUnderlineLinks);
        general.CreateChildNodeNameBoolValue("UnderlineActions", d.fUnderlineActions);
        general.CreateChildNodeNameValue("ParameterFile", d.fParameterFile);
        general.CreateChildNodeNameValue("CustomTitles", hex(d.fCustomTitles));
        general.CreateChildNodeNameBoolValue("OpenFullScreen", d.fOpenFullScreen);
        general.CreateChildNodeNameBoolValue("OpenCenter", d.fOpenCenter);
        general.CreateChildNodeNameBoolValue("OpenTopRight", d.fOpenTopRight);
        general.CreateChildNodeNameBoolValue("OpenNoResize", d.fOpenNoResize);
        general.CreateChildNodeNameBoolValue("OpenNoMinimize", d.fOpenNoMinimize);
        general.CreateChildNodeNameBoolValue("HideIndex", d.fHideIndex);
        general.CreateChildNodeNameIntValue("WindowHeight", d.fWindowHeight);
        general.CreateChildNodeNameIntValue("WindowWidth", d.fWindowWidth);
        general.CreateChildNodeNameIntValue("WindowTop", d.fWindowTop);
        general.CreateChildNodeNameIntValue("WindowLeft", d.fWindowLeft);
        general.CreateChildNodeNameIntValue("ContentsListWidth", m_host.splitterLeft(DocumentHost::Splitter::Contents));
        general.CreateChildNodeNameIntValue("IndexListWidth", m_host.splitterLeft(DocumentHost::Splitter::Index));
        general.CreateChildNodeNameIntValue("TopicListWidth", m_host.splitterLeft(DocumentHost::Splitter::Edit));
    }

    void writeTopics(TXMLNode &veltorine)
    {
        HelpDocument &d = m_doc;
        KvXMLRef topics = addCounted(veltorine, "Topics", d.fTopicCount);
        for (std::int32_t i = 1; i <= d.fTopicCount; ++i) {
            KvXMLRef topic = addElement(*topics, "Topic");
            topic->CreateChildNodeNameValue("Title", hex(d.fTopicTitle[i]));
            topic->CreateChildNodeNameValue("Condition", hex(d.fTopicCondition[i]));
            topic->CreateChildNodeNameValue("ID", d.fTopicID[i]);
            topic->CreateChildNodeNameIntValue("Level", d.fTopicLevel[i]);
            topic->CreateChildNodeNameBoolValue("Expanded", d.fTopicExpanded[i]);
            topic->CreateChildNodeNameValue("Body", hex(d.fTopicBody[i]));

            KvXMLRef links = addElement(*topic, "TopicLinks");
            std::int32_t written = 0;
            for (std::int32_t j = 1; j <= HelpDocument::MaxTopicCells && !d.fTopicLinksMatchingWord[i][j].isEmpty(); ++j) {
                KvXMLRef link = addElement(*links, "TopicLink");
                link->CreateChildNodeNameValue("MatchingWord", hex(d.fTopicLinksMatchingWord[i][j]));
                link->CreateChildNodeNameValue("TopicTitle", hex(d.fTopicLinksTopicTitle[i][j]));
                ++written;
                platform::yield();
            }
            links->SetAttribute("Count", QString::number(written));

            KvXMLRef keywords = addElement(*topic, "Keywords");
            written = 0;
            for (std::int32_t j = 1; j <= HelpDocument::MaxTopicCells && !d.fTopicKeywords[i][j].isEmpty(); ++j) {
                keywords->CreateChildNodeNameValue("Keyword", hex(d.fTopicKeywords[i][j]));
                ++written;
                platform::yield();
            }
            keywords->SetAttribute("Count", QString::number(written));
            platform::yield();
        }
    }

    void writeIndex(TXMLNode &veltorine, bool wanted, std::int32_t platformCode, const char *name)
    {
        if (wanted)
            veltorine.CreateChildNodeNameValue(name, hex(m_host.GetPreCompiledIndex(m_doc, platformCode)));
    }

    HelpDocument &m_doc;
    DocumentHost &m_host;
};

} // namespace

void HelpDocument::WriteHelpFile(DocumentHost &host)
{
    host.SaveTopic(*this);
    host.SaveGlobalTopicLinks(*this);

    // What was read of an unreadable file is not the document: writing it there would lose
    // the rest for good.
    if (m_readFailed
        && GeneralLib::MyGetFolderItem(fHelpFileName).isSameFile(GeneralLib::MyGetFolderItem(m_failedReadPath))) {
        GeneralConst::gErrorString = Strings::MyGetString(kUnreadableFile) + fHelpFileName +
                                     QStringLiteral("\r\rUse Save As to keep your changes in another file.");
        GeneralConst::gConflictType = -1;
        GeneralLib::PoseConflictDialog();
        return;
    }

    XMLModule::gRootNode = KvXML::create(TXMLNode::DocumentRoot);
    const KvXMLRef root = XMLModule::gRootNode;
    KvXMLRef veltorine = root->CreateChildNode(0, TXMLNode::Element);
    veltorine->SetAttribute(QStringLiteral("Name"), QStringLiteral("Veltorine"));
    DocumentWriter(*this, host).build(*veltorine);

    qsizetype lost = 0;
    const QByteArray text = root->WriteNodesMacRoman(*veltorine, -1, &lost);
    root->FreeNodes();

    const QByteArray bytes = GeneralLib::ConvertFromCR(text, AppString::gAppOptions.XMLLineEndings);
    const platform::FolderItem item = GeneralLib::MyGetFolderItem(fHelpFileName);
    if (item.isNull()) {
        reportUnwritable(fHelpFileName);
        return;
    }
    SaveRevisions();
    if (platform::writeFileReplacing(item, bytes) != platform::SafeWriteResult::Written) {
        reportUnwritable(fHelpFileName);
        return;
    }
    if (lost > 0)
        platform::messageBox(QStringLiteral("Some characters of font names, topic IDs, tag names or colours cannot be "
                                            "stored in a help document and were written as \"?\"."));
}

void HelpDocument::SaveRevisions()
{
    if (!fSaveRevisions)
        return;
    QString folder = ViewConst::ExtractFilePath(fHelpFileName);
    if (folder.isEmpty())
        folder = ViewConst::GetApplicationPath();
    folder += QStringLiteral("Revisions");
    ViewConst::ForceDirectories(folder, false);
    const QString target = folder + ViewConst::GetPathSeparator() + ViewConst::ExtractFileName(fHelpFileName) +
                           QLatin1Char('#') + QString::number(fRevision);
    // A copy, not a move: the document file stays in place until its replacement is complete.
    const platform::FolderItem current = GeneralLib::MyGetFolderItem(fHelpFileName);
    if (current.exists() && !current.isFolder())
        platform::writeFileReplacing(GeneralLib::MyGetFolderItem(target), fileBytes(current));
    fRevision = GeneralLib::SaturatedAdd(fRevision, 1);
}
