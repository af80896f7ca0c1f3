#pragma once

#include "model/estoque/movimento/item_baixar.h"

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class ICancelaFatur;
class TColItens;
class TCompprod;
class TEstoqueBO;
class TEstoqueGrade;
class TItem;
class TItemBaixarDAO;
class TProduto;
class TSQLConnection;
class TVenda;

// A line of an exchange whose product comes back into stock: the product
// and unit of the line, how much came back, what it was worth and the
// order item it refers to.
struct TLinhaTroca {
    QString Codprod;
    QString Unidade;
    double Quantidade = 0;
    double Valor = 0;
    int IdItem = 0;
};

// Derived products: a product that is not stocked itself (ITEMBAIXAR lists
// it as CODPRODBASE) moves, when sold, the stock of its components, each
// with its percentage of the sold quantity. The stock actions on an item go
// through here: on a derived product they run on one copy of the item per
// component (product = the component, grade "0000", the component's share
// of the quantity, the component's grade stock in the logged branch as its
// stock variation); on any other product they are the stock business
// object's own.
//
// One instance for the process on the shared connection of TConexao; its
// DAO and its billing-cancellation service live with it. Writes join
// whatever transaction the connection has: nothing is committed or rolled
// back here. Main thread only.
//
// A failure of an action on a component is raised as its opening phrase
// (say "Falha ao baixar o estoque do produto "), the component's code in
// double quotes, ", contido na subdivisão do produto ", the derived
// product's code in double quotes, ".\r\nMotivo: \r\n" and the cause (a
// database failure keeps its codes).
class TItemBaixarBO {
public:
    // An action on the copy of an item made for one component; answers
    // whether it was done.
    using TAcaoComponente = std::function<bool(TItem& Copia, const TItemBaixar& Componente)>;

    static TItemBaixarBO* getInstancia();
    static TItemBaixarBO* get() { return getInstancia(); }
    // Frees the instance (the next getInstancia makes a new one).
    static void destruirInstancia();

    ~TItemBaixarBO();
    TItemBaixarBO(const TItemBaixarBO&) = delete;
    TItemBaixarBO& operator=(const TItemBaixarBO&) = delete;

    TItemBaixarDAO& RetornaDao();
    // The billing cancellation of Registro<TFabricaCancelaFatur>, made once
    // for the instance. Raises "O cancelamento de faturamento não está
    // disponível: não há como estornar os movimentos de estoque." when none
    // is registered.
    ICancelaFatur& RetornaCancelaFatur();

    // --- Queries -----------------------------------------------------------

    // A component row exists for the product, its code left-padded with
    // zeros to 6 ("123" finds "000123").
    bool ExisteProdutoBase(const QString& CodProd);
    // ExisteProdutoBase of many products with one read: those of CodProds
    // (as given) that have a component row.
    QSet<QString> ProdutosBase(const QStringList& CodProds);
    // The product is a component of some derived product (code as given);
    // read on Conexao when given (the product register's save), else on
    // the shared connection.
    bool ExisteComponente(const QString& CodProd, TSQLConnection* Conexao = nullptr);
    // The components of the derived product (code as given), or nullptr.
    std::unique_ptr<TColItemBaixar> RetornaComponentes(const QString& CodProdBase);
    // Percentual % of the quantity, rounded to 4 decimals.
    static double QuantidadeComponente(double Percentual, double Quantidade);
    // The stock the components allow the derived product in the logged
    // branch, as one grade "0000" row ("GRADE PADRÃO"), or nullptr when the
    // product has no components. The first component, and each later one
    // whose stock gives a smaller ratio Estoque / Percentual by more than
    // 0.001, sets the result to Estoque × 100 / Percentual; a first
    // component without stock leaves it 0, a later one is passed over. The
    // reserved quantity is worked out the same way on its own.
    std::unique_ptr<TCompprod> RetornaEstoqueProdutoBase(const QString& CodProdBase);
    // Estoque − QuantBloqueada of that row; 0 without components.
    double RetornaEstoqueDisponivel(const QString& CodProdBase);
    // That row as a grade stock view (which keeps it), or nullptr without
    // components.
    std::unique_ptr<TEstoqueGrade> RetornaEstoqueGrade(const QString& CodProdBase);
    // The item's product, or the product of that code, writes its stock off
    // from another (a non-blank CODPRODBAIXA).
    bool TemProdutoBaixa(const TItem& Item);
    bool ProdutoTemProdutoBaixa(const QString& CodProd);

    // --- Actions on an item ------------------------------------------------

    // Runs the action on one copy of the item per component, in the order
    // read, and answers the last one's answer; true, running nothing, for a
    // product without components. Each share is the component's percentage
    // of the item's quantity; the last one takes what the rounding left
    // over, so the shares add up to the item's quantity. A failure of the
    // action is raised with the opening phrase Falha (see the class).
    bool ParaCadaComponente(TItem& Item, const QString& Falha, const TAcaoComponente& Acao);

    // Writes the item's stock off: on each component of a derived product,
    // else on the item itself. Raises "Falha ao baixar o estoque do produto
    // " + the code in double quotes + ".\r\nMotivo: \r\n" + the cause.
    bool BaixarEstoqueItem(TItem& Item);
    bool BaixarEstoqueComponente(TItem& Copia, const TItemBaixar& Componente);
    // One stock movement of an invoice item, through the stock business
    // object, on Conexao (the shared connection when none); a failure is
    // raised as BaixarEstoqueItem raises it.
    bool GravaMvGeral(const QString& CodEmpresa, const QString& CodProd, const QString& CodGrade,
                      const QString& Dt_Movimento, const QString& TipoAgente, const QString& CodigoAgente,
                      const QString& TipoMov, const QString& Documento, double Quantidade, double PrecoCusto,
                      double PrecoVenda, double PrecoEntrada, const QString& Turno, const QString& UnidadeSaida,
                      const QString& Converter_Quant_Preco, const QString& Baixar_Outro_Produto,
                      TSQLConnection* Conexao = nullptr);

