#pragma once

#include "xml/xml_node.h"

// The node class the whole program instantiates: task-shaped forms of the node operations.
class KvXML : public TXMLNode
{
public:
    void AddBool(const QString &name, bool value) { CreateChildNodeNameBoolValue(name, value); }
    void AddInt(const QString &name, std::int32_t value) { CreateChildNodeNameIntValue(name, value); }
    void AddPoint(const QString &name, std::int32_t h, std::int32_t v) { CreateChildNodeNamePointValue(name, h, v); }
    void AddRect(const QString &name, std::int32_t top, std::int32_t left, std::int32_t bottom, std::int32_t right)
    {
        CreateChildNodenameRectValue(name, top, left, bottom, right);
    }
    void AddStr(const QString &name, const QString &value) { CreateChildNodeNameValue(name, value); }
    // A new element appended as the last child; the caller sets its "Name" first.
    KvXMLRef AddNode();
    QString Attribute(const QString &name) const { return GetAttribute(name); }
    void Attribute(const QString &name, const QString &value) { SetAttribute(name, value); }
    bool EachChild(std::int32_t &cursor, KvXMLRef &child) const { return IterateChildren(cursor, child); }
    bool GetBool() const { return GetBoolValue(); }
    std::int32_t GetInt() const { return GetIntValue(); }
    void GetPoint(std::int32_t &h, std::int32_t &v) const { GetPointValue(h, v); }
    void GetRect(std::int32_t &top, std::int32_t &left, std::int32_t &bottom, std::int32_t &right) const
    {
        GetRectValue(top, left, bottom, right);
    }
    QString GetStr() const { return GetValue(); }
    void Init() { InitNode(Element); }
    void ReadFromString(const QString &text) { ReadNodes(text); }

    static KvXMLRef create(std::int32_t type);
};

namespace XMLModule {

// The one document root every whole-file reader and writer works through, in turn.
inline KvXMLRef gRootNode;

// True for "0" to "9" and "-".
bool Numeric(const QString &text);

} // namespace XMLModule
