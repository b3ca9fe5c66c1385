/*
 * Loads a content file, parses it and hands out its root as a ContentNode. Before parsing, numbers
 * too large for a double are rewritten as marker strings, because the parser would otherwise
 * reject the whole text; the node reads recognise the marker and report that one field. Failures
 * go through Problem, which counts them whether or not a sink is set.
 */
#include "engine/json/BoundedJson.h"
#include "engine/json/ContentReader.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/json/ContentNode.h"

namespace engine {
namespace {
// The explicit length is needed because the text starts with a zero byte, at which a plain C
// string would end: 1 + 14 characters.
constexpr std::string_view kOverflowMarker{"\0out of range: ", 15};

bool NumberChar(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'; }
}  // namespace

ContentReader::ContentReader(std::string file, ProblemSink sink) : file_(std::move(file)), sink_(std::move(sink)) {}

std::string ContentReader::Line(std::string_view file, std::string_view field, std::string_view message) {
    std::string line(file);
    if (!field.empty()) line.append(": ").append(field);
    return line.append(": ").append(message);
}

void ContentReader::Problem(std::string_view field, std::string_view message) const {
    ++problems_;
    if (sink_)
        sink_(file_, std::string(field), std::string(message));
    else
        Log::Error(Line(file_, field, message));
}

bool ContentReader::Open(bool wantObject) {
    if (!Resources::Exists(file_)) {
        Problem("", "file is missing");
        return false;
    }
    std::optional<std::string> text = Resources::LoadText(file_);
    if (!text) {
        Problem("", "file cannot be read");
        return false;
    }
    return Parse(*text, wantObject);
}

bool ContentReader::Parse(std::string_view text, bool wantObject) {
    // Cleared first, so after a failed parse Root gives an invalid node instead of the previous
    // content.
    loaded_ = false;
    root_ = Json();
    try {
        root_ = BoundedJson::Parse(MarkOverflowingNumbers(text));
    } catch (const Json::exception& e) {
        root_ = Json();
        Problem("", std::string("not valid JSON: ") + e.what());
        return false;
    }
    if (wantObject && !root_.is_object()) {
        root_ = Json();
        Problem("", "expected a JSON object");
        return false;
    }
    loaded_ = true;
    return true;
}

ContentNode ContentReader::Root() const { return ContentNode(*this, loaded_ ? &root_ : nullptr, ""); }

std::string ContentReader::MarkOverflowingNumbers(std::string_view text) {
    std::string out;
    bool changed = false;
    size_t copied = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // Skips the escaped character, so \" does not end the string.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
            continue;
        }
        if (!((c >= '0' && c <= '9') || c == '-')) continue;
        size_t end = i;
        while (end < text.size() && NumberChar(text[end])) ++end;
        std::string token(text.substr(i, end - i));
        char* parsedEnd = nullptr;
        double value = std::strtod(token.c_str(), &parsedEnd);
        // A token strtod cannot consume whole, such as 1-2, is left for the parser to judge. Tiny
        // numbers like 1e-400 are not infinite and stay unchanged.
        if (parsedEnd == token.c_str() + token.size() && std::isinf(value)) {
            if (!changed) out.reserve(text.size() + 32);
            changed = true;
            // copied marks the first input byte not yet written out. In {"a":1e400} the number
            // spans 5 to 10, so {"a": is copied, the marker added, and the closing brace follows
            // at the end.
            out.append(text.substr(copied, i - copied));
            // JSON forbids a raw zero byte in a string, so it is written as an escape that the
            // parser decodes; the result must match kOverflowMarker.
            out.append("\"\\u0000out of range: ").append(token).append("\"");
            copied = end;
        }
        i = end - 1;
    }
    if (!changed) return std::string(text);
    out.append(text.substr(copied));
    return out;
}

bool ContentReader::IsOverflowMarker(const Json& value) {
    return value.is_string() && value.get_ref<const std::string&>().starts_with(kOverflowMarker);
}

}  // namespace engine
