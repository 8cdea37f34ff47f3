#include "platform/edit_field.h"
#include "platform/window.h"
#include "tests/support/field_keys.h"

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

// A huge text is laid out only as far as the field's bound, and given back whole; an edit
// keeps what was shown.
TEST(FieldLength, AHugeTextShowsItsStartAndComesBackWhole)
{
    Window window(Window::Frame::Document, QStringLiteral("Fields"), 400, 300);
    auto &field = window.add<EditField>(QStringLiteral("Field"), 10, 10, 300, 22);
    const QString huge(EditField::kLongestShownLine * 20, u'x');
    field.setText(huge);
    EXPECT_EQ(widgetText(field).size(), EditField::kLongestShownLine);
    EXPECT_EQ(field.text(), huge);

    field.setLongestShownText(10);
    field.setText(QStringLiteral("0123456789abcdef"));
    EXPECT_EQ(widgetText(field), "0123456789");
    EXPECT_EQ(field.text(), "0123456789abcdef");
    FieldKeys::typeAtEnd(field, QStringLiteral("!"));
    EXPECT_EQ(field.text(), "0123456789!");
}

} // namespace
