#include "engine/render/Sprite.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <vector>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace engine {
namespace {

constexpr const char* kSvgNamespace = "http://www.w3.org/2000/svg";
constexpr const char* kLinkNamespace = "http://www.w3.org/1999/xlink";

/// A sprite that cannot be drawn keeps its own size when it gave one, and is otherwise this square.
constexpr Vec2 kBlankSize{64, 64};

using Names = std::set<std::string, std::less<>>;

struct Fault {
    std::string reason;
};

std::string_view Article(std::string_view name) {
    return !name.empty() && std::string_view("aeioAEIO").find(name[0]) != std::string_view::npos ? "an" : "a";
}

/// A value as an error shows it: short, and with nothing that is not plain text.
std::string Shown(std::string_view value) {
    std::string shown;
    for (const char c : value.substr(0, 40)) shown += std::isprint(static_cast<unsigned char>(c)) ? c : '?';
    return value.size() > 40 ? shown + "..." : shown;
}

Fault Unreadable(std::string_view name, std::string_view value, std::string_view what) {
    return {fmt::format("its {} is \"{}\", which is not {}", name, Shown(value), what)};
}

/// A number as the game writes it: the shortest text that reads back as the same number.
std::string Written(double number) {
    if (number == 0) return "0";
    std::array<char, 32> text;
    char* end = std::to_chars(text.data(), text.data() + text.size(), number).ptr;
    return std::string(text.data(), end);
}

// ---- Reading values ----

/// Reads values of one attribute or declaration by the grammar of SVG numbers, with nothing else taken.
class Scanner {
public:
    Scanner(std::string_view name, std::string_view text) : mName(name), mText(text) {}

    bool AtEnd() {
        SkipBlanks();
        return mAt == mText.size();
    }
    void SkipBlanks() {
        while (mAt < mText.size() && std::strchr(" \t\r\n", mText[mAt]) && mText[mAt]) ++mAt;
    }
    /// Blanks and at most one comma.
    void SkipSeparator() {
        SkipBlanks();
        if (mAt < mText.size() && mText[mAt] == ',') ++mAt;
        SkipBlanks();
    }
    bool Peek(char c) {
        SkipBlanks();
        return mAt < mText.size() && mText[mAt] == c;
    }
    bool Take(char c) {
        if (!Peek(c)) return false;
        ++mAt;
        return true;
    }
    bool TakeWord(std::string_view word) {
        SkipBlanks();
        if (mText.substr(mAt, word.size()) != word) return false;
        mAt += word.size();
        return true;
    }
    std::optional<char> NextChar() {
        SkipBlanks();
        return mAt < mText.size() ? std::optional<char>(mText[mAt]) : std::nullopt;
    }
    char TakeChar() { return mText[mAt++]; }
    bool StartsNumber() {
        SkipBlanks();
        return mAt < mText.size() &&
               (std::isdigit(static_cast<unsigned char>(mText[mAt])) || std::strchr("+-.", mText[mAt]));
    }

    double Number() {
        SkipBlanks();
        const std::size_t start = mAt;
        if (mAt < mText.size() && (mText[mAt] == '+' || mText[mAt] == '-')) ++mAt;
        const std::size_t digits = mAt;
        Digits();
        if (mAt < mText.size() && mText[mAt] == '.') {
            ++mAt;
            Digits();
        }
        if (mAt == digits || (mAt == digits + 1 && mText[digits] == '.')) throw NotA("a number");
        if (mAt < mText.size() && (mText[mAt] == 'e' || mText[mAt] == 'E') && mAt + 1 < mText.size() &&
            (std::isdigit(static_cast<unsigned char>(mText[mAt + 1])) ||
             ((mText[mAt + 1] == '+' || mText[mAt + 1] == '-') && mAt + 2 < mText.size() &&
              std::isdigit(static_cast<unsigned char>(mText[mAt + 2]))))) {
            mAt += 2;
            Digits();
        }
        std::string_view text = mText.substr(start, mAt - start);
        const std::string_view unsigned_ = text.starts_with('+') ? text.substr(1) : text;
        double number = 0;
        const auto [end, error] = std::from_chars(unsigned_.data(), unsigned_.data() + unsigned_.size(), number);
        if (error == std::errc::result_out_of_range) {
            // Too small to tell from 0 is 0; too large is beyond the bound.
            const std::size_t exponent = text.find_first_of("eE");
            if (exponent != std::string_view::npos && text[exponent + 1] == '-') return 0;
            number = HUGE_VAL;
        }
        if (!(std::abs(number) <= Sprite::kLargest)) {
            throw Fault{fmt::format("its {} holds the number {}, beyond {}", mName, Shown(text),
                                    GeneralText(Sprite::kLargest, 6))};
        }
        return number;
    }

    /// A flag of an arc, which may stand against the next number without a separator.
    bool Flag() {
        SkipSeparator();
        if (mAt < mText.size() && (mText[mAt] == '0' || mText[mAt] == '1')) return mText[mAt++] == '1';
        throw NotA("an outline");
    }

    /// Blank- or comma-separated numbers, to the end.
    std::vector<double> Numbers() {
        std::vector<double> numbers;
        while (!AtEnd()) {
            numbers.push_back(Number());
            SkipSeparator();
        }
        return numbers;
    }

    Fault NotA(std::string_view what) const { return Unreadable(mName, mText, what); }
    void ExpectEnd(std::string_view what) {
        if (!AtEnd()) throw NotA(what);
    }

private:
    void Digits() {
        while (mAt < mText.size() && std::isdigit(static_cast<unsigned char>(mText[mAt]))) ++mAt;
    }

