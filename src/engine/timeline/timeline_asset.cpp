/*
 * Reads a timeline's tracks and clips from content, writes them back and works out the duration.
 * Reading goes from the list to each track and on to its clips; each object is created, handed to
 * the object table, named and filled, and then its OnRead checks it as a whole. Errors go through
 * the ReadContext, and the code after a failed check relies on that call not returning.
 */
#include "engine/timeline/timeline_asset.h"

#include <algorithm>
#include <memory>

#include "engine/content/describe.h"

namespace engine {
namespace {

// Refusing a type that is not a `base` here is what lets Make cast without a check of its own.
const TypeInfo& TypeNamed(const ContentValue& name, ReadContext& context, const TypeInfo& base, const char* what) {
  if (name.kind != ContentValue::Kind::String) FailExpected(context, name, "a type name");
  bool ambiguous = false;
  const TypeInfo* type = TypeRegistry::Find(name.text, &ambiguous);
  if (!type) {
    context.Fail(name, ambiguous ? "the type name \"" + name.text + "\" is ambiguous: write its full name"
                                 : "unknown type \"" + name.text + "\"");
  }
  if (!type->IsA(base)) context.Fail(name, type->name + " is not a " + what + " type");
  return *type;
}

template <class T>
T* Make(const TypeInfo& type, const ContentValue& at, ReadContext& context) {
  if (!type.create) context.Fail(at, type.name + " cannot be created (it is a base)");
  auto* made = static_cast<T*>(type.create());
  // The table owns the object from here on, so a failure later in the read has nothing to free
  // here.
  ObjectTable::Current()->Add(std::unique_ptr<Object>(made), &type);
  return made;
}

double Seconds(const ContentValue& value, ReadContext& context) {
  if (!value.IsNumber()) FailExpected(context, value, "a time in seconds");
  return value.number;
}

}  // namespace

struct TrackListReader {
  static void ReadClip(TrackAsset& track, const ContentValue& item, ReadContext& context) {
    if (item.kind != ContentValue::Kind::Object) context.Fail(item, "expected a clip: an object with \"start\" and \"end\"");
    const TypeInfo& takes = track.ClipType();
    const TypeInfo* type = &takes;
    if (const ContentValue* named = item.Find("$type")) {
      // Two checks: that it is a clip type at all, then that this track takes it. Without "$type"
      // the track's own clip type is used.
      type = &TypeNamed(*named, context, TypeOf<ClipAsset>(), "clip");
      if (!type->IsA(takes)) {
        context.Fail(*named, "a " + track.Type()->name + " takes " + takes.name + " clips, not " + type->name);
      }
    }
    const ContentValue* start = item.Find("start");
    const ContentValue* end = item.Find("end");
    const ContentValue* length = item.Find("duration");
    if (!start || (!end && !length) || (end && length)) {
      context.Fail(item, "a clip needs \"start\" and either \"end\" or \"duration\"");
    }
    TimelineClip clip;
    clip.start = Seconds(*start, context);
    // Start 2 with duration 1.5 gives end 3.5.
    clip.end = end ? Seconds(*end, context) : clip.start + Seconds(*length, context);
    if (clip.start < 0) context.Fail(*start, "a clip cannot start before 0");
    // Written as a negation so that a NaN time fails as well; an end equal to the start fails too.
    if (!(clip.end > clip.start)) context.Fail(end ? *end : *length, "a clip must end after it starts");
    if (const ContentValue* name = item.Find("name")) {
      if (name->kind != ContentValue::Kind::String) FailExpected(context, *name, "a string");
      clip.displayName = name->text;
    }
    auto* asset = Make<ClipAsset>(*type, item, context);
    // The asset of an unnamed clip is called after its type, while the clip's displayName stays
    // empty.
    asset->SetName(clip.displayName.empty() ? std::string(type->ShortName()) : clip.displayName);
    context.ReadFields(*type, asset, item, {"$type", "start", "end", "duration", "name"});
    asset->OnRead(context, item);
    clip.asset = asset;
    track.clips_.push_back(std::move(clip));
  }

