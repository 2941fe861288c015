/*
 * Both helpers return a gtest AssertionResult, so EXPECT_TRUE prints the compared values and not
 * just "false".
 */
#pragma once
// Comparisons of math values with a tolerance and readable failures.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

namespace core_test {

// The tolerance applies to each component alone, not to the distance, so being off by 0.00009 on
// three axes passes. A NaN component fails, as its comparison is false.
inline ::testing::AssertionResult Near(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-4f)
{
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.z - expected.z) <= tolerance)
        return ::testing::AssertionSuccess();
    std::ostringstream os;
    os << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x << ", " << expected.y
       << ", " << expected.z << ")";
    return ::testing::AssertionFailure() << os.str();
}

// The same rotation: q and -q are equal.
inline ::testing::AssertionResult SameRotation(engine::Quaternion a, engine::Quaternion b, float tolerance = 1e-4f)
{
    // Normalizing first makes the dot product the cosine of half the angle between the rotations.
    // The default tolerance therefore admits about 1.6 degrees.
    float d = std::fabs(engine::Quaternion::Dot(a.normalized(), b.normalized()));
    if (d >= 1.0f - tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "rotations differ (|dot| = " << d << ")";
}

}  // namespace core_test
