// Test fixture for resource loading: a fresh framework (its own single
// instances) and a temporary resource set with a root and a specific folder,
// whose files are written plain or enciphered.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "xmlui/ReadEncryptedFile.h"
#include "xmlui/XmlLoadDiagnostics.h"
#include "xmlui/XmlScript.h"
#include "xmlui/XmlScriptSystem.h"

class ResourceFixture : public ::testing::Test {
protected:
    void SetUp() override {
        XmlScript::Release();
        ASSERT_NE(XmlScript::GetInstance(), nullptr);
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/tetrad-res.XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        std::filesystem::create_directory(m_dir / "root");
        std::filesystem::create_directory(m_dir / "skin");
    }

    void TearDown() override {
        Script()->SetDiagnostics(nullptr);
        XmlScript::Release();
        std::filesystem::remove_all(m_dir);
    }

    static XmlScriptSystem* Script() { return XmlScriptSystem::GetInstance(); }

    // The base folders, each ending in a separator as Initialize expects.
    std::string RootPath() const { return (m_dir / "root").string() + "/"; }
    std::string SkinPath() const { return (m_dir / "skin").string() + "/"; }

    // Files under the root folder, or under the specific ("skin") folder.
    void WritePlain(const std::string& name, const std::string& text, bool skin = false) const {
        std::ofstream out((skin ? SkinPath() : RootPath()) + name, std::ios::binary);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        ASSERT_TRUE(out.good()) << name;
    }
    void WriteEnciphered(const std::string& name, const std::string& text, bool skin = false) const {
        std::string path = (skin ? SkinPath() : RootPath()) + name;
        ASSERT_TRUE(WriteEncryptedFile(path.c_str(), text.data(), static_cast<UINT>(text.size()))) << name;
    }

    // Writes the enciphered main file into the skin folder and opens the set.
    LONG OpenSet(const std::string& mainText) {
        WriteEnciphered("main.xml", mainText, true);
        return Script()->Initialize(RootPath().c_str(), SkinPath().c_str(), "main.xml");
    }

    LONG LoadText(const std::string& text) { return Script()->LoadText("text.xml", text.data(), text.size()); }

    std::filesystem::path m_dir;
};
