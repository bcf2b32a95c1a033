// The program's routines run inside a tool: each shows a screen and waits
// for a key after its sort. Csend takes both away for as long as it lives:
// the screens go into a buffer (one that drops them, or one of the
// caller's), and standard input is at its end, so every wait ends at once,
// also when the tool was started from a terminal.
#pragma once

#include <streambuf>

// A buffer that drops what is written to it; irnak() is told of every write,
// for a subclass that wants to know when a screen begins.
class Elnyelo : public std::streambuf {
  protected:
    virtual void irnak() {}
    int_type overflow(int_type c) override {
        irnak();
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char *, std::streamsize n) override {
        irnak();
        return n;
    }
};

class Csend {
  public:
    explicit Csend(std::streambuf *kepernyo = nullptr);
    ~Csend();
    Csend(const Csend &) = delete;
    Csend &operator=(const Csend &) = delete;

  private:
    Elnyelo elnyelo;      // where the screens go when the caller names no buffer
    std::streambuf *regi; // cout's own buffer, given back at the end
    int bemenet;          // standard input as it was, from bemenetvege
};
