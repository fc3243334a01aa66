/*
 * Reads YAML data into light handles that remember their file, line and load context, so that a
 * wrong value is reported where it stands. Text comes in through a direct parse or a load by
 * resource name, which first takes a result parsed ahead if there is one. Indexing a node makes a
 * new handle that inherits file and context; a missing child gives an undefined node, not an
 * error. The conversions check the shape and throw `DataError` through `Fail`.
 */
#include "engine/scene/data_node.h"

#include "engine/core/resources.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <optional>
#include <thread>

namespace engine {

// Copies of a `DataNode` share one of these, and it is not changed after construction: a child or
// a new context gets its own. The file name is shared by all nodes of a document.
struct DataNode::Impl {
    YAML::Node node;
    std::shared_ptr<const std::string> file;
    LoadContext* context = nullptr;
    int fallbackLine = 0; // for keys that are absent: the line of the map that lacks them
};

namespace {
const std::string& NoFile() {
    static const std::string none = "<data>";
    return none;
}

/// Parsed ahead by `Preload`, each taken by its next `Load`; by assets folder and name, so that a
/// remounted folder is read afresh.
std::map<std::string, DataNode, std::less<>>& Preloaded() {
    static std::map<std::string, DataNode, std::less<>> preloaded;
    return preloaded;
}

// The line break keeps folder and name apart, so that "a" with "bc" and "ab" with "c" give
// different keys.
std::string PreloadKey(std::string_view name) { return Resources::Root().string() + '\n' + std::string(name); }
} // namespace

DataNode::DataNode() : _impl(std::make_shared<Impl>()) {}
DataNode::DataNode(std::shared_ptr<Impl> impl) : _impl(std::move(impl)) {}
DataNode::~DataNode() = default;
DataNode::DataNode(const DataNode&) = default;
DataNode& DataNode::operator=(const DataNode&) = default;

// The name is made before the `try` so that the handler can still use it. YAML marks count lines
// from 0, hence the + 1. An empty text gives a null node whose line is 1.
DataNode DataNode::Parse(std::string_view text, std::string file) {
    auto name = std::make_shared<const std::string>(std::move(file));
    try {
        return DataNode(std::make_shared<Impl>(Impl{YAML::Load(std::string(text)), name, nullptr, 1}));
    } catch (const YAML::Exception& e) { throw DataError(fmt::format("{}:{}: {}", *name, e.mark.line + 1, e.msg)); }
}

void DataNode::Preload(const std::vector<std::string>& names) {
    // Read here, parsed on helpers: only the parse is slow, and it touches nothing shared.
    struct Job {
        std::string key, file, text;
        std::optional<DataNode> parsed;
    };
    std::vector<Job> jobs;
    for (const std::string& name : names) {
        std::string key = PreloadKey(name);
        if (Preloaded().contains(key)) continue;
        const auto file = Resources::Find(name, ResourceKind::Data);
        auto text = file ? Resources::ReadText(name, ResourceKind::Data) : std::nullopt;
        // A resource that is missing or unreadable is passed over here; its own `Load` throws the
        // error.
        if (text) jobs.push_back({std::move(key), Resources::DisplayPath(*file), std::move(*text), std::nullopt});
    }
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        // Each worker claims the next index from the atomic counter, so no two threads touch the
        // same job. `jobs` must not grow from here on, since the workers hold references into it.
        for (size_t i = next++; i < jobs.size(); i = next++) try {
                jobs[i].parsed = Parse(jobs[i].text, jobs[i].file);
            } catch (const DataError&) {} // reported by its own Load
    };
    {
        std::vector<std::jthread> helpers;
        const size_t cores = std::max(1u, std::thread::hardware_concurrency());
        // Counting from 1 leaves a share for the calling thread: 8 cores and 3 jobs give 2
        // helpers, and a single job starts none. `hardware_concurrency` may return 0, which the
        // `max` above turns into 1.
        for (size_t i = 1; i < std::min(cores, jobs.size()); ++i) helpers.emplace_back(work);
        work();
    } // the helpers are joined here
    // The shared map is filled only after the join and on the calling thread, so it needs no lock.
    // If a name was listed twice, `emplace` keeps the first result.
    for (Job& job : jobs)
        if (job.parsed) Preloaded().emplace(std::move(job.key), std::move(*job.parsed));
}

DataNode DataNode::Load(std::string_view name) {
    if (!Preloaded().empty()) {
        if (auto it = Preloaded().find(PreloadKey(name)); it != Preloaded().end()) {
            // Taken out before the erase, which ends the map's entry. A second `Load` of the same
            // name therefore reads and parses the file again.
            DataNode node = std::move(it->second);
            Preloaded().erase(it);
            return node;
        }
    }
    const auto file = Resources::Find(name, ResourceKind::Data);
    if (!file) throw DataError(fmt::format("unknown data resource '{}'", name));
    const auto text = Resources::ReadText(name, ResourceKind::Data);
    if (!text) throw DataError(fmt::format("{}: could not be read", Resources::DisplayPath(*file)));
    return Parse(*text, Resources::DisplayPath(*file));
}

bool DataNode::IsDefined() const { return _impl->node.IsDefined(); }
// True both for an absent key and for one written with a null value; `IsDefined` tells them apart.
bool DataNode::IsNull() const { return !_impl->node.IsDefined() || _impl->node.IsNull(); }
bool DataNode::IsScalar() const { return _impl->node.IsDefined() && _impl->node.IsScalar(); }
bool DataNode::IsSequence() const { return _impl->node.IsDefined() && _impl->node.IsSequence(); }
bool DataNode::IsMap() const { return _impl->node.IsDefined() && _impl->node.IsMap(); }

