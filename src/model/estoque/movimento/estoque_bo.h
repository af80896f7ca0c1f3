#pragma once

#include "core/db/condicao_sql.h"
#include "model/pedidos/itens/item_servicos.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <memory>

class IVariacaoEstoque;
class TColContser;
class TColLotes;
class TCompprod;
class TContser;
class TEstoqueGrade;
class TEstoqueLote;
class TEstoqueSerie;
class TItem;
class TPedidoi;
class TProduto;
class TReservasi;
class TSQLConnection;
class TVenda;

// The stock of the sale screens, DAVs, pre-sales and invoices: a product's
// stock in the shape of its stock kind (grade rows, serial numbers or lots),
// the reservations a sale item holds while its document is edited (grade
// reservations RESERVASC/RESERVASI, lot reservations LOTEMOVBAIXA, serial
// marks on CONTSER with their MVUSOSERIAL rows), and, at billing, the check
// and the write-off of an item's stock.
//
// Stock kinds (TProduto::GetTipoEstoque): 0 lots, 1 serials, 2 plain,
// 3, 4, 5 grid kinds 1, 2 and 3. An item's variation (TItem's
// EstoqueVariacao) is a TVariacaoGrade for kinds 2 to 5, a TVariacaoLotes
// for 0 and a TVariacaoSeries for 1 (variacao_estoque.h).
//
// Every reservation is decided under a lock: the grade reservation takes the
// lock of the COMPPROD row before it weighs the free stock, the lot and
// serial reservations go through the lot and serial objects that lock their
// rows. Of two stations reserving the last unit or the same serial, the
// second waits for the first and is then refused. Nothing here starts,
// commits or rolls back: the caller's transaction on the connection decides.
//
// One instance for the process, on the connection of its first creation
// (not owned); further instances may be made on other connections.
class TEstoqueBO : public IEstoquePedido {
public:
    explicit TEstoqueBO(TSQLConnection* Conexao);
    ~TEstoqueBO() override;
    TEstoqueBO(const TEstoqueBO&) = delete;
    TEstoqueBO& operator=(const TEstoqueBO&) = delete;

    // The process-wide instance, made on Conexao the first time.
    static TEstoqueBO* getInstancia(TSQLConnection* Conexao);
    // The process-wide instance, made on the shared connection of TConexao
    // the first time.
    static TEstoqueBO* RetornaInstancia();
    static TEstoqueBO* get() { return RetornaInstancia(); }
    // Drops the process-wide instance (the next call makes a new one).
    static void destruirInstancia();

    TSQLConnection* GetConexao() const { return conexao_; }

    // --- Stock queries (the caller owns what they answer; nothing found is
    // nullptr).

    // The product's grade rows in the branch, described; one "0000" row with
    // no stock when it has none.
    std::shared_ptr<IEstoque> RetornaEstoqueGrades(const TProduto& Produto, const QString& CodEmpresa) override;
    // The product's serials in stock in the branch; nullptr when none.
    std::shared_ptr<IEstoque> RetornaEstoqueSeries(const TProduto& Produto, const QString& CodEmpresa) override;
    // The product's lots in the branch with something not written off.
    std::shared_ptr<IEstoque> RetornaEstoqueLotes(const TProduto& Produto, const QString& CodEmpresa) override;
    // Every lot of the product in the branch.
    std::unique_ptr<TColLotes> RetornaLotes(const QString& CodEmpresa, const QString& CodProd);
    std::unique_ptr<TCompprod> RetornaCompprod(const QString& CodEmpresa, const QString& CodProd,
                                               const QString& CodGrade);
    // The same as RetornaCompprod.
    std::unique_ptr<TCompprod> ConsultaCompprod(const QString& CodEmpresa, const QString& CodProd,
                                                const QString& CodGrade);
    // The serial rows of the condition (written without WHERE).
    std::unique_ptr<TColContser> RetornaListaSeries(const TCondicaoSQL& Where);
    // The stock a product takes by its stock kind: its lots, its serials, or
    // its grade row (described) as a variation.
    std::shared_ptr<IVariacaoEstoque> RetornaVariacaoProduto(const TProduto& Produto, const QString& CodGrade,
                                                             const QString& CodEmpresa);
    // The grade row of product, branch and grade (for grid kind 2 the "0000"
    // row carrying the grade asked for); nullptr when there is none.
    std::shared_ptr<TCompprod> RetornaCompprodProduto(const TProduto& Produto, const QString& CodGrade,
                                                      const QString& CodEmpresa);
    // The stock a stored order item takes: its lot rows (written off when
    // Faturado, else reserved), its serials, or its grade row described.
    std::shared_ptr<IVariacaoEstoque> RetornaVariacaoItemPedido(const TPedidoi& Pedidoi, int Faturado) override;
    std::shared_ptr<TCompprod> RetornaCompprodItemPedido(const TPedidoi& Pedidoi);
    // Sets the grade row's description as the product's stock kind shows it.
    void DescreverGrade(TCompprod& Compprod, uint8_t TipoEstoque);

    // --- Reservations.

