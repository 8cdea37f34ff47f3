#pragma once

#include "foundation/id_list.h"
#include "foundation/str_list.h"
#include "xml/kv_xml.h"

// The XML forms of the foundation's lists: an element with a "Count" attribute and one
// child per item ("String" or "ID").

// Appends the list to parent as one element named `name`.
void WriteXMLNode(const StrList &list, const QString &name, TXMLNode &parent);
// Fills a new or cleared list from such an element; the count comes from "Count".
void ReadXMLNode(StrList &list, const TXMLNode &node);

void WriteXMLNode(const IDList &list, const QString &name, TXMLNode &parent);
// Identifiers equal to 0 are not kept; the count is the number of identifiers read.
void ReadXMLNode(IDList &list, const TXMLNode &node);
