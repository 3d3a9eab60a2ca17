/*
 * Checks when an Owner stops counting as alive, for scene objects, components, weak handles and
 * shared tokens. A scene owner ends as soon as Destroy reaches it, before the end-of-frame
 * removal, and must still answer after that removal. Owned builds on the same test to silence a
 * callback.
 */
#include "platform/core/Owner.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Harness.h"

using namespace platform;

namespace {

struct Part : Behaviour<Part> {};

struct OwnerTest : ::testing::Test {
  Harness h;
  App& app = h.AddApp();
  App::Scope scope{app};
};

TEST_F(OwnerTest, SceneOwnerEndsWhenDestroyReachesItsTree) {
  GameObject* root = GameObject::Create("root");
  GameObject* child = GameObject::Create("child", root);
  GameObject* other = GameObject::Create("other");
  // Object and component, parent and child, raw pointer and Weak: destroying the root must end all
  // four.
  const Owner owners[] = {root, root->AddComponent<Part>(), child, Weak<Part>(child->AddComponent<Part>())};
  const Owner bystander = other->AddComponent<Part>();
  for (const Owner& o : owners) EXPECT_TRUE(o.alive());

  Destroy(root);  // the object stays until the end of the frame, but owns nothing from now on
  for (const Owner& o : owners) EXPECT_FALSE(o.alive());
  h.Step();
  for (const Owner& o : owners) EXPECT_FALSE(o.alive());
  EXPECT_TRUE(bystander.alive());

  auto* part = other->AddComponent<Part>();
  const Owner onlyThePart = part;
  // Destroying one component ends that owner only; its object and the other Part live on until
  // DestroyImmediate, which needs no frame.
  Destroy(part);
  EXPECT_FALSE(onlyThePart.alive());
  EXPECT_TRUE(Owner(other).alive());
  app.DestroyImmediate(other);
  EXPECT_FALSE(bystander.alive());
}

TEST_F(OwnerTest, TokensAndEmptyHandles) {
  auto token = std::make_shared<int>(1);
  // Neither owner keeps the token alive, so resetting the single shared_ptr ends both.
  const Owner byShared = token, byWeak = std::weak_ptr<int>(token);
  EXPECT_TRUE(byShared.alive() && byWeak.alive());
  token.reset();
  EXPECT_FALSE(byShared.alive() || byWeak.alive());

  // No owner at all means nothing to wait for, hence alive. An owner built from a null or empty
  // handle counts as already gone.
  EXPECT_TRUE(Owner().alive());  // no owner
  EXPECT_FALSE(Owner().owned());
  EXPECT_FALSE(Owner(static_cast<Object*>(nullptr)).alive());
  EXPECT_FALSE(Owner(Weak<Part>()).alive());
  EXPECT_FALSE(Owner(std::weak_ptr<void>()).alive());
}

TEST_F(OwnerTest, OwnedWrapperSkipsTheAnswerOfAGoneOwner) {
  GameObject* go = GameObject::Create("asker");
  int heard = 0;
  // Each answer let through adds 1, so a total of 1 means the second call never reached the
  // lambda.
  auto answer = Owned(go, [&](bool ok) { heard += ok; });
  answer(true);
  Destroy(go);
  answer(true);
  EXPECT_EQ(heard, 1);
}

}  // namespace
