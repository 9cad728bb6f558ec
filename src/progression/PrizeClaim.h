#pragma once
// What the road claims share (arena reward and league steps, season league steps): the
// chest type a prize list stands for, the rolled lines as a request array, the claim's server
// call, the loading overlay, the already-claimed toast and the network message.
#include <functional>
#include <string>
#include <vector>

#include "data/Prize.h"
#include "engine/Http.h"
#include "engine/Json.h"
#include "shop/ChestType.h"

namespace game::PrizeClaim {

// The toast of a claim the server already holds.
inline constexpr const char* kTakedToast = "این جایزه را از قبل دریافت کردید.";

// The chest type named by the data of the first Chest line; None without one, or when that text
// names no chest type.
ChestType ChestTypeOf(const std::vector<Prize>& prizes);
// Each line in its request form (Prize::ToJson), in order.
engine::Json ToJson(const std::vector<Prize>& prizes);
// Sends the server function through the backend client (which adds the credentials); without a
// backend client in the scene the answer is a failure, delivered at once.
void Send(const std::string& name, engine::Json body, std::function<void(const engine::HttpResponse&)> answer);
// Shows or hides the screen hub's loading overlay.
void Loading(bool show);
void ShowTakedToast();
// The network-problem message box (one Ok button).
void ShowNetworkProblem();

}  // namespace game::PrizeClaim
