/*
 * Checks three memory tasks: a lamp pattern tapped back in any order, single flashes answered one
 * by one, and a tune repeated in order. The draws are random, so a test reads the drawn answer
 * from the popup (listButtonSelected, id, listID) and derives both right and wrong taps from it.
 * Each draw is followed by a wait for the pattern or tune to finish before the taps begin. The
 * waits bracket the popup's timers, one sample shortly before a change and one shortly after. Pop,
 * a reopening and a lost night then show which state is cleared between showings.
 */
#include "Tasks/Memory/Memory2ButtonManager.h"
#include "Tasks/Memory/MemoButtonManager.h"
#include "Tasks/Memory/PianoMemoryManager.h"
#include "Tasks/Frame/TaskArt.h"
#include "TaskTest.h"
#include "engine/ui/Image.h"

using namespace engine;
using GameTool::eUIName;
using GameTool::MissionIngameName;

namespace {
class MemoryTasksTest : public TaskTest {
protected:
    // Both helpers use the Image found on the button's own object without testing it, so they suit
    // only buttons that carry one there.
    static Color ColorOf(const Ref<Button>& b) { return b->GetGameObject()->GetComponent<Image>()->GetColor(); }
    static std::string SpriteOf(const Ref<Button>& b) { return b->GetGameObject()->GetComponent<Image>()->SpriteName(); }
};
}  // namespace

