#pragma once
// The fixed identifiers of the module: its one class, its interface, its
// type library and the two ProgIDs clients create the class by.

#include "platecalc/comlite/ComLite.h"

namespace ostrel {

// Class Piastre: {16DB31A2-2212-4A24-B240-9BBD0118E914}
inline constexpr CLSID CLSID_Piastre = {
    0x16DB31A2, 0x2212, 0x4A24, {0xB2, 0x40, 0x9B, 0xBD, 0x01, 0x18, 0xE9, 0x14}};

// Interface IPiastre: {365A0780-EBBA-4B56-91E9-2277B6FCF405}
inline constexpr IID IID_IPiastre = {
    0x365A0780, 0xEBBA, 0x4B56, {0x91, 0xE9, 0x22, 0x77, 0xB6, 0xFC, 0xF4, 0x05}};

// Type library OSTRELLib: {A49E72BC-4DBC-4575-8220-F90EA7C3D1B4}, version 1.0, locale 0x0409.
inline constexpr GUID LIBID_OSTRELLib = {
    0xA49E72BC, 0x4DBC, 0x4575, {0x82, 0x20, 0xF9, 0x0E, 0xA7, 0xC3, 0xD1, 0xB4}};
inline constexpr WORD kOstrelLibMajor = 1;
inline constexpr WORD kOstrelLibMinor = 0;
inline constexpr LCID kOstrelLibLocale = 0x0409;
inline constexpr const char* kOstrelLibHelp = "Ostrel 1.0 Type Library";

// ProgIDs: version-dependent and version-independent.
inline constexpr const char* kProgIdPiastre1 = "Ostrel.Piastre.1";
inline constexpr const char* kProgIdPiastre = "Ostrel.Piastre";
inline constexpr const char* kPiastreClassName = "Piastre Class";
inline constexpr const char* kPiastreThreadingModel = "Apartment";

} // namespace ostrel
