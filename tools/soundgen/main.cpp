// Build-time generator of the program folder's sound files:
//   qkv_soundgen <recipe file> <output folder>
// writes <output folder>/<name>.wav (16-bit PCM) for every recipe of the file. Any fault in a
// recipe stops with a message naming its line, so the build fails instead of shipping a gap.

#include <sndfile.h>

#include <filesystem>
#include <fstream>
#include <iostream>

#include "platform/linux/audio/audio_clip.h"
#include "recipe.h"
#include "sound_maker.h"

namespace {

namespace fs = std::filesystem;
using qkv::soundgen::Sound;

// Written beside the target and renamed over it, so an interrupted build leaves no half file
// that would look up to date.
bool writeWav(const fs::path& file, const Sound& sound) {
  const fs::path partial = fs::path(file).concat(".part");
  SF_INFO info{};
  info.samplerate = qkv::kMixRate;
  info.channels = sound.channels;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* out = sf_open(partial.c_str(), SFM_WRITE, &info);
  if (!out) return false;
  const sf_count_t frames = static_cast<sf_count_t>(sound.samples.size()) / sound.channels;
  const bool written = sf_writef_float(out, sound.samples.data(), frames) == frames;
  sf_close(out);
  std::error_code error;
  if (written) fs::rename(partial, file, error);
  return written && !error;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: qkv_soundgen <recipe file> <output folder>\n";
    return 2;
  }
  const fs::path recipeFile = argv[1];
  const fs::path folder = argv[2];

  std::ifstream in(recipeFile);
  if (!in) {
    std::cerr << recipeFile.string() << ": cannot be read\n";
    return 1;
  }
  std::string error;
  const auto recipes = qkv::soundgen::parseRecipes(in, error);
  if (!error.empty()) {
    std::cerr << recipeFile.string() << ": " << error << "\n";
    return 1;
  }

  std::error_code made;
  fs::create_directories(folder, made);
  for (const auto& recipe : recipes) {
    const std::string where = recipeFile.string() + ":" + std::to_string(recipe.line) + ": ";
    try {
      const Sound sound = qkv::soundgen::makeSound(recipe);
      if (!writeWav(folder / (recipe.name + ".wav"), sound)) {
        std::cerr << where << "cannot write " << (folder / (recipe.name + ".wav")).string() << "\n";
        return 1;
      }
    } catch (const std::exception& problem) {
      std::cerr << where << recipe.name << ": " << problem.what() << "\n";
      return 1;
    }
  }
  return 0;
}
