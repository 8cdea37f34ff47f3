#pragma once

#include "actions/action_slots.h"
#include "document/document_writer.h"
#include "document/left_out.h"
#include "document/stored_text.h"
#include "foundation/bounded_array.h"
#include "foundation/lazy_cells.h"
#include "platform/file_operations.h"
#include "styles/custom_tag_slots.h"
#include "tables/table_rec.h"

#include <QImage>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

class DocumentHost;

// The one open help document: parallel arrays with 1-based slots (slot 0 is scratch for
// topics, the header style for custom tags) and a count per collection. Allocate it on the
// heap only: it holds thousands of topic cells.
class HelpDocument : public ActionSlots, public CustomTagSlots
{
public:
    static constexpr std::int32_t MaxTopics = 2500;
    static constexpr std::int32_t MaxTopicCells = 50;
    static constexpr std::int32_t MaxGlobalLinks = 2500;
    static constexpr std::int32_t MaxImages = 500;
    static constexpr std::int32_t MaxConditionals = 40;
    static constexpr std::int32_t MaxConditionTerms = 100;
    static constexpr std::int32_t MaxParameters = 1000;
    static constexpr std::int32_t MaxTables = 1000;
    static constexpr std::int32_t ControlBarTools = 7;

    // The elements of the largest document the model can hold, every collection full: the
    // document element; "General" with its version, collections and 35 plain settings;
    // topics with every link and keyword cell; actions; tables of full rows; custom tags; the
    // control-bar tools and the four pre-compiled indexes.
    static constexpr std::int64_t LargestDocumentElements =
        1 + (1 + 1 + (1 + std::int64_t(MaxGlobalLinks) * 3) + (1 + MaxImages) + (1 + MaxConditionals) + 35) +
        (1 + std::int64_t(MaxTopics) * (1 + 6 + (1 + MaxTopicCells * 3) + (1 + MaxTopicCells))) +
        ActionSlots::MaxActionElements + (1 + MaxTables * TableRec::MaxElements) +
        CustomTagSlots::MaxCustomTagElements + ControlBarTools + 4;
    // A file with more elements than twice that is not a help document, and is not read.
    static constexpr std::int64_t MaxFileElements = 2 * LargestDocumentElements;

    template <class T>
    using TopicArray = BoundedArray<T, MaxTopics>;
    template <class T>
    using CellRow = LazyCells<T, MaxTopicCells>;
    template <class T>
    using TopicCells = BoundedArray<CellRow<T>, MaxTopics>;

    HelpDocument();
    ~HelpDocument();
    HelpDocument(const HelpDocument &) = delete;
    HelpDocument &operator=(const HelpDocument &) = delete;

    // Which program's form of the file a read or write follows. The tools' form decodes no
    // pictures and reports nothing (the tool's window says what went wrong); it writes the
    // plain version-4 document: CR line ends, no view state, no pre-compiled indexes, no
    // revision copy.
    enum class FileForm { Viewer, Tool };

    // Opening and storing (document_reader.cpp, document_writer.cpp, init_help_file.cpp)
    void InitHelpFile(DocumentHost &host);
    void ReadHelpFile(DocumentHost &host, FileForm form = FileForm::Viewer);
    // Whether a failed write is reported (the viewer's form only): the write of an unchanged
    // document loses nothing when it fails, and may fail silently.
    enum class Failure { Reported, Silent };
    // Whether a document that nothing changed since its file was last read or written (what
    // the window stores with it, its splits, included) is written again. A road that leaves
    // the document skips it: the file may hold another program's change since.
    enum class Unchanged { Written, Skipped };
    // False when the file was not written; true also when an unchanged document was skipped.
    bool WriteHelpFile(DocumentHost &host, FileForm form = FileForm::Viewer, Failure failure = Failure::Reported,
                       Unchanged unchanged = Unchanged::Written);
    // The document as it now stands, with the window's state, is the one its file holds: it
    // is taken once a read has ended and the window has shown the document.
    void noteStored(DocumentHost &host);
    void SaveRevisions();
    void ReadTopic(std::int32_t i, const xml::Element &topic);
    void ReadTopicUnicode(std::int32_t i, const xml::Element &topic);
    // A topic as a reader of files takes it: a cell list that reaches beyond the model's
    // ranges is noted in `leftOut`.
    void readTopicFromFile(std::int32_t i, const xml::Element &topic, bool isHex, LeftOut &leftOut);

    // The values the main window gives the document settings when it opens, before the first
    // document is read; the window's geometry comes from the host.
    void SetOpeningDefaults(DocumentHost &host);

    // Links (links.cpp)
    std::int32_t HasLocalTopicLink(std::int32_t t, const QString &words, QString &target) const;
    std::int32_t HasGlobalTopicLink(const QString &words, QString &target) const;
    // The first topic whose title equals `title` ignoring case, 0 when none.
    std::int32_t GetTopicIndex(const QString &title) const;

    // The number of picture slots 1 to fImageCount holding a pixel string.
    std::int32_t GetImageCount() const;

    // Slot `to` becomes a copy of topic `from` (every topic array and cell); slot 0 is scratch.
    void CopyTopic(std::int32_t to, std::int32_t from);

    // The slot's picture to draw: a picture not marked for background loading is decoded
    // here when it has not been yet; one marked is null until the loader has it. Null outside
    // the slots.
    const QImage &picture(std::int32_t id) const;
    // A pixel string that gave no picture is not decoded again, nor its failure told again,
    // until the slot holds another one.
    bool pictureFailed(std::int32_t id) const;
    void notePictureFailed(std::int32_t id) const;

