/*
 * Turns the raw bytes of a SQLite file and its write-ahead log into trees of decoded rows. Read
 * loads both, settles the page size, has a Walker parse every page by number, links children to
 * parents, then gathers rows from each root and names the trees from the schema. Damage is handled
 * at the smallest level that fails: a bad cell is counted and skipped, a bad page is left out. The
 * Walker only refers to the file bytes and the log, so both must outlive it.
 */
#include "platform/cloud/SqlitePageWalk.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <unordered_map>

namespace platform::cloud {

namespace {

using Bytes = std::vector<uint8_t>;
using Cell = SqlitePageWalk::Cell;

constexpr uint8_t kIndexInterior = 2, kTableInterior = 5, kIndexLeaf = 10, kTableLeaf = 13;
constexpr size_t kFileHeader = 100;

uint32_t Be32(const uint8_t* p) {
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}
uint32_t Be16(const uint8_t* p) { return (uint32_t(p[0]) << 8) | p[1]; }

Bytes ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool IsPageSize(uint32_t size) { return size >= 512 && size <= 65536 && (size & (size - 1)) == 0; }

// A varint at `p` (up to `end`); its length goes to `len`, 0 when it runs past the end.
uint64_t Varint(const uint8_t* p, const uint8_t* end, size_t& len) {
  // Seven bits per byte, high bit set when more follow: 0x81 0x00 gives 1, then (1 << 7) | 0 = 128
  // with len 2. A ninth byte gives all its eight bits, which makes 64.
  uint64_t v = 0;
  for (size_t i = 0; i < 9; ++i) {
    if (p + i >= end) {
      len = 0;
      return 0;
    }
    if (i == 8) {
      len = 9;
      return (v << 8) | p[i];
    }
    v = (v << 7) | (p[i] & 0x7F);
    if (!(p[i] & 0x80)) {
      len = i + 1;
      return v;
    }
  }
  return v;
}

// The committed pages of a write-ahead log, newest version of each; none when it does not read.
struct Log {
  uint32_t pageSize = 0;
  uint32_t dbPages = 0;  // the database size at the last commit
  // These point into `bytes`. Moving a Log keeps them valid because the vector hands over its
  // buffer; a copy would still point into the original.
  std::unordered_map<uint32_t, const uint8_t*> pages;
  Bytes bytes;
};

// s0 and s1 run on from call to call, wrapping at 32 bits, and s1 takes in the s0 just updated, so
// neither the calls nor the two sums can be reordered.
void Checksum(const uint8_t* p, size_t n, bool bigEndian, uint32_t& s0, uint32_t& s1) {
  for (size_t i = 0; i + 8 <= n; i += 8) {
    uint32_t x0, x1;
    if (bigEndian) {
      x0 = Be32(p + i);
      x1 = Be32(p + i + 4);
    } else {
      x0 = uint32_t(p[i]) | (uint32_t(p[i + 1]) << 8) | (uint32_t(p[i + 2]) << 16) | (uint32_t(p[i + 3]) << 24);
      x1 = uint32_t(p[i + 4]) | (uint32_t(p[i + 5]) << 8) | (uint32_t(p[i + 6]) << 16) | (uint32_t(p[i + 7]) << 24);
    }
    s0 += x0 + s1;
    s1 += x1 + s0;
  }
}

Log ReadLog(const std::filesystem::path& file) {
  Log log;
  auto path = file;
  path += "-wal";
  log.bytes = ReadAll(path);
  const Bytes& b = log.bytes;
  // Each early return leaves pageSize at 0, which Read and the Walker take as no usable log.
  if (b.size() < 32) return log;
  const uint32_t magic = Be32(b.data());
  if (magic != 0x377f0682 && magic != 0x377f0683) return log;
  // The low bit of the magic picks the byte order of the checksummed words only; the header fields
  // themselves are big-endian either way.
  const bool bigEndian = magic & 1;
  const uint32_t pageSize = Be32(b.data() + 8);
  if (!IsPageSize(pageSize)) return log;
  uint32_t s0 = 0, s1 = 0;
  Checksum(b.data(), 24, bigEndian, s0, s1);
  if (s0 != Be32(b.data() + 24) || s1 != Be32(b.data() + 28)) return log;
  std::unordered_map<uint32_t, const uint8_t*> pending;
  for (size_t at = 32; at + 24 + pageSize <= b.size(); at += 24 + pageSize) {
    const uint8_t* frame = b.data() + at;
    // The two salts must equal the header's. Frames left from an earlier use of the log carry
    // other salts, so reading stops there.
    if (Be32(frame + 8) != Be32(b.data() + 16) || Be32(frame + 12) != Be32(b.data() + 20)) break;
    // The sums continue from the log header through every frame, so the first frame that does not
    // match ends the readable log, even if later ones are intact.
    Checksum(frame, 8, bigEndian, s0, s1);
    Checksum(frame + 24, pageSize, bigEndian, s0, s1);
    if (s0 != Be32(frame + 16) || s1 != Be32(frame + 20)) break;
    // Frames wait here until a commit frame arrives; those after the last commit are dropped with
    // `pending`. A later frame of the same page replaces the earlier one.
    pending[Be32(frame)] = frame + 24;
    if (const uint32_t size = Be32(frame + 4); size != 0) {  // a commit
      for (const auto& [page, data] : pending) log.pages[page] = data;
      pending.clear();
      log.dbPages = size;
    }
  }
  log.pageSize = pageSize;
  return log;
}

// One parsed b-tree page.
struct Page {
  uint8_t type = 0;
  std::vector<uint32_t> children;  // interior pages
  std::vector<std::vector<Cell>> rows;
};

class Walker {
 public:
  Walker(const Bytes& file, const Log& log, uint32_t pageSize, uint32_t usable)
      : file_(file), log_(log), pageSize_(pageSize), usable_(usable) {}

