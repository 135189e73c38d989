#pragma once
// The game's publish/subscribe channel. Delivery is synchronous, on the main
// thread, inside the sender's call, in registration order, with a new
// Message for every handler.
//
// Changes during a send: a handler registered under the name being sent is
// called in the same send, after the existing ones; a handler removed before
// its turn is not called; every handler still registered when its turn
// comes is called exactly once, whatever was removed before it. When the
// last handler of a name is removed the send ends. Handlers whose target
// object has been destroyed are never called. Names come from MessageName;
// a debug build logs a name outside that catalogue.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/core/Message.h"
#include "app/core/MessageName.h"
#include "engine/core/Delegate.h"

class MessageCenter {
 public:
  // A handler: bound to one target object and one method, taking the
  // Message of its call (made for that handler alone, so it cannot change
  // what the next handler sees). Equal when bound to the same object and
  // method.
  using messageDelHandle = bw::Delegate<const Message&>;

  static MessageCenter& Instance();

  void RigisterListener(const std::string& messageName, const messageDelHandle& handle);
  void RemoveListener(const std::string& messageName, const messageDelHandle& handle);
  // No allocation for the name or a small body (a number): the name is
  // looked up as it is given.
  void SendMessage(std::string_view messageName, std::any body = {});

  // Inspection.
  bool HasName(std::string_view messageName) const { return messageMap.find(messageName) != messageMap.end(); }
  size_t ListenerCount(const std::string& messageName) const;

 private:
  // Debug builds: logs a name outside the catalogue.
  static void CheckName(std::string_view messageName, const char* how);

  struct Entry {
    uint64_t seq;
    std::unique_ptr<messageDelHandle> handle;
  };
  struct List {
    std::vector<Entry> entries;
    // The Message of the current send, kept with its name so a send makes
    // no copy of it; a nested send of the same name makes its own.
    Message message;
    bool sending = false;
  };
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, std::shared_ptr<List>, NameHash, std::equal_to<>> messageMap;
  uint64_t nextSeq_ = 1;
  // Handlers removed while a send runs are kept here until the outermost
  // send returns, so the one being called never goes away under it.
  int sendDepth_ = 0;
  std::vector<std::unique_ptr<messageDelHandle>> graveyard_;
};
