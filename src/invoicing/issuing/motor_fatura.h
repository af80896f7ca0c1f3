#pragma once

#include "core/interface/pesquisa/client_data_set.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>

class IDialogosFatura;
class IDocumentoEntrada;
class IVisaoFatura;
class TSQLConnection;
class TVendaNF;
class TDigitacaoEmissaoNfBO;
class TFormaPagamentoMovanta;
class TFormaPagamentoMovantaDAO;
class TColNFeCupom;
class TCdoperc;
class TUnidadeFaturamento;
class TParametrosBO;

class TPreparacaoFatura;
class TChecagensFatura;
class TNumeracaoFatura;
class TTotaisFatura;
class TImpostosFatura;
class TTextosFatura;
class TEstoqueFatura;
class TTransporteFatura;
class TFinanceiroFatura;
class TExecucaoFatura;

// The engine of the invoice issuing form ("Emissão Nota Fiscal"): the state
// of the invoice being issued from the entry form's order and every
// operation that decides, reads or writes, without a widget. The screen
// shows it through IVisaoFatura; each slot calls the operation of the same
// name here. The operations live in topic classes:
//   Preparacao()  set-up, the controls by operation kind, set-up texts and
//                 recipient data, closing, keys and retention button;
//   Checagens()   the checks before billing and of the freight and discount;
//   Numeracao()   the series, the document code and the next number;
//   Totais()      totals, discounts, freight, other charges, freight ICMS,
//                 freight and IPI in the total;
//   Impostos()    ICMS ST of the items, import base and typed-in taxes,
//                 service retentions;
//   Textos()      additional information, tax and legal texts, the memo
//                 layout of printed forms;
//   Estoque()     free stock, stock movements, reservations and serials;
//   Transporte()  carrier, vehicle and volumes;
//   Financeiro()  payment forms, receivables, cash, credits, release
//                 password and credit limit;
//   Execucao()    the billing run, its completion and the document header.
// A billing run writes in one transaction (Unidade()) on Conexao().
class TMotorFatura {
public:
    // Visao is the screen (or a test's fake); Entrada the entry form's
    // document; Conexao the attachment every read and write goes through.
    TMotorFatura(IVisaoFatura& Visao, IDocumentoEntrada& Entrada, TSQLConnection* Conexao);
    ~TMotorFatura();
    TMotorFatura(const TMotorFatura&) = delete;
    TMotorFatura& operator=(const TMotorFatura&) = delete;

    IVisaoFatura& Visao() { return visao_; }
    IDocumentoEntrada& Entrada() { return entrada_; }
    TSQLConnection* Conexao() const { return conexao_; }
    TUnidadeFaturamento& Unidade() { return *unidade_; }
    // The registered dialogs, or ones that each raise "Rotina não implementada!".
    static IDialogosFatura& Dialogos();

    TPreparacaoFatura& Preparacao() { return *preparacao_; }
    TChecagensFatura& Checagens() { return *checagens_; }
    TNumeracaoFatura& Numeracao() { return *numeracao_; }
    TTotaisFatura& Totais() { return *totais_; }
    TImpostosFatura& Impostos() { return *impostos_; }
    TTextosFatura& Textos() { return *textos_; }
    TEstoqueFatura& Estoque() { return *estoque_; }
    TTransporteFatura& Transporte() { return *transporte_; }
    TFinanceiroFatura& Financeiro() { return *financeiro_; }
    TExecucaoFatura& Execucao() { return *execucao_; }

    // The sale being billed (the entry form's, not owned); null before the
    // entry form's billing start built it.
    TVendaNF* Documento() const;
    // The operation type of the order (the form's own read of CDOPERC by
    // the entry form's CodOper); null when none.
    const TCdoperc* CdOperc() const { return cdOperc_.get(); }
    void DefinirCdOperc(std::unique_ptr<TCdoperc> Operacao);

