#include "exchange/SchemaOrg.h"

#include "core/Errors.h"
#include "core/FileIo.h"
#include "core/Paths.h"
#include "core/Text.h"
#include "exchange/HouseStyle.h"

#include <gumbo.h>
#include <jansson.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace snedaria::exchange {
namespace {

// How deep the reader looks for recipes in a JSON text: a Recipe sits in the top, in an array, in
// "@graph" or in "mainEntity", never far down.
constexpr int kMaxRecipeDepth = 16;
// The largest picture a data: URL may carry once decoded.
constexpr std::size_t kMaxEmbeddedPicture = 64 * kMiB;

struct JsonFree {
    void operator()(json_t* value) const { json_decref(value); }
};
using JsonPtr = std::unique_ptr<json_t, JsonFree>;

// The parser's options: no parse errors recorded. Gumbo keeps a copy of the open elements with each
// error, so a page of many unclosed elements (40 000 nested <div>s) would take gigabytes and
// seconds for errors nobody reads.
const GumboOptions& ParseOptions() {
    static const GumboOptions options = [] {
        GumboOptions o = kGumboDefaultOptions;
        o.max_errors = 0;
        return o;
    }();
    return options;
}

struct GumboFree {
    void operator()(GumboOutput* output) const { gumbo_destroy_output(&ParseOptions(), output); }
};

GumboOutput* ParsePage(std::string_view html) {
    return gumbo_parse_with_options(&ParseOptions(), html.data(), html.size());
}

std::string Str(const json_t* value) {
    if (json_is_string(value))
        return std::string(json_string_value(value), json_string_length(value));
    if (json_is_integer(value))
        return std::to_string(json_integer_value(value));
    if (json_is_real(value)) {
        const double v = json_real_value(value);
        if (std::floor(v) == v && std::fabs(v) < 1e9)
            return std::to_string(static_cast<long long>(v));
        return std::to_string(v);
    }
    return {};
}

// A text of the file: HTML read when it holds markup, blanks collapsed.
std::string PlainText(const std::string& text) {
    if (text.find('<') != std::string::npos || text.find('&') != std::string::npos)
        return CollapseBlanks(HtmlFragmentText(text));
    return CollapseBlanks(text);
}

// The lines of a text that may hold several: an HTML paragraph or a line end each.
std::vector<std::string> TextLines(const std::string& text) {
    const std::string plain = text.find('<') != std::string::npos || text.find('&') != std::string::npos
                                  ? HtmlFragmentText(text)
                                  : text;
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= plain.size()) {
        const std::size_t end = plain.find('\n', start);
        std::string line = CollapseBlanks(plain.substr(start, end == std::string::npos ? end : end - start));
        if (!line.empty())
            lines.push_back(line);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return lines;
}

bool HasType(const json_t* object, const char* type) {
    const json_t* t = json_object_get(object, "@type");
    auto is = [type](const json_t* v) {
        std::string s = Str(v);
        const std::size_t slash = s.rfind('/');
        if (slash != std::string::npos)
            s = s.substr(slash + 1); // "http://schema.org/Recipe"
        return s == type;
    };
    if (json_is_array(t)) {
        std::size_t i;
        json_t* v;
        json_array_foreach(t, i, v) if (is(v)) return true;
        return false;
    }
    return is(t);
}

void Steps(const json_t* value, std::vector<Step>& steps, int depth) {
    if (depth > kMaxRecipeDepth)
        return;
    if (json_is_string(value)) {
        // A text of its own is a step, or a heading when it reads as one ("Для соуса:"), as the
        // programs that write steps as plain texts keep their sections.
        ExchangeRecipe paragraphs;
        const std::vector<std::string> lines = TextLines(Str(value));
        for (const std::string& line : lines)
            AddParagraph(paragraphs, line, true);
        for (Step& step : paragraphs.steps)
            steps.push_back(std::move(step));
    } else if (json_is_array(value)) {
        std::size_t i;
        json_t* v;
        json_array_foreach(value, i, v) Steps(v, steps, depth + 1);
    } else if (json_is_object(value)) {
        const json_t* items = json_object_get(value, "itemListElement");
        if (HasType(value, "HowToSection") || (items && !HasType(value, "HowToStep"))) {
            const std::string name = PlainText(Str(json_object_get(value, "name")));
            if (!name.empty())
                steps.push_back({name, true});
            Steps(items, steps, depth + 1);
            return;
        }
        std::string text = Str(json_object_get(value, "text"));
        if (text.empty())
            text = Str(json_object_get(value, "name"));
        for (std::string& line : TextLines(text))
            steps.push_back({std::move(line), false});
    }
}

std::string Base64Decode(std::string_view text, bool& ok) {
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z')
            return c - 'A';
        if (c >= 'a' && c <= 'z')
            return c - 'a' + 26;
        if (c >= '0' && c <= '9')
            return c - '0' + 52;
        if (c == '+' || c == '-')
            return 62;
        if (c == '/' || c == '_')
            return 63;
        return -1;
    };
    std::string out;
    out.reserve(text.size() / 4 * 3);
    unsigned bits = 0;
    int count = 0;
    ok = true;
    for (char c : text) {
        if (c == '=' || c == ' ' || c == '\n' || c == '\r')
            continue;
        const int v = value(c);
        if (v < 0) {
            ok = false;
            return {};
        }
        bits = (bits << 6) | static_cast<unsigned>(v);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out += static_cast<char>((bits >> count) & 0xFF);
        }
    }
    return out;
}

