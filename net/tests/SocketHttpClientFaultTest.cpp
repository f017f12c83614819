// The socket client against every case of the fault table.
#include <gtest/gtest.h>

#include "FaultTestSupport.h"
#include "net/SocketHttpClient.h"

namespace {

class SocketHttpClientFaultTest : public testing::TestWithParam<HttpFaultCase> {};

TEST_P(SocketHttpClientFaultTest, EndsInTimeWithItsResult) {
    SocketHttpClient client;
    client.SetTimeouts(kFaultConnectMs, kFaultSendMs, kFaultReceiveMs);
    faulttest::RunFaultCase(client, GetParam(), GetParam().socketClient);
}

INSTANTIATE_TEST_SUITE_P(Faults, SocketHttpClientFaultTest, testing::ValuesIn(HttpFaultCases()), faulttest::CaseName);

}  // namespace
