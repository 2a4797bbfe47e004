// Reading an HTTP/1.x response as it arrives: every framing of the body, in one piece and split
// at every byte, interim answers, and what breaks the reading.
#include <gtest/gtest.h>

#include <string>

#include "platform/http_response.h"

namespace qkv {
namespace {

using State = HttpResponseReader::State;

// One response as a whole: the bytes as the server sent them, whether end() follows them, and the
// state, status and joined body the reader must show afterwards.
struct ResponseCase {
  const char* name;
  std::string bytes;
  bool closed;  // the connection ends after the bytes
  State state;
  // This is 0 where the head never became readable, as in the cases broken in the head. A case
  // broken in the body keeps the status it had already read.
  int status;
  std::string body;
};

void PrintTo(const ResponseCase& response, std::ostream* out) {
  *out << response.name;
}

// The chunk sizes are hex, but 5 and 7 equal their decimal lengths, Hallo and , Welt!. The first
// size carries an extension, and a trailer follows the zero-size chunk. The header test reads
// Content-Type from this answer.
const std::string kChunked =
    "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nContent-Type: text/plain\r\n\r\n"
    "5;name=x\r\nHallo\r\n7\r\n, Welt!\r\n0\r\nX-Trailer: 1\r\n\r\n";

const ResponseCase kResponses[] = {
    {"ALengthEndsTheBodyAndWhatFollowsIsIgnored",
     "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nHalloMEHR", false, State::Done, 200, "Hallo"},
    {"ChunksAreJoinedAndTheTrailerRead", kChunked, false, State::Done, 200, "Hallo, Welt!"},
    {"WithoutALengthTheEndOfTheConnectionEndsTheBody",
     "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\nbis zum Ende", true, State::Done, 200,
     "bis zum Ende"},
    {"WithoutALengthTheBodyGoesOnWhileTheConnectionDoes", "HTTP/1.1 200 OK\r\n\r\nweiter", false,
     State::Body, 200, "weiter"},
    {"AnInterimAnswerIsPassedOver",
     "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\nweg!", false,
     State::Done, 404, "weg!"},
    {"NoContentHasNoBody", "HTTP/1.1 204 No Content\r\n\r\n", false, State::Done, 204, ""},
    {"ALengthCutShortByTheEndIsBroken", "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\nkurz", true,
     State::Broken, 200, "kurz"},
    {"ChunksCutShortByTheEndAreBroken",
     "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nHal", true, State::Broken, 200,
     "Hal"},
    {"AChunkSizeThatIsNoNumberIsBroken",
     "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", false, State::Broken, 200, ""},
    {"ALengthThatIsNoNumberIsBroken", "HTTP/1.1 200 OK\r\nContent-Length: viel\r\n\r\nx", false,
     State::Broken, 0, ""},
    {"BytesThatAreNoAnswerAreBroken", std::string("\x01\x02 kein HTTP \xff\xfe\r\n\r\n", 19), false,
     State::Broken, 0, ""},
    {"AHeaderLineWithoutANameIsBroken", "HTTP/1.1 200 OK\r\nohne Doppelpunkt\r\n\r\n", false,
     State::Broken, 0, ""},
    {"AHeadCutShortByTheEndIsBroken", "HTTP/1.1 200 OK\r\nContent-Le", true, State::Broken, 0, ""},
};

class HttpResponseTest : public ::testing::TestWithParam<ResponseCase> {};

// end() is what turns a length-less body into Done and a short one into Broken, so it is called
// only where the case says the connection ends.
TEST_P(HttpResponseTest, ReadInOnePiece) {
  HttpResponseReader reader;
  std::string body;
  reader.feed(GetParam().bytes, body);
  if (GetParam().closed) reader.end();
  EXPECT_EQ(reader.state(), GetParam().state);
  EXPECT_EQ(reader.status(), GetParam().status);
  // A broken case's partial body is held to no value.
  if (GetParam().state != State::Broken) EXPECT_EQ(body, GetParam().body);
}

// However the connection splits the bytes, the same response comes out.
TEST_P(HttpResponseTest, ReadByteByByte) {
  HttpResponseReader reader;
  std::string body;
  // Each view points at a loop variable that the next byte overwrites. The reader must copy
  // whatever partial line, size or CR LF it needs to keep between calls.
  for (char byte : GetParam().bytes) reader.feed(std::string_view(&byte, 1), body);
  if (GetParam().closed) reader.end();
  EXPECT_EQ(reader.state(), GetParam().state);
  EXPECT_EQ(reader.status(), GetParam().status);
  if (GetParam().state != State::Broken) EXPECT_EQ(body, GetParam().body);
}

// Each test is named after its case, so a failure reads, for example,
// ReadByteByByte/ChunksAreJoinedAndTheTrailerRead.
INSTANTIATE_TEST_SUITE_P(Responses, HttpResponseTest, ::testing::ValuesIn(kResponses),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HttpResponseHeaders, NamesInAnyCaseAndValuesWithoutTheirBlanks) {
  HttpResponseReader reader;
  std::string body;
  reader.feed(kChunked, body);
  // Lookup ignores case and the blank after the colon; a header that was not sent gives an empty
  // string.
  EXPECT_EQ(reader.header("content-type"), "text/plain");
  EXPECT_EQ(reader.header("CONTENT-TYPE"), "text/plain");
  EXPECT_EQ(reader.header("Location"), "");
}

// A server that sends a head without end is cut off, not kept in memory.
TEST(HttpResponseHeaders, AHeadWithoutEndBreaksAtItsLimit) {
  HttpResponseReader reader;
  std::string body;
  reader.feed("HTTP/1.1 200 OK\r\nX-Lang: ", body);
  const std::string filler(4096, 'a');
  // The loop's <= makes the last piece cross the limit: were it 8192, sent would go 0, 4096, 8192,
  // so three pieces are sent.
  for (std::size_t sent = 0; sent <= HttpResponseReader::kLongestHead; sent += filler.size())
    reader.feed(filler, body);
  EXPECT_EQ(reader.state(), State::Broken);
}

}  // namespace
}  // namespace qkv
