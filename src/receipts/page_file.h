#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "objcomuns/atomic_file.h"
#include "receipts/page_sink.h"

namespace receipts {

// A page written to disk as it is expanded. The bytes go to a temporary file in the
// destination's folder and replace the destination only when Commit is called, so a page
// whose expansion failed never stands, half written, under the final name; a file that
// is never committed is removed.
//
// Every line ends with CR LF, the last one included, whatever line ends the templates and
// the database texts bring: a lone CR or LF becomes CR LF too. An empty page is an empty file.
class PageFile : public PageSink {
public:
    // Creates the temporary file; objcomuns::FileError (a std::runtime_error) when it cannot
    // be created.
    explicit PageFile(std::string destination);
    ~PageFile() override;
    PageFile(const PageFile&) = delete;
    PageFile& operator=(const PageFile&) = delete;

    void Write(std::string_view text) override;
    // Ends the last line, closes the file and renames it over the destination;
    // objcomuns::FileError when any of that fails. Write fails the same way.
    void Commit();

private:
    void Put(std::string_view bytes);
    void Flush();

    std::unique_ptr<objcomuns::AtomicFileWriter> file_;  // null once committed
    std::string buffer_;       // pages are written in blocks, not line by line
    bool afterCr_ = false;     // the last byte written was a CR whose LF is still owed
    bool lineOpen_ = false;    // bytes written since the last line end
};

}  // namespace receipts
