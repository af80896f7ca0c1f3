#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

class TColItens;
class TMotorFatura;
class TVendaNF;

// The money side of a billed return. A sale return is deducted from the
// open receivables of the sale it returns (DOCUREC "6"/"3" with MOVIREC
// "09" rows under one movement number), becomes a customer credit
// (CREDITOS) or is paid back as change through the payment composite's
// cash movement. A purchase return goes to the payables write-off dialog
// or becomes a credit with the supplier.
//
// The questions are asked once, before the run's first write: a billing
// first calls PPerguntasDevolucao, which walks the same steps without
// writing and keeps each answer; inside the run the steps take the kept
// answers (a question not asked before the run raises). The writes go to
// the engine's connection in the run's transaction; the receivable
// deductions are kept until PGerarReceberDevol applies them.
class TDevolucaoReceberFatura {
public:
    explicit TDevolucaoReceberFatura(TMotorFatura& Motor) : m_(Motor) {}

    // Before the run's first write: forgets the last billing's answers and
    // flags and asks this billing's questions. Formularios: the older run
    // on printed forms (PFinanceiroDevolucaoFormularios), else the
    // receivables step's PProcessaFinanceiroDevolucao.
    void PPerguntasDevolucao(bool Formularios);

    // The returns step of the receivables step; false only after a single
    // origin named by the items. Runs once per billing.
    bool PProcessaFinanceiroDevolucao();
    // The returns step of the older run: a sale return straight through
    // PGerarReceberDevol or PGerarCreditoDevolPorItem, then the purchase
    // return; the receivables step then has nothing more to do.
    void PFinanceiroDevolucaoFormularios();

    void PGerarReceberDevol(const QString& CodEmpresa, const QString& CodCliente, double Valor,
                            const QString& NumDocOrig);
    void PGerarCreditoDevolPorItem();
    // Deducts Valor from the open receivables from the current one on;
    // answers what it could not deduct.
    double FAbaterReceberDevol(const QString& CodEmpresa, double Valor);
    void PGerarCreditoDevol(const QString& CodEmpresa, double Valor);
    void PGerarTrocoDevol(double Valor);
    void PGerarCreditoDevolVenda(double Valor);
    void PPerguntaCreditoDevol(double Valor);

    bool FLocalizaDocuRecDevol(const QString& CodEmpresa, const QString& NumDocOrig, const QString& CodCliente);
    bool FLocalizaMoviRecDevol(const QString& CodEmpresa, const QString& TipoDocto, const QString& NumOrd,
                               const QString& TipoMov, const QString& CodCliente, const QString& CodDocto);
    bool FLocalizaCreditos(const QString& CodEmpresa, const QString& TipoDocumento, const QString& Documento,
                           const QString& CodCliente, const QString& TipoRegistro, const QString& TipoDocumentoBaixa,
                           const QString& DocumentoBaixa);

    bool FDevolSempreCredito();
    bool FOperacaoProntaEntregaDevol();
    bool FDevolucaoGeraFinanceiro(TVendaNF* VendaNF);
    bool FOrigemUnicaDevolucao(const TColItens* Itens, QString& Chave);
    bool FOrigemUnicaDevolucaoCredito(const TColItens* Itens, QString& Chave);

    // One receivable of the returned sale as the deduction edits it.
    struct TDocuRecDevol {
        QString CodEmpresa, CodCliente, TipoDocto, CodDocto, Situacao;
        double ValorDocto = 0, ValorDesc = 0, ValorPago = 0, ValorDevol = 0;
        bool Alterado = false;
    };
    // One "09" movement the deduction appends.
    struct TMoviRecDevol {
        QString CodEmpresa, TipoDocto, CodDocto, CodCliente, TipoMov, NumOrd, DataHora, Usuario, CodOper;
        double ValorMov = 0;
        QDateTime Dt_Movimento, Dt_Vencimento;
    };
    const QList<TDocuRecDevol>& DocuRecDevol() const { return docuRec_; }

private:
    // The kept answer to Texto, asked now when outside a run.
    bool perguntar(const QString& Texto);
    void aviso(const QString& Texto);
    void aplicaDevolucoes();
    void devolucaoCompra();
    double valorSemReceber(const QString& TipoPedido, const QString& CodPedido);
    bool origemUnica(const TColItens* Itens, QString& Chave);

    TMotorFatura& m_;
    bool simulando_ = false;
    QList<TDocuRecDevol> docuRec_;
    int atual_ = -1;
    QList<TMoviRecDevol> moviRec_;
    bool moviRecAberto_ = false;
};
