#pragma once

#include "platform/control.h"

#include <QColor>
#include <functional>

class QLineEdit;
class QTextDocument;
class QTextEdit;

namespace platform {

// A single- or multi-line text field. Its text breaks lines with CR; positions count
// characters before them (selection start) or from 1 (first character of a line), and
// line indices count display lines, the text as the field wraps it, from 0.
//
// A text set by code comes back from text() exactly as given, until the shown text changes
// (by the user or by code): the field shows a text in its own way (a single-line field its
// line breaks as blanks, a multi-line one every CR, LF or CR LF as one break), and that
// must not alter what a caller stored. The field has no length limit of its own.
class EditField : public Control
{
public:
    EditField(Window &window, const QString &name, bool multiline = false);
    ~EditField() override;

    bool isMultiline() const { return m_multiline; }

    QString text() const;
    void setText(const QString &text);

    // A single-line field lays out at most this many characters of a text set by code, so a
    // huge text costs no more than that. A longer text shows its start and the field takes no
    // edits, by the user or by code, until code sets a text it shows whole: an edit could only
    // give back what the field shows, and would drop the rest. text() gives it whole, whatever
    // changes the widget meanwhile.
    // Multi-line fields show every text whole.
    static constexpr qsizetype kLongestShownLine = 100000;
    // Whether the field shows only the start of its text, and so takes no edits.
    bool showsPart() const { return m_showsPart; }

    // Also true while the field shows only part of its text, whatever was set here.
    bool isReadOnly() const;
    void setReadOnly(bool readOnly);

    // Whether the Tab key types a tab into a multi-line field rather than moving the focus
    // on (a single-line field never takes it).
    bool acceptsTabs() const;
    void setAcceptTabs(bool accept);

    // Limits typing only; text set by code is kept whole. 0: no limit.
    int maxLength() const { return m_maxLength; }
    void setMaxLength(int maxLength);

    int selStart() const;
    void setSelStart(int start); // collapses the selection there
    int selLength() const;
    void setSelLength(int length);
    QString selText() const;
    void setSelText(const QString &text);

    // Display lines: the line index holding the character position (characters before
    // it), and the position counted from 1 of a line's first character.
    int lineNumAtCharPos(int position) const;
    int charPosAtLineNum(int line) const;
    int lineCount() const;

    // The index of the top visible line.
    int scrollPosition() const;
    void setScrollPosition(int line);

    void setBold(bool bold);
    void setItalic(bool italic);
    void setUnderline(bool underline);
    bool bold() const;
    bool italic() const;
    bool underline() const;
    QString textFont() const;
    int textSize() const;
    // The family ("System" or empty: the system font) or the size alone; the style stays.
    using Control::setTextFont;
    void setTextFont(const QString &family);
    void setTextSize(int size);
    void setAlignment(Qt::Alignment alignment);
    void setTextColor(const QColor &color);
    // The colour behind the text.
    void setBackgroundColor(const QColor &color);

    // The frame around the field and, for a multi-line field, its vertical scroll bar; both
    // are on until turned off. The text wraps in whatever width they leave.
    bool hasBorder() const;
    void setBorder(bool on);
    bool hasScrollBar() const;
    void setScrollBar(bool on);
    // A multi-line field's horizontal scroll bar, off until turned on: with it the lines do
    // not wrap, each is one display line as long as it is, and the bar scrolls them.
    bool hasHorizontalScrollBar() const;
    void setHorizontalScrollBar(bool on);

    // The multi-line field's document, as it is laid out (printing draws from it).
    QTextDocument *document() const;

    std::function<void()> onTextChange;
    std::function<void()> onSelChange;
    // A key pressed in the field, as keyText names it, before the field takes it. True: the
    // key is consumed and does not reach the field.
    std::function<bool(const QString &key)> onKeyDown;
    // The key of Undo, Cut, Paste or Delete pressed in a field that shows only part of its
    // text (and so takes no edits), after onKeyDown: the field stays as it is.
    std::function<void()> onEditRefused;
    // Set on the widget of a field that shows only part of its text and is not marked
    // read-only: it takes no edits, yet answers the Edit menu's Undo, Cut, Paste and Clear as
    // it answers their keys.
    static constexpr const char *kAnswersEditsProperty = "veltorineAnswersEdits";
    // A mouse button went down in the field at (x, y), before the field places the caret.
    // True: the press is consumed and does not reach the field.
    std::function<bool(int x, int y)> onMouseDown;
    std::function<void()> onGotFocus;
    std::function<void()> onLostFocus;

    // Presses and releases the mouse as the user does, where the insertion point stands (a
    // one-line field: in its middle): the mouse-down event runs first, then the field places
    // the caret.
    void click();

protected:
    void geometryChanged() override;

private:
    QTextEdit *memo() const;
    QLineEdit *line() const;
    QString shownText() const;
    void applyFont(const std::function<void(QFont &)> &change);
    void applyReadOnly();
    bool m_multiline;
    int m_maxLength = 0;
    bool m_readOnly = false;
    bool m_showsPart = false;
    // The text last set by code and what the widget showed for it; while it shows that
    // still, text() is the given text.
    QString m_given;
    QString m_shown;
    bool m_setting = false;
};

} // namespace platform
