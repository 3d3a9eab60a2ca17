/*
 * Turns calls on a place in a database into operations for the backend thread. A reference carries
 * a context, an instance index and a path; a bad child path is stored as an error, so navigation
 * goes on and the first operation reports it. Each asynchronous call asks Refusal first, then
 * fills an Operation from MakeOp and gives it to the context's Run, with a small function where
 * the Outcome must become another type. Listeners are submitted to the backend directly, because
 * their results arrive as deliveries and not as one answer.
 */
#include "platform/cloud/DatabaseReference.h"

#include "platform/cloud/ClientContext.h"
#include "platform/cloud/DatabaseLimits.h"

namespace platform::cloud {

DatabaseReference::DatabaseReference(std::shared_ptr<ClientContext> context, int instance, KeyPath path)
    : context_(std::move(context)), instance_(instance), path_(std::move(path)) {}

const std::string& DatabaseReference::address() const {
  static const std::string kNone;
  // The static string outlives the call, so the returned reference stays valid for an unconnected
  // reference too.
  if (!context_ || instance_ < 0) return kNone;
  return context_->backend().instances().instances()[instance_].address;
}

DatabaseReference DatabaseReference::Child(std::string_view path) const {
  DatabaseReference child = *this;
  // An error already held is kept, so a chain of Child calls reports its first bad step.
  if (!error_.empty()) return child;
  auto rel = KeyPath::Parse(path);
  // In all three error cases path_ stays at the parent's path and the error alone marks the child
  // as unusable. Depths are added before joining: a reference at depth 30 given a path of 3 keys
  // makes 33, over the limit of 32.
  if (!rel.ok()) child.error_ = rel.error();
  else if (rel->IsRoot()) child.error_ = "empty child path";
  else if (const size_t depth = path_.depth() + rel->depth(); depth > DatabaseLimits::kMaxDepth)
    child.error_ = KeyPath::DepthError(depth);
  else child.path_ = path_.Child(*rel);
  return child;
}

DatabaseReference DatabaseReference::Parent() const {
  DatabaseReference p = *this;
  // The copy takes error_ along, so going up from an invalid child does not make it valid again.
  p.path_ = path_.Parent();
  return p;
}

DatabaseReference DatabaseReference::Root() const {
  DatabaseReference r = *this;
  r.path_ = KeyPath();
  return r;
}

// Gives the failed task to return at once, or nothing when the reference is usable. Without a
// context there is no FailLater to call, so that task is built directly.
template <class T>
std::optional<Task<T>> DatabaseReference::Refusal() const {
  if (!context_ || instance_ < 0)
    return Task<T>::FromError({ErrorCode::Unavailable, "the reference is not connected to a backend"});
  if (!error_.empty()) return context_->FailLater<T>(ErrorCode::InvalidArgument, error_);
  return std::nullopt;
}

Operation DatabaseReference::MakeOp(OpKind kind) const {
  Operation op;
  op.kind = kind;
  op.instance = instance_;
  op.path = path_;
  return op;
}

Task<DataSnapshot> DatabaseReference::GetValueAsync() const {
  if (auto r = Refusal<DataSnapshot>()) return *r;
  // The key is captured by value, since the reference may be gone when the answer comes.
  return context_->Run<DataSnapshot>(MakeOp(OpKind::Read),
                                     [key = Key()](const Outcome& o) { return DataSnapshot(key, o.value); });
}

Task<> DatabaseReference::SetValueAsync(OrderedJson value) const {
  if (auto r = Refusal<void>()) return *r;
  Operation op = MakeOp(OpKind::Set);
  op.value = std::move(value);
  return context_->Run(std::move(op));
}

Task<> DatabaseReference::SetRawJsonValueAsync(std::string_view json) const {
  if (auto r = Refusal<void>()) return *r;
  Operation op = MakeOp(OpKind::SetRaw);
  // The text is copied because the caller's view may end before the backend thread parses it.
  op.text = std::string(json);
  return context_->Run(std::move(op));
}

Task<> DatabaseReference::UpdateChildrenAsync(OrderedJson pathsToValues) const {
  if (auto r = Refusal<void>()) return *r;
  Operation op = MakeOp(OpKind::Update);
  op.value = std::move(pathsToValues);
  return context_->Run(std::move(op));
}

Task<CompareAndSetResult> DatabaseReference::RunCompareAndSet(std::optional<OrderedJson> expected,
                                                              OrderedJson value) const {
  if (auto r = Refusal<CompareAndSetResult>()) return *r;
  Operation op = MakeOp(OpKind::CompareAndSet);
  op.expected = std::move(expected);
  op.value = std::move(value);
  return context_->Run<CompareAndSetResult>(std::move(op), [key = Key()](const Outcome& o) {
    return CompareAndSetResult{o.committed, DataSnapshot(key, o.value)};
  });
}

Task<DataSnapshot> DatabaseReference::IncrementAsync(OrderedJson delta) const {
  if (auto r = Refusal<DataSnapshot>()) return *r;
  Operation op = MakeOp(OpKind::Increment);
  op.value = std::move(delta);
  return context_->Run<DataSnapshot>(std::move(op),
                                     [key = Key()](const Outcome& o) { return DataSnapshot(key, o.value); });
}

ValueListener DatabaseReference::AddValueListener(std::function<void(const ValueChangedEvent&)> fn) const {
  return AddValueListener(Owner(), std::move(fn));
}

ValueListener DatabaseReference::AddValueListener(Owner owner,
                                                std::function<void(const ValueChangedEvent&)> fn) const {
  // Removal goes by this id, so one atomic counter serves all references.
  static std::atomic<uint64_t> nextId{0};
  auto state = std::make_shared<ListenerState>();
  state->id = ++nextId;
  state->fn = std::move(fn);
  state->owner = std::move(owner);
  state->context = context_;
  if (!context_ || instance_ < 0) return ValueListener({}, state);
  if (!error_.empty()) {
    // The error takes the mailbox, as ordinary deliveries do, instead of calling fn from inside
    // this function.
    context_->session()->mailbox()->Enqueue([state, e = CloudError{ErrorCode::InvalidArgument, error_}] {
      ValueListener::Deliver(state, ValueChangedEvent{DataSnapshot(), e});
    });
    return ValueListener(context_, state);
  }
  Operation op = MakeOp(OpKind::AddListener);
  op.listener = state;
  // MakeOp leaves the session empty; the backend dereferences it when it adds the listener.
  op.session = context_->session();
  context_->backend().Submit(std::move(op));
  return ValueListener(context_, state);
}

}  // namespace platform::cloud