std::string DataNode::AsString() const {
    if (IsNull()) return {};
    if (!IsScalar()) Fail("expected a text");
    return _impl->node.Scalar();
}

double DataNode::AsDouble() const {
    if (!IsScalar()) Fail("expected a number");
    const std::string& text = _impl->node.Scalar();
    try {
        size_t used = 0;
        const double value = std::stod(text, &used);
        // `stod` stops at the first character it cannot use: for "12px" it reads 12 with `used` 2
        // of 4, so the text is refused. Empty or out-of-range text makes it throw, which leads to
        // the same failure.
        if (used == text.size()) return value;
    } catch (const std::exception&) {}
    Fail(fmt::format("'{}' is not a number", text));
}

int DataNode::AsInt() const {
    const double value = AsDouble();
    // Checked before the cast, because converting a double outside the range of int is undefined.
    // "3.0" passes and "3.5" fails; NaN fails too, as it never equals itself.
    if (value != std::floor(value) || value < -2147483648.0 || value > 2147483647.0)
        Fail(fmt::format("{} is not a whole number", value));
    return static_cast<int>(value);
}

bool DataNode::AsBool() const {
    if (!IsScalar()) Fail("expected true or false");
    const std::string& text = _impl->node.Scalar();
    if (text == "true" || text == "yes" || text == "1") return true;
    if (text == "false" || text == "no" || text == "0") return false;
    Fail(fmt::format("'{}' is not true or false", text));
}

Vec2 DataNode::AsVec2() const {
    if (!IsSequence() || Size() != 2) Fail("expected [x, y]");
    return {(*this)[0].AsDouble(), (*this)[1].AsDouble()};
}

Vec3 DataNode::AsVec3() const {
    if (!IsSequence() || Size() < 2 || Size() > 3) Fail("expected [x, y, z]");
    // Two numbers are enough, and z is then 0: [1, 2] gives (1, 2, 0).
    return {(*this)[0].AsDouble(), (*this)[1].AsDouble(), Size() == 3 ? (*this)[2].AsDouble() : 0.0};
}

Color DataNode::AsColor() const {
    if (IsScalar()) {
        const std::string text = AsString();
        if (text.size() == 7 || text.size() == 9) {
            if (text[0] == '#') {
                try {
                    const unsigned long value = std::stoul(text.substr(1), nullptr, 16);
                    if (text.size() == 7) return Color::Hex(unsigned(value));
                    // With eight digits the last two are alpha: "#ff000080" is split into 0xff0000
                    // and 0x80, which is 128 / 255, about 0.5.
                    return Color::Hex(unsigned(value >> 8), float(value & 0xff) / 255.0f);
                } catch (const std::exception&) {}
            }
        }
        Fail(fmt::format("'{}' is not a colour (#rrggbb or [r, g, b, a])", text));
    }
    if (!IsSequence() || Size() < 3 || Size() > 4) Fail("expected a colour [r, g, b, a]");
    return {(*this)[0].AsFloat(), (*this)[1].AsFloat(), (*this)[2].AsFloat(),
            Size() == 4 ? (*this)[3].AsFloat() : 1.0f};
}

// Zero for scalars and absent nodes, so a loop over the children simply does not run.
size_t DataNode::Size() const { return IsSequence() || IsMap() ? _impl->node.size() : 0; }

// Note: assigning one YAML::Node to another writes into the node it refers to; children are always
// made by construction here, never by assignment.
DataNode DataNode::operator[](size_t index) const {
    // The bounds are tested first because indexing a non-const YAML node past its end can change
    // the tree.
    YAML::Node child =
        IsSequence() && index < Size() ? YAML::Node(_impl->node[index]) : YAML::Node(YAML::NodeType::Undefined);
    return DataNode(std::make_shared<Impl>(Impl{child, _impl->file, _impl->context, Line()}));
}

DataNode DataNode::operator[](std::string_view key) const {
    if (IsMap()) {
        // Searches the entries in turn rather than asking YAML by key, so a lookup never adds one.
        // With duplicate keys the first wins, and the cost grows with the size of the map.
        for (const auto& entry : _impl->node) {
            if (entry.first.IsScalar() && entry.first.Scalar() == key)
                return DataNode(std::make_shared<Impl>(Impl{entry.second, _impl->file, _impl->context, Line()}));
        }
    }
    return DataNode(
        std::make_shared<Impl>(Impl{YAML::Node(YAML::NodeType::Undefined), _impl->file, _impl->context, Line()}));
}

std::vector<std::string> DataNode::Keys() const {
    std::vector<std::string> keys;
    if (!IsMap()) return keys;
    // A key that is itself a list or map becomes an empty string, so there is still one entry per
    // pair.
    for (const auto& entry : _impl->node) keys.push_back(entry.first.as<std::string>(""));
    return keys;
}

const std::string& DataNode::File() const { return _impl->file ? *_impl->file : NoFile(); }

int DataNode::Line() const {
    if (_impl->node.IsDefined()) {
        const YAML::Mark mark = _impl->node.Mark();
        if (mark.line >= 0) return mark.line + 1;
    }
    return _impl->fallbackLine;
}

std::string DataNode::Where() const { return fmt::format("{}:{}", File(), Line()); }

void DataNode::Fail(std::string_view message) const { throw DataError(fmt::format("{}: {}", Where(), message)); }

LoadContext* DataNode::Context() const { return _impl->context; }

DataNode DataNode::WithContext(LoadContext* context) const {
    // Makes a new handle on the same YAML node; this one keeps its context, and children indexed
    // from the new one inherit the given pointer, which is not owned.
    return DataNode(std::make_shared<Impl>(Impl{_impl->node, _impl->file, context, _impl->fallbackLine}));
}

} // namespace engine
