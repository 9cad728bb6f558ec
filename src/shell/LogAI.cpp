/*
 * Formats the bot's decision values as prefixed lines for the debug labels. The setters turn
 * floats into text through Number or N2, and pass the finished line to Write, which does nothing
 * when the label is absent.
 */
#include "shell/LogAI.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/ui/Label.h"

namespace game {

namespace {
void Write(const engine::Ref<engine::ui::Label>& label, std::string text) {
    if (engine::ui::Label* l = label.get()) l->SetText(std::move(text));
}
}  // namespace

std::string LogAI::Number(float value) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    // to_chars writes no terminating null, so the string is cut at end; "0" is used only if the
    // conversion fails.
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

std::string LogAI::N2(float value) {
    // Infinity and NaN print without a decimal point, which the splitting below relies on.
    if (!std::isfinite(value)) return Number(value);
    char buf[64];
    // The sign is left out here so that the grouping counts digits only; it is put back at the
    // end.
    std::snprintf(buf, sizeof buf, "%.2f", std::fabs(static_cast<double>(value)));
    std::string digits(buf);
    const size_t point = digits.find('.');
    std::string whole = digits.substr(0, point);
    // Working from the right keeps the remaining positions valid: "1234567" gets a comma at 4,
    // then at 1, giving "1,234,567".
    for (int i = static_cast<int>(whole.size()) - 3; i > 0; i -= 3) whole.insert(static_cast<size_t>(i), ",");
    // A value such as -0.001 rounds to "0.00" and is shown without a minus.
    const bool negative = value < 0 && digits != "0.00";
    return (negative ? "-" : "") + whole + digits.substr(point);
}

void LogAI::SetCulcTU(float value) { Write(txtCulcTU, "TH: " + Number(value)); }
void LogAI::SetDesirbility(float value) { Write(txtDesirbility, "DIS: " + Number(value)); }
void LogAI::SetTotalDPS(float value) { Write(txtTotalDPS, "DPS: " + N2(value)); }
void LogAI::SetHealth(float value) { Write(txtHealth, "HP: " + Number(value)); }
void LogAI::SetDiffrent(float value) { Write(txtDiffrent, "DIF: " + N2(value)); }
void LogAI::SetSpawn(const std::string& input, const std::string& value) {
    Write(txtSpawnFuz, "Spawn:  " + input + "\n " + value);
}
void LogAI::SetPowerupFuz(const std::string& input, const std::string& value) {
    Write(txtPowerupFuz, "Pow_UP-" + input + "\n " + value);
}
void LogAI::SetCurrentMana(float value) { Write(txtCurrentMana, "MN: " + Number(value)); }
void LogAI::SetManaSpawn(float value) { Write(txtManaSpawn, "MN Sp: " + Number(value)); }

}  // namespace game
