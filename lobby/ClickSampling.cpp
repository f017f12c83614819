/*
 * Splits the sampling text into its comma fields and answers the upload gate's questions from
 * them: switch, sampled user and time window. Parse must run first, and every query answers false
 * while fewer than four fields are held. FingerPrintTime turns a fingerprint's leading seconds
 * into the same 14-digit local-time number as the window ends, so WindowContains can compare the
 * two directly.
 */
#include "lobby/ClickSampling.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ctime>

#include "action/TextNumber.h"

bool ClickSampling::Parse(const char* text) {
    m_fields.clear();
    CString all(text != nullptr ? text : "");
    int start = 0;
    // The test is <= so the text after the last comma is still read. For "1,2,3,4" (length 7) the
    // last round starts at 6, finds no comma, takes "4" and sets start to 8, which ends the loop.
    // A trailing comma or ",," produces an empty slice, which is skipped.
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
    if (m_fields.size() < 4) return false;
    LONG divisor = TextToLong(m_fields[3]);
    // For example, divisor 10 samples serial 12340 but not 12345. A divisor of 0 or below, which
    // includes a field without digits, samples nobody.
    return divisor > 0 && userSerial % divisor == 0;
}

bool ClickSampling::WindowContains(LONGLONG time) const {
    if (m_fields.size() < 4) return false;
    return TextToInt64(m_fields[1]) <= time && time < TextToInt64(m_fields[2]);
}


bool ClickSampling::FingerPrintTime(const char* fingerPrint, LONGLONG& time) {
    CString text(fingerPrint != nullptr ? fingerPrint : "");
    int bar = text.Find('|');
    CString first = bar < 0 ? text : text.Left(bar);
    LONGLONG seconds = TextToInt64(first);
    // Seconds that do not survive the round trip through time_t are rejected rather than wrapped
    // into some other date.
    if (static_cast<LONGLONG>(static_cast<time_t>(seconds)) != seconds) return false;
    time_t when = static_cast<time_t>(seconds);
    tm local{};
    tzset();  // the time zone may have changed since the last call
    if (localtime_r(&when, &local) == nullptr) return false;
    LONGLONG year = static_cast<LONGLONG>(local.tm_year) + 1900;
    if (year < 0 || year > 9999) return false;
    // Each field is shifted two decimal places. 2026-01-15 09:30:05 gives
    // ((((2026·100+1)·100+15)·100+9)·100+30)·100+5 = 20260115093005; tm_mon counts from 0, hence
    // the +1.
    time = ((((year * 100 + local.tm_mon + 1) * 100 + local.tm_mday) * 100 + local.tm_hour) * 100 + local.tm_min) *
               100 +
           local.tm_sec;
    return true;
}
