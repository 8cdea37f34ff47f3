/*
 * Reads the text back out of a PDF file so that tests can compare it line by line. pageLines
 * indexes the file's objects by number, takes the page order from the page tree and gathers each
 * page's font tables and content streams. runs then plays the drawing operators, split into tokens
 * by nextToken, and yields pieces of text with their positions, which pageLines sorts and groups
 * into lines. Looking up an object that is not there gives an empty one, so such gaps show as
 * missing text, not as an error.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QPointF>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <QtEndian>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

// The texts a PDF file shows, as the printing of this program writes it (Qt's PDF writer:
// fonts that map their codes to characters with a ToUnicode table, streams plain or
// deflated). Each page is its lines from top to bottom, each line its characters from left to
// right; whatever is drawn another way reads as no text, and so does text whose start lies
// off the page (a sheet's clip hides it, though the writer keeps it).
namespace pdf_text {

namespace detail {

struct Object
{
    // Whatever stands between "obj" and the stream, or "endobj" when there is no stream; for some
    // objects that is not a dictionary.
    QByteArray dict;
    QByteArray stream;
};

// Unpacks zlib data; the result is empty when the data cannot be unpacked.
inline QByteArray inflated(const QByteArray &data)
{
    // qUncompress wants the size first; it grows its buffer when the guess is short.
    QByteArray sized(4, '\0');
    // The size goes in front as four big-endian bytes. The guess is eight times the input plus
    // 1024, at most 64 MiB: 1000 bytes give 9024.
    qToBigEndian<quint32>(quint32(std::min<qsizetype>(data.size() * 8 + 1024, 1 << 26)), sized.data());
    return qUncompress(sized + data);
}

// The file's objects by number. Searching from one object's end to the next start keeps a
// font's bytes from being taken for objects.
inline QHash<int, Object> objects(const QByteArray &bytes)
{
    QHash<int, Object> found;
    static const QRegularExpression start(QStringLiteral("(\\d+) 0 obj\\b"));
    // Latin-1 turns each byte into one character, so a match's offsets in the text are also
    // offsets in the bytes.
    const QString text = QString::fromLatin1(bytes);
    qsizetype from = 0;
    for (QRegularExpressionMatch m = start.match(text, from); m.hasMatch(); m = start.match(text, from)) {
        const qsizetype body = m.capturedEnd();
        const qsizetype end = bytes.indexOf("endobj", body);
        if (end < 0)
            break;
        Object object;
        // A "stream" found beyond this object's "endobj" belongs to a later object.
        const qsizetype streamAt = bytes.indexOf("stream", body);
        if (streamAt >= 0 && streamAt < end) {
            qsizetype data = streamAt + 6;
            if (bytes.mid(data, 2) == "\r\n")
                data += 2;
            else if (bytes.at(data) == '\n')
                data += 1;
            // Stream data may itself contain "endobj", so the object's real end is looked for only
            // after "endstream".
            qsizetype dataEnd = bytes.indexOf("endstream", data);
            const qsizetype objectEnd = dataEnd < 0 ? -1 : bytes.indexOf("endobj", dataEnd);
            if (objectEnd < 0)
                break;
            object.dict = bytes.mid(body, streamAt - body);
            while (dataEnd > data && (bytes.at(dataEnd - 1) == '\n' || bytes.at(dataEnd - 1) == '\r'))
                --dataEnd;
            object.stream = bytes.mid(data, dataEnd - data);
            if (object.dict.contains("/FlateDecode"))
                object.stream = inflated(object.stream);
            from = objectEnd + 6;
        } else {
            object.dict = bytes.mid(body, end - body);
            from = end + 6;
        }
        // A number met again replaces the earlier object, so the last definition in the file
        // counts.
        found.insert(m.captured(1).toInt(), object);
    }
    return found;
}

// The object numbers in the order they are written, repeats kept: "[3 0 R 7 0 R]" gives 3 and 7.
inline QList<int> references(const QByteArray &text)
{
    QList<int> numbers;
    static const QRegularExpression reference(QStringLiteral("(\\d+) 0 R"));
    for (auto it = reference.globalMatch(QString::fromLatin1(text)); it.hasNext();)
        numbers << it.next().captured(1).toInt();
    return numbers;
}

// The number of the object the dictionary names under the key; -1 for none.
inline int referenceAt(const QByteArray &dict, const char *key)
{
    // Only a reference right after the key counts: "/Resources 5 0 R" gives 5, while a dictionary
    // written in place gives -1.
    const QRegularExpression reference(QStringLiteral("%1\\s+(\\d+) 0 R").arg(QRegularExpression::escape(QLatin1String(key))));
    const QRegularExpressionMatch m = reference.match(QString::fromLatin1(dict));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Reads the digits as big-endian UTF-16 units: "20AC" gives the euro sign. A single byte left at
// the end is dropped.
inline QString fromHex(const QByteArray &hex)
{
    const QByteArray bytes = QByteArray::fromHex(hex);
    QString text;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        text += QChar(char16_t((uchar(bytes[i]) << 8) | uchar(bytes[i + 1])));
    return text;
}

// A ToUnicode table: two-byte codes to their characters.
inline QHash<uint, QString> codeMap(const QByteArray &cmap)
{
    QHash<uint, QString> map;
    const QString text = QString::fromLatin1(cmap);
    // The shortest match keeps several sections apart, and the dot has to match line ends because
    // a section spans lines.
    static const QRegularExpression chars(QStringLiteral("beginbfchar(.*?)endbfchar"),
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression pair(QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>"));
    for (auto section = chars.globalMatch(text); section.hasNext();)
        for (auto it = pair.globalMatch(section.next().captured(1)); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            // For example "<0003> <0041>" maps code 3 to "A".
            map.insert(m.captured(1).toUInt(nullptr, 16), fromHex(m.captured(2).toLatin1()));
        }
    static const QRegularExpression ranges(QStringLiteral("beginbfrange(.*?)endbfrange"),
                                           QRegularExpression::DotMatchesEverythingOption);
    // Group 3 is the single target of a whole range, group 4 the inside of a bracketed list with
    // one target a code.
    static const QRegularExpression range(
        QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>\\s*(?:<([0-9A-Fa-f]+)>|\\[([^\\]]*)\\])"));
    static const QRegularExpression hex(QStringLiteral("<([0-9A-Fa-f]+)>"));
    for (auto section = ranges.globalMatch(text); section.hasNext();)
        for (auto it = range.globalMatch(section.next().captured(1)); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const uint low = m.captured(1).toUInt(nullptr, 16);
            const uint high = m.captured(2).toUInt(nullptr, 16);
            if (!m.captured(3).isEmpty()) {
                const QString first = fromHex(m.captured(3).toLatin1());
                // Only the last UTF-16 unit counts up: "<0010> <0012> <0041>" maps 16, 17 and 18
                // to A, B and C. An empty target has no last unit, so it maps nothing.
                for (uint code = low; code <= high && !first.isEmpty(); ++code) {
                    QString target = first;
                    target.back() = QChar(char16_t(first.back().unicode() + (code - low)));
                    map.insert(code, target);
                }
                continue;
            }
            uint code = low;
            // The targets go to the codes from low upwards, until either the list or the range
            // runs out.
            for (auto each = hex.globalMatch(m.captured(4)); each.hasNext() && code <= high; ++code)
                map.insert(code, fromHex(each.next().captured(1).toLatin1()));
        }
    return map;
}

struct Token
{
    // nextToken makes every kind but Array; runs puts an Array together from the tokens between
    // "[" and "]".
    enum Kind { Number, Name, String, Array, Operator };
    Token(Kind kind = Operator, QByteArray text = {}, double number = 0) : kind(kind), text(std::move(text)), number(number) {}

    Kind kind;
    QByteArray text; // a name, an operator, or a string's bytes
    double number;
    std::vector<QByteArray> strings; // an array's strings
};

// The cast matters: std::isspace is undefined for a negative char, which a byte above 127 can be.
inline bool isDelimiter(char c) { return QByteArray("()<>[]{}/%").contains(c) || std::isspace(uchar(c)); }

// One token from `at` on; false at the end. Dictionaries are read as their own tokens and
// dropped by the caller.
inline bool nextToken(const QByteArray &s, qsizetype &at, Token &token)
{
    while (at < s.size() && std::isspace(uchar(s[at])))
        ++at;
    if (at >= s.size())
        return false;
    const char c = s[at];
    if (c == '%') {
        while (at < s.size() && s[at] != '\n' && s[at] != '\r')
            ++at;
        return nextToken(s, at, token);
    }
    if (c == '/') {
        // The slash is left out, so "/F1" gives "F1", the form in which pageLines keys its fonts.
        const qsizetype start = ++at;
        while (at < s.size() && !isDelimiter(s[at]))
            ++at;
        token = {Token::Name, s.mid(start, at - start)};
        return true;
    }
    // A single "<" starts a hex string, while "<<" goes on to the operator branch below. A string
    // without its ">" runs to the end of the data.
    if (c == '<' && at + 1 < s.size() && s[at + 1] != '<') {
        const qsizetype end = s.indexOf('>', at);
        token = {Token::String, QByteArray::fromHex(s.mid(at + 1, (end < 0 ? s.size() : end) - at - 1))};
        at = end < 0 ? s.size() : end + 1;
        return true;
    }
    if (c == '(') {
        QByteArray bytes;
        // Counts the parentheses open inside the string, so "(a(b)c)" reads as "a(b)c" and only
        // the outer one ends it.
        int depth = 0;
        for (++at; at < s.size(); ++at) {
            const char d = s[at];
            // The byte after a backslash is taken as it stands, so an escaped parenthesis neither
            // ends the string nor changes the depth.
            if (d == '\\' && at + 1 < s.size()) {
                bytes += s[++at];
                continue;
            }
            if (d == '(')
                ++depth;
            if (d == ')' && depth-- == 0)
                break;
            bytes += d;
        }
        // Steps over the closing parenthesis. Without one, the position ends up past the size,
        // which the next call takes as the end.
        ++at;
        token = {Token::String, bytes};
        return true;
    }
    if (c == '<' || c == '>' || c == '[' || c == ']' || c == '{' || c == '}') {
        const qsizetype length = (c == '<' || c == '>') ? 2 : 1;
        token = {Token::Operator, s.mid(at, length)};
        at += length;
        return true;
    }
    const qsizetype start = at;
    while (at < s.size() && !isDelimiter(s[at]))
        ++at;
    const QByteArray word = s.mid(start, at - start);
    bool number = false;
    // Whatever converts as a number is one, such as "-12.5"; any other word, such as "Tj", is an
    // operator.
    const double value = word.toDouble(&number);
    token = number ? Token{Token::Number, word, value} : Token{Token::Operator, word};
    return true;
}

// A piece of text and its starting point in page space, where y grows upwards.
struct Run
{
    QPointF at;
    QString text;
};

// The runs of text a page's content stream draws, where it draws them on the page.
inline std::vector<Run> runs(const QByteArray &content, const QHash<QByteArray, QHash<uint, QString>> &fonts)
{
    std::vector<Run> found;
    std::vector<Token> operands;
    // Only the page matrix is kept by "q" and "Q"; the font and text matrices stay as they are.
    std::vector<QTransform> saved;
    QTransform ctm;
    QTransform lineMatrix;
    QTransform textMatrix;
    QHash<uint, QString> font;
    bool inArray = false;
    Token array(Token::Array);
    // PDF writes a matrix as six numbers in the order this QTransform constructor takes them. With
    // fewer operands the result is the identity.
    const auto matrix = [&operands]() {
        const std::size_t n = operands.size();
        return n < 6 ? QTransform() : QTransform(operands[n - 6].number, operands[n - 5].number, operands[n - 4].number,
                                                 operands[n - 3].number, operands[n - 2].number, operands[n - 1].number);
    };
    // Codes are two bytes each, and one missing from the font's table adds nothing. The text
    // matrix does not advance, so all the strings of one "TJ" get the same point and later rely on
    // stable sorting to keep their order.
    const auto show = [&](const QByteArray &bytes) {
        QString text;
        for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
            text += font.value((uint(uchar(bytes[i])) << 8) | uchar(bytes[i + 1]));
        if (!text.isEmpty())
            found.push_back({(textMatrix * ctm).map(QPointF(0, 0)), text});
    };
    Token token;
    for (qsizetype at = 0; nextToken(content, at, token);) {
        if (token.kind == Token::Operator && token.text == "[") {
            inArray = true;
            array.strings.clear();
            continue;
        }
        // Inside an array only strings are kept; the numbers between them, which adjust spacing,
        // are dropped.
        if (inArray) {
            if (token.kind == Token::String)
                array.strings.push_back(token.text);
            else if (token.kind == Token::Operator && token.text == "]") {
                inArray = false;
                operands.push_back(array);
            }
            continue;
        }
        // Operands come before their operator in a content stream, so they pile up here until one
        // arrives.
        if (token.kind != Token::Operator) {
            operands.push_back(token);
            continue;
        }
        const QByteArray &op = token.text;
        if (op == "q")
            saved.push_back(ctm);
        else if (op == "Q" && !saved.empty()) {
            // Later drawing must use the matrix in force at the matching "q"; a "Q" without one is
            // ignored.
            ctm = saved.back();
            saved.pop_back();
        } else if (op == "cm")
            ctm = matrix() * ctm;
        else if (op == "BT")
            lineMatrix = textMatrix = QTransform();
        else if (op == "Tm")
            lineMatrix = textMatrix = matrix();
        else if ((op == "Td" || op == "TD") && operands.size() >= 2) {
            // The move starts from the line's own start, not from the last text shown: "40 100 Td"
            // and then "0 -20 Td" lead to (40, 80). Multiplying on the left applies the move in
            // the line matrix's units.
            lineMatrix = QTransform::fromTranslate(operands[operands.size() - 2].number, operands.back().number) * lineMatrix;
            textMatrix = lineMatrix;
        } else if (op == "Tf" && operands.size() >= 2)
            font = fonts.value(operands[operands.size() - 2].text);
        else if ((op == "Tj" || op == "'") && !operands.empty())
            show(operands.back().text);
        else if (op == "TJ" && !operands.empty())
            for (const QByteArray &s : operands.back().strings)
                show(s);
        // A dictionary is an operand of the operator after it, so its brackets clear nothing.
        // Operators read their operands from the back, and leftovers in front do no harm.
        if (op != "<<" && op != ">>")
            operands.clear();
    }
    return found;
}

} // namespace detail

// Each page's lines of text, top to bottom; runs whose baselines are less than a point apart
// are one line. Tabs read as blanks. Empty when the file cannot be read.
inline std::vector<QStringList> pageLines(const QString &path)
{
    std::vector<QStringList> pages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return pages;
    const QHash<int, detail::Object> objects = detail::objects(file.readAll());
    QList<int> pageNumbers;
    for (const detail::Object &object : objects)
        if (object.dict.contains("/Type /Pages")) {
            const qsizetype kids = object.dict.indexOf("/Kids");
            // The order within /Kids is the page order; the hash of objects has no order of its
            // own.
            pageNumbers = detail::references(object.dict.mid(kids, object.dict.indexOf(']', kids) - kids));
        }
    for (const int number : pageNumbers) {
        const detail::Object page = objects.value(number);
        int resources = detail::referenceAt(page.dict, "/Resources");
        // Resources written in place are searched for within the page's own dictionary.
        const QByteArray resourceDict = resources < 0 ? page.dict : objects.value(resources).dict;
        QHash<QByteArray, QHash<uint, QString>> fonts;
        const qsizetype fontsAt = resourceDict.indexOf("/Font");
        if (fontsAt >= 0) {
            static const QRegularExpression entry(QStringLiteral("/([^\\s/<>]+)\\s+(\\d+) 0 R"));
            // Takes what lies between "/Font" and the next ">>": a list such as "/F7 7 0 R /F9 9 0
            // R".
            const QByteArray list = resourceDict.mid(fontsAt + 5, resourceDict.indexOf(">>", fontsAt) - fontsAt - 5);
            for (auto it = entry.globalMatch(QString::fromLatin1(list)); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                const int toUnicode = detail::referenceAt(objects.value(m.captured(2).toInt()).dict, "/ToUnicode");
                // A font without a ToUnicode table gives -1, hence an empty object and an empty
                // map, and its text is not shown.
                fonts.insert(m.captured(1).toLatin1(), detail::codeMap(objects.value(toUnicode).stream));
            }
        }
        QByteArray content;
        const qsizetype contentsAt = page.dict.indexOf("/Contents");
        if (contentsAt >= 0) {
            // Cutting at the next key covers both a single reference and an array of them.
            const qsizetype end = page.dict.indexOf('/', contentsAt + 1);
            // The line end between the parts keeps the last token of one from running into the
            // first of the next.
            for (const int part : detail::references(page.dict.mid(contentsAt, end < 0 ? -1 : end - contentsAt)))
                content += objects.value(part).stream + '\n';
        }
        std::vector<detail::Run> runs = detail::runs(content, fonts);
        static const QRegularExpression box(QStringLiteral("/MediaBox\\s*\\[\\s*([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)"));
        // Without a /MediaBox in the page's own dictionary no run is dropped.
        if (const QRegularExpressionMatch m = box.match(QString::fromLatin1(page.dict)); m.hasMatch()) {
            const QRectF sheet(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                               QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
            // Half a point of tolerance keeps text that starts right on the edge: y = -0.3 stays,
            // y = -4 goes.
            std::erase_if(runs, [&sheet](const detail::Run &run) { return !sheet.adjusted(-0.5, -0.5, 0.5, 0.5).contains(run.at); });
        }
        // Page space has y upwards: the top line has the largest y.
        std::stable_sort(runs.begin(), runs.end(), [](const detail::Run &a, const detail::Run &b) { return a.at.y() > b.at.y(); });
        std::vector<std::vector<detail::Run>> rows;
        for (const detail::Run &run : runs) {
            // Measured from the row's first run, so small steps cannot add up: with baselines at
            // 100, 99.4 and 98.9 the third starts a new row.
            if (rows.empty() || rows.back().front().at.y() - run.at.y() >= 1.0)
                rows.emplace_back();
            rows.back().push_back(run);
        }
        QStringList lines;
        for (std::vector<detail::Run> &row : rows) {
            // Runs at the same x keep the order in which they were drawn.
            std::stable_sort(row.begin(), row.end(), [](const detail::Run &a, const detail::Run &b) { return a.at.x() < b.at.x(); });
            QString line;
            for (const detail::Run &run : row)
                line += run.text;
            // No blank is put between runs, so "First" and "line" drawn apart read as "Firstline";
            // withoutBlanks lets such lines be compared.
            lines << line.replace(u'\t', u' ');
        }
        // A page without text still adds its empty list, so the index stays the page's place in
        // the file.
        pages.push_back(lines);
    }
    return pages;
}

// The text with every blank, tab and line break taken out: how words set apart by their
// positions, not by drawn blanks, compare.
inline QString withoutBlanks(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

} // namespace pdf_text
