/*
 * Produces the HTML of the analysis logs: a page head and one bordered table per message about a
 * record. A small line builder appends an indent of tabs or blanks, the text and CR LF, and both
 * page functions chain its calls before moving out the collected text. Outside values are
 * converted before they enter: the message and program head values go through EscapeMarkup, and
 * system head values go through cp1252::FromSystemText. The title, the captions and the record
 * type are written as given. A message's label comes from a fixed table indexed by its level.
 */
#include "analysis/analysis_log_html.h"

#include <array>
#include <cstdio>

#include "objcomuns/cp1252.h"
#include "objcomuns/html_escape.h"

namespace analysis {
namespace {

// Indexed by message level 0..4. Index 0, the error label, is also the level HtmlLogMessage paints
// red when only errors are red.
constexpr std::array<std::string_view, 5> kLevelLabels = {
    "*Erro* ",
    "*Alerta* ",
    "*Msg Interna Lvl1 - SQL* ",
    "*Msg Interna Lvl2 - Eventos* ",
    "*SQL do Erro* ",
};

// Builds a page line by line: indentation, text, CR LF.
class Lines {
public:
    // The count gives how many tab or blank characters begin the line.
    Lines& Tabs(int count, std::string_view text) { return Add(std::string(static_cast<std::size_t>(count), '\t'), text); }
    Lines& Blanks(int count, std::string_view text) { return Add(std::string(static_cast<std::size_t>(count), ' '), text); }
    Lines& Plain(std::string_view text) { return Add("", text); }
    // Rvalue-qualified so the text can be moved out. Callers write std::move(page).Text() and must
    // not use the builder afterwards.
    std::string Text() && { return std::move(text_); }

private:
    // Every line ends in CR LF whatever the platform, as the log pages require.
    Lines& Add(std::string_view indent, std::string_view text) {
        text_.append(indent).append(text).append("\r\n");
        return *this;
    }
    std::string text_;
};

// Padding inside a line, unlike Lines::Blanks, which indents the start of a new line.
std::string Blanks(int count) { return std::string(static_cast<std::size_t>(count), ' '); }

}  // namespace

// Any level outside 0..4, such as -1 or 5, gives an empty view. HtmlLogMessage then writes an
// empty line where the label would go.
std::string_view LogLevelLabel(int tipoMensagem) {
    if (tipoMensagem < 0 || tipoMensagem >= static_cast<int>(kLevelLabels.size())) return {};
    return kLevelLabels[static_cast<std::size_t>(tipoMensagem)];
}

// A fixed preamble and header cell come first, then the title and start time, then one line per
// file line, and then a fixed empty body row. The title is written unescaped, with its own "<BR>".
std::string HtmlLogHead(const LogHead& head) {
    Lines page;
    page.Plain("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">")
        .Plain("<HTML>")
        .Plain("<HEAD>")
        .Tabs(1, "<META HTTP-EQUIV=\"CONTENT-TYPE\" CONTENT=\"text/html; charset=windows-1252\">")
        .Tabs(1, "<TITLE></TITLE>")
        .Tabs(1, "<META NAME=\"GENERATOR\" CONTENT=\"Zezodudize 2025\">")
        .Tabs(1, "<META NAME=\"CREATED\" CONTENT=\"20030519;11275067\">")
        .Tabs(1, "<META NAME=\"CHANGED\" CONTENT=\"20030519;11371348\">")
        .Plain("</HEAD>")
        .Plain("<BODY LANG=\"pt-BR\">")
        .Plain("<TABLE WIDTH=70% BORDER=0 CELLPADDING=0 CELLSPACING=0 >")
        .Tabs(1, "<THEAD>")
        .Tabs(2, "<TR VALIGN=TOP>")
        .Tabs(3, "<TH WIDTH=10%>")
        .Tabs(4, "<P ALIGN=LEFT>")
        // The emblem is installed with the program, which puts it in the folder above the logs'.
        .Blanks(32, "<img border=\"0\" src=\"../BrasaoQV.JPG\" width=\"50\" height=\"60\">")
        .Tabs(4, "</P>")
        .Tabs(3, "</TH>")
        .Tabs(3, "<TH WIDTH=90%>")
        .Tabs(4, "<P ALIGN=LEFT>")
        .Tabs(4, "<FONT FACE=\"Verdana, sans-serif\">")
        .Blanks(36, "<FONT SIZE=2>")
        .Plain("")
        .Blanks(35, "Estado do Qeva<BR>")
        .Blanks(35, "Valdoria<BR>")
        .Blanks(35, head.title)
        .Blanks(35, "Iniciado em : " + FormatLogTimestamp(head.startedAt) + "<BR>");
    // Only the value is converted, by its kind. The caption is written as given, and "<BR>" is
    // appended only when lineBreak is set.
    for (const LogHeadLine& line : head.fileLines) {
        const std::string value = line.kind == HeadValue::System ? objcomuns::cp1252::FromSystemText(line.value)
                                                                 : objcomuns::EscapeMarkup(line.value);
        page.Blanks(35, line.caption + value + (line.lineBreak ? "<BR>" : ""));
    }
    page.Blanks(32, "</FONT></FONT>")
        .Tabs(4, "</P>")
        .Tabs(3, "</TH>")
        .Tabs(2, "</TR>")
        .Tabs(1, "</THEAD>")
        .Tabs(1, "<TBODY>")
        .Tabs(2, "<TR VALIGN=TOP>")
        .Tabs(3, "<TD WIDTH=10%>")
        .Plain("")
        .Tabs(3, "</TD>")
        .Tabs(3, "<TD WIDTH=90%>")
        .Tabs(4, "<P><BR>")
        .Tabs(4, "</P>")
        .Tabs(3, "</TD>")
        .Tabs(2, "</TR>")
        .Tabs(1, "</TBODY>")
        .Plain("</TABLE>")
        .Plain("<BR>");
    return std::move(page).Text();
}

std::string HtmlLogMessage(int tipoMensagem, std::int32_t sequencial, std::string_view tipoRegistro,
                           std::string_view mensagem, RedLabel redLabel) {
    char sequencialText[16];
    // Right-aligns the sequential in ten columns followed by a blank; for example, 42 becomes "
    // 42 ". Sixteen bytes hold any int32 value, sign, blank and terminator.
    std::snprintf(sequencialText, sizeof sequencialText, "%10d ", static_cast<int>(sequencial));

    Lines block;
    block.Plain("<TABLE WIDTH=70% BORDER=1 BORDERCOLOR=\"#000000\" CELLPADDING=4 CELLSPACING=0>")
        .Tabs(1, "<COL WIDTH=128*>")
        .Tabs(1, "<COL WIDTH=128*>")
        .Tabs(1, "<THEAD>")
        .Tabs(2, "<TR>")
        .Tabs(3, "<TH COLSPAN=2 WIDTH=100% VALIGN=TOP>")
        .Tabs(4, "<P ALIGN=LEFT>")
        .Blanks(34, "<FONT FACE=\"Verdana, sans-serif\">")
        .Blanks(36, "<FONT SIZE=2>");
    // The red font line appears for level 0 always, and for other levels only with
    // RedLabel::EveryLevel.
    if (tipoMensagem == 0 || redLabel == RedLabel::EveryLevel) block.Blanks(40, "<FONT COLOR=\"#ff0000\">");
    // The label line has no indent. Only the message text below is escaped; the record type is
    // written as given.
    block.Plain(LogLevelLabel(tipoMensagem))
        .Blanks(36, "</FONT>")
        .Blanks(34, "</FONT></P>")
        .Tabs(3, "</TH>")
        .Tabs(2, "</TR>")
        .Tabs(1, "</THEAD>")
        .Tabs(1, "<TBODY>")
        .Tabs(2, "<TR VALIGN=TOP>")
        .Tabs(3, "<TD WIDTH=50%>")
        .Tabs(4, Blanks(3) + "<FONT FACE=\"Verdana, sans-serif\">")
        .Blanks(37, "<FONT SIZE=2>")
        .Blanks(38, "Sequencial do Registro: <B>")
        .Blanks(40, "<FONT COLOR=\"#0000ff\">")
        .Plain(sequencialText)
        .Blanks(40, "</FONT>" + Blanks(23) + "</B>")
        .Blanks(37, "</FONT>")
        .Blanks(35, "</FONT>")
        .Tabs(3, "</TD>")
        .Tabs(3, "<TD WIDTH=50%>")
        .Tabs(4, "<FONT FACE=\"Verdana, sans-serif\">")
        .Blanks(34, "<FONT SIZE=2>")
        .Blanks(35, "Tipo do Registro: <B>")
        .Blanks(37, "<FONT COLOR=\"#0000ff\">")
        .Plain(tipoRegistro)
        .Blanks(37, "</FONT>" + Blanks(5) + "</B>")
        .Blanks(34, "</FONT>")
        .Blanks(32, "</FONT>")
        .Tabs(3, "</TD>")
        .Tabs(2, "</TR>")
        .Tabs(2, "<TR>")
        .Tabs(3, "<TD COLSPAN=2 WIDTH=100% VALIGN=TOP>")
        .Tabs(4, "<FONT FACE=\"Verdana, sans-serif\">")
        .Blanks(34, "<FONT SIZE=2>Mensagem :")
        .Blanks(36, "<FONT COLOR=\"#0000ff\">")
        .Plain(objcomuns::EscapeMarkup(mensagem))
        .Blanks(36, "</FONT>")
        .Blanks(34, "</FONT>")
        .Blanks(32, "</FONT>")
        .Tabs(3, "</TD>")
        .Tabs(2, "</TR>")
        .Tabs(1, "</TBODY>")
        .Plain("</TABLE>")
        .Plain("<P><BR><BR>")
        .Plain("</P>");
    return std::move(block).Text();
}

}  // namespace analysis
