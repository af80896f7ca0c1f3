#pragma once

#include "core/screens/dialogo_teclas.h"
#include "invoicing/entrydialogs/selection/solicita_nf_entrada_bo.h"
#include "model/impostos/ressarcimento/nfsaidcressarcimentost.h"

#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QTableWidget;

// "Indicação do Último Documento de Entrada": the inbound invoices with
// ICMS ST that an ICMS-ST refund invoice names, the items whose ST is
// refunded and the SPED data of the refund.
class TFrmSolicitaNfEntrada : public TDialogoTeclas {
    Q_OBJECT
public:
    TFrmSolicitaNfEntrada(TSQLConnection* Conexao, const TNfsaidcressarcimentost* Ressarcimento,
                          QWidget* Dono = nullptr);
    ~TFrmSolicitaNfEntrada() override;

    // Shows the dialog on the refund held by the caller (shown again when it
    // has items); on OK the refund takes the dialog's values and items and
    // the answer is true.
    static bool Executar(TNfsaidcressarcimentost& Ressarcimento);
    std::unique_ptr<TNfsaidcressarcimentost> Resultado() { return std::move(resultado_); }

    void LimpaTela();
    void btnProcurarClick();
    void btnIncluirClick();
    void btnOkClick();
    void btnSairClick();
    void btnAjudaClick();
    void AlternaItemAtual();
    void MarcaItensNota(bool Marcar);
    void MarcaItens(bool Marcar);
    bool ConsultaInterrompida();
    TSolicitaNfEntradaBO& Dados() { return *bo_; }

    QLineEdit* edtDataIni;
    QLineEdit* edtDataFim;
    QPushButton* btnProcurar;
    QLineEdit* edtNotaEntrada;
    QLineEdit* edtSerie;
    QPushButton* btnIncluir;
    QTableWidget* grdNotasSelec;
    QTableWidget* grdItens;
    QMenu* pmNotas;
    QMenu* pmItens;
    QComboBox* cmbMotivo;
    QComboBox* cmbResponsavel;
    QComboBox* cmbModelo;
    QLineEdit* edtDocumento;
    QLabel* lblDocumento;
    QLineEdit* edtIcmsST;
    QPushButton* btnOk;
    QPushButton* btnLimpar;
    QPushButton* btnSair;
    QPushButton* btnAjuda;
    QProgressBar* pbNotas;
    QLabel* stbStatus;
    QGroupBox* pnlPrincipal;

    // Columns of the items grid.
    enum { cMarcador = 0, cCodigo, cDescricao, cGrade, cIcmsST };

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    void keyPressEvent(QKeyEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;

private:
    void consultaNotasPeriodo();
    bool validaData(QLineEdit* Edit, bool Fim);
    void mostraNotas(int Atual);
    void mostraItens();
    void atualizaTotal();
    QString idNotaAtual() const;
    bool algoInformado() const;

    TSQLConnection* conexao_;
    std::unique_ptr<TSolicitaNfEntradaBO> bo_;
    const TNfsaidcressarcimentost* dado_;
    std::unique_ptr<TNfsaidcressarcimentost> resultado_;
    bool carregando_ = false;
    int tagConsulta_ = 0;
};