    std::string_view mName, mText;
    std::size_t mAt = 0;
};

double NumberOf(std::string_view name, std::string_view value) {
    Scanner scanner(name, value);
    const double number = scanner.Number();
    scanner.ExpectEnd("a number");
    return number;
}

/// A length in the drawing's own units, which may say so with `px`.
double LengthOf(std::string_view name, std::string_view value) {
    const std::string_view trimmed = Trim(value);
    return NumberOf(name, trimmed.ends_with("px") ? trimmed.substr(0, trimmed.size() - 2) : trimmed);
}

/// A number, or a percentage written as one.
std::string NumberOrPercent(std::string_view name, std::string_view value) {
    const std::string_view trimmed = Trim(value);
    if (trimmed.ends_with('%')) return Written(NumberOf(name, trimmed.substr(0, trimmed.size() - 1))) + "%";
    return Written(LengthOf(name, trimmed));
}

/// From 0 to 1, or a percentage.
double OpacityOf(std::string_view name, std::string_view value) {
    const std::string_view trimmed = Trim(value);
    const double opacity =
        trimmed.ends_with('%') ? NumberOf(name, trimmed.substr(0, trimmed.size() - 1)) / 100 : NumberOf(name, trimmed);
    return std::clamp(opacity, 0.0, 1.0);
}

std::string Keyword(std::string_view name, std::string_view value, std::initializer_list<std::string_view> words) {
    const std::string_view trimmed = Trim(value);
    for (const std::string_view word : words) {
        if (trimmed == word) return std::string(word);
    }
    throw Unreadable(name, value, fmt::format("one of {}", fmt::join(words, ", ")));
}

/// The colours that a drawing may name; any other is given as `#rgb`, `#rrggbb` or `rgb()`.
const std::map<std::string, std::string, std::less<>>& ColourNames() {
    static const std::map<std::string, std::string, std::less<>> names = {
        {"black", "#000000"},     {"silver", "#c0c0c0"},  {"gray", "#808080"},  {"grey", "#808080"},
        {"white", "#ffffff"},     {"maroon", "#800000"},  {"red", "#ff0000"},   {"purple", "#800080"},
        {"fuchsia", "#ff00ff"},   {"magenta", "#ff00ff"}, {"green", "#008000"}, {"lime", "#00ff00"},
        {"olive", "#808000"},     {"yellow", "#ffff00"},  {"navy", "#000080"},  {"blue", "#0000ff"},
        {"teal", "#008080"},      {"aqua", "#00ffff"},    {"cyan", "#00ffff"},  {"orange", "#ffa500"},
        {"pink", "#ffc0cb"},      {"brown", "#a52a2a"},   {"gold", "#ffd700"},  {"darkgray", "#a9a9a9"},
        {"lightgray", "#d3d3d3"},
    };
    return names;
}

/// `#rrggbb`, `currentColor` or, for `transparent`, nothing.
std::optional<std::string> ColourOf(std::string_view name, std::string_view value) {
    const std::string_view trimmed = Trim(value);
    if (trimmed == "currentColor") return std::string(trimmed);
    const std::string lower = ToLower(trimmed);
    if (lower == "transparent") return std::nullopt;
    if (const auto named = ColourNames().find(lower); named != ColourNames().end()) return named->second;
    const auto isHex = [](std::string_view digits) {
        return std::ranges::all_of(digits, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
    };
    if (lower.starts_with('#') && isHex(lower.substr(1))) {
        if (lower.size() == 7) return lower;
        if (lower.size() == 4) return fmt::format("#{0}{0}{1}{1}{2}{2}", lower[1], lower[2], lower[3]);
    }
    if (lower.starts_with("rgb(") && lower.ends_with(')')) {
        const std::string_view inside = std::string_view(lower).substr(4, lower.size() - 5);
        std::array<int, 3> channels{};
        const auto parts = Split(inside, ",");
        if (parts.size() == 3) {
            for (std::size_t i = 0; i < 3; ++i) {
                const std::string_view part = Trim(parts[i]);
                const double channel =
                    part.ends_with('%') ? NumberOf(name, part.substr(0, part.size() - 1)) * 2.55 : NumberOf(name, part);
                channels[i] = static_cast<int>(std::lround(std::clamp(channel, 0.0, 255.0)));
            }
            return fmt::format("#{:02x}{:02x}{:02x}", channels[0], channels[1], channels[2]);
        }
    }
    throw Unreadable(name, value, "a colour");
}

/// The id in `url(#id)`; a reference of any other kind is to something outside the file.
std::optional<std::string> ReferenceOf(std::string_view name, std::string_view value) {
    const std::string_view trimmed = Trim(value);
    if (!trimmed.starts_with("url(")) return std::nullopt;
    const std::size_t close = trimmed.find(')');
    const std::string_view target = close == std::string_view::npos ? "" : Trim(trimmed.substr(4, close - 4));
    const bool local = target.size() > 1 && target[0] == '#' && std::ranges::all_of(target.substr(1), [](char c) {
                           return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
                       });
    if (!local) throw Fault{fmt::format("its {} refers to something outside it, which a sprite may not", name)};
    return std::string(target.substr(1));
}

// ---- Geometry ----

struct Point {
    double x = 0, y = 0;
};

/// An affine transform, as SVG gives one: x' = a x + c y + e, y' = b x + d y + f.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    Matrix operator*(const Matrix& m) const {
        return {a * m.a + c * m.b, b * m.a + d * m.b,     a * m.c + c * m.d,
                b * m.c + d * m.d, a * m.e + c * m.f + e, b * m.e + d * m.f + f};
    }
    Point operator()(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    /// How much it stretches a length at most.
    double Stretch() const {
        const double sum = a * a + b * b + c * c + d * d;
        const double det = a * d - b * c;
        return std::sqrt((sum + std::sqrt(std::max(sum * sum - 4 * det * det, 0.0))) / 2);
    }
    bool Finite() const {
        return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d) && std::isfinite(e) &&
               std::isfinite(f);
    }
    std::string Text() const {
        return fmt::format("matrix({} {} {} {} {} {})", Written(a), Written(b), Written(c), Written(d), Written(e),
                           Written(f));
    }
};

Matrix TransformOf(std::string_view name, std::string_view value) {
    Scanner scanner(name, value);
    Matrix matrix;
    while (!scanner.AtEnd()) {
        static constexpr std::string_view kinds[] = {"matrix", "translate", "scale", "rotate", "skewX", "skewY"};
        const auto kind = std::ranges::find_if(kinds, [&](std::string_view word) { return scanner.TakeWord(word); });
        if (kind == std::end(kinds) || !scanner.Take('(')) throw scanner.NotA("a transform");
        std::vector<double> n;
        while (!scanner.Take(')')) {
            if (!scanner.StartsNumber() || n.size() == 6) throw scanner.NotA("a transform");
            n.push_back(scanner.Number());
            scanner.SkipSeparator();
        }
        const auto count = [&](std::size_t least, std::size_t most) {
            if (n.size() < least || n.size() > most) throw scanner.NotA("a transform");
        };
        constexpr double kDegree = std::numbers::pi / 180;
        Matrix step;
        if (*kind == "matrix") {
            count(6, 6);
            step = {n[0], n[1], n[2], n[3], n[4], n[5]};
        } else if (*kind == "translate") {
            count(1, 2);
            step.e = n[0];
            step.f = n.size() > 1 ? n[1] : 0;
        } else if (*kind == "scale") {
            count(1, 2);
            step.a = n[0];
            step.d = n.size() > 1 ? n[1] : n[0];
        } else if (*kind == "rotate") {
            if (n.size() == 2) throw scanner.NotA("a transform");
            count(1, 3);
            const double cos = std::cos(n[0] * kDegree), sin = std::sin(n[0] * kDegree);
            const Point centre = n.size() == 3 ? Point{n[1], n[2]} : Point{};
            step = Matrix{1, 0, 0, 1, centre.x, centre.y} * Matrix{cos, sin, -sin, cos, 0, 0} *
                   Matrix{1, 0, 0, 1, -centre.x, -centre.y};
        } else {
            count(1, 1);
            (*kind == "skewX" ? step.c : step.b) = std::tan(n[0] * kDegree);
        }
        matrix = matrix * step;
        scanner.SkipSeparator();
    }
    if (!matrix.Finite()) throw scanner.NotA("a transform");
    return matrix;
}

/// An outline in the units of the element that holds it: the points of each of its parts, with its curves and arcs
/// broken into straight edges, and the size of each curve.
struct Outline {
    std::vector<std::vector<Point>> parts;
    std::vector<double> curveSizes;
    int joins = 0;

    void Start(Point p) { parts.push_back({p}); }
    void To(Point p) {
        if (parts.empty()) Start(p);
        parts.back().push_back(p);
        ++joins;
    }
};

double Distance(Point p, Point q) {
    return std::hypot(q.x - p.x, q.y - p.y);
}

/// So many edges stand for a curve when the game weighs it; the library breaks it by its size in pixels.
constexpr int kCurveSteps = 8;

void AddCubic(Outline& outline, Point p0, Point p1, Point p2, Point p3) {
    for (int step = 1; step <= kCurveSteps; ++step) {
        const double t = static_cast<double>(step) / kCurveSteps, u = 1 - t;
        const double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
        outline.To({w0 * p0.x + w1 * p1.x + w2 * p2.x + w3 * p3.x, w0 * p0.y + w1 * p1.y + w2 * p2.y + w3 * p3.y});
    }
    outline.curveSizes.push_back(Distance(p0, p1) + Distance(p1, p2) + Distance(p2, p3));
}