  // Committed pages may not have reached the file yet: with 10 pages in the file and a last commit
  // at 12, the count is 12. A log of another page size is ignored.
  uint32_t pageCount() const {
    const uint32_t inFile = static_cast<uint32_t>(file_.size() / pageSize_);
    return log_.pageSize == pageSize_ ? std::max(inFile, log_.dbPages) : inFile;
  }

  // Page numbers start at 1. The log's copy wins over the file's, and a page the file holds only
  // in part gives null.
  const uint8_t* PageData(uint32_t number) const {
    if (number == 0) return nullptr;
    if (log_.pageSize == pageSize_)
      if (auto it = log_.pages.find(number); it != log_.pages.end()) return it->second;
    const size_t at = size_t(number - 1) * pageSize_;
    return at + pageSize_ <= file_.size() ? file_.data() + at : nullptr;
  }

  // The b-tree page `number`, when its header and cell pointers are sound.
  std::optional<Page> Parse(uint32_t number, size_t& badCells, bool withRows) const {
    const uint8_t* data = PageData(number);
    if (!data) return std::nullopt;
    // On page 1 the b-tree header follows the file header, but cell offsets still count from the
    // start of the page, hence `data + offset` below.
    const size_t base = number == 1 ? kFileHeader : 0;
    const uint8_t* h = data + base;
    Page page;
    page.type = h[0];
    const bool interior = page.type == kIndexInterior || page.type == kTableInterior;
    if (!interior && page.type != kIndexLeaf && page.type != kTableLeaf) return std::nullopt;
    const size_t headerSize = interior ? 12 : 8;
    const uint32_t cells = Be16(h + 3);
    uint32_t contentStart = Be16(h + 5);
    // 65536 does not fit in two bytes and is stored as 0. On any smaller page the check below then
    // refuses it.
    if (contentStart == 0) contentStart = 65536;
    const size_t pointersEnd = base + headerSize + 2 * size_t(cells);
    // The cell pointers must end before the content starts: a leaf other than page 1 with 3 cells
    // has them end at 0 + 8 + 6 = 14, so a content start of 13 is refused.
    if (pointersEnd > usable_ || contentStart > usable_ || (cells > 0 && contentStart < pointersEnd)) return std::nullopt;
    if (interior) {
      // The rightmost child sits in the page header rather than in a cell, so it comes first in
      // `children`, out of key order.
      const uint32_t right = Be32(h + 8);
      if (right == 0) return std::nullopt;
      page.children.push_back(right);
    }
    for (uint32_t i = 0; i < cells; ++i) {
      const uint32_t offset = Be16(h + headerSize + 2 * i);
      if (offset < pointersEnd || offset >= usable_) {
        ++badCells;
        continue;
      }
      if (!ReadCell(page, data + offset, data + usable_, withRows)) ++badCells;
    }
    return page;
  }

