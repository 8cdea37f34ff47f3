#include "platform/edit_field.h"
#include "platform/window.h"
#include "tests/support/field_keys.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <ostream>

namespace {

using platform::EditField;
using platform::Window;

QString widgetText(const EditField &field)
{
    return field.isMultiline() ? static_cast<QTextEdit *>(field.widget())->toPlainText()
                               : static_cast<QLineEdit *>(field.widget())->text();
}

// Longer than the 32,767 characters a line edit keeps unless told otherwise.
QString longText()
{
    QString text;
    for (int i = 0; text.size() < 40000; ++i)
        text += QStringLiteral("word%1 ").arg(i);
    return text;
}

struct GivenText
{
    const char *name;
    bool multiline;
    QString given;
    QString shown;     // as the field shows it
    QString afterKey;  // after "!" is typed at the end
};

void PrintTo(const GivenText &c, std::ostream *os) { *os << c.name; }

const GivenText kGivenTexts[] = {
    {"LongLine", false, longText(), longText(), longText() + "!"},
    {"LineBreaksInALine", false, "line one\rline two\nthree\r\nfour", "line one line two three  four",
     "line one line two three  four!"},
    {"LongMemo", true, longText(), longText(), longText() + "!"},
    {"LineEndsInAMemo", true, "a\nb\r\nc\rd", "a\nb\nc\nd", "a\rb\rc\rd!"},
};

class FieldText : public ::testing::TestWithParam<GivenText>
{
protected:
    Window m_window{Window::Frame::Document, QStringLiteral("Fields"), 400, 300};
};

// What the field shows is its own affair: until the text is edited, it gives back the text
// it was given; after a key, the text as shown and edited.
TEST_P(FieldText, ComesBackAsGivenUntilEdited)
{
    const GivenText &c = GetParam();
    auto &field = m_window.add<EditField>(QStringLiteral("Field"), 10, 10, 300, c.multiline ? 200 : 22, c.multiline);
    QStringList seenInChange;
    field.onTextChange = [&] { seenInChange << field.text(); };
    field.setText(c.given);
    EXPECT_EQ(widgetText(field), c.shown);
    EXPECT_EQ(field.text(), c.given);
    EXPECT_EQ(seenInChange, QStringList{c.given});

    FieldKeys::typeAtEnd(field, QStringLiteral("!"));
    EXPECT_EQ(field.text(), c.afterKey);
    FieldKeys::press(field, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(field.text(), c.given) << "shown as set again";
}

INSTANTIATE_TEST_SUITE_P(Texts, FieldText, ::testing::ValuesIn(kGivenTexts),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(FieldLength, APastedLongTextIsKeptWhole)
{
    Window window(Window::Frame::Document, QStringLiteral("Fields"), 400, 300);
    auto &field = window.add<EditField>(QStringLiteral("Field"), 10, 10, 300, 22);
    FieldKeys::paste(field, longText());
    EXPECT_EQ(field.text(), longText());
}

// A huge text is laid out only as far as the field's bound, and given back whole. An edit
// could give back only what the field shows: such a field takes none, by keys or by code,
// whatever its owner set, until it is given a text it shows whole.
TEST(FieldLength, AHugeTextShowsItsStartAndComesBackWhole)
{
    Window window(Window::Frame::Document, QStringLiteral("Fields"), 400, 300);
    auto &field = window.add<EditField>(QStringLiteral("Field"), 10, 10, 300, 22);
    const QString huge = QString(EditField::kLongestShownLine, u'x') + QStringLiteral("tail");
    field.setText(huge);
    EXPECT_EQ(widgetText(field).size(), EditField::kLongestShownLine);
    EXPECT_EQ(field.text(), huge);
    EXPECT_TRUE(field.showsPart());

    field.setReadOnly(false);
    EXPECT_TRUE(field.isReadOnly());
    FieldKeys::typeAtEnd(field, QStringLiteral("!"));
    FieldKeys::press(field, Qt::Key_Backspace, QStringLiteral("\b"));
    field.setSelText(QStringLiteral("?"));
    EXPECT_EQ(field.text(), huge);

    // A text it shows whole, up to the bound: editable again, and an edit keeps all of it.
    const QString whole(EditField::kLongestShownLine - 1, u'y');
    field.setText(whole);
    EXPECT_FALSE(field.showsPart());
    EXPECT_FALSE(field.isReadOnly());
    FieldKeys::typeAtEnd(field, QStringLiteral("!"));
    EXPECT_EQ(field.text(), whole + u'!');

    // The owner's read-only stays when the text changes.
    field.setReadOnly(true);
    field.setText(huge);
    field.setText(QStringLiteral("short"));
    EXPECT_TRUE(field.isReadOnly());
}

// The widget's own calls change its text whatever its read-only mark: whichever changes the
// shown start of a huge text, the field still gives the text back whole, never the start.
struct WidgetRoad
{
    const char *name;
    void (*change)(QLineEdit &);
};

void PrintTo(const WidgetRoad &r, std::ostream *os) { *os << r.name; }

class FieldShowingPart : public ::testing::TestWithParam<WidgetRoad>
{
};

TEST_P(FieldShowingPart, GivesItsTextWholeAfterAnyChange)
{
    Window window(Window::Frame::Document, QStringLiteral("Fields"), 400, 300);
    auto &field = window.add<EditField>(QStringLiteral("Field"), 10, 10, 300, 22);
    const QString huge = QString(EditField::kLongestShownLine, u'x') + QStringLiteral("tail");
    field.setText(huge);
    auto *line = static_cast<QLineEdit *>(field.widget());
    line->setSelection(2, 3);
    QApplication::clipboard()->setText(QStringLiteral("XY"));
    GetParam().change(*line);
    ASSERT_NE(line->text().size(), EditField::kLongestShownLine) << "the road changed the shown text";
    EXPECT_TRUE(field.text() == huge) << field.text().size() << " characters ending " << field.text().right(8).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Roads, FieldShowingPart,
    ::testing::Values(WidgetRoad{"Paste", [](QLineEdit &l) { l.paste(); }},
                      WidgetRoad{"Cut", [](QLineEdit &l) { l.cut(); }},
                      WidgetRoad{"Insert", [](QLineEdit &l) { l.insert(QStringLiteral("!")); }},
                      WidgetRoad{"Clear", [](QLineEdit &l) { l.clear(); }},
                      WidgetRoad{"SetText", [](QLineEdit &l) { l.setText(QStringLiteral("short")); }}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
