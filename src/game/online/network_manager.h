#pragma once
/// For the developer: holds the optional real-time connector object while it exists. The game makes no
/// real-time connection; the connector's template ("PhotonConnector") is an empty object.

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

#include <memory>

namespace engine {
class Texture;
}

namespace game {

class NetworkManager : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Makes the connector from its template unless one exists.
    void RandomConnectWithPhoton();
    /// Destroys the connector, when there is one.
    void DisconnectPhoton();

    engine::Ref<engine::SceneObject> photonConnection;
    bool usePHPSQL = true;
    bool usePHOTON = false;
    /// Pictures and an object that a scene may hand the holder; none of its operations uses them.
    std::shared_ptr<engine::Texture> t2do;
    std::shared_ptr<engine::Texture> t2dn;
    engine::Ref<engine::SceneObject> cube;

private:
    void OnDestroy() override { DisconnectPhoton(); }
};

} // namespace game
