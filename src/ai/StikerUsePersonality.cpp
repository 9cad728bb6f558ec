/*
 * Fills a sticker personality from seven whole numbers or from a JSON object.
 */
#include "ai/StikerUsePersonality.h"

#include "data/ExtensionMethods.h"

namespace game {

// The numbers are converted without scaling, so 1 becomes 1.0 and a fraction such as 0.5 can't be
// given this way. Name stays empty, and Min and Max stay 0.
StikerUsePersonality::StikerUsePersonality(int32_t startGame, int32_t happy, int32_t win, int32_t loss, int32_t sad,
                                           int32_t feedback, int32_t randome)
    : StartGame(static_cast<float>(startGame)),
      Happy(static_cast<float>(happy)),
      Win(static_cast<float>(win)),
      Loss(static_cast<float>(loss)),
      Sad(static_cast<float>(sad)),
      Feedback(static_cast<float>(feedback)),
      Randome(static_cast<float>(randome)) {}

// Each member is read on its own, with a fallback equal to its default in the class: a record
// without "Happy" gets 0 there and still keeps its other values.
StikerUsePersonality::StikerUsePersonality(const JsonNode& js)
    : Name(ExtensionMethods::GetJsonValue(js["Name"], std::string())),
      StartGame(ExtensionMethods::GetJsonValue(js["StartGame"], 0.0f)),
      Happy(ExtensionMethods::GetJsonValue(js["Happy"], 0.0f)),
      Win(ExtensionMethods::GetJsonValue(js["Win"], 0.0f)),
      Loss(ExtensionMethods::GetJsonValue(js["Loss"], 0.0f)),
      Sad(ExtensionMethods::GetJsonValue(js["Sad"], 0.0f)),
      Feedback(ExtensionMethods::GetJsonValue(js["Feedback"], 0.0f)),
      Randome(ExtensionMethods::GetJsonValue(js["Randome"], 0.0f)),
      Min(ExtensionMethods::GetJsonValue(js["Min"], 0.0f)),
      Max(ExtensionMethods::GetJsonValue(js["Max"], 0.0f)) {}

}  // namespace game
