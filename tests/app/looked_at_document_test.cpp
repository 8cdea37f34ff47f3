// A document that was only looked at on the author's pages keeps its file as it was when the
// window leaves it: no rewrite, no new revision, no revision copy, no box.
#include "form_fixture.h"
#include "tests/app/form_control.h"

#include "platform/binary_stream.h"
#include "platform/bevel_button.h"
#include "platform/push_button.h"
#include "tests/support/mouse_input.h"
#include "view/tree_view.h"

#include <QApplication>
#include <QKeyEvent>
#include <ostream>
#include <sys/stat.h>
#include <utime.h>

namespace {

void click(platform::Control &control) { clickAt(control.widget(), QPoint(control.width() / 2, control.height() / 2)); }

// The file as the disk knows it: a rewrite, even of the same bytes, gives another node or
// another modification time.
struct FileState
{
    QByteArray bytes;
    ino_t node = 0;
    std::int64_t modified = 0;
    bool operator==(const FileState &) const = default;
};

void PrintTo(const FileState &s, std::ostream *os)
{
    *os << s.bytes.size() << " bytes, node " << s.node << ", modified " << s.modified;
}

// Quitting on a write-protected file is quitting on a read-only installation: the permission
// bits keep even a superuser off it.
enum class Leaving { Switch, Quit, QuitOnAWriteProtectedFile };

struct LookCase
{
    const char *name;
    Leaving leaving;
};

void PrintTo(const LookCase &c, std::ostream *os) { *os << c.name; }

class LookedAtDocument : public FormFixture, public ::testing::WithParamInterface<LookCase>
{
protected:
    // The sample, keeping revision copies, dated in the past so that a rewrite shows.
    void putDocument(const QString &name)
    {
        copySample(name);
        QFile file(posix(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll().replace("<SaveRevisions>false", "<SaveRevisions>true");
        file.close();
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        const utimbuf past{946684800, 946684800};
        ASSERT_EQ(::utime(QFile::encodeName(posix(name)).constData(), &past), 0);
    }

    FileState state(const QString &name) const
    {
        FileState s;
        QFile file(posix(name));
        if (file.open(QIODevice::ReadOnly))
            s.bytes = file.readAll();
        struct stat info;
        if (::stat(QFile::encodeName(posix(name)).constData(), &info) == 0) {
            s.node = info.st_ino;
            s.modified = std::int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
        }
        return s;
    }

    // A look at both author's pages, by their buttons.
    void lookAtTheAuthorsPages(VeltorineForm &form)
    {
        click(formControl<platform::BevelButton>(form, "EditBtn"));
        ASSERT_EQ(form.PageControl.value(), 2);
        click(formControl<platform::BevelButton>(form, "GeneralBtn"));
        ASSERT_EQ(form.PageControl.value(), 3);
        EXPECT_TRUE(doc().fModified) << "a visit marks the document, as it always did";
    }

    // Leaves the document: Open on the General page to B, or quitting. The boxes shown on the
    // way, the open dialog aside, are left in `titles`.
    void leave(VeltorineForm &form, Leaving leaving)
    {
        titles.clear();
        texts.clear();
        if (leaving == Leaving::Switch) {
            answers << QStringLiteral("path:") + posix(QStringLiteral("B.vtrn"));
            click(formControl<platform::PushButton>(form, "OpenFileBtn"));
            EXPECT_EQ(doc().fHelpFileName, pathText(QStringLiteral("B.vtrn")));
            EXPECT_TRUE(titles.removeOne(QStringLiteral("Select a file")));
            return;
        }
        if (leaving == Leaving::QuitOnAWriteProtectedFile) {
            ASSERT_TRUE(QFile::setPermissions(posix(QStringLiteral("Veltorine.vtrn")), QFile::ReadOwner));
        }
        form.FormClose();
        EXPECT_EQ(exitCodes, std::vector<int>{0});
    }
};

TEST_P(LookedAtDocument, KeepsItsFileAsItWas)
{
    putDocument(QStringLiteral("Veltorine.vtrn"));
    copySample(QStringLiteral("B.vtrn"));
    VeltorineForm &form = open();
    const FileState before = state(QStringLiteral("Veltorine.vtrn"));
    ASSERT_FALSE(before.bytes.contains('\r')) << "stored with other line ends than the program writes";
    lookAtTheAuthorsPages(form);

    leave(form, GetParam().leaving);

    EXPECT_EQ(state(QStringLiteral("Veltorine.vtrn")), before);
    EXPECT_FALSE(QFileInfo::exists(posix(QStringLiteral("Revisions"))));
    EXPECT_EQ(titles, QStringList());
}

// The same for a document whose file could not be read: nothing was written there nor asked
// about, since nothing but the visit marked it.
TEST_P(LookedAtDocument, ThatFailedToReadLeavesWithoutAWord)
{
    copySample(QStringLiteral("B.vtrn"));
    VeltorineForm &form = openUnreadable();
    ASSERT_TRUE(doc().readFailed());
    lookAtTheAuthorsPages(form);

    leave(form, GetParam().leaving);

    EXPECT_EQ(state(QStringLiteral("Veltorine.vtrn")).bytes, QByteArray("garbage"));
    EXPECT_EQ(titles, QStringList());
}

INSTANTIATE_TEST_SUITE_P(Leaving, LookedAtDocument,
                         ::testing::Values(LookCase{"SwitchingToAnother", Leaving::Switch},
                                           LookCase{"Quitting", Leaving::Quit},
                                           LookCase{"QuittingOnAWriteProtectedFile", Leaving::QuitOnAWriteProtectedFile}),
                         [](const ::testing::TestParamInfo<LookCase> &info) { return std::string(info.param.name); });

void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
    }
}

// A change typed on the Edit page is written on the way out, with the next revision number
// and the copy of the file before it.
TEST_F(LookedAtDocument, AnEditIsWrittenWithTheNextRevision)
{
    putDocument(QStringLiteral("Veltorine.vtrn"));
    VeltorineForm &form = open();
    const QByteArray before = state(QStringLiteral("Veltorine.vtrn")).bytes;
    ASSERT_TRUE(before.contains("<Revision>1</Revision>"));
    lookAtTheAuthorsPages(form);
    click(formControl<platform::BevelButton>(form, "EditBtn"));
    clickAt(formControl<platform::Canvas>(form, "TopicView").widget(),
            QPoint(60, TTreeView::FirstRowTop + TTreeView::RowHeight / 2));
    ASSERT_EQ(form.edit().fTopicTreeView->fSelected, 1);
    platform::EditField &body = formControl<platform::EditField>(form, "BodyMemo");
    body.setFocus();
    typeText(body.widget(), QStringLiteral("Typed"));
    ASSERT_TRUE(body.text().contains(QStringLiteral("Typed")));

    form.FormClose();

    const QByteArray after = state(QStringLiteral("Veltorine.vtrn")).bytes;
    EXPECT_TRUE(after.contains("<Revision>2</Revision>"));
    EXPECT_NE(QByteArray(after).replace("<Revision>2<", "<Revision>1<"), before);
    EXPECT_EQ(state(QStringLiteral("Revisions/Veltorine.vtrn#2")).bytes, before);
    EXPECT_EQ(titles, QStringList());
}

} // namespace
