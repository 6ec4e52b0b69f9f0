#pragma once
// Library-wide switches: the debug switch (debug overlays and the frame-rate display) and
// the server's test switch "AdTest".
namespace VantorLib {

class Common {
  public:
    static Common& instance();

    bool logOpen = false;
    bool adTestOpen = false;

  private:
    Common() = default;
};

}  // namespace VantorLib
