#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantHash>

class TCustomConnection;

// What the seller register reads beyond its DAOs to decide a deletion: the
// technicians and customers linked to a seller, and the documents that name
// it. Every value is bound.
class TConsultasVendedores {
public:
    explicit TConsultasVendedores(TCustomConnection* Conexao) : conexao_(Conexao) {}

private:
    TCustomConnection* conexao_;
};

// What the payment terms register reads to decide whether a term is in use,
// whether a customer or a card administrator has it, and what keeps it from
// being deactivated. Every value is bound.
class TConsultasPrazosPagamento {
public:
    explicit TConsultasPrazosPagamento(TCustomConnection* Conexao) : conexao_(Conexao) {}

private:
    TCustomConnection* conexao_;
};
