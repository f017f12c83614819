// Where the host looks for its modules and resources, by what exists around
// its program file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/InstallLayout.h"

namespace {

namespace fs = std::filesystem;

class InstallLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_prefix = fs::temp_directory_path() /
                   ("tetrad-layout-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_prefix);
        fs::create_directories(m_prefix / "bin");
    }
    void TearDown() override { fs::remove_all(m_prefix); }

    void Make(const std::vector<std::string>& folders) {
        for (const std::string& folder : folders) fs::create_directories(m_prefix / folder);
    }
    InstallLayout Layout() const { return InstallLayout((m_prefix / "bin" / "tetrad-host").string()); }
    std::string At(const char* folder) const { return (m_prefix / folder).string(); }

    fs::path m_prefix;
};

TEST_F(InstallLayoutTest, BuildTreeFoldersBesideTheProgramsFolder) {
    Make({"modules", "resources"});
    EXPECT_EQ(Layout().ModuleFolder(), At("modules"));
    EXPECT_EQ(Layout().ResourceFolder(), At("resources"));
}

TEST_F(InstallLayoutTest, InstalledFoldersWinWhenPresent) {
    Make({"lib/tetrad/modules", "share/tetrad", "modules", "resources"});
    EXPECT_EQ(Layout().ModuleFolder(), At("lib/tetrad/modules"));
    EXPECT_EQ(Layout().ResourceFolder(), At("share/tetrad"));
}

// Each folder is chosen on its own; a missing one is named as a build
// would have it, so that the message about it points there.
TEST_F(InstallLayoutTest, EachFolderFallsBackToTheBuildTreesOnItsOwn) {
    Make({"share/tetrad"});
    EXPECT_EQ(Layout().ModuleFolder(), At("modules"));
    EXPECT_EQ(Layout().ResourceFolder(), At("share/tetrad"));
}

TEST(InstallLayout, UnknownProgramPathMeansTheWorkingDirectory) {
    InstallLayout layout("");
    EXPECT_EQ(layout.ModuleFolder(), "modules");
    EXPECT_EQ(layout.ResourceFolder(), "resources");
}

// The test program runs from the build tree's bin folder.
TEST(InstallLayout, ThisProgramUsesTheBuildTree) {
    EXPECT_TRUE(fs::equivalent(InstallLayout::OfThisProgram().ModuleFolder(), TETRAD_MODULE_DIR));
}

}  // namespace
