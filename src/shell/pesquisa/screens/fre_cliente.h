#pragma once

#include <QWidget>

class QAbstractButton;
class QLabel;
class QLineEdit;
class TCustomConnection;

// The customer picker frame of the screens that name a customer: the code
// (edCodCliente) and the name shown (edMostraCliente). Leaving the code
// with Enter runs Valida: an empty code opens "Pesquisa Cliente" (unless
// the focus button has the focus), a typed one is padded to 8, read and,
// with the checks on, refused when blocked, deactivated, with an invalid
// CNPJ/CPF or left empty. Leaving it with Tab or the mouse checks nothing.
class TFreCliente : public QWidget {
    Q_OBJECT
public:
    explicit TFreCliente(QWidget* Pai = nullptr);

    // Checks the code typed and shows the name; false once the user was
    // told why, with the focus back in the code.
    virtual bool Valida();
    // The connection read, the four checks switched on or off together, the
    // button whose focus keeps the search closed (one is made when none is
    // given) and the owner's last-key variable (the frame keeps one of its
    // own when none is given).
    virtual void Configura(TCustomConnection* Conexao, QAbstractButton* BotaoFoco, bool Validar,
                           quint16* UltimaTecla);
    virtual void SetConexao(TCustomConnection* Conexao);

    // The code left: checked only when the last key was Enter; the key
    // is forgotten either way. Owners that fill the code themselves set
    // their last key to 13 and call it.
    void edCodClienteExit();
    void edCodClienteChange();
    void edCodClienteKeyUp();

    QLabel* lbCliente;
    QLineEdit* edCodCliente;
    QLineEdit* edMostraCliente;

signals:
    void ClienteValidado(const QString& CodCliente);

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    bool recusa(const QString& Mensagem, bool Informacao);

    TCustomConnection* conexao_ = nullptr;
    QAbstractButton* botaoFoco_ = nullptr;
    QAbstractButton* botaoProprio_ = nullptr;
    bool validaBranco_ = false;
    bool validaBloqueado_ = false;
    bool validaDesativado_ = false;
    bool validaCpfCnpj_ = false;
    quint16 teclaPropria_ = 0;
    quint16* ultimaTecla_ = &teclaPropria_;
};
