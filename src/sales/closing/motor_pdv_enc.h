#pragma once

#include "sales/closing/estado_fechamento.h"
#include "sales/quickorder/motor_lancamento.h"

#include <QString>
#include <memory>

class IVisaoPDVEnc;
class TChecagensPDVEnc;
class TChequesPDVEnc;
class TContasReceberPDVEnc;
class TConveniosPDVEnc;
class TCreditoPDVEnc;
class TDepositoPDVEnc;
class TDocumentosPDVEnc;
class TFinanciamentoPDVEnc;
class TGravacaoPDVEnc;
class TLiberacoesPDVEnc;
class TPropostaPDVEnc;
class TTrocaPDVEnc;
class TSQLConnection;

// "Finalizar Venda" without its widgets: the payment of the counter sale the
// counter order screen has just handed over (cash with change, cheques,
// receivables, convênio cards, a bank deposit, a financing, a proposal and
// the customer's credit), and F12, which records the order with every row
// of its payment in one transaction, prints it and re-arms the counter
// screen. The frame (totals, cash box, keys, clearing) lives here; each
// payment page, the checks, the credit, the releases, the documents, the
// exchange and the transaction are topic classes the engine owns. It is
// what the counter order hands the sale to (IFechamentoLanca).
class TMotorPDVEnc : public IFechamentoLanca {
public:
    TMotorPDVEnc(IVisaoPDVEnc& Visao, TMotorLancamento& Lancamento);
    ~TMotorPDVEnc() override;

    IVisaoPDVEnc& Visao() { return v_; }
    TMotorLancamento& Lancamento() { return lanca_; }
    // The counter order screen's controls ("CodPedido", "CodCliente" ...).
    IVisaoLanca& VisaoLanca() { return lanca_.Visao(); }
    TSQLConnection* Conexao() const { return lanca_.Conexao(); }
    TEstadoFechamento& Estado() { return estado_; }
    const TEstadoFechamento& Estado() const { return estado_; }

    TChecagensPDVEnc& Checagens() { return *checagens_; }
    TChequesPDVEnc& Cheques() { return *cheques_; }
    TContasReceberPDVEnc& ContasReceber() { return *receber_; }
    TConveniosPDVEnc& Convenios() { return *convenios_; }
    TCreditoPDVEnc& Credito() { return *credito_; }
    TDepositoPDVEnc& Deposito() { return *deposito_; }
    TDocumentosPDVEnc& Documentos() { return *documentos_; }
    TFinanciamentoPDVEnc& Financiamento() { return *financiamento_; }
    TGravacaoPDVEnc& Gravacao() { return *gravacao_; }
    TLiberacoesPDVEnc& Liberacoes() { return *liberacoes_; }
    TPropostaPDVEnc& Proposta() { return *proposta_; }
    TTrocaPDVEnc& Troca() { return *troca_; }

    // --- the hand-over from the counter order (IFechamentoLanca)
    void DesabilitarBotoes(const QStringList& Botoes) override;
    void Receber(const TEntrega& Dados) override;
    void Mostrar() override;
    bool Aberto() const override;
    QString DataEntrega() const override;
    QString HoraEntrega() const override;
    QString CodClienteCh() const override;
    bool EntradaCobreVenda() const override;
    bool ObservacaoVisivel() const override;
    QString Observacao() const override;
    void DefinirRotuloPedido(const QString& Texto) override;
    void DefinirLiberacaoLimite(bool Liberado) override;

    // --- creation, activation, closing
    void FormCreate();
    void FormActivate();
    void FormClose();

    // --- keys: the key is stored, then acted on (FormKeyDown); what the
    // form does with it afterwards.
    enum class TAcaoTecla { Segue, Proximo, Anterior, Tratada };
    TAcaoTecla FormKeyDown(int Tecla);
    void FormKeyUp();
    int UltimaTecla() const { return estado_.UltimaTecla; }
    // The last key was Enter: the field-exit handlers act.
    bool SaiuComEnter() const { return estado_.UltimaTecla == 13; }

    // --- the cash box and the totals
    void EntradaKeyDown(int Tecla);
    void EntradaKeyUp(int Tecla);
    void EntradaExit();
    void PValorTroco();
    void ValorPagoChange();
    bool AcrescimoExit2();
    bool DataEntregaExit2();
    bool HoraEntregaExit2();

    // --- buttons
    void BtLimparClick();
    void BtOkEncerraClick();

    // A money box's value (2 decimals), and set.
    double Valor(const QString& Controle) const;
    void DefinirValor(const QString& Controle, double Valor);
    // The counter order screen's text of a control.
    QString TextoLanca(const QString& Controle) const;
    // "55" and the counter screen's order code: the reference the cash,
    // bank and cheque rows carry.
    QString DocumentoOrigem() const;
    // The value-limit release the counter screen asked for this sale.
    bool LiberacaoLimite() const { return liberacaoLimite_; }
    // The profit text coded by a table of 12 characters: digits 0 to 9 by
    // characters 1 to 10, "," by the 11th, "-" by the 12th.
    static QString CodificarLucro(const QString& Texto, const QString& Codigo);

private:
    void criarUmaVez();
    void calcularLucro();
    void travarPrazo();

    bool aberto_ = false;
    bool liberacaoLimite_ = false;
    IVisaoPDVEnc& v_;
    TMotorLancamento& lanca_;
    TEstadoFechamento estado_;
    bool criado_ = false;
    std::unique_ptr<TChecagensPDVEnc> checagens_;
    std::unique_ptr<TChequesPDVEnc> cheques_;
    std::unique_ptr<TContasReceberPDVEnc> receber_;
    std::unique_ptr<TConveniosPDVEnc> convenios_;
    std::unique_ptr<TCreditoPDVEnc> credito_;
    std::unique_ptr<TDepositoPDVEnc> deposito_;
    std::unique_ptr<TDocumentosPDVEnc> documentos_;
    std::unique_ptr<TFinanciamentoPDVEnc> financiamento_;
    std::unique_ptr<TGravacaoPDVEnc> gravacao_;
    std::unique_ptr<TLiberacoesPDVEnc> liberacoes_;
    std::unique_ptr<TPropostaPDVEnc> proposta_;
    std::unique_ptr<TTrocaPDVEnc> troca_;
};
