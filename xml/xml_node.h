#pragma once

#include "platform/binary_stream.h"
#include "platform/folder_item.h"
#include "xml/fast_tree.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

class KvXML;
class TXMLNode;
using KvXMLRef = std::shared_ptr<KvXML>;

// The children of a node, 1-based. Capacity starts at 5 and doubles.
class TXMLNodeList
{
public:
    void Init();
    void Grow();

    std::int32_t fNodeCount = 0;
    std::int32_t fMaxNode = 0;
    std::vector<KvXMLRef> fNodes;
};

// One node of the program's XML tree: an element (1), the document root (2), a comment (3)
// or a CDATA element (4). The element name is the attribute "Name", always attribute 1.
// Values are text; the typed constructors and readers use fixed text forms.
class TXMLNode
{
public:
    enum NodeType : std::int32_t { Element = 1, DocumentRoot = 2, Comment = 3, CDATAElement = 4 };
    static constexpr std::int32_t MaxAttribute = xml::MaxAttribute;

    TXMLNode() = default;
    TXMLNode(const TXMLNode &) = delete;
    TXMLNode &operator=(const TXMLNode &) = delete;
    ~TXMLNode();

    // The tree
    void InitNode(std::int32_t type);
    void FreeNodes();
    void SetAttribute(const QString &name, const QString &value);
    QString GetAttribute(const QString &name) const;
    void InsertChildNode(std::int32_t index, const KvXMLRef &child);
    void DeleteChildNodeAt(std::int32_t index);
    KvXMLRef CreateChildNode(std::int32_t index, std::int32_t type);
    void CreateChildCDATANodeNameValue(const QString &name, const QString &value);
    void CreateChildNodeNameValue(const QString &name, const QString &value);
    void CreateChildNodeNameIntValue(const QString &name, std::int32_t value);
    void CreateChildNodeNameBoolValue(const QString &name, bool value);
    void CreateChildNodeNamePointValue(const QString &name, std::int32_t h, std::int32_t v);
    void CreateChildNodenameRectValue(const QString &name, std::int32_t top, std::int32_t left,
                                      std::int32_t bottom, std::int32_t right);
    void CreateChildNodeNameBigIntValue(const QString &name, double value);
    QString GetValue() const { return fValue; }
    void SetValue(const QString &value) { fValue = value; }
    std::int32_t GetIntValue() const;
    bool GetBoolValue() const;
    void GetPointValue(std::int32_t &h, std::int32_t &v) const;
    void GetRectValue(std::int32_t &top, std::int32_t &left, std::int32_t &bottom, std::int32_t &right) const;
    double GetBigIntValue() const;
    bool IterateChildren(std::int32_t &cursor, KvXMLRef &child) const;

    // Convenience for readers: the child count and child i (1-based), or null.
    std::int32_t childCount() const { return fNodeList ? fNodeList->fNodeCount : 0; }
    KvXMLRef childAt(std::int32_t index) const;

    // The parser (xml_parser.cpp, over the store's one parser). Elements nest at most
    // MaxDepth deep; deeper content is not read. A text with more start tags than the element
    // limit, or whose tree would not fit in the memory left, is not read at all; running out
    // of memory while building drops what was built. How the last parse into this node ended
    // tells a whole file from the others.
    static constexpr std::int32_t MaxDepth = xml::MaxDepth;
    using ParseEnd = xml::ParseEnd;
    ParseEnd lastParseEnd() const { return m_parseEnd; }
    void setElementLimit(std::int64_t limit) { m_elementLimit = limit; }
    void ReadNodes(const QString &text);

    // The writer (xml_writer.cpp)
    QString WriteNodes(const TXMLNode &node, std::int32_t depth) const;
    static bool ValueHasSpecialCharacters(const QString &value);
    QString WriteToString() const;
    // The same text as WriteNodes, made directly as MacRoman bytes (how files hold it);
    // characters MacRoman lacks become "?" and are counted in *unmappable.
    QByteArray WriteNodesMacRoman(const TXMLNode &node, std::int32_t depth, qsizetype *unmappable) const;

    // Whole files (xml_file.cpp)
    void ReadXMLRW(const QString &path, bool writeAccess);
    void ReadXML(const QString &path) { ReadXMLRW(path, true); }
    void ReadXMLFromOpenFile(platform::BinaryStream &stream, QString &lineEndings);
    void ReadFromFile(const platform::FolderItem &item, QString &lineEndings);
    void WriteXML(const QString &path, const QString &fileType);
    void WriteXMLToOpenFile(platform::BinaryStream &stream, const QString &lineEndings);
    void WriteToFile(const platform::FolderItem &item, const QString &fileType, const QString &lineEndings);
    void WriteToFileSafe(const platform::FolderItem &item, const QString &fileType, const QString &lineEndings,
                         bool keepPrevious);
    QString ReadEncryptedStr(const QString &text);

    // Identifier paths (identifier_paths.cpp)
    std::int32_t ParseNameFromIdentifier(QString &path, QString &name) const;
    QString GetValueAtIdentifier(const QString &path) const;
    bool SetValueAtIdentifier(const QString &path, const QString &value);

    std::int32_t fNodeType = 0;
    std::int32_t fAttributeCount = 0;
    QStringList fAttributeNames;   // attribute i (1-based) is element i - 1
    QStringList fAttributeValues;
    std::unique_ptr<TXMLNodeList> fNodeList;
    QString fValue;
    QString fStr;
    std::int32_t fLen = 0;
    bool fAllowMultiByteChars = false;
    QString fPassword;

private:
    ParseEnd m_parseEnd = ParseEnd::Complete;
    std::int64_t m_elementLimit = std::numeric_limits<std::int64_t>::max();
};
