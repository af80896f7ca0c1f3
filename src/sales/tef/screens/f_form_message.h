#pragma once

#include "core/screens/frm_basico.h"

class QLabel;
class QPushButton;
class QFrame;

// The card-payment code's own message box: a picture of the message's type,
// the text in bold, and either "F4 - &Ok" or "&Sim - F4" / "&Não - F5". It
// answers 1 (Ok), 6 (Sim), 7 (Não), or 2 when its close button closes it.
class TFFormMessage : public TFrmBasico {
    Q_OBJECT
public:
    explicit TFFormMessage(QWidget* Pai = nullptr);

    // The set-up, in this order: the text (the box grows to hold it), the
    // type's caption word ("Alerta", "Erro", "Informação", "Confirmação"),
    // and the buttons (4: Ok; 3: Sim and Não).
    void SetMensagem(const QString& Texto);
    void SetTipo(const QString& Tipo);
    void PMostraBotoes(int Botoes);

    // Puts the box in the TEF message slot.
    static void Registrar();

    bool TeclaF4(int& Tecla) override;
    bool TeclaF5(int& Tecla) override;
    bool TeclaEsc(int& Tecla) override;

public slots:
    void reject() override;

protected:
    void resizeEvent(QResizeEvent* Evento) override;

private:
    QLabel* imagem(const QString& Nome, int Icone);
    QPushButton* botao(QWidget* Pai, const QString& Nome, const QString& Texto, int Resposta);

    QLabel* VpLabel;
    QPushButton* BtOk;
    QFrame* PanelSimNao;
    QPushButton* btSim;
    QPushButton* btCanc;
};
