/*
 * Checks that a label measures its text once and keeps the result until the text, font size, style
 * or line spacing changes. MeasureCount is the witness: frames and calls to Bounds must leave it
 * alone, and each real change must raise it by exactly one. Every kept box is also compared with
 * that of a new label given the same settings, so a stale measurement would show.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/TextMesh.h"
#include "support/RenderTest.h"

using namespace engine;

namespace {
class TextMeshTest : public RenderTest {
protected:
    static Ref<TextMesh> MakeLabel(const std::string& text) {
        auto label = GameObject::Create("Label")->AddComponent<TextMesh>();
        label->SetText(text);
        return label;
    }
    static void ExpectSameBox(Rect a, Rect b, const std::string& what) {
        EXPECT_FLOAT_EQ(a.x, b.x) << what;
        EXPECT_FLOAT_EQ(a.y, b.y) << what;
        EXPECT_FLOAT_EQ(a.width, b.width) << what;
        EXPECT_FLOAT_EQ(a.height, b.height) << what;
    }
};
}  // namespace

TEST_F(TextMeshTest, BoundsAreMeasuredOnceUntilTheTextFontOrSizeChanges) {
    auto label = MakeLabel("Wave 3");
    // This call does the one measurement that the frames below must reuse.
    Rect first = label->Bounds();
    MakeCamera();
    Frames(3);  // the visibility pass reads the bounds every frame
    EXPECT_EQ(label->MeasureCount(), 1);

    // Placement, colour, anchor and character size change the box, not the measured block.
    label->GetTransform()->SetPosition({1, 2, 0});
    label->SetColor(Color::Black());
    label->SetAnchor(TextAnchor::UpperLeft);
    label->SetCharacterSize(2);
    // Setting a value the label already has must not discard the measurement, for the text here
    // and the font size on the next line.
    label->SetText("Wave 3");
    label->SetFontSize(label->FontSize());
    Frames(2);
    EXPECT_EQ(label->MeasureCount(), 1);
    // The character size scales the kept block: size 2 gives twice the first width with no new
    // measurement.
    EXPECT_FLOAT_EQ(label->Bounds().width, first.width * 2);

    struct Change {
        std::string name;
        std::function<void(TextMesh&)> apply;
    };
    const std::vector<Change> changes = {
        {"text", [](TextMesh& t) { t.SetText("Wave 10\nBoss"); }},
        {"font size", [](TextMesh& t) { t.SetFontSize(80); }},
        {"font style", [](TextMesh& t) { t.SetFontStyle(FontStyle::Bold); }},
        {"line spacing", [](TextMesh& t) { t.SetLineSpacing(1.5f); }},
    };
    int expected = 1;
    for (const Change& change : changes) {
        // The changes pile up on one label, so the count goes 2, 3, 4, 5 and the last comparison
        // covers all four together. That is why the new label copies every setting and not only
        // the latest.
        change.apply(*label);
        Frames(2);
        EXPECT_EQ(label->MeasureCount(), ++expected) << change.name << " is measured again, once";

        // The kept box is the one a fresh label measures.
        auto fresh = MakeLabel(label->Text());
        fresh->GetTransform()->SetPosition(label->GetTransform()->Position());
        fresh->SetAnchor(label->Anchor());
        fresh->SetCharacterSize(label->CharacterSize());
        fresh->SetFontSize(label->FontSize());
        fresh->SetFontStyle(label->GetFontStyle());
        fresh->SetLineSpacing(label->LineSpacing());
        ExpectSameBox(label->Bounds(), fresh->Bounds(), change.name);
    }
}
