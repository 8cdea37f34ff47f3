#pragma once

#include "xml/kv_xml.h"

// A one-line picture of a tree for comparisons: Name{attr=value,...}"value"(children),
// comments as <!value>, CDATA elements with a leading '!'.
inline QString dumpTree(const TXMLNode &node)
{
    QString out;
    if (node.fNodeType == TXMLNode::Comment)
        return "<!" + node.fValue + ">";
    if (node.fNodeType == TXMLNode::CDATAElement)
        out += u'!';
    out += node.GetAttribute("Name");
    if (node.fAttributeCount > 1) {
        QStringList attrs;
        for (int i = 1; i < node.fAttributeCount; ++i)
            attrs << node.fAttributeNames[i] + "=" + node.fAttributeValues[i];
        out += "{" + attrs.join(',') + "}";
    }
    if (!node.fValue.isEmpty())
        out += "\"" + node.fValue + "\"";
    if (node.childCount() > 0) {
        QStringList children;
        for (int i = 1; i <= node.childCount(); ++i)
            children << dumpTree(*node.childAt(i));
        out += "(" + children.join(',') + ")";
    }
    return out;
}

// The children of a document root read from a text.
inline QString parse(const QString &text, TXMLNode::ParseEnd *end = nullptr)
{
    KvXMLRef root = KvXML::create(TXMLNode::DocumentRoot);
    root->ReadNodes(text);
    if (end)
        *end = root->lastParseEnd();
    QStringList top;
    for (int i = 1; i <= root->childCount(); ++i)
        top << dumpTree(*root->childAt(i));
    return top.join(" | ");
}
