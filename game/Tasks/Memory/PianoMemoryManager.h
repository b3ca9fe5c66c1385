#pragma once
#include <string>
#include <vector>

#include "Tasks/Frame/TaskPopup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Tasks {

// PianoMemory: a random tune of maxPianoKeyOn + 1 notes plays on the keys, drawn note by note;
// play it back in order. A wrong key (or a key before any tune has been heard) fails and a new
// tune plays.
class PianoMemoryManager : public TaskPopup {
public:
    std::vector<engine::Ref<engine::Button>> listButton;
    std::vector<int> listID;
    int progress = 0;
    std::vector<std::string> listPianoKeyOn, listPianoKeyOff;
    int id = 0;
    int press = 0;
    engine::Ref<engine::Image> panel;
    engine::Ref<engine::GameObject> randomButtonObject;
    int maxPianoKeyOn = 3;

    void RandomButton();
    void OnClickButton(int key);
    // A whole tune has been heard since the popup was shown or the last tune started.
    bool TuneHeard() const { return tuneHeard_; }

    static void RegisterTemplate();

protected:
    void BuildTask(engine::UiNode content) override;
    void OnCreate() override;
    void OnShow() override;

private:
    engine::Routine DelayRandom();
    engine::Routine CloseButton();
    engine::Routine OpenButtonRandom();
    engine::Routine CloseButtunInChoose(int key);
    engine::Routine RandomAfterFail(int key);
    void SetKey(size_t key, bool on);
    void SetKeyColor(size_t key, engine::Color color);

    bool tuneHeard_ = false;
};

}  // namespace Tasks
