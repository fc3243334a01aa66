/*
 * Maps operation names to the calls registered for them, and runs an operation on the components
 * of one object.
 */
#include "engine/animation/animation_events.h"

#include <map>
#include <vector>

namespace engine {
namespace {

std::map<std::string, std::vector<AnimationEvents::Call>, std::less<>>& Table() {
    // Built on first use, because registrations run during static initialisation of other source
    // files, when a table at file scope might not exist yet.
    static std::map<std::string, std::vector<AnimationEvents::Call>, std::less<>> table;
    return table;
}

} // namespace

void AnimationEvents::Add(const char* operation, Call call) { Table()[operation].push_back(std::move(call)); }

bool AnimationEvents::IsKnown(std::string_view operation) { return Table().contains(operation); }

bool AnimationEvents::Send(SceneObject& object, std::string_view operation, const std::string& text) {
    const auto entry = Table().find(operation);
    if (entry == Table().end()) return false;
    // The calls may add or destroy components: walk a list of handles taken first.
    std::vector<Ref<Component>> receivers;
    for (const auto& component : object.Components()) receivers.emplace_back(component.get());
    const std::vector<Call> calls = entry->second;
    bool taken = false;
    for (const Ref<Component>& receiver : receivers) {
        for (const Call& call : calls) {
            Component* component = receiver.Get();
            if (!component) break;
            // The call stands left of || so that it still runs when an earlier receiver has taken
            // the operation.
            taken = call(*component, text) || taken;
        }
    }
    return taken;
}

} // namespace engine
