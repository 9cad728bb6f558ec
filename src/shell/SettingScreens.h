#pragma once
// The rating prompt's window, declared for the hub (which holds it as rateUs) and for previews.
namespace game {

class SettingScreens {
public:
    // Registers the windows below (an earlier one of the same name is replaced).
    static void Register();

    static constexpr const char* kRateUs = "RateUs";
    // The prompt's own text, shown unless the remote configuration asks for the custom one.
    static constexpr const char* kRateUsText = "از بازی لذت می‌بری؟ با امتیاز دادن در مایکت از ما حمایت کن";
};

}  // namespace game
