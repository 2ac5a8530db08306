#pragma once

namespace snackvolt {

/// The loading indicator that covers a request, as the REST client reaches it: Port<RequestIndicator>.
class RequestIndicator {
public:
    /// The request has failed, so no answer will come to hide the indicator.
    virtual void HideAfterFailure() = 0;

protected:
    ~RequestIndicator() = default;
};

}  // namespace snackvolt
