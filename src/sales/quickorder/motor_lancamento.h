#pragma once

#include "core/funcoes/registro.h"
#include "core/interface/visao_controles.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class TCdoperc;
class TColecaoKit;
class TDadosLancamento;
class TParaped;
class TCliente;
class TSQLConnection;
class TSQLQuery;

// The counter order screen as its engine sees it: the named controls
// ("CodPedido", "DataPedido", "CodCliente", "BtIncCab" ...), the item grid
// the engine keeps (shown again after each change), and the status panel.
class IVisaoLanca : public IVisaoControles {
public:
    // The grid's rows (title included) and the cell the cursor is on.
    virtual void MostrarGrade(const QList<QStringList>& Linhas, int Coluna, int Linha) = 0;
    virtual void DefinirEdicaoGrade(bool Sim) = 0;
    virtual void DefinirStatus(const QString& Texto) = 0;
    // The rows found by the order search (number, customer code and name,
    // date, seller code and name).
    virtual void MostrarPedidos(const QList<QStringList>& Linhas) = 0;
    virtual void Fechar() = 0;
};

// What the sale-closing screen ("Finalizar Venda") offers the counter
// order: the hand-over on F12 and the values of its own fields that the
// saving reads. With none registered the hand-over raises "Rotina não
// implementada!" and nothing is written.
class IFechamentoLanca {
public:
    virtual ~IFechamentoLanca() = default;
    struct TEntrega {
        double TotalGeral = 0;
        double TotalVenda = 0;
        QString CodCliente, NomeCliente, CodPrazo, DescricaoPrazo;
        double DescVrl = 0;
        QString Observacao;
    };
    // Created once; the buttons named are disabled for this sale.
    virtual void DesabilitarBotoes(const QStringList& Botoes) { (void)Botoes, registroDetalhe::naoImplementada(); }
    virtual void Receber(const TEntrega& Dados) { (void)Dados, registroDetalhe::naoImplementada(); }
    virtual void Mostrar() { registroDetalhe::naoImplementada(); }
    // The closing is on the screen (its fields below count).
    virtual bool Aberto() const { return false; }
    virtual QString DataEntrega() const { return {}; }
    virtual QString HoraEntrega() const { return {}; }
    virtual QString CodClienteCh() const { return {}; }
    // The down payment covers the whole sale: the term becomes "000".
    virtual bool EntradaCobreVenda() const { return false; }
    virtual bool ObservacaoVisivel() const { return false; }
    virtual QString Observacao() const { return {}; }
    virtual void DefinirRotuloPedido(const QString& Texto) { (void)Texto; }
    // The value-limit release flag the closing keeps.
    virtual void DefinirLiberacaoLimite(bool Liberado) { (void)Liberado; }
};

// The dialogs the counter order opens besides the message boxes; with none
// registered each raises "Rotina não implementada!".
class IDialogosLanca {
public:
    virtual ~IDialogosLanca() = default;
    // The release-password dialog for a release code; true when granted.
    virtual bool FInfSenha(const QString& CodigoLiberacao)
    {
        (void)CodigoLiberacao;
        registroDetalhe::naoImplementada();
    }
    // The product search; the chosen code, none when cancelled.
    virtual std::optional<QString> PesquisaProduto() { registroDetalhe::naoImplementada(); }
    // The customer search; code and name, none when cancelled.
    virtual std::optional<QPair<QString, QString>> PesquisaCliente() { registroDetalhe::naoImplementada(); }
    // The kit quantities dialog over the (component, quantity) pairs
    // scanned so far for the kit: the kit's pairs when it may be accepted,
    // none when the clerk left without validating (its scans are dropped).
    virtual std::optional<QList<QPair<QString, double>>> ValidaComponentesKit(
        const QString& CodKit, double Quantidade, const QList<QPair<QString, double>>& Escaneados)
    {
        (void)CodKit, (void)Quantidade, (void)Escaneados;
        registroDetalhe::naoImplementada();
    }
    // The kit's components edited ("Componentes do Kit"): the edited
    // (component, quantity, unit price) list, none when cancelled.
    struct TComponente {
        QString CodProd;
        double Quantidade = 0;
        double PrecoUnit = 0;
    };
    virtual std::optional<QList<TComponente>> AlteraKit(const QString& CodKit, const QList<TComponente>& Componentes)
    {
        (void)CodKit, (void)Componentes;
        registroDetalhe::naoImplementada();
    }
    // The observation of a billed order ("Observações "); the new text,
    // none when cancelled.
    virtual std::optional<QString> AlteraObservacao(const QString& Atual)
    {
        (void)Atual;
        registroDetalhe::naoImplementada();
    }
    // The print-destination dialog: "I" print, "V" preview, "C" cancelled;
    // Bandeja greys out the set-up of the tray printer.
    virtual QString DestinoImpressao(bool Bandeja)
    {
        (void)Bandeja;
        registroDetalhe::naoImplementada();
    }
    // The manager's password prompt for the password expected (Senha);
    // true when it was typed, three tries at most.
    virtual bool SenhaGerente(const QString& Senha)
    {
        (void)Senha;
        registroDetalhe::naoImplementada();
    }
};

