/*
 * Builds the typed default records from one JSON object of records by key, and writes the defaults
 * or the live copies back out as JSON. The text is parsed once into a reader; Build then expands
 * over the list of slot types, calls DefaultRecord for each record type and seeds the slots with
 * the results. A record that is absent, refused by its ranges or unreadable falls back to its
 * constructor values on its own, so one bad record leaves the others as authored.
 */
#include "Services/RemoteRecords.h"

#include "Services/RemoteRanges.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/json/ContentNode.h"

namespace Tollvar::FirebaseService {
namespace {
using Json = engine::JsonCodec::Json;

template <class T>
std::shared_ptr<const T> DefaultRecord(const engine::ContentReader& file) {
    engine::ContentNode node = file.Root().Member(T::kKey);
    if (!node.Valid()) {
        // When the file itself did not load, its records are not reported one by one.
        if (file.Loaded()) file.Problem(T::kKey, "no such record");
        return std::make_shared<const T>();
    }
    try {
        // Worked on as a copy, because the range check clamps values in place.
        engine::JsonCodec::Json json = *node.Value();
        std::string refused;
        if (!RemoteRanges::Apply(T::kKey, json, refused)) {
            file.Problem(T::kKey, refused);
            return std::make_shared<const T>();
        }
        T record{};
        engine::JsonCodec::Read(json, record);
        return std::make_shared<const T>(std::move(record));
    } catch (const engine::JsonCodec::Error& e) {
        // Puts the record's key in front of the failing member's path, so the log names both.
        engine::JsonCodec::Error within = e.Within(T::kKey);
        file.Problem(within.Path(), within.Problem());
        return std::make_shared<const T>();
    }
}

// Recovers the record type from a slot type, so the tuple of slots is the one list to maintain.
template <class Slot>
struct SlotRecord;
template <class T>
struct SlotRecord<RemoteRecordSlot<T>> {
    using type = T;
};
}  // namespace

// The index pack yields one default per slot, in tuple order. C++ does not fix the order in which
// the arguments are evaluated, so problems may be logged in a different order from the keys.
template <class Tuple, size_t... I>
std::unique_ptr<RemoteRecords> RemoteRecords::Build(const engine::ContentReader& file, std::index_sequence<I...>) {
    return std::unique_ptr<RemoteRecords>(
        new RemoteRecords(DefaultRecord<typename SlotRecord<std::tuple_element_t<I, Tuple>>::type>(file)...));
}

std::unique_ptr<RemoteRecords> RemoteRecords::FromText(const std::string& text, const std::string& origin) {
    engine::ContentReader file(origin);
    file.Parse(text);  // a malformed file is reported; every record then keeps its constructor values
    return Build<Slots>(file, std::make_index_sequence<std::tuple_size_v<Slots>>());
}

std::unique_ptr<RemoteRecords> RemoteRecords::FromContent(const std::string& file) {
    // Text that can't be loaded becomes an empty object: no record is found in it, and each starts
    // from its constructor values.
    return FromText(engine::Resources::LoadText(file).value_or("{}"), file);
}

std::map<std::string, std::string> RemoteRecords::DefaultTexts() const {
    std::map<std::string, std::string> texts;
    ForEach([&](const auto& slot) { texts[slot.Key()] = slot.DefaultText(); });
    return texts;
}

Json RemoteRecords::LiveJson() const {
    Json out = Json::object();
    ForEach([&](const auto& slot) { out[slot.Key()] = slot.LiveJson(); });
    return out;
}

}  // namespace Tollvar::FirebaseService
