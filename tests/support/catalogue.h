// Writes a text table for a test: the PO text is compiled by the build's own catalogue compiler.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace er::testing {

// Compiles `po` (a whole PO file) into the catalogue `mo`; the test fails when the compiler refuses it.
inline void WriteCatalogue(const std::filesystem::path& mo, const std::string& po) {
  std::filesystem::create_directories(mo.parent_path());
  const std::filesystem::path source = mo.string() + ".po";
  std::ofstream(source, std::ios::binary) << po;
  const std::string command = "'" + std::string(ER_SOURCE_DIR) + "/tools/text/compile-catalogue.sh' '" +
                              source.string() + "' '" + mo.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  std::filesystem::remove(source);
}

}  // namespace er::testing
