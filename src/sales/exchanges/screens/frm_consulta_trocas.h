#pragma once

#include "core/screens/controles_nomeados.h"
#include "core/screens/dialogo_teclas.h"
#include "core/screens/visao_por_controles.h"
#include "sales/exchanges/consulta_trocas.h"

#include <functional>
#include <memory>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TSQLConnection;
class TFreCliente;
class TFreProduto;
class TTroca_cab;

// "Consulta Trocas": the stored exchanges of every branch by period,
// customer and product; the one chosen comes back with its items.
class TFrmConsultaTrocas : public TDialogoTeclas, public TVisaoPorControles<IVisaoConsultaTrocas> {
    Q_OBJECT
public:
    explicit TFrmConsultaTrocas(TSQLConnection* Conexao, QWidget* Pai = nullptr);
    ~TFrmConsultaTrocas() override;

    // Shows the window modally on the shared connection: the exchange
    // chosen, nothing when the user left without one.
    static std::unique_ptr<TTroca_cab> ConsultaTrocas();
    // Puts the window in the exchange screen's "Consulta Trocas" slot.
    static void Registrar();

    TMotorConsultaTrocas& Motor() { return *motor_; }
    TControlesNomeados& Controles() { return controles_; }

    QGroupBox* pnlFiltros = nullptr;
    QLineEdit* edtDataIni = nullptr;
    QLineEdit* edtDataFim = nullptr;
    TFreCliente* vCliente = nullptr;
    TFreProduto* vProduto = nullptr;
    QTableWidget* gridTrocas = nullptr;
    QPushButton* btnPesquisar = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancelar = nullptr;
    QPushButton* btnSair = nullptr;

    // --- IVisaoConsultaTrocas
    bool ValidaFrame(const QString& Frame) override;
    void MostrarTrocas(const QList<QStringList>& Linhas) override;
    int LinhaAtual() const override;
    void Fechar(bool Ok) override;

protected:
    void showEvent(QShowEvent* Evento) override;
    void keyPressEvent(QKeyEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    void protegido(const std::function<void()>& Acao);

    TControlesNomeados controles_;
    std::unique_ptr<TMotorConsultaTrocas> motor_;
    quint16 teclaCliente_ = 0;
    int teclaProduto_ = 0;
};
