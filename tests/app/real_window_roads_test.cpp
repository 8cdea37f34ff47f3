// The last steps of roads that start on the running viewer's own window: the Guides and
// Conditionals buttons, the tag popup's table item and the window's close box, each taken by
// a click or the window system's request and followed to what the user gets.
#include "platform/app_exit.h"
#include "platform/check_box.h"
#include "platform/edit_field.h"
#include "platform/launch.h"
#include "platform/popup_menu.h"
#include "tables/table_rec.h"
#include "tests/app/form_control.h"
#include "tests/app/started_viewer.h"
#include "tests/support/control_input.h"
#include "tests/support/shown_windows.h"
#include "tests/support/user_input.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <optional>
#include <ostream>

namespace {

// The document as its file holds it now.
std::unique_ptr<HelpDocument> reread(const QString &pathText)
{
    EchoDocumentHost host;
    auto d = std::make_unique<HelpDocument>();
    d->fHelpFileName = pathText;
    d->InitHelpFile(host);
    d->ReadHelpFile(host);
    return d;
}

// The started viewer, its window active, on a default document whose first topic's body
// names table 1; the document has the tables "Prices" (1) and "Sizes" (2) and the
// conditionals Beta (on) and Gamma (off). Beside it, a control file and a guides folder.
class RealWindowRoads : public StartedViewer
{
protected:
    void SetUp() override
    {
        StartedViewer::SetUp();
        QDir app(m_folder.filePath(QStringLiteral("app")));
        ASSERT_TRUE(app.mkpath(QStringLiteral("Documents and Guides/Old guides")));
        for (const char *name : {"VeltorineControlFile", "Documents and Guides/Tour.txt", "Documents and Guides/Manual.pdf"}) {
            QFile file(posix(QString::fromLatin1(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        ASSERT_TRUE(start());
        ASSERT_TRUE(ShownWindows::activate(form().contentWidget()));
    }

    void craftAction(HelpDocument &d) override
    {
        d.fTopicBody[1] = QStringLiteral("Prices: %T[1]. More text");
        for (const auto &[n, title] : {std::pair{1, "Prices"}, std::pair{2, "Sizes"}}) {
            d.fTable[n] = std::make_unique<TableRec>();
            d.fTable[n]->Init(n, 1, 1, 4);
            d.fTable[n]->fTitle = QString::fromLatin1(title);
        }
        d.fTableCount = 2;
        d.fConditionalCount = 2;
        d.fConditionalName[1] = QStringLiteral("Beta");
        d.fConditionalState[1] = true;
        d.fConditionalName[2] = QStringLiteral("Gamma");
        d.fConditionalState[2] = false;
    }

    platform::EditField &field(const char *name) { return formControl<platform::EditField>(form(), name); }
    QString documentPath() const { return pathText(QStringLiteral("Veltorine.vtrn")); }

    std::optional<int> ended;
    platform::ProgramEndScope end{[this](int code) { ended = code; }};
};

TEST_F(RealWindowRoads, GuidesListsTheGuidesAndOpensTheOneClickedWithTheDesktopsProgram)
{
    QStringList launched;
    const platform::LauncherScope launcher([&launched](const QString &program, const QStringList &documents) {
        launched << QFileInfo(program).fileName() + QStringLiteral(" ") + documents.join(u'|');
        return true;
    });
    const QString guides = QStringLiteral("Documents and Guides");
    ASSERT_TRUE(ControlInput::click(form(), QStringLiteral("GeneralBtn")));
    ASSERT_TRUE(ControlInput::click(form(), QStringLiteral("GuidesBtn")));
    ASSERT_NE(ShownWindows::titled(guides), nullptr);
    QStringList rows = ShownWindows::rows(guides, QStringLiteral("DocumentListbox"));
    const int tour = int(rows.indexOf(QStringLiteral("Tour")));
    rows.sort();
    EXPECT_EQ(rows, (QStringList{"Manual", "Tour"})) << "each file without its extension; no folder";
    EXPECT_TRUE(launched.isEmpty());

    ASSERT_TRUE(ShownWindows::clickRow(guides, QStringLiteral("DocumentListbox"), tour));
    EXPECT_EQ(launched, QStringList{QStringLiteral("xdg-open ") + posix(QStringLiteral("Documents and Guides/Tour.txt"))});
    EXPECT_EQ(ShownWindows::titled(guides), nullptr) << "the choice puts the window away";
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
}

// The rows of the dialog that have a name, "*" after those turned on.
QStringList namedRows(platform::Window &dialog)
{
    QStringList rows;
    for (int r = 0; r < 40; ++r) {
        auto *name = dialog.find<platform::EditField>(QStringLiteral("NameEdit%1").arg(r));
        auto *state = dialog.find<platform::CheckBox>(QStringLiteral("StateCheckBox%1").arg(r));
        if (!name || !state) {
            ADD_FAILURE() << "no row " << r;
            break;
        }
        if (!name->text().isEmpty())
            rows << name->text() + (state->value() ? "*" : "");
    }
    return rows;
}

// OK keeps the rows with a name, in order and with their states; Cancel keeps nothing of its
// edits; the document written next holds what OK kept.
TEST_F(RealWindowRoads, ConditionalsShowsTheDocumentsConditionalsAndOKKeepsTheEditedRows)
{
    std::vector<QStringList> shown;
    int opened = 0;
    const platform::ResponderScope answer([&](platform::ModalRun &run) {
        ASSERT_EQ(run.title(), QStringLiteral("Conditionals"));
        platform::Window &dialog = run.window();
        shown.push_back(namedRows(dialog));
        if (++opened == 1) {
            dialog.find<platform::EditField>(QStringLiteral("NameEdit1"))->setText(QString());
            dialog.find<platform::EditField>(QStringLiteral("NameEdit6"))->setText(QStringLiteral("Delta"));
            dialog.find<platform::CheckBox>(QStringLiteral("StateCheckBox6"))->setValue(true);
            EXPECT_TRUE(run.press(QStringLiteral("OKBtn")));
        } else {
            dialog.find<platform::EditField>(QStringLiteral("NameEdit0"))->setText(QStringLiteral("Dropped"));
            EXPECT_TRUE(run.press(QStringLiteral("CancelBtn")));
        }
    });
    ASSERT_TRUE(ControlInput::click(form(), QStringLiteral("GeneralBtn")));
    for (int click = 0; click < 3; ++click)
        ASSERT_TRUE(ControlInput::click(form(), QStringLiteral("ConditionalBtn")));
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0], (QStringList{"Beta*", "Gamma"}));
    EXPECT_EQ(shown[1], (QStringList{"Beta*", "Delta*"})) << "the emptied row is gone and the rows after it moved up";
    EXPECT_EQ(shown[2], shown[1]) << "Cancel kept none of its edits";

    ASSERT_TRUE(ControlInput::click(form(), QStringLiteral("SaveFileBtn")));
    const std::unique_ptr<HelpDocument> back = reread(documentPath());
    ASSERT_FALSE(back->readFailed());
    ASSERT_EQ(back->fConditionalCount, 2);
    EXPECT_EQ(back->fConditionalName[1], "Beta");
    EXPECT_TRUE(back->fConditionalState[1]);
    EXPECT_EQ(back->fConditionalName[2], "Delta");
    EXPECT_TRUE(back->fConditionalState[2]);
}

struct TableTagCase
{
    const char *name;
    int caret;              // where the caret is put in "Prices: %T[1]. More text"
    const char *preselected; // the table the dialog shows chosen; "" for none
    const char *after;
};

void PrintTo(const TableTagCase &c, std::ostream *os) { *os << c.name; }

const TableTagCase kTableTags[] = {
    {"NewTagAtTheCaret", 0, "", "%T[2]Prices: %T[1]. More text"},
    {"InsideATableTagItsNumberChanges", 12, "Prices", "Prices: %T[2]. More text"},
};

class TableTagFromThePopup : public RealWindowRoads, public ::testing::WithParamInterface<TableTagCase>
{
};

// The tag popup's TABLE item asks the Table Reference dialog for the table, which shows the
// document's tables by title; the one chosen there goes into the body by its number.
TEST_P(TableTagFromThePopup, TheTableChosenInTheDialogIsTagged)
{
    const TableTagCase &c = GetParam();
    QStringList runs;
    QStringList tables;
    QString preselected;
    const platform::ResponderScope answer([&](platform::ModalRun &run) {
        runs << run.title();
        if (run.kind() == platform::ModalRun::Kind::Menu) {
            EXPECT_TRUE(run.choose(QStringLiteral("TABLE %T[table text]")));
            return;
        }
        auto *popup = run.window().find<platform::PopupMenu>(QStringLiteral("TablePopup"));
        ASSERT_NE(popup, nullptr);
        for (int row = 0; row < popup->listCount(); ++row)
            tables << popup->list(row);
        preselected = popup->text();
        popup->setListIndex(int(tables.indexOf(QStringLiteral("Sizes"))));
        EXPECT_TRUE(run.press(QStringLiteral("OKBtn")));
    });
    ASSERT_TRUE(ControlInput::click(form(), QStringLiteral("EditBtn")));
    platform::EditField &body = field("BodyMemo");
    ASSERT_EQ(body.text(), QStringLiteral("Prices: %T[1]. More text"));
    UserInput::click(body.widget(), QPoint(5, 5));
    body.setSelStart(c.caret);
    ASSERT_TRUE(ControlInput::click(form(), QStringLiteral("TagsBtn")));

    EXPECT_EQ(runs, (QStringList{"TagPopup", "Table Reference"}));
    EXPECT_EQ(tables, (QStringList{"Prices", "Sizes"}));
    EXPECT_EQ(preselected, QString::fromLatin1(c.preselected));
    EXPECT_EQ(body.text(), QString::fromLatin1(c.after));
}

INSTANTIATE_TEST_SUITE_P(Cases, TableTagFromThePopup, ::testing::ValuesIn(kTableTags),
                         [](const auto &info) { return std::string(info.param.name); });

// The window system's close request, as the close box sends it: the topic typed on the Edit
// page is stored and the document written, the preferences written, the control file gone,
// the window closed and the program ended with 0.
TEST_F(RealWindowRoads, TheCloseBoxWritesTheEditedDocumentAndEndsTheProgram)
{
    const QString preferences = GeneralLib::MyGetFolderItem(ViewConst::GetOptionName()).posixPath();
    ASSERT_TRUE(ControlInput::click(form(), QStringLiteral("EditBtn")));
    platform::EditField &body = field("BodyMemo");
    UserInput::click(body.widget(), QPoint(5, 5));
    body.setSelStart(0);
    ASSERT_TRUE(UserInput::type(QStringLiteral("Typed ")));
    ASSERT_EQ(body.text(), QStringLiteral("Typed Prices: %T[1]. More text"));
    QFile::remove(preferences);
    ASSERT_TRUE(QFileInfo::exists(posix(QStringLiteral("VeltorineControlFile"))));
    ASSERT_FALSE(ended);

    QCloseEvent close;
    QApplication::sendEvent(form().contentWidget(), &close);

    EXPECT_EQ(ended, 0);
    EXPECT_FALSE(form().isVisible());
    const std::unique_ptr<HelpDocument> back = reread(documentPath());
    ASSERT_FALSE(back->readFailed());
    EXPECT_EQ(back->fTopicBody[1].text(), QStringLiteral("Typed Prices: %T[1]. More text"));
    EXPECT_TRUE(QFileInfo::exists(preferences));
    EXPECT_FALSE(QFileInfo::exists(posix(QStringLiteral("VeltorineControlFile"))));
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
}

} // namespace
