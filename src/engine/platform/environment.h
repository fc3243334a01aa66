#pragma once
/// The process environment, or a fixed table of variables for a test.
///
///     Environment env = Environment::Fixed({{"LANG", "de_DE.UTF-8"}});
///     SystemLanguage(env) == "German"
///
/// A variable that is set but empty counts as unset, as the locale variables are read by the C library.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Environment {
public:
    /// The variables of this process, read at each `Get`.
    static Environment System();
    /// Only the given variables.
    static Environment Fixed(std::map<std::string, std::string, std::less<>> variables);

    /// The value of `name`, or nothing when it is unset or empty.
    std::optional<std::string> Get(std::string_view name) const;

private:
    Environment() = default;

    bool _fixed = false;
    std::map<std::string, std::string, std::less<>> _variables;
};

} // namespace engine
