// The input field: typing through the keyboard's text entry and key by key, the length limit, capitals,
// trailing blanks, the check marks and the error text's break.
#include "game/screens/custom_text_field.h"

#include "engine/input/input.h"
#include "engine/input/scripted_input_source.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "screens_fixture.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

// One text field, made from its template, is driven by scripted keys, while the breaking of errors
// is tested apart as a plain function of text and width. Keys are handed to the input source and
// take effect as frames run, which is why frames follow them before anything is checked. Typing
// has two paths, text entry after the usual boot and key by key after a boot with the development
// environment. On both, the input stays within maxStringLength and keys typed after the field is
// deactivated change nothing.
struct BreakCase {
    const char* what;
    const char* error;
    // The width of the whole error on one row, from which the width of a character follows. Ten
    // characters at 937.5 are 93.75 each, so 8 fit in 750; fourteen at 1050 are 75 each, so 10
    // fit.
    double width;
    // The break is inserted and no character is dropped. In "aaaa bbbb cccc" the last blank among
    // the first ten characters is the tenth, so the break goes before it and the blank opens the
    // second row.
    const char* broken;
};

// Widths are chosen so that a whole number of characters fits in 750.
const BreakCase BREAK_CASES[] = {
    {"a narrow error is left alone", "Too short", 90, "Too short"},
    {"one long word breaks after as many characters as fit", "abcdefghij", 10 * 750 / 8.0, "abcdefgh\nij"},
    {"a text with blanks breaks at the last blank that fits, the blank starting the second row", "aaaa bbbb cccc",
     14 * 750 / 10.0, "aaaa bbbb\n cccc"},
    {"a blank only past what fits breaks at the very start", "aaaaaaaaaaaa b", 14 * 750 / 10.0, "\naaaaaaaaaaaa b"},
};

class BreakTest : public testing::TestWithParam<BreakCase> {};

TEST_P(BreakTest, BreaksOnceWhenTooWide) {
    const BreakCase& c = GetParam();
    EXPECT_EQ(CustomTextField::BreakError(c.error, c.width), c.broken) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, BreakTest, testing::ValuesIn(BREAK_CASES));

class CustomTextFieldTest : public testing_support::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        AddMainCamera();
        field = engine::Templates::Instantiate("GUI/_TextField")->GetComponent<CustomTextField>();
        // A fatal failure in SetUp skips the test's body, so the cases can use the field without
        // checking it again.
        ASSERT_NE(field, nullptr);
    }
    // The source is looked up at each call, so the keys still reach the right game after a test
    // boots again. The cast is unchecked and relies on the source being a scripted one.
    engine::ScriptedInputSource& Keys() {
        return static_cast<engine::ScriptedInputSource&>(engine::Input::System().Source());
    }
    std::string Shown() const { return field->textField->text; }

    CustomTextField* field = nullptr;
};

TEST_F(CustomTextFieldTest, StartsInertAndShowsChecksAndErrors) {
    EXPECT_FALSE(field->activeFrame->IsActiveSelf());
    EXPECT_FALSE(field->validationTrue->IsActiveSelf());
    EXPECT_FALSE(field->validationFalse->IsActiveSelf());
    EXPECT_TRUE(field->errorMsg->text.empty());

    // The width that SetLabel returns is what Center takes to place the slot to the right of the
    // label.
    const float width = field->SetLabel("Name");
    EXPECT_GT(width, 0);
    for (auto* mesh : field->object().transform().Find("Label")->object().GetComponentsInChildren<engine::TextMesh>())
        EXPECT_EQ(mesh->text, "Name");
    field->Center(width);
    EXPECT_GT(field->bg->transform().LocalPosition().x, width);

    field->OnValidationFailed("That name is taken");
    EXPECT_EQ(field->errorMsg->text, "That name is taken");
    EXPECT_TRUE(field->validationFalse->IsActiveSelf());
    EXPECT_FALSE(field->validationTrue->IsActiveSelf());
    // The two marks exclude each other, and success also clears the error left by the failure
    // before it.
    field->OnValidationSucceeded();
    EXPECT_TRUE(field->errorMsg->text.empty());
    EXPECT_TRUE(field->validationTrue->IsActiveSelf());
    EXPECT_FALSE(field->validationFalse->IsActiveSelf());

    // Touches find the field by its paper slot, until it is locked.
    GenericTouch touch;
    // The point is worked out from the slot's place in the world, so the test doesn't depend on
    // where the template puts the slot on screen.
    touch.position = engine::Camera::Main()->WorldToScreenPoint(field->bg->transform().Position());
    EXPECT_TRUE(field->HitByTouch(touch));
    GenericTouch away = touch;
    away.position.y += 200;
    EXPECT_FALSE(field->HitByTouch(away));
    field->Lock();
    EXPECT_FALSE(field->bg->IsActiveSelf());
    // The same touch hit before the lock, so only the lock can make it miss now.
    EXPECT_FALSE(field->HitByTouch(touch));
}

