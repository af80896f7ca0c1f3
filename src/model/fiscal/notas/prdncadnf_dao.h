#pragma once

#include <QString>
#include <optional>
#include <utility>

class TCustomConnection;

// The descriptions and references the clerk gave products for one invoice
// of several orders (PRDNCADNF), on the connection given (not owned), in its
// transaction.
class TPrdncadnfDao {
public:
    explicit TPrdncadnfDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The product's new description and reference on the invoice.
    void Insere(const QString& CodEmpresa, const QString& NumNf, const QString& Serie, const QString& CodProd,
                const QString& DescricaoNova, const QString& ReferenciaNova);
    // The new description and reference of the product on the invoice;
    // none when the clerk gave none.
    std::optional<std::pair<QString, QString>> Alteracao(const QString& CodEmpresa, const QString& NumNf,
                                                         const QString& Serie, const QString& CodProd);

private:
    TCustomConnection* conexao_;

public:
    // Deletes the invoice's descriptions (branch, number and series).
    void ExcluiDaNota(const QString& CodEmpresa, const QString& NumNf, const QString& Serie);
};
