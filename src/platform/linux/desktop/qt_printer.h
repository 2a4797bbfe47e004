#pragma once
// Printing on the default printer with Qt Print Support; where there is no printer, the letter goes
// into a PDF file "Brief-yyyyMMdd-hhmmss.pdf" in the current folder, never over an existing one,
// and whole or not at all: a full disk leaves no empty or partial file behind.

#include <QFont>
#include <filesystem>
#include <functional>

#include "platform/atomic_file.h"
#include "platform/printer.h"
#include "runtime/design.h"

class QPagedPaintDevice;

namespace qkv {

class QtPrinter : public Printer {
 public:
  // The face a printer starts with, as the windows name their faces.
  static inline const Text kPrinterFace = u"Arial";
  using FaceMap = std::function<QFont(const Font&)>;

  // `pdfFolder` names the folder for the PDF file at the moment of printing; `faceOf` turns a
  // design face into the installed face that stands for it; `write` puts the PDF's bytes into its
  // file as ::write does when not given (a test fails it as a full disk would).
  QtPrinter(std::function<std::filesystem::path()> pdfFolder, FaceMap faceOf, WriteSome write = {})
      : pdfFolder_(std::move(pdfFolder)), faceOf_(std::move(faceOf)), write_(std::move(write)) {}
  bool available() override { return true; }
  // The text from (250, 200) device pixels to the printable width and height, wrapped between
  // words and inside a word longer than a line, each CR LF a new line, further pages where it
  // does not fit. False when the job could not begin, draw or end, or its file could not be
  // written whole.
  bool print(TextView text, double points) override;
  // The PDF file written by the last print without a printer; empty otherwise.
  const std::filesystem::path& lastPdf() const { return lastPdf_; }

 private:
  bool drawPages(QPagedPaintDevice& device, int resolution, TextView text, double points);
  bool printToPdf(TextView text, double points);

  std::function<std::filesystem::path()> pdfFolder_;
  FaceMap faceOf_;
  WriteSome write_;
  std::filesystem::path lastPdf_;
};

}  // namespace qkv
