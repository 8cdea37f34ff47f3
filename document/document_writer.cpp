// Writes the model as a help document file (version 4), byte for byte in the format's
// layout. The new file replaces the old one only once it is completely written; a
// revision copy is made from the old file first. A file that already holds the document, the
// revision number aside, is left as it is.
#include "document/document_writer.h"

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
#include "foundation/write_refusal.h"
#include "platform/binary_stream.h"
#include "platform/deferred_requests.h"
#include "platform/file_kind.h"
#include "platform/mac_roman.h"
#include "platform/message_box.h"
#include "platform/safe_file_write.h"
#include "platform/yield.h"
#include "tables/table_rec.h"
#include "xml/kv_xml.h"
#include "xml/stream_writer.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>

namespace {

constexpr std::int32_t kUnreadableFile = 10029;
constexpr std::int32_t kVersion = 4;

QString hex(const QString &text) { return ViewConst::UnicodeToHex(text); }

// Room for the whole file at once: the topics' and pictures' texts are most of it.
qsizetype expectedFileSize(const HelpDocument &d)
{
    qsizetype size = 1 << 20;
    for (std::int32_t i = 1; i <= d.fTopicCount; ++i)
        size += 4 * (d.fTopicBody[i].size() + d.fTopicTitle[i].size()) + 2048;
    for (std::int32_t k = 1; k <= std::min(d.fImageCount, HelpDocument::MaxImages); ++k)
        size += d.fImagePixelString[k].size() + 64;
    return size;
}

// Message 346 with the path, or the permission message for a file this user may not write.
void reportUnwritable(const QString &path, platform::SafeWriteResult result = platform::SafeWriteResult::NotCreated)
{
    GeneralConst::gErrorString = result == platform::SafeWriteResult::NotPermitted
                                     ? GeneralLib::WritePermissionDeniedText(path)
                                     : GeneralLib::CannotCreateFileText(path);
    GeneralConst::gConflictType = -1;
    GeneralLib::PoseConflictDialog();
}

QByteArray fileBytes(const platform::FolderItem &item)
{
    const auto stream = platform::BinaryStream::open(item, platform::BinaryStream::Mode::Read);
    return stream ? stream->readAll() : QByteArray();
}

// Writes the document element by element in the store's layout, straight into the file's
// bytes. The records with writers of their own (actions, tables, custom tags) are built as
// small trees one at a time and written in their place.
class DocumentWriter
{
public:
    DocumentWriter(HelpDocument &doc, DocumentHost &host, xml::StreamWriter &out, bool viewer)
        : m_doc(doc), m_host(host), m_out(out), m_viewer(viewer)
    {
    }

    void write()
    {
        writeStored();
        finish();
    }

    // All but the pre-compiled indexes and the document's end: what a print covers.
    void writeStored()
    {
        m_out.start(L("Veltorine"));
        m_out.start(L("General"));
        writeGeneral();
        m_out.end();
        writeTopics();
        {
            KvXML holder;
            m_doc.WriteActions(holder);
            m_out.node(*holder.childAt(1));
        }
        m_out.start(L("Tables"));
        m_out.attribute(L("Count"), m_doc.fTableCount);
        for (std::int32_t k = 1; k <= m_doc.fTableCount; ++k) {
            KvXML holder;
            if (m_doc.fTable[k]) {
                m_doc.fTable[k]->Write(holder);
            } else {
                // A slot without a record is written as a free table, so the tables after
                // it keep their numbers when the file is read again.
                TableRec freeSlot;
                freeSlot.Init(k, 0, 0, kVersion);
                freeSlot.fTitle.clear();
                freeSlot.Write(holder);
            }
            m_out.node(*holder.childAt(1));
            platform::yield();
        }
        m_out.end();
        {
            KvXML holder;
            m_doc.WriteCustomTags(holder);
            m_out.node(*holder.childAt(1));
        }
        static const char *const tools[] = {"IncludeBack", "IncludeForward", "IncludeFind", "IncludeFont",
                                            "IncludeOpen", "IncludePrint", "IncludeAbout"};
        for (std::int32_t k = 1; k <= HelpDocument::ControlBarTools; ++k)
            m_out.flag(L(tools[k - 1]), m_doc.fControlBarBtns[k]);
    }

