#pragma once

#include "sales/prints/impressao_lancamento.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

class TSQLConnection;
class TSQLQuery;

// An order the exit-authorisation screen lists (type "55"), or the sold
// order an authorisation read back released.
struct TPedidoSaida {
    QString CodEmpresa;
    QString CodPedido;
    QString CodPedidoOriginal;
    QString TipoPedido;
    QString CodCliente;
    QString Id_DavPv;
    bool Faturado = false;
    double TotalPedido = 0;
    QDateTime DataPedido;
    QString TipoEncerramento;
    QString FaturadoTexto;
    QString LancamentoSaidaDavPv;
    // Receivables of the order still open (DOCUREC situation 1 or 3).
    bool ReceberEmAberto = false;
    bool Marcado = false;

    // The check-list entry: order, 3 blanks, date, 11 blanks, branch and,
    // when ComAberto, 10 blanks and "S" or "N" for the open receivables.
    QString TextoLista(bool ComAberto) const;
};

// One row of the item grid.
struct TItemSaida {
    QString Pedido;     // sold order
    QString CodProd;
    QString Descricao;
    double PrecoUnit = 0;
    double TotalItem = 0;
    double Quantidade = 0;       // to release now
    double Saldo = 0;            // still to deliver
    double Estoque = 0;
    double QtdeAutorizacao = 0;  // of the authorisation being altered or deleted
    QString Produto() const { return CodProd + QStringLiteral(" - ") + Descricao; }
};

// The header fields of the screen.
struct TCabecalhoSaida {
    QString CodAutorizacao;
    QString CodEmpresa;
    QString CodCliente;
    QString NomeCliente;
    QString CodTransp;
    QString NomeTransp;
    QString Placa;
    QString CodVendedor;
    QString Observacoes;
    QDate DataSaida;
};

struct TAutorizacaoLida {
    TCabecalhoSaida Cabecalho;
    QList<TPedidoSaida> Pedidos;
    QList<TItemSaida> Itens;
    QString EmpresaPedidoAnterior;
};

// A row of the period search and of the viewer.
struct TAutorizacaoPesquisada {
    QString CodEmpresa;
    QString CodPedido;
    QString Nome;
    QDateTime DataPedido;
    QString Observacao1;
};

// The settings of the order parameters and of the exit operation type.
struct TConfigSaida {
    QString CodOperSai;
    QString CodOperLanc;
    int PermitirPedidoSaida = 0;
    bool ReimprimePedido = false;
    bool ControlaAlteracaoSaida = false;
    bool AutorizaSaidaOutrasFiliais = false;
    bool UtilizaImpressoraBandeja = false;
    QString BandejaSaidaPedido;
    int QtdeItensSaidasPed = 8;
    int Formpreimpressosaidas = 0;
    QString MensPadrao;
    int PermiteFazerSaidasDePdv = 0;
    int CasasQuant = 0;
    int CasasValor = 0;
    bool AtualEst = false;       // the exit operation moves stock
    bool AtualEstLanc = false;   // the entry operation does too
    QString TpOperacao;
    bool UsarLog = false;
    bool ValidarEstoque = false;
};

// A check that failed: the box's text and title.
struct TFalhaSaida {
    QString Mensagem;
    QString Titulo;
};

// The exit authorisations (order type "66") that release the goods of sold
// orders (type "55"): listing the orders with goods still to deliver, their
// pending items, the quantity checks, writing, rewriting and deleting an
// authorisation with its stock movements and the delivered quantities of
// the sold items, reading one back and the searches. Every write of one
// save runs in one transaction on the connection given.
class TSaidaPedidosBO {
public:
    explicit TSaidaPedidosBO(TSQLConnection* Conexao);

    // Reads the settings again (PCarregaParametros).
    void PCarregaParametros();
    const TConfigSaida& Config() const { return config_; }

