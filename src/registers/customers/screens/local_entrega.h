#pragma once

#include "core/screens/controles_nomeados.h"
#include "core/screens/frm_child_basico.h"
#include "core/screens/visao_por_controles.h"
#include "registers/customers/locais_entrega_tela.h"

#include <QPointer>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TFreCliente;
class TTratadorRodaMouse;

// "Locais de Entrega": the delivery places of one customer. The customer
// register opens one child window per program; the invoice entry's
// delivery-place dialog opens a new modal window each time. Every slot is
// a short call into the engine.
class TFrmLocalEntrega : public TFrmChildBasico, public TVisaoPorControles<IVisaoLocalEntrega> {
    Q_OBJECT
public:
    explicit TFrmLocalEntrega(QWidget* Pai = nullptr);
    ~TFrmLocalEntrega() override;

    // The opener of the delivery-place dialog.
    static void Registrar();
    // The customer register's window, created once and brought forward.
    static TFrmLocalEntrega* AbrirFilho(const QString& CodCliente);
    // A new window, modal, freed when it closes.
    static void AbrirModal(const QString& CodCliente);
    // The customer register's window open now (none: null).
    static QPointer<TFrmLocalEntrega>& Instancia();

    TLocaisEntregaTela& Motor() { return *motor_; }
    TFreCliente* frameCliente = nullptr;

    // The customer's code put into the frame, checked and its list loaded.
    void DefinirCliente(const QString& CodCliente);

    // --- IVisaoLocalEntrega
    bool ValidaCliente() override;
    void SairCodigoCliente() override;
    void MostrarLocais(const QList<QStringList>& Linhas) override;
    int LinhaAtual() const override;
    void DefinirLinhaAtual(int Linha) override;
    void MostrarCidades(const QList<QPair<QString, QString>>& Cidades) override;
    void AbrirListaCidades() override;
    void Fechar() override;

    bool TeclaEsc(int& Tecla) override;
    bool TeclaAcima(int& Tecla) override;

protected:
    bool FormKeyDown(QKeyEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;
    void closeEvent(QCloseEvent* Evento) override;

private:
    void montarTela();
    void ligar();
    void protegido(const std::function<void()>& Acao);
    void focoMudou(QWidget* Antes, QWidget* Depois);
    void mascaraCep();

    TControlesNomeados controles_;
    std::unique_ptr<TLocaisEntregaTela> motor_;
    TTratadorRodaMouse* roda_ = nullptr;
    QTableWidget* grade_ = nullptr;
    QComboBox* cidades_ = nullptr;
    QLineEdit* cep_ = nullptr;
    bool mostrada_ = false;
    bool fechando_ = false;
};
