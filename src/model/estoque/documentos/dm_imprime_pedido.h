#pragma once

#include "core/funcoes/registro.h"
#include "model/estoque/documentos/consultas_impressao_pedido.h"
#include "printing/layouts/conjuntos_tabulacao.h"
#include "printing/layouts/leiaute_tabulacao.h"
#include "printing/print_fast.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TCustomConnection;
class TSQLQuery;
class TVlrExtenso;

// The import data of an order (one entry per product): what the order total
// adds to the unit price of an imported item. The fiscal side owns these
// data; the print asks through this interface.
class IInfoImportacaoPedido {
public:
    virtual ~IInfoImportacaoPedido() = default;
    // The import tax value (VlrII) of the product's first entry; none when
    // the order has no entry for it.
    virtual std::optional<double> ValorII(const QString& CodProd) = 0;
};

// Opens the import data of an order: branch, order type and code.
struct TFonteInfoImportacao
    : FuncaoRegistrada<std::unique_ptr<IInfoImportacaoPedido>(TCustomConnection* Conexao, const QString& CodEmpresa,
                                                              const QString& TipoPedido, const QString& CodPedido)> {};

// Asks the user for the number of copies ("1" offered); none when the user
// gave up. Registered by the screens at start-up.
struct TPerguntaVias : FuncaoRegistrada<std::optional<QString>()> {};

// One installment of the order as printed: number, due date and value texts.
struct TParcelaImpressa {
    QString Numero;
    QString Vencimento;
    QString Valor;
};

// One received cheque of the order as printed.
struct TChequeImpresso {
    QString Emissao, Entrada, Cliente, Sacado, Banco, Agencia, NomeBanco, Conta, Numero;
    double Valor = 0;
};

// Prints one sales order (PEDIDOC and its PEDIDOI items) in text mode by the
// order layout table TABULAPD: each printed row of the layout is a value read
// from one of the module's data sets (a data-set field) or one the module
// computes by the row's name (a named field). Rows before the item block
// form the header of every page, those after it the footer; the item block
// prints up to "Qtd. De Itens" items per page.
//
// The caller fills the order keys and switches and calls ImprimirPedido;
// errors leave as exceptions with whatever was already sent to the print
// job. Main thread only; one print at a time.
class TDmImprimePedido {
public:
    // Reads through the connection given (the main window's database).
    explicit TDmImprimePedido(TCustomConnection* Conexao);
    ~TDmImprimePedido();
    TDmImprimePedido(const TDmImprimePedido&) = delete;
    TDmImprimePedido& operator=(const TDmImprimePedido&) = delete;

    // The one shared instance, created on first use on the program's
    // connection; kept to the end of the program.
    static TDmImprimePedido* getInstancia();
    static void destruirInstancia();

    // Where the number of copies is asked when the layout and ViasPadrao
    // give none (Registro<TPerguntaVias>); without one, one copy is printed.
    // Where the import data of an order come from
    // (Registro<TFonteInfoImportacao>); without one, the PEDIDOICOMPL rows of
    // the order are read.

    // ---- keys and switches set by the caller ----
    QString CodEmpresa, CodCliente, TipoPedido, CodVendedor, CodPedido;
    int ViasPadrao = 1;
    bool ConfigurarImpressora = true;
    bool Visualizar = false;
    // The main window's print-configuration data sets (RELATORP and
    // RLPADRAO); the stored configuration is applied only when both are
    // given.
    TSQLQuery* RelatorP = nullptr;
    TSQLQuery* RlPadrao = nullptr;

    // The print engine: the module's own, or the one given to UsarMotor.
    TPrintFast& PFDigEmNf() { return *pf_; }
    // Prints on the caller's engine, already started when Iniciado; the
    // caller ends the report.
    void UsarMotor(TPrintFast& Motor, bool Iniciado);

    // The order printout of the invoice issuing form: the discounts and
    // copies come from the form's edits, and the order total and item sum
    // from the form's valuation (ComDespesas false: the goods alone)
    // instead of the stored order. Copies 0 asks for them.
    struct TValoresFormulario {
        double DescontoPerc = 0;
        double DescontoVlr = 0;
        int Vias = 0;
        std::function<double(bool ComDespesas)> ValorPedido;
    };
    std::optional<TValoresFormulario> ValoresFormulario;

    // Prints the order once per copy. EmLote: the print starts with an empty
    // line and the job stays open for the batch caller, who ends it with
    // FinalizarLote.
    void ImprimirPedido(bool EmLote = false);
    void FinalizarLote();