    void finish()
    {
        if (m_viewer) {
            writeIndex(m_doc.fPreCompiledIndexMacOSX, -10, "PreCompiledIndexMacOSX");
            writeIndex(m_doc.fPreCompiledIndexWindows, -12, "PreCompiledIndexWindows");
            writeIndex(m_doc.fPreCompiledIndexLinux, -13, "PreCompiledIndexLinux");
        }
        m_out.end();
    }

private:
    static QLatin1String L(const char *name) { return QLatin1String(name); }

    void writeGeneral()
    {
        HelpDocument &d = m_doc;
        xml::StreamWriter &out = m_out;
        out.number(L("Version"), kVersion);

        out.start(L("GlobalTopicLinks"));
        out.attribute(L("Count"), d.fGlobalLinkCount);
        for (std::int32_t k = 1; k <= d.fGlobalLinkCount; ++k) {
            out.start(L("TopicLink"));
            out.hexText(L("MatchingWord"), d.fGlobalLinksMatchingWord[k]);
            out.hexText(L("TopicTitle"), d.fGlobalLinksTopicTitle[k]);
            out.end();
        }
        out.end();

        out.start(L("Images"));
        out.attribute(L("Count"), d.GetImageCount());
        for (std::int32_t k = 1; k <= std::min(d.fImageCount, HelpDocument::MaxImages); ++k) {
            if (!d.fImagePixelString[k].isEmpty()) {
                out.start(L("Image"));
                out.attribute(L("ID"), k);
                out.attribute(L("X"), d.fImageX[k]);
                out.attribute(L("Y"), d.fImageY[k]);
                out.attribute(L("Background"), ViewConst::TrueOrFalse(d.fImageLoading[k]));
                const StoredText &pixels = d.fImagePixelString[k];
                if (pixels.form() == StoredText::Form::MacRoman)
                    out.storedValue(pixels.storedBytes()); // decoded and encoded again, the same bytes
                else
                    out.value(pixels.text());
                out.end();
            }
            platform::yield();
        }
        out.end();

        out.start(L("Conditionals"));
        out.attribute(L("Count"), d.fConditionalCount);
        for (std::int32_t k = 1; k <= d.fConditionalCount; ++k) {
            out.start(L("Condition"));
            // The tools hold conditions as the file stores them.
            out.attribute(L("Title"), m_viewer ? hex(d.fConditionalName[k]) : d.fConditionalName[k]);
            out.attribute(L("State"), ViewConst::TrueOrFalse(d.fConditionalState[k]));
            out.end();
        }
        out.end();

        out.number(L("Revision"), d.fRevision);
        out.number(L("MacintoshSize"), d.fMacintoshSize);
        out.text(L("MacintoshFont"), d.fMacintoshFont);
        out.number(L("WindowsSize"), d.fWindowsSize);
        out.text(L("WindowsFont"), d.fWindowsFont);
        out.number(L("LinuxSize"), d.fLinuxSize);
        out.text(L("LinuxFont"), d.fLinuxFont);
        out.flag(L("SaveRevisions"), d.fSaveRevisions);
        out.number(L("ImageSizeLimit"), d.fImageSizeLimit);
        out.flag(L("ShowHints"), d.fShowHints);
        out.flag(L("ExpandContentsTopics"), d.fExpandContentsTopics);
        out.flag(L("ReadOnly"), d.fReadOnly);
        out.flag(L("NaturalTopicOrder"), d.fNaturalTopicOrder);
        out.flag(L("UnderlineLinks"), d.fUnderlineLinks);
        out.flag(L("UnderlineActions"), d.fUnderlineActions);
        out.text(L("ParameterFile"), d.fParameterFile);
        out.hexText(L("CustomTitles"), d.fCustomTitles);
        out.flag(L("OpenFullScreen"), d.fOpenFullScreen);
        out.flag(L("OpenCenter"), d.fOpenCenter);
        out.flag(L("OpenTopRight"), d.fOpenTopRight);
        out.flag(L("OpenNoResize"), d.fOpenNoResize);
        out.flag(L("OpenNoMinimize"), d.fOpenNoMinimize);
        out.flag(L("HideIndex"), d.fHideIndex);
        out.number(L("WindowHeight"), d.fWindowHeight);
        out.number(L("WindowWidth"), d.fWindowWidth);
        out.number(L("WindowTop"), d.fWindowTop);
        out.number(L("WindowLeft"), d.fWindowLeft);
        if (!m_viewer)
            return;
        out.number(L("ContentsListWidth"), m_host.splitterLeft(DocumentHost::Splitter::Contents));
        out.number(L("IndexListWidth"), m_host.splitterLeft(DocumentHost::Splitter::Index));
        out.number(L("TopicListWidth"), m_host.splitterLeft(DocumentHost::Splitter::Edit));
    }

