#pragma once

#include "model/pedidos/itens/preco_bo.h"
#include "sales/dialogs/preco.h"

#include <QString>
#include <memory>

class TProdunidDao;
class TSQLConnection;
class TTipovendaDao;
namespace grades {
class TProdgradeDaoImpl;
}

// What a product costs right now for a price list, a sale type, a grade, a
// sale unit or a customer, for the sale screens of the other subsystems.
// It reads the product, its grade and stock afresh on every call and writes
// nothing. One object serves one branch (CodEmpresa) and one calling screen
// (Origem: only whether it is below 3 matters, for the sale type's
// discount and surcharge); the factory registered at start-up makes one per
// call, so a screen of another branch is never priced with the first
// caller's branch.
class TPrecoBO : public IPrecoBO {
public:
    TPrecoBO(TSQLConnection* Conexao, const QString& CodEmpresa, int Origem);
    ~TPrecoBO() override;

    // Registers the factory the other subsystems reach through
    // precoBO::getInstancia.
    static void Registrar();

    // Every price of the product and grade; nullptr when the product is
    // not found.
    std::unique_ptr<TPreco> RetornaPreco(const QString& CodProd, const QString& CodGrade, bool CodigoExato);

    double RetornaPrecoAtual(int ListaPreco, const QString& CodProd, const QString& CodGrade, bool CodigoExato,
                             bool UsaPrecoGrade) override;
    double RetornaPrecoTipoVenda(int& UsarPreco, const QString& CodTVenda, const QString& CodProd,
                                 const QString& CodGrade, bool PreferirPromocional, bool UsaPrecoGrade) override;
    double RetornaPrecoUnidade(int ListaPreco, const QString& CodProd, const QString& Unidade) override;
    double RetornaPrecoEspecial(const QString& CodGrade, const QString& CodCliente, const QString& Classificacao,
                                const QString& TipoVenda, const TColPrecosespeciais* Lista,
                                QString& Mensagem) override;

    const QString& GetCodEmpresa() const { return codEmpresa_; }
    int GetOrigem() const { return origem_; }

private:
    grades::TProdgradeDaoImpl& grades();
    TTipovendaDao& tipos();
    TProdunidDao& unidades();

    TSQLConnection* conexao_;
    QString codEmpresa_;
    int origem_;
    // A screen asks many prices in a row: each reader prepares its
    // statements once per object.
    std::unique_ptr<grades::TProdgradeDaoImpl> grades_;
    std::unique_ptr<TTipovendaDao> tipos_;
    std::unique_ptr<TProdunidDao> unidades_;
};
