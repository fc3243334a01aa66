/*
 * Keeps at most one connector object, made from a template on request, and offers its settings to
 * the scene's data through Describe.
 */
#include "game/online/network_manager.h"

#include "engine/render/render_fields.h"
#include "engine/render/texture.h"
#include "engine/scene/templates.h"

namespace game {

REGISTER_COMPONENT(NetworkManager);

void NetworkManager::Describe(engine::Fields& fields) {
    fields("usePHPSQL", usePHPSQL)("usePHOTON", usePHOTON)("t2do", t2do)("t2dn", t2dn)("cube", cube);
}

void NetworkManager::RandomConnectWithPhoton() {
    if (!photonConnection) photonConnection = engine::Templates::Instantiate("PhotonConnector");
}

void NetworkManager::DisconnectPhoton() {
    if (engine::SceneObject* connector = photonConnection.Get()) engine::SceneObject::Destroy(connector);
    // Cleared by hand, so a following RandomConnectWithPhoton makes a new connector whenever the
    // destruction takes effect.
    photonConnection = nullptr;
}

} // namespace game
