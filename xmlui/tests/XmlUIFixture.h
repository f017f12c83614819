// Test fixture for window and menu files: a fresh framework (its own single
// instances), resource text loaded from memory, and the reasons a load gave
// when it stopped.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "xmlui/XmlConfigSystem.h"
#include "xmlui/XmlLoadDiagnostics.h"
#include "xmlui/XmlScript.h"
#include "xmlui/XmlScriptSystem.h"
#include "xmlui/XmlUISystem.h"

class XmlUIFixture : public ::testing::Test {
protected:
    void SetUp() override {
        XmlScript::Release();
        ASSERT_NE(XmlScript::GetInstance(), nullptr);
        XmlScriptSystem::GetInstance()->SetDiagnostics(&m_diagnostics);
    }

    void TearDown() override {
        XmlScriptSystem::GetInstance()->SetDiagnostics(nullptr);
        XmlScript::Release();
    }

    LONG Load(const std::string& text) {
        m_diagnostics.Clear();
        return XmlScriptSystem::GetInstance()->LoadText("test.xml", text.data(), text.size());
    }

    // The configuration that "FONT" defaults come from.
    static void SetDefaultFont(const char* face, const char* size) {
        XmlConfigSystem::GetInstance()->SetConfigInfo("DEFFONTNAME.value", face);
        XmlConfigSystem::GetInstance()->SetConfigInfo("DEFFONTSIZE.value", size);
    }

    static XmlUISystem::DescriptorPtr Descriptor(const char* fullName) {
        return XmlUISystem::GetInstance()->GetDescriptor(fullName);
    }

    // The innermost reason the last load stopped ("" when it did not).
    std::string FirstReason() const {
        return m_diagnostics.Failures().empty() ? std::string() : m_diagnostics.Failures().front().reason;
    }
    std::string FirstElement() const {
        return m_diagnostics.Failures().empty() ? std::string() : m_diagnostics.Failures().front().element;
    }

    XmlLoadDiagnostics m_diagnostics;
};
