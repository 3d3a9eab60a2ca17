/*
 * Computes easing curves from one In formula per family where possible. EaseValue pins the ends
 * and passes the rest to Evaluate, which splits the enum value into family and form; Shaped then
 * derives the Out and InOut forms. Elastic and Bounce have their own helpers. Both Evaluate and
 * EaseNamed depend on the order of the Ease enum.
 */
#include "platform/anim/Ease.h"

#include <cmath>

namespace platform::anim {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Four parabolas that meet at height 1. The first reaches it at t = 1/2.75, and the next dips to
// 0.75 at 1.5/2.75.
double OutBounce(double t) {
  constexpr double n = 7.5625, d = 2.75;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) return n * (t - 1.5 / d) * (t - 1.5 / d) + 0.75;
  if (t < 2.5 / d) return n * (t - 2.25 / d) * (t - 2.25 / d) + 0.9375;
  return n * (t - 2.625 / d) * (t - 2.625 / d) + 0.984375;
}

// In, Out and InOut forms of a curve given by its In form.
template <class In>
double Shaped(int form, double t, In in) {
  // Out is In turned by half a circle; InOut joins half-size copies of both. For x * x at t =
  // 0.75, the last case gives 1 - 0.25 / 2 = 0.875.
  switch (form) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

double Elastic(int form, double t, double amplitude, double period) {
  double a = std::isnan(amplitude) ? 1.0 : amplitude;
  const double p = std::isnan(period) || period <= 0 ? (form == 2 ? 0.45 : 0.3) : period;
  double s;
  // asin(1 / a) needs a >= 1, so smaller amplitudes are raised to 1, where the phase shift is
  // exactly p / 4.
  if (a < 1) {
    a = 1;
    s = p / 4;
  } else {
    s = p / (2 * kPi) * std::asin(1 / a);
  }
  // A sine growing towards the start (In) or decaying towards the end (Out) of the curve.
  auto in = [&](double x) { return -a * std::pow(2, 10 * (x - 1)) * std::sin((x - 1 - s) * 2 * kPi / p); };
  auto out = [&](double x) { return a * std::pow(2, -10 * x) * std::sin((x - s) * 2 * kPi / p) + 1; };
  switch (form) {
    case 0: return in(t);
    case 1: return out(t);
    default: return t < 0.5 ? in(2 * t) / 2 : 0.5 + out(2 * t - 1) / 2;
  }
}

double Evaluate(Ease ease, double t, double shape, double period) {
  const int index = static_cast<int>(ease);
  if (ease == Ease::Linear) return t;
  // InOutQuad is 6, giving family 5 / 3 = 1 and form 5 % 3 = 2.
  const int family = (index - 1) / 3;  // Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce
  const int form = (index - 1) % 3;    // In, Out, InOut
  switch (family) {
    case 0: return Shaped(form, t, [](double x) { return 1 - std::cos(x * kPi / 2); });
    case 1: return Shaped(form, t, [](double x) { return x * x; });
    case 2: return Shaped(form, t, [](double x) { return x * x * x; });
    case 3: return Shaped(form, t, [](double x) { return x * x * x * x; });
    case 4: return Shaped(form, t, [](double x) { return x * x * x * x * x; });
    // The power alone would give about 0.001 at 0, so the start is set to exactly 0.
    case 5: return Shaped(form, t, [](double x) { return x <= 0 ? 0.0 : std::pow(2, 10 * x - 10); });
    case 6: return Shaped(form, t, [](double x) { return 1 - std::sqrt(1 - x * x); });
    case 7: {
      double s = std::isnan(shape) ? kBackOvershoot : shape;
      if (form == 2) s *= 1.525;
      return Shaped(form, t, [s](double x) { return (s + 1) * x * x * x - s * x * x; });
    }
    case 8: return Elastic(form, t, shape, period);
    default: return Shaped(form, t, [](double x) { return 1 - OutBounce(1 - x); });
  }
}

}  // namespace

float EaseValue(Ease ease, float t, float shape, float period) {
  // Written as a negation so that NaN also returns 0.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  return static_cast<float>(Evaluate(ease, t, shape, period));
}

std::optional<Ease> EaseNamed(std::string_view name) {
  static constexpr std::string_view kFamilies[] = {"Sine", "Quad", "Cubic", "Quart", "Quint",
                                                   "Expo", "Circ", "Back",  "Elastic", "Bounce"};
  static constexpr std::string_view kForms[] = {"InOut", "In", "Out"};  // InOut before its prefix In
  if (name == "Linear") return Ease::Linear;
  for (int form = 0; form < 3; ++form) {
    if (!name.starts_with(kForms[form])) continue;
    const std::string_view family = name.substr(kForms[form].size());
    // (form + 2) % 3 maps the search order InOut, In, Out to the enum's 2, 0, 1. OutQuad has form
    // 2 and f 1, so it gives 1 + 3 + 1 = 5.
    for (int f = 0; f < 10; ++f)
      if (family == kFamilies[f]) return static_cast<Ease>(1 + f * 3 + (form + 2) % 3);
  }
  return std::nullopt;
}

}  // namespace platform::anim
