/*
 * Runs one text field over either a QTextEdit or a QLineEdit, chosen once at construction. Text
 * goes in through setText(), which keeps the given string beside what the widget then shows;
 * text() returns the given string until the shown text differs. Two event filters let the field's
 * handlers see keys, focus changes and mouse presses before the widget does. The line methods walk
 * the document's blocks and count wrapped lines, so their results depend on the wrap width that
 * geometryChanged() sets.
 */
#include "platform/edit_field.h"

#include "platform/fonts.h"
#include "platform/key_text.h"
#include "platform/text_start.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTextOption>

#include <limits>

namespace platform {

namespace {

// CR LF is replaced first so that it stays one break; a CR still left after that is a break of its
// own.
QString toWidget(QString text)
{
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
}

// toPlainText() separates lines with LF, while a cursor's selectedText() uses the paragraph
// separator; both become CR, one character for one.
QString fromWidget(QString text)
{
    return text.replace(u'\n', u'\r').replace(QChar::ParagraphSeparator, u'\r');
}

// Lays out one block on demand; the document's layout is lazy.
QTextLayout *laidOut(QTextDocument *doc, const QTextBlock &block)
{
    // The rectangle is not needed: asking for it makes the layout reach this block, so that its
    // line count can be read.
    doc->documentLayout()->blockBoundingRect(block);
    return block.layout();
}

int linesOf(QTextDocument *doc, const QTextBlock &block)
{
    // A block without laid-out lines still counts as one, so each paragraph takes up at least one
    // line number.
    return std::max(1, laidOut(doc, block)->lineCount());
}

// Offers each key to the field's key-down event first, then refuses the editing keys of a
// field that shows only part of its text and typed characters past the field's limit; text
// set by code is not filtered. Focus changes reach the field's focus
// events as they happen.
class KeyFilter : public QObject
{
public:
    // The filter is a child of the widget it watches and dies with it. It refers to the field, so
    // the widget must go before the field does.
    KeyFilter(QObject *parent, EditField &field) : QObject(parent), m_field(field) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Focus events are only reported, not taken: they run on to the return false below and
        // reach the widget.
        if (event->type() == QEvent::FocusIn && m_field.onGotFocus)
            m_field.onGotFocus();
        if (event->type() == QEvent::FocusOut && m_field.onLostFocus)
            m_field.onLostFocus();
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        // A handler that returns true takes the key, and none of the checks below see it. A key
        // for which keyText() gives nothing is not offered.
        if (m_field.onKeyDown) {
            const QString text = keyText(*key);
            if (!text.isEmpty() && m_field.onKeyDown(text))
                return true;
        }
        if (m_field.showsPart() && (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Cut) ||
                                    key->matches(QKeySequence::Paste) || key->matches(QKeySequence::Delete))) {
            if (m_field.onEditRefused)
                m_field.onEditRefused();
            return true;
        }
        // A limit of 0 means no limit.
        if (m_field.maxLength() <= 0)
            return false;
        const QString typed = key->text();
        // Keys that type nothing printable, such as the arrows and Backspace, pass even when the
        // field is full.
        if (typed.isEmpty() || !typed.at(0).isPrint())
            return false;
        // The typed text replaces the selection, so the selected characters don't count. With a
        // limit of 10 and 10 characters of which 3 are selected, one more gives 10 - 3 + 1 = 8 and
        // passes; with none selected it gives 11 and the key is dropped.
        return m_field.text().size() - m_field.selLength() + typed.size() > m_field.maxLength();
    }

private:
    EditField &m_field;
};

// Offers each press of a mouse button to the field's mouse-down event before the field
// moves its caret; a press the event takes keeps its drag and release from the field too. A
// multi-line field takes its presses on its viewport.
class MouseFilter : public QObject
{
public:
    MouseFilter(QObject *parent, EditField &field) : QObject(parent), m_field(field) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        // Qt sends the second press of a double click as its own event type, so it is offered like
        // the first.
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            // In the field's own coordinates, also for a press on its viewport.
            const QPoint at = m_field.widget()->mapFromGlobal(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
            m_pressTaken = m_field.onMouseDown && m_field.onMouseDown(at.x(), at.y());
            return m_pressTaken;
        }
        case QEvent::MouseMove:
            return m_pressTaken;
        case QEvent::MouseButtonRelease: {
            // Copied before the reset: the release belongs to the press that was taken, while the
            // next press starts afresh.
            const bool taken = m_pressTaken;
            m_pressTaken = false;
            return taken;
        }
        default:
            return false;
        }
    }

