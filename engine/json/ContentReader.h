#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class ContentNode;

// Reads one authored content file (a table, the sprites, an animator, ...). Every problem is
// reported as "file: field.path: message" through the sink (by default an error line in the log),
// and no JSON error ever escapes: a file that is missing or malformed reads as empty, so the
// loader goes on with its defaults. Numbers too large for a double (1e400) do not fail the whole
// file: they are reported where a field reads them, and that field takes its default.
class ContentReader {
public:
    using Json = nlohmann::ordered_json;
    using ProblemSink = std::function<void(const std::string& file, const std::string& field, const std::string& message)>;

    explicit ContentReader(std::string file, ProblemSink sink = {});

    // Loads the file from the content folder and parses it; false (reported) when it is missing,
    // unreadable, not JSON or, with `wantObject`, not an object at the top.
    bool Open(bool wantObject = true);
    // Parses the given text as the file's content; the same checks as Open.
    bool Parse(std::string_view text, bool wantObject = true);

    const std::string& File() const { return file_; }
    ContentNode Root() const;
    bool Loaded() const { return loaded_; }

    void Problem(std::string_view field, std::string_view message) const;
    // Problems reported so far; a loader that rejects a whole entry on any fault compares counts.
    size_t ProblemCount() const { return problems_; }

    // "file: field: message", the field left out when empty.
    static std::string Line(std::string_view file, std::string_view field, std::string_view message);
    // The text with every number too large for a double replaced by a marker that reads report
    // as out of range; other text is left byte for byte.
    static std::string MarkOverflowingNumbers(std::string_view text);
    // True for a value that stood for such a number.
    static bool IsOverflowMarker(const Json& value);

private:
    std::string file_;
    ProblemSink sink_;
    Json root_;
    bool loaded_ = false;
    mutable size_t problems_ = 0;
};

}  // namespace engine