    // With ReservarGrade, the grade stock; then, unless SomenteGrade, the
    // lots or serials of the item.
    void ReservarItem(TItem& Item, bool ApagarTodasLote, bool ReservarGrade, bool SomenteGrade);
    void ReservarItemVariacao(TItem& Item, bool ApagarTodasLote, bool ReservarGrade);
    // ReservarSerie for a product whose serials are controlled.
    void ReservarSerieControlada(TItem& Item);
    // The item's RESERVASI row, refused when the grade has not the stock
    // free ("Não há estoque suficiente para reservar o produto ...").
    void ReservarGrade(TItem& Item, bool SomenteGrade = false);
    // The sale's reservation header: the stored one of its document, or a
    // new one, written and kept on the sale.
    void PrepararCabecalhoReserva(TVenda& Venda);
    // The RESERVASI row the item reserves (not written).
    std::unique_ptr<TReservasi> PrepararItemReserva(const TItem& Item);
    void ReservarLote(TItem& Item, bool ApagarTodasLote);
    void ReservarSerie(TItem& Item);

    void ExcluirReservaItem(TItem& Item, bool SemGrade, bool SomenteGrade, bool ApagarTodasLote);
    // Every item's reservations, then the sale's header.
    void ExcluirReservasVenda(TVenda& Venda);
    // Deletes the sale's header row when no item holds a reservation; the
    // header object stays on the sale.
    void LimparCabecalhoReserva(TVenda& Venda, bool SemItem);
    void ExcluirReservaCompletaLote(const QString& CodEmpresa, const QString& TipoMov, int Id_Item,
                                    const QString& CodProd, const QString& Documento);
    void ExcluirReservaGrade(TItem& Item);
    // The item's lot rows that still reserve or expect something; with
    // ApagarTodasLote, then every lot row of the item.
    void ExcluirReservasLoteItem(TItem& Item, bool ApagarTodasLote);
    void ExcluirReservaSerie(TItem& Item);
    // The MVUSOSERIAL rows of the item's document and product.
    void ExcluirUsoSerialItem(const TItem& Item);
    void GravarUsoSerial(const TItem& Item, const TContser& Serie);
    // The audit row of a removed reservation; nothing without a header.
    void RegistrarLogExclusaoReserva(const TItem& Item);

    bool ExisteReservaItem(const TItem& Item, bool SemVariacaoConta, bool SemItem);
    bool ExisteReservaLote(const TItem& Item, bool SemVariacaoConta);
    bool ExisteReservaSerie(const TItem& Item, bool SemVariacaoConta);
    bool ExisteReservaGrade(const TItem& Item, bool SemItem);

    // The same on a copy of the item that sells the base product, grade
    // "0000", from the base product's grade row in the logged-in branch;
    // false (nothing done) without an item or a base product.
    bool ReservarProdutoBase(TItem* Item, bool ApagarTodasLote, std::shared_ptr<TProduto> BaseProduto,
                             bool ReservarGrade, bool SomenteGrade);
    bool ReservarProdutoBaseVariacao(TItem* Item, bool ApagarTodasLote, std::shared_ptr<TProduto> BaseProduto,
                                     bool ReservarGrade);
    bool ExcluirReservaProdutoBase(TItem* Item, std::shared_ptr<TProduto> BaseProduto);
    bool ExisteReservaProdutoBase(TItem* Item, std::shared_ptr<TProduto> BaseProduto);

    // Whether the grade row has free (stock less blocked), with what the
    // item already holds added, at least Quantidade (within 0.0001); false
    // without the row.
    bool TemEstoqueGrade(const QString& CodEmpresa, const QString& CodProd, double Quantidade,
                         double QuantJaReservada, const QString& CodGrade);

    // --- Validation and write-off at billing.

    // Whether the item may be billed; false with the reason in Mensagem.
    bool ValidarEstoqueItem(const TItem& Item, const QString& CodEmpresa, QString& Mensagem);
    // Writes the item's stock off; raises on refusal.
    void BaixarEstoqueItem(TItem& Item);
    void BaixarEstoqueGrade(TItem& Item);
    void BaixarEstoqueLote(TItem& Item);
    void BaixarEstoqueSerie(TItem& Item);
    // The day the item's stock movement is dated.
    QDateTime RetornaDataMovimento(const TItem& Item);
    // The serials a serial item without variation took, from its usage
    // rows; nullptr when none.
    std::unique_ptr<TColContser> RetornaSeriesUsadasItem(const TItem& Item);
    // One stock movement of an invoice item (no instance needed), on
    // Conexao (the shared connection when none).
    static void GravaMvGeral(const QString& CodEmpresa, const QString& CodProd, const QString& CodGrade,
                             const QString& Dt_Movimento, const QString& TipoAgente, const QString& CodigoAgente,
                             const QString& TipoMov, const QString& Documento, double Quantidade,
                             double PrecoCusto, double PrecoVenda, double PrecoEntrada, const QString& Turno,
                             const QString& UnidadeSaida, const QString& Converter_Quant_Preco,
                             const QString& Baixar_Outro_Produto, TSQLConnection* Conexao = nullptr);

private:
    // TemEstoqueGrade on the grade row locked for the caller's transaction.
    bool temEstoqueGradeBloqueando(const QString& CodEmpresa, const QString& CodProd, double Quantidade,
                                   double QuantJaReservada, const QString& CodGrade);

    TSQLConnection* conexao_;

public:
    // The billing cancellation of a DAV: every reservation of the loaded
    // sale (ExcluirReservasVenda: each item's grade, lot or serial one,
    // then the header). A failure is raised again with its text.
    void CancelaReserva(TVenda& Venda);
};
