/*
 * Checks the HTML pieces of the analysis log: the level labels, the block written for each
 * message, the page head and the start-time text. Each test splits the output into CR LF lines and
 * checks fixed line indices. The tests therefore pin the exact layout: a line added to or dropped
 * from a generated block moves every index below it. Escaping is checked in two forms: named
 * entities for Windows-1252 text and numeric references for system text in UTF-8.
 */
#include "support/analysis_log_reader.h"
#include "analysis/analysis_log_html.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using analysis::HtmlLogMessage;
using analysis::RedLabel;

// Marks the test failed when the last line does not end in CR LF, so a bare LF at the end cannot
// pass unnoticed; an empty text is allowed.
std::vector<std::string> Lines(const std::string& text) {
    EXPECT_TRUE(text.empty() || text.ends_with("\r\n")) << "every line ends in CR LF";
    return testsupport::SplitCrLfLines(text);
}

// The line that opens red text. A block that has it carries it at index 9 and puts every later
// line one further down, so a block with it has 54 lines and one without has 53.
const std::string kRedLine = std::string(40, ' ') + "<FONT COLOR=\"#ff0000\">";

// Levels 0 to 4 each have a label ending in one blank; a level above or below that range gives an
// empty label.
TEST(AnalysisLogHtml, LevelLabelsKeepTheirTrailingBlank) {
    const std::vector<std::string> expected = {"*Erro* ", "*Alerta* ", "*Msg Interna Lvl1 - SQL* ",
                                               "*Msg Interna Lvl2 - Eventos* ", "*SQL do Erro* "};
    for (int level = 0; level < 5; ++level) EXPECT_EQ(analysis::LogLevelLabel(level), expected[level]);
    EXPECT_EQ(analysis::LogLevelLabel(5), "");
    EXPECT_EQ(analysis::LogLevelLabel(-1), "");
}

TEST(AnalysisLogHtml, MessageBlockHasFiftyFourLinesForAnErrorAndNoRedLineElsewhere) {
    // With ErrorsOnly only level 0 gets the red line; with EveryLevel levels 1 and 3 get it too.
    // The label follows at index 10 when the red line is there, and at 9 otherwise.
    const struct {
        int level;
        analysis::RedLabel red;
        bool hasRedLine;
    } cases[] = {
        {0, analysis::RedLabel::ErrorsOnly, true},  {1, analysis::RedLabel::ErrorsOnly, false}, {4, analysis::RedLabel::ErrorsOnly, false},
        {0, analysis::RedLabel::EveryLevel, true},  {1, analysis::RedLabel::EveryLevel, true},  {3, analysis::RedLabel::EveryLevel, true},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> lines = Lines(analysis::HtmlLogMessage(c.level, 7, "000", "m", c.red));
        ASSERT_EQ(lines.size(), c.hasRedLine ? 54u : 53u) << c.level;
        EXPECT_EQ(lines[9] == kRedLine, c.hasRedLine) << c.level;
        EXPECT_EQ(lines[c.hasRedLine ? 10 : 9], analysis::LogLevelLabel(c.level));
        EXPECT_EQ(lines.back(), "</P>");
    }
}

TEST(AnalysisLogHtml, MessageBlockShowsSequentialTypeAndEscapedMessage) {
    const std::vector<std::string> lines =
        Lines(analysis::HtmlLogMessage(0, 1, "080", "Valor <b>1 & 2</b> inv\xE1lido", analysis::RedLabel::ErrorsOnly));
    // Index 23 here and 22 in the next test: this level 0 block carries the red line, and the
    // level 1 blocks there do not.
    EXPECT_EQ(lines[23], "         1 ");
    EXPECT_EQ(lines[24], std::string(40, ' ') + "</FONT>" + std::string(23, ' ') + "</B>");
    EXPECT_EQ(lines[33], "080");
    EXPECT_EQ(lines[34], std::string(37, ' ') + "</FONT>" + std::string(5, ' ') + "</B>");
    EXPECT_EQ(lines[42], std::string(34, ' ') + "<FONT SIZE=2>Mensagem :");
    // The markup characters become named entities, while the Windows-1252 byte 0xE1 passes through
    // unchanged.
    EXPECT_EQ(lines[44], "Valor &lt;b&gt;1 &amp; 2&lt;/b&gt; inv\xE1lido");
    EXPECT_EQ(lines[19], "\t\t\t\t   <FONT FACE=\"Verdana, sans-serif\">");
}

// Ten places right-aligned with one blank after: -12 takes three places behind seven blanks, and
// 2147483647, the largest 32-bit value, fills all ten.
TEST(AnalysisLogHtml, SequentialIsRightAlignedInTenPositions) {
    const struct {
        std::int32_t sequencial;
        std::string text;
    } cases[] = {{1, "         1 "}, {0, "         0 "}, {2147483647, "2147483647 "}, {-12, "       -12 "}};
    for (const auto& c : cases) {
        EXPECT_EQ(Lines(analysis::HtmlLogMessage(1, c.sequencial, "000", "", analysis::RedLabel::ErrorsOnly))[22], c.text);
    }
}

