#pragma once

#include "core/funcoes/registro.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class TColDavpv_cartao;
class TColDavpv_cheque;
class TColDavpv_convenio;
class TColDavpv_credito;
class TColDavpv_recebermanualparc;
class TColItens;
class TColPagamentos;
class TColPedidocfretes;
class TColVendaNF;
class TComppedidoc;
class TCondicaoSQL;
class TDavpv_dinheiro;
class TDavpv_receber;
class TDavpv_recebermanualcab;
class TDavpv_ticket;
class TEspelhoPedidoBO;
class TEstoqueBO;
class TGravaLog;
class TItem;
class TItemBO;
class TPedidoc;
class TPedidoi;
class TRegistrosDavBO;
class TReservasc;
class TSQLConnection;
class TVenda;
class TVendaNF;
struct TRegistroEmUso;

// The business object of the sale being edited: loads a stored order into a
// whole sale (header, items, reservation, complement, freights, payments,
// kit documents, service city), writes the pieces of a DAV that its document
// saves in one run (header and its number, complement, tabled freights,
// environment documents, payment rows, closing row, fiscal-device records,
// mirrors), answers who holds an order open and how often it was printed,
// and sums and checks a sale before it is billed.
//
// Writers run in the transaction the connection (not owned) holds: the DAV
// document opens one for the whole save and commits or rolls it back; no
// operation here starts, commits or rolls one back.
class TVendaBO {
public:
    explicit TVendaBO(TSQLConnection* Conexao);
    ~TVendaBO();
    TVendaBO(const TVendaBO&) = delete;
    TVendaBO& operator=(const TVendaBO&) = delete;

    // The one shared object, on the program's shared connection; lives until
    // the program ends (destruirInstancia frees it between tests).
    static TVendaBO* getInstancia();
    static TVendaBO* get() { return getInstancia(); }
    static void destruirInstancia();

    TSQLConnection* GetConexao() const { return conexao_; }

    // ---- loading -------------------------------------------------------------

    // The whole sale of the stored header, which becomes the sale's header.
    // TipoDAV 9 takes the kind from the header's letter (an empty letter
    // becomes "F"). Raises "Houve um erro ao fazer a consulta do DAV.\r" and
    // the cause.
    std::shared_ptr<TVenda> ConsultaDAV(std::shared_ptr<TPedidoc> Pedidoc, uint8_t TipoDAV = 9,
                                        std::function<void()> AoGravarCabecalho = {},
                                        bool IgnoraCancelados = false);
    // The reservation header of the order, or nullptr.
    std::shared_ptr<TReservasc> RetornaReservaC(const TPedidoc* Pedidoc, TSQLConnection* Conexao);
    // The order's items (of that product and grade when both are given), in
    // a list of a whole sale loaded for the header; nullptr when none.
    std::shared_ptr<TColItens> RetornaItensPedido(std::shared_ptr<TPedidoc> Pedidoc, const QString& Codprod,
                                                  const QString& Codgrade);

    // Who holds the order open: UsadoPor and the record filled when the
    // row's REGISTROEMUSO is "S"; untouched otherwise.
    void RetornaRegistroEmUso(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                              const QString& Codcliente, const QString& Id_davpv, TRegistroEmUso& Registro,
                              QString& UsadoPor);
    void RetornaRegistroEmUsoVenda(const TVenda* Venda, TRegistroEmUso& Registro, QString& UsadoPor);
    // The print counter of the sale's order; 0 without a sale or header.
    int RetornaVezesImpresso(const TVenda* Venda);
    // False without a sale or header.
    bool AtualizaVezesImpresso(const TVenda* Venda, int Vezes);
    // Lets go of the item business object this object holds.
    void pLimpaTudo();

    // ---- saving and numbering --------------------------------------------------