    // A document that failed to read is never written back over the file it came from;
    // writing it anywhere else (Save As) loses nothing and is allowed.
    bool readFailed() const { return m_readFailed; }
    // A file that goes beyond the model's ranges is read as far as it fits: the document holds
    // less than its file, so, like a document that failed to read, it is never written back
    // over that file.
    bool beyondRanges() const { return !m_leftOut.empty(); }
    // What was left out, each kind with the file's number and the number kept, and the path.
    QString leftOutReport() const { return m_leftOut.report(m_failedReadPath); }
    // Whether the path reaches the file this document failed to read, or read only in part:
    // its path, or any path to that same file on disk.
    bool isUnreadFile(const QString &path) const;
    // While the file is being read into the model: the model is not yet the document.
    bool isBeingRead() const { return m_beingRead; }
    // Each reset starts a new generation: work started for one document never stores into
    // the next one.
    std::uint64_t generation() const { return m_generation; }

    // Topics
    std::int32_t fTopicCount = 0;
    TopicArray<QString> fTopicTitle;
    TopicArray<QString> fTopicID;
    TopicArray<std::int32_t> fTopicLevel;
    TopicArray<bool> fTopicExpanded;
    TopicArray<StoredText> fTopicBody;
    TopicArray<QString> fTopicCondition;
    TopicArray<bool> fTopicState;
    TopicCells<QString> fTopicKeywords;
    TopicCells<QString> fTopicLinksMatchingWord;
    TopicCells<QString> fTopicLinksTopicTitle;
    TopicCells<bool> fTopicLinksIsUsed;

    // Global links
    std::int32_t fGlobalLinkCount = 0;
    BoundedArray<QString, MaxGlobalLinks> fGlobalLinksMatchingWord;
    BoundedArray<QString, MaxGlobalLinks> fGlobalLinksTopicTitle;
    BoundedArray<bool, MaxGlobalLinks> fGlobalLinksIsused;

    // Pictures: fImageCount is the highest slot in use. fImage holds a slot's pixel string
    // decoded once it is: by the picture loader, or by picture() when first drawn.
    std::int32_t fImageCount = 0;
    mutable BoundedArray<QImage, MaxImages> fImage;
    BoundedArray<std::int32_t, MaxImages> fImageX;
    BoundedArray<std::int32_t, MaxImages> fImageY;
    BoundedArray<StoredText, MaxImages> fImagePixelString;
    BoundedArray<bool, MaxImages> fImageLoading;

    // Conditionals and the working storage of condition evaluation
    std::int32_t fConditionalCount = 0;
    BoundedArray<QString, MaxConditionals> fConditionalName;
    BoundedArray<bool, MaxConditionals> fConditionalState;
    std::int32_t fConditionTermCount = 0;
    BoundedArray<std::int32_t, MaxConditionTerms> fConditionTerm;

    // Parameters of the installation's parameter file (never stored in the document)
    std::int32_t fParameterCount = 0;
    BoundedArray<QString, MaxParameters> fParameterNames;
    BoundedArray<QString, MaxParameters> fParameterValues;

    // Tables
    std::int32_t fTableCount = 0;
    BoundedArray<std::unique_ptr<TableRec>, MaxTables> fTable;

    // Control-bar tools 1 to 7
    BoundedArray<bool, ControlBarTools> fControlBarBtns;

    // Document settings and state
    QString fHelpFileName;
    std::int32_t fOldVersion = 0;
    std::int32_t fRevision = 0;
    bool fModified = false;
    bool fReadOnly = false;
    bool fSaveRevisions = false;
    bool fShowHints = false;
    bool fExpandContentsTopics = false;
    bool fNaturalTopicOrder = false;
    bool fUnderlineLinks = false;
    bool fUnderlineActions = false;
    std::int32_t fImageSizeLimit = 0;
    QString fParameterFile;
    QString fCustomTitles;
    QString fMacintoshFont;
    std::int32_t fMacintoshSize = 0;
    QString fWindowsFont;
    std::int32_t fWindowsSize = 0;
    QString fLinuxFont;
    std::int32_t fLinuxSize = 0;
    std::int32_t fWindowHeight = 0;
    std::int32_t fWindowWidth = 0;
    std::int32_t fWindowTop = 0;
    std::int32_t fWindowLeft = 0;
    bool fOpenFullScreen = false;
    bool fOpenCenter = false;
    bool fOpenTopRight = false;
    bool fOpenNoResize = false;
    bool fOpenNoMinimize = false;
    bool fHideIndex = false;
    bool fPreCompiledIndexMacOS9 = false;
    bool fPreCompiledIndexMacOSX = false;
    bool fPreCompiledIndexWindows = false;
    bool fPreCompiledIndexLinux = false;
    QString fIndexMacOS9;
    QString fIndexMacOSX;
    QString fIndexWindows;
    QString fIndexLinux;

private:
    friend class DocumentReader;
    bool m_beingRead = false;
    bool m_readFailed = false;
    LeftOut m_leftOut;
    // The file that failed to read or was read only in part.
    QString m_failedReadPath;
    // Where the unread file lay on disk when the read failed; none when it could not be found.
    std::optional<platform::FileIdentity> m_failedReadIdentity;
    // The print of the document as its file held it when last read or written by the viewer;
    // none while unknown, and a write is then never skipped.
    std::optional<DocumentFingerprint> m_storedPrint;
    DocumentFingerprint currentPrint(DocumentHost &host);
    std::uint64_t m_generation = 0;
    // The size and string length of each slot's picture that failed to decode; -1 for none.
    struct PictureAttempt
    {
        std::int32_t x = 0;
        std::int32_t y = 0;
        qsizetype length = -1;
    };
    mutable BoundedArray<PictureAttempt, MaxImages> m_failedPicture;
};
