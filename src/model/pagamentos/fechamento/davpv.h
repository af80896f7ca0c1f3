#pragma once

#include "core/datas/datas.h"
#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <memory>

class TAgencia;
class TBancos;
class TCartcon;
class TCliente;

// The payment rows of a DAV: one table per kind of payment, every row tied
// to its DAV by the branch (CODEMPRESA) and the DAV id (ID_DAVPV, the DAV's
// PEDIDOC.ID_DAVPV). The layouts are shared with the other programs of the
// line, so names and widths stay as they are.
//
// A new row has empty texts and 0 in its numbers and dates ("no date" is
// written as 30/12/1899, dates as days). A column that holds the code of a
// register row (bank, agency, card administrator or covenant, customer)
// is held as an object of that register: a new row has its own empty ones,
// a code set on the row gives an object holding only that code, and what is
// written is the code of the object held. The lists own their rows.

// The cash amount of a DAV (DAVPV_DINHEIRO, at most one row).
class TDavpv_dinheiro {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Id_davpv, {})
    MOVANTA_COLUNA(double, Valor, 0)
};

// One cheque of a DAV (DAVPV_CHEQUE).
class TDavpv_cheque {
    Q_GADGET
    MOVANTA_TABELA("zero=data,dia")
    MOVANTA_COLUNA(QString, Id_davpv, {})
    MOVANTA_COLUNA(QString, Codempresa, {})
    Q_PROPERTY(QString Codbanco READ GetCodbanco WRITE SetCodbanco)
    Q_PROPERTY(QString Codagencia READ GetCodagencia WRITE SetCodagencia)
    MOVANTA_COLUNA(QString, Conta, {})
    MOVANTA_COLUNA(QString, Numcheque, {})
    MOVANTA_COLUNA(QString, Marcado, {})
    MOVANTA_COLUNA(QDateTime, Dt_emissao, datas::dataZero())
    MOVANTA_COLUNA(QDateTime, Dt_entrada, datas::dataZero())
    MOVANTA_COLUNA(double, Vlrcheque, 0)
    MOVANTA_COLUNA(QString, Historico, {})
    MOVANTA_COLUNA(QString, Sacado, {})
    Q_PROPERTY(QString Codcliente READ GetCodcliente WRITE SetCodcliente)
    MOVANTA_COLUNA(QString, Lancado, {})
    MOVANTA_COLUNA(QString, Bandamagnetica, {})
    MOVANTA_COLUNA(QString, Codadmcartao, {})
    MOVANTA_COLUNA(QString, Digconta, {})
    MOVANTA_COLUNA(QString, Digagen, {})
    MOVANTA_COLUNA(QString, Nomebanco, {})
    MOVANTA_COLUNA(QString, Digcheque, {})
    MOVANTA_COLUNA(QString, PessoaFJ, {})
    MOVANTA_COLUNA(QString, CNPJCPF, {})
    MOVANTA_COLUNA(QString, Telefone, {})

public:
    TDavpv_cheque();
    ~TDavpv_cheque();

    const std::shared_ptr<TBancos>& GetBanco() const { return banco_; }
    void SetBanco(std::shared_ptr<TBancos> Valor) { banco_ = std::move(Valor); }
    const std::shared_ptr<TAgencia>& GetAgencia() const { return agencia_; }
    void SetAgencia(std::shared_ptr<TAgencia> Valor) { agencia_ = std::move(Valor); }
    // The customer the cheque belongs to; none writes an empty code.
    const std::shared_ptr<TCliente>& GetCliente() const { return cliente_; }
    void SetCliente(std::shared_ptr<TCliente> Valor) { cliente_ = std::move(Valor); }

    QString GetCodbanco() const;
    void SetCodbanco(const QString& Valor);
    // Setting the agency's code gives an agency of the row's bank.
    QString GetCodagencia() const;
    void SetCodagencia(const QString& Valor);
    QString GetCodcliente() const;
    void SetCodcliente(const QString& Valor);

private:
    std::shared_ptr<TBancos> banco_;
    std::shared_ptr<TAgencia> agencia_;
    std::shared_ptr<TCliente> cliente_;
};

class TColDavpv_cheque : public TListaDe<TDavpv_cheque> {
    Q_GADGET
public:
    TColDavpv_cheque() : TListaDe<TDavpv_cheque>(true) {}
};

// A card payment through TEF of a DAV (DAVPV_CARTAO): one row per card
// administrator.
class TDavpv_cartao {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Id_davpv, {})
    Q_PROPERTY(QString Codadm READ GetCodadm WRITE SetCodadm)
    MOVANTA_COLUNA(double, Vlrcartao, 0)
    MOVANTA_COLUNA(double, Vlracrescimo, 0)

