#pragma once
// A signed-in guest in the studio scene: the online tree of the title's road, a BLOCK panel that
// counts its showings, and the studio built with its scene moves recorded. Helpers tap and drag
// through the finger and read what the player sees.

#include <optional>
#include <string>
#include <vector>

#include "app/base/LanguageManager.h"
#include "studio/objects/StudioSpawnStagger.h"
#include "studio/scene/StudioManager.h"
#include "studio/scene/StudioSceneBuilder.h"
#include "platform/core/GameObject.h"
#include "platform/device/SimGallery.h"
#include "platform/input/Input.h"
#include "platform/ui/Label.h"
#include "tests/common/Finger.h"
#include "tests/online/OnlineFixture.h"

namespace brisora::test {

// The blocking panel as the studio uses it: shown with a text, lowered.
class RecordingBlock : public platform::Behaviour<RecordingBlock, DataProcessingPanel> {
 public:
  int shown = 0, lowered = 0;
  std::string text;
  void CallDataProcessing(std::string_view t) override {
    ++shown;
    text = t;
  }
  void DoneDataProcessing() override { ++lowered; }
};

class StudioKit : public OnlineFixture {
 protected:
  void SetUp() override {
    OnlineFixture::SetUp();
    Start();
  }
  // A guest (or the guest of `dataDir` again) with the BLOCK panel added to the overlay.
  void Start(const std::filesystem::path& dataDir = {}) {
    app = &BootGuest(dataDir);
    finger.emplace(h, *app);
    platform::App::Scope s(*app);
    auto* overlay = DataProcessingPanelManager::Instance();
    auto* panel = app->CreateGameObject("BlockPanel", overlay->gameObject())->AddComponent<RecordingBlock>();
    panel->type = DataProcessingPanelType::BLOCK;
    overlay->dataProcessingPanels.emplace_back(panel);
    block = panel;
  }
  // Leaves this App (its data folder kept) and starts it again on the same folder.
  void Restart() {
    const std::filesystem::path dataDir = app->config().dataDir;
    h.RemoveApp(*app);
    manager = nullptr;
    moves.clear();
    Start(dataDir);
  }
  // Builds the studio and waits until its start-up has lowered the BLOCK panel.
  // (Again: the scene is loaded anew.)
  StudioManager* Open() {
    {
      platform::App::Scope s(*app);
      if (!app->scenes().Has("Studio"))
        app->scenes().Register("Studio", [this](platform::Scene&) {
          manager = StudioSceneBuilder::BuildStudio([this](std::string_view scene) { moves.emplace_back(scene); });
        });
      manager = nullptr;
      app->scenes().LoadScene("Studio");
    }
    EXPECT_TRUE(h.RunUntil([&] { return manager && manager->IsStarted(); }, 600)) << "the studio did not start";
    return manager;
  }
  // Waits until the restore's avatar images are rendered and the drawing order is back.
  bool Restored() {
    return h.RunUntil([&] { return !manager->studioSave->IsRestoring(); }, 600);
  }

  platform::GameObject* Find(const std::string& path) {
    platform::App::Scope s(*app);
    return app->Find(path);
  }
  platform::GameObject* Child(platform::GameObject* parent, const std::string& path) {
    return parent ? parent->FindChild(path) : nullptr;
  }
  void Tap(const std::string& name) { ASSERT_TRUE(finger->Tap(name)) << name; }
  void Tap(platform::GameObject* go) { ASSERT_TRUE(finger->Tap(go)); }
  // The object list's entry `i` of the kind behind `tab`.
  void Place(const char* tab, int i) {
    Tap(tab);
    Tap("studioObjectButton" + std::to_string(i));
  }
  std::string Text(const char* key) {
    platform::App::Scope s(*app);
    return LanguageManager::TranslateLanguage(key);
  }
  std::string Notice() {
    platform::GameObject* text = Find("noticeText");
    return text ? text->GetComponent<platform::ui::Label>()->text() : std::string();
  }
  platform::Vector2 Screen(platform::GameObject* go) {
    const platform::Vector3 p = go->transform().position();
    return {p.x, p.y};
  }
  // The gallery's next pick answers `path`.
  void NextPick(const std::string& path) {
    auto* gallery = dynamic_cast<platform::device::SimGallery*>(&platform::device::Gallery::Of(*app));
    ASSERT_NE(gallery, nullptr);
    gallery->QueuePick(path);
  }
  // A picture file the gallery can offer (a page of the generated studio art).
  std::string Photo() {
    const std::filesystem::path dir = h.NewTempDir();
    std::filesystem::copy_file(std::filesystem::path(BRISORA_TEST_DIR) / "../../resources/Atlas/Sheets/Studio_0.png",
                               dir / "photo.png");
    return (dir / "photo.png").string();
  }
  // Taps the object's centre: selects it (and, for a bubble, opens its text), then types `text`.
  void Type(platform::GameObject* field, const std::string& text) {
    Tap(field);
    platform::input::Input::Of(*app).InjectText(text);
    h.Step(2);
  }
  void Drag(platform::GameObject* go, platform::Vector2 to, int frames = 10) {
    finger->Drag(Screen(go), to, frames);
  }
  StudioObjectScaler* Scaler() { return manager->studioObjectScaler.get(); }
  int& Stagger() { return StudioSpawnStagger::Of(*app).addPosStack; }

  platform::App* app = nullptr;
  std::optional<testkit::Finger> finger;
  RecordingBlock* block = nullptr;
  StudioManager* manager = nullptr;
  std::vector<std::string> moves;
};

}  // namespace brisora::test
