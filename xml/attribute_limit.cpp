/*
 * A count of live scopes and one shared flag decide whether a refused attribute opens a message
 * box.
 */
#include "xml/attribute_limit.h"

#include "platform/message_box.h"

namespace xml {

namespace {
int g_scopes = 0;
bool g_reported = false;
} // namespace

void noteAttributeLimitExceeded()
{
    // Outside any scope the flag is ignored, so every call shows the box.
    if (g_scopes > 0 && g_reported)
        return;
    g_reported = true;
    platform::messageBox(QStringLiteral("Exceeded MaxAttribute for XMLNode"));
}

AttributeLimitOncePerScope::AttributeLimitOncePerScope() : m_outer(g_scopes == 0)
{
    if (m_outer)
        g_reported = false;
    ++g_scopes;
}

AttributeLimitOncePerScope::~AttributeLimitOncePerScope() { --g_scopes; }

} // namespace xml
