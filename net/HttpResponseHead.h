// The head of an HTTP response, parsed one byte at a time as the socket
// client reads it: the status line, then header lines up to the first empty
// line. Each line is collected into a buffer of kLineBuffer bytes; a line
// that does not fit fails the response instead of overrunning the buffer.
//
// The status line succeeds with code 200 (whole body, range start 0) or 206
// (partial body); any other code fails it at once, before any header is
// read. The code is the number after the first space, blanks before its
// digits skipped. Of the headers, "Content-Length" gives the body length (the number
// at its first digit after the name) and "Content-Range: bytes " the range
// start (the number right after it). Header names are matched without
// regard to case, as HTTP defines them. A number beyond 32 bits fails the
// response rather than wrapping; '\r' is ignored everywhere. A head longer
// than kMaxHead bytes in all fails too, so an endless run of header lines
// cannot keep a reader in the head for ever.
#pragma once

#include <cstddef>

class HttpResponseHead {
public:
    enum class State { StatusLine, Headers, Complete, Failed };

    static constexpr std::size_t kLineBuffer = 4096;
    static constexpr std::size_t kMaxHead = 65536;

    HttpResponseHead() = default;

    // Takes the next byte of the response; answers the state after it.
    // Bytes after Complete or Failed are ignored.
    State Feed(char byte);

    State GetState() const { return m_state; }
    bool IsDone() const { return m_state == State::Complete || m_state == State::Failed; }
    // The status code was 206.
    bool IsPartial() const { return m_partial; }
    // The "Content-Length" number; -1 when the head gave none.
    int ContentLength() const { return m_contentLength; }
    // The "Content-Range: bytes " start; 0 without that header.
    int RangeStart() const { return m_rangeStart; }

private:
    void EndLine();
    void ParseStatusLine();
    void ParseHeaderLine();

    State m_state = State::StatusLine;
    char m_line[kLineBuffer] = {};
    std::size_t m_length = 0;
    std::size_t m_total = 0;
    bool m_partial = false;
    int m_contentLength = -1;
    int m_rangeStart = 0;
};
