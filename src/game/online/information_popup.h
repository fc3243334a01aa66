#pragma once
/// The maker's announcement on the chapter screen: a picture in a frame with a close button. It waits out of
/// view until the downloader brings a new picture, then opens as soon as nothing else is going on (no other
/// popup, no new chapter being presented, no crowning, the side menu shut, no scene change). Closing it
/// records the announcement, so that it is not shown again; leaving the screen while it shows records
/// nothing, and it comes again on the next visit.
///
/// The object of the scene counts as an open popup only while it shows.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/routine.h"
#include "game/screens/popup_window.h"

#include <memory>

namespace engine {
class SceneObject;
class SpriteRenderer;
class Texture;
} // namespace engine

namespace game {

class InformationPopup : public PopupWindow {
public:
    void Describe(engine::Fields& fields) override;

    /// The picture is fitted inside this box, in the popup's units (screen points of the 1280 x 720 screen).
    static constexpr engine::Vec2 PICTURE_BOX{820, 480};

    engine::Ref<engine::SceneObject> closeButton;
    engine::Ref<engine::SpriteRenderer> informationImageRenderer;
    engine::Vec3 hiddenPosition{0, -15, -10000};
    engine::Vec3 openPosition{0, -15, -90};
    engine::Vec3 buttonPunchScale{0.3, 0.3, 0};
    bool isOpen = false;

    void OnDownloadedNewInformation(std::shared_ptr<engine::Texture> texture);
    /// Nothing else is going on on the screen.
    static bool NoCurrentEvents();
    void Open();
    void Close();

protected:
    void Awake() override;
    void Start() override;
    void OnBeganTouch(const GenericTouch& touch, int fingerId) override;
    void OnDestroy() override;

private:
    engine::Routine WaitAndOpen();
    void SetCloseButtonLive(bool live);

    engine::Vec3 _openScale{1};
};

} // namespace game
