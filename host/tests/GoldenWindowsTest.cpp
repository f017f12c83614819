// Whole windows of the sample skin rendered by tetrad-host and compared with
// pictures kept in host/tests/golden, looked at by a person when they were
// made. A pixel differs when a channel is more than kChannelTolerance away;
// a window passes while at most kDifferingShare of its pixels differ (text
// edges may move by a shade with another FreeType build). Setting
// TETRAD_UPDATE_GOLDEN=1 writes the renders as the new pictures instead.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/tests/HostRun.h"
#include "platform/PngDecoder.h"

namespace {

using host_test::HostRun;
using host_test::RunHost;

const std::string kModules = TETRAD_MODULE_DIR;
const std::string kGolden = TETRAD_GOLDEN_DIR;
constexpr int kChannelTolerance = 16;
constexpr double kDifferingShare = 0.002;

bool ReadPng(const std::string& path, PixelImage& image) {
    std::ifstream file(path, std::ios::binary);
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return !data.empty() && DecodePng(data.data(), data.size(), &image);
}

bool Differs(std::uint32_t a, std::uint32_t b) {
    for (int shift = 0; shift < 32; shift += 8) {
        const int difference = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        if (std::abs(difference) > kChannelTolerance) return true;
    }
    return false;
}

struct Area {
    std::uint32_t left, top, right, bottom;
    bool Contains(std::uint32_t x, std::uint32_t y) const { return x >= left && x < right && y >= top && y < bottom; }
};

struct Case {
    const char* golden;
    std::vector<std::string> commands;  // ending in the render command's window
    std::vector<Area> moving;           // animated parts, not compared
};

class GoldenWindowsTest : public ::testing::TestWithParam<Case> {};

TEST_P(GoldenWindowsTest, RenderMatchesThePictureKeptForIt) {
    const Case& c = GetParam();
    const std::string out = (std::filesystem::path(::testing::TempDir()) / c.golden).string();
    std::vector<std::string> args{"--modules", kModules};
    args.insert(args.end(), c.commands.begin(), c.commands.end());
    args.insert(args.end(), {"--out", out});
    const HostRun run = RunHost(args);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string golden = kGolden + "/" + c.golden;
    if (const char* update = std::getenv("TETRAD_UPDATE_GOLDEN"); update != nullptr && *update == '1') {
        std::filesystem::copy_file(out, golden, std::filesystem::copy_options::overwrite_existing);
        GTEST_SKIP() << "wrote " << golden;
    }
    PixelImage rendered, kept;
    ASSERT_TRUE(ReadPng(out, rendered)) << out;
    ASSERT_TRUE(ReadPng(golden, kept)) << golden;
    ASSERT_EQ(rendered.width, kept.width);
    ASSERT_EQ(rendered.height, kept.height);
    size_t differing = 0;
    for (std::uint32_t y = 0; y < kept.height; ++y)
        for (std::uint32_t x = 0; x < kept.width; ++x) {
            bool moving = false;
            for (const Area& area : c.moving) moving = moving || area.Contains(x, y);
            const size_t i = static_cast<size_t>(y) * kept.width + x;
            if (!moving && Differs(rendered.pixels[i], kept.pixels[i])) ++differing;
        }
    const bool close = static_cast<double>(differing) <= kDifferingShare * static_cast<double>(kept.pixels.size());
    EXPECT_TRUE(close) << differing << " of " << kept.pixels.size() << " pixels differ from " << golden
                       << "; the render is kept in " << out;
    if (close) std::filesystem::remove(out);
}

INSTANTIATE_TEST_SUITE_P(
    SampleSkin, GoldenWindowsTest,
    ::testing::Values(
        // The notice ticker scrolls on its own clock.
        Case{"main_window.png", {"render", "MainWindow"}, {{10, 32, 780, 50}}},
        // The information icon glints on a timer.
        Case{"masters_alert.png",
             {"call", "ContainerMastersChannelAlert", "Create", "then", "render", "MastersChannelAlert"},
             {{16, 36, 48, 68}}},
        // The dialog starts on a title picked at random: the second is chosen
        // (CB_SETCURSEL) before the render.
        Case{"make_room.png", {"call", "ContainerXmlUISystem", "CreateWnd", "--in",
                               R"({"children":{"name":{"value":"MakeRoom"}}})", "then", "send",
                               "MakeRoom.cboRoomTitle", "0x014E", "1", "0", "then", "render", "MakeRoom"},
             {}},
        Case{"profile_card.png", {"profile", "haneul", "then", "render", "ProfileCard"}, {}}),
    [](const ::testing::TestParamInfo<Case>& info) {
        std::string name = info.param.golden;
        return name.substr(0, name.find('.'));
    });

}  // namespace
