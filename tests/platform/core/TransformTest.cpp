/*
 * Checks that the world matrices a Transform gives out equal a product worked out afresh from the
 * local values, whatever has changed on the object or above it. Each case builds a new tree of
 * four objects, reads every matrix, applies its change and compares all four objects with the
 * fresh product. The objects are built while an App::Scope is open, and that scope outlives the
 * whole loop over the cases.
 */
#include "platform/core/Transform.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Harness.h"

using namespace platform;

namespace {

// The chain multiplied out from the local values, as the cache must match.
Matrix4 Chain(const Transform& t) {
  Matrix4 m = Matrix4::TRS(t.localPosition(), t.localEulerAngles(), t.localScale());
  // Each parent multiplies from the left, so leaf comes out as root * mid * leaf.
  for (const Transform* p = t.parent(); p; p = p->parent())
    m = Matrix4::TRS(p->localPosition(), p->localEulerAngles(), p->localScale()) * m;
  return m;
}

void ExpectMatrixNear(const Matrix4& a, const Matrix4& b) {
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(a.m[i], b.m[i], 1e-4f) << "element " << i;
}

// root holds mid and mid holds leaf; other stands apart as a second parent for mid.
struct Tree {
  GameObject *root, *mid, *leaf, *other;
};

Tree MakeTree() {
  Tree t{GameObject::Create("root"), nullptr, nullptr, GameObject::Create("other")};
  t.mid = GameObject::Create("mid", t.root);
  t.leaf = GameObject::Create("leaf", t.mid);
  t.mid->transform().set_localPosition({1, 2, 0});
  t.leaf->transform().set_localPosition({0, 3, 0});
  t.other->transform().set_localPosition({-5, 0, 0});
  t.other->transform().set_localEulerAngles({0, 0, 90});
  return t;
}

TEST(TransformTest, CachedWorldMatricesFollowEveryChangeAboveThem) {
  Harness h;
  App::Scope scope(h.AddApp());
  struct Case {
    const char* what;
    std::function<void(Tree&)> change;
  };
  const Case cases[] = {
      {"root moved", [](Tree& t) { t.root->transform().set_localPosition({4, -1, 2}); }},
      {"root turned", [](Tree& t) { t.root->transform().set_localEulerAngles({0, 0, 30}); }},
      {"root scaled", [](Tree& t) { t.root->transform().set_localScale({2, 0.5f, 1}); }},
      {"middle translated", [](Tree& t) { t.mid->transform().Translate({0.5f, 0.5f, 0}); }},
      {"leaf placed in world", [](Tree& t) { t.leaf->transform().set_position({7, 7, 0}); }},
      {"middle moved under another parent", [](Tree& t) { t.mid->SetParent(t.other, false); }},
      {"middle moved keeping its world place", [](Tree& t) { t.mid->SetParent(t.other, true); }},
      {"two changes in a row", [](Tree& t) {
         // No matrix is read between the two changes, so the second one meets caches that are
         // already out of date.
         t.root->transform().set_localEulerAngles({0, 0, 45});
         t.mid->transform().set_localScale({3, 3, 1});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Tree t = MakeTree();
    // Read every matrix first, so that each one is cached before the change.
    for (GameObject* g : {t.root, t.mid, t.leaf, t.other}) (void)g->transform().localToWorldMatrix();
    const Vector3 leafWorld = t.leaf->transform().position();
    c.change(t);
    for (GameObject* g : {t.root, t.mid, t.leaf, t.other}) {
      ExpectMatrixNear(g->transform().localToWorldMatrix(), Chain(g->transform()));
      // The inverse is checked too, since it could be stale while the forward matrix is right.
      const Matrix4 roundTrip = g->transform().worldToLocalMatrix() * g->transform().localToWorldMatrix();
      ExpectMatrixNear(roundTrip, Matrix4::Identity());
    }
    // The row is picked by its text, so rewording it in the table alone would silently skip this
    // check.
    if (std::string(c.what) == "middle moved keeping its world place") {
      EXPECT_NEAR(Vector3::Distance(t.leaf->transform().position(), leafWorld), 0, 1e-4f);
    }
  }
}

}  // namespace
