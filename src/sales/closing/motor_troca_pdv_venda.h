#pragma once

#include "sales/closing/consultas_troca_pdv_enc.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class IVisaoTrocaPdvVenda;
class TMotorLancamento;

// What the exchange form reads and writes on the sale-closing screen: its
// money boxes, the customer credit applied as discount, the cash total and
// the change.
class IFechamentoTroca {
public:
    virtual ~IFechamentoTroca() = default;
    virtual double TotalVenda() = 0;
    virtual double ValorPago() = 0;
    virtual double Desconto() = 0;
    virtual void DefinirDesconto(double Valor) = 0;
    virtual double CreditoUtilizado() = 0;
    virtual void ZerarValorDinheiro() = 0;
    virtual void PValorTroco() = 0;
};

// What the exchange form remembers from one use to the next while the
// program runs.
struct TEstadoTrocaPdvVenda {
    bool TrocaSemPedido = false;
    bool SenhaTrocaLiberada = false;
    double PercDescontoPedido = 0;
    double ValorTotalPedido = 0;
    // The serial numbers of the lines handed over, in their order (the
    // counter order's exchange keeps none), for the next opening.
    QStringList SeriesEntregues;
    static TEstadoTrocaPdvVenda& Unidade();
};

// "Formulário de Troca" without its widgets: the goods a customer hands
// back while a counter sale is closed, listed against an earlier counter
// order (or without one), valued, and handed to the counter order (the
// exchange it records with the sale) and to the closing (its value as
// discount). It writes nothing to the database.
class TMotorTrocaPdvVenda {
public:
    static constexpr int kColunas = 6;
    // The exchange the counter order can record: its lines 1 to 99.
    static constexpr int kMaxLinhas = 99;

    TMotorTrocaPdvVenda(IVisaoTrocaPdvVenda& Visao, TMotorLancamento& Lancamento, IFechamentoTroca* Fechamento);
    ~TMotorTrocaPdvVenda();

    // --- creation, showing, keys, closing
    void FormCreate();
    void FormShow();
    enum class TAcaoTecla { Segue, Proximo, Tratada };
    // GradeAtiva: the grid is the active control.
    TAcaoTecla FormKeyDown(int Tecla, bool GradeAtiva);
    void FormKeyUp();
    int UltimaTecla() const { return ultimaTecla_; }
    void FormClose();

    // --- the earlier order
    void CodPedidoExit();
    bool CodPedidoExit2();
    void PMostraDados();
    bool FLocalizaBaixado();
    bool FMontaSQLPedidoI(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodGrade,
                          const QString& CodProd, const QString& CodCliente, const QString& CodPedido);
    bool FTrocaVendaAtual();

    // --- the grid
    const QList<QStringList>& Grade() const { return grade_; }
    int ColunaAtual() const { return coluna_; }
    int LinhaAtual() const { return linha_; }
    void Posicionar(int Coluna, int Linha);
    void DefinirCelula(int Coluna, int Linha, const QString& Texto);
    // Enter (13) and Delete (46) in the grid.
    void StringTrocaKeyDown(int Tecla);
    // A character typed in the current cell: false when the cell takes none.
    bool StringTrocaKeyPress(QChar Caractere);
    bool FProcCodigoGrid(const QString& Codigo, const QString& Grade);
    double FCalcTroca();
    void VlrTrocaChange();
    void PChecaEnabledCodPedido();
    bool FValidaNumSerieGrid(int Linha);

    // --- the grid picker
    void PFormataListaGrade(const QString& CodProd, int Tipo, int Linha);
    // An entry picked (Enter or a double click).
    void ListaGradeEscolhe(const QString& Entrada);
    const QStringList& ListaGrade() const { return listaGrade_; }

    // --- password, buttons
    void SenhaExit();
    void BtLimpaClick();
    void BtSairClick();
    void BtOkClick();
    bool FValidaGrid();
    bool FValidaCelula(int Coluna, int Linha);
    bool FPreencheGrade(int Linha, bool ShowMessages);
    void PCarregaTroca();

    double VlrPedido() const { return vlrPedido_; }
    double VlrTroca() const { return vlrTroca_; }

private:
    bool portaoPedido();
    void perguntaSemPedido();
    void enterCodigo();
    void enterGrade();
    void enterQuantidade();
    void enterPreco();
    void enterSerie();
    void completarLinha();
    void excluirLinha();
    bool lerProduto(const QString& Codigo);
    bool produtoSerie() const;
    QString textoGrade(const QString& CodGrade, bool* Achou);
    int itemVendaAtual(const QString& Codigo) const;
    // The current sale's item of the row's product; -1 (the row's code
    // emptied and refused) when the sale has none.
    int itemDaLinhaNaVendaAtual(int Linha);
    double preco(double Base) const;
    QString qtde(double Valor) const;
    QString valor(double Valor) const;
    double numeroSemPontos(const QString& Texto, bool* Ok = nullptr) const;
    double numeroComoEsta(const QString& Texto, bool* Ok = nullptr) const;
    void limpar(int Linha, int De, int Ate);
    void mostrarGrade();
    void definirVlrTroca(double Valor);
    void definirVlrPedido(double Valor);
    QString codPedido() const;
    QString textoLanca(const QString& Controle) const;
    QString filial() const;

    IVisaoTrocaPdvVenda& v_;
    TMotorLancamento& lanca_;
    IFechamentoTroca* fechamento_;
    TConsultasTrocaPDVEnc consultas_;
    QList<QStringList> grade_;
    int coluna_ = 0, linha_ = 1;
    int ultimaTecla_ = 0;
    double vlrPedido_ = 0, vlrTroca_ = 0;
    std::optional<TProdutoTroca> produto_;
    std::optional<TItemPedidoTroca> itemPedido_;
    std::optional<TPedidoTroca> pedido_;
    QStringList listaGrade_;
};
