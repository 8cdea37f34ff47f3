// Reads a help document file of any version into the model. Elements are recognised by name
// within their parent, in any order; unknown ones are skipped. Every count, position and
// picture ID from the file is bounded by the model's ranges before it is used; a file that
// goes beyond them is read as far as it fits, and what was left out is told.
#include "document/document_host.h"
#include "document/help_document.h"
#include "document/tool_texts.h"
#include "foundation/error_report.h"
#include "foundation/hex_unicode.h"
#include "foundation/path_helpers.h"
#include "foundation/report_boxes.h"
#include "foundation/saturating.h"
#include "foundation/strings.h"
#include "platform/deferred_requests.h"
#include "platform/memory.h"
#include "platform/side_by_side.h"
#include "platform/text_compare.h"
#include "platform/yield.h"
#include "tables/table_rec.h"
#include "xml/kv_xml.h"
#include "xml/node_children.h"
#include "xml/tree_file.h"

#include <new>
#include <utility>
#include <vector>

namespace {

constexpr std::int32_t kUnreadableFile = 10029;

// The bodies are most of a file, held decoded once every topic is in: the pages of the file's
// bytes behind the body decoded last go back to the system as the decoding goes, so the file
// and the texts taken from it are not held twice. What lies between bodies was read before;
// the pages of a body still held as a slice of the file stay.
class ReadBehind
{
public:
    // A body whose stored form lay at `stored`, now held as `held`. Bodies come in file order.
    void bodyDone(const char *stored, qsizetype length, const StoredText &held)
    {
        const char *const end = stored + length;
        if (!m_from || stored < m_from)
            m_from = stored;
        if (held.form() == StoredText::Form::HexUnicode || held.form() == StoredText::Form::MacRoman) {
            platform::releasePages(m_from, stored - m_from);
            m_from = end;
        } else if (end - m_from >= kBatch) {
            platform::releasePages(m_from, end - m_from);
            m_from = end;
        }
    }

private:
    static constexpr qsizetype kBatch = 256 * 1024;
    const char *m_from = nullptr;
};

std::int32_t attributeNumber(const xml::Element &node, const char *attribute)
{
    return platform::leadingNumber(node.GetAttribute(QLatin1String(attribute)));
}

bool attributeFlag(const xml::Element &node, const char *attribute)
{
    return platform::equalsIgnoringCase(node.GetAttribute(QLatin1String(attribute)), QLatin1String("true"));
}

// A "Count" attribute as a model count: 0 to the collection's last slot.
std::int32_t boundedCount(const xml::Element &node, std::int32_t last)
{
    return std::clamp(attributeNumber(node, "Count"), 0, last);
}

using xml::eachChild;

} // namespace

class DocumentReader
{
public:
    DocumentReader(HelpDocument &doc, DocumentHost &host, HelpDocument::FileForm form)
        : m_doc(doc), m_host(host), m_viewer(form == HelpDocument::FileForm::Viewer)
    {
    }

    void read()
    {
        HelpDocument &d = m_doc;
        d.fOldVersion = 1;
        d.fHideIndex = false;
        m_host.setIndexButtonVisible(true);
        d.fPreCompiledIndexMacOS9 = d.fPreCompiledIndexMacOSX = d.fPreCompiledIndexWindows =
            d.fPreCompiledIndexLinux = false;
        d.m_leftOut = LeftOut();

        // The last tree any reader left is not kept beside this one.
        XMLModule::gRootNode = KvXML::create(TXMLNode::DocumentRoot);
        bool sawDocument = false;
        bool whole = false;
        try {
            xml::Tree tree;
            const xml::ParseEnd end = xml::readTreeFile(tree, d.fHelpFileName, HelpDocument::MaxFileElements);
            if (const xml::Element root = tree.root(); !root.isNull()) {
                eachChild(root, [&](std::int32_t, const xml::Element &top) {
                    if (top.nameIs(QLatin1String("Veltorine"))) {
                        sawDocument = true;
                        eachChild(top, [&](std::int32_t, const xml::Element &e) { readTopLevel(e); });
                    }
                });
            }
            whole = end == xml::ParseEnd::Complete;
        } catch (const std::bad_alloc &) {
            // A file too large to hold has failed to read, like any other unreadable file.
            whole = false;
        }

        // The editing controls follow what this read left, also where it met no "ReadOnly"
        // element or failed: the document before it may have been read-only.
        m_host.SetReadWriteState(d);

        if (!sawDocument || !whole) {
            // What did not fit is not told of a file that is no document.
            d.m_leftOut = LeftOut();
            d.m_readFailed = true;
            d.m_failedReadPath = d.fHelpFileName;
            d.m_failedReadIdentity = platform::fileIdentity(GeneralLib::MyGetFolderItem(d.fHelpFileName));
            if (!m_viewer)
                return;
            GeneralConst::gErrorString = Strings::MyGetString(kUnreadableFile) + ViewConst::UserPath(d.fHelpFileName);
            GeneralConst::gConflictType = -1;
            GeneralLib::PoseConflictDialog();
        } else if (!d.m_leftOut.empty()) {
            d.m_failedReadPath = d.fHelpFileName;
            d.m_failedReadIdentity = platform::fileIdentity(GeneralLib::MyGetFolderItem(d.fHelpFileName));
            if (m_viewer)
                GeneralLib::PoseConflictDialog(d.leftOutReport());
        }
    }

private:
    bool hexFrom(std::int32_t version) const { return m_doc.fOldVersion >= version; }

