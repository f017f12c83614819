// The fourteen services a module switches to the host's in its start-up, in
// the order "Initialize" asks for them: the class of the single instance and
// the host element and method that publish it. Shared by the module's own
// tests, the test module that reports its instances and the host's tests.
//
//     ForEachExchangedService([](const auto& service) {
//         using Service = typename std::decay_t<decltype(service)>::Type;
//         Use(service.element, Service::PeekInstance());
//     });
#pragma once

#include <cstddef>
#include <tuple>
#include <type_traits>

#include "controls/CZelScreenSystem.h"
#include "controls/CZelSoundSystem.h"
#include "net/FileCacheSystem.h"
#include "xmlui/XmlConfigSystem.h"
#include "xmlui/XmlIDGenerator.h"
#include "xmlui/XmlImageSystem.h"
#include "xmlui/XmlLoaderFactory.h"
#include "xmlui/XmlMenuSystem.h"
#include "xmlui/XmlScriptSystem.h"
#include "xmlui/XmlSoundSystem.h"
#include "xmlui/XmlStringTSystem.h"
#include "xmlui/XmlType.h"
#include "xmlui/XmlUIFactory.h"
#include "xmlui/XmlUISystem.h"

template <class T>
struct ExchangedService {
    using Type = T;
    const char* element;
    const char* method;
};

inline constexpr std::tuple kExchangedServices{
    ExchangedService<CZelScreenSystem>{"ContainerScreenSystem", "GetScreenSystem"},
    ExchangedService<FileCacheSystem>{"ContainerFileCacheSystem", "GetFileCacheSystem"},
    ExchangedService<CZelSoundSystem>{"ContainerSoundSystem", "GetSoundSystem"},
    ExchangedService<XmlScriptSystem>{"ContainerXmlScriptSystem", "GetXmlScriptSystem"},
    ExchangedService<XmlUISystem>{"ContainerXmlUISystem", "GetXmlUISystem"},
    ExchangedService<XmlUIFactory>{"ContainerXmlUIFactory", "GetXmlUIFactory"},
    ExchangedService<XmlLoaderFactory>{"ContainerXmlLoaderFactory", "GetXmlLoaderFactory"},
    ExchangedService<XmlConfigSystem>{"ContainerXmlConfigSystem", "GetXmlConfigSystem"},
    ExchangedService<XmlImageSystem>{"ContainerXmlImageSystem", "GetXmlImageSystem"},
    ExchangedService<XmlSoundSystem>{"ContainerXmlSoundSystem", "GetXmlSoundSystem"},
    ExchangedService<XmlStringTSystem>{"ContainerXmlStringTSystem", "GetXmlStringTSystem"},
    ExchangedService<XmlMenuSystem>{"ContainerXmlMenuSystem", "GetXmlMenuSystem"},
    ExchangedService<XmlIDGenerator>{"ContainerXmlIDGenerator", "GetXmlIDGenerator"},
    ExchangedService<XmlType>{"ContainerXmlType", "GetXmlType"},
};

inline constexpr std::size_t kExchangedServiceCount = std::tuple_size_v<decltype(kExchangedServices)>;

// Calls fn(service) for each row, in order.
template <class Fn>
void ForEachExchangedService(Fn&& fn) {
    std::apply([&](const auto&... service) { (fn(service), ...); }, kExchangedServices);
}
