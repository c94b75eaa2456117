#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/ScreenSize.h"

namespace testing_support {

// Where a layout test saves its screens: with VH_LAYOUT_SHOTS=DIR set, DIR/SUB (made here);
// otherwise nothing, and no screen is saved.
inline std::string LayoutShots(const std::filesystem::path& sub) {
  const char* dir = std::getenv("VH_LAYOUT_SHOTS");
  if (!dir || !*dir) return "";
  const std::filesystem::path folder = std::filesystem::absolute(dir) / sub;
  std::filesystem::create_directories(folder);
  return folder.string();
}

// A layout test's case in one of the game's other languages.
struct InLanguage {
  std::string language;
  ScreenSize size;
};

// Each language the game ships besides English, on the narrowest screen the layout tests take
// (4:3) and the widest (a 2340x1080 phone).
inline std::vector<InLanguage> LayoutLanguages() {
  std::vector<InLanguage> out;
  for (const char* language : {"de", "es", "fr", "pt_BR", "ru"})
    for (const ScreenSize& size : {ScreenSize{1024, 768}, ScreenSize{2340, 1080}})
      out.push_back({language, size});
  return out;
}

inline std::string InLanguageName(const testing::TestParamInfo<InLanguage>& param) {
  return param.param.language + "_s" + param.param.size.text();
}

}  // namespace testing_support