private:
    EditField &m_field;
    bool m_pressTaken = false;
};

} // namespace

// The base class is built first, so the widget is chosen by the parameter; m_multiline has no
// value yet at that point.
EditField::EditField(Window &window, const QString &name, bool multiline)
    : Control(window, name, multiline ? static_cast<QWidget *>(new QTextEdit) : new QLineEdit),
      m_multiline(multiline)
{
    if (m_multiline) {
        memo()->setAcceptRichText(false);
        memo()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        memo()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The width to wrap at is set in geometryChanged(), once the field has its bounds.
        memo()->setLineWrapMode(QTextEdit::FixedPixelWidth);
        memo()->document()->setDocumentMargin(2);
        QObject::connect(memo(), &QTextEdit::textChanged, [this] {
            if (onTextChange)
                onTextChange();
        });
        QObject::connect(memo(), &QTextEdit::cursorPositionChanged, [this] {
            if (onSelChange)
                onSelChange();
        });
        // Keys and focus changes arrive at the QTextEdit itself, mouse events at its viewport, so
        // the two filters sit on different objects.
        memo()->installEventFilter(new KeyFilter(memo(), *this));
        memo()->viewport()->installEventFilter(new MouseFilter(memo(), *this));
    } else {
        // Qt's own limit would cut texts set, pasted or typed; typing has the field's limit.
        line()->setMaxLength(std::numeric_limits<int>::max());
        QObject::connect(line(), &QLineEdit::textChanged, [this] {
            if (onTextChange)
                onTextChange();
        });
        QObject::connect(line(), &QLineEdit::selectionChanged, [this] {
            if (onSelChange)
                onSelChange();
        });
        line()->installEventFilter(new KeyFilter(line(), *this));
        line()->installEventFilter(new MouseFilter(line(), *this));
    }
}

EditField::~EditField()
{
    // The window whose parts set the handlers is gone by the time its controls go, and the
    // widget may lose the focus as it goes: it goes now, while the field is whole, with no
    // handler left to hear of it.
    onTextChange = nullptr;
    onSelChange = nullptr;
    onKeyDown = nullptr;
    onEditRefused = nullptr;
    onMouseDown = nullptr;
    onGotFocus = nullptr;
    onLostFocus = nullptr;
    // The base destructor then finds its QPointer null and has nothing left to delete.
    delete widget();
}

// Sends a real press and release through Qt, so the mouse filter and onMouseDown treat it like the
// user's click. Both are delivered before this returns.
void EditField::click()
{
    if (!widget())
        return;
    QWidget *target = m_multiline ? memo()->viewport() : widget();
    // A multi-line field is clicked at its caret, which keeps the caret in place; a single-line
    // one in its middle.
    const QPoint at = m_multiline ? memo()->cursorRect().center() : line()->rect().center();
    QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

// The casts are unchecked: m_multiline says which one is valid, and callers first make sure that
// the widget still exists.
QTextEdit *EditField::memo() const { return static_cast<QTextEdit *>(widget()); }
QLineEdit *EditField::line() const { return static_cast<QLineEdit *>(widget()); }

QString EditField::shownText() const { return m_multiline ? memo()->toPlainText() : line()->text(); }

// Gives back the string from setText() unchanged while the widget still shows what that call put
// there. A single-line field given "a\nb" shows "a b" but reads as "a\nb"; once the user adds a
// "c" it reads as "a bc".
QString EditField::text() const
{
    if (!widget())
        return {};
    // Whatever changed the start a field shows of a longer text, it would drop the rest.
    if (m_setting || m_showsPart)
        return m_given;
    const QString shown = shownText();
    if (shown == m_shown)
        return m_given;
    return m_multiline ? fromWidget(shown) : shown;
}

void EditField::setText(const QString &text)
{
    if (!widget())
        return;
    // Stored before the widget changes, because the widget's signals run onTextChange at once and
    // that handler may call text().
    m_given = text;
    {
        // The change events fired meanwhile read the text given.
        const QScopedValueRollback<bool> setting(m_setting, true);
        if (m_multiline) {
            memo()->setPlainText(toWidget(text));
        } else {
            // Only the start of a longer text goes into the widget. While this is set text()
            // returns the whole string, and applyReadOnly() keeps the widget from being edited.
            m_showsPart = text.size() > kLongestShownLine;
            QString shown = textStart(text, kLongestShownLine);
            // Each CR and each LF becomes one space, so the shown text keeps its length.
            line()->setText(shown.replace(u'\r', u' ').replace(u'\n', u' '));
        }
    }
    // Read back from the widget rather than taken from the argument, since text() compares it with
    // what the widget itself reports.
    m_shown = shownText();
    applyReadOnly();
}

bool EditField::isReadOnly() const
{
    return widget() && (m_multiline ? memo()->isReadOnly() : line()->isReadOnly());
}

// The wish is kept apart from the widget's state. A field locked only because it shows part of its
// text becomes editable again when setText() brings a short one.
void EditField::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    applyReadOnly();
}

