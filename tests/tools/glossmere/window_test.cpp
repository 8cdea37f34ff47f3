/*
 * Works the tool's window through its controls and checks what the user would see: layout, the
 * proposed translation path, the file pickers, closing and error messages. The fixture supplies
 * the window, a volume of test files and the lists in which messages and program ends are
 * recorded. Paths occur in two forms, colon-separated and that of this platform, with "@" in
 * expected texts turned into the volume root by rooted().
 */
#include "glossmere_fixture.h"

#include "tests/support/text_fit.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace {

using WindowTest = GlossmereTest;

TEST_F(WindowTest, OpensEmptyWithItsControlsInPlace)
{
    Glossmere &w = window();
    EXPECT_EQ(w.title(), "Glossmere");
    EXPECT_EQ(w.width(), 727);
    EXPECT_EQ(w.height(), 218);
    EXPECT_FALSE(w.hasGrowBox());
    EXPECT_FALSE(w.hasZoomBox());
    EXPECT_TRUE(w.hasCollapseBox());
    EXPECT_TRUE(w.HelpFileEdit.text().isEmpty());
    EXPECT_TRUE(w.TranslationFileEdit.text().isEmpty());
    EXPECT_FALSE(w.DefaultTranslationCheckBox.value());
    EXPECT_TRUE(w.StatusLabel.text().isEmpty());
    EXPECT_TRUE(w.CancelBtn.isCancel());
    EXPECT_EQ(w.defaultButton(), nullptr);
    EXPECT_EQ(w.ImportBtn.left(), 220);
    EXPECT_EQ(w.DefaultTranslationCheckBox.left(), 414);
}

// Whatever fonts the desktop draws it in, every text shows whole in its place.
TEST_F(WindowTest, EveryTextFitsItsPlace)
{
    EXPECT_TRUE(allTextsFit(textMisfits(window())));
}

struct PathRuleCase
{
    // Also becomes part of the GoogleTest case name, so it must be unique in the suite and hold
    // letters, digits and underscores only.
    const char *name;
    // Set as it stands, without rooted(), so an "@" here would stay an "@".
    QString translationBefore;
    QStringList typed; // successive texts of the help field
    QString translationAfter;
};

void PrintTo(const PathRuleCase &c, std::ostream *os) { *os << c.name; }

class DefaultTranslationPath : public GlossmereTest, public ::testing::WithParamInterface<PathRuleCase>
{
};

// The help texts are set one after another, as when typing. In "Typed" a path proposed for an
// earlier text must not pass for the user's own, or "Disk:Help.vtrn" could no longer lead to
// "@Disk/Translation.lang".
TEST_P(DefaultTranslationPath, FollowsTheHelpPathWhileTheFieldIsEmptyOrProposed)
{
    // Makes "~" stand for the Disk folder, so "~/Docs/Manual.vtrn" proposes a file in Disk/Docs.
    const HomeScope home(m_volume.posix(QStringLiteral("Disk")));
    window().TranslationFileEdit.setText(GetParam().translationBefore);
    for (const QString &text : GetParam().typed)
        window().HelpFileEdit.setText(m_volume.rooted(text));
    EXPECT_EQ(window().TranslationFileEdit.text(), m_volume.rooted(GetParam().translationAfter));
}

