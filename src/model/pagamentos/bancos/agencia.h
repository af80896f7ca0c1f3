#pragma once

#include "core/db/coluna_modelo.h"

#include <QMetaType>
#include <QString>
#include <memory>

class TBancos;

// An agency of a bank (one AGENCIA row), with its bank object (none when the
// bank is not registered).
class TAgencia {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codagen, {})
    MOVANTA_COLUNA(QString, Codcidade, {})
    MOVANTA_COLUNA(QString, Nomeagen, {})

public:
    TAgencia();
    TAgencia(std::shared_ptr<TBancos> Banco, const QString& Codagen, const QString& Codcidade, const QString& Nomeagen);
    ~TAgencia();

    const std::shared_ptr<TBancos>& GetBanco() const { return banco_; }
    void SetBanco(std::shared_ptr<TBancos> Valor) { banco_ = std::move(Valor); }

private:
    std::shared_ptr<TBancos> banco_;
};
