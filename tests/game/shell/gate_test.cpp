// The parental gate and the controls that wait for it: typing the shown digits, a wrong number and its pause, and
// what a gate that goes without a pass tells the one who opened it.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/foundation/language/nv_localized_text.h"
#include "game/shell/gate/child_lock_user.h"
#include "game/shell/gate/ui_popup_child_lock_lock_controller.h"
#include "game/windows/windows_test_support.h"

namespace shell_test {
namespace {

using Gate = nelva::UI_Popup_ChildLock_LockController;

/// Counts what the two users of the gate were told.
class LockProbe : public engine::Component {
 public:
  // The scene binds these methods by name: SetUp joins "Unlocked", "Failed" or "Cancelled" with
  // the user's suffix, so a method renamed here must be renamed there too.
  static void Describe(engine::TypeBuilder<LockProbe>& type) {
    type.Base<engine::Component>()
        .Method("UnlockedA", &LockProbe::UnlockedA)
        .Method("FailedA", &LockProbe::FailedA)
        .Method("CancelledA", &LockProbe::CancelledA)
        .Method("UnlockedB", &LockProbe::UnlockedB)
        .Method("FailedB", &LockProbe::FailedB)
        .Method("CancelledB", &LockProbe::CancelledB);
  }
  void UnlockedA() { ++unlockedA; }
  void FailedA() { ++failedA; }
  void CancelledA() { ++cancelledA; }
  void UnlockedB() { ++unlockedB; }
  void FailedB() { ++failedB; }
  void CancelledB() { ++cancelledB; }
  void Reset() { unlockedA = failedA = cancelledA = unlockedB = failedB = cancelledB = 0; }
  int unlockedA = 0, failedA = 0, cancelledA = 0, unlockedB = 0, failedB = 0, cancelledB = 0;
};

class GateTest : public windows_test::WindowsTest {
 protected:
  void SetUp() override {
    // The start scene names the probe by this string, so the type has to be registered before Open
    // loads that scene.
    engine::Register<LockProbe>("ShellTests.LockProbe");
    Write({windows_test::Nav("Home", 1, {}), windows_test::Popup("Gate", "", "views/gate")});
    game.Write("assets/gate.json",
               R"([{"$type": "BoolGameEvent", "$name": "Tried"}, {"$type": "GameEvent", "$name": "Cancelled"}])");
    std::string keys, buttons;
    // Keys and button paths are built in the same order, so place n in numberButtons is the key
    // for digit n. The comma is left out before digit 0 to keep both lists valid JSON.
    for (int digit = 0; digit < 10; ++digit) {
      keys += std::string(digit ? ", " : "") + R"({"name": "Key)" + std::to_string(digit) +
              R"(", "components": [{"$type": "RectTransform"}, {"$type": "Button"}]})";
      buttons += std::string(digit ? ", " : "") + "\"./Pad/Key" + std::to_string(digit) + "\"";
    }
    game.Write("templates/views/gate.json", R"({"name": "View", "components": [{"$type": "RectTransform"},
      {"$type": "UI_Popup_ChildLock_LockController", "OnChildLockTried": "Tried", "OnChildLockCancelled": "Cancelled",
       "childLockIdAsset": "Gate", "NumberText": "./Typed", "numbersTexts": ["./First", "./Second", "./Third"],
       "TryAgainObject": "./TryAgain", "numberButtons": [)" +
                                                buttons + R"(]}],
      "children": [{"name": "Typed", "components": [{"$type": "RectTransform"}, {"$type": "Text"}]},
                   {"name": "First", "components": [{"$type": "RectTransform"}, {"$type": "NVLocalizedText"}]},
                   {"name": "Second", "components": [{"$type": "RectTransform"}, {"$type": "NVLocalizedText"}]},
                   {"name": "Third", "components": [{"$type": "RectTransform"}, {"$type": "NVLocalizedText"}]},
                   {"name": "TryAgain", "components": [{"$type": "RectTransform"}]},
                   {"name": "Pad", "components": [{"$type": "RectTransform"}], "children": [)" +
                                                keys + R"(]}]})");
    // Both users hear the same two events and name the same gate. What tells them apart is whether
    // they are listening, which is what the test of the abandoned action relies on.
    auto user = [](const char* name, const char* suffix) {
      return R"({"name": ")" + std::string(name) + R"(", "components": [{"$type": "ChildLockUser",
        "OnChildLockTried": {"_Event": "Tried"}, "OnChildLockCancelled": {"_Event": "Cancelled"}, "childLockIdAsset": "Gate",
        "OnUnlocked": [{"target": "Probe", "component": "ShellTests.LockProbe", "method": "Unlocked)" +
             suffix + R"("}],
        "OnFailed": [{"target": "Probe", "component": "ShellTests.LockProbe", "method": "Failed)" +
             suffix + R"("}],
        "OnCancelled": [{"target": "Probe", "component": "ShellTests.LockProbe", "method": "Cancelled)" +
             suffix + R"("}]}]})";
    };
    game.Write("scenes/start.json",
               R"({"objects": [{"name": "Ground"}, {"name": "Probe", "components": [{"$type": "ShellTests.LockProbe"}]},)" +
                   user("UserA", "A") + "," + user("UserB", "B") + "]}");
  }

  void Open() {
    Start("Home");
    a = game.Find<nelva::ChildLockUser>("UserA");
    b = game.Find<nelva::ChildLockUser>("UserB");
    probe = game.Find<LockProbe>("Probe");
  }
  // Gives null when the gate has no window or its window is not active, so the tests read null as
  // "the gate is gone". Helpers such as Type use the result unchecked and need an open gate.
  Gate* TheGate() {
    windows_test::wm::Window* window = Record("Gate");
    return window && window->IsActive() ? window->ViewObject->GetComponent<Gate>() : nullptr;
  }
  /// An object of the gate's view.
  engine::SceneObject& Part(const std::string& path) {
    engine::SceneObject* found = Record("Gate")->ViewObject->Find(path);
    if (!found) throw std::runtime_error("the gate has no " + path);
    return *found;
  }
  std::string Typed() { return Part("Typed").GetComponent<engine::Text>()->text; }
  // Key5 stands for the whole pad; the other nine keys are not looked at.
  bool PadBlocked() { return !Part("Pad/Key5").GetComponent<engine::ui::Button>()->interactable; }
  bool NoticeShown() { return Part("TryAgain").ActiveSelf(); }
  // Enters three digits whatever the size of the number, leading zeros included: 42 gives 42 / 100
  // % 10 = 0, then 4, then 2.
  void Type(int number) {
    for (int weight : {100, 10, 1}) TheGate()->EnterNumber(number / weight % 10);
  }
  // Runs 60 frames for a second. The added 0.5 rounds to the nearest frame, so a product that
  // lands just under a whole number does not lose one: 0.4 s is 24 frames, 0.6 s is 36.
  void Seconds(double seconds) { game.Frame(static_cast<int>(seconds * 60 + 0.5)); }

  nelva::ChildLockUser* a = nullptr;
  nelva::ChildLockUser* b = nullptr;
  LockProbe* probe = nullptr;
};

