#pragma once
// Builds the advertisement service: an object "AdManager" carrying it, with the banner's backdrop
// "bannerCanvas" (a canvas above the scene's, hidden) holding "bannerImage" at the top centre, which
// swallows the taps on it.
// Build it under the persistent root so that it is kept across scenes.

namespace platform {
class GameObject;
}

namespace brisora {

platform::GameObject* BuildAdManager(platform::GameObject* parent);

}  // namespace brisora
