#pragma once
/// Every text that the player sees, in the current language of `MenuStripConfig`.
///
///     label.SetText(Localizations::GetSaveButtonText());
///     title.SetText(Localizations::GetFriendLevelsTitle(friendName));
///
/// Each getter is named after the place that shows its text, and answers in the language that is
/// current at the call: a text handed out earlier keeps its language, so whoever keeps a text on
/// screen builds it again on `MenuStripConfig::onLanguageChanged`. Languages without texts of their own
/// answer in English. A getter with an argument puts it where the language wants it, with nothing
/// added around it; an empty name leaves just the rest of the sentence.
///
/// The texts themselves are data (`TextCatalogue`); only the choice among them is here.

#include <string>
#include <string_view>

namespace game {

class Localizations {
public:
    Localizations() = delete;

    /// The entry that reads the same in every language.
    static constexpr std::string_view ENGLISH_EVERYWHERE = "GetFriendsListHint";

    // ---- Quitting, progress, settings, the maker page, rating, credits and the parental gate

    static std::string ReallyQuitGamePopup();
    static std::string GetResetProgressConfirmMessage();
    static std::string GetProgressClearedMessage();
    static std::string ResetButtonInfoText();
    static std::string GetSettingsTitle();
    static std::string GetLanguageSettingTitle();
    static std::string GetSettingsFacebookButtonText();
    static std::string GetSettingsNewsletterText();
    static std::string GetSettingsSupportText();
    static std::string GetSettingsPrivacyPolicyText();
    /// In the DODARERO edition, the same text as `GetRateUsRewardSubtext`.
    static std::string GetRateUsWindowHeader();
    static std::string GetRateUsWindowInfoTextBeforeRatingNoReward();
    static std::string GetRateUsWindowInfoTextBeforeRating();
    /// The DODARERO edition has its own wording.
    static std::string GetRateUsWindowInfoTextAfterRating();
    /// Empty in the DODARERO edition.
    static std::string GetRateUsButtonText();
    static std::string GetRateUsRewardHeader();
    static std::string GetRateUsRewardSubtext();
    static std::string GetReviewPopupHeader();
    static std::string GetReviewPopupText();
    static std::string GetLocalizedCreditsHeader();
    static std::string GetLocalizedTitleConceptAndIdea();
    static std::string GetLocalizedMarketingGraphics();
    static std::string GetLocalizedTitleGraphics();
    static std::string GetLocalizedTitleLeadProgrammer();
    static std::string GetLocalizedTitleProgrammers();
    static std::string GetLocalizedTitleInventionCreators();
    static std::string GetLocalizedTitleSoundDesign();
    static std::string GetLocalizedTitleProducer();
    static std::string GetLocalizedTitlePlatformManager();
    static std::string GetLocalizedTitleAudioCredits();
    static std::string GetLocalizedTitleSpecialThanks();
    static std::string GetLocalizedTitleTesting();
    /// One sentence.
    static std::string GetCreditsSpecialThanks();
    /// Four lines, each ended but the last by CR LF.
    static std::string GetCreditsAudioCredits();
    static std::string GetParentalGateTitle();
    /// The four swipe instructions have a touch and a mouse wording.
    static std::string GetSwipeInstructionUp();
    static std::string GetSwipeInstructionDown();
    static std::string GetSwipeInstructionRight();
    static std::string GetSwipeInstructionLeft();

    // ---- The invention screen: function menu, saving, hints and warnings

    static std::string GetMenuButtonText();
    static std::string GetResetButtonText();
    static std::string GetNextButtonText();
    static std::string GetSaveButtonText();
    static std::string GetTrashButtonText();
    static std::string GetDownloadButtonText();
    static std::string GetEditButtonLabelForInventionInfo();
    static std::string GetPlayButtonLabelForInventionInfo();
    static std::string GetEditModeButtonText();
    static std::string GetPlayModeButtonText();
    static std::string GetSaveAndExitButtonText();
    static std::string GetDontSaveAndExitButtonText();
    static std::string GetMenuConfirmMessage();
    static std::string GetTrashConfirmMessage();
    static std::string GetPlayModeConfirmMessage();
    static std::string GetSaveSlotsFullMessage();
    static std::string GetSavingMessage();
    /// A slot file that could not be written.
    static std::string GetInventionSaveFailedMessage();
    static std::string GetInventionSavedMessage();
    /// `slot` in plain decimal digits.
    static std::string GetFriendsInventionDownloadedMessage(int slot);
    static std::string GetLoadingMessage();
    static std::string GetStartButtonHint();
    static std::string GetPlayModeButtonHint();
    static std::string GetEditModeButtonHint();
    static std::string GetInventoryTabHint();
    static std::string GetHeroesTabHelpMessage();
    static std::string GetConsequenceSelectionHint();
    static std::string GetRopeHint();
    static std::string GetBeltHint();
    static std::string YouHaveALotOfStuffText();

    // ---- Tutorials

