#pragma once
// A list of listeners a widget calls when something happens (a click, a new value). Listeners
// are kept in the order added; AddListener returns an id for RemoveListener. A listener may add
// or remove listeners while the event runs; one that throws is logged and the rest still run.
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace engine::ui {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    uint64_t AddListener(Listener fn) {
        uint64_t id = nextId_++;
        listeners_.push_back({id, std::move(fn)});
        return id;
    }
    bool RemoveListener(uint64_t id) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
            if (it->first == id) {
                listeners_.erase(it);
                return true;
            }
        return false;
    }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        auto copy = listeners_;
        for (auto& [id, fn] : copy) {
            if (!fn) continue;
            try {
                fn(args...);
            } catch (const std::exception& e) {
                Log::Error(std::string("UI event listener threw: ") + e.what());
            } catch (...) {
                Log::Error("UI event listener threw an unknown exception");
            }
        }
    }

private:
    std::vector<std::pair<uint64_t, Listener>> listeners_;
    uint64_t nextId_ = 1;
};

}  // namespace engine::ui
