#pragma once
/// For the developer: holds the optional real-time connector object while it exists. The game makes no
/// real-time connection; the connector's template ("PhotonConnector") is an empty object.

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace game {

class NetworkManager : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields("usePHPSQL", usePHPSQL)("usePHOTON", usePHOTON); }

    /// Makes the connector from its template unless one exists.
    void RandomConnectWithPhoton();
    /// Destroys the connector, when there is one.
    void DisconnectPhoton();

    engine::Ref<engine::SceneObject> photonConnection;
    bool usePHPSQL = true;
    bool usePHOTON = false;

private:
    void OnDestroy() override { DisconnectPhoton(); }
};

} // namespace game
