#include "game/online/network_manager.h"

#include "engine/scene/templates.h"

namespace game {

REGISTER_COMPONENT(NetworkManager);

void NetworkManager::RandomConnectWithPhoton() {
    if (!photonConnection) photonConnection = engine::Templates::Instantiate("PhotonConnector");
}

void NetworkManager::DisconnectPhoton() {
    if (engine::SceneObject* connector = photonConnection.Get()) engine::SceneObject::Destroy(connector);
    photonConnection = nullptr;
}

} // namespace game
