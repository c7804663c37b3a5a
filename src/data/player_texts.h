// The fixed texts the player reads, in one table: the notifications (body
// and subject), the context prompts and the map blips' names. The flows use
// them by name; a test walks the whole table through the game's text
// commands, so a text added here is shown whole or fails that test. (Menu
// titles and rows stand in their menus' tables; texts built while playing
// - a prompt with a moved key, the cost line - are made from these and those.)
//
// Each row: TEXT(kind, name, "text"). A notification's subject starts with "~y~";
// a prompt holds "~INPUT_CONTEXT~" followed by two blanks.
#pragma once

enum class PlayerTextKind { Notification, Subject, Prompt, BlipName };

#define BRINECREST_PLAYER_TEXTS(TEXT)                                                                               \
    /* ---- the waits for the game given up (world/game_wait) ---- */                                            \
    TEXT(Notification, kModelNotLoadedText,                                                                        \
         "Sorry, the yacht could not be built: the game did not load one of its models. It will be tried again "    \
         "shortly.")                                                                                               \
    TEXT(Notification, kMapDataOffText,                                                                            \
         "Sorry, the yacht could not be built: the game's online map data is not loaded. Another mod may have "    \
         "switched it off; switch it on again, or restart the game.")                                              \
    TEXT(Subject, kYachtNotBuiltSubject, "~y~Yacht not built")                                                     \
    TEXT(Notification, kHullNotRemovedText,                                                                        \
         "Sorry, the game did not take the old yacht's hull away. If a yacht stays where it should not, restart "  \
         "the game.")                                                                                              \
    TEXT(Subject, kYachtNotRemovedSubject, "~y~Yacht not removed")                                                 \
    TEXT(Notification, kScreenNotFadedText,                                                                        \
         "Sorry, the screen could not be faded out (another mod may hold it), so nothing was done. Try again in a " \
         "moment.")                                                                                                \
    TEXT(Notification, kScreenNotFadedWayOutText,                                                                  \
         "Sorry, the screen could not be faded out (another mod may hold it), so you were moved with the screen "  \
         "on.")                                                                                                    \
    TEXT(Subject, kScreenNotFadedSubject, "~y~Screen not faded")                                                   \
    TEXT(Notification, kCameraNotStartedText,                                                                      \
         "Sorry, the showroom camera did not start, so the visit was ended. Try again in a moment.")              \
    TEXT(Subject, kShowroomClosedSubject, "~y~Showroom closed")                                                    \
    TEXT(Notification, kAnimationNotLoadedText,                                                                    \
         "Sorry, the game did not load an animation, so it was left out. It will be tried again later.")          \
    TEXT(Subject, kAnimationNotLoadedSubject, "~y~Animation not loaded")                                           \
    TEXT(Notification, kNameBoardsNotLoadedText,                                                                   \
         "Sorry, the game did not load the yacht's name boards. They will be tried again shortly.")               \
    TEXT(Subject, kNameBoardsNotShownSubject, "~y~Name boards not shown")                                          \
    /* ---- the checkout (purchase/checkout) ---- */                                                               \
    TEXT(Notification, kNotEnoughMoneyText, "Sorry, not enought money to purchase this yacht.")                   \
    TEXT(Subject, kNotEnoughMoneySubject, "~y~Not enought money")                                                  \
    TEXT(Notification, kPurchaseNotSavedText, "Sorry, your yacht could not be saved, so nothing was charged.")    \
    TEXT(Subject, kYachtNotSavedSubject, "~y~Yacht not saved")                                                     \
    TEXT(Notification, kPurchaseMadeText, "Thank you for your purchase. Enjoy your yacht!")                        \
    TEXT(Subject, kPurchaseMadeSubject, "~y~Purchase notification")                                                \
    /* ---- the relocation (world/streaming) ---- */                                                               \
    TEXT(Notification, kMoveNotSavedText, "Sorry, your yacht could not be saved, so it was not moved.")           \
    TEXT(Subject, kYachtNotMovedSubject, "~y~Yacht not moved")                                                     \
    /* ---- the sale (ownership/management_menu) ---- */                                                           \
    TEXT(Notification, kCashNotReadText, "Sorry, your cash could not be read, so your yacht was not sold.")       \
    TEXT(Notification, kSaleNotSavedText, "Sorry, your yacht could not be saved, so it was not sold.")            \
    TEXT(Subject, kYachtNotSoldSubject, "~y~Yacht not sold")                                                       \
    TEXT(Notification, kYachtSoldText, "You've sold your yacht")                                                   \
    TEXT(Subject, kYachtSoldSubject, "~y~Yacht sold")                                                              \
    /* ---- the prompts (ownership/buy_prompt, ownership/piloting, onboard/jacuzzi) ---- */                        \
    TEXT(Prompt, kBuyPrompt, "Press ~INPUT_CONTEXT~  to buy a Brinecrest")                                         \
    TEXT(Prompt, kDockPrompt, "Press ~INPUT_CONTEXT~  to dock your yacht")                                         \
    TEXT(Prompt, kEnterHelp, "Press ~INPUT_CONTEXT~  to enter")                                                    \
    TEXT(Prompt, kExitHelp, "Press ~INPUT_CONTEXT~  to exit")                                                      \
    /* ---- the map blips (ownership/yacht_blip, ownership/piloting) ---- */                                       \
    TEXT(BlipName, kShopBlipName, "Buy a Brinecrest")                                                              \
    TEXT(BlipName, kYachtBlipName, "Yacht")                                                                        \
    TEXT(BlipName, kDockBlipName, "Yacht dock")

#define BRINECREST_TEXT_CONSTANT(kind, name, text) constexpr const char name[] = text;
BRINECREST_PLAYER_TEXTS(BRINECREST_TEXT_CONSTANT)
#undef BRINECREST_TEXT_CONSTANT

struct PlayerText {
    PlayerTextKind kind;
    const char* name;
    const char* text;
};
#define BRINECREST_TEXT_ROW(kind, name, text) {PlayerTextKind::kind, #name, name},
constexpr PlayerText kPlayerTexts[] = {BRINECREST_PLAYER_TEXTS(BRINECREST_TEXT_ROW)};
#undef BRINECREST_TEXT_ROW
