#include "engine/core/math.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine::math {

Quat FromEuler(const Vec3& degrees) {
    const Vec3 r = degrees * DEG2RAD;
    const Quat qx = glm::angleAxis(r.x, Vec3(1, 0, 0));
    const Quat qy = glm::angleAxis(r.y, Vec3(0, 1, 0));
    const Quat qz = glm::angleAxis(r.z, Vec3(0, 0, 1));
    return qy * qx * qz;
}

double WrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0) wrapped += 360.0;
    // fmod of a tiny negative number can round up to exactly 360.
    if (wrapped >= 360.0) wrapped -= 360.0;
    return wrapped == 0 ? 0.0 : wrapped; // no "-0"
}

Vec3 ToEuler(const Quat& q) {
    // Matrix of Ry * Rx * Rz; its element (row 1, column 2) is -sin(x).
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(q));
    // glm is column-major: m[column][row].
    const double sinX = -m[2][1];
    double x, y, z;
    if (std::abs(sinX) < 0.9999999) {
        x = std::asin(std::clamp(sinX, -1.0, 1.0));
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: z and y turn about the same axis; give it all to y.
        x = sinX > 0 ? PI / 2 : -PI / 2;
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {WrapDegrees(x * RAD2DEG), WrapDegrees(y * RAD2DEG), WrapDegrees(z * RAD2DEG)};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 f = glm::normalize(forward);
    Vec3 right = glm::cross(up, f);
    if (glm::dot(right, right) < 1e-18) {
        // Forward is parallel to up: any right-angle will do; keep it stable.
        right = glm::cross(std::abs(f.x) < 0.9 ? Vec3(1, 0, 0) : Vec3(0, 0, 1), f);
    }
    right = glm::normalize(right);
    const Vec3 realUp = glm::cross(f, right);
    glm::dmat3 basis(right, realUp, f);
    return glm::normalize(glm::quat_cast(basis));
}

float RoundHalfEven(float x) { return std::nearbyint(x); }

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    Mat4 m = glm::mat4_cast(rotation);
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = Vec4(position, 1.0);
    return m;
}

} // namespace engine::math