    void readTopLevel(const xml::Element &e)
    {
        HelpDocument &d = m_doc;
        const auto named = [&e](const char *n) { return e.nameIs(QLatin1String(n)); };
        if (named("General")) {
            eachChild(e, [&](std::int32_t, const xml::Element &g) { readGeneral(g); });
        } else if (named("Topics")) {
            d.fTopicCount = boundedCount(e, HelpDocument::MaxTopics);
            noteList(LeftOut::Kind::Topics, e, "Topic", HelpDocument::MaxTopics);
            std::vector<std::int32_t> read; // in file order
            eachChild(e, [&](std::int32_t i, const xml::Element &topic) {
                if (i > HelpDocument::MaxTopics || !topic.nameIs(QLatin1String("Topic")))
                    return;
                d.readTopicFromFile(i, topic, hexFrom(3), d.m_leftOut);
                if (!m_viewer)
                    d.fTopicCondition[i] = ToolTexts::TopicCondition(topic, d.fOldVersion, d.fTopicCondition[i]);
                read.push_back(i);
            });
            holdBodiesDecoded(read);
        } else if (named("Actions")) {
            noteList(LeftOut::Kind::Actions, e, "Action", ActionSlots::MaxAction);
            d.ReadActions(e, d.fOldVersion);
        } else if (named("Tables")) {
            d.fTableCount = boundedCount(e, HelpDocument::MaxTables);
            noteList(LeftOut::Kind::Tables, e, "Table", HelpDocument::MaxTables);
            eachChild(e, [&](std::int32_t i, const xml::Element &table) {
                if (i > HelpDocument::MaxTables || !table.nameIs(QLatin1String("Table")))
                    return;
                d.fTable[i] = std::make_unique<TableRec>();
                d.fTable[i]->Init(i, 0, 0, d.fOldVersion);
                d.fTable[i]->Read(table);
            });
        } else if (named("CustomTags")) {
            // The styles have no count: their list reaches as far as its last style.
            constexpr std::int32_t styles = CustomTagSlots::LastCustomTag + 1;
            d.m_leftOut.noteList(LeftOut::Kind::CustomStyles,
                                 listReach(e, QLatin1String("CustomTag"), styles, false), styles);
            d.ReadCustomTags(e);
        } else if (const std::int32_t tool = controlBarTool(e)) {
            d.fControlBarBtns[tool] = e.GetBoolValue();
        } else if (named("PreCompiledIndexMacOS9")) {
            d.fPreCompiledIndexMacOS9 = true;
            d.fIndexMacOS9 = e.GetValue();
        } else if (named("PreCompiledIndexMacOSX")) {
            d.fPreCompiledIndexMacOSX = true;
            d.fIndexMacOSX = xml::textOf(e, hexFrom(4));
        } else if (named("PreCompiledIndexWindows")) {
            d.fPreCompiledIndexWindows = true;
            d.fIndexWindows = xml::textOf(e, hexFrom(4));
        } else if (named("PreCompiledIndexLinux")) {
            d.fPreCompiledIndexLinux = true;
            d.fIndexLinux = xml::textOf(e, hexFrom(4));
        }
    }

    // Hex bodies are held decoded, a quarter of their digits, so that the file's pages can go;
    // a document's bodies are most of its file, decoded here on the machine's cores at once.
    // `topics` are the slots just read, in file order.
    void holdBodiesDecoded(const std::vector<std::int32_t> &topics)
    {
        constexpr std::int64_t kBytesPerPiece = 2 << 20;
        std::int64_t bytes = 0;
        for (const std::int32_t i : topics)
            bytes += m_doc.fTopicBody[i].storedBytes().size();
        const auto count = std::int64_t(topics.size());
        const std::int64_t pieces = platform::piecesFor(bytes, kBytesPerPiece, 8);
        platform::sideBySide(pieces, [&](std::int64_t k) {
            ReadBehind behind;
            for (std::int64_t n = k * count / pieces; n < (k + 1) * count / pieces; ++n) {
                StoredText &body = m_doc.fTopicBody[topics[std::size_t(n)]];
                const QByteArray stored = body.storedBytes();
                if (stored.isEmpty())
                    continue;
                body = body.heldDecoded();
                behind.bodyDone(stored.constData(), stored.size(), body);
            }
        });
    }

