#include "net/HttpUrl.h"

#include <gtest/gtest.h>

namespace {

struct SUrlCase
{
    const char* text;
    int result;
    const char* scheme;
    const char* host;
    int port;
    const char* path;
    const char* query;
    const char* resource;
    const char* encoded = "";   ///< when it differs from the resource
};

} // namespace

TEST(HttpUrl, SplitsUrlsAsTheClientNeedsThem)
{
    const SUrlCase cases[] = {
        // Host without a slash: empty resource, the request line names "/".
        {"http://example.org", 0, "http", "example.org", 80, "", "", ""},
        {"http://example.org/", 0, "http", "example.org", 80, "", "", ""},
        // Explicit port, with and without a resource after it.
        {"http://host:8080/x", 0, "http", "host", 8080, "x", "", "x"},
        {"http://host:8080", 0, "http", "host", 8080, "", "", ""},
        // A ":" after the first "/" is no port.
        {"http://host/a:b", 0, "http", "host", 80, "a:b", "", "a:b"},
        // Default ports by scheme, any case; unknown schemes have none.
        {"https://h/p?q=1", 0, "https", "h", 443, "p", "q=1", "p?q=1"},
        {"FTP://h/f", 0, "FTP", "h", 21, "f", "", "f"},
        {"gopher://h/x", 0, "gopher", "h", -1, "x", "", "x"},
        // Only the first "?" splits path and query.
        {"http://h/a/b?c?d", 0, "http", "h", 80, "a/b", "c?d", "a/b?c?d"},
        // User information is not recognised: the user name becomes the host.
        {"http://user:pass@host/x", 0, "http", "user", 0, "x", "", "x"},
        // A port that is not a number, or does not fit, reads as 0.
        {"http://h:abc/x", 0, "http", "h", 0, "x", "", "x"},
        {"http://h:99999999999/x", 0, "http", "h", 0, "x", "", "x"},
        {"http://h:8080abc/x", 0, "http", "h", 8080, "x", "", "x"},
        // Spaces and other characters are kept as written.
        {"http://h/a b?c d", 0, "http", "h", 80, "a b", "c d", "a b?c d", "a%20b?c%20d"},
        {"http://h/ x?q=%20+\t ", 0, "http", "h", 80, " x", "q=%20+\t ", " x?q=%20+\t ", "%20x?q=%20+\t%20"},
        {"http://", 0, "http", "", 80, "", "", ""},
        // "://" must occur exactly once.
        {"http://h/x?u=http://y", -1, "", "", -1, "", "", ""},
        {"/relative/path", -1, "", "", -1, "", "", ""},
        {"", -1, "", "", -1, "", "", ""},
    };
    for (const auto& c : cases) {
        HttpUrl url;
        ASSERT_EQ(url.Parse(c.text), c.result) << c.text;
        EXPECT_EQ(url.FullText(), c.text);
        EXPECT_EQ(url.Port(), c.port) << c.text;
        if (c.result != 0)
            continue;
        EXPECT_EQ(url.Scheme(), c.scheme) << c.text;
        EXPECT_EQ(url.Host(), c.host) << c.text;
        EXPECT_EQ(url.Path(), c.path) << c.text;
        EXPECT_EQ(url.Query(), c.query) << c.text;
        EXPECT_EQ(url.Resource(), c.resource) << c.text;
        EXPECT_EQ(url.EncodedResource(), *c.encoded ? c.encoded : c.resource) << c.text;
    }
}
