#include "platform/launch.h"
#include "platform/url_opener.h"

#include <QFileInfo>
#include <gtest/gtest.h>
#include <ostream>

namespace {

struct AddressCase
{
    const char *name;
    const char *address;
    bool web;
};

void PrintTo(const AddressCase &c, std::ostream *os) { *os << c.name; }

class WebAddress : public ::testing::TestWithParam<AddressCase>
{
};

// Only pages reach the browser: a file, a program's own scheme or a bare word would make the
// desktop's handlers open or run something else.
TEST_P(WebAddress, OnlyHttpAndHttpsWithAHostAreOpened)
{
    const AddressCase &c = GetParam();
    QStringList opened;
    platform::UrlOpenerScope opener([&opened](const QString &url) {
        opened << url;
        return true;
    });
    EXPECT_EQ(platform::isWebAddress(QString::fromUtf8(c.address)), c.web);
    EXPECT_EQ(platform::openWebAddress(QString::fromUtf8(c.address)), c.web);
    EXPECT_EQ(opened.size(), c.web ? 1 : 0);
}

const AddressCase kAddresses[] = {
    {"Https", "https://example.com/help?topic=1", true},
    {"HttpWithPort", "http://example.com:8080/", true},
    {"SchemeInCapitals", "HTTP://Example.COM/Index.html", true},
    {"BlanksAround", "  https://example.com  ", true},
    {"NoHost", "http://", false},
    {"LocalFile", "file:///etc/passwd", false},
    {"Script", "javascript:alert(1)", false},
    {"Mail", "mailto:help@example.com", false},
    {"OtherProgramsScheme", "ssh://example.com", false},
    {"Ftp", "ftp://example.com/file", false},
    {"NoScheme", "www.example.com", false},
    {"PosixPath", "/usr/bin/xterm", false},
    {"Empty", "", false},
};

INSTANTIATE_TEST_SUITE_P(Addresses, WebAddress, ::testing::ValuesIn(kAddresses),
                         [](const ::testing::TestParamInfo<AddressCase> &info) { return std::string(info.param.name); });

TEST(WebAddressOpening, TheOpenerGetsTheAddressEncoded)
{
    QStringList opened;
    platform::UrlOpenerScope opener([&opened](const QString &url) {
        opened << url;
        return false; // the desktop did not take it
    });
    EXPECT_FALSE(platform::openWebAddress(QStringLiteral("https://example.com/a page?q=x y")));
    EXPECT_EQ(opened, QStringList{QStringLiteral("https://example.com/a%20page?q=x%20y")});
}

// A document opens through the launcher: the desktop's opener with the path as its only
// argument, whatever the name holds.
TEST(DesktopOpening, TheOpenerGetsThePathAsOneArgument)
{
    QList<QStringList> launches;
    platform::LauncherScope launcher([&launches](const QString &application, const QStringList &documents) {
        launches << (QStringList{QFileInfo(application).fileName()} + documents);
        return true;
    });
    const QString odd = QStringLiteral("/tmp/Manual; rm -rf ~ $(reboot).pdf");
    EXPECT_TRUE(platform::openWithDesktop(odd));
    EXPECT_EQ(launches, QList<QStringList>{(QStringList{QStringLiteral("xdg-open"), odd})});
}

} // namespace