    // --- State of the form (set up by Create) --------------------------
    TDigitacaoEmissaoNfBO* FDocumentoDigitacao = nullptr;  // the entry form's document object, not owned
    std::unique_ptr<TFormaPagamentoMovanta> FFormaPagamento;     // null when the operation uses none
    std::unique_ptr<TFormaPagamentoMovanta> FFormaPagamentoAux;  // for the receivables steps
    std::unique_ptr<TFormaPagamentoMovantaDAO> FFormaPagamentoDAO;
    std::unique_ptr<TColNFeCupom> FCuponsNFe;
    bool FUsaNFe = false;        // NF-e in use for this document
    bool FUsaNFSe = false;       // the document is a service invoice
    bool FSolicitaInssRetido = false;
    bool FSimplesNacional = false;  // the branch's CRT is "1"
    bool FAjusteCreditoIcms = false;
    bool FFaturando = false;     // a billing run or a close is under way
    bool FSubstituiContingencia = false;  // the send ended in contingency: bill again
    QString FIdDavPv;
    double FRetencaoISS = 0;
    double FAliquotaISSRetido = 0;
    bool FRetencaoISSCalculada = false;
    bool EmitindoBoleto = false;       // the bank-slip step is running: the form may not close
    bool MensagemIcmsExibida = false;  // the ICMS message was added
    bool MensagemIpiExibida = false;   // the IPI message was added
    bool DevolucaoComTroco = false;    // a return was paid as change
    bool DevolucaoProcessada = false;  // the sale return of the billing was handled
    bool FinanceiroDevolucaoFeito = false;  // the returns step ran in this billing
    QString DocOrigemCaixa;            // "51" + NumOrdem: origin of the form's cash rows
    // The answers to the return questions of this billing, by their text,
    // and the payables write-off dialog's (-1: not opened).
    QHash<QString, bool> RespostasDevolucao;
    int RespostaFinanceiroDevolucao = -1;
    bool TratandoTecla = false;        // the key handler is running
    bool SemImpressao = false;         // skip printing after the commit (send failed)
    bool Faturado = false;             // the last run billed the document
    QString NumeroNotaAntiga;          // the number the older routine took
    int QtdeDocumentosReceber = 0;     // counted by FExistemDocumentosReceber
    bool FecharSolicitado = false;     // a step asked the form to close
    // --- state: impostos ---
    // The code of the last key pressed on the form (13 Enter); the exits
    // of the value edits check their value only after an Enter.
    int UltimaTecla = 0;

    // --- Unit-wide state of the form (one copy for the program run) ----
    static inline const QString TipoPedidoNota = QStringLiteral("51");
    static QString SerieAtual;          // "U" at start
    static QChar LetraSerieD;           // FILIAIS.SerieSintegraD, "D" when empty
    bool CarregandoFatura = false;
    bool UsaLinhasAdicionais = false;
    bool UmReceberPorNotaAtivo = false;
    int TipoBaixaEstoqueNF = 0;
    double ValorPedidoEntrada = 0;
    QStringList LinhasIcmsLucro;
    QString TextoSemEstoque;
    std::array<QString, 100> LinhasDadosAdicionais;

    // --- state: stock and transport ---
    // The items short of stock (CodProd, CodGrade, Quantidade), kept for
    // the form's life: the set-up pass fills it, the billing pass extends it.
    TClientDataSet ProdutosSemEst;
    // The grade the item pass took the stock of ("0000": none).
    QString CodGradeEstoque = QStringLiteral("0000");

    // --- state: financeiro ---
    int IntegracaoBancaria = 0;     // "Deseja gerar integração bancária?": 0 not asked, 1 yes, 2 no
    double DescontoFinanceiro = 0;  // the financial discount of the last run (DescRec)
    // The due dates the printed invoice shows when the order has no
    // receivables (document, due date or "A VISTA", value), set by the run.
    QList<QStringList> VencimentosSemReceber;
    bool SenhaLiberada = false;     // a release was granted and not used yet
    int NumeroLiberacao = 0;        // the last release request recorded for the form
    QString CodPrazoInformado;      // the term typed in the payment screen

    // A numeric field of the screen (0 when empty or not a number), a check
    // box ticked, the parameters on the form's connection.
    double Numero(const QString& Controle);
    bool Marcado(const QString& Controle);
    TParametrosBO* Parametros() const;

    // --- state: set-up ---
    bool ImpressaoPedido = false;  // the form was set up as the order-print window
    double ValorPermuta = 0;       // the used goods taken in exchange, for the receivables split

    // --- state: checks and numbering ---
    QString LayoutNotaFiscal = QStringLiteral("TABULANF");  // print layout table of the note

    // The logged branch, the movement date of the login.
    static QString Filial();
    static QDate DataMovimento();

private:
    IVisaoFatura& visao_;
    IDocumentoEntrada& entrada_;
    TSQLConnection* conexao_;
    std::unique_ptr<TCdoperc> cdOperc_;
    std::unique_ptr<TUnidadeFaturamento> unidade_;
    std::unique_ptr<TPreparacaoFatura> preparacao_;
    std::unique_ptr<TChecagensFatura> checagens_;
    std::unique_ptr<TNumeracaoFatura> numeracao_;
    std::unique_ptr<TTotaisFatura> totais_;
    std::unique_ptr<TImpostosFatura> impostos_;
    std::unique_ptr<TTextosFatura> textos_;
    std::unique_ptr<TEstoqueFatura> estoque_;
    std::unique_ptr<TTransporteFatura> transporte_;
    std::unique_ptr<TFinanceiroFatura> financeiro_;
    std::unique_ptr<TExecucaoFatura> execucao_;
};