    // ---- the values behind the named fields ----
    double CalcularTotalPedido();
    double FreteDoTotal();
    // Fills the three amount-in-words lines.
    void MontarExtenso(const QString& Modo, double Valor);
    const QStringList& LinhasExtenso() const { return extenso_; }
    void CarregarDuplicatas(const QString& CodPedidoDup);
    const std::vector<TParcelaImpressa>& Duplicatas() const { return duplicatas_; }
    void CarregarCheques();
    const std::vector<TChequeImpresso>& Cheques() const { return cheques_; }
    static QString MascaraDecimais(int Decimais);
    QString TextoSeries();
    // The lots of the current item in one line: the lots the order wrote
    // off (the lots it brought in for an entry by own document), each code
    // followed by its quantity in brackets after "Lote(s): ", or, with
    // SoCodigos, the codes alone; joined by " / ". Empty without lots.
    QString TextoLotes(bool SoCodigos);
    // The goods the customer traded in against the current item's product,
    // each as "<description>(Série: <serial> - Valor: <value>)", joined by
    // " / "; empty without any. Sets the item's trade-in total.
    QString TextoPermuta();
    double PermutaItem() const { return permutaItem_; }
    // One line per component of the current item's kit, written off with
    // the order, from Coluna: "- ", description, quantity and unit.
    void ImprimirComponentesKit(int Coluna);
    QString DescricaoGrade();
    QString PedidosDevolucao();
    static QString JuntarLinhas(const QStringList& Linhas);
    static QStringList QuebrarLinhas(const QStringList& Texto, int Largura);
    // Opens Locprod for the product in that branch (empty: the logged
    // branch); whether a location was found.
    bool AbrirLocalizacao(const QString& CodProd, const QString& CodEmpresaLocal = {});

    // The width rule: T > 0 the first T characters, T < 0 the last |T|,
    // 0 the whole text.
    static QString CortarLargura(const QString& Texto, int Tamanho);

private:
    struct ColunaItem;

    TSQLQuery& conjunto(const QString& Nome);
    TSQLQuery* procurarConjunto(const QString& Nome);
    // The statements that open the data sets.
    TConsultasImpressaoPedido consultas() { return TConsultasImpressaoPedido(conjuntos_); }
    void abrirParametrosDaOrdem();
    void abrirPedido();
    void abrirItens(int Ordem);
    bool localizar(TSQLQuery& Conjunto, const QString& Campo, const QString& Valor);
    QString campo(const QString& Conjunto, const QString& Campo);
    double campoReal(const QString& Conjunto, const QString& Campo);
    bool itemDaOrdem();
    // Opens BaixaNF on the components written off with the current item's
    // kit; whether there are any.
    bool abrirComponentesKit();
    // Opens QAux on the quote's instalment columns; whether the quote exists.
    bool orcamentoExiste(const QString& CodEmpresaOrc, const QString& CodOrc);

    void imprimir(const QString& Texto, int Coluna, bool NovaLinha);
    void saltar(int Linhas);
    void iniciarSeNecessario();

    void imprimirCopia();
    void imprimirPagina(int Pagina, int Paginas);
    void imprimirCabecalho(const TLinhaTabulacao& Linha, bool UltimaPagina);
    void imprimirItens(const QList<TLinhaTabulacao>& Colunas);
    void imprimirColunaItem(const TLinhaTabulacao& Coluna, bool Ultima);
    QString valorConjunto(const TLinhaTabulacao& Linha, bool Item);
    QString aplicarDecimais(const QString& Texto, int Decimais, int Tamanho);
    QString comRotulo(const TLinhaTabulacao& Linha, const QString& Valor) const;

    // Named fields; false when the name is none of them.
    bool campoNomeadoCabecalho(const TLinhaTabulacao& Linha);
    bool campoNomeadoItem(const TLinhaTabulacao& Linha, bool Ultima);
    void imprimirNumeroN(const TLinhaTabulacao& Linha, double Valor);
    void imprimirNumeroI(const TLinhaTabulacao& Linha, const QString& Texto, bool Ultima);
    void oferecerDescricao(int Coluna);
    void fimDeLinha();
    double somaItens(TConsultasImpressaoPedido::TSoma Soma);
    double R(double Valor) const;

    TCustomConnection* conexao_;
    std::unique_ptr<TPrintFast> pfProprio_;
    TPrintFast* pf_;
    bool motorDoChamador_ = false;
    std::unique_ptr<TVlrExtenso> vlrExtenso_;
    TConjuntosTabulacao conjuntos_;
    TLeiauteTabulacao leiaute_;
    bool iniciado_ = false;

    // per print
    int decimaisPreco_ = 0;
    int qtdItens_ = 0;
    bool pularPagina_ = false;
    int linhasEntrePedidos_ = 0;
    bool unitarioLiquido_ = false;
    bool totalLiquido_ = false;
    QString tpOperacao_, nop_, nop2_, atualEst_, devVenda_;

    // running values
    double totalPedido_ = 0;
    double totalComFrete_ = 0;
    double somaDosItens_ = 0;
    double somaDescontoItens_ = 0;
    double descontoPedidoItens_ = 0;
    double permutaItem_ = 0;   // trade-in total of the current item
    double permutaCopia_ = 0;  // of the items printed so far in this copy
    int linhasExtras_ = 0;
    int itensNaPagina_ = 0;
    bool primeiraPagina_ = true;
    int pagina_ = 0;
    QStringList descricaoPendente_;
    int colunaDescricao_ = -1;
    bool linhaLivre_ = true;
    QString mascara_;  // of the item column being printed

    QStringList extenso_{QString(), QString(), QString()};
    std::vector<TParcelaImpressa> duplicatas_;
    std::vector<TChequeImpresso> cheques_;
};
