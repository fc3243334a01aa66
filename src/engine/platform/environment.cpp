/*
 * Answers lookups from the process environment or from a table fixed at creation; in both, an
 * empty value reads as nothing.
 */
#include "engine/platform/environment.h"

#include <cstdlib>

namespace engine {

Environment Environment::System() { return Environment(); }

Environment Environment::Fixed(std::map<std::string, std::string, std::less<>> variables) {
    Environment env;
    env._fixed = true;
    env._variables = std::move(variables);
    return env;
}

std::optional<std::string> Environment::Get(std::string_view name) const {
    if (_fixed) {
        auto it = _variables.find(name);
        if (it == _variables.end() || it->second.empty()) return std::nullopt;
        return it->second;
    }
    // `getenv` needs a terminated string, which a `string_view` does not promise, hence the copy.
    const char* value = std::getenv(std::string(name).c_str());
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

} // namespace engine
