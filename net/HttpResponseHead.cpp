#include "net/HttpResponseHead.h"

#include <strings.h>

#include <climits>
#include <cstring>

namespace {

constexpr char kContentLength[] = "Content-Length";
constexpr char kContentRange[] = "Content-Range: bytes ";
constexpr int kStatusOk = 200;
constexpr int kStatusPartial = 206;

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

bool StartsWith(const char* line, const char* prefix, std::size_t prefixLength) {
    return strncasecmp(line, prefix, prefixLength) == 0;
}

// Reads the decimal digits at `text` into `value` (0 when there are none).
// False when the number does not fit a signed 32-bit count.
bool ReadNumber(const char* text, int* value) {
    long long number = 0;
    for (; IsDigit(*text); ++text) {
        number = number * 10 + (*text - '0');
        if (number > INT_MAX) return false;
    }
    *value = static_cast<int>(number);
    return true;
}

}  // namespace

HttpResponseHead::State HttpResponseHead::Feed(char byte) {
    if (IsDone()) return m_state;
    if (++m_total > kMaxHead) {
        m_state = State::Failed;
        return m_state;
    }
    if (byte == '\r') return m_state;
    if (byte == '\n') {
        EndLine();
        return m_state;
    }
    if (m_length + 1 >= kLineBuffer) {
        // The line and its terminating zero no longer fit.
        m_state = State::Failed;
        return m_state;
    }
    m_line[m_length++] = byte;
    return m_state;
}

void HttpResponseHead::EndLine() {
    m_line[m_length] = '\0';
    if (m_state == State::StatusLine) {
        ParseStatusLine();
    } else if (m_length == 0) {
        m_state = State::Complete;
    } else {
        ParseHeaderLine();
    }
    m_length = 0;
}

// The code is the number after the first space ("HTTP/1.0 206 Partial"),
// read as a decimal number is: blanks before its digits are skipped, so
// "HTTP/1.0  200 OK" is a success. Whatever it is, it decides the response.
void HttpResponseHead::ParseStatusLine() {
    const char* space = std::strchr(m_line, ' ');
    int code = 0;
    if (space != nullptr) space += std::strspn(space, " \t");
    if (space == nullptr || !ReadNumber(space, &code)) code = 0;
    if (code == kStatusOk) {
        m_rangeStart = 0;
        m_state = State::Headers;
    } else if (code == kStatusPartial) {
        m_partial = true;
        m_state = State::Headers;
    } else {
        m_state = State::Failed;
    }
}

void HttpResponseHead::ParseHeaderLine() {
    constexpr std::size_t lengthName = sizeof(kContentLength) - 1;
    constexpr std::size_t rangeName = sizeof(kContentRange) - 1;
    if (StartsWith(m_line, kContentLength, lengthName)) {
        const char* digits = m_line + lengthName;
        while (*digits != '\0' && !IsDigit(*digits)) ++digits;
        if (*digits != '\0' && !ReadNumber(digits, &m_contentLength)) m_state = State::Failed;
    } else if (StartsWith(m_line, kContentRange, rangeName)) {
        if (!ReadNumber(m_line + rangeName, &m_rangeStart)) m_state = State::Failed;
    }
}