std::string PercentDecoded(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            out += static_cast<char>(std::strtol(text.substr(i + 1, 2).c_str(), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The first picture address the value gives: a text, an ImageObject, or an array of either.
std::string ImageAddress(const json_t* value) {
    if (json_is_array(value))
        return json_array_size(value) ? ImageAddress(json_array_get(value, 0)) : std::string();
    if (json_is_object(value)) {
        std::string url = Str(json_object_get(value, "contentUrl"));
        return url.empty() ? Str(json_object_get(value, "url")) : url;
    }
    return Str(value);
}

void TakePicture(ExchangeRecipe& recipe, const std::string& address, const PictureSource& pictures) {
    if (address.empty())
        return;
    std::string bytes;
    if (address.rfind("data:", 0) == 0) {
        const std::size_t comma = address.find(',');
        const bool base64 =
            comma != std::string::npos && address.rfind(";base64", comma) != std::string::npos;
        if (!base64 || address.size() - comma > kMaxEmbeddedPicture / 3 * 4 + 4) {
            recipe.notes.push_back("встроенная картинка не прочитана");
            return;
        }
        bool ok = false;
        bytes = Base64Decode(std::string_view(address).substr(comma + 1), ok);
        if (!ok) {
            recipe.notes.push_back("встроенная картинка испорчена");
            return;
        }
    } else if (address.find("://") != std::string::npos || address.rfind("//", 0) == 0) {
        recipe.notes.push_back("картинка по адресу " + address + " не загружается из сети");
        return;
    } else {
        const std::string relative = PercentDecoded(address.substr(0, address.find_first_of("?#")));
        std::optional<std::string> found;
        if (pictures && !relative.empty() && StaysInside(relative))
            found = pictures(relative);
        if (!found) {
            recipe.notes.push_back("картинки «" + address + "» нет рядом с файлом рецепта");
            return;
        }
        bytes = std::move(*found);
    }
    if (PictureKind(bytes).empty()) {
        recipe.notes.push_back("картинка не в JPEG, PNG или GIF и не взята");
        return;
    }
    recipe.pictureBytes = std::move(bytes);
}

std::optional<int> Duration(const json_t* recipe, const char* key, ExchangeRecipe& into) {
    const std::string text = Str(json_object_get(recipe, key));
    if (text.empty())
        return std::nullopt;
    std::optional<int> minutes = ParseIsoDuration(text);
    if (!minutes)
        into.notes.push_back(std::string(key) + " «" + text + "» не читается как время и пропущено");
    return minutes;
}

void ReadRecipe(const json_t* object, const PictureSource& pictures, const std::string& source,
                ReadResult& into) {
    ExchangeRecipe recipe;
    recipe.source = source;
    recipe.title = PlainText(Str(json_object_get(object, "name")));
    const json_t* yield = json_object_get(object, "recipeYield");
    if (json_is_array(yield)) {
        // ["4", "4 порции"]: the one that says more.
        std::size_t i;
        json_t* v;
        json_array_foreach(yield, i, v) {
            const std::string text = PlainText(Str(v));
            if (text.size() > recipe.yield.size())
                recipe.yield = text;
        }
    } else {
        recipe.yield = PlainText(Str(yield));
    }
    const json_t* ingredients = json_object_get(object, "recipeIngredient");
    if (!ingredients)
        ingredients = json_object_get(object, "ingredients");
    if (json_is_array(ingredients)) {
        std::size_t i;
        json_t* v;
        json_array_foreach(ingredients, i, v) {
            std::string line = PlainText(Str(v));
            if (!line.empty())
                recipe.ingredients.push_back(std::move(line));
        }
    } else if (json_is_string(ingredients)) {
        recipe.ingredients = TextLines(Str(ingredients));
    }
    Steps(json_object_get(object, "recipeInstructions"), recipe.steps, 0);
    recipe.totalMinutes = Duration(object, "totalTime", recipe);
    recipe.prepMinutes = Duration(object, "prepTime", recipe);
    recipe.cookMinutes = Duration(object, "cookTime", recipe);
    TakePicture(recipe, ImageAddress(json_object_get(object, "image")), pictures);

    KeepIfWhole(std::move(recipe), "name", into);
}

void FindRecipes(const json_t* value, const PictureSource& pictures, const std::string& source,
                 ReadResult& into, int depth) {
    if (depth > kMaxRecipeDepth)
        return;
    if (json_is_array(value)) {
        std::size_t i;
        json_t* v;
        json_array_foreach(value, i, v) FindRecipes(v, pictures, source, into, depth + 1);
        return;
    }
    if (!json_is_object(value))
        return;
    if (HasType(value, "Recipe")) {
        ReadRecipe(value, pictures, source, into);
        return;
    }
    for (const char* key : {"@graph", "mainEntity", "mainEntityOfPage"})
        if (const json_t* inner = json_object_get(value, key))
            FindRecipes(inner, pictures, source, into, depth + 1);
}

void Set(json_t* object, const char* key, const std::string& text) {
    json_object_set_new(object, key, json_stringn(text.data(), text.size()));
}

// `forPage`: '/' is escaped, so that "</script>" never appears inside a page's script element.
std::string Dump(const json_t* value, bool forPage) {
    char* text = json_dumps(value, JSON_INDENT(1) | JSON_PRESERVE_ORDER | (forPage ? JSON_ESCAPE_SLASH : 0));
    if (!text)
        throw std::bad_alloc();
    std::string out(text);
    std::free(text);
    return out;
}

std::string Base64Encode(std::string_view bytes) {
    static const char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size())
            v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size())
            v |= static_cast<unsigned char>(bytes[i + 2]);
        out += kDigits[(v >> 18) & 63];
        out += kDigits[(v >> 12) & 63];
        out += i + 1 < bytes.size() ? kDigits[(v >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kDigits[v & 63] : '=';
    }
    return out;
}

JsonPtr RecipeObject(const ExchangeRecipe& recipe, const std::string& imageName, bool embedPicture,
                     bool plainSteps) {
    JsonPtr object(json_object());
    Set(object.get(), "@context", "https://schema.org");
    Set(object.get(), "@type", "Recipe");
    Set(object.get(), "name", recipe.title);
    Set(object.get(), "description", "");
    // A yield of portions is a number, as the cookbook programs keep it; any other stays a text.
    const std::string yield = CollapseBlanks(recipe.yield);
    const std::size_t digits = std::min(yield.find_first_not_of("0123456789"), yield.size());
    if (digits > 0 && digits <= 6 && yield[0] != '0' &&
        ServingsLineOf(yield.substr(0, digits)) == ServingsLineOf(yield))
        json_object_set_new(object.get(), "recipeYield", json_integer(std::stoi(yield.substr(0, digits))));
    else if (!yield.empty())
        Set(object.get(), "recipeYield", yield);
    json_t* ingredients = json_array();
    for (const std::string& line : recipe.ingredients)
        json_array_append_new(ingredients, json_stringn(line.data(), line.size()));
    json_object_set_new(object.get(), "recipeIngredient", ingredients);
    json_t* instructions = json_array();
    json_t* section = nullptr;
    for (const Step& step : recipe.steps) {
        if (plainSteps) {
            const std::string text = step.heading ? step.text + ":" : step.text;
            json_array_append_new(instructions, json_stringn(text.data(), text.size()));
            continue;
        }
        if (step.heading) {
            section = json_object();
            Set(section, "@type", "HowToSection");
            Set(section, "name", step.text);
            json_object_set_new(section, "itemListElement", json_array());
            json_array_append_new(instructions, section);
            continue;
        }
        json_t* item = json_object();
        Set(item, "@type", "HowToStep");
        Set(item, "text", step.text);
        json_array_append_new(section ? json_object_get(section, "itemListElement") : instructions, item);
    }
    json_object_set_new(object.get(), "recipeInstructions", instructions);
    if (recipe.totalMinutes)
        Set(object.get(), "totalTime", IsoDuration(*recipe.totalMinutes));
    if (recipe.prepMinutes)
        Set(object.get(), "prepTime", IsoDuration(*recipe.prepMinutes));
    if (recipe.cookMinutes)
        Set(object.get(), "cookTime", IsoDuration(*recipe.cookMinutes));
    const std::string kind = PictureKind(recipe.pictureBytes);
    if (!imageName.empty())
        Set(object.get(), "image", imageName);
    else if (embedPicture && !kind.empty())
        Set(object.get(), "image",
            "data:image/" + std::string(kind == "jpg" ? "jpeg" : kind) + ";base64," +
                Base64Encode(recipe.pictureBytes));
    return object;
}

void CollectText(const GumboNode* root, std::string& out) {
    // A walk of its own stack: a page may nest elements deeper than the call stack would go.
    std::vector<std::pair<const GumboNode*, bool>> stack{{root, false}};
    while (!stack.empty()) {
        auto [node, closing] = stack.back();
        stack.pop_back();
        if (node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_WHITESPACE ||
            node->type == GUMBO_NODE_CDATA) {
            out += node->v.text.text;
            continue;
        }
        if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_DOCUMENT &&
            node->type != GUMBO_NODE_TEMPLATE)
            continue;
        const GumboTag tag = node->type == GUMBO_NODE_DOCUMENT ? GUMBO_TAG_UNKNOWN : node->v.element.tag;
        const bool block = tag == GUMBO_TAG_P || tag == GUMBO_TAG_BR || tag == GUMBO_TAG_LI ||
                           tag == GUMBO_TAG_DIV || tag == GUMBO_TAG_OL || tag == GUMBO_TAG_UL;
        if (closing) {
            if (block)
                out += '\n';
            continue;
        }
        if (tag == GUMBO_TAG_SCRIPT || tag == GUMBO_TAG_STYLE)
            continue;
        const GumboVector& children =
            node->type == GUMBO_NODE_DOCUMENT ? node->v.document.children : node->v.element.children;
        stack.push_back({node, true});
        for (unsigned i = children.length; i-- > 0;)
            stack.push_back({static_cast<const GumboNode*>(children.data[i]), false});
    }
}

} // namespace

