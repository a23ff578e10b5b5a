// The supports' stations for the lookups of one call.
//
// A lookup of a support by station must give what a scan of the supports in
// order gives, for any stations: on stations that may decrease that answer
// depends on every station before it, so no lookup can be exact without
// reading them all. What can be shared is the reading: a whole-bridge
// member (a bridge seat, a girder top, a node list) makes dozens of lookups,
// and reading the stations once for all of them, with one check that they do
// not decrease, lets each lookup search by halves and find the scan's
// answer. Stations that decrease (or are not numbers, or a support that is
// missing) send every lookup of the call back to the scan.
//
// A CallStations on the stack of a member makes the lookups of that call
// (and of the members it calls on the same project, on this thread) share
// one reading; an inner one finds the outer one and adds nothing. Nothing
// outlives the outermost call: hosts write the records directly and the next
// call must see what they wrote.
#pragma once

#include <vector>

#include "model/KorvaneData.h"

class CKorvaneData::CallStations {
public:
    explicit CallStations(const CKorvaneData& data);
    ~CallStations();
    CallStations(const CallStations&) = delete;
    CallStations& operator=(const CallStations&) = delete;

    // The stations of the active call of data, read on the first request;
    // NULL without such a call or when the lookups must scan.
    static const CallStations* For(const CKorvaneData& data);

    // GetNumJijumBySta and GetNumJijumByNearest(sta, 0) for stations that do
    // not decrease.
    long FirstAtOrAfter(double sta) const;
    long Nearest(double sta) const;

private:
    bool Read() const;

    // The calls active on this thread, innermost first.
    static thread_local const CallStations* s_pInnermost;
    const CKorvaneData& m_data;
    const CallStations* m_pOuter;
    mutable bool m_bRead = false, m_bSorted = false;
    mutable std::vector<double> m_sta;
};
