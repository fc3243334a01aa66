#include "gallery.h"

#include "drive_engine.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/screenshot.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "game/app/game_start.h"
#include "game/app/scene_transition_manager.h"
#include "game/editor/hint_type.h"
#include "game/editor/menu_hint.h"
#include "game/editor/tutorial.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/online/custom_level_info_popup.h"
#include "game/online/friend_request_popup.h"
#include "game/online/friends_list_full_popup.h"
#include "game/online/incoming_friend_request_popup.h"
#include "game/online/newsletter_registration_popup.h"
#include "game/online/rename_user_popup.h"
#include "game/online/user_registration_popup.h"
#include "game/progress/blue_print.h"
#include "game/screens/create_invention_tutorial.h"
#include "game/screens/event_message.h"
#include "game/screens/exit_invention_popup.h"
#include "game/screens/fade_master.h"
#include "game/screens/fade_master_fade_plane.h"
#include "game/screens/language.h"
#include "game/screens/loading_indicator.h"
#include "game/screens/localizations.h"
#include "game/screens/menu_strip_config.h"
#include "game/screens/message_popup.h"
#include "game/screens/parental_gate.h"
#include "game/screens/tutorial_message_popup.h"
#include "game/screens/tutorial_popup.h"
#include "game/screens/yes_no_popup.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace drive {
namespace {

using namespace engine;

constexpr int COLUMNS = 6;
constexpr int ROWS = 4;
constexpr double CELL = 3.4;         // world units a part gets on a sheet, its label included
constexpr double LABEL_HEIGHT = 0.5; // world units under each part
constexpr double OUTLINE_WIDTH = 0.04;
const Color OUTLINE_COLOR = Color::Hex(0x19e05a); // what bodies collide with
const Color TRIGGER_COLOR = Color::Hex(0x3f8fe8); // what only senses: touch areas, reaches of effects
constexpr int CIRCLE_POINTS = 40;

/// Part templates: everything directly under "Parts/" but the shared pieces, whose names start with "_".
/// Deeper templates ("Parts/BathingBall/Art") are pieces of one part.
std::vector<std::string> PartNames() {
    std::vector<std::string> names;
    for (const std::string& name : Resources::List("Parts/", ResourceKind::Data)) {
        const std::string leaf = name.substr(name.rfind('/') + 1);
        if (!leaf.starts_with('_') && name.rfind('/') == std::string_view("Parts/").size() - 1) names.push_back(name);
    }
    return names;
}

SceneObject& SheetCamera() {
    SceneObject& object = SceneObject::Create("GalleryCamera");
    object.transform().SetPosition({COLUMNS * CELL / 2, -ROWS * CELL / 2, -100});
    Camera& camera = object.AddComponent<Camera>();
    camera.projection = ProjectionKind::Orthographic;
    camera.orthographicSize = ROWS * CELL / 2;
    camera.nearClip = 0.05;
    camera.farClip = 1000;
    camera.backgroundColor = Color::Hex(0xe8d6b4);
    return object;
}

/// A line loop in the x-y plane through `local` points of `collider`'s object.
void Outline(const Collider& collider, const std::vector<Vec3>& local) {
    SceneObject& object = SceneObject::Create("Outline");
    auto& line = object.AddComponent<LineRenderer>();
    line.loop = true;
    line.startWidth = line.endWidth = OUTLINE_WIDTH;
    line.startColor = line.endColor = collider.isTrigger ? TRIGGER_COLOR : OUTLINE_COLOR;
    line.sortingOrder = 30000;
    for (const Vec3& p : local) line.positions.push_back(collider.transform().TransformPoint(p));
}

std::vector<Vec3> Circle(const Vec3& center, double radius, double stretch = 0, int axis = 1) {
    std::vector<Vec3> points;
    for (int i = 0; i < CIRCLE_POINTS; ++i) {
        const double a = 2 * math::PI * i / CIRCLE_POINTS;
        Vec3 p = center + Vec3(std::cos(a), std::sin(a), 0) * radius;
        // A capsule is a circle pulled apart along its axis.
        if (axis == 0) p.x += (std::cos(a) >= 0 ? 1 : -1) * stretch;
        if (axis == 1) p.y += (std::sin(a) >= 0 ? 1 : -1) * stretch;
        points.push_back(p);
    }
    return points;
}

/// The outline of a mesh as seen from the camera: the convex hull of its points in the x-y plane (a part's
/// mesh is a shape pushed straight back in depth, so its hull is its face).
std::vector<Vec3> FaceHull(const std::vector<Vec3>& points) {
    std::vector<Vec3> sorted = points;
    std::sort(sorted.begin(), sorted.end(),
              [](const Vec3& a, const Vec3& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    const auto turn = [](const Vec3& o, const Vec3& a, const Vec3& b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    std::vector<Vec3> hull;
    for (int pass = 0; pass < 2; ++pass) { // the lower chain left to right, then the upper one back
        const size_t start = hull.size();
        for (const Vec3& p : sorted) {
            while (hull.size() >= start + 2 && turn(hull[hull.size() - 2], hull.back(), p) <= 0) hull.pop_back();
            hull.emplace_back(p.x, p.y, 0);
        }
        hull.pop_back(); // each chain's last point starts the other
        std::reverse(sorted.begin(), sorted.end());
    }
    return hull;
}

void OutlineColliders(const SceneObject& part) {
    for (Collider* collider : part.GetComponentsInChildren<Collider>()) {
        if (!collider->IsEnabled()) continue;
        if (auto* box = dynamic_cast<BoxCollider*>(collider)) {
            const Vec3 h = box->size * 0.5, c = box->center;
            Outline(*box,
                    {c + Vec3(-h.x, -h.y, 0), c + Vec3(h.x, -h.y, 0), c + Vec3(h.x, h.y, 0), c + Vec3(-h.x, h.y, 0)});
        } else if (auto* sphere = dynamic_cast<SphereCollider*>(collider)) {
            Outline(*sphere, Circle(sphere->center, sphere->radius));
        } else if (auto* capsule = dynamic_cast<CapsuleCollider*>(collider)) {
            const double stretch = std::max(0.0, capsule->height / 2 - capsule->radius);
            Outline(*capsule, Circle(capsule->center, capsule->radius, stretch, capsule->direction));
        } else if (auto* mesh = dynamic_cast<MeshCollider*>(collider); mesh && mesh->vertices.size() >= 3) {
            Outline(*mesh, FaceHull(mesh->vertices));
        } else {
            // Anything else by its box in the world.
            const Bounds b = collider->WorldBounds();
            SceneObject& object = SceneObject::Create("Outline");
            auto& line = object.AddComponent<LineRenderer>();
            line.loop = true;
            line.startWidth = line.endWidth = OUTLINE_WIDTH;
            line.startColor = line.endColor = collider->isTrigger ? TRIGGER_COLOR : OUTLINE_COLOR;
            line.sortingOrder = 30000;
            line.positions = {
                {b.min.x, b.min.y, 0}, {b.max.x, b.min.y, 0}, {b.max.x, b.max.y, 0}, {b.min.x, b.max.y, 0}};
        }
    }
}

/// Places a part in its cell, scaled down if its art is larger than the cell.
void PlaceInCell(SceneObject& part, int cell) {
    const Vec3 center((cell % COLUMNS + 0.5) * CELL, -(cell / COLUMNS + 0.5) * CELL + LABEL_HEIGHT / 2, 0);
    Bounds bounds;
    for (Renderer* renderer : part.GetComponentsInChildren<Renderer>()) bounds.Encapsulate(renderer->WorldBounds());
    if (bounds.IsEmpty()) bounds = Bounds::FromCenterSize(part.transform().Position(), Vec3(1));
    const double room = CELL - LABEL_HEIGHT - 0.3;
    const double largest = std::max(bounds.Size().x, bounds.Size().y);
    const double shrink = largest > room ? room / largest : 1.0;
    part.transform().SetLocalScale(part.transform().LocalScale() * shrink);
    const Vec3 offset = part.transform().Position() - bounds.Center() * 1.0;
    part.transform().SetPosition(center + offset * shrink);
}

void Label(const std::string& name, int cell) {
    SceneObject& object = SceneObject::Create("Label");
    object.transform().SetPosition({(cell % COLUMNS + 0.5) * CELL, -(cell / COLUMNS + 1) * CELL + LABEL_HEIGHT, 0});
    auto& text = object.AddComponent<TextMesh>();
    text.text = name.substr(name.rfind('/') + 1);
    text.anchor = TextAnchor::MiddleCenter;
    text.fontSize = 30;
    text.characterSize = 0.07f;
    text.color = Color::Hex(0x3b2a24);
    text.sortingOrder = 30000;
}

void ClearWorld(Engine& engine) {
    for (SceneObject* root : std::vector<SceneObject*>(engine.world().Roots())) SceneObject::Destroy(root);
    engine.RunFrame();
}

int PartSheets(DriveEngine& drive, const std::filesystem::path& folder) {
    Engine& engine = drive.Engine();
    const std::vector<std::string> parts = PartNames();
    const int perSheet = COLUMNS * ROWS;
    int written = 0;
    for (size_t first = 0; first < parts.size(); first += perSheet) {
        const int sheet = int(first / perSheet) + 1;
        for (bool colliders : {false, true}) {
            ClearWorld(engine);
            SheetCamera();
            for (size_t i = first; i < std::min(parts.size(), first + perSheet); ++i) {
                const int cell = int(i - first);
                SceneObject* part = Templates::Instantiate(parts[i]);
                if (!part) continue;
                // A blueprint in a level is a show (a gift box, the level dimmed); here it is pictured by
                // the card that the show brings in.
                if (auto* bluePrint = part->GetComponent<game::BluePrint>()) {
                    bluePrint->SetEnabled(false);
                    bluePrint->LayCard();
                }
                PlaceInCell(*part, cell);
                if (colliders) OutlineColliders(*part);
                Label(parts[i], cell);
            }
            engine.RunFrame();
            const std::string file = fmt::format("parts{}-{}.png", colliders ? "-colliders" : "", sheet);
            written += Screenshot::Save(folder / file) ? 1 : 0;
        }
    }
    return written;
}

int ScenePictures(DriveEngine& drive, const std::filesystem::path& folder) {
    Engine& engine = drive.Engine();
    int written = 0;
    std::vector<std::string> names;
    for (const std::string& resource : Resources::List("Scenes/", ResourceKind::Data))
        names.push_back(resource.substr(std::string("Scenes/").size()));
    // The way in goes last: the first scene starts the game and the logo moves on to the chapters by
    // itself, and either would carry the scenes pictured after them away.
    std::stable_partition(names.begin(), names.end(),
                          [](const std::string& name) { return name != game::FIRST_SCENE && name != "Logo"; });
    for (const std::string& name : names) {
        engine.world().Scenes().Load(name);
        engine.RunSeconds(1.0); // let openings and fades settle
        std::string file = name;
        std::replace(file.begin(), file.end(), '/', '-');
        written += Screenshot::Save(folder / ("scene-" + file + ".png")) ? 1 : 0;
    }
    return written;
}

/// A camera like the menus': flat, 384 units half high, 200 before the scene.
SceneObject& MenuCamera() {
    SceneObject& object = SceneObject::Create("GalleryCamera");
    object.SetTag("MainCamera");
    object.transform().SetPosition({0, 0, -200});
    Camera& camera = object.AddComponent<Camera>();
    camera.projection = ProjectionKind::Orthographic;
    camera.orthographicSize = 384;
    camera.nearClip = 0.05;
    camera.farClip = 1000;
    return object;
}

/// Every popup and notice, each over the first menu scene there is (or a bare menu camera), in the
/// player's language.
int PopupPictures(DriveEngine& drive, const std::filesystem::path& folder) {
    using namespace game;
    Engine& engine = drive.Engine();
    const std::pair<const char*, std::function<void()>> shown[] = {
        {"YesNoPopup", [] { YesNoPopup::Open(Localizations::ReallyQuitGamePopup()); }},
        {"BigYesNoPopup", [] { YesNoPopup::OpenBigPopup(Localizations::GetResetProgressConfirmMessage()); }},
        {"MessagePopup", [] { MessagePopup::Open(Localizations::GetSaveSlotsFullMessage()); }},
        {"ExitInventionPopup", [] { ExitInventionPopup::Open(Localizations::GetMenuConfirmMessage()); }},
        {"LoadingIndicator", [] { LoadingIndicator::Show(Localizations::GetLoadingMessage()); }},
        {"EventMessage", [] { EventMessage::Show(EventMessageType::ProgressCleared); }},
        {"ParentalGateMessageBox",
         [] { engine::SceneObject::Create("ParentalGate").AddComponent<ParentalGate>().TryEnter(); }},
        {"CreateIconRewardPopup", [] { engine::Templates::Instantiate("GUI/CreateIconRewardPopup"); }},
        {"ParentalGateTest", [] { engine::Templates::Instantiate("GUI/ParentalGateTest"); }},
        {"CustomLevelInfoPopup", [] { CustomLevelInfoPopup::Open(nullptr, "1"); }},
        {"RenameUserPopup", [] { RenameUserPopup::Show(); }},
        {"UserRegistrationPopup", [] { UserRegistrationPopup::Show(); }},
        {"FriendRequestPopup", [] { FriendRequestPopup::Show(); }},
        {"IncomingFriendRequestPopup", [] { IncomingFriendRequestPopup::Show("BOB", 2); }},
        {"FriendsListFullPopup", [] { FriendsListFullPopup::Show("BOB, CY, DOT"); }},
        {"NewsletterRegistrationPopup", [] { NewsletterRegistrationPopup::Show(); }},
    };
    int written = 0;
    for (const auto& [name, open] : shown) {
        ClearWorld(engine);
        if (engine.world().Scenes().Exists("ChapterSelectMenu")) {
            engine.world().Scenes().Load("ChapterSelectMenu");
            engine.RunSeconds(1.0);
        }
        if (!Camera::Main()) MenuCamera();
        open();
        engine.RunSeconds(1.2); // grown in, and the notice risen a little
        written += Screenshot::Save(folder / fmt::format("popup-{}.png", name)) ? 1 : 0;
    }
    return written;
}

/// The editor's tutorial popups over the level on screen, each taken away again after its picture.
int TutorialPictures(Engine& engine, const std::filesystem::path& folder) {
    using namespace game;
    const std::pair<const char*, std::function<engine::SceneObject*()>> shown[] = {
        {"TutorialPopup-Rope",
         [] {
             TutorialPopup::Open(TutorialType::Rope);
             return TutorialPopup::instance ? &TutorialPopup::instance->object() : nullptr;
         }},
        {"TutorialPopup-Belt",
         [] {
             TutorialPopup::Open(TutorialType::Belt);
             return TutorialPopup::instance ? &TutorialPopup::instance->object() : nullptr;
         }},
        {"TutorialMessagePopup",
         [] {
             auto* popup =
                 TutorialMessagePopup::Open(Localizations::TutorialHowToCreate(), Localizations::TutorialCreateTitle());
             return popup ? &popup->object() : nullptr;
         }},
        {"TutorialPopupBig",
         [] {
             auto* popup = CreateInventionTutorial::Open();
             return popup ? &popup->object() : nullptr;
         }},
    };
    int written = 0;
    for (const auto& [name, open] : shown) {
        engine::SceneObject* popup = open();
        engine.RunSeconds(1.2);
        written += Screenshot::Save(folder / fmt::format("popup-{}.png", name)) ? 1 : 0;
        // The big tutorial's later pages, each as its next button turns to it.
        if (auto* pages = popup ? popup->GetComponent<CreateInventionTutorial>() : nullptr)
            for (size_t page = 1; page < pages->tutorialStages.size(); ++page) {
                pages->GoToNextStage();
                engine.RunSeconds(0.5);
                written += Screenshot::Save(folder / fmt::format("popup-{}-{}.png", name, page + 1)) ? 1 : 0;
            }
        if (popup) engine::SceneObject::Destroy(popup);
        for (const auto& plane : FadeMaster::FadePlanes())
            if (plane) engine::SceneObject::Destroy(&plane->object());
        engine.RunFrame();
    }
    return written;
}

/// Every hint bubble's words, a page of them at a time, each bubble beside a point of a grid over the
/// fields of the first chapter, so that their fit in the sign can be seen side by side.
int HintPictures(Engine& engine, const std::filesystem::path& folder) {
    using namespace game;
    ClearWorld(engine);
    Templates::Instantiate("Editor/LevelCamera");
    Templates::Instantiate("EnvironmentParts/BgHills");
    engine.RunFrame();
    const std::string texts[] = {
        Localizations::TutorialChapterStartInvention(),
        Localizations::TutorialChapterStopButton(),
        Localizations::TutorialChapterDragCheese(),
        Localizations::TutorialChapterMoveTheCheese(),
        Localizations::TutorialClickOnTab(),
        Localizations::DragTheBall(),
        Localizations::MoveTheBall(),
        Localizations::DragTheOldLady(),
        Localizations::OldLadySelectBall(),
        Localizations::MoveTheOldLady(),
        Localizations::DragThePlatformDown(),
        Localizations::PullOutTheMenu(),
        Localizations::SelectSaveOption(),
        Localizations::SelectPlaymode(),
        Localizations::GetStartButtonHint(),
        Localizations::GetPlayModeButtonHint(),
        Localizations::GetEditModeButtonHint(),
        Localizations::GetInventoryTabHint(),
        Localizations::GetFriendsListHint(),
        Localizations::GetMyInventionSubTitle(),
        Localizations::UserRegistrationHint(),
        Localizations::AddFriendHint(),
    };
    // Viewport points the bubbles stand beside: two columns of four rows.
    constexpr double COLUMNS_AT[] = {0.0, 0.44}, ROWS_AT[] = {0.6, 0.4, 0.2, 0.0};
    constexpr size_t PER_PAGE = std::size(COLUMNS_AT) * std::size(ROWS_AT);
    const Camera* camera = Camera::Main();
    if (!camera) {
        Log::Error("drive gallery: the level camera is not the main camera");
        return 0;
    }
    int written = 0;
    for (size_t first = 0; first < std::size(texts); first += PER_PAGE) {
        std::vector<Ref<SceneObject>> shown;
        for (size_t i = first; i < std::min(std::size(texts), first + PER_PAGE); ++i) {
            const size_t place = i - first;
            const Vec3 at =
                camera->ViewportToWorldPoint({COLUMNS_AT[place / std::size(ROWS_AT)],
                                              ROWS_AT[place % std::size(ROWS_AT)], -camera->transform().Position().z});
            SceneObject* hint =
                Tutorial::MakeHint(texts[i], HintDirectionType::downleft, HintType::tutorialBallPlacementIntroduction);
            MenuHint* bubble = hint ? hint->GetComponent<MenuHint>() : nullptr;
            if (!bubble) {
                Log::Error("drive gallery: no hint bubble for \"{}\"", texts[i]);
                continue;
            }
            bubble->positionOfObjectInWorldSpace = at;
            shown.emplace_back(hint);
        }
        engine.RunSeconds(0.6); // faded in
        written += Screenshot::Save(folder / fmt::format("hints-{}.png", first / PER_PAGE + 1)) ? 1 : 0;
        for (const Ref<SceneObject>& hint : shown)
            if (hint) SceneObject::Destroy(hint.Get());
        engine.RunFrame();
    }
    return written;
}

/// Every story level as the player first sees it, the game booted as it starts; then the result of a
/// won level over the last of them.
int LevelPictures(DriveEngine& drive, const std::filesystem::path& folder) {
    using namespace game;
    Engine& engine = drive.Engine();
    StartGame(engine);
    engine.RunSeconds(8); // the logo and the way into the chapter screen
    SceneTransitionManager& flow = SceneTransitionManager::Instance();
    const auto arrive = [&] {
        for (int i = 0; i < 600 && (flow.IsTransitioning() || engine.world().Scenes().HasPending()); ++i)
            engine.RunFrame();
        engine.RunSeconds(1.5); // the camera's opening and the consequence bubbles
    };
    int written = 0;
    for (const std::string& resource : Resources::List("Scenes/Level", ResourceKind::Text)) {
        const std::string name = resource.substr(std::string("Scenes/").size());
        int chapter = 0, level = 0;
        if (std::sscanf(name.c_str(), "Level%2d_%2d", &chapter, &level) != 2) continue;
        flow.GoToLevel(chapter, level);
        arrive();
        written += Screenshot::Save(folder / fmt::format("level-{}.png", name)) ? 1 : 0;
    }
    if (written > 0) written += TutorialPictures(engine, folder);
    if (written > 0) {
        InventionController::StartInvention();
        GameEventManager::ThrowGoalAchivedEvent(nullptr);
        engine.RunSeconds(6); // the result's delay, its rise and its stars
        written += Screenshot::Save(folder / "popup-LevelResultPopup.png") ? 1 : 0;
        InventionController::StopInvention();
    }
    return written;
}

} // namespace

bool RunGallery(const std::filesystem::path& folder, const std::string& language,
                const std::filesystem::path& dataFolder, const glm::ivec2& windowSize) {
    std::optional<game::Language> chosen;
    if (!language.empty()) {
        chosen = game::LanguageFromName(language);
        if (!chosen) {
            Log::Error("drive gallery: '{}' is no language", language);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        Log::Error("drive gallery: cannot make {}: {}", folder.string(), error.message());
        return false;
    }
    int parts = 0, scenes = 0, popups = 0, levels = 0;
    {
        DriveEngine drive(dataFolder);
        drive.Engine().render().SetWindowSize(windowSize);
        if (!drive.Engine().render().OpenWindow()) return false;
        if (chosen) game::MenuStripConfig::Instance().UpdateGlobalLanguageSetting(*chosen); // stored for the levels
        parts = PartSheets(drive, folder);
        scenes = ScenePictures(drive, folder);
        popups = PopupPictures(drive, folder);
        popups += HintPictures(drive.Engine(), folder);
    }
    {
        // The levels in a game of their own, started as the player starts it.
        DriveEngine drive(dataFolder);
        drive.Engine().render().SetWindowSize(windowSize);
        if (!drive.Engine().render().OpenWindow()) return false;
        levels = LevelPictures(drive, folder);
    }
    Log::Info("drive gallery: {} part sheets, {} scenes, {} popups and {} level pictures in {}", parts, scenes, popups,
              levels, folder.string());
    return true;
}

} // namespace drive
