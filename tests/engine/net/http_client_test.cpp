/*
 * Runs HttpClient against a real web server on the loopback address, shared by all tests of the
 * suite. A request only starts a transfer; its callback runs from a later Poll(), which Settle()
 * calls repeatedly until nothing is pending. Replies are collected in lists through Into(), so a
 * test asks, settles and then checks how many replies came and what they hold. Replies may arrive
 * in any order, so tests with several requests swap, sort, use separate lists or settle in
 * between.
 */
#include "engine/core/md5.h"
#include "engine/net/http_client.h"

#include "support/loopback_server.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <httplib.h>

#include <chrono>
#include <thread>

namespace engine {
namespace {

// A small web server on 127.0.0.1 for the whole suite.
class HttpClientTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        server = new testing_support::LoopbackServer;
        server->Get("/text",
                    [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
        server->Get("/bytes", [](const httplib::Request&, httplib::Response& res) {
            // The length is given because the data holds a zero byte, at which a plain C string
            // would end.
            res.set_content(std::string("\x89PNG\0\xff", 6), "application/octet-stream");
        });
        server->Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("[error]1[/error]", "text/plain");
        });
        server->Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            // Far longer than the 0.2 second timeout the test of slow servers sets.
            std::this_thread::sleep_for(std::chrono::seconds(1));
            res.set_content("late", "text/plain");
        });
        server->Get("/to-file",
                    [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/hostname"); });
        server->Get("/to-http", [](const httplib::Request&, httplib::Response& res) {
            // `port` is read when the request comes in, not here, so the route can be added before
            // the port is known.
            res.set_redirect(fmt::format("http://127.0.0.1:{}/text", port));
        });
        server->Post("/form", [](const httplib::Request& req, httplib::Response& res) {
            // Echoes the content type and the raw body, so a test can compare the encoding exactly
            // as it was sent.
            res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
        });
        server->Post("/upload", [](const httplib::Request& req, httplib::Response& res) {
            // Answers with the parts it found, and with a digest in place of the picture so that
            // the reply stays short.
            const httplib::MultipartFormData user = req.get_file_value("userid");
            const httplib::MultipartFormData picture = req.get_file_value("thumbnail");
            res.set_content(user.content + "|" + picture.filename + "|" + picture.content_type + "|" +
                                MD5Sum::Md5Crypt(picture.content),
                            "text/plain");
        });
        // Last, once all routes are in place; Address() gives usable addresses only after this.
        port = server->Start();
    }
    static void TearDownTestSuite() { delete server; }

    static std::string Address(std::string_view path) { return fmt::format("http://127.0.0.1:{}{}", port, path); }

    // Polls as frames would, until nothing is pending or the time is up.
    void Settle(double seconds = 5) {
        // Running out of time is not reported here. The request then stays unanswered, and the
        // caller's check on the number of replies fails.
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (http.Pending() > 0 && std::chrono::steady_clock::now() < end) {
            http.Poll();
            ++frames;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    // Makes a request whose reply lands in `replies`.
    HttpClient::Callback Into(std::vector<HttpResponse>& replies) {
        // Holds a reference, so the list must outlive the request.
        return [&replies](const HttpResponse& reply) { replies.push_back(reply); };
    }

    static inline testing_support::LoopbackServer* server = nullptr;
    static inline int port = 0;

    HttpClient http;
    int frames = 0;
    std::vector<HttpResponse> replies;
};

TEST_F(HttpClientTest, GetsTextAndBytesInALaterFrame) {
    http.Get(Address("/text"), nullptr, Into(replies));
    http.Get(Address("/bytes"), nullptr, Into(replies));
    // Get() must not call back before it returns, even for a fast server.
    EXPECT_TRUE(replies.empty());
    EXPECT_EQ(http.Pending(), 2u);
    http.Poll(); // a request made before this poll answers at the earliest in the next
    EXPECT_TRUE(replies.empty());
    Settle();

    ASSERT_EQ(replies.size(), 2u);
    // Two transfers in flight may finish in either order.
    if (replies[0].Bytes().size() == 6) std::swap(replies[0], replies[1]);
    EXPECT_TRUE(replies[0].ok);
    EXPECT_EQ(replies[0].status, 200);
    EXPECT_EQ(replies[0].Text(), "hello");
    EXPECT_EQ(replies[0].error, "");
    // All six bytes arrive, the zero in the middle included, so the body is not cut at it.
    EXPECT_EQ(replies[1].Bytes().size(), 6u);
    EXPECT_EQ(replies[1].Bytes()[5], std::byte{0xff});
}

TEST_F(HttpClientTest, BadAddressesFailInALaterFrame) {
    // Empty, no scheme, no host, two schemes that are not the web, and a port where nothing
    // listens.
    for (std::string_view address :
         {"", "not an address", "http://", "ftp://127.0.0.1/x", "file:///etc/hostname", "http://127.0.0.1:1/"}) {
        SCOPED_TRACE(std::string(address));
        replies.clear();
        http.Get(address, nullptr, Into(replies));
        EXPECT_TRUE(replies.empty());
        http.Poll();
        // A failure known at once keeps the same timing as a real reply: neither inside Get() nor
        // in the first Poll(). Callers need only handle one order of events.
        EXPECT_TRUE(replies.empty());
        Settle();
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_FALSE(replies[0].ok);
        EXPECT_FALSE(replies[0].error.empty());
        EXPECT_EQ(replies[0].body, "");
    }
}

TEST_F(HttpClientTest, PlainHttpIsSpokenOnlyToThisMachine) {
    // A scheme in capitals counts too, and so does an address on a private network. In the third
    // the loopback address is only the user name before the @, and in the fourth "localhost" is
    // only the start of a longer name, so neither is this machine.
    for (std::string_view address : {"http://example.com/x", "HTTP://10.0.0.1:80/", "http://127.0.0.1@evil.test/",
                                     "http://localhost.evil.test/"}) {
        SCOPED_TRACE(std::string(address));
        replies.clear();
        http.Get(address, nullptr, Into(replies));
        Settle();
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_FALSE(replies[0].ok);
        EXPECT_NE(replies[0].error.find("plain http"), std::string::npos) << replies[0].error;
    }
    // Each its own list: replies come in the order they finish, not the order they were asked.
    std::vector<HttpResponse> text, redirected, named;
    http.Get(Address("/text"), nullptr, Into(text));
    http.Get(Address("/to-http"), nullptr, Into(redirected)); // a redirect to plain http is not followed
    // The name "localhost" is this machine too. Nothing listens on port 1, so the request fails, but not
    // for the rule.
    http.Get("http://localhost:1/text", nullptr, Into(named));
    Settle();
    ASSERT_EQ(text.size(), 1u);
    EXPECT_TRUE(text[0].ok);
    EXPECT_EQ(text[0].Text(), "hello");
    ASSERT_EQ(redirected.size(), 1u);
    EXPECT_FALSE(redirected[0].ok);
    // The target would have answered "hello"; an empty body shows it was not fetched.
    EXPECT_EQ(redirected[0].Text(), "");
    ASSERT_EQ(named.size(), 1u);
    EXPECT_FALSE(named[0].ok);
    EXPECT_EQ(named[0].error.find("plain http"), std::string::npos) << named[0].error;
}

TEST_F(HttpClientTest, ConnectTellsWhetherTheHostCanBeReached) {
    // The server has no such route, so a real request would come back as a 404 failure. Success
    // shows that only the connection is tried.
    http.Connect(Address("/never-asked"), nullptr, Into(replies));
    http.Connect("http://127.0.0.1:1/", nullptr, Into(replies));
    Settle();
    ASSERT_EQ(replies.size(), 2u);
    // Puts the reply that succeeded first, since either may finish first.
    std::sort(replies.begin(), replies.end(), [](const auto& a, const auto& b) { return a.ok > b.ok; });
    EXPECT_TRUE(replies[0].ok);
    EXPECT_EQ(replies[0].body, "");
    EXPECT_FALSE(replies[1].ok);
    EXPECT_NE(replies[1].error, "");
}

TEST_F(HttpClientTest, AnErrorStatusIsAFailure) {
    // One at a time: two transfers in flight may finish in either order.
    http.Get(Address("/missing"), nullptr, Into(replies));
    Settle();
    http.Get(Address("/to-file"), nullptr, Into(replies)); // a redirect leaves the web
    Settle();
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_FALSE(replies[0].ok);
    EXPECT_EQ(replies[0].status, 404);
    // The body and status of a failed request are still handed over, so a caller can read the
    // server's own message.
    EXPECT_EQ(replies[0].Text(), "[error]1[/error]");
    EXPECT_NE(replies[0].error, "");
    EXPECT_FALSE(replies[1].ok);
    EXPECT_EQ(replies[1].Text(), "");
}

TEST_F(HttpClientTest, PostsFormsEncoded) {
    // Covers a character of two bytes, a space, the three signs that have a meaning in a form (& =
    // +) and an empty value. The space becomes %20, not a plus, and the empty field keeps its name
    // and equals sign.
    http.Post(Address("/form"), {{"username", "Åsa & Bo"}, {"hash", "a=b+c"}, {"empty", ""}}, nullptr, Into(replies));
    Settle();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].Text(),
              "application/x-www-form-urlencoded|username=%C3%85sa%20%26%20Bo&hash=a%3Db%2Bc&empty=");
}

