#pragma once

#include <QMetaType>
#include <QString>

// A branch of the installation (one FILIAIS row, keyed by the two-character
// CODEMPRESA). The session keeps the logged branch as one of these.
class TFiliais {
    Q_GADGET
    Q_PROPERTY(QString Codempresa READ GetCodempresa WRITE SetCodempresa)
    Q_PROPERTY(QString Nomeempresa READ GetNomeempresa WRITE SetNomeempresa)
    Q_PROPERTY(QString Cgc READ GetCgc WRITE SetCgc)
public:
    // The branch code.
    const QString& GetCodempresa() const { return codempresa_; }
    void SetCodempresa(const QString& Valor) { codempresa_ = Valor; }
    // The short company name.
    const QString& GetNomeempresa() const { return nomeempresa_; }
    void SetNomeempresa(const QString& Valor) { nomeempresa_ = Valor; }
    // The branch's CNPJ (or CPF).
    const QString& GetCgc() const { return cgc_; }
    void SetCgc(const QString& Valor) { cgc_ = Valor; }

private:
    QString codempresa_;
    QString nomeempresa_;
    QString cgc_;
};
