#pragma once
#include <functional>

namespace Tasks {

// The task popups' one view of the night: whether it is lost. The night controller installs its
// query when it starts and clears it when it ends; with none installed (the tutorial, tests) the
// night counts as not lost.
class TaskNight {
public:
    using LostQuery = std::function<bool()>;

    static void SetLostQuery(LostQuery query);
    static bool HasController();
    static bool IsLost();

private:
    static LostQuery& Query();
};

}  // namespace Tasks