/// An arc as SVG gives one, from its end points, by the centre it turns about.
void AddArc(Outline& outline, Point from, double rx, double ry, double rotation, bool large, bool sweep, Point to) {
    rx = std::abs(rx);
    ry = std::abs(ry);
    if (rx == 0 || ry == 0 || (from.x == to.x && from.y == to.y)) {
        outline.To(to);
        return;
    }
    const double phi = rotation * std::numbers::pi / 180, cos = std::cos(phi), sin = std::sin(phi);
    const double dx = (from.x - to.x) / 2, dy = (from.y - to.y) / 2;
    const double x1 = cos * dx + sin * dy, y1 = -sin * dx + cos * dy;
    const double grow = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry);
    if (grow > 1) {
        rx *= std::sqrt(grow);
        ry *= std::sqrt(grow);
    }
    const double numerator = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
    const double denominator = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    double factor = denominator > 0 ? std::sqrt(std::max(numerator, 0.0) / denominator) : 0;
    if (large == sweep) factor = -factor;
    const double cx1 = factor * rx * y1 / ry, cy1 = -factor * ry * x1 / rx;
    const Point centre{cos * cx1 - sin * cy1 + (from.x + to.x) / 2, sin * cx1 + cos * cy1 + (from.y + to.y) / 2};
    const double start = std::atan2((y1 - cy1) / ry, (x1 - cx1) / rx);
    double turn = std::atan2((-y1 - cy1) / ry, (-x1 - cx1) / rx) - start;
    if (sweep && turn < 0) turn += 2 * std::numbers::pi;
    if (!sweep && turn > 0) turn -= 2 * std::numbers::pi;
    const int steps = std::max(2, static_cast<int>(std::ceil(std::abs(turn) / (std::numbers::pi / 8))));
    for (int step = 1; step < steps; ++step) {
        const double angle = start + turn * step / steps;
        const double px = rx * std::cos(angle), py = ry * std::sin(angle);
        outline.To({centre.x + cos * px - sin * py, centre.y + sin * px + cos * py});
    }
    outline.To(to);
    outline.curveSizes.push_back(std::abs(turn) * std::max(rx, ry));
}

/// Reads an outline's `d`, and writes it again in absolute commands.
std::string PathOf(std::string_view value, Outline& outline) {
    Scanner scanner("d", value);
    std::string written;
    Point current, start, lastControl;
    char previous = 0;
    const auto write = [&](char command, std::initializer_list<double> numbers) {
        written += written.empty() ? "" : " ";
        written += command;
        for (const double number : numbers) written += " " + Written(number);
    };
    char command = 0;
    while (!scanner.AtEnd()) {
        if (const auto next = scanner.NextChar(); next && std::isalpha(static_cast<unsigned char>(*next))) {
            command = scanner.TakeChar();
            if (written.empty() && command != 'M' && command != 'm') throw scanner.NotA("an outline");
        } else if (command == 0 || command == 'z' || command == 'Z') {
            throw scanner.NotA("an outline");
        } else if (command == 'm') {
            command = 'l';
        } else if (command == 'M') {
            command = 'L';
        }
        const bool relative = std::islower(static_cast<unsigned char>(command));
        const auto number = [&] {
            scanner.SkipSeparator();
            return scanner.Number();
        };
        const auto point = [&] {
            const double x = number();
            const double y = number();
            return relative ? Point{current.x + x, current.y + y} : Point{x, y};
        };
        const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
        const bool smooth = (upper == 'S' && (previous == 'C' || previous == 'S')) ||
                            (upper == 'T' && (previous == 'Q' || previous == 'T'));
        const Point reflected = smooth ? Point{2 * current.x - lastControl.x, 2 * current.y - lastControl.y} : current;
        switch (upper) {
            case 'M':
                current = start = point();
                outline.Start(current);
                write('M', {current.x, current.y});
                break;
            case 'L':
            case 'H':
            case 'V': {
                Point to = current;
                if (upper == 'L') to = point();
                if (upper == 'H') to.x = relative ? current.x + number() : number();
                if (upper == 'V') to.y = relative ? current.y + number() : number();
                outline.To(to);
                current = to;
                write('L', {to.x, to.y});
                break;
            }
            case 'C':
            case 'S': {
                const Point first = upper == 'C' ? point() : reflected;
                const Point second = point();
                const Point to = point();
                AddCubic(outline, current, first, second, to);
                write('C', {first.x, first.y, second.x, second.y, to.x, to.y});
                lastControl = second;
                current = to;
                break;
            }
            case 'Q':
            case 'T': {
                const Point control = upper == 'Q' ? point() : reflected;
                const Point to = point();
                AddCubic(outline, current,
                         {current.x + 2 * (control.x - current.x) / 3, current.y + 2 * (control.y - current.y) / 3},
                         {to.x + 2 * (control.x - to.x) / 3, to.y + 2 * (control.y - to.y) / 3}, to);
                write('Q', {control.x, control.y, to.x, to.y});
                lastControl = control;
                current = to;
                break;
            }
            case 'A': {
                const double rx = number(), ry = number(), rotation = number();
                const bool large = scanner.Flag(), sweep = scanner.Flag();
                const Point to = point();
                AddArc(outline, current, rx, ry, rotation, large, sweep, to);
                write('A', {rx, ry, rotation, large ? 1.0 : 0.0, sweep ? 1.0 : 0.0, to.x, to.y});
                current = to;
                break;
            }
            case 'Z':
                outline.To(start);
                current = start;
                write('Z', {});
                break;
            default: throw scanner.NotA("an outline");
        }
        previous = upper;
        scanner.SkipSeparator();
    }
    return written;
}

std::string PointsOf(std::string_view name, std::string_view value, Outline& outline, bool closed) {
    std::vector<double> numbers = Scanner(name, value).Numbers();
    // An odd number leaves out the last, as the library does.
    numbers.resize(numbers.size() / 2 * 2);
    std::vector<std::string> written;
    for (std::size_t i = 0; i < numbers.size(); i += 2) {
        (i == 0 ? outline.Start({numbers[i], numbers[i + 1]}) : outline.To({numbers[i], numbers[i + 1]}));
        written.push_back(Written(numbers[i]) + "," + Written(numbers[i + 1]));
    }
    if (closed && !outline.parts.empty()) outline.To(outline.parts.back().front());
    return fmt::format("{}", fmt::join(written, " "));
}

/// A closed curve through four quarters, for a circle, an ellipse or a rounded corner.
void AddEllipse(Outline& outline, Point centre, double rx, double ry) {
    constexpr int kSteps = 16;
    for (int step = 0; step <= kSteps; ++step) {
        const double angle = 2 * std::numbers::pi * step / kSteps;
        const Point p{centre.x + rx * std::cos(angle), centre.y + ry * std::sin(angle)};
        (step == 0 ? outline.Start(p) : outline.To(p));
    }
    for (int quarter = 0; quarter < 4; ++quarter) outline.curveSizes.push_back(std::max(rx, ry) * 1.6);
}

// ---- Weighing ----

struct Segment {
    Point p, q;
    double Left() const { return std::min(p.x, q.x); }
    double Right() const { return std::max(p.x, q.x); }
    double Low() const { return std::min(p.y, q.y); }
    double High() const { return std::max(p.y, q.y); }
};

