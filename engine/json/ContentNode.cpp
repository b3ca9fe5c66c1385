/*
 * Turns values of a parsed JSON tree into typed C++ values and reports faults with the path where
 * they occur. A scalar field read looks the member up, wraps it in a child node that carries its
 * path, and lets the child's own typed read check it; an empty answer becomes the fallback. List
 * reads hand out one child node per element. Reports go to the ContentReader, which counts and
 * forwards them. Nodes borrow the reader and its tree, so they must not be used after the reader
 * is gone or has parsed new text.
 */
#include "engine/json/ContentNode.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {
// Tells Field whether the caller wanted a number, which decides how an overflow marker is worded:
// "number out of range" or "expected ...".
bool IsNumberTest(bool (ContentNode::Json::*is)() const noexcept) {
    return is == &ContentNode::Json::is_number || is == &ContentNode::Json::is_number_integer;
}
}  // namespace

ContentNode::ContentNode(const ContentReader& reader, const Json* value, std::string path)
    : reader_(&reader), value_(value), path_(std::move(path)) {}

// The root's path is empty, so its field is "id" rather than ".id"; below an element it becomes
// "list[3].id".
std::string ContentNode::FieldPath(std::string_view field) const {
    return path_.empty() ? std::string(field) : path_ + "." + std::string(field);
}

std::string ContentNode::ItemPath(size_t index) const { return path_ + "[" + std::to_string(index) + "]"; }

void ContentNode::Problem(std::string_view field, std::string_view message) const {
    reader_->Problem(field.empty() ? path_ : FieldPath(field), message);
}

void ContentNode::Problem(std::string_view message) const { reader_->Problem(path_, message); }

// A field holding null counts as present, so a typed read of it reports a wrong type instead of
// quietly taking the fallback.
bool ContentNode::Has(std::string_view field) const {
    return value_ && value_->is_object() && value_->find(field) != value_->end();
}

ContentNode ContentNode::Member(std::string_view field) const {
    const Json* member = nullptr;
    if (value_ && value_->is_object())
        if (auto it = value_->find(field); it != value_->end()) member = &*it;
    // An absent member still gets its full path, so a caller can report a problem on the invalid
    // node.
    return Child(member, FieldPath(field));
}

const ContentNode::Json* ContentNode::Field(std::string_view field, bool required, bool (Json::*is)() const noexcept,
                                            std::string_view expected) const {
    if (!value_ || !value_->is_object()) return nullptr;
    auto it = value_->find(field);
    if (it == value_->end()) {
        if (required) Problem(field, "missing");
        return nullptr;
    }
    // The marker is itself a JSON string, so it has to be caught before the type test, or
    // is_string would accept it as authored text.
    if (ContentReader::IsOverflowMarker(*it)) {
        Problem(field, IsNumberTest(is) ? "number out of range" : "expected " + std::string(expected));
        return nullptr;
    }
    if (!((*it).*is)()) {
        Problem(field, "expected " + std::string(expected));
        return nullptr;
    }
    return &*it;
}

// Both bounds are inclusive. Fractions and numbers written in floating form are refused, even 2.0.
// The unsigned test comes first because is_number_integer is also true for unsigned values, and
// reading a huge one as signed would change it.
std::optional<long long> ContentNode::AsInt(long long lo, long long hi) const {
    if (!value_) return std::nullopt;
    const Json& v = *value_;
    bool outOfRange = ContentReader::IsOverflowMarker(v);
    if (v.is_number_unsigned()) {
        unsigned long long u = v.get<unsigned long long>();
        // The sign checks on hi and lo keep a negative bound from turning into a huge unsigned
        // number in the comparisons.
        outOfRange = hi < 0 || u > static_cast<unsigned long long>(hi) ||
                     (lo > 0 && u < static_cast<unsigned long long>(lo));
    } else if (v.is_number_integer()) {
        long long n = v.get<long long>();
        if (n < lo || n > hi) outOfRange = true;
        else return n;
    } else if (v.is_number_float()) {
        // Integers too long for 64 bits are parsed as floating point and land here too. With int
        // bounds, 2.5 is reported as not whole, while 1e12 is reported as out of range.
        double d = v.get<double>();
        if (d >= static_cast<double>(lo) && d <= static_cast<double>(hi)) {
            Problem("expected a whole number");
            return std::nullopt;
        }
        outOfRange = true;
    } else if (!outOfRange) {
        Problem("expected a whole number");
        return std::nullopt;
    }
    if (outOfRange) {
        Problem("number out of range");
        return std::nullopt;
    }
    // Only an unsigned value within the bounds gets here; it is at most hi, so the cast cannot
    // overflow.
    return static_cast<long long>(v.get<unsigned long long>());
}

