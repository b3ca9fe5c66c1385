#pragma once
#include <span>
#include <string>
#include <string_view>

#include "engine/json/JsonCodec.h"

namespace Tollvar::FirebaseService {

// What a remote or default value outside its range does.
enum class RangeAction {
    Clamp,   // the value is moved to the nearest bound
    Refuse,  // the whole record is refused: the live record stays, as for a record that fails to parse
};

// One row: a member of a remote record (a number, or an array of numbers, each checked) that the
// game uses as a count, a price, a reward, a time or an index.
struct RemoteRange {
    const char* record;  // the record's key ("SkinConfig")
    const char* member;  // the member's name in that record ("ListPirceRandom")
    double min;
    double max;
    RangeAction action;
};

// Every range the remote records keep, in one table. Applied to a record's JSON before it is read,
// for the authored defaults and for every fetched value alike.
class RemoteRanges {
public:
    static std::span<const RemoteRange> Table();

    // Checks every row of the record `key` against its JSON. A value past a Clamp row is clamped
    // in place, with one log line for the row naming the key; a value past a Refuse row makes the
    // answer false, with `problem` naming the key and the value. Members that are missing or are
    // not numbers are left for the reader.
    static bool Apply(std::string_view key, engine::JsonCodec::Json& record, std::string& problem);
    // The key path a log line names: "SkinConfig.ListPirceRandom".
    static std::string Path(const RemoteRange& row);
};

}  // namespace Tollvar::FirebaseService
