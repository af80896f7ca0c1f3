#pragma once

#include "registers/partners/consultas_historico_fornecedor.h"
#include "registers/partners/topicos_cad_forne.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantHash>

class IVisaoCadForne;
class IVisaoHistoricoFornecedor;
class TCustomConnection;
struct TEstadoCadForne;

// The figures of a summary panel: first, last and largest document (date,
// number, value), total, count and mean, in the list's order.
struct TResumoDocumentos {
    struct TDocumento {
        QDateTime Data;
        QString Numero;
        double Valor = 0;
    };
    TDocumento Primeiro;
    TDocumento Ultimo;
    TDocumento Maior;
    bool TemMaior = false;
    double Total = 0;
    int Quantidade = 0;
    double Media = 0;
};

// The supplier register's "Histórico" page: the summaries of purchase
// orders and entry invoices, the lists of orders, invoices, open payables
// and payable movements with their items, and the supplier's credits per
// branch with their totals. Reads only; the page shows what was committed
// when it loaded.
class THistoricoFornecedor : public IHistoricoFornecedor {
public:
    THistoricoFornecedor(TCustomConnection* Conexao, const TEstadoCadForne& Estado, IVisaoCadForne& Cadastro,
                         IVisaoHistoricoFornecedor& Visao);

    // What the register asks when it clears and shows a supplier.
    void Limpar() override;
    void Mostrar(const QString& CodFornec) override;
    void HabilitarCreditos(bool Sim) override { PHabilitaTotaisCredito(Sim); }

    // The summaries and lists of the supplier (nothing after clearing when
    // the code is empty).
    void PCarregaHistorico(const QString& CodFornec);
    void PLimpaHistorico();
    // The register's main page changed: "Histórico" without a supplier goes
    // back to "Dados", with one it loads the history.
    void PanFornecChange();
    // The sheets "Itens" of the orders and of the invoices came forward.
    void PageOCChange();
    void PageNFChange();

    void PCarregaFiliaisCredito();
    void PCarregaCreditos();
    void PHabilitaTotaisCredito(bool Sim);
    // The credit sheet came forward: the first branch item and its credits.
    void PageCreditoShow();
    // A branch item was chosen.
    void cmbTotalizarPorFilialClick();
    // Either total changed: "Disponível" follows.
    void edtCreditoGeradoChange();
    // Whether the credit grid swallows the key (Ctrl+Delete: no row goes).
    static bool GridCreditoKeyDown(int Tecla, bool Ctrl);

    // The display texts of a payable's situation and of a movement's type.
    static QString SituacaoDocuPagGetText(const QString& Situacao);
    static QString TipoMovMoviPagGetText(const QString& TipoMov);

    // The summary of a list in its order, by its date, number and value
    // columns.
    static TResumoDocumentos Resumir(const QList<QVariantHash>& Linhas, const QString& ColData,
                                     const QString& ColNumero, const QString& ColValor);

    // The rows the lists hold (the items loaded last), as read.
    const QList<QVariantHash>& OrdensCompra() const { return ordens_; }
    const QList<QVariantHash>& NotasEntrada() const { return notas_; }

private:
    void mostraResumo(const TResumoDocumentos& Resumo, const QString& Sufixo, const QString& SufixoTotal,
                      const QString& SufixoMedia);
    void limpaResumo(const QString& Sufixo, const QString& SufixoTotal, const QString& SufixoMedia);
    void limpaCreditos();
    // OPERACAO of each invoice: the description of its operation type.
    void descreveOperacoes();
    QString codigo() const;

    TCustomConnection* conexao_;
    TConsultasHistoricoFornecedor consultas_;
    const TEstadoCadForne& estado_;
    IVisaoCadForne& cadastro_;
    IVisaoHistoricoFornecedor& visao_;
    QList<QVariantHash> ordens_;
    QList<QVariantHash> notas_;
};
