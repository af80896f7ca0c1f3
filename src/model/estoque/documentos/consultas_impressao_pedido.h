#pragma once

#include <QMap>
#include <QString>

class TConjuntosTabulacao;
class TCustomConnection;

// The statements of the order printout (TDmImprimePedido): each method
// opens one of the print's data sets, by the name the layout knows it by,
// on the rows of the order being printed. Statements run on the data sets'
// connection, in its transaction; failures pass unchanged.
class TConsultasImpressaoPedido {
public:
    explicit TConsultasImpressaoPedido(TConjuntosTabulacao& Conjuntos) : conjuntos_(Conjuntos) {}

    // PedidoC: the order of that key, unless voided.
    void AbrePedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    // PedidoI: the order's items not cancelled, in the server's order
    // (Ordem 0), by product and grade (1) or by description and grade (2).
    void AbreItens(int Ordem, const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    // Filiais: every branch.
    void AbreFiliais();
    // OrcCabe: the quote the order came from.
    void AbreOrcamento(const QString& CodEmpresa, const QString& CodOrc);
    // Cliente, Vendend, TIPOVENDA: the customer, seller and sale type.
    void AbreCliente(const QString& CodCliente);
    void AbreVendedor(const QString& CodVendedor);
    void AbreTipoVenda(const QString& CodTVenda);
    // Encefat: the order's closing.
    void AbreEncerramento(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    // One of the registers the print reads whole (CIDADES, Transpt,
    // CLASFISC, CondPag, CadFabr), its data set named after it.
    void AbreCadastro(const QString& Nome);
    // Produto and CompProd: the item's product and its stock row.
    void AbreProduto(const QString& CodProd);
    void AbreEstoqueProduto(const QString& CodEmpresa, const QString& CodProd, const QString& CodGrade);
    // QDocRec: the receivables of the order's document, by due date.
    void AbreDuplicatas(const QString& CodEmpresa, const QString& NumDocOrig);
    // QAux: the instalment columns of the quote.
    void AbreParcelasOrcamento(const QString& CodEmpresa, const QString& CodOrc);
    // QPreterc: the third-party cheques of the order's document.
    void AbreCheques(const QString& CodEmpresa, const QString& NumDocOrig);
    // Locprod: the product's location, of the branch's stock row
    // (PorEmpresa) or of the product.
    void AbreLocalizacao(bool PorEmpresa, const QString& CodProd, const QString& CodEmpresa);
    // QRetSeries: the product's serials of a movement (PorReserva false) or
    // of a reservation, of that type and document.
    void AbreSeries(bool PorReserva, const QString& CodEmpresa, const QString& CodProd, const QString& Tipo,
                    const QString& Documento);
    // QLotes: the lots an entry by own document brought in (Entrada) or an
    // order wrote off, by lot code.
    void AbreLotes(bool Entrada, const QString& CodEmpresa, const QString& Documento, const QString& CodProd);
    // BaixaNF: the components written off with a kit item.
    void AbreComponentesKit(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                            const QString& CodKit);
    // CtPermu: the goods traded in against the product.
    void AbrePermutas(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                      const QString& CodProdNovo);
    // ProdGrade, Grade, SubGrade: the item's grade and its descriptions.
    void AbreGradeProduto(const QString& CodProd, const QString& CodGrade);
    void AbreGrade(const QString& CodGrade);
    void AbreSubGrade(const QString& CodSubGrade, int TipoDivisao);
    // QAux: the origin documents the return order names, in one text.
    void AbrePedidosDevolucao(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    // QTotal: a sum over the order's items not cancelled.
    enum class TSoma { DescontoServicos, ValorServicos, DescontoVenda, ValorVenda, Quantidade, Peso };
    void AbreSomaItens(TSoma Soma, const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    // QAux: the city's name.
    void AbreCidade(const QString& CodCidade);
    // Unidades: the unit.
    void AbreUnidade(const QString& Unidade);
    // PrdNCad: the item's unregistered-product row.
    void AbreProdutoNaoCadastrado(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                                  const QString& CodProd, const QString& IdItem);

    // The import tax value (VLRII) of each product's first PEDIDOICOMPL
    // row of the order.
    static QMap<QString, double> ValoresII(TCustomConnection* Conexao, const QString& CodEmpresa,
                                           const QString& TipoPedido, const QString& CodPedido);

private:
    TConjuntosTabulacao& conjuntos_;
};
