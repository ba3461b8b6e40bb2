/*
 * Checks that refs, callbacks and signals never reach an object that has left its table: a ref
 * reads null, a callback does nothing, and a signal passes over the entry. Whether an owner is
 * found depends on the table that is current, so the tests make one current before adding objects
 * and restore the previous one afterwards. Objects belong to the table, and the raw pointers in
 * the tests dangle once it removes them. The engine test follows the same rule through a whole
 * frame, where destruction is delayed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/callback.h"
#include "engine/core/errors.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "support/test_game.h"

namespace {

using namespace engine;

/// An object table made current for one test, and put back afterwards.
class TableTest : public ::testing::Test {
 protected:
  TableTest() : previous_(ObjectTable::Current()) { ObjectTable::SetCurrent(&table); }
  // This body runs before the members are destroyed, so the table is no longer current when it
  // goes away.
  ~TableTest() override { ObjectTable::SetCurrent(previous_); }
  ObjectTable table;

 private:
  ObjectTable* previous_;
};

// Both methods have the same signature, so callbacks to them on one owner differ by method alone.
// The sum shows which calls arrived.
class Listener : public Object {
 public:
  void Add(int value) { sum += value; }
  void Twice(int value) { sum += 2 * value; }
  int sum = 0;
};

static_assert(sizeof(Ref<Object>) == 8);
// Taking the size instantiates the template, so this stops compiling if Ref comes to need a
// complete type. Headers can then hold refs to classes they only declare.
static_assert(sizeof(Ref<class IncompleteType>) == 8);

TEST_F(TableTest, RefsReadNullOnceTheirObjectIsRemovedAndSlotsComeBackWithANewGeneration) {
  Listener* first = table.Add(std::make_unique<Listener>());
  const Ref<Listener> ref(first);
  // Copied while the object lives, because the pointer can't be read after the removal.
  const ObjectId oldId = first->Id();
  EXPECT_EQ(ref.Get(), first);
  EXPECT_TRUE(ref);

  table.Remove(oldId);
  EXPECT_FALSE(ref);
  EXPECT_EQ(ref, nullptr);
  EXPECT_THROW(*ref, NullReferenceError);
  EXPECT_THROW(ref->Add(1), NullReferenceError);
  EXPECT_THROW(*Ref<Listener>(), NullReferenceError);
  table.Remove(oldId);  // a stale id removes nothing
  EXPECT_EQ(table.Count(), 0u);

  Listener* second = table.Add(std::make_unique<Listener>());
  // The freed slot is handed out again, so the index alone can't tell the two occupants apart; the
  // generation must differ.
  EXPECT_EQ(second->Id().index, oldId.index);
  EXPECT_NE(second->Id().generation, oldId.generation);
  EXPECT_FALSE(ref) << "a ref to the old occupant must not find the new one";
  EXPECT_EQ(table.Find(oldId), nullptr);
  EXPECT_EQ(table.Find(second->Id()), second);
}

TEST_F(TableTest, RefsCompareByTheObjectTheyReach) {
  Listener* a = table.Add(std::make_unique<Listener>());
  Listener* b = table.Add(std::make_unique<Listener>());
  const Ref<Listener> refA(a), refA2(a), refB(b);
  EXPECT_EQ(refA, refA2);
  EXPECT_FALSE(refA == refB);
  EXPECT_FALSE(refA == nullptr);
  EXPECT_EQ(Ref<Object>(refA).Get(), a);  // converts to a base

  table.Remove(a->Id());
  table.Remove(b->Id());
  // The same two refs were unequal while their objects lived. Equality follows what the refs reach
  // now, so it can change over time.
  EXPECT_EQ(refA, refB) << "two refs to destroyed objects are both null";
  EXPECT_EQ(refA, Ref<Listener>());
}

TEST_F(TableTest, CallbacksCompareByOwnerAndMethodAndSkipAGoneOwner) {
  Listener* a = table.Add(std::make_unique<Listener>());
  Listener* b = table.Add(std::make_unique<Listener>());
  const Callback<int> addA(a, &Listener::Add);
  EXPECT_EQ(addA, Callback<int>(a, &Listener::Add));
  EXPECT_FALSE(addA == Callback<int>(a, &Listener::Twice));
  EXPECT_FALSE(addA == Callback<int>(b, &Listener::Add));
  EXPECT_FALSE(addA == Callback<int>());

  addA(3);
  EXPECT_EQ(a->sum, 3);
  EXPECT_TRUE(addA.Alive());
  const ObjectId oldId = a->Id();
  table.Remove(oldId);
  EXPECT_FALSE(addA.Alive());
  addA(3);  // must not touch the freed listener
  Callback<int>()(1);

  // Neither the next occupant of the owner's slot nor an object under the same id in another table is the owner.
  Listener* next = table.Add(std::make_unique<Listener>());
  // Without the same slot, the zero sum below would prove nothing.
  ASSERT_EQ(next->Id().index, oldId.index);
  addA(3);
  EXPECT_EQ(next->sum, 0);
  const Callback<int> addB(b, &Listener::Add);
  ObjectTable other;
  ObjectTable::SetCurrent(&other);
  other.Add(std::make_unique<Listener>());
  // The second object added to a fresh table gets the id that b got as the second in its own. With
  // equal ids, the callback needs more than the id to know its owner.
  Listener* stranger = other.Add(std::make_unique<Listener>());
  ASSERT_EQ(stranger->Id(), b->Id());
  EXPECT_FALSE(addB.Alive());
  addB(5);
  EXPECT_EQ(stranger->sum, 0);
  ObjectTable::SetCurrent(&table);
  addB(5);
  // 5 and not 10: the call made under the other table didn't reach b either.
  EXPECT_EQ(b->sum, 5);
}

/// Changes the signal it listens to while the signal calls it.
class Meddler : public Object {
 public:
  // The signal must be set before the first call, while a null toRemove or toAdd skips its step.
  void Hear(int value) {
    heard.push_back(value);
    if (toRemove) signal->Remove(*toRemove);
    if (toAdd) signal->Add(*toAdd);
    signal->Remove({this, &Meddler::Hear});
  }
  Signal<int>* signal = nullptr;
  const Callback<int>* toRemove = nullptr;
  const Callback<int>* toAdd = nullptr;
  std::vector<int> heard;
};

// Signals of up to four callbacks copy them on the stack, longer ones on the heap: both must behave the same.
class SignalSnapshotTest : public TableTest, public ::testing::WithParamInterface<int> {};

TEST_P(SignalSnapshotTest, ACallWorksOnASnapshotAndSkipsGoneOwners) {
  const int fillers = GetParam();
  Signal<int> signal;
  Meddler* meddler = table.Add(std::make_unique<Meddler>());
  Listener* removed = table.Add(std::make_unique<Listener>());
  Listener* added = table.Add(std::make_unique<Listener>());
  Listener* gone = table.Add(std::make_unique<Listener>());
  Listener* filler = table.Add(std::make_unique<Listener>());
  const Callback<int> removedCall(removed, &Listener::Add), addedCall(added, &Listener::Add);
  meddler->signal = &signal;
  meddler->toRemove = &removedCall;
  meddler->toAdd = &addedCall;

  signal.Add({meddler, &Meddler::Hear});
  signal.Add(removedCall);
  signal.Add({gone, &Listener::Add});
  for (int i = 0; i < fillers; ++i) signal.Add({filler, &Listener::Add});
  // The signal isn't told of this, so its entry for the object stays and must be skipped at each
  // call.
  table.Remove(gone->Id());

  signal(1);
  EXPECT_EQ(meddler->heard, std::vector<int>{1});
  EXPECT_EQ(removed->sum, 1) << "removed during the call, but in the snapshot";
  EXPECT_EQ(added->sum, 0) << "added during the call, so not in the snapshot";
  EXPECT_EQ(filler->sum, fillers);

  signal(10);
  EXPECT_EQ(meddler->heard, std::vector<int>{1}) << "it removed itself";
  EXPECT_EQ(removed->sum, 1);
  EXPECT_EQ(added->sum, 10);
  // Left are the gone owner's entry, the added one and the fillers: 2 without fillers, 6 with
  // four.
  EXPECT_EQ(signal.Size(), static_cast<std::size_t>(2 + fillers)) << "the gone owner's callback stays listed";
}

// With no fillers the first call copies three callbacks, which fit on the stack; with four it
// copies seven, which go on the heap.
INSTANTIATE_TEST_SUITE_P(Sizes, SignalSnapshotTest, ::testing::Values(0, 4));

TEST_F(TableTest, SignalRemovesOneOccurrenceAtATime) {
  Listener* a = table.Add(std::make_unique<Listener>());
  Signal<int> signal;
  const Callback<int> add(a, &Listener::Add);
  signal.Add(add);
  signal.Add(add);
  EXPECT_TRUE(signal.Remove(add));
  EXPECT_TRUE(signal.Contains(add));
  signal(1);
  // The callback was added twice and removed once, so one call of 1 arrives, not two.
  EXPECT_EQ(a->sum, 1);
  EXPECT_TRUE(signal.Remove(add));
  EXPECT_FALSE(signal.Remove(add));
  EXPECT_TRUE(signal.Empty());
}

TEST(EngineRefs, ADestroyedObjectAndItsComponentsReadNullFromTheEndOfTheFrame) {
  testing_support::TestGame game;
  Engine& engine = game.Start();
  SceneObject* parent = engine.CreateObject("Parent");
  SceneObject* child = engine.CreateObject("Child", parent);
  // Taken before the destruction, since the raw pointers can't be used to ask about the objects
  // after the frame.
  const Ref<SceneObject> parentRef(parent), childRef(child);

  engine.Destroy(parent);
  engine.Destroy(parent);  // a second call does nothing
  EXPECT_EQ(parentRef.Get(), parent) << "Destroy takes effect at the end of the frame";
  game.Frame();
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef) << "children go with their parent";
  EXPECT_THROW(parentRef->Name(), NullReferenceError);
  EXPECT_EQ(engine.objects.Find(childRef.Id()), nullptr);
}

}  // namespace

namespace {

class CallbackBase : public engine::Object {
 public:
  void Hit(int value) { total += value; }
  int total = 0;
};
class CallbackDerived : public CallbackBase {};

TEST(CallbackInheritance, AMethodOfABaseCanBeBoundOnTheDerivedOwner) {
  engine::ObjectTable table;
  engine::ObjectTable* previous = engine::ObjectTable::Current();
  engine::ObjectTable::SetCurrent(&table);
  auto* owner = table.Add(std::make_unique<CallbackDerived>());
  // Hit is declared in the base, so this expression is a pointer to a member of CallbackBase. The
  // constructor must accept a method whose class differs from the owner's.
  engine::Callback<int> callback(owner, &CallbackDerived::Hit);
  callback(3);
  EXPECT_EQ(owner->total, 3);
  EXPECT_EQ(callback, (engine::Callback<int>(owner, &CallbackBase::Hit)));
  // The table is a local, so it must stop being current before it leaves scope. An ASSERT that
  // returned early above would skip this line.
  engine::ObjectTable::SetCurrent(previous);
}

}  // namespace
