// What stands below the verse: who mourns how, and what became of the deceased.
#pragma once

#include <array>

#include "obituary/phrase_table.h"

namespace obituary {

// The longest loses its colon to the width of the notice.
inline constexpr auto SignOffLines = std::to_array<pc::Text>({
    "Muistaen:",
    "Muistoa kunnioittaen:",
    "Onnesta Soikeana:",
    "Riemunsa kukkuloilla:",
    "Unhoittaen:",
    "Rakkaudella muistaen:",
    "Perinnöllä juhlien:",
    "Sydämellinen kiitos:",
    "Heihei ja moimoi:",
    "Kiitos käynnistä ja tervetuloa uudelleen:",
    "Sinua kaivaten:",
    "Riemua rinnassa:",
    "Suunnattomasti ikävöiden:",
    "Kiitollisuudella kaivaten:",
    "Kaipauksella muistaen:",
    "Haikeasti hurlutellen:",
    "Perinnöstä nauttien:",
    "Mieli maassa:",
    "Suruisin mielin:",
});
// Checked while compiling. The 19 is the number of rows above and has to be kept in step with
// them. The longest row has 41 characters, one more than the 40 given for the other tables here.
static_assert(Fits(SignOffLines, 19, 80));

// These rows open with a capital and end without punctuation, unlike the sign-offs with their
// colons. The places and circumstances below start in lower case, proper names aside, so that they
// can read on from a row of this table: Kuopattu, takapihalla, laittomasti.
inline constexpr auto BlessingLines = std::to_array<pc::Text>({
    "Siunaus suoritettu",
    "Siunajaistilaisuus pidetty",
    "Kekkerit pidetty",
    "Viimeiseen lepoon saatettu",
    "Siunattu",
    "Kuopattu",
    "Hautaanpano toimitettu",
    "Kuolemaa juhlistettu",
    "Ruumis popsittu",
    "Upotettu maahan",
    "Syötetty sioille",
    "Kaivettu maahan",
    "Painettu maan rakoon",
    "Läksiäistanssit pidetty",
});
// The longest rows have 26 characters, which leaves 14 of the 40.
static_assert(Fits(BlessingLines, 14, 40));

// Each row is already inflected to answer where, so a new one needs its case ending too.
inline constexpr auto PlaceLines = std::to_array<pc::Text>({
    "leppoisissa merkeissä",
    "Keravan nuorisovankilassa",
    "pallomeressä",
    "takapihalla",
    "naapurin grillijuhlien yhteydessä",
    "Turun tuomiokirkossa",
    "makkaratehtaan takapihalla",
    "rappusten alla",
    "kappelissa",
    "Vilppulan kirkkovenemuseossa",
    "Vesivehmaan liepeillä",
    "Tampereen tuomiokirkossa",
    "Tampereen rautatieasemalla",
    "jumiin jääneessä hississä",
    "Suoniemen hautausmaalla",
    "Pitkäniemen virtuoosikirkossa",
    "kenkäkaupan näyteikkunassa",
    "maksullisella horoskooppilinjalla",
    "Köyliö-järven jäällä",
    "Penttilän isännän navetassa",
    "eläintarhan laiskiaishäkissä",
    "Petsamon nunnaluostarin takahuoneessa",
    "pilvessä",
});
// The row about Petsamo is the longest with 37 characters, so 3 are left.
static_assert(Fits(PlaceLines, 23, 40));

// Each gets a full stop, if there is room for one.
inline constexpr auto CircumstanceLines = std::to_array<pc::Text>({
    "uhkean urkumusiikin soidessa",
    "vainajan toivomuksesta",
    "vainajan pyynnöstä",
    "poliisin määräyksestä",
    "Venäjän mafian toimesta",
    "appiukon käskystä",
    "laittomasti",
    "muuten vaan",
    "rockmusiikin jumputtaessa taustalla",
    "onnesta soikeana",
    "kirkonkellojen kumistessa",
    "neulelehden painostuksesta",
    "ilon ollessa taivaallisissa korkeuksissa",
    "torvisoittokunnan tahdittamana",
});
// The row that begins with "ilon" has exactly 40 characters, so within that width it has no place
// for a full stop.
static_assert(Fits(CircumstanceLines, 14, 40));

}  // namespace obituary