TEST_F(GateTest, TheShownDigitsPassItZeroPaddedAndThePassComesOnceTheGateIsHidden) {
  Open();
  a->Use();
  a->Use();  // pressed twice: one gate, one pass
  game.Frame();
  Gate* gate = TheGate();
  ASSERT_NE(gate, nullptr);
  // New digits until the first is a 0, so that the display must keep the leading zero.
  for (int draws = 0; gate->CorrectNumber() >= 100 && draws < 500; ++draws) gate->FillNumbers();
  const int number = gate->CorrectNumber();
  // The loop above gives up after 500 draws, and the padding in the next line is right for numbers
  // under 100 only, so the test stops here if no such number came.
  ASSERT_LT(number, 100);
  const std::string digits = (number < 10 ? "00" : "0") + std::to_string(number);
  const char* words[] = {"First", "Second", "Third"};
  for (int i = 0; i < 3; ++i) {
    // Each word must carry the label of its own digit: for 42 the digits are "042", so First takes
    // numberLabels[0], Second numberLabels[4] and Third numberLabels[2].
    EXPECT_EQ(Part(words[i]).GetComponent<nelva::NVLocalizedText>()->key, gate->numberLabels[digits[i] - '0']);
  }

  gate->EnterNumber(0);
  EXPECT_EQ(Typed(), "0");
  gate->EnterNumber(digits[1] - '0');
  EXPECT_EQ(Typed(), digits.substr(0, 2));
  gate->EnterNumber(digits[2] - '0');
  EXPECT_EQ(Typed(), digits);
  EXPECT_TRUE(PadBlocked());
  // 24 frames fall before the half second of the check, and the 12 that follow carry it past the
  // 30th.
  Seconds(0.4);
  EXPECT_EQ(probe->unlockedA, 0) << "the check takes half a second";
  Seconds(0.2);
  EXPECT_EQ(TheGate(), nullptr);
  EXPECT_EQ(probe->unlockedA, 1);
  // One more second gives a late second pass, or a cancel sent by the gate's closing, the time to
  // show up in the counts.
  Seconds(1);
  EXPECT_EQ(probe->unlockedA, 1);
  EXPECT_EQ(probe->cancelledA, 0) << "a passed gate is no cancel";
  EXPECT_FALSE(a->Listening());
}

