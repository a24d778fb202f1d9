#pragma once

#include <array>

#include "obituary/notice.h"
#include "platform/base/text.h"

namespace obituary {

// Items count from 1. The left column holds the sections of the notice.
inline constexpr auto MenuItems = std::to_array<pc::Text>({
    "VOIVOTTELU",
    "NIMI",
    "SYNTYMÄ/KUOLINAIKA",
    "RUNO",
    "HAIKAILU",
    "SURIJAT ja VOIHKIJAT",
    "SIUNAUS",
    "ARVO KOKONAAN UUSI ILMOITUS",
    "VAVEREZORIDEDUD?",
    "TULOSTUS",
    "ULOSTUS",
});

inline constexpr int SectionItems = NoticeSections.size();
inline constexpr int ComposeItem = 8;
inline constexpr int HelpItem = 9;
inline constexpr int PrintItem = 10;
inline constexpr int ExitItem = 11;

}  // namespace obituary
