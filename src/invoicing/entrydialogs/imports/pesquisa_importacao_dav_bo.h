#pragma once

#include "core/db/condicao_sql.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

class TCdoperc;
class TPedidoc;
class TSQLConnection;
class TVenda;
struct TInconsistenciasImportacao;

// The search of a sales document of order type "55" (a DAV, a pre-sale or
// a quote) for the entry form to import: the listing of the branch's free
// documents by the typed filters, the checks of the one chosen and its
// loading as a sale. Nothing is written. Every value typed goes into the
// listing as a bound parameter.
class TPesquisaImportacaoDAVBO {
public:
    // The typed filters; dates "dd/MM/yyyy" (the search completes empty
    // ones), Situacao the item of "Situação dos Pedidos" (0 billed, 1 not
    // billed, 2 all).
    struct TFiltros {
        QString Codigo, DataIni, DataFim, CodVendedor, CodCliente, CnpjCpf;
        int Situacao = 0;
    };
    // One row of the grid.
    struct TLinha {
        QString CodPedido, CodDav, TipoVenda, DtEmissao, Cliente, Vendedor;
        double Valor = 0;
        int Index = 0;
    };
    struct TVendedorLista {
        QString Codigo, Nome;
    };
    // A customer of the name search.
    struct TClienteLista {
        QString Codigo, Nome;
    };
    // How the message of a search is shown: an information or a warning,
    // after which the filters are cleared, or the error of a failed search,
    // which keeps them.
    enum class TTipoMensagem { Informacao, Alerta, Erro };
    // What a search found: the rows, or the message that stopped it.
    struct TPesquisa {
        QList<TLinha> Linhas;
        QString Mensagem;
        TTipoMensagem Tipo = TTipoMensagem::Informacao;
    };
    // The inconsistencies window of the DAV import: true when the clerk
    // goes on (only a bonus operation may).
    using TMostraInconsistencias =
        std::function<bool(const TPedidoc& Pedido, bool Bonificacao, const TInconsistenciasImportacao& Lista)>;

    // PreVenda: the branch's pre-sales ("F"), Orcamento: quotes ("O"),
    // neither: DAVs ("D"). Destino names the importing screen (0 or 1 the
    // entry form, 6 the simple stock transfer, which takes only quotes not
    // yet moved into an open transfer). Loads the operation and the active sellers (a failure
    // raises "Erro ao carregar vendedores.\r" + the reason).
    TPesquisaImportacaoDAVBO(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& CodOper,
                             bool PreVenda, bool Orcamento, int Destino);
    ~TPesquisaImportacaoDAVBO();

    // Whether the logged branch uses only DAVs (the pre-sale mode of the
    // pre-sale import).
    static bool FilialUsaPreVenda();
    // The branch's key "UTILIZADAV" is 1.
    bool UtilizaDav() const { return utilizaDav_; }
    bool PreVenda() const { return preVenda_; }
    bool Orcamento() const { return orcamento_; }
    // "orçamento" for quotes, else "pedido".
    QString Palavra() const;

    const QList<TVendedorLista>& Vendedores() const { return vendedores_; }
    // The seller code as four digits; raises for a code that is no number.
    static QString FormataCodigo(const QString& Codigo);
    bool VendedorExiste(const QString& Codigo) const;

    // The condition of the listing over PEDIDOC, CLIENTE and VENDEND.
    TCondicaoSQL MontaFiltro(const TFiltros& Filtros) const;
    // The search; the orders found are kept for the import.
    TPesquisa Pesquisa(const TFiltros& Filtros);
    // Forgets the orders found and closes the customer list.
    void Limpa();

    // The customers whose name holds Texto, in name order; the register is
    // read on the first call after FechaClientes.
    QList<TClienteLista> FiltraClientes(const QString& Texto);
    void FechaClientes();

    // The document of grid row Index loaded as a sale once every check
    // passed; null with the refusal in Recusa (empty when the clerk stopped
    // it himself). Notices that do not stop it are shown as they come.
    std::shared_ptr<TVenda> Importa(int Index, const TMostraInconsistencias& Mostra, QString& Recusa);
    // The operation bills a bonus (5910 or 6910 among its CFOPs).
    bool OperacaoBonificacao() const;
    QString RetornaTipoVenda(const QString& CodTVenda) const;

private:
    std::shared_ptr<TVenda> importaPedido(const std::shared_ptr<TPedidoc>& Pedido, QString& Recusa);
    std::shared_ptr<TVenda> importaDAV(const std::shared_ptr<TPedidoc>& Pedido, const TMostraInconsistencias& Mostra,
                                       QString& Recusa);
    std::shared_ptr<TVenda> carregaVenda(const std::shared_ptr<TPedidoc>& Pedido, TSQLConnection* Conexao,
                                         QString& Recusa) const;
    void avisaConsumidorFinal(const TVenda& Venda) const;
    QString nadaEncontrado() const;
    QString verificaCodigo(const QString& Codigo) const;
    bool transferenciaDeOrcamento() const;
    QString transferenciaFeita(const QString& CodOrcamento) const;
    TLinha linhaDoPedido(const TPedidoc& Pedido, int Index) const;

    TSQLConnection* conexao_;
    QString codEmpresa_;
    bool preVenda_;
    bool orcamento_;
    int destino_;
    bool utilizaDav_ = false;
    std::shared_ptr<TCdoperc> operacao_;
    QList<TVendedorLista> vendedores_;
    QList<std::shared_ptr<TPedidoc>> pedidos_;
    QList<TClienteLista> clientes_;
    bool clientesAbertos_ = false;
};
