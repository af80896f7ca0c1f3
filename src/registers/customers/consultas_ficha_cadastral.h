#pragma once

#include <QList>
#include <QString>
#include <QVariant>

class TCustomConnection;

// What the registration sheet screen reads: the sheets of a customer or of
// a CPF/CNPJ, the search by name, and the customer a sheet imports. Every
// row comes as column -> value by the columns' upper-case names. Read only;
// the sheets are written by TFichaCadastralDao, the customers by
// TClienteDao.
class TConsultasFichaCadastral {
public:
    explicit TConsultasFichaCadastral(TCustomConnection* Conexao);

    // Every column of the sheets of the customer, by sheet number.
    QList<QVariantHash> FichasDoCliente(const QString& CodCliente);
    // Every column of the sheets of that CPF/CNPJ (digits), by sheet number.
    QList<QVariantHash> FichasDoCgcCpf(const QString& CgcCpf);
    // Every sheet (Prefixo empty) or those whose name begins with Prefixo,
    // by name.
    QList<QVariantHash> Pesquisar(const QString& Prefixo);
    // Every column of the customer whose CGCCPF is that number, with the
    // issue dates (DTEXPDOCCLI, DTEXPRGCON, DTEXPDOCDEV) of its first sheet
    // when it has one; empty without such a customer.
    QVariantHash ClienteParaImportar(const QString& CgcCpf);
    // Whether a customer with a code matches every argument that is not
    // empty; false without asking when both are.
    bool ClienteCadastrado(const QString& CodCliente, const QString& CgcCpf);

private:
    TCustomConnection* conexao_;
};
