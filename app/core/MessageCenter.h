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
  void SendMessage(const std::string& messageName, std::any body = {});

  // Inspection.
  bool HasName(const std::string& messageName) const { return messageMap.count(messageName) != 0; }
  size_t ListenerCount(const std::string& messageName) const;

 private:
  // Debug builds: logs a name outside the catalogue.
  static void CheckName(const std::string& messageName, const char* how);

  struct Entry {
    uint64_t seq;
    std::unique_ptr<messageDelHandle> handle;
  };
  struct List {
    std::vector<Entry> entries;
  };
  std::unordered_map<std::string, std::shared_ptr<List>> messageMap;
  uint64_t nextSeq_ = 1;
  // Handlers removed while a send runs are kept here until the outermost
  // send returns, so the one being called never goes away under it.
  int sendDepth_ = 0;
  std::vector<std::unique_ptr<messageDelHandle>> graveyard_;
};
