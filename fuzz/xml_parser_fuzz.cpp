// The XML store's parser on any file text, then the writer on the tree it made, as opening
// and saving a file do. A file is MacRoman, so every byte is one character.
#include "fuzz/fuzz_support.h"
#include "platform/mac_roman.h"
#include "xml/kv_xml.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // An element with too many attributes is reported in a box.
    fuzz::startWidgetApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const fuzz::InputScope scope;
    const KvXMLRef root = KvXML::create(TXMLNode::DocumentRoot);
    root->ReadNodes(platform::fromMacRoman(fuzz::bytesOf(data, size)));
    const QString written = root->WriteToString();
    (void)written;
    root->FreeNodes();
    return 0;
}
