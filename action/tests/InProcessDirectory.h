// Test fixture: a module directory built inside the test program, so that
// calls by name and callback deliveries reach test elements without loading
// any library. The process's own factory is entered as module "host" under a
// fake handle; Offer() registers an element class with it.
#pragma once

#include <gtest/gtest.h>

#include "action/ActionElementImpl.h"
#include "action/ActionFactory.h"
#include "action/ActionModuleManager.h"
#include "action/ActionModuleTable.h"

class InProcessDirectory : public ::testing::Test {
protected:
    static HMODULE FakeModule(ULONG_PTR value) { return reinterpret_cast<HMODULE>(value); }

    void SetUp() override {
        ActionFactory::Release();
        m_factory = ActionFactory::GetInstance();
        ASSERT_NE(m_factory, nullptr);
        m_manager.m_table = &m_table;
        m_table.m_manager = &m_manager;
        m_factory->SetModule(m_host);
        m_factory->SetModuleDirectory(&m_manager);
        m_table.AddFactory(m_host, m_factory);
    }

    // Elements die with the factory, before the directory they may call.
    void TearDown() override { ActionFactory::Release(); }

    // Registers T with the process's factory and enters it as offered by
    // module "host".
    template <class T>
    void Offer() {
        m_factory->RegisterElement(T::kElementName, &CreateActionElement<T>);
        m_table.AddModule(T::kElementName, m_host, "host");
    }

    const HMODULE m_host = FakeModule(0x1000);
    ActionModuleManager m_manager;
    ActionModuleTable m_table;
    ActionFactory* m_factory = nullptr;
};
