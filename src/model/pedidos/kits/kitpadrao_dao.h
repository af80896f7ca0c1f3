#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <memory>

class TCustomConnection;
class TQueryBdeDbExpress;

// The standard kits (KITPADRAO: CODKIT, CODPROD, QUANTIDADE): a kit's code
// and its component products. Statements run on the connection given
// (either kind), in its transaction; failures pass unchanged. Whether a
// product is a kit is asked by a statement prepared once and kept while the
// DAO lives.
class TKitpadraoDao {
public:
    explicit TKitpadraoDao(TCustomConnection* Conexao);
    ~TKitpadraoDao();
    TKitpadraoDao(const TKitpadraoDao&) = delete;
    TKitpadraoDao& operator=(const TKitpadraoDao&) = delete;

    // Whether the product is a kit (has a component row).
    bool EhKit(const QString& CodKit);
    // The kit's components and quantities as stored, by component.
    QList<QPair<QString, double>> Componentes(const QString& CodKit);
    // Removes the kit's component rows (the product as the kit); the rows
    // removed.
    int ExcluirKit(const QString& CodKit);

private:
    TCustomConnection* conexao_;
    std::unique_ptr<TQueryBdeDbExpress> ehKit_;
};
