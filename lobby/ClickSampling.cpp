#include "lobby/ClickSampling.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>

bool ClickSampling::Parse(const char* text) {
    m_fields.clear();
    CString all(text != nullptr ? text : "");
    int start = 0;
    while (start <= all.GetLength()) {
        int comma = all.Find(',', start);
        if (comma < 0) comma = all.GetLength();
        if (comma > start) m_fields.push_back(all.Mid(start, comma - start));
        start = comma + 1;
    }
    return m_fields.size() >= 4;
}

bool ClickSampling::SwitchedOn() const { return m_fields.size() >= 4 && m_fields[0] != "0"; }

bool ClickSampling::SamplesUser(LONGLONG userSerial) const {
    LONGLONG divisor = 0;
    if (m_fields.size() < 4 || !ParseNumber(m_fields[3], divisor) || divisor <= 0) return false;
    return userSerial % divisor == 0;
}

bool ClickSampling::WindowContains(LONGLONG time) const {
    LONGLONG start = 0;
    LONGLONG end = 0;
    if (m_fields.size() < 4 || !ParseNumber(m_fields[1], start) || !ParseNumber(m_fields[2], end)) return false;
    return start <= time && time < end;
}

bool ClickSampling::ParseNumber(const CString& text, LONGLONG& number) {
    const char* begin = text.GetString();
    while (*begin == ' ' || *begin == '\t') ++begin;
    if (*begin == '\0') return false;
    // Base 10 and a check of what follows: no other number forms, no
    // trailing text ("10x" is not 10), no silent wrap on overflow.
    char* end = nullptr;
    errno = 0;
    long long value = std::strtoll(begin, &end, 10);
    if (end == begin || errno == ERANGE) return false;
    while (*end == ' ' || *end == '\t') ++end;
    if (*end != '\0') return false;
    number = value;
    return true;
}

bool ClickSampling::FingerPrintTime(const char* fingerPrint, LONGLONG& time) {
    CString text(fingerPrint != nullptr ? fingerPrint : "");
    int bar = text.Find('|');
    CString first = bar < 0 ? text : text.Left(bar);
    LONGLONG seconds = 0;
    if (!first.IsEmpty() && !ParseNumber(first, seconds)) return false;
    if (static_cast<LONGLONG>(static_cast<time_t>(seconds)) != seconds) return false;
    time_t when = static_cast<time_t>(seconds);
    tm local{};
    tzset();  // the time zone may have changed since the last call
    if (localtime_r(&when, &local) == nullptr) return false;
    LONGLONG year = static_cast<LONGLONG>(local.tm_year) + 1900;
    if (year < 0 || year > 9999) return false;
    time = ((((year * 100 + local.tm_mon + 1) * 100 + local.tm_mday) * 100 + local.tm_hour) * 100 + local.tm_min) *
               100 +
           local.tm_sec;
    return true;
}
