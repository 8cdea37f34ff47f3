/*
 * Both public functions pass the address through webUrl, which gives an empty QUrl for whatever it
 * refuses; an accepted one goes to the current opener, or to the desktop when none is set.
 */
#include "platform/url_opener.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform {

namespace {

UrlOpener &currentOpener()
{
    static UrlOpener opener;
    return opener;
}

QUrl webUrl(const QString &address)
{
    const QUrl url(address.trimmed());
    const QString scheme = url.scheme(); // QUrl keeps schemes in lower case
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return {};
    return url;
}

} // namespace

bool isWebAddress(const QString &address) { return !webUrl(address).isEmpty(); }

UrlOpenerScope::UrlOpenerScope(UrlOpener opener) : m_previous(std::move(currentOpener()))
{
    currentOpener() = std::move(opener);
}

// Scopes nest, so they must end in reverse order for each to put back the opener it displaced.
UrlOpenerScope::~UrlOpenerScope() { currentOpener() = std::move(m_previous); }

bool openWebAddress(const QString &address)
{
    const QUrl url = webUrl(address);
    if (url.isEmpty())
        return false;
    if (currentOpener())
        return currentOpener()(url.toString(QUrl::FullyEncoded));
    return QDesktopServices::openUrl(url);
}

} // namespace platform
