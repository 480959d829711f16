#include "app/batch_usage.h"

#include <cstdio>

int main() {
  ordwright::PrintBatchUsage(stdout);
  return 0;
}
