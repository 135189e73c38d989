/*
 * Links and unlinks nodes of a list in which each node owns its successor through child and points
 * back through a raw parent.
 */
#include "app/ui/AlertListNode.h"

std::unique_ptr<AlertListNode> AlertListNode::Insert(std::unique_ptr<AlertListNode> head,
                                                     std::unique_ptr<AlertListNode> node) {
  if (!node) return head;
  if (!head || head->value.priority < node->value.priority) {
    node->child = std::move(head);
    if (node->child) node->child->parent = node.get();
    node->parent = nullptr;
    return node;
  }
  AlertListNode* at = head.get();
  while (at->child && at->child->value.priority >= node->value.priority) at = at->child.get();
  // The tail moves under the new node before at->child is overwritten; otherwise that assignment
  // would destroy the rest of the queue.
  node->child = std::move(at->child);
  if (node->child) node->child->parent = node.get();
  node->parent = at;
  at->child = std::move(node);
  return head;
}

std::unique_ptr<AlertListNode> AlertListNode::RemoveMySelf() {
  std::unique_ptr<AlertListNode> next = std::move(child);
  if (next) next->parent = nullptr;
  return next;
}
