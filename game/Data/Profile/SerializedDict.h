#pragma once
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Data/Profile/SerialKVPair.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/json/JsonCodec.h"

namespace GameTool {

// A dictionary that the JSON serializer can store: the live map `dict` is mirrored into the list
// of pairs before it is written, and rebuilt from that list after it is read, with duplicate keys
// reported in the log and dropped.
template <class TKey, class TValue>
class SerializedDict {
public:
    using Pair = _SerialKVPair<TKey, TValue>;
    using Map = std::unordered_map<TKey, TValue>;

    Map dict;

    void Add(const TKey& key, const TValue& value) {
        if (dict.contains(key)) {
            engine::Log::Error("The dictionary already contains the key " + KeyText(key).value_or("?"));
            return;
        }
        dict.emplace(key, value);
    }
    void Add(const std::pair<TKey, TValue>& pair) { Add(pair.first, pair.second); }
    bool Remove(const TKey& key) { return dict.erase(key) > 0; }
    bool Remove(const std::pair<TKey, TValue>& pair) { return Remove(pair.first); }
    void Clear() { dict.clear(); }
    bool ContainsKey(const TKey& key) const { return dict.contains(key); }
    bool TryGetValue(const TKey& key, TValue& value) const {
        auto it = dict.find(key);
        if (it == dict.end()) return false;
        value = it->second;
        return true;
    }
    TValue& operator[](const TKey& key) { return dict[key]; }
    bool Contains(const std::pair<TKey, TValue>& pair) const {
        auto it = dict.find(pair.first);
        return it != dict.end() && it->second == pair.second;
    }
    bool Contains(const TValue& value) const {
        for (auto& [k, v] : dict)
            if (v == value) return true;
        return false;
    }
    void CopyTo(std::vector<std::pair<TKey, TValue>>& pairs, size_t index) const {
        if (pairs.size() < index + dict.size()) pairs.resize(index + dict.size());
        for (auto& [k, v] : dict) pairs[index++] = {k, v};
    }
    size_t Count() const { return dict.size(); }
    bool IsReadOnly() const { return false; }
    std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        for (auto& [k, v] : dict) keys.push_back(k);
        return keys;
    }
    std::vector<TValue> Values() const {
        std::vector<TValue> values;
        for (auto& [k, v] : dict) values.push_back(v);
        return values;
    }
    auto begin() { return dict.begin(); }
    auto end() { return dict.end(); }
    auto begin() const { return dict.begin(); }
    auto end() const { return dict.end(); }

    // An entry at a uniformly drawn position of the map's order; none when the map is empty.
    std::optional<std::pair<TKey, TValue>> GetRandomElement() const {
        if (dict.empty()) return std::nullopt;
        auto it = dict.begin();
        std::advance(it, engine::Random::Range(0, static_cast<int>(dict.size())));
        return std::pair<TKey, TValue>(it->first, it->second);
    }

    // Mirrors the map into the stored list, in the map's order. The list is cut to the map's
    // size, so pairs of removed keys never come back on the next read.
    void OnBeforeSerialize() const {
        list.resize(dict.size());
        size_t slot = 0;
        for (auto& [k, v] : dict) {
            list[slot].key = k;
            list[slot].value = v;
            ++slot;
        }
    }

    // Rebuilds the map from the stored list. A key seen again is logged with its index and skipped.
    void OnAfterDeserialize() {
        dict.clear();
        for (size_t i = 0; i < list.size(); ++i) {
            const TKey key = list[i].key;
            if (dict.contains(key)) {
                LogDuplicate(i, key);
            } else {
                dict.emplace(key, list[i].value);
            }
            Prune(key);
        }
    }

    // The stored form, as last written or read.
    const std::vector<Pair>& StoredPairs() const { return list; }

    static constexpr auto JsonFields() { return std::make_tuple(engine::Field("list", &SerializedDict::list)); }

private:
    // The key as text; none for a key type without a text form.
    static std::optional<std::string> KeyText(const TKey& key) {
        if constexpr (std::is_same_v<TKey, std::string>) {
            return key;
        } else if constexpr (std::is_enum_v<TKey> && requires { engine::EnumTable<TKey>::entries; }) {
            return engine::EnumName(key);
        } else if constexpr (std::is_arithmetic_v<TKey>) {
            return std::to_string(key);
        } else if constexpr (requires(std::ostream& os) { os << key; }) {
            std::ostringstream os;
            os << key;
            return os.str();
        } else {
            return std::nullopt;
        }
    }

    static void LogDuplicate(size_t index, const TKey& key) {
        auto text = KeyText(key);
        if (!text) {
            engine::Log::Error("The dictionary contains more than one element having same key");
            return;
        }
        engine::Log::Error("The element <color=yellow><b>INDEX OF: " + std::to_string(index) +
                           "</b></color> with the <color=yellow><b>KEY: " + *text + "</b></color> is already in the list!");
    }

    // Thins out a key stored many times: while more copies remain than the pass counter (from 2),
    // drop the last copy and raise the counter.
    void Prune(const TKey& key) {
        for (size_t pass = 2;; ++pass) {
            size_t copies = 0;
            size_t last = 0;
            for (size_t j = 0; j < list.size(); ++j)
                if (list[j].key == key) ++copies, last = j;
            if (copies <= pass) return;
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(last));
        }
    }

    mutable std::vector<Pair> list;
};

}  // namespace GameTool
