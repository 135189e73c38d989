#pragma once
// A node of the queue of waiting exclusive pop-ups, ordered by priority
// (highest first; equal priorities keep their arrival order).
#include <memory>

#include "app/ui/AlertStructData.h"

class AlertListNode {
 public:
  explicit AlertListNode(AlertStructData v) : value(std::move(v)) {}

  AlertListNode* parent = nullptr;       // previous node
  std::unique_ptr<AlertListNode> child;  // next node (owned)
  AlertStructData value;

  // Inserts `node` into the queue headed by `head` in front of the first
  // node whose priority is lower than its own, else at the end. Returns the
  // new head.
  static std::unique_ptr<AlertListNode> Insert(std::unique_ptr<AlertListNode> head,
                                               std::unique_ptr<AlertListNode> node);
  // Detaches and returns the next node (the rest of the queue).
  std::unique_ptr<AlertListNode> RemoveMySelf();
};
