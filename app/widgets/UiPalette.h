#pragma once
// The one palette of the game's screens: every colour a scene or canvas builder paints with, named
// by what it is for. Builders take their colours from here and hard-code none; a colour changed here
// changes every screen that uses it. Compile-time constants, safe to use from static initialisers.

#include "platform/core/Math.h"

namespace brisora {

class UiPalette {
 public:
  using Color = platform::Color;

  // Text on light ground.
  static constexpr Color kInk{0.12f, 0.12f, 0.25f};          // screen texts, settings captions
  static constexpr Color kInkTitle{0.12f, 0.14f, 0.3f};      // popup titles
  static constexpr Color kInkBody{0.25f, 0.25f, 0.3f};       // popup contents
  static constexpr Color kInkNotice{0.16f, 0.17f, 0.24f};    // consent notice, language list
  static constexpr Color kInkPrompt{0.15f, 0.15f, 0.2f};     // tracking prompts
  static constexpr Color kInkSoft{0.25f, 0.22f, 0.3f};       // part picker tabs and marks
  static constexpr Color kInkTool{0.1f, 0.1f, 0.1f};         // developer tools
  static constexpr Color kInkLoading{0.55f, 0.2f, 0.35f};    // loading percentage, "touch to start"
  static constexpr Color kInkLoadingInfo{0.35f, 0.25f, 0.3f};
  static constexpr Color kBrand{0.85f, 0.3f, 0.55f};          // the logo lettering, the settings button
  static constexpr Color kFrameRate{0.2f, 1, 0.2f};           // the frame counter
  // Captions on buttons and text on dark ground.
  static constexpr Color kCaptionDark = Color::Black();
  static constexpr Color kCaptionLight = Color::White();

  // Screen backgrounds (canvas panels and camera clears).
  static constexpr Color kBackgroundSplash{0.98f, 0.93f, 0.96f};  // also the credits panel
  static constexpr Color kBackgroundTitle{0.86f, 0.92f, 1.0f};
  static constexpr Color kBackgroundPlain{0.95f, 0.95f, 0.9f};    // scenes without art yet, the lobby
  static constexpr Color kBackgroundCustom{0.96f, 0.92f, 0.97f};
  static constexpr Color kBackgroundLoading{1.0f, 0.93f, 0.95f};
  static constexpr Color kBackgroundTool{0.15f, 0.15f, 0.2f};
  static constexpr Color kBackgroundSwitch{0.24f, 0.2f, 0.32f};   // the loading screen between scenes

  // Panels, windows and fields.
  static constexpr Color kWindow = Color::White();                // popup windows, the nick panel
  static constexpr Color kPanelPaper{0.98f, 0.97f, 0.94f};        // consent popups
  static constexpr Color kPanelMist{0.93f, 0.94f, 0.97f};         // language list
  static constexpr Color kPanelSettings{1.0f, 0.96f, 0.98f};
  static constexpr Color kPanelTool{0.95f, 0.95f, 0.95f};
  static constexpr Color kCellTool{0.9f, 0.9f, 0.95f};
  static constexpr Color kInputField{0.93f, 0.93f, 0.93f};
  static constexpr Color kBanner{0.12f, 0.12f, 0.14f};            // the simulated advertisement banner
  static constexpr Color kGridBack{1, 1, 1, 0.6f};                // behind the part picker's grid
  static constexpr Color kCell{0.62f, 0.58f, 0.75f};              // a part or skin cell
  static constexpr Color kTab{0.85f, 0.82f, 0.95f};               // a part picker tab

  // Buttons.
  static constexpr Color kButton{0.95f, 0.78f, 0.25f};            // the default, yellow
  static constexpr Color kButtonConfirm{0.95f, 0.55f, 0.65f};     // OK, Yes, Save
  static constexpr Color kButtonNo{0.6f, 0.62f, 0.7f};            // No, Leave, Reset
  static constexpr Color kButtonClose{0.9f, 0.5f, 0.6f};
  static constexpr Color kButtonLink{0.55f, 0.8f, 1.0f};          // link the account
  static constexpr Color kButtonGames{0.55f, 0.8f, 0.6f};         // games-service sign-in
  static constexpr Color kButtonAgree{0.22f, 0.55f, 0.86f};
  static constexpr Color kButtonMuted{0.72f, 0.73f, 0.78f};       // disagree, back
  static constexpr Color kButtonGo{1.0f, 0.82f, 0.3f};            // to the phone's settings
  static constexpr Color kButtonQuiet{0.82f, 0.84f, 0.88f};       // close a prompt
  static constexpr Color kButtonTool{0.3f, 0.5f, 0.9f};

  // Dim overlays and clear tap catchers.
  static constexpr Color kDim{0, 0, 0, 0.55f};                    // behind a popup
  static constexpr Color kDimStrong{0, 0, 0, 0.6f};               // consent and tracking prompts
  static constexpr Color kDimDeep{0, 0, 0, 0.7f};                 // the update notice
  static constexpr Color kDimLight{0, 0, 0, 0.45f};               // the busy blocker
  static constexpr Color kDimCell{0, 0, 0, 0.35f};                // a part with no copy left
  static constexpr Color kClear = Color::Clear();                 // fades, invisible tap blockers
  static constexpr Color kClearWhite{1, 1, 1, 0};
  static constexpr Color kTapCatcher{1, 1, 1, 0.01f};

  // Marks, states and warnings.
  static constexpr Color kWarning{1, 0.3f, 0.3f};                 // "new" badges
  static constexpr Color kSelectMark{1, 0.55f, 0.7f, 0.85f};      // the chosen tab's bar
  static constexpr Color kSelectCell{1, 0.55f, 0.7f, 0.35f};      // the chosen cell's cover
  static constexpr Color kParticleTag{0.6f, 0.8f, 1};
  static constexpr Color kSoundOn{0.3f, 0.75f, 0.4f};
  static constexpr Color kSoundOff{0.6f, 0.6f, 0.6f};
  static constexpr Color kProgress{1.0f, 0.42f, 0.62f};           // the loading bar and hearts
  static constexpr Color kProgressBack{0.86f, 0.78f, 0.82f};

  // `c` with alpha `a`.
  static constexpr Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }
};

}  // namespace brisora
