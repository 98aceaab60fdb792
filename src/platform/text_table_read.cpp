// Reads one gettext catalogue with libgettextpo: msgctxt is the entry key, msgid the English, msgstr the text.
#include <gettext-po.h>

#include <csetjmp>
#include <cstdlib>
#include <fstream>

#include "text_table.h"

namespace er {

namespace {

// The library's error callbacks are plain C functions; they report into the read in progress on this thread.
thread_local std::vector<std::string>* t_problems = nullptr;
thread_local std::jmp_buf* t_abort = nullptr;

std::string where(const char* file, std::size_t line) {
  if (!file) return "";
  std::string s = file;
  if (line != std::size_t(-1)) s += ":" + std::to_string(line);
  return s + ": ";
}

void note(int severity, const char* file, std::size_t line, const char* text) {
  if (!t_problems) return;
  std::string t = text ? text : "";
  while (!t.empty() && t.back() == '\n') t.pop_back();
  t_problems->push_back(where(file, line) + (severity == PO_SEVERITY_WARNING ? "warning: " : "") + t);
}

void onError(int severity, po_message_t, const char* file, std::size_t line, std::size_t, int, const char* text) {
  note(severity, file, line, text);
  // A fatal error must not return into the library.
  if (severity == PO_SEVERITY_FATAL_ERROR) std::longjmp(*t_abort, 1);
}

void onError2(int severity, po_message_t, const char* file1, std::size_t line1, std::size_t, int, const char* text1,
              po_message_t, const char* file2, std::size_t line2, std::size_t, int, const char* text2) {
  note(severity, file1, line1, text1);
  note(PO_SEVERITY_WARNING, file2, line2, text2);
  if (severity == PO_SEVERITY_FATAL_ERROR) std::longjmp(*t_abort, 1);
}

const po_xerror_handler kHandler = {onError, onError2};

// Nothing with a destructor lives between setjmp and a longjmp out of the library.
po_file_t readGuarded(const char* path) {
  std::jmp_buf abort;
  t_abort = &abort;
  if (setjmp(abort) != 0) return nullptr;
  return po_file_read(path, &kHandler);
}

std::string charsetOf(po_file_t file) {
  // Both the header and its field come back as copies of the caller's to free.
  char* header = const_cast<char*>(po_file_domain_header(file, nullptr));
  if (!header) return "";
  char* type = po_header_field(header, "Content-Type");
  std::free(header);
  if (!type) return "";
  std::string t = type;
  std::free(type);
  const auto at = t.find("charset=");
  return at == std::string::npos ? "" : t.substr(at + 8);
}

}  // namespace

// GCC says so with __SANITIZE_ADDRESS__, clang only through __has_feature.
#if !defined(__SANITIZE_ADDRESS__) && defined(__has_feature)
#if __has_feature(address_sanitizer)
#define __SANITIZE_ADDRESS__ 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
// libgettextpo 0.21 keeps the msgctxt strings of a freed catalogue: a small, bounded loss (each file is read once
// a run) that is the library's, not ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libgettextpo\n"; }
#endif

TextTable TextTable::readFile(const std::string& path, std::string name, std::string language) {
  TextTable t(std::move(name), std::move(language));
  if (!std::ifstream(path).good()) return t;
  t_problems = &t.problems_;
  po_file_t file = readGuarded(path.c_str());
  t_problems = nullptr;
  if (!file) {
    if (t.problems_.empty()) t.problems_.push_back(path + ": cannot be read");
    return t;
  }
  t.found_ = true;
  const std::string charset = charsetOf(file);
  if (charset != "UTF-8" && charset != "utf-8")
    t.problems_.push_back(path + ": charset is \"" + charset + "\"; the tables are read as UTF-8");
  po_message_iterator_t it = po_message_iterator(file, nullptr);
  while (po_message_t m = po_next_message(it)) {
    if (po_message_is_obsolete(m)) continue;
    const char* ctx = po_message_msgctxt(m);
    const std::string source = po_message_msgid(m);
    if (!ctx) {
      if (!source.empty()) t.problems_.push_back(path + ": entry \"" + source + "\" has no key (msgctxt)");
      continue;  // the header, or an entry nobody can ask for
    }
    Entry e{source, po_message_msgstr(m), po_message_is_fuzzy(m) != 0};
    if (t.entries_.emplace(ctx, std::move(e)).second) t.order_.push_back(ctx);
  }
  po_message_iterator_free(it);
  po_file_free(file);
  return t;
}

}  // namespace er
