/*
 * Holds the two tables that drive the prank: remarks, which are played from first to last, and
 * attention sounds, which are drawn at random. Each row is an array of fixed length, and the
 * places left out become empty actions that do nothing, so a short row needs no end mark. The
 * order within a row is the order of playing, which decides whether a sound comes before its text
 * or after it.
 */
#pragma once

#include <array>

#include "grumblix/action.h"

namespace grumblix {

// One step answers one command, whatever it was.
inline constexpr auto RemarkScript = std::to_array<std::array<Action, 7>>({
    {Print("SORRY I'M ON VACATION TODAY"), Say("vacation")},
    {Print("HEY GO FIND ANOTHER COMPUTER"), Say("heygo")},
    {Print("SORRY - I HAVE MY PERIOD THIS WEEK"), Say("PERIOD")},
    {Say("belch"), Print("EXCUSE ME !!"), Pause(1000), Say("belch")},
    {Print("OOPS - TRY AGAIN"), Say("oops"), Say("TRYAGAIN")},
    {Print("SORRY"), Say("SORRY")},
    {Say("PHONE"), Pause(1500), Say("PHONE"), PrintLine("PICK UP THE PHONE - DUMMY"), Pause(1500),
     Say("PHONE"), Print("WHERE IS THAT PHONE ?")},
    {ClearScreen(), Flood("**********  W A R N I N G  "), Say("destruct"), ClearScreen()},
    {Print("HEY WAKE UP DUMMY"), Say("Rooster")},
    {Print("HELP ME I'M STUCK IN HERE"), Say("HELPME")},
    {Print("PLEASE GET ME OUT OF HERE !!!!!!!"), Say("GETME")},
    {Print("THANKS FOR THE HELP, HORSE BREATH"), Say("HORSE")},
    {Say("FART"), Print("THAT FELT GOOOOOOOD")},
    {PrintLine("WHO IS THIS ?"), Say("danger"), Print("WHO WAS THAT ?")},
    {PrintLine("LET ME FIND A RADIO STATION"), Pause(1000), Print("HOW DO YOU LIKE THIS ?"),
     Say("yesterday")},
    {PrintLine("OK - LET'S TRY ANOTHER STATION"), Pause(500), Print("CAN YOU NAME THIS TUNE ?"),
     Say("VENUS")},
    {Say("wistle"), Pause(500), Print("HEY THERE GOOD LOOKING"), Say("goodlook"), Pause(700)},
});

// The rows come up about equally often, so the empty one gives silence roughly once in 18 draws.
// The draw takes its range from the size of the table, so a row can be added without a change
// elsewhere. A row with more than three actions does not compile until the array length is raised.
inline constexpr auto AttentionSoundTable = std::to_array<std::array<Action, 3>>({
    {Say("horse")},
    {Say("phone")},
    {Say("bong")},
    {Say("bird"), Pause(1000), Say("bird")},
    {Say("rooster")},
    {Say("wistle")},
    {Say("phone"), Pause(1500), Say("phone")},
    {Say("wistle"), Pause(1000), Say("goodlook")},
    {Say("danger")},
    {Say("fart")},
    {Say("getme")},
    {Say("helpme")},
    {Say("belch")},
    {},
    {Say("destruct")},
    {Say("hi")},
    {Say("cough")},
    {Say("sheep")},
});

}  // namespace grumblix
