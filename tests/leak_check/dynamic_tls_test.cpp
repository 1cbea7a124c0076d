// ixla-dynamic-tls-test MODULE: a process whose first use of a loaded module's thread-local variable is given a block
// that starts 16 bytes into a page still ends through the leak check at exit.
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

// Memory that is freed is handed out again at once, so that the next block can be placed.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=0:thread_local_quarantine_size_kb=0"; }

namespace {

constexpr std::uintptr_t page = 4096;
constexpr int most_tries = 1 << 20;

int fail(const char* why) {
  std::fprintf(stderr, "ixla-dynamic-tls-test: %s\n", why);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return fail("usage: ixla-dynamic-tls-test MODULE");
  void* module = dlopen(argv[1], RTLD_NOW);
  if (module == nullptr) return fail(dlerror());
  using ValueOf = long* (*)();
  const auto valueOf = reinterpret_cast<ValueOf>(dlsym(module, "thread_local_value"));
  if (valueOf == nullptr) return fail(dlerror());

  // Every block of the variable's size is held until one starts 16 bytes into a page. That one is freed, so the
  // variable's block, asked for next, is given it.
  std::vector<void*> held;
  void* placed = nullptr;
  for (int tries = 0; placed == nullptr && tries < most_tries; ++tries) {
    void* block = std::malloc(sizeof(long));
    if (reinterpret_cast<std::uintptr_t>(block) % page == 16) {
      placed = block;
    } else {
      held.push_back(block);
    }
  }
  if (placed == nullptr) return fail("no block started 16 bytes into a page");
  std::free(placed);
  const long* value = valueOf();
  for (void* block : held) std::free(block);
  if (value != placed) return fail("the variable's block was not the one freed, so nothing was shown");
  return 0;
}