 private:
  bool ReadCell(Page& page, const uint8_t* p, const uint8_t* end, bool withRows) const {
    size_t len = 0;
    if (page.type == kIndexInterior || page.type == kTableInterior) {
      if (p + 4 > end) return false;
      const uint32_t child = Be32(p);
      if (child == 0) return false;
      // The child is kept even if the record after it in an index cell fails, so the pages below
      // stay linked to this one.
      page.children.push_back(child);
      p += 4;
      if (page.type == kTableInterior) return true;  // a key only
    }
    const uint64_t payload = Varint(p, end, len);
    if (!len) return false;
    p += len;
    std::optional<int64_t> rowid;
    if (page.type == kTableLeaf) {
      rowid = static_cast<int64_t>(Varint(p, end, len));
      if (!len) return false;
      p += len;
    }
    if (!withRows) return true;
    Bytes record;
    if (!Payload(page.type == kTableLeaf, payload, p, end, record)) return false;
    std::vector<Cell> row;
    if (rowid) {
      Cell c;
      c.integer = true;
      c.number = *rowid;
      row.push_back(std::move(c));
    }
    if (!Decode(record, row)) return false;
    page.rows.push_back(std::move(row));
    return true;
  }

  // The whole payload: the part on the page, then its overflow chain.
  bool Payload(bool tableLeaf, uint64_t size, const uint8_t* p, const uint8_t* end, Bytes& out) const {
    const int64_t u = usable_;
    const int64_t x = tableLeaf ? u - 35 : ((u - 12) * 64 / 255) - 23;
    const int64_t m = ((u - 12) * 32 / 255) - 23;
    // The claimed size is capped at 2^30 bytes before anything is copied, which also keeps it
    // within the signed arithmetic below.
    if (size > (1u << 30)) return false;
    int64_t local = static_cast<int64_t>(size);
    // Up to x bytes stay on the page. With u = 4096 a table leaf has x = 4061 and m = 489: a
    // payload of 5000 gives k = 489 + 4511 % 4092 = 908, leaving exactly one overflow page of
    // 4092. For 4062, k = 4062 exceeds x, so only 489 stay.
    if (local > x) {
      const int64_t k = m + (local - m) % (u - 4);
      local = k <= x ? k : m;
    }
    if (p + local > end) return false;
    out.assign(p, p + local);
    if (static_cast<uint64_t>(local) == size) return true;
    if (p + local + 4 > end) return false;
    uint32_t next = Be32(p + local);
    // Each overflow page starts with the number of the next. The hop limit ends a chain that
    // loops, and a chain that stops early drops the whole record instead of returning part of it.
    for (uint32_t hops = 0; out.size() < size; ++hops) {
      const uint8_t* page = PageData(next);
      if (!page || hops > pageCount()) return false;
      const size_t take = std::min<size_t>(size - out.size(), usable_ - 4);
      out.insert(out.end(), page + 4, page + 4 + take);
      next = Be32(page);
    }
    return true;
  }

  static bool Decode(const Bytes& record, std::vector<Cell>& row) {
    const uint8_t* begin = record.data();
    const uint8_t* end = begin + record.size();
    size_t len = 0;
    // The header size counts its own bytes. The record 03 01 0F 05 61 has a 3-byte header with
    // types 1 and 15, then the body: the integer 5 and the one-byte text "a".
    const uint64_t headerSize = Varint(begin, end, len);
    if (!len || headerSize > record.size() || headerSize < len) return false;
    const uint8_t* type = begin + len;
    const uint8_t* body = begin + headerSize;
    while (type < begin + headerSize) {
      const uint64_t serial = Varint(type, begin + headerSize, len);
      if (!len) return false;
      type += len;
      Cell c;
      static constexpr size_t kIntBytes[] = {0, 1, 2, 3, 4, 6, 8};
      if (serial == 0) {
        c.null = true;
      } else if (serial <= 6) {
        const size_t n = kIntBytes[serial];
        if (body + n > end) return false;
        // Starting from -1 extends the sign: the single byte 0x80 becomes -128, not 128.
        int64_t v = (body[0] & 0x80) ? -1 : 0;
        for (size_t i = 0; i < n; ++i) v = static_cast<int64_t>((static_cast<uint64_t>(v) << 8) | body[i]);
        body += n;
        c.integer = true;
        c.number = v;
      } else if (serial == 8 || serial == 9) {
        c.integer = true;
        // Types 8 and 9 are the constants 0 and 1 and take no bytes from the body.
        c.number = serial == 9;
      } else if (serial >= 12) {
        const size_t n = static_cast<size_t>((serial - 12) / 2);
        if (body + n > end) return false;
        if (!(serial & 1)) return false;  // a blob: none of ours
        c.text.assign(reinterpret_cast<const char*>(body), n);
        body += n;
      } else {
        return false;  // floats and reserved types: none of ours
      }
      row.push_back(std::move(c));
    }
    return true;
  }

