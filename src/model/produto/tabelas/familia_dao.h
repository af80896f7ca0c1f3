#pragma once

#include "core/db/dao_tabela.h"
#include "model/produto/tabelas/familia.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TCustomConnection;

// The product families (FAMILIA) on the connection given (not owned), in
// whatever transaction it has. Database errors reach the caller unchanged.
class TFamiliaDao : public db::TDaoModelo<TFamilia> {
public:
    explicit TFamiliaDao(TCustomConnection* Conexao);

    // The family of that code, or nullptr.
    std::unique_ptr<TFamilia> Retorna(const QString& Codigo);
    // The family with the next greater (smaller) code, or nullptr.
    std::unique_ptr<TFamilia> Proxima(const QString& Codigo);
    std::unique_ptr<TFamilia> Anterior(const QString& Codigo);
    void Inserir(const TFamilia& Familia);
    void Alterar(const TFamilia& Familia);
    void Excluir(const QString& Codigo);
    int Quantidade();
    QStringList Codigos();
    // Every family in code order.
    std::vector<std::unique_ptr<TFamilia>> Lista();
    // Whether a product names the family.
    bool TemProdutos(const QString& Codigo);
};
