#pragma once

#include "core/screens/controles_nomeados.h"
#include "core/screens/dialogo_teclas.h"
#include "core/screens/visao_por_controles.h"
#include "sales/exchanges/cons_troca_por_cliente.h"

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TCustomConnection;
class TFreCliente;
class TTroca_cab;

// "Consulta Trocas por Cliente": the customer's exchanges and the items of
// the one selected; the one chosen comes back with its items.
class TFrmConsTrocaPorCliente : public TDialogoTeclas, public TVisaoPorControles<IVisaoConsTrocaPorCliente> {
    Q_OBJECT
public:
    explicit TFrmConsTrocaPorCliente(TCustomConnection* Conexao, QWidget* Pai = nullptr);
    ~TFrmConsTrocaPorCliente() override;

    // The exchanges of the customer of that code on the shared connection:
    // nothing at once for a blank code, the warning and nothing when the
    // customer has none, else the window shown modally and the exchange
    // chosen (nothing when the user left).
    static std::unique_ptr<TTroca_cab> ConsultaTrocasCliente(const QString& CodCliente);
    // Puts the window in the exchange screen's slot.
    static void Registrar();

    // The customer's code put in the frame and checked as on leaving it
    // with Enter, then the exchanges read; false when there are none.
    bool Carregar(const QString& CodCliente);

    TMotorConsTrocaPorCliente& Motor() { return *motor_; }
    TControlesNomeados& Controles() { return controles_; }

    TFreCliente* vCliente = nullptr;
    QLabel* lblValorTroca = nullptr;
    QTableWidget* grdCabec = nullptr;
    QTableWidget* grdItens = nullptr;
    QLineEdit* edtMotivo = nullptr;
    QLineEdit* edtJustificativa = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnSair = nullptr;

    // --- IVisaoConsTrocaPorCliente
    void MostrarTrocas(const QList<QStringList>& Linhas, const QList<bool>& Marcados, int Atual) override;
    void MostrarItens(const QList<QStringList>& Linhas, int Atual) override;
    void Fechar(bool Ok) override;

protected:
    void showEvent(QShowEvent* Evento) override;
    void keyPressEvent(QKeyEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    void protegido(const std::function<void()>& Acao);

    TControlesNomeados controles_;
    std::unique_ptr<TMotorConsTrocaPorCliente> motor_;
    quint16 teclaCliente_ = 0;
};
