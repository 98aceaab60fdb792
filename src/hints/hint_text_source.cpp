// Until the shared localized tables are wired in, a table that no fetcher serves cannot be had: the hint
// content then keeps its texts unset, as it does for any table that fails to load.
#include "hints/hint_text_source.h"

#include "platform/main_thread.h"
#include "platform/trace.h"

namespace er {

namespace {
TextTableFetcher& fetcher() {
  static TextTableFetcher f;
  return f;
}
}  // namespace

void HintTextSource::SetFetcher(TextTableFetcher f) { fetcher() = std::move(f); }
void HintTextSource::Reset() { fetcher() = nullptr; }

void HintTextSource::Fetch(const std::string& table, const std::string& language, TextTableDone done) {
  if (fetcher()) {
    fetcher()(table, language, std::move(done));
    return;
  }
  MainThread::postAfter(0, [table, language, done] {
    Debug::LogError("text table " + table + " (" + language + ") is not available");
    done(std::nullopt);
  });
}

}  // namespace er
