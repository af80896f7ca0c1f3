#pragma once

#include <QString>

class TCustomConnection;

// The product as its goods mirror describes it: the stored product with the
// NCM of its classification and the exempt-or-other flag of its regime-00
// CST (empty without them).
struct TMercadoriaEspelho {
    bool Encontrado = false;
    QString CodProd;
    QString Descricao;
    QString TipoProd;
    QString Substrib;
    double Preco = 0;
    double AliqIcmsReg00 = 0;
    double BaseIcmsReg00 = 0;
    double AliqIcmsPdv = 0;
    double AliqIss = 0;
    QString UnidadeSaida;
    QString Iat;
    QString CodCest;
    QString Referencia;
    QString CodigoNcm;
    QString IsentoOutras;
};

// The reads of the product register's deletion and of its goods mirror, on
// the connection given (not owned), in its transaction. The code is bound.
class TConsultasProdutosExclusao {
public:
    explicit TConsultasProdutosExclusao(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The product composes a technical sheet (FICHATECNICAC) or takes part
    // in one (FICHATECNICAI).
    bool ProdutoEmFichaTecnica(const QString& CodProd);
    // A purchase-order item names the product (OCITENS.CODITEM).
    bool PossuiOrdemCompra(const QString& CodProd);
    // Stock movements (MVGERAL); order items (PEDIDOI); purchase invoice
    // items (NFENTRI); entry and exit documents (MVENTSAI).
    bool PossuiMovimentoEstoque(const QString& CodProd);
    bool PossuiItemPedido(const QString& CodProd);
    bool PossuiNotaEntrada(const QString& CodProd);
    bool PossuiDocumentoEntradaSaida(const QString& CodProd);

    TMercadoriaEspelho Mercadoria(const QString& CodProd);
    // FILIAIS.CGC of the branch.
    QString CgcFilial(const QString& CodEmpresa);

private:
    TCustomConnection* conexao_;
};
