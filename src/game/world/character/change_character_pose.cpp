/*
 * Runs one pose at a time behind a single availability flag. A request clears the flag and marks
 * the character as posing, the pose goes to the states handler, and a timed routine then sets the
 * flag again and marks the character idle. Both forms of ChangePose end in ChangePoseToAsset,
 * which does not test the flag itself.
 */
#include "game/world/character/change_character_pose.h"

#include <random>

#include "engine/content/describe.h"
#include "engine/scene/engine.h"
#include "game/items/characters/animation_states_handler.h"
#include "game/items/characters/nv_game_char_state.h"

namespace nelva {
namespace {

/// The draws of one run; a fixed seed, so that a script sees the same poses twice.
struct PoseRandom {
  std::mt19937 engine{20262};
};

}  // namespace

void ChangeCharacterPose::Describe(engine::TypeBuilder<ChangeCharacterPose>& type) {
  type.Base<engine::Component>()
      .Field("OnPoseChanged", &ChangeCharacterPose::OnPoseChanged)
      .Field("_animationStatesHandler", &ChangeCharacterPose::_animationStatesHandler)
      .Field("_stateAssets", &ChangeCharacterPose::_stateAssets)
      .Field("_availableStateAssets", &ChangeCharacterPose::_availableStateAssets)
      .Field("timeBetweenPoses", &ChangeCharacterPose::timeBetweenPoses)
      .Field("_charState", &ChangeCharacterPose::_charState)
      .Method("ChangePose", static_cast<void (ChangeCharacterPose::*)()>(&ChangeCharacterPose::ChangePose))
      .Method("ChangePose",
              static_cast<void (ChangeCharacterPose::*)(engine::Ref<AnimationStateAsset>)>(&ChangeCharacterPose::ChangePose))
      .Method("ChangePoseToAsset", &ChangeCharacterPose::ChangePoseToAsset)
      .Method("SetAvailable", &ChangeCharacterPose::SetAvailable);
}

void ChangeCharacterPose::OnWake() { OnPoseChanged.AddEventListener({this, &ChangeCharacterPose::OnPoseChangedReaction}); }

void ChangeCharacterPose::OnDestroyed() {
  OnPoseChanged.RemoveEventListener({this, &ChangeCharacterPose::OnPoseChangedReaction});
}

// A wait cut short by deactivation never reaches SetAvailable, so without this the flag would stay
// false and later requests would be dropped.
void ChangeCharacterPose::OnEnabled() { available_ = true; }

bool ChangeCharacterPose::BeginPose() {
  if (!available_) return false;
  available_ = false;
  if (NVGameCharState* state = _charState.Get()) state->SetState(NVGameCharState::GameCharStateEnum::POSING);
  return true;
}

void ChangeCharacterPose::ChangePose(engine::Ref<AnimationStateAsset> asset) {
  if (BeginPose()) ChangePoseToAsset(asset);
}

void ChangeCharacterPose::ChangePose() {
  // Both tests come before BeginPose: with no poses the flag would be cleared and no routine
  // started to set it again. Since the flag is known to be true here, BeginPose's result needs no
  // check.
  if (!available_ || _stateAssets.empty()) return;
  BeginPose();
  // With three poses, the third draw empties the list and the fourth request copies all three
  // back. The last pose of one round can therefore be the first of the next.
  if (_availableStateAssets.empty()) _availableStateAssets = _stateAssets;
  std::uniform_int_distribution<std::size_t> pick(0, _availableStateAssets.size() - 1);
  const auto drawn =
      _availableStateAssets.begin() + static_cast<std::ptrdiff_t>(pick(engine::Engine::Current().State<PoseRandom>().engine));
  // Copied out first, because erasing the element invalidates the iterator.
  const engine::Ref<AnimationStateAsset> pose = *drawn;
  _availableStateAssets.erase(drawn);
  ChangePoseToAsset(pose);
}

void ChangeCharacterPose::ChangePoseToAsset(engine::Ref<AnimationStateAsset> asset) {
  if (AnimationStatesHandler* handler = _animationStatesHandler.Get()) handler->SetAnimState(asset);
  StartRoutine(WaitForNextPose());
}

// A routine ends with its object's deactivation, before it makes the character available.
engine::Routine ChangeCharacterPose::WaitForNextPose() {
  const engine::NextFrame frame;
  // The time added is that of the frame just resumed in. With 2 seconds and frames of 0.5, the
  // routine resumes four times before it ends; at zero or less it does not wait at all.
  for (float timer = 0; timer < timeBetweenPoses; timer += engine::Engine::Current().time.deltaTime) co_await frame;
  SetAvailable();
}

void ChangeCharacterPose::SetAvailable() {
  available_ = true;
  if (NVGameCharState* state = _charState.Get()) state->SetState(NVGameCharState::GameCharStateEnum::IDLE);
}

}  // namespace nelva
