#pragma once

#include <QWidget>

class QAbstractButton;
class QLabel;
class QLineEdit;
class TCustomConnection;

// The seller field of the screens that name a seller: the code
// (edCodVendedor) and the name shown (edMostraVendedor). Leaving the code
// with Enter runs Valida: a blank code opens the seller search (unless the
// focus button has the focus), a typed one is padded to 4, read and, with
// the checks on, refused when blocked, deactivated or with an invalid
// CNPJ/CPF.
class TFreVendedor : public QWidget {
    Q_OBJECT
public:
    explicit TFreVendedor(QWidget* Pai = nullptr);

    virtual bool Valida();
    // The connection read, the button whose focus means the user confirms
    // (one of the frame's own when none), the four checks switched on or
    // off together, and the owner's last-key variable (may be null).
    virtual void Configura(TCustomConnection* Conexao, QAbstractButton* BotaoFoco, bool Verificacoes,
                           quint16* UltimaTecla);
    virtual void SetConexao(TCustomConnection* Conexao);

    QLabel* lbVendedor;
    QLineEdit* edCodVendedor;
    QLineEdit* edMostraVendedor;

    void edCodVendedorChange();
    // Runs Valida when the owner's last key is Enter, then clears the key.
    void edCodVendedorExit();
    void edCodVendedorKeyUp();

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    TCustomConnection* conexao_ = nullptr;
    QAbstractButton* botaoFoco_ = nullptr;
    bool verificacoes_ = false;
    quint16* ultimaTecla_ = nullptr;
    quint16 teclaPropria_ = 0;
    bool validando_ = false;
    bool ficarNoCodigo_ = false;
};
