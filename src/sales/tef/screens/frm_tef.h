#pragma once

#include "core/screens/frm_basico.h"
#include "sales/tef/motor_tef.h"

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TNumEdit;

// "Transação TEF": the amount still to pay paid with one or more cards, one
// TEF transaction each; the approved cards come back as lines of the list.
class TFrmTEF : public TFrmBasico, private IVisaoTef {
    Q_OBJECT
public:
    TFrmTEF(TColCartoes& Cartoes, TSQLConnection* Conexao, const QString& Cupom, double Valor,
            QWidget* Pai = nullptr);
    ~TFrmTEF() override;

    // Shows the screen modally; the lines of the approved cards are appended
    // to Cartoes, which is handed back.
    static TColCartoes& FExecuta(TColCartoes& Cartoes, TSQLConnection* Conexao, const QString& Cupom, double Valor);
    static void Registrar();

    TMotorTef& Motor() { return *motor_; }

    QLineEdit* EdtCodAdministradora;
    QComboBox* CbAdministradora;
    TNumEdit* EdtValor;
    QLineEdit* EdtRede;
    QLineEdit* EdtDocumento;
    QLineEdit* EdtHora;
    QLineEdit* EdtData;
    QLineEdit* EdtFinalizacao;
    QLabel* MsgTef;
    QLabel* Label8;
    QPushButton* btOk;
    QPushButton* btCanc;

protected:
    bool TeclaF4(int& Tecla) override;
    bool TeclaEsc(int& Tecla) override;
    bool TeclaEnter(int& Tecla) override;
    bool TeclaAcima(int& Tecla) override;
    void showEvent(QShowEvent* Evento) override;

private:
    QString Texto(const QString& Controle) const override;
    void DefinirTexto(const QString& Controle, const QString& Texto) override;
    double Valor(const QString& Controle) const override;
    void DefinirValor(const QString& Controle, double Valor) override;
    void Habilitar(const QString& Controle, bool Sim) override;
    void Mostrar(const QString& Controle, bool Sim) override;
    void Focar(const QString& Controle) override;
    void PreencherAdministradoras(const TConsultasTef::TLista& Lista) override;
    void AbrirAdministradoras() override;
    void ProcessarEventos() override;
    void Fechar() override;

    QWidget* controle(const QString& Nome) const;
    void protegido(const std::function<void()>& Acao);

    std::unique_ptr<TMotorTef> motor_;
    bool seguindoCodigo_ = false;
    bool registrado_ = false;
};
