// Every kernel-forms table of the library, read from the forms headers when the tests are
// built, and the flag masks the driver tests run under, made from the flags those tables use.
#ifndef TARVEX_TESTS_HARNESS_FORM_CATALOG_H_
#define TARVEX_TESTS_HARNESS_FORM_CATALOG_H_

#include <string>
#include <vector>

namespace tarvex_test {

struct CatalogForm {
  std::string name;  // "FooRow_SSSE3"
  int flag;
  int also;          // second flag, 0 for none
};

struct CatalogTable {
  std::string name;  // "kFooRowForms"
  std::vector<CatalogForm> forms;  // after the reference: the forms this build holds
};

const std::vector<CatalogTable>& FormCatalog();

// Names of the tables the conformance suites mention.
const std::vector<std::string>& TablesInConformanceSuites();

// The flags the tables' forms need (first or second flag), in the order the rule takes them
// (ascending flag value: SSE2, SSSE3, ... AVX2, ERMS, FMA3; NEON).
std::vector<int> FlagsTheTablesUse();

// The masks, on this processor, under which a driver test runs: the reference kernels alone;
// then each flag level the tables use added to the one before (a level this processor lacks
// adds nothing and is left out); then everything with one form's second flag cleared alone. Two
// masks that leave the same flags of those the tables use are one mask: they choose the same
// kernels.
std::vector<int> BuildFlagMasks();

}  // namespace tarvex_test

#endif  // TARVEX_TESTS_HARNESS_FORM_CATALOG_H_
