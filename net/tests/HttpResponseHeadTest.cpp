/*
 * Checks HttpResponseHead, which is fed a response one byte at a time and reports a state, whether
 * the answer is partial, the content length and the range start. Parse stops feeding once the head
 * is done, so the number of bytes it used shows exactly where the head parser stopped. The table
 * covers status codes, header spelling, numbers too large for 32 bits and heads cut short. The
 * remaining tests cover stopping at a failing status, leaving the body unread, the per-line buffer
 * limit and the total head limit.
 */
#include <gtest/gtest.h>

#include <string>

#include "net/HttpResponseHead.h"

namespace {

using State = HttpResponseHead::State;

// Feeds bytes until they run out or the head reports done; consumed receives how many bytes were
// fed.
HttpResponseHead Parse(const std::string& bytes, std::size_t* consumed = nullptr) {
    HttpResponseHead head;
    std::size_t used = 0;
    while (used < bytes.size() && !head.IsDone()) head.Feed(bytes[used++]);
    if (consumed != nullptr) *consumed = used;
    return head;
}

// contentLength is -1 when no usable length was read; rangeStart stays 0 unless a Content-Range
// start was parsed.
struct HeadCase {
    const char* name;
    std::string bytes;
    State state;
    bool partial;
    int contentLength;
    int rangeStart;
};

// A 404 fails on its status line alone, without a blank line. A range start too big for 32 bits
// fails but still leaves IsPartial true, and a head without its blank line stays in Headers with
// the length already read.
const HeadCase kHeadCases[] = {
    {"ok", "HTTP/1.0 200 OK\r\nContent-Length: 12\r\n\r\n", State::Complete, false, 12, 0},
    {"bare newlines", "HTTP/1.1 200 OK\nContent-Length: 5\n\n", State::Complete, false, 5, 0},
    {"no length", "HTTP/1.0 200 OK\r\nServer: x\r\n\r\n", State::Complete, false, -1, 0},
    {"spaces before length", "HTTP/1.0 200 OK\r\nContent-Length:    345\r\n\r\n", State::Complete, false, 345, 0},
    {"length without digits", "HTTP/1.0 200 OK\r\nContent-Length: none\r\n\r\n", State::Complete, false, -1, 0},
    {"lower-case names", "HTTP/1.0 206 P\r\ncontent-length: 7\r\ncontent-range: bytes 9-15/16\r\n\r\n",
     State::Complete, true, 7, 9},
    {"partial", "HTTP/1.1 206 Partial Content\r\nContent-Range: bytes 100-199/200\r\nContent-Length: 100\r\n\r\n",
     State::Complete, true, 100, 100},
    {"largest length", "HTTP/1.0 200 OK\r\nContent-Length: 2147483647\r\n\r\n", State::Complete, false, 2147483647,
     0},
    {"two spaces before the code", "HTTP/1.0  200 OK\r\nContent-Length: 3\r\n\r\n", State::Complete, false, 3, 0},
    {"tab and space before a partial code", "HTTP/1.1 \t206 P\r\nContent-Range: bytes 4-6/7\r\n\r\n", State::Complete,
     true, -1, 4},
    {"text before the code", "HTTP/1.0 x200 OK\r\n\r\n", State::Failed, false, -1, 0},
    {"spaces and no code", "HTTP/1.0    \r\n\r\n", State::Failed, false, -1, 0},
    {"not found", "HTTP/1.0 404 Not Found\r\n", State::Failed, false, -1, 0},
    {"server error", "HTTP/1.0 500 Oops\r\nContent-Length: 3\r\n\r\n", State::Failed, false, -1, 0},
    {"no code", "garbage\r\n\r\n", State::Failed, false, -1, 0},
    {"empty status line", "\r\n\r\n", State::Failed, false, -1, 0},
    {"length beyond 32 bits", "HTTP/1.0 200 OK\r\nContent-Length: 4294967296\r\n\r\n", State::Failed, false, -1, 0},
    {"range beyond 32 bits", "HTTP/1.0 206 P\r\nContent-Range: bytes 99999999999-/1\r\n\r\n", State::Failed, true, -1,
     0},
    {"code beyond 32 bits", "HTTP/1.0 99999999999200 OK\r\n\r\n", State::Failed, false, -1, 0},
    {"head cut short", "HTTP/1.0 200 OK\r\nContent-Length: 1\r\n", State::Headers, false, 1, 0},
};

TEST(HttpResponseHeadTest, ParsesStatusAndHeaders) {
    for (const HeadCase& c : kHeadCases) {
        SCOPED_TRACE(c.name);
        HttpResponseHead head = Parse(c.bytes);
        EXPECT_EQ(head.GetState(), c.state);
        EXPECT_EQ(head.IsPartial(), c.partial);
        EXPECT_EQ(head.ContentLength(), c.contentLength);
        EXPECT_EQ(head.RangeStart(), c.rangeStart);
    }
}

// Parsing stops at the end of the failing status line, so the Content-Length after it is never
// read and stays -1.
TEST(HttpResponseHeadTest, FailingStatusStopsBeforeTheHeaders) {
    const std::string status = "HTTP/1.0 404 Not Found\r\n";
    std::size_t consumed = 0;
    HttpResponseHead head = Parse(status + "Content-Length: 9\r\n\r\n", &consumed);
    EXPECT_EQ(head.GetState(), State::Failed);
    EXPECT_EQ(consumed, status.size());
    // Once failed, further bytes leave the state Failed.
    EXPECT_EQ(head.Feed('x'), State::Failed);
    EXPECT_EQ(head.ContentLength(), -1);
}

// The head ends exactly after its blank line, so the four body bytes are not fed.
TEST(HttpResponseHeadTest, CompleteHeadLeavesTheBodyUnread) {
    const std::string headText = "HTTP/1.0 200 OK\r\n\r\n";
    std::size_t consumed = 0;
    HttpResponseHead head = Parse(headText + "body", &consumed);
    EXPECT_EQ(head.GetState(), State::Complete);
    EXPECT_EQ(consumed, headText.size());
}

// A line of kLineBuffer - 1 characters is the longest that parses; one more character fails the
// head.
TEST(HttpResponseHeadTest, LineMustFitTheBuffer) {
    const std::size_t fits = HttpResponseHead::kLineBuffer - 1;  // and its terminating zero
    std::string header = "X-Pad: ";
    std::string fitting = header + std::string(fits - header.size(), 'a');
    EXPECT_EQ(Parse("HTTP/1.0 200 OK\r\n" + fitting + "\r\n\r\n").GetState(), State::Complete);
    EXPECT_EQ(Parse("HTTP/1.0 200 OK\r\n" + fitting + "a\r\n\r\n").GetState(), State::Failed);

    // A status line longer than the whole buffer fails as well.
    std::string longStatus = "HTTP/1.0 200 " + std::string(HttpResponseHead::kLineBuffer, 'K') + "\r\n\r\n";
    EXPECT_EQ(Parse(longStatus).GetState(), State::Failed);
}

// Each 13-byte line fits the line buffer, so the failure comes only from the head growing past
// kMaxHead without a blank line.
TEST(HttpResponseHeadTest, EndlessHeadFails) {
    std::string bytes = "HTTP/1.0 200 OK\r\n";
    while (bytes.size() <= HttpResponseHead::kMaxHead) bytes += "X-More: yes\r\n";
    EXPECT_EQ(Parse(bytes).GetState(), State::Failed);
}

}  // namespace
