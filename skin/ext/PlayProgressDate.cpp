/*
 * Converts between 64-bit seconds and local calendar dates through localtime_r and mktime. The
 * two-argument FromTime gets both the date and the time of day from one conversion, and
 * SecondsOfDay and SecondsFromDay are built on it. TimeAtSecondsOfDay is the inverse of
 * SecondsFromDay: it hands mktime clock fields and lets mktime normalise them.
 */
#include "skin/ext/PlayProgressDate.h"

#include "base/sf_date_time.h"

#include <algorithm>
#include <ctime>

namespace {

bool LocalTime(std::int64_t t, std::tm* out)
{
    if (t < 0)
        return false;
    const std::time_t tt = static_cast<std::time_t>(t);
    return localtime_r(&tt, out) != nullptr;
}

}  // namespace

using SF_SOFT_BASE::SFDaysFromCivil;

PlayProgressDate PlayProgressDate::FromTime(std::int64_t t)
{
    int seconds = 0;
    return FromTime(t, &seconds);
}

PlayProgressDate PlayProgressDate::FromTime(std::int64_t t, int* pSecondsOfDay)
{
    std::tm tm{};
    PlayProgressDate date;
    *pSecondsOfDay = 0;
    // On failure the date keeps its default of 1970-01-01 and the seconds stay 0.
    if (!LocalTime(t, &tm))
        return date;
    date.nYear = tm.tm_year + 1900;
    date.nMonth = tm.tm_mon + 1;
    date.nDay = tm.tm_mday;
    *pSecondsOfDay = tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec;
    return date;
}

std::int64_t PlayProgressDate::DayStart() const { return ::DayStart(nYear, nMonth, nDay); }

int SecondsOfDay(std::int64_t t)
{
    int seconds = 0;
    PlayProgressDate::FromTime(t, &seconds);
    return seconds;
}

std::int64_t DayStart(int year, int month, int day)
{
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    // -1 lets mktime decide daylight saving for that midnight.
    tm.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&tm));
}

std::int64_t SecondsFromDay(std::int64_t t, const PlayProgressDate& day)
{
    int seconds = 0;
    const PlayProgressDate date = PlayProgressDate::FromTime(t, &seconds);
    // Example: if t is local 2024-03-02 01:00 and day is 2024-03-01, days is 1, so the result is
    // 86400 + 3600 = 90000.
    const std::int64_t days = SFDaysFromCivil(date.nYear, date.nMonth, date.nDay) -
                              SFDaysFromCivil(day.nYear, day.nMonth, day.nDay);
    return days * 86400 + seconds;
}

std::int64_t TimeAtSecondsOfDay(const PlayProgressDate& day, std::int64_t seconds)
{
    // Whole days first, so that the seconds handed to the conversion stay small.
    constexpr std::int64_t kFarDays = 10000000;  // far beyond any 32-bit time
    // Floor division: seconds -1 gives -((1 + 86399) / 86400) = -1 day, and ofDay becomes 86399,
    // which is 23:59:59 of the day before. The clamp keeps nDay + wholeDays within int.
    const std::int64_t wholeDays = std::clamp<std::int64_t>(
        seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400), -kFarDays, kFarDays);
    std::tm tm{};
    tm.tm_year = day.nYear - 1900;
    tm.tm_mon = day.nMonth - 1;
    // mktime rolls an overflowing day into the next month, so January 32 reads as February 1.
    tm.tm_mday = static_cast<int>(day.nDay + wholeDays);
    // The clock's fields given as such: the zone's daylight saving is decided for that hour,
    // not for the midnight the seconds would count from.
    const int ofDay = static_cast<int>(seconds - wholeDays * 86400);
    tm.tm_hour = ofDay / 3600;
    tm.tm_min = ofDay % 3600 / 60;
    tm.tm_sec = ofDay % 60;
    tm.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&tm));
}
