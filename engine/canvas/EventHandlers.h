// The interfaces a component implements to hear events; the event system sends each to the first
// object, from the one under the pointer upwards, that has an enabled handler of its kind.
#pragma once

#include "engine/canvas/PointerEventData.h"

namespace engine {

// Gives each UI event an interface with a single method, generated by one macro over a shared
// base. A component inherits the interfaces for the events it wants, and the ExecuteEvents
// templates find them by dynamic_cast, so nothing has to be registered. Pointer, drag and scroll
// events carry PointerEventData, while selection, submit and cancel events carry plain
// BaseEventData.
class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};

// The base is inherited virtually so that a component with several handlers, as Dropdown has for
// click, submit and cancel, holds one IEventSystemHandler and converts to it without ambiguity.
#define ENGINE_EVENT_HANDLER(Name, Method, Data)                                                             \
    class Name : public virtual IEventSystemHandler {                                                        \
    public:                                                                                                  \
        virtual void Method(Data& eventData) = 0;                                                            \
    };

ENGINE_EVENT_HANDLER(IPointerEnterHandler, OnPointerEnter, PointerEventData)
ENGINE_EVENT_HANDLER(IPointerExitHandler, OnPointerExit, PointerEventData)
ENGINE_EVENT_HANDLER(IPointerDownHandler, OnPointerDown, PointerEventData)
ENGINE_EVENT_HANDLER(IPointerUpHandler, OnPointerUp, PointerEventData)
ENGINE_EVENT_HANDLER(IPointerClickHandler, OnPointerClick, PointerEventData)
ENGINE_EVENT_HANDLER(IInitializePotentialDragHandler, OnInitializePotentialDrag, PointerEventData)
ENGINE_EVENT_HANDLER(IBeginDragHandler, OnBeginDrag, PointerEventData)
ENGINE_EVENT_HANDLER(IDragHandler, OnDrag, PointerEventData)
ENGINE_EVENT_HANDLER(IEndDragHandler, OnEndDrag, PointerEventData)
ENGINE_EVENT_HANDLER(IDropHandler, OnDrop, PointerEventData)
ENGINE_EVENT_HANDLER(IScrollHandler, OnScroll, PointerEventData)
ENGINE_EVENT_HANDLER(ISelectHandler, OnSelect, BaseEventData)
ENGINE_EVENT_HANDLER(IDeselectHandler, OnDeselect, BaseEventData)
ENGINE_EVENT_HANDLER(IUpdateSelectedHandler, OnUpdateSelected, BaseEventData)
ENGINE_EVENT_HANDLER(ISubmitHandler, OnSubmit, BaseEventData)
ENGINE_EVENT_HANDLER(ICancelHandler, OnCancel, BaseEventData)

#undef ENGINE_EVENT_HANDLER

} // namespace engine