public:
    TDavpv_cartao();
    virtual ~TDavpv_cartao();

    const std::shared_ptr<TCartcon>& GetAdministradora() const { return administradora_; }
    void SetAdministradora(std::shared_ptr<TCartcon> Valor) { administradora_ = std::move(Valor); }
    QString GetCodadm() const;
    void SetCodadm(const QString& Valor);

    // Card amount plus surcharge, not rounded.
    double Total() const { return m_Vlrcartao + m_Vlracrescimo; }

private:
    std::shared_ptr<TCartcon> administradora_;
};

class TColDavpv_cartao : public TListaDe<TDavpv_cartao> {
    Q_GADGET
public:
    TColDavpv_cartao() : TListaDe<TDavpv_cartao>(true) {}
};

// A covenant-card ("Cartão POS") payment of a DAV (DAVPV_CONVENIO): one row
// per covenant and member number.
class TDavpv_convenio {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Id_davpv, {})
    Q_PROPERTY(QString Codconvenio READ GetCodconvenio WRITE SetCodconvenio)
    MOVANTA_COLUNA(QString, Matricula, {})
    MOVANTA_COLUNA(QString, Protocolo, {})
    MOVANTA_COLUNA(QString, Conveniado, {})
    MOVANTA_COLUNA(double, Valor, 0)
    MOVANTA_COLUNA(QString, CodAutorizacao, {})
    MOVANTA_COLUNA(QString, DocAutorizacao, {})

public:
    TDavpv_convenio();
    virtual ~TDavpv_convenio();

    const std::shared_ptr<TCartcon>& GetConvenio() const { return convenio_; }
    void SetConvenio(std::shared_ptr<TCartcon> Valor) { convenio_ = std::move(Valor); }
    QString GetCodconvenio() const;
    void SetCodconvenio(const QString& Valor);

    // Empties every value but the branch and puts a new empty covenant in
    // place of the one held. A failure is raised as "Erro ao limpar objeto
    // do Cartão POS.\rClasse: <class> - <message>."
    virtual void LimpaTudo();

private:
    std::shared_ptr<TCartcon> convenio_;
};

class TColDavpv_convenio : public TListaDe<TDavpv_convenio> {
    Q_GADGET
public:
    TColDavpv_convenio() : TListaDe<TDavpv_convenio>(true) {}
};

// The receivable by payment term of a DAV (DAVPV_RECEBER, at most one row).
class TDavpv_receber {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Id_davpv, {})
    MOVANTA_COLUNA(QString, Codprazo, {})
    MOVANTA_COLUNA(double, Valor, 0)
    MOVANTA_COLUNA(QString, TipoDoc, {})
    MOVANTA_COLUNA(double, EncargoPrazo, 0)
};

// One installment of a hand-made receivable schedule
// (DAVPV_RECEBERMANUALPARC), numbered from 1.
class TDavpv_recebermanualparc {
    Q_GADGET
    MOVANTA_TABELA("zero=data,dia")
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Id_davpv, {})
    MOVANTA_COLUNA(int, Numeroparcela, 0)
    MOVANTA_COLUNA(QDateTime, Vencimento, datas::dataZero())
    MOVANTA_COLUNA(double, Valor, 0)
};

class TColDavpv_recebermanualparc : public TListaDe<TDavpv_recebermanualparc> {
    Q_GADGET
public:
    TColDavpv_recebermanualparc() : TListaDe<TDavpv_recebermanualparc>(true) {}
};

// The header of a hand-made receivable schedule of a DAV
// (DAVPV_RECEBERMANUALCAB, at most one row), with its installments (its
// own; a new header has none).
class TDavpv_recebermanualcab {
    Q_GADGET
    MOVANTA_TABELA("zero=data,dia")
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Id_davpv, {})
    MOVANTA_COLUNA(QDateTime, Dtemissao, datas::dataZero())
    MOVANTA_COLUNA(double, Valorreceber, 0)
    MOVANTA_COLUNA(double, Taxajuros, 0)
    MOVANTA_COLUNA(QDateTime, Dtentrada, datas::dataZero())
    MOVANTA_COLUNA(double, Valorentrada, 0)
    MOVANTA_COLUNA(int, Numeroparcelas, 0)
    MOVANTA_COLUNA(QDateTime, Dtinicial, datas::dataZero())
    MOVANTA_COLUNA(int, Intervalo, 0)
    MOVANTA_COLUNA(QString, TipoDoc, {})

public:
    TDavpv_recebermanualcab();
    ~TDavpv_recebermanualcab();
    TDavpv_recebermanualcab(const TDavpv_recebermanualcab&) = delete;
    TDavpv_recebermanualcab& operator=(const TDavpv_recebermanualcab&) = delete;

    TColDavpv_recebermanualparc& GetParcelas() const { return *parcelas_; }
    // Replaces (and frees) the installments held; none leaves an empty list.
    void SetParcelas(std::unique_ptr<TColDavpv_recebermanualparc> Valor);

