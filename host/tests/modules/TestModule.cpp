// A small module for the host's tests and benchmarks, built twice (as
// TestModuleA and TestModuleB) so that two modules offer one element.
// Built a third time with TEST_MODULE_SERVICES (as TestServiceModule), it
// also carries the real start-up of TetradExt (its application object and
// ContainerAction) and reports the module's single instances.
#include "action/ActionElementImpl.h"
#include "action/ActionFactory.h"
#include "action/CallElement.h"

#ifdef TEST_MODULE_SERVICES
#include "module/ContainerAction.h"
#include "module/ContainerApp.h"
#include "module/tests/ExchangedServices.h"
#include "platform/WinUser.h"
#include "platform/WindowSystem.h"
#endif

#ifndef TEST_MODULE_NAME
#error "TEST_MODULE_NAME must name the module"
#endif

namespace {

// Counts application objects: one per AfxCreateActionFactory call.
int g_appsCreated = 0;

#ifdef TEST_MODULE_SERVICES
// The module's own framework instances come with the application object.
class TestModuleApp : public ContainerApp {
    DECLARE_DYNCREATE(TestModuleApp)
public:
    TestModuleApp() { ++g_appsCreated; }
};
IMPLEMENT_DYNCREATE(TestModuleApp, ContainerApp)
#else
class TestModuleApp : public ActionApp {
    DECLARE_DYNCREATE(TestModuleApp)
public:
    TestModuleApp() { ++g_appsCreated; }
};
IMPLEMENT_DYNCREATE(TestModuleApp, ActionApp)
#endif

// Offered by both modules.
class ContainerEcho : public ActionElementImpl<ContainerEcho> {
public:
    static constexpr const char* kElementName = "ContainerEcho";
    ContainerEcho() {
        RegisterMethod("Echo", &ContainerEcho::Echo);
        RegisterMethod("Sum", &ContainerEcho::Sum);
    }
    // Copies the input tree into the output and names this module.
    LONG Echo(CZelVariant* in, CZelVariant* out) {
        if (out == nullptr) return E_FAIL;
        if (in != nullptr) *out = *in;
        out->Child("module")->SetString(TEST_MODULE_NAME);
        return 0;
    }
    // out.sum = in.a + in.b; the benchmark's element method.
    LONG Sum(CZelVariant* in, CZelVariant* out) {
        if (in == nullptr || out == nullptr) return E_FAIL;
        out->Child("sum")->SetNumber(in->Child("a")->GetInt() + in->Child("b")->GetInt());
        return 0;
    }
};

// Lets tests look inside the module: its own single instances, its start-up
// count, and calls by name made from inside it.
class ContainerProbe : public ActionElementImpl<ContainerProbe> {
public:
    static constexpr const char* kElementName = "ContainerProbe";
    ContainerProbe() {
        RegisterMethod("GetFactory", &ContainerProbe::GetFactory);
        RegisterMethod("GetAppCount", &ContainerProbe::GetAppCount);
        RegisterMethod("CallByName", &ContainerProbe::CallByName);
    }
    LONG GetFactory(CZelVariant*, CZelVariant* out) {
        if (out) out->Child("factory")->SetPtr(ActionFactory::GetInstance());
        return 0;
    }
    LONG GetAppCount(CZelVariant*, CZelVariant* out) {
        if (out) out->Child("count")->SetNumber(g_appsCreated);
        return 0;
    }
    // Calls in.element / in.method (in.module if given) with in.in, and
    // answers the result in out.result and the output in out.out.
    LONG CallByName(CZelVariant* in, CZelVariant* out) {
        if (in == nullptr || out == nullptr) return E_FAIL;
        CString element = in->Child("element")->GetString();
        CString method = in->Child("method")->GetString();
        CString module = in->Child("module")->GetString();
        LONG result = CallElement(element, method, in->Child("in"), out->Child("out"),
                                  module.IsEmpty() ? nullptr : module.GetString());
        out->Child("result")->SetNumber(result);
        return 0;
    }
};

#ifdef TEST_MODULE_SERVICES
// Lets tests see which instance of each exchanged service the module uses.
class ContainerServiceProbe : public ActionElementImpl<ContainerServiceProbe> {
public:
    static constexpr const char* kElementName = "ContainerServiceProbe";
    ContainerServiceProbe() {
        RegisterMethod("GetServices", &ContainerServiceProbe::GetServices);
        RegisterMethod("GetString", &ContainerServiceProbe::GetString);
    }
    // One child per service, named by its host element: "instance" (the
    // address in use, without creating one) and "external" (its flag).
    LONG GetServices(CZelVariant*, CZelVariant* out) {
        if (out == nullptr) return E_FAIL;
        ForEachExchangedService([&](const auto& service) {
            using Service = typename std::decay_t<decltype(service)>::Type;
            CZelVariant* entry = out->Child(service.element);
            entry->Child("instance")->SetPtr(reinterpret_cast<ULONG_PTR>(Service::PeekInstance()));
            entry->Child("external")->SetNumber(Service::IsExternal());
        });
        return 0;
    }
    // The text of the string identifier in.value, as the module's string
    // tables in use answer it.
    LONG GetString(CZelVariant* in, CZelVariant* out) {
        if (in == nullptr || out == nullptr) return E_FAIL;
        XmlStringTSystem* strings = XmlStringTSystem::GetInstance();
        if (strings == nullptr) return E_FAIL;
        out->SetString(strings->GetString(in->GetString()));
        return 0;
    }
};

// Lets tests see which window system the module works on.
class ContainerWindowProbe : public ActionElementImpl<ContainerWindowProbe> {
public:
    static constexpr const char* kElementName = "ContainerWindowProbe";
    ContainerWindowProbe() {
        RegisterMethod("GetWindowSystem", &ContainerWindowProbe::GetWindowSystem);
        RegisterMethod("IsWindow", &ContainerWindowProbe::IsWindow);
    }
    // "inuse": the state in use. Asked before the module adopts the host's,
    // it makes the module's own, which lives until the process ends.
    LONG GetWindowSystem(CZelVariant*, CZelVariant* out) {
        if (out == nullptr) return E_FAIL;
        out->Child("inuse")->SetPtr(&WindowSystem::Get());
        return 0;
    }
    // Whether the handle in the input's value is a window, as the module
    // sees it (the same caveat).
    LONG IsWindow(CZelVariant* in, CZelVariant*) {
        return in != nullptr && ::IsWindow(reinterpret_cast<HWND>(in->GetPtr())) ? 1 : 0;
    }
};
#endif

struct Registration {
    Registration() {
        ActionFactory* factory = ActionFactory::GetInstance();
        factory->RegisterElement(ContainerEcho::kElementName, &CreateActionElement<ContainerEcho>);
        factory->RegisterElement(ContainerProbe::kElementName, &CreateActionElement<ContainerProbe>);
#ifdef TEST_MODULE_SERVICES
        factory->RegisterElement(ContainerAction::kElementName, &CreateActionElement<ContainerAction>);
        factory->RegisterElement(ContainerServiceProbe::kElementName, &CreateActionElement<ContainerServiceProbe>);
        factory->RegisterElement(ContainerWindowProbe::kElementName, &CreateActionElement<ContainerWindowProbe>);
#endif
        factory->SetAppClass(RUNTIME_CLASS(TestModuleApp));
    }
};
const Registration g_registration;

}  // namespace
