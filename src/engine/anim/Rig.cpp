/*
 * Binds the tracks of several clips to scene objects once, then writes poses onto them. The
 * constructor makes one part per object, which remembers the object's values at that time and the
 * channels that the clips key. Show samples each part and Apply combines the sample with the
 * remembered values, so poses do not build up from picture to picture. Channels that no clip keys
 * are not written.
 */
#include "engine/anim/Rig.h"

#include <algorithm>

#include "engine/scene/Lookup.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRect.h"

namespace engine {
namespace {

SceneObject& FindPart(SceneObject& root, const Node& path) {
    SceneObject* part = FindBelow(root, path);
    if (!part) path.Fail(fmt::format("there is no {} below {}", path.Text(), root.Path()));
    return *part;
}

// A mask of `count` neighbouring channels: three from number 3 on give 0b111 << 3 = 0b111000. Keys
// with a count of 3 thus relies on the channels of a vector standing side by side.
unsigned Bits(Channel first, int count) {
    return ((1u << count) - 1) << static_cast<int>(first);
}

}  // namespace

Rig::Part::Part(SceneObject& target, std::size_t clipCount)
    : object(&target),
      rect(target.Get<LayoutRect>()),
      group(target.Get<AlphaGroup>()),
      graphic(target.Get<Graphic>()),
      position(rect ? Vec3(rect->AnchoredPosition(), 0) : target.LocalPosition()),
      rotation(target.LocalRotation()),
      scale(target.LocalScale()),
      trackByClip(clipCount) {
    if (graphic) alpha = graphic->Alpha();
    // The group comes second so that it wins when both exist, as it does in Apply.
    if (group) alpha = group->Alpha();
    // Apply writes this channel as it is, not relative to a remembered value, so the rest pose
    // itself must hold the object's state.
    rest[Channel::Active] = target.ActiveSelf() ? 1 : 0;
}

bool Rig::Part::Keys(Channel first, int count) const {
    return (keyedChannels & Bits(first, count)) != 0;
}

PartPose Rig::Part::Sample(Moment moment) const {
    PartPose pose = rest;
    // A clip without a track for this part shows it at rest, which undoes what another clip did to
    // it.
    if (moment.clip == Moment::kRest || !trackByClip[moment.clip]) return pose;
    for (const Curve& curve : trackByClip[moment.clip]->curves) pose[curve.channel] = curve.At(moment.time);
    return pose;
}

void Rig::Part::Apply(const PartPose& pose) const {
    if (!object) return;
    // One keyed axis is enough to write the whole vector; the other axes then take their rest
    // values.
    if (Keys(Channel::X, 3)) {
        const Vec3 moved = position + pose.Vector(Channel::X);
        rect ? rect->SetAnchoredPosition(Vec2(moved)) : object->SetLocalPosition(moved);
    }
    if (Keys(Channel::Pitch, 3)) object->SetLocalRotation(rotation * FromEuler(pose.Vector(Channel::Pitch)));
    if (Keys(Channel::ScaleX, 3)) object->SetLocalScale(scale * pose.Vector(Channel::ScaleX));
    if (Keys(Channel::Alpha)) {
        const float faded = alpha * pose[Channel::Alpha];
        // The constructor drops the alpha channel from a part built with neither, so without a
        // group the graphic is the one to fade.
        group ? group->SetAlpha(faded) : graphic->SetAlpha(faded);
    }
    // Blending yields values in between: going from 1 to 0, the object is still on at weight 0.4
    // (0.6) and off at 0.5.
    if (Keys(Channel::Active)) object->SetActive(pose[Channel::Active] > 0.5f);
}

Rig::Rig(SceneObject& root, const std::vector<const AnimationClip*>& clips) {
    for (std::size_t index = 0; index < clips.size(); ++index) {
        // Null clips keep their place, so that the index in a Moment matches the caller's list.
        if (!clips[index]) continue;
        for (const AnimationClip::Track& track : clips[index]->tracks) {
            // This reference lasts only until the next PartFor, which may grow mParts and move its
            // elements.
            Part& part = PartFor(FindPart(root, track.part), clips.size());
            part.trackByClip[index] = &track;
            for (const Curve& curve : track.curves) part.keyedChannels |= Bits(curve.channel, 1);
            // A part that lacks what would fade, such as an icon that was left out, is only not faded. It is named
            // as the clip names it, so that the clip's fault is told once however many figures play it.
            if (part.Keys(Channel::Alpha) && !part.group && !part.graphic) {
                track.part.Report(fmt::format("alpha needs an AlphaGroup, an Image or a Label on {}; it is passed over",
                                              track.part.Text()));
                part.keyedChannels &= ~Bits(Channel::Alpha, 1);
            }
        }
    }
}

Rig::Part& Rig::PartFor(SceneObject& object, std::size_t clipCount) {
    const auto known = std::ranges::find_if(mParts, [&](const Part& part) { return part.object == &object; });
    return known != mParts.end() ? *known : mParts.emplace_back(object, clipCount);
}

void Rig::Show(Moment moment) {
    if (mShown == moment) return;
    mShown = moment;
    for (const Part& part : mParts) part.Apply(part.Sample(moment));
}

void Rig::Show(Moment from, Moment to, float weight) {
    // A blend is no single moment, so the next plain Show must not be skipped as a repeat.
    mShown.reset();
    for (const Part& part : mParts) {
        PartPose pose = part.Sample(from);
        const PartPose goal = part.Sample(to);
        for (std::size_t i = 0; i < pose.values.size(); ++i) {
            pose.values[i] = Lerp(pose.values[i], goal.values[i], weight);
        }
        part.Apply(pose);
    }
}

bool Rig::Moves(const SceneObject& object) const {
    return std::ranges::any_of(mParts, [&](const Part& part) {
        return part.object && (part.object == &object || object.IsUnder(*part.object));
    });
}

}  // namespace engine
