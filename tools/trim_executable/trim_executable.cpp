#include "tools/trim_executable/trim_executable.h"

#include <elf.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace tools::trim_executable {
namespace {

ByteView Slice(ByteView file, std::size_t offset, std::size_t size) {
  pc::ByteReader reader{file};
  reader.Skip(offset);
  const ByteView slice = reader.Take(size);
  if (reader.Failed()) throw std::runtime_error{"the executable is cut short"};
  return slice;
}

template <typename Header>
Header ReadHeader(ByteView file, std::size_t offset) {
  Header header{};
  std::memcpy(&header, Slice(file, offset, sizeof header).data(), sizeof header);
  return header;
}

}  // namespace

Bytes Trim(ByteView executable, std::size_t sizeLimit) {
  auto header = ReadHeader<Elf64_Ehdr>(executable, 0);
  if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64) {
    throw std::runtime_error{"the executable is not a 64-bit ELF file"};
  }

  std::size_t size = std::max(sizeof header, header.e_phoff + header.e_phnum * sizeof(Elf64_Phdr));
  for (std::size_t i = 0; i < header.e_phnum; ++i) {
    const auto segment =
        ReadHeader<Elf64_Phdr>(executable, header.e_phoff + i * sizeof(Elf64_Phdr));
    size = std::max(size, segment.p_offset + segment.p_filesz);
  }
  if (size > sizeLimit) {
    throw std::runtime_error{"the executable has " + std::to_string(size) + " bytes, and only " +
                             std::to_string(sizeLimit) + " are allowed"};
  }

  Bytes trimmed;
  Append(trimmed, Slice(executable, 0, size));
  header.e_shoff = 0;
  header.e_shnum = 0;
  header.e_shstrndx = SHN_UNDEF;
  std::memcpy(trimmed.data(), &header, sizeof header);
  return trimmed;
}

}  // namespace tools::trim_executable
