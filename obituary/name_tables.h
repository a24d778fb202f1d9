// The deceased and the mourners. The printout has room for a name of 31 characters beside its
// cross, hence the two widths.
#pragma once

#include <array>

#include "obituary/phrase_table.h"

namespace obituary {

inline constexpr auto FirstNames = std::to_array<pc::Text>({
    "Aapeli",         "Irma",        "Kyllikki",
    "Masa",           "Hiileppi",    "Arhippa",
    "Sylvesteri",     "Uolevi",      "Hulda-Orvokki",
    "Teemu",          "Ritva",       "Rami",
    "Erkki",          "Juggi",       "Erska",
    "Hillevi",        "Eufrosyne",   "Ohto",
    "Orvo",           "Valma",       "Venla",
    "Hilma",          "Auno",        "Tenho",
    "Senni",          "Raafael",     "Lyydia",
    "Ylermi",         "Keimo",       "Onerva",
    "Kerttuli",       "Lempi",       "Torsti",
    "Taavetti",       "Usko",        "Lotta",
    "Vieno",          "Urho",        "Kyösti",
    "Sippo",          "Joonatan",    "Kaarlo",
    "Pietari",        "Aatami",      "Eeva",
    "Ahvo",           "Panu-Matti",  "Panu-Veikko",
    "Vieno-Panu",     "Naima-Rauha", "Vihtori",
    "Kaapo",          "Urpo",        "Hilppa",
    "Lutku",          "Sebastian",   "Kristian",
    "Sorja",          "Paavo",       "Rauno",
    "Erno",           "Sulevi",      "Suvi-Tuulia-Pilvi",
    "Toivo",          "Kirnoppi",    "Aira",
    "Mielikki",       "Teppo",       "Pirkka",
    "Edvard",         "Nestori",     "Aaron",
    "Alfred",         "Einari",      "Jalmari",
    "Tyyne-Tellervo", "Esteri",      "Elovena",
    "Läski-Mara",     "Helge",       "Pärttyli",
    "Wallu",          "Teuvo",       "Helmi",
    "Impi",           "Emmanuel",    "Sergei",
    "Sofia",          "Herlokki",    "Mauri",
    "Auvo",           "Urmas",
});
static_assert(Fits(FirstNames, 92, 17));

// The comma after "Nenä" and the second "Hurme" are meant.
inline constexpr auto Surnames = std::to_array<pc::Text>({
    "Portaankorva", "Sillanköykäys", "Kaapeli",       "Vasama",      "Kotilo",      "Sukka",
    "Palosaari",    "Herne",         "Luiruma",       "Pasanen",     "Selkäinaho",  "Siikaniva",
    "Siili",        "Pulkkinen",     "Lörppänen",     "Puff",        "Porraslampi", "Pollari",
    "Skyttä",       "Skinnari",      "Korpi",         "Kiuaskivi",   "Kankkunen",   "Lipasti",
    "Kaasalainen",  "Kaketti",       "Sammatti",      "Hevonkorpi",  "Hemminki",    "Hell",
    "Giggelström",  "Ankka",         "Lapanen",       "Björklund",   "Kärkkäinen",  "Orava",
    "Kurre",        "Sainio",        "Ala-Nuttu",     "Lötjönen",    "Liuha",       "Korpela",
    "Lehtinen",     "Käppi",         "Käpylä",        "Kähkönen",    "Köppä",       "Käpy",
    "Käppänä",      "Käki",          "Liius",         "Jylhä",       "Töppönen",    "Nännimäinen",
    "Kopteri",      "Jyrä",          "Jänne",         "Jäntti",      "Jäppinen",    "Jännettyinen",
    "Nenä,",        "Korva",         "Hara",          "Härö",        "Harsu",       "Haara",
    "O'Hara",       "Jurri",         "Jöntikkä",      "Ursin",       "Tykki",       "Mörkö",
    "Urvikko",      "Vako",          "Rako",          "Keppi",       "Heppi",       "Hepo",
    "Naulapää",     "Hinkkanen",     "Hinkki",        "Ruoska",      "Mönkäre",     "Mörö",
    "Mörsö",        "Mötkäle",       "Mörsky",        "Luutikivi",   "Räpsä",       "Löppönen",
    "Piippo",       "Pyötsiä",       "Pöytälaakso",   "Raja-Hilkku", "Yli-Kypsä",   "Purhonen",
    "Menonen",      "Pentti",        "Sampo",         "Pallo",       "Kassi",       "Nääppä",
    "Onnen-Airut",  "Pälli",         "Hermunen",      "Liimatta",    "Liimaksi",    "Luikuri",
    "Lanta",        "Perä-Lapio",    "Kuisma",        "Moilanen",    "Kaipio",      "Höylänen",
    "Höyry",        "Iso-Tuisku",    "Hömmö",         "Hömppi",      "Höylä",       "Iso-Mäki",
    "Iso-Lehto",    "Impola",        "Hurme",         "Hurri",       "Hursti",      "Häihälä",
    "Hulpio",       "Höppänä",       "Keikari",       "Heinäseiväs", "Kippo",       "Kuppanen",
    "Euro",         "Hernesniemi",   "Piski",         "Lusikka",     "Puikko",      "Rintakiikka",
    "Pöhnä",        "Tiikeri",       "Vakina",        "Lipasto",     "Kääpä",       "Hurme",
    "Räntäsade",    "Liimatainen",   "Nakki-Parturi", "Pöysti",      "Paukura",
});
static_assert(Fits(Surnames, 149, 13));

}  // namespace obituary
