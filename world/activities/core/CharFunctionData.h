#pragma once
// Base of the request records of the avatar activities; each subclass fixes its kind. Records of
// the local kinds stay on this client and may point at scene objects (through Weak handles).

#include "world/activities/core/CharFunctionType.h"

namespace brisora {

class CharFunctionData {
 public:
  virtual ~CharFunctionData() = default;
  CharFunctionType charFunctionType;

 protected:
  explicit CharFunctionData(CharFunctionType t) : charFunctionType(t) {}
  CharFunctionData(const CharFunctionData&) = default;
  CharFunctionData& operator=(const CharFunctionData&) = default;
};

}  // namespace brisora
