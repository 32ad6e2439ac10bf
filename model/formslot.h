#pragma once

#include "model/dispatcher.h"
#include "model/windowsystem.h"

#include <functional>
#include <memory>

namespace trelvane {

// Gives a secondary window its lifetime: created hidden on first touch, with its Load handling;
// destroyed when closed (after the current event), and created anew from its design values by
// the next touch.
template <typename T> class FormSlot {
public:
    using Factory = std::function<std::unique_ptr<T>()>;
    explicit FormSlot(Factory factory) : m_factory(std::move(factory)) {}
    ~FormSlot() { destroyNow(); }
    FormSlot(const FormSlot&) = delete;
    FormSlot& operator=(const FormSlot&) = delete;

    // Touching the form: creates and loads it when it does not exist.
    T& operator*() { return get(); }
    T* operator->() { return &get(); }
    T& get() {
        if (!m_form) {
            m_form = m_factory();
            T* raw = m_form.get();
            raw->setClosedCallback([this, raw] { release(raw); });
            raw->windowSystem().formCreated(*raw);
            raw->load();
        }
        return *m_form;
    }
    // Whether the form exists now; does not create it.
    bool isLoaded() const { return m_form != nullptr; }
    T* ifLoaded() const { return m_form.get(); }

private:
    void release(T* raw) {
        if (m_form.get() != raw) {
            return;
        }
        std::shared_ptr<T> doomed(m_form.release());
        doomed->windowSystem().formDestroyed(*doomed);
        deferDeletion([doomed] {});
    }
    void destroyNow() {
        if (m_form) {
            m_form->windowSystem().formDestroyed(*m_form);
            m_form.reset();
        }
    }
    Factory m_factory;
    std::unique_ptr<T> m_form;
};

} // namespace trelvane
