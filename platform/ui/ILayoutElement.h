#pragma once
// What a component tells layout groups and size fitters about the size it wants. A negative
// value means "no opinion"; among the components of an object the highest priority wins.

namespace platform::ui {

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual float minWidth() const { return -1; }
  virtual float preferredWidth() const { return -1; }
  virtual float flexibleWidth() const { return -1; }
  virtual float minHeight() const { return -1; }
  virtual float preferredHeight() const { return -1; }  // may use the current rect width
  virtual float flexibleHeight() const { return -1; }
  virtual int layoutPriority() const { return 0; }
  virtual bool ignoreLayout() const { return false; }
};

}  // namespace platform::ui