  const Bytes& file_;
  const Log& log_;
  const uint32_t pageSize_, usable_;
};

// The page size at which most pages parse as b-tree pages.
uint32_t GuessPageSize(const Bytes& file, const Log& log) {
  uint32_t best = 4096, bestCount = 0;
  for (uint32_t size = 512; size <= 65536; size *= 2) {
    Walker w(file, log, size, size);
    uint32_t count = 0;
    size_t bad = 0;
    // Page 1 is left out because its start may be what was lost. A tie keeps the smaller size, and
    // 4096 stands when nothing parses.
    for (uint32_t n = 2; n <= w.pageCount(); ++n)
      if (auto p = w.Parse(n, bad, false)) count += 1;
    if (count > bestCount) {
      best = size;
      bestCount = count;
    }
  }
  return best;
}

}  // namespace

SqlitePageWalk::Result SqlitePageWalk::Read(const std::filesystem::path& file) {
  Result out;
  const Bytes bytes = ReadAll(file);
  const Log log = ReadLog(file);
  static constexpr char kMagic[] = "SQLite format 3";
  uint32_t usableLess = 0;
  if (bytes.size() >= kFileHeader && std::equal(kMagic, kMagic + 16, bytes.begin())) {
    uint32_t size = Be16(bytes.data() + 16);
    // The field has two bytes, so 65536 is stored as 1.
    if (size == 1) size = 65536;
    if (IsPageSize(size)) {
      out.headerRead = true;
      out.pageSize = size;
      // Bytes reserved at the end of every page; cells and overflow content must stop before them.
      // Without a readable header this stays 0.
      usableLess = bytes[20];
      out.applicationId = Be32(bytes.data() + 68);
    }
  }
  if (!out.pageSize) out.pageSize = log.pageSize ? log.pageSize : GuessPageSize(bytes, log);
  Walker walker(bytes, log, out.pageSize, out.pageSize - usableLess);
  out.pages = walker.pageCount();

  std::unordered_map<uint32_t, Page> pages;
  std::unordered_map<uint32_t, uint32_t> parent;
  for (uint32_t n = 1; n <= out.pages; ++n) {
    auto page = walker.Parse(n, out.badCells, true);
    if (!page) continue;
    // A damaged page may name itself or a page past the end, and two pages may claim one child;
    // the first claim stays.
    for (uint32_t child : page->children)
      if (child != n && child <= out.pages) parent.emplace(child, n);
    pages.emplace(n, std::move(*page));
  }
  out.treePages = static_cast<uint32_t>(pages.size());

  // Each page without a readable parent of its own kind roots a tree.
  auto isIndex = [](uint8_t type) { return type == kIndexInterior || type == kIndexLeaf; };
  std::unordered_map<uint32_t, bool> seen;
  for (uint32_t n = 1; n <= out.pages; ++n) {
    auto it = pages.find(n);
    if (it == pages.end() || seen.count(n)) continue;
    // Page 1 roots the schema whatever claims it as a child. A parent of the other kind is a stray
    // pointer and does not keep a page from rooting its own tree.
    if (auto p = parent.find(n); p != parent.end() && n != 1)
      if (auto up = pages.find(p->second); up != pages.end() && isIndex(up->second.type) == isIndex(it->second.type))
        continue;
    Tree tree;
    tree.root = n;
    tree.index = isIndex(it->second.type);
    std::vector<uint32_t> todo{n};
    while (!todo.empty()) {
      const uint32_t at = todo.back();
      todo.pop_back();
      auto page = pages.find(at);
      // `seen` keeps a page reached twice, or through a loop, from being taken again once its rows
      // are moved out.
      if (page == pages.end() || seen.count(at) || isIndex(page->second.type) != tree.index) continue;
      seen[at] = true;
      for (auto& row : page->second.rows) tree.rows.push_back(std::move(row));
      for (uint32_t child : page->second.children) todo.push_back(child);
    }
    out.trees.push_back(std::move(tree));
  }

  // Names from the schema (the tree on page 1): rows of type, name, tbl_name, rootpage, sql.
  std::unordered_map<uint32_t, std::string> names;
  for (Tree& t : out.trees) {
    if (t.root != 1) continue;
    t.name = "sqlite_master";
    // Six cells are the rowid and the five schema columns, so [2] is the name and [4] the root
    // page. Views and triggers have no root page and are passed over.
    for (const auto& row : t.rows)
      if (row.size() == 6 && row[4].integer && row[4].number > 0)
        names[static_cast<uint32_t>(row[4].number)] = row[2].text;
  }
  for (Tree& t : out.trees)
    if (auto it = names.find(t.root); it != names.end()) t.name = it->second;
  return out;
}

}  // namespace platform::cloud
