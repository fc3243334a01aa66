// Floating notices: their row breaking, and the bounce, rise and fade that end in their removal.
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_object.h"
#include "game/screens/event_message.h"
#include "game/screens/localizations.h"
#include "game/screens/progress_cleared_message.h"
#include "screens_fixture.h"

#include <gtest/gtest.h>

using namespace game;
using engine::SceneObject;
using engine::Vec3;

namespace {

// The breaking into rows is tested as a plain function, and the messages are then followed along
// the virtual clock from their first frames to their removal. A message is made by a static Show
// and found again by the name of its clone, so a lookup that gives null is how its end is seen.
// The rows are settled once frames run, so a scale set right after Show still counts. Times add up
// within a test, and the checks before and after an end pin down when it comes.
struct RowCase {
    const char* what;
    const char* text;
    // The width is that of the whole text on one row, and the limit is what a row may take. A text
    // exactly as wide as the limit, 100 against 100, counts as inside and keeps even its double
    // blank.
    double width, limit;
    // At 10 a character, "aaaa bbbb" would end at 90, past the limit of 70, so "bbbb" opens a new
    // row, where "bbbb c" ends at 60 and fits. Once a text is broken, the last word gets its blank
    // too.
    const char* rows;
};

// Eleven characters measured 110 wide are 10 a character.
const RowCase ROW_CASES[] = {
    {"a text inside the limit is left alone", "aaaa  bbbb", 100, 100, "aaaa  bbbb"},
    {"a new row starts before the word that would end past the limit", "aaaa bbbb c", 110, 70, "aaaa \nbbbb c "},
    {"empty words are dropped and every word gets one blank", "aa  bb cc", 90, 60, "aa bb \ncc "},
};

class RowTest : public testing::TestWithParam<RowCase> {};

TEST_P(RowTest, BreaksAtBlanks) {
    const RowCase& c = GetParam();
    EXPECT_EQ(EventMessage::BreakIntoRows(c.text, c.width, c.limit), c.rows) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, RowTest, testing::ValuesIn(ROW_CASES));

class FloatingMessageTest : public testing_support::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        AddMainCamera();
    }
};

TEST_F(FloatingMessageTest, AnEventMessageBouncesInRisesFadesAndIsGone) {
    EventMessage::Show(EventMessageType::ProgressCleared);
    SceneObject* message = SceneObject::Find("EventMessage(Clone)");
    ASSERT_NE(message, nullptr);
    // Place and scale are taken before any frame runs, because the animation changes both.
    const Vec3 start = message->transform().LocalPosition();
    const Vec3 size = message->transform().LocalScale();
    auto* text = message->GetComponent<EventMessage>()->textMesh.Get();

    Game().RunFrames(2);
    EXPECT_EQ(text->text, Localizations::GetProgressClearedMessage());
    EXPECT_LT(message->transform().LocalScale().x, size.x);
    Game().RunSeconds(1.0);
    // The comparison is exact, so the bounce has to end on the very scale it started from, not
    // just near it.
    EXPECT_EQ(message->transform().LocalScale(), size);
    EXPECT_EQ(message->transform().LocalPosition(), start); // held still
    EXPECT_FLOAT_EQ(text->color.a, 1);

    Game().RunSeconds(1.5); // halfway up
    // About 2.5 seconds have passed. Half of the climb is 175, and the opacity has fallen by half
    // over the same stretch.
    EXPECT_NEAR(message->transform().LocalPosition().y, start.y + 175, 10);
    EXPECT_NEAR(text->color.a, 0.5, 0.05);
    EXPECT_LT(message->GetComponent<EventMessage>()->shadowTextMesh->color.a, 0.6f);

    // The message is still there at about 3.4 seconds and gone at about 3.6, so its removal must
    // fall between the two.
    Game().RunSeconds(0.9);
    EXPECT_NE(SceneObject::Find("EventMessage(Clone)"), nullptr);
    Game().RunSeconds(0.2);
    EXPECT_EQ(SceneObject::Find("EventMessage(Clone)"), nullptr);
    EXPECT_TRUE(complaints.empty()) << complaints.front();
}

TEST_F(FloatingMessageTest, TheShorterNoticeIsGoneInUnderTwoSeconds) {
    ProgressClearedMessage::Show();
    Game().RunSeconds(1.7);
    SceneObject* message = SceneObject::Find("ProgressClearedMessage(Clone)");
    // It has to be there still at 1.7 seconds, or its absence at 1.85 would prove nothing about
    // when it ends.
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->GetComponent<ProgressClearedMessage>()->textMesh->text,
              Localizations::GetProgressClearedMessage());
    Game().RunSeconds(0.15);
    EXPECT_EQ(SceneObject::Find("ProgressClearedMessage(Clone)"), nullptr);
}

TEST_F(FloatingMessageTest, AMessageWiderThanTheViewTakesSeveralRows) {
    EventMessage::Show(EventMessageType::ProgressCleared);
    auto* message = SceneObject::Find("EventMessage(Clone)")->GetComponent<EventMessage>();
    // The scale has to be set before the first frame, as the text is broken into rows by then.
    message->transform().SetLocalScale({8, 8, 1}); // the one short text, made wider than the screen
    Game().RunFrames(1);
    EXPECT_NE(message->textMesh->text.find('\n'), std::string::npos);
    // The shadow needs the same breaks, or its rows would not lie behind those of the text.
    EXPECT_EQ(message->shadowTextMesh->text, message->textMesh->text);
}

} // namespace
