/*
 * Converts between UTC instants and ISO 8601 texts, and wraps both for JSON, where a missing time
 * is null. Parse moves a cursor once through the text, from the date over the optional time and
 * fraction to the offset, and brings the result to UTC. Both directions calculate in ticks, and
 * Parse limits the result to the clock's range before it converts to the clock's own unit.
 */
#include "Match/Wire/WireDateTime.h"

#include "Runtime/Errors.h"
#include "Runtime/JsonFull.h"

#include <cctype>
#include <chrono>
#include <fmt/format.h>

namespace Kavelo::WireDateTime {

namespace {

using namespace std::chrono;

/// Ticks of a tenth of a microsecond: the finest fraction that records carry.
using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;

// A cursor over the text: At is the next unread character. Text is only a view, so the string
// behind it must outlive the reader.
struct Reader {
    std::string_view Text;
    size_t At = 0;

    [[noreturn]] void Fail() const
    {
        throw FormatException("\"" + std::string(Text) + "\" is not an ISO 8601 date-time");
    }
    bool AtEnd() const { return At >= Text.size(); }
    // Gives '\0' at the end, so callers can compare without testing for the end first.
    char Peek() const { return AtEnd() ? '\0' : Text[At]; }
    // Takes exactly this many digits and fails on fewer: where two are due, "07" gives 7 but "7"
    // at the end of the text fails.
    int Digits(int count)
    {
        int value = 0;
        for (int i = 0; i < count; ++i) {
            if (AtEnd() || !std::isdigit(static_cast<unsigned char>(Text[At])))
                Fail();
            value = value * 10 + (Text[At++] - '0');
        }
        return value;
    }
    void Expect(char c)
    {
        if (Peek() != c)
            Fail();
        ++At;
    }
};

} // namespace

std::string Format(UtcTime time)
{
    const auto ticks = floor<Ticks>(time);
    // Rounding down rather than towards zero keeps the time of day positive before 1970: one
    // second before the epoch is the previous day at 23:59:59.
    const auto day = floor<days>(ticks);
    const year_month_day date {day};
    const hh_mm_ss<Ticks> clock {ticks - day};
    auto text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", int(date.year()), unsigned(date.month()),
        unsigned(date.day()), clock.hours().count(), clock.minutes().count(), clock.seconds().count());
    if (const auto fraction = clock.subseconds().count(); fraction != 0) {
        // The zeros in front must be there before those at the end go: 1,200 ticks become
        // "0001200" and then "00012".
        auto digits = fmt::format("{:07}", fraction);
        digits.erase(digits.find_last_not_of('0') + 1);
        text += "." + digits;
    }
    return text + "Z";
}

UtcTime Parse(std::string_view text)
{
    Reader reader {text};
    const int yearValue = reader.Digits(4);
    reader.Expect('-');
    const int monthValue = reader.Digits(2);
    reader.Expect('-');
    const int dayValue = reader.Digits(2);
    const year_month_day date {year(yearValue), month(unsigned(monthValue)), day(unsigned(dayValue))};
    // Catches days that the month does not have, such as 30 February.
    if (!date.ok())
        reader.Fail();
    // A date alone stands for midnight UTC.
    Ticks timeOfDay {0};
    if (!reader.AtEnd()) {
        if (reader.Peek() != 'T' && reader.Peek() != 't' && reader.Peek() != ' ')
            reader.Fail();
        ++reader.At;
        const int hour = reader.Digits(2);
        reader.Expect(':');
        const int minute = reader.Digits(2);
        int second = 0;
        if (reader.Peek() == ':') {
            ++reader.At;
            second = reader.Digits(2);
        }
        // The hour 24 and a leap second written as 60 are refused.
        if (hour > 23 || minute > 59 || second > 59)
            reader.Fail();
        timeOfDay = hours(hour) + minutes(minute) + seconds(second);
        if (reader.Peek() == '.' || reader.Peek() == ',') {
            ++reader.At;
            // The first digit counts tenths of a second, 1,000,000 ticks each: ".25" gives
            // 2,000,000 + 500,000 = 2,500,000 ticks.
            std::int64_t scale = 1'000'000;
            std::int64_t fraction = 0;
            int count = 0;
            while (std::isdigit(static_cast<unsigned char>(reader.Peek()))) {
                // Digits finer than a tick are dropped, as the server's own clock has no more.
                if (count++ < 7) {
                    fraction += (reader.Peek() - '0') * scale;
                    scale /= 10;
                }
                ++reader.At;
            }
            if (count == 0)
                reader.Fail();
            timeOfDay += Ticks(fraction);
        }
        // A time without "Z" or an offset is taken as UTC.
        if (reader.Peek() == 'Z' || reader.Peek() == 'z') {
            ++reader.At;
        } else if (reader.Peek() == '+' || reader.Peek() == '-') {
            const int sign = reader.Peek() == '+' ? 1 : -1;
            ++reader.At;
            const int offsetHours = reader.Digits(2);
            if (reader.Peek() == ':')
                ++reader.At;
            // "+02:00", "+0200" and "+02" all give the same offset.
            const int offsetMinutes = reader.AtEnd() ? 0 : reader.Digits(2);
            if (offsetHours > 23 || offsetMinutes > 59)
                reader.Fail();
            // The offset is subtracted to reach UTC. The result may leave the day: "01:00+02:00"
            // gives minus one hour, which the sum with the date turns into 23:00 of the day
            // before.
            timeOfDay -= sign * (hours(offsetHours) + minutes(offsetMinutes));
        }
    }
    if (!reader.AtEnd())
        reader.Fail();
    // The device clock spans the years 1678 to 2262. A server's stand-in for "no time", such as
    // "0001-01-01T00:00:00", reads as the epoch rather than failing the whole record, and stays far
    // enough from the clock's limits that timers can subtract it from now.
    const Ticks sinceEpoch = duration_cast<Ticks>(sys_days(date).time_since_epoch()) + timeOfDay;
    // Compared in ticks, since converting a far date to the clock's unit first could overflow.
    if (sinceEpoch <= duration_cast<Ticks>(UtcTime::min().time_since_epoch()))
        return UtcTime {};
    if (sinceEpoch >= duration_cast<Ticks>(UtcTime::max().time_since_epoch()))
        return UtcTime::max();
    return UtcTime(duration_cast<UtcTime::duration>(sinceEpoch));
}

Json ToJson(const Option<UtcTime>& time)
{
    return time.Select([] { return Json(nullptr); }, [](UtcTime value) { return Json(Format(value)); });
}

Option<UtcTime> FromJson(const Json& object, const char* key)
{
    auto found = object.find(key);
    if (found == object.end() || found->is_null())
        return Nothing();
    if (!found->is_string())
        throw FormatException(std::string("\"") + key + "\" is not a date-time text");
    // An empty text does not count as a missing time: Parse fails at its first digit.
    return Parse(found->get_ref<const std::string&>());
}

} // namespace Kavelo::WireDateTime
