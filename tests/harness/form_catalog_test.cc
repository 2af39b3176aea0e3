// The catalog of forms tables: every table with forms in this build is in a conformance suite,
// and the driver tests' masks reach every flag level and every form's second flag.
#include "harness/form_catalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/cpu_probe.h"
#include "harness/flag_masks.h"
#include "tarvex/cpu_features.h"

namespace tarvex_test {
namespace {

bool Has(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(FormCatalog, ReadsTheTables) {
  // The reader must find tables at all, or the checks below would pass on an empty catalog.
  std::vector<std::string> names;
  for (const CatalogTable& t : FormCatalog()) names.push_back(t.name);
  for (const char* known : {"kCopyRowForms", "kARGBToYRowForms", "kI210ToARGBRowForms",
                            "kScaleRowUp2LinearForms", "kMirrorRowForms"}) {
    EXPECT_TRUE(Has(names, known)) << known;
  }
  EXPECT_FALSE(TablesInConformanceSuites().empty());
}

TEST(FormCatalog, EveryTableWithFormsIsInAConformanceSuite) {
  for (const CatalogTable& t : FormCatalog()) {
    if (t.forms.empty()) continue;  // no forms for this processor family: nothing to compare
    EXPECT_TRUE(Has(TablesInConformanceSuites(), t.name))
        << t.name << " (" << t.forms.front().name
        << " ...) is in no tests/**/conformance_*_test.cc";
  }
}

TEST(FlagMasks, ReachEveryLevelAndEverySecondFlag) {
  const int probed = tarvex::detail::ProbeCpuFeatures();
  ASSERT_FALSE(kFlagMasks.empty());
  EXPECT_EQ(tarvex::kFeatureReady, kFlagMasks[0]);
  auto some_mask = [&](auto wanted) {
    return std::any_of(kFlagMasks.begin(), kFlagMasks.end(),
                       [&](int mask) { return wanted(probed & mask); });
  };
  // Each flag level: a mask that leaves it and nothing the tables use above it, so a form
  // behind a flag between others (AVX with ERMS present) is the one a driver takes.
  const std::vector<int> flags = FlagsTheTablesUse();
  for (size_t i = 0; i < flags.size(); ++i) {
    if (!(probed & flags[i])) continue;
    int above = 0;
    for (size_t j = i + 1; j < flags.size(); ++j) above |= flags[j];
    EXPECT_TRUE(some_mask([&](int word) { return (word & flags[i]) && !(word & above); }))
        << "no mask stops at flag 0x" << std::hex << flags[i];
  }
  // Each form with a second flag: a mask that leaves its first flag and clears the second.
  for (const CatalogTable& t : FormCatalog()) {
    for (const CatalogForm& f : t.forms) {
      if (f.also == 0 || (probed & (f.flag | f.also)) != (f.flag | f.also)) continue;
      EXPECT_TRUE(some_mask([&](int word) { return (word & f.flag) && !(word & f.also); }))
          << f.name << ": no mask clears its second flag alone";
    }
  }
}

}  // namespace
}  // namespace tarvex_test
