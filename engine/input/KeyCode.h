#pragma once
#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace engine {

// The keys the game reads. Letters and digits are contiguous so platform codes map by offset.
// F3 opens the debug view. Count is the number of keys and has no name.
#define NC_KEY_CODE_LIST(KEY)                                                                  \
    KEY(None, 0) KEY(Escape) KEY(Space) KEY(Return) KEY(Backspace) KEY(Tab)                    \
    KEY(LeftArrow) KEY(RightArrow) KEY(UpArrow) KEY(DownArrow)                                 \
    KEY(A) KEY(B) KEY(C) KEY(D) KEY(E) KEY(F) KEY(G) KEY(H) KEY(I) KEY(J) KEY(K) KEY(L) KEY(M) \
    KEY(N) KEY(O) KEY(P) KEY(Q) KEY(R) KEY(S) KEY(T) KEY(U) KEY(V) KEY(W) KEY(X) KEY(Y) KEY(Z) \
    KEY(Alpha0) KEY(Alpha1) KEY(Alpha2) KEY(Alpha3) KEY(Alpha4)                                \
    KEY(Alpha5) KEY(Alpha6) KEY(Alpha7) KEY(Alpha8) KEY(Alpha9)                                \
    KEY(F3)
NC_ENUM_CLASS_COUNTED(KeyCode, NC_KEY_CODE_LIST);

// The phone's back key arrives as Escape.
inline constexpr KeyCode kBackKey = KeyCode::Escape;

}  // namespace engine

NC_ENUM_NAMES(engine::KeyCode, NC_KEY_CODE_LIST);
static_assert(engine::EnumCount<engine::KeyCode>() == size_t(engine::KeyCode::Count));

namespace engine {

// A key by its exact name ("Escape", "LeftArrow", "W", "Alpha1"); empty for an unknown name or "None".
inline std::optional<KeyCode> ParseKeyCode(std::string_view name) {
    auto key = EnumParse<KeyCode>(name);
    if (key == KeyCode::None) return std::nullopt;
    return key;
}

}  // namespace engine
