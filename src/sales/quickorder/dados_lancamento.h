/*
 * Gathers behind one class the data-access objects that the counter order reads and writes
 * through. Calling code asks a method for the object it needs and gets a reference, so it has no
 * null to test and ownership stays with the unique_ptr behind it. Those references end with the
 * holder and must not be kept beyond it.
 */
#pragma once

#include <memory>

class TAberturacaixaDao;
class TCidadesDao;
class TClienteDao;
class TComplpedidoDao;
class TCondpagDaoImpl;
class TConsultasLancamento;
class TDocurecDao;
class TFiliaisDao;
class TKitpadraoDao;
class TMovimenDao;
class TMovirecDao;
class TNumeracaoClientes;
class TNpdvDao;
class TPedidocDaoImpl;
class TPedidoiDaoImpl;
class TPedidoikitDao;
class TProdutoDaoImpl;
class TSaldostDao;
class TVendedorDaoImpl;
class TSQLConnection;

// The DAOs and the query class of the counter-order screen on its one
// connection, each made when first needed and kept while the holder (the
// engine) lives, so that every statement they keep is prepared once.
class TDadosLancamento {
public:
    // The connection is borrowed as a plain pointer, so it has to stay valid for as long as the
    // holder is used.
    explicit TDadosLancamento(TSQLConnection* Conexao);
    // Declared here and defined where the classes are complete: a unique_ptr cannot destroy a type
    // that is merely forward declared, as these are above.
    ~TDadosLancamento();
    // A copy would have to share or duplicate the owned objects, so copying is ruled out.
    TDadosLancamento(const TDadosLancamento&) = delete;
    TDadosLancamento& operator=(const TDadosLancamento&) = delete;

    TPedidocDaoImpl& Pedidos();
    TPedidoiDaoImpl& Itens();
    TComplpedidoDao& Complementos();
    TPedidoikitDao& KitsPedido();
    TKitpadraoDao& Kits();
    TNpdvDao& Numeracao();
    TClienteDao& Clientes();
    TNumeracaoClientes& NumeracaoClientes();
    TVendedorDaoImpl& Vendedores();
    TCondpagDaoImpl& Condicoes();
    TCidadesDao& Cidades();
    TFiliaisDao& Filiais();
    TAberturacaixaDao& Caixas();
    TProdutoDaoImpl& Produtos();
    TSaldostDao& Saldos();
    TDocurecDao& Receber();
    TMovirecDao& MovimentosReceber();
    TMovimenDao& MovimentosCaixa();
    TConsultasLancamento& Consultas();

private:
    TSQLConnection* conexao_;
    std::unique_ptr<TPedidocDaoImpl> pedidos_;
    std::unique_ptr<TPedidoiDaoImpl> itens_;
    std::unique_ptr<TComplpedidoDao> complementos_;
    std::unique_ptr<TPedidoikitDao> kitsPedido_;
    std::unique_ptr<TKitpadraoDao> kits_;
    std::unique_ptr<TNpdvDao> numeracao_;
    std::unique_ptr<TClienteDao> clientes_;
    std::unique_ptr<TNumeracaoClientes> numeracaoClientes_;
    std::unique_ptr<TVendedorDaoImpl> vendedores_;
    std::unique_ptr<TCondpagDaoImpl> condicoes_;
    std::unique_ptr<TCidadesDao> cidades_;
    std::unique_ptr<TFiliaisDao> filiais_;
    std::unique_ptr<TAberturacaixaDao> caixas_;
    std::unique_ptr<TProdutoDaoImpl> produtos_;
    std::unique_ptr<TSaldostDao> saldos_;
    std::unique_ptr<TDocurecDao> receber_;
    std::unique_ptr<TMovirecDao> movimentosReceber_;
    std::unique_ptr<TMovimenDao> movimentosCaixa_;
    std::unique_ptr<TConsultasLancamento> consultas_;
};
