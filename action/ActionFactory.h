// The one factory of a binary: which element classes it offers, the live
// instances per element name, and dispatch of a call to those instances.
#pragma once

#include "action/ActionApp.h"
#include "action/ActionElement.h"
#include "action/CZelSingletonEx.h"
#include "platform/CriticalSection.h"

class ActionModuleManager;

class ActionFactory : public CZelSingletonEx<ActionFactory> {
public:
    using Creator = ActionElement* (*)();
    using ElementPtr = CZelPtr<ActionElement>;
    using ElementList = CList<ElementPtr, const ElementPtr&>;
    using ElementListPtr = CZelPtr<ElementList>;

    ActionFactory();
    ~ActionFactory() override;
    ActionFactory(const ActionFactory&) = delete;
    ActionFactory& operator=(const ActionFactory&) = delete;

    BOOL RegisterElement(const char* name, Creator creator);
    BOOL SetAppClass(CRuntimeClass* appClass);
    // Destroys the current application object and creates a new one from the
    // registered class (nothing without a class).
    void RecreateApp();
    // Destroys the application object, if any.
    void DestroyApp();
    ActionApp* GetApp() const { return m_app; }

    void SetModuleDirectory(ActionModuleManager* manager) { m_moduleDirectory = manager; }
    ActionModuleManager* GetModuleDirectory() const { return m_moduleDirectory; }
    void SetModule(HMODULE module) { m_module = module; }
    HMODULE GetModule() const { return m_module; }

    // Calls fn(name) for each registered element name (lower-cased), under
    // the lock, in hash order.
    template <class Fn>
    void ForEachElementName(Fn fn) {
        CCriticalSectionLock hold(&m_lock);
        POSITION pos = m_creators.GetStartPosition();
        while (pos != nullptr) {
            CString name;
            Creator creator = nullptr;
            m_creators.GetNextAssoc(pos, name, creator);
            fn(name.GetString());
        }
    }

    ElementPtr CreateElement(const char* name);
    ElementListPtr GetInstances(const char* name);
    ElementListPtr GetOrCreateInstances(const char* name, LONG createAlways);
    // Removes exactly this element from its name's list; 1 if found.
    BOOL RemoveInstance(ActionElement* element);
    LONG Dispatch(const char* element, const char* method, CZelVariant* in, CZelVariant* out, LONG broadcast,
                  LONG targetId, LONG createAlways);

private:
    // Copies the instances a dispatch reaches (creating one as the call
    // asks); FALSE when there are none.
    BOOL TakeSnapshot(const char* element, LONG broadcast, LONG createAlways, ElementList& snapshot);
    void KeepOrDrop(const ElementPtr& element, LONG broadcast);
    // Whether the element has a window object but no live window.
    static bool IsWindowless(const ActionElement& element);

    HMODULE m_module = nullptr;
    CRITICAL_SECTION m_lock;
    ActionApp* m_app = nullptr;
    CRuntimeClass* m_appClass = nullptr;
    ActionModuleManager* m_moduleDirectory = nullptr;
    CMap<CString, LPCSTR, ElementListPtr, const ElementListPtr&> m_instances;
    CMap<CString, LPCSTR, Creator, Creator> m_creators;
};