    // The authorisation printed by its layout (TABULAPD): the destination
    // asked (a second print only when the settings or a manager allow it),
    // counted, then printed; PedidoVendido is the first sold order the
    // screen lists. False when cancelled or refused. With the tray printer
    // (UtilizaImpressoraBandeja) the authorisation prints by our own page
    // layout instead; its occasional customer's copy is read under
    // EmpresaPedidoAnterior, else the screen's branch FilialPedido, else the
    // logged branch.
    bool PImprimePedido(const QString& CodAutorizacao, const QString& PedidoVendido, const QString& CodPedidoTroca,
                        const TPerguntasImpressao& Perguntas, const QString& EmpresaPedidoAnterior = {},
                        const QString& FilialPedido = {});

    // Order headers (every argument optional) with a blank CODPEDIDOVENDA,
    // not marked "X", and not replaced by a copy, by date, branch, type and
    // code.
    QList<TPedidoSaida> FMontaSqlPedidoC(const QString& CodEmpresa, const QString& CodCliente,
                                         const QString& CodPedido, const QString& TipoPedido);
    // The name of a customer on a document (the occasional customer's from
    // the document's COMPLPEDIDO row).
    QString FNomeCliente(const QString& CodCliente, const QString& TipoPedido, const QString& CodPedido,
                         const QString& CodEmpresa = {});
    // The look-ups of the screen's code fields: the sellers by name (code,
    // name), and a customer's, carrier's (name, plate) or seller's row;
    // none when the code is not registered.
    QList<QPair<QString, QString>> ListaVendedores();
    std::optional<QString> NomeClienteCadastrado(const QString& CodCliente);
    std::optional<QPair<QString, QString>> Transportadora(const QString& CodTranspt);
    std::optional<QString> NomeVendedor(const QString& CodVendedor);

    // Closed at the checkout (FPedidoEncerradoNoPDV).
    static bool FPedidoEncerradoNoPDV(const TPedidoSaida& Pedido);

    // Of the headers, those the settings allow and that still have goods to
    // deliver.
    QList<TPedidoSaida> FMostraPedidos(const QList<TPedidoSaida>& Cabecalhos);
    bool fExisteProdutosPed(const TPedidoSaida& Pedido);
    bool FExisteSaldoLiquidoPed(const TPedidoSaida& Pedido);
    double FQtdeFaturadaCopia(const QString& CodEmpresa, const QString& CodPedido, const QString& CodCliente,
                              const QString& CodGrade, const QString& CodProd);

    // The pending items of the ticked orders (PMostraProdutosPed); the
    // quantities remembered by order and product replace the proposed ones.
    QList<TItemSaida> PMostraProdutosPed(const QList<TPedidoSaida>& Pedidos,
                                         const QHash<QString, double>& Lembradas = {});
    static QString ChaveMemoria(const QString& Pedido, const QString& CodProd) { return Pedido + u'|' + CodProd; }

    // The quantity typed for a row: refused when not a number, zero on a
    // single row, above the balance, or (with stock checking) above stock.
    std::optional<TFalhaSaida> FValidaQuantidade(const QString& Texto, const TItemSaida& Item,
                                                 bool LinhaUnica) const;
    // A typed quantity as a number: digits and commas kept, the comma the
    // decimal separator; none when it is no number.
    static std::optional<double> FQuantidadeDigitada(const QString& Texto);

    // The payments recorded on the order's DAV, over every kind; an error
    // is raised again as its text, "\r" and its kind.
    double FTotalPagamentos(const TPedidoSaida& Pedido);
    // An unbilled order whose payments do not add up to its total cannot
    // be released: the warning to show, or nothing.
    std::optional<QString> FPagamentosDivergem(const TPedidoSaida& Pedido);

    // The logged user may change the exit date (CADUSUA.PODEMEXERDATA
    // "S"); a failed read counts as no, its text in Falha.
    bool FPodeAlterarData(QString* Falha = nullptr);

