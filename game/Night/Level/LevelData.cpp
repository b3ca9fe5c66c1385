/*
 * Turns a level's JSON into a LevelData and answers questions about its cells, markers and rooms.
 * Load, LoadFile and Parse differ in where the text comes from, and all end in Read. Read takes
 * the rows first because the size they give is needed to place the markers, then the spawn keys,
 * rooms and furniture. A bad single entry is reported and left out, while an empty grid or a
 * broken limit refuses the whole level. First, RoomAt and All return pointers into the level's own
 * vectors, which go stale when those vectors change or the level is destroyed.
 */
#include "Night/Level/LevelData.h"

#include <algorithm>
#include <cmath>

#include "engine/json/ContentNode.h"

namespace Night {
namespace {
std::string TooMany(size_t n) {
    return std::to_string(n) + " entries; at most " + std::to_string(LevelData::kMaxMarkers);
}
}  // namespace

// Rows may differ in length. Cells past the end of a short row read as wall, just like cells
// outside the level, so callers can step to a neighbour without checking bounds first.
char LevelData::Cell(int col, int row) const {
    if (row < 0 || row >= height || col < 0 || col >= width) return '#';
    const std::string& line = rows[size_t(row)];
    return col < int(line.size()) ? line[size_t(col)] : '#';
}

// Row 0 is the top row, so y falls as the row number grows. In a level 4 wide and 2 high, cell (0,
// 0) gets x = 0 - 2 + 0.5 = -1.5 and y = 1 - 0 - 0.5 = 0.5.
engine::Vector2 LevelData::CellCenter(int col, int row) const {
    return {float(col) - float(width) / 2 + 0.5f, float(height) / 2 - float(row) - 0.5f};
}

// The inverse of CellCenter. It floors instead of truncating so that points left of or above the
// level get negative cells: with width 4, x = -2.25 gives -0.25 and so column -1, where truncation
// would give column 0.
void LevelData::CellAt(engine::Vector2 world, int& col, int& row) const {
    col = int(std::floor(world.x + float(width) / 2));
    row = int(std::floor(float(height) / 2 - world.y));
}

const LevelMarker* LevelData::First(const std::string& k) const {
    for (const LevelMarker& m : markers)
        if (m.kind == k) return &m;
    return nullptr;
}

// Where rooms overlap, the one listed earlier in the file wins.
const LevelRoom* LevelData::RoomAt(int col, int row) const {
    for (const LevelRoom& room : rooms)
        if (room.Contains(col, row)) return &room;
    return nullptr;
}

std::vector<const LevelMarker*> LevelData::All(const std::string& k) const {
    std::vector<const LevelMarker*> out;
    for (const LevelMarker& m : markers)
        if (m.kind == k) out.push_back(&m);
    return out;
}

// Only the first broken limit is returned, with the sizes checked before the marker positions.
// Read calls this twice: once when only the rows are filled, and again when the lists are
// complete.
std::pair<std::string, std::string> LevelData::LimitFault() const {
    if (width > kMaxSide || height > kMaxSide)
        return {"rows", "the level is " + std::to_string(width) + " x " + std::to_string(height) + " cells; at most " +
                            std::to_string(kMaxSide) + " x " + std::to_string(kMaxSide)};
    if (markers.size() > kMaxMarkers) return {"markers", TooMany(markers.size())};
    if (rooms.size() > kMaxMarkers) return {"rooms", TooMany(rooms.size())};
    if (furniture.size() > kMaxMarkers) return {"furniture", TooMany(furniture.size())};
    for (size_t i = 0; i < markers.size(); ++i) {
        const LevelMarker& m = markers[i];
        // Inside tests the full width x height rectangle, so a marker past the end of a short row
        // passes although its cell reads as wall.
        if (!Inside(m.col, m.row))
            return {"markers[" + std::to_string(i) + "] (" + m.kind + ")",
                    "lies outside the level at [" + std::to_string(m.col) + ", " + std::to_string(m.row) + "]"};
    }
    return {};
}

std::string LevelData::FileName(int number) { return "levels/Level_" + std::to_string(number) + ".json"; }

std::optional<LevelData> LevelData::Load(int number, engine::ContentReader::ProblemSink sink) {
    return LoadFile(FileName(number), std::move(sink));
}

std::optional<LevelData> LevelData::LoadFile(const std::string& file, engine::ContentReader::ProblemSink sink) {
    engine::ContentReader reader(file, std::move(sink));
    if (!reader.Open()) return std::nullopt;
    return Read(reader);
}

std::optional<LevelData> LevelData::Parse(const std::string& file, const std::string& text,
                                          engine::ContentReader::ProblemSink sink) {
    engine::ContentReader reader(file, std::move(sink));
    if (!reader.Parse(text)) return std::nullopt;
    return Read(reader);
}

std::optional<LevelData> LevelData::Read(engine::ContentReader& reader) {
    engine::ContentNode root = reader.Root();
    LevelData level;
    level.file = reader.File();
    level.number = root.Int("number");
    level.kind = root.TextOr("kind", "normal");
    // An unknown kind is reported but does not refuse the level, which goes on as a normal one.
    if (level.kind != "normal" && level.kind != "race") {
        root.Problem("kind", "is neither \"normal\" nor \"race\"");
        level.kind = "normal";
    }
    level.rows = root.Texts("rows");
    level.height = int(level.rows.size());
    // The longest row sets the width; Cell fills up the shorter ones with wall.
    for (const std::string& line : level.rows) level.width = std::max(level.width, int(line.size()));
    if (level.height == 0 || level.width == 0) {
        root.Problem("rows", "the level has no cells");
        return std::nullopt;
    }
    // The raw list is counted here because LimitFault sees only level.markers, which is still
    // empty at this point. A list of 4097 entries is refused before a single marker is built.
    auto markers = root.Items("markers");
    // Past the size limits nothing more is read.
    if (markers.size() > kMaxMarkers) {
        root.Problem("markers", TooMany(markers.size()) + "; the level is refused");
        return std::nullopt;
    }
    // The lists are still empty, so only the width and height can fail in this first call.
    if (auto [field, problem] = level.LimitFault(); !problem.empty()) {
        root.Problem(field, problem + "; the level is refused");
        return std::nullopt;
    }
    for (size_t i = 0; i < markers.size(); ++i) {
        const engine::ContentNode& node = markers[i];
        LevelMarker m;
        m.kind = node.Text("kind");
        auto at = node.Items("at");
        if (m.kind.empty() || at.size() != 2) {
            node.Problem("", "a marker needs a kind and \"at\": [col, row]");
            continue;
        }
        m.col = at[0].AsInt().value_or(0);
        m.row = at[1].AsInt().value_or(0);
        // The position is worked out once from the size, so width and height must be final before
        // this loop.
        m.at = level.CellCenter(m.col, m.row);
        m.room = node.IntOr("room", 0);
        m.mission = node.IntOr("mission", 0);
        m.random = node.BoolOr("random", false);
        m.item = node.TextOr("item", "");
        m.coins = std::max(0, node.IntOr("coins", 0));
        m.hits = std::max(0, node.IntOr("hits", 0));
        // The default of -1 means "not given": LevelObjects::TimeDoors applies only values of 0 or
        // more.
        m.closed = node.FloatOr("closed", -1);
        m.open = node.FloatOr("open", -1);
        m.delay = node.FloatOr("delay", -1);
        level.markers.push_back(std::move(m));
    }
    for (const auto& [night, list] : root.Member("spawn").Members()) {
        try {
            // std::stoi throws when the key does not start with a number or is out of range. That
            // happens before the map is touched, so a bad key leaves no entry behind and the loop
            // goes on with the next night.
            std::vector<std::string>& keys = level.spawn[std::stoi(night)];
            for (const engine::ContentNode& key : list.Elements())
                if (auto text = key.AsText()) keys.push_back(*text);
        } catch (const std::exception&) {
            root.Problem("spawn." + night, "is not a night number");
        }
    }
    ReadRooms(root, level);
    // The second call covers what the first could not: the number of rooms and pieces of
    // furniture, and whether each marker lies inside the level.
    if (auto [field, problem] = level.LimitFault(); !problem.empty()) {
        root.Problem(field, problem + "; the level is refused");
        return std::nullopt;
    }
    return level;
}

namespace {
// A cell pair [col, row]; empty (reported) otherwise.
std::optional<std::pair<int, int>> CellOf(const engine::ContentNode& node, std::string_view field) {
    auto cell = node.ItemsOr(field);
    if (cell.size() != 2) {
        node.Problem(field, "needs [col, row]");
        return std::nullopt;
    }
    return std::pair{cell[0].AsInt().value_or(0), cell[1].AsInt().value_or(0)};
}
}  // namespace

void LevelData::ReadRooms(const engine::ContentNode& root, LevelData& level) {
    for (const engine::ContentNode& node : root.ItemsOr("rooms")) {
        // Both corners are read before either is tested, so an entry with two bad corners gets
        // both reported in one run.
        auto from = CellOf(node, "from"), to = CellOf(node, "to");
        std::string kind = node.NonEmptyText("kind", "a room kind");
        if (!from || !to || kind.empty()) continue;
        // The corners may be given in either order, but LevelRoom::Contains needs the lower values
        // first. From [5, 1] to [2, 4] becomes columns 2 to 5 and rows 1 to 4.
        LevelRoom room{kind, std::min(from->first, to->first), std::min(from->second, to->second),
                       std::max(from->first, to->first), std::max(from->second, to->second)};
        level.rooms.push_back(std::move(room));
    }
    for (const engine::ContentNode& node : root.ItemsOr("furniture")) {
        auto at = CellOf(node, "at");
        std::string kind = node.NonEmptyText("kind", "a furniture kind");
        if (!at || kind.empty()) continue;
        level.furniture.push_back({kind, at->first, at->second, node.BoolOr("turned", false)});
    }
}

}  // namespace Night