double Side(Point a, Point b, Point c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool Cross(const Segment& s, const Segment& t) {
    const double d1 = Side(s.p, s.q, t.p), d2 = Side(s.p, s.q, t.q);
    const double d3 = Side(t.p, t.q, s.p), d4 = Side(t.p, t.q, s.q);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

/// Pairs of edges of one shape that cross, found by sweeping across it; neighbours along the outline are left out, as
/// they always meet. Counts the pairs it looks at in `pairs`.
double Crossings(const std::vector<Segment>& segments, double& pairs) {
    std::vector<std::size_t> order(segments.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::ranges::sort(order, {}, [&](std::size_t i) { return segments[i].Left(); });
    double crossings = 0;
    std::vector<std::size_t> active;
    for (const std::size_t i : order) {
        const Segment& s = segments[i];
        std::erase_if(active, [&](std::size_t j) { return segments[j].Right() < s.Left(); });
        pairs += static_cast<double>(active.size());
        if (pairs > Sprite::kMostPairs) {
            throw Fault{"its outlines have more edges side by side than a sprite may examine"};
        }
        for (const std::size_t j : active) {
            const Segment& t = segments[j];
            if (j + 1 == i || i + 1 == j || s.High() < t.Low() || t.High() < s.Low()) continue;
            crossings += Cross(s, t);
        }
        active.push_back(i);
    }
    return crossings;
}

/// What a shape is painted with, as its own attributes and those of the elements around it give.
struct Paint {
    enum class Kind { None, Colour, Linear, Radial };
    Kind fill = Kind::Colour, stroke = Kind::None;
    double fillOpacity = 1, strokeOpacity = 1, strokeWidth = 1;
    bool roundJoins = false;
    bool hidden = false;       ///< By its `visibility`, which an element within may undo.
    bool undisplayed = false;  ///< By its `display`, with all it holds.
    Matrix transform;
};

// ---- The elements ----

using Attributes = std::vector<std::pair<std::string, std::string>>;

/// What each property becomes as the game writes it; throws a `Fault` naming the property when it cannot be read.
using Property = std::string (*)(std::string_view name, std::string_view value);

std::string PaintProperty(std::string_view name, std::string_view value) {
    if (const auto reference = ReferenceOf(name, value)) return fmt::format("url(#{})", *reference);
    if (Trim(value) == "none") return "none";
    return ColourOf(name, value).value_or("none");
}
std::string ColourProperty(std::string_view name, std::string_view value) {
    return ColourOf(name, value).value_or("#000000");
}
std::string OpacityProperty(std::string_view name, std::string_view value) {
    return Written(OpacityOf(name, value));
}
/// A shape's length, which may also be a percentage of the viewBox.
std::string ShapeLength(std::string_view name, std::string_view value) {
    return NumberOrPercent(name, value);
}
std::string PositiveShapeLength(std::string_view name, std::string_view value) {
    const std::string written = NumberOrPercent(name, value);
    return written.starts_with('-') ? "0" : written;
}
std::string PositiveLength(std::string_view name, std::string_view value) {
    return Written(std::max(LengthOf(name, value), 0.0));
}
std::string MiterProperty(std::string_view name, std::string_view value) {
    return Written(std::clamp(NumberOf(name, value), 1.0, 100.0));
}
std::string FillRule(std::string_view name, std::string_view value) {
    return Keyword(name, value, {"nonzero", "evenodd"});
}
std::string LineCap(std::string_view name, std::string_view value) {
    return Keyword(name, value, {"butt", "round", "square"});
}
std::string LineJoin(std::string_view name, std::string_view value) {
    return Keyword(name, value, {"miter", "round", "bevel"});
}
std::string Display(std::string_view, std::string_view value) {
    return Trim(value) == "none" ? "none" : "inline";
}
std::string Visibility(std::string_view name, std::string_view value) {
    return Keyword(name, value, {"visible", "hidden", "collapse"});
}
std::string TransformProperty(std::string_view name, std::string_view value) {
    return TransformOf(name, value).Text();
}
std::string StopOffset(std::string_view name, std::string_view value) {
    const std::string_view trimmed = Trim(value);
    const double offset =
        trimmed.ends_with('%') ? NumberOf(name, trimmed.substr(0, trimmed.size() - 1)) / 100 : NumberOf(name, trimmed);
    return Written(std::clamp(offset, 0.0, 1.0));
}
std::string Units(std::string_view name, std::string_view value) {
    return Keyword(name, value, {"userSpaceOnUse", "objectBoundingBox"});
}
std::string Spread(std::string_view name, std::string_view value) {
    return Keyword(name, value, {"pad", "reflect", "repeat"});
}
std::string GradientCoordinate(std::string_view name, std::string_view value) {
    return NumberOrPercent(name, value);
}
std::string AspectRatio(std::string_view name, std::string_view value) {
    Scanner scanner(name, value);
    std::string written;
    static constexpr std::string_view kAligns[] = {"none",     "xMinYMin", "xMidYMin", "xMaxYMin", "xMinYMid",
                                                   "xMidYMid", "xMaxYMid", "xMinYMax", "xMidYMax", "xMaxYMax"};
    for (const std::string_view align : kAligns) {
        if (scanner.TakeWord(align)) written = align;
    }
    if (written.empty()) throw scanner.NotA("an alignment");
    if (scanner.TakeWord("meet")) written += " meet";
    if (written.find(' ') == std::string::npos && scanner.TakeWord("slice")) written += " slice";
    scanner.ExpectEnd("an alignment");
    return written;
}

/// How an element may be painted, in an attribute or in its `style`, on the root, a group or a shape.
const std::map<std::string, Property, std::less<>> kPaint = {
    {"fill", PaintProperty},
    {"fill-opacity", OpacityProperty},
    {"fill-rule", FillRule},
    {"stroke", PaintProperty},
    {"stroke-width", PositiveLength},
    {"stroke-opacity", OpacityProperty},
    {"stroke-linecap", LineCap},
    {"stroke-linejoin", LineJoin},
    {"stroke-miterlimit", MiterProperty},
    {"color", ColourProperty},
    {"display", Display},
    {"visibility", Visibility},
    {"transform", TransformProperty},
};
/// Painting a shape at an opacity draws it alone first; a group at an opacity would need a whole picture of its own
/// for every level of groups, so only a shape has one.
const std::map<std::string, Property, std::less<>> kShapeOpacity = {{"opacity", OpacityProperty}};
const std::map<std::string, Property, std::less<>> kStopPaint = {
    {"stop-color", ColourProperty},
    {"stop-opacity", OpacityProperty},
};

enum class Role { Root, Group, Defs, Shape, Gradient, Stop };

struct Kind {
    Role role;
    /// Its geometry, written in this order.
    std::vector<std::pair<std::string_view, Property>> attributes;
};

const std::map<std::string, Kind, std::less<>>& Kinds() {
    static const std::map<std::string, Kind, std::less<>> kinds = {
        {"svg", {Role::Root, {{"preserveAspectRatio", AspectRatio}}}},
        {"g", {Role::Group, {}}},
        {"defs", {Role::Defs, {}}},
        {"path", {Role::Shape, {{"d", nullptr}}}},
        {"rect",
         {Role::Shape,
          {{"x", ShapeLength},
           {"y", ShapeLength},
           {"width", PositiveShapeLength},
           {"height", PositiveShapeLength},
           {"rx", PositiveShapeLength},
           {"ry", PositiveShapeLength}}}},
        {"circle", {Role::Shape, {{"cx", ShapeLength}, {"cy", ShapeLength}, {"r", PositiveShapeLength}}}},
        {"ellipse",
         {Role::Shape,
          {{"cx", ShapeLength}, {"cy", ShapeLength}, {"rx", PositiveShapeLength}, {"ry", PositiveShapeLength}}}},
        {"line", {Role::Shape, {{"x1", ShapeLength}, {"y1", ShapeLength}, {"x2", ShapeLength}, {"y2", ShapeLength}}}},
        {"polyline", {Role::Shape, {{"points", nullptr}}}},
        {"polygon", {Role::Shape, {{"points", nullptr}}}},
        {"linearGradient",
         {Role::Gradient,
          {{"x1", GradientCoordinate},
           {"y1", GradientCoordinate},
           {"x2", GradientCoordinate},
           {"y2", GradientCoordinate},
           {"gradientUnits", Units},
           {"gradientTransform", TransformProperty},
           {"spreadMethod", Spread}}}},
        {"radialGradient",
         {Role::Gradient,
          {{"cx", GradientCoordinate},
           {"cy", GradientCoordinate},
           {"r", GradientCoordinate},
           {"fx", GradientCoordinate},
           {"fy", GradientCoordinate},
           {"fr", GradientCoordinate},
           {"gradientUnits", Units},
           {"gradientTransform", TransformProperty},
           {"spreadMethod", Spread}}}},
        {"stop", {Role::Stop, {{"offset", StopOffset}}}},
    };
    return kinds;
}

/// Elements that draw nothing, and are passed over with all they hold.
const Names kSilentElements = {"title", "desc", "metadata"};
/// Attributes that draw nothing: what an editor keeps for itself, or what only a style sheet, which a sprite never
/// has, would read.
const Names kSilentAttributes = {"version", "baseProfile", "class", "enable-background"};

/// A property that draws nothing as it is given: one of text, which a sprite never holds, one at its initial value, or
/// one of an editor's own.
bool DrawsNothing(std::string_view name, std::string_view value) {
    static const Names kText = {"font",
                                "font-family",
                                "font-size",
                                "font-style",
                                "font-weight",
                                "font-variant",
                                "font-stretch",
                                "line-height",
                                "letter-spacing",
                                "word-spacing",
                                "text-anchor",
                                "text-align",
                                "writing-mode",
                                "direction",
                                "text-decoration",
                                "text-indent",
                                "text-transform",
                                "white-space",
                                "baseline-shift",
                                "dominant-baseline",
                                "font-feature-settings",
                                "font-variant-ligatures",
                                "font-variant-caps",
                                "font-variant-numeric",
                                "font-variant-east-asian",
                                "font-variation-settings",
                                "color-interpolation",
                                "color-interpolation-filters",
                                "color-rendering",
                                "image-rendering",
                                "text-rendering",
                                "overflow",
                                "enable-background",
                                "solid-color",
                                "solid-opacity",
                                "stroke-dashoffset"};
    static const std::map<std::string, std::string, std::less<>> kInitial = {
        {"stroke-dasharray", "none"},
        {"marker", "none"},
        {"marker-start", "none"},
        {"marker-mid", "none"},
        {"marker-end", "none"},
        {"paint-order", "normal"},
        {"mix-blend-mode", "normal"},
        {"isolation", "auto"},
        {"filter", "none"},
        {"mask", "none"},
        {"clip-path", "none"},
        {"vector-effect", "none"},
        {"opacity", "1"},
        {"clip-rule", "nonzero"},
    };
    if (name.starts_with('-') || kText.contains(name)) return true;
    const auto initial = kInitial.find(name);
    return initial != kInitial.end() && Trim(value) == initial->second;
}

bool InSvg(const xmlNode& element) {
    return !element.ns || std::strcmp(reinterpret_cast<const char*>(element.ns->href), kSvgNamespace) == 0;
}

/// An element of SVG by its own name, with whatever prefix the file gave its namespace; another with its prefix.
std::string NameOf(const xmlNode& node) {
    const std::string name = reinterpret_cast<const char*>(node.name);
    if (!InSvg(node) && node.ns->prefix) {
        return fmt::format("{}:{}", reinterpret_cast<const char*>(node.ns->prefix), name);
    }
    return name;
}

std::string NameOf(const xmlAttr& attribute) {
    const std::string name = reinterpret_cast<const char*>(attribute.name);
    if (attribute.ns && attribute.ns->prefix) {
        return fmt::format("{}:{}", reinterpret_cast<const char*>(attribute.ns->prefix), name);
    }
    return name;
}

std::string ValueOf(const xmlAttr& attribute) {
    const std::unique_ptr<xmlChar, void (*)(void*)> value(xmlNodeListGetString(attribute.doc, attribute.children, 1),
                                                          xmlFree);
    return value ? reinterpret_cast<const char*>(value.get()) : "";
}

std::string_view Attribute(const xmlNode& element, const char* name) {
    for (const xmlAttr* attribute = element.properties; attribute; attribute = attribute->next) {
        if (!attribute->ns && std::strcmp(reinterpret_cast<const char*>(attribute->name), name) == 0) {
            return reinterpret_cast<const char*>(attribute->children && attribute->children->content
                                                     ? attribute->children->content
                                                     : reinterpret_cast<const xmlChar*>(""));
        }
    }
    return {};
}

using Gradients = std::map<std::string, const xmlNode*, std::less<>>;

/// The gradients of a file by their `id`, found before any paint refers to one.
void FindGradients(const xmlNode& element, Gradients& gradients) {
    for (const xmlNode* child = element.children; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE || !InSvg(*child)) continue;
        const std::string name = NameOf(*child);
        if (name == "linearGradient" || name == "radialGradient") {
            int stops = 0;
            for (const xmlNode* stop = child->children; stop; stop = stop->next) {
                stops += stop->type == XML_ELEMENT_NODE && NameOf(*stop) == "stop";
            }
            if (stops > Sprite::kMostStops) {
                throw Fault{fmt::format("it holds a gradient of more than {} stops, which a sprite may not",
                                        Sprite::kMostStops)};
            }
            const std::string id(Trim(Attribute(*child, "id")));
            if (!id.empty()) gradients.emplace(id, child);
        }
        FindGradients(*child, gradients);
    }
}

/// Where a gradient takes its stops and the attributes that it does not give from: `href`, or else `xlink:href`.
std::optional<std::string> LinkOf(const xmlNode& element) {
    std::optional<std::string> link;
    for (const xmlAttr* attribute = element.properties; attribute; attribute = attribute->next) {
        if (std::strcmp(reinterpret_cast<const char*>(attribute->name), "href") != 0) continue;
        if (!attribute->ns) return ValueOf(*attribute);
        if (std::strcmp(reinterpret_cast<const char*>(attribute->ns->href), kLinkNamespace) == 0) {
            link = ValueOf(*attribute);
        }
    }
    return link;
}

bool HasStops(const xmlNode& gradient) {
    for (const xmlNode* child = gradient.children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE && InSvg(*child) && NameOf(*child) == "stop") return true;
    }
    return false;
}

/// Checks each element of the tree against what a sprite may hold, writes it again, and weighs what it draws.
class Writer {
public:
    Writer(const xmlNode& root, Vec2 size) : mSize(size) { FindGradients(root, mGradients); }

    /// `paint` is what the elements around it give; `drawn` is false within `defs`.
    void Element(const xmlNode& element, int depth, Paint paint, bool drawn) {
        if (++mElements > Sprite::kMostElements) {
            throw Fault{fmt::format("it holds more than {} elements, which a sprite may not", Sprite::kMostElements)};
        }
        if (depth > Sprite::kDeepest) {
            throw Fault{fmt::format("it nests elements more than {} deep, which a sprite may not", Sprite::kDeepest)};
        }
        const std::string name = NameOf(element);
        const auto kind = InSvg(element) ? Kinds().find(name) : Kinds().end();
        if (kind == Kinds().end() || (name == "svg") != (depth == 1)) {
            throw Fault{fmt::format("it holds {} <{}>, which a sprite may not", Article(name), name)};
        }
        const Role role = kind->second.role;
        std::map<std::string, std::string, std::less<>> given = Given(element, name, kind->second);
        const xmlNode& stops = role == Role::Gradient ? Inherit(element, name, kind->second, given) : element;
        Outline outline;
        const Attributes written = WrittenAttributes(element, name, kind->second, given, outline);
        paint = Painted(paint, written);
        if (const auto transform = given.find("transform"); transform != given.end()) {
            paint.transform = paint.transform * TransformOf("transform", transform->second);
        }
        if (role == Role::Defs) drawn = false;
        if (role == Role::Root) paint.transform = RootTransform(element, given) * paint.transform;
        if (role == Role::Shape && drawn && !paint.hidden && !paint.undisplayed) {
            ShapeOutline(name, written, outline);
            const auto opacity =
                std::ranges::find(written, std::string("opacity"), &std::pair<std::string, std::string>::first);
            Weigh(name, outline, paint, opacity != written.end() && opacity->second != "1");
        }

        mSvg += "<" + name;
        if (role == Role::Root) {
            mSvg +=
                fmt::format(R"( xmlns="{}" width="{}" height="{}")", kSvgNamespace, Written(mSize.x), Written(mSize.y));
            if (!mViewBox.empty()) mSvg += fmt::format(R"( viewBox="{}")", mViewBox);
        }
        for (const auto& [attribute, value] : written) mSvg += fmt::format(R"( {}="{}")", attribute, value);
        mSvg += ">";
        Children(stops, depth, paint, drawn);
        mSvg += "</" + name + ">";
    }

    std::string TakeSvg() { return std::move(mSvg); }
    const Sprite::Weight& Weighs() const { return mWeight; }

private:
    /// The attributes of an element as the game writes them, with the outline of a path or a polyline read.
    Attributes WrittenAttributes(const xmlNode& element, std::string_view name, const Kind& kind,
                                 const std::map<std::string, std::string, std::less<>>& given, Outline& outline) {
        const Role role = kind.role;
        Attributes written;
        if (role == Role::Gradient) {
            if (const std::string id(Trim(Attribute(element, "id"))); mGradients.contains(id) && !mNamed.contains(id)) {
                written.emplace_back("id", mNamed.emplace(id, fmt::format("p{}", mNamed.size())).first->second);
            }
        }
        for (const auto& [attribute, property] : kind.attributes) {
            const auto value = given.find(attribute);
            if (value == given.end()) continue;
            if (attribute == "d") {
                written.emplace_back("d", PathOf(value->second, outline));
            } else if (attribute == "points") {
                written.emplace_back("points", PointsOf("points", value->second, outline, name == "polygon"));
            } else {
                written.emplace_back(attribute, property(attribute, value->second));
            }
        }
        const auto& properties = role == Role::Stop ? kStopPaint : kPaint;
        for (const auto& [property, read] : properties) {
            if (const auto value = given.find(property); value != given.end()) {
                written.emplace_back(property, read(property, value->second));
            }
        }
        if (role == Role::Shape) {
            if (const auto value = given.find("opacity"); value != given.end()) {
                written.emplace_back("opacity", OpacityProperty("opacity", value->second));
            }
        }
        for (auto& [attribute, value] : written) {
            if (value.starts_with("url(#")) value = Local(attribute, value);
        }

        return written;
    }

    void Children(const xmlNode& element, int depth, const Paint& paint, bool drawn) {
        for (const xmlNode* child = element.children; child; child = child->next) {
            switch (child->type) {
                case XML_ELEMENT_NODE:
                    if (!InSvg(*child) || kSilentElements.contains(NameOf(*child))) break;
                    Element(*child, depth + 1, paint, drawn);
                    break;
                case XML_TEXT_NODE:
                case XML_CDATA_SECTION_NODE:
                case XML_COMMENT_NODE: break;
                case XML_ENTITY_REF_NODE: throw Fault{"it refers to an entity, which a sprite may not"};
                case XML_PI_NODE: throw Fault{"it holds a processing instruction, which a sprite may not"};
                default:
                    throw Fault{fmt::format("it holds an XML node of kind {}, which a sprite may not",
                                            static_cast<int>(child->type))};
            }
        }
    }

    /// The element's attributes and the declarations of its `style`, which win, each as the file gives it.
    std::map<std::string, std::string, std::less<>> Given(const xmlNode& element, std::string_view name,
                                                          const Kind& kind) {
        const auto allowed = [&](std::string_view attribute) {
            const bool paints = kind.role == Role::Root || kind.role == Role::Group || kind.role == Role::Shape;
            return std::ranges::any_of(kind.attributes, [&](const auto& known) { return known.first == attribute; }) ||
                   (paints && kPaint.contains(attribute)) ||
                   (kind.role == Role::Stop && kStopPaint.contains(attribute)) ||
                   (kind.role == Role::Shape && kShapeOpacity.contains(attribute));
        };
        std::map<std::string, std::string, std::less<>> given;
        std::string style;
        for (const xmlAttr* attribute = element.properties; attribute; attribute = attribute->next) {
            const std::string attributeName = NameOf(*attribute);
            const bool linked =
                attribute->ns && std::strcmp(reinterpret_cast<const char*>(attribute->ns->href), kLinkNamespace) == 0;
            const bool link = attributeName == "href" || (linked && attributeName.ends_with(":href"));
            // A gradient's link is followed as it is written; an editor's own attributes, and `xml:space`, draw
            // nothing; any other link would.
            if ((link && kind.role == Role::Gradient) || (attribute->ns && !link)) continue;
            const std::string value = ValueOf(*attribute);
            const bool rootOnly =
                kind.role == Role::Root && (attributeName == "width" || attributeName == "height" ||
                                            attributeName == "viewBox" || attributeName == "data-slice");
            if (attributeName == "id" || rootOnly || kSilentAttributes.contains(attributeName) ||
                DrawsNothing(attributeName, value)) {
                continue;
            }
            if (attributeName == "style" && kind.role != Role::Defs && kind.role != Role::Gradient) {
                style = value;
                continue;
            }
            if (!attribute->ns && allowed(attributeName)) {
                given[attributeName] = value;
                continue;
            }
            throw Fault{fmt::format("it holds {} <{}> with {}=\"...\", which a sprite may not", Article(name), name,
                                    attributeName)};
        }
        for (const std::string_view declaration : Split(style, ";", EmptyParts::Drop)) {
            if (Trim(declaration).empty()) continue;
            const auto colon = declaration.find(':');
            const std::string_view property = Trim(declaration.substr(0, colon));
            const std::string_view value = colon == std::string_view::npos ? "" : Trim(declaration.substr(colon + 1));
            if (colon != std::string_view::npos && DrawsNothing(property, value)) continue;
            if (colon == std::string_view::npos || property == "transform" || !allowed(property) ||
                std::ranges::any_of(kind.attributes, [&](const auto& known) { return known.first == property; })) {
                throw Fault{fmt::format("the style of {} <{}> sets {}, which a sprite may not", Article(name), name,
                                        Shown(property))};
            }
            given[std::string(property)] = value;
        }
        return given;
    }

    /// Follows a gradient's link to the gradients of the file that it takes from, and takes from the nearest what it
    /// does not give itself: each attribute that it may have, and its stops, whose element it returns.
    const xmlNode& Inherit(const xmlNode& gradient, std::string_view name, const Kind& kind,
                           std::map<std::string, std::string, std::less<>>& given) {
        const xmlNode* stops = HasStops(gradient) ? &gradient : nullptr;
        std::vector<const xmlNode*> chain{&gradient};
        for (std::optional<std::string> link = LinkOf(gradient); link; link = LinkOf(*chain.back())) {
            const std::string_view target = Trim(*link);
            if (!target.starts_with('#')) {
                throw Fault{fmt::format("its <{}> refers to something outside it, which a sprite may not", name)};
            }
            const auto found = mGradients.find(target.substr(1));
            if (found == mGradients.end()) {
                throw Fault{
                    fmt::format("its <{}> refers to #{}, which is no gradient in it", name, Shown(target.substr(1)))};
            }
            if (std::ranges::find(chain, found->second) != chain.end()) {
                throw Fault{"its gradients refer to one another in a loop, which a sprite may not"};
            }
            if (static_cast<int>(chain.size()) > Sprite::kDeepestLinks) {
                throw Fault{fmt::format("its <{}> refers through more than {} gradients, which a sprite may not", name,
                                        Sprite::kDeepestLinks)};
            }
            const xmlNode& from = *found->second;
            chain.push_back(&from);
            const std::string fromName = NameOf(from);
            for (auto& [attribute, value] : Given(from, fromName, Kinds().at(fromName))) {
                // Only what this kind of gradient has: a radial one takes no x1 from a linear one.
                if (std::ranges::any_of(kind.attributes, [&](const auto& known) { return known.first == attribute; })) {
                    given.emplace(attribute, value);
                }
            }
            if (!stops && HasStops(from)) stops = &from;
        }
        return stops ? *stops : gradient;
    }

    /// A reference written with the name that the game gives the gradient.
    std::string Local(std::string_view attribute, std::string_view value) {
        const std::string id(value.substr(5, value.size() - 6));
        if (!mGradients.contains(id)) {
            throw Fault{fmt::format("its {} refers to #{}, which is no gradient in it", attribute, Shown(id))};
        }
        if (!mNamed.contains(id)) mNamed.emplace(id, fmt::format("p{}", mNamed.size()));
        return fmt::format("url(#{})", mNamed.at(id));
    }

    /// Whether a reference, as the game wrote it, is to a radial gradient.
    bool Radial(std::string_view reference) const {
        const std::string_view id = reference.substr(5, reference.size() - 6);
        const auto named = std::ranges::find_if(mNamed, [&](const auto& entry) { return entry.second == id; });
        return named != mNamed.end() && NameOf(*mGradients.at(named->first)) == "radialGradient";
    }

    Paint Painted(Paint paint, const std::vector<std::pair<std::string, std::string>>& written) const {
        for (const auto& [name, value] : written) {
            const auto kind = value == "none"              ? Paint::Kind::None
                              : !value.starts_with("url(") ? Paint::Kind::Colour
                              : Radial(value)              ? Paint::Kind::Radial
                                                           : Paint::Kind::Linear;
            if (name == "fill") paint.fill = kind;
            if (name == "stroke") paint.stroke = kind;
            if (name == "fill-opacity") paint.fillOpacity = NumberOf(name, value);
            if (name == "stroke-opacity") paint.strokeOpacity = NumberOf(name, value);
            if (name == "stroke-width") paint.strokeWidth = LengthOf(name, value);
            if (name == "stroke-linejoin") paint.roundJoins = value == "round";
            if (name == "visibility") paint.hidden = value != "visible";
            if (name == "display" && value == "none") paint.undisplayed = true;
        }
        return paint;
    }

    /// From the viewBox to the picture, in widths of the picture.
    Matrix RootTransform(const xmlNode& root, const std::map<std::string, std::string, std::less<>>& given) {
        const Matrix toPicture{1 / mSize.x, 0, 0, 1 / mSize.x, 0, 0};
        mViewport = {mSize.x, mSize.y};
        const std::string_view viewBox = Attribute(root, "viewBox");
        if (viewBox.empty()) return toPicture;
        const std::vector<double> box = Scanner("viewBox", viewBox).Numbers();
        if (box.size() != 4 || box[2] <= 0 || box[3] <= 0) {
            throw Unreadable("viewBox", viewBox, "four numbers that give a width and a height");
        }
        mViewBox = fmt::format("{} {} {} {}", Written(box[0]), Written(box[1]), Written(box[2]), Written(box[3]));
        mViewport = {box[2], box[3]};
        const auto align = given.find("preserveAspectRatio");
        const std::string aspect =
            align == given.end() ? "xMidYMid" : AspectRatio("preserveAspectRatio", align->second);
        double sx = mSize.x / box[2], sy = mSize.y / box[3];
        double ox = 0, oy = 0;
        if (!aspect.starts_with("none")) {
            sx = sy = aspect.ends_with("slice") ? std::max(sx, sy) : std::min(sx, sy);
            const auto offset = [](std::string_view where, double spare) {
                return where == "Mid" ? spare / 2 : where == "Max" ? spare : 0;
            };
            ox = offset(aspect.substr(1, 3), mSize.x - box[2] * sx);
            oy = offset(aspect.substr(5, 3), mSize.y - box[3] * sy);
        }
        return toPicture * Matrix{sx, 0, 0, sy, ox - box[0] * sx, oy - box[1] * sy};
    }

    void ShapeOutline(std::string_view name, const std::vector<std::pair<std::string, std::string>>& written,
                      Outline& outline) const {
        // A percentage is of the viewBox's width, its height, or for a radius of their mean.
        const auto number = [&](std::string_view attribute) {
            const auto found = std::ranges::find(written, attribute, &std::pair<std::string, std::string>::first);
            if (found == written.end()) return 0.0;
            const std::string_view value = found->second;
            if (!value.ends_with('%')) return NumberOf(attribute, value);
            const double across = attribute == "r" ? std::hypot(mViewport.x, mViewport.y) / std::numbers::sqrt2
                                  : attribute.find_first_of("xw") != std::string_view::npos ? mViewport.x
                                                                                            : mViewport.y;
            return NumberOf(attribute, value.substr(0, value.size() - 1)) / 100 * across;
        };
        if (name == "rect") {
            const double x = number("x"), y = number("y"), w = number("width"), h = number("height");
            if (w <= 0 || h <= 0) return;
            outline.Start({x, y});
            outline.To({x + w, y});
            outline.To({x + w, y + h});
            outline.To({x, y + h});
            outline.To({x, y});
            const double round = std::max(number("rx"), number("ry"));
            if (round > 0) {
                for (int corner = 0; corner < 4; ++corner) outline.curveSizes.push_back(round * 1.6);
            }
        } else if (name == "circle") {
            if (number("r") > 0) AddEllipse(outline, {number("cx"), number("cy")}, number("r"), number("r"));
        } else if (name == "ellipse") {
            if (number("rx") > 0 && number("ry") > 0) {
                AddEllipse(outline, {number("cx"), number("cy")}, number("rx"), number("ry"));
            }
        } else if (name == "line") {
            outline.Start({number("x1"), number("y1")});
            outline.To({number("x2"), number("y2")});
        }
    }

    /// Adds what the library pays to draw a shape: the pixels it paints, the edges it scans and where they cross.
    void Weigh(std::string_view name, const Outline& outline, const Paint& paint, bool layered) {
        if (outline.parts.empty()) return;
        const Matrix& m = paint.transform;
        const double stretch = m.Stretch();
        const double height = mSize.y / mSize.x;
        const double side = std::max(1.0, height);
        std::vector<Segment> segments;
        Point low{HUGE_VAL, HUGE_VAL}, high{-HUGE_VAL, -HUGE_VAL};
        for (const auto& part : outline.parts) {
            mPoints += static_cast<int>(part.size());
            for (std::size_t i = 0; i < part.size(); ++i) {
                const Point p = m(part[i]);
                low = {std::min(low.x, p.x), std::min(low.y, p.y)};
                high = {std::max(high.x, p.x), std::max(high.y, p.y)};
                if (i > 0) segments.push_back({m(part[i - 1]), p});
            }
        }
        if (mPoints > Sprite::kMostOutlinePoints) {
            throw Fault{fmt::format("its outlines hold more than {} points, which a sprite may not",
                                    Sprite::kMostOutlinePoints)};
        }
        const bool stroked = paint.stroke != Paint::Kind::None && paint.strokeWidth > 0;
        const bool filled = paint.fill != Paint::Kind::None && name != "line";
        if (!stroked && !filled) return;
        const double pen = stroked ? paint.strokeWidth * stretch : 0;
        if (pen > std::hypot(1.0, height)) {
            throw Fault{
                fmt::format("its <{}> is drawn with a pen wider than the picture's diagonal, which a sprite "
                            "may not",
                            name)};
        }
        // A miter reaches at most four times half the pen beyond its corner, as far as the library lets it.
        const double margin = stroked ? pen * 2 : 0;
        const double reach = Sprite::kFarthestReach * side;
        if (low.x - margin < -reach || low.y - margin < -reach || high.x + margin > 1 + reach ||
            high.y + margin > height + reach) {
            throw Fault{
                fmt::format("its <{}> reaches more than {} times the picture's size beyond it, which a "
                            "sprite may not",
                            name, Sprite::kFarthestReach)};
        }
        const auto area = [&](double grow) {
            const double w = std::min(high.x + grow, 1.0) - std::max(low.x - grow, 0.0);
            const double h = std::min(high.y + grow, height) - std::max(low.y - grow, 0.0);
            return std::max(w, 0.0) * std::max(h, 0.0);
        };
        const auto paintArea = [&](Paint::Kind kind, double opacity, double covered) {
            if (kind == Paint::Kind::Radial) {
                mWeight.radialArea += covered;
            } else if (kind == Paint::Kind::Linear) {
                mWeight.gradientArea += covered;
            } else if (opacity < 1 || layered) {
                mWeight.blendedArea += covered;
            } else {
                mWeight.plainArea += covered;
            }
        };
        const auto rows = [&](const Segment& s, double grow) {
            return std::max(std::min(s.High() + grow, height) - std::max(s.Low() - grow, 0.0), 0.0);
        };
        ++mWeight.shapes;
        mWeight.layers += layered;
        const double fillCrossings = Crossings(segments, mPairs);
        double bends = 0;
        for (const double size : outline.curveSizes) bends += std::sqrt(size * stretch);
        if (filled) {
            paintArea(paint.fill, paint.fillOpacity, area(0));
            for (const Segment& s : segments) mWeight.edgeRows += rows(s, 0);
            mWeight.edges += static_cast<int>(segments.size());
            mWeight.bends += bends;
            mWeight.crossings += fillCrossings;
        }
        if (stroked) {
            paintArea(paint.stroke, paint.strokeOpacity, area(pen / 2));
            for (const Segment& s : segments) mWeight.edgeRows += 2 * rows(s, pen / 2) + std::min(pen, height);
            mWeight.edges += 3 * static_cast<int>(segments.size());
            mWeight.bends += 2 * bends + (paint.roundJoins ? outline.joins * std::sqrt(pen) : 0);
            mWeight.penCrossings += fillCrossings;
        }
    }

    Vec2 mSize;
    Point mViewport;  ///< The viewBox's width and height, to which a percentage refers.
    std::string mViewBox;
    Gradients mGradients;
    std::map<std::string, std::string, std::less<>> mNamed;
    std::string mSvg;
    Sprite::Weight mWeight;
    int mElements = 0;
    int mPoints = 0;
    double mPairs = 0;
};

/// The blank-separated numbers of one of the root's attributes; none when it is absent.
std::vector<float> Numbers(const xmlNode& root, const char* attribute) {
    const xmlAttr* found = xmlHasNsProp(&root, reinterpret_cast<const xmlChar*>(attribute), nullptr);
    if (!found) return {};
    std::vector<float> numbers;
    for (const double number : Scanner(attribute, ValueOf(*found)).Numbers())
        numbers.push_back(static_cast<float>(number));
    return numbers;
}

struct Reading {
    Vec2 size = kBlankSize;
    Vec4 slice{};
    std::string svg;
    Sprite::Weight weight;
};

/// Throws a `Fault` for what may not be drawn; `reading` keeps the size when it was read before.
void Read(std::string_view svg, Reading& reading) {
    if (svg.size() > Sprite::kMostBytes) {
        throw Fault{fmt::format("it is {} bytes long, and a sprite is at most {}", svg.size(), Sprite::kMostBytes)};
    }
    if (svg.starts_with("\xFF\xFE") || svg.starts_with("\xFE\xFF")) throw Fault{"it is UTF-16, and a sprite is UTF-8"};
    // As in UTF-16 without its mark, where every other byte of plain text is zero.
    if (svg.find('\0') != std::string_view::npos) throw Fault{"it holds a zero byte, so it is not UTF-8 text"};
    // No entity is replaced and no document type is loaded, from the network or anywhere.
    xmlInitParser();
    const std::unique_ptr<xmlParserCtxt, void (*)(xmlParserCtxtPtr)> parser(xmlNewParserCtxt(), xmlFreeParserCtxt);
    if (!parser) throw Fault{"there is no memory to read it"};
    const std::unique_ptr<xmlDoc, void (*)(xmlDocPtr)> document(
        xmlCtxtReadMemory(parser.get(), svg.data(), static_cast<int>(svg.size()), nullptr, nullptr,
                          XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
        xmlFreeDoc);
    if (const xmlError* error = xmlCtxtGetLastError(parser.get());
        !document || (error && error->level >= XML_ERR_ERROR)) {
        std::string message = error && error->message ? std::string(Trim(error->message)) : "";
        std::ranges::replace(message, '\n', ' ');
        throw Fault{fmt::format("it is not well-formed XML at line {}: {}", error ? error->line : 0,
                                message.empty() ? "no reason given" : message)};
    }
    if (document->encoding && !EqualIgnoringCase(reinterpret_cast<const char*>(document->encoding), "UTF-8")) {
        throw Fault{
            fmt::format("it is in {}, and a sprite is UTF-8", reinterpret_cast<const char*>(document->encoding))};
    }
    // Before any value is read, as one could refer to an entity.
    if (const xmlDtd* type = document->intSubset; type && type->children) {
        for (const xmlNode* declaration = type->children; declaration; declaration = declaration->next) {
            if (declaration->type == XML_ENTITY_DECL) throw Fault{"it declares an entity"};
        }
        throw Fault{"it declares markup in its document type, which a sprite may not"};
    }
    const xmlNode* root = nullptr;
    for (const xmlNode* node = document->children; node; node = node->next) {
        if (node->type == XML_ELEMENT_NODE) root = node;
    }
    if (!root || NameOf(*root) != "svg" || !InSvg(*root)) throw Fault{"its root is not an <svg> element"};

    const auto side = [&](const char* name) {
        const std::string_view value = Attribute(*root, name);
        const double length = value.empty() ? 0 : LengthOf(name, value);
        if (!(length >= 1 && length <= Sprite::kLargestSide)) {
            throw Fault{
                fmt::format("the <svg> element needs a width and a height, each from 1 to {}", Sprite::kLargestSide)};
        }
        return static_cast<float>(length);
    };
    try {
        reading.size = {side("width"), side("height")};
    } catch (const Fault&) {
        throw Fault{
            fmt::format("the <svg> element needs a width and a height, each from 1 to {}", Sprite::kLargestSide)};
    }
    for (const xmlNode* node = document->children; node; node = node->next) {
        if (node->type == XML_PI_NODE) throw Fault{"it holds a processing instruction, which a sprite may not"};
    }
    auto slice = Numbers(*root, "data-slice");
    if (slice.empty()) slice.resize(4);
    if (slice.size() != 4) throw Fault{"data-slice needs four numbers"};
    Writer writer(*root, reading.size);
    writer.Element(*root, 1, Paint{}, true);
    reading.svg = writer.TakeSvg();
    reading.weight = writer.Weighs();
    reading.slice = {slice[0], slice[1], slice[2], slice[3]};
}

}  // namespace

Sprite Sprite::Read(std::string path, std::string_view text) {
    Reading reading;
    try {
        engine::Read(text, reading);
    } catch (const Fault& fault) {
        return {.path = std::move(path), .size = reading.size, .fault = fault.reason};
    }
    return {.path = std::move(path),
            .size = reading.size,
            .slice = reading.slice,
            .drawing = std::shared_ptr<const Drawing>(new Drawing(std::move(reading.svg), reading.weight))};
}

Asset<Sprite> Sprite::Load(const ResourceFile& file) {
    auto sprite = std::make_shared<Sprite>(Read(file.path, file.bytes));
    if (!sprite->fault.empty()) Log::Error("{} cannot be drawn: {}", file.fileName, sprite->fault);
    return sprite;
}

}  // namespace engine