// The product row the grid and the saving read (FMontaSqlProduto).
struct TProdutoLanca {
    QString CodProd, Descricao, UnidadeSaida, Ativo, ProdBloqueado, Fracionado, TipoProd, CodProdBaixa,
        MultDivBaixa, TipoDiversos, CodTributDiversos;
    int CodTipoProduto = 0;
    int Grade = 0;
    double Preco = 0, Peso = 0, FatorConvBaixa = 0, AliqIss = 0, AliqIcmsDiversos = 0, BaseIcmsDiversos = 0;
    bool PrecoVazio = false;
    double AliqIcmsReg[4] = {0, 0, 0, 0};
    double BaseIcmsReg[4] = {0, 0, 0, 0};
    QString CodTribut[4];
};

// The quick customer panel's fields (also the walk-in customer's
// complement of the order).
struct TClienteRapido {
    QString Nome, Endereco, Bairro, Estado, CodCidade, Telefone, PessoaFJ, CgcCpf, InscEst;
};

// The exchange record the exchange form fills: header values and items.
struct TRegistroTroca {
    struct TItem {
        QString CodProd;
        double Quantidade = 0;
        double Preco = 0;
        QString Grade;
    };
    int Flag = 0;
    QString PedidoOrigem, CodCliente, CodVendedor, DataOrigem;
    double Valor = 0;
    double Percentual = 0;
    double Comissao = 0;
    QList<TItem> Itens;
};

// The counter order screen's work ("Lançamentos", orders of type "55" of
// the logged branch): the options and their states, the header checks, the
// item grid with its products and kits, the totals and the value limit,
// the hand-over to the sale closing, and the writing the closing drives in
// its one transaction: the order, its items and kits, the stock, the
// complement, the cash row and the exchange order. Reads and writes go
// through one attachment; nothing here commits a run it did not start.
class TMotorLancamento {
public:
    TMotorLancamento(IVisaoLanca& Visao, TSQLConnection* Conexao);
    ~TMotorLancamento();

    static constexpr int kColunas = 7;

    // The screen and the attachment, for the sale closing that drives the
    // counter order from F12 on.
    IVisaoLanca& Visao() { return visao_; }
    TSQLConnection* Conexao() const { return conexao_; }

    // --- creation, activation
    void FormCreate();
    void FormShow();
    void FormActivate();
    void PAtualizaPar();
    // The checks of the menu entry before the screen is made; false after
    // the message.
    static bool FPodeAbrir(TSQLConnection* Conexao);

    // --- options and states
    void BtIncCabClick();
    void BtAltCabClick();
    void BtExcCabClick();
    void BtConsCabClick();
    void btImpCabClick();
    void BtPesqCabClick();
    // The order shown printed by the counter order's layout: the destination
    // asked (a second print only when the parameters or a manager allow it),
    // then one print per copy; nothing when cancelled or refused.
    void PImprimePedido();
    // The copies of the order to the destination chosen ("C": none), on one
    // print job.
    void PGeraImpressao(const QString& Destino);
    void PExecutaOpcao();
    void PhabilitaOpcao();
    void InicioDaTela();
    void PCamposPedido(bool Habilitar);
    void PLimpaCampos();
    void PCamposLimpa();
    void PTestaFoco();
    void PCamposEnabled();
    void bbCancPedCClick();
    // Esc: true when the screen is to close.
    bool TeclaEsc();
    void DefinirAbertaPelaConsulta(bool Sim) { abertaPelaConsulta_ = Sim; }
    bool ValidaPermissaoDataUsuario();
    bool FCaixaAberto();
    QString Opcao() const { return opcao_; }
    bool PermiteExcluir() const { return permiteExcluir_; }