  static void ReadTrack(TrackList& list, const ContentValue& item, ReadContext& context) {
    if (item.kind != ContentValue::Kind::Object) context.Fail(item, "expected a track: an object with \"$type\"");
    const ContentValue* named = item.Find("$type");
    if (!named) context.Fail(item, "a track needs a \"$type\"");
    const TypeInfo& type = TypeNamed(*named, context, TypeOf<TrackAsset>(), "track");
    auto* track = Make<TrackAsset>(type, *named, context);
    list.items.emplace_back(track);
    // The track is already in the list, so size() - 1 is its own index: an unnamed third track
    // gets its type's short name and " 2". A player matches authored bindings by this name.
    std::string name = std::string(type.ShortName()) + " " + std::to_string(list.items.size() - 1);
    if (const ContentValue* given = item.Find("name")) {
      if (given->kind != ContentValue::Kind::String) FailExpected(context, *given, "a string");
      name = given->text;
    }
    track->SetName(name);
    context.ReadFields(type, track, item, {"$type", "name", "clips"});
    if (const ContentValue* clips = item.Find("clips")) {
      if (clips->kind != ContentValue::Kind::Array) FailExpected(context, *clips, "a list of clips");
      // Sized first: mixers keep pointers to the clips.
      track->clips_.reserve(clips->items.size());
      for (const ContentValue& clip : clips->items) ReadClip(*track, clip, context);
    }
    // Runs after the clips are read, so that the check can look at them too.
    track->OnRead(context, item);
  }
};

void Serializer<TrackList>::Read(TrackList& value, const ContentValue& content, ReadContext& context) {
  if (content.kind != ContentValue::Kind::Array) FailExpected(context, content, Expected());
  // A repeated read replaces the tracks, and default names count from 0 again.
  value.items.clear();
  for (const ContentValue& item : content.items) TrackListReader::ReadTrack(value, item, context);
}

void Serializer<TrackList>::Write(const TrackList& value, ContentValue& content, WriteContext& context) {
  content = ContentValue::Array();
  for (const Ref<TrackAsset>& ref : value.items) {
    const TrackAsset* track = ref.Get();
    if (!track) continue;
    ContentValue item;
    context.WriteFields(*track->Type(), track, item);
    // Each insert goes to the front, so the last one made comes first: "$type", "name", then the
    // fields.
    item.members.insert(item.members.begin(), {"name", ContentValue::String(track->Name())});
    item.members.insert(item.members.begin(), {"$type", ContentValue::String(track->Type()->name)});
    ContentValue clips = ContentValue::Array();
    for (const TimelineClip& clip : track->Clips()) {
      ContentValue written;
      context.WriteFields(*clip.asset->Type(), clip.asset.Get(), written);
      // Inserted last to first for the same reason. A clip read with "duration" is written with
      // its computed "end".
      written.members.insert(written.members.begin(), {"end", ContentValue::Float(clip.end)});
      written.members.insert(written.members.begin(), {"start", ContentValue::Float(clip.start)});
      written.members.insert(written.members.begin(), {"$type", ContentValue::String(clip.asset->Type()->name)});
      clips.items.push_back(std::move(written));
    }
    item.Set("clips", std::move(clips));
    content.items.push_back(std::move(item));
  }
}

void TimelineAsset::Describe(TypeBuilder<TimelineAsset>& type) { type.Base<Asset>().Field("tracks", &TimelineAsset::tracks); }

void TimelineAsset::OnRead(ReadContext&) {
  // Starts from 0 so that a second read can also shorten it. Clips ending at 2, 5 and 3 give 5; no
  // clips give 0.
  duration_ = 0;
  for (const Ref<TrackAsset>& track : tracks.items) {
    track->timeline_ = this;
    for (const TimelineClip& clip : track->Clips()) duration_ = std::max(duration_, clip.end);
  }
}

}  // namespace engine
