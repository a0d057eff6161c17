#pragma once
// Stand-in for the phone store's in-app review: a client that requests a review flow (the
// information a launch needs) and launches it. Both answer through an operation that is done
// after a while of game time, with or without an error; a launch also reports whether the review
// sheet was shown. While a launch runs a plain card stands for the store's sheet.
//
// Scripted by <data-dir>/platform/review.json, read at each call:
//   request_error (text: the request fails with it), request_seconds (default 0.1),
//   launch_error (text: the launch fails with it), launch_success (default true),
//   launch_seconds (default 1.0).
// Each call is recorded in <data-dir>/sinks/review.jsonl: "CreateClient", "RequestReviewFlow"
// ("error" when it will fail), "LaunchReviewFlow" ("error", "success"). Main thread only.
#include <memory>
#include <string>
#include <string_view>

namespace Platform::Review {

class ReviewOperation {
public:
    ReviewOperation(double doneAt, std::string error, bool success)
        : _doneAt(doneAt), _error(std::move(error)), _success(success) {}
    bool IsDone() const;
    // Both read once the operation is done.
    const std::string& Error() const { return _error; }
    bool HasError() const { return !_error.empty(); }
    bool IsSuccessful() const { return _success && _error.empty(); }

private:
    double _doneAt;
    std::string _error;
    bool _success;
};

// What a finished request hands to a launch.
struct ReviewInfo {};

class StoreReviewClient {
public:
    static constexpr std::string_view Vendor = "review";
    static constexpr std::string_view ScriptFileName = "platform/review.json";

    StoreReviewClient();
    std::shared_ptr<ReviewOperation> RequestReviewFlow();
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info);
};

}  // namespace Platform::Review