    static std::int32_t controlBarTool(const xml::Element &e)
    {
        static const char *const tools[] = {"IncludeBack", "IncludeForward", "IncludeFind", "IncludeFont",
                                            "IncludeOpen", "IncludePrint", "IncludeAbout"};
        for (std::int32_t k = 0; k < 7; ++k) {
            if (e.nameIs(QLatin1String(tools[k])))
                return k + 1;
        }
        return 0;
    }

    void readGeneral(const xml::Element &g)
    {
        HelpDocument &d = m_doc;
        const auto named = [&g](const char *n) { return g.nameIs(QLatin1String(n)); };
        if (named("Version")) {
            d.fOldVersion = g.GetIntValue();
        } else if (named("GlobalTopicLinks")) {
            readGlobalLinks(g);
        } else if (named("Images")) {
            readImages(g);
        } else if (named("Conditionals")) {
            d.fConditionalCount = boundedCount(g, HelpDocument::MaxConditionals);
            noteList(LeftOut::Kind::Conditionals, g, "Condition", HelpDocument::MaxConditionals);
            eachChild(g, [&](std::int32_t i, const xml::Element &c) {
                if (i > HelpDocument::MaxConditionals || !c.nameIs(QLatin1String("Condition")))
                    return;
                const QString title = c.GetAttribute(QStringLiteral("Title"));
                d.fConditionalName[i] = ViewConst::HexToUnicode(title);
                if (!m_viewer)
                    d.fConditionalName[i] = ToolTexts::ConditionName(title, d.fOldVersion, d.fConditionalName[i]);
                d.fConditionalState[i] = attributeFlag(c, "State");
            });
        } else if (named("Revision")) {
            d.fRevision = GeneralLib::SaturatedAdd(g.GetIntValue(), 1);
        } else if (named("TextSize")) {
            d.fMacintoshSize = d.fWindowsSize = d.fLinuxSize = g.GetIntValue();
        } else if (named("TextFont")) {
            d.fMacintoshFont = d.fWindowsFont = d.fLinuxFont = g.GetValue();
        } else if (named("MacintoshSize")) {
            d.fMacintoshSize = g.GetIntValue();
        } else if (named("WindowsSize")) {
            d.fWindowsSize = g.GetIntValue();
        } else if (named("LinuxSize")) {
            d.fLinuxSize = g.GetIntValue();
        } else if (named("MacintoshFont")) {
            d.fMacintoshFont = g.GetValue();
        } else if (named("WindowsFont")) {
            d.fWindowsFont = g.GetValue();
        } else if (named("LinuxFont")) {
            d.fLinuxFont = g.GetValue();
        } else if (named("SaveRevisions")) {
            d.fSaveRevisions = g.GetBoolValue();
        } else if (named("ImageSizeLimit")) {
            d.fImageSizeLimit = g.GetIntValue();
        } else if (named("ShowHints")) {
            d.fShowHints = g.GetBoolValue();
        } else if (named("ExpandContentsTopics")) {
            d.fExpandContentsTopics = g.GetBoolValue();
        } else if (named("ReadOnly")) {
            d.fReadOnly = g.GetBoolValue();
            m_host.SetReadWriteState(d);
        } else if (named("NaturalTopicOrder")) {
            d.fNaturalTopicOrder = g.GetBoolValue();
        } else if (named("UnderlineLinks")) {
            d.fUnderlineLinks = g.GetBoolValue();
        } else if (named("UnderlineActions")) {
            d.fUnderlineActions = g.GetBoolValue();
        } else if (named("ParameterFile")) {
            d.fParameterFile = g.GetValue();
        } else if (named("CustomTitles")) {
            d.fCustomTitles = xml::textOf(g, hexFrom(4));
        } else if (named("OpenFullScreen")) {
            d.fOpenFullScreen = g.GetBoolValue();
        } else if (named("OpenCenter")) {
            d.fOpenCenter = g.GetBoolValue();
        } else if (named("OpenTopRight")) {
            d.fOpenTopRight = g.GetBoolValue();
        } else if (named("OpenNoResize")) {
            d.fOpenNoResize = g.GetBoolValue();
        } else if (named("OpenNoMinimize")) {
            d.fOpenNoMinimize = g.GetBoolValue();
        } else if (named("HideIndex")) {
            d.fHideIndex = g.GetBoolValue();
            m_host.setIndexButtonVisible(!d.fHideIndex);
        } else if (named("WindowHeight")) {
            d.fWindowHeight = g.GetIntValue();
        } else if (named("WindowWidth")) {
            d.fWindowWidth = g.GetIntValue();
        } else if (named("WindowTop")) {
            d.fWindowTop = g.GetIntValue();
        } else if (named("WindowLeft")) {
            d.fWindowLeft = g.GetIntValue();
        } else if (named("ContentsListWidth")) {
            moveSplitter(DocumentHost::Splitter::Contents, g.GetIntValue());
        } else if (named("IndexListWidth")) {
            moveSplitter(DocumentHost::Splitter::Index, g.GetIntValue());
        } else if (named("TopicListWidth")) {
            moveSplitter(DocumentHost::Splitter::Edit, g.GetIntValue());
        }
    }

