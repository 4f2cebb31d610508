#include "net/HttpClient.h"
#include "net/support/ClientHelpers.h"
#include "net/support/ScriptedServer.h"

#include <gtest/gtest.h>

#include <numeric>
#include <regex>

namespace {

std::string Challenge(int status, const std::string& header)
{
    return "HTTP/1.1 " + std::to_string(status) + " Authenticate\r\n" + header + "\r\nContent-Length: 0\r\n\r\n";
}

/// Fixed client nonce 000102...0f.
SHttpClientOptions FixedNonceOptions()
{
    SHttpClientOptions options = TestOptions();
    options.random = [](std::span<unsigned char> into) {
        std::iota(into.begin(), into.end(), static_cast<unsigned char>(0));
        return true;
    };
    return options;
}

std::string AuthorizationOf(const std::string& request)
{
    std::smatch match;
    static const std::regex line("\r\nAuthorization: ([^\r]*)\r\n");
    return std::regex_search(request, match, line) ? match[1].str() : "<none>";
}

} // namespace

TEST(HttpClientAuth, AnswersChallengesOnce)
{
    // The Digest response was computed separately (Python's hashlib); its uri leaves out the query.
    const char* digestStart = "Digest username=\"user\", realm=\"leanlog\", nonce=\"abc123\", uri=\"/secret/page\", ";
    const struct { const char* name; std::string challenge; std::string authorization; } cases[] = {
        {"Basic, names in any case", "www-authenticate: BASIC realm=\"leanlog\"", "Basic dXNlcjpwYXNz"},
        {"Digest with qop", "WWW-Authenticate: Digest realm=\"leanlog\", nonce=\"abc123\", qop=\"auth\"",
         std::string(digestStart) + "qop=\"auth\", nc=00000001, algorithm=\"MD5\", "
                                    "cnonce=\"000102030405060708090a0b0c0d0e0f\", "
                                    "response=\"3f1b203ea484efc1c7b4146cbd0f49fc\""},
        {"unknown scheme", "WWW-Authenticate: Negotiate abc", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CScriptedServer server({Reply(Challenge(401, c.challenge)), OkReply("secret")});
        HttpClient client(FixedNonceOptions());
        ASSERT_EQ(client.Open("GET", server.Url("secret/page?query=not-in-uri")), 0);
        client.SetCredentials("user", "pass");
        EXPECT_EQ(client.Send(), kHttpOk);
        const auto requests = server.Requests();
        ASSERT_EQ(requests.size(), 2u);
        EXPECT_EQ(AuthorizationOf(requests[0]), "<none>");
        EXPECT_EQ(AuthorizationOf(requests[1]), c.authorization);
    }
}

TEST(HttpClientAuth, SecondChallengeEndsTheExchange)
{
    // Without credentials the request goes once more unchanged.
    for (const bool credentials : {true, false}) {
        CScriptedServer server({Reply(Challenge(401, "WWW-Authenticate: Basic realm=\"x\""))});
        HttpClient client(TestOptions());
        ASSERT_EQ(client.Open("GET", server.Url()), 0);
        if (credentials)
            client.SetCredentials("user", "pass");
        EXPECT_EQ(client.Send(), kHttpFailed);
        EXPECT_EQ(client.GetStatusCode(), 401);
        const auto requests = server.Requests();
        ASSERT_EQ(requests.size(), 2u);
        EXPECT_EQ(AuthorizationOf(requests[1]), credentials ? "Basic dXNlcjpwYXNz" : "<none>");
    }
}

TEST(HttpClientAuth, CredentialsStayWithTheirOrigin)
{
    const std::string challenge = Challenge(401, "WWW-Authenticate: Basic realm=\"x\"");
    const bool viaRefresh[] = {false, true};
    for (const bool refresh : viaRefresh) {
        SCOPED_TRACE(refresh ? "META refresh" : "302");
        CScriptedServer other({Reply(challenge)});
        const std::string meta = "<META HTTP-EQUIV=\"REFRESH\" CONTENT=\"0; URL=" + other.Url("x") + "\">";
        CScriptedServer home({refresh ? OkReply(meta) : Reply(Redirect(302, other.Url("x")))});
        HttpClient client(TestOptions());
        ASSERT_EQ(client.Open("GET", home.Url()), 0);
        client.SetCredentials("user", "pass");
        EXPECT_EQ(client.Send(), kHttpFailed);
        for (const auto& request : other.Requests())
            EXPECT_EQ(AuthorizationOf(request), "<none>");
        EXPECT_EQ(other.Requests().size(), 2u);
    }

    // A redirect within the origin keeps them usable; the old answer is not carried along.
    CScriptedServer same(
        {Reply(challenge), Reply(Redirect(302, "http://127.0.0.1:{port}/next")), Reply(challenge), OkReply("in")});
    HttpClient client(TestOptions());
    ASSERT_EQ(client.Open("GET", same.Url()), 0);
    client.SetCredentials("user", "pass");
    EXPECT_EQ(client.Send(), kHttpOk);
    const auto requests = same.Requests();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(AuthorizationOf(requests[2]), "<none>");
    EXPECT_EQ(AuthorizationOf(requests[3]), "Basic dXNlcjpwYXNz");
}

TEST(HttpClientAuth, UseProxyThenTheProxyWithItsCredentials)
{
    CScriptedServer proxy({Reply(Challenge(407, "Proxy-Authenticate: Basic realm=\"proxy\"")), OkReply("through")});
    CScriptedServer origin({Reply(Redirect(305, proxy.Url()))});
    HttpClient client(TestOptions());
    ASSERT_EQ(client.Open("GET", origin.Url("page?a=1")), 0);
    client.SetCredentials("user", "pass");
    client.SetProxyCredentials("proxyuser", "proxypass");
    ASSERT_EQ(client.Send(), kHttpOk);
    EXPECT_EQ(Body(client), "through");
    EXPECT_EQ(origin.Connections(), 1u);
    // Absolute form with the URL as given, Proxy-Connection after Connection;
    // the answer carries the proxy's credentials and not the origin's.
    const std::string head = "GET " + origin.Url("page?a=1") +
                             " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: Close\r\nProxy-Connection: Close\r\n"
                             "Content-Length: 0\r\n";
    EXPECT_EQ(proxy.Requests(), (std::vector<std::string>{
                                    head + "\r\n", head + "Proxy-Authorization: Basic cHJveHl1c2VyOnByb3h5cGFzcw==\r\n\r\n"}));
}

TEST(HttpClientAuth, ClientNoncesDiffer)
{
    // The secure source: two answers within the same second differ.
    const std::string challenge =
        Challenge(401, "WWW-Authenticate: Digest realm=\"r\", nonce=\"n\", qop=\"auth\"");
    std::vector<std::string> nonces;
    for (int i = 0; i < 2; ++i) {
        CScriptedServer server({Reply(challenge), OkReply("")});
        HttpClient client(TestOptions());
        ASSERT_EQ(client.Open("GET", server.Url()), 0);
        client.SetCredentials("user", "pass");
        ASSERT_EQ(client.Send(), kHttpOk);
        std::smatch match;
        const std::string authorization = AuthorizationOf(server.Requests().at(1));
        ASSERT_TRUE(std::regex_search(authorization, match, std::regex("cnonce=\"([0-9a-f]{32})\"")));
        nonces.push_back(match[1]);
    }
    EXPECT_NE(nonces[0], nonces[1]);
}
