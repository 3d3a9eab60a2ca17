#pragma once
// Builds the consent dialog: an object "GDPRPolicyManager" carrying the service, with the view
// under "CrossPromotion/PrivacyPopup/..." (blocker and both popups hidden). Build it as a root
// object of the title scene (parent null: it keeps itself across loads) or under the persistent
// root.

namespace platform {
class GameObject;
}

namespace brisora {

struct GDPRPolicyOptions {
  bool forceEUMember = false;
  bool forceGDPROpen = false;
};

platform::GameObject* BuildGDPRPolicyCanvas(platform::GameObject* parent, GDPRPolicyOptions options = {});

}  // namespace brisora