    // --- header fields
    bool CodVendedorExit2();
    bool CodPrazoExit2();
    bool FVerificaDataExit();
    bool FDataPedidoPreenchida();
    bool CodPedidoExit2();

    // --- customer
    bool CodClienteExit2();
    bool btOkClieClick();
    void btCanClieClick();
    bool CbTpExit2();
    bool CgcCpfExit2();
    bool EstExit();
    bool FCodigocidadeExit();
    QString FGeraCodigoCliente();
    bool PGravaCliente();
    TClienteRapido& ClienteRapido() { return clienteRapido_; }
    // The quick customer panel's fields into the record, and back.
    void LerPainelCliente();
    void MostrarPainelCliente();

    // --- grid
    QList<QStringList>& Grade() { return grade_; }
    int ColunaAtual() const { return coluna_; }
    int LinhaAtual() const { return linha_; }
    void Posicionar(int Coluna, int Linha);
    void DefinirCelula(int Coluna, int Linha, const QString& Texto);
    bool fFormataItens(int Coluna, int Linha, bool NaoInterativo);
    // Enter, Insert and Delete on the grid.
    void GridProdEnter();
    void GridProdInsert();
    void PExcluiProd();
    // ComPreco: the row's price must be a number for the row total.
    bool FValidaQuantidadeItem(int Linha, bool ComPreco = true);
    std::optional<TProdutoLanca> FMontaSqlProduto(const QString& CodProd);
    double FSomaItens();

    // --- kits
    void PCarregaKit(const QString& CodKit);
    bool FEhKit(const QString& CodProd);
    double FValorKit(const QString& CodKit);
    bool FConfirmaComponentesKit(const QString& CodKit, double Quantidade);
    bool FValidaQtdeComponentesKit(const QString& CodKit, double Quantidade);
    void PCarregaKitPedido(const QString& CodKit);
    void PGravaKitPedido(const QString& CodKit, const QString& CodPedido, const QString& TipoPedido);
    void PExcluiKitPedido(const QString& CodKit, const QString& CodPedido, const QString& TipoPedido);
    TColecaoKit& ColecaoKit() { return *colecaoKit_; }

    // --- totals, discounts, limit
    void DescontoChange();
    void DescVrlChange();
    void AtualizaTotalPedido();
    bool FValidaDesconto(const QString& Controle);
    void PRecalculaPrecos();
    double FDesconto();
    bool FIncluiEncargoItem();
    double FTaxaAumentoPreco();
    bool FChecaLimiteValor(double Valor);
    double ValorAcrescimo() const { return valorAcrescimo_; }

    // --- F12
    bool bbOKPedidoCClick();
    QString StatusLancamento() const { return statusLancamento_; }

