/*
 * Exercises reading and writing XML trees as files on a temporary disk, including line endings,
 * failures and the password envelope. In memory the text breaks its lines with CR; writing
 * converts it to a convention, and reading converts it back before parsing and keeps the parsed
 * text in fStr. Tests send sampleRoot through a write form and compare bytes with golden files, or
 * read bytes into an emptyRoot and compare tree dumps. The preferences in AppString::gAppOptions
 * are global and steer many of these calls, so the fixture resets them before each of its tests.
 */
#include "foundation/app_string.h"
#include "platform/binary_stream.h"
#include "foundation/line_break.h"
#include "tests/support/answered_boxes.h"
#include "tests/support/file_kinds.h"
#include "tests/support/temp_volume.h"
#include "xml/kv_xml.h"
#include "xml/password_envelope.h"
#include "xml_tree_dump.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <functional>

namespace {

using platform::BinaryStream;
using platform::StreamFault;

// The folder is found relative to this source file, so the sources must be in place when the tests
// run. A file that cannot be opened gives an empty array, just as an empty file would.
QByteArray golden(const QString &name)
{
    QFile file(QFileInfo(QStringLiteral(__FILE__)).absolutePath() + "/../data/xml/" + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every kind of node the writer lays out, a non-ASCII letter and a value with a line break.
KvXMLRef sampleRoot()
{
    KvXMLRef root = KvXML::create(TXMLNode::DocumentRoot);
    KvXMLRef doc = root->AddNode();
    doc->Attribute("Name", "Doc");
    doc->Attribute("version", "2");
    doc->AddStr("Title", QStringLiteral("Caf\u00e9"));
    doc->AddPoint("Size", 10, 20);
    doc->AddStr("Notes", "one\rtwo");
    doc->CreateChildCDATANodeNameValue("Body", "a<b");
    KvXMLRef group = doc->AddNode();
    group->Attribute("Name", "Group");
    group->CreateChildNode(0, TXMLNode::Comment)->SetValue("c");
    group->AddStr("Item", "1");
    return root;
}

// Dumps the children and leaves out the root itself, so a root that was read can be compared with
// one built in memory. childAt counts from 1.
QString children(const TXMLNode &root)
{
    QStringList top;
    for (int i = 1; i <= root.childCount(); ++i)
        top << dumpTree(*root.childAt(i));
    return top.join(" | ");
}

// The password has to be on the root before a read or write, since the node takes it from
// fPassword and not from an argument.
KvXMLRef emptyRoot(const QString &password = {})
{
    KvXMLRef root = KvXML::create(TXMLNode::DocumentRoot);
    root->fPassword = password;
    return root;
}

// A volume "Disk" of our own, and fresh preferences for each test.
class XmlFileTest : public ::testing::Test
{
protected:
    // Tests change these preferences freely; without the reset, one test's line-ending choice
    // would carry over into the next.
    void SetUp() override { AppString::gAppOptions = AppOptions{}; }

    TempVolume m_disk;
};

// ---- Writing: the exact layout in each convention, by every write form ----

TEST_F(XmlFileTest, EveryWriteFormGivesTheGoldenBytes)
{
    struct Convention { QString name; const char *file; };
    // An empty name falls back to Macintosh, and "unix" shows that letter case does not matter.
    const Convention conventions[] = {
        {"Macintosh", "layout_macintosh.xml"},
        {"", "layout_macintosh.xml"},
        {"unix", "layout_unix.xml"},
        {"Windows", "layout_windows.xml"},
    };
    struct Form { const char *name; std::function<void(TXMLNode &, const QString &)> write; };
    const Form forms[] = {
        {"WriteXML", [this](TXMLNode &n, const QString &le) {
             // WriteXML has no parameter for the convention, so the name goes in through the
             // preferences.
             AppString::gAppOptions.XMLLineEndings = le;
             n.WriteXML("Disk:doc.xml", "text");
         }},
        {"WriteToFile", [this](TXMLNode &n, const QString &le) {
             n.WriteToFile(m_disk.item("Disk/doc.xml"), "text", le);
         }},
        {"WriteToFileSafe", [this](TXMLNode &n, const QString &le) {
             n.WriteToFileSafe(m_disk.item("Disk/doc.xml"), "text", le, false);
         }},
        {"WriteXMLToOpenFile", [this](TXMLNode &n, const QString &le) {
             // With retention on, the name passed to WriteXMLToOpenFile wins over the preference.
             // The preference is set to a different value so that a mix-up would change the bytes.
             AppString::gAppOptions.LineEndingRetention = true;
             AppString::gAppOptions.XMLLineEndings = "Windows"; // not the one asked for
             auto stream = BinaryStream::create(m_disk.item("Disk/doc.xml"));
             ASSERT_TRUE(stream);
             n.WriteXMLToOpenFile(*stream, le);
         }},
    };
    const KvXMLRef source = sampleRoot();
    for (const Form &form : forms) {
        for (const Convention &c : conventions) {
            // Some forms change the preferences, and each form leaves a file behind. Clearing both
            // keeps one round from passing on the result of the round before.
            AppString::gAppOptions = AppOptions{};
            QFile::remove(m_disk.posix("Disk/doc.xml"));
            form.write(*source, c.name);
            const QByteArray expected = golden(c.file);
            // Stops here if the golden file was not found; otherwise a form that writes nothing
            // could match the empty array.
            ASSERT_FALSE(expected.isEmpty()) << c.file;
            EXPECT_EQ(m_disk.contentOf("Disk/doc.xml"), expected) << form.name << " / " << c.name.toStdString();
            // No form may leave a temporary file or a previous copy next to the result.
            EXPECT_EQ(m_disk.entries("Disk"), QStringList{"doc.xml"}) << form.name;
        }
    }
}

TEST_F(XmlFileTest, GoldenFilesReadBackToTheSameTree)
{
    const KvXMLRef source = sampleRoot();
    // With detection on, the same call reads all three layouts without being told the convention.
    AppString::gAppOptions.AutoDetectLineEndings = true;
    for (const char *file : {"layout_macintosh.xml", "layout_unix.xml", "layout_windows.xml"}) {
        m_disk.put("Disk/doc.xml", golden(file));
        KvXMLRef root = emptyRoot();
        root->ReadXML("Disk:doc.xml");
        EXPECT_EQ(children(*root), children(*source)) << file;
        // No value holds an LF, so the parser saw exactly the text the writer made.
        EXPECT_EQ(root->fStr, source->WriteToString()) << file;
    }
}

// ---- Reading: the preferences' line-ending rules ----

TEST_F(XmlFileTest, ReadingFollowsTheLineEndingPreferences)
{
    struct Case {
        bool autoDetect;
        QString xmlLineEndings;
        QByteArray file;
        QString parsed; // what reaches the parser
        QString name;   // what ReadXMLFromOpenFile reports
    };
    // Windows keeps each CR and drops each LF, so a lone LF vanishes and "x LF y" becomes "xy".
    // Unix turns each LF into CR and leaves the CRs alone, so CR LF becomes two CRs. Macintosh
    // changes nothing. A file without a break, an empty preference and an unknown name such as
    // "Linux" all count as Macintosh.
    const Case cases[] = {
        // Detection: the first line break decides, whatever the preference names.
        {true, "Unix", "<A>\r\n<B>x\ny</B></A>", "<A>\r<B>xy</B></A>", "Windows"},
        {true, "Windows", "<A>\n<B>x</B>\n</A>", "<A>\r<B>x</B>\r</A>", "Unix"},
        {true, "Windows", "<A>\r<B>x\ny</B></A>", "<A>\r<B>x\ny</B></A>", "Macintosh"},
        {true, "", "<A/>", "<A/>", "Macintosh"},
        // No detection: the preference is assumed.
        {false, "Windows", "<A>\r\n<B>x</B>\n</A>", "<A>\r<B>x</B></A>", "Windows"},
        {false, "unix", "<A>\n<B>x</B>\r\n</A>", "<A>\r<B>x</B>\r\r</A>", "Unix"},
        {false, "Macintosh", "<A>\r\n<B>x</B>\r\n</A>", "<A>\r\n<B>x</B>\r\n</A>", "Macintosh"},
        {false, "", "<A>\r\n<B>x</B>\r\n</A>", "<A>\r\n<B>x</B>\r\n</A>", "Macintosh"},
        {false, "Linux", "<A>\n</A>", "<A>\n</A>", "Macintosh"},
    };
    for (const Case &c : cases) {
        const std::string label = (c.autoDetect ? "detect " : "assume ") + c.xmlLineEndings.toStdString() + ": "
            + c.file.toStdString();
        AppString::gAppOptions.AutoDetectLineEndings = c.autoDetect;
        AppString::gAppOptions.XMLLineEndings = c.xmlLineEndings;
        m_disk.put("Disk/doc.xml", c.file);

        // Both ways of reading run on the same file, since they must agree on the parsed text;
        // only the stream form reports the convention's name.
        KvXMLRef byPath = emptyRoot();
        byPath->ReadXMLRW("Disk:doc.xml", false);
        EXPECT_EQ(byPath->fStr, c.parsed) << label;
        EXPECT_EQ(byPath->childCount(), 1) << label;

        auto stream = BinaryStream::open(m_disk.item("Disk/doc.xml"), BinaryStream::Mode::Read);
        ASSERT_TRUE(stream);
        stream->setPosition(3); // the read starts from the beginning wherever the stream stands
        KvXMLRef byStream = emptyRoot();
        // Starts with a value that is no convention, so a name that was not filled in shows up as
        // a mismatch.
        QString name = "unset";
        byStream->ReadXMLFromOpenFile(*stream, name);
        EXPECT_EQ(byStream->fStr, c.parsed) << label;
        EXPECT_EQ(name, c.name) << label;
    }
}

TEST_F(XmlFileTest, ReadFromFileAlwaysDetects)
{
    AppString::gAppOptions.XMLLineEndings = "Windows"; // ignored by this form
    // Only the last file matches neither LF nor CR LF: it has no break at all and is reported as
    // Macintosh, not as the preference's Windows.
    const struct { QByteArray file; QString parsed; QString name; } cases[] = {
        {"<A>\n<B>x</B>\n</A>", "<A>\r<B>x</B>\r</A>", "Unix"},
        {"<A>\r\n<B/>\r\n</A>", "<A>\r<B/>\r</A>", "Windows"},
        {"<A><B/></A>", "<A><B/></A>", "Macintosh"},
    };
    for (const auto &c : cases) {
        m_disk.put("Disk/doc.xml", c.file);
        KvXMLRef root = emptyRoot();
        QString name;
        root->ReadFromFile(m_disk.item("Disk/doc.xml"), name);
        EXPECT_EQ(root->fStr, c.parsed) << c.file.toStdString();
        EXPECT_EQ(name, c.name) << c.file.toStdString();
    }
}

TEST_F(XmlFileTest, ReadingAppendsAfterExistingChildrenAndDecodesMacRoman)
{
    // The three bytes are the MacRoman codes for e acute, the euro sign and the bullet. None of
    // them would be valid UTF-8 here, so the dump below proves which encoding was used.
    m_disk.put("Disk/doc.xml", "<A>\x8e \xdb \xa5</A>");
    KvXMLRef root = emptyRoot();
    // This child is there before the read and must come first afterwards: reading adds to the root
    // and does not clear it.
    root->AddNode()->Attribute("Name", "Kept");
    root->ReadXML("Disk:doc.xml");
    EXPECT_EQ(children(*root), QStringLiteral("Kept | A\"\u00e9 \u20ac \u2022\""));
}

TEST_F(XmlFileTest, AFileThatCannotBeOpenedAddsNothingAndShowsNothing)
{
    m_disk.put("Disk/doc.xml", "<A/>");
    m_disk.put("Disk/plain.txt", "not a folder");
    struct Case { const char *name; std::function<void(TXMLNode &)> read; };
    const Case cases[] = {
        {"missing file", [](TXMLNode &n) { n.ReadXML("Disk:none.xml"); }},
        {"path through a file", [](TXMLNode &n) { n.ReadXML("Disk:plain.txt:doc.xml"); }},
        {"unknown volume", [](TXMLNode &n) { n.ReadXML("Nowhere:doc.xml"); }},
        {"open refused", [](TXMLNode &n) {
             // The file exists here, so it is only the forced fault that makes the open fail. The
             // scope ends with the lambda and does not reach the next case.
             platform::StreamFaultScope fault(StreamFault::Open);
             n.ReadXMLRW("Disk:doc.xml", false);
         }},
        {"no item", [](TXMLNode &n) {
             // With no item to read, the caller's name must keep its old value and not be cleared.
             QString name = "kept";
             n.ReadFromFile(platform::FolderItem(), name);
             EXPECT_EQ(name, "kept");
         }},
    };
    for (const Case &c : cases) {
        KvXMLRef root = emptyRoot();
        c.read(*root);
        EXPECT_EQ(root->childCount(), 0) << c.name;
    }
}

// ---- A node without children ----

TEST_F(XmlFileTest, ANodeWithoutChildren)
{
    m_disk.put("Disk/doc.xml", "<Old/>");
    // For a root without children, these two forms return without touching the old file or making
    // a previous copy, even though the safe form is asked to keep one.
    emptyRoot()->WriteToFile(m_disk.item("Disk/doc.xml"), "text", "Unix");
    emptyRoot()->WriteToFileSafe(m_disk.item("Disk/doc.xml"), "text", "Unix", true);
    EXPECT_EQ(m_disk.contentOf("Disk/doc.xml"), "<Old/>") << "left untouched";
    EXPECT_EQ(m_disk.entries("Disk"), QStringList{"doc.xml"});

    // This is how callers empty a file: it is deleted and no new one is made.
    emptyRoot()->WriteXML("Disk:doc.xml", "text");
    EXPECT_FALSE(m_disk.exists("Disk/doc.xml"));

    // The old content is not empty, so the stream form has to cut the file down to zero length;
    // writing nothing over it would leave the old text.
    m_disk.put("Disk/doc.xml", "<Old>long content</Old>");
    auto stream = BinaryStream::open(m_disk.item("Disk/doc.xml"), BinaryStream::Mode::ReadWrite);
    ASSERT_TRUE(stream);
    emptyRoot()->WriteXMLToOpenFile(*stream, "Unix");
    stream->close();
    EXPECT_EQ(m_disk.contentOf("Disk/doc.xml"), "");

    stream = BinaryStream::open(m_disk.item("Disk/doc.xml"), BinaryStream::Mode::ReadWrite);
    // With a password there is something to write even for an empty tree: the envelope with the
    // enciphered empty text, which is the padding and the check between the two markers.
    emptyRoot("pw")->WriteXMLToOpenFile(*stream, "Unix");
    stream->close();
    const QByteArray envelope = m_disk.contentOf("Disk/doc.xml");
    EXPECT_TRUE(envelope.startsWith("StartMessage\r")) << envelope.toStdString();
    EXPECT_TRUE(envelope.endsWith("\rEndMessage")) << envelope.toStdString();
}

// ---- Writing over an open stream ----

TEST_F(XmlFileTest, AnOpenStreamKeepsItsConventionAndItsNewLength)
{
    const KvXMLRef source = sampleRoot();
    struct Case { bool retention; const char *expected; };
    // With retention on, the convention found while reading is used again, so the file stays
    // Windows. With it off, the preference decides and the same file comes out as Unix.
    for (const Case c : {Case{true, "layout_windows.xml"}, Case{false, "layout_unix.xml"}}) {
        AppString::gAppOptions.AutoDetectLineEndings = true;
        AppString::gAppOptions.LineEndingRetention = c.retention;
        AppString::gAppOptions.XMLLineEndings = "Unix";
        // The 500 extra bytes make the old file longer than what is written back. If the stream
        // kept its old length, they would still stand after the new text and the comparison would
        // fail.
        m_disk.put("Disk/doc.xml", golden("layout_windows.xml") + QByteArray(500, 'x'));

        auto stream = BinaryStream::open(m_disk.item("Disk/doc.xml"), BinaryStream::Mode::ReadWrite);
        ASSERT_TRUE(stream);
        KvXMLRef root = emptyRoot();
        QString found;
        // The text after the document element does not survive the read, so the tree written back
        // below is the plain sample.
        root->ReadXMLFromOpenFile(*stream, found);
        EXPECT_EQ(found, "Windows");
        root->WriteXMLToOpenFile(*stream, found);
        stream->close();
        EXPECT_EQ(m_disk.contentOf("Disk/doc.xml"), golden(c.expected)) << "retention " << c.retention;
    }
}

// ---- Failed writes: the old file stays, the failure is told ----

TEST_F(XmlFileTest, AFailedWriteKeepsTheOldFileAndSaysSo)
{
    // The "@" marks the place of the test disk's real location, which m_disk.rooted fills in
    // before the messages are compared.
    const QString fullPath = "@Disk/doc.xml";
    const QString cannotWrite =
        "Cannot Write File\r\rUnable to write file to this location from your user account:\r\r";
    struct Case {
        const char *name;
        bool oldFile;
        StreamFault fault;
        std::function<void(TXMLNode &)> write;
        QString message;
    };
    // The message depends on the step that fails. If the file cannot be created, the text names
    // the path. If the safe form fails while writing, it says whether there was an old file to
    // bring back: "restored" with one, "lost" without. If the folder cannot be reached, the safe
    // form speaks of denied access, while WriteXML gives its usual "Cannot Write File".
    const Case cases[] = {
        {"WriteXML, write fails", true, StreamFault::Write,
         [](TXMLNode &n) { n.WriteXML("Disk:doc.xml", "text"); }, cannotWrite + fullPath},
        {"WriteXML, unknown volume", false, StreamFault::None,
         [](TXMLNode &n) { n.WriteXML("Nowhere:doc.xml", "text"); }, cannotWrite + "@Nowhere/doc.xml"},
        {"WriteToFile, create fails", true, StreamFault::Open,
         [this](TXMLNode &n) { n.WriteToFile(m_disk.item("Disk/doc.xml"), "text", "Unix"); }, cannotWrite + fullPath},
        {"safe, path through a file", false, StreamFault::None,
         [this](TXMLNode &n) { n.WriteToFileSafe(m_disk.item("Disk/plain.txt/doc.xml"), "text", "Unix", false); },
         "Write Permission Denied\r\rYour user account does not have write access to this location:\r\r"
         "@Disk/plain.txt/doc.xml"},
        {"safe, unknown volume", false, StreamFault::None,
         [this](TXMLNode &n) {
             n.WriteToFileSafe(platform::FolderItem::fromPosixPath(m_disk.posix("Nowhere/doc.xml")), "text",
                               "Unix", false);
         },
         "Write Permission Denied\r\rYour user account does not have write access to this location:\r\r"
         "@Nowhere/doc.xml"},
        {"safe, create fails", true, StreamFault::Open,
         [this](TXMLNode &n) { n.WriteToFileSafe(m_disk.item("Disk/doc.xml"), "text", "Unix", false); },
         cannotWrite + fullPath},
        {"safe, write fails", true, StreamFault::Write,
         [this](TXMLNode &n) { n.WriteToFileSafe(m_disk.item("Disk/doc.xml"), "text", "Unix", false); },
         "Unable to save to disk.  Original file restored."},
        {"safe keeping previous, write fails", true, StreamFault::Write,
         [this](TXMLNode &n) { n.WriteToFileSafe(m_disk.item("Disk/doc.xml"), "text", "Unix", true); },
         "Unable to save to disk.  Original file restored."},
        {"safe, new file, write fails", false, StreamFault::Write,
         [this](TXMLNode &n) { n.WriteToFileSafe(m_disk.item("Disk/doc.xml"), "text", "Unix", true); },
         "Unable to save to disk.  Original file lost."},
    };
    const KvXMLRef source = sampleRoot();
    for (const Case &c : cases) {
        // Each case starts from an empty folder, since its list of entries is compared as a whole.
        for (const QString &name : m_disk.entries("Disk"))
            QFile::remove(m_disk.posix("Disk/" + name));
        // This is present in each case, though only "path through a file" uses it: a plain file
        // stands where the path needs a folder.
        m_disk.put("Disk/plain.txt", "in the way");
        if (c.oldFile)
            m_disk.put("Disk/doc.xml", "<Old/>");
        // Taken after the set-up and before the write, so a half-written file, a leftover
        // temporary file or a missing old file would each show as a difference.
        const QStringList before = m_disk.entries("Disk");
        AnsweredBoxes boxes;
        {
            // The inner block lifts the fault before the checks, which look at the disk
            // themselves.
            platform::StreamFaultScope fault(c.fault);
            c.write(*source);
        }
        // Exactly one box is expected. A second message for the same failure would make the list
        // longer and fail the test.
        EXPECT_EQ(boxes.texts, QStringList{m_disk.rooted(c.message)}) << c.name;
        EXPECT_EQ(m_disk.entries("Disk"), before) << c.name << ": nothing added, nothing lost";
        if (c.oldFile) {
            EXPECT_EQ(m_disk.contentOf("Disk/doc.xml"), "<Old/>") << c.name;
        }
    }
}

// ---- Only a regular file this user may write is replaced ----

TEST_F(XmlFileTest, EveryWriteFormLeavesAFileItMayNotReplaceAndSaysWhy)
{
    // Sets the global line break to CR, the character with which the expected messages below are
    // spelled.
    ViewConst::gCR = "\r";
    const QString cannotCreate = "CANNOT CREATE FILE.\r\rThis file may currently be openned by another application: \r\r";
    const QString denied = "Write Permission Denied\r\rYour user account does not have write access to this location:\r\r";
    const QString doc = m_disk.posix("Disk/doc.xml");
    struct Target {
        const char *name;
        std::function<bool()> make;
        QString message;
    };
    // The first three are not regular files and get the "cannot create" text; the last is a
    // regular file without write permission and gets the "denied" text. The messages are compared
    // letter by letter, so their spelling must stay as it is.
    const Target targets[] = {
        {"a FIFO", [&] { return file_kinds::makeFifo(doc); }, cannotCreate},
        {"a link to a FIFO",
         [&] { return file_kinds::makeFifo(m_disk.posix("Disk/pipe")) && file_kinds::makeLink("pipe", doc); },
         cannotCreate},
        {"a socket", [&] { return file_kinds::makeSocket(doc); }, cannotCreate},
        {"write-protected",
         [&] {
             // The file is written first and protected afterwards, as mode 0444 leaves read
             // permission only.
             m_disk.put("Disk/doc.xml", "<Old/>");
             return file_kinds::setMode(doc, 0444);
         },
         denied},
    };
    struct Form {
        const char *name;
        std::function<void(TXMLNode &)> write;
    };
    // Each form must check the target before it opens or replaces anything, as the same message
    // and the same untouched folder are expected from all three.
    const Form forms[] = {
        {"WriteXML", [](TXMLNode &n) { n.WriteXML("Disk:doc.xml", "text"); }},
        {"WriteToFile", [this](TXMLNode &n) { n.WriteToFile(m_disk.item("Disk/doc.xml"), "text", "Unix"); }},
        // Keeping the previous file would read it first: a FIFO would never give an end.
        {"WriteToFileSafe", [this](TXMLNode &n) { n.WriteToFileSafe(m_disk.item("Disk/doc.xml"), "text", "Unix", true); }},
    };
    const KvXMLRef source = sampleRoot();
    for (const Target &t : targets) {
        for (const Form &f : forms) {
            SCOPED_TRACE(std::string(t.name) + ", " + f.name);
            file_kinds::clear(m_disk.posix("Disk"));
            // Stops if the special file could not be made, because a write to a free path would
            // succeed and say nothing about the check.
            ASSERT_TRUE(t.make());
            // The snapshot is taken anew for each form, so a form that replaced the target cannot
            // hide behind a later one.
            const QStringList before = file_kinds::snapshot(m_disk.posix("Disk"));
            AnsweredBoxes boxes;
            f.write(*source);
            EXPECT_EQ(boxes.texts, QStringList{t.message + doc});
            EXPECT_EQ(file_kinds::snapshot(m_disk.posix("Disk")), before);
        }
    }
}

// ---- The safe write's previous copy ----

TEST_F(XmlFileTest, TheSafeWriteKeepsThePreviousFileWhenAsked)
{
    struct Case {
        const char *name;
        bool keepPrevious;
        QByteArray current;  // empty: no file yet
        QByteArray previous; // an earlier previous copy; empty: none
        QByteArray expectedPrevious; // empty: none afterwards
    };
    // The copy holds the content from just before this write, so an earlier copy is replaced and
    // not kept beside it. Without keeping, an earlier copy is removed as well. A new file has
    // nothing to keep, so no copy appears even when one is asked for.
    const Case cases[] = {
        {"keep", true, "<Old/>", "", "<Old/>"},
        {"keep, replacing an earlier copy", true, "<Old/>", "<Older/>", "<Old/>"},
        {"do not keep", false, "<Old/>", "", ""},
        {"do not keep, an earlier copy goes", false, "<Old/>", "<Older/>", ""},
        {"keep, new file", true, "", "", ""},
    };
    const KvXMLRef source = sampleRoot();
    for (const Case &c : cases) {
        // The write leaves doc.xml and perhaps a copy behind, and either would change what the
        // next case starts from.
        for (const QString &name : m_disk.entries("Disk"))
            QFile::remove(m_disk.posix("Disk/" + name));
        if (!c.current.isEmpty())
            m_disk.put("Disk/doc.xml", c.current);
        if (!c.previous.isEmpty())
            m_disk.put("Disk/Previous_doc.xml", c.previous);
        source->WriteToFileSafe(m_disk.item("Disk/doc.xml"), "text", "Windows", c.keepPrevious);
        EXPECT_EQ(m_disk.contentOf("Disk/doc.xml"), golden("layout_windows.xml")) << c.name;
        if (c.expectedPrevious.isEmpty()) {
            EXPECT_EQ(m_disk.entries("Disk"), QStringList{"doc.xml"}) << c.name;
        } else {
            // The list is compared in order: the copy comes first because its capital P sorts
            // before the small d.
            EXPECT_EQ(m_disk.entries("Disk"), (QStringList{"Previous_doc.xml", "doc.xml"})) << c.name;
            EXPECT_EQ(m_disk.contentOf("Disk/Previous_doc.xml"), c.expectedPrevious) << c.name;
        }
    }
}

// ---- The password envelope on disk ----

TEST_F(XmlFileTest, APasswordRoundTripsInEveryConvention)
{
    const KvXMLRef source = sampleRoot();
    source->fPassword = "Secret";
    // The convention shapes only the text inside the envelope. The markers keep their CR in all
    // three, which is why the checks below are the same for each.
    for (const char *convention : {"Macintosh", "Unix", "Windows"}) {
        source->WriteToFile(m_disk.item("Disk/doc.xml"), "text", convention);
        const QByteArray file = m_disk.contentOf("Disk/doc.xml");
        ASSERT_TRUE(file.startsWith("StartMessage\r")) << convention;
        ASSERT_TRUE(file.endsWith("\rEndMessage")) << convention;
        // The sample's name "Doc" must not be readable in the file. It cannot turn up by chance
        // either, as the enciphered body has no small letters.
        EXPECT_FALSE(file.contains("Doc")) << convention;
        // The start marker with its CR takes 13 bytes and the end marker with its CR takes 11,
        // together the 24 taken off the length.
        const QByteArray body = file.mid(13, file.size() - 24);
        // Splitting at LF leaves the CR of each CR LF on its line, so a full line is 100 digits
        // plus 1.
        for (const QByteArray &line : body.split('\n'))
            EXPECT_LE(line.size(), 101) << convention;

        // The same password in other letter case fits; the value's line break survives.
        KvXMLRef root = emptyRoot("SECRET");
        QString name;
        root->ReadFromFile(m_disk.item("Disk/doc.xml"), name);
        EXPECT_EQ(children(*root), children(*source)) << convention;
    }
}

TEST_F(XmlFileTest, AWrongPasswordIsToldAndReadsNothing)
{
    const KvXMLRef source = sampleRoot();
    source->fPassword = "Secret";
    source->WriteXML("Disk:doc.xml", "text");

    // Created after the write, so the list holds only what the read has to say.
    AnsweredBoxes boxes;
    KvXMLRef root = emptyRoot("Other");
    root->ReadXML("Disk:doc.xml");
    // The failed deciphering must not reach the parser, which would otherwise add the failure text
    // or a part of the envelope to the tree.
    EXPECT_EQ(root->childCount(), 0);
    EXPECT_EQ(boxes.texts, QStringList{"This file was encrypted with a different password."});
}

TEST_F(XmlFileTest, APasswordOnAPlainFileReadsItAsPlain)
{
    m_disk.put("Disk/doc.xml", golden("layout_unix.xml"));
    AppString::gAppOptions.AutoDetectLineEndings = true;
    // The password matters only when the text holds an envelope. Without the markers the file is
    // parsed as it stands, and no message about the password comes up.
    KvXMLRef root = emptyRoot("Secret");
    root->ReadXML("Disk:doc.xml");
    EXPECT_EQ(children(*root), children(*sampleRoot()));
}

TEST(ReadEncryptedStr, KeepsTheTextBeforeTheEnvelopeAndDropsWhatFollows)
{
    KvXMLRef node = KvXML::create(TXMLNode::DocumentRoot);
    node->fPassword = "pw";
    QString enciphered = "<B>x\ny</B>\n"; // enciphered in the Unix convention
    ViewConst::EncryptMessage(enciphered, "pw");
    // Markers match in any letter case. In the first case the LF before the envelope becomes a CR
    // too, because the kept text and the deciphered text are converted together, and the closing
    // tag and "junk" after the end marker are dropped. In the other three no complete envelope is
    // found, so the text comes back unchanged, even its CR LF.
    const struct { const char *name; QString text; QString result; } cases[] = {
        {"envelope", "<A>\nstartmessage\r" + enciphered + "\rENDMESSAGE</A>junk", "<A>\r<B>x\ry</B>\r"},
        {"no end marker", "<A>StartMessage\r" + enciphered, "<A>StartMessage\r" + enciphered},
        {"no envelope", "<A>\r\n</A>", "<A>\r\n</A>"},
        {"end before start", "EndMessage StartMessage", "EndMessage StartMessage"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(node->ReadEncryptedStr(c.text), c.result) << c.name;
}

TEST(ReadEncryptedStr, RemovesEveryLFWhenTheFirstBreakIsNotALoneLF)
{
    KvXMLRef node = KvXML::create(TXMLNode::DocumentRoot);
    node->fPassword = "pw";
    // Both texts lose their LFs and keep their CR. The second begins with a lone CR, where reading
    // a plain file would detect Macintosh and leave the later LF in place; inside an envelope it
    // is removed.
    for (const QString &plain : {QString("<B>x\r\ny\n</B>"), QString("<B>x\ry\n</B>")}) {
        QString enciphered = plain;
        ViewConst::EncryptMessage(enciphered, "pw");
        EXPECT_EQ(node->ReadEncryptedStr("StartMessage\r" + enciphered + "\rEndMessage"), "<B>x\ry</B>");
    }
}

} // namespace
