// What stands above the verse, apart from the name, and the verse itself.
#pragma once

#include <array>

#include "obituary/phrase_table.h"

namespace obituary {

inline constexpr auto AddressPhrases = std::to_array<pc::Text>({
    "Rakkaamme",
    "Armaamme",
    "Ainokaisemme",
    "Päiviemme pilke",
    "Rakas tätimme",
    "Ruotsin serkkumme",
    "Pienokaisemme",
    "Rakkaimpamme",
    "Rakasteltavamme",
    "Oma pikku lyllentyllerömme",
    "Kullannuppumme",
    "Toverimme",
    "Rakas Rehtorimme",
    "Rakastettu ystävämme",
    "Lemmittymme",
    "Armas lihakauppiaamme",
    "Kunnioitettu",
    "Hunajapupuliinimme",
    "Hyväksikäyttämäni",
    "Pärekorin Kantajamme",
    "Urheiluveneilijämme",
    "Kesämökkinaapurimme",
    "Armastettumme",
    "Oma pikku Pupu Tupunamme",
    "Oma pikku höpsökkämme",
});
static_assert(Fits(AddressPhrases, 25, 255));

// Several are impossible on purpose.
inline constexpr auto DateLines = std::to_array<pc::Text>({
    "1.13.1687 - 8.7.1865",
    "30.2.1912 - 23.6.1989",
    "3.5.1956 - 9.1.1995",
    "25.9.1996 - 2.3.1954",
    "13.11.1899 - 24.12.1969",
    "19.4.1976 - 1.10.1994",
    "12.5.1927 - 6.6.1966",
    "6.12.1917 - 1.1.1995",
    "5.34.1878 - 4.1.1993",
    "4.12.1912 - 5.8.1926",
    "31.3.1926 - 21.2.1996",
    "2.9.1926 - 1.2.1995",
    "66.8.1986 - 2.2.1969",
    "15.11.1939 - 24.12.1995",
    "14.7.1926 - 1.13.1994",
    "4.2.1923 - 18.11.1993",
});
static_assert(Fits(DateLines, 16, 40));

inline constexpr auto VerseLines = std::to_array<pc::Text>({
    "On Luojan kädessä ihmisen tie",
    "Väistyi vaivat, saapui rauha",
    "Ei tunnu tuska ei vaiva maineen",
    "Elon päivät iltaan kallistuu",
    "Sato kypsä maahan painautuu",
    "On rauha sydämessä nukkuneen",
    "Sydän lämmin ei syki enää",
    "Muistosi kaunis iäti elää",
    "SuitSait synagogaan",
    "Kustas tulet kuuotsa",
    "Hurlumhej! Kuka kassisi vej",
    "Oi Ajasta ikuisuuteen kulkevi polkusi",
    "Jossain kimaltaa lapsuutesi virta",
    "Joka lepoon hiljaiseen on vaipunut",
    "Omenankukat varisevat nuoruutes vuorilla",
    "Loppuvat kerran askeleet vaeltajilta",
    "Taivaan kodin saavutit",
    "Lusikkas nurkkaan heitit",
    "Tähtisumun lapsi olit Suloinen",
    "Sait sen minkä ansaitsitkin",
    "Loppiaiskahvit eläkkeellä oleville",
    "Taivaassa kerran soi",
    "Mutta kohtalon sormi astui peliin",
    "Haravan hänen kohtalokseen ol koiduttava",
    "Yli rajan silloin kuljit sa",
    "Silloin siihen nukahdit",
    "Väsyneenä silmäs suljit",
    "Ain' lasten pallerokerhoa muistit sa",
    "Siel kaunis kannel soi",
    "Helmahas poikas onnellisena nukahtaa",
    "Kun sydäntahdistin pysähtyy niin",
    "Nyt nauti lepoa suloisaa",
    "Siis rauhan maassa tuoll' autuaassa",
    "Siellä on pappamme, siellä on kultaa",
    "Heittäkää arkulle hiljaa multaa",
    "Hänen sielustaan lähti lentoon lintu",
    "Jumala suokoon sinulle tyyneyttä",
    "Kun sinua ei enää kukaan muista",
    "Oman taakkasi tyynesti kannoit",
    "Viisautes oppaana elämän teillä",
    "Ei maistu sulle enää maksalaatikko",
    "Jumala on viisaus",
});
static_assert(Fits(VerseLines, 42, 60));

}  // namespace obituary
