/*
 * Gives the game's texts in the language in use, one function to a text. A getter passes a fixed
 * key to a small helper, which asks MenuStripConfig for the language and the TextCatalogue for the
 * words; some first choose between keys by edition or input device, and some then put a name or
 * number into the words. Nothing is kept between calls, so a string already handed out does not
 * follow a later change of language. The keys must match the catalogue's, which is why renaming a
 * function here does not call for a new key.
 */
#include "game/screens/localizations.h"

#include "game/screens/menu_strip_config.h"
#include "game/screens/text_catalogue.h"
#include "game/screens/text_choices.h"

namespace game {
namespace {

/// The entry in the current language. The language is read at every call: it may have changed.
std::string Text(std::string_view entry) {
    // The getters reach the current language through here; only GetFriendsListHint goes to the
    // catalogue by itself.
    return TextCatalogue::Text(MenuStripConfig::Instance().LanguageUsed(), entry);
}

/// The parental gate's instructions speak of fingers or of the mouse, as the game is worked.
std::string Swipe(std::string_view entry) {
    // "GetSwipeInstructionUp" becomes "GetSwipeInstructionUp.touch" or
    // "GetSwipeInstructionUp.mouse". The device is asked at each call, as the language is.
    const std::string key = std::string(entry) + (TextChoices::TouchEnabled() ? ".touch" : ".mouse");
    return Text(key);
}

/// `text` with each `placeholder` replaced by `value`, in one pass: a value that itself holds the
/// placeholder (a player may be called "{name}") is left as it is.
std::string Fill(std::string_view text, std::string_view placeholder, std::string_view value) {
    // `placeholder` must not be empty: an empty one is found at the same place again and again,
    // and the loop would not end.
    std::string result;
    // Enough for a single placeholder; with more of them the string may grow while it is filled.
    result.reserve(text.size() + value.size());
    size_t from = 0;
    // `from` is the first character not yet copied. In "Hi {name}!" with the value "Bo", the
    // placeholder is found at 3, "Hi " and "Bo" are appended, and `from` becomes 9, where the "!"
    // stands. The search runs over `text` and never over `result`.
    for (size_t at = text.find(placeholder); at != std::string_view::npos; at = text.find(placeholder, from)) {
        result.append(text.substr(from, at - from)).append(value);
        from = at + placeholder.size();
    }
    // Copies what follows the last placeholder. A text without any placeholder comes through here
    // whole, as `from` is still 0.
    result.append(text.substr(from));
    return result;
}

} // namespace

// ---- Quitting, progress, settings, the maker page, rating, credits and the parental gate

std::string Localizations::ReallyQuitGamePopup() { return Text("ReallyQuitGamePopup"); }
std::string Localizations::GetResetProgressConfirmMessage() { return Text("GetResetProgressConfirmMessage"); }
std::string Localizations::GetProgressClearedMessage() { return Text("GetProgressClearedMessage"); }
std::string Localizations::ResetButtonInfoText() { return Text("ResetButtonInfoText"); }
std::string Localizations::GetSettingsTitle() { return Text("GetSettingsTitle"); }
// The title of the language grid. LanguageButtonGroup::LocalizeLabel asks for it again after a
// flag is chosen, because the text mesh holds only the string it was last given.
std::string Localizations::GetLanguageSettingTitle() { return Text("GetLanguageSettingTitle"); }
std::string Localizations::GetSettingsFacebookButtonText() { return Text("GetSettingsFacebookButtonText"); }
std::string Localizations::GetSettingsNewsletterText() { return Text("GetSettingsNewsletterText"); }
std::string Localizations::GetSettingsSupportText() { return Text("GetSettingsSupportText"); }
std::string Localizations::GetSettingsPrivacyPolicyText() { return Text("GetSettingsPrivacyPolicyText"); }
std::string Localizations::GetRateUsWindowHeader() {
    // One edition takes its header from the entry that GetRateUsRewardSubtext also returns, so
    // editing that entry changes both places.
    return TextChoices::IsDodareroEdition() ? Text("GetRateUsRewardSubtext") : Text("GetRateUsWindowHeader");
}
// The texts with and without a reward are separate entries; nothing here checks whether a reward
// is due, so the caller picks the function.
std::string Localizations::GetRateUsWindowInfoTextBeforeRatingNoReward() {
    return Text("GetRateUsWindowInfoTextBeforeRatingNoReward");
}
std::string Localizations::GetRateUsWindowInfoTextBeforeRating() { return Text("GetRateUsWindowInfoTextBeforeRating"); }
std::string Localizations::GetRateUsWindowInfoTextAfterRating() {
    // Here the edition picks the key and there is one lookup. The edition's words live in an entry
    // of their own with a suffix, so both entries are needed in the catalogue.
    return Text(TextChoices::IsDodareroEdition() ? "GetRateUsWindowInfoTextAfterRating.dodarero"
                                                 : "GetRateUsWindowInfoTextAfterRating");
}
std::string Localizations::GetRateUsButtonText() {
    // The catalogue is not asked at all in this case. A caller has to be ready for an empty label.
    if (TextChoices::IsDodareroEdition()) return {}; // that edition asks for no rating
    return Text("GetRateUsButtonText");
}
std::string Localizations::GetRateUsRewardHeader() { return Text("GetRateUsRewardHeader"); }
// Also serves as the header in GetRateUsWindowHeader for one edition, so its words have to work in
// both roles.
std::string Localizations::GetRateUsRewardSubtext() { return Text("GetRateUsRewardSubtext"); }
std::string Localizations::GetReviewPopupHeader() { return Text("GetReviewPopupHeader"); }
std::string Localizations::GetReviewPopupText() { return Text("GetReviewPopupText"); }
std::string Localizations::GetLocalizedCreditsHeader() { return Text("GetLocalizedCreditsHeader"); }
std::string Localizations::GetLocalizedTitleConceptAndIdea() { return Text("GetLocalizedTitleConceptAndIdea"); }
std::string Localizations::GetLocalizedMarketingGraphics() { return Text("GetLocalizedMarketingGraphics"); }
std::string Localizations::GetLocalizedTitleGraphics() { return Text("GetLocalizedTitleGraphics"); }
std::string Localizations::GetLocalizedTitleLeadProgrammer() { return Text("GetLocalizedTitleLeadProgrammer"); }
std::string Localizations::GetLocalizedTitleProgrammers() { return Text("GetLocalizedTitleProgrammers"); }
std::string Localizations::GetLocalizedTitleInventionCreators() { return Text("GetLocalizedTitleInventionCreators"); }
std::string Localizations::GetLocalizedTitleSoundDesign() { return Text("GetLocalizedTitleSoundDesign"); }
std::string Localizations::GetLocalizedTitleProducer() { return Text("GetLocalizedTitleProducer"); }
std::string Localizations::GetLocalizedTitlePlatformManager() { return Text("GetLocalizedTitlePlatformManager"); }
// Not to be mixed up with GetCreditsAudioCredits below: the two keys are close in name but are
// separate entries. The same holds for the two functions for special thanks.
std::string Localizations::GetLocalizedTitleAudioCredits() { return Text("GetLocalizedTitleAudioCredits"); }
std::string Localizations::GetLocalizedTitleSpecialThanks() { return Text("GetLocalizedTitleSpecialThanks"); }
std::string Localizations::GetLocalizedTitleTesting() { return Text("GetLocalizedTitleTesting"); }
std::string Localizations::GetCreditsSpecialThanks() { return Text("GetCreditsSpecialThanks"); }
std::string Localizations::GetCreditsAudioCredits() { return Text("GetCreditsAudioCredits"); }
std::string Localizations::GetParentalGateTitle() { return Text("GetParentalGateTitle"); }
// The four directions go through Swipe, so the catalogue needs a ".touch" and a ".mouse" entry for
// each, eight in all. The bare key is never looked up.
std::string Localizations::GetSwipeInstructionUp() { return Swipe("GetSwipeInstructionUp"); }
std::string Localizations::GetSwipeInstructionDown() { return Swipe("GetSwipeInstructionDown"); }
std::string Localizations::GetSwipeInstructionRight() { return Swipe("GetSwipeInstructionRight"); }
std::string Localizations::GetSwipeInstructionLeft() { return Swipe("GetSwipeInstructionLeft"); }
// ---- The invention screen: function menu, saving, hints and warnings

std::string Localizations::GetMenuButtonText() { return Text("GetMenuButtonText"); }
std::string Localizations::GetResetButtonText() { return Text("GetResetButtonText"); }
std::string Localizations::GetNextButtonText() { return Text("GetNextButtonText"); }
std::string Localizations::GetSaveButtonText() { return Text("GetSaveButtonText"); }
std::string Localizations::GetTrashButtonText() { return Text("GetTrashButtonText"); }
std::string Localizations::GetDownloadButtonText() { return Text("GetDownloadButtonText"); }
// Kept apart from GetEditModeButtonText, so that the two labels can differ in a language even
// where they read alike in another. The play labels are split in the same way.
std::string Localizations::GetEditButtonLabelForInventionInfo() { return Text("GetEditButtonLabelForInventionInfo"); }
std::string Localizations::GetPlayButtonLabelForInventionInfo() { return Text("GetPlayButtonLabelForInventionInfo"); }
std::string Localizations::GetEditModeButtonText() { return Text("GetEditModeButtonText"); }
std::string Localizations::GetPlayModeButtonText() { return Text("GetPlayModeButtonText"); }
std::string Localizations::GetSaveAndExitButtonText() { return Text("GetSaveAndExitButtonText"); }
std::string Localizations::GetDontSaveAndExitButtonText() { return Text("GetDontSaveAndExitButtonText"); }
std::string Localizations::GetMenuConfirmMessage() { return Text("GetMenuConfirmMessage"); }
// A different entry from GetTrashLevelConfirmMessage further down; a change to one question leaves
// the other as it was.
std::string Localizations::GetTrashConfirmMessage() { return Text("GetTrashConfirmMessage"); }
std::string Localizations::GetPlayModeConfirmMessage() { return Text("GetPlayModeConfirmMessage"); }
std::string Localizations::GetSaveSlotsFullMessage() { return Text("GetSaveSlotsFullMessage"); }
// Like GetLoadingMessage, a plain string that can be handed to LoadingIndicator::Show, which
// writes it into the text mesh once and does not refresh it.
std::string Localizations::GetSavingMessage() { return Text("GetSavingMessage"); }
std::string Localizations::GetInventionSaveFailedMessage() { return Text("GetInventionSaveFailedMessage"); }
std::string Localizations::GetInventionSavedMessage() { return Text("GetInventionSavedMessage"); }
std::string Localizations::GetFriendsInventionDownloadedMessage(int slot) {
    // The slot is printed as it is given, with nothing added: 3 reads "3" and 0 reads "0". A
    // caller that counts from 0 has to add the one itself. The temporary from Text lives until
    // Fill has returned its own string, so the view into it stays valid.
    return Fill(Text("GetFriendsInventionDownloadedMessage"), "{slot}", std::to_string(slot));
}
std::string Localizations::GetLoadingMessage() { return Text("GetLoadingMessage"); }
std::string Localizations::GetStartButtonHint() { return Text("GetStartButtonHint"); }
std::string Localizations::GetPlayModeButtonHint() { return Text("GetPlayModeButtonHint"); }
std::string Localizations::GetEditModeButtonHint() { return Text("GetEditModeButtonHint"); }
std::string Localizations::GetInventoryTabHint() { return Text("GetInventoryTabHint"); }
std::string Localizations::GetHeroesTabHelpMessage() { return Text("GetHeroesTabHelpMessage"); }
std::string Localizations::GetConsequenceSelectionHint() { return Text("GetConsequenceSelectionHint"); }
std::string Localizations::GetRopeHint() { return Text("GetRopeHint"); }
std::string Localizations::GetBeltHint() { return Text("GetBeltHint"); }
// Some keys carry no "Get", here and among the tutorials. The key repeats the function's name
// exactly, so a prefix added to the string alone would ask for another entry.
std::string Localizations::YouHaveALotOfStuffText() { return Text("YouHaveALotOfStuffText"); }
// ---- Tutorials

std::string Localizations::TutorialSignText() { return Text("TutorialSignText"); }
std::string Localizations::TutorialCreateTitle() { return Text("TutorialCreateTitle"); }
std::string Localizations::TutorialHowToCreate() { return Text("TutorialHowToCreate"); }
std::string Localizations::TutorialClickOnTab() { return Text("TutorialClickOnTab"); }
std::string Localizations::DragTheBall() { return Text("DragTheBall"); }
std::string Localizations::MoveTheBall() { return Text("MoveTheBall"); }
std::string Localizations::DragTheOldLady() { return Text("DragTheOldLady"); }
std::string Localizations::OldLadySelectBall() { return Text("OldLadySelectBall"); }
std::string Localizations::MoveTheOldLady() { return Text("MoveTheOldLady"); }
std::string Localizations::DragThePlatformDown() { return Text("DragThePlatformDown"); }
std::string Localizations::PullOutTheMenu() { return Text("PullOutTheMenu"); }
std::string Localizations::SelectSaveOption() { return Text("SelectSaveOption"); }
std::string Localizations::SelectPlaymode() { return Text("SelectPlaymode"); }
std::string Localizations::TutorialCreateEnding() { return Text("TutorialCreateEnding"); }
std::string Localizations::TutorialChapterStartInvention() { return Text("TutorialChapterStartInvention"); }
std::string Localizations::TutorialChapterStopButton() { return Text("TutorialChapterStopButton"); }
std::string Localizations::TutorialChapterDragCheese() { return Text("TutorialChapterDragCheese"); }
std::string Localizations::TutorialChapterMoveTheCheese() { return Text("TutorialChapterMoveTheCheese"); }
std::string Localizations::GetInventionTutorialTitle() { return Text("GetInventionTutorialTitle"); }
std::string Localizations::GetInventionTutorialSubtitle() { return Text("GetInventionTutorialSubtitle"); }
// Each part is an entry and a function of its own, with no count or list to loop over. A fifth
// part would need a new entry, a new function and a call to it.
std::string Localizations::GetInventionTutorialPart1() { return Text("GetInventionTutorialPart1"); }
std::string Localizations::GetInventionTutorialPart2() { return Text("GetInventionTutorialPart2"); }
std::string Localizations::GetInventionTutorialPart3() { return Text("GetInventionTutorialPart3"); }
std::string Localizations::GetInventionTutorialPart4() { return Text("GetInventionTutorialPart4"); }
// The caption and the button text below are two entries, although their names say nearly the same;
// each has to be translated.
std::string Localizations::GetDontShowAgainCaption() { return Text("GetDontShowAgainCaption"); }
std::string Localizations::DoNotShowAgainButtonText() { return Text("DoNotShowAgainButtonText"); }
// ---- Chapters, level results, rewards and ceremonies

std::string Localizations::GetChapterTitleFields() { return Text("GetChapterTitleFields"); }
// The titles are reached by name and not by chapter number, so the step from a number to the right
// title belongs to the caller, and a new chapter needs its own function.
std::string Localizations::GetChapterTitleKitchen() { return Text("GetChapterTitleKitchen"); }
std::string Localizations::GetChapterTitleTropic() { return Text("GetChapterTitleTropic"); }
std::string Localizations::GetChapterTitleNursery() { return Text("GetChapterTitleNursery"); }
std::string Localizations::GetChapterTitleNight() { return Text("GetChapterTitleNight"); }
std::string Localizations::GetChapterTitleBackyard() { return Text("GetChapterTitleBackyard"); }
std::string Localizations::GetChapterTitleWinter() { return Text("GetChapterTitleWinter"); }
std::string Localizations::GetChapterTitleFantasy() { return Text("GetChapterTitleFantasy"); }
std::string Localizations::GetLevelCompletedTitle() { return Text("GetLevelCompletedTitle"); }
std::string Localizations::GetLevelCompletedSubTitle(int levelIndex) {
    // `levelIndex` goes into the text unchanged, so it has to be the number the player should
    // read: 12 gives "12", and 0 would show as "0".
    return Fill(Text("GetLevelCompletedSubTitle"), "{level}", std::to_string(levelIndex));
}
// Takes no number and fills nothing in: a "{level}" written into this entry would appear on screen
// as it stands.
std::string Localizations::GetCustomLevelCompletedSubTitle() { return Text("GetCustomLevelCompletedSubTitle"); }
std::string Localizations::GetItemUnlockedMessage() { return Text("GetItemUnlockedMessage"); }
std::string Localizations::GetChapterRewardTitle() { return Text("GetChapterRewardTitle"); }
// The two subtexts for chapter rewards differ by the kind of reward. The choice between them is
// made by the caller, as no reward is passed in.
std::string Localizations::GetChapterRewardSubtextBackground() { return Text("GetChapterRewardSubtextBackground"); }
std::string Localizations::GetChapterRewardSubtextRocket() { return Text("GetChapterRewardSubtextRocket"); }
std::string Localizations::NewChapterPresentation() { return Text("NewChapterPresentation"); }
std::string Localizations::GetCrowningCeremonyHeader() { return Text("GetCrowningCeremonyHeader"); }
// The subtexts of a ceremony come as two separate strings, with no line break or blank added for
// joining them.
std::string Localizations::GetCrowningCeremonySubtext1() { return Text("GetCrowningCeremonySubtext1"); }
std::string Localizations::GetCrowningCeremonySubtext2() { return Text("GetCrowningCeremonySubtext2"); }
std::string Localizations::GetStarCeremonySubtext1() { return Text("GetStarCeremonySubtext1"); }
std::string Localizations::GetStarCeremonySubtext2() { return Text("GetStarCeremonySubtext2"); }
std::string Localizations::GetCogwrightIntroduction() { return Text("GetCogwrightIntroduction"); }
// ---- Friends, sharing and the newsletter

std::string Localizations::GetServerErrorMessage() { return Text("GetServerErrorMessage"); }
// Has no key of its own and returns the server message, so the two errors read alike in every
// language. Giving them different words takes a new entry and a lookup of it here.
std::string Localizations::GetWWWErrorMessage() { return GetServerErrorMessage(); }
std::string Localizations::GetNoInternetConnectionMessage() { return Text("GetNoInternetConnectionMessage"); }
std::string Localizations::GetLoadingInventionsMessage() { return Text("GetLoadingInventionsMessage"); }
std::string Localizations::GetUserRegistrationPopupTitle() { return Text("GetUserRegistrationPopupTitle"); }
std::string Localizations::GetUserRegistrationInfoText() { return Text("GetUserRegistrationInfoText"); }
std::string Localizations::GetUserNameFieldLabel() { return Text("GetUserNameFieldLabel"); }
// Missing input and faulty input have separate messages. The input itself is not seen here, so the
// caller must have checked it before choosing.
std::string Localizations::GetNoInputInUserNameFieldMessage() { return Text("GetNoInputInUserNameFieldMessage"); }
std::string Localizations::GetFaultyInputInUserNameFieldMessage() {
    return Text("GetFaultyInputInUserNameFieldMessage");
}
std::string Localizations::GetUserRegistrationFailedUserExistsMessage() {
    return Text("GetUserRegistrationFailedUserExistsMessage");
}
std::string Localizations::GetUserRegistrationValidationSuccessText() {
    return Text("GetUserRegistrationValidationSuccessText");
}
std::string Localizations::UserRegistrationHint() { return Text("UserRegistrationHint"); }
std::string Localizations::UserRegistrationButtonLabel() { return Text("UserRegistrationButtonLabel"); }
std::string Localizations::GetRenameUserPopupHeader() { return Text("GetRenameUserPopupHeader"); }
std::string Localizations::GetRenameUserPopupTextfieldLabel() { return Text("GetRenameUserPopupTextfieldLabel"); }
std::string Localizations::GetRenameUserPopupInfoText() { return Text("GetRenameUserPopupInfoText"); }
std::string Localizations::GetMyInventionsTitle() { return Text("GetMyInventionsTitle"); }
std::string Localizations::GetMyInventionSubTitle() { return Text("GetMyInventionSubTitle"); }
std::string Localizations::GetFriendLevelsTitle(std::string_view friendName) {
    // The name is put in as it is, without trimming or shortening. An empty name removes the
    // placeholder and leaves the words around it, blanks included. The view needs to last only for
    // the call, because the result is a string of its own.
    return Fill(Text("GetFriendLevelsTitle"), "{name}", friendName);
}
std::string Localizations::GetFriendLevelsSubTitle() { return Text("GetFriendLevelsSubTitle"); }
std::string Localizations::GetFriendsListHeader() { return Text("GetFriendsListHeader"); }
// Passes English outright in place of the language in use, so this hint stays the same after a
// flag is chosen. Going through Text would look the key up in the player's language instead.
std::string Localizations::GetFriendsListHint() { return TextCatalogue::Text(Language::English, ENGLISH_EVERYWHERE); }
std::string Localizations::AddFriendHint() { return Text("AddFriendHint"); }
std::string Localizations::AddFriendButtonLabel() { return Text("AddFriendButtonLabel"); }
std::string Localizations::GetSendFriendRequestHeader() { return Text("GetSendFriendRequestHeader"); }
std::string Localizations::GetFriendRequestUserNameTextFieldLabel() {
    return Text("GetFriendRequestUserNameTextFieldLabel");
}
std::string Localizations::GetFriendsRequestInfoText() { return Text("GetFriendsRequestInfoText"); }
std::string Localizations::GetFriendsRequestSentInfoText(std::string_view friendName) {
    // The placeholder has to be written "{name}" in every translation of the entry: any other
    // spelling is not found, and then the text is shown with its braces and without the friend's
    // name.
    return Fill(Text("GetFriendsRequestSentInfoText"), "{name}", friendName);
}
// This and the next two functions give one message for each reason a request may fail. No error
// code is taken, so turning a reply into the right message is the caller's part.
std::string Localizations::GetFriendRequestFailedFriendAlreadyRequestedMessage() {
    return Text("GetFriendRequestFailedFriendAlreadyRequestedMessage");
}
std::string Localizations::GetFriendRequestFailedFriendDoesNotExistMessage() {
    return Text("GetFriendRequestFailedFriendDoesNotExistMessage");
}
std::string Localizations::GetFriendRequestFailedIsLocalUserMessage() {
    return Text("GetFriendRequestFailedIsLocalUserMessage");
}
// The key is spelled just as the function is, and the lookup depends on that spelling: changing
// the string takes the same change in the catalogue.
std::string Localizations::GetRecieveFriendRequestHeader() { return Text("GetRecieveFriendRequestHeader"); }
std::string Localizations::GetFriendRequestMessage(std::string_view userName) {
    // The parameter is called `userName` here, yet the placeholder is still "{name}", as in the
    // texts that take a friend's name. Translations therefore use one placeholder for both.
    return Fill(Text("GetFriendRequestMessage"), "{name}", userName);
}
std::string Localizations::GetFriendsRequestQuestion(std::string_view userName) {
    // An entry apart from GetFriendRequestMessage, with its own "{name}" to fill; a caller that
    // shows both passes the name to each.
    return Fill(Text("GetFriendsRequestQuestion"), "{name}", userName);
}
std::string Localizations::GetFriendRequestDeniedMessage(std::string_view friendName) {
    return Fill(Text("GetFriendRequestDeniedMessage"), "{name}", friendName);
}
std::string Localizations::GetButtonFriendStatusPendingLabel() { return Text("GetButtonFriendStatusPendingLabel"); }
std::string Localizations::GetButtonFriendStatusDeclinedLabel() { return Text("GetButtonFriendStatusDeclinedLabel"); }
std::string Localizations::GetRemoveFriendConfirmationMessage() { return Text("GetRemoveFriendConfirmationMessage"); }
std::string Localizations::GetFriendsListFullPopupHeader() { return Text("GetFriendsListFullPopupHeader"); }
// The two messages are returned one by one, and placing or joining them is up to the caller.
std::string Localizations::GetFriendsListFullMessage1() { return Text("GetFriendsListFullMessage1"); }
std::string Localizations::GetFriendsListFullMessage2() { return Text("GetFriendsListFullMessage2"); }
std::string Localizations::GetFriendPlayedYourInventionText(std::string_view friendName) {
    return Fill(Text("GetFriendPlayedYourInventionText"), "{name}", friendName);
}
std::string Localizations::GetTrashLevelConfirmMessage() { return Text("GetTrashLevelConfirmMessage"); }
std::string Localizations::GetWrongVersionErrorMessage() { return Text("GetWrongVersionErrorMessage"); }
// These keys write "NewsLetter" with a capital L, while GetSettingsNewsletterText has a small one.
// Each string has to keep the spelling of its own entry.
std::string Localizations::GetNewsLetterRegistrationPopupHeader() {
    return Text("GetNewsLetterRegistrationPopupHeader");
}
std::string Localizations::GetNewsLetterRegistrationPopupTextfieldLabel() {
    return Text("GetNewsLetterRegistrationPopupTextfieldLabel");
}
// Split like the user name messages: one text for an empty field and one for input that was
// refused, with the check made before the call.
std::string Localizations::GetNewsLetterRegistrationError_NoInput() {
    return Text("GetNewsLetterRegistrationError_NoInput");
}
std::string Localizations::GetNewsLetterRegistrationError_InvalidInput() {
    return Text("GetNewsLetterRegistrationError_InvalidInput");
}

} // namespace game