PictureSource FolderPictures(const std::filesystem::path& folder) {
    return [folder](const std::string& relative) -> std::optional<std::string> {
        try {
            return ReadPathBytes(folder / relative, kMaxPictureBytes);
        } catch (const IoError&) {
            return std::nullopt;
        }
    };
}

void ReadJsonLd(std::string_view json, const PictureSource& pictures, const std::string& source,
                ReadResult& into) {
    json_error_t error;
    JsonPtr root(json_loadb(json.data(), json.size(), JSON_DECODE_ANY, &error));
    if (!root) {
        into.skipped.push_back(
            {ReportLine::Outcome::Skipped,
             source,
             "",
             {"JSON не читается: строка " + std::to_string(error.line) + ", " + error.text}});
        return;
    }
    const std::size_t before = into.recipes.size() + into.skipped.size();
    FindRecipes(root.get(), pictures, source, into, 0);
    if (into.recipes.size() + into.skipped.size() == before)
        into.skipped.push_back({ReportLine::Outcome::Skipped, source, "", {"в JSON нет рецепта (Recipe)"}});
}

void ReadHtmlPage(std::string_view html, const PictureSource& pictures, const std::string& source,
                  ReadResult& into) {
    std::unique_ptr<GumboOutput, GumboFree> output(ParsePage(html));
    if (!output) {
        into.skipped.push_back({ReportLine::Outcome::Skipped, source, "", {"страница не читается"}});
        return;
    }
    const std::size_t before = into.recipes.size() + into.skipped.size();
    std::vector<const GumboNode*> stack{output->root};
    int script = 0;
    while (!stack.empty()) {
        const GumboNode* node = stack.back();
        stack.pop_back();
        if (node->type != GUMBO_NODE_ELEMENT)
            continue;
        const GumboElement& element = node->v.element;
        if (element.tag == GUMBO_TAG_SCRIPT) {
            const GumboAttribute* type = gumbo_get_attribute(&element.attributes, "type");
            if (!type || LowerCaseLatin(CollapseBlanks(type->value)) != "application/ld+json" ||
                element.children.length == 0)
                continue;
            ++script;
            const auto* text = static_cast<const GumboNode*>(element.children.data[0]);
            if (text->type != GUMBO_NODE_TEXT)
                continue;
            ReadResult found;
            ReadJsonLd(text->v.text.text, pictures, source, found);
            for (auto& recipe : found.recipes)
                into.recipes.push_back(std::move(recipe));
            // A script of other markup (a breadcrumb, the site's name) is no fault of the page.
            for (auto& line : found.skipped)
                if (line.why.empty() || line.why[0] != "в JSON нет рецепта (Recipe)")
                    into.skipped.push_back(std::move(line));
            continue;
        }
        for (unsigned i = element.children.length; i-- > 0;)
            stack.push_back(static_cast<const GumboNode*>(element.children.data[i]));
    }
    if (into.recipes.size() + into.skipped.size() == before)
        into.skipped.push_back({ReportLine::Outcome::Skipped,
                                source,
                                "",
                                {script ? "в разметке страницы нет рецепта (Recipe)"
                                        : "на странице нет разметки рецепта (application/ld+json)"}});
}

