#pragma once
/// The cost of the physics step, for `drive bench`: the same pile of boxes stepped on the bare library
/// and through `PhysicsWorld`, in the same run.

namespace engine {

struct PhysicsCost {
    double bareSeconds = 0;   // wall time of the steps on the bare library
    double engineSeconds = 0; // wall time of the same steps through the engine's world
    int bodies = 0;
    int steps = 0;

    /// How much the engine's world costs over the bare library (the design wants at most 1.5).
    double Ratio() const { return bareSeconds > 0 ? engineSeconds / bareSeconds : 0; }
    /// Simulated seconds per wall second through the engine's world.
    double SpeedOverRealTime() const;
};

class PhysicsBench {
public:
    /// Drops `bodies` boxes into a pile and steps it `steps` times both ways.
    static PhysicsCost MeasurePile(int bodies = 400, int steps = 1250);
};

} // namespace engine