    // The in-use mark of an unbilled order: taken for the logged user by
    // "SAIDADEPEDIDOS" at once (committed beside any running save) when the
    // order is free; when it is held, by whoever, nothing is written and the
    // warning to show comes back.
    std::optional<QString> FMarcaEmUso(const TPedidoSaida& Pedido);
    // The warning when the order is held; nothing when it is free.
    std::optional<QString> FPedidoEmUso(const TPedidoSaida& Pedido);
    void PLiberaEmUso(const TPedidoSaida& Pedido);
    static QString FMensagemEmUso(const QString& UsadoPor, const QString& Aplicativo, const QString& Maquina,
                                  const QString& UsuarioWindows);

    // Kits.
    bool FProdutoKit(const QString& CodProd);
    double FEstoqueKit(const QString& CodKit);
    double FEstoqueProduto(const QString& CodProd);
    bool FProdutoServico(const QString& CodProd);
    void PCarregaKitPedido(const QString& CodKit, const QString& CodPedido, const QString& CodEmpresa);

    // Writes a new authorisation of the ticked orders and the rows with a
    // quantity above zero, in one transaction; returns its code.
    QString PIncluiSaidaProduto(const TCabecalhoSaida& Cabecalho, const QList<TPedidoSaida>& Pedidos,
                                const QList<TItemSaida>& Itens);
    // Rewrites the authorisation of Cabecalho.CodAutorizacao: its items
    // undone (QtdeAutorizacao given back) and written again.
    void PAlteraSaidaProduto(const TCabecalhoSaida& Cabecalho, const QList<TPedidoSaida>& Pedidos,
                             const QList<TItemSaida>& Itens);
    // Deletes it (or, with ControlaAlteracaoSaida, marks it "X" and keeps
    // its items), giving the quantities back. False when it is not there.
    bool PExcluiSaidaProduto(const QString& CodAutorizacao);

    // An authorisation of the logged branch (not marked "X"), with its sold
    // orders and items; for Modo "A" and "E" the balance and stock count
    // its own quantities as free again.
    std::optional<TAutorizacaoLida> FLeAutorizacao(const QString& CodAutorizacao, const QString& Modo);
    // Authorisations of the logged branch dated within the period.
    QList<TAutorizacaoPesquisada> FMontaSqlAutorizacaoC(const QDate& Inicio, const QDate& Fim);
    // Authorisations that released goods of an order (one row each), by
    // date; of every branch when OutrasFiliais.
    QList<TAutorizacaoPesquisada> FAutorizacoesDoPedido(const QString& CodEmpresa, const QString& CodPedido,
                                                        bool OutrasFiliais);

    QString FRetornaCodTribut(const QString& CodPedido, const QString& CodCliente, const QString& CodProd);

private:
    QString filial() const;
    QString empresaDoPedido(const TPedidoSaida& Pedido) const;
    std::optional<TPedidoSaida> cabecalhoVendido(const QString& CodEmpresa, const QString& CodPedido);
    void gravaItens(const TCabecalhoSaida& Cabecalho, const QList<TPedidoSaida>& Pedidos,
                    const QList<TItemSaida>& Itens, bool Inclusao);
    void PExcluiItens(const QString& CodAutorizacao, const QString& CodCliente, const QDateTime& DataSaida,
                      const QList<TPedidoSaida>& Pedidos, const QList<TItemSaida>& Itens);
    void PGravaMVGeral(const QString& CodProd, const QString& CodCliente, const QString& Documento,
                       const QDateTime& Data, double Quantidade, const QString& Operacao);
    void PCopiaComplPedido(const TPedidoSaida& Vendido, const QString& CodAutorizacao);
    void gravaLog(const QString& Tabela, const QString& Chave, const QString& Acao);
    double arredondaQuant(double Valor) const;

    TSQLConnection* conexao_;
    TConfigSaida config_;
    // Kit compositions of the listed orders: kit -> (component, quantity).
    QHash<QString, QList<QPair<QString, double>>> colecaoKit_;
    QList<QString> ordemKits_;
};
