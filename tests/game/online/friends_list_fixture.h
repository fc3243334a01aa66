#pragma once
// The my-inventions screen with its friends list, in the real game against the scripted server: friends
// stored before the screen opens, the list found once it has started, and taps, holds and drags through
// the real pointer.

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "game/app/nrbf_list.h"
#include "game/app/preferences_helper.h"
#include "game/app/scene_transition_manager.h"
#include "game/online/local_user_data.h"
#include "game/online/user_button.h"
#include "game/online/user_button_data.h"
#include "game/online/user_list.h"
#include "online_fixture.h"

#include <string>
#include <vector>

namespace game::testing {

class FriendsListTest : public OnlineTest {
protected:
    static constexpr double SCREEN_HEIGHT = 720;

    void SetUp() override {
        OnlineTest::SetUp();
        server.Answer("get_all_friend_status.php", "");
        server.Answer("get_all_my_friend_status.php", "");
        server.Answer("get_invention_creation_dates.php", "");
        server.Answer("get_username_by_id.php", "[name]ANN[/name][crown]0[/crown]");
    }

    /// Friends as the list stores them, before the screen opens.
    static void StoreFriends(const std::vector<UserButtonData>& friends) {
        PreferencesHelper::SaveObject(NrbfList<UserButtonData>{friends}, UserList::FRIENDS_LIST_PP_KEY);
    }
    static std::vector<UserButtonData> StoredFriends() {
        auto stored = PreferencesHelper::LoadObject<NrbfList<UserButtonData>>(UserList::FRIENDS_LIST_PP_KEY);
        return stored ? stored->items : std::vector<UserButtonData>{};
    }
    static std::vector<UserButtonData> AcceptedFriends(int count, int firstId = 100) {
        std::vector<UserButtonData> friends;
        for (int i = 0; i < count; ++i)
            friends.push_back(UserButtonData::GetAcceptedFriend("FRIEND" + std::to_string(i), firstId + i, 0));
        return friends;
    }

    /// Opens the my-inventions screen and waits until its list has started.
    void EnterScreen() {
        SceneTransitionManager::Instance().GoToScene(SceneTransitionManager::CUSTOM_LEVELS_SCENE,
                                                     GameState::CustomLevelsMenu);
        ASSERT_TRUE(RunUntil([] {
            return UserList::instance && UserList::instance->HasStarted() && UserList::instance->localUser &&
                   !SceneTransitionManager::Instance().IsTransitioning();
        }));
        game->RunFrames(3);
    }
    UserList& List() { return *UserList::instance; }

    /// The middle of an object's collider on the screen, in pixels from the top left.
    static engine::Vec2 OnScreen(const engine::SceneObject& object) {
        const auto* collider = object.GetComponent<engine::Collider>();
        const engine::Vec3 world = collider ? collider->WorldBounds().Center() : object.transform().Position();
        const engine::Vec3 at = engine::Camera::Main()->WorldToScreenPoint(world);
        return {at.x, SCREEN_HEIGHT - at.y};
    }
    void Click(engine::Vec2 at) {
        input->PointerDown(at.x, at.y);
        game->RunFrame();
        input->PointerUp(at.x, at.y);
        game->RunFrames(2);
    }
    static engine::Vec2 OnScreen(const engine::Component& component) { return OnScreen(component.object()); }
    void Click(const engine::SceneObject& object) { Click(OnScreen(object)); }
    void Click(const engine::Component& component) { Click(component.object()); }
    /// A finger that rests on a point for `seconds`, then lifts.
    void Hold(engine::Vec2 at, double seconds) {
        input->PointerDown(at.x, at.y);
        game->RunSeconds(seconds);
        input->PointerUp(at.x, at.y);
        game->RunFrame();
    }
    void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 20, bool lift = true) {
        input->PointerDown(from.x, from.y);
        game->RunFrame();
        for (int i = 1; i <= frames; ++i) {
            input->PointerMove(from.x + (to.x - from.x) * i / frames, from.y + (to.y - from.y) * i / frames);
            game->RunFrame();
        }
        if (lift) {
            input->PointerUp(to.x, to.y);
            game->RunFrames(2);
        }
    }

    /// Flicks the list up `times`, from the middle of its column, and lets it come to rest.
    void ScrollUp(int times) {
        const engine::Vec2 middle = OnScreen(List().object());
        for (int i = 0; i < times; ++i) Drag({middle.x, middle.y + 200}, {middle.x, middle.y - 200}, 10);
        game->RunSeconds(2);
    }
    /// The words of an entry's child texts ("Active/Status", "Active/UserName").
    static std::string TextOf(const UserButton& entry, std::string_view child) {
        const engine::Transform* group = entry.transform().Find(child);
        if (!group) return "<none>";
        const auto* mesh = group->object().GetComponentInChildren<engine::TextMesh>(true);
        return mesh ? mesh->text : "<none>";
    }
    static bool AddButtonEnabled() {
        const auto* collider = UserList::instance->addFriendButton->GetComponent<engine::Collider>();
        return collider->IsEnabled() && UserList::instance->addFriendButtonActive->IsActiveSelf() &&
               !UserList::instance->addFriendButtonInactive->IsActiveSelf();
    }
    double ScrollY() const { return UserList::instance->scrollingParent->transform().LocalPosition().y; }
};

} // namespace game::testing
