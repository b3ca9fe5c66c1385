#include "Services/RemoteRecords.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace Tollvar::FirebaseService {
namespace {
using Json = engine::JsonCodec::Json;

template <class T>
std::shared_ptr<const T> DefaultRecord(const Json& source, const std::string& origin) {
    auto it = source.find(T::kKey);
    if (it == source.end()) {
        engine::Log::Error("Content file " + origin + " has no record " + T::kKey);
        return std::make_shared<const T>();
    }
    try {
        T record{};
        engine::JsonCodec::Read(*it, record);
        return std::make_shared<const T>(std::move(record));
    } catch (const engine::JsonCodec::Error& e) {
        engine::Log::Error("Content file " + origin + ": " + e.Within(T::kKey).what());
        return std::make_shared<const T>();
    }
}

template <class Slot>
struct SlotRecord;
template <class T>
struct SlotRecord<RemoteRecordSlot<T>> {
    using type = T;
};
}  // namespace

template <class Tuple, size_t... I>
std::unique_ptr<RemoteRecords> RemoteRecords::Build(const Json& source, const std::string& origin,
                                                    std::index_sequence<I...>) {
    return std::unique_ptr<RemoteRecords>(new RemoteRecords(
        DefaultRecord<typename SlotRecord<std::tuple_element_t<I, Tuple>>::type>(source, origin)...));
}

std::unique_ptr<RemoteRecords> RemoteRecords::FromText(const std::string& text, const std::string& origin) {
    Json source = Json::object();
    try {
        source = Json::parse(text);
        if (!source.is_object()) throw std::runtime_error("not a JSON object");
    } catch (const std::exception& e) {
        engine::Log::Error("Content file " + origin + " is malformed: " + e.what());
        source = Json::object();
    }
    return Build<Slots>(source, origin, std::make_index_sequence<std::tuple_size_v<Slots>>());
}

std::unique_ptr<RemoteRecords> RemoteRecords::FromContent(const std::string& file) {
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