std::string HtmlFragmentText(std::string_view html) {
    std::unique_ptr<GumboOutput, GumboFree> output(ParsePage(html));
    std::string out;
    if (output)
        CollectText(output->root, out);
    return out;
}

std::string RecipeJson(const ExchangeRecipe& recipe, const std::string& imageName) {
    return Dump(RecipeObject(recipe, imageName, false, true).get(), false);
}

std::string RecipesJsonLd(const std::vector<ExchangeRecipe>& recipes) {
    JsonPtr root(json_object());
    Set(root.get(), "@context", "https://schema.org");
    json_t* graph = json_array();
    for (const ExchangeRecipe& recipe : recipes) {
        JsonPtr object = RecipeObject(recipe, "", true, false);
        json_object_del(object.get(), "@context");
        json_array_append(graph, object.get());
    }
    json_object_set_new(root.get(), "@graph", graph);
    return Dump(root.get(), true);
}

std::string PictureKind(std::string_view bytes) {
    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xFF\xD8\xFF")
        return "jpg";
    if (bytes.size() >= 8 && bytes.substr(0, 8) == "\x89PNG\r\n\x1A\n")
        return "png";
    if (bytes.size() >= 6 && (bytes.substr(0, 6) == "GIF87a" || bytes.substr(0, 6) == "GIF89a"))
        return "gif";
    return {};
}

} // namespace snedaria::exchange
