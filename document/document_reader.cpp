// Reads a help document file of any version into the model. Elements are recognised by name
// within their parent, in any order; unknown ones are skipped. Every count, position and
// picture ID from the file is bounded by the model's ranges before it is used.
#include "document/document_host.h"
#include "document/help_document.h"
#include "foundation/error_report.h"
#include "foundation/hex_unicode.h"
#include "foundation/pixel_string.h"
#include "foundation/report_boxes.h"
#include "foundation/strings.h"
#include "platform/text_compare.h"
#include "platform/yield.h"
#include "tables/table_rec.h"
#include "xml/kv_xml.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::int32_t kUnreadableFile = 10029;

QString nameOf(const TXMLNode &node) { return node.GetAttribute(QStringLiteral("Name")); }

bool is(const QString &name, QLatin1String expected) { return platform::equalsIgnoringCase(name, expected); }

std::int32_t attributeNumber(const TXMLNode &node, const char *attribute)
{
    return platform::leadingNumber(node.GetAttribute(QLatin1String(attribute)));
}

bool attributeFlag(const TXMLNode &node, const char *attribute)
{
    return platform::equalsIgnoringCase(node.GetAttribute(QLatin1String(attribute)), QLatin1String("true"));
}

// A "Count" attribute as a model count: 0 to the collection's last slot.
std::int32_t boundedCount(const TXMLNode &node, std::int32_t last)
{
    return std::clamp(attributeNumber(node, "Count"), 0, last);
}

// Visits the children of an element with their 1-based positions, yielding after each.
template <class Visit>
void eachChild(const TXMLNode &parent, Visit visit)
{
    std::int32_t position = 0;
    KvXMLRef child;
    while (parent.IterateChildren(position, child)) {
        visit(position, *child);
        platform::yield();
    }
}

} // namespace

class DocumentReader
{
public:
    DocumentReader(HelpDocument &doc, DocumentHost &host) : m_doc(doc), m_host(host) {}

    void read()
    {
        HelpDocument &d = m_doc;
        d.fOldVersion = 1;
        d.fHideIndex = false;
        m_host.setIndexButtonVisible(true);
        d.fPreCompiledIndexMacOS9 = d.fPreCompiledIndexMacOSX = d.fPreCompiledIndexWindows =
            d.fPreCompiledIndexLinux = false;

        XMLModule::gRootNode = KvXML::create(TXMLNode::DocumentRoot);
        const KvXMLRef root = XMLModule::gRootNode;
        // Read access is all a read needs: a locked file or a read-only volume still opens.
        root->ReadXMLRW(d.fHelpFileName, false);

        bool sawDocument = false;
        eachChild(*root, [&](std::int32_t, const TXMLNode &top) {
            if (is(nameOf(top), QLatin1String("Veltorine"))) {
                sawDocument = true;
                eachChild(top, [&](std::int32_t, const TXMLNode &e) { readTopLevel(e); });
            }
        });
        const bool whole = root->lastParseEnd() == TXMLNode::ParseEnd::Complete;
        root->FreeNodes();

        if (!sawDocument || !whole) {
            d.m_readFailed = true;
            GeneralConst::gErrorString = Strings::MyGetString(kUnreadableFile) + d.fHelpFileName;
            GeneralConst::gConflictType = -1;
            GeneralLib::PoseConflictDialog();
        }
    }

private:
    bool hexFrom(std::int32_t version) const { return m_doc.fOldVersion >= version; }

    void readTopLevel(const TXMLNode &e)
    {
        HelpDocument &d = m_doc;
        const QString name = nameOf(e);
        if (is(name, QLatin1String("General"))) {
            eachChild(e, [&](std::int32_t, const TXMLNode &g) { readGeneral(g); });
        } else if (is(name, QLatin1String("Topics"))) {
            d.fTopicCount = boundedCount(e, HelpDocument::MaxTopics);
            eachChild(e, [&](std::int32_t i, const TXMLNode &topic) {
                if (i > HelpDocument::MaxTopics || !is(nameOf(topic), QLatin1String("Topic")))
                    return;
                hexFrom(3) ? d.ReadTopicUnicode(i, topic) : d.ReadTopic(i, topic);
            });
        } else if (is(name, QLatin1String("Actions"))) {
            d.ReadActions(e, d.fOldVersion);
        } else if (is(name, QLatin1String("Tables"))) {
            d.fTableCount = boundedCount(e, HelpDocument::MaxTables);
            eachChild(e, [&](std::int32_t i, const TXMLNode &table) {
                if (i > HelpDocument::MaxTables || !is(nameOf(table), QLatin1String("Table")))
                    return;
                d.fTable[i] = std::make_unique<TableRec>();
                d.fTable[i]->Init(i, 0, 0, d.fOldVersion);
                d.fTable[i]->Read(table);
            });
        } else if (is(name, QLatin1String("CustomTags"))) {
            d.ReadCustomTags(e);
        } else if (const std::int32_t tool = controlBarTool(name)) {
            d.fControlBarBtns[tool] = e.GetBoolValue();
        } else if (is(name, QLatin1String("PreCompiledIndexMacOS9"))) {
            d.fPreCompiledIndexMacOS9 = true;
            d.fIndexMacOS9 = e.GetValue();
        } else if (is(name, QLatin1String("PreCompiledIndexMacOSX"))) {
            d.fPreCompiledIndexMacOSX = true;
            d.fIndexMacOSX = ViewConst::UnicodeFromHex(e.GetValue(), hexFrom(4));
        } else if (is(name, QLatin1String("PreCompiledIndexWindows"))) {
            d.fPreCompiledIndexWindows = true;
            d.fIndexWindows = ViewConst::UnicodeFromHex(e.GetValue(), hexFrom(4));
        } else if (is(name, QLatin1String("PreCompiledIndexLinux"))) {
            d.fPreCompiledIndexLinux = true;
            d.fIndexLinux = ViewConst::UnicodeFromHex(e.GetValue(), hexFrom(4));
        }
    }

