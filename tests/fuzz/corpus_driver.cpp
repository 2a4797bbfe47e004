// Runs a fuzz entry point over every file of a corpus folder, and over every beginning of each
// file, so that the normal build and ctest exercise the fuzz checks without a fuzzing compiler.
// Cutting the seeds at every length covers files that end inside a line or between CR and LF.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s CORPUS_FOLDER\n", argv[0]);
    return 2;
  }
  std::error_code error;
  std::vector<std::filesystem::path> seeds;
  for (const auto& entry : std::filesystem::directory_iterator(argv[1], error)) {
    if (entry.is_regular_file()) seeds.push_back(entry.path());
  }
  if (seeds.empty()) {
    std::fprintf(stderr, "no seeds in %s\n", argv[1]);
    return 1;
  }
  std::sort(seeds.begin(), seeds.end());
  for (const auto& seed : seeds) {
    std::ifstream in(seed, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    for (size_t length = 0; length <= bytes.size(); ++length) LLVMFuzzerTestOneInput(data, length);
    std::printf("%s: %zu bytes\n", seed.filename().c_str(), bytes.size());
  }
  return 0;
}
