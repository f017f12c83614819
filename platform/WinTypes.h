// Basic platform types, result codes and handle types of the stand-in layer.
//
// The code above this layer was written for a 32-bit Windows program. Here
// every handle and raw pointer is pointer-sized, while status results and the
// 32-bit integer types keep their width (LONG is 32 bits even though the C++
// `long` of this platform is 64 bits).
#pragma once

#include <cstddef>
#include <cstdint>

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using BOOL = std::int32_t;
using INT = std::int32_t;
using UINT = std::uint32_t;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using SHORT = std::int16_t;
using USHORT = std::uint16_t;
using LONGLONG = std::int64_t;
using ULONGLONG = std::uint64_t;
using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using LONG_PTR = std::intptr_t;
using ULONG_PTR = std::uintptr_t;
using DWORD_PTR = std::uintptr_t;
using HRESULT = std::int32_t;
using SCODE = std::int32_t;
using CHAR = char;
using WCHAR = char16_t;  // UTF-16 code unit, as on the original platform
using LPSTR = char*;
using LPCSTR = const char*;
using LPWSTR = WCHAR*;
using LPCWSTR = const WCHAR*;
using LPVOID = void*;
using LPCVOID = const void*;
using WPARAM = UINT_PTR;
using LPARAM = LONG_PTR;
using LRESULT = LONG_PTR;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

// Result codes. Spelled as casts so that they are negative 32-bit values.
constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003u);
constexpr HRESULT E_ABORT = static_cast<HRESULT>(0x80004004u);
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
constexpr HRESULT DISP_E_TYPEMISMATCH = static_cast<HRESULT>(0x80020005u);
constexpr HRESULT DISP_E_BADVARTYPE = static_cast<HRESULT>(0x80020008u);

inline bool SUCCEEDED(HRESULT hr) { return hr >= 0; }
inline bool FAILED(HRESULT hr) { return hr < 0; }

// Opaque handle types: distinct pointer types, pointer-sized.
#define TETRAD_DECLARE_HANDLE(name) \
    struct name##__ {                \
        int unused;                  \
    };                               \
    using name = name##__*

TETRAD_DECLARE_HANDLE(HINSTANCE);
TETRAD_DECLARE_HANDLE(HWND);
TETRAD_DECLARE_HANDLE(HDC);
TETRAD_DECLARE_HANDLE(HFONT);
TETRAD_DECLARE_HANDLE(HBRUSH);
TETRAD_DECLARE_HANDLE(HPEN);
TETRAD_DECLARE_HANDLE(HBITMAP);
TETRAD_DECLARE_HANDLE(HRGN);
TETRAD_DECLARE_HANDLE(HMENU);
TETRAD_DECLARE_HANDLE(HICON);
using HGDIOBJ = void*;  // any GDI object handle
using HMODULE = HINSTANCE;
using FARPROC = void (*)();

// Calling-convention markers of the original platform. This platform has one
// C calling convention, so they expand to nothing.
#define WINAPI
#define CALLBACK
#define STDAPICALLTYPE
#define __cdecl
#define __stdcall
