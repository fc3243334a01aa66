// The invention text: writing the current scene's parts as one line of tagged text, and reading it back.
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "engine/storage/preferences.h"
#include "game/app/background_manager.h"
#include "game/app/scene_transition_manager.h"
#include "game/editor/item_rotation.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/invention/invention_part_capabilities.h"
#include "game/invention/storage_control.h"
#include "game/parts/balloons/bag.h"
#include "game/parts/balloons/balloon.h"
#include "game/parts/devices/cookoo_clock.h"
#include "game/parts/devices/timer_clock.h"
#include "game/parts/drives/belt.h"
#include "game/parts/drives/belt_connector.h"
#include "game/parts/fire/dynamite_timer.h"
#include "game/parts/goals/invention_star.h"
#include "game/parts/ropes/attach_point.h"
#include "game/parts/ropes/rope.h"
#include "game/parts/ropes/rope_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>
#include <stdexcept>

namespace game {

using engine::Log;
using engine::SceneObject;
using engine::Transform;
using engine::Vec3;

namespace {

/// The speeds a loaded cuckoo clock may have: a top-speed clock (1.0) comes back a step slower.
constexpr float MIN_LOADED_CLOCK_SPEED = 0.1f, MAX_LOADED_CLOCK_SPEED = 0.9f;

/// Why one item of a text could not be made.
struct ItemError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Where the built-in level texts are: "Scenes/" + the level's name.
constexpr std::string_view LEVEL_TEXT_PATH = "Scenes/";
// A friend's text is read in bounded time whatever it holds: an item section longer than this is no
// invention anyone made (the largest levels are a few kilobytes).
constexpr size_t MAX_TEXT_LENGTH = 4 << 20;
// No invention holds more parts than this: every part that the tray offers, all together, are about 300.
// The rest of a longer text is not read, so that a friend's text cannot keep the game loading for minutes.
constexpr int MAX_ITEMS = 500;
// A loaded part lies this close to the level, units: the level is 30 wide and a part leaves play 63.2
// from its middle, while the physics cannot hold a body a million units out.
constexpr double MAX_COORDINATE = 10000;
// A part is at most this many times its own size.
constexpr double MAX_SCALE = 100;

/// Replaces every `what`, left to right, in one pass over the text (a friend's text may hold millions).
void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    // An empty `what` is found at each position without moving `from` on, so the loop below would
    // not end.
    if (what.empty()) return;
    size_t at = text.find(what);
    // With no match the text keeps its own buffer, and nothing is allocated or copied.
    if (at == std::string::npos) return;
    std::string out;
    out.reserve(text.size());
    size_t from = 0;
    // The search goes on behind the match in the old text, so inserted text is not searched again:
    // "aaa" with "aa" replaced by "b" gives "ba".
    for (; at != std::string::npos; at = text.find(what, from)) {
        out.append(text, from, at - from).append(with);
        from = at + what.size();
    }
    // The tail behind the last match. `text` is replaced after this last read from it.
    out.append(text, from, std::string::npos);
    text = std::move(out);
}

// Works on a copy and leaves the caller's text alone; GetItemCount counts tags by how much shorter
// the result is.
std::string Without(std::string_view text, std::string_view what) {
    std::string s(text);
    ReplaceAll(s, what, "");
    return s;
}

std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    // A blank text ends here, so the search for the last character below is sure to find one.
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// Gives at least one piece: "" yields one empty piece and "a," yields "a" and "". Callers may
// therefore read `pieces[0]` unchecked. The pieces are views into `s`, whose text must outlive
// them.
std::vector<std::string_view> Split(std::string_view s, char at) {
    std::vector<std::string_view> pieces;
    for (size_t start = 0;;) {
        const size_t comma = s.find(at, start);
        pieces.push_back(s.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) return pieces;
        start = comma + 1;
    }
}

std::optional<int> ParseInt(std::string_view s) {
    s = Trim(s);
    // `std::from_chars` takes a leading minus but no plus.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole text must be the number: "12a" stops before its end and "99999999999" is out of
    // range for an int, so both give none instead of a partial value.
    if (s.empty() || error != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

// Follows the rules of ParseInt, and does not depend on the machine's locale. `std::from_chars`
// also reads "inf" and "nan", so a caller that needs a finite number must check for that itself.
std::optional<float> ParseFloat(std::string_view s) {
    s = Trim(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    float value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || error != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

/// A single in the general format: at most 7 significant digits, no trailing zeros, an exponent with
/// a sign and two digits from 10 000 000 and below 0.0001. Never "-0".
std::string Single(double value) {
    const float f = float(value);
    // Catches minus zero too, as it compares equal to 0, and a double so small that it becomes 0
    // as a float.
    if (f == 0) return "0";
    return fmt::format("{:.7G}", f);
}

/// An Euler angle to the hundredth, in [0, 360): so 359.999 is "0.00", never "360.00".
std::string Angle(double degrees) {
    // `std::fmod` keeps the sign of its input, so -90 stays -90 here and the next line turns it
    // into 270.
    double d = std::fmod(degrees, 360.0);
    if (d < 0) d += 360;
    // Tests the rounded hundredths, since the format below rounds too: 359.999 becomes 36000
    // hundredths and so 0, while 359.99 becomes 35999 and stays.
    if (std::round(d * 100) >= 36000) d = 0;
    std::string s = fmt::format("{:.2f}", d);
    // Minus zero passes both steps above and would print with its sign, so that one pose could be
    // written as two different texts.
    return s == "-0.00" ? "0.00" : s;
}

std::string Vector(const Vec3& v) { return "(" + Single(v.x) + "," + Single(v.y) + "," + Single(v.z) + ")"; }
// The blanks after the commas do no harm when read back: ParseFloat trims each piece, so
// ParseVector3FromString takes this form and the one of Vector alike.
std::string EulerVector(const Vec3& v) { return "(" + Angle(v.x) + ", " + Angle(v.y) + ", " + Angle(v.z) + ")"; }

std::string Tagged(std::string_view start, std::string_view value, std::string_view end) {
    return std::string(start) + std::string(value) + std::string(end);
}

/// A part's name names its template: letters, digits and underscores only, so that nothing in a text can
/// reach another kind of resource or the base templates.
bool IsPartName(std::string_view name) {
    // Also refuses the empty name that GetStringInsideTagsFromString returns for an absent tag.
    if (name.empty() || name.front() == '_') return false;
    // A slash or a dot fails here, so a name such as "../Fish" cannot leave the folder it is
    // appended to. The cast is needed because `std::isalnum` is undefined for a negative char.
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
}

} // namespace

// ---- writing

std::string StorageControl::SaveItems(std::string_view preferencesKey, const StarterItems& starterItems,
                                      bool* written) {
    // The text is complete before the file is touched, and it is logged below even when the write
    // failed.
    std::string text = GetItemsSaveStringWithoutSaving(starterItems);
    const bool ok = SaveStringToDisc(preferencesKey, text);
    Log::Info("SAVE LEVEL! {}", text);
    if (written) *written = ok;
    return text;
}

// This list defines the item index. The indices in "[D]", "[AP]", "[RO]" and "[ABC]" are positions
// in it, not child numbers: with the children Fish, an unfinished rope and Wheel, Wheel has index
// 1 and not 2. It is built anew for the items and for each belt and rope, so the children of the
// root must not change while a save is being written.
std::vector<Transform*> StorageControl::SavedChildren() {
    std::vector<Transform*> saved;
    Transform* root = InventionController::inventionPartsParent();
    // Without a parts root a save still holds the starter section and the background, with no
    // items before them.
    if (!root) return saved;
    for (size_t i = 0; i < root->ChildCount(); ++i) {
        Transform& child = root->Child(i);
        // A destroyed object can still hang under the root. Writing it would bring it back on the
        // next load.
        if (child.object().IsDestroyed()) continue;
        // Looks through the whole tree of the child, as GetSetID does, so each item in the list
        // has an id to write. Reading refuses an item without one.
        if (!child.object().GetComponentInChildren<InventionPart>(true)) {
            Log::Warn("Quillomar: {} under the parts root is no part and is not saved", child.object().Name());
            continue;
        }
        // A rope still being drawn, or one that lost an end, ties nothing: it is not saved.
        if (const Rope* rope = child.object().GetComponent<Rope>(); rope && !rope->HasBothEnds()) continue;
        // Nor is a belt that lost a wheel: it would name some other part's wheel when read again.
        if (const Belt* belt = child.object().GetComponent<Belt>(); belt && !belt->HasBothConnections()) continue;
        saved.push_back(&child);
    }
    return saved;
}

int StorageControl::SavedIndexOf(const std::vector<Transform*>& saved, const Transform& t) {
    // An attach point or a wheel usually sits below the part that owns it, so a descendant counts
    // as its saved ancestor.
    for (size_t i = 0; i < saved.size(); ++i)
        if (saved[i] == &t || t.IsChildOf(*saved[i])) return int(i);
    return -1;
}

// Items come first, then starter parts, then the background. The readers find each section by its
// tags.
std::string StorageControl::GetItemsSaveStringWithoutSaving(const StarterItems& starterItems) {
    std::string text;
    // Items are numbered as they are written, which is also the order in which they load again.
    const std::vector<Transform*> saved = SavedChildren();
    for (size_t i = 0; i < saved.size(); ++i)
        text += ParseItemToString(*saved[i], int(i), ProduceAdditionalInfoString(*saved[i], int(i)));
    return text + ParseStarterItemsToString(starterItems) + ParseBackgroundToString();
}

std::string StorageControl::ProduceAdditionalInfoString(Transform& t, int i) {
    // The order fixes the bytes of the text, which keeps equal scenes equal when compared. Reading
    // looks up each piece by its own tag and does not depend on the order.
    return GetSetID(t) + GetPossibleConsequenceConnection(t) + GetPossibleBeltConnections(t, i) +
           GetPossibleFlipping(t) + GetPossibleBalloonOrBagSize(t) + GetPossibleInteriorRotation(t) +
           GetPossibleAttachPoint(t, i) + GetPossibleRopeConnections(t) + GetPossibleClockTime(t) +
           GetPossibleTimerClockTime(t) + GetPossibleDynamiteTimerTime(t) + GetPossibleGiftContent(t);
}

std::string StorageControl::GetSetID(Transform& t) {
    // Takes the first part component of the tree, the same choice that GetOrAddInventionPart makes
    // on loading, so the id returns to the component it came from.
    InventionPart* first = t.object().GetComponentInChildren<InventionPart>(true);
    return first ? Tagged(ID_START, std::to_string(first->GetId()), ID_END) : std::string();
}

std::string StorageControl::GetPossibleConsequenceConnection(Transform& t) {
    InventionPart* own = t.object().GetComponent<InventionPart>();
    if (!own || !own->isConsequenceCharacter || !own->pickedConsequence ||
        t.object().GetComponentInChildren<InventionStar>(true) || own->isUnpickChooseAbleConsequenceCharacter)
        return {};
    // Writes the id of the chosen part and not its item index. The link thus survives a change in
    // the order of items, provided that the ids are restored, which AddStorageId does. A choice
    // whose part is no longer found writes nothing.
    InventionPart* consequence = InventionController::GetInventionPart(*own->pickedConsequence);
    return consequence ? Tagged(ADDITIONAL_INFO_CONSEQUENCE_START, std::to_string(consequence->GetId()),
                                ADDITIONAL_INFO_CONSEQUENCE_END)
                       : std::string();
}

std::string StorageControl::GetPossibleBeltConnections(Transform& t, int i) {
    const Belt* belt = t.object().GetComponent<Belt>();
    // The same test as in SavedChildren; it also guards the use of both wheels below.
    if (!belt || !belt->HasBothConnections()) return {};
    const std::vector<Transform*> saved = SavedChildren();
    const std::array<SceneObject*, 2> wheels = belt->GetConnections();
    const std::array<BeltConnector*, 2> connectors = belt->GetBeltConnections();
    std::string extras;
    // One tagged group per wheel. A belt saved as item 4, with wheel 0 of item 1 and wheel 1 of
    // item 2, gives "[ABC]:4,1,0:[ABC][ABC]:4,2,1:[ABC]".
    for (size_t k = 0; k < 2; ++k)
        extras += fmt::format("{}{},{},{}{}", ADDITIONAL_INFO_BELTCOMPONENT_START, i,
                              std::max(0, SavedIndexOf(saved, wheels[k]->transform())),
                              connectors[k] ? connectors[k]->interiorId : 0, ADDITIONAL_INFO_BELTCOMPONENT_END);
    return extras;
}

std::string StorageControl::GetPossibleFlipping(Transform& t) {
    InventionPart* own = t.object().GetComponent<InventionPart>();
    if (!own) return {};
    const InventionPartCapabilities* caps = own->GetInventionPartCapabilitys();
    std::string extras;
    // Written for a part that can flip even while it is not flipped. AddPossibleFlipping needs
    // both words, so "(Flippable)" by itself loads unflipped.
    if (caps && caps->isFlippable) extras += FLIPPABLE;
    if (own->isFlipped) extras += FLIPPED;
    return extras;
}

std::string StorageControl::GetPossibleBalloonOrBagSize(Transform& t) {
    // Balloon comes before bag here and in AddPossibleBalloonOrBagSize. Both must keep the same
    // order, or a tree that holds both kinds would get its size back on the other one.
    if (const Balloon* balloon = t.object().GetComponentInChildren<Balloon>(true))
        return Tagged(ADDITIONAL_INFO_BALLOON_OR_BAG_SIZE_START, Single(balloon->Size()),
                      ADDITIONAL_INFO_BALLOON_OR_BAG_SIZE_END);
    if (const Bag* bag = t.object().GetComponentInChildren<Bag>(true))
        return Tagged(ADDITIONAL_INFO_BALLOON_OR_BAG_SIZE_START, Single(bag->Size()),
                      ADDITIONAL_INFO_BALLOON_OR_BAG_SIZE_END);
    return {};
}

std::string StorageControl::GetPossibleInteriorRotation(Transform& t) {
    InventionPart* own = t.object().GetComponent<InventionPart>();
    if (!own) return {};
    const InventionPartCapabilities* caps = own->GetInventionPartCapabilitys();
    ItemRotation* ring = own->GetItemRotationScript();
    // A part that cannot flip writes no turn, even when it has a rotation ring.
    if (!ring || !caps || !caps->isFlippable) return {};
    return Tagged(INTERIOR_ROTATION_START, EulerVector(ring->GetInteriorRotation()), INTERIOR_ROTATION_END);
}

std::string StorageControl::GetPossibleAttachPoint(Transform& t, int i) {
    // The item's own index: a rope saved after it names it so (ropes left loose are not written, so this
    // is the written index, not the child's).
    if (!t.object().GetComponentInChildren<AttachPoint>(true)) return {};
    // One index serves the whole part, however many attach points it has; each point's own
    // `identifier` tells them apart.
    return Tagged(ATTACHPOINT_START, std::to_string(i), ATTACHPOINT_END);
}

std::string StorageControl::GetPossibleRopeConnections(Transform& t) {
    const Rope* rope = t.object().GetComponent<Rope>();
    // Both ends are dereferenced below, so a rope with a loose end must leave here.
    if (!rope || !rope->HasBothEnds()) return {};
    const std::vector<Transform*> saved = SavedChildren();
    const AttachPoint& a = *rope->attachPoints[0];
    const AttachPoint& b = *rope->attachPoints[1];
    // Each end is a pair of item index and point number. A rope from point 1 of item 0 to point 0
    // of item 3 gives "[RO]:0,1,3,0:[RO]", which AddPossibleRopeConnetion takes apart again. An
    // end whose part is not among the saved items is written with index -1.
    return fmt::format("{}{},{},{},{}{}", ROPE_START, SavedIndexOf(saved, a.transform()), a.identifier,
                       SavedIndexOf(saved, b.transform()), b.identifier, ROPE_END);
}

std::string StorageControl::GetPossibleClockTime(Transform& t) {
    const CookooClock* clock = t.object().GetComponentInChildren<CookooClock>(true);
    return clock ? Tagged(ADDITIONAL_INFO_COOKOOCLOCK_TIMER_START, Single(clock->meterVolumes),
                          ADDITIONAL_INFO_COOKOOCLOCK_TIMER_END)
                 : std::string();
}

std::string StorageControl::GetPossibleTimerClockTime(Transform& t) {
    const TimerClock* clock = t.object().GetComponentInChildren<TimerClock>(true);
    return clock ? Tagged(ADDITIONAL_INFO_TIMERCLOCK_TIMER_START, Single(clock->clockSpeedManualset),
                          ADDITIONAL_INFO_TIMERCLOCK_TIMER_END)
                 : std::string();
}

std::string StorageControl::GetPossibleDynamiteTimerTime(Transform& t) {
    const DynamiteTimer* dynamite = t.object().GetComponentInChildren<DynamiteTimer>(true);
    return dynamite ? Tagged(ADDITIONAL_INFO_DYNAMITETIMER_TIMER_START, std::to_string(dynamite->timerManualSet),
                             ADDITIONAL_INFO_DYNAMITETIMER_TIMER_END)
                    : std::string();
}

std::string StorageControl::GetPossibleGiftContent(Transform& t) {
    InventionStar* star = t.object().GetComponentInChildren<InventionStar>(true);
    // A star writes no content, and neither does an empty gift; AddPossibleGiftContent likewise
    // leaves stars alone and reads an absent tag as an empty gift.
    if (!star || star->IsStar() || star->GetGiftContent().empty()) return {};
    return Tagged(ADDITIONAL_INFO_GIFTCONTENT_START, star->GetGiftContent(), ADDITIONAL_INFO_GIFTCONTENT_END);
}

std::string StorageControl::ParseItemToString(Transform& t, int id, std::string_view additionalInfo) {
    // The name must be the bare template name, because loading appends it to "Parts/" and asks for
    // that template.
    const std::string name = engine::SceneObject::WithoutCloneSuffix(t.object().Name());
    // Position and turn are taken through `Position` and `Euler`, but the scale is the local one,
    // matching the setters in SetUpLoadedItem. Nothing is escaped, so neither the name nor the
    // extras may contain the tags of the item itself.
    return fmt::format("{}{}{}{}{}{}{}{}{}{}{}{}{}{}{}{}{}{}{}", ITEM_START, ITTERATION_ID_START, id, ITTERATION_ID_END,
                       NAME_START, name, NAME_END, POSITION_START, Vector(t.Position()), POSITION_END, ROTATION_START,
                       EulerVector(t.Euler()), ROTATION_END, SCALE_START, Vector(t.LocalScale()), SCALE_END,
                       ADDITIONAL_INFO_START, additionalInfo, std::string(ADDITIONAL_INFO_END) + std::string(ITEM_END));
}

std::string StorageControl::ParseStarterItemsToString(const StarterItems& starterItems) {
    // An empty list still writes its section, as "[Q]::[Q]". It reads back as no starter parts.
    std::string text(STARTER_ITEMS_START);
    for (const auto& [name, count] : starterItems)
        text += fmt::format("{}{},{}{}", STARTER_ITEMPART_START, name, count, STARTER_ITEMPART_END);
    return text + std::string(STARTER_ITEMS_END);
}

std::string StorageControl::ParseBackgroundToString() {
    const BackgroundManager* backgrounds = BackgroundManager::Instance();
    // Without a background manager the tags enclose nothing, and a reader gets an empty name.
    return std::string(BG_START) + (backgrounds ? backgrounds->GetCurrentBackgroundName() : "") + std::string(BG_END);
}

int StorageControl::GetIndexOfChild(const Transform& p, const Transform& c) {
    // Counts all children of `p`, including those that a save leaves out, so the result can differ
    // from SavedIndexOf for the same part. A result of 0 stands for the first child as well as for
    // no match.
    for (size_t i = 0; i < p.ChildCount(); ++i)
        if (&p.Child(i) == &c || c.IsChildOf(p.Child(i))) return int(i);
    return 0;
}

int StorageControl::GetItterationIdFromInventionPartParent(const Transform& t) {
    const Transform* root = InventionController::inventionPartsParent();
    return root ? GetIndexOfChild(*root, t) : 0;
}

// ---- reading

std::string StorageControl::GetStringInsideTagsFromString(std::string_view item, std::string_view start,
                                                          std::string_view end) {
    // Both searches begin at the start of `item`. In "[N]:Fish:[N]" the start tag is at 0 and the
    // end tag at 8, which leaves the 4 characters from position 4 on.
    const size_t s = item.find(start), e = item.find(end);
    if (s == std::string_view::npos || e == std::string_view::npos) return {};
    // The end tag must lie wholly behind the start tag. "[N]::[N]" is a valid empty field (4 is
    // not below 4), but in "[N]:[N]" the two tags share a colon (3 is below 4). Without this test
    // the length below would wrap round to a huge number.
    if (e < s + start.size()) throw ItemError(fmt::format("\"{}\" stands before \"{}\"", end, start));
    return std::string(item.substr(s + start.size(), e - s - start.size()));
}

std::string StorageControl::GetStarterItemsStringFromString(std::string_view str) {
    try {
        // Tags in the wrong order count as no starter section, so callers have one empty case and
        // need no handler of their own.
        return GetStringInsideTagsFromString(str, STARTER_ITEMS_START, STARTER_ITEMS_END);
    } catch (const ItemError&) { return {}; }
}

std::optional<std::vector<int>> StorageControl::ParseIntList(std::string_view text) {
    std::vector<int> values;
    // An empty text splits into one empty piece and so gives none, not an empty list.
    for (std::string_view piece : Split(text, ',')) {
        const std::optional<int> value = ParseInt(piece);
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

int StorageControl::GetItemCount(std::string_view preferencesString) {
    std::string text(preferencesString);
    // The starter section is cut out first, so that an item tag inside a starter entry does not
    // count as an item.
    const std::string starters = GetStarterItemsStringFromString(text);
    if (!starters.empty()) ReplaceAll(text, starters, "");
    ReplaceAll(text, "[Q]::[Q]", "");
    // Counts start tags by the length they take up: two "[I]:" make the text 8 characters shorter,
    // and 8 / 4 is 2. Repeated items are counted each time, and nothing checks that an item has an
    // end or can be made.
    return int((text.size() - Without(text, ITEM_START).size()) / ITEM_START.size());
}

Vec3 StorageControl::ParseVector3FromString(std::string_view str) {
    // An absent field arrives here as "", so an item without a position, turn or scale is refused
    // instead of being placed at zero.
    if (str.size() < 2) throw ItemError(fmt::format("\"{}\" is no vector", str));
    // Drops the first and last character, whatever they are: "(1.5,-2,0)" becomes "1.5,-2,0".
    // Pieces after the third are ignored.
    const std::vector<std::string_view> pieces = Split(str.substr(1, str.size() - 2), ',');
    if (pieces.size() < 3) throw ItemError(fmt::format("\"{}\" has fewer than three numbers", str));
    Vec3 v(0);
    for (int i = 0; i < 3; ++i) {
        if (const std::optional<float> f = ParseFloat(pieces[i]))
            v[i] = *f;
        else
            Log::Warn("{} Failed to parse", pieces[i]);
    }
    return v;
}

// Does not initialize the component. LoadItemsFromString uses this form because SetUpLoadedItem
// has already done that for each part it receives.
InventionPart& StorageControl::GetOrAddInventionPart(SceneObject& g) {
    InventionPart* part = g.GetComponentInChildren<InventionPart>(true);
    return part ? *part : g.AddComponent<InventionPart>();
}

InventionPart& StorageControl::AddInventionPartIfMissing(SceneObject& g) {
    InventionPart& part = GetOrAddInventionPart(g);
    part.Initialize();
    return part;
}

// Reads and checks the name, pose and id before anything is created, so a refused item leaves no
// object behind. Failures are thrown as exceptions, which ParseToSceneObjectList catches for each
// item separately.
SceneObject* StorageControl::ParseStringToInstantiatedItem(std::string_view item) {
    const std::string name = GetStringInsideTagsFromString(item, NAME_START, NAME_END);
    const Vec3 position = ParseVector3FromString(GetStringInsideTagsFromString(item, POSITION_START, POSITION_END));
    const Vec3 euler = ParseVector3FromString(GetStringInsideTagsFromString(item, ROTATION_START, ROTATION_END));
    // A scale number that cannot be read becomes 0 and then fails the pose check below, which
    // needs a size above 0 on each axis. Negative scales pass, since the check uses the absolute
    // value. It is phrased as "not within range" so that NaN fails as well.
    const Vec3 scale = ParseVector3FromString(GetStringInsideTagsFromString(item, SCALE_START, SCALE_END));
    const std::string extras = GetStringInsideTagsFromString(item, ADDITIONAL_INFO_START, ADDITIONAL_INFO_END);
    // Whatever a text says must not reach the physics as a pose it cannot hold.
    for (int i = 0; i < 3; ++i)
        if (!std::isfinite(position[i]) || !std::isfinite(euler[i]) || std::abs(position[i]) > MAX_COORDINATE ||
            !(std::abs(scale[i]) > 0 && std::abs(scale[i]) <= MAX_SCALE))
            throw ItemError(fmt::format("the pose of \"{}\" is not a pose", name));
    const std::string resource = std::string(ITEM_RESOURCE_PATH) + name;
    // The name is checked before the lookup, so the template store is not asked for a path made of
    // arbitrary text.
    if (!IsPartName(name) || !engine::Templates::Exists(resource))
        throw ItemError(fmt::format("there is no part \"{}\"", name));
    // The id is looked up inside the extras, where GetSetID put it, and not in the item as a
    // whole.
    const std::optional<int> id = ParseInt(GetStringInsideTagsFromString(extras, ID_START, ID_END));
    if (!id) throw ItemError(fmt::format("\"{}\" has no id", name));

    SceneObject* object = engine::Templates::Instantiate(resource);
    if (!object) throw ItemError(fmt::format("the part \"{}\" could not be made", name));
    // From here on an object exists, and a bad extra, such as a balloon size out of range, can
    // still throw. The handler removes the object and passes the error on.
    try {
        // An unreadable index does not cost the part: it loads with -1. Tags in the wrong order
        // still throw.
        const int index = ParseInt(GetStringInsideTagsFromString(item, ITTERATION_ID_START, ITTERATION_ID_END))
                              .value_or(NO_ITEM_INDEX);
        SetUpLoadedItem(*object, name, position, euler, scale, *id, index, extras);
    } catch (...) {
        // A part that failed half made is already registered: it goes at once, not into the level.
        SceneObject::DestroyImmediate(object);
        throw;
    }
    return object;
}

void StorageControl::SetUpLoadedItem(SceneObject& object, const std::string& name, const Vec3& position,
                                     const Vec3& euler, const Vec3& scale, int id, int index,
                                     const std::string& extras) {
    // Sets the plain name on the new object, which the error messages of the extras also use.
    object.SetName(name);
    object.transform().SetPositionAndRotation(position, engine::math::FromEuler(euler));
    object.transform().SetLocalScale(scale);
    // Initialization comes before the extras, so that it cannot overwrite a setting taken from the
    // text.
    InventionPart& part = AddInventionPartIfMissing(object);

    // Each receiver below ignores extras that do not concern its part. One that finds an unusable
    // value either skips it or throws, and a throw drops the whole item.
    AddStorageId(part, id);
    AddPossibleConsequence(part, extras);
    AddPossibleBeltConnections(object, index, extras);
    AddPossibleFlipping(part, extras);
    AddPossibleBalloonOrBagSize(object, extras);
    AddPossibleInterorRotation(part, extras);
    AddPossibleAttachPoint(object, extras);
    AddPossibleRopeConnetion(object, extras);
    AddPossibleCookooClockTimer(object, extras);
    AddPossibleTimerClockTimer(object, extras);
    AddPossibleDynamiteTimerTimer(object, extras);
    AddPossibleGiftContent(object, extras);
}

void StorageControl::AddStorageId(InventionPart& part, int id) { part.SetIdFromStorageControll(id); }

void StorageControl::AddPossibleConsequence(InventionPart& part, const std::string& extras) {
    if (!part.isConsequenceCharacter) return;
    const std::string consequence =
        GetStringInsideTagsFromString(extras, ADDITIONAL_INFO_CONSEQUENCE_START, ADDITIONAL_INFO_CONSEQUENCE_END);
    // Hands on just the number, because the part it names may stand later in the text and not
    // exist yet. An absent or unreadable id leaves the choice unset and the part still loads.
    if (const std::optional<int> cq = ParseInt(consequence)) part.SetPickedConsequenceFomStorageControl(*cq);
}

void StorageControl::AddPossibleBeltConnections(SceneObject& object, int index, const std::string& extras) {
    // A belt finds its wheels by the item index of each wheel's part, which is where that part was written.
    for (BeltConnector* wheel : object.GetComponentsInChildren<BeltConnector>(true)) wheel->storageId = index;
    // The belt keeps the complete extras text instead of its wheels, which may belong to items
    // that have not been made yet.
    if (Belt* belt = object.GetComponentInChildren<Belt>(true)) belt->info = extras;
}

void StorageControl::AddPossibleFlipping(InventionPart& part, const std::string& extras) {
    // Both words, wherever they stand: texts of older games did not always bracket them. Only a part that
    // can flip is flipped: a text that merely says so would flip one that saves unflipped.
    const InventionPartCapabilities* caps = part.GetInventionPartCapabilitys();
    if (!caps || !caps->isFlippable || extras.find("Flippable") == std::string::npos ||
        extras.find("Flipped") == std::string::npos)
        return;
    // The flag is set before the call, which takes no argument to tell it the wanted state.
    part.isFlipped = true;
    part.SetFlippingFromStorageControll();
}

void StorageControl::AddPossibleBalloonOrBagSize(SceneObject& object, const std::string& extras) {
    const std::string size = GetStringInsideTagsFromString(extras, ADDITIONAL_INFO_BALLOON_OR_BAG_SIZE_START,
                                                           ADDITIONAL_INFO_BALLOON_OR_BAG_SIZE_END);
    // Without the tag the part keeps the size of its template.
    if (size.empty()) return;
    InflatablePart* inflatable = object.GetComponentInChildren<Balloon>(true);
    if (!inflatable) inflatable = object.GetComponentInChildren<Bag>(true);
    if (!inflatable) return;
    // The size scales colliders and sets the lift and the mass: only a size the physics can hold.
    const std::optional<float> value = ParseFloat(size);
    // ParseFloat lets "inf" and "nan" through, so a successful parse is not enough. A refused size
    // drops the item rather than loading it at some other size.
    if (!value || !InflatablePart::IsLoadableSize(*value))
        throw ItemError(fmt::format("\"{}\" is no size for \"{}\"", size, object.Name()));
    // Init comes first, so that the loaded size is the last one set here.
    inflatable->Init();
    inflatable->SetSize(*value);
}

void StorageControl::AddPossibleInterorRotation(InventionPart& part, const std::string& extras) {
    const std::string rotation = GetStringInsideTagsFromString(extras, INTERIOR_ROTATION_START, INTERIOR_ROTATION_END);
    // No tag leaves the shown side as the template has it. A tag whose text is no vector throws,
    // and the item is dropped.
    if (rotation.empty()) return;
    if (ItemRotation* ring = part.GetItemRotationScript())
        ring->SetLoadInteriorRotationFromStorage(engine::math::FromEuler(ParseVector3FromString(rotation)));
}

void StorageControl::AddPossibleAttachPoint(SceneObject& object, const std::string& extras) {
    const std::string index = GetStringInsideTagsFromString(extras, ATTACHPOINT_START, ATTACHPOINT_END);
    if (index.empty()) return;
    const std::optional<int> n = ParseInt(index);
    if (!n) throw ItemError(fmt::format("\"{}\" is no attach point index", index));
    // All attach points of the part get the same item index. Together with its `identifier`, this
    // is the pair by which ConnectRope finds an end.
    for (AttachPoint* ap : object.GetComponentsInChildren<AttachPoint>(true)) ap->identifierSceneObject = *n;
}

void StorageControl::AddPossibleRopeConnetion(SceneObject& object, const std::string& extras) {
    Rope* rope = object.GetComponentInChildren<Rope>(true);
    if (!rope) return;
    const std::string connection = GetStringInsideTagsFromString(extras, ROPE_START, ROPE_END);
    const std::vector<std::string_view> ends = Split(connection, ',');
    // An absent tag splits into one empty piece and leaves here with the saved ends untouched.
    // `ends` holds views into `connection`, which therefore has to stay a named variable.
    if (ends.size() < 4) return;
    const std::optional<int> a = ParseInt(ends[0]), ia = ParseInt(ends[1]), b = ParseInt(ends[2]),
                             ib = ParseInt(ends[3]);
    if (!a || !ia || !b || !ib) throw ItemError(fmt::format("the ends of \"{}\" are no numbers", object.Name()));
    // Just records the numbers, because the parts at the ends may come later in the text;
    // ConnectRopes ties the rope once all are in place. "0,1,3,0" means end A at point 1 of item 0
    // and end B at point 0 of item 3.
    rope->savedAttachPointIdA = *a;
    rope->savedAttachPointIdIdentifierA = *ia;
    rope->savedAttachPointIdB = *b;
    rope->savedAttachPointIdIdentifierB = *ib;
}

void StorageControl::AddPossibleCookooClockTimer(SceneObject& object, const std::string& extras) {
    const std::string speed = GetStringInsideTagsFromString(extras, ADDITIONAL_INFO_COOKOOCLOCK_TIMER_START,
                                                            ADDITIONAL_INFO_COOKOOCLOCK_TIMER_END);
    CookooClock* clock = object.GetComponent<CookooClock>();
    if (speed.empty() || !clock) return;
    // The hands turn by this setting: a value that is no finite number would send them nowhere.
    const std::optional<float> value = ParseFloat(speed);
    // Must stand before the clamp, since NaN compares false with both limits and would pass
    // through it unchanged.
    if (!value || !std::isfinite(*value))
        throw ItemError(fmt::format("\"{}\" is no clock speed for \"{}\"", speed, object.Name()));
    // A saved 1 becomes 0.9, a saved 0.05 becomes 0.1, and 0.5 stays as it is.
    clock->meterVolumes = std::clamp(*value, MIN_LOADED_CLOCK_SPEED, MAX_LOADED_CLOCK_SPEED);
}

void StorageControl::AddPossibleTimerClockTimer(SceneObject& object, const std::string& extras) {
    const std::string angle = GetStringInsideTagsFromString(extras, ADDITIONAL_INFO_TIMERCLOCK_TIMER_START,
                                                            ADDITIONAL_INFO_TIMERCLOCK_TIMER_END);
    TimerClock* clock = object.GetComponent<TimerClock>();
    if (angle.empty() || !clock) return;
    // The alarm hand is turned to this angle: a value that is no finite number would turn it nowhere.
    const std::optional<float> value = ParseFloat(angle);
    if (!value || !std::isfinite(*value))
        throw ItemError(fmt::format("\"{}\" is no alarm setting for \"{}\"", angle, object.Name()));
    // Any finite angle is passed on without a limit, including the -1 of an alarm that was not
    // set.
    clock->SetLongHandVectorZ(*value);
}

void StorageControl::AddPossibleDynamiteTimerTimer(SceneObject& object, const std::string& extras) {
    const std::string countdown = GetStringInsideTagsFromString(extras, ADDITIONAL_INFO_DYNAMITETIMER_TIMER_START,
                                                                ADDITIONAL_INFO_DYNAMITETIMER_TIMER_END);
    DynamiteTimer* dynamite = object.GetComponent<DynamiteTimer>();
    if (countdown.empty() || !dynamite) return;
    const std::optional<int> value = ParseInt(countdown);
    // Only a whole number counts: "2.5" stops at the dot and is refused, and the item is dropped.
    // The -1 of an unset countdown is a valid number and goes on to the timer.
    if (!value) throw ItemError(fmt::format("\"{}\" is no countdown for \"{}\"", countdown, object.Name()));
    dynamite->SetTimer(*value);
}

void StorageControl::AddPossibleGiftContent(SceneObject& object, const std::string& extras) {
    InventionStar* star = object.GetComponentInChildren<InventionStar>(true);
    if (!star || star->IsStar()) return;
    // The gift's part names an icon template: a name that is none leaves the gift empty.
    std::string content =
        GetStringInsideTagsFromString(extras, ADDITIONAL_INFO_GIFTCONTENT_START, ADDITIONAL_INFO_GIFTCONTENT_END);
    // Checks the characters of the name, not whether such a part exists. Unlike a bad clock or
    // balloon value, a bad name costs the content but not the gift.
    if (!content.empty() && !IsPartName(content)) {
        Log::Warn("Quillomar: the gift of \"{}\" holds no part \"{}\"", object.Name(), content);
        content.clear();
    }
    // Assigned even when the tag is absent, so content that the template may bring along does not
    // remain.
    star->giftContent = std::move(content);
}

std::vector<SceneObject*> StorageControl::LoadItemsFromString(std::string_view inventionString,
                                                              bool setAsLevelObjects) {
    Log::Info("LOAD ITEMS!!!!!!!!!!!!!!!!!!!!---------------------------------------------------------!!!");
    Log::Info("{}", inventionString);
    // Loading has three stages: make the parts, put them under the root with their state, then tie
    // the ropes. The ropes have to come last, since ConnectRopes and ConnectRope search below the
    // root and an end may belong to any item.
    std::vector<SceneObject*> loaded = ParseToSceneObjectList(inventionString);
    Transform* root = InventionController::inventionPartsParent();
    for (SceneObject* object : loaded) {
        InventionPart& part = GetOrAddInventionPart(*object);
        object->transform().SetParent(root);
        part.type = setAsLevelObjects ? InventionPartType::levelObject : InventionPartType::placeable;
        // The body is switched off and the flags below mark the part as already placed and
        // checked, so a loaded part does not start as one that the player is still positioning.
        part.DeactivateRigidbody();
        part.hasBeenPlaced = true;
        part.isVisuallySpawned = true;
        part.isValidated = true;
        // Called after the part has its pose, its parent and its flags, so that the recorded
        // position is the loaded one.
        part.TrySetLatestValidPositionsForCollisionIndicators();
    }
    ConnectRopes(loaded, setAsLevelObjects);
    // Ropes that could not be tied have been taken out, so this list can be shorter than the one
    // that was parsed.
    return loaded;
}

std::vector<SceneObject*> StorageControl::ParseToSceneObjectList(std::string_view inventionString) {
    std::vector<SceneObject*> made;
    // Tested before anything else, because the count below already copies and scans the whole
    // text.
    if (inventionString.size() > MAX_TEXT_LENGTH) {
        Log::Warn("Quillomar: an invention text of {} bytes is not read", inventionString.size());
        return made;
    }
    const int count = GetItemCount(inventionString);
    if (count > MAX_ITEMS)
        Log::Warn("Quillomar: an invention of {} parts: only the first {} are read", count, MAX_ITEMS);
    // One pass from item to item. An item written twice, letter for letter, is one part.
    std::set<std::string_view> seen;
    size_t from = 0;
    for (int n = 0; n < std::min(count, MAX_ITEMS);) {
        // In "[I]:X:[I]" the start is 0 and the end is 5, so the item is the one character at 4
        // and the next search begins at 9. An end tag that comes before the next start tag stops
        // the reading, as the borders of later items can no longer be told.
        const size_t start = inventionString.find(ITEM_START, from), end = inventionString.find(ITEM_END, from);
        if (start == std::string::npos || end == std::string::npos || end < start + ITEM_START.size()) {
            Log::Warn("Quillomar: the invention text breaks off after {} of its {} parts", n, count);
            break;
        }
        const std::string_view item =
            inventionString.substr(start + ITEM_START.size(), end - start - ITEM_START.size());
        from = end + ITEM_END.size();
        // Two equal parts in the same place are still two items, because their "[D]" numbers
        // differ. A repeat does not raise `n`, so it uses up none of the item limit.
        if (!seen.insert(item).second) continue;
        // Raised before the part is made, so an item that fails counts towards the limit as well.
        ++n;
        try {
            made.push_back(ParseStringToInstantiatedItem(item));
        } catch (const std::exception& e) {
            Log::Warn("had error with: loading item: {}", e.what());
            Log::Warn("item: {}", item);
        }
    }
    // Failed items leave no gap, so a position in this list can differ from the item index. Belts
    // and ropes go by the index stored in the parts and are not affected.
    return made;
}

void StorageControl::ConnectRopes(std::vector<SceneObject*>& loaded, bool setAsLevelObject) {
    Transform* root = InventionController::inventionPartsParent();
    // Without a root there is nothing to search, so the ropes stay untied and remain in the list.
    if (!root) return;
    for (Rope* rope : root->object().GetComponentsInChildren<Rope>(true)) {
        // Only the ropes of this text: a rope already tied is none of its business.
        if (std::find(loaded.begin(), loaded.end(), &rope->object()) == loaded.end() || rope->isRopeComplete) continue;
        // `isRopeComplete` was tested above, so a rope of an earlier load is neither tied twice
        // nor dropped here.
        if (!ConnectRope(*rope, setAsLevelObject)) {
            // A rope with a missing end (a damaged or hand-edited text) would tie nothing: it goes.
            Log::Warn("had rope errors: the rope {},{} to {},{} has no two free ends and is dropped",
                      rope->savedAttachPointIdA, rope->savedAttachPointIdIdentifierA, rope->savedAttachPointIdB,
                      rope->savedAttachPointIdIdentifierB);
            // Leaves the list before it is destroyed, so that the caller gets no pointer to an
            // object on its way out.
            std::erase(loaded, &rope->object());
            SceneObject::Destroy(&rope->object());
        }
    }
}

// Looks for both ends first and changes nothing until they are found. A false result tells
// ConnectRopes to drop the rope.
bool StorageControl::ConnectRope(Rope& rope, bool setAsLevelObject) {
    AttachPoint* endA = nullptr;
    AttachPoint* endB = nullptr;
    Transform* root = InventionController::inventionPartsParent();
    for (AttachPoint* ap : root->object().GetComponentsInChildren<AttachPoint>(true)) {
        // Destroyed parts can still be found under the root, and a rope must not be tied to one.
        if (ap->object().IsDestroyed()) continue;
        // The `else` keeps one attach point from serving both ends. A rope saved as "0,1,0,1"
        // takes the first matching point for A and needs a second one for B; without it the rope
        // is not tied. Among several matches the first in search order wins.
        if (!endA && ap->identifierSceneObject == rope.savedAttachPointIdA &&
            ap->identifier == rope.savedAttachPointIdIdentifierA)
            endA = ap;
        else if (!endB && ap->identifierSceneObject == rope.savedAttachPointIdB &&
                 ap->identifier == rope.savedAttachPointIdIdentifierB)
            endB = ap;
        if (endA && endB) break;
    }
    if (!endA || !endB) return false;
    // Both ends and the rope are initialized before they are joined.
    endA->Init();
    endB->Init();
    rope.Init();
    rope.AddAttachPoint(endA, false);
    // The rope can still refuse its second end, and then counts as failed like one whose end was
    // not found.
    if (!rope.AddAttachPoint(endB, false)) return false;
    // Sets the type on the part that the rope itself reports, in line with what
    // LoadItemsFromString gave the loaded objects. It is skipped when the rope has no part.
    if (InventionPart* part = rope.MyInventionPart())
        part->type = setAsLevelObject ? InventionPartType::levelObject : InventionPartType::placeable;
    // The rope is registered after both ends are accepted, so the manager receives no rope that is
    // about to be dropped. Without a manager the rope is still tied.
    if (RopeManager* manager = InventionController::ropeManager.Get()) manager->AddRope(rope);
    return true;
}

std::vector<SceneObject*> StorageControl::LoadItemsFromDisc(std::string_view fileName, bool setAsLevelObjects) {
    const std::optional<std::string> text = ReadFromFileToString(fileName);
    // A missing file and a text without items both give an empty list; a caller that must tell
    // them apart has to ask InventionExists.
    return text ? LoadItemsFromString(*text, setAsLevelObjects) : std::vector<SceneObject*>{};
}

void StorageControl::LoadCustomLevelBackgroundFromDisc() {
    const std::optional<std::string> text =
        ReadFromFileToString(SceneTransitionManager::Instance().GetCustomLevelName());
    std::string name;
    if (text) try {
            name = GetStringInsideTagsFromString(*text, BG_START, BG_END);
        } catch (const ItemError&) {}
    // Called even with an empty name, which is how a missing file or a text without a background
    // gets the default. LoadLevelBackgroundFromDisc differs: it keeps the current background in
    // that case.
    if (BackgroundManager* backgrounds = BackgroundManager::Instance()) backgrounds->SetNewBackground(name);
}

void StorageControl::LoadLevelBackgroundFromDisc() {
    const std::optional<std::string> text = engine::Resources::ReadText(
        std::string(LEVEL_TEXT_PATH) + SceneTransitionManager::Instance().GetLevelName(), engine::ResourceKind::Text);
    if (!text) return;
    std::string name;
    try {
        name = GetStringInsideTagsFromString(*text, BG_START, BG_END);
    } catch (const ItemError&) {}
    // An empty name, whether from absent or misplaced tags, leaves the background as it is.
    if (BackgroundManager* backgrounds = BackgroundManager::Instance(); backgrounds && !name.empty())
        backgrounds->SetNewBackground(name);
}

std::vector<SceneObject*> StorageControl::LoadItemsFromTextAsset(std::string_view levelText, bool setAsLevelObjects) {
    // `levelText` is the resource path, including "Scenes/", and not the text itself.
    // LoadStarterItemsFromTextAsset, by contrast, adds that folder to the bare level name.
    const std::optional<std::string> text = engine::Resources::ReadText(levelText, engine::ResourceKind::Text);
    return text ? LoadItemsFromString(*text, setAsLevelObjects) : std::vector<SceneObject*>{};
}

std::vector<SceneObject*> StorageControl::LoadItemsFromEditorTool(std::string_view pastedString) {
    return LoadItemsFromString(pastedString, true);
}

std::vector<SceneObject*> StorageControl::LoadItemsFromPreferences(std::string_view preferencesKey) {
    return LoadItemsFromString(engine::Engine::Current().preferences().GetString(preferencesKey), false);
}

StorageControl::StarterItems StorageControl::LoadStarterItemsFromDisc(std::string_view fileName) {
    const std::optional<std::string> text = ReadFromFileToString(fileName);
    return text ? LoadStarterItemsFromString(*text) : StarterItems{};
}

StorageControl::StarterItems StorageControl::LoadStarterItemsFromTextAsset(std::string_view fileName) {
    const std::optional<std::string> text =
        engine::Resources::ReadText(std::string(LEVEL_TEXT_PATH) + std::string(fileName), engine::ResourceKind::Text);
    return text ? LoadStarterItemsFromString(*text) : StarterItems{};
}

StorageControl::StarterItems StorageControl::LoadStarterItemsFromString(std::string_view str) {
    StarterItems items;
    // Too long a text gives no starter parts and logs nothing here.
    if (str.size() > MAX_TEXT_LENGTH) return items;
    // `work` owns the characters that `section`, `seen` and the entries point into, so it must
    // stay unchanged until the loop is done.
    const std::string work = GetStarterItemsStringFromString(str);
    // One pass from entry to entry; an entry written twice, letter for letter, is one.
    std::set<std::string_view> seen;
    const std::string_view section(work);
    for (size_t from = 0;;) {
        const size_t start = section.find(STARTER_ITEMPART_START, from), end = section.find(STARTER_ITEMPART_END, from);
        if (start == std::string_view::npos || end == std::string_view::npos ||
            end < start + STARTER_ITEMPART_START.size())
            break;
        const std::string_view entry =
            section.substr(start + STARTER_ITEMPART_START.size(), end - start - STARTER_ITEMPART_START.size());
        from = end + STARTER_ITEMPART_END.size();
        if (!seen.insert(entry).second) continue;
        // Counts accepted entries, so repeated and skipped ones do not use up the limit. It also
        // bounds the search by name below.
        if (items.size() == size_t(MAX_ITEMS)) {
            Log::Warn("Quillomar: only the first {} starter entries are read", MAX_ITEMS);
            break;
        }
        const std::vector<std::string_view> pieces = Split(entry, ',');
        // Pieces after the second are ignored: "Fish,2,9" counts as 2. Zero and negative counts
        // are accepted here; CleanStringFromFaultyTabAmounts is what removes them.
        const std::optional<int> amount = pieces.size() >= 2 ? ParseInt(pieces[1]) : std::nullopt;
        const std::string name(pieces[0]);
        const bool known = std::any_of(items.begin(), items.end(), [&](const auto& i) { return i.first == name; });
        // The first count for a name stands: after "Fish,2", an entry "Fish,3" is logged and
        // skipped, while a second "Fish,2" was already passed over silently above.
        if (!amount || name.empty() || known) {
            Log::Warn("Quillomar: the starter entry \"{}\" is skipped", entry);
            continue;
        }
        items.emplace_back(name, *amount);
    }
    return items;
}

std::string StorageControl::CleanStringFromFaultyTabAmounts(std::string_view str) {
    const std::string q = GetStarterItemsStringFromString(str);
    // `work` is used up entry by entry to find the faulty ones, while `q` keeps the section as it
    // was for the replacement at the end.
    std::string work = q;
    std::vector<std::string> faulty;
    // Each round takes the first entry and removes it with all its copies, which brings the next
    // one to the front. The guard caps the number of rounds.
    for (int guard = 0; guard < 7777 && work.find(STARTER_ITEMPART_START) != std::string::npos; ++guard) {
        std::string entry;
        try {
            entry = GetStringInsideTagsFromString(work, STARTER_ITEMPART_START, STARTER_ITEMPART_END);
        } catch (const ItemError&) { break; }
        const std::string whole = fmt::format("{}{}{}", STARTER_ITEMPART_START, entry, STARTER_ITEMPART_END);
        const std::vector<std::string_view> pieces = Split(entry, ',');
        const std::optional<int> amount = pieces.size() >= 2 ? ParseInt(pieces[1]) : std::nullopt;
        // An entry without a readable count is not treated as faulty and stays in the text.
        if (amount && *amount <= 0) faulty.push_back(whole);
        const size_t before = work.size();
        ReplaceAll(work, whole, "");
        // With a start tag but no end tag, `entry` is empty and "[W]::[W]" may not occur in
        // `work`. Nothing is removed then, and another round would do the same again.
        if (work.size() == before) break;
    }
    std::string cleaned = q;
    // "[W]:Fish,2:[W][W]:Egg,0:[W]" becomes "[W]:Fish,2:[W]". When all entries are faulty nothing
    // is left, and the text ends up with an empty "[Q]::[Q]" section.
    for (const std::string& entry : faulty) ReplaceAll(cleaned, entry, "");
    std::string text(str);
    // Swaps the section inside the full text, so that the items and the background around it stay
    // as they were.
    if (!q.empty()) ReplaceAll(text, q, cleaned);
    return text;
}

} // namespace game