std::optional<int> ContentNode::AsInt() const {
    auto v = AsInt(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (!v) return std::nullopt;
    return static_cast<int>(*v);
}

std::optional<double> ContentNode::AsDouble() const {
    if (!value_) return std::nullopt;
    if (ContentReader::IsOverflowMarker(*value_)) {
        Problem("number out of range");
        return std::nullopt;
    }
    if (!value_->is_number()) {
        Problem("expected a number");
        return std::nullopt;
    }
    return value_->get<double>();
}

std::optional<float> ContentNode::AsFloat() const {
    auto d = AsDouble();
    if (!d) return std::nullopt;
    // A value such as 1e39 fits a double but not a float, and converting it would be undefined
    // behaviour, so the range is checked before the cast.
    if (!std::isfinite(*d) || std::fabs(*d) > std::numeric_limits<float>::max()) {
        Problem("number out of range");
        return std::nullopt;
    }
    return static_cast<float>(*d);
}

std::optional<bool> ContentNode::AsBool() const {
    if (!value_) return std::nullopt;
    if (!value_->is_boolean()) {
        Problem("expected true or false");
        return std::nullopt;
    }
    return value_->get<bool>();
}

std::optional<std::string> ContentNode::AsText() const {
    if (!value_) return std::nullopt;
    if (!value_->is_string() || ContentReader::IsOverflowMarker(*value_)) {
        Problem("expected a text");
        return std::nullopt;
    }
    return value_->get<std::string>();
}

template <class T, class Read>
T ContentNode::ReadField(std::string_view field, bool required, T fallback, Read read) const {
    // An invalid node or a non-object answers quietly: its fault belongs to whoever found it, and
    // repeating it for each field would flood the report.
    if (!value_ || !value_->is_object()) return fallback;
    auto it = value_->find(field);
    if (it == value_->end()) {
        if (required) Problem(field, "missing");
        return fallback;
    }
    // The child carries the field's full path, so the typed read reports its own fault there and
    // nothing needs reporting here.
    auto value = read(Child(&*it, FieldPath(field)));
    return value ? static_cast<T>(*value) : fallback;
}

int ContentNode::Int(std::string_view field, int fallback) const {
    return ReadField(field, true, fallback, [](const ContentNode& n) { return n.AsInt(); });
}
float ContentNode::Float(std::string_view field, float fallback) const {
    return ReadField(field, true, fallback, [](const ContentNode& n) { return n.AsFloat(); });
}
double ContentNode::Double(std::string_view field, double fallback) const {
    return ReadField(field, true, fallback, [](const ContentNode& n) { return n.AsDouble(); });
}
bool ContentNode::Bool(std::string_view field, bool fallback) const {
    return ReadField(field, true, fallback, [](const ContentNode& n) { return n.AsBool(); });
}
std::string ContentNode::Text(std::string_view field, std::string fallback) const {
    return ReadField(field, true, std::move(fallback), [](const ContentNode& n) { return n.AsText(); });
}
// Passing false silences only a missing field; a present value of the wrong type or out of range
// is still reported.
int ContentNode::IntOr(std::string_view field, int fallback) const {
    return ReadField(field, false, fallback, [](const ContentNode& n) { return n.AsInt(); });
}
float ContentNode::FloatOr(std::string_view field, float fallback) const {
    return ReadField(field, false, fallback, [](const ContentNode& n) { return n.AsFloat(); });
}
double ContentNode::DoubleOr(std::string_view field, double fallback) const {
    return ReadField(field, false, fallback, [](const ContentNode& n) { return n.AsDouble(); });
}
bool ContentNode::BoolOr(std::string_view field, bool fallback) const {
    return ReadField(field, false, fallback, [](const ContentNode& n) { return n.AsBool(); });
}
std::string ContentNode::TextOr(std::string_view field, std::string fallback) const {
    return ReadField(field, false, std::move(fallback), [](const ContentNode& n) { return n.AsText(); });
}

std::string ContentNode::NonEmptyText(std::string_view field, std::string_view what) const {
    const Json* v = Field(field, true, &Json::is_string, "a text");
    if (!v) return "";
    std::string text = v->get<std::string>();
    // An empty text is reported but still returned, so the caller sees "" for a missing, mistyped
    // or empty field alike.
    if (text.empty()) Problem(field, "needs " + std::string(what));
    return text;
}

std::optional<std::string> ContentNode::EnumText(std::string_view field) const {
    if (!value_ || !value_->is_object()) return std::nullopt;
    auto it = value_->find(field);
    // A whole number is passed on as decimal text, which TryEnum compares with the numbers of the
    // named values: 3 and "3" both arrive as "3".
    if (it != value_->end() && it->is_number_integer()) return std::to_string(it->get<long long>());
    const Json* v = Field(field, true, &Json::is_string, "a name");
    if (!v) return std::nullopt;
    return v->get<std::string>();
}

std::vector<ContentNode> ContentNode::Elements() const {
    std::vector<ContentNode> items;
    if (!value_ || !value_->is_array()) return items;
    items.reserve(value_->size());
    for (size_t i = 0; i < value_->size(); ++i) items.push_back(Child(&(*value_)[i], ItemPath(i)));
    return items;
}

std::vector<ContentNode> ContentNode::Items(std::string_view field) const {
    const Json* list = Field(field, true, &Json::is_array, "a list");
    return list ? Child(list, FieldPath(field)).Elements() : std::vector<ContentNode>{};
}

// Absence is quiet, but a present field that is not an array is still reported.
std::vector<ContentNode> ContentNode::ItemsOr(std::string_view field) const {
    const Json* list = Field(field, false, &Json::is_array, "a list");
    return list ? Child(list, FieldPath(field)).Elements() : std::vector<ContentNode>{};
}

std::vector<ContentNode> ContentNode::Rows(std::string_view field) const {
    std::vector<ContentNode> rows = Items(field);
    for (ContentNode& row : rows)
        if (!row.IsObject()) {
            row.Problem("expected a row object");
            // The bad row stays in the list as an invalid node, so positions still match the file,
            // and its later reads give fallbacks without further reports.
            row.value_ = nullptr;
        }
    return rows;
}

std::vector<std::pair<std::string, ContentNode>> ContentNode::Members() const {
    std::vector<std::pair<std::string, ContentNode>> members;
    if (!value_ || !value_->is_object()) return members;
    // The value is a reference into the tree, not a loop copy, so its address stays usable after
    // the loop.
    for (auto& [name, value] : value_->items()) members.emplace_back(name, Child(&value, FieldPath(name)));
    return members;
}

std::vector<std::string> ContentNode::Texts(std::string_view field) const {
    std::vector<std::string> texts;
    // Skipped elements close the gap, so positions in the result can differ from those in the
    // file.
    for (const ContentNode& item : Items(field))
        if (auto text = item.AsText()) texts.push_back(std::move(*text));
    return texts;
}

}  // namespace engine