private:
    std::unique_ptr<TColDavpv_recebermanualparc> parcelas_;
};

// The vouchers of a DAV (DAVPV_TICKET, at most one row).
class TDavpv_ticket {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Id_davpv, {})
    MOVANTA_COLUNA(int, Quantidade, 0)
    MOVANTA_COLUNA(double, Valorunitario, 0)
    MOVANTA_COLUNA(double, Descontoperc, 0)
    MOVANTA_COLUNA(double, Descontovalor, 0)
};

// The bank deposit of a DAV (DAVPV_DEPOSITO, at most one row).
class TDavpv_deposito {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Id_davpv, {})
    Q_PROPERTY(QString Codbanco READ GetCodbanco WRITE SetCodbanco)
    Q_PROPERTY(QString Codagencia READ GetCodagencia WRITE SetCodagencia)
    MOVANTA_COLUNA(QString, Conta, {})
    MOVANTA_COLUNA(QString, Documento, {})
    MOVANTA_COLUNA(double, Valor, 0)
    MOVANTA_COLUNA(QString, Historico, {})

public:
    TDavpv_deposito();
    ~TDavpv_deposito();

    const std::shared_ptr<TBancos>& GetBanco() const { return banco_; }
    void SetBanco(std::shared_ptr<TBancos> Valor) { banco_ = std::move(Valor); }
    const std::shared_ptr<TAgencia>& GetAgencia() const { return agencia_; }
    void SetAgencia(std::shared_ptr<TAgencia> Valor) { agencia_ = std::move(Valor); }

    QString GetCodbanco() const;
    void SetCodbanco(const QString& Valor);
    QString GetCodagencia() const;
    void SetCodagencia(const QString& Valor);

private:
    std::shared_ptr<TBancos> banco_;
    std::shared_ptr<TAgencia> agencia_;
};

// The values of a financing plan.
class TFinanciamento {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codfinanceira, {})
    MOVANTA_COLUNA(QString, Formapagamento, {})
    MOVANTA_COLUNA(QString, Codplano, {})
    MOVANTA_COLUNA(double, Valor, 0)
    MOVANTA_COLUNA(double, Vlrmensalidade, 0)
    MOVANTA_COLUNA(double, Seguro, 0)
    MOVANTA_COLUNA(int, Qtdparcelas, 0)
    MOVANTA_COLUNA(double, Vlrretencao, 0)
    MOVANTA_COLUNA(double, Tac, 0)
};

// The financing of a DAV (DAVPV_FINANCIAMENTO, at most one row). No
// coefficient is chosen (-1) on a new row. The total of the installments
// is worked out when the row is written and never read back.
class TDavpv_financiamento : public TFinanciamento {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Id_davpv, {})
    MOVANTA_COLUNA(double, Tacpromocional, 0)
    MOVANTA_COLUNA(double, Vlrcoeficiente, 0)
    MOVANTA_COLUNA(int, CoeficienteSelecionado, -1)
    MOVANTA_COLUNA(int, Entrada, 0)
    Q_PROPERTY(double Vlrtotalparcelamento READ CalcularVlrTotalParcelamento)

public:
    // (installments + down-payment installments) x installment amount, not
    // rounded.
    double CalcularVlrTotalParcelamento() const
    {
        return (GetQtdparcelas() + m_Entrada) * GetVlrmensalidade();
    }
};

// The names of the coefficients a financing plan offers.
class TCoeficienteUtil {
public:
    // MENOS15, MENOS10, MENOS05, 00, MAIS05, MAIS10 ... MAIS150: 34 names.
    static QStringList ListaCoeficientes();
    // The name at that 0-based index of the list; the list's index error
    // outside 0..33.
    static QString RetornaCoeficiente(int Indice);
};

// A customer credit a DAV uses (DAVPV_CREDITO): the credit's document, the
// document that uses it and the amount reserved for the DAV.
class TDavpv_credito {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Id_davpv, {})
    MOVANTA_COLUNA(QString, Tipodocumento, {})
    MOVANTA_COLUNA(QString, Documento, {})
    MOVANTA_COLUNA(QString, Tiporegistro, {})
    MOVANTA_COLUNA(QString, Tipodocumentobaixa, {})
    MOVANTA_COLUNA(QString, Documentobaixa, {})
    MOVANTA_COLUNA(double, Valorreservado, 0)
    MOVANTA_COLUNA(QString, CodEmpresaOrigem, {})
};

class TColDavpv_credito : public TListaDe<TDavpv_credito> {
    Q_GADGET
public:
    TColDavpv_credito() : TListaDe<TDavpv_credito>(true) {}

    // The sum of the amounts reserved, in list order; 0 for no list. A
    // failure is raised as "Erro ao obter total de créditos utilizados."
    // + carriage return and line feed + the cause.
    static double TotalReservado(const TColDavpv_credito* Lista);
};
