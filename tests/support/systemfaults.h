#pragma once

// Makes the system fail a save as a real one would, without the program
// knowing: the test program's own definitions of the calls a save makes
// (mkostemp, write, fdatasync, close, rename) stand in front of the C
// library's and pass every call through, except the one step armed, which
// fails with the given errno value on the save's temporary file
// ("<name>.saving-XXXXXX") alone. Link this file into a test program only
// where that is wanted.
namespace SystemFaults {

enum class Step { Create, Write, Sync, Close, Rename };

// Every save fails at this step until Disarm. A failed write first writes
// half of what it was given, as a disk that fills up does.
void Arm(Step step, int error);
void Disarm();

// Disarms when it goes out of scope.
class Armed {
public:
    Armed(Step step, int error) { Arm(step, error); }
    ~Armed() { Disarm(); }
    Armed(const Armed&) = delete;
    Armed& operator=(const Armed&) = delete;
};

} // namespace SystemFaults
