#pragma once

#include <QObject>
#include <functional>

class QTimer;

// Raises OnOcioso when nobody has touched the keyboard or the mouse for
// TempoOcioso milliseconds. It watches every event of the application (key
// presses and releases, mouse moves, left and right button presses, the
// wheel) and starts its countdown anew at each; the events go on to their
// widgets untouched. While the user stays idle and the component stays
// active, the event comes again after every further interval. It knows
// nothing of users: the login arms it with the logged user's idle minutes.
// Main thread only.
class TTempoOcioso : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool Active READ GetActive WRITE SetActive)
    Q_PROPERTY(quint32 TempoOcioso READ GetTempoOcioso WRITE SetTempoOcioso)
public:
    using Evento = std::function<void(QObject* Sender)>;

    // Active, with 1000 ms, watching the application's events.
    explicit TTempoOcioso(QObject* Owner = nullptr);
    ~TTempoOcioso() override;

    bool GetActive() const { return active_; }
    // Enables or disables the countdown, then applies TempoOcioso as its
    // interval (a running countdown starts anew).
    void SetActive(bool Valor);

    quint32 GetTempoOcioso() const { return tempoOcioso_; }
    // A different value is stored and applied through Active; the same
    // value changes nothing (the countdown is not restarted).
    void SetTempoOcioso(quint32 Valor);

    const Evento& GetOnOcioso() const { return onOcioso_; }
    void SetOnOcioso(Evento Handler) { onOcioso_ = std::move(Handler); }

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    void TimerTimer();

    QTimer* timer_;
    bool active_ = true;
    quint32 tempoOcioso_ = 1000;
    Evento onOcioso_;
};