    static std::string TutorialSignText();
    static std::string TutorialCreateTitle();
    static std::string TutorialHowToCreate();
    static std::string TutorialClickOnTab();
    static std::string DragTheBall();
    static std::string MoveTheBall();
    static std::string DragTheOldLady();
    static std::string OldLadySelectBall();
    static std::string MoveTheOldLady();
    static std::string DragThePlatformDown();
    static std::string PullOutTheMenu();
    static std::string SelectSaveOption();
    static std::string SelectPlaymode();
    static std::string TutorialCreateEnding();
    static std::string TutorialChapterStartInvention();
    static std::string TutorialChapterStopButton();
    static std::string TutorialChapterDragCheese();
    static std::string TutorialChapterMoveTheCheese();
    static std::string GetInventionTutorialTitle();
    static std::string GetInventionTutorialSubtitle();
    static std::string GetInventionTutorialPart1();
    static std::string GetInventionTutorialPart2();
    static std::string GetInventionTutorialPart3();
    static std::string GetInventionTutorialPart4();
    static std::string GetDontShowAgainCaption();
    static std::string DoNotShowAgainButtonText();

    // ---- Chapters, level results, rewards and ceremonies

    static std::string GetChapterTitleFields();
    static std::string GetChapterTitleKitchen();
    static std::string GetChapterTitleTropic();
    static std::string GetChapterTitleNursery();
    static std::string GetChapterTitleNight();
    static std::string GetChapterTitleBackyard();
    static std::string GetChapterTitleWinter();
    static std::string GetChapterTitleFantasy();
    static std::string GetLevelCompletedTitle();
    /// `levelIndex`, the level's number in its chapter, in plain decimal digits.
    static std::string GetLevelCompletedSubTitle(int levelIndex);
    static std::string GetCustomLevelCompletedSubTitle();
    static std::string GetItemUnlockedMessage();
    static std::string GetChapterRewardTitle();
    static std::string GetChapterRewardSubtextBackground();
    static std::string GetChapterRewardSubtextRocket();
    static std::string NewChapterPresentation();
    static std::string GetCrowningCeremonyHeader();
    static std::string GetCrowningCeremonySubtext1();
    static std::string GetCrowningCeremonySubtext2();
    static std::string GetStarCeremonySubtext1();
    static std::string GetStarCeremonySubtext2();
    static std::string GetCogwrightIntroduction();

    // ---- Friends, sharing and the newsletter

    static std::string GetServerErrorMessage();
    /// The same text as `GetServerErrorMessage`.
    static std::string GetWWWErrorMessage();
    static std::string GetNoInternetConnectionMessage();
    static std::string GetLoadingInventionsMessage();
    static std::string GetUserRegistrationPopupTitle();
    static std::string GetUserRegistrationInfoText();
    static std::string GetUserNameFieldLabel();
    static std::string GetNoInputInUserNameFieldMessage();
    static std::string GetFaultyInputInUserNameFieldMessage();
    static std::string GetUserRegistrationFailedUserExistsMessage();
    static std::string GetUserRegistrationValidationSuccessText();
    static std::string UserRegistrationHint();
    static std::string UserRegistrationButtonLabel();
    static std::string GetRenameUserPopupHeader();
    static std::string GetRenameUserPopupTextfieldLabel();
    static std::string GetRenameUserPopupInfoText();
    static std::string GetMyInventionsTitle();
    static std::string GetMyInventionSubTitle();
    static std::string GetFriendLevelsTitle(std::string_view friendName);
    static std::string GetFriendLevelsSubTitle();
    static std::string GetFriendsListHeader();
    /// English in every language.
    static std::string GetFriendsListHint();
    static std::string AddFriendHint();
    static std::string AddFriendButtonLabel();
    static std::string GetSendFriendRequestHeader();
    static std::string GetFriendRequestUserNameTextFieldLabel();
    static std::string GetFriendsRequestInfoText();
    /// The name stands in it twice.
    static std::string GetFriendsRequestSentInfoText(std::string_view friendName);
    static std::string GetFriendRequestFailedFriendAlreadyRequestedMessage();
    static std::string GetFriendRequestFailedFriendDoesNotExistMessage();
    static std::string GetFriendRequestFailedIsLocalUserMessage();
    static std::string GetRecieveFriendRequestHeader();
    static std::string GetFriendRequestMessage(std::string_view userName);
    static std::string GetFriendsRequestQuestion(std::string_view userName);
    static std::string GetFriendRequestDeniedMessage(std::string_view friendName);
    static std::string GetButtonFriendStatusPendingLabel();
    static std::string GetButtonFriendStatusDeclinedLabel();
    static std::string GetRemoveFriendConfirmationMessage();
    static std::string GetFriendsListFullPopupHeader();
    static std::string GetFriendsListFullMessage1();
    static std::string GetFriendsListFullMessage2();
    static std::string GetFriendPlayedYourInventionText(std::string_view friendName);
    static std::string GetTrashLevelConfirmMessage();
    static std::string GetWrongVersionErrorMessage();
    static std::string GetNewsLetterRegistrationPopupHeader();
    static std::string GetNewsLetterRegistrationPopupTextfieldLabel();
    static std::string GetNewsLetterRegistrationError_NoInput();
    static std::string GetNewsLetterRegistrationError_InvalidInput();
};

} // namespace game
