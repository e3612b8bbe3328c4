#pragma once

#include <string>

// The system clipboard. The SDL backend puts the desktop's clipboard behind it; headless it is
// MemoryClipboard.

namespace Engine::Platform
{
class IClipboard
{
  public:
    virtual ~IClipboard() = default;
    virtual std::string GetText() const = 0;
    virtual void SetText(const std::string& text) = 0;
};

class MemoryClipboard final : public IClipboard
{
  public:
    std::string GetText() const override { return _text; }
    void SetText(const std::string& text) override { _text = text; }

  private:
    std::string _text;
};
} // namespace Engine::Platform