    // --- Reservations of an item and of a sale ------------------------------

    // Reserves each component's share (grade, then its lots or serials).
    bool ReservarComponentes(TItem& Item);
    bool ReservarComponente(TItem& Copia, const TItemBaixar& Componente);
    // Removes the item's reservation and, when that was done, reserves its
    // components again.
    bool RefazerReservaItem(TItem& Item);
    // Removes the reservations of the components of a derived product; of
    // the product it writes its stock off from, when that one holds the
    // reservation; else the item's own. Raises "Falha ao deletar a reserva
    // do produto " + the code in double quotes + ".\r\nMotivo: \r\n" + the
    // cause.
    bool ExcluirReservaItem(TItem& Item);
    bool ExcluirReservaComponente(TItem& Copia, const TItemBaixar& Componente);
    // Removes the reservation of every item not cancelled and the sale's
    // reservation header; nothing (false) when the sale is not a stored
    // pre-sale being deleted and its operation does not move stock. Raises
    // "Falha ao deletar a reserva.\r\nMotivo: \r\n" + the cause.
    bool ExcluirReservasVenda(TVenda& Venda);
    // Removes the sale's reservations once none of its items holds any
    // (components, the item itself or the product it writes its stock off
    // from); false, changing nothing, while one does or without a header.
    bool LiberarReservasVenda(TVenda& Venda);
    // Whether the last component of the item holds a reservation.
    bool ExisteReservaComponentes(TItem& Item);
    bool ExisteReservaComponente(TItem& Copia, const TItemBaixar& Componente);
    // The product the item writes its stock off from exists and a copy of
    // the item on it holds a reservation.
    bool ExisteReservaProdutoBaixa(TItem& Item);

    // Stock entry of each component (kind "06", the order's client and
    // code); an item of a product without components is left alone.
    bool EntrarEstoqueComponentes(TItem& Item);
    bool EntrarEstoqueComponente(TItem& Copia, const TItemBaixar& Componente);

    // Stock entry (kind "09") of each component of an exchanged derived
    // product, keyed by the exchanged order item, on the shared connection;
    // the last call's answer, false without components. The shares are not
    // corrected for rounding.
    bool GravarEntradaTroca(const TLinhaTroca& TrocaItem, const QString& CodEmpresa, const QDateTime& Dt_Movimento,
                            const QString& Operacao, const QString& Documento, const QString& CodCliente);

    // Reverses the components' movements of every item not cancelled of an
    // invoice. Answers false once done (its callers read nothing of it).
    bool EstornarMvGeralNota(const TColItens& Itens);
    // The same for the items of a sale (false too without items).
    bool EstornaBaixasVenda(const TVenda& Venda);
    bool EstornarMvGeralComponentes(TItem& Item);
    bool EstornarMvGeralComponente(TItem& Copia, const TItemBaixar& Componente);
    // Reverses, through the billing cancellation, the movements of the
    // order (branch, kind, document, client) on the component and grade;
    // CodProdBase names the derived product they came from.
    void EstornarMvGeral(const QString& CodEmpresa, const QString& TipoMov, const QString& CodProdBase,
                         const QString& CodGrade, const QString& CodProd, const QString& Documento,
                         const QString& CodCliente);
    // Reverses every MVGERAL row of the document; false for a blank value
    // or when the document has no row. Raises "Houve um erro ao excluir os
    // registros da tabela MVGERAL.\r", the cause, "\r" and its class.
    bool EstornarMvGeralDocumento(const QString& CodEmpresa, const QString& TipoMov, const QString& Documento);

    // --- Cost propagation (product register) --------------------------------
    // In every branch when PARAFAT.PRECOCUSTOINT is "S", else in the logged
    // one; nothing happens (false) for a blank product code.

    // Gives this cost to the products that write their stock off from this
    // one. Raises "Houve um erro ao alterar o preço de custo dos itens que
    // baixam nesse produto.\r", the cause, "\r" and its class.
    bool AtualizarCustoProdutosBaixa(const QString& CodProd, double PrecoCusto);
    // Recomputes the cost of the derived products made with this product
    // (Σ component cost × Fatorconversao / 100) and, with IncluirBaixa, of
    // the products that write their stock off from it. Raises "Houve um erro
    // ao alterar o preço de custo da lista de itens que tem por base esse
    // produto.\r", the cause, "\r" and its class. On Conexao when given, in
    // whatever transaction it holds (the product register's save), else on
    // the shared connection.
    bool AtualizarCustoProdutosBase(const QString& CodProd, bool IncluirBaixa, TSQLConnection* Conexao = nullptr);

private:
    explicit TItemBaixarBO(TSQLConnection* Conexao);
    QString filialDoCusto();
    // The item's product has components (its code as stored on the item).
    bool temComponentes(const TItem& Item);
    std::shared_ptr<TProduto> produtoBaixa(const TItem& Item);
    TEstoqueBO& estoque();

    TSQLConnection* conexao_;
    std::unique_ptr<TItemBaixarDAO> dao_;
    std::shared_ptr<ICancelaFatur> cancelaFatur_;
};
