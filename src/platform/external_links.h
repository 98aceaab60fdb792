// Opening an outside address in the device's browser or store app; only the addresses the settings list.
#pragma once

#include <functional>
#include <string>

namespace er {

class ExternalLinks {
 public:
  // Opens `address` if it is one of the addresses under "links" in the settings; traces "url ADDRESS".
  // Anything else (an empty or unlisted address) is refused with an error in the log.
  static bool Open(const std::string& address);
  // The window hands over how to open an address on this device; headless runs only trace.
  static void SetOpener(std::function<void(const std::string&)> open);
};

}  // namespace er
