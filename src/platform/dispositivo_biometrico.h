#pragma once

#include <QString>
#include <functional>

// A fingerprint device as the program's reader drives it: open, close, the
// finger placed on it and the comparison of two templates. Templates are the
// device's own text encoding; nothing outside the device reads into them.
// Device and driver failures are raised as std::runtime_error with a UTF-8
// text; the queries that describe the device never raise.
class IDispositivoBiometrico {
public:
    virtual ~IDispositivoBiometrico() = default;

    // The device's id, the number of devices the driver sees, and a serial or
    // version text.
    virtual int IdDispositivo() const = 0;
    virtual int NumeroDispositivos() const = 0;
    virtual QString NumeroSerie() const = 0;

    // Whether the device is open and sending captures.
    virtual bool Aberto() const = 0;
    // Opens the device; false when the driver refuses without a failure.
    virtual bool Abre() = 0;
    virtual void Fecha() = 0;

    // The template of the last finger placed; raises when no finger was read.
    virtual QString TemplateCapturado() const = 0;
    // Whether two templates are of the same finger.
    virtual bool Compara(const QString& Registrado, const QString& Capturado) const = 0;

    // Called when a finger has been placed on the open device (its template is
    // then TemplateCapturado), on the thread that runs the event loop.
    std::function<void()> AoCapturar;
};
