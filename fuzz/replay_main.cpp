// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs a fuzz target without libFuzzer: every file named, and every file in
// the folders named, is one input, given to LLVMFuzzerTestOneInput in the
// order of the file names. A broken rule aborts, as under libFuzzer; a
// missing file or a run without any input fails. The CTest tests replay
// the corpus this way on every test run.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size);

namespace {

// The files a name stands for: the file itself, or a folder's files, all
// levels down, in the order of their paths.
bool collect(const std::filesystem::path& name,
             std::vector<std::filesystem::path>& files) {
  std::error_code error;
  if (std::filesystem::is_regular_file(name, error)) {
    files.push_back(name);
    return true;
  }
  if (!std::filesystem::is_directory(name, error)) return false;
  std::vector<std::filesystem::path> found;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(name, error)) {
    if (entry.is_regular_file()) found.push_back(entry.path());
  }
  if (error) return false;
  std::sort(found.begin(), found.end());
  files.insert(files.end(), found.begin(), found.end());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::filesystem::path> files;
  for (int i = 1; i < argc; ++i) {
    if (!collect(argv[i], files)) {
      std::cerr << argv[0] << ": no file or folder " << argv[i] << '\n';
      return 2;
    }
  }
  if (files.empty()) {
    std::cerr << argv[0] << ": no input to replay\n";
    return 2;
  }
  for (const std::filesystem::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in),
                            std::istreambuf_iterator<char>()};
    if (in.bad()) {
      std::cerr << argv[0] << ": cannot read " << file.string() << '\n';
      return 2;
    }
    // The name first, so that the input that breaks a rule is known.
    std::cerr << "replaying " << file.string() << '\n';
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                           bytes.size());
  }
  std::cout << "replayed " << files.size() << " inputs\n";
  return 0;
}
