#pragma once

#include <QDate>
#include <QString>

class TColParcelas;
class TFormaPagamentoMovanta;
class TSQLConnection;

// A branch and its tax regime code (see TValidaRegimeTributario).
struct TDadosEmpresa {
    QString CodEmpresa;
    qint16 Regime = 0;
};

// The payment of a sale as the regime checks see it: the receivables term,
// the issue date, and the payment composite or else the installments (both
// optional, not owned).
struct TDadosPrazoPagamento {
    QString CodPrazo;
    QDate DataEmissao;
    const TFormaPagamentoMovanta* FormaPagamento = nullptr;
    const TColParcelas* Parcelas = nullptr;
};

// A branch taxed by presumed profit on a cash basis owes its taxes when the
// money comes in, so every invoiced sale of it must be tracked as a
// receivable. These checks work out a branch's regime from its registers
// and refuse, with a message, the payments and operation types that would
// leave such a sale outside receivables. The invoicing screens refuse
// billing when a check refuses; the payment-forms screen only informs.
//
// Regime codes: 0 not determined, 1 Simples Nacional, 2 real profit,
// 3 presumed profit on a cash basis, 4 presumed profit on an accrual basis,
// 5 Simples Nacional above the sub-limit. The branch register's regime
// (FILIAIS) decides; when it is blank, the branch's SPED settings do.
//
// Everything reads on the connection given, in whatever transaction it
// holds. Database failures reach the caller.
class TValidaRegimeTributario {
public:
    static constexpr qint16 RegimeNaoDeterminado = 0;
    static constexpr qint16 RegimeSimplesNacional = 1;
    static constexpr qint16 RegimeLucroReal = 2;
    static constexpr qint16 RegimeLucroPresumidoCaixa = 3;
    static constexpr qint16 RegimeLucroPresumidoCompetencia = 4;
    static constexpr qint16 RegimeSimplesExcessoSublimite = 5;

    static void PCarregaRegimeEmpresa(TSQLConnection* Conexao, const QString& CodEmpresa, TDadosEmpresa& Empresa);
    static qint16 FRetornaRegimeEmpresa(TSQLConnection* Conexao, const QString& CodEmpresa);

    // True when the payment must be refused, its message shown: for a
    // cash-basis branch, a composite with forms other than covenant, cash,
    // receivables and financing, or a sale at sight while the receivables
    // integration of cash sales is set not to generate. A composite all in
    // cash always passes. A term code that is neither blank nor three
    // characters long raises "O código do prazo de pagamento deve conter 3
    // digitos.".
    static bool FPagamentoNaoPermitido(TSQLConnection* Conexao, const TDadosEmpresa& Empresa,
                                       const TDadosPrazoPagamento& Prazo);
    // False for a payment all in cash; otherwise FOperacaoNaoPermitida. A
    // payment without its composite counts as not all in cash.
    static bool FPagamentoExigeReceber(TSQLConnection* Conexao, const TDadosEmpresa& Empresa, bool GeraReceber,
                                       const TDadosPrazoPagamento& Prazo);
    // True, with a warning, for a cash-basis branch whose operation type
    // does not generate receivables.
    static bool FOperacaoNaoPermitida(TSQLConnection* Conexao, const TDadosEmpresa& Empresa, bool GeraReceber);
    // The same, the warning naming the order's operation type when one is
    // given.
    static bool FExigeGerarReceber(const TDadosEmpresa& Empresa, bool GeraReceber, const QString& Operacao = {});

private:
    explicit TValidaRegimeTributario(TSQLConnection* Conexao) : conexao_(Conexao) {}

    qint16 FRetornaRegime(const QString& CodEmpresa);
    bool FValidaPagamento(const TDadosEmpresa& Empresa, const TDadosPrazoPagamento& Prazo);
    static bool FFormaPagamentoNaoPermitida(const TFormaPagamentoMovanta& Forma);
    bool FPrazoAVistaNaoPermitido(const TDadosEmpresa& Empresa, bool AVista);

    TSQLConnection* conexao_;
};
