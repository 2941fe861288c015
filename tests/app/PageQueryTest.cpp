/*
 * Checks how a web page's query string turns into run options and settings. Names known as run
 * options become command-line arguments, the page's own names are taken out, and the other names
 * build a JSON settings object. One test feeds the arguments on to the command-line parser, to
 * show that both sides agree.
 */
#include "app/PageQuery.h"

#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

using app::PageQuery;

struct QueryCase {
    std::string query;
    std::vector<std::string> args;
    std::string settings;  // as JSON
    bool error = false;
    bool prefs = false;
};
void PrintTo(const QueryCase& c, std::ostream* os) { *os << "'" << c.query << "'"; }

class PageQueryCases : public ::testing::TestWithParam<QueryCase> {};

TEST_P(PageQueryCases, GivesRunOptionsAndSettings)
{
    const QueryCase& c = GetParam();
    app::PageOptions page = PageQuery::Parse(c.query);
    EXPECT_EQ(page.args, c.args);
    // Both sides pass through the same Dump, so spacing in the expected text does not matter. The
    // expected text must be valid JSON, since the parse result is used unchecked.
    EXPECT_EQ(page.settings.Dump(), engine::JsonValue::Parse(c.settings)->Dump());
    EXPECT_EQ(!page.error.empty(), c.error) << page.error;
    EXPECT_EQ(page.prefs, c.prefs);
}

// A switch set to 0 or false adds no argument at all, not one with a value. Setting values are
// read as JSON where they parse and kept as text otherwise: -3 is a number, -x a string. An empty
// part in a dotted name, as in "a..b", is an error, and so is a slash that appears after decoding.
INSTANTIATE_TEST_SUITE_P(
    Table, PageQueryCases,
    ::testing::Values(
        QueryCase{"", {}, "{}"},
        QueryCase{"?", {}, "{}"},
        QueryCase{"?autoplay=1&mode=0&level=2&verdict=wrong",
                  {"--autoplay", "--mode", "0", "--level", "2", "--verdict", "wrong"}, "{}"},
        QueryCase{"autoplay", {"--autoplay"}, "{}"},
        QueryCase{"?autoplay=0&autoplay=false", {}, "{}"},
        QueryCase{"?seed=7", {}, R"({"seed":7})"},
        QueryCase{"?until=scene%3AGameplay&seconds=2.5", {"--until", "scene:Gameplay", "--seconds", "2.5"}, "{}"},
        // Dotted names reach into the settings; a deeper name turns a plain value into an object.
        QueryCase{"?adNetwork.fillRate=0.5&adNetwork.name=two+words",
                  {}, R"({"adNetwork":{"fillRate":0.5,"name":"two words"}})"},
        QueryCase{"?a=1&a.b=true", {}, R"({"a":{"b":true}})"},
        QueryCase{"?list=[1,2]&word=-x&num=-3", {}, R"({"list":[1,2],"word":"-x","num":-3})"},
        // The page's own names are no settings.
        QueryCase{"?trace=download&seed=2", {}, R"({"seed":2})"},
        QueryCase{"?&&seed=3&", {}, R"({"seed":3})"},
        QueryCase{"?prefs", {}, "{}", false, true},
        QueryCase{"?prefs=0&seed=1", {}, R"({"seed":1})"},
        // A bad pair is reported and skipped; the rest still count.
        QueryCase{"?bad=%zz&seed=4", {}, R"({"seed":4})", true},
        QueryCase{"?x=%4&seed=4", {}, R"({"seed":4})", true},
        QueryCase{"?..=1&a..b=2&.a=3&a.=4&seed=5", {}, R"({"seed":5})", true},
        QueryCase{"?data-dir=/etc&seed=6", {}, R"({"data-dir":"/etc","seed":6})"},
        QueryCase{"?a%2Fb=1&seed=8", {}, R"({"seed":8})", true}));

TEST(PageQuery, RunOptionsReadAsTheCommandLineReadsThem)
{
    // "yes" also turns the switch on; the numbers travel as text until the command line converts
    // them.
    app::PageOptions page = PageQuery::Parse("?autoplay=yes&mode=1&level=0&verdict=wrong");
    app::ParseResult parsed = app::CommandLine::Parse(page.args);
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    EXPECT_TRUE(parsed.options.autoplay);
    EXPECT_EQ(parsed.options.mode, 1);
    EXPECT_EQ(parsed.options.level, 0);
    EXPECT_EQ(parsed.options.verdict, app::autoplay::Verdict::Wrong);
}

TEST(PageQuery, DecodesEscapesAndPlus)
{
    std::string out;
    // A plus sign becomes a space, while an escaped one stays a plus. Hex digits may be of either
    // case, and the last two escapes are the two UTF-8 bytes of one letter.
    EXPECT_TRUE(PageQuery::Decode("a+b%20c%2b%C3%A9", &out));
    EXPECT_EQ(out, "a b c+\xC3\xA9");
    // An escape needs two hex digits after the percent sign.
    EXPECT_FALSE(PageQuery::Decode("100%", &out));
    EXPECT_FALSE(PageQuery::Decode("%g0", &out));
}

}  // namespace
