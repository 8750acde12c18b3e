#include "receipts/template_renderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace receipts {
namespace {

// Expands with a handler that knows "a" and "B" and records every tag it is asked for.
struct Expansion {
    std::string page;
    std::vector<std::string> asked;
};

Expansion Expand(std::string_view text) {
    Expansion result;
    StringSink out;
    ExpandTemplate(
        text,
        [&](std::string_view tag, PageSink& sink) {
            result.asked.emplace_back(tag);
            if (SameTag(tag, "a")) {
                sink.Write("1");
            } else if (SameTag(tag, "b")) {
                sink.Write("<#a>");  // a handler's text is not expanded again
            } else {
                sink.Write(UnknownTag(tag));
            }
        },
        out);
    result.page = out.Text();
    return result;
}

TEST(TemplateRendererTest, PlaceholdersAreFilledInTextOrderAndMatchInAnyCase) {
    const Expansion e = Expand("x<#A>y<#b><#a>z");
    EXPECT_EQ(e.page, "x1y<#a>1z");
    EXPECT_EQ(e.asked, (std::vector<std::string>{"A", "b", "a"}));
}

TEST(TemplateRendererTest, UnknownTagsAndUnclosedPlaceholders) {
    struct Case {
        const char* text;
        const char* page;
    };
    const Case cases[] = {
        {"<#x>", "[Tag : x]"},
        {"<#Linha_Contabil>!", "[Tag : Linha_Contabil]!"},
        {"<#>", "[Tag : ]"},
        {"a <# b", "a <# b"},  // no closing ">": plain text
        {"<b>&amp;</b>", "<b>&amp;</b>"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Expand(c.text).page, c.page) << c.text;
}

}  // namespace
}  // namespace receipts
