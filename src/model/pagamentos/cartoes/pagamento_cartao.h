#pragma once

#include "model/pagamentos/fechamento/davpv.h"

#include <QString>

// One covenant-card ("Cartão POS") payment of a sale being edited: the
// covenant row's values plus the payment's authorisation code, which is
// what the sale writes to the row's CODAUTORIZACAO.
class TPagamentoEmConvenio : public TDavpv_convenio {
    Q_GADGET
public:
    const QString& GetAutorizacao() const { return autorizacao_; }
    void SetAutorizacao(const QString& Valor) { autorizacao_ = Valor; }

private:
    QString autorizacao_;
};

// The covenant-card payments of a sale; it owns them.
class TColCartaoPos : public TListaDe<TPagamentoEmConvenio> {
    Q_GADGET
public:
    TColCartaoPos() : TListaDe<TPagamentoEmConvenio>(true) {}

    // The sum of the payments' amounts; 0 for none.
    double Total() const;
};

// One card payment through TEF of a sale being edited: card administrator,
// card amount and surcharge.
class TPagamentoEmCartaoTef : public TDavpv_cartao {
    Q_GADGET
};

// The TEF card payments of a sale; it owns them.
class TColCartaoTef : public TListaDe<TPagamentoEmCartaoTef> {
    Q_GADGET
public:
    TColCartaoTef() : TListaDe<TPagamentoEmCartaoTef>(true) {}

    // The sum of card amount plus surcharge of the payments; 0 for none.
    double Total() const;
};
