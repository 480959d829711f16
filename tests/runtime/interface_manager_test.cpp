/*
 * Checks InterfaceManager, a registry of EngineInterface pointers keyed by case-sensitive ids,
 * each with a reference count and an owner tag. Tests register fakes that live on the stack, take
 * and release references with Get and Release, and compare the captured debug messages. Unregister
 * and Shutdown remove entries even while they are acquired; they report the count instead of
 * refusing.
 */
#include "runtime/interface_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "util/debug_message.h"

namespace ordwright {
namespace {

// Two distinct types, so that the typed Get can be shown to refuse a service of the wrong class.
class FakeService : public EngineInterface {};
class OtherService : public EngineInterface {};

using Messages = std::vector<std::string>;

// The first registration of an id wins, and a second one is refused with a message. An empty id is
// refused as well, with a message that names no id.
TEST(InterfaceManager, RegisterKeepsFirstOfTwoWithTheSameId) {
  InterfaceManager manager;
  FakeService first, second;
  ScopedDebugCapture capture;
  EXPECT_TRUE(manager.Register("FMG", &first, 0));
  EXPECT_FALSE(manager.Register("FMG", &second, 0));
  EXPECT_FALSE(manager.Register("", &second, 0));
  EXPECT_EQ(capture.messages(),
            (Messages{"Interface FMG already registered.", "Unable to register Interface !"}));

  EngineInterface *got = nullptr;
  ASSERT_TRUE(manager.Get("FMG", got));
  EXPECT_EQ(got, &first);
  EXPECT_EQ(manager.RegisteredIds(), (std::vector<std::string>{"FMG"}));
}

// Get hands out the pointer and adds a reference, and Release nulls the holder and subtracts one:
// two Gets and one Release leave 1. A failed Get or Release on an unknown id ("fmg") logs and
// leaves the holder untouched.
TEST(InterfaceManager, GetAndReleaseCountReferencesAndIdsAreCaseSensitive) {
  InterfaceManager manager;
  FakeService service;
  ASSERT_TRUE(manager.Register("FMG", &service, 0));
  ScopedDebugCapture capture;

  EngineInterface *a = nullptr;
  EngineInterface *b = nullptr;
  EXPECT_TRUE(manager.Get("FMG", a));
  EXPECT_TRUE(manager.Get("FMG", b));
  EXPECT_TRUE(manager.Release("FMG", a));
  EXPECT_EQ(a, nullptr);
  EXPECT_EQ(b, &service);
  EXPECT_EQ(manager.ReferenceCount("FMG"), 1);

  EngineInterface *lower = &service;
  EXPECT_FALSE(manager.Get("fmg", lower));
  EXPECT_EQ(lower, &service) << "a failed Get leaves the holder untouched";
  EXPECT_FALSE(manager.Release("fmg", b));
  EXPECT_EQ(b, &service);
  EXPECT_EQ(capture.messages(),
            (Messages{"Unable to get Interface fmg!", "Unable to release Interface fmg!"}));

  // An empty holder: false, no message, no count change.
  EngineInterface *empty = nullptr;
  // Releasing through a null holder is refused before any lookup: no message and no count change.
  EXPECT_FALSE(manager.Release("FMG", empty));
  EXPECT_EQ(capture.messages().size(), 2u);
  EXPECT_EQ(manager.ReferenceCount("FMG"), 1);
}

// A typed Get for the wrong type fails, leaves the holder null, takes no reference and logs. The
// matching type succeeds, and Release nulls the typed holder too.
TEST(InterfaceManager, TypedGetRefusesAServiceOfAnotherType) {
  InterfaceManager manager;
  FakeService service;
  ASSERT_TRUE(manager.Register("FMG", &service, 0));
  ScopedDebugCapture capture;

  OtherService *other = nullptr;
  EXPECT_FALSE(manager.Get("FMG", other));
  EXPECT_EQ(other, nullptr);
  EXPECT_EQ(manager.ReferenceCount("FMG"), 0) << "a refused typed Get takes no reference";
  EXPECT_TRUE(capture.Contains("Interface FMG is not of the requested type!"));

  FakeService *fake = nullptr;
  ASSERT_TRUE(manager.Get("FMG", fake));
  EXPECT_EQ(fake, &service);
  EXPECT_TRUE(manager.Release("FMG", fake));
  EXPECT_EQ(fake, nullptr);
  EXPECT_EQ(manager.ReferenceCount("FMG"), 0);
}

// Unregister warns when references are outstanding (here 2) but removes the entry anyway. A second
// Unregister of the same id fails with a message.
TEST(InterfaceManager, UnregisterRemovesEvenAnAcquiredEntry) {
  InterfaceManager manager;
  FakeService service;
  ASSERT_TRUE(manager.Register("RND", &service, 0));
  EngineInterface *held = nullptr;
  ASSERT_TRUE(manager.Get("RND", held));
  ASSERT_TRUE(manager.Get("RND", held));

  ScopedDebugCapture capture;
  EXPECT_TRUE(manager.Unregister("RND"));
  EXPECT_FALSE(manager.Unregister("RND"));
  EXPECT_EQ(capture.messages(),
            (Messages{"Register count for Interface RND is non-zero (2)!",
                      "Interface RND successfully unregistered.", "Unable to unregister Interface RND."}));
  EXPECT_EQ(manager.ReferenceCount("RND"), std::nullopt);
}

// An owner is free unless one of its interfaces is acquired. Tag 0 counts as free even though CCC,
// which has tag 0, is held. An unused tag (8) is free.
TEST(InterfaceManager, OwnerIsFreeUnlessOneOfItsInterfacesIsAcquired) {
  InterfaceManager manager;
  FakeService a, b, c;
  ASSERT_TRUE(manager.Register("AAA", &a, 7));
  ASSERT_TRUE(manager.Register("BBB", &b, 7));
  ASSERT_TRUE(manager.Register("CCC", &c, 0));
  EngineInterface *held = nullptr;
  ASSERT_TRUE(manager.Get("CCC", held));
  EXPECT_TRUE(manager.IsOwnerFree(7)) << "registered but not acquired";
  EXPECT_TRUE(manager.IsOwnerFree(0)) << "tag 0 is never held";

  ASSERT_TRUE(manager.Get("BBB", held));
  EXPECT_FALSE(manager.IsOwnerFree(7));
  EXPECT_TRUE(manager.IsOwnerFree(8));
  ASSERT_TRUE(manager.Release("BBB", held));
  EXPECT_TRUE(manager.IsOwnerFree(7));
}

// Shutdown logs each entry that still has references, with its count, then clears the registry, so
// the same id can be registered again.
TEST(InterfaceManager, ShutdownReportsAcquiredEntriesAndFreesAll) {
  InterfaceManager manager;
  FakeService a, b;
  ASSERT_TRUE(manager.Register("AAA", &a, 0));
  ASSERT_TRUE(manager.Register("BBB", &b, 0));
  EngineInterface *held = nullptr;
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(manager.Get("BBB", held));

  ScopedDebugCapture capture;
  manager.Shutdown();
  EXPECT_EQ(capture.messages(),
            (Messages{"...Interface BBB has reference count of 3.", "Interface Manager deinitialized..."}));
  EXPECT_TRUE(manager.RegisteredIds().empty());
  EXPECT_TRUE(manager.Register("BBB", &b, 0)) << "the id is free again";
}

}  // namespace
}  // namespace ordwright
