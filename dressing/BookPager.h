#pragma once
// The page state of one list of the pictorial book: four entries a page,
// pages numbered from 1. An empty list still has its one (empty) first
// page, so the arrows have nothing to move to and nothing past the list is
// ever read.
#include <algorithm>
#include <string>

class BookPager {
 public:
  static constexpr int kPerPage = 4;

  // Whole pages, one more for a remainder; at least one.
  static int PageCount(int total) { return std::max(1, total / kPerPage + (total % kPerPage ? 1 : 0)); }

  // A new list: page 1.
  void Reset(int total) {
    total_ = std::max(0, total);
    page_ = 1;
  }
  // One page back / on; false (and no change) on the first / last page.
  bool Left() {
    if (page_ <= 1) return false;
    --page_;
    return true;
  }
  bool Right() {
    if (page_ >= PageCount(total_)) return false;
    ++page_;
    return true;
  }

  int page() const { return page_; }
  int pageCount() const { return PageCount(total_); }
  // The current page: entries First() to First() + Count() - 1 of the list.
  int First() const { return (page_ - 1) * kPerPage; }
  int Count() const { return std::clamp(total_ - First(), 0, kPerPage); }
  // "page/pages", as the page label shows it.
  std::string PageText() const { return std::to_string(page_) + "/" + std::to_string(pageCount()); }

 private:
  int total_ = 0;
  int page_ = 1;
};