TEST_F(MemoryTasksTest, LampPatternBlinksThenEveryLampOfItInAnyOrderCompletes) {
    auto lamps = Open<Tasks::MemoButtonManager>(eUIName::MemoButtonPopup);
    lamps->maxLightOpen = 0;  // the editor default: the fallback lights a single lamp
    lamps->RandomButton();
    ASSERT_EQ(lamps->listButtonSelected.size(), 1u);
    int lit = lamps->listButtonSelected[0];
    EXPECT_EQ(SpriteOf(lamps->listButton[size_t(lit)]), lamps->buttonOpenSprite);
    EXPECT_TRUE(lamps->panelButton->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(lamps->randomButtonObject->ActiveSelf());
    Seconds(1.65);
    EXPECT_EQ(SpriteOf(lamps->listButton[size_t(lit)]), lamps->buttonCloseSprite) << "dark after 1.6 s";
    EXPECT_FALSE(lamps->panelButton->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(lamps->randomButtonObject->ActiveSelf());
    lamps->maxLightOpen = 3;
    // The size of a pattern is random up to maxLightOpen, so it is drawn again until there are at
    // least two lamps. With a single lamp neither the order nor the unfinished state could be
    // tested.
    do lamps->RandomButton();
    while (lamps->listButtonSelected.size() < 2);
    EXPECT_LE(lamps->listButtonSelected.size(), 3u);
    Seconds(1.7);
    // Tapped last to first, which shows that order does not matter. It has to be a copy, because a
    // right tap takes its lamp out of listButtonSelected.
    std::vector<int> pattern(lamps->listButtonSelected.rbegin(), lamps->listButtonSelected.rend());
    for (size_t k = 0; k + 1 < pattern.size(); ++k) lamps->OnClickButton(pattern[k]);
    EXPECT_TRUE(recorder->posts.empty());
    lamps->OnClickButton(pattern.back());
    EXPECT_EQ(lamps->lampImage->GetColor(), Tasks::Art::Green);
    EXPECT_EQ(recorder->posts, std::vector<MissionIngameName>{MissionIngameName::MemoryButton});
}

TEST_F(MemoryTasksTest, LampWrongTapsFailAndANewPatternFollows) {
    auto lamps = Open<Tasks::MemoButtonManager>(eUIName::MemoButtonPopup);
    // Before any pattern: a failure, and a pattern drawn a second later.
    lamps->OnClickButton(4);
    EXPECT_TRUE(lamps->failPanel->ActiveSelf());
    EXPECT_TRUE(lamps->animator->Enabled());
    EXPECT_EQ(lamps->lampImage->GetColor(), Tasks::Art::Red);
    EXPECT_EQ(ColorOf(lamps->listButton[4]), Tasks::Art::Red);
    Seconds(1.05);
    EXPECT_FALSE(lamps->failPanel->ActiveSelf());
    EXPECT_FALSE(lamps->animator->Enabled());
    EXPECT_FALSE(lamps->listButtonSelected.empty()) << "a new pattern";
    EXPECT_EQ(ColorOf(lamps->listButton[4]), Color::White());
    // The same lamp of the pattern twice: the second tap fails.
    lamps->maxLightOpen = 3;
    // Two lamps are the least that will do: with one, the first tap would complete the task and
    // leave no second tap to fail.
    do lamps->RandomButton();
    while (lamps->listButtonSelected.size() < 2);
    Seconds(1.7);
    // Kept in a variable because the right tap removes this lamp from the list, after which index
    // 0 holds another one.
    int first = lamps->listButtonSelected[0];
    lamps->OnClickButton(first);
    EXPECT_EQ(lamps->progress, 1);
    lamps->OnClickButton(first);
    EXPECT_EQ(lamps->progress, 0);
    EXPECT_TRUE(lamps->failPanel->ActiveSelf());
    EXPECT_TRUE(recorder->posts.empty());
}

TEST_F(MemoryTasksTest, LampProgressStartsOverWithEachShowingAndEachPattern) {
    auto lamps = Open<Tasks::MemoButtonManager>(eUIName::MemoButtonPopup);
    lamps->maxLightOpen = 3;
    auto tapTwoOfThree = [&] {
        // Three is the upper limit set above, so this loop ends only on a full pattern, which two
        // taps leave unfinished.
        do lamps->RandomButton();
        while (lamps->listButtonSelected.size() < 3);
        Seconds(1.7);
        // Index 0 is used twice on purpose: the first tap removes its lamp, so the second tap hits
        // the next lamp of the pattern and not the same one again.
        lamps->OnClickButton(lamps->listButtonSelected[0]);
        lamps->OnClickButton(lamps->listButtonSelected[0]);
        // A failing ASSERT returns from the lambda only, and the test itself would run on.
        ASSERT_EQ(lamps->progress, 2);
    };
    tapTwoOfThree();
    lamps->Pop();
    Open<Tasks::MemoButtonManager>(eUIName::MemoButtonPopup);
    EXPECT_EQ(lamps->progress, 0);
    EXPECT_TRUE(lamps->listButtonSelected.empty());
    EXPECT_TRUE(lamps->randomButtonObject->ActiveSelf());
    // Two right taps on a pattern of three, then a single-lamp pattern: its one lamp completes.
    tapTwoOfThree();
    lamps->maxLightOpen = 0;
    // Drawn with progress at 2 from the pattern before. If that were carried over, the count after
    // one tap would be 3 and not the 1 that a single lamp calls for.
    lamps->RandomButton();
    EXPECT_EQ(lamps->progress, 0);
    Seconds(1.7);
    lamps->OnClickButton(lamps->listButtonSelected[0]);
    EXPECT_EQ(recorder->posts, std::vector<MissionIngameName>{MissionIngameName::MemoryButton});
}

TEST_F(MemoryTasksTest, FlashesCountRightTapsInARow) {
    auto flash = Open<Tasks::Memory2ButtonManager>(eUIName::MemoButtonPopup2);
    // A tap before the first flash is wrong; the flashes start 1.5 s later.
    flash->OnClickButton(0);
    EXPECT_EQ(flash->progressText->GetText(), "0/4");
    EXPECT_TRUE(flash->failPanel->ActiveSelf());
    // The two samples enclose the 1.5 s mark: no lamp is open at 1.45 s and exactly one at 1.55 s.
    Seconds(1.45);
    EXPECT_FALSE(flash->failPanel->ActiveSelf());
    EXPECT_FALSE(std::count(flash->listButtonOpen.begin(), flash->listButtonOpen.end(), true));
    Seconds(0.1);
    ASSERT_EQ(std::count(flash->listButtonOpen.begin(), flash->listButtonOpen.end(), true), 1);
    EXPECT_FALSE(flash->panelImage->GetGameObject()->ActiveSelf());
    // Valid only while a flash is waiting for its answer, since it taps whatever id holds. The
    // wait runs slightly past the 0.5 s to the next flash, so calls can follow one another
    // directly.
    auto answer = [&] {
        flash->OnClickButton(flash->id);
        Seconds(0.55);  // the next flash
    };
    for (int i = 1; i <= 3; ++i) {
        answer();
        EXPECT_EQ(flash->progressText->GetText(), std::to_string(i) + "/4");
    }
    // The neighbour of the right button is always wrong, and the remainder keeps it on the board:
    // id 3 gives 4, id 8 gives 0.
    flash->OnClickButton((flash->id + 1) % 9);
    EXPECT_EQ(flash->progressText->GetText(), "0/4");
    EXPECT_EQ(ColorOf(flash->listButton[size_t((flash->id + 1) % 9)]), Color(1, 0, 0, 1));
    // A wrong tap brings back the 1.5 s pause, so the next answer has to wait for it. The count is
    // at zero again, which is why four answers follow and not one.
    Seconds(1.55);
    for (int i = 1; i <= 4; ++i) answer();
    EXPECT_EQ(recorder->posts, std::vector<MissionIngameName>{MissionIngameName::Memory2Button});
}

TEST_F(MemoryTasksTest, AFlashCountsOnceAndSchedulesOneNextFlash) {
    auto flash = Open<Tasks::Memory2ButtonManager>(eUIName::MemoButtonPopup2);
    // Draws a flash at once, without waiting for the popup's own start.
    flash->RandomButton();
    int first = flash->id;
    flash->OnClickButton(first);
    Seconds(0.1);
    flash->OnClickButton(first);  // a second tap on the same flash
    flash->OnClickButton(first);
    EXPECT_EQ(flash->progress, 1);
    EXPECT_FALSE(flash->failPanel->ActiveSelf()) << "neither counted nor failed";
    // One flash 0.5 s after the right tap, and no other.
    int flashes = 0, last = -1;
    for (int f = 0; f < 90; ++f) {
        Frames(1);
        int lit = 0;
        for (auto& b : flash->listButton) lit += ColorOf(b).a > 0.5f;
        // Counts only changes from dark to lit, so a flash spanning many frames is one. Starting
        // last at -1 keeps a lamp that is already lit in the first frame from being taken for a
        // new flash.
        if (lit > 0 && last == 0) ++flashes;
        last = lit;
    }
    EXPECT_EQ(flashes, 1);
    flash->Pop();
    Open<Tasks::Memory2ButtonManager>(eUIName::MemoButtonPopup2);
    EXPECT_EQ(flash->progressText->GetText(), "0/4");
}

TEST_F(MemoryTasksTest, PianoTuneIsPlayedBackInOrder) {
    auto piano = Open<Tasks::PianoMemoryManager>(eUIName::PianoMemory);
    // maxPianoKeyOn is the index of the last note, so the tune is one note longer.
    const int notes = piano->maxPianoKeyOn + 1;
    piano->RandomButton();
    EXPECT_TRUE(piano->panel->GetGameObject()->ActiveSelf());
    // At 0.7 s a note, the cover comes off between 0.35 s and 0.25 s before the last note's full
    // slot is over. For four notes that is between 2.45 s and 2.55 s.
    Seconds(0.7 * notes - 0.35);
    EXPECT_TRUE(piano->panel->GetGameObject()->ActiveSelf()) << "the last note still sounds";
    Seconds(0.1);
    EXPECT_FALSE(piano->panel->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(piano->TuneHeard());
    Seconds(0.8);
    EXPECT_TRUE(piano->randomButtonObject->ActiveSelf());
    // Only the first notes entries belong to the tune, so the copy stops there.
    std::vector<int> tune(piano->listID.begin(), piano->listID.begin() + notes);
    for (int k = 0; k + 1 < notes; ++k) piano->OnClickButton(tune[size_t(k)]);
    EXPECT_EQ(piano->press, notes - 1);
    EXPECT_TRUE(recorder->posts.empty());
    piano->OnClickButton(tune.back());
    EXPECT_EQ(piano->press, 0);
    EXPECT_EQ(recorder->posts, std::vector<MissionIngameName>{MissionIngameName::PianoMemory});
}

TEST_F(MemoryTasksTest, PianoKeysBeforeATuneOrOffItFailAndANewTunePlays) {
    auto piano = Open<Tasks::PianoMemoryManager>(eUIName::PianoMemory);
    const int notes = piano->maxPianoKeyOn + 1;
    // Every entry of the tune is 0 at show: key 0 before any tune still fails.
    piano->OnClickButton(0);
    EXPECT_EQ(piano->press, 0);
    EXPECT_EQ(piano->listButton[0]->GetGameObject()->GetComponent<Image>()->GetColor(), Tasks::Art::Red);
    EXPECT_TRUE(piano->panel->GetGameObject()->ActiveSelf());
    Seconds(1.75);  // 1 s, then 0.7 s: the new tune's first note
    EXPECT_FALSE(piano->randomButtonObject->ActiveSelf());
    Seconds(0.7 * notes);
    ASSERT_TRUE(piano->TuneHeard());
    // Right, right, wrong: a new full-length tune.
    piano->OnClickButton(piano->listID[0]);
    piano->OnClickButton(piano->listID[1]);
    ASSERT_EQ(piano->press, 2);
    // A neighbouring key within the first five, so never the right one: 2 gives 3, 4 gives 0. The
    // tune must have at least three notes for this to be a wrong third press.
    piano->OnClickButton((piano->listID[2] + 1) % 5);
    Seconds(1.75 + 0.7 * notes);
    EXPECT_TRUE(piano->TuneHeard());
    EXPECT_EQ(piano->press, 0);
    EXPECT_EQ(piano->progress, 0);
    // A tune started from the draw control starts the play-back over, and so does a showing.
    piano->OnClickButton(piano->listID[0]);
    ASSERT_EQ(piano->press, 1);
    Seconds(0.8);
    // Drawn with one right key already pressed, so a zero afterwards shows that the draw itself
    // resets press.
    piano->RandomButton();
    EXPECT_EQ(piano->press, 0);
    Seconds(0.7 * notes);
    piano->OnClickButton(piano->listID[0]);
    piano->Pop();
    Open<Tasks::PianoMemoryManager>(eUIName::PianoMemory);
    EXPECT_EQ(piano->press, 0);
    EXPECT_FALSE(piano->TuneHeard());
    EXPECT_TRUE(recorder->posts.empty());
}

TEST_F(MemoryTasksTest, AShowingCutShortByALostNightOpensClearAgain) {
    auto lamps = Open<Tasks::MemoButtonManager>(eUIName::MemoButtonPopup);
    lamps->OnClickButton(2);  // the failure shows
    // Opened while the lamp failure is still on show, so the lost night interrupts both popups,
    // each in the middle of a timed step.
    auto piano = Open<Tasks::PianoMemoryManager>(eUIName::PianoMemory);
    piano->RandomButton();  // the tune plays behind its cover
    Seconds(0.3);
    LoseNight();
    lost = false;
    Open<Tasks::MemoButtonManager>(eUIName::MemoButtonPopup);
    EXPECT_FALSE(lamps->failPanel->ActiveSelf());
    EXPECT_EQ(lamps->lampImage->GetColor(), Color::White());
    EXPECT_EQ(ColorOf(lamps->listButton[2]), Color::White());
    Open<Tasks::PianoMemoryManager>(eUIName::PianoMemory);
    EXPECT_FALSE(piano->panel->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(piano->randomButtonObject->ActiveSelf());
}
