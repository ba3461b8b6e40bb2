/*
 * Fills the full hotspot popup from its game item and drives the description's voice line through
 * one control. SetItem picks the line, ShowPopup makes the first press itself, and later presses
 * alternate between pause and resume. Two flags carry the playback state: one tells whether the
 * line still has to be started, the other whether it is now playing. Stopping the line sets the
 * first again.
 */
#include "game/shell/hotspots/ui_popup_hotspot_info.h"

#include "engine/content/describe.h"

namespace nelva {

void UI_Popup_Hotspot_Info::Describe(engine::TypeBuilder<UI_Popup_Hotspot_Info>& type) {
  type.Base<HotSpotArPopUp>()
      .Field("pauseEvt", &UI_Popup_Hotspot_Info::pauseEvt)
      .Field("resumeEvt", &UI_Popup_Hotspot_Info::resumeEvt)
      .Field("playSprite", &UI_Popup_Hotspot_Info::playSprite)
      .Field("pauseSprite", &UI_Popup_Hotspot_Info::pauseSprite)
      .Field("soundButton", &UI_Popup_Hotspot_Info::soundButton)
      .Method("SoundButtonPressed", &UI_Popup_Hotspot_Info::SoundButtonPressed)
      .Method("SetPauseState", &UI_Popup_Hotspot_Info::SetPauseState)
      .Method("SetPlayState", &UI_Popup_Hotspot_Info::SetPlayState)
      .Method("StopVO", &UI_Popup_Hotspot_Info::StopVO);
}

void UI_Popup_Hotspot_Info::OnDestroyed() {
  StopVO();
  HotSpotArPopUp::OnDestroyed();
}

void UI_Popup_Hotspot_Info::SetItem(engine::Ref<HotSpotGameItem> hotspot) {
  HotSpotArPopUp::SetItem(hotspot);
  // Comes after the base call so that the description's line is the one that stays; without a
  // hotspot or a sound configuration, the base's result stands.
  if (hotspot && _soundConfig) _shortDescriptionEvt = _soundConfig->GetDescriptionEvt(hotspot);
}

void UI_Popup_Hotspot_Info::SetText() {
  // An empty key leaves the label's present text in place.
  if (const std::string& key = gameItem->GetNameKey(); !key.empty()) m_name->SetKey(key);
  if (const std::string& key = gameItem->GetDescriptionKey(); !key.empty() && m_Description) m_Description->SetKey(key);
}

void UI_Popup_Hotspot_Info::SetThumbnail() { LoadReferencedSprite(gameItem->Thumbnail(), m_thumbnail); }

void UI_Popup_Hotspot_Info::OnInitializationFinished() {
  if (UI_Career_Info* badge = _careerInfo.Get()) badge->Init(gameItem->OutfitGameItem());
}

void UI_Popup_Hotspot_Info::ShowPopup() {
  Owner().SetActive(true);
  showed = true;
  SoundButtonPressed();
  Send(_shortDescriptionEvt);
}

// The first press sends the line and shows the pause sprite, the second sends pauseEvt and shows
// the play sprite, the third sends resumeEvt and shows the pause sprite again. Without a line the
// control does nothing.
void UI_Popup_Hotspot_Info::SoundButtonPressed() {
  if (!_shortDescriptionEvt) return;
  if (firstTime) {
    Send(_shortDescriptionEvt);
    LoadReferencedSprite(pauseSprite, soundButton);
    firstTime = false;
    playingDescription = true;
    return;
  }
  if (playingDescription) {
    Send(pauseEvt);
    SetPlayState();
  } else {
    Send(resumeEvt);
    SetPauseState();
  }
}

// The state is named after the sprite, which offers the next action: the pause sprite means the
// description is playing.
void UI_Popup_Hotspot_Info::SetPauseState() {
  LoadReferencedSprite(pauseSprite, soundButton);
  playingDescription = true;
}

void UI_Popup_Hotspot_Info::SetPlayState() {
  LoadReferencedSprite(playSprite, soundButton);
  playingDescription = false;
}

void UI_Popup_Hotspot_Info::StopVO() {
  if (!_shortDescriptionEvt) return;
  StopLine();
  // Makes the next press start the line from the first-press branch instead of resuming a stopped
  // one; that branch also sets playingDescription anew.
  firstTime = true;
}

}  // namespace nelva
