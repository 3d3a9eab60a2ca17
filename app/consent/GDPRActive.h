#pragma once
// Applies the player's consent answer to the outside data collectors of the current App.

namespace brisora {

class GDPRActive {
 public:
  // `state` is true when the player agreed: ad-mediation location support, the attribution
  // service's data-sharing limit (limited when not agreed), analytics collection and crash
  // collection, in this order.
  static void Action(bool state);
};

}  // namespace brisora
