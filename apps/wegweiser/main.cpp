// Wegweiser, the help browser. Its window comes with its own pages; for now it opens empty.
#include <QApplication>
#include <QWidget>

#include "view/translations.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Wegweiser");
  qkv::view::speakGerman(app);
  QWidget window;
  window.setObjectName("Wegweiser");
  window.setWindowTitle("Wegweiser");
  window.resize(800, 600);
  window.show();
  return QApplication::exec();
}
