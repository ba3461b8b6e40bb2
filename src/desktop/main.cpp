#include <cstdio>

int main() {
  std::puts("nelva " NELVA_VERSION);
  return 0;
}