TEST(AnalysisLogHtml, HeadCarriesTitleStartTimeAndTheCallersFileLines) {
    analysis::LogHead head;
    head.title = "T\xEDtulo<BR>";
    head.startedAt = {2025, 3, 5, 14, 7, 9};
    // With its third member false, this file line ends without the <BR> that the file lines of the
    // next two tests end with.
    head.fileLines = {{"Arquivo: ", "/a/b.txt", false}};
    const std::vector<std::string> lines = Lines(analysis::HtmlLogHead(head));
    ASSERT_EQ(lines.size(), 46u);
    EXPECT_EQ(lines[0], "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">");
    EXPECT_EQ(lines[15], std::string(32, ' ') + "<img border=\"0\" src=\"../BrasaoQV.JPG\" width=\"50\" height=\"60\">");
    EXPECT_EQ(lines[22], "");
    EXPECT_EQ(lines[25], std::string(35, ' ') + "T\xEDtulo<BR>");
    EXPECT_EQ(lines[26], std::string(35, ' ') + "Iniciado em : 05.03.2025 ( 14:07.09 )<BR>");
    EXPECT_EQ(lines[27], std::string(35, ' ') + "Arquivo: /a/b.txt");
    EXPECT_EQ(lines[28], std::string(32, ' ') + "</FONT></FONT>");
    EXPECT_EQ(lines.back(), "<BR>");
}

// Names of files, municipalities and bodies come from outside: markup in them is shown,
// never obeyed, exactly as in the message cells.
TEST(AnalysisLogHtml, HeadValuesAreEscapedLikeTheMessages) {
    analysis::LogHead head;
    head.fileLines = {{"Munic\xEDpio: ", "S\xC3O <B>JO\xC3O</B> & CIA"},
                      {"Tipo de Documento: Arquivo Cont\xE1" "bil", ""},
                      {"\xD3rg\xE3o/Unidade: ", "C\xE2mara <script>"}};
    const std::vector<std::string> lines = Lines(analysis::HtmlLogHead(head));
    EXPECT_EQ(lines[27], std::string(35, ' ') + "Munic\xEDpio: S\xC3O &lt;B&gt;JO\xC3O&lt;/B&gt; &amp; CIA<BR>");
    EXPECT_EQ(lines[28], std::string(35, ' ') + "Tipo de Documento: Arquivo Cont\xE1" "bil<BR>");
    EXPECT_EQ(lines[29], std::string(35, ' ') + "\xD3rg\xE3o/Unidade: C\xE2mara &lt;script&gt;<BR>");
    // The same value given as a message goes through the same named-entity escaping as in the
    // head.
    const std::string message = analysis::HtmlLogMessage(0, 1, "000", "S\xC3O <B>JO\xC3O</B> & CIA", RedLabel::ErrorsOnly);
    EXPECT_NE(message.find("\r\nS\xC3O &lt;B&gt;JO\xC3O&lt;/B&gt; &amp; CIA\r\n"), std::string::npos);
}

// The file's path is text of the system (UTF-8): the page names it as the window does, the
// markup characters by reference like every letter Windows-1252 lacks, and never escaped twice.
TEST(AnalysisLogHtml, TheFilesPathIsWrittenAsTheWindowShowsIt) {
    analysis::LogHead head;
    head.fileLines = {{"Arquivo: ", "/Prestação ő/<b>A & B</b>.txt", true, analysis::HeadValue::System},
                      {"Munic\xEDpio: ", "S\xC3O JO\xC3O & CIA"}};
    const std::vector<std::string> lines = Lines(analysis::HtmlLogHead(head));
    // Letters of the UTF-8 path that Windows-1252 has become their single bytes, and a letter it
    // lacks becomes its numeric reference. The characters <, > and & take numeric references too.
    // The next line is Windows-1252 text and still gets the named &amp;.
    EXPECT_EQ(lines[27], std::string(35, ' ') + "Arquivo: /Presta\xE7\xE3o &#337;/&#60;b&#62;A &#38; B&#60;/b&#62;.txt<BR>");
    EXPECT_EQ(lines[28], std::string(35, ' ') + "Munic\xEDpio: S\xC3O JO\xC3O &amp; CIA<BR>");
}

// Single-digit fields get a leading zero, midnight included, and the year keeps four digits; the
// date reads day.month.year, with the time in parentheses as hour:minute.second.
TEST(LogTimestamp, TwoDigitFieldsAndFourDigitYear) {
    EXPECT_EQ(analysis::FormatLogTimestamp({2025, 12, 31, 23, 59, 58}), "31.12.2025 ( 23:59.58 )");
    EXPECT_EQ(analysis::FormatLogTimestamp({2025, 1, 2, 0, 0, 0}), "02.01.2025 ( 00:00.00 )");
}

}  // namespace