void EditField::applyReadOnly()
{
    if (!widget())
        return;
    m_multiline ? memo()->setReadOnly(m_readOnly) : line()->setReadOnly(m_readOnly || m_showsPart);
    // The Edit menu offers its editing commands on such a field, to be answered as its keys are.
    widget()->setProperty(kAnswersEditsProperty, !m_multiline && m_showsPart && !m_readOnly);
}

bool EditField::acceptsTabs() const { return m_multiline && widget() && !memo()->tabChangesFocus(); }

void EditField::setAcceptTabs(bool accept)
{
    if (m_multiline && widget())
        memo()->setTabChangesFocus(!accept);
}

// A negative limit becomes 0, no limit. Text already longer than a new limit is not cut, as only
// typing is checked against it.
void EditField::setMaxLength(int maxLength) { m_maxLength = std::max(0, maxLength); }

int EditField::selStart() const
{
    if (!widget())
        return 0;
    if (m_multiline)
        return memo()->textCursor().selectionStart();
    // QLineEdit gives -1 as the selection start when nothing is selected, so the caret's position
    // stands in.
    return line()->hasSelectedText() ? line()->selectionStart() : line()->cursorPosition();
}

// Moves the caret and drops any selection, so to select a range call this first and setSelLength()
// after it.
void EditField::setSelStart(int start)
{
    if (!widget())
        return;
    // Positions count from 0 in the text as the widget shows it, which can be shorter than text().
    start = std::clamp(start, 0, int(shownText().size()));
    if (m_multiline) {
        QTextCursor cursor = memo()->textCursor();
        cursor.setPosition(start);
        memo()->setTextCursor(cursor);
    } else {
        line()->setCursorPosition(start);
    }
}

int EditField::selLength() const
{
    if (!widget())
        return 0;
    if (m_multiline) {
        const QTextCursor cursor = memo()->textCursor();
        return cursor.selectionEnd() - cursor.selectionStart();
    }
    return line()->selectedText().size();
}

void EditField::setSelLength(int length)
{
    if (!widget())
        return;
    const int start = selStart();
    // Keeps the end inside the shown text: with 10 characters, start 8 and length 5, the end 13
    // becomes 10 and two are selected. A negative length selects nothing.
    const int end = std::clamp(start + std::max(0, length), start, int(shownText().size()));
    if (m_multiline) {
        QTextCursor cursor = memo()->textCursor();
        // The first call drops the anchor at the start, the second drags the caret to the end and
        // leaves the anchor behind.
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        memo()->setTextCursor(cursor);
    } else {
        line()->setSelection(start, end - start);
    }
}

QString EditField::selText() const
{
    if (!widget())
        return {};
    return m_multiline ? fromWidget(memo()->textCursor().selectedText()) : line()->selectedText();
}