    // The cells in use: up to the first empty one.
    static std::int32_t cellsInUse(const HelpDocument::CellRow<QString> &cells)
    {
        std::int32_t n = 0;
        while (n < HelpDocument::MaxTopicCells && !cells[n + 1].isEmpty())
            ++n;
        return n;
    }

    void writeTopics()
    {
        HelpDocument &d = m_doc;
        xml::StreamWriter &out = m_out;
        out.start(L("Topics"));
        out.attribute(L("Count"), d.fTopicCount);
        for (std::int32_t i = 1; i <= d.fTopicCount; ++i) {
            out.start(L("Topic"));
            out.hexText(L("Title"), d.fTopicTitle[i]);
            if (m_viewer)
                out.hexText(L("Condition"), d.fTopicCondition[i]);
            else
                out.text(L("Condition"), d.fTopicCondition[i]);
            out.text(L("ID"), d.fTopicID[i]);
            out.number(L("Level"), d.fTopicLevel[i]);
            out.flag(L("Expanded"), d.fTopicExpanded[i]);
            writeBody(d.fTopicBody[i]);

            const std::int32_t links = cellsInUse(d.fTopicLinksMatchingWord[i]);
            out.start(L("TopicLinks"));
            out.attribute(L("Count"), links);
            for (std::int32_t j = 1; j <= links; ++j) {
                out.start(L("TopicLink"));
                out.hexText(L("MatchingWord"), d.fTopicLinksMatchingWord[i][j]);
                out.hexText(L("TopicTitle"), d.fTopicLinksTopicTitle[i][j]);
                out.end();
            }
            out.end();

            const std::int32_t keywords = cellsInUse(d.fTopicKeywords[i]);
            out.start(L("Keywords"));
            out.attribute(L("Count"), keywords);
            for (std::int32_t j = 1; j <= keywords; ++j)
                out.hexText(L("Keyword"), d.fTopicKeywords[i][j]);
            out.end();
            out.end();
        }
        out.end();
    }

    // A body still as the file stored it goes back as it was when that is what encoding its
    // text gives; any other form is encoded.
    void writeBody(const StoredText &body)
    {
        if (body.form() == StoredText::Form::HexUnicode) {
            const QByteArray digits = body.storedBytes();
            if (isEncoderOutput(digits)) {
                m_out.hexDigits(L("Body"), digits);
                return;
            }
        }
        m_out.hexText(L("Body"), body.text());
    }

    static bool isEncoderOutput(const QByteArray &digits)
    {
        if (digits.isEmpty() || digits.size() % 4 != 0)
            return false;
        for (const char c : digits) {
            if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')))
                return false;
        }
        return true;
    }

    void writeIndex(bool wanted, std::int32_t platformCode, const char *name)
    {
        if (wanted)
            m_out.hexText(L(name), m_host.GetPreCompiledIndex(m_doc, platformCode));
    }

    HelpDocument &m_doc;
    DocumentHost &m_host;
    xml::StreamWriter &m_out;
    bool m_viewer;
};

// Whether the file already holds this document text but for the number in the Revision
// element and the line-ending convention, both of which the reader takes alike: writing it
// would then change nothing the reader sees but that number. Only a regular file is read, and
// only when its size leaves room for no more than that.
bool holdsSameDocument(const platform::FolderItem &item, const QByteArray &text)
{
    static const QByteArray open("<Revision>");
    static const QByteArray close("</Revision>");
    const qsizetype start = text.indexOf(open);
    const qsizetype end = start < 0 ? -1 : text.indexOf(close, start);
    if (end < 0 || platform::fileKind(item.posixPath()) != platform::FileKind::Regular)
        return false;
    const auto stream = platform::BinaryStream::open(item, platform::BinaryStream::Mode::Read);
    constexpr qint64 kLongestNumber = 11; // "-2147483648"
    // CR LF line ends at most double the breaks.
    if (!stream || stream->length() < qint64(text.size()) - kLongestNumber ||
        stream->length() > 2 * qint64(text.size()) + kLongestNumber)
        return false;
    QByteArray file = stream->readAll();
    file.replace("\r\n", "\r").replace('\n', '\r');
    const QByteArrayView head(text.constData(), start + open.size());
    const QByteArrayView tail = QByteArrayView(text).sliced(end);
    if (file.size() < head.size() + tail.size() || !file.startsWith(head) || !file.endsWith(tail))
        return false;
    const QByteArrayView number = QByteArrayView(file).sliced(head.size(), file.size() - head.size() - tail.size());
    return !number.isEmpty() && number.size() <= kLongestNumber &&
           std::all_of(number.begin(), number.end(), [](char c) { return (c >= '0' && c <= '9') || c == '-'; });
}

// Folds the bytes into the hash eight at a time, each step a bijection of the hash: fast on
// the largest document, and no protection against made collisions, nor meant as one. The
// bytes may come in pieces: the hash is that of the pieces joined.
class PrintHash
{
public:
    explicit PrintHash(std::uint64_t seed) : m_hash(seed) {}

