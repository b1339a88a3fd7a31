/*
 * Converts between a local calendar record and 32-bit counts of seconds through the C library's
 * localtime_r and mktime, and counts days of the proleptic Gregorian calendar with no time zone.
 * FromTime serves both readers; the two seconds writers share ToSeconds, one of them checking its
 * fields first.
 */
#include "base/sf_date_time.h"

#include <cstring>
#include <ctime>

namespace SF_SOFT_BASE {

namespace {

void FromTime(SFDateTime& dt, std::time_t t)
{
    std::tm tm;
    // A time that localtime_r cannot convert leaves the record all zeros.
    if (!::localtime_r(&t, &tm)) {
        SFDateTimeClear(dt);
        return;
    }
    dt.nYear = tm.tm_year + 1900;
    dt.nMonth = tm.tm_mon + 1;
    dt.nDay = tm.tm_mday;
    dt.nHour = tm.tm_hour;
    dt.nMinute = tm.tm_min;
    dt.nSecond = tm.tm_sec;
}

DWORD ToSeconds(int year, int month, int day, int hour, int minute, int second)
{
    std::tm tm;
    std::memset(&tm, 0, sizeof(tm));
    // Computed in 64 bits so a wild year cannot overflow; the year offset is clamped
    // to 137 (2037), the last year a 32-bit count of seconds fully holds.
    long long yearOffset = static_cast<long long>(year) - 1900;
    if (yearOffset > 137)
        yearOffset = 137;
    if (yearOffset < -100000)
        yearOffset = -100000;
    tm.tm_year = static_cast<int>(yearOffset);
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    // -1 lets mktime decide on daylight saving; mktime also normalizes out-of-range fields, so day
    // 0 becomes the previous month's last day.
    tm.tm_isdst = -1;
    const std::time_t t = std::mktime(&tm);
    // A failed conversion (-1) or a time before 1970 gives 0.
    if (t < 0)
        return 0;
    return static_cast<DWORD>(static_cast<unsigned long long>(t) & 0xFFFFFFFFull);
}

}  // namespace

void SFDateTimeClear(SFDateTime& dt)
{
    dt.nYear = dt.nMonth = dt.nDay = dt.nHour = dt.nMinute = dt.nSecond = 0;
}

void SFDateTimeSet(SFDateTime& dt, int year, int month, int day, int hour, int minute, int second)
{
    dt.nYear = year;
    dt.nMonth = month;
    dt.nDay = day;
    dt.nHour = hour;
    dt.nMinute = minute;
    dt.nSecond = second;
}

void SFDateTimeFromSeconds(SFDateTime& dt, DWORD seconds) { FromTime(dt, static_cast<std::time_t>(seconds)); }

void SFDateTimeNow(SFDateTime& dt) { FromTime(dt, std::time(nullptr)); }

DWORD SFDateTimeToSeconds(const SFDateTime& dt)
{
    return ToSeconds(dt.nYear, dt.nMonth, dt.nDay, dt.nHour, dt.nMinute, dt.nSecond);
}

DWORD SFDateTimeToSeconds(int year, int month, int day, int hour, int minute, int second)
{
    // Years 1900..3000 only: for a year below 1900 the unsigned difference is past 1100.
    if (static_cast<unsigned int>(year) - 1900u > 1100u)
        return 0;
    if (month < 1 || month > 12)
        return 0;
    if (day < 0 || hour < 0 || minute < 0 || second < 0)
        return 0;
    return ToSeconds(year, month, day, hour, minute, second);
}

std::int64_t SFDaysFromCivil(std::int64_t year, int month, int day)
{
    // Counted in eras of 400 years (146,097 days), from years that begin in March.
    const std::int64_t y = year - (month <= 2);
    // Floor division for negative years: y = -1 gives era -1, not 0.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // Counted from March 1: March is day 0, January 1 is day 306.
    const std::int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01: y 1969, era 4, yoe 369, doy 306, doe 135080, and 4*146097 + 135080 - 719468
    // = 0.
    return era * 146097 + doe - 719468;
}

}  // namespace SF_SOFT_BASE
