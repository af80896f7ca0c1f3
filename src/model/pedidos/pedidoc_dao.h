#pragma once

#include "core/db/dao_tabela.h"
#include "model/pedidos/pedidoc.h"

#include <memory>

class TCdopercDaoImpl;
class TClienteDao;
class TFiliaisDao;
class TPedidoiDaoImpl;
class TSQLConnection;
class TTipovendaDao;
class TTransptDao;
class TVendaPerdidaDao;
class TVendedorDaoImpl;

// The order headers (PEDIDOC), read with the objects their codes point to
// and written back. Every statement runs in the caller's transaction; none
// starts, commits or rolls one back. Readers answer nullptr when no row
// matches (lists too). The lookups of the related registers are made when
// first needed and kept while the DAO lives; what they return belongs to
// the headers it is hung on.
class TPedidocDaoImpl : public db::TDaoModelo<TPedidoc> {
public:
    explicit TPedidocDaoImpl(TSQLConnection* Conexao);
    ~TPedidocDaoImpl() override;

    // Whether PEDIDOC has the DAV columns (DTVALIDADEDOCTO and ID_DAVPV).
    bool TemColunasDav() const { return temColunasDav_; }

    // The header of that key (of that DAV kind when TipoDav is not empty)
    // with its related objects, its items when asked (valid ones only when
    // asked, narrowed by FiltroItens, read in the item DAO's ModoItens) and
    // its lost sales when asked.
    std::unique_ptr<TPedidoc> RetornaPedido(const QString& Codempresa, const QString& Tipopedido,
                                            const QString& Codpedido, bool CarregaItens = true,
                                            const QString& TipoDav = {}, bool SomenteItensValidos = false,
                                            const TCondicaoSQL& FiltroItens = {}, bool CarregaVendasPerdidas = false,
                                            int ModoItens = 0);
    // The header with its related objects and all its items.
    std::unique_ptr<TPedidoc> RetornaPedidoCompleto(const QString& Codempresa, const QString& Tipopedido,
                                                    const QString& Codpedido);
    // The first header the condition selects, with its related objects.
    std::unique_ptr<TPedidoc> RetornaPedidoPorFiltro(const TCondicaoSQL& Condicao, bool CarregaItens,
                                                     bool CarregaVendasPerdidas);
    // Every header the condition selects, each with its related objects.
    std::unique_ptr<TColPedidoc> RetornaLista(const TCondicaoSQL& Condicao, bool CarregaItens);
    // The returns (type "51") of the branch that name that order as the
    // order they return, with their related objects and without items.
    std::unique_ptr<TColPedidoc> RetornaDevolucoes(const QString& Codempresa, const QString& Codpedido);
    bool ExistePedido(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido);
    // Replaces the header's items with all of them as stored; false (the
    // header unchanged) on any failure.
    bool CarregaItens(TPedidoc& Pedidoc);
    // Loads the branches, customers, sellers, sale type, operation type and
    // carrier the codes name (an unknown code leaves the member empty), the
    // fiscal document of a coupon sale not yet known, and, when asked, the
    // items and the lost sales.
    void CarregaRelacionados(TPedidoc& Pedidoc, bool SomenteItensValidos, const TCondicaoSQL& FiltroItens,
                             bool CarregaVendasPerdidas, bool CarregaItens, int ModoItens = 0);
    // Whether the coupon sale of that key produced a fiscal-printer coupon
    // (Tipo 1), an NFC-e (2) or a SAT coupon (3).
    bool ExisteDocumentoFiscal(const QString& Codempresa, const QString& Tipopedido, int Tipo,
                               const QString& Codpedido);

    // Copies the code of each linked member that is present into the column
    // it mirrors (the carrier is never copied back); absent members leave
    // their column as it is.
    static void CopiaCodigos(TPedidoc* Pedidoc);
    // The linked members' codes copied, then the header inserted; true.
    bool InserePedido(TPedidoc& Pedidoc);
    // The linked members' codes copied, then the header's row updated by its
    // key; false when no row has that key.
    bool AtualizaPedido(TPedidoc& Pedidoc);
    // The next order code, eight digits, drawn from the order generator;
    // with AlinharAoMaximo the generator is first brought past the highest
    // code of the branch's orders (type "51").
    QString GeraCodigoPedido(const QString& Codempresa, bool AlinharAoMaximo);

    // Whether another user's order of that key is marked in use; an order
    // entered by Usuario never counts.
    bool EstaEmUso(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                   const QString& Usuario);
    // Who holds that order (entered by another user) open; empty when
    // nobody does.
    void RetornaUsadoPor(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                         const QString& Usuario, QString& UsadoPor);
    // Writes the header's in-use columns on its stored row (the branch taken
    // from Filial); false, writing nothing, when the row does not exist.
    bool GravaRegistroEmUso(const TPedidoc& Pedidoc);
    bool AtualizaVezesImpresso(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                               int VezesImpresso);
    // 0 when the order does not exist.
    int RetornaVezesImpresso(const QString& Codempresa, const QString& Codpedido, const QString& Tipopedido);
    // Reopens (FATURADO "N") the stored quote of the header's key; a row of
    // another DAV kind is left alone.
    void ReabreOrcamento(const TPedidoc* Pedidoc);

private:
    std::unique_ptr<TPedidoc> primeiro(const TCondicaoSQL& Onde);
    // USADOPOR and REGISTROEMUSO of the order's row when it was entered by
    // another user; false when there is no such row.
    bool lerUso(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                const QString& Usuario, QString& UsadoPor, QString& RegistroEmUso);
    qint64 proximoDoGerador();

    TFiliaisDao& filiais();
    TClienteDao& clientes();
    TVendedorDaoImpl& vendedores();
    TTipovendaDao& tiposVenda();
    TTransptDao& transportadoras();
    TVendaPerdidaDao& vendasPerdidas();
    TCdopercDaoImpl& operacoes();
    TPedidoiDaoImpl& itens();

    TSQLConnection* conexao_;
    bool temColunasDav_ = false;
    std::unique_ptr<TFiliaisDao> filiais_;
    std::unique_ptr<TClienteDao> clientes_;
    std::unique_ptr<TVendedorDaoImpl> vendedores_;
    std::unique_ptr<TTipovendaDao> tiposVenda_;
    std::unique_ptr<TTransptDao> transportadoras_;
    std::unique_ptr<TVendaPerdidaDao> vendasPerdidas_;
    std::unique_ptr<TCdopercDaoImpl> operacoes_;
    std::unique_ptr<TPedidoiDaoImpl> itens_;
};
