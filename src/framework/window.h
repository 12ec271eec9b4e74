#pragma once
// Windows: a registry of a window's controls by name (and set index), and
// the implicit instance through which a window class is reached.

#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace fw {

class ControlRegistry {
public:
    // Registers w under its name; a set member also under its index. The
    // widget's objectName becomes "Name" or "Name(index)".
    void Register(QWidget* w, const QString& name);
    void Register(QWidget* w, const QString& set, std::int64_t index);

    // The control, or a failure (std::out_of_range) when there is none.
    template <class T>
    T* Get(const QString& name) const
    {
        return cast<T>(controls_.value(name), name);
    }
    template <class T>
    T* Member(const QString& set, std::int64_t index) const
    {
        return cast<T>(controls_.value(key(set, index)), key(set, index));
    }

    int Count() const { return int(controls_.size()); }

private:
    static QString key(const QString& set, std::int64_t index)
    {
        return set + u'(' + QString::number(index) + u')';
    }
    template <class T>
    static T* cast(QWidget* w, const QString& name)
    {
        T* t = qobject_cast<T*>(w);
        if (!t) throw std::out_of_range("Steuerelement " + name.toStdString() + " gibt es nicht");
        return t;
    }
    QHash<QString, QPointer<QWidget>> controls_;
};

// At most one window of class T at a time: Get() finds the open one or
// builds a new one. A closed window is never found again, even before Qt has
// deleted it: a dialog is forgotten when it finishes, and any other window
// calls Forget(this) when it closes.
template <class T>
class ImplicitInstance {
public:
    static T* Get()
    {
        if (!instance_) {
            T* w = new T;
            instance_ = w;
            if constexpr (std::is_base_of_v<QDialog, T>)
                QObject::connect(w, &QDialog::finished, w, [w] { Forget(w); });
            w->Open();
        }
        return instance_;
    }
    // The open window, or nullptr.
    static T* Find() { return instance_; }
    static void Forget(T* w)
    {
        if (instance_ == w) instance_ = nullptr;
    }

private:
    static inline QPointer<T> instance_;
};

}  // namespace fw