    // Draws the DAV number and the order code of a new sale and inserts its
    // header (marked in use by this workstation) and complement.
    bool InsereCabecalho(TVenda& Venda);
    // The next number of the branch's DAV (kinds 0, 2, 10) or pre-sale
    // (kind 1) generator, or order generator (kind 6), zero-padded.
    void RetornaNumeroDAV(const QString& Codempresa, uint8_t TipoDAV, QString& Numero);
    void ReiniciaGenerator(const QString& Nome, TSQLConnection* Conexao);
    void AtualizaCabecalho(TVenda& Venda);
    // The sale's complement filled from its header; nullptr without one.
    std::shared_ptr<TComppedidoc> PreparaComplemento(TVenda* Venda);
    void GravaFretesTabelados(TColPedidocfretes& Fretes, const TPedidoc& Pedidoc);
    void NumeraDocumentosAmbiente(TItem& Item);
    // Tipo 1 inserts the item's environment documents, 2 replaces the
    // stored ones, any other value deletes them.
    bool GravaDocumentosAmbiente(TItem& Item, uint8_t Tipo);
    bool AtualizaFaturado(const QString& Faturado, const QString& Codempresa, const QString& Codpedido);
    bool AtualizaDataFatura(const QString& Codempresa, const QString& Codpedido, const QDateTime& Data);
    bool GravaLogPedidoEntrega(const TVenda* Venda, const QString& Usuario);
    // The volumes of the sale's items that are not cancelled: each quantity
    // in its product's sale unit (through the unit's factor when the item
    // is sold in another registered unit) and, with PARANF.VolumeMultiplo
    // "S", counted in the product's multiples when it has one.
    double CalculaVolumes(const TVenda& Venda);
    // Numbers a pre-sale or counter order as a DAV; a pre-sale made from an
    // old-style quote has that quote removed by the removal registered.
    void DefineDadosDAV(TVenda& Venda, const QString& Tabela, const QString& Chave);
    struct TExclusaoOrcamentoAntigo : FuncaoRegistrada<void(TVenda& Venda)> {};
    // The DAV document registers how an old-style quote is removed.
    void AtualizaReserva(TVenda& Venda);
    void RefazReservaDAV(const QString& CodempresaDAV, const QString& CodpedidoDAV, const QString& CodempresaPedido,
                         const QString& CodpedidoPedido);

    // Fiscal-device records and mirrors of the DAV, written by their own
    // business objects on this object's connection.
    void GravaRegistroD2(const TVenda& Venda);
    void GravaRegistroD3(const TItem& Item);
    void GravaRegistroD4(const TItem& Item, int Tipo, const TGravaLog* Anterior);
    std::unique_ptr<TGravaLog> RetornaRegistroD3(TSQLConnection* Conexao, const QString& Codempresa,
                                                 const QString& Numdav, const QString& Codprod);
    bool AjustaSequencialItens(TVenda& Venda);
    void AtualizaEspelhoPedidoC(const TVenda& Venda, int Operacao);
    void AtualizaEspelhoPedidoI(const TPedidoi& Pedidoi, const TItem& Item, int Operacao);

    // ---- payment rows (venda_bo_pagamentos.cpp) ---------------------------------

    bool GravaPagamentos(TVenda& Venda);
    void GravaEncerramento(TVenda& Venda);
    std::shared_ptr<TColPagamentos> RetornaPagamentosDAV(TSQLConnection* Conexao, const QString& Codempresa,
                                                         const QString& Id_davpv, const QDateTime& Datapedido,
                                                         const QDateTime& Dataentrega, const QDateTime& Datafatura);
    std::shared_ptr<TColPagamentos> RetornaPagamentosPDV(TSQLConnection* Conexao, const QString& Codempresa,
                                                         const QString& Tipopedido, const QString& Codpedido,
                                                         const QString& Codcliente);

    // ---- checks and sums -------------------------------------------------------

    // The items a save is about to write (changed and not cancelled) must be
    // sold: a quantity above zero and a price of zero or more. Returns and
    // exchanges have documents of their own. Raises, before anything is
    // written, "Item <sequence>, produto <code>: " and what is wrong.
    static void ValidaItens(const TVenda& Venda);

