/*
 * Checks each operation an actor sends, applies it to the room's state and queues the resulting
 * messages on the actors' connections. A refused operation is answered with an OperationResult and
 * changes nothing. An accepted one is stamped in place with the sender's number and the room's
 * time, then relayed. Messages the room makes up for a broadcast are built in scratch_, whose
 * content lasts only until the next Reset. Join does not test the limits itself, so CanJoin has to
 * be asked first.
 */
#include "platform/rooms/ServerRoom.h"

#include <algorithm>

#include "platform/rooms/ServerConnection.h"

namespace platform::rooms {

// The join message's fields have special meanings here: target is the player limit and extra holds
// the first room properties. A negative limit becomes 0, which CanJoin takes as no limit. The
// clock and the limits are kept as references, so both must outlive the room, and now_ follows the
// caller's clock.
ServerRoom::ServerRoom(std::string name, const Message& join, const double& now, const MessageLimits& limits)
    : name_(std::move(name)),
      now_(now),
      limits_(limits),
      maxPlayers_(std::max(0, join.target)),
      open_(join.flags & kFlagOpen),
      visible_(join.flags & kFlagVisible),
      publishUserId_(join.flags & kFlagPublishUserId),
      broadcastProps_(join.flags & kFlagBroadcastProps),
      props_(join.extra) {}

ErrorCode ServerRoom::CanJoin() const {
  if (!open_) return ErrorCode::RoomClosed;
  // With a limit of 4, a joiner who finds 3 actors gets in and one who finds 4 is refused.
  if (maxPlayers_ > 0 && playerCount() >= maxPlayers_) return ErrorCode::RoomFull;
  return ErrorCode::Ok;
}

// The pointer goes into actors_, so it holds only until the next Join or Leave changes that
// vector.
ServerRoom::Actor* ServerRoom::FindActor(int number) {
  for (Actor& a : actors_)
    if (a.number == number) return &a;
  return nullptr;
}

uint32_t ServerRoom::OptionFlags() const {
  return (open_ ? kFlagOpen : 0) | (visible_ ? kFlagVisible : 0) |
         (publishUserId_ ? kFlagPublishUserId : 0) | (broadcastProps_ ? kFlagBroadcastProps : 0);
}

void ServerRoom::FillPlayer(Message& m, const Actor& a, bool showUserId) const {
  m.actor = a.number;
  m.name = a.nickName;
  m.text = showUserId ? a.userId : std::string();
  m.props = a.props;
}

void ServerRoom::Broadcast(const Message& m, const ServerConnection* except) {
  // One copy for all receivers: a transport encodes it once.
  std::shared_ptr<const Message> shared;
  for (const Actor& a : actors_) {
    if (a.conn == except) continue;
    // Copied at the first receiver, so a broadcast nobody gets takes no message from the pool.
    if (!shared) shared = relays_.Copy(m);
    a.conn->DeliverShared(shared, now_);
  }
}

void ServerRoom::SendTo(int actor, const Message& m) {
  // A message for an actor that is not in the room is dropped without an answer.
  if (Actor* a = FindActor(actor)) a->conn->DeliverCopy(m, now_);
}

void ServerRoom::Answer(ServerConnection& to, OperationKind op, ErrorCode code) {
  Message& m = to.Deliver(now_);
  m.kind = MessageKind::OperationResult;
  m.actor = to.actor;
  m.target = static_cast<int32_t>(op);
  m.code = static_cast<int32_t>(code);
  if (code != ErrorCode::Ok) m.text = ToString(code);
}

void ServerRoom::Join(ServerConnection& conn, const Message& join, bool created) {
  // A join without a name keeps the one the connection already has.
  if (!join.text.empty()) conn.nickName = join.text;
  // Numbers only count up, so none is given twice in a room and actors_ stays sorted by number
  // without a sort.
  actors_.push_back({nextActor_++, &conn, conn.nickName, conn.userId, join.props});
  const Actor& added = actors_.back();
  conn.room = this;
  conn.actor = added.number;
  // master_ is 0 in a new room and again after the last actor has left, so the next joiner takes
  // the role.
  if (master_ == 0) master_ = added.number;

  scratch_.Reset();
  scratch_.kind = MessageKind::PlayerEntered;
  FillPlayer(scratch_, added, publishUserId_);
  Broadcast(scratch_, &conn);
  SendSnapshot(conn, created);
}

void ServerRoom::SendSnapshot(ServerConnection& joiner, bool created) {
  // The order matters to the joiner: first every player, itself included, then JoinedRoom, then
  // the buffered objects, whose creators still in the room it has been told about by then.
  for (const Actor& a : actors_) {
    Message& m = joiner.Deliver(now_);
    m.kind = MessageKind::RoomPlayer;
    // A joiner gets its own user id even where the room does not publish them.
    FillPlayer(m, a, publishUserId_ || a.conn == &joiner);
  }
  Message& m = joiner.Deliver(now_);
  m.kind = MessageKind::JoinedRoom;
  m.name = name_;
  m.actor = joiner.actor;
  m.target = master_;
  m.code = maxPlayers_;
  m.flags = OptionFlags() | (created ? kFlagCreated : 0);
  m.props = props_;
  for (const Message& b : buffered_) joiner.DeliverCopy(b, now_);
}

void ServerRoom::Leave(ServerConnection& conn) {
  // Kept because conn.actor is cleared below, while the clean-up, the broadcast and the master
  // check still need the number.
  const int number = conn.actor;
  std::erase_if(actors_, [&](const Actor& a) { return a.conn == &conn; });
  // Without this, later joiners would be sent objects of an actor that is gone.
  std::erase_if(buffered_, [&](const Message& b) { return b.actor == number; });
  conn.room = nullptr;
  conn.actor = 0;

  scratch_.Reset();
  scratch_.kind = MessageKind::PlayerLeft;
  scratch_.actor = number;
  Broadcast(scratch_);
  // The lowest remaining number takes over: if master 2 leaves actors 3 and 5 behind, 3 becomes
  // master. It runs after the PlayerLeft broadcast, as ChangeMaster reuses scratch_.
  if (master_ == number) ChangeMaster(actors_.empty() ? 0 : actors_.front().number);
}

void ServerRoom::ChangeMaster(int actor) {
  master_ = actor;
  if (actor == 0) return;
  scratch_.Reset();
  scratch_.kind = MessageKind::MasterChanged;
  scratch_.target = actor;
  Broadcast(scratch_);
}

void ServerRoom::RelayChanges(ServerConnection& sender, Message& op, MessageKind kind) {
  // A writer without expectations in a room that does not echo changes has applied them already.
  const bool toWriter = broadcastProps_ || !op.extra.empty();
  op.kind = kind;
  op.actor = sender.actor;
  op.time = now_;
  // toWriter depends on the expected values, so it is worked out before they are cleared.
  // Receivers get only the changes.
  op.extra.Clear();
  Broadcast(op, toWriter ? nullptr : &sender);
}

bool ServerRoom::Fits(const PropertyTable& held, const PropertyTable& changes) const {
  return limits_.HoldsMerged(held, changes);
}

// Adds up the buffered messages afresh on each call. Reaching the limit exactly is allowed: with a
// limit of 1000 and 700 held, an op of 300 fits and one of 301 does not.
bool ServerRoom::Buffers(const Message& op) const {
  size_t bytes = limits_.BytesOf(op);
  for (const Message& b : buffered_) bytes += limits_.BytesOf(b);
  return bytes <= limits_.maxBufferedBytes;
}

void ServerRoom::SetRoomProps(ServerConnection& sender, Message& op) {
  if (!Fits(props_, op.props)) {
    Answer(sender, OperationKind::SetRoomProperties, ErrorCode::NotAllowed);
    return;
  }
  // If two actors both expect turn 3 and write 4, the first succeeds and the second, now compared
  // with 4, gets PropertiesMismatch.
  if (!props_.Matches(op.extra)) {
    Answer(sender, OperationKind::SetRoomProperties, ErrorCode::PropertiesMismatch);
    return;
  }
  props_.Merge(op.props);
  // Relayed before the answer, so a writer that gets its own change back sees it ahead of the Ok.
  RelayChanges(sender, op, MessageKind::RoomPropsChanged);
  Answer(sender, OperationKind::SetRoomProperties, ErrorCode::Ok);
}

void ServerRoom::SetPlayerProps(ServerConnection& sender, Message& op) {
  // The sender must be an actor of this room, as self is used without a null test.
  Actor* self = FindActor(sender.actor);
  if (!Fits(self->props, op.props)) {
    Answer(sender, OperationKind::SetPlayerProperties, ErrorCode::NotAllowed);
    return;
  }
  if (!self->props.Matches(op.extra)) {
    Answer(sender, OperationKind::SetPlayerProperties, ErrorCode::PropertiesMismatch);
    return;
  }
  self->props.Merge(op.props);
  RelayChanges(sender, op, MessageKind::PlayerPropsChanged);
  Answer(sender, OperationKind::SetPlayerProperties, ErrorCode::Ok);
}

void ServerRoom::Rpc(ServerConnection& sender, Message& op) {
  op.actor = sender.actor;
  op.time = now_;
  // A code that matches no target reaches nobody, and the sender gets no answer.
  switch (static_cast<RpcTarget>(op.code)) {
    case RpcTarget::All:  // the sender ran its own handler already
    case RpcTarget::Others: Broadcast(op, &sender); break;
    // SendTo leaves nobody out, so a master calling the master gets its own call back.
    case RpcTarget::MasterClient: SendTo(master_, op); break;
    case RpcTarget::Player:
    case RpcTarget::Owner: SendTo(op.target, op); break;
  }
}

void ServerRoom::Instantiate(ServerConnection& sender, Message& op) {
  // An actor may use only ids from its own block, without the block's first. If a block had 1000
  // ids, actor 3 could use 3001 to 3999.
  const bool ownRange = op.viewId / kViewIdsPerActor == sender.actor && op.viewId % kViewIdsPerActor != 0;
  const bool taken = std::any_of(buffered_.begin(), buffered_.end(),
                                 [&](const Message& b) { return b.viewId == op.viewId; });
  if (!ownRange || taken || !Buffers(op)) {
    Answer(sender, OperationKind::Instantiate, ErrorCode::NotAllowed);
    return;
  }
  op.actor = sender.actor;
  op.time = now_;
  // Stored after stamping, so late joiners get the same creator and time as the actors present
  // now.
  buffered_.push_back(op);
  Broadcast(op, &sender);
}

void ServerRoom::DestroyObject(ServerConnection& sender, Message& op) {
  auto it = std::find_if(buffered_.begin(), buffered_.end(), [&](const Message& b) {
    // Matching the creator as well as the id keeps an actor from destroying another's object.
    return b.viewId == op.viewId && b.actor == sender.actor;
  });
  if (it == buffered_.end()) {
    Answer(sender, OperationKind::Destroy, ErrorCode::NotAllowed);
    return;
  }
  buffered_.erase(it);
  op.actor = sender.actor;
  op.time = now_;
  Broadcast(op, &sender);
}

void ServerRoom::SetMaster(ServerConnection& sender, int actor) {
  // Only the master hands its role over, so no client can make itself master.
  if (sender.actor != master_ || !FindActor(actor)) {
    Answer(sender, OperationKind::SetMasterClient, ErrorCode::NotAllowed);
    return;
  }
  // A master that names itself changes nothing, and no message goes out.
  if (actor != master_) ChangeMaster(actor);
}

bool ServerRoom::IsMaster(ServerConnection& sender, OperationKind op) {
  if (sender.actor == master_) return true;
  Answer(sender, op, ErrorCode::NotAllowed);
  return false;
}

bool ServerRoom::SetOpen(ServerConnection& sender, bool open) {
  if (!IsMaster(sender, OperationKind::SetRoomState)) return false;
  open_ = open;
  BroadcastState();
  return true;
}

// CanJoin does not look at visible_, so hiding a room does not close it.
bool ServerRoom::SetVisible(ServerConnection& sender, bool visible) {
  if (!IsMaster(sender, OperationKind::SetRoomState)) return false;
  visible_ = visible;
  BroadcastState();
  return true;
}

void ServerRoom::BroadcastState() {
  scratch_.Reset();
  scratch_.kind = MessageKind::RoomStateChanged;
  // Carries all the options, so one kind of message serves both open and visible changes.
  scratch_.flags = OptionFlags();
  Broadcast(scratch_);
}

}  // namespace platform::rooms
