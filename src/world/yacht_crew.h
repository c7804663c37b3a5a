// The yacht's people: the captain on the bridge, the bartender at the bar and,
// on an owned PISCES or AQUARIUS, a random party of guests in the jacuzzi.
// Writes captainPed, bartenderPed and jacuzziGuests of yachtEntities and the
// jacuzzi seat state (seatFree, guestAnimDicts) of the seats it fills.
#pragma once

void BuildYachtCrew();
