// A small module for the host's tests and benchmarks, built twice (as
// TestModuleA and TestModuleB) so that two modules offer one element.
#include "action/ActionElementImpl.h"
#include "action/ActionFactory.h"
#include "action/CallElement.h"

#ifndef TEST_MODULE_NAME
#error "TEST_MODULE_NAME must name the module"
#endif

namespace {

// Counts application objects: one per AfxCreateActionFactory call.
int g_appsCreated = 0;

class TestModuleApp : public ActionApp {
    DECLARE_DYNCREATE(TestModuleApp)
public:
    TestModuleApp() { ++g_appsCreated; }
};
IMPLEMENT_DYNCREATE(TestModuleApp, ActionApp)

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

struct Registration {
    Registration() {
        ActionFactory* factory = ActionFactory::GetInstance();
        factory->RegisterElement(ContainerEcho::kElementName, &CreateActionElement<ContainerEcho>);
        factory->RegisterElement(ContainerProbe::kElementName, &CreateActionElement<ContainerProbe>);
        factory->SetAppClass(RUNTIME_CLASS(TestModuleApp));
    }
};
const Registration g_registration;

}  // namespace
