#pragma once

#include "printing/layouts/conjuntos_tabulacao.h"
#include "printing/layouts/leiaute_tabulacao.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class TPrintFast;
class TSQLConnection;
class TSQLQuery;

// What the counter order's print takes from its screen besides the stored
// order: the totals and the term as shown, and the walk-in customer's
// fields.
struct TTelaImpressaoLancamento {
    QString CodPedido;  // the counter order or the exit authorisation
    // The exit authorisation's: the first sold order listed (its
    // installments) and the screen's order code.
    QString PedidoVendido, CodPedidoTroca;
    QString CodPrazo;
    double DescVrl = 0, VlrTotItems = 0, TotalPedido = 0;
    QString NomeCliente, Endereco, Bairro, Estado, Telefone, PessoaFJ, CgcCpf, InscEstCI;
};

// One row of the installments the print shows.
struct TParcelaLancamento {
    QString Numero, Vencimento, Valor;
};

// What a print asks before it starts: the destination ("I", "V", "C"; Bandeja
// greys out the tray printer's set-up) and the manager's password, which
// answers whether the password expected (Senha) was typed.
struct TPerguntasImpressao {
    std::function<QString(bool Bandeja)> Destino;
    std::function<bool(const QString& Senha)> SenhaGerente;
};

// The counter order (TABPDV) or the exit authorisation (TABULAPD) printed on
// pre-printed paper by its layout:
// the layout's rows in print order, each value placed at its column after
// its line feeds, the item rows repeated for every item with a fixed number
// of items per page, the totals, installments and amount in words the
// layout asks for.
//
// Layout rows are data: a row names a data set of the print (the order,
// its items and their products, the customer, the closing, the cities, the
// sellers, the terms, the branch, the walk-in customer's complement and
// the receivables) and one of its columns; a name outside that list is
// refused with a message and prints empty, and no layout text reaches a
// statement.
class TImpressaoLancamento {
public:
    enum class TDocumento { Lancamento, Saida };

    TImpressaoLancamento(TSQLConnection* Conexao, TPrintFast& Motor, TTelaImpressaoLancamento Tela,
                         TDocumento Documento = TDocumento::Lancamento);

    // The destination of a print: asked at once for a document never
    // printed or when reprints are allowed, else only after the manager's
    // release password (PARACAD's); a refusal tells Recusa and answers "C".
    static QString EscolheDestino(TSQLConnection* Conexao, int VezesImpresso, bool Reimprime, bool Bandeja,
                                  const TPerguntasImpressao& Perguntas, const QString& Recusa);
    ~TImpressaoLancamento();

    // Prints the order once on the engine, which the caller has configured,
    // started and finalizes. An order without items prints no page.
    void PImprimePedido();

    // The installments of the order: DOCUREC of the branch whose origin is
    // NumDocOrig, in the stored order; "A VISTA" for the one due on the
    // movement date; at most 25 rows.
    static QList<TParcelaLancamento> MatrizDocuRec(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                   const QString& NumDocOrig, const QString& DataMovimento);
    // The order value: the addends the kind asks for plus every item not
    // cancelled at (price - discount) x quantity x (1 + IPI%), the price
    // lowered by the percentage when AplicaPercentual.
    static double FCalCulaValorPedidoQ(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& TipoPedido,
                                       const QString& CodPedido, bool AplicaPercentual, double Percentual,
                                       const std::array<double, 5>& Parcelas, const QString& Tipo);
    // "###,###,##0." followed by Decimais zeros.
    static QString CasasDecimais(int Decimais);
    // The grade's description of the item as the print shows it.
    static QString FImprimeGrade(TSQLConnection* Conexao, const QString& CodProd, const QString& CodGrade);
    // A customer column of the walk-in customer, from the screen.
    QString FDadoConsumidor(const QString& Coluna) const;
    // The term's description; "PARCELADO" without a term.
    static QString FDescricaoPrazo(TSQLConnection* Conexao, const QString& CodPrazo);
    // The discounts of the order's items not cancelled.
    static double FTotalDescontosItens(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& TipoPedido,
                                       const QString& CodPedido);
    // One more print of the order (PEDIDOC.VEZESIMPRESSO); failures raise.
    static void AtualizaVezesImpresso(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& TipoPedido,
                                      const QString& CodPedido, const QString& CodCliente);
    // The same, a failure not reported.
    static void PIncrementaVezesImpresso(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& TipoPedido,
                                         const QString& CodPedido, const QString& CodCliente);

private:
    bool itemDaOrdem();
    void imprimir(const QString& Texto, int Coluna);
    void saltar(int Linhas);
    QString valorConjunto(const TLinhaTabulacao& Linha, bool Item, bool& Achou);
    QString pipeline(const QString& Texto, const TLinhaTabulacao& Linha) const;
    QString numeroMemoria(double Valor, const TLinhaTabulacao& Linha, bool Alinha) const;
    void imprimirCabecalho(const TLinhaTabulacao& Linha, bool UltimaPagina);
    QString campoMemoria(const TLinhaTabulacao& Linha);
    void imprimirItens(const QList<TLinhaTabulacao>& Colunas);
    QString campoMemoriaItem(const TLinhaTabulacao& Linha);
    QString campoMemoriaSaida(const TLinhaTabulacao& Linha, double DescontoPerc);
    QString dadoCliente(const QString& Coluna);
    static QString comRotulo(const TLinhaTabulacao& Linha, const QString& Valor);

    bool saida() const { return documento_ == TDocumento::Saida; }
    QString tipo() const;
    void imprimirPagina(int Pagina, bool Parcelas);

    TSQLConnection* conexao_;
    TPrintFast& motor_;
    TTelaImpressaoLancamento tela_;
    TDocumento documento_;
    QString filial_;
    TLeiauteTabulacao leiaute_;
    TConjuntosTabulacao conjuntos_;
    bool temEncefat_ = false;
    bool valorUnitarioSemDesconto_ = false;
    int itensPorPagina_ = 10;
    int pagina_ = 1, paginas_ = 0;  // the counter the "Pagina" row prints and moves; the pages
    int ultimoBloco_ = -1;  // items printed by the latest item block; -1 before any
    bool primeiraPagina_ = true;
    double totalLiq_ = 0, totalGeralDesconto_ = 0, somaQuantidade_ = 0, totalPedido_ = 0, somaItens_ = 0;
    bool mostraParcelas_ = true;  // the installment values on this copy
    QStringList observacoes_;
    std::array<QString, 3> extenso_;
    QList<TParcelaLancamento> parcelas_;
};
