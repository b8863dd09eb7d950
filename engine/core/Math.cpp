/*
 * Converts rotations between quaternions, Euler angles and look directions, blends and compares
 * them, converts colours between RGB and HSV, and finds short decimal forms of floats. The
 * functions share no state. Angles are degrees at the interface and radians inside, and since q
 * and -q are the same rotation, blending and comparing allow for either sign.
 */
#include "engine/core/Math.h"

#include <cstdio>
#include <cstdlib>

namespace {
float wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    // fmod keeps the sign, so -90 becomes 270. A tiny negative value plus 360 can round to exactly
    // 360, which the next line brings back to 0.
    if (r < 0) r += 360.0f;
    if (r >= 360.0f) r -= 360.0f;
    // Float noise from the trigonometry reads back as the whole degree it stands for.
    float whole = std::round(r);
    if (std::fabs(r - whole) < 2e-4f) r = whole;
    // Rounding to a whole degree may reach 360 again: 359.9999 becomes 360, then 0.
    if (r >= 360.0f) r -= 360.0f;
    // Negative zero also equals 0, so this returns it as plain zero.
    return r == 0.0f ? 0.0f : r;
}
} // namespace

Vector3 Quaternion::eulerAngles() const {
    Quaternion q = normalized();
    // Rotation matrix entries used by the canonical read-back.
    float r02 = 2 * (q.x * q.z + q.w * q.y);
    float r22 = 1 - 2 * (q.x * q.x + q.y * q.y);
    float r12 = 2 * (q.y * q.z - q.w * q.x);
    float r10 = 2 * (q.x * q.y + q.w * q.z);
    float r11 = 1 - 2 * (q.x * q.x + q.z * q.z);
    float r00 = 1 - 2 * (q.y * q.y + q.z * q.z);
    float r20 = 2 * (q.x * q.z - q.w * q.y);
    // Rounding can push the value slightly past 1, where asin would give NaN.
    float s = Mathf::clamp(-r12, -1.0f, 1.0f);
    float ex = std::asin(s);
    float ey, ez;
    // Near a pitch of 90 degrees up or down, all four entries used by the other branch approach
    // zero, and their atan2 would be mostly noise.
    if (std::fabs(s) > 0.99999f) {
        // Gimbal lock: fold the roll into the yaw.
        ey = std::atan2(-r20, r00);
        ez = 0.0f;
    } else {
        ey = std::atan2(r02, r22);
        ez = std::atan2(r10, r11);
    }
    return {wrap360(ex * Mathf::Rad2Deg), wrap360(ey * Mathf::Rad2Deg), wrap360(ez * Mathf::Rad2Deg)};
}

Quaternion Quaternion::lookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) return identity();
    Vector3 r = Vector3::cross(up, f);
    if (r.sqrMagnitude() < 1e-12f) {
        // Looking straight along up: pick any right axis.
        r = Vector3::cross(Vector3::forward(), f);
        // Here f itself lies along z, so the forward axis gives no right axis either.
        if (r.sqrMagnitude() < 1e-12f) r = Vector3::right();
    }
    r = r.normalized();
    Vector3 u = Vector3::cross(f, r);
    // Columns r, u, f form the rotation matrix.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // The branches pick a component that is not close to zero, because the others are divided by
    // it through s. A half turn about y has diagonal -1, 1, -1 and trace -1, so the m11 branch
    // runs with s = 4 and gives y = 1.
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

Quaternion Quaternion::slerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::clamp01(t);
    float d = dot(a, b);
    // Negating b keeps its rotation but makes the blend go the shorter way round.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // For nearly equal rotations sin(th) approaches zero and the divisions below lose their
    // precision.
    if (d > 0.9995f) return nlerp(a, b, t);
    float th = std::acos(d);
    float sa = std::sin((1 - t) * th) / std::sin(th);
    float sb = std::sin(t * th) / std::sin(th);
    return Quaternion{a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb, a.w * sa + b.w * sb}.normalized();
}

Quaternion Quaternion::nlerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::clamp01(t);
    if (dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .normalized();
}

float Quaternion::angle(Quaternion a, Quaternion b) {
    float d = std::min(std::fabs(dot(a.normalized(), b.normalized())), 1.0f);
    // The dot product is the cosine of half the angle, hence the doubling. The cut-off makes
    // angles below about 0.16 degrees read as 0.
    return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

void Color::toHSV(Color c, float& h, float& s, float& v) {
    float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
    v = mx;
    float d = mx - mn;
    s = mx > 0 ? d / mx : 0;
    // Greys have no hue; returning 0 also avoids dividing by zero.
    if (d <= 0) {
        h = 0;
        return;
    }
    // The hue is counted in sixths of the circle. Adding 6 keeps reds that lean to blue positive:
    // (1, 0, 0.5) gives 5.5, then about 0.917.
    if (mx == c.r) h = (c.g - c.b) / d + (c.g < c.b ? 6.0f : 0.0f);
    else if (mx == c.g) h = (c.b - c.r) / d + 2.0f;
    else h = (c.r - c.g) / d + 4.0f;
    h /= 6.0f;
}

Color Color::fromHSV(float h, float s, float v, float a) {
    // Any hue wraps into one turn: -0.25 becomes 0.75, then 4.5, which is sector 4 with f = 0.5.
    h = Mathf::repeat(h, 1.0f) * 6.0f;
    int i = static_cast<int>(std::floor(h)) % 6;
    float f = h - std::floor(h);
    float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i) {
    case 0: return {v, t, p, a};
    case 1: return {q, v, p, a};
    case 2: return {p, v, t, a};
    case 3: return {p, q, v, a};
    case 4: return {t, p, v, a};
    default: return {v, p, q, a};
    }
}

double Mathf::shortestDecimal(float v) {
    // The fewest digits that read back as the same float (nine always do), through printf and strtod: not every C++
    // library has the floating-point to_chars yet.
    char buf[32];
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(v));
        // 0.1f stops at one digit. NaN never equals itself, so it runs through all nine and still
        // parses back as NaN.
        if (std::strtof(buf, nullptr) == v) break;
    }
    return std::strtod(buf, nullptr);
}
