#pragma once

namespace Tollvar {

// Whether the operating system offers its tracking-authorisation prompt. The desktop has none,
// so nothing sets _isOSready.
class ATT {
public:
    static inline bool isChecked = false;
    static inline bool _isOSready = false;

    static bool IsOSReady();
};

}  // namespace Tollvar
