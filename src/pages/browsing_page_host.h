#pragma once
// The page host of a browser that shows any address a user types: the program folder's pages of
// our own, HTML files of this computer, and web pages fetched over HTTP. Whatever gives no page
// shows an error page, so every navigation completes.
//
// Addresses, taken as they are written:
// - "http://" and "https://" (any case): fetched through the platform's Http as a browser
//   fetches (the desktop's proxy, compression) with this host's user agent and a cap of 4 MiB (a
//   larger page fails); decoded by its charset. A browser's newer navigation cancels its fetch
//   still on the way. A page that does not come shows the error page with the reason.
// - "file:" URLs, and paths beginning with "/" or "\": local files. A page of our own registered
//   under the file's name in the program folder is that page; a .htm or .html file shows its
//   HTML; any other file, a folder or a missing file gives the error page. A link of a page
//   fetched over HTTP never opens a local file, also when the history comes back to it: it gives
//   the error page of an address that cannot be opened here.
// - another scheme ("mailto:", "ftp://"): the error page.
// - anything else names a file relative to the current folder when there is one, and otherwise
//   a web server: "example.org" is "http://example.org".

#include <filesystem>
#include <map>
#include <string>

#include "pages/program_folder_pages.h"
#include "platform/http.h"
#include "runtime/browser.h"

namespace qkv {

class BrowsingPageHost : public PageHost {
 public:
  static constexpr std::size_t kPageCap = 4 * 1024 * 1024;

  BrowsingPageHost(const std::filesystem::path& programFolder, std::string userAgent)
      : local_(programFolder), userAgent_(std::move(userAgent)) {}

  // Where the C++ implementations of the local pages are registered.
  PageRegistry& localPages() { return local_.registry(); }

  std::unique_ptr<Document> open(TextView address, Browser& browser) override;
  void load(TextView address, Browser& browser, Deliver deliver) override;

 private:
  std::unique_ptr<Document> openFile(const std::filesystem::path& file, TextView address,
                                     Browser& browser);
  HttpRequest fetch(const Text& url, TextView address, Deliver deliver);

  ProgramFolderPages local_;
  std::string userAgent_;
  std::map<const Browser*, HttpRequest> fetching_;  // each browser's page on the way
};

}  // namespace qkv
