/*
 * Maps the enum of each multi-piece part to the text names of its pieces at compile time. Each
 * enum has a SuffixSet specialisation whose array follows the enum's order, so a member's integer
 * value is also its place in the array. SuffixName() reads one name through that index and
 * SuffixCount() gives the array size, which bounds a loop over a part's pieces. Adding, removing
 * or moving a member therefore means changing the enum, its array and, if the last member changes,
 * the assertion at the end together.
 */
#pragma once
// The suffix sets of the multi-piece parts: one picture per member, looked up in member order
// ("<code>_<view>_<type>_<member in lower case>"). `SuffixSet<E>::names` holds the member names.

#include <array>
#include <cstddef>
#include <string_view>

namespace brisora {

enum class ShirtSuffix { TORSO, UPPERARM_LEFT, UPPERARM_RIGHT, FOREARM_LEFT, FOREARM_RIGHT, OVERCOLLAR };

// The five SHIRTTUCKING_ members repeat the first five in the same order, five places later:
// THIGH_LEFT is 1 and SHIRTTUCKING_THIGH_LEFT is 6.
enum class PantSuffix {
  HIP,
  THIGH_LEFT,
  THIGH_RIGHT,
  SHIN_LEFT,
  SHIN_RIGHT,
  SHIRTTUCKING_HIP,
  SHIRTTUCKING_THIGH_LEFT,
  SHIRTTUCKING_THIGH_RIGHT,
  SHIRTTUCKING_SHIN_LEFT,
  SHIRTTUCKING_SHIN_RIGHT
};

enum class SkirtSuffix { SKIRT, SHIRTTUCKING_SKIRT };

// The members from SKIRT to SHIN_RIGHT (6 to 11) have SHIRTTUCKING_ forms seven places later (13
// to 18). HEAD sits between the two runs at 12, and OVERCOLLAR closes the list at 19.
enum class OnepieceSuffix {
  TORSO_FRONT,
  TORSO_BACK,
  UPPERARM_LEFT,
  UPPERARM_RIGHT,
  FOREARM_LEFT,
  FOREARM_RIGHT,
  SKIRT,
  HIP,
  THIGH_LEFT,
  THIGH_RIGHT,
  SHIN_LEFT,
  SHIN_RIGHT,
  HEAD,
  SHIRTTUCKING_SKIRT,
  SHIRTTUCKING_HIP,
  SHIRTTUCKING_THIGH_LEFT,
  SHIRTTUCKING_THIGH_RIGHT,
  SHIRTTUCKING_SHIN_LEFT,
  SHIRTTUCKING_SHIN_RIGHT,
  OVERCOLLAR
};

enum class AccHeadSuffix { HEAD_FRONT, HEAD_BACK };

enum class AccEarSuffix { NORMAL, SKIN };

enum class AccBodySuffix { TORSO_FRONT, TORSO_BACK };

// Declared without a body, so an enum with no specialisation has no names and is rejected by
// PartSuffix below.
template <class E>
struct SuffixSet;

template <>
struct SuffixSet<ShirtSuffix> {
  static constexpr std::array<std::string_view, 6> names = {"TORSO",        "UPPERARM_LEFT", "UPPERARM_RIGHT",
                                                            "FOREARM_LEFT", "FOREARM_RIGHT", "OVERCOLLAR"};
};

template <>
struct SuffixSet<PantSuffix> {
  static constexpr std::array<std::string_view, 10> names = {
      "HIP",          "THIGH_LEFT",       "THIGH_RIGHT",           "SHIN_LEFT",
      "SHIN_RIGHT",   "SHIRTTUCKING_HIP", "SHIRTTUCKING_THIGH_LEFT", "SHIRTTUCKING_THIGH_RIGHT",
      "SHIRTTUCKING_SHIN_LEFT", "SHIRTTUCKING_SHIN_RIGHT"};
};

template <>
struct SuffixSet<SkirtSuffix> {
  static constexpr std::array<std::string_view, 2> names = {"SKIRT", "SHIRTTUCKING_SKIRT"};
};

template <>
struct SuffixSet<OnepieceSuffix> {
  static constexpr std::array<std::string_view, 20> names = {
      "TORSO_FRONT",      "TORSO_BACK",         "UPPERARM_LEFT",           "UPPERARM_RIGHT",
      "FOREARM_LEFT",     "FOREARM_RIGHT",      "SKIRT",                   "HIP",
      "THIGH_LEFT",       "THIGH_RIGHT",        "SHIN_LEFT",               "SHIN_RIGHT",
      "HEAD",             "SHIRTTUCKING_SKIRT", "SHIRTTUCKING_HIP",        "SHIRTTUCKING_THIGH_LEFT",
      "SHIRTTUCKING_THIGH_RIGHT", "SHIRTTUCKING_SHIN_LEFT", "SHIRTTUCKING_SHIN_RIGHT", "OVERCOLLAR"};
};

template <>
struct SuffixSet<AccHeadSuffix> {
  static constexpr std::array<std::string_view, 2> names = {"HEAD_FRONT", "HEAD_BACK"};
};

template <>
struct SuffixSet<AccEarSuffix> {
  static constexpr std::array<std::string_view, 2> names = {"NORMAL", "SKIN"};
};

template <>
struct SuffixSet<AccBodySuffix> {
  static constexpr std::array<std::string_view, 2> names = {"TORSO_FRONT", "TORSO_BACK"};
};

// Satisfied only by types with a SuffixSet specialisation. Any other type fails at the call with
// an unmet constraint instead of an error inside the function body.
template <class E>
concept PartSuffix = requires { SuffixSet<E>::names; };

// The member name of `suffix` ("TORSO_FRONT").
template <PartSuffix E>
constexpr std::string_view SuffixName(E suffix) {
  // The index is not range-checked, so the value must be a declared member.
  // PantSuffix::SHIRTTUCKING_HIP is 5 and reads names[5], "SHIRTTUCKING_HIP".
  return SuffixSet<E>::names[static_cast<std::size_t>(suffix)];
}

template <PartSuffix E>
constexpr std::size_t SuffixCount() {
  return SuffixSet<E>::names.size();
}

// These assertions compare array sizes with the last member's value plus one, here 5 + 1 = 6. They
// do not compare spelling or order, which must be kept in step by hand. A member added after the
// last one must also replace it in its assertion.
static_assert(SuffixCount<ShirtSuffix>() == static_cast<std::size_t>(ShirtSuffix::OVERCOLLAR) + 1);
static_assert(SuffixCount<PantSuffix>() == static_cast<std::size_t>(PantSuffix::SHIRTTUCKING_SHIN_RIGHT) + 1);
static_assert(SuffixCount<SkirtSuffix>() == static_cast<std::size_t>(SkirtSuffix::SHIRTTUCKING_SKIRT) + 1);
static_assert(SuffixCount<OnepieceSuffix>() == static_cast<std::size_t>(OnepieceSuffix::OVERCOLLAR) + 1);
static_assert(SuffixCount<AccHeadSuffix>() == static_cast<std::size_t>(AccHeadSuffix::HEAD_BACK) + 1);
static_assert(SuffixCount<AccEarSuffix>() == static_cast<std::size_t>(AccEarSuffix::SKIN) + 1);
static_assert(SuffixCount<AccBodySuffix>() == static_cast<std::size_t>(AccBodySuffix::TORSO_BACK) + 1);

}  // namespace brisora
