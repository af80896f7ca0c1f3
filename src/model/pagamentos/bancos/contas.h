#pragma once

#include "core/db/coluna_modelo.h"

#include <QMetaType>
#include <QString>
#include <memory>

class TAgencia;
class TBancos;
class TFiliais;

// A bank account of the store (one CONTAS row), with its bank, agency and
// branch objects (each none when not registered). The branch of an account
// shared by every branch is an empty branch object of code "ZZ". A new
// account sends its movements to register 1601 (1).
class TContas {
    Q_GADGET
    MOVANTA_COLUNA(QString, Conta, {})
    MOVANTA_COLUNA_F(double, LimiteEsp, 0, "coluna=LIMITE_ESP")
    MOVANTA_COLUNA(QString, Codmoeda, {})
    MOVANTA_COLUNA(int, Contaredu, 0)
    MOVANTA_COLUNA(int, EnviaMovimentoReg1601, 1)

public:
    TContas();
    ~TContas();

    const std::shared_ptr<TBancos>& GetBanco() const { return banco_; }
    void SetBanco(std::shared_ptr<TBancos> Valor) { banco_ = std::move(Valor); }
    const std::shared_ptr<TAgencia>& GetAgencia() const { return agencia_; }
    void SetAgencia(std::shared_ptr<TAgencia> Valor) { agencia_ = std::move(Valor); }
    const std::shared_ptr<TFiliais>& GetFilial() const { return filial_; }
    void SetFilial(std::shared_ptr<TFiliais> Valor) { filial_ = std::move(Valor); }

private:
    std::shared_ptr<TBancos> banco_;
    std::shared_ptr<TAgencia> agencia_;
    std::shared_ptr<TFiliais> filial_;
};
