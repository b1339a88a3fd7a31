// A small local date-time record and its conversions to and from seconds.
#pragma once

#include "base/compat/sf_wintypes.h"

#include <cstdint>

namespace SF_SOFT_BASE {

// Date and time in local time: year (full), month 1-12, day, hour, minute, second.
struct SFDateTime
{
    int nYear;
    int nMonth;
    int nDay;
    int nHour;
    int nMinute;
    int nSecond;
};

void SFDateTimeClear(SFDateTime& dt);
void SFDateTimeSet(SFDateTime& dt, int year, int month, int day, int hour, int minute, int second);
void SFDateTimeFromSeconds(SFDateTime& dt, DWORD seconds);
void SFDateTimeNow(SFDateTime& dt);
DWORD SFDateTimeToSeconds(const SFDateTime& dt);
DWORD SFDateTimeToSeconds(int year, int month, int day, int hour, int minute, int second);

// Days since 1970-01-01 of a day of the proleptic Gregorian calendar (month 1-12), negative
// before it; no time zone is involved.
std::int64_t SFDaysFromCivil(std::int64_t year, int month, int day);

}  // namespace SF_SOFT_BASE
