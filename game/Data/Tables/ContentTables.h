#pragma once

namespace GameTool {

class ContentCheck;

// The content tables as a whole: what the content check loads of them.
class ContentTables {
public:
    // One checker per table file, each loading its table the way the game does.
    static void AddChecks(ContentCheck& check);
};

}  // namespace GameTool
