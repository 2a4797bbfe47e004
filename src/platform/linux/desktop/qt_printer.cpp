#include "platform/linux/desktop/qt_printer.h"

#include <QDateTime>
#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextLayout>

#include "platform/linux/desktop/qt_text.h"

namespace qkv {

namespace {

constexpr int kLeft = 250;  // device pixels
constexpr int kTop = 200;
constexpr int kPdfResolution = 600;

// A name that no file in the folder has yet.
std::filesystem::path freshPdfName(const std::filesystem::path& folder) {
  const std::string stamp = QDateTime::currentDateTime().toString("yyyyMMdd-hhmmss").toStdString();
  std::filesystem::path file = folder / ("Brief-" + stamp + ".pdf");
  for (int n = 2; std::filesystem::exists(file); ++n)
    file = folder / ("Brief-" + stamp + "-" + std::to_string(n) + ".pdf");
  return file;
}

// The text's lines as CR LF (or a lone LF or CR) breaks them.
QStringList paragraphs(const QString& text) {
  QString lines = text;
  lines.replace("\r\n", "\n");
  lines.replace('\r', '\n');
  return lines.split('\n');
}

}  // namespace

bool QtPrinter::print(TextView text, double points) {
  lastPdf_.clear();
  QPrinterInfo target = QPrinterInfo::defaultPrinter();
  QPrinter printer(QPrinter::HighResolution);
  if (!target.isNull()) {
    printer.setPrinterName(target.printerName());
  } else {
    lastPdf_ = freshPdfName(pdfFolder_());
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(kPdfResolution);
    printer.setOutputFileName(QString::fromStdString(lastPdf_.string()));
  }
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  // The printer's own face at the size asked for.
  const QFont face = faceOf_(Font{.name = kPrinterFace, .points = points});
  painter.setFont(face);
  const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
  const qreal width = page.width() - kLeft;
  const qreal bottom = page.height();
  qreal y = kTop;
  for (const QString& paragraph : paragraphs(toQString(text))) {
    QTextLayout layout(paragraph, face, &printer);
    QTextOption option;
    // Lines break between words; a word longer than the line (a decoded Morse line has no blanks)
    // breaks where the line ends, so that every letter is on the paper.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width);
      line.setPosition(QPointF(0, 0));
    }
    layout.endLayout();
    for (int i = 0; i < layout.lineCount(); ++i) {
      QTextLine line = layout.lineAt(i);
      // A line that does not fit above the bottom starts the next page.
      if (y + line.height() > bottom && y > kTop) {
        if (!printer.newPage()) {
          painter.end();
          return false;
        }
        y = kTop;
      }
      line.draw(&painter, QPointF(kLeft, y));
      y += line.height();
    }
  }
  return painter.end();
}

}  // namespace qkv
