#pragma once

#include <QWidget>

class QAbstractButton;
class QLabel;
class QLineEdit;
class TCustomConnection;

// The customer picker frame of the screens that name a customer: the code
// (edCodCliente) and the name shown (edMostraCliente). Leaving the code
// with Enter runs Valida: an empty code opens "Pesquisa Cliente" (unless
// the focus button has the focus), a typed one is padded, read and, with
// the checks on, refused when blocked, deactivated, with an invalid
// CNPJ/CPF or left empty.
class TFreCliente : public QWidget {
    Q_OBJECT
public:
    explicit TFreCliente(QWidget* Pai = nullptr);

    // The connection read, the checks switched on or off together, the
    // button whose focus keeps the search closed (one is made when none is
    // given) and the owner's last-key variable (may be null).
    void Configura(TCustomConnection* Conexao, QAbstractButton* BotaoFoco, bool Verificacoes,
                   quint16* UltimaTecla);
    bool Valida();

    QLabel* lbCliente;
    QLineEdit* edCodCliente;
    QLineEdit* edMostraCliente;

signals:
    void ClienteValidado(const QString& CodCliente);

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    TCustomConnection* conexao_ = nullptr;
    QAbstractButton* botaoFoco_ = nullptr;
    bool verificacoes_ = false;
    quint16* ultimaTecla_ = nullptr;
};
