#pragma once

#include "printing/layouts/conjuntos_tabulacao.h"
#include "printing/layouts/leiaute_tabulacao.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class TPrintFast;
class TSQLConnection;
class TVlrExtenso;

// One row of the receivables printed on an invoice form: document number,
// due date and amount, as printed.
struct TParcelaFormularioNfVarPed {
    QString Documento;
    QString Vencimento;
    QString Valor;
};

// The several-orders screen's print of its invoices on pre-printed forms by
// the invoice layout (TABULANF, or the branch's TABULANFEMP): one walk of the
// layout's printed rows per form, the item columns once per item of the
// form. What a data row names resolves only against the run's own data sets
// (NFSaidC, NFSaidI, Produto, Cliente, CondPag, Cidades, and the service
// block's NFSaidISrv and PedidoI); any other
// name stops the print with "Erro na tabulação: Tabela ...". An invoice of
// one order, without links to several, prints under its own order. Reads
// only.
class TFormularioNfVarPed {
public:
    // OpcaoMenu: the menu option whose print set-up (RELATORP, else
    // RLPADRAO) starts each run; the screen's name.
    explicit TFormularioNfVarPed(TSQLConnection* Conexao, const QString& OpcaoMenu = QStringLiteral("FNfVarPed"));
    ~TFormularioNfVarPed();
    TFormularioNfVarPed(const TFormularioNfVarPed&) = delete;
    TFormularioNfVarPed& operator=(const TFormularioNfVarPed&) = delete;

    TPrintFast& PFNfVarPed() { return *pf_; }

    // Prints the invoices of the list, the i-th with the i-th series, as one
    // print job. A number without its invoice is skipped. The term's due
    // dates count from today, or for a reprint from the invoice's issue.
    void PImprimeNota(const QString& CodEmpresa, const QStringList& Notas, const QStringList& Series, bool Preview,
                      bool Reimpressao = false);

    // The three lines of the amount in words of Valor at the width of the
    // layout's "Extenso 1".
    QStringList ValorExtenso(double Valor) const;
    // The receivables of an invoice for its form: the receivables of the
    // document (its customer's only), else, when PARATLM asks for it, the
    // instalments of the payment term counted from Base, or those of the
    // order. Row 0 of the Part's matrix is not kept: the list's first entry
    // is the first receivable.
    QList<TParcelaFormularioNfVarPed> MatrizDocuRec(const QString& Documento, const QString& CodPrazo,
                                                    const QString& CodEmpresa, const QString& TipoPedido,
                                                    const QString& CodPedido, double Total,
                                                    const QString& CodCliente, const QDate& Base) const;
    // "VP" and the number for an invoice of several orders, else its own
    // order type and code.
    QString FDocumentoReceber(const QString& CodEmpresa, const QString& NumNF, const QString& Serie) const;

private:
    void imprimir(const QString& Texto, int Coluna, bool FimLinha);
    void saltar(int Linhas);
    QString formata(const QString& Mascara, double Valor) const;
    QString asteriscos(const TLinhaTabulacao& Linha, const QString& Texto, int Largura) const;
    void PImprimeCampo(const TLinhaTabulacao& Linha, const QString& Texto, int Coluna, bool FimLinha = false);

    int FQtdPaginasNF(const QString& NumNF, const QString& Serie) const;
    void abrirCliente(const QString& CodCliente);
    QList<QStringList> FPedidosDaNota(const QString& TipoPedido, const QString& CodPedido) const;
    QString FSeriesDoProduto() const;
    QString FPermutasDoProduto() const;
    void abrirItens(bool Servicos);
    void imprimirForm(int Pagina, int Paginas);
    TSQLQuery& conjuntoDaLinha(const QString& Tabela, const QString& Prefixo) const;
    QString valorDaLinha(const TLinhaTabulacao& Linha);
    QString regraValor(double Valor, const QString& Mascara, int Tamanho, bool CortaAntes) const;

    void PImprimeItens(int& Indice);
    void PImprimeColunaItem(const QString& Texto, int Coluna, bool FimLinha);
    void PImprimeLinhaPendente(int Coluna);
    void imprimirTotalDesconto();
    void saltarItem(int Linhas);
    QString FDescricaoAlteradaNF(const QString& Coluna, const QString& Cadastro) const;
    QString FDescricaoGrade() const;
    QStringList FDadosAnvisa() const;
    QStringList linhasLotes(bool Quantidades = false);
    QString textoLotes(bool Quantidades);
    void PImprimeCampoNota(const TLinhaTabulacao& Linha);
    double valorProdutos(bool ComDesconto) const;
    double totalDoPedido(const QString& Nome, int Decimais) const;

    void PImprimeServicos(int LinhasAntes, int Coluna, int Reservadas);
    void campoServico(const TLinhaTabulacao& Linha, int Base, QStringList& Reservadas);
    void escreveServico(const TLinhaTabulacao& Linha, QStringList& Reservadas, int Numero, const QString& Texto) const;
    QString numeroServico(const TLinhaTabulacao& Linha, double Valor) const;
    QString descricaoServicoAvulso() const;

    TSQLConnection* conexao_;
    QString opcaoMenu_;
    std::unique_ptr<TPrintFast> pf_;
    std::unique_ptr<TVlrExtenso> vlrExtenso_;
    TConjuntosTabulacao conjuntos_;
    TLeiauteTabulacao leiaute_;
    TLeiauteTabulacao leiauteServico_;
    QString codEmpresa_;

    // per run
    bool notaUnica_ = false;
    bool servicos_ = false;
    int linhasEntreNF_ = 0;
    int linhasItens_ = 0;
    bool primeiraNota_ = true;
    QString observacao_;
    int colunaObs_ = 0;
    QStringList dadosAdic_;

    // per invoice and form
    QString numNF_, serie_;
    QString tpOperacao_;
    QStringList ultimoPedido_;  // order type and code of the form's last item
    QList<QStringList> pedidosNota_;  // the invoice's orders, type and code
    bool ipiOperacao_ = false;
    int pagina_ = 1, paginas_ = 1;
    double descontoCorrente_ = 0;
    int linhasExtras_ = 0;
    QStringList extenso_;
    QList<TParcelaFormularioNfVarPed> parcelas_;
    const TLinhaTabulacao* linhaAtual_ = nullptr;
    QStringList pendentes_;
    int colunaPendente_ = -1;
    bool novaLinha_ = true;
    // the service block: the invoice's services total and the block's sums
    double totalServicosNota_ = 0;
    struct {
        double Item = 0, Pagina = 0, Bruto = 0, Desconto = 0, Iss = 0;
    } servico_;
};

// Registers the print above as the several-orders screen's layout printer.
void registrarFormularioNfVarPed();
