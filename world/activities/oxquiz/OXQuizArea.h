#pragma once
// A trigger area of the OX quiz floor (the O area or the X area): keeps the user ids of the
// avatars whose position marker stands inside it, adding one on entry and removing it on exit.

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/physics/TriggerReceiver2D.h"

namespace brisora {

class OXQuizArea : public platform::Behaviour<OXQuizArea>, public platform::physics::TriggerReceiver2D {
 public:
  std::vector<std::string> userIdListInArea;

  bool Holds(const std::string& userId) const;
  void OnTriggerEnter2D(platform::physics::Collider2D& other) override;
  void OnTriggerExit2D(platform::physics::Collider2D& other) override;

 private:
  static std::string UserOf(const platform::physics::Collider2D& other);
};

}  // namespace brisora
