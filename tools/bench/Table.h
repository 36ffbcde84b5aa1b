// bench's one table: each row a measurement, the baseline it is held against (taken in the same run) and the
// target, printed in Markdown so that it can go into the documents as it stands.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace bench {

struct Row {
  std::string what;
  std::string measured;
  std::string baseline;  // "-" where the target is a fixed figure
  std::string target;
  bool met = false;  // left out where there is no target
};

inline void Print(const std::vector<Row>& rows, std::ostream& out) {
  out << "| what | measured | baseline | target | met |\n|---|---|---|---|---|\n";
  for (const Row& row : rows)
    out << "| " << row.what << " | " << row.measured << " | " << row.baseline << " | " << row.target << " | "
        << (row.target == "-" ? "-"
            : row.met         ? "yes"
                              : "**no**")
        << " |\n";
}

}  // namespace bench
