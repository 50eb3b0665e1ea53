// Rotations, transform hierarchies and the orthographic camera's maths.
#include "engine/core/Plane.h"
#include "engine/core/PlayerLoop.h"
#include "engine/render/RenderTexture.h"
#include "engine/world/Camera.h"
#include "engine/world/Transform.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Pins down rotation, hierarchy and camera arithmetic with values that can be worked out by hand.
// Bare quaternions come first, then a parent chain built on them, then an orthographic camera
// whose view follows its transform. Vectors are compared one component at a time within a
// tolerance, since turning by sines and cosines leaves small float errors. Within a world test the
// steps build on each other, so their order matters.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Quaternion, EulerTurnsAxesAndReadsBack) {
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down());
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up());
    const Vector3 angles[] = {{0, 0, 0},   {10, 20, 30},   {90, 45, 0},
                              {0, 350, 0}, {300, 120, 45}, {45, 200, 330}};
    // The rotations are compared, not the angles, because different triples can give the same
    // rotation: with x at 90 the y and z turns share an axis.
    for (Vector3 a : angles) {
        Quaternion q = Quaternion::Euler(a);
        EXPECT_EQ(Quaternion::Euler(q.eulerAngles()), q)
            << a.ToString() << " read " << q.eulerAngles().ToString();
    }
    // Angles read back from 0 up to 360, so -90 returns as 270.
    ExpectNear(Quaternion::Euler(0, -90, 0).eulerAngles(), {0, 270, 0}, 1e-3f);
}

TEST(Quaternion, ComposesInvertsAndInterpolates) {
    Quaternion a = Quaternion::Euler(0, 30, 0), b = Quaternion::Euler(0, 60, 0);
    EXPECT_EQ(a * a, b);
    // Undoing 30 degrees and then applying 60 leaves 30, which is a again.
    EXPECT_EQ(Quaternion::Inverse(a) * b, a);
    EXPECT_EQ(Quaternion::Slerp(Quaternion::identity(), b, 0.5f), a);
    EXPECT_NEAR(Quaternion::Angle(a, b), 30, 1e-3f);
    EXPECT_EQ(Quaternion::AngleAxis(60, Vector3::up()), b);
    // q and -q are the same rotation.
    EXPECT_EQ(a, Quaternion(-a.x, -a.y, -a.z, -a.w));
    ExpectNear(Quaternion::LookRotation(Vector3::right()) * Vector3::forward(), Vector3::right());
    // Looking straight down, world up is parallel to the view and cannot settle the roll, so
    // forward is given as the up direction.
    ExpectNear(Quaternion::LookRotation(Vector3::down(), Vector3::forward()) * Vector3::up(),
               Vector3::forward());
}

// GoogleTest constructs the fixture anew for each test, so the loop exists before the body creates
// its first object and outlives the body.
struct WorldTest : ::testing::Test {
    PlayerLoop loop;
};

TEST_F(WorldTest, ChildrenFollowTheirParentsPlacement) {
    GameObject& parentObject = GameObject::Create("Circuit");
    Transform& parent = Transform::Of(parentObject);
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    // An object without a Transform in between is looked through.
    GameObject& group = GameObject::Create("Group", &parentObject);
    Transform& child = Transform::Of(GameObject::Create("Marker", &group));
    child.SetLocalPosition({0, 0, 1});
    EXPECT_EQ(child.parent(), &parent);
    // Scale, then turn, then offset: (0, 0, 1) doubles to (0, 0, 2), turns to (2, 0, 0) and lands
    // at x 12.
    ExpectNear(child.position(), {12, 0, 0});
    ExpectNear(child.forward(), Vector3::right());
    ExpectNear(child.lossyScale(), {2, 2, 2});
    ExpectNear(child.InverseTransformPoint(child.TransformPoint({1, 2, 3})), {1, 2, 3});

    child.SetPosition({10, 0, -4});
    // The inverse path: less the parent's position (0, 0, -4), turned back (4, 0, 0), halved (2,
    // 0, 0).
    ExpectNear(child.localPosition(), {2, 0, 0});
    child.SetRotation(Quaternion::identity());
    EXPECT_EQ(child.localRotation(), Quaternion::Euler(0, -90, 0));

    // Re-parented to the root, it stays where it is in the world.
    child.SetParent(static_cast<Transform*>(nullptr));
    ExpectNear(child.position(), {10, 0, -4});
    // The parent's scale of 2 moves into the local scale, keeping the world size.
    ExpectNear(child.localScale(), {2, 2, 2});
    // With false the local values stay and the world placement changes instead, here to (2, 0,
    // -20).
    child.SetParent(&parent, false);
    ExpectNear(child.localPosition(), {10, 0, -4});
}

TEST_F(WorldTest, OrthographicCameraLooksDownOnTheGround) {
    GameObject& object = GameObject::Create("Map Camera");
    Transform& transform = Transform::Of(object);
    transform.SetPosition({0, 50, 0});
    transform.SetEulerAngles({90, 0, 0});
    Camera& camera = object.AddComponent<Camera>();
    camera.SetOrthographicSize(5);
    camera.SetTargetTexture(RenderTexture::Create(200, 100));
    EXPECT_FLOAT_EQ(camera.aspect(), 2);

    ExpectNear(camera.WorldToViewportPoint({0, 0, 0}), {0.5f, 0.5f, 50});
    // Size 5 is half the height and aspect 2 makes the half width 10, so this is the top right
    // corner; z is the distance along the view.
    ExpectNear(camera.WorldToViewportPoint({10, 0, 5}), {1, 1, 50});
    ExpectNear(camera.WorldToScreenPoint({-10, 0, -5}), {0, 0, 50});
    ExpectNear(camera.ViewportToWorldPoint({0.25f, 0.75f, 50}), {-5, 0, 2.5f});

    // A pointer on the view, down to the ground plane.
    Ray ray = camera.ViewportPointToRay({0.75f, 0.25f, 0});
    ExpectNear(ray.direction, Vector3::down());
    float enter = 0;
    ASSERT_TRUE(Plane(Vector3::up(), Vector3::zero()).Raycast(ray, enter));
    // x is (0.75 - 0.5) * 20 = 5 and z is (0.25 - 0.5) * 10 = -2.5.
    ExpectNear(ray.GetPoint(enter), {5, 0, -2.5f});
    // A plane at height 60 lies behind a ray going down from the camera at 50, so there is no hit.
    EXPECT_FALSE(Plane(Vector3::up(), Vector3(0, 60, 0)).Raycast(ray, enter));

    // Turning the camera a quarter about the vertical turns the view: world +x points up it, +z left.
    transform.SetEulerAngles({90, 90, 0});
    ExpectNear(camera.WorldToViewportPoint({5, 0, 0}), {0.5f, 1, 50});
    ExpectNear(camera.WorldToViewportPoint({0, 0, 5}), {0.25f, 0.5f, 50});
    Ray turned = camera.ScreenPointToRay({200, 50, 0});
    ASSERT_TRUE(Plane(Vector3::up(), 0).Raycast(turned, enter));
    // Pixel x 200 is the right edge, 10 units from the centre, and right is now world -z.
    ExpectNear(turned.GetPoint(enter), {0, 0, -10});
}

} // namespace
} // namespace engine
