/*
 * Holds the program's wording as compile-time tables. The two menu tables are bundled into
 * SoundTexts with the module's file name and the error messages, while TextPage stands apart from
 * them. The tables take their size from their rows, so a line can come or go without a count to
 * correct.
 */
#pragma once

#include <array>

#include "common/module_music.h"
#include "platform/base/text.h"

namespace kiemurix {

// The numbers are part of the text, so a moved or added row has to be renumbered by hand.
inline constexpr auto DeviceMenu = std::to_array<pc::Text>({
    "",
    "Ilvotek Kiemurix mushakurttenvalinta",
    "",
    "Mikas mushakurtti sulla ån?",
    "1. Såumlaster",
    "2. Kåvåksi ÄLPEETEE 1",
    "3. Kåvåksi ÄLPEETEE 2",
    "4. Ålen köyha, en åmista",
    "5. Ålen masåkisti, guuntelen peepperistä",
});

inline constexpr auto RateHeading = std::to_array<pc::Text>({
    "",
    "Ilvotek Kiemurix mushakurttenvalinta",
    "",
    "Paljånkås pannaan?",
});

// Designated initialisers have to keep the order in which common::SoundTexts declares its members.
inline constexpr common::SoundTexts SoundTexts{
    .deviceMenu = DeviceMenu,
    .rateHeading = RateHeading,
    .moduleFile = "KIEMU.DAT",
    .noFile = "Ilmeisesti sulta ån pöllity MÅDi!",
    .alreadyPlaying = "Musha såi jå!",
    .noMemory = "Vitun mulkku, åsta lisää RAMmia!",
};

// The sixth row is empty on purpose, in mid-sentence.
inline constexpr auto TextPage = std::to_array<pc::Text>({
    "",
    "ILVOTEK kävi täällä!",
    "Varsinaisen ohjelman tekemiseen meni noin 3 kuukautta ja se",
    "sisältää kymmeniä tuhansia rivejä konekielistä koodia.",
    "Musiikit on säveltänyt Ketovli, jonka palkkiot veivät ILVOTEKIN",
    "",
    "toivottavaa että lähettäisitte kaikki rahanne ihan mihin",
    "osoitteeseen vaan. Myös disketit, stereolaitteet, Televisiot,",
    "moottoripyörät, autot, omakotitalot, rivitalot, kerrostalot,",
    "kaupungintalot, Valkoiset talot, punaiset talot, siniset talot,",
    "tivolit, lentokoneet (ei yö- eikä päivähävittäjät), hakaneulat,",
    "kamelit, kumikamelit, pölynimurit, muutkin pölynimurit ja orjat,",
    "ehkä muutkin orjat, tangotähti Uuno Ulvo, joulumopo (ei Japanista)",
    "ja Nöppö-nuket kelpaa myös.",
    "",
    "Osta invalidikameli!   jooko?",
});

}  // namespace kiemurix
