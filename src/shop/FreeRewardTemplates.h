#pragma once
// The gift-code page and the free-coins page, declared screens registered by name, with preview
// screens of their states: the gift-code page with a code typed, and with the used-code and the
// invalid-code boxes over it; the free-coins page with the video countdown running and with the
// social networks joined.
#include "engine/Prefab.h"

namespace game {

class FreeRewardTemplates {
public:
    static constexpr const char* kGiftCode = "applayGiftCode";
    static constexpr const char* kFreeCoin = "FreeCoinController";
    // The preview screens: the same pages, opened in one state.
    static constexpr const char* kGiftCodeTyped = "applayGiftCode-code";
    static constexpr const char* kGiftCodeUsed = "applayGiftCode-used";
    static constexpr const char* kGiftCodeInvalid = "applayGiftCode-invalid";
    static constexpr const char* kFreeCoinCountdown = "FreeCoinController-countdown";
    static constexpr const char* kFreeCoinJoined = "FreeCoinController-joined";

    // "applayGiftCode": the code input, the submit and close buttons (applayGiftCode).
    static engine::Prefab GiftCodePage();
    // "FreeCoinController": the video button with its countdown, one button per social network
    // with its prize hint, and the close button (FreeCoinController).
    static engine::Prefab FreeCoinPage();

    // Registers every screen above (an earlier one of the same name is replaced).
    static void Register();
};

}  // namespace game
