#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/json/ContentReader.h"

namespace engine {

// One value of a content file and its path in it ("listSkinResource[3]"). Typed reads never
// throw: a value of the wrong type, or a number out of the type's range, is reported with the
// field's full path and answers the fallback. A node for a value that is absent, or that was
// already reported as unusable, answers every read with its fallback and reports nothing more.
//
// Field reads come in two kinds: Int, Float, ... report a missing field; IntOr, FloatOr, ... take
// the fallback quietly when the field is absent (documented defaults).
class ContentNode {
public:
    using Json = ContentReader::Json;

    ContentNode(const ContentReader& reader, const Json* value, std::string path);

    bool Valid() const { return value_ != nullptr; }
    const Json* Value() const { return value_; }
    const ContentReader& Reader() const { return *reader_; }
    const std::string& Path() const { return path_; }
    std::string FieldPath(std::string_view field) const;
    std::string ItemPath(size_t index) const;

    bool Has(std::string_view field) const;
    bool IsObject() const { return value_ && value_->is_object(); }
    bool IsArray() const { return value_ && value_->is_array(); }
    bool IsString() const { return value_ && value_->is_string(); }
    size_t Size() const { return value_ && (value_->is_array() || value_->is_object()) ? value_->size() : 0; }

    // The member without any check; an invalid node when absent.
    ContentNode Member(std::string_view field) const;

    // Required fields.
    int Int(std::string_view field, int fallback = 0) const;
    float Float(std::string_view field, float fallback = 0) const;
    double Double(std::string_view field, double fallback = 0) const;
    bool Bool(std::string_view field, bool fallback = false) const;
    std::string Text(std::string_view field, std::string fallback = "") const;
    // A text that must not be empty; an empty one is reported as needing `what`.
    std::string NonEmptyText(std::string_view field, std::string_view what) const;

    // Optional fields.
    int IntOr(std::string_view field, int fallback) const;
    float FloatOr(std::string_view field, float fallback) const;
    double DoubleOr(std::string_view field, double fallback) const;
    bool BoolOr(std::string_view field, bool fallback) const;
    std::string TextOr(std::string_view field, std::string fallback) const;

    // The node's own value; empty (reported at the node's path) when it has another type.
    std::optional<long long> AsInt(long long lo, long long hi) const;
    std::optional<int> AsInt() const;
    std::optional<double> AsDouble() const;
    std::optional<float> AsFloat() const;
    std::optional<bool> AsBool() const;
    std::optional<std::string> AsText() const;

    // The elements of an array field (required), or of this array node.
    std::vector<ContentNode> Items(std::string_view field) const;
    std::vector<ContentNode> ItemsOr(std::string_view field) const;
    std::vector<ContentNode> Elements() const;
    // The elements of an array field that must be objects; others are reported once as "expected
    // a row object" and read as invalid nodes.
    std::vector<ContentNode> Rows(std::string_view field) const;
    // The members of this object node, in file order.
    std::vector<std::pair<std::string, ContentNode>> Members() const;
    // The texts of an array field; elements that are not texts are reported and left out.
    std::vector<std::string> Texts(std::string_view field) const;

    // By name ("Wobbo") or by a named number; anything else is reported and gives nothing.
    template <class E>
    std::optional<E> TryEnum(std::string_view field) const;
    template <class E>
    E Enum(std::string_view field, E fallback) const {
        return TryEnum<E>(field).value_or(fallback);
    }
    // An optional enum field: absent gives the fallback quietly.
    template <class E>
    E EnumOr(std::string_view field, E fallback) const {
        return Has(field) ? Enum<E>(field, fallback) : fallback;
    }

    void Problem(std::string_view field, std::string_view message) const;
    // Reports at the node's own path.
    void Problem(std::string_view message) const;

protected:
    // The member, reported when missing (if required) or of the wrong kind; null then.
    const Json* Field(std::string_view field, bool required, bool (Json::*is)() const noexcept,
                      std::string_view expected) const;
    ContentNode Child(const Json* value, std::string path) const { return ContentNode(*reader_, value, std::move(path)); }

private:
    std::optional<std::string> EnumText(std::string_view field) const;
    template <class T, class Read>
    T ReadField(std::string_view field, bool required, T fallback, Read read) const;

    const ContentReader* reader_;
    const Json* value_;
    std::string path_;
};

template <class E>
std::optional<E> ContentNode::TryEnum(std::string_view field) const {
    std::optional<std::string> text = EnumText(field);
    if (!text) return std::nullopt;
    if (auto value = EnumParse<E>(*text)) return *value;
    for (auto& [value, name] : EnumEntries<E>())
        if (std::to_string(static_cast<long long>(value)) == *text) return value;
    Problem(field, "unknown value '" + *text + "'");
    return std::nullopt;
}

}  // namespace engine