void EditField::setSelText(const QString &text)
{
    // While the field shows only part of its text, text() returns the given string, so an
    // insertion would show in the widget and be missing from the text.
    if (!widget() || m_showsPart)
        return;
    // Replaces the selection, or inserts at the caret when there is none. The cursor is a copy,
    // but it edits the document itself.
    if (m_multiline)
        memo()->textCursor().insertText(toWidget(text));
    else
        line()->insert(text);
}

int EditField::lineNumAtCharPos(int position) const
{
    if (!widget() || !m_multiline)
        return 0;
    QTextDocument *doc = memo()->document();
    // The character count includes the closing paragraph separator, so one less is the position
    // after the last character.
    position = std::clamp(position, 0, doc->characterCount() - 1);
    int lines = 0;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        QTextLayout *layout = laidOut(doc, block);
        if (position < block.position() + block.length()) {
            const int inBlock = position - block.position();
            for (int i = layout->lineCount() - 1; i > 0; --i) {
                if (inBlock >= layout->lineAt(i).textStart())
                    return lines + i;
            }
            return lines;
        }
        lines += std::max(1, layout->lineCount());
    }
    return std::max(0, lines - 1);
}

int EditField::charPosAtLineNum(int line) const
{
    if (!widget() || !m_multiline)
        return line <= 0 ? 1 : int(shownText().size()) + 1;
    QTextDocument *doc = memo()->document();
    int lines = 0;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        // This also lays the block out, which the reading of its lines below relies on.
        const int n = linesOf(doc, block);
        if (line < lines + n) {
            const int inBlock = std::max(0, line - lines);
            QTextLayout *layout = block.layout();
            const int start = layout->lineCount() > 0 ? layout->lineAt(inBlock).textStart() : 0;
            return block.position() + start + 1;
        }
        lines += n;
    }
    // A line past the end gives the position after the last character, as for a single-line field:
    // the count is the text's length plus one.
    return doc->characterCount();
}

// Counts lines as wrapped, so the result changes with the field's width and font. An empty field
// has one block and so one line.
int EditField::lineCount() const
{
    if (!widget() || !m_multiline)
        return 1;
    QTextDocument *doc = memo()->document();
    int lines = 0;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
        lines += linesOf(doc, block);
    return lines;
}

int EditField::scrollPosition() const
{
    if (!widget() || !m_multiline)
        return 0;
    QTextDocument *doc = memo()->document();
    const int y = memo()->verticalScrollBar()->value();
    int lines = 0;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        // Asking for the rectangle lays the block out, so it must come before the lines are read.
        const QRectF box = doc->documentLayout()->blockBoundingRect(block);
        QTextLayout *layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine l = layout->lineAt(i);
            if (box.top() + l.y() + l.height() > y)
                return lines + i;
        }
        lines += std::max(1, layout->lineCount());
    }
    return std::max(0, lines - 1);
}

void EditField::setScrollPosition(int line)
{
    if (!widget() || !m_multiline)
        return;
    QTextDocument *doc = memo()->document();
    int lines = 0;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        const QRectF box = doc->documentLayout()->blockBoundingRect(block);
        const int n = std::max(1, block.layout()->lineCount());
        // The last block also takes each line number past the end, so a large number scrolls to
        // the last line.
        if (line < lines + n || !block.next().isValid()) {
            const int inBlock = std::clamp(line - lines, 0, block.layout()->lineCount() - 1);
            const qreal y = box.top() + (block.layout()->lineCount() > 0 ? block.layout()->lineAt(inBlock).y() : 0);
            // The scroll bar limits the value to its own range, so a line near the end may not
            // reach the top of the field.
            memo()->verticalScrollBar()->setValue(int(y));
            return;
        }
        lines += n;
    }
}

// Changes a copy of the current font and puts it back, so that setting one property keeps the
// others. The document's default font follows, as its layout measures the lines with it.
void EditField::applyFont(const std::function<void(QFont &)> &change)
{
    if (!widget())
        return;
    QFont font = widget()->font();
    change(font);
    widget()->setFont(font);
    if (m_multiline)
        memo()->document()->setDefaultFont(font);
}

