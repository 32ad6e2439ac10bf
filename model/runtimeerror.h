#pragma once

#include <exception>

namespace trelvane {

// A runtime error of the window model or of the program's own code, carrying the number the
// handlers trap: 53 file not found, 75 path/file access, 76 path not found, 380 invalid property
// value, 384 form cannot be sized while minimised or maximised, 6 overflow.
class RuntimeError : public std::exception {
public:
    explicit RuntimeError(int number) : m_number(number) {}
    int number() const { return m_number; }
    const char* what() const noexcept override { return "trelvane runtime error"; }

private:
    int m_number;
};

namespace ErrorNumber {
constexpr int InvalidCall = 5;
constexpr int Overflow = 6;
constexpr int FileNotFound = 53;
constexpr int FileAccess = 75;
constexpr int PathNotFound = 76;
constexpr int InvalidPropertyValue = 380;
constexpr int CannotSizeWindow = 384;
} // namespace ErrorNumber

} // namespace trelvane
