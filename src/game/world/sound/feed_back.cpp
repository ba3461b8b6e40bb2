/*
 * Describes the feedback table to content: the asset exposes its list of records, and each record
 * its kind, vibration pattern and sound.
 */
#include "game/world/sound/feed_back.h"

#include "engine/content/describe.h"

namespace nelva {

void FeedBack::FeedBackData::Describe(engine::TypeBuilder<FeedBackData>& type) {
  type.Field("feedBackTypeId", &FeedBackData::feedBackTypeId)
      .Field("hapticType", &FeedBackData::hapticType)
      .Field("hapticSound", &FeedBackData::hapticSound);
}

void FeedBack::Describe(engine::TypeBuilder<FeedBack>& type) {
  type.Base<engine::Asset>().Field("_feedBackDatas", &FeedBack::_feedBackDatas);
}

}  // namespace nelva