// Empty means no characters at all: the single space of "BlankKept" counts as the user's text and
// stays. A path ending in "/" is itself the folder of the proposal.
INSTANTIATE_TEST_SUITE_P(
    Cases, DefaultTranslationPath,
    ::testing::Values(PathRuleCase{"Picked", "", {"Disk:Docs:Manual.vtrn"}, "@Disk/Docs/Translation.lang"},
                      PathRuleCase{"Typed", "", {"D", "Di", "Disk:", "Disk:Help.vtrn"}, "@Disk/Translation.lang"},
                      PathRuleCase{"Emptied", "", {""}, ""},
                      PathRuleCase{"BlankKept", " ", {"Disk:Help.vtrn"}, " "},
                      PathRuleCase{"PathKept", "Disk:Mine.lang", {"Disk:Docs:Help.vtrn"}, "Disk:Mine.lang"},
                      PathRuleCase{"PastedInThisPlatformsForm", "", {"@Disk/Docs/Manual.vtrn"}, "@Disk/Docs/Translation.lang"},
                      PathRuleCase{"PastedFromHome", "", {"~/Docs/Manual.vtrn"}, "@Disk/Docs/Translation.lang"},
                      PathRuleCase{"PastedFolder", "", {"@Disk/Docs/"}, "@Disk/Docs/Translation.lang"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(WindowTest, PickersFillTheFieldsAndCancelChangesNothing)
{
    putDocument(QStringLiteral("glossmere/version4.vtrn"), QStringLiteral("Disk/Docs/Manual.vtrn"));
    m_volume.put(QStringLiteral("Disk/Docs/French.lang"), "x");
    QStringList titles;
    QString chosen;
    // Reads the chosen path by reference at each run, so one responder serves all three dialogs:
    // it cancels while the path is empty and answers afterwards.
    const platform::ResponderScope chooser([&](platform::ModalRun &run) {
        titles << run.title();
        if (chosen.isEmpty())
            run.cancel();
        else
            run.answer(m_volume.posix(chosen));
    });
    window().SelectHelpBtn.push();
    EXPECT_TRUE(window().HelpFileEdit.text().isEmpty());
    EXPECT_EQ(window().document().fTopicCount, 0);

    chosen = QStringLiteral("Disk/Docs/Manual.vtrn");
    window().SelectHelpBtn.push();
    EXPECT_EQ(window().HelpFileEdit.text(), m_volume.posix("Disk/Docs/Manual.vtrn"));
    EXPECT_EQ(window().TranslationFileEdit.text(), m_volume.posix("Disk/Docs/Translation.lang"));
    // The field shows this platform's form while the window keeps the colon form of the same path.
    EXPECT_EQ(window().fHelpFileName, "Disk:Docs:Manual.vtrn");
    EXPECT_EQ(window().document().fTopicCount, 2);

    chosen = QStringLiteral("Disk/Docs/French.lang");
    // A picked file replaces the path proposed with the help file.
    window().SelectTranslationBtn.push();
    EXPECT_EQ(window().TranslationFileEdit.text(), m_volume.posix("Disk/Docs/French.lang"));
    // Three dialogs ran, the cancelled one included.
    EXPECT_EQ(titles, QStringList(3, QStringLiteral("Select a file")));
    EXPECT_TRUE(windowOpen());
}

TEST_F(WindowTest, CancelClosesTheWindowAndEndsTheProgram)
{
    window().CancelBtn.push();
    EXPECT_TRUE(window().isClosed());
    // One entry only: ending the program twice would fail here too.
    EXPECT_EQ(m_ends, QList<int>{0});
}

TEST_F(WindowTest, ButtonsWithEmptyFieldsReportAndKeepTheWindow)
{
    run(window().ExportBtn, QString(), QString());
    run(window().ImportBtn, QString(), QString());
    EXPECT_EQ(m_messages, QStringList(2, QStringLiteral("Help File Not Found\r\r")));
    EXPECT_TRUE(windowOpen());
}

// Not a check of pixels: the picture is saved for a person to look at.
TEST_F(WindowTest, Screenshot)
{
    window().HelpFileEdit.setText(QStringLiteral("Disk:Docs:Manual.vtrn"));
    window().StatusLabel.setText(QStringLiteral("Processing...TopicTitle:Welcome"));
    const QImage shot = window().contentWidget()->grab().toImage();
    // grab() measures in device pixels, so this equals the window's width only at a scale factor
    // of 1.
    EXPECT_EQ(shot.width(), 727);
    const QString out = qEnvironmentVariable("GLOSSMERE_SCREENSHOT");
    if (!out.isEmpty())
        shot.save(out);
}

} // namespace
