/*
 * Exercises lookups and moves in a small tree of game objects, one branch of which is inactive.
 * SetUp builds the tree anew for each test and keeps plain pointers to its objects and markers, so
 * the expectations compare identities. The tests cover searches down, up and across scenes, then
 * the order of siblings, then changes of parent.
 */
#include "EngineTestSupport.h"
#include "engine/core/Scene.h"

using namespace engine;
using namespace enginetest;
using ::testing::ElementsAre;

namespace {

class HierarchyTest : public EngineTest {
protected:
    // Root(Marker) -> A(Marker) -> A1(OtherMarker)
    //             -> B (inactive, Marker, OtherMarker)
    void SetUp() override {
        EngineTest::SetUp();
        root = &GameObject::Create("Root");
        a = &GameObject::Create("A", root);
        a1 = &GameObject::Create("A1", a);
        b = &GameObject::Create("B", root);
        rootMarker = &root->AddComponent<Marker>();
        aMarker = &a->AddComponent<Marker>();
        a1Other = &a1->AddComponent<OtherMarker>();
        bMarker = &b->AddComponent<Marker>();
        bOther = &b->AddComponent<OtherMarker>();
        // B is switched off only after its markers are in place, so they exist and differ from A's
        // solely in being inactive.
        b->SetActive(false);
    }
    GameObject *root, *a, *a1, *b;
    Marker *rootMarker, *aMarker, *bMarker;
    OtherMarker *a1Other, *bOther;
};

TEST_F(HierarchyTest, ChildLookupsAreDepthFirstFromTheObjectItselfAndSkipInactiveByDefault) {
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), rootMarker);
    // A1 is two levels down and B only one, yet A1's marker is found, because A's whole branch is
    // searched before B.
    EXPECT_EQ(root->GetComponentInChildren<OtherMarker>(), a1Other);
    EXPECT_EQ(b->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(b->GetComponentInChildren<Marker>(true), bMarker);
    EXPECT_THAT(root->GetComponentsInChildren<Marker>(), ElementsAre(rootMarker, aMarker));
    EXPECT_THAT(root->GetComponentsInChildren<Marker>(true), ElementsAre(rootMarker, aMarker, bMarker));
    // Asking for the base type returns every component: objects in depth-first order, and within B
    // in the order they were added.
    EXPECT_THAT(root->GetComponentsInChildren<Component>(true),
                ElementsAre(rootMarker, aMarker, a1Other, bMarker, bOther));
}

TEST_F(HierarchyTest, ParentLookupFindsTheNearestIncludingTheObjectItself) {
    EXPECT_EQ(a1->GetComponentInParent<Marker>(), aMarker);
    EXPECT_EQ(a->GetComponentInParent<Marker>(), aMarker);
    EXPECT_EQ(a1Other->GetComponentInParent<OtherMarker>(), a1Other);
    EXPECT_EQ(b->GetComponentInParent<Marker>(), rootMarker); // B itself is inactive
    EXPECT_EQ(b->GetComponentInParent<Marker>(true), bMarker);
}

TEST_F(HierarchyTest, FindObjectsOfTypeCoversEveryLoadedSceneAndSkipsInactiveObjects) {
    auto& survivor = GameObject::Create("Survivor");
    auto& survivorMarker = survivor.AddComponent<Marker>();
    survivor.DontDestroyOnLoad();
    EXPECT_EQ(&survivor.scene(), &Scene::DontDestroyOnLoadScene());
    EXPECT_THAT(Object::FindObjectsOfType<Marker>(), ElementsAre(rootMarker, aMarker, &survivorMarker));
    // With inactive objects included the markers are those of Root, A, B and Survivor.
    EXPECT_EQ(Object::FindObjectsOfType<Marker>(true).size(), 4u);
    EXPECT_EQ(Object::FindObjectOfType<OtherMarker>(), a1Other);
}

TEST_F(HierarchyTest, SiblingOrderCanBeReadAndChanged) {
    EXPECT_EQ(a->GetSiblingIndex(), 0);
    EXPECT_EQ(b->previousSibling(), a);
    EXPECT_EQ(a->previousSibling(), nullptr);
    a->SetAsLastSibling();
    EXPECT_EQ(root->GetChild(0), b);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    // An index below zero is taken as the first place, so A moves back in front of B. Reading past
    // the last child, as with 2 here, gives null.
    a->SetSiblingIndex(-5);
    EXPECT_EQ(root->GetChild(0), a);
    EXPECT_EQ(root->GetChild(2), nullptr);
}

TEST_F(HierarchyTest, ReparentingRefusesCyclesAndMovesChildrenAlong) {
    // A1 is a child of A, so this would close a loop; the call logs an error and leaves A where it
    // was.
    a->SetParent(a1);
    EXPECT_EQ(a->parent(), root);
    EXPECT_TRUE(Logged(LogType::Error, "SetParent"));
    // A1 was never deactivated itself. It follows A below the inactive B, so it stops being active
    // in the hierarchy and Find passes over it until B is switched on again.
    a->SetParent(b);
    EXPECT_FALSE(a1->activeInHierarchy());
    EXPECT_TRUE(a1->IsChildOf(*root));
    EXPECT_EQ(&a1->root(), root);
    EXPECT_EQ(GameObject::Find("A1"), nullptr);
    b->SetActive(true);
    EXPECT_EQ(GameObject::Find("A1"), a1);
}

} // namespace
