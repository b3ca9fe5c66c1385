#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"

// Shared set-up of the fuzz targets: a quiet log (its history stays bounded) and the input as text.
namespace fuzz {

inline void QuietLog() { engine::Log::SetEcho(false); }

inline std::string Text(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

}  // namespace fuzz