    void add(QByteArrayView bytes)
    {
        m_size += bytes.size();
        const char *p = bytes.data();
        qsizetype n = bytes.size();
        if (m_carried > 0) {
            const qsizetype taken = std::min<qsizetype>(n, 8 - m_carried);
            std::memcpy(m_carry + m_carried, p, std::size_t(taken));
            m_carried += int(taken);
            p += taken;
            n -= taken;
            if (m_carried < 8)
                return;
            fold(m_carry);
            m_carried = 0;
        }
        for (; n >= 8; p += 8, n -= 8)
            fold(p);
        std::memcpy(m_carry, p, std::size_t(n));
        m_carried = int(n);
    }

    DocumentFingerprint result() const
    {
        std::uint64_t hash = m_hash;
        for (int i = 0; i < m_carried; ++i)
            hash = (std::rotl(hash, 23) ^ std::uint8_t(m_carry[i])) * kOdd;
        return {m_size, hash};
    }

private:
    static constexpr std::uint64_t kOdd = 0x9E3779B97F4A7C15ull;

    void fold(const char *p)
    {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        m_hash = (std::rotl(m_hash, 23) ^ word) * kOdd;
    }

    std::uint64_t m_hash;
    qsizetype m_size = 0;
    char m_carry[8] = {};
    int m_carried = 0;
};

// The print of the stored part of a viewer document (DocumentWriter::writeStored), the number
// in its Revision element aside, with the switches of the indexes that follow it; fed the
// stored bytes in the pieces a StreamWriter hands over, none of which cuts a leaf.
class StoredPrint
{
public:
    explicit StoredPrint(const HelpDocument &d)
        : m_hash((d.fPreCompiledIndexMacOSX ? 1u : 0u) | (d.fPreCompiledIndexWindows ? 2u : 0u) |
                 (d.fPreCompiledIndexLinux ? 4u : 0u))
    {
    }

    void add(QByteArrayView piece)
    {
        if (!m_revisionPassed) {
            static const QByteArray open("<Revision>");
            static const QByteArray close("</Revision>");
            const qsizetype start = piece.indexOf(open);
            const qsizetype end = start < 0 ? -1 : piece.indexOf(close, start);
            if (end >= 0) {
                m_hash.add(piece.first(start + open.size()));
                piece = piece.sliced(end);
                m_revisionPassed = true;
            }
        }
        m_hash.add(piece);
    }

    DocumentFingerprint result() const { return m_hash.result(); }

private:
    PrintHash m_hash;
    bool m_revisionPassed = false;
};

DocumentFingerprint printOf(QByteArrayView stored, const HelpDocument &d)
{
    StoredPrint print(d);
    print.add(stored);
    return print.result();
}

} // namespace

// The print of what the viewer's writer would store now, hashed as it is written: the
// whole text is never held.
DocumentFingerprint HelpDocument::currentPrint(DocumentHost &host)
{
    StoredPrint print(*this);
    xml::StreamWriter out([&print](QByteArrayView piece) { print.add(piece); });
    DocumentWriter(*this, host, out, true).writeStored();
    out.flush();
    return print.result();
}

void HelpDocument::noteStored(DocumentHost &host)
{
    const platform::DocumentBusyScope busy;
    // What a write stores first, so that the print is of what a write would store.
    host.SaveTopic(*this);
    host.SaveGlobalTopicLinks(*this);
    m_storedPrint = currentPrint(host);
}

bool HelpDocument::isUnreadFile(const QString &path) const
{
    if (!m_readFailed && m_leftOut.empty())
        return false;
    const platform::FolderItem item = GeneralLib::MyGetFolderItem(path);
    if (item.isSameFile(GeneralLib::MyGetFolderItem(m_failedReadPath)))
        return true;
    // The unread file may have been moved or linked elsewhere since.
    return m_failedReadIdentity && platform::fileIdentity(item) == m_failedReadIdentity;
}

