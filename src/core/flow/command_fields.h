/*
 * Declares one accessor per command type that returns a span over that type's static array of
 * editor field descriptors. Shot, Message, Picture and ScreenColor also have a force-rule
 * accessor, whose rules set one field when another field takes a matching value.
 */
#pragma once
// The editor controls of each command type (defined in command_fields.cpp).
#include <span>

#include "flow/field_desc.h"

namespace mn::flow::fields {

using cFields = std::span<const cFieldDesc>;
using cForces = std::span<const cForceRule>;

cFields Wait();          // also "移動の無効化"
cFields Line();
cFields GroundTurn();
cFields Circle();
cFields Charge();
cFields Homing();
cFields AvoidOffscreen();
cFields Facing();
cFields Jump();
cFields Shot();
cForces ShotForces();
cFields Sword();
cFields SummonBlock();
cFields SummonChara();
cFields SummonItem();
cFields FlowOp();
cFields Warp();
cFields Target();
cFields StageClear();
cFields GameWait();
cFields Message();
cForces MessageForces();
cFields StatusOp();
cFields StatusOp2();
cFields GetItem();
cFields Graphic();
cFields AnimeSet();
cFields Anime();
cFields Effect();
cFields CharaEffect();
cFields ScrEffect();
cFields Picture();
cForces PictureForces();
cFields ScreenColor();
cForces ScreenColorForces();
cFields Background();
cFields Sound();
cFields Bgm();
cFields Code();
cFields FlowChange();

}  // namespace mn::flow::fields
