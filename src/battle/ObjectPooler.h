#pragma once
// The named pools of reusable battle objects (enemies, bullets, effects, texts), shared by both
// sides. A pool is a ring of copies of an object template that lives as long as the scene: a copy
// is free while its object is inactive; the caller activates the copy it gets and deactivates it
// to give it back. Pool names are case-insensitive.
//
// A pool can be made ahead (while the match loads) of the moment its first request would make it:
// it counts as missing until then, and that first request (a registration or a copy taken) opens
// it instead of building it, moving its copies to the place in the frame order that copies built
// then would take. So a match plays the same whether its pools are made ahead or on demand.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Instance.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Prefab.h"

namespace engine {
class GameObject;
}

namespace game {

class ObjectPooler : public engine::Behaviour {
public:
    // The copies of one pool in ring order, the front first: a circular buffer, so taking a copy
    // (the front goes to the back) never reaches the heap once the ring has its size.
    class Copies {
    public:
        using Item = engine::Ref<engine::GameObject>;
        size_t size() const { return size_; }
        bool empty() const { return size_ == 0; }
        Item& operator[](size_t i) { return items_[(head_ + i) % items_.size()]; }
        const Item& operator[](size_t i) const { return items_[(head_ + i) % items_.size()]; }
        Item& front() { return items_[head_]; }
        void pop_front();
        void push_back(Item item);
        void emplace_back(engine::GameObject* copy) { push_back(Item(copy)); }
        // Removes the item at ring position i, keeping the order of the others.
        void erase(size_t i);

    private:
        std::vector<Item> items_;
        size_t head_ = 0;
        size_t size_ = 0;
    };

    // The description of one pool: its name (lower-cased when registered), its template and the
    // number of copies made when it is registered.
    struct Pool {
        Pool() = default;
        Pool(std::string name, engine::Prefab prefab, int32_t count)
            : type(std::move(name)), prefab(std::move(prefab)), size(count) {}
        std::string type;
        engine::Prefab prefab;
        int32_t size = 0;
    };

    static inline ObjectPooler* ins = nullptr;

    ObjectPooler() { poolDictionary.reserve(10); }
    void Awake() override { engine::RegisterInstance(ins, this); }
    void OnDestroy() override { engine::ClearInstance(ins, this); }

    // A pool of that name exists and is open (one made ahead counts once requested).
    bool IsHasKey(std::string_view key) const;
    // On the scene's pooler: registers a pool of `count` copies (10 by default) unless the
    // template is missing or the name exists.
    static void CreateObjectPool(std::string_view name, const engine::Prefab& prefab);
    static void CreateObjectPool(std::string_view name, const engine::Prefab& prefab, int32_t count);
    // Registers one pool: `pool.type` is lower-cased; a name that exists is left as it was (one
    // made ahead is opened).
    void init(Pool& pool);

    // While it lives, the pools registered are made ahead.
    class Ahead {
    public:
        explicit Ahead(ObjectPooler& pooler) : pooler_(pooler), was_(pooler.makingAhead_) { pooler.makingAhead_ = true; }
        ~Ahead() { pooler_.makingAhead_ = was_; }
        Ahead(const Ahead&) = delete;
        Ahead& operator=(const Ahead&) = delete;

    private:
        ObjectPooler& pooler_;
        bool was_;
    };
    // Whether the pool was made ahead and has not been requested yet.
    bool IsAhead(std::string_view key) const { return ahead_.find(key) != ahead_.end(); }
    // Registers every pool of the scene's list.
    void init();

    // A free copy placed at the world position; the ring grows by 10 copies when all are in use
    // (spares made ahead first, see MakeSpares).
    // Null (with a warning) for a name no pool has. The rotation is not applied.
    engine::GameObject* SpawnFromPool(std::string_view type, engine::Vector3 position);
    engine::GameObject* SpawnFromPool(std::string_view type, engine::Vector3 position, engine::Vector3 rotation);
    // Makes `count` copies ahead for the pool's growth: when its ring is all in use, the copies it
    // grows by are these, in the order they were made, each moved to the present as a copy made
    // then would be; nothing for a name no pool has.
    void MakeSpares(std::string_view type, int32_t count);
    // One new inactive copy under the pooler; not put into the ring.
    engine::GameObject* AddObjectToPool(std::string_view type);
    // Makes every copy in use free, in registration order, keeping each ring's order. A disable hook
    // may register pools or take copies meanwhile; what it takes stays taken.
    void Res();

    // The copies of a pool in ring order (empty for an unknown name).
    std::vector<engine::GameObject*> Ring(std::string_view type) const;

    // Pool names ignore case. Lookups take the caller's text as it is, with no lowered copy
    // (bullets and hit texts are taken by name every frame); stored names are lower-cased.
    struct NoCase {
        using is_transparent = void;
        size_t operator()(std::string_view s) const noexcept;
        bool operator()(std::string_view a, std::string_view b) const noexcept;
    };
    template <class V>
    using ByName = std::unordered_map<std::string, V, NoCase, NoCase>;

    std::vector<Pool> pools;
    ByName<Copies> poolDictionary;
    ByName<engine::Prefab> keys;
    std::vector<std::string> keyPools;

private:
    static std::string Lower(std::string_view s);
    // Moves a pool made ahead to the present, in ring order, and marks it open.
    void Open(std::string_view name);

    // The next copy a ring grows by: a spare (moved to the present) or a new one.
    engine::GameObject* GrowthCopy(const std::string& name);

    ByName<bool> ahead_;  // the pools made ahead and not requested yet
    // Per pool, its spares made ahead, the last made first (taken from the back).
    ByName<std::vector<engine::Ref<engine::GameObject>>> spares_;
    bool makingAhead_ = false;
};

}  // namespace game
