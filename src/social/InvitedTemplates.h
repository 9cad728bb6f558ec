#pragma once
// The object templates of the invitations, declared screens registered by name: the window,
// a friend's road row, its prize tile, the top reward panel, the code entry page, the share
// panel and the menu icon with its badge.
#include "engine/Prefab.h"

namespace engine {
class Transform;
}

namespace game {

class UiCtrl;

class InvitedTemplates {
public:
    // "InvitedWindow": the invitations window (InvitedController) over the whole screen: title,
    // close button, the top reward panel, the scrolling list of rows ending in the end row, and
    // the enter-code button.
    static engine::Prefab Window();
    // "InvitedContentForFriend": a friend's row: name, level, the road's tiles over the
    // progress bar, and the claim button.
    static engine::Prefab Row();
    // "ItemPrizeInvited": a prize tile of a road step with its condition line and taken tick.
    static engine::Prefab Tile();
    // "TopInvited": the top reward panel: card tile, name, rarity, condition icon, the count of
    // friends, its bar and the claim button.
    static engine::Prefab TopReward();
    // "InvaitePage": the code entry page (InvaiteController): text input, confirm and close.
    static engine::Prefab CodePage();
    // "InviteShare": the share panel with the invite button (InviteFrends).
    static engine::Prefab SharePanel();
    // "IconInvited": the menu icon (IconInvitedController) with its badge.
    static engine::Prefab Icon();

    // Registers every template above under its name (an earlier one is replaced).
    static void Register();
    // Registers the templates and makes the share panel, the icon, the window over them and the
    // code page (handed to the hub) in front, under `parent`; the window and the page start hidden.
    static void Install(UiCtrl& hub, engine::Transform* parent);
};

}  // namespace game
