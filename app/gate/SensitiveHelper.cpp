/*
 * Builds one shared word filter from a text and answers queries against it. LoadTxtInfo fills a
 * new filter on the side and puts it in place after the last line, so queries never meet a
 * half-filled one.
 */
#include "app/gate/SensitiveHelper.h"

#include "engine/core/Log.h"
#include "engine/core/Singletons.h"
#include "engine/res/Resources.h"

std::unique_ptr<bw::WordFilter>& SensitiveHelper::m_TextFilter() {
  static std::unique_ptr<bw::WordFilter> filter;
  // This static is initialized once, on the first call, so the reset is registered a single time
  // however often the filter is asked for.
  static const bool registered = [] {
    bw::Resets::Register([] { filter.reset(); });
    return true;
  }();
  (void)registered;
  return filter;
}

void SensitiveHelper::InitSensitiveWord() { LoadTxtInfo(bw::Resources::LoadText("Sensitivewords")); }

void SensitiveHelper::LoadTxtInfo(const std::optional<std::string>& asset) {
  if (!asset || asset->empty()) return;
  auto filter = std::make_unique<bw::WordFilter>();
  std::string_view text = *asset;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // The last line may lack a line feed: find then gives npos, substr takes the rest and the
    // empty view ends the loop.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    filter->AddWord(line);
  }
  bw::Log::Info("sensitive words: ", filter->WordCount());
  m_TextFilter() = std::move(filter);
}

bool SensitiveHelper::IsStringHasSensitive(const std::string& pStr) {
  const auto& f = m_TextFilter();
  return f && f->Contains(pStr);
}

std::vector<std::string> SensitiveHelper::FindStringHasSensitive(const std::string& pStr) {
  const auto& f = m_TextFilter();
  return f ? f->FindAll(pStr) : std::vector<std::string>{};
}

const bw::WordFilter* SensitiveHelper::Filter() { return m_TextFilter().get(); }