TEST_F(CustomTextFieldTest, DefaultTextComesBackInCapitalsWithoutTrailingBlanks) {
    field->ForceUpperCase();
    // Only the blanks at the end go; the double one between the words has to stay.
    field->SetDefaultText("tin  toy  ");
    EXPECT_EQ(field->GetUserInputString(), "TIN  TOY");
    EXPECT_EQ(Shown(), "TIN  TOY");
    EXPECT_EQ(CustomTextField::RemoveTrailingSpace("   "), "");
}

TEST_F(CustomTextFieldTest, TypingIsCutToTheLimitAndEndsWithReturnOrDeactivation) {
    field->maxStringLength = 5;
    field->SetDefaultText("ab");
    field->Activate(true);
    EXPECT_TRUE(field->isTyping);
    EXPECT_TRUE(field->activeFrame->IsActiveSelf());
    // Two characters are there already, so five more would make seven, and the limit of five
    // leaves room for "cde" only.
    Keys().Type("cdefg");
    Game().RunFrames(2);
    EXPECT_EQ(field->currentInput, "abcde"); // the first characters are kept
    Keys().Key("Backspace");
    Game().RunFrames(2);
    EXPECT_EQ(Shown(), "abcd");
    Keys().Key("Return");
    Game().RunFrames(2);
    EXPECT_FALSE(field->isTyping);
    EXPECT_FALSE(field->isActive);
    EXPECT_FALSE(field->activeFrame->IsActiveSelf());
    // Return has deactivated the field, so this key must not reach the input.
    Keys().Type("x");
    Game().RunFrames(2);
    EXPECT_EQ(field->currentInput, "abcd");

    field->Activate(true);
    Game().RunFrames(1);
    field->Activate(false); // the popup closes: typing stops with it
    Game().RunFrames(1);
    EXPECT_FALSE(field->isTyping);
    Keys().Type("z");
    Game().RunFrames(2);
    EXPECT_EQ(field->currentInput, "abcd");
}

TEST_F(CustomTextFieldTest, KeyByKeyTypingTakesEveryAllowedCharacterOfAFrame) {
    // This second boot comes after the one in SetUp, so the camera and the field are made again
    // for the new game; the field made in SetUp isn't used past this point.
    Boot({{"COGWRIGHTS_DEV", "1"}}); // the development environment types key by key
    AddMainCamera();
    field = engine::Templates::Instantiate("GUI/_TextField")->GetComponent<CustomTextField>();
    field->maxStringLength = 6;
    field->ForceUpperCase();
    field->Activate(true);
    Keys().Type("ab!c");
    Game().RunFrames(2);
    EXPECT_EQ(field->currentInput, "ABC"); // several in one frame, the one not allowed left out
    Keys().Key("Backspace");
    Game().RunFrames(2);
    EXPECT_EQ(field->currentInput, "AB");
    // Three erasures meet two characters: the last one finds the input empty and must leave it so.
    for (int i = 0; i < 3; ++i) {
        Keys().Key("Backspace");
        Game().RunFrames(2);
    }
    EXPECT_EQ(field->currentInput, ""); // nothing left to erase
    Keys().Type("1234567");
    Game().RunFrames(2);
    EXPECT_EQ(field->currentInput, "123456");
    field->Activate(false);
    Game().RunFrames(1);
    Keys().Type("8");
    Game().RunFrames(2);
    EXPECT_EQ(field->currentInput, "123456");
    EXPECT_FALSE(field->isTyping);
}

} // namespace