TEST_F(HttpClientTest, PostsOneByteFieldAsMultipart) {
    std::string jpeg(70000, '\0');
    // 7 shares no factor with 256, so the pattern runs through every byte value, zeros and line
    // ends included, before it repeats.
    for (size_t i = 0; i < jpeg.size(); ++i) jpeg[i] = char(i * 7);
    http.PostFile(Address("/upload"), {{"userid", "42"}}, {"thumbnail", "42_3.jpg", "image/jpeg", jpeg}, nullptr,
                  Into(replies));
    Settle();
    ASSERT_EQ(replies.size(), 1u);
    // Equal digests mean that all 70000 bytes came through unchanged.
    EXPECT_EQ(replies[0].Text(), "42|42_3.jpg|image/jpeg|" + MD5Sum::Md5Crypt(jpeg));
}

TEST_F(HttpClientTest, ACallbackEndsWithItsOwner) {
    auto owner = std::make_unique<Object>();
    auto survivor = std::make_unique<Object>();
    http.Get(Address("/text"), owner.get(), Into(replies));
    http.Get(Address("/text"), survivor.get(), Into(replies));
    const auto cancelled = http.Get(Address("/text"), nullptr, Into(replies));
    owner.reset();
    EXPECT_TRUE(http.Cancel(cancelled));
    // The request is already gone, so a second cancel has nothing to do and says so.
    EXPECT_FALSE(http.Cancel(cancelled));
    Settle();
    // Of three requests only the survivor's is answered: one lost its owner and one was cancelled.
    EXPECT_EQ(replies.size(), 1u);
    EXPECT_EQ(http.Pending(), 0u);

    // An owner that goes while its reply waits to be answered is dropped too.
    replies.clear();
    auto late = std::make_unique<Object>();
    http.Get("", late.get(), Into(replies));
    // The empty address has failed by now, but its reply is not handed out before the next poll,
    // which leaves a gap for the owner to go in.
    http.Poll();
    late.reset();
    Settle();
    EXPECT_TRUE(replies.empty());
}

TEST_F(HttpClientTest, ACallbackMayStartTheNextRequest) {
    http.Get(Address("/text"), nullptr, [this](const HttpResponse& first) {
        replies.push_back(first);
        // Called from inside Poll(). The new request counts as pending, so the Settle() below
        // keeps polling until it is answered as well.
        http.Post(Address("/form"), {{"after", std::string(first.Text())}}, nullptr, Into(replies));
        EXPECT_EQ(replies.size(), 1u); // not answered inside the callback either
    });
    Settle();
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[1].Text(), "application/x-www-form-urlencoded|after=hello");
}

TEST_F(HttpClientTest, ASlowServerTimesOut) {
    http.SetTimeout(0.2);
    const auto start = std::chrono::steady_clock::now();
    http.Get(Address("/slow"), nullptr, Into(replies));
    Settle();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_FALSE(replies[0].ok);
    // Less than the second the server takes, so it was the timeout that ended the request, not the
    // late reply.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(900));
}

} // namespace
} // namespace engine