    // --- search, reload, deletion
    bool fMontaSqlPedidoC(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    void PMostraDadosPedidoC();
    void PMostraDadosPedidoI();
    bool bbPesquisaClick();
    bool dataIniExit();
    bool DatafimExit();
    bool CodPesClienteExit();
    // Picks a row of the search result (double-click or Enter).
    void GridPedidoCDblClick(int Linha);
    void bbvoltarClick();
    void PExcluiCab();
    void PExcluiPedidoLancado();
    void PAlteraObservacao();

    // --- saving (the closing calls these inside its transaction)
    // The billing flag the closing sets before the saving.
    void DefinirFaturando(bool Sim) { faturando_ = Sim; }
    void PGravaPedido();
    void PGravaPedidoI();
    void PedidoCBeforeInsert();
    double FContaQuantidade(const QString& CodProd);
    double FPrecoTabela(const QString& CodProd);
    void CarregaImpostos(const TProdutoLanca& Produto);
    void PGravaMvGeral(const QString& CodEmpresa, const QString& CodProd, const QString& CodGrade,
                       double Quantidade, double Preco, double Deducao, bool Retorno, const QString& Operacao);
    void PExcluiBaixas();
    QString FDataEstoque();
    bool FPeriodoCaixaValido();
    // Respondido: the answer to the cash question, when the caller asked it
    // before (the closing asks before its transaction opens).
    void PGeraCxa(double Valor, std::optional<bool> Respondido = std::nullopt);
    QString FDataReceber();
    // With integration on, the integration rows of the order's cash-sale
    // receivables ("AV"): each movement, then its document.
    void PGeraIntegracaoRec();
    void PGravaTroca(bool TransacaoPropria);
    TRegistroTroca& Troca() { return troca_; }
    QString CodPedidoGravado() const { return codPedidoGravado_; }
    QString ClientePedido() const { return clientePedido_; }
    // The four tax values the last CarregaImpostos chose.
    double AliqIcm() const { return aliqIcm_; }
    double BaseIcm() const { return baseIcm_; }
    QString CodTribut() const { return codTribut_; }
    double AliqIss() const { return aliqIss_; }

    // --- for the sale closing
    // The term surcharge the hand-over computed; the closing's clearing
    // zeroes it.
    void DefinirValorAcrescimo(double Valor) { valorAcrescimo_ = Valor; }
    // IntCxa of the launch operation: "2" the cash row is always written,
    // "3" the clerk is asked.
    QString IntCxaOperacao() const;
    // Integration rows are written for the point of sale's sales.
    bool IntegracaoPdvLigada() { return integracaoLigada(true); }

private:
    // The DAOs and queries of the screen, kept while the engine lives.
    TDadosLancamento& dados() { return *dados_; }
    const TParaped& paraped() const;
    void avisarCreditoCliente(const TCliente& Cliente);
    // Integration rows are written (PdvNaoFiscal: also for the non-fiscal
    // sales of the point of sale).
    bool integracaoLigada(bool PdvNaoFiscal);
    void journalItensExcluidos(const QString& CodPedido);
    const TCdoperc* operacaoLanc() const { return operacaoLanc_.get(); }

    struct Componente {
        QString CodKit, Codigo;
        double Quantidade = 0;
    };
    QString texto(const QString& Controle) const;
    void definir(const QString& Controle, const QString& Valor);
    void habilitar(const QStringList& Controles, bool Sim);
    void mostrarGrade();
    void limparLinha(int Linha);
    bool linhaCompleta(int Linha) const;
    double numero(const QString& Texto, bool* Ok = nullptr) const;
    QString mascaraQuantidade() const;
    QString mascaraValor() const;
    QString filial() const;
    QString dataMovimento() const;
    bool codigoComFoco() const;
    void entrarOpcao(const QString& Opcao, const QString& Status, bool ChecaCaixa);
    void voltarAoInicio();
    void limparCamposCliente();
    void gravarItem(int Linha, bool Alteracao);
    void movimentarProduto(const QString& CodEmpresa, const QString& CodProd, const QString& CodGrade,
                           double Quantidade, double Preco, const QString& TipoMov, const QString& Operacao);
    QString observacaoGravada() const;
    double totalCalculado();

    IVisaoLanca& visao_;
    TSQLConnection* conexao_;
    QString opcao_;
    bool pedidoCarregado_ = false;
    bool permiteExcluir_ = true;
    bool abertaPelaConsulta_ = false;
    bool naoInsereFrete_ = false;
    bool faturando_ = false;
    QString statusLancamento_;
    QString dataUltimoPedido_;
    double valorAcrescimo_ = 0;
    double percDescontoGeral_ = 0;
    double totalItensRecalculado_ = 0;
    double novoCodPedido_ = 0;
    QString codPedidoGravado_;
    QString clientePedido_;  // CODCLIENTE of the order in the header
    QString faturadoPedido_;
    double descontoPercPedido_ = 0;
    double descontoVlrPedido_ = 0;
    QString observacaoPedido_;
    QString observacao1Pedido_;
    QString codPedidoTroca_;
    QList<QStringList> grade_;
    QList<QStringList> pedidosPesquisa_;
    int coluna_ = 0;
    int linha_ = 1;
    std::unique_ptr<TColecaoKit> colecaoKit_;
    QList<Componente> componentesKit_;
    struct Baixado {
        QString CodProd, CodGrade;
        double Quant = 0;
    };
    QList<Baixado> estBaixado_;
    TClienteRapido clienteRapido_;
    bool painelCliente_ = false;
    TRegistroTroca troca_;
    double aliqIcm_ = 0, baseIcm_ = 0, aliqIss_ = 0;
    std::unique_ptr<TParaped> paraped_;
    std::unique_ptr<TCdoperc> operacaoLanc_;
    std::unique_ptr<TCdoperc> operacaoPadrao_;
    QString dataEstoque_;
    std::unique_ptr<TDadosLancamento> dados_;
    QString codTribut_;
};