    void noteList(LeftOut::Kind kind, const xml::Element &list, const char *item, std::int32_t last)
    {
        m_doc.m_leftOut.noteList(kind, listReach(list, QLatin1String(item), last), last);
    }

    void moveSplitter(DocumentHost::Splitter splitter, std::int32_t width)
    {
        m_host.adjustSplitter(splitter, std::int64_t(width) - m_host.splitterLeft(splitter));
    }

    void readGlobalLinks(const xml::Element &g)
    {
        HelpDocument &d = m_doc;
        d.fGlobalLinkCount = boundedCount(g, HelpDocument::MaxGlobalLinks);
        noteList(LeftOut::Kind::GlobalLinks, g, "TopicLink", HelpDocument::MaxGlobalLinks);
        eachChild(g, [&](std::int32_t i, const xml::Element &link) {
            if (i > HelpDocument::MaxGlobalLinks || !link.nameIs(QLatin1String("TopicLink")))
                return;
            eachChild(link, [&](std::int32_t, const xml::Element &part) {
                if (part.nameIs(QLatin1String("MatchingWord")))
                    d.fGlobalLinksMatchingWord[i] = part.GetValue();
                else if (part.nameIs(QLatin1String("TopicTitle")))
                    d.fGlobalLinksTopicTitle[i] = part.GetValue();
            });
            if (hexFrom(3)) {
                d.fGlobalLinksMatchingWord[i] = ViewConst::HexToUnicode(d.fGlobalLinksMatchingWord[i]);
                d.fGlobalLinksTopicTitle[i] = ViewConst::HexToUnicode(d.fGlobalLinksTopicTitle[i]);
            }
        });
    }

    void readImages(const xml::Element &g)
    {
        HelpDocument &d = m_doc;
        eachChild(g, [&](std::int32_t, const xml::Element &image) {
            if (!image.nameIs(QLatin1String("Image")))
                return;
            const std::int32_t s = attributeNumber(image, "ID");
            const bool slot = BoundedArray<QImage, HelpDocument::MaxImages>::inRange(s);
            // Slot 0 belongs to no picture: a picture without a number is not one to keep.
            if (s != 0)
                d.m_leftOut.notePicture(slot);
            if (!slot)
                return;
            d.fImageCount = std::max(d.fImageCount, s);
            d.fImageX[s] = attributeNumber(image, "X");
            d.fImageY[s] = attributeNumber(image, "Y");
            d.fImageLoading[s] = attributeFlag(image, "Background");
            // Decoded when first drawn or by the picture loader, whichever comes first: the viewer
            // starts the loader below, and its steps run in the yields of the opening under way.
            d.fImagePixelString[s] = StoredText::stored(StoredText::Form::MacRoman, image.source(), image.valueOffset(),
                                                        qsizetype(image.valueView().size()));
        });
        if (m_viewer)
            m_host.startPictureLoader(d);
    }

    HelpDocument &m_doc;
    DocumentHost &m_host;
    bool m_viewer;
};

void HelpDocument::ReadHelpFile(DocumentHost &host, FileForm form)
{
    // The reader yields, and until it ends the model is part of one document, part of another.
    const platform::DocumentBusyScope busy;
    struct Reading
    {
        explicit Reading(bool &flag) : flag(flag), before(std::exchange(flag, true)) {}
        ~Reading() { flag = before; }
        bool &flag;
        bool before;
    } const reading(m_beingRead);
    DocumentReader(*this, host, form).read();
}
