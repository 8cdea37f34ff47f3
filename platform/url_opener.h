#pragma once

#include <QString>
#include <functional>

namespace platform {

// A web address: an absolute "http" or "https" URL naming a host.
bool isWebAddress(const QString &address);

// Opens a web address in the user's browser. Anything else (a local file, another scheme
// whose handler might run a program, a bare word) is refused without being handed on: a
// document's text chooses a page to show, never a program to run. False when refused or
// when the desktop did not take it. Tests put their own opener in place; it sees only
// addresses that passed the check.
using UrlOpener = std::function<bool(const QString &url)>;

class UrlOpenerScope
{
public:
    explicit UrlOpenerScope(UrlOpener opener);
    ~UrlOpenerScope();
    UrlOpenerScope(const UrlOpenerScope &) = delete;
    UrlOpenerScope &operator=(const UrlOpenerScope &) = delete;

private:
    UrlOpener m_previous;
};

bool openWebAddress(const QString &address);

} // namespace platform
