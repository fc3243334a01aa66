// The text getters: each answers its own entry in the current language, the two-wording entries follow
// the settings, and the texts with an argument put it where each language wants it.
#include "game/screens/localizations.h"

#include "support/temp_assets.h"
#include "texts_fixture.h"

#include <functional>

using namespace game;
using testing_support::GameTexts;

namespace {

// Checks the text getters in two ways: against the catalogue, by a table that pairs each getter
// with its entry's name, and against texts written out here, for wording, arguments and fallbacks.
// A test picks the language with UseLanguage or through MenuStripConfig and then calls the getter,
// which looks up the language at that moment. The switches in TextChoices are shared state as
// well, so a test sets the one it depends on before it reads. Warnings and errors gather in
// `complaints`, which shows whether a fallback was silent.
struct Getter {
    // Serves both as the key for the catalogue and as the name printed when a check fails, so it
    // has to be spelled as in the text files.
    const char* entry;
    // A plain pointer to a function without arguments. Getters that take a name or a number do not
    // fit this type and are tested one by one further down, as are those whose answer depends on a
    // switch.
    std::string (*get)();
};

// Every getter that answers one fixed entry of the same name.
const Getter PLAIN_GETTERS[] = {
    {"ReallyQuitGamePopup", &Localizations::ReallyQuitGamePopup},
    {"GetResetProgressConfirmMessage", &Localizations::GetResetProgressConfirmMessage},
    {"GetProgressClearedMessage", &Localizations::GetProgressClearedMessage},
    {"ResetButtonInfoText", &Localizations::ResetButtonInfoText},
    {"GetSettingsTitle", &Localizations::GetSettingsTitle},
    {"GetLanguageSettingTitle", &Localizations::GetLanguageSettingTitle},
    {"GetSettingsFacebookButtonText", &Localizations::GetSettingsFacebookButtonText},
    {"GetSettingsNewsletterText", &Localizations::GetSettingsNewsletterText},
    {"GetSettingsSupportText", &Localizations::GetSettingsSupportText},
    {"GetSettingsPrivacyPolicyText", &Localizations::GetSettingsPrivacyPolicyText},
    {"GetRateUsWindowInfoTextBeforeRatingNoReward", &Localizations::GetRateUsWindowInfoTextBeforeRatingNoReward},
    {"GetRateUsWindowInfoTextBeforeRating", &Localizations::GetRateUsWindowInfoTextBeforeRating},
    {"GetRateUsRewardHeader", &Localizations::GetRateUsRewardHeader},
    {"GetRateUsRewardSubtext", &Localizations::GetRateUsRewardSubtext},
    {"GetReviewPopupHeader", &Localizations::GetReviewPopupHeader},
    {"GetReviewPopupText", &Localizations::GetReviewPopupText},
    {"GetLocalizedCreditsHeader", &Localizations::GetLocalizedCreditsHeader},
    {"GetLocalizedTitleConceptAndIdea", &Localizations::GetLocalizedTitleConceptAndIdea},
    {"GetLocalizedMarketingGraphics", &Localizations::GetLocalizedMarketingGraphics},
    {"GetLocalizedTitleGraphics", &Localizations::GetLocalizedTitleGraphics},
    {"GetLocalizedTitleLeadProgrammer", &Localizations::GetLocalizedTitleLeadProgrammer},
    {"GetLocalizedTitleProgrammers", &Localizations::GetLocalizedTitleProgrammers},
    {"GetLocalizedTitleInventionCreators", &Localizations::GetLocalizedTitleInventionCreators},
    {"GetLocalizedTitleSoundDesign", &Localizations::GetLocalizedTitleSoundDesign},
    {"GetLocalizedTitleProducer", &Localizations::GetLocalizedTitleProducer},
    {"GetLocalizedTitlePlatformManager", &Localizations::GetLocalizedTitlePlatformManager},
    {"GetLocalizedTitleAudioCredits", &Localizations::GetLocalizedTitleAudioCredits},
    {"GetLocalizedTitleSpecialThanks", &Localizations::GetLocalizedTitleSpecialThanks},
    {"GetLocalizedTitleTesting", &Localizations::GetLocalizedTitleTesting},
    {"GetCreditsSpecialThanks", &Localizations::GetCreditsSpecialThanks},
    {"GetCreditsAudioCredits", &Localizations::GetCreditsAudioCredits},
    {"GetParentalGateTitle", &Localizations::GetParentalGateTitle},
    {"GetMenuButtonText", &Localizations::GetMenuButtonText},
    {"GetResetButtonText", &Localizations::GetResetButtonText},
    {"GetNextButtonText", &Localizations::GetNextButtonText},
    {"GetSaveButtonText", &Localizations::GetSaveButtonText},
    {"GetTrashButtonText", &Localizations::GetTrashButtonText},
    {"GetDownloadButtonText", &Localizations::GetDownloadButtonText},
    {"GetEditButtonLabelForInventionInfo", &Localizations::GetEditButtonLabelForInventionInfo},
    {"GetPlayButtonLabelForInventionInfo", &Localizations::GetPlayButtonLabelForInventionInfo},
    {"GetEditModeButtonText", &Localizations::GetEditModeButtonText},
    {"GetPlayModeButtonText", &Localizations::GetPlayModeButtonText},
    {"GetSaveAndExitButtonText", &Localizations::GetSaveAndExitButtonText},
    {"GetDontSaveAndExitButtonText", &Localizations::GetDontSaveAndExitButtonText},
    {"GetMenuConfirmMessage", &Localizations::GetMenuConfirmMessage},
    {"GetTrashConfirmMessage", &Localizations::GetTrashConfirmMessage},
    {"GetPlayModeConfirmMessage", &Localizations::GetPlayModeConfirmMessage},
    {"GetSaveSlotsFullMessage", &Localizations::GetSaveSlotsFullMessage},
    {"GetSavingMessage", &Localizations::GetSavingMessage},
    {"GetInventionSaveFailedMessage", &Localizations::GetInventionSaveFailedMessage},
    {"GetInventionSavedMessage", &Localizations::GetInventionSavedMessage},
    {"GetLoadingMessage", &Localizations::GetLoadingMessage},
    {"GetStartButtonHint", &Localizations::GetStartButtonHint},
    {"GetPlayModeButtonHint", &Localizations::GetPlayModeButtonHint},
    {"GetEditModeButtonHint", &Localizations::GetEditModeButtonHint},
    {"GetInventoryTabHint", &Localizations::GetInventoryTabHint},
    {"GetHeroesTabHelpMessage", &Localizations::GetHeroesTabHelpMessage},
    {"GetConsequenceSelectionHint", &Localizations::GetConsequenceSelectionHint},
    {"GetRopeHint", &Localizations::GetRopeHint},
    {"GetBeltHint", &Localizations::GetBeltHint},
    {"YouHaveALotOfStuffText", &Localizations::YouHaveALotOfStuffText},
    {"TutorialSignText", &Localizations::TutorialSignText},
    {"TutorialCreateTitle", &Localizations::TutorialCreateTitle},
    {"TutorialHowToCreate", &Localizations::TutorialHowToCreate},
    {"TutorialClickOnTab", &Localizations::TutorialClickOnTab},
    {"DragTheBall", &Localizations::DragTheBall},
    {"MoveTheBall", &Localizations::MoveTheBall},
    {"DragTheOldLady", &Localizations::DragTheOldLady},
    {"OldLadySelectBall", &Localizations::OldLadySelectBall},
    {"MoveTheOldLady", &Localizations::MoveTheOldLady},
    {"DragThePlatformDown", &Localizations::DragThePlatformDown},
    {"PullOutTheMenu", &Localizations::PullOutTheMenu},
    {"SelectSaveOption", &Localizations::SelectSaveOption},
    {"SelectPlaymode", &Localizations::SelectPlaymode},
    {"TutorialCreateEnding", &Localizations::TutorialCreateEnding},
    {"TutorialChapterStartInvention", &Localizations::TutorialChapterStartInvention},
    {"TutorialChapterStopButton", &Localizations::TutorialChapterStopButton},
    {"TutorialChapterDragCheese", &Localizations::TutorialChapterDragCheese},
    {"TutorialChapterMoveTheCheese", &Localizations::TutorialChapterMoveTheCheese},
    {"GetInventionTutorialTitle", &Localizations::GetInventionTutorialTitle},
    {"GetInventionTutorialSubtitle", &Localizations::GetInventionTutorialSubtitle},
    {"GetInventionTutorialPart1", &Localizations::GetInventionTutorialPart1},
    {"GetInventionTutorialPart2", &Localizations::GetInventionTutorialPart2},
    {"GetInventionTutorialPart3", &Localizations::GetInventionTutorialPart3},
    {"GetInventionTutorialPart4", &Localizations::GetInventionTutorialPart4},
    {"GetDontShowAgainCaption", &Localizations::GetDontShowAgainCaption},
    {"DoNotShowAgainButtonText", &Localizations::DoNotShowAgainButtonText},
    {"GetChapterTitleFields", &Localizations::GetChapterTitleFields},
    {"GetChapterTitleKitchen", &Localizations::GetChapterTitleKitchen},
    {"GetChapterTitleTropic", &Localizations::GetChapterTitleTropic},
    {"GetChapterTitleNursery", &Localizations::GetChapterTitleNursery},
    {"GetChapterTitleNight", &Localizations::GetChapterTitleNight},
    {"GetChapterTitleBackyard", &Localizations::GetChapterTitleBackyard},
    {"GetChapterTitleWinter", &Localizations::GetChapterTitleWinter},
    {"GetChapterTitleFantasy", &Localizations::GetChapterTitleFantasy},
    {"GetLevelCompletedTitle", &Localizations::GetLevelCompletedTitle},
    {"GetCustomLevelCompletedSubTitle", &Localizations::GetCustomLevelCompletedSubTitle},
    {"GetItemUnlockedMessage", &Localizations::GetItemUnlockedMessage},
    {"GetChapterRewardTitle", &Localizations::GetChapterRewardTitle},
    {"GetChapterRewardSubtextBackground", &Localizations::GetChapterRewardSubtextBackground},
    {"GetChapterRewardSubtextRocket", &Localizations::GetChapterRewardSubtextRocket},
    {"NewChapterPresentation", &Localizations::NewChapterPresentation},
    {"GetCrowningCeremonyHeader", &Localizations::GetCrowningCeremonyHeader},
    {"GetCrowningCeremonySubtext1", &Localizations::GetCrowningCeremonySubtext1},
    {"GetCrowningCeremonySubtext2", &Localizations::GetCrowningCeremonySubtext2},
    {"GetStarCeremonySubtext1", &Localizations::GetStarCeremonySubtext1},
    {"GetStarCeremonySubtext2", &Localizations::GetStarCeremonySubtext2},
    {"GetCogwrightIntroduction", &Localizations::GetCogwrightIntroduction},
    {"GetServerErrorMessage", &Localizations::GetServerErrorMessage},
    {"GetNoInternetConnectionMessage", &Localizations::GetNoInternetConnectionMessage},
    {"GetLoadingInventionsMessage", &Localizations::GetLoadingInventionsMessage},
    {"GetUserRegistrationPopupTitle", &Localizations::GetUserRegistrationPopupTitle},
    {"GetUserRegistrationInfoText", &Localizations::GetUserRegistrationInfoText},
    {"GetUserNameFieldLabel", &Localizations::GetUserNameFieldLabel},
    {"GetNoInputInUserNameFieldMessage", &Localizations::GetNoInputInUserNameFieldMessage},
    {"GetFaultyInputInUserNameFieldMessage", &Localizations::GetFaultyInputInUserNameFieldMessage},
    {"GetUserRegistrationFailedUserExistsMessage", &Localizations::GetUserRegistrationFailedUserExistsMessage},
    {"GetUserRegistrationValidationSuccessText", &Localizations::GetUserRegistrationValidationSuccessText},
    {"UserRegistrationHint", &Localizations::UserRegistrationHint},
    {"UserRegistrationButtonLabel", &Localizations::UserRegistrationButtonLabel},
    {"GetRenameUserPopupHeader", &Localizations::GetRenameUserPopupHeader},
    {"GetRenameUserPopupTextfieldLabel", &Localizations::GetRenameUserPopupTextfieldLabel},
    {"GetRenameUserPopupInfoText", &Localizations::GetRenameUserPopupInfoText},
    {"GetMyInventionsTitle", &Localizations::GetMyInventionsTitle},
    {"GetMyInventionSubTitle", &Localizations::GetMyInventionSubTitle},
    {"GetFriendLevelsSubTitle", &Localizations::GetFriendLevelsSubTitle},
    {"GetFriendsListHeader", &Localizations::GetFriendsListHeader},
    {"AddFriendHint", &Localizations::AddFriendHint},
    {"AddFriendButtonLabel", &Localizations::AddFriendButtonLabel},
    {"GetSendFriendRequestHeader", &Localizations::GetSendFriendRequestHeader},
    {"GetFriendRequestUserNameTextFieldLabel", &Localizations::GetFriendRequestUserNameTextFieldLabel},
    {"GetFriendsRequestInfoText", &Localizations::GetFriendsRequestInfoText},
    {"GetFriendRequestFailedFriendAlreadyRequestedMessage",
     &Localizations::GetFriendRequestFailedFriendAlreadyRequestedMessage},
    {"GetFriendRequestFailedFriendDoesNotExistMessage",
     &Localizations::GetFriendRequestFailedFriendDoesNotExistMessage},
    {"GetFriendRequestFailedIsLocalUserMessage", &Localizations::GetFriendRequestFailedIsLocalUserMessage},
    {"GetRecieveFriendRequestHeader", &Localizations::GetRecieveFriendRequestHeader},
    {"GetButtonFriendStatusPendingLabel", &Localizations::GetButtonFriendStatusPendingLabel},
    {"GetButtonFriendStatusDeclinedLabel", &Localizations::GetButtonFriendStatusDeclinedLabel},
    {"GetRemoveFriendConfirmationMessage", &Localizations::GetRemoveFriendConfirmationMessage},
    {"GetFriendsListFullPopupHeader", &Localizations::GetFriendsListFullPopupHeader},
    {"GetFriendsListFullMessage1", &Localizations::GetFriendsListFullMessage1},
    {"GetFriendsListFullMessage2", &Localizations::GetFriendsListFullMessage2},
    {"GetTrashLevelConfirmMessage", &Localizations::GetTrashLevelConfirmMessage},
    {"GetWrongVersionErrorMessage", &Localizations::GetWrongVersionErrorMessage},
    {"GetNewsLetterRegistrationPopupHeader", &Localizations::GetNewsLetterRegistrationPopupHeader},
    {"GetNewsLetterRegistrationPopupTextfieldLabel", &Localizations::GetNewsLetterRegistrationPopupTextfieldLabel},
    {"GetNewsLetterRegistrationError_NoInput", &Localizations::GetNewsLetterRegistrationError_NoInput},
    {"GetNewsLetterRegistrationError_InvalidInput", &Localizations::GetNewsLetterRegistrationError_InvalidInput},
};

using LocalizationsTest = GameTexts;

// Guards against a getter wired to a neighbour's entry. Expected and actual text both come from
// the catalogue, so this says nothing about whether the wording is right; the tests with
// written-out texts do that.
TEST_F(LocalizationsTest, EveryPlainGetterAnswersItsOwnEntryInEveryLanguage) {
    for (Language language : TextCatalogue::TranslatedLanguages()) {
        UseLanguage(language);
        // The language is set once for the whole table, as no getter in it changes the language.
        for (const Getter& getter : PLAIN_GETTERS)
            EXPECT_EQ(getter.get(), TextCatalogue::Text(language, getter.entry))
                << getter.entry << " in " << LanguageName(language);
    }
    // An entry missing from a language is answered in English with a warning, so a gap in the text
    // files shows up here even where the texts compare equal. The message after << is evaluated
    // only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(complaints.empty()) << complaints.front();
}

// A language with no texts at all is a different case from a language that lacks one entry: here
// English answers without a word in the log, while the last test expects a warning.
TEST_F(LocalizationsTest, LanguagesWithoutTextsAnswerInEnglish) {
    for (Language language : {Language::Dutch, Language::ChineseSimplified, Language::ChineseTraditional}) {
        UseLanguage(language);
        // One getter of each kind is compared with a written-out text: a fixed entry, one with a
        // number and one with a name. The fallback has to work on the paths that fill in an
        // argument too.
        EXPECT_EQ(Localizations::ReallyQuitGamePopup(), "Are you sure you want to quit?");
        EXPECT_EQ(Localizations::GetLevelCompletedSubTitle(4), "Level 4 completed");
        EXPECT_EQ(Localizations::GetFriendRequestDeniedMessage("Ada"), "Ada has declined your friend request.");
        // The expected side names English outright, while the getter goes by the language in use.
        // Asking the catalogue for `language` here would not show that the answer is the English
        // one.
        for (const Getter& getter : PLAIN_GETTERS)
            EXPECT_EQ(getter.get(), TextCatalogue::Text(Language::English, getter.entry)) << getter.entry;
    }
    EXPECT_TRUE(complaints.empty()) << "a language without texts is answered in English without notice";
}

// The texts are written out in full, so the check does not lean on the catalogue. It catches a
// language file loaded for the wrong language or characters damaged on the way in, both of which
// would pass a comparison of the catalogue with itself.
TEST_F(LocalizationsTest, TheQuitQuestionReadsAsGivenInAllElevenLanguages) {
    const std::pair<Language, const char*> cases[] = {
        {Language::English, "Are you sure you want to quit?"},
        {Language::Swedish, "Är du säker på att du vill avsluta?"},
        {Language::German, "Wirklich beenden?"},
        {Language::Spanish, "¿Seguro que quieres salir?"},
        {Language::French, "Êtes-vous certain de vouloir quitter ?"},
        {Language::Italian, "Sicuro di voler uscire?"},
        {Language::Portuguese, "Você tem certeza de que quer sair?"},
        {Language::Russian, "Вы точно хотите выйти?"},
        {Language::Korean, "정말로 종료할까요?"},
        {Language::Japanese, "本当に終了しますか？"},
        {Language::Chinese, "你确定你需要退出吗？"},
    };
    // The list of languages is fixed here and not taken from the catalogue, so a language that
    // drops out of the catalogue would answer in English and fail.
    for (const auto& [language, text] : cases) {
        UseLanguage(language);
        EXPECT_EQ(Localizations::ReallyQuitGamePopup(), text) << LanguageName(language);
    }
}

// Word order differs between languages, so an argument cannot simply be added at the front or the
// end: the name opens the Japanese title "ユキのはつめい" and closes the English "The inventions of Ada".
TEST_F(LocalizationsTest, ArgumentsStandWhereEachLanguagePutsThem) {
    struct Case {
        Language language;
        // Holds the call and not its result, because the table is built before any language is
        // set. Wrapping it also lets getters with different argument types share one table.
        std::function<std::string()> get;
        // The whole text, except for Russian, where it is only the beginning.
        std::string expected;
    };
    // Besides ordinary names the table holds the edges. An empty name leaves the blank that
    // followed it, so the text begins with a space. A number keeps its minus sign, and 1234567 is
    // written without separators between the thousands. The text about a sent request uses the
    // name twice, and both places must be filled.
    const Case cases[] = {
        {Language::English, [] { return Localizations::GetFriendRequestDeniedMessage(""); },
         " has declined your friend request."},
        {Language::English, [] { return Localizations::GetFriendPlayedYourInventionText("Ada"); },
         "Ada played your level"},
        {Language::Russian, [] { return Localizations::GetFriendRequestDeniedMessage("Ада"); }, "Игрок Ада"},
        {Language::Russian, [] { return Localizations::GetFriendRequestMessage("Ада"); }, "Игрок Ада"},
        {Language::Spanish, [] { return Localizations::GetFriendRequestMessage("Ana"); },
         "¡Ana quiere compartir sus inventos contigo!"},
        {Language::Japanese, [] { return Localizations::GetFriendsRequestQuestion("ユキ"); },
         "ユキをともだちリストに入れますか？"},
        {Language::Korean, [] { return Localizations::GetFriendsRequestQuestion("민지"); },
         "민지을(를) 친구 목록에 추가하시겠습니까?"},
        {Language::English, [] { return Localizations::GetFriendLevelsTitle("Ada"); }, "The inventions of Ada"},
        {Language::Chinese, [] { return Localizations::GetFriendLevelsTitle("小明"); }, "小明 的发明"},
        {Language::Japanese, [] { return Localizations::GetFriendLevelsTitle("ユキ"); }, "ユキのはつめい"},
        {Language::Korean, [] { return Localizations::GetFriendLevelsTitle("민지"); }, "민지의 발명품"},
        {Language::English, [] { return Localizations::GetFriendsRequestSentInfoText("Ada"); },
         "A friend request has been sent to Ada. When Ada accepts, you will be able to share inventions!"},
        {Language::Korean, [] { return Localizations::GetFriendsRequestSentInfoText("민지"); },
         "민지에게 친구 요청을 보냈습니다. 민지이(가) 수락하면, 발명품을 공유할 수 있게 됩니다!"},
        {Language::English, [] { return Localizations::GetLevelCompletedSubTitle(4); }, "Level 4 completed"},
        {Language::English, [] { return Localizations::GetLevelCompletedSubTitle(-3); }, "Level -3 completed"},
        {Language::English, [] { return Localizations::GetLevelCompletedSubTitle(1234567); },
         "Level 1234567 completed"},
        {Language::Chinese, [] { return Localizations::GetLevelCompletedSubTitle(4); }, "已完成关卡 4"},
        {Language::English, [] { return Localizations::GetFriendsInventionDownloadedMessage(12); },
         "Download Complete! A copy of this invention has been saved to slot 12."},
        // A name that looks like a placeholder is a name, not a place for another.
        {Language::English, [] { return Localizations::GetFriendsRequestSentInfoText("{name}"); },
         "A friend request has been sent to {name}. When {name} accepts, you will be able to share inventions!"},
    };
    for (const Case& c : cases) {
        // Must come before the call on the next line, which reads the language in use.
        UseLanguage(c.language);
        const std::string text = c.get();
        // The Russian rows give just the opening, "Игрок" and the name after it, so only the start
        // is compared. Any other language has to match to the last character.
        if (c.language == Language::Russian)
            EXPECT_TRUE(text.starts_with(c.expected)) << text;
        else
            EXPECT_EQ(text, c.expected) << LanguageName(c.language);
    }
}

// The ending is compared together with the slot number, so the number has to stand directly before
// the closing words or mark. German shows why the mark alone is not enough: a verb follows the
// number there, "12 abgelegt.", and Japanese and Korean attach their ending to the number without
// a blank.
TEST_F(LocalizationsTest, TheSlotStandsRightBeforeEachLanguagesEnding) {
    const std::pair<Language, const char*> endings[] = {
        {Language::English, "12."},
        {Language::French, "12."},
        {Language::Italian, "12."},
        {Language::Portuguese, "12."},
        {Language::Russian, "12."},
        {Language::Spanish, "12."},
        {Language::Swedish, "12!"},
        {Language::German, "12 abgelegt."},
        {Language::Japanese, "12にセーブされました。"},
        {Language::Korean, "12에 저장되었습니다."},
        {Language::Chinese, "12。"},
    };
    for (const auto& [language, ending] : endings) {
        UseLanguage(language);
        // Only the end is compared, so the wording in front of the number can change in a language
        // without touching this table.
        EXPECT_TRUE(Localizations::GetFriendsInventionDownloadedMessage(12).ends_with(ending))
            << LanguageName(language);
    }
}

// Each instruction has two wordings, one for touch and one for the mouse, and the switch decides
// between them at the call. English is checked word for word; for the other languages it is enough
// that the two differ.
TEST_F(LocalizationsTest, TheSwipeInstructionsFollowTheWayTheGameIsWorked) {
    TextChoices::SetTouchEnabled(true);
    EXPECT_EQ(Localizations::GetSwipeInstructionUp(), "Swipe up with two fingers to continue!");
    EXPECT_EQ(Localizations::GetSwipeInstructionLeft(), "Swipe left with two fingers to continue!");
    // The same getters are called again with nothing reloaded in between, so the switch has to act
    // on the very next call.
    TextChoices::SetTouchEnabled(false);
    EXPECT_EQ(Localizations::GetSwipeInstructionUp(), "Click and drag upward to continue!");
    EXPECT_EQ(Localizations::GetSwipeInstructionDown(), "Click and drag downward to continue!");
    EXPECT_EQ(Localizations::GetSwipeInstructionRight(), "Click and drag to the right to continue!");
    EXPECT_EQ(Localizations::GetSwipeInstructionLeft(), "Click and drag to the left to continue!");

    for (Language language : TextCatalogue::TranslatedLanguages()) {
        UseLanguage(language);
        TextChoices::SetTouchEnabled(true);
        // Kept as a copy, because the touch wording can no longer be asked for once the switch is
        // turned on the next line. If a language had one wording for both, the two strings would
        // be equal and the check would fail.
        const std::string touch = Localizations::GetSwipeInstructionDown();
        TextChoices::SetTouchEnabled(false);
        EXPECT_NE(touch, Localizations::GetSwipeInstructionDown()) << LanguageName(language);
    }
}

// Compares the rating window's texts with the edition switch off and on, in each translated
// language. The switch changes three getters: the button loses its text, the header becomes the
// reward's subtext, and the text after rating gets another wording.
TEST_F(LocalizationsTest, TheDodareroEditionGivesAFishAndAsksForNoRating) {
    for (Language language : TextCatalogue::TranslatedLanguages()) {
        UseLanguage(language);
        // Needed in every round and not just the first, because the round before ends with the
        // switch on. Without it `header` and `afterRating` would already hold the edition's texts,
        // and the checks for a difference would fail.
        TextChoices::SetDodareroEdition(false);
        const std::string header = Localizations::GetRateUsWindowHeader();
        const std::string afterRating = Localizations::GetRateUsWindowInfoTextAfterRating();
        EXPECT_FALSE(Localizations::GetRateUsButtonText().empty());

        TextChoices::SetDodareroEdition(true);
        // An empty text is the intended answer here, which is why the ordinary edition's button is
        // first checked to have one.
        EXPECT_EQ(Localizations::GetRateUsButtonText(), "") << LanguageName(language);
        EXPECT_EQ(Localizations::GetRateUsWindowHeader(), Localizations::GetRateUsRewardSubtext());
        // The line above would also hold if the header were the same in both editions; this one
        // shows that the switch really changed it.
        EXPECT_NE(Localizations::GetRateUsWindowHeader(), header);
        EXPECT_NE(Localizations::GetRateUsWindowInfoTextAfterRating(), afterRating);
    }
    // The switch is still on from the last round, so the sentence below is the edition's own
    // wording, now checked in full.
    UseLanguage(Language::English);
    EXPECT_EQ(Localizations::GetRateUsWindowInfoTextAfterRating(),
              "You can find your special gift in the Create! section.");
}

// Two different kinds of sameness: the hint is the same English sentence whatever the language,
// while the two error getters agree with each other but may change with the language.
TEST_F(LocalizationsTest, EntriesThatReadTheSameEverywhere) {
    for (Language language : TextCatalogue::TranslatedLanguages()) {
        UseLanguage(language);
        EXPECT_EQ(Localizations::GetFriendsListHint(), "Press here to add a friend!");
        // Compared getter with getter, so the shared message can be reworded or translated without
        // a change here.
        EXPECT_EQ(Localizations::GetWWWErrorMessage(), Localizations::GetServerErrorMessage());
    }
}

// The language is changed through MenuStripConfig directly, with no clearing or reloading of texts
// between the two reads. A getter that remembered its first answer would still say "Save" at the
// end.
TEST_F(LocalizationsTest, TheNextCallAfterAChangeAnswersInTheNewLanguage) {
    UseLanguage(Language::English);
    // A string of its own, so the later change of language cannot alter what was read before it.
    const std::string before = Localizations::GetSaveButtonText();
    MenuStripConfig::Instance().UpdateGlobalLanguageSetting(Language::German);
    EXPECT_EQ(before, "Save");
    EXPECT_EQ(Localizations::GetSaveButtonText(), "Speichern");
}

// Works on three small files instead of the shipped texts, so that what each language lacks is
// known exactly: German has no menu entry, and neither language has the trash entry.
TEST_F(LocalizationsTest, AnEntryALanguageLacksFallsBackToEnglishWithOneWarning) {
    // Declared in the test so that the files last until its end, while the getters below may still
    // read them.
    testing_support::TempAssets assets;
    assets.Write("Texts/English.yaml", "GetSaveButtonText: Save\nGetMenuButtonText: Menu\n");
    assets.Write("Texts/German.yaml", "GetSaveButtonText: Speichern\n");
    // The two lists go together by position, one selection for each language. Both languages are
    // named here so that German can be the one in use.
    assets.Write("MenuStripConfig.yaml", "supportedLanguages: [English, German]\nlanguageSelections: [true, true]\n");
    engine::Resources::Mount(assets.Root());
    // Texts loaded earlier would otherwise still answer, and the new files would not be seen. It
    // has to follow the mount, so that whatever is loaded next comes from the new place.
    TextCatalogue::Clear();
    UseLanguage(Language::German);

    EXPECT_EQ(Localizations::GetSaveButtonText(), "Speichern");
    // German lacks this entry, so English answers. It is asked for twice on purpose: the second
    // call must give the same text without adding a second warning.
    EXPECT_EQ(Localizations::GetMenuButtonText(), "Menu");
    EXPECT_EQ(Localizations::GetMenuButtonText(), "Menu");
    // Counted before the trash entry is asked for, so that only the menu entry's warning can be in
    // the list. The check is fatal because the next line reads element 0.
    ASSERT_EQ(complaints.size(), 1u);
    EXPECT_NE(complaints[0].find("GetMenuButtonText"), std::string::npos);

    // An entry that even English lacks shows its name, and is an error.
    EXPECT_EQ(Localizations::GetTrashButtonText(), "GetTrashButtonText");
    // The warning about the menu entry is not counted as an error, so the one error comes from the
    // trash entry. Its getter still returns something that can be shown, the entry's name, and not
    // an empty string.
    EXPECT_EQ(engine::Log::ErrorCount(), 1);
}

} // namespace