    static std::int32_t controlBarTool(const QString &name)
    {
        static const char *const tools[] = {"IncludeBack", "IncludeForward", "IncludeFind", "IncludeFont",
                                            "IncludeOpen", "IncludePrint", "IncludeAbout"};
        for (std::int32_t k = 0; k < 7; ++k) {
            if (is(name, QLatin1String(tools[k])))
                return k + 1;
        }
        return 0;
    }

    void readGeneral(const TXMLNode &g)
    {
        HelpDocument &d = m_doc;
        const QString name = nameOf(g);
        const auto named = [&name](const char *n) { return is(name, QLatin1String(n)); };
        if (named("Version")) {
            d.fOldVersion = g.GetIntValue();
        } else if (named("GlobalTopicLinks")) {
            readGlobalLinks(g);
        } else if (named("Images")) {
            readImages(g);
        } else if (named("Conditionals")) {
            d.fConditionalCount = boundedCount(g, HelpDocument::MaxConditionals);
            eachChild(g, [&](std::int32_t i, const TXMLNode &c) {
                if (i > HelpDocument::MaxConditionals || !is(nameOf(c), QLatin1String("Condition")))
                    return;
                d.fConditionalName[i] = ViewConst::HexToUnicode(c.GetAttribute(QStringLiteral("Title")));
                d.fConditionalState[i] = attributeFlag(c, "State");
            });
        } else if (named("Revision")) {
            const std::int32_t stored = g.GetIntValue();
            d.fRevision = stored < std::numeric_limits<std::int32_t>::max() ? stored + 1 : stored;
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
            d.fCustomTitles = ViewConst::UnicodeFromHex(g.GetValue(), hexFrom(4));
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

    // The step from the splitter's place to a width read from the file can pass 32 bits; it
    // is cut to what a step holds.
    void moveSplitter(DocumentHost::Splitter splitter, std::int32_t width)
    {
        const std::int64_t delta = std::int64_t(width) - m_host.splitterLeft(splitter);
        m_host.adjustSplitter(splitter, static_cast<std::int32_t>(std::clamp<std::int64_t>(
                                            delta, std::numeric_limits<std::int32_t>::min(),
                                            std::numeric_limits<std::int32_t>::max())));
    }

    void readGlobalLinks(const TXMLNode &g)
    {
        HelpDocument &d = m_doc;
        d.fGlobalLinkCount = boundedCount(g, HelpDocument::MaxGlobalLinks);
        eachChild(g, [&](std::int32_t i, const TXMLNode &link) {
            if (i > HelpDocument::MaxGlobalLinks || !is(nameOf(link), QLatin1String("TopicLink")))
                return;
            eachChild(link, [&](std::int32_t, const TXMLNode &part) {
                if (is(nameOf(part), QLatin1String("MatchingWord")))
                    d.fGlobalLinksMatchingWord[i] = part.GetValue();
                else if (is(nameOf(part), QLatin1String("TopicTitle")))
                    d.fGlobalLinksTopicTitle[i] = part.GetValue();
            });
            if (hexFrom(3)) {
                d.fGlobalLinksMatchingWord[i] = ViewConst::HexToUnicode(d.fGlobalLinksMatchingWord[i]);
                d.fGlobalLinksTopicTitle[i] = ViewConst::HexToUnicode(d.fGlobalLinksTopicTitle[i]);
            }
        });
    }

    void readImages(const TXMLNode &g)
    {
        HelpDocument &d = m_doc;
        eachChild(g, [&](std::int32_t, const TXMLNode &image) {
            if (!is(nameOf(image), QLatin1String("Image")))
                return;
            const std::int32_t s = attributeNumber(image, "ID");
            if (!BoundedArray<QImage, HelpDocument::MaxImages>::inRange(s))
                return;
            d.fImageCount = std::max(d.fImageCount, s);
            d.fImageX[s] = attributeNumber(image, "X");
            d.fImageY[s] = attributeNumber(image, "Y");
            d.fImageLoading[s] = attributeFlag(image, "Background");
            d.fImagePixelString[s] = image.GetValue();
            if (!d.fImageLoading[s])
                d.fImage[s] = ViewConst::PixelStringToPicture(d.fImageX[s], d.fImageY[s], d.fImagePixelString[s]);
        });
        m_host.startPictureLoader(d);
    }

    HelpDocument &m_doc;
    DocumentHost &m_host;
};

void HelpDocument::ReadHelpFile(DocumentHost &host)
{
    DocumentReader(*this, host).read();
}
