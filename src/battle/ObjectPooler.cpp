/*
 * Hands out reusable scene objects by name from circular buffers. Registration keeps the template
 * in keys and the inactive copies in poolDictionary; SpawnFromPool turns the ring until it meets
 * an inactive copy and grows the ring when it meets none. A copy handed out stays in the ring, at
 * its end, and is still inactive, so the caller has to activate it or a later request can return
 * it again. Pools made ahead stay hidden behind ahead_ until Open.
 */
#include "battle/ObjectPooler.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace game {

std::string ObjectPooler::Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

size_t ObjectPooler::NoCase::operator()(std::string_view s) const noexcept {
    // Must fold case exactly as the comparison below does, or two spellings of one name would hash
    // apart and miss each other.
    size_t h = 1469598103934665603ull;  // FNV-1a over the lower-cased letters
    for (char c : s) {
        h ^= static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(c)));
        h *= 1099511628211ull;
    }
    return h;
}

bool ObjectPooler::NoCase::operator()(std::string_view a, std::string_view b) const noexcept {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

void ObjectPooler::Copies::pop_front() {
    if (size_ == 0) return;
    // Clearing the slot drops the reference at once instead of keeping it until the slot is
    // written again.
    items_[head_] = Item();
    head_ = (head_ + 1) % items_.size();
    --size_;
}

void ObjectPooler::Copies::push_back(Item item) {
    if (size_ == items_.size()) {
        std::vector<Item> grown;
        // Items are moved over in ring order, so the front lands in slot 0 and head_ can restart
        // there. The resize turns the reserved room into usable slots: the first push makes at
        // least 16.
        grown.reserve(std::max<size_t>(16, items_.size() * 2));
        for (size_t i = 0; i < size_; ++i) grown.push_back(std::move((*this)[i]));
        grown.resize(grown.capacity());
        items_.swap(grown);
        head_ = 0;
    }
    items_[(head_ + size_) % items_.size()] = std::move(item);
    ++size_;
}

void ObjectPooler::Copies::erase(size_t i) {
    if (i >= size_) return;
    // Goes through operator[], so the shift also works across the wrapped end. Erasing position 1
    // of A B C D leaves A C D.
    for (size_t j = i; j + 1 < size_; ++j) (*this)[j] = std::move((*this)[j + 1]);
    (*this)[size_ - 1] = Item();
    --size_;
}

bool ObjectPooler::IsHasKey(std::string_view key) const {
    return poolDictionary.find(key) != poolDictionary.end() && !IsAhead(key);
}

void ObjectPooler::Open(std::string_view name) {
    auto at = ahead_.find(name);
    if (at == ahead_.end()) return;
    ahead_.erase(at);
    auto it = poolDictionary.find(name);
    engine::Scene* scene = engine::Scene::Current();
    if (it == poolDictionary.end() || !scene) return;
    for (size_t i = 0; i < it->second.size(); ++i)
        if (engine::GameObject* copy = it->second[i].get()) scene->Renew(*copy);
}

void ObjectPooler::CreateObjectPool(std::string_view name, const engine::Prefab& prefab) {
    CreateObjectPool(name, prefab, 10);
}

void ObjectPooler::CreateObjectPool(std::string_view name, const engine::Prefab& prefab, int32_t count) {
    // A pool made ahead does not count as existing here, so its first registration gets through to
    // init, which opens it instead of building a second one.
    if (!ins || !prefab.valid() || ins->IsHasKey(name)) return;
    Pool pool(std::string(name), prefab, count);
    ins->init(pool);
}

void ObjectPooler::init(Pool& pool) {
    pool.type = Lower(pool.type);
    if (poolDictionary.count(pool.type)) {
        // A repeated registration during making ahead leaves the mark in place; only one made
        // afterwards opens the pool.
        if (!makingAhead_) Open(pool.type);
        return;
    }
    // The template has to be stored before the loop, because AddObjectToPool looks it up by name.
    keys[pool.type] = pool.prefab;
    Copies ring;
    for (int32_t i = 0; i < pool.size; ++i)
        if (engine::GameObject* copy = AddObjectToPool(pool.type)) ring.emplace_back(copy);
    poolDictionary.emplace(pool.type, std::move(ring));
    keyPools.push_back(pool.type);
    if (makingAhead_) ahead_.emplace(pool.type, true);
}

void ObjectPooler::init() {
    for (Pool& p : pools) init(p);
}

engine::GameObject* ObjectPooler::AddObjectToPool(std::string_view type) {
    auto it = keys.find(type);
    if (it == keys.end() || !it->second.valid()) return nullptr;
    engine::GameObject* copy = it->second.Instantiate(gameObject() ? &transform() : nullptr);
    // Inactive means free, so a new copy can be taken straight away.
    if (copy) copy->SetActive(false);
    return copy;
}

engine::GameObject* ObjectPooler::SpawnFromPool(std::string_view type, engine::Vector3 position) {
    auto it = poolDictionary.find(type);
    if (it == poolDictionary.end()) {
        engine::Log::Warning("Pool with type => " + Lower(type) + " Doesn't Excist");
        return nullptr;
    }
    if (!ahead_.empty()) Open(it->first);
    const std::string& name = it->first;
    auto& ring = it->second;
    // Example: with A in use, B free and C in use, A moves to the back, B is found, and the ring
    // ends as C A B.
    engine::GameObject* found = nullptr;
    // One full turn of the ring at most; copies whose objects are gone leave the ring.
    for (size_t turns = ring.size(); turns > 0 && !ring.empty(); --turns) {
        engine::Ref<engine::GameObject> front = std::move(ring.front());
        ring.pop_front();
        engine::GameObject* obj = front.get();
        if (!obj) continue;
        if (!obj->activeSelf()) {
            found = obj;
            break;
        }
        ring.push_back(std::move(front));
    }
    if (!found) {
        // Counts the copies really made, since GrowthCopy can return null.
        size_t added = 0;
        for (int i = 0; i < 10; ++i)
            if (engine::GameObject* copy = GrowthCopy(name)) {
                ring.emplace_back(copy);
                ++added;
            }
        // The first of the new copies is used: it leaves its place for the end of the ring.
        if (added > 0) {
            // A ring of 30 copies in use grows to 40, so the first new one is at position 30; it
            // is erased there and appended again below, leaving 40.
            const size_t first = ring.size() - added;
            found = ring[first].get();
            ring.erase(first);
        }
        if (!found) return nullptr;
    }
    found->transform().SetPosition(position);
    ring.emplace_back(found);
    return found;
}

engine::GameObject* ObjectPooler::GrowthCopy(const std::string& name) {
    if (auto it = spares_.find(name); it != spares_.end()) {
        auto& spares = it->second;
        while (!spares.empty()) {
            engine::GameObject* copy = spares.back().get();
            spares.pop_back();
            if (!copy) continue;
            if (engine::Scene* scene = engine::Scene::Current()) scene->Renew(*copy);
            return copy;
        }
    }
    return AddObjectToPool(name);
}

void ObjectPooler::MakeSpares(std::string_view type, int32_t count) {
    auto pool = poolDictionary.find(type);
    if (pool == poolDictionary.end() || count <= 0) return;
    std::vector<engine::Ref<engine::GameObject>> made;
    made.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i)
        if (engine::GameObject* copy = AddObjectToPool(pool->first)) made.emplace_back(copy);
    // New spares go in front of the older ones and are taken from the back: with a, b waiting and
    // c, d made now, the list is d c b a and the order of use a b c d.
    auto& spares = spares_[pool->first];
    // The earliest made is taken first: the list keeps the last made at its front.
    spares.insert(spares.begin(), made.rbegin(), made.rend());
}

