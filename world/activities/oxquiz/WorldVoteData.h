#pragma once
// The world vote as room property "WorldVoteData": its phase and the network-clock time the phase
// began; the candidates and the topic are never set.

#include <string>

#include "platform/data/Json.h"
#include "world/activities/oxquiz/WorldVoteStep.h"

namespace brisora {

struct WorldVoteData {
  static constexpr const char* kProperty = "WorldVoteData";

  WorldVoteStep worldVoteStep = WorldVoteStep::NONE;
  double startWaitTime = 0;
  std::string worldVoteCandidataJson;
  std::string topic;
};
BRISORA_RECORD(WorldVoteData, worldVoteStep, startWaitTime, worldVoteCandidataJson, topic)

}  // namespace brisora