    double RetornaQuantidadeVolumes(const TVenda& Venda);
    double RetornaPesoTotal(const TVendaNF& VendaNF);
    // Walks the items of every sale of Vendas, or of VendaNF when Vendas is
    // nullptr; every item lacking a required benefit code adds a line to
    // the inconsistency list.
    bool ValidaCodigoBeneficio(const TColVendaNF* Vendas, const TVendaNF* VendaNF);
    void ListaCodigosBeneficio(const TColVendaNF* Vendas, const TVendaNF* VendaNF);
    bool ValidaPerfilImpostoOperacao(const QString& Codempresa, const QString& Codprod, const QString& Codoper);

private:
    // Payment writers and their row builders (venda_bo_pagamentos.cpp).
    bool AtualizaDinheiro(TVenda& Venda);
    bool AtualizaCheques(TVenda& Venda);
    bool AtualizaTicket(TVenda& Venda);
    bool AtualizaReceberManual(TVenda& Venda);
    bool AtualizaReceber(TVenda& Venda);
    bool AtualizaConvenios(TVenda& Venda);
    bool AtualizaCartoesTEF(TVenda& Venda);
    bool AtualizaFinanciamento(TVenda& Venda);
    bool AtualizaDeposito(TVenda& Venda);
    bool AtualizaPagamentosDigitais(TVenda& Venda);
    bool AtualizaCreditos(TVenda& Venda);
    std::unique_ptr<TDavpv_dinheiro> GeraDinheiro(const TVenda& Venda);
    std::unique_ptr<TColDavpv_cheque> GeraCheques(const TVenda& Venda);
    std::unique_ptr<TDavpv_ticket> GeraTicket(const TVenda& Venda);
    std::unique_ptr<TDavpv_recebermanualcab> GeraReceberManualCab(const TVenda& Venda);
    std::unique_ptr<TColDavpv_recebermanualparc> GeraReceberManualParc(const TVenda& Venda);
    std::unique_ptr<TDavpv_receber> GeraReceber(const TVenda& Venda);
    std::unique_ptr<TColDavpv_convenio> GeraConvenios(const TVenda& Venda);
    std::unique_ptr<TColDavpv_cartao> GeraCartoesTEF(const TVenda& Venda);
    void GeraFinanciamento(TVenda& Venda);
    void GeraDeposito(TVenda& Venda);
    void PreencheChavePagamentosDigitais(TVenda& Venda);
    std::unique_ptr<TColDavpv_credito> GeraCreditos(const TVenda& Venda);

    TItemBO& itemBO();
    TEspelhoPedidoBO& espelhos();
    TRegistrosDavBO& registros();

    TSQLConnection* conexao_;
    std::unique_ptr<TEspelhoPedidoBO> espelhos_;
    std::unique_ptr<TRegistrosDavBO> registros_;
};

// The older sale object: reads order headers and asks whether a DAV was
// already used by another document.
class TVendaBC {
public:
    // The one shared object, created with these arguments on the first call;
    // later calls return it unchanged.
    static TVendaBC* getInstancia(TSQLConnection* Conexao, uint8_t Opcao, const QString& Codempresa);
    static TVendaBC* get(TSQLConnection* Conexao) { return getInstancia(Conexao, 9, {}); }
    static void destruirInstancia();

    TVendaBC(const TVendaBC&) = delete;
    TVendaBC& operator=(const TVendaBC&) = delete;

    // The first header the condition selects, or nullptr. Raises "Erro ao
    // buscar pedidoC.\r" and the cause.
    std::unique_ptr<TPedidoc> RetornaPedidoC(const TCondicaoSQL& Condicao, bool CarregaItens,
                                             bool CarregaVendasPerdidas);
    // Whether the DAV was already billed, closed, printed or imported.
    bool VerificaPedidoImportado(TSQLConnection* Conexao, const QString& Codempresa, bool VerificaFaturados,
                                 const QString& Codcliente, const QString& Codpedido);

    // The item object the older sale reads products through.
    TItemBO* GetItemBO() const { return itemBO_; }
    uint8_t GetOpcao() const { return opcao_; }
    const QString& GetCodempresa() const { return codempresa_; }

private:
    TVendaBC(TSQLConnection* Conexao, uint8_t Opcao, const QString& Codempresa);

    TSQLConnection* conexao_;
    QString codempresa_;
    // Kept as given; nothing reads it.
    uint8_t opcao_;
    TItemBO* itemBO_;
    TEstoqueBO* estoqueBO_;
};
