#pragma once

#include <memory>

namespace ixla::engine {

class GlContext;
class Graphics;
class Input;
class Pictures;

/// While this lives, SIGINT and SIGTERM close the window, even one that is yet to open, instead of ending the process.
struct QuitSignals {
  QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;
  ~QuitSignals();
};

/// The game's window. It can be resized; the picture keeps its shape.
class Window {
 public:
  /// The context must outlive the window. Throws an AssetError for a shader that does not compile.
  Window(const GlContext& context, const Pictures& pictures);
  ~Window();

  /// Feeds keyboard, mouse and gamepad. False once the window is closed.
  bool poll(Input& input);
  /// Shows the last finished frame.
  void present(const Graphics& graphics);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace ixla::engine
