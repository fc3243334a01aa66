#pragma once
/// The operations that clip events may call by name, as each component type announces them.
///
///     // in frame_switcher.cpp, next to REGISTER_COMPONENT(FrameSwitcher):
///     REGISTER_ANIMATION_EVENT(FrameSwitcher, PlayFrames);   // void PlayFrames(const std::string& name)
///     REGISTER_ANIMATION_EVENT(FrameSwitcher, DoNothing);    // or void DoNothing()
///
/// A clip event calls its operation, with its text, on every component of the animated object that
/// announced one of that name. Nothing else can be called: a clip names operations, never code.

#include "engine/scene/component.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class SceneObject;

class AnimationEvents {
public:
    using Call = std::function<bool(Component& component, const std::string& text)>;

    template <typename C>
    static bool Register(const char* operation, void (C::*method)(const std::string&)) {
        Add(operation, [method](Component& component, const std::string& text) {
            auto* target = dynamic_cast<C*>(&component);
            if (target) (target->*method)(text);
            return target != nullptr;
        });
        return true;
    }
    template <typename C>
    static bool Register(const char* operation, void (C::*method)()) {
        Add(operation, [method](Component& component, const std::string&) {
            auto* target = dynamic_cast<C*>(&component);
            if (target) (target->*method)();
            return target != nullptr;
        });
        return true;
    }

    /// Calls `operation` on each component of `object` that takes it, in component order; false when
    /// none does. The calls may add, disable or destroy components and objects.
    static bool Send(SceneObject& object, std::string_view operation, const std::string& text);
    static bool IsKnown(std::string_view operation);

private:
    static void Add(const char* operation, Call call);
};

} // namespace engine

#define REGISTER_ANIMATION_EVENT(Type, Method)                                                                         \
    [[maybe_unused]] static const bool animationEvent_##Type##_##Method =                                              \
        ::engine::AnimationEvents::Register<Type>(#Method, &Type::Method)
