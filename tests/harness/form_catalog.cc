#include "harness/form_catalog.h"

#include <stddef.h>

#include <algorithm>

#include "core/cpu_probe.h"
#include "core/row_dispatch.h"
#include "tarvex/cpu_features.h"

namespace tarvex_test {
namespace {

using tarvex::detail::RowForm;

template <typename Fn, size_t N>
CatalogTable Describe(const char* name, const RowForm<Fn> (&forms)[N]) {
  CatalogTable table{name, {}};
  for (size_t i = 1; i < N; ++i) {
    table.forms.push_back(CatalogForm{forms[i].name, forms[i].flag, forms[i].also});
  }
  return table;
}

}  // namespace
}  // namespace tarvex_test

// The catalog file includes every forms header, then names each table: read once here for the
// headers, and once more below (the headers now empty by their guards) for the names.
#define TARVEX_CATALOG_TABLE(table)
#include "form_catalog_tables.inc"
#undef TARVEX_CATALOG_TABLE

namespace tarvex {
namespace detail {
namespace {

// In the tables' own namespace, where their rows' names resolve.
std::vector<tarvex_test::CatalogTable> MakeCatalog() {
  return {
#define TARVEX_CATALOG_TABLE(table) tarvex_test::Describe(#table, table),
#include "form_catalog_tables.inc"
#undef TARVEX_CATALOG_TABLE
  };
}

}  // namespace
}  // namespace detail
}  // namespace tarvex

namespace tarvex_test {

const std::vector<CatalogTable>& FormCatalog() {
  static const std::vector<CatalogTable> catalog = tarvex::detail::MakeCatalog();
  return catalog;
}

const std::vector<std::string>& TablesInConformanceSuites() {
  static const std::vector<std::string> names = {
#define TARVEX_CATALOG_SUITE_NAME(name) name,
#include "form_catalog_suites.inc"
#undef TARVEX_CATALOG_SUITE_NAME
  };
  return names;
}

std::vector<int> FlagsTheTablesUse() {
  std::vector<int> flags;
  for (const CatalogTable& table : FormCatalog()) {
    for (const CatalogForm& form : table.forms) {
      for (int flag : {form.flag, form.also}) {
        if (flag != 0 && std::find(flags.begin(), flags.end(), flag) == flags.end()) {
          flags.push_back(flag);
        }
      }
    }
  }
  std::sort(flags.begin(), flags.end());
  return flags;
}

std::vector<int> BuildFlagMasks() {
  // Probed without storing the word: building the masks changes no test's starting state.
  const int probed = tarvex::detail::ProbeCpuFeatures();
  const std::vector<int> flags = FlagsTheTablesUse();
  int used = tarvex::kFeatureReady;
  for (int flag : flags) used |= flag;
  std::vector<int> masks;
  std::vector<int> seen;  // what each mask leaves of the flags the tables use
  auto add = [&](int mask) {
    const int effective = probed & mask & used;
    if (std::find(seen.begin(), seen.end(), effective) != seen.end()) return;
    seen.push_back(effective);
    masks.push_back(mask);
  };
  int level = tarvex::kFeatureReady;
  add(level);
  for (int flag : flags) {
    level |= flag;
    add(level);
  }
  add(-1);
  for (const CatalogTable& table : FormCatalog()) {
    for (const CatalogForm& form : table.forms) {
      if (form.also != 0) add(~form.also);
    }
  }
  return masks;
}

}  // namespace tarvex_test
