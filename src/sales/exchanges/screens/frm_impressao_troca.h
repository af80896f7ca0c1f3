#pragma once

#include "core/screens/frm_basico.h"

#include <QString>

class QGroupBox;
class QPushButton;

// "Impressão de Troca": what to print of a stored exchange, the receipt,
// the full listing or the half-sheet listing. Opcao 1, 2 or 3 with the
// result accepted; 0 with the result rejected ("&Sair", Esc).
class TfrmImpressaoTroca : public TFrmBasico {
    Q_OBJECT
public:
    explicit TfrmImpressaoTroca(QWidget* Pai = nullptr);
    ~TfrmImpressaoTroca() override;

    // Shows the window (the receipt's button captioned Comprovante when
    // given) and answers Opcao when accepted, else 0.
    static int Escolher(const QString& Comprovante = {});
    // Makes this window the exchange screens' print choice.
    static void Registrar();

    int Opcao = 0;

    void FormCreate();
    void FormShow();
    void btnReimprimirComprovanteClick();
    void btnImprimirListagemClick();
    void btnImprimirMeiaFolhaClick();
    void btnSairClick();

    bool TeclaEsc(int& Tecla) override;

    QGroupBox* grpOpcoes;
    QPushButton* btnReimprimirComprovante;
    QPushButton* btnImprimirListagem;
    QPushButton* btnImprimirMeiaFolha;
    QPushButton* btnSair;

protected:
    void showEvent(QShowEvent* Evento) override;

private:
    void escolhe(int Valor);
};
