#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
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

    // --- What every topic reads, set up once by Create -----------------
    // The facts of the document the set-up decides and every topic only
    // reads.
    struct TDadosEmissao {
        bool UsaNFe = false;              // NF-e in use for this document
        bool UsaNFSe = false;             // the document is a service invoice
        bool SolicitaInssRetido = false;  // the service invoice asks for the INSS withheld
        bool SimplesNacional = false;     // the branch's CRT is "1"
    };
    const TDadosEmissao& DadosEmissao() const { return dadosEmissao_; }
    void DefinirDadosEmissao(const TDadosEmissao& Dados) { dadosEmissao_ = Dados; }
    bool FUsaNFe() const { return dadosEmissao_.UsaNFe; }
    bool FUsaNFSe() const { return dadosEmissao_.UsaNFSe; }
    bool FSolicitaInssRetido() const { return dadosEmissao_.SolicitaInssRetido; }
    bool FSimplesNacional() const { return dadosEmissao_.SimplesNacional; }
    // The entry form's document object (not owned); null until the entry
    // form hands it over.
    TDigitacaoEmissaoNfBO* FDocumentoDigitacao() const { return documentoDigitacao_; }
    void DefinirDocumentoDigitacao(TDigitacaoEmissaoNfBO* Documento) { documentoDigitacao_ = Documento; }

    // The order type of the invoice's order rows.
    static inline const QString TipoPedidoNota = QStringLiteral("51");

    // A numeric field of the screen (0 when empty or not a number), a check
    // box ticked, the parameters on the form's connection.
    double Numero(const QString& Controle);
    bool Marcado(const QString& Controle);
    TParametrosBO* Parametros() const;

    // The logged branch, the movement date of the login.
    static QString Filial();
    static QDate DataMovimento();

private:
    IVisaoFatura& visao_;
    IDocumentoEntrada& entrada_;
    TSQLConnection* conexao_;
    std::unique_ptr<TCdoperc> cdOperc_;
    TDadosEmissao dadosEmissao_;
    TDigitacaoEmissaoNfBO* documentoDigitacao_ = nullptr;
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
