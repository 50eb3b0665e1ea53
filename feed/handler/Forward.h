// Declarations of the store's interfaces. IFeedHandler<> and IWindow<> (T = void) are the untyped
// interfaces; IFeedHandler<T> and IWindow<T> add the topic's state class.
#pragma once

namespace FeedHandler {

template <class T = void> class IFeedHandler;
template <class T = void> class IWindow;
template <class T> class FeedHandler;
template <class T> struct ITimestampedData;
class FeedStore;

} // namespace FeedHandler
