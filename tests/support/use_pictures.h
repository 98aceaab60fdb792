// Scene-file text for the pictures a use flag's sequence plays on, so fixtures give every one the scene needs.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "items/item_use_table.h"

namespace er::testing {

struct UsePictures {
  std::string fields;   // `, "Field": "Parent/Field"` for each picture
  std::string objects;  // `, {"name": "Field", ...}` for each, hidden, with an image
};

// The pictures of `flg`'s sequence, as objects under `parent`; the fields in `given` are left to the fixture.
inline UsePictures PicturesFor(const std::string& flg, const std::string& parent,
                               const std::vector<std::string>& given = {}) {
  UsePictures p;
  const ItemUseRow* row = FindItemUse(flg);
  if (!row) return p;
  for (const std::string& f : ObjectFields(row->steps)) {
    if (std::find(given.begin(), given.end(), f) != given.end()) continue;
    p.fields += R"(, ")" + f + R"(": ")" + parent + "/" + f + R"(")";
    p.objects += R"(, {"name": ")" + f + R"(", "active": false, "image": ""})";
  }
  return p;
}

}  // namespace er::testing
