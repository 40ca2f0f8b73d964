// The spectral tilt table: 42 low-pass sections indexed by the tilt in whole dB.
//
// Entry k is the second-order low-pass (a resonator with F = 0.375·width and BW = width) whose
// response at 3000 Hz lies k dB below its response at 300 Hz, scaled to unit gain at 300 Hz.
// Entry 0 passes the signal unchanged. The widths are found by bisection: first the width for
// 1 dB, then the narrowest useful width (where 0 Hz stands 6 dB above 300 Hz), and the entries
// between are filled by splitting that interval where the attenuation crosses each whole dB.
// Entries beyond the deepest attenuation the narrowest width reaches repeat it. All of it is
// computed in single precision.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace korvan {

template <class T>
struct TiltABC {
  T a = 0, b = 0, c = 0;
};

// A function given by one table of entries per sample rate.
template <class Entry>
class ArrayFunction {
 public:
  static constexpr int kRates[] = {11025, 8000};

  ArrayFunction(int lowest, int highest) : lowest_(lowest), highest_(highest) {}
  ArrayFunction(const ArrayFunction&) = default;
  ArrayFunction& operator=(const ArrayFunction&) = default;
  virtual ~ArrayFunction() = default;

  // Makes the rate's table current; 0 when the rate has no table.
  virtual int select_rate(int rate) {
    for (std::size_t i = 0; i < std::size(kRates); ++i) {
      if (kRates[i] != rate) continue;
      current_ = i;
      return 1;
    }
    return 0;
  }
  virtual int index_of(int argument) const { return (argument - lowest_) / 2; }
  virtual const char* class_name() const { return "ArrayFunction"; }

  const Entry& operator()(int argument) const { return tables_[current_][index_of(argument)]; }
  const std::vector<Entry>& table(std::size_t rate_index) const { return tables_[rate_index]; }
  int lowest() const { return lowest_; }
  int highest() const { return highest_; }
  std::size_t entry_size() const { return sizeof(Entry); }

 protected:
  std::array<std::vector<Entry>, std::size(kRates)> tables_;
  std::size_t current_ = 0;
  int lowest_, highest_;
};

template <class T>
class TiltArrayFunction : public ArrayFunction<TiltABC<T>> {
 public:
  // Builds the tables for every rate of the list; 11025 Hz is current.
  TiltArrayFunction();
  // The tilt in dB is the index.
  int index_of(int argument) const override { return argument - this->lowest_; }
};

inline constexpr int kTiltEntries = 42;

// The table of tilts 0 to 41 dB for one sample rate.
std::vector<TiltABC<float>> make_tilt_table(float sr);

// The resonator's power response at f, relative to 300 Hz, in dB.
float tilt_db(const TiltABC<float>& lowpass, float f, float sr);

}  // namespace korvan
