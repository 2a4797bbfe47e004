#pragma once
// Small WAV files written by the tests themselves, in a fresh folder per test.

#include <gtest/gtest.h>
#include <sndfile.h>

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace qkv::testing {

// The run's own temporary folder, made fresh and removed with everything in it when the run ends.
struct RunFolder {
  std::filesystem::path path;
  RunFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qkv-audio-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    path = pattern;
  }
  ~RunFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

// A fresh folder for the running test, inside the run's folder.
inline std::filesystem::path freshFolder() {
  static const RunFolder run;
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  auto folder = run.path / (std::string(info->test_suite_name()) + "." + info->name());
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

// `samples` interleaved; 16-bit PCM unless another libsndfile subformat is given.
inline void writeWav(const std::filesystem::path& file, int rate, int channels,
                     const std::vector<float>& samples, int subformat = SF_FORMAT_PCM_16) {
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = channels;
  info.format = SF_FORMAT_WAV | subformat;
  SNDFILE* sound = sf_open(file.c_str(), SFM_WRITE, &info);
  ASSERT_NE(sound, nullptr) << sf_strerror(nullptr);
  sf_writef_float(sound, samples.data(), static_cast<sf_count_t>(samples.size()) / channels);
  sf_close(sound);
}

}  // namespace qkv::testing