void EditField::setBold(bool bold) { applyFont([bold](QFont &f) { f.setBold(bold); }); }
void EditField::setItalic(bool italic) { applyFont([italic](QFont &f) { f.setItalic(italic); }); }
void EditField::setUnderline(bool underline) { applyFont([underline](QFont &f) { f.setUnderline(underline); }); }
bool EditField::bold() const { return widget() && widget()->font().bold(); }
bool EditField::italic() const { return widget() && widget()->font().italic(); }
bool EditField::underline() const { return widget() && widget()->font().underline(); }
QString EditField::textFont() const { return widget() ? widget()->font().family() : QString(); }
int EditField::textSize() const { return widget() ? widget()->font().pixelSize() : 0; }

void EditField::setTextFont(const QString &family)
{
    // Only the family is taken from the font found; the 12 serves the lookup and doesn't change
    // the field's size.
    const QString shown = fontFor(family, 12).family();
    applyFont([&shown](QFont &f) { f.setFamily(shown); });
}

void EditField::setTextSize(int size)
{
    // Qt accepts only pixel sizes above 0, so others fall back to 12.
    applyFont([size](QFont &f) { f.setPixelSize(size > 0 ? size : 12); });
}

void EditField::setAlignment(Qt::Alignment alignment)
{
    if (!widget())
        return;
    if (m_multiline) {
        // The option also carries settings such as the wrap mode, so the current one is copied and
        // only its alignment changed.
        QTextOption option = memo()->document()->defaultTextOption();
        option.setAlignment(alignment);
        memo()->document()->setDefaultTextOption(option);
    } else {
        line()->setAlignment(alignment);
    }
}

void EditField::setTextColor(const QColor &color)
{
    if (!widget())
        return;
    QPalette palette = widget()->palette();
    // Text colours the characters and Base, in setBackgroundColor(), the area behind them; the
    // rest of the palette is kept.
    palette.setColor(QPalette::Text, color);
    widget()->setPalette(palette);
}

void EditField::setBackgroundColor(const QColor &color)
{
    if (!widget())
        return;
    QPalette palette = widget()->palette();
    palette.setColor(QPalette::Base, color);
    widget()->setPalette(palette);
}

bool EditField::hasBorder() const
{
    if (!widget())
        return false;
    return m_multiline ? memo()->frameShape() != QFrame::NoFrame : line()->hasFrame();
}

void EditField::setBorder(bool on)
{
    if (!widget())
        return;
    if (m_multiline)
        memo()->setFrameShape(on ? QFrame::StyledPanel : QFrame::NoFrame);
    else
        line()->setFrame(on);
    // The frame takes room from the text, so the wrap width has to be worked out again although
    // the bounds are the same.
    geometryChanged();
}

bool EditField::hasScrollBar() const
{
    // The policy is asked, not the bar's visibility, so the answer also holds before the field is
    // on screen.
    return widget() && m_multiline && memo()->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
}

void EditField::setScrollBar(bool on)
{
    if (!widget() || !m_multiline)
        return;
    memo()->setVerticalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    geometryChanged();
}

bool EditField::hasHorizontalScrollBar() const
{
    return widget() && m_multiline && memo()->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
}

void EditField::setHorizontalScrollBar(bool on)
{
    if (!widget() || !m_multiline)
        return;
    memo()->setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // With a horizontal bar long lines run on and are scrolled to; without one they wrap at the
    // field's width. Line counts change with it.
    memo()->setLineWrapMode(on ? QTextEdit::NoWrap : QTextEdit::FixedPixelWidth);
    geometryChanged();
}

QTextDocument *EditField::document() const
{
    // Null for a single-line field, which has no QTextDocument to give.
    return widget() && m_multiline ? memo()->document() : nullptr;
}

void EditField::geometryChanged()
{
    if (!widget() || !m_multiline)
        return;
    // Wrap where the field shows its text, whether or not it is on screen yet.
    const int frame = memo()->frameWidth();
    // The style's measure is used because the bar itself may not have its final size yet.
    const int bar = hasScrollBar() ? memo()->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, memo()) : 0;
    // A field 200 wide with a frame of 1 and a bar of 16 wraps at 200 - 2 - 16 = 182. The floor of
    // 1 keeps the width positive in a field narrower than its frame and bar.
    memo()->setLineWrapColumnOrWidth(std::max(1, width() - 2 * frame - bar));
}

} // namespace platform
