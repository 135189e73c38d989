#include "app/core/MessageCenter.h"

#include <algorithm>
#include <optional>

#include "app/core/HandlerFailure.h"
#include "engine/core/Log.h"
#include "engine/core/Singletons.h"

void MessageCenter::CheckName([[maybe_unused]] std::string_view messageName, [[maybe_unused]] const char* how) {
#ifndef NDEBUG
  // A misspelt name would otherwise fail silently: nobody hears it.
  if (!MessageName::IsKnown(messageName))
    bw::Log::Warn("message \"", messageName, "\" ", how, " is not in the MessageName catalogue");
#endif
}

MessageCenter& MessageCenter::Instance() { return bw::PureSingleton<MessageCenter>::Instance(); }

void MessageCenter::RigisterListener(const std::string& messageName, const messageDelHandle& handle) {
  CheckName(messageName, "listened to");
  if (!handle) return;
  auto& list = messageMap[messageName];
  if (!list) {
    list = std::make_shared<List>();
    list->message.Name = messageName;
  }
  list->entries.push_back({nextSeq_++, std::make_unique<messageDelHandle>(handle)});
}

void MessageCenter::RemoveListener(const std::string& messageName, const messageDelHandle& handle) {
  auto it = messageMap.find(messageName);
  if (it == messageMap.end()) return;
  auto& entries = it->second->entries;
  auto gone = std::stable_partition(entries.begin(), entries.end(),
                                    [&](const Entry& e) { return !(*e.handle == handle); });
  if (sendDepth_ > 0)
    for (auto i = gone; i != entries.end(); ++i) graveyard_.push_back(std::move(i->handle));
  entries.erase(gone, entries.end());
  if (entries.empty()) messageMap.erase(it);
}

size_t MessageCenter::ListenerCount(const std::string& messageName) const {
  auto it = messageMap.find(messageName);
  return it == messageMap.end() ? 0 : it->second->entries.size();
}

void MessageCenter::SendMessage(std::string_view messageName, std::any body) {
  CheckName(messageName, "sent");
  auto it = messageMap.find(messageName);
  if (it == messageMap.end()) return;
  // Keep the list alive for the whole send; it leaves the map when its last
  // handler goes, which ends the send.
  std::shared_ptr<List> list = it->second;
  // Handlers take the message by const reference, so one Message serves the
  // whole send; the list's own serves unless a send of this name is running.
  std::optional<Message> own;
  const Message* message = &list->message;
  struct Using {
    List* l = nullptr;
    ~Using() {
      if (l) {
        l->sending = false;
        l->message.Body.reset();
      }
    }
  } using_;
  if (list->sending) {
    own.emplace(std::string(messageName), std::move(body));
    message = &*own;
  } else {
    list->sending = true;
    using_.l = list.get();
    list->message.Body = std::move(body);
  }
  uint64_t lastSeq = 0;
  size_t pos = 0;
  // The depth comes back down however the send ends, or handlers removed
  // during it would be kept for good.
  struct Depth {
    MessageCenter& bus;
    explicit Depth(MessageCenter& b) : bus(b) { ++bus.sendDepth_; }
    ~Depth() {
      if (--bus.sendDepth_ == 0) bus.graveyard_.clear();
    }
  } depth(*this);
  for (;;) {
    auto& entries = list->entries;
    if (entries.empty()) break;
    // Entries stay in seq order (append only), so the next one to call is
    // the first with a seq above the last called. Usually it sits at pos.
    if (pos >= entries.size() || entries[pos].seq <= lastSeq || (pos > 0 && entries[pos - 1].seq > lastSeq)) {
      pos = static_cast<size_t>(
          std::upper_bound(entries.begin(), entries.end(), lastSeq,
                           [](uint64_t s, const Entry& e) { return s < e.seq; }) -
          entries.begin());
    }
    if (pos >= entries.size()) break;
    lastSeq = entries[pos].seq;
    const messageDelHandle* handle = entries[pos].handle.get();
    ++pos;
    CallNamed([&] { return "message \"" + std::string(messageName) + "\""; }, [&] { (*handle)(*message); });
  }
}