TEST_F(GateTest, AWrongNumberBlocksThePadThenShowsNewDigitsAndTheNoticeWithInputLockedAMomentMore) {
  Open();
  a->Use();
  game.Frame();
  Gate* gate = TheGate();
  ASSERT_NE(gate, nullptr);
  EXPECT_FALSE(NoticeShown());
  // Adding one makes the number wrong for sure, and the remainder keeps it to three digits: 999
  // becomes 0, typed as 000.
  Type((gate->CorrectNumber() + 1) % 1000);
  Seconds(0.4);
  EXPECT_TRUE(PadBlocked());
  EXPECT_EQ(probe->failedA, 0);

  Seconds(0.2);
  EXPECT_EQ(probe->failedA, 1);
  EXPECT_TRUE(NoticeShown());
  EXPECT_EQ(Typed(), "") << "new digits, nothing typed";
  EXPECT_TRUE(gate->Locked());
  // This calls the gate directly and not through a button, so the gate itself has to refuse the
  // key; greyed buttons alone would not be enough.
  gate->EnterNumber(1);
  EXPECT_EQ(Typed(), "") << "a key during the pause is dropped";

  Seconds(0.5);
  EXPECT_FALSE(gate->Locked());
  EXPECT_FALSE(PadBlocked());
  EXPECT_TRUE(a->Listening()) << "tries are unlimited";
  // The number is read again because the failed try drew new digits; the one read before it may no
  // longer pass.
  Type(gate->CorrectNumber());
  Seconds(0.6);
  EXPECT_EQ(probe->unlockedA, 1);
}

TEST_F(GateTest, AGateGivenUpCancelsItsUserSoThatALaterPassRunsNothingOfIt) {
  Open();
  // Both rounds run in one started game, so a user still listening after the first would disturb
  // the second.
  for (bool byItsCloseControl : {true, false}) {
    SCOPED_TRACE(byItsCloseControl ? "closed by its close control" : "closed by the manager (the back key)");
    // The counts are compared with exact values, so those of the first round must not carry over.
    probe->Reset();
    a->Use();
    game.Frame();
    ASSERT_NE(TheGate(), nullptr);
    if (byItsCloseControl) {
      TheGate()->Exit();
    } else {
      manager->ClosePopup(Id("Gate"));
    }
    game.Frame(2);
    EXPECT_EQ(TheGate(), nullptr);
    EXPECT_EQ(probe->cancelledA, 1);
    EXPECT_FALSE(a->Listening());

    b->Use();
    game.Frame();
    // This pass raises the event that both users share. Had the cancel left A listening, A's
    // action would run here as well.
    Type(TheGate()->CorrectNumber());
    Seconds(0.6);
    EXPECT_EQ(probe->unlockedB, 1);
    EXPECT_EQ(probe->unlockedA, 0) << "the abandoned action stays abandoned";
  }
}

TEST_F(GateTest, AGateClosedDuringItsPauseOpensAgainFreshAndWorking) {
  Open();
  a->Use();
  game.Frame();
  Type((TheGate()->CorrectNumber() + 1) % 1000);
  Seconds(0.6);
  // Makes sure the gate is closed within its pause; otherwise the rest would merely repeat an
  // ordinary close.
  ASSERT_TRUE(TheGate()->Locked());
  TheGate()->Exit();
  game.Frame(2);

  a->Use();
  game.Frame();
  // Fetched anew, because a pointer from before the close need not be the gate now shown.
  Gate* gate = TheGate();
  ASSERT_NE(gate, nullptr);
  // No half second is waited here, unlike after a wrong number, so the reopened gate has to be
  // unlocked from its first frame.
  EXPECT_FALSE(gate->Locked());
  EXPECT_FALSE(PadBlocked());
  EXPECT_FALSE(NoticeShown());
  Type(gate->CorrectNumber());
  Seconds(0.6);
  EXPECT_EQ(probe->unlockedA, 1);
}

}  // namespace
}  // namespace shell_test
