#include "persistence/SyncDecision.h"

namespace Brindlecove::Persistence {

SyncPlan Decide(const SyncFacts& facts) {
    SyncPlan plan;
    // Whether taking the cloud's records over would lose something that this device earned.
    bool wouldLose = false;
    for (const auto& [type, record] : facts.records) {
        LocalRecord local = record.local;
        // What the base holds is this device's own last progress, and more than the defaults.
        if (local == LocalRecord::Anew && record.inBase) {
            plan.takeBack.insert(type);
            local = LocalRecord::Unchanged;
        }
        // A record that the cloud lacks stays as it is when the cloud's are taken over.
        wouldLose |= local == LocalRecord::Played && record.inCloud && !record.sameAsCloud;
    }
    if (!facts.cloud) return plan;

    switch (*facts.cloud) {
        case CloudCopy::Damaged: plan.verdict = Verdict::Ask; break;
        case CloudCopy::Missing:
        case CloudCopy::Agreed:
        case CloudCopy::Sent:
        case CloudCopy::Earlier: plan.verdict = Verdict::Keep; break;
        case CloudCopy::Changed: plan.verdict = wouldLose ? Verdict::Ask : Verdict::Adopt; break;
    }
    return plan;
}

}  // namespace Brindlecove::Persistence
