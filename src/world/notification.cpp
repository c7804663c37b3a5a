#include "world/notification.h"

#include "host/flight_recorder.h"
#include "host/game_calls.h"
#include "host/game_text.h"

void PostNotification(const char* body, const char* subject) {
    RecordNamedStep("notification posted: %s", subject);
    BeginText(BeginFeedPost, body);
    EndFeedPostMessageText("CHAR_BOATSITE", "CHAR_BOATSITE", false, 0, "~h~DOCKTEASE", subject);
    EndFeedPostTicker(false, false);
}
