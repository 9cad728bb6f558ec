// Pause listeners and the run-in-background setting.
#include "engine/platform/ApplicationPause.h"

#include <algorithm>

namespace engine {

int ApplicationPause::Subscribe(Listener listener) {
    const int token = nextToken_++;
    listeners_.emplace_back(token, std::move(listener));
    return token;
}

void ApplicationPause::Unsubscribe(int token) {
    std::erase_if(listeners_, [token](const auto& entry) { return entry.first == token; });
}

void ApplicationPause::Raise(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    // Work from the tokens of this moment: listeners may change the list while being called.
    std::vector<int> tokens;
    for (const auto& entry : listeners_) tokens.push_back(entry.first);
    for (const int token : tokens) {
        const auto it = std::find_if(listeners_.begin(), listeners_.end(),
                                     [token](const auto& entry) { return entry.first == token; });
        if (it == listeners_.end() || !it->second) continue;
        Listener call = it->second;  // a copy: the listener may unsubscribe itself
        call(paused);
    }
}

}  // namespace engine
