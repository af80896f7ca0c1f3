#pragma once

#include "platform/dispositivo_biometrico.h"

#include <QString>
#include <memory>

class QFileSystemWatcher;

// A fingerprint device simulated by a text file, for installations and tests
// without a real reader: the file holds the template of the finger that is
// on the reader. Writing a template into it places the finger; the device
// takes it, empties the file (the finger is lifted) and reports the capture.
// A file holding "ERRO:" followed by a reason is a capture that fails with
// that reason. Two templates are of the same finger when their texts are
// equal. While the device is open the file is watched; VerificaDedo reads it
// at once.
class TDispositivoBiometricoSimulado : public IDispositivoBiometrico {
public:
    explicit TDispositivoBiometricoSimulado(QString Arquivo);
    ~TDispositivoBiometricoSimulado() override;

    int IdDispositivo() const override;
    int NumeroDispositivos() const override;
    QString NumeroSerie() const override;
    bool Aberto() const override;
    bool Abre() override;
    void Fecha() override;
    QString TemplateCapturado() const override;
    bool Compara(const QString& Registrado, const QString& Capturado) const override;

    // Takes the finger now on the reader, if any, and reports its capture.
    void VerificaDedo();

    const QString& Arquivo() const { return arquivo_; }

private:
    QString arquivo_;
    bool aberto_ = false;
    QString capturado_;
    QString erroCaptura_;
    bool houveCaptura_ = false;
    std::unique_ptr<QFileSystemWatcher> observador_;
};