engine::GameObject* ObjectPooler::SpawnFromPool(std::string_view type, engine::Vector3 position,
                                                engine::Vector3 /*rotation*/) {
    return SpawnFromPool(type, position);
}

void ObjectPooler::Res() {
    // A copy's disable hook may register a pool or take a copy from a ring, so the copies in use
    // are listed first and the lists are not walked while hooks run. Copies taken during the reset
    // are free ones (or ones already given back), and stay taken.
    std::vector<engine::Ref<engine::GameObject>> inUse;
    // Walks the name list because the hash map has no dependable order.
    for (const std::string& name : keyPools) {
        auto it = poolDictionary.find(name);
        if (it == poolDictionary.end()) continue;
        for (size_t i = 0; i < it->second.size(); ++i)
            if (engine::GameObject* obj = it->second[i].get(); obj && obj->activeSelf()) inUse.push_back(it->second[i]);
    }
    // Tested again, since an earlier hook may have freed or destroyed this copy.
    for (const auto& ref : inUse)
        if (engine::GameObject* obj = ref.get(); obj && obj->activeSelf()) obj->SetActive(false);
}

std::vector<engine::GameObject*> ObjectPooler::Ring(std::string_view type) const {
    std::vector<engine::GameObject*> out;
    auto it = poolDictionary.find(type);
    if (it == poolDictionary.end()) return out;
    // Copies whose objects are gone appear as null, so positions match the ring.
    for (size_t i = 0; i < it->second.size(); ++i) out.push_back(it->second[i].get());
    return out;
}

}  // namespace game
