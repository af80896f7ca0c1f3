#pragma once

#include "core/screens/frm_basico.h"
#include "sales/release/liberacao_senha.h"

class ILiberacaoPedido;
class QLabel;
class QLineEdit;
class QPushButton;

// "Informa a senha": releases an operation that a check refused, by the
// release password or by a request approved at another station (see
// TLiberacaoSenha). Enter moves to the next control, Up to the previous
// one, Esc leaves as "&Sair".
class TFInfSenha : public TFrmBasico {
    Q_OBJECT
public:
    TFInfSenha(const QString& CodSenha, ILiberacaoPedido* Liberacao, QWidget* Pai = nullptr);
    ~TFInfSenha() override;

    // Shows the dialog modally for the release reason CodSenha; requests go
    // through Liberacao (none: only the password releases). True when the
    // release was granted.
    static bool Executar(const QString& CodSenha, ILiberacaoPedido* Liberacao);
    // Puts the dialog in the issuing form's slot.
    static void Registrar();

    QLineEdit* Senha;
    QPushButton* BtOk;
    QPushButton* BtLiberacao;
    QPushButton* BtSair;
    QLabel* LbSenha;

    void BtOkClick();
    void BtLiberacaoClick();
    void BtSairClick();
    bool Liberado() const { return motor_.Liberado(); }

protected:
    void showEvent(QShowEvent* Evento) override;

private:
    void focarSenha();

    TLiberacaoSenha motor_;
    bool posicionado_ = false;
};
