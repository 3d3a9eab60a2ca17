#pragma once
// The backend's view of one App: where its answers go and which account it is signed in as.
// The account id is read by the backend thread for the access rules of every operation.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "platform/cloud/Mailbox.h"

namespace platform::cloud {

class SessionLink {
 public:
  SessionLink(uint64_t id, std::shared_ptr<Mailbox> mailbox)
      : id_(id), mailbox_(std::move(mailbox)) {}

  uint64_t id() const { return id_; }
  const std::shared_ptr<Mailbox>& mailbox() const { return mailbox_; }

  std::string uid() const {
    std::lock_guard lock(mutex_);
    return uid_;
  }
  void SetUid(std::string uid) {
    std::lock_guard lock(mutex_);
    uid_ = std::move(uid);
  }

  // What a remote backend's requests carry for this App ("<uid>.<secret>", "" when signed out);
  // the room transport reads it on the App's loop. Never logged.
  std::string token() const {
    std::lock_guard lock(mutex_);
    return token_;
  }
  void SetToken(std::string token) {
    std::lock_guard lock(mutex_);
    token_ = std::move(token);
  }

  // Backend thread only: the guest account this App last signed out of, which a games-service
  // sign-in that follows takes over (the account link).
  std::string lastGuest;
  std::string secret;  // the current sign-in's session secret

 private:
  const uint64_t id_;
  const std::shared_ptr<Mailbox> mailbox_;
  mutable std::mutex mutex_;
  std::string uid_;
  std::string token_;
};

}  // namespace platform::cloud
