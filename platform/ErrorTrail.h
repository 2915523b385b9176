#pragma once
#include <QString>
#include <exception>
#include <string>

// A failure travelling up the error trail: number, source and description, and
// the line number recorded for it. Procedures that are not event handlers put
// their own entry ("Module.proc(line):") in front of the source and rethrow.
class GameError : public std::exception {
public:
    GameError(long number, QString source, QString description, int line = 0);

    long number;
    QString source;
    QString description;
    int line;

    const char* what() const noexcept override { return whatText.c_str(); }

private:
    std::string whatText;
};

namespace trail {
// Turns whatever is being handled (inside a catch block) into a GameError.
GameError current();
// Inside a catch block: prefix "entry(line):" to the source and rethrow.
[[noreturn]] void rethrow(const char* entry, int line);
}  // namespace trail

// The trail of a procedure:
//   void ModX::proc() {
//       TRAIL_BEGIN
//       ERL(1); ...
//       ERL(2); ...
//       TRAIL_END("ModX.proc")
//   }
// ERL(n) records the step the procedure has reached; a procedure that marks
// no steps reports line 0.
#define TRAIL_BEGIN \
    int erl_ = 0;   \
    (void)erl_;     \
    try {
#define TRAIL_END(entry) \
    }                    \
    catch (...) { ::trail::rethrow(entry, erl_); }
#define ERL(n) (erl_ = (n))

// Errors the game raises itself, with the runtime's numbers.
namespace vberr {
constexpr long Overflow = 6;
constexpr long SubscriptOutOfRange = 9;
constexpr long DivisionByZero = 11;
constexpr long TypeMismatch = 13;
constexpr long FileNotFound = 53;
constexpr long PathFileAccessError = 75;
constexpr long InvalidProcedureCall = 5;
constexpr long UserError = 1000;
}  // namespace vberr
