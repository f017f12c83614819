// The internet library's client against every case of the fault table.
#include <gtest/gtest.h>

#include "FaultTestSupport.h"
#include "net/WinInetHttpClient.h"

namespace {

class WinInetHttpClientFaultTest : public testing::TestWithParam<HttpFaultCase> {};

TEST_P(WinInetHttpClientFaultTest, EndsInTimeWithItsResult) {
    WinInetHttpClient client;
    client.SetTimeouts(kFaultConnectMs, kFaultSendMs, kFaultReceiveMs);
    faulttest::RunFaultCase(client, GetParam(), GetParam().winInetClient);
}

INSTANTIATE_TEST_SUITE_P(Faults, WinInetHttpClientFaultTest, testing::ValuesIn(HttpFaultCases()), faulttest::CaseName);

}  // namespace
