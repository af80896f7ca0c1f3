#pragma once

#include <QList>
#include <QPair>
#include <QString>

class TCustomConnection;

// What the store's view of a product reads besides its rows: the store's
// own lists of brands, suppliers, families and groups (ECOM_LISTAMARCA,
// ECOM_LISTAFORNECEDOR, ECOM_LISTAFAMILIA, ECOM_LISTAGRUPO, kept by the
// store integration; this program only reads them) and whether the product
// has grid rows. On the connection given (not owned); database errors
// reach the caller.
class TConsultasDadosEComerce {
public:
    explicit TConsultasDadosEComerce(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // (Codigo, Descricao) of every row of the list, in the server's order.
    QList<QPair<QString, QString>> ListaMarcas();
    QList<QPair<QString, QString>> ListaFornecedores();
    QList<QPair<QString, QString>> ListaFamilias();
    QList<QPair<QString, QString>> ListaGrupos();
    // The product's PRODGRADE rows.
    int QuantidadeGrades(const QString& CodProd);

private:
    QList<QPair<QString, QString>> lista(const QString& Sql);

    TCustomConnection* conexao_;
};
