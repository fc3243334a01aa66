#pragma once
/// The engine, its world and its animation and tween systems each keep a "current" one: the latest made,
/// each remembering the one made before it, so that when it goes the one before is current again.
///
///     World::~World() { LeaveCurrentChain(g_current, this, &World::_previous); }
///
/// One made first but gone first (a test that makes the next engine before letting the last go) is taken
/// out of the chain where it stands, so that no later one hands it back as current once it is gone.

namespace engine {

template <class T>
void LeaveCurrentChain(T*& latest, T* leaving, T* T::*previous) {
    for (T** at = &latest; *at; at = &((*at)->*previous)) {
        if (*at == leaving) {
            *at = leaving->*previous;
            return;
        }
    }
}

} // namespace engine
