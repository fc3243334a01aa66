// The newsletter sign-up through the real input path: only addresses of the right form are taken; a taken
// one goes to the sync manager, which sends it again at later openings of the side menu until the server
// has it.
#include "game/online/newsletter_registration_popup.h"
#include "game/screens/localizations.h"
#include "online_popups_fixture.h"

namespace game::testing {
namespace {

class NewsletterRegistrationPopupTest : public OnlinePopupsTest {
protected:
    NewsletterRegistrationPopup* Open() {
        NewsletterRegistrationPopup* popup = NewsletterRegistrationPopup::Show();
        WaitUntilOpen(popup);
        return popup;
    }
};

TEST_F(NewsletterRegistrationPopupTest, OnlyAddressesOfTheRightFormAreTaken) {
    NewsletterRegistrationPopup* popup = Open();
    EXPECT_EQ(NewsletterRegistrationPopup::Show(), popup);
    struct Case {
        const char* address;
        bool taken;
    };
    const Case cases[] = {{"", false},
                          {"ann.smith", false},
                          {"ann@tin", false},
                          {"ann@tin.toyshop", false},
                          {"ann@tin.t", false},
                          {"ann@@tin.shop", false},
                          {"ann@.shop", false},
                          {"an n@tin.shop", false},
                          {"ann@tin.sh0p", false},
                          {"Ann.Smith+news@Tin-Toys.co.UK", true},
                          {"bob_42@example.shop", true}};
    for (const Case& c : cases) {
        popup->emailTextField->SetDefaultText(c.address);
        EXPECT_EQ(popup->ValidateEmailAddress(c.address), c.taken) << c.address;
        const std::string error = ErrorOf(popup->emailTextField.Get());
        if (c.taken)
            EXPECT_TRUE(error.empty()) << c.address;
        else
            EXPECT_EQ(error, *c.address ? Localizations::GetNewsLetterRegistrationError_InvalidInput()
                                        : Localizations::GetNewsLetterRegistrationError_NoInput())
                << c.address;
    }
    EXPECT_EQ(Manager().emailAddresses,
              (std::vector<std::string>{"Ann.Smith+news@Tin-Toys.co.UK", "bob_42@example.shop"}));
}

TEST_F(NewsletterRegistrationPopupTest, ATakenAddressIsSentUntilTheServerHasIt) {
    server.Answer("add_to_mail_list.php", "[error]5[/error]");
    NewsletterRegistrationPopup* popup = Open();
    TypeInto(popup->emailTextField.Get(), "ann@tin-toys.shop");
    Tap(popup->confirmButton.Get());
    EXPECT_TRUE(popup->emailTextField->validationTrue->IsActiveSelf())
        << ErrorOf(popup->emailTextField.Get()) << " / " << popup->emailTextField->currentInput;
    ASSERT_TRUE(RunUntil([&] { return server.Count("add_to_mail_list.php") == 1; }));
    EXPECT_EQ(server.Seen("add_to_mail_list.php")[0].form.at("address"), "ann@tin-toys.shop");
    ASSERT_TRUE(RunUntil([] { return !NewsletterRegistrationPopup::instance; })); // closes by itself
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Manager().emailAddresses, std::vector<std::string>{"ann@tin-toys.shop"});

    // The same address again, while it waits, is neither stored nor sent twice.
    Manager().RegisterEmail("ann@tin-toys.shop");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server.Count("add_to_mail_list.php"), 1u);

    // A later opening of the side menu tries again; "0" is the server's word for an address it has.
    server.Answer("add_to_mail_list.php", "[error]0[/error]");
    Manager().RetryFailedEmailRegistrations();
    ASSERT_TRUE(RunUntil([&] { return Manager().emailAddresses.empty(); }));
    EXPECT_EQ(server.Count("add_to_mail_list.php"), 2u);
}

} // namespace
} // namespace game::testing
