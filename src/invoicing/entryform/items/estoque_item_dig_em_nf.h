#pragma once

#include <QString>
#include <memory>

class TCompprod;
class TMotorDigEmNf;

// How much of an item's product is free to leave stock. The blocked
// quantity is kept back unless stock in transit counts; a product that
// moves another's stock answers in its own unit from that product's stock;
// what the document's other items already take is kept back too. What a
// shortage does follows PARATLM.AcaoNFSemEstoque: "I" no test, "A" report,
// "B" refuse, "S" ask the release password.
class TEstoqueItemDigEmNf {
public:
    explicit TEstoqueItemDigEmNf(TMotorDigEmNf& Motor) : m_(Motor) {}

    // The free stock of the product in CodProd; also shown in EstoqueAtual
    // where the document's other items are kept back.
    double FEstoqueDisponivel(bool IgnoraProdutoBaixa);
    // Whether the quantity of the product is free (or not tested); a
    // shortage is recorded in ProdutosSemEst.
    bool FVerificaEst(const QString& CodProd, const QString& CodGrade, double Quantidade);
    // The COMPPROD row of the logged branch, product and grade, or none.
    std::unique_ptr<TCompprod> PAbreCompProdAuxiliar(const QString& CodProd, const QString& CodGrade);
    // What the stock movements already hold of the product for this document.
    double FQuantidadeJaBaixada(const QString& CodProd, const QString& CodGrade);
    bool FBaixaEstoqueNFAuto();
    // The components of a kit item against their stock, as Acao says.
    bool FVerificaEstoqueKit(const QString& CodKit, const QString& Acao, double Quantidade);
    bool FVerificaEstoqueKitsPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                                    const QString& CodCliente);
    // The lot quantities of the product in the document's other items.
    double FQuantidadeLoteOutrosItens();

private:
    QString acaoSemEstoque();
    bool estoqueEmTransito();
    // The value as EstoqueAtual shows it, read back.
    double mostrarEstoque(double Valor);

    TMotorDigEmNf& m_;
};
