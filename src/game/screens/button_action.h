#pragma once

namespace game {

/// What a button of the maker page does once the parental gate lets it.
enum class ButtonAction {
    GoToFaceBook = 0, // the maker's home page
    GoToSupportPage = 1,
    GoToNewsletterRegistration = 2,
    GoToPrivacyPolicyPage = 3,
    None = 4,
};

} // namespace game
