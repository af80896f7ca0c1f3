#pragma once

#include "core/screens/dialogo_teclas.h"
#include "invoicing/entrydialogs/selection/restituicao_icms_st_bo.h"

#include <memory>

class QLineEdit;
class QPushButton;
class QTableWidget;
class TColRestituicaoicmsstdev;
class TSQLConnection;

// "Seleção de notas": the purchase-return invoices an ICMS ST restitution
// claims back. The clerk searches them by customer or by number and series,
// marks the entry invoices each one returned and types the value; OK hands
// back the restitution records, the return invoices' customer and the value.
class TfrmRestituicaoICMSST : public TDialogoTeclas {
    Q_OBJECT
public:
    TfrmRestituicaoICMSST(TSQLConnection* Conexao, const QString& CodEmpresa, QWidget* Dono = nullptr);
    ~TfrmRestituicaoICMSST() override;

    // Opens with the stored selection when Notas holds records; on OK the
    // three values are replaced and true is answered, else they stay.
    static bool SelecionaNotas(std::shared_ptr<TColRestituicaoicmsstdev>& Notas, QString& CodCliente,
                               double& Valor);
    static bool SelecionaNotas(TSQLConnection* Conexao, const QString& CodEmpresa,
                               std::shared_ptr<TColRestituicaoicmsstdev>& Notas, QString& CodCliente, double& Valor);

    TRestituicaoICMSSTBO& Regras() { return bo_; }
    void btnPesquisaClick();
    void btnOkClick();
    void LimpaTela();
    bool ValidaCliente(bool ComEnter);
    void AlternaEntradaAtual();

    QLineEdit* edtDataIni;
    QLineEdit* edtDataFim;
    QLineEdit* edtCodCliente;
    QLineEdit* edtCliente;
    QLineEdit* edtNumNF;
    QLineEdit* edtSerie;
    QLineEdit* edtValorRestituicao;
    QTableWidget* dbgNotasDevolucao;
    QTableWidget* dbgNotasEntrada;
    QPushButton* btnPesquisa;
    QPushButton* btnOk;
    QPushButton* btnLimpar;
    QPushButton* btnSair;

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;

private:
    bool ValidaFiltros();
    bool validaData(bool Inicial);
    void pesquisa(const TRestituicaoicmsstdev* Recarga);
    void mostraDevolucoes();
    void FiltraEntradas();
    double valor() const;

    TRestituicaoICMSSTBO bo_;
    std::unique_ptr<TColRestituicaoicmsstdev> resultado_;
    QString codCliente_;
    double valor_ = 0;
    QList<int> entradasVisiveis_;
};
