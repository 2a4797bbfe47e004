#include "platform/linux/desktop/qt_printer.h"

#include <QBuffer>
#include <QDateTime>
#include <QFont>
#include <QPainter>
#include <QPdfWriter>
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
  const QPrinterInfo target = QPrinterInfo::defaultPrinter();
  if (target.isNull()) return printToPdf(text, points);
  QPrinter printer(QPrinter::HighResolution);
  printer.setPrinterName(target.printerName());
  return drawPages(printer, printer.resolution(), text, points);
}

// The pages are made in memory and go into their file in one step, so that a file in the folder
// is always a whole letter: Qt's PDF engine does not notice when the disk refuses its bytes.
bool QtPrinter::printToPdf(TextView text, double points) {
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&pdf);
    writer.setResolution(kPdfResolution);
    // The page a PDF printer gives: A4 with its 10-point margins.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(10, 10, 10, 10), QPageLayout::Point));
    if (!drawPages(writer, kPdfResolution, text, points)) return false;
  }
  const std::filesystem::path file = freshPdfName(pdfFolder_());
  const std::string_view bytes(pdf.buffer().constData(), pdf.buffer().size());
  if (write_ ? replaceFileAtomically(file, bytes, write_) : replaceFileAtomically(file, bytes))
    return false;
  lastPdf_ = file;
  return true;
}

bool QtPrinter::drawPages(QPagedPaintDevice& device, int resolution, TextView text, double points) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  // The printer's own face at the size asked for.
  const QFont face = faceOf_(Font{.name = kPrinterFace, .points = points});
  painter.setFont(face);
  const QRect page = device.pageLayout().paintRectPixels(resolution);
  const qreal width = page.width() - kLeft;
  const qreal bottom = page.height();
  qreal y = kTop;
  for (const QString& paragraph : paragraphs(toQString(text))) {
    QTextLayout layout(paragraph, face, &device);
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
        if (!device.newPage()) {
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
