// The text of the sample document: a guide to Veltorine written in Veltorine's own mark-up.
// "%@[...]" links words through a link definition, "%B[...]" and the other letters style
// text, "%$[...]", "%T[...]" and "%L[...]" hold the blocks main.cpp fills in.
#include "tools/sample_document/topics.h"

// The rows are in the order of the contents, and the level alone makes the tree: a row belongs
// under the nearest row above it with a smaller level. "Control Bar" (3) thus falls under "The
// Main Window" (2), and that under "Getting Started" (1). Moving a row or changing its level can
// therefore also change the parent of the rows that follow. A title is more than a caption, since
// links and actions name their target by it: after renaming "Index Page", the pairs in
// sampleGlobalLinks and the action list in sample_blocks.cpp have to be changed to match.
const std::vector<SampleTopic> &sampleTopics()
{
    // Each row gives level, title, ID, condition, keywords and body; the "Links" row alone adds
    // link pairs of its own, for "first topic". Other link words either repeat a topic's title, as
    // "Getting Started" does, or stand in sampleGlobalLinks, as "control bar" does. The compiler
    // joins neighbouring string pieces with nothing between them, so a piece that ends inside a
    // sentence needs its closing blank. "\r" ends a line, and "\r\r" leaves an empty one. Numbers
    // in "%T[1]" and "//1" are the table and action positions set in sample_blocks.cpp.
    static const std::vector<SampleTopic> topics{
        {1, "Contents", "Contents", "", {"welcome", "overview"},
         "%H[Welcome to Veltorine]\r"
         "Veltorine shows help documents and lets you write them. A help document is one file that holds "
         "topics, their keywords, pictures, tables and links.\r\r"
         "Start with %@[Getting Started], read about %@[Reading Help] on the %@[Contents page] and the "
         "%@[Index page], or learn %@[Writing Help] on the %@[Edit page].\r"
         "%$[PICTURE_MAIN_WINDOW]\r"
         "Click a part of the picture above to read about it."},
        {1, "Getting Started", "GettingStarted", "", {"start", "first steps"},
         "Veltorine opens the document %I[Index Of.vtrn] when it lies beside the program, or else this "
         "guide. The topics below show the main window, how to open a document and where your settings "
         "are kept."},
        {2, "Starting Veltorine", "Starting", "", {"start", "launch"},
         "Open Veltorine like any other program. If Veltorine is already running, a second start hands "
         "its document to the running program instead of opening another window.\r"
         "A document named on the command line is opened at once."},
        {2, "The Main Window", "MainWindow", "", {"window", "main window"},
         "The main window has a %@[control bar] at the top and four pages: the %@[Contents page], the "
         "%@[Index page], the %@[Edit page] and the %@[General page].\r"
         "%$[PICTURE_MAIN_WINDOW]"},
        {3, "Control Bar", "ControlBar", "", {"control bar", "toolbar", "buttons"},
         "The control bar holds seven tools: %B[Back], %B[Forward], %B[Find], %B[Font], %B[Open], "
         "%B[Print] and %B[About]. A document may hide the tools it does not need.\r"
         "Rest the pointer on a tool to see what it does."},
        {3, "Pages", "Pages", "", {"pages", "tabs"},
         "Contents and Index are the viewing pages; Edit and General are the editing pages. A read-only "
         "document shows only the viewing pages."},
        {3, "Panes and Splitters", "Panes", "", {"splitter", "panes", "resize"},
         "Each viewing page shows a list on the left and the topic on the right. Drag the grip between "
         "them to give either side more room."},
        {2, "Opening a Document", "Opening", "", {"open", "document"},
         "Click %B[Open] in the %@[control bar] and choose a file whose name ends in %I[.vtrn]. The topic "
         "\"Contents\" of the new document is shown first.\r"
         "Changes to the document you leave are saved before the other one opens."},
        {2, "Preferences", "Preferences", "", {"preferences", "settings"},
         "Your settings are kept in a preferences file of your own. It remembers the options of the "
         "Edit page's Find & Replace (see %@[Finding Text]) and the line endings of the files Veltorine "
         "writes.\r"
         "When the file is missing, Veltorine starts with its first-run settings."},
        {1, "Reading Help", "Reading", "", {"reading", "viewing"},
         "Choose a topic on the %@[Contents page] or look up a word on the %@[Index page]. "
         "%@[Back and Forward] take you through the topics you have seen."},
        {2, "Contents Page", "ContentsPage", "", {"contents", "tree"},
         "The contents list shows the topics as a tree. Click a title to show its topic; click a "
         "closed book to open its branch."},
        {2, "Index Page", "IndexPage", "", {"index", "keywords"},
         "The index lists every keyword of the document. Open a keyword to see the topics that carry it, "
         "then click one to show it. See also %@[Type-ahead Search]."},
        {3, "Type-ahead Search", "TypeAhead", "", {"search", "type-ahead"},
         "Type into the field above the index: the list jumps to the first keyword that starts with "
         "what you typed."},
        {2, "Back and Forward", "History", "", {"history", "back", "forward"},
         "Each viewing page keeps its own history. %B[Back] shows the topic you saw before; %B[Forward] "
         "goes the other way again."},
        {2, "Finding Text", "Finding", "", {"find", "search"},
         "Click %B[Find] to look for words in the text of all topics. Choose whether whole words must "
         "match.\r"
         "To look in the titles, use Find & Replace of the %@[Edit page]: it finds words in the titles "
         "or in the text, and remembers its choices."},
        {2, "Printing a Topic", "Printing", "", {"print", "PDF"},
         "Click %B[Print] to print the topic on view, or save it as a PDF file."},
        {2, "Changing the Font", "Font", "", {"font", "text size"},
         "Click %B[Font] to choose the font and size the document is shown in. A font that is not "
         "installed is shown in the closest font that is."},
        {1, "Writing Help", "Writing", "", {"writing", "authoring"},
         "Every document that is not read-only can be changed on the %@[Edit page]. Topics are written "
         "as plain text with %@[Mark-up Tags] for styles, links, pictures, tables and list items."},
        {2, "Edit Page", "EditPage", "", {"edit", "editor"},
         "The outline on the left lists every topic. Select one to edit its title, ID, keywords, links "
         "and text on the right."},
        {3, "Topic Titles and IDs", "TitlesAndIDs", "", {"title", "topic ID"},
         "Each topic has a title, shown in the contents, and an ID by which programs ask for it. Titles "
         "must differ from each other."},
        {3, "Keywords", "KeywordsTopic", "", {"keywords", "index"},
         "Write one keyword a line. Each keyword adds the topic to that word on the %@[Index page]."},
        {3, "Moving Topics", "MovingTopics", "", {"move", "outline"},
         "Use the arrows of the Edit page palette to move a topic up or down, or to make it a level "
         "deeper or higher in the contents."},
        {2, "Mark-up Tags", "Markup", "", {"tags", "mark-up"},
         "A tag is a percent sign, a letter and text in square brackets. %@[Text Styles], %@[Links], "
         "%@[Pictures and Hot Spots], %@[Tables] and %@[List Items] each have one."},
        {3, "Text Styles", "TextStyles", "", {"bold", "italic", "colour"},
         "%B[Bold], %I[italic], %U[underlined], %R[red], %G[green], %P[purple] and %Y[yellow] text, and "
         "a %H[header] line, each come from a tag of their own."},
        {3, "Links", "LinksTopic", "", {"links", "link definition"},
         "Link tags mark matching words. A link definition of the topic, or one of the whole document, "
         "says which topic the words lead to, as this link to the %@[first topic] does.",
         {{"first topic", "Contents"}}},
        {3, "Pictures and Hot Spots", "Pictures", "", {"pictures", "hot spots", "images"},
         "A picture tag shows one picture of the document, with a caption. Hot spots are areas of the "
         "picture that run an action when clicked:\r"
         "%$[PICTURE_HOT_SPOT]"},
        {3, "Tables", "TablesTopic", "", {"tables"},
         "A table tag shows one of the document's tables, such as the list of "
         "%@[Keyboard Shortcuts]."},
        {3, "List Items", "ListItems", "", {"lists", "bullets"},
         "A list-item tag draws one entry with a bullet, a title and lines of text:\r"
         "%L[LIST_OPEN]\r"
         "%L[LIST_SAVE]"},
        {2, "Conditions", "Conditions", "Advanced", {"conditions", "platforms"},
         "A topic may carry a condition: it is shown only where the condition holds. This topic shows "
         "only while the conditional %B[Advanced] is on."},
        {2, "Actions", "Actions", "Advanced", {"actions"},
         "Actions open web pages, show messages, copy text or show topics. An action link runs one: "
         "%A[Show the Index page topic//1]."},
        {1, "Reference", "Reference", "", {"reference"},
         "Facts to look up: %@[Keyboard Shortcuts], %@[File Types] and the use of Veltorine from "
         "%@[Host Applications]."},
        {2, "Keyboard Shortcuts", "Shortcuts", "", {"keyboard", "shortcuts"},
         "The keys of Veltorine, as they are pressed here:\r"
         "%T[1]"},
        {2, "File Types", "FileTypes", "", {"files", "extensions"},
         "%L[LIST_VTRN]\r"
         "%L[LIST_INI]"},
        {2, "Host Applications", "Hosts", "Advanced", {"host", "commands"},
         "Another program can show a topic of a running Veltorine by its topic ID, or send it commands "
         "such as VELTORINEGETTOPIC and read the answer.\r"
         "A host names a document in the colon form (Disk:Folder:Name.vtrn/TopicID); a text with no "
         "document part, or an empty one, names the open document."},
    };
    // The vector is built on the first call and lives until the program ends, so callers may keep
    // the reference. Bodies still hold their placeholders here: a name such as LIST_OPEN has to be
    // one that fillBlocks knows, or it stays in the text as written. PICTURE_MAIN_WINDOW stands in
    // two topics, "Contents" and "The Main Window"; both tags then name the same picture slot, so
    // the picture is stored once.
    return topics;
}

// Each pair holds the words as they stand in a link tag, then the title of the topic they lead to.
// They serve the whole document, while the links of a SampleTopic belong to that topic alone.
// Words used by several bodies, such as "Edit page", are therefore defined once here instead of in
// each row.
const std::vector<std::pair<const char *, const char *>> &sampleGlobalLinks()
{
    // Four pairs differ from their title only in capitals, so that the words can stand in the
    // middle of a sentence. "General page" is the exception: no topic has that title, so it leads
    // to "Pages", which describes the editing pages. The second text must be spelt as a title in
    // sampleTopics, and nothing here checks that it is.
    static const std::vector<std::pair<const char *, const char *>> links{
        {"Contents page", "Contents Page"},
        {"Index page", "Index Page"},
        {"Edit page", "Edit Page"},
        {"General page", "Pages"},
        {"control bar", "Control Bar"},
    };
    // As with the topics, the list is built once and the reference stays valid until the program
    // ends.
    return links;
}