bool HelpDocument::WriteHelpFile(DocumentHost &host, FileForm form, Failure failure, Unchanged unchanged)
{
    // Part of the file, written over the whole of it, would lose the rest for good.
    if (m_beingRead)
        return false;
    // The writer yields: nothing may change or replace the model it writes meanwhile.
    const platform::DocumentBusyScope busy;
    const bool viewer = form == FileForm::Viewer;
    if (viewer) {
        host.SaveTopic(*this);
        host.SaveGlobalTopicLinks(*this);
    }
    const bool reported = viewer && failure == Failure::Reported;
    // The indexes are not built, nor the file looked at, nor the file's text held, for a
    // document the road only leaves.
    if (unchanged == Unchanged::Skipped && viewer && m_storedPrint && currentPrint(host) == m_storedPrint)
        return true;

    // No tree is left behind from an earlier read or write.
    XMLModule::gRootNode = KvXML::create(TXMLNode::DocumentRoot);
    xml::StreamWriter out(expectedFileSize(*this));
    DocumentWriter writer(*this, host, out, viewer);
    writer.writeStored();
    const std::optional<DocumentFingerprint> print =
        viewer ? std::optional(printOf(out.written(), *this)) : std::nullopt;

    // What was read of an unreadable file, or of one beyond the model's ranges, is not the
    // whole document: writing it there would lose the rest for good.
    if (isUnreadFile(fHelpFileName)) {
        if (!reported)
            return false;
        GeneralConst::gErrorString = (m_readFailed ? Strings::MyGetString(kUnreadableFile) +
                                                         ViewConst::UserPath(fHelpFileName)
                                                   : leftOutReport()) +
                                     QStringLiteral("\r\rUse Save As to keep your changes in another file.");
        GeneralConst::gConflictType = -1;
        GeneralLib::PoseConflictDialog();
        return false;
    }

    writer.finish();
    qsizetype lost = 0;
    const QByteArray text = out.take(&lost);

    const QByteArray bytes = viewer ? GeneralLib::ConvertFromCR(text, AppString::gAppOptions.XMLLineEndings) : text;
    const platform::FolderItem item = GeneralLib::MyGetFolderItem(fHelpFileName);
    if (item.isNull()) {
        if (reported)
            reportUnwritable(fHelpFileName);
        return false;
    }
    // Looking at a document marks it changed; rewriting it then would only count up its
    // revision and copy it, and on a file that may not be written say so for nothing.
    if (holdsSameDocument(item, text)) {
        m_storedPrint = print;
        return true;
    }
    // A file that may not be replaced is not copied as a revision either, nor even read.
    if (const auto refusal = platform::refusedWrite(item)) {
        if (reported)
            reportUnwritable(fHelpFileName, *refusal);
        return false;
    }
    if (viewer)
        SaveRevisions();
    if (const auto result = platform::writeFileReplacing(item, bytes); result != platform::SafeWriteResult::Written) {
        if (reported)
            reportUnwritable(fHelpFileName, result);
        return false;
    }
    m_storedPrint = print;
    if (lost > 0)
        platform::messageBox(QStringLiteral("Some characters of font names, topic IDs, tag names or colours cannot be "
                                            "stored in a help document and were written as \"?\"."));
    return true;
}

void HelpDocument::SaveRevisions()
{
    // Only a document that may be written has its revisions copied, and only from a regular file:
    // a FIFO or device would never give an end.
    const platform::FolderItem current = GeneralLib::MyGetFolderItem(fHelpFileName);
    if (!fSaveRevisions || platform::refusedWrite(current))
        return;
    QString folder = ViewConst::ExtractFilePath(fHelpFileName);
    if (folder.isEmpty())
        folder = ViewConst::GetApplicationPath();
    folder += QStringLiteral("Revisions");
    ViewConst::ForceDirectories(folder, false);
    const QString target = folder + ViewConst::GetPathSeparator() + ViewConst::ExtractFileName(fHelpFileName) +
                           QLatin1Char('#') + QString::number(fRevision);
    // A copy, not a move: the document file stays in place until its replacement is complete.
    if (platform::fileKind(current.posixPath()) == platform::FileKind::Regular)
        platform::writeFileReplacing(GeneralLib::MyGetFolderItem(target), fileBytes(current));
    fRevision = GeneralLib::SaturatedAdd(fRevision, 1);
}
