#pragma once
#include <memory>
#include <vector>

namespace GameTool {

// A saved list of profile records. Each record is a shared object: the list owns it, and a caller
// that fetched it may change its fields and hand it back later. It stays valid when the list grows
// or the profile reloads (a reloaded profile holds new records; an old one is simply detached).
template <class T>
using RecordList = std::vector<std::shared_ptr<T>>;

}  // namespace GameTool
